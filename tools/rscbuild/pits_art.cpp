// The pit screens: the pit box (the team's console in its pit garage, a
// bay for each car with its call-in and send-out buttons, the teams' row,
// the option switches and the refuel desk).
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "race/pit_box_layout.h"
#include "race/pit_stop_layout.h"
#include "race/pit_wall_layout.h"
#include "race/participants_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace pits_art_local {

namespace pb = pit_box_layout;

void write(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t ink, Align align = Align::Left) {
    draw_text(c, x, y, w, text, size, true, ink, align, grey(1));
}

void disc(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}

// A sunken well the screen writes its values into.
void well(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w, h, grey(2));
    draw_bevel(c, x - 1, y - 1, w + 2, h + 2, grey(5), grey(16));
}

// A raised push button with its label; face in a ramp of its own.
void push_button(Canvas& c, const pb::Box& b, const std::string& label, uint8_t face, uint8_t light, uint8_t dark,
                 uint8_t ink) {
    draw_panel(c, b.x, b.y, b.w, b.h, face, light, dark, grey(1));
    const int size = fit_text_size(label, b.w - 8, 11, true);
    draw_text(c, b.x, b.y + (b.h - size) / 2 - 1, b.w, label, size, true, ink, Align::Centre);
}

// A small square key with a symbol.
void key(Canvas& c, const pb::Box& b, const std::string& symbol) {
    draw_panel(c, b.x, b.y, b.w, b.h, grey(20), grey(28), grey(10), grey(2));
    write(c, b.x, b.y + 2, b.w, symbol, 12, grey(3), Align::Centre);
}

// A lamp housing: a dark ring the screen lights inside.
void lamp_socket(Canvas& c, const pb::Box& b) {
    disc(c, b.x + b.w / 2, b.y + b.h / 2, b.w / 2, grey(9));
    disc(c, b.x + b.w / 2, b.y + b.h / 2, b.w / 2 - 2, grey(3));
}

// A racing car seen from above, nose to the right, in the team's colours.
void car_from_above(Canvas& c, int x, int y) {
    // Tyres.
    for (int tx : {x + 6, x + 68})
        for (int ty : {y, y + 34}) {
            fill_rect(c, tx, ty, 16, 10, grey(3));
            draw_line(c, tx + 2, ty + 2, tx + 13, ty + 2, grey(7));
        }
    // Body: the side pods, the cockpit, the nose and the wings.
    fill_rect(c, x + 20, y + 12, 40, 20, team(8));
    fill_rect(c, x + 60, y + 17, 26, 10, team(9));
    fill_rect(c, x + 86, y + 4, 6, 36, team(6));      // front wing
    fill_rect(c, x, y + 8, 6, 28, team(5));            // rear wing
    fill_rect(c, x + 6, y + 18, 14, 8, team(7));
    fill_rect(c, x + 38, y + 17, 14, 10, grey(2));     // cockpit
    disc(c, x + 46, y + 22, 4, gold(12));   // helmet
    draw_line(c, x + 20, y + 12, x + 59, y + 12, team(12));
    draw_line(c, x + 20, y + 31, x + 59, y + 31, team(4));
}

void bay(Canvas& c, int k) {
    const int top = pb::kBayY[k] - 6;
    // The bay's floor on the left: the car in its box between the lines.
    fill_rect(c, 8, top + 8, 100, 104, grey(11));
    for (int y = top + 10; y < top + 110; y += 12) draw_line(c, 10, y, 105, y, grey(12));
    fill_rect(c, 8, top + 8, 100, 3, gold(12));
    fill_rect(c, 8, top + 109, 100, 3, gold(12));
    car_from_above(c, 12, top + 38);
    write(c, 8, top + 14, 100, k == 0 ? "BOX 1" : "BOX 2", 10, gold(14), Align::Centre);
    // The console of the car.
    draw_panel(c, 112, top, 424, 118, steel(3), steel(7), steel(1), grey(1));
    // The header strip: number badge, driver, wings, tyres.
    fill_rect(c, pb::kHeaderX, pb::kBayY[k], pb::kHeaderW, pb::kHeaderH, grey(3));
    frame_rect(c, pb::kHeaderX, pb::kBayY[k], pb::kHeaderW, pb::kHeaderH, steel(9));
    fill_rect(c, pb::kHeaderNumberX + 1, pb::kBayY[k] + 3, 24, 15, gold(3));
    frame_rect(c, pb::kHeaderNumberX + 1, pb::kBayY[k] + 3, 24, 15, gold(12));
    write(c, 238, pb::kBayY[k] + 5, 56, "Front wing", 9, steel(13), Align::Right);
    write(c, 336, pb::kBayY[k] + 5, 56, "Rear wing", 9, steel(13), Align::Right);
    write(c, 434, pb::kBayY[k] + 5, 56, "Tyre set", 9, steel(13), Align::Right);
    // The timing line and its headings.
    const pb::Column cols[11] = {pb::kPlace, pb::kNumber, pb::kName, pb::kPoints, pb::kBest, pb::kSpeed,
                                 pb::kLeader, pb::kGap, pb::kRuns, pb::kTimed, pb::kLeft};
    static const char* const kHeads[11] = {"Pos", "#", "Driver", "Pts", "Best lap", "km/h", "Fastest", "Gap",
                                           "Runs", "Timed", "Left"};
    for (int i = 0; i < 11; ++i) write(c, cols[i].x, pb::kTimesLineY[k] - 14, cols[i].w + 4, kHeads[i], 8, steel(12));
    well(c, 117, pb::kTimesLineY[k], 418, 13);
    // The buttons row: call in, the car's lamp, flying laps, send out.
    push_button(c, pb::kCallIn[k], "CALL IN", red(9), red(13), red(4), grey(31));
    push_button(c, pb::kSendOut[k], "SEND OUT", green(8), green(13), green(3), grey(31));
    lamp_socket(c, pb::kCarLamp[k]);
    write(c, 266, pb::kCarLamp[k].y + 3, 63, "Pit ready", 9, steel(14));
    write(c, 316, pb::kCarLamp[k].y - 12, 70, "flying laps :", 8, steel(12));
    well(c, pb::kLapsText[k].x, pb::kLapsText[k].y - 2, pb::kLapsText[k].w, pb::kLapsText[k].h + 2);
    key(c, pb::kLapsPlus[k], "+");
    key(c, pb::kLapsMinus[k], "-");
}

// The garage's back wall with the screen's name board.
Canvas garage_backdrop(const std::string& title, const std::string& subtitle) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, grey(8), grey(5));
    for (int x = 0; x < 640; x += 40) draw_line(c, x, 0, x, 56, grey(6));
    fill_rect(c, 0, 56, 640, 3, gold(9));
    draw_panel(c, 8, 6, 300, 44, team(6), team(10), team(3), grey(1));
    write(c, 14, 10, 290, title, 20, grey(31), Align::Centre);
    write(c, 14, 33, 290, subtitle, 9, grey(28), Align::Centre);
    return c;
}

// The tyre stack and the fuel rig on the right of the garage.
void garage_side(Canvas& c) {
    for (int k = 0; k < 6; ++k) {
        const int y = 80 + k * 30;
        fill_rect(c, 556, y, 70, 26, grey(2));
        draw_line(c, 560, y + 4, 621, y + 4, grey(6));
        draw_line(c, 560, y + 21, 621, y + 21, grey(6));
        fill_rect(c, 584, y + 9, 14, 8, grey(12));
    }
    fill_rect(c, 566, 270, 50, 80, red(8));
    draw_bevel(c, 566, 270, 50, 80, red(12), red(3));
    write(c, 566, 296, 50, "FUEL", 11, grey(31), Align::Centre);
    draw_line(c, 590, 350, 590, 380, grey(2));
    draw_line(c, 590, 380, 548, 400, grey(2));
}

// The teams' row: each team's logo, its lamp and its rain mark.
void teams_row(Canvas& c, int top) {
    draw_panel(c, 108, top, 428, 354 - top, steel(2), steel(6), steel(1), grey(1));
    write(c, 8, 306, 96, "Teams on", 9, steel(13), Align::Right);
    write(c, 8, 318, 96, "the track", 9, steel(13), Align::Right);
    for (int i = 0; i < 12; ++i) {
        const int x = pb::kTeamsX + pb::kTeamsStep * i;
        fill_rect(c, x - 1, pb::kLogoY - 1, pb::kLogoSize + 2, pb::kLogoSize + 2, grey(1));
        lamp_socket(c, {x + 10, pb::kTeamLightY - 1, 12, 12});
    }
}

// The desk: the option switches, the two car buttons, OK and the second exit.
void desk(Canvas& c, const std::string& exit_label) {
    draw_panel(c, 108, 356, 428, 66, grey(12), grey(18), grey(6), grey(1));
    static const char* const kSwitches[3][2] = {{"Pit-stop", "screen"}, {"Pit", "films"}, {"Auto", "crew"}};
    for (int k = 0; k < 3; ++k) {
        lamp_socket(c, pb::kSwitch[k]);
        draw_text(c, pb::kSwitch[k].x + 22, pb::kSwitch[k].y, 62, kSwitches[k][0], 9, true, grey(2));
        draw_text(c, pb::kSwitch[k].x + 22, pb::kSwitch[k].y + 10, 62, kSwitches[k][1], 9, true, grey(2));
    }
    push_button(c, pb::kCarSelect[0], "1", steel(10), steel(14), steel(4), grey(31));
    push_button(c, pb::kCarSelect[1], "2", steel(10), steel(14), steel(4), grey(31));
    key(c, pb::kRefuelPlus, "+");
    key(c, pb::kRefuelMinus, "-");
    push_button(c, pb::kOk, "OK", grey(20), grey(28), grey(10), grey(2));
    push_button(c, pb::kExit, exit_label, grey(20), grey(28), grey(10), grey(2));
}

Canvas make_pit_box_picture() {
    Canvas c = garage_backdrop("PIT BOX", "training and qualifying");
    draw_panel(c, 426, 6, 120, 36, grey(4), grey(9), grey(1), grey(1));
    write(c, 434, 9, 105, "Time remaining :", 8, steel(13));
    well(c, pb::kTimeLeft.x, pb::kTimeLeft.y + 1, pb::kTimeLeft.w, pb::kTimeLeft.h + 2);
    garage_side(c);
    bay(c, 0);
    bay(c, 1);
    teams_row(c, 292);
    desk(c, "EXIT");
    draw_text(c, 168, 396, 44, "Litre", 8, true, grey(2));
    draw_text(c, 168, 406, 44, "for laps", 8, true, grey(2));
    well(c, pb::kRefuelLaps.x, pb::kRefuelLaps.y - 1, pb::kRefuelLaps.w, pb::kRefuelLaps.h + 1);
    push_button(c, pb::kRefuelButton, "REFUEL", gold(9), gold(14), gold(4), grey(2));
    return c;
}

// The pit wall: per car its header and the table of its four stops.
void wall_bay(Canvas& c, int k) {
    namespace pw = pit_wall_layout;
    const int top = pb::kBayY[k] - 6;
    fill_rect(c, 8, top + 8, 100, 104, grey(11));
    for (int y = top + 10; y < top + 110; y += 12) draw_line(c, 10, y, 105, y, grey(12));
    fill_rect(c, 8, top + 8, 100, 3, gold(12));
    fill_rect(c, 8, top + 109, 100, 3, gold(12));
    car_from_above(c, 12, top + 38);
    write(c, 8, top + 14, 100, k == 0 ? "CAR 1" : "CAR 2", 10, gold(14), Align::Centre);
    draw_panel(c, 108, top, 428, pw::kRowY[k] + 4 * pw::kRowStep + 4 - top, steel(3), steel(7), steel(1), grey(1));
    fill_rect(c, pb::kHeaderX, pb::kBayY[k], pb::kHeaderW, pb::kHeaderH, grey(3));
    frame_rect(c, pb::kHeaderX, pb::kBayY[k], pb::kHeaderW, pb::kHeaderH, steel(9));
    fill_rect(c, pb::kHeaderNumberX + 1, pb::kBayY[k] + 3, 24, 15, gold(3));
    frame_rect(c, pb::kHeaderNumberX + 1, pb::kBayY[k] + 3, 24, 15, gold(12));
    write(c, 238, pb::kBayY[k] + 5, 56, "Front wing", 9, steel(13), Align::Right);
    write(c, 336, pb::kBayY[k] + 5, 56, "Rear wing", 9, steel(13), Align::Right);
    write(c, 434, pb::kBayY[k] + 5, 56, "Tyre set", 9, steel(13), Align::Right);
    static const char* const kHeads[4] = {"Stop lap", "Signal lap", "Tyres", "Litres"};
    for (int col = 0; col < 4; ++col) {
        const auto& cl = pw::kColumns[col];
        write(c, cl.x1, pw::kRowY[k] - 13, cl.x2 - cl.x1, kHeads[col], 9, steel(13), Align::Centre);
        for (int i = 0; i < 4; ++i) {
            const int y = pw::kRowY[k] + pw::kRowStep * i;
            fill_rect(c, cl.x1, y, cl.x2 - cl.x1 + 1, pw::kRowH, grey(2));
            draw_bevel(c, cl.x1, y, cl.x2 - cl.x1 + 1, pw::kRowH, grey(1), steel(6));
        }
    }
    for (int i = 0; i < 4; ++i)
        write(c, 90, pw::kRowY[k] + pw::kRowStep * i, 20, std::to_string(i + 1) + ".", 9, gold(13), Align::Right);
}

Canvas make_pit_wall_picture() {
    namespace pw = pit_wall_layout;
    Canvas c = garage_backdrop("PIT WALL", "race tactics");
    // The signalling board hung over the wall.
    draw_panel(c, 426, 6, 120, 44, grey(2), grey(6), grey(1), grey(1));
    write(c, 426, 10, 120, "IN  +1", 16, gold(14), Align::Centre);
    write(c, 426, 32, 120, "pit board", 8, steel(12), Align::Centre);
    garage_side(c);
    wall_bay(c, 0);
    wall_bay(c, 1);
    teams_row(c, 296);
    desk(c, "CANCEL");
    draw_text(c, 166, 403, 48, "Pit-stops", 8, true, grey(2));
    well(c, pw::kCountX, pw::kCountY - 1, pw::kCountW, 11);
    push_button(c, pb::kRefuelButton, "AUTO TACTICS", gold(9), gold(14), gold(4), grey(2));
    return c;
}

}  // namespace pits_art_local

// --- participants and car allocation ------------------------------------------

namespace pits_art_local {

namespace pl = participants_layout;

pb::Box box_of(const pl::Box& b) { return {b.x, b.y, b.w, b.h}; }

// The drivers' room: the briefing wall with the tabs and the date.
Canvas drivers_room(bool allocation) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, steel(5), steel(2));
    for (int y = 0; y < 480; y += 24) draw_line(c, 0, y, 639, y, steel(4));
    draw_panel(c, 8, 6, 300, 44, team(6), team(10), team(3), grey(1));
    write(c, 14, 10, 290, allocation ? "ALLOCATE CARS" : "PARTICIPANTS", 20, grey(31), Align::Centre);
    write(c, 14, 33, 290, allocation ? "test run: drivers and cars" : "drivers, orders and cars", 9, grey(28),
          Align::Centre);
    draw_panel(c, 428, 24, 104, 22, grey(3), grey(8), grey(1), grey(1));
    // Both tabs behind: the screen's tab in front is its latched caption button.
    for (const pl::Box& t : pl::kTabs) draw_panel(c, t.x, t.y, t.w, t.h, steel(7), steel(11), steel(3), grey(1));
    push_button(c, box_of(pl::kPitButton), "PIT", gold(9), gold(14), gold(4), grey(2));
    push_button(c, box_of(pl::kBack), "BACK", grey(20), grey(28), grey(10), grey(2));
    return c;
}

// A driver's card: the photo frame and the panel for his figures.
void driver_card(Canvas& c, int x, int y, int w, int h, int photo_x, int photo_y) {
    draw_panel(c, x, y, w, h, steel(3), steel(7), steel(1), grey(1));
    fill_rect(c, photo_x - 2, photo_y - 2, pl::kPhotoSize + 4, pl::kPhotoSize + 4, grey(6));
    fill_rect(c, photo_x, photo_y, pl::kPhotoSize, pl::kPhotoSize, grey(16));
}

// A small car from the side on a car button, with its number.
void car_button(Canvas& c, const pl::Box& b, const std::string& label) {
    draw_panel(c, b.x, b.y, b.w, b.h, grey(20), grey(28), grey(9), grey(2));
    fill_rect(c, b.x + 3, b.y + 8, b.w - 6, 4, team(9));
    fill_rect(c, b.x + 4, b.y + 12, 4, 4, grey(2));
    fill_rect(c, b.x + b.w - 8, b.y + 12, 4, 4, grey(2));
    draw_text(c, b.x, b.y, b.w, label, 8, true, grey(2), Align::Centre);
}

Canvas make_participants_picture() {
    Canvas c = drivers_room(false);
    static const char* const kOrders[4] = {"Hold position", "Let team-mate by", "Push hard", "Save the car"};
    for (int k = 0; k < 2; ++k) {
        driver_card(c, pl::kBlockX[k], 100, 212, 146, pl::kPhotoX[k], pl::kPhotoY);
        for (int n = 0; n < 4; ++n) {
            const pl::Box& b = pl::kOrders[k][n];
            draw_panel(c, b.x, b.y, b.w, b.h, steel(8), steel(12), steel(3), grey(1));
            lamp_socket(c, {b.x + 4, b.y + 9, 17, 17});
            // An order too long for its line gives its first word to the number's line.
            std::string number = std::to_string(n + 1) + ".", label = kOrders[n];
            if (fit_text_size(label, b.w - 28, 9, true) < 9 && label.find(' ') != std::string::npos) {
                number += " " + label.substr(0, label.find(' '));
                label = label.substr(label.find(' ') + 1);
            }
            draw_text(c, b.x + 24, b.y + 5, b.w - 26, number, 9, true, gold(14));
            draw_text(c, b.x + 24, b.y + 17, b.w - 26, label, fit_text_size(label, b.w - 28, 9, true), true, grey(31));
        }
        draw_panel(c, pl::kBlockX[k], 330, 212, 50, steel(3), steel(7), steel(1), grey(1));
        write(c, pl::kBlockX[k] + 4, 342, 120, "drives car", 9, steel(13));
        static const char* const kCars[3] = {"1", "2", "S"};
        for (int g = 0; g < 3; ++g) car_button(c, pl::kCarButtons[k][g], kCars[g]);
    }
    return c;
}

Canvas make_allocate_cars_picture() {
    Canvas c = drivers_room(true);
    for (int r = 0; r < 5; ++r) {   // the team's five driver slots
        const int x = pl::kSlotX[r], y = pl::kSlotY[r];
        driver_card(c, x, y, 210, 88, x + 3, y + 3);
        static const char* const kCars[3] = {"1", "2", "S"};
        for (int col = 0; col < 3; ++col)
            write(c, pl::kCellX[r] + pl::kCellStep * col, pl::kCellY[r] - 12, pl::kCellW, kCars[col], 8, steel(13),
                  Align::Centre);
        for (int col = 0; col < 3; ++col) {
            const int cx = pl::kCellX[r] + pl::kCellStep * col;
            fill_rect(c, cx, pl::kCellY[r], pl::kCellW, pl::kCellH, grey(28));
            draw_bevel(c, cx, pl::kCellY[r], pl::kCellW, pl::kCellH, grey(12), grey(31));
        }
    }
    return c;
}

}  // namespace pits_art_local

bool is_pits_art(const std::string& name) {
    return name == "tactics_picture" || name == "tactics1_picture" || name == "tactics2_picture" ||
           name == "wzuweis_picture";
}

writers::Bytes make_pits_art(const CatalogueEntry& e, size_t budget) {
    using namespace pits_art_local;
    const Canvas picture = e.name == "tactics_picture"    ? make_pit_box_picture()
                           : e.name == "tactics1_picture" ? make_pit_wall_picture()
                           : e.name == "tactics2_picture" ? make_participants_picture()
                                                          : make_allocate_cars_picture();
    writers::Bytes bytes = encode_picture_entry(picture);
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}

// --- the pit-stop screen -----------------------------------------------------



namespace pits_art_local {

namespace ps = pit_stop_layout;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Drawing at screen coordinates into a sprite whose top-left is at (ox, oy).
struct Pen {
    Canvas& c;
    int ox, oy;
    void dot(int x, int y, uint8_t colour) const { put_pixel(c, x - ox, y - oy, colour); }
    void rect(int x, int y, int w, int h, uint8_t colour) const { fill_rect(c, x - ox, y - oy, w, h, colour); }
    void line(int x1, int y1, int x2, int y2, uint8_t colour) const {
        draw_line(c, x1 - ox, y1 - oy, x2 - ox, y2 - oy, colour);
    }
    void thick(int x1, int y1, int x2, int y2, uint8_t colour) const {
        line(x1, y1, x2, y2, colour);
        line(x1 + 1, y1, x2 + 1, y2, colour);
        line(x1, y1 + 1, x2, y2 + 1, colour);
    }
    void ball(int cx, int cy, int r, uint8_t colour) const {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r + r / 2) dot(cx + x, cy + y, colour);
    }
    void oval(int cx, int cy, int rx, int ry, uint8_t colour) const {
        for (int y = -ry; y <= ry; ++y)
            for (int x = -rx; x <= rx; ++x)
                if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) dot(cx + x, cy + y, colour);
    }
};

// A mechanic from above in the team's overalls: the shoulders across the
// way he faces, the arms reaching to (hx, hy) with his gloves there, the
// helmet with its visor toward his hands.
void mechanic(const Pen& p, int x, int y, int hx, int hy, bool sideways) {
    const int sw = sideways ? 5 : 9, sh = sideways ? 9 : 5;
    p.oval(x, y, sw + 1, sh + 1, team(3));
    p.oval(x, y, sw, sh, team(9));
    p.oval(x - (sideways ? 1 : 0), y - (sideways ? 0 : 1), sw - 2, sh - 2, team(12));
    const int ax = sideways ? 0 : sw - 1, ay = sideways ? sh - 1 : 0;
    const int lx = hx - (sideways ? 0 : 3), ly = hy - (sideways ? 3 : 0), rx = hx + (sideways ? 0 : 3), ry = hy + (sideways ? 3 : 0);
    p.thick(x - ax, y - ay, lx, ly, team(7));
    p.thick(x + ax, y + ay, rx, ry, team(7));
    p.ball(lx, ly, 1, grey(3));
    p.ball(rx, ry, 1, grey(3));
    p.ball(x, y, 4, grey(3));
    p.ball(x, y, 3, grey(29));
    // The visor: the helmet's side toward the hands.
    const int vx = hx > x + 2 ? 2 : hx < x - 2 ? -2 : 0, vy = hy > y + 2 ? 2 : hy < y - 2 ? -2 : 0;
    p.rect(x + vx - (vy != 0 ? 2 : 0), y + vy - (vx != 0 ? 2 : 0), vy != 0 ? 5 : 1, vx != 0 ? 5 : 1, grey(4));
    p.dot(x - 1, y - 1, grey(31));
}

// A tyre from above, centred, its length along x: the rounded tread with
// its grooves, the rim's edge and the wheel nut in the middle.
void tyre(const Pen& p, int cx, int cy) {
    const int l = ps::kWheelLength, w = ps::kWheelWidth;
    p.rect(cx - l / 2 + 2, cy - w / 2, l - 4, w, grey(2));
    p.rect(cx - l / 2, cy - w / 2 + 2, l, w - 4, grey(2));
    p.rect(cx - l / 2 + 2, cy - w / 2 + 1, l - 4, 2, grey(6));
    for (int k = 1; k < 5; ++k) p.line(cx - l / 2 + 6 * k, cy - w / 2 + 3, cx - l / 2 + 6 * k, cy + w / 2 - 3, grey(4));
    p.rect(cx - 5, cy - 5, 10, 10, grey(12));
    p.rect(cx - 3, cy - 3, 6, 6, grey(22));
    p.rect(cx - 1, cy - 1, 2, 2, red(10));
}

// The jacks: the front jack pushed under the nose from the left, the rear
// one under the tail from the right.
std::vector<Canvas> jack_frames(bool front) {
    std::vector<Canvas> frames;
    const int n = 6;
    for (int f = 0; f < n; ++f) {
        const double t = f / double(n - 1);
        Canvas c = front ? make_canvas(96, 28) : make_canvas(124, 32);
        const ps::Spot at = ps::kCrewAt[front ? 7 : 8];
        const Pen p{c, at.x, at.y};
        const int y = ps::kCarCentreY;
        const int head = static_cast<int>(front ? lerp(30, ps::kNoseX + 6, t) : lerp(540, ps::kTailX - 6, t));
        const int man = front ? head - 30 : head + 30;
        p.thick(head, y, man, y, grey(22));
        p.rect(head - 4, y - 6, 9, 13, gold(12));   // the jack's saddle
        p.rect(head - 4, y - 6, 9, 2, gold(15));
        if (t > 0.99) p.rect(head - 4, y + 5, 9, 2, green(12));   // lifted
        mechanic(p, man, y, front ? man + 10 : man - 10, y, true);
        frames.push_back(c);
    }
    return frames;
}

// The wheel guns: frames 1..3 fumble beside the nut, 4..8 spin it.
std::vector<Canvas> gun_frames(bool top) {
    std::vector<Canvas> frames;
    for (int f = 1; f <= 8; ++f) {
        Canvas c = top ? make_canvas(44, 48) : make_canvas(58, 46);
        const int hx = top ? 22 : 29, edge = top ? 44 - ps::kWheelWidth / 2 + 4 : 0;
        const int man_y = top ? 12 : 30;
        const Pen p{c, 0, 0};
        int gx = hx, gy = top ? edge - 8 : edge + 8;
        if (f <= 3) gx += (f - 2) * 7, gy += top ? -4 : 4;   // missing the nut
        mechanic(p, hx, man_y, gx, gy, false);
        p.rect(gx - 3, top ? gy - 2 : gy - 6, 7, 9, grey(6));   // the gun
        p.rect(gx - 1, top ? gy + 6 : gy - 8, 3, 3, grey(24));
        if (f >= 4) {   // the nut spinning: a short stroke turning round
            static const int kDx[4] = {4, 3, 0, -3}, kDy[4] = {0, 3, 4, 3};
            const int k = (f - 4) % 4, cy = top ? gy + 10 : gy - 10;
            p.line(gx - kDx[k], cy - kDy[k], gx + kDx[k], cy + kDy[k], gold(15));
        }
        frames.push_back(c);
    }
    return frames;
}

// A wheel changer carrying a wheel along a path from `from` to `to`.
Canvas wheel_frame(int element, int w, int h, double fx, double fy, double tx, double ty, double t, int side) {
    Canvas c = make_canvas(w, h);
    const ps::Spot at = ps::kCrewAt[element];
    const Pen p{c, at.x, at.y};
    const int x = static_cast<int>(lerp(fx, tx, t)), y = static_cast<int>(lerp(fy, ty, t));
    // He holds the wheel from its outer side (away from the car's middle).
    const int man_y = y + side * (ps::kWheelWidth / 2 + 7);
    mechanic(p, x, man_y, x, y + side * (ps::kWheelWidth / 2 - 2), false);
    tyre(p, x, y);
    return c;
}

struct WheelPath {
    int element, w, h;
    double fx, fy, tx, ty;
    int side;   // -1 the man stands above the wheel, 1 below
};
// Old wheels off (13..16) to the side, new ones on (17..20) to the hubs.
const WheelPath kWheelPaths[8] = {
    {13, 100, 50, 215, 185, 262, 185, -1}, {14, 110, 56, 412, 185, 462, 185, -1},
    {15, 100, 52, 215, 335, 168, 335, 1},  {16, 100, 45, 412, 335, 366, 335, 1},
    {17, 104, 56, 160, 185, 215, 185, -1}, {18, 102, 63, 360, 185, 412, 185, -1},
    {19, 96, 52, 262, 335, 215, 335, 1},   {20, 100, 45, 458, 335, 412, 335, 1},
};

std::vector<Canvas> wheel_frames(int element, int first, int count) {
    const WheelPath* w = nullptr;
    for (const auto& path : kWheelPaths)
        if (path.element == element) w = &path;
    std::vector<Canvas> frames;
    const bool on = element >= 17;
    // Wheels on: frames 1..5 on the way, 6 at the hub and 7 on (a fumble
    // swings between the two).
    static const double kOn[7] = {0.0, 0.2, 0.4, 0.6, 0.75, 0.9, 1.0};
    for (int f = first; f < first + count; ++f) {
        const double t = on ? kOn[f - 1] : (f - 1) / 5.0;
        frames.push_back(wheel_frame(element, w->w, w->h, w->fx, w->fy, w->tx, w->ty, t, w->side));
    }
    return frames;
}

// The lollipop man at the car's tail: the board over the car (stop), then
// swung up and turned (go).
std::vector<Canvas> release_frames(int first, int count) {
    std::vector<Canvas> frames;
    for (int f = first; f < first + count; ++f) {
        const double t = (f - 1) / 5.0;
        Canvas c = make_canvas(90, 124);
        const ps::Spot at = ps::kCrewAt[21];
        const Pen p{c, at.x, at.y};
        const int mx = 500, my = 132;
        const int bx = static_cast<int>(lerp(468, 520, t)), by = static_cast<int>(lerp(212, 122, t));
        p.thick(mx, my, bx, by, grey(24));
        mechanic(p, mx, my, bx, by, false);
        p.ball(bx, by, 9, t < 0.6 ? red(10) : green(10));
        p.ball(bx, by, 6, t < 0.6 ? red(13) : green(13));
        p.rect(bx - 4, by - 1, 9, 3, grey(31));
        frames.push_back(c);
    }
    return frames;
}

// The refueller comes up from the fuel rig with the hose to the filler.
std::vector<Canvas> refueller_frames(int first, int count) {
    std::vector<Canvas> frames;
    for (int f = first; f < first + count; ++f) {
        const double t = (f - 1) / 7.0;
        Canvas c = make_canvas(80, 156);
        const ps::Spot at = ps::kCrewAt[22];
        const Pen p{c, at.x, at.y};
        const int mx = static_cast<int>(lerp(345, 334, t)), my = static_cast<int>(lerp(410, 310, t));
        const int nx = static_cast<int>(lerp(mx - 6, ps::kFiller.x, t)), ny = static_cast<int>(lerp(my - 14, ps::kFiller.y + 4, t));
        p.thick(360, 428, mx + 6, my + 6, grey(3));     // the hose from the rig
        p.thick(mx + 6, my + 6, nx, ny, grey(3));
        mechanic(p, mx, my, nx, ny + 4, false);
        p.rect(nx - 3, ny - 3, 7, 7, gold(13));        // the nozzle
        p.rect(nx - 1, ny - 1, 3, 3, grey(2));
        frames.push_back(c);
    }
    return frames;
}

void crew_button(Canvas& c, int a, const std::string& label) {
    const int x = ps::kButtonX[a], y = ps::kButtonY;
    draw_panel(c, x, y, ps::kButtonW, ps::kButtonH, steel(6), steel(11), steel(2), grey(1));
    const int cx = x + ps::kButtonW / 2, cy = y + 19;
    // The button's sign: what the crew group does.
    switch (a) {
    case 2:   // the lollipop
        draw_line(c, cx, cy, cx + 12, cy + 10, grey(28));
        for (int r = 0; r < 8; ++r) draw_line(c, cx - 7 + r / 2, cy - r, cx + 7 - r / 2, cy - r, green(11));
        for (int r = 0; r < 8; ++r) draw_line(c, cx - 7 + r / 2, cy + r - 7 - 0, cx + 7 - r / 2, cy + r - 7, green(11));
        break;
    case 3:   // a jack
        fill_rect(c, cx - 14, cy + 4, 28, 4, gold(12));
        draw_line(c, cx - 10, cy + 4, cx, cy - 8, gold(14));
        draw_line(c, cx + 10, cy + 4, cx, cy - 8, gold(14));
        fill_rect(c, cx - 6, cy - 10, 12, 3, gold(15));
        break;
    case 4:   // a wheel
        fill_rect(c, cx - 12, cy - 9, 24, 18, grey(2));
        fill_rect(c, cx - 3, cy - 3, 6, 6, grey(18));
        break;
    case 5:   // a wheel gun
        fill_rect(c, cx - 10, cy - 5, 16, 10, grey(8));
        fill_rect(c, cx + 6, cy - 2, 7, 4, grey(24));
        fill_rect(c, cx - 6, cy + 5, 5, 7, grey(8));
        break;
    case 6:   // the fuel nozzle
        fill_rect(c, cx - 12, cy - 4, 18, 8, red(9));
        fill_rect(c, cx + 6, cy - 2, 8, 4, gold(13));
        draw_line(c, cx - 12, cy, cx - 16, cy + 10, grey(3));
        break;
    default: break;
    }
    draw_text(c, x, y + 36, ps::kButtonW, label, 9, true, grey(31), Align::Centre, grey(1));
}

// The box, the car in it without its wheels and the garage behind drawn as
// SVG (content/art/pit_stop.svg), the bar of crew buttons over it.
Canvas make_pit_stop_picture() {
    Canvas c = load_rendered_picture("pit_stop", make_named_palette("pit_stop_pal"), false, true);
    if (c.width != 640 || c.height != 480) throw std::runtime_error("pit_stop: the drawing is not 640 x 480");
    // The top bar: the car's number plate, the crew buttons, fuel and stopwatch.
    fill_gradient_v(c, 0, 0, 640, 54, grey(5), grey(3));
    draw_panel(c, ps::kButtonX[1], ps::kButtonY, ps::kButtonW, ps::kButtonH, grey(24), grey(29), grey(14), grey(1));
    static const char* const kLabels[7] = {"", "", "GO", "JACKS", "WHEELS", "GUNS", "FUEL"};
    for (int a = 2; a <= 6; ++a) crew_button(c, a, kLabels[a]);
    draw_panel(c, 326, 6, 132, 44, grey(6), grey(11), grey(2), grey(1));
    draw_text(c, 332, 9, 60, "Fuel", 9, true, gold(14));
    fill_rect(c, ps::kFuelBarX - 1, ps::kFuelBarY - 1, ps::kFuelBarW + 2, ps::kFuelBarH + 2, grey(1));
    draw_panel(c, 496, 4, 140, 46, grey(4), grey(10), grey(1), grey(1));
    fill_rect(c, ps::kStopwatchX - 2, ps::kStopwatchY - 2, ps::kStopwatchW + 4, ps::kStopwatchH + 2, grey(1));
    draw_text(c, 500, 5, 130, "STOP TIME", 8, true, steel(13), Align::Centre);
    return c;
}

}  // namespace pits_art_local

bool is_pit_stop_art(const std::string& name) {
    return name == "pit_stop_bg" || name == "digits_stopwatch" || name.rfind("pit_anim_", 0) == 0;
}

writers::Bytes make_pit_stop_art(const CatalogueEntry& e, size_t budget) {
    using namespace pits_art_local;
    const std::string& n = e.name;
    writers::Bytes bytes;
    if (n == "pit_stop_bg") bytes = encode_picture_entry(make_pit_stop_picture());
    else if (n == "digits_stopwatch") {
        // Lit digits 0..9 and the separator in cells of the 17-pixel advance.
        for (int h = 26; h >= 14 && (bytes.empty() || bytes.size() > budget); h -= 2)
            bytes = make_digit_glyphs(11, 16, h, true, green(14), green(3));
    }
    else if (n == "pit_anim_jack_front") bytes = coded_set(jack_frames(true));
    else if (n == "pit_anim_jack_rear") bytes = coded_set(jack_frames(false));
    else if (n == "pit_anim_guns_front") bytes = coded_set(gun_frames(true));
    else if (n == "pit_anim_guns_rear") bytes = coded_set(gun_frames(false));
    else if (n == "pit_anim_release") bytes = coded_set(release_frames(1, 2));
    else if (n == "pit_anim_release_b") bytes = coded_set(release_frames(3, 4));
    else if (n == "pit_anim_refueller") bytes = coded_set(refueller_frames(1, 5));
    else if (n == "pit_anim_refueller_b") bytes = coded_set(refueller_frames(6, 3));
    else if (n.rfind("pit_anim_wheel_off", 0) == 0) bytes = coded_set(wheel_frames(std::stoi(n.substr(18)), 1, 6));
    else if (n.rfind("pit_anim_wheel_on", 0) == 0) {
        const bool second = n.size() > 2 && n.substr(n.size() - 2) == "_b";
        const int element = std::stoi(n.substr(17, 2));
        bytes = coded_set(second ? wheel_frames(element, 6, 2) : wheel_frames(element, 1, 5));
    }
    if (bytes.empty() || bytes.size() > budget)
        throw std::runtime_error(n + ": " + std::to_string(bytes.size()) + " bytes, budget " + std::to_string(budget));
    return bytes;
}

// --- the pit screens' controls -------------------------------------------------

namespace pits_art_local {

Canvas cut(const Canvas& picture, const pb::Box& b) { return crop(picture, b.x, b.y, b.w, b.h); }

// A lamp switch: its socket dark (off) or lit green (on), as the desk shows it.
Canvas desk_switch(bool on) {
    Canvas c = make_canvas(pb::kSwitch[0].w, pb::kSwitch[0].h, grey(12));
    lamp_socket(c, {0, 0, c.width, c.height});
    if (on) {
        disc(c, c.width / 2, c.height / 2, c.width / 2 - 3, green(11));
        put_pixel(c, c.width / 2 - 2, c.height / 2 - 2, grey(31));
    }
    return c;
}

// The car select of the desk chosen: its button ringed in gold.
Canvas chosen_car(const Canvas& picture, int k) {
    Canvas c = cut(picture, pb::kCarSelect[k]);
    frame_rect(c, 0, 0, c.width, c.height, gold(12));
    frame_rect(c, 1, 1, c.width - 2, c.height - 2, gold(9));
    return c;
}

// The edited cell's arrows: up (plus) in the top-left corner, down (minus)
// in the bottom-right.
Canvas cell_arrow(bool up) {
    Canvas c = make_canvas(11, 10, grey(2));
    for (int r = 0; r < 5; ++r) {
        const int y = up ? 7 - r : 2 + r;
        fill_rect(c, 1 + r, y, 9 - 2 * r, 1, up ? green(12) : red(12));
    }
    frame_rect(c, 0, 0, 11, 10, grey(9));
    return c;
}

// An order toggle of the participants: off (its lamp dark), on (lit) and
// shaded (a test run gives no orders).
std::vector<Canvas> order_frames(const Canvas& picture, int n) {
    const pb::Box b = box_of(pl::kOrders[0][n - 1]);
    const Canvas off = cut(picture, b);
    Canvas on = off;
    disc(on, 4 + 17 / 2, 9 + 17 / 2, 17 / 2 - 3, green(11));
    put_pixel(on, 4 + 17 / 2 - 2, 9 + 17 / 2 - 2, grey(31));
    return {off, on, shaded_look(off)};
}

// A tab of the drivers' room in front (the caption is the screen's).
Canvas front_tab() {
    const pl::Box& t = pl::kTabs[0];
    Canvas c = make_canvas(t.w, t.h);
    draw_panel(c, 0, 0, t.w, t.h, gold(6), gold(11), gold(2), grey(1));
    return c;
}

// A crew button of the pit stop: up, pressed, and lit (the crew's expected
// move: a glowing rim).
std::vector<Canvas> crew_frames(int a) {
    static const char* const kLabels[7] = {"", "", "GO", "JACKS", "WHEELS", "GUNS", "FUEL"};
    Canvas bar = make_canvas(640, ps::kButtonY + ps::kButtonH);
    crew_button(bar, a, kLabels[a]);
    const Canvas up = crop(bar, ps::kButtonX[a], ps::kButtonY, ps::kButtonW, ps::kButtonH);
    Canvas lit = up;
    frame_rect(lit, 0, 0, lit.width, lit.height, gold(15));
    frame_rect(lit, 1, 1, lit.width - 2, lit.height - 2, gold(15));
    frame_rect(lit, 2, 2, lit.width - 4, lit.height - 4, gold(7));
    return {up, pressed_look(up), lit};
}

}  // namespace pits_art_local

bool is_pit_controls_art(const std::string& name) {
    static const char* const kNames[] = {"pit_desk_ok", "pit_box_exit", "pit_wall_cancel", "pit_box_refuel",
                                         "pit_wall_auto_tactics", "pit_desk_switch", "pit_desk_car_select",
                                         "pit_plus_key", "pit_minus_key", "pit_bay_call_in", "pit_bay_send_out",
                                         "pit_cell_plus_arrow", "pit_cell_minus_arrow", "participants_back",
                                         "participants_pit", "participants_tab"};
    for (const char* n : kNames)
        if (name == n) return true;
    return name.rfind("participants_order_", 0) == 0 || name.rfind("pit_crew_button_", 0) == 0;
}

writers::Bytes make_pit_controls_art(const CatalogueEntry& e, size_t budget) {
    using namespace pits_art_local;
    const std::string& n = e.name;
    std::vector<Canvas> frames;
    // Up and pressed from where the screen's picture draws the button.
    auto push = [&frames](const Canvas& picture, const pb::Box& b) {
        const Canvas up = cut(picture, b);
        frames = {up, pressed_look(up)};
    };
    if (n.rfind("pit_crew_button_", 0) == 0) {
        frames = crew_frames(std::stoi(n.substr(16)));
    } else if (n.rfind("participants_", 0) == 0) {
        const Canvas room = make_participants_picture();
        if (n == "participants_back") push(room, box_of(pl::kBack));
        else if (n == "participants_pit") {
            push(room, box_of(pl::kPitButton));
            frames.push_back(shaded_look(frames[0]));
        } else if (n == "participants_tab") frames = {front_tab()};
        else frames = order_frames(room, std::stoi(n.substr(19)));
    } else if (n == "pit_wall_cancel" || n == "pit_wall_auto_tactics") {
        push(make_pit_wall_picture(), n == "pit_wall_cancel" ? pb::kExit : pb::kRefuelButton);
    } else if (n == "pit_cell_plus_arrow" || n == "pit_cell_minus_arrow") {
        const Canvas up = cell_arrow(n == "pit_cell_plus_arrow");
        frames = {up, pressed_look(up)};
    } else if (n == "pit_desk_switch") {
        frames = {desk_switch(false), desk_switch(true)};
    } else {
        const Canvas box = make_pit_box_picture();
        if (n == "pit_desk_ok") push(box, pb::kOk);
        else if (n == "pit_box_exit") push(box, pb::kExit);
        else if (n == "pit_box_refuel") push(box, pb::kRefuelButton);
        else if (n == "pit_desk_car_select") frames = {chosen_car(box, 0), chosen_car(box, 1)};
        else if (n == "pit_plus_key" || n == "pit_minus_key") {
            push(box, n == "pit_plus_key" ? pb::kLapsPlus[0] : pb::kLapsMinus[0]);
            frames.push_back(shaded_look(frames[0]));
        } else {
            // The bay's call-in and send-out: live, and shaded while the car cannot.
            const Canvas up = cut(box, n == "pit_bay_call_in" ? pb::kCallIn[0] : pb::kSendOut[0]);
            frames = {up, shaded_look(up)};
        }
    }
    if (frames.empty()) throw std::runtime_error("no pit control art for " + n);
    writers::Bytes bytes = raw_set(frames);
    if (bytes.size() > budget)
        throw std::runtime_error(n + ": " + std::to_string(bytes.size()) + " bytes, budget " + std::to_string(budget));
    return bytes;
}
