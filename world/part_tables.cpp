/*
 * Runs the active player's part and design tables. Part records fill from index 1 without gaps, so
 * searches stop at the first empty record. Removal shifts later records down and keeps the stored
 * part indices in step. The design and factory slots advance daily, each finished job handing its
 * slot to the next queued record in table order. copy_parts_to_car_setup reads a car's mounted own
 * parts and derives weight, stability, balance, tank, seat position, drag and downforce from their
 * designs.
 */
#include "world/part_tables.h"

#include <cstring>
#include <initializer_list>
#include <utility>
#include <strings.h>

#include "engine/utilities.h"
#include "world/calendar.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/team_buildings.h"
#include "world/team_money.h"
#include "world/world_tables.h"

// The nine designed kinds, class 0 front through class 8 rear wing; copy_parts_to_car_setup sums
// stability over them.
const int32_t kDesignClassPartKind[kDesignClasses] = {14, 2, 11, 16, 15, 13, 12, 6, 3};


namespace {

constexpr int32_t kLastPart = kPartSlots - 1;
constexpr int32_t kPartTablesLastDesign = kDesignSlots - 1;
// Calendar events of this kind carry a part index in their parameter, which remove_part_record
// keeps in step.
constexpr int32_t kEngineServiceEvent = 15;
constexpr int32_t kProductionRefundExtra = 10'000;
constexpr int32_t kDesignBuilding = 1;
constexpr int32_t kFactoryBuilding = 2;

bool is_designed_kind(int32_t kind) { return kind == 2 || kind == 3 || kind == 6 || (kind >= 11 && kind <= 16); }

// An index stored elsewhere follows its record when record n goes: a later
// one moves down, n itself is gone.
void follow_removal(int32_t& index, int32_t n) {
    // Example with n 5: index 7 becomes 6, index 5 becomes 0 and index 3 stays.
    if (index == n)
        index = 0;
    else if (index > n)
        --index;
}

int32_t work_slot_count(int32_t building_type) {
    const int32_t n = count_finished_buildings(building_type);
    // Clamped to 0..kWorkSlots so the slot loops never run past the ten-entry slot arrays.
    return n < 0 ? 0 : n > kWorkSlots ? kWorkSlots : n;
}

GameDate days_from_today(int32_t days) {
    GameDate d = g_date;
    add_hours_to_date(days * 24, d);
    return d;
}

void credit_refund(int32_t amount) {
    earn_money(g_current_team, amount, LedgerEntry::CreditNotes);
}

// c for work not started or not yet begun to count down; else the share of
// the days still to go. Work of no length gives everything back.
int32_t refund_amount(int32_t cost, int32_t total_days, const GameDate& end, int32_t mode) {
    // While the days left are still at least the total, the countdown has not begun and everything
    // is paid back. Worked: cost 100,000 over 30 days with 10 left gives 100,000 / 30 = 3,333,
    // times 10 = 33,330, since the division comes first.
    if (mode == -1 || total_days <= 0) return cost;
    int32_t left = count_days_until(end);
    if (left >= total_days) return cost;
    return cost / total_days * left;
}

} // namespace

const DesignRecord* find_part_design(const PartRecord& part) {
    // A design index outside 1..399 also yields null, so that part is treated as having no design.
    if (part.kind == 0 || part.design < 1 || part.design > kPartTablesLastDesign) return nullptr;
    return &g_designs[part.design];
}

int32_t part_service_life(int32_t kind, int32_t level, int32_t template_value) {
    switch (kind) {
    // Life grows with level: a gearbox of level 2 gets (1800 + 1200) * 1000 = 3,000,000. Engines
    // get 600,000 whatever the level, and tyres and unlisted kinds keep the template's value.
    case 1:
    case 10: return (1800 + 600 * level) * 1000;
    case 4: return (700 + 100 * level) * 1000;
    case 5:
    case 7: return (525 + 75 * level) * 1000;
    case 9: return 600 * 1000;
    default: return is_designed_kind(kind) ? (900 + 300 * level) * 1000 : template_value;
    }
}

int32_t add_part_record(PartRecord& part_template) {
    // The template itself is changed before it is copied, so the caller sees the reset usage and
    // new life.
    part_template.distance = 0;
    part_template.life_distance = part_service_life(part_template.kind, part_template.quality, part_template.life_distance);
    for (int32_t i = 1; i <= kLastPart; ++i) {
        if (g_parts[i].kind != 0) continue;
        g_parts[i] = part_template;
        return i;
    }
    return 0;
}

void remove_part_record(int32_t n) {
    if (n < 1 || n > kLastPart) return;
    int32_t i = n;
    // Shifts each later record down one place until an empty record or the table's end, then
    // clears the last moved-from slot.
    for (; i < kLastPart && g_parts[i + 1].kind != 0; ++i) g_parts[i] = g_parts[i + 1];
    g_parts[i] = PartRecord{};

    // The holders adjusted are the production slots, the current player's car set-ups (only that
    // player's) and engine-service calendar events in use.
    for (int32_t& slot : g_production_slots) follow_removal(slot, n);
    const int32_t player = current_player_id();
    if (player != 0)
        for (int car = 1; car <= kCarsPerPlayer; ++car)
            for (int32_t& index : g_car_setups[player][car].part_records) follow_removal(index, n);
    for (int s = 1; s < kCalendarSlots; ++s) {
        CalendarEvent& e = g_calendar[s];
        if (e.due.year != kFreeCalendarYear && e.kind == kEngineServiceEvent) follow_removal(e.parameter, n);
    }
}

int32_t find_part_record(int32_t entry_kind, int32_t kind, int32_t location) {
    for (int32_t i = 1; i <= kLastPart && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.entry_kind == entry_kind && p.kind == kind && p.location == location) return i;
    }
    return 0;
}

int32_t list_parts(int32_t* out, int32_t entry_kind, int32_t kind, int32_t location) {
    // out must hold kPartListSize entries; matches past the hundredth are dropped.
    std::memset(out, 0, sizeof(int32_t) * kPartListSize);
    int32_t count = 0;
    for (int32_t i = 1; i <= kLastPart && g_parts[i].kind != 0 && count < kPartListSize; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.entry_kind == entry_kind && p.kind == kind && p.location == location) out[count++] = i;
    }
    return count;
}

int32_t list_parts_sorted(int32_t* out, int32_t entry_kind, int32_t kind, int32_t location) {
    const int32_t count = list_parts(out, entry_kind, kind, location);
    auto before = [](int32_t a, int32_t b) {
        const PartRecord& x = g_parts[a];
        const PartRecord& y = g_parts[b];
        if (x.quality != y.quality) return x.quality > y.quality;
        return strncasecmp(x.name, y.name, sizeof x.name) < 0;
    };
    // A bubble sort that swaps only when strictly before, so records equal in level and name keep
    // table order.
    for (int32_t pass = 0; pass < count; ++pass)
        for (int32_t j = 0; j + 1 < count - pass; ++j)
            if (before(out[j + 1], out[j])) std::swap(out[j], out[j + 1]);
    return count;
}

int32_t find_next_production_order() {
    for (int32_t i = 1; i <= kLastPart && g_parts[i].kind != 0; ++i)
        if (g_parts[i].entry_kind == kEntryOrdered && g_parts[i].in_production == 0) return i;
    return 0;
}

int32_t find_next_queued_design() {
    for (int32_t d = 1; d <= kPartTablesLastDesign && g_designs[d].part_kind != 0; ++d)
        if (g_designs[d].finished == 0 && g_designs[d].in_development == 0) return d;
    return 0;
}

void advance_work_queues(int32_t) {
    // The argument is ignored, and nothing advances during a race weekend.
    if (g_game_state == kStateRaceWeekend) return;

    for (int32_t i = 0, n = work_slot_count(kDesignBuilding); i < n; ++i) {
        const int32_t d = g_design_slots[i];
        // An idle slot (0) is skipped and not refilled here. A job is done once its completion day
        // is not later than today.
        if (d < 1 || d > kPartTablesLastDesign || is_later_day(g_designs[d].completion, g_date)) continue;
        // finished is set and in_development cleared before the search; otherwise this same design
        // would be picked again for its own slot.
        g_designs[d].finished = 1;
        g_designs[d].in_development = 0;
        const int32_t next = find_next_queued_design();
        g_design_slots[i] = next;
        if (next != 0) {
            g_designs[next].completion = days_from_today(g_designs[next].development_days);
            g_designs[next].in_development = 1;
        }
    }

    for (int32_t i = 0, n = work_slot_count(kFactoryBuilding); i < n; ++i) {
        const int32_t p = g_production_slots[i];
        if (p < 1 || p > kLastPart || is_later_day(g_parts[p].ready_date, g_date)) continue;
        // Turning the order into an own part before the search keeps find_next_production_order
        // from choosing it again; its location stays as it was.
        g_parts[p].entry_kind = kEntryOwn;
        g_parts[p].in_production = 0;
        const int32_t next = find_next_production_order();
        g_production_slots[i] = next;
        if (next != 0) {
            g_parts[next].ready_date = days_from_today(g_parts[next].production_days);
            g_parts[next].in_production = 1;
        }
    }
}

void refund_design_cost(int32_t design, int32_t mode) {
    if (design < 1 || design > kPartTablesLastDesign) return;
    const DesignRecord& d = g_designs[design];
    credit_refund(refund_amount(d.development_cost, d.development_days, d.completion, mode));
}

void refund_production_cost(int32_t part, int32_t mode) {
    if (part < 1 || part > kLastPart) return;
    const PartRecord& p = g_parts[part];
    // A production refund is based on the price plus a fixed 10,000.
    credit_refund(refund_amount(p.price + kProductionRefundExtra, p.production_days, p.ready_date, mode));
}

void interpolate_part_weight(PartRecord& part, int32_t lo, int32_t hi) {
    const DesignRecord* d = find_part_design(part);
    const int32_t level = d != nullptr ? d->weight_rating : 0;
    // weight = lo + (hi - lo) * rating / 100,000, truncated: a front wing (2000..3000) with weight
    // rating 50,000 weighs 2,500. A part without a design gets lo.
    part.weight = lo + static_cast<int32_t>(static_cast<double>(hi - lo) * 0.00001 * static_cast<double>(level));
}

void set_part_weight(PartRecord& part) {
    struct Range {
        int32_t kind, lo, hi;
    };
    static constexpr Range kRanges[] = {
        {2, 2000, 3000},   {3, 12000, 14000}, {6, 28000, 48000}, {11, 90000, 120000}, {12, 11000, 13000},
        {13, 9000, 11000}, {14, 3000, 4000},  {15, 1000, 2000},  {16, 10000, 14000},
    };
    // Kinds not in the table keep the weight they had.
    for (const Range& r : kRanges)
        if (r.kind == part.kind) interpolate_part_weight(part, r.lo, r.hi);
}

void copy_parts_to_car_setup(int32_t player, int32_t car) {
    if (player < 1 || player > kMaxPlayers || car < 1 || car > kCarsPerPlayer) return;
    CarSetup& setup = g_car_setups[player][car];
    const DesignRecord* design[kPartKinds + 1] = {};
    for (int32_t k = 1; k <= kPartKinds; ++k) {
        // Location kOnTransporter + car is 7..9, the part mounted on that car; a kind with none
        // mounted gets index 0 and an empty part.
        const int32_t part = find_part_record(kEntryOwn, k, kOnTransporter + car);
        setup.part_records[k] = part;
        setup.parts[k] = part != 0 ? g_parts[part] : PartRecord{};
        design[k] = find_part_design(setup.parts[k]);
    }
    auto main_value = [&](int32_t k) { return design[k] != nullptr ? design[k]->attribute_rating : 0; };
    auto drag = [&](int32_t k) { return design[k] != nullptr ? design[k]->air_resistance : 0; };

    const int32_t team = current_team_or_none();
    setup.engine = g_teams[team].engine;
    const int32_t entry = setup.race_entry;
    // Without a valid race entry, the seat position is not recomputed and no driver weight is
    // counted.
    const bool has_entry = entry >= 0 && entry < kCarSlotCount;
    const int32_t driver = has_entry ? g_car_slots[entry].driver : 0;
    const bool has_driver = driver >= 1 && driver <= kDriverCount;

    if (has_entry) {
        // Worked for height 180: x = (1800 - 1600) * 2.5 = 500, so the band is 2194..2206. A
        // monocoque longer than 2206 gives 2 and a shorter one gives 1; with no monocoque design
        // the length is 0, which gives 1.
        const double x = (g_drivers[has_driver ? driver : 0].height * 10 - 1600) * 2.5;
        const double lo = (x - 15) * 0.4 + 2000;
        const double hi = (x + 15) * 0.4 + 2000;
        const int32_t length = design[kPartMonocoque] != nullptr ? design[kPartMonocoque]->length_mm : 0;
        setup.seat_position = length > hi ? 2 : length < lo ? 1 : 0;
    }

    const int32_t engine = setup.engine >= 1 && setup.engine <= kEngineCount ? setup.engine : 0;
    // Sides count twice against the top hood: sides 60 and hood 30 give 150 / 3 = 50, minus the
    // engine's cooling demand. An engine outside 1..kEngineCount reads record 0.
    setup.balance_offset =
        (2 * main_value(kPartSides) + main_value(kPartTopHood)) / 3 - g_engines[engine].cooling_demand;
    setup.tank_capacity = main_value(kPartFuelTank) + 50;

    int32_t weight = has_entry && has_driver ? g_drivers[driver].weight * 1000 : 0;
    for (int32_t k = 1; k <= kPartKinds; ++k) weight += setup.parts[k].weight;
    setup.weight = weight + setup.ballast;

    int32_t reliability = 0;
    for (int32_t kind : kDesignClassPartKind)
        if (design[kind] != nullptr) reliability += design[kind]->stabilizing;
    // Worked: a stabilizing sum of 600 with suspension 7 gives (600 + 140) / 10 = 74, which is
    // then clamped to 0..100.
    reliability = (reliability + (17 - setup.suspension) * 14) / 10;
    setup.stability = reliability < 0 ? 0 : reliability > 100 ? 100 : reliability;

    // Sums in single precision, weights adding up to 100 each.
    auto weighted = [](std::initializer_list<std::pair<float, int32_t>> terms) {
        float sum = 0.0f;
        for (const auto& t : terms) sum += t.first * static_cast<float>(t.second);
        return round_to_int(static_cast<float>(0.01 * static_cast<double>(sum)));
    };
    setup.drag_value = weighted({{11, drag(kPartFront)},
                                 {18, drag(kPartMonocoque)},
                                 {11, drag(kPartFloor)},
                                 {22, drag(kPartFrontWing)},
                                 {7, drag(kPartTopHood)},
                                 {15, drag(kPartSides)},
                                 {16, drag(kPartRearWing)}});
    setup.downforce_front = weighted({{20, main_value(kPartFront)},
                                      {15, main_value(kPartMonocoque)},
                                      {35, main_value(kPartFloor)},
                                      {30, main_value(kPartFrontWing)}});
    // A higher top hood takes air from the rear wing.
    const float hood_share = 0.4f - 0.004f * static_cast<float>(main_value(kPartTopHood));
    float rear = 15.0f * static_cast<float>(main_value(kPartRearBody)) +
                 15.0f * static_cast<float>(main_value(kPartSides)) +
                 40.0f * static_cast<float>(main_value(kPartFloor)) +
                 30.0f * static_cast<float>(main_value(kPartRearWing)) * hood_share;
    setup.downforce_rear = round_to_int(static_cast<float>(0.01 * static_cast<double>(rear)));
}
