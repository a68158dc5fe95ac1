# Compiles every file under `folder` into `target`, where BuiltinFiles finds them. The assembler
# reads the files itself, so that a large one costs no compile time.
function(embed_builtin_files target folder)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    set(index 0)
    foreach(path IN LISTS paths)
        # The compiler cache does not see what the assembler reads, so the source names a digest.
        file(MD5 ${folder}/${path} digest)
        string(APPEND contents "EMBED(builtin${index}, \"${folder}/${path}\")\n")
        string(APPEND contents "static_assert(sizeof(\"${digest}\") > 0);\n")
        string(APPEND entries "        {\"${path}\", {builtin${index}, builtin${index}End}},\n")
        math(EXPR index "${index} + 1")
    endforeach()

    set(source ${CMAKE_BINARY_DIR}/generated/BuiltinFileTable.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BuiltinFileTable.cpp.in ${source} @ONLY)
    list(TRANSFORM paths PREPEND ${folder}/)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${paths})
    target_sources(${target} PRIVATE ${source})
endfunction()
