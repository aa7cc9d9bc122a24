/*
 * Runs the start menu as a state machine on g_start_menu_screen. Each pass runs one screen (main
 * menu, load, credits, intro, editors, player set-up or objectives) and stores the code of the
 * next, until kStartMenuDone or a platform quit. On the way out it fades, pauses the timer,
 * commits the set-up and returns the player count. The menu's five words live in one record, and
 * globals refer to its fields, so reset_start_menu_record clears all of them at once.
 * choose_one_player_game commits a one-player set-up without showing any screen.
 */
#include "screens/start_menu.h"
#include "screens/start_menu_layout.h"

#include "content/resources.h"
#include "engine/cd_audio.h"
#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/fades.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/editor_services.h"
#include "world/locations.h"
#include "world/players.h"
#include "screens/start_menu_kit.h"
#include "screens/start_setup.h"
#include "world/world_database.h"
#include "engine/slot_tables.h"

namespace {

struct StartMenuWords {
    int32_t new_game_lineup = 0;
    int32_t load_requested = 0;
    int32_t start_load_slot = 0;
    int32_t start_menu_screen = 0;
    int32_t start_menu_choice = 0;
};
StartMenuWords g_start_menu_record;

} // namespace

// References into g_start_menu_record, so any assignment to the record is seen through these
// names.
int32_t& g_new_game_lineup = g_start_menu_record.new_game_lineup;
int32_t& g_load_requested = g_start_menu_record.load_requested;
int32_t& g_start_load_slot = g_start_menu_record.start_load_slot;
int32_t& g_start_menu_screen = g_start_menu_record.start_menu_screen;
int32_t& g_start_menu_choice = g_start_menu_record.start_menu_choice;

namespace {

constexpr int32_t kStartMenuMusic = 2;
constexpr int32_t kIntroMovie = 100;
constexpr int32_t kCreditsMovie = 107;


// Main-menu entry -> next screen; a result that is no entry stays in the menu.
int32_t next_screen_after_main_menu(int32_t entry) {
    switch (entry) {
    // An unknown entry keeps the menu on the main screen. Quit also sets g_quit_requested.
    case kMenuNewGameZone: return kStartNewGameSetup;
    case kMenuCreditsZone: return kStartCredits;
    case kMenuLoadGameZone: return kStartLoadScreen;
    case kMenuQuitZone: g_quit_requested = 1; return kStartMenuDone;
    case kMenuIntroZone: return kStartIntro;
    case kMenuEditorsZone: return kStartEditors;
    default: return kStartMainMenu;
    }
}

void restore_menu_picture() {
    // After a movie the menu picture is shown again under the second palette and faded in.
    load_start_menu_palette(2);
    show_picture(kMainResourceFile, rsc::start_menu_picture);
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
}

void run_editors_entry() {
    g_start_menu_help_page = kHelpDriverEditor;
    reload_screen_help();
    // The data editors run through the service slot, and the database is read again afterwards.
    call_service("editor", g_editor_services.run_data_editors, "run_data_editors");
    // The editors may have rewritten the data files.
    load_game_database();
}

// Each player in turn: card (with several players, once), player screen,
// team choice or own team, replacement. Returns the next screen code.
int32_t set_up_players() {
    // Every new-game set-up starts by reading the database again.
    load_game_database();
    const int32_t players = g_player_count_setting.value;
    int32_t card_shown = 0;
    int32_t last_choice = 0;
    for (int32_t p = 1; p <= players && !plat::quit_requested(); ++p) {
        // A player's screens repeat until a team was taken; bounded so that a
        // screen that never takes one cannot hold the menu for ever.
        for (int32_t attempt = 0; attempt < 1000 && !plat::quit_requested(); ++attempt) {
            g_start_menu_screen = kStartMainMenu;
            load_start_menu_palette(1);
            // card_shown limits the player card to one showing per player, even when the attempts
            // repeat.
            if (players > 1 && card_shown != p) {
                run_show_player_screen(p);
                card_shown = p;
            }
            last_choice = g_start_menu_choice = run_player_screen(p);
            // Choices 1 to 3 open the team choice with variants 2 to 4. Choice 4 opens the
            // own-team screen and stores the line-up. Choice -1 leaves the whole set-up. Any other
            // choice keeps kStartMainMenu and goes straight to the replacement check.
            if (last_choice >= 1 && last_choice <= 3) {
                load_start_menu_palette(2);
                g_start_menu_screen = run_team_choice_screen(p, last_choice + 1);
            } else if (last_choice == 4) {
                g_new_game_lineup = 1;
                load_start_menu_palette(2);
                g_start_menu_screen = run_own_team_screen(p);
                store_start_lineup();
            } else if (last_choice == -1) {
                return kStartMainMenu;
            }
            // kStartMainMenu here means a team was taken. A replacement dialog that answers 0
            // turns the result into kStartMenuDone, so this player's attempt repeats.
            if (g_start_menu_screen == kStartMainMenu && run_replace_team_screen(p) == 0)
                g_start_menu_screen = kStartMenuDone;
            if (g_start_menu_screen == kStartMainMenu) break;
        }
    }
    // After the loops finish, or are cut short by a quit, the menu goes on to the objectives.
    return last_choice == -1 ? kStartMainMenu : kStartObjectives;
}

int32_t run_objectives_and_settings() {
    load_start_menu_palette(1);
    for (int32_t attempt = 0; attempt < 1000 && !plat::quit_requested(); ++attempt) {
        // A nonzero answer from the objectives screen goes back to the main menu. With several
        // players, a -1 from the settings screen shows the objectives again.
        if (run_objectives_screen() != 0) return kStartMainMenu;
        if (g_player_count_setting.value <= 1) break;
        if (run_multiplayer_settings_screen(1) != -1) break;
    }
    store_multiplayer_settings();
    return kStartMenuDone;
}

// The set-up's choices become the game's: the objectives, the players.
void finish_game_setup() {
    commit_objectives();
    g_player_count = g_player_count_setting.value;
}

} // namespace

void load_start_menu_palette(int32_t variant) {
    // Variant 1 or 2 loads that palette. Any other value writes the current palette unchanged.
    if (variant == 1) load_palette(g_current_palette, kMainResourceFile, rsc::start_menu_palette);
    else if (variant == 2) load_palette(g_current_palette, kMainResourceFile, rsc::start_menu_palette_2);
    write_dac_palette(g_current_palette);
}

int32_t show_credits_movie() {
    play_movie(kCreditsMovie);
    restore_menu_picture();
    return 1;
}

int32_t show_intro_movie() {
    play_movie(kIntroMovie);
    restore_menu_picture();
    return 1;
}

int32_t run_start_menu() {
    // Both flags start cleared each time the menu runs.
    g_new_game_lineup = 0;
    g_load_requested = 0;
    // No location runs: no location elements or hot areas take part in the
    // menu's frames.
    g_global_element_count = 0;
    g_location_hotspot_count = 0;
    g_location_mode = kAtHeadquarters;
    play_cd_track(kStartMenuMusic);
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::start_menu_palette);
    show_picture(kMainResourceFile, rsc::start_menu_picture);
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    g_start_menu_screen = kStartMainMenu;
    g_timer_paused = 0;
    g_start_menu_help_page = kHelpMainMenu;

    // A platform quit sets g_quit_requested and leaves the loop, and the exit steps below still
    // run.
    while (g_start_menu_screen != kStartMenuDone) {
        if (plat::quit_requested()) {
            g_quit_requested = 1;
            break;
        }
        set_hotspots_active(0, 1, 30);
        switch (g_start_menu_screen) {
        case kStartMainMenu:
            load_start_menu_palette(1);
            g_start_menu_choice = run_main_menu_screen();
            // Returning to the main menu always clears the line-up flag.
            g_new_game_lineup = 0;
            g_start_menu_screen = next_screen_after_main_menu(g_start_menu_choice);
            break;
        case kStartLoadScreen:
            g_new_game_lineup = 0;
            load_start_menu_palette(2);
            // A 0 from the load screen ends the menu. Any other result returns to the main menu.
            g_start_menu_screen = run_load_game_screen() == 0 ? kStartMenuDone : kStartMainMenu;
            break;
        case kStartCredits:
            load_start_menu_palette(2);
            show_credits_movie();
            g_start_menu_screen = kStartMainMenu;
            break;
        case kStartIntro:
            load_start_menu_palette(2);
            show_intro_movie();
            g_start_menu_screen = kStartMainMenu;
            break;
        case kStartEditors:
            // The next screen is set before the editors run, so the menu comes back to the main
            // screen afterwards.
            g_start_menu_screen = kStartMainMenu;
            run_editors_entry();
            break;
        case kStartNewGameSetup: g_start_menu_screen = set_up_players(); break;
        case kStartObjectives: g_start_menu_screen = run_objectives_and_settings(); break;
        default: g_start_menu_screen = kStartMainMenu; break;
        }
    }
    fade_out_palette(kScreenFadeStep);
    g_timer_paused = 1;
    reset_mouse_state();
    // The set-up is committed on every exit, including a quit, so g_player_count always takes the
    // setting's value.
    finish_game_setup();
    plat::trace("start-menu", "%d players%s%s", g_player_count, g_load_requested ? ", load" : "",
                g_quit_requested ? ", quit chosen" : "");
    return g_player_count;
}

void choose_one_player_game(int32_t team) {
    // As the menu's choice of one player who takes the team and confirms
    // the objectives and settings as they stand.
    reset_game_setup();
    g_new_game_lineup = 0;
    g_load_requested = 0;
    // Player 1 takes the team, then the settings are stored and committed as the menu would do for
    // one player.
    take_team(1, team);
    store_multiplayer_settings();
    finish_game_setup();
    plat::trace("start-menu", "%d players, team %d chosen", g_player_count, team);
}

// Assigning a fresh record zeroes all five words behind the global references.
void reset_start_menu_record() { g_start_menu_record = StartMenuWords{}; }
