// The entries the catalogue names in each resource file, and the start's
// check of their headers: an entry damaged in the middle of a file of full
// length refuses the start with one line naming the file and the entry,
// not a screen in the middle of a season.
#pragma once
#include <cstdint>
#include <span>

// Pictures, palettes, samples and sound images are sized entries (a size
// word leads them); every other kind (sprites, glyph sets, coded fonts)
// is a sprite set with its own header.
enum class CatalogueKind : uint8_t { picture, palette, sample, wave, sprites };

struct CatalogueEntry {
    uint32_t offset;
    CatalogueKind kind;
    const char* name;
};

// Reads the header of each entry in the file, bounded: a sized entry's
// size word (its content within the file; a palette of 768 bytes, a
// picture at least a PCX header), a sprite set's header (its flag, size and
// frame count as the loader takes them) and each frame's size word, every
// frame within the file. The first entry that does not hold ends the
// program: "USER_E.RSC: entry <name> at offset 0x<offset>: <what>; ...".
void check_resource_entries(const char* file, std::span<const CatalogueEntry> entries);
