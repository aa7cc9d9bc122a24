// The text check through the game program on screens the walk does not
// bring into the states that matter: the supplier contract's promise panel
// open, and a design of the longest name its entry takes, shown on every
// screen that names it. Each screen is to show its texts whole and in their
// places: the check finds nothing there.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "office/sponsor_layout.h"
#include "program_run_support.h"
#include "program_walk_support.h"
#include "test_support.h"
#include "world/sponsor_record.h"

namespace {

std::string click_centre_of(const sponsor_layout::Rect& r) {
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 20\n";
}

std::string repeated(const std::string& lines, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += lines;
    return s;
}

// Each probe's findings in full ("KIND X1 Y1 X2 Y2 "TEXT" FIGURES"), in order.
std::vector<std::vector<std::string>> findings_of_probes(const std::string& trace) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& line : trace_lines_after(trace, "probe ")) {
        if (line.rfind("screen ", 0) == 0) out.emplace_back();
        else if (line.rfind("text ", 0) == 0 && !out.empty()) out.back().push_back(line.substr(5));
    }
    return out;
}

// The findings whose ink lies within the box.
std::vector<std::string> findings_within(const std::vector<std::string>& findings, const sponsor_layout::Box& b) {
    std::vector<std::string> out;
    for (const std::string& f : findings) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(f.c_str(), "%*s %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x1 >= b.x && y1 >= b.y &&
            x2 < b.x + b.w && y2 < b.y + b.h)
            out.push_back(f);
    }
    return out;
}

std::string lines_of(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += "\n    " + x;
    return s;
}

} // namespace

// The texts of the screen under a pop-up panel that it covers in part:
// those over the panel's columns that reach under its top (the panel lies
// over the rows it opens on).
std::vector<std::string> not_under(const std::vector<std::string>& findings, const sponsor_layout::Box& b) {
    std::vector<std::string> out;
    for (const std::string& f : findings) {
        char kind[16] = {};
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const bool under = std::sscanf(f.c_str(), "%15s %d %d %d %d", kind, &x1, &y1, &x2, &y2) == 5 &&
                           std::string(kind) == "covered" && x1 >= b.x && x2 < b.x + b.w && y2 >= b.y;
        if (!under) out.push_back(f);
    }
    return out;
}

// The promise a supplier is offered: the panel's heading, its captions and
// its figures within it. Its heading ran past the panel's right edge, which
// cut it after "next" ("races:" lost). Beside it the screen shows its texts
// whole too: the last column of the "Fuel" tab's caption, half under the
// panel, showed right of it.
TEST(TextCheckScreens, ThePromisePanelShowsItsTextsWhole) {
    namespace SP = sponsor_layout;
    Program program;
    program.env = text_check_env();
    // The supplier contracts from the headquarters' desk; the tyres; the
    // second maker (the first refuses a team of this strength); selected;
    // the promise's panel opened.
    const std::string script = std::string("wait_picture 0x4ED5DB\nwait 50\nclick 48 350\nwait_picture 0x73913A\nwait 30\n") +
                               "click " + std::to_string(SP::kSupplierTabX + SP::kSupplierTabW / 2) + " " +
                               std::to_string(SP::kSupplierTabY[1] + SP::kSupplierTabH / 2) + "\nwait 20\n" +
                               click_centre_of(SP::kSupplierNext) + click_centre_of(SP::kSupplierSelect) +
                               click_centre_of(SP::kSupplierPromise) + "wait 10\nprobe\nquit\n";
    const ProgramRun r = program.run(script, kQuickStartTeam9, "promise");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
    ASSERT_EQ(probes.size(), 1u) << r.trace;
    EXPECT_EQ(probes[0].name, "VERTRAG.HLP");
    const std::vector<std::string> selected = trace_lines_after(r.trace, "suppliers shown ");
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back().find("selected 0,"), std::string::npos) << selected.back();
    const std::vector<std::string> findings = findings_of_probes(r.trace).at(0);
    const std::vector<std::string> found = findings_within(findings, SP::kPromisePanel);
    EXPECT_TRUE(found.empty()) << "on the promise panel:" << lines_of(found);
    const std::vector<std::string> beside = not_under(findings, SP::kPromisePanel);
    EXPECT_TRUE(beside.empty()) << "on the screen beside the panel:" << lines_of(beside);
}

// A design named with as many letters as the design view's entry takes (its
// widest: capital Ws, typed past what the entry holds), then shown on the
// design office's overview, the production order's first page, the
// transporter's loading (in the store's rows, then loaded onto the
// transporter), the part slot (mounted on car 1) and the car's exterior
// view. On each the name keeps to its place: not cut, not shortened, not
// wider than its box nor over the edge of its box or its panel.
TEST(TextCheckScreens, ALongDesignNameKeepsToItsPlaceOnEveryScreen) {
    Program program;
    program.env = text_check_env();
    const std::string script =
        std::string(kHeadquartersToSite) +
        // The design office; a new design named and ordered; the view's date
        // clicked a day on at a time until it is finished; the overview
        // stepped down its finished noses to it (the third by cost).
        "click 170 60\nwait_picture 0x10C2E08\nwait 60\nclick 577 394\nwait 30\nclick 450 188\nwait 5\nkey End\n" +
        repeated("key Backspace\n", 12) + "type " + std::string(40, 'W') + "\nwait 5\nkey Enter\nwait 10\n" +
        "click 540 166\nwait 30\n" + repeated("click 510 26\nwait 30\n", 26) + "click 540 420\nwait 60\n" +
        repeated("click 614 185\nwait 30\n", 2) + "probe\n" +
        // The factory's production orders: the first page, the nose, the
        // next design (ours); two parts of it ordered; six days on.
        "click 198 453\nwait 60\nclick 580 422\nwait 60\nclick 350 20\nwait 30\nclick 85 79\nwait 30\n"
        "click 512 102\nwait 30\nprobe\nclick 475 253\nwait 20\nclick 548 302\nwait 40\n" +
        repeated("click 222 21\nwait 30\n", 6) +
        // The transporter's loading: the exterior parts, the nose; the
        // store's rows scrolled to their end (ours, of the lowest quality);
        // one of them loaded.
        "click 585 453\nwait 80\nclick 584 422\nwait 60\nclick 486 334\nwait 40\nclick 170 360\nwait 40\n" +
        repeated("click 120 221\nwait 20\n", 5) + "probe\nclick 157 193\nwait 40\nprobe\n" +
        // The assembly hall: car 1's nose slot, its spares scrolled to their
        // end, ours mounted; the car's exterior view.
        "click 160 418\nwait 80\nclick 300 320\nwait 80\n" + repeated("click 615 297\nwait 20\n", 4) +
        "click 465 278\nwait 40\nprobe\nclick 240 445\nwait 80\nprobe\nquit\n";
    const ProgramRun r = program.run(script, kQuickStartTopTeam, "long-name");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<std::string> named = trace_lines_after(r.trace, "design-view name ");
    ASSERT_EQ(named.size(), 1u) << r.trace;
    const std::vector<std::string> ordered = trace_lines_after(r.trace, "design-view order ");
    ASSERT_EQ(ordered.size(), 1u) << r.trace;
    const std::string design = ordered[0].substr(0, ordered[0].find(' '));
    // The screens showed it: the overview, the production page, the order,
    // the mounting.
    EXPECT_NE(r.trace.find("design-office class 0 key 1 row 2 design " + design + " "), std::string::npos);
    EXPECT_NE(r.trace.find("production page 1 class 0 design " + design + " "), std::string::npos);
    EXPECT_NE(r.trace.find("production ordered 2 of design " + design + "\n"), std::string::npos);
    EXPECT_NE(r.trace.find("part-slot mount row 2 car 1 kind 14\n"), std::string::npos);
    const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
    const std::vector<std::vector<std::string>> found = findings_of_probes(r.trace);
    const std::vector<std::string> screens = {"DESIGN.HLP", "E14.HLP", "ABFREQ.HLP", "ABFREQ.HLP", "MHREQ.HLP", "E55A.HLP"};
    ASSERT_EQ(probes.size(), screens.size()) << r.trace;
    ASSERT_EQ(found.size(), screens.size());
    for (size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(probes[i].name, screens[i]) << "probe " << i;
        EXPECT_TRUE(found[i].empty()) << probes[i].name << " with the name " << named[0] << ":" << lines_of(found[i]);
    }
}

// Sponsors and suppliers named with as many letters as their record holds,
// all "W" (the widest): the sponsor contacts' rows, the courted sponsor's
// offer (signed), the contracts' row and the advertising areas' holder, the
// supplier desk's description and the supplier's offer each keep the name
// in its place: not over the row's or the panel's edge, not over a caption
// or another text (a name shortened to its place is what a narrow row
// shows).
TEST(TextCheckScreens, SponsorNamesAtTheirWidestKeepToTheirPlaces) {
    namespace SP = sponsor_layout;
    Program program;
    program.env = text_check_env();
    const std::filesystem::path data = program.root / "DATA97_E";
    std::filesystem::remove(data);
    std::filesystem::copy(std::filesystem::path(KORVANTA_GAME_DIR) / "DATA97_E", data);
    std::string sponsors = read_text_file(data / "SPONSOR.DAT");
    constexpr size_t kNameBytes = sizeof(SponsorRecord{}.name);
    for (size_t at = 0; at + sizeof(SponsorRecord) <= sponsors.size(); at += sizeof(SponsorRecord))
        sponsors.replace(at + offsetof(SponsorRecord, name), kNameBytes, std::string(kNameBytes - 1, 'W') + '\0');
    std::filesystem::remove(data / "SPONSOR.DAT");
    write_text_file(data / "SPONSOR.DAT", sponsors);
    const std::string script =
        std::string("wait_picture 0x4ED5DB\nwait 50\nclick 187 380\nwait 100\nclick 427 249\nwait 10\nclick 438 282\n") +
        "wait 150\nclick 160 230\nwait 20\nprobe\nclick 400 110\nwait 150\nclick 430 250\nwait 10\nclick 510 250\n" +
        "wait 10\nclick 207 453\nwait 20\nprobe\nclick 572 453\nwait 100\n" +
        "click 419 63\nwait 60\nprobe\nclick 191 372\nwait 150\nclick 440 250\nwait 20\nprobe\nclick 572 453\nwait 100\n" +
        "click 480 410\nwait_picture 0x4ED5DB\nwait 50\nclick 48 350\nwait_picture 0x73913A\nwait 30\nclick 254 167\n" +
        "wait 20\n" + click_centre_of(SP::kSupplierNext) + click_centre_of(SP::kSupplierSelect) + "probe\n" +
        click_centre_of(SP::kSupplierOffer) + "wait 60\nprobe\nquit\n";
    const ProgramRun r = program.run(script, kQuickStartTeam9, "sponsor-names");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
    std::vector<std::string> names;
    for (const walk::Probe& p : probes) names.push_back(p.name);
    const std::vector<std::string> expected = {"SPONSOR1.HLP", "SPONSOR3.HLP", "SPONSOR2.HLP",
                                               "SPONSOR4.HLP", "VERTRAG.HLP",  "SPONSOR5.HLP"};
    ASSERT_EQ(names, expected) << r.trace;
    const std::vector<std::vector<std::string>> findings = findings_of_probes(r.trace);
    for (size_t i = 0; i < findings.size(); ++i)
        for (const std::string& f : findings[i])
            if (f.rfind("shortened ", 0) != 0) ADD_FAILURE() << expected[i] << ": " << f;
}
