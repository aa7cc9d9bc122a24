// The merchandising room as a player reaches it from the headquarters,
// headless: the order desk opens the panel, a new order is placed once
// (the money falls by cost and fee, the fee is booked), and every way out
// leaves no order being prepared behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_run_support.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Headquarters -> merchandising room -> order panel, then the body.
ProgramRun run_merch_script(const std::string& body) {
    return Program().run(std::string("wait_picture 0x4ED5DB\nwait 50\nclick 590 150\nwait_picture 0x4379B8\nwait 30\n"
                                     "click 320 430\nwait 20\n") +
                             body,
                         kQuickStartTeam9, "merch");
}

// The details of the trace lines "<tick> merchandising <prefix>...", in order.
std::vector<std::string> merch_lines(const std::string& trace, const std::string& prefix) {
    std::vector<std::string> out;
    const std::string key = " merchandising " + prefix;
    size_t at = 0;
    while ((at = trace.find(key, at)) != std::string::npos) {
        const size_t end = trace.find('\n', at);
        out.push_back(trace.substr(at + key.size(), end - at - key.size()));
        at = end;
    }
    return out;
}

constexpr const char* kNewTrophy = "click 100 90\nwait 10\n";
constexpr const char* kOrderRowZero = "click 550 130\nwait 10\n";

TEST(MerchandisingRoom, ATrophyOrderIsChargedOnceWithItsFee) {
    const ProgramRun r = run_merch_script(std::string(kNewTrophy) + kOrderRowZero + kOrderRowZero);
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_NE(r.trace.find("screen 5 merchandising 0x4379B8"), std::string::npos) << r.trace;
    EXPECT_EQ(merch_lines(r.trace, "panel open").size(), 1u);
    EXPECT_EQ(merch_lines(r.trace, "new order of product 1: slot 1").size(), 1u) << r.trace;
    const auto presses = merch_lines(r.trace, "order button of slot 1: ");
    ASSERT_EQ(presses.size(), 2u) << r.trace;
    // "0, money M, ledger 24 L" then "1, ..." with the same money: placed, then nothing charged.
    const auto money_of = [](const std::string& s) { return std::stol(s.substr(s.find("money ") + 6)); };
    EXPECT_EQ(presses[0].substr(0, 2), "0,");
    EXPECT_EQ(presses[1].substr(0, 2), "1,");
    EXPECT_EQ(money_of(presses[0]), money_of(presses[1]));
    EXPECT_NE(presses[0].find("ledger 24 2000"), std::string::npos) << presses[0];
    EXPECT_NE(r.trace.find("placed: cost 2000"), std::string::npos);
}

TEST(MerchandisingRoom, EveryWayOutDropsTheOrderBeingPrepared) {
    const struct {
        const char* what;
        const char* clicks;
    } exits[] = {
        {"close, then back to the office", "click 560 452\nwait 20\nclick 550 443\nwait 30\n"},
        {"bank or sponsors", "click 290 452\nwait 30\n"},
        {"balance sheet", "click 430 452\nwait 30\n"},
    };
    for (const auto& e : exits) {
        const ProgramRun r = run_merch_script(std::string(kNewTrophy) + e.clicks);
        ASSERT_EQ(r.code, 0) << e.what << r.trace;
        const auto closed = merch_lines(r.trace, "closed: ");
        ASSERT_EQ(closed.size(), 1u) << e.what << r.trace;
        EXPECT_EQ(closed.front(), "0 orders, 0 pending") << e.what;
    }
}

} // namespace
