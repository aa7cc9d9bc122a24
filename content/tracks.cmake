# The tracks: STRECKEN.DAT, the path of every track, built from the track
# sources in content/tracks and the lap lengths of content/world/tracks.tsv,
# and checked against STRINFO.DAT. The tracks' pictures in QX_E.RSC are drawn
# by the resource builder from the same sources (content/resources.cmake);
# their offsets come from content/tracks/resources.tsv. A contact sheet of
# the map outlines is left in the build folder for a person to look at.
set(KORVANTA_TRACK_SOURCES_DIR "${CMAKE_CURRENT_SOURCE_DIR}/tracks")
set(KORVANTA_TRACK_TABLE "${CMAKE_CURRENT_SOURCE_DIR}/world/tracks.tsv")
file(GLOB KORVANTA_TRACK_SOURCES CONFIGURE_DEPENDS "${KORVANTA_TRACK_SOURCES_DIR}/*.txt")
set(track_file "${KORVANTA_GAME_DIR}/DATA97_E/STRECKEN.DAT")
set(track_sheet "${CMAKE_BINARY_DIR}/tracks/track_outlines.png")
set(track_catalogues "${CMAKE_CURRENT_SOURCE_DIR}/resources.tsv" "${KORVANTA_TRACK_SOURCES_DIR}/resources.tsv")

add_custom_command(OUTPUT "${track_file}" "${track_sheet}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/tracks"
  COMMAND trackgen "${KORVANTA_TRACK_SOURCES_DIR}" "${KORVANTA_TRACK_TABLE}" "${KORVANTA_GAME_DIR}/DATA97_E"
          "${track_sheet}" ${track_catalogues}
  DEPENDS trackgen ${KORVANTA_TRACK_SOURCES} "${KORVANTA_TRACK_TABLE}" ${track_catalogues}
          "${KORVANTA_GAME_DIR}/DATA97_E/STRINFO.DAT"
  COMMENT "Generating the track paths (STRECKEN.DAT)"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY KORVANTA_CONTENT_OUTPUTS "${track_file}" "${track_sheet}")
