// The screen gallery's pieces (tools/screen_gallery.sh): each disabled
// ScreenGallery case puts its pictures into the folder KORVANTA_GALLERY
// names and lists them in its own gallery-<part>.tsv (file, place, name),
// which the tool puts on the contact sheet in the parts' order.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct GalleryShot {
    std::string file, place, name;
};

// The gallery's folder, made if it is not there; empty (and the case fails)
// when KORVANTA_GALLERY is not set.
inline std::filesystem::path gallery_folder() {
    const char* folder = std::getenv("KORVANTA_GALLERY");
    if (folder == nullptr) {
        ADD_FAILURE() << "KORVANTA_GALLERY names the gallery's folder";
        return {};
    }
    const std::filesystem::path dir = std::filesystem::absolute(folder);
    std::filesystem::create_directories(dir);
    return dir;
}

// The part's list, written whole under a temporary name and renamed.
inline void write_gallery_list(const std::filesystem::path& dir, const char* part, const std::vector<GalleryShot>& list) {
    const std::filesystem::path name = dir / ("gallery-" + std::string(part) + ".tsv");
    std::ofstream out(name.string() + ".new");
    for (const GalleryShot& g : list) out << g.file << '\t' << g.place << '\t' << g.name << '\n';
    out.close();
    std::filesystem::rename(name.string() + ".new", name);
    std::printf("%zu pictures of %s in %s\n", list.size(), part, dir.string().c_str());
}
