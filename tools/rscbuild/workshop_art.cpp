// The car workshop: the assembly hall with its three stands and the cars on
// them at seven stages of assembly, the hall's buttons and weight needle,
// the part-slot requester (the car from above with a plate on each part,
// the rows, the kind panel and the action buttons) and the exterior and
// interior views' panels, drawn to development/workshop_layout.h.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "development/workshop_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace workshop_art_local {

namespace L = workshop_layout;

const char* const kKindLabels[17] = {"",        "Radiator", "Front wing", "Rear wing", "Electronics", "Suspension",
                                     "Fuel tank", "Brakes",  "Tyres",      "Engine",    "Gearbox",     "Monocoque",
                                     "Rear",     "Ground plate", "Nose",   "Hood",      "Sides"};

void fill_background_black(Canvas& c) {
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
}

// A labelled button: up, pressed (bevel turned in, label sunk a pixel) or
// disabled (flat and grey).
Canvas make_button(int w, int h, const std::string& text, int state) {
    Canvas c = make_canvas(w, h);
    if (state == 1) draw_panel(c, 0, 0, w, h, theme_a(20), theme_a(8), theme_a(34), grey(1));
    else if (state == 2) draw_panel(c, 0, 0, w, h, grey(8), grey(10), grey(5), grey(1));
    else draw_panel(c, 0, 0, w, h, theme_a(28), theme_a(40), theme_a(12), grey(1));
    const int size = fit_text_size(text, w - 6, 14, true);
    const int d = state == 1 ? 1 : 0;
    draw_text(c, d, (h - text_line_height(size, true)) / 2 + d, w, text, size, true,
              state == 2 ? grey(14) : grey(state == 1 ? 27 : 31), Align::Centre);
    fill_background_black(c);
    return c;
}

void blit_button(Canvas& c, const L::Box& b, const std::string& text) { blit(c, make_button(b.w, b.h, text, 0), b.x, b.y, false); }

// --- a car from the side, at seven stages of assembly ------------------------------

// Coordinates in a 560 x 130 design box, scaled to the stand's size.
struct SideScale {
    int x0, y0;
    double sx, sy;
    int x(double v) const { return x0 + static_cast<int>(std::lround(v * sx)); }
    int y(double v) const { return y0 + static_cast<int>(std::lround(v * sy)); }
    int w(double v) const { return std::max(1, static_cast<int>(std::lround(v * sx))); }
    int h(double v) const { return std::max(1, static_cast<int>(std::lround(v * sy))); }
};

void side_rect(Canvas& c, const SideScale& s, double x, double y, double w, double h, uint8_t colour) {
    fill_rect(c, s.x(x), s.y(y), s.w(w), s.h(h), colour);
}

void side_wheel(Canvas& c, const SideScale& s, double cx, double cy, double r) {
    const int px = s.x(cx), py = s.y(cy), rx = s.w(r), ry = s.h(r);
    for (int yy = -ry; yy <= ry; ++yy)
        for (int xx = -rx; xx <= rx; ++xx) {
            const double d = std::hypot(xx / static_cast<double>(rx), yy / static_cast<double>(ry));
            if (d > 1.0) continue;
            put_pixel(c, px + xx, py + yy, d > 0.86 ? grey(4) : d > 0.45 ? grey(2) : d > 0.3 ? steel(10) : steel(6));
        }
}

// band 0: the bare tub on trestles; 1 wheels and suspension; 2 engine and
// gearbox; 3 side pods and floor; 4 nose and front wing; 5 the engine
// cover; 6 the rear wing: a complete car.
Canvas make_side_car(int car, int band) {
    const L::Box& zone = L::kHallCarZone[car];
    Canvas c = make_canvas(640, L::kHallCarHeight[car]);
    const SideScale s{zone.x, 0, zone.w / 560.0, L::kHallCarHeight[car] / 130.0};
    const uint8_t body = theme_b(30), body_dark = theme_b(18), body_light = theme_b(40);
    // The trestles stand on the floor whatever the stage.
    for (double tx : {150.0, 380.0}) {
        side_rect(c, s, tx, 96, 14, 30, steel(5));
        side_rect(c, s, tx - 16, 122, 46, 6, steel(3));
    }
    // The monocoque tub with the cockpit opening.
    side_rect(c, s, 150, 62, 210, 34, band >= 3 ? body : grey(14));
    side_rect(c, s, 150, 62, 210, 4, band >= 3 ? body_light : grey(20));
    side_rect(c, s, 240, 52, 60, 12, grey(3));   // cockpit
    side_rect(c, s, 300, 46, 18, 18, band >= 3 ? body_dark : grey(10));   // roll hoop
    if (band >= 1) {
        // Suspension arms and the four wheels (two seen from the side).
        for (double wx : {110.0, 450.0}) {
            side_rect(c, s, wx - 30, 78, 60, 3, steel(12));
            side_rect(c, s, wx - 30, 90, 60, 3, steel(12));
            side_wheel(c, s, wx, 92, 34);
        }
    }
    if (band >= 2) {
        // The engine block and the gearbox behind the tub.
        side_rect(c, s, 360, 58, 70, 38, steel(9));
        for (int k = 0; k < 4; ++k) side_rect(c, s, 366 + k * 16, 52, 10, 8, steel(13));
        side_rect(c, s, 430, 66, 46, 24, steel(7));
        side_rect(c, s, 476, 72, 22, 10, grey(6));   // exhaust
    }
    if (band >= 3) {
        // Side pods and the floor.
        side_rect(c, s, 200, 70, 170, 24, body_dark);
        side_rect(c, s, 206, 72, 30, 16, grey(3));   // the intake
        side_rect(c, s, 120, 94, 380, 5, grey(5));
    }
    if (band >= 4) {
        // The nose sloping down to the front wing.
        for (int k = 0; k < 100; ++k) side_rect(c, s, 50 + k, 66 + k * 0.1 + (100 - k) * 0.12, 1, 22 - k * 0.08, body);
        side_rect(c, s, 12, 96, 90, 6, body_light);
        side_rect(c, s, 12, 86, 6, 16, body_dark);   // end plate
    }
    if (band >= 5) {
        // The engine cover over the block, with the airbox.
        side_rect(c, s, 300, 44, 150, 16, body);
        side_rect(c, s, 300, 42, 26, 8, grey(3));
        side_rect(c, s, 326, 40, 110, 6, body_light);
        // The livery's stripe and number.
        side_rect(c, s, 160, 78, 260, 4, gold(13));
    }
    if (band >= 6) {
        // The rear wing on its end plates.
        side_rect(c, s, 492, 20, 50, 8, body_light);
        side_rect(c, s, 492, 30, 50, 6, body);
        side_rect(c, s, 536, 16, 8, 52, body_dark);
        side_rect(c, s, 470, 36, 8, 30, steel(8));
        draw_text(c, s.x(250), s.y(66), s.w(60), "1", std::max(8, s.h(18)), true, grey(31), Align::Centre);
    }
    return c;
}

// --- the hall -----------------------------------------------------------------------

Canvas make_hall_picture() {
    Canvas c = make_canvas(640, 480);
    // Back wall with windows, a gantry crane, the floor in perspective.
    fill_gradient_v(c, 0, 0, 640, 200, steel(2), steel(6));
    for (int x = 40; x < 640; x += 120) {
        fill_rect(c, x, 14, 80, 36, steel(11));
        for (int k = 1; k < 4; ++k) fill_rect(c, x + k * 20, 14, 2, 36, steel(4));
    }
    fill_rect(c, 0, 4, 640, 6, gold(7));
    for (int x = 0; x < 640; x += 32) draw_line(c, x, 4, x + 16, 10, gold(4));
    fill_gradient_v(c, 0, 150, 640, 330, grey(6), grey(11));
    for (int k = 0; k < 12; ++k) draw_line(c, 320 + (k - 6) * 12, 150, 320 + (k - 6) * 120, 480, grey(8));
    for (int y : {200, 250, 320, 400}) fill_rect(c, 0, y, 640, 1, grey(9));
    // The three stands: a painted bay under each car.
    for (int car = 1; car <= 3; ++car) {
        const L::Box& z = L::kHallCarZone[car];
        fill_rect(c, z.x - 6, z.y + z.h - 8, z.w + 12, 8, gold(6));
        for (int x = z.x - 6; x < z.x + z.w + 6; x += 16) fill_rect(c, x, z.y + z.h - 8, 8, 8, grey(3));
        draw_text(c, z.x - 4, z.y + z.h - 22, 120, car == 1 ? "Car 1" : car == 2 ? "Car 2" : "Spare car", car == 1 ? 13 : 10,
                  true, gold(15), Align::Left);
    }
    // Tool trolley and tyres by the wall.
    draw_panel(c, 560, 120, 60, 44, red(8), red(12), red(4), grey(1));
    for (int k = 0; k < 3; ++k) fill_rect(c, 564, 126 + k * 12, 52, 2, red(4));
    for (int k = 0; k < 3; ++k) {
        fill_rect(c, 20, 150 - k * 14, 50, 12, grey(2));
        fill_rect(c, 20, 155 - k * 14, 50, 2, grey(6));
    }
    draw_text(c, 0, 112, 640, "ASSEMBLY HALL", 16, true, gold(15), Align::Centre);
    // The weight scale: a marked column from 400 kg (the base) up to 700 kg.
    draw_panel(c, L::kGaugeX - 10, L::kGaugeTop - 24, 34, L::kGaugeBaseY - L::kGaugeTop + 44, steel(4), steel(8), steel(2),
               grey(1));
    draw_text(c, L::kGaugeX - 12, L::kGaugeTop - 20, 38, "kg", 10, true, grey(28), Align::Centre);
    for (int kg = 400; kg <= 700; kg += 25) {
        const int y = L::kGaugeBaseY - static_cast<int>((kg - 400) * 0.4);
        fill_rect(c, L::kGaugeX - 6, y, kg % 100 == 0 ? 10 : 5, 1, grey(26));
        if (kg % 100 == 0) draw_text(c, L::kGaugeX - 44, y - 5, 34, std::to_string(kg), 9, false, grey(26), Align::Right);
    }
    const int min_y = L::kGaugeBaseY - 42;   // the new game's minimum weight, 505 kg
    fill_rect(c, L::kGaugeX - 8, min_y, 26, 1, red(13));
    fill_rect(c, L::kGaugeText.x - 4, L::kGaugeText.y - 3, L::kGaugeText.w + 6, L::kGaugeText.h + 5, grey(2));
    fill_background_black(c);
    return c;
}

// The needle: green at or above the minimum weight, red below it.
Canvas make_needle(bool under) {
    Canvas c = make_canvas(L::kNeedleWidth, L::kNeedleHeight);
    for (int x = 0; x < L::kNeedleWidth; ++x) {
        const int half = std::max(0, 3 - x / 4);
        for (int y = 3 - half; y <= 3 + half; ++y) put_pixel(c, x, y, under ? red(13) : green(12));
    }
    return c;
}

// --- the requester's car from above ---------------------------------------------------

void plate(Canvas& c, int x, int y, const char* label) {
    draw_panel(c, x, y, L::kPlateWidth, L::kPlateHeight, theme_a(24), theme_a(36), theme_a(10), grey(1));
    const int size = fit_text_size(label, L::kPlateWidth - 6, 12, true);
    draw_text(c, x, y + (L::kPlateHeight - text_line_height(size, true)) / 2, L::kPlateWidth, label, size, true, grey(31),
              Align::Centre);
}

// Frame 1 the interior (radiators, tank, engine, gearbox inside the body's
// outline), frame 2 the exterior (the body panels in colour).
Canvas make_top_car(bool exterior) {
    Canvas c = make_canvas(L::kCarPictureWidth, L::kCarPictureHeight);
    fill_rect(c, 0, 0, c.width, c.height, grey(3));
    for (int y = 0; y < c.height; y += 20) fill_rect(c, 0, y, c.width, 1, grey(5));
    const int cx = 150;
    const uint8_t body = theme_b(30), body_dark = theme_b(16);
    auto wheel = [&](int x, int y) {
        fill_rect(c, x, y, 26, 46, grey(2));
        for (int k = 4; k < 46; k += 6) fill_rect(c, x + 2, y + k, 22, 1, grey(6));
    };
    wheel(cx - 84, 54);
    wheel(cx + 58, 54);
    wheel(cx - 92, 214);
    wheel(cx + 66, 214);
    if (exterior) {
        fill_rect(c, cx - 70, 10, 140, 16, body);           // front wing
        fill_rect(c, cx - 16, 20, 32, 80, body);            // nose
        fill_rect(c, cx - 30, 96, 60, 110, body_dark);      // monocoque
        fill_rect(c, cx - 12, 120, 24, 40, grey(2));        // cockpit
        fill_rect(c, cx - 62, 130, 30, 80, body);           // sides
        fill_rect(c, cx + 32, 130, 30, 80, body);
        fill_rect(c, cx - 22, 160, 44, 80, theme_b(24));    // hood
        fill_rect(c, cx - 58, 96, 116, 170, 0);             // (the floor shows under the rest)
        for (int y = 96; y < 266; ++y)
            for (int x = cx - 58; x < cx + 58; ++x)
                if (get_pixel(c, x, y) == 0) put_pixel(c, x, y, grey(8));
        fill_rect(c, cx - 30, 96, 60, 110, body_dark);
        fill_rect(c, cx - 12, 120, 24, 40, grey(2));
        fill_rect(c, cx - 56, 130, 26, 80, body);
        fill_rect(c, cx + 30, 130, 26, 80, body);
        fill_rect(c, cx - 22, 170, 44, 70, theme_b(24));
        fill_rect(c, cx - 26, 240, 52, 20, body_dark);      // rear
        fill_rect(c, cx - 60, 268, 120, 18, body);          // rear wing
    } else {
        // The body's outline and what sits inside it.
        frame_rect(c, cx - 30, 24, 60, 250, steel(12));
        frame_rect(c, cx - 58, 110, 116, 140, steel(12));
        fill_rect(c, cx - 40, 62, 80, 20, steel(6));        // brakes' lines to the front
        fill_rect(c, cx - 54, 130, 24, 60, steel(10));      // radiators
        fill_rect(c, cx + 30, 130, 24, 60, steel(10));
        for (int k = 0; k < 6; ++k) {
            fill_rect(c, cx - 54, 134 + k * 9, 24, 2, steel(4));
            fill_rect(c, cx + 30, 134 + k * 9, 24, 2, steel(4));
        }
        fill_rect(c, cx - 20, 96, 40, 26, gold(8));         // electronics
        fill_rect(c, cx - 24, 130, 48, 50, red(7));         // fuel tank
        fill_rect(c, cx - 22, 186, 44, 48, steel(9));       // engine
        for (int k = 0; k < 4; ++k) fill_rect(c, cx - 18 + k * 10, 190, 6, 40, steel(13));
        fill_rect(c, cx - 14, 236, 28, 30, steel(7));       // gearbox
        draw_line(c, cx - 60, 70, cx - 30, 96, steel(14));  // suspension arms
        draw_line(c, cx + 60, 70, cx + 30, 96, steel(14));
        draw_line(c, cx - 66, 232, cx - 22, 236, steel(14));
        draw_line(c, cx + 66, 232, cx + 22, 236, steel(14));
    }
    // The plates, each with a line to its part.
    auto plates = [&](const L::Plate* p, int n) {
        for (int i = 0; i < n; ++i) {
            const int x = p[i].x - L::kCarPictureX, y = p[i].y - L::kCarPictureY;
            draw_line(c, x < cx ? x + L::kPlateWidth : x, y + L::kPlateHeight / 2, cx, y + L::kPlateHeight / 2 + 4,
                      gold(12));
            plate(c, x, y, kKindLabels[p[i].kind]);
        }
    };
    if (exterior) plates(L::kExteriorPlates, static_cast<int>(std::size(L::kExteriorPlates)));
    else plates(L::kInteriorPlates, static_cast<int>(std::size(L::kInteriorPlates)));
    return c;
}

void row_box(Canvas& c, const L::Box& r) {
    draw_panel(c, r.x, r.y, r.w, r.h, theme_b(6), theme_b(12), theme_b(2), grey(1));
    fill_rect(c, r.x + 3, r.y + 3, L::kIconSize, L::kIconSize, grey(2));
}

void arrow_button(Canvas& c, const L::Box& b, bool up) {
    draw_panel(c, b.x, b.y, b.w, b.h, steel(10), steel(14), steel(4), grey(1));
    const int cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    for (int i = 0; i <= 5; ++i) fill_rect(c, cx - i, up ? cy - 3 + i : cy + 3 - i, 2 * i + 1, 1, gold(15));
}

Canvas make_requester_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, steel(3), steel(5));
    for (int x = 0; x < 640; x += 8) fill_rect(c, x, 0, 1, 480, steel(2));
    draw_text(c, 14, 10, 300, "Part slots", 22, true, gold(15), Align::Left);
    draw_panel(c, L::kCarPictureX - 4, L::kCarPictureY - 4, L::kCarPictureWidth + 8, L::kCarPictureHeight + 8, steel(6),
               steel(10), steel(2), grey(1));
    blit_button(c, L::kInteriorCaption, "INTERIOR");
    blit_button(c, L::kExteriorCaption, "EXTERIOR");
    draw_text(c, 14, L::kWeightScale.y - 3, 70, "Weight", 11, true, grey(28), Align::Left);
    fill_rect(c, L::kWeightScale.x, L::kWeightScale.y, L::kWeightScale.w, L::kWeightScale.h, grey(2));
    for (int kg = 400; kg <= 950; kg += 50) {
        const int x = L::kWeightScale.x + static_cast<int>((kg - 400) * 0.4);
        fill_rect(c, x, L::kWeightScale.y + L::kWeightScale.h - (kg % 100 == 0 ? 8 : 4), 1, kg % 100 == 0 ? 8 : 4, grey(24));
    }
    blit_button(c, L::kBack, "Back to the hall");
    blit_button(c, L::kCarView, "Car view");
    const char* const cars[3] = {"Car 1", "Car 2", "Spare car"};
    for (int k = 0; k < 3; ++k) {
        const L::Box& b = L::kCarButton[k];
        draw_panel(c, b.x, b.y, b.w, b.h, theme_a(28), theme_a(40), theme_a(12), grey(1));
        draw_text(c, b.x, b.y + 3, b.w, cars[k], 12, true, grey(31), Align::Centre);
    }
    draw_text(c, L::kRow[0].x, L::kRowCaptionY[0], 200, "On the car", 11, true, grey(28), Align::Left);
    for (const L::Box& r : L::kRow) row_box(c, r);
    arrow_button(c, L::kListUp, true);
    arrow_button(c, L::kListDown, false);
    draw_panel(c, L::kListScroll.x - 2, L::kListScroll.y - 1, L::kListScroll.w + 4, L::kListScroll.h + 2, grey(2), grey(1),
               grey(12), grey(1));
    draw_panel(c, L::kKindPanel.x, L::kKindPanel.y, L::kKindPanel.w, L::kKindPanel.h, theme_b(4), theme_b(10), theme_b(2),
               grey(1));
    fill_background_black(c);
    return c;
}

// --- the car views ----------------------------------------------------------------------

Canvas make_view_picture(bool exterior) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, steel(3), steel(5));
    for (int y = 0; y < 480; y += 8) fill_rect(c, 0, y, 640, 1, steel(2));
    draw_text(c, 14, 10, 400, exterior ? "Exterior view" : "Interior view", 22, true, gold(15), Align::Left);
    for (int i = 0; i < 8; ++i) {
        const L::Box b = L::panel_box(i);
        const bool mechanic = !exterior && i == 7;
        draw_panel(c, b.x, b.y, b.w, b.h, mechanic ? theme_a(10) : theme_b(6), mechanic ? theme_a(20) : theme_b(12),
                   theme_b(2), grey(1));
        fill_rect(c, b.x + 4, b.y + 4, b.w - 8, 16, grey(3));   // the name band
        if (mechanic) {
            draw_panel(c, b.x + L::kMechanicPhotoDx - 3, b.y + L::kMechanicPhotoDy - 3, L::kMechanicPhotoSize + 6,
                       L::kMechanicPhotoSize + 6, grey(3), grey(1), grey(14), grey(1));
            continue;
        }
        fill_rect(c, b.x + L::kPanelIconDx - 2, b.y + L::kPanelIconDy - 2, L::kIconSize + 4, L::kIconSize + 4, grey(2));
        draw_text(c, b.x + 6, b.y + L::kPanelGaugeDy - 2, 50, "Cond.", 9, false, grey(24), Align::Left);
        fill_rect(c, b.x + 40, b.y + L::kPanelGaugeDy, 100, 8, grey(2));
        blit(c, make_button(L::kPanelSheet.w, L::kPanelSheet.h, "Data", 0), b.x + L::kPanelSheet.x, b.y + L::kPanelSheet.y,
             false);
    }
    blit_button(c, L::kViewInterior, "INTERIOR");
    blit_button(c, L::kViewExterior, "EXTERIOR");
    const char* const cars[3] = {"Car 1", "Car 2", "Spare car"};
    for (int k = 0; k < 3; ++k) blit_button(c, L::kViewCar[k], cars[k]);
    blit_button(c, L::kViewBack, "Back to the hall");
    fill_rect(c, L::kRepairAll.x, L::kRepairTotalY - 2, L::kRepairAll.w, 14, grey(2));
    fill_background_black(c);
    return c;
}

struct WorkshopButton {
    const char* name;
    int w, h, frames;
    const char* label;
};
constexpr WorkshopButton kButtons[] = {
    {"hall_setup_btn", L::kHallButtonWidth, L::kHallButtonHeight, 2, "Set-up"},
    {"hall_interior_btn", L::kHallButtonWidth, L::kHallButtonHeight, 2, "Interior view"},
    {"part_slot_btn_repair", L::kAction[0].w, L::kAction[0].h, 3, L::kActionLabels[0]},
    {"part_slot_btn_scrap", L::kAction[1].w, L::kAction[1].h, 3, L::kActionLabels[1]},
    {"part_slot_btn_store", L::kAction[2].w, L::kAction[2].h, 3, L::kActionLabels[2]},
    {"part_slot_btn_bench", L::kAction[3].w, L::kAction[3].h, 3, L::kActionLabels[3]},
    {"part_slot_btn_up", L::kValueUp.w, L::kValueUp.h, 2, "+"},
    {"part_slot_btn_down", L::kValueDown.w, L::kValueDown.h, 2, "-"},
    {"car_view_repair_all", L::kRepairAll.w, L::kRepairAll.h, 3, "Repair all"},
};

const WorkshopButton* find_button(const std::string& n) {
    for (const WorkshopButton& b : kButtons)
        if (n == b.name) return &b;
    return nullptr;
}

// "hall_car1_n14" -> car 1, band 5.
bool hall_car_entry(const std::string& n, int& car, int& band) {
    if (n.rfind("hall_car1_", 0) == 0) car = 1;
    else if (n.rfind("hall_car2_", 0) == 0) car = 2;
    else if (n.rfind("hall_spare_car_", 0) == 0) car = 3;
    else return false;
    const std::string tail = n.substr(n.rfind('_') + 1);
    static const char* const kBands[7] = {"n0to2", "n3to5", "n6to8", "n9to11", "n12to13", "n14", "n15"};
    for (int b = 0; b < 7; ++b)
        if (tail == kBands[b]) {
            band = b;
            return true;
        }
    return false;
}

} // namespace workshop_art_local

bool is_workshop_art(const std::string& n) {
    using namespace workshop_art_local;
    int car = 0, band = 0;
    return n == "assembly_picture_a" || n == "mhreq_picture" || n == "e55a_picture" || n == "e55b_picture" ||
           n == "part_slot_car_pictures" || n == "hall_weight_needle" || n == "part_slot_scroll_thumb" ||
           find_button(n) != nullptr ||
           hall_car_entry(n, car, band);
}

writers::Bytes make_workshop_art(const CatalogueEntry& e, size_t budget) {
    using namespace workshop_art_local;
    writers::Bytes b;
    int car = 0, band = 0;
    if (const WorkshopButton* button = find_button(e.name)) {
        std::vector<Canvas> frames;
        for (int f = 0; f < button->frames; ++f) frames.push_back(make_button(button->w, button->h, button->label, f));
        b = raw_set(frames);
    } else if (hall_car_entry(e.name, car, band)) {
        b = coded_set({make_side_car(car, band)});
    } else if (e.name == "part_slot_scroll_thumb") {
        // The thumb's picture is as long as the bar; it shows its top part.
        Canvas t = make_canvas(L::kListScroll.w, L::kListScroll.h);
        draw_panel(t, 0, 0, t.width, t.height, theme_a(28), theme_a(40), theme_a(12), grey(1));
        b = raw_set({t});
    } else if (e.name == "hall_weight_needle") {
        b = coded_set({make_needle(false), make_needle(true)});
    } else if (e.name == "part_slot_car_pictures") {
        b = raw_set({make_top_car(false), make_top_car(true)});
    } else if (e.name == "assembly_picture_a") {
        b = encode_picture_entry(make_hall_picture());
    } else if (e.name == "mhreq_picture") {
        b = encode_picture_entry(make_requester_picture());
    } else if (e.name == "e55a_picture" || e.name == "e55b_picture") {
        b = encode_picture_entry(make_view_picture(e.name == "e55a_picture"));
    } else {
        throw std::runtime_error("no workshop art for " + e.name);
    }
    if (b.size() > budget)
        throw std::runtime_error("the workshop's " + e.name + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
