// The team choice: the four teams of a group down the side strip, the
// selection marker and the information panels of the picked team.
#include "content/resources.h"
#include "engine/help_variants.h"
#include "engine/element_lists.h"
#include "engine/element_slides.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/element_placement.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/sprite_sets.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/players.h"
#include "world/start_lineup.h"
#include "screens/start_menu_kit.h"
#include "screens/start_menu_layout.h"
#include "screens/start_setup.h"
#include "world/team_facts.h"
#include "screens/team_panels.h"
#include "screens/team_setup_layout.h"
#include "engine/state_reset.h"
#include "screens/screens_state_reset.h"

namespace {

// Action id handed to run_menu_screen for this screen.
constexpr int32_t kTeamChoiceAction = 2002;
constexpr int32_t kTeamChoiceZones = 10;

// Team ids of the group's four rows, copied from g_team_groups[group] on each build.
int32_t g_choice_list[4];
// Row whose team the panels show. g_team_marker_row instead follows the pointer and can differ
// from it until the marker returns.
int32_t g_choice_row = 0;

// Team 0, out-of-range ids and teams already taken all count as not free.
bool free_team(int32_t team) { return team >= 1 && team <= kTeamCount && g_team_taken[team] == 0; }

// Taken teams get no emblem, so their rows stay blank and the step ignores hits on them.
void draw_group_emblems(ScreenElement& strip) {
    for (int32_t r = 0; r < 4; ++r)
        if (free_team(g_choice_list[r]))
            stamp_unpacked_frame(strip, kStripRowX, kStripRowY + kStripRowPitch * r, g_team_emblems, g_choice_list[r]);
}

// The panels read g_panel_team and g_panel_engine, so both are set together from the row's team.
void pick_row(int32_t row) {
    g_choice_row = row;
    g_panel_team = g_choice_list[row];
    g_panel_engine = g_teams[g_panel_team].engine;
}

void build_team_choice_screen(int32_t group) {
    g_timer_paused = 1;
    g_team_element_count = kTeamChoiceElements;
    load_team_panel_art();
    for (int32_t r = 0; r < 4; ++r) g_choice_list[r] = g_team_groups[group][r];
    // Picks the first free row among rows 0..2, falling back to row 3 unchecked. For example, rows
    // 0 and 1 taken gives first = 2.
    int32_t first = 0;
    while (first < 3 && !free_team(g_choice_list[first])) ++first;
    g_team_marker_row = first;
    build_team_screen_pieces(rsc::team_choice_title);
    pick_row(first);
    refill_team_strip(draw_group_emblems);
    // Starts the strip one slide distance off to the left so slide_team_screen_in can move it into
    // place.
    move_element_clipped(g_screen_elements[kTeamStrip], -g_slide_distance, 0);
    redraw_team_panels();
    set_team_screen_hotspots("team");
    g_timer_paused = 0;
    slide_team_screen_in(0);
}

void close_team_choice_screen() {
    slide_team_screen_out(0);
    free_all_screen_element_frames();
    free_team_panel_art();
    set_hotspots_active(0, 1, kScreenHotspotMax);
}

} // namespace

int32_t run_team_choice_screen(int32_t player, int32_t group) {
    // A bad player or group returns 0, the same as going back.
    if (player < 1 || player > kMaxPlayers || group < 2 || group > 4) return 0;
    bool confirm_up = true;
    const auto step = [&](int32_t hit, bool pressed) -> std::optional<int32_t> {
        const int32_t row = hit >= kTeamFirstRowZone && hit < kTeamFirstRowZone + 4 ? hit - kTeamFirstRowZone : -1;
        if (row >= 0) {
            if (free_team(g_choice_list[row])) {
                if (row != g_team_marker_row) move_team_selection_marker(row);
                // Clicking the row already picked does not slide the panels again.
                if (pressed && row != g_choice_row) {
                    pick_row(row);
                    slide_team_panels(0);
                }
            }
        } else if (g_team_marker_row != g_choice_row && g_mouse_x + 1 > 116) {
            move_team_selection_marker(g_choice_row);
        }
        if (hit >= kTeamFirstPanelZone && hit < kTeamFirstPanelZone + 4) {
            if (hit != g_team_panel_hover) set_team_highlight(hit);
            // Panel zones map to pictures 1..4 in zone order.
            if (pressed) fade_in_team_picture(hit - kTeamFirstPanelZone + 1);
        } else if (g_team_panel_hover != 0) {
            set_team_highlight(0);
        }
        if (track_team_confirm(hit, pressed, confirm_up)) {
            // take_team sets the current team and the player's team, and marks the team taken,
            // before returning 1.
            take_team(player, g_choice_list[g_choice_row]);
            return 1;
        }
        // The right button goes back from anywhere on the screen. The back button is shown pressed
        // (frame 2) before leaving.
        if ((pressed && hit == kTeamBackZone) || g_right_pressed) {
            set_team_highlight(0);
            g_screen_elements[kTeamBack].frame = 2;
            g_screen_elements[kTeamBack].dirty = 1;
            return 0;
        }
        return std::nullopt;
    };
    const int32_t result =
        run_menu_screen({.name = "team_choice", .zone_count = kTeamChoiceZones, .element_count = kTeamChoiceElements,
                         .action = kTeamChoiceAction, .quit_answer = 0, .help_page = kHelpTeamChoice,
                         .build = [&] { build_team_choice_screen(group); }, .close = close_team_choice_screen},
                        step);
    // Logs the player's new team, or 0 when none was taken.
    plat::trace("team-choice", "player %d group %d -> %d", player, group, result == 1 ? g_player_team[player] : 0);
    return result;
}

// Clears this file's row list and picked row back to zero.
void reset_team_choice_screen_words() {
    reset_to_zero(g_choice_list);
    reset_to_zero(g_choice_row);
}
