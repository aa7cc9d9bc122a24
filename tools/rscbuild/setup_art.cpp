// The car screens of the race folder: the set-up screen's picture with its
// drawn buttons, scales and car, the wing and suspension pictures and the
// indicator lamps; the two presets panels; the tyre sets screen, the tyre
// compound screen and its pictures; the developer screen. All drawn to the
// places the screens use (race/setup_screen_layout.h,
// race/setup_presets_panel_layout.h, race/tyre_screens_layout.h).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "race/setup_presets_panel_layout.h"
#include "race/setup_screen_layout.h"
#include "race/tyre_screens_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace setup_art_local {

namespace L = setup_layout;
namespace P = presets_layout;
namespace T = tyre_layout;
using L::Box;

// Every caption on these screens goes through this helper, so they all share the same bold face
// and the same grey(2) last argument to draw_text; only the position, width, size, ink and
// alignment change.
void label(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t ink, Align align = Align::Left) {
    draw_text(c, x, y, w, text, size, true, ink, align, grey(2));
}

// A button as the picture shows it, or pressed: sunk, darker, its text a
// pixel down and right; shaded: flat and grey, its text dim.
enum class Look { up, pressed, shaded };

// The Look decides three things: the panel's shades, a one-pixel text offset d (used only when
// pressed) and the text's ink. The pressed shades swap the light and dark edge colours of the up
// look, which makes the bevel read as sunk.
void button(Canvas& c, const Box& b, const std::string& text, Look look = Look::up) {
    const int d = look == Look::pressed ? 1 : 0;
    if (look == Look::up) draw_panel(c, b.x, b.y, b.w, b.h, steel(6), steel(11), steel(1), grey(1));
    else if (look == Look::pressed) draw_panel(c, b.x, b.y, b.w, b.h, steel(3), steel(1), steel(9), grey(1));
    else draw_panel(c, b.x, b.y, b.w, b.h, grey(8), grey(10), grey(6), grey(4));
    // The size is fitted against the inner width (b.w - 4) with 11 passed as the size bound. Long
    // captions like "Track presets" can therefore come out smaller than short ones like "OK".
    const int size = fit_text_size(text, b.w - 4, 11, true);
    // The text is centred vertically by splitting the free height evenly. For example, b.h = 22
    // with a 12-pixel line height gives a top offset of 5, or 6 when pressed.
    draw_text(c, b.x + d, b.y + d + (b.h - text_line_height(size, true)) / 2, b.w, text, size, true,
              look == Look::shaded ? grey(13) : gold(14), Align::Centre, look == Look::shaded ? 0 : grey(2));
}

// Unlike button, the size here is fixed at 10 and anything other than Look::up is drawn as
// pressed, so there is no shaded look. A shaded request gets the pressed panel and gold text.
void small_button(Canvas& c, const Box& b, const std::string& text, Look look = Look::up) {
    const int d = look == Look::pressed ? 1 : 0;
    if (look == Look::up) draw_panel(c, b.x, b.y, b.w, b.h, grey(12), grey(20), grey(4), grey(1));
    else draw_panel(c, b.x, b.y, b.w, b.h, grey(9), grey(4), grey(16), grey(1));
    draw_text(c, b.x + d, b.y + d + (b.h - text_line_height(10, true)) / 2, b.w, text, 10, true,
              look == Look::up ? grey(1) : gold(15), Align::Centre);
}

// A recess for values or pictures drawn at run time: dark fill with a steel border. Callers widen
// the box by one pixel on each side so the contents sit just inside the frame.
void well(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(2));
    frame_rect(c, x, y, w, h, steel(9));
}

// Fills by testing every point of the (2r+1)-square against dx*dx + dy*dy <= r*r. With r = 0 it
// plots the single centre pixel; with r = 2 it plots 13 pixels.
void fill_disc(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r) put_pixel(c, cx + dx, cy + dy, colour);
}

// Thickness is made by repeating one line at every (j, k) offset from -t/2 to t/2. Because of
// integer division, t = 4 repeats it 25 times over a 5-by-5 spread, while t = 1 draws a single
// line.
void thick_line(Canvas& c, double x1, double y1, double x2, double y2, int t, uint8_t colour) {
    for (int k = -t / 2; k <= t / 2; ++k)
        for (int j = -t / 2; j <= t / 2; ++j)
            draw_line(c, static_cast<int>(std::lround(x1)) + j, static_cast<int>(std::lround(y1)) + k,
                      static_cast<int>(std::lround(x2)) + j, static_cast<int>(std::lround(y2)) + k, colour);
}

// --- part objects, drawn where a part's icon or zone is -----------------------

void draw_wing_object(Canvas& c, int x, int y, int w, int h, bool front) {
    // The blade sits at the vertical middle with a one-pixel bright top edge. The front wing uses
    // a lighter red than the rear, so the two can be told apart at icon size.
    fill_rect(c, x + 2, y + h / 2 - 3, w - 4, 6, front ? red(10) : red(8));
    fill_rect(c, x + 2, y + h / 2 - 3, w - 4, 1, red(14));
    // Endplates are 3 pixels wide on both ends, inset 4 pixels from the top and bottom of the box.
    fill_rect(c, x, y + 4, 3, h - 8, grey(6));
    fill_rect(c, x + w - 3, y + 4, 3, h - 8, grey(6));
    // Only the rear wing gets a central pillar below the blade, a third of the box height long.
    if (!front) fill_rect(c, x + w / 2 - 2, y + h / 2 + 3, 4, h / 3, grey(5));
}

void draw_engine_object(Canvas& c, int x, int y, int w, int h) {
    draw_panel(c, x + 2, y + 6, w - 4, h - 10, grey(9), grey(16), grey(4), grey(1));
    // Four red blocks across the top, each spaced (w - 12) / 4 apart and 3 pixels narrower than
    // that spacing. For example, w = 40 gives a spacing of 7 and blocks 4 pixels wide.
    for (int k = 0; k < 4; ++k) fill_rect(c, x + 6 + k * (w - 12) / 4, y + 2, (w - 12) / 4 - 3, 6, red(9));
    fill_rect(c, x + w / 2 - 6, y + h - 6, 12, 4, steel(8));
}

void draw_gearbox_object(Canvas& c, int x, int y, int w, int h) {
    draw_panel(c, x + 3, y + 3, w - 6, h - 6, steel(6), steel(10), steel(2), grey(1));
    // Two concentric discs, the outer a quarter and the hub an eighth of the shorter side. This
    // keeps the wheel round in boxes that are not square.
    fill_disc(c, x + w / 2, y + h / 2, std::min(w, h) / 4, steel(12));
    fill_disc(c, x + w / 2, y + h / 2, std::min(w, h) / 8, grey(3));
}

void draw_tank_object(Canvas& c, int x, int y, int w, int h) {
    draw_panel(c, x + 2, y + 4, w - 4, h - 8, gold(5), gold(9), gold(2), grey(1));
    fill_rect(c, x + w / 2 - 3, y + 1, 6, 4, grey(12));
}

void draw_spring_object(Canvas& c, int x, int y, int w, int h) {
    for (int k = 0; k < 6; ++k) {
        // Six slanted lines spread evenly over the height less 4 pixels at each end. Each falls (h
        // - 8) / 12 from left to right, so neighbouring coils never cross.
        const int yy = y + 4 + k * (h - 8) / 6;
        draw_line(c, x + 3, yy, x + w - 3, yy + (h - 8) / 12, steel(13));
    }
    fill_rect(c, x + w / 2 - 1, y, 2, h, grey(8));
}

void draw_brake_object(Canvas& c, int x, int y, int w, int h) {
    // The radius is kept one pixel inside half the shorter side so the disc fits the box.
    const int r = std::min(w, h) / 2 - 1;
    fill_disc(c, x + w / 2, y + h / 2, r, grey(14));
    fill_disc(c, x + w / 2, y + h / 2, r / 2, grey(6));
    // The red caliper block starts at half the radius right of centre and covers the disc's
    // right-hand rim.
    fill_rect(c, x + w / 2 + r / 2, y + h / 2 - r / 2, r / 2 + 1, r, red(10));
}

void draw_tyre_object(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(2));
    // Tread stripes are 2 pixels wide every 4 pixels, starting 2 in and stopping before the last 2
    // columns.
    for (int k = 2; k < w - 2; k += 4) fill_rect(c, x + k, y + 1, 2, h - 2, grey(5));
}

void draw_radiator_object(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(5));
    // Vertical fins every 3 pixels, drawn before the border so the frame stays unbroken over them.
    for (int k = x + 2; k < x + w - 1; k += 3) draw_line(c, k, y + 1, k, y + h - 2, grey(14));
    frame_rect(c, x, y, w, h, grey(2));
}

// Maps a part kind number to its drawing. Kinds without a case draw nothing: 4 is drawn by callers
// through draw_electronics_object, and body ids above 10 through draw_body_object.
void draw_part(Canvas& c, int kind, int x, int y, int w, int h) {
    switch (kind) {
    case 1: draw_radiator_object(c, x, y, w, h); break;
    case 2: draw_wing_object(c, x, y, w, h, true); break;
    case 3: draw_wing_object(c, x, y, w, h, false); break;
    case 5: draw_spring_object(c, x, y, w, h); break;
    case 6: draw_tank_object(c, x, y, w, h); break;
    case 7: draw_brake_object(c, x, y, w, h); break;
    case 8: draw_tyre_object(c, x, y, w, h); break;
    case 9: draw_engine_object(c, x, y, w, h); break;
    case 10: draw_gearbox_object(c, x, y, w, h); break;
    default: break;
    }
}

// A racing car from above, nose to the right, in the box: wheels, the
// monocoque, the sidepods, the nose and the cockpit; the parts are drawn
// over it at their zones.
// The car's wheels, axles and wishbones from above, nose to the right.
void draw_wheels(Canvas& c, int x, int y, int w, int h) {
    // X and Y turn fractions of the box into pixels by truncation. Sizes are taken as differences
    // of two mapped points, such as X(fx + 0.15) - X(fx), so adjacent shapes meet without
    // one-pixel gaps from rounding.
    auto X = [&](double f) { return x + static_cast<int>(f * w); };
    auto Y = [&](double f) { return y + static_cast<int>(f * h); };
    // Four tyres at the corners: rear pair at 0.10 and front pair at 0.70 of the width, top and
    // bottom rows at 0 and 0.79 of the height. For w = 200, X(0.10) = x + 20 and the tyre is
    // X(0.25) - X(0.10) = 30 pixels wide.
    for (double fx : {0.10, 0.70})
        for (double fy : {0.0, 0.79}) draw_tyre_object(c, X(fx), Y(fy), X(fx + 0.15) - X(fx), Y(fy + 0.21) - Y(fy));
    for (double fx : {0.17, 0.77}) {
        // Each axle is a 3-pixel bar from 0.2 to 0.8 of the height, with two wishbones running
        // from just behind it towards the middle of the body at 0.42 and 0.58.
        fill_rect(c, X(fx), Y(0.2), 3, Y(0.8) - Y(0.2), grey(4));
        draw_line(c, X(fx - 0.04), Y(0.2), X(0.5), Y(0.42), grey(9));
        draw_line(c, X(fx - 0.04), Y(0.8), X(0.5), Y(0.58), grey(9));
    }
}

void draw_car_top(Canvas& c, int x, int y, int w, int h) {
    auto X = [&](double f) { return x + static_cast<int>(f * w); };
    auto Y = [&](double f) { return y + static_cast<int>(f * h); };
    // The wheels go down first so the body fills drawn next cover the inner ends of the axles and
    // wishbones.
    draw_wheels(c, x, y, w, h);
    // Sidepods, monocoque and the nose narrowing to the front wing.
    fill_rect(c, X(0.36), Y(0.20), X(0.66) - X(0.36), Y(0.80) - Y(0.20), team(9));
    frame_rect(c, X(0.36), Y(0.20), X(0.66) - X(0.36), Y(0.80) - Y(0.20), grey(2));
    fill_rect(c, X(0.08), Y(0.38), X(0.72) - X(0.08), Y(0.62) - Y(0.38), team(11));
    // Nose columns run from the monocoque's front edge to 0.90 of the width, narrowing linearly
    // from the body's half-height to 3. For w = 200 and h = 100 there are 36 columns, half starts
    // at 12, and at k = 35 it is 12 - 35*9/36 = 4. The loop does not run if both ends map to the
    // same pixel, so the division is never by zero.
    for (int k = 0; X(0.72) + k < X(0.90); ++k) {
        const int half = (Y(0.62) - Y(0.38)) / 2 - k * ((Y(0.62) - Y(0.38)) / 2 - 3) / (X(0.90) - X(0.72));
        draw_line(c, X(0.72) + k, Y(0.5) - half, X(0.72) + k, Y(0.5) + half, team(11));
    }
    // The monocoque's outline is drawn after the nose columns, so its front edge stays visible
    // where the nose joins.
    frame_rect(c, X(0.08), Y(0.38), X(0.72) - X(0.08), Y(0.62) - Y(0.38), grey(2));
    // Cockpit and the driver's helmet.
    fill_disc(c, X(0.58), Y(0.5), h / 9, grey(2));
    // The helmet radius is h/16 and the cockpit's h/9, which leaves a dark ring around the helmet.
    fill_disc(c, X(0.58), Y(0.5), h / 16, gold(13));
}

// --- the set-up screen ---------------------------------------------------------

Canvas make_setup_picture() {
    // The picture is always 640 by 480. The layout constants from setup_layout are screen
    // coordinates on this canvas, and the controls' separate frames must match what is drawn here.
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(6), theme_a(16));
    // A faint horizontal line every 24 pixels over the gradient, 20 lines in all.
    for (int y = 0; y < 480; y += 24) draw_line(c, 0, y, 639, y, theme_a(4));
    label(c, 12, 10, 300, "CAR SET-UP", 22, gold(14));
    label(c, 400, 12, 70, "Car", 12, grey(28), Align::Right);
    const char* const kCarLabels[3] = {"1", "2", "T"};
    for (int k = 0; k < 3; ++k) small_button(c, L::kCarButtons[k], kCarLabels[k]);

    // Left: the four value rows with their lamps.
    const char* const kRows[4] = {"Front wing", "Rear wing", "Suspension", "Tyres"};
    for (int r = 0; r < 4; ++r) {
        // Each row panel starts 16 pixels above its lamp row and is 64 tall, so the name label at
        // y - 14 sits above the lamps.
        const int y = L::kLeftLampY[r];
        draw_panel(c, 8, y - 16, 370 - 8, 64, theme_a(10), theme_a(20), theme_a(2), grey(1));
        label(c, 14, y - 14, 170, kRows[r], 11, gold(14));
        for (int k = 0; k < 3; ++k) well(c, L::kLampX[k] - 1, y - 1, L::kLampWidth + 2, L::kLampHeight + 2);
    }
    // Wing picture wells, numbers and their +/- buttons.
    well(c, L::kFrontWingX - 1, L::kFrontWingY - 1, L::kWingPictureWidth + 2, L::kWingPictureHeight - 10);
    well(c, L::kRearWingX - 1, L::kRearWingY - 1, L::kWingPictureWidth + 2, L::kWingPictureHeight - 10);
    // All four rows' +/- buttons are drawn here, but make_control_frames builds the plus and minus
    // frames at kFrontPlus and kFrontMinus's sizes.
    for (const Box& b : {L::kFrontPlus, L::kRearPlus, L::kSuspensionPlus, L::kFuelPlus}) small_button(c, b, "+");
    for (const Box& b : {L::kFrontMinus, L::kRearMinus, L::kSuspensionMinus, L::kFuelMinus}) small_button(c, b, "-");
    well(c, L::kFrontNumberX - 2, L::kFrontNumberY - 2, 24, 12);
    well(c, L::kRearNumberX - 2, L::kRearNumberY - 2, 24, 12);
    // Suspension: its scale from soft to hard, the picture's well.
    well(c, L::kSuspensionScale.x, L::kSuspensionScale.y, L::kSuspensionScale.w + 4, L::kSuspensionScale.h);
    label(c, L::kSuspensionScale.x - 2, L::kSuspensionScale.y - 12, 40, "soft", 8, grey(24));
    label(c, L::kSuspensionScale.x + 38, L::kSuspensionScale.y - 12, 40, "hard", 8, grey(24), Align::Right);
    // Tyres: the compound buttons under their marker scale, the condition scale.
    const char* const kCompounds[5] = {"A", "B", "C", "D", "R"};
    for (int k = 0; k < 5; ++k) small_button(c, L::kCompoundButtons[k], kCompounds[k]);
    well(c, L::kConditionScale.x, L::kConditionScale.y, L::kConditionScale.w, L::kConditionScale.h);
    label(c, L::kConditionScale.x + 76, L::kConditionScale.y - 10, 70, "fitted set", 8, grey(24));
    // Part icons with their names.
    for (int k = 0; k < 7; ++k) {
        const Box& b = L::kPartIcons[k];
        draw_panel(c, b.x, b.y, b.w, b.h, grey(7), grey(13), grey(3), grey(1));
        draw_part(c, L::kPartIconKinds[k], b.x + 6, b.y + 6, b.w - 12, b.h - 18);
        // Each name's size is fitted separately to the icon width less 2, so long names shrink
        // without changing the others.
        draw_text(c, b.x, b.y + b.h - 11, b.w, L::kPartIconNames[k], fit_text_size(L::kPartIconNames[k], b.w - 2, 9, true),
                  true, grey(30), Align::Centre);
    }

    // Right: ignition, gears, brake balance, fuel, each with its lamps.
    struct RightRow {
        const char* name;
        int y, lamps;
    } rows[4] = {{"Ignition", L::kIgnitionLampY, 3}, {"Gears", L::kGearLampY, 3}, {"Brake balance", L::kBrakeLampY, 3},
                 {"Fuel", L::kFuelLampY, 1}};
    for (const RightRow& r : rows) {
        draw_panel(c, 376, r.y - 16, 632 - 376, 64, theme_a(10), theme_a(20), theme_a(2), grey(1));
        label(c, 381, r.y - 14, 90, r.name, 11, gold(14));
        for (int k = 0; k < r.lamps; ++k)
            well(c, L::kRightLampX[k] - 1, r.y - 1, L::kLampWidth + 2, L::kLampHeight + 2);
    }
    label(c, L::kIgnitionBar.x, L::kIgnitionBar.y + L::kIgnitionBar.h + 1, 30, "early", 8, grey(24));
    label(c, L::kIgnitionBar.x + 39, L::kIgnitionBar.y + L::kIgnitionBar.h + 1, 30, "late", 8, grey(24), Align::Right);
    // The gear scale: a ruler with a tick every 5.
    fill_rect(c, L::kGearScale.x, L::kGearScale.y, L::kGearScale.w + 4, L::kGearScale.h, grey(24));
    // Ticks every 5 pixels from 0 to the scale's width inclusive. Multiples of 10 start 2 pixels
    // below the top, the rest 7, so every other tick is long. A 50-pixel scale gets 11 ticks, 6 of
    // them long.
    for (int k = 0; k <= L::kGearScale.w; k += 5)
        draw_line(c, L::kGearScale.x + k, L::kGearScale.y + (k % 10 == 0 ? 2 : 7), L::kGearScale.x + k,
                  L::kGearScale.y + L::kGearScale.h - 1, grey(4));
    // Brake balance: the track of the knob, front at the left.
    label(c, L::kBrakeKnobLeft - 4, L::kBrakeKnobY + L::kBrakeKnobHeight + 1, 40, "front", 8, grey(24));
    label(c, L::kBrakeKnobRight - 30, L::kBrakeKnobY + L::kBrakeKnobHeight + 1, 40, "rear", 8, grey(24), Align::Right);
    // Fuel: the gauge's well, the tank and the laps.
    well(c, L::kFuelGauge.x - 1, L::kFuelGauge.y - 1, L::kFuelGauge.w + 2, L::kFuelGauge.h + 2);
    label(c, L::kTankTextX, L::kTankTextY - 11, 44, "Tank", 8, grey(24));
    label(c, L::kFuelTextX + 34, L::kFuelTextY, 40, "litres", 8, grey(24));
    label(c, L::kLapsTextX, L::kLapsTextY - 12, 50, "Laps", 9, grey(28));
    label(c, L::kRaceLapsTextX, L::kRaceLapsTextY - 12, 56, "Race laps", 9, grey(28));
    well(c, L::kLapsTextX - 2, L::kLapsTextY - 2, 40, 12);
    well(c, L::kRaceLapsTextX - 2, L::kRaceLapsTextY - 2, 40, 12);

    // Bottom: the car drawing with its parts, the driver, links and buttons.
    draw_panel(c, 8, 346, 322, 130, theme_b(6), theme_b(14), theme_b(2), grey(1));
    label(c, 14, 348, 200, "Car parts", 10, gold(14));
    draw_car_top(c, L::kCarBox.x, L::kCarBox.y, L::kCarBox.w, L::kCarBox.h);
    // The part zones are drawn over the car after draw_car_top.
    for (const L::CarZone& z : L::kCarZones) {
        // Tyre zones are skipped here because draw_car_top has already drawn the four tyres
        // through draw_wheels.
        if (z.kind == 8) continue;
        draw_part(c, z.kind, z.box.x, z.box.y, z.box.w, z.box.h);
    }
    // A 77-square well, i.e. a 75-pixel square inside a one-pixel border around the driver photo
    // position.
    well(c, L::kPhotoX - 1, L::kPhotoY - 1, 77, 77);
    const char* const kLinks[3] = {"Link 1", "Link 2", "Link T"};
    for (int k = 0; k < 3; ++k) {
        const Box& b = L::kLinks[k];
        draw_panel(c, b.x, b.y, b.w, b.h, grey(8), grey(14), grey(3), grey(1));
        // The label starts 18 pixels in, leaving room for the 10-pixel lamp that link_frame blits
        // at x = 4. Link frames and this picture then line up.
        label(c, b.x + 18, b.y + 4, b.w - 20, kLinks[k], 9, grey(30));
    }
    button(c, L::kLoadNamed, "Load set-up");
    button(c, L::kSaveNamed, "Save set-up");
    button(c, L::kPresets, "Track presets");
    button(c, L::kLeave, "Leave");
    button(c, L::kFilm, "Track film");
    return c;
}

// A wing seen from the side at the angle of frame f (angle 91 - f).
Canvas make_wing_frame(int f) {
    Canvas c = make_canvas(L::kWingPictureWidth, L::kWingPictureHeight - 12);
    // Frames run from 1 to 90 and the angle counts down from 90 to 1 in half-degree steps. Frame 1
    // is 45 degrees and frame 90 is 0.5 degrees.
    const int angle = 91 - f;
    const double rad = angle * 0.5 * 3.14159265358979 / 180.0;
    const double cx = 27, cy = 22, half = 20;
    // The blade is 40 pixels long, centred at (27, 22). At frame 31 the angle is 60, i.e. 30
    // degrees, so dx is about 17.3 and dy is 10. The blade then runs from about (9.7, 12) to
    // (44.3, 32).
    const double dx = std::cos(rad) * half, dy = std::sin(rad) * half;
    thick_line(c, cx - dx, cy - dy, cx + dx, cy + dy, 4, red(11));
    // A single-pixel highlight from the back tip to 0.2 of the way past the pivot, over the thick
    // blade.
    thick_line(c, cx - dx, cy - dy, cx + dx * 0.2, cy + dy * 0.2, 1, red(15));
    fill_disc(c, static_cast<int>(cx), static_cast<int>(cy), 2, grey(28));
    return c;
}

// The spring of setting s (1 soft .. 17 hard): more and tighter coils.
Canvas make_suspension_frame(int s) {
    Canvas c = make_canvas(26, 30);
    // Coil count rises by one every four settings: s = 1 gives 2, s = 8 gives 4 and s = 17 gives
    // 6. They are all squeezed into the same 24 pixels, so harder settings look tighter.
    const int coils = 2 + s / 4;
    const int h = c.height - 6;
    for (int k = 0; k < coils; ++k) {
        // Each coil is a zigzag from the left at y0, to the right at the midpoint, and back left
        // at y1. With 4 coils the first runs y = 3, 6, 9, and each coil begins where the one above
        // ended.
        const int y0 = 3 + k * h / coils, y1 = 3 + (k + 1) * h / coils;
        draw_line(c, 4, y0, c.width - 5, (y0 + y1) / 2, steel(13));
        draw_line(c, c.width - 5, (y0 + y1) / 2, 4, y1, steel(13));
    }
    // End plates of 2 pixels at the top and bottom cap the spring.
    fill_rect(c, 2, 0, c.width - 4, 2, grey(20));
    fill_rect(c, 2, c.height - 2, c.width - 4, 2, grey(20));
    return c;
}

// Lamp frame f: a meter of three lights; frames of one group of three show
// one, two and three lights in the group's colour.
Canvas make_lamp_frame(int f) {
    Canvas c = make_canvas(L::kLampWidth, L::kLampHeight);
    fill_rect(c, 0, 0, c.width, c.height, grey(3));
    // Frames 1 and 2 show no light. From frame 3 onward, each run of three frames lights 1, 2 and
    // then 3 lamps. For example, f = 5 gives (5-3)%3+1 = 3 lit.
    const int lit = f < 3 ? 0 : (f - 3) % 3 + 1;
    static const uint8_t kHues[4] = {green(12), gold(13), red(12), steel(13)};
    // The colour group is (f - 3) / 3, wrapping over the four hues. Frames 3 to 5 are green, 6 to
    // 8 gold, 9 to 11 red, 12 to 14 steel, and frame 15 starts green again. Frame 39 is green with
    // one light.
    const uint8_t hue = kHues[f < 3 ? 0 : ((f - 3) / 3) % 4];
    for (int k = 0; k < 3; ++k) {
        // Lamps are 14 pixels apart with radius 5. The one-pixel highlight sits up and left of
        // each centre, and it is bright only on lit lamps.
        const int x = 6 + k * 14;
        fill_disc(c, x + 4, c.height / 2, 5, k < lit ? hue : grey(6));
        fill_disc(c, x + 3, c.height / 2 - 2, 1, k < lit ? grey(31) : grey(8));
    }
    return c;
}

// --- the presets panels --------------------------------------------------------

void panel_frame(Canvas& c, const std::string& title, int title_x, int title_y, int title_w) {
    // The panel box comes from presets_layout and is shared by both presets panels. Only the
    // title's place differs between the two callers.
    draw_panel(c, P::kPanel.x, P::kPanel.y, P::kPanel.w, P::kPanel.h, theme_b(8), theme_b(18), theme_b(2), grey(1));
    label(c, title_x, title_y, title_w, title, 14, gold(14), Align::Centre);
}

Canvas make_track_presets_panel() {
    Canvas c = make_canvas(640, 480);
    panel_frame(c, "Track presets", P::kPanel.x, P::kPanel.y + 30, P::kPanel.w);
    // The mode buttons' faces: their captions are the buttons' own.
    small_button(c, P::kSaveCaption, "");
    small_button(c, P::kLoadCaption, "");
    // Tracks are numbered 1 to 17. Each row strip starts 2 pixels left of row_x, and its number is
    // right-aligned in an 18-pixel box ending 4 pixels before that.
    for (int t = 1; t <= 17; ++t) {
        const int x = P::row_x(t), y = P::row_y(t);
        fill_rect(c, x - 2, y, P::kRowWidth, P::kRowHeight, theme_b(12));
        frame_rect(c, x - 2, y, P::kRowWidth, P::kRowHeight, theme_b(4));
        draw_text(c, x - 22, y + 4, 18, std::to_string(t), 9, true, grey(28), Align::Right);
    }
    // The two instruction lines are placed by row 13's x and 30 and 42 pixels below row 17's top.
    label(c, P::row_x(13), P::row_y(17) + 30, 200, "Save: tick the tracks,", 9, grey(28));
    label(c, P::row_x(13), P::row_y(17) + 42, 200, "then OK. Load: pick a track.", 9, grey(28));
    button(c, P::kOk, "OK");
    button(c, P::kCancel, "Cancel");
    button(c, P::kDelete, "Delete");
    return c;
}

Canvas make_named_setups_panel() {
    Canvas c = make_canvas(640, 480);
    panel_frame(c, "Set-ups by name", P::kPanel.x + 10, P::kClose.y + 2, 300);
    small_button(c, P::kNamedSave, "");
    small_button(c, P::kNamedLoad, "");
    // Twenty slots with P::slot_x and P::slot_y giving each slot's origin. The name well is placed
    // by the kSlotText offsets and widened by 4.
    for (int s = 1; s <= 20; ++s) {
        const int x = P::slot_x(s), y = P::slot_y(s);
        fill_rect(c, x + P::kSlotTextDx - 3, y + P::kSlotTextDy - 3, P::kSlotTextWidth + 4, 15, theme_b(4));
        frame_rect(c, x + P::kSlotTextDx - 3, y + P::kSlotTextDy - 3, P::kSlotTextWidth + 4, 15, theme_b(14));
        // The slot's number on the column's outer side: left of the toggles
        // on the left, right of the name wells on the right (the gap between
        // the columns is narrower than a number).
        if (s <= 10) draw_text(c, x - 18, y + 4, 16, std::to_string(s), 9, true, grey(28), Align::Right);
        else draw_text(c, x + P::kSlotTextDx + P::kSlotTextWidth + 4, y + 4, 16, std::to_string(s), 9, true, grey(28));
    }
    button(c, P::kClose, "Close");
    return c;
}

// --- the tyre sets screen ------------------------------------------------------

Canvas make_tyre_sets_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, steel(2), steel(6));
    label(c, 12, 12, 300, "TYRE SETS", 22, gold(14));
    // Each tab is drawn as an empty panel here; the highlighted tab is its own frame from
    // make_control_frames.
    for (const Box& b : T::kTabs) draw_panel(c, b.x, b.y, b.w, b.h, theme_a(14), theme_a(24), theme_a(4), grey(1));
    draw_panel(c, 104, 80, 504, 214, theme_a(8), theme_a(16), theme_a(2), grey(1));
    label(c, T::kSetNameX, T::kHeaderY, 60, "Set", 9, gold(14));
    label(c, T::kLetterX - 14, T::kHeaderY, 60, "Compound", 9, gold(14));
    label(c, T::kConditionX, T::kHeaderY, 100, "Condition", 9, gold(14));
    label(c, T::kWearX, T::kHeaderY, 100, "Wear", 9, gold(14));
    // Ten rows: sets 1 to 9 are slicks named "Slick n", and row 10 is "Rain". Only the slicks get
    // a wear bar.
    for (int n = 1; n <= 10; ++n) {
        const int y = T::row_y(n);
        label(c, T::kSetNameX, y + 4, 70, n == 10 ? "Rain" : "Slick " + std::to_string(n), 9, grey(30));
        fill_rect(c, T::kConditionX, y + 1, T::kScaleWidth, 14, grey(3));
        if (n < 10) fill_rect(c, T::kWearX, y + 3, T::kWearWidth, 10, grey(3));
    }
    label(c, T::kReserveX + 22, T::kReserveY + 1, 40, "spare", 8, grey(30));
    // The reserve well is placed 3 pixels up and left of kReserveX/kReserveY, with the "spare"
    // label 22 pixels to the right.
    well(c, T::kReserveX - 3, T::kReserveY - 3, 22, 14);
    button(c, T::kNewRainSet, "New rain set");
    // The car's well: the view's drawing stands in it (its own element).
    draw_panel(c, T::kCarPicture.x - 2, T::kCarPicture.y - 2, T::kCarPicture.w + 4, T::kCarPicture.h + 4, grey(7), grey(12),
               grey(3), grey(1));
    // The view buttons' faces: their captions are the buttons' own.
    small_button(c, T::kInterior, "");
    small_button(c, T::kExterior, "");
    button(c, T::kBackButton, "Car view");
    button(c, T::kSetupButton, "Set-up");
    button(c, T::kCloseButton, "Close");
    // The date's box: the date text is drawn into it.
    fill_rect(c, T::kDateX - 4, T::kDateY - 4, T::kDateWidth + 8, 16, grey(2));
    frame_rect(c, T::kDateX - 4, T::kDateY - 4, T::kDateWidth + 8, 16, steel(8));
    return c;
}

// --- the tyre compound screen --------------------------------------------------

Canvas make_compound_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, steel(3), steel(7));
    label(c, 0, 120, 640, "Qualifying and race tyres", 20, gold(14), Align::Centre);
    label(c, 0, 150, 640, "Choose each driver's compound", 12, grey(28), Align::Centre);
    draw_panel(c, 170, 186, 346, 120, theme_a(10), theme_a(20), theme_a(2), grey(1));
    label(c, T::kCompoundNameX, 196, 100, "Driver", 10, gold(14));
    label(c, 300, 196, 100, "First", 10, gold(14));
    label(c, 406, 196, 100, "Second", 10, gold(14));
    for (const Box& b : T::kSelect) well(c, b.x - 1, b.y - 1, b.w + 2, b.h + 2);
    // A count well for each pair of entry row and count column, shifted 2 left and 2 down from the
    // entry's position.
    for (int k = 0; k < 2; ++k)
        for (int x : T::kCountX) well(c, x - 2, T::kEntryY[k] + 2, 36, 13);
    for (int x : T::kCountX) label(c, x, 206, 40, "sets", 8, grey(26));
    // Stacks of tyres beside the panel.
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 6; ++k) {
            // Two stacks of six tyres each, at x = 60 and x = 540. Each tyre is 22 pixels above
            // the last, from y = 330 up to y = 220, with a red or gold band that alternates.
            const int x = side == 0 ? 60 : 540, y = 330 - k * 22;
            fill_rect(c, x, y, 46, 20, grey(2));
            for (int t = x + 3; t < x + 44; t += 5) fill_rect(c, t, y + 2, 2, 16, grey(5));
            fill_rect(c, x, y + 8, 46, 3, k % 2 == 0 ? red(12) : gold(14));
        }
    button(c, T::kOk, "OK");
    return c;
}

Canvas make_compound_frame(int compound) {
    Canvas c = make_canvas(20, 16);
    // The stripe table is indexed directly by compound. make_setup_art passes 1 to 4, which gives
    // red, gold, grey and green with the letters A to D from 'A' + compound - 1.
    static const uint8_t kStripes[5] = {0, red(12), gold(14), grey(28), green(12)};
    fill_rect(c, 0, 0, 20, 16, kStripes[compound]);
    draw_text(c, 0, 1, 20, std::string(1, static_cast<char>('A' + compound - 1)), 12, true, grey(1), Align::Centre);
    return c;
}

Canvas make_select_frame(bool down) {
    Canvas c = make_canvas(16, 17);
    // The box is a 14-by-15 outline inset one pixel. The down frame turns it gold and adds a dot.
    frame_rect(c, 1, 1, 14, 15, down ? gold(14) : grey(20));
    if (down) fill_disc(c, 8, 8, 4, gold(13));
    return c;
}

Canvas make_ok_frame(bool down) {
    Canvas c = make_canvas(107, 22);
    // The up and down frames differ only in the face shade, steel(6) against steel(4). The text
    // does not move.
    draw_panel(c, 0, 0, 107, 22, down ? steel(4) : steel(6), steel(11), steel(1), grey(1));
    draw_text(c, 0, 4, 107, "OK", 12, true, gold(14), Align::Centre, grey(2));
    return c;
}

// --- the developer screen ------------------------------------------------------

Canvas make_developer_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, grey(3), grey(6));
    label(c, 12, 440, 280, "Developer", 16, gold(14));
    draw_panel(c, 100, 18, 186, 374, grey(8), grey(14), grey(3), grey(1));
    // Switches 2 to 17 are labelled from kSwitchNames[k - 2], so the name table must hold at least
    // 16 entries. Labels sit 24 pixels right of the switch column.
    for (int k = 2; k <= 17; ++k)
        label(c, T::kSwitchX + 24, T::switch_y(k) + 4, 140, T::kSwitchNames[k - 2], 9, grey(30));
    label(c, T::kSwitchX + 24, T::kMasterY + 4, 140, "All switches", 9, gold(14));
    draw_panel(c, 294, 14, 342, 378, grey(5), grey(9), grey(2), grey(1));
    button(c, T::kDevBack, "Back");
    return c;
}


// --- the controls' frames --------------------------------------------------------
// Each at the size of its control, drawn as the picture draws the control
// (frame 1), then its other states.

Box at_origin(const Box& b) { return {0, 0, b.w, b.h}; }

// A push button's frames: up, pressed, and shaded where it can be off.
std::vector<Canvas> button_frames(const Box& b, const std::string& text, bool shaded_too = false) {
    // The order is up, pressed, then shaded if asked. The break stops before the shaded frame, so
    // most buttons get two frames and presets_delete_button gets three.
    std::vector<Canvas> frames;
    for (Look look : {Look::up, Look::pressed, Look::shaded}) {
        if (look == Look::shaded && !shaded_too) break;
        Canvas f = make_canvas(b.w, b.h);
        // at_origin keeps the size and drops the screen position, so the control is drawn exactly
        // as in the full picture but at the frame's top-left.
        button(f, at_origin(b), text, look);
        frames.push_back(f);
    }
    return frames;
}

std::vector<Canvas> small_button_frames(const Box& b, const std::string& text) {
    std::vector<Canvas> frames;
    for (Look look : {Look::up, Look::pressed}) {
        Canvas f = make_canvas(b.w, b.h);
        small_button(f, at_origin(b), text, look);
        frames.push_back(f);
    }
    return frames;
}

// A caption button latched: pressed, in a gold frame (its caption is the
// button's own).
Canvas latched_caption(const Box& b) {
    // Frame 1 of the pair, the pressed look, with empty text, then ringed in gold.
    Canvas f = small_button_frames(b, "")[1];
    frame_rect(f, 0, 0, f.width, f.height, gold(14));
    return f;
}

// What the pointer is over: a bright outline around the object, its inside clear.
Canvas hover_outline(int w, int h) {
    // Two rings, gold(15) outside and gold(10) one pixel in.
    Canvas c = make_canvas(w, h, 0);
    frame_rect(c, 0, 0, w, h, gold(15));
    frame_rect(c, 1, 1, w - 2, h - 2, gold(10));
    return c;
}

// A lamp switch: off (dim), on (lit), and off for good (dark, crossed).
Canvas lamp_switch(int w, int h, int state) {
    Canvas c = make_canvas(w, h);
    // The state must be 0, 1 or 2: 0 gives a grey(8) face, 1 a green face with a short highlight
    // bar, and 2 a grey(3) face crossed by a horizontal line. Any other value takes the state-2
    // face without the line.
    const uint8_t face = state == 1 ? green(13) : state == 0 ? grey(8) : grey(3);
    fill_rect(c, 0, 0, w, h, face);
    frame_rect(c, 0, 0, w, h, grey(2));
    if (state == 1) fill_rect(c, 2, 2, w / 3, 2, green(15));
    if (state == 2) draw_line(c, 2, h / 2, w - 3, h / 2, grey(9));
    return c;
}

// A link toggle of the set-up: its panel, lamp and label.
Canvas link_frame(int car, int state) {
    // car is 0 to 2 and indexes kLinks; make_control_frames derives it from the entry name's
    // trailing number less one.
    const Box& b = L::kLinks[car];
    Canvas c = make_canvas(b.w, b.h);
    draw_panel(c, 0, 0, b.w, b.h, grey(8), grey(14), grey(3), grey(1));
    // The lamp is placed at (4, 5), and the text at 18 matches make_setup_picture's label offset
    // so the frames line up with the picture.
    blit(c, lamp_switch(10, 10, state), 4, 5, false);
    const char* const kLinks[3] = {"Link 1", "Link 2", "Link T"};
    // When the link is off for good (state 2), the label turns dim grey.
    draw_text(c, 18, 4, b.w - 20, kLinks[car], 9, true, state == 2 ? grey(14) : grey(30), Align::Left,
              state == 2 ? 0 : grey(2));
    return c;
}

// --- the tyre sets' car views ---------------------------------------------------

void draw_electronics_object(Canvas& c, int x, int y, int w, int h) {
    draw_panel(c, x + 1, y + 1, w - 2, h - 2, green(9), green(13), green(5), grey(1));
    // Pins are 2-pixel gold blocks every 4 pixels along the top, with a gold trace near the
    // bottom.
    for (int k = x + 4; k < x + w - 4; k += 4) fill_rect(c, k, y + 4, 2, 3, gold(13));
    draw_line(c, x + 3, y + h - 5, x + w - 4, y + h - 5, gold(10));
}

// A piece of the bodywork (part kinds 11..16) in the team's paint.
void draw_body_object(Canvas& c, int id, int x, int y, int w, int h) {
    // Ids 21 to 26 have their own drawings, and any other id, such as 27, is drawn as a sidepod.
    switch (id) {
    case 21:   // monocoque: the tub with the cockpit
        draw_panel(c, x, y, w, h, team(11), team(13), team(6), grey(1));
        fill_disc(c, x + w / 2, y + h / 2, h / 3, grey(2));
        fill_disc(c, x + w / 2, y + h / 2, h / 6, gold(13));
        break;
    case 22:   // rear: the tail under the gearbox
        draw_panel(c, x, y, w, h, team(8), team(11), team(4), grey(1));
        for (int k = x + 3; k < x + w - 2; k += 4) draw_line(c, k, y + 2, k, y + h - 3, team(4));
        break;
    case 23:
    case 24:   // ground plate: the floor's edge beside the body
        fill_rect(c, x, y, w, h, grey(4));
        frame_rect(c, x, y, w, h, grey(1));
        // Both ground plates are drawn the same way except for the highlight edge: the bottom edge
        // for 23 and the top for 24.
        draw_line(c, x + 1, id == 23 ? y + h - 2 : y + 1, x + w - 2, id == 23 ? y + h - 2 : y + 1, grey(9));
        break;
    case 25:   // nose: narrowing to the front wing
        for (int k = 0; k < w; ++k) {
            // The same linear taper as draw_car_top's nose, from h/2 at the body end to 3 at the
            // tip. The max keeps the divisor at least 1.
            const int half = h / 2 - k * (h / 2 - 3) / std::max(w, 1);
            draw_line(c, x + k, y + h / 2 - half, x + k, y + h / 2 + half, team(11));
        }
        draw_line(c, x, y + h / 2, x + w - 1, y + h / 2, team(14));
        break;
    case 26:   // hood: the engine cover with its air intake
        draw_panel(c, x, y, w, h, team(10), team(13), team(5), grey(1));
        // The intake is an ellipse with half the box's half-width and half-height, centred on the
        // cover.
        fill_ellipse(c, x + w / 2, y + h / 2, w / 4, h / 4, grey(2));
        break;
    default:   // sides: the sidepods
        draw_panel(c, x, y, w, h, team(9), team(12), team(4), grey(1));
        fill_rect(c, id == 27 ? x + w - 8 : x + w - 8, y + 4, 5, h - 8, grey(2));
        break;
    }
}

// The car from above, nose to the right: in the interior view without its
// bodywork (frame, radiator, electronics, tank, suspension, brakes), in the
// exterior view with it (wings and bodywork); the engine and the gearbox in
// both.
Canvas make_car_view(bool exterior) {
    // Zone coordinates from tyre_layout are relative to the car picture, because this canvas
    // starts at kCarPicture's origin rather than the screen's.
    const Box& b = T::kCarPicture;
    Canvas c = make_canvas(b.w, b.h);
    fill_rect(c, 0, 0, b.w, b.h, grey(7));
    auto X = [&](double f) { return static_cast<int>(f * b.w); };
    auto Y = [&](double f) { return static_cast<int>(f * b.h); };
    draw_wheels(c, 0, 0, b.w, b.h);
    // The interior view draws a double steel frame over the wheels before any parts are added.
    if (!exterior) {
        // The bare frame of the chassis.
        frame_rect(c, X(0.08), Y(0.34), X(0.88) - X(0.08), Y(0.66) - Y(0.34), steel(12));
        frame_rect(c, X(0.09), Y(0.35), X(0.87) - X(0.09), Y(0.65) - Y(0.35), steel(7));
    }
    // Shared zones are drawn in both views.
    for (const T::PartZone& z : T::kSharedZones) draw_part(c, z.id, z.box.x, z.box.y, z.box.w, z.box.h);
    if (exterior) {
        for (const T::PartZone& z : T::kExteriorZones) {
            // In the exterior list, ids up to 3 (radiator and wings) have draw_part drawings;
            // everything above is bodywork.
            if (z.id <= 3) draw_part(c, z.id, z.box.x, z.box.y, z.box.w, z.box.h);
            else draw_body_object(c, z.id, z.box.x, z.box.y, z.box.w, z.box.h);
        }
    } else {
        for (const T::PartZone& z : T::kInteriorZones) {
            // Interior id 4 is the electronics box, which draw_part has no case for.
            if (z.id == 4) draw_electronics_object(c, z.box.x, z.box.y, z.box.w, z.box.h);
            else draw_part(c, z.id, z.box.x, z.box.y, z.box.w, z.box.h);
        }
    }
    return c;
}

// Searches shared, then interior, then exterior zones, and returns the first match with that id.
// It returns nullptr when none matches, which leaves the hover frames empty.
const T::PartZone* tyre_zone(int id) {
    for (const T::PartZone& z : T::kSharedZones)
        if (z.id == id) return &z;
    for (const T::PartZone& z : T::kInteriorZones)
        if (z.id == id) return &z;
    for (const T::PartZone& z : T::kExteriorZones)
        if (z.id == id) return &z;
    return nullptr;
}

// The number at the end of an entry's name ("setup_part_hover_9" -> 9).
int trailing_number(const std::string& name) {
    // The position after the last non-digit starts the number. "setup_part_hover_9" gives 9. A
    // name ending in a letter gives -1 because that position equals the length.
    const size_t at = name.find_last_not_of("0123456789");
    return at + 1 < name.size() ? std::stoi(name.substr(at + 1)) : -1;
}

// The control frames by entry name; false for a name that is none of them.
bool make_control_frames(const std::string& n, std::vector<Canvas>& frames, bool& coded) {
    // coded tells make_setup_art to pack the frames with coded_set rather than raw_set. It is set
    // only for the hover outlines.
    coded = false;
    const std::string kSetupPart = "setup_part_hover_", kTyrePart = "tyre_part_hover_";
    if (n == "setup_load_button") frames = button_frames(L::kLoadNamed, "Load set-up");
    else if (n == "setup_save_button") frames = button_frames(L::kSaveNamed, "Save set-up");
    else if (n == "setup_presets_button") frames = button_frames(L::kPresets, "Track presets");
    else if (n == "setup_leave_button") frames = button_frames(L::kLeave, "Leave");
    else if (n == "setup_film_button") frames = button_frames(L::kFilm, "Track film");
    else if (n == "setup_plus_button") frames = small_button_frames(L::kFrontPlus, "+");
    else if (n == "setup_minus_button") frames = small_button_frames(L::kFrontMinus, "-");
    else if (n == "setup_car_selected") {
        const char* const kCars[3] = {"1", "2", "T"};
        // One frame per car button (1, 2 and T), each the pressed look ringed in gold, appended to
        // frames in that order.
        for (int k = 0; k < 3; ++k) {
            Canvas f = small_button_frames(L::kCarButtons[k], kCars[k])[1];
            frame_rect(f, 0, 0, f.width, f.height, gold(14));
            frames.push_back(f);
        }
    } else if (n.rfind("setup_link_toggle_", 0) == 0) {
        // "setup_link_toggle_1" gives car 0. Each link gets three frames, one per lamp state.
        const int car = trailing_number(n) - 1;
        for (int state = 0; state < 3; ++state) frames.push_back(link_frame(car, state));
    } else if (n == "setup_compound_outline") {
        // The outline is 2 pixels larger than a compound button, so it fits around the button.
        frames = {hover_outline(L::kCompoundButtons[0].w + 2, L::kCompoundButtons[0].h + 2)};
        coded = true;
    } else if (n.rfind(kSetupPart, 0) == 0) {
        // Every zone of the named kind assigns frames, so if several zones share a kind the last
        // one's size is kept. If none match, frames stay empty and the function returns false.
        const int kind = trailing_number(n);
        for (const L::CarZone& z : L::kCarZones)
            if (z.kind == kind) frames = {hover_outline(z.box.w, z.box.h)};
        coded = true;
    } else if (n == "presets_ok_button") frames = button_frames(P::kOk, "OK");
    else if (n == "presets_cancel_button") frames = button_frames(P::kCancel, "Cancel");
    else if (n == "presets_delete_button") frames = button_frames(P::kDelete, "Delete", true);
    else if (n == "presets_close_button") frames = button_frames(P::kClose, "Close");
    else if (n == "presets_mode_caption") frames = {latched_caption(P::kSaveCaption)};
    else if (n == "presets_track_toggle") {
        // Two frames only, off and on; the "off for good" state of lamp_switch is not included.
        for (int state = 0; state < 2; ++state) frames.push_back(lamp_switch(P::kToggleSize, P::kToggleSize, state));
    } else if (n == "presets_row_outline") {
        frames = {hover_outline(P::kRowWidth, P::kRowHeight)};
        coded = true;
    } else if (n == "presets_slot_toggle") {
        for (int state = 0; state < 2; ++state) frames.push_back(lamp_switch(P::kSlotToggle, P::kSlotToggle, state));
    } else if (n == "tyre_car_views") frames = {make_car_view(false), make_car_view(true)};
    else if (n.rfind(kTyrePart, 0) == 0) {
        if (const T::PartZone* z = tyre_zone(trailing_number(n))) frames = {hover_outline(z->box.w, z->box.h)};
        coded = true;
    } else if (n == "tyre_view_caption") frames = {latched_caption(T::kInterior)};
    else if (n == "tyre_setup_button") frames = button_frames(T::kSetupButton, "Set-up");
    else if (n == "tyre_close_button") frames = button_frames(T::kCloseButton, "Close");
    else if (n == "tyre_back_button") frames = button_frames(T::kBackButton, "Car view");
    else if (n == "tyre_entry_tab") {
        Canvas f = make_canvas(T::kTabs[0].w, T::kTabs[0].h);
        // The light and dark edge shades are swapped against the tabs in the tyre sets picture, so
        // the selected tab reads as pressed, with a gold inner ring.
        draw_panel(f, 0, 0, f.width, f.height, theme_a(8), theme_a(4), theme_a(20), grey(1));
        frame_rect(f, 1, 1, f.width - 2, f.height - 2, gold(12));
        frames = {f};
    } else if (n == "tyre_set_toggle") {
        for (int state = 0; state < 2; ++state) frames.push_back(lamp_switch(T::kSetButtonSize, T::kSetButtonSize, state));
    } else if (n == "tyre_new_rain_button") frames = button_frames(T::kNewRainSet, "New rain set");
    else return false;
    // This is reached by every matched name. A hover name whose zone or kind is not found yields
    // no frames and so counts as no control.
    return !frames.empty();
}

} // namespace setup_art_local

bool is_setup_art(const std::string& name) {
    std::vector<Canvas> frames;
    bool coded = false;
    // The test builds and draws the control frames just to learn whether the name is a control,
    // and discards them.
    if (setup_art_local::make_control_frames(name, frames, coded)) return true;
    return name == "car_setup_picture" || name == "wing_angle_pics" || name == "suspension_pics" ||
           name == "setup_lamps" || name == "presets_panel_src" || name == "named_setups_src" ||
           name == "tyres_picture" || name == "developer_bg" || name == "tyre_choice_picture" ||
           name == "tyre_compound_pics" || name == "tyre_compound_select" || name == "tyre_compound_ok";
}

writers::Bytes make_setup_art(const CatalogueEntry& e, size_t budget) {
    using namespace setup_art_local;
    writers::Bytes bytes;
    std::vector<Canvas> control;
    bool coded = false;
    // Control entries come first. Only names that make_control_frames rejects fall through to the
    // fixed entries below.
    if (make_control_frames(e.name, control, coded)) {
        bytes = coded ? coded_set(control) : raw_set(control);
    } else if (e.name == "wing_angle_pics") {
        std::vector<Canvas> frames;
        // Ninety wing frames, frame 1 being the steepest angle.
        for (int f = 1; f <= 90; ++f) frames.push_back(make_wing_frame(f));
        bytes = coded_set(frames);
    } else if (e.name == "suspension_pics") {
        std::vector<Canvas> frames;
        for (int s = 1; s <= 17; ++s) frames.push_back(make_suspension_frame(s));
        bytes = coded_set(frames);
    } else if (e.name == "setup_lamps") {
        std::vector<Canvas> frames;
        // Thirty-nine lamp frames numbered from 1, as make_lamp_frame's grouping expects.
        for (int f = 1; f <= 39; ++f) frames.push_back(make_lamp_frame(f));
        bytes = coded_set(frames);
    } else if (e.name == "tyre_compound_pics") {
        bytes = coded_set({make_compound_frame(1), make_compound_frame(2), make_compound_frame(3), make_compound_frame(4)});
    } else if (e.name == "tyre_compound_select") {
        bytes = coded_set({make_select_frame(false), make_select_frame(true)});
    } else if (e.name == "tyre_compound_ok") {
        bytes = coded_set({make_ok_frame(false), make_ok_frame(true)});
    } else {
        // Any name not matched above, developer_bg among them, gets the developer picture.
        const Canvas c = e.name == "car_setup_picture"    ? make_setup_picture()
                         : e.name == "presets_panel_src"  ? make_track_presets_panel()
                         : e.name == "named_setups_src"   ? make_named_setups_panel()
                         : e.name == "tyres_picture"      ? make_tyre_sets_picture()
                         : e.name == "tyre_choice_picture" ? make_compound_picture()
                                                           : make_developer_picture();
        bytes = encode_picture_entry(c);
    }
    // An over-budget entry stops the build. For 5000 bytes against a budget of 4096, the message
    // reads "name: 5000 bytes over its budget of 4096".
    if (bytes.size() > budget) throw std::runtime_error(e.name + ": " + std::to_string(bytes.size()) + " bytes over its budget of " + std::to_string(budget));
    return bytes;
}

// The developer screen's controls: a switch off and on (its lever up when
// on), and the back button up and pressed.
bool is_developer_controls_art(const std::string& name) { return name == "dev_switch_key" || name == "dev_back_button"; }

writers::Bytes make_developer_controls_art(const CatalogueEntry& e, size_t budget) {
    using namespace setup_art_local;
    std::vector<Canvas> frames;
    if (e.name == "dev_back_button") {
        // The up frame is cut out of the full developer picture at kDevBack, so it matches the
        // screen pixel for pixel. pressed_look derives the second frame from it.
        const Canvas up = crop(make_developer_picture(), T::kDevBack.x, T::kDevBack.y, T::kDevBack.w, T::kDevBack.h);
        frames = {up, pressed_look(up)};
    } else {
        for (bool on : {false, true}) {
            // The canvas is made with a grey(2) fill, and its inner fill leaves a one-pixel dark
            // border.
            Canvas c = make_canvas(T::kSwitchSize, T::kSwitchSize, grey(2));
            fill_rect(c, 1, 1, T::kSwitchSize - 2, T::kSwitchSize - 2, on ? green(10) : steel(6));
            // A 5-pixel lever block at y = 3 when on and y = 9 when off.
            fill_rect(c, 6, on ? 3 : 9, 5, 5, grey(31));
            frames.push_back(c);
        }
    }
    // Both developer entries are packed with raw_set and checked against the budget like
    // make_setup_art.
    writers::Bytes bytes = raw_set(frames);
    if (bytes.size() > budget) throw std::runtime_error(e.name + ": " + std::to_string(bytes.size()) + " bytes over its budget of " + std::to_string(budget));
    return bytes;
}
