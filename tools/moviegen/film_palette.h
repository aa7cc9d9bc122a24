// The colours of the rendered films and clips: a film gets a palette of
// its own for all its pictures (median cut of their pixels); a clip is
// shown in its screen's palette and takes the nearest of its colours.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "tools/artkit/vector_art.h"
#include "tools/writers/palette.h"

// At most `count` colours (6-bit RGB) for the pixels of every frame, at
// palette entries first .. first + count - 1; the others stay black.
writers::Palette make_film_palette(const std::vector<art::RgbaImage>& frames, int first, int count);

// The pixels of a frame as the nearest of palette colours first..last (no
// dithering: flat areas stay flat, which keeps the files small). With
// team_ramp set, the pixels of a pure magenta hue (the SVG art's mark of
// the team's colour: #ff00ff its own colour, darker its shades, whiter its
// tints) take the matching step of the team ramp (colours 193..206), so
// the screen's team palette colours them.
std::vector<uint8_t> map_frame_to_palette(const art::RgbaImage& frame, const writers::Palette& palette, int first,
                                          int last, bool team_ramp = false);
