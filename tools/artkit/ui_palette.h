// The common layout of every palette the builder makes, so that art shown
// over any screen (message boxes, cursors, help pop-ups, fonts) finds its
// colours at the same indices:
//     0        black
//     1 .. 31  greys, dark to white
//    32 .. 47  steel blue ramp      48 .. 63  gold ramp
//    64 .. 79  red ramp             80 .. 95  green ramp
//    96 .. 143 the screen's first theme ramp (48 steps, dark to light)
//   144 .. 191 the screen's second theme ramp
//   192 .. 255 team colours: four blocks of the team's 16-colour ramp
// Team palettes carry the same 16-colour ramp at colours 0, 4, ..., 60 (each
// ramp colour four times over 0..63), which the player-colour split reads.
#pragma once
#include <cstdint>

#include "tools/writers/palette.h"

namespace art {

inline uint8_t grey(int level) { return static_cast<uint8_t>(level < 0 ? 0 : level > 31 ? 31 : level); }
inline uint8_t steel(int s) { return static_cast<uint8_t>(32 + (s & 15)); }
inline uint8_t gold(int s) { return static_cast<uint8_t>(48 + (s & 15)); }
inline uint8_t red(int s) { return static_cast<uint8_t>(64 + (s & 15)); }
inline uint8_t green(int s) { return static_cast<uint8_t>(80 + (s & 15)); }
inline uint8_t theme_a(int s) { return static_cast<uint8_t>(96 + (s < 0 ? 0 : s > 47 ? 47 : s)); }
inline uint8_t theme_b(int s) { return static_cast<uint8_t>(144 + (s < 0 ? 0 : s > 47 ? 47 : s)); }
// Step 1..14 of the team ramp in the first block (192 and 255 are often
// forced black, so steps 0 and 15 carry nothing important).
inline uint8_t team(int s) { return static_cast<uint8_t>(192 + (s & 15)); }

constexpr int kColourSchemes = 16;
struct Rgb {
    int r, g, b;
};
// The base colour of colour scheme 1..16.
Rgb colour_scheme_base(int scheme);
const char* colour_scheme_name(int scheme);

// A screen palette with theme hues in degrees (0..359) and a neutral team
// block.
writers::Palette make_screen_palette(int hue_a, int hue_b);
// A team palette of a colour scheme: its first (second = false) or second
// palette; the second is a lighter shading of the same colour.
writers::Palette make_team_palette(int scheme, bool second);

// 8-bit RGB of a palette colour (6-bit components widened).
Rgb palette_rgb(const writers::Palette& p, int index);

} // namespace art
