// The press headline after a race, from small championships set up in the
// world's tables: which group answers, the lines and the picture, the
// once-a-game flags, and the lines' bound with the longest names.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/random.h"
#include "stats/press_headlines.h"
#include "world/credits.h"
#include "world/game_clock.h"
#include "world/objectives.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/press_words.h"
#include "world/season.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kT = 9;   // the player's team

// Every world word a headline reads, kept and put back around each case.
struct PressWorldCopy {
    TeamRecord teams[kTeamCount + 1];
    DriverRecord drivers[kDriverCount + 1];
    CarSlot cars[kCarSlotCount];
    PartRecord parts[kPartSlots];
    TrackRecord tracks[kTrackCount + 1];
    EngineRecord engines[kEngineCount + 1];
    CarSetup setups[kMaxPlayers + 1][kCarsPerPlayer + 1];
    int32_t team_list[kChampionshipTeams + 1], team_count, race, current_team, turn_position;
    int32_t turn_order[kMaxPlayers + 1], player_team[kMaxPlayers + 1], mission[kMissionWords];
    int32_t points_progress, places_progress;
    GameDate date;
    BankBlock bank;
    int32_t given[kPressFlags], picture;
    char lines[kNewspaperLines][kNewspaperLineBytes];
    OfficeServices office;
    void take() {
        std::memcpy(teams, g_teams, sizeof teams);
        std::memcpy(drivers, g_drivers, sizeof drivers);
        std::memcpy(cars, g_car_slots, sizeof cars);
        std::memcpy(parts, g_parts, sizeof parts);
        std::memcpy(tracks, g_tracks, sizeof tracks);
        std::memcpy(engines, g_engines, sizeof engines);
        std::memcpy(setups, g_car_setups, sizeof setups);
        std::memcpy(team_list, g_team_list, sizeof team_list);
        std::memcpy(turn_order, g_turn_order, sizeof turn_order);
        std::memcpy(player_team, g_player_team, sizeof player_team);
        std::memcpy(mission, g_mission, sizeof mission);
        std::memcpy(given, g_press_given, sizeof given);
        std::memcpy(lines, g_press_lines, sizeof lines);
        team_count = g_team_count, race = g_race_number, current_team = g_current_team;
        turn_position = g_turn_position, points_progress = g_season_points_progress;
        places_progress = g_season_places_progress, date = g_date, bank = g_bank_block, picture = g_press_picture;
        office = g_office_services;
    }
    void put_back() const {
        std::memcpy(g_teams, teams, sizeof teams);
        std::memcpy(g_drivers, drivers, sizeof drivers);
        std::memcpy(g_car_slots, cars, sizeof cars);
        std::memcpy(g_parts, parts, sizeof parts);
        std::memcpy(g_tracks, tracks, sizeof tracks);
        std::memcpy(g_engines, engines, sizeof engines);
        std::memcpy(g_car_setups, setups, sizeof setups);
        std::memcpy(g_team_list, team_list, sizeof team_list);
        std::memcpy(g_turn_order, turn_order, sizeof turn_order);
        std::memcpy(g_player_team, player_team, sizeof player_team);
        std::memcpy(g_mission, mission, sizeof mission);
        std::memcpy(g_press_given, given, sizeof given);
        std::memcpy(g_press_lines, lines, sizeof lines);
        g_team_count = team_count, g_race_number = race, g_current_team = current_team;
        g_turn_position = turn_position, g_season_points_progress = points_progress;
        g_season_places_progress = places_progress, g_date = date, g_bank_block = bank, g_press_picture = picture;
        g_office_services = office;
        reset_press_headlines();
    }
};

int32_t g_stub_credit_class = 1;
int32_t stub_credit_class() { return g_stub_credit_class; }

// Twelve teams 1..12 of two drivers each (team t: drivers 2t - 1 and 2t in
// entries 2t - 2 and 2t - 1), all of strength 5, no points yet; the player
// drives team 9 with sound cars (wings 30, balance 47, score 60, parts of
// quality 4) and good drivers. Race 5 has just been run.
struct PressHeadlines : ::testing::Test {
    std::unique_ptr<PressWorldCopy> kept = std::make_unique<PressWorldCopy>();

    void SetUp() override {
        kept->take();
        random_seed(7);
        std::memset(g_teams, 0, sizeof g_teams);
        std::memset(g_drivers, 0, sizeof g_drivers);
        std::memset(g_car_slots, 0, sizeof g_car_slots);
        std::memset(g_parts, 0, sizeof g_parts);
        std::memset(g_car_setups, 0, sizeof g_car_setups);
        std::memset(g_mission, 0, sizeof g_mission);
        clear_press_state();
        set_press_given(kPressNewManager);
        g_team_count = 13;
        for (int32_t t = 1; t <= 12; ++t) {
            g_team_list[t] = t;
            TeamRecord& team = g_teams[t];
            std::snprintf(team.name, sizeof team.name, "Team%02d", t);
            team.strength = 5;
            team.strength_float = 5.0f;
            team.engine = 1;
            for (int32_t seat = 0; seat < 2; ++seat) {
                const int32_t d = 2 * t - 1 + seat, e = 2 * t - 2 + seat;
                team.driver_slots[seat] = d;
                team.race_entries[seat] = e;
                std::snprintf(g_drivers[d].name, sizeof g_drivers[d].name, "Driver %02d", d);
                g_drivers[d].team = t;
                g_drivers[d].talent = g_drivers[d].experience = g_drivers[d].concentration = 80;
                g_drivers[d].fitness = 80;
                CarSlot& car = g_car_slots[e];
                car.driver = d;
                car.qualified = 1;
                car.position = e;
                car.total_distance = 300000.0f - 100.0f * static_cast<float>(e);
                car.tyre_set = 1;
                car.tyre_sets[1].condition = 50;
            }
        }
        g_engines[1].power = 700;
        g_player_team[1] = kT;
        g_turn_order[1] = 1;
        g_turn_position = 1;
        g_current_team = kT;
        g_race_number = 5;
        g_date.year = 1997;
        std::snprintf(g_tracks[5].name, sizeof g_tracks[5].name, "Portville");
        for (int32_t car = 1; car <= 2; ++car) {
            CarSetup& s = g_car_setups[1][car];
            s.front_wing = s.rear_wing = 30;
            s.brake_balance = 47;
            s.stability = 60;
            s.fuel = 200000;
            g_car_slots[g_teams[kT].race_entries[car - 1]].setup_car = car;
            PartRecord& p = g_parts[car];
            p.kind = 1;
            p.entry_kind = kEntryOwn;
            p.location = kOnCar1 + car - 1;
            p.quality = 4;
        }
        g_bank_block = BankBlock{};
        g_office_services.rate_credit_class = stub_credit_class;
    }
    void TearDown() override { kept->put_back(); }

    static CarSlot& car(int32_t seat) { return g_car_slots[g_teams[kT].race_entries[seat]]; }
    static int32_t driver(int32_t seat) { return g_teams[kT].driver_slots[seat]; }
    // Points of race 5 (and the season's) for a driver and his team.
    static void score(int32_t d, int32_t race_points, int32_t season_points) {
        g_drivers[d].race_points[4] = race_points;
        g_drivers[d].season_points = season_points;
        const int32_t t = g_drivers[d].team;
        g_teams[t].race_points[4] += race_points;
        g_teams[t].points += season_points;
    }
    static std::string line(int32_t k) { return g_press_lines[k]; }
};

TEST_F(PressHeadlines, TheChampionshipGroupsWaitForTheSecondRaceAndThenReportALead) {
    // Player's driver far ahead in the drivers' standings, his team in the
    // constructors': nothing in race 1, the title chances once races are run.
    score(driver(0), 10, 150);
    score(driver(1), 0, 0);
    score(1, 0, 5);
    g_race_number = 1;
    EXPECT_EQ(generate_press_headline(1), 0);
    EXPECT_EQ(generate_press_headline(2), 0);
    // Race 8: 9 races left; a lead of 145 > 10 x 9 makes him champion.
    g_race_number = 8;
    g_drivers[driver(0)].race_points[7] = 10;
    EXPECT_EQ(generate_press_headline(1), 2);
    EXPECT_EQ(line(0), "Driver 17 from the Team09 team is");
    EXPECT_EQ(line(1), "the new world champion 1997!");
    EXPECT_EQ(g_press_picture, 0);
    // Given once: the second time the group stays silent.
    EXPECT_EQ(generate_press_headline(1), 0);
    EXPECT_EQ(generate_press_headline(2), 5);   // 150 > 5 + 16 x 9
    EXPECT_EQ(line(0), "Team09 is the new world constructor champion 1997!");
}

TEST_F(PressHeadlines, AWeakTeamWithADriverFifthMakesTheSurprise) {
    // Drivers 1..4 ahead, the player's first driver fifth with points this race.
    for (int32_t d = 1; d <= 4; ++d) score(d, 0, 50 - d);
    score(driver(0), 2, 30);
    g_teams[kT].strength = 4;
    make_press_headline();
    EXPECT_EQ(line(0), "Surprise 5 place for Team09!");
    EXPECT_EQ(g_press_subject, 5);
    EXPECT_TRUE(g_press_picture == 8 || g_press_picture == 9) << g_press_picture;
    // Strength 5 is no surprise; no points this race neither.
    g_teams[kT].strength = 5;
    EXPECT_EQ(generate_press_headline(4), 0);
    g_teams[kT].strength = 4;
    g_teams[kT].race_points[4] = 0;
    EXPECT_EQ(generate_press_headline(4), 0);
}

TEST_F(PressHeadlines, FailuresNameTheirReason) {
    struct Case {
        const char* what;
        int32_t out_a, out_b, kind_a, kind_b, wings;
        const char* line0;
        const char* line1;
        int32_t picture;
    };
    const Case cases[] = {
        // Both out, a technical failure: the team is eliminated, no reason line.
        {"both out, electronics", 1, 1, 104, 0, 30, "Team09 in Portville eliminated!", "", 6},
        // Both out with steep wings: a retirement, not a disqualification.
        {"both out, wings", 1, 1, 0, 0, 60, "Both drivers eliminated!", "Team09 is still having problems with G-force!", 6},
        // One out with an exploded engine.
        {"one out", 0, 1, 0, 100, 30, "Driver 18 in Portville eliminated!", "The engine has exploded!", 10},
    };
    for (const Case& c : cases) {
        car(0).out = c.out_a;
        car(1).out = c.out_b;
        car(0).retire_kind = c.kind_a;
        car(1).retire_kind = c.kind_b;
        g_car_setups[1][1].front_wing = g_car_setups[1][2].front_wing = c.wings;
        EXPECT_EQ(generate_press_headline(3), 0) << c.what;
        EXPECT_NE(generate_press_headline(5), 0) << c.what;
        EXPECT_EQ(line(0), c.line0) << c.what;
        EXPECT_EQ(line(1), c.line1) << c.what;
        EXPECT_EQ(g_press_picture, c.picture) << c.what;
    }
}

TEST_F(PressHeadlines, QualifyingFailuresNameTheCarWithAReasonAndNeverAnAbsentOne) {
    // Neither qualified; only the second car has a reason (bad brakes): the
    // report names it.
    car(0).qualified = car(1).qualified = 0;
    g_car_setups[1][2].brake_balance = 80;
    EXPECT_EQ(generate_press_headline(5), 11);
    EXPECT_EQ(line(0), "Neither driver has qualified!");
    EXPECT_EQ(line(1), "Team09 can't get the hang of the brake balance!");
    EXPECT_EQ(g_press_picture, 10);
    // The second seat is empty (no driver, it took no part): the first car
    // alone did not qualify, and the empty seat is never named.
    car(1).driver = 0;
    g_car_setups[1][1].front_wing = 50;
    EXPECT_EQ(generate_press_headline(5), 12);
    EXPECT_EQ(line(0), "Driver 17 has not qualified for Portville!");
    EXPECT_EQ(line(1), "Team09 is still having problems with G-force!");
    // With the first qualified, the absent seat gives no qualifying news.
    car(0).qualified = 1;
    g_car_setups[1][1].front_wing = 30;
    EXPECT_NE(generate_press_headline(5), 12);
    EXPECT_NE(generate_press_headline(5), 11);
}

TEST_F(PressHeadlines, AWinIsSupremeOnlyAheadOfASecondClassifiedCar) {
    // A first win: no lead before the race to extend, so no draw.
    score(driver(0), 10, 10);
    score(driver(1), 3, 3);
    car(0).position = 0;
    car(0).total_distance = 306000.0f;
    struct Case {
        float second_distance;
        bool second_classified;
        int32_t id;
    };
    const Case cases[] = {{304000.0f, true, 10}, {305500.0f, true, 9}, {304000.0f, false, 9}};
    for (const Case& c : cases) {
        CarSlot& second = g_car_slots[0];
        second.position = 1;
        second.total_distance = c.second_distance;
        second.out = c.second_classified ? 0 : 1;
        // No other car at place 2.
        for (int32_t e = 1; e < kCarSlotCount; ++e)
            if (&g_car_slots[e] != &car(0) && g_car_slots[e].position == 1) g_car_slots[e].position = 20;
        EXPECT_EQ(generate_press_headline(3), c.id) << c.second_distance << " " << c.second_classified;
        EXPECT_EQ(line(1), "in Portville!");
        EXPECT_EQ(g_press_subject, driver(0));
    }
}

TEST_F(PressHeadlines, TeamNewsComesOnceThenBankruptcyOnlyAtTheWorstClassInTheFinalWarning) {
    clear_press_state();
    EXPECT_EQ(generate_press_headline(6), 15);
    EXPECT_EQ(line(0), "The Team09 team has got a new manager!");
    struct Case {
        int32_t stage, credit_class, id;
    };
    for (const Case& c : {Case{2, 5, 31}, Case{2, 4, 36}, Case{1, 5, 36}, Case{0, 1, 36}}) {
        g_bank_block.debt_warning_state = c.stage;
        g_stub_credit_class = c.credit_class;
        EXPECT_EQ(generate_press_headline(6), c.id) << c.stage << " " << c.credit_class;
    }
    EXPECT_EQ(line(0), "Team09 was able to");
    EXPECT_EQ(line(1), "live up to the experts' expectations in Portville!");
    EXPECT_EQ(g_press_picture, 3);
}

TEST_F(PressHeadlines, AnObjectiveCountsAsAchievedOnlyAboveItsTarget) {
    g_mission[0] = kMissionOne;
    g_mission[6] = 40;
    struct Case {
        int32_t progress, id;
    };
    // 12 races left: 16 x 12 more points are still possible at any score.
    for (const Case& c : {Case{40, 0}, Case{41, 26}}) {
        g_season_points_progress = c.progress;
        EXPECT_EQ(generate_press_headline(0), c.id) << c.progress;
    }
    EXPECT_EQ(line(0), "Team09 has achieved his lifelong ambition!");
    // Given: no objective news for the rest of the game.
    EXPECT_EQ(generate_press_headline(0), 0);
    // A target out of reach in the last race: 24, once all must be met.
    clear_press_state();
    g_mission[0] = kMissionAll;
    g_race_number = 17;
    g_season_points_progress = 10;
    EXPECT_EQ(generate_press_headline(0), 24);
}

TEST_F(PressHeadlines, EveryLineStaysWithin79CharactersWithTheLongestNames) {
    const std::string long_name(39, 'N');
    for (int32_t t = 1; t <= 12; ++t) std::snprintf(g_teams[t].name, sizeof g_teams[t].name, "%s", long_name.c_str());
    for (int32_t d = 1; d <= kDriverCount; ++d)
        std::snprintf(g_drivers[d].name, sizeof g_drivers[d].name, "%s", long_name.c_str());
    std::memset(g_tracks[5].name, 'T', 11);
    g_tracks[5].name[11] = '\0';
    for (int32_t id = 1; id <= 36; ++id) {
        g_press_subject = driver(0);
        g_press_reason[0] = 100;
        write_press_headline(id);
        for (int32_t k = 0; k < kNewspaperLines; ++k) {
            const size_t n = strnlen(g_press_lines[k], kNewspaperLineBytes);
            EXPECT_LE(n, 79u) << "id " << id << " line " << k;
        }
    }
    // The fixed words stay whole: a cut name, never a cut ending.
    struct Ending {
        int32_t id;
        const char* tail;
    };
    for (const Ending& e : {Ending{2, " team is"}, Ending{4, "championship 1997!"},
                            Ending{6, "constructor championship!"}, Ending{12, " for TTTTTTTTTTT!"},
                            Ending{27, " in TTTTTTTTTTT!"}, Ending{16, "!"}}) {
        g_press_subject = e.id == 16 ? 5 : driver(0);
        write_press_headline(e.id);
        const std::string first = line(0), tail = e.tail;
        ASSERT_GE(first.size(), tail.size()) << e.id;
        EXPECT_EQ(first.substr(first.size() - tail.size()), tail) << e.id << ": " << first;
    }
    // The flags stay within their 35.
    clear_press_state();
    set_press_given(35);
    set_press_given(-1);
    EXPECT_EQ(is_press_given(35), 0);
    for (int32_t i = 0; i < kPressFlags; ++i) EXPECT_EQ(g_press_given[i], 0);
}

} // namespace
