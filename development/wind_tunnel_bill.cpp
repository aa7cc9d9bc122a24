#include "development/wind_tunnel_bill.h"

#include "world/ledger.h"
#include "world/office_services.h"
#include "world/players.h"
#include "world/world_tables.h"

void pay_wind_tunnel_test() {
    if (g_current_team < 1 || g_current_team > kTeamCount) return;
    int32_t& money = g_teams[g_current_team].money;
    const int64_t left = int64_t{money} - kWindTunnelHire - kWindTunnelStaff;
    money = left < INT32_MIN ? INT32_MIN : static_cast<int32_t>(left);
    g_ledger[kLedgerWindTunnelHire] += kWindTunnelHire;
    g_ledger[kLedgerWindTunnelStaff] += kWindTunnelStaff;
}
