// A new game on the generated world: the opening position of a team (money,
// entry fee, first designs, stock, mounted parts, engine supplier), the
// market that depends on the year alone, runs that repeat exactly, the
// yearly season start with several players, and the part makers' rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/platform.h"
#include "test_support.h"
#include "world_game_support.h"
#include "world/calendar.h"
#include "world/design_store.h"
#include "world/game_state.h"
#include "world/game_clock.h"
#include "world/initial_parts.h"
#include "world/ledger.h"
#include "world/new_game.h"
#include "world/part_tables.h"
#include "world/objectives.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/records/player_state.h"
#include "world/regulations.h"
#include "world/test_drive_state.h"
#include "world/season.h"
#include "world/season_end.h"
#include "screens/start_menu.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

std::vector<int32_t> parts_where(bool (*match)(const PartRecord&)) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
        if (match(g_parts[i])) out.push_back(i);
    return out;
}

bool is_market_offer(const PartRecord& p) { return p.entry_kind == kEntryMarket && p.kind != kPartEngine; }

std::string market_bytes() {
    std::string bytes;
    for (int32_t i : parts_where(is_market_offer))
        bytes.append(reinterpret_cast<const char*>(&g_parts[i]), sizeof(PartRecord));
    return bytes;
}

struct NewGame : ::testing::Test {
    HeadlessPlatform platform{true};
};

TEST_F(NewGame, QuickStartOfTeam9GivesItsOpeningPosition) {
    random_seed(4711);
    start_one_player_world(9);
    const TeamRecord& team = g_teams[9];
    ASSERT_EQ(g_current_team, 9);
    EXPECT_EQ(team.money, kNewGameMoney);
    EXPECT_EQ(ledger_amount(LedgerEntry::EntryFees), entry_fee_for_place(team.last_constructors_place));
    EXPECT_GT(ledger_amount(LedgerEntry::EntryFees), 0);
    EXPECT_EQ(g_date.year, 1997);
    EXPECT_EQ(g_date.hour, 9);

    // Ten finished designs: one of each class and a monocoque per race driver.
    const char* names[] = {"NA001-96", "FF001-96", "SE001-96", "HU001-96", "UB001-96",
                           "HE001-96", "TK001-96", "HF001-96", "MC001-96", "MC002-96"};
    const int32_t classes[] = {0, 1, 3, 4, 5, 6, 7, 8, 2, 2};
    for (int d = 1; d <= 10; ++d) {
        const DesignRecord& r = g_designs[d];
        const int32_t c = classes[d - 1];
        EXPECT_STREQ(r.name, names[d - 1]);
        EXPECT_EQ(r.part_kind, kDesignClassPartKind[c]);
        EXPECT_EQ(r.finished, 1);
        EXPECT_EQ(r.player_made, 1);
        EXPECT_EQ(r.year, 1996);
        EXPECT_GE(r.version, 2);
        EXPECT_LE(r.version, 4);
        EXPECT_EQ(r.latest_version, r.version);
        EXPECT_GE(r.quality, 1);
        EXPECT_LE(r.quality, 2);   // strength 4: level 2
        if (c != 2) {
            EXPECT_LE(r.length_mm, g_max_length[c]) << names[d - 1];
        }
        EXPECT_LE(r.width_mm, g_max_width[c]) << names[d - 1];
        EXPECT_LE(r.height_mm, g_max_height[c]) << names[d - 1];
        // Three or four own parts carry the design's name and version.
        const std::string part_name = std::string(r.name) + "-" + std::to_string(r.version);
        int parts = 0;
        for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
            if (g_parts[i].design == d) {
                ++parts;
                EXPECT_EQ(part_name, g_parts[i].name);
                EXPECT_EQ(g_parts[i].kind, r.part_kind);
                EXPECT_EQ(g_parts[i].entry_kind, kEntryOwn);
            }
        EXPECT_GE(parts, 3) << names[d - 1];
        EXPECT_LE(parts, 4) << names[d - 1];
    }
    EXPECT_EQ(g_designs[11].part_kind, 0);
    for (int v = 0; v < 2; ++v) {
        const int32_t height = g_drivers[team.driver_slots[v]].height;
        EXPECT_EQ(g_designs[9 + v].length_mm, (height - 160) * 10 + 2000) << "race driver " << v + 1;
    }

    // 3..5 own parts of every bought-in kind and of the engine, one of the
    // engine on the market, and 20 market offers of each bought-in kind.
    for (int32_t kind : {kPartElectronics, kPartRadiator, kPartBrakes, kPartSuspension, kPartGearbox, kPartEngine}) {
        int own = 0, offered = 0;
        for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
            if (g_parts[i].kind == kind) {
                own += g_parts[i].entry_kind == kEntryOwn;
                offered += g_parts[i].entry_kind == kEntryMarket;
            }
        EXPECT_GE(own, 3) << "kind " << kind;
        EXPECT_LE(own, 5) << "kind " << kind;
        EXPECT_EQ(offered, kind == kPartEngine ? 1 : 20) << "kind " << kind;
    }

    // Cars 1..3 each with a mounted part of every kind but tyres.
    for (int32_t car = 1; car <= 3; ++car)
        for (int32_t kind = 1; kind <= kPartKinds; ++kind) {
            EXPECT_EQ(find_part_record(kEntryOwn, kind, kOnCar1 + car - 1) != 0, kind != kPartTyres)
                << "car " << car << " kind " << kind;
        }

    // Car 1 from its parts: its monocoque fits race driver 1.
    copy_parts_to_car_setup(1, 1);
    const CarSetup& car1 = g_car_setups[1][1];
    EXPECT_EQ(car1.race_entry, team.race_entries[0]);
    EXPECT_EQ(car1.seat_position, 0);
    int32_t weight = g_drivers[team.driver_slots[0]].weight * 1000;
    for (int32_t kind = 1; kind <= kPartKinds; ++kind) weight += car1.parts[kind].weight;
    EXPECT_EQ(car1.weight, weight);
    EXPECT_GT(car1.weight, g_min_weight / 2);
    EXPECT_GT(car1.drag_value, 0);
    EXPECT_GT(car1.downforce_front, 0);
    EXPECT_GT(car1.downforce_rear, 0);
    EXPECT_EQ(car1.tank_capacity, g_designs[7].attribute_rating + 50);

    // The engine maker supplies the team for the rest of the year.
    const int32_t supplier = team.contract_slots[1];
    EXPECT_EQ(supplier, 32);   // the maker of engine 6
    EXPECT_EQ(g_sponsors[supplier].contract_state, 4);
    EXPECT_EQ(g_sponsors[supplier].days_left, 364);
    EXPECT_EQ(g_sponsors[supplier].period_months, 11);
    EXPECT_EQ(g_advertising_areas[10][0], supplier);
    EXPECT_EQ(g_tyre_stock[1], 18);
    EXPECT_EQ(g_car1_loaded[1], 1);
}

TEST_F(NewGame, TwoRunsWithTheSameClockMakeTheSameWorld) {
    random_seed(99);
    start_one_player_world(9);
    const std::vector<PartRecord> parts(std::begin(g_parts), std::end(g_parts));
    const std::vector<DesignRecord> designs(std::begin(g_designs), std::end(g_designs));
    const std::string market = market_bytes();

    random_seed(99);
    start_one_player_world(9);
    EXPECT_EQ(0, std::memcmp(parts.data(), g_parts, sizeof g_parts));
    EXPECT_EQ(0, std::memcmp(designs.data(), g_designs, sizeof g_designs));

    // Later on the clock, from another seed: other designs, the same market.
    plat::delay_ms(1500);
    random_seed(12345);
    start_one_player_world(9);
    EXPECT_EQ(market, market_bytes());
    EXPECT_EQ(market.size(), 100 * sizeof(PartRecord));
    EXPECT_NE(0, std::memcmp(designs.data(), g_designs, sizeof g_designs));
}

// A new game in the same program numbers every class's designs from 1,
// not on from the orders of the game before; so does each of its players.
TEST_F(NewGame, EveryDesignClassNumbersFromOneAtANewGame) {
    random_seed(7);
    start_new_world({9, 2});
    for (int32_t& counter : g_design_counter) counter = 3;
    random_seed(7);
    start_new_world({9, 2});
    for (int32_t id = 1; id <= 2; ++id) {
        ASSERT_NE(g_player_blocks[id], nullptr);
        for (int32_t c = 0; c < kDesignClasses; ++c) EXPECT_EQ(g_player_blocks[id]->design_counter[c], 1) << id << " " << c;
    }
    for (int32_t c = 0; c < kDesignClasses; ++c) EXPECT_EQ(g_design_counter[c], 1) << c;
    for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
}

TEST_F(NewGame, TheMarketDependsOnTheYearAndTheClockSeedsWhatFollows) {
    std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
    g_date = {9, 1, 1, 1998, 9 * 360000};
    random_seed(1);
    refill_parts_market();
    const std::string first = market_bytes();
    EXPECT_EQ(random_state(), static_cast<uint32_t>(plat::now_ticks()));
    random_seed(2);
    refill_parts_market();   // the old offers go
    EXPECT_EQ(first, market_bytes());
    g_date.year = 1999;
    refill_parts_market();
    EXPECT_NE(first, market_bytes());
}

// A new game opens the 3D garage in its small view, whatever view the game
// played before in the same program left it in (and a save carries it).
TEST_F(NewGame, ANewGamesGarageViewIsSmall) {
    random_seed(7);
    g_garage_large_layout = 1;
    start_one_player_world(9);
    EXPECT_EQ(g_garage_large_layout, 0);
}

TEST_F(NewGame, TheEntryFeeFollowsLastSeasonsPlace) {
    struct Case {
        int32_t place, fee;
    };
    // A place outside the championship counts as the last one, never as a gain.
    for (const Case c : {Case{1, 430'000}, Case{9, 190'000}, Case{12, 100'000}, Case{0, 100'000},
                         Case{15, 100'000}, Case{-2, 100'000}})
        EXPECT_EQ(entry_fee_for_place(c.place), c.fee) << c.place;
}

// Each player's test drives are his own: a new game gives each player his
// team's home test track and one day, and the days he chooses stay his
// through the turns (and a save, which writes the blocks).
TEST_F(NewGame, EachPlayerHasHisOwnTestTrackAndDays) {
    start_new_world({9, 4});
    ASSERT_NE(g_teams[9].home_test_track, g_teams[4].home_test_track);
    for (const auto& [id, team] : {std::pair{1, 9}, std::pair{2, 4}}) {
        ASSERT_NE(g_player_blocks[id], nullptr);
        EXPECT_EQ(g_player_blocks[id]->test_track, g_teams[team].home_test_track) << "player " << id;
        EXPECT_EQ(g_player_blocks[id]->test_drive_days, 1) << "player " << id;
    }
    const int32_t other = g_turn_position == 1 ? 2 : 1;
    g_test_days = 3;
    pack_player_state(0, g_turn_position);
    unpack_player_state(0, other);
    EXPECT_EQ(g_test_days, 1);
    unpack_player_state(0, other == 1 ? 2 : 1);
    EXPECT_EQ(g_test_days, 3);
}

TEST_F(NewGame, TheYearsPlacesAreTakenOnceForEveryPlayer) {
    start_one_player_world(9);
    for (int i = 1; i <= kChampionshipTeams; ++i) g_teams[g_team_list[i]].points = 10;
    g_teams[9].points = 60;
    g_teams[2].points = 60;   // equal points share a place
    g_teams[3].points = 40;
    g_drivers[5].season_points = 33;
    g_date = {1, 1, 1, 1998, 360000};
    std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
    const int32_t money_9 = g_teams[9].money;

    start_new_season(0);   // the first player to reach the new year
    EXPECT_EQ(g_teams[9].last_constructors_place, 1);
    EXPECT_EQ(g_teams[2].last_constructors_place, 1);
    EXPECT_EQ(g_teams[3].last_constructors_place, 3);
    EXPECT_EQ(g_teams[9].money, money_9 - 430'000);
    EXPECT_EQ(g_teams[9].points, 0);
    EXPECT_EQ(g_drivers[5].season_points, 0);

    // The next player reaches the same year: the places stay.
    g_current_team = 3;
    g_teams[3].money = 1'000'000;
    start_new_season(0);
    EXPECT_EQ(g_teams[3].last_constructors_place, 3);
    EXPECT_EQ(g_teams[3].money, 1'000'000 - 370'000);

    bool new_year_posted = false;
    for (int s = 1; s < kCalendarSlots; ++s)
        new_year_posted |= g_calendar[s].kind == 20 && g_calendar[s].due.year == 1999;
    EXPECT_TRUE(new_year_posted);
}

// The objectives per season weigh the season being played: the new year
// starts its points and places again, so last season's do not reach this
// season's goal.
TEST_F(NewGame, TheNewYearStartsTheSeasonsObjectiveCountsAgain) {
    start_one_player_world(9);
    const int32_t player = g_turn_order[g_turn_position];
    g_objectives_off = 0;
    g_mission[0] = kMissionAll;
    for (int32_t w = 1; w < kMissionWords; ++w) g_mission[w] = 0;
    g_mission[6] = 50;   // 50 points per season
    g_mission[7] = 3;    // and twice in the first three
    g_mission[8] = 2;
    g_season_points_progress = 40;
    g_season_places_progress = 1;
    g_date = {1, 1, 1, 1998, 360000};
    start_new_season(0);
    EXPECT_EQ(g_season_points_progress, 0);
    EXPECT_EQ(g_season_places_progress, 0);

    // The second season's 20 points and one place miss the goal.
    g_season_points_progress += 20;
    g_season_places_progress += 1;
    g_mission_achieved[player] = g_mission_failed[player] = 0;
    test_season_objectives(player);
    EXPECT_EQ(g_mission_achieved[player], 0);
    EXPECT_EQ(g_mission_failed[player], 1);
    g_objectives_off = 1;
}

TEST_F(NewGame, TheNewYearStartsTheTeamStatisticsWithItsYearAndNextSeasonsDrivers) {
    start_one_player_world(9);
    EXPECT_EQ(g_team_stats.year, 1997);
    TeamRecord& team = g_teams[9];
    const int32_t staying = team.driver_slots[0], leaving = team.driver_slots[1];
    ASSERT_NE(staying, 0);
    ASSERT_NE(leaving, 0);
    EXPECT_STREQ(g_team_stats.teams[9].driver_names[0], g_drivers[staying].short_name);

    // A season's counts; one race driver stays 12 months, the other's
    // contract runs out and a signed successor takes the seat.
    TeamStatEntry& stats = g_team_stats.teams[9];
    stats.races = 17;
    stats.points = 40;
    std::strcpy(stats.title_mark, "D C");
    g_drivers[staying].contract_months = 12;
    g_drivers[leaving].contract_months = 1;
    int32_t successor = 0;
    for (int32_t d = 1; d <= kDriverCount && successor == 0; ++d)
        if (g_drivers[d].team == 0 && g_drivers[d].short_name[0] != '\0') successor = d;
    ASSERT_NE(successor, 0);
    team.pending_drivers[1] = successor;
    team.driver_slots[2] = team.pending_drivers[2] = 0;
    g_date = {1, 1, 1, 1998, 360000};
    start_new_season(0);
    EXPECT_EQ(g_team_stats.year, 1998);
    EXPECT_EQ(stats.races, 0);
    EXPECT_EQ(stats.points, 0);
    EXPECT_STREQ(stats.title_mark, "");
    EXPECT_STREQ(stats.driver_names[0], g_drivers[staying].short_name);
    EXPECT_STREQ(stats.driver_names[1], g_drivers[successor].short_name);
    EXPECT_STREQ(stats.driver_names[2], "");
}

struct PartMakers : ::testing::Test {
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        random_seed(5);
        reset_regulations();
        g_date = {9, 1, 1, 1997, 9 * 360000};
        g_current_team = 9;
        g_teams[9] = TeamRecord{};
        g_teams[9].driver_slots[0] = 1;
        g_drivers[1].height = 180;
        g_team_aero_1[9] = 50;
        g_team_aero_2[9] = 45;
        g_team_aero_3[9] = 50;
    }
};

TEST_F(PartMakers, BoughtInPartsFollowTheirMakersRules) {
    using Maker = void (*)(int32_t, int32_t);
    const Maker makers[] = {make_market_electronics, make_market_radiator, make_market_brakes,
                            make_market_suspension, make_market_gearbox};
    for (Maker make : makers)
        for (int i = 0; i < 30; ++i) {
            make(kEntryOwn, 1);
            make(kEntryMarket, 0);
        }
    bool saw_auto = false;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        EXPECT_EQ(p.design_class, 255);
        EXPECT_EQ(p.location, kInStore);
        EXPECT_EQ(p.condition, 100);
        if (p.entry_kind == kEntryOwn)
            EXPECT_EQ(p.quality, 1) << p.name;
        else
            EXPECT_TRUE(p.quality >= 1 && p.quality <= 5) << p.name;
        if (p.kind == kPartGearbox && std::strstr(p.name, "auto") != nullptr) {
            saw_auto = true;
            EXPECT_TRUE(std::string(p.name) == "UF  auto" || std::string(p.name) == "Newland  auto") << p.name;
            EXPECT_GE(p.price, 550'000);
            EXPECT_GE(p.weight, 55'000);
        }
        if (p.kind == kPartElectronics) {
            EXPECT_GE(p.price, p.quality * 200'000 + 100'000);
            EXPECT_LE(p.price, p.quality * 200'000 + 900'000);
        }
        if (p.kind == kPartBrakes) {
            const bool carbon = std::string(p.name) == "Jumbo Carbon";
            EXPECT_TRUE(carbon || std::string(p.name) == "Jumbo Steel");
            EXPECT_GE(p.price, carbon ? 730'000 : 210'000);
        }
    }
    EXPECT_TRUE(saw_auto);
}

TEST_F(PartMakers, ClearingTheMarketKeepsTheTeamsOwnParts) {
    make_market_radiator(kEntryOwn, 2);
    make_market_radiator(kEntryMarket, 0);
    PartRecord designed_offer{};
    designed_offer.kind = kPartRearWing;
    designed_offer.entry_kind = kEntryMarketDesigned;
    designed_offer.location = kInStore;
    add_part_record(designed_offer);
    PartRecord odd_offer = designed_offer;   // kind 18 of a bought-in kind stays
    odd_offer.kind = kPartBrakes;
    add_part_record(odd_offer);
    make_engine_part(kEntryMarket);   // no engine: nothing
    g_teams[9].engine = 2;
    std::snprintf(g_engines[2].name, sizeof g_engines[2].name, "V10 test");
    g_engines[2].price = 3'000'000;
    make_engine_part(kEntryMarket);
    make_market_gearbox(kEntryMarket, 3);

    clear_market_parts();
    ASSERT_EQ(g_parts[1].entry_kind, kEntryOwn);
    EXPECT_EQ(g_parts[2].kind, kPartBrakes);
    EXPECT_EQ(g_parts[2].entry_kind, kEntryMarketDesigned);
    EXPECT_EQ(g_parts[3].kind, 0);
}

// A first design's volume rating: its box in cubic centimetres between the
// class's smallest and reference box, with only the length cut to whole
// centimetres (the design office weighs its drafts the same way).
TEST_F(PartMakers, InitialDesignsRateTheirVolumeWithOnlyTheLengthInWholeCentimetres) {
    g_teams[9].driver_slots[1] = 2;
    g_drivers[2].height = 173;
    for (int32_t c = 0; c < kDesignClasses; ++c) create_initial_design(0, c, 1, 2);
    create_initial_design(1, 2, 1, 2);
    int32_t designs = 0, uneven = 0;
    for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0; ++d) {
        const DesignRecord& r = g_designs[d];
        int32_t c = 0;
        while (kDesignClassPartKind[c] != r.part_kind) ++c;
        const DesignClassInfo& info = kDesignClassInfo[c];
        auto cm3 = [](double l, double w, double h) { return l * w * h; };
        const double smallest = cm3(info.min_length / 10.0, info.min_width / 10.0, info.min_height / 10.0);
        const double reference = cm3(info.max_length / 10.0, info.max_width / 10.0, info.max_height / 10.0);
        const double box = cm3(r.length_mm / 10, r.width_mm / 10.0, r.height_mm / 10.0);
        const int32_t expected =
            compute_ratio_100000(static_cast<int32_t>(box - smallest), static_cast<int32_t>(reference - smallest)) / 1000;
        EXPECT_EQ(r.volume_rating, expected) << r.name << " " << r.length_mm << " x " << r.width_mm << " x " << r.height_mm;
        ++designs;
        uneven += r.width_mm % 10 != 0 || r.height_mm % 10 != 0;
    }
    EXPECT_EQ(designs, 10);
    EXPECT_GT(uneven, 0) << "every width and height in whole centimetres: the case shows nothing";
}

TEST_F(PartMakers, InitialDesignsStayWithinTheRulesAndAFullTableMakesNothing) {
    // Rules at the class minimum: nothing can grow, the target falls instead.
    for (int c = 0; c < kDesignClasses; ++c) {
        g_max_length[c] = kDesignClassInfo[c].min_length;
        g_max_width[c] = kDesignClassInfo[c].min_width;
        g_max_height[c] = kDesignClassInfo[c].min_height;
    }
    create_initial_design(0, 0, 3, 2);
    EXPECT_EQ(g_designs[1].length_mm, kDesignClassInfo[0].min_length);
    EXPECT_EQ(g_designs[1].width_mm, kDesignClassInfo[0].min_width);
    EXPECT_EQ(g_parts[3].design, 1);
    EXPECT_EQ(g_parts[4].kind, 0);

    // An empty race seat: the monocoque is not sized for a driver of 0 cm.
    reset_regulations();
    create_initial_design(1, 2, 3, 2);
    EXPECT_STREQ(g_designs[2].name, "MC002-96");
    EXPECT_GE(g_designs[2].length_mm, kDesignClassInfo[2].min_length);
    EXPECT_LE(g_designs[2].length_mm, g_max_length[2]);
    create_initial_design(0, 2, 3, 2);
    EXPECT_EQ(g_designs[3].length_mm, 2'200);   // 180 cm

    for (int32_t d = 1; d < kDesignSlots; ++d) g_designs[d].part_kind = kPartFront;
    int32_t parts = 0;
    while (g_parts[parts + 1].kind != 0) ++parts;
    create_initial_design(0, 5, 4, 2);
    EXPECT_EQ(g_parts[parts + 1].kind, 0);
}

} // namespace
