/*
 * Holds the failure model's arithmetic, apart from the world tables. It maps part condition and
 * gear spacing to risk points and sums a human car's risk from its inputs. It draws a computer
 * car's risk, turns a risk into a defect lap and distance, and applies the part damage of a
 * retirement to a set-up.
 */
#include "race/failure_risk.h"

#include <algorithm>
#include <cstdlib>

#include "engine/random.h"
#include "engine/utilities.h"

// Fifteen part kinds enter the human risk; these index HumanRiskInputs::mounted and the set-up's
// parts.
const int32_t g_risk_part_kinds[15] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16};
const int32_t g_accident_part_kinds[8] = {2, 3, 5, 14, 16, 11, 12, 13};
const int32_t g_technical_part_kinds[4] = {4, 9, 1, 10};

namespace {

constexpr int32_t kEnginePart = 9;
constexpr int32_t kRanDryFuel = 3;  // the fuel mark a car leaves when it runs dry

// lo..hi, or lo when the range is empty (short races and tracks).
int32_t draw_within(int32_t lo, int32_t hi) { return random_range(lo, std::max(lo, hi)); }

}  // namespace

int32_t condition_risk(int32_t c) {
    // A condition of 25 falls in the 21..30 band and adds 15; a condition above 70 adds nothing.
    if (c <= 0) return 100;
    if (c <= 10) return 60;
    if (c <= 20) return 30;
    if (c <= 30) return 15;
    if (c <= 50) return 8;
    if (c <= 70) return 2;
    return 0;
}

int32_t smallest_gear_gap(const int32_t gears[5]) {
    int32_t gap = 9999;
    // For the gears {10, 18, 25, 33, 40} the gaps are 8, 7, 8 and 7, so the result is 7, which
    // gear_gap_risk scores 8.
    for (int i = 0; i < 4; ++i) gap = std::min(gap, gears[i + 1] - gears[i]);
    return gap;
}

int32_t gear_gap_risk(int32_t gap) {
    if (gap <= 6) return 40;
    if (gap <= 8) return 8;
    return 0;
}

int32_t compute_human_failure_risk(const HumanRiskInputs& in) {
    int32_t risk = 0;
    int32_t quality = 0;
    for (int32_t kind : g_risk_part_kinds) {
        const PartRecord* p = in.mounted[kind];
        if (!p) {
            // Later parts still add to the 1000, and the final clamp brings it to 100.
            risk = 1000;  // a car with an empty slot always fails
            continue;
        }
        quality += p->quality;
        risk += condition_risk(p->condition);
    }
    // Race 1 adds 9, while race 12 subtracts 2.
    risk += 10 - in.race_number;
    // A concentration of 47 adds 10 - 4 = 6.
    risk += 10 - in.driver_skill_47 / 10;
    // The factor is 1/15, so this is the mean quality of the fifteen parts. A mean of 3 adds 15 -
    // 12 = 3.
    float mean = static_cast<float>(quality * 0.06666667f);
    risk += truncate_to_int(static_cast<float>(15.0 - mean * 4.0));
    int32_t grade = truncate_to_int(in.assembly_grade);
    // The grade is truncated before scaling, so a grade of 2.9 counts as 2 and adds 4.
    risk += truncate_to_int(10.0 - grade * 3.0);
    risk += truncate_to_int(in.assembly_efficiency);
    // No buildings add 5, one building adds 0, and two buildings subtract 5.
    risk += 5 - 5 * in.store_buildings;
    if (in.balance_offset < 0) risk += -in.balance_offset;
    // The gear term counts only while developer switch 10 is on.
    if (dev_switch_on(in.switches, 10)) risk += gear_gap_risk(smallest_gear_gap(in.gears));
    return std::clamp(risk, 0, 100);
}

int32_t compute_computer_failure_risk(int32_t race_number, int32_t team_strength) {
    // Race 3 with strength 7 gives 7 - 2 + 5..8, which is 10..13; the result is never below 0.
    return std::max((10 - race_number) + (5 - team_strength) + random_range(5, 8), 0);
}

void plan_defect(CarSlot& car, int32_t risk, bool human, int32_t race_laps, int32_t track_length) {
    // A risk of 0 never plans a defect, and a risk of 100 always does. A defect lap of -1 means
    // none.
    if (random_range(1, 100) > risk) {
        car.defect_lap = -1;
        return;
    }
    // With 60 laps the lap is drawn from 3..57, and the distance from 1000 up to the lap length
    // less 1000.
    int32_t lap = draw_within(3, race_laps - 3);
    car.defect_lap = human ? lap * 100 : lap;
    car.defect_distance = draw_within(1000, track_length - 1000);
}

void apply_incident_damage(CarSlot& car, CarSetup& s) {
    if (car.retire_kind == 1) {
        int32_t n = random_range(2, 4);
        for (int i = 0; i < n; ++i) {
            // The same kind can be hit more than once, and each condition stops at 0.
            PartRecord& p = s.parts[g_accident_part_kinds[random_range(0, 7)]];
            p.condition = std::max(p.condition - random_range(30, 70), 0);
            p.condition_exact = static_cast<float>(p.condition);
        }
        // Marks the accident damage as applied.
        car.retire_kind = 200;
    } else if (car.retire_kind == 2) {
        // An engine already at condition 0 is recorded as kind 100 and damages nothing further.
        if (s.parts[kEnginePart].condition == 0) {
            car.retire_kind = 100;
            return;
        }
        // A car that ran dry, or whose current tyre set is worn to 0, keeps kind 2 and takes no
        // part damage.
        if (s.fuel == kRanDryFuel) return;
        int32_t set = std::clamp(car.tyre_set, 0, kTyreSetCount - 1);
        if (car.tyre_sets[set].condition == 0) return;
        int32_t kind = g_technical_part_kinds[random_range(0, 3)];
        // Part 4 gives kind 104, and that part's condition is set to 0.
        car.retire_kind = 100 + kind;
        s.parts[kind].condition = 0;
        s.parts[kind].condition_exact = 0.0f;
    }
}
