// The start's check of every catalogued entry's header: the input as a
// resource file with an entry of each kind at offset 0 and at offsets its
// first words name. An entry the check takes is then loaded as its screen
// would (which may still refuse what lies past the headers).
#include <initializer_list>

#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resource_catalogue.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "fuzz/fuzz_support.h"
#include "platform/files.h"

namespace {

void load_catalogued_entry(const CatalogueEntry& e) {
    switch (e.kind) {
    case CatalogueKind::sprites: {
        static ScreenElement set;
        set = ScreenElement{};
        survives([&] { load_sprite_set_from(set, "FUZZ.RSC", e.offset, 0); });
        free_element_frames(set, kMaxElementFrames);
        break;
    }
    case CatalogueKind::picture: {
        static uint8_t picture[kScreenBytes];
        survives([&] { load_picture(picture, "FUZZ.RSC", e.offset); });
        break;
    }
    case CatalogueKind::palette: {
        uint8_t palette[768];
        survives([&] { load_palette(palette, "FUZZ.RSC", e.offset); });
        break;
    }
    default: break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    write_game_file("FUZZ.RSC", data, size);
    constexpr CatalogueKind kKinds[] = {CatalogueKind::sprites, CatalogueKind::picture, CatalogueKind::palette,
                                        CatalogueKind::sample, CatalogueKind::wave};
    CatalogueEntry entries[10];
    int n = 0;
    for (const CatalogueKind kind : kKinds) entries[n++] = {0, kind, "at the start"};
    for (size_t word = 0; word < 5 && size > 0 && 4 * word + 4 <= size; ++word)
        entries[n++] = {static_cast<uint32_t>(plat::get_le32(data + 4 * word)) % static_cast<uint32_t>(size),
                        kKinds[word], "named by the input"};
    for (int i = 0; i < n; ++i) {
        const CatalogueEntry& e = entries[i];
        if (survives([&] { check_resource_entries("FUZZ.RSC", std::span<const CatalogueEntry>(&e, 1)); }))
            load_catalogued_entry(e);
    }
    return 0;
}
