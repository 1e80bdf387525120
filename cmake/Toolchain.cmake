# Warnings, linker and sanitizers for every target of the project.

add_compile_options(
    -Wall -Wextra -Wpedantic -Werror
    -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wno-unused-parameter)
add_link_options(-fuse-ld=lld)

if(QUORENDIL_SANITIZE)
    list(JOIN QUORENDIL_SANITIZE "," sanitizers)
    add_compile_options(-fsanitize=${sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${sanitizers})
endif()

# The fuzz targets steer by the coverage of the readers they feed, so all the code is instrumented for it;
# only the targets themselves link libFuzzer's driver.
if(QUORENDIL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
