# Compile flags of the fuzz build, included by the top-level CMakeLists.txt before any library is
# defined: every library a fuzz target reaches carries libFuzzer's coverage hooks (but for the
# code coverage_ignore.txt names) and the sanitizers, and any sanitizer report ends the run.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DELVEMARK_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
# The list's digest goes into the flags, so that a change to the list rebuilds what it affects and
# no compiler cache hands out objects built with the old one.
set(coverage_ignore ${CMAKE_CURRENT_LIST_DIR}/coverage_ignore.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${coverage_ignore})
file(SHA1 ${coverage_ignore} coverage_ignore_digest)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -fsanitize-coverage-ignorelist=${coverage_ignore}
                    -DDELVEMARK_COVERAGE_IGNORE=${coverage_ignore_digest})
add_link_options(-fsanitize=address,undefined)
