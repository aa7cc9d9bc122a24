// Test days between two races, through the program's screens: after the
// first race the technical director takes the cars to three booked test
// days; the test-drive screen's date lets the days pass, one a press, until
// he is back with the cars and the drivers trained; then the trip to the
// second race departs from the ramp.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "development/test_drive_layout.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "test_support.h"

namespace {

constexpr const char* kTestDrivePicture = "0xD59E67";

std::string click_zone(const test_drive_layout::Zone& z, int wait) {
    return "click " + std::to_string((z.x1 + z.x2) / 2) + " " + std::to_string((z.y1 + z.y2) / 2) + "\nwait " +
           std::to_string(wait) + "\n";
}

// The trace's lines of one kind after the first line that holds `from`.
std::vector<std::string> lines_after(const std::string& trace, const std::string& from, const std::string& kind) {
    std::vector<std::string> out;
    size_t at = trace.find(from);
    if (at == std::string::npos) return out;
    const std::string key = " " + kind + " ";
    while ((at = trace.find(key, at)) != std::string::npos) {
        const size_t end = trace.find('\n', at);
        out.push_back(trace.substr(at + key.size(), end - at - key.size()));
        at = end;
    }
    return out;
}

TEST(ProgramTestDays, TheDirectorsTestBetweenTwoRacesTrainsTheDriversAndTheTripDeparts) {
    namespace T = test_drive_layout;
    const std::string to_test_drive = "click 272 421\nwait_picture " + std::string(kTestDrivePicture) + "\nwait 40\n";
    std::string date_presses;
    for (int d = 0; d < 8; ++d) date_presses += date_day_click(T::kDateX, T::kDateY, T::kDateWidth);
    const std::string script =
        std::string(kHeadquartersToSite) + depart_script(1, 2, 2) + weekend_script() + kCloseRaceNotices +
        "wait 100\n" +
        // The TEST DRIVE view: the technical director, three days, booked (the screen closes).
        to_test_drive + click_zone(T::kZones[24], 30) + click_zone(T::kZones[3], 20) + click_zone(T::kZones[26], 20) +
        click_zone(T::kZones[26], 20) + click_zone(T::kZones[31], 80) + "wait_picture 0x2E6694\nwait 40\n" +
        // The days pass on the screen's date; the letter of his return answered.
        "on_picture 0x26F754 40 376 230\n" + to_test_drive + "shot away.png\n" + date_presses + "shot back.png\n" +
        "on_picture 0x26F754 off\n" + click_zone(T::kZones[1], 40) + "wait_picture 0x2E6694\nwait 40\n" +
        depart_script(3, 4) + weekend_script() + kCloseRaceNotices + "wait 100\nquit\n";
    Program p;
    const ProgramRun r = p.run(script, kQuickStartTeam9, "test-days");
    ASSERT_EQ(r.code, 0) << r.trace.substr(r.trace.size() - std::min<size_t>(r.trace.size(), 3000));

    EXPECT_EQ(count_of(r.trace, " test-drive booked track "), 1) << r.trace;
    EXPECT_NE(r.trace.find(" days 3 crew 2 "), std::string::npos);
    // Each press on the date is a day, up to the director's return.
    const std::vector<std::string> clock = lines_after(r.trace, " shot away.png ", "clock");
    const size_t back = r.trace.find(" event 18 ");
    ASSERT_NE(back, std::string::npos) << "the cars came back";
    const std::vector<std::string> before_return = lines_after(r.trace.substr(0, back), " shot away.png ", "clock");
    ASSERT_FALSE(before_return.empty());
    for (const std::string& step : before_return) EXPECT_EQ(step, "+24 hours");
    EXPECT_GE(clock.size(), before_return.size() + 2) << "the days go on after his return";
    // His return trains the drivers: five points of fitness each.
    const std::vector<std::string> trained = lines_after(r.trace, " event 18 ", "training");
    int drivers = 0;
    for (const std::string& line : trained) {
        int driver = 0, before = 0, after = 0;
        if (std::sscanf(line.c_str(), "driver %d fitness %d -> %d", &driver, &before, &after) != 3) continue;
        ++drivers;
        EXPECT_EQ(after, std::min(before + 5, 100)) << line;
    }
    EXPECT_GE(drivers, 2);
    EXPECT_EQ(count_of(r.trace, " departure refused"), 0);
    EXPECT_EQ(count_of(r.trace, " departure race 2 "), 1);
    EXPECT_LT(back, r.trace.find(" departure race 2 "));
    EXPECT_EQ(count_of(r.trace, " race-evaluation race 2 mode 0"), 1);
}

}  // namespace
