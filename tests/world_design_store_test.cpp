// Design records: storing, the free slot, the 3D model chosen from shape
// and ratings (with the band borders), and erasing a design with its parts
// while every stored design and part index follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/player_tables.h"
#include "world/players.h"

namespace {

// The store functions work on global tables: parts, designs, production and design slots, car
// setups, the model preset, turn state and the clock. Each test therefore starts from zeroed
// tables and fixed values.
struct DesignStore : ::testing::Test {
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
        std::fill(std::begin(g_design_slots), std::end(g_design_slots), 0);
        for (auto& cars : g_car_setups)
            for (CarSetup& c : cars) c = CarSetup{};
        // A preset of -1 leaves the model to the shape rules. The storing test shows that a preset
        // of 3 overrides them.
        g_design_model_preset = -1;
        g_turn_order[1] = 1;
        g_turn_position = 1;
        // A fixed clock of 2.5.1997 lets production tests predict ready dates.
        g_date = {10, 2, 5, 1997, 10 * 360000};
    }
    // Builds a part of the given kind, design and class, places it in store and returns the index
    // that add_part_record gives it. In a cleared table the first part gets index 1, as a later
    // test asserts.
    static int32_t add_part(int32_t kind, int32_t design, int32_t design_class, int32_t entry = kEntryOwn) {
        PartRecord p{};
        p.kind = kind;
        p.design = design;
        p.design_class = design_class;
        p.entry_kind = entry;
        p.location = kInStore;
        return add_part_record(p);
    }
};

// A record of the class with these dimensions and ratings.
DesignRecord shaped(int32_t design_class, int32_t l, int32_t w, int32_t h, int32_t attribute = 0,
                    int32_t stabilizing = 0, int32_t volume = 0) {
    DesignRecord d{};
    d.part_kind = kDesignClassPartKind[design_class];
    d.length_mm = l;
    d.width_mm = w;
    d.height_mm = h;
    d.attribute_rating = attribute;
    d.stabilizing = stabilizing;
    d.volume_rating = volume;
    // A model of -5 is impossible, so every case shows that choose_design_model wrote a value.
    d.model = -5;
    return d;
}

TEST_F(DesignStore, TheModelFollowsShapeAndRatingsWithBordersInTheLowerBand) {
    struct Case {
        const char* what;
        DesignRecord design;
        int32_t model;
    };
    // Expected models are written as the class's base plus its one-based code minus 1. Values
    // exactly on a middle or third border fall into the lower band: 786 still counts as the wing's
    // lower side while 787 does not, and 620 is low while 621 is high.
    const Case cases[] = {
        // Monocoque, mid 2200 / 650 / 620: code by long, wide, high.
        {"monocoque 000", shaped(2, 2200, 650, 620), 0},
        {"monocoque 001", shaped(2, 2200, 650, 621), 4},
        {"monocoque 110", shaped(2, 2201, 651, 620), 6},
        // Rear wing, thirds of 360..1000 at 573 and 786.
        {"rear wing on the upper third", shaped(8, 786, 900, 720), 8 + 1 - 1},
        {"rear wing top third, high", shaped(8, 787, 900, 721), 8 + 4 - 1},
        {"rear wing middle, high, strong", shaped(8, 600, 900, 721, 51), 8 + 2 - 1},
        {"rear wing middle, high, weak", shaped(8, 600, 900, 721, 50), 8 + 6 - 1},
        {"rear wing lowest, low", shaped(8, 573, 900, 720), 8 + 5 - 1},
        // Front wing by length third, attribute, stabilizing.
        {"front wing 211", shaped(1, 800, 1400, 200, 60, 60), 15 + 10 - 1},
        {"front wing 101", shaped(1, 1000, 1400, 200, 10, 60), 15 + 11 - 1},
        // Sides: wide, attribute, stabilizing.
        {"sides 110", shaped(3, 700, 361, 500, 80, 50), 61 + 8 - 1},
        // Hood: a width exactly on the middle takes the model named after "else".
        {"hood 001 narrow", shaped(4, 450, 489, 440, 0, 60), 27 + 1 - 1},
        {"hood 001 on the middle", shaped(4, 450, 490, 440, 0, 60), 27 + 15 - 1},
        {"hood 120 narrow", shaped(4, 450, 489, 441, 40, 10), 27 + 10 - 1},
        {"hood 021", shaped(4, 450, 500, 440, 34, 51), 27 + 6 - 1},
        // Nose: attribute, stabilizing band; 00 by width.
        {"nose 00 wide", shaped(0, 800, 351, 450, 10, 10), 50 + 7 - 1},
        {"nose 00 narrow", shaped(0, 800, 350, 450, 10, 10), 50 + 4 - 1},
        {"nose 12", shaped(0, 800, 350, 450, 51, 34), 50 + 6 - 1},
        // Floor by width thirds of 1350..1450 (1383, 1416).
        {"floor top", shaped(5, 3000, 1417, 200), 42 + 2 - 1},
        {"floor on the lower third", shaped(5, 3000, 1383, 200), 42 + 3 - 1},
        // Rear and tank by volume.
        {"rear on 75", shaped(6, 1600, 1300, 900, 0, 0, 75), 57 + 3 - 1},
        {"tank 21", shaped(7, 600, 900, 800, 0, 0, 21), 45 + 4 - 1},
        {"tank 0", shaped(7, 600, 900, 800, 0, 0, 0), 45 + 3 - 1},
    };
    for (const Case& c : cases) {
        DesignRecord d = c.design;
        choose_design_model(d);
        EXPECT_EQ(d.model, c.model) << c.what;
    }
    // A gearbox is not a designed class, so its existing model stays as it is.
    DesignRecord bought{};
    bought.part_kind = kPartGearbox;
    bought.model = 12;
    choose_design_model(bought);
    EXPECT_EQ(bought.model, 12);
}

TEST_F(DesignStore, StoringFillsTheNamedWordsAndKeepsTheCallersOwn) {
    g_designs[5].development_days = 33;
    g_designs[5].pending_air_gain = 9;
    // Slot 5 with class 7 stores a fuel tank. development_days is kept from the earlier record,
    // while pending_air_gain is cleared.
    store_design(5, 7, 1, 1, "TK001-96", 0, 600, 900, 800, 44, 85, 60, 70, 55'000, 3, 20);
    const DesignRecord& d = g_designs[5];
    EXPECT_EQ(d.part_kind, kPartFuelTank);
    EXPECT_STREQ(d.name, "TK001-96");
    EXPECT_EQ(d.cost_rating, 44);
    EXPECT_EQ(d.volume_rating, 85);
    EXPECT_EQ(d.attribute_rating, 60);
    EXPECT_EQ(d.air_resistance, 70);
    EXPECT_EQ(d.weight_rating, 55'000);
    EXPECT_EQ(d.quality, 3);
    EXPECT_EQ(d.stabilizing, 20);
    EXPECT_EQ(d.model, 45);   // "TANK01" above volume 80
    EXPECT_EQ(d.pending_air_gain, 0);
    EXPECT_EQ(d.development_days, 33);

    // A preset model wins; a name too long for the record is cut.
    g_design_model_preset = 3;
    // The stored name must stay terminated within the record even when the source is longer.
    store_design(6, 2, 0, 0, "A-NAME-LONGER-THAN-THE-RECORD-HOLDS", 0, 2000, 550, 570, 0, 0, 0, 0, 0, 1, 0);
    EXPECT_EQ(g_designs[6].model, 3);
    EXPECT_EQ(g_designs[6].name[sizeof g_designs[6].name - 1], '\0');

    // Bad slots and classes write nothing.
    store_design(0, 1, 1, 1, "X", 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    store_design(400, 1, 1, 1, "X", 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    store_design(7, 9, 1, 1, "X", 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(g_designs[0].part_kind, 0);
    EXPECT_EQ(g_designs[7].part_kind, 0);
}

// Only slots 1 and up are searched, the lowest empty index is returned, and -1 means every slot is
// taken.
TEST_F(DesignStore, TheFreeSlotIsTheFirstEmptyOneUpTo399) {
    EXPECT_EQ(find_free_design_slot(), 1);
    for (int32_t d = 1; d < kDesignSlots; ++d) g_designs[d].part_kind = kPartFront;
    EXPECT_EQ(find_free_design_slot(), -1);
    g_designs[250].part_kind = 0;
    EXPECT_EQ(find_free_design_slot(), 250);
}

TEST_F(DesignStore, DesignValuesBecomeSliderPositions) {
    int32_t a = 0, b = 0, c = 0, d = 0;
    round_design_values(0, 100, 57, -10, a, b, c, d);
    EXPECT_EQ(a, 239);
    EXPECT_EQ(b, 399);
    // The fractional position 330.2 is rounded down to a whole slider position.
    EXPECT_EQ(c, 330);   // 330.2
    EXPECT_EQ(d, 223);
}

// Setup: designs 1 to 5 are named by their index, there are parts of designs 2 and 4, three design
// slots (one holding the erased design) and one car setup using design 4.
TEST_F(DesignStore, ErasingADesignMovesLaterDesignsAndEveryIndexOfThem) {
    for (int32_t d = 1; d <= 5; ++d) {
        g_designs[d].part_kind = kPartFront;
        std::snprintf(g_designs[d].name, sizeof g_designs[d].name, "NA%03d-97", d);
    }
    const int32_t of_2 = add_part(kPartFront, 2, 0);
    const int32_t of_4 = add_part(kPartFront, 4, 0);
    g_design_slots[0] = 3;   // the erased design itself
    g_design_slots[1] = 5;
    g_design_slots[2] = 1;
    g_car_setups[1][1].parts[kPartFront].design = 4;

    // Designs after 3 move down one place. A design slot holding 3 becomes 0. Every index above 3,
    // whether in design slots, parts or car setups, drops by one, and indices below 3 stay the
    // same.
    erase_design_record(3);

    EXPECT_STREQ(g_designs[3].name, "NA004-97");
    EXPECT_STREQ(g_designs[4].name, "NA005-97");
    EXPECT_EQ(g_designs[5].part_kind, 0);
    EXPECT_EQ(g_design_slots[0], 0);
    EXPECT_EQ(g_design_slots[1], 4);
    EXPECT_EQ(g_design_slots[2], 1);
    EXPECT_EQ(g_parts[of_2].design, 2);
    EXPECT_EQ(g_parts[of_4].design, 3);
    EXPECT_EQ(g_car_setups[1][1].parts[kPartFront].design, 3);

    // Index 0 is not a design, so erasing it changes nothing.
    erase_design_record(0);
    EXPECT_STREQ(g_designs[1].name, "NA001-97");
}

TEST_F(DesignStore, ErasingADesignsPartsHandsTheirProductionLineOn) {
    g_designs[1].part_kind = kPartFloor;
    g_designs[2].part_kind = kPartFloor;
    // Intended table: 1 engine, 2 own part of design 2, 3 ordered part of design 2 (in
    // production), 4 part of design 1, 5 ordered part of design 1 waiting with 3 production days.
    const int32_t engine = add_part(kPartEngine, 0, 6);   // engines and bought-in parts never go
    const int32_t made = add_part(kPartFloor, 2, 5);
    const int32_t ordered = add_part(kPartFloor, 2, 5, kEntryOrdered);
    const int32_t other = add_part(kPartFloor, 1, 5);
    const int32_t waiting = add_part(kPartFloor, 1, 5, kEntryOrdered);
    ASSERT_EQ(engine, 1);
    ASSERT_EQ(made, 2);
    g_parts[ordered].in_production = 1;
    g_parts[waiting].production_days = 3;
    g_production_slots[0] = ordered;
    g_production_slots[1] = other;   // not of the design: follows its record

    // Parts 2 and 3 go, the engine stays, and the rest move up to close the gap: part 4 becomes 2
    // and part 5 becomes 3. Slot 0's production passes to the waiting part, which becomes ready on
    // 5.5 (the clock's 2.5 plus 3 days). Slot 1 follows its part to index 2.
    erase_design_parts(2);

    EXPECT_EQ(g_parts[1].kind, kPartEngine);
    EXPECT_EQ(g_parts[2].design, 1);   // "other"
    EXPECT_EQ(g_parts[3].design, 1);   // "waiting", now in production
    EXPECT_EQ(g_parts[4].kind, 0);
    EXPECT_EQ(g_production_slots[0], 3);
    EXPECT_EQ(g_parts[3].in_production, 1);
    EXPECT_EQ(g_parts[3].ready_date.day, 5);
    EXPECT_EQ(g_production_slots[1], 2);
}

} // namespace
