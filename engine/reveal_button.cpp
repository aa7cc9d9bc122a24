// The reveal button's drawing: a bar picture whose right part is blanked,
// with a marker the player drags (modes 2 and 4) or that shows pixel values
// (mode 3). Fractions are in 1/100,000 of the width. For modes 2 to 4 the
// element is 8 pixels taller than its picture, which lies 4 pixels in from
// its top and bottom; the marker uses the whole height.
#include <cstdlib>

#include "engine/element_paint.h"
#include "engine/element_renderers.h"
#include "engine/element_sprites.h"
#include "engine/hotspots.h"
#include "engine/video.h"

namespace {

int32_t share_of_width(int32_t width, int32_t fraction) {
    return static_cast<int32_t>(static_cast<int64_t>(width) * fraction / 100000);
}

int32_t clamp_to_bar(const ScreenElement& e, int32_t pixels) {
    return pixels < 0 ? 0 : pixels > e.width ? e.width : pixels;
}

struct Picture {
    PaintArea area;   // where the bar picture lies
    int32_t rows;     // its rows
};

Picture picture_of(const ScreenElement& e) {
    const int32_t inset = param_of(e, 1) == 1 ? 0 : 4;
    const int32_t rows = e.height - 2 * inset;
    return {{e.x, e.y + inset, e.width, rows > 0 ? rows : 0}, rows > 0 ? rows : 0};
}

// From x + from to the bar's right end, over the picture's rows.
void blank_from(const ScreenElement& e, const Picture& picture, int32_t from, uint8_t colour) {
    fill_area_within(g_work_buffer, {e.x + from, picture.area.y, e.width - from, picture.rows}, picture.area,
                     colour);
}

void fill_run(const Picture& picture, int32_t x, int32_t width, uint8_t colour) {
    fill_area_within(g_work_buffer, {x, picture.area.y, width, picture.rows}, picture.area, colour);
}

} // namespace

void draw_reveal_button(ScreenElement& e) {
    const int32_t mode = param_of(e, 1);
    const Picture picture = picture_of(e);
    draw_frame_part_opaque(g_work_buffer, e, e.frame, e.x, picture.area.y, e.width, picture.rows);
    const int32_t f0 = share_of_width(e.width, param_of(e, 9));

    if (mode == 1) {
        blank_from(e, picture, f0, 0);
        return;
    }
    if (mode == 3) {
        // Pixel values, kept to the bar.
        const int32_t end = clamp_to_bar(e, param_of(e, 9));
        const int32_t reached = clamp_to_bar(e, param_of(e, 8));
        const int32_t stretch = clamp_to_bar(e, param_of(e, 7));
        blank_from(e, picture, end, 0);
        fill_run(picture, e.x, reached, 176);
        fill_run(picture, e.x + reached, stretch, 15);
        stamp_sprite(g_work_buffer, g_marker_sprite, e.x + clamp_to_bar(e, reached + stretch), e.y, 1);
        return;
    }

    // Modes 2 and 4: the marker stands where its hotspot is, kept within the
    // part of the bar it may reach.
    // A reach beyond the whole width (p8 above 100,000) ends at the bar's end.
    const int32_t reach = param_of(e, 8) >= 0 ? clamp_to_bar(e, share_of_width(e.width, param_of(e, 8))) : 0;
    int32_t marker_x = e.x, marker_y = e.y;
    if (param_of(e, 8) >= 0 && e.value >= 1 && e.value <= kScreenHotspotMax) {
        HotspotRect& h = g_screen_hotspots[e.value];
        if (h.x1 < e.x) h.x1 = e.x;
        if (h.x1 > e.x + reach) h.x1 = e.x + reach;
        h.x2 = h.x1 + g_marker_sprite.width;
        marker_x = h.x1;
        marker_y = h.y1;
    }
    const int32_t f = param_of(e, 8) > 0 ? marker_x - e.x : f0;
    blank_from(e, picture, f, 0);
    if (param_of(e, 8) >= 0) blank_from(e, picture, reach, 176);
    if (mode == 4) fill_run(picture, e.x + f0 < marker_x ? e.x + f0 : marker_x, std::abs(marker_x - e.x - f0), 15);
    if (param_of(e, 8) >= 0) stamp_sprite(g_work_buffer, g_marker_sprite, marker_x, marker_y, 1);
}
