// The race weekend's state machine run in the test's process: its hub, the
// schedule and weather screen, the test run's car slots whichever way the
// weekend ends, and the dispatcher's routes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/cd_audio.h"
#include "engine/element_lists.h"
#include "engine/settings.h"
#include "engine/game_link.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/cd_audio.h"
#include "platform/display.h"
#include "platform/trace.h"
#include "platform/script.h"
#include "race/race_weekend.h"
#include "race/schedule_screen.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "race/weekend_hub.h"
#include "race/weekend_test_run.h"
#include "race/weekend_words.h"
#include "development/transporter_loading.h"
#include "engine/game_link.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/transporter_words.h"
#include "world/records/leader_settings.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "engine/movie_player.h"
#include "engine/startup.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/hub_words.h"
#include "world/objectives.h"
#include "world/players.h"
#include "world/save_games.h"
#include "world/season.h"
#include "world/test_drive_state.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

constexpr int32_t kSpineTeam = 9;

struct WeekendSpine : ::testing::Test {
    InputScreen screen;
    WeekendSpine() {
        start_editors_engine();
        random_seed(49);
        start_one_player_world(kSpineTeam);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
    }
    ~WeekendSpine() {
        g_test_run = 0;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        stop_game_timer();
    }
    void script(const std::string& lines) {
        std::string error;
        ASSERT_TRUE(plat::script_parse(lines, error)) << error;
    }
    std::string trace() const { return screen.platform.trace_text(); }
};

std::vector<std::string> spine_lines(const std::string& trace, const std::string& kind) {
    std::vector<std::string> out;
    for (size_t at = 0; (at = trace.find(" " + kind + " ", at)) != std::string::npos; ++at)
        out.push_back(trace.substr(at + kind.size() + 2, trace.find('\n', at) - at - kind.size() - 2));
    return out;
}

TEST(WeekendSchedule, SessionTextsAndMapNumbers) {
    const struct {
        int32_t session;
        const char* name;
        const char* time;
    } rows[] = {{1, "Training", "11.00-12.00"}, {2, "Training", "13.30-14.00"}, {3, "Training", "9.20-11.00"},
                {4, "Qualifying", "13.00-14.00"}, {5, "Training", "9.30-10.00"}, {6, "Race", "14.00-16.00"}};
    for (const auto& r : rows) {
        const char* name = nullptr;
        const char* time = nullptr;
        ASSERT_TRUE(schedule_session_texts(r.session, &name, &time)) << r.session;
        EXPECT_STREQ(name, r.name) << r.session;
        EXPECT_STREQ(time, r.time) << r.session;
    }
    const char* name = "kept";
    const char* time = "kept";
    EXPECT_FALSE(schedule_session_texts(7, &name, &time));
    EXPECT_FALSE(schedule_session_texts(0, &name, &time));
    EXPECT_STREQ(name, "kept");
    // Every race has its own map, and no number is out of the picture series.
    std::vector<int32_t> seen;
    for (int32_t race = 1; race <= kTrackCount; ++race) {
        const int32_t n = schedule_map_number(race);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 16);
        for (int32_t s : seen) EXPECT_NE(s, n) << race;
        seen.push_back(n);
    }
    EXPECT_EQ(schedule_map_number(0), -1);
    EXPECT_EQ(schedule_map_number(18), -1);
}

TEST(WeekendHubZones, ZonesBecomeTheirRequests) {
    g_rule_notice = 0;
    const int32_t rows[][2] = {{4, 4},    {5, 17},   {6, 1001}, {7, 107},  {8, 8},   {9, 16},  {10, 115},
                               {11, 108}, {12, 12},  {13, 2463}, {14, 75}, {15, 114}, {16, 102}, {17, 1003}};
    for (const auto& r : rows) EXPECT_EQ(translate_weekend_hub_zone(r[0]), r[1]) << r[0];
    g_rule_notice = 1;
    EXPECT_EQ(translate_weekend_hub_zone(17), 1004);
    g_rule_notice = 0;
}

// The schedule before the race: the session's texts on the strip, the
// track's sheet; a left click leaves back to the screen that opened it.
TEST_F(WeekendSpine, ScheduleShowsTheRaceAndALeftClickLeaves) {
    load_track_data(0);
    roll_weekend_weather();
    roll_session_weather();
    g_weekend_session = 6;
    g_session_started = 0;
    g_return_screen = WeekendState::GarageSession;
    script("wait 60\nshot schedule.png\nclick 320 240\nwait 20\n");
    run_weekend_schedule_screen(24);
    const std::string t = trace();
    EXPECT_NE(t.find("picture 0xA194FA"), std::string::npos) << t;
    const std::vector<std::string> shown = spine_lines(t, "schedule");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("session 6 Race 14.00-16.00 track " + std::to_string(g_race_number), 0), 0u) << shown[0];
    EXPECT_EQ(g_weekend_state, WeekendState::GarageSession);
    g_weekend_session = 1;
    g_return_screen = WeekendState::Hub;
    set_weekend_state(WeekendState::Hub);
}

// A test run gives car slots 0..4 back byte for byte however the weekend
// is left: quit at the hub, quit in the session screen, or the end of the
// test days (the calendar ends the weekend as over and left). The game it
// leaves saves: the other slots keep the day's runs (the computer cars'
// rows after their last run, the waits of the cars put in their boxes).
struct TestRunWays : WeekendSpine {
    void run_way(const std::string& lines) {
        std::vector<CarSlot> before(g_car_slots, g_car_slots + kTestRunSlots);
        const TeamRecord team_before = g_teams[kSpineTeam];
        const int32_t race = g_race_number;
        // The booked day: the track opens tomorrow; the booking made the trip due.
        book_test_run_tomorrow(3);
        g_trip_pending = 1;
        g_game_state = kStateRaceWeekend;
        script(lines);
        run_race_weekend(WeekendState::Hub);
        EXPECT_EQ(std::memcmp(before.data(), g_car_slots, sizeof(CarSlot) * kTestRunSlots), 0);
        EXPECT_EQ(std::memcmp(&team_before.race_entries, &g_teams[kSpineTeam].race_entries,
                              sizeof team_before.race_entries), 0);
        EXPECT_EQ(g_test_run, 0);
        EXPECT_EQ(g_race_number, race);
        EXPECT_EQ(g_trip_pending, 0) << "the trip ended at the track: no race is due from the test";
        EXPECT_EQ(g_weekend_state, WeekendState::Hub);
        EXPECT_EQ(g_weekend_active, 0);
        EXPECT_EQ(spine_lines(trace(), "race-evaluation").size(), 0u);
        const std::vector<uint8_t> image = build_save_image();
        const char* why = take_save_image(image.data(), image.size());
        EXPECT_EQ(why, nullptr) << why;
    }
    // The track opens with a message box on the first day.
    const std::string hub = "wait_picture 0x6FFD28 20000\nwait 40\nclick 376 230\nwait 40\n";
    const std::string session = hub + "click 470 50\nwait 40\nclick 376 230\nwait_picture 0xDB01C8\nwait 40\n";
};

TEST_F(TestRunWays, QuitAtTheHub) { run_way(hub + "quit\n"); }
TEST_F(TestRunWays, QuitInTheSessionScreen) {
    run_way(session + "quit\n");
    EXPECT_NE(trace().find("garage session 1 begins"), std::string::npos) << trace();
}
TEST_F(TestRunWays, TheEndOfTheTestDays) {
    // The right button leaves as the exit does: "That's enough testing for
    // today." answered yes.
    run_way(session + "click 160 2 right\nwait 40\nclick 376 230\nwait 400\n");
    EXPECT_NE(trace().find("event 12 "), std::string::npos) << trace();
}

// The end of the test days brings the team home as a race's end does: the
// tyre sets the test cars left unused and the part the transporter carried
// go back into the store and the loading is empty; a set the test drove on
// stays with its car, and the chief mechanic, whose work the assembly is,
// fits the cars.
int32_t g_worn_sets = 0;
void wear_a_test_set() {
    if (g_test_run && g_session_started && g_worn_sets == 0) {
        g_car_slots[0].tyre_sets[1].condition = 90;
        g_worn_sets = 1;
    }
    check_global_events();
}

TEST_F(TestRunWays, TheEndOfTheTestBringsTheTeamHome) {
    std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
    g_tyres_loaded[1] = g_tyres_loaded[6] = 9;   // compound B for both cars
    g_tyres_loaded[kCar1RainButton] = g_tyres_loaded[kCar2RainButton] = 1;
    fill_race_tyre_sets();
    int32_t carried = 0;
    for (int32_t p = 1; p < kPartSlots && carried == 0; ++p)
        if (g_parts[p].kind != 0 && g_parts[p].location == kInStore) carried = p;
    ASSERT_NE(carried, 0);
    g_parts[carried].location = kOnTransporter;
    g_leader_settings.assembly_delegated = 1;
    const int32_t slicks = g_tyre_stock[2], rain = g_tyre_stock[kTyreCompounds];
    g_worn_sets = 0;
    g_game_callbacks.on_frame_end = wear_a_test_set;
    run_way(session + "click 160 2 right\nwait 40\nclick 376 230\nwait 400\n");
    restore_game_hooks();
    const std::string t = trace();
    const size_t over = t.find("event 12 ");
    ASSERT_NE(over, std::string::npos) << t;
    EXPECT_EQ(g_worn_sets, 1);
    EXPECT_EQ(g_tyre_stock[2] - slicks, 17) << "the unused slick sets back, the one driven on kept";
    EXPECT_EQ(g_tyre_stock[kTyreCompounds] - rain, 2);
    for (int16_t n : g_tyres_loaded) EXPECT_EQ(n, 0);
    EXPECT_EQ(g_parts[carried].location, kInStore);
    EXPECT_NE(t.find("assemble_cars_by_leader 1", over), std::string::npos) << t.substr(over);
    g_leader_settings.assembly_delegated = 0;
}

// The test run lasts the days booked and paid: its end is posted for
// 21:00 of its last day (the track opens tomorrow, the first of them).
TEST_F(TestRunWays, TheTestEndsOnTheEveningOfItsLastBookedDay) {
    g_test_days = 3;
    GameDate last = g_date;
    add_hours_to_date(24 * 3, last);
    run_way(hub + "quit\n");
    const std::string end = " test-run ends " + std::to_string(last.day) + "." + std::to_string(last.month) + "." +
                            std::to_string(last.year) + " 21:00";
    EXPECT_NE(trace().find(end), std::string::npos) << trace();
}

// The playing time running out at the test run's hub before the day's
// session began ends the test day: its session is closed at once, nothing
// driven, and the day passes (a one-day test is then over).
TEST_F(TestRunWays, TheTimeUpBeforeTheSessionClosesTheTestDay) {
    g_turn_signal = 1;
    run_way("on_picture 0x26F754 40 376 230\nwait_picture 0x6FFD28 20000\nwait 300\nquit\n");
    const std::string t = trace();
    const size_t closed = t.find("garage session 1 ends at session time 0");
    EXPECT_NE(closed, std::string::npos) << t;
    EXPECT_EQ(t.find("garage session 1 begins"), std::string::npos) << t;
    EXPECT_NE(t.find("event 12 ", closed), std::string::npos) << t;
}

// A test run has no overview: where a weekend's hub has the overview's
// button in its bay, the test run's hub shows its bottom bar plain, each
// row the colour the bar has left of its places.
TEST_F(TestRunWays, TheHubsBarIsPlainWhereAWeekendHasTheOverviewsButton) {
    run_way(hub + "wait 20\nshot test_run_hub.png\nquit\n");
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(plat::read_png_rgb((screen.platform.dir / "test_run_hub.png").string(), w, h, rgb));
    ASSERT_EQ(w, 640);
    int off = 0;
    for (int y = 437; y < 480; ++y)
        for (int x = 460; x < 640; ++x)
            for (int k = 0; k < 3; ++k) off += rgb[(y * 640 + x) * 3 + k] != rgb[(y * 640 + 150) * 3 + k];
    EXPECT_EQ(off, 0) << "values off the bar's plain rows at the foot's right";
}

// The weekend's music: a track that ended starts again as the weekend steps
// to its next screen, not only at the frames' look at the drive every 20 s.
TEST_F(WeekendSpine, TheMusicStartsAgainAtTheNextScreenAfterItEnded) {
    g_config.cd_music = 1;
    g_cd_audio_off = 0;
    g_cd_track = 0;
    read_cd_disc_info();
    read_cd_track_table();
    ASSERT_EQ(g_cd_audio_off, 0) << "the game folder has its music";
    g_cd_music_period = kCdMusicPeriodWeekend;
    g_tick_count = 0;
    // The probe stands for the track's end: the drive stops.
    plat::set_script_probe([] {
        cdda::stop();
        plat::trace_mark("track-ended");
    });
    g_game_state = kStateRaceWeekend;
    // From the hub to the race tactics at the pit wall and back.
    script("wait_picture 0x6FFD28 20000\nwait 40\nprobe\nwait 20\nclick 420 215\nwait 60\nclick 160 2 right\nwait 60\nquit\n");
    run_race_weekend(WeekendState::Hub);
    plat::set_script_probe(nullptr);
    g_quit_requested = 0;
    stop_cd_audio();
    g_cd_music_period = kCdMusicPeriod;
    g_cd_track = 0;
    cdda::close_disc();
    const std::string t = trace();
    const size_t ended = t.find("track-ended");
    ASSERT_NE(ended, std::string::npos) << t;
    const size_t again = t.find("music play track=6", ended);
    ASSERT_NE(again, std::string::npos) << t;
    const size_t pit_wall = t.find("screen open pit_wall", ended);
    ASSERT_NE(pit_wall, std::string::npos) << t;
    EXPECT_LT(again, pit_wall) << t;
}

// The weekend opens with the team's arrival: by road in the country the
// team already is in, by air from abroad; the team is then in the track's
// country (a test run leaves it where it was).
TEST_F(WeekendSpine, TheArrivalShowsWhereTheTeamComesFrom) {
    load_track_data(0);
    const int32_t track_country = g_track_path.country;
    const struct {
        int32_t country;
        const char* picture;
    } arrivals[] = {{track_country, "picture 0x94057B"}, {track_country % 23 + 1, "picture 0x9764AF"}};
    for (const auto& a : arrivals) {
        g_teams[kSpineTeam].country = a.country;
        g_game_state = kStateRaceWeekend;
        script("wait_picture 0x6FFD28 20000\nwait 40\nquit\n");
        run_race_weekend(WeekendState::Hub);
        g_quit_requested = 0;
        EXPECT_NE(trace().find(a.picture), std::string::npos) << a.picture;
        EXPECT_EQ(g_teams[kSpineTeam].country, track_country);
    }
}

// The hub's film zone plays the track's film from the game folder's film
// folder, and the hub comes back after it.
TEST_F(WeekendSpine, TheHubPlaysTheTracksFilm) {
    // The film takes the sound kit and the game's timer down; the program
    // starts them again as it does after every film.
    const MovieHooks kept = g_movie_hooks;
    g_movie_hooks.restart_sound = restart_sound;
    g_game_state = kStateRaceWeekend;
    script("wait_picture 0x6FFD28 20000\nwait 40\nclick 120 330\nwait 100\nwait_picture 0x6FFD28 20000\nwait 40\nquit\n");
    run_race_weekend(WeekendState::Hub);
    const std::string t = trace();
    EXPECT_EQ(t.find("track film"), std::string::npos) << t;
    const int32_t film = g_tracks[g_race_number].film;
    EXPECT_NE(t.find("movie " + std::to_string(film) + " S_"), std::string::npos) << t;
    g_movie_hooks = kept;
}

// The overview's track panel plays the track's film over the overview,
// which comes back after it (not the hub).
TEST_F(WeekendSpine, TheOverviewsTrackPanelPlaysTheFilmAndTheOverviewComesBack) {
    const MovieHooks kept = g_movie_hooks;
    g_movie_hooks.restart_sound = restart_sound;
    g_game_state = kStateRaceWeekend;
    script("wait_picture 0x6FFD28 20000\nwait 40\n" + std::string(kHubToOverview) +
           "click 470 100\nwait 400\nquit\n");
    run_race_weekend(WeekendState::Hub);
    const std::string t = trace();
    const int32_t film = g_tracks[g_race_number].film;
    const size_t played = t.find("movie " + std::to_string(film) + " end");
    ASSERT_NE(played, std::string::npos) << t;
    const size_t back = t.find("screen open weekend_overview", played);
    ASSERT_NE(back, std::string::npos) << t;
    EXPECT_EQ(t.find("screen open weekend_hub", played), std::string::npos) << t;
    g_movie_hooks = kept;
}

// The films come with the music: without it (an empty CD folder) a click on
// the hub's film monitor or on the overview's track panel does nothing, the
// hub is not taken down and the overview stays open.
TEST_F(WeekendSpine, WithoutMusicTheFilmZonesDoNothing) {
    g_cd_audio_off = 1;
    g_game_state = kStateRaceWeekend;
    script("wait_picture 0x6FFD28 20000\nwait 40\nclick 120 330\nwait 100\n" + std::string(kHubToOverview) +
           "click 470 100\nwait 100\nquit\n");
    run_race_weekend(WeekendState::Hub);
    g_cd_audio_off = 0;
    const std::string t = trace();
    EXPECT_EQ(t.find("movie "), std::string::npos) << t;
    EXPECT_EQ(count_of(t, "screen open weekend_hub"), 1) << t;
    EXPECT_EQ(count_of(t, "picture 0x6FFD28"), 1) << "the hub not taken down and built again\n" << t;
    EXPECT_EQ(count_of(t, "screen open weekend_overview"), 1) << t;
    EXPECT_EQ(count_of(t, "screen close weekend_overview"), 1) << "closed only by the quit\n" << t;
}

// The hub's automatic request is a weekend's own: a request left over from
// before does not open a screen at the hub's first frame.
TEST_F(WeekendSpine, AnAutomaticRequestOfBeforeIsClearedOnEntry) {
    g_hub_auto_request = 113;
    g_game_state = kStateRaceWeekend;
    script("wait_picture 0x6FFD28 20000\nwait 40\nquit\n");
    run_race_weekend(WeekendState::Hub);
    const std::string t = trace();
    EXPECT_EQ(t.find("weekend-screen 113"), std::string::npos) << t;
    EXPECT_EQ(g_hub_auto_request, 0);
    EXPECT_EQ(spine_lines(t, "race-evaluation").size(), 0u);
}

} // namespace
