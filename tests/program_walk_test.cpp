// The walk through the screens as a player makes it (tests/program_walk_support.h),
// one place a suite so that the three run side by side. Each place's walk
// fails on what it finds that its list below does not hold, and on a listed
// failure that no longer happens: the lists only shrink as the faults are
// mended. A line is "<place> <screen> <check>": the screen by its help
// file and element count (LOCA1.HLP/6 the agency, LOCA1.HLP/44 the
// negotiation room), the checks:
//   right-button  a right click where no zone and no help rectangle lies
//                 stays on the screen (or no such place is left)
//   no-way-out    neither a zone nor the right button leads back (to the
//                 hub, the screen it came from, or the hub through the
//                 screen its Parts pass: the garage's through the timing
//                 monitor at its session's end)
//   date          a date whose day or month takes no click, or a click on
//                 its day that does not move the clock
//   zone Z dead   a click (and a drag) on zone Z changes nothing
//   A opens B half-drawn   B opened by a zone of A has elements hidden
//                 that are not hidden when it is opened first (beyond those
//                 B's own state hides by its Part)
//   X before B half-drawn  the same for B opened by a zone of a screen
//                 after the walk had been to X (what X left behind)
//   A then B ...  B opened from the hub after A fails to open, is black,
//                 half drawn, or traps the walk
//   B alone ...   B opened from the hub as the first screen traps the walk
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "program_walk_support.h"

namespace {

// The failures of one fault: its short name, the check, the screens.
struct KnownFaults {
    const char* fault;
    const char* check;
    std::vector<const char*> screens;
};

std::vector<std::string> listed_lines(const walk::Place& place, const std::vector<KnownFaults>& faults) {
    std::vector<std::string> lines;
    for (const KnownFaults& f : faults)
        for (const char* s : f.screens) lines.push_back(std::string(place.key) + " " + s + " " + f.check);
    return lines;
}

// The screens a listed pair names first: they go last in every run, so
// that what they break does not hide what the others do.
std::vector<std::string> listed_breakers(const std::vector<KnownFaults>& faults) {
    std::vector<std::string> out;
    for (const KnownFaults& f : faults)
        for (const std::string s : f.screens)
            if (const size_t then = s.find(" then "); then != std::string::npos) out.push_back(s.substr(0, then));
    return out;
}

// The pairs of every screen the hub leads to.
constexpr size_t kPairDepth = 99;

void walk_place(const walk::Place& place, const std::vector<KnownFaults>& faults) {
    // The walk plays in full in the plain pass. In the sanitizer build, where
    // each of its few hundred runs of the game costs several times as much
    // (half that pass), the screens run under the sanitizers in their own
    // suites and under the random players.
    if (kSanitizerBuild) GTEST_SKIP() << "the walk plays in the plain build";
    walk::Walker w;
    walk::Crawl c = walk::crawl_place(w, place);
    walk::walk_pairs(w, place, c, listed_breakers(faults), kPairDepth);
    for (const std::string& n : c.notes) std::printf("not walked: %s\n", n.c_str());
    std::printf("%s: %zu screens, %d screens in pairs, %d pairs opened (%d led elsewhere), %d runs, %lld ticks\n",
                place.key, c.screens.size() - 1, c.pair_screens, c.pairs, c.pairs_elsewhere, c.runs,
                static_cast<long long>(w.ticks));
    if (std::getenv("WALK_VERBOSE"))
        for (const walk::Screen& s : c.screens) {
            std::printf("%s from %s home %s\n", s.id.c_str(), s.parent.c_str(), s.home_kind.c_str());
            for (const walk::ZoneOutcome& o : s.outcomes)
                std::printf("    %c%d -> %s %d\n", o.zone.table, o.zone.id, o.to.c_str(), o.reacted);
        }
    walk::expect_failures(c, listed_lines(place, faults), place.key);
}

} // namespace

TEST(WalkHeadquarters, EveryScreenAndEveryPair) { walk_place(walk::headquarters_place(), {}); }

TEST(WalkSite, EveryScreenAndEveryPair) { walk_place(walk::site_place(), {}); }

TEST(WalkWeekend, EveryScreenAndEveryPair) { walk_place(walk::weekend_place(), {}); }
