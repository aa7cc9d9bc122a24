// The date text through the program: on every screen that shows it, from a
// quick start on 1 January, a click on its day lets a day pass and a click
// on its month lets the time up to the same day of February pass, and the
// screen shows the new date.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "development/design_view_layout.h"
#include "development/engine_bench_layout.h"
#include "development/factory_layout.h"
#include "development/leaders_layout.h"
#include "development/parts_store_layout.h"
#include "development/test_drive_layout.h"
#include "development/transporter_layout.h"
#include "development/workshop_layout.h"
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
#include "screens/options_layout.h"
#include "screens/regulations_layout.h"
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

TEST(ProgramDates, TheDayAndTheMonthOfEveryDateMoveTheClock) {
    const std::string to_site = "click 400 458\nwait_picture 0x2E6694\nwait 30\n";
    const std::string to_choice = click_point(180, 380, 80);
    const std::string to_bank = to_choice + click_point(330, 249, 20) + click_point(438, 282, 80);
    const std::string to_contacts = to_choice + click_point(390, 249, 10) + click_point(438, 282) +
                                    "wait_picture 0x137CD1F\nwait 30\n";
    const std::string to_requester =
        to_site + "click 90 250\nwait_picture 0x4B522B\nwait 60\nclick 300 320\nwait_picture 0x48BA6E\nwait 60\n";
    const std::string to_loading =
        to_site + "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n";
    const std::string to_regulations = to_site + click_point(588, 290, 100);
    namespace W = workshop_layout;
    namespace T = transporter_layout;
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
        {"loading-requester", to_loading, T::kDateX, T::kDateY, 86, false},
        {"transporter-tyres", to_loading + click_rect(T::kTyresLink), T::kDateX, T::kDateY, 86, false},
        {"cars-loading", to_loading + click_rect(T::kCarsLink), T::kCarViewDateX, T::kCarViewDateY, 86, false},
        {"part-slot", to_requester, W::kDateX, W::kDateY, W::kDateWidth, false},
        {"engine-bench", to_requester + "click 262 251\nwait 20\nclick 589 404\nwait_picture 0x4390000\nwait 60\n",
         engine_bench_layout::kDateX, engine_bench_layout::kDateY, engine_bench_layout::kDateW, false},
        {"design-view", to_site + "click 170 60\nwait_picture 0x10C2E08\nwait 60\n" + click_point(576, 393, 100),
         design_view_layout::kDate.x, design_view_layout::kDate.y, design_view_layout::kDate.w, false},
        {"production-orders", to_site + click_point(500, 190, 100) + click_point(584, 422) + "wait_picture 0x562BA9\nwait 40\n",
         factory_layout::kDateX, factory_layout::kDateY, factory_layout::kDateWidth, false},
        {"section-leaders", to_site + click_point(400, 190, 100), leaders_layout::kDateX, leaders_layout::kDateY,
         leaders_layout::kDateW, false},
        {"sponsor-contacts", to_contacts, sponsor_layout::kRoomDate.x, sponsor_layout::kRoomDate.y,
         sponsor_layout::kRoomDate.w, false},
        {"sponsor-contracts", to_contacts + click_point(419, 63), sponsor_layout::kRoomDate.x, sponsor_layout::kRoomDate.y,
         sponsor_layout::kRoomDate.w, false},
        {"options", click_point(516, 385, 100), options_layout::kDateX, options_layout::kDateY,
         options_layout::kDateWidth, false},
        {"regulations-designs", to_regulations, regulations_layout::kDateX, regulations_layout::kDateY,
         regulations_layout::kDateWidth, false},
        {"regulations-flags", to_regulations + click_rect(regulations_layout::kFlagsTab), regulations_layout::kDateX,
         regulations_layout::kDateY, regulations_layout::kDateWidth, false},
    };
    // Every screen's date is the same element, its day and its month one
    // case of the screen's click handler, and the sanitizer build's walk
    // clicks every screen's day already (tests/program_walk_test.cpp): so
    // that build moves the month on a sample (test_support.h), one screen
    // of each form of the date (the hubs' short one, a screen's long one, the
    // transporter's) and the screens whose look a new month changes (the
    // staff market rolled again, the orders and the design following the
    // date, the rules shown again).
    const std::vector<std::string> sample = {"headquarters", "options",         "credit-desk", "cars-loading",
                                             "section-staff", "production-orders", "design-view", "regulations-flags"};
    Program p;
    size_t played = 0;
    for (const DatedScreen& s : screens) {
        if (kSanitizerBuild && std::find(sample.begin(), sample.end(), s.name) == sample.end()) continue;
        ++played;
        const std::string before = std::string(s.name) + "-before.png", after = std::string(s.name) + "-after.png";
        const std::string script = "wait_picture 0x4ED5DB\nwait 30\n" + s.way + "move 630 470\nwait 5\nshot " + before +
                                   "\n" + date_day_click(s.x, s.y, s.width, s.short_form) +
                                   date_month_click(s.x, s.y, s.width, s.short_form) + "move 630 470\nwait 5\nshot " +
                                   after + "\nwait 20\n";
        const ProgramRun r = p.run(script, "NOVIDEO --quick-start 9 --shots '" + p.dir.string() + "'", s.name);
        ASSERT_EQ(r.code, 0) << s.name << r.out;
        EXPECT_EQ(clock_steps_after(r.trace, " shot " + before), (std::vector<std::string>{"+24 hours", "+744 hours"}))
            << s.name << "\n" << r.trace;
        // The date's own place shows it, before and after: not an empty box,
        // and the new date another picture than the old one.
        const std::vector<uint8_t> shown_before = shot_area(p.dir / before, s.x, s.y, s.width, 8);
        const std::vector<uint8_t> shown_after = shot_area(p.dir / after, s.x, s.y, s.width, 8);
        EXPECT_FALSE(shot_area_plain(p.dir / before, s.x, s.y, s.width, 8)) << s.name << ": the date is shown";
        EXPECT_TRUE(shown_before != shown_after) << s.name << ": the new date is shown";
    }
    EXPECT_EQ(played, kSanitizerBuild ? sample.size() : screens.size()) << "a screen of the sample is not in the table";
}

} // namespace
