/*
 * Measures a car under the tunnel's own wings and suspension by swapping them into the car's
 * set-up, asking the car-rating service for drag, and swapping them back. A test, whether by the
 * player or by the delegated chief aerodynamicist, walks the nine body kinds mounted on a car. It
 * leaves experience and a pending air gain on each design, and apply_pending_design_gains later
 * turns that gain into lower air resistance. Leader work in mode 1 pays for and tests each car of
 * his region; mode 2 only writes wing-search hints into the set-ups.
 */
#include "development/wind_tunnel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "development/car_workshop.h"
#include "development/wind_tunnel_bill.h"
#include "engine/random.h"
#include "platform/trace.h"
#include "development/leader_work.h"
#include "world/car_ratings.h"
#include "world/current_team.h"
#include "world/game_state.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/live_player.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/records/player_state.h"
#include "world/service_calls.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

// These are references into the live player's record, so reset_tunnel_settings and the screen
// write his stored values directly.
TunnelSettings& g_tunnel = g_live_player.wind_tunnel_settings;
TunnelResult (&g_tunnel_results)[2] = g_live_player.wind_tunnel_values;

const int32_t kTunnelBodyKinds[9] = {kPartFront, kPartFrontWing, kPartMonocoque, kPartSides, kPartTopHood,
                                     kPartFloor,  kPartRearBody,  kPartFuelTank,  kPartRearWing};

namespace {

constexpr int32_t kAerodynamics = 3;        // the section and the leader's job
constexpr int32_t kMaxExperience = 160;
constexpr int32_t kDownforceBase = 30;
constexpr int32_t kPlayerGain = 3;

// Cars of a leader's selector region: 1, 2, 3 one car, 4 all, 5 cars 1
// and 2, 6 cars 2 and 3, 7 cars 1 and 3.
bool region_has_car(int32_t region, int32_t car) {
    // Bit car-1 marks a car, so region 5 maps to 3 (cars 1 and 2) and region 4 maps to 7 (all
    // three).
    static const uint8_t kCars[8] = {0, 1, 2, 4, 7, 3, 6, 5};
    return region >= 1 && region <= 7 && (kCars[region] >> (car - 1)) & 1;
}

int32_t aerodynamics_efficiency() {
    float factor = 0.0f;
    // The service's own return value is dropped; only the factor written through the pointer
    // counts, and it stays 0 if nothing writes it.
    ask_service<int32_t, int32_t, float*>("office", g_office_services.compute_section_efficiency,
                                          "compute_section_efficiency", 0, kAerodynamics, &factor);
    // The factor is rounded to the nearest integer, so 1.5 becomes 2.
    return static_cast<int32_t>(std::lround(factor));
}

int32_t chief_aerodynamicist() {
    // Without a current team this gives 0, which every caller treats as no leader.
    return has_current_team() ? find_team_engineer(g_current_team, kAerodynamics) : 0;
}

// The leader's gain by his quality: none without him, 0..1 for 1..2, 1
// for 3..4, 1..2 for 5.
int32_t leader_gain(int32_t quality) {
    if (quality <= 0) return 0;
    if (quality <= 2) return random_range(0, 1);
    if (quality <= 4) return 1;
    return random_range(1, 2);
}

} // namespace

void reset_tunnel_settings() {
    g_tunnel = TunnelSettings{22, 22, 9, 3, 1};
    // Both stored results are value-initialised, that is, zeroed.
    g_tunnel_results[0] = g_tunnel_results[1] = TunnelResult{};
}

float tunnel_wing_term(int32_t angle) {
    const int32_t a = std::clamp(angle, 0, kTunnelMaxWing);
    // The angle is clamped first, so -5 reads as 0. An angle of 30 gives (45-15) x 2.222222 =
    // 66.66666.
    return static_cast<float>((45 - std::abs(a - 45)) * 2.222222);
}

TunnelMeasure measure_car_in_wind_tunnel(const TunnelSettings& t, int32_t car) {
    TunnelMeasure m{};
    const int32_t player = current_player_id();
    // A player or car out of range gets the all-zero measure, and no set-up is touched.
    if (player < 1 || player > kMaxPlayers || car < 1 || car > kCarsPerPlayer) return m;
    CarSetup& s = g_car_setups[player][car];
    // The car's own angles and suspension are saved here so that they can be restored after the
    // tunnel's values are measured.
    const int32_t own_rear = s.rear_wing, own_front = s.front_wing, own_suspension = s.suspension;
    s.rear_wing = m.rear_wing = std::clamp(t.rear_wing, 0, kTunnelMaxWing);
    s.front_wing = m.front_wing = std::clamp(t.front_wing, 0, kTunnelMaxWing);
    s.suspension = std::clamp(t.suspension, 1, kTunnelMaxSuspension);
    // The set-up is recomputed with the tunnel's angles in place before the drag rating reads it.
    copy_parts_to_car_setup(player, car);
    const float drag =
        ask_service<float, const CarSetup&>("car-rating", g_car_rating_services.drag_rating, "drag_rating", 0.0f, s);
    // A drag of 0.85 gives 850; anything above 100 is held at 100,000.
    m.air_resistance = static_cast<int32_t>(std::min(drag, 100.0f) * 1000.0f);
    m.stabilising = s.stability * 1000;
    const float wr = tunnel_wing_term(m.rear_wing), wf = tunnel_wing_term(m.front_wing);
    switch (t.mode) {
    case 1:
        // Mode 1 uses the wings alone, so an angle of 45 gives 0.3 x 99.99999, truncated to 29.
        m.rear = static_cast<int32_t>(0.3 * wr);
        m.front = static_cast<int32_t>(0.3 * wf);
        break;
    case 2:
        m.rear = s.downforce_rear;
        m.front = s.downforce_front;
        break;
    default:
        // Any mode other than 1 or 2 lands here: angle 45 with downforce 40 gives 59.99999 + 40 -
        // 30, truncated to 69.
        m.rear = static_cast<int32_t>(0.6 * wr + s.downforce_rear - kDownforceBase);
        m.front = static_cast<int32_t>(0.6 * wf + s.downforce_front - kDownforceBase);
        break;
    }
    // The car keeps its own settings, and its figures are its own again.
    s.rear_wing = own_rear;
    s.front_wing = own_front;
    s.suspension = own_suspension;
    copy_parts_to_car_setup(player, car);
    return m;
}

int32_t has_full_tunnel_body(int32_t car) {
    for (int32_t kind : kTunnelBodyKinds)
        if (find_mounted_part(car, kind) == 0) return 0;
    return 1;
}

int32_t award_tunnel_experience(int32_t by_leader, int32_t car) {
    const int32_t e = aerodynamics_efficiency();
    const int32_t leader = by_leader ? chief_aerodynamicist() : 0;
    // Quality is 0 for the player's own test or when no valid engineer is found, so leader_gain
    // then gives 0.
    const int32_t quality = leader >= 1 && leader <= kEngineerCount ? g_engineers[leader].quality : 0;
    int32_t gained = 0;
    for (int32_t kind : kTunnelBodyKinds) {
        const int32_t part = find_mounted_part(car, kind);
        const int32_t d = part != 0 ? g_parts[part].design : 0;
        if (d < 1 || d >= kDesignSlots) continue;   // nothing mounted, or no design behind it
        DesignRecord& design = g_designs[d];
        // A design still holding a gain is skipped entirely, so tests made before the gains are
        // applied do not stack. A stored gain of 0 does not block later tests.
        if (design.pending_air_gain > 0) continue;
        design.experience = std::min(design.experience + (by_leader ? 2 : 3), kMaxExperience);
        // With efficiency 1, the player's test gives 3 - 1 = 2. A quality-3 leader with efficiency
        // 2 gives 1 - 2, which is stored as 0 and still counts as gained.
        const int32_t g = (by_leader ? leader_gain(quality) : kPlayerGain) - e;
        design.pending_air_gain = std::max(g, 0);
        ++gained;
    }
    return gained;
}

// A setting of 37 gives 37/10 - 5 = -2; 0 gives -5 and 109 gives 5.
int32_t tunnel_wing_bias(int32_t wing_setting) { return wing_setting / 10 - 5; }

void test_in_wind_tunnel_by_leader(int32_t mode) {
    const LeaderSettings& l = g_leader_settings;
    const int32_t leader = chief_aerodynamicist();
    if (!l.tunnel_delegated || g_game_state == kStateRaceWeekend || leader < 1 || leader > kEngineerCount) return;
    const int32_t player = current_player_id();
    if (player < 1 || player > kMaxPlayers) return;
    const int32_t q = g_engineers[leader].quality;
    // Mode 1 bills every selected car separately before its test; mode 2 only marks the set-ups;
    // any other mode does nothing.
    if (mode == 1) {
        for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
            if (!region_has_car(l.tunnel_cars.region, car)) continue;
            pay_wind_tunnel_test();
            award_tunnel_experience(1, car);
            plat::trace("update", "test_in_wind_tunnel_by_leader car %d", car);
        }
        return;
    }
    if (mode != 2) return;
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
        CarSetup& s = g_car_setups[player][car];
        if (region_has_car(l.tunnel_cars.region, car)) s.tunnel_tested = 1;
        // Bias and spread are written to every car whether selected or not, and only the tested
        // flag follows the region. Quality 5 gives a spread of 1 and quality 1 a spread of 5.
        s.wing_bias = tunnel_wing_bias(l.wing_setting);
        s.wing_spread = 6 - q;
    }
}
