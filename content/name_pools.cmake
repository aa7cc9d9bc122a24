# The name pools of newly generated people: content/world/name_pools.txt
# becomes, at configure time, the header "content/name_pools.h" (in the
# build tree's generated/ folder) with the two pools as string tables.
set(KORVANTA_NAME_POOLS "${CMAKE_CURRENT_SOURCE_DIR}/world/name_pools.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KORVANTA_NAME_POOLS}")

function(korvanta_generate_name_pools source header)
  file(STRINGS "${source}" lines)
  set(pool "")
  set(given "")
  set(surname "")
  set(given_count 0)
  set(surname_count 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    elseif(line STREQUAL "[given]" OR line STREQUAL "[surname]")
      string(REGEX REPLACE "[][]" "" pool "${line}")
    elseif(NOT line MATCHES "^[A-Za-z][A-Za-z' -]*$")
      message(FATAL_ERROR "name_pools.txt: not a name: ${line}")
    elseif(pool STREQUAL "given")
      string(APPEND given "    \"${line}\",\n")
      math(EXPR given_count "${given_count} + 1")
    elseif(pool STREQUAL "surname")
      string(LENGTH "${line}" length)
      if(length GREATER 19)
        message(FATAL_ERROR "name_pools.txt: surname longer than 19 characters: ${line}")
      endif()
      string(APPEND surname "    \"${line}\",\n")
      math(EXPR surname_count "${surname_count} + 1")
    else()
      message(FATAL_ERROR "name_pools.txt: a name before its heading: ${line}")
    endif()
  endforeach()
  if(NOT given_count EQUAL 71 OR NOT surname_count EQUAL 59)
    message(FATAL_ERROR "name_pools.txt: ${given_count} given names and ${surname_count} surnames (71 and 59 wanted)")
  endif()
  file(WRITE "${header}.tmp"
    "// The name pools of newly generated people, generated from\n"
    "// content/world/name_pools.txt. Do not edit: change the list.\n"
    "#pragma once\n\n"
    "inline constexpr const char* kGivenNamePool[71] = {\n${given}};\n"
    "inline constexpr const char* kSurnamePool[59] = {\n${surname}};\n")
  configure_file("${header}.tmp" "${header}" COPYONLY)
endfunction()

korvanta_generate_name_pools("${KORVANTA_NAME_POOLS}" "${CMAKE_BINARY_DIR}/generated/content/name_pools.h")
