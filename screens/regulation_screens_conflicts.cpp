// The designs and parts that a rule change has made illegal: counted for
// the new-regulations screen and erased on the player's word.
#include "platform/trace.h"
#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/part_tables.h"
#include "screens/regulation_screens.h"
#include "world/regulations.h"

// Returns the first class c whose kDesignClassPartKind entry equals kind, found by a linear
// search, or -1 when no class matches.
int32_t design_class_of_kind(int32_t kind) {
    for (int32_t c = 0; c < kDesignClasses; ++c)
        if (kDesignClassPartKind[c] == kind) return c;
    return -1;
}

int32_t design_breaks_rules(int32_t design) {
    // Design numbers start at 1. A number out of range, or a design whose part kind maps to no
    // class, counts as within the rules.
    if (design < 1 || design >= kDesignSlots) return 0;
    const DesignRecord& d = g_designs[design];
    const int32_t c = design_class_of_kind(d.part_kind);
    if (c < 0) return 0;
    // A design breaks the rules when any one dimension is strictly greater than its class's limit.
    // With a length limit of 4600, a length of 4600 passes and 4601 breaks.
    return d.length_mm > g_max_length[c] || d.width_mm > g_max_width[c] || d.height_mm > g_max_height[c] ? 1 : 0;
}

void count_modules_of_design(int32_t design, int32_t& completed, int32_t& in_production) {
    // The part table is read from slot 1 and ends at the first record of kind 0, so parts after
    // such a gap are never counted.
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        // Parts of other designs, parts whose design_class is 255 and parts of kind kPartEngine
        // are left out.
        if (p.design != design || p.design_class == 255 || p.kind == kPartEngine) continue;
        // Only parts in the store or in one of the three places kOnCar1 to kOnCar1 + 2 are
        // counted.
        const bool counted_place = p.location == kInStore || (p.location >= kOnCar1 && p.location <= kOnCar1 + 2);
        if (!counted_place) continue;
        // The two counts are only added to and never reset, so the caller must start them at zero.
        // Entry kinds other than own and ordered go into neither count.
        if (p.entry_kind == kEntryOwn) ++completed;
        else if (p.entry_kind == kEntryOrdered) ++in_production;
    }
}

RuleConflictCounts count_designs_breaking_rules() {
    // The braces set all four counters to zero, which the accumulating count_modules_of_design
    // relies on.
    RuleConflictCounts n{};
    for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0; ++d) {
        if (!design_breaks_rules(d)) continue;
        // A breaking design counts as completed when finished, otherwise as in production. Its
        // modules add to the same totals for every breaking design.
        if (g_designs[d].finished) ++n.designs_completed;
        else ++n.designs_in_production;
        count_modules_of_design(d, n.modules_completed, n.modules_in_production);
    }
    return n;
}

namespace {

// Parts of the class mounted on the cars whose design breaks the rules.
int32_t count_car_parts_breaking_rules(int32_t c) {
    int32_t n = 0;
    // Unlike count_modules_of_design, this count skips no design_class and no engines, and it
    // covers only the three car places.
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.kind == kDesignClassPartKind[c] && p.location >= kOnCar1 && p.location <= kOnCar1 + 2 &&
            design_breaks_rules(p.design))
            ++n;
    }
    return n;
}

// What the erasing leaves a class whose parts on the cars it takes: the
// finished designs within the rules and the own parts made from them.
void trace_erased_class(int32_t c, int32_t car_parts) {
    int32_t designs = 0, parts = 0;
    // Finished designs of the class's part kind that now fit the limits.
    for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0; ++d)
        if (g_designs[d].part_kind == kDesignClassPartKind[c] && g_designs[d].finished && !design_breaks_rules(d))
            ++designs;
    // Own parts of the class made from legal designs, excluding design_class 255.
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.kind == kDesignClassPartKind[c] && p.entry_kind == kEntryOwn && p.design_class != 255 &&
            !design_breaks_rules(p.design))
            ++parts;
    }
    // The trace runs after the erasing, so the counts describe what is left.
    plat::trace("regulations", "class %d: %d parts on the cars erased, %d legal designs and %d parts left", c,
                car_parts, designs, parts);
}

}  // namespace

void erase_designs_breaking_rules(int32_t modules_only) {
    int32_t car_parts[kDesignClasses];
    // The car parts are counted before any design's parts are erased, so the trace can still
    // report how many were on the cars.
    for (int32_t c = 0; c < kDesignClasses; ++c) car_parts[c] = count_car_parts_breaking_rules(c);
    for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0; ++d)
        if (design_breaks_rules(d)) erase_design_parts(d);
    for (int32_t c = 0; c < kDesignClasses; ++c)
        if (car_parts[c] > 0) trace_erased_class(c, car_parts[c]);
    // When modules_only is nonzero, only the parts go: the design records and the work slots stay
    // as they are.
    if (modules_only) return;
    int32_t erased = 0;
    // d only advances past a legal design. The loop ends at the first empty record.
    for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0;) {
        if (!design_breaks_rules(d)) {
            ++d;
            continue;
        }
        // The work slots that held d are noted before its record is erased, because the erasure
        // renumbers the later designs.
        bool held[kWorkSlots] = {};
        for (int32_t s = 0; s < kWorkSlots; ++s) held[s] = g_design_slots[s] == d;
        // Later designs move down one slot: the same number is examined again.
        erase_design_record(d);
        ++erased;
        for (int32_t s = 0; s < kWorkSlots; ++s) {
            if (!held[s]) continue;
            // Each freed slot takes the next queued design. A number outside 1 to kDesignSlots - 1
            // is still stored in the slot, but no development starts.
            const int32_t next = find_next_queued_design();
            g_design_slots[s] = next;
            if (next < 1 || next >= kDesignSlots) continue;
            DesignRecord& n = g_designs[next];
            n.completion = g_date;
            // Completion is today plus development_days in hours. For example, 5 days adds 120
            // hours.
            add_hours_to_date(n.development_days * 24, n.completion);
            n.in_development = 1;
        }
    }
    plat::trace("regulations", "%d designs erased", erased);
}
