/*
 * Sets the section leaders' new-game settings for the current team and converts the leaders' knob
 * positions into percentages and fuel-tank values. A leader's work starts delegated only when
 * find_team_engineer reports an engineer in that job, and leader_delegation_flag and
 * leader_design_entry let other code reach a job's flag or a class's design entry without knowing
 * the struct's layout.
 */
#include "development/leader_settings.h"

#include "engine/utilities.h"
#include "platform/trace.h"
#include "world/players.h"
#include "world/team_engineer.h"

namespace {

// New-game knob offset for every budget and level slider; leader_percent(54) rounds 49.54 to 50.
constexpr int32_t kNewGameSlider = 54;
constexpr int32_t kNewGameQuantity = 60;
// Knob at (22, 22), the triangle's centre, in region 4.
constexpr LeaderSelector kNewGameSelector = {22, 22, 4};
// Fuel-tank knob height; leader_fuel_value(332) = round(34 x 1.470588 + 50) = 100.
constexpr int32_t kNewGameFuelKnob = 332;
constexpr int32_t kLeaderFuelTankClass = 7;

// Yields 1 when the current team has an engineer in the job and 0 otherwise, so the result can be
// stored directly as a delegation flag.
int32_t has_leader(int32_t job) { return find_team_engineer(g_current_team, job) != 0 ? 1 : 0; }

} // namespace

void init_leader_settings() {
    plat::trace("new-game", "init_leader_settings");
    LeaderSettings& s = g_leader_settings;
    // Clears the whole struct first, so every field not assigned below starts zeroed.
    s = {};
    s.design_delegated = has_leader(1);
    s.one_setting_for_all = 1;
    s.design_page = 1;
    for (int e = 0; e < kLeaderDesignEntries; ++e) {
        // Both design pages and every class entry, including the all-classes one, start with the
        // same budget and selector.
        s.redesign_budget[e] = s.new_design_budget[e] = kNewGameSlider;
        s.redesign_aims[e] = s.new_design_shape[e] = kNewGameSelector;
    }
    s.fuel_knob = kNewGameFuelKnob;
    s.fuel_value = leader_fuel_value(kNewGameFuelKnob);
    s.tunnel_delegated = has_leader(3);
    s.wing_setting = kNewGameSlider;
    s.tunnel_cars = kNewGameSelector;
    s.production_delegated = has_leader(2);
    s.material_setting = s.resource_setting = kNewGameSlider;
    s.spare_quantity = kNewGameQuantity;
    s.production_cars = kNewGameSelector;
    s.assembly_delegated = has_leader(4);
    s.assembly_cars = kNewGameSelector;
    s.purchasing_delegated = has_leader(5);
    s.parts_bought_level = kNewGameSlider;
    s.stock_quantity = kNewGameQuantity;
    s.purchasing_cars = kNewGameSelector;
}

int32_t* leader_delegation_flag(int32_t job) {
    LeaderSettings& s = g_leader_settings;
    switch (job) {
    case 1: return &s.design_delegated;
    case 2: return &s.production_delegated;
    case 3: return &s.tunnel_delegated;
    case 4: return &s.assembly_delegated;
    case 5: return &s.purchasing_delegated;
    default: return nullptr;
    }
}

int32_t leader_design_entry(int32_t design_class) {
    // The shared entry is used when one setting serves all classes, for the fuel tank (class 7),
    // and for any class outside 0..kLeaderClassOrder-1, so an out-of-range class never indexes
    // past the per-class arrays.
    if (g_leader_settings.one_setting_for_all || design_class == kLeaderFuelTankClass || design_class < 0 ||
        design_class >= kLeaderClassOrder)
        return kLeaderEntryAllClasses;
    return design_class;
}

// Offset 109 gives round(100.0000) = 100, and offset 0 gives 0.
int32_t leader_percent(int32_t knob) { return round_to_int(static_cast<float>(knob * 0.9174312)); }

// The scale is inverted: height 366 (bottom) gives 50, and height 298 (top) gives round(150.0) =
// 150.
int32_t leader_fuel_value(int32_t knob) { return round_to_int(static_cast<float>((366 - knob) * 1.470588 + 50.0)); }
