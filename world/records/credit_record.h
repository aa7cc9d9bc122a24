// A bank credit of a player's team (36 bytes, int32 little-endian), 30 per
// player in the save game; slots 1..25 used, kept packed from slot 1, and a
// record is in use while its amount is not 0. The bank block beside it holds
// the debt warnings (24 bytes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"

struct CreditRecord {
    GameDate taken;
    int32_t amount;
    int32_t months_left;
    int32_t interest;    // yearly, percent
    int32_t charge;      // monthly, in thousandths of a currency unit
};
static_assert(sizeof(CreditRecord) == 36);
static_assert(offsetof(CreditRecord, amount) == 20);
static_assert(offsetof(CreditRecord, months_left) == 24);
static_assert(offsetof(CreditRecord, interest) == 28);
static_assert(offsetof(CreditRecord, charge) == 32);
static_assert(std::is_trivially_copyable_v<CreditRecord> && std::is_standard_layout_v<CreditRecord>);

struct BankBlock {
    int32_t debt_warning_state;  // 0 none, 1 first warning sent, 2 final warning sent
    GameDate debt_deadline;      // named in the final warning (day, month, year)
};
static_assert(sizeof(BankBlock) == 24);
static_assert(offsetof(BankBlock, debt_deadline) == 4);
static_assert(std::is_trivially_copyable_v<BankBlock> && std::is_standard_layout_v<BankBlock>);
