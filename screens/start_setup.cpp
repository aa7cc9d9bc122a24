#include "screens/start_setup.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "content/resources.h"
#include "engine/cd_audio.h"
#include "engine/cursor.h"
#include "engine/fades.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/own_team.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/season.h"
#include "world/start_lineup.h"
#include "screens/start_menu.h"
#include "screens/team_panels.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kStartSetupMusic = 2;
constexpr int32_t kSiteTrack = 4, kHeadquartersTrack = 3, kWeekendTrack = 6;
constexpr int32_t kChampionshipDefaults[kChampionshipTeams + 1] = {0, 9, 2, 3, 1, 4, 5, 7, 6, 8, 10, 11, 12};

int32_t setting_or(int32_t k, int32_t off) {
    return g_multiplayer_settings[k].enabled ? g_multiplayer_settings[k].value : off;
}

// A player joining the game: player screen, team choice or own team,
// replacement, until a team races or the player screen is left.
int32_t add_player(int32_t id) {
    for (int32_t attempt = 0; attempt < 1000 && !plat::quit_requested(); ++attempt) {
        load_start_menu_palette(1);
        const int32_t choice = run_player_screen(id);
        if (choice == -1) return 0;
        int32_t taken = 0;
        load_start_menu_palette(2);
        if (choice >= 1 && choice <= 3) {
            taken = run_team_choice_screen(id, choice + 1);
        } else {
            taken = run_own_team_screen(id);
        }
        if (taken != 1) continue;
        if (run_replace_team_screen(id) == 0) continue;
        // The game had one player (a race weekend's count is of those who
        // take part in it).
        if (g_players_left == 1) apply_multiplayer_settings(2, 2);
        return g_current_team;
    }
    return 0;
}

} // namespace

void reset_game_setup() {
    reset_objective_settings();
    g_player_count_setting.maximum = 4;
    g_player_count_setting.minimum = 1;
    g_player_count_setting.knob_offset = 0;
    g_player_count_setting.value = 1;
    std::snprintf(g_player_count_setting.text, sizeof g_player_count_setting.text, "1");
    std::fill(std::begin(g_team_taken), std::end(g_team_taken), 0);
    for (int32_t p = 1; p <= kMaxPlayers; ++p) g_player_team[p] = 0;
    std::copy(std::begin(g_team_class_defaults), std::end(g_team_class_defaults), std::begin(g_team_class));
    reset_multiplayer_settings();
    // Undoes a replacement by an own team.
    std::copy(std::begin(kChampionshipDefaults), std::end(kChampionshipDefaults), std::begin(g_team_list));
    g_mission[0] = kMissionAll;
}

void take_team(int32_t player, int32_t team) {
    g_current_team = team;
    if (player >= 1 && player <= kMaxPlayers) g_player_team[player] = team;
    if (team >= 1 && team <= kTeamCount) g_team_taken[team] = 1;
}

void store_multiplayer_settings() {
    g_turn_time_minutes = setting_or(1, kNoTurnLimitMinutes);
    g_training_day_allowance = setting_or(2, kNoTestDayLimit);
    g_weekend_turn_minutes_b = setting_or(3, kNoTurnLimitMinutes);
    g_weekend_turn_minutes_a = setting_or(4, kNoTurnLimitMinutes);
    plat::trace("multiplayer", "turn %d, test days %d, test drive %d, weekend %d", g_turn_time_minutes,
                g_training_day_allowance, g_weekend_turn_minutes_b, g_weekend_turn_minutes_a);
}

void apply_multiplayer_settings(int32_t players, int32_t mode) {
    load_start_menu_palette(1);
    g_player_count_setting.value = players;
    for (int32_t attempt = 0; attempt < 1000 && !plat::quit_requested(); ++attempt)
        if (run_multiplayer_settings_screen(0, mode) != -1) break;
    store_multiplayer_settings();
    // A smaller allowance lowers the days left; a larger one gives none back
    // in the running season.
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        const int32_t t = g_player_team[id];
        if (t < 1 || t > kTeamCount) continue;
        g_teams[t].test_days_left = std::min(g_teams[t].test_days_left, g_training_day_allowance);
    }
}

int32_t change_players_in_game(int32_t mode) {
    plat::trace("start-setup", "change_players_in_game %d", mode);
    const int32_t kept_team = g_current_team;
    const int32_t kept_hot_seat = g_hot_seat;
    g_hot_seat = 0;
    reset_mouse_state();
    fade_out_palette(kScreenFadeStep);
    play_cd_track(kStartSetupMusic);
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::start_menu_palette);
    show_picture(kMainResourceFile, rsc::start_menu_picture);
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    for (int32_t t = 1; t <= kTeamCount; ++t) g_team_taken[t] = 1;
    for (int32_t i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const int32_t t = g_team_list[i];
        if (t >= 1 && t <= kTeamCount && !is_human_team(t)) g_team_taken[t] = 0;
    }
    // A race weekend that runs keeps aside the teams of the players who take
    // no part in it: theirs all the same.
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        const int32_t t = held_team(id);
        if (t >= 1 && t <= kTeamCount) g_team_taken[t] = 1;
    }
    g_own_team_full_edit = 0;
    int32_t result = 0;
    if (mode == 1) {
        g_player_count_setting.value = g_players_left + 1;
        const int32_t id = first_free_player_id();
        if (id != 0) result = add_player(id);
    } else if (mode == 2) {
        apply_multiplayer_settings(g_player_count, 3);
    }
    g_own_team_full_edit = 1;
    fade_out_palette(kScreenFadeStep);
    g_current_team = kept_team;
    play_cd_track(g_location == kAtDevelopmentSite ? kSiteTrack
                  : g_location == kInSession         ? kWeekendTrack
                                                     : kHeadquartersTrack);
    // Adding a player leaves the turns as they were (a race weekend keeps
    // its own); the joining sets them.
    g_hot_seat = mode == 1 ? kept_hot_seat : g_player_count > 1 ? 1 : 0;
    // The options screen restores its picture over this palette.
    load_palette(g_current_palette, kMainResourceFile, rsc::common_office_palette);
    return result;
}
