// The photos and logos the editors show are stored in the colours of the
// office's palette they were converted with; the editors' screens run under
// a palette of their own, whose colours 96 .. 191 differ. Shown through a
// table that takes each stored colour to the nearest colour of the palette
// on show, a picture keeps the colours it was imported with.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/screen_element.h"

// The pixels (colours of the office palette) turned into the nearest
// colours of the current palette; colour 0 and the team colours 192 .. 255
// stay as they are.
void map_to_shown_colours(uint8_t* pixels, size_t count);
// The same for every frame the element holds (a coded frame's skips left
// alone: its run bytes are not colours).
void map_element_to_shown_colours(ScreenElement& e);
