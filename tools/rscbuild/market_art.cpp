// The driver and engineer markets: the agency's file room with its filing
// cabinets, the view tabs, the team strip's rail, the person's file card
// with its arrows and scroll bar; the market view's filter buttons; the
// negotiate, release and leave buttons in their active, pressed and
// inactive forms; the nationality flags; the agency's two buttons. Drawn
// to the places the screens use (office/market_layout.h).
#include <stdexcept>
#include <string>
#include <vector>

#include "office/market_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace market_art_local {

namespace L = market_layout;

// Rewrites every pixel of palette index 0 to grey(1), so the finished canvas holds no 0. Each
// canvas this file passes to raw_set goes through it; the full-screen picture sent to
// encode_picture_entry does not.
void no_zero(Canvas& c) {
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
}

// A caption fitted to its button's width and height (a line taller than the
// button loses its letters' tops).
void label(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink, int max_size, int shadow = -1) {
    // The size first fits the text into the width less 4 pixels, capped at max_size. It then drops
    // one step at a time while the line is taller than h, but never below 6, so at size 6 a line
    // may still overflow.
    int size = fit_text_size(text, w - 4, max_size, true);
    while (size > 6 && text_line_height(size, true) > h) --size;
    // The caption is centred vertically. For example, h 20 with a line height of 14 starts the
    // text 3 pixels below y. An overflowing line gives a negative offset and starts above y.
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre, shadow);
}

// A raised button at r (its own canvas origin at r's corner when local).
void button_at(Canvas& c, int x, int y, int w, int h, const std::string& text, bool pressed, bool inactive = false) {
    // Inactive takes precedence over pressed. Against the up form, the pressed form puts its dark
    // shade where the up form has its light one and the reverse, while the outer edge stays
    // grey(1).
    const uint8_t face = inactive ? grey(12) : pressed ? theme_a(16) : theme_a(26);
    draw_panel(c, x, y, w, h, face, inactive ? grey(16) : pressed ? theme_a(10) : theme_a(38),
               inactive ? grey(8) : pressed ? theme_a(34) : theme_a(8), grey(1));
    // A pressed caption moves one pixel right and down with its face. An inactive caption is drawn
    // dim and without the shadow, because -1 asks for none.
    const int d = pressed ? 1 : 0;
    label(c, x + d, y + d, w, h, text, inactive ? grey(7) : grey(31), 12, inactive ? -1 : grey(2));
}

// A panel with a solid triangle of n+1 one-pixel lines, where n is a third of the shorter side.
// Each line is 2(n-i)+1 long, centred on the middle, so the last line is a single pixel: the tip.
// A positive dir puts the tip right (horizontal) or down; a negative dir puts it left or up.
void arrow(Canvas& c, const L::Rect& r, int dir, bool horizontal) {
    const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
    draw_panel(c, r.x1, r.y1, w, h, theme_a(24), theme_a(36), theme_a(8), grey(1));
    const int cx = r.x1 + w / 2, cy = r.y1 + h / 2, n = std::min(w, h) / 3;
    for (int i = 0; i <= n; ++i) {
        // For example, w = h = 15 gives n 5 and cx = x1+7. With dir 1 the lines run from cx-2, 11
        // pixels tall, to the tip at cx+3, 1 pixel tall.
        if (horizontal) fill_rect(c, cx + (dir > 0 ? i - n / 2 : n / 2 - i), cy - (n - i), 1, 2 * (n - i) + 1, grey(30));
        else fill_rect(c, cx - (n - i), cy + (dir > 0 ? i - n / 2 : n / 2 - i), 2 * (n - i) + 1, 1, grey(30));
    }
}

// A fixed-height cabinet from y 40 to 439 with five drawers, each 70 high and spaced 78 apart from
// y 50. The last drawer ends at 431, inside the body. Each drawer gets a handle bar and a label
// plate centred on x + w/2.
void cabinet(Canvas& c, int x, int w) {
    draw_panel(c, x, 40, w, 400, steel(6), steel(9), steel(3), grey(1));
    for (int k = 0; k < 5; ++k) {
        const int y = 50 + k * 78;
        draw_panel(c, x + 6, y, w - 12, 70, steel(8), steel(11), steel(4), grey(1));
        fill_rect(c, x + w / 2 - 14, y + 30, 28, 6, grey(22));
        fill_rect(c, x + w / 2 - 10, y + 12, 20, 10, grey(28));
    }
}

// The full 640x480 background; the screen's live contents are drawn over it at the layout's
// places. The tab heights come from the layout rectangles, but their widths, and the Market tab's
// x of 190, are fixed here.
Canvas make_market_picture(bool drivers) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_b(10), theme_b(4));
    cabinet(c, 6, 84);
    cabinet(c, 572, 62);
    // The title plate.
    draw_panel(c, 200, 6, 240, 32, gold(8), gold(13), gold(3), grey(1));
    label(c, 200, 6, 240, 32, drivers ? "Driver market" : "Engineer market", grey(2), 18);
    // The view tabs and the strip's rail.
    draw_panel(c, 100, 44, 446, 44, theme_b(16), theme_b(24), theme_b(6), grey(1));
    button_at(c, L::kTeamView.x1, L::kTeamView.y1, 78, L::kTeamView.y2 - L::kTeamView.y1 + 1, "By team", false);
    button_at(c, 190, L::kMarketView.y1, 66, L::kMarketView.y2 - L::kMarketView.y1 + 1, "Market", false);
    // The dark rail extends 3 pixels beyond the logo strip on its top and left and 4 on its right
    // and bottom.
    fill_rect(c, L::kLogoX - 3, L::kLogoY - 3, L::kStripLogos * L::kLogoStep + 7, L::kLogoSize + 7, grey(3));
    arrow(c, L::kStripBack, -1, false);
    arrow(c, L::kStripOn, 1, false);
    // The file card.
    const L::Rect& k = L::kCard;
    draw_panel(c, k.x1, k.y1, k.x2 - k.x1 + 1, k.y2 - k.y1 + 1, grey(29), grey(31), grey(20), grey(2));
    fill_rect(c, L::kPhotoX - 2, L::kPhotoY - 2, L::kPhotoSize + 4, L::kPhotoSize + 4, grey(8));
    fill_rect(c, L::kPhotoX, L::kPhotoY, L::kPhotoSize, L::kPhotoSize, grey(18));
    // Ruled lines run every kFactsStep from kFactsY+10 and stop 4 pixels above the card's bottom
    // edge. Each line is drawn 2 pixels below its step.
    for (int y = L::kFactsY + 10; y < k.y2 - 4; y += L::kFactsStep) fill_rect(c, k.x1 + 8, y + 2, k.x2 - k.x1 - 16, 1, grey(25));
    fill_rect(c, k.x1 + 8, L::kFactsY - 8, k.x2 - k.x1 - 16, 2, red(9));
    arrow(c, L::kPrevious, -1, true);
    arrow(c, L::kNext, 1, true);
    // The scroll bar's track.
    const L::Rect& s = L::kScroll;
    draw_panel(c, s.x1, s.y1, s.x2 - s.x1 + 1, s.y2 - s.y1 + 1, grey(6), grey(3), grey(12), grey(1));
    return c;
}

// A canvas the size of kFilterPanel. Every button's screen coordinates are translated by the
// panel's corner, so the buttons land where the screen's hit rectangles are once the panel is
// placed at kFilterPanel.
Canvas make_filter_panel(bool drivers) {
    const L::Rect& p = L::kFilterPanel;
    Canvas c = make_canvas(p.x2 - p.x1 + 1, p.y2 - p.y1 + 1);
    fill_rect(c, 0, 0, c.width, c.height, theme_b(16));
    auto put = [&](const L::Button& b, int x1, int x2) {
        button_at(c, x1 - p.x1, b.r.y1 - p.y1, x2 - x1 + 1, b.r.y2 - b.r.y1 + 1, b.label, false);
    };
    if (drivers) {
        for (const L::Button& b : L::kKinds) put(b, b.r.x1, b.r.x2);
        for (const L::Button& b : L::kContracts) put(b, b.r.x1, b.r.x2);
        for (int k = 0; k < 3; ++k) {
            put(L::kSorts[k], L::kSorts[k].r.x1, L::kSorts[k].r.x2);
            // Each sort's name is drawn 2 pixels to the right of its button, in a 40-pixel column.
            draw_text(c, L::kSorts[k].r.x2 - p.x1 + 2, L::kSorts[k].r.y1 - p.y1 + 3, 40, L::kSortNames[k], 9, true,
                      grey(30), Align::Left);
        }
    } else {
        for (const L::Button& b : L::kJobs) put(b, b.r.x1, b.r.x2);
        put(L::kFree[0], L::kFree[0].r.x1, L::kFree[0].r.x2);
        put(L::kFree[1], L::kFree[1].r.x1, L::kFree[1].r.x2);
        // The caption uses screen coordinates translated into the panel, just as the buttons are.
        draw_text(c, 508 - p.x1, 69 - p.y1, 32, "Free", 9, true, grey(30), Align::Left);
    }
    no_zero(c);
    return c;
}

// The list's scroll thumb, raw, as long as its way: the screen shows its top part.
Canvas make_scroll_thumb() {
    // The thumb is as long as the whole scroll way, so the screen can show any top part of it.
    // Three grip lines sit at y 6, 9 and 12.
    const L::Rect& w = L::kScrollWay;
    Canvas c = make_canvas(w.x2 - w.x1 + 1, w.y2 - w.y1 + 1);
    draw_panel(c, 0, 0, c.width, c.height, steel(11), steel(14), steel(5), grey(1));
    for (int k = 0; k < 3; ++k) fill_rect(c, 3, 6 + 3 * k, c.width - 6, 1, steel(6));
    no_zero(c);
    return c;
}

// Frames 1 up, 2 pressed, 3 inactive.
std::vector<Canvas> make_buttons(const L::Rect& r, const std::string& text, bool with_inactive) {
    const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
    std::vector<Canvas> frames;
    // Frame index f is 0 for up, 1 for pressed and 2 for inactive. Without with_inactive only the
    // first two frames are made.
    for (int f = 0; f < (with_inactive ? 3 : 2); ++f) {
        Canvas c = make_canvas(w, h);
        button_at(c, 0, 0, w, h, text, f == 1, f == 2);
        no_zero(c);
        frames.push_back(c);
    }
    return frames;
}

// Flag of nationality n - 1 (frame n; frame 1 no nationality).
Canvas make_flag(int frame) {
    const int w = L::kFlagWidth, h = L::kFlagHeight;
    // The grey(20) background shows only where no case paints the whole flag.
    Canvas c = make_canvas(w, h, grey(20));
    const uint8_t R = red(11), W = grey(31), B = steel(7), G = green(8), Y = gold(14), K = grey(2), L2 = steel(13);
    auto hstripes = [&](std::initializer_list<uint8_t> cs) {
        int i = 0;
        const int n = static_cast<int>(cs.size());
        // Band edges use i*h/n, so the bands together always cover the height even when n does not
        // divide it. With a height of 16 and three colours, the bands are 5, 5 and 6 rows tall.
        for (uint8_t col : cs) { fill_rect(c, 0, i * h / n, w, (i + 1) * h / n - i * h / n, col); ++i; }
    };
    auto vstripes = [&](std::initializer_list<uint8_t> cs) {
        int i = 0;
        const int n = static_cast<int>(cs.size());
        for (uint8_t col : cs) { fill_rect(c, i * w / n, 0, (i + 1) * w / n - i * w / n, h, col); ++i; }
    };
    auto nordic = [&](uint8_t field, uint8_t cross) {
        fill_rect(c, 0, 0, w, h, field);
        // The cross sits at x 7 to 9 and y 6 to 8 whatever the flag's size, so it stays
        // off-centre.
        fill_rect(c, 7, 0, 3, h, cross);
        fill_rect(c, 0, 6, w, 3, cross);
    };
    // The switch is on the nationality. Frame 1 (nationality 0), and any nationality without a
    // case, falls to default: a plain grey box inside the border.
    switch (frame - 1) {
    case 1: hstripes({K, R, Y}); break;                      // Germany
    case 2: hstripes({R, W, R}); break;                      // Austria
    case 3: vstripes({B, W, R}); break;                      // France
    case 4: fill_rect(c, 0, 0, w, h, W); fill_rect(c, 10, 0, 4, h, R); fill_rect(c, 0, 6, w, 4, R); break;   // England
    case 5: fill_rect(c, 0, 0, w, h, W); fill_rect(c, 9, 5, 6, 6, R); fill_rect(c, 10, 4, 4, 8, R); fill_rect(c, 8, 6, 8, 4, R); break;
    case 6: nordic(W, B); break;                             // Finnland
    case 7: fill_rect(c, 0, 0, w, h, G); fill_rect(c, 5, 4, 14, 8, Y); fill_rect(c, 9, 6, 6, 4, B); break;    // Brazil
    case 8: vstripes({G, W, R}); break;                      // Italy
    case 9: hstripes({R, W, B}); break;                      // Netherlands
    case 10: vstripes({K, Y, R}); break;                     // Belgium
    case 11: fill_rect(c, 0, 0, w, h, R); fill_rect(c, 10, 3, 4, 10, W); fill_rect(c, 7, 6, 10, 4, W); break; // Switzerland
    case 12: fill_rect(c, 0, 0, w, h, R); fill_rect(c, 0, 0, 9, h, G); break;   // Portugal
    case 13: vstripes({R, W, W, R}); fill_rect(c, 10, 5, 4, 6, R); break;       // Canada
    case 14: fill_rect(c, 0, 0, w, h, B); draw_line(c, 0, 0, w - 1, h - 1, W); draw_line(c, 0, h - 1, w - 1, 0, W);
             draw_line(c, 1, 0, w - 1, h - 2, W); draw_line(c, 0, h - 2, w - 2, 0, W); break;   // Scotland
    case 15: vstripes({G, W, gold(10)}); break;              // Ireland
    case 16: fill_rect(c, 0, 0, w, h, B); fill_rect(c, 0, 0, 10, 7, R); fill_rect(c, 16, 9, 2, 2, W); fill_rect(c, 6, 11, 2, 2, W); break;
    case 17: hstripes({L2, W, L2}); fill_rect(c, 11, 7, 2, 2, Y); break;        // Argentina
    case 18: hstripes({W, L2}); break;                       // San Marino
    case 19: hstripes({R, W}); break;                        // Monaco
    case 20: hstripes({R, Y, Y, R}); break;                  // Spain
    case 21: hstripes({R, W, G}); break;                     // Hungary
    case 22: nordic(R, W); break;                            // Danmark
    case 23: nordic(B, Y); break;                            // Sweden
    default: fill_rect(c, 1, 1, w - 2, h - 2, grey(24)); break;
    }
    // The border is drawn after the design, so every flag has the same one-pixel outline; no_zero
    // then runs over the whole flag.
    frame_rect(c, 0, 0, w, h, grey(6));
    no_zero(c);
    return c;
}

} // namespace market_art_local

// Each name accepted here has a branch in make_market_art, so an entry that passes this test does
// not reach the "no market art" throw.
bool is_market_art(const std::string& n) {
    return n == "driver_market_picture" || n == "engineer_market_picture" || n == "driver_market_filters" ||
           n == "engineer_market_filters" || n == "market_negotiate" || n == "market_release" ||
           n == "market_leave" || n == "market_flags" || n == "agency_engineers_button" ||
           n == "agency_drivers_button" || n == "market_scroll_thumb";
}

// Only the two market pictures are encoded with encode_picture_entry; every other entry is a raw
// sprite set. Negotiate and release have three frames (up, pressed, inactive); leave and the two
// agency buttons have two. The finished bytes are checked against budget here and throw, with both
// sizes in the message, rather than being returned too large.
writers::Bytes make_market_art(const CatalogueEntry& e, size_t budget) {
    using namespace market_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    if (n == "driver_market_picture") b = encode_picture_entry(make_market_picture(true));
    else if (n == "engineer_market_picture") b = encode_picture_entry(make_market_picture(false));
    else if (n == "driver_market_filters") b = raw_set({make_filter_panel(true)});
    else if (n == "engineer_market_filters") b = raw_set({make_filter_panel(false)});
    else if (n == "market_negotiate") b = raw_set(make_buttons(L::kNegotiate, "Negotiate", true));
    else if (n == "market_release") b = raw_set(make_buttons(L::kRelease, "Release", true));
    else if (n == "market_leave") b = raw_set(make_buttons(L::kLeave, "Leave", false));
    else if (n == "agency_engineers_button") b = raw_set(make_buttons(L::kAgencyEngineers, "Engineers", false));
    else if (n == "agency_drivers_button") b = raw_set(make_buttons(L::kAgencyDrivers, "Drivers", false));
    else if (n == "market_scroll_thumb") b = raw_set({make_scroll_thumb()});
    else if (n == "market_flags") {
        std::vector<Canvas> frames;
        // There are 24 frames, so nationalities 0 to 23 each get one flag, and frame f shows
        // nationality f - 1.
        for (int f = 1; f <= 24; ++f) frames.push_back(make_flag(f));
        b = raw_set(frames);
    } else {
        throw std::runtime_error("no market art for " + n);
    }
    if (b.size() > budget)
        throw std::runtime_error("the market art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
