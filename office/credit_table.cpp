/*
 * Keeps the credit table packed: adding fills the first empty slot, removing shifts later credits
 * down, and listing gathers the used slots while totalling charges.
 */
#include "office/credit_table.h"

#include <algorithm>
#include <iterator>

#include "office/money_rules.h"

int32_t g_credit_list[kCreditListSize] = {};

int32_t add_credit_record(const CreditRecord& credit) {
    for (int32_t slot = 1; slot <= kMaxCredits; ++slot)
        if (g_credits[slot].amount == 0) {
            g_credits[slot] = credit;
            return slot;
        }
    return 0;
}

void remove_credit_record(int32_t slot) {
    if (slot < 1 || slot >= kCreditSlots) return;
    std::copy(std::begin(g_credits) + slot + 1, std::end(g_credits), std::begin(g_credits) + slot);
    g_credits[kCreditSlots - 1] = CreditRecord{};
}

int32_t list_credits() {
    std::fill(std::begin(g_credit_list), std::end(g_credit_list), 0);
    int32_t count = 0;
    g_remaining_credit = 0;
    g_monthly_charges = 0;
    // The scan stops at the first slot whose amount is 0, which is correct only while the table
    // stays packed.
    for (int32_t slot = 1; slot <= kMaxCredits && g_credits[slot].amount != 0; ++slot) {
        const CreditRecord& c = g_credits[slot];
        g_credit_list[count++] = slot;
        // Charge is divided by 1000 before multiplying, so a charge of 2500 with 4 months left
        // adds 2 * 4 = 8.
        g_remaining_credit += int64_t{c.charge / 1000} * c.months_left;
        g_monthly_charges += c.charge / 1000;
    }
    return count;
}
