// The cars' part copies go back into the part table after a weekend, and a
// copy whose record has changed under it overwrites nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "world/car_part_copies.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"

namespace {

// Player 3 is at the turn; record p holds a part of the kind, and car of
// player id holds a worn copy of it.
void mount(int32_t id, int32_t car, int32_t kind, int32_t p) {
    g_parts[p].kind = kind;
    g_parts[p].condition = 100;
    CarSetup& s = g_car_setups[id][car];
    s.part_records[kind] = p;
    s.parts[kind] = g_parts[p];
    s.parts[kind].condition = 60 + car;
    s.parts[kind].distance = 1000 * car;
}

TEST(CarPartCopies, WornCopiesGoBackToTheirRecords) {
    std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
    g_turn_order[1] = 3;
    g_turn_position = 1;
    mount(3, 1, kPartBrakes, 1);
    mount(3, 2, kPartBrakes, 2);
    mount(3, 3, kPartBrakes, 3);    // the spare car, left at home
    mount(2, 1, kPartGearbox, 4);   // another player's car
    mount(3, 2, kPartSides, 5);
    g_parts[5].kind = kPartFront;   // the record holds another part now
    mount(3, 1, kPartRearWing, 6);
    g_car_setups[3][1].part_records[kPartRearWing] = kPartSlots;   // beyond the table
    g_spare_car_taken[3] = 0;

    copy_car_parts_to_part_table();
    EXPECT_EQ(g_parts[1].condition, 61);
    EXPECT_EQ(g_parts[1].distance, 1000);
    EXPECT_EQ(g_parts[2].condition, 62);
    EXPECT_EQ(g_parts[3].condition, 100) << "the spare car stayed at home";
    EXPECT_EQ(g_parts[4].condition, 100) << "not the player at the turn";
    EXPECT_EQ(g_parts[5].kind, kPartFront) << "a changed record is left alone";
    EXPECT_EQ(g_parts[6].condition, 100);

    g_spare_car_taken[3] = 1;
    copy_car_parts_to_part_table();
    EXPECT_EQ(g_parts[3].condition, 63);

    g_turn_position = 0;   // nobody at the turn: nothing
    g_parts[1].condition = 100;
    copy_car_parts_to_part_table();
    EXPECT_EQ(g_parts[1].condition, 100);
}

} // namespace
