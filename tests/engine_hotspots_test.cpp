/*
 * Checks the hotspot hit tests, each of which takes the mouse position plus one as its hit point
 * and stores it in g_hit_x and g_hit_y. Each returns the highest-numbered active entry among 1 to
 * n whose inclusive rectangle holds that point, or 0. The screen, location, status-panel and help
 * tables are set and tested apart, and the status panel answers only while a left press is
 * pending.
 */
#include <gtest/gtest.h>

#include "engine/hotspots.h"
#include "engine/mouse.h"

namespace {

void point_at(int32_t x, int32_t y) {
    g_mouse_x = x;
    g_mouse_y = y;
}

} // namespace

TEST(Hotspots, HighestActiveMatchWinsAndBordersAreInside) {
    set_hotspot_rect(1, "panel", 0, 0, 639, 479, 1);
    set_hotspot_rect(3, "list", 100, 100, 200, 200, 1);
    set_hotspot_rect(7, "button", 150, 150, 160, 160, 1);
    set_hotspot_rect(8, "empty", 300, 10, 299, 20, 1);   // x1 > x2 never matches
    struct Case {
        int32_t mouse_x, mouse_y;   // the hit point is one pixel further
        int32_t hit;
    } cases[] = {
        {154, 154, 7}, {149, 149, 7}, {159, 159, 7}, {147, 154, 3}, {160, 154, 3},
        {98, 98, 1},   {99, 99, 3},   {199, 199, 3}, {200, 199, 1}, {299, 14, 1},
    };
    // Worked cases: (149,149) hits (150,150), the button's corner, so 7 wins over the list and the
    // panel beneath it. (160,154) hits x 161, past the button's x2 of 160, so the list's 3
    // remains. (299,14) hits (300,15), which lies within entry 8's numbers, but its x1 exceeds its
    // x2, so the panel's 1 answers.
    for (const Case& c : cases) {
        point_at(c.mouse_x, c.mouse_y);
        EXPECT_EQ(hit_test_hotspots(8), c.hit) << c.mouse_x << "," << c.mouse_y;
        EXPECT_EQ(g_hit_x, c.mouse_x + 1);
        EXPECT_EQ(g_hit_y, c.mouse_y + 1);
    }
    point_at(154, 154);
    // Switching entry 7 off lets the list, the next highest match, answer.
    set_hotspots_active(0, 7, 7);
    EXPECT_EQ(hit_test_hotspots(8), 3);
    set_hotspots_active(0, 3, 1);   // from > to: nothing changes
    EXPECT_EQ(hit_test_hotspots(8), 3);
    EXPECT_EQ(hit_test_hotspots(2), 1);   // only entries 1 .. n are tested
    // With all eight entries switched off, nothing matches and the result is 0.
    set_hotspots_active(0, 1, 8);
    EXPECT_EQ(hit_test_hotspots(8), 0);
}

TEST(Hotspots, ZeroZonesStillStoreTheHitPoint) {
    point_at(20, 30);
    EXPECT_EQ(hit_test_hotspots(0), 0);
    EXPECT_EQ(g_hit_x, 21);
    EXPECT_EQ(g_hit_y, 31);
}

TEST(Hotspots, LocationTableIsSeparate) {
    set_hotspot_rect(2, "", 0, 0, 100, 100, 1);
    set_location_hotspot_rect(51, "bar", 10, 10, 20, 20, 1);
    point_at(14, 14);
    EXPECT_EQ(hit_test_location_hotspots(51), 51);
    EXPECT_EQ(hit_test_hotspots(2), 2);
    set_location_hotspots_active(0, 51, 51);
    EXPECT_EQ(hit_test_location_hotspots(51), 0);
}

TEST(Hotspots, StatusPanelReportsOnlyOnAPress) {
    const int32_t zones[8][4] = {{472, 0, 499, 31},  {502, 0, 535, 31},  {539, 0, 576, 26},
                                 {580, 0, 596, 30},  {600, 0, 631, 31},  {599, 34, 638, 58},
                                 {599, 60, 638, 92}, {599, 93, 638, 123}};
    for (int i = 0; i < 8; ++i)
        set_status_panel_hotspot_rect(i + 1, zones[i][0], zones[i][1], zones[i][2], zones[i][3], 1);
    // The hit point (611, 11) lies in zone 5 alone, yet with no press pending the panel answers 0.
    point_at(610, 10);
    g_left_pressed = 0;
    EXPECT_EQ(hit_test_status_panel_hotspots(8), 0);
    g_left_pressed = 1;
    EXPECT_EQ(hit_test_status_panel_hotspots(8), 5);
    point_at(471, 0);   // hit point (472, 1): zone 1's corner
    EXPECT_EQ(hit_test_status_panel_hotspots(8), 1);
    point_at(500, 0);   // between zones 1 and 2
    EXPECT_EQ(hit_test_status_panel_hotspots(8), 0);
    g_left_pressed = 0;
}

TEST(Hotspots, HelpZonesHaveNoActiveFlag) {
    g_help_hotspots[1] = {0, 0, 639, 479, 0};
    g_help_hotspots[2] = {10, 10, 20, 20, 0};
    point_at(15, 15);
    EXPECT_EQ(hit_test_help_hotspots(2), 2);
    EXPECT_EQ(hit_test_help_hotspots(1), 1);
    point_at(30, 30);
    EXPECT_EQ(hit_test_help_hotspots(2), 1);
}

TEST(Hotspots, MinAndMax) {
    EXPECT_EQ(min_int(-3, 2), -3);
    EXPECT_EQ(min_int(4, 4), 4);
    EXPECT_EQ(max_int(-3, 2), 2);
    EXPECT_EQ(max_int(-7, -9), -7);
}
