#include "platform/options.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace plat {

namespace {

// A whole number within 64 bits, nothing around it.
bool parse_int(const std::string& s, int64_t& out) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE) return false;
    out = v;
    return true;
}

// The last second of the year 9999 since 1970: the wall clock never reads more.
constexpr int64_t kLastClockSecond = 253'402'300'799;

// The options of this layer begin with "--"; every other word is the
// game's, which takes "NOVIDEO" and "NORAMCHECK" and ignores the rest.
bool is_layer_option(const std::string& a) { return a.rfind("--", 0) == 0; }

} // namespace

bool parse_options(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) {
                error = "option " + a + " needs a value";
                return false;
            }
            dst = argv[++i];
            return true;
        };
        auto number = [&](int64_t& dst) {
            std::string v;
            if (!value(v)) return false;
            if (!parse_int(v, dst)) {
                error = "option " + a + " needs a whole number, not '" + v + "'";
                return false;
            }
            return true;
        };
        // A number within lo..hi, else the option's own message.
        auto number_in = [&](int64_t& dst, int64_t lo, int64_t hi, const char* what) {
            int64_t v = 0;
            if (!number(v)) return false;
            if (v < lo || v > hi) {
                error = a + " takes " + what + ", not " + std::to_string(v);
                return false;
            }
            dst = v;
            return true;
        };
        if (a == "--headless") out.headless = true;
        else if (a == "--fullscreen") out.fullscreen = true;
        else if (a == "--nosound") out.nosound = true;
        else if (a == "--nomouse") out.nomouse = true;
        else if (a == "--meter") out.meter = true;
        else if (a == "--root") {
            if (!value(out.root)) return false;
            out.root_given = true;
        }
        else if (a == "--script") { if (!value(out.script)) return false; }
        else if (a == "--trace") { if (!value(out.trace)) return false; }
        else if (a == "--shots") { if (!value(out.shots)) return false; }
        else if (a == "--max-ticks") {
            if (!number_in(out.max_ticks, 1, INT64_MAX, "a number of ticks of 1 or more")) return false;
        }
        else if (a == "--clock") {
            if (!number_in(out.clock_seconds, 0, kLastClockSecond, "the seconds since 1970, up to the year 9999"))
                return false;
        }
        else if (a == "--scale") {
            int64_t s = 0;
            if (!number_in(s, 1, 8, "1 to 8")) return false;
            out.scale = static_cast<int>(s);
        }
        else if (a == "--quick-start") {
            // Whether the team races in the championship is the game's to say.
            int64_t t = 0;
            if (!number_in(t, 1, 99, "a team number")) return false;
            out.quick_start_team = static_cast<int>(t);
        }
        else if (a == "--pattern") {
            // Not in the usage text: a test aid for comparing the window with headless runs.
            int64_t k = 0;
            if (!number_in(k, 1, 2, "1 or 2")) return false;
            out.pattern = static_cast<int>(k);
        }
        else if (!is_layer_option(a)) out.game_args.push_back(a);
        else { error = "unknown option " + a; return false; }
    }
    return true;
}

const char* options_usage() {
    return "usage: korvanta [NOVIDEO] [NORAMCHECK] [--headless] [--root DIR] [--script FILE]\n"
           "                [--trace FILE] [--shots DIR] [--max-ticks N] [--clock SECONDS]\n"
           "                [--scale N] [--fullscreen] [--nosound] [--nomouse] [--quick-start TEAM]\n"
           "                [--meter]\n";
}

} // namespace plat
