/*
 * Builds the fixed palette layout. fill_common writes black, the greys and four 16-step ramps.
 * make_screen_palette adds two 48-step theme ramps from HSV hues and a neutral team block.
 * make_team_palette starts from a screen palette, replaces the team block with a scheme's ramp and
 * copies that ramp over colours 0..63. Every ramp comes from ramp, and palette_rgb reads colours
 * back as 8-bit values.
 */
#include "tools/artkit/ui_palette.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace ui_palette_local {

Rgb hsv(double h, double s, double v) {
    // Hue is taken modulo 360 and split into six 60-degree sectors, with f the position inside
    // one: 90 degrees gives sector 1 with f 0.5. Sector 0 uses the initial r, g, b.
    h = std::fmod(h, 360.0) / 60.0;
    const int i = static_cast<int>(h);
    const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (i) {
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        case 5: r = v; g = p; b = q; break;
        default: break;
    }
    return {static_cast<int>(r * 255 + 0.5), static_cast<int>(g * 255 + 0.5), static_cast<int>(b * 255 + 0.5)};
}

// n steps from a dark shade of the colour through the colour to a light tint.
Rgb ramp(Rgb base, int step, int n) {
    // t runs from 0 to 1 over the steps, so n must be above 1.
    const double t = static_cast<double>(step) / (n - 1);
    const double knee = 0.7;
    auto mix = [](int a, int b, double u) { return static_cast<int>(a + (b - a) * u + 0.5); };
    if (t <= knee) {
        // Up to the knee, the base is scaled from 12 % to 100 %. With n 16, step 10 has t 0.667
        // and u about 0.958.
        const double u = 0.12 + 0.88 * (t / knee);
        return {static_cast<int>(base.r * u + 0.5), static_cast<int>(base.g * u + 0.5), static_cast<int>(base.b * u + 0.5)};
    }
    // Past the knee, mixes toward white, reaching 65 % at the last step.
    const double u = (t - knee) / (1 - knee) * 0.65;
    return {mix(base.r, 255, u), mix(base.g, 255, u), mix(base.b, 255, u)};
}

void set(writers::Palette& p, int index, Rgb c) { writers::set_colour_rgb8(p, index, c.r, c.g, c.b); }

const Rgb kSchemes[kColourSchemes] = {
    {232, 200, 24}, {24, 44, 156},  {84, 164, 240},  {156, 22, 26},  {240, 86, 80},  {22, 116, 44},
    {112, 220, 92}, {212, 168, 52}, {92, 32, 124},   {182, 122, 232}, {40, 208, 220}, {134, 82, 40},
    {246, 140, 22}, {52, 52, 56},   {236, 236, 232}, {226, 68, 52},
};
const char* const kSchemeNames[kColourSchemes] = {
    "yellow", "dark blue", "light blue", "dark red", "light red", "dark green", "light green", "gold",
    "dark purple", "light purple", "cyan", "brown", "orange", "black", "white", "vermilion",
};

void fill_common(writers::Palette& p) {
    p.fill(0);
    for (int i = 1; i < 32; ++i) {
        // Even greys from 8 at index 1 to 255 at index 31.
        const int v = i * 255 / 31;
        set(p, i, {v, v, v});
    }
    for (int s = 0; s < 16; ++s) {
        set(p, 32 + s, ramp({96, 128, 176}, s, 16));
        set(p, 48 + s, ramp({236, 176, 40}, s, 16));
        set(p, 64 + s, ramp({220, 40, 36}, s, 16));
        set(p, 80 + s, ramp({48, 184, 64}, s, 16));
    }
}

void fill_team_block(writers::Palette& p, Rgb base, bool lighter) {
    for (int s = 0; s < 16; ++s) {
        // The lighter shading shifts two steps toward light, capped at step 15, so step 14 takes
        // 15.
        const Rgb c = ramp(base, lighter ? std::min(15, s + 2) : s, 16);
        // The same ramp fills all four 16-colour blocks from 192 to 255.
        for (int b = 0; b < 4; ++b) set(p, 192 + 16 * b + s, c);
    }
}

} // namespace ui_palette_local

// Schemes outside 1..16 are clamped: 0 reads scheme 1 and 20 reads scheme 16.
Rgb colour_scheme_base(int scheme) { return ui_palette_local::kSchemes[std::clamp(scheme, 1, kColourSchemes) - 1]; }
const char* colour_scheme_name(int scheme) { return ui_palette_local::kSchemeNames[std::clamp(scheme, 1, kColourSchemes) - 1]; }

writers::Palette make_screen_palette(int hue_a, int hue_b) {
    using namespace ui_palette_local;
    writers::Palette p;
    fill_common(p);
    // Theme b is a little less saturated and a little brighter than theme a.
    const Rgb a = hsv(hue_a, 0.55, 0.85), b = hsv(hue_b, 0.45, 0.9);
    for (int s = 0; s < 48; ++s) {
        set(p, 96 + s, ramp(a, s, 48));
        set(p, 144 + s, ramp(b, s, 48));
    }
    fill_team_block(p, {120, 140, 170}, false);
    return p;
}

writers::Palette make_team_palette(int scheme, bool second) {
    using namespace ui_palette_local;
    writers::Palette p = make_screen_palette(210, 40);
    const Rgb base = colour_scheme_base(scheme);
    // Writes the team ramp at 192..255 before the loops below copy it down over 0..63, replacing
    // black, the greys and the steel and gold ramps.
    fill_team_block(p, base, second);
    // The player-colour split takes colours 0, 4, ..., 60: the same ramp.
    for (int s = 0; s < 16; ++s)
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 3; ++c) p[(4 * s + k) * 3 + c] = p[(192 + s) * 3 + c];
    return p;
}

Rgb palette_rgb(const writers::Palette& p, int index) {
    // Widens a 6-bit component to 8 bits by repeating its top bits: 63 gives 255 and 32 gives 130.
    auto w = [](uint8_t v) { return (v << 2) | (v >> 4); };
    return {w(p[index * 3]), w(p[index * 3 + 1]), w(p[index * 3 + 2])};
}

} // namespace art
