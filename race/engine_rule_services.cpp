#include "race/engine_rule_services.h"

#include "race/car_lap_update.h"
#include "race/failure_plans.h"
#include "race/fuel.h"
#include "race/session_lifecycle.h"
#include "world/engine_rule_services.h"
#include "world/world_tables.h"

namespace {

// The departure's plan: the car takes its set-up first (a car that has not
// been to a weekend yet has none attached).
void plan_departing_car(int32_t entry) {
    if (entry < 0 || entry >= kCarSlotCount) return;
    attach_car_setup(entry);
    compute_failure_risk(entry);
}

} // namespace

void install_engine_rule_services() {
    g_engine_rule_services.compute_fuel_consumption = compute_fuel_consumption;
    g_engine_rule_services.ignition_life_factor = ignition_life_factor;
    g_engine_rule_services.scale_car_modifier = scale_car_modifier;
    g_engine_rule_services.compute_failure_risk = plan_departing_car;
}
