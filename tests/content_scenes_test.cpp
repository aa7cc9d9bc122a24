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

// A game folder holding STRECKEN.DAT and an archive of these files. The
// archive is built in `image`, which the cases share: its buffer of some
// 20 MB is allocated once.
void write_game_folder(const fs::path& dir, const std::vector<ArchiveFile>& files, std::vector<uint8_t>& image) {
    fs::create_directories(dir / "DATA97_E");
    fs::copy_file(fs::path(KORVANTA_GAME_DIR) / "DATA97_E" / "STRECKEN.DAT", dir / "DATA97_E" / "STRECKEN.DAT",
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(build_archive(files, image), "");
    write_binary_file(dir / "3D.RSC", image);
}

// One run of scenecheck over these game folders: its output and exit code.
std::string run_scenecheck(const fs::path& out_dir, const std::vector<fs::path>& dirs, int& code) {
    std::string command = "'" + std::string(KORVANTA_SCENECHECK) + "'";
    for (const fs::path& d : dirs) command += " '" + d.string() + "'";
    const fs::path out = out_dir / "check.txt";
    const int status = std::system((command + " > '" + out.string() + "' 2>&1").c_str());
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return read_text_file(out);
}

// The line of a run over several folders that gives this folder's result.
std::string folder_result(const std::string& text, const fs::path& dir) {
    const std::string head = "scenecheck: " + dir.string() + ": ";
    const size_t at = text.find(head);
    if (at == std::string::npos) return "";
    const size_t end = text.find('\n', at);
    return text.substr(at + head.size(), end == std::string::npos ? std::string::npos : end - at - head.size());
}

ArchiveFile* find(std::vector<ArchiveFile>& files, const char* name, const char* directory = nullptr) {
    for (ArchiveFile& f : files)
        if (f.name == name && (!directory || f.directory == directory)) return &f;
    return nullptr;
}

void erase(std::vector<ArchiveFile>& files, const char* name) { files.erase(files.begin() + (find(files, name) - files.data())); }

// An actor file of one tree: a root with the given children.
std::vector<uint8_t> actor_file(const char* root_name, const std::vector<std::pair<k3d::ActorKind, const char*>>& children) {
    auto root = k3d::allocate_actor(k3d::ActorKind::none, root_name);
    for (const auto& [kind, name] : children) k3d::add_actor(*root, k3d::allocate_actor(kind, name));
    return kit3dgen::write_actor_file({root.get()});
}

TEST(ContentScenes, CheckerPassesTheGeneratedArchiveAndNamesABrokenEntry) {
    const fs::path dir = make_test_dir();
    const std::vector<ArchiveFile> good = generated_files();
    ASSERT_FALSE(good.empty());
    std::vector<uint8_t> image;
    int code = -1;
    write_game_folder(dir / "good", good, image);
    std::string text = run_scenecheck(dir, {dir / "good"}, code);
    EXPECT_EQ(code, 0) << text;

    const struct {
        const char* what;
        void (*breakit)(std::vector<ArchiveFile>&);
        const char* message;
    } cases[] = {
        {"camera table short", [](std::vector<ArchiveFile>& f) { find(f, "TRK01.cam")->data.resize(240); },
         "TRK01.cam: not 250 bytes"},
        {"zone file missing", [](std::vector<ArchiveFile>& f) { erase(f, "TRK02.ocf"); },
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
        {"team livery missing", [](std::vector<ArchiveFile>& f) { erase(f, "CAR_TIDE.8"); },
         "CAR_TIDE.8: missing from the archive"},
        {"sky too low",
         [](std::vector<ArchiveFile>& f) {
             auto low = k3d::allocate_pixel_map(k3d::pixel_index8, 180, 100);
             find(f, "S05KS2.8")->data = kit3dgen::write_pixel_map(*low);
         },
         "S05KS2.8: not 180 wide and at least 140 high"},
        {"camera path shorter than the cars'",
         [](std::vector<ArchiveFile>& f) {
             std::vector<uint8_t>& d = find(f, "Cam2.brm")->data;
             d.resize(2 + 14 * 50);
             d[0] = 50;
             d[1] = 0;
         },
         "Cam2.brm: not as many records as wagen1.BRM"},
        {"accident scenery without its actor",
         [](std::vector<ArchiveFile>& f) { find(f, "UNFALL.ACT")->data = actor_file("Unfall", {}); },
         "UNFALL.ACT: no actor Unfall below the root"},
        {"part model without its camera",
         [](std::vector<ArchiveFile>& f) {
             find(f, "Nase03.ACT")->data = actor_file("Nase03", {{k3d::ActorKind::light, "Light01"}});
         },
         "Nase03.ACT: no camera Camera01"},
        {"part material missing from the office's library",
         [](std::vector<ArchiveFile>& f) {
             k3d::Material body, carbon, metal, intake;
             body.name = "BODY";
             carbon.name = "CARBON";
             metal.name = "METAL";
             intake.name = "INTAKE";
             find(f, "strecke.c8", "3D\\MODULE")->data =
                 kit3dgen::write_material_library({&body, &carbon, &metal, &intake});
         },
         "TANK01.MOD: names the material TANK"},
        {"track folder over its budget",
         [](std::vector<ArchiveFile>& f) { f.push_back({"3D\\TRK04", "EXTRA.8", std::vector<uint8_t>(1600 * 1024, 7)}); },
         "over the budget of 1572864"},
        {"shared textures over their budget",
         [](std::vector<ArchiveFile>& f) { f.push_back({"3D\\TEXTUREN", "EXTRA.8", std::vector<uint8_t>(600 * 1024, 7)}); },
         "over the budget of 524288"},
    };
    // Each case breaks a fresh copy of the good files in a folder of its
    // own; assigning over the last case's copy reuses the files' buffers.
    // One run checks every case's folder, and the good one after them: what
    // the run found in a folder before does not reach the next.
    std::vector<ArchiveFile> files;
    std::vector<fs::path> broken;
    for (const auto& c : cases) {
        files = good;
        c.breakit(files);
        broken.push_back(dir / ("broken-" + std::to_string(broken.size() + 1)));
        write_game_folder(broken.back(), files, image);
    }
    std::vector<fs::path> folders = broken;
    folders.push_back(dir / "good");
    text = run_scenecheck(dir, folders, code);
    EXPECT_EQ(code, 1) << text;
    EXPECT_EQ(folder_result(text, dir / "good").rfind("passed: ", 0), 0u) << text;
    for (size_t k = 0; k < broken.size(); ++k) {
        const std::string result = folder_result(text, broken[k]);
        EXPECT_EQ(result.rfind("failed: ", 0), 0u) << cases[k].what << ": " << text;
        EXPECT_NE(result.find(cases[k].message), std::string::npos) << cases[k].what << ": " << text;
    }
    for (const fs::path& d : broken) fs::remove_all(d);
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
    // The accident scene and a part model by the paths their loaders build.
    EXPECT_TRUE(read_archive_file(".\\\\3d\\ANIM\\wagen4.BRM", bytes, 2000));
    EXPECT_TRUE(read_archive_file(".\\\\3d\\module\\Seite08.ACT", bytes, 100000));
    release_archive_index();
}

} // namespace
