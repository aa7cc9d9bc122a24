/*
 * Copies set-up values between the current player's cars in g_car_setups and two stored tables:
 * per-track presets that hold every car of the player, and single named set-ups. Storing copies
 * the raw values; loading goes through take_values, which clamps each value to its bound, keeps
 * fuel within the destination car's tank and makes the gear marks increasing. Whether the tyre
 * compound is loaded depends on the race weekend state and, for presets, on whether the player was
 * asked.
 */
#include "world/setup_presets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/game_date.h"
#include "engine/message_box.h"
#include "platform/trace.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/player_tables.h"
#include "world/world_tables.h"


namespace {

bool in_weekend() { return g_game_state == kStateRaceWeekend; }

// Null for no valid player or car number, so callers skip that car.
CarSetup* preset_player_car(int32_t car) {
    const int32_t p = current_player_id();
    if (p < 1 || p > kMaxPlayers || car < 1 || car > kCarsPerPlayer) return nullptr;
    return &g_car_setups[p][car];
}

// The stored fuel, never more than the car's tank.
int32_t fuel_within_tank(int32_t fuel, const CarSetup& car) {
    // A tank of 100 allows at most 1,000,000 fuel units; a negative tank counts as 0, so the fuel
    // becomes 0.
    return std::clamp(fuel, 0, std::max(car.tank_capacity, 0) * kFuelPerLitre);
}

// The values of one car as a set-up screen may show them.
void take_values(CarSetup& to, int32_t rear, int32_t front, int32_t suspension, int32_t brake, int32_t ignition,
                 const int32_t* compound, int32_t fuel, const int32_t gears[5]) {
    to.rear_wing = std::clamp(rear, 0, kWingMax);
    to.front_wing = std::clamp(front, 0, kWingMax);
    to.suspension = std::clamp(suspension, kSuspensionMin, kSuspensionMax);
    to.brake_balance = std::clamp(brake, 0, kBrakeBalanceMax);
    to.ignition = std::clamp(ignition, 0, kIgnitionMax);
    // A null compound leaves the car's present compound as it was.
    if (compound) to.tyre_compound = std::clamp(*compound, kCompoundMin, kCompoundMax);
    // The tank read here is the destination car's own, which take_values does not change.
    to.fuel = fuel_within_tank(fuel, to);
    std::copy(gears, gears + 5, to.gears);
    clamp_gear_marks(to.gears);
}

} // namespace

void clear_setup_presets() {
    // Value-initialised records, so every in_use is 0 and every name empty.
    std::fill(std::begin(g_track_presets), std::end(g_track_presets), CarSetupPreset{});
    std::fill(std::begin(g_named_setups), std::end(g_named_setups), NamedSetup{});
}

void clamp_gear_marks(int32_t gears[5]) {
    for (int k = 0; k < 5; ++k) {
        // Each mark is clamped to at most its high, which is kGearGap below the next high, so low
        // never exceeds high; input {10, 12, 80, 30, 90} becomes {10, 15, 60, 65, 70}.
        const int32_t low = k == 0 ? 0 : gears[k - 1] + kGearGap;
        const int32_t high = kGearMarkMax - (4 - k) * kGearGap;
        gears[k] = std::clamp(gears[k], low, high);
    }
}

void store_track_presets(const int32_t toggles[kTrackPresetCount]) {
    // Bounded by both the track count and the table size; preset 0 is never stored.
    for (int32_t t = 1; t <= kTrackCount && t < kTrackPresetCount; ++t) {
        if (!toggles[t]) continue;
        CarSetupPreset& p = g_track_presets[t];
        p.in_use = 1;
        p.date = g_date;
        for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
            const CarSetup* s = preset_player_car(car);
            if (s == nullptr) continue;
            // Preset arrays hold car 1 at index 0.
            const int c = car - 1;
            p.rear_wing[c] = s->rear_wing;
            p.front_wing[c] = s->front_wing;
            p.suspension[c] = s->suspension;
            p.brake_balance[c] = s->brake_balance;
            p.ignition[c] = s->ignition;
            p.tyre_compound[c] = s->tyre_compound;
            p.fuel[c] = s->fuel;
            std::copy(s->gears, s->gears + 5, p.gears[c]);
        }
        plat::trace("presets", "track %d stored", t);
    }
}

bool load_track_preset(int32_t ask, int32_t track) {
    if (track < 1 || track >= kTrackPresetCount || !g_track_presets[track].in_use) return false;
    if (ask) {
        char name[32];
        // The track name is shown with at most 12 characters; a preset above the last track asks
        // with an empty name.
        std::snprintf(name, sizeof name, "%.12s", track <= kTrackCount ? g_tracks[track].name : "");
        if (!show_message_box("Do you wish the current preset for", name, "to be loaded ?")) return false;
    }
    const CarSetupPreset& p = g_track_presets[track];
    // The compound is taken only on an unasked load outside the race weekend.
    const bool compound = !ask && !in_weekend();
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
        CarSetup* s = preset_player_car(car);
        if (s == nullptr) continue;
        const int c = car - 1;
        take_values(*s, p.rear_wing[c], p.front_wing[c], p.suspension[c], p.brake_balance[c], p.ignition[c],
                    compound ? &p.tyre_compound[c] : nullptr, p.fuel[c], p.gears[c]);
    }
    plat::trace("presets", "track %d loaded", track);
    return true;
}

void store_named_setup(int32_t slot, const char* name, const CarSetup& from) {
    if (slot < 0 || slot >= kNamedSetupCount) return;
    NamedSetup& n = g_named_setups[slot];
    n.in_use = 1;
    // Zeroing the whole field first leaves no stale bytes after the terminator; snprintf cuts a
    // long name to the field.
    std::memset(n.name, 0, sizeof n.name);
    std::snprintf(n.name, sizeof n.name, "%s", name ? name : "");
    n.rear_wing = from.rear_wing;
    n.front_wing = from.front_wing;
    n.suspension = from.suspension;
    n.brake_balance = from.brake_balance;
    n.ignition = from.ignition;
    n.tyre_compound = from.tyre_compound;
    n.fuel = from.fuel;
    std::copy(from.gears, from.gears + 5, n.gears);
    // Slots are traced from 1, though stored from 0.
    plat::trace("presets", "named %d stored \"%s\"", slot + 1, n.name);
}

bool load_named_setup(int32_t slot, CarSetup& to) {
    if (slot < 0 || slot >= kNamedSetupCount || !g_named_setups[slot].in_use) return false;
    const NamedSetup& n = g_named_setups[slot];
    take_values(to, n.rear_wing, n.front_wing, n.suspension, n.brake_balance, n.ignition,
                in_weekend() ? nullptr : &n.tyre_compound, n.fuel, n.gears);
    plat::trace("presets", "named %d loaded", slot + 1);
    return true;
}

const char* named_setup_name(int32_t slot) {
    // Shared by every call, so the returned text holds only until the next call; the copy is
    // terminated even when the stored name fills its field.
    static char name[kNamedSetupNameBytes];
    if (slot < 0 || slot >= kNamedSetupCount) return "";
    std::memcpy(name, g_named_setups[slot].name, sizeof name);
    name[sizeof name - 1] = '\0';
    return name;
}
