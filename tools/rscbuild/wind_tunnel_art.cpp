// The wind tunnel: the measuring room with the tunnel's window (where the
// film runs), the gauges' frames and labels, the control desk with its
// labelled buttons, the wing pictures at every angle, the lamps and the
// suspension's spring, drawn to development/wind_tunnel_layout.h.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "development/wind_tunnel_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace wind_tunnel_art_local {

namespace L = wind_tunnel_layout;

// Turns every pixel still holding 0 into grey(1); callers run it after all drawing, so it catches
// whatever the drawing left unpainted.
void black_background(Canvas& c) {
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
}

// Draws one state of a button: state 1 and state 2 pick their own panel colours, and any other
// state (0 here) gets the third set. State 2 also dims the label to grey(14). Only the store A/B
// entries ask for three frames, so only they get a state-2 picture.
Canvas button(int w, int h, const std::string& label, int state) {
    Canvas c = make_canvas(w, h);
    if (state == 1) draw_panel(c, 0, 0, w, h, theme_a(34), theme_a(44), theme_a(18), grey(1));
    else if (state == 2) draw_panel(c, 0, 0, w, h, grey(8), grey(10), grey(5), grey(1));
    else draw_panel(c, 0, 0, w, h, theme_a(22), theme_a(34), theme_a(8), grey(1));
    // Asks for a bold size for the label within w - 4 pixels, which leaves two pixels each side;
    // 13 is the upper size passed.
    const int size = fit_text_size(label, w - 4, 13, true);
    // Centres the line vertically with integer division: for h = 20 and a line height of 15, the
    // text starts at y = 2.
    draw_text(c, 0, (h - text_line_height(size, true)) / 2, w, label, size, true, state == 2 ? grey(14) : grey(31),
              Align::Centre);
    black_background(c);
    return c;
}

// The width is one pixel less than x2 - x1 (x1 = 10, x2 = 60 gives 49), while the height is the
// plain difference; id must index L::kZones.
int zone_w(int id) { return L::kZones[id].x2 - L::kZones[id].x1 - 1; }
int zone_h(int id) { return L::kZones[id].y2 - L::kZones[id].y1; }

// One catalogue button: its entry name, the zone in L::kZones that gives its size, how many states
// to draw, and the caption.
struct TunnelButton {
    const char* name;
    int id, frames;
    const char* label;
};
constexpr TunnelButton kButtons[] = {
    {"wt_copy_to_car", 1, 2, "Into car"},   {"wt_take_from_car", 2, 2, "From car"},
    {"wt_mode1", 3, 2, "Wings only"},       {"wt_mode2", 4, 2, "Body only"},
    {"wt_mode3", 5, 2, "Whole car"},        {"wt_exterior_btn", 6, 2, "Exterior view"},
    {"wt_run_btn", 7, 2, "Run the test"},   {"wt_plus", 8, 2, "+"},
    {"wt_minus", 9, 2, "-"},                {"wt_car1", 14, 2, "1"},
    {"wt_car2", 15, 2, "2"},                {"wt_car3", 16, 2, "3"},
    {"wt_setup_btn", 17, 2, "Set-up"},      {"wt_notebook_btn", 18, 2, "Notebook"},
    {"wt_store_a", 19, 3, "A"},             {"wt_store_b", 20, 3, "B"},
};

// Exact, case-sensitive match by entry name; the null result is what tells the two public
// functions that a name is not a button.
const TunnelButton* find_button(const std::string& n) {
    for (const TunnelButton& b : kButtons)
        if (n == b.name) return &b;
    return nullptr;
}

// The wing's profile seen from the side at an angle of attack.
Canvas wing_picture(int frame) {
    // Frame 1 gives 90 degrees and frame 89 gives 2; frame 90 and later give 0, so an angle of 1
    // degree is never drawn.
    const int angle = frame >= 90 ? 0 : 91 - frame;
    Canvas c = make_canvas(44, 30);
    const double a = angle * 3.14159265 / 180.0;
    const double cx = 22, cy = 15;
    // Steps t along the chord from -18 to 18 through the centre (22, 15), giving 37 points on a
    // line tilted by the angle.
    for (int t = -18; t <= 18; ++t) {
        const int x = static_cast<int>(std::lround(cx + t * std::cos(a)));
        const int y = static_cast<int>(std::lround(cy + t * std::sin(a)));
        put_pixel(c, x, y, gold(14));
        // A second, darker row under each point gives the profile a thickness of two pixels.
        put_pixel(c, x, y + 1, gold(10));
        // The points with t below -10 get an extra row above, so one end of the profile is thicker
        // than the other.
        if (t < -10) put_pixel(c, x, y - 1, gold(12));
    }
    return c;
}

// Frames 1..10: dark, then green, yellow and red lamps brightening.
Canvas lamp(int frame) {
    Canvas c = make_canvas(18, 18);
    // Index 0 is never read, because the frame is clamped to 1..10. Frame 1 is grey(4), frames 2–4
    // are green, 5–7 gold and 8–10 red, each brighter than the last.
    const uint8_t colours[11] = {0, grey(4), green(6), green(10), green(14), gold(8), gold(12), gold(15), red(8), red(12), red(15)};
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            // A centre of 8.5 sits between pixels 8 and 9, so the disc is symmetric in 18 pixels;
            // points beyond 7.2 form a grey(3) rim about 1.3 pixels wide.
            const double d = std::hypot(x - 8.5, y - 8.5);
            if (d <= 8.5) put_pixel(c, x, y, d > 7.2 ? grey(3) : colours[std::clamp(frame, 1, 10)]);
        }
    return c;
}

// The spring, compressed by the setting 1..17 (1 soft and long).
Canvas spring(int setting) {
    Canvas c = make_canvas(30, 12);
    // Setting 1 gives a length of 27 and setting 17 gives 11, so a higher setting draws a shorter,
    // more compressed spring.
    const int length = 28 - setting;
    for (int k = 0; k < 4; ++k) {
        // Splits the length into four zigzags by integer division: for length 27 the joints fall
        // at x = 1, 7, 14, 21 and 28.
        const int x0 = 1 + k * length / 4, x1 = 1 + (k + 1) * length / 4;
        draw_line(c, x0, 10, (x0 + x1) / 2, 1, steel(14));
        draw_line(c, (x0 + x1) / 2, 1, x1, 10, steel(14));
    }
    // End plates at x = 0 and x = 1 + length; for setting 1 the second one is at x = 28, inside
    // the 30-pixel canvas.
    fill_rect(c, 0, 0, 1, 12, grey(20));
    fill_rect(c, 1 + length, 0, 1, 12, grey(20));
    return c;
}

Canvas tunnel_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, steel(2), steel(5));
    for (int x = 0; x < 640; x += 10) fill_rect(c, x, 0, 1, 480, steel(3));
    // The tunnel's window with its frame and the fan's housing behind.
    draw_panel(c, L::kFilmX - 8, L::kFilmY - 8, L::kFilmWidth + 16, L::kFilmHeight + 16, grey(10), grey(16), grey(5), grey(1));
    fill_gradient_h(c, L::kFilmX, L::kFilmY, L::kFilmWidth, L::kFilmHeight, steel(4), steel(8));
    // Faint streaks every 24 rows, each falling 4 pixels across the window's width.
    for (int y = L::kFilmY + 20; y < L::kFilmY + L::kFilmHeight; y += 24)
        draw_line(c, L::kFilmX, y, L::kFilmX + L::kFilmWidth - 1, y + 4, steel(11));
    // The gauges' frames and labels.
    const char* bar_labels[2] = {"Air resistance", "Stabilising"};
    for (int i = 0; i < 2; ++i) {
        // The frame sits 3 pixels outside each bar on every side, leaving the bar area itself as
        // an inner panel.
        draw_panel(c, L::kBarX[i] - 3, L::kBarY - 3, L::kBarWidth + 6, L::kBarHeight + 6, grey(6), grey(12), grey(3), grey(1));
        draw_text(c, L::kBarLabelX[i], L::kBarLabelY - 4, 160, bar_labels[i], 10, true, grey(28), Align::Left);
    }
    const char* scale_labels[2] = {"G-force behind", "G-force in front"};
    for (int i = 0; i < 2; ++i) {
        draw_panel(c, L::kScaleX[i], L::kScaleY, L::kScaleWidth, L::kScaleHeight, grey(4), grey(10), grey(2), grey(1));
        for (int v = 0; v <= 100; v += 10) {
            // Eleven ticks for 0..100, spread over the scale's width less 6 pixels on each side;
            // 0, 50 and 100 get the 10-pixel ticks.
            const int x = L::kScaleX[i] + 6 + (L::kScaleWidth - 12) * v / 100;
            fill_rect(c, x, L::kScaleY + 36, 1, v % 50 == 0 ? 10 : 6, grey(24));
        }
        draw_text(c, L::kScaleLabelX[i], L::kScaleLabelY - 2, 80, scale_labels[i], 9, true, grey(28), Align::Left);
    }
    // The control desk on the right.
    draw_panel(c, 358, 236, 276, 200, theme_b(6), theme_b(14), theme_b(2), grey(1));
    draw_text(c, 364, 240, 260, "Tunnel settings", 13, true, gold(15), Align::Left);
    draw_text(c, 366, 336, 80, "Rear", 9, true, grey(28), Align::Left);
    draw_text(c, 455, 336, 80, "Front", 9, true, grey(28), Align::Left);
    draw_text(c, 547, 334, 80, "Suspension", 9, true, grey(28), Align::Left);
    // The room's side: the tunnel's fan behind its guard, seven swept
    // blades round the hub in the housing's ring.
    constexpr int kFanX = 496, kFanY = 140;
    // Scans a 133-pixel square round the fan's centre and keeps the points within radius 65.
    for (int y = -66; y <= 66; ++y)
        for (int x = -66; x <= 66; ++x) {
            const double r = std::hypot(x, y);
            if (r > 65) continue;
            const double a = std::atan2(y, x) + r * 0.012;   // the blades sweep back toward the tips
            // Adding 20π keeps the angle positive, so fmod gives the position within one of seven
            // equal sectors, scaled to a fraction from 0 to 1.
            const double blade = std::fmod(a + 20 * 3.14159265, 2 * 3.14159265 / 7) / (2 * 3.14159265 / 7);
            uint8_t colour;
            // From the outside in: a dark rim beyond 63, a housing ring from 57 to 63 that darkens
            // outward, the hub inside 11 with a light centre inside 3, then the blades. A blade
            // fills the first 55% of each sector, with a bright edge under 0.08 and shading toward
            // its trailing side.
            if (r > 57) colour = r > 63 ? grey(3) : steel(static_cast<int>(14 - (r - 57)));
            else if (r < 11) colour = r < 3 ? grey(24) : steel(7);
            else if (blade < 0.55) colour = blade < 0.08 ? steel(14) : steel(static_cast<int>(11 - blade * 6));
            else colour = grey(2);
            // Two guard rings at radii 24 and 40, about 1.2 pixels wide, are painted over blades
            // and gaps alike.
            if (r > 11 && r < 57 && (std::fabs(r - 24) < 0.6 || std::fabs(r - 40) < 0.6)) colour = grey(9);
            put_pixel(c, kFanX + x, kFanY + y, colour);
        }
    // Two legs run from 64 pixels either side of the hub down to 72 either side, 70 rows lower,
    // onto a 152-pixel foot.
    for (int k = -1; k <= 1; k += 2) draw_line(c, kFanX + k * 64, kFanY, kFanX + k * 72, kFanY + 70, steel(5));
    fill_rect(c, kFanX - 76, kFanY + 70, 152, 5, steel(6));
    draw_text(c, 380, 48, 240, "WIND TUNNEL", 18, true, gold(15), Align::Centre);
    black_background(c);
    return c;
}

} // namespace wind_tunnel_art_local

bool is_wind_tunnel_art(const std::string& n) {
    using namespace wind_tunnel_art_local;
    return n == "wind_tunnel_picture" || n == "wt_wing_angle_pics" || n == "wt_lamps" || n == "wt_suspension_pic" ||
           n == "wt_show_ab" || find_button(n) != nullptr;
}

// Picks the artwork by entry name. Any name not matched below, including "wind_tunnel_picture",
// gets the room picture. The result must fit within budget bytes.
writers::Bytes make_wind_tunnel_art(const CatalogueEntry& e, size_t budget) {
    using namespace wind_tunnel_art_local;
    writers::Bytes b;
    if (const TunnelButton* t = find_button(e.name)) {
        std::vector<Canvas> frames;
        // Frame f is drawn as button state f, sized from the button's zone.
        for (int f = 0; f < t->frames; ++f) frames.push_back(button(zone_w(t->id), zone_h(t->id), t->label, f));
        b = raw_set(frames);
    } else if (e.name == "wt_show_ab") {
        // Two 17-pixel boxes for the A/B display: the second adds a centred 9-pixel gold square,
        // with 4 pixels of margin on each side.
        Canvas off = make_canvas(17, 17), on = make_canvas(17, 17);
        draw_panel(off, 0, 0, 17, 17, grey(6), grey(12), grey(3), grey(1));
        draw_panel(on, 0, 0, 17, 17, grey(6), grey(12), grey(3), grey(1));
        fill_rect(on, 4, 4, 9, 9, gold(14));
        b = raw_set({off, on});
    } else if (e.name == "wt_wing_angle_pics") {
        std::vector<Canvas> frames;
        // Frames 1..90 run the wing from 90 degrees down to 2, and the last frame shows it flat.
        for (int f = 1; f <= 90; ++f) frames.push_back(wing_picture(f));
        b = coded_set(frames);
    } else if (e.name == "wt_lamps") {
        std::vector<Canvas> frames;
        for (int f = 1; f <= 10; ++f) frames.push_back(lamp(f));
        b = coded_set(frames);
    } else if (e.name == "wt_suspension_pic") {
        std::vector<Canvas> frames;
        for (int f = 1; f <= 17; ++f) frames.push_back(spring(f));
        b = coded_set(frames);
    } else {
        b = encode_picture_entry(tunnel_picture());
    }
    // The size is checked after encoding, and an oversized result throws with the entry's name and
    // both sizes instead of being returned.
    if (b.size() > budget)
        throw std::runtime_error("the wind tunnel's " + e.name + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
