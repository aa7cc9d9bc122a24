// Whole sessions on the generated tracks through the headless harness: a
// race to its finish, repeatable to the byte; practice runs from the box
// and back; the computer cars' stops on their planned laps; the planner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/random.h"
#include "race/pit_lane.h"
#include "race/pit_planner.h"
#include "race/race_harness.h"
#include "race/race_session.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/race_weekend.h"
#include "race/fuel.h"
#include "race/incidents.h"
#include "race/session_lap_update.h"
#include "test_support.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

class RaceSession : public ::testing::Test {
protected:
    void SetUp() override {
        platform_ = std::make_unique<HeadlessPlatform>(true);
        for (int id = 0; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
        load_game_database();
        ASSERT_EQ(g_car_slot_count, 24);
    }
    std::unique_ptr<HeadlessPlatform> platform_;
};

struct RaceOutcome {
    int64_t steps;
    std::vector<CarSlot> cars;
};

RaceOutcome run_race(const HarnessSession& s) {
    start_harness_session(s);
    RaceOutcome r;
    r.steps = run_harness_session(1000000);
    r.cars.assign(g_car_slots, g_car_slots + kCarSlotCount);
    return r;
}

TEST_F(RaceSession, RaceEndsWithTheWinnerPastTheLastLapAndRepeatsExactly) {
    HarnessSession s;
    s.track = 3;
    s.seed = 1234;
    s.race_laps = 4;
    s.human_team = g_team_list[2];
    RaceOutcome first = run_race(s);
    ASSERT_EQ(g_session_over, 1) << "the race ran out of time";
    const CarSlot& winner = g_car_slots[g_result_order[0]];
    EXPECT_EQ(winner.lap, 5);
    EXPECT_EQ(winner.finished, 1);
    EXPECT_EQ(g_cars_to_finish, 0);
    // Bonuses 3,000, 2,900, ...: the last one handed out tells how many finished.
    int finished = 0;
    for (int i = 0; i < g_car_slot_count; ++i) finished += g_car_slots[i].finished;
    EXPECT_GE(finished, 2);
    EXPECT_EQ(g_finish_bonus, 3000 - 100 * (finished - 1));
    // The finishers lead the order in the order they finished.
    for (int i = 1; i < finished; ++i) {
        const CarSlot& a = g_car_slots[g_result_order[i - 1]];
        const CarSlot& b = g_car_slots[g_result_order[i]];
        EXPECT_TRUE(a.finished && b.finished);
        EXPECT_LE(a.race_time, b.race_time + 2) << "place " << i;
    }
    RaceOutcome second = run_race(s);
    EXPECT_EQ(first.steps, second.steps);
    EXPECT_EQ(std::memcmp(first.cars.data(), second.cars.data(), sizeof(CarSlot) * kCarSlotCount), 0);
}

TEST_F(RaceSession, CarsStopOnTheirPlannedLaps) {
    HarnessSession s;
    s.track = 7;
    s.seed = 99;
    s.race_laps = 30;
    s.human_team = g_team_list[1];
    start_harness_session(s);
    PlannedStop plans[kCarSlotCount][kPlannedStops];
    for (int i = 0; i < g_car_slot_count; ++i) std::memcpy(plans[i], g_car_slots[i].pit_plan, sizeof plans[i]);
    std::vector<std::vector<int32_t>> stops(g_car_slot_count);
    PitState previous[kCarSlotCount] = {};
    while (run_harness_step()) {
        for (int i = 0; i < g_car_slot_count; ++i) {
            const CarSlot& c = g_car_slots[i];
            if (c.pit_state == PitState::Lane && previous[i] != PitState::Lane) stops[i].push_back(c.lap);
            previous[i] = c.pit_state;
        }
    }
    ASSERT_EQ(g_session_over, 1);
    for (int i = 0; i < g_car_slot_count; ++i) {
        SCOPED_TRACE("car " + std::to_string(i));
        const CarSlot& c = g_car_slots[i];
        std::vector<int32_t> planned;
        for (const PlannedStop& p : plans[i])
            if (p.stop_lap > 1 && p.stop_lap <= s.race_laps && p.stop_lap < c.lap) planned.push_back(p.stop_lap);
        if (c.out) continue;  // a retired car stops no more
        EXPECT_EQ(stops[i], planned);
        EXPECT_EQ(c.stop_count, static_cast<int32_t>(planned.size()));
    }
    // The human cars were planned two stops and made them through the pit check.
    EXPECT_EQ(plans[g_teams[s.human_team].race_entries[0]][0].stop_lap, 10);
}

// The harness prepares the cars as a weekend does (a new team's cars for
// the player, its failure plan, the grid); the player's cars then finish
// about as often as the computer cars do, and their wear stays in their
// set-ups.
TEST_F(RaceSession, ThePlayersCarsFinishAtAPlausibleRate) {
    int32_t started = 0, finished = 0, computer_started = 0, computer_finished = 0;
    for (int32_t track : {1, 4, 7, 10, 13, 16}) {
        HarnessSession s;
        s.track = track;
        s.seed = static_cast<uint32_t>(100 + track);
        s.race_laps = 20;
        s.human_team = g_team_list[1 + track % 6];
        start_harness_session(s);
        run_harness_session(1000000);
        ASSERT_EQ(g_session_over, 1) << "track " << track;
        for (int32_t i = 0; i < g_car_slot_count; ++i) {
            const CarSlot& car = g_car_slots[i];
            if (!car_driver_has_team(i)) continue;
            if (is_human_car(car)) {
                ++started;
                finished += car.out == 0 ? 1 : 0;
                const CarSetup* setup = car_setup_of(car);
                ASSERT_NE(setup, nullptr);
                EXPECT_GT(setup->parts[9].distance, 0) << "the engine copy counts the race";
            } else {
                ++computer_started;
                computer_finished += car.out == 0 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(started, 12);
    EXPECT_GE(finished, 7) << "of " << started << "; computer cars " << computer_finished << " of " << computer_started;
}

// The stops are planned with the consumption the car model gives, so a car
// must burn just that: over a lap its fuel falls by its rate times the
// distance. At a consumption of whole tens of litres per 100 km the rate (a
// tenth of it per metre) leaves the estimate no margin, and the plan of a
// technical director who errs upward still takes both cars of a 72-lap race
// to their stops and to the flag (cutting the fractions of every step once
// left a car dry on lap 24, before its first stop).
TEST_F(RaceSession, ThePlannedFuelLastsTheCarsToTheirStops) {
    HarnessSession s;
    s.track = 3;
    s.seed = 808;
    s.human_team = 3;
    start_harness_session(s);
    for (int32_t e : g_teams[s.human_team].race_entries) {
        CarSetup* setup = car_setup_of(g_car_slots[e]);
        ASSERT_NE(setup, nullptr);
        setup->ignition = 36;
        update_car_at_line(e);
        ASSERT_EQ(g_car_slots[e].fuel_rate, 6);
        setup->fuel = plan_pit_stops(e, 2);
        ASSERT_GT(setup->fuel, 0);
    }
    // The first car burns 60 litres per 100 km exactly: 60 litres last 100 km, 59 do not.
    FuelCar fuel_car;
    int32_t load = 0;
    ASSERT_TRUE(make_entry_fuel_car(g_teams[s.human_team].race_entries[0], fuel_car, load));
    ASSERT_EQ(compute_fuel_laps(&fuel_car, 60, 100'000, load), 1);
    ASSERT_EQ(compute_fuel_laps(&fuel_car, 59, 100'000, load), 0);
    const CarSlot& car = g_car_slots[g_teams[s.human_team].race_entries[0]];
    const CarSetup* setup = car_setup_of(car);
    int32_t lap = car.lap, fuel_at_lap = 0, measured = 0;
    float distance_at_lap = 0.0f;
    while (run_harness_step()) {
        if (car.lap == lap) continue;
        lap = car.lap;
        if (lap == 3) {
            fuel_at_lap = setup->fuel;
            distance_at_lap = car.total_distance;
        } else if (lap == 4) {
            const double used = fuel_at_lap - setup->fuel;
            const double rated = car.fuel_rate * static_cast<double>(car.total_distance - distance_at_lap);
            EXPECT_NEAR(used, rated, rated * 0.001);
            ++measured;
        }
    }
    ASSERT_EQ(g_session_over, 1);
    EXPECT_EQ(measured, 1);
    for (int32_t e : g_teams[s.human_team].race_entries) {
        SCOPED_TRACE("car " + std::to_string(e));
        const CarSlot& c = g_car_slots[e];
        // A car that ran dry retires with 3 units left in its set-up.
        EXPECT_FALSE(c.out != 0 && car_setup_of(c)->fuel == 3) << "dry on lap " << c.lap;
        if (c.out == 0) { EXPECT_EQ(c.stop_count, 2); }
    }
}

TEST_F(RaceSession, PracticeRunsGoFromTheBoxAndBack) {
    HarnessSession s;
    s.track = 5;
    s.seed = 5;
    s.session_kind = SessionKind::Training;
    start_harness_session(s);
    const int car = 3;
    ASSERT_FALSE(is_human_car(g_car_slots[car]));
    ASSERT_EQ(g_car_slots[car].pit_state, PitState::Leaving);
    ASSERT_GT(g_car_slots[car].stop_time_left, 0);
    const float box = g_car_slots[car].lap_distance;
    // box -> run -> box, seen as the car leaving and coming back.
    std::vector<char> phases{'b'};
    int32_t timed_at_return = -1;
    while (run_harness_step()) {
        const CarSlot& c = g_car_slots[car];
        const char phase = c.stop_time_left > 0 ? 'b' : 'r';
        if (phase != phases.back()) {
            phases.push_back(phase);
            if (phase == 'b' && timed_at_return < 0) {
                timed_at_return = c.timed_laps;
                EXPECT_EQ(c.pit_state, PitState::Leaving);
                EXPECT_FLOAT_EQ(c.lap_distance, box);
                EXPECT_EQ(c.runs_started, 1);
            }
        }
        if (phases.size() >= 3) break;
    }
    EXPECT_EQ(phases, (std::vector<char>{'b', 'r', 'b'}));
    EXPECT_GE(timed_at_return, 1);
    EXPECT_GT(g_session_best, 0);
}

TEST_F(RaceSession, PlannerSplitsTheRaceEvenlyAndKeepsTheGameGenerator) {
    const int32_t team = g_team_list[1];
    g_player_team[1] = team;
    g_player_count = 1;
    const int32_t entry = g_teams[team].race_entries[0];
    CarSlot& car = g_car_slots[entry];
    car.owner_team = team;
    car.owner_code = 0;
    car.setup_car = 1;
    CarSetup& setup = g_car_setups[1][1];
    setup.race_entry = entry;
    setup.tank_capacity = 200;
    setup.ignition = 30;
    load_track_path(1);
    g_track_path.race_laps = 60;
    g_weather = Weather::Dry;
    random_seed(4242);
    const uint32_t before = random_state();
    const int32_t start = plan_pit_stops(entry, 2);
    EXPECT_EQ(random_state(), before);
    ASSERT_GT(start, 0);
    EXPECT_EQ(car.pit_plan[0].stop_lap, 20);
    EXPECT_EQ(car.pit_plan[0].signal_lap, 19);
    EXPECT_EQ(car.pit_plan[1].stop_lap, 40);
    EXPECT_EQ(car.pit_plan[1].signal_lap, 39);
    EXPECT_EQ(car.pit_plan[2].stop_lap, 1);
    EXPECT_EQ(car.pit_plan[3].signal_lap, 0);
    const int32_t total = estimate_race_fuel(entry);
    EXPECT_EQ(car.pit_plan[0].fuel_litres, total / 3 / 10000);
    EXPECT_EQ(start, total - 2 * (total / 3));
    EXPECT_EQ(estimate_race_fuel(entry), total);  // the same race errs the same way
    EXPECT_EQ(estimate_stint_fuel(entry, 2), start);
    setup.tank_capacity = 5;
    EXPECT_EQ(plan_pit_stops(entry, 2), -1);
}

// A car's per-lap update rolls for its incident before the wear and pace
// draws: under the same dice the update plans the incident the roll alone
// plans (a wet lap on slicks, the driver pushing: incidents are likely).
TEST_F(RaceSession, TheLapsIncidentIsRolledBeforeTheWearAndPaceDraws) {
    HarnessSession s;
    s.track = 3;
    s.seed = 808;
    s.human_team = 3;
    start_harness_session(s);
    g_weather = Weather::Rain;
    for (int32_t e : g_teams[s.human_team].race_entries) {
        SCOPED_TRACE(e);
        CarSlot& car = g_car_slots[e];
        CarSetup* setup = car_setup_of(car);
        ASSERT_NE(setup, nullptr);
        car.speed = 150.0f;
        car.lap = 3;
        car.tyre_set = 1;
        g_car_load[car.owner_code] = 100;
        const CarSlot car_before = car;
        const CarSetup setup_before = *setup;
        int32_t incidents = 0;
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            car = car_before;
            random_seed(seed);
            roll_incident(e);
            const int32_t state = car.incident_state, distance = car.incident_distance;
            incidents += state == 1 ? 1 : 0;
            car = car_before;
            *setup = setup_before;
            random_seed(seed);
            update_car_at_line(e);
            ASSERT_EQ(car.incident_state, state) << "seed " << seed;
            ASSERT_EQ(car.incident_distance, distance) << "seed " << seed;
        }
        car = car_before;
        *setup = setup_before;
        EXPECT_GT(incidents, 5);
    }
}

// The race screens run steps in batches that place the cars' 3D points
// only at their end: the cars end where steps placed one at a time leave
// them, in practice (cars leaving and returning to their boxes) and in a race.
TEST_F(RaceSession, BatchedStepsLeaveTheCarsAsSingleSteps) {
    for (SessionKind kind : {SessionKind::Training, SessionKind::Race}) {
        SCOPED_TRACE(kind == SessionKind::Race ? "race" : "practice");
        HarnessSession s;
        s.track = 5;
        s.seed = 77;
        s.session_kind = kind;
        s.race_laps = 3;
        s.human_team = g_team_list[3];
        s.search_wings = false;
        std::vector<CarSlot> single, batched;
        start_harness_session(s);
        for (int k = 0; k < 8000 && run_harness_step(); ++k) {
        }
        single.assign(g_car_slots, g_car_slots + kCarSlotCount);
        start_harness_session(s);
        for (int64_t done = 0; done < 8000 && !g_session_over;) done += run_harness_session(std::min<int64_t>(3000, 8000 - done));
        batched.assign(g_car_slots, g_car_slots + kCarSlotCount);
        for (int i = 0; i < kCarSlotCount; ++i)
            EXPECT_EQ(std::memcmp(&single[i], &batched[i], sizeof(CarSlot)), 0) << "car " << i;
    }
}

}  // namespace
