// Screens of a hot-seat game as the program shows them: the multi-player
// settings' class plate on the set-up screens' stage, and the section
// leaders' boards clear of the turn bar along the screen's foot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/global_sprites.h"
#include "program_run_support.h"
#include "program_walk_support.h"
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

// At the section leaders' building in a hot-seat game every board stands
// whole above the turn bar's place (y 458): the rows from there down show
// the bare wall (one colour a row, but for its seams every 32 pixels), the
// screen's hot zones and help rectangles lie above it, and no label of the
// screen is covered or cut.
TEST(HotSeatScreens, TheLeadersBoardsStandAboveTheTurnBar) {
    Program program;
    program.env = text_check_env();
    const std::string script = hot_seat_game_script() + "click 400 458\nwait_picture 0x2E6694\nwait 50\n" +
                               "click 400 200\nwait_picture 0x1215F1A\nwait 30\nshot leaders.png\nprobe\nquit\n";
    const ProgramRun r = program.run(script, "NOVIDEO --max-ticks 100000", "leaders");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
    ASSERT_EQ(probes.size(), 1u) << r.trace.substr(r.trace.size() > 4000 ? r.trace.size() - 4000 : 0);
    const walk::Probe& p = probes[0];
    ASSERT_EQ(p.name, "AUTO.HLP");
    const HotSeatShot shot(program.dir / "leaders.png");
    ASSERT_FALSE(shot.rgb.empty());
    // The turn bar shows at the foot, left, over the wall.
    EXPECT_NE(shot.at(40, 476), shot.at(637, 476)) << "no turn bar";
    int off = 0;
    for (int y = kTurnBarY; y < 480; ++y) {
        const std::vector<uint8_t> wall = shot.at(637, y);
        // The bar's rows only right of where the bar can have come by now.
        for (int x = y < 471 ? 0 : 300; x < 640; ++x) off += x % 32 != 0 && shot.at(x, y) != wall;
    }
    EXPECT_EQ(off, 0) << "pixels of boards or controls below the turn bar's top";
    for (const walk::Zone& z : p.zones)
        EXPECT_TRUE(z.r.x1 >= 0 && z.r.x2 < 640 && z.r.y1 >= 0 && z.r.y2 < kTurnBarY)
            << "zone " << z.table << z.id << " " << z.r.x1 << " " << z.r.y1 << " " << z.r.x2 << " " << z.r.y2;
    ASSERT_FALSE(p.help.empty());
    for (const walk::Rect& h : p.help)
        EXPECT_TRUE(h.x1 >= 0 && h.x2 < 640 && h.y1 >= 0 && h.y2 < kTurnBarY)
            << "help " << h.x1 << " " << h.y1 << " " << h.x2 << " " << h.y2;
    EXPECT_EQ(p.texts, std::vector<std::string>{});
}
