#include "platform/options.h"

#include <cctype>
#include <cstdlib>

namespace plat {

namespace {

bool parse_int(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = v;
    return true;
}

// The game's own words, in any case.
bool is_game_word(std::string a) {
    for (char& c : a) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return a == "NOVIDEO" || a == "NORAMCHECK";
}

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
                error = "option " + a + " needs a number, not '" + v + "'";
                return false;
            }
            return true;
        };
        if (a == "--headless") out.headless = true;
        else if (a == "--fullscreen") out.fullscreen = true;
        else if (a == "--nosound") out.nosound = true;
        else if (a == "--nomouse") out.nomouse = true;
        else if (a == "--root") { if (!value(out.root)) return false; }
        else if (a == "--script") { if (!value(out.script)) return false; }
        else if (a == "--trace") { if (!value(out.trace)) return false; }
        else if (a == "--shots") { if (!value(out.shots)) return false; }
        else if (a == "--max-ticks") { if (!number(out.max_ticks)) return false; }
        else if (a == "--clock") { if (!number(out.clock_seconds)) return false; }
        else if (a == "--scale") {
            int64_t s = 0;
            if (!number(s)) return false;
            if (s < 1 || s > 8) { error = "--scale takes 1 to 8"; return false; }
            out.scale = static_cast<int>(s);
        }
        else if (a == "--quick-start") {
            int64_t t = 0;
            if (!number(t)) return false;
            if (t < 1 || t > 19) { error = "--quick-start takes a team 1 to 19"; return false; }
            out.quick_start_team = static_cast<int>(t);
        }
        else if (a == "--pattern") {
            // Not in the usage text: a test aid for comparing the window with headless runs.
            int64_t k = 0;
            if (!number(k)) return false;
            if (k < 1 || k > 2) { error = "--pattern takes 1 or 2"; return false; }
            out.pattern = static_cast<int>(k);
        }
        else if (is_game_word(a)) out.game_args.push_back(a);
        else { error = "unknown option " + a; return false; }
    }
    return true;
}

const char* options_usage() {
    return "usage: korvanta [NOVIDEO] [NORAMCHECK] [--headless] [--root DIR] [--script FILE]\n"
           "                [--trace FILE] [--shots DIR] [--max-ticks N] [--clock SECONDS]\n"
           "                [--scale N] [--fullscreen] [--nosound] [--nomouse] [--quick-start TEAM]\n";
}

} // namespace plat
