/*
 * Builds a car's driving model for a session from the human set-up or, for a computer car, from
 * team values and the fitted best wing. It copies the track sections and acceleration curve, sets
 * four gear-band acceleration factors from gear counts and tilts them by ignition, and turns
 * wing-based drag and downforce ratings into speed gains. It also sets braking deceleration and
 * weight. Section exit speeds change in place, but curve corrections gather in a CurveDelta, so
 * every gain pass reads the unaltered curve until finish_curve adds them at the end. Each step is
 * gated by a developer switch.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/random.h"
#include "engine/utilities.h"
#include "race/car_model.h"

// Index 0 is unused; races 1..17 map to gear classes 1..4.
const int32_t g_track_gear_class[18] = {0, 3, 2, 1, 2, 1, 2, 2, 2, 3, 4, 1, 4, 4, 2, 3, 3, 2};
const int32_t g_gear_presets[5][5] = {
    {0, 0, 0, 0, 0}, {2, 11, 20, 29, 38}, {8, 17, 26, 35, 44}, {17, 25, 33, 41, 49}, {20, 28, 36, 44, 52}};

namespace {

// Point 23 takes no gain; finish_curve only keeps it at or above point 22.
constexpr int kGainPoints = 23;  // curve points 0..22 take the gains

float clamp_rating(float r) { return std::clamp(r, 0.0f, 100.0f); }

// Each wing's downforce term, highest at 45 degrees.
float wing_downforce(int32_t angle) {
    // Peaks at 100 for 45 degrees and falls 2.22 a degree either way: 30 gives 33.3, 90 gives 0.
    return static_cast<float>((45 - std::abs(angle - 45)) * 2.222222);
}

}  // namespace

float compute_drag_rating(const CarSetup& s) {
    float f = static_cast<float>(s.front_wing * 1.11111);
    float r = static_cast<float>(s.rear_wing * 1.11111);
    // Example: drag_value 40 with both wings at 30 gives f = r = 33.33, so 20 + 3333.3 * 0.02 *
    // 0.4 = 46.67.
    float rating = static_cast<float>((s.drag_value - 20.0) + (f * 50.0 + r * 50.0) * 0.02 * (20.0 * 2.0 * 0.01));
    rating = clamp_rating(rating);
    // Steep wings cost drag beyond the clamp.
    if (s.front_wing > 45) rating = static_cast<float>(rating + (s.front_wing - 45) * 1.777777777777778);
    if (s.rear_wing > 45) rating = static_cast<float>(rating + (s.rear_wing - 45) * 2.222222222222222);
    return rating;
}

float compute_downforce_rating(const CarSetup& s) {
    float g = static_cast<float>((s.downforce_front + s.downforce_rear) * 0.5);
    float wf = wing_downforce(s.front_wing);
    float wr = wing_downforce(s.rear_wing);
    // Example: downforces 60 and 60 with both wings at 45 give 30 + 10000 * 0.01 * 0.6 = 90.
    return clamp_rating(static_cast<float>((g - 30.0) + (wf * 50.0 + wr * 50.0) * 0.01 * (30.0 * 2.0 * 0.01)));
}

float computer_downforce_rating(float team_downforce, int32_t best_wing) {
    float w = wing_downforce(best_wing);
    // A computer car uses its best wing for both wings.
    return clamp_rating(static_cast<float>((team_downforce - 30.0) + (w * 50.0 + w * 50.0) * 0.01 * (30.0 * 2.0 * 0.01)));
}

float computer_drag_rating(float team_drag, int32_t best_wing) {
    float f = static_cast<float>(best_wing * 1.11111);
    return clamp_rating(static_cast<float>((team_drag - 20.0) + (f * 50.0 + f * 50.0) * 0.02 * (20.0 * 2.0 * 0.01)));
}

float drag_speed_gain(float r) {
    // Continuous at 20 (5) and, nearly, at 50 (-5); a rating of 46.67 gives 5 - 26.67 * 0.3333 =
    // -3.89.
    if (r <= 20.0f) return static_cast<float>(15.0 - r * 0.5);
    if (r <= 50.0f) return static_cast<float>(5.0 - (r - 20.0) * 0.3333);
    return static_cast<float>(-5.0 - (r - 50.0) * 0.3);
}

float corner_gain(float r) {
    // Runs from -20 at rating 0 through -10 at 20 and about +10 at 50 to +20 at 100.
    if (r <= 20.0f) return static_cast<float>(r * 0.5 - 20.0);
    if (r <= 50.0f) return static_cast<float>((r - 20.0) * 0.6666 - 10.0);
    return static_cast<float>((r - 50.0) * 0.2 + 10.0);
}

void apply_top_speed_gain(const int32_t* speed, float gain, CurveDelta& delta) {
    int32_t n = 0;
    for (int i = 0; i < kGainPoints; ++i) n += speed[i] > 160;
    if (n == 0) return;  // no point to raise, and no step to divide by
    // The factor climbs by one step per raised point, so the last raised point gets 1 + gain/100.
    // Example: gain 10 over 5 points gives factors 1.02, 1.04 ... 1.10.
    float step = static_cast<float>(gain / (n * 100.0));
    float f = static_cast<float>(1.0 + step);
    for (int i = 0; i < kGainPoints; ++i) {
        if (speed[i] <= 160) continue;
        delta.d[i] += truncate_to_int(static_cast<float>(speed[i] * f)) - speed[i];
        f += step;
    }
}

void apply_corner_gain_to_curve(const int32_t* speed, float gain, CurveDelta& delta) {
    int32_t n = 0;
    for (int i = 0; i < kGainPoints; ++i) n += speed[i] > 120 && speed[i] < 180;
    if (n == 0) return;
    // Example: gain 10 over 4 points gives step 0.0125, h 2 and factors 1.0125, 1.025, 1.0375,
    // 1.025. With a single point h reaches -1, so the step never turns.
    float step = static_cast<float>(gain / (n * 200.0));
    float f = static_cast<float>(1.0 + step);
    int32_t h = n / 2;
    for (int i = 0; i < kGainPoints; ++i) {
        if (!(speed[i] > 120 && speed[i] < 180)) continue;
        delta.d[i] += truncate_to_int(static_cast<float>(speed[i] * f)) - speed[i];
        f += step;
        // The change rises to the middle of the band and falls again.
        if (--h == 0) step = -step;
    }
}

void apply_corner_gain_to_sections(TrackSection* sections, float gain) {
    // Exits above 300 gain the full percent, exits 121..300 gain half, and lower exits keep their
    // speed.
    float fa = static_cast<float>(1.0 + gain * 0.01);
    float fb = static_cast<float>(1.0 + gain * 0.005);
    for (int i = 0; i < kTrackSections; ++i) {
        int32_t& exit = sections[i].exit_speed;
        if (exit == 0) continue;
        if (exit > 300) exit = truncate_to_int(static_cast<float>(exit * fa));
        else if (exit > 120) exit = truncate_to_int(static_cast<float>(exit * fb));
    }
}

void finish_curve(int32_t* speed, const CurveDelta& delta) {
    for (int i = 0; i < kGainPoints; ++i) speed[i] += delta.d[i];
    // The sort covers points 1..22; point 0 stays where it is.
    std::sort(speed + 1, speed + kGainPoints);
    // The gains can lift point 22 above point 23, which would give the last
    // stretch of the curve a negative slope.
    speed[23] = std::max(speed[23], speed[22]);
}

void apply_driver_braking(CarSlot& car, int32_t skill_42, int32_t skill_44) {
    // Example: s = 0.5 gives decel 20 and raises an exit of 200 by 200 * 0.00333 * 10 = 6.67,
    // rounded to 7.
    float s = static_cast<float>((skill_42 * 80.0 + skill_44 * 20.0) * 0.0001);
    car.decel = static_cast<float>(s * 10.0 + 15.0);
    for (TrackSection& sec : car.sections) {
        if (sec.exit_speed == 0) continue;
        float raise = static_cast<float>(sec.exit_speed * 0.003333333333333333 * (s * 20.0));
        sec.exit_speed += round_to_int(raise);
    }
}

GearBands count_gear_bands(const int32_t gears[5]) {
    GearBands b;
    for (int i = 0; i < 5; ++i) {
        int32_t g = gears[i];
        // Marks above 65 fall into no band.
        if (g <= 16) ++b.count[0];
        else if (g <= 33) ++b.count[1];
        else if (g <= 50) ++b.count[2];
        else if (g <= 65) ++b.count[3];
    }
    return b;
}

GearBands gear_bands_for_track_class(int32_t gear_class) {
    // Each row sums to five gears; a class outside 1..4 yields all-zero counts.
    static const int32_t kCounts[5][4] = {{0, 0, 0, 0}, {2, 2, 1, 0}, {1, 2, 2, 0}, {0, 3, 2, 0}, {0, 2, 2, 1}};
    GearBands b;
    int32_t c = (gear_class >= 1 && gear_class <= 4) ? gear_class : 0;
    for (int i = 0; i < 4; ++i) b.count[i] = kCounts[c][i];
    return b;
}

void band_levels(int32_t levels[6], bool human, bool delegated, int32_t opponent_strength) {
    int32_t base = (human && delegated) ? 885 : 900;
    int32_t minus = human ? 0 : opponent_strength;
    // Example: a computer car against strength 50 gets levels 850, 900 ... 1100; a delegating
    // human gets 885 ... 1135.
    for (int i = 0; i < 6; ++i) levels[i] = base + 50 * i - minus;
}

void set_band_levels(int32_t band_accel[4], const GearBands& bands, const int32_t levels[6]) {
    // Level index by band and count (4 or more as 4).
    static const int kLevel[4][5] = {{0, 2, 4, 5, 5}, {0, 1, 2, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}};
    for (int b = 0; b < 4; ++b) {
        int32_t c = std::clamp(bands.count[b], 0, 4);
        band_accel[b] = levels[kLevel[b][c]];
    }
}

void apply_ignition_to_bands(int32_t band_accel[4], int32_t a) {
    // Example: a = 20 gives multipliers 0.96, 0.99, 1.01 and 1.04, favouring the fast bands; a =
    // 30 gives 0.99, 1.01, 0.99, 1.01.
    const int32_t k[4] = {3 * a + 900, 2 * a + 950, 1050 - 2 * a, 1100 - 3 * a};
    for (int i = 0; i < 4; ++i) band_accel[i] = truncate_to_int(static_cast<float>(k[i] * 0.001 * band_accel[i]));
}

int32_t computer_ignition(int32_t weekend_session, int32_t race_number) {
    if (weekend_session != 4) return 30;
    if (race_number == 1 || race_number == 9 || race_number == 15 || race_number == 16) return 30;
    // Ignition is drawn with random_range(10, 20).
    return random_range(10, 20);
}

void setup_car_for_session(CarSlot& car, const CarModelInputs& in) {
    const uint32_t sw = in.switches;
    const CarSetup* s = in.setup;
    // Without sections the car keeps those it already had.
    if (in.sections) std::memcpy(car.sections, in.sections, sizeof car.sections);
    car.engine_type = std::max(in.engine_type, 1);

    // With switch 3 off or no curve the curve stays all zero, which gives accelerate_car no slope.
    std::memset(car.accel_speed, 0, sizeof car.accel_speed);
    std::memset(car.accel_time, 0, sizeof car.accel_time);
    if (dev_switch_on(sw, 3) && in.curve) {
        std::memcpy(car.accel_speed, in.curve->speed, sizeof car.accel_speed);
        std::memcpy(car.accel_time, in.curve->time, sizeof car.accel_time);
    }

    // 1000 is neutral: accelerate_car scales by band_accel * 0.001.
    for (int32_t& b : car.band_accel) b = 1000;
    if (dev_switch_on(sw, 10)) {
        GearBands bands = s ? count_gear_bands(s->gears) : gear_bands_for_track_class(in.gear_class);
        int32_t levels[6];
        band_levels(levels, s != nullptr, in.tunnel_delegated, in.opponent_strength);
        set_band_levels(car.band_accel, bands, levels);
    }
    if (dev_switch_on(sw, 8)) apply_ignition_to_bands(car.band_accel, s ? s->ignition : in.ignition);

    CurveDelta delta;
    float down = 0.0f, drag = 0.0f;
    if (s) {
        drag = compute_drag_rating(*s);
        down = compute_downforce_rating(*s);
    } else {
        drag = computer_drag_rating(in.team_drag, car.best_wing);
        down = computer_downforce_rating(in.team_downforce, car.best_wing);
    }
    if (s && dev_switch_on(sw, 2)) apply_top_speed_gain(car.accel_speed, drag_speed_gain(drag), delta);
    if (dev_switch_on(sw, 1)) {
        // Only a human car gets a new rev_factor.
        if (s) car.rev_factor = static_cast<float>(down * 0.01);
        float g = corner_gain(down);
        apply_corner_gain_to_sections(car.sections, g);
        apply_corner_gain_to_curve(car.accel_speed, g, delta);
    }
    if (!s && dev_switch_on(sw, 2)) apply_top_speed_gain(car.accel_speed, drag_speed_gain(drag), delta);
    if (dev_switch_on(sw, 14))
        car.wing_deviation = s ? car.found_wing - (s->front_wing + s->rear_wing) / 2 : car.found_wing - car.best_wing;
    if (dev_switch_on(sw, 4)) apply_driver_braking(car, in.braking_skill_42, in.braking_skill_44);
    else car.decel = 25.0f;

    if (s) {
        car.car_weight = s->weight;
        // Both cuts can apply together, leaving 0.675 of the braking deceleration.
        if (in.refresh && dev_switch_on(sw, 13) && s->parts[7].weight > 30000)
            car.decel = static_cast<float>(car.decel * 0.9);
        if (in.refresh && dev_switch_on(sw, 9) && s->parts[10].price < 500000)
            car.decel = static_cast<float>(car.decel * 0.75);
    } else {
        car.car_weight = in.computer_weight;
    }
    // This comes last so that the top-speed and corner corrections, gathered from the same
    // unaltered points, land together before the sort.
    finish_curve(car.accel_speed, delta);
}
