// The date text through the program: on every screen that shows it, from a
// quick start on 1 January, a click on its day lets a day pass and a click
// on its month lets the time up to the same day of February pass, and the
// screen shows the new date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "development/parts_store_layout.h"
#include "development/test_drive_layout.h"
#include "development/transporter_layout.h"
#include "office/bank_layout.h"
#include "office/buildings_layout.h"
#include "office/fax_inbox_layout.h"
#include "office/merchandising_layout.h"
#include "office/morale_layout.h"
#include "office/sponsor_layout.h"
#include "office/staff_layout.h"
#include "stats/history_layout.h"
#include "stats/newspaper_layout.h"
#include "program_run_support.h"
#include "test_support.h"

namespace {

struct DatedScreen {
    const char* name;
    std::string way;   // from the headquarters hub to the screen
    int x, y, width;   // the date text's place
    bool short_form;
};

std::string click_point(int x, int y, int wait = 60) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait " + std::to_string(wait) + "\n";
}
template <typename R>
std::string click_rect(const R& r, int wait = 60) {
    return click_point((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, wait);
}

// The clock's steps the trace names after the line that holds `from`.
std::vector<std::string> clock_steps_after(const std::string& trace, const std::string& from) {
    std::vector<std::string> steps;
    size_t at = trace.find(from);
    if (at == std::string::npos) return steps;
    while ((at = trace.find(" clock ", at)) != std::string::npos) {
        const size_t end = trace.find('\n', at);
        steps.push_back(trace.substr(at + 7, end - at - 7));
        at = end;
    }
    return steps;
}

std::string shot_hash_of(const std::string& trace, const std::string& shot) {
    const size_t at = trace.find(" shot " + shot + " ");
    if (at == std::string::npos) return "";
    const size_t start = at + 7 + shot.size();
    return trace.substr(start, trace.find('\n', start) - start);
}

TEST(ProgramDates, TheDayAndTheMonthOfEveryDateMoveTheClock) {
    const std::string to_site = "click 400 458\nwait_picture 0x2E6694\nwait 30\n";
    const std::string to_choice = click_point(180, 380, 80);
    const std::string to_bank = to_choice + click_point(330, 249, 20) + click_point(438, 282, 80);
    const std::vector<DatedScreen> screens = {
        {"headquarters", "", 82, 172, 46, true},
        {"site", to_site, 505, 299, 46, true},
        {"choice", to_choice, bank_layout::kChoiceDate.x, bank_layout::kChoiceDate.y, bank_layout::kDateWidth, false},
        {"credit-desk", to_bank + click_rect(bank_layout::kHallDesk, 80), bank_layout::kDeskDate.x,
         bank_layout::kDeskDate.y, bank_layout::kDateWidth, false},
        {"balance-sheet", click_point(558, 272, 80), bank_layout::kSheetDate.x, bank_layout::kSheetDate.y,
         bank_layout::kDateWidth, false},
        {"section-staff", click_point(48, 240, 80), staff_layout::kDateX, staff_layout::kDateY,
         staff_layout::kDateWidth, false},
        {"buildings", click_point(67, 80, 80), buildings_layout::kDateX, buildings_layout::kDateY,
         buildings_layout::kDateWidth, false},
        {"team-morale", click_point(130, 250, 80), morale_layout::kDateX, morale_layout::kDateY,
         morale_layout::kDateWidth, false},
        {"fax-inbox", click_point(160, 330, 80), fax_inbox_layout::kDateX, fax_inbox_layout::kDateY,
         fax_inbox_layout::kDateWidth, false},
        {"merchandising", click_point(590, 160, 80) + click_rect(merchandising_layout::kOrderDesk),
         merchandising_layout::kDateX, merchandising_layout::kDateY, merchandising_layout::kDateWidth, false},
        {"newspaper", click_point(300, 350, 80), newspaper_layout::kDateX, newspaper_layout::kDateY,
         newspaper_layout::kDateWidth, false},
        {"season-history", click_point(426, 113, 80), history_layout::kDateX, history_layout::kDateY,
         history_layout::kDateWidth, false},
        {"supplier-contract", click_point(48, 350, 80), sponsor_layout::kRoomDate.x, sponsor_layout::kRoomDate.y,
         sponsor_layout::kRoomDate.w, false},
        {"test-drive", click_point(357, 404, 80), test_drive_layout::kDateX, test_drive_layout::kDateY,
         test_drive_layout::kDateWidth, false},
        {"parts-store", to_site + "click 190 180\nwait_picture 0x3EC263\nwait 60\n", parts_store_layout::kDateX,
         parts_store_layout::kDateY, parts_store_layout::kDateWidth, false},
        {"loading-requester",
         to_site + "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n",
         transporter_layout::kDateX, transporter_layout::kDateY, 86, false},
    };
    Program p;
    for (const DatedScreen& s : screens) {
        const std::string before = std::string(s.name) + "-before.png", after = std::string(s.name) + "-after.png";
        const std::string script = "wait_picture 0x4ED5DB\nwait 30\n" + s.way + "move 630 470\nwait 5\nshot " + before +
                                   "\n" + date_day_click(s.x, s.y, s.width, s.short_form) +
                                   date_month_click(s.x, s.y, s.width, s.short_form) + "move 630 470\nwait 5\nshot " +
                                   after + "\nwait 20\n";
        const ProgramRun r = p.run(script, "NOVIDEO --quick-start 9 --shots '" + p.dir.string() + "'", s.name);
        ASSERT_EQ(r.code, 0) << s.name << r.out;
        EXPECT_EQ(clock_steps_after(r.trace, " shot " + before), (std::vector<std::string>{"+24 hours", "+744 hours"}))
            << s.name << "\n" << r.trace;
        EXPECT_NE(shot_hash_of(r.trace, before), shot_hash_of(r.trace, after)) << s.name << ": the new date is shown";
    }
}

} // namespace
