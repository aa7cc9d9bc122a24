// The design office as a player reaches it from the development site,
// headless: the overview's class, the four previews, the free view's drag,
// the sort keys and the fuel tank's missing air-resistance row.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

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
