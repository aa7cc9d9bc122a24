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

// --- the cars on their stands, at seven stages of assembly -----------------------------

// The hall's palette: the cars' paint is the team's.
writers::Palette hall_palette() { return make_named_palette("assembly_hall_palette"); }

// Car 1..3's picture, as wide as the hall: the car in its bay, as large as
// the bay allows short of the weight column's figures, resting on its stands
// on the bay's floor; stage 0 the bare tub .. 6 the complete car.
Canvas make_side_car(int car, int stage) {
    const L::Box& zone = L::kHallCarZone[car];
    Canvas c = make_canvas(640, L::kHallCarHeight[car]);
    constexpr int kFiguresLeft = L::kGaugeX - 48;
    const CarPlace place = fit_car_side(std::min(zone.w, kFiguresLeft - zone.x), zone.h);
    const int x = zone.x + (std::min(zone.w, kFiguresLeft - zone.x) - place.width) / 2;
    const int ground = std::min(zone.y + zone.h, L::kHallCarY[car] + L::kHallCarHeight[car]) - L::kHallCarY[car];
    draw_car_stands(c, place, x, ground);
    blit(c, render_car_side(place, stage), x, ground - place.height, true);
    return c;
}

// --- the hall -----------------------------------------------------------------------

// The hall drawn as SVG (content/art/assembly_hall.svg) with the weight
// column over its right wall.
Canvas make_hall_picture() {
    Canvas c = load_rendered_picture("assembly_hall", hall_palette(), false, true);
    if (c.width != 640 || c.height != 480) throw std::runtime_error("assembly_hall: the drawing is not 640 x 480");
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
    draw_status_board(c);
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

// Where each kind's part lies on the picture (its plate's line ends there).
struct PartAnchor {
    int kind, x, y;
};
constexpr PartAnchor kPartAnchors[] = {
    {1, 121, 148}, {2, 118, 28},  {3, 182, 271},  {4, 158, 70},  {5, 134, 206}, {6, 164, 160}, {7, 122, 62}, {9, 164, 200},
    {10, 156, 244}, {11, 132, 128}, {12, 143, 252}, {13, 192, 214}, {14, 158, 50}, {15, 158, 196}, {16, 114, 186},
};

// Frame 1 the interior (the car with its body lifted off), frame 2 the
// exterior (the body in the team's colour): content/art/car_top.svg, with a
// plate on each part of the view, a line from it to its part.
Canvas make_top_car(bool exterior) {
    Canvas c = render_svg_picture("car_top", exterior ? ".interior { display: none; }\n" : ".exterior { display: none; }\n",
                                  L::kCarPictureWidth, L::kCarPictureHeight, make_named_palette("car_development_palette"),
                                  false, true);
    auto plates = [&](const L::Plate* p, int n) {
        for (int i = 0; i < n; ++i) {
            const int x = p[i].x - L::kCarPictureX, y = p[i].y - L::kCarPictureY;
            for (const PartAnchor& a : kPartAnchors) {
                if (a.kind != p[i].kind) continue;
                const int from_x = x < a.x ? x + L::kPlateWidth : x - 1, from_y = y + L::kPlateHeight / 2;
                draw_line(c, from_x, from_y, a.x, a.y, gold(13));
                draw_line(c, from_x, from_y + 1, a.x, a.y + 1, gold(5));
                fill_rect(c, a.x - 1, a.y - 1, 3, 3, gold(15));
            }
            plate(c, x, y, kKindLabels[p[i].kind]);
        }
    };
    if (exterior) plates(L::kExteriorPlates, static_cast<int>(std::size(L::kExteriorPlates)));
    else plates(L::kInteriorPlates, static_cast<int>(std::size(L::kInteriorPlates)));
    // The tyres' plate is a button of its own; its line leads to the rear
    // wheel in both views.
    const int tx = L::kTyresPlate.x - L::kCarPictureX + L::kPlateWidth, ty = L::kTyresPlate.y - L::kCarPictureY + L::kPlateHeight / 2;
    constexpr int kWheelX = 108, kWheelY = 244;
    draw_line(c, tx, ty, kWheelX, kWheelY, gold(13));
    draw_line(c, tx, ty + 1, kWheelX, kWheelY + 1, gold(5));
    fill_rect(c, kWheelX - 1, kWheelY - 1, 3, 3, gold(15));
    fill_background_black(c);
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
    // The view captions' words are the caption buttons' own.
    blit_button(c, L::kInteriorCaption, "");
    blit_button(c, L::kExteriorCaption, "");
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
    // The date's box: the date text is drawn into it, its day and month take clicks.
    fill_rect(c, L::kDateX - 4, L::kDateY - 4, L::kDateWidth + 8, 16, grey(2));
    frame_rect(c, L::kDateX - 4, L::kDateY - 4, L::kDateWidth + 8, 16, steel(8));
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
    blit_button(c, L::kViewInterior, "");
    blit_button(c, L::kViewExterior, "");
    const char* const cars[3] = {"Car 1", "Car 2", "Spare car"};
    for (int k = 0; k < 3; ++k) blit_button(c, L::kViewCar[k], cars[k]);
    blit_button(c, L::kViewBack, "Back to the hall");
    if (exterior) {
        blit_button(c, L::kViewEngine, "Engine");
        blit_button(c, L::kViewGearbox, "Gearbox");
    }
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
    {"car_view_sheet_btn", L::kPanelSheet.w, L::kPanelSheet.h, 2, "Data"},
    {"hall_interior_btn", L::kHallButtonWidth, L::kHallButtonHeight, 2, "Interior view"},
    {"part_slot_btn_repair", L::kAction[0].w, L::kAction[0].h, 3, L::kActionLabels[0]},
    {"part_slot_btn_scrap", L::kAction[1].w, L::kAction[1].h, 3, L::kActionLabels[1]},
    {"part_slot_btn_store", L::kAction[2].w, L::kAction[2].h, 3, L::kActionLabels[2]},
    {"part_slot_btn_bench", L::kAction[3].w, L::kAction[3].h, 3, L::kActionLabels[3]},
    {"part_slot_btn_up", L::kValueUp.w, L::kValueUp.h, 2, "+"},
    {"part_slot_btn_down", L::kValueDown.w, L::kValueDown.h, 2, "-"},
    {"car_view_repair_all", L::kRepairAll.w, L::kRepairAll.h, 3, "Repair all"},
    {"part_slot_btn_tyres", L::kTyresPlate.w, L::kTyresPlate.h, 3, "Tyres"},
    {"car_view_tyres", L::kViewTyres.w, L::kViewTyres.h, 3, "Tyres"},
    {"part_slot_btn_back", L::kBack.w, L::kBack.h, 2, "Back to the hall"},
    {"part_slot_btn_car_view", L::kCarView.w, L::kCarView.h, 2, "Car view"},
    {"car_view_btn_back", L::kViewBack.w, L::kViewBack.h, 2, "Back to the hall"},
};

const WorkshopButton* find_button(const std::string& n) {
    for (const WorkshopButton& b : kButtons)
        if (n == b.name) return &b;
    return nullptr;
}

// "hall_car1_n14" -> car 1, stage 5.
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

namespace workshop_art_local {

// The monocoque's seat fit: the cockpit from the side with its driver, who
// fits it (frame 1), sits in one too long (frame 2: a gap before his feet)
// or in one too short (frame 3: his knees up against its front).
Canvas make_seat(int fit) {
    const int w = L::kSeatPictureWidth, h = L::kSeatPictureHeight;
    Canvas c = make_canvas(w, h, 0);
    const uint8_t tub = grey(10), edge = grey(20), body = fit == 1 ? green(12) : red(12), helmet = gold(14);
    // The tub: a floor and a back, its front bulkhead where the fit puts it.
    const int front = fit == 2 ? 6 : fit == 3 ? 20 : 12;
    fill_rect(c, front, h - 8, w - 6 - front, 6, tub);
    fill_rect(c, w - 10, 8, 6, h - 10, tub);
    fill_rect(c, front, h - 18, 4, 12, edge);
    draw_line(c, front, h - 8, w - 4, h - 8, edge);
    // The driver: head and back against the seat, legs to the pedals.
    fill_rect(c, w - 22, 6, 9, 9, helmet);
    fill_rect(c, w - 20, 15, 6, 14, body);
    const int feet = fit == 2 ? front + 12 : front + 4;
    if (fit == 3) {
        // Knees up: the legs bent against the bulkhead.
        draw_line(c, w - 20, h - 12, front + 10, h - 24, body);
        draw_line(c, w - 20, h - 11, front + 10, h - 23, body);
        draw_line(c, front + 10, h - 24, front + 4, h - 12, body);
        draw_line(c, front + 11, h - 24, front + 5, h - 12, body);
    } else {
        fill_rect(c, feet, h - 14, w - 20 - feet, 4, body);
    }
    return c;
}

// A chosen button's rim: gold, two pixels, its inside clear.
Canvas make_rim(const L::Box& b, uint8_t ink = gold(15)) {
    Canvas c = make_canvas(b.w, b.h, 0);
    for (int k = 0; k < 2; ++k) {
        fill_rect(c, k, k, b.w - 2 * k, 1, ink);
        fill_rect(c, k, b.h - 1 - k, b.w - 2 * k, 1, ink);
        fill_rect(c, k, k, 1, b.h - 2 * k, ink);
        fill_rect(c, b.w - 1 - k, k, 1, b.h - 2 * k, ink);
    }
    return c;
}

// A plate's rim two pixels round it: white while the pointer is on the
// plate (frame 1), gold on the kind shown (frame 2).
Canvas make_plate_rim(uint8_t ink) { return make_rim({0, 0, L::kPlateWidth + 4, L::kPlateHeight + 4}, ink); }

// The list's arrows as press buttons: up as the picture has them, or
// pressed (bevel turned in, arrow sunk a pixel).
Canvas make_list_arrow(bool up, bool pressed) {
    const L::Box& at = up ? L::kListUp : L::kListDown;
    Canvas c = make_canvas(at.w, at.h);
    if (!pressed) draw_panel(c, 0, 0, at.w, at.h, steel(10), steel(14), steel(4), grey(1));
    else draw_panel(c, 0, 0, at.w, at.h, steel(8), steel(4), steel(12), grey(1));
    const int d = pressed ? 1 : 0, cx = at.w / 2 + d, cy = at.h / 2 + d;
    for (int i = 0; i <= 5; ++i) fill_rect(c, cx - i, up ? cy - 3 + i : cy + 3 - i, 2 * i + 1, 1, gold(pressed ? 13 : 15));
    fill_background_black(c);
    return c;
}

// The scale markers: a gold pointer, a white one and a red one.
Canvas make_scale_marker(uint8_t ink) {
    Canvas c = make_canvas(L::kScaleMarkerWidth, L::kScaleMarkerHeight, 0);
    for (int y = 0; y < L::kScaleMarkerHeight; ++y) {
        const int half = y < 4 ? y / 2 : 2;
        fill_rect(c, L::kScaleMarkerWidth / 2 - half, y, 2 * half + 1, 1, ink);
    }
    return c;
}

}  // namespace workshop_art_local

bool is_workshop_art(const std::string& n) {
    using namespace workshop_art_local;
    int car = 0, band = 0;
    return n == "assembly_picture_a" || n == "mhreq_picture" || n == "e55a_picture" || n == "e55b_picture" ||
           n == "part_slot_seat_pictures" || n == "workshop_scale_markers" || n == "part_slot_caption_rim" ||
           n == "part_slot_car_rim" || n == "car_view_caption_rim" || n == "car_view_car_rim" ||
           n == "part_slot_car_pictures" || n == "hall_weight_needle" || n == "part_slot_scroll_thumb" ||
           n == "part_slot_plate_rims" || n == "part_slot_list_up" || n == "part_slot_list_down" ||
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
    } else if (e.name == "part_slot_plate_rims") {
        b = coded_set({make_plate_rim(grey(31)), make_plate_rim(gold(15))});
    } else if (e.name == "part_slot_list_up" || e.name == "part_slot_list_down") {
        const bool up = e.name == "part_slot_list_up";
        b = raw_set({make_list_arrow(up, false), make_list_arrow(up, true)});
    } else if (e.name == "part_slot_caption_rim") {
        b = coded_set({make_rim(L::kInteriorCaption)});
    } else if (e.name == "part_slot_car_rim") {
        b = coded_set({make_rim(L::kCarButton[0])});
    } else if (e.name == "car_view_caption_rim") {
        b = coded_set({make_rim(L::kViewInterior)});
    } else if (e.name == "car_view_car_rim") {
        b = coded_set({make_rim(L::kViewCar[0])});
    } else if (e.name == "part_slot_seat_pictures") {
        b = coded_set({make_seat(1), make_seat(2), make_seat(3)});
    } else if (e.name == "workshop_scale_markers") {
        b = coded_set({make_scale_marker(gold(15)), make_scale_marker(grey(31)), make_scale_marker(red(14))});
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
