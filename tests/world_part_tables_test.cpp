// The part and design tables: appending with service life, removal with
// every stored index following its record, bounded listings, the daily
// queues, refunds, part weights and icons, and a car's values from its
// mounted parts on a small hand-made table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/screen_element.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "world/part_tables.h"
#include "screens/part_icons.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kTeam = 9;

// An empty world with player 1 running team kTeam, one design and one
// factory building finished, at noon on 10 March 1997.
struct PartTables : ::testing::Test {
    // Every table a test here touches is a global that lives for the whole test run, so each one
    // is wiped before each test. Without this, records from one test would shift the indices and
    // counts that the next test expects.
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
        std::fill(std::begin(g_design_slots), std::end(g_design_slots), 0);
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        // g_car_setups has one row of cars per player, so every car of every player is reset.
        for (auto& cars : g_car_setups)
            for (CarSetup& c : cars) c = CarSetup{};
        clear_calendar();
        g_teams[kTeam] = TeamRecord{};
        g_teams[kTeam].buildings[1].type = 1;
        g_teams[kTeam].buildings[2].type = 2;
        g_teams[kTeam].money = 1'000'000;
        g_current_team = kTeam;
        g_player_team[1] = kTeam;
        g_turn_order[1] = 1;
        g_turn_position = 1;
        g_game_state = kStateHeadquarters;
        // The fields are hour, day, month and year, then a time count. Every date in this file
        // keeps that count at hour × 360000.
        g_date = {12, 10, 3, 1997, 12 * 360000};
    }

    // Builds a record with only the fields a test needs and appends it. The index add_part_record
    // gives back is returned as it is, so 0 means the table was full. snprintf cuts a name that is
    // too long to fit the record's buffer.
    static int32_t add(int32_t kind, const char* name, int32_t entry = kEntryOwn, int32_t location = kInStore,
                       int32_t quality = 1) {
        PartRecord p{};
        p.kind = kind;
        p.entry_kind = entry;
        p.location = location;
        p.quality = quality;
        std::snprintf(p.name, sizeof p.name, "%s", name);
        return add_part_record(p);
    }
    // Design slots count from 1, so a returned 0 means every slot already has a part kind. A slot
    // counts as free only while its part_kind is 0. The fixture's own wipe of g_designs is what
    // makes slots free at the start of a test.
    static int32_t add_design(int32_t kind) {
        for (int32_t d = 1; d < kDesignSlots; ++d)
            if (g_designs[d].part_kind == 0) {
                g_designs[d].part_kind = kind;
                return d;
            }
        return 0;
    }
};

// Each case sets a kind, a level in quality and a template life_distance, then checks the life
// that add_part_record stores. A zero template gets a value from kind and level. Kind 8 with 1234
// keeps its template, while kind 9 with 77 still gets 600,000.
TEST_F(PartTables, ServiceLifeFollowsKindAndLevel) {
    struct Case {
        int32_t kind, level, template_life, life;
    };
    const Case cases[] = {
        {1, 3, 0, 3'600'000},  {10, 1, 0, 2'400'000}, {2, 2, 0, 1'500'000},  {11, 5, 0, 2'400'000},
        {16, 1, 0, 1'200'000}, {4, 4, 0, 1'100'000},  {5, 2, 0, 675'000},    {7, 5, 0, 900'000},
        {9, 5, 77, 600'000},   {8, 3, 1234, 1234},
    };
    for (const Case& c : cases) {
        PartRecord p{};
        p.kind = c.kind;
        p.quality = c.level;
        p.life_distance = c.template_life;
        // Starting at 999 shows that appending resets the distance run.
        p.distance = 999;
        const int32_t i = add_part_record(p);
        ASSERT_GT(i, 0);
        EXPECT_EQ(g_parts[i].life_distance, c.life) << "kind " << c.kind << " level " << c.level;
        EXPECT_EQ(g_parts[i].distance, 0);
    }
}

TEST_F(PartTables, AFullTableTakesNoMorePartsAndKeepsItsEnd) {
    // Filling slots 1 to kPartSlots − 1 shows that appends are packed from index 1 with no gaps,
    // and slot 0 is never used.
    for (int32_t i = 1; i < kPartSlots; ++i) ASSERT_EQ(add(kPartRadiator, "R"), i);
    // With no free slot the append returns 0 and writes nothing, not even into slot 0.
    EXPECT_EQ(add(kPartBrakes, "one too many"), 0);
    EXPECT_EQ(g_parts[0].kind, 0);
    int32_t list[kPartListSize];
    // An empty listing returns a count of 0.
    EXPECT_EQ(list_parts(list, kEntryOwn, kPartBrakes, kInStore), 0);
    // Removing the last one and the first one still works at the table's end.
    remove_part_record(kPartSlots - 1);
    EXPECT_EQ(g_parts[kPartSlots - 1].kind, 0);
    // With N = kPartSlots, removing N − 1 leaves records 1 to N − 2. Removing 1 then shifts 2 to N
    // − 2 down to 1 to N − 3, which clears N − 2 and leaves N − 3 holding a radiator.
    remove_part_record(1);
    EXPECT_EQ(g_parts[kPartSlots - 2].kind, 0);
    EXPECT_EQ(g_parts[kPartSlots - 3].kind, kPartRadiator);
}

TEST_F(PartTables, RemovalMovesEveryStoredIndexWithItsRecord) {
    // Wings W1 to W6 land at indices 1 to 6.
    for (int i = 1; i <= 6; ++i) add(kPartFrontWing, ("W" + std::to_string(i)).c_str());
    g_production_slots[0] = 2;   // below the removed part: stays
    g_production_slots[1] = 3;   // the removed part itself: cleared
    g_production_slots[2] = 5;   // above: moves down
    // Car 2 of player 1 points at the removed wing 3 and at 6. Car 3 points at 4, so both the
    // cleared case and the shifted case show up in car setups.
    CarSetup& car = g_car_setups[1][2];
    car.part_records[kPartFrontWing] = 3;
    car.part_records[kPartRearWing] = 6;
    g_car_setups[1][3].part_records[kPartFront] = 4;
    // Another player's car counts in that player's own table.
    g_car_setups[2][1].part_records[kPartFrontWing] = 6;
    // Two calendar events of kind 15 carry part indices 4 and 3 as their last argument. After the
    // removal, one event moves down with its part and the other loses its part.
    ASSERT_NE(add_calendar_event({8, 20, 3, 1997, 0}, 15, 0, 0, 4), 0);
    ASSERT_NE(add_calendar_event({8, 21, 3, 1997, 0}, 15, 0, 0, 3), 0);
    remove_part_record(3);

    // Every record above index 3 has moved down one slot and the old top slot is empty.
    const char* names[] = {"W1", "W2", "W4", "W5", "W6"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(g_parts[i + 1].name, names[i]);
    EXPECT_EQ(g_parts[6].kind, 0);
    EXPECT_EQ(g_production_slots[0], 2);
    EXPECT_EQ(g_production_slots[1], 0);
    EXPECT_EQ(g_production_slots[2], 4);
    EXPECT_EQ(car.part_records[kPartFrontWing], 0);
    EXPECT_EQ(car.part_records[kPartRearWing], 5);
    EXPECT_EQ(g_car_setups[1][3].part_records[kPartFront], 3);
    EXPECT_EQ(g_car_setups[2][1].part_records[kPartFrontWing], 6);
    int32_t parameters[2] = {};
    int n = 0;
    // Events are read in slot order. An event whose part was removed stays in the calendar, with
    // its parameter set to 0.
    for (int s = 1; s < kCalendarSlots; ++s)
        if (g_calendar[s].due.year != kFreeCalendarYear && g_calendar[s].kind == 15) parameters[n++] = g_calendar[s].parameter;
    ASSERT_EQ(n, 2);
    EXPECT_EQ(parameters[0], 3);   // the engine that was at 4
    EXPECT_EQ(parameters[1], 0);   // the removed one

    // Index 0 is treated as no record, so removing it leaves the table as it was.
    remove_part_record(0);
    EXPECT_STREQ(g_parts[1].name, "W1");
}

TEST_F(PartTables, SearchesAndListsStopAtTheTablesEndAndTheListsSize) {
    // 150 suspensions fill indices 1 to 150. A market brake goes to 151 and an own brake mounted
    // on a car goes to 152.
    for (int i = 0; i < 150; ++i) add(kPartSuspension, "S");
    add(kPartBrakes, "B", kEntryMarket);
    add(kPartBrakes, "B", kEntryOwn, kOnCar1 + 1);
    int32_t list[kPartListSize + 1];
    list[kPartListSize] = -7;   // a guard behind the list
    // The listing writes indices in table order and stops at kPartListSize. The last entry written
    // is therefore index kPartListSize itself.
    EXPECT_EQ(list_parts(list, kEntryOwn, kPartSuspension, kInStore), kPartListSize);
    EXPECT_EQ(list[kPartListSize - 1], kPartListSize);
    EXPECT_EQ(list[kPartListSize], -7);
    // The search needs entry kind, part kind and location all to match. It skips the market brake
    // at 151 and returns 152, and returns 0 when nothing matches.
    EXPECT_EQ(find_part_record(kEntryOwn, kPartBrakes, kOnCar1 + 1), 152);
    EXPECT_EQ(find_part_record(kEntryOwn, kPartBrakes, kInStore), 0);
}

TEST_F(PartTables, SortedListingsPutHigherLevelsFirstAndNamesWithoutCase) {
    add(kPartGearbox, "newland", kEntryOwn, kInStore, 2);
    add(kPartGearbox, "UF", kEntryOwn, kInStore, 4);
    add(kPartGearbox, "Alpha", kEntryOwn, kInStore, 2);
    add(kPartGearbox, "beta", kEntryOwn, kInStore, 2);
    add(kPartGearbox, "Zed", kEntryOwn, kInStore, 5);
    int32_t list[kPartListSize];
    // Levels 5, 4, 2, 2 and 2 come out highest first, and the three level-2 gearboxes are ordered
    // by name.
    ASSERT_EQ(list_parts_sorted(list, kEntryOwn, kPartGearbox, kInStore), 5);
    const char* expected[] = {"Zed", "UF", "Alpha", "beta", "newland"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(g_parts[list[i]].name, expected[i]);
    // The slot after the last listed index holds 0.
    EXPECT_EQ(list[5], 0);
}

TEST_F(PartTables, TheNextOrderStartsOnTheMidnightTheFirstIsDone) {
    const int32_t first = add(kPartRearWing, "first", kEntryOrdered);
    const int32_t second = add(kPartRearWing, "second", kEntryOrdered);
    g_parts[first].in_production = 1;
    // The first order is due at noon on 12 March. The second waits in the queue with a length of 4
    // days.
    g_parts[first].ready_date = {12, 12, 3, 1997, 12 * 360000};
    g_parts[second].production_days = 4;
    g_production_slots[0] = first;

    advance_work_queues();   // 10 March: not done
    EXPECT_EQ(g_parts[first].entry_kind, kEntryOrdered);
    g_date = {0, 12, 3, 1997, 0};
    advance_work_queues();   // 12 March, at midnight: done by day, whatever the hour
    EXPECT_EQ(g_parts[first].entry_kind, kEntryOwn);
    EXPECT_EQ(g_parts[first].in_production, 0);
    EXPECT_EQ(g_production_slots[0], second);
    EXPECT_EQ(g_parts[second].in_production, 1);
    // The second order starts on the day the first finishes, 12 March, so 12 + 4 gives 16 March.
    EXPECT_EQ(g_parts[second].ready_date.day, 16);
    EXPECT_EQ(g_parts[second].ready_date.month, 3);

    g_date = {0, 16, 3, 1997, 0};
    advance_work_queues();
    EXPECT_EQ(g_parts[second].entry_kind, kEntryOwn);
    // Once no ordered part is left waiting, the queue slot is emptied.
    EXPECT_EQ(g_production_slots[0], 0);
}

TEST_F(PartTables, TheDesignQueueFinishesAndStartsTheNextWaitingDesign) {
    const int32_t a = add_design(kPartFront);
    const int32_t b = add_design(kPartFloor);
    const int32_t c = add_design(kPartSides);
    g_designs[a].in_development = 1;
    // Design a was due on 9 March, a day before the current date. Design b is already finished,
    // and design c waits with 30 days.
    g_designs[a].completion = {9, 10, 3, 1997, 0};
    g_designs[b].finished = 1;
    g_designs[c].development_days = 30;
    g_design_slots[0] = a;
    // A second design building under construction gives no second slot.
    g_teams[kTeam].buildings[3] = {0, 0, 20, 1, 0};
    // Design b sits in the second slot, which the queue leaves alone because that slot is not
    // open.
    g_design_slots[1] = b;

    g_game_state = kStateRaceWeekend;   // not while a weekend runs
    advance_work_queues();
    EXPECT_EQ(g_designs[a].finished, 0);

    g_game_state = kStateHeadquarters;
    // At headquarters the overdue design finishes and c starts at once. Its completion is 10 March
    // + 30 days: 21 days to 31 March, then 9 days into April, giving 9 April. The hour carries
    // over from the current time of 12.
    advance_work_queues();
    EXPECT_EQ(g_designs[a].finished, 1);
    EXPECT_EQ(g_designs[a].in_development, 0);
    EXPECT_EQ(g_design_slots[0], c);
    EXPECT_EQ(g_designs[c].in_development, 1);
    EXPECT_EQ(g_designs[c].completion.day, 9);
    EXPECT_EQ(g_designs[c].completion.month, 4);
    EXPECT_EQ(g_designs[c].completion.hour, 12);
    EXPECT_EQ(g_design_slots[1], b);
}

TEST_F(PartTables, RefundsGiveBackTheShareOfTheDaysStillToGo) {
    struct Case {
        int32_t cost, days, days_left, mode, refund;
    };
    const Case cases[] = {
        {900'000, 30, 10, -1, 900'000},   // never started
        {900'000, 30, 30, 0, 900'000},    // cancelled the day it started
        {900'000, 30, 15, 0, 450'000},
        {1'000'000, 3, 1, 0, 333'333},    // division first
        {500'000, 0, 0, 0, 500'000},      // no length: no division by zero
        {500'000, 0, 5, 0, 500'000},
    };
    for (const Case& c : cases) {
        // Money and ledger entry 1 are zeroed each round because each refund adds to both.
        g_teams[kTeam].money = 0;
        g_ledger[1] = 0;
        const int32_t d = add_design(kPartFront);
        g_designs[d].development_cost = c.cost;
        g_designs[d].development_days = c.days;
        // The completion is placed a whole number of days after the current time, which makes that
        // number the days left.
        g_designs[d].completion = g_date;
        add_hours_to_date(24 * c.days_left, g_designs[d].completion);
        refund_design_cost(d, c.mode);
        EXPECT_EQ(g_teams[kTeam].money, c.refund) << c.cost << " " << c.days << " " << c.days_left;
        EXPECT_EQ(g_ledger[1], c.refund);
    }
    // A production order adds 10,000 to its price.
    g_teams[kTeam].money = 0;
    const int32_t p = add(kPartFloor, "order", kEntryOrdered);
    g_parts[p].price = 290'000;
    g_parts[p].production_days = 10;
    g_parts[p].ready_date = g_date;
    add_hours_to_date(24 * 5, g_parts[p].ready_date);
    refund_production_cost(p, 0);
    // (290,000 + 10,000) × 5 days left / 10 days = 150,000.
    EXPECT_EQ(g_teams[kTeam].money, 150'000);
}

TEST_F(PartTables, ADesignedPartWeighsBetweenItsKindsLightestAndHeaviest) {
    struct Case {
        int32_t kind, level, weight;
    };
    const Case cases[] = {
        {kPartFrontWing, 50'000, 2'500},    {kPartRearWing, 100'000, 14'000}, {kPartFuelTank, 25'000, 33'000},
        {kPartMonocoque, 0, 90'000},        {kPartRearBody, 99'999, 12'999},  {kPartFloor, 1, 9'000},
        {kPartFront, 33'333, 3'333},        {kPartTopHood, 70'000, 1'700},    {kPartSides, 12'345, 10'493},
        {kPartGearbox, 50'000, 777},        // bought in: keeps its weight
    };
    for (const Case& c : cases) {
        const int32_t d = add_design(c.kind);
        g_designs[d].weight_rating = c.level;
        PartRecord p{};
        p.kind = c.kind;
        p.design = d;
        // The preset 777 shows which kinds the call overwrites.
        p.weight = 777;
        set_part_weight(p);
        EXPECT_EQ(p.weight, c.weight) << "kind " << c.kind;
    }
}

TEST_F(PartTables, TheIconFrameFollowsKindEngineAndModel) {
    const int32_t d = add_design(kPartSides);
    g_designs[d].model = 63;
    // An engine's picture shows its cylinders.
    std::memcpy(g_engines[3].cylinders_text, "V8\0\0", 4);
    std::memcpy(g_engines[6].cylinders_text, "V10\0", 4);
    std::memcpy(g_engines[7].cylinders_text, "V12\0", 4);
    std::memcpy(g_engines[8].cylinders_text, "R4\0\0", 4);
    struct Case {
        int32_t kind, design_class, design, frame;
    };
    const Case cases[] = {
        {0, 0, 0, 0},    {1, 255, 0, 70}, {4, 255, 0, 71},  {5, 255, 0, 72}, {7, 255, 0, 73},
        {8, 0, 0, 5},    {9, 3, 0, 75},   {9, 6, 0, 76},    {9, 7, 0, 77},   {9, 8, 0, 78},
        {9, 255, 0, 78}, {10, 255, 0, 74}, {16, 3, d, 64},
    };
    for (const Case& c : cases) {
        ScreenElement e{};
        // Presetting opaque to 1 and frame to 5 shows which fields the call writes. opaque always
        // ends at 0.
        e.opaque = 1;
        e.frame = 5;
        PartRecord p{};
        p.kind = c.kind;
        p.design_class = c.design_class;
        p.design = c.design;
        set_part_icon_frame(e, p);
        EXPECT_EQ(e.frame, c.frame) << "kind " << c.kind;
        EXPECT_EQ(e.opaque, 0);
    }
}

// Car 2 of player 1 with one mounted part of every designed kind, an
// engine and a gearbox; the driver is 175 cm and 70 kg.
struct CarValues : PartTables {
    // One mounted part. main, drag and reliability go into the design's attribute_rating,
    // air_resistance and stabilizing. weight goes onto the part record itself.
    struct Mounted {
        int32_t kind, main, drag, reliability, weight;
    };
    static constexpr Mounted kMounted[] = {
        {kPartFront, 50, 40, 60, 3'000},      {kPartMonocoque, 30, 50, 70, 100'000}, {kPartFloor, 60, 20, 50, 10'000},
        {kPartFrontWing, 70, 30, 40, 2'500},  {kPartTopHood, 25, 10, 80, 1'500},     {kPartSides, 40, 60, 30, 12'000},
        {kPartRearWing, 80, 70, 20, 13'000},  {kPartRearBody, 45, 0, 50, 12'000},    {kPartFuelTank, 60, 5, 90, 30'000},
        {kPartEngine, 0, 0, 0, 120'000},      {kPartGearbox, 0, 0, 0, 50'000},
    };
    // The race entry whose car slot holds driver 17.
    int32_t entry = 5;

    void SetUp() override {
        PartTables::SetUp();
        g_teams[kTeam].engine = 4;
        g_engines[4].cooling_demand = 30;
        g_drivers[17].height = 175;
        g_drivers[17].weight = 70;
        g_car_slots[entry].driver = 17;
        CarSetup& car = g_car_setups[1][2];
        car.race_entry = entry;
        car.suspension = 9;
        car.ballast = 5'000;
        // Added first, so this store part has a lower index than any mounted front.
        add(kPartFront, "in the store");   // not mounted: never counted
        for (const Mounted& m : kMounted) mount(m);
    }
    void mount(const Mounted& m) {
        const int32_t p = add(m.kind, "mounted", kEntryOwn, kOnCar1 + 1);
        g_parts[p].weight = m.weight;
        // The engine and the gearbox get no design, so their design field stays 0.
        if (m.kind == kPartEngine || m.kind == kPartGearbox) return;
        const int32_t d = add_design(m.kind);
        g_designs[d].attribute_rating = m.main;
        g_designs[d].air_resistance = m.drag;
        g_designs[d].stabilizing = m.reliability;
        // Only the monocoque has a length, and that length is what decides the seat fit.
        g_designs[d].length_mm = m.kind == kPartMonocoque ? 2'150 : 0;
        g_parts[p].design = d;
    }
    void unmount(int32_t kind) {
        // The scan stops at the first empty slot, which is enough because appends keep the table
        // packed.
        for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
            if (g_parts[i].kind == kind && g_parts[i].location == kOnCar1 + 1) g_parts[i].location = kInStore;
    }
};

TEST_F(CarValues, TheCarsValuesComeFromItsMountedParts) {
    copy_parts_to_car_setup(1, 2);
    const CarSetup& car = g_car_setups[1][2];
    EXPECT_EQ(car.engine, 4);
    EXPECT_EQ(car.seat_position, 0);   // 2,144..2,156 mm for 175 cm
    // The driver's 70 kg counts as 70,000, then the eleven mounted parts come to 354,000 and the
    // ballast to 5,000. The store part adds nothing.
    EXPECT_EQ(car.weight, 70'000 + 354'000 + 5'000);
    EXPECT_EQ(car.drag_value, 43);        // 43.1
    EXPECT_EQ(car.downforce_front, 57);   // 56.5: halves go up
    EXPECT_EQ(car.downforce_rear, 44);    // 43.95, the rear wing at 0.3
    // This is 110 with the tank's rating of 60. The next test gets 50 with no tank mounted.
    EXPECT_EQ(car.tank_capacity, 110);
    EXPECT_EQ(car.stability, 60);         // (490 + 8 x 14) / 10
    EXPECT_EQ(car.balance_offset, 5);     // (80 + 25) / 3 - 30
    EXPECT_STREQ(car.parts[kPartRearWing].name, "mounted");
    EXPECT_EQ(car.parts[kPartTyres].kind, 0);
    EXPECT_EQ(car.part_records[kPartTyres], 0);
    // part_records[kPartFront] is the mounted front, not the lower-indexed one in the store.
    EXPECT_EQ(g_parts[car.part_records[kPartFront]].location, kOnCar1 + 1);
}

TEST_F(CarValues, MissingPartsCountAsNothing) {
    unmount(kPartFuelTank);
    unmount(kPartTopHood);
    unmount(kPartMonocoque);
    copy_parts_to_car_setup(1, 2);
    const CarSetup& car = g_car_setups[1][2];
    // No fuel tank is mounted, and the capacity falls to 50.
    EXPECT_EQ(car.tank_capacity, 50);
    EXPECT_EQ(car.seat_position, 1);   // no monocoque: too short for any driver
    // 15 x 45 + 15 x 40 + 40 x 60 + 12 x 80 = 4,635
    EXPECT_EQ(car.downforce_rear, 46);
    EXPECT_EQ(car.parts[kPartFuelTank].kind, 0);
    EXPECT_EQ(car.part_records[kPartFuelTank], 0);

    // Long and short monocoques against the driver's band.
    mount({kPartMonocoque, 30, 50, 70, 100'000});
    struct Case {
        int32_t length, fit;
    };
    // The band for 175 cm runs from 2,144 to 2,156 mm. 2,143 gives 1, as a car that is too short,
    // and 2,157 gives 2.
    for (const Case c : {Case{2'143, 1}, Case{2'144, 0}, Case{2'156, 0}, Case{2'157, 2}}) {
        for (int32_t d = 1; d < kDesignSlots; ++d)
            if (g_designs[d].part_kind == kPartMonocoque) g_designs[d].length_mm = c.length;
        copy_parts_to_car_setup(1, 2);
        EXPECT_EQ(g_car_setups[1][2].seat_position, c.fit) << c.length;
    }

    // The spare car without an entry keeps its fit and carries no driver.
    g_car_setups[1][3].race_entry = -1;
    g_car_setups[1][3].seat_position = 7;
    copy_parts_to_car_setup(1, 3);
    EXPECT_EQ(g_car_setups[1][3].seat_position, 7);
    EXPECT_EQ(g_car_setups[1][3].weight, 0);
}

} // namespace
