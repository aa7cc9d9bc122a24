/*
 * Carries out the delegated chief mechanic's assembly. It first scraps own parts, engines
 * excepted, whose repair would cost more than their price, then repairs every other worn own part.
 * Next it takes every part off cars 1..3 and remounts them car by car, in an order set by the
 * leader's assembly region. For each kind the candidates are own parts in the store or on the
 * transporter, bubble-sorted: designed kinds put legal parts first, bought kinds go by quality
 * then price. Mounting is only a write of the location field; each car's setup copy is refreshed
 * after its parts, and the transporter's figures are recomputed at the end.
 */
#include "development/chief_mechanic.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "development/chief_designer.h"
#include "development/design_lists.h"
#include "development/design_points.h"
#include "development/part_repair.h"
#include "development/transporter_loading.h"
#include "engine/random.h"
#include "platform/trace.h"
#include "world/engineer_record.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kDesignSortKey = 6;   // year x 1000 + version

bool own(const PartRecord& p) { return p.entry_kind == kEntryOwn; }

bool legal(int32_t part) {
    const int32_t d = g_parts[part].design;
    // A design index out of range counts as illegal.
    return d >= 1 && d < kDesignSlots && is_design_within_rules(d) != 0;
}

int32_t design_points(int32_t part) {
    const int32_t d = g_parts[part].design;
    return d >= 1 && d < kDesignSlots ? g_designs[d].experience : 0;
}

int32_t rule1_score(int32_t part) {
    const int32_t d = g_parts[part].design;
    // An out-of-range design reads record 0.
    const DesignRecord& r = g_designs[d >= 1 && d < kDesignSlots ? d : 0];
    // Example: air resistance 30, quality 3, attribute 50 and stabilizing 20 score 70 + 60 + 50 +
    // 20 = 200.
    return (100 - r.air_resistance) + g_parts[part].quality * 20 + r.attribute_rating + r.stabilizing;
}

// Whether entries a (at i) and b (at i + 1) change places. Legal parts
// come first, so an illegal part is mounted only when no legal one is
// left; then rule 0 puts a design that has reached the points limit behind
// one that has not and the newer version ahead, rule 1 the higher score.
bool designed_swap(int32_t rule, int32_t a, int32_t b) {
    // An illegal part moves behind a legal one, whatever the rule.
    if (legal(a) != legal(b)) return !legal(a);
    if (rule == 0) {
        const bool a_full = design_points(a) >= kDesignPointsLimit, b_full = design_points(b) >= kDesignPointsLimit;
        if (a_full != b_full) return a_full;
        // The smaller sort value moves back, so the newest version comes first.
        return design_sort_value(g_parts[a].design, kDesignSortKey) < design_sort_value(g_parts[b].design, kDesignSortKey);
    }
    return rule1_score(a) < rule1_score(b);
}

// Bought-in parts: the better first, of equal quality the cheaper (its
// repairs cost less).
bool bought_swap(int32_t a, int32_t b) {
    const PartRecord& x = g_parts[a];
    const PartRecord& y = g_parts[b];
    // A worse part, or an equal one that costs more, moves back.
    return x.quality < y.quality || (x.quality == y.quality && x.price > y.price);
}

int32_t current_player() { return player_of_team(g_current_team); }

// Mounted means location kOnTransporter + car, the same test the car workshop uses.
void mount(int32_t part, int32_t car) { g_parts[part].location = kOnTransporter + car; }

} // namespace

bool is_designed_part_kind(int32_t kind) {
    return kind == kPartFrontWing || kind == kPartRearWing || kind == kPartFuelTank ||
           (kind >= kPartMonocoque && kind <= kPartSides);
}

int32_t scrap_uneconomic_parts() {
    int32_t scrapped = 0;
    // A removal closes the gap, so the record that moved into n is looked at next.
    for (int32_t n = 1; n < kPartSlots && g_parts[n].kind != 0;) {
        const PartRecord& p = g_parts[n];
        // Engines are never scrapped here.
        if (own(p) && p.kind != kPartEngine && compute_repair_cost(n) > p.price) {
            plat::trace("chief-mechanic", "scraps part %d kind %d at %d%%", n, p.kind, p.condition);
            remove_part_record(n);
            ++scrapped;
            continue;
        }
        ++n;
    }
    return scrapped;
}

void repair_worn_parts() {
    for (int32_t n = 1; n < kPartSlots && g_parts[n].kind != 0; ++n) {
        const PartRecord& p = g_parts[n];
        // Parts in production, in full condition or already away for repair are skipped.
        if (!own(p) || p.in_production != 0 || p.condition >= 100 || p.location == kAwayForRepair) continue;
        if (p.kind == kPartEngine) send_engine_for_repair(n, compute_engine_repair_offer(n));
        else repair_part_on_site(n);
    }
}

void set_assembly_car_order(int32_t region, int32_t order[3]) {
    // Region 0 or an unknown region gives cars 1, 2, 3; region 3 gives 3, 1, 2.
    static constexpr int32_t kOrders[8][3] = {{1, 2, 3}, {1, 2, 3}, {2, 1, 3}, {3, 1, 2},
                                             {1, 2, 3}, {1, 2, 3}, {2, 3, 1}, {1, 3, 2}};
    const int32_t* o = kOrders[region >= 1 && region <= 7 ? region : 0];
    std::copy(o, o + 3, order);
}

void dismount_car_parts(int32_t car) {
    for (int32_t n = 1; n < kPartSlots && g_parts[n].kind != 0; ++n)
        if (own(g_parts[n]) && g_parts[n].location == kOnTransporter + car) g_parts[n].location = kInStore;
}

int32_t list_parts_for_mounting(int32_t rule, int32_t /*quality*/, int32_t* out, int32_t kind) {
    // The list is zeroed first, so entries after count read 0.
    std::fill(out, out + kPartListSize, 0);
    int32_t count = 0;
    for (int32_t n = 1; n < kPartSlots && g_parts[n].kind != 0 && count < kPartListSize; ++n) {
        const PartRecord& p = g_parts[n];
        // At most kPartListSize candidates are collected.
        if (own(p) && p.kind == kind && (p.location == kInStore || p.location == kOnTransporter)) out[count++] = n;
    }
    const bool designed = is_designed_part_kind(kind);
    // Bubble sort: each pass carries the entry that should come last towards the end.
    for (int32_t m = count - 1; m >= 1; --m)
        for (int32_t i = 0; i < m; ++i)
            if (designed ? designed_swap(rule, out[i], out[i + 1]) : bought_swap(out[i], out[i + 1]))
                std::swap(out[i], out[i + 1]);
    return count;
}

int32_t choose_designed_part(int32_t rule, int32_t quality, int32_t kind, int32_t car) {
    int32_t list[kPartListSize];
    const int32_t count = list_parts_for_mounting(rule, quality, list, kind);
    if (count == 0) return 0;   // nothing to draw from
    // Each monocoque in sorted order is mounted briefly, copied into the car setup and returned to
    // its place. The first one that leaves seat_position 0 is chosen, else the best-sorted one.
    // The setup keeps the last trial until the car is copied again.
    if (kind == kPartMonocoque) {
        const int32_t player = current_player();
        if (player == 0) return list[0];
        const CarSetup& setup = g_car_setups[player][car];
        for (int32_t i = 0; i < count; ++i) {
            const int32_t was = g_parts[list[i]].location;
            mount(list[i], car);
            copy_parts_to_car_setup(player, car);
            g_parts[list[i]].location = was;
            if (setup.seat_position == 0) return list[i];
        }
        return list[0];
    }
    // Reach shrinks with quality: quality 5 always takes the best part, quality 1 draws from the
    // first five. Draws past the list are redrawn, so with one part index 0 is always taken.
    const int32_t reach = 5 - std::clamp(quality, 1, 5);
    int32_t r = random_range(0, reach);
    while (r >= count) r = random_range(0, reach);
    return list[r];
}

int32_t choose_bought_part(int32_t kind) {
    int32_t list[kPartListSize];
    // Bought parts ignore the rule, so the first entry is the best quality, the cheapest on ties.
    return list_parts_for_mounting(0, 0, list, kind) > 0 ? list[0] : 0;
}

void assemble_cars_by_leader(int32_t rule) {
    plat::trace("update", "assemble_cars_by_leader %d", rule);
    if (g_leader_settings.assembly_delegated == 0) return;
    const int32_t mechanic = find_team_engineer(g_current_team, kChiefMechanicJob);
    if (mechanic == 0) return;
    const int32_t quality = std::clamp(g_engineers[mechanic].quality, 1, 5);
    scrap_uneconomic_parts();
    repair_worn_parts();
    int32_t order[3];
    set_assembly_car_order(g_leader_settings.assembly_cars.region, order);
    // Every car is emptied first, so the best parts go to whichever car comes first in the order.
    for (int32_t car = 1; car <= 3; ++car) dismount_car_parts(car);
    const int32_t player = current_player();
    // A mounted part's location is no longer the store or the transporter, so later cars cannot
    // list it again.
    for (const int32_t car : order) {
        for (int32_t kind = 1; kind <= kPartKinds; ++kind) {
            const int32_t part = is_designed_part_kind(kind) ? choose_designed_part(rule, quality, kind, car)
                                                             : choose_bought_part(kind);
            if (part != 0) mount(part, car);
        }
        // Without a player for the team no setup is copied.
        if (player != 0) copy_parts_to_car_setup(player, car);
    }
    // Parts moved off the transporter onto the cars: its figures again.
    compute_loaded_volume();
}
