// A midfield team's new season after a rule change that erases a design its
// cars use, through the program's screens: the ordinary player's first
// season from a quick start (tests/ordinary_player_support.h), the design
// office's and the factory's leaders switched off at the start (the player
// keeps that work to himself), to race 16, saved; the last race played under
// dice (the clock a run starts with) for which the year's new regulations
// leave a class of the cars without a legal design or part, the designs
// erased on the new-regulations screen and the game saved. From that save
// the player orders a new design of the class in the design office, its
// parts in the factory, and the first trip of the new season departs (the
// chief mechanic fits the new parts as the loading opens); from the same
// save, with the two leaders switched on again, they do that work.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "development/design_view_layout.h"
#include "development/factory_layout.h"
#include "ordinary_player_support.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "test_support.h"

namespace {

constexpr const char* kSiteHub = "0x2E6694";
constexpr const char* kHeadquartersHub = "0x4ED5DB";

// What the erasing of the designs that break the new rules did to one class.
struct ErasedClass {
    int design_class = -1, car_parts = 0, legal_designs = 0, legal_parts = 0;
};

// The classes whose parts on the cars the erasing took ("regulations class
// C: N parts on the cars erased, D legal designs and P parts left").
std::vector<ErasedClass> erased_classes(const std::string& trace) {
    std::vector<ErasedClass> out;
    const std::string key = " regulations class ";
    for (size_t at = trace.find(key); at != std::string::npos; at = trace.find(key, at + 1)) {
        ErasedClass e;
        if (std::sscanf(trace.c_str() + at + key.size(), "%d: %d parts on the cars erased, %d legal designs and %d parts left",
                        &e.design_class, &e.car_parts, &e.legal_designs, &e.legal_parts) == 4 &&
            e.car_parts > 0)
            out.push_back(e);
    }
    return out;
}

std::string click_box(int x, int y, int w, int h, int wait) {
    return "click " + std::to_string(x + w / 2) + " " + std::to_string(y + h / 2) + "\nwait " + std::to_string(wait) +
           "\n";
}

// From the site's hub: the design office's new design of each class, picked
// on the car's drawing and ordered as the draft stands (the dimensions
// halfway within the new rules), back to the hub.
std::string order_new_designs_script(const std::vector<ErasedClass>& classes) {
    namespace V = design_view_layout;
    std::string s = "click 170 60\nwait_picture 0x10C2E08\nwait 60\nclick 577 394\nwait 30\n";
    for (const ErasedClass& c : classes) {
        const V::Box spot = V::kCarClass[c.design_class].spot[0];
        s += click_box(spot.x, spot.y, spot.w, spot.h, 20) + click_box(V::kOrder.x, V::kOrder.y, V::kOrder.w, V::kOrder.h, 20);
    }
    // The view's back button, and the navigation bar's button of the site.
    return s + click_box(V::kBackRight.x, V::kBackRight.y, V::kBackRight.w, V::kBackRight.h, 40) +
           "click 20 460\nwait_picture " + kSiteHub + "\nwait 60\n";
}

// From the site's hub: the factory's production orders, three parts (two
// cars and the spare car) of each class's design on show, back to the hub.
// The quantity stays as the last order left it: it is brought down to one
// before each class's.
std::string order_parts_script(const std::vector<ErasedClass>& classes) {
    namespace F = factory_layout;
    std::string s = "click 500 190\nwait_picture 0x31D9F4\nwait 60\nclick 584 422\nwait_picture 0x562BA9\nwait 60\n";
    for (const ErasedClass& c : classes) {
        for (const F::Area& a : F::kClassAreas)
            if (a.design_class == c.design_class) {
                s += click_box(a.x, a.y, a.w, a.h, 20);
                break;
            }
        for (int i = 1; i < 9; ++i) s += click_box(F::kMinusX, F::kQuantityY, F::kSmallButton, F::kSmallButton, 10);
        for (int i = 0; i < 2; ++i) s += click_box(F::kPlusX, F::kQuantityY, F::kSmallButton, F::kSmallButton, 10);
        s += click_box(F::kOrderX, F::kOrderY, F::kOrderWidth, F::kOrderHeight, 30);
    }
    return s + "click 20 460\nwait_picture " + kSiteHub + "\nwait 60\n";
}

TEST(ProgramNewSeason, AMidfieldTeamReplacesAnErasedDesignAndDepartsToTheFirstRace) {
    // A career of seasons plays in full in the plain pass; in the sanitizer
    // build it would take many minutes.
    if (kSanitizerBuild) GTEST_SKIP() << "a career plays in the plain build";
    const int32_t team = kOrdinaryMidfieldTeam;
    std::filesystem::path dir;
    std::string season;
    {
        HeadlessPlatform platform(true);
        dir = platform.dir;
        season = ordinary_season_opening_script(team);
        int32_t logo = 0;
        while (logo < kChampionshipTeams - 1 && g_team_list[logo + 1] != team) ++logo;
        season += switch_leaders_script({1, 2}) + ordinary_trips_script(1, 11) + keep_drivers_script(logo, 2) +
                  ordinary_trips_script(12, 16) + save_game_script(true, 1, "Race 16") + "quit\n";
    }
    const Program p(dir / "career");
    write_ordinary_intro_mark(p.root / "SAVE");
    const ProgramRun first = p.run(season, ordinary_season_arguments(team), "season");
    ASSERT_EQ(first.code, 0) << first.trace.substr(first.trace.size() - std::min<size_t>(first.trace.size(), 2000));

    // The last race and the new regulations under other dice until the
    // erasing leaves a class of the cars without a legal part.
    const std::string last_race = load_from_start_menu_script(1, kSiteHub) + ordinary_trips_script(17, 17) +
                                  kOrdinaryNewRegulations + save_game_script(false, 2, "Season 1997") + "quit\n";
    // One class lost: the player's new design is ready within the days the
    // script lets pass (the design office works its queue one design after
    // the other).
    std::vector<ErasedClass> lost;
    for (int k = 1; k <= 40 && lost.size() != 1; ++k) {
        const ProgramRun r = p.run(last_race, "NOVIDEO --max-ticks 100000000 --clock " + std::to_string(3000 + k), "dice");
        ASSERT_EQ(r.code, 0) << k << r.trace.substr(r.trace.size() - std::min<size_t>(r.trace.size(), 2000));
        lost.clear();
        for (const ErasedClass& e : erased_classes(r.trace))
            if (e.legal_designs == 0 && e.legal_parts == 0) lost.push_back(e);
    }
    // The game saved in slot 2 is the one of those dice.
    ASSERT_EQ(lost.size(), 1u) << "no dice erased every legal design and part of one class the cars use";

    // The new design and its parts by the player's own hand; the new year as
    // the ordinary player meets it; the first trip.
    const std::string arguments = "NOVIDEO --max-ticks 100000000 --clock 5000";
    const std::string own = load_from_start_menu_script(2, kHeadquartersHub) + kOrdinaryHeadquartersToSite +
                            order_new_designs_script(lost) + ordinary_days_script(5) + order_parts_script(lost) +
                            kOrdinarySiteToHeadquarters + sign_engine_supplier_script() + kOrdinaryHeadquartersToSite +
                            ordinary_days_script(3) + ordinary_trips_script(1, 1, 1) + "quit\n";
    const ProgramRun player = p.run(own, arguments, "player");
    // With the design office's and the factory's leaders at work again the
    // same new year: they replace the design and its parts by themselves.
    const std::string delegated = load_from_start_menu_script(2, kHeadquartersHub) + kOrdinaryHeadquartersToSite +
                                  switch_leaders_script({1, 2}) + kOrdinarySiteToHeadquarters +
                                  ordinary_new_year_script() + ordinary_trips_script(1, 1, 1) + "quit\n";
    const ProgramRun leaders = p.run(delegated, arguments, "leaders");
    ASSERT_EQ(player.code, 0) << player.trace.substr(player.trace.size() - std::min<size_t>(player.trace.size(), 2000));
    EXPECT_EQ(count_of(player.trace, " design-view order "), static_cast<int>(lost.size()));
    EXPECT_EQ(count_of(player.trace, " production ordered 3 of design "), static_cast<int>(lost.size()));
    EXPECT_EQ(count_of(player.trace, " departure refused"), 0);
    EXPECT_EQ(count_of(player.trace, " departure race 1 "), 1);
    EXPECT_EQ(count_of(player.trace, " race-evaluation race 1 mode 0"), 1);

    ASSERT_EQ(leaders.code, 0) << leaders.trace.substr(leaders.trace.size() - std::min<size_t>(leaders.trace.size(), 2000));
    for (const ErasedClass& c : lost)
        EXPECT_NE(leaders.trace.find(" of class " + std::to_string(c.design_class) + "\n"), std::string::npos)
            << "the chief designer's new design of class " << c.design_class;
    EXPECT_EQ(count_of(leaders.trace, " design-view order "), 0);
    EXPECT_EQ(count_of(leaders.trace, " departure refused"), 0);
    EXPECT_EQ(count_of(leaders.trace, " departure race 1 "), 1);
    EXPECT_EQ(count_of(leaders.trace, " race-evaluation race 1 mode 0"), 1);
}

}  // namespace
