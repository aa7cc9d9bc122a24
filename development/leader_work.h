// The chief aerodynamicist's delegated work that the calendar and the
// departure call. Standing in until his work is built: it traces its call
// and changes nothing.
#pragma once
#include <cstdint>

void test_in_wind_tunnel_by_leader(int32_t mode);
