// The window back end: its key table and layout without a window, and the
// real window on a virtual X display against a headless run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/scancodes.h"
#include "platform/sdl_keymap.h"
#include "platform/sdl_library.h"
#include "platform/window_layout.h"
#include "test_support.h"
#include "screens/start_menu_layout.h"

extern char** environ;

namespace {

struct VirtualDisplay;

// The suite's X server: started by the first case that opens a window,
// kept for the suite's other cases and stopped after its last (starting a
// server costs more than a case's windows). A case's programs end with it
// (their scripts quit, or the case ends them); whatever a failed case left
// running goes with the server.
class PlatformWindow : public ::testing::Test {
protected:
    static void TearDownTestSuite();
    static std::filesystem::path display_log();
    // The running server, or none when it could not start (its log says why).
    static const VirtualDisplay* suite_display(const std::string& xvfb);
};

// A host key's name for a failure message (SDL is loaded on demand).
const char* window_test_key_name(SDL_Scancode key) {
    const plat::SdlLibrary* sdl = plat::load_sdl();
    return sdl ? sdl->GetScancodeName(key) : plat::sdl_load_error();
}

} // namespace

TEST_F(PlatformWindow, KeyMapGivesTheXtCodes) {
    struct Case {
        SDL_Scancode key;
        uint8_t code;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 0x01},       {SDL_SCANCODE_1, 0x02},           {SDL_SCANCODE_0, 0x0B},
        {SDL_SCANCODE_MINUS, 0x0C},        {SDL_SCANCODE_EQUALS, 0x0D},      {SDL_SCANCODE_BACKSPACE, 0x0E},
        {SDL_SCANCODE_TAB, 0x0F},          {SDL_SCANCODE_Q, 0x10},           {SDL_SCANCODE_P, 0x19},
        {SDL_SCANCODE_LEFTBRACKET, 0x1A},  {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_RETURN, 0x1C},
        {SDL_SCANCODE_LCTRL, 0x1D},        {SDL_SCANCODE_A, 0x1E},           {SDL_SCANCODE_L, 0x26},
        {SDL_SCANCODE_SEMICOLON, 0x27},    {SDL_SCANCODE_APOSTROPHE, 0x28},  {SDL_SCANCODE_GRAVE, 0x29},
        {SDL_SCANCODE_LSHIFT, 0x2A},       {SDL_SCANCODE_BACKSLASH, 0x2B},   {SDL_SCANCODE_NONUSHASH, 0x2B},
        {SDL_SCANCODE_Z, 0x2C},            {SDL_SCANCODE_M, 0x32},           {SDL_SCANCODE_COMMA, 0x33},
        {SDL_SCANCODE_PERIOD, 0x34},       {SDL_SCANCODE_SLASH, 0x35},       {SDL_SCANCODE_RSHIFT, 0x36},
        {SDL_SCANCODE_KP_MULTIPLY, 0x37},  {SDL_SCANCODE_LALT, 0x38},        {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_CAPSLOCK, 0x3A},     {SDL_SCANCODE_F1, 0x3B},          {SDL_SCANCODE_F10, 0x44},
        {SDL_SCANCODE_F11, 0x57},          {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_HOME, 0x47},         {SDL_SCANCODE_KP_7, 0x47},        {SDL_SCANCODE_UP, 0x48},
        {SDL_SCANCODE_KP_8, 0x48},         {SDL_SCANCODE_PAGEUP, 0x49},      {SDL_SCANCODE_KP_9, 0x49},
        {SDL_SCANCODE_KP_MINUS, 0x4A},     {SDL_SCANCODE_LEFT, 0x4B},        {SDL_SCANCODE_KP_4, 0x4B},
        {SDL_SCANCODE_KP_5, 0x4C},         {SDL_SCANCODE_RIGHT, 0x4D},       {SDL_SCANCODE_KP_6, 0x4D},
        {SDL_SCANCODE_KP_PLUS, 0x4E},      {SDL_SCANCODE_END, 0x4F},         {SDL_SCANCODE_KP_1, 0x4F},
        {SDL_SCANCODE_DOWN, 0x50},         {SDL_SCANCODE_KP_2, 0x50},        {SDL_SCANCODE_PAGEDOWN, 0x51},
        {SDL_SCANCODE_KP_3, 0x51},         {SDL_SCANCODE_INSERT, 0x52},      {SDL_SCANCODE_KP_0, 0x52},
        {SDL_SCANCODE_DELETE, 0x53},       {SDL_SCANCODE_KP_PERIOD, 0x53},   {SDL_SCANCODE_KP_ENTER, 0x1C},
        {SDL_SCANCODE_RCTRL, 0x1D},        {SDL_SCANCODE_RALT, 0x38},        {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
        {SDL_SCANCODE_LGUI, 0},            {SDL_SCANCODE_MUTE, 0},           {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::xt_scan_code(c.key), c.code) << window_test_key_name(c.key);
    EXPECT_EQ(plat::xt_scan_code(-1), 0);
    EXPECT_EQ(plat::xt_scan_code(SDL_NUM_SCANCODES), 0);
    // No host key sends a release code, a prefix byte or a code past F12.
    for (int k = 0; k < SDL_NUM_SCANCODES; ++k) EXPECT_LE(plat::xt_scan_code(k), 0x58) << k;
}

TEST_F(PlatformWindow, KeyMapRoundTripsThroughTheTypedCharacters) {
    // Every key that types a character on a US keyboard gives the scan code
    // the script's "type" uses for that character, and back.
    ASSERT_NE(plat::load_sdl(), nullptr) << plat::sdl_load_error();
    int checked = 0;
    for (int k = 0; k < SDL_NUM_SCANCODES; ++k) {
        const char* name = plat::sdl().GetScancodeName(static_cast<SDL_Scancode>(k));
        if (std::string(name).size() != 1 || k == SDL_SCANCODE_NONUSHASH) continue;
        char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        uint8_t code = 0;
        bool shift = false;
        ASSERT_TRUE(plat::scan_code_for_char(ch, code, shift)) << name;
        EXPECT_EQ(plat::xt_scan_code(k), code) << name;
        EXPECT_EQ(plat::scan_code_by_name(std::string(1, ch)), code) << name;
        ++checked;
    }
    EXPECT_EQ(checked, 47);   // 26 letters, 10 digits, 11 punctuation keys
}

TEST_F(PlatformWindow, KeyEventsSendMakeAndReleaseButNoRepeats) {
    struct Case {
        SDL_Scancode key;
        bool pressed, repeat;
        int sent;
    } cases[] = {
        {SDL_SCANCODE_H, true, false, 0x23},  {SDL_SCANCODE_H, true, true, -1},
        {SDL_SCANCODE_H, false, false, 0xA3}, {SDL_SCANCODE_F7, true, false, 0x41},
        {SDL_SCANCODE_RIGHT, false, false, 0xCD}, {SDL_SCANCODE_LGUI, true, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::key_event_code(c.key, c.pressed, c.repeat), c.sent) << window_test_key_name(c.key);
}

TEST_F(PlatformWindow, ScreenFitsTheWindowAndThePointerMapsBack) {
    struct Case {
        int out_w, out_h;
        plat::ViewRect view;
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},    {1280, 960, {0, 0, 1280, 960}},
        {1920, 1080, {320, 60, 1280, 960}}, {2000, 1500, {40, 30, 1920, 1440}},
        {320, 480, {0, 120, 320, 240}},  {600, 200, {167, 0, 266, 200}},
    };
    for (const Case& c : cases) {
        plat::ViewRect v = plat::fit_view(c.out_w, c.out_h);
        EXPECT_EQ(v.x, c.view.x) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(v.y, c.view.y) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(v.w, c.view.w) << c.out_w << "x" << c.out_h;
        EXPECT_EQ(v.h, c.view.h) << c.out_w << "x" << c.out_h;
        // Every game pixel's window point maps back to that pixel.
        for (int px : {0, 1, 319, 638, 639})
            for (int py : {0, 1, 239, 478, 479}) {
                int wx, wy, gx, gy;
                plat::game_to_window(v, px, py, wx, wy);
                plat::window_to_game(v, wx, wy, gx, gy);
                if (v.w >= 640) {
                    EXPECT_EQ(gx, px) << px;
                }
                if (v.h >= 480) {
                    EXPECT_EQ(gy, py) << py;
                }
            }
    }
    // Points beside the picture clamp to its edge.
    plat::ViewRect v = plat::fit_view(1920, 1080);
    int gx, gy;
    plat::window_to_game(v, 0, 0, gx, gy);
    EXPECT_EQ(gx, 0);
    EXPECT_EQ(gy, 0);
    plat::window_to_game(v, 1919, 1079, gx, gy);
    EXPECT_EQ(gx, 639);
    EXPECT_EQ(gy, 479);
    EXPECT_EQ(plat::default_scale(1920, 1080), 2);
    EXPECT_EQ(plat::default_scale(1280, 1024), 2);
    EXPECT_EQ(plat::default_scale(1024, 768), 1);
    EXPECT_EQ(plat::default_scale(640, 480), 1);
}

namespace {

std::string find_program(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t at = 0;
    while (at <= dirs.size()) {
        size_t end = dirs.find(':', at);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(at, end - at) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        at = end + 1;
    }
    return {};
}

// Starts a program with its output in a log file; inherited descriptors
// stay open in it (the X server writes its display number to one).
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extra_env,
            const std::string& log) {
    // The extra variables replace ones of the same name (a desktop's DISPLAY).
    std::vector<std::string> env = extra_env;
    for (char** e = environ; *e; ++e) {
        std::string var = *e;
        bool replaced = false;
        for (const auto& x : extra_env) replaced |= var.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
        if (!replaced) env.push_back(var);
    }
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits up to the given seconds for a child; its exit code, or -1.
int wait_for(pid_t pid, int seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (r < 0 || std::chrono::steady_clock::now() > until) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// An X server of its own on a free display, gone with the object.
struct VirtualDisplay {
    pid_t pid = -1;
    pid_t owner = getpid();
    int number = -1;

    bool start(const std::string& xvfb, const std::string& log) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"},
                    {}, log);
        close(fds[1]);
        std::string text;
        pollfd p{fds[0], POLLIN, 0};
        while (pid > 0 && text.find('\n') == std::string::npos && poll(&p, 1, 20000) > 0) {
            char buf[32];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            text.append(buf, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
        number = std::atoi(text.c_str());
        return true;
    }
    ~VirtualDisplay() {
        // Only the process that started the server stops it (a forked
        // child that exits runs the same destructors).
        if (pid > 0 && getpid() == owner) {
            kill(pid, SIGTERM);
            if (wait_for(pid, 10) < 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    }
};

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

// The environment of a windowed run on the virtual display. Under
// AddressSanitizer it runs without the leak check: at its exit SDL unloads
// libdbus and the GL driver (Mesa's swrast_dri.so) while they still hold
// memory, which then looks leaked; the driver's blocks carry no usable
// stack, so no suppression of those libraries alone can catch them. The
// headless runs of the same code keep the check.
std::vector<std::string> window_env(const VirtualDisplay& display) {
    std::string asan = "ASAN_OPTIONS=";
    if (const char* inherited = std::getenv("ASAN_OPTIONS")) asan += std::string(inherited) + ":";
    asan += "detect_leaks=0";
    return {"DISPLAY=:" + std::to_string(display.number), "SDL_AUDIODRIVER=dummy", asan};
}

// The game run twice side by side with NOVIDEO, headless and in a window
// of scale 1, each in a game folder of its own under dir (each writes its
// settings and marker), with the scripts given; the shots go to dir, the
// window run's trace to dir/window-trace.txt.
struct GameRuns {
    pid_t headless, window;
};
GameRuns spawn_game_runs(const std::filesystem::path& dir, const VirtualDisplay& display,
                         const std::string& headless_script, const std::string& window_script) {
    const std::filesystem::path headless_root = make_game_root(dir / "headless");
    const std::filesystem::path window_root = make_game_root(dir / "window");
    write_text_file(dir / "headless.txt", headless_script);
    write_text_file(dir / "window.txt", window_script);
    const pid_t headless = spawn({KORVANTA_BINARY, "--headless", "--root", headless_root.string(), "--script",
                                  (dir / "headless.txt").string(), "--shots", dir.string(), "NOVIDEO"},
                                 {}, (dir / "headless.log").string());
    const pid_t window = spawn({KORVANTA_BINARY, "--root", window_root.string(), "--scale", "1", "--script",
                                (dir / "window.txt").string(), "--shots", dir.string(), "--trace",
                                (dir / "window-trace.txt").string(), "NOVIDEO"},
                               window_env(display), (dir / "window.log").string());
    return {headless, window};
}

Picture load(const std::filesystem::path& p) {
    Picture pic;
    EXPECT_TRUE(plat::read_png_rgb(p.string(), pic.w, pic.h, pic.rgb)) << p;
    return pic;
}

std::unique_ptr<VirtualDisplay> g_suite_display;

} // namespace

void PlatformWindow::TearDownTestSuite() { g_suite_display.reset(); }

std::filesystem::path PlatformWindow::display_log() {
    return std::filesystem::path(KORVANTA_TEST_TMP) / "PlatformWindow-xvfb.log";
}

const VirtualDisplay* PlatformWindow::suite_display(const std::string& xvfb) {
    if (!g_suite_display) {
        std::filesystem::remove(display_log());
        g_suite_display = std::make_unique<VirtualDisplay>();
        g_suite_display->start(xvfb, display_log().string());
    }
    return g_suite_display->number >= 0 ? g_suite_display.get() : nullptr;
}

TEST_F(PlatformWindow, WindowShowsWhatTheHeadlessRunShows) {
    std::string xvfb = find_program("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the real-window test is skipped";
    auto dir = make_test_dir();
    const VirtualDisplay* display = suite_display(xvfb);
    ASSERT_NE(display, nullptr) << read_text_file(display_log());

    struct Case {
        const char* name;
        int pattern, scale;
    } cases[] = {{"screen-1x", 1, 1}, {"screen-2x", 1, 2}, {"film-1x", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path d = dir / c.name;
        std::filesystem::create_directories(d);
        write_text_file(d / "window.txt", "wait 30\nwindow_shot window.png\nquit\n");
        write_text_file(d / "headless.txt", "wait 30\nshot headless.png\n");
        std::string pattern = std::to_string(c.pattern);
        pid_t headless = spawn({KORVANTA_BINARY, "--headless", "--root", d.string(), "--pattern", pattern,
                                "--script", (d / "headless.txt").string(), "--shots", d.string()},
                               {}, (d / "headless.log").string());
        pid_t window = spawn({KORVANTA_BINARY, "--root", d.string(), "--pattern", pattern, "--scale",
                              std::to_string(c.scale), "--script", (d / "window.txt").string(), "--shots", d.string(),
                              "--trace", (d / "trace.txt").string()},
                             window_env(*display), (d / "window.log").string());
        ASSERT_EQ(wait_for(headless, 60), 0) << read_text_file(d / "headless.log");
        ASSERT_EQ(wait_for(window, 60), 0) << read_text_file(d / "window.log");
        EXPECT_NE(read_text_file(d / "trace.txt").find("quit"), std::string::npos);

        Picture h = load(d / "headless.png");
        Picture w = load(d / "window.png");
        ASSERT_EQ(w.w, 640 * c.scale);
        ASSERT_EQ(w.h, 480 * c.scale);
        // The window point at the centre of each source pixel shows that pixel.
        int wrong = 0;
        for (int y = 0; y < h.h; ++y)
            for (int x = 0; x < h.w; ++x) {
                int wx = (2 * x + 1) * w.w / (2 * h.w);
                int wy = (2 * y + 1) * w.h / (2 * h.h);
                if (std::memcmp(h.at(x, y), w.at(wx, wy), 3) != 0 && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " differs";
            }
        EXPECT_EQ(wrong, 0);
        if (c.scale == 1 && c.pattern == 1) {
            EXPECT_EQ(h.rgb, w.rgb);   // the same bytes, not just the same colours at the centres
        }
    }
}

// The start prints its lines before the video mode: the window shows them
// on the text screen from its first half second, as the headless run's
// text screen holds them, instead of a black window.
TEST_F(PlatformWindow, TheStartsLinesShowInTheWindowAtOnce) {
    std::string xvfb = find_program("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the real-window test is skipped";
    auto dir = make_test_dir();
    const VirtualDisplay* display = suite_display(xvfb);
    ASSERT_NE(display, nullptr) << read_text_file(display_log());
    const GameRuns runs = spawn_game_runs(dir, *display, "wait 40\nshot headless.png\nquit\n",
                                          "wait 40\nwindow_shot window.png\nquit\n");
    const pid_t headless = runs.headless, window = runs.window;
    ASSERT_EQ(wait_for(headless, 60), 0) << read_text_file(dir / "headless.log");
    ASSERT_EQ(wait_for(window, 60), 0) << read_text_file(dir / "window.log");
    Picture h = load(dir / "headless.png");
    Picture w = load(dir / "window.png");
    ASSERT_EQ(h.w, plat::kTextWidth);
    ASSERT_EQ(h.h, plat::kTextHeight);
    ASSERT_EQ(w.w, 640);
    ASSERT_EQ(w.h, 480);
    // The banner's line of text (the second text row) is lit, and each
    // window pixel shows the text pixel the window's stretch takes it from.
    int banner = 0, wrong = 0;
    for (int y = plat::kTextCellHeight; y < 2 * plat::kTextCellHeight; ++y)
        for (int x = 0; x < h.w; ++x) banner += h.at(x, y)[0] > 100;
    EXPECT_GT(banner, 200);
    for (int wy = 0; wy < w.h; ++wy)
        for (int wx = 0; wx < w.w; ++wx)
            if (std::memcmp(h.at(wx * h.w / w.w, wy * h.h / w.h), w.at(wx, wy), 3) != 0 && ++wrong <= 5)
                ADD_FAILURE() << "window pixel " << wx << "," << wy << " differs";
    EXPECT_EQ(wrong, 0);
}

TEST_F(PlatformWindow, HostQuitLeavesThroughTheOrderlyExit) {
    std::string xvfb = find_program("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the real-window test is skipped";
    auto dir = make_test_dir();
    const VirtualDisplay* display = suite_display(xvfb);
    ASSERT_NE(display, nullptr) << read_text_file(display_log());
    const std::filesystem::path root = make_game_root(dir);
    write_text_file(dir / "s.txt", "wait 10\n");
    // The desktop's quit (closing the window, or a termination signal, which
    // SDL turns into the same request) ends the run through its quit path.
    pid_t window = spawn({KORVANTA_BINARY, "--root", root.string(), "--script", (dir / "s.txt").string(), "--trace",
                          (dir / "trace.txt").string(), "NOVIDEO"},
                         window_env(*display), (dir / "window.log").string());
    ASSERT_GT(window, 0);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (read_text_file(dir / "trace.txt").find("script-end") == std::string::npos &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(window, SIGTERM);
    EXPECT_EQ(wait_for(window, 30), 0) << read_text_file(dir / "window.log");
    EXPECT_NE(read_text_file(dir / "trace.txt").find(" quit"), std::string::npos) << read_text_file(dir / "trace.txt");
}

TEST_F(PlatformWindow, TheStartMenuInAWindowIsTheHeadlessOne) {
    std::string xvfb = find_program("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the real-window test is skipped";
    auto dir = make_test_dir();
    const VirtualDisplay* display = suite_display(xvfb);
    ASSERT_NE(display, nullptr) << read_text_file(display_log());
    // The entries slide in frame by frame, and a sanitizer build on a busy
    // machine was seen mid-slide after 4 seconds: the window run takes a
    // picture every second for 12 seconds, and the first that shows the
    // settled menu ends it (through the desktop's quit); an idle machine
    // has the menu in the first. Without one, the last is the one checked.
    constexpr int kWindowShots = 12;
    std::string window_script = kStartMenuIn;
    for (int shot = 1; shot <= kWindowShots; ++shot)
        window_script += "wait 100\nwindow_shot window-" + std::to_string(shot) + ".png\n";
    const GameRuns runs = spawn_game_runs(dir, *display, std::string(kStartMenuIn) + "wait 1200\nshot headless.png\n",
                                          window_script + "quit\n");
    const pid_t headless = runs.headless, window = runs.window;
    ASSERT_GT(window, 0);
    ASSERT_EQ(wait_for(headless, 60), 0) << read_text_file(dir / "headless.log");
    Picture h = load(dir / "headless.png");
    // The same menu, its pieces in place; only the pointer may stand
    // elsewhere (the host's pointer can move the game's in the window).
    auto differing = [&h](const Picture& w) {
        int wrong = 0;
        for (size_t i = 0; i < h.rgb.size() && i < w.rgb.size(); i += 3)
            if (std::memcmp(&h.rgb[i], &w.rgb[i], 3) != 0) ++wrong;
        return wrong;
    };
    // The entries' labels: light text on each entry's plate.
    auto light_in_label = [](const Picture& w, const MainMenuEntry& m) {
        int light = 0;
        for (int y = m.y + 6; y < m.y + kEntryHeight - 6; ++y)
            for (int x = kEntryX + 20; x < kEntryX + 160; ++x)
                if (w.at(x, y)[0] > 200 && w.at(x, y)[1] > 200) ++light;
        return light;
    };
    auto settled = [&](const Picture& w) {
        if (w.w != 640 || w.h != 480 || differing(w) >= 2 * 16 * 20) return false;
        for (const MainMenuEntry& m : kMainMenuEntryTable)
            if (light_in_label(w, m) <= 40) return false;
        return true;
    };
    // A picture is whole once its trace line is written.
    Picture w;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int shot = 1; shot <= kWindowShots && std::chrono::steady_clock::now() < until;) {
        const std::string name = "window-" + std::to_string(shot) + ".png";
        if (read_text_file(dir / "window-trace.txt").find(" window-shot " + name + "\n") == std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        w = load(dir / name);
        ++shot;
        if (settled(w)) {
            if (shot <= kWindowShots) kill(window, SIGTERM);
            break;
        }
    }
    ASSERT_EQ(wait_for(window, 60), 0) << read_text_file(dir / "window.log");
    ASSERT_EQ(w.w, 640);
    ASSERT_EQ(w.h, 480);
    EXPECT_LT(differing(w), 2 * 16 * 20) << "pixels that differ";
    for (const MainMenuEntry& m : kMainMenuEntryTable) EXPECT_GT(light_in_label(w, m), 40) << m.label;
}
