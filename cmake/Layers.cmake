# A layer is one library made of every source below src/<layer>. It may include only the layers it names,
# which must lie below it; check_layer_includes refuses any other include of a project layer.

set(QUORENDIL_LAYERS engine foundation game bridge backend shell platform app)

function(quorendil_layer name)
    cmake_parse_arguments(LAYER "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$") # a program's entry point is not part of its layer
    list(FILTER sources EXCLUDE REGEX "/platform/jni/") # the JNI transport is a library of its own
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} ${scope} ${LAYER_USES} ${LAYER_LIBRARIES})
    set(allowed ${name} ${LAYER_USES})
    add_custom_target(${name}_layer_check
        COMMAND ${CMAKE_COMMAND} -DLAYER=${name} "-DALLOWED=${allowed}" "-DLAYERS=${QUORENDIL_LAYERS}"
                -DROOT=${PROJECT_SOURCE_DIR}/src -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        COMMENT "Checking the includes of ${name}" VERBATIM)
    add_dependencies(${name} ${name}_layer_check)
endfunction()
