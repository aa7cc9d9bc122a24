// The supplier desk's points promise as a player makes it: a promise that
// changes the supplier's answer after its offer was accepted withdraws the
// acceptance at Confirm (sign off, offer on), and the answer stays as it was
// while the panel is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run_support.h"
#include "program_walk_support.h"
#include "test_support.h"

namespace supplier_promise_test {

// Whether the probe's screen has the zone live.
bool has_zone(const walk::Probe& p, int id) {
    for (const walk::Zone& z : p.zones)
        if (z.table == 's' && z.id == id) return true;
    return false;
}

// From the headquarters' desk: the tyres, the second maker selected; a
// promise of four races at sixteen points each (its answer is better than
// the maker's mood); its offer with the car's largest area accepted; back
// at the desk a promise opened, stepped to two races at the least points
// (looked at while open), then confirmed.
TEST(SupplierPromise, AChangedPromiseWithdrawsTheAcceptedOfferAtConfirm) {
    const std::string script =
        "wait_picture 0x4ED5DB\nwait 50\nclick 48 350\nwait_picture 0x73913A\nwait 30\nclick 254 167\nwait 20\n"
        "click 220 87\nwait 20\nclick 164 186\nwait 20\nclick 164 343\nwait 20\n"
        "click 40 318\nwait 10\nclick 40 318\nwait 10\nclick 40 318\nwait 10\nmove 129 318\ndown\nwait 400\nup\nwait 10\n"
        "click 209 357\nwait 20\nclick 164 372\nwait_picture 0x144F24C\nwait 30\nclick 430 250\nwait 10\n"
        "click 207 453\nwait 20\nclick 572 453\nwait_picture 0x73913A\nwait 30\nprobe\n"
        "click 164 343\nwait 20\nclick 40 318\nwait 10\nprobe\nclick 209 357\nwait 20\nprobe\nquit\n";
    const ProgramRun r = Program().run(script, kQuickStartTeam9, "promise-withdraws");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
    ASSERT_EQ(probes.size(), 3u) << r.trace;
    constexpr int kOffer = 7, kSign = 9;
    // Accepted: sign live, the offer done.
    EXPECT_TRUE(has_zone(probes[0], kSign)) << r.trace;
    EXPECT_FALSE(has_zone(probes[0], kOffer));
    const std::vector<std::string> answers = trace_lines_after(r.trace, "suppliers promise ");
    ASSERT_EQ(answers.size(), 2u) << r.trace;
    EXPECT_EQ(answers[0], "4 races 64 points: answer 2, was 4");
    // Confirmed on two races: a worse answer than the one shown while the
    // panel was open and stepped (the accepted one), the acceptance withdrawn.
    EXPECT_EQ(answers[1], "2 races 6 points: answer 4, was 2");
    EXPECT_FALSE(has_zone(probes[2], kSign)) << r.trace;
    EXPECT_TRUE(has_zone(probes[2], kOffer)) << r.trace;
}

} // namespace supplier_promise_test
