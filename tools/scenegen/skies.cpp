#include "tools/scenegen/skies.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/kit3dgen/kit_writers.h"

namespace skies_local {

constexpr double kPi = 3.14159265358979323846;

// 4 x 4 ordered dither thresholds in 0 .. 1.
float dither(int x, int y) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kBayer[y & 3][x & 3] + 0.5f) / 16.0f;
}

// A level 0 .. 15 of a 16-colour ramp from a fraction, dithered.
uint8_t ramp(uint8_t base, float level, int x, int y) {
    const float l = std::fmax(0.0f, std::fmin(15.0f, level));
    const int whole = static_cast<int>(l);
    return static_cast<uint8_t>(base + std::min(15, whole + (l - whole > dither(x, y) ? 1 : 0)));
}

// A wave that repeats exactly across the picture's width, so the copies
// around the turn join without a seam.
double wave(double x, int width, int cycles, double phase) { return std::sin(2 * kPi * cycles * x / width + phase); }

// Cloud bands at fixed heights above the horizon (HI rows), lumpy along
// the horizon: above 0 inside a cloud, up to about 1. Fair weather has a few
// thin bands, changeable weather more and thicker ones, rain one dark
// overcast with heavier streaks.
float cloud_density(int x, double height, int width, int weather) {
    struct Band {
        double centre, thickness;
        int cycles;
        double phase;
    };
    static const Band kBands[] = {{18, 6, 5, 0.3}, {45, 9, 3, 1.9}, {80, 12, 4, 4.1}, {130, 16, 2, 2.7}, {175, 10, 6, 5.3}};
    const int bands = weather == 1 ? 3 : 5;
    const double cover = weather == 1 ? 0.55 : weather == 2 ? 0.2 : -0.4;
    double best = -1;
    for (int b = 0; b < bands; ++b) {
        const Band& band = kBands[b];
        const double across = (height - band.centre) / band.thickness;
        const double lumps = 0.6 * wave(x, width, band.cycles, band.phase) + 0.4 * wave(x, width, band.cycles * 3 + 1, band.phase * 2);
        best = std::max(best, std::exp(-across * across) * (0.75 + 0.5 * lumps) - cover);
    }
    return static_cast<float>(best);
}

// The picture of one climate (1 mild and green, 2 hills in the distance,
// 3 dry and flat) and weather (1 dry, 2 changeable, 3 rain) at one size.
std::unique_ptr<k3d::PixelMap> paint_sky(int climate, int weather, const SkySize& size) {
    auto t = k3d::allocate_pixel_map(k3d::pixel_index8, size.width, size.min_height);
    char name[64];
    std::snprintf(name, sizeof name, "sky climate %d %s %d", climate, size.tag, weather);
    t->name = name;
    const float unit = size.width / 720.0f;                  // scale of the HI picture
    const uint8_t sky_ramp = 64;
    const uint8_t land_ramp = climate == 1 ? 32 : climate == 2 ? 64 : 80;
    for (int x = 0; x < size.width; ++x) {
        // The skyline above the horizon in HI rows.
        double hills = 0;
        if (climate == 1) hills = 14 + 9 * wave(x, size.width, 3, 0.4) + 5 * wave(x, size.width, 7, 1.3);
        else if (climate == 2) hills = 30 + 22 * std::fabs(wave(x, size.width, 2, 0.9)) + 8 * wave(x, size.width, 9, 2.1);
        else hills = 6 + 3 * wave(x, size.width, 5, 0.2) + (wave(x, size.width, 4, 1.0) > 0.85 ? 18 : 0);
        const int skyline = size.horizon - static_cast<int>(hills * unit);
        for (int y = 0; y < size.min_height; ++y) {
            uint8_t c;
            if (y >= size.horizon) {
                c = ramp(32, 4.0f - (y - size.horizon) * 0.02f / unit, x, y);   // ground, under the scene
            } else if (y >= skyline) {
                c = ramp(land_ramp, (climate == 2 ? 5.0f : 6.0f) + (y - skyline) * 0.04f / unit - (weather == 3 ? 2 : 0), x, y);
            } else {
                const float up = static_cast<float>(size.horizon - y) / size.horizon;   // 0 at the horizon, 1 at the top
                const float density = cloud_density(x, (size.horizon - y) / unit, size.width, weather);
                if (weather == 3)
                    c = ramp(16, 10.5f - 3.0f * up - density * 5.0f, x, y);
                else if (density > 0)
                    c = ramp(16, 15.0f - density * 6.0f, x, y);
                else
                    c = ramp(sky_ramp, 14.0f - 8.0f * up, x, y);
            }
            t->colour[static_cast<size_t>(y) * size.width + x] = c;
        }
    }
    return t;
}

} // namespace skies_local

std::string sky_file_name(int track, const SkySize& size, int weather) {
    char name[64];
    std::snprintf(name, sizeof name, "S%02d%s%d.8", track, size.tag, weather);
    return name;
}

void add_sky_files(const std::vector<TrackDesign>& designs, std::vector<ArchiveFile>& files) {
    using namespace skies_local;
    std::vector<std::pair<int, writers::Bytes>> painted;   // key: climate, weather, size
    for (const TrackDesign& t : designs) {
        for (int w = 1; w <= kSkyWeathers; ++w) {
            for (int s = 0; s < 3; ++s) {
                const int key = (t.climate * 4 + w) * 4 + s;
                const writers::Bytes* bytes = nullptr;
                for (const auto& p : painted)
                    if (p.first == key) bytes = &p.second;
                if (!bytes) {
                    painted.emplace_back(key, kit3dgen::write_pixel_map(*paint_sky(t.climate, w, kSkySizes[s])));
                    bytes = &painted.back().second;
                }
                files.push_back({"3D\\ANIM", sky_file_name(t.number, kSkySizes[s], w), *bytes});
            }
        }
    }
}
