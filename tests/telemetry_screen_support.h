// The telemetry screens' test bench: generated recordings and a started
// one-player game at the development site with the viewer's screens
// installed, run under a script of clicks.
#pragma once
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/files.h"
#include "platform/script.h"
#include "stats/screens.h"
#include "stats/telemetry_details_screen.h"
#include "stats/telemetry_drawing.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_graph.h"
#include "stats/telemetry_viewer.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "world_game_support.h"

// A recording of laps laps: both cars, a speed curve that rises and falls
// over the lap, downforce from it, rain over positions 100..119 for car 0,
// five equal sections of a lap of lap_length metres.
inline std::vector<uint8_t> tg_make_recording(int32_t laps, int32_t track_field, int32_t lap_length, int32_t kind = 1) {
    std::vector<uint8_t> bytes(sizeof(TelemetryHeader) + static_cast<size_t>(laps) * sizeof(TelemetryLap), 0);
    TelemetryHeader h{};
    h.date = {10, 3, 3, 1997, 3600000};
    h.track = track_field;
    h.kind = kind;
    h.lap_count = laps;
    std::snprintf(h.driver_a, sizeof h.driver_a, "HILLMAN");
    std::snprintf(h.driver_b, sizeof h.driver_b, "CORTES");
    h.weight_a = 598;
    h.weight_b = 603;
    h.section_count = 5;
    for (int32_t i = 0; i < 5; ++i) h.sections[i].length = lap_length / 5;
    h.best_split1[0] = 1480;
    h.best_split1[1] = 1510;
    h.best_split2[0] = 2990;
    h.best_split2[1] = 3040;
    h.best_lap[0] = 9000;
    h.best_lap[1] = 9080;
    // A design of every class for both cars, wing angles in the set-ups.
    static const int32_t kKinds[9] = {14, 2, 11, 16, 15, 13, 12, 6, 3};
    for (int32_t k = 0; k < 9; ++k)
        for (DesignRecord* d : {&h.designs_car1[k], &h.designs_car2[k]}) {
            d->part_kind = kKinds[k];
            d->version = 1 + (d == &h.designs_car2[k]);
            d->year = 1997;
            std::snprintf(d->name, sizeof d->name, "KV%d97-%02d", k, d->version);
            d->model = 3 * k + d->version - 1;
            d->length_mm = 800 + 10 * k;
            d->width_mm = 400;
            d->height_mm = 200;
            d->cost_rating = 40 + 5 * k;
            d->stabilizing = 70;
            d->quality = 3;
        }
    h.setup_a.front_wing = 24;
    h.setup_a.rear_wing = 31;
    h.setup_b.front_wing = 18;
    h.setup_b.rear_wing = 27;
    std::memcpy(bytes.data(), &h, sizeof h);
    for (int32_t l = 0; l < laps; ++l) {
        TelemetryLap lap{};
        lap.time_of_day = 3600000 + 9000 * l;
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t i = 0; i < kTelemetrySamples; ++i) {
                // Three straights and three corners; the second car a little behind.
                const double phase = (i - 4 * s) * 6.2831853 * 3 / kTelemetryPositions;
                lap.speed[s][i] = static_cast<int32_t>(205 + 105 * std::sin(phase) + 6 * l);
                const double x = lap.speed[s][i] * 0.9;
                lap.downforce[s][i] = static_cast<int32_t>(-0.0025 * x * x + 2.5 * x);
                lap.weather[s][i] = s == 0 && i >= 100 && i < 120 ? 3 : 1;
            }
        lap.split1[0] = 1500 + 5 * l;
        lap.split1[1] = 1520;
        lap.split2[0] = 3000 + 5 * l;
        lap.split2[1] = 3050;
        lap.lap[0] = 9000 + 5 * l;
        lap.lap[1] = 9100;
        std::memcpy(bytes.data() + sizeof h + static_cast<size_t>(l) * sizeof lap, &lap, sizeof lap);
    }
    return bytes;
}

struct TelemetryScreenRun : InputScreen {
    TelemetryScreenRun() {
        random_seed(31);
        start_new_world({9});
        start_editors_engine();
        install_stats_screens();
        reset_telemetry_viewer();
        reset_viewer_recordings();
        reset_telemetry_details();
        plat::set_root(make_game_root(platform.dir));
        g_game_link.on_click = dispatch_site_command;
        g_telemetry_screen = 0;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtDevelopmentSite;
        g_sub_screen_open = 0;
        player = current_player_id();
    }
    ~TelemetryScreenRun() {
        stop_game_timer();
        reset_screen_runners();
        reset_telemetry_viewer();
        reset_viewer_recordings();
        reset_telemetry_details();
        g_telemetry_screen = 0;
        g_market_focus_requested = 0;
        g_market_focus_surname[0] = 0;
        clear_calendar();
        g_game_state = 0;
    }
    int32_t run(const std::string& steps, HubScreen screen = HubScreen::telemetry_graph,
                uint32_t picture = rsc::telemetry_graph_picture) {
        std::string error;
        char wait[64];
        std::snprintf(wait, sizeof wait, "wait_picture 0x%X\nwait 20\nmove 5 5\nwait 4\n", picture);
        EXPECT_TRUE(plat::script_parse(wait + steps, error)) << error;
        // The hub opens (and routes the clicks to) the screen the word names.
        g_telemetry_screen = screen == HubScreen::telemetry_graph ? 0 : screen == HubScreen::telemetry_details ? 1 : 2;
        return run_location_screen(screen, picture, 2463);
    }
    void put(int32_t number, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(plat::write_atomic(recording_file({player, 0, 5, number}), bytes.data(), bytes.size()));
    }
    std::string trace() const { return platform.trace_text(); }
    int32_t player = 0;
};

// The pointer is brought over the place first: a press is tested where the
// pointer stood at the frame before.
inline std::string tg_click(int32_t x, int32_t y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "move " + at + "\nwait 2\nclick " + at + "\nwait 8\n";
}
inline std::string tg_click(const TelemetryRect& r) { return tg_click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
inline std::string tg_box_yes() { return "wait 20\n" + tg_click(370, 230) + "wait 12\n"; }

