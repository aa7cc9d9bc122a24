#include "world/world_tables.h"

TeamRecord g_teams[kTeamCount + 1];
DriverRecord g_drivers[kDriverCount + 1];
EngineerRecord g_engineers[kEngineerCount + 1];
EngineRecord g_engines[kEngineCount + 1];
TrackRecord g_tracks[kTrackCount + 1];
CarSlot g_car_slots[kCarSlotCount];
int32_t g_car_slot_count = 0;
RaceResultRecord g_race_results[kTrackCount + 1];
BuildingType g_building_types[kBuildingTypeCount + 1];

int32_t g_team_list[kChampionshipTeams + 1] = {0, 9, 2, 3, 1, 4, 5, 7, 6, 8, 10, 11, 12};
int32_t g_team_count = kChampionshipTeams + 1;

const int32_t g_team_class_defaults[kTeamCount + 1] = {0, 1, 1, 1, 1, 4, 4, 4, 7, 7, 7,
                                                       4, 7, 7, 7, 7, 7, 7, 7, 7};
// Starts at the defaults, so that a load before any new-game set-up keeps
// every team's strength from the file.
int32_t g_team_class[kTeamCount + 1] = {0, 1, 1, 1, 1, 4, 4, 4, 7, 7, 7,
                                        4, 7, 7, 7, 7, 7, 7, 7, 7};
float g_team_aero_1[kTeamCount + 1];
float g_team_aero_2[kTeamCount + 1];
float g_team_aero_3[kTeamCount + 1];
int32_t g_team_aero_samples[kTeamCount + 1];

int32_t g_drivers_champion = 1;
