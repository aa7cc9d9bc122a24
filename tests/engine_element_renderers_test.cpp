// The engine's content renderers (gauges, bars, scroll thumbs, counters,
// the scale display, the reveal button, shaded areas, captions) and the
// sliding panels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "element_gallery_support.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_renderers.h"
#include "engine/element_setters.h"
#include "engine/element_slides.h"
#include "engine/element_sprites.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine_resource_fixture.h"
#include "platform/platform.h"
#include "screen_support.h"

namespace {

// The background buffer's fill. An erased pixel then reads differently from a work pixel that was
// never touched, which reads kWorkFill.
constexpr uint8_t kGround = 9;     // the background buffer

// Every test resets both buffers before drawing, so changed_outside and count_colour compare
// against known fills.
void clear_buffers() {
    clear_work_buffer();
    std::memset(g_background_buffer, kGround, kScreenBytes);
}

// An owned raw frame whose pixel (x, y) has colour 100 + (x + y) % 100.
void give_raw_frame(ScreenElement& e, int frame) {
    // The frame is owned by the element and must be given back with release_element_frame. The (x
    // + y) pattern tells which picture pixel landed where, which the thumb and slide checks use.
    uint8_t* p = allocate_element_frame(e, frame, e.width * e.height);
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) p[y * e.width + x] = static_cast<uint8_t>(100 + (x + y) % 100);
    e.opaque = 1;
}

} // namespace

// Per case, param[1] is the maximum, param[2] the value, and param[6] and param[7] the two
// colours. For 200 and 50, 50 * 100 / 200 = 25 of 100 columns take colour_a, and 3 and 1 truncate
// to 33. A maximum of 0 fills the whole bar, and a value above the maximum is held at 100. A
// negative maximum or value, or a colour outside 0 .. 255, draws nothing.
TEST(EngineRenderers, GaugeControlFillsItsShareAndNeverDividesByZero) {
    struct Case {
        int32_t maximum, value, colour_a, colour_b;
        int filled;
        uint8_t colour;
    } cases[] = {
        {200, 50, 92, 124, 25, 92},  {200, 0, 92, 124, 100, 124},  {0, 5, 92, 124, 100, 92},
        {100, 250, 92, 124, 100, 92}, {-1, 5, 92, 124, 0, 0},       {200, -5, 92, 124, 0, 0},
        {200, 50, 300, 124, 0, 0},    {200, 0, 92, 256, 0, 0},      {3, 1, 92, 124, 33, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maximum) + "/" + std::to_string(c.value));
        clear_buffers();
        ScreenElement e = element_at(50, 60, 100, 6);
        e.param[1] = c.maximum;
        e.param[2] = c.value;
        e.param[6] = c.colour_a;
        e.param[7] = c.colour_b;
        e.param[5] = 1;
        draw_gauge_object(e);
        // Row 62 is two rows into the 6-high element; each case counts its filled and unfilled
        // columns there.
        EXPECT_EQ(count_colour(50, 62, 100, c.colour), c.filled);
        EXPECT_EQ(count_colour(50, 62, 100, kWorkFill), 100 - c.filled);
        EXPECT_EQ(changed_outside(50, 60, 100, 6), 0);
    }
}

TEST(EngineRenderers, FiveColourBarKeepsToItsWidth) {
    clear_buffers();
    ScreenElement e = element_at(10, 10, 50, 4);
    e.value = 11;
    e.param[0] = 12;
    e.param[1] = 13;
    e.param[2] = 14;
    e.param[3] = 15;
    // After 10 + 0 columns, the 20-column band leaves 20 of the 50 columns. The INT_MAX width gets
    // those 20 without overflowing, and the fifth band gets none.
    const int32_t widths[5] = {10, 0, 20, 2147483647, 5};
    for (int k = 0; k < 5; ++k) e.param[4 + k] = widths[k];
    draw_text_list_object(e);
    EXPECT_EQ(count_colour(10, 11, 50, 11), 10);
    EXPECT_EQ(count_colour(10, 11, 50, 12), 0);
    EXPECT_EQ(count_colour(10, 11, 50, 13), 20);
    EXPECT_EQ(count_colour(10, 11, 50, 14), 20);
    EXPECT_EQ(count_colour(10, 11, 50, 15), 0);
    EXPECT_EQ(changed_outside(10, 10, 50, 4), 0);
}

// Per case, the hotspot named by e.value spans the thumb and param[0] is the visible count. An
// offset past the end puts the thumb at the bottom, a negative one at the top. A total no larger
// than the visible count fills the whole track, and a 0 visible count against INT_MAX still gives
// a thumb 1 row high.
TEST(EngineRenderers, VerticalScrollThumb) {
    struct Case {
        int32_t visible, total, offset;
        int thumb_y, thumb_height;
    } cases[] = {
        {10, 30, 7, 7, 80},      {10, 150, 30, 20, 1},   {10, 150, 300, 99, 1},  {10, 10, 0, 0, 100},
        {10, 30, 50, 20, 80},    {10, 30, -9, 0, 80},    {0, 2147483647, 5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.offset));
        clear_buffers();
        ScreenElement e = element_at(300, 100, 12, 100);
        give_raw_frame(e, 1);
        e.value = 40;
        e.param[0] = c.visible;
        set_scrollbar_position(e, c.total, c.offset);
        draw_vscroll_object(e);
        const HotspotRect& h = g_screen_hotspots[40];
        EXPECT_EQ(h.y1, 100 + c.thumb_y);
        EXPECT_EQ(h.y2, 100 + c.thumb_y + c.thumb_height);
        EXPECT_EQ(h.x1, 300);
        EXPECT_EQ(h.x2, 312);
        EXPECT_EQ(h.active, 1);
        // param[6] is the element's top plus the track length left for the thumb. For an 80-row
        // thumb that is 100 + 100 - 80 = 120, the lowest screen y its top can reach.
        EXPECT_EQ(e.param[6], 100 + 100 - c.thumb_height);
        // The bar is erased to the background; the thumb shows the top of its picture.
        for (int y = 0; y < 100; ++y) {
            const bool thumb = y >= c.thumb_y && y < c.thumb_y + c.thumb_height;
            // Column 3 of picture row y - thumb_y has colour 100 + (3 + that row), so the thumb
            // shows the picture from its first row.
            EXPECT_EQ(work_at(303, 100 + y), thumb ? 100 + (3 + y - c.thumb_y) % 100 : kGround) << y;
        }
        EXPECT_EQ(changed_outside(300, 100, 12, 100), 0);
        release_element_frame(e, 1);
    }
}

TEST(EngineRenderers, HorizontalScrollThumbKeepsOneColumn) {
    struct Case {
        int32_t visible, total, offset;
        int thumb_x, thumb_width;
    } cases[] = {{10, 30, 5, 5, 40}, {10, 500, 30, 30, 1}, {10, 500, 900, 59, 1}, {20, 10, 3, 0, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.offset));
        clear_buffers();
        ScreenElement e = element_at(100, 200, 60, 8);
        give_raw_frame(e, 1);
        e.value = 41;
        e.param[0] = c.visible;
        set_scrollbar_position(e, c.total, c.offset);
        draw_hscroll_object(e);
        EXPECT_EQ(g_screen_hotspots[41].x1, 100 + c.thumb_x);
        EXPECT_EQ(g_screen_hotspots[41].x2, 100 + c.thumb_x + c.thumb_width);
        EXPECT_EQ(e.param[6], 100 + 60 - c.thumb_width);
        // The thumb is the picture's first columns.
        for (int x = 0; x < 60; ++x) {
            const bool thumb = x >= c.thumb_x && x < c.thumb_x + c.thumb_width;
            // Row 202 is picture row 2, so column k of the thumb has colour 100 + (k + 2).
            EXPECT_EQ(work_at(100 + x, 202), thumb ? 100 + (x - c.thumb_x + 2) % 100 : kGround) << x;
        }
        EXPECT_EQ(changed_outside(100, 200, 60, 8), 0);
        release_element_frame(e, 1);
    }
}

TEST(EngineRenderers, CounterBoxAndScaleDisplay) {
    ResourceFixture fx;
    load_gallery_fonts(fx);   // counter symbols: 18 x 18 discs, frame 1 yellow (3), frame 2 red (124)
    clear_buffers();
    ScreenElement box = element_at(100, 100, 117, 22);
    // Three symbols at a 23-pixel pitch, at x 109, 132 and 155, sampled at row 109.
    box.value = 3;
    box.param[6] = 1;
    draw_counter_object(box);
    EXPECT_EQ(work_at(109, 109), 3);
    EXPECT_EQ(work_at(132, 109), 3);
    EXPECT_EQ(work_at(155, 109), 124);   // the last one drawn again in frame 2
    EXPECT_EQ(work_at(178, 109), kWorkFill);
    box.value = 99;   // a row never leaves its box
    clear_buffers();
    draw_counter_object(box);
    // The fifth symbol starts 92 columns into the box and ends at 110 within 117. A sixth would
    // start at 115 and end at 133.
    EXPECT_EQ(work_at(201, 109), 124);   // the fifth fits (92 + 18 <= 117), the sixth does not
    EXPECT_EQ(changed_outside(100, 100, 117, 22), 0);

    // Percentage 0 plots every column at height 1, 100 per cent the curve x 1.5.
    clear_buffers();
    ScreenElement scale = element_at(200, 200, 140, 84);
    scale.value = 0;
    scale.param[0] = 100;
    scale.param[1] = -1;
    draw_scale_object(scale);
    // At a percentage of 0, each of the 127 curve columns is a 1-high mark on row 277 in colour
    // 255.
    for (int c = 0; c < g_scale_curve_length; ++c) EXPECT_EQ(work_at(206 + c, 277), 255) << c;
    EXPECT_EQ(g_scale_curve_length, 127);
    // Column 60's curve value of 20 times 1.5 is 30, which puts the point at row 278 - 30 = 248.
    EXPECT_EQ(work_at(206 + 60, 278 - 30), 175);        // curve 20 x 1.5
    for (int y = 200; y < 284; ++y) EXPECT_NE(work_at(206 + 126, y), 175) << y;   // 78 x 1.5 is off the scale
    EXPECT_EQ(count_colour(200, 277, 140, 139), 0);              // p2 below 0: no third curve
    EXPECT_EQ(changed_outside(200, 200, 140, 84), 0);
    // The counter symbols are globals loaded by load_gallery_fonts; freeing them keeps later tests
    // from seeing them.
    free_element_frames(g_counter_symbol, 2);
}

TEST(EngineRenderers, RevealButtonModes) {
    ResourceFixture fx;
    load_gallery_fonts(fx);   // the marker: 7 x 10, frame 1 colour 255
    struct Case {
        int32_t mode, p7, p8, p9;
        int black_from, grey_from, light_from, light_to;   // columns of the bar (-1 none)
        int marker_x;
    } cases[] = {
        {1, 0, 0, 40000, 40, -1, -1, -1, -1},
        {2, 0, 80000, 50000, 30, 80, -1, -1, 30},   // the marker stands where its hotspot is
        {2, 0, -1, 50000, 50, -1, -1, -1, -1},      // no marker: the bar's own end
        {3, 20, 30, 70, 70, 0, 30, 50, 50},
        {4, 0, 80000, 20000, 30, 80, 20, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        clear_buffers();
        ScreenElement e = element_at(100, 100, 100, 10);
        give_raw_frame(e, 1);
        // Clears hotspot 50 so that no case sees the marker position left by the one before.
        set_hotspot_rect(50, "", 0, 0, 0, 0, 0);
        make_reveal_button(e, c.mode, 50, 130);
        e.param[6] = c.p7;
        e.param[7] = c.p8;
        e.param[8] = c.p9;
        draw_reveal_button(e);
        // Modes 2 .. 4 grow the element 4 rows up and down: the picture stays at 100.
        EXPECT_EQ(e.y, c.mode == 1 ? 100 : 96);
        const int row = 100;
        for (int x = 0; x < 100; ++x) {
            const uint8_t v = work_at(100 + x, row + 5);
            // The 7-wide marker covers these columns and is checked separately at row 100.
            if (c.marker_x >= 0 && x >= c.marker_x && x < c.marker_x + 7) continue;
            uint8_t expected = static_cast<uint8_t>(100 + (x + 5) % 100);
            if (c.black_from >= 0 && x >= c.black_from) expected = 0;
            if (c.grey_from >= 0 && x >= c.grey_from && c.mode != 3) expected = 176;
            if (c.mode == 3 && x < 30) expected = 176;
            if (c.light_from >= 0 && x >= c.light_from && x < c.light_to) expected = 15;
            EXPECT_EQ(v, expected) << x;
        }
        if (c.marker_x >= 0) {
            EXPECT_EQ(work_at(100 + c.marker_x + 3, 100), 255);
        }
        EXPECT_EQ(changed_outside(100, 96, 140, 18), 0);
        release_element_frame(e, 1);
    }
    // The marker sprite is a global loaded by load_gallery_fonts and is freed here for the same
    // reason as the counter symbols.
    free_element_frames(g_marker_sprite, 3);
}

TEST(EngineRenderers, ShadedAreaInBothBuffers) {
    uint8_t table[256];
    // A table that inverts each colour, so remapped pixels are easy to tell from untouched ones.
    for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(255 - i);
    clear_buffers();
    ScreenElement e = element_at(20, 30, 5, 4);
    make_shaded_click_area(e, 20, 30, 5, 4, 1, table);
    draw_remap_overlay_front(e);
    // Both the top-left and bottom-right corners of the 5 x 4 area pass through the table in the
    // work buffer.
    EXPECT_EQ(work_at(20, 30), 255 - kWorkFill);
    EXPECT_EQ(work_at(24, 33), 255 - kWorkFill);
    EXPECT_EQ(changed_outside(20, 30, 5, 4), 0);
    shade_element_rect(e);
    // shade_element_rect applies the same table to the background buffer instead.
    EXPECT_EQ(g_background_buffer[30 * 640 + 20], 255 - kGround);
    e.param[1] = 0;   // p2 off: nothing to shade
    clear_buffers();
    draw_remap_overlay_front(e);
    EXPECT_EQ(work_at(20, 30), kWorkFill);
}

TEST(EngineRenderers, CaptionButtonsDrawTheirFrameAndCaptions) {
    ResourceFixture fx;
    load_gallery_fonts(fx);
    clear_buffers();
    ScreenElement e = element_at(100, 100, 60, 20);
    give_raw_frame(e, 1);
    make_caption_button(e, 1, 0, "AB", 100, 106, 60, kCaptionFontB, 0);
    draw_icon_object(e);
    // A zero-size area makes changed_outside count every changed pixel on the screen.
    EXPECT_EQ(changed_outside(0, 0, 0, 0), 0);   // neither latched nor always shown: nothing
    e.param[4] = 1;
    draw_icon_object(e);
    EXPECT_GT(count_colour(100, 106, 60, gallery_colour::kInkB), 0);   // the caption only
    // Only the caption is drawn; the frame's first pixel is still the work fill.
    EXPECT_EQ(work_at(100, 100), kWorkFill);
    e.param[0] = 1;
    draw_icon_object(e);
    // 100 is the raw frame's colour at its own (0, 0).
    EXPECT_EQ(work_at(100, 100), 100);   // latched: the frame too

    clear_buffers();
    make_two_caption_button(e, 1, 1, "A", "B", 100, 102, 100, 112, 60, kCaptionFontD, 1);
    draw_icon_object2(e);   // fonts 1 and 2 only: font D shows the frame alone
    EXPECT_EQ(count_colour(100, 104, 60, gallery_colour::kInkD), 0);
    e.param[3] = kCaptionFontA;
    draw_icon_object2(e);
    EXPECT_GT(count_colour(100, 103, 60, gallery_colour::kInkA), 0);
    EXPECT_GT(count_colour(100, 113, 60, gallery_colour::kInkA), 0);
    release_element_frame(e, 1);
}

TEST(ElementSlides, TheRampCarriesAPanelItsDistanceIn24Ticks) {
    HeadlessPlatform platform;
    clear_buffers();
    // Elements 5 and 6 are used by index, because step_element_slides and set_element_slide_speed
    // take element numbers.
    ScreenElement& a = g_screen_elements[5];
    ScreenElement& b = g_screen_elements[6];
    for (ScreenElement* e : {&a, &b}) {
        *e = ScreenElement{};
        e->width = 20;
        e->height = 10;
        give_raw_frame(*e, 1);
        e->opaque = 0;
        place_element_clipped(*e, 100, 200, 1, 0);
    }
    // a slides right by g_slide_distance at once; b slides left with a delay argument of 10.
    set_element_slide(a, 100 + g_slide_distance, 200, 0, 0);
    set_element_slide(b, 100 - g_slide_distance, 200, 0, 10);
    int a_steps = 0, b_still = 0, ticks = 0;
    do {
        set_element_slide_speed(5, 1);
        set_element_slide_speed(6, -1);
        const int32_t ax = a.x, bx = b.x;
        step_element_slides(5, 6);
        if (a.x != ax) ++a_steps;
        if (b.x == bx) ++b_still;
        ++ticks;
        // Guards against a slide that never ends: no more than 100 ticks.
        ASSERT_LT(ticks, 100);
    } while (g_slides_moving);
    EXPECT_EQ(a_steps, 24);
    EXPECT_EQ(a.x, 100 + g_slide_distance);
    EXPECT_EQ(b.x, 100 - g_slide_distance);
    EXPECT_EQ(b_still, 11);   // ten ticks of delay, and the last step that found nothing to do
    EXPECT_EQ(a.y, 200);
    int32_t sum = 0;
    for (int i = 0; i < kSlideRampLength; ++i) sum += g_slide_ramp[i];
    EXPECT_EQ(sum, g_slide_distance);
    // The ramp's steps add up to the whole distance, and the entry after the last one is 0.
    EXPECT_EQ(g_slide_ramp[kSlideRampLength], 0);

    // One more step at the target moves nothing.
    step_element_slides(5, 5);
    EXPECT_EQ(g_slides_moving, 0);

    // A diagonal slide keeps one step on both axes; an axis at its target stays.
    set_element_slide(a, a.x - 30, a.y - 10, -4, 0);
    // Steps of 4 on both axes: y stops at 190 after 4 + 4 + 2, while x moves all 12.
    for (int i = 0; i < 3; ++i) step_element_slides(5, 5);
    EXPECT_EQ(a.y, 190);
    EXPECT_EQ(a.x, 100 + g_slide_distance - 12);

    // The slide drew the element at its visible places and erased its trail.
    place_element_clipped(b, 100, 200, 1, 0);
    clear_buffers();
    set_element_slide(b, 150, 200, 25, 0);
    step_element_slides(6, 6);
    step_element_slides(6, 6);
    EXPECT_EQ(b.x, 150);
    // Picture pixel (5, 5) of b, now at x 150, has colour 100 + 10.
    EXPECT_EQ(g_work_buffer[205 * 640 + 155], 100 + (5 + 5) % 100);
    EXPECT_EQ(g_work_buffer[205 * 640 + 110], kGround);   // where it stood before
    release_element_frame(a, 1);
    release_element_frame(b, 1);
}

TEST(ElementSlides, RunElementSlideWaitsATickPerStep) {
    HeadlessPlatform platform;
    start_game_timer();
    // The timer must run unpaused, or run_element_slide's wait for a tick per step would not pass.
    g_timer_paused = 0;
    clear_buffers();
    ScreenElement& e = g_screen_elements[3];
    e = ScreenElement{};
    e.width = 16;
    e.height = 8;
    give_raw_frame(e, 1);
    place_element_clipped(e, 10, 300, 1, 0);
    const int64_t start = plat::now_ticks();
    const int32_t frames = g_frame_counter;
    run_element_slide(3, 10 + 70, 300, 7);
    EXPECT_EQ(e.x, 80);
    // 70 / 7 = 10 moving steps, plus one step that finds the element already there.
    EXPECT_EQ(g_frame_counter - frames, 11);   // ten steps of 7, one that finds it there
    EXPECT_GE(plat::now_ticks() - start, 11);
    // A step of 0 would never arrive: it arrives at once.
    run_element_slide(3, 200, 300, 0);
    EXPECT_EQ(e.x, 200);
    stop_game_timer();
    release_element_frame(e, 1);
}
