// The race renderers: digit displays, bars and gauges, markers, labels,
// styled texts and the race monitor's rows, each drawing its share of its
// element and nothing outside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "element_gallery_support.h"
#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_sprites.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "engine_resource_fixture.h"
#include "race/digit_glyphs.h"
#include "race/race_display_view.h"
#include "race/renderers.h"
#include "race/screen_words.h"
#include "race/session_renderers.h"
#include "race/weather.h"
#include "world/game_clock.h"
#include "world/weekend_state.h"
#include "screen_support.h"
#include "test_support.h"
#include "tools/writers/sprite_set.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// Glyph sets whose glyph g is a solid block of colour 100 + g, so that a
// row of the work buffer tells which glyph stands where.
struct BlockGlyphs {
    ResourceFixture fx;
    uint32_t next = 0x1000;

    void load(ScreenElement& e, int w, int h, int frames) {
        std::vector<writers::Bytes> set;
        for (int g = 1; g <= frames; ++g) set.push_back(writers::Bytes(static_cast<size_t>(w) * h, static_cast<uint8_t>(100 + g)));
        const writers::Bytes bytes = writers::encode_sprite_set_pixels(true, w, h, set);
        fx.put(next, bytes);
        load_sprite_set(e, next, 0);
        next += static_cast<uint32_t>(bytes.size() + 16);
    }
};

// (x, glyph) of each block met on the row, left to right.
std::vector<std::pair<int, int>> renderer_glyphs_on_row(int y, int from = 0, int to = 640) {
    std::vector<std::pair<int, int>> out;
    int last = -1;
    for (int x = from; x < to; ++x) {
        const int v = work_at(x, y);
        if (v > 100 && v <= 112 && v != last) out.push_back({x, v - 100});
        last = v > 100 && v <= 112 ? v : -1;
    }
    return out;
}

using Glyphs = std::vector<std::pair<int, int>>;

} // namespace

TEST(RaceRenderers, DigitDisplaysPlaceTheirGlyphs) {
    BlockGlyphs glyphs;
    glyphs.load(g_digit_font, 4, 5, 11);
    glyphs.load(g_clock_digits, 8, 7, 11);
    glyphs.load(g_stopwatch_digits, 15, 14, 11);
    struct Case {
        const char* name;
        void (*draw)(ScreenElement&);
        int32_t x, width, height, value;
        Glyphs expected;   // glyph frames: digit d is d + 1, ':' is 11
    } cases[] = {
        // 1234: sum 20, from 100 + 40 - 10.
        {"number", draw_digit_number, 100, 80, 6, 1234, {{130, 2}, {135, 3}, {140, 4}, {145, 5}}},
        {"number 7", draw_digit_number, 100, 80, 6, 7, {{138, 8}}},
        // 1:23:45 from 100 + 40 - 15, ':' advancing 3.
        {"lap time", draw_lap_time_digits, 100, 80, 6, 8345, {{125, 2}, {130, 11}, {133, 3}, {138, 4}, {143, 11}, {146, 5}, {151, 6}}},
        {"lap time below 0", draw_lap_time_digits, 100, 80, 6, -5, {{125, 1}, {130, 11}, {133, 1}, {138, 1}, {143, 11}, {146, 1}, {151, 1}}},
        // 09:30:15 from x, digits 9 apart, ':' 4.
        {"clock", draw_clock_digits, 100, 70, 7, 9 * 360000 + 30 * 6000 + 1500,
         {{100, 1}, {109, 10}, {118, 11}, {122, 4}, {131, 1}, {140, 11}, {144, 2}, {153, 6}}},
        // The stopwatch stops at 9:59.99; every glyph 17 apart.
        {"stopwatch", draw_stopwatch_digits, 100, 125, 14, 99999, {{100, 10}, {117, 11}, {134, 6}, {151, 10}, {168, 11}, {185, 10}, {202, 10}}},
        {"stopwatch at the cap", draw_stopwatch_digits, 100, 125, 14, 59999, {{100, 10}, {117, 11}, {134, 6}, {151, 10}, {168, 11}, {185, 10}, {202, 10}}},
        {"stopwatch 12.34 s", draw_stopwatch_digits, 100, 125, 14, 1234, {{100, 1}, {117, 11}, {134, 2}, {151, 3}, {168, 11}, {185, 4}, {202, 5}}},
        // A number wider than its display loses the glyphs that would leave it.
        {"number too wide", draw_digit_number, 100, 12, 6, 123456, {{101, 4}, {106, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_work_buffer();
        ScreenElement e = element_at(c.x, 50, c.width, c.height);
        e.value = c.value;
        c.draw(e);
        EXPECT_EQ(renderer_glyphs_on_row(52), c.expected);
        EXPECT_EQ(changed_outside(c.x, 50, c.width, c.height), 0);
    }
    free_element_frames(g_digit_font, 11);
    free_element_frames(g_clock_digits, 11);
    free_element_frames(g_stopwatch_digits, 11);
}

// The game's own small digits: 305 km/h shows all three digits in the
// panel bar's 19-pixel speed display.
TEST(RaceRenderers, AThreeDigitSpeedShowsWholeInThePanelBar) {
    HeadlessPlatform platform(true);
    load_digit_font();
    // The columns the number's ink spans.
    auto span_of = [](int32_t value) {
        clear_work_buffer();
        const uint8_t ground = g_work_buffer[463 * kScreenWidth + 240];
        ScreenElement e = element_at(248, 463, 19, 13);
        e.value = value;
        draw_digit_number(e);
        int32_t first = -1, last = -1;
        for (int32_t x = 240; x < 275; ++x)
            for (int32_t y = 463; y < 476; ++y)
                if (g_work_buffer[y * kScreenWidth + x] != ground) {
                    if (first < 0) first = x;
                    last = x;
                }
        EXPECT_EQ(changed_outside(248, 463, 19, 13), 0) << value;
        return first < 0 ? 0 : last - first + 1;
    };
    const int32_t two = span_of(30), three = span_of(305);
    EXPECT_GE(two, 8);
    EXPECT_GE(three, two + 4);
    free_digit_glyphs(g_digit_font);
}

// The weather monitor's curves: at 13:00 each box shows the day from 9:00
// (two slots a column), the value 0.42 of it above the box's bottom, and
// nothing of the afternoon still to come; the work buffer changes only in
// the boxes, and the background too when the curves are painted.
TEST(RaceRenderers, WeatherCurvesShowTheDayUpToItsHour) {
    int32_t* const curves[4] = {g_air_temperature, g_track_temperature, g_humidity, g_rain_amount};
    const int32_t values[4] = {30, 38, 20, 100};   // the last above the box: kept inside it
    for (int32_t g = 0; g < 4; ++g) std::fill(curves[g], curves[g] + kWeatherSlots, values[g]);
    const int32_t kept_time = g_date.time_of_day;
    g_date.time_of_day = 3240000 + 4 * 360000;
    const int32_t last_column = (4 * 360000) / 52364 + 1;
    const WeatherCurveBox boxes[4] = {{100, 100, 60, 20}, {100, 130, 60, 20}, {200, 100, 60, 20}, {200, 130, 60, 20}};
    for (const bool background : {false, true}) {
        clear_work_buffer();
        std::memset(g_background_buffer, 7, kScreenBytes);
        draw_weather_curves(boxes, background);
        for (int32_t g = 0; g < 4; ++g) {
            const WeatherCurveBox& b = boxes[g];
            const int32_t row = std::max(b.y + b.h - 1 - static_cast<int32_t>(values[g] * 0.42 + 0.5), b.y);
            for (int32_t x = b.x; x < b.x + b.w; ++x) {
                const bool drawn = g_work_buffer[row * kScreenWidth + x] != kWorkFill;
                EXPECT_EQ(drawn, x <= b.x + last_column) << g << " column " << x - b.x;
                EXPECT_EQ(g_background_buffer[row * kScreenWidth + x] != 7, background && drawn) << g << " " << x;
            }
        }
        int outside = 0;
        for (int32_t y = 0; y < kScreenHeight; ++y)
            for (int32_t x = 0; x < kScreenWidth; ++x) {
                bool in = false;
                for (const WeatherCurveBox& b : boxes) in = in || (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h);
                outside += !in && g_work_buffer[y * kScreenWidth + x] != kWorkFill;
            }
        EXPECT_EQ(outside, 0);
    }
    g_date.time_of_day = kept_time;
    for (int32_t g = 0; g < 4; ++g) std::fill(curves[g], curves[g] + kWeatherSlots, 0);
}

TEST(RaceRenderers, DigitStringWritesIntoItsHost) {
    BlockGlyphs glyphs;
    ScreenElement& set = g_screen_elements[150];
    glyphs.load(set, 4, 3, 12);
    ScreenElement host = element_at(100, 100, 40, 10);
    uint8_t* face = allocate_element_frame(host, 1, 400);
    allocate_element_frame(host, 2, 400);
    host.opaque = 1;
    struct Case {
        const char* text;
        int32_t source;
        std::vector<int> glyph_at;   // glyph per 4-pixel column of the display, right to left
    } cases[] = {
        {"12.5t", 150, {12, 5, 11, 2, 1}},
        {"9x0", 150, {10, 0, 9}},              // a character without glyph leaves a gap
        {"123456789", 150, {9, 8, 7, 6, 5}},   // no glyph left of the display
        {"12", 0, {0, 0}},                      // no glyph set: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::memset(face, 1, 400);
        ScreenElement e = element_at(112, 103, 20, 3);   // host columns 12 .. 31, rows 3 .. 5
        make_number_glyph_display(e, &host, 1, c.source);
        e.text = c.text;
        draw_digit_string(e);
        for (size_t i = 0; i < c.glyph_at.size(); ++i) {
            const int column = 32 - 4 * static_cast<int>(i + 1);
            const int expected = c.glyph_at[i] == 0 ? 1 : 100 + c.glyph_at[i];
            EXPECT_EQ(face[4 * 40 + column], expected) << i;
        }
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 40; ++x)
                if (y < 3 || y > 5 || x < 12 || x >= 32) {
                    EXPECT_EQ(face[y * 40 + x], 1) << x << "," << y;
                }
    }
    // With its draw flag the host reaches the work buffer.
    clear_work_buffer();
    ScreenElement e = element_at(112, 103, 20, 3);
    make_number_glyph_display(e, &host, 1, 150);
    e.text = "1";
    e.param[1] = 1;
    draw_digit_string(e);
    EXPECT_EQ(work_at(129, 104), 101);
    EXPECT_EQ(work_at(100, 100), 1);
    free_element_frames(host, 2);
    free_element_frames(set, 12);
}

TEST(RaceRenderers, BarsAndGaugesNeverLeaveTheirRange) {
    // Vertical bar: rows of 26 pixels rising from row 28, 25 for a full bar.
    struct Bar {
        int32_t kind, amount, maximum;
        int rows;
        uint8_t colour;
    } bars[] = {{1, 100, 100, 25, 92}, {2, 50, 100, 12, 124}, {1, 0, 100, 0, 92}, {1, 10, 0, 0, 92},
                {1, 1000, 100, 25, 92}, {1, 4, 100, 1, 92}, {3, 100, 100, 0, 92}, {1, -5, 100, 0, 92}};
    for (const Bar& b : bars) {
        SCOPED_TRACE(std::to_string(b.amount) + "/" + std::to_string(b.maximum));
        clear_work_buffer();
        ScreenElement e = element_at(200, 100, 26, 30);
        make_bar_display(e, b.kind, b.amount * 10000, b.maximum);
        draw_vertical_bar(e);
        int rows = 0;
        for (int y = 100; y < 130; ++y)
            if (count_colour(200, y, 26, b.colour) == 26) ++rows;
        EXPECT_EQ(rows, b.rows);
        if (b.rows > 0) {
            EXPECT_EQ(work_at(200, 128), b.colour);
            EXPECT_EQ(work_at(225, 128 - b.rows + 1), b.colour);
            EXPECT_EQ(work_at(200, 128 - b.rows), kWorkFill);
        }
        EXPECT_EQ(changed_outside(200, 100, 26, 30), 0);
    }

    // Range bar: (value - minimum) / (maximum - minimum) of 29 pixels, 7 rows.
    struct Range {
        int32_t value, minimum, maximum, width;
    } ranges[] = {{50, 0, 100, 14},    {100, 0, 100, 29},   {150, 0, 100, 29},   {-10, 0, 100, 0},
                  {5, 5, 5, 29},       {4, 5, 5, 0},        {75, 100, 0, 7},     {2147483647, -2147483647 - 1, 0, 29}};
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.value);
        clear_work_buffer();
        ScreenElement e = element_at(300, 300, 0, 0);
        make_mini_bar_display(e, r.value, r.maximum, r.minimum);
        draw_range_bar(e);
        EXPECT_EQ(count_colour(300, 300, 40, 153), r.width);
        EXPECT_EQ(count_colour(300, 306, 40, 153), r.width);
        EXPECT_EQ(changed_outside(300, 300, 29, 7), 0);
    }
    {
        // The pit stop's progress bars pass (lap, next stop lap, 0): lap 3
        // of 12 fills a quarter, not three quarters.
        clear_work_buffer();
        ScreenElement e = element_at(300, 300, 0, 0);
        make_mini_bar_display(e, 3, 12, 0);
        EXPECT_EQ(e.param[0], 12);
        EXPECT_EQ(e.param[1], 0);
        draw_range_bar(e);
        EXPECT_EQ(count_colour(300, 300, 40, 153), 7);
    }

    // Percent and ratio gauges: the picture, blanked beyond the share.
    BlockGlyphs pictures;
    struct Gauge {
        void (*draw)(ScreenElement&);
        int32_t value;
        int kept;
    } gauges[] = {{draw_percent_gauge, 0, 0},        {draw_percent_gauge, 100, 100}, {draw_percent_gauge, 40, 40},
                  {draw_percent_gauge, 150, 100},    {draw_percent_gauge, -5, 0},    {draw_ratio_gauge, 50000, 50},
                  {draw_ratio_gauge, 100000, 100},   {draw_ratio_gauge, 250000, 100}, {draw_ratio_gauge, -1, 0},
                  {draw_ratio_gauge, 33333, 33}};
    ScreenElement bar = element_at(100, 200, 100, 6);
    pictures.load(bar, 100, 6, 1);
    place_element(bar, 100, 200, 1, 0);
    g_game_state = 1;
    for (const Gauge& g : gauges) {
        SCOPED_TRACE(g.value);
        clear_work_buffer();
        bar.value = g.value;
        g.draw(bar);
        EXPECT_EQ(count_colour(100, 203, 100, 101), g.kept);
        EXPECT_EQ(count_colour(100, 203, 100, 0), 100 - g.kept);
        EXPECT_EQ(changed_outside(100, 200, 100, 6), 0);
    }
    free_element_frames(bar, 1);
}

TEST(RaceRenderers, FuelBarOfTheOwningPlayersCar) {
    static CarSetup setup;
    g_race_display_view.car_setup_of = [](int32_t car) -> const CarSetup* { return car == 4 ? &setup : nullptr; };
    struct Case {
        int32_t car, fuel, tank, width;
    } cases[] = {{4, 1000000, 100, 113}, {4, 600000, 100, 67}, {4, 2000000, 100, 113}, {4, 5000, 0, 0},
                 {4, -300, 100, 0},      {5, 1000000, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        setup.fuel = c.fuel;
        setup.tank_capacity = c.tank;
        clear_work_buffer();
        ScreenElement e = element_at(336, 24, 113, 10);
        make_progress_bar(e, c.car);
        draw_fuel_gauge_bar(e);
        for (int y = 24; y < 33; ++y) EXPECT_EQ(count_colour(336, y, 113, 91), c.width) << y;
        EXPECT_EQ(count_colour(336, 33, 113, 91), 0);
        EXPECT_EQ(changed_outside(336, 24, 113, 10), 0);
    }
    // An element elsewhere keeps the bar from spilling over its neighbours.
    setup.fuel = 1000000;
    setup.tank_capacity = 100;
    clear_work_buffer();
    ScreenElement e = element_at(400, 20, 20, 20);
    make_progress_bar(e, 4);
    draw_fuel_gauge_bar(e);
    EXPECT_EQ(changed_outside(400, 20, 20, 20), 0);
    EXPECT_EQ(count_colour(400, 24, 20, 91), 20);
    reset_race_display_view();
}

TEST(RaceRenderers, MarkersIconsAndSideLines) {
    BlockGlyphs sprites;
    sprites.load(g_marker_sprite, 3, 4, 3);
    struct Case {
        int32_t kind, value, x;   // x of the marker from the display's left, -1 none
        int frame;
    } cases[] = {
        {1, 10, 91 - 9, 1},   {2, 30, 70, 1},      {4, 30, 70, 2},     {5, -1, -1, 0},   {5, 0, 76, 1},
        {6, 10, 88 - 8, 1},   {7, 10, 81 - 8, 1},      {8, 0, -1, 0},      {8, 10, 58, 3},   {9, 10, 118 - 11, 2},
        {3, 5, 16, 1},        {3, -1, -1, 0},      {1, 1000, -1, 0},   {0, 10, -1, 0},   {10, 10, -1, 0},
        {1, -2147483647 - 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.value));
        clear_work_buffer();
        ScreenElement e = element_at(100, 100, 130, 4);
        make_scale_marker_display(e, 100, 100, 130, 4, c.value);
        e.param[0] = c.kind;
        draw_scale_marker(e);
        if (c.x < 0) {
            EXPECT_EQ(changed_outside(0, 0, 0, 0), 0);
        } else {
            EXPECT_EQ(renderer_glyphs_on_row(101), (Glyphs{{100 + c.x, c.frame}}));
        }
        EXPECT_EQ(changed_outside(100, 0, 130, 480), 0);
    }

    // The symbol row: frame 1 of the element value times, 23 apart, inside its box.
    ScreenElement row = element_at(50, 300, 10, 8);
    make_symbol_row_box(row, 3);
    sprites.load(row, 10, 8, 1);
    row.x = 50;
    row.y = 300;
    struct Row {
        int32_t value;
        Glyphs expected;
    } rows[] = {{3, {{50, 1}, {73, 1}, {96, 1}}}, {0, {}}, {99, {{50, 1}, {73, 1}, {96, 1}, {119, 1}, {142, 1}}}};
    for (const Row& r : rows) {
        clear_work_buffer();
        row.value = r.value;
        draw_repeated_icons(row);
        EXPECT_EQ(renderer_glyphs_on_row(303), r.expected) << r.value;
        EXPECT_EQ(changed_outside(50, 300, 117, 22), 0);
    }

    // The marked slider: the knob, then two lines down to the track box.
    clear_work_buffer();
    ScreenElement knob = element_at(120, 200, 3, 4);
    sprites.load(knob, 3, 4, 1);
    place_element(knob, 120, 200, 1, 0);
    make_marked_slider(knob, 100, 200, 80, 30, 1, 100, 170);
    draw_element_with_side_lines(knob);
    EXPECT_EQ(work_at(121, 202), 101);
    EXPECT_EQ(work_at(105, 225), 123);
    EXPECT_EQ(work_at(175, 225), 123);
    EXPECT_EQ(changed_outside(100, 200, 80, 30), 0);
    free_element_frames(knob, 1);
    free_element_frames(row, 1);
    free_element_frames(g_marker_sprite, 3);
}

TEST(RaceRenderers, StyledTextKeepsToItsElement) {
    ResourceFixture fx;
    load_gallery_fonts(fx);
    struct Case {
        int32_t style, width;
        const char* text;
        int32_t colour;
        int drawn_x, drawn_to;   // columns of row y + 1 that hold ink
        uint8_t ink;
    } cases[] = {
        {1, 100, "AB", 0, 100, 112, gallery_colour::kInkA},
        {2, 100, "AB", 0, 100, 120, gallery_colour::kInkB},
        {5, 100, "AB", 0, 144, 156, gallery_colour::kInkA},     // centred: 100 + (100 - 12) / 2
        {2, 25, "ABCD", 0, 100, 120, gallery_colour::kInkB},    // cut to two letters of 10
        {12, 100, "AB", 148, 144, 156, 148},                    // font D in the element's colour
        {8, 100, "AB", 148, 100, 112, gallery_colour::kInkD},   // font D in its own colours
        {3, 100, "AB", 0, 188, 200, gallery_colour::kInkA},     // right-aligned, ending at p1
        {0, 100, "AB", 0, 0, 0, 0},
        {17, 100, "AB", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        clear_work_buffer();
        ScreenElement e = element_at(100, 100, c.width, 10);
        make_styled_text_element_with_params(e, c.colour, 100 + c.width, 100, c.width, 10, c.style);
        e.text = c.text;
        draw_styled_text(e);
        int first = -1, last = -1;
        for (int x = 0; x < 640; ++x)
            if (work_at(x, 101) != kWorkFill) {
                if (first < 0) first = x;
                last = x;
            }
        if (c.ink == 0) {
            EXPECT_EQ(first, -1);
            continue;
        }
        EXPECT_GE(first, c.drawn_x);
        EXPECT_LT(last, c.drawn_to);
        EXPECT_GT(count_colour(c.drawn_x, 101, c.drawn_to - c.drawn_x, c.ink), 0);
        EXPECT_EQ(changed_outside(100, 100, c.width, 10), 0);
    }
    ScreenElement e = element_at(100, 100, 50, 10);
    make_text_element(e, 50, 10, 2);
    e.text = nullptr;
    clear_work_buffer();
    draw_styled_text(e);
    EXPECT_EQ(changed_outside(0, 0, 0, 0), 0);
}

namespace {

// The same texts drawn with the fonts directly: what a renderer must leave.
std::vector<uint8_t> expected_buffer(const std::function<void()>& draw) {
    clear_work_buffer();
    draw();
    return std::vector<uint8_t>(g_work_buffer, g_work_buffer + kScreenBytes);
}

CarSetup g_cars[4];

} // namespace

TEST(RaceRenderers, CarLabelsOfTheStandingsList) {
    ResourceFixture fx;
    load_gallery_fonts(fx);
    std::strcpy(g_drivers[3].short_name, "BERGER");
    g_car_slots[6].driver = 3;
    for (int n = 1; n <= 3; ++n) g_cars[n] = CarSetup{};
    g_cars[1].race_entry = 6;
    g_cars[2].dropped_out = 1;
    g_race_display_view.player_car_setup = [](int32_t n) -> const CarSetup* { return n >= 1 && n <= 3 ? &g_cars[n] : nullptr; };

    struct Case {
        int32_t x, entry, game_state, screen;
        const char* label;
        const char* name;
    } cases[] = {
        {50, 6, 1, 0, "Car 1", "BERGER"},
        {250, 6, 2, 0, "Car 2 (ausgefallen)", "BERGER"},   // the German word stays as the game has it
        {250, 6, 1, 0, "Car 2", "BERGER"},
        {400, -1, 2, 0, "TCar", "EMPTY"},
        {199, 99, 2, 0, "Car 1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto expected = expected_buffer([&] {
            draw_text_left(c.x + 25, 119, c.label, 0, g_font_a, g_font_a_widths, g_char_map);
            draw_text_left(c.x + 25, 108, c.name, 0, g_font_b, g_font_b_widths, g_char_map);
        });
        clear_work_buffer();
        g_game_state = c.game_state;
        g_screen_action = c.screen;
        ScreenElement e = element_at(c.x, 100, 150, 30);
        make_standings_list(e, 1, 0, c.entry);
        draw_car_driver_label(e);
        EXPECT_EQ(std::memcmp(expected.data(), g_work_buffer, kScreenBytes), 0);
    }
    // On the set-up screen: only the surname of the player's car by x, centred.
    const auto expected = expected_buffer([] { draw_text_centred(75, 113, 136, "BERGER", g_font_b, g_font_b_widths, g_char_map); });
    clear_work_buffer();
    g_screen_action = kSetupScreenCode;
    ScreenElement e = element_at(50, 100, 150, 30);
    make_standings_list(e, 1, 0, -1);
    draw_car_driver_label(e);
    EXPECT_EQ(std::memcmp(expected.data(), g_work_buffer, kScreenBytes), 0);
    g_screen_action = 0;
    reset_race_display_view();
}

namespace {

MonitorRowCar g_row_car;

bool row_car(int32_t car, MonitorRowCar& out) {
    if (car != 2) return false;
    out = g_row_car;
    return true;
}

void fixed_time(int32_t time, char* buffer, int32_t, int32_t) { std::snprintf(buffer, 24, "T%d", time); }
void fixed_speed(int32_t time, char* buffer) { std::snprintf(buffer, 24, "S%d", time); }

// A column as the monitor draws it: glyph by glyph in one colour.
void column(bool numbers, int x, int y, const char* text, uint8_t colour, bool right) {
    ScreenElement& glyphs = numbers ? g_font_a : g_font_b;
    const uint8_t* widths = numbers ? g_font_a_widths : g_font_b_widths;
    int pen = x;
    if (right) pen -= measure_text_width_by_char(text, widths);
    for (const char* c = text; *c != '\0'; ++c) {
        const uint8_t glyph = g_char_map[static_cast<uint8_t>(*c)];
        if (glyph != kNoGlyph && glyphs.frames[glyph] != nullptr) {
            place_element(glyphs, pen, y, glyph, 0);
            draw_element_in_colour(g_work_buffer, glyphs, colour);
        }
        pen += widths[static_cast<uint8_t>(*c)];
    }
}

} // namespace

TEST(RaceRenderers, MonitorRowsOfTheRaceAndThePractice) {
    ResourceFixture fx;
    load_gallery_fonts(fx);
    std::strcpy(g_drivers[5].short_name, "DELA ROSA");
    std::strcpy(g_drivers[8].short_name, "PANIS");
    g_drivers[8].team = 2;
    g_drivers[8].season_points = 7;
    std::strcpy(g_teams[2].name, "Ligne");
    std::strcpy(g_engines[3].name, "Mugen");
    g_race_display_view.monitor_row_car = row_car;
    g_race_display_view.format_race_time = fixed_time;
    g_race_display_view.format_speed = fixed_speed;
    g_row_car = MonitorRowCar{8, 14, 21, 1, 3, 3100, 5600, 8300, 3000, 5500, 8200, 2, 2400, 2300, 3, 5, 10, "+2.5",
                              "+2.4", "+2.3"};
    for (int32_t& car : g_timing_row_car) car = -1;
    g_timing_row_car[3] = 2;
    g_test_run = 0;
    ScreenElement e = element_at(60, 200, 560, 10);
    e.value = 4;

    // The race: row number, start number, name, team, laps, times, speeds, gaps, stops.
    set_weekend_state(WeekendState::Session);
    g_session_kind = SessionKind::Race;
    g_timing_point = TimingPoint::Line;
    auto race = expected_buffer([] {
        column(true, 84, 200, "04", 3, false);
        column(true, 99, 200, "14", 3, false);
        column(false, 111, 200, "Panis", 255, false);
        column(false, 183, 200, "Ligne", 3, false);
        column(true, 214, 200, "20", 3, false);
        column(false, 273, 200, "T8300", 255, true);
        column(false, 314, 200, "S8300", 255, true);
        column(false, 355, 200, "T8200", 255, true);
        column(false, 395, 200, "S8200", 255, true);
        column(false, 440, 200, "+2.4", 255, true);
        column(false, 485, 200, "+2.3", 255, true);
        column(true, 501, 200, "2", 255, true);
        column(false, 537, 200, "T2400", 255, true);
        column(false, 571, 200, "T2300", 255, true);
    });
    clear_work_buffer();
    draw_timing_monitor_row(e);
    EXPECT_EQ(std::memcmp(race.data(), g_work_buffer, kScreenBytes), 0);

    // The practice sessions follow the chosen timing point; laps left of 12.
    g_session_kind = SessionKind::Training;
    g_timing_point = TimingPoint::Split2;
    auto practice = expected_buffer([] {
        column(true, 84, 200, "04", 3, false);
        column(true, 103, 200, "14", 3, false);
        column(false, 118, 200, "Panis", 255, false);
        column(true, 205, 200, "07", 255, true);
        column(false, 221, 200, "Ligne", 255, false);
        column(false, 253, 200, "Mugen", 5, false);
        column(false, 296, 200, "T5600", 255, false);
        column(false, 344, 200, "S5600", 255, false);
        column(false, 387, 200, "T5500", 255, false);
        column(false, 433, 200, "S5500", 255, false);
        column(true, 503, 200, "03", 255, true);
        column(true, 539, 200, "05", 255, true);
        column(true, 566, 200, "02", 255, false);
    });
    clear_work_buffer();
    draw_timing_monitor_row(e);
    EXPECT_EQ(std::memcmp(practice.data(), g_work_buffer, kScreenBytes), 0);

    // Laps left: 12 (99 in a test run) less the crossings, never below 0.
    struct Left {
        int32_t test_run, crossed;
        const char* shown;
    } lefts[] = {{0, 13, "00"}, {0, 12, "00"}, {1, 10, "89"}, {1, 120, "00"}};
    for (const Left& l : lefts) {
        g_test_run = l.test_run;
        g_row_car.laps_crossed = l.crossed;
        clear_work_buffer();
        draw_timing_monitor_row(e);
        const std::vector<uint8_t> drawn(g_work_buffer, g_work_buffer + kScreenBytes);
        clear_work_buffer();
        column(true, 566, 200, l.shown, 255, false);
        for (int y = 200; y < 210; ++y)
            for (int x = 566; x < 580; ++x) EXPECT_EQ(drawn[y * 640 + x], g_work_buffer[y * 640 + x]) << l.crossed;
    }
    g_test_run = 0;

    // Drivers 5 and 11 keep their first three letters as stored.
    g_row_car.driver = 5;
    g_session_kind = SessionKind::Race;
    const auto named = expected_buffer([] { column(false, 111, 200, "DELa rosa", 255, false); });
    clear_work_buffer();
    draw_timing_monitor_row(e);
    for (int y = 200; y < 210; ++y)
        for (int x = 111; x < 183; ++x) EXPECT_EQ(g_work_buffer[y * 640 + x], named[y * 640 + x]);
    g_row_car.driver = 8;

    // Nothing for an empty row, a car without a time at the point, or a row out of range.
    struct Empty {
        int32_t row, car, lap_time;
    } empties[] = {{4, -1, 8300}, {4, 2, 0}, {0, 2, 8300}, {25, 2, 8300}};
    g_timing_point = TimingPoint::Line;
    for (const Empty& n : empties) {
        g_timing_row_car[3] = n.car;
        g_row_car.lap_time = n.lap_time;
        e.value = n.row;
        clear_work_buffer();
        draw_timing_monitor_row(e);
        EXPECT_EQ(changed_outside(0, 0, 0, 0), 0) << n.row << "/" << n.car;
    }
    reset_race_display_view();
}

// The garage's six-row monitor draws the name and the gap in the race
// monitor font: names in capitals from x + 24, the gap ending at x + 211,
// each character advancing by the font's own width. The test font's glyph g
// is a bar one pixel wide and g % 14 + 1 high at its left column (the
// blank, 38, is empty), so each bar tells the glyph and where it stands.
TEST(RaceRenderers, TheGaragesMonitorRowsUseTheMonitorFont) {
    ResourceFixture fx;
    constexpr int kW = 16, kH = 14;
    std::vector<writers::Bytes> set;
    for (int g = 1; g <= kMonitorFontGlyphs; ++g) {
        writers::Bytes frame(static_cast<size_t>(kW) * kH, 0);
        if (g != kMonitorBlankGlyph)
            for (int y = 0; y <= g % kH; ++y) frame[static_cast<size_t>(y) * kW] = 7;
        set.push_back(frame);
    }
    fx.put(0x2000, writers::encode_sprite_set_pixels(false, kW, kH, set));
    load_sprite_set(g_monitor_font, 0x2000, 0);
    init_monitor_font_map();
    std::strcpy(g_drivers[8].short_name, "PANIS");
    g_race_display_view.monitor_row_car = row_car;
    for (int32_t& car : g_timing_row_car) car = -1;
    g_timing_row_car[3] = 2;
    g_timing_point = TimingPoint::Line;
    set_weekend_state(WeekendState::GarageView);
    ScreenElement e = element_at(115, 334, 215, 17);
    e.value = 4;
    // (x, bar height) of each glyph drawn (in colour 255) right of the place dot.
    auto bars = [] {
        std::vector<std::pair<int, int>> out;
        for (int x = 135; x < 340; ++x) {
            int h = 0;
            for (int y = 336; y < 336 + kH; ++y) h += work_at(x, y) == 255 ? 1 : 0;
            if (h > 0) out.push_back({x, h});
        }
        return out;
    };
    struct Case {
        const char* gap;
        int32_t lap_time;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        // P A N I S from 139 (widths 9, 12, 12, 5); "1 lap" ends at 326:
        // 1 (9), the blank (8), l (7), a (12), p (9) from 281.
        {"1 lap", 8300, {{139, 3}, {148, 2}, {160, 1}, {172, 10}, {177, 6}, {281, 1}, {298, 14}, {305, 1}, {317, 2}}},
        // A gap time from 326 - 54: '+' is a blank 8 wide, then 1 (9), ':' (5),
        // 0 and 2 (9), '.' (5) and 5.
        {"+1:02.5", 8300,
         {{139, 3}, {148, 2}, {160, 1}, {172, 10}, {177, 6}, {280, 1}, {289, 13}, {294, 14}, {303, 2}, {312, 10}, {317, 5}}},
        // No time at the timing point: the place dot only.
        {"1 lap", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        g_row_car = MonitorRowCar{8, 14, 21, 1, 3, 3100, 5600, c.lap_time, 3000, 5500, 8200, 2, 2400, 2300, 3, 5, 10,
                                  c.gap, "", ""};
        clear_work_buffer();
        draw_timing_monitor_row(e);
        EXPECT_EQ(bars(), c.expected);
    }
    free_element_frames(g_monitor_font, g_monitor_font.frame_count);
    set_weekend_state(WeekendState::Session);
    reset_race_display_view();
}
