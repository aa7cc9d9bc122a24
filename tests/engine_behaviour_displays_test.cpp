// Kinds without input: how each clears its place before drawing, what it
// paints into the background, what it presents; the render view, the date
// text and the negotiation marker.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_setters.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "engine/video.h"
#include "engine_behaviour_support.h"
#include "engine/game_link.h"
#include "office/office_link.h"
#include "platform/display.h"
#include "engine/game_link.h"
#include "world/game_clock.h"

namespace {

// One rectangle shared by the display cases: 40 by 20 at (100, 100).
constexpr int32_t kDisplayX = 100, kDisplayY = 100, kDisplayW = 40, kDisplayH = 20;

// How a kind clears its place on erase; the test only tells nothing apart from the other two, and
// both of those must restore the area.
enum class Clears { restores, erases, nothing };

// A kind's constructor, how it clears, and whether its present message presents its area.
struct PaintCase {
    const char* name;
    std::function<void(ScreenElement&)> make;
    Clears clears;
    bool presents;
};

// Runs one of the display constructors that take a rectangle and a last argument, here always 0,
// over the shared rectangle.
void display(ScreenElement& e, void (*make)(ScreenElement&, int32_t, int32_t, int32_t, int32_t, int32_t)) {
    make(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH, 0);
    e.opaque = 0;   // so that the erasing kinds erase
}

// Most kinds restore their area; the opaque mini bar, progress bar, caption display, present-only
// area and message box clear nothing, and the message box and the track state at x 0 present
// nothing either.
const std::vector<PaintCase>& paint_cases() {
    static const std::vector<PaintCase> cases = {
        {"digit display", [](ScreenElement& e) { display(e, make_digit_display); }, Clears::restores, true},
        {"time display", [](ScreenElement& e) { display(e, make_time_display); }, Clears::restores, true},
        {"clock display", [](ScreenElement& e) { display(e, make_clock_display); }, Clears::restores, true},
        {"short time display", [](ScreenElement& e) { display(e, make_short_time_display); }, Clears::restores,
         true},
        {"race monitor", [](ScreenElement& e) { display(e, make_race_monitor_display); }, Clears::restores, true},
        {"scale marker", [](ScreenElement& e) { display(e, make_scale_marker_display); }, Clears::restores, true},
        {"text element", [](ScreenElement& e) { make_text_element(e, kDisplayW, kDisplayH, 1); e.opaque = 0; },
         Clears::restores, true},
        {"styled text element", [](ScreenElement& e) { make_styled_text_element(e, 3, kDisplayW, kDisplayH, 11); },
         Clears::restores, true},
        {"counter box", [](ScreenElement& e) { make_counter_box(e, 0); }, Clears::restores, true},
        {"statistics page", [](ScreenElement& e) { make_statistics_page(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH); }, Clears::restores,
         true},
        {"fax text", [](ScreenElement& e) { make_fax_text(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH); }, Clears::restores, true},
        {"mini bar", [](ScreenElement& e) { make_mini_bar_display(e, 0, 10, 0); e.opaque = 0; }, Clears::erases,
         true},
        {"mini bar, opaque", [](ScreenElement& e) { make_mini_bar_display(e, 0, 10, 0); e.opaque = 1; },
         Clears::nothing, true},
        {"level bar", [](ScreenElement& e) { make_level_bar(e, 0); }, Clears::erases, true},
        {"progress bar", [](ScreenElement& e) { make_progress_bar(e, 0); }, Clears::nothing, true},
        {"caption display", [](ScreenElement& e) { make_caption_display(e, 5); }, Clears::nothing, true},
        {"track state", [](ScreenElement& e) { make_track_state_display(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH); }, Clears::restores,
         true},
        {"track state at x 0", [](ScreenElement& e) { make_track_state_display(e, 0, kDisplayY, kDisplayW, kDisplayH); },
         Clears::nothing, false},
        {"present-only area", [](ScreenElement& e) { make_present_only_element(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH); },
         Clears::nothing, true},
        {"message box element", [](ScreenElement& e) { make_message_box_element(e); }, Clears::nothing, false},
        {"picture", [](ScreenElement& e) { make_picture_element(e); }, Clears::erases, true},
        {"picture, p8 67", [](ScreenElement& e) { make_picture_element(e); e.opaque = 1; e.param[7] = 67; },
         Clears::restores, true},
        {"switchable image", [](ScreenElement& e) { make_switchable_image(e); }, Clears::restores, true},
        {"frame display", [](ScreenElement& e) { make_frame_display(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH, 0, 0); e.opaque = 0; },
         Clears::erases, true},
        {"animation", [](ScreenElement& e) { make_animation(e, 2, 1); e.opaque = 1; }, Clears::restores, true},
        {"random animation", [](ScreenElement& e) { make_random_animation(e, 2, 1); }, Clears::erases, true},
        {"blinking element", [](ScreenElement& e) { make_blinking_element(e, 0); e.opaque = 1; }, Clears::restores,
         true},
    };
    return cases;
}

} // namespace

TEST(ElementBehaviours, DisplayKindsClearAndPresentTheirPlace) {
    BehaviourBench bench;
    for (const PaintCase& c : paint_cases()) {
        SCOPED_TRACE(c.name);
        ScreenElement& e = g_screen_elements[1];
        // Each case starts from a transparent element with id 0 on the shared rectangle; the
        // constructor may then change its opacity or its rectangle.
        build_transparent_element(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH, 2, 0);
        c.make(e);
        // Read after the constructor, since the track state case places the element at x 0 itself.
        const int32_t x = e.x, y = e.y, w = e.rect_width, h = e.rect_height;
        fill_two_patterns();
        send_erase_message(e);
        // Both restores and erases pass only if the area was put back.
        EXPECT_EQ(area_restored(x, y, w, h), c.clears != Clears::nothing);
        fill_two_patterns();
        // Fresh patterns and a full present first, then the work buffer becomes 9, so a present of
        // this area afterwards differs from what the screen shows.
        present_screen();
        fill_pattern(g_work_buffer, 9);
        send_present_message(e);
        EXPECT_EQ(area_presented(x, y, w, h), c.presents);
    }
}

TEST(ElementBehaviours, WeatherGaugesUseTheirFixedBox) {
    BehaviourBench bench;
    ScreenElement& e = g_screen_elements[1];
    // Built at (400, 300), yet erase and present must act on the fixed weather box and leave this
    // rectangle alone.
    build_element(e, 400, 300, 20, 20, 1, 0);
    make_weather_gauges(e);
    fill_two_patterns();
    send_erase_message(e);
    EXPECT_TRUE(area_restored(kWeatherBoxX, kWeatherBoxY, kWeatherBoxWidth, kWeatherBoxHeight));
    EXPECT_FALSE(area_restored(400, 300, 20, 20));
    fill_pattern(g_work_buffer, 9);
    send_present_message(e);
    EXPECT_TRUE(area_presented(kWeatherBoxX, kWeatherBoxY, kWeatherBoxWidth, kWeatherBoxHeight));
    EXPECT_FALSE(area_presented(400, 300, 20, 20));
}

TEST(ElementBehaviours, ImagesPaintTheirFramesWhereTheKindSays) {
    BehaviourBench bench;
    ScreenElement& e = g_screen_elements[1];
    // Both probes sit two pixels in from the shared rectangle's top-left corner, one in each
    // buffer.
    const auto background_at = [] { return g_background_buffer[(kDisplayY + 2) * 640 + kDisplayX + 2]; };
    const auto work_at = [] { return g_work_buffer[(kDisplayY + 2) * 640 + kDisplayX + 2]; };

    // Two-state indicator: frame 1 while on, 2 while off, also into the background.
    for (int32_t value : {1, 0}) {
        build_element(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH, 2, 0);
        // The value picks the frame: nonzero shows frame 1, zero shows frame 2.
        make_two_state_indicator(e, value);
        fill_two_patterns();
        send_draw_message(e);
        const int32_t frame = value != 0 ? 1 : 2;
        EXPECT_EQ(e.frame, frame);
        // Pixel value 100 + frame is expected, 101 on and 102 off, in the work buffer and the
        // background alike.
        EXPECT_EQ(work_at(), 100 + frame);
        EXPECT_EQ(background_at(), 100 + frame);
    }

    // Indicator light: on, its lit frame 1 goes into the background on the
    // erase; off, the dark frame 3 goes there and frame 2 is shown.
    for (int32_t value : {1, 0}) {
        build_element(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH, 3, 0);
        e.value = value;
        // The behaviour is set directly, with no constructor, so only the value and the frames
        // decide what is drawn.
        e.behaviour = handle_indicator_light_message;
        fill_two_patterns();
        send_erase_message(e);
        // The erase puts the lit frame 1 (101) in the background when on, and the dark frame 3
        // (103) when off.
        EXPECT_EQ(background_at(), value != 0 ? 101 : 103);
        EXPECT_EQ(e.frame, value != 0 ? 1 : 2);
        send_draw_message(e);
        // The draw then shows frame 1 when on and frame 2 (102) when off.
        EXPECT_EQ(work_at(), value != 0 ? 101 : 102);
    }

    // Static image: the erase puts the frame into the background; frame 0
    // of an opaque one shows the background.
    build_element(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH, 1, 0);
    make_static_image(e);
    fill_two_patterns();
    send_erase_message(e);
    // The erase wrote the image's frame 1 (101) into the background.
    EXPECT_EQ(background_at(), 101);
    // At frame 0 the draw must leave the area showing the restored background.
    e.frame = 0;
    fill_two_patterns();
    send_draw_message(e);
    EXPECT_TRUE(area_restored(kDisplayX, kDisplayY, kDisplayW, kDisplayH));

    // Switchable image and blinking element: drawn only while switched on.
    build_element(e, kDisplayX, kDisplayY, kDisplayW, kDisplayH, 1, 0);
    // No constructor runs here: the setter alone turns the picture off, and a draw then leaves the
    // work buffer untouched.
    set_picture_shown(e, 0);
    fill_two_patterns();
    const uint8_t before = work_at();
    send_draw_message(e);
    EXPECT_EQ(work_at(), before);
    set_picture_shown(e, 1);
    send_draw_message(e);
    // Switched on, the draw paints frame 1.
    EXPECT_EQ(work_at(), 101);
}

TEST(ElementBehaviours, RenderViewPutsTheViewOverTheScreenWithoutTheCursor) {
    BehaviourBench bench;
    // Static, so the captureless lambda below can reach it and still convert to the ViewPresenter
    // pointer.
    static std::vector<const uint8_t*> presented;
    presented.clear();
    ScreenElement& e = g_screen_elements[1];
    make_render_view_element(e, 84, 102, 480, 224);
    // Saved here and put back at the end, along with the view pointer, so that later tests keep
    // the presenter they had.
    const ViewPresenter old_presenter = g_view_presenter;
    g_view_presenter = [](const uint8_t* view) { presented.push_back(view); };
    // A 480 by 224 buffer, the render view's size: 107520 bytes.
    static uint8_t view[480 * 224];
    send_present_message(e);
    EXPECT_TRUE(presented.empty());   // no view rendered yet: nothing to show
    g_game_link.view_pixels = view;
    send_present_message(e);
    ASSERT_EQ(presented.size(), 1u);
    // The presenter receives the link's view pointer itself.
    EXPECT_EQ(presented[0], view);
    g_game_link.view_pixels = nullptr;
    g_view_presenter = old_presenter;
}

namespace {
// A date text in style 6 at (200, 200), its day's zone 11 (210..229) and
// its month's 12 (233..252).
ScreenElement& make_bench_date(BehaviourBench& bench) {
    // Twelve zones, so that zones 11 and 12 are in range.
    bench.zone_count = 12;
    ScreenElement& e = g_screen_elements[1];
    build_element(e, 200, 200, 80, 12, 1, 0);
    // Style 6, day zone 11, month zone 12.
    make_date_advance_text(e, 80, 12, 6, 11, 12);
    // Both zones span rows 200 to 211, the element's 12-pixel height.
    set_hotspot_rect(11, "", 210, 200, 229, 211, 1);
    set_hotspot_rect(12, "", 233, 200, 252, 211, 1);
    return e;
}
} // namespace

TEST(ElementBehaviours, DateTextAdvancesTheClockByDayOrMonth) {
    struct DateCase {
        GameDate today;
        bool month;
        int32_t hours;
    };
    const DateCase cases[] = {
        {{9, 31, 1, 1997, 0}, true, 28 * 24},    // to 28 February
        {{9, 31, 1, 1996, 0}, true, 29 * 24},    // a leap year: 29 February
        {{9, 15, 12, 1997, 0}, true, 31 * 24},   // into January of the next year
        {{9, 31, 1, 1997, 0}, false, 24},
    };
    for (const DateCase& c : cases) {
        // Traced as day × 100 + month, so 31 January shows as 3101.
        SCOPED_TRACE(c.today.day * 100 + c.today.month);
        BehaviourBench bench;
        ScreenElement& e = make_bench_date(bench);
        g_date = c.today;
        // Game state 3 lets the date take clicks; state 2, a race weekend, must not.
        g_game_state = 3;
        // x 240 lies in the month zone (233 to 252), and 220 lies in the day zone (210 to 229).
        const int32_t hx = c.month ? 240 : 220;
        // Held for two frames and then released, which must give exactly one dispatch.
        bench.frame(hx, 205, true);
        bench.frame(hx, 205, true);
        bench.frame(hx, 205, false);
        ASSERT_EQ(bench.dispatches.size(), 1u);
        EXPECT_EQ(bench.dispatches[0].value, c.month ? 12 : 11);   // the part clicked
        EXPECT_EQ(e.value, 6);                                      // the style again
        const std::string trace = bench.platform.trace_text();
        // The platform trace must log the clock move; for 31 January 1997 by month that is 28 × 24
        // = 672 hours.
        EXPECT_NE(trace.find("clock +" + std::to_string(c.hours) + " hours"), std::string::npos) << trace;

        g_game_state = 2;   // inactive during a race weekend
        bench.frame(hx, 205, true);
        bench.frame(hx, 205, false);
        // Still only the one dispatch from the active click.
        EXPECT_EQ(bench.dispatches.size(), 1u);
        // Reset so that the game state does not leak into later tests.
        g_game_state = 0;
    }
}

// A click's work may redraw the date at once (the day moved on): the text
// keeps its style then, and is not drawn with the clicked part's id as its
// style (a right-aligned text ending near the screen's corner).
namespace {
// The style of each styled text draw, in order.
std::vector<int32_t> g_styles_drawn;
void record_styled_text(ScreenElement& e) { g_styles_drawn.push_back(e.value); }
// A click hook that redraws the date within the click's own work, as a change of day would.
void redraw_on_click(ScreenElement* e, int32_t) {
    e->dirty = 1;
    send_draw_message(*e);
}
} // namespace

TEST(ElementBehaviours, DateTextRedrawnDuringItsClickKeepsItsStyle) {
    BehaviourBench bench;
    ScreenElement& e = make_bench_date(bench);
    g_game_state = 3;
    // Styled text draws go to the recorder instead of being painted.
    install_display_renderer(DisplayKind::styled_text, record_styled_text);
    g_game_link.on_click = redraw_on_click;
    g_styles_drawn.clear();
    bench.frame(220, 205, true);
    bench.frame(220, 205, false);
    ASSERT_FALSE(g_styles_drawn.empty());
    // Each draw, including the one made during the click, used style 6 and never the day zone's id
    // 11.
    for (int32_t style : g_styles_drawn) EXPECT_EQ(style, 6);
    EXPECT_EQ(e.value, 6);
    g_game_state = 0;
}

TEST(ElementBehaviours, NegotiationMarkerAcceleratesToTheMidpointAndBrakesAfter) {
    BehaviourBench bench;
    bench.screen_count = 9;
    bench.zone_count = 6;
    // Slot 8 holds id 5 and slot 9 holds id 6, so nine slots and six zones are set up.
    ScreenElement& marker = g_screen_elements[8];   // id 5
    build_element(marker, 100, 300, 10, 10, 1, 5);
    // Its home is x 200, and it starts from x 100.
    make_negotiation_marker(marker, 5, 200);
    set_hotspot_rect(5, "", 100, 300, 109, 309, 1);
    ScreenElement& other = g_screen_elements[9];    // id 6, its field open
    build_element(other, 300, 300, 10, 10, 1, 6);
    make_negotiation_marker(other, 6, 300);
    other.param[6] = 260;   // where it started
    // An open offer field, which the click must close to 0.
    g_offer_field = 9;

    bench.frame(105, 305, true);   // click: home it goes, and the other back
    EXPECT_EQ(g_moving_marker, 5);
    EXPECT_EQ(g_offer_field, 0);
    // The other marker starts moving (param[1] = 1) back toward 260, the target held in its
    // param[0].
    EXPECT_EQ(other.param[1], 1);
    EXPECT_EQ(other.param[0], 260);

    std::vector<int32_t> xs;
    // Runs up to 25 frames with the pointer away, stopping once param[1] drops to 0, and keeps
    // only the x values that changed.
    for (int i = 0; i < 25 && marker.param[1] == 1; ++i) {
        bench.frame(600, 470, false);
        if (xs.empty() || xs.back() != marker.x) xs.push_back(marker.x);
    }
    // Steps grow 1, 2, up to 10 to reach 155, past the midpoint 150, then shrink 9, 8, down to 1
    // to land on 200: 55 + 45 = 100 pixels.
    EXPECT_EQ(xs, (std::vector<int32_t>{101, 103, 106, 110, 115, 121, 128, 136, 145, 155, 164, 172, 179, 185, 190,
                                        194, 197, 199, 200}));
    EXPECT_EQ(marker.param[1], 0);
    EXPECT_EQ(bench.dispatch_frames(marker).size(), 1u);   // home: reported once
    // The other marker ended back at its start, 260.
    EXPECT_EQ(other.x, 260);
    EXPECT_TRUE(bench.dispatch_frames(other).empty());     // not home: silent
}
