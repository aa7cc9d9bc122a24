/*
 * Paints the cars' 8-bit liveries texel by texel and packs them as 3D\TEXTUREN entries.
 * load_team_schemes reads each team's colour scheme number from a tab-separated table, and
 * add_car_textures must be given that result. It paints one numbered livery per team in that
 * team's scheme, with a pattern picked by team number, and then the sixteen plain scheme liveries.
 * paint_livery lays down the body colour, overlays the pattern in trim, lets the kit's car zones
 * override both, and draws the number last.
 */
#include "tools/scenegen/car_liveries.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "kit3d/text.h"
#include "tools/kit3dgen/kit_writers.h"
#include "tools/kit3dgen/shapes.h"
#include "view3d/team_keys.h"

namespace car_liveries_local {

// The texture's size in texels; car_zone_at is asked in 0..1 coordinates, so the zone layout does
// not depend on these numbers.
constexpr int kLiveryW = 64, kLiveryH = 128;

// The 3D palette's colour of each scheme (1 yellow, 2 dark blue, 3 light
// blue, 4 dark red, 5 light red, 6 dark green, 7 light green, 8 gold,
// 9 dark purple, 10 light purple, 11 cyan, 12 brown, 13 orange, 14 black,
// 15 white, 16 vermilion) and the colour of its trim.
struct Scheme {
    uint8_t main, trim;
};
// Indexed directly by scheme number 1..16; entry 0 only fills the slot so that no offset is
// needed.
constexpr Scheme kSchemes[17] = {
    {0, 0},    {93, 2},   {71, 15},  {77, 2},   {55, 15},  {61, 2},  {38, 15}, {45, 2},  {89, 2},
    {118, 15}, {124, 2},  {108, 2},  {51, 91},  {86, 2},   {3, 93},  {14, 54}, {59, 15},
};

enum class Pattern { plain, stripe, twin, band, chevron };

// Tyres black, the cockpit dark, wings in the trim colour, the body in the
// main colour with the team's pattern in trim and, when given, its number
// on the engine cover.
void paint_livery(k3d::PixelMap& t, const Scheme& s, Pattern pattern, int number) {
    for (int32_t y = 0; y < t.height; ++y) {
        for (int32_t x = 0; x < t.width; ++x) {
            // Texel centres in 0..1. For example, x = 31 in a width of 64 gives u = 31.5 / 64 ≈
            // 0.492, so across ≈ 0.008, which lies inside the stripe.
            const float u = (x + 0.5f) / t.width, v = (y + 0.5f) / t.height;
            uint8_t c = s.main;
            const float across = std::abs(u - 0.5f);
            switch (pattern) {
            case Pattern::plain: break;
            // The stripe covers |u - 0.5| < 0.05, about 0.1 * 64 ≈ 6 texels down the middle; twin
            // gives two narrower stripes, one on each side of it.
            case Pattern::stripe: if (across < 0.05f) c = s.trim; break;
            case Pattern::twin: if (across > 0.06f && across < 0.11f) c = s.trim; break;
            // A crosswise band between 8% and 38% of the length down, and a V whose tip sits at v
            // = 0.25 on the centre line and runs back by 0.8 in v per unit of across.
            case Pattern::band: if (v > 0.3f && v < 0.38f) c = s.trim; break;
            case Pattern::chevron: if (std::abs(v - 0.25f - across * 0.8f) < 0.03f) c = s.trim; break;
            }
            // The zone test comes after the pattern, so patterns show only on the body and
            // sidepods. Wheels get index 1 except where (x + y) is a multiple of 5, which gives
            // diagonal lines of index 4 every fifth texel.
            switch (kit3dgen::car_zone_at(u, v)) {
            case kit3dgen::CarZone::wheel: c = (x + y) % 5 ? 1 : 4; break;
            case kit3dgen::CarZone::cockpit: c = 2; break;
            case kit3dgen::CarZone::front_wing:
            case kit3dgen::CarZone::rear_wing: c = s.trim; break;
            case kit3dgen::CarZone::sidepod:
            case kit3dgen::CarZone::body: break;
            }
            t.colour[static_cast<size_t>(y) * t.width + x] = c;
        }
    }
    // Team liveries carry their number and plain liveries pass 0. The text is centred across, with
    // its top at 62% of the height: 128 * 62 / 100 = 79.
    if (number > 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", number);
        const int32_t w = k3d::text_width(k3d::Font::large, text);
        // Index 15 is used when trim equals main, so the digits always differ from the body
        // colour.
        const uint8_t ink = s.trim == s.main ? 15 : s.trim;
        k3d::draw_text(t, (t.width - w) / 2, t.height * 62 / 100, ink, k3d::Font::large, text);
    }
}

// Paints a fresh kLiveryW x kLiveryH indexed map and encodes it as a 3D\TEXTUREN entry under the
// same name.
ArchiveFile livery_file(const std::string& name, const Scheme& s, Pattern pattern, int number) {
    auto t = k3d::allocate_pixel_map(k3d::pixel_index8, kLiveryW, kLiveryH);
    t->name = name;
    paint_livery(*t, s, pattern, number);
    return {"3D\\TEXTUREN", name, kit3dgen::write_pixel_map(*t)};
}

} // namespace car_liveries_local

// The first non-empty line that does not start with '#' is the header and must contain a "colours"
// column. Every later row gives the team id in its first cell, and ids outside 1..kTeamKeyCount-1,
// including non-numbers that atoi reads as 0, are skipped. A repeated id keeps its last scheme.
bool load_team_schemes(const std::filesystem::path& teams_tsv, std::vector<int>& schemes, std::string& error) {
    std::ifstream in(teams_tsv);
    if (!in) {
        error = teams_tsv.string() + ": cannot read";
        return false;
    }
    // Zero marks a team not yet seen, which the final loop turns into an error.
    schemes.assign(kTeamKeyCount, 0);
    std::string line;
    int column = -1;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (column < 0) {
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == "colours") column = static_cast<int>(i);
            if (column < 0) {
                error = teams_tsv.string() + ": no colours column";
                return false;
            }
            continue;
        }
        const int id = std::atoi(cells[0].c_str());
        if (id < 1 || id >= kTeamKeyCount) continue;
        // A row too short to reach the colours column reads as scheme 0 and is rejected with the
        // team's id.
        const int scheme = static_cast<int>(cells.size()) > column ? std::atoi(cells[column].c_str()) : 0;
        if (scheme < 1 || scheme > 16) {
            error = teams_tsv.string() + ": team " + std::to_string(id) + " has no colour scheme 1..16";
            return false;
        }
        schemes[id] = scheme;
    }
    // Every team from 1 to kTeamKeyCount-1 must have had a row, otherwise the load fails.
    for (int k = 1; k < kTeamKeyCount; ++k)
        if (!schemes[k]) {
            error = teams_tsv.string() + ": team " + std::to_string(k) + " missing";
            return false;
        }
    return true;
}

// team_schemes must hold values 1..16 for teams 1..kTeamKeyCount-1, as load_team_schemes ensures,
// because they index kSchemes unchecked. Patterns cycle by team: team 1 stripe, 2 twin, 3 band, 4
// chevron, 5 stripe again.
void add_car_textures(const std::vector<int>& team_schemes, std::vector<ArchiveFile>& files) {
    using namespace car_liveries_local;
    static const Pattern kTeamPatterns[4] = {Pattern::stripe, Pattern::twin, Pattern::band, Pattern::chevron};
    for (int k = 1; k < kTeamKeyCount; ++k)
        files.push_back(livery_file(std::string("CAR_") + kTeamKeys[k] + ".8", kSchemes[team_schemes[k]],
                                    kTeamPatterns[(k - 1) % 4], k));
    // The names TC01.8..TC16.8 come from %02d, which matches the names scene_check looks for.
    for (int k = 1; k <= 16; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "TC%02d.8", k);
        files.push_back(livery_file(name, kSchemes[k], Pattern::plain, 0));
    }
}
