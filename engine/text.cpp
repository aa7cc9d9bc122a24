/*
 * Draws and fits strings set in bitmap fonts, where a font is a ScreenElement whose frames are
 * glyphs, together with a width table and a map from character code to glyph. Fixed routines index
 * widths by character code and leave unmapped characters blank. Proportional routines index widths
 * by glyph, draw missing glyphs as a question mark, and set the element's width to each glyph
 * before drawing it. draw_text picks font and alignment by style number for the work buffer, the
 * render_ routines write into an element's own frame, and every drawing is bracketed by text_log
 * begin and end calls.
 */
#include "engine/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/blitters.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/text_log.h"
#include "engine/video.h"

namespace {

// Left-aligned styles in draw_text pass this as the count, so only the first 255 characters of a
// longer text are drawn.
constexpr int32_t kMaxLeftCharacters = 255;

uint8_t glyph_or_question_mark(uint8_t glyph) { return glyph == kNoGlyph ? kQuestionMarkGlyph : glyph; }

// Converting through uint8_t makes codes above 127 index entries 128 to 255 of the tables instead
// of going negative.
uint8_t code_of(char c) { return static_cast<uint8_t>(c); }

// Characters drawn by a left-aligned routine: the first n, all when n is 0
// or beyond the text.
size_t characters_to_draw(const char* text, int32_t n) {
    // Example: "HELLO" with n 3 gives 3; with n 0, 9 or any negative n it gives 5.
    size_t length = std::strlen(text);
    return n > 0 && static_cast<size_t>(n) < length ? static_cast<size_t>(n) : length;
}

// One glyph at (x, y) in a 640-wide buffer; colour < 0 = its own colours.
// Glyphs without a frame, or starting left of or above the screen, are
// skipped. A fixed-width glyph's cell is as wide as the font's widest
// advance, so a glyph near the right edge may reach past it with its ink
// still on the screen: a coded one is then drawn cut at the screen's edges.
void draw_glyph(uint8_t* dst, ScreenElement& glyphs, int32_t x, int32_t y, uint8_t glyph, int32_t colour) {
    if (glyph < 1 || glyph > kMaxElementFrames || glyphs.frames[glyph] == nullptr) return;
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) {
        text_log::note_cut();
        return;
    }
    if (x + glyphs.width > kScreenWidth || y + glyphs.height > kScreenHeight) {
        // A glyph drawn in one colour, or from an opaque element, is dropped without a cut note
        // when it overruns. Only coded glyphs in their own colours are clipped.
        if (colour >= 0 || glyphs.opaque) return;
        place_element(glyphs, x, y, glyph, 0);
        draw_element_clipped_to_screen(dst, glyphs);
        return;
    }
    place_element(glyphs, x, y, glyph, 0);
    if (colour < 0)
        draw_element(dst, glyphs);
    else
        draw_element_in_colour(dst, glyphs, static_cast<uint8_t>(colour));
}

// A proportional glyph: its frame is stored cut to its width, and the coded
// rows must be read with that length.
void draw_proportional_glyph(ScreenElement& glyphs, int32_t x, int32_t y, uint8_t glyph, const uint8_t* widths,
                             int32_t colour) {
    // Afterwards the element's width stays at this glyph's advance, and that width decides the
    // overrun test in draw_glyph.
    glyphs.width = glyphs.rect_width = widths[glyph];
    draw_glyph(g_work_buffer, glyphs, x, y, glyph, colour == kOwnColours ? -1 : colour);
}

// A glyph with ink and no advance: the next one is drawn over it.
void note_no_advance(const ScreenElement& glyphs, uint8_t glyph, uint8_t advance, char c, bool more) {
    // Crowding is noted only when another character follows and the glyph has a frame.
    if (advance == 0 && more && glyph >= 1 && glyph <= kMaxElementFrames && glyphs.frames[glyph] != nullptr)
        text_log::note_crowded(c);
}

// The pen moves by the width of the character code, not of the glyph, so an unmapped character
// leaves a blank as wide as its entry.
void draw_fixed_left(uint8_t* dst, int32_t x, int32_t y, const char* text, int32_t n, ScreenElement& glyphs,
                     const uint8_t* widths, const uint8_t* char_map) {
    size_t count = characters_to_draw(text, n);
    int32_t pen = x;
    for (size_t i = 0; i < count; ++i) {
        uint8_t c = code_of(text[i]);
        draw_glyph(dst, glyphs, pen, y, char_map[c], -1);
        note_no_advance(glyphs, char_map[c], widths[c], text[i], i + 1 < count);
        pen += widths[c];
    }
}

// The text's width by its font's advances: the first n characters (all
// when n is 0 or beyond the text), widths by character code.
int32_t advance_by_char(const char* text, int32_t n, const uint8_t* widths) {
    // Example: "AB" with code widths 8 and 9 gives 17. The fixed routines measure this way so the
    // logged width matches their pen.
    const size_t count = characters_to_draw(text, n);
    int32_t sum = 0;
    for (size_t i = 0; i < count; ++i) sum += widths[code_of(text[i])];
    return sum;
}

// Widths are read at the mapped glyph, with unmapped codes counted as the question mark, which
// matches what the proportional routines draw.
int32_t advance_by_glyph(const char* text, int32_t n, const uint8_t* widths, const uint8_t* char_map) {
    const size_t count = characters_to_draw(text, n);
    int32_t sum = 0;
    for (size_t i = 0; i < count; ++i) sum += widths[glyph_or_question_mark(char_map[code_of(text[i])])];
    return sum;
}

} // namespace

text_log::Drawing begin_screen_text(uint8_t* dst, int32_t x, int32_t y, int32_t advance, const ScreenElement& glyphs) {
    if (!text_log::text_log_on()) return {};
    // The logged box reaches two pixels past each side. Example: x 100, advance 40 and glyph width
    // 8 give columns 98 to 150, and rows run from y to y + height - 1.
    return text_log::begin_text(dst, nullptr, 0, x - 2, y, x + advance + glyphs.width + 2, y + glyphs.height - 1);
}

namespace {

// One glyph into an element's bitmap at (x, y): skipped when it starts
// outside the bitmap; a coded glyph whose cell reaches past the bitmap's
// right or bottom edge is cut there (as on the screen).
void render_glyph(uint8_t* frame, ScreenElement& target, int32_t x, int32_t y, ScreenElement& glyphs,
                  uint8_t glyph) {
    if (glyph < 1 || glyph > kMaxElementFrames || glyphs.frames[glyph] == nullptr) return;
    if (x < 0 || y < 0 || x >= target.width || y >= target.height) {
        text_log::note_cut();
        return;
    }
    glyphs.frame = glyph;
    // Unlike the screen path, every overrunning glyph is cut, whatever the element. The pointer
    // assumes rows of target.width bytes, and the cut sizes are the room left to the right and
    // below.
    if (x + glyphs.width > target.width || y + glyphs.height > target.height) {
        blit_transparent_frame_into_element_cut(frame + y * target.width + x, glyphs, target, target.width - x,
                                                target.height - y);
        return;
    }
    blit_transparent_frame_into_element(frame + y * target.width + x, glyphs, target);
}

text_log::Drawing begin_bitmap_text(uint8_t* frame, const ScreenElement& target, int32_t target_frame, int32_t x,
                                    int32_t y, int32_t advance, const ScreenElement& glyphs) {
    if (!text_log::text_log_on()) return {};
    return text_log::begin_text(frame, &target, target_frame, x - 2, y, x + advance + glyphs.width + 2,
                                y + glyphs.height - 1);
}

uint8_t* target_frame_of(ScreenElement& target, int32_t frame) {
    // Frames are counted from 1; an index outside 1..kMaxElementFrames or an empty frame makes the
    // caller draw and log nothing.
    if (frame < 1 || frame > kMaxElementFrames) return nullptr;
    return target.frames[frame];
}

} // namespace

int32_t measure_text_width(const char* text, const uint8_t* widths) {
    int32_t sum = 0;
    // Always maps through g_char_map, whatever map a drawing call was given, and counts the whole
    // string.
    for (const char* p = text; *p != '\0'; ++p) sum += widths[glyph_or_question_mark(g_char_map[code_of(*p)])];
    return sum;
}

namespace {

bool fits_width(const char* text, int32_t width, const uint8_t* widths) { return measure_text_width(text, widths) <= width; }

// Letters off the end while the text is wider than width by the measure
// given; the cut is noted for the text check.
template <typename Measure>
void cut_to_measure(char* text, int32_t width, Measure measure) {
    // The text is noted once, as it was before cutting. If even its first character is too wide,
    // the loop leaves an empty string.
    if (measure(text) <= width) return;
    text_log::note_shortened(text);
    for (size_t n = std::strlen(text); n > 0 && measure(text) > width; --n) text[n - 1] = '\0';
}

void cut_to_width(char* text, int32_t width, const uint8_t* widths) {
    cut_to_measure(text, width, [widths](const char* t) { return measure_text_width(t, widths); });
}

} // namespace

// Each pass drops the last word. Example: "North Gate East", where only "North Gate" fits, loses "
// East". A lone word, or a text whose only space is its first character, falls through to the
// letter cut.
void fit_words(char* text, int32_t width, const uint8_t* widths) {
    while (!fits_width(text, width, widths)) {
        char* space = std::strrchr(text, ' ');
        if (space == nullptr || space == text) break;
        *space = '\0';
    }
    cut_to_width(text, width, widths);
}

const char* take_wrapped_row(const char* text, int32_t width, const uint8_t* widths, char* out, size_t size) {
    // With no room in out, nothing is written and the text comes back unconsumed.
    if (size == 0) return text;
    out[0] = '\0';
    if (text == nullptr) return text;
    const size_t length = std::strlen(text);
    // The longest start within the width (at least one character).
    size_t fits = 0;
    // The prefix grows one character at a time and is measured whole. The first character is taken
    // even when wider than width, and out's size caps the row at size - 1 characters.
    while (fits < length && fits + 1 < size) {
        std::memcpy(out, text, fits + 1);
        out[fits + 1] = '\0';
        if (fits > 0 && !fits_width(out, width, widths)) break;
        ++fits;
    }
    // Ended at its last space when the text goes on after it.
    size_t end = fits, next = fits;
    // The search starts at the first character that did not fit, so a space right at the break is
    // used, but a space at position 0 is not. Without a space the row breaks mid-word at fits.
    if (fits < length) {
        for (size_t k = fits; k > 0; --k)
            if (text[k] == ' ') {
                end = k;
                next = k + 1;
                break;
            }
    }
    while (end > 0 && text[end - 1] == ' ') --end;
    while (text[next] == ' ') ++next;
    // Example: in "ab cd ef" where five characters fit, fits is 5 and a space sits at 5, so the
    // row is "ab cd" and "ef" is returned. At the text's end the returned pointer is at its
    // terminator.
    std::memcpy(out, text, end);
    out[end] = '\0';
    return text + next;
}

void fit_person_name(char* text, int32_t width, const uint8_t* widths) {
    // The buffer is taken to be exactly the string's size and there is no short name, so only the
    // initial and the letter cut apply.
    fit_person_name_or_short(text, std::strlen(text) + 1, nullptr, width, widths);
}

namespace {

// The first name to its initial ("D. Merriweather"), then the short name,
// then letters off the end, each only while the name is wider than width
// by the measure given.
template <typename Measure>
void fit_person(char* text, size_t size, const char* short_name, int32_t width, Measure measure) {
    if (size == 0 || measure(text) <= width) return;
    const char* space = std::strchr(text, ' ');
    // Example: "Anna Berg" becomes "A. Berg"; with more words only the first is shortened. The
    // initial form is used only when shorter, so it fits where the name was.
    if (space != nullptr && space - text > 1 && space[1] != '\0') {
        char initial[96];
        std::snprintf(initial, sizeof initial, "%c. %s", text[0], space + 1);
        if (std::strlen(initial) < std::strlen(text)) std::memcpy(text, initial, std::strlen(initial) + 1);
    }
    // The short name replaces the text only when it is non-empty, fits the buffer and fits the
    // width itself; otherwise letters are cut from the current text.
    if (measure(text) > width && short_name != nullptr && short_name[0] != '\0' && std::strlen(short_name) < size &&
        measure(short_name) <= width) {
        std::memcpy(text, short_name, std::strlen(short_name) + 1);
        return;
    }
    cut_to_measure(text, width, measure);
}

} // namespace

void fit_person_name_or_short(char* text, size_t size, const char* short_name, int32_t width, const uint8_t* widths) {
    fit_person(text, size, short_name, width, [widths](const char* t) { return measure_text_width(t, widths); });
}

void fit_person_name_or_short(char* text, size_t size, const char* short_name, int32_t width,
                              int32_t (*measure)(const char*)) {
    fit_person(text, size, short_name, width, measure);
}

void fit_numbered_name(char* text, int32_t width, const uint8_t* widths) {
    if (fits_width(text, width, widths)) return;
    char* dash = std::strrchr(text, '-');
    const size_t digits = dash != nullptr ? std::strlen(dash + 1) : 0;
    char ending[16];
    // Applies only to an ending of a dash and 1 to 14 digits with the dash not first; any other
    // text goes straight to the letter cut.
    if (dash != nullptr && dash != text && digits > 0 && digits < sizeof ending - 1 &&
        std::strspn(dash + 1, "0123456789") == digits) {
        // Copies the dash, the digits and the terminator, digits + 2 bytes. Example:
        // "Warehouse-12", where only "Ware-12" fits, keeps "Ware" and appends "-12".
        std::memcpy(ending, dash, digits + 2);
        const int32_t ending_width = measure_text_width(ending, widths);
        // The letters before the ending, as many as fit beside it (one at least).
        *dash = '\0';
        // One letter stays before the ending; if that is still too wide, the final cut trims from
        // the end, digits included.
        size_t n = std::strlen(text);
        while (n > 1 && measure_text_width(text, widths) + ending_width > width) text[--n] = '\0';
        std::strcat(text, ending);
    }
    cut_to_width(text, width, widths);
}

void cut_to_characters(char* out, size_t size, const char* text, size_t most) {
    if (size == 0) return;
    // At most size - 1 characters are copied, leaving room for the terminator. The shortening is
    // noted only when the text went on past the copy.
    most = std::min(most, size - 1);
    size_t n = 0;
    while (n < most && text[n] != '\0') ++n;
    std::memcpy(out, text, n);
    out[n] = '\0';
    if (text[n] != '\0') text_log::note_shortened(text, out);
}

int32_t measure_text_width_by_char(const char* text, const uint8_t* widths) {
    int32_t sum = 0;
    for (const char* p = text; *p != '\0'; ++p) sum += widths[code_of(*p)];
    return sum;
}

void draw_text_left(int32_t x, int32_t y, const char* text, int32_t n, ScreenElement& glyphs,
                    const uint8_t* widths, const uint8_t* char_map) {
    const int32_t advance = advance_by_char(text, n, widths);
    text_log::Drawing d = begin_screen_text(g_work_buffer, x, y, advance, glyphs);
    draw_fixed_left(g_work_buffer, x, y, text, n, glyphs, widths, char_map);
    text_log::end_text(d, text, advance, glyphs.height, 0, 0);
}

void draw_text_left_on_background(int32_t x, int32_t y, const char* text, int32_t n, ScreenElement& glyphs,
                                  const uint8_t* widths, const uint8_t* char_map) {
    const int32_t advance = advance_by_char(text, n, widths);
    text_log::Drawing d = begin_screen_text(g_background_buffer, x, y, advance, glyphs);
    draw_fixed_left(g_background_buffer, x, y, text, n, glyphs, widths, char_map);
    text_log::end_text(d, text, advance, glyphs.height, 0, 0);
}

void draw_text_right(int32_t x, int32_t y, const char* text, ScreenElement& glyphs, const uint8_t* widths,
                     const uint8_t* char_map) {
    const int32_t advance = measure_text_width_by_char(text, widths);
    text_log::Drawing d = begin_screen_text(g_work_buffer, x - advance, y, advance, glyphs);
    int32_t pen = x;
    const size_t length = std::strlen(text);
    // Drawn from the last character back, moving the pen left before each glyph. Example: x 300
    // with "AB" of widths 8 and 9 puts B at 291 and A at 283.
    for (size_t i = length; i-- > 0;) {
        uint8_t c = code_of(text[i]);
        pen -= widths[c];
        draw_glyph(g_work_buffer, glyphs, pen, y, char_map[c], -1);
        note_no_advance(glyphs, char_map[c], widths[c], text[i], i + 1 < length);
    }
    text_log::end_text(d, text, advance, glyphs.height, 0, 0);
}

void draw_text_centred(int32_t x, int32_t y, int32_t box_width, const char* text, ScreenElement& glyphs,
                       const uint8_t* widths, const uint8_t* char_map) {
    const int32_t advance = measure_text_width_by_char(text, widths);
    // The right shift floors and keeps the sign, so a text wider than the box starts left of x.
    // Example: box 100 and advance 121 give x - 11.
    int32_t start = x + ((box_width - advance) >> 1);
    text_log::Drawing d = begin_screen_text(g_work_buffer, start, y, advance, glyphs);
    // A count of 0 draws the whole text, so centred text has no 255-character limit.
    draw_fixed_left(g_work_buffer, start, y, text, 0, glyphs, widths, char_map);
    text_log::end_text(d, text, advance, glyphs.height, x, box_width);
}

void draw_proportional_text_left(int32_t colour, int32_t x, int32_t y, const char* text, int32_t n,
                                 ScreenElement& glyphs, const uint8_t* widths, const uint8_t* char_map) {
    const int32_t advance = advance_by_glyph(text, n, widths, char_map);
    text_log::Drawing d = begin_screen_text(g_work_buffer, x, y, advance, glyphs);
    size_t count = characters_to_draw(text, n);
    int32_t pen = x;
    for (size_t i = 0; i < count; ++i) {
        uint8_t glyph = glyph_or_question_mark(char_map[code_of(text[i])]);
        draw_proportional_glyph(glyphs, pen, y, glyph, widths, colour);
        pen += widths[glyph];
    }
    text_log::end_text(d, text, advance, glyphs.height, 0, 0);
}

void draw_proportional_text_right(int32_t colour, int32_t x, int32_t y, const char* text, ScreenElement& glyphs,
                                  const uint8_t* widths, const uint8_t* char_map) {
    const int32_t advance = advance_by_glyph(text, 0, widths, char_map);
    text_log::Drawing d = begin_screen_text(g_work_buffer, x - advance, y, advance, glyphs);
    int32_t pen = x;
    for (size_t i = std::strlen(text); i-- > 0;) {
        uint8_t glyph = glyph_or_question_mark(char_map[code_of(text[i])]);
        pen -= widths[glyph];
        draw_proportional_glyph(glyphs, pen, y, glyph, widths, colour);
    }
    text_log::end_text(d, text, advance, glyphs.height, 0, 0);
}

void draw_proportional_text_centred(int32_t colour, int32_t x, int32_t y, int32_t box_width, const char* text,
                                    ScreenElement& glyphs, const uint8_t* widths, const uint8_t* char_map) {
    const int32_t advance = measure_text_width(text, widths);
    int32_t start = x + ((box_width - advance) >> 1);
    text_log::Drawing d = begin_screen_text(g_work_buffer, start, y, advance, glyphs);
    draw_proportional_text_left(colour, start, y, text, 0, glyphs, widths, char_map);
    text_log::end_text(d, text, advance, glyphs.height, x, box_width);
}

void draw_text(int32_t x, int32_t y, int32_t box_width, const char* text, int32_t style, int32_t right_x,
               int32_t right_y) {
    // Negative x or y skips every style, the right-aligned ones included, even though those draw
    // at right_x and right_y.
    if (x < 0 || y < 0) return;
    switch (style) {
    // Styles 1 and 2 are left-aligned in fonts a and b, 3 and 4 right-aligned, and 5 to 7 centred
    // in fonts a to c. Styles 8 to 13 use font d in its own colours, 14 to 16 use font e left,
    // centred and right, and other numbers draw nothing.
    case 1: draw_text_left(x, y, text, kMaxLeftCharacters, g_font_a, g_font_a_widths, g_char_map); break;
    case 2: draw_text_left(x, y, text, kMaxLeftCharacters, g_font_b, g_font_b_widths, g_char_map); break;
    case 3: draw_text_right(right_x, right_y, text, g_font_a, g_font_a_widths, g_char_map); break;
    case 4: draw_text_right(right_x, right_y, text, g_font_b, g_font_b_widths, g_char_map); break;
    case 5: draw_text_centred(x, y, box_width, text, g_font_a, g_font_a_widths, g_char_map); break;
    case 6: draw_text_centred(x, y, box_width, text, g_font_b, g_font_b_widths, g_char_map); break;
    case 7: draw_text_centred(x, y, box_width, text, g_font_c, g_font_c_widths, g_char_map); break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13: draw_text_coloured(kOwnColours, x, y, box_width, text, style, right_x, right_y); break;
    case 14:
        draw_proportional_text_left(kOwnColours, x, y, text, kMaxLeftCharacters, g_font_e, g_font_e_widths,
                                    g_char_map);
        break;
    case 15:
        draw_proportional_text_centred(kOwnColours, x, y, box_width, text, g_font_e, g_font_e_widths, g_char_map);
        break;
    case 16:
        draw_proportional_text_right(kOwnColours, right_x, right_y, text, g_font_e, g_font_e_widths, g_char_map);
        break;
    default: break;
    }
}

void draw_text_coloured(int32_t colour, int32_t x, int32_t y, int32_t box_width, const char* text, int32_t style,
                        int32_t right_x, int32_t right_y) {
    if (x < 0 || y < 0) return;
    switch (style) {
    // Styles 8 to 10 and 11 to 13 behave alike here: left, centred and right in font d, in the
    // colour given.
    case 8:
    case 11:
        draw_proportional_text_left(colour, x, y, text, kMaxLeftCharacters, g_font_d, g_font_d_widths, g_char_map);
        break;
    case 9:
    case 12:
        draw_proportional_text_centred(colour, x, y, box_width, text, g_font_d, g_font_d_widths, g_char_map);
        break;
    case 10:
    case 13:
        draw_proportional_text_right(colour, right_x, right_y, text, g_font_d, g_font_d_widths, g_char_map);
        break;
    default: break;
    }
}

void render_text_into_element_frame(int32_t target_frame, ScreenElement& target, int32_t x, int32_t y,
                                    const char* text, ScreenElement& glyphs, const uint8_t* widths) {
    // Coordinates are inside the frame's bitmap. Glyphs come through g_char_map and advance by
    // code, as in the fixed screen routines.
    uint8_t* frame = target_frame_of(target, target_frame);
    if (frame == nullptr) return;
    const int32_t advance = measure_text_width_by_char(text, widths);
    text_log::Drawing d = begin_bitmap_text(frame, target, target_frame, x, y, advance, glyphs);
    int32_t pen = x;
    for (const char* p = text; *p != '\0'; ++p) {
        uint8_t c = code_of(*p);
        render_glyph(frame, target, pen, y, glyphs, g_char_map[c]);
        pen += widths[c];
    }
    text_log::end_text(d, text, advance, glyphs.height, 0, 0);
}

void render_text_right_into_element(ScreenElement& target, int32_t x, int32_t y, const char* text,
                                    ScreenElement& glyphs, const uint8_t* widths) {
    // Always uses the element's first frame. x is the right edge, and glyphs go from the last
    // character back, as on the screen.
    uint8_t* frame = target_frame_of(target, 1);
    if (frame == nullptr) return;
    const int32_t advance = measure_text_width_by_char(text, widths);
    text_log::Drawing d = begin_bitmap_text(frame, target, 1, x - advance, y, advance, glyphs);
    int32_t pen = x;
    for (size_t i = std::strlen(text); i-- > 0;) {
        uint8_t c = code_of(text[i]);
        pen -= widths[c];
        render_glyph(frame, target, pen, y, glyphs, g_char_map[c]);
    }
    text_log::end_text(d, text, advance, glyphs.height, 0, 0);
}

void render_proportional_text_into_element(int32_t target_frame, ScreenElement& target, int32_t x, int32_t y,
                                           const char* text, ScreenElement& glyphs, const uint8_t* widths) {
    uint8_t* frame = target_frame_of(target, target_frame);
    if (frame == nullptr) return;
    const int32_t advance = measure_text_width(text, widths);
    text_log::Drawing d = begin_bitmap_text(frame, target, target_frame, x, y, advance, glyphs);
    int32_t pen = x;
    for (const char* p = text; *p != '\0'; ++p) {
        uint8_t glyph = glyph_or_question_mark(g_char_map[code_of(*p)]);
        // Setting the width to each advance makes render_glyph's cut test use it; afterwards it
        // stays at the last glyph's advance.
        glyphs.width = glyphs.rect_width = widths[glyph];
        render_glyph(frame, target, pen, y, glyphs, glyph);
        pen += widths[glyph];
    }
    text_log::end_text(d, text, advance, glyphs.height, 0, 0);
}
