// The texts of the sponsor rooms as a player meets them, through the game
// program with its text check: the advertising areas with a held area's
// holder shown.
#include <gtest/gtest.h>

#include <string>

#include "program_run_support.h"

namespace {

// From the headquarters' cash box: "Sponsors", then the contacts.
constexpr const char* kToSponsorContacts =
    "on_picture 0x26F754 30 264 230\nwait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait 60\n"
    "click 427 249\nwait 10\nclick 438 282\nwait 100\n";

ProgramRun run_checked(const std::string& script, const char* name) {
    Program p;
    p.env = text_check_env();
    return p.run(script, kQuickStartTeam9, name);
}

} // namespace

// A held area's holder: its name and amount were written over the car, its
// caption under its logo and the stars.
TEST(SponsorRoomTexts, TheAdvertisingAreasShowTheHolderClearOfTheCar) {
    const ProgramRun r = run_checked(std::string(kToSponsorContacts) +
                                         "click 419 63\nwait 100\nclick 191 372\nwait 100\nclick 487 275\nwait 40\nprobe\n",
                                     "areas");
    ASSERT_EQ(r.code, 0) << r.out;
    ASSERT_NE(r.trace.find("screen open advertising_areas"), std::string::npos);
    EXPECT_NE(r.trace.find("areas area "), std::string::npos) << "an area clicked";
    EXPECT_EQ(text_findings(r.trace), "");
}
