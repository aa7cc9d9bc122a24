// The design office as a player reaches it from the development site,
// headless: the overview's class, the four previews, the free view's drag,
// the sort keys and the fuel tank's missing air-resistance row.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "development/design_draft.h"
#include "development/design_office_screen.h"
#include "engine/element_lists.h"
#include "engine/hotspots.h"
#include "test_support.h"
#include "world/part_tables.h"
#include "world/regulations.h"

namespace fs = std::filesystem;

namespace {

struct OfficeRun {
    int code = -1;
    std::string trace;
};

OfficeRun run_office_script(const std::string& body) {
    const fs::path dir = make_test_dir();
    const fs::path root = make_game_root(dir);
    const fs::path s = dir / "office.txt", t = dir / "office-trace.txt", o = dir / "office-out.txt";
    // Headquarters -> development site -> design office.
    write_text_file(s, "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n"
                       "click 170 60\nwait_picture 0x10C2E08\nwait 60\n" +
                           body);
    const std::string cmd = std::string("'") + KORVANTA_BINARY + "' --headless --root '" + root.string() +
                            "' --script '" + s.string() + "' --trace '" + t.string() +
                            "' NOVIDEO --quick-start 9 > '" + o.string() + "' 2>&1";
    OfficeRun r;
    const int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.trace = read_text_file(t);
    return r;
}

// The details of the trace lines "<tick> <kind> <prefix>...", in order.
std::vector<std::string> office_lines(const std::string& trace, const std::string& kind_and_prefix) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < trace.size()) {
        size_t end = trace.find('\n', at);
        if (end == std::string::npos) end = trace.size();
        const std::string line = trace.substr(at, end - at);
        at = end + 1;
        const size_t space = line.find(' ');
        if (space != std::string::npos && line.compare(space + 1, kind_and_prefix.size(), kind_and_prefix) == 0)
            out.push_back(line.substr(space + 1 + kind_and_prefix.size()));
    }
    return out;
}

TEST(DesignOffice, OpensOnTheNoseWithFourDifferentPreviewsAndTheDragTurnsTheFreeView) {
    const OfficeRun r = run_office_script("move 390 330\ndown left\nwait 5\nmove 490 330\nwait 5\nup left\nwait 10\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    const auto shown = office_lines(r.trace, "design-office class ");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().substr(0, 2), "0 ") << "the office opens on the nose";
    const auto previews = office_lines(r.trace, "design-office preview model ");
    ASSERT_FALSE(previews.empty());
    // "<model> n:hash n:hash n:hash n:hash": four areas with part pixels, all different.
    std::vector<std::string> areas;
    size_t at = previews.front().find(' ');
    while (at != std::string::npos) {
        const size_t next = previews.front().find(' ', at + 1);
        areas.push_back(previews.front().substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    ASSERT_EQ(areas.size(), 4u) << previews.front();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(areas[i].substr(0, 2), "0:") << "area " << i << " shows the part";
        for (size_t j = i + 1; j < 4; ++j) EXPECT_NE(areas[i], areas[j]) << i << " " << j;
    }
    // A 100-pixel drag to the right turns the free view by -2 degrees.
    const auto turns = office_lines(r.trace, "part-preview turn ");
    ASSERT_EQ(turns.size(), 1u) << r.trace;
    EXPECT_EQ(turns.front(), "100 0 yaw 43.00 pitch 315.00");
}

TEST(DesignOffice, TheFuelTankTurnsSortKeyFiveIntoFourAndOtherClassesKeepIt) {
    // Sort by stabilizing (the fifth row), then back two classes to the fuel
    // tank, then on to the rear wing.
    const OfficeRun r = run_office_script("move 600 345\nwait 5\nclick 580 345\nwait 30\nclick 535 50\nwait 60\n"
                                          "click 535 50\nwait 60\nclick 620 50\nwait 60\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    const auto shown = office_lines(r.trace, "design-office class ");
    std::vector<std::string> class_and_key;
    for (const std::string& s : shown) class_and_key.push_back(s.substr(0, s.find(" row")));
    const std::vector<std::string> expected = {"0 key 1", "0 key 5", "8 key 5", "7 key 4", "8 key 4"};
    EXPECT_EQ(class_and_key, expected) << r.trace;
}

} // namespace

// The overview's panel of the selected design, in process: a dimension above
// this year's rule maximum stands out, a class without finished designs
// shows its default model, empty texts and no develop button.
namespace {

struct DesignPanelTest : ::testing::Test {
    HeadlessPlatform platform;
    DesignRecord saved_design{};
    int32_t saved_max[3] = {};
    void SetUp() override {
        saved_design = g_designs[1];
        saved_max[0] = g_max_length[0];
        saved_max[1] = g_max_width[0];
        saved_max[2] = g_max_height[0];
        for (int32_t i = 0; i <= 120; ++i) g_screen_elements[i] = ScreenElement{};
        g_design_draft.design_class = 0;
        g_design_office_choices[0] = 1;
    }
    void TearDown() override {
        g_designs[1] = saved_design;
        g_max_length[0] = saved_max[0];
        g_max_width[0] = saved_max[1];
        g_max_height[0] = saved_max[2];
        g_finished_count = 0;
        g_finished_row = 0;
        g_preview_model = -1;
        for (int32_t i = 0; i <= 120; ++i) g_screen_elements[i] = ScreenElement{};
        set_hotspots_active(0, 1, 70);
    }
};

TEST_F(DesignPanelTest, ADimensionAboveTheRuleStandsOutAndAClassWithoutDesignsShowsItsDefaultModel) {
    DesignRecord& d = g_designs[1];
    d = DesignRecord{};
    d.part_kind = 14;   // a nose
    d.finished = 1;
    std::snprintf(d.name, sizeof d.name, "NA007-97");
    d.version = 2;
    d.model = 54;
    d.length_mm = 905;
    d.width_mm = 300;
    d.height_mm = 400;
    d.cost_rating = 40;
    g_max_length[0] = 900;
    g_max_width[0] = 430;
    g_max_height[0] = 530;
    g_finished_designs[0] = 1;
    g_finished_count = 1;
    show_finished_design(0);
    EXPECT_STREQ(g_screen_elements[22].text, "NA007-97-2");
    EXPECT_STREQ(g_screen_elements[23].text, "90 cm");
    const int32_t length_colour = g_screen_elements[23].param[8];
    EXPECT_NE(length_colour, g_screen_elements[24].param[8]) << "the length above the rule stands out";
    EXPECT_EQ(g_screen_elements[24].param[8], g_screen_elements[25].param[8]);
    EXPECT_EQ(g_screen_elements[92].frame, 55) << "frame = model + 1";
    EXPECT_EQ(g_screen_elements[26].value, 40000) << "the cost gauge in thousandths of a per cent";
    EXPECT_EQ(g_screen_hotspots[5].active, 1) << "develop is offered";

    g_finished_count = 0;
    show_finished_design(0);
    EXPECT_STREQ(g_screen_elements[22].text, "");
    EXPECT_STREQ(g_screen_elements[23].text, "");
    EXPECT_EQ(g_screen_elements[92].frame, default_design_model(0) + 1);
    EXPECT_EQ(g_preview_model, -1) << "nothing is rendered";
    EXPECT_EQ(g_screen_hotspots[5].active, 0) << "no further development without a finished design";
}

} // namespace
