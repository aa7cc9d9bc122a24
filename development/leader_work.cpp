/*
 * Only traces the aerodynamicist's delegated wind-tunnel call with its mode.
 */
#include "development/leader_work.h"

#include "platform/trace.h"

void test_in_wind_tunnel_by_leader(int32_t mode) {
    plat::trace("update", "test_in_wind_tunnel_by_leader %d (stand-in)", mode);
}
