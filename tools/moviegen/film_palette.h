// A film's palette of its own for all its pictures, made by median cut of
// their pixels (a clip takes its screen's; the art kit maps to either).
#pragma once
#include <vector>

#include "tools/artkit/vector_art.h"
#include "tools/writers/palette.h"

// At most `count` colours (6-bit RGB) for the pixels of every frame, at
// palette entries first .. first + count - 1; the others stay black.
writers::Palette make_film_palette(const std::vector<art::RgbaImage>& frames, int first, int count);
