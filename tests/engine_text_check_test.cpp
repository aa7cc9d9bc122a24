// The text check of a screen (engine/text_check.h): texts drawn with a test
// font on a plain ground, and on each kind of fault, and what it reports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/blitters.h"
#include "engine/element_placement.h"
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
    // On a drawing: a line behind the gap between its words, no longer than the text is high.
    for (int y = 305; y < 314; ++y) g_work_buffer[y * kScreenWidth + 407] = kLine;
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
    ASSERT_TRUE(text_log::parse_picture_labels("0x10 0 500 400 539 408 3 0 0 Share of income\n"
                                               "0x20 0 0 0 10 10 3 0 0 another picture's\n",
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

    for (const char* bad :
         {"0x10 0 500 400 640 408 3 0 0 too wide\n", "0x10 0 5 6 4 8 3 0 0 backwards\n", "10 0 1 1 2 2 3 0 0 no offset\n",
          "0x10 0 1 1 2 2 3 -1 0 hidden\n", "0x10 0 1 1 2 2 3 0 -1 cut\n", "0x10 98 1 1 2 2 3 0 0 frame\n",
          "0x10 1 0 0 1024 2 3 0 0 wider than a sprite\n", "0x10 0 1 1 2 2 3 0 no cut\n", "0x10 0 1 1 2 2 256 0 0 colour\n"})
        EXPECT_FALSE(text_log::parse_picture_labels(bad, error)) << bad;
    EXPECT_EQ(error, "line 1: 0x10 0 1 1 2 2 256 0 0 colour");
}

namespace {

// A sprite set at offset 0x30 of two opaque frames of 60 x 12 with the
// ground's colour, each holding its label's ink (every other column of the
// label's rectangle, as the art's list gives it).
struct LabelledSprite {
    ScreenElement e{};
    std::vector<uint8_t> frames[2];
    LabelledSprite(const std::string& labels) {
        std::string error;
        EXPECT_TRUE(text_log::parse_picture_labels(labels, error)) << error;
        e.width = e.rect_width = 60;
        e.height = e.rect_height = 12;
        e.opaque = 1;
        for (int f = 0; f < 2; ++f) {
            frames[f].assign(60 * 12, kGround);
            e.frames[f + 1] = frames[f].data();
        }
        e.frame_count = 2;
    }
    void ink(int frame, int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; x += 2) frames[frame - 1][y * 60 + x] = kLabelInk;
    }
    void draw(int x, int y, int frame) {
        text_log::note_sprite_frames(e, 0x30, 0, 2);
        place_element(e, x, y, frame, 0);
        draw_element(g_work_buffer, e);
    }
};

// A sprite with one label (its line in the art's list) on its first frame.
void draw_one_label(const char* line) {
    LabelledSprite s(line);
    s.ink(1, 2, 2, 57, 8);
    s.draw(100, 100, 1);
}

// One case of the table: what is drawn, the finding expected ("" none:
// then the texts the screen shows).
struct NewFinding {
    const char* what;
    void (*draw)(CheckedScreen&);
    const char* kind;
    const char* text;
    int shown = 1;
};

const NewFinding kNewFindings[] = {
    {"a label whose art cut more than a tenth of it off at the canvas's edge",
     [](CheckedScreen&) { draw_one_label("0x30 1 2 2 57 8 3 0 40 Our team is certain to get in\n"); },
     "cut", "Our team is certain to get in"},
    {"a label that lost a pixel at its canvas's edge",
     [](CheckedScreen&) { draw_one_label("0x30 1 2 2 57 8 3 0 1 Races\n"); },
     "", "Races"},
    {"a label whose art drew a box over its lower rows",
     [](CheckedScreen&) { draw_one_label("0x30 1 2 2 57 8 3 80 0 Holder\n"); },
     "covered", "Holder"},
    {"a sprite's next frame drawn in its place: its label alone",
     [](CheckedScreen&) {
         LabelledSprite s("0x30 1 2 2 57 8 3 0 0 Engines\n0x30 2 2 2 41 8 3 0 0 Tyres\n");
         s.ink(1, 2, 2, 57, 8);
         s.ink(2, 3, 2, 41, 8);
         s.draw(100, 100, 1);
         s.draw(100, 100, 2);
         s.draw(100, 100, 2);
     },
     "", "Engines"},
    {"a text running out of its box over the box's side",
     [](CheckedScreen& screen) {
         for (int y = 200; y < 240; ++y) g_work_buffer[y * kScreenWidth + 137] = kLine;
         screen.text(100, 215, "Longer than its box");
     },
     "across", "Longer than its box"},
    {"a text standing on its box's top edge",
     [](CheckedScreen& screen) {
         screen.fill(90, 225, 120, 1, kLine);
         screen.fill(90, 225, 1, 30, kLine);
         screen.text(100, 216, "Caption");
     },
     "", "Caption"},
    {"a name cut to a column's characters within its line",
     [](CheckedScreen& screen) {
         char name[16];
         cut_to_characters(name, sizeof name, "VANDERMEULENBERG", 12);
         char line[24];
         std::snprintf(line, sizeof line, " 3 %s", name);
         screen.text(100, 300, line);
     },
     "shortened", " 3 VANDERMEULEN"},
    {"a name that fits its column's characters",
     [](CheckedScreen& screen) {
         char name[16];
         cut_to_characters(name, sizeof name, "MERRIWEATHER", 12);
         screen.text(100, 300, name);
     },
     "", "MERRIWEATHER"},
};

} // namespace

TEST(TextCheck, LabelsOfSpritesCutsAcrossEdgesAndNamesCutByCharacters) {
    for (const NewFinding& c : kNewFindings) {
        SCOPED_TRACE(c.what);
        CheckedScreen screen;
        c.draw(screen);
        const std::vector<std::string> f = screen.findings();
        if (c.kind[0] == '\0') {
            EXPECT_TRUE(f.empty()) << listed(f);
            EXPECT_NE(screen.platform.trace_text().find(" shown " + std::to_string(c.shown) + " lost 0"), std::string::npos)
                << screen.platform.trace_text();
        } else {
            EXPECT_TRUE(has(f, c.kind, c.text)) << listed(f);
            EXPECT_EQ(f.size(), 1u) << listed(f);
        }
    }
}
