// A letter (fax) in a player's mailbox (724 bytes, int32 little-endian), 41
// per player in the save game: slots 0..39 hold letters packed oldest first,
// slot 40 always stays empty. A letter holds only what its wording needs,
// captured when it was posted; kind 0 is an empty slot.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"

constexpr int kFaxValues = 15;
constexpr int kFaxTexts = 15;
constexpr int kFaxSenderBytes = 32;
constexpr int kFaxTextBytes = 40;
constexpr int32_t kFaxValueNotSet = 999'999'999;

struct FaxRecord {
    int32_t keep;            // 1 when the player keeps it in the inbox
    int32_t kind;            // 1..13, 0 empty
    int32_t sender_class;    // 1 own team, 2 development section, 3 bank, 4 sponsor, 5 own driver,
                             // 6 supplier, 7 driver applying
    GameDate date;           // when it was posted
    char sender[kFaxSenderBytes];
    int32_t value[kFaxValues];
    char text[kFaxTexts][kFaxTextBytes];
};
static_assert(sizeof(FaxRecord) == 724);
static_assert(offsetof(FaxRecord, kind) == 4);
static_assert(offsetof(FaxRecord, sender_class) == 8);
static_assert(offsetof(FaxRecord, date) == 12);
static_assert(offsetof(FaxRecord, sender) == 32);
static_assert(offsetof(FaxRecord, value) == 64);
static_assert(offsetof(FaxRecord, text) == 124);
static_assert(std::is_trivially_copyable_v<FaxRecord> && std::is_standard_layout_v<FaxRecord>);
