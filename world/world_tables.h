// The world's fixed, global, 1-based tables (entry 0 of each is a scratch or
// empty record) and the words that describe the championship.
#pragma once
#include <cstdint>

#include "world/records/car_slot.h"
#include "world/building_type.h"
#include "world/driver_record.h"
#include "world/engine_record.h"
#include "world/engineer_record.h"
#include "world/race_result_record.h"
#include "world/sponsor_record.h"
#include "world/team_record.h"
#include "world/track_record.h"

constexpr int kTeamCount = 19;
constexpr int kDriverCount = 59;
constexpr int kEngineerCount = 76;
constexpr int kEngineCount = 10;
constexpr int kTrackCount = 17;       // = races of a season
constexpr int kSponsorCount = 85;
constexpr int kCarSlotCount = 30;     // 0-based; 24 used
constexpr int kBuildingTypeCount = 5;
constexpr int kChampionshipTeams = 12;

// An index of the 1-based tables (0 is the scratch or empty record).
constexpr bool is_team_index(int32_t t) { return t >= 1 && t <= kTeamCount; }
constexpr bool is_driver_index(int32_t d) { return d >= 1 && d <= kDriverCount; }
constexpr bool is_engineer_index(int32_t e) { return e >= 1 && e <= kEngineerCount; }
constexpr bool is_sponsor_index(int32_t s) { return s >= 1 && s <= kSponsorCount; }

extern TeamRecord (&g_teams)[kTeamCount + 1];
extern DriverRecord (&g_drivers)[kDriverCount + 1];
extern EngineerRecord (&g_engineers)[kEngineerCount + 1];
extern EngineRecord (&g_engines)[kEngineCount + 1];
extern TrackRecord (&g_tracks)[kTrackCount + 1];
extern SponsorRecord (&g_sponsors)[kSponsorCount + 1];   // the current player's table
extern CarSlot (&g_car_slots)[kCarSlotCount];
extern int32_t& g_car_slot_count;
extern RaceResultRecord (&g_race_results)[kTrackCount + 1];
extern BuildingType (&g_building_types)[kBuildingTypeCount + 1];

// Entries 1..g_team_count - 1 are the championship teams, in the order in
// which start numbers are dealt and screens list them; entry 0 holds 0.
extern int32_t (&g_team_list)[kChampionshipTeams + 1];
extern int32_t& g_team_count;

// Performance class per team 1..19: 1 top, 4 middle, 7 lower.
extern const int32_t g_team_class_defaults[kTeamCount + 1];
extern int32_t g_team_class[kTeamCount + 1];
// The computer teams' model values (downforce, drag, a third car value) and
// the weight of their running averages.
extern float (&g_team_aero_1)[kTeamCount + 1];
extern float (&g_team_aero_2)[kTeamCount + 1];
extern float (&g_team_aero_3)[kTeamCount + 1];
extern int32_t (&g_team_aero_samples)[kTeamCount + 1];

// The reigning drivers' champion (DriverRecord index, 0 none).
extern int32_t& g_drivers_champion;

// The file's words back to their start-up values.
void reset_world_tables();
