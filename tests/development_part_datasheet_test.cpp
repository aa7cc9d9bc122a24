// The part data sheet: the figures of designs, engines and bought-in parts
// against the rule maxima of the design's own class, and what the sheet
// draws (its height by kind, the rating bars, the warning colour).
#include <gtest/gtest.h>

#include <cstring>

#include "content/resources.h"
#include "development/design_draft.h"
#include "development/part_datasheet.h"
#include "engine/char_map.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/palette.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "test_support.h"
#include "world/editor_services.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/world_tables.h"

namespace {

// Palette index that SetUp makes white (63,63,63); figures drawn in the plain colour land on it.
constexpr uint8_t kSheetWhite = 20;
// Palette index that SetUp makes red (55,0,0); a figure over its rule maximum is drawn on it.
constexpr uint8_t kSheetRed = 30;
constexpr uint8_t kSheetBar = 230;    // outside the design office
constexpr uint8_t kSheetFrame = 192;

// Picks the entry with the smallest sum of absolute channel differences, from entry 1 up to
// count-1; entry 0 is never chosen, ties keep the lower index and the fifth argument is ignored.
// With SetUp's palette, a request for (63,0,0) scores 8 against entry 30 and 93 against every grey
// 30,30,30 entry, so red always resolves to kSheetRed.
int32_t sheet_nearest(const uint8_t* palette, int32_t r, int32_t g, int32_t b, int32_t, int32_t count) {
    int32_t best = 1, best_d = 1 << 30;
    for (int32_t i = 1; i < count; ++i) {
        const int32_t d = std::abs(r - palette[i * 3]) + std::abs(g - palette[i * 3 + 1]) + std::abs(b - palette[i * 3 + 2]);
        if (d < best_d) best_d = d, best = i;
    }
    return best;
}

// Each test changes shared globals (designs, part 1, engine 1, team 1's engine, class 0's maxima,
// the palette, the editor services), so SetUp saves every one of them and TearDown puts them back.
struct DatasheetTest : ::testing::Test {
    HeadlessPlatform platform{true};
    DesignRecord saved_designs[3]{};
    PartRecord saved_part{};
    EngineRecord saved_engine{};
    int32_t saved_team = 0, saved_engine_of_team = 0, saved_max[3] = {};
    uint8_t saved_palette[kPaletteBytes]{};
    decltype(g_editor_services) saved_services{};
    ScreenElement sheet{};

    void SetUp() override {
        std::memcpy(saved_designs, g_designs, sizeof saved_designs);
        saved_part = g_parts[1];
        saved_engine = g_engines[1];
        saved_team = g_current_team;
        g_current_team = 1;
        saved_engine_of_team = g_teams[1].engine;
        g_teams[1].engine = 1;
        saved_max[0] = g_max_length[0];
        saved_max[1] = g_max_width[0];
        saved_max[2] = g_max_height[0];
        std::memcpy(saved_palette, g_current_palette, sizeof saved_palette);
        saved_services = g_editor_services;
        // The sheet resolves its colours through this hook, so it must be installed before
        // anything is drawn.
        g_editor_services.find_nearest_colour = sheet_nearest;
        // Every entry is a flat grey first, so only the two entries set next can win white or red
        // requests.
        for (int i = 0; i < 256; ++i) g_current_palette[i * 3] = g_current_palette[i * 3 + 1] = g_current_palette[i * 3 + 2] = 30;
        g_current_palette[kSheetWhite * 3] = g_current_palette[kSheetWhite * 3 + 1] = g_current_palette[kSheetWhite * 3 + 2] = 63;
        g_current_palette[kSheetRed * 3] = 55;
        g_current_palette[kSheetRed * 3 + 1] = g_current_palette[kSheetRed * 3 + 2] = 0;
        init_char_map();
        load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
        unpack_font_glyphs();
        // Fills the screen with 100, a value the sheet never draws, so untouched pixels can be
        // told apart.
        std::memset(g_work_buffer, 100, kScreenBytes);
        place_element(sheet, 300, 200, 1, 0);
        make_datasheet_button(sheet, 63, nullptr);
        // Marks the sheet open; a closed sheet draws no body, as the last part of the second test
        // checks.
        sheet.param[kDatasheetOpen] = 1;
    }
    void TearDown() override {
        std::memcpy(g_designs, saved_designs, sizeof saved_designs);
        g_parts[1] = saved_part;
        g_engines[1] = saved_engine;
        g_teams[1].engine = saved_engine_of_team;
        g_current_team = saved_team;
        g_max_length[0] = saved_max[0];
        g_max_width[0] = saved_max[1];
        g_max_height[0] = saved_max[2];
        std::memcpy(g_current_palette, saved_palette, sizeof saved_palette);
        g_editor_services = saved_services;
        // Frees the 96 glyph frames of each font loaded in SetUp.
        free_element_frames(g_font_d, 96);
        free_element_frames(g_font_d_source, 96);
    }
    // Resets design slot i and gives it fixed figures. Length 905 mm is above the 900 the tests
    // set as class 0's maximum, while width 300 and height 400 stay below 430 and 530.
    DesignRecord& design(int32_t i, int32_t kind) {
        DesignRecord& d = g_designs[i];
        d = DesignRecord{};
        d.part_kind = kind;
        d.finished = 1;
        d.length_mm = 905;
        d.width_mm = 300;
        d.height_mm = 400;
        d.cost_rating = 50;
        d.volume_rating = 60;
        d.attribute_rating = 70;
        d.air_resistance = 80;
        d.stabilizing = 90;
        d.weight_rating = 50000;
        return d;
    }
    // Bounds are inclusive on both axes.
    int32_t count_in_rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) const {
        int32_t n = 0;
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x) n += g_work_buffer[y * kScreenWidth + x] == colour;
        return n;
    }
    // The rows whose bar starts at left + 90.
    int32_t bar_rows() const {
        int32_t rows = 0;
        for (int32_t y = sheet.y; y < sheet.y + 150; ++y)
            if (g_work_buffer[y * kScreenWidth + sheet.x + 90] == kSheetBar &&
                g_work_buffer[(y - 1) * kScreenWidth + sheet.x + 90] != kSheetBar)
                ++rows;
        return rows;
    }
};

TEST_F(DatasheetTest, FiguresUseTheDesignsOwnClassAndTheEngineDefaults) {
    g_max_length[0] = 900;   // the nose's rule
    g_max_width[0] = 430;
    g_max_height[0] = 530;
    design(1, kPartFront);
    PartRecord nose{};
    nose.kind = kPartFront;
    nose.design = 1;
    nose.weight = 3500;
    PartFigures f;
    // A design-backed part returns 0. 905 mm shows truncated as " 90 cm" yet is still flagged over
    // the 900 maximum, and 3500 prints with a dot before the thousands.
    EXPECT_EQ(compute_part_figures(nose, f), 0);
    EXPECT_STREQ(f.length, " 90 cm");
    EXPECT_EQ(f.length_ok, 0);
    EXPECT_EQ(f.width_ok, 1);
    EXPECT_EQ(f.height_ok, 1);
    EXPECT_STREQ(f.weight, "3.500 g");

    // With length 0, the engine's sheet shows the fixed 60/53/48 cm figures and returns 254.
    g_engines[1].length = 0;
    g_engines[1].weight = 125000;
    PartRecord engine{};
    engine.kind = kPartEngine;
    EXPECT_EQ(compute_part_figures(engine, f), 254);
    EXPECT_STREQ(f.length, " 60 cm");
    EXPECT_STREQ(f.width, " 53 cm");
    EXPECT_STREQ(f.height, " 48 cm");
    EXPECT_STREQ(f.weight, "125.000 g");

    PartRecord radiator{};
    radiator.kind = kPartRadiator;
    // A radiator with no design and no weight gets 255 and empty texts.
    EXPECT_EQ(compute_part_figures(radiator, f), 255);
    EXPECT_STREQ(f.length, "");
    EXPECT_STREQ(f.weight, "") << "no weight text for weight 0";

    PartRecord broken = nose;
    // An index far past the design table must also give 255 with empty texts, not a read out of
    // range.
    broken.design = 5000;   // from a recording: outside the table
    EXPECT_EQ(compute_part_figures(broken, f), 255);
    EXPECT_STREQ(f.length, "");
}

TEST_F(DatasheetTest, SheetHeightsRatingRowsAndTheWarningColour) {
    g_max_length[0] = 900;
    g_max_width[0] = 430;
    g_max_height[0] = 530;
    design(1, kPartFront);
    design(2, kPartFuelTank);
    struct Case {
        int32_t item, design, height, bars;
    } cases[] = {{1, 1, 150, 5}, {2, 1, 139, 4}, {0, 0, 150, 0}, {9999, 1, 150, 0}};
    for (const Case& c : cases) {
        // Cleared every round so the frame and bars of an earlier case cannot be counted again.
        std::memset(g_work_buffer, 100, kScreenBytes);
        set_datasheet_item(sheet, c.item, c.design);
        draw_part_datasheet(sheet);
        // The frame's bottom line closes the sheet at its height.
        EXPECT_EQ(g_work_buffer[(sheet.y + c.height - 1) * kScreenWidth + sheet.x + 50], kSheetFrame) << c.item;
        if (c.height < 150) {
            EXPECT_EQ(g_work_buffer[(sheet.y + c.height) * kScreenWidth + sheet.x + 50], 100) << "below the sheet";
        }
        EXPECT_EQ(bar_rows(), c.bars) << c.item;
    }
    // The nose's length row (the first) carries the warning colour, the width row none.
    set_datasheet_item(sheet, 1, 1);
    draw_part_datasheet(sheet);
    // The first figure row starts 25 lines down, each row is 10 lines tall and the next starts 11
    // lower.
    const int32_t x = sheet.x + 110, y = sheet.y + 25;
    EXPECT_GT(count_in_rect(x, y, x + 85, y + 9, kSheetRed), 0);
    EXPECT_EQ(count_in_rect(x, y + 11, x + 85, y + 20, kSheetRed), 0);
    EXPECT_GT(count_in_rect(x, y + 11, x + 85, y + 20, kSheetWhite), 0);

    // A closed sheet draws nothing of its body.
    std::memset(g_work_buffer, 100, kScreenBytes);
    sheet.param[kDatasheetOpen] = 0;
    draw_part_datasheet(sheet);
    // The whole 200 × 150 area must still hold only the fill value.
    EXPECT_EQ(count_in_rect(sheet.x, sheet.y, sheet.x + 199, sheet.y + 149, 100), 200 * 150);
}

TEST_F(DatasheetTest, AValueBarIsEightLinesToItsShare) {
    std::memset(g_work_buffer, 0, kScreenBytes);
    // With these arguments the bar fills the 50 columns from x 100 and eight lines starting one
    // below y 98. Row 98 stays empty, and so do columns 150 to 160.
    draw_value_bar(50, 98, 100, 100, 7);
    EXPECT_EQ(count_in_rect(100, 99, 149, 106, 7), 50 * 8);
    EXPECT_EQ(count_in_rect(150, 98, 160, 107, 7), 0);
    EXPECT_EQ(count_in_rect(100, 98, 149, 98, 7), 0);
}

} // namespace
