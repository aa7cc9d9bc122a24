// The platform layer: the only code that knows the host. It takes the place
// of the DOS machine the game was made for: timers, display memory and DAC,
// keyboard and mouse events, files, the clock.
//
// One thread runs the game. What were interrupt handlers (keyboard, mouse,
// timers, sound callbacks) are called by the platform on that thread at pump
// points, in time order. Every loop that waits for game state calls pump().
#pragma once
#include <cstdint>
#include <functional>

#include "platform/options.h"

namespace plat {

constexpr int64_t kNsPerSecond = 1'000'000'000;
constexpr int64_t kNsPerTick = 10'000'000;   // trace and script ticks: 1/100 s
constexpr int kRetraceHz = 60;

// Starts the chosen back end (headless or window). Prints a line and returns
// false when it cannot.
bool startup(const Options& options);
void shutdown();
// The one way out for a fault the program cannot go on after (missing or
// broken content): prints "korvanta: <text>" as one line on stderr, writes
// the trace line "fatal <text>", shuts the platform down when it runs and
// ends the program with exit code 1 at once.
[[noreturn]] void fatal(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A hook fatal runs after its line, before the platform goes: it may leave
// by throwing. The fuzz targets set one, so that a refusal ends the input
// instead of the process.
using FatalHook = void (*)(int code);
void set_fatal_hook(FatalHook hook);
bool is_headless();
bool is_started();
const Options& options();

// Time: virtual in headless runs (it jumps to the next event), real otherwise.
int64_t now_ns();
int64_t now_ticks();

// Delivers what is due; when nothing was due, waits for the next event
// (sleeps in a window, jumps virtual time headless) and delivers it.
void pump();
// Delivers what is due without waiting.
void poll();
// Pumps until the given time has passed.
void wait_until(int64_t ns);
void delay_ms(int ms);
// Waits for the start of the next vertical retrace (60 Hz), pumping.
void wait_vsync_start();
int64_t retrace_count();

// Wall clock in seconds (virtual and settable headless) for seeding.
int64_t wall_seconds();
uint64_t total_memory_bytes();

// Periodic timers, our form of the sound kit's timer service. They run
// whether or not an audio device exists. Callbacks run at pump points, one
// call per elapsed period.
int timer_register(void (*fn)());
bool timer_set_frequency(int id, int hz);
void timer_start(int id);
void timer_stop(int id);
void timer_release(int id);
void timer_release_all();
bool timer_running(int id);

// One-shot events, run at pump points in time order.
int schedule_at(int64_t ns, std::function<void()> fn);
// Cancelling a handle whose event already ran (or was cancelled) does nothing.
void cancel_scheduled(int handle);
// Runs fn at the next pump point (e.g. end-of-sample callbacks).
void post(std::function<void()> fn);

// Quit: a closed window or a script's "quit" requests it; at the next pump
// the quit handler runs once (the game's orderly exit), then the program
// ends with exit code 0 (unless Options::exit_on_quit is off, as in tests).
void request_quit();
bool quit_requested();
void set_quit_handler(void (*fn)());

// The script's "probe": the program above the platform reports the running
// screen to the trace (set once at start-up). false when none is set.
void set_script_probe(void (*fn)());
bool run_script_probe();
// The script's "probe screen": the running screen's first line alone (which
// screen shows, how much of it is hidden), for runs that need no more.
void set_script_glance(void (*fn)());
bool run_script_glance();
// The name the program gives its running screen, for the script's
// if_screen (set once at start-up); null when none is set.
void set_screen_name_source(const char* (*fn)());
const char* running_screen_name();

// Pump counter, for tests and the watchdog.
uint64_t pump_count();
// A run that holds without passing time (one serving runs) pauses the
// watchdog; a process forked from it starts one of its own.
void pause_watchdog();
void resume_watchdog();

} // namespace plat
