/*
 * Paints what the pit box and pit wall screens share: areas restored, dimmed or lit with lamps
 * over a kept copy of the loaded picture, a ten-element desk whose switch and select frames follow
 * the option words, and a header of team logos, lamps, rain marks and each boxed car's text strip.
 * Pixels go through put, into the work and background buffers alike, so marks survive element
 * redraws.
 */
#include "race/pit_panel.h"

#include <algorithm>
#include <cstdio>

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_setters.h"
#include "engine/hotspots.h"
#include "engine/sprite_sets.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/text.h"
#include "engine/video.h"
#include "race/pit_box.h"
#include "race/screen_paint.h"
#include "race/screen_texts.h"
#include "race/sim_words.h"
#include "world/calendar_words.h"
#include "world/players.h"
#include "world/save_slots.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace PNL = pit_box_layout;

// paint_pit_dimmed does nothing unless this holds exactly kScreenBytes.
std::vector<uint8_t> g_pit_picture;

namespace {

constexpr uint8_t kPitPanelGold = 60, kPitPanelLight = 31;
constexpr uint8_t kPitPanelLampOn = 90, kPitPanelLampOff = 66, kRainBlue = 44;
// Indexed 5 * car + field; each holds at most 31 characters and a terminator.
char g_header_texts[kPitHeaderTexts][32];

// Ramps of the common palette layout: a darker step of the same hue.
uint8_t darker(uint8_t c) {
    // 0 stays 0; below 32 the value halves with a floor of 1 (31 gives 15); 32..95 halves the
    // distance into its 16-wide ramp (70: base 64, gives 67); 96..143 and 144..191 do the same in
    // 48-wide ramps (150 gives 147); 192 and up stay.
    if (c == 0) return 0;
    if (c < 32) return static_cast<uint8_t>(std::max(1, c / 2));
    if (c < 96) {
        const int base = (c - 32) / 16 * 16 + 32;
        return static_cast<uint8_t>(base + (c - base) / 2);
    }
    if (c < 192) {
        const int base = c < 144 ? 96 : 144;
        return static_cast<uint8_t>(base + (c - base) / 2);
    }
    return c;
}

// Writing both buffers keeps the pixel when elements are redrawn from the background; off-screen
// points are dropped.
void put(int32_t x, int32_t y, uint8_t c) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
    g_work_buffer[y * kScreenWidth + x] = g_background_buffer[y * kScreenWidth + x] = c;
}

// Whether a car of the team is out on the track.
bool team_car_moves(int32_t team) {
    // Entries outside the slot table, such as empty ones, are skipped.
    for (int32_t e : g_teams[team].race_entries)
        if (e >= 0 && e < kCarSlotCount && g_car_slots[e].speed > 0.0f) return true;
    return false;
}

bool team_on_rain_tyres(int32_t team) {
    for (int32_t e : g_teams[team].race_entries)
        if (e >= 0 && e < kCarSlotCount && g_car_slots[e].tyre_set == kRainTyreSet) return true;
    return false;
}

// An empty string is stored as one space; longer strings are cut to 31 characters.
void set_header_text(int32_t first, int32_t i, int32_t x, int32_t y, int32_t w, const char* s, int32_t colour) {
    std::snprintf(g_header_texts[i], sizeof g_header_texts[i], "%.31s", s[0] ? s : " ");
    place_screen_text(first + i, x, y, w, g_header_texts[i], colour);
}

}  // namespace

void paint_pit_restored(const PNL::Box& b) { paint_restore(g_pit_picture, b.x, b.y, b.w, b.h); }

void paint_pit_dimmed(const PNL::Box& b) {
    if (g_pit_picture.size() != static_cast<size_t>(kScreenBytes)) return;
    for (int32_t y = std::max(b.y, 0); y < std::min(b.y + b.h, kScreenHeight); ++y)
        for (int32_t x = std::max(b.x, 0); x < std::min(b.x + b.w, kScreenWidth); ++x)
            put(x, y, darker(g_pit_picture[y * kScreenWidth + x]));
}

void paint_pit_lamp(const PNL::Box& b, uint8_t colour) {
    // A 12 by 12 box gives r = 4 about its centre. Only pixels inside the circle are written, so
    // the box's corners keep what was there.
    const int32_t r = std::min(b.w, b.h) / 2 - 2;
    const int32_t cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    for (int32_t y = -r; y <= r; ++y)
        for (int32_t x = -r; x <= r; ++x) {
            const int32_t d = x * x + y * y;
            if (d > r * r) continue;
            // A dark lamp uses 3 with a rim of 1 and no highlight. For r = 4 the highlight is
            // within distance squared 2 of (-1, -1), and the rim is where d lies in 10..16.
            uint8_t c = colour == 0 ? 3 : colour;
            // A highlight up left, a rim below.
            if (colour != 0 && (x + r / 3) * (x + r / 3) + (y + r / 3) * (y + r / 3) <= 2) c = 31;
            else if (d > (r - 1) * (r - 1)) c = colour == 0 ? 1 : darker(colour);
            put(cx + x, cy + y, c);
        }
}

namespace {

constexpr int32_t kDeskRepeatDelay = 30, kDeskRepeatPeriod = 2;
// Offsets from first_element: OK 0, exit 1, switches 2..4, wide 5, selects 6 and 7, plus 8, minus
// 9.
enum DeskElement : int32_t { kDeskOk, kDeskExit, kDeskSwitches, kDeskWide = kDeskSwitches + 3, kDeskSelects, kDeskPlus = kDeskSelects + 2 };

// The hotspot covers the whole box; make_pit_desk narrows the switch, key, OK and exit zones
// afterwards.
ScreenElement& desk_control(const PitDesk& d, int32_t k, uint32_t sprites, const PNL::Box& b, int32_t id) {
    ScreenElement& e = g_screen_elements[d.first_element + k];
    load_sprite_set(e, sprites, 0);
    place_element(e, b.x, b.y, 1, 1);
    set_hotspot_rect(id, "", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 1);
    return e;
}

}  // namespace

void make_pit_desk(const PitDesk& d) {
    make_push_button(desk_control(d, kDeskOk, rsc::pit_desk_ok, PNL::kOk, d.ok_id), d.ok_id);
    make_push_button(desk_control(d, kDeskExit, d.exit_sprites, PNL::kExit, d.exit_id), d.exit_id);
    for (int32_t k = 0; k < 3; ++k)
        make_toggle_button(desk_control(d, kDeskSwitches + k, rsc::pit_desk_switch, PNL::kSwitch[k], d.first_switch_id + k),
                           d.first_switch_id + k);
    make_push_button(desk_control(d, kDeskWide, d.wide_sprites, PNL::kRefuelButton, d.wide_id), d.wide_id);
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& select =
            desk_control(d, kDeskSelects + k, rsc::pit_desk_car_select, PNL::kCarSelect[k], d.first_select_id + k);
        make_select_button(select, d.first_select_id + k, 0);
        select.frame = k + 1;   // the set's frame of this car chosen
    }
    make_repeat_button(desk_control(d, kDeskPlus, rsc::pit_plus_key, PNL::kRefuelPlus, d.plus_id), d.plus_id,
                       kDeskRepeatDelay, kDeskRepeatPeriod);
    make_repeat_button(desk_control(d, kDeskPlus + 1, rsc::pit_minus_key, PNL::kRefuelMinus, d.plus_id + 1), d.plus_id + 1,
                       kDeskRepeatDelay, kDeskRepeatPeriod);
    // The keys' zones lie a pixel inside their 19-pixel faces, as the switches' do.
    set_hotspot_rect(d.plus_id, "", PNL::kRefuelPlus.x + 2, PNL::kRefuelPlus.y + 2, PNL::kRefuelPlus.x + 18,
                     PNL::kRefuelPlus.y + 18, 1);
    set_hotspot_rect(d.plus_id + 1, "", PNL::kRefuelMinus.x + 2, PNL::kRefuelMinus.y + 2, PNL::kRefuelMinus.x + 18,
                     PNL::kRefuelMinus.y + 18, 1);
    for (int32_t k = 0; k < 3; ++k)
        set_hotspot_rect(d.first_switch_id + k, "", PNL::kSwitch[k].x + 2, PNL::kSwitch[k].y + 2, PNL::kSwitch[k].x + 18,
                         PNL::kSwitch[k].y + 18, 1);
    // OK and the second exit are 102 wide, their zones 102 wide too.
    set_hotspot_rect(d.ok_id, "", PNL::kOk.x, PNL::kOk.y, PNL::kOk.x + 101, PNL::kOk.y + 21, 1);
    set_hotspot_rect(d.exit_id, "", PNL::kExit.x, PNL::kExit.y, PNL::kExit.x + 101, PNL::kExit.y + 21, 1);
    // Brings the switches and selects in line with the options at once.
    show_pit_desk(d);
}

void show_pit_desk(const PitDesk& d) {
    // Option words 0 and 1 show as frames 1 and 2; only a differing frame is set.
    const int32_t on[3] = {g_option_pit_screen, g_option_films, g_option_auto_crew};
    for (int32_t k = 0; k < 3; ++k) {
        ScreenElement& e = g_screen_elements[d.first_element + kDeskSwitches + k];
        if (e.frame != on[k] + 1) set_element_frame(e, on[k] + 1);
    }
    // g_tactics_car 1 latches the second select, any other value the first; only a changed latch
    // marks the select dirty.
    const int32_t chosen = g_tactics_car == 1 ? 1 : 0;
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& select = g_screen_elements[d.first_element + kDeskSelects + k];
        const int32_t latch = k == chosen ? 1 : 0;
        if (param_of(select, 1) == latch) continue;
        param_of(select, 1) = latch;
        select.dirty = 1;
    }
}

void paint_pit_team_lamps() {
    for (int32_t i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const int32_t team = g_team_list[i];
        // Column of g_team_list entry i, counted from entry 1, for at most kChampionshipTeams
        // teams.
        const int32_t x = PNL::kTeamsX + PNL::kTeamsStep * (i - 1);
        const PNL::Box lamp = {x + 10, PNL::kTeamLightY - 1, 12, 12};
        const PNL::Box rain = {x + 6, PNL::kRainY + 6, 20, 8};
        // Restoring first clears a lamp or rain mark that is no longer due; an out-of-range team
        // keeps just the picture.
        paint_pit_restored(lamp);
        paint_pit_restored(rain);
        if (team < 1 || team > kTeamCount) continue;
        // In a test run only the team's own lamp is lit.
        if (g_test_run && team != g_current_team) continue;
        paint_pit_lamp(lamp, team_car_moves(team) ? kPitPanelLampOn : kPitPanelLampOff);
        if (!team_on_rain_tyres(team)) continue;
        // Each drop is four pixels tall, with its last pixel one to the right; odd drops sit a
        // pixel lower.
        for (int32_t d = 0; d < 3; ++d)   // three falling drops
            for (int32_t t = 0; t < 4; ++t) put(rain.x + 3 + 6 * d + (t == 3 ? 1 : 0), rain.y + t + (d & 1), kRainBlue);
    }
}

void draw_pit_panel_header(int32_t first, int32_t logo_element) {
    ScreenElement& logos = g_screen_elements[logo_element];
    load_team_logos(logos, 0);
    logos.frame_count = 2 * kTeamCount;   // every team's pair, for placing and freeing
    for (int32_t i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const int32_t team = g_team_list[i];
        if (team < 1 || team > kTeamCount || logos.frames[2 * team - 1] == nullptr) continue;
        place_element(logos, PNL::kTeamsX + PNL::kTeamsStep * (i - 1), PNL::kLogoY, 2 * team - 1, 0);
        // Once drawn into both buffers, the logos become part of the still picture, so the element
        // is hidden afterwards.
        draw_element(g_work_buffer, logos);
        draw_element(g_background_buffer, logos);
    }
    logos.hidden = kHiddenNotDrawn;
    paint_pit_team_lamps();
    // Car k fills texts 5k..5k+4: number, driver, front wing, rear wing, tyre set (R for rain). An
    // empty box shows a blank number and '-' in the values.
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = pit_box_entry(k);
        const CarSlot* car = e >= 0 ? &g_car_slots[e] : nullptr;
        const CarSetup* setup = car != nullptr ? car_setup_of(*car) : nullptr;
        const int32_t y = PNL::kBayY[k] + 6;
        char line[32];
        std::snprintf(line, sizeof line, "%d", car != nullptr ? car->start_number : 0);
        set_header_text(first, 5 * k, PNL::kHeaderNumberX + 3, y, 22, car != nullptr ? line : "", kPitPanelGold);
        // The driver's name centred in its box, fitted to it.
        char name[sizeof g_header_texts[0]];
        fit_driver_name(name, sizeof name, car != nullptr ? car->driver : 0, PNL::kHeaderNameW);
        // A 60-pixel name in a 100-pixel box gives left = 20 and an 80-pixel text; a name wider
        // than the box gets 0.
        const int32_t left = std::max((PNL::kHeaderNameW - measure_text_width(name, g_font_d_widths)) / 2, 0);
        set_header_text(first, 5 * k + 1, PNL::kHeaderNameX + left, y, PNL::kHeaderNameW - left, name, kPitPanelLight);
        std::snprintf(line, sizeof line, "%d", setup != nullptr ? setup->front_wing : 0);
        set_header_text(first, 5 * k + 2, PNL::kFrontWingX, y, PNL::kHeaderValueW, setup != nullptr ? line : "-", kPitPanelLight);
        std::snprintf(line, sizeof line, "%d", setup != nullptr ? setup->rear_wing : 0);
        set_header_text(first, 5 * k + 3, PNL::kRearWingX, y, PNL::kHeaderValueW, setup != nullptr ? line : "-", kPitPanelLight);
        if (car != nullptr && car->tyre_set == kRainTyreSet) std::snprintf(line, sizeof line, "R");
        else std::snprintf(line, sizeof line, "%d", car != nullptr ? car->tyre_set : 0);
        set_header_text(first, 5 * k + 4, PNL::kTyreX, y, PNL::kHeaderValueW, car != nullptr ? line : "-", kPitPanelLight);
    }
}

void reset_pit_panel_words() {
    reset_to_zero(g_header_texts);
}
