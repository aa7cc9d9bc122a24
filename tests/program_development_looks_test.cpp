// Car development screens as a player sees them, headless: what a picture
// shows changes with the choice it stands for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "development/transporter_layout.h"
#include "program_run_support.h"
#include "test_support.h"

// The loading's car is the picture of the group chosen: INTERIOR shows the
// car without its bodywork, EXTERIOR the whole car.
TEST(DevelopmentLooks, TheLoadingsCarIsTheChosenGroupsPicture) {
    namespace TL = transporter_layout;
    const std::string middle_of_exterior =
        std::to_string((TL::kExterior.x1 + TL::kExterior.x2) / 2) + " " + std::to_string((TL::kExterior.y1 + TL::kExterior.y2) / 2);
    const std::string script = std::string(kHeadquartersToSite) +
                               "click 577 458\nwait_picture 0x6BABBC\nwait 60\nclick 584 422\nwait 100\nmove 600 5\nwait 5\n"
                               "shot interior.png\nclick " + middle_of_exterior + "\nwait 30\nmove 600 5\nwait 5\nshot exterior.png\nquit\n";
    const Program program;
    const ProgramRun run = program.run(script, kQuickStartTeam9, "groups");
    ASSERT_EQ(run.code, 0) << run.out;
    // Above the engine, clear of the outlines of the kinds shown (the
    // radiator's, the nose's): the engine cover is there or not.
    const int x = 260, y = TL::kCarSideGround - 57;
    const std::vector<uint8_t> inside = shot_area(program.dir / "interior.png", x, y, 100, 16);
    const std::vector<uint8_t> outside = shot_area(program.dir / "exterior.png", x, y, 100, 16);
    ASSERT_FALSE(inside.empty());
    EXPECT_NE(inside, outside);
}
