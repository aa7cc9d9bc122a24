// The fax inbox run in the engine's frame cycle over a started game: the
// welcome letter at the top, the answers of a bank letter, erasing, the
// guards of an empty mailbox, and the appointment picker's steps; and the
// way to it from the headquarters' fax machine in the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/game_link.h"
#include "engine/settings.h"
#include "engine/mouse.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "office/fax_inbox_layout.h"
#include "office/fax_inbox_screen.h"
#include "office/fax_queue.h"
#include "office/fax_texts.h"
#include "office/office_text.h"
#include "engine/element_constructors.h"
#include "engine/element_setters.h"
#include "engine/screen_probe.h"
#include "engine/text_log.h"
#include "widest_names_support.h"
#include "world/world_tables.h"
#include "office/screens.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/faxes.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "screens/screen_runners.h"
#include "world_game_support.h"

namespace fs = std::filesystem;

namespace {

struct InboxRun : InputScreen {
    InboxRun() {
        random_seed(17);
        start_new_world({9});
        reset_fax_queue();
        start_editors_engine();
        install_office_screens();
        g_game_link.on_click = dispatch_headquarters_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
    }
    ~InboxRun() {
        stop_game_timer();
        reset_screen_runners();
        clear_faxes();
        clear_calendar();
        g_game_state = 0;
    }
    int32_t run(const std::string& clicks) {
        std::string error;
        EXPECT_TRUE(plat::script_parse("wait_picture 0xFDD585\nwait 20\n" + clicks, error)) << error;
        return run_location_screen(HubScreen::fax_inbox, rsc::fax_inbox_picture, 12);
    }
    std::string trace() const { return platform.trace_text(); }
};

std::string click(const fax_inbox_layout::Rect& r) {
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 8\n";
}
// The message box's right-hand button (yes).
constexpr const char* kFaxBoxYes = "wait 20\nclick 370 230\nwait 20\n";

TEST(FaxInbox, TheWelcomeLetterOpensAndClosingClearsTheArrivals) {
    InboxRun r;
    ASSERT_EQ(g_unread_fax, 1);
    EXPECT_EQ(r.run(click(fax_inbox_layout::kExit)), 0);
    EXPECT_NE(r.trace().find("inbox open: 1 letters, letter 0 kind 1"), std::string::npos) << r.trace();
    EXPECT_EQ(g_unread_fax, 0);
    EXPECT_EQ(g_new_fax_count, 0);
}

TEST(FaxInbox, ABankLettersAnswersLeadToTheBankTheSheetAndTheSponsors) {
    namespace L = fax_inbox_layout;
    const struct {
        int32_t button, next;
    } cases[] = {{0, 1000}, {1, 15}, {2, 13}};
    for (const auto& c : cases) {
        InboxRun r;
        post_fax(kFaxBankWarningLetter, 0);
        EXPECT_EQ(r.run(click(L::kAnswers[c.button])), c.next) << c.button;
    }
    // The development section's letter has no answers: the clicks do nothing.
    InboxRun r;
    post_fax(kFaxMissingChiefs, 0);
    EXPECT_EQ(r.run(click(L::kAnswers[0]) + click(L::kAnswers[1]) + click(L::kExit)), 0);
    EXPECT_EQ(r.trace().find("inbox answer"), std::string::npos);
}

TEST(FaxInbox, ErasingSelectsTheNextNewestAndAnEmptyMailboxHasNothingToKeep) {
    namespace L = fax_inbox_layout;
    InboxRun r;
    post_fax(kFaxDriverShortage, 1);
    // Keep the newest, erase it, then the welcome is the newest.
    EXPECT_EQ(r.run(click(L::kKeep) + click(L::kErase) + kFaxBoxYes + click(L::kExit)), 0);
    EXPECT_NE(r.trace().find("inbox erased: 1 letters"), std::string::npos) << r.trace();
    EXPECT_NE(r.trace().find("sample 20 key=20"), std::string::npos) << "the erase sound";
    ASSERT_EQ(count_faxes(), 1);
    EXPECT_EQ(g_faxes[0].kind, kFaxWelcome);
    // An empty mailbox: keep and erase change nothing.
    InboxRun e;
    clear_faxes();
    EXPECT_EQ(e.run(click(L::kKeep) + click(L::kErase) + kFaxBoxYes + click(L::kExit)), 0);
    EXPECT_EQ(g_faxes[0].keep, 0);
    EXPECT_EQ(count_faxes(), 0);
}

// The list's arrows show, and take clicks, only while the tray holds more
// letters than the list's six rows: with two letters the board is bare
// where they stand and their zones are off; with seven they show, and the
// arrow to the older letters scrolls the list.
TEST(FaxInbox, TheListsArrowsShowOnlyOverMoreThanSixLetters) {
    namespace L = fax_inbox_layout;
    const struct {
        const char* name;
        int32_t letters;
        bool shown;
    } cases[] = {{"two", 2, false}, {"seven", 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InboxRun r;
        while (count_faxes() < c.letters) post_fax(kFaxDriverShortage, 0);
        ASSERT_EQ(count_faxes(), c.letters);
        const std::string shot = std::string("shot ") + c.name + ".png\n";
        plat::set_script_probe(trace_screen_probe);
        EXPECT_EQ(r.run("move 600 200\nwait 5\n" + shot + "probe\n" + click(L::kListOlder) + click(L::kExit)), 0);
        plat::set_script_probe(nullptr);
        const fs::path png = r.platform.dir / (std::string(c.name) + ".png");
        for (const auto& [id, a] : {std::pair{13, L::kListNewer}, std::pair{14, L::kListOlder}}) {
            EXPECT_EQ(shot_area_plain(png, a.x1, a.y1, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1), !c.shown) << id;
            char zone[64];
            std::snprintf(zone, sizeof zone, "probe zone screen %d %d %d %d %d\n", id, a.x1, a.y1, a.x2, a.y2);
            EXPECT_EQ(r.trace().find(zone) != std::string::npos, c.shown) << zone << r.trace();
        }
        EXPECT_EQ(r.trace().find("inbox list top") != std::string::npos, c.shown) << r.trace();
    }
}

// The text's arrows beside the sheet show only while the letter runs past
// it that way: a short letter has none; the long welcome shows the arrow
// down at its top, and both one line down. Where an arrow does not show the
// desk is as bare as beside the short letter.
TEST(FaxInbox, TheTextsArrowsShowOnlyWhereTheLetterRunsPastTheSheet) {
    namespace L = fax_inbox_layout;
    // The places of the arrows up and down, at the letter's top and a line down.
    struct Look {
        std::vector<uint8_t> up, down;
    };
    const auto look = [](bool long_letter) {
        InboxRun r;
        if (!long_letter) {
            clear_faxes();
            post_fax(kFaxDriverShortage, 0);
        }
        const std::string away = "move 600 200\nwait 5\n";
        EXPECT_EQ(r.run(away + "shot top.png\n" + click(L::kTextDown) + away + "shot down.png\n" + click(L::kExit)), 0);
        const auto at = [&](const char* png, const L::Rect& a) {
            return shot_area(r.platform.dir / png, a.x1, a.y1, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1);
        };
        return std::pair{Look{at("top.png", L::kTextUp), at("top.png", L::kTextDown)},
                         Look{at("down.png", L::kTextUp), at("down.png", L::kTextDown)}};
    };
    const auto [short_top, short_down] = look(false);
    const auto [top, down] = look(true);
    ASSERT_FALSE(short_top.up.empty());
    EXPECT_EQ(short_down.up, short_top.up) << "a short letter scrolled";
    EXPECT_EQ(short_down.down, short_top.down) << "a short letter scrolled";
    EXPECT_EQ(top.up, short_top.up) << "an arrow up over the letter's first line";
    EXPECT_NE(top.down, short_top.down) << "no arrow down over a letter longer than the sheet";
    EXPECT_NE(down.up, short_top.up) << "no arrow up a line down";
    EXPECT_EQ(down.down, top.down);
}

// With help on, the arrows' help follows the arrows: over blank paper no
// "Show newer letters." or "Scroll the letter up." pops up, and no zone
// waits there.
TEST(FaxInbox, TheArrowsHelpAndZonesFollowTheArrowsShown) {
    namespace L = fax_inbox_layout;
    const struct {
        const char* what;
        int32_t letters;      // 0: one short letter instead of the welcome
        int32_t lines_down;   // the text scrolled
        bool list, up, down;  // the arrows shown
    } cases[] = {{"one short letter", 0, 0, false, false, false},
                 {"the welcome at its top", 1, 0, false, false, true},
                 {"the welcome a line down", 1, 1, false, true, true},
                 {"seven letters", 7, 0, true, false, false}};
    const int32_t help = g_config.online_help;
    g_config.online_help = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InboxRun r;
        if (c.letters == 0) clear_faxes();
        while (count_faxes() < std::max(c.letters, 1)) post_fax(kFaxDriverShortage, 0);
        std::string clicks;
        for (int32_t k = 0; k < c.lines_down; ++k) clicks += click(L::kTextDown);
        plat::set_script_probe(trace_screen_probe);
        EXPECT_EQ(r.run(clicks + "move 600 200\nwait 5\nprobe\n" + click(L::kExit)), 0);
        plat::set_script_probe(nullptr);
        const std::string trace = r.trace();
        const std::string probe = trace.substr(trace.rfind("probe screen"));
        const struct {
            int32_t id;
            L::Rect at;
            bool shown;
        } arrows[] = {{13, L::kListNewer, c.list}, {14, L::kListOlder, c.list}, {15, L::kTextUp, c.up},
                      {16, L::kTextDown, c.down}};
        for (const auto& a : arrows) {
            char help[64], zone[64];
            std::snprintf(help, sizeof help, "probe help %d %d %d %d ", a.at.x1, a.at.y1, a.at.x2, a.at.y2);
            std::snprintf(zone, sizeof zone, "probe zone screen %d %d %d %d %d\n", a.id, a.at.x1, a.at.y1, a.at.x2,
                          a.at.y2);
            EXPECT_EQ(probe.find(help) != std::string::npos, a.shown) << help << probe;
            EXPECT_EQ(probe.find(zone) != std::string::npos, a.shown) << zone << probe;
        }
    }
    g_config.online_help = help;
}

// The buttons read "erase", "appointment" and "keep" (the keep toggle down
// while the letter is kept), in the pictures the content build drew.
TEST(FaxInbox, TheButtonsReadEraseAppointmentAndKeep) {
    const std::string text =
        read_text_file(std::filesystem::path(KORVANTA_GAME_DIR).parent_path() / "picture-labels.txt");
    std::vector<std::string> picture, keep;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        unsigned offset = 0;
        int frame = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0, hidden = 0, cut = 0, used = 0;
        if (std::sscanf(line.c_str(), "0x%x %d %d %d %d %d %d %d %d %n", &offset, &frame, &x1, &y1, &x2, &y2, &colour,
                        &hidden, &cut, &used) != 9)
            continue;
        if (offset == rsc::fax_inbox_picture) picture.push_back(line.substr(static_cast<size_t>(used)));
        if (offset == rsc::fax_keep_button) keep.push_back(line.substr(static_cast<size_t>(used)));
    }
    for (const char* word : {"erase", "appointment"})
        EXPECT_NE(std::find(picture.begin(), picture.end(), word), picture.end()) << word;
    for (const char* word : {"Erase", "Note it", "Appointment"})
        EXPECT_EQ(std::find(picture.begin(), picture.end(), word), picture.end()) << word;
    EXPECT_EQ(keep, (std::vector<std::string>{"keep", "keep"})) << "up and down";
}

TEST(FaxInbox, TheAppointmentStepsCutToTheMonthAndNeverGoBeforeToday) {
    InboxRun r;
    g_date = {9, 31, 1, 1998, 0};
    const struct {
        GameDate from;
        int32_t days, months;
        GameDate to;
    } cases[] = {
        {{9, 31, 1, 1998, 0}, 0, 1, {9, 28, 2, 1998, 0}},
        {{9, 31, 12, 1998, 0}, 0, 1, {9, 31, 1, 1999, 0}},
        {{9, 31, 1, 1998, 0}, -1, 0, {9, 31, 1, 1998, 0}},   // not before today
        {{9, 28, 2, 1998, 0}, 0, -1, {9, 31, 1, 1998, 0}},   // 28 January is past: today
        {{9, 15, 3, 1998, 0}, 0, -1, {9, 15, 2, 1998, 0}},
        {{9, 31, 1, 1998, 0}, 1, 0, {9, 1, 2, 1998, 0}},
    };
    for (const auto& c : cases) {
        GameDate d = c.from;
        step_appointment_date(d, c.days, c.months);
        EXPECT_EQ(d.day, c.to.day) << c.from.day << "." << c.from.month << " " << c.days << "/" << c.months;
        EXPECT_EQ(d.month, c.to.month);
        EXPECT_EQ(d.year, c.to.year);
    }
    // Noting it posts a calendar event of kind 19.
    clear_calendar();
    EXPECT_EQ(r.run(click(fax_inbox_layout::kAppointment) + click(fax_inbox_layout::kExit)), 0);
    EXPECT_NE(r.trace().find("inbox appointment 31.01.1998"), std::string::npos) << r.trace();
}

// The words of a text, in order.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The welcome letter of a team whose every name is as wide as the editors
// take (its drivers, the champion among them, its leaders, the team
// itself): the sheet shows every word of it, in order, every line within
// the sheet. Lines too long for it went on below; they lost their ends
// ("... with nu", "... is in charge of ou") when they were cut to it. The
// letter is drawn page by page of the sheet's 37 lines, the texts as the
// text check logs them.
TEST(FaxInbox, AWelcomeOfTheWidestNamesKeepsEveryWordOnTheSheet) {
    namespace FX = fax_inbox_layout;
    InboxRun r;
    load_office_fonts();
    give_widest_names();
    const TeamRecord& team = g_teams[g_current_team];
    g_drivers_champion = team.driver_slots[0];
    clear_faxes();
    post_fax(kFaxWelcome, 0);
    ASSERT_EQ(count_faxes(), 1);
    std::vector<std::string> composed;
    for (const FaxLine& l : compose_fax(g_faxes[0]).lines)
        for (const std::string& w : words_of(l.text)) composed.push_back(w);
    ScreenElement sheet{};
    make_fax_text(sheet, FX::kSheet.x1, FX::kSheet.y1, FX::kTextUp.x2 - FX::kSheet.x1 + 1, FX::kSheet.y2 - FX::kSheet.y1 + 1);
    sheet.value = 0;
    std::vector<std::string> shown;
    text_log::set_text_log_on(true);
    for (int32_t first = 0; first < 37 * 4; first += 37) {
        text_log::clear_text_log();
        param_of(sheet, 1) = first;
        render_fax(sheet);
        for (int32_t i = 0; i < text_log::run_count(); ++i) {
            const text_log::Run& run = text_log::run_at(i);
            EXPECT_LE(run.ink.x2, FX::kSheet.x2 - 4) << "\"" << run.text << "\" runs past the sheet";
            for (const std::string& w : words_of(run.text)) shown.push_back(w);
        }
    }
    text_log::reset_text_log();
    free_office_fonts();
    const auto lost = std::mismatch(composed.begin(), composed.end(), shown.begin(), shown.end());
    EXPECT_TRUE(lost.first == composed.end() && lost.second == shown.end())
        << "word " << lost.first - composed.begin() << " of " << composed.size() << ": composed \""
        << (lost.first != composed.end() ? *lost.first : "") << "\", shown \""
        << (lost.second != shown.end() ? *lost.second : "") << "\"";
    EXPECT_NE(std::find(shown.begin(), shown.end(), kWidestTeamName), shown.end());
}

TEST(FaxInboxProgram, TheFaxMachineOpensTheInboxWithTheWelcomeLetter) {
    const std::string script =
        "wait_picture 0x4ED5DB\nwait 50\nclick 160 320\nwait_picture 0xFDD585\nwait 30\n"
        "click 480 412\nwait 30\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "inbox");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    EXPECT_NE(trace.find("screen 12 fax inbox 0xFDD585"), std::string::npos) << trace;
    EXPECT_NE(trace.find("inbox open: 1 letters, letter 0 kind 1"), std::string::npos) << trace;
}

} // namespace
