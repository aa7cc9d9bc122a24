// The weekend around the simulation step on the generated world: the wing
// search, the computer cars' qualifying laps, the grid, the end of each
// session, the weather, the off-screen race, and whole weekends of the
// stand-in weekend booked once each.
#include <gtest/gtest.h>

#include <sstream>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ramp_tyres_support.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "race/car_results.h"
#include "race/garage_session_screen.h"
#include "race/offscreen_race.h"
#include "race/race_harness.h"
#include "race/race_weekend.h"
#include "race/session_lifecycle.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "race/weekend_words.h"
#include "race/wing_search.h"
#include "test_support.h"
#include "world_game_support.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/development_services.h"
#include "world/hub_words.h"
#include "world/part_tables.h"
#include "world/new_game.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/season.h"
#include "world/season_end.h"
#include "screens/start_menu.h"
#include "world/weekend_state.h"
#include "world/world_database.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kLifecyclePlayerTeam = 9;

struct SessionLifecycle : ::testing::Test {
    HeadlessPlatform platform;

    void SetUp() override {
        plat::set_root(make_game_root(platform.dir));
        random_seed(77);
        start_one_player_world(kLifecyclePlayerTeam);
        g_objectives_off = 1;
        g_overdue_mode = kOverdueMode;
        g_scripted_result_count = 0;
        saved_step_cap = g_live_race_step_cap;
        g_live_race_step_cap = 0;
        ASSERT_EQ(g_car_slot_count, 24);
        load_track_path(g_race_number);
    }
    void TearDown() override {
        g_overdue_mode = 0;
        g_live_race_step_cap = saved_step_cap;
    }
    int32_t saved_step_cap = 0;

    static std::vector<int32_t> own_entries() {
        return {g_teams[kLifecyclePlayerTeam].race_entries[0], g_teams[kLifecyclePlayerTeam].race_entries[1]};
    }
    static bool is_own(int32_t e) { return g_car_slots[e].owner_team == kLifecyclePlayerTeam; }
};

TEST_F(SessionLifecycle, WingSearchFindsAnEvenAngleAndGivesComputerCarsOneNearIt) {
    g_session_clock = 4321;
    g_last_step_clock = 4311;
    const uint32_t switches = g_dev_switches;
    const int32_t rear = g_car_setups[1][1].rear_wing = 17, front = g_car_setups[1][1].front_wing = 19;
    run_wing_search();
    std::set<int32_t> found;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        const CarSlot& car = g_car_slots[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(car.found_wing % 2, 0);
        EXPECT_GE(car.found_wing, 0);
        EXPECT_LE(car.found_wing, kLastTrialWing);
        EXPECT_GT(car.best_lap, 0) << "every car completed its laps";
        if (is_own(i)) EXPECT_EQ(car.best_wing, car.found_wing);
        else EXPECT_LE(std::abs(car.best_wing - car.found_wing), 2);
        EXPECT_GE(car.best_wing, 0);
        found.insert(car.found_wing);
    }
    EXPECT_GT(found.size(), 1u) << "the angle depends on the car";
    // Without delegation the player keeps his wings; the clock is as it was.
    EXPECT_EQ(g_car_setups[1][1].rear_wing, rear);
    EXPECT_EQ(g_car_setups[1][1].front_wing, front);
    EXPECT_EQ(g_session_clock, 4321);
    EXPECT_EQ(g_last_step_clock, 4311);
    EXPECT_EQ(g_dev_switches, switches);

    // Delegated with no spread or bias: the found angle itself.
    g_teams[kLifecyclePlayerTeam].tunnel_delegation = 1;
    run_wing_search();
    const CarSlot& own = g_car_slots[own_entries()[0]];
    EXPECT_EQ(g_car_setups[1][own.setup_car].rear_wing, own.found_wing);
    EXPECT_EQ(g_car_setups[1][own.setup_car].front_wing, own.found_wing);
}

TEST_F(SessionLifecycle, ComputerQualifyingGivesTwoTimedLapsLeavesTheClockAndMakesTheGrid) {
    prepare_weekend_cars();
    g_weekend_session = 4;
    g_session_kind = SessionKind::Qualifying;
    reset_session_timing();
    g_session_clock = 98765;
    g_last_step_clock = 98755;
    // A car that can hardly move still ends, with a slow lap.
    const int32_t stuck = g_team_list[1] == kLifecyclePlayerTeam ? g_teams[g_team_list[2]].race_entries[1]
                                                         : g_teams[g_team_list[1]].race_entries[1];
    g_car_slots[stuck].speed_factor = 0;
    qualify_computer_cars();
    EXPECT_EQ(g_session_clock, 98765);
    EXPECT_EQ(g_last_step_clock, 98755);
    int32_t slowest = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        const CarSlot& car = g_car_slots[i];
        SCOPED_TRACE(i);
        if (is_own(i)) {
            EXPECT_EQ(car.best_lap, 0);
            EXPECT_EQ(car.out, 0);
            continue;
        }
        EXPECT_EQ(car.lap, 3) << "two timed laps";
        EXPECT_GT(car.best_lap, 0);
        if (i != stuck) slowest = std::max(slowest, car.best_lap);
    }
    EXPECT_GT(g_car_slots[stuck].best_lap, slowest);
    // Best first, the cars without a time last; the grid follows the order.
    for (int32_t k = 1; k < 22; ++k)
        EXPECT_LE(g_car_slots[g_result_order[k - 1]].best_lap, g_car_slots[g_result_order[k]].best_lap) << k;
    EXPECT_TRUE(is_own(g_result_order[22]) && is_own(g_result_order[23]));

    g_session_kind = SessionKind::Race;
    g_weekend_session = 6;
    place_cars_on_grid();
    const float l = static_cast<float>(g_track_path.lap_length);
    const CarSlot& first = g_car_slots[g_result_order[0]];
    const CarSlot& last = g_car_slots[g_result_order[23]];
    EXPECT_EQ(first.lap_distance, l - 4.0f);
    EXPECT_EQ(last.lap_distance, l - 257.0f);
    const PathPoint& p0 = g_track_path.points[static_cast<int>(first.lap_distance)];
    EXPECT_FLOAT_EQ(first.lateral_offset, (p0.b - p0.a) * 0.5f + 2.0f);
    EXPECT_EQ(first.grid_release_mark, static_cast<int32_t>(first.total_distance + 1000.0f));
}

// The computer field as the content gives it: over the calendar, with the
// qualifying's dice of four weekends each, the front teams share the poles;
// a team that takes most of them makes every career a walkover or hopeless.
// The sanitizer build rolls one calendar's dice (test_support.h): every
// track's computer qualifying still runs there. The share is a figure of
// the four calendars together (with the first's dice alone one team takes
// 6 of 17), the same in both builds, so it is checked where all four roll.
TEST_F(SessionLifecycle, TheFrontComputerTeamsShareThePolesOfTheCalendar) {
    std::map<int32_t, int32_t> poles;
    int32_t weekends = 0;
    const int32_t seeds = sample_of(LongRun::qualifying_seeds, 4);
    for (int32_t seed = 1; seed <= seeds; ++seed)
        for (int32_t track = 1; track <= kTrackCount; ++track) {
            HarnessSession s;
            s.track = track;
            s.seed = static_cast<uint32_t>(seed * 100 + track);
            s.session_kind = SessionKind::Qualifying;
            start_harness_session(s);
            g_weekend_session = 4;
            qualify_computer_cars();
            ++weekends;
            ++poles[car_team(g_car_slots[g_result_order[0]])];
        }
    if (seeds < 4) return;
    int32_t sharing = 0;
    for (const auto& [team, n] : poles) {
        EXPECT_LE(n * 10, weekends * 3) << "team " << team << " took " << n << " of " << weekends << " poles";
        sharing += n * 10 >= weekends;
    }
    EXPECT_GE(sharing, 4);
}

TEST_F(SessionLifecycle, EndSessionStepsThroughTheWeekend) {
    struct Step {
        int32_t session;
        WeekendState state;
        int32_t request;
    };
    // After training and warm-up the timing monitor, after qualifying the
    // results at the hub, after the race the inspection (controls shown) or
    // the race results.
    const Step steps[] = {{1, WeekendState::TimingMonitor, 102}, {2, WeekendState::TimingMonitor, 102},
                          {3, WeekendState::TimingMonitor, 102}, {4, WeekendState::Hub, 112},
                          {5, WeekendState::TimingMonitor, 102}, {6, WeekendState::Inspection, 0}};
    g_config.controls_visible = 1;
    for (int32_t e : own_entries()) g_car_slots[e].in_session = 1;
    g_weekend_session = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.session);
        ASSERT_EQ(g_weekend_session, s.session);
        g_hub_auto_request = 0;
        g_weather_rolled = 0;
        g_session_over = 1;
        end_session();
        EXPECT_EQ(g_session_over, 0);
        EXPECT_EQ(g_weekend_state, s.state);
        EXPECT_EQ(g_hub_auto_request, s.request);
        EXPECT_EQ(g_session_init_pending, 1);
        // A new day (sessions 3 and 5) rolls the weather again.
        EXPECT_EQ(g_weather_rolled, g_weekend_session == 3 || g_weekend_session == 5 ? 1 : 0);
    }
    EXPECT_EQ(g_weekend_session, 7);
    // Nothing happens while the session runs; without controls the race
    // goes straight to its results.
    g_weekend_session = 6;
    end_session();
    EXPECT_EQ(g_weekend_session, 6);
    g_config.controls_visible = 0;
    g_session_over = 1;
    end_session();
    EXPECT_EQ(g_weekend_state, WeekendState::Hub);
    EXPECT_EQ(g_hub_auto_request, 113);

    // A test run's day: a day passes, the player's cars are free, the hub next.
    g_test_session_flag = 1;
    g_weekend_session = 1;
    g_car_slots[own_entries()[0]].out = 1;
    const GameDate before = g_date;
    g_session_over = 1;
    end_session();
    GameDate day_later = before;
    add_hours_to_date(24, day_later);
    EXPECT_EQ(g_date.day, day_later.day);
    EXPECT_EQ(g_date.hour, day_later.hour);
    EXPECT_EQ(g_test_session_flag, 0);
    EXPECT_EQ(g_car_slots[own_entries()[0]].out, 0);
    EXPECT_EQ(g_weekend_state, WeekendState::Hub);
    EXPECT_EQ(g_weekend_session, 1) << "a test run has no sessions to step";
}

// A test car that stopped near the end of a test day is mended overnight:
// its repair slot holds a time of day, which the next day's session passes
// again, and there it must leave the player's run as it stands (a run he
// gave, the car on its way in the box).
TEST_F(SessionLifecycle, ATestCarStoppedNearTheDaysEndIsMendedOvernight) {
    const int32_t e = own_entries()[0];
    CarSlot& car = g_car_slots[e];
    car.setup_car = 1;
    ASSERT_NE(car_setup_of(car), nullptr);
    car_setup_of(car)->race_entry = e;
    g_test_run = 1;
    g_test_session_flag = 1;
    clear_test_repair_slots();
    g_date.time_of_day = 16 * 360000 + 40 * 6000;   // 16:40, twenty minutes before the day's end
    block_car_after_test_stop(car);
    car.out = 1;
    g_session_over = 1;
    end_session();
    EXPECT_EQ(car.out, 0) << "free again the next day";
    for (const TestRepairSlot& slot : g_test_repair_slots) EXPECT_EQ(slot.until, kNoRepairDeadline);
    // The next day, a run given and the hour the car stopped at passed.
    car.run_plan[0].laps_left = 5;
    car.run_plan[0].box_wait = 100;
    g_date.time_of_day = 17 * 360000 + 41 * 6000;
    release_repaired_cars();
    EXPECT_EQ(car.run_plan[0].laps_left, 5);
    EXPECT_EQ(car.run_plan[0].box_wait, 100);
    EXPECT_EQ(platform.trace_text().find("repaired"), std::string::npos);
    g_test_run = 0;
}

TEST_F(SessionLifecycle, WeatherRollsRainOnlyInRainWithCurvesInRange) {
    struct Draw {
        int32_t climate, r, weather;
    };
    for (const Draw& d : {Draw{1, 9, 3}, Draw{1, 10, 2}, Draw{1, 24, 2}, Draw{1, 25, 1}, Draw{2, 14, 3},
                          Draw{2, 30, 1}, Draw{3, 19, 3}, Draw{3, 44, 2}, Draw{3, 45, 1}, Draw{3, 101, 1}})
        EXPECT_EQ(number_of(weather_for_draw(d.climate, d.r)), d.weather) << d.climate << " " << d.r;

    std::set<int32_t> kinds;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        random_seed(seed);
        g_track_path.climate = static_cast<int32_t>(seed % 3) + 1;
        roll_weekend_weather();
        roll_session_weather();
        kinds.insert(number_of(g_weather));
        for (int32_t i = 0; i < kWeatherSlots; ++i) {
            if (g_weather == Weather::Rain) {
                EXPECT_GE(g_rain_amount[i], 10);
                EXPECT_LE(g_rain_amount[i], 39);
            } else {
                EXPECT_EQ(g_rain_amount[i], 0);
            }
            EXPECT_GE(g_wind_direction[i], 1);
            EXPECT_LE(g_wind_direction[i], 8);
            EXPECT_GE(g_track_temperature[i] - g_air_temperature[i], 2);
            EXPECT_LE(g_track_temperature[i] - g_air_temperature[i], 4);
            // Halved always; raised by 1/0.7 first in rain.
            EXPECT_LE(g_humidity[i], g_weather == Weather::Rain ? 52 : 36);
        }
        EXPECT_EQ(g_weather_may_improve + g_weather_may_worsen, 1);
        EXPECT_EQ(g_weather_may_improve, g_humidity[0] > 30 ? 1 : 0);
        EXPECT_GE(g_wind_speed, 5);
        EXPECT_LE(g_wind_speed, 52);
    }
    EXPECT_EQ(kinds.size(), 3u);

    // The tyre penalty: rain on slicks, rain on rain tyres, rain tyres in the dry.
    g_car_slots[0].tyre_set = 1;
    g_car_slots[1].tyre_set = kRainTyreSet;
    g_car_slots[2].tyre_set = 1;
    g_car_slots[2].speed_factor = 300;
    g_car_slots[0].speed_factor = g_car_slots[1].speed_factor = 1000;
    g_weather = Weather::Rain;
    apply_session_weather(Weather::Rain);
    EXPECT_EQ(g_car_slots[0].speed_factor, 350);
    EXPECT_EQ(g_car_slots[1].speed_factor, 500);
    EXPECT_GE(g_car_slots[2].speed_factor, 400);
    EXPECT_LE(g_car_slots[2].speed_factor, 600);
    g_weather = Weather::Dry;
    g_car_slots[1].speed_factor = 1000;
    apply_session_weather(Weather::Dry);
    EXPECT_EQ(g_car_slots[1].speed_factor, 800);

    int32_t rising[kWeatherSlots], falling[kWeatherSlots], flat[kWeatherSlots];
    for (int32_t i = 0; i < kWeatherSlots; ++i) rising[i] = i, falling[i] = -i, flat[i] = 5;
    const int32_t nine = 3240000;
    EXPECT_EQ(weather_trend(rising, 1, nine), 1);
    EXPECT_EQ(weather_trend(falling, 1, nine), 3);
    EXPECT_EQ(weather_trend(flat, 1, nine), 2);
    EXPECT_EQ(weather_trend(rising, 1, nine + 200 * 25946), 2) << "the last slot has no next hour";
}

TEST_F(SessionLifecycle, OffScreenRaceIsAPermutationWithHumanCarsLastAndAbsent) {
    for (int32_t players : {1, 2}) {
        if (players == 2) g_player_team[2] = g_team_list[1] != kLifecyclePlayerTeam ? g_team_list[1] : g_team_list[2];
        std::vector<int32_t> humans = own_entries();
        if (players == 2) humans.insert(humans.begin(), g_teams[g_player_team[2]].race_entries, g_teams[g_player_team[2]].race_entries + 2);
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed));
            random_seed(seed);
            make_offscreen_result();
            ASSERT_EQ(g_result_count, 24);
            std::vector<int32_t> order(g_result_order, g_result_order + 24);
            std::vector<int32_t> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (int32_t k = 0; k < 24; ++k) ASSERT_EQ(sorted[k], k) << "every entry once";
            const int32_t h = static_cast<int32_t>(humans.size());
            EXPECT_EQ(std::vector<int32_t>(order.end() - h, order.end()), humans);
            int32_t retired = 0;
            for (int32_t k = 0; k < 24 - h; ++k) {
                const CarSlot& car = g_car_slots[order[k]];
                EXPECT_EQ(car.position, k);
                if (car.out) ++retired;
                else EXPECT_EQ(retired, 0) << "a finisher behind a retired car at " << k;
            }
            EXPECT_GE(retired, 1);
            EXPECT_LE(retired, 6);
            for (int32_t e : humans) {
                EXPECT_EQ(g_car_slots[e].out, kAbsentMark);
                EXPECT_EQ(g_drivers[g_car_slots[e].driver].results[g_race_number].result_code, 1024);
            }
            const RaceResultRecord& rec = g_race_results[g_race_number];
            EXPECT_GT(rec.pole_time, 0);
            EXPECT_GT(rec.winner_time, 0);
            EXPECT_LE(rec.winner_time, 720000);
            EXPECT_EQ(rec.fastest_driver, g_car_slots[order[0]].driver);
            EXPECT_STREQ(rec.podium[0].driver, g_drivers[g_car_slots[order[0]].driver].name);
        }
    }
}

TEST_F(SessionLifecycle, TrainingRaisesSkillsUpToTheLimit) {
    const int32_t a = g_teams[kLifecyclePlayerTeam].driver_slots[0], b = g_teams[kLifecyclePlayerTeam].driver_slots[1];
    g_drivers[a].fitness = 97;
    g_drivers[a].experience = 50;
    g_drivers[a].form = 99;
    g_drivers[b].fitness = 10;
    const int32_t days = g_drivers[a].test_drive_days;
    apply_driver_training();
    EXPECT_EQ(g_drivers[a].fitness, 100);
    EXPECT_EQ(g_drivers[a].experience, 53);
    EXPECT_EQ(g_drivers[a].form, 100);
    EXPECT_EQ(g_drivers[a].test_drive_days, days + 1);
    EXPECT_EQ(g_drivers[b].fitness, 15);
}

// The stand-in weekend through the routines above: every race booked once
// (off-screen, nobody watches), the weekend's words back for the next.
TEST_F(SessionLifecycle, ASeasonOfStandInWeekendsBooksEachRaceOnce) {
    auto season = [&](int32_t races) {
        for (int32_t race = 1; race <= races; ++race) {
            EXPECT_EQ(g_race_number, race);
            g_game_state = kStateRaceWeekend;
            run_unseen_weekend(WeekendState::Hub);
            EXPECT_EQ(g_weekend_state, WeekendState::Hub);
            EXPECT_EQ(g_weekend_session, 1);
        }
    };
    // The lines of that kind (the word after the tick), not others that
    // hold the word.
    auto lines = [&](const std::string& kind) {
        std::vector<std::string> out;
        std::istringstream in(platform.trace_text());
        std::string line;
        while (std::getline(in, line)) {
            const size_t space = line.find(' ');
            if (space != std::string::npos && line.compare(space + 1, kind.size() + 1, kind + " ") == 0)
                out.push_back(line.substr(space + kind.size() + 2));
        }
        return out;
    };
    season(kTrackCount);
    const std::vector<std::string> weekends = lines("weekend");
    const std::vector<std::string> booked = lines("race-evaluation");
    ASSERT_EQ(weekends.size(), 17u);
    std::vector<std::string> races;
    for (const std::string& b : booked)
        if (b.rfind("race ", 0) == 0) races.push_back(b);
    ASSERT_EQ(races.size(), 17u);
    for (int32_t r = 1; r <= kTrackCount; ++r) EXPECT_EQ(races[r - 1], "race " + std::to_string(r) + " mode 1");
    EXPECT_EQ(g_race_number, 1);
    EXPECT_EQ(g_seasons_total, 1);
    EXPECT_EQ(g_game_state, kStateDevelopmentSite);
}

TEST_F(SessionLifecycle, AWeekendWhoseRaceRunsThroughTheStepIsBookedOnceWithThePlayersCars) {
    std::vector<int32_t> started;
    for (int32_t e : own_entries()) started.push_back(g_drivers[g_car_slots[e].driver].races_started);
    // The engines mounted on the two race cars, as the part table holds them.
    std::vector<PartRecord> engines;
    for (int32_t car = 1; car <= 2; ++car) {
        const int32_t engine = find_part_record(kEntryOwn, kPartEngine, kOnCar1 + car - 1);
        ASSERT_GT(engine, 0);
        engines.push_back(g_parts[engine]);
    }
    load_race_tyres_at_ramp();
    EXPECT_EQ(g_tyres_fitted, 1);
    // The chief mechanic would send the worn engines to their maker after
    // the race; here the wear must stay on the cars to be seen.
    g_leader_settings.assembly_delegated = 0;
    g_live_race_step_cap = 200000;
    g_game_state = kStateRaceWeekend;
    run_unseen_weekend(WeekendState::Hub);
    g_live_race_step_cap = 0;
    const std::string t = platform.trace_text();
    EXPECT_EQ(count_of(t, "race-evaluation race 1 mode 0"), 1);
    EXPECT_EQ(count_of(t, "race-evaluation race "), 1);
    EXPECT_EQ(count_of(t, "not installed"), 0) << t;
    EXPECT_EQ(g_race_number, 2);
    // The race's wear came home into the part table.
    for (int32_t car = 1; car <= 2; ++car) {
        const int32_t engine = find_part_record(kEntryOwn, kPartEngine, kOnCar1 + car - 1);
        ASSERT_GT(engine, 0);
        EXPECT_GT(g_parts[engine].distance, engines[car - 1].distance) << "car " << car;
        EXPECT_LT(g_parts[engine].condition_exact, engines[car - 1].condition_exact) << "car " << car;
    }
    // The qualifying's pole is the race's record.
    EXPECT_GT(g_race_results[1].pole_driver, 0);
    EXPECT_GT(g_race_results[1].pole_time, 0);
    EXPECT_EQ(g_race_results[1].pole_team, g_drivers[g_race_results[1].pole_driver].team);
    // The player's drivers started; someone won.
    for (int k = 0; k < 2; ++k) EXPECT_EQ(g_drivers[g_car_slots[own_entries()[k]].driver].races_started, started[k] + 1);
    int32_t winners = 0;
    for (int32_t d = 1; d <= kDriverCount; ++d) winners += g_drivers[d].race_points[0] == 10;
    EXPECT_EQ(winners, 1);
}

}  // namespace
