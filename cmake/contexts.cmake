# Generates entity contexts from their catalogues, as part of a target that uses "ecs".
#
#   glimora_contexts(<target> <catalogue>...)
#
# The catalogue a/b/c.components is included as "a/b/c.h", by that target and by those that use it.

function(glimora_contexts target)
    set(generator "${PROJECT_SOURCE_DIR}/tools/accessor_generator")
    file(GLOB scripts CONFIGURE_DEPENDS "${generator}/*.py")
    set(output "${PROJECT_BINARY_DIR}/generated/${target}")

    foreach(catalogue IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH catalogue NORMALIZE)
        cmake_path(RELATIVE_PATH catalogue BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE name)
        cmake_path(REMOVE_EXTENSION name OUTPUT_VARIABLE stem)
        set(files "${output}/${stem}.h" "${output}/${stem}.cpp")
        add_custom_command(
            OUTPUT ${files}
            COMMAND Python3::Interpreter -B "${generator}/generate.py" "${PROJECT_SOURCE_DIR}" "${name}" "${output}"
            DEPENDS "${catalogue}" ${scripts}
            COMMENT "Generating the accessors of ${name}"
            VERBATIM)
        target_sources(${target} PRIVATE ${files})
    endforeach()
    target_include_directories(${target} PUBLIC "${output}")
endfunction()
