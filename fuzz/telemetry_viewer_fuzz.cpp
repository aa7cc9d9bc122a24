// A telemetry recording from the input as the viewer's A and B (B a copy
// with its laps kept), drawn as the comparison draws it: whatever the file
// holds, nothing lands outside the graphs and their rain rows. The input's
// first bytes are also traced as a track mask from a start taken from the
// input, and clicked on: the trace stays within its table.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_graph.h"
#include "stats/telemetry_viewer.h"
#include "world/players.h"

namespace {

bool inside_drawing(int32_t x, int32_t y) {
    const bool columns = x >= kGraphLeft && x <= kGraphRight;
    const bool force = y >= kForceTop && y <= kForceBase + 2;
    const bool speed = y >= kSpeedTop && y <= kSpeedBase + 2;
    const bool rain = (y >= 138 && y <= 148) || (y >= 290 && y <= 300);
    return columns && (force || speed || rain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    g_player_team[1] = 9;
    write_game_file("save\\te010005.000", data, size);
    write_game_file("save\\te010005.001", data, size);
    reset_telemetry_viewer();
    g_viewer.track = 5;
    g_viewer.file_a = 0;
    g_viewer.file_b = 1;
    g_viewer.lap_a = size > 0 ? data[0] : 0;
    g_viewer.lap_b = 1000000;
    load_viewer_recordings(1);
    for (int32_t r = 0; r < 2; ++r) {
        if (g_viewer_recordings[r].present) copy_first_samples(g_viewer_recordings[r].lap);
        else if ((r == 0 ? g_viewer.file_a : g_viewer.file_b) != -1) std::abort();
    }
    std::vector<uint8_t> screen(640 * 480, 0);
    const int32_t curves[4] = {1, 1, 1, 1};
    const int32_t lap_lengths[3] = {4100, 0, 1};
    for (int32_t l : lap_lengths)
        for (int32_t r = 0; r < 2; ++r) draw_section_marks(screen.data(), g_viewer_recordings[r].header, l);
    draw_viewer_curves(screen.data(), curves);
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x)
            if (screen[static_cast<size_t>(y) * 640 + x] != 0 && !inside_drawing(x, y)) std::abort();
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t p = 0; p <= kTelemetryPositions; ++p)
            if (curve_speed(c, p) < 0 || curve_downforce(c, p) < 0) std::abort();

    std::vector<uint8_t> mask(kMapPixels, 0);
    std::memcpy(mask.data(), data, std::min(size, mask.size()));
    std::vector<int32_t> points(kMapPointLimit + 2, -5);
    const int32_t sx = size > 1 ? data[1] % 160 - 3 : 0, sy = size > 2 ? data[2] % 100 - 3 : 0;
    const int32_t n = trace_track_mask(mask.data(), sx, sy, sx - 1, sy, size > 3 && data[3] & 1, points.data());
    if (n < 0 || n > kMapPointLimit || points[kMapPointLimit + 1] != -5) std::abort();
    for (int32_t i = 0; i < n; ++i)
        if (points[i] < 0 || points[i] >= kMapPixels) std::abort();
    for (int32_t k = 0; k < 8; ++k) {
        int32_t x = -1, y = -1;
        if (nearest_track_pixel(mask.data(), (k * 37) % kMapWidth, (k * 23) % kMapHeight, x, y)) {
            if (x < 0 || x >= kMapWidth || y < 0 || y >= kMapHeight) std::abort();
            const int32_t p = map_point_position(points.data(), n, y * kMapWidth + x);
            if (p < -1 || p > kTelemetryPositions) std::abort();
        }
    }
    for (int32_t p = 0; p <= kTelemetryPositions; p += 25)
        if (n > 0 && (map_point_at(points.data(), n, p) < 0 || map_point_at(points.data(), n, p) >= kMapPixels))
            std::abort();
    reset_viewer_recordings();
    reset_telemetry_viewer();
    return 0;
}
