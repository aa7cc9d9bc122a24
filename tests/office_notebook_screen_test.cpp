// The notebook run in the engine's frame cycle over a started game: typing
// on a page and turning to another tab saves it through the page file,
// pages keep their own text, leaving without saving keeps nothing, erasing
// empties the page's record, a damaged file says so and shows what it can,
// the appointment never lies before today; and the way to it from the
// headquarters in the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/text_entry.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "office/fax_inbox_screen.h"
#include "office/notebook_layout.h"
#include "office/notebook_pages.h"
#include "office/notebook_screen.h"
#include "office/screens.h"
#include "platform/files.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world_game_support.h"

namespace fs = std::filesystem;

namespace {

namespace NB = notebook_layout;

struct NotebookRun : InputScreen {
    NotebookRun() {
        random_seed(17);
        start_new_world({9});
        start_editors_engine();
        install_office_screens();
        reset_notebook_screen();
        // The page files go to a game folder of the test's own.
        plat::set_root(make_game_root(platform.dir));
        g_game_link.on_click = dispatch_headquarters_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
        player = player_of_team(g_current_team);
    }
    ~NotebookRun() {
        stop_game_timer();
        reset_screen_runners();
        reset_notebook_screen();
        clear_calendar();
        g_game_state = 0;
    }
    int32_t run(const std::string& steps) {
        std::string error;
        EXPECT_TRUE(plat::script_parse("wait_picture 0x2C26B4\nwait 20\n" + steps, error)) << error;
        return run_location_screen(HubScreen::notebook, rsc::notebook_picture, 18);
    }
    std::string trace() const { return platform.trace_text(); }
    std::string name(const char* extension) const {
        return "save\\NOTIZEN" + std::to_string(player) + "." + extension;
    }
    std::vector<uint8_t> bytes(const char* extension) const {
        std::vector<uint8_t> out;
        if (plat::file_exists(name(extension).c_str())) {
            EXPECT_TRUE(plat::read_whole(name(extension).c_str(), out, 1 << 22));
        }
        return out;
    }
    NotebookFile file() const { return read_notebook_file(player); }
    int32_t player = 0;
};

std::string nb_click(const NB::Rect& r) {
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 8\n";
}
std::string nb_type(const std::string& text) { return "type " + text + "\nwait 4\n"; }
constexpr const char* kNbBoxYes = "wait 20\nclick 370 230\nwait 20\n";

int32_t key_at(const std::vector<uint8_t>& b, size_t record) {
    int32_t k = 0;
    std::memcpy(&k, b.data() + record * kNotebookPageBytes, 4);
    return k;
}

TEST(NotebookScreen, TypingThenTurningToAnotherTabWritesThePage) {
    NotebookRun r;
    ASSERT_GE(r.player, 1);
    EXPECT_EQ(r.run(nb_type("lap times") + "shot notebook_typed.png\n" + nb_click(NB::tab(3)) +
                    "shot notebook_tab3.png\n" + nb_click(NB::kLeave)),
              0);
    EXPECT_NE(r.trace().find("notebook open: player"), std::string::npos) << r.trace();
    const std::vector<uint8_t> b = r.bytes("TMP");
    ASSERT_EQ(b.size(), 4000u);
    EXPECT_EQ(key_at(b, 0), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()) + 125), "lap times");
    // The tab is remembered, and the page shown there was empty.
    EXPECT_EQ(g_notebook_positions[0], 3);
    EXPECT_STREQ(edit_line(1), "");
}

TEST(NotebookScreen, SavingTwiceKeepsOneRecordAndLeavingWithoutSavingKeepsNothing) {
    NotebookRun r;
    // Saved once through the writer, then once by the screen over it.
    NotebookPage first{};
    std::strcpy(first.lines[1], "tyres");
    ASSERT_EQ(save_notebook_page(r.player, first), 1);
    EXPECT_EQ(r.run(nb_type("wet ") + nb_click(NB::kSaveLeave)), 0);
    const std::vector<uint8_t> b = r.bytes("TMP");
    ASSERT_EQ(b.size(), 4000u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()) + 125), "wet tyres");
    // Typed and left: the file stays as it was.
    NotebookRun left;
    ASSERT_EQ(save_notebook_page(left.player, first), 1);
    const std::vector<uint8_t> before = left.bytes("TMP");
    EXPECT_EQ(left.run(nb_type("lost") + nb_click(NB::kLeave)), 0);
    EXPECT_EQ(left.bytes("TMP"), before);
    EXPECT_NE(left.trace().find("notebook left without saving key 0"), std::string::npos) << left.trace();
}

TEST(NotebookScreen, PagesKeepTheirOwnTextAcrossTabsAndGroups) {
    NotebookRun r;
    // Tab 4 page 1, page 2; tab 2 group 2 page 3 (key 36); back to page 1.
    const std::string steps = nb_type("one") + nb_click(NB::slip(2)) + nb_type("two") + nb_click(NB::tab(2)) +
                              nb_click(NB::group(2)) + nb_click(NB::slip(3)) + nb_type("three") +
                              "shot notebook_group.png\n" + nb_click(NB::tab(4)) + nb_click(NB::slip(1)) +
                              "shot notebook_page1.png\n" + nb_click(NB::kLeave);
    EXPECT_EQ(r.run(steps), 0);
    EXPECT_STREQ(edit_line(1), "one");
    const NotebookFile f = r.file();
    EXPECT_EQ(f.damaged, 0);
    const struct {
        int32_t key;
        const char* text;
    } cases[] = {{0, "one"}, {1, "two"}, {36, "three"}};
    for (const auto& c : cases) EXPECT_STREQ(find_notebook_page(f, c.key).lines[1], c.text) << c.key;
    EXPECT_EQ(f.pages.size(), 3u);
    EXPECT_EQ(g_notebook_positions[2], 2);
    EXPECT_EQ(g_notebook_positions[3], 3);
}

TEST(NotebookScreen, ErasingEmptiesThePagesRecord) {
    NotebookRun r;
    EXPECT_EQ(r.run(nb_type("old") + nb_click(NB::slip(2)) + nb_type("kept") + nb_click(NB::slip(1)) +
                    nb_click(NB::kErase) + kNbBoxYes + nb_click(NB::kLeave)),
              0);
    const NotebookFile f = r.file();
    ASSERT_EQ(f.pages.size(), 2u);
    EXPECT_EQ(is_notebook_page_empty(find_notebook_page(f, 0)), 1);
    EXPECT_STREQ(find_notebook_page(f, 1).lines[1], "kept");
}

TEST(NotebookScreen, ADamagedFileSaysSoShowsItsPagesAndIsKept) {
    NotebookRun r;
    std::vector<uint8_t> b(6500, 0x7A);
    NotebookPage p{};
    p.key = 0;
    std::strcpy(p.lines[1], "sound page");
    std::memcpy(b.data(), &p, sizeof p);
    ASSERT_TRUE(plat::write_atomic(r.name("TMP").c_str(), b.data(), b.size()));
    EXPECT_EQ(r.run("wait 20\nshot notebook_damaged_box.png\nclick 370 230\nwait 20\nshot notebook_damaged.png\n" + nb_type("new ") +
                    nb_click(NB::kSaveLeave)),
              0);
    EXPECT_NE(r.trace().find(", damaged"), std::string::npos) << r.trace();
    EXPECT_NE(r.trace().find("notebook save key 0: done"), std::string::npos) << r.trace();
    EXPECT_EQ(r.bytes("BAD"), b);
    const std::vector<uint8_t> now = r.bytes("TMP");
    ASSERT_EQ(now.size(), 4000u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(now.data()) + 125), "new sound page");
}

TEST(NotebookScreen, TheAppointmentIsNeverBeforeTodayAndIsNoted) {
    NotebookRun r;
    clear_calendar();
    g_appointment_date = {9, 1, 1, 1990, 0};   // an earlier visit's stale date
    EXPECT_EQ(r.run(nb_click(NB::kDayUp) + nb_click(NB::kAppointment) + nb_click(NB::kLeave)), 0);
    GameDate next = g_date;
    step_appointment_date(next, 1, 0);
    char s[32];
    std::snprintf(s, sizeof s, "notebook appointment %02d.%02d.%04d", next.day, next.month, next.year);
    EXPECT_NE(r.trace().find(s), std::string::npos) << r.trace();
}

TEST(NotebookProgram, TheHeadquartersNotebookOpensTheNotebook) {
    const std::string script =
        "wait_picture 0x4ED5DB\nwait 50\nclick 425 412\nwait_picture 0x2C26B4\nwait 30\n"
        "type pit plan\nwait 10\nclick 486 414\nwait 30\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "notebook");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    EXPECT_NE(trace.find("screen 18 notebook 0x2C26B4"), std::string::npos) << trace;
    EXPECT_NE(trace.find("notebook save key 0: done"), std::string::npos) << trace;
}

// The test drive button leaves for the headquarters' test drive, the page
// typed on not saved.
TEST(NotebookProgram, TheTestDriveButtonLeadsToTheTestDriveWithoutSaving) {
    const std::string script =
        "wait_picture 0x4ED5DB\nwait 50\nclick 425 412\nwait_picture 0x2C26B4\nwait 30\n"
        "type pit plan\nwait 10\nclick 160 414\nwait 60\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "notebook");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    const size_t left = trace.find("notebook to the test drive (17) without saving key 0");
    ASSERT_NE(left, std::string::npos) << trace;
    EXPECT_NE(trace.find("screen open test_drive", left), std::string::npos) << trace;
    EXPECT_EQ(trace.find("notebook save key"), std::string::npos) << trace;
}

} // namespace

// The book's places: the four tabs at x 238 along the written page's inner
// edge (tab 4 at y 70, tab 3 at 137, tab 2 at 204, tab 1 at 271), the
// written page from (286, 77), and the leaving buttons below the book at
// (328, 401) and (431, 401). Each click is a few pixels inside its place.
TEST(NotebookScreen, TabsAndButtonsStandWhereTheBookPutsThem) {
    NotebookRun r;
    const std::string steps = "click 243 276\nwait 8\nclick 243 75\nwait 8\nclick 243 209\nwait 8\n"
                              "click 243 142\nwait 8\n" + nb_type("notes") + "click 436 406\nwait 8\n";
    EXPECT_EQ(r.run(steps), 0);
    const std::string t = r.trace();
    size_t at = 0;
    for (const char* tab : {"notebook tab 1 ", "notebook tab 4 ", "notebook tab 2 ", "notebook tab 3 "}) {
        at = t.find(tab, at);
        EXPECT_NE(at, std::string::npos) << tab << "\n" << t;
        if (at == std::string::npos) return;
    }
    EXPECT_EQ(g_edit_box.left, 286);
    EXPECT_EQ(g_edit_box.top, 77);
    EXPECT_NE(t.find("notebook save key 17: done", at), std::string::npos) << "saved and left on tab 3, page 1\n" << t;
}
