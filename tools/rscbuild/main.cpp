// The resource builder: writes QX_E.RSC, USER_E.RSC and ORIGIN_E.RSC with
// art at every catalogued offset, checks that each entry ends before the
// next catalogued offset of its file, and reads every entry back.
//
//   rscbuild [--teams TEAMS_TSV] [--engines ENGINES_TSV] [--art RENDERED_DIR] [--svg RSVG SVG_DIR] [--labels FILE]
//            [--tracks TRACKS_DIR TRACKS_TSV] CATALOGUE GAME_DIR REGULAR_FONT BOLD_FONT [MORE_CATALOGUES...]
//
// With --tracks the track pictures are drawn from the track designs; with
// --art the pictures drawn as SVG are read from their rendered PNGs; with
// --teams the team emblems carry the teams' colours and short names;
// --engines the engine logos their makers' names; --labels writes the
// texts drawn on the screens' pictures and on the frames of QX_E.RSC's
// sprite sets (the entry's offset, the frame: 0 for a picture, the ink's
// rectangle and colour, how many of its pixels the art drew over, how many
// fell outside the canvas, the text) for the screens' text check.
// USER_E.RSC and ORIGIN_E.RSC start identical: both hold every entry either
// catalogues. The files are sparse between entries.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "tools/artkit/text.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/catalogue.h"
#include "tools/rscbuild/verify.h"
#include "tools/trackgen/track_art.h"

namespace main_local {

struct Placed {
    const CatalogueEntry* entry;
    size_t budget;  // bytes up to the next catalogued offset of the file
    writers::Bytes bytes;
};

constexpr size_t kLastEntryBudget = 4u << 20;

bool write_file(const std::filesystem::path& path, const std::vector<Placed>& placed, std::string& error) {
    const std::filesystem::path tmp = path.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp.string();
        return false;
    }
    uint64_t end = 0;
    bool ok = true;
    for (const auto& p : placed) {
        const ssize_t n = ::pwrite(fd, p.bytes.data(), p.bytes.size(), p.entry->offset);
        ok = ok && n == static_cast<ssize_t>(p.bytes.size());
        end = std::max<uint64_t>(end, p.entry->offset + p.bytes.size());
    }
    ok = ok && ::ftruncate(fd, static_cast<off_t>(end)) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        std::error_code ec;
        std::filesystem::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) error = "cannot write " + path.string();
    return ok;
}

bool verify_file(const std::filesystem::path& path, const std::vector<Placed>& placed, std::vector<std::string>& failures) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        failures.push_back(path.string() + ": cannot open for reading back");
        return false;
    }
    const off_t file_size = ::lseek(fd, 0, SEEK_END);
    bool ok = true;
    writers::Bytes buf;
    for (const auto& p : placed) {
        const size_t n = static_cast<size_t>(std::min<off_t>(static_cast<off_t>(p.budget), file_size - p.entry->offset));
        buf.assign(n, 0);
        size_t used = 0;
        std::string why;
        if (::pread(fd, buf.data(), n, p.entry->offset) != static_cast<ssize_t>(n)) why = "short read";
        else if (!verify_entry(*p.entry, buf.data(), n, used, why)) {
        } else if (used != p.bytes.size()) why = "reads back as " + std::to_string(used) + " bytes, not " + std::to_string(p.bytes.size());
        if (!why.empty()) {
            char where[96];
            std::snprintf(where, sizeof where, "%s 0x%X ", path.filename().c_str(), p.entry->offset);
            failures.push_back(where + p.entry->name + ": " + why);
            ok = false;
        }
    }
    ::close(fd);
    return ok;
}

// The art's labels, one a line: offset, frame, ink rectangle, colour, pixels
// drawn over, pixels cut off, text.
bool write_labels(const std::string& path, const std::string& labels, std::string& error) {
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr && std::fwrite(labels.data(), 1, labels.size(), f) == labels.size();
    if (f != nullptr) ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) error = "cannot write " + path;
    return ok && !ec;
}

} // namespace main_local

int main(int argc, char** argv) {
    using namespace main_local;
    std::string error;
    std::vector<TrackDesign> tracks;
    if (argc >= 3 && std::string(argv[1]) == "--teams") {
        std::vector<TeamLook> looks;
        if (!read_team_looks(argv[2], looks, error)) {
            std::fprintf(stderr, "rscbuild: %s\n", error.c_str());
            return 1;
        }
        set_team_looks(looks);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc >= 3 && std::string(argv[1]) == "--engines") {
        std::vector<EngineLook> looks;
        if (!read_engine_looks(argv[2], looks, error)) {
            std::fprintf(stderr, "rscbuild: %s\n", error.c_str());
            return 1;
        }
        set_engine_looks(looks);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc >= 3 && std::string(argv[1]) == "--art") {
        set_rendered_art_dir(argv[2]);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc >= 4 && std::string(argv[1]) == "--svg") {
        set_svg_renderer(argv[2], argv[3]);
        argv[3] = argv[0];
        argv += 3;
        argc -= 3;
    }
    std::string labels_path;
    if (argc >= 3 && std::string(argv[1]) == "--labels") {
        labels_path = argv[2];
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc >= 4 && std::string(argv[1]) == "--tracks") {
        if (!load_track_designs(argv[2], argv[3], tracks, error)) {
            std::fprintf(stderr, "rscbuild: %s\n", error.c_str());
            return 1;
        }
        for (auto& t : tracks)
            if (!build_track_design(t, error)) {
                std::fprintf(stderr, "rscbuild: %s\n", error.c_str());
                return 1;
            }
        argv[3] = argv[0];
        argv += 3;
        argc -= 3;
    }
    if (argc < 5) {
        std::fprintf(stderr, "usage: rscbuild [--teams TEAMS_TSV] [--engines ENGINES_TSV] [--art RENDERED_DIR] [--svg RSVG SVG_DIR] [--labels FILE] [--tracks TRACKS_DIR TRACKS_TSV] CATALOGUE GAME_DIR REGULAR_FONT BOLD_FONT [MORE_CATALOGUES...]\n");
        return 2;
    }
    std::vector<CatalogueEntry> entries;
    for (int i = 1; i < argc; i = (i == 1 ? 5 : i + 1)) {
        if (!load_catalogue(argv[i], entries, &error)) {
            std::fprintf(stderr, "rscbuild: %s\n", error.c_str());
            return 1;
        }
    }
    if (!art::open_text_fonts(argv[3], argv[4], &error)) {
        std::fprintf(stderr, "rscbuild: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path game_dir = argv[2];

    // Entries by file and offset; a second row at a taken offset is an error.
    std::map<std::string, std::map<uint32_t, const CatalogueEntry*>> files;
    for (const auto& e : entries) {
        auto& slot = files[e.file][e.offset];
        if (slot) {
            std::fprintf(stderr, "rscbuild: %s 0x%X catalogued twice (%s, %s)\n", e.file.c_str(), e.offset, slot->name.c_str(),
                         e.name.c_str());
            return 1;
        }
        slot = &e;
    }

    // USER_E.RSC and ORIGIN_E.RSC share one layout: the union of their
    // entries (a USER_E row names the art where both have one).
    auto& store = files["USER_E"];
    for (const auto& [offset, e] : files["ORIGIN_E"]) store.emplace(offset, e);

    std::vector<std::string> failures;
    std::map<std::string, std::vector<Placed>> placed;
    std::string labels;
    for (const char* file : {"QX_E", "USER_E"}) {
        const auto& by_offset = files[file];
        for (auto it = by_offset.begin(); it != by_offset.end(); ++it) {
            auto next = std::next(it);
            const size_t budget = next == by_offset.end() ? kLastEntryBudget : next->first - it->first;
            Placed p{it->second, budget, {}};
            art::drawn_texts().clear();
            picture_labels().clear();
            try {
                if (!make_track_entry(tracks, *it->second, budget, true, p.bytes))
                    p.bytes = make_entry_bytes(*it->second, budget);
            } catch (const std::exception& ex) {
                failures.push_back(std::string(file) + ".RSC " + it->second->name + ": " + ex.what());
                continue;
            }
            if (std::string(file) == "QX_E" && (it->second->kind == "picture" || it->second->kind == "sprites"))
                for (const PictureLabel& l : picture_labels()) {
                    const art::DrawnText& t = l.text;
                    char line[128];
                    std::snprintf(line, sizeof line, "0x%X %d %d %d %d %d %d %d %d ", it->first, l.frame, t.x1, t.y1, t.x2, t.y2,
                                  t.colour, l.hidden, t.cut);
                    labels += line + t.text + "\n";
                }
            if (p.bytes.size() > budget) {
                char msg[256];
                std::snprintf(msg, sizeof msg, "%s.RSC 0x%X %s: %zu bytes do not fit its budget of %zu bytes (next entry %s)",
                              file, it->first, it->second->name.c_str(), p.bytes.size(), budget,
                              next == by_offset.end() ? "none" : next->second->name.c_str());
                failures.push_back(msg);
            }
            placed[file].push_back(std::move(p));
        }
    }
    placed["ORIGIN_E"] = placed["USER_E"];
    if (failures.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(game_dir, ec);
        for (const char* file : {"QX_E", "USER_E", "ORIGIN_E"}) {
            const auto path = game_dir / (std::string(file) + ".RSC");
            if (!write_file(path, placed[file], error)) failures.push_back(error);
            else verify_file(path, placed[file], failures);
        }
    }
    if (failures.empty() && !labels_path.empty() && !write_labels(labels_path, labels, error)) failures.push_back(error);
    for (const auto& f : failures) std::fprintf(stderr, "rscbuild: %s\n", f.c_str());
    if (!failures.empty()) {
        std::fprintf(stderr, "rscbuild: %zu failures\n", failures.size());
        return 1;
    }
    std::printf("rscbuild: %zu entries written and read back\n", placed["QX_E"].size() + 2 * placed["USER_E"].size());
    return 0;
}
