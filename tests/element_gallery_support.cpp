/*
 * Builds a headless test gallery that shows one screen element of each kind. ResourceWriter writes
 * generated fonts, sprite sets and PCX pictures into a resource fixture, and the engine loads each
 * element's frames from the offset written. The palette and the race world data that the displays
 * read are set up first. ElementGallery's constructor then places the elements with Flow around
 * fixed rectangles, gives input elements hotspots and records each one in entries. Every element
 * that has no installed routine answers through gallery_behaviour, which finds its entry by
 * element index. g_gallery points at the live gallery from the constructor to the destructor, so
 * only one gallery can exist at a time.
 */
#include "element_gallery_support.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/game_link.h"
#include "engine/blitters.h"
#include "tools/writers/coded_font.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "tools/writers/bitmap_font.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_renderers.h"
#include "engine/element_setters.h"
#include "engine/element_sprites.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/display.h"
#include "race/digit_glyphs.h"
#include "race/race_display_view.h"
#include "race/renderers.h"
#include "race/screen_words.h"
#include "world/weekend_state.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace gc = gallery_colour;
using writers::Bytes;

namespace {

// Null outside a gallery's lifetime, and gallery_behaviour and gallery_record_dispatch then do
// nothing; the constructor sets it before anything can message an element, and the destructor
// clears it last.
ElementGallery* g_gallery = nullptr;

// A screen element past the gallery's that holds the number glyphs.
constexpr int32_t kGalleryGlyphElement = 170;

// ---------------------------------------------------------------- bitmap font

// Three-by-five digits for the small digit displays.
const char* const kSmallDigits[11][5] = {
    {"###", "# #", "# #", "# #", "###"}, {" # ", "## ", " # ", " # ", "###"}, {"###", "  #", "###", "#  ", "###"},
    {"###", "  #", "###", "  #", "###"}, {"# #", "# #", "###", "  #", "  #"}, {"###", "#  ", "###", "  #", "###"},
    {"###", "#  ", "###", "# #", "###"}, {"###", "  #", "  #", " # ", " # "}, {"###", "# #", "###", "# #", "###"},
    {"###", "# #", "###", "  #", "###"}, {"   ", " # ", "   ", " # ", "   "},
};

// A glyph of the 5 x 7 font at (x, y) of a w-wide pixel block, each dot a
// sx x sy block. Small letters are small capitals: five of the capital's
// rows in the lower five rows.
void put_glyph(Bytes& pixels, int w, int h, int x, int y, char ch, int sx, int sy, uint8_t ink) {
    // A character the bitmap font has no rows for comes back null and draws nothing, so a glyph
    // number with no mapped character leaves its frame empty.
    const char* const* rows = writers::bitmap_font_rows(ch);
    if (rows == nullptr) return;
    const bool small = std::islower(static_cast<unsigned char>(ch)) != 0;
    // Output rows 2 to 6 take capital rows 0, 2, 3, 5 and 6, and rows 0 and 1 stay blank. So
    // output row 4 draws capital row 3, and capital rows 1 and 4 are never drawn for a small
    // letter.
    static const int kSmallRows[7] = {-1, -1, 0, 2, 3, 5, 6};
    for (int row = 0; row < 7; ++row) {
        const int source = small ? kSmallRows[row] : row;
        if (source < 0) continue;
        for (int col = 0; col < 5; ++col) {
            if (rows[source][col] != '#') continue;
            for (int dy = 0; dy < sy; ++dy)
                for (int dx = 0; dx < sx; ++dx) {
                    // Each dot lands at x + col * sx + dx. Pixels outside the w x h block are
                    // dropped, so a glyph can hang over the block's edge without writing out of
                    // bounds.
                    const int px = x + col * sx + dx, py = y + row * sy + dy;
                    if (px >= 0 && px < w && py >= 0 && py < h) pixels[static_cast<size_t>(py) * w + px] = ink;
                }
        }
    }
}

// Same scale both ways; the digit frames and the 9 x 9 font cells use this.
void put_glyph(Bytes& pixels, int w, int h, int x, int y, char ch, int scale, uint8_t ink) {
    put_glyph(pixels, w, h, x, y, ch, scale, scale, ink);
}

void put_text(Bytes& pixels, int w, int h, int x, int y, const char* text, uint8_t ink) {
    // Advances 6 pixels per character at scale 1: five dot columns and one blank column.
    for (const char* c = text; *c != '\0'; ++c, x += 6) put_glyph(pixels, w, h, x, y, *c, 1, ink);
}

void put_text_centred(Bytes& pixels, int w, int h, const char* text, uint8_t ink) {
    // A string of n characters is 6n - 1 wide because the last one has no trailing gap. For
    // example, "PUSH" in a 44 x 20 face is 23 wide and starts at x = (44 - 23) / 2 = 10, y = (20 -
    // 7) / 2 = 6.
    const int width = static_cast<int>(std::strlen(text)) * 6 - 1;
    put_text(pixels, w, h, (w - width) / 2, (h - 7) / 2, text, ink);
}

// -------------------------------------------------------------- pixel pieces

Bytes solid(int w, int h, uint8_t colour) { return Bytes(static_cast<size_t>(w) * h, colour); }

// The block's height comes from the buffer size divided by w. The rectangle is clamped on all four
// sides, so negative x or y and overhanging sizes are allowed.
void fill_rect(Bytes& p, int w, int x, int y, int rw, int rh, uint8_t colour) {
    const int h = static_cast<int>(p.size()) / w;
    for (int yy = std::max(0, y); yy < std::min(h, y + rh); ++yy)
        for (int xx = std::max(0, x); xx < std::min(w, x + rw); ++xx) p[static_cast<size_t>(yy) * w + xx] = colour;
}

// A bevelled face with a centred label.
Bytes face(int w, int h, const char* label, uint8_t colour, bool pressed) {
    Bytes p = solid(w, h, colour);
    // A raised face has light top and left edges and dark bottom and right edges; a pressed face
    // swaps them. The bottom and right lines are drawn last, so they win at the two mixed corners.
    fill_rect(p, w, 0, 0, w, 1, pressed ? gc::kDark : gc::kLight);
    fill_rect(p, w, 0, 0, 1, h, pressed ? gc::kDark : gc::kLight);
    fill_rect(p, w, 0, h - 1, w, 1, pressed ? gc::kLight : gc::kDark);
    fill_rect(p, w, w - 1, 0, 1, h, pressed ? gc::kLight : gc::kDark);
    put_text_centred(p, w, h, label, gc::kInkA);
    return p;
}

std::vector<Bytes> button_faces(int w, int h, const char* label) {
    // Two frames in a fixed order: the raised face in the face colour first, then the pressed face
    // in the pressed colour.
    return {face(w, h, label, gc::kFace, false), face(w, h, label, gc::kPressed, true)};
}

// A bar picture: a ramp of bar colours with a light edge.
Bytes bar_picture(int w, int h) {
    Bytes p = solid(w, h, gc::kBar);
    // A one-pixel edge-coloured line every 10 columns, starting at column 0; the top and bottom
    // rows are drawn after it and cover its ends.
    for (int x = 0; x < w; x += 10) fill_rect(p, w, x, 0, 1, h, gc::kBarEdge);
    fill_rect(p, w, 0, 0, w, 1, gc::kLight);
    fill_rect(p, w, 0, h - 1, w, 1, gc::kDark);
    return p;
}

// A transparent shape: a filled triangle pointing down, in one colour.
Bytes marker_shape(int w, int h, uint8_t colour) {
    // Starts all index 0, so only the triangle carries the colour.
    Bytes p = solid(w, h, 0);
    for (int y = 0; y < h; ++y) {
        // Each row's half width shrinks linearly from w / 2 at the top. For example, with w = 7
        // and h = 10, row 0 has half 3 and is 7 wide, and row 9 has half 3 * 1 / 10 = 0 and is a
        // single pixel.
        const int half = std::max(0, (w / 2) * (h - y) / h);
        fill_rect(p, w, w / 2 - half, y, 2 * half + 1, 1, colour);
    }
    return p;
}

Bytes disc(int w, int h, uint8_t colour, uint8_t rim) {
    Bytes p = solid(w, h, 0);
    // The radius comes from the shorter side. Pixels within two of the edge, where the squared
    // distance is at least (r - 2)^2, take the rim colour. For 18 x 18 that means r = 9, and the
    // rim covers squared distances 49 to 81.
    const int r = std::min(w, h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2);
            if (d <= r * r) p[static_cast<size_t>(y) * w + x] = d >= (r - 2) * (r - 2) ? rim : colour;
        }
    return p;
}

// ----------------------------------------------------------- resource file

struct ResourceWriter {
    ResourceFixture& fx;
    // Offsets start at 0x10000 and only grow. Each put returns the offset its data was written at,
    // and then advances next past the encoded bytes plus a margin: 16 for sets and fonts, 20 for
    // pictures.
    uint32_t next = 0x10000;

    uint32_t put_set(bool opaque, int w, int h, const std::vector<Bytes>& frames) {
        const uint32_t at = next;
        const Bytes set = writers::encode_sprite_set_pixels(opaque, w, h, frames);
        fx.put(at, set);
        next += static_cast<uint32_t>(set.size() + 16);
        return at;
    }
    uint32_t put_font(int cell_w, int cell_h, const std::vector<Bytes>& cells, const std::vector<int>& advances) {
        const uint32_t at = next;
        const Bytes set = writers::encode_coded_font(cell_w, cell_h, cells, advances);
        fx.put(at, set);
        next += static_cast<uint32_t>(set.size() + 16);
        return at;
    }
    uint32_t put_picture(const Bytes& pixels, int w, int h) {
        const uint32_t at = next;
        const Bytes pcx = writers::encode_pcx(pixels.data(), w, h);
        fx.put_entry(at, pcx);
        next += static_cast<uint32_t>(pcx.size() + 20);
        return at;
    }
    // Frees what an earlier case loaded into the element first.
    void load(ScreenElement& e, bool opaque, int w, int h, const std::vector<Bytes>& frames) {
        free_element_frames(e, kMaxElementFrames);
        // Loads from the offset just written, so the frames come from this call's pixels and not
        // from an earlier set.
        load_sprite_set(e, put_set(opaque, w, h, frames), 0);
    }
};

// The character drawn by glyph number g (1 .. 96) of the shared character map.
char char_of_glyph(int g) {
    // Returns the lowest character code above 0 that the shared map gives glyph g. A glyph no
    // character maps to gives '\0', which then draws no dots.
    for (int c = 1; c < 256; ++c)
        if (g_char_map[c] == g) return static_cast<char>(c);
    return '\0';
}

std::vector<Bytes> font_glyphs(int w, int h, int sx, int sy, uint8_t ink) {
    std::vector<Bytes> frames;
    // Frame g - 1 holds glyph g, so the frame order follows g_char_map and not ASCII order.
    for (int g = 1; g <= 96; ++g) {
        Bytes p = solid(w, h, 0);
        put_glyph(p, w, h, 0, 0, char_of_glyph(g), sx, sy, ink);
        frames.push_back(p);
    }
    return frames;
}

// A coded 96-glyph font in 9 x 9 cells: the 5 x 7 glyphs, advance 6 (4 for a blank).
void load_proportional_font(ResourceWriter& rw, ScreenElement& source, ScreenElement& glyphs, uint8_t* widths,
                            uint8_t ink) {
    std::vector<Bytes> cells;
    std::vector<int> advances;
    for (int g = 1; g <= 96; ++g) {
        Bytes cell = solid(9, 9, 0);
        const char ch = char_of_glyph(g);
        // Drawn one row down in the 9 x 9 cell, so the seven dot rows take rows 1 to 7.
        put_glyph(cell, 9, 9, 0, 1, ch, 1, ink);
        cells.push_back(cell);
        // The advance follows whether the font has rows for the character, which is the same test
        // put_glyph uses to draw nothing.
        advances.push_back(writers::bitmap_font_rows(ch) != nullptr ? 6 : 4);
    }
    free_element_frames(source, kMaxElementFrames);
    load_sprite_set(source, rw.put_font(9, 9, cells, advances), 0);
    // Must run after load_sprite_set, since it reads the coded set just loaded into source and
    // fills glyphs and the width table.
    unpack_font_glyphs(source, glyphs, widths);
}

std::vector<Bytes> digit_glyphs(int w, int h, int scale, uint8_t ink) {
    std::vector<Bytes> frames;
    // Eleven frames: digits 0 to 9 in frames 0 to 9, then ':' in frame 10.
    for (int d = 0; d <= 10; ++d) {
        Bytes p = solid(w, h, 0);
        put_glyph(p, w, h, 0, 0, d == 10 ? ':' : static_cast<char>('0' + d), scale, ink);
        frames.push_back(p);
    }
    return frames;
}

std::vector<Bytes> small_digit_glyphs(uint8_t ink) {
    std::vector<Bytes> frames;
    for (const auto& rows : kSmallDigits) {
        // Frames are 4 wide but only the first three columns take ink, leaving a blank column
        // between digits.
        Bytes p = solid(4, 5, 0);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (rows[y][x] == '#') p[static_cast<size_t>(y) * 4 + x] = ink;
        frames.push_back(p);
    }
    return frames;
}

void load_fonts(ResourceWriter& rw) {
    // Runs before any set is loaded into the font elements below.
    init_fonts_and_start_date(1);
    // Fonts A, B and C draw the same 5 x 7 glyphs at 1 x 1, 2 x 1 and 3 x 3 dots, in cells of 6 x
    // 8, 10 x 8 and 15 x 21.
    rw.load(g_font_a, false, 6, 8, font_glyphs(6, 8, 1, 1, gc::kInkA));
    rw.load(g_font_b, false, 10, 8, font_glyphs(10, 8, 2, 1, gc::kInkB));
    rw.load(g_font_c, false, 15, 21, font_glyphs(15, 21, 3, 3, gc::kInkC));
    load_proportional_font(rw, g_font_d_source, g_font_d, g_font_d_widths, gc::kInkD);
    load_proportional_font(rw, g_font_e_source, g_font_e, g_font_e_widths, gc::kInkE);
    rw.load(g_digit_font, false, 4, 5, small_digit_glyphs(3));
    rw.load(g_clock_digits, false, 9, 7, digit_glyphs(9, 7, 1, 5));
    rw.load(g_stopwatch_digits, false, 16, 14, digit_glyphs(16, 14, 2, 15));
    rw.load(g_marker_sprite, false, 7, 10,
            {marker_shape(7, 10, 255), marker_shape(7, 10, 3), marker_shape(7, 10, 5)});
    rw.load(g_counter_symbol, false, 18, 18, {disc(18, 18, 3, 91), disc(18, 18, 124, 255)});
    rw.load(g_shade_marker, false, 8, 8, {disc(8, 8, 15, 15)});
    std::vector<Bytes> dots;
    // Twenty-four dots in colours 101 to 124, the range set_gallery_palette gives distinct
    // colours.
    for (int k = 1; k <= 24; ++k) dots.push_back(disc(10, 10, static_cast<uint8_t>(100 + k), 255));
    rw.load(g_monitor_row_dots, false, 10, 10, dots);
}

// -------------------------------------------------------------- the palette

void set_gallery_palette() {
    writers::Palette pal{};
    for (int i = 0; i < 256; ++i) {   // a grey ramp for the colours not named
        // The grey level runs from 16 at index 0 to 16 + 40 = 56 at index 255.
        const int v = 16 + i * 40 / 255;
        pal[i * 3] = pal[i * 3 + 1] = pal[i * 3 + 2] = static_cast<uint8_t>(v);
    }
    // Indices 101 to 124 get spread-out colours. For example, k = 101 gives r = 80 + 3737 % 170 =
    // 247 and g = 90 + 5353 % 160 = 163, with b always 120.
    for (int k = 101; k <= 124; ++k) writers::set_colour_rgb8(pal, k, 80 + (k * 37) % 170, 90 + (k * 53) % 160, 120);
    struct Named {
        int index, r, g, b;
    } named[] = {
        {0, 0, 0, 0},          {255, 255, 255, 255}, {3, 250, 220, 60},   {5, 80, 220, 230},   {15, 140, 240, 120},
        {19, 18, 22, 34},      {20, 36, 44, 64},     {21, 70, 84, 116},   {23, 90, 110, 150},  {24, 170, 190, 230},
        {25, 30, 36, 60},      {26, 60, 150, 90},    {27, 110, 120, 140}, {28, 150, 160, 180}, {29, 120, 80, 150},
        {91, 240, 150, 40},    {92, 60, 200, 80},    {123, 220, 60, 200}, {124, 220, 50, 50},  {139, 90, 130, 255},
        {148, 200, 200, 210},  {153, 190, 230, 40},  {175, 250, 140, 190}, {176, 130, 30, 40}, {201, 200, 230, 255},
        {202, 255, 210, 140},  {203, 255, 255, 190}, {204, 255, 180, 120},
    };
    // The named entries are written after the ramp and the 101 to 124 range, so they override
    // those values.
    for (const Named& n : named) writers::set_colour_rgb8(pal, n.index, n.r, n.g, n.b);
    write_dac_palette(pal.data());
}

// The shaded click area's table: the screen's paper and outlines darken,
// everything else goes dark blue.
uint8_t g_shade_table[256];

// ----------------------------------------------------------- the world's bits

MonitorRowCar g_monitor_car;
CarSetup g_player_cars[4];

bool gallery_monitor_car(int32_t car, MonitorRowCar& out) {
    // Only car 0 has monitor row data; any other car reports false.
    if (car != 0) return false;
    out = g_monitor_car;
    return true;
}

// Car 0's setup is the one held for player 1.
const CarSetup* gallery_car_setup(int32_t car) { return car == 0 ? &g_player_cars[1] : nullptr; }
// Players 1 to 3 only; entry 0 of g_player_cars is never handed out.
const CarSetup* gallery_player_car(int32_t n) { return n >= 1 && n <= 3 ? &g_player_cars[n] : nullptr; }
// The time is clamped to at least 1 before dividing. For example, time 8345 gives 5000000 / 8345 =
// 599, written as "599,00"; snprintf bounds the output to 24 bytes.
void gallery_speed(int32_t time, char* buffer) { std::snprintf(buffer, 24, "%d,%02d", 5000000 / std::max(time, 1), 0); }

void set_world_words() {
    // Drivers 1 and 2 both belong to team 1, and car slots 0 and 1 point at them, so the monitor
    // and standings displays have names to show.
    std::strcpy(g_drivers[1].short_name, "ALESI");
    g_drivers[1].team = 1;
    g_drivers[1].season_points = 42;
    std::strcpy(g_drivers[2].short_name, "HILLMAN");
    g_drivers[2].team = 1;
    std::strcpy(g_teams[1].name, "Kor");
    std::strcpy(g_engines[1].name, "V10 Alpha");
    g_car_slots[0].driver = 1;
    g_car_slots[1].driver = 2;
    g_monitor_car = MonitorRowCar{1, 7, 12, 1, 1, 3012, 5544, 8345, 2990, 5500, 8120,
                                  1, 2345, 2210, 3, 9, 11, "+1.23", "+1.23", "+0.98"};
    for (int n = 1; n <= 3; ++n) {
        g_player_cars[n] = CarSetup{};
        // Player car n is race entry n - 1, and each starts from a value-initialised CarSetup.
        g_player_cars[n].race_entry = n - 1;
        g_player_cars[n].tank_capacity = 100;
        g_player_cars[n].fuel = 600000;
    }
    // Player car 2 is marked as dropped out, so the views see one player car in that state.
    g_player_cars[2].dropped_out = 1;
    // The view is reset before the gallery's four hooks are installed.
    reset_race_display_view();
    g_race_display_view.monitor_row_car = gallery_monitor_car;
    g_race_display_view.car_setup_of = gallery_car_setup;
    g_race_display_view.player_car_setup = gallery_player_car;
    g_race_display_view.format_speed = gallery_speed;
    // Every timing row is empty (-1) except row 0, which shows car 0.
    for (int32_t& car : g_timing_row_car) car = -1;
    g_timing_row_car[0] = 0;
    g_timing_point = TimingPoint::Line;
    g_session_kind = SessionKind::Race;
    set_weekend_state(WeekendState::Session);
    g_game_state = 2;
    g_player_count = 1;
}

// ------------------------------------------------------------------ layout

struct Rect {
    int32_t x, y, w, h;
    // Half-open test: rectangles that only touch do not overlap. For example, {0, 0, 10, 10} and
    // {10, 0, 5, 5} share the edge x = 10, and 10 < 10 is false.
    bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Places elements left to right in rows, around fixed places.
struct Flow {
    std::vector<Rect> taken;
    // The cursor starts 6 pixels in from the top left. row_height tracks the tallest rectangle
    // placed in the current row.
    int32_t x = 6, y = 6, row_height = 0;
    static constexpr int32_t kGap = 6;

    Rect next(int32_t w, int32_t h) {
        for (;;) {
            // When the next rectangle would pass 4 pixels short of the right edge, the row wraps:
            // x goes back to 6 and y moves down by the row's tallest height plus the gap.
            if (x + w > kScreenWidth - 4) {
                x = 6;
                y += row_height + kGap;
                row_height = 0;
            }
            const Rect r{x, y, w, h};
            // Tests the candidate against every rectangle already taken, both the fixed places and
            // earlier flow results.
            auto hit = std::find_if(taken.begin(), taken.end(), [&](const Rect& t) { return t.overlaps(r); });
            if (hit == taken.end()) {
                x += w + kGap;
                row_height = std::max(row_height, h);
                taken.push_back(r);
                return r;
            }
            // Jumps past the blocking rectangle and tries again. Repeated jumps either find a free
            // place in this row or push x past the edge, which wraps to the next row.
            x = hit->x + hit->w + kGap;
        }
    }
};

// --------------------------------------------------------- draw functions

void draw_frame(ScreenElement& e) {
    // Clipped elements take the trimmed draw and all others the guarded one. The same split
    // decides erase and present in gallery_behaviour.
    if (e.clipped)
        draw_element_trimmed(g_work_buffer, e);
    else
        draw_element_guarded(g_work_buffer, e);
}
void draw_frame_if_p1(ScreenElement& e) {
    if (e.param[0] != 0) draw_frame(e);
}
void draw_frame_if_p2(ScreenElement& e) {
    if (e.param[1] != 0) draw_frame(e);
}
void draw_two_state(ScreenElement& e) {
    // A non-zero value shows frame 1 and a zero value frame 2; the indicator's frames are loaded
    // ON first, then OFF.
    e.frame = e.value != 0 ? 1 : 2;
    draw_frame(e);
}
void draw_blinking(ScreenElement& e) {
    // Draws only while param[0] is exactly 1, so other non-zero values hide it as well.
    if (e.param[0] == 1) draw_frame(e);
}
void draw_wipe(ScreenElement& e) { copy_wipe_lines(e); }

} // namespace

// ----------------------------------------------------------------- gallery

void gallery_behaviour(ScreenElement* e, int32_t, int32_t) {
    if (g_gallery == nullptr) return;
    // Assumes e points into g_screen_elements, since the index comes from pointer subtraction.
    const int32_t index = static_cast<int32_t>(e - g_screen_elements);
    const GalleryEntry* entry = nullptr;
    // No break: with duplicate indices the last match would win, but add gives each entry its own
    // index.
    for (const GalleryEntry& candidate : g_gallery->entries)
        if (candidate.element == index) entry = &candidate;
    if (entry == nullptr) return;
    switch (g_element_message) {
    case kElementErase:
        // The digit display does not restore the background on erase. It copies the host's frame 2
        // over frame 1, both width * height bytes, and only when both frames exist.
        if (entry->kind == "number glyph display" && e->link != nullptr) {
            // The host's clean face (frame 2) back over the face the digits go into.
            ScreenElement& host = *e->link;
            if (host.frames[1] != nullptr && host.frames[2] != nullptr)
                std::memcpy(host.frames[1], host.frames[2], static_cast<size_t>(host.width) * host.height);
        } else if (e->clipped)
            restore_clipped_element_background(g_background_buffer, g_work_buffer, *e);
        else
            restore_element_rect(*e);
        break;
    case kElementDraw:
        if (entry->draw != nullptr) entry->draw(*e);
        break;
    case kElementPresent:
        // Non-clipped elements are presented only when rect_offset is non-negative and the
        // rectangle it gives lies inside 640 x 480. The offset is split as x = offset % 640 and y
        // = offset / 640; for example, 1286 gives x 6, y 2.
        if (e->clipped)
            g_present_clipped_rect(g_work_buffer, *e);
        else if (e->rect_offset >= 0 && area_inside({e->rect_offset % 640, e->rect_offset / 640, e->rect_width,
                                                     e->rect_height},
                                                    {0, 0, 640, 480}))
            g_present_rect(g_work_buffer, *e);
        break;
    default: break;
    }
}

void save_gallery_shot(const std::string& name) {
    const char* dir = std::getenv("KORVANTA_GALLERY_SHOTS");
    // Shots are written only when KORVANTA_GALLERY_SHOTS is set and not empty; the directory is
    // created on demand, and the file is named after the shot plus ".png".
    if (dir == nullptr || *dir == '\0') return;
    std::filesystem::create_directories(dir);
    plat::save_png((std::filesystem::path(dir) / (name + ".png")).string());
}

void load_gallery_fonts(ResourceFixture& fx) {
    // Loads the same fonts into a caller's fixture without building a gallery; the writer starts
    // again at offset 0x10000.
    ResourceWriter rw{fx};
    load_fonts(rw);
}

namespace {

void gallery_record_dispatch(ScreenElement* e, int32_t) {
    // Each click the game link dispatches is recorded in order, but only while a gallery exists.
    if (g_gallery != nullptr) g_gallery->dispatched.push_back(e);
}

} // namespace

ElementGallery::ElementGallery() {
    // Set first, so the behaviours installed below can already find this gallery.
    g_gallery = this;
    // The display mode is set before the palette is written and before any picture is loaded.
    plat::set_mode(plat::Mode::Vga640);
    set_gallery_palette();
    ResourceWriter rw{fixture};
    load_fonts(rw);
    set_world_words();
    // Installed before the elements are built. The loop near the end gives gallery_behaviour only
    // to elements still without a routine.
    install_element_behaviours();
    // Paper and outline map to the shadow colour and every other index to 139;
    // make_shaded_click_area receives this table.
    for (int i = 0; i < 256; ++i) g_shade_table[i] = i == gc::kPaper || i == gc::kOutline ? gc::kShadow : 139;

    Flow flow;
    // Fixed places: the fuel bar and the one-player gauge draw at places of
    // their screens; the race monitor row spans its columns; the big ones
    // and the sliding panel's path keep to the bottom.
    const Rect fuel_bar{336, 24, 113, 9}, tyre_gauge{527, 27, 66, 12}, monitor_row{80, 268, 540, 12};
    const Rect datasheet{6, 324, 200, 150}, scale{214, 326, 140, 84}, panel{476, 356, 150, 110};
    // The panel's reserved strip runs from its x to the right edge of the 640-wide screen, so
    // flowed elements stay off its sliding path.
    flow.taken = {fuel_bar, tyre_gauge, monitor_row, datasheet, scale, {panel.x, panel.y, 640 - panel.x, panel.h}};

    // Elements are numbered from 1, and element 0 is never used.
    int32_t next_element = 1;
    // Every element starts from a value-initialised ScreenElement. An input element gets the next
    // hotspot number, with an inclusive rectangle whose right and bottom are x + w - 1 and y + h -
    // 1. Non-input entries record hotspot 0.
    auto add = [&](const char* kind, Rect r, void (*draw)(ScreenElement&), bool input) -> ScreenElement& {
        const int32_t index = next_element++;
        ScreenElement& e = g_screen_elements[index];
        e = ScreenElement{};
        e.width = r.w;
        e.height = r.h;
        place_element(e, r.x, r.y, 1, 0);
        int32_t hotspot = 0;
        if (input) {
            hotspot = ++hotspot_count;
            set_hotspot_rect(hotspot, kind, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, 1);
        }
        entries.push_back({kind, index, hotspot, draw});
        return e;
    };
    auto flowed = [&](const char* kind, int32_t w, int32_t h, void (*draw)(ScreenElement&), bool input = false)
        -> ScreenElement& { return add(kind, flow.next(w, h), draw, input); };
    // Returns the latest hotspot number. Called right after flowed or add with input set, it gives
    // that element's own hotspot, so it must come after that call.
    auto id = [&]() { return hotspot_count; };
    auto sprites = [&](ScreenElement& e, bool opaque, const std::vector<Bytes>& frames) {
        // The position and size are read before the set is loaded, and the element is placed again
        // at the saved x, y afterwards.
        const int32_t x = e.x, y = e.y, w = e.width, h = e.height;
        rw.load(e, opaque, w, h, frames);
        place_element(e, x, y, 1, 0);
    };
    // Button faces are opaque sets of two frames, raised and pressed, sized to the element.
    auto buttons = [&](ScreenElement& e, const char* label) { sprites(e, true, button_faces(e.width, e.height, label)); };

    // Buttons and input kinds.
    { auto& e = flowed("press button", 44, 20, draw_frame, true); buttons(e, "PRESS"); make_press_button(e, id()); }
    { auto& e = flowed("push button", 44, 20, draw_frame, true); buttons(e, "PUSH"); make_push_button(e, id()); }
    { auto& e = flowed("repeat button", 44, 20, draw_frame, true); buttons(e, "REP"); make_repeat_button(e, id(), 30, 5); }
    { auto& e = flowed("toggle button", 44, 20, draw_frame, true); buttons(e, "TOGL"); make_toggle_button(e, id()); }
    { auto& e = flowed("small toggle button", 30, 30, draw_frame, true); buttons(e, "ST");
      make_small_toggle_button(e, e.x, e.y, id()); }
    { flowed("click area", 40, 20, nullptr, true); make_click_area(g_screen_elements[next_element - 1], id()); }
    { auto& e = flowed("select button", 44, 20, draw_frame_if_p1, true); buttons(e, "SEL");
      make_select_button(e, id(), 1); }
    { auto& e = flowed("caption button", 70, 22, draw_icon_object, true);
      sprites(e, true, {face(70, 22, "", gc::kPressed, true)});
      make_caption_button(e, id(), 1, "Caption", e.x, e.y + 4, 70, kCaptionFontB, 1); }
    { auto& e = flowed("two-caption button", 70, 22, draw_icon_object2, true);
      sprites(e, true, {face(70, 22, "", gc::kPressed, true)});
      make_two_caption_button(e, id(), 0, "One", "Two", e.x, e.y + 2, e.x, e.y + 12, 70, kCaptionFontA, 1); }
    { auto& e = flowed("hover button", 44, 20, draw_frame_if_p1, true); buttons(e, "HOVR"); make_hover_button(e, id()); }
    { auto& e = flowed("hover button two hotspots", 44, 20, draw_frame_if_p1, true); buttons(e, "HOV2");
      // Both hotspot arguments get the same hotspot number.
      make_hover_button_two_hotspots(e, id(), id()); e.param[0] = 1; }
    { auto& e = flowed("highlight image", 44, 20, draw_frame_if_p1, true); buttons(e, "HIGH");
      make_highlight_image(e, id()); e.param[0] = 1; }
    { auto& e = flowed("horizontal slider", 10, 22, draw_frame, true); buttons(e, "");
      make_horizontal_slider(e, id(), e.x, e.x + 60); }
    { auto& e = flowed("vertical slider", 22, 10, draw_frame, true); buttons(e, "");
      make_vertical_slider(e, id(), e.y, e.y + 40, 0); }
    { auto& e = flowed("stepped slider", 16, 20, draw_frame, true);
      sprites(e, true, {face(16, 20, "1", gc::kFace, false), face(16, 20, "2", gc::kFace, false),
                        face(16, 20, "3", gc::kFace, false)});
      // The constructor runs first, and frame 2 is then set on top of what it chose.
      make_stepped_slider(e, id(), e.x, e.x + 60, 3); e.frame = 2; }
    { const Rect box = flow.next(90, 34);
      auto& e = add("marked slider", {box.x + 40, box.y, 10, 8}, draw_element_with_side_lines, true);
      sprites(e, true, {solid(10, 8, 91)});
      // The knob is a 10 x 8 element at box.x + 40. Its track runs from box.x to box.x + 80,
      // inside the 90 x 34 box reserved by flow.next.
      make_marked_slider(e, box.x, box.y, box.w, box.h, id(), box.x, box.x + 80);
      // Its erase and present cover the whole track box.
      e.rect_offset = box.y * kScreenWidth + box.x; e.rect_width = box.w; e.rect_height = box.h; }
    { auto& e = flowed("double-bar slider", 10, 20, display_renderer(DisplayKind::double_bar), true); buttons(e, "");
      make_double_bar_slider(e, e.x, e.y, 60, 28, id(), e.x, e.x + 50); }
    { auto& e = flowed("marker-bar slider", 60, 26, display_renderer(DisplayKind::two_colour_frame), true);
      make_marker_bar_slider(e, id(), e.x, e.y, e.x + 59, e.y, e.y + 25, 3, 5, 15); }
    { auto& e = flowed("setup scale", 60, 20, display_renderer(DisplayKind::setup_scale));
      // Five markers, each its own hotspot, spread over the scale.
      int32_t markers[5];
      for (int32_t k = 0; k < 5; ++k) {
          markers[k] = ++hotspot_count;
          set_hotspot_rect(markers[k], "setup scale marker", e.x + 2 + 12 * k, e.y, e.x + 6 + 12 * k, e.y + 10, 1);
      }
      make_setup_scale_display(e, markers[0], markers[1], markers[2], markers[3], markers[4]); }
    { auto& knob = flowed("leader slider knob", 10, 10, draw_frame); sprites(knob, true, {solid(10, 10, 123)});
      make_picture_element(knob);
      // The knob is the element just added; the handle below refers to it by this index.
      const int32_t knob_index = next_element - 1;
      auto& e = flowed("leader slider handle", 40, 30, display_renderer(DisplayKind::leaders_slider_move), true);
      make_leader_slider_handle(e, id(), knob_index, 15, 10); }
    { auto& e = flowed("leader budget slider", 14, 50, display_renderer(DisplayKind::leaders_slider), true);
      // The top is saved before sprites re-places the element. The track then runs from top to top
      // + 40, with a start value of top + 25.
      const int32_t top = e.y;
      sprites(e, true, {face(14, 50, "", gc::kFace, false)});
      e.height = 10;   // the knob is 10 rows of the picture
      make_leader_budget_slider(e, id(), top, top + 40, top + 25); }
    { auto& e = flowed("vertical scroll bar", 12, 60, draw_vscroll_object, true);
      sprites(e, true, {face(12, 60, "", gc::kLight, false)});
      make_vertical_scrollbar(e, id(), 10); set_scrollbar_position(e, 30, 5); }
    { auto& e = flowed("horizontal scroll bar", 70, 12, draw_hscroll_object, true);
      sprites(e, true, {face(70, 12, "", gc::kLight, false)});
      make_horizontal_scrollbar(e, id(), 10); set_scrollbar_position(e, 40, 20); }
    // Modes 1 to 4 index names directly, and names[0] is never used.
    const int reveal_modes[4] = {1, 2, 3, 4};
    for (int mode : reveal_modes) {
        static const char* names[] = {"", "reveal button mode 1", "reveal button mode 2", "reveal button mode 3",
                                      "reveal button mode 4"};
        auto& e = flowed(names[mode], 100, 18, draw_reveal_button, true);
        // The height drops to 10 before loading, so the bar picture is 100 x 10. The element is
        // then placed 4 rows lower before the constructor runs.
        const int32_t x = e.x, y = e.y;
        e.height = 10;
        sprites(e, true, {bar_picture(100, 10)});
        place_element(e, x, y + 4, 1, 0);   // the constructor grows it by 8 around the picture
        make_reveal_button(e, mode, id(), x + 20);
        e.param[6] = 20;      // p7
        // Mode 3 takes 30 and 70; the other modes take 80000 and 60000. Mode 1 then overrides p9
        // to 45000.
        e.param[7] = mode == 3 ? 30 : 80000;   // p8
        e.param[8] = mode == 3 ? 70 : 60000;   // p9
        if (mode == 1) { e.param[8] = 45000; }
    }
    { auto& e = flowed("date text", 90, 14, draw_styled_text, true);
      // The same hotspot is passed for both hotspot arguments.
      make_date_advance_text(e, 90, 14, 6, id(), id()); set_element_date(e, GameDate{9, 5, 3, 1997, 0}); }
    { auto& host = flowed("number glyph host", 80, 14, draw_frame);
      Bytes clean = face(80, 14, "", gc::kFace, false);
      sprites(host, true, {clean, clean});
      make_picture_element(host);
      // The display sits 4 right and 3 down inside its 80 x 14 host and is 72 x 8.
      ScreenElement& e = add("number glyph display", {host.x + 4, host.y + 3, 72, 8}, draw_digit_string, true);
      std::vector<Bytes> glyphs;
      // Twelve 6 x 8 frames in the order of the string "1234567890.t", in ink 3.
      for (char c : std::string("1234567890.t")) { Bytes p = solid(6, 8, 0); put_glyph(p, 6, 8, 0, 0, c, 1, 3); glyphs.push_back(p); }
      rw.load(g_screen_elements[kGalleryGlyphElement], false, 6, 8, glyphs);
      make_number_glyph_display(e, &host, id(), kGalleryGlyphElement);
      // The text uses only characters that have a frame in the glyph set loaded above.
      e.text = "12.50t"; e.param[1] = 1; }
    { auto& e = flowed("shaded click area", 50, 20, draw_remap_overlay_front, true);
      // This is the table filled near the start of the constructor.
      make_shaded_click_area(e, e.x, e.y, 50, 20, id(), g_shade_table); e.param[2] = 1; }
    { auto& e = flowed("gauge control", 100, 12, draw_gauge_object, true);
      make_gauge_control(e, e.x, e.y, 100, 12, id(), kCaptionFontA, "Gauge", 92, 124, 1);
      e.param[1] = 200; e.param[2] = 50; }
    { auto& e = add("datasheet button", datasheet, display_renderer(DisplayKind::part_datasheet), true);
      Bytes sheet = face(200, 150, "DATA SHEET", gc::kPanel, false);
      sprites(e, true, {sheet}); make_datasheet_button(e, id(), nullptr);
      e.param[1] = 1; }   // open, no item: the title strip, the darkened body and the frame
    { auto& e = flowed("negotiation marker", 12, 16, draw_frame, true); sprites(e, false, {marker_shape(12, 16, 175)});
      make_negotiation_marker(e, id(), e.x + 40); }

    // Pictures.
    { auto& e = flowed("picture", 30, 20, draw_frame); sprites(e, true, {face(30, 20, "PIC", 139, false)}); make_picture_element(e); }
    { const Rect r = flow.next(30, 20);
      // A full-screen picture with the 30 x 20 "RAW" face copied in at (200, 100).
      Bytes picture = solid(640, 480, 0);
      Bytes inner = face(30, 20, "RAW", 92, false);
      for (int y = 0; y < 20; ++y) std::memcpy(&picture[static_cast<size_t>(100 + y) * 640 + 200], &inner[static_cast<size_t>(y) * 30], 30);
      const uint32_t offset = rw.put_picture(picture, 640, 480);
      auto& e = add("raw picture", r, draw_frame, false);
      make_raw_picture_element(e, r.x, r.y, 30, 20, offset);
      auto& light = add("indicator light", flow.next(30, 20), draw_frame, false);
      // The same region of the picture is overwritten, left 15 columns in colour 15 and right 15
      // in colour 124. It is then written as a second picture at a new offset.
      for (int y = 0; y < 20; ++y) for (int x = 0; x < 30; ++x) picture[static_cast<size_t>(100 + y) * 640 + 200 + x] = x < 15 ? 15 : 124;
      make_indicator_light(light, light.x, light.y, 30, 20, rw.put_picture(picture, 640, 480), "QX_E.RSC");
      // Value 1 is set after the constructor.
      light.value = 1; }
    { auto& e = flowed("static image", 30, 20, draw_frame); sprites(e, true, {face(30, 20, "STA", 139, false)}); make_static_image(e); }
    { auto& e = flowed("switchable image", 30, 20, draw_frame_if_p2); sprites(e, true, {face(30, 20, "SW", 139, false)});
      // draw_frame_if_p2 draws only while param[1] is non-zero, so it is set here.
      make_switchable_image(e); e.param[1] = 1; }
    { const Rect r = flow.next(30, 20);
      auto& e = add("frame display", r, draw_frame, false); sprites(e, true, {face(30, 20, "FD", 139, false)});
      make_frame_display(e, r.x, r.y, 30, 20, 1, 0); }
    { auto& e = flowed("two-state indicator", 30, 20, draw_two_state);
      sprites(e, true, {face(30, 20, "ON", 92, false), face(30, 20, "OFF", 124, false)}); make_two_state_indicator(e, 1); }
    { auto& e = flowed("animation", 30, 20, draw_frame);
      sprites(e, true, {face(30, 20, "A1", 139, false), face(30, 20, "A2", 139, false)}); make_animation(e, 2, 10); }
    { auto& e = flowed("random animation", 30, 20, draw_frame);
      sprites(e, true, {face(30, 20, "R1", 139, false), face(30, 20, "R2", 139, false)}); make_random_animation(e, 2, 10); }
    { auto& e = flowed("triggered animation", 30, 20, draw_frame);
      sprites(e, true, {face(30, 20, "T1", 139, false), face(30, 20, "T2", 139, false), face(30, 20, "T3", 139, false)});
      make_triggered_animation(e, 2, 0, 0, 0, 0, 0); }
    { auto& e = flowed("blinking element", 30, 20, draw_blinking); sprites(e, true, {face(30, 20, "BL", 139, false)});
      make_blinking_element(e, 1); }

    // Texts.
    { auto& e = flowed("text element", 100, 14, draw_styled_text); make_text_element(e, 100, 14, 2); e.text = "Text B"; }
    { auto& e = flowed("styled text element", 100, 10, draw_styled_text); make_styled_text_element(e, 175, 100, 10, 12);
      e.text = "Styled D"; }
    { auto& e = flowed("text element with params", 100, 8, draw_styled_text);
      make_text_element_with_params(e, e.x + 100, e.y, 100, 8, 3); e.text = "Right A"; }
    { auto& e = flowed("styled text element with params", 100, 10, draw_styled_text);
      make_styled_text_element_with_params(e, 139, e.x + 100, e.y, 100, 10, 13); e.text = "Right D"; }

    // Displays.
    { const Rect r = flow.next(40, 6); make_digit_display(add("digit display", r, draw_digit_number, false), r.x, r.y, 40, 6, 1234); }
    { const Rect r = flow.next(40, 6); make_time_display(add("time display", r, draw_lap_time_digits, false), r.x, r.y, 40, 6, 8345); }
    { const Rect r = flow.next(63, 7); make_clock_display(add("clock display", r, draw_clock_digits, false), r.x, r.y, 63, 7, 3420000 + 1500); }
    { const Rect r = flow.next(125, 14); make_short_time_display(add("short time display", r, draw_stopwatch_digits, false), r.x, r.y, 125, 14, 12345); }
    { make_race_monitor_display(add("race monitor", monitor_row, draw_timing_monitor_row, false), monitor_row.x,
                                monitor_row.y, monitor_row.w, monitor_row.h, 1); }
    { const Rect r = flow.next(110, 10);
      auto& e = add("scale marker display", r, draw_scale_marker, false);
      make_scale_marker_display(e, r.x, r.y, 110, 10, 50); e.param[0] = 1; }
    { const Rect r = flow.next(40, 20); make_timing_list_display(add("timing list", r, nullptr, false), r.x, r.y, 40, 20, 1, 0, 0); }
    { const Rect r = flow.next(40, 20); make_track_map_display(add("track map", r, nullptr, false), r.x, r.y, 40, 20, 0, 0, 0, 5); }
    { const Rect r = flow.next(40, 20); make_render_view_element(add("render view", r, nullptr, false), r.x, r.y, 40, 20); }
    { const Rect r = flow.next(40, 20); make_present_only_element(add("present-only area", r, nullptr, false), r.x, r.y, 40, 20); }
    { auto& e = flowed("mini bar", 29, 7, draw_range_bar); make_mini_bar_display(e, 50, 100, 0); }
    { auto& e = flowed("bar display", 26, 30, draw_vertical_bar);
      Bytes frame = solid(26, 30, 0);
      fill_rect(frame, 26, 0, 0, 26, 1, gc::kLight); fill_rect(frame, 26, 0, 29, 26, 1, gc::kLight);
      fill_rect(frame, 26, 0, 0, 1, 30, gc::kLight); fill_rect(frame, 26, 25, 0, 1, 30, gc::kLight);
      sprites(e, false, {frame}); make_bar_display(e, 1, 600000, 100); }
    { auto& e = flowed("bar gauge", 100, 8, display_renderer(DisplayKind::bar_gauge)); sprites(e, true, {bar_picture(100, 8)});
      make_bar_gauge_display(e, 60000, 30000, 80000); }
    { auto& e = flowed("level bar", 100, 8, draw_ratio_gauge); sprites(e, true, {bar_picture(100, 8)}); make_level_bar(e, 75000); }
    { auto& e = add("tyre and fuel gauge", tyre_gauge, draw_percent_gauge, false); sprites(e, true, {bar_picture(66, 12)});
      make_tyre_fuel_gauge(e, 40); }
    { auto& e = flowed("track outline", 40, 20, display_renderer(DisplayKind::track_map)); make_track_outline_display(e, 1); }
    { auto& e = flowed("symbol row box", 117, 22, draw_repeated_icons);
      make_symbol_row_box(e, 3);
      const int32_t x = e.x, y = e.y;
      rw.load(e, false, 18, 18, {disc(18, 18, 5, 255)});
      // The set is loaded after the constructor, and the position saved before the load is written
      // back.
      e.x = x; e.y = y; }
    { auto& e = flowed("counter box", 117, 22, draw_counter_object); make_counter_box(e, 4); e.param[6] = 1; }
    { auto& e = add("scale display", scale, draw_scale_object, false);
      Bytes picture = solid(140, 84, gc::kDark);
      fill_rect(picture, 140, 5, 78, 130, 1, gc::kLight);
      sprites(e, true, {picture}); make_scale_display(e); e.value = 80; e.param[0] = 50; e.param[1] = 20; }
    { const Rect r = flow.next(100, 10);
      auto& e = add("five-colour bar", r, draw_text_list_object, false);
      make_text_list_display(e, r.x, r.y, 100, 10, 124, 91, 3, 92, 139);
      e.param[4] = 30; e.param[5] = 20; e.param[6] = 20; e.param[7] = 15; e.param[8] = 15; }
    { auto& e = flowed("wipe display", 60, 14, draw_wipe); sprites(e, true, {face(60, 14, "WIPE", 92, false)});
      make_wipe_display(e, 50000); }
    { auto& e = add("progress bar", fuel_bar, draw_fuel_gauge_bar, false); make_progress_bar(e, 0); }
    { const Rect r = flow.next(40, 20);
      make_line_graph(add("line graph", r, display_renderer(DisplayKind::weather_graph), false), r.x, r.y, 40, 20, 1, 109, "", 0, "", 0); }
    { const Rect r = flow.next(40, 20); make_track_state_display(add("track state", r, nullptr, false), r.x, r.y, 40, 20); }
    { auto& e = flowed("weather gauges", 40, 20, nullptr); make_weather_gauges(e); }
    { auto& e = flowed("caption display", 40, 20, nullptr); make_caption_display(e, 7); }
    { const Rect r = flow.next(40, 20); make_statistics_page(add("statistics page", r, display_renderer(DisplayKind::stats_page), false), r.x, r.y, 40, 20); }
    { const Rect r = flow.next(40, 20); make_balance_page(add("balance page", r, display_renderer(DisplayKind::balance_page), false), r.x, r.y, 40, 20); }
    { const Rect r = flow.next(40, 20); make_supplier_text(add("supplier text", r, display_renderer(DisplayKind::supplier_description), false), r.x, r.y, 40, 20); }
    { const Rect r = flow.next(40, 20); make_fax_text(add("fax text", r, display_renderer(DisplayKind::fax_text), false), r.x, r.y, 40, 20); }
    { auto& e = flowed("message box element", 40, 20, nullptr); make_message_box_element(e); }
    { auto& e = flowed("standings list", 150, 30, draw_car_driver_label, true); make_standings_list(e, id(), 0, 0); }

    // The sliding panel, clip-placed at its home.
    {
        auto& e = add("sliding panel", panel, draw_frame, false);
        const uint32_t offset = rw.put_set(true, panel.w, panel.h, {face(panel.w, panel.h, "PANEL", gc::kPanel, false)});
        // Loaded by file name through the unpacked path, from the offset put_set just returned.
        load_sprite_set_unpacked(e, "QX_E.RSC", offset, 0);
        make_picture_element(e);
        // Clip-placed after make_picture_element. Being clipped, it gets no outline below, and
        // gallery_behaviour uses the clipped erase and present paths for it.
        place_element_clipped(e, panel.x, panel.y, 1, 0);
        // Its index and home position are kept on the gallery.
        slide_panel = next_element - 1;
        panel_home_x = panel.x;
        panel_home_y = panel.y;
    }

    // Every element without an installed routine answers through the gallery.
    for (const GalleryEntry& entry : entries) {
        ScreenElement& e = g_screen_elements[entry.element];
        // A routine installed by a constructor is kept; only elements without one are routed to
        // the gallery.
        if (e.behaviour == nullptr) e.behaviour = gallery_behaviour;
    }

    // The background: paper with every element's place outlined.
    std::memset(g_work_buffer, gc::kPaper, kScreenBytes);
    // The work buffer is filled with paper first. Each non-clipped element then gets a one-pixel
    // outline one pixel outside its rectangle.
    for (const GalleryEntry& entry : entries) {
        const ScreenElement& e = g_screen_elements[entry.element];
        if (e.clipped) continue;
        const PaintArea a{e.x - 1, e.y - 1, e.width + 2, e.height + 2};
        fill_area(g_work_buffer, {a.x, a.y, a.width, 1}, gc::kOutline);
        fill_area(g_work_buffer, {a.x, a.y + a.height - 1, a.width, 1}, gc::kOutline);
        fill_area(g_work_buffer, {a.x, a.y, 1, a.height}, gc::kOutline);
        fill_area(g_work_buffer, {a.x + a.width - 1, a.y, 1, a.height}, gc::kOutline);
    }
    // The background is saved before any element is drawn, so erasing an element restores paper
    // and its outline rather than another element's pixels.
    save_screen_background();
    present_screen();

    // Clicks are recorded into dispatched from here on.
    g_game_link.on_click = gallery_record_dispatch;
    start_input();
    start_game_timer();
    reset_mouse_state();
    g_timer_paused = 0;
    redraw_all();
}

ElementGallery::~ElementGallery() {
    // Stops the timer and input first, then frees frames and the race view, and clears g_gallery
    // last.
    stop_game_timer();
    stop_input();
    free_all_screen_element_frames();
    reset_race_display_view();
    g_gallery = nullptr;
}

const GalleryEntry& ElementGallery::entry(const std::string& kind) const {
    for (const GalleryEntry& e : entries)
        if (e.kind == kind) return e;
    // A missing kind is a non-fatal failure. The first entry is returned so the caller can
    // continue; the constructor always adds entries, so front() is valid.
    ADD_FAILURE() << "no gallery element of kind " << kind;
    return entries.front();
}

ScreenElement& ElementGallery::element(const std::string& kind) const {
    return g_screen_elements[entry(kind).element];
}

void ElementGallery::run_frame() { run_screen_frame(count(), hotspot_count, kGalleryAction); }

void ElementGallery::redraw_all() {
    // Every entry is marked dirty before rendering, so all of them draw in one pass.
    for (const GalleryEntry& entry : entries) g_screen_elements[entry.element].dirty = 1;
    render_screen_elements(count());
}
