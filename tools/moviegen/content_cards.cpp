/*
 * Draws the films' pictures and the clips' frames onto canvases, each with a small palette of its
 * own, and synthesises the film sound. A film palette holds a 14-entry sky ramp per theme plus
 * fixed inks. Each picture is a road scene in which the kerbs, the centre dashes and the car's
 * position all follow the picture index, so successive pictures animate. The sound keeps its
 * oscillator phase in the caller's variable, so records must be made in order with one shared
 * phase.
 */
#include "tools/moviegen/content_cards.h"

#include "development/factory_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/movie_format.h"

namespace content_cards_local {

// Film colours: 1..14 the sky ramp, then fixed inks.
constexpr uint8_t kSkyFirst = 1;
constexpr int kSkyBands = 14;
constexpr uint8_t kWhite = 17;
constexpr uint8_t kYellow = 18;
constexpr uint8_t kCarBody = 19;
constexpr uint8_t kRoad = 20;
constexpr uint8_t kKerbRed = 21;
constexpr uint8_t kTyre = 22;
constexpr uint8_t kShadow = 23;
constexpr uint8_t kGrass = 24;

struct Rgb {
    int r, g, b;
};

// Dark and light end of the sky ramp, and the car's colour, per theme (6-bit).
struct Theme {
    Rgb dark, light, car;
};
// Indexed by FilmCard::theme; make_film_palette clamps an out-of-range theme to the first or last
// row.
const Theme kThemes[] = {
    {{2, 4, 18}, {20, 36, 60}, {56, 8, 6}},     // 0 intro: night blue to morning
    {{14, 8, 2}, {62, 48, 12}, {58, 58, 60}},   // 1 trophy: brown to gold
    {{18, 2, 2}, {62, 36, 8}, {60, 60, 20}},    // 2 title: red to orange
    {{4, 4, 6}, {40, 40, 44}, {10, 30, 56}},    // 3 credits: greys
    {{6, 2, 10}, {30, 28, 34}, {24, 24, 26}},   // 4 lost: dusk
    {{4, 12, 6}, {26, 48, 58}, {56, 8, 6}},     // 5 circuit: green to sky
};

// Writes entry i as three consecutive bytes; values pass through unchanged, so they must already
// be 6-bit.
void set_rgb(CardPalette& p, int i, Rgb c) {
    p[i * 3] = static_cast<uint8_t>(c.r);
    p[i * 3 + 1] = static_cast<uint8_t>(c.g);
    p[i * 3 + 2] = static_cast<uint8_t>(c.b);
}

// Clears the low bit so positions land on even pixels, rounding down: 7 gives 6 and -65 gives -66.
int even(int v) { return v & ~1; }

// The largest scale (4, 3 or 2) at which the text fits the width.
int fitting_scale(int width, const std::string& text) {
    // Scale 1 is returned without being measured, so a text too long even at scale 2 may still be
    // wider than the width.
    for (int scale : {4, 3, 2})
        if (measure_card_text(scale, text) <= width) return scale;
    return 1;
}

// Parts are placed relative to (x, y); the body pieces span x - 4 .. x + 60 across, and the tyres
// are drawn last so they sit over the chassis.
void draw_car(Canvas& c, int x, int y, uint8_t body, uint8_t tyre, uint8_t ink) {
    fill_card_rect(c, x, y + 4, 56, 8, body);          // chassis
    fill_card_rect(c, x + 50, y + 6, 10, 4, body);     // nose
    fill_card_rect(c, x + 20, y, 14, 4, ink);          // cockpit and driver
    fill_card_rect(c, x - 4, y - 2, 6, 8, body);       // rear wing
    fill_card_disc(c, x + 10, y + 14, 6, tyre);
    fill_card_disc(c, x + 46, y + 14, 6, tyre);
}

} // namespace content_cards_local

CardPalette make_film_palette(int theme) {
    using namespace content_cards_local;
    const Theme& t = kThemes[std::clamp(theme, 0, static_cast<int>(std::size(kThemes)) - 1)];
    CardPalette p{};
    for (int i = 0; i < kSkyBands; ++i) {
        // k spreads the 14 bands over 0..63, so band 0 is the dark end and band 13 the light end;
        // e.g. band 1 gives k = 63 / 13 = 4, and theme 0's red (2 to 20) becomes 2 + 18 * 4 / 63 =
        // 3.
        const int k = i * 63 / (kSkyBands - 1);
        set_rgb(p, kSkyFirst + i, {t.dark.r + (t.light.r - t.dark.r) * k / 63, t.dark.g + (t.light.g - t.dark.g) * k / 63,
                                   t.dark.b + (t.light.b - t.dark.b) * k / 63});
    }
    set_rgb(p, kWhite, {63, 63, 63});
    set_rgb(p, kYellow, {63, 54, 10});
    set_rgb(p, kCarBody, t.car);
    set_rgb(p, kRoad, {22, 22, 24});
    set_rgb(p, kKerbRed, {50, 6, 6});
    set_rgb(p, kTyre, {4, 4, 4});
    set_rgb(p, kShadow, {1, 1, 3});
    set_rgb(p, kGrass, {8, 28, 8});
    return p;
}

Canvas draw_film_picture(const FilmCard& film, int picture) {
    using namespace content_cards_local;
    Canvas c(kMovieWidth, kMovieHeight);
    // Two pictures per record; the floor of 1 keeps the car's division below from dividing by
    // zero.
    const int pictures = std::max(1, 2 * film.records);
    // Sky in bands of ten rows, grass, road with kerbs and a dashed line.
    for (int y = 0; y < 130; ++y) std::fill(c.row(y), c.row(y) + c.width, static_cast<uint8_t>(kSkyFirst + y / 10));
    fill_card_rect(c, 0, 130, c.width, 10, kGrass);
    fill_card_rect(c, 0, 140, c.width, 50, kRoad);
    fill_card_rect(c, 0, 190, c.width, 10, kGrass);
    // Kerbs move 8 pixels per picture, so the 32-pixel red-white pattern repeats every four
    // pictures; starting at -32 keeps the shifted left edge covered.
    const int scroll = (picture * 8) % 32;
    for (int x = -32; x < c.width + 32; x += 32) {
        fill_card_rect(c, x - scroll, 140, 16, 4, kKerbRed);
        fill_card_rect(c, x - scroll + 16, 140, 16, 4, kWhite);
        fill_card_rect(c, x - scroll, 186, 16, 4, kWhite);
        fill_card_rect(c, x - scroll + 16, 186, 16, 4, kKerbRed);
    }
    // The centre dashes have a 48-pixel period, so they repeat every six pictures.
    for (int x = -48; x < c.width + 48; x += 48) fill_card_rect(c, x - (picture * 8) % 48, 164, 24, 2, kWhite);

    // The title is fitted to 300 pixels and centred on an even x; its shadow is drawn 2 pixels
    // down-right first, then the white text over it.
    const int title_scale = fitting_scale(300, film.title);
    const int title_y = 26;
    const int tx = even((c.width - measure_card_text(title_scale, film.title)) / 2);
    draw_card_text(c, tx + 2, title_y + 2, title_scale, kShadow, film.title);
    draw_card_text(c, tx, title_y, title_scale, kWhite, film.title);
    // The subtitle never exceeds scale 2 and sits 7 rows per title scale plus 16 below the title's
    // top.
    const int sub_scale = std::min(2, fitting_scale(300, film.subtitle));
    draw_card_text_centred(c, title_y + 7 * title_scale + 16, sub_scale, kYellow, film.subtitle);

    // The car crosses the screen once over the film.
    const int x = even(-64 + picture * (c.width + 96) / pictures);
    draw_car(c, x, 152, kCarBody, kTyre, kWhite);
    return c;
}

std::vector<uint8_t> make_film_sound(const FilmCard& film, int record, double& phase) {
    std::vector<uint8_t> out(kMovieSoundBytes);
    // n is the sample's place in the whole film, so pitch and envelope run across records instead
    // of restarting in each.
    const int total = kMovieSoundBytes * std::max(1, film.records);
    for (int i = 0; i < kMovieSoundBytes; ++i) {
        const int n = record * kMovieSoundBytes + i;
        const double progress = static_cast<double>(n) / total;
        // An engine note rising as the car passes, with soft start and end.
        const double hz = 90.0 + 160.0 * progress;
        // Phase advances by hz / rate per sample and wraps to 0..1; because it lives in the
        // caller's variable, the wave continues across records without a jump.
        phase += hz / kMovieSoundRate;
        phase -= std::floor(phase);
        const double saw = 2.0 * phase - 1.0;
        const double second = std::sin(2.0 * 3.14159265358979 * 2.0 * phase);
        // Fades in over the film's first 2000 samples and out over its last 2000.
        const double envelope = std::min({1.0, n / 2000.0, (total - n) / 2000.0});
        // Centred on 128 for unsigned samples; the peak deviation is 34 + 14 = 48, so values stay
        // within 80..176.
        const double v = 128.0 + envelope * (34.0 * saw + 14.0 * second);
        out[i] = static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
    }
    return out;
}

namespace content_cards_local {

// Clip colours.
constexpr uint8_t kClipDark = 1;
constexpr uint8_t kClipGrey = 2;
constexpr uint8_t kClipLight = 3;
constexpr uint8_t kClipWhite = 4;
constexpr uint8_t kClipRed = 5;
constexpr uint8_t kClipYellow = 6;
constexpr uint8_t kClipGreen = 7;
constexpr uint8_t kClipBlue = 8;
constexpr uint8_t kClipSteel = 9;
constexpr uint8_t kClipOrange = 10;

} // namespace content_cards_local

CardPalette make_clip_palette() {
    using namespace content_cards_local;
    // Only entries 1..10 are set; the rest stay black.
    CardPalette p{};
    set_rgb(p, kClipDark, {6, 6, 8});
    set_rgb(p, kClipGrey, {24, 24, 26});
    set_rgb(p, kClipLight, {44, 44, 46});
    set_rgb(p, kClipWhite, {63, 63, 63});
    set_rgb(p, kClipRed, {52, 8, 6});
    set_rgb(p, kClipYellow, {62, 52, 8});
    set_rgb(p, kClipGreen, {10, 32, 10});
    set_rgb(p, kClipBlue, {12, 24, 50});
    set_rgb(p, kClipSteel, {34, 38, 44});
    set_rgb(p, kClipOrange, {52, 30, 12});
    return p;
}

Canvas draw_clip_frame(const ClipCard& clip, int frame) {
    using namespace content_cards_local;
    Canvas c(clip.width, clip.height, kClipDark);
    const int frames = std::max(1, clip.frames);
    if (clip.kind == "mill") {
        // The factory's milling machine (development/factory_layout.h): the
        // head comes down on the blank, chips fly, and it goes up again.
        namespace F = factory_layout;
        auto box = [&](const F::Box& b, int dy, uint8_t colour) { fill_card_rect(c, b.x, b.y + dy, b.w, b.h, colour); };
        // The head goes down over the first half of the frames and back up over the second: with
        // 20 frames half is 10, frames 5 and 15 both give step 5 and dy = even(kMillTravel / 2),
        // and frame 10 is the lowest.
        const int half = std::max(1, frames / 2);
        const int step = frame < half ? frame : frames - frame;
        const int dy = even(F::kMillTravel * step / half);
        // Fixed parts are drawn first and the moving ones last, shifted by dy, so the head
        // overlaps what lies beneath it.
        box(F::kMillBase, 0, kClipGrey);
        box(F::kMillColumnLeft, 0, kClipSteel);
        box(F::kMillColumnRight, 0, kClipSteel);
        box(F::kMillBeam, 0, kClipSteel);
        box(F::kMillTable, 0, kClipGrey);
        box(F::kMillBlank, 0, kClipOrange);
        box(F::kMillHead, dy, kClipLight);
        box(F::kMillStripe, dy, kClipYellow);
        box(F::kMillSpindle, dy, kClipLight);
        box(F::kMillCutter, dy, kClipWhite);
        // Chips show only at the lowest point: six specks 14 pixels apart, at 8, 14 and 20 pixels
        // above the blank.
        if (step == half) {
            const int y = F::kMillBlank.y;
            for (int k = 0; k < 6; ++k)
                fill_card_rect(c, F::kMillBlank.x + 4 + k * 14, y - 8 - (k % 3) * 6, 4, 4, kClipYellow);
        }
    } else if (clip.kind == "tunnel") {
        // Air lines streaming past a car that stands still.
        for (int line = 0; line < 9; ++line) {
            // Nine streams spaced evenly from row 24 to height - 24; the dashes shift 8 pixels a
            // frame with a 32-pixel period.
            const int y = 24 + line * (c.height - 48) / 8;
            for (int x = -32; x < c.width + 32; x += 32) fill_card_rect(c, x + (frame * 8) % 32, y, 16, 2, kClipBlue);
        }
        const int cx = c.width / 2 - 60;
        const int cy = c.height / 2 - 16;
        fill_card_rect(c, cx, cy + 8, 120, 16, kClipRed);
        fill_card_rect(c, cx + 100, cy + 12, 24, 8, kClipRed);
        fill_card_rect(c, cx + 44, cy, 24, 8, kClipWhite);
        fill_card_rect(c, cx - 8, cy - 4, 12, 16, kClipRed);
        fill_card_disc(c, cx + 20, cy + 28, 12, kClipDark);
        fill_card_disc(c, cx + 96, cy + 28, 12, kClipDark);
        fill_card_rect(c, 0, c.height - 12, c.width, 12, kClipGrey);
        draw_card_text(c, 8, 8, 2, kClipWhite, clip.label);
    } else {
        // A race scene: the track, and a car crossing it, with the clip's name.
        fill_card_rect(c, 0, 0, c.width, c.height, kClipGreen);
        fill_card_rect(c, 0, c.height / 2 - 8, c.width, 40, kClipGrey);
        for (int x = 0; x < c.width; x += 16) fill_card_rect(c, x, c.height / 2 - 8, 8, 2, kClipWhite);
        // The car starts at x = -70 and moves (width + 80) / frames per frame, crossing once over
        // the clip.
        const int x = even(-70 + frame * (c.width + 80) / frames);
        draw_car(c, x, c.height / 2, kClipRed, kClipDark, kClipYellow);
        draw_card_text(c, 4, 4, 2, kClipWhite, clip.label);
    }
    return c;
}

std::array<uint8_t, 256> map_to_screen_palette(const CardPalette& own, const CardPalette& screen) {
    std::array<uint8_t, 256> map{};
    for (int i = 0; i < 256; ++i) {
        // Each own entry gets the screen entry among 1..191 with the least squared distance,
        // weighted 3, 4, 2 for red, green, blue; entry 0 is never chosen and a tie keeps the lower
        // index. E.g. white against (60, 63, 63) scores 3 * 3 * 3 = 27.
        int best = 1;
        int best_distance = 1 << 30;
        for (int k = 1; k < 192; ++k) {
            const int dr = own[i * 3] - screen[k * 3];
            const int dg = own[i * 3 + 1] - screen[k * 3 + 1];
            const int db = own[i * 3 + 2] - screen[k * 3 + 2];
            const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
            if (d < best_distance) {
                best_distance = d;
                best = k;
            }
        }
        map[i] = static_cast<uint8_t>(best);
    }
    return map;
}
