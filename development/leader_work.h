// The section leaders' delegated work that the calendar, the race weekend
// and the rooms call. Standing in until the leaders' work is built: each
// traces its call and changes nothing.
#pragma once
#include <cstdint>

void assemble_cars_by_leader(int32_t mode);
void test_in_wind_tunnel_by_leader(int32_t mode);
