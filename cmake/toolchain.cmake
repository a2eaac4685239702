# How every file of the project is compiled and linked.

option(GLIMORA_STRICT "Treat warnings as errors" OFF)
# Compiling a folder's files together parses their headers and instantiates their templates once, not once per file.
option(GLIMORA_UNITY "Compile the files of each target in batches" ON)
# Each batch parses again the headers that are not precompiled, a large share of its time now that little code is
# emitted per file. Batches of 32 cost every target of several batches less CPU than batches of 8, and the whole build
# less time, for a fifth more memory in the largest compile (about 1.3 GB). Batches of 8, 12, 16, 24 and 32 compile.
set(GLIMORA_UNITY_BATCH 32 CACHE STRING "How many files a batch compiles together")
set(GLIMORA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(GLIMORA_FUZZ "Build the fuzz targets, and instrument every file for them (Clang only)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Designated initialisers leave members out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)

# Peers must compute the same floats, so no compiler may fuse a multiplication with an addition.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # With optimisation GCC 12 reports these inside std::string and std::optional, wrongly.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    add_compile_options(-Wno-gnu-zero-variadic-macro-arguments "SHELL:-Xclang -fno-pch-timestamp")
endif()

if(GLIMORA_STRICT)
    add_compile_options(-Werror)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(GLIMORA_SANITIZERS)
    add_compile_options(-fsanitize=${GLIMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${GLIMORA_SANITIZERS})
    # The sanitizers describe each check with data that holds addresses, millions of them in a test program. A program
    # that may be loaded anywhere patches every one as it starts: in the largest test programs a tenth of a second and
    # 50 MB, for each of the thousand test processes. Loaded where it was linked, it reads only the pages that it uses.
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

if(GLIMORA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need Clang's libFuzzer.")
    endif()
    # Coverage guides the fuzzer through the code under test; only the targets link its driver.
    add_compile_options(-fsanitize=fuzzer-no-link)
    # Clang 14 cannot emit the check of a called function's type inside a coroutine.
    add_compile_options(-fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts share one cache; the sloppiness is what precompiled headers need. Only the
    # preprocessed text is trusted as a key: a header list remembered by another checkout can name that checkout's
    # files, and then hands out an object built against headers that differ from these.
    set(launcher CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_NODIRECT=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
    # GCC is given that same text, not the files again: a header edited between the two reads would otherwise be
    # compiled into an object filed under the text before the edit, which every other checkout then receives. Clang
    # cannot compile preprocessed text against a precompiled header (it looks for the header's own includes again, on
    # no include path), so it reads the files a second time.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND launcher CCACHE_NOCPP2=1)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER env ${launcher} "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
