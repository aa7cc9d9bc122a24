// Element constructors, setters and the behaviour table: the words each kind
// starts with, the special layouts (captions, dates, pop-ups, animations,
// markers) and what the setters write.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviours.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/element_sprites.h"
#include "engine/fonts.h"
#include "engine/hotspots.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "engine_resource_fixture.h"
#include "engine/people_photos.h"
#include "race/screen_words.h"

namespace {

// A distinct stand-in routine per slot, so that a test sees which slot a
// constructor read.
template <int N>
void fake_behaviour(ScreenElement*, int32_t, int32_t) {}

// The fold expression stores fake_behaviour<N> in slot N for every N in the sequence. Each slot
// then holds a different function pointer, so comparing an element's routine with the table shows
// which slot a constructor copied.
template <int... N>
void install_fakes(std::integer_sequence<int, N...>) {
    ((g_element_behaviours[N] = fake_behaviour<N>), ...);
}

// Fills every slot from 0 to kBehaviourSlotCount - 1. Each test calls this before building
// elements, because the expectations compare e.behaviour with g_element_behaviours[slot]. That
// comparison only tells slots apart while each slot holds its own routine.
void install_fake_behaviours() { install_fakes(std::make_integer_sequence<int, kBehaviourSlotCount>{}); }

// A fresh element at (100, 50), 40 x 20, with sentinel words, so that a test
// sees which words a constructor wrote and which it left.
ScreenElement fresh() {
    // Value-initialising zeroes every field, so any field not set below starts at 0. The 40 x 20
    // size is set before placing, and the placement tests expect these sizes to survive on kinds
    // that keep their box.
    ScreenElement e{};
    e.width = 40;
    e.height = 20;
    // Position (100, 50) is what the "where it stands" cases expect back, with offset 50 * 640 +
    // 100 = 32100.
    place_element(e, 100, 50, 1, 0);
    e.value = -77;
    // Every word starts at -77 (kUnchanged), so a word still holding -77 after a constructor or
    // setter was never written.
    for (int32_t& p : e.param) p = -77;
    // Click sample 99 is the marker the case tables use for a sound the constructor left alone.
    set_element_click_sound(e, 99, 1, 1, 1);
    return e;
}

// Words are named p1..p9 but stored from index 0, so p(e, k) reads param[k - 1]. For example, p9
// is param[8], which the date tests write directly.
int32_t p(const ScreenElement& e, int k) { return e.param[k - 1]; }

// Must stay equal to the -77 that fresh() writes, or every "left as it was" expectation breaks.
constexpr int kUnchanged = -77;

// One row per constructor: the builder, the slot whose routine it must install, the expected value
// and click sound, and the listed words.
struct ConstructorCase {
    const char* name;
    std::function<void(ScreenElement&)> build;
    BehaviourSlot slot;
    int32_t value;
    // Only the listed words are checked; words not listed may hold anything afterwards.
    std::vector<std::pair<int, int32_t>> params;   // (k, pk)
    // Sample 0 means no click sound. Rate, loop and volume are only checked for other samples, so
    // for 0 and 99 click_volume is not compared.
    int32_t click_sample;                          // 99 = left as it was
    int32_t click_volume;
};

} // namespace

TEST(ElementConstructors, StoreTheirKindsRoutineWordsAndClickSound) {
    // Must run before the builders, since each constructor copies its routine out of the table.
    install_fake_behaviours();
    // Some rows show derived words. The vertical slider (100, 199, 3) keeps 100 in p1 and p5, but
    // puts 200 in p6, one past its second bound. The bar display turns 1234567 into p1 123, which
    // fits integer division by 10000, as the bar setter below turns 259999 into 25.
    const ConstructorCase cases[] = {
        {"press", [](ScreenElement& e) { make_press_button(e, 5); }, kBehaviourPressButton, 5, {}, 7, 30},
        {"push", [](ScreenElement& e) { make_push_button(e, 6); }, kBehaviourPushButton, 6, {{3, 0}}, 1, 30},
        {"repeat", [](ScreenElement& e) { make_repeat_button(e, 7, 30, 4); }, kBehaviourRepeatButton, 7,
         {{1, 30}, {2, 4}, {3, 0}, {4, 0}}, 7, 30},
        {"toggle", [](ScreenElement& e) { make_toggle_button(e, 8); }, kBehaviourToggleButton, 8,
         {{1, 0}, {2, kUnchanged}, {3, 0}}, 7, 30},
        {"click area", [](ScreenElement& e) { make_click_area(e, 255); }, kBehaviourClickArea, 255, {{1, 0}}, 7, 30},
        {"select", [](ScreenElement& e) { make_select_button(e, 9, 1); }, kBehaviourSelectButton, 9,
         {{1, 1}, {2, 0}}, 3, 30},
        {"standings", [](ScreenElement& e) { make_standings_list(e, 10, 1, -1); }, kBehaviourStandingsList, 10,
         {{1, 1}, {2, -1}}, 3, 30},
        {"hover", [](ScreenElement& e) { make_hover_button(e, 11); }, kBehaviourHoverButton, 11, {{1, 0}, {2, 0}},
         4, 15},
        {"hover 2", [](ScreenElement& e) { make_hover_button_two_hotspots(e, 11, 12); },
         kBehaviourHoverButtonTwoHotspots, 11, {{1, 0}, {2, 0}, {3, 12}}, 4, 15},
        {"highlight", [](ScreenElement& e) { make_highlight_image(e, 13); }, kBehaviourHighlightImage, 13,
         {{1, 0}, {2, 0}}, 4, 30},
        {"h slider", [](ScreenElement& e) { make_horizontal_slider(e, 14, 20, 300); }, kBehaviourHorizontalSlider, 14,
         {{1, 20}, {2, 300}, {3, 0}, {9, 0}}, 0, 1},
        {"v slider", [](ScreenElement& e) { make_vertical_slider(e, 15, 100, 199, 3); }, kBehaviourVerticalSlider, 15,
         {{1, 100}, {2, 199}, {3, 0}, {5, 100}, {6, 200}, {7, 3}}, 0, 1},
        {"stepped", [](ScreenElement& e) { make_stepped_slider(e, 16, 159, 413, 9); }, kBehaviourSteppedSlider, 16,
         {{1, 159}, {2, 413}, {3, 0}, {5, 9}}, 0, 1},
        {"marked", [](ScreenElement& e) { make_marked_slider(e, 10, 20, 200, 30, 17, 15, 180); },
         kBehaviourMarkedSlider, 17, {{1, 15}, {2, 180}, {3, 0}, {5, 10}, {6, 20}, {7, 200}, {8, 30}}, 0, 1},
        {"double bar", [](ScreenElement& e) { make_double_bar_slider(e, 10, 20, 200, 30, 18, 15, 180); },
         kBehaviourDoubleBarSlider, 18, {{1, 15}, {2, 180}, {5, 10}, {8, 30}}, 0, 1},
        {"setup scale", [](ScreenElement& e) { make_setup_scale_display(e, 1, 2, 3, 4, 5); },
         kBehaviourSetupScaleDisplay, kUnchanged, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 0, 1},
        {"budget", [](ScreenElement& e) { make_leader_budget_slider(e, 19, 60, 160, 100); },
         kBehaviourLeaderBudgetSlider, 19, {{1, 60}, {2, 160}, {3, 0}, {9, 100}}, 0, 1},
        {"date", [](ScreenElement& e) { make_date_advance_text(e, 80, 9, 6, 20, 21); }, kBehaviourDateAdvanceText, 6,
         {{1, 20}, {2, 21}, {3, 0}, {9, 0}}, 0, 1},
        {"glyph number", [](ScreenElement& e) { make_number_glyph_display(e, nullptr, 22, 33); },
         kBehaviourNumberGlyphDisplay, 22, {{1, 0}, {2, 0}, {8, 33}}, 0, 1},
        {"picture", [](ScreenElement& e) { make_picture_element(e); }, kBehaviourPictureElement, kUnchanged, {}, 0, 1},
        {"static", [](ScreenElement& e) { make_static_image(e); }, kBehaviourStaticImage, kUnchanged, {}, 0, 1},
        {"switchable", [](ScreenElement& e) { make_switchable_image(e); }, kBehaviourSwitchableImage, kUnchanged,
         {{2, kUnchanged}}, 99, 1},
        {"two-state", [](ScreenElement& e) { make_two_state_indicator(e, 1); }, kBehaviourTwoStateIndicator, 1, {}, 0,
         1},
        {"animation", [](ScreenElement& e) { make_animation(e, 16, 6); }, kBehaviourAnimation, 6, {}, 99, 1},
        {"random", [](ScreenElement& e) { make_random_animation(e, 4, 25); }, kBehaviourRandomAnimation, 25,
         {{1, 25}}, 99, 1},
        {"blinking", [](ScreenElement& e) { make_blinking_element(e, 1); }, kBehaviourBlinkingElement, 1,
         {{1, 1}, {2, 1}, {3, 50}, {4, 0}}, 0, 1},
        {"text", [](ScreenElement& e) { make_text_element(e, 90, 10, 5); }, kBehaviourTextElement, 5, {}, 0, 1},
        {"styled", [](ScreenElement& e) { make_styled_text_element(e, 148, 90, 10, 12); },
         kBehaviourStyledTextElement, 12, {{9, 148}}, 0, 1},
        {"text params", [](ScreenElement& e) { make_text_element_with_params(e, 300, 60, 90, 10, 3); },
         kBehaviourTextElement, 3, {{1, 300}, {2, 60}}, 0, 1},
        {"styled params", [](ScreenElement& e) { make_styled_text_element_with_params(e, 5, 300, 60, 90, 10, 13); },
         kBehaviourStyledTextElement, 13, {{1, 300}, {2, 60}, {9, 5}}, 0, 1},
        {"digits", [](ScreenElement& e) { make_digit_display(e, 10, 20, 80, 20, 42); }, kBehaviourDigitDisplay, 42, {},
         0, 1},
        {"clock", [](ScreenElement& e) { make_clock_display(e, 10, 20, 63, 7, 3240000); }, kBehaviourClockDisplay,
         3240000, {}, 0, 1},
        {"timing list", [](ScreenElement& e) { make_timing_list_display(e, 249, 289, 135, 96, 1, 272, 290); },
         kBehaviourTimingListDisplay, 1, {{2, 272}, {3, 290}}, 0, 1},
        {"track map", [](ScreenElement& e) { make_track_map_display(e, 438, 289, 146, 99, 3, 4, 5, 5); },
         kBehaviourTrackMapDisplay, kUnchanged, {{1, 3}, {2, 4}, {3, 5}}, 99, 1},
        {"mini bar", [](ScreenElement& e) { make_mini_bar_display(e, 50, 10, 90); }, kBehaviourMiniBarDisplay, 50,
         {{1, 10}, {2, 90}}, 0, 1},
        {"bar", [](ScreenElement& e) { make_bar_display(e, 2, 1234567, 1000); }, kBehaviourBarDisplay, 2,
         {{1, 123}, {2, 1000}}, 0, 1},
        {"bar gauge", [](ScreenElement& e) { make_bar_gauge_display(e, 70000, 1, 2); }, kBehaviourBarGaugeDisplay,
         70000, {{1, 1}, {2, 2}}, 0, 1},
        {"level", [](ScreenElement& e) { make_level_bar(e, 50000); }, kBehaviourLevelBar, 50000, {}, 0, 1},
        {"tyre fuel", [](ScreenElement& e) { make_tyre_fuel_gauge(e, 50); }, kBehaviourTyreFuelGauge, 50, {}, 0, 1},
        {"counter", [](ScreenElement& e) { make_counter_box(e, 3); }, kBehaviourCounterBox, 3, {{7, 0}}, 0, 1},
        {"text list", [](ScreenElement& e) { make_text_list_display(e, 1, 2, 100, 8, 9, 1, 2, 3, 4); },
         kBehaviourTextListDisplay, 9, {{1, 1}, {4, 4}, {5, 0}, {9, 0}}, 0, 1},
        {"wipe", [](ScreenElement& e) { make_wipe_display(e, 50000); }, kBehaviourWipeDisplay, 50000, {}, 0, 1},
        {"progress", [](ScreenElement& e) { make_progress_bar(e, 3); }, kBehaviourProgressBar, 3, {}, 99, 1},
        {"weather", [](ScreenElement& e) { make_weather_gauges(e); }, kBehaviourWeatherGauges, kUnchanged, {}, 0, 1},
        {"caption display", [](ScreenElement& e) { make_caption_display(e, 7); }, kBehaviourCaptionDisplay, 0,
         {{1, 7}}, 99, 1},
        {"fax", [](ScreenElement& e) { make_fax_text(e, 1, 2, 3, 4); }, kBehaviourFaxText, kUnchanged, {}, 99, 1},
        {"message box", [](ScreenElement& e) { make_message_box_element(e); }, kBehaviourMessageBoxElement, kUnchanged,
         {}, 99, 1},
    };
    // Each case builds on its own fresh element, so nothing written by one row can satisfy the
    // next.
    for (const ConstructorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenElement e = fresh();
        c.build(e);
        // Compares pointers, not behaviour: with fake routines installed, a match proves which
        // slot was read.
        EXPECT_EQ(e.behaviour, g_element_behaviours[c.slot]);
        EXPECT_EQ(e.value, c.value);
        for (const auto& [k, v] : c.params) EXPECT_EQ(p(e, k), v) << "p" << k;
        EXPECT_EQ(e.click_sample, c.click_sample);
        // The rate of 22050 and loop of 0 are expected from every constructor that assigns a real
        // click sample.
        if (c.click_sample != 0 && c.click_sample != 99) {
            EXPECT_EQ(e.click_rate, 22050);
            EXPECT_EQ(e.click_loop, 0);
            EXPECT_EQ(e.click_volume, c.click_volume);
        }
    }
}

// Kinds with their own layout overwrite position and size; the "where it stands" rows keep (100,
// 50) but still replace the size.
TEST(ElementConstructors, PlaceAndSizeTheirElements) {
    install_fake_behaviours();
    struct Case {
        const char* name;
        std::function<void(ScreenElement&)> build;
        int32_t x, y, width, height, opaque;
    } cases[] = {
        {"small toggle", [](ScreenElement& e) { make_small_toggle_button(e, 7, 8, 1); }, 7, 8, 30, 30, 0},
        {"digits", [](ScreenElement& e) { make_digit_display(e, 10, 20, 80, 20, 1); }, 10, 20, 80, 20, 1},
        {"monitor", [](ScreenElement& e) { make_race_monitor_display(e, 80, 300, 540, 10, 1); }, 80, 300, 540, 10, 1},
        {"text where it stands", [](ScreenElement& e) { make_text_element(e, 90, 10, 2); }, 100, 50, 90, 10, 1},
        {"mini bar where it stands", [](ScreenElement& e) { make_mini_bar_display(e, 1, 0, 2); }, 100, 50, 29, 7, 0},
        {"symbol row", [](ScreenElement& e) { make_symbol_row_box(e, 1); }, 100, 50, 117, 22, 0},
        {"shaded", [](ScreenElement& e) { make_shaded_click_area(e, 5, 6, 70, 30, 1, nullptr); }, 5, 6, 70, 30, 1},
        {"render view", [](ScreenElement& e) { make_render_view_element(e, 84, 102, 480, 224); }, 84, 102, 480, 224,
         1},
        {"line graph", [](ScreenElement& e) { make_line_graph(e, 3, 4, 112, 50, 1, 2, "x", 4, "u", 5); }, 3, 4, 112,
         50, 1},
    };
    // SCOPED_TRACE names the failing constructor, since many rows share the same expectations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenElement e = fresh();
        c.build(e);
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.y, c.y);
        // The offset is the element's byte position on a 640-pixel-wide screen. For the digits row
        // at (10, 20) that is 20 * 640 + 10 = 12810.
        EXPECT_EQ(e.offset, c.y * 640 + c.x);
        EXPECT_EQ(e.width, c.width);
        EXPECT_EQ(e.height, c.height);
        EXPECT_EQ(e.opaque, c.opaque);
    }
    // The symbol row box also sets its rectangle fields to the same 117 x 22 as its size.
    ScreenElement row = fresh();
    make_symbol_row_box(row, 1);
    EXPECT_EQ(row.rect_width, 117);
    EXPECT_EQ(row.rect_height, 22);
}

TEST(ElementConstructors, CaptionLayoutInTheElementsFont) {
    install_fake_behaviours();
    // All widths are cleared so that only 'W' has a width, and the caption arithmetic below
    // depends on that one glyph.
    std::memset(g_font_a_widths, 0, 256);
    std::memset(g_font_b_widths, 0, 256);
    g_font_a_widths['W'] = 10;   // "WWWWW" is 50 pixels in font A
    g_font_b_widths['W'] = 4;
    // The character map must be built before indexing font D, whose widths are looked up by the
    // mapped code rather than by the character itself.
    init_char_map();
    std::memset(g_font_d_widths, 0, 256);
    g_font_d_widths[g_char_map[static_cast<uint8_t>('W')]] = 7;

    ScreenElement e = fresh();
    make_caption_button(e, 3, 0, "WWWWW", 200, 90, 40, kCaptionFontA, 1);
    // Font A gives "WWWWW" 5 * 10 = 50 pixels in a 40-pixel box, and (40 - 50) >> 1 = -5 from x
    // 200.
    EXPECT_EQ(p(e, 2), 195);   // 5 pixels left of a box narrower than the caption
    EXPECT_EQ(p(e, 3), 90);
    EXPECT_EQ(p(e, 4), kCaptionFontA);
    EXPECT_EQ(p(e, 5), 1);
    EXPECT_STREQ(e.text, "WWWWW");
    make_caption_button(e, 3, 0, "WWW", 200, 90, 40, kCaptionFontB, 0);
    // Font B gives "WWW" 3 * 4 = 12 pixels, and 200 + ((40 - 12) >> 1) = 214.
    EXPECT_EQ(p(e, 2), 214);
    make_caption_button(e, 3, 0, "WWW", 200, 90, 40, kCaptionFontD, 0);
    EXPECT_EQ(p(e, 2), 209);   // (40 - 21) >> 1

    // Each caption is centred in its own 60-pixel box. "WW" is 20 pixels, so 10 + 20 = 30. "W" is
    // 10 pixels, so 300 + 25 = 325. The second y and text go to p7 and text2.
    make_two_caption_button(e, 4, 1, "WW", "W", 10, 11, 300, 12, 60, kCaptionFontA, 0);
    EXPECT_EQ(p(e, 2), 30);
    EXPECT_EQ(p(e, 3), 11);
    EXPECT_EQ(p(e, 6), 325);
    EXPECT_EQ(p(e, 7), 12);
    EXPECT_STREQ(e.text2, "W");

    // Gauge control: caption height 7 for font A, 9 for the others.
    struct Case {
        // p4 is the caption's x and p5 its y. With alignment 1 the 50-pixel caption is centred in
        // 80: 100 + 15. Alignment 2 is 2 pixels in from the right edge. With font B the caption is
        // 20 pixels, giving 100 + 30. Alignment 3 leaves both words untouched.
        int32_t font, alignment, p4, p5;
    } gauges[] = {{kCaptionFontA, 1, 100 + 15, 50 + 6}, {kCaptionFontA, 2, 100 + 80 - 50 - 2, 50 + 6},
                  {kCaptionFontB, 1, 100 + 30, 50 + 5}, {kCaptionFontA, 3, -77, -77}};
    for (const Case& c : gauges) {
        ScreenElement g = fresh();
        make_gauge_control(g, 100, 50, 80, 20, 9, c.font, c.font == kCaptionFontA ? "WWWWW" : "WWWWW", 92, 124,
                           c.alignment);
        EXPECT_EQ(p(g, 4), c.p4) << c.font << "/" << c.alignment;
        EXPECT_EQ(p(g, 5), c.p5) << c.font << "/" << c.alignment;
        EXPECT_EQ(p(g, 6), c.font);
        EXPECT_EQ(p(g, 7), 92);
        EXPECT_EQ(p(g, 8), 124);
        EXPECT_EQ(p(g, 1), 0);
    }
}

// Scrollbars take the element's rectangle as their hotspot, unless the element is hidden from
// messages.
TEST(ElementConstructors, InputKindsRegisterTheirHotspots) {
    install_fake_behaviours();
    ScreenElement bar = fresh();
    make_vertical_scrollbar(bar, 7, 10);
    // A vertical bar starts p2 at its top y of 50. The horizontal bar below starts it at its left
    // x of 100. The hotspot reaches to y 50 + 20 = 70.
    EXPECT_EQ(p(bar, 2), 50);
    for (int k = 3; k <= 7; ++k) EXPECT_EQ(p(bar, k), 0);
    EXPECT_EQ(g_screen_hotspots[7].active, 1);
    EXPECT_EQ(g_screen_hotspots[7].x1, 100);
    EXPECT_EQ(g_screen_hotspots[7].y2, 70);
    ScreenElement hidden = fresh();
    hidden.hidden = kHiddenNoMessages;
    make_horizontal_scrollbar(hidden, 8, 3);
    // With kHiddenNoMessages the hotspot is filled in but left inactive.
    EXPECT_EQ(g_screen_hotspots[8].active, 0);
    EXPECT_EQ(p(hidden, 2), 100);

    ScreenElement marker = fresh();
    // The bar spans x 20..219 and y 30..55, so its width is 219 - 20 + 1 = 200 and its height is
    // 55 - 30 + 1 = 26. p2 = 216 is 20 + 196, the marker's rightmost x.
    make_marker_bar_slider(marker, 9, 20, 30, 219, 30, 55, 1, 2, 3);
    EXPECT_EQ(marker.width, 200);
    EXPECT_EQ(marker.height, 26);
    EXPECT_EQ(p(marker, 1), 20);
    EXPECT_EQ(p(marker, 2), 216);
    EXPECT_EQ(p(marker, 9), 0);
    EXPECT_EQ(g_screen_hotspots[9].x2, 24);
    EXPECT_EQ(g_screen_hotspots[9].y2, 55);
    // The marker keeps inside the bar.
    set_marker_bar_slider_position(marker, -5);
    EXPECT_EQ(p(marker, 9), 0);
    EXPECT_EQ(g_screen_hotspots[9].x1, 20);
    set_marker_bar_slider_position(marker, 1000);
    EXPECT_EQ(p(marker, 9), 196);   // width - 4
    EXPECT_EQ(g_screen_hotspots[9].x1, 216);
    set_marker_bar_slider_position(marker, 50);
    EXPECT_EQ(g_screen_hotspots[9].x1, 70);
    EXPECT_EQ(g_screen_hotspots[9].x2, 74);
    EXPECT_EQ(marker.dirty, 1);
}

// Every mode except 1 makes room for the 7 x 12 marker sprite: the element moves up 4 to y 46 and
// grows to a height of 28.
TEST(ElementConstructors, RevealButtonModesMakeRoomForTheMarker) {
    install_fake_behaviours();
    g_marker_sprite.width = 7;
    g_marker_sprite.height = 12;
    struct Case {
        int32_t mode, y, height;
        bool hotspot;
    } cases[] = {{1, 50, 20, false}, {2, 46, 28, true}, {3, 46, 28, false}, {4, 46, 28, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The hotspot is reset to (1, 2, 3, 4) and inactive before each mode, so an x1 of 1
        // afterwards proves that mode never touched it.
        set_hotspot_rect(12, "", 1, 2, 3, 4, 0);
        ScreenElement e = fresh();
        make_reveal_button(e, c.mode, 12, 130);
        EXPECT_EQ(e.y, c.y);
        EXPECT_EQ(e.height, c.height);
        EXPECT_EQ(p(e, 1), c.mode);
        EXPECT_EQ(p(e, 2), 130);
        EXPECT_EQ(e.value, 12);
        for (int k : {3, 4, 7, 8, 9}) EXPECT_EQ(p(e, k), 0);
        const HotspotRect& h = g_screen_hotspots[12];
        // Only modes 2 and 4 place the hotspot, at the marker's size from (130, 46) to (137, 58).
        if (c.hotspot) {
            EXPECT_EQ(h.active, 1);
            EXPECT_EQ(h.x1, 130);
            EXPECT_EQ(h.y1, 46);
            EXPECT_EQ(h.x2, 137);
            EXPECT_EQ(h.y2, 58);
        } else {
            EXPECT_EQ(h.x1, 1);
        }
        // Moving the button rewrites p2 in every mode, but it moves the hotspot only in the modes
        // that placed one.
        set_reveal_button_x(e, 150);
        EXPECT_EQ(p(e, 2), 150);
        EXPECT_EQ(h.x1, c.hotspot ? 150 : 1);
    }
}

// The datasheet is 200 x 150, so it is pulled back to at most x 440 = 640 - 200 and y 330 = 480 -
// 150. The asked position is kept in p4 and p5.
TEST(ElementConstructors, DatasheetKeepsInsideTheScreen) {
    install_fake_behaviours();
    struct Case {
        int32_t x, y, placed_x, placed_y;
    } cases[] = {{500, 400, 440, 330}, {440, 330, 440, 330}, {10, 420, 10, 330}, {450, 5, 440, 5}};
    for (const Case& c : cases) {
        ScreenElement e = fresh();
        place_element(e, c.x, c.y, 1, 0);
        make_datasheet_button(e, 3, "record");
        EXPECT_EQ(e.x, c.placed_x);
        EXPECT_EQ(e.y, c.placed_y);
        EXPECT_EQ(p(e, 4), c.x);
        EXPECT_EQ(p(e, 5), c.y);
        EXPECT_EQ(e.width, 200);
        EXPECT_EQ(e.height, 150);
        EXPECT_EQ(e.opaque, 1);
        EXPECT_STREQ(e.text, "record");
    }
}

TEST(ElementConstructors, TriggeredAnimationRanges) {
    install_fake_behaviours();
    struct Case {
        int32_t repeats, restart, end, rest, reverse;
        // Columns: the starting frame, then p2..p6. p6 is the step direction, +1 or -1. The
        // full-range rows put the end one past the last frame, at 13 for 12 frames.
        int32_t frame, p2, p3, p4, p5, p6;
    } cases[] = {
        {0, 0, 0, 0, 0, 1, 0, 0, 13, 12, 1},     // all 12 frames, resting on the last
        {2, 3, 6, 1, 0, 1, 2, 3, 6, 1, 1},
        {2, 3, 6, 0, 1, 12, 2, 6, 3, 1, -1},     // backwards: restart and end swapped
        {2, 6, 3, 4, 1, 12, 2, 6, 3, 4, -1},
        {0, 0, 0, 0, 1, 12, 0, 13, 0, 1, -1},    // backwards through all: larger end first
        {-1, 0, 0, 5, 1, 5, -1, 0, 1, 1, -1},
        {-2, 0, 0, 0, 0, 7, 0, 0, 6, 6, -1},     // the fixed swing 7 -> 6
        {-2, 0, 0, 0, 1, 6, 0, 0, 7, 7, 1},
        {-2, 0, 0, 0, 111, 1, 0, 0, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.repeats) + "/" + std::to_string(c.reverse) + "/" + std::to_string(c.restart));
        ScreenElement e = fresh();
        // The 12-frame count is what the full-range rows derive from: the rest frame 12 and the
        // end 13.
        e.frame_count = 12;
        make_triggered_animation(e, 2, c.repeats, c.restart, c.end, c.rest, c.reverse);
        EXPECT_EQ(e.dirty, 1);
        EXPECT_EQ(e.value, 0);
        EXPECT_EQ(p(e, 1), 2);
        EXPECT_EQ(e.frame, c.frame);
        EXPECT_EQ(p(e, 2), c.p2);
        EXPECT_EQ(p(e, 3), c.p3);
        EXPECT_EQ(p(e, 4), c.p4);
        EXPECT_EQ(p(e, 5), c.p5);
        EXPECT_EQ(p(e, 6), c.p6);
    }
}

TEST(ElementConstructors, BitmapsCutFromPicturesAndCopiedFrames) {
    ResourceFixture fx;
    install_fake_behaviours();
    std::vector<uint8_t> picture(640 * 480, 0);
    // Each pixel of the 6 x 4 block holds 10 + row * 6 + column, so a copied byte shows where it
    // came from. For example, 33 is row 3, column 5.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) picture[(200 + y) * 640 + 300 + x] = static_cast<uint8_t>(10 + y * 6 + x);
    fx.put_picture(0x1000, picture, 640, 480);
    // The same picture is also stored in a second resource file, which make_indicator_light reads
    // by name.
    fx.put_picture(0x40000, picture, 640, 480, "USER_E.RSC");

    ScreenElement raw = fresh();
    // The constructor clears this hidden flag back to 0.
    raw.hidden = kHiddenNotDrawn;
    make_raw_picture_element(raw, 20, 30, 6, 4, 0x1000);
    ASSERT_NE(raw.frames[1], nullptr);
    // A 6 x 4 cut is 24 bytes in frame 1, running from the block's first pixel to its last.
    EXPECT_EQ(raw.frame_sizes[1], 24);
    EXPECT_EQ(raw.frames[1][0], 10);
    EXPECT_EQ(raw.frames[1][23], 33);
    EXPECT_EQ(raw.hidden, 0);
    EXPECT_EQ(raw.x, 20);
    EXPECT_EQ(raw.opaque, 1);
    EXPECT_EQ(raw.behaviour, g_element_behaviours[kBehaviourPictureElement]);

    ScreenElement light = fresh();
    make_indicator_light(light, 40, 50, 6, 4, 0x40000, "USER_E.RSC");
    for (int k = 1; k <= 3; ++k) ASSERT_NE(light.frames[k], nullptr) << k;
    // Byte 7 is row 1, column 1, and 10 + 6 + 1 = 17.
    EXPECT_EQ(light.frames[1][7], 17);
    for (int i = 0; i < 24; ++i) {   // frames 2 and 3 start black, never stray memory
        EXPECT_EQ(light.frames[2][i], 0);
        EXPECT_EQ(light.frames[3][i], 0);
    }
    // The counts match the highest frame each element allocated: 1 for the raw picture and 3 for
    // the light.
    free_element_frames(raw, 1);
    free_element_frames(light, 3);

    // The negotiation marker's second frame is its own copy of the first.
    ScreenElement marker = fresh();
    marker.width = 3;
    marker.height = 2;
    // Frame 1 is 3 * 2 = 6 bytes, matching the marker's size, and is filled with 1..6 so the copy
    // can be compared byte for byte.
    uint8_t* first = allocate_element_frame(marker, 1, 6);
    for (int i = 0; i < 6; ++i) first[i] = static_cast<uint8_t>(i + 1);
    place_element(marker, 300, 10, 1, 0);
    make_negotiation_marker(marker, 5, 100);
    ASSERT_NE(marker.frames[2], nullptr);
    EXPECT_NE(marker.frames[2], marker.frames[1]);
    EXPECT_EQ(std::memcmp(marker.frames[1], marker.frames[2], 6), 0);
    // Frame 2 is marked as owned, so free_element_frames with a count of 2 releases the copy as
    // well as frame 1.
    EXPECT_EQ(marker.frame_owned[2], 1);
    EXPECT_EQ(p(marker, 1), 100);
    EXPECT_EQ(p(marker, 6), 100);
    EXPECT_EQ(p(marker, 7), 300);
    EXPECT_EQ(p(marker, 4), 200);
    EXPECT_EQ(p(marker, 2), 0);
    EXPECT_EQ(p(marker, 3), 1);
    free_element_frames(marker, 2);
}

TEST(ElementConstructors, LeaderHandlePlacesItsKnob) {
    install_fake_behaviours();
    // The knob is a separate entry in the global element table; the handle reaches it by index 12
    // and moves it.
    ScreenElement& knob = g_screen_elements[12];
    knob = ScreenElement{};
    knob.width = knob.height = 8;
    ScreenElement handle = fresh();
    handle.opaque = 1;
    make_leader_slider_handle(handle, 3, 12, 15, 7);
    EXPECT_EQ(handle.opaque, 0);
    EXPECT_EQ(handle.click_sample, 99);
    // The knob lands at the handle's position plus the offsets: 100 + 15 = 115 and 50 + 7 = 57. It
    // is shown with frame 1 and marked for redraw.
    EXPECT_EQ(knob.x, 115);
    EXPECT_EQ(knob.y, 57);
    EXPECT_EQ(knob.frame, 1);
    EXPECT_EQ(knob.dirty, 1);
}

// Every setter here marks the element dirty; the rows list which words it writes.
TEST(ElementSetters, WriteTheirWordsAndMarkTheElement) {
    install_fake_behaviours();
    struct Case {
        const char* name;
        std::function<void(ScreenElement&)> set;
        int32_t value;
        std::vector<std::pair<int, int32_t>> params;
    } cases[] = {
        {"value", [](ScreenElement& e) { set_element_value(e, 4); }, 4, {}},
        {"value h", [](ScreenElement& e) { set_element_value_h(e, 5); }, 5, {}},
        {"p1", [](ScreenElement& e) { set_element_param1(e, 6); }, kUnchanged, {{1, 6}}},
        {"p1 and p2", [](ScreenElement& e) { set_element_param1_and_2(e, 7); }, kUnchanged, {{1, 7}, {2, 7}}},
        {"p2 and p3", [](ScreenElement& e) { set_element_param2_and_3(e, 8, 9); }, kUnchanged, {{2, 8}, {3, 9}}},
        {"params3", [](ScreenElement& e) { set_element_params3(e, 1, 2, 3); }, kUnchanged, {{1, 1}, {2, 2}, {3, 3}}},
        {"value and p1", [](ScreenElement& e) { set_element_value_and_target(e, 10, 11); }, 10, {{1, 11}}},
        {"value and params", [](ScreenElement& e) { set_element_value_and_params(e, 12, 13, 14); }, 12,
         {{1, 13}, {2, 14}}},
        {"clamped", [](ScreenElement& e) { set_element_value_clamped_and_params(e, -3, 1, 2); }, 0, {{1, 1}, {2, 2}}},
        {"value p1 flag", [](ScreenElement& e) { set_element_value_param1_and_flag(e, 15); }, 15, {{1, 15}, {2, 1}}},
        {"box fields", [](ScreenElement& e) { set_element_box_fields(e, 1, 2, 3); }, kUnchanged,
         {{9, 1}, {8, 2}, {7, 3}}},
        {"clip box", [](ScreenElement& e) { set_element_clip_box(e, 1, 2, 3, 4, 5); }, kUnchanged,
         {{5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}}},
        {"bar value", [](ScreenElement& e) { set_bar_display_value(e, 259999); }, kUnchanged, {{1, 25}}},
        {"scroll", [](ScreenElement& e) { set_scrollbar_position(e, 30, 12); }, kUnchanged, {{3, 30}, {4, 12}}},
        {"choice", [](ScreenElement& e) { set_weekend_choice_element(e, 3); }, 3, {}},
        {"picture shown", [](ScreenElement& e) { set_picture_shown(e, 1); }, kUnchanged, {{2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenElement e = fresh();
        c.set(e);
        EXPECT_EQ(e.dirty, 1);
        EXPECT_EQ(e.value, c.value);
        for (const auto& [k, v] : c.params) EXPECT_EQ(p(e, k), v) << "p" << k;
    }
    // Besides the element, the weekend-choice setter also stores its value in the global
    // g_weekend_choice.
    EXPECT_EQ(g_weekend_choice, 3);
    ScreenElement e = fresh();
    set_element_clip_box(e, 1, 2, 3, 4, 5);
    // The clip box setter clears the click sample that fresh() set to 99.
    EXPECT_EQ(e.click_sample, 0);
    set_picture_shown(e, 0);
    // Setting the picture hidden with 0 installs the switchable-image routine, whatever routine
    // was there before.
    EXPECT_EQ(e.behaviour, g_element_behaviours[kBehaviourSwitchableImage]);
    set_element_text_and_param2(e, "abc", 9);
    EXPECT_STREQ(e.text, "abc");
    EXPECT_EQ(p(e, 2), 9);

    // A click area keeps its routine and stays unmarked; others take the new one.
    ScreenElement area = fresh();
    make_click_area(area, 4);
    // On a click area this call changes nothing: not the routine, not p1 and not the dirty mark.
    set_element_behaviour(area, fake_behaviour<3>, 9);
    EXPECT_EQ(area.behaviour, g_element_behaviours[kBehaviourClickArea]);
    EXPECT_EQ(area.dirty, 0);
    EXPECT_EQ(p(area, 1), 0);
    ScreenElement button = fresh();
    make_push_button(button, 4);
    // On any other element the routine is replaced, the third argument goes to p1, and the element
    // is marked dirty.
    set_element_behaviour(button, fake_behaviour<3>, 9);
    EXPECT_EQ(button.behaviour, fake_behaviour<3>);
    EXPECT_EQ(p(button, 1), 9);
    EXPECT_EQ(button.dirty, 1);

    // The sliding marker's target and its midpoint (halved toward zero).
    ScreenElement marker = fresh();
    // The marker stores its target in p1, sets p2 and p3 to 1 and p4 to the midpoint, but it is
    // not marked dirty.
    set_sliding_marker_target(marker, 111);
    EXPECT_EQ(p(marker, 1), 111);
    EXPECT_EQ(p(marker, 2), 1);
    EXPECT_EQ(p(marker, 3), 1);
    EXPECT_EQ(p(marker, 4), 105);
    EXPECT_EQ(marker.dirty, 0);
    // With a start of 100, (100 + 111) / 2 = 105 and (100 + 89) / 2 = 94, each rounding toward
    // zero.
    EXPECT_EQ(sliding_marker_midpoint(100, 111), 105);
    EXPECT_EQ(sliding_marker_midpoint(100, 89), 94);
}

TEST(ElementSetters, PeoplePhotosReplaceFramesOfTheElementsOwn) {
    // The photo table keeps its bitmaps; frames the element allocated itself
    // are given back when the photos take their place (the sanitizer pass
    // reports them lost otherwise).
    uint8_t face[4] = {1, 2, 3, 4}, back[4] = {5, 6, 7, 8};
    // The photo table is global, so entry 3 is saved here and restored at the end of the test.
    const PeoplePhoto kept = g_people_photos[3];
    g_people_photos[3] = {{face, back}};
    ScreenElement e = fresh();
    // The element allocates frames 1 and 2 itself, so they are owned when the photos replace them.
    allocate_element_frame(e, 1, 16);
    allocate_element_frame(e, 2, 16);
    set_element_frame_bitmaps(e, 3);
    EXPECT_EQ(e.frames[1], face);
    EXPECT_EQ(e.frames[2], back);
    // Ownership is cleared, so freeing the element later will not release the table's bitmaps.
    EXPECT_EQ(e.frame_owned[1], 0);
    EXPECT_EQ(e.frame_owned[2], 0);
    EXPECT_EQ(p(e, 2), 3);
    EXPECT_EQ(e.dirty, 1);
    // A number past kPeoplePhotoCount leaves both frames null instead of pointing them anywhere.
    set_element_frame_bitmaps(e, kPeoplePhotoCount + 1);   // no such pair: no frames
    EXPECT_EQ(e.frames[1], nullptr);
    EXPECT_EQ(e.frames[2], nullptr);
    g_people_photos[3] = kept;
}

TEST(ElementSetters, DateTextAndItsDayAndMonthHotspots) {
    init_char_map();
    std::memset(g_font_b_widths, 0, 256);
    // Digits are 10 pixels wide, '1' is 5 and '.' is 3, so the width of each date text can be
    // counted by hand.
    for (char c = '0'; c <= '9'; ++c) g_font_b_widths[static_cast<uint8_t>(c)] = 10;
    g_font_b_widths['1'] = 5;
    g_font_b_widths['.'] = 3;
    install_fake_behaviours();
    ScreenElement e = fresh();
    // The text box is 100 wide and 12 high at (100, 50). Hotspot 20 covers the day and hotspot 21
    // the month.
    make_date_advance_text(e, 100, 12, 6, 20, 21);
    set_hotspot_rect(20, "", 0, 0, 0, 0, 1);
    set_hotspot_rect(21, "", 0, 0, 0, 0, 0);

    // p9 set to 1 selects the day.month form. Set to 0 below, it gives the full date with the
    // year.
    e.param[8] = 1;
    set_element_date(e, GameDate{9, 5, 3, 1997, 0});
    EXPECT_STREQ(e.text, "05.03");
    EXPECT_EQ(e.dirty, 1);
    // "05.03" is 43 pixels: it starts at 100 + (100 - 43) / 2 = 128.
    EXPECT_EQ(g_screen_hotspots[20].x1, 128);
    // The day "05" covers 128..148. The month starts past the 3-pixel dot, at 151, and runs 20
    // pixels to 171.
    EXPECT_EQ(g_screen_hotspots[20].x2, 148);
    EXPECT_EQ(g_screen_hotspots[21].x1, 151);
    EXPECT_EQ(g_screen_hotspots[21].x2, 171);
    EXPECT_EQ(g_screen_hotspots[20].y1, 50);
    // Both hotspots take the text's rows, from 50 to 50 + 12.
    EXPECT_EQ(g_screen_hotspots[20].y2, 62);
    EXPECT_EQ(g_screen_hotspots[20].active, 1);   // each keeps its active flag
    EXPECT_EQ(g_screen_hotspots[21].active, 0);

    e.param[8] = 0;
    set_element_date(e, GameDate{9, 11, 10, 1997, 0});
    EXPECT_STREQ(e.text, "11.10.1997");
    // 10 + 3 + 15 + 3 + 35 = 66 pixels: from 117; the day "11" is 10 wide.
    EXPECT_EQ(g_screen_hotspots[20].x1, 117);
    EXPECT_EQ(g_screen_hotspots[20].x2, 127);
    EXPECT_EQ(g_screen_hotspots[21].x1, 130);
    // The month "10" is 5 + 10 = 15 pixels wide, starting at 117 + 10 + 3 = 130.
    EXPECT_EQ(g_screen_hotspots[21].x2, 145);

    // One buffer for every date text: the last date set shows in both.
    ScreenElement other = fresh();
    other.param[8] = 0;
    set_element_date(other, GameDate{9, 1, 1, 1998, 0});
    EXPECT_STREQ(e.text, "01.01.1998");
}

TEST(ElementSetters, UnderlayAndModalCapture) {
    HeadlessPlatform platform;
    install_fake_behaviours();
    // The two buffers get different repeating patterns, so a byte copied from the wrong buffer, or
    // from the wrong place, fails the comparison.
    for (int i = 0; i < kScreenBytes; ++i) {
        g_work_buffer[i] = static_cast<uint8_t>(i % 251);
        g_background_buffer[i] = static_cast<uint8_t>(i % 241);
    }
    ScreenElement e = fresh();
    e.width = 4;
    e.height = 3;
    place_element(e, 10, 20, 1, 0);
    allocate_element_frame(e, 2, 12);
    allocate_element_frame(e, 3, 12);
    // With 0 the element becomes opaque and its value 0, but frame 2 keeps its initial zeroes.
    capture_element_underlay(e, 0);
    EXPECT_EQ(e.opaque, 1);
    EXPECT_EQ(e.value, 0);
    EXPECT_EQ(e.frames[2][5], 0);   // value 0 keeps nothing
    // With 1 the 4 x 3 rectangle at (10, 20) is copied row by row, at a stride of 640: from the
    // work buffer into frame 2 and from the background buffer into frame 3.
    capture_element_underlay(e, 1);
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(e.frames[2][row * 4 + x], g_work_buffer[(20 + row) * 640 + 10 + x]);
            EXPECT_EQ(e.frames[3][row * 4 + x], g_background_buffer[(20 + row) * 640 + 10 + x]);
        }
    EXPECT_EQ(e.dirty, 1);
    free_element_frames(e, 3);

    ScreenElement popup = fresh();
    popup.value = 30;
    set_hotspot_rect(30, "", 5, 6, 7, 8, 1);
    // The pop-up's value, 30, picks the hotspot. Capturing stretches that hotspot over the whole
    // 640 x 480 screen and saves its old rectangle in frame_sizes 80..83 in the order x1, x2, y1,
    // y2. The two words are stored crosswise: 42 in p2 and 41 in p3.
    set_element_modal_capture(1, popup, 41, 42);
    EXPECT_EQ(g_capture_hotspot, 30);
    EXPECT_EQ(g_screen_hotspots[30].x1, 0);
    EXPECT_EQ(g_screen_hotspots[30].y1, 0);
    EXPECT_EQ(g_screen_hotspots[30].x2, 640);
    EXPECT_EQ(g_screen_hotspots[30].y2, 480);
    EXPECT_EQ(popup.frame_sizes[80], 5);
    EXPECT_EQ(popup.frame_sizes[81], 7);
    EXPECT_EQ(popup.frame_sizes[82], 6);
    EXPECT_EQ(popup.frame_sizes[83], 8);
    EXPECT_EQ(p(popup, 2), 42);
    EXPECT_EQ(p(popup, 3), 41);
    EXPECT_EQ(p(popup, 9), 1);
    // Releasing the capture clears g_capture_hotspot, puts the saved rectangle back and sets p9 to
    // 0.
    set_element_modal_capture(0, popup, 1, 2);
    EXPECT_EQ(g_capture_hotspot, 0);
    EXPECT_EQ(g_screen_hotspots[30].x1, 5);
    EXPECT_EQ(g_screen_hotspots[30].y1, 6);
    EXPECT_EQ(g_screen_hotspots[30].x2, 7);
    EXPECT_EQ(g_screen_hotspots[30].y2, 8);
    EXPECT_EQ(p(popup, 9), 0);
}

TEST(ElementBehaviours, InstallFillsTheTableAndTheStatusPanelHotspots) {
    // Entries 0 to kStatusPanelHotspotMax are cleared first, so the active flags checked below can
    // only have come from installing the behaviours.
    for (int i = 0; i <= kStatusPanelHotspotMax; ++i) g_status_panel_hotspots[i] = HotspotRect{};
    // This installs the real handlers in place of the fakes, so a constructor now copies
    // handle_push_button_message.
    install_element_behaviours();
    EXPECT_EQ(g_element_behaviours[kBehaviourPushButton], handle_push_button_message);
    ScreenElement e = fresh();
    make_push_button(e, 1);
    EXPECT_EQ(e.behaviour, handle_push_button_message);
    EXPECT_TRUE(element_has_behaviour(e, kBehaviourPushButton));
    EXPECT_FALSE(element_has_behaviour(e, kBehaviourClickArea));

    // Only the coordinate fields of these rows are compared, along with the active flag.
    const HotspotRect expected[] = {{1, 0, 472, 0, 499, 31},  {1, 0, 502, 0, 535, 31},  {1, 0, 539, 0, 576, 26},
                                    {1, 0, 580, 0, 596, 30},  {1, 0, 600, 0, 631, 31},  {1, 0, 599, 34, 638, 58},
                                    {1, 0, 599, 60, 638, 92}, {1, 0, 599, 93, 638, 123}};
    // Table entries 1 to 8 hold the eight panel rectangles; entry 0 is not checked.
    for (int i = 0; i < 8; ++i) {
        const HotspotRect& h = g_status_panel_hotspots[i + 1];
        EXPECT_EQ(h.active, 1) << i + 1;
        EXPECT_EQ(h.x1, expected[i].x1) << i + 1;
        EXPECT_EQ(h.y1, expected[i].y1) << i + 1;
        EXPECT_EQ(h.x2, expected[i].x2) << i + 1;
        EXPECT_EQ(h.y2, expected[i].y2) << i + 1;
    }
}
