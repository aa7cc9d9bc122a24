// The text check (engine/text_check.h) on what the walk through the screens
// does not show: a hot-seat game's headquarters with its turn bar, and the
// options' objectives box held open. What it finds there is what the
// screens' own geometry makes, listed below; anything else fails, and so
// does a listed case that no longer shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_run_support.h"
#include "program_walk_support.h"
#include "test_support.h"

namespace {

// The findings of every probe, in order ("KIND "TEXT"[ with "OTHER"]").
std::vector<std::vector<std::string>> findings(const std::string& trace) {
    std::vector<std::vector<std::string>> out;
    for (const walk::Probe& p : walk::read_probes(trace)) out.push_back(p.texts);
    return out;
}

} // namespace

// The headquarters in hot seat: the turn bar runs along the foot of the
// bottom bar, from x 0 to 532, under the buttons' labels (they stand above
// its row: it covers none of them). The options' objectives box grows up
// from the foot of the missions toggle at (110, 403) and is drawn over the
// toggle and its caption "Missions" at (133, 408), which show through its
// shade: its lines stand on them (with the objectives off, its one line
// "no objective set"). That box's place is the screen's own.
TEST(TextCheckStates, TheTurnBarAndTheObjectivesBoxAreTheScreensOwn) {
    Program program;
    program.env = text_check_env();
    const std::string script = hot_seat_game_script() + "probe\n" +
                               // The turn bar under "Development site", then under "Transporter ramp".
                               "wait 19000\nprobe\nwait 8000\nprobe\n" +
                               // The options: the computer on the desk.
                               "click 517 378\nwait 200\nprobe\n" +
                               // The objectives box, open while the toggle is held.
                               "move 118 411\ndown\nwait 30\nprobe\nup\nwait 30\n";
    const ProgramRun r = program.run(script, "NOVIDEO --max-ticks 400000", "text-check-states");
    const std::vector<std::vector<std::string>> f = findings(r.trace);
    ASSERT_EQ(f.size(), 5u) << r.trace.substr(r.trace.size() > 4000 ? r.trace.size() - 4000 : 0);
    const std::vector<std::vector<std::string>> listed = {
        // The headquarters as the turn begins.
        {},
        // The turn bar under the bottom bar's labels.
        {},
        {},
        // The options as they open.
        {},
        // The objectives box's line over the toggle and "Missions".
        {"ground \"no objective set\""},
    };
    for (size_t i = 0; i < f.size(); ++i) {
        for (const std::string& x : f[i])
            EXPECT_NE(std::find(listed[i].begin(), listed[i].end(), x), listed[i].end()) << "probe " << i << ": " << x;
        for (const std::string& x : listed[i])
            EXPECT_NE(std::find(f[i].begin(), f[i].end(), x), f[i].end()) << "probe " << i << " listed but gone: " << x;
    }
}
