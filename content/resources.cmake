# The resource files QX_E.RSC, USER_E.RSC and ORIGIN_E.RSC.
#
# content/resources.tsv catalogues every entry: file, offset, kind, frame
# count and size, the screen or routine that loads it, its name. Other
# generators may catalogue entries of their own (same columns) as
# content/<name>/resources.tsv; their offsets must not repeat ours. From them:
#  - at configure time the header "content/resources.h" (in the build tree's
#    generated/ folder) with one constexpr offset per name in namespace rsc,
#    and the last entry of each file, which the game's start checks whole;
#  - at build time the resource builder writes the three files with art at
#    every entry, checks each entry's budget and reads every entry back.
set(KORVANTA_RESOURCE_CATALOGUE "${CMAKE_CURRENT_SOURCE_DIR}/resources.tsv")
file(GLOB KORVANTA_MORE_CATALOGUES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/resources.tsv")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KORVANTA_RESOURCE_CATALOGUE}"
  ${KORVANTA_MORE_CATALOGUES})

function(korvanta_generate_resource_header header)
  set(body "")
  # The last entry of QX_E.RSC, and of the layout USER_E.RSC and
  # ORIGIN_E.RSC share (the builder writes both with every entry either
  # catalogues).
  set(last_main -1)
  set(last_user -1)
  # Every entry of each file's catalogue, for the start's check of their
  # headers (content/resource_catalogue.h, read by one engine file).
  set(catalogue_QX_E "")
  set(catalogue_USER_E "")
  set(catalogue_ORIGIN_E "")
  foreach(catalogue IN LISTS ARGN)
    file(READ "${catalogue}" text)
    # Only the first columns matter; keep list separators out of the notes.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(current_file "")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^([A-Z_]+)\t([0-9]+)\t(0x[0-9A-F]+)\t([a-z]*)\t[^\t]*\t[^\t]*\t[^\t]*\t[^\t]*\t([a-z_][a-z0-9_]*)\t")
        if(line MATCHES "^[A-Z]")
          message(FATAL_ERROR "${catalogue}: cannot read the line: ${line}")
        endif()
        continue()
      endif()
      set(file "${CMAKE_MATCH_1}")
      set(decimal "${CMAKE_MATCH_2}")
      set(hex "${CMAKE_MATCH_3}")
      set(kind "${CMAKE_MATCH_4}")
      set(name "${CMAKE_MATCH_5}")
      if(DEFINED seen_${name})
        message(FATAL_ERROR "${catalogue}: the name ${name} stands twice")
      endif()
      set(seen_${name} 1)
      if(NOT file STREQUAL current_file)
        string(APPEND body "\n// ${file}.RSC\n")
        set(current_file "${file}")
      endif()
      string(APPEND body "constexpr uint32_t ${name} = ${hex};  // ${kind}\n")
      if(kind MATCHES "^(picture|palette|sample|wave)$")
        set(check_kind "${kind}")
      else()
        set(check_kind "sprites")
      endif()
      string(APPEND catalogue_${file} "    {${hex}, CatalogueKind::${check_kind}, \"${name}\"},\n")
      set(sized false)
      if(kind MATCHES "^(picture|palette|sample|wave)$")
        set(sized true)
      endif()
      if(file STREQUAL "QX_E")
        set(layout main)
      else()
        set(layout user)
      endif()
      if(decimal GREATER last_${layout})
        set(last_${layout} ${decimal})
        set(last_${layout}_entry "{${hex}, ${sized}}")
      endif()
    endforeach()
  endforeach()
  file(WRITE "${header}.tmp"
    "// Offsets of the resource entries, generated from content/resources.tsv\n"
    "// and the catalogues beside it. Do not edit: change the catalogues.\n"
    "#pragma once\n#include <cstdint>\n\nnamespace rsc {\n${body}\n"
    "// The last entry of a file's layout (sized: a size word leads it, else\n"
    "// a sprite set's header): a file that holds it whole holds every entry.\n"
    "struct LayoutEnd {\n    uint32_t offset;\n    bool sized;\n};\n"
    "constexpr LayoutEnd layout_end_main = ${last_main_entry};\n"
    "// USER_E.RSC and ORIGIN_E.RSC\n"
    "constexpr LayoutEnd layout_end_user = ${last_user_entry};\n"
    "\n} // namespace rsc\n")
  configure_file("${header}.tmp" "${header}" COPYONLY)
  get_filename_component(folder "${header}" DIRECTORY)
  file(WRITE "${folder}/resource_catalogue.h.tmp"
    "// Every catalogued entry of the resource files, generated from\n"
    "// content/resources.tsv and the catalogues beside it. Do not edit.\n"
    "#pragma once\n#include \"engine/resource_catalogue.h\"\n\nnamespace rsc {\n"
    "constexpr CatalogueEntry catalogue_main[] = {\n${catalogue_QX_E}};\n"
    "constexpr CatalogueEntry catalogue_user[] = {\n${catalogue_USER_E}};\n"
    "constexpr CatalogueEntry catalogue_origin[] = {\n${catalogue_ORIGIN_E}};\n"
    "} // namespace rsc\n")
  configure_file("${folder}/resource_catalogue.h.tmp" "${folder}/resource_catalogue.h" COPYONLY)
endfunction()

korvanta_generate_resource_header("${CMAKE_BINARY_DIR}/generated/content/resources.h"
  "${KORVANTA_RESOURCE_CATALOGUE}" ${KORVANTA_MORE_CATALOGUES})

# The builder renders text from DejaVu (fonts-dejavu-core) at build time.
find_file(KORVANTA_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
find_file(KORVANTA_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
set(KORVANTA_RESOURCE_FILES
  "${KORVANTA_GAME_DIR}/QX_E.RSC" "${KORVANTA_GAME_DIR}/USER_E.RSC" "${KORVANTA_GAME_DIR}/ORIGIN_E.RSC")
# The tracks' pictures are drawn from the track sources (content/tracks.cmake).
file(GLOB resource_track_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tracks/*.txt")
# Pictures drawn as SVG in content/art/ are rendered by librsvg
# (librsvg2-bin) to PNG, which the builder quantises to the screen's
# palette; the hubs' pictures must keep each zone's object in its zone.
find_program(KORVANTA_RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB resource_svg_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/art/*.svg")
set(KORVANTA_RENDERED_ART_DIR "${CMAKE_BINARY_DIR}/rendered-art")
set(resource_rendered_art "")
foreach(svg ${resource_svg_sources})
  get_filename_component(stem "${svg}" NAME_WE)
  set(png "${KORVANTA_RENDERED_ART_DIR}/${stem}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KORVANTA_RENDERED_ART_DIR}"
    COMMAND "${KORVANTA_RSVG_CONVERT}" --format png --output "${png}.tmp" "${svg}"
    COMMAND ${CMAKE_COMMAND} -E rename "${png}.tmp" "${png}"
    DEPENDS ${resource_svg_sources}
    COMMENT "Rendering ${stem}.svg"
    VERBATIM)
  list(APPEND resource_rendered_art "${png}")
endforeach()
# The people's photos: facegen puts every driver's and engineer's face
# together from the parts drawn in content/faces/ on one sheet, rendered
# like the drawings above; the builder takes each photo series from it.
set(resource_face_parts "${CMAKE_CURRENT_SOURCE_DIR}/faces/face_parts.svg")
set(resource_faces "${KORVANTA_RENDERED_ART_DIR}/people_faces.png")
add_custom_command(OUTPUT "${resource_faces}"
  COMMAND facegen "${resource_face_parts}" "${CMAKE_CURRENT_SOURCE_DIR}/world/drivers.tsv"
          "${CMAKE_CURRENT_SOURCE_DIR}/world/engineers.tsv" "${KORVANTA_RENDERED_ART_DIR}/people_faces.svg"
  COMMAND "${KORVANTA_RSVG_CONVERT}" --format png --output "${resource_faces}.tmp" "${KORVANTA_RENDERED_ART_DIR}/people_faces.svg"
  COMMAND ${CMAKE_COMMAND} -E rename "${resource_faces}.tmp" "${resource_faces}"
  DEPENDS facegen "${resource_face_parts}" "${CMAKE_CURRENT_SOURCE_DIR}/world/drivers.tsv"
          "${CMAKE_CURRENT_SOURCE_DIR}/world/engineers.tsv"
  COMMENT "Drawing the people's faces"
  VERBATIM)
list(APPEND resource_rendered_art "${resource_faces}")
set(resource_zone_stamp "${KORVANTA_RENDERED_ART_DIR}/hub-zones.ok")
add_custom_command(OUTPUT "${resource_zone_stamp}"
  COMMAND hubzones "${KORVANTA_RSVG_CONVERT}" "${CMAKE_CURRENT_SOURCE_DIR}/art"
          "${KORVANTA_RENDERED_ART_DIR}/zone-check" "${resource_zone_stamp}"
  DEPENDS hubzones ${resource_svg_sources}
  COMMENT "Checking the hubs' zone groups"
  VERBATIM)
# Beside the game folder, not in it: the texts drawn on the screens'
# pictures, which the screens' text check looks at (the tests find it there).
get_filename_component(resource_labels_dir "${KORVANTA_GAME_DIR}" DIRECTORY)
set(KORVANTA_PICTURE_LABELS "${resource_labels_dir}/picture-labels.txt")
add_custom_command(OUTPUT ${KORVANTA_RESOURCE_FILES} "${KORVANTA_PICTURE_LABELS}"
  COMMAND rscbuild --teams "${CMAKE_CURRENT_SOURCE_DIR}/world/teams.tsv" --engines "${CMAKE_CURRENT_SOURCE_DIR}/world/engines.tsv" --art "${KORVANTA_RENDERED_ART_DIR}"
          --svg "${KORVANTA_RSVG_CONVERT}" "${CMAKE_CURRENT_SOURCE_DIR}/art" --labels "${KORVANTA_PICTURE_LABELS}" --tracks "${CMAKE_CURRENT_SOURCE_DIR}/tracks" "${CMAKE_CURRENT_SOURCE_DIR}/world/tracks.tsv"
          "${KORVANTA_RESOURCE_CATALOGUE}" "${KORVANTA_GAME_DIR}"
          "${KORVANTA_FONT_REGULAR}" "${KORVANTA_FONT_BOLD}" ${KORVANTA_MORE_CATALOGUES}
  DEPENDS rscbuild "${KORVANTA_RESOURCE_CATALOGUE}" ${KORVANTA_MORE_CATALOGUES}
          ${resource_rendered_art} ${resource_svg_sources} "${resource_zone_stamp}" "${CMAKE_CURRENT_SOURCE_DIR}/world/teams.tsv" "${CMAKE_CURRENT_SOURCE_DIR}/world/engines.tsv"
          ${resource_track_sources} "${CMAKE_CURRENT_SOURCE_DIR}/world/tracks.tsv"
  COMMENT "Building the resource files"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY KORVANTA_CONTENT_OUTPUTS ${KORVANTA_RESOURCE_FILES} "${KORVANTA_PICTURE_LABELS}")
