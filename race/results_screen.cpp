#include "race/results_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/global_sprites.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/row_reveal.h"
#include "race/screen_texts.h"
#include "race/session_results.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"
#include "engine/text.h"

namespace {

constexpr int32_t kResultsLight = 31;
constexpr int32_t kTextWidth = 155;
// Elements: the session's title, the track's plan, five texts per place.
enum ResultsElement : int32_t { kResultsTitle = 1, kResultsTrackPlan = 2, kResultsLines = 3 };
constexpr int32_t kTextsPerPlace = 5;
// The table's area and how it rolls in: a band of rows every tick, more
// while the left button is held.
constexpr int32_t kResultsReveal = kResultsElements;
constexpr struct {
    int32_t x, y, w, h;
} kTableBox = {150, 6, 490, 440};
constexpr int32_t kTableRevealPeriod = 1, kTableRevealRows = 4, kTableRevealFastRows = 16;
static_assert(kResultsLines + kTextsPerPlace * kResultRows - 1 < kResultsElements);
// A place's frame on the board (tools/rscbuild draws them): its plate at the
// left edge holds the place and the car's number, the lines beside it start
// at the column's text x; the right column's frames run off the screen.
constexpr int32_t kPlaceFrameX[2] = {156, 428}, kPlaceFrameWidth = 266, kPlateWidth = 30;
constexpr int32_t kPlaceLinesX[2] = {194, 466};
constexpr int32_t kNameRoom[2] = {kPlaceFrameX[0] + kPlaceFrameWidth - 3 - kPlaceLinesX[0],
                                  kScreenWidth - 3 - kPlaceLinesX[1]};

char g_results_texts[kResultsElements + 1][48];
int32_t g_session_shown = 0;

void results_place_text(int32_t i, int32_t x, int32_t y, int32_t w, int32_t style, const char* s) {
    place_buffered_text(screen_el(i), g_results_texts[i], x, y, w, kResultsLight, style, s[0] ? s : " ");
}

// The place and the car's number in the place's plate; beside it the
// driver's name (shortened only where the column has no room for it), the
// team with its engine (a team that builds its own engine names it once)
// and the result.
void write_place(int32_t row) {
    const int32_t column = row % 2, line = row / 2;
    const int32_t x = kPlaceLinesX[column], y = 36 * line + (column == 0 ? 11 : 17);
    const int32_t plate = kPlaceFrameX[column] + 1;
    const ResultRow& r = g_result_rows[row];
    char place[8] = "", number[12] = "", name[48] = "", second[48] = "";
    std::snprintf(place, sizeof place, "%d", row + 1);
    const int32_t e = r.entry;
    if (e >= 0 && e < kCarSlotCount && car_driver_has_team(e)) {
        const CarSlot& car = g_car_slots[e];
        const DriverRecord& driver = g_drivers[car.driver];
        const int32_t team = driver.team;
        std::snprintf(number, sizeof number, "#%d", driver.start_number);
        std::snprintf(name, sizeof name, "%s", driver.name);
        fit_person_name(name, kNameRoom[column], g_font_d_widths);
        const char* team_name = team >= 1 && team <= kTeamCount ? g_teams[team].name : "";
        const int32_t engine = car.engine_type;
        const char* engine_name = engine >= 1 && engine <= kEngineCount ? g_engines[engine].name : "";
        if (team == 3 && engine == 1) std::snprintf(second, sizeof second, "%.40s", team_name);
        else std::snprintf(second, sizeof second, "%.20s %.20s", team_name, engine_name);
        // Where the line is too wide the engine's name loses words from its end.
        fit_words(second, kNameRoom[column], g_font_d_widths);
    }
    const int32_t first = kResultsLines + kTextsPerPlace * row;
    results_place_text(first, plate, y, kPlateWidth, kStyleDCentred, place);
    results_place_text(first + 1, plate, y + 10, kPlateWidth, kStyleDCentred, number);
    results_place_text(first + 2, x, y, kNameRoom[column], kStyleDLeft, name);
    results_place_text(first + 3, x, y + 10, kNameRoom[column], kStyleDLeft, second);
    results_place_text(first + 4, x, y + 20, kTextWidth, kStyleDLeft, r.text);
}

} // namespace

void draw_results_screen(uint32_t picture, int32_t element_count) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    for (int32_t i = 1; i <= element_count; ++i) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
    }
    load_picture(g_work_buffer, kMainResourceFile, picture);
    // No turn bar while the results show (it would be drawn into the board
    // the table rolls over); it comes back with the next player's screens.
    g_hot_seat = 0;
    g_turn_bar_shown = 0;
    // The bookkeeping runs once whatever builds the screen again.
    book_session_results(g_session_shown);
    // The track's plan at the left edge (a track without one shows none).
    if (g_track_path.result_picture > 0) {
        ScreenElement& p = screen_el(kResultsTrackPlan);
        load_sprite_set(p, static_cast<uint32_t>(g_track_path.result_picture), 0);
        place_element(p, 0, 150, 1, 1);
        make_static_image(p);
    }
    results_place_text(kResultsTitle, 6, 340, kTextWidth, kStyleDLeft, g_session_shown == 6 ? "Race result" : "Qualifying");
    for (int32_t row = 0; row < kResultRows; ++row) write_place(row);
    save_screen_background();
}

void close_results_screen() {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
    // The last player of the turn order is the current one again.
    if (g_player_count > 1 && g_turn_position != g_player_count) {
        pack_player_state(0, g_turn_position);
        g_turn_position = g_player_count;
        unpack_player_state(0, g_turn_position);
        g_current_team = g_player_team[player_at_position(g_turn_position)];
    }
    g_turn_position = std::max(g_player_count, 1);
    if (g_session_shown == 6) {
        g_weekend_over = 1;
        g_weekend_hub_done = 1;
        g_site_screen = 1;
        g_palette_replaced = 0;
    } else {
        g_palette_replaced = 1;
    }
    if (g_player_count > 1) {
        g_palette_replaced = 0;
        g_hot_seat = 1;
        g_turn_bar_shown = 1;
    }
}

namespace {

uint32_t g_results_picture = 0;
uint8_t g_results_was_left = 0;

ScreenElement& reveal_element() { return screen_el(kResultsReveal); }

void build_results() {
    leave_running_hub(1, 0);
    set_black_palette();
    draw_results_screen(g_results_picture, kResultsElements);
    g_help_hotspot_count = 0;   // the right button leaves; it opens no help
    // The table goes into the background; the board shows without it and
    // the table rolls into view row band by row band.
    static uint8_t plain[kScreenBytes];
    std::memcpy(plain, g_background_buffer, sizeof plain);
    for (int32_t i = 1; i <= kResultsElements; ++i) screen_el(i).dirty = screen_el(i).frame != 0 || screen_el(i).text != nullptr;
    redraw_dirty_screen_elements(kResultsElements);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    clear_all_element_dirty_flags();
    ScreenElement& reveal = reveal_element();
    reveal = ScreenElement{};   // words only: no behaviour, nothing drawn
    start_row_reveal(reveal, kTableBox.x, kTableBox.y, kTableBox.w, kTableBox.h, kTableRevealPeriod, kTableRevealRows);
    for (int32_t row = kTableBox.y; row < kTableBox.y + kTableBox.h; ++row)
        std::memcpy(g_work_buffer + row * kScreenWidth + kTableBox.x, plain + row * kScreenWidth + kTableBox.x,
                    static_cast<size_t>(kTableBox.w));
    present_screen();
    redraw_mouse_cursor();
    load_palette(g_current_palette, kMainResourceFile, rsc::race_weekend_palette);
    fade_in_palette(kScreenFadeStep);
    g_results_was_left = g_left_pressed;
    plat::trace("weekend-screen", "%d results of session %d", g_session_shown == 6 ? kRaceResultsScreen : kQualifyingResultsScreen, g_session_shown);
}

void step_results() {
    ScreenElement& reveal = reveal_element();
    const bool left = g_left_pressed && !g_results_was_left;
    g_results_was_left = g_left_pressed;
    if (reveal.param[kRevealDone]) {
        // Shown whole: a click leaves.
        if (left) end_screen(0);
    } else {
        // A held left button rolls the table in faster.
        reveal.param[kRevealStep] = g_left_pressed ? kTableRevealFastRows : kTableRevealRows;
        reveal_rows_upward(reveal);
    }
}

// The right button shows the table whole and leaves.
void leave_results() {
    ScreenElement& reveal = reveal_element();
    if (!reveal.param[kRevealDone]) finish_row_reveal(reveal);
    end_screen(0);
}

void close_results() {
    fade_out_palette(kScreenFadeStep);
    close_results_screen();
}

} // namespace

int32_t run_results_screen(uint32_t picture, int32_t action) {
    g_session_shown = action == kRaceResultsScreen ? 6 : 4;
    g_results_picture = picture;
    const ScreenRun run = {.name = "results",
                           .code = action,
                           .elements = kResultsElements,
                           .build = build_results,
                           .after_input = step_results,
                           .close = close_results,
                           .right_button = leave_results,
                           .holds_calendar = 1};
    run_screen(run);
    return 0;
}

void reset_results_screen_words() {
    reset_to_zero(g_session_shown);
    reset_to_zero(g_results_picture);
    reset_to_zero(g_results_was_left);
    reset_to_zero(g_results_texts);
}
