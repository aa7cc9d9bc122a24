// The generated resource files: the art the engine loads itself, checked
// against the properties the engine relies on, screenshots of the
// end-of-game screen with its message box, and the builder's budget check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/resources.h"
#include "engine/fonts.h"
#include "engine/status_panel_layout.h"
#include "platform/display.h"
#include "race/digit_glyphs.h"
#include "race/schedule_layout.h"
#include "test_support.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/writers/coded_font.h"
#include "tools/writers/pcx.h"
#include "tools/writers/sprite_set.h"

namespace {

using writers::Bytes;

// At most max bytes of a resource file from an offset.
Bytes read_resource(const char* file, uint32_t offset, size_t max) {
    std::ifstream f(std::filesystem::path(KORVANTA_GAME_DIR) / file, std::ios::binary);
    EXPECT_TRUE(f.good()) << file;
    f.seekg(offset);
    Bytes b(max);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(max));
    b.resize(static_cast<size_t>(f.gcount()));
    return b;
}

// The content of a sized entry.
Bytes read_sized(uint32_t offset, size_t max = 400000) {
    Bytes b = read_resource("QX_E.RSC", offset, max);
    if (b.size() < 4) return {};
    const uint32_t n = writers::read_le32(b.data());
    EXPECT_LE(n + 4, b.size());
    return Bytes(b.begin() + 4, b.begin() + 4 + std::min<size_t>(n, b.size() - 4));
}

writers::DecodedSpriteSet read_set(uint32_t offset, size_t budget) {
    Bytes b = read_resource("QX_E.RSC", offset, budget);
    writers::DecodedSpriteSet s;
    std::string error;
    EXPECT_TRUE(writers::decode_sprite_set(b.data(), b.size(), s, &error)) << error;
    return s;
}

void draw_sprite(uint8_t* screen, const writers::DecodedSpriteSet& s, int frame, int x, int y) {
    const Bytes& f = s.frames[static_cast<size_t>(frame - 1)];
    for (int yy = 0; yy < s.height; ++yy)
        for (int xx = 0; xx < s.width; ++xx) {
            const uint8_t v = f[static_cast<size_t>(yy) * s.width + xx];
            if (v != 0 || s.opaque) screen[(y + yy) * 640 + x + xx] = v;
        }
}

// A text centred in a box with font B's widths, as the message box draws it.
void draw_font_b_centred(uint8_t* screen, const writers::DecodedSpriteSet& glyphs, int x, int y, int box, const char* text) {
    int width = 0;
    for (const char* p = text; *p; ++p) width += g_font_b_widths[static_cast<uint8_t>(*p)];
    int pen = x + (box - width) / 2;
    for (const char* p = text; *p; ++p) {
        const uint8_t c = static_cast<uint8_t>(*p);
        if (g_char_map[c] >= 1 && g_char_map[c] <= 94) draw_sprite(screen, glyphs, g_char_map[c], pen, y);
        pen += g_font_b_widths[c];
    }
}

// The end-of-game background with "Begin new game ?" over it, as a PNG.
void shoot_end_screen(uint32_t palette, uint32_t picture, const char* line2, const std::string& png) {
    plat::set_mode(plat::Mode::Vga640);
    uint8_t* screen = plat::display_memory();
    Bytes pcx = read_sized(picture);
    writers::DecodedPicture pic;
    ASSERT_TRUE(writers::decode_pcx(pcx.data(), pcx.size(), pic));
    ASSERT_EQ(pic.width, 640);
    ASSERT_EQ(pic.height, 480);
    std::copy(pic.pixels.begin(), pic.pixels.end(), screen);
    const auto box = read_set(rsc::message_box_picture, rsc::message_box_right_button - rsc::message_box_picture);
    const auto right = read_set(rsc::message_box_right_button, rsc::message_box_left_button - rsc::message_box_right_button);
    const auto left = read_set(rsc::message_box_left_button, 20000);
    const auto glyphs = read_set(rsc::font_b_glyphs, 20000);
    const int x = 185, y = 172;
    draw_sprite(screen, box, 1, x, y);
    draw_sprite(screen, left, 1, x + 28, y + 47);
    draw_sprite(screen, right, 2, x + 140, y + 47);  // pressed
    init_char_map();
    init_font_b_widths();
    draw_font_b_centred(screen, glyphs, x + 26, y + 10, 218, "");
    draw_font_b_centred(screen, glyphs, x + 26, y + 20, 218, line2);
    draw_font_b_centred(screen, glyphs, x + 26, y + 30, 218, "");
    Bytes pal = read_sized(palette);
    ASSERT_EQ(pal.size(), 768u);
    pal[0] = pal[1] = pal[2] = 0;
    plat::set_dac(0, 256, pal.data());
    ASSERT_TRUE(plat::save_png(png));
    // The text line carries light glyph pixels on the box's dark text field.
    int ink = 0;
    for (int yy = y + 20; yy < y + 30; ++yy)
        for (int xx = x + 26; xx < x + 244; ++xx) ink += screen[yy * 640 + xx] == 31;
    EXPECT_GT(ink, 60);
}

} // namespace

TEST(ContentResources, EndOfGameScreensWithMessageBox) {
    HeadlessPlatform platform;
    // Kept beside the test folders so they can be looked at after a run.
    const std::filesystem::path shots = std::filesystem::path(KORVANTA_TEST_TMP) / "content-shots";
    std::filesystem::create_directories(shots);
    shoot_end_screen(rsc::dev_site_hub_palette, rsc::end_dialogue_standard_picture, "Begin new game ?",
                     (shots / "end_standard.png").string());
    shoot_end_screen(rsc::end_dialogue_debt_palette, rsc::end_dialogue_debt_picture, "Begin new game ?",
                     (shots / "end_debt.png").string());
    shoot_end_screen(rsc::end_dialogue_lost_palette, rsc::end_dialogue_lost_picture, "your objective.",
                     (shots / "end_lost.png").string());
    // The standard background shares its budget with nothing: it ends before
    // the help pointers.
    EXPECT_LE(read_sized(rsc::end_dialogue_standard_picture).size() + 4,
              rsc::help_pointer_shapes - rsc::end_dialogue_standard_picture);
}

TEST(ContentResources, TeamPalettesCarryTheirRampForThePlayerColours) {
    Bytes previous;
    for (int scheme = 1; scheme <= 16; ++scheme) {
        for (uint32_t second = 0; second < 2; ++second) {
            const uint32_t offset = rsc::colour_scheme_01_first + 1544 * static_cast<uint32_t>(scheme - 1) + 772 * second;
            Bytes p = read_sized(offset, 772);
            ASSERT_EQ(p.size(), 768u) << scheme;
            int last_light = -1;
            for (int s = 0; s < 16; ++s) {
                // Colours 0, 4, ..., 60 are the ramp that colours 192..207 show.
                for (int c = 0; c < 3; ++c) EXPECT_EQ(p[4 * s * 3 + c], p[(192 + s) * 3 + c]) << scheme << " step " << s;
                const int light = p[(192 + s) * 3] + p[(192 + s) * 3 + 1] + p[(192 + s) * 3 + 2];
                EXPECT_GE(light, last_light) << "the ramp runs dark to light";
                last_light = light;
            }
            if (second == 0) {
                EXPECT_NE(p, previous) << "scheme " << scheme << " has colours of its own";
                previous = p;
            }
        }
    }
}

TEST(ContentResources, GlyphsStayWithinTheirFontsWidths) {
    init_char_map();
    init_font_a_widths();
    init_font_b_widths();
    struct Case {
        uint32_t offset;
        uint32_t budget_end;
        const uint8_t* widths;
    } cases[] = {{rsc::font_b_glyphs, rsc::font_b_glyphs + 20000, g_font_b_widths},
                 {rsc::message_box_glyphs_dark, rsc::message_box_glyphs_dark + 20000, g_font_b_widths},
                 {rsc::glyphs_font_a, rsc::glyphs_785cc, g_font_a_widths}};
    for (const auto& c : cases) {
        const auto set = read_set(c.offset, c.budget_end - c.offset);
        ASSERT_EQ(set.frames.size(), 94u);
        for (int code = 33; code < 256; ++code) {
            const int g = g_char_map[code];
            if (g < 1 || g > 94 || g == 90 || c.widths[code] == 0) continue;  // 90: the space
            int ink = 0;
            for (int y = 0; y < set.height; ++y)
                for (int x = 0; x < set.width; ++x) {
                    if (!set.frames[g - 1][static_cast<size_t>(y) * set.width + x]) continue;
                    ++ink;
                    EXPECT_LT(x, c.widths[code]) << "character " << code << " spills past its advance";
                }
            EXPECT_GT(ink, 0) << "character " << code << " has no ink";
        }
    }
    // The race monitor font: 44 glyphs; every character that has a glyph of
    // its own shows ink, inside its advance less the column that parts it
    // from the next; the blank has none.
    init_monitor_font_map();
    const auto monitor = read_set(rsc::race_monitor_glyphs, 0x10000);
    ASSERT_EQ(monitor.frames.size(), static_cast<size_t>(kMonitorFontGlyphs));
    for (int code = 32; code < 128; ++code) {
        const int g = g_monitor_glyphs[code];
        if (g == kMonitorBlankGlyph && code != ' ') continue;
        int ink = 0;
        for (int y = 0; y < monitor.height; ++y)
            for (int x = 0; x < monitor.width; ++x) {
                if (!monitor.frames[g - 1][static_cast<size_t>(y) * monitor.width + x]) continue;
                ++ink;
                EXPECT_LT(x, g_monitor_widths[code] - 1) << "character " << code << " touches the next";
            }
        if (code == ' ') EXPECT_EQ(ink, 0);
        else EXPECT_GT(ink, 0) << "character " << code << " has no ink";
    }
    // The help fonts: 96 coded glyphs in 9 x 9 cells; the question mark,
    // drawn for characters without a glyph, has ink and an advance.
    for (uint32_t offset : {rsc::help_font_set0, rsc::help_font_set9}) {
        Bytes b = read_resource("QX_E.RSC", offset, 20000);
        ASSERT_EQ(writers::read_le32(b.data() + 4), 9u);
        ASSERT_EQ(writers::read_le32(b.data() + 12), 96u);
        size_t pos = 16;
        for (int g = 1; g <= 96; ++g) {
            const uint32_t n = writers::read_le32(b.data() + pos);
            Bytes px;
            int advance = -1;
            ASSERT_TRUE(writers::decode_coded_glyph(b.data() + pos + 4, n, 9, 9, px, advance)) << g;
            EXPECT_LE(advance, 9);
            if (g == kQuestionMarkGlyph) {
                EXPECT_GE(advance, 3);
                EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](uint8_t v) { return v != 0; }));
            }
            pos += 4 + n;
        }
    }
}

// The fixed fonts' advances are wide: a glyph must fill its advance so
// that the blank between two words stands out from the air between the
// letters of a word ("Start cannot take place." never reads "cannottake").
TEST(ContentResources, TheWordsOfALineStandApartInTheFixedFonts) {
    init_char_map();
    init_font_a_widths();
    init_font_b_widths();
    const struct {
        uint32_t offset, budget_end;
        const uint8_t* widths;
    } fonts[] = {{rsc::font_b_glyphs, rsc::font_b_glyphs + 20000, g_font_b_widths},
                 {rsc::message_box_glyphs_dark, rsc::message_box_glyphs_dark + 20000, g_font_b_widths},
                 {rsc::glyphs_font_a, rsc::glyphs_785cc, g_font_a_widths}};
    for (const auto& f : fonts) {
        const auto set = read_set(f.offset, f.budget_end - f.offset);
        for (const char* line : {"Start cannot take place.", "Car 1 not fully assembled.", "Is the weather right ?"}) {
            // Which columns carry ink, and which lie in a blank's advance.
            std::vector<int> ink, blank;
            for (const char* p = line; *p; ++p) {
                const uint8_t c = static_cast<uint8_t>(*p);
                const int g = g_char_map[c], at = static_cast<int>(ink.size());
                ink.resize(ink.size() + f.widths[c], 0);
                blank.resize(ink.size(), c == ' ' ? 1 : 0);
                if (c == ' ' || g < 1 || g > 94) continue;
                for (int y = 0; y < set.height; ++y)
                    for (int x = 0; x < std::min<int>(set.width, f.widths[c]); ++x)
                        ink[static_cast<size_t>(at + x)] |= set.frames[g - 1][static_cast<size_t>(y) * set.width + x] != 0;
            }
            int widest_in_word = 0, narrowest_blank = 1000;
            for (size_t x = 0; x < ink.size();) {
                if (ink[x]) {
                    ++x;
                    continue;
                }
                size_t end = x;
                bool at_blank = false;
                for (; end < ink.size() && !ink[end]; ++end) at_blank = at_blank || blank[end] != 0;
                if (end < ink.size() && x > 0) {
                    const int run = static_cast<int>(end - x);
                    if (at_blank) narrowest_blank = std::min(narrowest_blank, run);
                    else widest_in_word = std::max(widest_in_word, run);
                }
                x = end;
            }
            EXPECT_GT(narrowest_blank, widest_in_word) << line << " in the font at " << f.offset << ": " << narrowest_blank << " " << widest_in_word;
        }
    }
}

// A date in font B: the full stop's ink stands a blank column apart from
// the digits on either side ("03.01.1997" never reads "03.0L1997").
TEST(ContentResources, ADatesFullStopsStandApartFromItsDigits) {
    init_char_map();
    init_font_b_widths();
    for (const uint32_t offset : {rsc::font_b_glyphs, rsc::message_box_glyphs_dark}) {
        const auto set = read_set(offset, 20000);
        const char* date = "03.01.1997";
        // Per column of the line: which character's advance it lies in and
        // whether it carries ink.
        std::vector<int> owner, ink;
        for (int k = 0; date[k]; ++k) {
            const uint8_t c = static_cast<uint8_t>(date[k]);
            const int g = g_char_map[c], at = static_cast<int>(ink.size());
            ink.resize(ink.size() + g_font_b_widths[c], 0);
            owner.resize(ink.size(), k);
            ASSERT_TRUE(g >= 1 && g <= 94) << date[k];
            for (int y = 0; y < set.height; ++y)
                for (int x = 0; x < std::min<int>(set.width, g_font_b_widths[c]); ++x)
                    ink[static_cast<size_t>(at + x)] |= set.frames[g - 1][static_cast<size_t>(y) * set.width + x] != 0;
        }
        for (size_t x = 1; x < ink.size(); ++x) {
            if (ink[x] && ink[x - 1] && owner[x] != owner[x - 1]) {
                EXPECT_TRUE(date[owner[x]] != '.' && date[owner[x - 1]] != '.')
                    << "the full stop touches a digit at column " << x << " in the font at " << offset;
            }
        }
    }
}

// A digit display centres its number by the digits' advances and draws a
// glyph only where its cell fits the display: a cell wider than the
// advance would cut the last digit of a number that fits ("305" km/h in
// the panel bar's 19 pixels read "30"). The cells and their ink keep to
// the advance and the displays' heights.
TEST(ContentResources, DigitGlyphsKeepToTheirAdvances) {
    const struct {
        uint32_t offset;
        int advance, display_height;
    } sets[] = {{rsc::digit_display_font, g_digit_font_widths['0'], 12},
                {rsc::digits_clock, g_clock_digit_widths['0'], 7},
                {rsc::digits_stopwatch, kStopwatchAdvance, 30}};
    for (const auto& d : sets) {
        const auto set = read_set(d.offset, 20000);
        ASSERT_EQ(set.frames.size(), 11u);
        EXPECT_LE(set.width, d.advance + 1) << d.offset;
        EXPECT_LE(set.height, d.display_height) << d.offset;
        for (int g = 1; g <= 10; ++g) {
            int ink = 0;
            for (uint8_t v : set.frames[static_cast<size_t>(g - 1)]) ink += v != 0;
            EXPECT_GT(ink, 4) << d.offset << " digit " << g - 1;
        }
    }
}

TEST(ContentResources, CursorTurnBarAndSamplesFitTheEngine) {
    const auto cursor = read_set(rsc::cursor_shapes, 100000);
    EXPECT_EQ(cursor.frames.size(), 18u);
    EXPECT_LE(cursor.width, 31);  // the cursor's save area is 2w x 2h <= 3,844
    EXPECT_LE(cursor.height, 31);
    const auto pointers = read_set(rsc::help_pointer_shapes, rsc::assembly_picture_b - rsc::help_pointer_shapes);
    EXPECT_EQ(pointers.frames.size(), 2u);
    EXPECT_LE(pointers.width * pointers.height * 4, 3844);
    const auto bar = read_set(rsc::turn_bar, rsc::buildings_picture - rsc::turn_bar);
    EXPECT_LE(bar.width, 108);
    EXPECT_LE(bar.height, 22);
    const uint32_t samples[12] = {rsc::sample_01_push_click, rsc::sample_02_unknown_2,  rsc::sample_03_select_click,
                                  rsc::sample_04_hover_click, rsc::sample_05_switch_on, rsc::sample_06_switch_off,
                                  rsc::sample_07_other_click, rsc::sample_08_unknown_8, rsc::sample_09_unknown_9,
                                  rsc::sample_10_nav_toggle_click, rsc::sample_11_unknown_11, rsc::sample_11_unknown_11 + 40000};
    for (int i = 0; i < 11; ++i) {
        Bytes pcm = read_sized(samples[i], samples[i + 1] - samples[i]);
        EXPECT_GT(pcm.size(), 500u) << "sample " << i + 1;
        EXPECT_LE(pcm.size() + 4, samples[i + 1] - samples[i]) << "sample " << i + 1;
        int loud = 0;
        for (uint8_t v : pcm) loud += v > 160 || v < 96;
        EXPECT_GT(loud, 50) << "sample " << i + 1 << " is audible";
    }
}

TEST(ContentResources, BuilderRefusesAnEntryPastItsBudget) {
    const auto dir = make_test_dir();
    const auto tool = std::filesystem::path(KORVANTA_RSCBUILD);
    const std::string fonts = " /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    const std::string header = "file\toffset_dec\toffset_hex\tkind\tframes\twidth\theight\tloader\tname\tnotes\n";
    // A palette needs 772 bytes; the second one leaves the first only 700.
    write_text_file(dir / "tight.tsv", header + "QX_E\t0\t0x0\tpalette\t\t\t\tx\ttight_palette\t\n" +
                                           "QX_E\t700\t0x2BC\tpalette\t\t\t\tx\tnext_palette\t\n");
    const std::string out = (dir / "tight.txt").string();
    int rc = std::system((tool.string() + " " + (dir / "tight.tsv").string() + " " + (dir / "game").string() + fonts +
                          " >" + out + " 2>&1").c_str());
    EXPECT_NE(rc, 0);
    const std::string text = read_text_file(out);
    EXPECT_NE(text.find("tight_palette"), std::string::npos) << text;
    EXPECT_NE(text.find("budget of 700"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(dir / "game" / "QX_E.RSC"));

    // Exactly enough room, and the picture store: USER_E and ORIGIN_E come
    // out identical, each with the other's entries.
    write_text_file(dir / "fit.tsv", header + "QX_E\t0\t0x0\tpalette\t\t\t\tx\tfirst_palette\t\n" +
                                         "QX_E\t772\t0x304\tpalette\t\t\t\tx\tsecond_palette\t\n" +
                                         "USER_E\t64\t0x40\tsprites\t1\t75\t75\tx\tuser_photo\t\n" +
                                         "ORIGIN_E\t5709\t0x164D\tsprites\t1\t75\t75\tx\torig_photo\t\n");
    // The photos come from the faces' sheet the build rendered beside its
    // game folder.
    const std::string art = " --art " + (std::filesystem::path(KORVANTA_GAME_DIR).parent_path() / "rendered-art").string();
    rc = std::system((tool.string() + art + " " + (dir / "fit.tsv").string() + " " + (dir / "game").string() + fonts +
                      " >" + out + " 2>&1").c_str());
    ASSERT_EQ(rc, 0) << read_text_file(out);
    EXPECT_EQ(std::filesystem::file_size(dir / "game" / "QX_E.RSC"), 772u * 2);
    EXPECT_EQ(read_text_file(dir / "game" / "USER_E.RSC"), read_text_file(dir / "game" / "ORIGIN_E.RSC"));
    EXPECT_EQ(std::filesystem::file_size(dir / "game" / "USER_E.RSC"), 5709u + 5645u);
}

// The strip the schedule and the timing monitor show in the panel bar's
// place before a session runs carries words that hold on both: each label
// and the way on drawn whole at its place, in its ink and shadow.
TEST(ContentResources, TheSessionStripsWordsHoldOnTheScheduleAndTheMonitor) {
    namespace SL = schedule_layout;
    const Bytes pcx = read_sized(rsc::session_bottom_strip);
    writers::DecodedPicture pic;
    ASSERT_TRUE(writers::decode_pcx(pcx.data(), pcx.size(), pic));
    ASSERT_EQ(pic.width, 640);
    // The fonts the content build draws with.
    std::string error;
    ASSERT_TRUE(art::open_text_fonts("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &error))
        << error;
    constexpr uint8_t kUnset = 255;
    const struct {
        const char* text;
        int x, row, width, size;
        bool bold;
        art::Align align;
        uint8_t ink;
    } words[] = {
        {SL::kStripNameLabel, SL::kStripLabelX, SL::kStripLabelRow[0], SL::kStripLabelWidth, SL::kStripLabelSize, true,
         art::Align::Right, art::gold(14)},
        {SL::kStripTimeLabel, SL::kStripLabelX, SL::kStripLabelRow[1], SL::kStripLabelWidth, SL::kStripLabelSize, true,
         art::Align::Right, art::gold(14)},
        {SL::kStripWayOn, SL::kStripWayOnX, SL::kStripWayOnRow, SL::kStripWayOnWidth, SL::kStripWayOnSize, false,
         art::Align::Left, art::grey(28)},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.text);
        art::Canvas c = art::make_canvas(640, 66, kUnset);
        art::draw_text(c, w.x, w.row, w.width, w.text, w.size, w.bold, w.ink, w.align, art::grey(2));
        int inked = 0, same = 0;
        for (int y = 0; y < 66; ++y)
            for (int x = 0; x < 640; ++x) {
                const uint8_t v = c.pixels[static_cast<size_t>(y) * 640 + x];
                if (v == kUnset) continue;
                ++inked;
                same += pic.pixels[static_cast<size_t>(y + SL::kStripTop) * 640 + x] == v;
            }
        EXPECT_GT(inked, 50);
        EXPECT_EQ(same, inked);
    }
}

TEST(ContentResources, EditorFrameArtIsLabelledWhereItsHotspotsLie) {
    // The five bottom buttons: an up and a pressed frame with a light label
    // on each, as wide as the hotspot; the reset button's inert picture has
    // a dim label only.
    const uint32_t buttons[] = {rsc::editor_button_save, rsc::editor_button_reload, rsc::editor_button_reset,
                                rsc::editor_button_record_list, rsc::editor_button_leave};
    const uint32_t ends[] = {rsc::editor_button_reload, rsc::editor_button_reset, rsc::editor_button_record_list,
                             rsc::editor_button_leave, rsc::editor_button_reset_inert};
    auto light = [](const Bytes& f) { return std::count(f.begin(), f.end(), 31); };
    for (int b = 0; b < 5; ++b) {
        const auto set = read_set(buttons[b], ends[b] - buttons[b]);
        ASSERT_EQ(set.frames.size(), 2u) << b;
        EXPECT_EQ(set.width, 102) << b;     // the hotspot's width
        EXPECT_GE(set.height, 21) << b;
        EXPECT_TRUE(set.opaque) << b;
        EXPECT_GT(light(set.frames[0]), 30) << "button " << b << " has a label";
        EXPECT_GT(light(set.frames[1]), 30) << "button " << b << " pressed has a label";
        EXPECT_NE(set.frames[0], set.frames[1]) << b;
    }
    const auto inert = read_set(rsc::editor_button_reset_inert, rsc::editor_tab_buttons - rsc::editor_button_reset_inert);
    ASSERT_EQ(inert.frames.size(), 1u);
    EXPECT_EQ(inert.width, 102);
    EXPECT_EQ(light(inert.frames[0]), 0);
    // The chosen tab's face covers its whole hotspot (a coded frame: 0 is
    // a hole).
    const auto tabs = read_set(rsc::editor_tab_buttons, rsc::editor_font_e_glyphs - rsc::editor_tab_buttons);
    ASSERT_EQ(tabs.width, 147);
    ASSERT_EQ(tabs.height, 33);
    EXPECT_EQ(std::count(tabs.frames[0].begin(), tabs.frames[0].end(), 0), 0);
    // The backgrounds: the unchosen tabs drawn at their hotspots, a dark well
    // under each button, and a light label colour in the editors' palette.
    const uint32_t pictures[] = {rsc::editor_background_drivers, rsc::editor_background_engineers,
                                 rsc::editor_background_teams};
    for (uint32_t offset : pictures) {
        Bytes pcx = read_sized(offset);
        writers::DecodedPicture pic;
        ASSERT_TRUE(writers::decode_pcx(pcx.data(), pcx.size(), pic));
        ASSERT_EQ(pic.width, 640);
        for (int x : {61, 100, 162, 164, 300, 574}) EXPECT_EQ(pic.pixels[449 * 640 + x], 2) << "well at " << x;
        for (int x : {51, 197, 230, 376, 409, 555}) EXPECT_EQ(pic.pixels[64 * 640 + x], 2) << "tab edge at " << x;
    }
    const Bytes palette = read_sized(rsc::cursor9_fixed_palette, 772);
    ASSERT_EQ(palette.size(), 768u);
    EXPECT_GT(palette[254 * 3] + palette[254 * 3 + 1] + palette[254 * 3 + 2], 150);
}

// Every picture the status panel shows over draws its board: a dark socket
// at each icon's place, so that a quick icon's zone never answers over a
// bare wall while its icon is unlit.
TEST(ContentResources, EveryRoomWithTheStatusPanelDrawsItsSockets) {
    const struct {
        const char* name;
        uint32_t offset;
    } rooms[] = {{"headquarters", rsc::headquarters_hub_picture}, {"site", rsc::dev_site_hub_picture},
                 {"bank hall", rsc::bank_picture},                {"assembly hall", rsc::assembly_picture_a},
                 {"ramp", rsc::transporter_ramp_picture},         {"store", rsc::store_picture},
                 {"factory", rsc::factory_picture}};
    for (const auto& room : rooms) {
        Bytes pcx = read_sized(room.offset);
        writers::DecodedPicture pic;
        ASSERT_TRUE(writers::decode_pcx(pcx.data(), pcx.size(), pic)) << room.name;
        ASSERT_EQ(pic.width, 640) << room.name;
        for (int32_t i = 0; i < kStatusIconPlaces; ++i) {
            const StatusIconPlace& p = kStatusPanelIcons[i];
            // Near the place's right end: the factory's mill stands over the
            // left end of the first.
            const int32_t x = p.x2 - 3, y = (p.y1 + p.y2) / 2;
            EXPECT_EQ(pic.pixels[y * 640 + x], art::steel(2)) << room.name << " icon " << i + 1;
        }
    }
}
