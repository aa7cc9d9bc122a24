// The wind tunnel's rules: the player's tunnel settings and stored results,
// the measurement of a car with the tunnel's wings and suspension (the car
// itself unchanged), the experience and pending air gains a test gives the
// car's body designs, and the chief aerodynamicist's delegated work.
#pragma once
#include <cstdint>

#include "development/leader_work.h"
#include "world/records/screen_choices.h"

constexpr int32_t kTunnelMaxWing = 90;
constexpr int32_t kTunnelMaxSuspension = 17;

// The settings and both stored results are the player's (his record).
extern TunnelSettings& g_tunnel;
extern TunnelResult (&g_tunnel_results)[2];
void reset_tunnel_settings();

// What one measurement shows.
struct TunnelMeasure {
    int32_t rear_wing, front_wing;   // the angles tested
    int32_t air_resistance;          // min(drag rating, 100) x 1,000
    int32_t stabilising;             // the car's stability x 1,000
    int32_t rear, front;             // the g-force values by the mode
};
// (45 - |a - 45|) x 2.222222: 0 at 0 and 90 degrees, 99.99999 at 45.
float tunnel_wing_term(int32_t angle);
// Measures car 1..3 of the current player with the tunnel's settings: the
// car's wings and suspension are put in for the measurement and back
// afterwards, and the car is recomputed from its own parts, so its ratings
// are what they were.
TunnelMeasure measure_car_in_wind_tunnel(const TunnelSettings& settings, int32_t car);

// The nine body kinds a test works on, in its order.
extern const int32_t kTunnelBodyKinds[9];
// 1 when all nine body kinds are mounted on the car.
int32_t has_full_tunnel_body(int32_t car);
// A test's effect on the designs of the body parts mounted on the car: each
// design without a pending gain gains experience (3 for the player's test,
// 2 for the leader's, at most 160) and a pending air gain (3 for the
// player's; the leader's by his quality), less the rounded efficiency of
// the aerodynamics section, not below 0. A kind with no part mounted, or a
// part without a design, earns nothing. Returns the designs that gained.
int32_t award_tunnel_experience(int32_t by_leader, int32_t car);

// Wing setting 0..109 -> the wing search's bias -5..5.
int32_t tunnel_wing_bias(int32_t wing_setting);
