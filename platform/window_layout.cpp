/*
 * Places the 640x480 screen in a window of any size and maps pointer positions both ways, with
 * 64-bit products so large views cannot overflow.
 */
#include "platform/window_layout.h"

#include <algorithm>

#include "platform/display.h"

namespace plat {

ViewRect fit_view(int out_w, int out_h) {
    ViewRect r;
    int scale = std::min(out_w / kScreenWidth, out_h / kScreenHeight);
    if (scale >= 1) {
        r.w = kScreenWidth * scale;
        r.h = kScreenHeight * scale;
    } else if (out_w * 3 <= out_h * 4) {
        r.w = std::max(out_w, 1);
        r.h = std::max(out_w * 3 / 4, 1);
    } else {
        r.h = std::max(out_h, 1);
        r.w = std::max(out_h * 4 / 3, 1);
    }
    r.x = (out_w - r.w) / 2;
    r.y = (out_h - r.h) / 2;
    return r;
}

int default_scale(int desk_w, int desk_h) {
    constexpr int kFrame = 64;   // title bar and borders
    return std::max(1, std::min(desk_w / kScreenWidth, (desk_h - kFrame) / kScreenHeight));
}

void window_to_game(const ViewRect& view, int wx, int wy, int& px, int& py) {
    int64_t x = static_cast<int64_t>(wx - view.x) * kScreenWidth;
    int64_t y = static_cast<int64_t>(wy - view.y) * kScreenHeight;
    // A point left of or above the view gives -1 and so clamps to pixel 0.
    px = static_cast<int>(std::clamp<int64_t>(x >= 0 ? x / view.w : -1, 0, kScreenWidth - 1));
    py = static_cast<int>(std::clamp<int64_t>(y >= 0 ? y / view.h : -1, 0, kScreenHeight - 1));
}

void game_to_window(const ViewRect& view, int px, int py, int& wx, int& wy) {
    // The doubled coordinate plus one aims at the pixel's centre: at scale 2, pixel 10 lands 21
    // points into the view.
    wx = view.x + static_cast<int>((static_cast<int64_t>(px) * 2 + 1) * view.w / (2 * kScreenWidth));
    wy = view.y + static_cast<int>((static_cast<int64_t>(py) * 2 + 1) * view.h / (2 * kScreenHeight));
}

} // namespace plat
