// The sponsors' and suppliers' logos in every size the screens and the
// car's advertising areas show: the name on a tile, in letters that read.
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace sponsor_logo_local {

// One-bit type below 9 pixels blurs letters into others ("v" reads "r"), so
// a name that does not fit is condensed, then put over lines, then made
// shorter, not drawn smaller (but for the capitals of the smallest tags).
constexpr int kSmallestSize = 9, kLargestSize = 14;

struct Style {
    int size = kSmallestSize;
    double x_scale = 1.0;
    bool shadow = true;
    bool bold = true;
};

// The room for the letters and their shadow inside the tile's frame; the
// smallest tags (8 rows inside) let their letters go without their shadow
// last, and a capital that reaches below the line (J) a pixel smaller.
struct Room {
    int x1, y1, x2, y2;
    bool tiny;
};

// The styles from the best: each size plain, then condensed; the 8-pixel
// ones for a short form's capitals only.
std::vector<Style> styles(const Room& r, bool capitals) {
    std::vector<Style> out;
    for (int size = kLargestSize; size >= kSmallestSize; --size)
        for (const double x_scale : {1.0, 0.8, 0.7}) out.push_back({size, x_scale, true, true});
    if (r.tiny) {
        for (const double x_scale : {1.0, 0.8, 0.7}) out.push_back({kSmallestSize, x_scale, false, true});
        // Bold capitals of 8 pixels run their strokes together (V reads Y).
        if (capitals)
            for (const double x_scale : {1.0, 0.8, 0.7}) out.push_back({kSmallestSize - 1, x_scale, false, false});
    }
    return out;
}

// A line's ink with its shadow, drawn at pen and line top (0, 0).
InkBox line_ink(const std::string& line, const Style& s) {
    InkBox b = measure_ink(line, s.size, s.bold, s.x_scale);
    if (s.shadow) ++b.x2, ++b.y2;
    return b;
}

// The ink's first and last rows of lines stacked a line's height apart, the
// first line's top at 0.
struct Rows {
    int top = 1 << 20, bottom = -(1 << 20);
};
Rows block_rows(const std::vector<std::string>& lines, const Style& s) {
    const int step = text_line_height(s.size, s.bold);
    Rows rows;
    for (size_t k = 0; k < lines.size(); ++k) {
        const InkBox b = line_ink(lines[k], s);
        rows.top = std::min(rows.top, b.y1 + static_cast<int>(k) * step);
        rows.bottom = std::max(rows.bottom, b.y2 + static_cast<int>(k) * step);
    }
    return rows;
}

// Whether the lines fit the room in the style.
bool fits(const std::vector<std::string>& lines, const Style& s, const Room& r) {
    for (const std::string& line : lines) {
        const InkBox b = line_ink(line, s);
        if (b.x2 < b.x1 || b.x2 - b.x1 > r.x2 - r.x1) return false;
    }
    const Rows rows = block_rows(lines, s);
    return rows.bottom - rows.top <= r.y2 - r.y1;
}

std::vector<std::string> words_of(const std::string& name) {
    std::vector<std::string> words;
    for (size_t at = 0; at < name.size();) {
        const size_t sp = name.find(' ', at);
        const std::string w = name.substr(at, sp == std::string::npos ? std::string::npos : sp - at);
        if (!w.empty()) words.push_back(w);
        at = sp == std::string::npos ? name.size() : sp + 1;
    }
    return words;
}

// The words over lines, each line holding as many as fit the room's width.
std::vector<std::string> word_lines(const std::vector<std::string>& words, const Style& s, const Room& r) {
    std::vector<std::string> lines;
    for (const std::string& w : words) {
        if (!lines.empty()) {
            const InkBox b = line_ink(lines.back() + " " + w, s);
            if (b.x2 - b.x1 <= r.x2 - r.x1) {
                lines.back() += " " + w;
                continue;
            }
        }
        lines.push_back(w);
    }
    return lines;
}

struct Layout {
    std::vector<std::string> lines;
    Style style;
    size_t rank = 0;   // the style's place among the styles, 0 the best
};

// The first style in which the lines (or the words over lines) fit; false
// when none does.
bool best_fit(const std::vector<std::string>& words, bool over_lines, const Room& r, Layout& out,
              bool capitals = false) {
    const std::vector<Style> all = styles(r, capitals);
    for (size_t k = 0; k < all.size(); ++k) {
        std::vector<std::string> lines = over_lines ? word_lines(words, all[k], r) : words;
        if (over_lines && lines.size() < 2) continue;
        if (fits(lines, all[k], r)) {
            out = {std::move(lines), all[k], k};
            return true;
        }
    }
    return false;
}

// A word's short form in capitals: its first letter and the consonants
// after it (a doubled one once), three at most ("Norvek" NRV, "Corsavia"
// CRS): as distinct as three letters make the names that begin alike.
std::string short_form_of(const std::string& word) {
    std::string out(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
    for (size_t k = 1; k < word.size() && out.size() < 3; ++k) {
        const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(word[k])));
        if (std::string("AEIOU").find(ch) == std::string::npos && ch != out.back()) out += ch;
    }
    return out;
}

// The largest layout that reads: the whole name on one line or its words
// over lines (whichever has the larger letters), else its first word, else
// its short form (or as much of it as fits).
Layout layout_name(const std::string& name, const Room& r) {
    const std::vector<std::string> words = words_of(name);
    if (words.empty()) throw std::runtime_error("a sponsor's logo without a name");
    Layout one, over;
    const bool has_one = best_fit({name}, false, r, one);
    const bool has_over = words.size() > 1 && best_fit(words, true, r, over);
    if (has_one && (!has_over || one.rank <= over.rank)) return one;
    if (has_over) return over;
    Layout l;
    if (words.size() > 1 && best_fit({words[0]}, false, r, l)) return l;
    const std::string short_form = short_form_of(words[0]);
    for (size_t n = short_form.size(); n > 0; --n)
        if (best_fit({short_form.substr(0, n)}, false, r, l, true)) return l;
    throw std::runtime_error("no letter of " + name + " fits its logo");
}

} // namespace sponsor_logo_local

Canvas make_sponsor_logo(int w, int h, const std::string& name, uint8_t face) {
    using namespace sponsor_logo_local;
    Canvas c = make_canvas(w, h, face);
    // A tile has a frame, one of 16 rows and more a bevel inside it, one of
    // 20 a pixel clear of both round its letters.
    const int border = h >= 16 ? 2 : 1, clear = h >= 20 ? 1 : 0;
    frame_rect(c, 0, 0, w, h, grey(2));
    if (border == 2) draw_bevel(c, 1, 1, w - 2, h - 2, grey(24), grey(6), 1);
    const Room r{border + clear, border + clear, w - 1 - border - clear, h - 1 - border - clear, h < 12};
    const Layout l = layout_name(name, r);
    const Style& s = l.style;
    const int step = text_line_height(s.size, s.bold);
    // The block of lines centred in the room by its ink, each line too.
    const Rows rows = block_rows(l.lines, s);
    const int y0 = r.y1 + (r.y2 - r.y1 - (rows.bottom - rows.top)) / 2 - rows.top;
    for (size_t k = 0; k < l.lines.size(); ++k) {
        const InkBox b = line_ink(l.lines[k], s);
        const int x = r.x1 + (r.x2 - r.x1 - (b.x2 - b.x1)) / 2 - b.x1;
        draw_text(c, x, y0 + static_cast<int>(k) * step, 0, l.lines[k], s.size, s.bold, grey(31), Align::Left,
                  s.shadow ? grey(2) : -1, s.x_scale);
    }
    return c;
}
