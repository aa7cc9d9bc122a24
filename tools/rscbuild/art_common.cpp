/*
 * Shared helpers for the art makers: tidying and hashing names, reading sizes and positions out of
 * catalogue notes, encoding pictures and sprite sets while recording which drawn texts still show
 * on them, deriving pressed and shaded control frames, sending a catalogue entry to its maker, and
 * loading or rendering SVG-drawn pictures quantised to a palette. encode_picture_entry, raw_set
 * and coded_set each clear and refill the one label list, so picture_labels() only ever describes
 * the last thing encoded. set_rendered_art_dir, and set_svg_renderer for renders, must be called
 * before any load or render. SVG renders are cached in memory by output file for the rest of the
 * run.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "tools/artkit/ui_palette.h"
#include "tools/artkit/vector_art.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/pcx.h"
#include "tools/writers/resource_entry.h"
#include "tools/writers/sprite_set.h"

// The tails are tried in order and each can strip once, so "x_palette_entry" loses "_entry" and
// keeps "_palette". A name that is only a tail is kept whole. Example: "bank_request_picture"
// gives "bank_request", then "bank request", then "Bank request".
std::string humanise_name(const std::string& name) {
    std::string s = name;
    for (const char* tail : {"_picture", "_palette", "_entry"}) {
        const std::string t = tail;
        if (s.size() > t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0) s.erase(s.size() - t.size());
    }
    for (auto& ch : s)
        if (ch == '_') ch = ' ';
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// 32-bit FNV-1a over the name's bytes, so the same name gives the same value on every run and
// platform.
uint32_t hash_name(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return h;
}

// A plain substring test, so "car" also matches inside "scar".
bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

bool is_digit_at(const std::string& text, size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
}

// The end of the text counts as a word end.
bool is_word_end_at(const std::string& text, size_t at) {
    return at >= text.size() || !(std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_');
}

// Stops at the first non-digit or after `most` digits. For "2048x" at 0 with most 3 it gives 3.
size_t count_digits_at(const std::string& text, size_t at, size_t most) {
    size_t n = 0;
    while (n < most && is_digit_at(text, at + n)) ++n;
    return n;
}

// Callers pass a length counted by count_digits_at, so there is at least one digit and at most
// three, and std::stoi cannot overflow.
int read_number_at(const std::string& text, size_t at, size_t length) { return std::stoi(text.substr(at, length)); }

bool find_size_in_text(const std::string& text, int& w, int& h) {
    // The first place that reads as 1..3 digits, an optional space, "x", an
    // optional space and 1..3 digits that end a word; at one place the
    // longer first number and the spaces are tried before the shorter ones.
    for (size_t i = 0; i < text.size(); ++i) {
        for (size_t l1 = count_digits_at(text, i, 3); l1 > 0; --l1) {
            // Tried with the space first; the plain form is tried when no space follows the
            // digits.
            for (const size_t space1 : {1u, 0u}) {
                size_t at = i + l1;
                if (space1 == 1 && (at >= text.size() || text[at] != ' ')) continue;
                at += space1;
                if (at >= text.size() || text[at] != 'x') continue;
                ++at;
                for (const size_t space2 : {1u, 0u}) {
                    if (space2 == 1 && (at >= text.size() || text[at] != ' ')) continue;
                    const size_t second = at + space2;
                    for (size_t l2 = count_digits_at(text, second, 3); l2 > 0; --l2) {
                        // A second number followed by a further digit fails here at every shorter
                        // length too, so four-digit heights never match.
                        if (!is_word_end_at(text, second + l2)) continue;
                        w = read_number_at(text, i, l1);
                        h = read_number_at(text, second, l2);
                        // The first place that reads as a size decides. "1000x50" matches at the
                        // second character as 000 x 50 and returns false without looking further.
                        return w > 0 && h > 0 && w <= 640 && h <= 480;
                    }
                }
            }
        }
    }
    return false;
}

bool find_position_in_text(const std::string& text, const char* after, int& x, int& y) {
    // Only text after the first occurrence of `after` is searched, and a missing word gives false.
    const size_t from = text.find(after);
    if (from == std::string::npos) return false;
    // The first "(x, y)" or "(x,y)" from there, each number 1..3 digits.
    for (size_t i = text.find('(', from); i != std::string::npos; i = text.find('(', i + 1)) {
        const size_t l1 = count_digits_at(text, i + 1, 3);
        size_t at = i + 1 + l1;
        if (l1 == 0 || at >= text.size() || text[at] != ',') continue;
        ++at;
        if (at < text.size() && text[at] == ' ') ++at;
        const size_t l2 = count_digits_at(text, at, 3);
        // The bound check also makes sure the closing ')' exists. A four-digit number fails the
        // ',' or ')' test because only three digits are counted.
        if (l2 == 0 || at + l2 >= text.size() || text[at + l2] != ')') continue;
        x = read_number_at(text, i + 1, l1);
        y = read_number_at(text, at, l2);
        return true;
    }
    return false;
}

// A function-local static: one list for the whole run, refilled by each encoder.
std::vector<PictureLabel>& picture_labels() {
    static std::vector<PictureLabel> labels;
    return labels;
}

writers::Bytes encode_picture_entry(const art::Canvas& picture) {
    std::vector<PictureLabel>& labels = picture_labels();
    labels.clear();
    // Labels are only gathered for full-screen pictures, and texts are matched by canvas size
    // alone, not by canvas identity.
    if (picture.width == 640 && picture.height == 480)
        for (const art::DrawnText& t : art::drawn_texts()) {
            if (t.canvas_width != picture.width || t.canvas_height != picture.height) continue;
            int hidden = 0;
            // hidden counts the ink pixels whose colour has changed since the text was drawn.
            for (int at : t.ink) hidden += picture.pixels[static_cast<size_t>(at)] != t.colour ? 1 : 0;
            labels.push_back({t, 0, hidden});
        }
    return writers::make_sized_entry(writers::encode_pcx(picture.pixels.data(), picture.width, picture.height));
}

namespace {

// The texts drawn on a set's frames: a text is on each frame that is the
// canvas it was drawn on, or a copy of it, and still shows at least half of
// its ink in its colour (a copy may have gone on to another text). A text on
// two frames drawn alike (a button's lit and plain faces) is listed for each.
void list_frame_labels(const std::vector<art::Canvas>& frames) {
    std::vector<PictureLabel>& labels = picture_labels();
    labels.clear();
    // Labels on sets number frames from 1, because frame 0 marks a full-screen picture.
    for (size_t f = 0; f < frames.size(); ++f) {
        const art::Canvas& c = frames[f];
        for (const art::DrawnText& t : art::drawn_texts()) {
            if (t.canvas_id != c.id || t.canvas_width != c.width || t.canvas_height != c.height || t.ink.empty()) continue;
            int shown = 0;
            for (int at : t.ink) shown += c.pixels[static_cast<size_t>(at)] == t.colour ? 1 : 0;
            const int ink = static_cast<int>(t.ink.size());
            // A text needs at least half its ink still in its colour. With 10 ink pixels, 4 shown
            // drops it, while 5 shown keeps it with hidden 5.
            if (2 * shown < ink) continue;
            // One text drawn twice at the same place on one frame is listed once.
            const bool again = std::any_of(labels.begin(), labels.end(), [&](const PictureLabel& l) {
                return l.frame == static_cast<int>(f) + 1 && l.text.text == t.text && l.text.x1 == t.x1 && l.text.y1 == t.y1 &&
                       l.text.x2 == t.x2 && l.text.y2 == t.y2;
            });
            if (!again) labels.push_back({t, static_cast<int>(f) + 1, ink - shown});
        }
    }
}

} // namespace

// Needs at least one frame. The first frame's size is the set's size.
writers::Bytes raw_set(const std::vector<art::Canvas>& frames) {
    std::vector<writers::Bytes> f;
    for (const auto& c : frames) f.push_back(writers::encode_raw_frame(c.pixels.data(), c.width, c.height));
    // Labels are listed after the frames are encoded; this does not change the bytes returned.
    list_frame_labels(frames);
    return writers::encode_sprite_set(true, frames[0].width, frames[0].height, f);
}

writers::Bytes coded_set(const std::vector<art::Canvas>& frames) {
    std::vector<writers::Bytes> f;
    for (const auto& c : frames) f.push_back(writers::encode_coded_frame(c.pixels.data(), c.width, c.height));
    list_frame_labels(frames);
    return writers::encode_sprite_set(false, frames[0].width, frames[0].height, f);
}

// The face moves one pixel down and right, so up's last row and column fall off.
art::Canvas pressed_look(const art::Canvas& up) {
    art::Canvas c = art::make_canvas(up.width, up.height);
    art::blit(c, up, 1, 1, false);
    const int w = up.width, h = up.height;
    // Dark outer and inner lines go top and left first. The light bottom and right edges are drawn
    // after them, so the two far corners come out light.
    art::fill_rect(c, 0, 0, w, 1, art::grey(1));
    art::fill_rect(c, 0, 0, 1, h, art::grey(1));
    art::fill_rect(c, 1, 1, w - 2, 1, art::grey(6));
    art::fill_rect(c, 1, 1, 1, h - 2, art::grey(6));
    art::fill_rect(c, 0, h - 1, w, 1, art::grey(18));
    art::fill_rect(c, w - 1, 0, 1, h, art::grey(18));
    return c;
}

art::Canvas shaded_look(const art::Canvas& up) {
    art::Canvas c = up;
    for (uint8_t& p : c.pixels) {
        // Colour 0 (transparent) and the team block from 192 up are left as they are.
        if (p == 0 || p >= 192) continue;
        if (p < 32) {
            // Held at 1 at least, so a dark colour never turns transparent.
            p = static_cast<uint8_t>(std::max(1, p / 2));
        } else {
            // The ramps of 16 (32 .. 95) and of 48 (96 .. 191): half way down.
            const int base = p < 96 ? (p - 32) / 16 * 16 + 32 : p < 144 ? 96 : 144;
            p = static_cast<uint8_t>(base + (p - base) / 2);
        }
    }
    return c;
}

writers::Bytes make_entry_bytes(const CatalogueEntry& e, size_t budget) {
    // A screen's picture catalogued at a second offset (the help table names
    // both offsets for one screen) is drawn as the first where it fits.
    const char* first = e.name == "assembly_picture_b"    ? "assembly_picture_a"
                        : e.name == "buildings_picture_b" ? "buildings_picture"
                        : e.name == "pit_stand_picture"   ? "pit_stop_bg"
                                                          : nullptr;
    // The aliased names are never aliases themselves, so this recursion goes only one step. A
    // throw, or a result over budget, falls through to the entry's own name.
    if (first != nullptr) {
        CatalogueEntry same = e;
        same.name = first;
        try {
            writers::Bytes b = make_entry_bytes(same, budget);
            if (b.size() <= budget) return b;
        } catch (const std::runtime_error&) {
            // Too large for this offset's room: drawn as a picture of its own below.
        }
    }
    // Order matters: the first test that claims a name picks its maker, and the kind-based
    // fallbacks only see names that no screen claims.
    if (is_editor_art(e.name)) return make_editor_art(e, budget);
    if (is_start_menu_art(e.name)) return make_start_menu_art(e, budget);
    if (is_team_setup_art(e.name)) return make_team_setup_art(e, budget);
    if (is_hub_art(e.name)) return make_hub_art(e, budget);
    if (is_options_art(e.name)) return make_options_art(e, budget);
    if (is_record_editor_art(e.name)) return make_record_editor_art(e, budget);
    if (is_import_art(e.name)) return make_import_art(e, budget);
    if (is_design_office_art(e.name)) return make_design_office_art(e, budget);
    if (is_part_picture_art(e.name)) return make_part_picture_art(e, budget);
    if (is_design_view_art(e.name)) return make_design_view_art(e, budget);
    if (is_parts_store_art(e.name)) return make_parts_store_art(e, budget);
    if (is_factory_art(e.name)) return make_factory_art(e, budget);
    if (is_leaders_art(e.name)) return make_leaders_art(e, budget);
    if (is_engine_bench_art(e.name)) return make_engine_bench_art(e, budget);
    if (is_notice_art(e.name)) return make_notice_art(e, budget);
    if (is_transporter_art(e.name)) return make_transporter_art(e, budget);
    if (is_weekend_art(e.name)) return make_weekend_art(e, budget);
    if (is_race_session_art(e.name)) return make_race_session_art(e, budget);
    if (is_garage_view_art(e.name)) return make_garage_view_art(e, budget);
    if (is_panel_bar_art(e.name)) return make_panel_bar_art(e, budget);
    if (is_race_info_art(e.name)) return make_race_info_art(e, budget);
    if (is_pits_art(e.name)) return make_pits_art(e, budget);
    if (is_pit_stop_art(e.name)) return make_pit_stop_art(e, budget);
    if (is_pit_controls_art(e.name)) return make_pit_controls_art(e, budget);
    if (is_developer_controls_art(e.name)) return make_developer_controls_art(e, budget);
    if (is_setup_art(e.name)) return make_setup_art(e, budget);
    if (is_workshop_art(e.name)) return make_workshop_art(e, budget);
    if (is_wind_tunnel_art(e.name)) return make_wind_tunnel_art(e, budget);
    if (is_test_drive_art(e.name)) return make_test_drive_art(e, budget);
    if (is_merchandising_art(e.name)) return make_merchandising_art(e, budget);
    if (is_negotiation_art(e.name)) return make_negotiation_art(e, budget);
    if (is_market_art(e.name)) return make_market_art(e, budget);
    if (is_bank_art(e.name)) return make_bank_art(e, budget);
    if (is_fax_inbox_art(e.name)) return make_fax_inbox_art(e, budget);
    if (is_notebook_art(e.name)) return make_notebook_art(e, budget);
    if (is_press_art(e.name)) return make_press_art(e, budget);
    if (is_history_art(e.name)) return make_history_art(e, budget);
    if (is_telemetry_art(e.name)) return make_telemetry_art(e, budget);
    if (is_sponsor_art(e.name)) return make_sponsor_art(e, budget);
    if (is_staff_art(e.name)) return make_staff_art(e, budget);
    if (is_buildings_art(e.name)) return make_buildings_art(e, budget);
    if (is_morale_art(e.name)) return make_morale_art(e, budget);
    if (e.kind == "picture") return make_picture_art(e, budget);
    if (e.kind == "palette") return make_palette_art(e);
    if (e.kind == "sample" || e.kind == "wave") return make_sound_art(e, budget);
    if (e.kind == "glyphs" || e.kind == "font") return make_glyph_art(e, budget);
    if (e.kind == "sprites") return make_sprite_art(e, budget);
    throw std::runtime_error("unknown kind '" + e.kind + "'");
}

namespace art_common_local {
// Empty until set; an empty value makes loads and renders throw.
std::string g_rendered_art_dir;
std::string g_rsvg, g_svg_source_dir;
// Renders already made in this run, by file: several entries take their
// pictures from one drawing at one size.
std::map<std::string, art::RgbaImage> g_renders;

art::Canvas quantise(const art::RgbaImage& image, const writers::Palette& palette, bool transparent, bool team_paint,
                     int last = 191) {
    // Colours from 1 to last only, leaving 0 for what a transparent picture leaves clear.
    return team_paint ? art::quantise_with_team_paint(image, palette, 1, last, transparent)
                      : art::quantise_to_palette(image, palette, 1, last, transparent);
}
} // namespace art_common_local

void set_rendered_art_dir(const std::string& dir) { art_common_local::g_rendered_art_dir = dir; }

art::RgbaImage load_rendered_image(const std::string& stem) {
    using namespace art_common_local;
    // Throws with the PNG reader's own error when the file cannot be read.
    if (g_rendered_art_dir.empty()) throw std::runtime_error(stem + ": no rendered art folder (rscbuild --art)");
    art::RgbaImage image;
    std::string error;
    if (!art::read_png_rgba(g_rendered_art_dir + "/" + stem + ".png", image, &error)) throw std::runtime_error(error);
    return image;
}

art::Canvas load_rendered_picture(const std::string& stem, const writers::Palette& palette, bool transparent,
                                  bool team_paint) {
    using namespace art_common_local;
    return quantise(load_rendered_image(stem), palette, transparent, team_paint);
}

void set_svg_renderer(const std::string& rsvg, const std::string& source_dir) {
    art_common_local::g_rsvg = rsvg;
    art_common_local::g_svg_source_dir = source_dir;
}

const art::RgbaImage& render_svg_image(const std::string& stem, const std::string& css, int width, int height) {
    using namespace art_common_local;
    if (g_rsvg.empty() || g_rendered_art_dir.empty())
        throw std::runtime_error(stem + ": no SVG renderer (rscbuild --art and --svg)");
    const std::filesystem::path dir = std::filesystem::path(g_rendered_art_dir) / "variants";
    std::filesystem::create_directories(dir);
    char key[32];
    // The stylesheet's hash and the size make the file name. For example, a 320 by 200 render of
    // "car" is named "car-", then the eight hex digits of the hash, then "-320x200".
    std::snprintf(key, sizeof key, "%08x-%dx%d", hash_name(css), width, height);
    const std::string base = (dir / (stem + "-" + key)).string();
    // The stylesheet file is written on every call, even when the render comes from the cache.
    if (!css.empty()) {
        std::ofstream out(base + ".css");
        out << css;
        if (!out) throw std::runtime_error(base + ".css: cannot write");
    }
    // Each distinct file is rendered only once per run. A PNG left from an earlier run is rendered
    // again, because the cache lives only in memory.
    auto kept = g_renders.find(base);
    if (kept == g_renders.end()) {
        art::RgbaImage image;
        std::string error;
        // The renderer writes the PNG to disk, and it is read back from there; a failure in either
        // step throws that step's error.
        if (!art::render_svg_sized(g_rsvg, g_svg_source_dir + "/" + stem + ".svg", base + ".png",
                                   css.empty() ? "" : base + ".css", width, height, &error) ||
            !art::read_png_rgba(base + ".png", image, &error))
            throw std::runtime_error(error);
        kept = g_renders.emplace(base, std::move(image)).first;
    }
    return kept->second;
}

art::Canvas render_svg_picture(const std::string& stem, const std::string& css, int width, int height,
                               const writers::Palette& palette, bool transparent, bool team_paint, int last) {
    // last defaults to 191. Passing 95 keeps to the colours every screen palette shares.
    return art_common_local::quantise(render_svg_image(stem, css, width, height), palette, transparent, team_paint,
                                      last);
}
