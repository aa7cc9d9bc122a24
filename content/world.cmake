# The world: teams, drivers, engineers, engines, tracks, sponsors and
# suppliers, compiled from the text tables in content/world into DATA97_E.
set(world_sources_dir "${CMAKE_CURRENT_SOURCE_DIR}/world")
set(world_output_dir "${KORVANTA_GAME_DIR}/DATA97_E")
set(world_files TEAMS.DAT FAHRER.DAT INGS.DAT MOTOREN.DAT STRINFO.DAT SPONSOR.DAT TEAMS.ORG FAHRER.ORG INGS.ORG)
list(TRANSFORM world_files PREPEND "${world_output_dir}/" OUTPUT_VARIABLE world_outputs)
# The shipped seasons before the first one played.
list(APPEND world_outputs "${KORVANTA_GAME_DIR}/SAVE/HISTORY.DAT")
file(GLOB world_tables CONFIGURE_DEPENDS "${world_sources_dir}/*.tsv" "${CMAKE_CURRENT_SOURCE_DIR}/tracks/*.txt")

# Resource offsets stored in the data come from the catalogue, by name.
set(world_catalogues "${CMAKE_CURRENT_SOURCE_DIR}/resources.tsv")

add_custom_command(OUTPUT ${world_outputs}
  COMMAND korvanta_worldgen "${world_sources_dir}" "${world_output_dir}" ${world_catalogues}
  DEPENDS korvanta_worldgen ${world_tables} ${world_catalogues}
  COMMENT "Generating the world in DATA97_E"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY KORVANTA_CONTENT_OUTPUTS ${world_outputs})
