// The chief designer's delegated work: every midnight, for each free
// development slot, either a further development of a design that has
// gathered points or a new design of a class, made through the design
// draft the way the player makes them and steered by the leaders'
// design settings.
#pragma once
#include <cstdint>

// The clock's midnight step. Does nothing in a race weekend, without
// delegation or without a chief designer; leaves the office's draft as it
// found it.
void design_parts_by_leader(int32_t argument = 0);

// The class order of new designs: classes 0..8 shuffled by neighbour swaps,
// the cursor at its first entry.
void shuffle_design_order();
// 1 when the round of nine new designs is through.
int32_t is_design_order_done();
// 1 when no design of the same family has a higher version.
int32_t is_newest_design_version(int32_t design);
// 1 when the design's dimensions keep within this year's rule maxima.
int32_t is_design_within_rules(int32_t design);
// The first finished, legal, newest design with at least 30 unspent points
// (or 160 points with some unspent); 0 when none.
int32_t find_redesign_candidate();
// The first class without a legal design, finished or pending; -1 when
// every class has one.
int32_t find_class_without_legal_design();
