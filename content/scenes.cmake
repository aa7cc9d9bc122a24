# The 3D archive 3D.RSC: track scenes, shared materials, car liveries (from
# the team table's colours), skies, the accident scene and the design
# office's part models, the tracks built from the same designs as
# STRECKEN.DAT; then read back by scenecheck through the game's archive
# reader (a broken entry stops the build). Contact sheets of the tracks, the
# cars and the part models are left in build/scenes/ for a person to look at.
set(scene_file "${KORVANTA_GAME_DIR}/3D.RSC")
set(scene_sheet "${CMAKE_BINARY_DIR}/scenes/track_scenes.png")
set(scene_car_sheet "${CMAKE_BINARY_DIR}/scenes/cars.png")
set(scene_part_sheet "${CMAKE_BINARY_DIR}/scenes/part_models.png")
set(scene_tracks_dir "${CMAKE_CURRENT_SOURCE_DIR}/tracks")
set(scene_track_table "${CMAKE_CURRENT_SOURCE_DIR}/world/tracks.tsv")
set(scene_team_table "${CMAKE_CURRENT_SOURCE_DIR}/world/teams.tsv")
file(GLOB scene_track_sources CONFIGURE_DEPENDS "${scene_tracks_dir}/*.txt")
add_custom_command(OUTPUT "${scene_file}" "${scene_sheet}" "${scene_car_sheet}" "${scene_part_sheet}"
  COMMAND scenegen "${scene_tracks_dir}" "${scene_track_table}" "${scene_team_table}" "${KORVANTA_GAME_DIR}"
  COMMAND scenecheck "${KORVANTA_GAME_DIR}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/scenes"
  COMMAND scenesheet "${KORVANTA_GAME_DIR}" "${scene_sheet}" "${scene_car_sheet}" "${scene_part_sheet}"
  DEPENDS scenegen scenecheck scenesheet ${scene_track_sources} "${scene_track_table}"
          "${scene_team_table}" "${KORVANTA_GAME_DIR}/DATA97_E/STRECKEN.DAT"
  COMMENT "Generating the 3D archive (3D.RSC)"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY KORVANTA_CONTENT_OUTPUTS "${scene_file}" "${scene_sheet}" "${scene_car_sheet}"
             "${scene_part_sheet}")
