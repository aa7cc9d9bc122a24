#include "race/tyre_compound_screen.h"

#include <cstdio>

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
    kCompoundNames = 10,
    kCompoundCounts = 12,
};
constexpr int32_t kElements = 16;

int32_t g_compound_entries[2] = {-1, -1};
CompoundOffer g_offers[2];
int32_t g_compound_done = 0;
char g_compound_names[2][32];
char g_counts[4][8];

CarSlot* entry(int32_t k) {
    const int32_t e = g_compound_entries[k];
    return e >= 0 && e < kCarSlotCount ? &g_car_slots[e] : nullptr;
}

// The select buttons of entry k: the one of its race compound down.
void show_choice(int32_t k) {
    const CarSlot* car = entry(k);
    for (int32_t b = 0; b < 2; ++b) {
        const int32_t c = b == 0 ? g_offers[k].first : g_offers[k].second;
        if (c == 0) continue;   // no such compound: no button
        ScreenElement& e = screen_el(kCompoundSelect + 2 * k + b);
        set_element_frame(e, car && car->race_compound == c ? 2 : 1);
        mark_element_dirty(e);
    }
}

// The entry's race compound := its first (b 0) or second offered compound;
// nothing when there is none (a car without slick sets chooses nothing).
void choose(int32_t k, int32_t b) {
    CarSlot* car = entry(k);
    const int32_t c = b == 0 ? g_offers[k].first : g_offers[k].second;
    if (car == nullptr || c == 0) return;
    car->race_compound = c;
    plat::trace("tyres", "entry %d race compound %d", g_compound_entries[k], c);
    show_choice(k);
}

void step_compound_screen() {
    if (car_screen_left_press()) {
        const int32_t x = g_mouse_x, y = g_mouse_y;
        if (TC::kOk.contains(x, y)) tyre_compound_handle_event(kCompoundOkZone);
        for (int32_t b = 0; b < 4; ++b)
            if (TC::kSelect[b].contains(x, y)) tyre_compound_handle_event(kCompoundFirstSelectZone + b);
    }
    if (g_right_pressed) g_compound_done = 1;
    g_last_key = 0;
}

} // namespace

void tyre_compound_screen(uint32_t picture) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    show_busy_cursor();
    const int32_t team = current_team_or_none();
    for (int32_t k = 0; k < 2; ++k) g_compound_entries[k] = team ? g_teams[team].race_entries[k] : -1;
    for (int32_t i = 1; i <= kElements; ++i) make_click_area(screen_el(i), kInert);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    ScreenElement& ok = screen_el(kCompoundOk);
    load_sprite_set(ok, rsc::tyre_compound_ok, 0);
    make_picture_element(ok);
    place_element(ok, TC::kOk.x, TC::kOk.y, 1, 1);
    set_element_frame(ok, 1);
    for (int32_t b = 0; b < 4; ++b) {
        ScreenElement& e = screen_el(kCompoundSelect + b);
        load_sprite_set(e, rsc::tyre_compound_select, 0);
        make_picture_element(e);
        place_element(e, TC::kSelect[b].x, TC::kSelect[b].y, 1, 1);
        set_element_frame(e, 1);
    }
    load_picture(g_work_buffer, kMainResourceFile, picture);
    save_screen_background();
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* car = entry(k);
        g_offers[k] = car ? find_offered_compounds(*car) : CompoundOffer{};
        const int32_t d = car ? car->driver : 0;
        std::snprintf(g_compound_names[k], sizeof g_compound_names[k], "%s", d >= 1 && d <= kDriverCount ? g_drivers[d].short_name : "");
        place_screen_text(kCompoundNames + k, TC::kCompoundNameX, TC::kEntryY[k] + 4, 96, g_compound_names[k]);
        for (int32_t b = 0; b < 2; ++b) {
            const int32_t c = b == 0 ? g_offers[k].first : g_offers[k].second;
            const int32_t sets = b == 0 ? g_offers[k].first_sets : g_offers[k].second_sets;
            ScreenElement& pic = screen_el(kCompoundPictures + 2 * k + b);
            if (c >= 1 && c <= 4) {
                load_sprite_set(pic, rsc::tyre_compound_pics, 0);
                make_picture_element(pic);
                place_element(pic, TC::kPictureX[b], TC::kEntryY[k], 1, 1);
                set_element_frame(pic, c);
            }
            if (c == 0) {
                ScreenElement& button = screen_el(kCompoundSelect + 2 * k + b);
                free_element_frames(button, button.frame_count);
                make_click_area(button, kInert);
            }
            std::snprintf(g_counts[2 * k + b], sizeof g_counts[0], "%s", "");
            if (b == 0 || sets > 0) std::snprintf(g_counts[2 * k + b], sizeof g_counts[0], "%d", sets);
            place_screen_text(kCompoundCounts + 2 * k + b, TC::kCountX[b], TC::kEntryY[k] + 4, 34, g_counts[2 * k + b]);
        }
        show_choice(k);
    }
    show_normal_cursor();
}

void tyre_compound_handle_event(int32_t id) {
    switch (id) {
    case kCompoundOkZone: g_compound_done = 1; break;
    case kCompoundFirstSelectZone:
    case kCompoundFirstSelectZone + 1: choose(0, id - kCompoundFirstSelectZone); break;
    case kCompoundFirstSelectZone + 2:
    case kCompoundFirstSelectZone + 3: choose(1, id - kCompoundFirstSelectZone - 2); break;
    default: break;
    }
}

void tyre_compound_screen_close() {
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

void run_tyre_compound_frames(uint32_t picture, int32_t action, int32_t holds_checks) {
    const CarScreenLoop screen = {action, "tyre compounds", rsc::common_office_palette, kElements, tyre_compound_screen,
                                  step_compound_screen, tyre_compound_screen_close, &g_compound_done, holds_checks};
    run_car_screen_loop(screen, picture);
}

namespace {

// The initialised tables as the program loaded them.
const StartValue s_start_g_compound_entries{g_compound_entries};

} // namespace

void reset_tyre_compound_screen_words() {
    reset_to_zero(g_compound_done);
    reset_to_zero(g_counts);
    s_start_g_compound_entries.put_back();
    reset_to_zero(g_compound_names);
    reset_to_zero(g_offers);
}
