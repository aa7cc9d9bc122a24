// The record editors' art: previous / next and list buttons, scroll-bar
// thumbs, skill gauges, the driver status, colour swatches, national flags,
// start numbers and quality symbols.
#include <cmath>
#include <stdexcept>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/sprite_set.h"

using namespace art;

namespace record_editor_art_local {

constexpr int kStartNumberFrames = 40;   // numbers 1 .. 27 are dealt; room to spare
constexpr int kFlagWidth = 22, kFlagHeight = 14;

// A small square button with an arrow pointing left, right or down.
enum class Arrow { Left, Right, Down };
// Unpressed and pressed frames differ in three ways: a darker face, the two edge tones swapped
// (steel(14)/steel(4) become steel(4)/steel(12)), and the arrow moved one pixel right and down, so
// the button looks pushed in.
Canvas arrow_button(Arrow a, bool pressed, int w, int h) {
    Canvas c = make_canvas(w, h);
    draw_panel(c, 0, 0, w, h, pressed ? steel(7) : steel(10), pressed ? steel(4) : steel(14), pressed ? steel(12)
                                                                                                     : steel(4),
               grey(2));
    const int cx = w / 2 + (pressed ? 1 : 0), cy = h / 2 + (pressed ? 1 : 0);
    // Four lines shrink by one pixel at each end as i grows, which makes a triangle. For Down on a
    // 14x14 button (cx = cy = 7), row 5 spans x 4..10 and row 8 is the single tip at x 7. Left and
    // Right do the same with vertical lines, so the tip ends at cx-2 or cx+1.
    for (int i = 0; i < 4; ++i) {
        if (a == Arrow::Down) draw_line(c, cx - 3 + i, cy - 2 + i, cx + 3 - i, cy - 2 + i, grey(31));
        else if (a == Arrow::Left) draw_line(c, cx + 1 - i, cy - 3 + i, cx + 1 - i, cy + 3 - i, grey(31));
        else draw_line(c, cx - 2 + i, cy - 3 + i, cx - 2 + i, cy + 3 - i, grey(31));
    }
    return c;
}

// A thumb as long as its bar: it shows its left part.
Canvas scroll_thumb(int w, int h) {
    Canvas c = make_canvas(w, h);
    // The gold runs from light at the top to dark at the bottom, framed like the gauge and
    // swatches.
    fill_gradient_v(c, 0, 0, w, h, gold(14), gold(6));
    frame_rect(c, 0, 0, w, h, grey(2));
    return c;
}

// A gauge: the full bar, which the editors cover from the value on.
Canvas gauge(int w, int h) {
    Canvas c = make_canvas(w, h);
    // The colour runs from red(8) to green(12) along the width, so the part left uncovered shows
    // how far the value reaches.
    fill_gradient_h(c, 0, 0, w, h, red(8), green(12));
    frame_rect(c, 0, 0, w, h, grey(2));
    return c;
}

// A fixed 40x12 plate; the text is centred across its full width, and the face colour sets the two
// status frames apart.
Canvas label_plate(const std::string& text, uint8_t face) {
    Canvas c = make_canvas(40, 12);
    draw_panel(c, 0, 0, c.width, c.height, face, grey(24), grey(6), grey(2));
    draw_text(c, 0, 1, c.width, text, 9, true, grey(31), Align::Centre, grey(2));
    return c;
}

// Colours of the sixteen schemes in the editors' palette, in scheme order.
const uint8_t kSwatchColours[16][2] = {
    {gold(15), gold(10)}, {steel(3), steel(1)}, {steel(12), steel(9)}, {red(6), red(3)},
    {red(13), red(10)},   {green(5), green(2)}, {green(13), green(10)}, {gold(11), gold(6)},
    {red(4), steel(3)},   {red(12), steel(12)}, {steel(15), green(15)}, {gold(4), red(2)},
    {gold(12), red(11)},  {grey(2), grey(5)},   {grey(31), grey(26)},   {red(14), gold(14)},
};
// k must be 0..15, since it indexes kSwatchColours directly. The left 20 pixels show the scheme's
// first tone and the right 20 its second.
Canvas swatch(int k) {
    Canvas c = make_canvas(40, 14);
    fill_rect(c, 0, 0, 20, 14, kSwatchColours[k][0]);
    fill_rect(c, 20, 0, 20, 14, kSwatchColours[k][1]);
    frame_rect(c, 0, 0, 40, 14, grey(2));
    return c;
}

// Flags: stripes across or down, or a cross, disc or saltire on a field.
enum class Design { None, Across, Down, Cross, Disc, Saltire, Diamond, Stars };
// a is always the field colour. b and c are the second and third colours, but for Cross c is a
// variant code instead: 1 moves the upright bar to w/3 and 2 draws the short free-standing cross.
// Disc and Saltire leave c at 0 and never read it.
struct Flag {
    Design design;
    uint8_t a, b, c;
};
const uint8_t kBlue = steel(4), kLightBlue = steel(13), kWhite = grey(31), kRed = red(10), kGreen = green(6);
const uint8_t kGold = gold(14), kBlack = grey(1), kOrange = gold(8);
// Entry 0 is a plain grey blank. The order of entries is the frame order in the sprite set.
const Flag kFlags[24] = {
    {Design::None, grey(14), grey(14), grey(14)},
    {Design::Across, kBlack, kRed, kGold},           // Germany
    {Design::Across, kRed, kWhite, kRed},            // Austria
    {Design::Down, kBlue, kWhite, kRed},             // France
    {Design::Cross, kWhite, kRed, 0},                // England
    {Design::Disc, kWhite, kRed, 0},                 // Japan
    {Design::Cross, kWhite, kBlue, 1},               // Finland (cross off centre)
    {Design::Diamond, kGreen, kGold, kBlue},         // Brazil
    {Design::Down, kGreen, kWhite, kRed},            // Italy
    {Design::Across, kRed, kWhite, kBlue},           // Netherlands
    {Design::Down, kBlack, kGold, kRed},             // Belgium
    {Design::Cross, kRed, kWhite, 2},                // Switzerland (short cross)
    {Design::Down, kGreen, kRed, kRed},              // Portugal
    {Design::Down, kRed, kWhite, kRed},              // Canada
    {Design::Saltire, kBlue, kWhite, 0},             // Scotland
    {Design::Down, kGreen, kWhite, kOrange},         // Ireland
    {Design::Stars, kBlue, kWhite, kRed},            // Australia
    {Design::Across, kLightBlue, kWhite, kLightBlue},  // Argentina
    {Design::Across, kWhite, kWhite, kLightBlue},    // San Marino
    {Design::Across, kRed, kRed, kWhite},            // Monaco
    {Design::Across, kRed, kGold, kRed},             // Spain
    {Design::Across, kRed, kWhite, kGreen},          // Hungary
    {Design::Cross, kRed, kWhite, 1},                // Denmark
    {Design::Cross, kBlue, kGold, 1},                // Sweden
};

Canvas flag(const Flag& f) {
    const int w = kFlagWidth, h = kFlagHeight;
    // The canvas starts filled with the field colour, so each design only paints its other parts.
    Canvas c = make_canvas(w, h, f.a);
    switch (f.design) {
    case Design::None: break;
    case Design::Across:
        // With h = 14, h/3 is 4, so the middle band covers rows 4..9 (height 14-8 = 6) and the
        // last band covers rows 10..13. The rows that do not divide evenly go to the middle band.
        // Down splits the 22-pixel width the same way: 7, 8 and 7.
        fill_rect(c, 0, h / 3, w, h - 2 * (h / 3), f.b);
        fill_rect(c, 0, h - h / 3, w, h / 3, f.c);
        break;
    case Design::Down:
        fill_rect(c, w / 3, 0, w - 2 * (w / 3), h, f.b);
        fill_rect(c, w - w / 3, 0, w / 3, h, f.c);
        break;
    case Design::Cross: {
        // Both bars are 3 pixels thick. A full cross centres its upright at x 10..12 and its
        // crossbar at y 6..8. Variant 1 puts the upright at x 7..9.
        const int x = f.c == 1 ? w / 3 : w / 2 - 1;
        if (f.c == 2) {
            // The short cross stays clear of the edges: the upright spans y 3..10 and the crossbar
            // spans x 6..16.
            fill_rect(c, w / 2 - 1, 3, 3, h - 6, f.b);
            fill_rect(c, w / 2 - 5, h / 2 - 1, 11, 3, f.b);
        } else {
            fill_rect(c, x, 0, 3, h, f.b);
            fill_rect(c, 0, h / 2 - 1, w, 3, f.b);
        }
        break;
    }
    case Design::Disc:
        // The disc is centred on the middle of the 22x14 grid, at (10.5, 6.5), with radius 3.6, so
        // it is about 7 pixels across.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (std::hypot(x - (w - 1) / 2.0, y - (h - 1) / 2.0) <= 3.6) put_pixel(c, x, y, f.b);
        break;
    case Design::Saltire:
        // Each diagonal is drawn three times, shifted one row up and one row down, which makes it
        // 3 pixels thick.
        for (int d = -1; d <= 1; ++d) {
            draw_line(c, 0, d, w - 1, h - 1 + d, f.b);
            draw_line(c, 0, h - 1 + d, w - 1, d, f.b);
        }
        break;
    case Design::Diamond:
        for (int y = 1; y < h - 1; ++y) {
            // The half-width falls linearly from 9 at the middle row to 1 at rows 1 and 13. For
            // example, y = 4 gives 9*(7-3)/7 = 5, so the line spans x 6..16. Integer division
            // keeps the steps whole.
            const int half = (w / 2 - 2) * (h / 2 - std::abs(y - h / 2)) / (h / 2);
            draw_line(c, w / 2 - half, y, w / 2 + half, y, f.b);
        }
        // The disc in the third colour is centred at (11, 7) with radius 2.6, so it sits on top of
        // the diamond.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (std::hypot(x - w / 2.0, y - h / 2.0) <= 2.6) put_pixel(c, x, y, f.c);
        break;
    case Design::Stars:
        // The top-left quarter (11x7) is the canton in the third colour. A 2-pixel cross in b is
        // laid on it at x 4..5 and y 2..3.
        fill_rect(c, 0, 0, w / 2, h / 2, f.c);
        fill_rect(c, w / 4 - 1, 0, 2, h / 2, f.b);
        fill_rect(c, 0, h / 4 - 1, w / 2, 2, f.b);
        // These four 2x2 dots are the stars on the field's right half and bottom.
        for (auto [x, y] : {std::pair{16, 3}, std::pair{18, 8}, std::pair{14, 10}, std::pair{6, 10}})
            fill_rect(c, x, y, 2, 2, f.b);
        break;
    }
    frame_rect(c, 0, 0, w, h, grey(2));
    return c;
}

// A start-number plate: white with the number in black.
Canvas start_number(int n) {
    Canvas c = make_canvas(26, 18);
    fill_rect(c, 0, 0, c.width, c.height, grey(30));
    frame_rect(c, 0, 0, c.width, c.height, grey(2));
    // The number is centred across the 26-pixel width. It is drawn after the frame, so on a tight
    // plate the text would cover the frame.
    draw_text(c, 0, 2, c.width, std::to_string(n), 13, true, grey(1), Align::Centre);
    return c;
}

// A star; the second frame marks the last symbol of a row brighter.
Canvas star(uint8_t ink, uint8_t edge) {
    Canvas c = make_canvas(16, 16);
    const double cx = 7.5, cy = 8.0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double dx = x - cx, dy = y - cy;
            // Adding π/2 turns the angle so that straight up is 0. The shape is measured from
            // there.
            const double r = std::hypot(dx, dy), a = std::atan2(dy, dx) + M_PI / 2;
            // cos² of 2.5a repeats every 72°, which gives five points. The reach runs from 4
            // between points to 7.6 at a point, and the top point is the first one.
            const double reach = 4.0 + 3.6 * std::pow(std::cos(2.5 * a), 2);
            // Pixels within 1 of the outline get the edge colour, so each star has a 1-pixel rim.
            if (r <= reach) put_pixel(c, x, y, r >= reach - 1.0 ? edge : ink);
        }
    return c;
}

} // namespace record_editor_art_local

// These names are the ones make_record_editor_art builds. Any other name belongs to a different
// builder.
bool is_record_editor_art(const std::string& name) {
    return name == "editor_button_previous" || name == "editor_button_next" || name == "editor_list_buttons" ||
           name == "editor_scrollbar" || name == "team_editor_scrollbar" || name == "editor_driver_gauges" ||
           name == "editor_engineer_gauge" || name == "editor_driver_status" || name == "colour_swatches" ||
           name == "flags_and_small_tracks" || name == "start_numbers" || name == "quality_symbols";
}

writers::Bytes make_record_editor_art(const CatalogueEntry& e, size_t budget) {
    using namespace record_editor_art_local;
    writers::Bytes bytes;
    // The branches produce these frame counts: two frames (up, down) for the buttons, one frame
    // for the thumbs and gauges, and 16, 24, 40 and 2 frames for the lists that follow.
    if (e.name == "editor_button_previous" || e.name == "editor_button_next") {
        // The only difference between the previous and next buttons is the arrow direction. Both
        // are 14x14.
        const Arrow a = e.name == "editor_button_previous" ? Arrow::Left : Arrow::Right;
        bytes = raw_set({arrow_button(a, false, 14, 14), arrow_button(a, true, 14, 14)});
    } else if (e.name == "editor_list_buttons") {
        bytes = raw_set({arrow_button(Arrow::Down, false, 16, 14), arrow_button(Arrow::Down, true, 16, 14)});
    } else if (e.name == "editor_scrollbar") {
        bytes = raw_set({scroll_thumb(96, 8)});
    } else if (e.name == "team_editor_scrollbar") {
        bytes = raw_set({scroll_thumb(53, 8)});
    } else if (e.name == "editor_driver_gauges") {
        bytes = raw_set({gauge(95, 9)});
    } else if (e.name == "editor_engineer_gauge") {
        bytes = raw_set({gauge(140, 9)});
    } else if (e.name == "editor_driver_status") {
        bytes = raw_set({label_plate("Seat 1", green(6)), label_plate("Seat 2", steel(6))});
    } else if (e.name == "colour_swatches") {
        std::vector<Canvas> f;
        for (int k = 0; k < 16; ++k) f.push_back(swatch(k));
        bytes = raw_set(f);
    } else if (e.name == "flags_and_small_tracks") {
        std::vector<Canvas> f;
        for (const Flag& g : kFlags) f.push_back(flag(g));
        bytes = raw_set(f);
    } else if (e.name == "start_numbers") {
        std::vector<Canvas> f;
        // Frame n-1 holds number n, so a start number maps straight to its frame index.
        for (int n = 1; n <= kStartNumberFrames; ++n) f.push_back(start_number(n));
        bytes = raw_set(f);
    } else {
        // Any name not matched above, such as quality_symbols, gets the two star frames. The
        // second frame has a brighter ink and a white rim.
        bytes = coded_set({star(gold(13), gold(6)), star(gold(15), grey(31))});
    }
    // If the encoded set is larger than the budget, it is rejected with its size in the message
    // rather than cut down.
    if (bytes.size() > budget)
        throw std::runtime_error("the record editors' " + e.name + " needs " + std::to_string(bytes.size()) +
                                 " bytes");
    return bytes;
}
