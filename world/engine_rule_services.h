// The race's engine and car rules that car development uses outside the
// weekend (the engine test bench's curves, the leaders' screen's marker,
// the departure's defect plans). race/ fills the slots at start-up
// (install_engine_rule_services); call them through ask_service or
// call_service (world/service_calls.h).
#pragma once
#include <cstdint>

struct EngineRuleServices {
    // The fuel consumption index for a driving load, an ignition 0..65, the
    // team's tested engine speed (0 never tested) and the engine's reference speed.
    int32_t (*compute_fuel_consumption)(int32_t load, int32_t ignition, int32_t tested_speed,
                                        int32_t engine_reference);
    // The engine life factor of an ignition setting.
    double (*ignition_life_factor)(int32_t ignition);
    // A race entry's wing deviation as the race weighs it: clamped to -5..5, x 3.
    int32_t (*scale_car_modifier)(int32_t value);
    // Plans a race entry's technical defect for the coming race: a human
    // car's from the parts mounted on it in the live player's table, its
    // driver, the team's assembly staff and buildings and its set-up.
    void (*compute_failure_risk)(int32_t entry);
};
extern EngineRuleServices g_engine_rule_services;
