// Platform core: the event queue that takes the place of interrupts,
// timers, waits and the pump.
#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include <pthread.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/trace.h"
#include "platform/work_meter.h"

namespace plat {

namespace {

struct Event {
    int64_t time;
    uint64_t seq;
    int handle;          // scheduled-event handle, or -1
    int timer;           // timer id, or -1
    uint32_t generation; // timer generation the event belongs to
};

struct Later {
    bool operator()(const Event& a, const Event& b) const {
        if (a.time != b.time) return a.time > b.time;
        return a.seq > b.seq;
    }
};

struct Timer {
    bool used = false;
    bool running = false;
    void (*fn)() = nullptr;
    int hz = 100;
    int64_t start = 0;   // time of period 0
    int64_t count = 0;   // periods delivered since start
    uint32_t generation = 0;
};

constexpr int kMaxTimers = 16;
// After a stall in real time, at most this many periods are caught up.
constexpr int64_t kMaxCatchUpNs = 250'000'000;
// Longest wait of an idle pump in real time: a changed screen is shown
// within a frame even when nothing else happens.
constexpr int64_t kMaxRealWaitNs = kNsPerSecond / kRetraceHz;
constexpr int64_t kDefaultHeadlessMaxTicks = 3 * 60 * 60 * 100;  // three hours

struct State {
    bool started = false;
    Options options;
    std::unique_ptr<Backend> backend;
    std::priority_queue<Event, std::vector<Event>, Later> queue;
    std::vector<std::function<void()>> scheduled;  // by handle
    std::vector<bool> scheduled_live;
    std::vector<uint32_t> scheduled_gen;   // a reused handle must not fire for an old event
    std::vector<std::function<void()>> posted;
    Timer timers[kMaxTimers];
    uint64_t seq = 0;
    int64_t retraces = 0;
    int64_t last_present = 0;
    int64_t max_ticks = 0;
    bool quit = false;
    bool quit_handled = false;
    void (*quit_handler)() = nullptr;
    void (*script_probe)() = nullptr;
    void (*script_glance)() = nullptr;
    const char* (*screen_name)() = nullptr;
    int64_t wall_base = 0;
};

State g;
std::atomic<uint64_t> g_pumps{0};
std::atomic<int64_t> g_watch_time{0};
// The watchdog sleeps on g_watch_wake between its looks, so that stopping
// it (at every shutdown) wakes it at once instead of after its period.
std::mutex g_watch_mutex;
std::condition_variable g_watch_wake;
bool g_watch_stop = false;   // guarded by g_watch_mutex
std::thread g_watchdog;
// The process that started the watchdog. A forked child (a death test) has
// the thread's object but not the thread, and the mutex as it was at the
// fork, perhaps held by the thread that is not there.
pid_t g_watch_owner = 0;
// The thread that runs the game, which the watchdog ends.
pthread_t g_watch_game_thread;

void reset_audio() {
    reset_sound_kit();
    reset_music_disc();
    reset_sound_card();
    reset_audio_events();
}

void push_event(int64_t time, int handle, int timer, uint32_t generation) {
    g.queue.push(Event{time, g.seq++, handle, timer, generation});
}

int64_t timer_period_time(const Timer& t, int64_t k) {
    return t.start + k * kNsPerSecond / t.hz;
}

void schedule_timer(int id) {
    Timer& t = g.timers[id];
    push_event(timer_period_time(t, t.count + 1), -1, id, t.generation);
}

void run_event(const Event& e) {
    if (e.timer >= 0) {
        Timer& t = g.timers[e.timer];
        if (!t.used || !t.running || t.generation != e.generation) return;
        t.count++;
        if (g.backend->real_time()) {
            int64_t now = g.backend->now_ns();
            if (now - timer_period_time(t, t.count) > kMaxCatchUpNs) {
                // A stall: start counting again from now instead of
                // delivering a burst of stale ticks.
                t.start = now;
                t.count = 0;
            }
        }
        schedule_timer(e.timer);
        if (t.fn) t.fn();
        return;
    }
    if (e.handle >= 0 && e.handle < static_cast<int>(g.scheduled.size()) &&
        g.scheduled_live[e.handle] && g.scheduled_gen[e.handle] == e.generation) {
        g.scheduled_live[e.handle] = false;
        auto fn = std::move(g.scheduled[e.handle]);
        g.scheduled[e.handle] = nullptr;
        if (fn) fn();
    }
}

// Delivers every event due at the current time. Returns how many ran.
int deliver_due() {
    int ran = 0;
    for (;;) {
        if (int n = deliver_audio_events()) {
            ran += n;
            continue;
        }
        if (!g.posted.empty()) {
            auto list = std::move(g.posted);
            g.posted.clear();
            for (auto& fn : list) {
                fn();
                ++ran;
            }
            continue;
        }
        if (g.queue.empty()) break;
        int64_t now = g.backend->now_ns();
        Event e = g.queue.top();
        if (e.time > now) break;
        g.queue.pop();
        run_event(e);
        ++ran;
    }
    return ran;
}

bool next_event_time(int64_t& t) {
    if (!g.posted.empty() || audio_events_waiting()) {
        t = g.backend->now_ns();
        return true;
    }
    // Drop dead entries on top so they do not count as a next event.
    while (!g.queue.empty()) {
        const Event& e = g.queue.top();
        bool dead = false;
        if (e.timer >= 0) {
            const Timer& tm = g.timers[e.timer];
            dead = !tm.used || !tm.running || tm.generation != e.generation;
        } else if (e.handle >= 0) {
            dead = !g.scheduled_live[e.handle] || g.scheduled_gen[e.handle] != e.generation;
        }
        if (!dead) break;
        g.queue.pop();
    }
    if (g.queue.empty()) return false;
    t = g.queue.top().time;
    return true;
}

void check_limits() {
    if (g.max_ticks > 0 && now_ticks() > g.max_ticks) {
        std::fprintf(stderr, "korvanta: the run passed its limit of %lld ticks\n",
                     static_cast<long long>(g.max_ticks));
        trace("limit", "%lld", static_cast<long long>(g.max_ticks));
        trace_close();
        std::fflush(nullptr);
        std::_Exit(3);
    }
    if (g.quit && !g.quit_handled) {
        g.quit_handled = true;
        trace_mark("quit");
        if (g.quit_handler) {
            g.quit_handler();
        }
        if (!g.options.exit_on_quit) return;
        shutdown();
        std::exit(0);
    }
}

void maybe_present() {
    if (!g.backend->real_time()) return;
    int64_t now = g.backend->now_ns();
    if (now - g.last_present >= kNsPerSecond / kRetraceHz) {
        g.last_present = now;
        g.backend->present();
    }
}

void heartbeat() {
    g_pumps.fetch_add(1, std::memory_order_relaxed);
    g_watch_time.store(g.backend->now_ns(), std::memory_order_relaxed);
}

// A loop that waits for game state without pumping never moves time on.
// With KORVANTA_WATCHDOG=seconds set, such a stall ends the run loudly.
void start_watchdog() {
    const char* env = std::getenv("KORVANTA_WATCHDOG");
    if (!env) return;
    int seconds = std::atoi(env);
    if (seconds <= 0) return;
    {
        std::lock_guard<std::mutex> lock(g_watch_mutex);
        g_watch_stop = false;
    }
    bool real = g.backend->real_time();
    g_watch_owner = getpid();
    g_watch_game_thread = pthread_self();
    g_watchdog = std::thread([seconds, real] {
        int64_t last_time = g_watch_time.load();
        uint64_t last_pumps = g_pumps.load();
        int idle = 0;
        std::unique_lock<std::mutex> lock(g_watch_mutex);
        while (!g_watch_wake.wait_for(lock, std::chrono::milliseconds(100), [] { return g_watch_stop; })) {
            int64_t t = g_watch_time.load();
            uint64_t p = g_pumps.load();
            bool progress = real ? p != last_pumps : t != last_time;
            if (progress) {
                idle = 0;
                last_time = t;
                last_pumps = p;
            } else if (++idle >= seconds * 10) {
                std::fprintf(stderr,
                             "korvanta: no time passed for %d s: a loop waits without pumping\n",
                             seconds);
                std::fflush(stderr);
                // The abort lands on the game's thread, whose handler writes
                // the trace lines that wait without racing the game for them.
                pthread_kill(g_watch_game_thread, SIGABRT);
                std::this_thread::sleep_for(std::chrono::seconds(5));
                std::abort();
            }
        }
    });
}

void stop_watchdog() {
    if (g_watchdog.joinable() && getpid() != g_watch_owner) {
        // In a forked child: leave the parent's mutex alone and let the
        // thread's object go without joining a thread this process has not.
        g_watchdog.detach();
        g_watch_owner = 0;
        return;
    }
    if (g_watchdog.joinable()) {
        {
            std::lock_guard<std::mutex> lock(g_watch_mutex);
            g_watch_stop = true;
        }
        g_watch_wake.notify_all();
        g_watchdog.join();
        g_watch_owner = 0;
        g_watch_game_thread = pthread_t{};
    }
}

} // namespace

Backend* current_backend() { return g.backend.get(); }

bool startup(const Options& options) {
    if (g.started) shutdown();
    g = State{};
    reset_audio();
    g.options = options;
    Backend* b = nullptr;
    if (options.headless) {
        b = create_headless_backend();
    } else {
        b = create_window_backend();
        if (!b) {
            std::fprintf(stderr, "korvanta: this build has no window; run with --headless\n");
            return false;
        }
    }
    g.backend.reset(b);
    if (!g.backend->open(options)) {
        g.backend.reset();
        return false;
    }
    g.max_ticks = options.max_ticks;
    if (g.max_ticks == 0 && options.headless) g.max_ticks = kDefaultHeadlessMaxTicks;
    if (options.clock_seconds >= 0) g.wall_base = options.clock_seconds;
    else if (options.headless) g.wall_base = 852'105'600;  // 1 January 1997, 9:00
    else g.wall_base = static_cast<int64_t>(std::time(nullptr));
    g.started = true;
    reset_display();
    reset_input(options.nomouse);
    forget_pictures();
    if (!options.trace.empty() && !trace_open(options.trace)) {
        std::fprintf(stderr, "korvanta: cannot write the trace %s\n", options.trace.c_str());
        shutdown();
        return false;
    }
    if (!options.script.empty() && !script_load(options.script)) {
        shutdown();
        return false;
    }
    if (options.meter) start_work_meter();
    heartbeat();
    start_watchdog();
    return true;
}

void shutdown() {
    stop_watchdog();
    reset_kept_files();
    if (!g.started) return;
    reset_work_meter();
    script_stop();
    // The sound output's thread must be gone before the state it mixes.
    audio_output_close();
    reset_audio();
    trace_close();
    if (g.backend) g.backend->close();
    g.backend.reset();
    g.started = false;
}

namespace {
FatalHook g_fatal_hook = nullptr;
}

void set_fatal_hook(FatalHook hook) { g_fatal_hook = hook; }

void fatal(const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    std::fprintf(stderr, "korvanta: %s\n", text);
    trace("fatal", "%s", text);
    std::fflush(nullptr);
    if (g_fatal_hook != nullptr) g_fatal_hook(1);
    shutdown();   // closes the trace too
    std::fflush(nullptr);
    // Nothing else needs to end in order: leave at once.
    std::_Exit(1);
}

bool is_headless() { return g.options.headless; }
bool is_started() { return g.started; }
const Options& options() { return g.options; }

int64_t now_ns() { return g.backend ? g.backend->now_ns() : 0; }
int64_t now_ticks() { return now_ns() / kNsPerTick; }

void poll() {
    g.backend->poll_host();
    deliver_due();
    maybe_present();
    heartbeat();
    check_limits();
}

void wait_until(int64_t target) {
    for (;;) {
        g.backend->poll_host();
        deliver_due();
        check_limits();
        int64_t now = g.backend->now_ns();
        if (now >= target) break;
        int64_t next = target;
        int64_t t;
        if (next_event_time(t) && t < next) next = t;
        trace_flush();
        g.backend->advance_to(next);
        maybe_present();
        heartbeat();
    }
    heartbeat();
}

void pump() {
    g.backend->poll_host();
    int ran = deliver_due();
    check_limits();
    if (ran == 0) {
        int64_t t;
        int64_t now = g.backend->now_ns();
        trace_flush();
        if (next_event_time(t)) {
            // In a window, wake at least once a frame (the window back end
            // also wakes at once for host events).
            if (g.backend->real_time()) t = std::min(t, now + kMaxRealWaitNs);
            g.backend->advance_to(std::max(t, now));
        } else if (g.backend->real_time()) {
            g.backend->advance_to(now + kMaxRealWaitNs);
        } else {
            std::fprintf(stderr, "korvanta: the game waits, but nothing is left that could happen\n");
            trace_mark("stall");
            trace_close();
            std::fflush(nullptr);
            std::_Exit(3);
        }
        g.backend->poll_host();
        deliver_due();
        check_limits();
    }
    maybe_present();
    heartbeat();
}

void delay_ms(int ms) { wait_until(now_ns() + static_cast<int64_t>(ms) * 1'000'000); }

void wait_vsync_start() {
    int64_t now = now_ns();
    // The first retrace boundary strictly after now (boundaries are rounded down).
    int64_t k = now * kRetraceHz / kNsPerSecond;
    while (k * kNsPerSecond / kRetraceHz <= now) ++k;
    wait_until(k * kNsPerSecond / kRetraceHz);
    g.retraces++;
    if (g.backend->real_time()) {
        g.last_present = g.backend->now_ns();
        g.backend->present();
    }
}

int64_t retrace_count() { return g.retraces; }

int64_t wall_seconds() {
    if (g.options.headless) return g.wall_base + now_ns() / kNsPerSecond;
    return static_cast<int64_t>(std::time(nullptr));
}

uint64_t total_memory_bytes() { return 64ull * 1024 * 1024; }

int timer_register(void (*fn)()) {
    for (int i = 0; i < kMaxTimers; ++i) {
        Timer& t = g.timers[i];
        if (!t.used) {
            uint32_t gen = t.generation + 1;
            t = Timer{};
            t.used = true;
            t.fn = fn;
            t.generation = gen;
            return i;
        }
    }
    return -1;
}

bool timer_set_frequency(int id, int hz) {
    if (id < 0 || id >= kMaxTimers || !g.timers[id].used || hz <= 0) return false;
    Timer& t = g.timers[id];
    t.hz = hz;
    if (t.running) {
        t.generation++;
        t.start = now_ns();
        t.count = 0;
        schedule_timer(id);
    }
    return true;
}

void timer_start(int id) {
    if (id < 0 || id >= kMaxTimers || !g.timers[id].used) return;
    Timer& t = g.timers[id];
    if (t.running) return;
    t.running = true;
    t.generation++;
    t.start = now_ns();
    t.count = 0;
    schedule_timer(id);
}

void timer_stop(int id) {
    if (id < 0 || id >= kMaxTimers) return;
    g.timers[id].running = false;
    g.timers[id].generation++;
}

void timer_release(int id) {
    if (id < 0 || id >= kMaxTimers) return;
    timer_stop(id);
    g.timers[id].used = false;
    g.timers[id].fn = nullptr;
}

void timer_release_all() {
    for (int i = 0; i < kMaxTimers; ++i) timer_release(i);
}

bool timer_running(int id) {
    return id >= 0 && id < kMaxTimers && g.timers[id].used && g.timers[id].running;
}

// A handle carries its slot's generation, so that cancelling a handle whose
// event already ran never cancels a later event that reuses the slot.
constexpr int kHandleSlotBits = 16;
constexpr int kHandleSlotMask = (1 << kHandleSlotBits) - 1;
constexpr uint32_t kHandleGenMask = 0x7FFF;

int schedule_at(int64_t ns, std::function<void()> fn) {
    int handle = -1;
    for (int i = 0; i < static_cast<int>(g.scheduled.size()); ++i) {
        if (!g.scheduled_live[i] && !g.scheduled[i]) {
            handle = i;
            break;
        }
    }
    if (handle < 0) {
        handle = static_cast<int>(g.scheduled.size());
        if (handle > kHandleSlotMask) {
            std::fprintf(stderr, "korvanta: more than %d events are scheduled at once\n", kHandleSlotMask + 1);
            std::fflush(nullptr);
            std::abort();
        }
        g.scheduled.emplace_back();
        g.scheduled_live.push_back(false);
        g.scheduled_gen.push_back(0);
    }
    g.scheduled[handle] = std::move(fn);
    g.scheduled_live[handle] = true;
    g.scheduled_gen[handle]++;
    push_event(ns, handle, -1, g.scheduled_gen[handle]);
    return static_cast<int>((g.scheduled_gen[handle] & kHandleGenMask) << kHandleSlotBits) | handle;
}

void cancel_scheduled(int handle) {
    if (handle < 0) return;
    int slot = handle & kHandleSlotMask;
    uint32_t gen = static_cast<uint32_t>(handle) >> kHandleSlotBits;
    if (slot >= static_cast<int>(g.scheduled.size()) || (g.scheduled_gen[slot] & kHandleGenMask) != gen) return;
    g.scheduled_live[slot] = false;
    g.scheduled[slot] = nullptr;
}

void post(std::function<void()> fn) { g.posted.push_back(std::move(fn)); }

void request_quit() { g.quit = true; }
bool quit_requested() { return g.quit; }
void set_quit_handler(void (*fn)()) { g.quit_handler = fn; }

void set_script_probe(void (*fn)()) { g.script_probe = fn; }

bool run_script_probe() {
    if (!g.script_probe) return false;
    g.script_probe();
    return true;
}

void set_script_glance(void (*fn)()) { g.script_glance = fn; }

bool run_script_glance() {
    if (!g.script_glance) return false;
    g.script_glance();
    return true;
}

void set_screen_name_source(const char* (*fn)()) { g.screen_name = fn; }

const char* running_screen_name() { return g.screen_name ? g.screen_name() : nullptr; }

void pause_watchdog() { stop_watchdog(); }

void resume_watchdog() {
    heartbeat();
    start_watchdog();
}

uint64_t pump_count() { return g_pumps.load(); }

} // namespace plat
