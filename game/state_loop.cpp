/*
 * Runs the top-level state machine. Each pass reads g_game_state and runs that state's code; the
 * loop itself never changes the state, which the called code does, as run_new_game_or_load and
 * check_player_objectives show. The first start and a new game share run_new_game_or_load, which
 * builds the world and chooses the location to go on at. Each location pass first checks the
 * current player's objectives. The file's only state of its own is the quick-start flag, which
 * reset_game_state clears.
 */
#include "game/state_loop.h"
#include "game/game_state_reset.h"

#include "engine/cd_audio.h"
#include "engine/fonts.h"
#include "engine/global_sprites.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "world/current_team.h"
#include "world/weekend_state.h"
#include "engine/mouse.h"
#include "engine/fades.h"
#include "engine/shade_tables.h"
#include "engine/video.h"
#include "office/notebook_files.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/race_weekend.h"
#include "stats/telemetry_files.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/new_game.h"
#include "world/people.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/save_games.h"
#include "world/start_lineup.h"
#include "screens/start_menu.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

// Made current before the database loads and the start menu runs; the turn order's team replaces
// it further down.
constexpr int32_t kStartTeam = 3;

void run_location_state(int32_t state) {
    // Checked first, so a game that ends costs no travel hours and does not enter the location on
    // this pass.
    if (check_player_objectives()) return;
    g_last_main_state = state;
    // A game just loaded resumes at its saved time; otherwise each entry to a location advances
    // the clock by kLocationTravelHours, 6 hours.
    if (!g_just_loaded) advance_clock_hours(kLocationTravelHours, g_date);
    // Only the two location states reach this function, so any state other than the development
    // site runs the headquarters.
    if (state == kStateDevelopmentSite)
        run_development_site();
    else
        run_headquarters();
}

void run_race_weekend_state() {
    g_last_key = 0xFF;
    g_session_over = 0;
    g_goto_screen = 0;
    g_sub_screen_open = 0;
    // The weekend music period holds only while the weekend runs; the normal period is restored
    // when run_race_weekend returns.
    g_cd_music_period = kCdMusicPeriodWeekend;
    run_race_weekend(WeekendState::Hub);
    g_cd_music_period = kCdMusicPeriod;
}

// 0 when the slot was refused (its message box has been shown): the world
// was left as it was and the start menu comes again.
int32_t load_saved_game() {
    // The load screen checked the save; one changed since is refused while
    // the screen still shows.
    if (!check_saved_game(g_start_load_slot)) return 0;
    // The screen stays blank while the save loads; on failure it is shown again so the refusal
    // leaves the start menu visible.
    blank_screen();
    if (load_game(g_start_load_slot, 1) == 0) {
        unblank_screen();
        return 0;
    }
    g_cursor_enabled = 0;
    set_black_palette();
    // A loaded game starts with all of its players in play again.
    g_players_left = g_player_count;
    return 1;
}

} // namespace

void run_state_loop() {
    while (!g_quit_requested) {
        // The platform's quit has already run the orderly exit.
        if (plat::quit_requested()) break;
        plat::trace("state", "%d", g_game_state);
        switch (g_game_state) {
        case kStateDevelopmentSite:
        case kStateHeadquarters: run_location_state(g_game_state); break;
        case kStateRaceWeekend: run_race_weekend_state(); break;
        case kStateFirstStart:
            g_last_main_state = kStateFirstStart;
            load_global_sprites();
            run_new_game_or_load(1);
            break;
        case kStateEndOfGame: run_end_of_game_dialogue(); break;
        case kStateNewGame: run_new_game_or_load(0); break;
        default:
            // No branch: time still passes while the quit flag is tested again.
            plat::pump();
            break;
        }
    }
}

namespace {
// Set on the first quick start, so a later new game in the same run shows the start menu instead.
bool g_quick_start_taken = false;
} // namespace

void reset_game_state() { g_quick_start_taken = false; }

void run_new_game_or_load(int32_t first_start) {
    init_fonts_and_start_date(first_start);
    init_new_game_globals();
    copy_telemetry_recordings(0, 0);
    clear_notebook_files();
    g_current_team = kStartTeam;
    // The database is read again after the start menu's choice, and the lineup and numbering steps
    // work on that second load.
    load_game_database();

    // The quick start (a test entry) takes the start menu's choice once.
    const int32_t quick_team = plat::options().quick_start_team;
    if (quick_team != 0 && !g_quick_start_taken) {
        g_quick_start_taken = true;
        // A quick-start team outside the championship ends the program with a fatal error rather
        // than falling back to the menu.
        if (!is_championship_team(quick_team)) plat::fatal("--quick-start: team %d does not race in the championship", quick_team);
        plat::trace("quick-start", "%d", quick_team);
        choose_one_player_game(quick_team);
    } else {
        run_start_menu();
    }
    load_game_database();
    if (g_new_game_lineup) {
        assign_start_lineup();
        fill_empty_driver_seats();
        assign_start_numbers();
    }
    clear_inactive_team_staff();
    copy_start_numbers();
    // A quit in the start menu returns before sponsors, tracks or a save are read; the loop then
    // stops on the quit flag.
    if (g_quit_requested) return;

    load_sponsors_file();
    load_tracks_file();
    if (!g_load_requested) {
        set_up_new_game();
    } else if (load_saved_game() == 0) {
        g_game_state = kStateNewGame;
        return;
    }
    // Only a new game shuffles the turn order and unpacks the first player; a loaded game keeps
    // its saved order and state.
    if (!g_load_requested) {
        shuffle_player_order();
        unpack_player_state(1, g_turn_position);
    }
    g_current_team = g_player_team[g_turn_order[g_turn_position]];
    build_palette_shade_tables();

    // More than one player means hot seat, with the first turn's start screen pending.
    if (g_player_count > 1) {
        g_turn_start_pending = 1;
        g_hot_seat = 1;
    } else {
        g_hot_seat = 0;
    }
    // Any location other than 1 is taken as 2, the headquarters.
    if (g_location == 1) {
        g_game_state = kStateDevelopmentSite;
    } else {
        if (g_location != 2) g_location = 2;
        g_game_state = kStateHeadquarters;
    }
}

int32_t current_team_player_id() {
    if (!has_current_team()) return 0;
    // Only the team's first race entry is consulted; an entry outside the car slots gives 0.
    const int32_t entry = g_teams[g_current_team].race_entries[0];
    if (entry < 0 || entry >= kCarSlotCount) return 0;
    // Two owner codes map to each player: for example, code 5 gives 5 / 2 + 1 = 3. Code 8 gives 5,
    // which lies outside 1..4 and so returns 0.
    const int32_t id = g_car_slots[entry].owner_code / 2 + 1;
    return id >= 1 && id <= kMaxPlayers ? id : 0;
}

int32_t check_player_objectives() {
    const int32_t id = current_team_player_id();
    if (id == 0) return 0;
    // When both flags are set, the achieved mission wins.
    if (g_mission_achieved[id]) {
        g_end_reason = kEndMissionAchieved;
    } else if (g_mission_failed[id]) {
        g_end_reason = kEndObjectiveMissed;
    } else {
        return 0;
    }
    g_game_state = kStateEndOfGame;
    return 1;
}
