// An ordinary player's first season, through the program's screens, with a
// top, a midfield and a back-marker team of the championship: the new game's
// settings and delegation, the two best sponsor offers of January, every
// trip made, nothing else (tests/ordinary_player_support.h).
#include <gtest/gtest.h>

#include <string>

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

// The team's first season and the days into January after it.
OrdinaryRun play_ordinary_season(int32_t team) {
    std::string script;
    {
        HeadlessPlatform platform(true);
        script = ordinary_season_script(team) + ordinary_year_end_script() + "quit\n";
    }
    const ProgramRun r = Program().run(script, ordinary_season_arguments(team), "season");
    return {read_ordinary_career(r.trace, team), r.trace, r.code};
}

// The bank's letters (fax kind 6) before the career's end.
int32_t bank_warnings(const std::string& trace) { return count_of(trace, " fax posted kind 6 "); }

// What every ordinary career keeps while it lasts: the cars starting at
// least start_tenths of the races and finishing six in ten of their starts,
// and a career end (if one comes) only after the bank's two letters.
void expect_ordinary_career(const OrdinaryRun& r, int32_t start_tenths) {
    const OrdinaryCareer& c = r.career;
    EXPECT_GE(c.starts * 10, 2 * c.races * start_tenths) << c.starts << " starts in " << c.races << " races";
    EXPECT_GE(c.finished * 10, c.starts * 6) << c.finished << " of " << c.starts << " finished";
    if (c.career_ended) { EXPECT_EQ(bank_warnings(r.trace), 2); }
}

int32_t computer_teams_with_poles(const OrdinaryCareer& c, int32_t player_team) {
    int32_t n = 0;
    for (const auto& [team, poles] : c.poles) n += team != player_team && poles > 0;
    return n;
}

}  // namespace

// The sponsors' money carries a top team through the year: no letter from
// the bank ends it, the money never falls to the overdraft floor, its cars
// start and finish most races and score, and four computer teams at least
// share the poles.
TEST(ProgramOrdinarySeason, ATopTeamLastsTheYearScoresAndSharesThePoles) {
    const OrdinaryRun r = play_ordinary_season(kOrdinaryTopTeam);
    const OrdinaryCareer& c = r.career;
    ASSERT_EQ(r.code, 0) << c.last_line;
    EXPECT_FALSE(c.career_ended);
    EXPECT_EQ(c.races, 17);
    ASSERT_EQ(c.months.size(), 12u) << "January to December closed";
    for (size_t m = 0; m < c.months.size(); ++m) EXPECT_GT(c.month_money[m], kOverdraftFloor) << c.months[m];
    expect_ordinary_career(r, 8);
    EXPECT_GT(c.points, 0);
    EXPECT_GE(computer_teams_with_poles(c, kOrdinaryTopTeam), 4);
}

// The weaker teams' two best offers do not carry them through the year by
// the game's own figures: a midfield team's 2 x 15 million against about 45
// million of delegated work, repairs and trips, a back-marker's 2 x 9
// million against about 38; the bank's class turns to the worst once the
// projected deficit reaches 30 % of the year's volume at strength 5..6, 20 %
// at strength 4 (where a midfield team's results bring it), and repairs and
// salaries are paid whatever the money, so it may pass the overdraft floor
// first. Still, the midfield team runs all seventeen races and the
// back-marker every race until the bank ends its career, their cars start
// and finish most of them, and the midfield team's season shares its poles
// among four computer teams at least.
TEST(ProgramOrdinarySeason, AMidfieldTeamAndABackMarkerRaceUntilTheBankStopsThem) {
    struct Case {
        int32_t team, start_tenths;
        bool whole_season;
    };
    for (const Case& k : {Case{kOrdinaryMidfieldTeam, 6, true}, Case{kOrdinaryBackMarkerTeam, 3, false}}) {
        SCOPED_TRACE("team " + std::to_string(k.team));
        const OrdinaryRun r = play_ordinary_season(k.team);
        const OrdinaryCareer& c = r.career;
        if (k.whole_season) {
            EXPECT_EQ(c.races, 17) << c.last_line;
            EXPECT_GE(computer_teams_with_poles(c, k.team), 4);
        }
        ASSERT_GT(c.races, 0) << c.last_line;
        expect_ordinary_career(r, k.start_tenths);
    }
}
