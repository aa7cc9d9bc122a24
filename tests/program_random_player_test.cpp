// A player who clicks, right-clicks and types at random, through the game
// program: from the headquarters and from the first weekend's hub, several
// seeds of the test's own generator, each a few thousand inputs. The run
// must end its script: no hang (the tick limit or the watchdog), no crash,
// no sanitizer report, no screen left black for more than five seconds. A
// random click may quit the game through the options screen: that is a way
// out the game offers, and the run just ends there (its inputs are counted).
// A failure names its seed; the same seed plays the same inputs again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "program_walk_support.h"
#include "test_support.h"

namespace {

// The test's generator (xorshift64*): a seed gives the same inputs on every
// host.
struct RandomPlayerDice {
    uint64_t s;
    explicit RandomPlayerDice(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return static_cast<uint32_t>((s * 0x2545F4914F6CDD1Dull) >> 32);
    }
    int32_t below(int32_t n) { return static_cast<int32_t>(next() % static_cast<uint32_t>(n)); }
};

// The keys the player presses: letters, digits and the named keys (the H
// key switches the online help, F7 and F8 the sounds; no key quits).
const char* const kRandomPlayerKeys[] = {"Esc", "Enter", "Space", "Up", "Down", "Left", "Right", "Home", "End",
                                         "Del", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
                                         "F11", "F12", "H", "A", "Q", "X", "1", "2", "0"};

constexpr int kRandomPlayerInputs = 2000;
// A hash every so many inputs: how long the screen was black.
constexpr int kRandomPlayerHashEvery = 10;
constexpr int64_t kLongestBlackTicks = 500;

struct RandomPlayerScript {
    std::string text;
    int64_t ticks = 0;
};

RandomPlayerScript random_player_script(uint64_t seed) {
    RandomPlayerDice dice(seed);
    RandomPlayerScript out;
    for (int i = 0; i < kRandomPlayerInputs; ++i) {
        const int32_t kind = dice.below(100);
        const std::string at = std::to_string(dice.below(640)) + " " + std::to_string(dice.below(480));
        if (kind < 62) {
            out.text += "click " + at + "\n";
        } else if (kind < 77) {
            out.text += "click " + at + " right\n";
        } else if (kind < 80) {
            // A long press: the hubs' reveal of their zones, a drag.
            out.text += "move " + at + "\ndown\nwait " + std::to_string(20 + dice.below(80)) + "\nmove " +
                        std::to_string(dice.below(640)) + " " + std::to_string(dice.below(480)) + "\nwait 5\nup\n";
            out.ticks += 105;
        } else {
            out.text += std::string("key ") +
                        kRandomPlayerKeys[dice.below(static_cast<int32_t>(std::size(kRandomPlayerKeys)))] + "\n";
        }
        const int32_t pause = 2 + dice.below(dice.below(10) == 0 ? 300 : 40);
        out.text += "wait " + std::to_string(pause) + "\n";
        out.ticks += pause + 4;
        if (i % kRandomPlayerHashEvery == 0) out.text += "hash\n";
    }
    return out;
}

// What went wrong in a random player's run, empty when nothing did.
std::string judge_random_run(const ProgramRun& r) {
    if (r.out.find("AddressSanitizer") != std::string::npos || r.out.find("runtime error:") != std::string::npos ||
        r.out.find("LeakSanitizer") != std::string::npos)
        return "a sanitizer report";
    if (r.trace.find(" limit ") != std::string::npos || r.code == 3) return "the run passed its tick limit (a hang)";
    if (r.out.find("a loop waits without pumping") != std::string::npos) return "time stood still (a loop that spins)";
    if (r.code != 0) return "the program ended with code " + std::to_string(r.code);
    if (r.trace.find(" script-end") == std::string::npos && r.trace.find(" quit\n") == std::string::npos)
        return "the script did not end";
    // The longest stretch between hashes that all read black.
    int64_t black_since = -1, longest = 0;
    size_t at = 0;
    while ((at = r.trace.find(" hash ", at)) != std::string::npos) {
        const size_t line = r.trace.rfind('\n', at);
        const int64_t tick = std::strtoll(r.trace.c_str() + (line == std::string::npos ? 0 : line + 1), nullptr, 10);
        const size_t lit = r.trace.find(" lit ", at);
        const bool black = lit != std::string::npos && std::strtoll(r.trace.c_str() + lit + 5, nullptr, 10) == 0;
        if (black && black_since < 0) black_since = tick;
        if (!black) black_since = -1;
        if (black_since >= 0) longest = std::max(longest, tick - black_since);
        ++at;
    }
    if (longest > kLongestBlackTicks) return "the screen stayed black for " + std::to_string(longest) + " ticks";
    return "";
}

struct RandomPlayerFault {
    uint64_t seed;
    const char* fault;
};

// Plays the seeds from the place and checks each run both ways against the
// seeds that fail today for a known fault.
void play_random_seeds(const walk::Place& place, std::vector<uint64_t> seeds,
                       const std::vector<RandomPlayerFault>& known) {
    seeds.resize(static_cast<size_t>(sample_of(LongRun::random_player_seeds, static_cast<int>(seeds.size()))));
    walk::Walker walker;
    for (const uint64_t seed : seeds) {
        const RandomPlayerScript s = random_player_script(seed);
        // Room for the way to the place and the inputs, and as much again.
        const int64_t limit = 2 * (s.ticks + 20000);
        const ProgramRun r = walker.run_limited(place.reach + s.text, place.key, limit);
        const std::string what = judge_random_run(r);
        const RandomPlayerFault* listed = nullptr;
        for (const RandomPlayerFault& k : known)
            if (k.seed == seed) listed = &k;
        const size_t tail_at = r.trace.size() > 1500 ? r.trace.size() - 1500 : 0;
        if (!what.empty() && !listed)
            ADD_FAILURE() << place.key << " seed " << seed << ": " << what << "\n" << r.out << "\n... "
                          << r.trace.substr(tail_at);
        if (what.empty() && listed)
            ADD_FAILURE() << place.key << " seed " << seed << " is listed as failing (" << listed->fault
                          << ") but passes now: take it off the list";
    }
}

} // namespace

TEST(RandomPlayerHeadquarters, SeedsEndTheirScripts) {
    play_random_seeds(walk::headquarters_place(), {1, 2, 3}, {});
}

TEST(RandomPlayerWeekend, SeedsEndTheirScripts) {
    play_random_seeds(walk::weekend_place(), {11, 12, 13}, {});
}
