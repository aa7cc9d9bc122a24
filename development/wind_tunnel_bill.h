// What a wind-tunnel test costs the current team.
#pragma once
#include <cstdint>

constexpr int32_t kWindTunnelHire = 50'000;     // ledger entry 26
constexpr int32_t kWindTunnelStaff = 120'000;   // ledger entry 27

// The current team pays both amounts and books them; there is no money
// check (the money stops at the lowest 32-bit value rather than wrapping).
// Nothing without a current team.
void pay_wind_tunnel_test();
