#include "tools/moviegen/tunnel_clip.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "tools/artkit/vector_art.h"

namespace tunnel_clip_local {

// The car's place in the drawing (wind_tunnel_clip.svg) and the section's
// ends: the smoke leaves the nozzle and dies in the diffuser.
constexpr int kCarX = 24, kCarY = 126, kCarWidth = 262, kCarHeight = 57;
constexpr int kNozzleX = 42, kDiffuserX = 272;
// The road's belt and its marks.
constexpr int kRoadTop = 186, kRoadMarkHeight = 4, kRoadMarkPeriod = 32, kRoadMarkWidth = 10;
// A puff of smoke: lit for 12 of every 16 pixels, moving 4 pixels a frame
// (16 frames: four periods, so the loop closes).
constexpr int kPuffPeriod = 16, kPuffLength = 12, kStep = 4;
// The streamlines' heights at the nozzle, top to bottom, and how far each
// keeps from the car.
constexpr int kLines = 5;
constexpr int kLineY[kLines] = {64, 82, 100, 116, 130};
constexpr int kLineGap[kLines] = {62, 46, 30, 16, 5};

art::RgbaImage read_png(const std::filesystem::path& file) {
    art::RgbaImage image;
    std::string error;
    if (!art::read_png_rgba(file.string(), image, &error)) throw std::runtime_error(error);
    return image;
}

uint8_t nearest(const writers::Palette& p, int r, int g, int b) {
    long best = LONG_MAX;
    uint8_t index = 1;
    for (int k = 1; k < 192; ++k) {
        const long dr = p[k * 3] * 4 - r, dg = p[k * 3 + 1] * 4 - g, db = p[k * 3 + 2] * 4 - b;
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < best) {
            best = d;
            index = static_cast<uint8_t>(k);
        }
    }
    return index;
}

// The top of the car's outline in each column of the clip (INT_MAX where
// there is no car), read from the car's own drawing, then widened ahead of
// the car and smoothed: the smoke rises before it reaches the nose.
std::vector<int> car_envelope(const art::RgbaImage& car, int width) {
    std::vector<int> top(static_cast<size_t>(width), INT_MAX);
    for (int x = kCarX; x < std::min(width, kCarX + kCarWidth); ++x) {
        const int cx = (x - kCarX) * car.width / kCarWidth;
        for (int cy = 0; cy < car.height; ++cy)
            if (car.pixels[(static_cast<size_t>(cy) * car.width + cx) * 4 + 3] >= 128) {
                top[static_cast<size_t>(x)] = kCarY + cy * kCarHeight / car.height;
                break;
            }
    }
    std::vector<int> ahead(top.size(), INT_MAX);
    for (int x = 0; x < width; ++x)
        for (int k = std::max(0, x - 8); k < std::min(width, x + 40); ++k) ahead[x] = std::min(ahead[x], top[k]);
    std::vector<int> smooth(top.size(), INT_MAX);
    for (int x = 0; x < width; ++x) {
        long sum = 0;
        int n = 0;
        for (int k = std::max(0, x - 7); k <= std::min(width - 1, x + 7); ++k) {
            sum += ahead[k] == INT_MAX ? 400 : ahead[k];
            ++n;
        }
        smooth[x] = static_cast<int>(sum / n);
    }
    return smooth;
}

} // namespace tunnel_clip_local

std::vector<std::vector<uint8_t>> make_tunnel_clip_frames(int width, int height, const writers::Palette& screen,
                                                          const std::filesystem::path& rendered_art) {
    using namespace tunnel_clip_local;
    const art::RgbaImage room = read_png(rendered_art / "wind_tunnel_clip.png");
    if (room.width != width || room.height != height)
        throw std::runtime_error("wind_tunnel_clip.png: not the clip's size");
    const art::Canvas base = art::quantise_with_team_paint(room, screen, 1, 191, false);
    const std::vector<int> envelope = car_envelope(read_png(rendered_art / "car_side.png"), width);
    const uint8_t smoke = nearest(screen, 236, 240, 246), haze = nearest(screen, 150, 162, 176);
    const uint8_t mark = nearest(screen, 210, 214, 220);
    std::vector<std::vector<uint8_t>> frames;
    for (int f = 0; f < kTunnelClipFrames; ++f) {
        std::vector<uint8_t> px = base.pixels;
        auto put = [&](int x, int y, uint8_t c) {
            if (x >= 0 && x < width && y >= 0 && y < height) px[static_cast<size_t>(y) * width + x] = c;
        };
        const int shift = f * kStep;
        for (int line = 0; line < kLines; ++line)
            for (int x = kNozzleX; x < kDiffuserX; ++x) {
                const int along = ((x - shift) % kPuffPeriod + kPuffPeriod) % kPuffPeriod;
                if (along >= kPuffLength) continue;
                const int y = std::min(kLineY[line], envelope[x] - kLineGap[line]);
                // The puff's head bright, its tail a haze.
                put(x, y, along >= kPuffLength - 8 ? smoke : haze);
                if (along >= kPuffLength - 5) put(x, y + 1, haze);
            }
        for (int x = 0; x < width; ++x) {
            const int along = ((x - shift) % kRoadMarkPeriod + kRoadMarkPeriod) % kRoadMarkPeriod;
            if (along >= kRoadMarkWidth || x < 22 || x > 290) continue;
            for (int y = kRoadTop; y < kRoadTop + kRoadMarkHeight; ++y) {
                const size_t i = static_cast<size_t>(y) * width + x;
                if (base.pixels[i] == px[i]) put(x, y, mark);
            }
        }
        frames.push_back(std::move(px));
    }
    return frames;
}
