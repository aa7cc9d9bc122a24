#include "world/location_loops.h"

#include "content/resources.h"
#include "engine/fades.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/cursor.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/game_state.h"
#include "world/players.h"

int32_t g_site_screen = 1;
int32_t g_hq_screen = 2;
int32_t g_site_leave = 0;
int32_t g_hq_leave = 0;
int32_t g_goto_screen = 0;
int32_t g_sub_screen_open = 0;
int32_t g_just_loaded = 0;

namespace {

void run_stand_in_location(int32_t here, uint32_t palette, uint32_t picture, int32_t& leave) {
    static const uint8_t kKeys[] = {plat::key::Esc, plat::key::D, plat::key::H,
                                    plat::key::R,   plat::key::E, plat::key::W};
    // leave is the location's own word, g_site_leave or g_hq_leave. It is set to 1 before the
    // switch, so any key, including 0 after a quit, ends the loop after one pass.
    leave = 0;
    while (!leave) {
        const uint8_t key = run_stand_in_screen(palette, picture, kKeys, static_cast<int>(sizeof kKeys));
        leave = 1;
        switch (key) {
        case plat::key::D: g_game_state = kStateDevelopmentSite; break;
        case plat::key::H: g_game_state = kStateHeadquarters; break;
        case plat::key::R: g_game_state = kStateRaceWeekend; break;
        case plat::key::E:
            g_end_reason = kEndObjectiveMissed;
            g_game_state = kStateEndOfGame;
            break;
        case plat::key::W: {
            // As the season end marks a player whose objective is met; the
            // objective guard of the next location entry acts on it.
            const int32_t id = g_turn_order[g_turn_position];
            // The id is range-checked before it indexes g_mission_achieved; an id outside
            // 1..kPlayerMarkSlots-1 marks nothing, but the state still changes.
            if (id >= 1 && id < kPlayerMarkSlots) g_mission_achieved[id] = 1;
            g_objectives_off = 0;
            // From the development site W leads to headquarters, and from anywhere else to the
            // development site.
            g_game_state = here == kStateDevelopmentSite ? kStateHeadquarters : kStateDevelopmentSite;
            break;
        }
        default: g_quit_requested = 1; break;   // Esc, or the platform's quit
        }
    }
}

} // namespace

uint8_t run_stand_in_screen(uint32_t palette, uint32_t picture, const uint8_t* keys, int count) {
    fade_out_palette(6);
    reset_mouse_state();
    load_palette(g_current_palette, kMainResourceFile, palette);
    show_picture(kMainResourceFile, picture);
    redraw_mouse_cursor();
    fade_in_palette(6);
    g_timer_paused = 0;
    uint8_t chosen = 0;
    while (chosen == 0 && !plat::quit_requested()) {
        // The tick wait, but a quit ends it: the orderly exit stops the timer.
        g_tick_wanted = 1;
        while (!g_tick && !plat::quit_requested()) plat::pump();
        // Both tick words are cleared, so the next pass waits for a fresh tick.
        g_tick = 0;
        g_tick_wanted = 0;
        // A key counts whether g_last_key holds its make code or its code with the release bit.
        // The make code is returned either way, so E pressed or released both give E.
        for (int i = 0; i < count && chosen == 0; ++i)
            if (g_last_key == keys[i] || g_last_key == (keys[i] | plat::key::Release)) chosen = keys[i];
    }
    // The key is consumed so that the next screen or location does not see it again.
    g_last_key = 0;
    // After a quit the fade-out is skipped and 0 is returned.
    if (plat::quit_requested()) return 0;
    fade_out_palette(6);
    return chosen;
}

void run_development_site() {
    plat::trace("location", "development site stand-in");
    // Cleared on every entry, so a load's mark lasts for only one location entry.
    g_just_loaded = 0;
    run_stand_in_location(kStateDevelopmentSite, rsc::dev_site_hub_palette, rsc::dev_site_hub_picture, g_site_leave);
}

void run_headquarters() {
    plat::trace("location", "headquarters stand-in");
    g_just_loaded = 0;
    run_stand_in_location(kStateHeadquarters, rsc::headquarters_hub_palette, rsc::headquarters_hub_picture, g_hq_leave);
}
