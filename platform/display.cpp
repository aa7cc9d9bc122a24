#include "platform/display.h"

#include <png.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"

namespace plat {

namespace {

struct Display {
    Mode mode = Mode::Text;
    bool enabled = true;
    int shown_page = 0;
    uint8_t memory[kScreenBytes];
    uint8_t pages[2][kMoviePageBytes];
    uint8_t dac[768];
    uint64_t dac_writes = 0;
    TextScreen text;
    uint8_t text_picture[kTextWidth * kTextHeight];   // drawn when asked for
};

Display g_display;

// The palette of a switched-off display.
constexpr uint8_t kBlackPalette[768] = {};

} // namespace

void reset_display() {
    g_display.mode = Mode::Text;
    g_display.enabled = true;
    g_display.shown_page = 0;
    std::memset(g_display.memory, 0, sizeof g_display.memory);
    std::memset(g_display.pages, 0, sizeof g_display.pages);
    std::memset(g_display.dac, 0, sizeof g_display.dac);
    g_display.dac_writes = 0;
    clear_text_screen(g_display.text);
}

bool set_mode(Mode mode) {
    g_display.mode = mode;
    if (mode != Mode::Text) {
        std::memset(g_display.memory, 0, sizeof g_display.memory);
        std::memset(g_display.pages, 0, sizeof g_display.pages);
        g_display.shown_page = 0;
    }
    if (Backend* b = current_backend()) b->mode_changed();
    return true;
}

Mode mode() { return g_display.mode; }

uint8_t* display_memory() { return g_display.memory; }

TextScreen& text_screen() { return g_display.text; }

uint8_t* movie_page(int page) { return g_display.pages[page & 1]; }

void movie_show_page(int page) { g_display.shown_page = page & 1; }

int movie_shown_page() { return g_display.shown_page; }

void wait_display_active() {}

void set_dac(int first, int count, const uint8_t* rgb6) {
    if (first < 0 || count <= 0 || first >= 256) return;
    if (first + count > 256) count = 256 - first;
    for (int i = 0; i < count * 3; ++i) g_display.dac[first * 3 + i] = rgb6[i] & 63;
    g_display.dac_writes++;
}

const uint8_t* dac() { return g_display.dac; }

uint64_t dac_write_count() { return g_display.dac_writes; }

void display_enable(bool on) { g_display.enabled = on; }

bool display_enabled() { return g_display.enabled; }

ShownPicture shown_picture() {
    ShownPicture p{g_display.memory, kScreenWidth, kScreenHeight, g_display.dac};
    if (g_display.mode == Mode::Movie320) {
        p.pixels = g_display.pages[g_display.shown_page];
        p.width = kMovieWidth;
        p.height = kMovieHeight;
    } else if (g_display.mode == Mode::Text) {
        draw_text_screen(g_display.text_picture);
        p = ShownPicture{g_display.text_picture, kTextWidth, kTextHeight, text_palette()};
    }
    if (!g_display.enabled) p.palette = kBlackPalette;
    return p;
}

void render_rgb(int& w, int& h, uint8_t* out) {
    const ShownPicture p = shown_picture();
    w = p.width;
    h = p.height;
    for (int i = 0; i < w * h; ++i) {
        const uint8_t* c = &p.palette[p.pixels[i] * 3];
        out[i * 3 + 0] = expand_dac(c[0]);
        out[i * 3 + 1] = expand_dac(c[1]);
        out[i * 3 + 2] = expand_dac(c[2]);
    }
}

namespace {

// Eight bytes as one little-endian word, whatever the host's byte order.
uint64_t load_word(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

// A word at a time: each step maps the hash one to one for a given word
// (xor, an odd multiplier, a shift folded back in), so two inputs that
// differ in a single word never hash alike.
struct WordHash {
    uint64_t h = 0x6a09e667f3bcc908ull;

    void mix_word(uint64_t w) {
        h = (h ^ w) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 31;
    }
    void mix(const uint8_t* p, size_t n) {
        size_t i = 0;
        for (; i + 8 <= n; i += 8) mix_word(load_word(p + i));
        uint8_t tail[8] = {};
        for (size_t k = 0; i + k < n; ++k) tail[k] = p[i + k];
        mix_word(load_word(tail));
        mix_word(n);
    }
    // Every bit of the state reaches every bit of the result.
    uint64_t finish() const {
        uint64_t x = h;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ull;
        x ^= x >> 33;
        return x;
    }
};

// The most colours count_of_colours looks for in one pass.
constexpr int kFewColours = 4;

// How many of the n pixels are of one of the few colours given, eight
// pixels a step: in x = word ^ a colour's pattern a byte is zero just where
// a pixel is of that colour, and the test below sets the top bit of each
// zero byte alone (no carry crosses bytes); a byte-wide counter per lane
// sums them.
int64_t count_of_colours(const uint8_t* pixels, int n, const uint8_t* colours, int colour_count) {
    constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;
    uint64_t patterns[kFewColours];
    for (int k = 0; k < colour_count; ++k) patterns[k] = 0x0101010101010101ull * colours[k];
    int64_t count = 0;
    int i = 0;
    while (i + 8 <= n) {
        uint64_t lanes = 0;
        // 255 words at most before the byte-wide counters are emptied.
        for (int words = 0; words < 255 && i + 8 <= n; ++words, i += 8) {
            const uint64_t word = load_word(pixels + i);
            uint64_t found = 0;
            for (int k = 0; k < colour_count; ++k) {
                const uint64_t x = word ^ patterns[k];
                found |= ~(((x & kLow7) + kLow7) | x | kLow7);
            }
            lanes += found >> 7;
        }
        lanes = (lanes & 0x00ff00ff00ff00ffull) + ((lanes >> 8) & 0x00ff00ff00ff00ffull);
        count += static_cast<int64_t>((lanes * 0x0001000100010001ull) >> 48);
    }
    for (; i < n; ++i)
        for (int k = 0; k < colour_count; ++k) count += pixels[i] == colours[k] ? 1 : 0;
    return count;
}

} // namespace

uint64_t display_hash() {
    WordHash h;
    h.mix_word(static_cast<uint64_t>(g_display.mode) | uint64_t{g_display.enabled} << 8);
    if (g_display.mode == Mode::Movie320) h.mix(g_display.pages[g_display.shown_page], kMoviePageBytes);
    else if (g_display.mode == Mode::Text) h.mix(&g_display.text.cells[0][0][0], sizeof g_display.text.cells);
    else h.mix(g_display.memory, kScreenBytes);
    h.mix(g_display.dac, 768);
    return h.finish();
}

int64_t count_lit_pixels() {
    const ShownPicture p = shown_picture();
    const int n = p.width * p.height;
    uint8_t lit_colours[256], dark_colours[256];
    int lit_count = 0, dark_count = 0;
    bool lit[256];
    for (int c = 0; c < 256; ++c) {
        lit[c] = (p.palette[c * 3] | p.palette[c * 3 + 1] | p.palette[c * 3 + 2]) & 63;
        if (lit[c]) lit_colours[lit_count++] = static_cast<uint8_t>(c);
        else dark_colours[dark_count++] = static_cast<uint8_t>(c);
    }
    // A palette is mostly lit or mostly dark: the pixels of the few colours
    // on the other side, counted a word at a time, give the answer.
    if (dark_count <= kFewColours) return n - count_of_colours(p.pixels, n, dark_colours, dark_count);
    if (lit_count <= kFewColours) return count_of_colours(p.pixels, n, lit_colours, lit_count);
    int64_t count = 0;
    for (int i = 0; i < n; ++i) count += lit[p.pixels[i]];
    return count;
}

bool write_png_rgb(const std::string& path, int w, int h, const uint8_t* rgb) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, const_cast<uint8_t*>(rgb + static_cast<size_t>(y) * w * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

bool read_png_rgb(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    if (image.width > 4096 || image.height > 4096) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        rgb.clear();
        return false;
    }
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return true;
}

bool save_png(const std::string& path) {
    std::vector<uint8_t> rgb(static_cast<size_t>(kScreenBytes) * 3);
    int w = 0, h = 0;
    render_rgb(w, h, rgb.data());
    return write_png_rgb(path, w, h, rgb.data());
}

} // namespace plat
