// The car model: turns a car's set-up, driver, engine and team into the
// figures the motion step drives with (sections, acceleration curve, band
// factors, deceleration, weight). Pure over the records; the caller resolves
// the world's tables into CarModelInputs.
#pragma once
#include <cstdint>

#include "world/engine_record.h"
#include "world/records/car_setup.h"
#include "world/records/car_slot.h"

// Developer switches 1..16 as bits 1..16; all on in play.
constexpr uint32_t kAllDevSwitches = 0x1FFFEu;
inline bool dev_switch_on(uint32_t switches, int k) { return (switches >> k) & 1u; }

// The track's gear class (1..4) by race 1..17, and the five gear marks of
// each class (the wing search fits them to computer cars).
extern const int32_t g_track_gear_class[18];
extern const int32_t g_gear_presets[5][5];

struct CarModelInputs {
    uint32_t switches = kAllDevSwitches;
    const CarSetup* setup = nullptr;        // human car's set-up; nullptr: computer car
    bool refresh = false;                   // part copies just refreshed: brakes and gearbox terms apply
    const TrackSection* sections = nullptr; // the track path's 25 sections
    const AccelCurve* curve = nullptr;      // the engine's curve of the team's variant; nullptr: none usable
    int32_t engine_type = 1;
    int32_t ignition = 30;                  // computer car: computer_ignition()
    int32_t gear_class = 1;                 // computer car: the track's gear class
    bool tunnel_delegated = false;          // human team's wind-tunnel delegation word
    int32_t opponent_strength = 50;
    float team_downforce = 0.0f;            // computer team's performance values
    float team_drag = 0.0f;
    int32_t braking_skill_42 = 0;           // the driver's skill words 42 and 44
    int32_t braking_skill_44 = 0;
    int32_t computer_weight = 0;            // team car weight + driver weight, grams
};

float compute_drag_rating(const CarSetup& s);
float compute_downforce_rating(const CarSetup& s);
float computer_downforce_rating(float team_downforce, int32_t best_wing);
float computer_drag_rating(float team_drag, int32_t best_wing);
float drag_speed_gain(float r);
float corner_gain(float r);

// Speed corrections of curve points 0..24 collected during one set-up.
struct CurveDelta {
    int32_t d[25] = {};
};
void apply_top_speed_gain(const int32_t* speed, float gain, CurveDelta& delta);
void apply_corner_gain_to_curve(const int32_t* speed, float gain, CurveDelta& delta);
void apply_corner_gain_to_sections(TrackSection* sections, float gain);
// Adds the corrections, sorts points 1..22 and keeps point 23 at or above 22.
void finish_curve(int32_t* speed, const CurveDelta& delta);
// Sets decel (15..25) and raises the exit speeds by the braking skill.
void apply_driver_braking(CarSlot& car, int32_t skill_42, int32_t skill_44);

struct GearBands {
    int32_t count[4] = {};
};
GearBands count_gear_bands(const int32_t gears[5]);
GearBands gear_bands_for_track_class(int32_t gear_class);
// levels: L0..L5; the four band factors from the counts.
void set_band_levels(int32_t band_accel[4], const GearBands& bands, const int32_t levels[6]);
void band_levels(int32_t levels[6], bool human, bool delegated, int32_t opponent_strength);
void apply_ignition_to_bands(int32_t band_accel[4], int32_t ignition);
// A computer car's ignition: in qualifying 30 on races 1, 9, 15 and 16,
// 10..20 at random on the others; 30 otherwise.
int32_t computer_ignition(int32_t weekend_session, int32_t race_number);

// Builds the car's model. The per-lap update follows separately
// (update_car_at_line).
void setup_car_for_session(CarSlot& car, const CarModelInputs& in);
