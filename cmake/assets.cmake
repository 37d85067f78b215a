# add_assets(TARGET) makes a library that defines embeddedFiles(): the art, the language tables, and the
# music rendered from its score. The assembler includes each file as it is.

function(add_assets target)
  set(score ${PROJECT_SOURCE_DIR}/art/music/harlowmere.score)
  set(music ${PROJECT_BINARY_DIR}/music/bgSound.wav)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/music)
  add_custom_command(OUTPUT ${music} COMMAND harlowmere-music ${score} ${music} DEPENDS harlowmere-music ${score})

  file(GLOB_RECURSE files CONFIGURE_DEPENDS art/*.svg src/shell/lang/*.txt)
  list(APPEND files ${music})
  set(blobs "")
  set(rows "")
  foreach(file ${files})
    string(REGEX MATCH "[^/]+/[^/]+$" path ${file})
    string(MAKE_C_IDENTIFIER "asset_${path}" symbol)
    string(APPEND blobs "EMBED(${symbol}, \"${file}\");\n")
    string(APPEND rows "        {\"${path}\", {${symbol}, ${symbol}_end}},\n")
  endforeach()

  set(source ${PROJECT_BINARY_DIR}/embedded_files.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_files.cpp.in ${source} @ONLY)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
  add_library(${target} STATIC ${source})
  # A compiler cache can't see what the assembler reads.
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()
