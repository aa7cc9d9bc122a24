/*
 * Builds and runs the developer screen. draw_debug_screen loads the help font and the background
 * picture, makes the back button and seventeen toggles, and writes the team table. on_debug_click
 * turns toggle clicks into bits of g_dev_switches and into the master flag, then redraws every
 * toggle from those words. close_debug_screen frees what the build loaded. run_developer_screen
 * passes these, with a per-frame step, to the shared car-screen loop, which runs until the back
 * action sets g_dev_done. The table's texts come only from format_developer_team_line, so a test
 * reading that function sees the same texts the screen shows.
 */
#include "race/developer_screen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "content/resources.h"
#include "engine/char_map.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/car_model.h"
#include "race/car_screen_loop.h"
#include "race/screen_paint.h"
#include "race/setup_screen.h"
#include "race/sim_words.h"
#include "race/tyre_screens_layout.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

// Starts at 1. The master toggle writes it, and show_switches reads it for element 18's frame.
int32_t g_dev_master_switch = 1;

namespace {

namespace DT = tyre_layout;

// A team whose first race entry is a human car is drawn in kHumanColour on all five of its lines;
// every other line, and the opponents' line, uses kComputerColour.
constexpr int32_t kHumanColour = 25, kComputerColour = 16;
constexpr int32_t kRows = 12;
// Elements: the back button (1), the switches 1..16 and the master (2..18,
// by their ids), the team table from 19 (a team's line, then per car the
// driver and the aerodynamic values), the opponents' line.
constexpr int32_t kPerTeam = 5;
enum DeveloperElement : int32_t {
    kDeveloperBack = 1,
    kDeveloperSwitches = 2,
    kDeveloperLines = 19,
    // kDeveloperStrength works out to 19 + 5 * 12 = 79, so kMaxElements is 80.
    kDeveloperStrength = kDeveloperLines + kPerTeam * kRows,
};
constexpr int32_t kMaxElements = kDeveloperStrength + 1;
// Controls: back, the switches 1..16 at 2..17 (the layout's rows), the master.
enum DeveloperZone : int32_t {
    kDeveloperBackZone = 1,
    kDeveloperFirstSwitchZone = 2,
    kDeveloperLastSwitchZone = 17,
    kDeveloperMasterZone = 18,
};

// One text buffer per table line (60 in all), indexed by row exactly as format_developer_team_line
// numbers them.
char g_lines[kPerTeam * kRows][96];
char g_strength_line[64];
int32_t g_dev_done = 0;

// Switch k is read from g_dev_switches through dev_switch_on; the master switch has no bit of its
// own.
bool switch_on(int32_t k) { return dev_switch_on(g_dev_switches, k); }

// Each switch shows frame 2 while on.
void show_switches() {
    // Zone ids and element ids coincide here, because both start at 2. Zones 2..17 show switches
    // 1..16, and zone 18 shows the master.
    for (int32_t id = kDeveloperFirstSwitchZone; id <= kDeveloperMasterZone; ++id) {
        const bool on = id == kDeveloperMasterZone ? g_dev_master_switch != 0 : switch_on(id - 1);
        ScreenElement& e = screen_el(kDeveloperSwitches + id - kDeveloperFirstSwitchZone);
        // The frame is only set when it differs from the state, so an unchanged toggle is left
        // alone.
        if (e.frame != (on ? 2 : 1)) set_element_frame(e, on ? 2 : 1);
    }
}

void make_developer_controls() {
    ScreenElement& back = screen_el(kDeveloperBack);
    load_sprite_set(back, rsc::dev_back_button, 0);
    place_element(back, DT::kDevBack.x, DT::kDevBack.y, 1, 1);
    make_push_button(back, kDeveloperBackZone);
    // The back button's zone is a fixed rectangle and is not taken from the layout point the
    // button is placed at.
    set_hotspot_rect(kDeveloperBackZone, "", 433, 408, 532, 427, 1);
    // Uses the same zone-to-element mapping as show_switches. The master sits at kMasterY, and
    // each switch at its layout row.
    for (int32_t id = kDeveloperFirstSwitchZone; id <= kDeveloperMasterZone; ++id) {
        const int32_t y = id == kDeveloperMasterZone ? DT::kMasterY : DT::switch_y(id);
        ScreenElement& e = screen_el(kDeveloperSwitches + id - kDeveloperFirstSwitchZone);
        load_sprite_set(e, rsc::dev_switch_key, 0);
        place_element(e, DT::kSwitchX, y, 1, 1);
        make_toggle_button(e, id);
        // The zone lies two pixels in from the switch's top-left corner.
        set_hotspot_rect(id, "", DT::kSwitchX + 2, y + 2, DT::kSwitchX + 18, y + 18, 1);
    }
    // Brings the new toggles in line with the words as they stand on entry.
    show_switches();
}

// Downforce and drag of a race entry: a human team's car from its set-up,
// a computer team's from the team's values, truncated.
void entry_aero(int32_t e, int32_t& downforce, int32_t& drag) {
    // Both values are zeroed first, so an out-of-range entry, a human car without a set-up, or a
    // team outside 1..kTeamCount all report 0 / 0.
    downforce = drag = 0;
    if (e < 0 || e >= kCarSlotCount) return;
    const CarSlot& car = g_car_slots[e];
    if (is_human_car(car)) {
        if (const CarSetup* s = car_setup_of(car)) {
            // This is the integer mean of the front and rear values. For example, 41 and 44 give
            // 42.
            downforce = (s->downforce_front + s->downforce_rear) / 2;
            drag = s->drag_value;
        }
        return;
    }
    const int32_t team = car_team(car);
    if (team >= 1 && team <= kTeamCount) {
        // The cast truncates toward zero, so a team value of 37.9 shows as 37.
        downforce = static_cast<int32_t>(g_team_aero_1[team]);
        drag = static_cast<int32_t>(g_team_aero_2[team]);
    }
}

} // namespace

int32_t format_developer_team_line(int32_t row, char* out, int32_t size) {
    // Row 7 gives q = 1 and part = 2, which is team position 2's first car's values; row 8 gives
    // part 3, its second driver.
    const int32_t q = row / kPerTeam, part = row % kPerTeam;
    out[0] = '\0';
    // Team positions at or past g_team_count, or beyond kChampionshipTeams, yield an empty text.
    // The lookup is q + 1 because positions in g_team_list start at 1.
    if (q + 1 >= g_team_count || q + 1 > kChampionshipTeams) return kComputerColour;
    const int32_t team = g_team_list[q + 1];
    if (team < 1 || team > kTeamCount) return kComputerColour;
    const TeamRecord& t = g_teams[team];
    const int32_t e1 = t.race_entries[0];
    const bool first_ok = e1 >= 0 && e1 < kCarSlotCount;
    const int32_t colour = first_ok && is_human_car(g_car_slots[e1]) ? kHumanColour : kComputerColour;
    if (part == 0) {
        // If the first entry is out of range, car slot 0's factors are printed in the team line.
        const CarSlot& c = g_car_slots[first_ok ? e1 : 0];
        // The team name is cut to 39 characters so that the factors still fit in the line.
        std::snprintf(out, static_cast<size_t>(size), "%.39s (%d) md:%d kd:%d   %d / %d / %d / %d", t.name, t.strength,
                      c.accel_factor, c.speed_factor, c.band_accel[0], c.band_accel[1], c.band_accel[2],
                      c.band_accel[3]);
        return colour;
    }
    // Parts 1 and 2 use race entry 0, and parts 3 and 4 use race entry 1. An invalid entry leaves
    // the text empty but keeps the team's colour.
    const int32_t e = t.race_entries[(part - 1) / 2];
    if (e < 0 || e >= kCarSlotCount) return colour;
    if (part % 2 == 1) {
        const int32_t d = g_car_slots[e].driver;
        // A driver index outside 1..kDriverCount prints as an empty name.
        std::snprintf(out, static_cast<size_t>(size), "%s", d >= 1 && d <= kDriverCount ? g_drivers[d].short_name : "");
        return colour;
    }
    int32_t downforce = 0, drag = 0;
    entry_aero(e, downforce, drag);
    std::snprintf(out, static_cast<size_t>(size), "Mod An: %03d  Mod CW: %03d  Fl: %02d", downforce, drag,
                  g_car_slots[e].best_wing);
    return colour;
}

void draw_debug_screen(uint32_t picture) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    show_busy_cursor();
    // Every element up to kMaxElements starts as an inert click area; make_developer_controls then
    // turns the back and switch elements into buttons.
    for (int32_t i = 1; i <= kMaxElements; ++i) make_click_area(screen_el(i), kInert);
    // These glyphs and g_font_d are what close_debug_screen frees, so build and close must run in
    // pairs.
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    load_picture(g_work_buffer, kMainResourceFile, picture);
    // The background is saved after the picture is loaded and before the controls and texts are
    // laid on it.
    save_screen_background();
    make_developer_controls();
    for (int32_t row = 0; row < kPerTeam * kRows; ++row) {
        const int32_t colour = format_developer_team_line(row, g_lines[row], sizeof g_lines[row]);
        const int32_t q = row / kPerTeam, part = row % kPerTeam;
        const int32_t x = part == 0 ? 300 : part % 2 == 1 ? 310 : 390;
        const int32_t y = 30 * q + 20 + (part == 0 ? 0 : part <= 2 ? 10 : 20);
        place_screen_text(kDeveloperLines + row, x, y,
                          part == 0       ? 330
                          : part % 2 == 1 ? 78
                                          : 240,
                          g_lines[row], colour);
    }
    // The opponents' strength shown is car slot 0's rubber_band.
    std::snprintf(g_strength_line, sizeof g_strength_line, "Gegner-St%crke (0=Genie, 70=Looser) : %d",
                  static_cast<char>(kAUml), g_car_slots[0].rubber_band);
    place_screen_text(kDeveloperStrength, 107, 414, 310, g_strength_line, kComputerColour);
    show_normal_cursor();
}

void on_debug_click(int32_t id) {
    if (id == kDeveloperBackZone) {
        // Leaves for the set-up screen; g_dev_done is the flag the loop's done pointer watches.
        g_next_screen = kCarSetupCode;
        g_dev_done = 1;
        return;
    }
    // A switch takes the state its toggle shows now.
    const int32_t k = std::clamp(id, static_cast<int32_t>(kDeveloperFirstSwitchZone), static_cast<int32_t>(kDeveloperMasterZone));
    // The clamp keeps the element lookup within 2..18 for any id. Ids outside the zones are still
    // rejected by the else branch below without changing anything.
    const ScreenElement& e = screen_el(kDeveloperSwitches + k - kDeveloperFirstSwitchZone);
    // Frame 2 means on, as show_switches draws it.
    const bool on = e.frame == 2;
    if (id >= kDeveloperFirstSwitchZone && id <= kDeveloperLastSwitchZone) {
        // Zone id sets bit id - 1, so zone 5 (switch 4) toggles bit 4, value 16.
        const uint32_t bit = 1u << (id - 1);
        g_dev_switches = on ? g_dev_switches | bit : g_dev_switches & ~bit;
        plat::trace("developer", "switch %d %s", id - 1, switch_on(id - 1) ? "on" : "off");
    } else if (id == kDeveloperMasterZone) {
        g_dev_master_switch = on ? 1 : 0;
        // The master overrides every switch bit at once. Turning single switches on or off never
        // changes the master flag.
        g_dev_switches = g_dev_master_switch ? kAllDevSwitches : 0u;
        plat::trace("developer", "master %s", g_dev_master_switch ? "on" : "off");
    } else {
        return;
    }
    // Redraws every toggle, so that a master click shows on all sixteen switches.
    show_switches();
}

void close_debug_screen() {
    // Frees the glyphs that draw_debug_screen loaded and unpacked, then every element's frames.
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

namespace {

void step_developer_screen() {
    // The right mouse button acts like the back button.
    if (g_right_pressed) on_debug_click(kDeveloperBackZone);
    // The key is cleared each frame, so no key press carries over to the next screen.
    g_last_key = 0;
}

} // namespace

int32_t run_developer_screen(uint32_t picture, int32_t code) {
    const CarScreenLoop screen = {.code = code,
                                  .name = "developer",
                                  .palette = rsc::car_development_palette,
                                  .elements = kMaxElements,
                                  .build = draw_debug_screen,
                                  .frame = step_developer_screen,
                                  .close = close_debug_screen,
                                  .done = &g_dev_done,
                                  .zones = kDeveloperMasterZone,
                                  .click = [](ScreenElement*, int32_t id) { on_debug_click(id); }};
    // The loop uses the developer palette, 80 elements and 18 zones, and routes every zone click
    // to on_debug_click.
    return run_car_screen_loop(screen, picture);
}

void reset_developer_screen_words() {
    // Only the done flag and the texts are cleared; g_dev_master_switch and g_dev_switches keep
    // their values.
    reset_to_zero(g_dev_done);
    reset_to_zero(g_lines);
    reset_to_zero(g_strength_line);
}
