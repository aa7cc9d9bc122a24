#include "world/ledger.h"

int32_t g_ledger[kLedgerEntries] = {};
