// The text mode the program starts in, as the card keeps it: 80 x 25 cells
// of a character of the console's code page and an attribute, written like
// the BIOS's teletype output (a line that runs off the bottom scrolls the
// screen up). What the program prints before the video mode goes both to
// stdout and here, so a window shows the start's lines from the first
// moment instead of black.
#pragma once
#include <cstdint>
#include <string_view>

namespace plat {

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;
constexpr int kTextCellWidth = 8;
constexpr int kTextCellHeight = 16;
constexpr int kTextWidth = kTextColumns * kTextCellWidth;    // 640
constexpr int kTextHeight = kTextRows * kTextCellHeight;     // 400
// Light grey on black, the attribute of everything printed.
constexpr uint8_t kTextAttribute = 0x07;

struct TextScreen {
    uint8_t cells[kTextRows][kTextColumns][2];   // character, attribute
    int row, column;                            // the cursor
};

// An empty screen, the cursor at the top left.
void clear_text_screen(TextScreen& screen);

// Prints to stdout and onto the text screen. The text is UTF-8: ASCII
// stands for itself and U+2500 for the code page's box line (0xC4); other
// characters show as '?'.
void console_write(std::string_view text);
void console_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The character and attribute of a cell.
uint8_t text_character(int column, int row);

// The screen's picture: kTextWidth x kTextHeight colour numbers of the
// text palette (16 colours, 6-bit RGB), the cursor's cell underlined.
void draw_text_screen(uint8_t* out);
const uint8_t* text_palette();

} // namespace plat
