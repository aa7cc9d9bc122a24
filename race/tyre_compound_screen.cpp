/*
 * Builds and runs the tyre compound screen. For each of the current team's two race entries, it
 * shows the driver's short name, the up to two slick compounds that find_offered_compounds
 * reports, with their set counts, and a pair of select buttons that write the car's race_compound.
 * run_tyre_compound_frames passes the build, per-frame, click and close functions to
 * run_car_screen_loop. The file's globals carry state from building through clicks to closing: the
 * entries, the offers, the text buffers and a copy of the background picture. g_compound_done, set
 * by OK or a right-button press, is the flag the loop is given to end the screen.
 */
#include "race/tyre_compound_screen.h"

#include <cstdio>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "engine/blitters.h"
#include "platform/trace.h"
#include "race/car_screen_loop.h"
#include "race/screen_paint.h"
#include "race/tyre_rules.h"
#include "race/tyre_screens_layout.h"
#include "world/current_team.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace {

namespace TC = tyre_layout;

// Elements: OK 1, select buttons 2..5, compound pictures 6..9; texts 10..15.
enum CompoundElement : int32_t {
    kCompoundOk = 1,
    kCompoundSelect = 2,
    kCompoundPictures = 6,
    // Elements are indexed by entry k and column b as base + 2·k + b: select buttons 2..5,
    // pictures 6..9, counts 12..15; names take 10 and 11.
    kCompoundNames = 10,
    kCompoundCounts = 12,
};
// Building first makes elements 1..16 inert, so elements left unused, such as a missing compound's
// picture, do nothing.
constexpr int32_t kElements = 16;
// There are five zones: OK plus the four select buttons.
constexpr int32_t kCompoundZones = 5;

// −1 means no entry, which happens when there is no current team.
int32_t g_compound_entries[2] = {-1, -1};
CompoundOffer g_offers[2];
int32_t g_compound_done = 0;
char g_compound_names[2][32];
char g_counts[4][8];
// This copy is taken before any button is drawn, so painting from it removes a button's look.
std::vector<uint8_t> g_compound_picture;   // the picture as loaded

// Returns null for −1 or any index outside the car slot table; callers treat null as "no car".
CarSlot* entry(int32_t k) {
    const int32_t e = g_compound_entries[k];
    return e >= 0 && e < kCarSlotCount ? &g_car_slots[e] : nullptr;
}

// The select buttons of entry k: the one of its race compound down.
void show_choice(int32_t k) {
    const CarSlot* car = entry(k);
    for (int32_t b = 0; b < 2; ++b) {
        // A compound of 0 has had its button freed and made inert, so nothing is shown for it.
        const int32_t c = b == 0 ? g_offers[k].first : g_offers[k].second;
        if (c == 0) continue;   // no such compound: no button
        ScreenElement& e = screen_el(kCompoundSelect + 2 * k + b);
        // The button of the car's current race compound is latched down and the other is up; with
        // no car, both stay up.
        e.param[0] = car && car->race_compound == c ? 1 : 0;
        mark_element_dirty(e);
    }
}

// The entry's race compound := its first (b 0) or second offered compound;
// nothing when there is none (a car without slick sets chooses nothing).
void choose(int32_t k, int32_t b) {
    CarSlot* car = entry(k);
    const int32_t c = b == 0 ? g_offers[k].first : g_offers[k].second;
    // A press may have changed the button's look, so the buttons are redrawn from the car's real
    // compound.
    if (car == nullptr || c == 0) {
        show_choice(k);   // the press latched nothing it may
        return;
    }
    car->race_compound = c;
    plat::trace("tyres", "entry %d race compound %d", g_compound_entries[k], c);
    show_choice(k);
}

void step_compound_screen() {
    // A right-button press ends the screen just as OK does.
    if (g_right_pressed) g_compound_done = 1;
    g_last_key = 0;
}

void click_compound_screen(ScreenElement* /*element*/, int32_t id) { tyre_compound_handle_event(id); }

// Turns the box into inclusive corners: x = 287 with w = 20 gives 287..306.
void compound_hotspot(int32_t id, const TC::Box& b, int32_t active) {
    set_hotspot_rect(id, "", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, active);
}

} // namespace

void tyre_compound_screen(uint32_t picture) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    show_busy_cursor();
    const int32_t team = current_team_or_none();
    // Team 0 means no team, and then both entries become −1.
    for (int32_t k = 0; k < 2; ++k) g_compound_entries[k] = team ? g_teams[team].race_entries[k] : -1;
    for (int32_t i = 1; i <= kElements; ++i) make_click_area(screen_el(i), kInert);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    ScreenElement& ok = screen_el(kCompoundOk);
    load_sprite_set(ok, rsc::tyre_compound_ok, 0);
    place_element(ok, TC::kOk.x, TC::kOk.y, 1, 1);
    make_push_button(ok, kCompoundOkZone);
    compound_hotspot(kCompoundOkZone, TC::kOk, 1);
    load_picture(g_work_buffer, kMainResourceFile, picture);
    // The copy is taken before the select buttons are drawn into g_work_buffer below.
    g_compound_picture.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    save_screen_background();
    // The select buttons: the up look is the picture's, the down look the
    // latched button's.
    for (int32_t b = 0; b < 4; ++b) {
        ScreenElement& e = screen_el(kCompoundSelect + b);
        load_sprite_set(e, rsc::tyre_compound_select, 0);
        place_element(e, TC::kSelect[b].x, TC::kSelect[b].y, 1, 1);
        draw_element(g_work_buffer, e);
        draw_element(g_background_buffer, e);
        set_element_frame(e, 2);
        make_select_button(e, kCompoundFirstSelectZone + b, 0);
        compound_hotspot(kCompoundFirstSelectZone + b, TC::kSelect[b], 1);
    }
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* car = entry(k);
        g_offers[k] = car ? find_offered_compounds(*car) : CompoundOffer{};
        const int32_t d = car ? car->driver : 0;
        // An empty name is shown when the slot's driver lies outside 1..kDriverCount.
        std::snprintf(g_compound_names[k], sizeof g_compound_names[k], "%s", d >= 1 && d <= kDriverCount ? g_drivers[d].short_name : "");
        place_screen_text(kCompoundNames + k, TC::kCompoundNameX, TC::kEntryY[k] + 4, 96, g_compound_names[k]);
        for (int32_t b = 0; b < 2; ++b) {
            const int32_t c = b == 0 ? g_offers[k].first : g_offers[k].second;
            const int32_t sets = b == 0 ? g_offers[k].first_sets : g_offers[k].second_sets;
            ScreenElement& pic = screen_el(kCompoundPictures + 2 * k + b);
            // The picture's frame number equals the compound, 1..4.
            if (c >= 1 && c <= 4) {
                load_sprite_set(pic, rsc::tyre_compound_pics, 0);
                make_picture_element(pic);
                place_element(pic, TC::kPictureX[b], TC::kEntryY[k], 1, 1);
                set_element_frame(pic, c);
            }
            // An absent compound loses its button: its place is repainted from the copy, its
            // frames are freed, it is made inert and its hotspot is switched off.
            if (c == 0) {
                // No second compound: no button, its place as the picture has it.
                ScreenElement& button = screen_el(kCompoundSelect + 2 * k + b);
                const TC::Box& box = TC::kSelect[2 * k + b];
                paint_restore(g_compound_picture, box.x, box.y, button.width, button.height);
                free_element_frames(button, button.frame_count);
                make_click_area(button, kInert);
                g_screen_hotspots[kCompoundFirstSelectZone + 2 * k + b].active = 0;
            }
            std::snprintf(g_counts[2 * k + b], sizeof g_counts[0], "%s", "");
            // The first column always shows a number, 0 for a car without slick sets; the second
            // shows one only when sets > 0. For example, an offer of compound 2 with 5 sets and no
            // second compound gives "5" and "".
            if (b == 0 || sets > 0) std::snprintf(g_counts[2 * k + b], sizeof g_counts[0], "%d", sets);
            place_screen_text(kCompoundCounts + 2 * k + b, TC::kCountX[b], TC::kEntryY[k] + 4, 34, g_counts[2 * k + b]);
        }
        // This runs after the offers are known, so the latched button matches race_compound.
        show_choice(k);
    }
    show_normal_cursor();
}

void tyre_compound_handle_event(int32_t id) {
    switch (id) {
    case kCompoundOkZone: g_compound_done = 1; break;
    case kCompoundFirstSelectZone:
    // Ids 2 and 3 are entry 0's columns 0 and 1, and ids 4 and 5 are entry 1's; for example, id 5
    // calls choose(1, 1).
    case kCompoundFirstSelectZone + 1: choose(0, id - kCompoundFirstSelectZone); break;
    case kCompoundFirstSelectZone + 2:
    case kCompoundFirstSelectZone + 3: choose(1, id - kCompoundFirstSelectZone - 2); break;
    default: break;
    }
}

void tyre_compound_screen_close() {
    g_compound_picture.clear();
    // Both font sets are freed by glyph count, since build loaded and unpacked them.
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

void run_tyre_compound_frames(uint32_t picture, int32_t action, int32_t holds_checks) {
    const CarScreenLoop screen = {.code = action,
                                  .name = "tyre compounds",
                                  .palette = rsc::common_office_palette,
                                  .elements = kElements,
                                  .build = tyre_compound_screen,
                                  .frame = step_compound_screen,
                                  .close = tyre_compound_screen_close,
                                  .done = &g_compound_done,
                                  .holds_checks = holds_checks,
                                  .zones = kCompoundZones,
                                  .click = click_compound_screen};
    run_car_screen_loop(screen, picture);
}

namespace {

// The initialised tables as the program loaded them.
const StartValue s_start_g_compound_entries{g_compound_entries};

} // namespace

// The entries go back to their initial {−1, −1} through the start copy; everything else goes to
// zero or empty.
void reset_tyre_compound_screen_words() {
    reset_to_zero(g_compound_done);
    reset_to_zero(g_counts);
    s_start_g_compound_entries.put_back();
    reset_to_zero(g_compound_names);
    reset_to_zero(g_offers);
    reset_to_zero(g_compound_picture);
}
