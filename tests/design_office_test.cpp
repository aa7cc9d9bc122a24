// The design office as a player reaches it from the development site,
// headless: the overview's class, the four previews, the free view's drag,
// the sort keys and the fuel tank's missing air-resistance row.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "development/design_draft.h"
#include "development/design_office_screen.h"
#include "development/design_view_layout.h"
#include "engine/char_map.h"
#include "engine/font_widths.h"
#include "engine/text.h"
#include "engine/element_lists.h"
#include "engine/hotspots.h"
#include "platform/display.h"
#include "program_run_support.h"
#include "screens/hub_layout.h"
#include "test_support.h"
#include "world/part_tables.h"
#include "world/regulations.h"

namespace fs = std::filesystem;

namespace {

// Headquarters -> development site -> design office, then the body.
ProgramRun run_office_script(const std::string& body) {
    return Program().run(std::string(kHeadquartersToSite) + "click 170 60\nwait_picture 0x10C2E08\nwait 60\n" + body,
                         kQuickStartTopTeam, "office");
}

TEST(DesignOffice, OpensOnTheNoseWithFourDifferentPreviewsAndTheDragTurnsTheFreeView) {
    const ProgramRun r = run_office_script("move 390 330\ndown left\nwait 5\nmove 490 330\nwait 5\nup left\nwait 10\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    const auto shown = trace_lines_after(r.trace, "design-office class ");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().substr(0, 2), "0 ") << "the office opens on the nose";
    const auto previews = trace_lines_after(r.trace, "design-office preview model ");
    ASSERT_FALSE(previews.empty());
    // "<model> n:hash n:hash n:hash n:hash": four areas with part pixels, all different.
    std::vector<std::string> areas;
    size_t at = previews.front().find(' ');
    while (at != std::string::npos) {
        const size_t next = previews.front().find(' ', at + 1);
        areas.push_back(previews.front().substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    ASSERT_EQ(areas.size(), 4u) << previews.front();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(areas[i].substr(0, 2), "0:") << "area " << i << " shows the part";
        for (size_t j = i + 1; j < 4; ++j) EXPECT_NE(areas[i], areas[j]) << i << " " << j;
    }
    // A 100-pixel drag to the right turns the free view by -2 degrees.
    const auto turns = trace_lines_after(r.trace, "part-preview turn ");
    ASSERT_EQ(turns.size(), 1u) << r.trace;
    EXPECT_EQ(turns.front(), "100 0 yaw 43.00 pitch 315.00");
}

TEST(DesignOffice, TheFuelTankTurnsSortKeyFiveIntoFourAndOtherClassesKeepIt) {
    // Sort by stabilizing (the fifth row), then back two classes to the fuel
    // tank, then on to the rear wing.
    const ProgramRun r = run_office_script("move 600 345\nwait 5\nclick 580 345\nwait 30\nclick 535 50\nwait 60\n"
                                          "click 535 50\nwait 60\nclick 620 50\nwait 60\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    const auto shown = trace_lines_after(r.trace, "design-office class ");
    std::vector<std::string> class_and_key;
    for (const std::string& s : shown) class_and_key.push_back(s.substr(0, s.find(" row")));
    const std::vector<std::string> expected = {"0 key 1", "0 key 5", "8 key 5", "7 key 4", "8 key 4"};
    EXPECT_EQ(class_and_key, expected) << r.trace;
}

// "<before> -> <after>" pairs of an order line: money and the ledger entry.
struct OrderLine {
    long design = 0, price = 0, money_before = 0, money_after = 0, entry = 0, ledger_before = 0, ledger_after = 0;
};
OrderLine parse_order(const std::string& s) {
    OrderLine o;
    long cls = 0, mode = 0;
    std::sscanf(s.c_str(), "%ld class %ld mode %ld price %ld money %ld -> %ld ledger %ld %ld -> %ld", &o.design, &cls, &mode,
                &o.price, &o.money_before, &o.money_after, &o.entry, &o.ledger_before, &o.ledger_after);
    return o;
}

// The view as its places are: the site's navigation bar hidden under it, the
// date and the widest name the entry takes in the pending row whole (not cut
// to their boxes), the sliders' tracks ending before the result's plate. A shot and
// the text check of the view with the order made.
TEST(DesignOffice, TheDesignViewHidesTheBarAndShowsDatesAndNamesWhole) {
    Program p;
    p.env = text_check_env();
    const ProgramRun r = p.run(std::string(kHeadquartersToSite) + "click 170 60\nwait_picture 0x10C2E08\nwait 60\n" +
                                   "click 577 394\nwait 30\nclick 450 188\nwait 5\nkey End\n" + [] {
                                       std::string keys;
                                       for (int i = 0; i < 10; ++i) keys += "key Backspace\n";
                                       return keys;
                                   }() + "type WIMMERSWOODHAMSTEADMMMM\nwait 5\nkey Enter\nwait 10\nclick 540 166\nwait 30\n"
                                         "probe\nshot view.png\n",
                               kQuickStartTopTeam, "view");
    ASSERT_EQ(r.code, 0) << r.out;
    // 50 pixels of the font: the letters that fit, each one refused that would not.
    EXPECT_NE(r.trace.find(" name \"WIMMERSH\" design "), std::string::npos) << "ordered";
    std::string findings;   // "KIND "TEXT"" a line
    for (const std::string& f : trace_lines_after(r.trace, "probe text ")) {
        const size_t quote = f.find('"');
        findings += f.substr(0, f.find(' ')) + " " + f.substr(quote, f.find('"', quote + 1) - quote + 1) + "\n";
    }
    EXPECT_EQ(findings, "")
        << r.trace.substr(r.trace.find("probe screen"), r.trace.find("probe-end") - r.trace.find("probe screen"));
    const fs::path shot = p.dir / "view.png";
    // The rows of the bar's place repeat the room's row above them.
    const std::vector<uint8_t> above = shot_area(shot, 0, kSiteNavButtonY - 1, 640, 1);
    ASSERT_FALSE(above.empty());
    for (int y = kSiteNavButtonY; y < 480; y += 13) EXPECT_EQ(shot_area(shot, 0, y, 640, 1), above) << "row " << y;
    // The plate's left edge (x 404) is the same beside each slider's track as above them.
    const std::vector<uint8_t> edge = shot_area(shot, 404, 62, 1, 1);
    for (int y : {81, 115, 151, 185}) EXPECT_EQ(shot_area(shot, 404, y, 1, 1), edge) << "beside the track at " << y;
}

// The view's date box holds every date of the years a career runs (font B:
// "02.02.1997" is 81 pixels, a year cut to "199" in a box of 80).
TEST(DesignOffice, TheDesignViewsDateBoxHoldsEveryDate) {
    init_char_map();
    init_font_b_widths();
    int32_t widest = 0;
    for (int32_t year = 1997; year <= 2020; ++year)
        for (int32_t month = 1; month <= 12; ++month)
            for (int32_t day = 1; day <= 31; ++day) {
                char date[16];
                std::snprintf(date, sizeof date, "%02d.%02d.%04d", day, month, year);
                widest = std::max(widest, measure_text_width_by_char(date, g_font_b_widths));
            }
    EXPECT_LE(widest, design_view_layout::kDate.w);
}

TEST(DesignOffice, TheDesignViewOrdersByClicksNamesAndDragsAndGivesTheOverviewBack) {
    // New design; order it; a typed name cancelled with Esc; a new name
    // typed past what the box holds; the length grip held 40 pixels up; the fuel tank
    // picked on the car; back to the overview.
    const ProgramRun r = run_office_script(
        "click 577 394\nwait 30\nclick 540 166\nwait 20\n"
        "click 450 188\nwait 5\ntype XY\nwait 5\nkey Esc\nwait 10\n"
        "click 450 188\nwait 5\nkey End\n" +
        [] {
            std::string keys;
            for (int i = 0; i < 10; ++i) keys += "key Backspace\n";
            return keys;
        }() +
        "type WINGABCDEFGHIJKLMNOPQRSTUVWXYZ\nwait 5\nkey Enter\nwait 10\n"
        "move 133 90\ndown left\nwait 2\nmove 133 50\nwait 26\nup left\nwait 10\n"
        "click 155 274\nwait 20\nclick 540 420\nwait 40\n");
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_NE(r.trace.find("palette 0x9C7F9B"), std::string::npos) << "the design view's palette";
    const auto opened = trace_lines_after(r.trace, "design-view open mode ");
    ASSERT_EQ(opened.size(), 1u) << r.trace;
    EXPECT_NE(opened.front().find("hotspots 0 "), std::string::npos) << "1..20 off: " << opened.front();
    EXPECT_EQ(opened.front().find("hotspots 0 0"), std::string::npos) << "21..70 on: " << opened.front();

    const auto orders = trace_lines_after(r.trace, "design-view order ");
    ASSERT_EQ(orders.size(), 1u) << r.trace;
    const OrderLine o = parse_order(orders.front());
    EXPECT_GT(o.design, 0);
    EXPECT_GT(o.price, 0);
    EXPECT_EQ(o.money_after, o.money_before - o.price);
    EXPECT_EQ(o.entry, 65 + kPartFront) << "the nose's design spending";
    EXPECT_EQ(o.ledger_after, o.ledger_before + o.price);
    // The order is the selected pending design.
    const auto queue = trace_lines_after(r.trace, "design-view queue ");
    ASSERT_GE(queue.size(), 2u);
    const std::string after_order = queue[1];
    EXPECT_EQ(after_order.substr(after_order.rfind(' ') + 1), std::to_string(o.design)) << after_order;

    const auto names = trace_lines_after(r.trace, "design-view name ");
    ASSERT_EQ(names.size(), 2u) << r.trace;
    EXPECT_EQ(names[0], "\"NA003-97\"") << "Esc keeps the old name";
    // The box takes 50 pixels of the font, and no letter more.
    EXPECT_EQ(names[1], "\"WINGABCD\"");

    const auto drags = trace_lines_after(r.trace, "design-view drag 0 ends at ");
    ASSERT_EQ(drags.size(), 1u) << r.trace;
    const int length = std::atoi(drags.front().c_str());
    EXPECT_GT(length, 810);
    EXPECT_EQ((length - 810) % 8, 0) << "8 mm every fifth frame when 40 pixels away: " << length;

    const auto picked = trace_lines_after(r.trace, "design-view class 7 ");
    ASSERT_EQ(picked.size(), 1u) << r.trace;
    EXPECT_NE(picked.front().find("air slider 0"), std::string::npos) << "the fuel tank has no air-resistance slider";

    const auto closed = trace_lines_after(r.trace, "design-view closed class ");
    ASSERT_EQ(closed.size(), 1u) << r.trace;
    EXPECT_NE(closed.front().find(" 0"), std::string::npos);
    EXPECT_EQ(closed.front().substr(closed.front().size() - 2), " 0") << "21..70 off: " << closed.front();
}

TEST(DesignOffice, TheThirtyFirstPendingDesignIsTheLastOrderTaken) {
    // The quick start has one design pending: 30 orders bring the queue to
    // 31, the next is refused.
    std::string body = "click 577 394\nwait 30\n";
    for (int i = 0; i < 31; ++i) body += "click 540 166\nwait 3\n";
    body += "wait 10\n";
    const ProgramRun r = run_office_script(body);
    ASSERT_EQ(r.code, 0) << r.trace;
    int taken = 0;
    for (const std::string& s : trace_lines_after(r.trace, "design-view order ")) taken += s.rfind("refused", 0) != 0;
    EXPECT_EQ(taken, 30) << r.trace;
    const auto refused = trace_lines_after(r.trace, "design-view order refused: ");
    ASSERT_EQ(refused.size(), 1u) << r.trace;
    EXPECT_EQ(refused.front(), "31 pending");
}

// A drag of the knob whose left edge is at x on the slider row y by dx
// pixels, in two steps.
std::string drag_knob(int x, int y, int dx) {
    const int at = x + 3;
    return "move " + std::to_string(at) + " " + std::to_string(y) + "\ndown left\nwait 3\nmove " +
           std::to_string(at + dx / 2) + " " + std::to_string(y) + "\nwait 3\nmove " + std::to_string(at + dx) + " " +
           std::to_string(y) + "\nwait 3\nup left\nwait 3\n";
}

constexpr int kKnobRowY[4] = {79, 113, 149, 183};

// Where knob k (1..4) was last put.
int last_knob(const std::string& trace, int k) {
    const auto lines = trace_lines_after(trace, "design-view knob " + std::to_string(k) + " at ");
    return lines.empty() ? -1 : std::atoi(lines.back().c_str());
}

// The numbers of the last data sheet's rating row: cost, volume, the class
// attribute, air resistance, stabilizing.
std::vector<int> last_sheet_ratings(const std::string& trace) {
    const auto lines = trace_lines_after(trace, "datasheet ratings ");
    std::vector<int> out;
    if (lines.empty()) return out;
    int v[5] = {};
    if (std::sscanf(lines.back().c_str(), "%d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5) out.assign(v, v + 5);
    return out;
}

TEST(DesignOffice, ANewDesignTakesItsTwoKnobsAndADevelopmentAllFourAsItsPointsAllow) {
    Program p;
    const std::string prefix = std::string(kHeadquartersToSite) + "click 170 60\nwait_picture 0x10C2E08\nwait 60\n";
    const std::string shots = "--shots '" + p.dir.string() + "' " + kQuickStartTeam9;
    // A new design: the class attribute and stabilizing 40 steps up; air
    // resistance and weight follow the shape and stay. Ordered, its sheet.
    const ProgramRun fresh = p.run(prefix + "click 577 394\nwait 30\nshot before.png\n" + drag_knob(239, kKnobRowY[0], 40) +
                                       drag_knob(239, kKnobRowY[1], 40) + drag_knob(239, kKnobRowY[2], 40) +
                                       drag_knob(239, kKnobRowY[3], 40) + "shot after.png\nclick 540 166\nwait 20\n" +
                                       "click 296 344\nwait 20\nclick 296 344\nwait 20\nclick 330 54\nwait 30\n",
                                   shots, "new");
    ASSERT_EQ(fresh.code, 0) << fresh.trace;
    EXPECT_EQ(last_knob(fresh.trace, 1), 279);
    EXPECT_EQ(last_knob(fresh.trace, 2), 279);
    EXPECT_EQ(last_knob(fresh.trace, 3), 239) << "a new design's air resistance comes from its shape";
    EXPECT_EQ(last_knob(fresh.trace, 4), 239) << "and so does its weight";
    ASSERT_EQ(trace_lines_after(fresh.trace, "design-view order ").size(), 1u) << fresh.trace;
    const std::vector<int> fresh_ratings = last_sheet_ratings(fresh.trace);
    ASSERT_EQ(fresh_ratings.size(), 5u) << fresh.trace;
    EXPECT_EQ(fresh_ratings[2], 25) << "40 of 160 steps of G-force";
    EXPECT_EQ(fresh_ratings[4], 25) << "and of stabilizing";
    // The knobs moved along their tracks leave nothing behind.
    const auto before = shot_area(p.dir / "before.png", 250, 75, 29, 14);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(shot_area(p.dir / "after.png", 250, 75, 29, 14), before) << "the G-force track";
    EXPECT_EQ(shot_area(p.dir / "after.png", 250, 109, 29, 14), shot_area(p.dir / "before.png", 250, 109, 29, 14));

    // The development of the first finished design: every knob moves within
    // the base design's points, the last push stops where they run out.
    const auto drafts = trace_lines_after(fresh.trace, "design-view draft mode 2 ");
    ASSERT_FALSE(drafts.empty()) << fresh.trace;
    int base = 0, k[4] = {}, points = 0, unspent = 0;
    ASSERT_EQ(std::sscanf(drafts.back().c_str(), "base %d knobs %d %d %d %d points %d of %d", &base, &k[0], &k[1], &k[2], &k[3],
                          &points, &unspent),
              7)
        << drafts.back();
    ASSERT_GE(unspent, 45) << "the quick start's design has points to spend";
    const ProgramRun developed =
        p.run(prefix + "click 577 394\nwait 30\nclick 330 54\nwait 30\n" + drag_knob(k[0], kKnobRowY[0], 4) +
                  drag_knob(k[1], kKnobRowY[1], 2) + drag_knob(k[2], kKnobRowY[2], -3) + drag_knob(k[3], kKnobRowY[3], -3) +
                  drag_knob(k[0] + 4, kKnobRowY[0], 60) + "click 540 166\nwait 20\nclick 296 344\nwait 20\n",
              kQuickStartTeam9, "develop");
    ASSERT_EQ(developed.code, 0) << developed.trace;
    const int k1 = last_knob(developed.trace, 1), k2 = last_knob(developed.trace, 2);
    const int k3 = last_knob(developed.trace, 3), k4 = last_knob(developed.trace, 4);
    EXPECT_EQ(k2, k[1] + 2);
    EXPECT_EQ(k3, k[2] - 3);
    EXPECT_EQ(k4, k[3] - 3);
    // 3 points a step up for G-force and stabilizing, 5 a step down for air
    // resistance, 4 for the weight: the last push ends where they run out.
    const int spent = 3 * (k1 - k[0]) + 3 * 2 + 5 * 3 + 4 * 3;
    EXPECT_LE(spent, unspent);
    EXPECT_GT(spent + 3, unspent) << "the G-force knob stops at the last step the points pay: " << k1;
    const auto orders = trace_lines_after(developed.trace, "design-view order ");
    ASSERT_EQ(orders.size(), 1u) << developed.trace;
    EXPECT_NE(orders.front().find(" mode 2 "), std::string::npos) << orders.front();
    const std::vector<int> r = last_sheet_ratings(developed.trace);
    ASSERT_EQ(r.size(), 5u) << developed.trace;
    EXPECT_EQ(r[2], (k1 - 239) * 100000 / 160 / 1000) << "G-force";
    EXPECT_EQ(r[3], (k3 - 239) * 100000 / 160 / 1000) << "air resistance";
    EXPECT_EQ(r[4], (k2 - 239) * 100000 / 160 / 1000) << "stabilizing";
    // A nose weighs 3,000..4,000 g by its weight rating.
    const auto sheets = trace_lines_after(developed.trace, "datasheet design ");
    ASSERT_FALSE(sheets.empty());
    const int grams = 3000 + static_cast<int>(1000.0 * 0.00001 * ((k4 - 239) * 100000 / 160));
    char weight[32];
    std::snprintf(weight, sizeof weight, "weight \"%d.%03d g\"", grams / 1000, grams % 1000);
    EXPECT_NE(sheets.back().find(weight), std::string::npos) << sheets.back() << " wants " << weight;
    // The new version is pending under its family's name and version.
    const auto queue = trace_lines_after(developed.trace, "design-view queue ");
    ASSERT_FALSE(queue.empty());
    EXPECT_NE(queue.back().find("-96-"), std::string::npos) << "the version is shown: " << queue.back();
}

// The last draft line's fields: the base, the knobs, the points to spend
// and the knobs' right ends.
struct DraftLine {
    int base = 0, knob[4] = {}, points = 0, unspent = 0, limit[4] = {};
    std::string name;
};
DraftLine parse_draft(const std::string& s) {
    DraftLine d;
    const int n = std::sscanf(s.c_str(), "base %d knobs %d %d %d %d points %d of %d limits %d %d %d %d", &d.base, &d.knob[0],
                              &d.knob[1], &d.knob[2], &d.knob[3], &d.points, &d.unspent, &d.limit[0], &d.limit[1],
                              &d.limit[2], &d.limit[3]);
    if (n != 11) d.base = -1;
    const size_t quote = s.find(" name \"");
    if (quote != std::string::npos) d.name = s.substr(quote + 7, s.size() - quote - 8);
    return d;
}

// The class's part on the car drawing (0 nose .. 8 rear wing) clicked.
std::string pick_class(int c) {
    const design_view_layout::Box& b = design_view_layout::kCarClass[c].spot[0];
    return "click " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\nwait 30\n";
}

constexpr const char* kOpenNewDesign = "click 577 394\nwait 30\n";
constexpr const char* kDevelopmentTab = "click 330 54\nwait 30\n";
constexpr const char* kDayClick = "click 510 26\nwait 30\n";
constexpr const char* kMonthClick = "click 530 26\nwait 30\n";
constexpr int kFuelTank = 7;

// A development goes no further than its base's shape allows, however many
// points it has: the top team's fuel tank, its tank capacity dragged far
// to the right, stops at the cap its dimensions give, short of where its
// points would take it, and is ordered there.
TEST(DesignOffice, ADevelopmentStopsWhereItsShapeEndsAndIsOrderedThere) {
    Program p;
    const std::string tank = std::string(kOpenNewDesign) + kDevelopmentTab + pick_class(kFuelTank);
    const ProgramRun look = run_office_script(tank);
    ASSERT_EQ(look.code, 0) << look.trace;
    const auto drafts = trace_lines_after(look.trace, "design-view draft mode 2 ");
    ASSERT_FALSE(drafts.empty()) << look.trace;
    const DraftLine d = parse_draft(drafts.back());
    ASSERT_GT(d.base, 0) << drafts.back();
    // The points would pay for more than the shape allows.
    ASSERT_GT(d.knob[0] + d.unspent / 3, d.limit[0]) << drafts.back();
    ASSERT_GT(d.limit[0], d.knob[0]) << drafts.back();

    const ProgramRun r = p.run(std::string(kHeadquartersToSite) + "click 170 60\nwait_picture 0x10C2E08\nwait 60\n" + tank +
                                   drag_knob(d.knob[0], kKnobRowY[0], 60) + "shot limit.png\nclick 540 166\nwait 20\n" +
                                   "click 296 344\nwait 20\nshot ordered.png\n",
                               "--shots '" + p.dir.string() + "' " + kQuickStartTopTeam, "limit");
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_EQ(last_knob(r.trace, 1), d.limit[0]) << "the tank capacity stops where the shape ends";
    const auto orders = trace_lines_after(r.trace, "design-view order ");
    ASSERT_EQ(orders.size(), 1u) << r.trace;
    EXPECT_NE(orders.front().find(" class 7 mode 2 "), std::string::npos) << orders.front();
    const std::vector<int> ratings = last_sheet_ratings(r.trace);
    ASSERT_EQ(ratings.size(), 5u) << r.trace;
    EXPECT_EQ(ratings[2], (d.limit[0] - 239) * 100000 / 160 / 1000) << "the tank capacity ordered";
    // The order button stands where it was after the class was picked.
    EXPECT_EQ(shot_area(p.dir / "limit.png", 499, 155, 82, 22), shot_area(p.dir / "ordered.png", 499, 155, 82, 22));
}

// The order button lies on the labels of the mode, which are drawn again
// with each change: it is drawn again with them, after a class is picked
// on the car and after a click on the date, in both modes.
TEST(DesignOffice, TheOrderButtonStaysAfterAClassPickAndADateClick) {
    Program p;
    const ProgramRun r = p.run(std::string(kHeadquartersToSite) + "click 170 60\nwait_picture 0x10C2E08\nwait 60\n" +
                                   kOpenNewDesign + "shot opened.png\n" + pick_class(2) + "shot class.png\n" + kDayClick +
                                   "shot day.png\n" + kDevelopmentTab + pick_class(kFuelTank) + "shot developed.png\n" +
                                   kMonthClick + "shot month.png\n",
                               "--shots '" + p.dir.string() + "' " + kQuickStartTopTeam, "order");
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_EQ(trace_lines_after(r.trace, "design-view class ").size(), 2u) << r.trace;
    const design_view_layout::Box& b = design_view_layout::kOrder;
    const std::vector<uint8_t> button = shot_area(p.dir / "opened.png", b.x, b.y, b.w, b.h);
    ASSERT_FALSE(button.empty());
    for (const char* shot : {"class.png", "day.png", "developed.png", "month.png"})
        EXPECT_EQ(shot_area(p.dir / shot, b.x, b.y, b.w, b.h), button) << shot;
}

// What the sliders show besides their knobs: in a new design the air
// resistance and the weight its shape gives, along the grooves of their
// knobs (which stay at the left end), the other two grooves bare; in a
// development the start marks of the class attribute and stabilizing, a
// notch over each knob's row where the base design stands.
TEST(DesignOffice, TheSlidersShowWhatTheShapeGivesAndWhereADevelopmentStarts) {
    namespace V = design_view_layout;
    Program p;
    const ProgramRun r = p.run(std::string(kHeadquartersToSite) + "click 170 60\nwait_picture 0x10C2E08\nwait 60\n" +
                                   kOpenNewDesign + "shot new.png\n" + kDevelopmentTab + "shot developed.png\n",
                               "--shots '" + p.dir.string() + "' " + kQuickStartTopTeam, "readings");
    ASSERT_EQ(r.code, 0) << r.trace;
    const fs::path fresh = p.dir / "new.png";
    // The grooves right of the knobs, which all stand at 239..248.
    const int from = V::kSliderX + V::kKnobWidth + 1, width = V::kGrooveX2 - from + 1;
    auto groove = [&](const fs::path& shot, int k) { return shot_area(shot, from, V::kSliderY[k] + V::kGrooveTop + 1, width, 1); };
    const std::vector<uint8_t> bare = groove(fresh, 0);
    ASSERT_EQ(bare.size(), static_cast<size_t>(3 * width));
    EXPECT_EQ(groove(fresh, 1), bare) << "stabilizing shows nothing more than its knob";
    for (int k : {2, 3}) {
        const std::vector<uint8_t> reading = groove(fresh, k);
        ASSERT_EQ(reading.size(), bare.size());
        int filled = 0;
        while (filled < width && !std::equal(bare.begin() + 3 * filled, bare.begin() + 3 * filled + 3, reading.begin() + 3 * filled))
            ++filled;
        EXPECT_GT(filled, 4) << "slider " << k + 1 << " shows its reading";
        EXPECT_TRUE(std::equal(bare.begin() + 3 * (filled + 1), bare.end(), reading.begin() + 3 * (filled + 1)))
            << "slider " << k + 1 << " from " << from + filled;
    }
    const auto drafts = trace_lines_after(r.trace, "design-view draft mode 2 ");
    ASSERT_FALSE(drafts.empty()) << r.trace;
    const DraftLine d = parse_draft(drafts.back());
    for (int k : {0, 1}) {
        const int x = d.knob[k] + V::kKnobWidth / 2, y = V::kSliderY[k] - 3;
        EXPECT_NE(shot_area(p.dir / "developed.png", x, y, 1, 3), shot_area(fresh, x, y, 1, 3)) << "the start mark of " << k + 1;
    }
}

// The view's texts fit their places for every class in both modes (the
// ground plate's "2975 mm" and "Step height" lost their last letters), and
// a development shows the name of the design it starts from, as the
// overview does, not the version it will become.
TEST(DesignOffice, TheViewsTextsFitEveryClassAndADevelopmentShowsItsBase) {
    std::string body = std::string("click 529 415\nwait 30\n");
    for (int c = 0; c < 9; ++c) body += pick_class(c) + "probe\n";
    body += "click 250 54\nwait 30\n";
    for (int c = 0; c < 9; ++c) body += pick_class(c) + "probe\n";
    Program p;
    p.env = text_check_env();
    const ProgramRun r = p.run(std::string(kHeadquartersToSite) + "click 170 60\nwait_picture 0x10C2E08\nwait 60\n" + body,
                               kQuickStartTopTeam, "texts");
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_EQ(count_of(r.trace, "probe screen "), 18);
    EXPECT_EQ(text_findings(r.trace), "");
    const auto shown = trace_lines_after(r.trace, "design-office class 0 ");
    ASSERT_FALSE(shown.empty());
    const std::string base = shown.front().substr(shown.front().find(" name \"") + 7);
    const auto drafts = trace_lines_after(r.trace, "design-view draft mode 2 ");
    ASSERT_FALSE(drafts.empty()) << r.trace;
    const DraftLine d = parse_draft(drafts.front());
    EXPECT_EQ(d.name, base.substr(0, base.size() - 1)) << drafts.front();
}

// The design pagers stop at their lists' ends, the overview's and the
// pending list's; closing the view shows the design chosen there. A month
// on the view's date finishes the pending nose: two finished noses.
TEST(DesignOffice, PagersStopAtTheEndsAndClosingShowsTheDesignChosen) {
    const std::string back = "click 530 420\nwait 40\n";
    const ProgramRun r = run_office_script(std::string(kOpenNewDesign) + kMonthClick + "click 540 166\nwait 20\n" +
                                           "click 540 166\nwait 20\nclick 58 387\nwait 10\nclick 58 336\nwait 10\n"
                                           "click 58 336\nwait 10\n" + back +
                                           "click 614 97\nwait 30\nclick 614 97\nwait 30\nclick 614 185\nwait 30\n"
                                           "click 614 185\nwait 30\n"
                                           "click 540 420\nwait 30\n" + back);
    ASSERT_EQ(r.code, 0) << r.trace;
    // The two orders, the newest selected: next stays on it, previous
    // goes back once and then stays.
    std::vector<std::string> rows;
    for (const std::string& q : trace_lines_after(r.trace, "design-view queue "))
        if (q.find(" pending 2 ") != std::string::npos) rows.push_back(q.substr(q.find(" row ") + 5, 1));
    ASSERT_GE(rows.size(), 4u) << r.trace;
    rows.resize(4);
    EXPECT_EQ(rows, (std::vector<std::string>{"1", "1", "0", "0"})) << r.trace;
    // The overview, twice back and twice on: the first row, then the second.
    std::vector<std::string> shown;
    for (const std::string& s : trace_lines_after(r.trace, "design-office class 0 key 1 ")) shown.push_back(s.substr(0, s.find(" model")));
    ASSERT_GE(shown.size(), 5u) << r.trace;
    const std::string first = shown[shown.size() - 5], second = shown[shown.size() - 3];
    EXPECT_NE(first.find("row 0 "), std::string::npos) << first;
    EXPECT_EQ(shown[shown.size() - 4], first) << "previous at the first row";
    EXPECT_NE(second.find("row 1 "), std::string::npos) << second;
    EXPECT_EQ(shown[shown.size() - 2], second) << "next at the last row";
    // Developed from the second design and closed: the overview shows it.
    EXPECT_EQ(shown.back(), second) << "the design chosen in the view";
}

TEST(DesignOffice, ACancelledLastPendingDesignLeavesAnEmptyRow) {
    Program p;
    const ProgramRun r = p.run(std::string(kHeadquartersToSite) +
                                   "click 170 60\nwait_picture 0x10C2E08\nwait 60\nclick 577 394\nwait 30\n"
                                   "shot pending.png\nclick 520 376\nwait 30\nshot empty.png\n",
                               "--shots '" + p.dir.string() + "' " + kQuickStartTopTeam, "cancel");
    ASSERT_EQ(r.code, 0) << r.trace;
    const auto queue = trace_lines_after(r.trace, "design-view queue ");
    ASSERT_GE(queue.size(), 2u) << r.trace;
    EXPECT_NE(queue.front().find("pending 1 "), std::string::npos) << queue.front();
    EXPECT_NE(queue.back().find("pending 0 "), std::string::npos) << queue.back();
    // The model's window and the quality symbols show the bare panel.
    EXPECT_FALSE(shot_area_plain(p.dir / "pending.png", 80, 339, 46, 46)) << "the pending design's model is shown";
    EXPECT_TRUE(shot_area_plain(p.dir / "empty.png", 80, 339, 46, 46)) << "no model without a pending design";
    EXPECT_EQ(shot_area(p.dir / "empty.png", 132, 367, 54, 10), shot_area(p.dir / "empty.png", 132, 380, 54, 10))
        << "no quality symbols";
}

} // namespace

// The overview's panel of the selected design, in process: a dimension above
// this year's rule maximum stands out, a class without finished designs
// shows its default model, empty texts and no develop button.
namespace {

struct DesignPanelTest : ::testing::Test {
    HeadlessPlatform platform;
    DesignRecord saved_design{};
    int32_t saved_max[3] = {};
    void SetUp() override {
        saved_design = g_designs[1];
        saved_max[0] = g_max_length[0];
        saved_max[1] = g_max_width[0];
        saved_max[2] = g_max_height[0];
        for (int32_t i = 0; i <= 120; ++i) g_screen_elements[i] = ScreenElement{};
        g_design_draft.design_class = 0;
        g_design_office_choices[0] = 1;
    }
    void TearDown() override {
        g_designs[1] = saved_design;
        g_max_length[0] = saved_max[0];
        g_max_width[0] = saved_max[1];
        g_max_height[0] = saved_max[2];
        g_finished_count = 0;
        g_finished_row = 0;
        g_preview_model = -1;
        for (int32_t i = 0; i <= 120; ++i) g_screen_elements[i] = ScreenElement{};
        set_hotspots_active(0, 1, 70);
    }
};

TEST_F(DesignPanelTest, ADimensionAboveTheRuleStandsOutAndAClassWithoutDesignsShowsItsDefaultModel) {
    DesignRecord& d = g_designs[1];
    d = DesignRecord{};
    d.part_kind = 14;   // a nose
    d.finished = 1;
    std::snprintf(d.name, sizeof d.name, "NA007-97");
    d.version = 2;
    d.model = 54;
    d.length_mm = 905;
    d.width_mm = 300;
    d.height_mm = 400;
    d.cost_rating = 40;
    g_max_length[0] = 900;
    g_max_width[0] = 430;
    g_max_height[0] = 530;
    g_finished_designs[0] = 1;
    g_finished_count = 1;
    show_finished_design(0);
    EXPECT_STREQ(g_screen_elements[22].text, "NA007-97-2");
    EXPECT_STREQ(g_screen_elements[23].text, "90 cm");
    const int32_t length_colour = g_screen_elements[23].param[8];
    EXPECT_NE(length_colour, g_screen_elements[24].param[8]) << "the length above the rule stands out";
    EXPECT_EQ(g_screen_elements[24].param[8], g_screen_elements[25].param[8]);
    EXPECT_EQ(g_screen_elements[92].frame, 55) << "frame = model + 1";
    EXPECT_EQ(g_screen_elements[26].value, 40000) << "the cost gauge in thousandths of a per cent";
    EXPECT_EQ(g_screen_hotspots[5].active, 1) << "develop is offered";

    g_finished_count = 0;
    show_finished_design(0);
    EXPECT_STREQ(g_screen_elements[22].text, "");
    EXPECT_STREQ(g_screen_elements[23].text, "");
    EXPECT_EQ(g_screen_elements[92].frame, default_design_model(0) + 1);
    EXPECT_EQ(g_preview_model, -1) << "nothing is rendered";
    EXPECT_EQ(g_screen_hotspots[5].active, 0) << "no further development without a finished design";
}

} // namespace
