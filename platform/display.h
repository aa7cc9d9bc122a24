// The emulated display card: 640x480 bytes of display memory written like a
// linear frame buffer, a 256-entry DAC of 6-bit components, a two-page
// 320x200 mode for films, display on/off and text mode.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text_screen.h"

namespace plat {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kScreenBytes = kScreenWidth * kScreenHeight;
constexpr int kMovieWidth = 320;
constexpr int kMovieHeight = 200;
constexpr int kMoviePageBytes = kMovieWidth * kMovieHeight;

enum class Mode { Text, Vga640, Movie320 };

void reset_display();

// Sets a mode; graphics modes clear display memory. Always succeeds here.
bool set_mode(Mode mode);
Mode mode();

// 640x480 display memory (valid in every mode).
uint8_t* display_memory();
// The text mode's screen (kept in every mode; cleared with the card).
TextScreen& text_screen();
// The film mode's two pages of 320x200 bytes, and which one is shown.
uint8_t* movie_page(int page);
void movie_show_page(int page);
int movie_shown_page();
// The film player waits for the display to be active; nothing to wait for here.
void wait_display_active();

// DAC: colours first..first+count-1 from 6-bit R,G,B triples.
void set_dac(int first, int count, const uint8_t* rgb6);
const uint8_t* dac();     // 768 bytes
uint64_t dac_write_count();

// Display on or off (off shows black).
void display_enable(bool on);
bool display_enabled();

// What the screen shows now as colour numbers and the palette (6-bit RGB)
// they index: display memory or the shown film page through the DAC, the
// text screen through the text palette; all black with the display off.
// Valid until the display changes.
struct ShownPicture {
    const uint8_t* pixels;
    int width, height;
    const uint8_t* palette;
};
ShownPicture shown_picture();
// The same as 8-bit RGB (w x h x 3 bytes into out). Returns the size
// through w and h.
void render_rgb(int& w, int& h, uint8_t* out);  // out: at least 640*480*3
// A stable hash of the visible memory, the DAC and the mode.
uint64_t display_hash();
// How many pixels the screen shows in a colour other than black (0 with the
// display off): a screen left black reads 0.
int64_t count_lit_pixels();
// Writes what the screen shows to a PNG file.
bool save_png(const std::string& path);
bool write_png_rgb(const std::string& path, int w, int h, const uint8_t* rgb);
// Reads a PNG (at most 4096 x 4096) as 8-bit RGB; false when it cannot.
bool read_png_rgb(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb);

inline uint8_t expand_dac(uint8_t v) {
    v &= 63;
    return static_cast<uint8_t>((v << 2) | (v >> 4));
}

} // namespace plat
