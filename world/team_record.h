// A team of the world: one record of DATA97_E\TEAMS.DAT, the same layout on
// disk, in memory and in save games (1,212 bytes, int32 little-endian).
// Teams 1..19; the championship teams are listed in g_team_list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// One of the 24 building slots. The days left and the type decide whether a
// building stands and is finished; the two words before them and the site
// belong to the buildings screen.
struct BuildingSlot {
    int32_t word_0;
    int32_t word_4;
    int32_t days_left;  // construction days still to go, 0 = finished
    int32_t type;       // 0 empty, 1..5 (BuildingType)
    int32_t site;       // place on the site plan, drawn from 1..24 at set-up
};
static_assert(sizeof(BuildingSlot) == 20);
static_assert(offsetof(BuildingSlot, days_left) == 8);
static_assert(offsetof(BuildingSlot, type) == 12);
static_assert(offsetof(BuildingSlot, site) == 16);

// Staff of one grade of a section. The staff market holds at most 500 of a
// grade (a dismissed supply stops there), and an offer pays a head at most
// 1,000,000 a year and as much a championship point.
constexpr int32_t kStaffSupplyCeiling = 500;
constexpr int32_t kStaffWageLimit = 1'000'000;

struct StaffGrade {
    int32_t count;
    int32_t wage;     // yearly salary of one person
    int32_t premium;  // paid per championship point
};
static_assert(sizeof(StaffGrade) == 12);

// One of the five staff sections: 1 design, 2 production, 3 aerodynamics,
// 4 assembly, 5 race.
struct StaffSection {
    StaffGrade grades[5];  // grades 1..5 at index 0..4
    int32_t motivation;
    int32_t happiness;
    int32_t pressure;
};
static_assert(sizeof(StaffSection) == 72);
static_assert(offsetof(StaffSection, motivation) == 60);
static_assert(offsetof(StaffSection, happiness) == 64);
static_assert(offsetof(StaffSection, pressure) == 68);

struct TeamRecord {
    int32_t missed_race;              // 1 when the team's player missed a race start (several players)
    char name[40];                    // at most 12 characters typed in the editor
    char short_name[4];               // three capitals
    char home_town[20];
    int32_t engine;                   // EngineRecord 1..10
    int32_t driver_slots[5];          // DriverRecord index, 0 empty; slots 1, 2 race seats, 3..5 test drivers
    int32_t test_days_left;
    int32_t pending_drivers[5];       // signed from the next contract start, per slot
    int32_t class_copy;               // team class, written when a game is saved
    int32_t pending_driver_months[5];
    int32_t unknown_140[2];
    int32_t pending_leaders[5];       // EngineerRecord index per section 1..5
    int32_t unknown_168;
    int32_t pending_leader_months[5];
    int32_t race_entries[2];          // CarSlot index of race seats 1 and 2
    int32_t unknown_200;
    int32_t tunnel_delegation;        // wind-tunnel delegation word, set at departure
    int32_t strength;                 // 1..9
    float strength_float;
    int32_t home_test_track;          // race number 1..17
    int32_t palettes[2];              // QX_E.RSC offsets of the colour scheme's two palette entries
    int32_t money;
    int32_t points;                   // championship points of the season
    int32_t race_points[17];          // race r at index r - 1
    int32_t country;                  // nationality code 1..23; follows the race weekend's track
    int32_t contract_slots[5];        // SponsorRecord index: 0 main sponsor, 1 engines, 2 tyres, 3 fuel, 4 materials
    int32_t last_constructors_place;  // 1 = champion
    int32_t car_weight;               // a computer team's car weight in grams
    int32_t engine_variant;           // acceleration curve 0..3 of the engine
    BuildingSlot buildings[25];       // slots 1..24; entry 0 only carries bytes 340..359 unchanged
    StaffSection sections[5];         // section s at index s - 1
    int32_t engine_test_speed;        // speed setting found on the engine test bench
    int32_t engine_test_load;         // load setting found on the engine test bench
    int32_t engine_test_gap;          // phase gap 0..131
};
static_assert(sizeof(TeamRecord) == 1212);
static_assert(offsetof(TeamRecord, name) == 4);
static_assert(offsetof(TeamRecord, short_name) == 44);
static_assert(offsetof(TeamRecord, home_town) == 48);
static_assert(offsetof(TeamRecord, engine) == 68);
static_assert(offsetof(TeamRecord, driver_slots) == 72);
static_assert(offsetof(TeamRecord, test_days_left) == 92);
static_assert(offsetof(TeamRecord, pending_drivers) == 96);
static_assert(offsetof(TeamRecord, class_copy) == 116);
static_assert(offsetof(TeamRecord, pending_driver_months) == 120);
static_assert(offsetof(TeamRecord, pending_leaders) == 148);
static_assert(offsetof(TeamRecord, pending_leader_months) == 172);
static_assert(offsetof(TeamRecord, race_entries) == 192);
static_assert(offsetof(TeamRecord, tunnel_delegation) == 204);
static_assert(offsetof(TeamRecord, strength) == 208);
static_assert(offsetof(TeamRecord, strength_float) == 212);
static_assert(offsetof(TeamRecord, home_test_track) == 216);
static_assert(offsetof(TeamRecord, palettes) == 220);
static_assert(offsetof(TeamRecord, money) == 228);
static_assert(offsetof(TeamRecord, points) == 232);
static_assert(offsetof(TeamRecord, race_points) == 236);
static_assert(offsetof(TeamRecord, country) == 304);
static_assert(offsetof(TeamRecord, contract_slots) == 308);
static_assert(offsetof(TeamRecord, last_constructors_place) == 328);
static_assert(offsetof(TeamRecord, car_weight) == 332);
static_assert(offsetof(TeamRecord, engine_variant) == 336);
static_assert(offsetof(TeamRecord, buildings) == 340);
static_assert(offsetof(TeamRecord, buildings) + 20 * 1 + offsetof(BuildingSlot, days_left) == 368);
static_assert(offsetof(TeamRecord, sections) == 840);
static_assert(offsetof(TeamRecord, engine_test_speed) == 1200);
static_assert(offsetof(TeamRecord, engine_test_load) == 1204);
static_assert(offsetof(TeamRecord, engine_test_gap) == 1208);
static_assert(std::is_trivially_copyable_v<TeamRecord> && std::is_standard_layout_v<TeamRecord>);
