// A game folder of a test's own with the engine up as the state loop finds
// it before the start menu, and the trace lines of one kind.
#pragma once
#include <string>
#include <vector>

#include "engine/element_behaviours.h"
#include "engine/fonts.h"
#include "engine/global_sprites.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "game/run_game.h"
#include "test_support.h"
#include "world/players.h"
#include "screens/start_menu.h"
#include "world/world_database.h"

// A game folder of the test's own with the engine up as the state loop
// finds it.
struct MenuRun {
    HeadlessPlatform platform;
    std::filesystem::path root;
    explicit MenuRun(const std::string& script = "") : platform(false, script) {
        root = make_game_root(platform.dir);
        plat::set_root(root);
        g_no_video = 1;
        g_movie_hooks.no_video = &g_no_video;
        set_video_mode_640x480();
        start_input();
        start_game_timer();
        install_element_behaviours();
        install_game_hooks();
        init_fonts_and_start_date(1);
        load_global_sprites();
        g_timer_paused = 1;
        g_quit_requested = 0;
        g_player_count_setting = {1, 1, 1, 4, 0, "1"};
        for (int32_t& team : g_player_team) team = 0;
        load_game_database();
    }
    ~MenuRun() {
        free_global_sprites();
        stop_input();
        stop_game_timer();
    }
    std::string trace() const { return platform.trace_text(); }
};

inline std::vector<std::string> lines_of(const std::string& trace, const std::string& kind) {
    std::vector<std::string> out;
    const std::string key = " " + kind + " ";
    for (size_t at = trace.find(key); at != std::string::npos; at = trace.find(key, at + 1)) {
        const size_t start = at + key.size();
        out.push_back(trace.substr(start, trace.find('\n', start) - start));
    }
    return out;
}


