// The car screens of the race folder: the set-up screen's picture with its
// drawn buttons, scales and car, the wing and suspension pictures and the
// indicator lamps; the two presets panels; the tyre sets screen, the tyre
// compound screen and its pictures; the developer screen. All drawn to the
// places the screens use (race/setup_screen_layout.h,
// race/setup_presets_panel_layout.h, race/tyre_screens_layout.h).
#include <cmath>
#include <stdexcept>
#include <string>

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

void label(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t ink, Align align = Align::Left) {
    draw_text(c, x, y, w, text, size, true, ink, align, grey(2));
}

void button(Canvas& c, const Box& b, const std::string& text) {
    draw_panel(c, b.x, b.y, b.w, b.h, steel(6), steel(11), steel(1), grey(1));
    const int size = fit_text_size(text, b.w - 4, 11, true);
    draw_text(c, b.x, b.y + (b.h - text_line_height(size, true)) / 2, b.w, text, size, true, gold(14), Align::Centre,
              grey(2));
}

void small_button(Canvas& c, const Box& b, const std::string& text) {
    draw_panel(c, b.x, b.y, b.w, b.h, grey(12), grey(20), grey(4), grey(1));
    draw_text(c, b.x, b.y + (b.h - text_line_height(10, true)) / 2, b.w, text, 10, true, grey(1), Align::Centre);
}

void well(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(2));
    frame_rect(c, x, y, w, h, steel(9));
}

void fill_disc(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r) put_pixel(c, cx + dx, cy + dy, colour);
}

void thick_line(Canvas& c, double x1, double y1, double x2, double y2, int t, uint8_t colour) {
    for (int k = -t / 2; k <= t / 2; ++k)
        for (int j = -t / 2; j <= t / 2; ++j)
            draw_line(c, static_cast<int>(std::lround(x1)) + j, static_cast<int>(std::lround(y1)) + k,
                      static_cast<int>(std::lround(x2)) + j, static_cast<int>(std::lround(y2)) + k, colour);
}

// --- part objects, drawn where a part's icon or zone is -----------------------

void draw_wing_object(Canvas& c, int x, int y, int w, int h, bool front) {
    fill_rect(c, x + 2, y + h / 2 - 3, w - 4, 6, front ? red(10) : red(8));
    fill_rect(c, x + 2, y + h / 2 - 3, w - 4, 1, red(14));
    fill_rect(c, x, y + 4, 3, h - 8, grey(6));
    fill_rect(c, x + w - 3, y + 4, 3, h - 8, grey(6));
    if (!front) fill_rect(c, x + w / 2 - 2, y + h / 2 + 3, 4, h / 3, grey(5));
}

void draw_engine_object(Canvas& c, int x, int y, int w, int h) {
    draw_panel(c, x + 2, y + 6, w - 4, h - 10, grey(9), grey(16), grey(4), grey(1));
    for (int k = 0; k < 4; ++k) fill_rect(c, x + 6 + k * (w - 12) / 4, y + 2, (w - 12) / 4 - 3, 6, red(9));
    fill_rect(c, x + w / 2 - 6, y + h - 6, 12, 4, steel(8));
}

void draw_gearbox_object(Canvas& c, int x, int y, int w, int h) {
    draw_panel(c, x + 3, y + 3, w - 6, h - 6, steel(6), steel(10), steel(2), grey(1));
    fill_disc(c, x + w / 2, y + h / 2, std::min(w, h) / 4, steel(12));
    fill_disc(c, x + w / 2, y + h / 2, std::min(w, h) / 8, grey(3));
}

void draw_tank_object(Canvas& c, int x, int y, int w, int h) {
    draw_panel(c, x + 2, y + 4, w - 4, h - 8, gold(5), gold(9), gold(2), grey(1));
    fill_rect(c, x + w / 2 - 3, y + 1, 6, 4, grey(12));
}

void draw_spring_object(Canvas& c, int x, int y, int w, int h) {
    for (int k = 0; k < 6; ++k) {
        const int yy = y + 4 + k * (h - 8) / 6;
        draw_line(c, x + 3, yy, x + w - 3, yy + (h - 8) / 12, steel(13));
    }
    fill_rect(c, x + w / 2 - 1, y, 2, h, grey(8));
}

void draw_brake_object(Canvas& c, int x, int y, int w, int h) {
    const int r = std::min(w, h) / 2 - 1;
    fill_disc(c, x + w / 2, y + h / 2, r, grey(14));
    fill_disc(c, x + w / 2, y + h / 2, r / 2, grey(6));
    fill_rect(c, x + w / 2 + r / 2, y + h / 2 - r / 2, r / 2 + 1, r, red(10));
}

void draw_tyre_object(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(2));
    for (int k = 2; k < w - 2; k += 4) fill_rect(c, x + k, y + 1, 2, h - 2, grey(5));
}

void draw_radiator_object(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(5));
    for (int k = x + 2; k < x + w - 1; k += 3) draw_line(c, k, y + 1, k, y + h - 2, grey(14));
    frame_rect(c, x, y, w, h, grey(2));
}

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
void draw_car_top(Canvas& c, int x, int y, int w, int h) {
    auto X = [&](double f) { return x + static_cast<int>(f * w); };
    auto Y = [&](double f) { return y + static_cast<int>(f * h); };
    // Wheels.
    for (double fx : {0.10, 0.70})
        for (double fy : {0.0, 0.79}) draw_tyre_object(c, X(fx), Y(fy), X(fx + 0.15) - X(fx), Y(fy + 0.21) - Y(fy));
    // Axles and wishbones.
    for (double fx : {0.17, 0.77}) {
        fill_rect(c, X(fx), Y(0.2), 3, Y(0.8) - Y(0.2), grey(4));
        draw_line(c, X(fx - 0.04), Y(0.2), X(0.5), Y(0.42), grey(9));
        draw_line(c, X(fx - 0.04), Y(0.8), X(0.5), Y(0.58), grey(9));
    }
    // Sidepods, monocoque and the nose narrowing to the front wing.
    fill_rect(c, X(0.36), Y(0.20), X(0.66) - X(0.36), Y(0.80) - Y(0.20), team(9));
    frame_rect(c, X(0.36), Y(0.20), X(0.66) - X(0.36), Y(0.80) - Y(0.20), grey(2));
    fill_rect(c, X(0.08), Y(0.38), X(0.72) - X(0.08), Y(0.62) - Y(0.38), team(11));
    for (int k = 0; X(0.72) + k < X(0.90); ++k) {
        const int half = (Y(0.62) - Y(0.38)) / 2 - k * ((Y(0.62) - Y(0.38)) / 2 - 3) / (X(0.90) - X(0.72));
        draw_line(c, X(0.72) + k, Y(0.5) - half, X(0.72) + k, Y(0.5) + half, team(11));
    }
    frame_rect(c, X(0.08), Y(0.38), X(0.72) - X(0.08), Y(0.62) - Y(0.38), grey(2));
    // Cockpit and the driver's helmet.
    fill_disc(c, X(0.58), Y(0.5), h / 9, grey(2));
    fill_disc(c, X(0.58), Y(0.5), h / 16, gold(13));
}

// --- the set-up screen ---------------------------------------------------------

Canvas make_setup_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(6), theme_a(16));
    for (int y = 0; y < 480; y += 24) draw_line(c, 0, y, 639, y, theme_a(4));
    label(c, 12, 10, 300, "CAR SET-UP", 22, gold(14));
    label(c, 400, 12, 70, "Car", 12, grey(28), Align::Right);
    const char* const kCarLabels[3] = {"1", "2", "T"};
    for (int k = 0; k < 3; ++k) small_button(c, L::kCarButtons[k], kCarLabels[k]);

    // Left: the four value rows with their lamps.
    const char* const kRows[4] = {"Front wing", "Rear wing", "Suspension", "Tyres"};
    for (int r = 0; r < 4; ++r) {
        const int y = L::kLeftLampY[r];
        draw_panel(c, 8, y - 16, 370 - 8, 64, theme_a(10), theme_a(20), theme_a(2), grey(1));
        label(c, 14, y - 14, 170, kRows[r], 11, gold(14));
        for (int k = 0; k < 3; ++k) well(c, L::kLampX[k] - 1, y - 1, L::kLampWidth + 2, L::kLampHeight + 2);
    }
    // Wing picture wells, numbers and their +/- buttons.
    well(c, L::kFrontWingX - 1, L::kFrontWingY - 1, L::kWingPictureWidth + 2, L::kWingPictureHeight - 10);
    well(c, L::kRearWingX - 1, L::kRearWingY - 1, L::kWingPictureWidth + 2, L::kWingPictureHeight - 10);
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
    for (const L::CarZone& z : L::kCarZones) {
        if (z.kind == 8) continue;
        draw_part(c, z.kind, z.box.x, z.box.y, z.box.w, z.box.h);
    }
    well(c, L::kPhotoX - 1, L::kPhotoY - 1, 77, 77);
    const char* const kLinks[3] = {"Link 1", "Link 2", "Link T"};
    for (int k = 0; k < 3; ++k) {
        const Box& b = L::kLinks[k];
        draw_panel(c, b.x, b.y, b.w, b.h, grey(8), grey(14), grey(3), grey(1));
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
    const int angle = 91 - f;
    const double rad = angle * 0.5 * 3.14159265358979 / 180.0;
    const double cx = 27, cy = 22, half = 20;
    const double dx = std::cos(rad) * half, dy = std::sin(rad) * half;
    thick_line(c, cx - dx, cy - dy, cx + dx, cy + dy, 4, red(11));
    thick_line(c, cx - dx, cy - dy, cx + dx * 0.2, cy + dy * 0.2, 1, red(15));
    fill_disc(c, static_cast<int>(cx), static_cast<int>(cy), 2, grey(28));
    return c;
}

// The spring of setting s (1 soft .. 17 hard): more and tighter coils.
Canvas make_suspension_frame(int s) {
    Canvas c = make_canvas(26, 30);
    const int coils = 2 + s / 4;
    const int h = c.height - 6;
    for (int k = 0; k < coils; ++k) {
        const int y0 = 3 + k * h / coils, y1 = 3 + (k + 1) * h / coils;
        draw_line(c, 4, y0, c.width - 5, (y0 + y1) / 2, steel(13));
        draw_line(c, c.width - 5, (y0 + y1) / 2, 4, y1, steel(13));
    }
    fill_rect(c, 2, 0, c.width - 4, 2, grey(20));
    fill_rect(c, 2, c.height - 2, c.width - 4, 2, grey(20));
    return c;
}

// Lamp frame f: a meter of three lights; frames of one group of three show
// one, two and three lights in the group's colour.
Canvas make_lamp_frame(int f) {
    Canvas c = make_canvas(L::kLampWidth, L::kLampHeight);
    fill_rect(c, 0, 0, c.width, c.height, grey(3));
    const int lit = f < 3 ? 0 : (f - 3) % 3 + 1;
    static const uint8_t kHues[4] = {green(12), gold(13), red(12), steel(13)};
    const uint8_t hue = kHues[f < 3 ? 0 : ((f - 3) / 3) % 4];
    for (int k = 0; k < 3; ++k) {
        const int x = 6 + k * 14;
        fill_disc(c, x + 4, c.height / 2, 5, k < lit ? hue : grey(6));
        fill_disc(c, x + 3, c.height / 2 - 2, 1, k < lit ? grey(31) : grey(8));
    }
    return c;
}

// --- the presets panels --------------------------------------------------------

void panel_frame(Canvas& c, const std::string& title, int title_x, int title_y, int title_w) {
    draw_panel(c, P::kPanel.x, P::kPanel.y, P::kPanel.w, P::kPanel.h, theme_b(8), theme_b(18), theme_b(2), grey(1));
    label(c, title_x, title_y, title_w, title, 14, gold(14), Align::Centre);
}

Canvas make_track_presets_panel() {
    Canvas c = make_canvas(640, 480);
    panel_frame(c, "Track presets", P::kPanel.x, P::kPanel.y + 30, P::kPanel.w);
    small_button(c, P::kSaveCaption, "SAVE");
    small_button(c, P::kLoadCaption, "LOAD");
    for (int t = 1; t <= 17; ++t) {
        const int x = P::row_x(t), y = P::row_y(t);
        fill_rect(c, x - 2, y, P::kRowWidth, P::kRowHeight, theme_b(12));
        frame_rect(c, x - 2, y, P::kRowWidth, P::kRowHeight, theme_b(4));
        draw_text(c, x - 22, y + 4, 18, std::to_string(t), 9, true, grey(28), Align::Right);
    }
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
    small_button(c, P::kNamedSave, "SAVE");
    small_button(c, P::kNamedLoad, "LOAD");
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
    for (const Box& b : T::kTabs) draw_panel(c, b.x, b.y, b.w, b.h, theme_a(14), theme_a(24), theme_a(4), grey(1));
    draw_panel(c, 104, 80, 504, 214, theme_a(8), theme_a(16), theme_a(2), grey(1));
    label(c, T::kSetNameX, T::kHeaderY, 60, "Set", 9, gold(14));
    label(c, T::kLetterX - 14, T::kHeaderY, 60, "Compound", 9, gold(14));
    label(c, T::kConditionX, T::kHeaderY, 100, "Condition", 9, gold(14));
    label(c, T::kWearX, T::kHeaderY, 100, "Wear", 9, gold(14));
    for (int n = 1; n <= 10; ++n) {
        const int y = T::row_y(n);
        label(c, T::kSetNameX, y + 4, 70, n == 10 ? "Rain" : "Slick " + std::to_string(n), 9, grey(30));
        fill_rect(c, T::kConditionX, y + 1, T::kScaleWidth, 14, grey(3));
        if (n < 10) fill_rect(c, T::kWearX, y + 3, T::kWearWidth, 10, grey(3));
    }
    label(c, T::kReserveX + 22, T::kReserveY + 1, 40, "spare", 8, grey(30));
    well(c, T::kReserveX - 3, T::kReserveY - 3, 22, 14);
    button(c, T::kNewRainSet, "New rain set");
    // The car with its parts.
    draw_panel(c, T::kCarPicture.x, T::kCarPicture.y, T::kCarPicture.w, T::kCarPicture.h, grey(7), grey(12), grey(3),
               grey(1));
    draw_car_top(c, T::kCarPicture.x, T::kCarPicture.y, T::kCarPicture.w, T::kCarPicture.h);
    for (const T::PartZone& z : T::kPartZones) {
        const int x = T::kCarPicture.x + z.box.x, y = T::kCarPicture.y + z.box.y;
        draw_part(c, z.id, x, y, z.box.w, z.box.h);
    }
    small_button(c, T::kInterior, "INTERIOR");
    small_button(c, T::kExterior, "EXTERIOR");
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
    for (int k = 0; k < 2; ++k)
        for (int x : T::kCountX) well(c, x - 2, T::kEntryY[k] + 2, 36, 13);
    for (int x : T::kCountX) label(c, x, 206, 40, "sets", 8, grey(26));
    // Stacks of tyres beside the panel.
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 6; ++k) {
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
    static const uint8_t kStripes[5] = {0, red(12), gold(14), grey(28), green(12)};
    fill_rect(c, 0, 0, 20, 16, kStripes[compound]);
    draw_text(c, 0, 1, 20, std::string(1, static_cast<char>('A' + compound - 1)), 12, true, grey(1), Align::Centre);
    return c;
}

Canvas make_select_frame(bool down) {
    Canvas c = make_canvas(16, 17);
    frame_rect(c, 1, 1, 14, 15, down ? gold(14) : grey(20));
    if (down) fill_disc(c, 8, 8, 4, gold(13));
    return c;
}

Canvas make_ok_frame(bool down) {
    Canvas c = make_canvas(107, 22);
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
    for (int k = 2; k <= 17; ++k)
        label(c, T::kSwitchX + 24, T::switch_y(k) + 4, 140, T::kSwitchNames[k - 2], 9, grey(30));
    label(c, T::kSwitchX + 24, T::kMasterY + 4, 140, "All switches", 9, gold(14));
    draw_panel(c, 294, 14, 342, 378, grey(5), grey(9), grey(2), grey(1));
    button(c, T::kDevBack, "Back");
    return c;
}

} // namespace setup_art_local

bool is_setup_art(const std::string& name) {
    return name == "car_setup_picture" || name == "wing_angle_pics" || name == "suspension_pics" ||
           name == "setup_lamps" || name == "presets_panel_src" || name == "named_setups_src" ||
           name == "tyres_picture" || name == "developer_bg" || name == "tyre_choice_picture" ||
           name == "tyre_compound_pics" || name == "tyre_compound_select" || name == "tyre_compound_ok";
}

writers::Bytes make_setup_art(const CatalogueEntry& e, size_t budget) {
    using namespace setup_art_local;
    writers::Bytes bytes;
    if (e.name == "wing_angle_pics") {
        std::vector<Canvas> frames;
        for (int f = 1; f <= 90; ++f) frames.push_back(make_wing_frame(f));
        bytes = coded_set(frames);
    } else if (e.name == "suspension_pics") {
        std::vector<Canvas> frames;
        for (int s = 1; s <= 17; ++s) frames.push_back(make_suspension_frame(s));
        bytes = coded_set(frames);
    } else if (e.name == "setup_lamps") {
        std::vector<Canvas> frames;
        for (int f = 1; f <= 39; ++f) frames.push_back(make_lamp_frame(f));
        bytes = coded_set(frames);
    } else if (e.name == "tyre_compound_pics") {
        bytes = coded_set({make_compound_frame(1), make_compound_frame(2), make_compound_frame(3), make_compound_frame(4)});
    } else if (e.name == "tyre_compound_select") {
        bytes = coded_set({make_select_frame(false), make_select_frame(true)});
    } else if (e.name == "tyre_compound_ok") {
        bytes = coded_set({make_ok_frame(false), make_ok_frame(true)});
    } else {
        const Canvas c = e.name == "car_setup_picture"    ? make_setup_picture()
                         : e.name == "presets_panel_src"  ? make_track_presets_panel()
                         : e.name == "named_setups_src"   ? make_named_setups_panel()
                         : e.name == "tyres_picture"      ? make_tyre_sets_picture()
                         : e.name == "tyre_choice_picture" ? make_compound_picture()
                                                           : make_developer_picture();
        bytes = encode_picture_entry(c);
    }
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
        const Canvas up = crop(make_developer_picture(), T::kDevBack.x, T::kDevBack.y, T::kDevBack.w, T::kDevBack.h);
        frames = {up, pressed_look(up)};
    } else {
        for (bool on : {false, true}) {
            Canvas c = make_canvas(T::kSwitchSize, T::kSwitchSize, grey(2));
            fill_rect(c, 1, 1, T::kSwitchSize - 2, T::kSwitchSize - 2, on ? green(10) : steel(6));
            fill_rect(c, 6, on ? 3 : 9, 5, 5, grey(31));
            frames.push_back(c);
        }
    }
    writers::Bytes bytes = raw_set(frames);
    if (bytes.size() > budget) throw std::runtime_error(e.name + ": " + std::to_string(bytes.size()) + " bytes over its budget of " + std::to_string(budget));
    return bytes;
}
