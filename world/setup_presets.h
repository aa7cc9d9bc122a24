// The player's stored set-ups (track presets and named set-ups) and the
// routines that store them from the current player's cars and load them
// back. The tables are per-player globals in the player's block; a new
// game clears them. Loading takes every value within the set-up's bounds
// (a damaged save cannot put a wing angle outside its pictures) and the
// fuel within the car's tank.
#pragma once
#include <cstdint>

#include "world/records/car_setup.h"
#include "world/records/setup_presets.h"

extern CarSetupPreset (&g_track_presets)[kTrackPresetCount];
extern NamedSetup (&g_named_setups)[kNamedSetupCount];

// The bounds of the set-up values.
constexpr int32_t kWingMax = 90;
constexpr int32_t kSuspensionMin = 1, kSuspensionMax = 17;
constexpr int32_t kBrakeBalanceMax = 94;
constexpr int32_t kIgnitionMax = 65;
constexpr int32_t kCompoundMin = 1, kCompoundMax = 5;
// Gear marks: offsets on the gear scale, each at least kGearGap beyond the
// one before, the last at most kGearMarkMax.
constexpr int32_t kGearGap = 5;
constexpr int32_t kGearMarkMax = 70;
constexpr int32_t kFuelPerLitre = 10000;

// Every preset unused, every name empty (a new game).
void clear_setup_presets();

// Five gear marks made increasing, kGearGap apart, within 0..kGearMarkMax.
void clamp_gear_marks(int32_t gears[5]);

// Stores cars 1..3 of the current player into the preset of every track
// 1..17 whose toggles[t] is set, dated with the game date.
void store_track_presets(const int32_t toggles[kTrackPresetCount]);
// Loads track's preset into cars 1..3 of the current player: nothing when
// it is not in use; with ask the question "Do you wish the current preset
// for" / <track> / "to be loaded ?" must be answered yes. The compound is
// taken only without ask outside the race weekend. True when loaded.
bool load_track_preset(int32_t ask, int32_t track);
// Slot 0..19: the set-up into the slot under the name (an empty name
// stores too).
void store_named_setup(int32_t slot, const char* name, const CarSetup& from);
// Slot 0..19 into the car; the compound only outside the race weekend.
// False (nothing changed) when the slot is not in use.
bool load_named_setup(int32_t slot, CarSetup& to);
// The slot's name, always terminated within the record.
const char* named_setup_name(int32_t slot);
