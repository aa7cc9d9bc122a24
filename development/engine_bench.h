// The engine test bench's model: the engine on the selected car runs at
// the player's speed, load and ignition; two phase waves, three curves
// (revs, consumption, wear) and the engine's wear, one step per 100 Hz
// tick. The screen (development/engine_bench_screen.h) draws what this
// holds; nothing here touches the screen.
#pragma once
#include <cstdint>

constexpr int32_t kBenchWavePoints = 132;
constexpr int32_t kBenchCurvePoints = 128;
constexpr int32_t kBenchSpeedMin = 2, kBenchSpeedMax = 49;
constexpr int32_t kBenchLoadMin = -100, kBenchLoadMax = 100;
constexpr int32_t kBenchIgnitionMax = 65;
// Heights the curves keep within: revs and consumption from 0 up, wear
// around its middle line.
constexpr int32_t kBenchCurveHeight = 70;
constexpr int32_t kBenchWearHalf = 34;
constexpr int32_t kBenchWearSteps = 10;     // ticks between two wear steps
constexpr int32_t kBenchWearUsage = 250;    // usage per wear step
constexpr int32_t kBenchRedrawCountdown = 60;

enum class BenchEnd : int32_t { running, wrecked };

struct EngineBench {
    int32_t part = 0;           // the engine's PartRecord, 0 none
    int32_t car = 1;            // 1..3
    int32_t engine_type = 0;    // EngineRecord index
    int32_t value_a = 0;        // the engine type's phase value
    int32_t value_b = 0;        // its wave value
    int32_t speed = 25;         // 2..49
    float load = 0.0f;          // -100..100 in whole steps
    int32_t ignition = 30;      // 0..65
    int32_t running = 0;
    float engine_phase = 0.0f;
    int32_t frame_count = 0;    // the running phase
    int32_t gap = 0;            // 0..131
    float condition = 100.0f;
    int32_t graph_step = 1;     // 1..127
    int32_t countdown = 0;      // -1 marker held, 0 idle, 1..60
    int32_t ticks = 0;          // ticks since the start, for the wear steps
    int32_t curves[3][kBenchCurvePoints] = {};
    int32_t previous[3][kBenchCurvePoints] = {};
    int32_t waves[2][kBenchWavePoints] = {};   // 0 running (speed), 1 reference (B)
    // Where the last tick drew each wave's points (0..131 for i = 0..131 are
    // (start + i) mod 132): the starts of the reference and the running wave.
    int32_t reference_start = 0;
    int32_t running_start = 0;
};
extern EngineBench g_bench;

// x mod m in 0..m - 1 for any x (m > 0).
int32_t floored_mod(int32_t x, int32_t m);

// Opens the bench on the engine mounted on car 1..3 of the current player:
// the engine, its type's values, the team's tested speed and load clamped to
// their ranges, the car's ignition, the phases at A, stopped.
void open_engine_bench(int32_t car);

// Point i of a wave of amplitude v: trunc(sin(i x 0.0475999) x v).
int32_t compute_wave_point(int32_t i, int32_t v);
void compute_bench_waves();
// The three curves at point i for ignition g (and the bench's speed for
// the consumption), each kept inside its graph.
int32_t compute_revs_point(int32_t i, int32_t g);
int32_t compute_consumption_point(int32_t i, int32_t consumption);
int32_t compute_wear_point(int32_t i, double life_factor);
void compute_bench_curves();

// Starts or stops the engine.
void set_bench_running(int32_t on);
// One 100 Hz tick of the running engine: phases and gap, and every 10th
// tick a wear step. Returns wrecked when the engine is gone (the part
// removed from the table).
BenchEnd step_engine_bench();
// One wear step; wrecked removes the part.
BenchEnd wear_bench_engine();
// The graph redraw: counts the countdown down, then moves the graph step
// on every second tick; at 127 the new curves become the previous ones.
// Returns 1 when the graphs should be drawn.
int32_t step_bench_graphs(int32_t tick);

// Apply: the car's ignition and the team's tested speed, trunc(load), gap.
void apply_engine_bench();
