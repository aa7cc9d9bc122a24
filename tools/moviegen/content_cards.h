// The pictures, sounds and clip frames of the generated films and clips:
// title cards with motion, drawn from a line of the content tables.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/moviegen/card_canvas.h"

struct FilmCard {
    std::string file;       // e.g. "intro.mov"
    int records = 1;
    std::string title;
    std::string subtitle;
    int theme = 0;          // colour scheme
};

struct ClipCard {
    std::string file;       // e.g. "M14a.flc"
    int width = 0;
    int height = 0;
    int frames = 1;
    std::string kind;       // race, mill or tunnel
    std::string label;
    std::string palette;    // resource name of the screen's palette, or "-"
};

using CardPalette = std::array<uint8_t, 768>;   // 6-bit RGB

// Films: picture n of 2 x records (A of record r is 2r, B is 2r + 1).
CardPalette make_film_palette(int theme);
Canvas draw_film_picture(const FilmCard& film, int picture);
// The sound of record r: 3,528 unsigned samples; phase carries across records.
std::vector<uint8_t> make_film_sound(const FilmCard& film, int record, double& phase);

// Clips: our own palette and frame n of the clip.
CardPalette make_clip_palette();
Canvas draw_clip_frame(const ClipCard& clip, int frame);
// Each colour used by a clip mapped to the nearest colour 1..191 of a
// screen's palette (colours 192..255 are team colours and change).
std::array<uint8_t, 256> map_to_screen_palette(const CardPalette& own, const CardPalette& screen);
