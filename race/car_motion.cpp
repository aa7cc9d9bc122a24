#include "race/car_motion.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/trace.h"
#include "race/car_results.h"
#include "race/race_output.h"
#include "race/screen_words.h"
#include "race/sim_words.h"
#include "race/timing_text.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/player_tables.h"
#include "world/weekend_state.h"

namespace {

constexpr float kFinishedSpeed = 70.0f;
constexpr int32_t kLastCurvePoint = 23;   // the motion reads curve points 0..23

void drive(CarSlot& car, float step, int32_t index) {
    car.lap_distance += step;
    car.total_distance += step;
    int32_t& fuel = car_fuel(car);
    // The part of a unit burned below the whole units is carried to the next
    // step: cut (or rounded) at every step the burn drifts by up to half a
    // unit a step from the rate, over a race a lap's fuel off the estimates
    // that plan the stops.
    float* carry = index >= 0 && index < kCarSlotCount ? &g_fuel_fraction[index] : nullptr;
    const double left = fuel - (carry ? *carry : 0.0f) - static_cast<double>(car.fuel_rate) * step;
    const double whole = std::ceil(left);
    fuel = static_cast<int32_t>(whole);
    if (carry) *carry = static_cast<float>(whole - left);
}

float step_length(int32_t dt, float speed) { return static_cast<float>(dt * speed * (1.0 / 360.0)); }

// The interval i - 1 of the first point i of 1..22 above the key (or at it,
// or_equal), else 22. Every moving car asks it twice a step: with SSE2 the
// 22 points are compared four at a time and the first match is the lowest
// bit of the mask, the same answer as the scan below on any curve.
int32_t curve_interval(const int32_t* points, int32_t key, bool or_equal) {
#if defined(__SSE2__)
    // p >= key is p > key - 1, except that nothing lies below the lowest key.
    if (or_equal && key == INT32_MIN) return 0;
    const __m128i k = _mm_set1_epi32(or_equal ? key - 1 : key);
    auto above = [&](int first) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(points + first));
        return static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(p, k))));
    };
    // Bit b stands for point b + 1; the last four points overlap the fifth
    // group, whose last two (21, 22) are taken from them.
    const uint32_t mask = above(1) | above(5) << 4 | above(9) << 8 | above(13) << 12 | above(17) << 16 |
                          (above(19) >> 2) << 20;
    return mask != 0 ? static_cast<int32_t>(std::countr_zero(mask)) : 22;
#else
    for (int i = 1; i <= 22; ++i)
        if (or_equal ? points[i] >= key : points[i] > key) return i - 1;
    return 22;
#endif
}

void write_lap_samples(const CarSlot& car) {
    const int32_t code = car.owner_code;
    const int32_t length = g_track_path.lap_length;
    if (code < 0 || code >= kOwnerCodes || length <= 0) return;
    int32_t k = std::clamp(round_to_int(static_cast<float>(car.lap_distance * 225.0 / length)), 0,
                           kLapSampleSlots - 1);
    g_lap_sample_weather[code][k] = static_cast<uint8_t>(g_weather);
    if (car.speed >= 400.0f) {
        g_lap_sample_engine[code][k] = 400;
        return;
    }
    g_lap_sample_speed[code][k] = truncate_to_int(car.speed);
    float x = static_cast<float>(car.speed * car.rev_factor);
    g_lap_sample_engine[code][k] = truncate_to_int(static_cast<float>(-0.0025 * x * x + 2.5 * x));
}

void advance_section(CarSlot& car) {
    if (!(car.section_end < car.lap_distance)) return;
    car.section += 1;
    if (car.section > g_track_path.section_count || car.section >= kTrackSections || car.section < 0) {
        car.section = 0;
        car.section_end = car.sections[0].length;
    } else {
        car.section_end += car.sections[car.section].length;
    }
}

// The overlay of the 3D view for the followed car at a timing point of a
// practice session: point 1, 2 or 3 (the line).
void write_overlay(const CarSlot& car, int32_t point, int32_t own, int32_t reference, int32_t reference_car,
                   int32_t previous_gap) {
    static const char* const kTitles[] = {"", "Intermediate 1", "Intermediate 2", "Finish Line"};
    std::snprintf(g_overlay_title, kOverlayText, "%s", kTitles[point]);
    auto name = [](int32_t car_index) {
        if (car_index < 0 || car_index >= kCarSlotCount) return "";
        int32_t d = g_car_slots[car_index].driver;
        return (d >= 1 && d <= kDriverCount) ? g_drivers[d].short_name : "";
    };
    char gap[kTimeTextSize];
    const int32_t diff = reference - own;
    format_race_time(diff >= 0 ? diff : -diff, gap, sizeof gap, false, false);
    const char* g = gap;
    while (*g == ' ') ++g;  // cut at the first blank: the leading ones go
    char cut[kTimeTextSize];
    std::snprintf(cut, sizeof cut, "%s", g);
    if (char* blank = std::strchr(cut, ' ')) *blank = '\0';
    const char* own_name = name(static_cast<int32_t>(&car - g_car_slots));
    if (own < reference) {
        std::snprintf(g_overlay_line, kOverlayText, "%s   -%s   %s", own_name, cut, own_name);
        g_overlay_mode = 0;
    } else {
        std::snprintf(g_overlay_line, kOverlayText, point == 2 ? "%s   +%s   %s" : "%s  +%s   %s",
                      name(reference_car), cut, own_name);
        g_overlay_mode = point;
    }
    if (point == 1 || previous_gap == 0) {
        std::snprintf(g_overlay_gap, kOverlayText, " ");
    } else {
        char prev[kTimeTextSize];
        format_race_time(previous_gap < 0 ? -previous_gap : previous_gap, prev, sizeof prev, false, false);
        const char* p = prev;
        while (*p == ' ') ++p;
        std::snprintf(g_overlay_gap, kOverlayText, previous_gap < 0 ? "(-%s)" : "(+%s)", p);
    }
}

}  // namespace

int32_t& car_fuel(CarSlot& car) {
    CarSetup* s = car_setup_of(car);
    return s ? s->fuel : car.fuel;
}

void accelerate_car(CarSlot& car, int32_t dt, int32_t index) {
    const int32_t* S = car.accel_speed;
    const int32_t* T = car.accel_time;
    const float u = car.speed;
    const int32_t a = curve_interval(S, truncate_to_int(u), false);
    // Equal neighbouring points (bad data, an empty curve) give no slope: the
    // car keeps its speed rather than reaching an infinite one.
    const int32_t ds = S[a + 1] - S[a];
    float t = ds != 0 ? static_cast<float>((u - S[a]) * (T[a + 1] - T[a]) / static_cast<float>(ds) + T[a] + dt)
                      : static_cast<float>(T[a] + dt);
    const int32_t b = curve_interval(T, truncate_to_int(t), true);
    const int32_t dtb = T[b + 1] - T[b];
    float v = dtb != 0 ? static_cast<float>((t - T[b]) * (S[b + 1] - S[b]) / static_cast<float>(dtb) + S[b]) : u;
    if (!std::isfinite(v)) v = u;
    // Past the curve's last point the engine has nothing more to give: the
    // speed stays flat there instead of climbing on along the last interval.
    const int32_t last = kLastCurvePoint;
    if (T[last] > T[last - 1] && t >= static_cast<float>(T[last])) v = static_cast<float>(S[last]);

    double k = car.accel_factor * 0.001;
    if (is_human_car(car) && g_weekend_session == 6) {
        if (car.driver_order == 3 && index >= 0 && index < kCarViewStates) {
            int32_t behind = g_car_view_states[index].car_behind;
            if (behind >= 0 && behind < kCarSlotCount && behind != index &&
                car_team(g_car_slots[behind]) == car_team(car))
                k *= 0.2;
        } else if (car.driver_order == 1) {
            k *= 0.8;
        }
    }
    const int band = v <= 100.0f ? 0 : v <= 200.0f ? 1 : v <= 300.0f ? 2 : 3;
    k = static_cast<float>(k) * (car.band_accel[band] * 0.001);
    const int32_t length = g_track_path.lap_length;
    if (in_pit_lane(car.pit_state) && length > 0) {
        int32_t p = ((truncate_to_int(car.lap_distance) - g_track_path.pit_entry + length) % length + length) % length;
        if (g_track_path.pit_limit_start < p && p < g_track_path.pit_limit_end) {
            const float limit = g_track_path.track_number == 1 ? 80.0f : 120.0f;
            v = std::min(v, limit);
            if (car.pit_state == PitState::InBox) {
                // As the pit limit has it: the box time, not the speed, holds the car.
                v = 0.0f;
                car.gear = 1;
                k = 0.0;
            }
        }
    }
    if (car.finished) v = std::min(v, kFinishedSpeed);
    car.speed = static_cast<float>(u + (v - u) * static_cast<float>(k));
    drive(car, step_length(dt, car.speed), index);
}

void move_car(CarSlot& car, int32_t dt, bool sample, int32_t index) {
    const float gap = static_cast<float>(car.section_end - car.lap_distance);
    const int32_t section = std::clamp(car.section, 0, kTrackSections - 1);
    const float target = static_cast<float>(car.sections[section].exit_speed * car.speed_factor * 0.001);
    const float v = car.speed;
    float d = car.decel;
    if (const CarSetup* s = car_setup_of(car)) {
        float m = static_cast<float>(30.0 - s->brake_balance * 0.6382978723404256);
        d = static_cast<float>((1.0 - m * 0.01) * car.decel);
    }
    // Without deceleration there is no braking distance (and no division).
    const double denominator = d * 12.0;
    const double braking = denominator > 0.0 ? static_cast<double>(v) * (v - target) / denominator : 0.0;
    if (gap > braking) {
        car.braking_decel = 0.0f;
        accelerate_car(car, dt, index);
    } else {
        if (car.braking_decel == 0.0f) car.braking_decel = d;
        car.speed = static_cast<float>(v - dt * 0.036 * car.braking_decel);
        if (car.speed < 0.0f) car.speed = 1.0f;
        float step = step_length(dt, car.speed);
        if (car.finished && car.speed > kFinishedSpeed) {
            car.speed = kFinishedSpeed;
            step = step_length(dt, car.speed);
        }
        drive(car, step, index);
    }
    if (sample && is_human_car(car)) write_lap_samples(car);
    advance_section(car);
}

void stop_car(int32_t index) {
    CarSlot& car = g_car_slots[index];
    car.out = 1;
    car.speed = 0.0f;
    car.gear = 1;
    if (CarSetup* s = car_setup_of(car)) {
        s->dropped_out = 1;
        if (car.tyre_set >= 0 && car.tyre_set < kTyreSetCount) car.tyre_sets[car.tyre_set].used_up = 1;
        if (g_test_run) block_car_after_test_stop(car);
    }
    hide_car_actor(index);
}

void check_fuel_out(int32_t index) {
    CarSlot& car = g_car_slots[index];
    int32_t& fuel = car_fuel(car);
    if (fuel >= 1) return;
    if (!is_human_car(car)) {
        fuel = kComputerRefuel;
        return;
    }
    if (g_leader_finished) {
        fuel = 4500;
        return;
    }
    // The retirement is booked in the race only: a training's or the warm-up's
    // would take the race's result word and count in the career.
    if (g_weekend_session == kRaceSession) {
        plat::trace("race-retire", "car %d lap %d out of fuel", index, car.lap);
        set_car_result(index, 2000);
    }
    if (film_free()) request_film(pick_film(Film::OutOfFuelA, Film::OutOfFuelB), index, 0);
    stop_car(index);
    fuel = 3;
    car.flying_lap = 0;
    g_car_stopped_notice = 1;
}

void update_split_times(int32_t index) {
    CarSlot& car = g_car_slots[index];
    if (car.awaiting_line != 0 || car.speed == 0.0f) return;
    const bool practice = g_session_kind != SessionKind::Race;
    const int32_t point = !car.split1_passed ? 1 : !car.split2_passed ? 2 : 0;
    if (point == 0) return;
    const TrackRecord& track = session_track();
    const int32_t at = point == 1 ? track.split_1 : track.split_2;
    if (car.lap_distance < static_cast<float>(at)) return;
    (point == 1 ? car.split1_passed : car.split2_passed) = 1;
    if (g_timing_point != TimingPoint::Line) {
        g_order_changed = 1;
        g_last_split = point;
    }
    const int32_t time = g_session_clock - car.lap_start -
                         truncate_to_int(static_cast<float>((car.lap_distance - at) * 360.0 / car.speed));
    (point == 1 ? car.split1 : car.split2) = time;
    const int32_t reference = point == 1 ? g_best_split1 : g_best_split2;
    if (practice && index == g_followed_car && reference > 0)
        write_overlay(car, point, time, reference, point == 1 ? g_best_split1_car : g_best_split2_car,
                      car.gap_to_best);
    car.gap_to_best = time - reference;
    int32_t& best = point == 1 ? car.best_split1 : car.best_split2;
    if (time < best || best == 0) best = time;
}

void write_line_overlay(int32_t index) {
    const CarSlot& car = g_car_slots[index];
    if (g_session_kind == SessionKind::Race || index != g_followed_car || g_session_best <= 0) return;
    write_overlay(car, 3, car.lap_time, g_session_best, g_session_best_car, car.gap_to_best);
}

void compute_gears() {
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        CarSlot& car = g_car_slots[i];
        if (is_human_car(car)) continue;
        const float v = car.speed;
        car.gear = v >= 250.0f ? 6 : v >= 220.0f ? 5 : v >= 180.0f ? 4 : v >= 120.0f ? 3 : v > 50.0f ? 2 : 1;
    }
}
