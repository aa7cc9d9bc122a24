// State 5: the end of a player's game, by g_end_reason, and the question
// whether to begin a new game.
#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/fades.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "game/state_loop.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/trace.h"
#include "world/weekend_state.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/objectives.h"
#include "world/player_blocks.h"
#include "world/players.h"

namespace {

// The movie played before the lost-objective background.
constexpr int32_t kLostMovie = 108;
// The box takes its font colours from these two words (weekend box state).

void show_background(uint32_t palette, uint32_t picture) {
    load_palette(g_current_palette, kMainResourceFile, palette);
    show_picture(kMainResourceFile, picture);
}

// Leaves the pit box of the race weekend as the next state; end_player_game or ask_new_game may
// replace it afterward.
void show_standard_background() {
    reset_mouse_state();
    show_background(rsc::dev_site_hub_palette, rsc::end_dialogue_standard_picture);
    redraw_mouse_cursor();
    fade_in_palette(6);
    g_weekend_state = WeekendState::PitBox;
    g_game_state = kStateRaceWeekend;
}

// Several players: this one leaves, the others play on. The last one is
// asked for a new game.
void end_player_game() {
    // With other players left, the current one is removed and play goes on at the race weekend.
    // Clearing the reason stops the dialogue from repeating.
    if (g_players_left > 1) {
        g_game_state = kStateRaceWeekend;
        remove_current_player();
        g_end_reason = 0;
    } else {
        ask_new_game(0);
    }
}

// When all four mission entries are zero, a missed objective is reported as the playing time
// running out, with no movie.
int32_t objective_besides_playing_time() {
    return g_mission[3] != 0 || g_mission[5] != 0 || g_mission[6] != 0 || g_mission[8] != 0;
}

} // namespace

void run_end_of_game_dialogue() {
    plat::trace("end-of-game", "%d", g_end_reason);
    switch (g_end_reason) {
    case kEndCareerOverByDebt:
        show_background(rsc::end_dialogue_debt_palette, rsc::end_dialogue_debt_picture);
        fade_in_palette(6);
        switch_display_on();
        ask_new_game(1);
        break;
    case kEndObjectiveMissed:
        if (objective_besides_playing_time()) {
            play_movie(kLostMovie);
            show_background(rsc::end_dialogue_lost_palette, rsc::end_dialogue_lost_picture);
            redraw_mouse_cursor();
            fade_in_palette(6);
            // The override is held only for this one box and cleared right after it.
            g_box_font_override = 1;
            show_message_box("Sorry, you haven't achieved", "your objective.", "");
            g_box_font_override = 0;
        } else {
            show_standard_background();
            show_message_box("Your set playing time", "is up !", "");
        }
        end_player_game();
        break;
    case kEndMissionAchieved: {
        show_standard_background();
        // A yes clears this player's two flags and sends the game back to the development site,
        // with the site screen at 1 and the headquarters screen at 2.
        if (show_message_box("You have achieved", "your mission !", "Do you want to keep playing ?")) {
            const int32_t id = current_team_player_id();
            if (id != 0) {
                g_mission_achieved[id] = 0;
                g_mission_failed[id] = 0;
            }
            g_objectives_off = 1;
            g_game_state = kStateDevelopmentSite;
            g_location = 1;
            g_site_screen = 1;
            g_hq_screen = 2;
            g_end_reason = 0;
        } else {
            end_player_game();
        }
        break;
    }
    default: break;
    }
}

void ask_new_game(int32_t wait_first) {
    // The player count is held at 1 while the question shows and is put back before returning,
    // whatever the answer.
    const int32_t players = g_player_count;
    g_player_count = 1;
    if (wait_first) wait_left_click();
    fade_out_palette(6);
    reset_mouse_state();
    show_background(rsc::dev_site_hub_palette, rsc::end_dialogue_standard_picture);
    redraw_mouse_cursor();
    fade_in_palette(6);
    // Every player block is freed before the question, so both answers go on without any player's
    // state.
    for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    g_weekend_state = WeekendState::PitBox;
    // The pit box state stands as the next state; a yes replaces it with state 6, and a no keeps
    // it but ends the loop through the quit flag.
    g_game_state = kStateRaceWeekend;
    const int32_t yes = show_message_box("", "Begin new game ?", "");
    plat::trace("question", "Begin new game ? %s", yes ? "yes" : "no");
    if (yes) {
        g_game_state = kStateNewGame;
        g_end_reason = 0;
    } else {
        g_quit_requested = 1;
    }
    fade_out_palette(6);
    reset_mouse_state();
    g_player_count = players;
}
