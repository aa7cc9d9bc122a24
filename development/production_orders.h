// Production orders: the days, quality and cost of an order from a finished
// design, the checks before booking, the booking onto the production lines
// (one per finished factory building), cancelling against a refund and the
// estimate of the days until the last order is made. The player's factory
// screen and the development engineer's delegated ordering share them.
#pragma once
#include <cstdint>

#include "world/records/screen_choices.h"

// The player's choices on the order screen, kept in the player's block:
// resource knob x 392..467, material level 1..5, quantity 1..9, page 1 new
// order / 2 orders in production. The design class is the design office's.
constexpr int32_t kResourceKnobLeft = 392;
constexpr int32_t kResourceKnobRight = 467;
constexpr int32_t kMaxOrderQuantity = 9;
constexpr int32_t kMaxMaterialLevel = 5;
constexpr int32_t kOpenOrderLimit = 30;
constexpr int32_t kProductionFee = 10'000;      // per piece, booked as power and the like
constexpr int32_t kMaterialPerQuality = 10'000; // material cost per quality step
constexpr int32_t kPartsPerStore = 10;          // own parts of a kind per store building
constexpr int32_t kFactoryBuilding = 2;

extern ProductionChoices& g_production_choices;   // in the player's record
// The new-game values; and a stored value outside its range read as the
// new-game value.
void reset_production_choices();
void clamp_production_choices();

// What one piece of an order costs and takes.
struct OrderValues {
    int32_t days;      // at least 1
    int32_t quality;   // 1..5
    int32_t cost;      // the order cost of one piece
    int32_t material;  // 1..5
};
// Values for a finished design: by the player's resource knob and material
// choice, or (by_leader 1) by the development engineer's settings.
OrderValues compute_order_values(int32_t by_leader, int32_t design);

// Production lines: one per finished factory building, at most 10.
int32_t count_production_lines();
// The first line without an order, -1 when none.
int32_t find_free_production_line();
// 1 when any line holds an order.
int32_t factory_lines_busy();
// Part records in production (entry kind 17), all or of one part kind.
int32_t count_open_orders(int32_t kind = 0);

// The checks, in order: order list, store space, money (the order cost x
// quantity). 1 when quantity pieces of the design may be booked; a refusal
// shows its message box unless silent. A quantity outside 1..9 is refused
// silently.
int32_t check_production_order(int32_t silent, int32_t design, int32_t quantity, int32_t cost);
// Books quantity pieces of the design at these values; each piece that
// finds a free line goes onto it at once. The leader's orders test the
// money first and are not the player's own. Returns the pieces booked (the
// part table may run out of room).
int32_t place_production_order(int32_t design, const OrderValues& values, int32_t quantity, int32_t by_leader);
// Cancels an order (a part record of entry kind 17): refund, removal and the
// freed line given to the first waiting order. Part 0 cancels nothing, but
// the first free line still takes a waiting order. Returns the refund, -1
// when the record is not an order.
int32_t cancel_production_order(int32_t part);
// A free line takes the first waiting order: its finish date is today plus
// its production days.
void fill_free_production_line(int32_t line);

// The open orders, their summed order costs and the days until the last is
// made, scheduled over the real line table.
struct ProductionEstimate {
    int32_t count;
    int64_t cost;
    int32_t days;
};
ProductionEstimate estimate_production_time();
// Days to go of an order (its production days while it waits) and its
// progress bar: days left over production days in 1/100,000.
int32_t order_days_left(int32_t part);
int32_t order_progress(int32_t part);

