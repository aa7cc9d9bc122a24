/*
 * Shows the newspaper page: opening loads the three headline fonts and the page's elements, then
 * draw_newspaper paints the paper, the press picture named by g_press_picture and the headline.
 * layout_press_headline joins g_press_lines into one text and asks wrap_press_text, fed word by
 * word by get_nth_word, to fit it into the column in each font, keeping the result in
 * g_press_layout for draw_headline. Date clicks may pass time: they close the paper for another
 * player, redraw it for a new headline, or only update the date. The open flag and the shown
 * picture are read through accessors.
 */
#include "stats/newspaper_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/char_map.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "stats/newspaper_layout.h"
#include "stats/press_headlines.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "world/player_tables.h"
#include "world/press_words.h"
#include "screens/screen_runners.h"
#include "engine/state_reset.h"

// Written by wrap_press_text and layout_press_headline, read by draw_headline: up to four lines,
// the chosen font, its line height and the first line's top.
PressLayout g_press_layout = {};

namespace {

namespace NL = newspaper_layout;

// Zones 1 and 2 are the date's day and month, 3 the leave button.
enum NewspaperZone : int32_t { kNewspaperDayZone = 1, kNewspaperMonthZone = 2, kNewspaperLeaveZone = 3 };
enum NewspaperElement : int32_t {
    kNewspaperDate = 1,
    kNewspaperColumn = 2,
    kNewspaperPicture = 3,
    kNewspaperLeave = 4
};
constexpr int32_t kWordChars = 223;      // what get_nth_word reads of a text
constexpr int32_t kNewspaperInk = 2;              // the headline's black
constexpr uint32_t kFontOffsets[kPressFonts] = {rsc::press_headline_font0, rsc::press_headline_font1,
                                                rsc::press_headline_font2};
constexpr uint32_t kPictureOffsets[NL::kPictures] = {
    rsc::press_picture_00, rsc::press_picture_01, rsc::press_picture_02, rsc::press_picture_03,
    rsc::press_picture_04, rsc::press_picture_05, rsc::press_picture_06, rsc::press_picture_07,
    rsc::press_picture_08, rsc::press_picture_09, rsc::press_picture_10};

// For each headline font: the sprite set as loaded, its unpacked glyphs and its width table;
// kWidths lists the three width tables for measuring.
ScreenElement g_font_sources[kPressFonts];
ScreenElement g_font_glyphs[kPressFonts];
uint8_t g_font_widths[kPressFonts][256];
const uint8_t* const kWidths[kPressFonts] = {g_font_widths[0], g_font_widths[1], g_font_widths[2]};

// The open screen's own marks: the picture on the page, the headline count
// it shows and whose paper it is. The player's press word is never touched.
int32_t g_open = 0;
// g_shown_headline is the headline count at the last full draw, and a date click repaints only
// when the count has moved; g_newspaper_reader is the player who opened the paper.
int32_t g_shown_picture = kPressNoPicture;
int32_t g_shown_headline = 0;
int32_t g_newspaper_reader = 0;

// Any stored number outside 0..10 counts as no picture.
bool is_press_picture(int32_t p) { return p >= 0 && p < NL::kPictures; }

// Switches zones 1..3 off, turns the date's two back on and lays the leave zone over the button: x
// 431..532, y 401..422.
void newspaper_lay_out_hotspots() {
    set_hotspots_active(0, 1, kNewspaperLeaveZone);
    set_date_zones_active(screen_el(kNewspaperDate), 1);
    set_hotspot_rect(kNewspaperLeaveZone, "newspaper", NL::kLeaveX, NL::kLeaveY, NL::kLeaveX + NL::kLeaveWidth - 1,
                     NL::kLeaveY + NL::kLeaveHeight - 1, 1);
}

// The press picture of the headline, or an invisible click area for none
// (and for a stored number that names no picture).
void place_picture() {
    ScreenElement& e = screen_el(kNewspaperPicture);
    // Freed first so the previous picture never stays once the headline has none.
    free_element_frames(e, 1);
    g_shown_picture = is_press_picture(g_press_picture) ? g_press_picture : kPressNoPicture;
    if (g_shown_picture == kPressNoPicture) {
        make_click_area(e, kInert);
        return;
    }
    // Loaded from the picture's own offset and placed by the layout's table: picture 5 at 132,
    // 213.
    load_sprite_set(e, kPictureOffsets[g_shown_picture], 0);
    make_static_image(e);
    const NL::Point at = NL::kPicturePlace[g_shown_picture];
    place_element(e, at.x, at.y, 1, 1);
}

void draw_headline() {
    // The layout is redone on every draw; each non-empty line is centred in the 370-wide column,
    // line k at top + k * line height, in the chosen font.
    const int32_t font = layout_press_headline(kWidths);
    for (int32_t k = 0; k < 4; ++k)
        if (g_press_layout.lines[k][0] != '\0')
            draw_proportional_text_centred(kNewspaperInk, NL::kColumnX, g_press_layout.top + k * g_press_layout.line_height,
                                           NL::kColumnWidth, g_press_layout.lines[k], g_font_glyphs[font],
                                           g_font_widths[font], g_char_map);
}

void draw_newspaper() {
    // The picture and headline go into the work buffer before save_screen_background; then the hot
    // spots are set and elements 1..4 redrawn.
    load_picture(g_work_buffer, kMainResourceFile, rsc::newspaper_picture);
    place_picture();
    draw_headline();
    save_screen_background();
    newspaper_lay_out_hotspots();
    set_element_date(screen_el(kNewspaperDate), g_date);
    for (int32_t i = 1; i <= kNewspaperLeave; ++i) mark_element_dirty(screen_el(i));
    redraw_all_dirty_elements(kNewspaperLeave);
    present_screen();
    redraw_mouse_cursor();
    // Recorded after the draw so a later date click compares against what is on the page.
    g_shown_headline = press_headline_count();
    plat::trace("newspaper", "font %d lines %d top %d picture %d \"%s\"", g_press_layout.font,
                g_press_layout.lines[1][0] ? (g_press_layout.lines[2][0] ? (g_press_layout.lines[3][0] ? 4 : 3) : 2) : 1,
                g_press_layout.top, g_shown_picture, g_press_layout.lines[0]);
}

} // namespace

// Copies word n (counting from 1) into out and returns 1; a word is a run of non-space characters,
// so in "RED  WINS AGAIN" word 2 is "WINS". Only the first 223 characters are read and a longer
// word is cut to out_size - 1 characters. With fewer than n words, n below 1 or no text, out is
// left empty and 0 is returned.
int32_t get_nth_word(int32_t n, const char* text, char* out, int32_t out_size) {
    if (out_size > 0) out[0] = '\0';
    if (text == nullptr || n < 1 || out_size < 1) return 0;
    const int32_t length = static_cast<int32_t>(strnlen(text, kWordChars));
    int32_t i = 0, word = 0;
    while (i < length) {
        while (i < length && text[i] == ' ') ++i;
        if (i >= length) break;
        const int32_t start = i;
        while (i < length && text[i] != ' ') ++i;
        if (++word == n) {
            const int32_t count = std::min(i - start, out_size - 1);
            std::memcpy(out, text + start, static_cast<size_t>(count));
            out[count] = '\0';
            return 1;
        }
    }
    return 0;
}

// Fills lines greedily: a word joins the current line while the line with it measures within
// kPressColumnWidth in that font; otherwise the line is stored and the same word starts the next.
// Returns the lines used, or 0 for a font out of range or a text needing more than most lines or
// more than 4. Font 2 refuses more than 2 lines and font 1 more than 3; a single word wider than
// the column fails every count in that font.
int32_t wrap_press_text(const char* text, int32_t font, int32_t most, const uint8_t* const widths[kPressFonts]) {
    if (font < 0 || font >= kPressFonts) return 0;
    if ((font == 2 && most > 2) || (font == 1 && most > 3)) return 0;
    std::memset(g_press_layout.lines, 0, sizeof g_press_layout.lines);
    char current[164] = "", word[80], candidate[sizeof current + sizeof word];
    int32_t k = 0;
    for (int32_t w = 1;;) {
        if (!get_nth_word(w, text, word, sizeof word)) {
            std::snprintf(g_press_layout.lines[k], sizeof g_press_layout.lines[k], "%.79s", current);
            break;
        }
        std::snprintf(candidate, sizeof candidate, "%s%s%s", current, current[0] ? " " : "", word);
        if (measure_text_width(candidate, widths[font]) <= kPressColumnWidth) {
            // The kept line is cut to 163 characters to stay within current.
            const size_t n = strnlen(candidate, sizeof current - 1);
            std::memcpy(current, candidate, n);
            current[n] = '\0';
            ++w;
            continue;
        }
        std::snprintf(g_press_layout.lines[k], sizeof g_press_layout.lines[k], "%.79s", current);
        current[0] = '\0';
        if (++k >= most || k >= 4) return 0;
    }
    int32_t used = 1;
    for (int32_t line = 1; line < 4; ++line) used += g_press_layout.lines[line][0] != '\0' ? 1 : 0;
    return used;
}

// Joins the stored lines, skipping an empty second or third, each cut to 79 characters. Then n
// runs from 4 down to 1, trying fonts 2, 1 and 0, and keeps the first font whose wrap gives
// exactly n lines: a text wrapping to 2 lines in font 2 and 1 in fonts 1 and 0 fails n = 4 and 3,
// then takes font 2 at n = 2.
int32_t layout_press_headline(const uint8_t* const widths[kPressFonts]) {
    char text[3 * kNewspaperLineBytes + 4] = "";
    for (int32_t k = 0; k < 3; ++k) {
        const char* line = g_press_lines[k];
        if (k > 0 && line[0] == '\0') continue;
        const size_t at = std::strlen(text);
        std::snprintf(text + at, sizeof text - at, "%s%.79s", at > 0 ? " " : "", line);
    }
    int32_t font = 0, n = 4;
    for (;; --n) {
        // When no font fits at any count, font 0 and four lines are used for the placing.
        if (n == 0) {
            font = 0;
            n = 4;
            break;
        }
        if (wrap_press_text(text, 2, n, widths) == n) { font = 2; break; }
        if (wrap_press_text(text, 1, n, widths) == n) { font = 1; break; }
        if (wrap_press_text(text, 0, n, widths) == n) { font = 0; break; }
    }
    g_press_layout.font = font;
    g_press_layout.line_height = kPressLineHeight[font];
    // Each line short of the font's most moves the block down half a line height, centring it
    // below y 120.
    g_press_layout.top = 120 + (kPressMostLines[font] - n) * kPressLineHeight[font] / 2;
    return font;
}

// Every element up to the caller's count starts inert before the date, the column and the leave
// button are made.
void draw_newspaper_screen(uint32_t /*picture*/, int32_t element_count) {
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    for (int32_t f = 0; f < kPressFonts; ++f) {
        load_sprite_set(g_font_sources[f], kFontOffsets[f], 0);
        unpack_font_glyphs(g_font_sources[f], g_font_glyphs[f], g_font_widths[f]);
    }
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), kInert);
    ScreenElement& date = screen_el(kNewspaperDate);
    place_element(date, NL::kDateX, NL::kDateY, 1, 1);
    make_date_advance_text(date, NL::kDateWidth, 8, 6, kNewspaperDayZone, kNewspaperMonthZone);
    make_click_area(screen_el(kNewspaperColumn), kInert);
    load_sprite_set(screen_el(kNewspaperLeave), rsc::newspaper_leave_button, 0);
    place_element(screen_el(kNewspaperLeave), NL::kLeaveX, NL::kLeaveY, 1, 1);
    make_push_button(screen_el(kNewspaperLeave), kNewspaperLeaveZone);
    // Marks the paper open and keeps whose it is for later date clicks.
    g_open = 1;
    g_newspaper_reader = current_player_id();
    reset_mouse_state();
    draw_newspaper();
    show_normal_cursor();
}

void on_newspaper_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kNewspaperLeaveZone: g_screen_done = 1; return;
    case kNewspaperDayZone:
    case kNewspaperMonthZone:
        // Another player's turn (or the end of a career) on the way: the
        // paper is put down; it was never this player's to change.
        if (current_player_id() != g_newspaper_reader || g_career_over) {
            plat::trace("newspaper", "time passed: player %d put the paper down", g_newspaper_reader);
            g_screen_done = 1;
            return;
        }
        // A new headline since the last draw repaints the page; otherwise only the date changes.
        if (press_headline_count() != g_shown_headline) {
            plat::trace("newspaper", "a new headline");
            draw_newspaper();
        } else {
            set_element_date(screen_el(kNewspaperDate), g_date);
        }
        return;
    default: return;
    }
}

// Frees the fonts and element frames opening loaded and clears the open flag.
void close_newspaper_screen(uint32_t /*picture*/) {
    for (int32_t f = 0; f < kPressFonts; ++f) {
        free_element_frames(g_font_sources[f], kCodedFontGlyphs);
        free_element_frames(g_font_glyphs[f], kCodedFontGlyphs);
    }
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_all_screen_element_frames();
    g_open = 0;
}

// The picture on the page, or kPressNoPicture; closing leaves it as it was.
int32_t newspaper_shown_picture() { return g_shown_picture; }
int32_t newspaper_is_open() { return g_open; }

// No per-frame step: the page changes only on clicks.
int32_t run_newspaper_screen(uint32_t picture, int32_t code) {
    const HubScreenPlan plan =
        make_hub_screen_plan(HubScreen::newspaper, draw_newspaper_screen, close_newspaper_screen, nullptr);
    plat::trace("screen", "%d newspaper 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

void install_newspaper_screen() {
    install_screen_runner(HubScreen::newspaper, run_newspaper_screen);
    install_screen_click(HubScreen::newspaper, on_newspaper_click);
}

// Back to start-up values, with no picture shown.
void reset_newspaper_screen_words() {
    // The fonts the screen loads, freed as its closer frees them.
    reset_to_zero(g_font_sources);
    reset_to_zero(g_font_glyphs);
    reset_to_zero(g_font_widths);
    reset_to_zero(g_open);
    reset_to_zero(g_newspaper_reader);
    reset_to_zero(g_shown_headline);
    g_shown_picture = kPressNoPicture;
}
