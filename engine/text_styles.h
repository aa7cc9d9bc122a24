// The text styles of draw_text and of the styled text elements
// (engine/text.h): the font, then where the text sits in its box.
#pragma once
#include <cstdint>

constexpr int32_t kStyleALeft = 1, kStyleBLeft = 2, kStyleARight = 3, kStyleBRight = 4;
constexpr int32_t kStyleACentred = 5, kStyleBCentred = 6, kStyleCCentred = 7;
// Font D in its own colours.
constexpr int32_t kStyleLeft = 8, kStyleCentred = 9, kStyleRight = 10;
// Font D in one colour: a text element's own, or the colour draw_text_coloured is given.
constexpr int32_t kStyleDLeft = 11, kStyleDCentred = 12, kStyleDRight = 13;
constexpr int32_t kStyleELeft = 14, kStyleECentred = 15, kStyleERight = 16;
