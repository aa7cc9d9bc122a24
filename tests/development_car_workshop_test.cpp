// The car workshop's rules: repair costs and the engine service with the
// supplier's share as the requester and the views use them, mounting and exchanging in and out of the weekend, the
// hall's count of mounted parts and its weight gauge, the cooling balance,
// the rule check and the weekend workshop's write-back of travelling parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "content/resources.h"
#include "development/car_workshop.h"
#include "development/part_repair.h"
#include "development/parts_store.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/calendar_events.h"
#include "world/ledger.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/world_tables.h"

namespace {

// Team, supplier-sponsor and player slots the fixture resets; kShopPlayer is put at turn position
// 1, so the functions under test act for this team and player.
constexpr int32_t kShopTeam = 6;
constexpr int32_t kShopSupplier = 41;
constexpr int32_t kShopPlayer = 1;

// The member initialisers capture the global game state, turn, minimum weight and date before
// SetUp changes them, and TearDown puts exactly these back; the part, design and ledger tables and
// the team and sponsor records are only cleared in SetUp.
struct CarWorkshop : ::testing::Test {
    int32_t game_state = g_game_state;
    int32_t team = g_current_team;
    int32_t turn_position = g_turn_position;
    int32_t turn_player = g_turn_order[1];
    int32_t min_weight = g_min_weight;
    GameDate date = g_date;

    // Every test starts with empty part, design and ledger tables, a team holding 1,000,000 with a
    // single store building in slot 1, a blank supplier, and car setups with no race entry.
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        g_teams[kShopTeam] = TeamRecord{};
        g_teams[kShopTeam].money = 1'000'000;
        // Building slots 1 to 24 are blanked so that the store in slot 1 is the only storage room,
        // which the full-store case depends on.
        for (int s = 1; s <= 24; ++s) g_teams[kShopTeam].buildings[s] = BuildingSlot{};
        g_teams[kShopTeam].buildings[1].type = kStoreBuilding;
        g_sponsors[kShopSupplier] = SponsorRecord{};
        g_current_team = kShopTeam;
        g_turn_position = 1;
        g_turn_order[1] = kShopPlayer;
        for (CarSetup& s : g_car_setups[kShopPlayer]) s = CarSetup{};
        // A race entry of -1 means no entry, so the weight gauge reads the car's weight as it
        // stands; the weight test sets an entry to make the driver come off.
        for (CarSetup& s : g_car_setups[kShopPlayer]) s.race_entry = -1;
        g_spare_car_taken[kShopPlayer] = 0;
        g_game_state = 1;
        g_min_weight = kNewGameMinWeight;
        // Hour 9 on day 1 of month 3; the last field is the hour times 360,000, set the same way
        // in the any-hour test.
        g_date = GameDate{9, 1, 3, 1997, 9 * 360'000};
        clear_calendar();
    }
    void TearDown() override {
        g_game_state = game_state;
        g_current_team = team;
        g_turn_position = turn_position;
        g_turn_order[1] = turn_player;
        g_min_weight = min_weight;
        g_date = date;
        clear_calendar();
    }

    // Takes the first record from index 1 whose kind is 0, so record 0 is never used and parts
    // stay in the order they were added; each part starts with 700,000 of 2,000,000 distance so
    // that a repair clearing the distance can be seen.
    static int32_t add_part(int32_t kind, int32_t location, int32_t price = 100'000, int32_t condition = 100,
                            const char* name = "Part") {
        int32_t i = 1;
        while (g_parts[i].kind != 0) ++i;
        PartRecord& p = g_parts[i];
        p.kind = kind;
        p.entry_kind = kEntryOwn;
        p.location = location;
        std::strncpy(p.name, name, sizeof p.name - 1);
        p.price = price;
        p.condition = condition;
        // The float condition mirrors the integer one, since the repair test checks that both are
        // restored.
        p.condition_exact = static_cast<float>(condition);
        p.quality = 3;
        p.life_distance = 2'000'000;
        p.distance = 700'000;
        return i;
    }
    // Contract slot 1 is the one the engine repair offer reads for the supplier's share; a budget
    // of -1 stands for no limit in the offer cases.
    static void sign_engine_supplier(int32_t budget, int32_t percent) {
        g_teams[kShopTeam].contract_slots[1] = kShopSupplier;
        g_sponsors[kShopSupplier].cover_budget = budget;
        g_sponsors[kShopSupplier].cover_percent = percent;
    }
};

// Non-engine parts cost 1.5 times the damaged share of their price: brakes worth 100,000 at 40
// condition have 60,000 of damage, giving 90,000; the front wing gives 33,333 x 0.01 x 1.5 =
// 499.995, kept as 499.
TEST_F(CarWorkshop, RepairCostsFollowTheKindValueAndDamage) {
    struct Case {
        int32_t kind, price, condition, cost;
    };
    const Case cases[] = {
        {kPartBrakes, 100'000, 40, 90'000},     // 60,000 of damage, half as much again
        {kPartBrakes, 100'000, 100, 0},
        {kPartRadiator, 80'000, 0, 120'000},    // a wreck costs one and a half times its value
        {kPartFrontWing, 33'333, 99, 499},      // truncated, never rounded up
        {kPartEngine, 300'000, 100, 150'000},   // an engine: half its value whatever its state
        {kPartEngine, 300'000, 12, 150'000},
    };
    // Parts are added without clearing, so each case gets a fresh index after the earlier ones.
    for (const Case& c : cases) {
        const int32_t part = add_part(c.kind, kOnCar1, c.price, c.condition);
        EXPECT_EQ(compute_repair_cost(part), c.cost) << "kind " << c.kind << " condition " << c.condition;
    }
    // Index 0 is the empty record and is charged nothing.
    EXPECT_EQ(compute_repair_cost(0), 0);
}

// repair_charge only reports the price: the money is still untouched until repair_view_part runs.
TEST_F(CarWorkshop, ARepairOnTheSpotPaysBooksAndRestoresThePart) {
    const int32_t brakes = add_part(kPartBrakes, kOnCar1, 100'000, 40);
    EXPECT_EQ(repair_charge(brakes), 90'000);
    EXPECT_EQ(repair_view_part(brakes), 1);
    EXPECT_EQ(g_teams[kShopTeam].money, 910'000);
    // The repair is booked in the ledger row of the part's kind, laid out as 99 + kind like the
    // rear wing's row below.
    EXPECT_EQ(g_ledger[106], 90'000);
    EXPECT_EQ(g_parts[brakes].condition, 100);
    EXPECT_EQ(g_parts[brakes].condition_exact, 100.0f);
    // The distance goes back to 0 but the part keeps its place on the car.
    EXPECT_EQ(g_parts[brakes].distance, 0);
    EXPECT_EQ(g_parts[brakes].location, kOnCar1);
    // As good as new: nothing is charged; money may go below zero otherwise.
    EXPECT_EQ(repair_view_part(brakes), 0);
    EXPECT_EQ(g_teams[kShopTeam].money, 910'000);
    // With only 10 left the wreck is still repaired for 1.5 x 100,000, and the money goes
    // negative, since no funds are checked.
    g_teams[kShopTeam].money = 10;
    const int32_t wing = add_part(kPartRearWing, kOnCar1, 100'000, 0);
    EXPECT_EQ(repair_view_part(wing), 1);
    EXPECT_EQ(g_teams[kShopTeam].money, 10 - 150'000);
    EXPECT_EQ(g_ledger[99 + kPartRearWing], 150'000);
    // Record 0 is never written.
    EXPECT_EQ(repair_view_part(0), 0);
    EXPECT_EQ(g_parts[0].kind, 0);
}

// The supplier bears its percent of the 150,000 engine cost, capped by its budget, and the budget
// falls by the whole cost: 20% of 150,000 is 30,000, costing 120,000 and leaving 850,000 of
// 1,000,000; with 10,000 left it bears 20% of that, 2,000, shown as 1% after truncation.
TEST_F(CarWorkshop, TheEngineRepairOfferTakesTheSuppliersShareAndPaysOnlyWhenSent) {
    struct Case {
        const char* what;
        int32_t budget, percent, cost, budget_after;
        const char* text;
    };
    const Case cases[] = {
        {"no supplier", 0, 0, 150'000, 0, "Costs taken on: 0%"},
        {"a budget above the cost", 1'000'000, 20, 120'000, 850'000, "Costs taken on: 20%"},
        {"a budget below the cost", 10'000, 20, 148'000, 0, "Costs taken on: 1%"},   // 20% of what is left
        {"no limit", -1, 20, 120'000, -1, "Costs taken on: 20%"},
        {"an empty budget", 0, 20, 150'000, 0, "Costs taken on: 0%"},
    };
    for (const Case& c : cases) {
        // Each case calls SetUp again to reset money, ledger, parts and sponsor; the saved globals
        // from the first construction stay the ones TearDown restores.
        SetUp();
        // With no percent the supplier is left unsigned, so the contract slot stays empty.
        if (c.percent > 0) sign_engine_supplier(c.budget, c.percent);
        // The engine sits on car 2 at 60 condition; its cost is half its price whatever its state.
        const int32_t engine = add_part(kPartEngine, kOnCar1 + 1, 300'000, 60);
        char text[40] = "";
        const EngineRepairOffer offer = compute_engine_repair_offer(engine);
        format_repair_share(offer, text, sizeof text);
        EXPECT_EQ(offer.cost, c.cost) << c.what;
        // The cost the views total is the team's net share, not the full 150,000.
        EXPECT_EQ(repair_charge(engine), c.cost) << "the views' total counts what is charged";
        EXPECT_EQ(std::string(text), c.text) << c.what;
        // Asking is free: a declined offer leaves the budget alone.
        if (c.percent > 0) {
            EXPECT_EQ(g_sponsors[kShopSupplier].cover_budget, c.budget) << c.what;
        }

        // Only this call pays, books the ledger and draws the supplier's budget.
        send_engine_for_repair(engine, offer);
        if (c.percent > 0) {
            EXPECT_EQ(g_sponsors[kShopSupplier].cover_budget, c.budget_after) << c.what;
        }
        EXPECT_EQ(g_teams[kShopTeam].money, 1'000'000 - c.cost) << c.what;
        // Ledger row 108 receives the team's net cost of each engine service.
        EXPECT_EQ(g_ledger[108], c.cost) << c.what;
    }
}

// An engine is not repaired on the spot: it leaves the car at once with full condition, and a
// calendar event brings it back after 720 hours.
TEST_F(CarWorkshop, AnEngineSentToServiceComesBackThirtyDaysLaterInTheStore) {
    const int32_t engine = add_part(kPartEngine, kOnCar1, 300'000, 55);
    // A return of 1 here means the engine was sent away without an offer being shown.
    EXPECT_EQ(repair_view_part(engine), 1);   // the views send it without asking
    const PartRecord& p = g_parts[engine];
    EXPECT_EQ(p.location, kAwayForRepair);
    EXPECT_EQ(p.condition, 100);
    EXPECT_EQ(p.distance, 700'000);   // the wear goes when it is back
    // Once away, car 1 has no engine mounted.
    EXPECT_EQ(find_mounted_part(1, kPartEngine), 0);
    const CalendarEvent& e = g_calendar[calendar_head()];
    // The event carries the part index, so the handler knows which engine comes back.
    EXPECT_EQ(e.kind, 15);
    EXPECT_EQ(e.parameter, engine);
    EXPECT_EQ(e.at_hour, 0);
    EXPECT_EQ(e.handle_now, 0);
    EXPECT_EQ(count_hours_until(e.due), 720);

    // A day early it stays away.
    add_hours_to_date(696, g_date);
    return_engines_from_service();
    EXPECT_EQ(p.location, kAwayForRepair);
    // The further 24 hours reach the 720 hours, so the engine is due and goes into the store with
    // its distance cleared.
    add_hours_to_date(24, g_date);
    return_engines_from_service();
    EXPECT_EQ(p.location, kInStore);
    EXPECT_EQ(p.distance, 0);
    EXPECT_EQ(p.condition, 100);

    // A full store keeps the next one waiting outside it (location 21).
    for (int i = 0; i < kStoreSpacePerBuilding; ++i) add_part(kPartEngine, kInStore);
    const int32_t second = add_part(kPartEngine, kAwayForRepair);
    // Setting the ready date to today makes the second engine due on the next check.
    g_parts[second].ready_date = g_date;
    return_engines_from_service();
    EXPECT_EQ(g_parts[second].location, kBackWithoutStoreRoom);
    EXPECT_EQ(g_parts[second].distance, 0);
}

// The clock runs day by day as a hub runs it, the due event handled at the
// site: the engine is back in the store on its day, at whatever hour of the
// day it was sent (the event falls due at midnight).
TEST_F(CarWorkshop, AnEngineSentAtAnyHourIsBackInTheStoreOnItsDay) {
    // Each hour gets its own clean parts and calendar, with the date's hour field and its last
    // field set together as in SetUp.
    for (const int32_t hour : {0, 9, 14, 23}) {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        clear_calendar();
        g_date = GameDate{hour, 1, 3, 1997, hour * 360'000};
        const int32_t engine = add_part(kPartEngine, kOnCar1, 300'000, 55);
        ASSERT_EQ(repair_view_part(engine), 1);
        const GameDate back = g_parts[engine].ready_date;
        // At most 40 simulated days; the loop stops as soon as the engine leaves repair, and a
        // pending event is handled at the development site as the hub would.
        for (int32_t day = 0; day < 40 && g_parts[engine].location == kAwayForRepair; ++day) {
            advance_clock_hours(24, g_date);
            if (g_pending_event != 0) handle_calendar_event(kAtDevelopmentSite);
        }
        EXPECT_EQ(g_parts[engine].location, kInStore) << "sent at " << hour << ":00";
        // The engine must arrive on the same calendar day as its ready date, whatever hour it
        // left.
        EXPECT_TRUE(is_same_day(g_date, back)) << "sent at " << hour << ":00, back on " << g_date.day << "." << g_date.month;
        EXPECT_EQ(g_parts[engine].distance, 0) << "sent at " << hour << ":00";
    }
}

// Repairing everything: the engine at 99 condition is still sent for its fixed 150,000, the tank
// worth 50,000 at 50 costs 25,000 x 1.5 = 37,500, and the intact radiator reports 0 and costs
// nothing.
TEST_F(CarWorkshop, RepairAllSendsTheEngineAwayAndRepairsTheRestWithoutAsking) {
    const int32_t engine = add_part(kPartEngine, kOnCar1, 300'000, 99);
    const int32_t tank = add_part(kPartFuelTank, kOnCar1, 50'000, 50);
    const int32_t radiator = add_part(kPartRadiator, kOnCar1, 50'000, 100);
    EXPECT_EQ(repair_view_part(engine), 1);
    EXPECT_EQ(repair_view_part(tank), 1);
    EXPECT_EQ(repair_view_part(radiator), 0);
    EXPECT_EQ(g_parts[engine].location, kAwayForRepair);
    EXPECT_EQ(g_parts[tank].condition, 100);
    EXPECT_EQ(g_teams[kShopTeam].money, 1'000'000 - 150'000 - 37'500);
}

// mount_spare_part(car, kind, part) swaps the given spare onto the car; a part of 0 is the empty
// row, which takes the mounted part off at the site but moves nothing at the weekend.
TEST_F(CarWorkshop, MountingExchangesWithTheStoreOrAtTheWeekendTheTransporter) {
    struct Case {
        const char* what;
        int32_t state;
        bool empty_row;
        int32_t moved, new_location, old_location;   // where the spare and the mounted part end up
    };
    const Case cases[] = {
        {"exchange at the site", 1, false, 1, kOnCar1 + 1, kInStore},
        {"take off at the site", 1, true, 1, kInStore, kInStore},
        {"exchange at the weekend", kStateRaceWeekend, false, 1, kOnCar1 + 1, kOnTransporter},
        {"an empty row at the weekend", kStateRaceWeekend, true, 0, kOnTransporter, kOnCar1 + 1},
    };
    for (const Case& c : cases) {
        SetUp();
        g_game_state = c.state;
        // Spares are placed where each state keeps them: the transporter at the weekend, the store
        // otherwise.
        const int32_t spare_place = c.state == kStateRaceWeekend ? kOnTransporter : kInStore;
        const int32_t mounted = add_part(kPartGearbox, kOnCar1 + 1);
        const int32_t spare = add_part(kPartGearbox, spare_place);
        EXPECT_EQ(mount_spare_part(2, kPartGearbox, c.empty_row ? 0 : spare), c.moved) << c.what;
        EXPECT_EQ(g_parts[spare].location, c.new_location) << c.what;
        EXPECT_EQ(g_parts[mounted].location, c.old_location) << c.what;
    }
}

// A part on another car, of another kind, away for repair or with an index outside 1 to kPartSlots
// - 1 is refused, as are car 0 and kind 17, past the 16 kinds listed at the end of this file.
TEST_F(CarWorkshop, MountingRefusesWhatIsNotASpareOfTheKind) {
    const int32_t mounted = add_part(kPartGearbox, kOnCar1);
    const int32_t other_car = add_part(kPartGearbox, kOnCar1 + 2);
    const int32_t wrong_kind = add_part(kPartBrakes, kInStore);
    const int32_t away = add_part(kPartGearbox, kAwayForRepair);
    for (int32_t p : {other_car, wrong_kind, away, kPartSlots, -3}) EXPECT_EQ(mount_spare_part(1, kPartGearbox, p), 0) << p;
    EXPECT_EQ(mount_spare_part(0, kPartGearbox, 0), 0);
    EXPECT_EQ(mount_spare_part(1, 17, 0), 0);
    EXPECT_EQ(g_parts[mounted].location, kOnCar1);
    EXPECT_EQ(g_parts[other_car].location, kOnCar1 + 2);
    // A car with nothing mounted: an empty row moves nothing.
    EXPECT_EQ(mount_spare_part(2, kPartGearbox, 0), 0);
}

// The count of mounted kinds falls into bands of three up to 11: 0 to 2 give 0, 3 to 5 give 1, 6
// to 8 give 2, 9 to 11 give 3; then 12 and 13 give 4, 14 gives 5, 15 and 16 give 6, and a negative
// count gives 0.
TEST_F(CarWorkshop, TheHallChoosesItsPictureByTheCountOfMountedKinds) {
    const std::pair<int32_t, int32_t> bands[] = {{0, 0}, {2, 0},  {3, 1},  {5, 1},  {6, 2},  {8, 2}, {9, 3},
                                                 {11, 3}, {12, 4}, {13, 4}, {14, 5}, {15, 6}, {16, 6}, {-1, 0}};
    for (auto [n, band] : bands) EXPECT_EQ(hall_car_band(n), band) << n;
    // Cars 1 and 2 and the spare car 3 each have their own sprites per band; car 4 has none.
    EXPECT_EQ(hall_car_sprites(1, 14), rsc::hall_car1_n14);
    EXPECT_EQ(hall_car_sprites(1, 15), rsc::hall_car1_n15);
    EXPECT_EQ(hall_car_sprites(2, 0), rsc::hall_car2_n0to2);
    EXPECT_EQ(hall_car_sprites(3, 12), rsc::hall_spare_car_n12to13);
    EXPECT_EQ(hall_car_sprites(4, 12), 0u);

    // Every kind but tyres and sides is mounted on car 1, 14 of the 16.
    for (int32_t kind = 1; kind <= kPartKinds; ++kind)
        if (kind != kPartTyres && kind != kPartSides) add_part(kind, kOnCar1);
    EXPECT_EQ(count_mounted_parts(1), 14);
    EXPECT_EQ(is_car_fully_assembled(1), 0);
    // With the sides the car holds 15 kinds and counts as fully assembled, since tyres are not
    // part of the count.
    add_part(kPartSides, kOnCar1);
    EXPECT_EQ(count_mounted_parts(1), 15);
    EXPECT_EQ(is_car_fully_assembled(1), 1);
    // A tyre record mounted by mistake does not reach past the table.
    add_part(kPartTyres, kOnCar1);
    EXPECT_EQ(count_mounted_parts(1), 15);
    EXPECT_EQ(count_mounted_parts(2), 0);
}

// The gauge's lift rises one pixel per 2,500 g above 400,000 g, truncated: 505,000 gives 42,
// 504,900 gives 41.96 kept as 41, 600,000 gives 80; frame 1 is shown at or above the 505,000 g
// minimum and frame 2 below it, and at_rest is set only under 400,000 g.
TEST_F(CarWorkshop, TheWeightGaugeWeighsTheCarWithoutItsDriver) {
    struct Case {
        int32_t grams, lift, frame, at_rest;
    };
    const Case cases[] = {
        {505'000, 42, 1, 0},   // the minimum weight: 42 pixels above the base
        {504'900, 41, 2, 0},   // 100 g short
        {400'000, 0, 2, 0},
        {399'999, 0, 2, 1},
        {600'000, 80, 1, 0},
    };
    CarSetup& car = g_car_setups[kShopPlayer][2];
    for (const Case& c : cases) {
        car.weight = c.grams;
        const WeightGauge g = measure_car_weight(2);
        EXPECT_EQ(g.grams, c.grams);
        EXPECT_EQ(g.lift, c.lift) << c.grams;
        EXPECT_EQ(g.frame, c.frame) << c.grams;
        EXPECT_EQ(g.at_rest, c.at_rest) << c.grams;
    }
    // With a race entry the entry's driver comes off.
    const int32_t entry = 3, driver = 12;
    const int32_t kept_driver = g_car_slots[entry].driver, kept_weight = g_drivers[driver].weight;
    g_car_slots[entry].driver = driver;
    // The driver's weight is counted in kilograms: 71 takes 71,000 g off the car's weight, leaving
    // exactly the minimum and frame 1.
    g_drivers[driver].weight = 71;
    car.race_entry = entry;
    car.weight = 505'000 + 71'000;
    EXPECT_EQ(measure_car_weight(2).grams, 505'000);
    EXPECT_EQ(measure_car_weight(2).frame, 1);
    g_car_slots[entry].driver = kept_driver;
    g_drivers[driver].weight = kept_weight;
}

// Available cooling adds the top hood's rating and twice the sides' rating and divides by 3: 40
// alone gives 13, and with sides at 71 it gives (40 + 142) / 3 = 60.
TEST_F(CarWorkshop, CoolingAndTheRuleCheckReadTheMountedDesigns) {
    EXPECT_EQ(available_cooling(1), 0);
    EXPECT_EQ(required_cooling(1), 0);
    g_designs[1].part_kind = kPartTopHood;
    g_designs[1].attribute_rating = 40;
    g_designs[2].part_kind = kPartSides;
    g_designs[2].attribute_rating = 71;
    g_parts[add_part(kPartTopHood, kOnCar1)].design = 1;
    EXPECT_EQ(available_cooling(1), 13);
    g_parts[add_part(kPartSides, kOnCar1)].design = 2;
    EXPECT_EQ(available_cooling(1), (40 + 2 * 71) / 3);
    const int32_t engine = add_part(kPartEngine, kOnCar1);
    g_parts[engine].design_class = 2;
    // Required cooling is read from the engine table at the mounted engine's design class.
    EXPECT_EQ(required_cooling(1), g_engines[2].cooling_demand);
    g_parts[engine].design_class = 11;   // a bad engine type reads nothing
    EXPECT_EQ(required_cooling(1), 0);

    // A rear wing longer than its class allows breaks the rules; a bought
    // part never does.
    int32_t c = 0;   // rear wings' design class
    while (c < kDesignClasses && kDesignClassPartKind[c] != kPartRearWing) ++c;
    // The class search must find the rear wing's class, or the length limit below would be read
    // out of range.
    ASSERT_LT(c, kDesignClasses);
    g_designs[3].part_kind = kPartRearWing;
    // A length equal to the class's maximum is still legal; one millimetre more breaks the rules.
    g_designs[3].length_mm = g_max_length[c];
    const int32_t wing = add_part(kPartRearWing, kInStore);
    g_parts[wing].design = 3;
    EXPECT_EQ(part_breaks_rules(g_parts[wing]), 0);
    g_designs[3].length_mm = g_max_length[c] + 1;
    EXPECT_EQ(part_breaks_rules(g_parts[wing]), 1);
    // The same over-long design on a brakes record is not checked, since brakes are bought in.
    PartRecord brakes = g_parts[wing];
    brakes.kind = kPartBrakes;
    EXPECT_EQ(part_breaks_rules(brakes), 0);
}

// Each car's setup holds copies of its parts and the record index of each; write-back copies a
// condition back only into records that are still on that car.
TEST_F(CarWorkshop, TheWeekendWorkshopWritesBackOnlyTheCarsOwnRecords) {
    const int32_t wing = add_part(kPartFrontWing, kOnCar1, 100'000, 100, "Front");
    const int32_t nose = add_part(kPartFront, kOnCar1 + 1, 100'000, 100, "Nose");
    const int32_t spare_engine = add_part(kPartEngine, kOnCar1 + 2);
    CarSetup* cars = g_car_setups[kShopPlayer];
    copy_parts_to_car_setup(kShopPlayer, 1);
    copy_parts_to_car_setup(kShopPlayer, 2);
    copy_parts_to_car_setup(kShopPlayer, 3);
    cars[1].parts[kPartFrontWing].condition = 61;
    cars[2].parts[kPartFront].condition = 62;
    cars[3].parts[kPartEngine].condition = 63;
    // A copy of an empty slot names record 0; a copy that names another
    // car's part is not written.
    cars[1].parts[kPartBrakes].condition = 5;
    cars[1].parts[kPartBrakes].kind = kPartBrakes;
    // Car 2's radiator slot is made to name car 1's front wing, which is not on car 2 and so must
    // be skipped.
    cars[2].part_records[kPartRadiator] = wing;
    cars[2].parts[kPartRadiator] = cars[1].parts[kPartFrontWing];
    const PartRecord blank = g_parts[0];

    // Only the wing and the nose are written back while the spare car has not been taken to the
    // weekend.
    EXPECT_EQ(write_back_travelling_parts(), 2);
    EXPECT_EQ(g_parts[wing].condition, 61);
    EXPECT_EQ(g_parts[nose].condition, 62);
    EXPECT_EQ(g_parts[spare_engine].condition, 100);   // the spare car stayed at home
    EXPECT_EQ(std::memcmp(&g_parts[0], &blank, sizeof blank), 0);
    // Once the spare car travels, its engine is written back as well, making three.
    g_spare_car_taken[kShopPlayer] = 1;
    EXPECT_EQ(write_back_travelling_parts(), 3);
    EXPECT_EQ(g_parts[spare_engine].condition, 63);
}

// Each string has one character per kind from 1 to kPartKinds; the panel type is written as '0'
// plus the type, so the expected 16-character strings also fix the number of kinds at 16.
TEST_F(CarWorkshop, KindsBelongToTheirViewAndPanel) {
    std::string exterior, designed, bought, panels;
    for (int32_t kind = 1; kind <= kPartKinds; ++kind) {
        exterior += is_exterior_kind(kind) ? 'x' : '.';
        designed += is_designed_kind(kind) ? 'd' : '.';
        bought += is_bought_kind(kind) ? 'b' : '.';
        panels += static_cast<char>('0' + part_panel_type(kind));
    }
    EXPECT_EQ(exterior, ".xx.......xxxxxx");
    EXPECT_EQ(designed, ".dd..d....dddddd");
    EXPECT_EQ(bought, "b..bb.b.bb......");
    EXPECT_EQ(panels, "1221314151671177");
}

} // namespace
