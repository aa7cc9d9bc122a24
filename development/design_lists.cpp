/*
 * Builds the design office's lists and queue figures from the global design table g_designs and
 * part table g_parts. Designs are filtered by part kind and finished word and sorted by a rating
 * key, and a design's own parts are counted. The file also finds development slots in
 * g_design_slots, erases finished designs, cancels pending ones and simulates the development
 * queue day by day. The number of usable slots follows the finished design buildings, clamped to
 * kWorkSlots. Every scan of the design table stops at the first record whose part_kind is 0, so
 * used records must sit together from index 1.
 */
#include "development/design_lists.h"

#include <cstring>
#include <utility>

#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/team_buildings.h"

namespace {

constexpr int32_t kDesignListsDesignBuilding = 1;
constexpr int32_t kMountedPartMark = 10000;

// Index 0 is never a design. Loops use this test as their end condition, so a record with
// part_kind 0 ends the scan even if used records follow it.
bool design_lists_used(int32_t d) { return d >= 1 && d < kDesignSlots && g_designs[d].part_kind != 0; }

int32_t development_slot_count() {
    const int32_t n = count_finished_buildings(kDesignListsDesignBuilding);
    // A negative building count gives 0 slots, so both slot searches return -1. A count above
    // kWorkSlots is cut to kWorkSlots.
    return n < 0 ? 0 : n > kWorkSlots ? kWorkSlots : n;
}

bool is_module(const PartRecord& p, int32_t design) {
    // A design_class of 255 or an engine kind excludes the part even when it names the design.
    return p.design == design && p.design_class != 255 && p.kind != kPartEngine;
}

} // namespace

int32_t design_sort_value(int32_t design, int32_t key) {
    if (!design_lists_used(design)) return 0;
    const DesignRecord& d = g_designs[design];
    // For a fuel tank, key 4 is turned into key 5, so sorting tanks by air resistance sorts them
    // by stabilizing instead.
    if (key == 4 && d.part_kind == kPartFuelTank) key = 5;
    switch (key) {
    case 1: return d.cost_rating;
    case 2: return d.volume_rating;
    case 3: return d.attribute_rating;
    case 4: return d.air_resistance;
    case 5: return d.stabilizing;
    // Year 3, version 12 gives 3012, so a later year outranks any version, and within a year the
    // higher version sorts first.
    case 6: return d.year * 1000 + d.version;
    default: return 0;
    }
}

int32_t list_designs(int32_t finished, int32_t* list, int32_t part_kind, int32_t key) {
    // All kDesignListSize entries are zeroed, so entries past the returned count read 0.
    std::memset(list, 0, sizeof(int32_t) * kDesignListSize);
    int32_t count = 0;
    // Collection stops at the first unused record or when 100 entries are filled; designs beyond
    // that are left out.
    for (int32_t d = 1; design_lists_used(d) && count < kDesignListSize; ++d)
        if (g_designs[d].part_kind == part_kind && g_designs[d].finished == finished) list[count++] = d;
    // Lists of 0 or 1 entries and keys outside 1..6 keep table order. Sorting orders largest
    // first; values 5, 9, 9 end as 9, 9, 5 with the two 9s still in table order.
    if (key < 1 || key > 6 || count < 2) return count;
    // Neighbours swap only when the left one sorts strictly lower.
    for (int32_t pass = 0; pass < count; ++pass)
        for (int32_t j = 0; j + 1 < count - pass; ++j)
            if (design_sort_value(list[j], key) < design_sort_value(list[j + 1], key)) std::swap(list[j], list[j + 1]);
    return count;
}

int32_t count_design_parts(int32_t design) {
    if (!design_lists_used(design)) return 0;
    int32_t n = 0;
    bool mounted = false;
    // The part table is scanned from 1 up to the first part of kind 0.
    for (int32_t p = 1; p < kPartSlots && g_parts[p].kind != 0; ++p) {
        if (!is_module(g_parts[p], design)) continue;
        ++n;
        // Any of the three car locations starting at kOnCar1 counts as mounted.
        if (g_parts[p].location >= kOnCar1 && g_parts[p].location <= kOnCar1 + 2) mounted = true;
    }
    // Three parts with one mounted return 10003; callers separate the flag from the count with
    // kMountedPartMark.
    return mounted ? n + kMountedPartMark : n;
}

int32_t find_free_development_slot() {
    for (int32_t s = 0, n = development_slot_count(); s < n; ++s)
        if (g_design_slots[s] == 0) return s;
    return -1;
}

int32_t find_development_slot_of(int32_t design) {
    for (int32_t s = 0, n = development_slot_count(); s < n; ++s)
        if (g_design_slots[s] == design) return s;
    return -1;
}

int32_t erase_finished_design(int32_t design) {
    // Only a used record with finished word 1 can be erased.
    if (!design_lists_used(design) || g_designs[design].finished != 1) return 0;
    int32_t finished_of_kind = 0;
    for (int32_t d = 1; design_lists_used(d); ++d)
        if (g_designs[d].part_kind == g_designs[design].part_kind && g_designs[d].finished == 1) ++finished_of_kind;
    // The count includes the design itself, so at least one other finished design of the same part
    // kind must exist.
    if (finished_of_kind <= 1) return 0;
    erase_design_parts(design);
    erase_design_record(design);
    return 1;
}

int32_t cancel_design_order(int32_t design) {
    // Only a pending record (finished word 0) can be cancelled; anything else returns -1.
    if (!design_lists_used(design) || g_designs[design].finished != 0) return -1;
    const int32_t slot = find_development_slot_of(design);
    const int32_t credited = ledger_amount(LedgerEntry::CreditNotes);
    refund_design_cost(design, slot < 0 ? -1 : slot);
    // The refund is measured as the growth of the ledger's credit notes around refund_design_cost,
    // so the return equals whatever that call credits.
    const int32_t refund = ledger_amount(LedgerEntry::CreditNotes) - credited;
    release_design_version(design);
    erase_design_record(design);
    if (slot >= 0) {
        // The freed slot goes to the next queued design; a result of 0 leaves the slot free.
        const int32_t next = find_next_queued_design();
        g_design_slots[slot] = next;
        if (next != 0) {
            DesignRecord& d = g_designs[next];
            d.completion = g_date;
            // Completion is today plus development_days × 24 hours, and the design is marked as in
            // development.
            add_hours_to_date(d.development_days * 24, d.completion);
            d.in_development = 1;
        }
    }
    return refund;
}

DesignQueueTotals compute_design_queue_totals() {
    DesignQueueTotals t = {};
    // Waiting designs are pending ones not yet in development, kept in table order. Indices stay
    // below kDesignSlots, so the array cannot overflow.
    int32_t waiting[kDesignSlots] = {};
    int32_t waiting_count = 0;
    for (int32_t d = 1; design_lists_used(d); ++d) {
        const DesignRecord& r = g_designs[d];
        if (r.finished != 0) continue;
        ++t.count;
        t.price += r.development_cost;
        if (r.in_development == 0) waiting[waiting_count++] = d;
    }
    // The slots start as they stand: a running design counts its days to
    // go (at least the midnight that finishes it), a free slot stays free
    // until the next order or cancellation fills it.
    const int32_t n = development_slot_count();
    int32_t left[kWorkSlots] = {};
    int32_t busy[kWorkSlots] = {};
    for (int32_t k = 0; k < n; ++k) {
        const int32_t d = g_design_slots[k];
        if (!design_lists_used(d)) continue;
        const int32_t days = count_days_until(g_designs[d].completion);
        left[k] = days < 1 ? 1 : days;
    }
    // Each outer round is one day. A busy slot counts the day, and when its days reach 0 it takes
    // the next waiting design, at least 1 day long. Example: two slots, the first with 2 days left
    // and the second free, and one waiting 3-day design: the first slot is busy for 2 + 3 = 5
    // days, the free one for 0, so days is 5.
    int32_t next = 0;
    for (bool running = true; running;) {
        running = false;
        for (int32_t k = 0; k < n; ++k) {
            if (left[k] <= 0) continue;
            running = true;
            ++busy[k];
            if (--left[k] == 0 && next < waiting_count) {
                const int32_t days = g_designs[waiting[next++]].development_days;
                left[k] = days < 1 ? 1 : days;
            }
        }
    }
    // The total days are the longest busy run of any slot; with no slots they stay 0.
    for (int32_t k = 0; k < n; ++k)
        if (busy[k] > t.days) t.days = busy[k];
    return t;
}
