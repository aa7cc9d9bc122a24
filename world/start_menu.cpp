#include "world/start_menu.h"

#include "content/resources.h"
#include "engine/cd_audio.h"
#include "engine/help_variants.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "platform/trace.h"
#include "world/data_editors_hook.h"
#include "world/location_loops.h"
#include "world/players.h"
#include "world/world_database.h"

int32_t g_new_game_lineup = 0;
int32_t g_load_requested = 0;
int32_t g_start_load_slot = 0;

namespace {

constexpr int32_t kEditorsHelpPage = 9;

// The editors' entry: the tables they leave behind are replaced by a fresh
// load of the data files, which they may have changed.
void run_editors_entry() {
    const int32_t help_page = g_start_menu_help_page;
    g_start_menu_help_page = kEditorsHelpPage;
    g_data_editors_runner();
    g_start_menu_help_page = help_page;
    load_game_database();
}

} // namespace

// A stand-in until the start menu is built: the start-menu picture, Enter
// starts a game of one player with the current team (3 after the state
// loop's preparation), E opens the data editors and comes back here, Esc
// leaves the program.
int32_t run_start_menu() {
    plat::trace("start-menu", "stand-in");
    g_new_game_lineup = 0;
    g_load_requested = 0;
    play_cd_track(2);
    static const uint8_t kKeys[] = {plat::key::Enter, plat::key::Esc, plat::key::E};
    uint8_t key = 0;
    for (;;) {
        key = run_stand_in_screen(rsc::start_menu_palette, rsc::start_menu_picture, kKeys,
                                  static_cast<int>(sizeof kKeys));
        if (key != plat::key::E) break;
        if (g_data_editors_runner != nullptr) run_editors_entry();
    }
    if (key == plat::key::Enter) {
        choose_one_player_game(g_current_team);
    } else {
        g_quit_requested = 1;
    }
    return g_player_count;
}

void choose_one_player_game(int32_t team) {
    g_new_game_lineup = 0;
    g_load_requested = 0;
    g_player_count = 1;
    for (int32_t id = 1; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
    g_player_team[1] = team;
    g_current_team = team;
}

// A stub until the start menu is built: the turn card is only traced.
void run_player_turn_screen(int32_t player) { plat::trace("turn-card", "%d", player); }
