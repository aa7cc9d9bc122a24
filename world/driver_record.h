// A driver: one record of DATA97_E\FAHRER.DAT, the same layout on disk, in
// memory and in save games (568 bytes, int32 little-endian). Drivers 1..59.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Result of one race of the season.
struct DriverRaceResult {
    int32_t place;        // 1.., -1 not classified or disqualified
    int32_t result_code;  // 1000 classified, 2000 technical, 3000 accident (+ place); 1,024 did not start
};
static_assert(sizeof(DriverRaceResult) == 8);

// The career counters the drivers' statistics page prints, each raised once
// for each race retirement of its kind, in a race run live or off screen.
enum CareerCounter : int32_t {
    kCareerCrashes = 0,
    kCareerDriverErrors = 1,
    kCareerTechnicalDefects = 2,
    kCareerPenalties = 3,   // disqualifications
};

struct DriverRecord {
    char name[40];                  // "Given Surname", at most 20 characters typed in the editor
    char short_name[20];            // the surname in capitals, at most 19 characters
    int32_t pending_salary;         // terms taken over when a pending contract with a human team starts
    int32_t pending_point_bonus;
    int32_t pending_title_bonus;
    int32_t test_drive_days;
    int32_t races_started;
    int32_t races_finished;
    int32_t offered_seat;           // seat of a pending offer by the driver: 1, 2 race, 3 test
    int32_t race_entry;             // CarSlot index, -1 none
    int32_t team;                   // 0 none
    int32_t pending_team;           // signed for the next contract start, 0 none
    int32_t pledged_money;          // millions he brings to a team signing his offer
    int32_t height;                 // cm
    int32_t nationality;            // 1..23
    int32_t age;
    int32_t weight;                 // kg
    int32_t career_points;
    int32_t poles;
    int32_t fastest_laps;
    int32_t wins;
    int32_t titles;
    int32_t accidents;
    int32_t contract_months;
    int32_t salary;                 // yearly
    int32_t unknown_152;
    int32_t point_bonus;            // bonus per championship point
    int32_t title_bonus;            // paid when he wins the title in one of the team's race seats
    int32_t intelligence;           // 0..100
    int32_t talent;                 // 0..100
    int32_t character;              // 1..5
    int32_t experience;             // 0..100
    int32_t demand_class;           // 1..6 raises his demand in negotiations, 0 none
    int32_t fitness;                // 0..100
    int32_t concentration;          // 0..100
    int32_t form;                   // 0..100
    int32_t aggressiveness;         // 0..100
    int32_t availability;           // 1 established, 2 newly generated
    int32_t free_mark;              // 1 = no team
    int32_t unknown_208;
    int32_t photo;                  // 1..59: picture in the photo series
    int32_t start_number;
    int32_t season_points;
    int32_t race_points[17];        // race r at index r - 1
    int32_t season_words[18];       // cleared at every new season
    DriverRaceResult results[18];   // race r at index r; index 0 unused
    int32_t birth_month;            // 1..12
    int32_t retiring;               // 1 = retires when his contract ends
    int32_t unknown_516;
    int32_t post_release;           // months since a release, 2 down to 0
    int32_t last_agreed_demand;     // demand of his last contract with a player's team, 0 none
    int32_t career_laps;
    int32_t unknown_532;
    int32_t career_starts;
    int32_t career_finishes;
    int32_t career_retirements;
    int32_t career_counters[4];     // by CareerCounter: crashes, driver errors, technical defects, penalties
    int32_t season_start_number;    // the start number kept for the season record
};
static_assert(sizeof(DriverRecord) == 568);
static_assert(offsetof(DriverRecord, short_name) == 40);
static_assert(offsetof(DriverRecord, pending_salary) == 60);
static_assert(offsetof(DriverRecord, test_drive_days) == 72);
static_assert(offsetof(DriverRecord, races_started) == 76);
static_assert(offsetof(DriverRecord, races_finished) == 80);
static_assert(offsetof(DriverRecord, offered_seat) == 84);
static_assert(offsetof(DriverRecord, race_entry) == 88);
static_assert(offsetof(DriverRecord, team) == 92);
static_assert(offsetof(DriverRecord, pending_team) == 96);
static_assert(offsetof(DriverRecord, pledged_money) == 100);
static_assert(offsetof(DriverRecord, height) == 104);
static_assert(offsetof(DriverRecord, nationality) == 108);
static_assert(offsetof(DriverRecord, age) == 112);
static_assert(offsetof(DriverRecord, weight) == 116);
static_assert(offsetof(DriverRecord, career_points) == 120);
static_assert(offsetof(DriverRecord, titles) == 136);
static_assert(offsetof(DriverRecord, accidents) == 140);
static_assert(offsetof(DriverRecord, contract_months) == 144);
static_assert(offsetof(DriverRecord, salary) == 148);
static_assert(offsetof(DriverRecord, point_bonus) == 156);
static_assert(offsetof(DriverRecord, title_bonus) == 160);
static_assert(offsetof(DriverRecord, intelligence) == 164);
static_assert(offsetof(DriverRecord, talent) == 168);
static_assert(offsetof(DriverRecord, character) == 172);
static_assert(offsetof(DriverRecord, experience) == 176);
static_assert(offsetof(DriverRecord, demand_class) == 180);
static_assert(offsetof(DriverRecord, fitness) == 184);
static_assert(offsetof(DriverRecord, concentration) == 188);
static_assert(offsetof(DriverRecord, form) == 192);
static_assert(offsetof(DriverRecord, aggressiveness) == 196);
static_assert(offsetof(DriverRecord, availability) == 200);
static_assert(offsetof(DriverRecord, free_mark) == 204);
static_assert(offsetof(DriverRecord, photo) == 212);
static_assert(offsetof(DriverRecord, start_number) == 216);
static_assert(offsetof(DriverRecord, season_points) == 220);
static_assert(offsetof(DriverRecord, race_points) == 224);
static_assert(offsetof(DriverRecord, season_words) == 292);
static_assert(offsetof(DriverRecord, results) == 364);
static_assert(offsetof(DriverRecord, birth_month) == 508);
static_assert(offsetof(DriverRecord, retiring) == 512);
static_assert(offsetof(DriverRecord, post_release) == 520);
static_assert(offsetof(DriverRecord, last_agreed_demand) == 524);
static_assert(offsetof(DriverRecord, career_laps) == 528);
static_assert(offsetof(DriverRecord, career_starts) == 536);
static_assert(offsetof(DriverRecord, career_finishes) == 540);
static_assert(offsetof(DriverRecord, career_retirements) == 544);
static_assert(offsetof(DriverRecord, season_start_number) == 564);
static_assert(std::is_trivially_copyable_v<DriverRecord> && std::is_standard_layout_v<DriverRecord>);
