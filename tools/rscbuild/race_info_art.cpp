// The race information screen: the team's laptop on the pit wall desk. Its
// display holds the cars' brake sliders, the engine trace, the engine
// panel with its level gauge, wear bar and car switch, the track panel, the
// speed trace and the recording controls with their drawn buttons.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "race/race_info_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;
using namespace race_info_layout;

namespace race_info_art_local {

void write(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t ink, Align align = Align::Left) {
    draw_text(c, x, y, w, text, size, true, ink, align, grey(1));
}

void disc(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}

// A framed, sunken well on the display.
void well(Canvas& c, const Box& b, uint8_t face) {
    fill_rect(c, b.x - 1, b.y - 1, b.w + 2, b.h + 2, face);
    draw_bevel(c, b.x - 2, b.y - 2, b.w + 4, b.h + 4, steel(2), steel(11));
}

// A panel of the display with its title bar.
void window(Canvas& c, int x, int y, int w, int h, const std::string& title) {
    draw_panel(c, x, y, w, h, steel(4), steel(9), steel(1), grey(1));
    fill_gradient_h(c, x + 2, y + 2, w - 4, 11, theme_a(20), theme_a(8));
    write(c, x + 6, y + 2, w - 10, title, 9, grey(31));
}

// The record button: ready (its lamp lit), or pressed and off while no
// recording may be armed.
Canvas make_record_button(bool ready) {
    Canvas c = make_canvas(kRecordButton.w, kRecordButton.h);
    if (ready) draw_panel(c, 0, 0, c.width, c.height, grey(18), grey(27), grey(8), grey(2));
    else draw_panel(c, 0, 0, c.width, c.height, grey(12), grey(6), grey(20), grey(2));
    disc(c, 10, c.height / 2, 4, ready ? red(13) : red(4));
    write(c, 16 + (ready ? 0 : 1), 5 + (ready ? 0 : 1), 44, "Record", 10, ready ? grey(2) : grey(7));
    return c;
}

// A key of the lap count: up, or pressed.
Canvas make_key(const Box& b, const std::string& symbol, bool pressed) {
    Canvas c = make_canvas(b.w, b.h);
    if (pressed) draw_panel(c, 0, 0, b.w, b.h, grey(14), grey(8), grey(24), grey(2));
    else draw_panel(c, 0, 0, b.w, b.h, grey(20), grey(28), grey(10), grey(2));
    write(c, pressed ? 1 : 0, 2 + (pressed ? 1 : 0), b.w, symbol, 11, grey(3), Align::Centre);
    return c;
}

// The lap count's drag key, held: its grip pressed in.
Canvas make_drag_key() {
    Canvas c = make_canvas(kLapsDrag.w, kLapsDrag.h);
    draw_panel(c, 0, 0, c.width, c.height, grey(12), grey(6), grey(22), grey(2));
    for (int k = 0; k < 3; ++k) draw_line(c, 5, 7 + 3 * k, 15, 7 + 3 * k, gold(13));
    return c;
}

// A brake knob with the car's stripe (frame = car).
Canvas make_brake_knob(int car) {
    Canvas c = make_canvas(kKnobW, kKnobH);
    fill_rect(c, 0, 0, kKnobW, kKnobH, grey(2));
    fill_rect(c, 1, 1, kKnobW - 2, kKnobH - 2, grey(27));
    fill_rect(c, 1, 9, kKnobW - 2, 3, car == 1 ? gold(13) : steel(12));
    return c;
}

// The scales' marker: a small pointer up.
Canvas make_scale_marker() {
    Canvas c = make_canvas(kMarkerW, kMarkerH, 0);
    for (int y = 0; y < kMarkerH; ++y) {
        const int half = std::min(y, kMarkerW / 2);
        draw_line(c, kMarkerW / 2 - half, y, kMarkerW / 2 + half, y, y == kMarkerH - 1 ? grey(8) : grey(30));
    }
    return c;
}

Canvas make_laptop_picture() {
    Canvas c = make_canvas(640, 480);
    // The desk of the pit wall, wood grain in warm stripes.
    fill_gradient_v(c, 0, 0, 640, 480, gold(3), gold(6));
    for (int y = 6; y < 480; y += 9) draw_line(c, 0, y, 639, y + (y % 4) - 2, gold(4));
    // The lid with its bezel and the display.
    draw_panel(c, 36, 14, 568, 376, grey(9), grey(16), grey(4), grey(1));
    fill_rect(c, kDisplay.x - 4, kDisplay.y - 4, kDisplay.w + 8, kDisplay.h + 8, grey(2));
    fill_gradient_v(c, kDisplay.x, kDisplay.y, kDisplay.w, kDisplay.h, steel(2), steel(1));
    disc(c, 320, 22, 2, grey(1));   // the camera
    write(c, 36, 379, 568, "KORVANTA RACING", 8, grey(20), Align::Centre);
    // The keyboard half, seen at an angle: rows of keys and the touch pad.
    for (int y = 392; y < 480; ++y) {
        const int inset = (y - 392) / 6;
        draw_line(c, 30 - inset, y, 609 + inset, y, grey(y < 396 ? 14 : 11));
    }
    for (int row = 0; row < 4; ++row) {
        const int y = 400 + row * 15, inset = 4 + row * 2;
        for (int x = 46 - inset; x + 28 <= 594 + inset; x += 31)
            draw_panel(c, x, y, 28, 12, grey(6), grey(10), grey(3), grey(2));
    }
    fill_rect(c, 160, 460, 320, 12, grey(6));   // the space bar
    frame_rect(c, 160, 460, 320, 12, grey(2));
    draw_panel(c, 270, 462, 100, 18, grey(13), grey(16), grey(8), grey(4));

    // The cars: brake balance grooves, start numbers, fitted compounds.
    window(c, 58, 36, 248, 82, "Cars");
    write(c, 100, 38, 100, "Brake balance", 9, grey(31));
    write(c, 208, 38, 86, "Tyres fitted", 9, grey(31));
    write(c, kSlider[0].x - 2, 52, 40, "front", 8, steel(12));
    write(c, kSlider[0].x + kSlider[0].w - 22, 52, 24, "rear", 8, steel(12));
    for (int k = 0; k < 2; ++k) {
        const Box& s = kSlider[k];
        write(c, 60, s.y + 5, 12, k == 0 ? "1" : "2", 9, gold(13));
        fill_rect(c, s.x, s.y + 10, s.w, 3, grey(1));
        draw_line(c, s.x, s.y + 13, s.x + s.w - 1, s.y + 13, steel(9));
        for (int t = 0; t <= 10; ++t) {
            const int x = s.x + 3 + t * kBalanceMax / 10;
            draw_line(c, x, s.y + (t == 5 ? 2 : 5), x, s.y + 8, steel(t == 5 ? 13 : 9));
        }
        well(c, kNumber[k], grey(28));
        // The compounds' scale: the letters, the fitted one's marker under it.
        const Box& w = kCompound[k];
        well(c, w, grey(2));
        static const char* const kLetters[5] = {"A", "B", "C", "D", "R"};
        for (int n = 0; n < 5; ++n)
            write(c, w.x + n * kCompoundSpan / 4 - 3, w.y, kMarkerW + 6, kLetters[n], 8, n == 4 ? steel(13) : gold(13),
                  Align::Centre);
        draw_line(c, w.x, w.y + kCompoundMarkerDy - 1, w.x + kCompoundSpan + kMarkerW - 1, w.y + kCompoundMarkerDy - 1, steel(5));
    }
    // The engine trace.
    window(c, 58, 122, 262, 96, "Revolutions this lap");
    well(c, kEngineTrace, grey(1));
    for (int y = kEngineTrace.y + 16; y < kEngineTrace.y + kEngineTrace.h; y += 16)
        for (int x = kEngineTrace.x; x < kEngineTrace.x + kEngineTrace.w; x += 3) put_pixel(c, x, y, steel(5));
    write(c, 60, kEngineTrace.y - 1, 28, "max", 8, steel(12));
    write(c, 60, kEngineTrace.y + kEngineTrace.h - 10, 28, "0", 8, steel(12));
    // The engine panel.
    window(c, 58, 224, 262, 116, "Engine");
    static const char* const kRows[7] = {"Engine", "Max revs", "Power (hp)", "Length (cm)", "Width (cm)",
                                         "Height (cm)", "Cost (1000)"};
    for (int r = 0; r < 7; ++r)
        write(c, kEngineLabelX, kEngineRowY + r * kEngineRowStep, kEngineValueX - kEngineLabelX - 2, kRows[r], 7, steel(13));
    well(c, kLevelGauge, grey(1));
    write(c, 232, 240, 46, "Balance", 8, steel(13), Align::Centre);
    write(c, 262, kLevelGauge.y - 2, 40, "over", 8, steel(11));
    write(c, 262, kLevelGauge.y + kLevelGauge.h - 9, 40, "under", 8, steel(11));
    write(c, 66, kWearBar.y - 3, 50, "Wear", 8, steel(13));
    well(c, kWearBar, grey(1));
    // The engine's condition: a marker over a scale from new (left) to worn out.
    for (int x = 0; x <= kConditionSpan + kMarkerW - 1; ++x)
        fill_rect(c, kCondition.x + x, kCondition.y + kMarkerH + 1, 1, 3,
                  x < (kConditionSpan + kMarkerW) / 3 ? green(11) : x < 2 * (kConditionSpan + kMarkerW) / 3 ? gold(12) : red(10));
    // The car switch: a rocker with the two car numbers.
    draw_panel(c, kSwitch[0].x - 2, kSwitch[0].y - 14, kSwitch[0].w + 4, kSwitch[1].y + kSwitch[1].h - kSwitch[0].y + 16,
               grey(8), grey(14), grey(3), grey(1));
    // The caption is wider than the rocker: it is centred over it in a wider box.
    write(c, kSwitch[0].x - 8, kSwitch[0].y - 13, kSwitch[0].w + 16, "Car", 7, grey(28), Align::Centre);
    // The drivers' strip and the clocks.
    fill_rect(c, 58, 344, 530, 18, steel(3));
    draw_line(c, 58, 343, 587, 343, steel(9));
    write(c, kDateX - 2, 362, 60, "date", 8, steel(11));
    write(c, kClockX - 2, 362, 60, "time", 8, steel(11));
    write(c, kElapsedX - 2, 362, 70, "session", 8, steel(11));
    write(c, kDriverX[0], 362, 200, "drivers and car weights", 8, steel(11));
    // The track panel, its texts between the picture's well and its frame.
    window(c, 326, 36, kRightPanelW, 128, "Track");
    well(c, kTrackPicture, steel(1));
    for (int y : {70, 95, 118, 138}) draw_line(c, kTrackTextX, y + 13, kTrackTextX + kTrackTextW - 2, y + 13, steel(6));
    // The speed trace.
    window(c, 326, 166, kRightPanelW, 132, "Speed this lap (km/h)");
    well(c, kSpeedTrace, grey(1));
    for (int v = 100; v < 360; v += 100) {
        const int y = kSpeedTrace.y + kSpeedTrace.h - 1 - v * 109 / 360;
        for (int x = kSpeedTrace.x; x < kSpeedTrace.x + kSpeedTrace.w; x += 3) put_pixel(c, x, y, steel(5));
        write(c, 328, y - 5, 20, std::to_string(v), 8, steel(12));
    }
    // The recording controls: the record button, the lap count and its keys.
    window(c, 326, 300, kRightPanelW, 40, "Telemetry");
    blit(c, make_record_button(true), kRecordButton.x, kRecordButton.y, false);
    well(c, {486, 317, 28, 16}, grey(1));
    write(c, 486, 303, 28, "laps", 8, steel(12), Align::Centre);
    blit(c, make_key(kLapsMore, "+", false), kLapsMore.x, kLapsMore.y, false);
    blit(c, make_key(kLapsLess, "-", false), kLapsLess.x, kLapsLess.y, false);
    draw_panel(c, kLapsDrag.x, kLapsDrag.y, kLapsDrag.w, kLapsDrag.h, grey(16), grey(24), grey(8), grey(2));
    for (int k = 0; k < 3; ++k) draw_line(c, kLapsDrag.x + 4, kLapsDrag.y + 6 + 3 * k, kLapsDrag.x + 14, kLapsDrag.y + 6 + 3 * k, grey(5));
    return c;
}

} // namespace race_info_art_local

bool is_race_info_art(const std::string& name) { return name == "laptop_picture" || name.rfind("laptop_", 0) == 0; }

writers::Bytes make_race_info_art(const CatalogueEntry& e, size_t budget) {
    using namespace race_info_art_local;
    const std::string& n = e.name;
    writers::Bytes bytes;
    if (n == "laptop_brake_knob") bytes = raw_set({make_brake_knob(1), make_brake_knob(2)});
    else if (n == "laptop_record_button") bytes = raw_set({make_record_button(true), make_record_button(false)});
    else if (n == "laptop_laps_plus") bytes = raw_set({make_key(kLapsMore, "+", false), make_key(kLapsMore, "+", true)});
    else if (n == "laptop_laps_minus") bytes = raw_set({make_key(kLapsLess, "-", false), make_key(kLapsLess, "-", true)});
    else if (n == "laptop_laps_drag") bytes = raw_set({make_drag_key()});
    else if (n == "laptop_scale_marker") bytes = coded_set({make_scale_marker()});
    else {
        bytes = encode_picture_entry(make_laptop_picture());
        if (bytes.size() > budget) return make_picture_art(e, budget);
    }
    if (bytes.size() > budget)
        throw std::runtime_error(n + ": " + std::to_string(bytes.size()) + " bytes over its budget of " + std::to_string(budget));
    return bytes;
}
