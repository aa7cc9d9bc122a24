#include "platform/script.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/run_server.h"
#include "platform/scancodes.h"
#include "platform/trace.h"

namespace plat {

namespace {

enum class Op : uint8_t { Wait, Move, Buttons, Key, Shot, WindowShot, WaitPicture, OnPicture, DragTo, Hash, Probe, Glance, IfPicture, IfScreen, End, Quit, Serve };

// A step is small and plain: a walk's script holds tens of thousands and is
// read whole at every start, though a run follows only the branches it
// meets. A shot's or a screen's name lives in the script's list of texts.
struct Step {
    int64_t a = 0, b = 0;
    int32_t x = 0, y = 0;   // an on_picture rule's click, a drag's end
    int32_t line = 0;
    Op op = Op::End;
    int8_t bit = 0;         // an on_picture rule's button (0: the rule ends), a block's sense
};
static_assert(sizeof(Step) == 32);

// A standing answer to a screen or box that may or may not come: whenever
// the picture is shown, a click after the wait.
struct PictureRule {
    uint32_t offset = 0;
    int64_t wait_ns = 0;
    int x = 0, y = 0, bit = 1;
    bool drag = false;   // the press goes on to (to_x, to_y) before its release
    int to_x = 0, to_y = 0;
};

// A drag moves the pointer this far at most a tick: a knob whose zone moves
// with it (a slider, a scroll bar's thumb) keeps the pointer over it.
constexpr int kDragStep = 6;

// The points a drag passes from (x1, y1) to (x2, y2), the start left out.
std::vector<std::pair<int, int>> drag_points(int x1, int y1, int x2, int y2) {
    const int n = std::max({std::abs(x2 - x1), std::abs(y2 - y1), 1});
    const int steps = (n + kDragStep - 1) / kDragStep;
    std::vector<std::pair<int, int>> out;
    for (int k = 1; k <= steps; ++k) out.emplace_back(x1 + (x2 - x1) * k / steps, y1 + (y2 - y1) * k / steps);
    return out;
}

struct Script {
    std::vector<Step> steps;
    std::vector<std::string> texts;   // a Shot's, WindowShot's or IfScreen's text: index a
    size_t next = 0;
    bool running = false;
    int x = 320, y = 200, buttons = 0;
    // The buttons a rule's click holds down: one pointer serves the rules
    // and the script's lines, so neither presses, moves or lets go while
    // the other holds a button (a player has one hand on the mouse).
    int rule_buttons = 0;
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
bool parse_steps(const std::string& text, std::vector<Step>& steps, std::vector<std::string>& texts, std::string& error,
                 int first_line);
bool read_script_file(const std::string& path, std::string& text);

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
        const Step& s = g_script.steps[g_script.next];
        // The pointer is a rule's until its click lets go: the line waits.
        if ((s.op == Op::Move || s.op == Op::Buttons) && g_script.rule_buttons != 0) {
            schedule_steps(now_ns() + kNsPerTick);
            return;
        }
        ++g_script.next;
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
            const std::string& name = g_script.texts[static_cast<size_t>(s.a)];
            if (!save_png(shot_path(name))) fail(s, "cannot write the screenshot");
            trace("shot", "%s %016llx", name.c_str(), static_cast<unsigned long long>(display_hash()));
            break;
        }
        case Op::WindowShot: {
            std::vector<unsigned char> rgb(1920 * 1440 * 3);
            int w = 0, h = 0;
            Backend* b = current_backend();
            if (!b || !b->read_window_rgb(w, h, rgb.data(), static_cast<int>(rgb.size())))
                fail(s, "this run has no window to take a picture of");
            const std::string& name = g_script.texts[static_cast<size_t>(s.a)];
            if (!write_png_rgb(shot_path(name), w, h, rgb.data())) fail(s, "cannot write the screenshot");
            trace("window-shot", "%s", name.c_str());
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
            if (s.bit == 0) break;
            PictureRule rule{offset, s.b, s.x, s.y, s.bit};
            // A drag's end follows its rule as a step of its own.
            if (g_script.next < g_script.steps.size() && g_script.steps[g_script.next].op == Op::DragTo) {
                const Step& to = g_script.steps[g_script.next++];
                rule.drag = true;
                rule.to_x = to.x;
                rule.to_y = to.y;
            }
            g_script.rules.push_back(rule);
            break;
        }
        case Op::DragTo:
            break;
        case Op::Hash:
            trace("hash", "%016llx lit %lld", static_cast<unsigned long long>(display_hash()),
                  static_cast<long long>(count_lit_pixels()));
            break;
        case Op::Probe:
            if (!run_script_probe()) fail(s, "this program has no probe of its screens");
            break;
        case Op::Glance:
            if (!run_script_glance()) fail(s, "this program has no probe of its screens");
            break;
        case Op::IfPicture:
            // a: the offset, b: the step after the block's end, bit: 1 runs
            // the block while the picture is not on show.
            if (picture_on_show(static_cast<uint32_t>(s.a)) == (s.bit != 0)) g_script.next = static_cast<size_t>(s.b);
            break;
        case Op::IfScreen: {
            const char* name = running_screen_name();
            if (!name) fail(s, "this program names no screens");
            if ((g_script.texts[static_cast<size_t>(s.a)] == name) == (s.bit != 0)) g_script.next = static_cast<size_t>(s.b);
            break;
        }
        case Op::End:
            break;
        case Op::Quit:
            g_script.running = false;
            request_quit();
            return;
        case Op::Serve: {
            // A request's process goes on with the request's lines, as a
            // run of the whole script would: the picture rules, the pointer
            // and the buttons as they stand.
            // Its lines are numbered on from this one's place.
            const int first_line = s.line;
            const std::string path = serve_runs(g_script.texts[static_cast<size_t>(s.a)]);
            std::string text, error;
            std::vector<Step> steps;
            std::vector<std::string> texts;
            if (!read_script_file(path, text)) std::_Exit(1);
            if (!parse_steps(text, steps, texts, error, first_line)) {
                std::fprintf(stderr, "korvanta: %s: %s\n", path.c_str(), error.c_str());
                std::_Exit(1);
            }
            g_script.steps = std::move(steps);
            g_script.texts = std::move(texts);
            g_script.next = 0;
            break;
        }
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
bool parse_number(std::string_view word, int64_t& v) {
    if (word.empty()) return false;
    // strtoll reads up to a NUL: a word holding one reads as its part before.
    const std::string s(word);
    char* end = nullptr;
    errno = 0;
    long long r = (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
                      ? std::strtoll(s.c_str() + 2, &end, 16)
                      : std::strtoll(s.c_str(), &end, 10);
    if (*end || errno == ERANGE || r > 0xFFFFFFFFll || r < -0x80000000ll) return false;
    v = r;
    return true;
}

int button_bit(std::string_view s, bool& ok) {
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

Step make_step(Op op, int line, int64_t a = 0, int64_t b = 0) {
    Step s;
    s.op = op;
    s.line = line;
    s.a = a;
    s.b = b;
    return s;
}

void add_key(std::vector<Step>& out, uint8_t code, int line) {
    out.push_back(make_step(Op::Key, line, code));
    out.push_back(make_step(Op::Wait, line, kNsPerTick));
    out.push_back(make_step(Op::Key, line, code | 0x80));
    out.push_back(make_step(Op::Wait, line, kNsPerTick));
}

// The blanks that part a line's words (those of the C locale's isspace).
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void split_words(std::string_view line, std::vector<std::string_view>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) ++i;
        if (i == line.size()) break;
        const size_t from = i;
        while (i < line.size() && !is_blank(line[i])) ++i;
        words.push_back(line.substr(from, i - from));
    }
}

} // namespace

namespace {

bool parse_steps(const std::string& text, std::vector<Step>& steps, std::vector<std::string>& texts, std::string& error,
                 int first_line) {
    // A line makes one step at most, but for a click (five) and a key (four,
    // typed text four a character): reserved for those, the steps of a long
    // script (a walk's run, tens of thousands) are not copied again and again
    // as they grow.
    steps.clear();
    texts.clear();
    steps.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1 +
                  4 * (count_words(text, "click") + count_words(text, "key")));
    int line = first_line - 1;
    int buttons = 0;
    std::vector<size_t> open_blocks;   // the if_picture steps whose end is still to come
    // The words of a line point into the text: a line costs no copies.
    std::vector<std::string_view> words;
    const std::string_view all(text);
    size_t at = 0;
    while (at < all.size()) {
        const size_t newline = all.find('\n', at);
        std::string_view raw = all.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at);
        at = newline == std::string_view::npos ? all.size() : newline + 1;
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (raw.size() > kMaxScriptLine) {
            error = "script line " + std::to_string(line) + ": longer than " + std::to_string(kMaxScriptLine) +
                    " characters";
            return false;
        }
        size_t start = raw.find_first_not_of(" \t");
        if (start == std::string_view::npos || raw[start] == '#') continue;
        split_words(raw, words);
        // A line of blanks of other kinds (form feeds, returns) says nothing.
        if (words.empty()) continue;
        const std::string_view cmd = words[0];
        const std::string_view* args = words.data() + 1;
        const size_t nargs = words.size() - 1;
        auto bad = [&](const char* why) {
            error = "script line " + std::to_string(line) + ": " + why;
            return false;
        };
        if (cmd == "type") {
            std::string_view rest = raw.substr(start + 4);
            if (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
            for (char c : rest) {
                uint8_t code;
                bool shift;
                if (!scan_code_for_char(c, code, shift)) return bad("cannot type that character");
                if (shift) steps.push_back(make_step(Op::Key, line, 0x2A));
                add_key(steps, code, line);
                if (shift) steps.push_back(make_step(Op::Key, line, 0xAA));
            }
            continue;
        }
        int64_t v1 = 0, v2 = 0;
        if (cmd == "wait") {
            if (nargs != 1 || !parse_number(args[0], v1) || v1 < 0) return bad("wait needs a tick count");
            steps.push_back(make_step(Op::Wait, line, v1 * kNsPerTick));
        } else if (cmd == "move") {
            if (nargs != 2 || !parse_number(args[0], v1) || !parse_number(args[1], v2))
                return bad("move needs X Y");
            steps.push_back(make_step(Op::Move, line, v1, v2));
        } else if (cmd == "down" || cmd == "up") {
            bool ok;
            int bit = button_bit(nargs == 0 ? std::string_view() : args[0], ok);
            if (!ok || nargs > 1) return bad("down/up take left or right");
            buttons = cmd == "down" ? (buttons | bit) : (buttons & ~bit);
            steps.push_back(make_step(Op::Buttons, line, buttons));
        } else if (cmd == "click") {
            if (nargs < 2 || nargs > 4 || !parse_number(args[0], v1) || !parse_number(args[1], v2))
                return bad("click needs X Y [left|right] [hold]");
            bool ok = true;
            int bit = nargs >= 3 ? button_bit(args[2], ok) : 1;
            int64_t hold = 2;
            if (!ok || (nargs == 4 && (!parse_number(args[3], hold) || hold < 0)))
                return bad("click needs X Y [left|right] [hold]");
            steps.push_back(make_step(Op::Move, line, v1, v2));
            steps.push_back(make_step(Op::Buttons, line, buttons | bit));
            steps.push_back(make_step(Op::Wait, line, hold * kNsPerTick));
            steps.push_back(make_step(Op::Buttons, line, buttons & ~bit));
            steps.push_back(make_step(Op::Wait, line, kNsPerTick));
        } else if (cmd == "drag") {
            int64_t x2 = 0, y2 = 0;
            if (nargs != 4 || !parse_number(args[0], v1) || !parse_number(args[1], v2) || !parse_number(args[2], x2) ||
                !parse_number(args[3], y2))
                return bad("drag needs X1 Y1 X2 Y2");
            steps.push_back(make_step(Op::Move, line, v1, v2));
            steps.push_back(make_step(Op::Buttons, line, buttons | 1));
            steps.push_back(make_step(Op::Wait, line, kNsPerTick));
            for (const auto& [px, py] : drag_points(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(x2),
                                                    static_cast<int>(y2))) {
                steps.push_back(make_step(Op::Move, line, px, py));
                steps.push_back(make_step(Op::Wait, line, kNsPerTick));
            }
            steps.push_back(make_step(Op::Buttons, line, buttons & ~1));
            steps.push_back(make_step(Op::Wait, line, kNsPerTick));
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            if (nargs != 1) return bad("key needs a name");
            uint8_t code = scan_code_by_name(args[0]);
            if (!code) return bad("unknown key name");
            if (cmd == "key") add_key(steps, code, line);
            else steps.push_back(make_step(Op::Key, line, cmd == "keydown" ? code : (code | 0x80)));
        } else if (cmd == "shot" || cmd == "window_shot") {
            if (nargs != 1) return bad("shot needs a file name");
            const std::string name(args[0]);
            if (!inside_shots_folder(name)) return bad("shot takes a file name inside the shots folder");
            steps.push_back(make_step(cmd == "shot" ? Op::Shot : Op::WindowShot, line,
                                      static_cast<int64_t>(texts.size())));
            texts.push_back(name);
        } else if (cmd == "wait_picture") {
            int64_t timeout = 6000;
            if (nargs == 0 || nargs > 2 || !parse_number(args[0], v1) ||
                (nargs == 2 && (!parse_number(args[1], timeout) || timeout <= 0)))
                return bad("wait_picture needs OFFSET [TIMEOUT]");
            steps.push_back(make_step(Op::WaitPicture, line, v1, timeout * kNsPerTick));
        } else if (cmd == "on_picture" && nargs == 7 && args[4] == "drag") {
            // on_picture OFFSET WAIT X Y drag X2 Y2
            int64_t wait = 0, y = 0, x2 = 0, y2 = 0;
            if (!parse_number(args[0], v1) || !parse_number(args[1], wait) || wait < 0 || !parse_number(args[2], v2) ||
                !parse_number(args[3], y) || !parse_number(args[5], x2) || !parse_number(args[6], y2))
                return bad("on_picture needs OFFSET WAIT X Y drag X2 Y2");
            Step s = make_step(Op::OnPicture, line, v1, wait * kNsPerTick);
            s.x = static_cast<int32_t>(v2);
            s.y = static_cast<int32_t>(y);
            s.bit = 1;
            steps.push_back(s);
            Step to = make_step(Op::DragTo, line);
            to.x = static_cast<int32_t>(x2);
            to.y = static_cast<int32_t>(y2);
            steps.push_back(to);
        } else if (cmd == "on_picture") {
            // on_picture OFFSET WAIT X Y [left|right]  /  on_picture OFFSET off
            int64_t wait = 0, y = 0;
            bool ok = true;
            const int bit = nargs == 5 ? button_bit(args[4], ok) : 1;
            if (nargs == 2 && args[1] == "off" && parse_number(args[0], v1)) {
                steps.push_back(make_step(Op::OnPicture, line, v1));
            } else if (nargs < 4 || nargs > 5 || !ok || !parse_number(args[0], v1) || !parse_number(args[1], wait) ||
                       wait < 0 || !parse_number(args[2], v2) || !parse_number(args[3], y)) {
                return bad("on_picture needs OFFSET WAIT X Y [left|right] or OFFSET off");
            } else {
                Step s = make_step(Op::OnPicture, line, v1, wait * kNsPerTick);
                // As the click's int: numbers up to 0xFFFFFFFF wrap as they always did.
                s.x = static_cast<int32_t>(v2);
                s.y = static_cast<int32_t>(y);
                s.bit = static_cast<int8_t>(bit);
                steps.push_back(s);
            }
        } else if (cmd == "probe" && nargs == 1 && args[0] == "screen") {
            steps.push_back(make_step(Op::Glance, line));
        } else if (cmd == "hash" || cmd == "probe") {
            if (nargs != 0) return bad("hash takes no arguments, probe none or screen");
            steps.push_back(make_step(cmd == "hash" ? Op::Hash : Op::Probe, line));
        } else if (cmd == "if_picture" || cmd == "unless_picture") {
            if (nargs != 1 || !parse_number(args[0], v1)) return bad("if_picture needs OFFSET");
            open_blocks.push_back(steps.size());
            Step s = make_step(Op::IfPicture, line, v1);
            s.bit = cmd == "unless_picture" ? 1 : 0;
            steps.push_back(s);
        } else if (cmd == "if_screen" || cmd == "unless_screen") {
            if (nargs != 1) return bad("if_screen needs a screen's name");
            open_blocks.push_back(steps.size());
            Step s = make_step(Op::IfScreen, line, static_cast<int64_t>(texts.size()));
            s.bit = cmd == "unless_screen" ? 1 : 0;
            steps.push_back(s);
            texts.emplace_back(args[0]);
        } else if (cmd == "end") {
            if (nargs != 0 || open_blocks.empty()) return bad("end closes no block");
            steps[open_blocks.back()].b = static_cast<int64_t>(steps.size()) + 1;
            open_blocks.pop_back();
            steps.push_back(make_step(Op::End, line));
        } else if (cmd == "quit") {
            steps.push_back(make_step(Op::Quit, line));
        } else if (cmd == "serve") {
            if (nargs != 1) return bad("serve needs a folder");
            steps.push_back(make_step(Op::Serve, line, static_cast<int64_t>(texts.size())));
            texts.emplace_back(args[0]);
        } else {
            return bad("unknown command");
        }
    }
    if (!open_blocks.empty()) {
        line = steps[open_blocks.back()].line;
        error = "script line " + std::to_string(line) + ": a block without its end";
        return false;
    }
    return true;
}

// The file's text, bounded; false (told on the console) when it cannot be
// read or is too large.
bool read_script_file(const std::string& path, std::string& text) {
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
    text.clear();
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
    return true;
}

} // namespace

bool script_parse(const std::string& text, std::string& error) {
    std::vector<Step> steps;
    std::vector<std::string> texts;
    if (!parse_steps(text, steps, texts, error, 1)) return false;
    script_stop();
    g_script.steps = std::move(steps);
    g_script.texts = std::move(texts);
    g_script.running = true;
    schedule_steps(now_ns());
    return true;
}

bool script_load(const std::string& path) {
    std::string text;
    if (!read_script_file(path, text)) return false;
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

namespace {

// A rule's click (or drag): its press waits while the script's lines or
// another rule hold a button, and the pointer stays the rule's until its
// release.
void click_by_rule(const PictureRule& rule, int generation) {
    if (!g_script.running || generation != g_script_generation) return;
    if (g_script.buttons != 0 || g_script.rule_buttons != 0) {
        schedule_at(now_ns() + kNsPerTick, [rule, generation] { click_by_rule(rule, generation); });
        return;
    }
    g_script.rule_buttons = rule.bit;
    g_script.x = rule.x;
    g_script.y = rule.y;
    deliver_mouse_pixels(rule.x, rule.y, rule.bit);
    std::vector<std::pair<int, int>> path;
    if (rule.drag) path = drag_points(rule.x, rule.y, rule.to_x, rule.to_y);
    // The drag's points a tick apart, the release a tick after the last.
    for (size_t k = 0; k < path.size(); ++k)
        schedule_at(now_ns() + static_cast<int64_t>(k + 1) * kNsPerTick, [p = path[k], generation] {
            if (!g_script.running || generation != g_script_generation) return;
            g_script.x = p.first;
            g_script.y = p.second;
            deliver_mouse_pixels(p.first, p.second, g_script.rule_buttons);
        });
    schedule_at(now_ns() + static_cast<int64_t>(path.size() + 2) * kNsPerTick, [generation] {
        if (!g_script.running || generation != g_script_generation) return;
        g_script.rule_buttons = 0;
        deliver_mouse_pixels(g_script.x, g_script.y, g_script.buttons);
    });
}

} // namespace

void script_picture_shown(uint32_t offset) {
    for (const PictureRule& r : g_script.rules) {
        if (r.offset != offset || !g_script.running) continue;
        trace("script", "on picture 0x%X click %d %d", offset, r.x, r.y);
        const PictureRule rule = r;
        const int generation = g_script_generation;
        schedule_at(now_ns() + rule.wait_ns, [rule, generation] { click_by_rule(rule, generation); });
    }
    if (!g_script.waiting_picture || offset != g_script.wanted) return;
    g_script.waiting_picture = false;
    if (g_script.timeout_handle >= 0) cancel_scheduled(g_script.timeout_handle);
    g_script.timeout_handle = -1;
    schedule_steps(now_ns());
}

} // namespace plat
