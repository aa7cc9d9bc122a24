// The engine test bench: the test cell with the engine bolted to its
// dynamometer behind a window, the four monitors of the control desk, the
// desk's labelled buttons and scale, drawn to the places the screen uses
// (development/engine_bench_layout.h).
#include <stdexcept>
#include <string>

#include "development/engine_bench_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace engine_bench_art_local {

namespace L = engine_bench_layout;

// Every label gets a grey(2) shadow; callers choose only position, width, size, colour, alignment
// and weight, and these default to left-aligned and regular.
void label(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t colour,
           Align align = Align::Left, bool bold = false) {
    draw_text(c, x, y, w, text, size, bold, colour, align, grey(2));
}

// The engine on its stand: block, cylinder heads with their cam covers,
// intake trumpets, exhaust pipes to the extractor, the shaft to the drum.
void draw_engine_cell(Canvas& c) {
    // The wall stops 40 px above the cell's bottom. The floor begins 36 px up and is 32 px tall,
    // so 4 px of the panel's border stay visible below it, as on the other three sides.
    const L::Box& b = L::kCell;
    draw_panel(c, b.x, b.y, b.w, b.h, grey(4), grey(9), grey(1), grey(1));
    fill_gradient_v(c, b.x + 4, b.y + 4, b.w - 8, b.h - 40, steel(3), steel(6));   // the cell's wall
    // Wall seams every 24 px, from 8 px inside the left edge to 8 px short of the right one.
    for (int x = b.x + 8; x < b.x + b.w - 8; x += 24) fill_rect(c, x, b.y + 4, 1, b.h - 40, steel(2));
    fill_rect(c, b.x + 4, b.y + b.h - 36, b.w - 8, 32, grey(6));                     // floor
    // Hazard dashes along the floor's top edge: 8 px of gold, then an 8 px gap.
    for (int x = b.x + 4; x < b.x + b.w - 4; x += 16) fill_rect(c, x, b.y + b.h - 36, 8, 2, gold(10));
    // Stand.
    fill_rect(c, 40, 170, 150, 10, grey(10));
    // The stand, block, heads and drum use fixed coordinates rather than kCell's, so they line up
    // with the cell only while it keeps its place on the picture.
    fill_rect(c, 50, 180, 10, 24, grey(8));
    fill_rect(c, 170, 180, 10, 24, grey(8));
    // Block and heads.
    draw_panel(c, 60, 110, 110, 60, grey(14), grey(20), grey(7), grey(2));
    // Two heads at x 56 and 118, each 58 wide, together spanning 56 to 176 over the block's 60 to
    // 170.
    for (int k = 0; k < 2; ++k) {
        const int x = 56 + k * 62;
        draw_panel(c, x, 84, 58, 28, red(9), red(13), red(4), grey(2));
        label(c, x, 90, 58, "V10", 11, grey(30), Align::Centre, true);
    }
    // Five trumpets 22 px apart (x 64, 86, 108, 130, 152). Each is capped by a lip 4 px wider and
    // starting 2 px further left, so it overhangs 2 px on both sides.
    for (int k = 0; k < 5; ++k) {
        fill_rect(c, 64 + k * 22, 62, 10, 22, grey(18));
        fill_rect(c, 62 + k * 22, 60, 14, 4, grey(24));
    }
    // Exhausts to the extractor hood.
    for (int k = 0; k < 3; ++k) draw_line(c, 70 + k * 40, 170, 60 + k * 40, 200, grey(22));
    draw_panel(c, 214, 20, 90, 26, grey(8), grey(12), grey(4), grey(2));
    label(c, 214, 26, 90, "Extractor", 10, grey(26), Align::Centre);
    // Shaft and dynamometer drum.
    fill_rect(c, 170, 134, 40, 8, grey(22));
    draw_panel(c, 210, 104, 90, 70, steel(8), steel(12), steel(3), grey(1));
    // Ribs every 8 px from y 110 to 166 across the drum, 4 px in from its sides.
    for (int y = 110; y < 170; y += 8) fill_rect(c, 214, y, 82, 2, steel(5));
    label(c, 210, 178, 90, "Dynamometer", 10, grey(28), Align::Centre);
}

// g is the graph's own plot rectangle. The bezel adds 9 px on each side and below and 22 px above
// for the caption (g.h + 31 = 22 + g.h + 9), a 2 px black rim hugs the plot, and the plot itself
// is left dark green for the screen to draw on.
void draw_monitor(Canvas& c, const L::Box& g, const char* caption) {
    draw_panel(c, g.x - 9, g.y - 22, g.w + 18, g.h + 31, grey(8), grey(14), grey(3), grey(1));
    fill_rect(c, g.x - 2, g.y - 2, g.w + 4, g.h + 4, grey(1));
    fill_rect(c, g.x, g.y, g.w, g.h, green(1));
    label(c, g.x - 6, g.y - 19, g.w + 12, caption, 11, grey(31), Align::Centre, true);
}

// Desk labels sit in the 80 px column at x 20, to the left of the controls they name.
void draw_desk_label(Canvas& c, int y, const char* text) { label(c, 20, y, 80, text, 12, grey(30), Align::Left, true); }

// Drawn back to front: the gradient, the test cell, the desk with its four monitors, the control
// panel, then the state panel; each later fill covers what lies under it.
Canvas make_bench_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, grey(6), grey(3));
    draw_engine_cell(c);
    // Control desk with its monitors.
    draw_panel(c, 326, 6, 308, 270, grey(5), grey(9), grey(2), grey(1));
    draw_monitor(c, L::kWaveGraph, L::kCaptions[0]);
    draw_monitor(c, L::kRevsGraph, L::kCaptions[1]);
    draw_monitor(c, L::kConsumptionGraph, L::kCaptions[2]);
    draw_monitor(c, L::kWearGraph, L::kCaptions[3]);
    // The desk's controls.
    draw_panel(c, 8, 240, 312, 232, steel(6), steel(10), steel(2), grey(1));
    // Placed 3 px below the minus button's top so the text sits level with the button row.
    draw_desk_label(c, L::kSpeedMinus.y + 3, "Speed");
    draw_desk_label(c, L::kLoadMinus.y + 3, "Load");
    draw_desk_label(c, L::kIgnitionY, "Ignition");
    // A dark well for the speed and load values at the layout's value column, inset 2 px top and
    // bottom from the button's height.
    for (const L::Box* b : {&L::kSpeedMinus, &L::kLoadMinus})
        fill_rect(c, L::kValueX, b->y + 2, L::kValueW, b->h - 4, grey(2));
    // The knob has 66 positions (0 to 65) kIgnitionStep apart, so the track runs from the first
    // position's left edge to the last one's right edge; with a step of 3 and a knob 10 wide it
    // would be 205 px.
    const int track_w = 65 * L::kIgnitionStep + L::kKnobW;
    fill_rect(c, L::kIgnitionMinX - 2, L::kIgnitionY + 6, track_w + 4, 6, grey(2));
    // Ticks every 5 positions, under the knob's centre and 1 px below the knob. That gives 14
    // ticks for k = 0, 5, ... 65; those on multiples of 10 are 4 px long, the rest 2 px.
    for (int k = 0; k <= 65; k += 5)
        fill_rect(c, L::kIgnitionMinX + L::kKnobW / 2 + k * L::kIgnitionStep, L::kIgnitionY + L::kKnobH + 1, 1,
                  k % 10 == 0 ? 4 : 2, grey(26));
    label(c, L::kIgnitionMinX - 4, L::kIgnitionY + L::kKnobH + 5, 40, "early", 9, grey(24));
    // Right-aligned in a 40 px box ending 4 px past the track's end, mirroring "early", which
    // starts 4 px before the track.
    label(c, L::kIgnitionMinX + track_w - 36, L::kIgnitionY + L::kKnobH + 5, 40, "late", 9, grey(24), Align::Right);
    // The engine's state and the ways out.
    draw_panel(c, 326, 284, 308, 188, steel(6), steel(10), steel(2), grey(1));
    label(c, 336, L::kConditionBar.y - 2, 90, "Condition", 11, grey(30));
    label(c, 336, L::kUsageBar.y - 2, 90, "Usage", 11, grey(30));
    // Each bar sits in a well 2 px larger on every side, with its edge shades in the reverse order
    // of the raised panels' so it reads as sunken.
    for (const L::Box* b : {&L::kConditionBar, &L::kUsageBar})
        draw_panel(c, b->x - 2, b->y - 2, b->w + 4, b->h + 4, grey(2), grey(1), grey(10), grey(1));
    return c;
}

// Shades are offsets from face's palette index, treating neighbouring indices as neighbouring
// shades of one colour. Pressed darkens the fill by 3 and swaps which edge is lit (face - 6
// against face + 2), while up uses face + 3 and face - 5.
Canvas make_button(int w, int h, const std::string& text, bool pressed, uint8_t face) {
    Canvas c = make_canvas(w, h);
    if (pressed) draw_panel(c, 0, 0, w, h, static_cast<uint8_t>(face - 3), static_cast<uint8_t>(face - 6), static_cast<uint8_t>(face + 2), grey(1));
    else draw_panel(c, 0, 0, w, h, face, static_cast<uint8_t>(face + 3), static_cast<uint8_t>(face - 5), grey(1));
    // Bold text is fitted to the width less 8 px, at most size 14. When pressed, the label moves 1
    // px right and down and dims from grey(31) to grey(27).
    const int size = fit_text_size(text, w - 8, 14, true);
    const int d = pressed ? 1 : 0;
    draw_text(c, d, (h - text_line_height(size, true)) / 2 + d, w, text, size, true, grey(pressed ? 27 : 31),
              Align::Centre, grey(2));
    return c;
}

// One catalogue entry per button. box comes from the layout so the sprite matches the hotspot's
// size, and up is the first frame's label.
struct BenchButton {
    const char* name;
    L::Box box;
    const char* up;
    const char* down;   // the second frame's label (the start switch), else pressed
};
// Only the start switch has a down label; every other entry gets a pressed copy of its up frame.
constexpr BenchButton kBenchButtons[] = {
    {"bench_btn_minus", L::kSpeedMinus, "-", nullptr},      {"bench_btn_plus", L::kSpeedPlus, "+", nullptr},
    {"bench_btn_start", L::kStart, "Start", "Stop"},        {"bench_btn_apply", L::kApply, "Apply", nullptr},
    {"bench_btn_repair", L::kRepair, "Repair", nullptr},    {"bench_btn_scrap", L::kScrap, "Scrap", nullptr},
    {"bench_btn_exterior", L::kExterior, "Exterior view", nullptr},
    {"bench_btn_setup", L::kSetup, "Car set-up", nullptr},  {"bench_btn_hall", L::kHall, "Assembly hall", nullptr},
};

// Linear search by exact name. It returns nullptr for any other name, which is how
// is_engine_bench_art and make_engine_bench_art tell buttons from the rest.
const BenchButton* find_bench_button(const std::string& n) {
    for (const BenchButton& b : kBenchButtons)
        if (n == b.name) return &b;
    return nullptr;
}

// A gold knob with a 2 px dark groove down its centre, stopping 3 px short of top and bottom.
Canvas make_knob() {
    Canvas c = make_canvas(L::kKnobW, L::kKnobH);
    draw_panel(c, 0, 0, L::kKnobW, L::kKnobH, gold(9), gold(14), gold(4), grey(1));
    fill_rect(c, L::kKnobW / 2 - 1, 3, 2, L::kKnobH - 6, grey(2));
    return c;
}

// Sized from the condition bar's box and shaded green from dark at the left to light at the right.
Canvas make_bar() {
    Canvas c = make_canvas(L::kConditionBar.w, L::kConditionBar.h);
    fill_gradient_h(c, 0, 0, c.width, c.height, green(4), green(14));
    return c;
}

} // namespace engine_bench_art_local

// Must accept exactly the names make_engine_bench_art draws, since that function throws on any
// other.
bool is_engine_bench_art(const std::string& n) {
    using namespace engine_bench_art_local;
    return n == "bench_picture" || n == "bench_knob" || n == "bench_bar" || find_bench_button(n) != nullptr;
}

writers::Bytes make_engine_bench_art(const CatalogueEntry& e, size_t budget) {
    using namespace engine_bench_art_local;
    writers::Bytes b;
    if (e.name == "bench_picture") {
        b = encode_picture_entry(make_bench_picture());
    } else if (e.name == "bench_knob") {
        b = raw_set({make_knob()});
    } else if (e.name == "bench_bar") {
        b = raw_set({make_bar()});
    } else if (const BenchButton* k = find_bench_button(e.name)) {
        // A button with a down label is the start switch: it gets a green face, and its second
        // frame is a red, unpressed face reading "Stop" rather than a pressed copy. The rest are
        // gold, with frame 2 pressed.
        const uint8_t face = k->down ? green(9) : gold(8);
        b = raw_set({make_button(k->box.w, k->box.h, k->up, false, face),
                     k->down ? make_button(k->box.w, k->box.h, k->down, false, red(9))
                             : make_button(k->box.w, k->box.h, k->up, true, face)});
    } else {
        throw std::runtime_error("no engine bench art for " + e.name);
    }
    // The encoded size must fit the entry's byte budget; the message gives both numbers.
    if (b.size() > budget)
        throw std::runtime_error("the engine bench art " + e.name + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
