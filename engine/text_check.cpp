#include "engine/text_check.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/palette.h"
#include "engine/text_log.h"
#include "engine/video.h"
#include "platform/trace.h"

namespace {

using text_log::Box;
using text_log::Run;
using text_log::Target;

// A text shows when at least a fifth of its ink does; less shows as a
// covered part when more than a tenth of it is hidden.
constexpr int32_t kShownFifths = 1;
constexpr int32_t kHiddenTenths = 1;
// The ground around a text's ink is calm while fewer than this many
// neighbouring ground pixels differ sharply (a seventh of the brightness
// range): a panel's edge along a text of font B gives ten.
constexpr int32_t kGroundEdges = 6;
constexpr int32_t kSharpStep = 9;   // of the palette's 63 steps of brightness

// One text on the screen: its ink where the screen shows it.
struct ShownText {
    const Run* run = nullptr;
    std::vector<int32_t> pixels;   // screen offsets of its ink
    std::vector<uint8_t> colours;  // and the ink's colours
    int32_t shown = 0;             // of them, those the screen shows in its colour
    int32_t dx = 0, dy = 0;        // from its buffer to the screen
    Box ink;                       // on the screen
    bool visible = false;
    int32_t same_as = -1;          // a copy (or shadow) of this text, drawn later
    bool reported = false;
};

// The text that shows each screen pixel as its own (-1: none). Kept as the
// text's number plus one in memory that starts zeroed and is only touched
// where texts lie: a probe writes back what it set, so none pays for a
// whole screen of fresh memory.
struct Owners {
    int16_t plus_one[kScreenBytes];
    int32_t operator[](int32_t at) const { return plus_one[at] - 1; }
    void set(int32_t at, int32_t text) { plus_one[at] = static_cast<int16_t>(text + 1); }
};
Owners g_owners;

int32_t brightness(uint8_t colour) {
    const uint8_t* c = &g_current_palette[colour * 3];
    return (30 * c[0] + 59 * c[1] + 11 * c[2]) / 100;
}

// Where an element's bitmap shows: the element holds the frame and shows it.
bool bitmap_shown(const Run& r, int32_t& dx, int32_t& dy) {
    const ScreenElement* e = r.element;
    if (e == nullptr || e->hidden != 0 || e->frame != r.frame || r.frame < 1 || r.frame > kMaxElementFrames ||
        e->frames[r.frame] != r.bitmap)
        return false;
    dx = e->x;
    dy = e->y;
    return true;
}

// The ink pixels shown with a shown ink pixel beside them: what shows of a
// text in strokes. Pixels of whatever was drawn over it that happen to have
// its colours stand alone; those a later text shows as its own (a button's
// caption on a panel opened over the caption's place) are that text's.
int32_t shown_together(const ShownText& t, const Owners& owner) {
    const int32_t w = t.ink.x2 - t.ink.x1 + 1, h = t.ink.y2 - t.ink.y1 + 1;
    if (w <= 0 || h <= 0) return 0;
    std::vector<uint8_t> shown_at(static_cast<size_t>(w) * h, 0);
    for (size_t k = 0; k < t.pixels.size(); ++k)
        if (g_work_buffer[t.pixels[k]] == t.colours[k] && owner[t.pixels[k]] < 0)
            shown_at[(t.pixels[k] / kScreenWidth - t.ink.y1) * w + (t.pixels[k] % kScreenWidth - t.ink.x1)] = 1;
    int32_t n = 0;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (shown_at[y * w + x] && ((x > 0 && shown_at[y * w + x - 1]) || (x + 1 < w && shown_at[y * w + x + 1]) ||
                                        (y > 0 && shown_at[(y - 1) * w + x]) || (y + 1 < h && shown_at[(y + 1) * w + x])))
                ++n;
    return n;
}

ShownText place_text(const Run& r) {
    ShownText t;
    t.run = &r;
    if (r.target == Target::Element && !bitmap_shown(r, t.dx, t.dy)) return t;
    t.ink = {kScreenWidth, kScreenHeight, -1, -1};
    t.pixels.reserve(r.ink_count);
    t.colours.reserve(r.ink_count);
    for (uint32_t i = r.ink_at; i < r.ink_at + r.ink_count; ++i) {
        const int32_t off = static_cast<int32_t>(text_log::ink_offset(i));
        const int32_t x = off % r.pitch + t.dx, y = off / r.pitch + t.dy;
        if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) continue;
        const int32_t at = y * kScreenWidth + x;
        t.pixels.push_back(at);
        t.colours.push_back(text_log::ink_colour(i));
        if (g_work_buffer[at] == text_log::ink_colour(i)) ++t.shown;
        t.ink = {std::min(t.ink.x1, x), std::min(t.ink.y1, y), std::max(t.ink.x2, x), std::max(t.ink.y2, y)};
    }
    return t;
}

// The same text again, in the same place or moved a pixel or two (a
// shadow drawn under it).
bool copy_of(const ShownText& a, const ShownText& b) {
    return std::strcmp(a.run->text, b.run->text) == 0 && std::abs(a.ink.x1 - b.ink.x1) <= 2 &&
           std::abs(a.ink.y1 - b.ink.y1) <= 2;
}

void trace_finding(const char* kind, const ShownText& t, const char* figures) {
    plat::trace("probe", "text %s %d %d %d %d \"%s\"%s%s", kind, t.ink.x1, t.ink.y1, t.ink.x2, t.ink.y2,
                t.run->text, figures[0] ? " " : "", figures);
}

// Sharp steps between neighbouring ground pixels within a text's ink
// rectangle: the ground is what no shown text's ink covers.
int32_t ground_edges(const ShownText& t, const Owners& owner) {
    const int32_t x1 = t.ink.x1, y1 = t.ink.y1, x2 = t.ink.x2, y2 = t.ink.y2;
    int32_t edges = 0;
    for (int32_t y = y1; y <= y2; ++y)
        for (int32_t x = x1; x <= x2; ++x) {
            const int32_t at = y * kScreenWidth + x;
            if (owner[at] >= 0) continue;
            const int32_t b = brightness(g_work_buffer[at]);
            if (x < x2 && owner[at + 1] < 0 && std::abs(b - brightness(g_work_buffer[at + 1])) > kSharpStep) ++edges;
            if (y < y2 && owner[at + kScreenWidth] < 0 &&
                std::abs(b - brightness(g_work_buffer[at + kScreenWidth])) > kSharpStep)
                ++edges;
        }
    return edges;
}

// A column where an edge runs through the text from the row above its ink
// to the row below (a panel's or a box's side it runs across): the ground
// steps sharply there in both those rows and in at least two thirds of the
// text's rows where both sides of it are ground (one row at least: an edge
// that only meets the text above and below may be two things). -1: none.
int32_t edge_across(const ShownText& t, const Owners& owner) {
    const int32_t x1 = t.ink.x1, y1 = t.ink.y1, x2 = t.ink.x2, y2 = t.ink.y2;
    if (y1 < 1 || y2 + 1 >= kScreenHeight) return -1;
    const auto ground = [&](int32_t x, int32_t y) { return owner[y * kScreenWidth + x] < 0; };
    const auto sharp = [&](int32_t x, int32_t y) {
        const int32_t at = y * kScreenWidth + x;
        return std::abs(brightness(g_work_buffer[at - 1]) - brightness(g_work_buffer[at])) > kSharpStep;
    };
    for (int32_t x = x1 + 1; x <= x2; ++x) {
        bool through = true;
        for (const int32_t y : {y1 - 1, y2 + 1}) through = through && ground(x - 1, y) && ground(x, y) && sharp(x, y);
        if (!through) continue;
        int32_t rows = 0, steps = 0;
        for (int32_t y = y1; y <= y2; ++y)
            if (ground(x - 1, y) && ground(x, y)) {
                ++rows;
                steps += sharp(x, y) ? 1 : 0;
            }
        if (rows > 0 && 3 * steps >= 2 * rows) return x;
    }
    return -1;
}

// The later shown texts whose ink covers this one's or touches it (a
// neighbouring pixel): a shadow or a copy of it does not count.
std::vector<int32_t> touching_texts(const std::vector<ShownText>& texts, int32_t i, const Owners& owner) {
    std::vector<int32_t> out;
    const ShownText& t = texts[i];
    auto note = [&](int32_t at) {
        const int32_t u = owner[at];
        if (u <= i || texts[u].same_as >= 0 || copy_of(t, texts[u])) return;
        if (std::find(out.begin(), out.end(), u) == out.end()) out.push_back(u);
    };
    for (int32_t at : t.pixels) {
        note(at);
        const int32_t x = at % kScreenWidth, y = at / kScreenWidth;
        if (x > 0) note(at - 1);
        if (x + 1 < kScreenWidth) note(at + 1);
        if (y > 0) note(at - kScreenWidth);
        if (y + 1 < kScreenHeight) note(at + kScreenWidth);
    }
    return out;
}

// The text's ink pixels the screen does not show as its own; clumped: only
// those with a hidden ink pixel beside them.
int32_t count_hidden(const ShownText& t, int32_t i, const Owners& owner, bool clumped) {
    const int32_t w = t.ink.x2 - t.ink.x1 + 1, h = t.ink.y2 - t.ink.y1 + 1;
    std::vector<uint8_t> hidden_at(static_cast<size_t>(w) * h, 0);
    for (int32_t at : t.pixels)
        if (owner[at] != i) hidden_at[(at / kScreenWidth - t.ink.y1) * w + (at % kScreenWidth - t.ink.x1)] = 1;
    int32_t n = 0;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            if (!hidden_at[y * w + x]) continue;
            const bool beside = (x > 0 && hidden_at[y * w + x - 1]) || (x + 1 < w && hidden_at[y * w + x + 1]) ||
                                (y > 0 && hidden_at[(y - 1) * w + x]) || (y + 1 < h && hidden_at[(y + 1) * w + x]);
            if (!clumped || beside) ++n;
        }
    return n;
}

} // namespace

void trace_text_check() {
    if (!text_log::text_log_on()) return;
    std::vector<ShownText> texts;
    texts.reserve(static_cast<size_t>(text_log::run_count()));
    for (int32_t i = 0; i < text_log::run_count(); ++i) texts.push_back(place_text(text_log::run_at(i)));
    const int32_t n = static_cast<int32_t>(texts.size());
    // Each pixel is the latest shown text's that shows it in its colour; a
    // text shows by what is left to it.
    Owners& owner = g_owners;
    for (int32_t i = n - 1; i >= 0; --i) {
        ShownText& t = texts[i];
        t.visible = !t.pixels.empty() &&
                    shown_together(t, owner) * 5 >= static_cast<int32_t>(t.pixels.size()) * kShownFifths;
        if (!t.visible) continue;
        for (size_t k = 0; k < t.pixels.size(); ++k)
            if (g_work_buffer[t.pixels[k]] == t.colours[k] && owner[t.pixels[k]] < 0) owner.set(t.pixels[k], i);
    }
    // A copy drawn later stands for both (the same text on the work buffer
    // and the background, a shadow under a text).
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = i + 1; j < n && texts[i].visible; ++j)
            if (texts[j].visible && copy_of(texts[i], texts[j])) texts[i].same_as = j;
    for (int32_t i = 0; i < n; ++i) {
        const ShownText& t = texts[i];
        if (t.visible && t.same_as >= 0)
            for (int32_t at : t.pixels)
                if (owner[at] == i) owner.set(at, t.same_as);
    }
    char figures[160];
    for (int32_t i = 0; i < n; ++i) {
        ShownText& t = texts[i];
        if (!t.visible || t.same_as >= 0) continue;
        const Run& r = *t.run;
        if (r.centre_width > 0 && r.advance > r.centre_width) {
            std::snprintf(figures, sizeof figures, "width %d box %d", r.advance, r.centre_width);
            trace_finding("wider", t, figures);
        }
        if (!r.box.empty() && (t.ink.x1 < r.box.x1 || t.ink.x2 > r.box.x2 || t.ink.y1 < r.box.y1 || t.ink.y2 > r.box.y2)) {
            std::snprintf(figures, sizeof figures, "box %d %d %d %d", r.box.x1, r.box.y1, r.box.x2, r.box.y2);
            trace_finding("outside", t, figures);
        }
        if (r.cut) trace_finding("cut", t, "");
        // A label counts as cut when more than a tenth of it fell off its art's canvas.
        if (r.art_cut * 10 > static_cast<int32_t>(t.pixels.size()) + r.art_cut) {
            std::snprintf(figures, sizeof figures, "by its art %d of %zu", r.art_cut, t.pixels.size() + r.art_cut);
            trace_finding("cut", t, figures);
        }
        if (r.shortened_from[0] != '\0') {
            std::snprintf(figures, sizeof figures, "from \"%s\"", r.shortened_from);
            trace_finding("shortened", t, figures);
        }
        if (r.crowded != 0) {
            std::snprintf(figures, sizeof figures, "at '%c'", r.crowded);
            trace_finding("crowded", t, figures);
        }
        for (int32_t j : touching_texts(texts, i, owner)) {
            ShownText& u = texts[j];
            std::snprintf(figures, sizeof figures, "with \"%s\" %d %d %d %d", u.run->text, u.ink.x1, u.ink.y1,
                          u.ink.x2, u.ink.y2);
            trace_finding("overlap", t, figures);
            t.reported = u.reported = true;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        const ShownText& t = texts[i];
        if (!t.visible || t.same_as >= 0 || t.reported) continue;
        // Hidden ink another shown text covers is that text's overlap; ink
        // hidden in a stipple (a dimmed choice) is not covered: a cover
        // hides neighbouring pixels together.
        const int32_t hidden = count_hidden(t, i, owner, false);
        const int32_t clumped = count_hidden(t, i, owner, true);
        if (hidden * 10 > static_cast<int32_t>(t.pixels.size()) * kHiddenTenths && clumped * 2 >= hidden) {
            std::snprintf(figures, sizeof figures, "shown %d of %zu", t.shown, t.pixels.size());
            trace_finding("covered", t, figures);
            continue;
        }
        // A label the art itself drew over: the screen shows what is left.
        const int32_t art_hidden = t.run->art_hidden;
        if (art_hidden * 10 > (static_cast<int32_t>(t.pixels.size()) + art_hidden) * kHiddenTenths) {
            std::snprintf(figures, sizeof figures, "by its art %d of %zu", art_hidden, t.pixels.size() + art_hidden);
            trace_finding("covered", t, figures);
            continue;
        }
        // A label is its art's: the ground it is printed on is the art's
        // choice (its shadow is ground to the check).
        if (t.run->label) continue;
        if (const int32_t x = edge_across(t, owner); x >= 0) {
            std::snprintf(figures, sizeof figures, "at %d", x);
            trace_finding("across", t, figures);
            continue;
        }
        const int32_t edges = ground_edges(t, owner);
        if (edges >= kGroundEdges) {
            std::snprintf(figures, sizeof figures, "edges %d", edges);
            trace_finding("ground", t, figures);
        }
    }
    int32_t shown = 0;
    for (const ShownText& t : texts) {
        shown += t.visible && t.same_as < 0 ? 1 : 0;
        if (t.visible)
            for (int32_t at : t.pixels) owner.set(at, -1);
    }
    plat::trace("probe", "texts %d shown %d lost %d", n, shown, text_log::lost_runs());
}
