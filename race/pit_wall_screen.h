// The pit wall: the race plan of the team's two cars (four stops each with
// stop lap, signal lap, tyre set and litres), automatic tactics and the pit
// option switches (weekend sub-state 193). Opened from the hub before the
// race and from the race screens during it; no simulation runs here.
#pragma once
#include <cstdint>

constexpr int32_t kPitWallElements = 134;
constexpr int32_t kPitWallZoneCount = 44;

// The ids of the screen's controls.
enum PitWallZone : int32_t {
    kPitWallFirstCellZone = 1,   // the plan's cells 1..32
    kPitWallOkZone = 33,
    kPitWallCancelZone,
    kPitWallFirstSwitchZone,   // 35..37: pit screen, films, automatic crew
    kPitWallAutoTacticsZone = 38,
    kPitWallCellPlusZone,
    kPitWallCellMinusZone,
    kPitWallAutoCar1Zone,
    kPitWallAutoCar2Zone,
    kPitWallMoreStopsZone,
    kPitWallFewerStopsZone,   // 44
};

void run_race_pit_wall_screen(int32_t element_count);
// The screen's click handler by the ids of its controls.
void tactics_handler(int32_t id);

// The file's own words back to their start-up values.
void reset_pit_wall_screen_words();
