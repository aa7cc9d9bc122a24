// The resource files as the program meets them at its start: QX_E.RSC,
// USER_E.RSC and ORIGIN_E.RSC missing, empty or cut short, a 3D.RSC whose
// index holds nothing or lacks a scene STRECKEN.DAT names. Each ends the
// start with one line naming the file before anything is written into the
// game folder, not a screen, a race's garage or a 3D view in the middle of a
// season.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "world/records/track_path_record.h"
#include "program_run_support.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// The file in the game folder as a copy of the generated one, its first
// `keep` bytes only.
void cut_resource_file(const Program& p, const char* name, uintmax_t keep) {
    const fs::path file = p.root / name;
    fs::remove(file);
    fs::copy_file(fs::path(KORVANTA_GAME_DIR) / name, file);
    fs::resize_file(file, std::min(keep, fs::file_size(file)));
}

std::vector<uint8_t> generated(const char* name) { return read_binary_file(fs::path(KORVANTA_GAME_DIR) / name); }

void write_over(const Program& p, const char* name, const std::vector<uint8_t>& bytes) {
    fs::remove(p.root / name);
    write_binary_file(p.root / name, bytes);
}

// The archive with the directory of a scene renamed: its files are no
// longer found under the scene's name.
void rename_scene_directory(const Program& p, const std::string& scene) {
    std::vector<uint8_t> archive = generated("3D.RSC");
    const int32_t entries = plat::get_le32(archive.data()), directories = plat::get_le32(archive.data() + 4);
    std::string wanted = "3d\\" + scene;
    for (char& c : wanted) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool renamed = false;
    for (int32_t d = 0; d < directories; ++d) {
        auto* name = reinterpret_cast<char*>(archive.data() + 8 + 24 * static_cast<size_t>(entries) + 80 * static_cast<size_t>(d));
        std::string lower(name);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower != wanted) continue;
        name[3] = 'X';
        renamed = true;
    }
    ASSERT_TRUE(renamed) << scene;
    write_over(p, "3D.RSC", archive);
}

// What the game folder's SAVE holds.
std::vector<std::string> saved_files(const Program& p) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(p.root / "SAVE")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(ProgramResourceFiles, AFileMissingOrCutShortEndsTheStartWithOneLineNamingIt) {
    struct Case {
        const char* what;
        void (*damage)(const Program& p);
        const char* line;   // the one line's beginning
    };
    const Case cases[] = {
        {"USER_E.RSC missing", [](const Program& p) { fs::remove(p.root / "USER_E.RSC"); },
         "korvanta: USER_E.RSC is missing or empty; the game cannot start without it\n"},
        {"USER_E.RSC empty", [](const Program& p) { cut_resource_file(p, "USER_E.RSC", 0); },
         "korvanta: USER_E.RSC is missing or empty; the game cannot start without it\n"},
        {"USER_E.RSC cut at 2,000,000 bytes", [](const Program& p) { cut_resource_file(p, "USER_E.RSC", 2'000'000); },
         "korvanta: USER_E.RSC ends at byte 2000000, before its last entry at offset 0x"},
        {"ORIGIN_E.RSC missing", [](const Program& p) { fs::remove(p.root / "ORIGIN_E.RSC"); },
         "korvanta: ORIGIN_E.RSC is missing or empty"},
        {"QX_E.RSC cut to half",
         [](const Program& p) {
             cut_resource_file(p, "QX_E.RSC", fs::file_size(fs::path(KORVANTA_GAME_DIR) / "QX_E.RSC") / 2);
         },
         "korvanta: QX_E.RSC ends at byte "},
        {"QX_E.RSC a byte short",
         [](const Program& p) {
             cut_resource_file(p, "QX_E.RSC", fs::file_size(fs::path(KORVANTA_GAME_DIR) / "QX_E.RSC") - 1);
         },
         "korvanta: QX_E.RSC at offset 0x"},
        {"3D.RSC of no entries",
         [](const Program& p) {
             std::vector<uint8_t> archive = generated("3D.RSC");
             plat::put_le32(archive.data(), 0);
             write_over(p, "3D.RSC", archive);
         },
         "korvanta: 3D.RSC: holds no entries\n"},
        {"3D.RSC without race 3's scene", [](const Program& p) { rename_scene_directory(p, "TRK03"); },
         "korvanta: 3D.RSC: the scene TRK03 of STRECKEN.DAT's record 3 has no file 3D\\TRK03\\TRK03.MOD"},
        {"STRECKEN.DAT's record 1 with an empty scene name",
         [](const Program& p) {
             // A folder of its own, its other files linked: the generated one stays whole.
             const fs::path data = p.root / "DATA97_E";
             fs::remove(data);
             fs::create_directories(data);
             for (const auto& e : fs::directory_iterator(fs::path(KORVANTA_GAME_DIR) / "DATA97_E"))
                 if (e.path().filename() != "STRECKEN.DAT") fs::create_symlink(e.path(), data / e.path().filename());
             std::vector<uint8_t> tracks = read_binary_file(fs::path(KORVANTA_GAME_DIR) / "DATA97_E" / "STRECKEN.DAT");
             std::fill_n(tracks.begin() + offsetof(TrackPathRecord, scene_name), sizeof(TrackPathRecord::scene_name), 0);
             write_binary_file(data / "STRECKEN.DAT", tracks);
         },
         "korvanta: 3D.RSC: the scene name of STRECKEN.DAT's record 1 is empty; the game cannot start without it\n"},
        // Whole at its length, a driver's photo in its middle zeroed: the
        // start reads every entry's header, not only the last one's.
        {"USER_E.RSC with a photo's header zeroed",
         [](const Program& p) {
             std::vector<uint8_t> user = generated("USER_E.RSC");
             std::fill_n(user.begin() + 0x148264, 16, 0);
             write_over(p, "USER_E.RSC", user);
         },
         "korvanta: USER_E.RSC: entry driver_photo26_p17 at offset 0x148264: sprite set of 0 x 0 pixels; the game "
         "cannot start without it\n"},
    };
    const fs::path dir = make_test_dir();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Program p(dir / std::to_string(++n));
        c.damage(p);
        const std::vector<std::string> before = saved_files(p);
        const ProgramRun r = p.run("wait_picture 0x4ED5DB\nquit\n", kQuickStartTeam9, "start");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
        EXPECT_EQ(count_of(r.out, "korvanta: "), 1) << r.out;
        EXPECT_TRUE(trace_events(r.trace, "state").empty()) << "refused before any play";
        EXPECT_EQ(saved_files(p), before) << "refused before anything is written";
    }
}
