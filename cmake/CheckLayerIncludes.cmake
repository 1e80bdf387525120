# Fails when a file of layer LAYER includes a project layer that is not in ALLOWED, or a system header
# that only the platform may see.
cmake_policy(SET CMP0057 NEW) # IN_LIST, which script mode does not switch on by itself
file(GLOB_RECURSE files "${ROOT}/${LAYER}/*.h" "${ROOT}/${LAYER}/*.cpp")
set(platform_only "SDL|curl/|jni\\.h|libnotify/")
foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*[\"<]([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST LAYERS
           AND NOT CMAKE_MATCH_1 IN_LIST ALLOWED)
            message(FATAL_ERROR "${file}: ${LAYER} may not include ${CMAKE_MATCH_1}: ${line}")
        endif()
        if(NOT LAYER MATCHES "^(platform|app)$" AND line MATCHES "#[ \t]*include[ \t]*[\"<](${platform_only})")
            message(FATAL_ERROR "${file}: only the platform may include ${line}")
        endif()
    endforeach()
endforeach()
