#include "world/credits.h"

CreditRecord g_credits[kCreditSlots] = {};
BankBlock g_bank_block = {};
