// Start-up and the orderly exit of the program: the options, the memory
// check, the settings, the version banner, the mouse, sound and video start
// with their console lines, the intro film; then the state loop, then the
// exit that writes the settings back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Memory the program needs, in thousandths of a megabyte.
constexpr int32_t kMinimumMemory = 6930;

constexpr int kVersionTextSize = 4;
constexpr int kVersionDateSize = 10;
constexpr const char* kVersionFile = "save\\VERSION.INF";
constexpr const char* kIntroMarkerFile = "save\\intro.inf";
constexpr const char* kSoundDriverSettingsFile = "DRIVERS\\dig.ini";
constexpr int32_t kLongIntroMovie = 100;
constexpr int32_t kShortIntroMovie = 200;

extern char g_version_text[kVersionTextSize + 1];
extern char g_version_date[kVersionDateSize + 1];

// The sound card as DRIVERS\dig.ini names it (0 when not found).
extern int32_t g_sound_io;
extern int32_t g_sound_irq;
extern int32_t g_sound_dma;
// 1 while the digital driver (the sound device) is installed.
extern int32_t g_dig_driver;

struct StartOptions {
    int32_t no_video;       // "NOVIDEO"
    int32_t no_ram_check;   // "NORAMCHECK"
};
// Turns each argument to upper case in place and matches it whole; other
// arguments are ignored.
StartOptions parse_start_options(std::vector<std::string>& args);

// floor(pages x 4,096 x 100 / 1,048,576) x 10.
int32_t memory_size_of_pages(uint64_t pages);
// Physical memory in thousandths of a megabyte, in steps of ten.
int32_t query_memory_size();

// save\VERSION.INF: 4 characters of version, then 10 of date; texts stay
// empty when the file is missing or short.
void read_version_info();
void print_banner();

// 1 when a mouse driver answered the reset.
int32_t reset_mouse_driver();
// Ten dots, 110 ms apart, then the end of the line.
void print_start_dots();
// The mouse check, the sound and video start, "Start program." and its
// dots. 0 when there is no mouse driver (the line is printed).
int32_t start_devices();
// Music drive, video routines, sound kit and device, the 100 Hz timer.
void start_sound_and_video();
// DRIVERS\dig.ini into g_sound_io, g_sound_irq and g_sound_dma.
void read_sound_driver_settings();
// The kit, its device and the 100 Hz timer again after a film.
void restart_sound();
// The long intro on the first start (which leaves save\intro.inf), the
// short one afterwards.
void play_start_intro();

// The engine's start after the platform's: the options, the memory check,
// the settings (from then on `quit_handler` is the platform's quit), the
// banner, the devices, the video mode, input, the intro film and the element
// behaviours. 0 when the program cannot start (its line is printed).
int start_engine(std::vector<std::string>& args, void (*quit_handler)());
// The exit after the state loop, and the platform's quit handler: input
// off, samples unloaded, the kit shut down, the frames freed, the music
// stopped, text mode, the game's part (g_game_callbacks.on_exit), the settings
// written. Runs once; later calls do nothing.
void run_orderly_exit();
// Arms the orderly exit again, for a process that starts the engine anew
// after an exit (the test program does, once per case).
void reset_orderly_exit();
