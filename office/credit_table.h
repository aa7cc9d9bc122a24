// The current player's credit table (world/credits.h): kept packed from
// slot 1, a credit in use while its amount is not 0.
#pragma once
#include <cstdint>

#include "world/credits.h"

constexpr int kCreditListSize = 100;
// The slots in use, 0-ended, as list_credits left them.
extern int32_t g_credit_list[kCreditListSize];

// Puts the credit into the first free slot 1..25; returns the slot, or 0
// when 25 credits are held (nothing changes then).
int32_t add_credit_record(const CreditRecord& credit);
// Removes the credit; the later ones move one slot down.
void remove_credit_record(int32_t slot);
// The credits in use into g_credit_list; writes g_remaining_credit and
// g_monthly_charges; returns the count.
int32_t list_credits();
