// moviegen: writes the game's films and animation clips from the content
// tables and their scenes (content/movies/).
//   moviegen films TABLE SCENES OUT_DIR RSVG WORK_DIR TRACKS_DIR TRACKS_TSV
//   moviegen clips TABLE SCENES OUT_DIR RSVG WORK_DIR RSC ART_DIR
//   moviegen look SCENE WIDTH HEIGHT RSVG WORK_DIR OUT.png [NAME=VALUE...]
//                 every frame of one scene side by side, to look at while
//                 drawing it
// Each scene is drawn by rsvg-convert (RSVG) on sheets in WORK_DIR; a film
// gets a palette of its own and its scene's sound, a clip the palette of
// the screen that shows it, read from the resource file RSC. The wind
// tunnel's clip is its drawing's (tunnel_clip.h), rendered in ART_DIR.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/movie_format.h"
#include "platform/display.h"
#include "tools/moviegen/circuit_film.h"
#include "tools/moviegen/film_palette.h"
#include "tools/moviegen/film_sound.h"
#include "tools/moviegen/flc_writer.h"
#include "tools/moviegen/movie_encoder.h"
#include "tools/moviegen/scene_frames.h"
#include "tools/moviegen/scene_script.h"
#include "tools/moviegen/tunnel_clip.h"
#include "tools/writers/tsv.h"

namespace fs = std::filesystem;

namespace {

// A palette name as the clips table spells it, and the byte offset of that screen's palette in the
// resource file RSC.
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

// Any row with fewer than `columns` cells stops the run, and the message gives the file and line.
// Extra cells are allowed.
std::vector<writers::TsvRow> read_table(const fs::path& file, size_t columns) {
    std::vector<writers::TsvRow> rows;
    std::string error;
    if (!writers::read_tsv_rows(file, rows, error)) throw std::runtime_error(error);
    for (const auto& row : rows)
        if (row.cells.size() < columns)
            throw std::runtime_error(file.string() + ":" + std::to_string(row.line) + ": a line needs " +
                                     std::to_string(columns) + " columns");
    return rows;
}

// Creates the parent directories, writes to path + ".tmp", and renames that over path only after a
// successful flush. A failed write throws and leaves any existing file at path untouched.
void write_file(const fs::path& path, const void* data, size_t size) {
    fs::create_directories(path.parent_path());
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush()) throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, path);
}

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file also throws here, because streaming an empty buffer sets failbit.
    if (!in || !(text << in.rdbuf())) throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

std::string upper(std::string s) {
    // The cast to unsigned char keeps negative chars out of std::toupper, where they are
    // undefined.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// 32-bit FNV-1a over the name's bytes. Each film's noise seed depends only on its file name.
uint32_t name_seed(const std::string& name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

Scene load_scene(const fs::path& file, const SceneValues& values, const std::string& extra = "") {
    Scene scene;
    std::string error;
    // extra is appended after the file's text, so generated lines parse as if written at its end.
    // The scene takes the file stem as its name, and the file's directory is passed along.
    if (!parse_scene(read_text(file) + extra, file.stem().string(), file.parent_path(), values, scene, error))
        throw std::runtime_error(error);
    return scene;
}

std::vector<art::RgbaImage> render(const Scene& scene, int width, int height, const std::string& rsvg,
                                   const fs::path& work) {
    std::vector<art::RgbaImage> frames;
    std::string error;
    // Like the helpers above, turns the error text into an exception that ends the run in main.
    if (!render_scene_frames(scene, width, height, rsvg, work, frames, error)) throw std::runtime_error(error);
    return frames;
}

int make_films(const fs::path& table, const fs::path& scenes, const fs::path& out_dir, const std::string& rsvg,
               const fs::path& work, const fs::path& tracks_dir, const fs::path& tracks_tsv) {
    std::vector<TrackDesign> designs;
    std::string error;
    // A design that fails to load stops everything before any film is made.
    if (!load_track_designs(tracks_dir, tracks_tsv, designs, error)) throw std::runtime_error(error);
    size_t total = 0;
    int lossy = 0;
    for (const auto& [line, row] : read_table(table, 6)) {
        // file, scene, track, title, subtitle, values
        const std::string& file = row[0];
        SceneValues values = {{"TITLE", row[3]}, {"SUBTITLE", row[4]}};
        // A "-" in the values column means none. Otherwise the column holds space-separated
        // NAME=VALUE pairs that add to or override TITLE and SUBTITLE, and a pair without '='
        // throws.
        std::istringstream more(row[5] == "-" ? "" : row[5]);
        for (std::string pair; more >> pair;) {
            const size_t eq = pair.find('=');
            if (eq == std::string::npos)
                throw std::runtime_error(table.string() + ":" + std::to_string(line) + ": a value is NAME=VALUE");
            values[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
        std::string extra;
        // Track 0 means no circuit, and 1..N selects the N-th loaded design. Any other number
        // throws, and std::stoi throws on text that is not a number.
        const int track = std::stoi(row[2]);
        if (track != 0) {
            if (track < 1 || track > static_cast<int>(designs.size()))
                throw std::runtime_error(table.string() + ":" + std::to_string(line) + ": no track " + row[2]);
            TrackDesign& t = designs[static_cast<size_t>(track - 1)];
            if (!build_track_design(t, error)) throw std::runtime_error(error);
            const fs::path library = work / ("circuit-" + std::to_string(track) + ".svg");
            fs::create_directories(work);
            char subtitle[64];
            // Example: lap_length 5073 with 12 laps gives "5.07 KM  -  12 LAPS", since (73 + 5) /
            // 10 = 7.
            std::snprintf(subtitle, sizeof subtitle, "%d.%02d KM  -  %d LAPS", t.lap_length / 1000,
                          (t.lap_length % 1000 + 5) / 10, t.laps);
            // For a circuit film these values replace the row's title, subtitle and extra values
            // entirely.
            values = {{"TITLE", upper(t.name)}, {"SUBTITLE", subtitle}, {"LIBRARY", library.string()}};
            // This first load only supplies the frame count for the flyover. Its generated text is
            // then appended when the same file is loaded again below.
            const Scene shape = load_scene(scenes / (row[1] + ".txt"), values);
            extra = "\n" + make_circuit_flyover(t, shape.frames, kMovieWidth, kMovieHeight, library);
        }
        Scene scene = load_scene(scenes / (row[1] + ".txt"), values, extra);
        scene.name = fs::path(file).stem().string();
        // Each record holds two pictures, so an odd frame count cannot be stored.
        if (scene.frames % 2)
            throw std::runtime_error(row[1] + ": a film's scene needs an even number of frames (two a record)");
        const std::vector<art::RgbaImage> frames = render(scene, kMovieWidth, kMovieHeight, rsvg, work);
        // Only colours 1..248 are chosen and matched, leaving index 0 out of every picture.
        const writers::Palette palette = make_film_palette(frames, 1, 248);
        art::PaletteMatcher matcher(palette, 1, 248);
        // The soundtrack has scene.frames × 1,764 samples. Record r reads its 3,528 samples from r
        // × 3,528, which never passes the end.
        const std::vector<uint8_t> sound = make_film_soundtrack(scene.sounds, scene.frames, name_seed(file));
        std::vector<uint8_t> bytes;
        auto record = std::make_unique<MovieFrame>();
        for (int r = 0; r < scene.frames / 2; ++r) {
            const std::vector<uint8_t> a = matcher.quantise(frames[static_cast<size_t>(2 * r)], false).pixels;
            const std::vector<uint8_t> b = matcher.quantise(frames[static_cast<size_t>(2 * r + 1)], false).pixels;
            const MovieEncodeResult result = encode_movie_frame(
                a.data(), b.data(), palette.data(), &sound[static_cast<size_t>(r) * 2 * kFilmSamplesPerFrame], *record);
            // Records coded with fewer than 8 colours a block are still written, but are counted
            // and reported.
            if (result.max_colours < 8) {
                ++lossy;
                std::fprintf(stderr, "moviegen: %s record %d coded with %d colours a block\n", file.c_str(), r,
                             result.max_colours);
            }
            // The file is the records' raw bytes back to back, sizeof(MovieFrame) each, in order.
            const uint8_t* p = reinterpret_cast<const uint8_t*>(record.get());
            bytes.insert(bytes.end(), p, p + sizeof(MovieFrame));
        }
        // Nothing is written until every record of the film has been encoded.
        write_file(out_dir / file, bytes.data(), bytes.size());
        total += bytes.size();
    }
    std::printf("moviegen: films, %zu bytes%s\n", total, lossy ? ", some records coded with fewer colours" : "");
    return 0;
}

writers::Palette read_screen_palette(const fs::path& rsc, const std::string& name) {
    for (const ScreenPalette& s : kScreenPalettes) {
        if (name != s.name) continue;
        std::ifstream in(rsc, std::ios::binary);
        writers::Palette p{};
        // The palette starts 4 bytes past the table's offset. Each value is then masked to its low
        // 6 bits. The resource file is reopened for every clip.
        in.seekg(s.offset + 4);
        in.read(reinterpret_cast<char*>(p.data()), 768);
        if (!in) throw std::runtime_error("cannot read the palette " + name + " from " + rsc.string());
        for (auto& v : p) v &= 63;
        return p;
    }
    throw std::runtime_error("clips table: unknown palette " + name);
}

int make_clips(const fs::path& table, const fs::path& scenes, const fs::path& out_dir, const std::string& rsvg,
               const fs::path& work, const fs::path& rsc, const fs::path& art) {
    size_t total = 0;
    for (const auto& [line, row] : read_table(table, 6)) {
        // file, width, height, scene, palette, team colours
        const int width = std::stoi(row[1]), height = std::stoi(row[2]);
        // Clip sizes from 2 × 2 up to 640 × 480 are accepted. std::stoi throws on text that is not
        // a number.
        if (width < 2 || height < 2 || width > 640 || height > 480)
            throw std::runtime_error(table.string() + ":" + std::to_string(line) + ": a clip's size is out of range");
        FlcClipSource source;
        source.width = width;
        source.height = height;
        const writers::Palette palette = read_screen_palette(rsc, row[4]);
        std::copy(palette.begin(), palette.end(), source.palette);
        // The tunnel clip's frames come from make_tunnel_clip_frames, not from a scene file or
        // rsvg.
        if (row[3] == kTunnelClipDrawing) {
            source.frames = make_tunnel_clip_frames(width, height, palette, art);
        } else {
            Scene scene = load_scene(scenes / (row[3] + ".txt"), {});
            scene.name = fs::path(row[0]).stem().string();
            // Clips use colours 1..191 of the screen's palette. "yes" in the team colours column
            // quantises with team paint over the same range instead.
            art::PaletteMatcher matcher(palette, 1, 191);
            for (const auto& f : render(scene, width, height, rsvg, work))
                source.frames.push_back(row[5] == "yes" ? art::quantise_with_team_paint(f, palette, 1, 191, false).pixels
                                                        : matcher.quantise(f, false).pixels);
        }
        // write_flc throws on an empty frame list or an oversize chunk, stopping the run before
        // this clip is written.
        const std::vector<uint8_t> file = write_flc(source);
        write_file(out_dir / row[0], file.data(), file.size());
        total += file.size();
    }
    std::printf("moviegen: clips, %zu bytes\n", total);
    return 0;
}

int make_look(const fs::path& scene_file, int width, int height, const std::string& rsvg, const fs::path& work,
              const fs::path& out, int argc, char** argv) {
    // Placeholder TITLE and SUBTITLE, overridden by NAME=VALUE arguments. Arguments without '='
    // are ignored.
    SceneValues values = {{"TITLE", "TITLE"}, {"SUBTITLE", "SUBTITLE"}};
    for (int i = 0; i < argc; ++i) {
        const std::string pair = argv[i];
        const size_t eq = pair.find('=');
        if (eq != std::string::npos) values[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    const Scene scene = load_scene(scene_file, values);
    const std::vector<art::RgbaImage> frames = render(scene, width, height, rsvg, work);
    // Uses as many columns as fit in 1200 pixels at width + 2 each, at least 1 and at most the
    // frame count. For example, 320-wide frames give 1200 / 322 = 3 columns.
    const int columns = std::max(1, std::min(static_cast<int>(frames.size()), 1200 / (width + 2)));
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    const int sw = columns * (width + 2), sh = rows * (height + 2);
    // A grey of 40 fills the 2-pixel gaps right of and below each frame.
    std::vector<uint8_t> rgb(static_cast<size_t>(sw) * sh * 3, 40);
    for (size_t k = 0; k < frames.size(); ++k) {
        const int x0 = static_cast<int>(k) % columns * (width + 2), y0 = static_cast<int>(k) / columns * (height + 2);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    rgb[(static_cast<size_t>(y0 + y) * sw + x0 + x) * 3 + c] =
                        frames[k].pixels[(static_cast<size_t>(y) * width + x) * 4 + c];
    }
    if (!plat::write_png_rgb(out.string(), sw, sh, rgb.data())) throw std::runtime_error("cannot write " + out.string());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // films and clips each need exactly 9 arguments. Any other count falls through to the
        // usage message.
        if (argc == 9 && std::strcmp(argv[1], "films") == 0)
            return make_films(argv[2], argv[3], argv[4], argv[5], argv[6], argv[7], argv[8]);
        if (argc == 9 && std::strcmp(argv[1], "clips") == 0)
            return make_clips(argv[2], argv[3], argv[4], argv[5], argv[6], argv[7], argv[8]);
        // look takes 7 fixed arguments, followed by any number of NAME=VALUE pairs from argv[8]
        // on.
        if (argc >= 8 && std::strcmp(argv[1], "look") == 0)
            return make_look(argv[2], std::stoi(argv[3]), std::stoi(argv[4]), argv[5], argv[6], argv[7], argc - 8, argv + 8);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "moviegen: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: moviegen films TABLE SCENES OUT_DIR RSVG WORK_DIR TRACKS_DIR TRACKS_TSV\n"
                 "       moviegen clips TABLE SCENES OUT_DIR RSVG WORK_DIR RSC ART_DIR\n"
                 "       moviegen look SCENE WIDTH HEIGHT RSVG WORK_DIR OUT.png [NAME=VALUE...]\n");
    return 2;
}
