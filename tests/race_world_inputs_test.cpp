// The car model's inputs taken from the world: the computer teams' handicap
// and car weight reach a computer car's lap, the air temperature reaches a
// human car's tyre wear, the race crew's size reaches a stop; the computer
// cars' qualifying pace; the failure plan of a human car.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/random.h"
#include "race/car_model.h"
#include "race/failure_plans.h"
#include "race/pit_lane.h"
#include "race/session_cars.h"
#include "race/session_lap_update.h"
#include "race/sim_words.h"
#include "race/solo_laps.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "test_support.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kComputerEntry = 4;
constexpr int32_t kWeatherSlot = 50;

class WorldInputs : public ::testing::Test {
protected:
    void SetUp() override {
        platform_ = std::make_unique<HeadlessPlatform>(true);
        for (int id = 0; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
        load_game_database();
        ASSERT_EQ(g_car_slot_count, 24);
        g_race_number = 1;
        load_track_path(g_race_number);
        g_weekend_session = 6;
        g_session_kind = SessionKind::Race;
        g_weather = Weather::Dry;
        g_dev_switches = kAllDevSwitches;
        g_car_slots[0].rubber_band = 50;
        std::fill(std::begin(g_air_temperature), std::end(g_air_temperature), 20);
        g_date.time_of_day = 3240000 + kWeatherSlot * 25946;
        for (int32_t i = 0; i < g_car_slot_count; ++i) {
            CarSlot& car = g_car_slots[i];
            car.owner_team = car.owner_code = car.setup_car = 0;
            car.found_wing = car.best_wing = 20;
            car.tyre_set = 1;
        }
    }
    void TearDown() override { g_quick_start = 0; }

    // Three flying laps of the computer car alone, its model built first
    // from the same draws (a single lap is too close to the 0.1 s step).
    static int32_t flying_laps(int32_t index) {
        random_seed(31);
        CarSlot& car = g_car_slots[index];
        car.lap = 1;
        setup_car_from_world(index);
        g_quick_start = 1;
        put_car_on_track(index, index);
        car.pit_state = PitState::OnTrack;
        g_session_clock = 0;
        int32_t total = 0, laps = 0;
        for (int32_t steps = 0; steps < 120000 && laps < 3; ++steps) {
            car.fuel = 150000;
            if (!drive_solo_step(index, false)) continue;
            total += car.lap_time;
            car.lap_start = g_session_clock;
            ++laps;
        }
        return laps == 3 ? total : 0;
    }

    // Entry e as player 1's car 1 on a new set of compound B.
    static CarSetup& make_human(int32_t e) {
        CarSlot& car = g_car_slots[e];
        const int32_t team = car_team(car);
        g_player_team[1] = team;
        car.owner_team = team;
        car.owner_code = 0;
        car.setup_car = 1;
        CarSetup& s = g_car_setups[1][1];
        std::memset(&s, 0, sizeof s);
        s.race_entry = e;
        s.suspension = 9;
        s.ignition = 30;
        s.tank_capacity = 130;
        s.fuel = 600000;
        for (PartRecord& p : s.parts) {
            p.condition = 100;
            p.condition_exact = 100.0f;
            p.life_distance = 50000000;
        }
        car.tyre_sets[1] = TyreSet{0, 2, 100, 0, 0};
        car.tyre_set = 1;
        return s;
    }

    std::unique_ptr<HeadlessPlatform> platform_;
};

TEST_F(WorldInputs, TheHandicapAndTheCarWeightReachAComputerCarsLap) {
    const int32_t team = car_team(g_car_slots[kComputerEntry]);
    ASSERT_GE(team, 1);
    g_car_slots[0].rubber_band = 0;
    const int32_t strongest = flying_laps(kComputerEntry);
    g_car_slots[0].rubber_band = 100;
    const int32_t handicapped = flying_laps(kComputerEntry);
    ASSERT_GT(strongest, 0);
    EXPECT_GT(handicapped, strongest + 150) << "the handicap takes 100 per mille off every band";

    g_car_slots[0].rubber_band = 50;
    g_teams[team].car_weight = 620000;
    const int32_t heavy = flying_laps(kComputerEntry);
    g_teams[team].car_weight = 520000;
    const int32_t light = flying_laps(kComputerEntry);
    EXPECT_LT(light, heavy - 50) << "100 kg less accelerates harder";
    EXPECT_EQ(g_car_slots[kComputerEntry].car_weight,
              520000 + g_drivers[g_car_slots[kComputerEntry].driver].weight * 1000);
}

TEST_F(WorldInputs, TheSetUpEndsWithTheLapFiguresOfTheSession) {
    // Qualifying gives the computer cars their bonus and a random pace; a
    // car standing still takes no incident into its first lap.
    g_weekend_session = 4;
    int32_t lo = 2000, hi = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        if (!car_driver_has_team(i)) continue;
        g_car_slots[i].speed = 0.0f;
        setup_car_from_world(i);
        lo = std::min(lo, g_car_slots[i].speed_factor);
        hi = std::max(hi, g_car_slots[i].speed_factor);
        EXPECT_EQ(g_car_slots[i].incident_state, -1);
        EXPECT_GT(g_car_slots[i].fuel_rate, 0);
    }
    EXPECT_GT(lo, 1000) << "the qualifying bonus of 43 outweighs the draw of -24";
    EXPECT_GT(hi, lo) << "the random pace differs from car to car";
}

// The qualifying's ignition die is a computer car's: building a human car
// in a qualifying draws the dice a training's build draws, a computer car
// one more (on a race whose qualifying rolls it).
TEST_F(WorldInputs, OnlyAComputerCarDrawsTheQualifyingsIgnitionDie) {
    g_race_number = 2;
    auto state_after_build = [](int32_t e, int32_t session) {
        g_weekend_session = session;
        g_car_slots[e].speed = 0.0f;
        random_seed(47);
        setup_car_from_world(e);
        return random_state();
    };
    const int32_t human = kComputerEntry + 2;
    make_human(human);
    EXPECT_EQ(state_after_build(human, 4), state_after_build(human, 1)) << "no die for the player's car";
    EXPECT_NE(state_after_build(kComputerEntry, 4), state_after_build(kComputerEntry, 1));
    g_race_number = 1;
}

TEST_F(WorldInputs, AHotDayWearsTyresFaster) {
    const int32_t e = kComputerEntry;
    auto condition_after_laps = [&](int32_t air) {
        make_human(e);
        g_air_temperature[kWeatherSlot] = air;
        CarSlot& car = g_car_slots[e];
        car.lap = 1;
        for (int lap = 0; lap < 10; ++lap) {
            car.speed = 200.0f;
            update_car_at_line(e);
        }
        return car.tyre_sets[1].condition;
    };
    // The curve holds degrees x 1.5625: 47 is 30 degrees, 23 is 15.
    const int32_t hot = condition_after_laps(47);
    const int32_t mild = condition_after_laps(23);
    EXPECT_LT(hot, mild);
    // In rain the heat costs nothing.
    g_weather = Weather::Rain;
    EXPECT_EQ(condition_after_laps(47), condition_after_laps(23));
}

TEST_F(WorldInputs, ASmallRaceCrewMakesAStopLonger) {
    const int32_t e = kComputerEntry;
    const int32_t team = car_team(g_car_slots[e]);
    auto stop_with_crew = [&](int32_t staff) {
        make_human(e);
        for (StaffGrade& g : g_teams[team].sections[4].grades) g.count = 0;
        g_teams[team].sections[4].grades[2].count = staff;
        CarSlot& car = g_car_slots[e];
        car.pit_plan[0] = PlannedStop{10, 9, 2, 40};
        random_seed(9);
        make_planned_stop(e);
        return car.last_stop_time;
    };
    const int32_t full = stop_with_crew(16);
    EXPECT_EQ(stop_with_crew(10), full + 600) << "a second for each of the six missing";
    EXPECT_EQ(stop_with_crew(20), full);
}

TEST_F(WorldInputs, AHumanCarWithAnEmptyPartSlotTakesADefectIntoTheRace) {
    const int32_t e = kComputerEntry;
    make_human(e);
    g_current_team = car_team(g_car_slots[e]);
    // Nothing mounted on the car in the part table: the risk is full.
    for (PartRecord& p : g_parts) p = PartRecord{};
    EXPECT_EQ(human_car_failure_risk(e), 100);
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        random_seed(seed);
        compute_failure_risk(e);
        const int32_t lap = g_car_slots[e].defect_lap;
        EXPECT_EQ(lap % 100, 0) << "a human car's defect strikes only in the race";
        EXPECT_GE(lap / 100, 3);
        EXPECT_LE(lap / 100, g_track_path.race_laps - 3);
    }
}

TEST_F(WorldInputs, TheEvaluationsDamageServiceHitsTheCarsOwnSetUp) {
    const int32_t e = kComputerEntry;
    ASSERT_NE(g_race_evaluation_services.apply_incident_damage, nullptr);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        CarSetup& s = make_human(e);
        g_car_slots[e].retire_kind = 1;
        random_seed(seed);
        g_race_evaluation_services.apply_incident_damage(e, -1);
        int32_t hit = 0;
        for (int32_t kind = 1; kind <= 16; ++kind) {
            const PartRecord& p = s.parts[kind];
            if (p.condition == 100) continue;
            ++hit;
            EXPECT_GE(p.condition, 100 - 2 * 70);
            EXPECT_LE(p.condition, 100 - 30);
            EXPECT_FLOAT_EQ(p.condition_exact, static_cast<float>(p.condition));
        }
        EXPECT_GE(hit, 1);
        EXPECT_LE(hit, 4);
        EXPECT_EQ(g_car_slots[e].retire_kind, 200);
    }
}

}  // namespace
