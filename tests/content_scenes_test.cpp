// The generated 3D archive: scenegen's output read back by scenecheck, which
// the build runs; here scenecheck must also refuse broken archives and name
// the entry.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "test_support.h"
#include "tools/kit3dgen/kit_writers.h"
#include "tools/scenegen/archive_writer.h"
#include "view3d/archive_files.h"

namespace fs = std::filesystem;

namespace {

std::vector<ArchiveFile> generated_files() {
    std::vector<uint8_t> image;
    EXPECT_TRUE(plat::read_whole((fs::path(KORVANTA_GAME_DIR) / "3D.RSC").string(), image, 256u << 20));
    ArchiveIndex index;
    EXPECT_EQ(parse_archive_index(image.data(), image.size(), image.size(), index), "");
    std::vector<ArchiveFile> files;
    for (const ArchiveEntry& e : index.entries)
        files.push_back({index.directories[e.directory], e.name,
                         {image.begin() + e.offset, image.begin() + e.offset + e.size}});
    return files;
}

// Runs scenecheck over a game folder holding STRECKEN.DAT and these files.
std::string check(const fs::path& dir, const std::vector<ArchiveFile>& files, int& code) {
    fs::create_directories(dir / "DATA97_E");
    fs::copy_file(fs::path(KORVANTA_GAME_DIR) / "DATA97_E" / "STRECKEN.DAT", dir / "DATA97_E" / "STRECKEN.DAT",
                  fs::copy_options::overwrite_existing);
    std::vector<uint8_t> image;
    EXPECT_EQ(build_archive(files, image), "");
    write_binary_file(dir / "3D.RSC", image);
    const fs::path out = dir / "check.txt";
    const int status =
        std::system(("'" + std::string(KORVANTA_SCENECHECK) + "' '" + dir.string() + "' > '" + out.string() + "' 2>&1").c_str());
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return read_text_file(out);
}

ArchiveFile* find(std::vector<ArchiveFile>& files, const char* name) {
    for (ArchiveFile& f : files)
        if (f.name == name) return &f;
    return nullptr;
}

TEST(ContentScenes, CheckerPassesTheGeneratedArchiveAndNamesABrokenEntry) {
    const fs::path dir = make_test_dir();
    const std::vector<ArchiveFile> good = generated_files();
    ASSERT_FALSE(good.empty());
    int code = -1;
    std::string text = check(dir / "good", good, code);
    EXPECT_EQ(code, 0) << text;

    const struct {
        const char* what;
        void (*breakit)(std::vector<ArchiveFile>&);
        const char* message;
    } cases[] = {
        {"camera table short", [](std::vector<ArchiveFile>& f) { find(f, "TRK01.cam")->data.resize(240); },
         "TRK01.cam: not 250 bytes"},
        {"zone file missing",
         [](std::vector<ArchiveFile>& f) { f.erase(f.begin() + (find(f, "TRK02.ocf") - f.data())); },
         "TRK02.ocf: missing from the archive"},
        {"variant with one material",
         [](std::vector<ArchiveFile>& f) {
             k3d::Material road;
             road.name = "ROAD";
             find(f, "strecke2.c8")->data = kit3dgen::write_material_library({&road});
         },
         "strecke2.c8: not the same materials in the same order"},
        {"actor file garbled", [](std::vector<ArchiveFile>& f) { find(f, "TRK03.ACT")->data.resize(100); },
         "TRK03.ACT"},
    };
    for (const auto& c : cases) {
        std::vector<ArchiveFile> files = good;
        c.breakit(files);
        text = check(dir / "broken", files, code);
        EXPECT_EQ(code, 1) << c.what << ": " << text;
        EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
    }
}

TEST(ContentScenes, EveryTrackSceneIsReadableThroughTheArchive) {
    HeadlessPlatform platform(true);
    install_archive_filesystem();
    // The Part's own path form: root, double backslash, any case.
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(read_archive_file(".\\\\3d\\TRK01\\trk01.cam", bytes, 1000));
    EXPECT_EQ(bytes.size(), 250u);
    EXPECT_LE(g_archive_directories.size(), 100u);
    for (const ArchiveEntry& e : g_archive_entries) EXPECT_LT(std::strlen(e.name), 14u);
    release_archive_index();
}

} // namespace
