// The chief aerodynamicist's delegated work that the calendar and the
// departure call (built with the wind tunnel, development/wind_tunnel.cpp).
#pragma once
#include <cstdint>

// The chief aerodynamicist's delegated work: mode 1 (the month change) pays
// and runs a test for each selected car; mode 2 (the departure) asks the
// wing search for the selected cars and sets every car's bias and
// precision. Nothing unless delegated, outside the race weekend, with a
// chief aerodynamicist.
void test_in_wind_tunnel_by_leader(int32_t mode);
