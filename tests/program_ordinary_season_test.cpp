// An ordinary player's first season, through the program's screens, with a
// top, a midfield and a back-marker team of the championship: the new game's
// settings and delegation, the two best sponsor offers of January, every
// trip made, nothing else (tests/ordinary_player_support.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ordinary_player_support.h"
#include "program_run_support.h"
#include "test_support.h"
#include "office/money_rules.h"

namespace {

struct OrdinaryRun {
    OrdinaryCareer career;
    std::string trace;
    int code = -1;
};

// The dice of these careers. The midfield's year ends close to the bank's
// limit: its two letters come in the autumn, and on some dice (three or four
// of the eight from 1000 to 8000, which ones moves with any change to what
// a weekend draws) they come a month early, so that November's close ends
// the career before the year's close rates it afresh. These dice show the
// year that lasts.
constexpr int32_t kOrdinaryDice = 1000;

// Each team's first season and the days into January after it, the three
// careers played side by side once for the suite.
const std::map<int32_t, OrdinaryRun>& ordinary_runs() {
    static const std::map<int32_t, OrdinaryRun> runs = [] {
        const std::vector<int32_t> teams = {kOrdinaryTopTeam, kOrdinaryMidfieldTeam, kOrdinaryBackMarkerTeam};
        std::vector<std::string> scripts;
        {
            HeadlessPlatform platform(true);
            for (const int32_t team : teams)
                scripts.push_back(ordinary_season_script(team) + ordinary_year_end_script() + "quit\n");
        }
        const std::filesystem::path dir = make_test_dir();
        std::vector<Program> programs;
        for (const int32_t team : teams) programs.emplace_back(dir / ("team-" + std::to_string(team)));
        std::vector<ProgramRun> results(teams.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < teams.size(); ++i) {
            write_ordinary_intro_mark(programs[i].root / "SAVE");
            threads.emplace_back([&, i] {
                results[i] = programs[i].run(scripts[i], ordinary_season_arguments(teams[i], kOrdinaryDice), "season");
            });
        }
        for (std::thread& t : threads) t.join();
        std::map<int32_t, OrdinaryRun> out;
        for (size_t i = 0; i < teams.size(); ++i)
            out[teams[i]] = {read_ordinary_career(results[i].trace, teams[i]), results[i].trace, results[i].code};
        return out;
    }();
    return runs;
}

// The bank's letters (fax kind 6) before the career's end.
int32_t bank_warnings(const std::string& trace) { return count_of(trace, " fax posted kind 6 "); }

int32_t computer_teams_with_poles(const OrdinaryCareer& c, int32_t player_team) {
    int32_t n = 0;
    for (const auto& [team, poles] : c.poles) n += team != player_team && poles > 0;
    return n;
}

// The most poles one computer team took.
int32_t most_poles_of_a_computer_team(const OrdinaryCareer& c, int32_t player_team) {
    int32_t most = 0;
    for (const auto& [team, poles] : c.poles)
        if (team != player_team) most = std::max(most, poles);
    return most;
}

// What every ordinary career keeps while it lasts: the money above the
// overdraft floor at every month's end, the cars starting at least
// start_tenths of the races and finishing six in ten of their starts.
void expect_ordinary_career(const OrdinaryCareer& c, int32_t start_tenths) {
    ASSERT_GT(c.races, 0) << c.last_line;
    for (size_t m = 0; m < c.months.size(); ++m) EXPECT_GT(c.month_money[m], kOverdraftFloor) << c.months[m];
    EXPECT_GE(c.starts * 10, 2 * c.races * start_tenths) << c.starts << " starts in " << c.races << " races";
    EXPECT_GE(c.finished * 10, c.starts * 6) << c.finished << " of " << c.starts << " finished";
}

}  // namespace

// The sponsors' money carries a top team through the year and a midfield
// team through its races: the money stays above the overdraft floor, the
// cars start and finish most races, the top team scores, and three computer
// teams at least share the poles. The top team's books stay in the bank's
// good classes and the bank never ends its career. The midfield team's
// delegated design office and factory (its leaders develop the designs as
// the races give them points, and make their parts: about 6 million a year)
// spend some 52 million against 37 of income: the bank's two letters come in
// the autumn, and whether the year's close rates it afresh before the bank's
// third step in November follows the dice (a tick's shift in the player's
// clicks changes which): the bank may end it then, after its letters and
// the season's last race, never sooner.
TEST(ProgramOrdinarySeason, ATopAndAMidfieldTeamLastTheYearAndShareThePoles) {
    struct Case {
        int32_t team, start_tenths;
        bool scores;
        int32_t most_bank_letters;
        bool bank_may_end;
    };
    // A career of seasons plays in full in the plain pass; in the sanitizer
    // build it would take many minutes.
    if (kSanitizerBuild) GTEST_SKIP() << "a career plays in the plain build";
    for (const Case& k : {Case{kOrdinaryTopTeam, 8, true, 0, false}, Case{kOrdinaryMidfieldTeam, 6, false, 2, true}}) {
        SCOPED_TRACE("team " + std::to_string(k.team));
        const OrdinaryRun& r = ordinary_runs().at(k.team);
        const OrdinaryCareer& c = r.career;
        EXPECT_LE(bank_warnings(r.trace), k.most_bank_letters);
        EXPECT_EQ(c.races, 17) << c.last_line;
        if (k.bank_may_end && c.career_ended) {
            EXPECT_EQ(bank_warnings(r.trace), 2);
            EXPECT_GE(c.months.size(), 10u) << "January to October closed";
        } else {
            ASSERT_EQ(r.code, 0) << c.last_line;
            EXPECT_FALSE(c.career_ended);
            ASSERT_EQ(c.months.size(), 12u) << "January to December closed";
        }
        expect_ordinary_career(c, k.start_tenths);
        if (k.scores) { EXPECT_GT(c.points, 0); }
        // Which teams take them follows the season's dice (the weather of
        // each session among them): three of the front teams at least, and
        // none of them half the calendar.
        EXPECT_GE(computer_teams_with_poles(c, k.team), 3);
        EXPECT_LE(most_poles_of_a_computer_team(c, k.team) * 2, c.races);
    }
}

// A back-marker's two best offers (2 x 9 million at strength 4) and its
// prizes keep its money above the overdraft floor, but by the game's own
// figures its year's costs (the technical director's stock, the chief
// mechanic's repairs, the trips, the salaries: about 35 million) pass the
// bank's worst class (a deficit of 20 % of the year's volume at strength 4,
// 10 % at strength 1..3, where its results bring it) by the summer, and the
// bank ends the career after its two letters. Until then its cars start and
// finish most of their races.
TEST(ProgramOrdinarySeason, ABackMarkerRacesWithinItsMoneyUntilTheBankStopsIt) {
    // A career of seasons plays in full in the plain pass; in the sanitizer
    // build it would take many minutes.
    if (kSanitizerBuild) GTEST_SKIP() << "a career plays in the plain build";
    const OrdinaryRun& r = ordinary_runs().at(kOrdinaryBackMarkerTeam);
    const OrdinaryCareer& c = r.career;
    EXPECT_GE(c.races, 9) << c.last_line;
    expect_ordinary_career(c, 3);
    if (c.career_ended) { EXPECT_EQ(bank_warnings(r.trace), 2); }
}
