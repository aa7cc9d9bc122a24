// The chief mechanic's delegated assembly and repairs: what he scraps and
// repairs, the order he fits the cars in, which parts he takes, and the
// engines' trip to their maker and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include "development/chief_mechanic.h"
#include "development/design_points.h"
#include "development/leader_settings.h"
#include "development/part_repair.h"
#include "development/parts_store.h"
#include "development/transporter_loading.h"
#include "engine/random.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/ledger.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/supplier_share.h"
#include "world/transporter_words.h"
#include "world/world_tables.h"

namespace {

// Engineer 30 is made the team's chief mechanic in SetUp; the supplier is signed only in the
// repair test.
constexpr int32_t kMechanicTeam = 6;
constexpr int32_t kMechanicEngineer = 30;
constexpr int32_t kMechanicSupplier = 41;
constexpr int32_t kWingClass = 8;   // rear wings

// The fixture saves the team, player 1's team, date, rear wing length limit, leader settings,
// transporter capacity and player 1's three car setups, and restores them in TearDown, blanking
// the mechanic again.
struct ChiefMechanic : ::testing::Test {
    int32_t team = g_current_team;
    int32_t player_team = g_player_team[1];
    GameDate date = g_date;
    int32_t max_length = g_max_length[kWingClass];
    LeaderSettings settings = g_leader_settings;
    int32_t capacity = g_transporter_capacity;
    CarSetup cars[3] = {g_car_setups[1][1], g_car_setups[1][2], g_car_setups[1][3]};

    // Each test starts with empty tables, 1,000,000 in money, two store buildings, a quality-5
    // chief mechanic, delegated assembly, and a fixed random seed so that the random picks repeat.
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        clear_calendar();
        g_teams[kMechanicTeam] = TeamRecord{};
        g_teams[kMechanicTeam].money = 1'000'000;
        for (int s = 1; s <= 2; ++s) g_teams[kMechanicTeam].buildings[s].type = kStoreBuilding;
        g_engineers[kMechanicEngineer] = EngineerRecord{};
        g_engineers[kMechanicEngineer].team = kMechanicTeam;
        g_engineers[kMechanicEngineer].job = kChiefMechanicJob;
        g_engineers[kMechanicEngineer].quality = 5;
        g_sponsors[kMechanicSupplier] = SponsorRecord{};
        g_current_team = kMechanicTeam;
        g_player_team[1] = kMechanicTeam;
        g_car_setups[1][1] = g_car_setups[1][2] = g_car_setups[1][3] = CarSetup{};
        for (int car = 1; car <= 3; ++car) g_car_setups[1][car].race_entry = -1;
        // Hour 9 on day 10 of month 3, so a 30-day service falls due on day 9 of month 4.
        g_date = GameDate{9, 10, 3, 1997, 9 * 360000};
        // With a limit of 1000 mm the 900 mm designs are legal and the 1100 and 1200 mm ones break
        // the rules.
        g_max_length[kWingClass] = 1000;
        g_leader_settings.assembly_delegated = 1;
        // Region 4, whose car order is 1, 2, 3 in the order table tested below.
        g_leader_settings.assembly_cars = {22, 22, 4};
        random_seed(11);
    }
    void TearDown() override {
        g_current_team = team;
        g_player_team[1] = player_team;
        g_date = date;
        g_max_length[kWingClass] = max_length;
        g_leader_settings = settings;
        g_engineers[kMechanicEngineer] = EngineerRecord{};
        g_transporter_capacity = capacity;
        for (int car = 1; car <= 3; ++car) g_car_setups[1][car] = cars[car - 1];
        clear_calendar();
    }

    // Every design is a finished rear wing of 1997; the points go into the experience field, which
    // the tests compare with the 160-point limit.
    static int32_t add_design(int32_t year, int32_t version, int32_t length, int32_t points) {
        int32_t d = 1;
        while (g_designs[d].part_kind != 0) ++d;
        DesignRecord& r = g_designs[d];
        r.part_kind = kPartRearWing;
        r.finished = 1;
        r.year = year;
        r.version = version;
        r.length_mm = length;
        r.experience = points;
        return d;
    }
    // Parts get no distance here, so only the condition, quality, price, design and weight decide
    // the mechanic's choices.
    static int32_t add_part(int32_t kind, int32_t location, int32_t quality, int32_t condition, int32_t price,
                            int32_t design = 0, int32_t weight = 1000) {
        int32_t i = 1;
        while (g_parts[i].kind != 0) ++i;
        PartRecord& p = g_parts[i];
        p.kind = kind;
        p.entry_kind = kEntryOwn;
        p.location = location;
        p.quality = quality;
        p.condition = condition;
        p.condition_exact = static_cast<float>(condition);
        p.price = price;
        p.design = design;
        p.weight = weight;
        std::snprintf(p.name, sizeof p.name, "part%d", i);
        return i;
    }
    // Car n's mounted parts are found at kOnTransporter + n, so car 1 is kOnCar1 as the assembly
    // test compares; the scan ends at the first empty record, so it only sees parts before any
    // gap.
    static int32_t mounted(int32_t kind, int32_t car) {
        for (int32_t i = 1; g_parts[i].kind != 0; ++i)
            if (g_parts[i].kind == kind && g_parts[i].location == kOnTransporter + car) return i;
        return 0;
    }
};

// With nothing in store the choice returns 0 for each mechanic quality instead of drawing again.
TEST_F(ChiefMechanic, NoCandidateMountsNothingAndNobodyWorksWithoutDelegationOrMechanic) {
    // A designed and a bought-in kind with nothing in store: he must not draw for ever.
    for (int32_t q = 1; q <= 5; ++q) {
        EXPECT_EQ(choose_designed_part(0, q, kPartRearWing, 1), 0) << q;
        EXPECT_EQ(choose_bought_part(kPartGearbox), 0);
    }
    const int32_t box = add_part(kPartGearbox, kInStore, 3, 100, 5000);
    struct Case {
        const char* what;
        int32_t delegated, job;
        int32_t location;
    } const cases[] = {
        {"not delegated", 0, kChiefMechanicJob, kInStore},
        {"no chief mechanic", 1, 1, kInStore},
        {"delegated with a mechanic", 1, kChiefMechanicJob, kOnCar1},
    };
    for (const Case& c : cases) {
        // The gearbox goes back to the store before each case, so only the last case moves it onto
        // car 1.
        g_parts[box].location = kInStore;
        g_leader_settings.assembly_delegated = c.delegated;
        g_engineers[kMechanicEngineer].job = c.job;
        assemble_cars_by_leader(1);
        EXPECT_EQ(g_parts[box].location, c.location) << c.what;
    }
}

// Scrapping removes records and moves the later ones down in order: of five records the three
// uneconomic ones in a row go, leaving the kept radiator at 1, the engine moved from 5 to 2, and
// record 3 empty.
TEST_F(ChiefMechanic, ScrapsEveryUneconomicPartEvenWhenTheyFollowEachOther) {
    // Repair costs 1.5 x price x wear: above the price below 33.4 % condition.
    const int32_t keep1 = add_part(kPartRadiator, kInStore, 3, 34, 10'000);
    add_part(kPartRadiator, kInStore, 3, 33, 10'000);
    add_part(kPartBrakes, kOnCar1 + 1, 3, 0, 10'000);
    add_part(kPartElectronics, kOnTransporter, 3, 10, 10'000);
    const int32_t engine = add_part(kPartEngine, kInStore, 3, 0, 10'000);
    g_parts[keep1].raced = 77;
    g_parts[engine].raced = 99;
    EXPECT_EQ(scrap_uneconomic_parts(), 3);
    EXPECT_EQ(g_parts[1].raced, 77);
    EXPECT_EQ(g_parts[2].raced, 99) << "engines are never scrapped";
    EXPECT_EQ(g_parts[3].kind, 0);
    EXPECT_EQ(compute_repair_cost(1), 9'900);
}

// The wing worth 100,000 at 40 condition costs 90,000; the engine costs half of 200,000, of which
// the supplier bears 20%, 20,000, leaving 80,000, while the budget of 150,000 falls by the whole
// 100,000.
TEST_F(ChiefMechanic, RepairsArePaidEnginesGoAwayAndComeBackThroughTheCalendar) {
    const int32_t wing = add_part(kPartRearWing, kOnCar1, 3, 40, 100'000);
    g_parts[wing].distance = 5000;
    const int32_t engine = add_part(kPartEngine, kOnCar1, 3, 90, 200'000);
    g_parts[engine].distance = 7000;
    const int32_t busy = add_part(kPartRadiator, kInStore, 3, 50, 10'000);
    // A part in production is skipped, so its condition stays at 50.
    g_parts[busy].in_production = 1;
    g_teams[kMechanicTeam].contract_slots[1] = kMechanicSupplier;
    g_sponsors[kMechanicSupplier].cover_budget = 150'000;
    g_sponsors[kMechanicSupplier].cover_percent = 20;

    repair_worn_parts();
    EXPECT_EQ(g_parts[wing].condition, 100);
    EXPECT_EQ(g_parts[wing].distance, 0);
    EXPECT_EQ(g_ledger[99 + kPartRearWing], 90'000) << "100,000 x 0.6 x 1.5 in single precision";
    // Engine: half its price, 20 % of it borne by the supplier, whose budget falls by the whole.
    EXPECT_EQ(g_ledger[99 + kPartEngine], 80'000);
    EXPECT_EQ(g_sponsors[kMechanicSupplier].cover_budget, 50'000);
    EXPECT_EQ(g_teams[kMechanicTeam].money, 1'000'000 - 90'000 - 80'000);
    EXPECT_EQ(g_parts[engine].location, kAwayForRepair);
    EXPECT_EQ(g_parts[engine].condition, 100);
    EXPECT_EQ(g_parts[engine].distance, 7000) << "usage is cleared when it comes back";
    const CalendarEvent& e = g_calendar[calendar_head()];
    EXPECT_EQ(e.kind, 15);
    EXPECT_EQ(e.parameter, engine);
    EXPECT_EQ(e.due.day, 9) << "30 days later";
    EXPECT_EQ(e.due.month, 4);
    EXPECT_EQ(g_parts[busy].condition, 50) << "a part in production is not his";

    // Back: not before its day; then into the store, or beside it without room.
    return_engines_from_service();
    EXPECT_EQ(g_parts[engine].location, kAwayForRepair);
    g_date = g_parts[engine].ready_date;
    return_engines_from_service();
    EXPECT_EQ(g_parts[engine].location, kInStore);
    EXPECT_EQ(g_parts[engine].distance, 0);
    // The ready date is still today, so the engine is due again; with both store buildings removed
    // it lands beside the store instead.
    g_parts[engine].location = kAwayForRepair;
    for (int s = 1; s <= 2; ++s) g_teams[kMechanicTeam].buildings[s].type = 0;
    return_engines_from_service();
    EXPECT_EQ(g_parts[engine].location, kBackWithoutStoreRoom);
}

// Regions 1, 2, 3, 6 and 7 each put a different car first; regions 4, 5 and 0 keep the order 1, 2,
// 3.
TEST_F(ChiefMechanic, CarOrderFollowsTheSelectorRegion) {
    struct Case {
        int32_t region;
        int32_t order[3];
    } const cases[] = {{1, {1, 2, 3}}, {2, {2, 1, 3}}, {3, {3, 1, 2}}, {4, {1, 2, 3}},
                       {5, {1, 2, 3}}, {6, {2, 3, 1}}, {7, {1, 3, 2}}, {0, {1, 2, 3}}};
    for (const Case& c : cases) {
        int32_t order[3];
        set_assembly_car_order(c.region, order);
        EXPECT_TRUE(std::equal(order, order + 3, c.order)) << c.region;
    }
    // The first car in his order gets the best radiator.
    const int32_t best = add_part(kPartRadiator, kInStore, 5, 100, 100);
    add_part(kPartRadiator, kInStore, 2, 100, 100);
    g_leader_settings.assembly_cars.region = 3;
    assemble_cars_by_leader(1);
    EXPECT_EQ(mounted(kPartRadiator, 3), best);
    EXPECT_NE(mounted(kPartRadiator, 1), 0);
    EXPECT_EQ(mounted(kPartRadiator, 2), 0) << "two radiators for three cars";
}

// Rule 0 puts legal designs first and, among them, those below the points limit, newest version
// first; the parts' places in the store or on the transporter play no part, and a quality-5
// mechanic takes the first in the list.
TEST_F(ChiefMechanic, DesignedPartsRuleZeroTakesTheNewestLegalVersion) {
    struct Case {
        const char* what;
        int32_t old_points, new_points, new_length, old_length;
        bool takes_new;
    } const cases[] = {
        {"newer version", 0, 0, 900, 900, true},
        {"newer at 160 points", 0, 160, 900, 900, false},
        {"both at 160 points", 160, 160, 900, 900, true},
        {"newer breaks the rules", 0, 0, 1100, 900, false},
        {"only illegal parts left", 0, 0, 1100, 1200, true},
        {"older at 160, newer illegal", 160, 0, 1100, 900, false},
    };
    for (const Case& c : cases) {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        const int32_t old_design = add_design(1997, 1, c.old_length, c.old_points);
        const int32_t new_design = add_design(1997, 2, c.new_length, c.new_points);
        const int32_t old_part = add_part(kPartRearWing, kInStore, 3, 100, 100, old_design);
        const int32_t new_part = add_part(kPartRearWing, kOnTransporter, 3, 100, 100, new_design);
        // The cases show the order: a newer version wins unless only it is at 160 points, an
        // illegal newer one loses to a legal older one even at 160, and when both are illegal the
        // newest is taken.
        EXPECT_EQ(choose_designed_part(0, 5, kPartRearWing, 1), c.takes_new ? new_part : old_part) << c.what;
    }
}

TEST_F(ChiefMechanic, RuleZeroOrdersDesignsAllAtThePointsLimitByVersionNotByTheirPlaceInTheTable) {
    // Every design at 160 points: the newest version first, then the older
    // ones, wherever the parts stand in the part table.
    const int32_t versions[] = {2, 4, 1, 3};
    // Indexed by version, 1 to 4, so row i is expected to hold version 4 - i.
    int32_t part_of_version[5] = {};
    for (const int32_t v : versions)
        part_of_version[v] = add_part(kPartRearWing, kInStore, 3, 100, 100, add_design(1997, v, 900, kDesignPointsLimit));
    // The listing returns the number of candidates and fills the list in the order the mechanic
    // would choose.
    int32_t list[kPartListSize];
    ASSERT_EQ(list_parts_for_mounting(0, 5, list, kPartRearWing), 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(list[i], part_of_version[4 - i]) << "row " << i;
    EXPECT_EQ(choose_designed_part(0, 5, kPartRearWing, 1), part_of_version[4]);
}

// Rule 1 scores a design's lower air resistance against quality: 40 less resistance outweighs the
// other wing's one extra quality step, so the older design leads, while rule 0 still puts the
// newer version 3 first.
TEST_F(ChiefMechanic, RuleOneScoresAndBoughtPartsByQualityThenPrice) {
    const int32_t plain = add_design(1997, 3, 900, 0);
    const int32_t aero = add_design(1997, 1, 900, 0);
    g_designs[plain].air_resistance = 50;
    g_designs[aero].air_resistance = 10;   // +40 beats one quality step (20)
    const int32_t a = add_part(kPartRearWing, kInStore, 4, 100, 100, plain);
    const int32_t b = add_part(kPartRearWing, kInStore, 3, 100, 100, aero);
    int32_t list[kPartListSize];
    ASSERT_EQ(list_parts_for_mounting(1, 5, list, kPartRearWing), 2);
    EXPECT_EQ(list[0], b);
    EXPECT_EQ(list[1], a);
    ASSERT_EQ(list_parts_for_mounting(0, 5, list, kPartRearWing), 2);
    EXPECT_EQ(list[0], a) << "rule 0: the newer version";

    // Of equal quality the cheaper goes first, whatever the weights.
    const int32_t dear = add_part(kPartBrakes, kInStore, 4, 100, 730'000, 0, 3000);
    const int32_t cheap = add_part(kPartBrakes, kOnTransporter, 4, 100, 240'000, 0, 9000);
    const int32_t worse = add_part(kPartBrakes, kInStore, 2, 100, 100, 0, 100);
    add_part(kPartBrakes, kOnCar1, 5, 100, 100);   // mounted: no candidate
    ASSERT_EQ(list_parts_for_mounting(0, 5, list, kPartBrakes), 3);
    EXPECT_EQ(list[0], cheap);
    EXPECT_EQ(list[1], dear);
    EXPECT_EQ(list[2], worse);
}

// Designs get versions 7 down to 1, so parts[0] heads the list; a mechanic of quality q picks at
// random among the first 5 - q + 1 rows, and 300 draws with the fixed seed reach each allowed row.
TEST_F(ChiefMechanic, HisQualityBoundsTheRandomPick) {
    int32_t parts[7];
    for (int32_t v = 0; v < 7; ++v) parts[v] = add_part(kPartRearWing, kInStore, 3, 100, 100, add_design(1997, 7 - v, 900, 0));
    struct Case {
        int32_t quality;
        int32_t reach;   // picks among the first reach + 1
    } const cases[] = {{5, 0}, {4, 1}, {1, 4}};
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        for (int k = 0; k < 300; ++k) seen.insert(choose_designed_part(0, c.quality, kPartRearWing, 1));
        std::set<int32_t> want(parts, parts + c.reach + 1);
        EXPECT_EQ(seen, want) << c.quality;
    }
    // Two candidates and a weak mechanic: he still ends with one of them.
    std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
    // Design 1 is still the version-7 wing from the loop; with one candidate a quality-1
    // mechanic's reach of five rows still ends on it.
    const int32_t only = add_part(kPartRearWing, kInStore, 3, 100, 100, 1);
    for (int k = 0; k < 50; ++k) EXPECT_EQ(choose_designed_part(0, 1, kPartRearWing, 1), only);
}

TEST_F(ChiefMechanic, AssemblyStripsAllCarsRefitsThemAndRecountsTheTransporter) {
    // The one gearbox on the transporter makes the loaded volume 60 before assembly.
    g_transporter_capacity = 4000;
    const int32_t on_truck = add_part(kPartGearbox, kOnTransporter, 5, 100, 100);
    const int32_t spare_box = add_part(kPartGearbox, kOnCar1 + 2, 1, 100, 100);
    const int32_t wing = add_part(kPartRearWing, kOnCar1 + 1, 3, 100, 100, add_design(1997, 1, 900, 0));
    const int32_t worn = add_part(kPartRadiator, kOnCar1, 3, 10, 10'000);   // scrapped on the way
    compute_loaded_volume();
    EXPECT_EQ(g_transporter_volume, 60);
    // Assembly takes every part off the cars, scraps the worn radiator, and refits in the order 1,
    // 2, 3: the quality-5 box goes to car 1, the quality-1 box to car 2, and the only wing to car
    // 1.
    assemble_cars_by_leader(1);
    EXPECT_EQ(g_parts[on_truck].location, kOnCar1) << "the better box goes to car 1 (region 4)";
    EXPECT_EQ(g_parts[spare_box].location, kOnCar1 + 1);
    EXPECT_EQ(g_parts[wing].location, kOnCar1) << "car 2's wing goes to car 1, first in his order";
    // Scrapping empties or moves the worn radiator's record, so only its kind is checked.
    EXPECT_NE(g_parts[worn].kind, kPartRadiator);
    // The transporter's part is mounted now, so the recount leaves no loaded volume.
    EXPECT_EQ(g_transporter_volume, 0) << "the figures follow the parts taken off the transporter";
    EXPECT_EQ(g_car_setups[1][1].part_records[kPartGearbox], mounted(kPartGearbox, 1));
    // The spare car gets no gearbox, and its setup's record index is refreshed to 0.
    EXPECT_EQ(g_car_setups[1][3].part_records[kPartGearbox], 0) << "the spare car's copy is refreshed";
}

} // namespace
