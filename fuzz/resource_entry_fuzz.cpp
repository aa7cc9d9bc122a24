// Sized resource entries: a picture (PCX), a palette and a raw block, each
// read from the input as the entry at offset 0 of a resource file.
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/video.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    write_game_file("FUZZ.RSC", data, size);
    static uint8_t picture[kScreenBytes];
    survives([] { load_picture(picture, "FUZZ.RSC", 0); });
    survives([] { load_picture_nonzero_pixels(picture, 320 * 200, "FUZZ.RSC", 0); });
    survives([] {
        uint8_t palette[768];
        load_palette(palette, "FUZZ.RSC", 0);
    });
    survives([] {
        uint8_t raw[4096];
        load_raw_resource_entry(raw, sizeof raw, "FUZZ.RSC", 0);
    });
    return 0;
}
