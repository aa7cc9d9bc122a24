// The active player's part and design tables and the primitives every
// workshop, market and leader shares: append with service life, delete with
// compaction, search and listing, the daily step of the design and
// production queues, refunds, a designed part's weight and icon, and the
// copy of a car's mounted parts into its set-up with the values derived
// from them.
#pragma once
#include <cstdint>

#include "world/records/car_setup.h"
#include "world/records/design_record.h"
#include "world/records/part_record.h"

constexpr int kDesignClasses = 9;
constexpr int kPartSlots = 1000;    // 1..999 usable, and room for the end marker
constexpr int kDesignSlots = 400;   // 1..399 usable
constexpr int kPartListSize = 100;  // the callers' lists of part indices
constexpr int kWorkSlots = 10;      // design and production slots: at most 10 buildings each

// Part kinds (1..16).
constexpr int32_t kPartRadiator = 1;
constexpr int32_t kPartFrontWing = 2;
constexpr int32_t kPartRearWing = 3;
constexpr int32_t kPartElectronics = 4;
constexpr int32_t kPartSuspension = 5;
constexpr int32_t kPartFuelTank = 6;
constexpr int32_t kPartBrakes = 7;
constexpr int32_t kPartTyres = 8;
constexpr int32_t kPartEngine = 9;
constexpr int32_t kPartGearbox = 10;
constexpr int32_t kPartMonocoque = 11;
constexpr int32_t kPartRearBody = 12;
constexpr int32_t kPartFloor = 13;
constexpr int32_t kPartFront = 14;
constexpr int32_t kPartTopHood = 15;
constexpr int32_t kPartSides = 16;
constexpr int kPartKinds = 16;

// Entry kinds and locations of a part.
constexpr int32_t kEntryOwn = 14;
constexpr int32_t kEntryOrdered = 17;
constexpr int32_t kEntryMarketDesigned = 18;
constexpr int32_t kEntryMarket = 19;
constexpr int32_t kInStore = 5;
constexpr int32_t kOnTransporter = 6;
constexpr int32_t kOnCar1 = 7;   // 7..9: mounted on car 1..3

// The part kind of each design class 0..8.
extern const int32_t kDesignClassPartKind[kDesignClasses];

extern PartRecord (&g_parts)[kPartSlots];
extern DesignRecord (&g_designs)[kDesignSlots];
// The record found by the last part search (0 = none); several screens keep
// their selected part in it.
// The next design number per design class 0..8; back to 1 on 1 January.
extern int32_t (&g_design_counter)[kDesignClasses];
// The design (DesignRecord index) each finished design building works on,
// and the production order (PartRecord index) of each finished factory; 0 idle.
extern int32_t (&g_design_slots)[kWorkSlots];
extern int32_t (&g_production_slots)[kWorkSlots];

// Copies the template (usage 0, service life by kind and level) into the
// first free slot; returns its index, 0 when the table is full.
int32_t add_part_record(PartRecord& part_template);
// Deletes record n and closes the gap. Every stored index of a later record
// moves down with it; one that pointed at n itself is cleared, so no later
// write-back lands on another part. n outside 1..999 does nothing.
void remove_part_record(int32_t n);
// The first record with these values, 0 when there is none.
[[nodiscard]] int32_t find_part_record(int32_t entry_kind, int32_t kind, int32_t location);
// Fills out (100 entries, cleared first) with the matching indices in table
// order, at most 100 of them; returns the count.
int32_t list_parts(int32_t* out, int32_t entry_kind, int32_t kind, int32_t location);
// As list_parts, ordered by level (highest first), equal levels by name
// ignoring case.
int32_t list_parts_sorted(int32_t* out, int32_t entry_kind, int32_t kind, int32_t location);
int32_t find_next_production_order();
int32_t find_next_queued_design();
// The daily step of both queues (not while a race weekend runs).
void advance_work_queues(int32_t argument = 0);
// Money back for a cancelled design or production order; mode -1 when the
// work never started.
void refund_design_cost(int32_t design, int32_t mode);
void refund_production_cost(int32_t part, int32_t mode);
// A designed part's weight from its design's weight level.
void interpolate_part_weight(PartRecord& part, int32_t lo, int32_t hi);
void set_part_weight(PartRecord& part);
// The design a designed part was made to, null for a bought-in or empty part.
const DesignRecord* find_part_design(const PartRecord& part);
// The car's part copies and the values derived from the mounted parts.
void copy_parts_to_car_setup(int32_t player, int32_t car);

// Service life (usage units) of a part of this kind and level; the
// template's own value for the kinds that have none.
int32_t part_service_life(int32_t kind, int32_t level, int32_t template_value);
