# The content tools the test program links (their libraries) and runs (the
# resource builder and the scene checker) are declared with these two
# functions. A second build of the same sources that links the test files a
# plain build compiled (KORVANTA_TESTS_FROM, see tests/CMakeLists.txt) takes
# these from that build too, instead of compiling them again: each becomes an
# imported target naming the plain build's file at the same place in its
# folder, linked to this build's own libraries (the game's code they call
# stays this build's). Without the option they are built as usual.
#
# korvanta_tool_library(<name> <source>... LINKS <library>...)
# korvanta_tool_program(<name> <source>... LINKS <library>...)
# LINKS are the libraries the target uses (PUBLIC for a library, PRIVATE for
# a program); the source folder is on every target's include path anyway.

# The file the plain build made of the target declared in this folder; a
# missing one stops the configure, naming it.
function(korvanta_lent_tool_file out name file_name)
  file(RELATIVE_PATH folder "${CMAKE_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}")
  set(file "${KORVANTA_TESTS_FROM_DIR}/${folder}/${file_name}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "KORVANTA_TESTS_FROM: ${KORVANTA_TESTS_FROM_DIR} holds no compiled ${name} (${file})")
  endif()
  set(${out} "${file}" PARENT_SCOPE)
endfunction()

function(korvanta_tool_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  if(KORVANTA_TESTS_FROM_DIR)
    korvanta_lent_tool_file(file ${name} "${CMAKE_STATIC_LIBRARY_PREFIX}${name}${CMAKE_STATIC_LIBRARY_SUFFIX}")
    add_library(${name} STATIC IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${file}")
    target_link_libraries(${name} INTERFACE ${arg_LINKS})
  else()
    add_library(${name} STATIC ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
  endif()
endfunction()

function(korvanta_tool_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  if(KORVANTA_TESTS_FROM_DIR)
    korvanta_lent_tool_file(file ${name} "${name}${CMAKE_EXECUTABLE_SUFFIX}")
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${file}")
  else()
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
  endif()
endfunction()
