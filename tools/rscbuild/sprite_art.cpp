// Sprite sets: the mouse cursor, help pointer, turn bar and message box the
// engine loads itself, people's photos and team emblems of the picture
// store, and titled frames for every set no screen draws.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "screens/hub_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/sprite_set.h"

using namespace art;

namespace sprite_art_local {

// --- the mouse cursor ---------------------------------------------------------

constexpr int kCursorW = 16, kCursorH = 20;

// The arrow: rows of (first, last) filled columns, outlined.
Canvas make_arrow(uint8_t fill, uint8_t outline) {
    Canvas c = make_canvas(kCursorW, kCursorH);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x <= y * 10 / 14; ++x) put_pixel(c, x, y, fill);
    for (int y = 11; y < 19; ++y)  // the tail
        for (int x = 4 + (y - 11) / 2; x < 7 + (y - 11) / 2; ++x) put_pixel(c, x, y, fill);
    Canvas o = c;
    for (int y = 0; y < kCursorH; ++y)
        for (int x = 0; x < kCursorW; ++x) {
            if (get_pixel(c, x, y)) continue;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                if (get_pixel(c, nx, ny) == fill) put_pixel(o, x, y, outline);
            }
        }
    return o;
}

// The busy pointer: a stopwatch whose hand stands at step 0..7.
Canvas make_busy(int step, uint8_t fill, uint8_t outline) {
    Canvas c = make_canvas(kCursorW, kCursorH);
    const double cx = 7.5, cy = 11.5, r = 7.2;
    for (int y = 0; y < kCursorH; ++y)
        for (int x = 0; x < kCursorW; ++x) {
            const double d = std::hypot(x + 0.5 - cx - 0.5, y + 0.5 - cy - 0.5);
            if (d <= r) put_pixel(c, x, y, d > r - 1.3 ? outline : fill);
        }
    fill_rect(c, 6, 1, 4, 3, outline);  // the crown
    const double a = step * 3.14159265 / 4;
    draw_line(c, 8, 12, 8 + static_cast<int>(std::lround(5 * std::sin(a))), 12 - static_cast<int>(std::lround(5 * std::cos(a))),
              outline);
    return c;
}

writers::Bytes make_cursor_shapes() {
    std::vector<Canvas> frames;
    for (int set = 0; set < 2; ++set) {
        const uint8_t fill = set == 0 ? grey(31) : gold(13), outline = grey(2);
        frames.push_back(make_arrow(fill, outline));
        for (int s = 0; s < 8; ++s) frames.push_back(make_busy(s, fill, outline));
    }
    return coded_set(frames);
}

writers::Bytes make_help_pointers() {
    std::vector<Canvas> frames;
    for (int set = 0; set < 2; ++set) {
        const uint8_t fill = set == 0 ? grey(31) : gold(13);
        // Element 0 holds the cursor and these frames at one size, so the
        // help pointer is as wide as the arrow: the arrow with a "?" badge.
        Canvas c = make_canvas(kCursorW, kCursorH);
        blit(c, make_arrow(fill, grey(2)), 0, 0, true);
        fill_rect(c, kCursorW - 8, 0, 8, 11, grey(2));
        fill_rect(c, kCursorW - 7, 1, 6, 9, green(9));
        draw_text(c, kCursorW - 7, 0, 6, "?", 9, false, grey(31), Align::Centre);
        frames.push_back(c);
    }
    return coded_set(frames);
}

// --- hot seat and message box ----------------------------------------------------

// The hot-seat turn bar: placed at (0, 458) and moving right as the turn's
// time runs, it shows only along the screen's foot (from kTurnBarTop), under
// the labels of the bars above it; the rows over it are clear.
writers::Bytes make_turn_bar() {
    constexpr int kWidth = 100, kHeight = 22, kShown = 480 - kTurnBarTop;
    Canvas c = make_canvas(kWidth, kHeight);
    draw_panel(c, 0, kHeight - kShown, kWidth, kShown, gold(9), gold(14), gold(4), grey(2));
    draw_text(c, 2, kHeight - kShown, kWidth - 4, "TURN TIME >>", fit_text_size("TURN TIME >>", kWidth - 6, kShown - 1, true),
              true, grey(3), Align::Centre);
    return coded_set({c});
}

Canvas make_box_button(const std::string& label, bool pressed) {
    Canvas c = make_canvas(kBoxButtonWidth, kBoxButtonHeight);
    const uint8_t face = pressed ? steel(7) : steel(10);
    fill_rect(c, 0, 0, c.width, c.height, face);
    frame_rect(c, 0, 0, c.width, c.height, grey(2));
    if (pressed) draw_bevel(c, 1, 1, c.width - 2, c.height - 2, steel(3), steel(9), 1);
    else draw_bevel(c, 1, 1, c.width - 2, c.height - 2, steel(14), steel(5), 2);
    const int off = pressed ? 1 : 0;
    draw_text(c, off, 3 + off, c.width, label, 12, true, grey(31), Align::Centre, grey(3));
    return c;
}

const char* const kLeftLabel = "Cancel";
const char* const kRightLabel = "OK";

writers::Bytes make_message_box() {
    Canvas c = make_canvas(kMessageBoxWidth, kMessageBoxHeight);
    fill_gradient_v(c, 0, 0, c.width, c.height, steel(6), steel(3));
    frame_rect(c, 0, 0, c.width, c.height, grey(2));
    draw_bevel(c, 1, 1, c.width - 2, c.height - 2, steel(12), steel(1), 2);
    // The text field: three lines at 10, 20, 30, each centred in a
    // 218-pixel box from 26; a longer line spreads to both sides, so the
    // field takes the box's whole width inside its edge.
    fill_rect(c, 3, 7, c.width - 6, 35, steel(2));
    draw_bevel(c, 3, 7, c.width - 6, 35, steel(1), steel(8), 1);
    // The buttons as they look until one is pressed, with their shadows.
    blit(c, make_box_button(kLeftLabel, false), 28, 47, false);
    blit(c, make_box_button(kRightLabel, false), 140, 47, false);
    fill_rect(c, 29, 47 + kBoxButtonHeight, kBoxButtonWidth, 2, steel(1));
    fill_rect(c, 141, 47 + kBoxButtonHeight, kBoxButtonWidth, 2, steel(1));
    return raw_set({c});
}

// --- people and emblems ----------------------------------------------------------

// The digits that end a text and where they start (n when there are none).
size_t trailing_digits_start(const std::string& text) {
    size_t at = text.size();
    while (at > 0 && is_digit_at(text, at - 1)) --at;
    return at;
}

// "people_photos_p17" -> 17: the number after "_p", "_q" or "_k" that ends
// the name, 0 when there is none.
int record_number(const std::string& name) {
    const size_t at = trailing_digits_start(name);
    if (at == name.size() || at < 2 || name[at - 2] != '_') return 0;
    const char kind = name[at - 1];
    return kind == 'p' || kind == 'q' || kind == 'k' ? read_number_at(name, at, name.size() - at) : 0;
}

// --- titled frames --------------------------------------------------------------

// After "1" at a place: an optional space, the separator, an optional
// space and 1..2 digits; the digits' start and length (length 0: none).
size_t range_end_at(const std::string& text, size_t at, bool dash_too, size_t& length) {
    length = 0;
    if (at >= text.size() || text[at] != '1') return at;
    ++at;
    if (at < text.size() && text[at] == ' ') ++at;
    if (text.compare(at, 2, "..") == 0) at += 2;
    else if (dash_too && at < text.size() && text[at] == '-') ++at;
    else return at;
    if (at < text.size() && text[at] == ' ') ++at;
    length = count_digits_at(text, at, 2);
    return at;
}

// The first "N frames" (N of one or two digits, the last two of a longer
// number), 0 when there is none.
int count_before_frames(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        for (size_t l = count_digits_at(text, i, 2); l > 0; --l)
            if (text.compare(i + l, 7, " frames") == 0) return read_number_at(text, i, l);
    }
    return 0;
}

// The N of the first "frame 1..N" or "frames 1-N", 0 when there is none.
int last_of_frame_range(const std::string& text) {
    for (size_t i = text.find("frame"); i != std::string::npos; i = text.find("frame", i + 1)) {
        size_t at = i + 5;
        if (at < text.size() && text[at] == 's') ++at;
        if (at >= text.size() || text[at] != ' ') continue;
        size_t length = 0;
        const size_t digits = range_end_at(text, at + 1, true, length);
        if (length > 0) return read_number_at(text, digits, length);
    }
    return 0;
}

// The N of the first "frame = ... 1..N" in which the "1" starts a word, N
// ends one and no ";" lies between "frame = " and the "1"; 0 when there is
// none.
int last_of_frame_choice(const std::string& text) {
    for (size_t i = text.find("frame = "); i != std::string::npos; i = text.find("frame = ", i + 1)) {
        for (size_t at = i + 8; at < text.size() && text[at] != ';'; ++at) {
            if (text[at] != '1' || !is_word_end_at(text, at - 1)) continue;
            size_t length = 0;
            const size_t digits = range_end_at(text, at, false, length);
            if (length > 0 && is_word_end_at(text, digits + length)) return read_number_at(text, digits, length);
        }
    }
    return 0;
}

int frame_count_of(const CatalogueEntry& e) {
    if (e.frames > 0) return std::min(e.frames, 97);
    // The notes count frames as "N frames", "frames 1..N" (or "frame 1-N")
    // and "frame = ... 1..N"; the first of each way counts, the largest wins.
    const int best = std::max({count_before_frames(e.notes), last_of_frame_range(e.notes), last_of_frame_choice(e.notes)});
    return std::clamp(best, 1, 97);
}

void size_of(const CatalogueEntry& e, int& w, int& h) {
    w = e.width;
    h = e.height;
    if (w > 0 && h > 0) return;
    if (find_size_in_text(e.notes, w, h)) return;
    const std::string& n = e.name;
    if (contains(n, "button") || contains(n, "btn")) w = 102, h = 22;
    else if (contains(n, "hover")) w = 120, h = 60;
    else if (contains(n, "knob") || contains(n, "marker") || contains(n, "symbol") || contains(n, "icon")) w = 16, h = 16;
    else if (contains(n, "photo")) w = 75, h = 75;
    else if (contains(n, "logo") || contains(n, "emblem")) w = 48, h = 48;
    else if (contains(n, "flag")) w = 24, h = 16;
    else if (contains(n, "scroll")) w = 16, h = 48;
    else if (contains(n, "panel") || contains(n, "background")) w = 240, h = 120;
    else w = 64, h = 32;
}

// Up to three centred lines of a label, at the largest size that fits.
void draw_label(Canvas& c, const std::string& label) {
    const int w = c.width, h = c.height;
    if (w < 10 || h < 8) return;
    const int one = fit_text_size(label, w - 4, std::min(14, h - 2), true);
    if (measure_text(label, one, true) <= w - 2 && one >= 8) {
        draw_text(c, 0, (h - text_line_height(one, true)) / 2, w, label, one, true, grey(31), Align::Centre, grey(2));
        return;
    }
    // Words over lines, each line as wide as the frame allows.
    std::vector<std::string> words, lines;
    for (size_t at = 0; at < label.size();) {
        const size_t sp = label.find(' ', at);
        words.push_back(label.substr(at, sp == std::string::npos ? std::string::npos : sp - at));
        at = sp == std::string::npos ? label.size() : sp + 1;
    }
    const int size = std::max(7, std::min(12, h / 3 - 1));
    for (const auto& word : words) {
        if (!lines.empty() && measure_text(lines.back() + " " + word, size, true) <= w - 4) lines.back() += " " + word;
        else lines.push_back(word);
    }
    const int line_h = text_line_height(size, true);
    if (static_cast<int>(lines.size()) * line_h > h) lines.resize(static_cast<size_t>(std::max(1, h / line_h)));
    int y = (h - static_cast<int>(lines.size()) * line_h) / 2;
    for (const auto& line : lines) {
        const int fit = fit_text_size(line, w - 2, size, true);
        draw_text(c, 0, y, w, line, fit, true, grey(31), Align::Centre, grey(2));
        y += line_h;
    }
}

// A tile's face in one of the palette's ramps (chosen by the name), one
// shade a frame.
uint8_t face_of(int frame, int frames, uint32_t hue) {
    const int shade = frames > 1 ? 3 + (frame - 1) * 8 / std::max(1, frames - 1) : 6;
    switch (hue % 5) {
        case 0: return steel(shade + 1);
        case 1: return red(shade);
        case 2: return green(shade);
        case 3: return gold(shade);
        default: return theme_b(12 + shade * 3);
    }
}

// A bevelled tile with its label.
Canvas make_labelled_frame(int w, int h, const std::string& label, int frame, int frames, uint32_t hue) {
    Canvas c = make_canvas(w, h);
    fill_rect(c, 0, 0, w, h, face_of(frame, frames, hue));
    if (w >= 4 && h >= 4) {
        frame_rect(c, 0, 0, w, h, grey(2));
        draw_bevel(c, 1, 1, w - 2, h - 2, grey(24), grey(6), 1);
    }
    draw_label(c, label);
    for (auto& p : c.pixels)
        if (p == 0) p = grey(2);
    return c;
}

// A highlight ring with a transparent inside, for hover frames drawn over
// the picture's own art.
Canvas make_ring(int w, int h, const std::string& label) {
    Canvas c = make_canvas(w, h);
    frame_rect(c, 0, 0, w, h, grey(2));
    frame_rect(c, 1, 1, w - 2, h - 2, gold(13));
    frame_rect(c, 2, 2, w - 4, h - 4, gold(9));
    if (w > 30 && h > 16) {
        const int size = fit_text_size(label, w - 8, 12, true);
        draw_text(c, 0, h - text_line_height(size, true) - 3, w, label, size, true, gold(14), Align::Centre, grey(2));
    }
    return c;
}

// An empty save slot: a dark well with a dash.
Canvas make_empty_slot(int w, int h, bool lit) {
    Canvas c = make_canvas(w, h);
    fill_rect(c, 0, 0, w, h, lit ? steel(5) : steel(2));
    frame_rect(c, 0, 0, w, h, steel(7));
    fill_rect(c, w / 4, h / 2 - 1, w / 2, 2, steel(9));
    return c;
}

// The first "height N" of a text (N the first one or two digits), -1 when
// there is none.
int cell_height_in(const std::string& text) {
    for (size_t i = text.find("height "); i != std::string::npos; i = text.find("height ", i + 1)) {
        const size_t length = count_digits_at(text, i + 7, 2);
        if (length > 0) return read_number_at(text, i + 7, length);
    }
    return -1;
}

// What follows the first "sponsor N " to the end of the notes, on one line;
// empty when there is no such thing.
std::string sponsor_name_in(const std::string& notes) {
    for (size_t i = notes.find("sponsor "); i != std::string::npos; i = notes.find("sponsor ", i + 1)) {
        const size_t digits = i + 8;
        size_t at = digits;
        while (is_digit_at(notes, at)) ++at;
        if (at == digits || at >= notes.size() || notes[at] != ' ') continue;
        const std::string rest = notes.substr(at + 1);
        if (!rest.empty() && rest.find_first_of("\r\n") == std::string::npos) return rest;
    }
    return {};
}

std::string label_of(const CatalogueEntry& e) {
    // Sponsors' logos show the sponsor's name.
    if (e.name.rfind("sponsor_", 0) == 0) {
        const std::string name = sponsor_name_in(e.notes);
        if (!name.empty()) return name;
    }
    std::string s = humanise_name(e.name);
    for (const char* drop : {" button", " btn", " hover"}) {
        const size_t at = s.find(drop);
        if (at != std::string::npos) s.erase(at, std::string(drop).size());
    }
    return s;
}

// "car_pictures_13_19" -> 13: the team of the set's first frame.
int first_team_of(const std::string& name) {
    const size_t last = trailing_digits_start(name);
    if (last == name.size() || last < 1 || name[last - 1] != '_') return 1;
    size_t first = last - 1;
    while (first > 0 && is_digit_at(name, first - 1)) --first;
    if (first == last - 1 || first < 1 || name[first - 1] != '_') return 1;
    return read_number_at(name, first, last - 1 - first);
}

writers::Bytes make_catalogue_set(const CatalogueEntry& e, size_t budget) {
    const int n = frame_count_of(e);
    int w = 0, h = 0;
    size_of(e, w, h);
    const std::string label = label_of(e);
    const int number = record_number(e.name);
    const bool photo = contains(e.name, "photo");
    const bool emblem = e.file != "QX_E" && !photo;
    const bool sponsor_logo = e.name.rfind("sponsor_", 0) == 0 && !sponsor_name_in(e.notes).empty();
    if (contains(e.name, "hover") && n == 1) {
        writers::Bytes ring = coded_set({make_ring(w, h, label)});
        if (ring.size() <= budget) return ring;
    }
    // Raw frames: 16 header bytes, then 4 + w x h a frame; shrink to fit.
    const double room = (static_cast<double>(budget) - 16) / n - 4;
    if (room < 1) throw std::runtime_error(std::to_string(n) + " frames do not fit " + std::to_string(budget) + " bytes");
    if (static_cast<double>(w) * h > room) {
        const double s = std::sqrt(room / (static_cast<double>(w) * h));
        w = std::max(1, static_cast<int>(w * s));
        h = std::max(1, static_cast<int>(h * s));
        while (static_cast<double>(w) * h > room) (w > h ? w : h)--;
    }
    std::vector<Canvas> frames;
    for (int i = 1; i <= n; ++i) {
        if (photo) frames.push_back(make_photo(w, h, number ? number : i, contains(e.name, "eng")));
        // The slot pictures end with the empty slot (39) and its lit twin.
        else if (emblem && n == 40 && i >= 39) frames.push_back(make_empty_slot(w, h, i == 40));
        else if (contains(e.name, "car_pictures_")) frames.push_back(make_car_picture(w, h, first_team_of(e.name) + i - 1));
        else if (emblem) frames.push_back(make_emblem(w, h, number ? number + 1 : (n == 2 || n == 40 ? (i + 1) / 2 : i),
                                                      (n == 2 || n == 40) && i % 2 == 0));
        else if (sponsor_logo) frames.push_back(make_sponsor_logo(w, h, label, face_of(i, n, hash_name(e.name))));
        else frames.push_back(make_labelled_frame(w, h, n > 1 && w < 60 ? std::to_string(i) : label, i, n, hash_name(e.name)));
    }
    return raw_set(frames);
}

// The plate a team's logo is set on in each series' size: a bevelled
// steel face the logo's transparent pixels show.
Canvas make_logo_plate(int w, int h) {
    Canvas c = make_canvas(w, h);
    fill_gradient_v(c, 0, 0, w, h, steel(11), steel(6));
    draw_bevel(c, 0, 0, w, h, steel(14), steel(3));
    return c;
}

} // namespace sprite_art_local

writers::Bytes make_sprite_art(const CatalogueEntry& e, size_t budget) {
    using namespace sprite_art_local;
    if (e.name == "cursor_shapes") return make_cursor_shapes();
    if (e.name == "help_pointer_shapes") return make_help_pointers();
    if (e.name == "turn_bar") return make_turn_bar();
    if (e.name == "message_box_picture") return make_message_box();
    if (e.name == "message_box_left_button")
        return raw_set({make_box_button(kLeftLabel, false), make_box_button(kLeftLabel, true)});
    if (e.name == "message_box_right_button")
        return raw_set({make_box_button(kRightLabel, false), make_box_button(kRightLabel, true)});
    if (e.name.rfind("logo_background_", 0) == 0) {
        int w = 0, h = 0;
        size_of(e, w, h);
        return raw_set({make_logo_plate(w, h)});
    }
    return make_catalogue_set(e, budget);
}

writers::Bytes make_glyph_art(const CatalogueEntry& e, size_t budget) {
    using namespace sprite_art_local;
    // Light text with a dark shadow reads on any screen; where the budget is
    // short the shadow goes first (it doubles the edges of every row).
    std::vector<writers::Bytes> tries;
    const uint8_t ink = grey(31);
    if (e.name == "race_monitor_glyphs") return make_monitor_glyph_set(gold(14));
    // Frame = start number up to 29: every number whole (the digit sets'
    // frames 11 and up hold the colon, the point and blanks).
    if (e.name == "start_numbers_29" || e.name == "driver_strip_numbers") {
        const int w = e.name == "start_numbers_29" ? 14 : 15, h = e.name == "start_numbers_29" ? 12 : 14;
        tries.push_back(make_number_glyphs(e.frames, w, h, ink, grey(2)));
        tries.push_back(make_number_glyphs(e.frames, w, h, ink, 0));
    }
    if (e.name == "help_font_set0" || e.name == "help_font_set9") {
        // The help pop-ups draw light text over a darkened screen.
        const uint8_t help_ink = e.name == "help_font_set0" ? grey(31) : gold(14);
        tries.push_back(make_coded_font(9, 9, 9, false, help_ink, grey(2)));
        tries.push_back(make_coded_font(9, 9, 9, false, help_ink, 0));
        tries.push_back(make_coded_font(9, 9, 8, false, help_ink, 0));
    } else if (e.name == "printout_font") {
        // Dark print on the printouts' paper: condensed letters without shadow
        // fit the pages' columns.
        tries.push_back(make_coded_font(9, 9, 9, false, grey(2), 0, 0.72));
    } else if (e.name == "message_box_glyphs_dark") {
        tries.push_back(make_fixed_glyph_set(FixedFont::B, gold(14), grey(2)));
        tries.push_back(make_fixed_glyph_set(FixedFont::B, gold(14), 0));
    } else if (e.kind == "font" || contains(e.notes, "unpack") || contains(e.notes, "width table")) {
        int cell_h = e.height ? e.height : 9;
        if (!e.height) {
            const int stated = cell_height_in(e.notes);
            if (stated >= 0) cell_h = stated;
        }
        const int cell_w = e.width ? e.width : std::max(9, cell_h);
        tries.push_back(make_coded_font(cell_w, cell_h, cell_h, cell_h > 10, ink, grey(2)));
        tries.push_back(make_coded_font(cell_w, cell_h, cell_h, cell_h > 10, ink, 0));
        tries.push_back(make_coded_font(9, 9, 9, false, ink, 0));
    } else if (e.frames == 94 || e.frames == 0) {
        const FixedFont f = contains(e.notes, "font A") ? FixedFont::A : contains(e.notes, "font C") ? FixedFont::C : FixedFont::B;
        tries.push_back(make_fixed_glyph_set(f, ink, grey(2)));
        tries.push_back(make_fixed_glyph_set(f, ink, 0));
        tries.push_back(make_fixed_glyph_set(f, ink, 0, 1));
        tries.push_back(make_fixed_glyph_set(FixedFont::A, ink, 0, 1));
        tries.push_back(make_fixed_glyph_set(FixedFont::A, ink, 0, 2));
    } else {
        int w = e.width, h = e.height;
        if (!w || !h) {
            if (!find_size_in_text(e.notes, w, h)) w = 10, h = 12;
        }
        const bool zero_first = contains(e.notes, "digits 0..9") || contains(e.notes, "digits 0-9");
        for (int s = 0; s < 4; ++s)
            tries.push_back(make_digit_glyphs(e.frames, std::max(3, w - 2 * s), std::max(5, h - 2 * s), zero_first, ink, grey(2)));
    }
    for (auto& t : tries)
        if (t.size() <= budget) return t;
    throw std::runtime_error("no glyph set fits " + std::to_string(budget) + " bytes (smallest " +
                             std::to_string(tries.back().size()) + ")");
}
