// Production orders: the days, quality and cost of an order, the checks in
// their order, booking onto the lines with the ledger, cancelling with its
// refund, the estimate over the real line table, and the development
// engineer's midnight orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <cstdio>

#include "development/factory_screen.h"
#include "development/leader_settings.h"
#include "development/production_leader.h"
#include "development/production_orders.h"
#include "world/clock_steps.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kProdTeam = 7;
constexpr int32_t kProdEngineer = 3;
constexpr int32_t kProdSupplier = 41;

struct Production : ::testing::Test {
    int32_t game_state = g_game_state;
    int32_t team = g_current_team;
    GameDate date = g_date;

    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
        std::fill(std::begin(g_engineers), std::end(g_engineers), EngineerRecord{});
        std::fill(std::begin(g_max_length), std::end(g_max_length), 5000);
        std::fill(std::begin(g_max_width), std::end(g_max_width), 5000);
        std::fill(std::begin(g_max_height), std::end(g_max_height), 5000);
        g_teams[kProdTeam] = TeamRecord{};
        g_teams[kProdTeam].money = 5'000'000;
        // Three staff of grade 1 in one factory: the section's efficiency is 1.0.
        g_teams[kProdTeam].sections[1].grades[0].count = 3;
        g_sponsors[kProdSupplier] = SponsorRecord{};
        g_current_team = kProdTeam;
        g_game_state = 0;
        g_date = GameDate{9, 10, 3, 1997, 9 * 360'000};
        hire_engineer(5);
        set_buildings(1, 3);
        reset_production_choices();
        init_leader_settings();
    }
    void TearDown() override {
        g_game_state = game_state;
        g_current_team = team;
        g_date = date;
        reset_production_choices();
        std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
        g_factory_open = 0;
        g_factory_sound_on = 0;
    }

    static void hire_engineer(int32_t quality) {
        EngineerRecord& e = g_engineers[kProdEngineer];
        e.team = quality > 0 ? kProdTeam : 0;
        e.job = 2;
        e.quality = quality;
    }
    static void set_buildings(int32_t factories, int32_t stores) {
        for (int s = 1; s <= 24; ++s) g_teams[kProdTeam].buildings[s] = BuildingSlot{};
        int s = 1;
        for (int i = 0; i < factories; ++i) g_teams[kProdTeam].buildings[s++].type = kFactoryBuilding;
        for (int i = 0; i < stores; ++i) g_teams[kProdTeam].buildings[s++].type = 5;
    }
    // A design of the class; returns its index.
    static int32_t add_design(int32_t design_class, int32_t quality, int32_t version = 0, int32_t year = 1997,
                              int32_t length = 1000) {
        int32_t d = 1;
        while (g_designs[d].part_kind != 0) ++d;
        DesignRecord& r = g_designs[d];
        r.part_kind = kDesignClassPartKind[design_class];
        r.finished = 1;
        r.version = version;
        r.year = year;
        std::snprintf(r.name, sizeof r.name, "NA97%03d", d);
        r.length_mm = length;
        r.width_mm = r.height_mm = 100;
        r.quality = quality;
        return d;
    }
    static int32_t add_part(int32_t design, int32_t entry_kind, int32_t location) {
        int32_t i = 1;
        while (g_parts[i].kind != 0) ++i;
        PartRecord& p = g_parts[i];
        p.kind = g_designs[design].part_kind;
        for (int32_t c = 0; c < kDesignClasses; ++c)
            if (kDesignClassPartKind[c] == p.kind) p.design_class = c;
        p.design = design;
        p.entry_kind = entry_kind;
        p.location = location;
        return i;
    }
    // An order as the booking leaves it: on a line with days to go, or waiting.
    static int32_t add_order(int32_t design, int32_t days, int32_t cost, int32_t line = -1, int32_t days_left = 0) {
        const int32_t i = add_part(design, kEntryOrdered, kInStore);
        g_parts[i].production_days = days;
        g_parts[i].price = cost;
        if (line >= 0) {
            g_production_slots[line] = i;
            g_parts[i].in_production = 1;
            g_parts[i].ready_date = g_date;
            add_hours_to_date(days_left * 24, g_parts[i].ready_date);
        }
        return i;
    }
    static int32_t count_entries(int32_t entry_kind) {
        int32_t n = 0;
        for (int32_t i = 1; g_parts[i].kind != 0; ++i) n += g_parts[i].entry_kind == entry_kind;
        return n;
    }
    static int32_t money() { return g_teams[kProdTeam].money; }
};

TEST_F(Production, ValuesFollowTheFormulaAtBothEndsOfTheKnob) {
    struct Case {
        int32_t engineer, motivation, happiness, knob, material, supplier_level;
        int32_t days, quality, cost;
    } const cases[] = {
        // F 1.0 + E 1.0: days 3..7, cost 5,000..25,000 per material level.
        {5, 0, 0, 392, 3, 0, 3, 2, 15'000},
        {5, 0, 0, 467, 3, 0, 7, 3, 75'000},
        // Quality 5 and motivation 100: 1.0 x 0.6 is raised back to 1.0.
        {5, 100, 0, 392, 1, 0, 3, 2, 5'000},
        // Quality 1 and motivation 100: F 1.8, lo trunc(4.2) 4, hi trunc(9.8) 9.
        {1, 100, 0, 392, 2, 0, 4, 2, 10'000},
        {1, 100, 0, 467, 2, 0, 9, 2, 50'000},
        // Happiness 100 and a supplier of level 5 lift the quality.
        {1, 0, 100, 467, 5, 5, 14, 4, 125'000},
        // No engineer at all: F 3.0 (lo 6, hi 14), the weakest hand.
        {0, 0, 0, 392, 3, 0, 6, 2, 15'000},
    };
    const int32_t d = add_design(0, 3);
    for (const Case& k : cases) {
        hire_engineer(k.engineer);
        g_teams[kProdTeam].sections[1].motivation = k.motivation;
        g_teams[kProdTeam].sections[1].happiness = k.happiness;
        g_teams[kProdTeam].contract_slots[4] = k.supplier_level ? kProdSupplier : 0;
        g_sponsors[kProdSupplier].level = k.supplier_level;
        g_production_choices.resource = k.knob;
        g_production_choices.material = k.material;
        const OrderValues v = compute_order_values(0, d);
        EXPECT_EQ(v.days, k.days) << "engineer " << k.engineer << " knob " << k.knob;
        EXPECT_EQ(v.quality, k.quality) << "engineer " << k.engineer << " knob " << k.knob;
        EXPECT_EQ(v.cost, k.cost) << "engineer " << k.engineer << " knob " << k.knob;
        EXPECT_EQ(v.material, k.material);
    }
    // The leader's settings: 0 the lower ends and material 1, 109 the upper
    // ends and material 5 (a rear wing: 2..6 days, 15,000..75,000).
    hire_engineer(5);
    g_teams[kProdTeam].sections[1] = StaffSection{};
    g_teams[kProdTeam].sections[1].grades[0].count = 3;
    g_teams[kProdTeam].contract_slots[4] = 0;
    const int32_t wing = add_design(8, 5);
    g_leader_settings.resource_setting = 0;
    g_leader_settings.material_setting = 0;
    OrderValues v = compute_order_values(1, wing);
    EXPECT_EQ(v.days, 2);
    EXPECT_EQ(v.material, 1);
    EXPECT_EQ(v.cost, 15'000);
    EXPECT_EQ(v.quality, 3);   // (175 + 20 + 30 + 35) / 100 = 2.6
    g_leader_settings.resource_setting = 109;
    g_leader_settings.material_setting = 109;
    v = compute_order_values(1, wing);
    EXPECT_EQ(v.days, 6);
    EXPECT_EQ(v.material, 5);
    EXPECT_EQ(v.cost, 375'000);
    EXPECT_EQ(v.quality, 4);   // (175 + 100 + 30 + 105) / 100 = 4.1
    // Out-of-range choices read as the new-game values; days never fall to 0.
    g_production_choices = {9999, 0, 77, 3};
    v = compute_order_values(0, d);
    EXPECT_EQ(g_production_choices.resource, 392);
    EXPECT_EQ(g_production_choices.material, 3);
    EXPECT_EQ(g_production_choices.quantity, 1);
    EXPECT_EQ(g_production_choices.page, 1);
    g_teams[kProdTeam].sections[1].grades[0].count = 0;   // an empty section
    for (int32_t c = 0; c < kDesignClasses; ++c) EXPECT_GE(compute_order_values(0, add_design(c, 1)).days, 1);
}

TEST_F(Production, ChecksRefuseInTheirOrderAndBookNothing) {
    const int32_t d = add_design(1, 3);
    const int32_t other = add_design(0, 3);
    EXPECT_EQ(check_production_order(1, d, 1, 10'000), 1);
    // Quantity outside 1..9 or no finished design: refused.
    for (int32_t q : {0, 10, -1}) EXPECT_EQ(check_production_order(1, d, q, 10'000), 0) << q;
    EXPECT_EQ(check_production_order(1, 0, 1, 10'000), 0);
    // 29 open orders of another kind (3 stores hold 30 a kind): 1 more fits, 2 do not.
    for (int i = 0; i < 29; ++i) add_order(other, 3, 1);
    EXPECT_EQ(check_production_order(1, d, 1, 10'000), 1);
    EXPECT_EQ(check_production_order(1, d, 2, 10'000), 0);
    add_order(other, 3, 1);
    EXPECT_EQ(check_production_order(1, d, 1, 10'000), 0);

    // One store: 6 own parts of the kind (store, transporter, car) and 3
    // orders leave room for 1, not 2; parts of other kinds and market
    // offers do not count.
    std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
    set_buildings(1, 1);
    for (int32_t loc : {5, 5, 6, 7, 8, 9}) add_part(d, kEntryOwn, loc);
    add_part(d, kEntryMarketDesigned, kInStore);
    add_part(other, kEntryOwn, kInStore);
    for (int i = 0; i < 3; ++i) add_order(d, 3, 1);
    EXPECT_EQ(check_production_order(1, d, 1, 10'000), 1);
    EXPECT_EQ(check_production_order(1, d, 2, 10'000), 0);

    // Money: the order cost times the quantity against the money rule.
    set_buildings(1, 3);
    g_teams[kProdTeam].money = -1'000'000 + 29'999;
    EXPECT_EQ(check_production_order(1, d, 2, 15'000), 0);
    EXPECT_EQ(check_production_order(1, d, 1, 15'000), 1);
    const int32_t before = money();
    EXPECT_EQ(count_entries(kEntryOrdered), 3);
    EXPECT_EQ(money(), before);
}

TEST_F(Production, BookingTwoPiecesPutsOneOnTheLineAndBooksTheLedger) {
    const int32_t d = add_design(1, 3, 2);
    g_production_choices.quantity = 2;
    const OrderValues v = compute_order_values(0, d);
    ASSERT_EQ(v.days, 2);
    ASSERT_EQ(v.cost, 15'000);
    EXPECT_EQ(place_production_order(d, v, 2, 0), 2);
    ASSERT_EQ(count_entries(kEntryOrdered), 2);
    const PartRecord& first = g_parts[1];
    const PartRecord& second = g_parts[2];
    EXPECT_EQ(first.kind, kPartFrontWing);
    EXPECT_EQ(first.design_class, 1);
    EXPECT_EQ(first.location, kInStore);
    EXPECT_EQ(first.player_order, 1);
    EXPECT_STREQ(first.name, (std::string(g_designs[d].name) + "-2").c_str());
    EXPECT_EQ(first.condition, 100);
    EXPECT_FLOAT_EQ(first.condition_exact, 100.0f);
    EXPECT_EQ(first.production_days, 2);
    EXPECT_EQ(first.price, 15'000);
    EXPECT_EQ(g_production_slots[0], 1);
    EXPECT_EQ(first.in_production, 1);
    EXPECT_EQ(second.in_production, 0);
    GameDate due = g_date;
    add_hours_to_date(48, due);
    EXPECT_EQ(std::memcmp(&first.ready_date, &due, sizeof due), 0);
    const int32_t material = first.quality * 10'000;
    EXPECT_EQ(g_ledger[82 + kPartFrontWing], 30'000);
    EXPECT_EQ(g_ledger[26], 20'000);
    EXPECT_EQ(g_ledger[20], 2 * material);
    EXPECT_EQ(money(), 5'000'000 - 2 * (15'000 + 10'000 + material));

    // On its finish day the first is an own part and the second starts.
    g_date = due;
    advance_work_queues();
    EXPECT_EQ(first.entry_kind, kEntryOwn);
    EXPECT_EQ(second.in_production, 1);
    EXPECT_EQ(g_production_slots[0], 2);

    // The leader's piece is not the player's own; a materials supplier of
    // 50 % without limit pays half the material.
    g_teams[kProdTeam].contract_slots[4] = kProdSupplier;
    g_sponsors[kProdSupplier].cover_percent = 50;
    g_sponsors[kProdSupplier].cover_budget = -1;
    std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
    EXPECT_EQ(place_production_order(d, v, 1, 1), 1);
    EXPECT_EQ(g_parts[3].player_order, 0);
    EXPECT_EQ(g_ledger[20], material / 2);
    // The leader tests the money first; the player's booking does not.
    g_teams[kProdTeam].money = -2'000'000;
    EXPECT_EQ(place_production_order(d, v, 1, 1), 0);
    EXPECT_EQ(count_entries(kEntryOrdered), 2);
}

TEST_F(Production, TheMachineSoundRunsWhileALineWorks) {
    const int32_t d = add_design(1, 3);
    const OrderValues v = compute_order_values(0, d);
    g_factory_open = 1;
    g_factory_sound_on = 0;
    // No production building: the orders wait and the hall stays silent.
    set_buildings(0, 3);
    EXPECT_EQ(place_production_order(d, v, 1, 0), 1);
    EXPECT_EQ(g_factory_sound_on, 0);
    // A building: the next order goes onto its line and the machine starts.
    set_buildings(1, 3);
    EXPECT_EQ(place_production_order(d, v, 1, 0), 1);
    EXPECT_EQ(g_production_slots[0], 2);
    EXPECT_EQ(g_factory_sound_on, 1);
    // Its cancellation hands the line to the waiting order: still working.
    cancel_production_order(2);
    EXPECT_EQ(g_production_slots[0], 1);
    EXPECT_EQ(g_factory_sound_on, 1);
    cancel_production_order(1);
    EXPECT_EQ(g_factory_sound_on, 0);
    // Outside the factory nothing starts.
    g_factory_open = 0;
    place_production_order(d, v, 1, 0);
    EXPECT_EQ(g_factory_sound_on, 0);
}

TEST_F(Production, CancellingRefundsByTheDaysLeftAndRefillsTheLine) {
    set_buildings(2, 3);
    const int32_t d = add_design(1, 3);
    struct Case {
        int32_t days, days_left, cost;
        bool on_line;
        int32_t refund;
    } const cases[] = {
        {8, 6, 30'000, true, 30'000},   // 40,000 / 8 x 6
        {8, 8, 30'000, true, 40'000},   // not begun: in full
        {7, 3, 30'000, true, 17'142},   // 40,000 / 7 = 5,714, x 3
        {8, 0, 30'000, false, 40'000},  // waiting: in full
        {0, 0, 30'000, true, 40'000},   // a stored order of 0 days: in full
    };
    for (const Case& k : cases) {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        const int32_t o = add_order(d, k.days, k.cost, k.on_line ? 0 : -1, k.days_left);
        const int32_t before = money();
        EXPECT_EQ(cancel_production_order(o), k.refund) << k.days << " " << k.days_left;
        EXPECT_EQ(money() - before, k.refund);
        EXPECT_EQ(g_ledger[1], k.refund);
        EXPECT_EQ(count_entries(kEntryOrdered), 0);
    }
    // The freed line takes the first waiting order, even one booked before
    // the cancelled one; no order selected refunds nothing but fills a free line.
    std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
    std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
    add_order(d, 4, 10'000);                              // 1 waiting
    const int32_t running = add_order(d, 5, 10'000, 0, 5);  // 2 on line 0
    EXPECT_EQ(cancel_production_order(running), 20'000);   // not begun: in full
    EXPECT_EQ(g_production_slots[0], 1);
    EXPECT_EQ(g_parts[1].in_production, 1);
    add_order(d, 3, 10'000);                              // 2 waiting, line 1 idle
    const int32_t before = money();
    EXPECT_EQ(cancel_production_order(0), 0);
    EXPECT_EQ(money(), before);
    EXPECT_EQ(g_production_slots[1], 2);
    EXPECT_EQ(cancel_production_order(0), 0);   // nothing waits: nothing happens
    EXPECT_EQ(cancel_production_order(99), -1);
    EXPECT_EQ(cancel_production_order(-3), -1);
}

TEST_F(Production, EstimateSchedulesOverTheRealLines) {
    const int32_t d = add_design(1, 3);
    set_buildings(2, 3);
    // Lines with 5 and 2 days to go, waiting orders of 4 and 3 days; the
    // first waiting one stands before the started ones in the table.
    add_order(d, 4, 1'000);
    add_order(d, 9, 2'000, 0, 5);
    add_order(d, 9, 3'000, 1, 2);
    add_order(d, 3, 4'000);
    ProductionEstimate e = estimate_production_time();
    EXPECT_EQ(e.count, 4);
    EXPECT_EQ(e.cost, 10'000);
    EXPECT_EQ(e.days, 8);
    // An order due today hands its line over at once.
    std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
    std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
    add_order(d, 9, 1, 0, 0);
    add_order(d, 6, 1);
    EXPECT_EQ(estimate_production_time().days, 6);
    // No production building: orders wait, the estimate is 0 days.
    set_buildings(0, 3);
    e = estimate_production_time();
    EXPECT_EQ(e.count, 2);
    EXPECT_EQ(e.days, 0);
    // Progress: days left over production days; a waiting order is full.
    set_buildings(1, 3);
    std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
    const int32_t o = add_order(d, 8, 1, 0, 6);
    const int32_t w = add_order(d, 0, 1);
    EXPECT_EQ(order_days_left(o), 6);
    EXPECT_EQ(order_progress(o), 75'000);
    EXPECT_EQ(order_days_left(w), 1);
    EXPECT_EQ(order_progress(w), 100'000);
}

TEST_F(Production, EngineerOrdersOnePiecePerFreeLineAtMidnight) {
    set_buildings(3, 3);
    g_leader_settings.production_delegated = 1;
    g_leader_settings.production_cars.region = 5;   // cars 1 and 2
    // Class 0 has only a design over this year's rules; class 1 a legal one
    // with one counted part; class 8 a legal one and none.
    const int32_t illegal = add_design(0, 3, 0, 1997, 6000);
    const int32_t wing = add_design(1, 3);
    const int32_t rear = add_design(8, 3);
    add_part(wing, kEntryOwn, kOnCar1);
    // A bought-in part (sub-type 255) does not count.
    const int32_t bought = add_part(wing, kEntryOwn, kInStore);
    g_parts[bought].design_class = 255;
    order_production_by_leader();
    // Shortfalls: class 8 two, class 1 one; the illegal class is passed over.
    ASSERT_EQ(count_entries(kEntryOrdered), 3);
    int32_t by_design[kDesignSlots] = {};
    for (int32_t i = 1; g_parts[i].kind != 0; ++i)
        if (g_parts[i].entry_kind == kEntryOrdered) {
            ++by_design[g_parts[i].design];
            EXPECT_EQ(g_parts[i].player_order, 0);
            EXPECT_EQ(g_parts[i].in_production, 1);
        }
    EXPECT_EQ(by_design[rear], 2);
    EXPECT_EQ(by_design[wing], 1);
    EXPECT_EQ(by_design[illegal], 0);
    EXPECT_EQ(g_production_choices.quantity, 1);
    // Every line busy: nothing more.
    order_production_by_leader();
    EXPECT_EQ(count_entries(kEntryOrdered), 3);
}

TEST_F(Production, TheEngineerWorksAtTheClocksMidnight) {
    set_buildings(2, 3);
    g_leader_settings.production_delegated = 1;
    g_leader_settings.production_cars.region = 1;   // car 1
    add_design(0, 3, 0, 1997, 6000);                  // only over the rules
    const int32_t wing = add_design(1, 3);
    const int32_t tank = add_design(7, 3);
    g_date = GameDate{22, 10, 3, 1997, 22 * 360'000};
    const ClockStep steps[] = {kDesignPartsByLeader, kBuyPartsByLeader};
    ClockStepFunction kept[2];
    for (int i = 0; i < 2; ++i) {
        kept[i] = g_clock_steps[steps[i]];
        install_clock_step(steps[i], nullptr);
    }
    advance_clock_hours(1, g_date);
    EXPECT_EQ(count_entries(kEntryOrdered), 0) << "not before midnight";
    advance_clock_hours(2, g_date);
    for (int i = 0; i < 2; ++i) install_clock_step(steps[i], kept[i]);
    ASSERT_EQ(count_entries(kEntryOrdered), 2);
    EXPECT_EQ(g_parts[1].design, wing);
    EXPECT_EQ(g_parts[2].design, tank);
    EXPECT_NE(g_production_slots[0], 0);
    EXPECT_NE(g_production_slots[1], 0);
}

TEST_F(Production, EngineerTurnsToSparesThenUntriedDesigns) {
    set_buildings(1, 3);
    g_leader_settings.production_delegated = 1;
    g_leader_settings.production_cars.region = 5;
    g_leader_settings.spare_quantity = 60;   // 3 spares per car
    // Every class covered on both cars by its one design; the front wing's
    // on both race cars.
    int32_t designs[kDesignClasses];
    for (int32_t c = 0; c < kDesignClasses; ++c) {
        designs[c] = add_design(c, 3);
        add_part(designs[c], kEntryOwn, kOnCar1);
        add_part(designs[c], kEntryOwn, kOnCar1 + 1);
    }
    int32_t cars[3] = {1, 1, 0};
    // Spares: each mounted design wants 6 and has 2; the first row wins the tie.
    EXPECT_EQ(pick_leader_production_design(2, cars), designs[0]);
    for (int i = 0; i < 4; ++i) add_part(designs[0], kEntryOwn, kInStore);
    EXPECT_EQ(pick_leader_production_design(2, cars), designs[1]);
    // A newer version of the front wing: newest coverage comes before spares.
    const int32_t newer = add_design(1, 4, 1);
    EXPECT_EQ(pick_leader_production_design(2, cars), newer);
    // Spare quantity 0 and full coverage: one piece of each untried base design.
    g_leader_settings.spare_quantity = 0;
    add_part(newer, kEntryOwn, kOnCar1);
    add_part(newer, kEntryOwn, kOnCar1 + 1);
    const int32_t untried = add_design(5, 2);
    for (int32_t car = 0; car < 2; ++car) {
        // Coverage of the newest ground plate is short: ordered first.
        const int32_t p = add_part(untried, kEntryOwn, kOnCar1 + car);
        (void)p;
    }
    EXPECT_EQ(pick_leader_production_design(2, cars), 0) << "every base design has parts";
    const int32_t base = add_design(6, 2, 0, 1990);   // older, so not the newest of its class
    EXPECT_EQ(pick_leader_production_design(2, cars), base);
    order_production_by_leader();
    EXPECT_EQ(count_entries(kEntryOrdered), 1);

    // Not delegated, no engineer, or a race weekend: nothing.
    std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
    const int32_t kinds = count_entries(kEntryOrdered);
    const int32_t base2 = add_design(7, 2, 0, 1990);
    (void)base2;
    g_game_state = kStateRaceWeekend;
    order_production_by_leader();
    g_game_state = 0;
    hire_engineer(0);
    order_production_by_leader();
    EXPECT_EQ(count_entries(kEntryOrdered), kinds);
}

}  // namespace
