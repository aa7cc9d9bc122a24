// Contact sheets of the game folder's films and clips for a person to look
// at, decoded by the game's own film decoder and clip player:
//   filmsheet GAME_DIR OUT_DIR [1]
// writes OUT_DIR/films/NAME.png (every picture of a film at half size, or
// whole with 1, in
// the palette of its record) and OUT_DIR/clips/NAME.png (every frame of a
// clip in the palette it carries).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/flc_player.h"
#include "engine/movie_format.h"
#include "platform/display.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Pictures of w x h (palette indexes), each with its 6-bit palette, side
// by side, `shrink` times smaller.
struct Sheet {
    int w, h, shrink, columns;
    std::vector<std::vector<uint8_t>> pictures;
    std::vector<std::vector<uint8_t>> palettes;
    bool write(const fs::path& out) const {
        const int cw = w / shrink, ch = h / shrink, n = static_cast<int>(pictures.size());
        const int cols = std::min(columns, n), rows = (n + columns - 1) / columns;
        const int sw = cols * (cw + 2), sh = rows * (ch + 2);
        std::vector<uint8_t> rgb(static_cast<size_t>(sw) * sh * 3, 48);
        for (int k = 0; k < n; ++k)
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    const uint8_t i = pictures[static_cast<size_t>(k)][static_cast<size_t>(y * shrink) * w + x * shrink];
                    const uint8_t* c = &palettes[static_cast<size_t>(k)][i * 3];
                    uint8_t* o = &rgb[(static_cast<size_t>(k / cols * (ch + 2) + y) * sw + k % cols * (cw + 2) + x) * 3];
                    for (int j = 0; j < 3; ++j) o[j] = plat::expand_dac(c[j]);
                }
        return plat::write_png_rgb(out.string(), sw, sh, rgb.data());
    }
};

bool sheet_of_film(const fs::path& file, const fs::path& out, int shrink) {
    const std::vector<uint8_t> bytes = read_all(file);
    Sheet s{kMovieWidth, kMovieHeight, shrink, 8 / shrink, {}, {}};
    auto record = std::make_unique<MovieFrame>();
    std::vector<uint8_t> types(kMovieBlocks), a(kMoviePictureBytes), b(kMoviePictureBytes);
    for (size_t at = 0; at + kMovieRecordBytes <= bytes.size(); at += kMovieRecordBytes) {
        std::memcpy(record.get(), &bytes[at], kMovieRecordBytes);
        if (const char* why = decode_movie_frame(*record, types.data(), a.data(), b.data())) {
            std::fprintf(stderr, "filmsheet: %s: %s\n", file.c_str(), why);
            return false;
        }
        // The player loads colours 1..248; 0 stays black.
        std::vector<uint8_t> palette(768, 0);
        std::memcpy(&palette[3], record->palette, kMovieShownColours * 3);
        for (const auto* p : {&a, &b}) {
            s.pictures.push_back(*p);
            s.palettes.push_back(palette);
        }
    }
    return s.write(out);
}

bool sheet_of_clip(const fs::path& file, const std::string& dos_path, const fs::path& out) {
    // The palette the writer put in the first frame's colour chunk (8 bits).
    const std::vector<uint8_t> bytes = read_all(file);
    std::vector<uint8_t> palette(768, 0);
    if (bytes.size() > 128 + 16 + 6 + 4 + 768)
        for (int i = 0; i < 768; ++i) palette[static_cast<size_t>(i)] = bytes[128 + 16 + 6 + 4 + static_cast<size_t>(i)] >> 2;
    static uint8_t buffer[640 * 480];
    if (!open_flic_at(dos_path, buffer, 0, 0)) return false;
    Sheet s{flic_width(), flic_height(), 1, std::max(1, 1200 / (flic_width() + 2)), {}, {}};
    while (decode_next_flic_frame()) {
        std::vector<uint8_t> picture(static_cast<size_t>(s.w) * s.h);
        for (int y = 0; y < s.h; ++y) std::memcpy(&picture[static_cast<size_t>(y) * s.w], &buffer[y * 640], static_cast<size_t>(s.w));
        s.pictures.push_back(picture);
        s.palettes.push_back(palette);
    }
    close_flic();
    return s.write(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "1") == 0)) {
        std::fprintf(stderr, "usage: filmsheet GAME_DIR OUT_DIR [1]\n");
        return 2;
    }
    const fs::path game = argv[1], out = argv[2];
    plat::set_root(game.string());
    fs::create_directories(out / "films");
    fs::create_directories(out / "clips");
    bool ok = true;
    for (const auto& e : fs::directory_iterator(game / "MOVIE"))
        ok = sheet_of_film(e.path(), out / "films" / (e.path().stem().string() + ".png"), argc == 4 ? 1 : 2) && ok;
    for (const auto& e : fs::directory_iterator(game / "FLC"))
        ok = sheet_of_clip(e.path(), "FLC\\" + e.path().filename().string(),
                           out / "clips" / (e.path().stem().string() + ".png")) && ok;
    return ok ? 0 : 1;
}
