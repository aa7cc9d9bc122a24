// The bank desk's work, apart from its screen: the composer's credit taken
// and the figures of a credit's row.
#pragma once
#include <cstdint>

// Takes the composed credit (g_requested_amount over g_requested_period
// years at the composed terms): the record dated today, the amount into the
// money and the ledger's credits, the composer back to 0 over 1 year.
// Returns 1; with 25 credits held it shows "No more than 25 credits" /
// "are permitted." and returns 0 with nothing changed; 0 also when the bank
// does not grant the terms.
int32_t take_requested_credit();
// A credit's monthly charge in whole units and what is left to pay.
int32_t credit_row_charge(int32_t slot);
int64_t credit_row_remaining(int32_t slot);
// The game date moved inside the bank: the list, the class and the
// composed terms again.
void refresh_bank_after_date_change();
