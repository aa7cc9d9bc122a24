#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <vector>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "platform/text_screen.h"
#include "platform/trace.h"
#include "program_run_support.h"
#include "test_support.h"

namespace {

int g_ticks = 0;
void count_tick() { ++g_ticks; }

struct MouseEvent {
    int buttons, x, y;
    int64_t tick;
};
std::vector<MouseEvent> g_mouse;
void record_mouse(int b, int x, int y) { g_mouse.push_back({b, x, y, plat::now_ticks()}); }

std::vector<uint8_t> g_keys;
void record_key(uint8_t c) { g_keys.push_back(c); }

// Runs the platform's script to its end, recording the mouse and the keys.
void run_script_recording_input() {
    g_mouse.clear();
    g_keys.clear();
    plat::mouse_reset();
    plat::mouse_install(record_mouse);
    plat::keyboard_install(record_key);
    int timer = plat::timer_register(count_tick);
    plat::timer_start(timer);
    while (!plat::quit_requested()) plat::pump();
}

} // namespace

TEST(Platform, RetracesMoveVirtualTimeAndDeliverTicks) {
    HeadlessPlatform run;
    g_ticks = 0;
    int timer = plat::timer_register(count_tick);
    ASSERT_GE(timer, 0);
    plat::timer_set_frequency(timer, 100);
    plat::timer_start(timer);

    plat::set_mode(plat::Mode::Vga640);
    uint8_t* mem = plat::display_memory();
    for (int i = 0; i < plat::kScreenBytes; ++i) mem[i] = static_cast<uint8_t>(i % 251);
    uint8_t pal[768];
    for (int i = 0; i < 768; ++i) pal[i] = static_cast<uint8_t>((i * 7) & 63);
    for (int i = 0; i < 11; ++i) {
        plat::wait_vsync_start();
        plat::set_dac(0, 256, pal);
    }
    // Eleven retraces at 60 Hz: 11/60 s, during which the 100 Hz timer ran 18 times.
    EXPECT_EQ(plat::now_ns(), 11 * plat::kNsPerSecond / 60);
    EXPECT_EQ(g_ticks, 18);
    EXPECT_EQ(plat::dac_write_count(), 11u);
    uint64_t h = plat::display_hash();
    EXPECT_EQ(h, plat::display_hash());
    mem[1000] ^= 1;
    EXPECT_NE(h, plat::display_hash());
    mem[1000] ^= 1;
    EXPECT_EQ(h, plat::display_hash());

    // A stopped timer is silent; frequencies change the rate.
    plat::timer_stop(timer);
    plat::delay_ms(100);
    EXPECT_EQ(g_ticks, 18);
    plat::timer_set_frequency(timer, 25);
    plat::timer_start(timer);
    plat::delay_ms(1000);
    EXPECT_EQ(g_ticks, 18 + 25);
}

TEST(Platform, ScriptedClickArrivesInDriverCoordinates) {
    HeadlessPlatform run(false, "wait 5\nclick 100 50\nkey H\nwait 3\n");
    run_script_recording_input();

    ASSERT_EQ(g_mouse.size(), 3u);  // move, press, release
    EXPECT_EQ(g_mouse[0].x, 800);
    EXPECT_EQ(g_mouse[0].y, 400);
    EXPECT_EQ(g_mouse[0].tick, 5);
    EXPECT_EQ(g_mouse[1].buttons, 1);
    EXPECT_EQ(g_mouse[2].buttons, 0);
    EXPECT_EQ(g_mouse[2].tick, 7);
    ASSERT_EQ(g_keys.size(), 2u);
    EXPECT_EQ(g_keys[0], 0x23);
    EXPECT_EQ(g_keys[1], 0xA3);
}

TEST(Platform, EachScriptLineIsReadForItsOwnWordsAlone) {
    // The lines are read through one stream and one list of words: a line
    // after a longer one, or one with more words, takes none of them (a
    // word left over would make the plain click a right one held 6 ticks,
    // or refuse it and the hash as having too many words).
    HeadlessPlatform run(false,
                         "   click 100 50 right 6\nif_picture      0x00123456\nkey Q\nend\n"
                         "\tclick 20 30\nhash\nkey H\nwait 3\n");
    run_script_recording_input();

    ASSERT_EQ(g_mouse.size(), 6u);   // move, press, release twice
    EXPECT_EQ(g_mouse[0].x, 800);
    EXPECT_EQ(g_mouse[1].buttons, 2);
    EXPECT_EQ(g_mouse[2].buttons, 0);
    EXPECT_EQ(g_mouse[2].tick - g_mouse[1].tick, 6);
    EXPECT_EQ(g_mouse[3].x, 160);
    EXPECT_EQ(g_mouse[3].y, 240);
    EXPECT_EQ(g_mouse[4].buttons, 1);
    EXPECT_EQ(g_mouse[5].buttons, 0);
    EXPECT_EQ(g_mouse[5].tick - g_mouse[4].tick, 2);
    EXPECT_EQ(g_keys, (std::vector<uint8_t>{0x23, 0xA3}));   // H only: the picture is not shown
}

TEST(Platform, MouseRangeLimitsThePointer) {
    HeadlessPlatform run(false, "move 639 479\n");
    g_mouse.clear();
    plat::mouse_install(record_mouse);
    plat::mouse_set_range_x(0, 640 * 8 - 16);
    plat::mouse_set_range_y(0, 480 * 8 - 16);
    while (!plat::quit_requested()) plat::pump();
    ASSERT_EQ(g_mouse.size(), 1u);
    EXPECT_EQ(g_mouse[0].x >> 3, 638);
    EXPECT_EQ(g_mouse[0].y >> 3, 478);
}

TEST(Platform, ScriptWaitsForAPicture) {
    HeadlessPlatform run(false, "wait_picture 0x9C768F 500\nkey Esc\n");
    g_keys.clear();
    plat::keyboard_install(record_key);
    plat::schedule_at(30 * plat::kNsPerTick, [] { plat::note_picture(0x1234); });
    plat::schedule_at(40 * plat::kNsPerTick, [] { plat::note_picture(0x9C768F); });
    while (!plat::quit_requested()) plat::pump();
    ASSERT_EQ(g_keys.size(), 2u);
    EXPECT_EQ(plat::now_ticks(), 42);
    EXPECT_NE(run.trace_text().find("40 picture 0x9C768F"), std::string::npos);
}

TEST(Platform, ScriptWaitForThePictureOnShowGoesOnAtOnce) {
    // (picture loaded before the script, picture waited for, key at tick)
    struct Case {
        const char* name;
        bool load_first;
        uint32_t wanted;
        int64_t key_tick;
    } cases[] = {
        {"the picture shown now", true, 0x9C768F, 0},
        {"another picture shown", true, 0x1234, 40},
        {"no picture yet, offset 0", false, 0, 40},
    };
    for (const Case& c : cases) {
        HeadlessPlatform run;
        g_keys.clear();
        plat::keyboard_install(record_key);
        if (c.load_first) plat::note_picture(0x9C768F);
        std::string error;
        char script[64];
        std::snprintf(script, sizeof script, "wait_picture 0x%X 500\nkey Esc\n", c.wanted);
        ASSERT_TRUE(plat::script_parse(script, error)) << error;
        plat::schedule_at(40 * plat::kNsPerTick, [&] { plat::note_picture(c.wanted); });
        int64_t key_tick = -1;
        while (!plat::quit_requested() && plat::now_ticks() < 600) {
            plat::pump();
            if (key_tick < 0 && !g_keys.empty()) key_tick = plat::now_ticks();
        }
        EXPECT_EQ(key_tick, c.key_tick) << c.name;
    }
}

// A block runs only while its picture is (if_picture) or is not
// (unless_picture) the one loaded last; blocks nest.
TEST(Platform, ScriptBlocksRunByThePictureOnShow) {
    struct Case {
        const char* name;
        uint32_t shown;   // 0: no picture loaded
        std::vector<uint8_t> keys;
    } cases[] = {
        {"the block's picture", 0x10, {0x1E, 0x9E, 0x20, 0xA0}},
        {"another picture", 0x20, {0x30, 0xB0}},
        {"no picture yet", 0, {0x30, 0xB0}},
    };
    for (const Case& c : cases) {
        HeadlessPlatform run;
        g_keys.clear();
        plat::keyboard_install(record_key);
        if (c.shown != 0) plat::note_picture(c.shown);
        std::string error;
        ASSERT_TRUE(plat::script_parse("if_picture 0x10\nkey A\nunless_picture 0x20\nkey D\nend\nend\n"
                                       "unless_picture 0x10\nkey B\nend\n",
                                       error))
            << error;
        while (!plat::quit_requested()) plat::pump();
        EXPECT_EQ(g_keys, c.keys) << c.name;
    }
}

// A rule's click and the script's own clicks share one pointer, as a
// player's hand does: whichever presses first lets go where its click or
// drag ends before the other moves, presses or lets go, so a box's answer
// is never dragged off its button by a click of the script's lines in the
// same ticks, nor a held press let go by a rule. Each case: a box at tick
// 1 whose rule answers it at tick 10, and the script's own click or drag.
struct Click {
    int x, y, to_x, to_y;   // where it presses and where it lets go
    bool operator==(const Click&) const = default;
    friend void PrintTo(const Click& c, std::ostream* os) { *os << c.x << "," << c.y << "->" << c.to_x << "," << c.to_y; }
};
TEST(Platform, ARulesClickAndTheScriptsOwnClickEachLandWhole) {
    const Click answer{376, 230, 376, 230}, own{500, 330, 500, 330};
    struct Case {
        const char* name;
        const char* script;
        std::vector<Click> clicks;   // in order
    } cases[] = {
        {"in the same tick", "wait 10\nclick 500 330\nwait 20\n", {own, answer}},
        {"the script's press held", "wait 9\nclick 500 330\nwait 20\n", {own, answer}},
        {"the rule's press held", "wait 11\nclick 500 330\nwait 20\n", {answer, own}},
        {"a long hold", "wait 5\nclick 500 330 left 30\nwait 20\n", {own, answer}},
        {"a drag", "wait 8\ndrag 172 19 430 19\nwait 20\n", {{172, 19, 430, 19}, answer}},
    };
    for (const Case& c : cases) {
        HeadlessPlatform run;
        std::string error;
        ASSERT_TRUE(plat::script_parse(std::string("on_picture 0x26F754 9 376 230\n") + c.script, error)) << error;
        plat::schedule_at(plat::kNsPerTick, [] { plat::note_box(0x26F754, ""); });
        run_script_recording_input();
        std::vector<Click> clicks;
        for (size_t k = 0; k < g_mouse.size(); ++k) {
            if (g_mouse[k].buttons == 0 || (k > 0 && g_mouse[k - 1].buttons != 0)) continue;
            size_t up = k + 1;
            while (up < g_mouse.size() && g_mouse[up].buttons != 0) ++up;
            ASSERT_LT(up, g_mouse.size()) << c.name;
            clicks.push_back({g_mouse[k].x / 8, g_mouse[k].y / 8, g_mouse[up].x / 8, g_mouse[up].y / 8});
        }
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

// The same by the name the program gives its running screen.
TEST(Platform, ScriptBlocksRunByTheScreenOnShow) {
    HeadlessPlatform run;
    g_keys.clear();
    plat::keyboard_install(record_key);
    plat::set_screen_name_source([] { return "BANK.HLP"; });
    std::string error;
    ASSERT_TRUE(plat::script_parse("if_screen BANK.HLP\nkey A\nend\nif_screen MERCH.HLP\nkey B\nend\n"
                                   "unless_screen MERCH.HLP\nkey D\nend\n",
                                   error))
        << error;
    while (!plat::quit_requested()) plat::pump();
    EXPECT_EQ(g_keys, (std::vector<uint8_t>{0x1E, 0x9E, 0x20, 0xA0}));
    EXPECT_FALSE(plat::script_parse("if_screen\nend\n", error));
}

// The trace's lines wait for their tick's end, in a buffer: they come out
// whole and in order however many and however long they are, and the file
// never shows part of a line.
TEST(Platform, TraceLinesComeOutWholeAtTheirTicksEnd) {
    HeadlessPlatform run;
    std::string expected;
    const std::string long_details(100'000, 'x');
    for (int i = 0; i < 5'000; ++i) {
        plat::trace("line", "%d of many", i);
        expected += "0 line " + std::to_string(i) + " of many\n";
        if (i == 2'500) {
            plat::trace("long", "%s", long_details.c_str());
            plat::trace_mark("mark");
            expected += "0 long " + long_details + "\n0 mark\n";
        }
    }
    const std::string before = read_text_file(run.dir / "trace.txt");
    EXPECT_EQ(expected.compare(0, before.size(), before), 0);
    EXPECT_TRUE(before.empty() || before.back() == '\n');
    EXPECT_LT(before.size(), expected.size());   // the tick's last lines still wait
    plat::wait_until(2 * plat::kNsPerTick);
    EXPECT_EQ(read_text_file(run.dir / "trace.txt"), expected);
}

// A run that ends abnormally keeps every line traced before its end: an
// abort, a bad access, the watchdog's end of a loop that never pumps, a
// fatal fault. (A sanitizer's report ends it the same way as a bad access.)
TEST(Platform, ARunEndedAbnormallyKeepsItsTraceLines) {
    const std::filesystem::path dir = make_test_dir();
    const auto start = [&](const char* name, const char* watchdog) {
        if (watchdog) setenv("KORVANTA_WATCHDOG", watchdog, 1);
        else unsetenv("KORVANTA_WATCHDOG");
        plat::Options o;
        o.headless = true;
        o.trace = (dir / name).string();
        plat::startup(o);
        for (int i = 0; i < 3; ++i) plat::trace("before-end", "%d", i);
    };
    EXPECT_DEATH((start("abort.txt", nullptr), std::abort()), "");
    EXPECT_DEATH((start("access.txt", nullptr), std::raise(SIGSEGV)), "");
    EXPECT_DEATH(
        {
            start("watchdog.txt", "1");
            for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        },
        "no time passed");
    EXPECT_EXIT((start("fatal.txt", nullptr), plat::fatal("the end")), testing::ExitedWithCode(1), "the end");
    for (const char* name : {"abort.txt", "access.txt", "watchdog.txt", "fatal.txt"}) {
        const std::string trace = read_text_file(dir / name);
        EXPECT_EQ(trace.rfind("0 before-end 0\n0 before-end 1\n0 before-end 2\n", 0), 0u) << name << ": " << trace;
    }
    EXPECT_NE(read_text_file(dir / "fatal.txt").find("0 fatal the end\n"), std::string::npos);
}

// Shots and screen names are kept apart from the steps: each line keeps
// its own name, whichever blocks run or are skipped between them; and a line
// of blanks of other kinds (a form feed) says nothing, where it once ran the
// line before it again.
TEST(Platform, ScriptNamesStayWithTheirLines) {
    HeadlessPlatform run(false,
                         "shot a.png\nif_screen BANK.HLP\nshot inner.png\nend\n"
                         "unless_screen BANK.HLP\nshot skipped.png\nend\nhash\n\f\n \v\r\nshot b.png\n");
    plat::set_screen_name_source([] { return "BANK.HLP"; });
    plat::set_mode(plat::Mode::Vga640);
    while (!plat::quit_requested()) plat::pump();
    const std::string trace = run.trace_text();
    std::vector<std::string> shots;
    for (const std::string& line : trace_lines_after(trace, "shot ")) shots.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "inner.png", "b.png"})) << trace;
    EXPECT_EQ(trace_lines_after(trace, "hash ").size(), 1u) << trace;
}

// The display's hash comes with how many pixels are not black: a screen
// left black reads 0.
TEST(Platform, ScriptHashCountsLitPixels) {
    HeadlessPlatform run(false, "hash\n");
    plat::set_mode(plat::Mode::Vga640);
    const uint8_t white[3] = {63, 63, 63};
    plat::set_dac(7, 1, white);
    std::fill_n(plat::display_memory(), 100, uint8_t{7});
    while (!plat::quit_requested()) plat::pump();
    EXPECT_NE(run.trace_text().find(" lit 100\n"), std::string::npos) << run.trace_text();
    EXPECT_EQ(plat::count_lit_pixels(), 100);
    plat::display_enable(false);
    EXPECT_EQ(plat::count_lit_pixels(), 0);
}

// The lit count agrees with what the screen shows pixel by pixel, whether
// the palette has a few dark colours, a few lit ones or many of each, and
// in long runs of one colour as well as in a changing pattern.
TEST(Platform, LitPixelsAreThoseTheScreenShowsInAColour) {
    HeadlessPlatform run;
    struct Case {
        const char* palette;
        int dark_colours;   // colours 0 .. dark_colours - 1 are black, the rest lit
    };
    const Case cases[] = {{"one dark colour", 1}, {"four dark colours", 4}, {"five dark colours", 5},
                          {"half of them dark", 128}, {"four lit colours", 252}, {"one lit colour", 255},
                          {"all dark", 256}, {"none dark", 0}};
    for (const plat::Mode mode : {plat::Mode::Vga640, plat::Mode::Movie320}) {
        plat::set_mode(mode);
        uint8_t* pixels = mode == plat::Mode::Movie320 ? plat::movie_page(0) : plat::display_memory();
        const int n = mode == plat::Mode::Movie320 ? plat::kMoviePageBytes : plat::kScreenBytes;
        // The first rows all of colour 0 (over a thousand words of it), then
        // every colour in turn, the last pixel colour 3.
        for (int i = 0; i < n; ++i) pixels[i] = i < 10000 ? 0 : static_cast<uint8_t>((i * 131) >> 3);
        pixels[n - 1] = 3;
        for (const Case& c : cases) {
            uint8_t palette[768];
            for (int colour = 0; colour < 256; ++colour)
                for (int k = 0; k < 3; ++k)
                    palette[colour * 3 + k] = colour < c.dark_colours ? 0 : static_cast<uint8_t>(k == 1 ? 1 + colour % 63 : 0);
            plat::set_dac(0, 256, palette);
            int w = 0, h = 0;
            std::vector<uint8_t> rgb(static_cast<size_t>(plat::kScreenBytes) * 3);
            plat::render_rgb(w, h, rgb.data());
            int64_t lit = 0;
            for (int i = 0; i < w * h; ++i) lit += (rgb[i * 3] | rgb[i * 3 + 1] | rgb[i * 3 + 2]) != 0 ? 1 : 0;
            EXPECT_EQ(plat::count_lit_pixels(), lit) << c.palette << (mode == plat::Mode::Movie320 ? ", film page" : "");
        }
    }
}

// The hash tells apart each thing that changes what the screen shows: a
// pixel anywhere (the last one too), a colour of the DAC, the display
// switched off, the mode, the film page shown.
TEST(Platform, DisplayHashChangesWithEachPartOfTheDisplay) {
    HeadlessPlatform run;
    plat::set_mode(plat::Mode::Vga640);
    uint8_t* mem = plat::display_memory();
    for (int i = 0; i < plat::kScreenBytes; ++i) mem[i] = static_cast<uint8_t>(i % 251);
    const uint64_t start = plat::display_hash();
    const uint8_t grey[3] = {20, 20, 20}, black[3] = {0, 0, 0};
    const std::vector<std::pair<const char*, std::function<void(bool)>>> changes = {
        {"the first pixel", [&](bool) { mem[0] ^= 0x80; }},
        {"the last pixel", [&](bool) { mem[plat::kScreenBytes - 1] ^= 1; }},
        {"a colour", [&](bool on) { plat::set_dac(255, 1, on ? grey : black); }},
        {"the display off", [&](bool on) { plat::display_enable(!on); }},
    };
    for (const auto& [what, change] : changes) {
        change(true);
        EXPECT_NE(plat::display_hash(), start) << what;
        change(false);
        EXPECT_EQ(plat::display_hash(), start) << what;
    }
    plat::set_mode(plat::Mode::Movie320);
    const uint64_t blank_film = plat::display_hash();
    plat::movie_page(1)[0] = 9;
    EXPECT_EQ(plat::display_hash(), blank_film);   // the page not shown
    plat::movie_show_page(1);
    EXPECT_NE(plat::display_hash(), blank_film);
    plat::set_mode(plat::Mode::Vga640);
    EXPECT_NE(plat::display_hash(), blank_film);   // the same blank memory and DAC in another mode
}

// What the start prints lands on the text screen as the BIOS's teletype
// put it, and the text mode shows it: light characters on black.
TEST(Platform, TextScreenTakesThePrintedLinesAndShowsThem) {
    HeadlessPlatform run;
    ASSERT_EQ(plat::mode(), plat::Mode::Text);
    EXPECT_EQ(plat::count_lit_pixels(), 2 * plat::kTextCellWidth);   // the cursor alone
    plat::console_write("\u2500\u2500 Start\n\u00e4x");
    EXPECT_EQ(plat::text_character(0, 0), 0xC4);
    EXPECT_EQ(plat::text_character(1, 0), 0xC4);
    EXPECT_EQ(plat::text_character(3, 0), 'S');
    EXPECT_EQ(plat::text_character(0, 1), '?');   // no glyph of the code page here
    EXPECT_EQ(plat::text_character(1, 1), 'x');
    const int64_t lit = plat::count_lit_pixels();
    EXPECT_GT(lit, 8 * 6);
    int w = 0, h = 0;
    std::vector<uint8_t> rgb(static_cast<size_t>(plat::kScreenBytes) * 3);
    plat::render_rgb(w, h, rgb.data());
    EXPECT_EQ(w, plat::kTextWidth);
    EXPECT_EQ(h, plat::kTextHeight);
    // The box line runs through its cell; the lit pixels are light grey.
    const uint8_t* middle = &rgb[(7 * static_cast<size_t>(w) + 4) * 3];
    EXPECT_EQ(middle[0], 170);
    EXPECT_EQ(middle[0], middle[2]);
    // A line longer than the screen wraps; writing past the last row
    // scrolls the screen up by a row.
    plat::console_write(std::string(plat::kTextColumns + 1, 'a'));
    EXPECT_EQ(plat::text_character(plat::kTextColumns - 1, 1), 'a');
    EXPECT_EQ(plat::text_character(2, 2), 'a');
    for (int i = 0; i < plat::kTextRows; ++i) plat::console_printf("line %d\n", i);
    EXPECT_EQ(plat::text_character(5, plat::kTextRows - 2), '2');
    EXPECT_EQ(plat::text_character(6, plat::kTextRows - 2), '4');
    // Off, the screen shows black; a graphics mode shows its memory.
    plat::display_enable(false);
    EXPECT_EQ(plat::count_lit_pixels(), 0);
    plat::display_enable(true);
    const uint64_t text_hash = plat::display_hash();
    plat::console_write("!");
    EXPECT_NE(plat::display_hash(), text_hash);
    plat::set_mode(plat::Mode::Vga640);
    EXPECT_EQ(plat::count_lit_pixels(), 0);
}

TEST(Platform, ScriptErrorsNameTheLine) {
    HeadlessPlatform run;
    std::string error;
    EXPECT_FALSE(plat::script_parse("wait 3\nclick 1\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos);
    EXPECT_FALSE(plat::script_parse("key NoSuchKey\n", error));
    EXPECT_FALSE(plat::script_parse("jump\n", error));
    for (const char* unbalanced : {"if_picture 0x10\nkey A\n", "end\n", "if_picture\nend\n", "probe 1\n",
                                   "if_picture 0x10\nend\nend\n"})
        EXPECT_FALSE(plat::script_parse(unbalanced, error)) << unbalanced;
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    // A standing click on a picture: OFFSET WAIT X Y [button], or OFFSET off.
    const struct {
        const char* text;
        bool ok;
    } rules[] = {{"on_picture 0x26F754 40 376 230\n", true},  {"on_picture 0x26F754 40 376 230 right\n", true},
                 {"on_picture 0x26F754 off\n", true},         {"on_picture 0x26F754 40 376\n", false},
                 {"on_picture 0x26F754 -1 376 230\n", false}, {"on_picture 0x26F754 40 376 230 middle\n", false},
                 {"on_picture off\n", false},                 {"on_picture 0x26F754 40 376 230 left 2\n", false}};
    for (const auto& r : rules) EXPECT_EQ(plat::script_parse(r.text, error), r.ok) << r.text << error;
    plat::script_stop();
}

TEST(Platform, ScheduledEventsRunInTimeOrder) {
    HeadlessPlatform run;
    std::vector<int> order;
    int cancelled = plat::schedule_at(20, [&] { order.push_back(99); });
    plat::schedule_at(30, [&] { order.push_back(3); });
    plat::schedule_at(10, [&] { order.push_back(1); });
    plat::cancel_scheduled(cancelled);
    // The freed handle is reused; the cancelled event must not fire it early.
    plat::schedule_at(50, [&] { order.push_back(5); });
    plat::post([&] { order.push_back(0); });
    plat::wait_until(100);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 5}));
}

TEST(Platform, CancellingARunEventSparesTheEventThatReusesItsHandle) {
    HeadlessPlatform run;
    std::vector<int> order;
    int first = plat::schedule_at(10, [&] { order.push_back(1); });
    plat::wait_until(15);
    // The slot of the event that ran is free and taken again.
    plat::schedule_at(20, [&] { order.push_back(2); });
    plat::cancel_scheduled(first);   // a holder that kept its old handle
    plat::cancel_scheduled(first);
    int third = plat::schedule_at(30, [&] { order.push_back(3); });
    plat::cancel_scheduled(third);
    plat::schedule_at(40, [&] { order.push_back(4); });
    plat::cancel_scheduled(third);
    plat::wait_until(100);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
}

TEST(Platform, ScriptNumbersOutOfRangeAreRefused) {
    HeadlessPlatform run;
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"wait 4294967295\n", true},
        {"wait 4294967296\n", false},
        {"wait 99999999999999999999\n", false},
        {"wait 9223372036854775807\n", false},
        {"click 1 1 left 1000000000000000000\n", false},
        {"wait_picture 0xFFFFFFFF 100\n", true},
        {"wait_picture 0x100000000\n", false},
        {"wait_picture 0x10 92233720368547758\n", false},
        {"move -2147483648 4294967295\n", true},
        {"move -2147483649 0\n", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(plat::script_parse(c.text, error), c.ok) << c.text << error;
    }
    plat::script_stop();
}

// Lines that would write outside the shots folder or cost without bound
// are refused when the script is read.
TEST(Platform, ScriptLinesReachingOutsideOrWithoutBoundAreRefused) {
    HeadlessPlatform run;
    const struct {
        std::string text;
        bool ok;
    } cases[] = {
        {"shot one.png\n", true},
        {"shot sub/one.png\n", true},
        {"shot ../../x.png\n", false},
        {"shot sub/../../x.png\n", false},
        {"shot /tmp/x.png\n", false},
        {"window_shot ../x.png\n", false},
        {"hash extra words\n", false},
        {"type " + std::string(4'000, 'a') + "\n", true},
        {"type " + std::string(2'000'000, 'a') + "\n", false},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(plat::script_parse(c.text, error), c.ok) << c.text.substr(0, 40) << error;
        if (!c.ok) {
            EXPECT_EQ(error.rfind("script line 1: ", 0), 0u) << error;
        }
    }
    plat::script_stop();
}

TEST(Platform, ScriptFilesAreReadBounded) {
    HeadlessPlatform run;
    write_text_file(run.dir / "big.txt", std::string((1u << 22) + 1, '#'));
    EXPECT_FALSE(plat::script_load((run.dir / "big.txt").string()));
    // An endless source ends at the limit too.
    if (std::filesystem::exists("/dev/zero")) {
        EXPECT_FALSE(plat::script_load("/dev/zero"));
    }
    write_text_file(run.dir / "ok.txt", "# fine\nwait 1\n");
    EXPECT_TRUE(plat::script_load((run.dir / "ok.txt").string()));
    plat::script_stop();
}

TEST(Platform, ScriptMovesFarOffTheScreenStayInRange) {
    HeadlessPlatform run(false, "move 4294967295 -2147483648\n");
    g_mouse.clear();
    plat::mouse_install(record_mouse);
    plat::wait_until(5 * plat::kNsPerTick);
    ASSERT_EQ(g_mouse.size(), 1u);
    // 4294967295 reads as the 32-bit -1: the left edge; -2^31 the top.
    EXPECT_EQ(g_mouse[0].x, 0);
    EXPECT_EQ(g_mouse[0].y, 0);
}

TEST(Files, DotDotStepsBackButNeverLeavesTheGameFolder) {
    HeadlessPlatform run;
    write_text_file(run.dir / "Save" / "qx.cfg", "x");
    struct Case {
        const char* dos;
        std::filesystem::path want;
    } cases[] = {
        {"..\\..\\save\\qx.cfg", run.dir / "Save" / "qx.cfg"},
        {"..", run.dir},
        {"save\\..\\..\\SAVE\\QX.CFG", run.dir / "Save" / "qx.cfg"},
        {"new\\..\\save\\qx.cfg", run.dir / "Save" / "qx.cfg"},
        {"new\\deeper\\..\\x.dat", run.dir / "NEW" / "X.DAT"},
        {"\\\\save\\\\.\\qx.cfg", run.dir / "Save" / "qx.cfg"},
        {"save\\..", run.dir},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::path(c.dos), c.want) << c.dos;
}

TEST(Files, DosPathsMapWithoutRegardToCase) {
    HeadlessPlatform run;
    write_text_file(run.dir / "Save" / "qx.cfg", "x");
    EXPECT_EQ(plat::path("SAVE\\QX.CFG"), run.dir / "Save" / "qx.cfg");
    EXPECT_TRUE(plat::file_exists("save\\Qx.Cfg"));
    // New files and folders get upper-case names.
    EXPECT_EQ(plat::path("data97_e\\teams.dat"), run.dir / "DATA97_E" / "TEAMS.DAT");
    EXPECT_EQ(plat::path("save\\new.inf"), run.dir / "Save" / "NEW.INF");
}

// A file kept open between loads is read as the file its name leads to now:
// changed in place, replaced through a rename, removed, or written later
// under the exact name where another case had found another file.
TEST(Files, AKeptFileIsReadAsItsNameNowLeadsToIt) {
    HeadlessPlatform run;
    const auto read_all = [](const char* dos) {
        plat::OpenedFile f = plat::open_kept_file(dos);
        std::string text;
        if (f) {
            text.resize(plat::opened_file_size(f));
            text.resize(plat::read_opened_file(f, 0, text.data(), text.size()));
        }
        const bool kept = f.kept;
        plat::close_unless_kept(f);
        return std::make_pair(text, kept);
    };
    write_text_file(run.dir / "RES.BIN", "aaaa");
    EXPECT_EQ(read_all("RES.BIN"), std::make_pair(std::string("aaaa"), true));
    {
        std::fstream in_place(run.dir / "RES.BIN", std::ios::in | std::ios::out | std::ios::binary);
        in_place.write("bb", 2);
    }
    EXPECT_EQ(read_all("RES.BIN").first, "bbaa");
    ASSERT_TRUE(plat::write_atomic("RES.BIN", "cccccc", 6));
    EXPECT_EQ(read_all("RES.BIN").first, "cccccc");
    // Past the end a read gives what there is.
    plat::OpenedFile f = plat::open_kept_file("RES.BIN");
    char tail[8] = {};
    EXPECT_EQ(plat::read_opened_file(f, 4, tail, sizeof tail), 2u);
    plat::close_unless_kept(f);
    std::filesystem::remove(run.dir / "RES.BIN");
    EXPECT_FALSE(plat::open_kept_file("RES.BIN"));
    write_text_file(run.dir / "other.bin", "lower");
    EXPECT_EQ(read_all("OTHER.BIN"), std::make_pair(std::string("lower"), false));
    write_text_file(run.dir / "OTHER.BIN", "UPPER");
    EXPECT_EQ(read_all("OTHER.BIN"), std::make_pair(std::string("UPPER"), true));
}

TEST(Files, WildcardsMatchAsOnDos) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"te??00*.*", "TE0100005.1", true}, {"te??00*.*", "te0100", true},
        {"te??00*.*", "te010", false},      {"te??00*.*", "tx0100.1", false},
        {"*.*", "ANYTHING", true},          {"NOTIZEN?.TMP", "notizen3.tmp", true},
        {"NOTIZEN?.TMP", "NOTIZEN10.TMP", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::dos_wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;

    HeadlessPlatform run;
    write_text_file(run.dir / "save" / "te0100001.1", "a");
    write_text_file(run.dir / "save" / "TE0200017.3", "b");
    write_text_file(run.dir / "save" / "te0101001.1", "c");
    EXPECT_EQ(plat::remove_matching("save\\te??00*.*"), 2);
    EXPECT_TRUE(std::filesystem::exists(run.dir / "save" / "te0101001.1"));
}

TEST(Files, ReadsAreBoundedAndWritesAtomic) {
    HeadlessPlatform run;
    const char data[] = "0123456789";
    ASSERT_TRUE(plat::write_atomic("save\\T.BIN", data, 10));
    EXPECT_FALSE(std::filesystem::exists(run.dir / "SAVE" / "T.BIN.tmp~"));
    char buf[8];
    EXPECT_EQ(plat::read_at("save\\t.bin", 2, buf, 8), plat::ReadResult::Ok);
    EXPECT_EQ(std::string(buf, 8), "23456789");
    EXPECT_EQ(plat::read_at("save\\t.bin", 4, buf, 8), plat::ReadResult::Short);
    EXPECT_EQ(plat::read_at("save\\none.bin", 0, buf, 1), plat::ReadResult::Missing);
    std::vector<uint8_t> all;
    EXPECT_TRUE(plat::read_whole("save\\t.bin", all, 10));
    EXPECT_FALSE(plat::read_whole("save\\t.bin", all, 9));

    const uint8_t rec[6] = {1, 0, 0, 0x80, 7, 0};
    plat::ByteReader r(rec, sizeof rec);
    EXPECT_EQ(r.i32(), static_cast<int32_t>(0x80000001u));
    EXPECT_EQ(r.u16(), 7);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_FALSE(r.ok);
}

TEST(Platform, ScanCodeNames) {
    struct Case {
        const char* name;
        uint8_t code;
    } cases[] = {{"Esc", 0x01}, {"H", 0x23}, {"h", 0x23}, {"F7", 0x41}, {"F8", 0x42},
                 {"Enter", 0x1C}, {"Up", 0x48}, {"Del", 0x53}, {"0x3F", 0x3F}, {"1", 0x02},
                 {"bogus", 0}};
    for (const Case& c : cases) EXPECT_EQ(plat::scan_code_by_name(c.name), c.code) << c.name;
    uint8_t code;
    bool shift;
    ASSERT_TRUE(plat::scan_code_for_char('A', code, shift));
    EXPECT_EQ(code, 0x1E);
    EXPECT_TRUE(shift);
}

TEST(Program, HeadlessScriptRunsToItsEnd) {
    auto dir = make_test_dir();
    const std::filesystem::path root = make_game_root(dir);
    write_text_file(dir / "s.txt", "wait 10\nclick 10 10\nshot one.png\nwait 5\n");
    std::string cmd = std::string(KORVANTA_BINARY) + " --headless --root " + root.string() +
                      " --script " + (dir / "s.txt").string() + " --trace " + (dir / "t.txt").string() +
                      " --shots " + dir.string() + " --max-ticks 1000";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string trace = read_text_file(dir / "t.txt");
    EXPECT_NE(trace.find("13 shot one.png"), std::string::npos) << trace;
    EXPECT_NE(trace.find("18 script-end"), std::string::npos) << trace;
    EXPECT_TRUE(std::filesystem::exists(dir / "one.png"));
}

// A game folder that is not there, a file, or a folder without the game's
// resource file ends the start at once with one line naming it and saying
// why, and nothing is written: not the folder, not a file in it. A value
// forgotten after --root takes the next word as the folder; an empty one
// is no folder either (not the build's own).
TEST(Program, WhatIsNoGameFolderEndsTheStartWithOneLine) {
    auto dir = make_test_dir();
    write_text_file(dir / "s.txt", "wait 10\n");
    write_text_file(dir / "a-file", "not a folder");
    std::filesystem::create_directories(dir / "other" / "photos");
    write_text_file(dir / "other" / "notes.txt", "someone's folder");
    const std::filesystem::path game_without_resources = make_game_root(dir / "broken");
    std::filesystem::remove(game_without_resources / "QX_E.RSC");
    struct Case {
        std::string arguments;
        std::string named;
        const char* why;
    };
    const Case cases[] = {
        {"--root '" + (dir / "nowhere").string() + "' --script '" + (dir / "s.txt").string() + "'",
         (dir / "nowhere").string(), "there is no such folder"},
        {"--root --script '" + (dir / "s.txt").string() + "'", "--script", "there is no such folder"},
        {"--root '' --script '" + (dir / "s.txt").string() + "'", "\"\"", "the name is empty"},
        {"--root '" + (dir / "a-file").string() + "'", (dir / "a-file").string(), "it is not a folder"},
        {"--root '" + (dir / "other").string() + "'", (dir / "other").string(), "it holds no QX_E.RSC"},
        {"--root '" + game_without_resources.string() + "' NOVIDEO", game_without_resources.string(),
         "it holds no QX_E.RSC"},
    };
    auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (e.path().filename() != "out.txt") names.push_back(e.path().lexically_relative(dir).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = listing();
    for (const Case& c : cases) {
        const std::string cmd = "cd '" + dir.string() + "' && '" + KORVANTA_BINARY + "' --headless " + c.arguments +
                                " > out.txt 2>&1";
        const int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 1) << c.arguments;
        const std::string out = read_text_file(dir / "out.txt");
        EXPECT_EQ(out, "korvanta: " + c.named + " is no game folder: " + c.why + "\n") << c.arguments;
        EXPECT_EQ(listing(), before) << c.arguments;
        EXPECT_EQ(read_text_file(dir / "a-file"), "not a folder");
    }
}

TEST(Program, RunawayRunsStopAtTheTickLimit) {
    auto dir = make_test_dir();
    const std::filesystem::path root = make_game_root(dir);
    write_text_file(dir / "s.txt", "wait 500\n");
    std::string cmd = std::string(KORVANTA_BINARY) + " --headless --root " + root.string() +
                      " --script " + (dir / "s.txt").string() + " --max-ticks 100 2>/dev/null";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 3);
}

TEST(Platform, CommandLineValuesOutsideTheirRangeAreRefusedWithTheirOption) {
    struct Case {
        std::vector<const char*> words;
        const char* error;   // nullptr: taken
    };
    const Case cases[] = {
        {{"--max-ticks", "100"}, nullptr},
        {{"--max-ticks", "-5"}, "--max-ticks takes a number of ticks of 1 or more, not -5"},
        {{"--max-ticks", "0"}, "--max-ticks takes a number of ticks of 1 or more, not 0"},
        {{"--clock", "1000"}, nullptr},
        {{"--clock", "99999999999999999999999"}, "option --clock needs a whole number, not '99999999999999999999999'"},
        {{"--clock", "-1"}, "--clock takes the seconds since 1970, up to the year 9999, not -1"},
        {{"--clock", " 5"}, "option --clock needs a whole number"},
        {{"--scale", "9"}, "--scale takes 1 to 8, not 9"},
        {{"--quick-start", "12"}, nullptr},
        {{"--quick-start", "0"}, "--quick-start takes a team number, not 0"},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv = {const_cast<char*>("korvanta")};
        for (const char* w : c.words) argv.push_back(const_cast<char*>(w));
        plat::Options o;
        std::string error;
        EXPECT_EQ(plat::parse_options(static_cast<int>(argv.size()), argv.data(), o, error), c.error == nullptr)
            << c.words[0] << " " << c.words[1];
        if (c.error) {
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
}

// The words without "--" are the game's, which ignores those it does not
// know; an option of this layer it does not know is refused.
TEST(Platform, CommandLinePassesTheGameItsWordsAndRefusesUnknownOptions) {
    struct Case {
        std::vector<const char*> words;
        bool taken;
        size_t game_words;
    };
    const Case cases[] = {
        {{"NOVIDEO", "noramcheck", "--headless"}, true, 2},
        {{"NoVideo"}, true, 1},
        {{"-x"}, true, 1},
        {{"hello"}, true, 1},
        {{"--headless", "NOVIDEOX"}, true, 1},
        {{"--frobnicate"}, false, 0},
        {{"NOVIDEO", "--frobnicate"}, false, 0},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv = {const_cast<char*>("korvanta")};
        for (const char* w : c.words) argv.push_back(const_cast<char*>(w));
        plat::Options o;
        std::string error;
        EXPECT_EQ(plat::parse_options(static_cast<int>(argv.size()), argv.data(), o, error), c.taken) << c.words[0];
        if (c.taken) EXPECT_EQ(o.game_args.size(), c.game_words) << c.words[0];
        else EXPECT_NE(error.find("unknown option"), std::string::npos) << error;
    }
}
