/*
 * Paints every texture of the track scenes into 8-bit indexed maps, pixel by pixel. Each painter
 * function builds a Painter, whose constructor reseeds the shared random generator with that map's
 * own fixed seed, so a map's pixels depend only on its seed and on the order of the random calls
 * inside its function. Repainting the set therefore gives identical maps each time, as
 * build_materials does for every library it builds. Colours are levels 0..15 of one palette ramp,
 * chosen through lv. Texel value 0 is left outside the shapes of the tree and wood maps.
 * paint_track_textures gathers the maps, and materials later find them by name.
 */
#include "tools/scenegen/track_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/random.h"
#include "kit3d/text.h"

namespace track_textures_local {

constexpr double kPi = 3.14159265358979323846;

// Ramps of the palette: level 0 .. 15 of each.
constexpr uint8_t kGrey = 16, kGreen = 32, kRed = 48, kBlue = 64, kYellow = 80, kCyan = 96, kMagenta = 112;

// Clamps the level so a colour never leaves its ramp: lv(kGreen, 17) gives 32 + 15 = 47, and a
// negative level gives the ramp's level 0.
uint8_t lv(uint8_t ramp, int level) { return static_cast<uint8_t>(ramp + std::clamp(level, 0, 15)); }
// -n .. n, evenly.
int jitter(int n) { return random_range(-n, n); }

// Owns the map until a painter function moves it out at its end; reseeding in the constructor
// keeps each map independent of what was painted before it.
struct Painter {
    std::unique_ptr<k3d::PixelMap> map;
    Painter(const char* name, int w, int h, uint32_t seed) {
        map = k3d::allocate_pixel_map(k3d::pixel_index8, w, h);
        map->name = name;
        random_seed(seed);
    }
    int w() const { return map->width; }
    int h() const { return map->height; }
    // Both coordinates wrap, with the double modulo handling negatives: at(-1, 0) on a 64-wide map
    // is column 63. Strokes that cross an edge therefore continue on the opposite side, as on a
    // tiled texture.
    uint8_t& at(int x, int y) {
        x = ((x % w()) + w()) % w();
        y = ((y % h()) + h()) % h();
        return map->colour[static_cast<size_t>(y) * w() + x];
    }
    // Fills the half-open box from x0 to x1 and from y0 to y1; nothing is drawn when x1 <= x0 or
    // y1 <= y0.
    void rect(int x0, int y0, int x1, int y1, uint8_t c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) at(x, y) = c;
    }
};

// Grey asphalt with its grain, 4 m square a tile.
std::unique_ptr<k3d::PixelMap> asphalt() {
    Painter p("ASPHALT.8", 64, 64, 101);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A grain of 0 lifts the texel to level 6 and a grain of 1 drops it to 4, so about one
            // texel in ten is lighter and one in ten darker than the base 5.
            const int grain = random_below(10);
            p.at(x, y) = lv(kGrey, 5 + (grain == 0 ? 1 : grain == 1 ? -1 : 0));
        }
    // A few darker patches of repairs and oil.
    for (int k = 0; k < 3; ++k) {
        // Keeping x0 below 56 leaves room for the patch's six columns inside the map; within the
        // patch only two texels in three are darkened, which speckles its outline.
        const int x0 = random_below(56), y0 = random_below(48);
        for (int y = y0; y < y0 + 4 + random_below(12); ++y)
            for (int x = x0; x < x0 + 6; ++x)
                if (random_below(3) > 0) p.at(x, y) = lv(kGrey, 4);
    }
    return std::move(p.map);
}

std::unique_ptr<k3d::PixelMap> pit_concrete() {
    Painter p("PITLANE.8", 64, 64, 102);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) p.at(x, y) = lv(kGrey, 8 + (random_below(4) == 0 ? jitter(1) : 0));
    p.rect(0, 0, 64, 1, lv(kGrey, 6));    // joints of the slabs
    p.rect(31, 0, 32, 64, lv(kGrey, 6));
    // Columns 2–3 hold the white lane line and columns 60–61 the yellow one; these run along v, as
    // the slab joint at column 31 does.
    p.rect(2, 0, 4, 64, lv(kGrey, 15));   // lines of the lane
    p.rect(60, 0, 62, 64, lv(kYellow, 14));
    return std::move(p.map);
}

// A coloured and a white stripe per tile along the kerb: red, green or
// blue by the style.
std::unique_ptr<k3d::PixelMap> kerb(int style) {
    char name[24];
    std::snprintf(name, sizeof name, "KERB%d.8", style);
    Painter p(name, 16, 16, 103);
    // Style 1 gives red, 2 gives green, and any other value blue.
    const uint8_t colour = style == 1 ? kRed : style == 2 ? kGreen : kBlue;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Rows 0 and 8 are drawn two levels darker, marking the seam at the start of each
            // stripe; rows 0–7 are coloured and rows 8–15 white.
            const int edge = (y % 8 == 0) ? -2 : 0;
            p.at(x, y) = y < 8 ? lv(colour, (style == 1 ? 12 : 10) + edge) : lv(kGrey, 15 + edge);
        }
    return std::move(p.map);
}

// Mown grass in stripes along the track; climate 1 fresh, 2 deep green,
// 3 dry and yellowed.
std::unique_ptr<k3d::PixelMap> grass(int climate) {
    char name[16];
    std::snprintf(name, sizeof name, "GRASS%d.8", climate);
    // Seeds 111 to 113, one per climate, so each grass map has its own speckle.
    Painter p(name, 64, 64, 110 + climate);
    const int base = climate == 2 ? 6 : 8;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Rows 0–31 are one level darker than the base and rows 32–63 one level lighter, which
            // gives two mown stripes per tile.
            const int stripe = (y / 32) % 2 ? 1 : -1;
            int l = base + stripe + (random_below(4) == 0 ? jitter(1) : 0);
            uint8_t c = lv(kGreen, l);
            // In the dry climate one texel in three turns yellow, one level below the green it
            // replaces.
            if (climate == 3 && random_below(3) == 0) c = lv(kYellow, l - 1);
            if (climate == 1 && random_below(120) == 0) c = lv(kYellow, 12);   // a flower or a dry spot
            p.at(x, y) = c;
        }
    return std::move(p.map);
}

std::unique_ptr<k3d::PixelMap> gravel() {
    Painter p("GRAVEL.8", 64, 64, 104);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // One texel in ten is a grey stone at levels 7..11; the rest are yellow at 8..12.
            const int r = random_below(10);
            p.at(x, y) = r == 0 ? lv(kGrey, 9 + jitter(2)) : lv(kYellow, 10 + jitter(2));
        }
    return std::move(p.map);
}

// Armco on posts in front of a concrete wall; 4 m along (u), the
// barrier's height (v from the top).
std::unique_ptr<k3d::PixelMap> armco() {
    Painter p("ARMCO.8", 32, 16, 105);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) p.at(x, y) = lv(kGrey, 7 + (random_below(5) == 0 ? -1 : 0));
    // Each rail is four rows high, rows 3–6 and 9–12: a bright top edge, a level-11 body and a
    // shadow along the bottom row.
    for (int band : {3, 9}) {
        p.rect(0, band, 32, band + 4, lv(kGrey, 11));
        p.rect(0, band, 32, band + 1, lv(kGrey, 14));
        p.rect(0, band + 3, 32, band + 4, lv(kGrey, 9));
    }
    p.rect(0, 0, 32, 2, lv(kBlue, 10));
    p.rect(14, 2, 17, 16, lv(kGrey, 5));   // a post
    return std::move(p.map);
}

// Stacked tyres, a white band every other stack.
std::unique_ptr<k3d::PixelMap> tyre_wall() {
    Painter p("TYREWALL.8", 32, 16, 106);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            // The map is divided into cells 8 columns wide and 4 rows high; a cell's first column
            // and first row are drawn black as the gap between tyres, and columns 3–4 are one
            // level brighter.
            const int cx = x % 8, cy = y % 4;
            const bool rim = cx == 0 || cy == 0;
            p.at(x, y) = lv(kGrey, rim ? 0 : 2 + (cx == 3 || cx == 4 ? 1 : 0));
        }
    // Rows 6–7 of the first 8-column stack are painted white and those of the third stack red.
    p.rect(0, 6, 8, 8, lv(kGrey, 15));
    p.rect(16, 6, 24, 8, lv(kRed, 12));
    return std::move(p.map);
}

// Rows of spectators in bright clothes on grey steps.
std::unique_ptr<k3d::PixelMap> crowd() {
    Painter p("CROWD.8", 64, 64, 107);
    const uint8_t shirts[] = {kRed, kBlue, kYellow, kCyan, kMagenta, kGreen, kGrey};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) p.at(x, y) = lv(kGrey, (y % 8) == 7 ? 10 : 4);
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 64; x += 2) {
            // Two seats in ten stay empty and show the bare step.
            if (random_below(10) < 2) continue;   // an empty seat
            const uint8_t shirt = shirts[random_below(6)];
            const int y = row * 8 + 1 + random_below(1);
            // The shirt fills rows y+2 to y+5 of the two columns; the four texels above form the
            // head.
            p.rect(x, y + 2, x + 2, y + 6, lv(shirt, 9 + jitter(3)));
            p.at(x, y) = lv(kRed, 13);            // a face
            p.at(x + 1, y) = lv(kYellow, 14);
            p.at(x, y + 1) = lv(kRed, 12);
            p.at(x + 1, y + 1) = lv(kRed, 13);
        }
    return std::move(p.map);
}

// One bay of the pit building, 6 m wide and 8 m high: offices with
// windows above, a coloured band and the open garage below.
std::unique_ptr<k3d::PixelMap> garage() {
    Painter p("GARAGE.8", 64, 64, 108);
    // Rows 0–27 hold the office storey, with three windows starting at columns 4, 24 and 44; rows
    // 28–31 hold the red band, and the garage wall runs from row 32 down.
    p.rect(0, 0, 64, 28, lv(kGrey, 13));
    for (int x = 4; x < 64; x += 20) p.rect(x, 6, x + 16, 22, lv(kBlue, 6));
    for (int x = 4; x < 64; x += 20) p.rect(x, 6, x + 16, 8, lv(kBlue, 11));
    p.rect(0, 28, 64, 32, lv(kRed, 11));
    p.rect(0, 32, 64, 64, lv(kGrey, 11));
    p.rect(4, 36, 60, 64, lv(kGrey, 2));      // the opening
    p.rect(4, 36, 60, 38, lv(kGrey, 14));     // its lights
    // The shades alternate by column: x = 8, 20, 32, 44 give (x/12) % 2 = 0, 1, 0, 1, so levels 4,
    // 5, 4, 5.
    for (int x = 8; x < 56; x += 12) p.rect(x, 46, x + 6, 64, lv(kGrey, 4 + (x / 12) % 2));   // tools and tyres inside
    return std::move(p.map);
}

std::unique_ptr<k3d::PixelMap> pit_wall() {
    Painter p("PITWALL.8", 64, 16, 109);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) p.at(x, y) = lv(kGrey, 13 + (random_below(6) == 0 ? -1 : 0));
    // A blue band across rows 5–8 and a joint line at column 31.
    p.rect(0, 5, 64, 9, lv(kBlue, 9));
    p.rect(31, 0, 32, 16, lv(kGrey, 9));
    return std::move(p.map);
}

// Advertising boards: a brand in big letters on its colour.
std::unique_ptr<k3d::PixelMap> ad_board(int k) {
    static const char* const kBrands[kAdBoards] = {"VELOX", "NORDA", "MAXOIL", "RIVA", "ALTEC", "SOLIS"};
    static const uint8_t kColours[kAdBoards][2] = {{kRed, kGrey}, {kBlue, kYellow}, {kYellow, kRed},
                                                   {kGreen, kGrey}, {kGrey, kRed}, {kCyan, kBlue}};
    char name[16];
    std::snprintf(name, sizeof name, "AD%d.8", k + 1);
    Painter p(name, 128, 32, 120 + k);
    // On a grey board the background is nearly black (level 2) and grey ink is white (level 15);
    // on coloured boards the background is level 10 and the ink level 13.
    const uint8_t back = lv(kColours[k][0], kColours[k][0] == kGrey ? 2 : 10);
    const uint8_t ink = lv(kColours[k][1], kColours[k][1] == kGrey ? 15 : 13);
    p.rect(0, 0, 128, 32, back);
    p.rect(0, 0, 128, 2, lv(kGrey, 15));
    p.rect(0, 30, 128, 32, lv(kGrey, 15));
    // The kit's large font, scaled up as far as the board allows.
    auto text = k3d::allocate_pixel_map(k3d::pixel_index8, 64, 12);
    k3d::fill_pixel_map(*text, 0);
    k3d::draw_text(*text, 0, 1, 1, k3d::Font::large, kBrands[k]);
    const int width = k3d::text_width(k3d::Font::large, kBrands[k]);
    // The scale stays between 1 and 3: a text 40 wide gives 120 / 40 = 3 and is drawn 120 wide
    // from x0 = 4, while a text 50 wide gives scale 2 and starts at x0 = (128 − 100) / 2 = 14.
    const int scale = std::max(1, std::min(3, 120 / std::max(width, 1)));
    const int x0 = (128 - width * scale) / 2, y0 = (32 - 8 * scale) / 2;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < width; ++x)
            if (text->colour[static_cast<size_t>(y) * 64 + x]) p.rect(x0 + x * scale, y0 + y * scale, x0 + (x + 1) * scale,
                                                                    y0 + (y + 1) * scale, ink);
    return std::move(p.map);
}

// House fronts, 8 m wide and 8 m (two storeys) high a tile: 1 plaster,
// 2 brick, 3 glass offices.
std::unique_ptr<k3d::PixelMap> house(int kind) {
    char name[16];
    std::snprintf(name, sizeof name, "HOUSE%d.8", kind);
    Painter p(name, 64, 64, 130 + kind);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t c;
            // Plaster is yellow with a few darker texels. Brick draws mortar on every fourth row
            // and every eighth column, shifted four columns on alternate courses. Glass offices
            // use a flat grey as the base.
            if (kind == 1) c = lv(kYellow, 12 + (random_below(8) == 0 ? -1 : 0));
            else if (kind == 2) c = (y % 4 == 3 || (x + (y / 4) % 2 * 4) % 8 == 0) ? lv(kGrey, 10) : lv(kRed, 7 + jitter(1));
            else c = lv(kGrey, 9);
            p.at(x, y) = c;
        }
    // Two floors of four columns, each 16 texels wide and 32 high. Glass fronts fill almost every
    // cell with a pane that has a bright top strip. Other fronts get an 8 by 14 framed window with
    // a central bar, and one window in three is lit at level 8 instead of 4.
    for (int floor = 0; floor < 2; ++floor)
        for (int col = 0; col < 4; ++col) {
            const int x = col * 16 + 4, y = floor * 32 + 8;
            if (kind == 3) {
                p.rect(col * 16 + 1, floor * 32 + 2, col * 16 + 15, floor * 32 + 30, lv(kCyan, 6 + (col + floor) % 3));
                p.rect(col * 16 + 1, floor * 32 + 2, col * 16 + 15, floor * 32 + 4, lv(kCyan, 12));
            } else {
                p.rect(x - 1, y - 1, x + 9, y + 15, lv(kGrey, 14));
                p.rect(x, y, x + 8, y + 14, lv(kBlue, 4 + (random_below(3) == 0 ? 4 : 0)));
                p.rect(x + 3, y, x + 5, y + 14, lv(kGrey, 14));
            }
        }
    return std::move(p.map);
}

std::unique_ptr<k3d::PixelMap> roof(const char* name, uint8_t ramp, int level) {
    // Every fourth row is two levels darker, marking courses of sheets or tiles, and one texel in
    // six is one level darker still.
    Painter p(name, 32, 32, 140 + ramp);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) p.at(x, y) = lv(ramp, level + ((y % 4) == 0 ? -2 : 0) + (random_below(6) == 0 ? -1 : 0));
    return std::move(p.map);
}

std::unique_ptr<k3d::PixelMap> water() {
    Painter p("WATER.8", 64, 64, 150);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The waves run with a period of 16 rows, and their phase bends with one sine period
            // across the 64 columns, so the map tiles both ways. Their amplitude of 1.4 levels
            // rounds to between −1 and +1, giving levels 6..8.
            const double wave = std::sin(2 * kPi * (y / 16.0 + 0.5 * std::sin(2 * kPi * x / 64.0)));
            int l = 7 + static_cast<int>(std::lround(wave * 1.4));
            if (random_below(90) == 0) l = 13;   // a glint
            p.at(x, y) = lv(kBlue, l);
        }
    return std::move(p.map);
}

// The digits 0..9 for the cars' start numbers: black on white plates, 24
// columns each, the kit's large font three times its size.
std::unique_ptr<k3d::PixelMap> digits() {
    Painter p("DIGITS.8", 256, 32, 153);
    p.rect(0, 0, 256, 32, lv(kGrey, 15));
    auto glyph = k3d::allocate_pixel_map(k3d::pixel_index8, 8, 10);
    for (int d = 0; d < 10; ++d) {
        k3d::fill_pixel_map(*glyph, 0);
        const char text[2] = {static_cast<char>('0' + d), 0};
        k3d::draw_text(*glyph, 0, 0, 1, k3d::Font::large, text);
        const int w = k3d::text_width(k3d::Font::large, text);
        // Digit d takes columns d*24 to d*24+23, with its tripled glyph centred in them: a glyph 6
        // wide starts at d*24 + 3. The ten plates use 240 of the 256 columns.
        const int x0 = d * 24 + (24 - 3 * w) / 2, y0 = 4;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < w; ++x)
                if (glyph->colour[static_cast<size_t>(y) * 8 + x]) p.rect(x0 + 3 * x, y0 + 3 * y, x0 + 3 * x + 3, y0 + 3 * y + 3, lv(kGrey, 0));
        p.rect(d * 24, 0, d * 24 + 1, 32, lv(kGrey, 11));   // the plates' edges
    }
    return std::move(p.map);
}

// Paint on the road and a marshal's flag: one colour, a little worn.
std::unique_ptr<k3d::PixelMap> plain(const char* name, uint8_t ramp, int level) {
    // Seeds 168 for PAINT and 232 for FLAG; one texel in five is one level darker.
    Painter p(name, 8, 8, 152 + ramp);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) p.at(x, y) = lv(ramp, level - (random_below(5) == 0 ? 1 : 0));
    return std::move(p.map);
}

std::unique_ptr<k3d::PixelMap> chequer() {
    Painter p("CHEQUER.8", 64, 16, 151);
    // Squares of 8 by 8 texels, alternating black and white, which makes eight squares across and
    // two down.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) p.at(x, y) = ((x / 8 + y / 8) % 2) ? lv(kGrey, 1) : lv(kGrey, 15);
    return std::move(p.map);
}

// Trees on transparent texels, standing on the map's bottom row.
std::unique_ptr<k3d::PixelMap> fir() {
    Painter p("TANNE.8", 32, 64, 160);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            // The distance from the centre line between columns 15 and 16.
            const float dx = std::fabs(x - 16 + 0.5f);
            uint8_t c = 0;
            // Tiers of branches, each wider at its bottom.
            const float tier = static_cast<float>(y % 12) / 12.0f;
            // The half width grows with y and widens again toward the bottom of each 12-row tier:
            // at y = 47, tier 11/12 gives 49 × 0.26 × 1.025 ≈ 13 texels. Rows 56–63 carry only the
            // trunk, two texels either side of the centre.
            if (y < 56 && dx < (y + 2) * 0.26f * (0.75f + 0.3f * tier))
                c = lv(kGreen, 3 + static_cast<int>(tier * 3) + (random_below(4) == 0 ? 1 : 0) - (dx > 6 ? 1 : 0));
            else if (y >= 56 && dx < 2) c = lv(kYellow, 4);
            p.at(x, y) = c;
        }
    return std::move(p.map);
}

std::unique_ptr<k3d::PixelMap> palm() {
    Painter p("PALME.8", 64, 64, 161);
    for (int y = 20; y < 64; ++y) {   // a leaning trunk
        // The trunk sways with height: at y = 63 it stands at column 32, and at the crown row 20
        // at 32 + int(4·sin(44/30)) = 35.
        const int x = 32 + static_cast<int>(4 * std::sin((64 - y) / 30.0));
        p.rect(x - 1, y, x + 2, y + 1, lv(kYellow, 5 + (y % 3 == 0 ? 2 : 0)));
    }
    for (int f = 0; f < 7; ++f) {   // fronds drooping from the crown
        // Seven fronds spread from 0.1π to 0.9π. Each runs 26 steps outward from (33, 20) and
        // droops by t²·14 rows toward its tip. Each frond is three rows thick, with a brighter
        // middle row.
        const double a = kPi * (0.1 + 0.8 * f / 6.0);
        for (int s = 0; s < 26; ++s) {
            const double t = s / 26.0;
            const int x = 33 + static_cast<int>(std::cos(a) * s * 1.1);
            const int y = 20 - static_cast<int>(std::sin(a) * s * 0.7) + static_cast<int>(t * t * 14);
            for (int k = -1; k <= 1; ++k)
                if (y + k >= 0 && y + k < 64) p.at(x, y + k) = lv(kGreen, 5 + (s % 3) + (k == 0 ? 2 : 0));
        }
    }
    return std::move(p.map);
}

std::unique_ptr<k3d::PixelMap> poplar() {
    Painter p("POPPEL.8", 32, 64, 162);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = std::fabs(x - 16 + 0.5f);
            // The half width follows 7·sin(π(y+3)/62): about 1 at the top and 7 near row 28. The
            // left half is painted one level lighter than the right.
            const float half = y < 56 ? 7.0f * std::sin(kPi * (y + 3) / 62.0f) : 1.5f;
            uint8_t c = 0;
            if (y < 56 && dx < half - (random_below(3) == 0 ? 1 : 0)) c = lv(kGreen, 6 + jitter(2) + (x < 16 ? 1 : 0));
            else if (y >= 56 && dx < 1.5f) c = lv(kYellow, 4);
            p.at(x, y) = c;
        }
    return std::move(p.map);
}

// A round crown on a short trunk (the broad-leaved tree), or a bush.
std::unique_ptr<k3d::PixelMap> round_tree(const char* name, int size, bool trunk, uint32_t seed, int level) {
    Painter p(name, size, size, seed);
    // For the 64-texel broad-leaved tree the crown radius is 23 and its centre is at row 25.6. The
    // bush uses a larger, lower circle, and the seven sine lumps vary the outline by up to 12
    // percent.
    const float r = size * (trunk ? 0.36f : 0.46f);
    const float cy = trunk ? size * 0.4f : size * 0.54f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x - size / 2.0f + 0.5f, dy = y - cy;
            const float lumps = 1.0f + 0.12f * std::sin(std::atan2(dy, dx) * 7.0f);
            uint8_t c = 0;
            if (dx * dx + dy * dy < r * r * lumps * lumps) {
                const int light = dx < 0 && dy < 0 ? 2 : 0;   // the sun from the upper left
                c = lv(kGreen, level + light + jitter(1));
            } else if (trunk && y > cy && std::fabs(dx) < size / 32.0f + 1) {
                c = lv(kYellow, 4);
            }
            p.at(x, y) = c;
        }
    return std::move(p.map);
}

// The edge of a wood: tree tops against the sky above dark trunks, 40 m
// wide and 16 m high a tile.
std::unique_ptr<k3d::PixelMap> wood() {
    Painter p("WALD.8", 128, 32, 163);
    for (int x = 0; x < 128; ++x) {
        // The height of the tree line comes from two sines plus jitter. Above it the texels stay
        // 0; below it the trunks past row 24 are darker, and the first four columns of every 16
        // are one level darker.
        const double top = 6 + 3 * std::sin(2 * kPi * x / 16.0) + 2 * std::sin(2 * kPi * x / 7.0 + 1) + jitter(1);
        for (int y = 0; y < 32; ++y)
            p.at(x, y) = y < top ? 0 : lv(kGreen, (y > 24 ? 2 : 4) + (random_below(3) == 0 ? 1 : 0) + (x % 16 < 4 ? -1 : 0));
    }
    return std::move(p.map);
}

} // namespace track_textures_local

// Every kerb style 1..kKerbColours and every climate 1..3 gets a map, named as the KERB%d and
// GRASS%d patterns of the material table expect; each name must match a material's texture name
// exactly to be found.
std::vector<std::unique_ptr<k3d::PixelMap>> paint_track_textures() {
    using namespace track_textures_local;
    std::vector<std::unique_ptr<k3d::PixelMap>> out;
    out.push_back(fir());
    out.push_back(asphalt());
    out.push_back(pit_concrete());
    for (int k = 1; k <= kKerbColours; ++k) out.push_back(kerb(k));
    for (int c = 1; c <= 3; ++c) out.push_back(grass(c));
    out.push_back(gravel());
    out.push_back(armco());
    out.push_back(tyre_wall());
    out.push_back(crowd());
    out.push_back(garage());
    out.push_back(pit_wall());
    for (int k = 0; k < kAdBoards; ++k) out.push_back(ad_board(k));
    for (int k = 1; k <= 3; ++k) out.push_back(house(k));
    out.push_back(roof("ROOF.8", kGrey, 8));
    out.push_back(roof("TILES.8", kRed, 8));
    out.push_back(water());
    out.push_back(chequer());
    out.push_back(plain("PAINT.8", kGrey, 15));
    out.push_back(plain("FLAG.8", kYellow, 14));
    out.push_back(digits());
    out.push_back(palm());
    out.push_back(poplar());
    out.push_back(round_tree("LAUB.8", 64, true, 164, 5));
    out.push_back(round_tree("BUSCH.8", 32, false, 165, 6));
    out.push_back(wood());
    return out;
}
