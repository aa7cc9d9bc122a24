// The factory as a player reaches it from the development site, headless:
// the development engineer's order of the first midnight runs the machine;
// the machines open the production orders, where cancelling the last order
// stops the machine sound; a new order starts it again from the button's
// screen; the date moves a month on there; the right button leaves the
// orders and the factory together.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "development/factory_layout.h"
#include "platform/display.h"
#include "program_run_support.h"
#include "test_support.h"

namespace {

// The car's class areas, each clicked on the page of orders in production
// and followed by a press of the cancel button (a class without orders
// has its area off: the click does nothing, nor the cancel).
std::string cancel_every_class() {
    static const int kCentres[12][2] = {{85, 79},  {43, 71},  {127, 71},  {85, 188}, {46, 210}, {124, 210},
                                        {85, 285}, {22, 216}, {148, 216}, {85, 328}, {85, 234}, {85, 375}};
    std::string s;
    for (const auto& c : kCentres)
        s += "click " + std::to_string(c[0]) + " " + std::to_string(c[1]) + "\nwait 5\nclick 548 300\nwait 5\n";
    return s;
}

TEST(FactoryScreen, OrdersRunTheMachineAndTheRightButtonLeavesBoth) {
    const std::string script =
        // Headquarters -> site -> factory; the machines open the orders, page 2.
        std::string(kHeadquartersToSite) +
        "click 500 190\nwait_picture 0x31D9F4\nwait 60\nclick 420 200\nwait_picture 0x562BA9\nwait 20\n"
        "click 470 20\nwait_picture 0x4100000\nwait 10\n" +
        cancel_every_class() +
        // Back to the hall, silent now; the button opens the orders on the page left open.
        "click 584 20\nwait_picture 0x31D9F4\nwait 30\nclick 585 421\nwait_picture 0x4100000\nwait 20\n"
        // Page 1, front wing, two parts, order.
        "click 360 20\nwait_picture 0x562BA9\nwait 10\nclick 40 70\nwait 5\nclick 475 252\nwait 5\n"
        "click 548 300\nwait 20\n"
        // The design's data sheet, closed by the next press.
        "click 580 50\nwait 10\nclick 300 200\nwait 10\n"
        // The date's month: a month passes inside the screen.
        "click 240 17\nwait 20\n"
        // The right button where no help spot lies.
        "move 150 20\nwait 5\nclick 150 20 right\nwait_picture 0x2E6694\nwait 30\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTopTeam, "factory");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    auto at = [&](const std::string& line, size_t from = 0) { return trace.find(line, from); };
    const size_t entered = at("screen open factory\n");
    ASSERT_NE(entered, std::string::npos) << trace;
    // The engineer ordered at the first midnight: the machine runs.
    const size_t leader = at("production leader orders design");
    ASSERT_NE(leader, std::string::npos) << trace;
    EXPECT_LT(leader, entered);
    const size_t sound_on = at("factory sound on\n");
    ASSERT_NE(sound_on, std::string::npos);
    const size_t opened = at("screen open production_orders\n", entered);
    ASSERT_NE(opened, std::string::npos) << "the machines open the orders";
    // His order cancelled (waiting or just begun: in full), the sound stops;
    // the hall is silent and still.
    const size_t cancelled = at("production cancelled part", opened);
    ASSERT_NE(cancelled, std::string::npos) << trace;
    const size_t sound_off = at("factory sound off\n", opened);
    ASSERT_NE(sound_off, std::string::npos);
    const size_t quiet = at("factory busy 0 orders 0 sound 0\n", sound_off);
    ASSERT_NE(quiet, std::string::npos) << trace;
    // The button opens the orders again; two front wings start the sound.
    const size_t reopened = at("screen open production_orders\n", quiet);
    ASSERT_NE(reopened, std::string::npos) << "the button opens the orders";
    const size_t booked = at("production ordered 2 of design", reopened);
    ASSERT_NE(booked, std::string::npos) << trace;
    const size_t restarted = at("factory sound on\n", reopened);
    EXPECT_LT(restarted, booked);
    EXPECT_NE(at("production totals 2 orders", booked), std::string::npos);
    EXPECT_NE(at("production data sheet design ", booked), std::string::npos) << trace;
    // A month on, the front wings are made; the screen follows the date.
    const size_t month = at("production date ", booked);
    EXPECT_NE(month, std::string::npos) << trace;
    // The right button leaves the orders and the factory: the hub again.
    const size_t left = at("production closed left 1\n", booked);
    ASSERT_NE(left, std::string::npos) << trace;
    EXPECT_NE(at("picture 0x2E6694\n", left), std::string::npos);
}

// After the leaders' screen and after the design office the orders show the
// design's model and the development engineer; the page of orders shows the
// selected order's part in its well (empty for a class without orders); the
// order list scrolls with its scroll bar; the button under the car leads
// back to the factory.
TEST(FactoryScreen, TheOrdersShowTheirPicturesScrollAndLeaveByEitherButton) {
    Program p;
    const std::string to_orders = "click 500 190\nwait_picture 0x31D9F4\nwait 60\nclick 584 422\nwait_picture 0x562BA9\nwait 20\n";
    const std::string script =
        std::string(kHeadquartersToSite) + "click 400 200\nwait 80\n"
        // Out below the boards, where no help lies.
        "click 320 470 right\nwait_picture 0x2E6694\nwait 30\n" +
        to_orders + "shot after-leaders.png\n"
        // The page of orders of the noses, none yet.
        "click 470 20\nwait_picture 0x4100000\nwait 10\nshot no-orders.png\nclick 360 20\nwait_picture 0x562BA9\nwait 10\n"
        // Three front wings; the page of orders; the thumb dragged to the last.
        "click 40 70\nwait 5\nclick 475 252\nwait 5\nclick 475 252\nwait 5\nclick 548 300\nwait 20\n"
        "click 470 20\nwait_picture 0x4100000\nwait 10\n"
        "move 611 120\ndown left\nwait 3\nmove 611 150\nwait 3\nup left\nwait 10\nmove 300 200\nwait 5\nshot orders.png\n"
        // Back under the car; the design office and the orders again.
        "click 85 406\nwait_picture 0x31D9F4\nwait 30\nclick 85 453\nwait_picture 0x10C2E08\nwait 60\n"
        "click 190 453\nwait_picture 0x31D9F4\nwait 60\nclick 584 422\nwait_picture 0x4100000\nwait 20\n"
        "click 360 20\nwait_picture 0x562BA9\nwait 20\nshot after-office.png\nquit\n";
    const ProgramRun run = p.run(script, "--shots '" + p.dir.string() + "' " + kQuickStartTopTeam, "pictures");
    ASSERT_EQ(run.code, 0) << run.trace;
    for (const char* shot : {"after-leaders.png", "after-office.png"}) {
        EXPECT_FALSE(shot_area_plain(p.dir / shot, 556, 68, 50, 51)) << shot << ": the design's model";
        EXPECT_FALSE(shot_area_plain(p.dir / shot, 476, 360, 50, 50)) << shot << ": the engineer's photo";
    }
    namespace FL = factory_layout;
    EXPECT_TRUE(shot_area_plain(p.dir / "no-orders.png", FL::kOrderPictureX, FL::kOrderPictureY, FL::kOrderPictureSize,
                                FL::kOrderPictureSize))
        << "no order, no picture";
    EXPECT_FALSE(shot_area_plain(p.dir / "orders.png", FL::kOrderPictureX, FL::kOrderPictureY, FL::kOrderPictureSize,
                                 FL::kOrderPictureSize))
        << "the selected order's part";
    const size_t booked = run.trace.find("production ordered 3 of design");
    ASSERT_NE(booked, std::string::npos) << run.trace;
    // The last page-2 line before leaving names the last order's row.
    const size_t left = run.trace.find("screen close production_orders", booked);
    ASSERT_NE(left, std::string::npos) << "the button under the car leaves the orders";
    const size_t last = run.trace.rfind("production page 2 class 1 orders ", left);
    ASSERT_NE(last, std::string::npos);
    int orders = 0, row = -1;
    ASSERT_EQ(std::sscanf(run.trace.c_str() + last, "production page 2 class 1 orders %d row %d", &orders, &row), 2);
    EXPECT_GE(orders, 3);
    EXPECT_EQ(row, orders - 1) << "the thumb dragged down selects the last order";
    EXPECT_NE(run.trace.find("screen open factory", left), std::string::npos) << "back in the factory";
}

// The status panel's first icon (the missing supplier of a new team) leaves
// the factory for the headquarters' supplier contract screen.
TEST(FactoryScreen, AStatusIconLeadsOutOfTheFactory) {
    const std::string script =
        std::string(kHeadquartersToSite) +
        "click 500 190\nwait_picture 0x31D9F4\nwait 60\nclick 487 14\nwait_picture 0x4ED5DB\n"
        "wait 60\nquit\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "icon");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    const size_t icon = trace.find("factory status icon 1\n");
    ASSERT_NE(icon, std::string::npos) << trace;
    EXPECT_NE(trace.find("state 3\n", icon), std::string::npos);
    EXPECT_NE(trace.find("screen 11 ", icon), std::string::npos) << trace;
}

}  // namespace
