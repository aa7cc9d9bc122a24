// The click sounds of the buttons whose sample and rate their screens name:
// each button clicked in a headless run from a quick start, the sound it
// starts read from the trace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "development/design_office_layout.h"
#include "development/parts_store_layout.h"
#include "development/transporter_layout.h"
#include "office/sponsor_layout.h"
#include "program_run_support.h"
#include "test_support.h"
#include "weekend_script_support.h"

namespace {

// The sample number and playback rate read from one trace line. The zero defaults are what
// sound_after_marker returns when no marker, or no sound after it, is found.
struct Sound {
    int sample = 0, rate = 0;   // 0, 0: none started
};

// The first sound started after the marker ("hash") the script sets
// before the click.
Sound sound_after_marker(const std::string& trace) {
    // Only the first marker counts. The sound search starts there, so sounds started while
    // reaching the screen are skipped.
    const size_t marker = trace.find(" hash ");
    if (marker == std::string::npos) return {};
    const size_t at = trace.find(" sample ", marker);
    if (at == std::string::npos) return {};
    Sound s;
    // Eight is the length of " sample ", so atoi starts at the number itself. For example, "
    // sample 9 rate=22050" gives 9.
    s.sample = std::atoi(trace.c_str() + at + 8);
    // With no newline after the sound (end is npos), any " rate=" later in the trace passes the
    // rate < end check.
    const size_t end = trace.find('\n', at);
    const size_t rate = trace.find(" rate=", at);
    // Six is the length of " rate=". A rate found past the sound's line is ignored and leaves rate
    // at 0.
    if (rate != std::string::npos && rate < end) s.rate = std::atoi(trace.c_str() + rate + 6);
    return s;
}

// Integer division rounds the centre down. For example, x 100 with width 21 gives 110.
std::string middle(int x, int y, int w, int h) { return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2); }
// The rectangle's corners are inclusive, so its width is x2 - x1 + 1. For example, x1 10 and x2 19
// give width 10 and middle 15.
std::string middle(const transporter_layout::Rect& r) { return middle(r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1); }

TEST(ClickSounds, EachButtonClicksWithTheSampleAndRateItsScreenGives) {
    namespace DOL = design_office_layout;
    namespace PSL = parts_store_layout;
    namespace TL = transporter_layout;
    const std::string office = std::string(kHeadquartersToSite) + "click 170 60\nwait_picture 0x10C2E08\nwait 60\n";
    const std::string store_panel = std::string(kHeadquartersToSite) + kSiteToPartsStore + "click " +
                                    middle(PSL::kOpenPartsX, PSL::kOpenPartsY, PSL::kOpenPartsWidth, PSL::kOpenPartsHeight) +
                                    "\nwait 30\n";
    const std::string loading =
        std::string(kHeadquartersToSite) + "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n";
    std::string due = std::string(kHeadquartersToSite) + depart_script(1, 1, 2);
    // Cuts the script just before its last click, so the run stops on the loading screen with the
    // departure still open.
    due.resize(due.rfind("click "));   // the trip due, the departure not yet asked
    const std::string areas = "wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait 100\nclick 427 249\nwait 10\nclick 438 282\n"
                              "wait 150\nclick 419 63\nwait 60\nclick 191 372\nwait 150\n";
    struct Case {
        const char* screen;
        const char* element;
        std::string reach;   // from the start to the screen
        std::string at;      // the button's middle
        int sample, rate;
    };
    // Each row names the script that reaches its screen, the point to click, and the sample and
    // rate the click must start.
    const Case cases[] = {
        {"design office", "previous class", office, middle(DOL::kClassPrevX, DOL::kClassButtonY, DOL::kClassButtonSize, DOL::kClassButtonSize),
         9, 22'050},
        {"design office", "next class", office, middle(DOL::kClassNextX, DOL::kClassButtonY, DOL::kClassButtonSize, DOL::kClassButtonSize),
         8, 22'050},
        {"parts store", "quantity back to 1", store_panel, middle(PSL::kResetX, PSL::kQuantityY, PSL::kResetWidth, PSL::kQtyButton), 2,
         22'222},
        {"loading", "close", loading, middle(TL::kClose), 2, 22'222},
        {"loading", "assembly hall", loading, middle(TL::kAssemblyHall), 1, 22'050},
        {"loading", "depart", due, middle(TL::kDepart), 1, 22'050},
        {"loading", "tyres", loading, middle(TL::kTyresLink), 1, 22'222},
        {"loading", "cars", loading, middle(TL::kCarsLink), 1, 22'222},
        {"loading", "cars' picture", loading, middle(TL::kCarsPicture), 1, 22'222},
        {"advertising areas", "leave", areas, middle(sponsor_layout::kAreasLeave.x1, sponsor_layout::kAreasLeave.y1,
                                                     sponsor_layout::kAreasLeave.x2 - sponsor_layout::kAreasLeave.x1 + 1,
                                                     sponsor_layout::kAreasLeave.y2 - sponsor_layout::kAreasLeave.y1 + 1),
         1, 22'050},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.screen) + " " + c.element;
        // The pointer is parked at 5 5 before the marker, so what follows the marker comes from
        // the click. The 20 frames after the click give the sound time to start before quit.
        const ProgramRun r = Program().run(c.reach + "move 5 5\nwait 5\nhash\nclick " + c.at + "\nwait 20\nquit\n",
                                           kQuickStartTeam9, "sound");
        // A nonzero exit code fails the case and prints the program's output.
        EXPECT_EQ(r.code, 0) << name << "\n" << r.out;
        // A click that starts no sound yields sample 0 and rate 0, which fails both checks below.
        const Sound s = sound_after_marker(r.trace);
        EXPECT_EQ(s.sample, c.sample) << name;
        EXPECT_EQ(s.rate, c.rate) << name;
    }
}

} // namespace
