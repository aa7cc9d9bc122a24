// The text check of a screen (engine/text_check.h): texts drawn with a test
// font on a plain ground, and on each kind of fault, and what it reports.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/palette.h"
#include "engine/text.h"
#include "engine/text_check.h"
#include "engine/text_log.h"
#include "engine/video.h"
#include "engine_text_font_support.h"
#include "test_support.h"

namespace {

constexpr uint8_t kGround = 1;
constexpr uint8_t kLine = 2;
constexpr uint8_t kLabelInk = 3;

struct CheckedScreen {
    HeadlessPlatform platform;
    CheckedScreen() {
        install_test_font_d();
        text_log::set_text_log_on(true);
        std::memset(g_work_buffer, kGround, kScreenBytes);
        std::memset(g_background_buffer, kGround, kScreenBytes);
        std::memset(g_current_palette, 0, kPaletteBytes);
        for (int c = 0; c < 256; ++c) {
            const uint8_t level = c == kGround ? 32 : c == kLine ? 0 : 63;
            for (int k = 0; k < 3; ++k) g_current_palette[c * 3 + k] = level;
        }
    }
    ~CheckedScreen() {
        release_test_font_d();
        text_log::reset_text_log();
    }
    void fill(int x, int y, int w, int h, uint8_t colour) {
        for (int r = y; r < y + h; ++r) std::memset(g_work_buffer + r * kScreenWidth + x, colour, static_cast<size_t>(w));
    }
    void text(int x, int y, const char* t) {
        draw_text_coloured(kOwnColours, x, y, 0, t, 8, 0, 0);
    }
    // "KIND "TEXT"..." of each finding.
    std::vector<std::string> findings() {
        trace_text_check();
        std::vector<std::string> out;
        const std::string trace = platform.trace_text();
        for (size_t at = trace.find("probe text "); at != std::string::npos; at = trace.find("probe text ", at + 1))
            out.push_back(trace.substr(at + 11, trace.find('\n', at) - at - 11));
        return out;
    }
};

bool has(const std::vector<std::string>& findings, const std::string& kind, const std::string& text) {
    for (const std::string& f : findings)
        if (f.rfind(kind + " ", 0) == 0 && f.find("\"" + text + "\"") != std::string::npos) return true;
    return false;
}

std::string listed(const std::vector<std::string>& findings) {
    std::string s;
    for (const std::string& f : findings) s += "\n    " + f;
    return s;
}

} // namespace

TEST(TextCheck, PlainTextsAndRedrawsPass) {
    CheckedScreen screen;
    screen.text(10, 10, "Bank");
    screen.text(10, 40, "Total 1.000");
    // A redraw in the same place, and a new value after the old was wiped.
    screen.text(10, 10, "Bank");
    screen.fill(10, 40, 120, 9, kGround);
    screen.text(10, 40, "Total 2.000");
    // Centred within its box.
    draw_text_coloured(kOwnColours, 200, 10, 200, "Centred", 9, 0, 0);
    const std::vector<std::string> f = screen.findings();
    EXPECT_TRUE(f.empty()) << listed(f);
    EXPECT_NE(screen.platform.trace_text().find("probe texts 3 shown 3"), std::string::npos);
}

TEST(TextCheck, EachFaultIsNamedWithItsText) {
    CheckedScreen screen;
    // One text drawn over another, not wiped first.
    screen.text(100, 100, "Alpha");
    screen.text(110, 104, "Beta");
    // Wider than the box it is centred in.
    draw_text_coloured(kOwnColours, 200, 150, 20, "Centred", 9, 0, 0);
    // Its lower rows under a panel.
    screen.text(300, 200, "Hidden");
    screen.fill(296, 205, 60, 10, kGround);
    // Dimmed by a stipple: not covered.
    screen.text(300, 250, "Dimmed");
    for (int y = 250; y < 259; ++y)
        for (int x = 300; x < 340; ++x)
            if ((x + y) % 2 == 0) g_work_buffer[y * kScreenWidth + x] = kGround;
    // Across a panel's edge: a line runs through the gap between its words.
    for (int y = 295; y < 320; ++y) g_work_buffer[y * kScreenWidth + 407] = kLine;
    screen.text(400, 305, "A B");
    // Outside the element it is drawn for.
    ScreenElement box{};
    box.x = 50;
    box.y = 400;
    box.width = 20;
    box.height = 12;
    {
        const text_log::ElementScope scope(box);
        screen.text(50, 401, "Outside");
    }
    const std::vector<std::string> f = screen.findings();
    EXPECT_TRUE(has(f, "overlap", "Alpha") && has(f, "overlap", "Beta")) << listed(f);
    EXPECT_TRUE(has(f, "wider", "Centred")) << listed(f);
    EXPECT_TRUE(has(f, "covered", "Hidden")) << listed(f);
    EXPECT_FALSE(has(f, "covered", "Dimmed")) << listed(f);
    EXPECT_TRUE(has(f, "ground", "A B")) << listed(f);
    EXPECT_TRUE(has(f, "outside", "Outside")) << listed(f);
    EXPECT_EQ(f.size(), 5u) << listed(f);
}

TEST(TextCheck, APicturesLabelsAreTextsOfTheScreen) {
    CheckedScreen screen;
    std::string error;
    ASSERT_TRUE(text_log::parse_picture_labels("0x10 500 400 539 408 3 0 Share of income\n"
                                               "0x20 0 0 10 10 3 0 another picture's\n",
                                               error))
        << error;
    // The label's ink: every other column of its rectangle.
    for (int y = 400; y <= 408; ++y)
        for (int x = 500; x <= 539; x += 2) g_work_buffer[y * kScreenWidth + x] = kLabelInk;
    text_log::add_picture_labels(0x10, g_work_buffer);
    // A text drawn over it, and another label half under a panel.
    screen.text(510, 402, "1000");
    const std::vector<std::string> f = screen.findings();
    EXPECT_TRUE(has(f, "overlap", "Share of income")) << listed(f);
    // The other picture's label is not on this screen.
    EXPECT_NE(screen.platform.trace_text().find("probe texts 2 shown 2"), std::string::npos);

    for (const char* bad : {"0x10 500 400 640 408 3 0 too wide\n", "0x10 5 6 4 8 3 0 backwards\n",
                            "10 1 1 2 2 3 0 no offset\n", "0x10 1 1 2 2 3 -1 hidden\n", "0x10 1 1 2 2 256 0 colour\n"})
        EXPECT_FALSE(text_log::parse_picture_labels(bad, error)) << bad;
    EXPECT_EQ(error, "line 1: 0x10 1 1 2 2 256 0 colour");
}
