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
    # The libraries call each other in a cycle; repeat them on the link line
    # often enough for every reference across the cycle to resolve.
    set_target_properties(${name} PROPERTIES
        AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/forms
        LINK_INTERFACE_MULTIPLICITY 4)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# scribant_add_qrc(<target> <file.qrc> [OPTIONS <rcc options>...])
# Compiles the files that a .qrc with one <qresource> lists into <target>, at
# the same resource paths as rcc would give them. Target-based resources are
# linked as objects, so the linker keeps them although no code references
# them (AUTORCC resources in a static library would be dropped).
function(scribant_add_qrc target qrc)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
    file(READ ${qrc} content)
    get_filename_component(base ${qrc} DIRECTORY)
    get_filename_component(name ${qrc} NAME_WE)
    string(REGEX MATCH "prefix=\"([^\"]*)\"" unused "${content}")
    set(prefix "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "<file>[^<]+</file>" entries "${content}")
    set(files)
    foreach(entry ${entries})
        string(REGEX REPLACE "</?file>" "" file "${entry}")
        list(APPEND files "${base}/${file}")
    endforeach()
    qt_add_resources(${target} "scribant_${name}" PREFIX "${prefix}" BASE "${base}" FILES ${files} ${ARGN})
endfunction()
