// The weekend panel bar at the foot of the session screens: the bar's
// picture with one player (each car's photo and number plate, lap and best
// time windows, lap / next stop read-outs with the progress bar between
// them, the fuel gauge, the load groove, speed and gear, the shared set-up
// and pit buttons with the pit lamp), the several players' strip (a block
// per player), and the bar's buttons, lamp, fuel gauge frame and knobs.
// Places follow the bar's elements in race/weekend_panel_bar.cpp.
#include <stdexcept>
#include <string>

#include "race/panel_bar_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace panel_bar_art_local {

namespace PBL = panel_bar_layout;

constexpr int kTop = 414;   // the bar's first screen row

void label(Canvas& c, int x, int y, int w, const std::string& text, uint8_t ink, Align align = Align::Left) {
    draw_text(c, x, y - kTop, w, text, 8, true, ink, align, grey(1));
}

// A recessed read-out window around a display at (x, y) of w x h.
void window(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x - 2, y - kTop - 2, w + 4, h + 4, grey(1));
    frame_rect(c, x - 3, y - kTop - 3, w + 6, h + 6, steel(8));
}

// One car's half of the bar; dx is its shift to the right.
void car_block(Canvas& c, int dx, const char* name) {
    // Photo frame and number plate at the left edge.
    fill_rect(c, dx + 1, 420 - kTop, 30, 30, grey(1));
    frame_rect(c, dx, 419 - kTop, 32, 32, steel(9));
    fill_rect(c, dx + 1, 451 - kTop, 30, 27, grey(2));
    // Lap and best times, right of the start number's plate.
    const int tx = dx + PBL::kTimeWindowX, tw = PBL::kTimeWindowW, th = PBL::kTimeWindowH;
    label(c, tx, 421, tw, "Lap time", gold(13));
    window(c, tx, PBL::kLapTimeY, tw, th);
    label(c, tx, 449, tw, "Best", gold(13));
    window(c, tx, PBL::kBestY, tw, th);
    // Lap, progress to the next stop, the stop's lap.
    label(c, dx + 98, 421, 24, "Lap", gold(13));
    window(c, dx + 100, 434, 18, 12);
    window(c, dx + 127, 436, 29, 7);
    label(c, dx + 161, 421, 30, "Stop", gold(13));
    window(c, dx + 166, 434, 18, 12);
    // The driving load: its caption left of the groove the knob runs in
    // (light to hard), clear of the knob at its left end.
    label(c, dx + PBL::kLoadCaptionX, PBL::kLoadCaptionY, 20, "Load", steel(13));
    const int left = dx + PBL::kLoadLeft, groove = PBL::kLoadMax + PBL::kLoadKnobW, y = PBL::kLoadY - kTop;
    fill_rect(c, left, y + 5, groove, 4, grey(1));
    frame_rect(c, left - 1, y + 4, groove + 2, 6, steel(7));
    for (int k = 0; k <= 4; ++k) draw_line(c, left + 8 + 11 * k, y + 12, left + 8 + 11 * k, y + 15, steel(10));
    // Fuel: the gauge's well and the litres under it.
    label(c, dx + 211, 418, 30, "Fuel", gold(13), Align::Centre);
    fill_rect(c, dx + 212, 428 - kTop, 28, 31, grey(1));
    window(c, dx + 216, 463, 20, 12);
    // Speed and gear.
    label(c, dx + 241, 450, 26, "km/h", steel(13));
    window(c, dx + 248, 463, 19, 13);
    label(c, dx + 266, 437, 12, "G", steel(13), Align::Centre);
    window(c, dx + 267, 449, 8, 12);
    // The driver's car name along the block's foot.
    (void)name;
}

Canvas make_single_bar() {
    Canvas c = make_canvas(640, 480 - kTop);
    fill_gradient_v(c, 0, 0, 640, c.height, grey(7), grey(3));
    draw_line(c, 0, 0, 639, 0, steel(9));
    draw_line(c, 0, 1, 639, 1, grey(1));
    car_block(c, 0, "Car 1");
    car_block(c, 353, "Car 2");
    // The shared middle: set-up and pit buttons sit here, the pit lamp and
    // the lap of the next pit call under them.
    fill_rect(c, 285, 416 - kTop, 71, 44, grey(2));
    fill_rect(c, 290, 460 - kTop, 40, 18, grey(1));
    window(c, 332, 465, 14, 12);
    // Between the cars: a divider.
    draw_line(c, 356, 2, 356, c.height - 1, steel(9));
    draw_line(c, 357, 2, 357, c.height - 1, grey(1));
    return c;
}

// A small push button with a caption: up, or pressed in (frame 2).
Canvas make_button(int w, int h, const std::string& text, bool in, uint8_t face) {
    Canvas c = make_canvas(w, h);
    if (in) draw_panel(c, 0, 0, w, h, face, grey(2), grey(20), grey(1));
    else draw_panel(c, 0, 0, w, h, face, grey(24), grey(3), grey(1));
    const int size = fit_text_size(text, w - 4, 9, true);
    draw_text(c, in ? 1 : 0, (h - text_line_height(size, true)) / 2 + (in ? 1 : 0), w, text, size, true, grey(31),
              Align::Centre, grey(1));
    return c;
}

// A greyed button: the caption dim on a flat face.
Canvas make_greyed_button(int w, int h, const std::string& text) {
    Canvas c = make_canvas(w, h);
    draw_panel(c, 0, 0, w, h, grey(8), grey(11), grey(5), grey(2));
    const int size = fit_text_size(text, w - 4, 9, true);
    draw_text(c, 0, (h - text_line_height(size, true)) / 2, w, text, size, true, grey(13), Align::Centre, grey(6));
    return c;
}

// An arrow button, up (one lap later) or down (earlier).
Canvas make_arrow(bool up, bool in) {
    Canvas c = make_canvas(15, 15);
    draw_panel(c, 0, 0, 15, 15, in ? steel(5) : steel(8), in ? grey(3) : steel(13), in ? steel(13) : grey(3),
               grey(1));
    for (int i = 0; i < 5; ++i) {
        const int y = up ? 5 + i : 9 - i;
        draw_line(c, 7 - i + (in ? 1 : 0), y + (in ? 1 : 0), 7 + i + (in ? 1 : 0), y + (in ? 1 : 0), grey(30));
    }
    return c;
}

// The pit lamp: dark, amber (signalled), red (in the box).
Canvas make_pit_lamp(int state) {
    Canvas c = make_canvas(36, 14);
    draw_panel(c, 0, 0, 36, 14, grey(6), grey(12), grey(2), grey(1));
    const uint8_t lit = state == 1 ? grey(4) : state == 2 ? gold(14) : red(13);
    fill_rect(c, 3, 3, 8, 8, lit);
    draw_text(c, 12, 2, 23, "PIT", 8, true, state == 1 ? grey(14) : grey(31), Align::Centre, grey(1));
    return c;
}

// The fuel gauge's frame: open inside, where the level rises in its colour.
Canvas make_fuel_frame() {
    Canvas c = make_canvas(26, 29);
    frame_rect(c, 0, 3, 26, 26, steel(10));
    fill_rect(c, 9, 0, 8, 3, steel(10));
    for (int k = 1; k < 5; ++k) draw_line(c, 1, 3 + 5 * k, 3, 3 + 5 * k, steel(13));
    return c;
}

// A slider knob: a grip with a line across it.
Canvas make_knob(int w, int h) {
    Canvas c = make_canvas(w, h);
    draw_panel(c, 1, 0, w - 2, h, steel(9), steel(14), steel(3), grey(1));
    draw_line(c, w / 2, 2, w / 2, h - 3, gold(14));
    return c;
}

// The several players' strip: one block per player with its buttons' well,
// the two photo places and the load grooves.
Canvas make_strip() {
    // 66 rows fill its budget exactly (the strip stands at row 413).
    Canvas c = make_canvas(640, 66);
    fill_gradient_v(c, 0, 0, 640, 66, grey(7), grey(3));
    draw_line(c, 0, 0, 639, 0, steel(9));
    for (int k = 0; k < 4; ++k) {
        const int x = 160 * k;
        if (k > 0) draw_line(c, x, 2, x, 65, steel(8));
        fill_rect(c, x + 33, 8, 94, 40, grey(2));
        for (int photo : {6, 128}) {
            fill_rect(c, x + photo - 1, 19, 28, 28, grey(1));
            frame_rect(c, x + photo - 2, 18, 30, 30, steel(9));
        }
        for (int j = 0; j < 2; ++j) {
            const int s = 18 + 80 * (2 * k + j) - x;
            fill_rect(c, x + s, 55, 46, 3, grey(1));
            frame_rect(c, x + s - 1, 54, 48, 5, steel(7));
        }
    }
    return c;
}

// The plate under a driver's photo on the strip of several players: the
// photo's frame continued into a foot.
Canvas make_photo_foot() {
    Canvas c = make_canvas(28, 4);
    fill_rect(c, 0, 0, 28, 4, steel(9));
    draw_line(c, 0, 3, 27, 3, steel(4));
    draw_line(c, 0, 0, 27, 0, steel(12));
    return c;
}

// Per player's button colours: red, blue, green, gold.
uint8_t player_face(int k) {
    switch (k) {
    case 1: return red(9);
    case 2: return steel(8);
    case 3: return green(8);
    default: return gold(9);
    }
}

} // namespace panel_bar_art_local

bool is_panel_bar_art(const std::string& name) {
    return name == "panel_bar_single" || name.rfind("panel_", 0) == 0 || name == "driver_strip_bg" ||
           name == "driver_strip_marker";
}

writers::Bytes make_panel_bar_art(const CatalogueEntry& e, size_t budget) {
    using namespace panel_bar_art_local;
    (void)budget;
    if (e.name == "panel_bar_single") return raw_set({make_single_bar()});
    if (e.name == "driver_strip_bg") return raw_set({make_strip()});
    if (e.name == "driver_strip_marker") return raw_set({make_photo_foot()});
    if (e.name == "panel_stop_later") return raw_set({make_arrow(true, false), make_arrow(true, true)});
    if (e.name == "panel_stop_earlier") return raw_set({make_arrow(false, false), make_arrow(false, true)});
    if (e.name == "panel_participants_btn")
        return raw_set({make_button(42, 15, "Drivers", false, steel(7)), make_button(42, 15, "Drivers", true, steel(6))});
    if (e.name == "panel_setup_btn")
        return raw_set({make_button(67, 19, "Set-up", false, steel(7)), make_greyed_button(67, 19, "Set-up")});
    if (e.name == "panel_pit_btn")
        return raw_set({make_button(67, 20, "Pit", false, red(8)), make_greyed_button(67, 20, "Pit")});
    if (e.name == "panel_pit_indicator") return raw_set({make_pit_lamp(1), make_pit_lamp(2), make_pit_lamp(3)});
    if (e.name == "panel_fuel_bar") return coded_set({make_fuel_frame()});
    if (e.name == "panel_load_slider") return coded_set({make_knob(18, 14)});
    if (e.name == "panel_load_slider_multi") return coded_set({make_knob(12, 14)});
    for (int k = 1; k <= 4; ++k) {
        const std::string p = "panel_p" + std::to_string(k) + "_";
        if (e.name == p + "pit_btn")
            return raw_set({make_button(44, 18, "Pit", false, player_face(k)), make_button(44, 18, "Pit", true, player_face(k))});
        if (e.name == p + "participants_btn")
            return raw_set({make_button(44, 18, "Drivers", false, player_face(k)),
                            make_button(44, 18, "Drivers", true, player_face(k))});
        if (e.name == p + "setup_btn")
            return raw_set({make_button(51, 17, "Set-up", false, player_face(k)),
                            make_button(51, 17, "Set-up", true, player_face(k))});
    }
    throw std::runtime_error("no panel bar art for " + e.name);
}
