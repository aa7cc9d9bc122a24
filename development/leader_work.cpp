#include "development/leader_work.h"

#include "platform/trace.h"

void add_design_development_points(int32_t mode, int32_t points) {
    plat::trace("update", "add_design_development_points %d %d (stand-in)", mode, points);
}

void assemble_cars_by_leader(int32_t mode) { plat::trace("update", "assemble_cars_by_leader %d (stand-in)", mode); }

void buy_parts_by_leader(int32_t mode) { plat::trace("update", "buy_parts_by_leader %d (stand-in)", mode); }

void test_in_wind_tunnel_by_leader(int32_t mode) {
    plat::trace("update", "test_in_wind_tunnel_by_leader %d (stand-in)", mode);
}
