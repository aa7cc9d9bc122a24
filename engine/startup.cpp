/*
 * Brings the engine up through start_engine, which calls the other routines here in a fixed order:
 * options, memory check, settings and platform hooks, version banner, devices, video mode, input,
 * intro film and element behaviours. Only two steps can stop the start, too little memory and a
 * missing mouse driver. Each prints its reason and returns 0 before any video mode is set. The
 * version globals are filled from the version file and read by the banner, so read_version_info
 * must run before print_banner.
 */
#include "engine/startup.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/element_behaviours.h"
#include "engine/frame_cycle.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/random.h"
#include "engine/screen_probe.h"
#include "engine/settings.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/text_screen.h"

// Each buffer is one byte longer than its field in the file, to hold the terminator.
char g_version_text[kVersionTextSize + 1] = "";
char g_version_date[kVersionDateSize + 1] = "";

namespace {

constexpr int kBannerWidth = 56;
constexpr int kStartDots = 10;
constexpr int kStartDotMs = 110;
constexpr int kAfterMouseMs = 500;

// The console's horizontal box line (code 0xC4 of the DOS code page).
void print_box_line() {
    for (int i = 0; i < kBannerWidth; ++i) plat::console_write("\u2500");
    plat::console_write("\n");
}

} // namespace

StartOptions parse_start_options(std::vector<std::string>& args) {
    StartOptions o = {0, 0};
    for (std::string& a : args) {
        // Going through unsigned char keeps codes above 127 valid for toupper.
        for (char& c : a) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (a == "NOVIDEO") o.no_video = 1;
        if (a == "NORAMCHECK") o.no_ram_check = 1;
    }
    return o;
}

// Example: 1,700 pages give 696,320,000 / 1,048,576 = 664 tenths, so 6,640, which is below the
// 6,930 minimum. 2,048 pages give 800 tenths, so 8,000. Results past INT32_MAX are clamped.
int32_t memory_size_of_pages(uint64_t pages) {
    // 64 bits hold pages x 409,600 for any memory a host can have.
    const uint64_t tenths = pages * 4096u * 100u / 1048576u;
    const uint64_t size = tenths * 10u;
    return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
}

int32_t query_memory_size() { return memory_size_of_pages(plat::total_memory_bytes() / 4096u); }

void read_version_info() {
    char bytes[kVersionTextSize + kVersionDateSize] = {};
    // Both texts are cleared first, so a failed read leaves them empty and not holding earlier
    // values.
    g_version_text[0] = '\0';
    g_version_date[0] = '\0';
    if (plat::read_at(kVersionFile, 0, bytes, sizeof bytes) != plat::ReadResult::Ok) return;
    // The file's bytes carry no terminator, so each field gets one at its end; a zero byte inside
    // a field ends that text early.
    std::memcpy(g_version_text, bytes, kVersionTextSize);
    g_version_text[kVersionTextSize] = '\0';
    std::memcpy(g_version_date, bytes + kVersionTextSize, kVersionDateSize);
    g_version_date[kVersionDateSize] = '\0';
}

void print_banner() {
    print_box_line();
    plat::console_printf("Korvanta  Version %s EV1 of %s \n", g_version_text, g_version_date);
    print_box_line();
}

int32_t reset_mouse_driver() { return plat::mouse_reset() ? 1 : 0; }

void print_start_dots() {
    for (int i = 0; i < kStartDots; ++i) {
        plat::console_write(".");
        plat::delay_ms(kStartDotMs);
    }
    plat::console_write("\n");
}

int32_t start_devices() {
    if (!reset_mouse_driver()) {
        plat::console_printf("No mouse driver found. Terminated.\n");
        return 0;
    }
    plat::console_printf("Mouse driver found.\n");
    plat::delay_ms(kAfterMouseMs);
    start_sound_and_video();
    plat::console_printf("Start program.");
    print_start_dots();
    return 1;
}

void play_start_intro() {
    // The marker is written before the film plays, so a start that ends during the long intro
    // still counts as the first.
    if (!plat::file_exists(kIntroMarkerFile)) {
        const uint8_t mark = 1;
        plat::write_atomic(kIntroMarkerFile, &mark, 1);
        play_movie(kLongIntroMovie);
    } else {
        // The random generator is seeded from the clock only on this branch.
        random_seed(static_cast<uint32_t>(plat::wall_seconds()));
        play_movie(kShortIntroMovie);
    }
}

int start_engine(std::vector<std::string>& args, void (*quit_handler)()) {
    const StartOptions options = parse_start_options(args);
    // These are set before anything can play a film, the intro included, so the movie player's
    // hooks hold the option and restart_sound from the start.
    g_no_video = static_cast<uint8_t>(options.no_video);
    g_movie_hooks.no_video = &g_no_video;
    g_movie_hooks.restart_sound = restart_sound;

    // With NORAMCHECK the memory is never queried. A failed check returns before the settings are
    // read and before the quit handler is set.
    if (!options.no_ram_check && query_memory_size() < kMinimumMemory) {
        plat::console_printf("\nNicht genug Hauptspeicher. Programm beendet.\n");
        plat::console_printf("Um dennoch zu starten, bitte QX NORAMCHECK eingeben!\n\n");
        return 0;
    }
    // The work and background buffers are arrays of the program's lifetime.

    read_settings_file();
    // From here on every way out, a closed window included, writes the
    // settings back.
    plat::set_quit_handler(quit_handler);
    plat::set_script_probe(trace_screen_probe);
    plat::set_script_glance(trace_screen_glance);
    // The screen walk's runs check every screen's texts at its probe.
    if (const char* check = std::getenv("KORVANTA_TEXT_CHECK")) text_log::start_text_check(check);
    plat::set_screen_name_source(running_screen_name);

    read_version_info();
    print_banner();
    if (g_no_video) plat::console_printf("No video.\n");

    if (!start_devices()) return 0;
    set_video_mode_640x480();
    g_cursor_enabled = 0;
    start_input();
    play_start_intro();
    install_element_behaviours();
    return 1;
}
