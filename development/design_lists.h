// The design office's lists of finished and pending designs of a class,
// erasing a finished design and cancelling a pending one, the development
// slots and the totals of the design queue.
#pragma once
#include <cstdint>

constexpr int kDesignListSize = 100;
// The office takes no order ("Order list is full.") while more designs than
// this are pending in all classes (the count of compute_design_queue_totals).
constexpr int32_t kPendingDesignLimit = 30;

// Fills list (kDesignListSize entries, cleared first) with the designs of
// the part kind whose finished word equals finished (1 finished, 0
// pending), in table order and at most 100, then sorts them by key 1..6
// (largest first, equal values keep table order): 1 cost, 2 volume,
// 3 attribute, 4 air resistance (stabilizing for the fuel tank),
// 5 stabilizing, 6 year x 1000 + version. Another key leaves table order.
// Returns the count.
int32_t list_designs(int32_t finished, int32_t* list, int32_t part_kind, int32_t key);
// The value a design sorts by under the key.
int32_t design_sort_value(int32_t design, int32_t key);

// The parts made from the design (not bought in, not engines), whatever
// their place or entry kind; + 10000 when one of them is mounted on a car.
int32_t count_design_parts(int32_t design);

// Development slots: one per finished design building (at most 10). The
// first free one, and the one holding the design; -1 when none.
int32_t find_free_development_slot();
int32_t find_development_slot_of(int32_t design);

// Erases a finished design with its parts. Refused (0) for the last
// finished design of its class or for a record that is not a finished
// design; the caller has asked about the parts. Nothing is refunded and
// the family keeps its latest version.
int32_t erase_finished_design(int32_t design);
// Cancels a waiting or running design: the refund (the full price while it
// waits or has not started counting down, else the price per day times the
// days to go) to the money and the ledger's credit notes, the family's
// version released, the record removed, and a slot it held given to the
// first waiting design. Returns the refund, -1 when refused (not pending).
int32_t cancel_design_order(int32_t design);

// The queue: pending designs, the days until all are done when every
// development slot takes the first waiting design as soon as it frees, and
// their summed price.
struct DesignQueueTotals {
    int32_t count;
    int32_t days;
    int64_t price;
};
DesignQueueTotals compute_design_queue_totals();
