// The 3D content generator: writes 3D.RSC from the track designs (the same
// sources as STRECKEN.DAT), the team table's colours and the kit's shape
// builders.
//   scenegen TRACKS_DIR TRACKS_TSV TEAMS_TSV GAME_DIR
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/scenegen/accident_scene.h"
#include "tools/scenegen/archive_writer.h"
#include "tools/scenegen/car_liveries.h"
#include "tools/scenegen/part_models.h"
#include "tools/scenegen/skies.h"
#include "tools/scenegen/track_scenes.h"
#include "view3d/archive_format.h"

namespace {

// Every error ends the run at once with status 1, so no partial archive is ever written.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "scenegen: %s\n", message.c_str());
    std::exit(1);
}

} // namespace

// Both tables load before any file is made. The order of the files list becomes the order of the
// archive, and the sky files are added only after the loop, because they take all the designs.
int main(int argc, char** argv) {
    if (argc != 5) fail("usage: scenegen TRACKS_DIR TRACKS_TSV TEAMS_TSV GAME_DIR");
    std::vector<TrackDesign> designs;
    std::string error;
    if (!load_track_designs(argv[1], argv[2], designs, error)) fail(error);
    std::vector<int> team_schemes;
    if (!load_team_schemes(argv[3], team_schemes, error)) fail(error);
    std::vector<ArchiveFile> files;
    add_shared_scene_files(files);
    add_car_textures(team_schemes, files);
    for (TrackDesign& t : designs) {
        // Each design must be built before its scene files are added; the scene-name rule checked
        // here is the same one scene_check enforces on the STRECKEN.DAT records.
        if (!build_track_design(t, error)) fail(error);
        if (t.scene.empty() || t.scene.size() > 9) fail("track " + std::to_string(t.number) + ": scene name not 1..9 characters");
        add_track_scene_files(t, files);
    }
    add_sky_files(designs, files);
    add_accident_files(files);
    add_part_model_files(files);
    std::vector<uint8_t> image;
    error = build_archive(files, image);
    if (!error.empty()) fail(error);
    // The image is written to a .tmp file beside the target and then renamed over it, so an
    // existing archive is replaced only after the full image was written without a stream error.
    const std::filesystem::path target = std::filesystem::path(argv[4]) / kArchiveFileName;
    const std::filesystem::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        if (!out) fail("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, target);
    std::printf("scenegen: %s, %zu files, %zu bytes\n", target.string().c_str(), files.size(), image.size());
    return 0;
}
