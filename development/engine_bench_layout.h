// Where the engine test bench puts its pieces: the screen and the resource
// builder's art (tools/rscbuild/engine_bench_art.cpp) share these.
#pragma once
#include <cstdint>

namespace engine_bench_layout {

struct Box {
    int32_t x, y, w, h;
};

// The test cell with the engine on its stand.
constexpr Box kCell{8, 8, 312, 224};
constexpr int32_t kEngineNameX = 20, kEngineNameY = 214;

// The four monitors: the inner graph areas and their captions.
constexpr Box kWaveGraph{339, 32, 132, 104};
constexpr Box kRevsGraph{494, 32, 128, 72};
constexpr Box kConsumptionGraph{339, 172, 128, 72};
constexpr Box kWearGraph{494, 172, 128, 72};
constexpr const char* kCaptions[4] = {"Moment of ignition", "Revs per minute", "Consumption", "Wear"};

// The desk: speed and load steps, the ignition scale, the buttons.
constexpr Box kSpeedMinus{112, 252, 28, 22}, kSpeedPlus{200, 252, 28, 22};
constexpr Box kLoadMinus{112, 282, 28, 22}, kLoadPlus{200, 282, 28, 22};
constexpr int32_t kValueX = 142, kValueW = 56;
constexpr int32_t kIgnitionMinX = 96, kIgnitionY = 316, kIgnitionStep = 2;   // knob x = min + 2 x ignition
constexpr int32_t kKnobW = 10, kKnobH = 16;
constexpr Box kStart{20, 350, 120, 34};
constexpr Box kApply{160, 350, 140, 34};
constexpr Box kRepair{20, 398, 90, 26};
constexpr Box kScrap{20, 434, 90, 26};
constexpr int32_t kRepairTextX = 118, kRepairTextY = 405;

// Condition, usage and wear of the engine; the ways out; the date.
constexpr Box kConditionBar{430, 300, 180, 10};
constexpr Box kUsageBar{430, 322, 180, 10};
constexpr int32_t kWearTextX = 430, kWearTextY = 342;
constexpr Box kExterior{340, 380, 130, 24};
constexpr Box kSetup{480, 380, 130, 24};
constexpr Box kHall{340, 412, 270, 24};
constexpr int32_t kDateX = 496, kDateY = 452, kDateW = 120;

} // namespace engine_bench_layout
