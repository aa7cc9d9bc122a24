// The planned technical defect of a car before a weekend, and the damage a
// retirement leaves in a human car's part copies after the race.
#pragma once
#include <cstdint>

#include "race/car_model.h"

// The fifteen part kinds of the risk (every kind but the tyres).
extern const int32_t g_risk_part_kinds[15];
extern const int32_t g_accident_part_kinds[8];
extern const int32_t g_technical_part_kinds[4];

struct HumanRiskInputs {
    uint32_t switches = kAllDevSwitches;
    const PartRecord* mounted[17] = {};   // by part kind; nullptr: nothing mounted
    int32_t race_number = 1;
    int32_t driver_skill_47 = 0;
    float assembly_grade = 0.0f;          // the assembly section's average staff grade, 0 empty
    float assembly_efficiency = 0.0f;     // the assembly section's efficiency figure
    int32_t store_buildings = 0;          // finished buildings of the store type
    int32_t balance_offset = 0;
    int32_t gears[5] = {};
};

int32_t condition_risk(int32_t condition);
int32_t smallest_gear_gap(const int32_t gears[5]);
int32_t gear_gap_risk(int32_t gap);
// 0..100.
int32_t compute_human_failure_risk(const HumanRiskInputs& in);
// 0 or more; draws the random part 5..8.
int32_t compute_computer_failure_risk(int32_t race_number, int32_t team_strength);
// Rolls the risk and plans the defect (human: lap x 100, struck only in the race) or none (-1).
void plan_defect(CarSlot& car, int32_t risk, bool human, int32_t race_laps, int32_t track_length);
// After the race: the damage of the car's retirement in its own set-up.
void apply_incident_damage(CarSlot& car, CarSetup& setup);
