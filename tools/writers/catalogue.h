// The resource catalogue (content/resources.tsv): one row per entry of the
// three resource files, tab-separated with a header line:
//   file offset_dec offset_hex kind frames width height loader name notes
// kind: picture, palette, sample, wave (sized entries: [u32 size][content])
// or sprites, glyphs, font (sprite sets, no size word). Empty frames, width
// and height are unknown. Read by the resource builder, the world generator
// and the tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct CatalogueEntry {
    std::string file;  // QX_E, USER_E or ORIGIN_E
    uint32_t offset = 0;
    std::string kind;
    int frames = 0;
    int width = 0;
    int height = 0;
    std::string loader;
    std::string name;
    std::string notes;
    int line = 0;  // of the catalogue file, for messages
};

// Appends a catalogue's entries; false with a message naming the line for
// a bad row.
bool load_catalogue(const std::string& path, std::vector<CatalogueEntry>& out, std::string* error);

// Whether the kind is stored with a size word.
bool is_sized_kind(const std::string& kind);
