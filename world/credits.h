// The current player's bank credits and debt warnings, kept per player (the
// office's bank and monthly finance work on them).
#pragma once
#include <cstdint>

#include "world/records/credit_record.h"

constexpr int kCreditSlots = 30;   // slot 0 unused
constexpr int kMaxCredits = 25;    // slots 1..25

extern CreditRecord (&g_credits)[kCreditSlots];
extern BankBlock& g_bank_block;
