#include "platform/script.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "platform/trace.h"

namespace plat {

namespace {

enum class Op { Wait, Move, Buttons, Key, Shot, WindowShot, WaitPicture, OnPicture, Hash, Probe, IfPicture, IfScreen, End, Quit };

struct Step {
    Op op;
    int64_t a = 0, b = 0;
    std::string text;
    int line = 0;
    int64_t x = 0, y = 0, bit = 0;   // an on_picture rule's click (bit 0: the rule ends)
};

// A standing answer to a screen or box that may or may not come: whenever
// the picture is shown, a click after the wait.
struct PictureRule {
    uint32_t offset = 0;
    int64_t wait_ns = 0;
    int x = 0, y = 0, bit = 1;
};

struct Script {
    std::vector<Step> steps;
    size_t next = 0;
    bool running = false;
    int x = 320, y = 200, buttons = 0;
    bool waiting_picture = false;
    uint32_t wanted = 0;
    int timeout_handle = -1;
    int step_handle = -1;
    std::vector<PictureRule> rules;
};

Script g_script;
// Counts scripts: a rule's click still pending from an earlier script does
// not land in the next one.
int g_script_generation = 0;

void fail(const Step& s, const char* what) {
    std::fprintf(stderr, "korvanta: script line %d: %s\n", s.line, what);
    trace("script-fail", "line %d %s", s.line, what);
    trace_close();
    std::fflush(nullptr);
    std::_Exit(4);
}

void run_steps();

void schedule_steps(int64_t at) {
    g_script.step_handle = schedule_at(at, [] {
        g_script.step_handle = -1;
        run_steps();
    });
}

std::string shot_path(const std::string& name) { return (std::filesystem::path(options().shots) / name).string(); }

// A shot's name stays inside the shots folder: relative, no step up.
bool inside_shots_folder(const std::string& name) {
    const std::filesystem::path p(name);
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Far more than any name, text entry or command needs; a longer line (a
// `type` of megabytes) is refused before it costs time or memory.
constexpr size_t kMaxScriptLine = 4'096;

void run_steps() {
    while (g_script.running && g_script.next < g_script.steps.size()) {
        const Step& s = g_script.steps[g_script.next++];
        switch (s.op) {
        case Op::Wait:
            if (s.a > 0) {
                schedule_steps(now_ns() + s.a);
                return;
            }
            break;
        case Op::Move:
            g_script.x = static_cast<int>(s.a);
            g_script.y = static_cast<int>(s.b);
            deliver_mouse_pixels(g_script.x, g_script.y, g_script.buttons);
            break;
        case Op::Buttons:
            g_script.buttons = static_cast<int>(s.a);
            deliver_mouse_pixels(g_script.x, g_script.y, g_script.buttons);
            break;
        case Op::Key:
            deliver_key(static_cast<uint8_t>(s.a));
            break;
        case Op::Shot: {
            std::string p = shot_path(s.text);
            if (!save_png(p)) fail(s, "cannot write the screenshot");
            trace("shot", "%s %016llx", s.text.c_str(), static_cast<unsigned long long>(display_hash()));
            break;
        }
        case Op::WindowShot: {
            std::vector<unsigned char> rgb(1920 * 1440 * 3);
            int w = 0, h = 0;
            Backend* b = current_backend();
            if (!b || !b->read_window_rgb(w, h, rgb.data(), static_cast<int>(rgb.size())))
                fail(s, "this run has no window to take a picture of");
            if (!write_png_rgb(shot_path(s.text), w, h, rgb.data())) fail(s, "cannot write the screenshot");
            trace("window-shot", "%s", s.text.c_str());
            break;
        }
        case Op::WaitPicture:
            // The picture may be up already (loaded just before the wait).
            if (picture_on_show(static_cast<uint32_t>(s.a))) break;
            g_script.waiting_picture = true;
            g_script.wanted = static_cast<uint32_t>(s.a);
            g_script.timeout_handle = schedule_at(now_ns() + s.b, [] {
                g_script.timeout_handle = -1;
                if (!g_script.waiting_picture) return;
                const Step& w = g_script.steps[g_script.next - 1];
                char msg[96];
                std::snprintf(msg, sizeof msg, "picture 0x%X was not shown in time",
                              static_cast<unsigned>(w.a));
                fail(w, msg);
            });
            return;
        case Op::OnPicture: {
            const uint32_t offset = static_cast<uint32_t>(s.a);
            std::erase_if(g_script.rules, [offset](const PictureRule& r) { return r.offset == offset; });
            if (s.bit != 0)
                g_script.rules.push_back({offset, s.b, static_cast<int>(s.x), static_cast<int>(s.y),
                                          static_cast<int>(s.bit)});
            break;
        }
        case Op::Hash:
            trace("hash", "%016llx lit %lld", static_cast<unsigned long long>(display_hash()),
                  static_cast<long long>(count_lit_pixels()));
            break;
        case Op::Probe:
            if (!run_script_probe()) fail(s, "this program has no probe of its screens");
            break;
        case Op::IfPicture:
            // a: the offset, b: the step after the block's end, bit: 1 runs
            // the block while the picture is not on show.
            if (picture_on_show(static_cast<uint32_t>(s.a)) == (s.bit != 0)) g_script.next = static_cast<size_t>(s.b);
            break;
        case Op::IfScreen: {
            const char* name = running_screen_name();
            if (!name) fail(s, "this program names no screens");
            if ((s.text == name) == (s.bit != 0)) g_script.next = static_cast<size_t>(s.b);
            break;
        }
        case Op::End:
            break;
        case Op::Quit:
            g_script.running = false;
            request_quit();
            return;
        }
    }
    if (g_script.running) {
        g_script.running = false;
        trace_mark("script-end");
        if (is_headless()) request_quit();
    }
}

// Numbers are 32-bit (picture offsets up to 0xFFFFFFFF): tick counts then
// stay far from overflowing when turned into nanoseconds.
bool parse_number(const std::string& s, int64_t& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long r = (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
                      ? std::strtoll(s.c_str() + 2, &end, 16)
                      : std::strtoll(s.c_str(), &end, 10);
    if (*end || errno == ERANGE || r > 0xFFFFFFFFll || r < -0x80000000ll) return false;
    v = r;
    return true;
}

int button_bit(const std::string& s, bool& ok) {
    ok = true;
    if (s.empty() || s == "left") return 1;
    if (s == "right") return 2;
    ok = false;
    return 0;
}

// How often word stands in the text (a guess at the lines it begins).
size_t count_words(const std::string& text, const char* word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

void add_key(std::vector<Step>& out, uint8_t code, int line) {
    out.push_back({Op::Key, code, 0, {}, line});
    out.push_back({Op::Wait, kNsPerTick, 0, {}, line});
    out.push_back({Op::Key, static_cast<int64_t>(code | 0x80), 0, {}, line});
    out.push_back({Op::Wait, kNsPerTick, 0, {}, line});
}

} // namespace

bool script_parse(const std::string& text, std::string& error) {
    // A line makes one step at most, but for a click (five) and a key (four,
    // typed text four a character): reserved for those, the steps of a long
    // script (a walk's run, tens of thousands) are not copied again and again
    // as they grow.
    std::vector<Step> steps;
    steps.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1 +
                  4 * (count_words(text, "click") + count_words(text, "key")));
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    int buttons = 0;
    std::vector<size_t> open_blocks;   // the if_picture steps whose end is still to come
    // One stream and one list of words serve every line.
    std::istringstream ls;
    std::string cmd;
    std::vector<std::string> args;
    std::string a;
    while (std::getline(in, raw)) {
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (raw.size() > kMaxScriptLine) {
            error = "script line " + std::to_string(line) + ": longer than " + std::to_string(kMaxScriptLine) +
                    " characters";
            return false;
        }
        size_t start = raw.find_first_not_of(" \t");
        if (start == std::string::npos || raw[start] == '#') continue;
        // The words from the line's start: reading skips the blanks before them.
        ls.clear();
        ls.str(raw);
        ls >> cmd;
        args.clear();
        auto bad = [&](const char* why) {
            error = "script line " + std::to_string(line) + ": " + why;
            return false;
        };
        if (cmd == "type") {
            std::string rest = raw.substr(start + 4);
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            for (char c : rest) {
                uint8_t code;
                bool shift;
                if (!scan_code_for_char(c, code, shift)) return bad("cannot type that character");
                if (shift) steps.push_back({Op::Key, 0x2A, 0, {}, line});
                add_key(steps, code, line);
                if (shift) steps.push_back({Op::Key, 0xAA, 0, {}, line});
            }
            continue;
        }
        while (ls >> a) args.push_back(a);
        int64_t v1 = 0, v2 = 0;
        if (cmd == "wait") {
            if (args.size() != 1 || !parse_number(args[0], v1) || v1 < 0) return bad("wait needs a tick count");
            steps.push_back({Op::Wait, v1 * kNsPerTick, 0, {}, line});
        } else if (cmd == "move") {
            if (args.size() != 2 || !parse_number(args[0], v1) || !parse_number(args[1], v2))
                return bad("move needs X Y");
            steps.push_back({Op::Move, v1, v2, {}, line});
        } else if (cmd == "down" || cmd == "up") {
            bool ok;
            int bit = button_bit(args.empty() ? "" : args[0], ok);
            if (!ok || args.size() > 1) return bad("down/up take left or right");
            buttons = cmd == "down" ? (buttons | bit) : (buttons & ~bit);
            steps.push_back({Op::Buttons, buttons, 0, {}, line});
        } else if (cmd == "click") {
            if (args.size() < 2 || args.size() > 4 || !parse_number(args[0], v1) || !parse_number(args[1], v2))
                return bad("click needs X Y [left|right] [hold]");
            bool ok = true;
            int bit = args.size() >= 3 ? button_bit(args[2], ok) : 1;
            int64_t hold = 2;
            if (!ok || (args.size() == 4 && (!parse_number(args[3], hold) || hold < 0)))
                return bad("click needs X Y [left|right] [hold]");
            steps.push_back({Op::Move, v1, v2, {}, line});
            steps.push_back({Op::Buttons, buttons | bit, 0, {}, line});
            steps.push_back({Op::Wait, hold * kNsPerTick, 0, {}, line});
            steps.push_back({Op::Buttons, buttons & ~bit, 0, {}, line});
            steps.push_back({Op::Wait, kNsPerTick, 0, {}, line});
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            if (args.size() != 1) return bad("key needs a name");
            uint8_t code = scan_code_by_name(args[0]);
            if (!code) return bad("unknown key name");
            if (cmd == "key") add_key(steps, code, line);
            else steps.push_back({Op::Key, cmd == "keydown" ? code : static_cast<int64_t>(code | 0x80), 0, {}, line});
        } else if (cmd == "shot" || cmd == "window_shot") {
            if (args.size() != 1) return bad("shot needs a file name");
            if (!inside_shots_folder(args[0])) return bad("shot takes a file name inside the shots folder");
            steps.push_back({cmd == "shot" ? Op::Shot : Op::WindowShot, 0, 0, args[0], line});
        } else if (cmd == "wait_picture") {
            int64_t timeout = 6000;
            if (args.empty() || args.size() > 2 || !parse_number(args[0], v1) ||
                (args.size() == 2 && (!parse_number(args[1], timeout) || timeout <= 0)))
                return bad("wait_picture needs OFFSET [TIMEOUT]");
            steps.push_back({Op::WaitPicture, v1, timeout * kNsPerTick, {}, line});
        } else if (cmd == "on_picture") {
            // on_picture OFFSET WAIT X Y [left|right]  /  on_picture OFFSET off
            int64_t wait = 0, y = 0;
            bool ok = true;
            const int bit = args.size() == 5 ? button_bit(args[4], ok) : 1;
            if (args.size() == 2 && args[1] == "off" && parse_number(args[0], v1))
                steps.push_back({Op::OnPicture, v1, 0, {}, line, 0, 0, 0});
            else if (args.size() < 4 || args.size() > 5 || !ok || !parse_number(args[0], v1) ||
                     !parse_number(args[1], wait) || wait < 0 || !parse_number(args[2], v2) ||
                     !parse_number(args[3], y))
                return bad("on_picture needs OFFSET WAIT X Y [left|right] or OFFSET off");
            else
                steps.push_back({Op::OnPicture, v1, wait * kNsPerTick, {}, line, v2, y, bit});
        } else if (cmd == "hash" || cmd == "probe") {
            if (!args.empty()) return bad("hash and probe take no arguments");
            steps.push_back({cmd == "hash" ? Op::Hash : Op::Probe, 0, 0, {}, line});
        } else if (cmd == "if_picture" || cmd == "unless_picture") {
            if (args.size() != 1 || !parse_number(args[0], v1)) return bad("if_picture needs OFFSET");
            open_blocks.push_back(steps.size());
            steps.push_back({Op::IfPicture, v1, 0, {}, line, 0, 0, cmd == "unless_picture" ? 1 : 0});
        } else if (cmd == "if_screen" || cmd == "unless_screen") {
            if (args.size() != 1) return bad("if_screen needs a screen's name");
            open_blocks.push_back(steps.size());
            steps.push_back({Op::IfScreen, 0, 0, args[0], line, 0, 0, cmd == "unless_screen" ? 1 : 0});
        } else if (cmd == "end") {
            if (!args.empty() || open_blocks.empty()) return bad("end closes no block");
            steps[open_blocks.back()].b = static_cast<int64_t>(steps.size()) + 1;
            open_blocks.pop_back();
            steps.push_back({Op::End, 0, 0, {}, line});
        } else if (cmd == "quit") {
            steps.push_back({Op::Quit, 0, 0, {}, line});
        } else {
            return bad("unknown command");
        }
    }
    if (!open_blocks.empty()) {
        line = steps[open_blocks.back()].line;
        error = "script line " + std::to_string(line) + ": a block without its end";
        return false;
    }
    script_stop();
    g_script.steps = std::move(steps);
    g_script.running = true;
    schedule_steps(now_ns());
    return true;
}

bool script_load(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::fprintf(stderr, "korvanta: the script %s is a folder, not a file\n", path.c_str());
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "korvanta: cannot read the script %s\n", path.c_str());
        return false;
    }
    // Reads one byte past the limit at most (the path may name a device),
    // in blocks: a buffer of the limit's size cost every run more than its
    // short script.
    constexpr size_t kMaxScriptBytes = 1u << 22;
    std::string text;
    char block[1 << 16];
    while (text.size() <= kMaxScriptBytes) {
        f.read(block, static_cast<std::streamsize>(std::min(sizeof block, kMaxScriptBytes + 1 - text.size())));
        if (f.gcount() <= 0) break;
        text.append(block, static_cast<size_t>(f.gcount()));
    }
    if (f.bad()) {
        std::fprintf(stderr, "korvanta: cannot read the script %s\n", path.c_str());
        return false;
    }
    if (text.size() > kMaxScriptBytes) {
        std::fprintf(stderr, "korvanta: the script %s is too large\n", path.c_str());
        return false;
    }
    std::string error;
    if (!script_parse(text, error)) {
        std::fprintf(stderr, "korvanta: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

void script_stop() {
    if (g_script.step_handle >= 0) cancel_scheduled(g_script.step_handle);
    if (g_script.timeout_handle >= 0) cancel_scheduled(g_script.timeout_handle);
    g_script = Script{};
    ++g_script_generation;
}

bool script_running() { return g_script.running; }

void script_picture_shown(uint32_t offset) {
    for (const PictureRule& r : g_script.rules) {
        if (r.offset != offset || !g_script.running) continue;
        trace("script", "on picture 0x%X click %d %d", offset, r.x, r.y);
        const PictureRule rule = r;
        const int generation = g_script_generation;
        schedule_at(now_ns() + rule.wait_ns, [rule, generation] {
            if (!g_script.running || generation != g_script_generation) return;
            g_script.x = rule.x;
            g_script.y = rule.y;
            deliver_mouse_pixels(rule.x, rule.y, g_script.buttons | rule.bit);
            schedule_at(now_ns() + 2 * kNsPerTick, [rule, generation] {
                if (g_script.running && generation == g_script_generation) deliver_mouse_pixels(g_script.x, g_script.y, g_script.buttons & ~rule.bit);
            });
        });
    }
    if (!g_script.waiting_picture || offset != g_script.wanted) return;
    g_script.waiting_picture = false;
    if (g_script.timeout_handle >= 0) cancel_scheduled(g_script.timeout_handle);
    g_script.timeout_handle = -1;
    schedule_steps(now_ns());
}

} // namespace plat
