// The transporter ramp and its three loading screens: the ramp a drawn yard
// with the team's transporter, its lowered ramp and a car beside it; the
// loading screens workshop boards with their buttons drawn and labelled
// where the screens test them (development/transporter_layout.h). What
// changes (counts, names, gauges) the screens write over the boards.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "development/transporter_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace transporter_art_local {

namespace L = transporter_layout;

void disc(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}

// A wheel or a tyre seen from the side: black rubber, a grey rim.
void wheel(Canvas& c, int cx, int cy, int r) {
    disc(c, cx, cy, r, grey(2));
    disc(c, cx, cy, r * 11 / 20, grey(14));
    disc(c, cx, cy, r / 4, grey(6));
}

// A filled four-sided shape given by its left and right edges per row.
void fill_quad(Canvas& c, int x_top_left, int x_top_right, int y_top, int x_bottom_left, int x_bottom_right,
               int y_bottom, uint8_t colour) {
    for (int y = y_top; y <= y_bottom; ++y) {
        const double t = y_bottom == y_top ? 0 : double(y - y_top) / (y_bottom - y_top);
        const int l = static_cast<int>(std::lround(x_top_left + t * (x_bottom_left - x_top_left)));
        const int r = static_cast<int>(std::lround(x_top_right + t * (x_bottom_right - x_top_right)));
        fill_rect(c, l, y, r - l + 1, 1, colour);
    }
}

void label(Canvas& c, const L::Rect& r, const std::string& text, uint8_t ink, int max_size = 13) {
    const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
    int size = fit_text_size(text, w - 6, max_size, true);
    while (size > 7 && text_line_height(size, true) > h - 2) --size;
    draw_text(c, r.x1, r.y1 + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre);
}

void button(Canvas& c, const L::Rect& r, const std::string& text) {
    draw_panel(c, r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, steel(9), steel(14), steel(3), grey(1));
    label(c, r, text, grey(31));
}

// A frame button as a push button shows it: up as the board has it, or
// pressed (bevel turned in, label sunk a pixel).
Canvas push_button_frame(const L::Rect& r, const std::string& text, bool pressed) {
    const L::Rect at = {0, 0, r.x2 - r.x1, r.y2 - r.y1};
    Canvas c = make_canvas(at.x2 + 1, at.y2 + 1);
    if (!pressed) {
        button(c, at, text);
    } else {
        draw_panel(c, 0, 0, c.width, c.height, steel(7), steel(3), steel(12), grey(1));
        label(c, {1, 1, at.x2 + 1, at.y2 + 1}, text, grey(27));
    }
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

// A button that takes no press: flat, grey, its label dim.
Canvas disabled_button(const L::Rect& r, const std::string& text) {
    const L::Rect at = {0, 0, r.x2 - r.x1, r.y2 - r.y1};
    Canvas c = make_canvas(at.x2 + 1, at.y2 + 1);
    draw_panel(c, 0, 0, c.width, c.height, grey(7), grey(9), grey(5), grey(1));
    label(c, at, text, grey(13));
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

void sunken(Canvas& c, const L::Rect& r, uint8_t face = grey(3)) {
    draw_panel(c, r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, face, grey(1), grey(12), grey(1));
}

void heading(Canvas& c, int x, int y, int w, const std::string& text, int size = 20) {
    draw_text(c, x, y, w, text, size, true, gold(14), Align::Left, grey(1));
}

// The team's car from the side, w wide, its left end at x and its wheels on
// the ground at ground_y.
void team_car(Canvas& c, int x, int ground_y, int w) {
    const CarPlace place = fit_car_side(w, w);
    blit(c, render_car_side(place, kCarStages - 1), x, ground_y - place.height, true);
}

void date_box(Canvas& c, int x = L::kDateX, int y = L::kDateY) {
    fill_rect(c, x - 4, y - 4, 94, 16, grey(2));
    frame_rect(c, x - 4, y - 4, 94, 16, steel(8));
}

void track_box(Canvas& c) {
    const L::Rect& t = L::kTrackBox;
    sunken(c, t, steel(2));
    // A small circuit outline: where the trip goes.
    for (int a = 0; a < 360; ++a) {
        const double r = a * 3.14159265 / 180;
        const int x = (t.x1 + t.x2) / 2 + static_cast<int>(34 * std::cos(r) * (1 + 0.25 * std::sin(2 * r)));
        const int y = (t.y1 + t.y2) / 2 + 6 + static_cast<int>(18 * std::sin(r));
        fill_rect(c, x, y, 2, 2, grey(20));
    }
}

void frame_buttons(Canvas& c) {
    button(c, L::kAssemblyHall, "Assembly hall");
    button(c, L::kClose, "Close");
    button(c, L::kDepart, "Depart");
    date_box(c);
    track_box(c);
}

// A workshop wall: boards on a dark background.
Canvas make_board(const std::string& title) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, grey(3), grey(7));
    for (int y = 0; y < 480; y += 40) fill_rect(c, 0, y, 640, 1, grey(2));   // wall panels
    draw_panel(c, L::kBoard.x1, L::kBoard.y1, L::kBoard.x2 - L::kBoard.x1 + 1, L::kBoard.y2 - L::kBoard.y1 + 1, theme_b(6), theme_b(14),
               theme_b(2), grey(1));
    heading(c, 104, 10, 320, title, 16);
    return c;
}

// --- the ramp ---------------------------------------------------------------------

Canvas make_ramp_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 220, steel(14), steel(6));                 // sky
    for (int i = 0; i < 6; ++i) fill_rect(c, 20 + i * 105, 150 - (i % 3) * 18, 90, 80 + (i % 3) * 18, grey(12 + i % 3));
    for (int i = 0; i < 6; ++i)
        for (int w = 0; w < 4; ++w) fill_rect(c, 30 + i * 105 + w * 20, 165 - (i % 3) * 18, 12, 8, steel(4));
    fill_gradient_v(c, 0, 220, 640, 260, grey(10), grey(5));                 // the paddock's asphalt
    for (int x = 0; x < 640; x += 80) fill_rect(c, x, 420, 40, 3, grey(22));  // lane marks
    // The trailer, the cab and their wheels.
    draw_panel(c, 70, 120, 400, 210, theme_a(20), theme_a(32), theme_a(8), grey(1));
    fill_rect(c, 70, 200, 400, 18, grey(29));
    draw_text(c, 90, 150, 360, "RACING TEAM", 36, true, grey(30), Align::Centre, grey(2));
    draw_text(c, 90, 201, 360, "KORVANTA CHAMPIONSHIP", 13, true, theme_a(6), Align::Centre);
    draw_panel(c, 474, 170, 120, 160, theme_a(18), theme_a(30), theme_a(6), grey(1));
    fill_quad(c, 540, 588, 182, 540, 588, 240, steel(12));                  // windscreen
    frame_rect(c, 540, 182, 49, 59, grey(2));
    fill_rect(c, 480, 300, 110, 14, grey(6));                               // bumper
    for (int x : {150, 210, 400}) wheel(c, x, 334, 24);
    wheel(c, 550, 334, 26);
    // The lowered ramp at the back, a car rolled off it, tyres stacked.
    fill_quad(c, 70, 70, 300, 8, 70, 372, grey(15));
    for (int y = 304; y < 372; y += 8) fill_rect(c, 70 - (y - 300) * 62 / 72, y, (y - 300) * 62 / 72, 1, grey(9));
    team_car(c, 120, 392, 250);
    for (int s = 0; s < 3; ++s)
        for (int t = 0; t < 3 - s % 2; ++t) wheel(c, 420 + t * 34 + (s % 2) * 17, 396 - s * 14, 15);
    heading(c, 16, 12, 400, "Transporter ramp", 24);
    button(c, L::kRampBack, "Back");
    button(c, L::kRampLoading, "Loading");
    draw_status_board(c);
    return c;
}

// --- the departure loading requester ---------------------------------------------------

void arrow(Canvas& c, const L::Rect& r, bool up) {
    draw_panel(c, r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, steel(9), steel(14), steel(3), grey(1));
    const int cx = (r.x1 + r.x2) / 2, top = r.y1 + 4, bottom = r.y2 - 4;
    for (int y = top; y <= bottom; ++y) {
        const int half = up ? (y - top) / 2 + 1 : (bottom - y) / 2 + 1;
        fill_rect(c, cx - half, y, 2 * half, 1, grey(30));
    }
}

Canvas make_loading_picture() {
    Canvas c = make_board("Loading the transporter");
    draw_text(c, 265, 60, 112, "Quality", 11, true, grey(28), Align::Centre);
    for (int q = 0; q < 5; ++q) {
        draw_panel(c, L::kThreshold[q].x1, L::kThreshold[q].y1, 14, 14, grey(5), grey(14), grey(1), grey(1));
        label(c, L::kThreshold[q], std::to_string(q + 1), grey(24), 10);
    }
    button(c, L::kUnloadAll, "Unload all");
    button(c, L::kLoadAll, "Load all");
    // The store's shelves on the left, the transporter's bay on the right.
    draw_panel(c, 106, 95, 214, 140, theme_b(10), theme_b(16), theme_b(4), grey(1));
    draw_panel(c, 324, 95, 214, 140, theme_b(10), theme_b(16), theme_b(4), grey(1));
    draw_text(c, 130, 96, 180, "Store", 11, true, gold(13), Align::Centre);
    draw_text(c, 348, 96, 180, "Transporter", 11, true, gold(13), Align::Centre);
    for (int r = 0; r < 4; ++r) {
        sunken(c, L::kRowZones[r], grey(4));
        sunken(c, L::row_text_box(r), grey(6));
        arrow(c, L::kRowArrows[r], r % 2 == 0);
    }
    // The scroll bars' grooves between the arrows.
    for (const L::Rect& b : L::kRowScroll) sunken(c, {b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1}, grey(2));
    draw_text(c, 106, 240, 82, "Loading volume", fit_text_size("Loading volume", 82, 10, true), true, grey(28), Align::Right);
    sunken(c, L::kVolumeBar, grey(2));
    for (const L::Rect& t : L::kTabs) draw_panel(c, t.x1, t.y1, t.x2 - t.x1 + 1, t.y2 - t.y1 + 1, theme_b(12), theme_b(20), theme_b(4), grey(1));
    button(c, L::kTyresLink, "Tyres");
    button(c, L::kCarsLink, "Car");
    sunken(c, L::kCarsPicture, grey(5));
    // The cars stand above the screen's "in" / "out" under each (its top 9 above the box's foot).
    for (int car = 0; car < 3; ++car) team_car(c, L::kCarsPicture.x1 + 3 + car * 31, L::kCarsPicture.y2 - 9, 28);
    // The groups' words are their caption buttons' own.
    button(c, L::kInterior, "");
    button(c, L::kExterior, "");
    // The car's picture (the group's, drawn by the screen): click a part to
    // show its kind.
    sunken(c, L::kWarnings, theme_b(3));
    frame_buttons(c);
    return c;
}

// --- the transporter view (tyres) ------------------------------------------------------

Canvas make_tyre_view_picture() {
    Canvas c = make_board("Tyres for the transporter");
    const char* const kRows[5] = {"A", "B", "C", "D", "Rain"};
    draw_text(c, 106, 80, 80, "Compound", 11, true, grey(28));
    draw_text(c, L::kStoreCountX - 20, 80, 80, "In store", 11, true, grey(28), Align::Centre);
    draw_text(c, L::kCarColumnX[0], 78, L::kTyreColumnWidth, "Driver 1", 12, true, gold(14), Align::Centre);
    draw_text(c, L::kCarColumnX[1], 78, L::kTyreColumnWidth, "Driver 2", 12, true, gold(14), Align::Centre);
    for (int row = 0; row < 5; ++row) {
        const int y = L::kTyreRowTop + L::kTyreRowPitch * row;
        wheel(c, 118, y + 13, 12);
        if (row == 4) for (int k = 0; k < 4; ++k) fill_rect(c, 111 + k * 4, y + 4, 1, 18, steel(12));   // grooves
        draw_text(c, 136, y + 5, 60, kRows[row], 14, true, grey(30));
        sunken(c, {L::kStoreCountX - 10, y, L::kStoreCountX + 50, y + L::kTyreRowHeight - 1}, grey(2));
        for (int car = 1; car <= 2; ++car) {
            const L::Rect minus = L::tyre_minus(car, row), plus = L::tyre_plus(car, row);
            button(c, minus, "-");
            button(c, plus, "+");
            sunken(c, {minus.x2 + 4, y, plus.x1 - 4, y + L::kTyreRowHeight - 1}, grey(2));
        }
    }
    draw_text(c, 106, L::kTyreNoteY, 430, "Each driver needs 9 slick sets of at most 2 compounds and a rain set.", 10,
              false, grey(26), Align::Centre);
    // The parts to load: the car from the side, a part's kind loaded in the
    // requester; INTERIOR and EXTERIOR offer their side's parts.
    sunken(c, L::kTyreCarPanel, theme_b(3));
    draw_text(c, L::kTyreCarPanel.x1 + 6, L::kTyreCarPanel.y1 + 3, 220, "Parts to load: click a part", 10, true, grey(26));
    team_car(c, L::kTyreCarX, L::kTyreCarGround, L::kTyreCarWidth);
    button(c, L::kTyreInterior, "");
    button(c, L::kTyreExterior, "");
    frame_buttons(c);
    return c;
}

// --- the per-car loading view --------------------------------------------------------

// The car from above (content/art/car_top.svg) on its bay's floor, cropped
// to the car, in the colours every screen palette shares and the team's:
// frame 1 the interior (its body lifted off), 2 the exterior.
Canvas make_top_car(bool exterior) {
    const int size = 300 * L::kTopScaleNumerator / L::kTopScaleDenominator;
    const Canvas whole =
        render_svg_picture("car_top", exterior ? ".interior { display: none; }\n" : ".exterior { display: none; }\n", size,
                           size, make_screen_palette(0, 0), false, true, 95);
    return crop(whole, L::kTopDrawingX * L::kTopScaleNumerator / L::kTopScaleDenominator,
                L::kTopDrawingY * L::kTopScaleNumerator / L::kTopScaleDenominator, L::kTopCarWidth, L::kTopCarHeight);
}

Canvas make_car_view_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, grey(3), grey(7));
    heading(c, 20, 10, 400, "Cars for the transporter", 20);
    const char* const kNames[3] = {"Car 1", "Car 2", "Spare car"};
    for (int car = 1; car <= 3; ++car) {
        const int x = L::kCarColumnLeft[car - 1];
        draw_panel(c, x, L::kCarColumnTop, L::kCarColumnWidth, L::kCarColumnHeight, theme_b(6), theme_b(14), theme_b(2),
                   grey(1));
        draw_text(c, x, L::kCarColumnTop + 2, L::kCarColumnWidth, kNames[car - 1], 13, true, gold(14), Align::Centre);
        // INTERIOR and EXTERIOR are the screen's caption buttons over these faces.
        button(c, L::car_side_button(car, 1), "");
        button(c, L::car_side_button(car, 2), "");
        // The bay the car from above stands in (the screen draws the car).
        sunken(c, {L::top_car_x(car) - 3, L::kTopCarY - 3, L::top_car_x(car) + L::kTopCarWidth + 2,
                   L::kTopCarY + L::kTopCarHeight + 2},
               grey(2));
        const L::Rect t = L::load_toggle(car);
        draw_panel(c, t.x1, t.y1, t.x2 - t.x1 + 1, t.y2 - t.y1 + 1, steel(9), steel(14), steel(3), grey(1));
    }
    // The chosen slot: the kind's picture, its texts, the part's picture and its data sheet.
    const L::Rect& p = L::kPartPanel;
    draw_panel(c, p.x1, p.y1, p.x2 - p.x1 + 1, p.y2 - p.y1 + 1, theme_b(6), theme_b(14), theme_b(2), grey(1));
    for (int x : {L::kKindPictureX, L::kPartPictureX})
        sunken(c, {x - 2, L::kPanelPictureY - 2, x + L::kPanelPictureSize + 1, L::kPanelPictureY + L::kPanelPictureSize + 1},
               grey(3));
    button(c, L::kPartSheet, "Data sheet");
    button(c, L::kAssemblyHall, "Assembly hall");
    button(c, L::kCarViewBack, "Back");
    date_box(c, L::kCarViewDateX, L::kCarViewDateY);
    return c;
}

// An arrow button of the requester's rows as a press button shows it: up
// as the board has it, or pressed (bevel turned in, arrow sunk a pixel).
Canvas arrow_frame(const L::Rect& r, bool up, bool pressed) {
    const L::Rect at = {0, 0, r.x2 - r.x1, r.y2 - r.y1};
    Canvas c = make_canvas(at.x2 + 1, at.y2 + 1);
    arrow(c, at, up);
    if (pressed) {
        Canvas sunk = make_canvas(c.width, c.height);
        draw_panel(sunk, 0, 0, c.width, c.height, steel(7), steel(3), steel(12), grey(1));
        const int cx = c.width / 2 + 1, top = 5, bottom = c.height - 3;
        for (int y = top; y <= bottom; ++y) {
            const int half = up ? (y - top) / 2 + 1 : (bottom - y) / 2 + 1;
            fill_rect(sunk, cx - half, y, 2 * half, 1, grey(26));
        }
        c = sunk;
    }
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

// A car's load toggle: off "Not loaded - load" as the board has it, on
// "Loaded - unload" pressed in.
Canvas load_toggle_frame(bool on) {
    const L::Rect r = L::load_toggle(1);
    const L::Rect at = {0, 0, r.x2 - r.x1, r.y2 - r.y1};
    Canvas c = make_canvas(at.x2 + 1, at.y2 + 1);
    if (!on) {
        draw_panel(c, 0, 0, c.width, c.height, steel(9), steel(14), steel(3), grey(1));
        label(c, at, "Not loaded - load", gold(14), 11);
    } else {
        draw_panel(c, 0, 0, c.width, c.height, steel(7), steel(3), steel(12), grey(1));
        label(c, {1, 1, at.x2 + 1, at.y2 + 1}, "Loaded - unload", green(13), 11);
    }
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
    return c;
}

// The car picture's part zones (ids 51..68) light as hover buttons: a rim
// round the zone, white while pointed at (frame 1), gold for the kind shown
// (frame 2).
int car_zone_of(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) return 0;
    const int id = std::atoi(name.c_str() + prefix.size());
    return id >= L::kCarZones[0].id && id < L::kCarZones[0].id + L::kCarZoneCount ? id : 0;
}

Canvas zone_rim(const L::Rect& r, uint8_t ink) {
    const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
    Canvas rim = make_canvas(w, h, 0);
    for (int k = 0; k < 2 && k < w / 2 && k < h / 2; ++k) {
        fill_rect(rim, k, k, w - 2 * k, 1, ink);
        fill_rect(rim, k, h - 1 - k, w - 2 * k, 1, ink);
        fill_rect(rim, k, k, 1, h - 2 * k, ink);
        fill_rect(rim, w - 1 - k, k, 1, h - 2 * k, ink);
    }
    return rim;
}

} // namespace transporter_art_local

bool is_transporter_art(const std::string& name) {
    using namespace transporter_art_local;
    return car_zone_of(name, "loading_car_rim_") != 0 || car_zone_of(name, "tyre_car_rim_") != 0 ||
           name == "ramp_back_btn" || name == "ramp_loading_btn" || name == "loading_unload_all_btn" ||
           name == "loading_load_all_btn" || name == "loading_row_up_btn" || name == "loading_row_down_btn" ||
           name == "cars_back_btn" || name == "cars_load_toggle" || name == "transporter_ramp_picture" || name == "departure_request_picture" || name == "e27_picture" ||
           name == "e25_picture" || name == "loading_warnings" || name == "loading_car_top_pictures" ||
           name == "loading_scroll_thumb" || name == "loading_hall_disabled" || name == "loading_close_disabled" ||
           name == "loading_close_button" || name == "loading_depart_button" || name == "loading_hall_button" ||
           name == "loading_group_pictures" || name == "loading_group_rims" || name == "loading_tyre_group_rims" || name == "cars_side_rims" || name == "cars_sheet_btn" ||
           name == "tyre_load_btn" || name == "tyre_unload_btn";
}

writers::Bytes make_transporter_art(const CatalogueEntry& e, size_t budget) {
    using namespace transporter_art_local;
    const auto fit = [&](const writers::Bytes& b) {
        if (b.size() > budget) throw std::runtime_error(e.name + " does not fit its budget");
        return b;
    };
    if (const int id = car_zone_of(e.name, "loading_car_rim_") + car_zone_of(e.name, "tyre_car_rim_")) {
        const L::CarZone& z = L::kCarZones[id - L::kCarZones[0].id];
        const L::Rect r = e.name[0] == 'l' ? L::car_zone_rect(z) : L::tyre_car_zone_rect(z);
        return fit(coded_set({zone_rim(r, grey(31)), zone_rim(r, gold(15))}));
    }
    const struct {
        const char* name;
        L::Rect r;
        const char* text;
    } pushes[] = {{"ramp_back_btn", L::kRampBack, "Back"},           {"ramp_loading_btn", L::kRampLoading, "Loading"},
                  {"loading_unload_all_btn", L::kUnloadAll, "Unload all"}, {"loading_load_all_btn", L::kLoadAll, "Load all"},
                  {"cars_back_btn", L::kCarViewBack, "Back"},           {"cars_sheet_btn", L::kPartSheet, "Data sheet"},
                  {"tyre_load_btn", L::tyre_plus(1, 0), "+"},           {"tyre_unload_btn", L::tyre_minus(1, 0), "-"}};
    for (const auto& p : pushes)
        if (e.name == p.name) return fit(raw_set({push_button_frame(p.r, p.text, false), push_button_frame(p.r, p.text, true)}));
    if (e.name == "loading_row_up_btn" || e.name == "loading_row_down_btn") {
        const bool up = e.name == "loading_row_up_btn";
        const L::Rect& r = L::kRowArrows[up ? 0 : 1];
        return fit(raw_set({arrow_frame(r, up, false), arrow_frame(r, up, true)}));
    }
    if (e.name == "cars_load_toggle") return fit(raw_set({load_toggle_frame(false), load_toggle_frame(true)}));
    if (e.name == "loading_group_rims" || e.name == "loading_tyre_group_rims" || e.name == "cars_side_rims") {
        // The chosen group's (or car side's) gold rim, two pixels round its button.
        const L::Rect r = e.name == "loading_group_rims"        ? L::kInterior
                          : e.name == "loading_tyre_group_rims" ? L::kTyreInterior
                                                                : L::car_side_button(1, 1);
        const int w = r.x2 - r.x1 + 5, h = r.y2 - r.y1 + 5;
        Canvas rim = make_canvas(w, h, 0);
        for (int k = 0; k < 2; ++k) {
            fill_rect(rim, k, k, w - 2 * k, 1, gold(15));
            fill_rect(rim, k, h - 1 - k, w - 2 * k, 1, gold(15));
            fill_rect(rim, k, k, 1, h - 2 * k, gold(15));
            fill_rect(rim, w - 1 - k, k, 1, h - 2 * k, gold(15));
        }
        writers::Bytes b = coded_set({rim});
        if (b.size() > budget) throw std::runtime_error(e.name + " does not fit its budget");
        return b;
    }
    if (e.name == "loading_group_pictures") {
        // The loading's car by the group chosen: the interior's parts bare
        // (tub, suspension, wheels, engine and gearbox, no bodywork), the
        // exterior's the whole car.
        const CarPlace place = fit_car_side(L::kCarSideWidth, L::kCarSideWidth);
        writers::Bytes b = coded_set({render_car_side(place, 2), render_car_side(place, kCarStages - 1)});
        if (b.size() > budget) throw std::runtime_error(e.name + " does not fit its budget");
        return b;
    }
    if (e.name == "loading_warnings") {
        // The loading requester's three warnings, shown blinking: red plates.
        std::vector<Canvas> frames;
        for (const char* text : {"full", "Tyres not fitted", "Fewer than three cars loaded"}) {
            Canvas w = make_canvas(L::kWarningWidth, L::kWarningHeight);
            draw_panel(w, 0, 0, w.width, w.height, red(6), red(10), red(3), grey(1));
            draw_text(w, 0, 0, w.width, text, fit_text_size(text, w.width - 6, 10, true), true, grey(31), Align::Centre);
            frames.push_back(w);
        }
        writers::Bytes b = raw_set(frames);
        if (b.size() > budget) throw std::runtime_error(e.name + " does not fit its budget");
        return b;
    }
    if (e.name == "loading_scroll_thumb" || e.name == "loading_hall_disabled" || e.name == "loading_close_disabled") {
        Canvas t;
        if (e.name == "loading_scroll_thumb") {
            // The thumb's picture is as long as the bar; it shows its top part.
            const L::Rect& b = L::kRowScroll[0];
            t = make_canvas(b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
            draw_panel(t, 0, 0, t.width, t.height, steel(9), steel(14), steel(3), grey(1));
        } else {
            t = e.name == "loading_hall_disabled" ? disabled_button(L::kAssemblyHall, "Assembly hall")
                                                   : disabled_button(L::kClose, "Close");
        }
        writers::Bytes b = raw_set({t});
        if (b.size() > budget) throw std::runtime_error(e.name + " does not fit its budget");
        return b;
    }
    if (e.name == "loading_close_button" || e.name == "loading_depart_button" || e.name == "loading_hall_button") {
        const bool depart = e.name == "loading_depart_button", hall = e.name == "loading_hall_button";
        const L::Rect& r = depart ? L::kDepart : hall ? L::kAssemblyHall : L::kClose;
        const char* text = depart ? "Depart" : hall ? "Assembly hall" : "Close";
        std::vector<Canvas> frames = {push_button_frame(r, text, false), push_button_frame(r, text, true)};
        // While no trip is due the depart button is a plain, dim picture.
        if (depart) frames.push_back(disabled_button(r, text));
        writers::Bytes b = raw_set(frames);
        if (b.size() > budget) throw std::runtime_error(e.name + " does not fit its budget");
        return b;
    }
    if (e.name == "loading_car_top_pictures") {
        writers::Bytes b = raw_set({make_top_car(false), make_top_car(true)});
        if (b.size() > budget) throw std::runtime_error(e.name + " does not fit its budget");
        return b;
    }
    Canvas c;
    if (e.name == "transporter_ramp_picture") c = make_ramp_picture();
    else if (e.name == "departure_request_picture") c = make_loading_picture();
    else if (e.name == "e27_picture") c = make_tyre_view_picture();
    else c = make_car_view_picture();
    writers::Bytes b = encode_picture_entry(c);
    if (b.size() > budget) throw std::runtime_error(e.name + " does not fit its budget");
    return b;
}
