// The race session screen: the slider's pace of steps per frame, the race
// start's films and tyre questions, and a weekend's race watched on the screen to its results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/element_constructors.h"
#include "engine/flc_player.h"
#include "engine/frame_cycle.h"
#include "engine/fonts.h"
#include "engine/help.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/random.h"
#include "engine/sprite_sets.h"
#include "engine/state_reset.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "race/driver_strip.h"
#include "race/finish_strip.h"
#include "race/garage_session_screen.h"
#include "race/pit_planner.h"
#include "race/race_harness.h"
#include "race/race_session.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/screen_words.h"
#include "race/session_car_sprites.h"
#include "race/session_clock.h"
#include "race/session_pictures.h"
#include "race/race_session_layout.h"
#include "race/session_renderers.h"
#include "race/session_results.h"
#include "race/sim_words.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "weekend_tyres_support.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "world/objectives.h"
#include "world/part_tables.h"
#include "world/people.h"
#include "world/player_tables.h"
#include "world/office_services.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world_game_support.h"

namespace {

struct RaceSessionWeekend : ::testing::Test {
    InputScreen screen;
    RaceSessionWeekend() {
        start_editors_engine();
        random_seed(51);
        start_one_player_world(2);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
        reset_race_session_words();
    }
    ~RaceSessionWeekend() {
        g_garage_session_live = 0;
        g_sim_speed = 159;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        g_frame_counter = 0;
        g_clip_request = g_clip_running = 0;
        reset_race_session_words();
        stop_game_timer();
    }
    // A race of the player's team on track 3.
    void start_race() {
        HarnessSession race;
        race.track = 3;
        race.human_team = g_current_team;
        start_harness_session(race);
    }
};

// The strip shows the photo of every race driver, the first and the last of
// the drivers' file alike (driver 59 was left out).
TEST_F(RaceSessionWeekend, TheStripShowsEveryDriversPhoto) {
    const int32_t e = g_teams[g_current_team].race_entries[0];
    ASSERT_GE(e, 0);
    for (const int32_t d : {1, kDriverCount}) {
        g_car_slots[e].driver = d;
        ASSERT_TRUE(has_driver_photo(g_drivers[d].photo)) << d;
        std::fill(g_background_buffer, g_background_buffer + kScreenBytes, uint8_t{0});
        build_driver_buttons(1);
        int32_t lit = 0;
        for (int32_t y = 422; y < 422 + 26; ++y)
            for (int32_t x = 3; x < 3 + 26; ++x) lit += g_background_buffer[y * kScreenWidth + x] != 0;
        EXPECT_GT(lit, 26 * 26 / 2) << "driver " << d;
    }
}

// The slider's place gives the frame's steps: ten every frame at 413, one
// every tenth frame at 159; a film asked for during a step ends the frame's
// steps, and a playing film holds the slider at the slowest place.
TEST_F(RaceSessionWeekend, TheSliderSetsTheStepsOfEachFrame) {
    HarnessSession race;
    race.track = 3;
    race.human_team = g_current_team;
    start_harness_session(race);
    g_weekend_state = WeekendState::Session;
    g_sim_speed = 413;
    for (g_frame_counter = 0; g_frame_counter < 50; ++g_frame_counter) {
        const int32_t before = g_session_elapsed;
        const int32_t steps = run_race_session_steps();
        g_clip_request = 0;
        ASSERT_EQ(g_session_elapsed - before, 10 * steps);
        if (steps < 10) {
            ASSERT_TRUE(g_clip_id != Film{} || g_session_over) << g_frame_counter;
        }
    }
    g_sim_speed = 159;
    int32_t steps = 0;
    for (g_frame_counter = 1; g_frame_counter <= 30; ++g_frame_counter) steps += run_race_session_steps();
    EXPECT_EQ(steps, 3);
    g_sim_speed = 413;
    g_clip_running = 1;
    g_frame_counter = 10;
    EXPECT_EQ(run_race_session_steps(), 1);
    EXPECT_EQ(g_sim_speed, 159);
    g_clip_running = 0;
}

// A frame keeps each of the list, the map and the strip as last drawn while
// nothing it shows has changed (a car's place on the map and in the strip
// to its pixel) and no other element is drawn over it, in that frame or in
// the one that drew it; a press draws them all.
TEST_F(RaceSessionWeekend, PicturesAreKeptOnlyWhileNothingTheyShowChanged) {
    HarnessSession race;
    race.track = 3;
    race.human_team = g_current_team;
    race.search_wings = false;
    start_harness_session(race);
    g_sim_speed = 413;
    for (g_frame_counter = 0; g_frame_counter < 30; ++g_frame_counter) run_race_session_steps();
    trace_session_map(kMapBox.x, kMapBox.y);
    load_session_car_sprites();
    ASSERT_GT(session_map_dots(), 100);
    g_screen_element_count = 3;
    ScreenElement& over = g_screen_elements[1];   // over the list's top left corner
    ScreenElement& beside = g_screen_elements[2];  // right of the map
    over.x = kTimingList.x - 10, over.y = kTimingList.y - 10, over.width = 11, over.height = 11;
    beside.x = kMapBox.x + kMapBox.w, beside.y = kMapBox.y, beside.width = 20, beside.height = 20;
    const SessionBox boxes[kSessionPictureCount] = {kTimingList, kMapBox, kFinishStrip};
    ASSERT_EQ(g_session_kind, SessionKind::Race);
    CarSlot& car = g_car_slots[g_result_order[3]];
    CarSlot& below = g_car_slots[g_result_order[kTimingListRows + 2]];
    car.pit_state = PitState::OnTrack;
    // The car half a map dot into a dot half way round the lap; the strip
    // shows the last metres before the line.
    const float lap = static_cast<float>(g_track_path.lap_length);
    const float metres_per_dot = lap / static_cast<float>(session_map_dots());
    const float ahead = lap - 1.5f;
    car.lap_distance = (static_cast<float>(session_map_dot(lap / 2)) + 0.5f) * metres_per_dot;
    ASSERT_EQ(finish_strip_x(car.lap_distance, g_track_path.lap_length, car.pit_state), -1);
    ASSERT_GE(finish_strip_x(ahead, g_track_path.lap_length, car.pit_state), 0);
    constexpr uint32_t kList = 1u << kSessionListPicture, kMap = 1u << kSessionMapPicture,
                       kStrip = 1u << kSessionStripPicture;
    struct Change {
        const char* what;
        std::function<void()> make, undo;
        uint32_t kept;
    };
    const float before = car.lap_distance;
    // A computer car that does not lead, a few dots behind the car, clear
    // of the strip.
    CarSlot* other_slot = nullptr;
    for (int32_t i = 0; i < g_car_slot_count && other_slot == nullptr; ++i)
        if (car_player_slot(i) == 0 && i != g_result_order[0] && g_car_slots[i].in_session && !g_car_slots[i].out)
            other_slot = &g_car_slots[i];
    ASSERT_NE(other_slot, nullptr);
    CarSlot& other = *other_slot;
    other.pit_state = PitState::OnTrack;
    other.lap_distance = before - 3 * metres_per_dot;
    const float other_before = other.lap_distance;
    ASSERT_EQ(finish_strip_x(other_before + metres_per_dot, g_track_path.lap_length, other.pit_state), -1);
    const Change changes[] = {
        {"nothing", [] {}, [] {}, kAllSessionPictures},
        {"an element drawn beside them", [&] { beside.dirty = 1; }, [&] { beside.dirty = 0; }, kAllSessionPictures},
        {"an element drawn over the list", [&] { over.dirty = 1; }, [&] { over.dirty = 0; }, kMap | kStrip},
        {"a car moves within its dot", [&] { car.lap_distance += 0.1f * metres_per_dot; },
         [&] { car.lap_distance = before; }, kAllSessionPictures},
        {"a car moves to the next dot", [&] { car.lap_distance += metres_per_dot; },
         [&] { car.lap_distance = before; }, kList | kStrip},
        {"a car comes into the strip", [&] { car.lap_distance = ahead; }, [&] { car.lap_distance = before; }, kList},
        // The map draws the players' cars where they stand, out of the race
        // or in the pit lane too, and no other car but the leader.
        {"a car retires", [&] { car.out = 1; }, [&] { car.out = 0; }, kMap | kStrip},
        {"a car enters the pit lane", [&] { car.pit_state = PitState::Lane; }, [&] { car.pit_state = PitState::OnTrack; },
         kAllSessionPictures},
        {"a computer car moves to the next dot", [&] { other.lap_distance += metres_per_dot; },
         [&] { other.lap_distance = other_before; }, kList | kStrip | kMap},
        {"two cars change places", [] { std::swap(g_result_order[0], g_result_order[1]); },
         [] { std::swap(g_result_order[0], g_result_order[1]); }, kMap | kStrip},
        {"a gap changes", [&] { car.gap_text[0] ^= 1; }, [&] { car.gap_text[0] ^= 1; }, kMap | kStrip},
        {"a gap below the list's rows changes", [&] { below.gap_text[0] ^= 1; }, [&] { below.gap_text[0] ^= 1; },
         kAllSessionPictures},
        {"a best lap changes (the race's list shows the gaps)", [&] { car.best_lap += 1; }, [&] { car.best_lap -= 1; },
         kAllSessionPictures},
        {"the list scrolls", [] { g_timing_list_top += 1; }, [] { g_timing_list_top -= 1; }, kMap | kStrip},
        {"the leader's dot", [] { g_map_mode_toggle ^= 1; }, [] { g_map_mode_toggle ^= 1; }, kList | kStrip},
        {"the 3D view", [] { g_session_3d_view ^= 1; }, [] { g_session_3d_view ^= 1; }, kList | kStrip},
        {"the pointer moves", [] { g_mouse_x += 1; }, [] { g_mouse_x -= 1; }, 0},
        // The pointer over a help object (help is on in a new game): drawn
        // again as it turns, kept while it stays.
        {"the help pointer turns on", [] { g_help_pointer_mode = 1; }, [] { g_help_pointer_mode = 0; }, 0},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keep_session_pictures(boxes, false), 0u);
        c.make();
        EXPECT_EQ(keep_session_pictures(boxes, true), c.kept);
        // Those drawn from the change are drawn again when it is undone.
        c.undo();
        EXPECT_EQ(keep_session_pictures(boxes, true), c.kept);
        EXPECT_EQ(keep_session_pictures(boxes, true), kAllSessionPictures);
    }
    // The help pointer on and nothing else changed: they stay.
    g_help_pointer_mode = 1;
    EXPECT_EQ(keep_session_pictures(boxes, true), 0u);
    EXPECT_EQ(keep_session_pictures(boxes, true), kAllSessionPictures);
    g_help_pointer_mode = 0;
    // Drawn in a frame that drew another element over the list: the next
    // frame draws it again, as it does all of them after the screen was built.
    over.dirty = 1;
    EXPECT_EQ(keep_session_pictures(boxes, false), 0u);
    over.dirty = 0;
    EXPECT_EQ(keep_session_pictures(boxes, true), kMap | kStrip);
    EXPECT_EQ(keep_session_pictures(boxes, true), kAllSessionPictures);
    forget_session_pictures();
    EXPECT_EQ(keep_session_pictures(boxes, true), 0u);
    free_session_car_sprites();
    reset_to_zero(g_screen_elements[1]);
    reset_to_zero(g_screen_elements[2]);
}

// Leaving while a film plays (it holds the race at the slowest speed) gives
// the race back its slider's speed: the race went on crawling at the
// timing monitor and after the return.
TEST_F(RaceSessionWeekend, LeavingDuringAFilmKeepsTheSlidersSpeed) {
    // The start film plays from the race's start (after the wet start's
    // question); the slider goes to the fastest place and the timing panel
    // leaves for the timing monitor at once.
    std::string s = weekend_to_race_script() + "wait 120\ndrag 172 19 430 19\nwait 10\nclick 320 330\n";
    s += "wait_picture 0x6F5AE1\nwait 10\nquit\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(s, error)) << error;
    g_game_state = kStateRaceWeekend;
    give_player_race_tyres();
    run_race_weekend(WeekendState::Hub);
    const std::string t = screen.platform.trace_text();
    const size_t film = t.find("session film 19");
    ASSERT_NE(film, std::string::npos) << t;
    ASSERT_LT(t.find("timing-monitor session 6"), t.find("session film 19 ends", film)) << t;
    EXPECT_EQ(g_sim_speed, 413);
    EXPECT_EQ(g_clip_running, 0);
}

// Picks for the 3D view: a timing-list row gives the car shown in it from
// the list's top (none for an empty row), the drivers' places the player's
// cars; with several players four places a slot, and a slot without a team
// picks nothing.
TEST_F(RaceSessionWeekend, PicksNameTheCarOfTheirRowOrDriver) {
    HarnessSession race;
    race.track = 3;
    race.human_team = g_current_team;
    start_harness_session(race);
    // The running order: the first 20 cars, last to first; the others out of it.
    for (int32_t i = 0; i < kCarSlotCount; ++i) g_result_order[i] = i < 20 ? 19 - i : -1;
    int32_t shown[kCarSlotCount];
    ASSERT_EQ(running_order_entries(shown), 20);
    ASSERT_EQ(shown[0], 19);
    const int32_t* own = g_teams[g_current_team].race_entries;
    const struct {
        int32_t top, id, car;
    } one[] = {{1, 12, 19},       {1, 20, 11},       {5, 12, 15},       {12, 12, 8},  {12, 20, 0},
               {16, 12, 4},       {16, 16, 0},       {16, 17, -1},      {16, 20, -1}, {99, 12, 4},
               {1, 11, -1},       {1, 21, own[0]},   {1, 22, own[1]},   {1, 23, -1},  {1, 36, -1},
               {1, 37, -1}};
    for (const auto& c : one) {
        g_timing_list_top = c.top;
        EXPECT_EQ(race_session_pick_car(c.id), c.car) << c.top << " " << c.id;
    }
    // Two players in slots 1 and 3; slots 2 and 4 have no team.
    const int32_t other = g_current_team == 1 ? 2 : 1;
    const int32_t* theirs = g_teams[other].race_entries;
    g_player_count = 2;
    g_player_team[1] = g_current_team;
    g_player_team[2] = 0;
    g_player_team[3] = other;
    g_player_team[4] = 0;
    const struct {
        int32_t id, car, player;
    } several[] = {{21, own[0], 1},   {22, own[0], 1},   {23, own[1], 1},   {24, own[1], 1},
                   {25, -1, 0},       {28, -1, 0},       {29, theirs[0], 3}, {32, theirs[1], 3},
                   {33, -1, 0},       {36, -1, 0}};
    for (const auto& c : several) {
        EXPECT_EQ(race_session_pick_car(c.id), c.car) << c.id;
        if (c.car >= 0) {
            EXPECT_EQ(car_player_slot(c.car), c.player) << c.id;
        }
    }
    int32_t computer = 0;
    while (car_player_slot(computer) != 0) ++computer;
    EXPECT_EQ(car_player_slot(computer), 0);
    EXPECT_EQ(car_player_slot(-1), 0);
    g_player_count = 1;
    g_player_team[3] = 0;
    g_timing_list_top = 1;
}

// The timing list writes each place as "r." (ending at the list's x + 23)
// and the driver's whole surname as his file stores it, in capitals, two
// pixels after it, its gap at the right; no start number takes the name's
// room. A surname beside a gap of over a minute stays whole, the widest the
// editors make too (the list cut "McALLISTE" there once).
TEST_F(RaceSessionWeekend, TheTimingListWritesThePlaceWithADotAndTheWholeSurnameInCapitals) {
    start_race();
    g_session_kind = SessionKind::Race;
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    int32_t order[kCarSlotCount];
    ASSERT_GE(running_order_entries(order), 12);
    for (int32_t k = 0; k < kCarSlotCount; ++k) std::snprintf(g_car_slots[k].gap_text, sizeof g_car_slots[k].gap_text, "1 lap");
    const struct {
        int32_t top;
        int32_t row;   // of the list, 0..8
        const char* place;
        const char* name;   // null: the row's car keeps its own
        const char* gap;
    } rows[] = {{1, 0, "1.", "VAN ROEDEN", "1 lap"},
                {1, 8, "9.", nullptr, "1 lap"},
                {3, 8, "11.", "McALLISTER", "1.02.45"},
                {4, 8, "12.", "WWWWWWW", "1.02.45"}};
    for (const auto& r : rows) {
        const int32_t e = order[r.top - 1 + r.row];
        if (r.name != nullptr) std::snprintf(g_drivers[g_car_slots[e].driver].short_name, sizeof g_drivers[0].short_name, "%s", r.name);
        std::snprintf(g_car_slots[e].gap_text, sizeof g_car_slots[e].gap_text, "%s", r.gap);
    }
    ScreenElement list{};
    list.x = kTimingList.x;
    list.y = kTimingList.y;
    list.width = kTimingList.w;
    list.height = kTimingList.h;
    text_log::set_text_log_on(true);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.place);
        g_timing_list_top = r.top;
        text_log::clear_text_log();
        // Drawn afresh on a clear screen, not put back as last drawn.
        reset_session_renderers_words();
        std::fill(g_work_buffer, g_work_buffer + kScreenBytes, uint8_t{0});
        draw_timing_rows(list);
        const int32_t y1 = list.y + 1 + r.row * 10, y2 = y1 + 9;
        int32_t places = 0, names = 0, texts = 0, name_end = 0, gap_start = 0;
        for (int32_t i = 0; i < text_log::run_count(); ++i) {
            const text_log::Run& run = text_log::run_at(i);
            if (run.ink.y1 < y1 || run.ink.y2 > y2) continue;
            ++texts;
            EXPECT_EQ(run.shortened_from[0], '\0') << run.text << " from " << run.shortened_from;
            if (std::string(run.text) == r.place) {
                ++places;
                EXPECT_LE(run.ink.x2, list.x + 23) << "ends at its column";
            }
            if (r.name != nullptr && std::string(run.text) == r.name) {
                ++names;
                EXPECT_GE(run.ink.x1, list.x + 25) << "after the place";
                name_end = run.ink.x2;
            }
            if (std::string(run.text) == r.gap) gap_start = run.ink.x1;
        }
        EXPECT_EQ(places, 1);
        EXPECT_EQ(names, r.name != nullptr ? 1 : 0);
        // The place, the name and the gap: no start number between them.
        EXPECT_EQ(texts, 3);
        if (r.name != nullptr) {
            EXPECT_LT(name_end, gap_start) << "the name clear of its gap";
        }
    }
    text_log::reset_text_log();
    g_timing_list_top = 1;
}

// The weather monitor's read-outs are the figures alone, under the
// monitor's captions (they carried " C" and " %", which the panel's
// captions do not need).
TEST_F(RaceSessionWeekend, TheWeatherMonitorWritesItsFiguresPlain) {
    start_race();
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    g_date.time_of_day = 3240000 + 25946 * 10;
    ScreenElement monitor{};
    make_track_state_display(monitor, kTrackStateBox.x, kTrackStateBox.y, kTrackStateBox.w, kTrackStateBox.h);
    text_log::set_text_log_on(true);
    text_log::clear_text_log();
    draw_track_state(monitor);
    const int32_t c = 10;
    const std::string expected[3] = {std::to_string(g_air_temperature[c - 1] * 64 / 100),
                                     std::to_string(g_track_temperature[c - 1] * 64 / 100),
                                     std::to_string(std::min(g_humidity[c - 1] * 2, 100))};
    std::vector<std::string> shown;
    for (int32_t i = 0; i < text_log::run_count(); ++i) shown.push_back(text_log::run_at(i).text);
    for (const std::string& figure : expected)
        EXPECT_NE(std::find(shown.begin(), shown.end(), figure), shown.end()) << figure;
    for (const std::string& t : shown) {
        EXPECT_EQ(t.find(" C"), std::string::npos) << t;
        EXPECT_EQ(t.find('%'), std::string::npos) << t;
    }
    text_log::reset_text_log();
}

// A film of two cars is captioned with both surnames as the timing list
// writes them, in capitals ("Lehtovaara" stood beside "LEHTOVAARA").
TEST_F(RaceSessionWeekend, AFilmsCaptionWritesTheSurnamesInCapitals) {
    start_race();
    const int32_t own = g_teams[g_current_team].race_entries[0];
    const int32_t other = own == 0 ? 1 : 0;
    std::snprintf(g_drivers[g_car_slots[own].driver].short_name, sizeof g_drivers[0].short_name, "LEHTOVAARA");
    std::snprintf(g_drivers[g_car_slots[other].driver].short_name, sizeof g_drivers[0].short_name, "McALLISTER");
    g_clip_id = Film::CollisionA;
    ASSERT_TRUE(is_pair_film(g_clip_id));
    g_clip_car = own;
    g_clip_second_car = other;
    ScreenElement film{};
    film.x = 64;
    film.y = 288;
    ASSERT_TRUE(open_flic("FLC\\M14a.flc", &film));
    make_caption_display(film, 7);
    film.value = 1;
    update_film_caption(film);
    EXPECT_STREQ(g_caption_text, "LEHTOVAARA/McALLISTER");
    close_flic();
    g_caption_text[0] = '\0';
    g_clip_id = Film{};
}

// The fuel gauge's frame follows the laps the fuel on board lasts: red
// when it runs out within a few laps, amber, then green; it never falls as
// fuel is added, and a car without a set-up of its own shows red.
TEST_F(RaceSessionWeekend, TheFuelGaugeFrameRisesWithTheLapsTheFuelLasts) {
    HarnessSession race;
    race.track = 3;
    race.human_team = g_current_team;
    start_harness_session(race);
    const int32_t car = g_teams[g_current_team].race_entries[0];
    CarSetup* setup = car_setup_of(g_car_slots[car]);
    ASSERT_NE(setup, nullptr);
    const int32_t kept = setup->fuel;
    int32_t previous = 0, seen[4] = {0, 0, 0, 0};
    for (int32_t litres = 0; litres <= 200; litres += 2) {
        setup->fuel = litres * 10000;
        const int32_t c = fuel_range_class(car);
        ASSERT_GE(c, 1);
        ASSERT_LE(c, 3);
        ASSERT_GE(c, previous) << litres;
        previous = c;
        ++seen[c];
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
    setup->fuel = 0;
    EXPECT_EQ(fuel_range_class(car), 1);
    setup->fuel = kept;
    int32_t computer = 0;
    while (car_player_slot(computer) != 0) ++computer;
    EXPECT_EQ(fuel_range_class(computer), 1);
    EXPECT_EQ(fuel_range_class(-1), 1);
}

// The race start asks for the start film once; in rain the player is asked
// about rain tyres and a yes fits the rain set on both cars, while the
// computer cars get theirs without a question.
TEST_F(RaceSessionWeekend, RainAtTheStartOffersRainTyresOnce) {
    HarnessSession race;
    race.track = 3;
    race.human_team = g_current_team;
    start_harness_session(race);
    g_weather = Weather::Rain;
    g_race_started = 0;
    const int32_t* own = g_teams[g_current_team].race_entries;
    for (int k = 0; k < 2; ++k) g_car_slots[own[k]].tyre_set = 1;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait 30\nclick 376 230\n", error)) << error;
    run_race_start_tasks();
    EXPECT_EQ(g_clip_request, 1);
    EXPECT_EQ(g_clip_id, Film::Start);
    EXPECT_EQ(g_race_running, 1);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(g_car_slots[own[k]].tyre_set, kRainTyreSet) << k;
    for (int32_t i = 0; i < g_car_slot_count; ++i)
        if (car_driver_has_team(i) && g_car_slots[i].owner_team == 0) {
            EXPECT_EQ(g_car_slots[i].tyre_set, kRainTyreSet) << i;
        }
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("tyres team " + std::to_string(g_current_team) + " rain weather: the rain tyres fitted"),
              std::string::npos)
        << t;
    // Entered again (back from a sub-screen): nothing more.
    g_clip_request = 0;
    run_race_start_tasks();
    EXPECT_EQ(g_clip_request, 0);
    g_race_started = 0;
    g_weather = Weather::Dry;
}

// The weekend up to race day, the race on the screen: the start film, F4,
// the right button, which leaves nothing in the race, the fastest speed; the
// race ends once and its results follow.
TEST_F(RaceSessionWeekend, TheRaceRunsOnTheScreenAndEndsInTheResults) {
    const std::string right = "wait 40\nclick 160 2 right\n";
    std::string s = weekend_to_race_script() + "wait 40\nshot race_start.png\n";
    s += "wait 600\nkey 0x3E\nwait 20\nshot race_session.png\n" + right;
    // Back at the slowest speed: the 3D view on, a row of the timing list
    // picked; the timing list's monitor opens the timing monitor, where the
    // race goes on at that speed, and its right button comes back; the
    // fastest speed then switches the map back on.
    s += "wait_picture 0xD81D26\nwait 40\nclick 594 312\nwait 30\nclick 262 294\nwait 30\nshot race_view.png\n";
    s += "wait 30\nclick 330 340\nwait_picture 0x6F5AE1\nwait 100\nshot race_monitor.png\n";
    play_scripted_weekend(s + right + race_to_results_script());
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("session 6 begins"), std::string::npos) << t;
    // Both of the player's cars set a time in the qualifying and start.
    EXPECT_NE(t.find(" cars, 2 of the players'"), std::string::npos) << t;
    EXPECT_NE(t.find("session film 19 m25a"), std::string::npos) << t;
    EXPECT_NE(t.find("session Overtaking film off"), std::string::npos) << t;
    EXPECT_EQ(t.find("left for the garage"), std::string::npos) << t;
    EXPECT_NE(t.find("timing-monitor session 6 running - point 2 help on"), std::string::npos) << t;
    EXPECT_NE(t.find("session 3d view on, car"), std::string::npos) << t;
    EXPECT_NE(t.find("session 3d view follows car"), std::string::npos) << t;
    EXPECT_NE(t.find("session 3d view off"), std::string::npos) << t;
    EXPECT_EQ(count_of(t, "session 6 begins"), 1) << t;
    EXPECT_EQ(count_of(t, "session 6 ends at session time"), 1) << t;
    EXPECT_EQ(count_of(t, "race-evaluation race"), 1) << t;
    EXPECT_NE(t.find("weekend-screen 113"), std::string::npos) << t;
}

// The player's cars set no time in the qualifying: the race starts
// without them, and its results place them behind every starter, with no
// points, "Not qualified", and the prize of their places.
TEST_F(RaceSessionWeekend, CarsThatDidNotQualifyAreRankedBehindEveryStarter) {
    const int32_t team = g_player_team[1], race = g_race_number;
    const int32_t prize = ledger_amount(ledger_entry(LedgerEntry::PrizeMoney, race));
    play_scripted_weekend(weekend_to_race_script(false) + race_to_results_script(false));
    const std::string t = screen.platform.trace_text();
    ASSERT_NE(t.find("race starts 2"), std::string::npos) << t;
    EXPECT_NE(t.find(" cars, 0 of the players'"), std::string::npos) << t;
    int32_t starters = 0;
    for (int32_t i = 0; i < g_car_slot_count; ++i) starters += car_driver_has_team(i) && g_car_slots[i].in_session;
    int32_t paid = 0;
    for (const int32_t e : g_teams[team].race_entries) {
        const CarSlot& car = g_car_slots[e];
        EXPECT_EQ(car.in_session, 0);
        EXPECT_GE(car.position, starters) << e;
        EXPECT_STREQ(g_result_rows[car.position].text, "Not qualified");
        EXPECT_EQ(g_drivers[car.driver].results[race].place, -1);
        EXPECT_EQ(g_drivers[car.driver].race_points[race - 1], 0);
        paid += session_prize(car.position, kRacePrizeStep);
    }
    EXPECT_EQ(g_teams[team].race_points[race - 1], 0);
    EXPECT_EQ(ledger_amount(ledger_entry(LedgerEntry::PrizeMoney, race)) - prize, paid);
    EXPECT_LT(paid, 100000);
    EXPECT_EQ(count_of(t, "race-evaluation race"), 1) << t;
}

// A part changed in the weekend's workshop (from the garage: the car, its
// front wing's slot, a spare from the transporter) is the part the car races
// with; the wing taken off travels in the transporter and is back in the
// store after the race, the new one stays on the car.
TEST_F(RaceSessionWeekend, APartChangedInTheWorkshopRacesAndTheOneTakenOffGoesToTheStore) {
    const int32_t player = current_player_id();
    int32_t old_wing = 0, spare = 0;
    for (int32_t p = 1; p < kPartSlots && g_parts[p].kind != 0; ++p)
        if (g_parts[p].kind == kPartFrontWing && g_parts[p].location == kOnTransporter + 1) old_wing = p;
    ASSERT_NE(old_wing, 0);
    for (spare = 1; spare < kPartSlots - 1 && g_parts[spare].kind != 0;) ++spare;
    g_parts[spare] = g_parts[old_wing];
    g_parts[spare].location = kOnTransporter;
    g_parts[spare].condition = 77;
    g_parts[spare + 1] = PartRecord{};
    // The garage's car 1 opens the workshop at its exterior view, the front
    // wing's card its slot; the first spare's row mounts it, the slot's way
    // back ends the workshop.
    const std::string workshop = "wait 40\nclick 138 266\nwait_picture 0x586862\nwait 30\nclick 85 270\n"
                                 "wait_picture 0x48BA6E\nwait 30\nclick 500 218\nwait 20\nclick 80 444\n"
                                 "wait_picture 0xDB01C8\n";
    // The race's slider at the fastest once the start's question is answered;
    // the chief mechanic leaves the cars as they are after the race.
    g_leader_settings.assembly_delegated = 0;
    play_scripted_weekend(weekend_to_race_script(true, workshop) + "wait 120\n" + race_to_results_script());
    const std::string t = screen.platform.trace_text();
    ASSERT_NE(t.find("part-slot mount row 1 car 1 kind 2"), std::string::npos) << t;
    EXPECT_NE(t.find("workshop weekend first 104 parts written back"), std::string::npos) << t;
    EXPECT_EQ(count_of(t, "race-evaluation race"), 1) << t;
    const CarSetup& car1 = g_car_setups[player][1];
    EXPECT_EQ(car1.part_records[kPartFrontWing], spare);
    EXPECT_EQ(g_parts[spare].location, kOnTransporter + 1);
    EXPECT_EQ(g_parts[old_wing].location, kInStore);
}

} // namespace
