// Booking a race that has been run: points, places, champions, the teams'
// strength and the computer teams' handicap, the player teams' staff moods,
// suppliers' performance clauses, driver records and statistics, objective
// progress, notices, and the next race.
#pragma once
#include <cstdint>

#include "world/records/car_setup.h"
#include "world/world_tables.h"

constexpr int kPointPlaces = 6;
constexpr int kRaceNoticeFlags = 9;
extern const int32_t g_race_points[kPointPlaces];
// Race laps of races 1..17 (index 0 unused).
extern const int32_t g_race_laps[kTrackCount + 1];

// The race's finishing order: race entries (CarSlot indices), the winner
// first. The race hands every entry that started; retired cars must come
// after every car that finished, because points skip only disqualified cars.
extern int32_t g_result_order[kCarSlotCount];
extern int32_t g_result_count;

// Notices after a race, per player: 0..2 trophy films of places 1..3,
// 3 drivers' title film, 4 constructors' title film, 5 objective achieved,
// 6 points picture, 7 retirement picture, 8 disqualification.
extern int32_t (&g_race_notices)[kRaceNoticeFlags];

// Work of other folders the evaluation calls for; empty slots are skipped
// with a trace line ("slot race-evaluation.<name> not installed"). Car
// development's part (the transporter unloaded, the wind tunnel's gains) is
// reached through g_development_services.
struct RaceEvaluationServices {
    // After a live race: the damage of the two race entries' retirements in
    // the current player's set-ups (the race fills it).
    void (*apply_incident_damage)(int32_t entry_1, int32_t entry_2);
    // The car model's drag and downforce ratings of a human car's set-up
    // (the press judges a disappointing race by them).
    float (*rate_car_drag)(const CarSetup& setup);
    float (*rate_car_downforce)(const CarSetup& setup);
    // The lap samples of a human car by its car code 0..7: 232 speeds,
    // downforce values and weather bytes (the telemetry records them).
    void (*copy_lap_samples)(int32_t car_code, int32_t* speed, int32_t* downforce, uint8_t* weather);
};
extern RaceEvaluationServices g_race_evaluation_services;

// Mode 0 after a live race weekend, 1 after the off-screen race. Runs once
// per race for every player; the work for all teams runs with the first.
void evaluate_race_result(int32_t mode);

// The season's orders and the race's ratings back to none.
void reset_race_evaluation_words();

// 1..11 by the entry's finishing position; a retired car draws 1..2.
int32_t rate_race_result(int32_t entry);
// The computer teams' handicap after a race, from the strongest player team.
void best_team_bonus();
// The notice flags for the team's result (live 0: the off-screen race).
void assess_team_result(int32_t live, int32_t team);
// Plays and shows what the flags ask for, then clears them.
void post_race_notices();
// A full-screen picture of the main resource file with its palette, faded
// in, until a left click (or the program's end), then faded out.
void show_notice_picture(uint32_t picture, uint32_t palette);
// The picture, then a box naming the disqualified drivers of the two race
// entries; then faded out.
void announce_disqualification(uint32_t picture, uint32_t palette, int32_t entry_1, int32_t entry_2);
// 1 while one of the two hubs runs, on show or under the screens it opened.
int32_t hub_is_running();
