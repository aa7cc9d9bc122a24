// The replace dialog: a team from outside the championship takes the place
// of a computer team in the championship list.
#include "content/resources.h"
#include "engine/help_variants.h"
#include "engine/element_lists.h"
#include "engine/element_slides.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/sprite_sets.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/own_team.h"
#include "world/players.h"
#include "world/start_lineup.h"
#include "screens/start_menu.h"
#include "screens/start_menu_kit.h"
#include "screens/start_setup.h"
#include "screens/team_panels.h"
#include "screens/team_setup_layout.h"
#include "world/world_database.h"
#include "engine/state_reset.h"
#include "screens/screens_state_reset.h"

// Read and cleared at every entry to run_replace_team_screen. When it was set and the dialog ends
// with 0, the own team's records are put back.
int32_t g_own_team_pending = 0;

namespace {

constexpr int32_t kReplaceAction = 2007;
// Zones: 1 is cancel, 2 to 13 are the twelve team buttons, 14 is OK.
constexpr int32_t kReplaceZones = 14;
constexpr int32_t kTeamButtons = 12;
enum ReplaceTeamZone : int32_t { kReplaceCancelZone = 1, kReplaceFirstTeamZone = 2, kReplaceOkZone = 14 };
constexpr int32_t kWaitTicks = 20;   // 200 ms
// Elements: 1 is the panel, 2 cancel, 3 OK, 4 to 15 the team buttons (kReplaceElements = 4 + 12 -
// 1 = 15). Zone z uses element kReplaceFirstButton + z - 2, so zone 2 is element 4.
enum ReplaceTeamElement : int32_t {
    kReplacePanel = 1,
    kReplaceCancel,
    kReplaceOk,
    kReplaceFirstButton,
    kReplaceElements = kReplaceFirstButton + kTeamButtons - 1
};

ScreenElement g_replace_slot_pictures;
// Indexed by zone. Entries 0 and 1 are unused, and each entry holds a position in g_team_list
// rather than a team number.
int32_t g_button_entry[kTeamButtons + 2];   // hotspot 2..13 -> championship list entry

// Team t shows frame 2t - 1 when unlit and 2t when lit. For example, team 3 uses frames 5 and 6.
void set_button_picture(int32_t zone, int32_t lit) {
    ScreenElement& b = screen_el(kReplaceFirstButton + zone - kReplaceFirstTeamZone);
    const int32_t t = g_team_list[g_button_entry[zone]];
    b.frame = 2 * t - 1 + lit;
    b.dirty = 1;
}

// Builds with the timer paused. The panel starts g_slide_distance to the left of its place and
// slides in. Returns the last zone used, which is the chosen one, or 1 when no button was made, a
// value the step never treats as a choice.
int32_t build_replace_team_screen() {
    g_timer_paused = 1;
    load_team_panel_art();
    const int32_t away = g_slide_distance;
    load_menu_piece(kReplacePanel, kMainResourceFile, rsc::replace_dialog_panel, kReplacePanelX - away, kReplacePanelY);
    draw_panel_text(screen_el(kReplacePanel), 33, 21, "Which team should be", kReplacePanelWidth);
    draw_panel_text(screen_el(kReplacePanel), 27, 33, "replaced by your team ?", kReplacePanelWidth);
    load_menu_piece(kReplaceCancel, kMainResourceFile, rsc::replace_cancel_button, kReplaceCancelX, kReplaceButtonY);
    load_menu_piece(kReplaceOk, kMainResourceFile, rsc::replace_ok_button, kReplaceOkX, kReplaceButtonY);
    screen_el(kReplaceCancel).frame = screen_el(kReplaceOk).frame = 0;
    load_sprite_set_unpacked(g_replace_slot_pictures, g_resource_files[kUserResourceFile], rsc::save_slot_pictures, 0);
    set_hotspots_active(0, 1, kScreenHotspotMax);
    set_hotspot_rect(kReplaceCancelZone, "cancel", kReplaceCancelX, kReplaceButtonY, kReplaceCancelX + 101,
                     kReplaceButtonY + 21, 1);
    set_hotspot_rect(kReplaceOkZone, "OK", kReplaceOkX, kReplaceButtonY, kReplaceOkX + 101, kReplaceButtonY + 21, 1);
    int32_t zone = kReplaceFirstTeamZone;
    // Walks list positions from 1 and stops after twelve buttons. Teams out of range and human
    // teams get no button.
    for (int32_t i = 1; i < g_team_count && i <= kChampionshipTeams && zone < kReplaceFirstTeamZone + kTeamButtons;
         ++i) {
        const int32_t t = g_team_list[i];
        if (t < 1 || t > kTeamCount || is_human_team(t)) continue;
        const int32_t k = zone - kReplaceFirstTeamZone;
        // Six buttons to a row: k % 6 gives the column and k / 6 the row. For example, k = 7 is
        // column 1 of the second row.
        const int32_t x = kReplaceTeamX + kReplaceTeamPitch * (k % 6), y = kReplaceTeamY[k / 6];
        ScreenElement& b = screen_el(kReplaceFirstButton + k);
        // The buttons borrow the slot pictures' frames.
        b = ScreenElement{};
        b.width = g_replace_slot_pictures.width;
        b.height = g_replace_slot_pictures.height;
        b.frame_count = g_replace_slot_pictures.frame_count;
        for (int32_t f = 1; f <= g_replace_slot_pictures.frame_count && f <= kMaxElementFrames; ++f)
            b.frames[f] = g_replace_slot_pictures.frames[f];
        make_picture_element(b);
        place_element_clipped(b, x, y, 0, 0);
        g_button_entry[zone] = i;
        // The hotspot covers the 30 by 30 button, since its corners are inclusive.
        set_hotspot_rect(zone, "team", x, y, x + 29, y + 29, 1);
        ++zone;
    }
    g_timer_paused = 0;
    const PieceSlide in = {kReplacePanel, kReplacePanelX, kReplacePanelY, 1, 0};
    run_slide_group(&in, 1);
    // Cancel and OK stay on frame 0 while the panel slides and become frame 1 once it is in place.
    screen_el(kReplaceCancel).frame = screen_el(kReplaceOk).frame = 1;
    screen_el(kReplaceCancel).dirty = screen_el(kReplaceOk).dirty = 1;
    for (int32_t z = kReplaceFirstTeamZone; z < zone; ++z) set_button_picture(z, 0);
    // The last button is chosen, and shows so.
    if (zone > kReplaceFirstTeamZone) set_button_picture(zone - 1, 1);
    return zone - 1;
}

void close_replace_team_screen() {
    for (int32_t k = 0; k < kTeamButtons; ++k) {
        // Frame 0 hides the buttons before the panel slides out. The step also reads frame 0 as a
        // button that does not exist.
        screen_el(kReplaceFirstButton + k).frame = 0;
        screen_el(kReplaceFirstButton + k).dirty = 1;
    }
    screen_el(kReplaceCancel).frame = screen_el(kReplaceOk).frame = 0;
    screen_el(kReplaceCancel).dirty = screen_el(kReplaceOk).dirty = 1;
    render_screen_elements(kReplaceElements);
    const PieceSlide out = {kReplacePanel, kReplacePanelX + g_slide_distance, kReplacePanelY, 1, 0};
    run_slide_group(&out, 1);
    // Emptied buttons keep frame 0, so a button unused in the next build cannot be picked.
    for (int32_t k = 0; k < kTeamButtons; ++k) screen_el(kReplaceFirstButton + k) = ScreenElement{};
    free_all_screen_element_frames();
    free_element_frames(g_replace_slot_pictures, kMaxElementFrames);
    free_team_panel_art();
    set_hotspots_active(0, 1, kScreenHotspotMax);
}

} // namespace

int32_t run_replace_team_screen(int32_t player) {
    // An invalid player returns 0 before the pending flag is read or cleared.
    if (player < 1 || player > kMaxPlayers) return 0;
    const int32_t own_pending = g_own_team_pending;
    g_own_team_pending = 0;
    // A team already in the championship needs no replacement: the dialog is skipped and the
    // result is 1. The pending flag has already been cleared at this point.
    if (is_championship_team(g_player_team[player])) return 1;
    int32_t chosen = 0;
    const auto step = [&](int32_t hit, bool pressed) -> std::optional<int32_t> {
        // Clicking a button that is already chosen, or one with frame 0, changes nothing.
        if (pressed && hit >= kReplaceFirstTeamZone && hit < kReplaceFirstTeamZone + kTeamButtons && hit != chosen &&
            screen_el(kReplaceFirstButton + hit - kReplaceFirstTeamZone).frame != 0) {
            if (chosen >= kReplaceFirstTeamZone) set_button_picture(chosen, 0);
            chosen = hit;
            set_button_picture(chosen, 1);
        } else if (pressed && hit == kReplaceOkZone && chosen >= kReplaceFirstTeamZone) {
            const int32_t entry = g_button_entry[chosen];
            plat::trace("replace-team", "%d replaces %d", g_current_team, g_team_list[entry]);
            // The player's team takes over the list position of the chosen computer team.
            g_team_list[entry] = g_current_team;
            return 1;
        } else if ((pressed && (hit == kReplaceCancelZone || hit == kReplaceOkZone)) || g_right_pressed) {
            g_team_taken[g_current_team] = 0;
            g_player_team[player] = 0;
            return 0;
        }
        return std::nullopt;
    };
    // The choice stays a moment before the pieces slide out: a wait of the
    // close's own, which a quit ends.
    const auto close = [] {
        for (int32_t t = 0; t < kWaitTicks && !plat::quit_requested(); ++t) wait_timer_tick();
        close_replace_team_screen();
    };
    const int32_t result =
        run_menu_screen({.name = "replace_team", .zone_count = kReplaceZones, .element_count = kReplaceElements,
                         .action = kReplaceAction, .quit_answer = 0, .help_page = kHelpOwnTeam,
                         .build = [&] { chosen = build_replace_team_screen(); }, .close = close},
                        step);
    // The own team is undone only when the pending flag was set on entry and the dialog ended with
    // 0.
    if (result == 0 && own_pending) {
        // The cancelled own team leaves nothing in the records or the line-up.
        restore_own_team_records();
        if (g_new_game_lineup) store_start_lineup();
        plat::trace("replace-team", "cancelled");
    }
    return result;
}

void reset_replace_team_screen_words() {
    reset_to_zero(g_button_entry);
}
