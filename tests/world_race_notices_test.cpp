// The notices after a race: each full-screen picture with its palette stays
// until a left click, the disqualification's box follows its picture, and
// the flags are cleared afterwards; in hot seat no turn bar is drawn over
// the pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "content/resources.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "world/hot_seat.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

// The tick of the first trace line of this kind and details, -1 when none.
long tick_of(const std::string& trace, const std::string& kind_and_details) {
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t space = line.find(' ');
        if (space != std::string::npos && line.compare(space + 1, std::string::npos, kind_and_details) == 0)
            return std::stol(line.substr(0, space));
    }
    return -1;
}

std::string hex(uint32_t offset) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", offset);
    return text;
}

} // namespace

TEST(RaceNotices, EachPictureWaitsForItsClickAndTheBoxFollowsTheDisqualification) {
    InputScreen screen;
    init_char_map();
    init_font_b_widths();
    load_game_database();
    const int32_t team = 3;
    g_current_team = team;
    const int32_t entry = g_teams[team].race_entries[0];
    g_car_slots[entry].driver = g_teams[team].driver_slots[0];
    g_car_slots[entry].disqualified = 1;
    for (int32_t f : {6, 7, 8}) g_race_notices[f] = 1;

    std::string error;
    const std::string script = "wait_picture " + hex(rsc::race_notice_points_picture) +
                               "\nwait 40\nshot points.png\nhash\nclick 320 300\n"
                               "wait_picture " + hex(rsc::race_notice_retirement_picture) +
                               "\nwait 40\nshot retirement.png\nhash\nclick 320 300\n"
                               "wait_picture " + hex(rsc::race_notice_disqualification_picture) +
                               "\nwait 60\nshot disqualification.png\nclick 260 230\nwait 40\n";
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    start_game_timer();
    post_race_notices();
    stop_game_timer();

    const std::string trace = screen.platform.trace_text();
    const long points = tick_of(trace, "picture " + hex(rsc::race_notice_points_picture));
    const long retirement = tick_of(trace, "picture " + hex(rsc::race_notice_retirement_picture));
    const long disqualification = tick_of(trace, "picture " + hex(rsc::race_notice_disqualification_picture));
    ASSERT_GE(points, 0);
    // Each picture waited: the next one came only after the script's click,
    // which follows the 40-tick look at the picture shown.
    EXPECT_GT(retirement, points + 40);
    EXPECT_GT(disqualification, retirement + 40);
    EXPECT_GE(tick_of(trace, "palette " + hex(rsc::race_notice_points_palette)), 0);
    EXPECT_GE(tick_of(trace, "palette " + hex(rsc::race_notice_disqualification_palette)), 0);
    for (int32_t f = 0; f < kRaceNoticeFlags; ++f) EXPECT_EQ(g_race_notices[f], 0) << f;
}

// After a hot-seat weekend the notices come with the next player's turn:
// the turn bar is not drawn over their pictures (the retirement's
// chequered border along the bottom).
TEST(RaceNotices, TheTurnBarStaysOffTheNoticePictures) {
    InputScreen screen;
    load_sprite_set(g_turn_bar_element, rsc::turn_bar, 0);
    place_element(g_turn_bar_element, 100, 458, 1, 0);
    g_hot_seat = 1;
    g_players_left = 2;
    g_turn_time_minutes = 0;   // a step every tick
    g_race_notices[7] = 1;
    // Half a second into the picture: the bottom rows as the picture has them.
    int32_t rows_looked_at = 0, pixels_off_the_picture = 0;
    std::string error;
    const std::string script = "wait_picture " + hex(rsc::race_notice_retirement_picture) +
                               "\nwait 60\nshot retirement_hot_seat.png\nclick 320 300\nwait 10\n";
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    plat::schedule_at(plat::now_ns() + 500'000'000, [&] {
        const uint8_t* shown = plat::display_memory();
        for (int32_t y = 440; y < 480; ++y, ++rows_looked_at)
            for (int32_t x = 0; x < 640; ++x)
                pixels_off_the_picture += shown[y * 640 + x] != g_background_buffer[y * 640 + x];
    });
    start_game_timer();
    post_race_notices();
    stop_game_timer();
    EXPECT_EQ(rows_looked_at, 40);
    EXPECT_EQ(pixels_off_the_picture, 0);
    g_hot_seat = 0;
    g_players_left = 1;
    free_element_frames(g_turn_bar_element, 1);
}
