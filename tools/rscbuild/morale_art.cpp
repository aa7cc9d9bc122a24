// The team morale screen: a cork notice board in the staff room with a
// pinned card per section (photo frame, leader, motivation, happiness and
// pressure gauges, the leader's button), a window with blinds and a water
// cooler beside it; the moods' faces. Drawn to the places the screen uses
// (office/morale_layout.h).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "office/morale_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace morale_art_local {

namespace L = morale_layout;

int width_of(const L::Rect& r) { return r.x2 - r.x1 + 1; }
int height_of(const L::Rect& r) { return r.y2 - r.y1 + 1; }

void caption(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink, int max_size = 12) {
    const int size = fit_text_size(text, w - 6, std::min(max_size, h - 4), true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre);
}
void small_text(Canvas& c, int x, int y, int w, const std::string& text, uint8_t ink) {
    draw_text(c, x, y, w, text, fit_text_size(text, w, 9, false), false, ink, Align::Left);
}
void button(Canvas& c, const L::Rect& r, const std::string& text) {
    draw_panel(c, r.x1, r.y1, width_of(r), height_of(r), steel(7), steel(11), steel(3), grey(1));
    caption(c, r.x1, r.y1, width_of(r), height_of(r), text, grey(31));
}
void fill_circle(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put_pixel(c, cx + x, cy + y, colour);
}

Canvas make_morale_picture() {
    Canvas c = make_canvas(640, 480);
    // The staff room: a warm wall, a tiled floor.
    fill_gradient_v(c, 0, 0, 640, 440, gold(7), gold(4));
    fill_checker(c, 0, 440, 640, 40, 20, grey(20), grey(14));
    // A window with blinds on the left, a water cooler on the right.
    draw_panel(c, 8, 60, 84, 150, grey(26), grey(30), grey(16), grey(4));
    fill_rect(c, 14, 66, 72, 138, steel(12));
    for (int y = 70; y < 200; y += 7) fill_rect(c, 14, y, 72, 3, grey(28));
    fill_rect(c, 48, 66, 2, 138, grey(10));
    draw_panel(c, 562, 300, 56, 140, grey(27), grey(31), grey(17), grey(5));
    fill_rect(c, 570, 220, 40, 80, steel(13));     // the bottle
    fill_rect(c, 582, 212, 16, 10, steel(10));
    fill_rect(c, 576, 330, 8, 10, steel(4));       // the taps
    fill_rect(c, 596, 330, 8, 10, red(8));
    for (int k = 0; k < 3; ++k) fill_rect(c, 566 + 14 * k, 420, 10, 12, grey(30));   // cups
    // The cork board in its frame.
    draw_panel(c, 98, 14, 446, 418, gold(10), gold(13), gold(4), grey(1));
    fill_rect(c, 104, 20, 434, 406, gold(8));
    for (int i = 0; i < 2600; ++i) {
        const uint32_t h = hash_name("cork" + std::to_string(i));
        put_pixel(c, 104 + static_cast<int>(h % 434), 20 + static_cast<int>((h >> 9) % 406), (h >> 20) % 2 ? gold(6) : gold(10));
    }
    draw_text(c, 110, 18, 300, "Team morale", 20, true, grey(2), Align::Left);
    draw_panel(c, L::kDateX - 4, L::kDateY - 4, L::kDateWidth + 8, 16, grey(3), grey(1), grey(18), grey(1));
    // A card per section, pinned at its corners.
    for (int k = 0; k < 5; ++k) {
        const int y = L::row_y(k);
        const L::Rect r = L::kRowCard;
        fill_rect(c, r.x1 + 3, y + 3, width_of(r), height_of(r), gold(4));
        draw_panel(c, r.x1, y, width_of(r), height_of(r), grey(30), grey(31), grey(24), grey(14));
        fill_circle(c, r.x1 + 5, y + 5, 3, red(10));
        fill_circle(c, r.x2 - 5, y + 5, 3, red(10));
        // The photo's frame.
        draw_panel(c, L::kPhotoX - 2, y + L::kPhotoDy - 2, L::kPhotoSize + 4, L::kPhotoSize + 4, grey(22), grey(16),
                   grey(28), grey(10));
        small_text(c, L::kMoodX, y, 120, "Team motivation", steel(3));
        small_text(c, L::kMoodX, y + L::kHappinessDy, 80, "Happiness", steel(3));
        small_text(c, L::kPressureX, y, 88, "Pressure", steel(3));
        button(c, L::leader_button(k), "Leader");
    }
    button(c, L::kBalance, "Balance sheet");
    button(c, L::kStaff, "Section staff");
    button(c, L::kLeave, "Leave");
    return c;
}

// A face of mood band 1 (unhappy), 2 (so-so) or 3 (happy).
Canvas make_face(int band) {
    const int s = L::kFaceSize;
    Canvas c = make_canvas(s, s, 0);
    fill_circle(c, s / 2, s / 2, s / 2 - 1, grey(4));
    fill_circle(c, s / 2, s / 2, s / 2 - 2, band == 3 ? gold(14) : band == 2 ? gold(11) : red(11));
    fill_rect(c, s / 2 - 6, s / 2 - 5, 3, 4, grey(2));
    fill_rect(c, s / 2 + 3, s / 2 - 5, 3, 4, grey(2));
    for (int x = -6; x <= 6; ++x) {
        const int bend = band == 3 ? (36 - x * x) / 12 : band == 1 ? -(36 - x * x) / 12 : 0;
        put_pixel(c, s / 2 + x, s / 2 + 5 + bend, grey(2));
        put_pixel(c, s / 2 + x, s / 2 + 6 + bend, grey(2));
    }
    return c;
}

// The push buttons over the buttons the picture paints: 1 up, 2 pressed.
using PushButtonArt = ButtonArt<L::Rect>;
const PushButtonArt kPushButtons[] = {
    {"morale_leave_button", L::kLeave, "Leave"},
    {"morale_balance_button", L::kBalance, "Balance sheet"},
    {"morale_staff_button", L::kStaff, "Section staff"},
    {"morale_leader_button", L::leader_button(0), "Leader"},
};

} // namespace morale_art_local

bool is_morale_art(const std::string& n) {
    return n == "team_morale_picture" || n == "morale_faces" || find_named_art(morale_art_local::kPushButtons, n) != nullptr;
}

writers::Bytes make_morale_art(const CatalogueEntry& e, size_t budget) {
    using namespace morale_art_local;
    writers::Bytes b;
    if (e.name == "team_morale_picture") {
        b = encode_picture_entry(make_morale_picture());
    } else if (const PushButtonArt* button = find_named_art(kPushButtons, e.name)) {
        const int w = width_of(button->at), h = height_of(button->at);
        b = raw_set({make_steel_button(w, h, button->caption, false), make_steel_button(w, h, button->caption, true)});
    } else if (e.name == "morale_faces") {
        std::vector<Canvas> frames;
        for (int band = 1; band <= 3; ++band) frames.push_back(make_face(band));
        b = coded_set(frames);
    } else {
        throw std::runtime_error("no morale art for " + e.name);
    }
    if (b.size() > budget)
        throw std::runtime_error("the morale art " + e.name + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
