// The track generator: builds DATA97_E\STRECKEN.DAT, the path of every
// track, from the track sources and checks it against STRINFO.DAT, which the
// world generator builds from the same table of lap lengths, and loads every
// record with the race's own loader. Also draws a
// contact sheet of the seventeen map outlines for a person to look at.
//
//   trackgen TRACKS_DIR TRACKS_TSV DATA_DIR SHEET_PNG CATALOGUE...
//
// DATA_DIR must already hold STRINFO.DAT; STRECKEN.DAT is written there.
// The resource offsets in the records are taken by name from the catalogues.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "race/track_path.h"
#include "tools/trackgen/track_art.h"
#include "tools/trackgen/track_design.h"
#include "tools/writers/catalogue.h"
#include "world/track_record.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& text) {
    std::fprintf(stderr, "trackgen: %s\n", text.c_str());
    std::exit(1);
}

int32_t offset_by_name(const std::vector<CatalogueEntry>& entries, const std::string& name) {
    for (const auto& e : entries)
        if (e.name == name && e.file == "QX_E") return static_cast<int32_t>(e.offset);
    fail("the resource catalogue has no QX_E entry " + name);
}

// What the track information file says must match the path file.
void check_against_track_info(const std::vector<TrackDesign>& designs, const fs::path& strinfo) {
    std::ifstream in(strinfo, std::ios::binary);
    std::vector<TrackRecord> info(designs.size());
    if (!in.read(reinterpret_cast<char*>(info.data()), static_cast<std::streamsize>(info.size() * sizeof(TrackRecord))))
        fail(strinfo.string() + " is missing or short");
    for (size_t i = 0; i < designs.size(); ++i) {
        const TrackDesign& t = designs[i];
        const TrackRecord& r = info[i];
        const std::string where = "track " + std::to_string(t.number) + ": STRINFO.DAT ";
        if (r.lap_length != t.lap_length) fail(where + "lap length differs from the path");
        if (r.laps != t.laps || r.race_distance != t.laps * t.lap_length) fail(where + "laps or race distance differ");
        if (r.country != t.country) fail(where + "country differs");
        if (!(0 < r.split_1 && r.split_1 < r.split_2 && r.split_2 < t.lap_length))
            fail(where + "intermediates are not 0 < I1 < I2 < lap length");
    }
}

void write_file(const fs::path& target, const void* data, size_t n) {
    fs::path tmp = target;
    tmp += ".tmp~";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
        if (!out.flush()) fail(tmp.string() + " cannot be written");
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) fail(target.string() + " cannot be written");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: trackgen TRACKS_DIR TRACKS_TSV DATA_DIR SHEET_PNG CATALOGUE...\n");
        return 2;
    }
    std::string error;
    std::vector<TrackDesign> designs;
    if (!load_track_designs(argv[1], argv[2], designs, error)) fail(error);
    for (auto& t : designs)
        if (!build_track_design(t, error)) fail(error);

    std::vector<CatalogueEntry> entries;
    for (int i = 5; i < argc; ++i)
        if (!load_catalogue(argv[i], entries, &error)) fail(error);

    const fs::path data_dir = argv[3];
    check_against_track_info(designs, data_dir / "STRINFO.DAT");

    std::vector<TrackPathRecord> records(designs.size());
    for (size_t i = 0; i < designs.size(); ++i) {
        TrackOffsets o;
        o.map_sprites = offset_by_name(entries, track_resource_name(TrackArt::MapOutline, designs[i].number));
        o.layout_sprites = offset_by_name(entries, track_resource_name(TrackArt::Layout, designs[i].number));
        o.result_picture = offset_by_name(entries, track_resource_name(TrackArt::Result, designs[i].number));
        make_track_path_record(designs[i], o, records[i]);
        // The race's own loader must take the record as it is written.
        static TrackPathRecord loaded;
        const auto* bytes = reinterpret_cast<const uint8_t*>(&records[i]);
        if (!read_track_path({bytes, sizeof(TrackPathRecord)}, designs[i].number, loaded, error))
            fail("track " + std::to_string(designs[i].number) + ": the race would refuse it: " + error);
    }
    write_file(data_dir / "STRECKEN.DAT", records.data(), records.size() * sizeof(TrackPathRecord));

    const art::Canvas sheet = draw_outline_sheet(designs);
    std::vector<uint8_t> rgb;
    outline_sheet_rgb(sheet, rgb);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(sheet.width);
    image.height = static_cast<png_uint_32>(sheet.height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, argv[4], 0, rgb.data(), 0, nullptr))
        fail(std::string(argv[4]) + " cannot be written");
    std::printf("trackgen: %zu tracks written\n", designs.size());
    return 0;
}
