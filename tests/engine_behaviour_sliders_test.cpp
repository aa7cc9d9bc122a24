// Sliders, scroll bars and the other draggable kinds driven by scripted
// drags: where the knob and its zone end, which frames reach the phase
// dispatcher, and the snapping, clamping and neighbour rules.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_link.h"
#include "engine/behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_setters.h"
#include "engine/element_sprites.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/video.h"
#include "engine_behaviour_support.h"
#include "test_support.h"

namespace {

// Moves the pointer from `from` to `to` along x (or y) in steps small enough
// for the knob's zone to follow it, with the button down all the way.
void drag_x(BehaviourBench& bench, int32_t from, int32_t to, int32_t hy, int32_t step = 3) {
    for (int32_t x = from; x != to;) {
        x = to > x ? (x + step > to ? to : x + step) : (x - step < to ? to : x - step);
        bench.frame(x, hy, true);
    }
}

void drag_y(BehaviourBench& bench, int32_t hx, int32_t from, int32_t to, int32_t step = 3) {
    for (int32_t y = from; y != to;) {
        y = to > y ? (y + step > to ? to : y + step) : (y - step < to ? to : y - step);
        bench.frame(hx, y, true);
    }
}

std::vector<int> frames_from(int first, int last) {
    std::vector<int> v;
    for (int f = first; f <= last; ++f) v.push_back(f);
    return v;
}

// A horizontal slider knob, 20 x 10 at (100, 200), zone 1, range 100 .. max.
ScreenElement& make_test_slider(int32_t max_x, int32_t step) {
    ScreenElement& e = g_screen_elements[1];
    build_element(e, 100, 200, 20, 10, 1, 1);
    make_horizontal_slider(e, 1, 100, max_x);
    e.param[8] = step;
    return e;
}

} // namespace

TEST(ElementBehaviours, HorizontalSliderSnapsToItsStepOnRelease) {
    struct SnapCase {
        int32_t max_x, released_at, snapped_to;
    };
    // Step 25 from 100: a remainder below 12 rounds down, 12 and more up; a
    // step that would pass the maximum falls back by one.
    const SnapCase cases[] = {{300, 211, 200}, {300, 212, 225}, {300, 100, 100}, {300, 111, 100},
                              {300, 112, 125}, {300, 287, 300}, {300, 300, 300}, {290, 290, 275}};
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.released_at);
        BehaviourBench bench;
        ScreenElement& e = make_test_slider(c.max_x, 25);
        bench.frame(105, 205, true);                 // grab 5 pixels in
        drag_x(bench, 105, c.released_at + 5, 205);
        EXPECT_EQ(e.x, c.released_at);
        const int drag_frames = bench.frame_number;
        bench.frame(c.released_at + 5, 205, false);  // release
        EXPECT_EQ(e.x, c.snapped_to);
        EXPECT_EQ(g_screen_hotspots[1].x1, c.snapped_to);
        EXPECT_EQ(g_screen_hotspots[1].x2, c.snapped_to + 20);
        // A report in every frame of the drag, and one for the snap.
        EXPECT_EQ(bench.dispatch_frames(e), frames_from(0, drag_frames));
        EXPECT_EQ(e.param[2], 0);
    }
}

TEST(ElementBehaviours, HorizontalSliderDragEndsWhereItsZoneIsLeft) {
    BehaviourBench bench;
    ScreenElement& e = make_test_slider(300, 0);
    bench.frame(105, 205, true);
    drag_x(bench, 105, 315, 205);   // past the maximum, still on the knob
    EXPECT_EQ(e.x, 300);
    EXPECT_EQ(e.param[2], 1);
    bench.frame(500, 205, true);    // jumped off the knob: the drag ends
    EXPECT_EQ(e.param[2], 0);
    const size_t reports = bench.dispatches.size();
    bench.frame(500, 205, false);   // no snap step: the release reports nothing
    bench.frame(450, 205, true);    // a press off the knob grabs nothing
    bench.frame(450, 205, false);
    EXPECT_EQ(bench.dispatches.size(), reports);
    EXPECT_EQ(e.x, 300);
}

// Dragged on past its end, the pointer leaves the knob's zone in the frame the
// knob reaches the end: that frame reports, so the screen takes the end's
// value, not the last one before it.
TEST(ElementBehaviours, HorizontalSliderDraggedOffItsEndReportsTheEnd) {
    BehaviourBench bench;
    ScreenElement& e = make_test_slider(300, 0);
    bench.frame(105, 205, true);            // grab 5 pixels in
    drag_x(bench, 105, 285, 205);           // on the knob all the way
    EXPECT_EQ(e.x, 280);
    const int leaving = bench.frame_number;
    bench.frame(400, 205, true);            // past the end and off the knob at once
    EXPECT_EQ(e.x, 300);
    EXPECT_EQ(e.param[2], 0);
    // The frame the knob came to its end reports (the knob already there).
    ASSERT_FALSE(bench.dispatch_frames(e).empty());
    EXPECT_EQ(bench.dispatch_frames(e).back(), leaving);
    bench.frame(400, 205, false);           // the release reports nothing more
    EXPECT_EQ(bench.dispatch_frames(e).back(), leaving);
}

TEST(ElementBehaviours, HorizontalSliderWithExtraDispatchesReportsLeavingAndRelease) {
    BehaviourBench bench;
    ScreenElement& e = make_test_slider(300, 0);
    e.param[7] = kSliderExtraDispatch;
    bench.frame(105, 205, true);   // grab: reported
    bench.frame(400, 205, true);   // off the zone: reported, drag over
    bench.frame(400, 205, false);
    EXPECT_EQ(bench.dispatch_frames(e), (std::vector<int>{0, 1}));
    bench.frame(305, 205, true);
    bench.frame(305, 205, false);  // release: reported once more
    EXPECT_EQ(bench.dispatch_frames(e), (std::vector<int>{0, 1, 3, 4}));
    // Erased by a plain restore, opaque or not.
    e.opaque = 1;
    fill_two_patterns();
    send_erase_message(e);
    EXPECT_TRUE(area_restored(e.x, e.y, 20, 10));
}

TEST(ElementBehaviours, LocationSliderMovesItsZoneInTheLocationTable) {
    BehaviourBench bench;
    bench.screen_count = 0;
    ScreenElement& e = g_global_elements[1];
    build_element(e, 100, 200, 20, 10, 1, 0);
    make_horizontal_slider(e, 1, 100, 300);
    e.param[8] = 25;
    g_global_element_count = 1;
    set_location_hotspot_rect(1, "", 100, 200, 119, 209, 1);
    g_location_hotspot_count = 1;
    set_hotspot_rect(1, "", 5, 5, 10, 10, 1);
    bench.frame(105, 205, true);
    drag_x(bench, 105, 217, 205);
    EXPECT_EQ(g_location_hotspots[1].x1, 212);
    bench.frame(217, 205, false);
    EXPECT_EQ(e.x, 225);
    EXPECT_EQ(g_location_hotspots[1].x1, 225);
    EXPECT_EQ(g_location_hotspots[1].x2, 245);
    EXPECT_EQ(g_screen_hotspots[1].x1, 5);
    ASSERT_FALSE(bench.dispatches.empty());
    for (const BenchDispatch& d : bench.dispatches) EXPECT_EQ(d.action, 0);
    g_global_element_count = 0;
    g_location_hotspot_count = 0;
}

TEST(ElementBehaviours, VerticalSliderReportsOnlyWhenTheDragEnds) {
    BehaviourBench bench;
    ScreenElement& e = g_screen_elements[1];
    build_element(e, 300, 100, 10, 20, 1, 1);
    make_vertical_slider(e, 1, 100, 200, 0);
    bench.frame(305, 105, true);
    drag_y(bench, 305, 105, 215);   // clamped at the bottom, still on the knob
    EXPECT_EQ(e.y, 200);
    EXPECT_EQ(g_screen_hotspots[1].y1, 200);
    EXPECT_TRUE(bench.dispatches.empty());
    bench.frame(305, 205, false);
    EXPECT_EQ(bench.dispatches.size(), 1u);
    bench.frame(305, 205, true);
    drag_y(bench, 305, 205, 102);   // clamped at the top
    EXPECT_EQ(e.y, 100);
    bench.frame(600, 20, true);     // off the knob: reported
    EXPECT_EQ(bench.dispatches.size(), 2u);
    EXPECT_EQ(e.param[2], 0);
}

TEST(ElementBehaviours, SteppedSliderShowsItsPositionAsItsFrame) {
    BehaviourBench bench;
    ScreenElement& e = g_screen_elements[1];
    build_element(e, 100, 300, 10, 10, 5, 1);
    make_stepped_slider(e, 1, 100, 200, 5);   // 20 pixels a position
    struct Step {
        int32_t to_hx;
        int32_t frame;
    };
    bench.frame(105, 305, true);
    int32_t pointer = 105;
    for (const Step& s : {Step{155, 3}, Step{190, 5}, Step{207, 5}, Step{105, 1}, Step{144, 2}}) {
        drag_x(bench, pointer, s.to_hx, 305);
        pointer = s.to_hx;
        EXPECT_EQ(e.frame, s.frame) << s.to_hx;
    }
    const int pressed_frames = bench.frame_number;
    EXPECT_EQ(bench.dispatch_frames(e), frames_from(0, pressed_frames - 1));
    bench.frame(e.x + 5, 305, false);   // once more on the release
    bench.frame(e.x + 5, 305, false);
    EXPECT_EQ(bench.dispatch_frames(e), frames_from(0, pressed_frames));
}

TEST(ElementBehavioursDeathTest, SteppedSliderWithFewerPixelsThanPositionsIsRefused) {
    EXPECT_DEBUG_CHECK_DEATH(
        {
            BehaviourBench bench;
            ScreenElement& e = g_screen_elements[1];
            build_element(e, 100, 300, 10, 10, 5, 1);
            make_stepped_slider(e, 1, 100, 104, 5);
            bench.frame(105, 305, true);
            EXPECT_EQ(e.frame, 1);
        },
        "positions");
}

TEST(ElementBehaviours, BoxedSlidersReportMovesAndRedrawTheirTrackBox) {
    for (bool double_bar : {false, true}) {
        SCOPED_TRACE(double_bar);
        BehaviourBench bench;
        ScreenElement& e = g_screen_elements[1];
        build_element(e, 60, 310, 10, 10, 1, 1);
        if (double_bar) make_double_bar_slider(e, 50, 300, 200, 40, 1, 60, 230);
        else make_marked_slider(e, 50, 300, 200, 40, 1, 60, 230);
        bench.frame(65, 315, true);    // grab: no move, no report
        bench.frame(65, 315, true);
        bench.frame(68, 315, true);    // moved 3: reported
        bench.frame(68, 315, true);
        bench.frame(68, 380, true);    // off the knob: the drag ends unmoved
        EXPECT_EQ(bench.dispatch_frames(e), (std::vector<int>{2}));
        EXPECT_EQ(e.x, 63);
        EXPECT_EQ(g_screen_hotspots[1].x1, 63);
        bench.frame(66, 315, true);
        bench.frame(67, 315, false);   // release: reported
        EXPECT_EQ(bench.dispatch_frames(e), (std::vector<int>{2, 6}));

        fill_two_patterns();
        send_erase_message(e);
        EXPECT_TRUE(area_restored(50, 300, 200, 40));
        fill_pattern(g_work_buffer, 5);
        send_present_message(e);
        EXPECT_TRUE(area_presented(50, 300, 200, 40));
    }
}

TEST(ElementBehaviours, MarkerBarSliderMovesOnlyItsMarker) {
    BehaviourBench bench;
    bench.zone_count = 2;
    ScreenElement& e = g_screen_elements[1];
    build_element(e, 100, 400, 100, 26, 1, 0);
    make_marker_bar_slider(e, 2, 100, 400, 199, 400, 425, 1, 2, 3);
    bench.frame(102, 410, true);
    drag_x(bench, 102, 199, 410, 2);
    EXPECT_EQ(g_screen_hotspots[2].x1, 196);   // the marker's last place in the bar
    EXPECT_EQ(g_screen_hotspots[2].x2, 200);
    EXPECT_EQ(e.param[8], 96);
    EXPECT_EQ(e.x, 100);
    const size_t moves = bench.dispatches.size();
    EXPECT_EQ(moves, 48u);   // one report per frame that moved it
    bench.frame(198, 410, false);
    EXPECT_EQ(bench.dispatches.size(), moves + 1);
    bench.frame(198, 410, true);
    drag_x(bench, 198, 0, 410, 2);
    EXPECT_EQ(g_screen_hotspots[2].x1, 100);
    EXPECT_EQ(e.param[8], 0);
}

TEST(ElementBehaviours, SetupScaleMarkersKeepTheirOrder) {
    struct MarkerCase {
        int marker;          // 0 .. 4
        int32_t drag_to;     // hit x
        int32_t stops_at;    // its zone's x1
    };
    // Markers at 110, 140, 170, 200, 230 on a scale from 100, 200 wide; each
    // drag ends with the pointer still on its marker.
    const MarkerCase cases[] = {{1, 169, 165}, {1, 115, 115}, {0, 100, 100}, {4, 299, 295}, {2, 190, 188}};
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.marker);
        BehaviourBench bench;
        bench.zone_count = 15;
        ScreenElement& e = g_screen_elements[1];
        build_element(e, 100, 50, 200, 20, 1, 0);
        for (int k = 0; k < 5; ++k) set_hotspot_rect(11 + k, "", 110 + 30 * k, 50, 114 + 30 * k, 69, 1);
        make_setup_scale_display(e, 11, 12, 13, 14, 15);
        const int32_t start = 112 + 30 * c.marker;
        bench.frame(start, 60, true);
        drag_x(bench, start, c.drag_to, 60, 2);
        const HotspotRect& zone = g_screen_hotspots[11 + c.marker];
        EXPECT_EQ(zone.x1, c.stops_at);
        EXPECT_EQ(zone.x2, c.stops_at + 4);
        EXPECT_EQ(e.value, 11 + c.marker);
        EXPECT_EQ(e.param[8], c.stops_at - 100);
        bench.frame(c.drag_to, 60, false);
        ASSERT_FALSE(bench.dispatches.empty());
        for (const BenchDispatch& d : bench.dispatches) EXPECT_EQ(d.value, 11 + c.marker);
        EXPECT_EQ(e.param[5], 0);
    }
}

TEST(ElementBehaviours, LeaderBudgetSliderMovesItsKnobWord) {
    BehaviourBench bench;
    bench.zone_count = 3;
    ScreenElement& e = g_screen_elements[1];
    build_element(e, 400, 100, 20, 100, 1, 0);
    make_leader_budget_slider(e, 3, 100, 180, 140);
    set_hotspot_rect(3, "", 400, 140, 419, 149, 1);
    bench.frame(405, 145, true);
    drag_y(bench, 405, 145, 187);
    EXPECT_EQ(e.param[8], 180);
    EXPECT_EQ(g_screen_hotspots[3].y1, 180);
    EXPECT_TRUE(bench.dispatches.empty());
    bench.frame(405, 185, false);
    EXPECT_EQ(bench.dispatches.size(), 1u);
    bench.frame(405, 185, true);
    drag_y(bench, 405, 185, 102);
    EXPECT_EQ(e.param[8], 100);
    bench.frame(600, 0, true);   // off the knob: reported
    EXPECT_EQ(bench.dispatches.size(), 2u);
}

TEST(ElementBehaviours, LeaderSliderHandlePicksTheNearestSettingOnTheRow) {
    BehaviourBench bench;
    bench.screen_count = 5;
    bench.zone_count = 4;
    ScreenElement& knob = g_screen_elements[5];
    build_element(knob, 0, 0, 6, 4, 1, 0);
    ScreenElement& e = g_screen_elements[1];
    build_element(e, 300, 300, 40, 5, 2, 4);
    make_leader_slider_handle(e, 4, 5, 0, 0);
    // The path map: off the path everywhere (200) but for settings 4 at
    // column 30 of row 2, 6 at column 5 of row 2 and 1 at column 2 of row 4.
    uint8_t* map = e.frames[2];
    std::fill(map, map + 40 * 5, 200);
    map[2 * 40 + 30] = 4;
    map[2 * 40 + 5] = 6;
    map[4 * 40 + 2] = 1;
    struct Press {
        int32_t column, row;
        bool picks;
        int32_t setting, column_found;
    };
    const Press presses[] = {
        {10, 2, true, 4, 30},   // left of the middle: searched rightwards
        {35, 2, true, 4, 30},   // right of the middle: leftwards
        {5, 2, true, 6, 5},     // on a setting
        {10, 3, false, 0, 0},   // no setting on the row
        {10, 4, false, 0, 0},   // none between the pointer and the far edge
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.column * 10 + p.row);
        const size_t before = bench.dispatches.size();
        e.param[8] = -1;
        bench.frame(300 + p.column, 300 + p.row, true);
        bench.frame(300 + p.column, 300 + p.row, false);
        EXPECT_EQ(bench.dispatches.size(), before + (p.picks ? 1 : 0));
        if (!p.picks) continue;
        EXPECT_EQ(e.param[8], p.setting);
        EXPECT_EQ(e.param[1], p.column_found - 3);
        EXPECT_EQ(e.param[2], p.row - 2);
        EXPECT_EQ(knob.x, 300 + p.column_found - 3);
    }
}

TEST(ElementBehaviours, RevealButtonMarkerFollowsWithinItsReach) {
    BehaviourBench bench;
    bench.zone_count = 6;
    // The marker's zone is as wide as the marker sprite.
    g_marker_sprite.width = 6;
    g_marker_sprite.height = 20;
    ScreenElement& e = g_screen_elements[1];
    build_element(e, 100, 254, 200, 12, 1, 0);
    make_reveal_button(e, 2, 6, 120);   // 20 high from y 250
    e.param[7] = 50000;                  // reaches half the bar
    set_hotspot_rect(6, "", 120, 250, 126, 269, 1);
    bench.frame(122, 255, true);
    drag_x(bench, 122, 205, 255);
    EXPECT_EQ(g_screen_hotspots[6].x1, 200);
    EXPECT_EQ(g_screen_hotspots[6].x2, 206);
    const int dragged = bench.frame_number;
    EXPECT_EQ(bench.dispatch_frames(e), frames_from(0, dragged - 1));
    bench.frame(203, 255, false);   // the release reports nothing
    EXPECT_EQ(bench.dispatch_frames(e), frames_from(0, dragged - 1));
    bench.frame(203, 255, true);
    drag_x(bench, 203, 20, 255);
    EXPECT_EQ(g_screen_hotspots[6].x1, 100);

    // Erase and present cover 10 columns beyond the bar for the marker.
    fill_two_patterns();
    send_erase_message(e);
    EXPECT_TRUE(area_restored(100, 250, 210, 20));
    fill_pattern(g_work_buffer, 5);
    send_present_message(e);
    EXPECT_TRUE(area_presented(100, 250, 210, 20));
    EXPECT_EQ(e.width, 200);

    // Modes 1 and 3 only show a level.
    for (int32_t mode : {1, 3}) {
        ScreenElement& shown = g_screen_elements[2];
        build_element(shown, 100, 300, 200, 12, 1, 0);
        make_reveal_button(shown, mode, 7, 120);
        set_hotspot_rect(7, "", 120, 296, 126, 315, 1);
        bench.screen_count = 2;
        bench.zone_count = 7;
        const size_t before = bench.dispatches.size();
        bench.frame(122, 305, true);
        drag_x(bench, 122, 180, 305);
        bench.frame(180, 305, false);
        EXPECT_EQ(bench.dispatches.size(), before);
        EXPECT_EQ(g_screen_hotspots[7].x1, 120);
    }
}

TEST(ElementBehaviours, ScrollBarsFollowTheThumbWithinTheBar) {
    BehaviourBench bench;
    bench.zone_count = 8;
    ScreenElement& bar = g_screen_elements[1];
    build_element(bar, 500, 100, 10, 100, 1, 0);
    make_vertical_scrollbar(bar, 8, 10);
    set_scrollbar_position(bar, 30, 0);   // a thumb 80 high
    bench.frame(0, 0, false);             // drawn: the zone is the thumb, p7 its lowest y
    EXPECT_EQ(bar.param[6], 120);
    EXPECT_EQ(g_screen_hotspots[8].y2, 180);

    g_list_refresh = 0;
    bench.frame(505, 110, true);
    drag_y(bench, 505, 110, 135, 4);
    EXPECT_EQ(bar.param[3], 20);          // below p7 it stays at p7 - y
    const size_t moved = bench.dispatches.size();
    EXPECT_EQ(moved, 5u);                 // a report for each change of the offset
    EXPECT_EQ(g_list_refresh, 0);
    bench.frame(505, 135, false);
    EXPECT_EQ(g_list_refresh, 1);  // let go: the design office refreshes its list
    EXPECT_EQ(bench.dispatches.size(), moved);

    g_list_refresh = 0;
    g_list_picker_open = 1;
    bench.frame(505, 130, true);
    drag_y(bench, 505, 130, 110, 4);
    EXPECT_EQ(bar.param[3], 0);           // above the top it stays at 0
    bench.frame(505, 115, false);
    EXPECT_EQ(g_list_refresh, 0);  // not while the picker is open
    g_list_picker_open = 0;

    bench.frame(505, 115, true);
    bench.frame(300, 115, true);          // off the thumb: reported, drag over
    EXPECT_EQ(bar.param[4], 0);

    ScreenElement& h = g_screen_elements[2];
    build_element(h, 100, 440, 100, 10, 1, 0);
    make_horizontal_scrollbar(h, 9, 5);
    set_scrollbar_position(h, 15, 0);     // a thumb 90 wide
    bench.screen_count = 2;
    bench.zone_count = 9;
    bench.frame(0, 0, false);
    EXPECT_EQ(h.param[6], 110);
    const size_t before = bench.dispatches.size();
    bench.frame(105, 445, true);
    drag_x(bench, 105, 150, 445, 4);
    EXPECT_EQ(h.param[3], 10);
    bench.frame(120, 445, false);
    EXPECT_EQ(g_list_refresh, 0);  // only the vertical bar raises it
    EXPECT_GT(bench.dispatches.size(), before);
}
