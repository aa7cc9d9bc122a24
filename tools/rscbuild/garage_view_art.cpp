// The garage screen with the big 3D view: a TV gallery's desk round the
// view's screen (clock windows on the top rail, the followed car's panel
// and the track map above the view, the camera column at the left with its
// labels, the layout switch and the player's cars' read-outs at the right,
// the race monitor's screen below, the drivers' strip at the bottom), and
// the camera and follow buttons, the monitor's arrows and knob, the start
// number pictures and the monitor rows' place dots. Places come from
// race/garage_view_layout.h.
#include <string>

#include "race/garage_view_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace garage_view_art_local {

void label(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t ink,
           Align align = Align::Left) {
    draw_text(c, x, y, w, text, size, true, ink, align, grey(1));
}

// A recessed read-out window.
void window(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x - 2, y - 2, w + 4, h + 4, grey(1));
    frame_rect(c, x - 3, y - 3, w + 6, h + 6, steel(7));
}

// A raised plate of the desk.
void plate(Canvas& c, int x, int y, int w, int h) {
    draw_panel(c, x, y, w, h, grey(7), grey(12), grey(3), grey(1));
}

// A small drawn button with a caption and a picture of the layout it gives.
void layout_button(Canvas& c, const GarageRect& r, bool large_view, const char* caption) {
    draw_panel(c, r.x1, r.y1, r.width(), r.height(), steel(6), steel(11), steel(2), grey(1));
    const int w = large_view ? 12 : 10, h = large_view ? 11 : 6;
    fill_rect(c, r.x1 + 3, r.y1 + (r.height() - h) / 2, w, h, grey(1));
    frame_rect(c, r.x1 + 3, r.y1 + (r.height() - h) / 2, w, h, steel(13));
    label(c, r.x1 + 16, r.y1 + 4, r.width() - 17, caption, 8, gold(14));
}

Canvas make_garage_picture() {
    Canvas c = make_canvas(640, 480, grey(4));
    // The top rail with the clocks and the camera's name.
    fill_rect(c, 0, 0, 640, 30, grey(6));
    draw_line(c, 0, 29, 639, 29, grey(2));
    label(c, 64, kClockY - 1, 34, "Time", 9, steel(13));
    window(c, kTimeOfDayX, kClockY, kClockWidth, 8);
    label(c, 188, kClockY - 1, 60, "Session", 9, steel(13));
    window(c, kElapsedX, kClockY, kClockWidth, 8);
    window(c, kCameraNameX, kClockY, kCameraNameWidth, 8);

    // The followed car's panel (the large view covers it whole).
    plate(c, kGarageViewX, 31, 432 - kGarageViewX, 69);
    window(c, kFollowedNameX, kFollowedNameY, kFollowedNameWidth, 9);
    fill_rect(c, kFollowedNumberX - 2, kFollowedNumberY - 2, 30, 18, grey(1));
    label(c, kFollowedNameX - 48, kFollowedNameY, 44, "Driver", 9, gold(14), Align::Right);
    label(c, kAheadButton.x1, 38, 120, "Car ahead", 9, gold(14));
    label(c, 356, 38, 76, "Car behind", 9, gold(14), Align::Right);
    window(c, kAheadGapX, kGapY, kGapWidth, 9);
    window(c, kBehindGapX, kGapY, kGapWidth, 9);
    label(c, kAheadGapX, kGapY + 12, kGapWidth, "Gap ahead", 8, steel(13), Align::Centre);
    label(c, kBehindGapX, kGapY + 12, kGapWidth, "Gap behind", 8, steel(13), Align::Centre);
    for (const GarageRect& b : {kAheadButton, kBehindButton})
        draw_panel(c, b.x1, b.y1 - 26, b.width(), b.height() + 26, steel(5), steel(10), steel(2), grey(1));
    for (int x : {kAheadNumberX, kBehindNumberX}) fill_rect(c, x - 2, kNeighbourNumberY - 2, 19, 14, grey(1));
    for (int x : {kAheadNameX, kBehindNameX}) fill_rect(c, x, kNeighbourNameY - 1, kNeighbourNameWidth, 10, grey(1));
    // Arrows: the car ahead to the left, the car behind to the right.
    for (int i = 0; i < 6; ++i) {
        draw_line(c, kAheadButton.x1 + 6 + i, 58 - i, kAheadButton.x1 + 6 + i, 58 + i, gold(12));
        draw_line(c, kBehindButton.x2 - 6 - i, 58 - i, kBehindButton.x2 - 6 - i, 58 + i, gold(12));
    }

    // The track map's screen at the top right.
    draw_panel(c, kGarageMapX - 4, kGarageMapY - 4, kGarageMapWidth + 8, kGarageMapHeight + 8, grey(6), grey(13),
               grey(2), grey(1));
    fill_rect(c, kGarageMapX, kGarageMapY, kGarageMapWidth, kGarageMapHeight, steel(1));

    // The view's screen in its bezel; the large view reaches up over the
    // followed car's panel.
    fill_rect(c, kGarageViewX - 3, kGarageViewSmallY - 3, kGarageViewWidth + 6, kGarageViewSmallHeight + 6, steel(9));
    fill_rect(c, kGarageViewX - 2, kGarageViewSmallY - 2, kGarageViewWidth + 4, kGarageViewSmallHeight + 4, steel(4));
    fill_rect(c, kGarageViewX, kGarageViewSmallY, kGarageViewWidth, kGarageViewSmallHeight, grey(0));

    // The camera column: the follow buttons, then the cameras.
    plate(c, 4, 32, 54, 100);
    label(c, 4, 34, 54, "Follow", 8, gold(14), Align::Centre);
    plate(c, 4, 196, 54, 210);
    label(c, 4, 202, 54, "Cameras", 8, gold(14), Align::Centre);

    // The right column: the layout switch and the player's cars.
    plate(c, 576, 34, 62, 56);
    layout_button(c, kLargeLayoutButton, true, "Big");
    layout_button(c, kSmallLayoutButton, false, "Small");
    plate(c, kOwnPanelX - 2, kOwnPanelY - 2, kOwnPanelWidth + 2, 220);
    for (int k = 0; k < 2; ++k) {
        label(c, kOwnPanelX, kOwnCarBlockY[k] - 14, kOwnPanelWidth, k == 0 ? "Your car 1" : "Your car 2", 8,
              gold(14), Align::Centre);
        for (int j = 0; j < 3; ++j) window(c, kOwnPanelX + 2, kOwnCarBlockY[k] + kOwnLineStep * j, kOwnPanelWidth - 4, 8);
    }

    // The race monitor's screen with its two columns of rows.
    draw_panel(c, 70, 328, 540, 86, grey(6), grey(13), grey(2), grey(1));
    fill_rect(c, 76, 331, 496, 63, steel(1));
    draw_line(c, 304, 331, 304, 393, steel(5));
    for (int k = 0; k < 2; ++k)
        for (int r = 0; r < 3; ++r)
            if (r % 2 == 1) fill_rect(c, kMonitorRowX[k] - 30, kMonitorRowY[r], kMonitorRowWidth + 30, kMonitorRowHeight, steel(2));
    label(c, 76, 397, 200, "Race monitor", 9, gold(14));
    fill_rect(c, 580, 331, 26, 63, grey(3));
    fill_rect(c, kMonitorKnobX + 2, kMonitorKnobTop - 1, 5, kMonitorKnobBottom - kMonitorKnobTop + 8, grey(1));

    // The drivers' strip along the bottom.
    fill_rect(c, 0, 416, 640, 64, grey(3));
    draw_line(c, 0, 416, 639, 416, steel(8));
    for (int x : {3, 356}) {
        fill_rect(c, x - 2, 420, 30, 30, grey(1));
        frame_rect(c, x - 3, 419, 32, 32, steel(9));
    }
    label(c, 40, 428, 200, "Your drivers", 10, gold(14));
    label(c, 40, 444, 260, "Click a driver to follow his car", 8, steel(13));
    return c;
}

// --- the buttons' pictures ------------------------------------------------

// A button face: raised (frame 1) or pressed and lit (frame 2).
Canvas button_face(int w, int h, bool down) {
    Canvas c = make_canvas(w, h);
    if (down) draw_panel(c, 0, 0, w, h, green(7), green(3), green(11), grey(1));
    else draw_panel(c, 0, 0, w, h, steel(6), steel(11), steel(2), grey(1));
    return c;
}

uint8_t ink(bool down) { return down ? gold(15) : grey(28); }

// A small car seen from above, nose up.
void car_from_above(Canvas& c, int cx, int cy, uint8_t body) {
    fill_rect(c, cx - 3, cy - 8, 6, 17, body);
    fill_rect(c, cx - 7, cy - 9, 14, 3, body);   // front wing
    fill_rect(c, cx - 7, cy + 7, 14, 3, body);   // rear wing
    for (int side : {-1, 1}) {
        fill_rect(c, cx + side * 6 - 1, cy - 6, 3, 5, grey(2));
        fill_rect(c, cx + side * 6 - 1, cy + 2, 3, 5, grey(2));
    }
    fill_rect(c, cx - 1, cy - 2, 2, 3, grey(2));
}

// A film camera: body, lens and two reels.
void film_camera(Canvas& c, int x, int y, uint8_t colour) {
    fill_rect(c, x, y + 6, 14, 8, colour);
    fill_rect(c, x + 14, y + 8, 4, 4, colour);
    for (int r : {0, 8}) {
        fill_rect(c, x + r + 1, y, 5, 5, colour);
        put_pixel(c, x + r + 3, y + 2, grey(2));
    }
}

Canvas make_camera_button(const std::string& name, int w, int h, bool down) {
    Canvas c = button_face(w, h, down);
    const uint8_t i = ink(down);
    if (name == "garage_cam_overhead") {
        film_camera(c, 11, 3, i);
        for (int k = 0; k < 3; ++k) draw_line(c, 19 - k, 17 + k, 21 + k, 17 + k, i);
        car_from_above(c, 20, 27, red(12));
    } else if (name == "garage_cam_auto") {
        film_camera(c, 4, 4, i);
        label(c, 0, 20, w, "AUTO", 9, i, Align::Centre);
    } else if (name == "garage_cam_onboard") {
        // A steering wheel seen from the cockpit.
        for (int a = 0; a < 64; ++a) {
            static const int dx[16] = {0, 4, 7, 9, 10, 9, 7, 4, 0, -4, -7, -9, -10, -9, -7, -4};
            static const int dy[16] = {-10, -9, -7, -4, 0, 4, 7, 9, 10, 9, 7, 4, 0, -4, -7, -9};
            put_pixel(c, 20 + dx[a % 16], 17 + dy[a % 16], i);
            put_pixel(c, 20 + dx[a % 16] * 9 / 10, 17 + dy[a % 16] * 9 / 10, i);
        }
        fill_rect(c, 11, 16, 19, 3, i);
        fill_rect(c, 19, 18, 3, 8, i);
        label(c, 0, 28, w, "ON BOARD", 7, i, Align::Centre);
    } else if (name == "garage_cam_tv") {
        // A TV camera on its tripod.
        fill_rect(c, 9, 6, 18, 10, i);
        fill_rect(c, 27, 8, 5, 6, i);
        fill_rect(c, 12, 3, 6, 3, i);
        draw_line(c, 18, 16, 11, 30, i);
        draw_line(c, 18, 16, 25, 30, i);
        draw_line(c, 18, 16, 18, 30, i);
        label(c, 28, 20, 12, "TV", 7, i);
    } else if (name == "garage_follow_leader") {
        // The leader's chequered flag.
        draw_line(c, 9, 6, 9, 32, i);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                fill_rect(c, 10 + 4 * x, 6 + 4 * y, 4, 4, (x + y) % 2 ? grey(2) : grey(30));
        label(c, 10, 24, 28, "1st", 9, i, Align::Centre);
    }
    return c;
}

// The number button: a frame round a window through which the remembered
// start number shows (colour 0, transparent), a finger pointing at it.
Canvas make_number_button(bool down) {
    Canvas c = button_face(38, 36, down);
    fill_rect(c, 4, 4, 31, 20, 0);
    label(c, 0, 25, 38, "Follow", 8, ink(down), Align::Centre);
    return c;
}

Canvas make_arrow_button(int w, int h, int direction, bool down) {
    // direction: 0 up, 1 down, 2 left, 3 right.
    Canvas c = button_face(w, h, down);
    const uint8_t i = ink(down);
    const int cx = w / 2, cy = h / 2;
    for (int k = 0; k < 5; ++k) {
        switch (direction) {
        case 0: draw_line(c, cx - k, cy - 3 + k, cx + k, cy - 3 + k, i); break;
        case 1: draw_line(c, cx - k, cy + 2 - k, cx + k, cy + 2 - k, i); break;
        case 2: draw_line(c, cx - 3 + k, cy - k, cx - 3 + k, cy + k, i); break;
        default: draw_line(c, cx + 2 - k, cy - k, cx + 2 - k, cy + k, i); break;
        }
    }
    return c;
}

Canvas make_knob() {
    Canvas c = make_canvas(9, 5);
    draw_panel(c, 0, 0, 9, 5, gold(11), gold(14), gold(5), grey(1));
    return c;
}

// A start number on a white plate (frame = number; the blank frame shows
// nothing).
Canvas make_number_plate(int number, int w, int h, int size) {
    Canvas c = make_canvas(w, h);
    if (number <= 0) return c;
    fill_rect(c, 0, 0, w, h, grey(29));
    frame_rect(c, 0, 0, w, h, grey(3));
    draw_text(c, 0, (h - text_line_height(size, true)) / 2, w, std::to_string(number), size, true, grey(1),
              Align::Centre);
    return c;
}

// A start number's digits alone, light on the dark window under them.
Canvas make_number_digits(int number, int w, int h, int size) {
    Canvas c = make_canvas(w, h);
    if (number <= 0) return c;
    draw_text(c, 0, (h - text_line_height(size, true)) / 2, w, std::to_string(number), size, true, gold(15),
              Align::Centre);
    return c;
}

// A monitor row's place: a round dot with the place number.
Canvas make_place_dot(int place) {
    Canvas c = make_canvas(20, 15);
    const uint8_t face = place == 1 ? gold(12) : place <= 3 ? steel(12) : steel(7);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) {
            const int dx = 2 * x - 19, dy = 2 * y - 14;
            if (dx * dx * 196 + dy * dy * 361 <= 361 * 196) put_pixel(c, x, y, face);
        }
    draw_text(c, 0, 2, 20, std::to_string(place), 9, true, grey(1), Align::Centre);
    return c;
}

template <typename Make>
writers::Bytes two_frames(bool coded, Make make) {
    std::vector<Canvas> frames{make(false), make(true)};
    return coded ? coded_set(frames) : raw_set(frames);
}

} // namespace garage_view_art_local

bool is_garage_view_art(const std::string& name) {
    return name == "race3d_picture" || name == "garage_cam_overhead" || name == "garage_cam_auto" ||
           name == "garage_cam_onboard" || name == "garage_cam_tv" || name == "garage_follow_leader" ||
           name == "garage_follow_number" || name == "garage_tv_prev" || name == "garage_tv_next" ||
           name == "garage_monitor_up" || name == "garage_monitor_down" || name == "garage_monitor_knob" ||
           name == "garage_neighbour_numbers" || name == "garage_followed_number" || name == "garage_monitor_dots";
}

writers::Bytes make_garage_view_art(const CatalogueEntry& e, size_t budget) {
    using namespace garage_view_art_local;
    const std::string& n = e.name;
    if (n == "race3d_picture") {
        writers::Bytes bytes = encode_picture_entry(make_garage_picture());
        if (bytes.size() > budget) return make_picture_art(e, budget);
        return bytes;
    }
    if (n == "garage_cam_overhead" || n == "garage_cam_auto" || n == "garage_follow_leader")
        return two_frames(false, [&](bool down) { return make_camera_button(n, 40, 38, down); });
    if (n == "garage_cam_onboard") return two_frames(false, [&](bool down) { return make_camera_button(n, 40, 37, down); });
    if (n == "garage_cam_tv") return two_frames(false, [&](bool down) { return make_camera_button(n, 40, 36, down); });
    if (n == "garage_follow_number") return two_frames(true, make_number_button);
    if (n == "garage_tv_prev") return two_frames(false, [](bool down) { return make_arrow_button(19, 14, 2, down); });
    if (n == "garage_tv_next") return two_frames(false, [](bool down) { return make_arrow_button(19, 14, 3, down); });
    if (n == "garage_monitor_up") return two_frames(false, [](bool down) { return make_arrow_button(17, 16, 0, down); });
    if (n == "garage_monitor_down") return two_frames(false, [](bool down) { return make_arrow_button(17, 17, 1, down); });
    if (n == "garage_monitor_knob") return raw_set({make_knob()});
    std::vector<Canvas> frames;
    if (n == "garage_neighbour_numbers") {
        for (int f = 1; f <= 30; ++f) frames.push_back(make_number_digits(f < 30 ? f : 0, 15, 10, 9));
    } else if (n == "garage_followed_number") {
        for (int f = 1; f <= 30; ++f) frames.push_back(make_number_plate(f, 26, 14, 11));
    } else {
        for (int f = 1; f <= 24; ++f) frames.push_back(make_place_dot(f));
    }
    return coded_set(frames);
}
