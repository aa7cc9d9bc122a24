// Fonts: the input as a coded proportional font (cut into glyphs and
// drawn) and as a glyph set of a fixed-width font (drawn), at offset 0 of
// the main resource file.
#include <cstdlib>

#include "engine/fonts.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "fuzz/fuzz_support.h"

namespace {

// Every glyph number once, with the German letters and a character without glyph.
const char kAllCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x99\x8E\x9A" "abcdefghijklmnopqrstuvwxyz\x94\x84\x81\xE1"
                              ".,!-?:1234567890+;=\"'\\()/<>$#* %&~_@";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    init_char_map();
    init_font_a_widths();
    write_game_file("QX_E.RSC", data, size);

    static ScreenElement source, glyphs, box;
    static uint8_t widths[256];
    source = glyphs = ScreenElement{};
    if (survives([] { load_coded_font(source, 0); })) {
        unpack_font_glyphs(source, glyphs, widths);
        // Text is drawn reading each glyph at its advance: a glyph coded to
        // another width (an advance cut to its byte) would be misread.
        for (int32_t i = 1; i <= glyphs.frame_count; ++i)
            if (check_coded_frame(glyphs.frames[i], glyphs.frame_sizes[i], widths[i], glyphs.height) != nullptr)
                std::abort();
        box = ScreenElement{};
        box.width = 200;
        box.height = 30;
        allocate_element_frame(box, 1, box.width * box.height);
        render_proportional_text_into_element(1, box, 2, 2, kAllCharacters, glyphs, widths);
        draw_proportional_text_left(0, 10, 10, kAllCharacters, 120, glyphs, widths, g_char_map);
        measure_text_width(kAllCharacters, widths);
        free_element_frames(box, 1);
    }
    free_element_frames(glyphs, kMaxElementFrames);
    free_element_frames(source, kMaxElementFrames);

    static ScreenElement fixed;
    fixed = ScreenElement{};
    if (survives([] { load_sprite_set(fixed, 0, 0); }))
        draw_text_left(10, 40, kAllCharacters, 120, fixed, g_font_a_widths, g_char_map);
    free_element_frames(fixed, kMaxElementFrames);
    return 0;
}
