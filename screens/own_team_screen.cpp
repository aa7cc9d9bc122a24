// The own team: any free team of the nineteen, fitted with two race
// drivers, an engine, a colour scheme and a class, chosen from a scrolled
// side list beside the team panels.
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/help_variants.h"
#include "engine/element_lists.h"
#include "engine/element_slides.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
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
#include "screens/start_menu_kit.h"
#include "screens/start_menu_layout.h"
#include "screens/start_setup.h"
#include "screens/team_panels.h"
#include "screens/team_setup_layout.h"
#include "engine/state_reset.h"
#include "screens/screens_state_reset.h"

// The team being fitted, 1 to kTeamCount; the screen's build sets it to the first free team, or to
// kTeamCount when no earlier one is free.
int32_t g_own_team = 0;
// Which list the side strip shows: 1 teams, 2 drivers, 3 engines, 4 colour schemes. Panel k of the
// team panels opens list k.
int32_t g_own_team_list = 1;
// The count of entries in the shown list. With g_own_team_list_top, the 1-based entry in the
// strip's first of four rows, it bounds the scrolling.
int32_t g_own_team_list_length = kTeamCount;
int32_t g_own_team_list_top = 1;
// The chosen entry in the engine, driver and colour lists; 0 means none, which chosen_row turns
// into -1.
int32_t g_own_engine_pos = 0;
int32_t g_own_driver_pos = 0;
int32_t g_own_colour_pos = 0;
// When 0, the driver panel only lights up, and an engine choice goes to g_panel_engine alone;
// confirming then writes it into the team record.
int32_t g_own_team_full_edit = 1;

namespace {

// The action code handed to run_menu_screen for this screen.
constexpr int32_t kOwnTeamAction = 2004;
constexpr int32_t kOwnTeamZones = 30;
// Its own hotspots beside the ones both team screens share.
enum OwnTeamZone : int32_t { kOwnKnobZone = 11, kOwnFirstSeatZone = 12, kOwnBadgeZone = 14 };
// Only the badge's first nine frames get the emblem stamped in.
constexpr int32_t kBadgeFrames = 9;
enum OwnList : int32_t { kOwnListTeams = 1, kOwnListDrivers, kOwnListEngines, kOwnListColours };

// Unpacked sprite sets used to draw strip rows and the badge; loaded by the build and freed by the
// close.
ScreenElement g_row_frames, g_small_emblems, g_engine_pictures, g_colour_pictures, g_list_photos;

// The records the screen may change, as they were when it was built: a
// cancelled own team leaves nothing behind.
TeamRecord g_saved_teams[kTeamCount + 1];
DriverRecord g_saved_drivers[kDriverCount + 1];
int32_t g_saved_class[kTeamCount + 1];

// The user resource file, the source of the small emblems and the driver photos.
const char* own_team_user_file() { return g_resource_files[kUserResourceFile]; }
// A team is free when it lies in range and no player has taken it. The own team is only marked
// taken on confirm, so while it is being fitted it still counts as free.
bool team_free(int32_t t) { return t >= 1 && t <= kTeamCount && g_team_taken[t] == 0; }
// q is a 1-based index into the driver offers. A driver whose team is outside 1..kTeamCount is
// free; otherwise the driver is free only while that team is untaken.
bool offered_driver_free(int32_t q) {
    if (q < 1 || q > kDriverOffers) return false;
    const int32_t team = g_drivers[g_driver_offer[q]].team;
    return team < 1 || team > kTeamCount || g_team_taken[team] == 0;
}

// Frame k of an unpacked set into the target's frame f (colour 0 clear).
void stamp_into_frame(ScreenElement& target, int32_t f, int32_t x, int32_t y, const ScreenElement& source, int32_t k) {
    // Does nothing when the frame number is out of range, either frame is missing, or the source
    // would not fit wholly inside the target.
    if (k < 1 || k > kMaxElementFrames || source.frames[k] == nullptr || target.frames[f] == nullptr) return;
    if (x < 0 || y < 0 || x + source.width > target.width || y + source.height > target.height) return;
    for (int32_t row = 0; row < source.height; ++row)
        for (int32_t col = 0; col < source.width; ++col) {
            const uint8_t c = source.frames[k][row * source.width + col];
            if (c != 0) target.frames[f][(y + row) * target.width + x + col] = c;
        }
}

// The class badge with the own team's small emblem in every frame.
void load_class_badge(int32_t x) {
    // The old frames are freed first, because every team change reloads the badge.
    ScreenElement& badge = screen_el(kOwnBadge);
    free_element_frames(badge, kMaxElementFrames);
    load_menu_piece(kOwnBadge, kMainResourceFile, rsc::own_team_class_badge, x, kBadgeY);
    for (int32_t f = 1; f <= kBadgeFrames && f <= badge.frame_count; ++f)
        stamp_into_frame(badge, f, kBadgeEmblemX, kBadgeEmblemY, g_small_emblems, g_own_team);
    // The shown frame is the team's class; while the pointer is over the badge, the step shows
    // class + 1.
    badge.frame = g_team_class[g_own_team];
    badge.dirty = 1;
}

// Any list value other than teams, drivers or engines reads the colour position.
int32_t chosen_position() {
    switch (g_own_team_list) {
    case kOwnListTeams: return g_own_team;
    case kOwnListDrivers: return g_own_driver_pos;
    case kOwnListEngines: return g_own_engine_pos;
    default: return g_own_colour_pos;
    }
}

// The chosen entry's row in the strip, e.g. top 3 and position 5 give row 2. When the entry is
// scrolled out of view the result lies outside 0..3.
int32_t chosen_row() {
    const int32_t p = chosen_position();
    return p == 0 ? -1 : p - g_own_team_list_top;
}

// The row always gets the blank frame first; a taken driver stays blank. The name, cut to 40
// characters, is split at its first blank into two lines, and the second part ends at the next
// blank, so "Ab Cd Ef" shows "Ab" over "Cd".
void draw_driver_row(ScreenElement& strip, int32_t r, int32_t q) {
    const int32_t y = kStripRowY + kStripRowPitch * r;
    stamp_unpacked_frame(strip, kStripRowX, y, g_row_frames, 1);
    if (!offered_driver_free(q)) return;
    const DriverRecord& d = g_drivers[g_driver_offer[q]];
    stamp_unpacked_frame(strip, 17, 44 + kStripRowPitch * r, g_list_photos, d.photo);
    char name[41], first[41] = "", second[41] = "";
    std::snprintf(name, sizeof name, "%.40s", d.name);
    if (char* blank = std::strchr(name, ' ')) {
        *blank = '\0';
        char* rest = blank + 1;
        if (char* more = std::strchr(rest, ' ')) *more = '\0';
        std::snprintf(second, sizeof second, "%s", rest);
    }
    std::snprintf(first, sizeof first, "%s", name);
    draw_panel_text(strip, 18, 85 + kStripRowPitch * r, first, 80);
    draw_panel_text(strip, 18, 94 + kStripRowPitch * r, second, 80);
    char v[16];
    draw_panel_text(strip, 59, 47 + kStripRowPitch * r, "Races", 50);
    std::snprintf(v, sizeof v, "%d", d.races_started);
    draw_panel_text(strip, 59, 56 + kStripRowPitch * r, v, 50);
    draw_panel_text(strip, 59, 65 + kStripRowPitch * r, "Won", 50);
    std::snprintf(v, sizeof v, "%d", d.wins);
    draw_panel_text(strip, 59, 74 + kStripRowPitch * r, v, 50);
}

// Fills at most four rows and stops after the list's last entry. A taken team shows the blank
// frame unless it is the own team.
void draw_list_rows(ScreenElement& strip) {
    for (int32_t r = 0; r < 4; ++r) {
        const int32_t q = g_own_team_list_top + r;
        if (q > g_own_team_list_length) break;
        const int32_t y = kStripRowY + kStripRowPitch * r;
        switch (g_own_team_list) {
        case kOwnListTeams:
            if (team_free(q) || q == g_own_team) stamp_unpacked_frame(strip, kStripRowX, y, g_team_emblems, q);
            else stamp_unpacked_frame(strip, kStripRowX, y, g_row_frames, 1);
            break;
        case kOwnListDrivers: draw_driver_row(strip, r, q); break;
        case kOwnListEngines: stamp_unpacked_frame(strip, kStripRowX, y, g_engine_pictures, q); break;
        default: stamp_unpacked_frame(strip, kStripRowX, y, g_colour_pictures, q); break;
        }
    }
}

// The strip is refilled first and the marker is then placed on the chosen row, which may have
// scrolled.
void redraw_list() {
    refill_team_strip(draw_list_rows);
    move_team_selection_marker(chosen_row());
}

// The knob moves linearly with the top entry. Top 1 puts it at kScrollKnobTop and top span + 1 at
// the far end. For example, length 19 gives span 15, and top 8 puts it 7 * kScrollTravel / 15
// down. Its hotspot moves with it.
void place_scroll_knob() {
    const int32_t span = g_own_team_list_length - 4;
    const int32_t y = span <= 0 ? kScrollKnobTop : kScrollKnobTop + (g_own_team_list_top - 1) * kScrollTravel / span;
    move_element_clipped(screen_el(kOwnScrollKnob), kScrollKnobX, y);
    set_hotspot_rect(kOwnKnobZone, "scroll", kScrollKnobX, y, kScrollKnobX + kScrollKnobWidth - 1,
                     y + kScrollKnobHeight - 1, 1);
}

// The seat buttons appear only in the driver list, with the driver panel on side 1 and full edit
// on. The chosen seat shows frame 1, and the hotspots are switched on or off to match.
void update_seat_buttons() {
    const bool shown = g_own_team_list == kOwnListDrivers && g_team_panel_side[2] == 1 && g_own_team_full_edit;
    for (int32_t s = 0; s < 2; ++s) {
        ScreenElement& b = screen_el(kOwnFirstSeat + s);
        b.frame = shown && g_own_driver_slot == s ? 1 : 0;
        b.dirty = 1;
        set_hotspots_active(shown ? 1 : 0, kOwnFirstSeatZone + s, kOwnFirstSeatZone + s);
    }
}

// The offer index of the driver in the chosen seat. Offers held by another player's team are
// stepped over, and 0 comes back when the search runs past the last offer.
int32_t driver_position_of_seat() {
    const int32_t d = g_teams[g_own_team].driver_slots[g_own_driver_slot];
    int32_t q = find_driver_choice_index(d);
    // Past offered drivers whose team another player holds.
    while (q >= 1 && q <= kDriverOffers && !offered_driver_free(q) && g_drivers[g_driver_offer[q]].team != g_own_team) ++q;
    return q > kDriverOffers ? 0 : q;
}

// Choosing the list already shown does nothing. Otherwise the list scrolls back to its top and
// takes its length and the team's current entry. An engine outside 1..kEngineCount reads entry 0
// of the offer positions. The knob, strip and seat buttons follow.
void switch_own_team_list(int32_t list) {
    if (list == g_own_team_list) return;
    g_own_team_list = list;
    g_own_team_list_top = 1;
    switch (list) {
    case kOwnListTeams: g_own_team_list_length = kTeamCount; break;
    case kOwnListDrivers:
        g_own_team_list_length = kDriverOffers;
        g_own_driver_pos = driver_position_of_seat();
        break;
    case kOwnListEngines:
        g_own_team_list_length = kEngineOffers;
        g_own_engine_pos = g_engine_offer_position[g_teams[g_own_team].engine >= 1 &&
                                                           g_teams[g_own_team].engine <= kEngineCount
                                                       ? g_teams[g_own_team].engine
                                                       : 0];
        break;
    default:
        g_own_team_list_length = kColourSchemes;
        g_own_colour_pos = find_colour_scheme_index(g_teams[g_own_team].palettes[0]);
        break;
    }
    place_scroll_knob();
    redraw_list();
    update_seat_buttons();
}

// A wait of the step's own while the knob is held (the menu's step runs
// until the button is let go); every frame pumps and moves the clock, and a
// quit ends it.
void drag_own_team_scroll() {
    // The grab offset keeps the pointer's place on the knob, so the knob does not jump to the
    // pointer.
    const int32_t grab = g_hit_y - screen_el(kOwnScrollKnob).y;
    while (g_left_held && !plat::quit_requested()) {
        run_frame_housekeeping(kOwnTeamElements, g_global_element_count);
        int32_t y = g_mouse_y + 1 - grab;
        if (y < kScrollKnobTop) y = kScrollKnobTop;
        if (y > kScrollKnobTop + kScrollTravel) y = kScrollKnobTop + kScrollTravel;
        if (y != screen_el(kOwnScrollKnob).y) {
            move_element_clipped(screen_el(kOwnScrollKnob), kScrollKnobX, y);
            set_hotspot_rect(kOwnKnobZone, "scroll", kScrollKnobX, y, kScrollKnobX + kScrollKnobWidth - 1,
                             y + kScrollKnobHeight - 1, 1);
            // top = (length - 4) / travel * (y - knob top) + 1, truncated and clamped to 1..length
            // - 3. The knob's top end gives 1, and its far end gives length - 3, e.g. 16 for 19
            // entries.
            const float f = static_cast<float>(g_own_team_list_length - 4) / static_cast<float>(kScrollTravel) *
                                static_cast<float>(y - kScrollKnobTop) +
                            1.0f;
            int32_t top = static_cast<int32_t>(f);
            if (top > g_own_team_list_length - 3) top = g_own_team_list_length - 3;
            if (top < 1) top = 1;
            if (top != g_own_team_list_top) {
                g_own_team_list_top = top;
                redraw_list();
            }
        }
        render_screen_elements(kOwnTeamElements);
        wait_timer_tick();
        ++g_frame_counter;
    }
    // The press that began the drag is cleared, so it does not count again after the button is let
    // go.
    g_left_pressed = 0;
}

// Row r of the strip is chosen; the checks match row_selectable.
void choose_row(int32_t r) {
    const int32_t q = g_own_team_list_top + r;
    if (q < 1 || q > g_own_team_list_length) return;
    switch (g_own_team_list) {
    case kOwnListTeams:
        if (!team_free(q) || q == g_own_team) return;
        g_own_team = q;
        g_panel_team = q;
        g_panel_engine = g_teams[q].engine;
        // Order matters here: the badge slides out, is reloaded off-screen with the new team's
        // class and emblem, then comes back in after the panels.
        move_team_selection_marker(r);
        {
            // The badge goes out with the panels and comes back with the new
            // team's class and emblem.
            const PieceSlide out = {kOwnBadge, kBadgeX + g_slide_distance, kBadgeY, 1, 0};
            run_slide_group(&out, 1);
            load_class_badge(kBadgeX + g_slide_distance);
        }
        slide_team_panels(0);
        {
            const PieceSlide in = {kOwnBadge, kBadgeX, kBadgeY, -1, 0};
            run_slide_group(&in, 1);
        }
        break;
    case kOwnListDrivers:
        if (!offered_driver_free(q)) return;
        g_own_driver_pos = q;
        // The offered driver takes the chosen seat in the own team's record, and the driver panel
        // is redrawn.
        exchange_team_driver(g_own_team, g_driver_offer[q]);
        move_team_selection_marker(r);
        draw_team_choice_panel(2, g_own_team);
        update_seat_buttons();
        break;
    case kOwnListEngines: {
        g_own_engine_pos = q;
        int32_t engine = g_engine_offer[q];
        // Team 6 gets engine 7 wherever the offer gives engine 1.
        if (engine == 1 && g_own_team == 6) engine = 7;
        g_panel_engine = engine;
        // Without full edit only the panel engine changes; the confirm writes it into the record.
        if (g_own_team_full_edit) g_teams[g_own_team].engine = engine;
        else set_team_highlight(kTeamFirstPanelZone + 2);
        move_team_selection_marker(r);
        draw_team_choice_panel(1, g_own_team);
        draw_team_choice_panel(3, g_own_team);
        break;
    }
    default:
        g_own_colour_pos = q;
        // The colours go straight into the team record, whether or not full edit is on. A cancel
        // undoes this through the saved records.
        g_teams[g_own_team].palettes[0] = static_cast<int32_t>(colour_scheme_palette(q, 1));
        g_teams[g_own_team].palettes[1] = static_cast<int32_t>(colour_scheme_palette(q, 2));
        if (!g_own_team_full_edit) set_team_highlight(kTeamFirstPanelZone + 3);
        move_team_selection_marker(r);
        draw_team_choice_panel(4, g_own_team);
        break;
    }
}

// Engine and colour rows are always selectable while they lie inside the list.
bool row_selectable(int32_t r) {
    const int32_t q = g_own_team_list_top + r;
    if (q > g_own_team_list_length) return false;
    if (g_own_team_list == kOwnListTeams) return team_free(q) || q == g_own_team;
    if (g_own_team_list == kOwnListDrivers) return offered_driver_free(q);
    return true;
}

void press_panel(int32_t k) {
    const int32_t zone = kTeamFirstPanelZone + k - 1;
    // Pressing the panel that g_team_panel_hover already holds fades in its picture and keeps the
    // list as it is.
    if (zone == g_team_panel_hover) {
        fade_in_team_picture(k);
        set_team_highlight(zone);
        update_seat_buttons();
        return;
    }
    if (k == 2 && !g_own_team_full_edit) {
        set_team_highlight(zone);
        return;
    }
    set_team_highlight(zone);
    switch_own_team_list(k);
}

// The records are saved before anything changes, so a cancel can restore them. The timer stays
// paused while the pieces load. The strip starts one slide distance to the left and the badge one
// to the right, ready for the slide in.
void build_own_team_screen() {
    g_timer_paused = 1;
    g_team_element_count = kOwnTeamElements;
    for (int32_t t = 0; t <= kTeamCount; ++t) {
        g_saved_teams[t] = g_teams[t];
        g_saved_class[t] = g_team_class[t];
    }
    for (int32_t d = 0; d <= kDriverCount; ++d) g_saved_drivers[d] = g_drivers[d];
    load_team_panel_art();
    load_sprite_set_unpacked(g_row_frames, kMainResourceFile, rsc::own_team_row_frames, 0);
    load_sprite_set_unpacked(g_small_emblems, own_team_user_file(), rsc::class_badge_small_emblems, 0);
    load_sprite_set_unpacked(g_engine_pictures, kMainResourceFile, rsc::own_team_engine_list_pictures, 0);
    load_sprite_set_unpacked(g_colour_pictures, kMainResourceFile, rsc::colour_scheme_pictures, 0);
    load_sprite_set_unpacked(g_list_photos, own_team_user_file(), rsc::driver_photos, 0);
    g_own_team = 1;
    while (g_own_team < kTeamCount && !team_free(g_own_team)) ++g_own_team;
    g_own_team_list = kOwnListTeams;
    g_own_team_list_length = kTeamCount;
    g_own_team_list_top = 1;
    g_own_driver_slot = 0;
    g_panel_team = g_own_team;
    g_panel_engine = g_teams[g_own_team].engine;
    // With the top at 1, the own team's row is its number less one.
    g_team_marker_row = g_own_team - 1;
    build_team_screen_pieces(rsc::own_team_title);
    refill_team_strip(draw_list_rows);
    move_element_clipped(screen_el(kTeamStrip), -g_slide_distance, 0);
    load_menu_piece(kOwnScrollTrack, kMainResourceFile, rsc::own_team_scroll_track, kScrollTrackX, kScrollTrackY);
    load_menu_piece(kOwnScrollKnob, kMainResourceFile, rsc::own_team_scroll_knob, kScrollKnobX, kScrollKnobTop);
    for (int32_t s = 0; s < 2; ++s) {
        load_menu_piece(kOwnFirstSeat + s, kMainResourceFile, rsc::own_team_seat_button, kSeatButtonX, kSeatButtonY[s]);
        screen_el(kOwnFirstSeat + s).frame = 0;
    }
    load_class_badge(kBadgeX + g_slide_distance);
    redraw_team_panels();
    set_team_screen_hotspots("row");
    place_scroll_knob();
    for (int32_t s = 0; s < 2; ++s)
        set_hotspot_rect(kOwnFirstSeatZone + s, "seat", kSeatButtonX, kSeatButtonY[s], kSeatButtonX + 38,
                         kSeatButtonY[s] + 39, 0);
    set_hotspot_rect(kOwnBadgeZone, "class", kBadgeX, kBadgeY, kBadgeX + kBadgeWidth - 1, kBadgeY + kBadgeHeight - 1,
                     1);
    g_timer_paused = 0;
    slide_team_screen_in(1);
    set_team_highlight(kTeamFirstPanelZone);
    move_team_selection_marker(chosen_row());
}

// The seat buttons and scroll parts are blanked before the slide out. Then every frame and sprite
// set is freed, all hotspots are switched off, and the team choice's element count comes back.
void close_own_team_screen() {
    set_team_highlight(0);
    screen_el(kOwnFirstSeat).frame = screen_el(kOwnFirstSeat + 1).frame = 0;
    screen_el(kOwnScrollTrack).frame = screen_el(kOwnScrollKnob).frame = 0;
    screen_el(kOwnScrollTrack).dirty = screen_el(kOwnScrollKnob).dirty = 1;
    slide_team_screen_out(1);
    free_all_screen_element_frames();
    free_team_panel_art();
    for (ScreenElement* e : {&g_row_frames, &g_small_emblems, &g_engine_pictures, &g_colour_pictures, &g_list_photos})
        free_element_frames(*e, kMaxElementFrames);
    set_hotspots_active(0, 1, kScreenHotspotMax);
    g_team_element_count = kTeamChoiceElements;
}

} // namespace

// Copies the team, class and driver records back from the copies taken when the screen was built.
void restore_own_team_records() {
    for (int32_t t = 0; t <= kTeamCount; ++t) {
        g_teams[t] = g_saved_teams[t];
        g_team_class[t] = g_saved_class[t];
    }
    for (int32_t d = 0; d <= kDriverCount; ++d) g_drivers[d] = g_saved_drivers[d];
}

// Returns 1 when a team is confirmed and 0 on back, right click, cancel or a player outside
// 1..kMaxPlayers. The step returns nullopt to keep the screen running.
int32_t run_own_team_screen(int32_t player) {
    if (player < 1 || player > kMaxPlayers) return 0;
    bool confirm_up = true;
    const auto step = [&](int32_t hit, bool pressed) -> std::optional<int32_t> {
        ScreenElement& badge = screen_el(kOwnBadge);
        const int32_t cls = g_team_class[g_own_team];
        if (hit == kOwnBadgeZone && pressed) {
            // Each press on the badge steps the class by 3 and wraps past 7 to 1, so from 1 it
            // runs 1, 4, 7, 1.
            g_team_class[g_own_team] = cls + 3 > 7 ? 1 : cls + 3;
        }
        const int32_t want = g_team_class[g_own_team] + (hit == kOwnBadgeZone ? 1 : 0);
        if (badge.frame != want) {
            badge.frame = want;
            badge.dirty = 1;
        }
        // The four row hotspots are consecutive from kTeamFirstRowZone; row is -1 off them.
        const int32_t row = hit >= kTeamFirstRowZone && hit < kTeamFirstRowZone + 4 ? hit - kTeamFirstRowZone : -1;
        if (row >= 0) {
            if (pressed) choose_row(row);
            else if (row_selectable(row) && row != g_team_marker_row) move_team_selection_marker(row);
        } else if (g_team_marker_row != chosen_row() && (g_mouse_x + 1 > 116 || hit == kOwnKnobZone)) {
            move_team_selection_marker(chosen_row());
        }
        if (pressed && hit >= kTeamFirstPanelZone && hit < kTeamFirstPanelZone + 4) press_panel(hit - kTeamFirstPanelZone + 1);
        if (pressed && (hit == kOwnFirstSeatZone || hit == kOwnFirstSeatZone + 1)) {
            g_own_driver_slot = hit - kOwnFirstSeatZone;
            g_own_driver_pos = driver_position_of_seat();
            update_seat_buttons();
            move_team_selection_marker(chosen_row());
        }
        if (pressed && hit == kOwnKnobZone) drag_own_team_scroll();
        // A confirm marks the team taken, takes the engine from the panel when not in full edit,
        // gives the team to the player and sets the pending flag.
        if (track_team_confirm(hit, pressed, confirm_up)) {
            g_current_team = g_own_team;
            g_team_taken[g_own_team] = 1;
            if (!g_own_team_full_edit) g_teams[g_own_team].engine = g_panel_engine;
            g_player_team[player] = g_own_team;
            g_own_team_pending = 1;
            return 1;
        }
        if ((pressed && hit == kTeamBackZone) || g_right_pressed) {
            set_team_highlight(0);
            screen_el(kTeamBack).frame = 2;
            screen_el(kTeamBack).dirty = 1;
            return 0;
        }
        return std::nullopt;
    };
    const int32_t result =
        run_menu_screen({.name = "own_team", .zone_count = kOwnTeamZones, .element_count = kOwnTeamElements,
                         .action = kOwnTeamAction, .quit_answer = 0, .help_page = kHelpOwnTeam,
                         .build = build_own_team_screen,
                         .close = close_own_team_screen},
                        step);
    // Anything but a confirm puts the records back as they were before the screen opened.
    if (result == 0) restore_own_team_records();
    plat::trace("own-team", "player %d -> %d", player, result == 1 ? g_own_team : 0);
    return result;
}

// Clears the saved copies back to zeros.
void reset_own_team_screen_words() {
    reset_to_zero(g_saved_class);
    reset_to_zero(g_saved_drivers);
    reset_to_zero(g_saved_teams);
}
