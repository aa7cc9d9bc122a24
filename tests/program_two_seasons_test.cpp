// Two seasons of a quick-started game through the screens, saved with the
// game's own save after each season's end and in the middle of the second:
// each save is loaded in a new run of the program, which plays on to the
// next race. The recipe's back-marker plays both seasons; the ordinary
// player's top team plays its new year (its money does not carry a second
// season: ./bench.sh economy shows its books). In the summer the team keeps its first driver for the seasons
// ahead; between the seasons the player does what the new year asks: a
// driver for the second seat, a new engine supplier in December once the
// running contract's end is announced, and sponsors in January.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "ordinary_player_support.h"
#include "platform/files.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "test_support.h"
#include "world/save_games.h"

namespace {

// The race weekends booked by the evaluation, in order ("race N mode 0").
std::vector<std::string> evaluated_races(const std::string& trace) {
    std::vector<std::string> out;
    for (size_t at = trace.find(" race-evaluation race "); at != std::string::npos;
         at = trace.find(" race-evaluation race ", at + 1)) {
        const size_t from = at + std::string(" race-evaluation ").size();
        out.push_back(trace.substr(from, trace.find('\n', from) - from));
    }
    return out;
}

std::vector<std::string> races(int first, int last) {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r) out.push_back("race " + std::to_string(r) + " mode 0");
    return out;
}

// The race's notices, and the box that may come with them (a
// disqualification after the inspection) answered: its button at (350, 230)
// lies beside every hot zone of the site's hub, and a click closes any
// notice picture there as well.
const std::string kCloseNoticesAndBoxes = std::string(kCloseRaceNotices) + "wait 30\nclick 350 230\nwait 30\nclick 350 230\nwait 30\nclick 20 140\n";

// A weekend as weekend_script() plays it, the qualifying's notice of a
// field widened to fifteen answered as it comes: in two seasons the rain
// that leaves most of the field without a dry time falls in a qualifying
// on some dice.
std::string seasons_weekend_script() { return weekend_script(2000000, true); }

// One weekend from the development site after the last one's notices; in
// the first season the tyres bought at the store as the recipe buys them,
// in the second the technical director's topping up alone.
std::string next_weekend_script(bool buy_tyres) {
    return kCloseNoticesAndBoxes + "wait 100\n" + (buy_tyres ? buy_tyres_script({}) : "") +
           depart_script(1, 2) + seasons_weekend_script();
}

constexpr const char* kSiteFromHeadquarters = "click 400 458\nwait_picture 0x2E6694\nwait 50\n";

} // namespace

TEST(ProgramTwoSeasons, SavesAfterEachSeasonEndAndInTheSecondLoadAndRaceOn) {
    // A career of seasons plays in full in the plain pass; in the sanitizer
    // build it would take many minutes.
    if (kSanitizerBuild) GTEST_SKIP() << "a career plays in the plain build";
    Program p;
    // The first season as the project's recipe plays it.
    std::string script = recipe_season_opening_script() + seasons_weekend_script();
    for (int race = 2; race <= 17; ++race) {
        // In August the team keeps its first driver for the seasons ahead.
        if (race == 12) script += std::string(kCloseRaceNotices) + "wait 100\n" + keep_first_driver_script();
        script += next_weekend_script(true);
    }
    // The season's end: the new regulations at the headquarters, the save,
    // the new year; the chief mechanic, switched on and off again, builds
    // the new engines in.
    script += kCloseRaceNotices + close_new_regulations_script() + save_game_script(false, 1, "Season 1997") +
              new_year_script() + kSiteFromHeadquarters + switch_leaders_script({4, 4}) + depart_script(1, 2, 1, 45) +
              seasons_weekend_script();
    for (int race = 2; race <= 17; ++race) {
        script += next_weekend_script(false);
        if (race == 9) script += kCloseNoticesAndBoxes + "wait 100\n" + save_game_script(true, 2, "Race 9");
    }
    script += kCloseRaceNotices + close_new_regulations_script() + save_game_script(false, 3, "Season 1998") +
              "quit\n";
    write_text_file(p.save("INTRO.INF"), std::string(1, '\1'));
    const ProgramRun two = p.run(script, kRecipeSeasonArguments, "seasons");
    ASSERT_EQ(two.code, 0) << two.out;
    std::vector<std::string> both = races(1, 17);
    const std::vector<std::string> second = races(1, 17);
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(evaluated_races(two.trace), both);
    EXPECT_EQ(count_of(two.trace, " departure race "), 34);
    // The engine contract's end was announced in December, and a new
    // supplier signed before the first trip of the new season.
    EXPECT_EQ(count_of(two.trace, " fax posted kind 10 "), 1) << two.trace;
    EXPECT_EQ(count_of(two.trace, " suppliers signed kind 1"), 1);
    for (const char* saved : {"save slot 1 \"Season 1997\": saved", "save slot 2 \"Race 9\": saved",
                              "save slot 3 \"Season 1998\": saved"})
        EXPECT_EQ(count_of(two.trace, saved), 1) << saved;
    EXPECT_EQ(two.trace.find("career ended"), std::string::npos);

    // Each save in a new run: the first plays the new year and the season's
    // first race, the second the race after the ninth, the third the first
    // race of the season after the second.
    struct Load {
        const char* name;
        std::string script;
        std::string race;
    };
    const Load loads[] = {
        {"season-1997",
         load_from_start_menu_script(1, "0x4ED5DB") + new_year_script() + kSiteFromHeadquarters + switch_leaders_script({4, 4}) +
             depart_script(1, 2, 1, 45) + seasons_weekend_script(),
         "race 1 mode 0"},
        {"race-9", load_from_start_menu_script(2, "0x2E6694") + depart_script(1, 2) + seasons_weekend_script(),
         "race 10 mode 0"},
        {"season-1998",
         load_from_start_menu_script(3, "0x4ED5DB") + kSiteFromHeadquarters + depart_script(1, 2, 3, 45) + seasons_weekend_script(),
         "race 1 mode 0"},
    };
    for (const Load& l : loads) {
        const ProgramRun r = p.run(l.script + kCloseRaceNotices + "wait 100\nquit\n", "NOVIDEO --clock 2000", l.name);
        EXPECT_EQ(r.code, 0) << l.name << r.out;
        EXPECT_EQ(count_of(r.trace, " refused"), 0) << l.name;
        EXPECT_EQ(evaluated_races(r.trace), std::vector<std::string>{l.race}) << l.name;
    }
}

// The ordinary player's new year (tests/ordinary_player_support.h): a
// quick-started top team's first season with both drivers kept in August,
// at its end the designs the new regulations break erased (when the dice
// made any break them) and the game saved; in December, after the letter
// that announces the engine contract's end, a new engine supplier; in
// January the game saved again. That save loaded in a new run takes the two
// best sponsor offers of January and races to the second race and saves (the
// ordinary player's money lasts into spring); the season's end save and the
// second race's save each load in a new run and race on.
TEST(ProgramTwoSeasons, AnOrdinaryPlayersNewYearAndItsSavesRaceOn) {
    // A career of seasons plays in full in the plain pass; in the sanitizer
    // build it would take many minutes.
    if (kSanitizerBuild) GTEST_SKIP() << "a career plays in the plain build";
    const int32_t team = kOrdinaryTopTeam;
    // The scripts are made from the world of this process: the new game's,
    // then the game saved in January.
    std::filesystem::path dir;
    std::string first;
    {
        HeadlessPlatform platform(true);
        dir = platform.dir;
        first = ordinary_first_season_script(team);
    }
    const Program p(dir / "career");
    write_ordinary_intro_mark(p.root / "SAVE");
    const ProgramRun one = p.run(first, ordinary_season_arguments(team), "first");
    ASSERT_EQ(one.code, 0) << one.trace.substr(one.trace.size() - std::min<size_t>(one.trace.size(), 2000));
    EXPECT_EQ(evaluated_races(one.trace), races(1, 17));
    EXPECT_EQ(count_of(one.trace, " will drive for Corvani / next season."), 2);
    // The erase button works only when the change left designs breaking the rules.
    int designs = 0, building = 0, modules = 0, modules_building = 0;
    const size_t affected = one.trace.find(" regulations affected ");
    ASSERT_NE(affected, std::string::npos);
    ASSERT_EQ(std::sscanf(one.trace.c_str() + affected, " regulations affected %d %d %d %d", &designs, &building,
                          &modules, &modules_building), 4);
    EXPECT_EQ(count_of(one.trace, " designs erased"), designs + building > 0 ? 1 : 0);
    const size_t letter = one.trace.find(" fax posted kind 10 ");
    ASSERT_NE(letter, std::string::npos);
    EXPECT_GT(one.trace.find(" suppliers signed kind 1"), letter);
    for (const char* saved : {"save slot 1 \"Season 1997\": saved", "save slot 2 \"January 1998\": saved"})
        EXPECT_EQ(count_of(one.trace, saved), 1) << saved;

    std::string second;
    {
        HeadlessPlatform platform(dir, p.root);
        ASSERT_EQ(load_game(2, 1), 1);
        second = ordinary_second_season_script(2, 2);
    }
    const ProgramRun two = p.run(second, ordinary_second_season_arguments(), "second");
    ASSERT_EQ(two.code, 0) << two.trace.substr(two.trace.size() - std::min<size_t>(two.trace.size(), 2000));
    EXPECT_EQ(count_of(two.trace, " offer signed sponsor "), 2);
    EXPECT_EQ(evaluated_races(two.trace), races(1, 2));
    EXPECT_EQ(count_of(two.trace, " departure refused"), 0);
    EXPECT_EQ(count_of(two.trace, "save slot 3 \"Race 2\": saved"), 1);

    struct Load {
        const char* name;
        std::string script;
        std::string race;
    };
    const Load loads[] = {
        {"season-1997", load_from_start_menu_script(1, "0x4ED5DB") + ordinary_new_year_script() +
                            ordinary_trips_script(1, 1, 1), "race 1 mode 0"},
        {"race-2", load_from_start_menu_script(3, "0x2E6694") + ordinary_trips_script(3, 3), "race 3 mode 0"},
    };
    for (const Load& l : loads) {
        const ProgramRun r = p.run(l.script + "quit\n", ordinary_second_season_arguments(), l.name);
        EXPECT_EQ(r.code, 0) << l.name << r.out;
        EXPECT_EQ(count_of(r.trace, " refused"), 0) << l.name;
        EXPECT_EQ(evaluated_races(r.trace), std::vector<std::string>{l.race}) << l.name;
    }
}
