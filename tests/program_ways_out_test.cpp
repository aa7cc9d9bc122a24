// The office's and the telemetry viewer's screens as a player leaves them,
// through the program from a quick start with online help on (as a new
// game has it): the right button, pressed where no object of the screen's
// help lies, leads back to where the screen was opened from, also after
// the screen has opened others and come back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run_support.h"

namespace {

// The running screen of each probe in the trace, as "<help file>/<elements>",
// with whether online help was on.
struct Probed {
    std::string screen;
    bool help_on = false;
};

std::vector<Probed> probed_screens(const std::string& trace) {
    std::vector<Probed> out;
    for (size_t at = trace.find(" probe screen "); at != std::string::npos; at = trace.find(" probe screen ", at + 1)) {
        const size_t end = trace.find('\n', at);
        const std::string line = trace.substr(at + 14, end - at - 14);
        const size_t space = line.find(' ');
        const size_t elements = line.find("elements ");
        Probed p;
        p.screen = line.substr(0, space) + "/" + line.substr(elements + 9, line.find(' ', elements + 9) - elements - 9);
        p.help_on = line.find("help on") != std::string::npos;
        out.push_back(p);
    }
    return out;
}

// The pointer comes to the spot with the press, from over a help object of
// the screen as often as not (where the click that opened it was).
std::string right_click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + " right\nwait 100\nprobe\n";
}

void expect_probes(const ProgramRun& run, const std::vector<std::string>& screens) {
    EXPECT_EQ(run.code, 0) << run.out;
    const std::vector<Probed> probed = probed_screens(run.trace);
    ASSERT_EQ(probed.size(), screens.size()) << run.trace;
    for (size_t i = 0; i < screens.size(); ++i) {
        EXPECT_EQ(probed[i].screen, screens[i]) << "probe " << i + 1;
        EXPECT_TRUE(probed[i].help_on) << "probe " << i + 1;
    }
}

constexpr const char* kHeadquarters = "ORGBUERO.HLP/26";
constexpr const char* kSite = "ENTBUERO.HLP/21";

} // namespace

// The agency has no leave button: the right button is its way out, beside
// its four areas and its two buttons; a market it opened goes back to it.
TEST(WaysOut, TheAgencyIsLeftByTheRightButtonWithHelpOn) {
    const std::string agency = "click 500 160\nwait_picture 0x413F30\nwait 60\nprobe\n";
    const ProgramRun run =
        Program().run(std::string("wait_picture 0x4ED5DB\nwait 50\n") + agency + right_click(50, 440) + agency +
                          // The "Drivers" button: the driver market, left by the right button.
                          "click 584 422\nwait_picture 0x15E73F7\nwait 60\nprobe\n" + right_click(20, 470) +
                          right_click(50, 440),
                      kQuickStartTeam9, "agency");
    expect_probes(run, {"LOCA1.HLP/6", kHeadquarters, "LOCA1.HLP/6", "VFAHRER.HLP/59", "LOCA1.HLP/6", kHeadquarters});
    EXPECT_EQ(count_of(run.trace, "screen close agency next 0"), 2) << run.trace;
}

// The viewer's three screens (comparison, details, recordings) run under
// one code; each is left by the right button for the site's hub.
TEST(WaysOut, EachTelemetryScreenIsLeftByTheRightButtonWithHelpOn) {
    const std::string viewer = "click 590 380\nwait_picture 0xC76064\nwait 60\n";
    const ProgramRun run = Program().run(
        std::string(kHeadquartersToSite) + viewer + "probe\n" + right_click(20, 470) +
            // Its "Details" and "Recordings" buttons.
            viewer + "click 70 120\nwait_picture 0xC8CA81\nwait 60\nprobe\n" + right_click(20, 470) + viewer +
            "click 538 385\nwait_picture 0xCA1632\nwait 60\nprobe\n" + right_click(20, 470),
        kQuickStartTeam9, "telemetry");
    expect_probes(run, {"TELEA.HLP/56", kSite, "TELEB.HLP/31", kSite, "TELEC.HLP/53", kSite});
}
