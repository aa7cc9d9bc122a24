# The online help: one help file ONLINE_E\NAME.HLP for each readable source
# content/help/NAME.txt, compiled by tools/helpgen.
file(GLOB help_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/help/*.txt")
set(help_outputs "")
foreach(source ${help_sources})
  get_filename_component(help_name "${source}" NAME_WE)
  string(TOUPPER "${help_name}" help_name)
  list(APPEND help_outputs "${KORVANTA_GAME_DIR}/ONLINE_E/${help_name}.HLP")
endforeach()
if(help_sources)
  add_custom_command(OUTPUT ${help_outputs}
    COMMAND helpgen "${KORVANTA_GAME_DIR}/ONLINE_E" ${help_sources}
    DEPENDS helpgen ${help_sources}
    COMMENT "Compiling the online help"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY KORVANTA_CONTENT_OUTPUTS ${help_outputs})
endif()
