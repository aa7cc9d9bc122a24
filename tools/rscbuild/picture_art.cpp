// Full-screen pictures: the end-of-game backgrounds, and titled pictures
// naming the entries no screen draws. Pictures with small budgets get flatter designs: PCX
// codes runs of up to 63 equal pixels, so a 640-pixel line costs at least
// 22 bytes and every edge in it two more.
#include <algorithm>
#include <stdexcept>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace picture_art_local {

std::string help_name_of(const std::string& notes) {
    const size_t at = notes.find("help file ");
    if (at == std::string::npos) return {};
    const size_t end = notes.find_first_of(" ;,", at + 10);
    return notes.substr(at + 10, end == std::string::npos ? std::string::npos : end - at - 10);
}

// A dark gradient of the screen's theme under a framed title bar.
void draw_backdrop(Canvas& c, int detail) {
    if (detail >= 1) fill_gradient_v(c, 0, 0, c.width, c.height, theme_a(4), theme_a(16));
    else fill_rect(c, 0, 0, c.width, c.height, theme_a(8));
    if (detail >= 2) {
        frame_rect(c, 0, 0, c.width, c.height, steel(2));
        draw_bevel(c, 1, 1, c.width - 2, c.height - 2, steel(9), steel(1), 2);
    }
}

void draw_title(Canvas& c, const std::string& title, int y, int max_size, int detail) {
    const int bar_h = std::min(c.height - y, max_size + 16);
    if (detail >= 1) draw_panel(c, 16, y, c.width - 32, bar_h, steel(4), steel(8), steel(1), grey(2));
    const int size = fit_text_size(title, c.width - 56, max_size, true);
    const int ty = y + (bar_h - text_line_height(size, true)) / 2;
    draw_text(c, 16, ty, c.width - 32, title, size, true, gold(12), Align::Centre, detail >= 1 ? grey(2) : -1);
}

Canvas make_titled_picture(const CatalogueEntry& e, int w, int h, int detail) {
    Canvas c = make_canvas(w, h);
    draw_backdrop(c, detail);
    const std::string title = humanise_name(e.name);
    if (h < 60) {
        const int size = fit_text_size(title, w - 8, std::max(7, h - 6), true);
        draw_text(c, 0, (h - text_line_height(size, true)) / 2, w, title, size, true, gold(12), Align::Centre);
        return c;
    }
    draw_title(c, title, std::min(16, h / 8), std::min(30, h / 5), detail);
    if (detail >= 2 && h >= 200) {
        const int pw = std::min(w - 80, 460), ph = 96, px = (w - pw) / 2, py = h / 2 - 20;
        draw_panel(c, px, py, pw, ph, theme_a(10), theme_a(18), theme_a(3), grey(2));
        int line = py + 12;
        std::string who = e.loader.substr(0, 70);
        if (!who.empty()) {
            const int size = fit_text_size(who, pw - 16, 13, false);
            draw_text(c, px, line, pw, who, size, false, grey(30), Align::Centre);
        }
        line += 22;
        const std::string help = help_name_of(e.notes);
        if (!help.empty()) draw_text(c, px, line, pw, "help " + help, 12, false, gold(10), Align::Centre);
        char where[64];
        std::snprintf(where, sizeof where, "%s.RSC 0x%X", e.file.c_str(), e.offset);
        draw_text(c, 0, h - 30, w, where, 11, false, theme_a(28), Align::Centre);
    }
    return c;
}

// A panel on colour 0, for pictures whose non-zero pixels are cut out as
// one rectangle: no pixel inside it may be 0.
Canvas make_cut_panel(const CatalogueEntry& e) {
    Canvas c = make_canvas(640, 480);
    int x = 0, y = 0;
    const int w = e.width ? e.width : 320, h = e.height ? e.height : 200;
    if (!find_position_in_text(e.notes, "at (", x, y)) {
        x = (640 - w) / 2;
        y = (480 - h) / 2;
    }
    x = std::clamp(x, 0, 640 - w);
    y = std::clamp(y, 0, 480 - h);
    Canvas panel = make_titled_picture(e, w, h, 2);
    for (auto& p : panel.pixels)
        if (p == 0) p = grey(1) + 1;
    blit(c, panel, x, y, false);
    return c;
}

// The end-of-game backgrounds. The standard one has about 23 bytes a line:
// eleven runs, so it is a chequered finish flag of squares as wide as a run
// between plain bands.
Canvas make_end_standard() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 150, theme_a(2), theme_a(14));
    fill_gradient_v(c, 0, 330, 640, 150, theme_a(14), theme_a(2));
    const int square = 640 / 11 + 1;  // eleven squares a line: eleven runs
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 11; ++col)
            fill_rect(c, col * square, 150 + row * 60, square, 60, ((row + col) & 1) ? grey(3) : grey(29));
    return c;
}

// The other two have room for a title; their palettes give the theme ramp
// its colour (red for the debt, blue for the missed objective).
Canvas make_end_picture(const std::string& title, const std::string& line) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(3), theme_a(20));
    fill_checker(c, 0, 0, 640, 24, 24, grey(3), grey(29));
    fill_checker(c, 0, 456, 640, 24, 24, grey(29), grey(3));
    draw_text(c, 0, 60, 640, title, 48, true, gold(13), Align::Centre, grey(2));
    draw_text(c, 0, 126, 640, line, 18, false, grey(30), Align::Centre, grey(2));
    frame_rect(c, 175, 162, 290, 95, gold(8));
    return c;
}

} // namespace picture_art_local

writers::Bytes make_picture_art(const CatalogueEntry& e, size_t budget) {
    using namespace picture_art_local;
    std::vector<Canvas> designs;
    if (e.name == "end_dialogue_standard_picture") {
        designs.push_back(make_end_standard());
    } else if (e.name == "end_dialogue_debt_picture") {
        designs.push_back(make_end_picture("Career over", "The bank has closed the team's accounts."));
    } else if (e.name == "end_dialogue_lost_picture") {
        designs.push_back(make_end_picture("Season over", "The objective was not reached."));
    } else if (contains(e.notes, "non-zero pixels")) {
        designs.push_back(make_cut_panel(e));
    } else {
        const int w = e.width ? e.width : 640, h = e.height ? e.height : 480;
        for (int detail = 2; detail >= 0; --detail) designs.push_back(make_titled_picture(e, w, h, detail));
        Canvas flat = make_canvas(w, h, theme_a(8));
        designs.push_back(flat);
    }
    for (const auto& d : designs) {
        writers::Bytes bytes = encode_picture_entry(d);
        if (bytes.size() <= budget) return bytes;
    }
    throw std::runtime_error("no picture design fits " + std::to_string(budget) + " bytes");
}
