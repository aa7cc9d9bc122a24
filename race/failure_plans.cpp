/*
 * Plans each car's technical defect before a weekend and applies retirement damage afterwards.
 * Human cars gather their inputs from the part table, the driver, office services and the set-up,
 * and hand them to compute_human_failure_risk. Computer cars use the race number and their team's
 * strength. Both kinds then draw their defect through plan_defect.
 */
#include "race/failure_plans.h"

#include <algorithm>

#include "race/failure_risk.h"
#include "race/sim_words.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "world/service_calls.h"
#include "world/season.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kAssemblySection = 4;
constexpr int32_t kAssemblyBuildings = 4;

bool valid_entry(int32_t e) { return e >= 0 && e < g_car_slot_count; }

}  // namespace

int32_t human_car_failure_risk(int32_t index) {
    CarSlot& car = g_car_slots[index];
    const CarSetup* s = car_setup_of(car);
    if (s == nullptr) return 0;
    // The office services answer for g_current_team, so it is switched to the car's team for the
    // queries and restored before returning.
    const int32_t kept_team = g_current_team;
    g_current_team = car_team(car);
    HumanRiskInputs in;
    in.switches = g_dev_switches;
    in.race_number = g_race_number;
    // The parts mounted on the car in the part table, not the set-up's
    // copies: the risk is planned before the copies are taken.
    for (int32_t kind : g_risk_part_kinds) {
        // kOnCar1 - 1 + setup_car selects which of the team's cars the part is mounted on. A part
        // that is not found leaves a null entry, which the risk counts as an empty slot.
        const int32_t part = find_part_record(kEntryOwn, kind, kOnCar1 - 1 + car.setup_car);
        in.mounted[kind] = part > 0 ? &g_parts[part] : nullptr;
    }
    if (car.driver >= 1 && car.driver <= kDriverCount) in.driver_skill_47 = g_drivers[car.driver].concentration;
    in.assembly_grade = ask_service("office", g_office_services.compute_section_average_grade,
                                    "compute_section_average_grade", 0.0f, kAssemblySection);
    float efficiency = 0.0f;
    ask_service("office", g_office_services.compute_section_efficiency, "compute_section_efficiency", 0,
                kAssemblySection, &efficiency);
    in.assembly_efficiency = efficiency;
    in.store_buildings = ask_service("office", g_office_services.count_finished_buildings, "count_finished_buildings",
                                     0, kAssemblyBuildings);
    // The balance offset and gears are read from the set-up itself.
    in.balance_offset = s->balance_offset;
    std::copy(std::begin(s->gears), std::end(s->gears), in.gears);
    g_current_team = kept_team;
    return compute_human_failure_risk(in);
}

void compute_failure_risk(int32_t index) {
    CarSlot& car = g_car_slots[index];
    // The race's laps and length from the track record: a human car's plan is
    // made at the departure, before the track's path is loaded.
    const int32_t laps = session_track().laps, length = session_track().lap_length;
    if (is_human_car(car)) {
        // A human car's defect lap is drawn in hundredths, following plan_defect's human flag.
        plan_defect(car, human_car_failure_risk(index), true, laps, length);
        return;
    }
    const int32_t team = car_team(car);
    // A team index below 1 is planned with strength 5.
    const int32_t risk = compute_computer_failure_risk(g_race_number, team >= 1 ? g_teams[team].strength : 5);
    plan_defect(car, risk, false, laps, length);
}

void apply_race_damage(int32_t entry_1, int32_t entry_2) {
    // Each entry is skipped if it is outside the table or has no set-up attached.
    for (int32_t e : {entry_1, entry_2}) {
        if (!valid_entry(e)) continue;
        CarSlot& car = g_car_slots[e];
        if (CarSetup* s = car_setup_of(car)) apply_incident_damage(car, *s);
    }
}
