// The glyphs of the kit's two fonts: for ASCII 32 .. 126, rows from the
// top separated by '|', '#' is ink; the first row's length is the width,
// missing rows are blank.
#pragma once

namespace k3d {

extern const char* const g_large_glyphs[95];
extern const char* const g_small_glyphs[95];

} // namespace k3d
