/*
 * A wind-tunnel test is billed as two payments, the hire booked under development costs and the
 * staff booked under tunnel tests.
 */
#include "development/wind_tunnel_bill.h"

#include "world/office_services.h"
#include "world/players.h"
#include "world/team_money.h"

void pay_wind_tunnel_test() {
    pay_money(g_current_team, kWindTunnelHire, LedgerEntry::DevelopmentCosts);
    pay_money(g_current_team, kWindTunnelStaff, LedgerEntry::WindTunnelTests);
}
