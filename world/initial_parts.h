// A new team's first designs and parts, its engine as a part, and the
// bought-in parts of the market that is emptied and refilled every season.
#pragma once
#include <cstdint>

#include "world/records/part_record.h"

// The part the makers fill and hand to add_part_record.
extern PartRecord g_part_template;

// Team strength 1..9 as a part level 1..5.
int32_t strength_to_level(int32_t strength);

// One design of the class (0..8) for the current team, grown until it beats
// the team's model value, and count own parts made from it in the store.
// Variant 0 or 1 sizes a monocoque for race driver 1 or 2. Nothing is made
// when the design table is full.
void create_initial_design(int32_t variant, int32_t design_class, int32_t count, int32_t level);

// Removes the market's offers (entry kinds 19, and 18 of the designed kinds)
// from the part table.
void clear_market_parts();

// The current team's engine as a part of this entry kind (nothing for a
// team without an engine).
void make_engine_part(int32_t entry_kind);

// One bought-in part each; entry kind 19 puts it on the market, 14 into the
// team's store; level 0 draws any quality.
void make_market_electronics(int32_t entry_kind, int32_t level);
void make_market_radiator(int32_t entry_kind, int32_t level);
void make_market_brakes(int32_t entry_kind, int32_t level);
void make_market_suspension(int32_t entry_kind, int32_t level);
void make_market_gearbox(int32_t entry_kind, int32_t level);

// The season's market: emptied, then 20 offers of each bought-in kind drawn
// from the year alone (the generator is seeded with year x 10 first and
// from the clock afterwards), so every player sees the same market.
void refill_parts_market();
