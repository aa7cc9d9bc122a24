// A font D made in memory for the text-entry and input-field tests: glyph g
// is a block of colour 100 + g as wide as its width, the space glyph is
// transparent.
#pragma once
#include <cstdint>

constexpr uint8_t kTestGlyphColourBase = 100;
constexpr int32_t kTestGlyphHeight = 9;

// Widths: 6 for every glyph, 3 for the space, 4 for the carriage return,
// 2 for "." and "i"; width_of (when given) overrides them per glyph.
void install_test_font_d(int32_t (*width_of)(uint8_t glyph) = nullptr);
// The cursor mark of the text entry: a 2 x 9 opaque bar of colour 250.
void install_test_cursor_mark();
void release_test_font_d();

constexpr uint8_t kTestMarkColour = 250;
