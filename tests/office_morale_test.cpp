// The team morale screen: the leaders found per job, the motivation as 0..5
// symbols, the moods shown (none for a section without staff), and the
// leader buttons opening the engineer market on their job.
#include <gtest/gtest.h>

#include <string>

#include "content/resources.h"
#include "editors_support.h"
#include "engine_input_support.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "office/market_layout.h"
#include "office/market_screens.h"
#include "office/money_rules.h"
#include "office/morale_layout.h"
#include "office/morale_screen.h"
#include "office/person_lists.h"
#include "office/screens.h"
#include "office/staff_sections.h"
#include "platform/script.h"
#include "test_support.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

// Passed as the only entry to start_new_world, so each session builds a fresh world from the same
// one-team list.
constexpr int32_t kMoraleTeam = 9;

// Symbols are the motivation divided by 20 and rounded up, then held to 0..5: 21 gives 2, 81 gives
// 5, 250 would give 13 and is capped at 5, and -9 gives 0. Mood bands change at 33 and at 66.
TEST(TeamMorale, MotivationShowsAsAFifthRoundedUpAndMoodsBand) {
    struct Case {
        int32_t motivation, symbols;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{20, 1}, Case{21, 2}, Case{80, 4}, Case{81, 5}, Case{100, 5},
                          Case{250, 5}, Case{-9, 0}})
        EXPECT_EQ(motivation_symbols(c.motivation), c.symbols) << c.motivation;
    for (const auto& [value, band] : {std::pair{32, 1}, std::pair{33, 2}, std::pair{65, 2}, std::pair{66, 3}})
        EXPECT_EQ(get_morale_band(value), band) << value;
}

struct MoraleScreenRun : InputScreen {
    MoraleScreenRun() {
        // The seed is set before the world is built, so the generated staff are the same on every
        // run, including which engineer holds each job.
        random_seed(21);
        start_new_world({kMoraleTeam});
        reset_money_rules();
        start_editors_engine();
        install_office_screens();
        g_game_link.on_click = dispatch_headquarters_command;
        // Hub hooks and screen flags are cleared so that nothing a previous session left set can
        // redirect this one; the run begins at headquarters with no sub screen pending.
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
        g_goto_screen = 0;
    }
    ~MoraleScreenRun() {
        stop_game_timer();
        reset_screen_runners();
        reset_money_rules();
        g_game_state = 0;
    }
    // ASSERT_TRUE inside this helper returns only from the helper, not from the calling test, so a
    // parse error is reported and the test body still continues.
    void script(const std::string& s) {
        std::string error;
        ASSERT_TRUE(plat::script_parse(s, error)) << error;
    }
    std::string trace() const { return platform.trace_text(); }
    // Returns the code of the next screen, which the tests compare: 0 after leaving, 501 for the
    // engineer market, and 9 and 15 for the staff and balance buttons.
    int32_t run() { return run_location_screen(HubScreen::team_morale, rsc::team_morale_picture, 14); }
};

// Clicks the centre of a rectangle using integer halving (x1 10 and x2 25 give 17), then waits 8
// before the next step.
std::string press(const morale_layout::Rect& r) {
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 8\n";
}

TEST(TeamMoraleScreen, AVacantJobHasNoLeaderAndASectionWithoutStaffShowsNoMood) {
    MoraleScreenRun s;
    TeamRecord& t = g_teams[g_current_team];
    // The chief mechanic leaves; the aerodynamics section has nobody.
    const int32_t mechanic = find_team_engineer(g_current_team, 4);
    ASSERT_NE(mechanic, 0);
    // Detaching the job 4 engineer from the team leaves that job with no leader to find.
    g_engineers[mechanic].team = 0;
    // Every grade count of the third section is zeroed while its happiness and pressure stay
    // non-zero, so the zero mood read below comes from the missing staff, not from those values.
    for (StaffGrade& g : t.sections[2].grades) g.count = 0;
    t.sections[2].happiness = 90;
    t.sections[2].pressure = 50;
    t.sections[0].grades[0].count = 3;
    t.sections[0].happiness = 66;
    t.sections[0].pressure = 32;
    s.script("wait_picture 0x3C356D\nwait 20\n" + press(morale_layout::kLeave));
    EXPECT_EQ(s.run(), 0);
    // g_section_leaders is indexed by job number: entry 4 is the job whose engineer was detached,
    // while entry 5 still finds a leader.
    EXPECT_EQ(g_section_leaders[4], 0);
    EXPECT_NE(g_section_leaders[5], 0);
    // The -1 sentinels prove that shown_section_mood writes both outputs. Its section numbers
    // start at 1, so section 3 reads sections[2] and section 1 reads sections[0].
    int32_t happiness = -1, pressure = -1;
    shown_section_mood(3, &happiness, &pressure);
    EXPECT_EQ(happiness, 0);
    EXPECT_EQ(pressure, 0);
    shown_section_mood(1, &happiness, &pressure);
    EXPECT_EQ(happiness, 66);
    EXPECT_EQ(pressure, 32);
    EXPECT_NE(s.trace().find("morale open: leaders"), std::string::npos) << s.trace();
}

TEST(TeamMoraleScreen, TheButtonsLeadOnAndALeaderOpensTheEngineerMarketOnHisJob) {
    namespace L = morale_layout;
    struct Case {
        const char* what;
        std::string clicks;
        int32_t next, job;
    };
    // Leader buttons 0, 2 and 4 open jobs 14, 16 and 18, so the market job is 14 plus the button
    // index. The other buttons return their own screen code.
    const Case cases[] = {
        {"the chief designer", press(L::leader_button(0)), 501, 14},
        {"the chief aerodynamicist", press(L::leader_button(2)), 501, 16},
        {"the technical director", press(L::leader_button(4)), 501, 18},
        {"the staff screen", press(L::kStaff), 9, 0},
        {"the balance sheet", press(L::kBalance), 15, 0},
        {"leave", press(L::kLeave), 0, 0},
    };
    for (const Case& c : cases) {
        MoraleScreenRun s;
        // Known market values before each run: a leader press must set the view and the job and
        // lower free from 4 to 3, while any other press must leave the view at 0.
        g_market.engineer_view = 0;
        g_market.job = 0;
        g_market.free = 4;
        s.script("wait_picture 0x3C356D\nwait 20\n" + c.clicks);
        EXPECT_EQ(s.run(), c.next) << c.what;
        if (c.job != 0) {
            EXPECT_EQ(g_market.engineer_view, 1) << c.what;
            EXPECT_EQ(g_market.job, c.job) << c.what;
            EXPECT_EQ(g_market.free, 3) << c.what;
        } else {
            EXPECT_EQ(g_market.engineer_view, 0) << c.what;
        }
    }
}

// A leader's button opens the engineer market on the team's own engineers
// of his job: the chief mechanic alone, not every team's mechanics; a job
// tab chosen there lists every team's again.
TEST(TeamMoraleScreen, ALeaderOpensTheMarketOnTheTeamsEngineersOfHisJob) {
    MoraleScreenRun s;
    const int32_t mechanic = find_team_engineer(g_current_team, 4);
    ASSERT_NE(mechanic, 0);
    s.script("wait_picture 0x3C356D\nwait 20\n" + press(morale_layout::leader_button(3)));
    ASSERT_EQ(s.run(), 501);
    const auto leave = [] {
        const market_layout::Rect& r = market_layout::kLeave;
        return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 8\n";
    };
    const market_layout::Rect& tab = market_layout::kJobs[3].r;
    s.script("up left\nwait 2\nwait 45\n" + leave());
    run_location_screen(HubScreen::engineer_market, rsc::engineer_market_picture, 501);
    EXPECT_NE(s.trace().find("market engineers open view 1 rows 1\n"), std::string::npos) << s.trace();
    EXPECT_NE(s.trace().find("market card " + std::to_string(mechanic) + " team " + std::to_string(g_current_team)),
              std::string::npos)
        << s.trace();
    // Counts the job 4 engineers of every team across the 1-based table. Choosing the job tab must
    // list all of them, and the position text below checks that count.
    int32_t mechanics = 0;
    for (int32_t e = 1; e <= kEngineerCount; ++e) mechanics += g_engineers[e].job == 4;
    s.script("up left\nwait 2\nwait 45\nclick " + std::to_string((tab.x1 + tab.x2) / 2) + " " + std::to_string((tab.y1 + tab.y2) / 2) +
             "\nwait 20\n" + leave());
    // The first market run ended by leaving, so the view is focused again on the team and job 17
    // before the tab click widens it to all teams.
    focus_engineer_market(g_current_team, 17);
    run_location_screen(HubScreen::engineer_market, rsc::engineer_market_picture, 501);
    EXPECT_NE(s.trace().find(" at 1/" + std::to_string(mechanics) + "\n"), std::string::npos) << s.trace();
    EXPECT_EQ(g_market.engineer_team, kAllTeams);
}

} // namespace
