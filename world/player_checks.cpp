/*
 * Checks a player's design table and leader settings word by word against fixed ranges and reports
 * the first fault found as a short reason, or nullptr when all pass. check_player_designs takes
 * the used design records from index 1 up to the first empty kind and checks each one with
 * check_design. It then requires every record after that gap to be empty, every development slot
 * to point into the used range at a design in development with no repeats, and every class counter
 * to be in range. check_leader_settings tests flags, budgets, levels, quantities, selectors, the
 * fuel knob and the class order the same way.
 */
#include "world/player_checks.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "world/part_tables.h"

namespace {

// Far beyond any figure the game reaches, and small enough that sums and
// products of them stay inside 32 bits.
constexpr int32_t kMaxDimension = 100'000;       // mm
constexpr int32_t kMaxDays = 10'000;
constexpr int32_t kMaxPrice = 100'000'000;
constexpr int32_t kMaxVersion = 9'999;
constexpr int32_t kMaxCounter = 99'999;
constexpr int32_t kMaxPoints = 160;
constexpr int32_t kMaxSpentPoints = 10'000;
constexpr int32_t kModelNames = 70;
constexpr int32_t kMaxKnobCoordinate = 639;

// Both bounds are inclusive: in(5, 0, 5) holds and in(6, 0, 5) does not.
bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool flag(int32_t v) { return v == 0 || v == 1; }

// A record's kind must be one of the entries of kDesignClassPartKind; any other value is refused
// as "design kind".
bool designed_kind(int32_t kind) {
    return std::find(std::begin(kDesignClassPartKind), std::end(kDesignClassPartKind), kind) !=
           std::end(kDesignClassPartKind);
}

// Only each field's range is tested, so a day of 31 passes in every month.
bool sound_date(const GameDate& d) {
    return in(d.hour, 0, 23) && in(d.day, 1, 31) && in(d.month, 1, 12) && in(d.year, 1900, 9999);
}

// The tests run in a fixed order and the first one that fails names the reason, so a record with
// both a bad kind and a bad name reports "design kind".
const char* check_design(const DesignRecord& d) {
    if (!designed_kind(d.part_kind)) return "design kind";
    // A design may not be finished and in development at once; both set to 1 is refused even
    // though each is a valid flag.
    if (!flag(d.player_made) || !flag(d.finished) || !flag(d.in_development) || (d.finished && d.in_development) ||
        !flag(d.used_flag))
        return "design state";
    // The version may not pass latest_version: with a latest version of 3, version 4 is refused.
    if (!in(d.latest_version, 0, kMaxVersion) || !in(d.version, 0, d.latest_version)) return "design version";
    // The name must hold a terminator inside its array, so that later string reads stop within the
    // record.
    if (std::memchr(d.name, '\0', sizeof d.name) == nullptr) return "design name";
    if (!in(d.year, 1900, 9999)) return "design year";
    if (!in(d.model, 0, kModelNames - 1)) return "design model";
    if (!in(d.length_mm, 0, kMaxDimension) || !in(d.width_mm, 0, kMaxDimension) || !in(d.height_mm, 0, kMaxDimension))
        return "design size";
    for (int32_t rating : {d.cost_rating, d.volume_rating, d.attribute_rating, d.attribute_limit, d.air_resistance,
                           d.stabilizing, d.pending_air_gain})
        if (!in(rating, 0, 100)) return "design rating";
    // The weight rating has a wider range than the other ratings, and quality starts at 1, not 0.
    if (!in(d.weight_rating, 0, 100'000) || !in(d.quality, 1, 5)) return "design rating";
    if (!in(d.development_days, 0, kMaxDays) || !in(d.development_cost, 0, kMaxPrice)) return "design cost";
    // The completion date is only checked while the design is in development; other designs may
    // hold any date there.
    if (d.in_development && !sound_date(d.completion)) return "design date";
    if (!in(d.experience, 0, kMaxPoints) || !in(d.experience_used, 0, kMaxSpentPoints)) return "design points";
    return nullptr;
}

bool sound_selector(const LeaderSelector& s) {
    return in(s.x, 0, kMaxKnobCoordinate) && in(s.y, 0, kMaxKnobCoordinate) && in(s.region, 1, 7);
}

} // namespace

const char* check_player_designs(const DesignRecord (&designs)[400], const int32_t (&slots)[10],
                                 const int32_t (&counters)[9]) {
    // Record 0 is not checked. end ends one past the last used record: with records 1..3 used and
    // 4 empty, end is 4.
    int32_t end = 1;
    while (end < kDesignSlots && designs[end].part_kind != 0) {
        if (const char* bad = check_design(designs[end])) return bad;
        ++end;
    }
    // A used record after the first empty one is refused, which keeps the used records contiguous.
    for (int32_t d = end; d < kDesignSlots; ++d)
        if (designs[d].part_kind != 0) return "design table";
    for (int32_t s = 0; s < 10; ++s) {
        const int32_t d = slots[s];
        if (d == 0) continue;
        // With end 4, a slot may hold only designs 1..3, and the design it holds must be in
        // development.
        if (!in(d, 1, end - 1) || designs[d].in_development != 1) return "design slots";
        // Each slot is compared only with the slots before it. Empty slots were skipped above, so
        // several zeros are allowed but the same design twice is not.
        for (int32_t o = 0; o < s; ++o)
            if (slots[o] == d) return "design slots";
    }
    // A counter of 0 is refused as well as one above kMaxCounter.
    for (int32_t c : counters)
        if (!in(c, 1, kMaxCounter)) return "design counters";
    return nullptr;
}

const char* check_leader_settings(const LeaderSettings& s) {
    for (int32_t f : {s.design_delegated, s.one_setting_for_all, s.design_page, s.tunnel_delegated,
                      s.production_delegated, s.assembly_delegated, s.purchasing_delegated, s.loaded_by_leader})
        if (!flag(f)) return "leader flags";
    for (int32_t e = 0; e < kLeaderDesignEntries; ++e) {
        // Every design entry's two budgets and two selectors are checked; each selector needs both
        // coordinates in 0..639 and a region of 1..7.
        if (!in(s.redesign_budget[e], 0, 109) || !in(s.new_design_budget[e], 0, 109)) return "leader budgets";
        if (!sound_selector(s.redesign_aims[e]) || !sound_selector(s.new_design_shape[e])) return "leader selectors";
    }
    for (int32_t level : {s.wing_setting, s.material_setting, s.resource_setting, s.parts_bought_level})
        if (!in(level, 0, 109)) return "leader levels";
    if (!in(s.spare_quantity, 0, 120) || !in(s.stock_quantity, 0, 120)) return "leader quantities";
    for (const LeaderSelector* cars : {&s.tunnel_cars, &s.production_cars, &s.assembly_cars, &s.purchasing_cars})
        if (!sound_selector(*cars)) return "leader selectors";
    if (!in(s.fuel_knob, 298, 366) || !in(s.fuel_value, 50, 150)) return "leader fuel tank";
    // The cursor may stand one past kLeaderClassOrder, and each class-order entry may be -1 or
    // 0..8.
    if (!in(s.class_order_cursor, 0, kLeaderClassOrder + 1)) return "leader class order";
    for (int32_t c : s.class_order)
        if (!in(c, -1, 8)) return "leader class order";
    return nullptr;
}
