// The staff screen in the engine's frame cycle with scripted clicks over a
// started game: the section tabs and grade rows, the offer's steps, hiring
// and dismissing through the confirmation, and the ways out.
#include <gtest/gtest.h>

#include <string>

#include "content/resources.h"
#include "editors_support.h"
#include "engine_input_support.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "office/money_rules.h"
#include "office/screens.h"
#include "office/staff_layout.h"
#include "office/staff_market.h"
#include "platform/script.h"
#include "test_support.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

constexpr int32_t kStaffScreenTeam = 9;

struct StaffScreenRun : InputScreen {
    StaffScreenRun() {
        random_seed(57);
        start_new_world({kStaffScreenTeam});
        reset_money_rules();
        reset_staff_market();
        start_editors_engine();
        install_office_screens();
        g_game_link.on_click = dispatch_headquarters_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
        g_goto_screen = 0;
    }
    ~StaffScreenRun() {
        stop_game_timer();
        reset_screen_runners();
        reset_money_rules();
        reset_staff_market();
        g_game_state = 0;
        g_location_mode = kAtHeadquarters;
    }
    void script(const std::string& s) {
        std::string error;
        ASSERT_TRUE(plat::script_parse(s, error)) << error;
    }
    std::string trace() const { return platform.trace_text(); }
    int32_t run() { return run_location_screen(HubScreen::section_staff, rsc::section_staff_picture, 9); }
    static StaffGrade& grade(int32_t s, int32_t g) { return g_teams[g_current_team].sections[s - 1].grades[g - 1]; }
};

std::string click_on(const staff_layout::Rect& r) {
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 6\n";
}
// Step button b (0 wage +, 1 wage -, 2 premium +, 3 premium -, 4 hire +, 5 hire -, 6 dismiss +, 7 dismiss -).
std::string step(int32_t b, int32_t times = 1) {
    const staff_layout::Point p = staff_layout::kStepButtons[b];
    std::string s;
    for (int32_t i = 0; i < times; ++i)
        s += "click " + std::to_string(p.x + 8) + " " + std::to_string(p.y + 8) + "\nwait 4\n";
    return s;
}

TEST(StaffScreen, HiringAndDismissingThroughTheScreenChangeTheSectionAndTheSupply) {
    namespace L = staff_layout;
    StaffScreenRun s;
    // Aerodynamics, grade 2: a known section and market.
    s.grade(3, 2) = {2, 100'000, 500};
    g_staff_market[2][1] = g_staff_market_base[2][1] = 300;
    g_teams[g_current_team].strength = 5;   // level 3: grade 2 is below it
    // Tab, row of grade 2 (row 3), wage + 2,000, premium + 100, hire 4, confirm;
    // then dismiss 3 and confirm; then leave.
    s.script("wait_picture 0x15550B4\nwait 20\n" + click_on(L::tab(3)) + click_on(L::grade_row(3)) + step(0, 2) +
             step(2) + step(4, 4) + click_on(L::kConfirm) + step(6, 3) + click_on(L::kConfirm) +
             click_on(L::kLeave));
    EXPECT_EQ(s.run(), 0);
    const std::string trace = s.trace();
    EXPECT_NE(trace.find("staff confirm section 3 grade 2: hired 4 dismissed 0, count 6 wage 101333 premium 567, "
                         "supply 296/300"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("staff confirm section 3 grade 2: hired 0 dismissed 3, count 3 wage 101333 premium 567, "
                         "supply 299/303"),
              std::string::npos)
        << trace;
    EXPECT_EQ(s.grade(3, 2).count, 3);
    EXPECT_EQ(g_staff_section, 3) << "the section is kept for the next visit";
}

TEST(StaffScreen, CountsStayWithinTheApplicantsAndTheStaffAndTheButtonsLeadOn) {
    namespace L = staff_layout;
    struct Case {
        const char* what;
        std::string clicks;
        int32_t next;
        int32_t count;   // design grade 5 afterwards
    };
    const Case cases[] = {
        // 1 applicant: the fourth hire step does nothing.
        {"hires up to the applicants", step(4, 4) + click_on(L::kConfirm) + click_on(L::kLeave), 0, 2},
        // 1 employed: dismissing two takes one.
        {"dismissals up to the staff", step(6, 2) + click_on(L::kConfirm) + click_on(L::kLeave), 0, 0},
        {"a reset offer hires nobody", step(4) + click_on(L::kReload) + click_on(L::kConfirm) + click_on(L::kLeave),
         0, 1},
        {"the balance sheet at the headquarters", click_on(L::kBalance), 15, 1},
        {"the morale screen", click_on(L::kMorale), 14, 1},
        {"the right button", "click 300 200 right\nwait 4\n", 0, 1},
    };
    for (const Case& c : cases) {
        StaffScreenRun s;
        s.grade(1, 5) = {1, 120'000, 0};
        // 20 % of a supply of 5 at the reference wage two grades above level 3: 1 applicant.
        g_teams[g_current_team].strength = 5;
        g_staff_market[0][4] = g_staff_market_base[0][4] = 5;
        s.script("wait_picture 0x15550B4\nwait 20\n" + click_on(L::tab(1)) + c.clicks);
        EXPECT_EQ(s.run(), c.next) << c.what;
        EXPECT_EQ(s.grade(1, 5).count, c.count) << c.what;
        EXPECT_EQ(g_staff_grade, 5) << c.what;
    }
}

} // namespace
