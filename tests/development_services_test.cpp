// Car development's services that the race weekend and the world call: the
// used-in-session marks, the wind-tunnel bill, unloading the transporter
// and the leaders' new-game delegation.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>

#include "development/leader_settings.h"
#include "development/session_marks.h"
#include "development/transporter_unload.h"
#include "development/tunnel_gains.h"
#include "development/wind_tunnel_bill.h"
#include "world/ledger.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// The team every test plays as; SetUp makes it the current team and also the team of player 2.
constexpr int32_t kServicesTeam = 7;

// Each test starts from empty part and design tables, a zeroed ledger and a fresh team record;
// player 2 is put at turn position 1, so calls that act for the player whose turn it is reach this
// team.
struct DevelopmentWork : ::testing::Test {
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        g_teams[kServicesTeam] = TeamRecord{};
        g_current_team = kServicesTeam;
        g_player_team[2] = kServicesTeam;
        g_turn_order[1] = 2;
        g_turn_position = 1;
    }
    // Appends a part of the kind at the location with the design (tables
    // are filled from record 1 on; the first kind 0 ends them).
    static int32_t put(int32_t kind, int32_t location, int32_t design = 0, int32_t entry = kEntryOwn) {
        int32_t p = 1;
        while (g_parts[p].kind != 0) ++p;
        g_parts[p].kind = kind;
        g_parts[p].entry_kind = entry;
        g_parts[p].location = location;
        g_parts[p].design = design;
        return p;
    }
};

TEST_F(DevelopmentWork, MarksWhatTheCarRanWithAndClearsEveryMark) {
    const int32_t car2 = kOnCar1 + 1;
    const int32_t nose = put(kPartFront, car2, 3);
    const int32_t wing = put(kPartRearWing, car2, 4);
    const int32_t engine = put(kPartEngine, car2, 5);          // not a designed kind: its design word is no design
    const int32_t stored = put(kPartFront, kInStore, 6);      // not on the car
    const int32_t other_car = put(kPartSides, kOnCar1, 7);    // car 1
    const int32_t ordered = put(kPartTopHood, car2, 8, kEntryOrdered);
    const int32_t broken = put(kPartSides, car2, 9999);       // a design index beyond the table is skipped
    // Car 2 is kOnCar1 + 1; only its own entries are marked, so the ordered top hood on the same
    // car stays unraced.
    mark_car_parts_used(2);
    for (int32_t p : {nose, wing, engine, broken}) EXPECT_EQ(g_parts[p].raced, 1) << p;
    for (int32_t p : {stored, other_car, ordered}) EXPECT_EQ(g_parts[p].raced, 0) << p;
    for (int32_t d : {3, 4}) EXPECT_EQ(g_designs[d].used_flag, 1) << d;
    // Only the designs of the nose and the rear wing get the used flag; the engine, the stored and
    // car-1 parts and the order leave theirs at 0.
    for (int32_t d : {5, 6, 7, 8}) EXPECT_EQ(g_designs[d].used_flag, 0) << d;

    // Neither car 0 nor car 4 reaches the car-1 part, so no out-of-range car falls back to car 1.
    mark_car_parts_used(0);
    mark_car_parts_used(4);   // no such car: nothing more
    EXPECT_EQ(g_parts[other_car].raced, 0);

    // A high design index and a part record far past the table's kind-0 end are flagged, so the
    // clear must walk the whole arrays rather than stop at the first empty record.
    g_designs[399].used_flag = 1;
    g_parts[999].raced = 1;
    clear_design_and_part_flags();
    EXPECT_TRUE(std::none_of(std::begin(g_designs), std::end(g_designs), [](const DesignRecord& d) { return d.used_flag; }));
    EXPECT_TRUE(std::none_of(std::begin(g_parts), std::end(g_parts), [](const PartRecord& p) { return p.raced; }));
}

TEST_F(DevelopmentWork, TheWindTunnelBillIsPaidWithoutAMoneyCheck) {
    struct Case {
        int32_t money, after;
    };
    // The bill is always 170,000: 50,000 booked to ledger entry 26 and 120,000 to entry 27; a debt
    // of 5,000,000 does not stop it, and the last case ends at INT32_MIN instead of wrapping
    // around.
    for (const Case& c : {Case{500'000, 330'000}, Case{0, -170'000}, Case{-5'000'000, -5'170'000},
                          Case{INT32_MIN + 100, INT32_MIN}}) {
        // SetUp runs again for each case so the ledger starts at 0 and each check sees exactly one
        // bill.
        SetUp();
        g_teams[kServicesTeam].money = c.money;
        pay_wind_tunnel_test();
        EXPECT_EQ(g_teams[kServicesTeam].money, c.after) << c.money;
        EXPECT_EQ(g_ledger[26], 50'000);
        EXPECT_EQ(g_ledger[27], 120'000);
    }
    g_current_team = 0;
    pay_wind_tunnel_test();
    // The 50,000 left from the last case is unchanged, so with no current team nothing is booked.
    EXPECT_EQ(g_ledger[26], 50'000) << "no team pays nothing";
}

TEST_F(DevelopmentWork, UnloadingPutsTheTransporterIntoTheStore) {
    const int32_t carried = put(kPartBrakes, kOnTransporter);
    const int32_t mounted = put(kPartBrakes, kOnCar1);
    const int32_t stored = put(kPartBrakes, kInStore);
    const int32_t past_end = 10;
    g_parts[past_end] = g_parts[carried];   // behind the end of the table: not a part
    // Player 2's three load flags and player 1's car-1 flag are set so the second call can show
    // that only index 2 is cleared.
    g_car1_loaded[2] = g_car2_loaded[2] = g_spare_car_taken[2] = 1;
    g_car1_loaded[1] = 1;
    g_tyres_fitted = 1;
    // Flag 0 moves transporter parts into the store and clears the fitted tyres, but leaves the
    // load flags as they were.
    unload_transporter(0);
    EXPECT_EQ(g_parts[carried].location, kInStore);
    EXPECT_EQ(g_parts[mounted].location, kOnCar1);
    EXPECT_EQ(g_parts[stored].location, kInStore);
    EXPECT_EQ(g_parts[past_end].location, kOnTransporter);
    EXPECT_EQ(g_tyres_fitted, 0);
    EXPECT_EQ(g_car1_loaded[2], 1) << "flag 0 keeps the cars loaded";
    unload_transporter(1);
    EXPECT_EQ(g_car1_loaded[2] + g_car2_loaded[2] + g_spare_car_taken[2], 0);
    EXPECT_EQ(g_car1_loaded[1], 1) << "only the current player's cars";
}

TEST_F(DevelopmentWork, PendingTunnelGainsLowerTheAirResistanceAfterTheRace) {
    struct Case {
        int32_t kind, resistance, limit, gain, after;
    };
    const Case cases[] = {
        {kPartFront, 60, 40, 5, 55},      // 55 >= 20
        {kPartFront, 24, 40, 4, 20},      // exactly half the limit
        {kPartFront, 23, 40, 4, 23},      // would drop below half: kept
        {kPartFront, 3, 1, 5, 3},         // below half (0): kept
        {kPartFuelTank, 60, 40, 5, 60},   // fuel tanks never gain
        {kPartSides, 60, 40, 0, 60},      // nothing pending
    };
    // Designs fill records 1 to 6 in case order, so the second loop can pair them again with the
    // same counter.
    int32_t i = 1;
    for (const Case& c : cases) {
        DesignRecord& d = g_designs[i++];
        d.part_kind = c.kind;
        d.air_resistance = c.resistance;
        d.attribute_limit = c.limit;
        d.pending_air_gain = c.gain;
    }
    // Every pending gain is reset to 0, whether it was applied, refused at the half-limit floor,
    // or ignored for a fuel tank.
    apply_pending_design_gains();
    i = 1;
    for (const Case& c : cases) {
        const DesignRecord& d = g_designs[i++];
        EXPECT_EQ(d.air_resistance, c.after) << "design " << i - 1;
        EXPECT_EQ(d.pending_air_gain, 0) << "design " << i - 1;
    }
}

TEST_F(DevelopmentWork, LeadersWorkOnTheirOwnWhereTheTeamHasThemAndStartFromTheNewGameSettings) {
    std::fill(std::begin(g_engineers), std::end(g_engineers), EngineerRecord{});
    g_engineers[3].team = kServicesTeam;
    g_engineers[3].job = 4;   // chief mechanic
    g_engineers[9].team = kServicesTeam;
    g_engineers[9].job = 1;   // chief designer
    g_engineers[10].team = kServicesTeam + 1;
    g_engineers[10].job = 3;  // another team's aerodynamicist
    // Nonzero values here show that init_leader_settings resets both to 0.
    g_leader_settings.loaded_by_leader = 1;
    g_leader_settings.class_order_cursor = 7;
    init_leader_settings();
    // Indexed by job 1..5: only job 1 (engineer 9) and job 4 (engineer 3) belong to this team, so
    // only those flags are 1; engineer 10's job 3 is another team's and stays 0.
    const int32_t want[6] = {0, 1, 0, 0, 1, 0};
    for (int32_t job = 1; job <= 5; ++job) EXPECT_EQ(*leader_delegation_flag(job), want[job]) << job;
    // Jobs outside 1..5 have no flag and return nullptr.
    EXPECT_EQ(leader_delegation_flag(0), nullptr);
    EXPECT_EQ(leader_delegation_flag(6), nullptr);

    const LeaderSettings& s = g_leader_settings;
    EXPECT_EQ(s.loaded_by_leader, 0);
    EXPECT_EQ(s.one_setting_for_all, 1);
    EXPECT_EQ(s.design_page, 1);
    // Each design entry starts with budget 54 and both selectors at 22, 22 in region 4.
    for (int e = 0; e < kLeaderDesignEntries; ++e) {
        EXPECT_EQ(s.redesign_budget[e], 54) << e;
        EXPECT_EQ(s.new_design_budget[e], 54) << e;
        for (const LeaderSelector& sel : {s.redesign_aims[e], s.new_design_shape[e]}) {
            EXPECT_EQ(sel.x, 22);
            EXPECT_EQ(sel.y, 22);
            EXPECT_EQ(sel.region, 4);
        }
    }
    // The knob at 332 and the value its formula gives.
    EXPECT_EQ(s.fuel_knob, 332);
    EXPECT_EQ(s.fuel_value, 100);
    EXPECT_EQ(s.class_order_cursor, 0);
    EXPECT_EQ(s.wing_setting, 54);
    EXPECT_EQ(s.material_setting, 54);
    EXPECT_EQ(s.resource_setting, 54);
    EXPECT_EQ(s.parts_bought_level, 54);
    EXPECT_EQ(s.spare_quantity, 60);
    EXPECT_EQ(s.stock_quantity, 60);
    for (const LeaderSelector* cars : {&s.tunnel_cars, &s.production_cars, &s.assembly_cars, &s.purchasing_cars})
        EXPECT_EQ(cars->region, 4);

    // Settings entries: entry 9 for every class while one setting serves
    // all, and always for the fuel tank.
    EXPECT_EQ(leader_design_entry(3), 9);
    g_leader_settings.one_setting_for_all = 0;
    EXPECT_EQ(leader_design_entry(3), 3);
    EXPECT_EQ(leader_design_entry(7), 9);
    // The settings run 0..109: 54 reads as 50 % and 109 as 100 %.
    EXPECT_EQ(leader_percent(54), 50);
    EXPECT_EQ(leader_percent(109), 100);
    // Around knob 332 (value 100), 34 steps down give 150 and 34 steps up give 50.
    EXPECT_EQ(leader_fuel_value(298), 150);
    EXPECT_EQ(leader_fuel_value(366), 50);
}

} // namespace
