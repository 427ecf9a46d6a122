# scribant_add_library(<name> LIBS <libs...>)
# Builds every .cpp/.h of the calling folder (main.cpp excluded) into one static library.
# Forms are looked up in forms/, so "ui_<name>.h" works from any folder.
function(scribant_add_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/forms)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()
