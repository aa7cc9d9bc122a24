/*
 * Tests how palettes are loaded, faded and turned into shade tables. A fixture stores a different
 * palette at every offset a rule names, and at each team's offsets. Each test loads one and
 * compares every colour with the stored palettes it should come from. The game questions the
 * loader asks (current team, players left, each player's team, whether player colours are shown,
 * the turn signal) are lambdas reading file-level variables. Each fixture resets those variables
 * first, so a test sets them before it loads. The fade and shade tests check DAC write counts, the
 * levels in between and the table entries against hand-worked numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "content/resources.h"
#include "engine/fades.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/shade_tables.h"
#include "engine_resource_fixture.h"
#include "platform/display.h"
#include "platform/trace.h"
#include "engine/game_link.h"

namespace {

// Two teams with their own colour schemes; the tests' game state.
constexpr uint32_t kTeam1First = 0x100000, kTeam1Second = 0x100400;
constexpr uint32_t kTeam2First = 0x100800, kTeam2Second = 0x100C00;
// The answers the installed game questions give. Tests change them before loading, and
// install_test_world puts them back for the next fixture.
int32_t g_test_current_team = 1;
int32_t g_test_players_left = 1;
int32_t g_test_player_team[5] = {};
int32_t g_test_colours_shown = 0;
int32_t g_test_turn_signal = 0;

// Teams 1 and 2 have their own first and second palettes. Any other team gets {0, 0}, which
// EachTeamsRampGoesIntoItsOwnBlock uses as a team without palettes.
TeamPalettes test_team_palettes(int32_t team) {
    if (team == 1) return {kTeam1First, kTeam1Second};
    if (team == 2) return {kTeam2First, kTeam2Second};
    return {0, 0};
}

// g_game_questions is global, and EntriesOfAnotherSizeEndTheProgram replaces its team_palettes, so
// every fixture installs all six questions again rather than trusting what a previous test left.
void install_test_world() {
    // Each case starts from the same game state.
    g_test_current_team = 1;
    g_test_players_left = 1;
    for (int32_t& t : g_test_player_team) t = 0;
    g_test_colours_shown = 0;
    g_test_turn_signal = 0;
    g_game_questions.current_team = [] { return g_test_current_team; };
    g_game_questions.players_left = [] { return g_test_players_left; };
    g_game_questions.player_team = [](int32_t p) { return g_test_player_team[p]; };
    g_game_questions.team_palettes = test_team_palettes;
    g_game_questions.player_colours_shown = [] { return g_test_colours_shown; };
    g_game_questions.turn_signal = [] { return g_test_turn_signal; };
}

// Every palette a rule names, each different, plus the team palettes.
struct PaletteFixture : ResourceFixture {
    // make_palette(seed++) gives every offset its own palette, so a colour taken from the wrong
    // source shows up. The last offset, 0x200000, is one no named rule lists; its case in
    // ColourRulesByOffset expects the same result as the factory palette.
    PaletteFixture() {
        install_test_world();
        const uint32_t offsets[] = {rsc::start_menu_palette_2,  rsc::colour_scheme_03_first,
                                    rsc::start_menu_palette,    rsc::design_office_palette,
                                    rsc::second_team_colours_palette_a, rsc::second_team_colours_palette_b,
                                    rsc::cursor9_fixed_palette, rsc::hot_seat_palette,
                                    rsc::colour_scheme_02_first, rsc::race_weekend_palette,
                                    rsc::raw_palette_a,         rsc::raw_palette_b,
                                    rsc::end_dialogue_debt_palette, rsc::factory_palette,
                                    rsc::assembly_hall_palette, rsc::common_office_palette,
                                    rsc::telemetry_palette,     rsc::car_development_palette,
                                    kTeam1First, kTeam1Second, kTeam2First, kTeam2Second, 0x200000};
        int seed = 1;
        for (uint32_t o : offsets) {
            writers::Palette p = make_palette(seed++);
            // Stored colours 0 and 255 are set to 40 and 41, so a black at either end of a loaded
            // palette proves load_palette blackened it.
            p[0] = p[1] = p[2] = 40;            // colour 0 not black as stored
            p[765] = p[766] = p[767] = 41;      // nor colour 255
            stored[o] = p;
            put_palette(o, p);
        }
    }
    // A copy of each palette as written, keyed by offset, for the tests to compare loaded colours
    // against.
    std::map<uint32_t, writers::Palette> stored;
};

std::array<uint8_t, 3> stored_colour(const writers::Palette& p, int i) { return colour_of(p.data(), i); }

constexpr std::array<uint8_t, 3> kBlack = {0, 0, 0};

} // namespace

// Each case gives the offset, the players left, where colours 193..254 come from, whether 192
// turns white, the cursor set chosen (-1 for none) and whether colours 0 and 255 keep their stored
// values.
TEST(Palette, ColourRulesByOffset) {
    PaletteFixture fx;
    enum Source { Own, Team1First, Team1Second, Scheme3, Scheme2 };
    struct Case {
        uint32_t offset;
        int32_t players_left;
        Source colours;        // where 193 .. 254 come from
        bool white_192;
        int32_t cursor_set;    // -1 = unchanged
        bool keeps_0, keeps_255;
    } cases[] = {
        {rsc::start_menu_palette_2, 1, Scheme3, false, -1, false, true},
        {rsc::start_menu_palette, 1, Own, true, 0, false, true},
        {rsc::design_office_palette, 1, Team1Second, false, 9, false, true},
        {rsc::second_team_colours_palette_a, 1, Team1Second, false, 9, false, true},
        {rsc::second_team_colours_palette_b, 1, Team1Second, false, 9, false, true},
        {rsc::cursor9_fixed_palette, 1, Own, false, 9, false, true},
        {rsc::hot_seat_palette, 2, Scheme2, false, 0, false, false},
        {rsc::hot_seat_palette, 1, Team1First, false, 0, false, false},
        {rsc::race_weekend_palette, 1, Own, false, 0, false, false},
        {rsc::raw_palette_a, 1, Own, false, 0, true, true},
        {rsc::raw_palette_b, 1, Own, false, 0, true, true},
        {rsc::end_dialogue_debt_palette, 1, Own, false, 0, true, true},
        {rsc::factory_palette, 1, Team1First, false, 0, false, false},
        {0x200000, 1, Team1First, false, 0, false, false},
    };
    for (const Case& c : cases) {
        g_test_players_left = c.players_left;
        // Values no rule sets, so an unchanged cursor shows as 5 and frame 77 after the load.
        g_cursor_frame_base = 5;   // neither set, to see whether it changes
        g_screen_elements[0].frame = 77;
        load_palette(g_current_palette, g_resource_files[0], c.offset);
        const writers::Palette& own = fx.stored[c.offset];
        // The source for 192..255 is the offset's own palette, or a team or colour scheme palette
        // the rule swaps in. For example, the hot seat palette takes scheme 2 with two players
        // left and team 1's first palette with one.
        const writers::Palette& source = c.colours == Own           ? own
                                         : c.colours == Team1First  ? fx.stored[kTeam1First]
                                         : c.colours == Team1Second ? fx.stored[kTeam1Second]
                                         : c.colours == Scheme3     ? fx.stored[rsc::colour_scheme_03_first]
                                                                    : fx.stored[rsc::colour_scheme_02_first];
        // Colours 1..191 always stay the offset's own. Colour 192 is checked apart from them
        // because the start menu palette turns it white.
        for (int i = 1; i < 192; ++i)
            ASSERT_EQ(colour_of(g_current_palette, i), stored_colour(own, i)) << std::hex << c.offset << " " << i;
        for (int i = 193; i < 255; ++i)
            ASSERT_EQ(colour_of(g_current_palette, i), stored_colour(source, i)) << std::hex << c.offset << " " << i;
        const std::array<uint8_t, 3> white = {63, 63, 63};
        EXPECT_EQ(colour_of(g_current_palette, 192), c.white_192 ? white : stored_colour(source, 192));
        // Only the raw palettes and the debt end dialogue keep colour 0 as stored (40). Every
        // other case must read black there.
        EXPECT_EQ(colour_of(g_current_palette, 0), c.keeps_0 ? stored_colour(own, 0) : kBlack) << std::hex << c.offset;
        EXPECT_EQ(colour_of(g_current_palette, 255), c.keeps_255 ? stored_colour(source, 255) : kBlack)
            << std::hex << c.offset;
        // A chosen cursor set also sets element 0's frame to the set plus one. For example, the
        // design office palette gives base 9 and frame 10.
        EXPECT_EQ(g_cursor_frame_base, c.cursor_set < 0 ? 5 : c.cursor_set) << std::hex << c.offset;
        EXPECT_EQ(g_screen_elements[0].frame, c.cursor_set < 0 ? 77 : c.cursor_set + 1);
    }
}

// Colours 192..254, 63 entries, stay the race weekend palette's own instead of a team's, yet 0 and
// 255 still turn black.
TEST(Palette, RaceWeekendPaletteKeepsItsTeamColoursButBlacksBothEnds) {
    PaletteFixture fx;
    load_palette(g_current_palette, g_resource_files[0], rsc::race_weekend_palette);
    const writers::Palette& own = fx.stored[rsc::race_weekend_palette];
    EXPECT_EQ(std::memcmp(g_current_palette + 192 * 3, own.data() + 192 * 3, 63 * 3), 0);
    EXPECT_EQ(colour_of(g_current_palette, 0), kBlack);
    EXPECT_EQ(colour_of(g_current_palette, 255), kBlack);
    EXPECT_NE(fx.platform.trace_text().find("palette 0x9C4F5B"), std::string::npos);
}

// With player colours shown, each player gets a 16-colour block from 192 upward, filled with
// colours 0, 4, .., 60 of that player's team's second palette. For example, player 1 is on team 2,
// so colour 195 gets colour 12 of kTeam2Second.
TEST(Palette, PlayerColoursSplitIntoFourBlocks) {
    PaletteFixture fx;
    g_test_colours_shown = 1;
    g_test_player_team[1] = 2;
    g_test_player_team[2] = 1;
    load_palette(g_current_palette, g_resource_files[0], rsc::factory_palette);
    const writers::Palette& team1_first = fx.stored[kTeam1First];
    // Player 1 (team 2) and player 2 (team 1): colours 0, 4, .., 60 of their
    // second team palettes.
    for (int k = 0; k < 16; ++k) {
        // k = 0 is skipped for player 1 because colour 192 ends black, as checked below.
        if (k > 0) {
            EXPECT_EQ(colour_of(g_current_palette, 192 + k), stored_colour(fx.stored[kTeam2Second], 4 * k));
        }
        EXPECT_EQ(colour_of(g_current_palette, 208 + k), stored_colour(fx.stored[kTeam1Second], 4 * k));
    }
    // Players 3 and 4 have no team: their blocks keep what step 2 gave them
    // (the current team's first palette; 255 blacked).
    for (int i = 224; i < 255; ++i) EXPECT_EQ(colour_of(g_current_palette, i), stored_colour(team1_first, i));
    EXPECT_EQ(colour_of(g_current_palette, 255), kBlack);
    EXPECT_EQ(colour_of(g_current_palette, 192), kBlack);
}

// copy_team_ramp(palette, team, block) copies the team's first-palette colours 192..207 into 192 +
// 16 * block onward. Team 2 into block 1 fills 208..223, and team 1 into block 3 fills 240..255.
// Team 7 has no palettes and block 4 lies past 255, so both calls leave every colour as before.
TEST(Palette, EachTeamsRampGoesIntoItsOwnBlock) {
    // The inspection paints up to four teams' cars at once, each in a block.
    PaletteFixture fx;
    load_palette(g_current_palette, g_resource_files[0], rsc::race_weekend_palette);
    std::array<uint8_t, 768> before{};
    std::memcpy(before.data(), g_current_palette, 768);
    copy_team_ramp(g_current_palette, 2, 1);
    copy_team_ramp(g_current_palette, 1, 3);
    copy_team_ramp(g_current_palette, 7, 0);   // a team without palettes leaves its block
    copy_team_ramp(g_current_palette, 1, 4);   // no block 4
    for (int i = 0; i < 256; ++i) {
        const bool block1 = i >= 208 && i < 224, block3 = i >= 240;
        const auto expected = block1   ? stored_colour(fx.stored[kTeam2First], 192 + i - 208)
                              : block3 ? stored_colour(fx.stored[kTeam1First], 192 + i - 240)
                                       : colour_of(before.data(), i);
        EXPECT_EQ(colour_of(g_current_palette, i), expected) << i;
    }
}

// With no current team, the loader swaps in no team palette, so the factory palette's own team
// colours stay.
TEST(Palette, NoTeamLeavesTheStoredTeamColours) {
    PaletteFixture fx;
    g_test_current_team = 0;
    load_palette(g_current_palette, g_resource_files[0], rsc::factory_palette);
    const writers::Palette& own = fx.stored[rsc::factory_palette];
    EXPECT_EQ(colour_of(g_current_palette, 200), stored_colour(own, 200));
}

// A palette entry that is not exactly 768 bytes ends the process with exit code 1 and a message
// naming the file, the offset and both sizes.
TEST(Palette, EntriesOfAnotherSizeEndTheProgram) {
    PaletteFixture fx;
    fx.put_entry(0x300000, writers::Bytes(800, 1));
    EXPECT_EXIT(load_palette(g_current_palette, g_resource_files[0], 0x300000), testing::ExitedWithCode(1),
                "^korvanta: QX_E.RSC at offset 0x300000: palette entry of 800 bytes, expected 768\n$");
    fx.put_entry(0x300400, writers::Bytes(700, 1));
    EXPECT_EXIT(load_palette(g_current_palette, g_resource_files[0], 0x300400), testing::ExitedWithCode(1),
                "palette entry of 700 bytes, expected 768");
    // A team palette that is not there (a hole of the file) is named by its own offset.
    g_test_current_team = 3;
    // The team offsets point at a hole, read as 0 bytes, and the message names the team palette's
    // offset, not the factory palette's.
    g_game_questions.team_palettes = [](int32_t) { return TeamPalettes{0x500000, 0x500400}; };
    EXPECT_EXIT(load_palette(g_current_palette, g_resource_files[0], rsc::factory_palette), testing::ExitedWithCode(1),
                "QX_E.RSC at offset 0x500000: palette entry of 0 bytes, expected 768");
}

// With step 6, fading in writes levels 6, 12, .., 60 and then 63, which is 11 writes, each after a
// retrace. Fading out writes 57, 51, .., 3 and then 0, also 11.
TEST(Fades, ElevenWritesEachWay) {
    PaletteFixture fx;
    for (int i = 0; i < kPaletteBytes; ++i) g_current_palette[i] = static_cast<uint8_t>(i % 64);
    g_screen_faded_out = 1;
    g_left_held_ticks = 40;
    uint64_t writes = plat::dac_write_count();
    int64_t retraces = plat::retrace_count();
    fade_in_palette(6);
    EXPECT_EQ(plat::dac_write_count() - writes, 11u);
    EXPECT_EQ(plat::retrace_count() - retraces, 11);
    EXPECT_EQ(std::memcmp(plat::dac(), g_current_palette, kPaletteBytes), 0);
    // A finished fade-in also clears the faded-out flag and the left button's held ticks.
    EXPECT_EQ(g_screen_faded_out, 0);
    EXPECT_EQ(g_left_held_ticks, 0);

    writes = plat::dac_write_count();
    fade_out_palette(6);
    EXPECT_EQ(plat::dac_write_count() - writes, 11u);
    for (int i = 0; i < kPaletteBytes; ++i) ASSERT_EQ(plat::dac()[i], 0);
    EXPECT_EQ(g_screen_faded_out, 1);
    writes = plat::dac_write_count();
    // A fade-out while the flag already says dark writes nothing.
    fade_out_palette(6);   // already dark
    EXPECT_EQ(plat::dac_write_count(), writes);

    // Other steps: up to 63 and down to 0. A fade-out whose step divides 63
    // reaches 0 one pass early and writes black once more.
    struct Step {
        int32_t step;
        uint64_t in_writes, out_writes;
    } steps[] = {{1, 63, 64}, {7, 9, 10}, {20, 4, 4}, {63, 1, 2}, {64, 1, 1}, {0, 1, 2}};
    for (const Step& s : steps) {
        writes = plat::dac_write_count();
        fade_in_palette(s.step);
        EXPECT_EQ(plat::dac_write_count() - writes, s.in_writes) << s.step;
        EXPECT_EQ(std::memcmp(plat::dac(), g_current_palette, kPaletteBytes), 0);
        writes = plat::dac_write_count();
        fade_out_palette(s.step);
        EXPECT_EQ(plat::dac_write_count() - writes, s.out_writes) << s.step;
        EXPECT_EQ(plat::dac()[767 - 4], 0);
    }
}

namespace {
// Filled by the timer callback. A new entry is pushed only when byte 0 differs from the last one
// seen, so each level is recorded once.
std::vector<int> g_seen_levels;   // DAC byte 0 each time it changes
std::vector<int> g_seen_forty;    // DAC byte 3, which holds 40 in full
void watch_dac() {
    if (g_seen_levels.empty() || g_seen_levels.back() != plat::dac()[0]) {
        g_seen_levels.push_back(plat::dac()[0]);
        g_seen_forty.push_back(plat::dac()[3]);
    }
}
} // namespace

TEST(Fades, LevelsScaleEveryByteDownward) {
    PaletteFixture fx;
    std::memset(g_current_palette, 63, kPaletteBytes);
    g_current_palette[3] = 40;
    set_black_palette();
    EXPECT_EQ(plat::dac()[0], 0);
    // A 100 Hz watcher sees every write: each lasts a 60 Hz frame.
    int timer = plat::timer_register(watch_dac);
    plat::timer_set_frequency(timer, 100);
    plat::timer_start(timer);
    g_seen_levels.clear();
    g_seen_forty.clear();
    g_screen_faded_out = 1;
    fade_in_palette(6);
    plat::delay_ms(40);
    fade_out_palette(6);
    plat::delay_ms(40);
    plat::timer_stop(timer);
    const std::vector<int> levels = {0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 63,
                                     57, 51, 45, 39, 33, 27, 21, 15, 9, 3, 0};
    EXPECT_EQ(g_seen_levels, levels);
    std::vector<int> forty;
    // Every byte is scaled by level / 63 with integer division. For example, at level 30 the byte
    // holding 40 reads 1200 / 63 = 19.
    for (int level : levels) forty.push_back(40 * level / 63);
    EXPECT_EQ(g_seen_forty, forty);
}

// While the turn signal stands (9999) and no handover is under way, fade_in_palette writes nothing
// and the screen stays faded. With g_turn_handover set, the same call fades in fully.
TEST(Fades, ARunOutTurnKeepsTheScreenDark) {
    PaletteFixture fx;
    std::memset(g_current_palette, 30, kPaletteBytes);
    set_black_palette();
    g_screen_faded_out = 1;
    g_test_turn_signal = 9999;
    g_turn_handover = 0;
    uint64_t writes = plat::dac_write_count();
    fade_in_palette(6);
    EXPECT_EQ(plat::dac_write_count(), writes);
    EXPECT_EQ(g_screen_faded_out, 1);
    g_turn_handover = 1;
    fade_in_palette(6);
    EXPECT_EQ(plat::dac()[100], 30);
    EXPECT_EQ(g_screen_faded_out, 0);
}

// For each colour, build_shade_table divides its RGB by g_shade_divisor (3 here) and picks the
// nearest colour among 0..191. On a tie the lower number wins. For example, colour 10 (63, 63, 63)
// becomes (21, 21, 21), which 11 and 12 both miss by 1, so 11 is chosen.
TEST(ShadeTables, NearestDarkerColourAmongTheFirst192) {
    uint8_t palette[kPaletteBytes] = {};
    auto set = [&](int i, uint8_t r, uint8_t g, uint8_t b) {
        palette[i * 3] = r;
        palette[i * 3 + 1] = g;
        palette[i * 3 + 2] = b;
    };
    for (int i = 0; i < 256; ++i) set(i, 63, 0, 63);   // far from everything asked below
    set(0, 50, 50, 50);
    set(10, 63, 63, 63);
    set(11, 21, 21, 20);   // distance 1 from (21, 21, 21)
    set(12, 22, 21, 21);   // also 1: the lower number wins
    set(20, 0, 0, 1);
    set(21, 2, 1, 0);
    set(30, 9, 9, 9);
    set(40, 15, 15, 14);
    set(200, 21, 21, 21);  // exact, but team colours are never a target
    set(255, 27, 27, 27);
    uint8_t table[256];
    build_shade_table(table, palette);
    EXPECT_EQ(table[10], 11);
    // Colours 200 and 255 are never targets even when exact. 200 becomes (7, 7, 7), whose nearest
    // colour is 30's (9, 9, 9).
    EXPECT_EQ(table[21], 20);   // (2, 1, 0) / 3 = (0, 0, 0)
    EXPECT_EQ(table[200], 30);   // (7, 7, 7): nearest is (9, 9, 9)
    EXPECT_EQ(table[255], 30);
    for (int i = 0; i < 256; ++i) EXPECT_LE(table[i], 191);

    // The divisor is global, so it is put back to 3 after this check for the tests that follow.
    g_shade_divisor = 4;
    build_shade_table(table, palette);   // (63, 63, 63) / 4 = (15, 15, 15)
    EXPECT_EQ(table[10], 40);
    g_shade_divisor = 3;
}

// build_palette_shade_tables loads seven palettes in a fixed order into seven tables. While it
// runs, palette rules leave the cursor state alone, and it clears g_building_shade_tables when
// done.
TEST(ShadeTables, ScreenTablesFromTheSevenPalettes) {
    PaletteFixture fx;
    g_cursor_frame_base = 0;
    g_screen_elements[0].frame = 1;
    build_palette_shade_tables();
    EXPECT_EQ(g_building_shade_tables, 0);
    // The design office palette would choose cursor set 9, but not while the
    // tables are built.
    EXPECT_EQ(g_cursor_frame_base, 0);
    EXPECT_EQ(g_screen_elements[0].frame, 1);
    uint8_t* tables[] = {g_shade_table_1, g_shade_table_2, g_shade_table_3, g_shade_table_4,
                         g_shade_table_5, g_shade_table_6, g_shade_table_7};
    const uint32_t palettes[] = {rsc::design_office_palette, rsc::factory_palette,     rsc::assembly_hall_palette,
                                 rsc::common_office_palette, rsc::race_weekend_palette, rsc::telemetry_palette,
                                 rsc::car_development_palette};
    // Each table must equal one built directly from its palette as loaded, with every entry in
    // 0..191.
    for (int t = 0; t < 7; ++t) {
        load_palette(g_current_palette, g_resource_files[0], palettes[t]);
        uint8_t expected[256];
        build_shade_table(expected, g_current_palette);
        EXPECT_EQ(std::memcmp(tables[t], expected, 256), 0) << t;
        for (int i = 0; i < 256; ++i) ASSERT_LE(tables[t][i], 191);
    }
}
