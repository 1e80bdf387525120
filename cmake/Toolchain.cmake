# Warnings, linker and sanitizers for every target of the project.

add_compile_options(
    -Wall -Wextra -Wpedantic -Werror
    -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wno-unused-parameter)
add_link_options(-fuse-ld=lld)

# The project's libraries are linked into its own programs only: thin archives name their objects instead of
# holding copies, which keeps a build folder some hundreds of megabytes smaller.
foreach(language C CXX)
    set(CMAKE_${language}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${language}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

if(QUORENDIL_SANITIZE)
    list(JOIN QUORENDIL_SANITIZE "," sanitizers)
    add_compile_options(-fsanitize=${sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${sanitizers})
endif()

# The fuzz targets steer by the coverage of the readers they feed, so all the code is instrumented for it;
# only the targets themselves link libFuzzer's driver. The game's own checks stay on: a broken one is a find.
if(QUORENDIL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -UNDEBUG)
endif()
