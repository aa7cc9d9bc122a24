// The pit screens: the pit box (the team's console in its pit garage, a
// bay for each car with its call-in and send-out buttons, the teams' row,
// the option switches and the refuel desk).
#include <string>

#include "race/pit_box_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace {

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

Canvas make_pit_box_picture() {
    Canvas c = make_canvas(640, 480);
    // The garage: the back wall with its panels, the floor below.
    fill_gradient_v(c, 0, 0, 640, 480, grey(8), grey(5));
    for (int x = 0; x < 640; x += 40) draw_line(c, x, 0, x, 56, grey(6));
    fill_rect(c, 0, 56, 640, 3, gold(9));
    // The team's name board and the session clock.
    draw_panel(c, 8, 6, 300, 44, team(6), team(10), team(3), grey(1));
    write(c, 14, 10, 290, "PIT BOX", 20, grey(31), Align::Centre);
    write(c, 14, 33, 290, "training and qualifying", 9, grey(28), Align::Centre);
    draw_panel(c, 426, 6, 120, 36, grey(4), grey(9), grey(1), grey(1));
    write(c, 434, 9, 105, "Time remaining :", 8, steel(13));
    well(c, pb::kTimeLeft.x, pb::kTimeLeft.y + 1, pb::kTimeLeft.w, pb::kTimeLeft.h + 2);
    // A tyre stack and a fuel rig on the right of the garage.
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
    bay(c, 0);
    bay(c, 1);
    // The teams' row: each team's logo, its lamp and its rain mark.
    draw_panel(c, 108, 292, 428, 62, steel(2), steel(6), steel(1), grey(1));
    write(c, 8, 306, 96, "Teams on", 9, steel(13), Align::Right);
    write(c, 8, 318, 96, "the track", 9, steel(13), Align::Right);
    for (int i = 0; i < 12; ++i) {
        const int x = pb::kTeamsX + pb::kTeamsStep * i;
        fill_rect(c, x - 1, pb::kLogoY - 1, pb::kLogoSize + 2, pb::kLogoSize + 2, grey(1));
        lamp_socket(c, {x + 10, pb::kTeamLightY - 1, 12, 12});
    }
    // The desk: option switches, refuelling, OK and exit.
    draw_panel(c, 108, 356, 428, 66, grey(12), grey(18), grey(6), grey(1));
    static const char* const kSwitches[3][2] = {{"Pit-stop", "screen"}, {"Pit", "films"}, {"Auto", "crew"}};
    for (int k = 0; k < 3; ++k) {
        lamp_socket(c, pb::kSwitch[k]);
        draw_text(c, pb::kSwitch[k].x + 22, pb::kSwitch[k].y, 62, kSwitches[k][0], 9, true, grey(2));
        draw_text(c, pb::kSwitch[k].x + 22, pb::kSwitch[k].y + 10, 62, kSwitches[k][1], 9, true, grey(2));
    }
    push_button(c, pb::kCarSelect[0], "1", steel(10), steel(14), steel(4), grey(31));
    push_button(c, pb::kCarSelect[1], "2", steel(10), steel(14), steel(4), grey(31));
    draw_text(c, 168, 396, 44, "Litre", 8, true, grey(2));
    draw_text(c, 168, 406, 44, "for laps", 8, true, grey(2));
    well(c, pb::kRefuelLaps.x, pb::kRefuelLaps.y - 1, pb::kRefuelLaps.w, pb::kRefuelLaps.h + 1);
    key(c, pb::kRefuelPlus, "+");
    key(c, pb::kRefuelMinus, "-");
    push_button(c, pb::kRefuelButton, "REFUEL", gold(9), gold(14), gold(4), grey(2));
    push_button(c, pb::kOk, "OK", grey(20), grey(28), grey(10), grey(2));
    push_button(c, pb::kExit, "EXIT", grey(20), grey(28), grey(10), grey(2));
    return c;
}

}  // namespace

bool is_pits_art(const std::string& name) { return name == "tactics_picture"; }

writers::Bytes make_pits_art(const CatalogueEntry& e, size_t budget) {
    writers::Bytes bytes = encode_picture_entry(make_pit_box_picture());
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}
