// The walk through the screens as a player makes it (tests/program_walk_support.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "program_walk_support.h"

namespace {

void print_walk(const walk::Crawl& c) {
    for (const walk::Screen& s : c.screens) {
        std::string path;
        for (const walk::Click& k : s.path) path += " " + std::to_string(k.x) + "," + std::to_string(k.y);
        std::printf("%s from %s path%s home %d %s hidden %d lit %lld\n", s.id.c_str(), s.parent.c_str(), path.c_str(),
                    s.has_home, s.home_kind.c_str(), s.open.hidden, static_cast<long long>(s.open.lit));
        if (!s.has_home || std::getenv("WALK_VERBOSE"))
            for (const walk::ZoneOutcome& o : s.outcomes)
                std::printf("    %c%d (%d %d %d %d) -> %s %d\n", o.zone.table, o.zone.id, o.zone.r.x1, o.zone.r.y1,
                            o.zone.r.x2, o.zone.r.y2, o.to.c_str(), o.reacted);
    }
    for (size_t i = 0; i < c.failures.size(); ++i)
        std::printf("FAIL %s -- %s\n", c.failures[i].c_str(), c.reasons[i].c_str());
    std::printf("runs %d pair screens %d pairs %d\n", c.runs, c.pair_screens, c.pairs);
}

void walk_place(const walk::Place& place, const std::vector<std::string>& breakers) {
    walk::Walker w;
    walk::Crawl c = walk::crawl_place(w, place);
    walk::walk_pairs(w, place, c, breakers, 99);
    print_walk(c);
    std::printf("ticks %lld\n", static_cast<long long>(w.ticks));
}

} // namespace

TEST(WalkHeadquarters, EveryScreen) { walk_place(walk::headquarters_place(), {}); }
TEST(WalkSite, EveryScreen) { walk_place(walk::site_place(), {"DESIGN.HLP/140"}); }
TEST(WalkWeekend, EveryScreen) { walk_place(walk::weekend_place(), {}); }
