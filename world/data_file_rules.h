// The fields a data file's records hold in a narrower range than a save's
// (world/save_ranges.h). A save's range leaves room for what a game makes of
// a value: career counters grow, people age, a campaign's days add up, a
// contract's money is paid and raised. A data file's value must leave that
// room too, and a value the game builds on at once must lie where what it
// builds stays in a save's ranges (a driver's height sizes his team's first
// monocoque). The game makes more of some fields than the delivered files
// may, too (a driver the game makes up has a photo number past the delivered
// photos, while a data file's driver must show one of them). The game's
// loader and the data editors check them alike: a value the game's start
// replaces, the editors refuse to read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

struct DataFileRule {
    uint32_t offset;     // of the record's first int32 field
    uint32_t count;      // fields, `stride` bytes apart
    uint32_t stride;
    int32_t lo, hi;
    int32_t fallback;    // what the game's start takes instead; kOwnRecordNumber: the record's number
    const char* field;   // the start's line names it
    const char* group;   // the editors' message names it
};
constexpr int32_t kOwnRecordNumber = -1;

// The most a person's contract pays, as the editors enter it: a year's
// salary, the bonus per championship point and per title.
constexpr int32_t kMostSalary = 50'000'000;
constexpr int32_t kMostPointBonus = 900'000;
constexpr int32_t kMostTitleBonus = 50'000'000;

// A team's staff: at most 20 to a building, and no type has more than five
// buildings; paid at most the editors' highest wage (150,000 a year in
// grade 5, three times that in the race section) and 1,000 a championship
// point. A season's wages and premiums of a whole staff so paid stay within
// two fifths of a save's money.
constexpr int32_t kMostSectionStaff = 100;
constexpr int32_t kMostStaffWage = 450'000;
constexpr int32_t kMostStaffPremium = 1'000;

// A track's lap in STRINFO.DAT and its first intermediate. An intermediate
// is taken in the step that passes it and timed back to the moment the car
// passed it; a car runs at most 28 m in a step (the tenth of a second at the
// 1,000 km/h a race entry's curve holds). A first intermediate nearer the
// line could be passed in the step that began the lap, before the lap's
// time began, and its time would fall below 0: it lies at least that run
// after the line, and the shortest lap keeps its first third that far.
constexpr int32_t kLongestStepRun = (1'000 * 10 + 359) / 360;
constexpr int32_t kShortestTrackLap = 3 * kLongestStepRun;
constexpr int32_t kLongestTrackLap = 7'000;

// The drivers' file (FAHRER.DAT), the engineers' (INGS.DAT), the teams'
// (TEAMS.DAT) and the sponsors' (SPONSOR.DAT, which no editor writes).
extern const std::span<const DataFileRule> kDriverFileRules;
extern const std::span<const DataFileRule> kEngineerFileRules;
extern const std::span<const DataFileRule> kTeamFileRules;
extern const std::span<const DataFileRule> kSponsorFileRules;

// The first rule the record breaks, nullptr when none.
const DataFileRule* find_data_file_fault(std::span<const DataFileRule> rules, const void* record);
