// moviegen: writes the game's films and animation clips from the content
// tables.
//   moviegen films TABLE OUT_DIR          films of the table into OUT_DIR
//   moviegen clips TABLE OUT_DIR [RSC [ART_DIR]]
//                                         clips; with the resource file RSC,
//                                         each in its screen's palette; the
//                                         wind tunnel's from the rendered
//                                         drawings in ART_DIR
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/resources.h"
#include "tools/moviegen/content_cards.h"
#include "tools/moviegen/flc_writer.h"
#include "tools/moviegen/movie_encoder.h"
#include "tools/moviegen/tunnel_clip.h"
#include "tools/writers/tsv.h"

namespace fs = std::filesystem;

namespace {

struct ScreenPalette {
    const char* name;
    uint32_t offset;
};
// The screens that show clips, by the names the clip table uses.
const ScreenPalette kScreenPalettes[] = {
    {"factory_palette", rsc::factory_palette},
    {"wind_tunnel_pal", rsc::wind_tunnel_pal},
    {"second_team_colours_palette_b", rsc::second_team_colours_palette_b},
};

std::vector<writers::TsvRow> read_table(const fs::path& file) {
    std::vector<writers::TsvRow> rows;
    std::string error;
    if (!writers::read_tsv_rows(file, rows, error)) throw std::runtime_error(error);
    return rows;
}

void write_file(const fs::path& path, const void* data, size_t size) {
    fs::create_directories(path.parent_path());
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, path);
}

int make_films(const fs::path& table, const fs::path& out_dir) {
    size_t total = 0;
    for (const auto& [line, row] : read_table(table)) {
        if (row.size() < 5) throw std::runtime_error("films table: a line needs 5 columns");
        FilmCard film{row[0], std::stoi(row[1]), row[2], row[3], std::stoi(row[4])};
        const CardPalette palette = make_film_palette(film.theme);
        std::vector<uint8_t> file;
        auto frame = std::make_unique<MovieFrame>();
        double phase = 0;
        for (int r = 0; r < film.records; ++r) {
            const Canvas a = draw_film_picture(film, 2 * r);
            const Canvas b = draw_film_picture(film, 2 * r + 1);
            const std::vector<uint8_t> sound = make_film_sound(film, r, phase);
            const MovieEncodeResult result =
                encode_movie_frame(a.pixels.data(), b.pixels.data(), palette.data(), sound.data(), *frame);
            if (result.max_colours < 8)
                std::fprintf(stderr, "moviegen: %s record %d coded with %d colours a block\n", film.file.c_str(), r,
                             result.max_colours);
            const uint8_t* p = reinterpret_cast<const uint8_t*>(frame.get());
            file.insert(file.end(), p, p + sizeof(MovieFrame));
        }
        write_file(out_dir / film.file, file.data(), file.size());
        total += file.size();
    }
    std::printf("moviegen: films, %zu bytes\n", total);
    return 0;
}

bool read_screen_palette(const fs::path& rsc, const std::string& name, CardPalette& out) {
    for (const ScreenPalette& s : kScreenPalettes) {
        if (name != s.name) continue;
        std::ifstream in(rsc, std::ios::binary);
        if (!in) return false;
        in.seekg(s.offset + 4);
        in.read(reinterpret_cast<char*>(out.data()), 768);
        if (!in) return false;
        for (auto& v : out) v &= 63;
        return true;
    }
    throw std::runtime_error("clips table: unknown palette " + name);
}

int make_clips(const fs::path& table, const fs::path& out_dir, const fs::path& rsc, const fs::path& art) {
    size_t total = 0;
    for (const auto& [line, row] : read_table(table)) {
        if (row.size() < 7) throw std::runtime_error("clips table: a line needs 7 columns");
        ClipCard clip{row[0], std::stoi(row[1]), std::stoi(row[2]), std::stoi(row[3]), row[4], row[5], row[6]};
        FlcClipSource source;
        source.width = clip.width;
        source.height = clip.height;
        CardPalette own = make_clip_palette();
        CardPalette shown = own;
        std::array<uint8_t, 256> map{};
        for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i);
        if (clip.palette != "-" && !rsc.empty()) {
            if (!read_screen_palette(rsc, clip.palette, shown))
                throw std::runtime_error("cannot read the palette " + clip.palette + " from " + rsc.string());
            map = map_to_screen_palette(own, shown);
        }
        std::memcpy(source.palette, shown.data(), 768);
        if (clip.kind == "tunnel" && !art.empty() && !rsc.empty()) source.frames = make_tunnel_clip_frames(clip, shown, art);
        for (int f = 0; f < clip.frames && source.frames.size() < static_cast<size_t>(clip.frames); ++f) {
            Canvas c = draw_clip_frame(clip, f);
            for (auto& px : c.pixels) px = map[px];
            source.frames.push_back(std::move(c.pixels));
        }
        const std::vector<uint8_t> file = write_flc(source);
        write_file(out_dir / clip.file, file.data(), file.size());
        total += file.size();
    }
    std::printf("moviegen: clips, %zu bytes\n", total);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 4 && std::strcmp(argv[1], "films") == 0) return make_films(argv[2], argv[3]);
        if (argc >= 4 && std::strcmp(argv[1], "clips") == 0)
            return make_clips(argv[2], argv[3], argc >= 5 ? fs::path(argv[4]) : fs::path(),
                              argc >= 6 ? fs::path(argv[5]) : fs::path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "moviegen: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: moviegen films TABLE OUT_DIR | moviegen clips TABLE OUT_DIR [RSC [ART_DIR]]\n");
    return 2;
}
