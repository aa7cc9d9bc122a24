// The fields a data file's records hold in a narrower range than a save's
// (world/save_ranges.h): the game makes more of them than the delivered
// files may (a driver the game makes up has a photo number past the
// delivered photos, while a data file's driver must show one of them). The
// game's loader and the data editors check them alike: a value the game's
// start replaces, the editors refuse to read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

struct DataFileRule {
    uint32_t offset;     // of the record's int32 field
    int32_t lo, hi;
    int32_t fallback;    // what the game's start takes instead; -1: the record's own number
    const char* field;   // the start's line names it
    const char* group;   // the editors' message names it
};

// The drivers' file (FAHRER.DAT).
extern const std::span<const DataFileRule> kDriverFileRules;

// The first rule the record breaks, nullptr when none.
const DataFileRule* find_data_file_fault(std::span<const DataFileRule> rules, const void* record);
