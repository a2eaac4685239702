# The four kinds of target. Each takes every .cpp file below its FOLDERS (default: the current folder).
#
#   glimora_library(<name>    [FOLDERS ...] [USES ...] [PRIVATELY ...] [PRECOMPILE ...] [FOR_TESTS])
#   glimora_program(<name>    [FOLDERS ...] [USES ...])
#   glimora_tests(<name>      [FOLDERS ...] [USES ...])
#   glimora_benchmarks(<name> [FOLDERS ...] [USES ...])
#
# A folder that ends in "/." stands for its own files, without its subfolders. A library whose batches nearly all parse
# the same heavy headers of the project names them under PRECOMPILE, and gets a precompiled header of its own; only
# headers that it may include can be named, so the layers stay as they are.
#
# Includes are spelled from the project's root, but the root is on no include path. A target gets a tree of links to
# its own folders and passes it on to those that use it, so an include against the arrows does not compile.

include(GoogleTest)

function(_glimora_add_folders target visibility)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()

    set(links "${PROJECT_BINARY_DIR}/include/${target}")
    file(REMOVE_RECURSE "${links}")
    foreach(folder IN LISTS folders)
        get_filename_component(path "${folder}" ABSOLUTE)
        if(folder MATCHES "(^|/)\\.$")
            file(GLOB sources CONFIGURE_DEPENDS "${path}/*.cpp")
            file(GLOB visible CONFIGURE_DEPENDS "${path}/*.h")
        else()
            file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${path}/*.cpp")
            set(visible "${path}")
        endif()
        target_sources(${target} PRIVATE ${sources})

        foreach(original IN LISTS visible)
            file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${original}")
            get_filename_component(parent "${links}/${name}" DIRECTORY)
            file(MAKE_DIRECTORY "${parent}")
            file(CREATE_LINK "${original}" "${links}/${name}" SYMBOLIC)
        endforeach()
    endforeach()
    target_include_directories(${target} ${visibility} "${links}")
    if(GLIMORA_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GLIMORA_UNITY_BATCH})
    endif()
endfunction()

# Files that a batch must not take: one that calls a library which its neighbours do not, so that a program that
# links the batch loads it only when it needs it, and one so slow that alone it compiles beside the others rather than
# after them. Paths are relative to the current folder.
function(glimora_compile_alone)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# GCC warns of a type with linkage that holds a file-local type (a lambda's, or one of an anonymous namespace) only in
# an included file, where a header would give each file its own; a batch includes its files. A file's own types keep to
# themselves, except in GCC 12's coroutines: the frame that it makes for a coroutine is named after the function, so a
# lambda or a file-local value that the coroutine keeps across a suspension warns, though no other file sees the frame.
# The targets whose batches hold such coroutines are named here, and only their files go without the warning.
function(glimora_coroutines_keep_local_types)
    if(GLIMORA_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        foreach(target IN LISTS ARGN)
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endforeach()
    endif()
endfunction()

# Two precompiled headers serve the whole project: one for the product, one for the tests.
set(_GLIMORA_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

function(_glimora_precompiled_header name library)
    set(source "${PROJECT_BINARY_DIR}/precompiled/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PUBLIC ${library})
    target_precompile_headers(${name} PRIVATE ${_GLIMORA_PRECOMPILED} ${ARGN})
endfunction()


_glimora_precompiled_header(precompiled fmt::fmt)
_glimora_precompiled_header(precompiled_for_tests "fmt::fmt;GTest::gmock" <gmock/gmock.h> <gtest/gtest.h>)

function(glimora_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "FOR_TESTS" "" "FOLDERS;USES;PRIVATELY;PRECOMPILE")
    add_library(${name} STATIC)
    _glimora_add_folders(${name} PUBLIC ${ARG_FOLDERS})
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_USES} PRIVATE ${ARG_PRIVATELY})
    if(ARG_PRECOMPILE)
        list(TRANSFORM ARG_PRECOMPILE REPLACE "^(.+)$" "\"\\1\"")
        target_precompile_headers(${name} PRIVATE ${_GLIMORA_PRECOMPILED} ${ARG_PRECOMPILE})
    elseif(ARG_FOR_TESTS)
        target_link_libraries(${name} PUBLIC GTest::gmock)
        target_precompile_headers(${name} REUSE_FROM precompiled_for_tests)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

function(glimora_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;USES")
    add_executable(${name})
    _glimora_add_folders(${name} PRIVATE ${ARG_FOLDERS})
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A test's own code is compiled for a quick build even where the product is optimised: it checks the libraries that
# it links, which are compiled as players get them, and at -Og its assertions and matchers compile in a third less
# time than at -O2. The support libraries stay as they are, since the benchmarks run on them.
function(glimora_quick_to_build target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og>)
endfunction()

function(glimora_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;USES")
    add_executable(${name})
    _glimora_add_folders(${name} PRIVATE ${ARG_FOLDERS})
    target_link_libraries(${name} PRIVATE fmt::fmt GTest::gmock_main ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled_for_tests)
    glimora_quick_to_build(${name})
    # A test's own code is its assertions and matchers; the undefined-behaviour checks stay in the libraries it links,
    # and left out of it, they take a third off the time its files take to compile.
    if(GLIMORA_SANITIZERS MATCHES "undefined")
        target_compile_options(${name} PRIVATE -fno-sanitize=undefined)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${name})
endfunction()

# Benchmarks are built with everything else, so they cannot rot. The target "run-<name>" runs one; "bench", which
# glimora_bench_target() makes once all are known, runs them all and prints their figures as one list.
function(glimora_benchmarks name)
    glimora_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
    add_custom_target(run-${name} COMMAND ${name} USES_TERMINAL)
    set_property(GLOBAL APPEND PROPERTY GLIMORA_BENCHMARKS ${name})
endfunction()

function(glimora_bench_target)
    get_property(programs GLOBAL PROPERTY GLIMORA_BENCHMARKS)
    list(TRANSFORM programs REPLACE "^.+$" "$<TARGET_FILE:\\0>" OUTPUT_VARIABLE files)
    add_custom_target(bench
        COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/benchmarks/report.py" ${files}
        USES_TERMINAL VERBATIM)
    add_dependencies(bench ${programs})
endfunction()
