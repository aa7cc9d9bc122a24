/*
 * Runs the technical inspection screen. run_inspection_screen picks the cars: before the race only
 * the called car, after it every counted car. It runs the inspection's marks once, then calls
 * run_screen once per page of up to four cars. build_inspection_page builds each page through
 * build_inspection_screen, which fills g_page_cars and g_page_count and stores each car's weight.
 * step_inspection_page then steps through four phases after each input: the general gauge, the
 * dimensions gauge, the scale needles, and a wait for a click or key. Marks, gauges and needles
 * are written into both the work and background buffers, so a later redraw keeps them.
 */
#include "race/inspection_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/global_sprites.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/inspection_layout.h"
#include "race/pit_stop_screen.h"
#include "race/screen_texts.h"
#include "race/sim_words.h"
#include "race/technical_inspection.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/player_tables.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace IL = inspection_layout;

namespace {

// Colour index for the name and weight texts.
constexpr int32_t kInspectionLight = 31;
// Fill colour of the gauge bars and colour of each scale's needle.
constexpr int32_t kGaugeColour = 84, kNeedleColour = 66;
// Elements: two lamps a car (1..8), a name and a weight text a car (9..16),
// the mark sprites (17).
enum InspectionElement : int32_t {
    // Car i's lamps are elements 1 + 2i and 2 + 2i. The second lights red for a failed group-2
    // (weighing) check; the first lights for groups 0 and 1.
    kInspectionLamps = 1,
    kInspectionNames = 9,
    kInspectionWeights = 13,
    kInspectionMarkSprites = 17,
};

// Only the first g_page_count entries are meaningful: the slot indices of the cars shown, in panel
// order.
int32_t g_page_cars[IL::kCarsPerPage] = {-1, -1, -1, -1};
int32_t g_page_count = 0;
// Handed to run_screen as its leave flag; once nonzero, no further page is run.
int32_t g_inspection_leave = 0;
// Text buffers indexed by element number 1..kInspectionElements, 47 characters and a terminator
// each.
char g_inspection_texts[kInspectionElements + 1][48];

// Clamps the owner code into 0..kInspectionOwners-1, the row used in g_inspection_weights and
// g_inspection_results. An out-of-range code reads the first or last row.
int32_t owner_of(int32_t car) { return std::clamp(g_car_slots[car].owner_code, 0, kInspectionOwners - 1); }

void inspection_place_text(int32_t i, int32_t x, int32_t y, int32_t w, const char* s) {
    // An empty string is passed on as a single space.
    place_buffered_text(screen_el(i), g_inspection_texts[i], x, y, w, kInspectionLight, kStyleDLeft, s[0] ? s : " ");
}

// Both buffers get what stays drawn; the area is shown at once.
void fill_both(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    // Zero or negative sizes, such as a gauge at count 0, draw and present nothing.
    if (w <= 0 || h <= 0) return;
    for (int32_t r = y; r < y + h; ++r) {
        std::memset(g_work_buffer + r * kScreenWidth + x, colour, static_cast<size_t>(w));
        std::memset(g_background_buffer + r * kScreenWidth + x, colour, static_cast<size_t>(w));
    }
    present_screen_area(x, y, w, h);
}

void inspection_draw_gauges(int32_t gauge, int32_t c) {
    const int32_t x = gauge == 1 ? IL::kGauge1X : IL::kGauge2X;
    // The count is a percentage of the 140-pixel bar: c = 50 gives 70 pixels, and anything above
    // 100 stays full.
    const int32_t w = std::clamp(c, 0, 100) * IL::kGaugeW / 100;
    // The same bar is drawn on each panel of the page, one panel step (110) lower per car.
    for (int32_t i = 0; i < g_page_count; ++i) fill_both(x, IL::kGaugeY + IL::kPanelStep * i, w, IL::kGaugeH, kGaugeColour);
}

// The needle of each car's scale at x = 1,073 - min(c, weight in kg), kept on the scale.
void draw_needles(int32_t c) {
    for (int32_t i = 0; i < g_page_count; ++i) {
        const int32_t car = g_page_cars[i];
        const int32_t kg = g_inspection_weights[owner_of(car)] / 1000;
        // The needle follows c only until c passes the car's weight, then stays there. With c =
        // 500 and 560 kg, shown is 500 and x is 573. With c = 600, shown is 560, and x = 513 is
        // clamped to 521.
        const int32_t shown = std::min(c, kg);
        const int32_t x = std::clamp(1073 - shown, IL::kScaleX1 + 1, IL::kScaleX2 - 2);
        const int32_t y = IL::kScaleY + IL::kPanelStep * i + 1;
        // The scale's face above its marks again, then the needle there.
        for (int32_t r = y; r < y + IL::kScaleH - 12; ++r)
            for (int32_t px = IL::kScaleX1 + 1; px < IL::kScaleX2 - 1; ++px)
                g_work_buffer[r * kScreenWidth + px] = g_background_buffer[r * kScreenWidth + px] = 26;
        // The needle is one column over the same rows just repainted, so the previous needle is
        // wiped first.
        for (int32_t r = y; r < y + IL::kScaleH - 12; ++r)
            g_work_buffer[r * kScreenWidth + x] = g_background_buffer[r * kScreenWidth + x] = kNeedleColour;
        // Presents the scale's full height, including the marks below the repainted rows.
        present_screen_area(IL::kScaleX1, y, IL::kScaleX2 - IL::kScaleX1, IL::kScaleH);
        char line[24];
        std::snprintf(line, sizeof line, "%d", shown);
        // The figure shown is the needle's value, not the final weight, until the needle stops.
        std::snprintf(g_inspection_texts[kInspectionWeights + i], sizeof g_inspection_texts[kInspectionWeights + i], "%s", line);
        // Marked dirty so the next redraw of dirty elements writes the new figure.
        screen_el(kInspectionWeights + i).dirty = 1;
    }
}

} // namespace

void show_inspection_mark(int32_t group, int32_t row, int32_t position) {
    // Only rows with a place in kTick are drawn.
    if (row < 0 || row > 12) return;
    ScreenElement& sprite = screen_el(kInspectionMarkSprites);
    for (int32_t i = 0; i < g_page_count; ++i) {
        const int32_t car = g_page_cars[i];
        // A result of 0 counts as a failed check and draws a cross; any other value draws a tick.
        const int32_t m = g_inspection_results[owner_of(car)][group][position];
        if (m == 0) {
            ScreenElement& lamp = screen_el(kInspectionLamps + 2 * i + (group == 2 ? 1 : 0));
            set_element_frame(lamp, 2);
            lamp.dirty = 1;
            // A failed check disqualifies the car's slot at once, as the mark is shown.
            g_car_slots[car].disqualified = 1;
        }
        int32_t x = IL::kTick[row].x, y = IL::kTick[row].y + IL::kPanelStep * i;
        if (m == 0) {
            x += row <= 2 ? 2 : 4;
            y += 1;
        }
        // Frame 2 is the cross, frame 1 the tick.
        place_element(sprite, x, y, m == 0 ? 2 : 1, 0);
        // The mark sprite stays hidden from element redraws, so each mark is blitted here into
        // both buffers and presented directly.
        draw_element(g_work_buffer, sprite);
        draw_element(g_background_buffer, sprite);
        present_screen_area(x, y, sprite.width, sprite.height);
    }
}

void build_inspection_screen(int32_t page) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Every element is reset to an inert, visible click area before each page, so nothing from the
    // previous page stays active.
    for (int32_t i = 1; i <= kInspectionElements; ++i) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
    }
    load_picture(g_work_buffer, kMainResourceFile, rsc::inspection_picture);
    g_page_count = 0;
    for (int32_t k = 0; k < IL::kCarsPerPage; ++k) {
        // Page p reads list entries 4p..4p+3, clamped to the list's bounds; page 1 reads entries
        // 4..7.
        const int32_t car = g_inspection_list[std::clamp(IL::kCarsPerPage * page + k, 0, kInspectionListMax - 1)];
        g_page_cars[k] = car;
        // Entries outside the slot range, such as -1, are skipped, and valid cars are packed to
        // the front. Panels from g_page_count on get the empty bay.
        if (car < 0 || car >= kCarSlotCount) continue;
        g_page_cars[g_page_count] = car;
        const int32_t i = g_page_count++;
        const CarSlot& slot = g_car_slots[car];
        // Two owner codes map to each player: code 3 gives player 2. The result is clamped to
        // 1..kMaxPlayers.
        const int32_t player = std::clamp(slot.owner_code / 2 + 1, 1, kMaxPlayers);
        const int32_t setup_car = std::clamp(slot.setup_car, 1, 3);
        const int32_t d = slot.driver;
        const int32_t driver_kg = d >= 1 && d <= kDriverCount ? g_drivers[d].weight : 0;
        // The stored weight is the setup's weight minus the driver's weight times 1000. A car
        // without a valid driver subtracts nothing.
        g_inspection_weights[owner_of(car)] = g_car_setups[player][setup_car].weight - driver_kg * 1000;
        for (int32_t g = 0; g < 2; ++g) {
            ScreenElement& lamp = screen_el(kInspectionLamps + 2 * i + g);
            load_sprite_set(lamp, rsc::inspection_lamps, 0);
            // The car's two lamps sit at x 150 and 168, moved down by the panel step.
            place_element(lamp, IL::kLampX + 18 * g, IL::kLampY + IL::kPanelStep * i, 1, 1);
            make_static_image(lamp);
        }
        char line[48];
        std::snprintf(line, sizeof line, "%.24s", d >= 1 && d <= kDriverCount ? g_drivers[d].short_name : "");
        inspection_place_text(kInspectionNames + i, IL::kNameX, IL::kNameY + IL::kPanelStep * i + 2, 130, line);
        // The weight text starts as a space; draw_needles fills it in later.
        inspection_place_text(kInspectionWeights + i, IL::kScaleX1 + 2, IL::kScaleY + IL::kPanelStep * i + IL::kScaleH + 2, 60, " ");
    }
    // A panel without a car shows its bay empty.
    ScreenElement& bay = screen_el(kInspectionMarkSprites);
    // Element 17 first draws the empty bays into the work buffer, then its frames are freed and it
    // is reloaded with the mark sprites.
    load_sprite_set(bay, rsc::inspection_empty_bay, 0);
    for (int32_t i = g_page_count; i < IL::kCarsPerPage; ++i) {
        place_element(bay, IL::kBayX, IL::kPanelTop + IL::kPanelStep * i + IL::kBayDy, 1, 0);
        draw_element(g_work_buffer, bay);
    }
    free_element_frames(bay, 1);
    load_sprite_set(screen_el(kInspectionMarkSprites), rsc::inspection_marks, 0);
    // Hidden from element redraws; show_inspection_mark draws the marks itself.
    screen_el(kInspectionMarkSprites).hidden = kHiddenNotDrawn;
    save_screen_background();
}

void close_inspection_screen() {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    // The mark sprite element is made visible again before all element frames are freed.
    screen_el(kInspectionMarkSprites).hidden = 0;
    free_all_screen_element_frames();
}

namespace {

// The page's animation: the general checks' gauge, the dimensions' gauge,
// the weighbridge's needles, then the page waits for a click.
int32_t g_inspection_page = 0;
// 1 and 2 are the two gauges, 3 the needles, 4 the wait.
int32_t g_inspection_phase = 1;
// The gauge percentage in phases 1 and 2, and the needle value (488..614) in phase 3.
int32_t g_gauge_count = 0;
// Counts frames in phase 4, so input is only taken from the second frame on.
int32_t g_inspection_shown = 0;

void build_inspection_page() {
    set_black_palette();
    build_inspection_screen(g_inspection_page);
    for (int32_t i = 1; i <= kInspectionElements; ++i)
        screen_el(i).dirty = screen_el(i).hidden == 0 && (screen_el(i).frame != 0 || screen_el(i).text != nullptr);
    redraw_dirty_screen_elements(kInspectionElements);
    present_screen();
    redraw_mouse_cursor();
    load_palette(g_current_palette, kMainResourceFile, rsc::race_weekend_palette);
    // Each panel's car in its team's colours: panel i paints in block i.
    for (int32_t i = 0; i < g_page_count; ++i) copy_team_ramp(g_current_palette, g_car_slots[g_page_cars[i]].owner_team, i);
    fade_in_palette(kScreenFadeStep);
    g_help_hotspot_count = 0;
    // Each page restarts its animation from the first gauge.
    g_inspection_phase = 1;
    g_gauge_count = 0;
    g_inspection_shown = 0;
    plat::trace("inspection-screen", "page %d cars %d", g_inspection_page + 1, g_page_count);
}

void step_inspection_page() {
    // Row r is shown on the step where the count first reaches kGeneralAt[r]. Comparing the count
    // before and after the step shows each row exactly once, even with steps of 10: going from 20
    // to 30 shows row 0 (at 24).
    static const int32_t kGeneralAt[4] = {24, 49, 74, 98};
    static const int32_t kDimensionAt[8] = {11, 24, 36, 49, 61, 74, 86, 97};
    int32_t& phase = g_inspection_phase;
    int32_t& c = g_gauge_count;
    // Holding the left button or a button speeds the animation tenfold.
    const int32_t step = g_left_pressed || g_button_down ? 10 : 1;
    const int32_t before = c;
    if (phase == 1) {
        c += step;
        inspection_draw_gauges(1, c);
        for (int32_t r = 0; r < 4; ++r)
            if (before < kGeneralAt[r] && c >= kGeneralAt[r]) show_inspection_mark(0, r, r);
        // Every threshold is below 100, so all rows have been shown before the phase changes.
        if (c > 99) phase = 2, c = 0;
    } else if (phase == 2) {
        c += step;
        inspection_draw_gauges(2, c);
        for (int32_t k = 0; k < 8; ++k)
            if (before < kDimensionAt[k] && c >= kDimensionAt[k]) show_inspection_mark(1, 4 + k, k);
        // The needles start at 488.
        if (c > 99) phase = 3, c = 488;
    } else if (phase == 3) {
        // The needles stop at 614, and the weight row is shown once that is reached.
        c = std::min(c + step, 614);
        draw_needles(c);
        if (c >= 614) {
            show_inspection_mark(2, 12, 0);
            phase = 4;
            c = 1000;
            g_inspection_shown = 0;
        }
    } else if (++g_inspection_shown > 1 && (g_left_pressed || g_right_pressed || g_last_key != 0)) {
        // The page stays until a click or a key, from the frame after it completed.
        end_screen(0);
    }
}

void close_inspection_page() {
    // The last key is cleared, so a key pressed to leave does not reach the next screen.
    g_last_key = 0;
    fade_out_palette(kScreenFadeStep);
    close_inspection_screen();
}

} // namespace

void run_inspection_screen() {
    // Sessions from 7 on count as after the race.
    const bool after_race = g_weekend_session >= 7;
    int32_t pages = 1;
    if (!after_race) {
        const int32_t car = g_inspection_car;
        // Before the race the list holds only the called car, and its call is cleared. An
        // out-of-range car leaves the list empty.
        std::fill(g_inspection_list, g_inspection_list + kInspectionListMax, -1);
        if (car >= 0 && car < kCarSlotCount) {
            g_car_slots[car].inspection_call = 0;
            g_inspection_list[0] = car;
            g_inspection_count = 1;
        }
    } else {
        g_inspection_car = 0;
        count_inspection_cars();
        // Up to four cars fit on one page; five or more use two pages, at most eight cars.
        pages = g_inspection_count < 5 ? 1 : 2;
    }
    g_timer_paused = 0;
    run_inspection(0);   // marks only: the crosses shown disqualify
    // The right button leaves a page once it is complete, as a click does.
    const ScreenRun run = {.name = "inspection",
                           .code = number_of(WeekendState::Inspection),
                           .elements = kInspectionElements,
                           .build = build_inspection_page,
                           .after_input = step_inspection_page,
                           .close = close_inspection_page,
                           .right_button = keep_right_button,
                           .leave = &g_inspection_leave};
    // A page left by its leave flag (the turn's end, a quit) leaves them all.
    for (g_inspection_page = 0; g_inspection_page < pages && !g_inspection_leave; ++g_inspection_page) run_screen(run);
    if (after_race) {
        // After the race, the hub is asked to open the race results screen.
        set_weekend_state(WeekendState::Hub);
        g_hub_auto_request = kRaceResultsScreen;
    } else {
        // Back to the screen the call left: the pit check's return screen.
        set_weekend_state(g_pit_return_screen);
    }
    // The called car is cleared and the timer paused again whichever way the screen was left.
    g_inspection_car = 0;
    g_timer_paused = 1;
}

namespace {

// The initialised tables as the program loaded them.
const StartValue s_start_g_page_cars{g_page_cars};

} // namespace

void reset_inspection_screen_words() {
    reset_to_zero(g_inspection_leave);
    reset_to_zero(g_inspection_page);
    // Phase resets to 1, not 0, matching its start value.
    g_inspection_phase = 1;
    reset_to_zero(g_gauge_count);
    reset_to_zero(g_inspection_shown);
    // g_page_cars goes back to its loaded values, all -1.
    s_start_g_page_cars.put_back();
    reset_to_zero(g_page_count);
    reset_to_zero(g_inspection_texts);
}
