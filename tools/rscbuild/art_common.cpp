#include <cctype>
#include <regex>

#include "tools/artkit/vector_art.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/pcx.h"
#include "tools/writers/resource_entry.h"
#include "tools/writers/sprite_set.h"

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

uint32_t hash_name(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return h;
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

bool find_size_in_text(const std::string& text, int& w, int& h) {
    static const std::regex re(R"((\d{1,3}) ?x ?(\d{1,3})\b)");
    std::smatch m;
    if (!std::regex_search(text, m, re)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return w > 0 && h > 0 && w <= 640 && h <= 480;
}

bool find_position_in_text(const std::string& text, const char* after, int& x, int& y) {
    const size_t from = text.find(after);
    if (from == std::string::npos) return false;
    static const std::regex re(R"(\((\d{1,3}), ?(\d{1,3})\))");
    std::smatch m;
    const std::string rest = text.substr(from);
    if (!std::regex_search(rest, m, re)) return false;
    x = std::stoi(m[1]);
    y = std::stoi(m[2]);
    return true;
}

writers::Bytes encode_picture_entry(const art::Canvas& picture) {
    return writers::make_sized_entry(writers::encode_pcx(picture.pixels.data(), picture.width, picture.height));
}

writers::Bytes raw_set(const std::vector<art::Canvas>& frames) {
    std::vector<writers::Bytes> f;
    for (const auto& c : frames) f.push_back(writers::encode_raw_frame(c.pixels.data(), c.width, c.height));
    return writers::encode_sprite_set(true, frames[0].width, frames[0].height, f);
}

writers::Bytes coded_set(const std::vector<art::Canvas>& frames) {
    std::vector<writers::Bytes> f;
    for (const auto& c : frames) f.push_back(writers::encode_coded_frame(c.pixels.data(), c.width, c.height));
    return writers::encode_sprite_set(false, frames[0].width, frames[0].height, f);
}

writers::Bytes make_entry_bytes(const CatalogueEntry& e, size_t budget) {
    if (is_editor_art(e.name)) return make_editor_art(e, budget);
    if (is_start_menu_art(e.name)) return make_start_menu_art(e, budget);
    if (is_team_setup_art(e.name)) return make_team_setup_art(e, budget);
    if (is_hub_art(e.name)) return make_hub_art(e, budget);
    if (is_options_art(e.name)) return make_options_art(e, budget);
    if (is_record_editor_art(e.name)) return make_record_editor_art(e, budget);
    if (is_import_art(e.name)) return make_import_art(e, budget);
    if (is_design_office_art(e.name)) return make_design_office_art(e, budget);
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

namespace {
std::string g_rendered_art_dir;
}

void set_rendered_art_dir(const std::string& dir) { g_rendered_art_dir = dir; }

art::Canvas load_rendered_picture(const std::string& stem, const writers::Palette& palette, bool transparent) {
    if (g_rendered_art_dir.empty()) throw std::runtime_error(stem + ": no rendered art folder (rscbuild --art)");
    art::RgbaImage image;
    std::string error;
    if (!art::read_png_rgba(g_rendered_art_dir + "/" + stem + ".png", image, &error)) throw std::runtime_error(error);
    return art::quantise_to_palette(image, palette, 1, 191, transparent);
}
