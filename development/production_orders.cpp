/*
 * Works out the days, quality and cost of a factory order, checks an order against the order
 * limit, store space and money, books it as ordered part records, and cancels, schedules and
 * estimates such orders. Orders live in `g_parts` with entry kind `kEntryOrdered`, and the lines
 * are the first `count_production_lines()` entries of `g_production_slots`, each holding the part
 * it works on or 0. `place_production_order` starts pieces on free lines, and
 * `fill_free_production_line` hands a line the next waiting order after a cancel. Callers compute
 * values with `compute_order_values`, pass them through `check_production_order`, then book them
 * with `place_production_order`.
 */
#include "development/production_orders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "development/factory_screen.h"
#include "engine/message_box.h"
#include "world/current_team.h"
#include "world/design_store.h"
#include "world/engineer_record.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/live_player.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/records/player_state.h"
#include "world/service_calls.h"
#include "world/supplier_share.h"
#include "world/team_buildings.h"
#include "world/team_engineer.h"
#include "world/team_money.h"
#include "world/world_tables.h"

// A reference into the live player's record, so the screen's choices are read and written in place
// there.
ProductionChoices& g_production_choices = g_live_player.production_screen;

namespace {

constexpr int32_t kOrdersDevelopmentEngineerJob = 2;
constexpr int32_t kProductionSection = 2;
constexpr int32_t kOrdersStoreBuilding = 5;
constexpr int32_t kLeaderSettingRange = 109;
constexpr int32_t kOrdersLastPart = kPartSlots - 1;

// Per design class, the day and cost bounds; the resource setting moves an order linearly from the
// low bound to the high one.
struct ClassRange {
    int32_t days_lo, days_hi, cost_lo, cost_hi;
};
constexpr ClassRange kClassRanges[kDesignClasses] = {
    {3, 7, 5'000, 25'000},  {2, 6, 5'000, 25'000},  {8, 16, 5'000, 25'000},
    {4, 8, 15'000, 75'000}, {2, 5, 5'000, 25'000},  {2, 6, 8'000, 40'000},
    {3, 11, 15'000, 75'000}, {5, 9, 4'000, 20'000}, {2, 6, 15'000, 75'000},
};

// Finished designs only; index 0 and unused slots never qualify.
bool is_finished_design(int32_t d) {
    return d >= 1 && d < kDesignSlots && g_designs[d].part_kind != 0 && g_designs[d].finished == 1;
}

// A part kind no class uses falls back to class 0, so its ranges are those of class 0.
int32_t class_of_design(int32_t d) {
    for (int32_t c = 0; c < kDesignClasses; ++c)
        if (kDesignClassPartKind[c] == g_designs[d].part_kind) return c;
    return 0;
}

// Section numbers count from 1 while the array counts from 0; null when no team is current.
const StaffSection* production_section() {
    return has_current_team() ? &g_teams[g_current_team].sections[kProductionSection - 1] : nullptr;
}

// 0 when there is no team or development engineer, or the engineer index is out of the table's
// range.
int32_t engineer_quality() {
    const int32_t e = has_current_team() ? find_team_engineer(g_current_team, kOrdersDevelopmentEngineerJob) : 0;
    return e >= 1 && e <= kEngineerCount ? g_engineers[e].quality : 0;
}

// Base factor F by the engineer's quality, eased by a motivated section;
// at least 1.0. Without an engineer (or one of no known quality) F is that
// of the weakest, 3.0.
double base_factor(int32_t quality, int32_t motivation) {
    // Example: quality 3 gives 2.0, and motivation 60 makes m = 3, so f = 2.0 × 0.8 = 1.6; quality
    // 5 at motivation 100 gives 0.6, lifted to 1.0 by the floor. A motivation of 120 or more makes
    // m = 6, which leaves f unscaled.
    static constexpr double kByQuality[6] = {3.0, 3.0, 2.5, 2.0, 1.5, 1.0};
    double f = kByQuality[quality >= 1 && quality <= 5 ? quality : 0];
    static constexpr double kByMotivation[6] = {1.0, 1.0, 0.9, 0.8, 0.7, 0.6};
    const int32_t m = motivation * 5 / 100;
    if (m >= 0 && m <= 5) f *= kByMotivation[m];
    return std::max(f, 1.0);
}

// The factor starts at 1.0 and is returned as the office service leaves it.
double orders_section_efficiency() {
    float factor = 1.0f;
    ask_service("office", g_office_services.compute_section_efficiency, "compute_section_efficiency", int32_t{0},
                int32_t{kProductionSection}, &factor);
    return static_cast<double>(factor);
}

// Without a materials supplier the level counts as 1.
int32_t supplier_level() {
    const int32_t s = find_item_supplier(kSupplyMaterials);
    return s != 0 ? g_sponsors[s].level : 1;
}

// Counts the run of used records from index 1 up to the first empty one; this relies on used
// records being packed from the start of the table.
int32_t orders_count_free_part_records() {
    int32_t used = 0;
    while (used + 1 < kPartSlots && g_parts[used + 1].kind != 0) ++used;
    return kOrdersLastPart - used;
}

// The ready date is today plus the production days in hours, at least one day, and the part is
// marked as in production.
void start_on_line(int32_t line, int32_t part) {
    g_production_slots[line] = part;
    g_parts[part].in_production = 1;
    g_parts[part].ready_date = g_date;
    add_hours_to_date(std::max(g_parts[part].production_days, 1) * 24, g_parts[part].ready_date);
}

// Searches all `kWorkSlots` entries, not only the lines the factories provide; -1 when no line
// holds the part.
int32_t line_of(int32_t part) {
    for (int32_t j = 0; j < kWorkSlots; ++j)
        if (g_production_slots[j] == part) return j;
    return -1;
}

}  // namespace

// The same values `clamp_production_choices` falls back to for each field.
void reset_production_choices() { g_production_choices = {kResourceKnobLeft, 3, 1, 1}; }

void clamp_production_choices() {
    ProductionChoices& c = g_production_choices;
    if (c.resource < kResourceKnobLeft || c.resource > kResourceKnobRight) c.resource = kResourceKnobLeft;
    if (c.material < 1 || c.material > kMaxMaterialLevel) c.material = 3;
    if (c.quantity < 1 || c.quantity > kMaxOrderQuantity) c.quantity = 1;
    if (c.page != 1 && c.page != 2) c.page = 1;
}

// Days follow from the class range scaled by the mean of F and the section efficiency. Example:
// class 0 (3–7 days), F 2.0 and efficiency 1.0 give lo = trunc(3 × 1.5) = 4 and hi = trunc(7 ×
// 1.5) = 10, and a setting halfway along gives 7 days. A design that is not finished gets the
// fixed start values.
OrderValues compute_order_values(int32_t by_leader, int32_t design) {
    OrderValues v{1, 1, 0, 1};
    if (!is_finished_design(design)) return v;
    const ClassRange& range = kClassRanges[class_of_design(design)];
    const StaffSection* section = production_section();
    const int32_t eq = engineer_quality();
    const double f = base_factor(eq, section ? section->motivation : 0);
    const double e = orders_section_efficiency();
    const double lo = std::trunc(range.days_lo * (f + e) * 0.5);
    const double hi = std::trunc(range.days_hi * (f + e) * 0.5);

    int32_t s = 0, divisor = 0, r = 1;
    // The leader's settings run 0..109, so material and resource grade come out as setting / 22 +
    // 1, from 1 up to 5 (109 / 22 = 4).
    if (by_leader) {
        s = std::clamp(g_leader_settings.resource_setting, 0, kLeaderSettingRange);
        divisor = kLeaderSettingRange;
        v.material = std::clamp(g_leader_settings.material_setting, 0, kLeaderSettingRange) / 22 + 1;
        r = s / 22 + 1;
    } else {
        clamp_production_choices();
        s = g_production_choices.resource - kResourceKnobLeft;
        divisor = kResourceKnobRight - kResourceKnobLeft;
        v.material = g_production_choices.material;
        // The resource grade from the knob offset; for example an offset of 38 gives 38 × 5 / 76 =
        // 2, so r = 3.
        r = s * 5 / 76 + 1;
    }
    // A section whose efficiency runs far out of its range could make no
    // day at all: an order takes at least one, so refunds and the progress
    // bar never divide by zero.
    v.days = std::max(1, static_cast<int32_t>(std::trunc(lo + (hi - lo) * s / divisor)));

    // h scales happiness 0..100 to 0..5. vq weights the engineer's quality (at least 1) 60% and h
    // 40%: quality 3 with h 4 gives trunc(3.4) = 3. t weights the supplier level 40% and the
    // material 60%, using integer division.
    const int32_t h = section ? section->happiness * 5 / 100 : 0;
    const int32_t vq = static_cast<int32_t>(std::trunc((std::max(eq, 1) * 60 + h * 40) * 0.01));
    const int32_t t = (supplier_level() * 40 + v.material * 60) / 100;
    const int32_t q = g_designs[design].quality;
    // Design quality and the material term weigh 35% each, the resource grade 20% and the staff
    // term 10%. Example: q 4, r 3, vq 3 and t 3 give 3.35, which rounds half up to 3 and is then
    // kept within 1..5.
    const double quality = (q * 35 + r * 20 + vq * 10 + t * 35) * 0.01;
    v.quality = std::clamp(static_cast<int32_t>(std::floor(quality + 0.5)), 1, 5);

    // Example: class 3 (15 000–75 000) at halfway costs 45 000 a piece, times material level 3
    // giving 135 000.
    const double piece = std::trunc(range.cost_lo + static_cast<double>(range.cost_hi - range.cost_lo) * s / divisor);
    v.cost = static_cast<int32_t>(piece) * v.material;
    return v;
}

int32_t count_production_lines() {
    const int32_t n = count_finished_buildings(kFactoryBuilding);
    // Factories beyond the number of work slots add no line.
    return std::clamp(n, 0, kWorkSlots);
}

// The first empty line among those available; -1 when every line is busy or there are none.
int32_t find_free_production_line() {
    for (int32_t j = 0, n = count_production_lines(); j < n; ++j)
        if (g_production_slots[j] == 0) return j;
    return -1;
}

int32_t factory_lines_busy() {
    for (int32_t j = 0, n = count_production_lines(); j < n; ++j)
        if (g_production_slots[j] != 0) return 1;
    return 0;
}

// A kind of 0 counts open orders of every kind.
int32_t count_open_orders(int32_t kind) {
    int32_t n = 0;
    for (int32_t i = 1; i <= kOrdersLastPart && g_parts[i].kind != 0; ++i)
        n += g_parts[i].entry_kind == kEntryOrdered && (kind == 0 || g_parts[i].kind == kind);
    return n;
}

// Invalid designs or quantities are refused without a message even when not silent. The checks run
// in order: the open-order limit, then store space, then money, and the first one that fails
// decides the message.
int32_t check_production_order(int32_t silent, int32_t design, int32_t quantity, int32_t cost) {
    auto refuse = [silent](const char* text) {
        if (silent == 0) show_message_box(text, "", "");
        return 0;
    };
    if (!is_finished_design(design) || quantity < 1 || quantity > kMaxOrderQuantity) return 0;
    if (count_open_orders() + quantity > kOpenOrderLimit) return refuse("Order list is full.");
    const int32_t kind = g_designs[design].part_kind;
    int32_t own = 0;
    for (int32_t i = 1; i <= kOrdersLastPart && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        // Stored own parts take room from the store through the third car position, and so do open
        // orders of the same kind.
        own += p.kind == kind && p.entry_kind == kEntryOwn && p.location >= kInStore && p.location <= kOnCar1 + 2;
    }
    if (own + count_open_orders(kind) + quantity > count_finished_buildings(kOrdersStoreBuilding) * kPartsPerStore)
        return refuse("Not enough store space.");
    // The total is multiplied in 64 bits, so a large cost times the quantity does not overflow.
    if (!may_spend(int64_t{cost} * quantity)) return refuse("Not enough money.");
    return 1;
}

int32_t place_production_order(int32_t design, const OrderValues& values, int32_t quantity, int32_t by_leader) {
    if (!is_finished_design(design) || !has_current_team() || quantity < 1 || quantity > kMaxOrderQuantity) return 0;
    // Only the leader's path checks money here; the player's path relies on
    // `check_production_order` having run first.
    if (by_leader && !may_spend(int64_t{values.cost} * quantity)) return 0;
    const DesignRecord& d = g_designs[design];
    int32_t booked = 0;
    // Each piece becomes its own record and is charged separately, so a break part-way through
    // leaves the earlier pieces booked and paid.
    for (int32_t n = 0; n < quantity; ++n) {
        // A full part table takes nothing and charges nothing.
        if (orders_count_free_part_records() == 0) break;
        PartRecord order{};
        order.kind = d.part_kind;
        order.design_class = class_of_design(design);
        order.entry_kind = kEntryOrdered;
        order.location = kInStore;
        order.player_order = by_leader ? 0 : 1;
        order.owner_team = g_current_team;
        char name[48];
        format_design_name(name, sizeof name, d.name, d.version);
        // `order{}` zeroed the name, so copying at most size − 1 bytes keeps it terminated.
        std::memcpy(order.name, name, std::min(std::strlen(name), sizeof order.name - 1));
        order.design = design;
        order.quality = values.quality;
        order.condition = 100;
        order.condition_exact = 100.0f;
        order.grade = values.material;   // the material level it is made of
        order.production_days = std::max(values.days, 1);
        order.price = values.cost;
        set_part_weight(order);

        pay_money(g_current_team, values.cost, ledger_entry(LedgerEntry::Production, order.kind));
        pay_money(g_current_team, kProductionFee, LedgerEntry::DevelopmentCosts);
        // The material bill is the quality times `kMaterialPerQuality`, less any share the
        // materials supplier covers, which is drawn from that supplier's budget.
        int32_t material = values.quality * kMaterialPerQuality;
        const int32_t share = compute_supplier_share(kSupplyMaterials, material);
        if (share > 0) {
            spend_supplier_budget(kSupplyMaterials, material);
            material -= share;
        }
        pay_money(g_current_team, material, LedgerEntry::ProductionMaterials);

        // Without a free line the order waits, not in production, until
        // `fill_free_production_line` hands it to a line.
        const int32_t line = find_free_production_line();
        const int32_t index = add_part_record(order);
        if (line >= 0) start_on_line(line, index);
        ++booked;
    }
    // The first order a line takes starts the machine (the sound runs while
    // a line works).
    if (booked > 0) start_factory_sound();
    return booked;
}

// Only an existing, empty line takes work; the order it takes is the one
// `find_next_production_order` names.
void fill_free_production_line(int32_t line) {
    if (line < 0 || line >= count_production_lines() || g_production_slots[line] != 0) return;
    const int32_t next = find_next_production_order();
    if (next != 0) start_on_line(line, next);
}

int32_t cancel_production_order(int32_t part) {
    // Part 0 cancels nothing and only refills a free line.
    if (part == 0) {
        fill_free_production_line(find_free_production_line());
        return 0;
    }
    if (part < 1 || part > kOrdersLastPart || g_parts[part].kind == 0 || g_parts[part].entry_kind != kEntryOrdered) return -1;
    const int32_t line = line_of(part);
    const int32_t before = current_team_money();
    // A line of -1 is passed when the order is not running on a line; the refund is read back as
    // the change in the team's money.
    refund_production_cost(part, line < 0 || g_parts[part].in_production == 0 ? -1 : line);
    const int32_t refund = current_team_money() - before;
    remove_part_record(part);   // clears the line that held it
    // The line that was freed is refilled first, or else any free line.
    fill_free_production_line(line >= 0 ? line : find_free_production_line());
    if (!factory_lines_busy()) stop_factory_sound();
    return refund;
}

// Counts the open orders and their total price, then simulates the lines day by day to find when
// the last one finishes.
ProductionEstimate estimate_production_time() {
    ProductionEstimate e{0, 0, 0};
    int32_t waiting[kPartSlots];
    int32_t waiting_count = 0;
    for (int32_t i = 1; i <= kOrdersLastPart && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.entry_kind != kEntryOrdered) continue;
        ++e.count;
        e.cost += p.price;
        if (line_of(i) < 0) waiting[waiting_count++] = i;
    }
    // The lines as they stand: the days to go of the order each holds. A
    // line holding an order takes the next waiting one when it is done; an
    // idle line stays idle until the player books or cancels, as the daily
    // update leaves it.
    const int32_t lines = count_production_lines();
    int32_t left[kWorkSlots] = {}, busy[kWorkSlots] = {};
    bool working[kWorkSlots] = {};
    int32_t next = 0;
    for (int32_t j = 0; j < lines; ++j) {
        const int32_t p = g_production_slots[j];
        working[j] = p >= 1 && p <= kOrdersLastPart && g_parts[p].entry_kind == kEntryOrdered;
        if (working[j]) left[j] = count_days_until(g_parts[p].ready_date);
    }
    auto take_next = [&](int32_t j) {
        if (next < waiting_count) left[j] = std::max(g_parts[waiting[next++]].production_days, 1);
    };
    // A line whose order is already due takes the next waiting order at once.
    for (int32_t j = 0; j < lines; ++j)
        if (working[j] && left[j] == 0) take_next(j);
    // Each pass takes a day off every working line, so the loop ends after
    // at most the sum of all days to go.
    for (bool any = true; any;) {
        any = false;
        for (int32_t j = 0; j < lines; ++j) {
            if (left[j] < 1) continue;
            any = true;
            ++busy[j];
            if (--left[j] == 0) take_next(j);
        }
    }
    for (int32_t j = 0; j < lines; ++j) e.days = std::max(e.days, busy[j]);
    return e;
}

int32_t order_days_left(int32_t part) {
    if (part < 1 || part > kOrdersLastPart || g_parts[part].entry_kind != kEntryOrdered) return 0;
    const PartRecord& p = g_parts[part];
    // A running order counts down to its ready date; a waiting one still needs all of its
    // production days.
    return p.in_production ? count_days_until(p.ready_date) : std::max(p.production_days, 1);
}

// The share of the work still to go, scaled to 100 000: 8 days with 2 left gives 25 000, and an
// order not started yet gives 100 000.
int32_t order_progress(int32_t part) {
    if (part < 1 || part > kOrdersLastPart || g_parts[part].entry_kind != kEntryOrdered) return 0;
    const int32_t days = std::max(g_parts[part].production_days, 1);
    const int32_t left = order_days_left(part);
    if (left >= days) return 100'000;
    return static_cast<int32_t>(int64_t{left} * 100'000 / days);
}
