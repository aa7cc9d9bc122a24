#include "race/screen_paint.h"

#include <algorithm>
#include <cstring>

#include "engine/video.h"

void paint_fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    const int32_t x0 = std::max(x, 0), x1 = std::min(x + w, kScreenWidth);
    if (x0 >= x1) return;
    for (int32_t yy = std::max(y, 0); yy < std::min(y + h, kScreenHeight); ++yy) {
        std::memset(g_work_buffer + yy * kScreenWidth + x0, colour, static_cast<size_t>(x1 - x0));
        std::memset(g_background_buffer + yy * kScreenWidth + x0, colour, static_cast<size_t>(x1 - x0));
    }
}

void paint_frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    paint_fill(x, y, w, 1, colour);
    paint_fill(x, y + h - 1, w, 1, colour);
    paint_fill(x, y, 1, h, colour);
    paint_fill(x + w - 1, y, 1, h, colour);
}

void paint_restore(const std::vector<uint8_t>& picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (picture.size() != static_cast<size_t>(kScreenBytes)) return;
    const int32_t x0 = std::max(x, 0), x1 = std::min(x + w, kScreenWidth);
    if (x0 >= x1) return;
    for (int32_t yy = std::max(y, 0); yy < std::min(y + h, kScreenHeight); ++yy) {
        const size_t at = static_cast<size_t>(yy) * kScreenWidth + x0;
        std::memcpy(g_work_buffer + at, picture.data() + at, static_cast<size_t>(x1 - x0));
        std::memcpy(g_background_buffer + at, picture.data() + at, static_cast<size_t>(x1 - x0));
    }
}
