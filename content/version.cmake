# save\VERSION.INF: the version text (4 characters) and its date (10
# characters), no terminators; the start-up banner shows both.
# Included by content/CMakeLists.txt as a build step; run with -P (the
# variables VERSION_FILE, VERSION_TEXT and VERSION_DATE set) it writes the file.
if(CMAKE_SCRIPT_MODE_FILE)
  string(LENGTH "${VERSION_TEXT}" text_length)
  string(LENGTH "${VERSION_DATE}" date_length)
  if(NOT text_length EQUAL 4 OR NOT date_length EQUAL 10)
    message(FATAL_ERROR "VERSION.INF needs 4 version and 10 date characters, not '${VERSION_TEXT}' and '${VERSION_DATE}'")
  endif()
  file(WRITE "${VERSION_FILE}" "${VERSION_TEXT}${VERSION_DATE}")
  return()
endif()

set(KORVANTA_VERSION_TEXT "0.10")
set(KORVANTA_VERSION_DATE "12.12.2026")
set(korvanta_version_file "${KORVANTA_GAME_DIR}/SAVE/VERSION.INF")
add_custom_command(OUTPUT "${korvanta_version_file}"
  COMMAND ${CMAKE_COMMAND} -DVERSION_FILE=${korvanta_version_file} -DVERSION_TEXT=${KORVANTA_VERSION_TEXT}
          -DVERSION_DATE=${KORVANTA_VERSION_DATE} -P "${CMAKE_CURRENT_LIST_FILE}"
  DEPENDS "${CMAKE_CURRENT_LIST_FILE}"
  COMMENT "Writing the version file")
set_property(GLOBAL APPEND PROPERTY KORVANTA_CONTENT_OUTPUTS "${korvanta_version_file}")
