/*
 * Measures the race simulation. For each track, a race is set up as played with a seed derived
 * from the track, stepped until the harness reports its end or a million steps pass, and timed in
 * CPU seconds. Per track it prints laps, steps, CPU time, lap times, speeds, mean wing and
 * retirements. Across tracks it prints steps per second, the spread of fastest-lap averages and
 * race lengths, and a rank correlation of mean wing against fastest-lap speed. It then resets
 * program state and runs the season benchmark.
 */
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bench/benchmarks.h"
#include "bench/bench_world.h"
#include "game/game_state_reset.h"
#include "platform/files.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "race/race_harness.h"
#include "race/race_weekend.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "world/players.h"
#include "world/world_database.h"

namespace {

// Mean lap in 1/100 s of the car at a place of the final order.
double mean_lap(int32_t place) {
    // Divides by lap - 1, so a car with lap at most 1 gives 0. For example, race_time 540000 and
    // lap 61 give 9000, printed as 90.00 s.
    const CarSlot& car = g_car_slots[g_result_order[place]];
    return car.lap > 1 ? static_cast<double>(car.race_time) / (car.lap - 1) : 0.0;
}

// Averages found_wing over the slots whose driver has a team, and gives 0 when none has one.
double mean_found_wing() {
    int32_t sum = 0, n = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i)) {
            sum += g_car_slots[i].found_wing;
            ++n;
        }
    return n > 0 ? static_cast<double>(sum) / n : 0.0;
}

// Spearman's rank correlation of two series (no ties expected).
double rank_correlation(const double* a, const double* b, int n) {
    // A value's rank is the count of values below it, with equal values ordered by index, so the
    // ranks are 0..n-1 without repeats. For example, {5, 3, 5} ranks as {1, 0, 2}.
    auto ranks = [n](const double* v, double* r) {
        for (int i = 0; i < n; ++i) {
            int below = 0;
            for (int j = 0; j < n; ++j) below += v[j] < v[i] || (v[j] == v[i] && j < i);
            r[i] = below;
        }
    };
    // The buffers hold kTrackCount ranks, so n must not exceed kTrackCount.
    double ra[kTrackCount], rb[kTrackCount], d2 = 0.0;
    ranks(a, ra);
    ranks(b, rb);
    for (int i = 0; i < n; ++i) d2 += (ra[i] - rb[i]) * (ra[i] - rb[i]);
    // With distinct ranks, this is 1 - 6 sum d^2 / (n(n^2 - 1)). For example, n = 3 with reversed
    // ranks gives d^2 = 8 and 1 - 48 / 24 = -1.
    return 1.0 - 6.0 * d2 / (static_cast<double>(n) * (n * n - 1));
}

}  // namespace

void bench_race() {
    if (!start_bench_world("race")) return;
    double total_cpu = 0.0, top_of_all = 0.0, fastest_average = 0.0;
    int64_t total_steps = 0;
    int32_t retirements = 0;
    double speeds[kTrackCount] = {}, wings[kTrackCount] = {}, race_minutes[kTrackCount] = {};
    for (int track = 1; track <= kTrackCount; ++track) {
        HarnessSession s;
        s.track = track;
        // Each track has its own fixed seed, so a run repeats; track 2 gets 15838.
        s.seed = static_cast<uint32_t>(track * 7919);
        // The race as it is played: the grid of the computer cars' qualifying
        // laps, the race session screen's start, its steps.
        start_played_race(s);
        // The wing is read before any step, as the setup left it.
        const double wing = mean_found_wing();
        float top = 0.0f;
        int64_t steps = 0;
        const double t0 = cpu_seconds();
        // The cap stops a race that never ends. top is the highest speed of any slot at any step.
        for (bool going = true; going && steps < 1000000;) {
            going = run_harness_step();
            ++steps;
            for (int32_t i = 0; i < g_car_slot_count; ++i) top = std::max(top, g_car_slots[i].speed);
        }
        const double cpu = cpu_seconds() - t0;
        total_cpu += cpu;
        total_steps += steps;
        int32_t out = 0;
        // Only slots whose driver has a team count as retirements.
        for (int32_t i = 0; i < g_car_slot_count; ++i) out += car_driver_has_team(i) && g_car_slots[i].out ? 1 : 0;
        retirements += out;
        // km/h of the race's fastest lap.
        const double fastest = g_fastest_lap > 0 && g_fastest_lap != kNoFastestLap
                                   ? g_track_path.lap_length * 3.6 / (g_fastest_lap / 100.0)
                                   : 0.0;
        // The winner's race: its time and its average over the race distance.
        const CarSlot& winner = g_car_slots[g_result_order[0]];
        // Times are in 1/100 s. For example, 60 laps of 5000 m won in 540000 give 5400 s and an
        // average of 300000 * 3.6 / 5400 = 200 km/h.
        const double race_seconds = winner.race_time / 100.0;
        const double race_average =
            race_seconds > 0 ? g_track_path.race_laps * static_cast<double>(g_track_path.lap_length) * 3.6 / race_seconds : 0.0;
        // Kept per track for the calendar's spread printed after the loop.
        race_minutes[track - 1] = race_seconds / 60.0;
        top_of_all = std::max(top_of_all, static_cast<double>(top));
        speeds[track - 1] = fastest;
        wings[track - 1] = wing;
        fastest_average = std::max(fastest_average, fastest);
        // The median car is place g_car_slot_count / 2 - 1, which is index 11 with 24 slots.
        // "(time ran out)" marks a race left without g_session_over, as at the step cap.
        std::printf("track %2d: %2d laps of %4d m, %6lld steps, %.3f s CPU, mean lap of the winner %.2f s, of the"
                    " median car %.2f s; top speed %.0f km/h, fastest lap %.1f km/h, mean wing %.1f, %d out%s;"
                    " race %.1f min at %.1f km/h\n",
                    track, g_track_path.race_laps, g_track_path.lap_length, static_cast<long long>(steps), cpu,
                    mean_lap(0) / 100.0, mean_lap(g_car_slot_count / 2 - 1) / 100.0, top, fastest, wing, out,
                    g_session_over ? "" : " (time ran out)", race_seconds / 60.0, race_average);
    }
    std::printf("race: %.0f steps per second, %.3f CPU seconds per race\n", total_steps / total_cpu,
                total_cpu / kTrackCount);
    std::printf("  (24 cars over each of the 17 tracks' full race distance; goal 0.2 s a race; the highest top speed"
                " %.0f km/h, fastest-lap average %.1f km/h, %.1f retirements a race)\n",
                top_of_all, fastest_average, static_cast<double>(retirements) / kTrackCount);
    std::printf("  (mean wing against the fastest lap's average over the tracks: rank correlation %.2f; below 0,"
                " the faster the track the less wing)\n",
                rank_correlation(speeds, wings, kTrackCount));
    // minmax_element returns the first smallest and the last largest element.
    const auto [slowest, fastest_track] = std::minmax_element(speeds, speeds + kTrackCount);
    const auto [shortest, longest] = std::minmax_element(race_minutes, race_minutes + kTrackCount);
    std::printf("  (the calendar's spread: fastest-lap averages %.1f to %.1f km/h, races of %.1f to %.1f minutes;"
                " the era's: a street circuit near 150 km/h, races of 85 to 105 minutes)\n",
                *slowest, *fastest_track, *shortest, *longest);
    plat::shutdown();
    // The same race in a season of the game: the player's cars and the poles,
    // from the start-up state as every benchmark.
    reset_program_state();
    // reset_program_state after the shutdown gives the season benchmark the same start-up state as
    // every benchmark.
    bench_race_season();
}
