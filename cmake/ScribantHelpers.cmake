# scribant_add_library(<name> LIBS <libs...>)
# Builds every .cpp/.h of the calling folder (main.cpp excluded) into one static
# library. LIBS are the Qt modules and the Scribant libraries below this one
# that it uses; dependencies only ever point downward (see the README).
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

# scribant_add_resources(<target> <name> PREFIX <prefix> FILES <paths relative to the project root...> [OPTIONS ...])
# Compiles the files into <target> at ":<prefix>/<path>". Target-based
# resources are linked as objects, so the linker keeps them although no code
# references them (AUTORCC resources in a static library would be dropped).
function(scribant_add_resources target name)
    cmake_parse_arguments(ARG "" "PREFIX" "FILES;OPTIONS" ${ARGN})
    set(files)
    foreach(file ${ARG_FILES})
        list(APPEND files "${PROJECT_SOURCE_DIR}/${file}")
    endforeach()
    qt_add_resources(${target} "scribant_${name}" PREFIX "${ARG_PREFIX}" BASE "${PROJECT_SOURCE_DIR}"
        FILES ${files} OPTIONS ${ARG_OPTIONS})
endfunction()
