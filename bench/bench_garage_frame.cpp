#include <chrono>
#include <cstdio>
#include <string>

#include "bench/benchmarks.h"
#include "bench/bench_world.h"
#include "engine/char_map.h"
#include "engine/element_behaviours.h"
#include "engine/font_widths.h"
#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/timer.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "race/garage_session_screen.h"
#include "race/garage_view_screen.h"
#include "race/race_harness.h"
#include "race/race_weekend.h"
#include "race/weekend_words.h"
#include "view3d/race_scene.h"
#include "world/hot_seat.h"
#include "world/players.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

// The garage screen's whole frame as it runs headless: the 3D view of the
// followed car, the session's steps, the monitor, the panels and the
// present, with the automatic cameras on four tracks (the slowest scenes
// among them) for 600 frames each.
void bench_garage_frame() {
    if (!start_bench_world("garage frame")) return;
    init_char_map();
    init_font_a_widths();
    init_font_b_widths();
    init_font_c_widths();
    install_element_behaviours();
    install_mouse_handler();
    hook_keyboard_interrupt();
    start_game_timer();
    constexpr int32_t kTeam = 5, kFrames = 600;
    const int32_t tracks[] = {1, 8, 10, 15};
    double total_ms = 0, worst_ms = 0;
    int64_t frames = 0, steps = 0;
    int32_t worst_track = 0;
    for (int32_t track : tracks) {
        HarnessSession session;
        session.track = track;
        session.seed = 1;
        session.human_team = kTeam;
        // The scene is built for the loaded track; the second start places
        // the cars again with the scene's overtaking zones known.
        start_harness_session(session);
        g_weather = Weather::Dry;
        build_race_scene();
        start_harness_session(session);
        // The race runs as the "GARAGE" screen begins a session: the
        // garage steps it while it shows.
        g_player_count = 1;
        g_player_team[1] = kTeam;
        g_current_team = kTeam;
        g_weekend_session = 6;
        g_session_started = 1;
        g_session_over = 0;
        g_garage_session_live = 1;
        reset_garage_view_words();
        set_weekend_state(WeekendState::GarageView);
        std::string error;
        plat::script_parse("wait " + std::to_string(kFrames) + "\nclick 160 2 right\nwait 30\n", error);
        const auto t0 = std::chrono::steady_clock::now();
        run_garage_screen(kGarageViewElements);
        const auto t1 = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        if (g_garage_frames > 0 && ms / static_cast<double>(g_garage_frames) > worst_ms) {
            worst_ms = ms / static_cast<double>(g_garage_frames);
            worst_track = track;
        }
        total_ms += ms;
        frames += g_garage_frames;
        steps += g_garage_steps;
        g_garage_session_live = 0;
        teardown_race_scene();
    }
    stop_game_timer();
    plat::shutdown();
    if (frames == 0) {
        std::printf("garage frame: no frame ran\n");
        return;
    }
    std::printf("garage frame: %.3f ms\n", total_ms / static_cast<double>(frames));
    std::printf("  (mean of %lld frames of the garage screen, automatic cameras, 480 x 224, tracks 1, 8, 10, 15,"
                " with %lld race steps, the monitor, panels and the present; slowest track %d: %.3f ms; goal 4 ms)\n",
                static_cast<long long>(frames), static_cast<long long>(steps), worst_track, worst_ms);
}
