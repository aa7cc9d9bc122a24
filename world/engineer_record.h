// An engineer (section leader): one record of DATA97_E\INGS.DAT, the same
// layout on disk, in memory and in save games (148 bytes). Engineers 1..76;
// record 0 stays empty with quality 1, so an empty section reads as quality 1.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct EngineerRecord {
    char name[40];                // "Given Surname"
    char short_name[20];          // the surname in capitals, at most 19 characters
    int32_t job;                  // 1 chief designer, 2 development engineer, 3 chief aerodynamicist,
                                  // 4 chief mechanic, 5 technical director
    int32_t extra_units;          // 0..9 asked for in negotiations, never paid
    int32_t team;                 // 0 none
    int32_t pending_team;         // signed for the next contract start, 0 none
    int32_t nationality;          // 1..23
    int32_t age;
    int32_t contract_months;
    int32_t salary;               // yearly
    int32_t unknown_92;
    int32_t point_bonus;          // bonus per championship point
    int32_t title_bonus;          // bonus per constructors' title
    int32_t motivation;           // 0..100
    int32_t free_mark;            // 1 = no team
    int32_t quality;              // 1..5
    int32_t experience_years;     // raised on his birthday while employed
    int32_t championship_years;
    int32_t character;            // 1..5
    int32_t photo;                // 1..76
    int32_t birth_month;          // 1..12
    int32_t retiring;
    int32_t last_agreed_demand;   // demand of his last contract with a player's team, 0 none
    int32_t post_release;         // months since a release, 2 down to 0
};
static_assert(sizeof(EngineerRecord) == 148);
static_assert(offsetof(EngineerRecord, short_name) == 40);
static_assert(offsetof(EngineerRecord, job) == 60);
static_assert(offsetof(EngineerRecord, extra_units) == 64);
static_assert(offsetof(EngineerRecord, team) == 68);
static_assert(offsetof(EngineerRecord, pending_team) == 72);
static_assert(offsetof(EngineerRecord, nationality) == 76);
static_assert(offsetof(EngineerRecord, age) == 80);
static_assert(offsetof(EngineerRecord, contract_months) == 84);
static_assert(offsetof(EngineerRecord, salary) == 88);
static_assert(offsetof(EngineerRecord, point_bonus) == 96);
static_assert(offsetof(EngineerRecord, title_bonus) == 100);
static_assert(offsetof(EngineerRecord, motivation) == 104);
static_assert(offsetof(EngineerRecord, free_mark) == 108);
static_assert(offsetof(EngineerRecord, quality) == 112);
static_assert(offsetof(EngineerRecord, experience_years) == 116);
static_assert(offsetof(EngineerRecord, championship_years) == 120);
static_assert(offsetof(EngineerRecord, character) == 124);
static_assert(offsetof(EngineerRecord, photo) == 128);
static_assert(offsetof(EngineerRecord, birth_month) == 132);
static_assert(offsetof(EngineerRecord, retiring) == 136);
static_assert(offsetof(EngineerRecord, last_agreed_demand) == 140);
static_assert(offsetof(EngineerRecord, post_release) == 144);
static_assert(std::is_trivially_copyable_v<EngineerRecord> && std::is_standard_layout_v<EngineerRecord>);
