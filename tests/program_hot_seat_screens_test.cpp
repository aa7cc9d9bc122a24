// Screens of a hot-seat game as the program shows them: the multi-player
// settings' class plate on the set-up screens' stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_run_support.h"
#include "screens/team_setup_layout.h"
#include "test_support.h"

namespace {

// A whole shot, read once; its pixels as RGB (empty when the shot is missing).
struct HotSeatShot {
    std::vector<uint8_t> rgb;
    explicit HotSeatShot(const std::filesystem::path& png) : rgb(shot_area(png, 0, 0, 640, 480)) {}
    std::vector<uint8_t> at(int x, int y) const {
        if (rgb.empty()) return {};
        const auto p = rgb.begin() + (y * 640 + x) * 3;
        return {p, p + 3};
    }
};

} // namespace

// The plate "Class of each team" stands over the stage the setting rows and
// the class cards arrive on: all round it the shot shows the stage's own
// colour, as between the last row and the cards, not the wall behind.
TEST(HotSeatScreens, TheClassPlateStandsOnTheStage) {
    Program program;
    const ProgramRun r = program.run(hot_seat_setup_script() + "shot multiplayer.png\nquit\n",
                                     "NOVIDEO --max-ticks 100000", "multiplayer");
    ASSERT_EQ(r.code, 0) << r.out;
    ASSERT_NE(r.trace.find("screen open multiplayer_settings"), std::string::npos) << r.trace;
    const HotSeatShot shot(program.dir / "multiplayer.png");
    ASSERT_FALSE(shot.rgb.empty());
    const std::vector<uint8_t> stage = shot.at(320, 300);
    const int x1 = kLabelPlateX - 2, y1 = kLabelPlateY - 2;
    const int x2 = kLabelPlateX + kLabelPlateWidth + 1, y2 = kLabelPlateY + kLabelPlateHeight + 1;
    int off = 0;
    for (int x = x1; x <= x2; ++x)
        for (int y : {y1, y2}) off += shot.at(x, y) != stage;
    for (int y = y1; y <= y2; ++y)
        for (int x : {x1, x2}) off += shot.at(x, y) != stage;
    EXPECT_EQ(off, 0) << "pixels round the plate off the stage";
}
