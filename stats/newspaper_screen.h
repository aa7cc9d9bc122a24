// The newspaper at the headquarters: the current player's latest headline
// set in the largest of three headline fonts that fits a 370-pixel column,
// its press picture and the date, whose day and month move the clock on.
// When time passing brings a new headline (a race evaluated on the way) the
// page is set again at once.
#pragma once
#include <cstdint>

struct ScreenElement;

constexpr int kPressFonts = 3;
constexpr int32_t kPressColumnWidth = 370;
constexpr int32_t kPressLineHeight[kPressFonts] = {22, 30, 45};
constexpr int32_t kPressMostLines[kPressFonts] = {4, 3, 2};

// The headline broken into lines, the font, its line height and the top
// of the first line.
struct PressLayout {
    char lines[4][80];
    int32_t font;
    int32_t line_height;
    int32_t top;
};
extern PressLayout g_press_layout;

// Copies word n (1-based) of text (read up to 223 characters, split at
// blanks) into out (out_size bytes); 1 when the word exists, else 0.
int32_t get_nth_word(int32_t n, const char* text, char* out, int32_t out_size);
// Breaks the text into at most `most` lines of the font's width table;
// returns 1 plus the non-empty lines among lines 2..4, or 0 when it does
// not fit (font 2 never takes more than 2 lines, font 1 never more than 3).
int32_t wrap_press_text(const char* text, int32_t font, int32_t most, const uint8_t* const widths[kPressFonts]);
// Joins the headline's first three lines and chooses the largest font and
// fewest lines that fit; returns the font.
int32_t layout_press_headline(const uint8_t* const widths[kPressFonts]);

// The screen (hub screen 8): builder, click handler (1 day, 2 month after
// the date moved the clock; 3 leave), closer and runner.
void draw_newspaper_screen(uint32_t picture, int32_t element_count);
void on_newspaper_click(ScreenElement* element, int32_t id);
void close_newspaper_screen(uint32_t picture);
int32_t run_newspaper_screen(uint32_t picture, int32_t code);
void install_newspaper_screen();
// The picture the open screen shows (9999 none), and 1 while it is open.
int32_t newspaper_shown_picture();
int32_t newspaper_is_open();

// The file's own words back to their start-up values.
void reset_newspaper_screen_words();
