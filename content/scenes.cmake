# The 3D archive 3D.RSC: track scenes and the shared materials, built from
# the same track designs as STRECKEN.DAT, then read back by scenecheck
# through the game's archive reader (a broken entry stops the build). A
# contact sheet of the scenes is left in the build folder for a person to
# look at.
set(scene_file "${KORVANTA_GAME_DIR}/3D.RSC")
set(scene_sheet "${CMAKE_BINARY_DIR}/scenes/track_scenes.png")
set(scene_tracks_dir "${CMAKE_CURRENT_SOURCE_DIR}/tracks")
set(scene_track_table "${CMAKE_CURRENT_SOURCE_DIR}/world/tracks.tsv")
file(GLOB scene_track_sources CONFIGURE_DEPENDS "${scene_tracks_dir}/*.txt")
add_custom_command(OUTPUT "${scene_file}" "${scene_sheet}"
  COMMAND scenegen "${scene_tracks_dir}" "${scene_track_table}" "${KORVANTA_GAME_DIR}"
  COMMAND scenecheck "${KORVANTA_GAME_DIR}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/scenes"
  COMMAND scenesheet "${KORVANTA_GAME_DIR}" "${scene_sheet}"
  DEPENDS scenegen scenecheck scenesheet ${scene_track_sources} "${scene_track_table}"
          "${KORVANTA_GAME_DIR}/DATA97_E/STRECKEN.DAT"
  COMMENT "Generating the 3D archive (3D.RSC)"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY KORVANTA_CONTENT_OUTPUTS "${scene_file}" "${scene_sheet}")
