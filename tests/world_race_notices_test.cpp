// The notices after a race: each full-screen picture with its palette stays
// until a left click, the disqualification's box follows its picture, and
// the flags are cleared afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "content/resources.h"
#include "engine/fonts.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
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
