# Compile flags of the fuzz build, included by the top-level CMakeLists.txt before any library is
# defined: every library a fuzz target reaches carries libFuzzer's coverage hooks and the
# sanitizers, and any sanitizer report ends the run.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DELVEMARK_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
