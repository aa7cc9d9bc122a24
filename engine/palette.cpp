/*
 * Loads a 256-colour palette entry from a resource file and adjusts it according to the rule for
 * its offset. The team colours from kTeamColourFirst up may be replaced from another entry, and
 * the cursor frame set may change. Colours 0 and 255 may be set black, and when the game asks for
 * it, each player's block gets its team's colours. The team data comes from game-question
 * services; a missing team gives offset 0, which leaves colours as they are.
 */
#include "engine/palette.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/mouse.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/shade_tables.h"
#include "engine/game_link.h"
#include "platform/trace.h"

uint8_t g_current_palette[kPaletteBytes];

namespace {

// How colours kTeamColourFirst..255 change: from a fixed entry, not at all, white at
// kTeamColourFirst only, from the current team's second or first palette, or by the hot-seat
// choice.
enum class TeamColours { FromEntry, Unchanged, WhiteFirst, SecondTeamPalette, HotSeat, FirstTeamPalette };

struct PaletteRule {
    uint32_t offset;
    TeamColours colours;
    uint32_t source;        // the entry for FromEntry and HotSeat
    // The cursor frame base the palette sets, or -1 to leave the cursor alone.
    int32_t cursor_set;     // 0, 9, or -1 = unchanged
    bool keeps_colour_0;
    bool keeps_colour_255;
};

// Any offset not listed takes the current team's first team palette, cursor
// set 0, and blacks colours 0 and 255.
const PaletteRule kPaletteRules[] = {
    {rsc::start_menu_palette_2, TeamColours::FromEntry, rsc::colour_scheme_03_first, -1, false, true},
    {rsc::start_menu_palette, TeamColours::WhiteFirst, 0, 0, false, true},
    {rsc::design_office_palette, TeamColours::SecondTeamPalette, 0, 9, false, true},
    {rsc::second_team_colours_palette_a, TeamColours::SecondTeamPalette, 0, 9, false, true},
    {rsc::second_team_colours_palette_b, TeamColours::SecondTeamPalette, 0, 9, false, true},
    {rsc::cursor9_fixed_palette, TeamColours::Unchanged, 0, 9, false, true},
    {rsc::hot_seat_palette, TeamColours::HotSeat, rsc::colour_scheme_02_first, 0, false, false},
    {rsc::race_weekend_palette, TeamColours::Unchanged, 0, 0, false, false},
    {rsc::raw_palette_a, TeamColours::Unchanged, 0, 0, true, true},
    {rsc::raw_palette_b, TeamColours::Unchanged, 0, 0, true, true},
    {rsc::end_dialogue_debt_palette, TeamColours::Unchanged, 0, 0, true, true},
};

constexpr PaletteRule kOtherPalettes = {0, TeamColours::FirstTeamPalette, 0, 0, false, false};

// Linear search, first match wins; any offset not in the table gets kOtherPalettes.
const PaletteRule& find_rule(uint32_t offset) {
    for (const PaletteRule& r : kPaletteRules)
        if (r.offset == offset) return r;
    return kOtherPalettes;
}

void set_black(uint8_t* palette, int colour) { std::memset(palette + colour * 3, 0, 3); }

// Colours 192 .. 255 from another palette entry; offset 0 (a team without
// palettes, or no team yet) leaves them.
void copy_team_colours(uint8_t* palette, uint32_t source) {
    // 0 is what current_team_palettes gives without a team, so such palettes keep their own team
    // colours.
    if (source == 0) return;
    uint8_t scratch[kPaletteBytes];
    read_palette_entry(scratch, source);
    std::memcpy(palette + kTeamColourFirst * 3, scratch + kTeamColourFirst * 3,
                static_cast<size_t>(256 - kTeamColourFirst) * 3);
}

TeamPalettes current_team_palettes() {
    // No current team gives {0, 0}, which makes every team copy a no-op.
    int32_t team = ask_service("game-question", g_game_questions.current_team, "current_team", int32_t{0});
    return team != 0 ? ask_service("game-question", g_game_questions.team_palettes, "team_palettes", TeamPalettes{0, 0}, team) : TeamPalettes{0, 0};
}

void set_cursor_set(int32_t base) {
    g_cursor_frame_base = base;
    // Element 0 then shows frame base + 1.
    g_screen_elements[0].frame = base + 1;
}

// Each player's block of 16 gets colours 0, 4, .., 60 of the second palette
// of that player's racing team; a player without a team keeps the block.
void split_player_colours(uint8_t* palette) {
    for (int32_t player = 1; player <= 4; ++player) {
        int32_t team = ask_service("game-question", g_game_questions.player_team, "player_team", int32_t{0}, player);
        if (team == 0) continue;
        uint32_t second = ask_service("game-question", g_game_questions.team_palettes, "team_palettes", TeamPalettes{0, 0}, team).second;
        if (second == 0) continue;
        uint8_t scratch[kPaletteBytes];
        read_palette_entry(scratch, second);
        // Example: player 3 starts at kTeamColourFirst + 2 x kPlayerColourBlock, and entry k takes
        // source colour 4k.
        int first = kTeamColourFirst + kPlayerColourBlock * (player - 1);
        for (int k = 0; k < kPlayerColourBlock; ++k) std::memcpy(palette + (first + k) * 3, scratch + 4 * k * 3, 3);
    }
    // Colour kTeamColourFirst ends black whether or not any player block was copied.
    set_black(palette, kTeamColourFirst);
}

} // namespace

void read_palette_entry(uint8_t* palette, uint32_t offset) {
    // This always reads kMainResourceFile and exactly kPaletteBytes, whichever file load_palette
    // was given.
    std::vector<uint8_t> entry = read_resource_entry(kMainResourceFile, offset, kPaletteBytes, kPaletteBytes, "palette");
    std::memcpy(palette, entry.data(), kPaletteBytes);
}

void copy_team_ramp(uint8_t* palette, int32_t team, int32_t block) {
    // Only player blocks 0..3 exist. The first kPlayerColourBlock team colours of the team's first
    // palette go into the chosen block.
    if (block < 0 || block > 3) return;
    const uint32_t first = ask_service("game-question", g_game_questions.team_palettes, "team_palettes", TeamPalettes{0, 0}, team).first;
    if (first == 0) return;
    uint8_t scratch[kPaletteBytes];
    read_palette_entry(scratch, first);
    std::memcpy(palette + (kTeamColourFirst + kPlayerColourBlock * block) * 3, scratch + kTeamColourFirst * 3,
                static_cast<size_t>(kPlayerColourBlock) * 3);
}

void load_palette(uint8_t* palette, const char* file, uint32_t offset) {
    std::vector<uint8_t> entry = read_resource_entry(file, offset, kPaletteBytes, kPaletteBytes, "palette");
    std::memcpy(palette, entry.data(), kPaletteBytes);

    // The steps run in a fixed order: team colours, cursor, black ends, then player blocks, so the
    // player split sees colours 0 and 255 already blacked.
    const PaletteRule& rule = find_rule(offset);
    switch (rule.colours) {
    case TeamColours::FromEntry: copy_team_colours(palette, rule.source); break;
    case TeamColours::Unchanged: break;
    case TeamColours::WhiteFirst: std::memset(palette + kTeamColourFirst * 3, 63, 3); break;
    case TeamColours::SecondTeamPalette: copy_team_colours(palette, current_team_palettes().second); break;
    case TeamColours::HotSeat:
        // With more than one player left the fixed hot-seat entry is used, otherwise the current
        // team's first palette; the service default is one player.
        copy_team_colours(palette, ask_service("game-question", g_game_questions.players_left, "players_left", int32_t{1}) > 1 ? rule.source : current_team_palettes().first);
        break;
    case TeamColours::FirstTeamPalette: copy_team_colours(palette, current_team_palettes().first); break;
    }
    // While the shade tables are built the cursor stays as it is, except for
    // the two palettes whose cursor must always follow.
    bool always_sets_cursor = offset == rsc::cursor9_fixed_palette || offset == rsc::start_menu_palette;
    // A rule with -1 never touches the cursor; while the shade tables are built, only the two
    // offsets named above change it.
    if (rule.cursor_set >= 0 && (!g_building_shade_tables || always_sets_cursor)) set_cursor_set(rule.cursor_set);

    if (!rule.keeps_colour_0) set_black(palette, 0);
    if (!rule.keeps_colour_255) set_black(palette, 255);
    // Only a reply of exactly 1 splits the player colours; the default reply is 0.
    if (ask_service("game-question", g_game_questions.player_colours_shown, "player_colours_shown", int32_t{0}) == 1) split_player_colours(palette);
    plat::note_palette(offset);
}
