// A 5 x 7 bitmap font of our own, for title cards and test pictures: seven
// rows of five characters, '#' is ink. Small letters use the capitals.
#pragma once

namespace writers {

// The glyph's seven rows, or nullptr when the font has no such character.
const char* const* bitmap_font_rows(char ch);

} // namespace writers
