/*
 * Runs the engine test bench on the one global g_bench. open_engine_bench fills it from the
 * mounted engine part, the team record and the car's setup, then computes the waves and curves.
 * While the engine runs, step_engine_bench moves the phases on each tick and calls
 * wear_bench_engine on every tenth tick, which may remove the part. step_bench_graphs paces the
 * redraw of the curves. apply_engine_bench writes the chosen values back to the car setup and the
 * team record.
 */
#include "development/engine_bench.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/trace.h"
#include "world/current_team.h"
#include "world/engine_rule_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/service_calls.h"
#include "world/world_tables.h"

EngineBench g_bench;

namespace {

// Caps for the revs curve: 70 for the quadratic and linear branches (the same as
// kBenchCurveHeight), 40 for the square-root branch.
constexpr int32_t kRevsCap = 70, kRevsRootCap = 40;

// Null when the current team has no player (player_of_team gives 0) or the car lies outside
// 1..kCarsPerPlayer; the car index is 1-based.
CarSetup* bench_car_setup() {
    const int32_t player = player_of_team(g_current_team);
    return player != 0 && g_bench.car >= 1 && g_bench.car <= kCarsPerPlayer ? &g_car_setups[player][g_bench.car] : nullptr;
}

// Part 0 means no engine; after a wreck b.part is set to 0, so this is false from then on.
bool engine_present() {
    const int32_t p = g_bench.part;
    return p >= 1 && p < kPartSlots && g_parts[p].kind == kPartEngine;
}

} // namespace

// Example: -5 % 132 is -5 in C++, and adding 132 gives 127.
int32_t floored_mod(int32_t x, int32_t m) {
    const int32_t r = x % m;
    return r < 0 ? r + m : r;
}

// The whole bench is reset to its initialisers first, so it opens stopped, with countdown 0 and
// the tick count at 0.
void open_engine_bench(int32_t car) {
    EngineBench& b = g_bench;
    b = EngineBench{};
    b.car = std::clamp(car, 1, 3);
    // Looks up the own engine whose place is kOnTransporter plus the car number; a result of 0 or
    // a non-engine slot counts as no engine.
    b.part = find_part_record(kEntryOwn, kPartEngine, kOnTransporter + b.car);
    const TeamRecord* team = current_team_record();
    // The type comes from the part's design_class, then from the team's engine, and is 0 if both
    // lie outside 1..kEngineCount.
    int32_t type = engine_present() ? g_parts[b.part].design_class : 0;
    if ((type < 1 || type > kEngineCount) && team != nullptr) type = team->engine;
    b.engine_type = type >= 1 && type <= kEngineCount ? type : 0;
    // With type 0 both values come from row 0 of g_engines.
    b.value_a = g_engines[b.engine_type].optimum_load;
    b.value_b = g_engines[b.engine_type].optimum_speed;
    // The team's tested values may lie outside the bench's ranges (a new
    // team has none): the bench starts inside them.
    b.speed = std::clamp(team != nullptr ? team->engine_test_speed : 0, kBenchSpeedMin, kBenchSpeedMax);
    b.load = static_cast<float>(std::clamp(team != nullptr ? team->engine_test_load : 0, kBenchLoadMin, kBenchLoadMax));
    const CarSetup* setup = bench_car_setup();
    b.ignition = std::clamp(setup != nullptr ? setup->ignition : 30, 0, kBenchIgnitionMax);
    // The phase and the frame count both start at A, so the two waves start level.
    b.engine_phase = static_cast<float>(b.value_a);
    b.frame_count = b.value_a;
    b.condition = engine_present() ? g_parts[b.part].condition_exact : 0.0f;
    compute_bench_waves();
    compute_bench_curves();
    // previous is set equal to the curves, so the first redraw has no stale old curve.
    for (int32_t k = 0; k < 3; ++k) std::copy(b.curves[k], b.curves[k] + kBenchCurvePoints, b.previous[k]);
    plat::trace("bench", "open car %d engine %d type %d A %d B %d speed %d load %d ignition %d", b.car, b.part,
                b.engine_type, b.value_a, b.value_b, b.speed, static_cast<int32_t>(b.load), b.ignition);
}

// 0.0475999 x 132 is about 6.2832 (2 pi), so the 132 points span one full sine period.
int32_t compute_wave_point(int32_t i, int32_t v) { return static_cast<int32_t>(std::sin(i * 0.0475999) * v); }

void compute_bench_waves() {
    for (int32_t i = 0; i < kBenchWavePoints; ++i) {
        g_bench.waves[0][i] = compute_wave_point(i, g_bench.speed);
        g_bench.waves[1][i] = compute_wave_point(i, g_bench.value_b);
    }
}

// Worked values at i = 127: g 0 gives 16129 x 11 x 0.00075 = 133, capped to 70; g 30 gives 127 x
// (860/23 + 20)/127, about 57; g 54 gives sqrt(127 x 12), which is 39; g 65 gives sqrt(127), which
// is 11.
int32_t compute_revs_point(int32_t i, int32_t g) {
    g = std::clamp(g, 0, kBenchIgnitionMax);
    double y;
    if (g < 11) {
        y = i * i * (11 - g) * 0.00075;
    } else if (g <= 53) {
        // At 53 the divisor would be 0: the curve is at its cap there anyway.
        y = i * (860.0 / std::max(53 - g, 1) + 20) / 127;
    } else {
        y = std::sqrt(static_cast<double>(i) * std::max(66 - g, 0));
        return static_cast<int32_t>(std::min(y, static_cast<double>(kRevsRootCap)));
    }
    return static_cast<int32_t>(std::min(y, static_cast<double>(kRevsCap)));
}

// A consumption of 30 gives a flat 0, and anything below 30 is clamped to 0. Example: 70 rises to
// 127 x 1.75 x 40 / 127 = 70 at the last point.
int32_t compute_consumption_point(int32_t i, int32_t consumption) {
    const double y = i * 1.75 * (consumption - 30) / 127;
    return std::clamp(static_cast<int32_t>(y), 0, kBenchCurveHeight);
}

// A factor of 1 gives slope 20/127, so 20 at i = 127. A factor of 0.5 gives (-25 + 20)/127, so the
// curve falls to -5. Results are clamped to plus or minus 34.
int32_t compute_wear_point(int32_t i, double life_factor) {
    const double k = ((life_factor - 1) * 50 + 20) / 127;
    return std::clamp(static_cast<int32_t>(i * k), -kBenchWearHalf, kBenchWearHalf);
}

void compute_bench_curves() {
    EngineBench& b = g_bench;
    const int32_t reference = g_engines[b.engine_type].optimum_speed;
    const int32_t consumption =
        ask_service("engine-rule", g_engine_rule_services.compute_fuel_consumption, "compute_fuel_consumption", int32_t{30},
                    int32_t{0}, b.ignition, b.speed, reference);
    const double factor = ask_service("engine-rule", g_engine_rule_services.ignition_life_factor, "ignition_life_factor", 1.0,
                                      b.ignition);
    for (int32_t i = 0; i < kBenchCurvePoints; ++i) {
        b.curves[0][i] = compute_revs_point(i, b.ignition);
        b.curves[1][i] = compute_consumption_point(i, consumption);
        b.curves[2][i] = compute_wear_point(i, factor);
    }
}

// The engine only starts if a part is present. Countdown 2 and step 1 begin a fresh redraw, and
// the curves are recomputed because the ignition or speed may have changed.
void set_bench_running(int32_t on) {
    EngineBench& b = g_bench;
    b.running = on != 0 && engine_present() ? 1 : 0;
    if (b.running) {
        b.countdown = 2;
        b.graph_step = 1;
        compute_bench_curves();
    } else {
        b.countdown = 0;
    }
}

// f is 100 minus the distance between A and the truncated load. When they match, f uses the gap
// folded around the circle, 0..66, giving f 100..34. Example: life 10000 and f 100 give x 10000,
// so condition drops by 100 / (10000/250) = 2.5 and distance rises by 250 per step, reaching the
// life after 40 steps.
BenchEnd wear_bench_engine() {
    EngineBench& b = g_bench;
    if (!engine_present()) return BenchEnd::wrecked;
    PartRecord& p = g_parts[b.part];
    const int32_t life = p.life_distance;
    const int32_t d = std::abs(b.value_a - static_cast<int32_t>(b.load));
    int32_t f;
    if (d == 0) {
        const int32_t g = b.gap > 66 ? kBenchWavePoints - b.gap : b.gap;
        f = 100 - g;
    } else {
        f = 100 - std::min(d, 99);
    }
    const double x = f * static_cast<double>(life) * 0.01;
    bool wrecked = x <= 0.0;   // no life left to share: gone at the first step
    if (!wrecked) {
        b.condition = static_cast<float>(b.condition - 100 / (x / kBenchWearUsage));
        p.condition = static_cast<int32_t>(b.condition);
        p.condition_exact = b.condition;
        wrecked = b.condition <= 0.0f;
    }
    if (!wrecked) {
        p.distance += kBenchWearUsage;
        wrecked = p.distance >= life;
    }
    if (!wrecked) return BenchEnd::running;
    plat::trace("bench", "engine %d wrecked at condition %d usage %d of %d", b.part, static_cast<int32_t>(b.condition),
                p.distance, life);
    // Clearing part and running stops later ticks from touching the removed record.
    remove_part_record(b.part);
    b.part = 0;
    b.running = 0;
    return BenchEnd::wrecked;
}

BenchEnd step_engine_bench() {
    EngineBench& b = g_bench;
    if (!b.running) return BenchEnd::running;
    // The waves' starts: the reference at the engine phase, the running wave
    // at the frame count, both taken round the 132 points (the phase may be
    // below 0).
    b.reference_start = floored_mod(static_cast<int32_t>(b.engine_phase), kBenchWavePoints);
    b.running_start = floored_mod(b.frame_count, kBenchWavePoints);
    // The reference phase moves by a tenth of the load per tick (load 50 gives +5), or by -0.1 at
    // zero load, while the running wave moves one point per tick.
    b.engine_phase += b.load != 0.0f ? b.load * 0.1f : -0.1f;
    const int32_t last_reference = floored_mod(b.reference_start + kBenchWavePoints - 1, kBenchWavePoints);
    const int32_t last_running = floored_mod(b.running_start + kBenchWavePoints - 1, kBenchWavePoints);
    b.gap = std::abs(last_reference - last_running);
    ++b.frame_count;
    ++b.ticks;
    if (b.ticks % kBenchWearSteps == 0) return wear_bench_engine();
    return BenchEnd::running;
}

// A countdown above 1 is only counted down. At 1, each even tick moves the graph step on, from 2
// up to 127, about 252 ticks in all; then the new curves become previous and the countdown drops
// to 0. A countdown of 0 or below draws nothing.
int32_t step_bench_graphs(int32_t tick) {
    EngineBench& b = g_bench;
    if (b.countdown > 1) {
        --b.countdown;
        return 0;
    }
    if (b.countdown != 1 || tick % 2 != 0) return 0;
    if (++b.graph_step >= kBenchCurvePoints - 1) {
        for (int32_t k = 0; k < 3; ++k) std::copy(b.curves[k], b.curves[k] + kBenchCurvePoints, b.previous[k]);
        b.graph_step = 1;
        b.countdown = 0;
    }
    return 1;
}

// The ignition is written only when the car setup exists, and the team values only when there is a
// team record; the load is stored truncated.
void apply_engine_bench() {
    EngineBench& b = g_bench;
    if (CarSetup* setup = bench_car_setup()) setup->ignition = b.ignition;
    if (TeamRecord* team = current_team_record()) {
        team->engine_test_speed = b.speed;
        team->engine_test_load = static_cast<int32_t>(b.load);
        team->engine_test_gap = b.gap;
    }
    plat::trace("bench", "apply ignition %d speed %d load %d gap %d", b.ignition, b.speed, static_cast<int32_t>(b.load),
                b.gap);
}
