// The values every stored record of a save game may hold: one rule for each
// run of bytes of the record (its words with their range, its floats, its
// texts, its dates, a nested record, or bytes the game never reads), so
// that every byte of a record belongs to exactly one rule. The ranges are
// those the game's content, its data editors, its generators and its rules
// can produce (counters over a hundred seasons); a value outside them only
// comes from a damaged or forged file. The relations between fields (a
// packed table, a slot that holds a design in development) are checked on
// top of them in world/save_checks.cpp.
#pragma once
#include <cstddef>
#include <cstdint>

enum class FieldKind : uint8_t {
    words,    // int32, lo..hi
    shorts,   // int16, lo..hi
    floats,   // finite float, lo..hi
    text,     // a NUL-terminated text of stride bytes
    date,     // a GameDate that is a real date (lo 0: or an empty one)
    record,   // a nested record checked by its own rules
    unread,   // bytes the game neither reads nor computes with
};

struct RecordRules;

struct FieldRule {
    uint32_t offset;    // of the first element, in bytes
    uint32_t count;     // elements (bytes for unread)
    uint32_t stride;    // bytes from one element to the next
    FieldKind kind;
    int32_t lo, hi;
    const char* group;  // what a refusal names
    const RecordRules* nested;
    const char* field = nullptr;  // the member's name, which a repair's line names (else the group)
};

struct RecordRules {
    const FieldRule* rules;
    size_t count;
    size_t bytes;       // of one record
};

// The records of a save game, top-level and nested.
extern const RecordRules kSaveHeaderRules;
extern const RecordRules kCarSetupRules;
extern const RecordRules kPartRules;
extern const RecordRules kPlayerStateRules;
extern const RecordRules kDesignRules;
extern const RecordRules kSponsorRules;
extern const RecordRules kLeaderRules;
extern const RecordRules kDriverRules;
extern const RecordRules kEngineerRules;
extern const RecordRules kTeamRules;
extern const RecordRules kCarSlotRules;
extern const RecordRules kRaceResultRules;
extern const RecordRules kEngineRules;
extern const RecordRules kTeamStatRules;
extern const RecordRules kSaveTablesRules;
extern const RecordRules kSeasonHistoryRules;

// Checks one record against its rules; nullptr when sound, else the group
// of the first field out of range.
const char* check_record_rules(const RecordRules& rules, const void* record);

// Puts every value of the record that its rules refuse to a safe value:
// the fallback record's value at the same place when there is one and its
// rule takes it, else the rule's own: a word, short or float 0 where its
// range holds 0, else the range's low end (a NaN alike); a text ended in its
// field's last byte; a date emptied, or one its rule requires 1 January of
// the first season. Afterwards check_record_rules finds the record sound.
struct RuleRepair {
    int32_t values = 0;           // values replaced
    const char* group = nullptr;  // the group of the first of them
    // The first of them: its field, its value and what it became
    // ("engine variant 7 lies outside 0..3; 0 is used").
    char first[160] = {};
};
RuleRepair repair_record_rules(const RecordRules& rules, void* record, const void* fallback = nullptr);

// Ends every text of the record in its field's last byte: a text that runs
// on is read cut, not refused.
void end_record_texts(const RecordRules& rules, void* record);

// A track's record of the data file (no save holds it): the ranges its
// values take in the generated content and the calendar, with a margin.
extern const RecordRules kTrackRules;

struct GameDate;
// A real date of the game's years; an empty one (all zero, or a free
// calendar slot's) passes unless the date is required.
bool is_sound_game_date(const GameDate& d, bool required);

// The most a saved price, pay or contract amount may be: what the game
// builds from one must not pass it either.
constexpr int32_t kMostSavedAmount = 1'000'000'000;

// Game years a stored date may name: the first season to a century after it.
constexpr int32_t kFirstGameYear = 1997;
constexpr int32_t kLastGameYear = kFirstGameYear + 102;
