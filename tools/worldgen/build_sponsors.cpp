// Sponsors and suppliers (SPONSOR.DAT) with their logos.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "tools/worldgen/tsv_table.h"
#include "tools/worldgen/world_build.h"
#include "world/sponsor_logos.h"

namespace build_sponsors_local {

// Rows of sponsors.tsv, and so records 1..85 of SPONSOR.DAT; record 0 stays default.
constexpr int kSponsors = 85;
constexpr int kEngines = 10;

// The supplier of engines 1..10: the record that a new game signs for the
// team's engine.
constexpr int kEngineSupplier[kEngines + 1] = {0, 21, 23, 23, 29, 42, 32, 21, 52, 57, 77};

// Matches the kind text exactly, so case counts; a plain sponsor stores 1, and any other text goes
// to fail with the list of allowed words.
int32_t kind_code(const TsvTable& t, const TsvRow& row, const std::string& kind) {
    if (kind == "engines") return kSponsorKindEngines;
    if (kind == "tyres") return kSponsorKindTyres;
    if (kind == "fuel") return kSponsorKindFuel;
    if (kind == "materials") return kSponsorKindMaterials;
    if (kind == "main") return kSponsorKindMainSponsor;
    if (kind == "sponsor") return 1;
    fail(where(t, row), "kind \"" + kind + "\" is none of engines, tyres, fuel, materials, main, sponsor");
}

// Main sponsors and plain sponsors are not suppliers, so their technology must stay 0.
bool is_supplier(int32_t kind) {
    return kind == kSponsorKindEngines || kind == kSponsorKindTyres || kind == kSponsorKindFuel ||
           kind == kSponsorKindMaterials;
}

// Looks up a logo by a name such as sponsor_07_medium for sponsor 7; %02d pads to two digits, and
// a missing name ends the generator in qx_offset.
int32_t logo(const Catalogue& catalogue, int sponsor, const char* part) {
    char name[48];
    std::snprintf(name, sizeof name, "sponsor_%02d_%s", sponsor, part);
    return qx_offset(catalogue, name);
}

} // namespace build_sponsors_local

void build_sponsors(const std::filesystem::path& sources, const Catalogue& catalogue, World& world) {
    using namespace build_sponsors_local;
    TsvTable t = read_tsv(sources / "sponsors.tsv", kSponsors);
    world.sponsors.assign(kSponsors + 1, SponsorRecord{});
    std::set<std::string> names;
    for (int i = 1; i <= kSponsors; ++i) {
        const TsvRow& row = t.rows[i - 1];
        SponsorRecord& s = world.sponsors[i];
        std::string name = cell_text(t, row, "name", 31);
        // Names are compared in lower case, so Red and RED count as the same sponsor, while the
        // stored name keeps its letters as written.
        std::string folded = name;
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.empty() || !names.insert(folded).second) fail(where(t, row), "the name must be given and unique");
        put_text(s.name, name);
        // The kind cell is read with at most 16 characters before matching.
        s.kind = kind_code(t, row, cell_text(t, row, "kind", 16));
        s.level = cell_number(t, row, "class", 1, 5);
        s.mood = cell_number(t, row, "attitude", 1, 5);
        s.base_mood = s.mood;
        s.technology = cell_number(t, row, "technology", 0, 3);
        if (!is_supplier(s.kind) && s.technology != 0) fail(where(t, row), "only suppliers have a technology");

        s.medium_logo_picture = logo(catalogue, i, "medium");
        s.logo_picture = logo(catalogue, i, "large");
        s.small_logo_picture = logo(catalogue, i, "small");
        s.supplier_logo_picture = logo(catalogue, i, "supplier");
        // Slots 1..5 hold the class logos area_c1..area_c5; index 0 is never filled.
        int32_t area_logos[6];
        for (int c = 1; c <= 5; ++c) area_logos[c] = logo(catalogue, i, ("area_c" + std::to_string(c)).c_str());
        // An area shows its holder's logo in the size of its class.
        for (int a = 0; a < 56; ++a) s.area_logo_pictures[a] = area_logos[kAdvertAreaClasses[static_cast<size_t>(a)]];
    }

    // The engine makers are the engine suppliers.
    for (int e = 1; e <= kEngines; ++e) {
        // Checked after all sponsors are built, and needs world.engines filled first. One record
        // may supply several engines: engines 2 and 3 both name record 23. The name must equal the
        // engine's maker exactly, case included.
        const SponsorRecord& s = world.sponsors[kEngineSupplier[e]];
        const EngineRecord& engine = world.engines[e];
        if (s.kind != kSponsorKindEngines || std::strcmp(s.name, engine.maker) != 0)
            fail(t.path, "record " + std::to_string(kEngineSupplier[e]) + " must be the engine supplier \"" +
                             engine.maker + "\" of engine " + std::to_string(e));
    }
}
