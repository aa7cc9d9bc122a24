// The character map every font shares: character code (code page 437) ->
// glyph number 1 .. 96. The content tools lay out their glyph sets by it.
#pragma once
#include <cstdint>

constexpr uint8_t kNoGlyph = 255;
constexpr uint8_t kQuestionMarkGlyph = 64;   // drawn for a character without glyph
constexpr uint8_t kCursorMarkGlyph = 93;     // no character; the input fields' cursor

// Code page 437 codes of the German letters.
constexpr uint8_t kUUml = 129, kAUml = 132, kAUmlCap = 142, kOUml = 148, kOUmlCap = 153,
                  kUUmlCap = 154, kSharpS = 225;

// Character code -> glyph number 1 .. 96, or kNoGlyph.
extern uint8_t g_char_map[256];

void init_char_map();
