# The music: audio tracks 2 (start menu), 3 (headquarters), 4 (development
# site) and 6 (race weekend) of the music drive, the folder CD of the game,
# composed and synthesised by tools/musicgen.
set(music_tracks TRACK02.WAV TRACK03.WAV TRACK04.WAV TRACK06.WAV)
list(TRANSFORM music_tracks PREPEND "${KORVANTA_GAME_DIR}/CD/" OUTPUT_VARIABLE music_outputs)
add_custom_command(OUTPUT ${music_outputs}
  COMMAND musicgen "${KORVANTA_GAME_DIR}/CD"
  DEPENDS musicgen
  COMMENT "Composing the music tracks"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY KORVANTA_CONTENT_OUTPUTS ${music_outputs})
