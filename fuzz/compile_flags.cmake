# Compile flags of the fuzz build, included by the top-level CMakeLists.txt before any library is
# defined: every library a fuzz target reaches carries libFuzzer's coverage hooks (but for the
# code coverage_ignore.txt names) and the sanitizers, and any sanitizer report ends the run.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DELVEMARK_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
# The compiler reads a copy of the list named after its digest: a change to the list changes the
# flags, so it rebuilds what it affects and no compiler cache hands out objects built with the old
# list.
file(SHA1 ${CMAKE_CURRENT_LIST_DIR}/coverage_ignore.txt coverage_ignore_digest)
set(coverage_ignore ${CMAKE_BINARY_DIR}/coverage_ignore-${coverage_ignore_digest}.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/coverage_ignore.txt ${coverage_ignore} COPYONLY)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -fsanitize-coverage-ignorelist=${coverage_ignore})
add_link_options(-fsanitize=address,undefined)
