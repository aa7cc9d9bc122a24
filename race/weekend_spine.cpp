// run_race_weekend: the weekend's entry, its loop over sub-states (one
// screen each) and its exit, with the test run's car slots and hot seat.
#include <algorithm>
#include <cstring>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cd_audio.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/fades.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/screen_loop_words.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/car_results.h"
#include "race/pit_lane.h"
#include "race/pit_planner.h"
#include "race/race_weekend.h"
#include "race/session_results.h"
#include "race/inspection_screen.h"
#include "race/race_info_screen.h"
#include "race/technical_inspection.h"
#include "race/garage_session_screen.h"
#include "race/garage_view_screen.h"
#include "race/pit_box_screen.h"
#include "race/pit_stop_screen.h"
#include "race/pit_wall_screen.h"
#include "race/participants_screen.h"
#include "race/race_session_screen.h"
#include "race/timing_monitor_screen.h"
#include "race/schedule_screen.h"
#include "race/session_lifecycle.h"
#include "race/session_step.h"
#include "race/screen_words.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "race/weekend_arrival.h"
#include "race/weekend_hub.h"
#include "race/car_screen_chain.h"
#include "race/weekend_hub_requests.h"
#include "race/weekend_test_run.h"
#include "race/weekend_words.h"
#include "race/wing_search.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/season.h"
#include "world/race_evaluation.h"
#include "world/race_scene_services.h"
#include "screens/screen_runners.h"
#include "world/service_calls.h"
#include "world/weekend_seats.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "race/race_state_reset.h"

namespace {

constexpr int32_t kWeekendMusicTrack = 6;
constexpr int32_t kOutMarker = 9999;
constexpr int32_t kScheduleElements = 24;

int32_t g_saved_player_team[kMaxPlayers + 1];
int32_t g_weekend_leave = 0;

// Entry steps 1 to 4: the track, the weather, the cars and the scene.
void open_race_weekend(WeekendState first_state) {
    std::fill(g_tyres_specified, g_tyres_specified + kTeamCount + 1, 0);
    std::fill(g_auto_refuel, g_auto_refuel + kTeamCount + 1, 0);
    g_weekend_saved_players = g_player_count;
    g_weekend_active = 1;
    g_game_link.on_click = dispatch_weekend_command;
    g_global_element_count = kWeekendGlobalElements;
    g_location_hotspot_count = kWeekendLocationHotspots;
    g_location_mode = kInSession;
    g_hub_build_callback = build_weekend_hub;
    g_hub_leave_callback = leave_weekend_hub;
    g_weekend_left = 0;
    g_location = kInSession;
    set_weekend_state(first_state);
    g_weekend_saved_race = g_race_number;
    // No request of another hub carries over into the weekend.
    g_hub_auto_request = 0;
    forget_unseen_grid();
    g_garage_session_live = 0;
    reset_race_session_words();
    reset_garage_view_words();
    reset_timing_monitor_words();
    g_skip_session_pending = g_session_runs_made = 0;
    g_results_booked = 0;
    clear_inspection_marks();
    clear_test_repair_slots();
    // No session has timed a car yet: the standings are empty.
    std::fill(g_timing_row_car, g_timing_row_car + kTimingRowCount, -1);

    load_track_data(0);
    roll_weekend_weather();
    if (g_test_run) g_race_number = g_test_track;

    stop_cd_audio();
    show_weekend_arrival();
    g_timer_paused = 0;
    show_busy_cursor();
    run_wing_search();
    prepare_weekend_cars();
    call_service("race-scene", g_race_scene_services.build_race_scene, "build_race_scene");
    g_session_kind = SessionKind::Training;
    g_discard_due_events = 0;
    g_weekend_clock_hold = 0;
    roll_session_weather();
    fade_out_palette(kScreenFadeStep);
    show_normal_cursor();
    g_timer_paused = 1;
    play_cd_track(kWeekendMusicTrack);
}

// Entry step 6 with several players: those who missed the start stay out.
// The list and count of the players are kept with one player too: a player
// who joins meanwhile is given back with the list at the end, and no count
// of an earlier weekend of more players lives on.
void seat_players_who_arrived() {
    g_turn_position = 1;
    std::copy(g_player_team, g_player_team + kMaxPlayers + 1, g_saved_player_team);
    g_human_player_count = g_player_count;
    if (g_player_count <= 1) return;
    int32_t count = 0;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) g_player_team[p] = 0;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        const int32_t team = g_saved_player_team[p];
        if (team < 1 || team > kTeamCount || g_teams[team].missed_race != 0) continue;
        g_player_team[p] = team;
        ++count;
    }
    g_player_count = g_human_player_count = count;
    shuffle_player_order();
    g_current_team = g_player_team[player_at_position(1)];
    unpack_player_state(0, 1);
}

// After-loop step 2 with several players: the full list back, the cars of
// the teams that stayed away out of the race.
void reseat_players_after_race() {
    g_player_count = g_human_player_count = g_weekend_saved_players;
    if (g_player_count <= 1) return;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) g_player_team[p] = g_saved_player_team[p];
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        const int32_t team = g_player_team[p];
        if (team < 1 || team > kTeamCount || g_teams[team].missed_race != 1) continue;
        for (int32_t seat = 0; seat < 2; ++seat) {
            const int32_t e = g_teams[team].race_entries[seat];
            if (e >= 0 && e < kCarSlotCount) g_car_slots[e].out = kOutMarker;
        }
    }
}

// The team kept aside for a player who takes no part in the running race
// weekend.
int32_t weekend_kept_team(int32_t id) {
    if (!g_weekend_active || g_test_run || id < 1 || id > kMaxPlayers || g_player_team[id] != 0) return 0;
    return g_saved_player_team[id];
}

// A player who joins while the weekend runs is given back with the others
// when it ends. A race weekend keeps him out as a player who did not
// travel: out of its turns (his team kept aside), his cars in their boxes
// and out of its race.
int32_t seat_weekend_newcomer(int32_t id, int32_t team) {
    if (!g_weekend_active || id < 1 || id > kMaxPlayers) return kNoWeekendRuns;
    ++g_weekend_saved_players;
    if (g_test_run) return kSeatedDuringTestRun;
    g_saved_player_team[id] = team;
    if (team >= 1 && team <= kTeamCount)
        for (const int32_t e : g_teams[team].race_entries) {
            if (e < 0 || e >= kCarSlotCount) continue;
            keep_car_in_box(e);
            g_car_slots[e].qualified = 0;
        }
    return kSeatedAtHomeDuringRaceWeekend;
}

void run_sub_state(WeekendState state) {
    switch (state) {
    case WeekendState::Hub:
        g_sim_speed = kSlowestSimSpeed;
        run_weekend_hub(kWeekendHubElements);
        break;
    case WeekendState::Schedule: run_weekend_schedule_screen(kScheduleElements); break;
    case WeekendState::GarageSession: run_garage_session_screen(kGarageElements); break;
    case WeekendState::Session:
        // The race, and a qualifying of several players; any other session
        // is watched from the "GARAGE" screen.
        if (g_weekend_session == 6 || (g_weekend_session == 4 && g_player_count > 1))
            run_race_session_screen(kRaceSessionElements);
        else
            set_weekend_state(WeekendState::GarageSession);
        break;
    case WeekendState::Inspection: run_inspection_screen(); break;
    case WeekendState::TimingMonitor: run_timing_monitor(kTimingMonitorElements); break;
    case WeekendState::RaceInfo: run_race_info_screen(kRaceInfoElements); break;
    // The garage's 3D view and the stop in the box are watched at the
    // slowest speed, and the race screen comes back from them at it (its
    // slider is built from g_sim_speed).
    case WeekendState::GarageView:
        g_sim_speed = kSlowestSimSpeed;
        run_garage_screen(kGarageViewElements);
        break;
    case WeekendState::PitBox: run_pit_box_screen(kPitBoxElements); break;
    case WeekendState::PitStop:
        g_sim_speed = kSlowestSimSpeed;
        run_pit_stop_screen(kPitStopElements);
        break;
    case WeekendState::PitWall: run_race_pit_wall_screen(kPitWallElements); break;
    case WeekendState::Participants: run_participants_screen(kParticipantsElements); break;
    case WeekendState::AllocateCars: run_allocate_cars_screen(kAllocateCarsElements); break;
    case WeekendState::TyresToPitBox: run_tyre_compound_screen(2, rsc::tyre_choice_picture, kTyreCompoundScreen); break;
    case WeekendState::TyresToPitWall: run_tyre_compound_screen(3, rsc::tyre_choice_picture, kTyreCompoundScreen); break;
    case WeekendState::Setup:
    case WeekendState::Workshop: run_weekend_workshop_state(state); break;
    default:
        // A sub-state without a screen would spin here without a frame: back to the hub.
        plat::trace("weekend", "sub-state %d has no screen", number_of(state));
        set_weekend_state(WeekendState::Hub);
        break;
    }
}

void close_race_weekend() {
    const bool test_run = g_test_run != 0;
    if (!test_run) g_missed_race_count = 0;
    g_weekend_clock_hold = 0;
    g_race_number = g_weekend_saved_race;
    g_weekend_saved_race = 0;
    call_service("race-scene", g_race_scene_services.teardown_race_scene, "teardown_race_scene");

    if (g_weekend_over) {
        g_session_init_pending = 1;
        g_session_start_due = 0;
        g_test_session_flag = 0;
        g_weekend_over = 0;
        g_weekend_session = 1;
        if (!test_run) {
            g_test_drive_state = 1;
            reseat_players_after_race();
            if (g_human_player_count > 1) pack_player_state(0, g_turn_position);
            shuffle_player_order();
            // The evaluation takes the live record for the first player's
            // of the new order: it is his.
            if (g_human_player_count > 1) unpack_player_state(0, g_turn_position);
            evaluate_race_result(0);
        }
    }
    // A test run is undone however the weekend ends: its car slots must
    // never reach the world or a save.
    if (test_run) {
        undo_test_run_slots();
        g_player_count = g_weekend_saved_players;
        g_test_run = 0;
        g_weekend_left = 0;
        g_test_drive_state = 1;
        g_test_session_flag = 0;
        g_weekend_session = 1;
    }
    if (g_game_state == kStateRaceWeekend) {
        g_game_state = kStateDevelopmentSite;
        g_site_screen = 1;
    }
    g_weekend_active = 0;
    g_session_kind = SessionKind::Training;
    if (g_weekend_saved_players > 1 && !test_run) {
        shuffle_player_order();
        g_current_team = g_player_team[player_at_position(g_turn_position)];
        unpack_player_state(0, g_turn_position);
        // The first player of the new order begins his turn at the site.
        g_new_turn = 1;
        g_turn_start_pending = 1;
        g_player_count = g_weekend_saved_players;
    }
    g_human_player_count = g_weekend_saved_players;
    g_hub_auto_request = 0;
    g_palette_replaced = 0;
    g_turn_time_up = 0;
    g_hub_build_callback = nullptr;
    g_hub_leave_callback = nullptr;
    set_weekend_state(WeekendState::Hub);
}

} // namespace

void run_race_weekend(WeekendState first_state) {
    plat::trace("race-weekend", "%d", number_of(first_state));
    // A test run leaves the world's car slots as it found them: kept before
    // the weekend prepares any car.
    if (g_test_run) keep_test_run_slots();
    // A weekend entered before its race week lets the days up to it pass at
    // home first; after a departure (from the week's first day on) the
    // clock stands within the week already and this moves nothing.
    if (g_test_run == 0 && g_race_number >= 1 && g_race_number <= kTrackCount) run_clock_until(race_week_time(0));
    open_race_weekend(first_state);
    if (g_test_run) {
        swap_in_test_run_slots();
        g_player_count = 1;
    } else {
        seat_players_who_arrived();
    }
    g_weekend_day_start = 1;
    // The departure (or the race day's change of player) that began the
    // weekend began a turn: the weekend hub is the first to show it.
    if (g_turn_start_pending) g_new_turn = 1;
    g_turn_start_pending = 0;
    if (g_player_count == 1) {
        g_new_turn = 0;
        if (!g_test_run) g_hot_seat = 0;
    }
    g_weekend_clock_hold = 1;
    g_workshop_code = kExteriorViewScreen;

    // Each sub-state's screen runs from the weekend's own leave flag: a
    // screen left by its flag (for another sub-state, at a turn's end) sets
    // it, and the loop goes on with the sub-state the screen left.
    int32_t* const outer_leave = g_active_leave_flag;
    while (!g_weekend_over && !g_quit_requested && !g_weekend_left && !plat::quit_requested()) {
        g_weekend_leave = 0;
        g_active_leave_flag = &g_weekend_leave;
        // Each step to a screen or session starts a finished track again,
        // the frames' look at the drive coming only every 20 s here.
        replay_cd_track_when_done();
        const WeekendState state = g_weekend_state;
        const bool time_was_up = g_turn_time_up != 0;
        run_sub_state(state);
        // A screen the turn's time-up left, its sub-state unchanged, is not
        // built again: a session the time-up ended ends on the screen it is
        // watched from, unseen, and otherwise the hub opens the overview,
        // whose start hands the turn on.
        if (!time_was_up && g_turn_time_up && g_weekend_state == state && state != WeekendState::Hub)
            set_weekend_state(g_session_over ? watched_session_home() : WeekendState::Hub);
    }
    g_active_leave_flag = outer_leave;
    close_race_weekend();
}

void install_weekend_seats() {
    g_weekend_seat_services.kept_team = weekend_kept_team;
    g_weekend_seat_services.seat_newcomer = seat_weekend_newcomer;
}

void reset_weekend_spine_words() {
    reset_to_zero(g_saved_player_team);
    reset_to_zero(g_weekend_leave);
}
