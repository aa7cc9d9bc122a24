// An engine type: one record of DATA97_E\MOTOREN.DAT, the same layout on
// disk and in memory (3,324 bytes). Engines 1..10.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Acceleration from standstill: speed[i] km/h is reached after time[i]
// hundredths of a second; both ascend. The race uses points 0..23.
struct AccelCurve {
    int32_t speed[100];
    int32_t time[100];
};
static_assert(sizeof(AccelCurve) == 800);

// The engine test bench's optima a game holds: the content's, moved for
// each new game (by up to 15 and 6), and kept within these.
constexpr int32_t kLowestOptimumLoad = -100;
constexpr int32_t kHighestOptimumLoad = 100;
constexpr int32_t kLowestOptimumSpeed = 0;
constexpr int32_t kHighestOptimumSpeed = 60;

struct EngineRecord {
    char name[32];            // at most 27 characters: it becomes a part name
    char maker[20];           // second name, shown with the team name
    int32_t price;
    int32_t length;           // mm
    int32_t width;            // mm
    int32_t height;           // mm
    int32_t weight;           // grams
    int32_t power;            // horse power
    int32_t quality;          // 1..5
    char cylinders_text[4];   // "V10"
    char valves_text[4];      // "40V"
    char revs_text[8];        // maximum revolutions, "16500"
    char capacity_text[8];    // cubic capacity, "2998"
    char top_speed_text[4];   // km/h, "335"
    AccelCurve curves[4];     // chosen by the team's engine variant 0..3
    int32_t unknown_3308;
    int32_t cooling_demand;   // the car's hood and side parts must cool more than this
    int32_t optimum_load;     // reference value A of the engine test bench (load setting)
    int32_t optimum_speed;    // reference value B of the engine test bench (speed setting)
};
static_assert(sizeof(EngineRecord) == 3324);
static_assert(offsetof(EngineRecord, maker) == 32);
static_assert(offsetof(EngineRecord, price) == 52);
static_assert(offsetof(EngineRecord, length) == 56);
static_assert(offsetof(EngineRecord, weight) == 68);
static_assert(offsetof(EngineRecord, power) == 72);
static_assert(offsetof(EngineRecord, quality) == 76);
static_assert(offsetof(EngineRecord, cylinders_text) == 80);
static_assert(offsetof(EngineRecord, revs_text) == 88);
static_assert(offsetof(EngineRecord, capacity_text) == 96);
static_assert(offsetof(EngineRecord, curves) == 108);
static_assert(offsetof(EngineRecord, cooling_demand) == 3312);
static_assert(offsetof(EngineRecord, optimum_load) == 3316);
static_assert(offsetof(EngineRecord, optimum_speed) == 3320);
static_assert(std::is_trivially_copyable_v<EngineRecord> && std::is_standard_layout_v<EngineRecord>);
