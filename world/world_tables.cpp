/*
 * Keeps the world's large tables in one WorldTables object, so that reset_world_tables can restore
 * all of them with a single assignment from a default-built WorldTables. The public g_ names are
 * references bound to that object's members: other files index them as plain arrays and see a
 * reset in place. g_team_class and its defaults sit outside the object, so reset_world_tables
 * leaves them alone.
 */
#include "world/world_tables.h"

namespace {

struct WorldTables {
    TeamRecord teams[kTeamCount + 1] = {};
    DriverRecord drivers[kDriverCount + 1] = {};
    EngineerRecord engineers[kEngineerCount + 1] = {};
    EngineRecord engines[kEngineCount + 1] = {};
    TrackRecord tracks[kTrackCount + 1] = {};
    CarSlot car_slots[kCarSlotCount] = {};
    int32_t car_slot_count = 0;
    RaceResultRecord race_results[kTrackCount + 1] = {};
    BuildingType building_types[kBuildingTypeCount + 1] = {};
    // Entry 0 holds 0, and entries 1..12 hold the championship teams in the order written.
    int32_t team_list[kChampionshipTeams + 1] = {0, 9, 2, 3, 1, 4, 5, 7, 6, 8, 10, 11, 12};
    // Set to 13 (kChampionshipTeams + 1), so the loop bound 1..g_team_count - 1 covers exactly the
    // 12 listed teams.
    int32_t team_count = kChampionshipTeams + 1;
    float team_aero_1[kTeamCount + 1] = {};
    float team_aero_2[kTeamCount + 1] = {};
    float team_aero_3[kTeamCount + 1] = {};
    int32_t team_aero_samples[kTeamCount + 1] = {};
    // Starts at driver 1, not at 0, which would mean no champion.
    int32_t drivers_champion = 1;
};
WorldTables g_world_tables;

} // namespace

TeamRecord (&g_teams)[kTeamCount + 1] = g_world_tables.teams;
DriverRecord (&g_drivers)[kDriverCount + 1] = g_world_tables.drivers;
EngineerRecord (&g_engineers)[kEngineerCount + 1] = g_world_tables.engineers;
EngineRecord (&g_engines)[kEngineCount + 1] = g_world_tables.engines;
TrackRecord (&g_tracks)[kTrackCount + 1] = g_world_tables.tracks;
CarSlot (&g_car_slots)[kCarSlotCount] = g_world_tables.car_slots;
int32_t& g_car_slot_count = g_world_tables.car_slot_count;
RaceResultRecord (&g_race_results)[kTrackCount + 1] = g_world_tables.race_results;
BuildingType (&g_building_types)[kBuildingTypeCount + 1] = g_world_tables.building_types;
int32_t (&g_team_list)[kChampionshipTeams + 1] = g_world_tables.team_list;
int32_t& g_team_count = g_world_tables.team_count;
float (&g_team_aero_1)[kTeamCount + 1] = g_world_tables.team_aero_1;
float (&g_team_aero_2)[kTeamCount + 1] = g_world_tables.team_aero_2;
float (&g_team_aero_3)[kTeamCount + 1] = g_world_tables.team_aero_3;
int32_t (&g_team_aero_samples)[kTeamCount + 1] = g_world_tables.team_aero_samples;
int32_t& g_drivers_champion = g_world_tables.drivers_champion;


// Entries 0..19, with index 0 unused. g_team_class below starts with the same values but can be
// changed, while these stay fixed.
const int32_t g_team_class_defaults[kTeamCount + 1] = {0, 1, 1, 1, 1, 4, 4, 4, 7, 7, 7,
                                                       4, 7, 7, 7, 7, 7, 7, 7, 7};
// Starts at the defaults, so that a load before any new-game set-up keeps
// every team's strength from the file.
int32_t g_team_class[kTeamCount + 1] = {0, 1, 1, 1, 1, 4, 4, 4, 7, 7, 7,
                                        4, 7, 7, 7, 7, 7, 7, 7, 7};

// Replaces the whole object, so every reference above stays bound and sees the fresh values.
void reset_world_tables() { g_world_tables = WorldTables{}; }
