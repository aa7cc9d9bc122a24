// The four places that take typed text (a save's name, a design's name, a
// stored set-up's name, the notebook's page) repeat a held key as the
// editors' fields do: headless runs from a quick start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "office/notebook_layout.h"
#include "program_run_support.h"
#include "test_support.h"

namespace {

// The text between the quotes after the trace's head, "?" when the head
// is missing.
std::string quoted_after(const std::string& trace, const std::string& head) {
    const size_t at = trace.find(head + "\"");
    if (at == std::string::npos) return "?";
    const size_t from = at + head.size() + 1;
    return trace.substr(from, trace.find('"', from) - from);
}

// Line 1 of the notebook page kept with the game saved in slot 3 (behind
// the page's key and its line 0), "?" when there is none.
std::string notebook_line_1(const Program& p) {
    for (const auto& e : std::filesystem::directory_iterator(p.root / "SAVE")) {
        std::string name = e.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        if (name != "NOTIZEN1.003") continue;
        const std::string bytes = read_text_file(e.path());
        constexpr size_t kLineOne = 4 + 121;
        if (bytes.size() <= kLineOne) return "?";
        return std::string(bytes.c_str() + kLineOne);
    }
    return "?";
}

TEST(TextEntryKeys, AHeldBackspaceRepeatsInEveryEntry) {
    namespace NB = notebook_layout;
    const std::string box_yes = "wait 20\nclick 370 230\nwait 20\n";
    const std::string to_slot_3 = "click 510 380\nwait_picture 0x15190F0\nwait 60\nclick 200 245\n" + box_yes;
    const std::string to_site = "wait_picture 0x4ED5DB\nwait 50\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n";
    struct Case {
        const char* entry;
        const char* arguments;
        std::string open;     // from the start to the entry, emptied
        std::string finish;   // what ends it
        const char* traced;   // the trace's head before the stored text; none: the notebook's page, saved
    };
    const Case cases[] = {
        {"save name", "NOVIDEO --quick-start 9", "wait_picture 0x4ED5DB\nwait 60\n" + to_slot_3,
         "key Enter\nwait 20\n", "options save slot 3 "},
        {"design name", "NOVIDEO --quick-start 3",
         to_site + "click 170 60\nwait_picture 0x10C2E08\nwait 60\nclick 577 394\nwait 30\nclick 450 188\nwait 5\nkey End\n" +
             "keydown Backspace\nwait 200\nkeyup Backspace\nwait 5\n",
         "key Enter\nwait 10\n", "design-view name "},
        {"set-up name", "NOVIDEO --quick-start 9",
         to_site + "click 100 250\nwait_picture 0x4B522B\nwait 60\nclick 480 422\nwait 100\n"
                   "click 580 382\nwait 10\nclick 125 140\nwait 5\n",
         "key Enter\nwait 60\n", "presets named 2 "},
        {"notebook page", "NOVIDEO --quick-start 9", "wait_picture 0x4ED5DB\nwait 60\nclick 425 413\nwait_picture 0x2C26B4\nwait 30\n",
         "click " + std::to_string((NB::kSaveLeave.x1 + NB::kSaveLeave.x2) / 2) + " " +
             std::to_string((NB::kSaveLeave.y1 + NB::kSaveLeave.y2) / 2) + "\nwait_picture 0x4ED5DB\nwait 60\n" + to_slot_3 +
             "type Notes\nwait 5\nkey Enter\nwait 20\n",
         nullptr},
    };
    for (const Case& c : cases) {
        Program p;
        // Eight letters; Backspace held 45 ticks acts at once, after 31
        // ticks and every 4 after: five letters go.
        const ProgramRun r = p.run(c.open + "type ABCDEFGH\nwait 5\nkeydown Backspace\nwait 45\nkeyup Backspace\nwait 5\n" +
                                       c.finish + "quit\n",
                                   c.arguments, "keys");
        EXPECT_EQ(r.code, 0) << c.entry << "\n" << r.out;
        EXPECT_EQ(c.traced ? quoted_after(r.trace, c.traced) : notebook_line_1(p), "ABC") << c.entry;
    }
}

} // namespace
