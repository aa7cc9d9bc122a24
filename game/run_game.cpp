#include "game/run_game.h"

#include "engine/game_link.h"
#include "engine/main_state.h"
#include "engine/resources.h"
#include "engine/startup.h"
#include "engine/timer.h"
#include "game/race_view_link.h"
#include "game/state_loop.h"
#include "development/clock_hooks.h"
#include "development/renderers.h"
#include "development/screens.h"
#include "development/services.h"
#include "editors/editor_tables.h"
#include "editors/editors_install.h"
#include "editors/services.h"
#include "office/clock_hooks.h"
#include "office/office_link.h"
#include "office/screens.h"
#include "office/services.h"
#include "race/clock_hooks.h"
#include "race/engine_rule_services.h"
#include "race/technical_inspection.h"
#include "race/race_link.h"
#include "race/car_screen_chain.h"
#include "race/services.h"
#include "race/track_path.h"
#include "stats/new_game_hooks.h"
#include "stats/screens.h"
#include "stats/services.h"
#include "stats/telemetry_files.h"
#include "view3d/archive_files.h"
#include "race/car_motion.h"
#include "view3d/race_simulation_calls.h"
#include "view3d/view3d_services.h"
#include "world/game_state.h"
#include "world/player_blocks.h"
#include "world/world_database.h"
#include "world/players.h"
#include "world/clock_hooks.h"
#include "world/contracts.h"
#include "world/world_database.h"
#include "screens/screen_runners.h"
#include "world/world_link.h"

namespace {

// The game's part of the orderly exit: the player blocks go, and so do the
// working files of telemetry and the notebook.
void exit_game() {
    for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    copy_telemetry_recordings(0, 0);
    delete_notebook_temp_files();
}

} // namespace

void install_game_hooks() {
    install_world_link();
    install_race_link();
    install_development_renderers();
    // The clock's updates and the calendar's services, from the folders that own them.
    install_world_clock_hooks();
    install_contract_clock_hooks();
    install_race_clock_hooks();
    install_development_clock_hooks();
    install_office_clock_hooks();
    install_office_link();
    install_stats_new_game_hooks();
    install_editors_hooks();
    // The screens the locations open, from the folders that own them.
    install_world_screens();
    install_development_screens();
    install_office_screens();
    install_stats_screens();
    install_race_screens();
    // The services the race weekend and the rooms ask of other folders.
    install_development_services();
    install_office_services();
    install_stats_services();
    install_editors_services();
    install_race_services();
    install_inspection_checks();
    install_engine_rule_services();
    // The 3D race view: the scene's services and its link with the simulation.
    install_view3d_services();
    install_race_view_link();
    g_game_callbacks.on_exit = exit_game;
    // The race sound asks the simulation for the computer cars' gears.
    g_race_simulation_calls.compute_gears = compute_gears;
}

int run_game(std::vector<std::string> args) {
    // Before anything is written into the folder (the first start's marker,
    // the settings): every screen reads its art from the resource files and
    // every race weekend its scene from 3D.RSC, so a missing or broken one
    // ends the program now, not in the middle of a season.
    check_resource_files_at_startup();
    check_archive_at_startup();
    // The tracks' file and the scenes it names in 3D.RSC, before the intro's
    // marker: a scene missing from the archive refuses the folder as a
    // missing resource file does.
    const std::vector<std::string> scenes = check_track_file_at_startup();
    for (size_t t = 0; t < scenes.size(); ++t)
        check_scene_at_startup(scenes[t].c_str(), ("STRECKEN.DAT's record " + std::to_string(t + 1)).c_str());
    delete_notebook_temp_files();
    // Before the engine starts: a quit during the intro film already runs
    // the game's part of the exit.
    install_game_hooks();
    if (!start_engine(args, run_orderly_exit)) return 1;
    // An editors' save of the three data files cut off (the program killed)
    // is finished, or undone before its mark, before anything reads them.
    finish_editor_save();
    check_data_files_at_startup();

    g_quit_requested = 0;
    g_timer_paused = 1;
    g_game_state = kStateFirstStart;
    run_state_loop();
    run_orderly_exit();
    return 0;
}
