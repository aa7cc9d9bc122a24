/*
 * Loads each catalogue file in turn, keeps only QX_E entries in one name-to-offset map and answers
 * lookups from it; load errors, offsets beyond int32_t, clashing duplicates and missing names all
 * go to fail.
 */
#include "tools/worldgen/catalogue.h"

#include "tools/worldgen/tsv_table.h"
#include "tools/writers/catalogue.h"

Catalogue read_catalogues(const std::vector<std::filesystem::path>& files) {
    Catalogue catalogue;
    for (const auto& path : files) {
        std::vector<CatalogueEntry> entries;
        std::string error;
        if (!load_catalogue(path.string(), entries, &error)) fail("resource catalogue", error);
        for (const CatalogueEntry& e : entries) {
            if (e.file != "QX_E") continue;
            const std::string where = path.string() + ":" + std::to_string(e.line);
            // Offsets must fit int32_t, as qx_offset casts them.
            if (e.offset > 0x7FFFFFFFu) fail(where, "bad offset " + std::to_string(e.offset));
            // A name repeated with the same offset, even from another file, is accepted and the
            // first entry stays.
            auto [it, fresh] = catalogue.qx_offsets.emplace(e.name, e.offset);
            if (!fresh && it->second != e.offset) fail(where, "the name " + e.name + " stands twice");
        }
    }
    return catalogue;
}

int32_t qx_offset(const Catalogue& catalogue, const std::string& name) {
    auto it = catalogue.qx_offsets.find(name);
    if (it == catalogue.qx_offsets.end()) fail("resource catalogue", "no QX_E entry named " + name);
    return static_cast<int32_t>(it->second);
}
