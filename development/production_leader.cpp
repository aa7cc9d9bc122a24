#include "development/production_leader.h"

#include <cmath>

#include "development/chief_designer.h"
#include "development/design_lists.h"
#include "development/production_orders.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/game_state.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kDevelopmentEngineerJob = 2;
constexpr int32_t kSortKeyNewest = 6;
constexpr int32_t kSpareRows = 30;
constexpr int32_t kLastPart = kPartSlots - 1;

bool used_design(int32_t d) { return d >= 1 && d < kDesignSlots && g_designs[d].part_kind != 0; }

bool finished_in_class(int32_t d, int32_t c) {
    return used_design(d) && g_designs[d].finished == 1 && g_designs[d].part_kind == kDesignClassPartKind[c];
}

// Counted parts: records of any entry kind and place made from a design of
// class 0..8 (bought-in parts carry 255 there, engines are left out).
bool is_counted_part(const PartRecord& p) {
    return p.kind != kPartEngine && p.design_class >= 0 && p.design_class < kDesignClasses;
}

// The legal finished design of the class with the highest sort key; 0 none.
int32_t newest_legal_design(int32_t c) {
    int32_t best = 0;
    for (int32_t d = 1; used_design(d); ++d)
        if (finished_in_class(d, c) && is_design_within_rules(d) &&
            (best == 0 || design_sort_value(d, kSortKeyNewest) > design_sort_value(best, kSortKeyNewest)))
            best = d;
    return best;
}

// The class with the largest shortfall above 0 (lowest class on a tie)
// among the classes that have a legal design to order; -1 when none.
int32_t pick_class_with_largest_shortfall(const int32_t shortfall[kDesignClasses]) {
    int32_t best = -1;
    for (int32_t c = 0; c < kDesignClasses; ++c)
        if (shortfall[c] > 0 && newest_legal_design(c) != 0 && (best < 0 || shortfall[c] > shortfall[best])) best = c;
    return best;
}

void count_class_coverage(int32_t n, int32_t shortfall[kDesignClasses]) {
    int32_t parts[kDesignClasses] = {};
    for (int32_t i = 1; i <= kLastPart && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (is_counted_part(p) && used_design(p.design) && is_design_within_rules(p.design)) ++parts[p.design_class];
    }
    for (int32_t c = 0; c < kDesignClasses; ++c) shortfall[c] = n - parts[c];
}

// Coverage of the design he would order in each class (the newest legal
// one): parts made from designs of its sort key.
void count_newest_design_coverage(int32_t n, int32_t shortfall[kDesignClasses]) {
    for (int32_t c = 0; c < kDesignClasses; ++c) {
        const int32_t d = newest_legal_design(c);
        shortfall[c] = 0;
        if (d == 0) continue;
        const int32_t key = design_sort_value(d, kSortKeyNewest);
        int32_t parts = 0;
        for (int32_t i = 1; i <= kLastPart && g_parts[i].kind != 0; ++i) {
            const PartRecord& p = g_parts[i];
            parts += is_counted_part(p) && p.design_class == c && used_design(p.design) &&
                     design_sort_value(p.design, kSortKeyNewest) == key;
        }
        shortfall[c] = n - parts;
    }
}

int32_t count_parts_of_design(int32_t d) {
    int32_t n = 0;
    for (int32_t i = 1; i <= kLastPart && g_parts[i].kind != 0; ++i)
        n += is_counted_part(g_parts[i]) && g_parts[i].design == d;
    return n;
}

bool design_has_no_parts(int32_t d) {
    for (int32_t i = 1; i <= kLastPart && g_parts[i].kind != 0; ++i)
        if (g_parts[i].design == d) return false;
    return true;
}

// Spares: per selected car and designed kind, the design of the mounted own
// part gets a row (built parts, target s), raised by s for each further car
// that carries it. The row with the largest gap above 0, the first on a tie.
int32_t pick_design_with_largest_spare_gap(const int32_t cars[3]) {
    struct Row {
        int32_t design, built, target;
    } rows[kSpareRows];
    int32_t count = 0;
    const int32_t s = static_cast<int32_t>(std::lround(g_leader_settings.spare_quantity * 0.05));
    for (int32_t car = 1; car <= 3; ++car) {
        if (!cars[car - 1]) continue;
        for (int32_t c = 0; c < kDesignClasses; ++c) {
            const int32_t part = find_part_record(kEntryOwn, kDesignClassPartKind[c], kOnCar1 + car - 1);
            if (part == 0 || !used_design(g_parts[part].design)) continue;
            const int32_t d = g_parts[part].design;
            int32_t r = 0;
            while (r < count && rows[r].design != d) ++r;
            if (r < count) rows[r].target += s;
            else if (count < kSpareRows) rows[count++] = {d, count_parts_of_design(d), s};
        }
    }
    int32_t best = -1;
    for (int32_t r = 0; r < count; ++r) {
        const int32_t gap = rows[r].target - rows[r].built;
        if (gap > 0 && (best < 0 || gap > rows[best].target - rows[best].built)) best = r;
    }
    return best < 0 ? 0 : rows[best].design;
}

int32_t pick_unbuilt_base_design() {
    for (int32_t d = 1; used_design(d); ++d)
        if (g_designs[d].finished == 1 && g_designs[d].version == 0 && is_design_within_rules(d) &&
            design_has_no_parts(d))
            return d;
    return 0;
}

}  // namespace

int32_t read_production_car_selector(int32_t& car1, int32_t& car2, int32_t& spare) {
    static constexpr int32_t kCars[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                            {1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    const int32_t region = g_leader_settings.production_cars.region;
    const int32_t* c = kCars[region >= 1 && region <= 7 ? region : 0];
    car1 = c[0];
    car2 = c[1];
    spare = c[2];
    return car1 + car2 + spare;
}

int32_t pick_leader_production_design(int32_t n, const int32_t cars[3]) {
    int32_t shortfall[kDesignClasses];
    // A class whose designs all break this year's rules has nothing he may
    // order: it is passed over, and the steps below still run.
    count_class_coverage(n, shortfall);
    int32_t c = pick_class_with_largest_shortfall(shortfall);
    if (c >= 0) return newest_legal_design(c);
    count_newest_design_coverage(n, shortfall);
    c = pick_class_with_largest_shortfall(shortfall);
    if (c >= 0) return newest_legal_design(c);
    if (const int32_t d = pick_design_with_largest_spare_gap(cars)) return d;
    return pick_unbuilt_base_design();
}

void order_production_by_leader(int32_t) {
    if (g_game_state == kStateRaceWeekend || g_leader_settings.production_delegated == 0) return;
    if (!has_current_team()) return;
    if (find_team_engineer(g_current_team, kDevelopmentEngineerJob) == 0) return;
    // One round per line, the count read again each round; every round
    // orders one piece or ends the work, so it ends after ten at most.
    for (int32_t j = 0; j < count_production_lines(); ++j) {
        if (find_free_production_line() < 0) break;
        int32_t cars[3];
        const int32_t n = read_production_car_selector(cars[0], cars[1], cars[2]);
        const int32_t design = pick_leader_production_design(n, cars);
        if (design == 0) break;
        g_production_choices.quantity = 1;
        const OrderValues values = compute_order_values(1, design);
        if (check_production_order(1, design, 1, values.cost) == 0) continue;
        const int32_t booked = place_production_order(design, values, 1, 1);
        plat::trace("production", "leader orders design %d days %d quality %d cost %d", design, values.days,
                    values.quality, values.cost);
        if (booked == 0) break;
    }
}
