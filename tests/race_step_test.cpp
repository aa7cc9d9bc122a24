// The simulation step on small fixtures: the braking point, the speed
// floor, timing over the line, the finish, defects, accidents, stop times,
// the distance ring, zones across the line and a car stuck behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/random.h"
#include "race/car_motion.h"
#include "race/incidents.h"
#include "race/pit_lane.h"
#include "race/car_views.h"
#include "race/screen_words.h"
#include "race/sim_step.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "world/hot_seat.h"
#include "world/player_tables.h"
#include "world/season.h"
#include "world/world_tables.h"
#include "world/weekend_state.h"

namespace {

class OneTrack : public ::testing::Test {
protected:
    void SetUp() override {
        saved_count_ = g_car_slot_count;
        std::memset(&g_track_path, 0, sizeof g_track_path);
        g_track_path.lap_length = 5000;
        g_track_path.race_laps = 3;
        g_track_path.section_count = 0;
        g_track_path.sections[0] = TrackSection{5000, 60};
        g_track_path.pit_entry = 2000;
        g_track_path.pit_call_zone = 1800;
        g_car_slot_count = 2;
        for (int i = 0; i < 2; ++i) {
            CarSlot& c = g_car_slots[i];
            std::memset(&c, 0, sizeof c);
            c.sections[0] = TrackSection{5000, 60};
            c.section_end = 5000;
            c.speed_factor = c.accel_factor = 1000;
            for (int32_t& b : c.band_accel) b = 1000;
            c.decel = 25.0f;
            c.in_session = 1;
            c.lap = 1;
            c.driver = i + 1;
            c.fuel = 1000000;
            for (int k = 0; k < 24; ++k) {  // a flat curve at 360 km/h
                c.accel_speed[k] = 360;
                c.accel_time[k] = k * 100;
            }
            for (PlannedStop& p : c.pit_plan) p = PlannedStop{1, 0, 0, 0};
            g_drivers[i + 1].team = 1;
            g_result_order[i] = i;
        }
        for (CarViewState& v : g_car_view_states) std::memset(&v, 0, sizeof v);
        clear_car_view_states();
        g_overtaking_zone_count = 0;
        g_session_kind = SessionKind::Race;
        g_weekend_session = 6;
        g_weekend_state = WeekendState::None;
        g_leader_finished = 0;
        for (int16_t& a : g_accident_cars) a = -1;
    }
    void TearDown() override { g_car_slot_count = saved_count_; }
    int32_t saved_count_ = 0;
};

TEST_F(OneTrack, BrakesFromTheBrakingDistanceNeverBelowWalkingPace) {
    CarSlot& c = g_car_slots[0];
    // 120 km/h toward 60: braking distance 120 x 60 / (25 x 12) = 24 m.
    c.speed = 120.0f;
    c.lap_distance = 5000.0f - 24.0f;
    move_car(c, 10, true, 0);
    EXPECT_EQ(c.braking_decel, 25.0f);
    EXPECT_FLOAT_EQ(c.speed, 111.0f);

    c.speed = 120.0f;
    c.braking_decel = 0.0f;
    c.lap_distance = 5000.0f - 24.5f;
    move_car(c, 10, true, 0);
    EXPECT_EQ(c.braking_decel, 0.0f);
    EXPECT_FLOAT_EQ(c.speed, 360.0f);

    c.sections[0].exit_speed = 0;  // braking to a stand: 5 x 5 / 300 m
    c.speed = 5.0f;
    c.lap_distance = 4999.95f;
    move_car(c, 10, true, 0);
    EXPECT_FLOAT_EQ(c.speed, 1.0f);

    // Slower than the exit speed: no braking however close the end.
    c.sections[0].exit_speed = 60;
    c.speed = 50.0f;
    c.braking_decel = 0.0f;
    c.lap_distance = 4999.5f;
    move_car(c, 10, true, 0);
    EXPECT_EQ(c.braking_decel, 0.0f);
}

TEST_F(OneTrack, AnEmptyCurveLeavesTheSpeedFinite) {
    CarSlot& c = g_car_slots[0];
    std::memset(c.accel_speed, 0, sizeof c.accel_speed);
    std::memset(c.accel_time, 0, sizeof c.accel_time);
    c.speed = 80.0f;
    c.lap_distance = 100.0f;
    accelerate_car(c, 10, 0);
    EXPECT_FLOAT_EQ(c.speed, 80.0f);
}

TEST_F(OneTrack, TheSpeedStaysFlatPastTheCurvesLastPoint) {
    CarSlot& c = g_car_slots[0];
    for (int k = 0; k < 24; ++k) {  // 0..345 km/h, still rising at its end
        c.accel_speed[k] = 15 * k;
        c.accel_time[k] = 100 * k;
    }
    c.speed = 300.0f;
    c.lap_distance = 100.0f;
    float top = 0.0f;
    for (int step = 0; step < 600; ++step) {
        accelerate_car(c, 10, 0);
        top = std::max(top, c.speed);
        c.lap_distance = 100.0f;
    }
    EXPECT_FLOAT_EQ(top, 345.0f);
    // A car faster than the last point (a tow, a car put there) comes back to it.
    c.speed = 380.0f;
    accelerate_car(c, 10, 0);
    EXPECT_FLOAT_EQ(c.speed, 345.0f);
}

TEST_F(OneTrack, LineCrossingTimesTheLapFromTheMomentOfCrossing) {
    g_car_slot_count = 1;
    CarSlot& c = g_car_slots[0];
    c.sections[0].exit_speed = 400;
    c.speed = 360.0f;  // 10 m a step
    c.lap_distance = 4999.0f;
    c.lap_start = 0;
    g_session_clock = 1001;
    g_last_step_clock = 991;
    g_timing_point = TimingPoint::Line;
    step_race();
    EXPECT_EQ(c.lap, 2);
    EXPECT_FLOAT_EQ(c.lap_distance, 9.0f);
    EXPECT_EQ(c.lap_time, 1001 - 9);   // the line was passed 9 hundredths ago
    EXPECT_EQ(c.lap_start, 1001 - 9);
    EXPECT_EQ(c.best_lap, 992);
    EXPECT_EQ(g_order_changed, 1);
    EXPECT_EQ(g_last_step_clock, 1001);
}

TEST_F(OneTrack, TwoCarsRingAroundTheLineAndZonesCrossIt) {
    g_overtaking_zones[0] = OvertakingZone{4800, 150, 1};
    g_overtaking_zone_count = 1;
    for (int i = 0; i < 2; ++i) g_car_view_states[i].visible = 1;
    g_car_view_states[0].distance = 4900.0f;
    g_car_view_states[1].distance = 100.0f;
    sort_cars_by_distance();
    compute_car_gaps(0);
    compute_car_gaps(1);
    EXPECT_EQ(g_car_view_states[0].car_ahead, 1);
    EXPECT_EQ(g_car_view_states[0].car_behind, 1);
    EXPECT_FLOAT_EQ(g_car_view_states[0].gap_ahead, 200.0f);
    EXPECT_FLOAT_EQ(g_car_view_states[1].gap_ahead, 4800.0f);
    EXPECT_EQ(g_car_view_states[0].zone, 0);
    EXPECT_EQ(g_car_view_states[1].zone, 0);
    EXPECT_EQ(g_car_view_states[0].state, 2);
    g_car_view_states[1].distance = 150.0f;
    g_car_view_states[1].state = 1;
    compute_car_gaps(1);
    EXPECT_EQ(g_car_view_states[1].zone, -1);
}

// The zone a car is in is the first of the scene's zones that holds its
// whole metre (the zone's own ends excluded), also where zones overlap, past
// the line and beyond any lap's length, and follows the zones when the scene
// gives others.
TEST_F(OneTrack, ACarIsInTheFirstZoneHoldingItsMetre) {
    for (int i = 0; i < 2; ++i) g_car_view_states[i].visible = 1;
    const auto zone_of_car_at = [](float distance) {
        g_car_view_states[0].distance = distance;
        g_car_view_states[1].distance = 2500.0f;
        g_car_view_states[0].state = 1;
        sort_cars_by_distance();
        compute_car_gaps(0);
        return static_cast<int>(g_car_view_states[0].zone);
    };
    const OvertakingZone zones[] = {{1000, 1200, -1}, {1100, 1300, 1}, {8500, 9500, -1}, {4900, 50, 1}};
    std::copy(std::begin(zones), std::end(zones), g_overtaking_zones);
    g_overtaking_zone_count = 4;
    const struct {
        float distance;
        int zone;
    } cases[] = {{999.9f, -1}, {1000.0f, -1}, {1000.5f, -1}, {1001.0f, 0}, {1150.0f, 0}, {1199.9f, 0},
                 {1200.0f, 1}, {1299.0f, 1},  {1300.0f, -1},  {4900.5f, -1}, {4901.0f, 3}, {4999.0f, 3},
                 {0.0f, 3},    {49.9f, 3},    {50.0f, -1},    {-0.5f, 3},    {8500.0f, 3}, {8600.0f, 2},
                 {9499.0f, 2}, {9500.0f, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(zone_of_car_at(c.distance), c.zone) << c.distance;
        if (c.zone >= 0) {
            EXPECT_FLOAT_EQ(g_car_view_states[0].zone_end, static_cast<float>(zones[c.zone].end)) << c.distance;
            EXPECT_EQ(g_car_view_states[0].zone_side, zones[c.zone].side) << c.distance;
        }
    }
    // Other zones from the scene: the step's own pass sees them at once.
    g_overtaking_zones[0] = OvertakingZone{1000, 1100, 1};
    g_overtaking_zones[1] = OvertakingZone{3000, 3100, -1};
    g_overtaking_zone_count = 2;
    g_car_view_states[0].distance = 1150.0f;
    g_car_view_states[1].distance = 3050.0f;
    update_car_views();
    EXPECT_EQ(g_car_view_states[0].zone, -1);
    EXPECT_EQ(g_car_view_states[1].zone, 1);
    g_overtaking_zone_count = 0;
    EXPECT_EQ(zone_of_car_at(1050.0f), -1);
}

TEST_F(OneTrack, ACarStuckBehindBrakesAndOneInAZonePullsOut) {
    for (int i = 0; i < 2; ++i) g_car_view_states[i].visible = 1;
    // 5 m behind a car of the same speed, no zone: 2.5 m short of safe.
    g_car_view_states[0].distance = 1000.0f;
    g_car_view_states[1].distance = 1005.0f;
    g_car_slots[0].speed = g_car_slots[1].speed = 200.0f;
    update_car_views();
    EXPECT_NEAR(g_car_slots[0].speed, 200.0f - 9.05f, 1e-3);

    // 8 m behind a car 40 km/h slower inside a long zone: it pulls out.
    g_overtaking_zones[0] = OvertakingZone{500, 2000, 1};
    g_overtaking_zone_count = 1;
    g_car_slots[0].speed = 240.0f;
    g_car_slots[1].speed = 200.0f;
    g_car_view_states[1].distance = 1008.0f;
    update_car_views();
    EXPECT_EQ(g_car_view_states[0].state, 3);
    EXPECT_EQ(g_car_view_states[0].target, 1);
    EXPECT_FLOAT_EQ(g_car_slots[0].speed, 240.0f);  // the overtaker does not brake

    // A car standing in its box 5 m behind the next box's car stays standing
    // (it used to be set rolling at 1 km/h, which made it count as out on a
    // run and refused the player its set-up).
    g_overtaking_zone_count = 0;
    g_car_view_states[0] = CarViewState{};
    g_car_view_states[0].visible = 1;
    g_car_view_states[0].distance = 1000.0f;
    g_car_view_states[1].distance = 1005.0f;
    g_car_slots[0].speed = g_car_slots[1].speed = 0.0f;
    update_car_views();
    EXPECT_EQ(g_car_slots[0].speed, 0.0f);
}

TEST_F(OneTrack, AFinishedCarCrossingAgainFinishesNoMore) {
    g_car_slot_count = 1;
    CarSlot& c = g_car_slots[0];
    c.sections[0].exit_speed = 400;
    c.speed = 360.0f;
    c.lap = 4;  // past the 3 laps: finished
    c.finished = 1;
    c.total_distance = 23000.0f;
    c.lap_distance = 4999.0f;
    g_leader_finished = 1;
    g_finish_bonus = 2900;
    g_cars_to_finish = 1;
    g_session_clock = 50001;
    g_last_step_clock = 49991;
    step_race();
    EXPECT_EQ(c.lap, 5);
    EXPECT_EQ(g_cars_to_finish, 1);
    EXPECT_EQ(g_finish_bonus, 2900);
    EXPECT_FLOAT_EQ(c.total_distance, 23000.0f + 10.0f * 70.0f / 360.0f);  // cooling down at 70 km/h
}

TEST_F(OneTrack, APlannedDefectStrikesOnItsLapAndSpot) {
    struct Case {
        SessionKind session_kind;
        int32_t weekend_session, defect_lap, lap;
        float at;
        bool strikes;
    };
    const Case cases[] = {
        {SessionKind::Race, 6, 7 * 100, 7, 2500.0f, true},   // a human plan, lap x 100, in the race
        {SessionKind::Training, 1, 7 * 100, 7, 2500.0f, false},  // never in training
        {SessionKind::Race, 6, 7 * 100, 6, 2500.0f, false},
        {SessionKind::Race, 6, 3, 3, 1999.0f, false},        // not yet at its spot
        {SessionKind::Qualifying, 4, 3, 3, 2500.0f, true},   // a computer car's plan in qualifying
    };
    for (const Case& k : cases) {
        CarSlot& c = g_car_slots[0];
        c.out = 0;
        c.speed = 200.0f;
        c.defect_lap = k.defect_lap;
        c.defect_distance = 2000;
        c.lap = k.lap;
        c.lap_distance = k.at;
        g_session_kind = k.session_kind;
        g_weekend_session = k.weekend_session;
        check_defect(0);
        EXPECT_EQ(c.out, k.strikes ? 1 : 0) << k.defect_lap << " lap " << k.lap;
        if (k.strikes) {
            EXPECT_EQ(c.speed, 0.0f);
        }
        if (k.strikes && k.weekend_session == 6) {
            EXPECT_EQ(c.defect_lap, -1);
        }
    }
}

// A human car that runs dry stops in every session, but its retirement is
// booked (the race's result word, the career's laps, the technical mark)
// only in the race: a training's would take the race's word before the race
// and never let the race's own be written.
TEST_F(OneTrack, RunningDryIsBookedOnlyInTheRace) {
    const struct {
        SessionKind kind;
        int32_t weekend_session;
        bool booked;
    } rows[] = {{SessionKind::Training, 1, false},
                {SessionKind::Qualifying, 4, false},
                {SessionKind::Training, 5, false},
                {SessionKind::Race, 6, true}};
    const int32_t kept_race = g_race_number;
    g_race_number = 3;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.weekend_session);
        CarSlot& c = g_car_slots[0];
        c.out = 0;
        c.retire_kind = 0;
        c.owner_team = 1;
        c.owner_code = 0;
        c.setup_car = 1;
        c.lap = 5;
        c.speed = 200.0f;
        c.position = 3;
        g_car_setups[1][1].fuel = 0;
        DriverRecord& d = g_drivers[c.driver];
        d.results[3].result_code = 0;
        d.career_laps = d.career_retirements = 0;
        std::fill(std::begin(d.career_counters), std::end(d.career_counters), 0);
        g_session_kind = r.kind;
        g_weekend_session = r.weekend_session;
        check_fuel_out(0);
        EXPECT_EQ(c.out, 1);
        EXPECT_EQ(d.results[3].result_code, r.booked ? 2004 : 0);
        EXPECT_EQ(d.career_laps, r.booked ? 5 : 0);
        EXPECT_EQ(c.retire_kind, r.booked ? 2 : 0);
        EXPECT_EQ(d.career_counters[0] + d.career_counters[1] + d.career_counters[2] + d.career_counters[3] +
                      d.career_retirements,
                  r.booked ? 1 : 0);
    }
    g_car_slots[0].owner_team = 0;
    g_race_number = kept_race;
}

TEST(PitStopTime, ByTyresAndLitres) {
    struct Case {
        int32_t tyres, litres, lo, hi;
    };
    const Case cases[] = {
        {0, 0, 40, 60},   {3, 1, 250, 350},  {3, 7, 250, 350},    {3, 64, 1050, 1150},
        {3, 79, 1050, 1150}, {3, 80, 1150, 1250}, {10, 0, 850, 1005}, {0, 8, 150, 250},
    };
    random_seed(11);
    for (const Case& c : cases)
        for (int i = 0; i < 20; ++i) {
            int32_t t = planned_stop_time(c.tyres, c.litres);
            EXPECT_GE(t, c.lo) << c.tyres << "/" << c.litres;
            EXPECT_LE(t, c.hi) << c.tyres << "/" << c.litres;
        }
}

// A seed whose next incident roll (0..100) is an accident.
uint32_t accident_seed() {
    for (uint32_t s = 1;; ++s) {
        random_seed(s);
        if (random_range(0, 100) <= 15) return s;
    }
}

TEST_F(OneTrack, AnAccidentTakesOnlyTheCloseCarBehindAcrossTheLine) {
    struct Case {
        float behind_at;
        bool involved;
    };
    // Just short of the line behind a car just past it: 10 m. A lapped car
    // far round the lap has a larger lap distance too, but is not close.
    const Case cases[] = {{4995.0f, true}, {3000.0f, false}, {4.0f, true}, {4980.0f, false}};
    for (const Case& c : cases) {
        for (int i = 0; i < 2; ++i) g_car_slots[i].out = g_car_slots[i].retire_kind = 0;
        for (int16_t& a : g_accident_cars) a = -1;
        g_leader_finished = 0;
        CarSlot& car = g_car_slots[0];
        CarSlot& behind = g_car_slots[1];
        car.lap_distance = 5.0f;
        car.incident_state = 1;
        car.incident_distance = 1;
        behind.lap_distance = c.behind_at;
        behind.speed = 150.0f;
        random_seed(accident_seed());
        resolve_incident(0);
        EXPECT_EQ(car.out, 1) << c.behind_at;
        EXPECT_EQ(behind.out, c.involved ? 1 : 0) << c.behind_at;
        EXPECT_EQ(behind.retire_kind, c.involved ? 1 : 0) << c.behind_at;
        EXPECT_EQ(g_accident_cars[0], -1);  // retired at once off the garage screen
    }
}

}  // namespace
