// The notebook: an open ring-bound book on the desk, its index page with
// the page slips and the appointment picker, the ruled page written on,
// the four coloured tabs and the buttons, drawn to the places the screen
// uses (office/notebook_layout.h).
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "office/notebook_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace notebook_art_local {

namespace L = notebook_layout;

// Rects are inclusive at both ends, so a rect from x1 = 10 to x2 = 19 is 10 pixels wide; every
// size taken from a layout rect goes through these two.
int width_of(const L::Rect& r) { return r.x2 - r.x1 + 1; }
int height_of(const L::Rect& r) { return r.y2 - r.y1 + 1; }

// Tabs are numbered 1 to 4, so entry 0 is an unused empty name and a tab number indexes the array
// directly.
const char* const kTabNames[5] = {"", "People", "Tracks", "Cars", "Diary"};
// Tab 1 is red, 2 green, 3 steel, and any other number, tab 4 included, falls to gold; shade picks
// the depth within that ramp.
uint8_t tab_colour(int t, int shade) {
    switch (t) {
    case 1: return red(shade);
    case 2: return green(shade);
    case 3: return steel(shade);
    default: return gold(shade);
    }
}
// The one paper colour is shared by both pages, the front tab's strip and the background of the
// tab fronts, so they meet without a seam.
uint8_t paper() { return gold(15); }

// The text size is capped by both most and h - 4; for a 16-pixel-high rect with the default 12,
// the cap stays 12, while a 12-pixel rect would cap it at 8. The line is then centred vertically.
void caption(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t ink, int most = 12) {
    const int size = fit_text_size(text, w - 6, std::min(most, h - 4), true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, ink, Align::Centre);
}

// The raised look: a light face with a light and a dark edge; arrow's unpressed branch uses the
// same colours, so arrows and captioned buttons match.
void button(Canvas& c, const L::Rect& r, const std::string& text) {
    draw_panel(c, r.x1, r.y1, width_of(r), height_of(r), theme_a(24), theme_a(36), theme_a(10), grey(2));
    caption(c, r.x1, r.y1, width_of(r), height_of(r), text, grey(31));
}
// Pressed: sunk, its caption or arrow a pixel down and right.
void pressed_panel(Canvas& c, const L::Rect& r) {
    // A darker face with the two edge shades swapped round compared with button, which reads as
    // sunk.
    draw_panel(c, r.x1, r.y1, width_of(r), height_of(r), theme_a(14), theme_a(6), theme_a(26), grey(2));
}
void arrow(Canvas& c, const L::Rect& r, bool up, bool pressed = false) {
    if (pressed) pressed_panel(c, r);
    else draw_panel(c, r.x1, r.y1, width_of(r), height_of(r), theme_a(24), theme_a(36), theme_a(10), grey(2));
    // Row i of the five-row triangle is 2i + 1 wide, centred on cx: up puts the 1-pixel tip at
    // top, down puts it at the last row. With a rect from y 0 to 15, the middle is 7, so the rows
    // run from 5 to 9.
    const int shift = pressed ? 1 : 0;
    const int cx = (r.x1 + r.x2) / 2 + shift, h = 5, top = (r.y1 + r.y2) / 2 - 2 + shift;
    for (int i = 0; i < h; ++i) fill_rect(c, cx - i, up ? top + i : top + h - 1 - i, 2 * i + 1, 1, grey(31));
}

// The notebook's buttons as the screen's elements: frame 1 up, 2 pressed.
using NotebookButtonArt = ButtonArt<L::Rect>;
// Each entry's rect gives only the frame size, since make_button rebases it to the origin. A null
// caption means an arrow, whose direction comes from the last field; only the day arrows appear
// here, so the month arrows exist only as drawn in the picture.
const NotebookButtonArt kButtons[] = {
    {"notebook_save_leave_button", L::kSaveLeave, "Save and leave", false},
    {"notebook_leave_button", L::kLeave, "Leave", false},
    {"notebook_test_drive_button", L::kTestDrive, "Test drive", false},
    {"notebook_appointment_button", L::kAppointment, "Note it", false},
    {"notebook_erase_button", L::kErase, "Erase page", false},
    {"notebook_arrow_up", L::kDayUp, nullptr, true},
    {"notebook_arrow_down", L::kDayDown, nullptr, false},
};


// A tab at the written page's inner edge: its colour and its name, the
// round end towards the spine; in front it is lighter and opens into the
// page by a strip of paper.
void draw_tab(Canvas& c, int x, int y, int t, bool front) {
    const int w = L::kTabWidth, h = L::kTabHeight;
    // A back tab uses shade 7 and a front tab the lighter 11. The body starts 4 pixels in, and the
    // narrower strip from x to x + 3 is the end towards the spine.
    const int base = front ? 11 : 7;
    fill_rect(c, x + 4, y + 2, w - 4, h - 4, tab_colour(t, base));
    fill_rect(c, x, y + 6, 4, h - 12, tab_colour(t, base));   // the rounded end
    frame_rect(c, x + 4, y + 2, w - 4, h - 4, tab_colour(t, 2));
    // These three lines outline the rounded end: a slant in from the body's corner, a straight
    // edge, and a slant back out.
    draw_line(c, x + 3, y + 6, x, y + 9, tab_colour(t, 2));
    draw_line(c, x, y + 9, x, y + h - 10, tab_colour(t, 2));
    draw_line(c, x, y + h - 10, x + 3, y + h - 7, tab_colour(t, 2));
    // The 2-pixel paper strip covers the frame's right side, so the front tab opens into the page
    // instead of being closed off from it.
    if (front) fill_rect(c, x + w - 2, y + 3, 2, h - 6, paper());
    caption(c, x + 3, y + 2, w - 6, h - 4, kTabNames[t], front ? grey(1) : grey(28), 11);
}

void draw_slip(Canvas& c, int x, int y, const std::string& text, bool pressed, int t) {
    const int w = L::kSlipWidth, h = L::kSlipHeight;
    // Pressed slips take the tab colour t, and their caption moves one pixel down and right;
    // released slips are plain grey whatever t is.
    if (pressed) {
        draw_panel(c, x, y, w, h, tab_colour(t, 11), tab_colour(t, 6), tab_colour(t, 14), grey(2));
        caption(c, x + 1, y + 1, w, h, text, grey(1));
    } else {
        draw_panel(c, x, y, w, h, grey(29), grey(31), grey(20), grey(8));
        caption(c, x, y, w, h, text, grey(6));
    }
}

Canvas make_notebook_picture() {
    Canvas c = make_canvas(640, 480);
    // The desk's wood.
    fill_rect(c, 0, 0, 640, 480, gold(4));
    // The wood grain is a darker line every 14 rows, starting at row 6.
    for (int y = 6; y < 480; y += 14) fill_rect(c, 0, y, 640, 1, gold(3));
    draw_text(c, 20, 8, 300, "Notebook", 22, true, gold(13), Align::Left);
    // Today's date, on a small card.
    draw_panel(c, L::kDateDay.x1 - 4, L::kDateDay.y1, 96, 16, grey(3), grey(1), grey(18), grey(1));
    // The book: its cover, the index page and the written page, the rings.
    const L::Rect& b = L::kBook;
    // The shadow is drawn first, offset 6 pixels, so the cover drawn over it leaves only a 6-pixel
    // strip showing on the right and bottom.
    fill_rect(c, b.x1 + 6, b.y1 + 6, width_of(b), height_of(b), gold(1));   // shadow
    draw_panel(c, b.x1, b.y1, width_of(b), height_of(b), theme_b(8), theme_b(14), theme_b(3), grey(1));
    const int top = b.y1 + 6, bottom = b.y2 - 6;
    // The two pages stop 4 pixels short of the spine on each side, so the cover shows in an
    // 8-pixel gap where the rings sit.
    fill_rect(c, b.x1 + 6, top, L::kSpineX - 4 - b.x1 - 6, bottom - top, paper());
    fill_rect(c, L::kSpineX + 4, top, b.x2 - 6 - L::kSpineX - 4, bottom - top, paper());
    fill_rect(c, L::kSpineX - 6, top, 3, bottom - top, gold(12));   // the pages' curve at the spine
    fill_rect(c, L::kSpineX + 4, top, 3, bottom - top, gold(12));
    // A ring every 14 pixels, starting 8 below the page top and stopping before 6 above its
    // bottom; each is 15 wide, centred on kSpineX, with a light line for its shine.
    for (int y = top + 8; y < bottom - 6; y += 14) {
        fill_rect(c, L::kSpineX - 7, y, 15, 4, grey(22));
        frame_rect(c, L::kSpineX - 7, y, 15, 4, grey(8));
        fill_rect(c, L::kSpineX - 5, y + 1, 11, 1, grey(30));
    }
    // The tabs along the written page's inner edge.
    for (int t = 1; t <= 4; ++t) draw_tab(c, L::tab(t).x1, L::tab(t).y1, t, false);
    // The written page: its rules and its margin.
    for (int k = 0; k < L::kTextLines; ++k)
        fill_rect(c, L::kTextLeft, L::kTextTop + L::kLinePitch * k + 8, L::kTextRight - L::kTextLeft + 9, 1,
                  steel(12));
    fill_rect(c, L::kTextLeft - 2, top, 1, bottom - top, red(10));
    // The index page.
    const int index_width = L::kSpineX - 8 - b.x1 - 6;
    draw_text(c, b.x1 + 6, top + 4, index_width, "Pages", 13, true, grey(6), Align::Centre);
    fill_rect(c, 108, 100, index_width - 16, 1, grey(20));
    draw_text(c, b.x1 + 6, 288, index_width, "Appointment", 12, true, grey(6), Align::Centre);
    draw_panel(c, L::kDayX - 4, L::kDayY - 5, 50, 16, grey(31), grey(24), grey(31), grey(12));
    draw_panel(c, L::kMonthX - 4, L::kMonthY - 5, 50, 16, grey(31), grey(24), grey(31), grey(12));
    // The arrows and buttons are drawn here in their released look, drawn the same way as frame 1
    // of their kButtons entries.
    for (const L::Rect* r : {&L::kDayUp, &L::kMonthUp}) arrow(c, *r, true);
    for (const L::Rect* r : {&L::kDayDown, &L::kMonthDown}) arrow(c, *r, false);
    button(c, L::kAppointment, "Note it");
    button(c, L::kErase, "Erase page");
    button(c, L::kTestDrive, "Test drive");
    button(c, L::kLeave, "Leave");
    button(c, L::kSaveLeave, "Save and leave");
    return c;
}

Canvas make_button(const NotebookButtonArt& b, bool pressed) {
    // The frame is the size of the button's rect but drawn at the origin, so the same drawing
    // helpers serve both the picture and the separate frames.
    const L::Rect r = {0, 0, width_of(b.at) - 1, height_of(b.at) - 1};
    Canvas c = make_canvas(r.x2 + 1, r.y2 + 1);
    if (b.caption == nullptr) {
        arrow(c, r, b.up, pressed);
    } else if (pressed) {
        pressed_panel(c, r);
        // The pressed caption turns gold and moves one pixel down and right, inside the sunk
        // panel.
        caption(c, 1, 1, c.width, c.height, b.caption, gold(15));
    } else {
        button(c, r, b.caption);
    }
    return c;
}

} // namespace notebook_art_local

bool is_notebook_art(const std::string& n) {
    // Besides the three fixed names, any name listed in kButtons counts as notebook art.
    return n == "notebook_picture" || n == "notebook_page_slips" || n == "notebook_tab_fronts" ||
           find_named_art(notebook_art_local::kButtons, n) != nullptr;
}

writers::Bytes make_notebook_art(const CatalogueEntry& e, size_t budget) {
    using namespace notebook_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    std::vector<Canvas> frames;
    if (n == "notebook_picture") {
        b = encode_picture_entry(make_notebook_picture());
    } else if (const NotebookButtonArt* button = find_named_art(kButtons, n)) {
        // Frame 1 shows the button up and frame 2 pressed, matching the order stated for kButtons.
        b = raw_set({make_button(*button, false), make_button(*button, true)});
    } else if (n == "notebook_page_slips") {
        // 1..17 pages, 18..34 pressed, 35..37 groups, 38..40 pressed (tab 2's colour).
        for (int pressed = 0; pressed < 2; ++pressed)
            for (int p = 1; p <= 17; ++p) {
                Canvas c = make_canvas(L::kSlipWidth, L::kSlipHeight);
                // Page slips are drawn pressed in tab 4's gold.
                draw_slip(c, 0, 0, std::to_string(p), pressed == 1, 4);
                frames.push_back(c);
            }
        for (int pressed = 0; pressed < 2; ++pressed)
            for (int g = 1; g <= 3; ++g) {
                Canvas c = make_canvas(L::kSlipWidth, L::kSlipHeight);
                draw_slip(c, 0, 0, "Group " + std::to_string(g), pressed == 1, 2);
                frames.push_back(c);
            }
        b = raw_set(frames);
    } else if (n == "notebook_tab_fronts") {
        for (int t = 1; t <= 4; ++t) {
            // Each front is drawn over a paper fill, so the corners that the tab's rounded end
            // leaves bare match the page.
            Canvas c = make_canvas(L::kTabWidth, L::kTabHeight);
            fill_rect(c, 0, 0, L::kTabWidth, L::kTabHeight, paper());
            draw_tab(c, 0, 0, t, true);
            frames.push_back(c);
        }
        b = raw_set(frames);
    } else {
        throw std::runtime_error("no notebook art for " + n);
    }
    // Too large an entry stops the build with its size and its budget; there is no smaller
    // fallback.
    if (b.size() > budget)
        throw std::runtime_error("the notebook art " + n + " needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
