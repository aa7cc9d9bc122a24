#include "race/engine_rule_services.h"

#include "race/car_lap_update.h"
#include "race/fuel.h"
#include "world/engine_rule_services.h"

void install_engine_rule_services() {
    g_engine_rule_services.compute_fuel_consumption = compute_fuel_consumption;
    g_engine_rule_services.ignition_life_factor = ignition_life_factor;
    g_engine_rule_services.scale_car_modifier = scale_car_modifier;
}
