// A telemetry recording file: the header (7,580 bytes) that describes the
// session, the drivers and both cars, then one lap record (4,228 bytes) per
// recorded lap with both cars' speed, downforce and weather at 232 lap
// positions (0..225 reachable) and their times. Little-endian, plain data.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"
#include "world/records/car_setup.h"
#include "world/records/design_record.h"
#include "world/records/track_path_record.h"

constexpr int kTelemetrySamples = 232;
constexpr int kTelemetryPositions = 225;     // positions 0..225 are reached, 0..224 shown
constexpr int kTelemetryDesignClasses = 9;
constexpr int kTelemetrySections = 25;
constexpr int32_t kTelemetryRainTrack = 1000;   // added to the track when it rained at the start

struct TelemetryHeader {
    GameDate date;                  // when the recording was opened
    int32_t track;                  // 1..17, + 1000 in rain
    int32_t kind;                   // 0 race, 1 test drive, 2 another session
    int32_t lap_count;
    char driver_a[32];              // short name of the first race entry's driver
    int32_t weight_a;               // kg, that car's set-up weight / 1,000
    int32_t reserved_a;
    char driver_b[32];
    int32_t weight_b;
    int32_t reserved_b;
    int32_t section_count;
    TrackSection sections[kTelemetrySections];
    DesignRecord designs_car1[kTelemetryDesignClasses];   // by design class 0..8
    DesignRecord designs_car2[kTelemetryDesignClasses];
    CarSetup setup_a;               // the car each entry drives
    CarSetup setup_b;
    int32_t best_split1[2];         // entries A and B, 1/100 s
    int32_t best_split2[2];
    int32_t best_lap[2];
};
static_assert(sizeof(TelemetryHeader) == 7580);
static_assert(offsetof(TelemetryHeader, track) == 0x14);
static_assert(offsetof(TelemetryHeader, kind) == 0x18);
static_assert(offsetof(TelemetryHeader, lap_count) == 0x1C);
static_assert(offsetof(TelemetryHeader, driver_a) == 0x20);
static_assert(offsetof(TelemetryHeader, weight_a) == 0x40);
static_assert(offsetof(TelemetryHeader, driver_b) == 0x48);
static_assert(offsetof(TelemetryHeader, weight_b) == 0x68);
static_assert(offsetof(TelemetryHeader, section_count) == 0x70);
static_assert(offsetof(TelemetryHeader, sections) == 0x74);
static_assert(offsetof(TelemetryHeader, designs_car1) == 0x13C);
static_assert(offsetof(TelemetryHeader, designs_car2) == 0x670);
static_assert(offsetof(TelemetryHeader, setup_a) == 0xBA4);
static_assert(offsetof(TelemetryHeader, setup_b) == 0x1494);
static_assert(offsetof(TelemetryHeader, best_split1) == 0x1D84);
static_assert(offsetof(TelemetryHeader, best_lap) == 0x1D94);
static_assert(std::is_trivially_copyable_v<TelemetryHeader> && std::is_standard_layout_v<TelemetryHeader>);

struct TelemetryLap {
    int32_t time_of_day;
    int32_t speed[2][kTelemetrySamples];       // km/h by car slot 0 (entry A) and 1 (B)
    int32_t downforce[2][kTelemetrySamples];   // kg
    uint8_t weather[2][kTelemetrySamples];     // 1 dry, 2 changeable, 3 rain
    int32_t split1[2];
    int32_t split2[2];
    int32_t lap[2];
    int32_t best_split1[2];
    int32_t best_split2[2];
    int32_t best_lap[2];
};
static_assert(sizeof(TelemetryLap) == 4228);
static_assert(offsetof(TelemetryLap, speed) == 0x0004);
static_assert(offsetof(TelemetryLap, downforce) == 0x0744);
static_assert(offsetof(TelemetryLap, weather) == 0x0E84);
static_assert(offsetof(TelemetryLap, split1) == 0x1054);
static_assert(offsetof(TelemetryLap, split2) == 0x105C);
static_assert(offsetof(TelemetryLap, lap) == 0x1064);
static_assert(offsetof(TelemetryLap, best_lap) == 0x107C);
static_assert(std::is_trivially_copyable_v<TelemetryLap> && std::is_standard_layout_v<TelemetryLap>);
