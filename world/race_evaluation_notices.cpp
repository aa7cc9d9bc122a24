// The notices a player gets after a race: trophy and title films, and the
// full-screen pictures for points, a retirement and a disqualification.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/fades.h"
#include "engine/game_link.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/players.h"
#include "world/race_evaluation.h"

namespace {

constexpr int32_t kFadeStep = 6;

// Only an entry with a driver raced: an empty seat's word is stale.
bool disqualified(int32_t entry) {
    if (entry < 0 || entry >= kCarSlotCount) return false;
    const CarSlot& car = g_car_slots[entry];
    return car.disqualified != 0 && car.driver >= 1 && car.driver <= kDriverCount;
}

const char* driver_name(int32_t entry) { return g_drivers[g_car_slots[entry].driver].name; }

void bring_in_picture(uint32_t picture, uint32_t palette) {
    fade_out_palette(kFadeStep);   // nothing when the screen is dark already
    reset_mouse_state();
    load_palette(g_current_palette, kMainResourceFile, palette);
    show_picture(kMainResourceFile, picture);
    redraw_mouse_cursor();
    fade_in_palette(kFadeStep);
}

bool wait_over() {
    return g_left_pressed || g_quit_requested || plat::quit_requested() || ask_service("game-question", g_game_questions.boxes_muted, "boxes_muted", int32_t{0});
}

// A left click ends the wait; so does the end of the program (a headless
// script that has run out quits). While overdue events are handled unseen,
// when message boxes answer at once, the notice does not wait either. The
// press is looked at after every event, not only at the ticks: a short
// click between two ticks would otherwise be released unseen. The picture
// is the whole screen: no turn bar is drawn over it; the bar moves on with
// the frames of the screen that follows.
void wait_for_left_click() {
    // The notice may come while a screen is being built, the timer paused.
    const int32_t paused = g_timer_paused;
    g_timer_paused = 0;
    g_left_pressed = 0;
    while (!wait_over()) {
        g_tick_wanted = 1;
        while (!g_tick && !wait_over()) plat::pump();
        g_tick = 0;
    }
    g_tick_wanted = 0;
    g_timer_paused = paused;
    g_left_pressed = 0;
}

} // namespace

void show_notice_picture(uint32_t picture, uint32_t palette) {
    bring_in_picture(picture, palette);
    wait_for_left_click();
    fade_out_palette(kFadeStep);
}

void announce_disqualification(uint32_t picture, uint32_t palette, int32_t entry_1, int32_t entry_2) {
    bring_in_picture(picture, palette);
    const bool first = disqualified(entry_1), second = disqualified(entry_2);
    if (first && second) {
        show_message_box("Both of your drivers have been", "disqualified from the VUD.", "");
    } else if (first || second) {
        char line[64];
        std::snprintf(line, sizeof line, "%s has been", driver_name(first ? entry_1 : entry_2));
        show_message_box(line, "disqualified from the VUD.", "");
    }
    fade_out_palette(kFadeStep);
}

void post_race_notices() {
    const int32_t* f = g_race_notices;
    if (f[0]) play_movie(101);
    if (f[1]) play_movie(102);
    if (f[2]) play_movie(103);
    if (f[6]) show_notice_picture(rsc::race_notice_points_picture, rsc::race_notice_points_palette);
    if (f[7]) show_notice_picture(rsc::race_notice_retirement_picture, rsc::race_notice_retirement_palette);
    if (f[8] && has_current_team()) {
        const TeamRecord& team = g_teams[g_current_team];
        announce_disqualification(rsc::race_notice_disqualification_picture, rsc::race_notice_disqualification_palette,
                                  team.race_entries[0], team.race_entries[1]);
    }
    if (f[3]) play_movie(104);
    if (f[4]) play_movie(105);
    if (f[5]) play_movie(106);
    std::fill(std::begin(g_race_notices), std::end(g_race_notices), 0);
}
