#include "race/weekend_stand_ins.h"

#include <string>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/pit_planner.h"
#include "race/race_weekend.h"
#include "race/results_screen.h"
#include "race/tyre_compound_screen.h"
#include "race/weekend_hub.h"
#include "race/weekend_words.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/season.h"
#include "screens/screen_runners.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

// The screens of the sub-states: picture and palette (0: no picture known,
// the screen passes on at once).
struct StandInScreen {
    WeekendState state;
    uint32_t picture;
    uint32_t palette;
};
const StandInScreen kScreens[] = {
    {WeekendState::TimingMonitor, rsc::ranking_picture, rsc::second_team_colours_palette_b},
};

const StandInScreen* find_screen(WeekendState state) {
    for (const StandInScreen& s : kScreens)
        if (s.state == state) return &s;
    return nullptr;
}

// The picture under its palette and the engine's frame cycle until the
// right button, the quit, the end of the weekend or a screen that makes the
// running loop leave. True when the player left it with the right button.
bool show_stand_in(int32_t code, uint32_t picture, uint32_t palette) {
    plat::trace("weekend-screen", "%d (stand-in)", code);
    if (picture == 0) return true;
    int32_t done = 0;
    int32_t* const outer = g_active_leave_flag;
    g_active_leave_flag = &done;
    g_timer_paused = 1;
    set_hotspots_active(0, 1, kScreenHotspotMax);
    reset_mouse_state();
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, palette);
    show_picture(kMainResourceFile, picture);
    g_help_hotspot_count = 0;
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    g_screen_done = 0;
    g_screen_action = code;
    g_timer_paused = 0;
    while (!g_screen_done && !done && !g_quit_requested && !plat::quit_requested() && !g_weekend_left &&
           !g_weekend_over)
        run_screen_frame(0, 0, code);
    const bool left = g_screen_done != 0;
    plat::trace("weekend-screen", "%d left%s", code, left ? " by the right button" : "");
    g_screen_done = 0;
    g_timer_paused = 1;
    fade_out_palette(kScreenFadeStep);
    reset_mouse_state();
    g_active_leave_flag = outer;
    return left;
}

// Where a screen opened from a session goes back to.
WeekendState stand_in_opener_state() {
    return g_return_screen == WeekendState::Hub ? WeekendState::GarageSession : g_return_screen;
}

} // namespace

void run_weekend_stand_in_state(WeekendState state) {
    if (state == WeekendState::TyresToPitBox || state == WeekendState::TyresToPitWall) {
        run_tyre_compound_screen(state == WeekendState::TyresToPitBox ? 2 : 3, rsc::tyre_choice_picture, 1227);
        return;
    }
    const StandInScreen* s = find_screen(state);
    if (s == nullptr) return;   // a sub-state without a screen runs nothing
    const bool left = show_stand_in(number_of(state), s->picture, s->palette);
    if (g_quit_requested || plat::quit_requested() || g_weekend_left || g_weekend_over) return;
    if (!left) return;
    if (state == WeekendState::TimingMonitor) set_weekend_state(WeekendState::Hub);
    else set_weekend_state(stand_in_opener_state());
}

int32_t check_tyres_before_tactics() {
    const int32_t team = g_current_team;
    if (team < 1 || team > kTeamCount || g_tyres_specified[team] || g_weekend_session != kQualifyingSession) return 0;
    if (!show_message_box("Would you like to specify", "the qualifying and racing", "tyres now ?")) return 0;
    const int32_t next = run_tyre_compound_screen(1, rsc::tyre_choice_picture, 1227);
    g_tyres_specified[team] = 1;
    return next;
}

void run_track_movie() {
    const int32_t race = g_test_run ? g_test_track : g_race_number;
    const int32_t film = race >= 1 && race <= kTrackCount ? g_tracks[race].film : 0;
    const char* file = movie_file_name(film);
    // Films are files of the game folder's film folder: without the film
    // there is nothing to show.
    if (file == nullptr || !plat::file_exists(std::string("movie\\") + file)) {
        plat::trace("weekend", "track film %d missing", film);
        return;
    }
    g_screen_action = 114;
    g_screen_done = 0;
    leave_weekend_hub(0, 0);
    g_hub_auto_request = 0;
    play_movie(film);
    build_weekend_hub(1);
    load_palette(g_current_palette, kMainResourceFile, rsc::weekend_hub_pal);
    fade_in_palette(kScreenFadeStep);
}

void run_results_request(int32_t request) {
    // The hub is done after the results and built again on its next entry:
    // it is not put up in between.
    run_results_screen(rsc::results_bg, request);
    g_timer_paused = 0;   // the hub's last frame waits for the tick
}

int32_t run_tyre_compound_screen(int32_t mode, uint32_t picture, int32_t action) {
    g_screen_action = action;
    g_screen_done = 0;
    g_next_screen = 0;
    if (mode == 1) {
        leave_running_hub(0, 1);
        run_tyre_compound_frames(picture, action);
        g_palette_replaced = 1;
        build_running_hub(0);
        g_timer_paused = 0;   // the hub's frames wait for the tick again
        return 0;
    }
    run_tyre_compound_frames(picture, action);
    set_weekend_state(mode == 2 ? WeekendState::PitBox : WeekendState::PitWall);
    return 0;
}
