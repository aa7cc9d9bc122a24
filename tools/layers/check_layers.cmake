# Checks that every source includes only headers of its own folder and of
# the folders below it:
#   platform, kit3d < engine < world < screens < race, view3d, development,
#   office, stats, editors < game.
# Siblings of one level never include each other. The world model draws
# nothing: its files include no header of the engine's screen elements, frame
# cycle or video (the world's screens are screens/). Folders outside the game
# (tools, tests, fuzz, content) may include anything.
#   cmake -DROOT=<source tree> -P check_layers.cmake
# Prints one line per wrong include, naming the file, and fails.
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: ROOT is not set")
endif()

set(rank_platform 0)
set(rank_kit3d 0)
set(rank_engine 1)
set(rank_world 2)
set(rank_screens 3)
foreach(d race view3d development office stats editors)
  set(rank_${d} 4)
endforeach()
set(rank_game 5)
set(folders platform kit3d engine world screens race view3d development office stats editors game)

set(wrong 0)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY "${ROOT}/${folder}")
    continue()
  endif()
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z0-9_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z0-9_]+)/.*" "\\1" target "${line}")
      if(folder STREQUAL "world" AND line MATCHES "\"engine/(element|frame|video)[a-z_]*\\.h\"")
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        message("${shown}: includes a screen header of engine/, which the world model does not use")
        math(EXPR wrong "${wrong} + 1")
        continue()
      endif()
      if(target STREQUAL folder OR NOT DEFINED rank_${target})
        continue()
      endif()
      if(NOT rank_${target} LESS rank_${folder})
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        message("${shown}: includes a header of ${target}/, which is not below ${folder}/")
        math(EXPR wrong "${wrong} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} include(s) against the layers")
endif()
message("layers: every include points below its folder")
