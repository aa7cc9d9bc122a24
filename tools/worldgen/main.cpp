// korvanta_worldgen SOURCES OUTPUT CATALOGUE...
//
// Compiles the world's text tables in SOURCES (content/world) into the data
// files of the game folder's DATA97_E: TEAMS.DAT, FAHRER.DAT, INGS.DAT,
// MOTOREN.DAT, STRINFO.DAT, SPONSOR.DAT and the editors' reference copies
// FAHRER.ORG, INGS.ORG and TEAMS.ORG. Resource offsets stored in the data
// are looked up by name in the CATALOGUE files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/worldgen/tsv_table.h"
#include "tools/worldgen/world_build.h"

namespace fs = std::filesystem;

namespace main_local {

// Records 1.. of the table, written through a temporary file.
template <typename Record>
void write_records(const fs::path& dir, const char* name, const std::vector<Record>& table) {
    fs::path target = dir / name;
    fs::path tmp = target;
    tmp += ".tmp~";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        for (size_t i = 1; i < table.size(); ++i)
            out.write(reinterpret_cast<const char*>(&table[i]), sizeof(Record));
        if (!out.flush()) fail(tmp.string(), "cannot be written");
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) fail(target.string(), "cannot be written: " + ec.message());
}

} // namespace main_local

int main(int argc, char** argv) {
    using namespace main_local;
    if (argc < 4) {
        std::fprintf(stderr, "usage: korvanta_worldgen SOURCES OUTPUT CATALOGUE...\n");
        return 2;
    }
    fs::path sources = argv[1];
    fs::path output = argv[2];
    std::vector<fs::path> catalogues(argv + 3, argv + argc);

    Catalogue catalogue = read_catalogues(catalogues);
    World world;
    build_drivers(sources, world);
    build_engineers(sources, world);
    build_engines(sources, world);
    build_teams(sources, catalogue, world);
    // The track maps' start pixels come from the track designs next to the
    // world's tables (content/tracks), which the track file is made from.
    std::vector<TrackDesign> designs;
    std::string error;
    if (!load_track_designs(sources.parent_path() / "tracks", sources / "tracks.tsv", designs, error))
        fail("tracks", error);
    for (auto& t : designs)
        if (!build_track_design(t, error)) fail("tracks", error);
    build_tracks(sources, designs, world);
    build_sponsors(sources, catalogue, world);

    std::error_code ec;
    fs::create_directories(output, ec);
    if (ec) fail(output.string(), "cannot be created: " + ec.message());
    write_records(output, "TEAMS.DAT", world.teams);
    write_records(output, "FAHRER.DAT", world.drivers);
    write_records(output, "INGS.DAT", world.engineers);
    write_records(output, "MOTOREN.DAT", world.engines);
    write_records(output, "STRINFO.DAT", world.tracks);
    write_records(output, "SPONSOR.DAT", world.sponsors);
    // The editors restore the three files they edit from these.
    write_records(output, "TEAMS.ORG", world.teams);
    write_records(output, "FAHRER.ORG", world.drivers);
    write_records(output, "INGS.ORG", world.engineers);
    // The seasons before the first one played: SAVE\HISTORY.DAT beside the
    // data folder, records from the first on.
    std::vector<SeasonHistory> history = build_history(world);
    history.insert(history.begin(), SeasonHistory{});
    const fs::path save = output.parent_path() / "SAVE";
    fs::create_directories(save, ec);
    if (ec) fail(save.string(), "cannot be created: " + ec.message());
    write_records(save, "HISTORY.DAT", history);
    return 0;
}
