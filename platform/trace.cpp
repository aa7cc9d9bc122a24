#include "platform/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>

#include "platform/platform.h"
#include "platform/script.h"

#if defined(__SANITIZE_ADDRESS__)
#define KORVANTA_TRACE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANTA_TRACE_SANITIZED 1
#endif
#endif
#ifdef KORVANTA_TRACE_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace plat {

namespace {

// The trace's lines wait in a buffer and go out when time moves on (the end
// of a tick), when it fills, and on every way a run ends: the orderly ones
// close the trace; a crash, an abort, the watchdog and a sanitizer's report
// write what waits from their handlers. A write per line was a twentieth of
// a scripted run.
constexpr size_t kTraceBufferBytes = 1 << 16;
char g_trace_buffer[kTraceBufferBytes];
// Whole lines only: [g_trace_written, g_trace_used) is what waits. A signal
// handler may read both at any moment, so they change in an order that never
// shows it a line twice.
std::atomic<size_t> g_trace_used{0};
std::atomic<size_t> g_trace_written{0};
std::atomic<int> g_trace_fd{-1};
std::string g_pictures;
uint32_t g_last_picture = 0;
bool g_picture_noted = false;
std::set<std::string> g_traced_once;
std::string g_trace_path;

void write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;   // a full disk loses the rest, as a stream's write did
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// What waits, written from any handler (only calls safe there).
void write_waiting_lines() {
    const int fd = g_trace_fd.load();
    if (fd < 0) return;
    const size_t used = g_trace_used.load();
    size_t written = g_trace_written.load();
    while (written < used) {
        const ssize_t n = ::write(fd, g_trace_buffer + written, used - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += static_cast<size_t>(n);
        g_trace_written.store(written);
    }
}

void empty_buffer() {
    write_waiting_lines();
    g_trace_used.store(0);
    g_trace_written.store(0);
}

constexpr int kCrashSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_crash_before[std::size(kCrashSignals)];

void on_crash_signal(int sig) {
    write_waiting_lines();
    // Then the signal does what it did before: the run ends as it would have.
    for (size_t i = 0; i < std::size(kCrashSignals); ++i)
        if (kCrashSignals[i] == sig) sigaction(sig, &g_crash_before[i], nullptr);
    raise(sig);
}

void flush_at_exit() { trace_flush(); }

// Once a process: the handlers that keep the waiting lines when a run dies.
void install_crash_writers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(flush_at_exit);
#ifdef KORVANTA_TRACE_SANITIZED
    // The sanitizers report a fault (a bad access among them) and end the
    // run their own way: their handlers stay, and they call this one last.
    __sanitizer_set_death_callback(write_waiting_lines);
    constexpr size_t kHandled = 1;   // an abort only
#else
    constexpr size_t kHandled = std::size(kCrashSignals);
#endif
    for (size_t i = 0; i < kHandled; ++i) {
        struct sigaction sa = {};
        sa.sa_handler = on_crash_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_NODEFER;
        sigaction(kCrashSignals[i], &sa, &g_crash_before[i]);
    }
}

// The line "<tick> <kind>[ <details>]\n" into out's room; its length (more
// than the room when it did not fit, the room holding the closing NUL too).
size_t format_line(char* out, size_t room, long long tick, const char* kind, const char* fmt, va_list ap) {
    size_t n = static_cast<size_t>(std::snprintf(out, room, "%lld %s", tick, kind));
    if (fmt && *fmt) {
        if (n + 1 < room) out[n] = ' ';
        ++n;
        va_list copy;
        va_copy(copy, ap);
        const int details = std::vsnprintf(n < room ? out + n : nullptr, n < room ? room - n : 0, fmt, copy);
        va_end(copy);
        if (details > 0) n += static_cast<size_t>(details);
    }
    if (n + 1 < room) {
        out[n] = '\n';
        out[n + 1] = 0;
    }
    return n + 1;
}

} // namespace

bool trace_open(const std::string& path) {
    trace_close();
    forget_pictures();
    g_traced_once.clear();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    install_crash_writers();
    g_trace_fd.store(fd);
    g_trace_path = path;
    return true;
}

bool trace_continue_as(const std::string& path) {
    trace_flush();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    if (trace_active()) {
        const int from = ::open(g_trace_path.c_str(), O_RDONLY | O_CLOEXEC);
        if (from < 0) {
            ::close(fd);
            return false;
        }
        char block[1 << 16];
        for (;;) {
            const ssize_t n = ::read(from, block, sizeof block);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            write_all(fd, block, static_cast<size_t>(n));
        }
        ::close(from);
        ::close(g_trace_fd.exchange(fd));
    } else {
        install_crash_writers();
        g_trace_fd.store(fd);
    }
    g_trace_path = path;
    return true;
}

void trace_close() {
    const int fd = g_trace_fd.load();
    if (fd >= 0) write_waiting_lines();
    g_trace_fd.store(-1);
    g_trace_used.store(0);
    g_trace_written.store(0);
    g_trace_path.clear();
    if (fd >= 0) ::close(fd);
}

void trace_flush() {
    if (g_trace_used.load(std::memory_order_relaxed) != 0) empty_buffer();
}

bool trace_active() { return g_trace_fd.load(std::memory_order_relaxed) >= 0; }

void trace(const char* kind, const char* fmt, ...) {
    if (!trace_active()) return;
    const long long tick = static_cast<long long>(now_ticks());
    va_list ap;
    va_start(ap, fmt);
    size_t used = g_trace_used.load(std::memory_order_relaxed);
    size_t n = format_line(g_trace_buffer + used, kTraceBufferBytes - used, tick, kind, fmt, ap);
    if (used + n >= kTraceBufferBytes) {
        // Not in the room left: the waiting lines go first, then the line
        // into the empty buffer, or past it when longer.
        empty_buffer();
        used = 0;
        n = format_line(g_trace_buffer, kTraceBufferBytes, tick, kind, fmt, ap);
        if (n >= kTraceBufferBytes) {
            std::string line(n, '\0');
            format_line(line.data(), n + 1, tick, kind, fmt, ap);
            write_all(g_trace_fd.load(), line.data(), n);
            n = 0;
        }
    }
    va_end(ap);
    g_trace_used.store(used + n, std::memory_order_release);
}

void trace_mark(const char* kind) { trace(kind, nullptr); }

bool trace_first(const std::string& key) { return trace_active() && g_traced_once.insert(key).second; }

void note_picture(uint32_t offset) {
    g_last_picture = offset;
    g_picture_noted = true;
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X ", offset);
    if (g_pictures.size() < 65536) g_pictures += buf;
    trace("picture", "0x%X", offset);
    script_picture_shown(offset);
}

void note_box(uint32_t offset, const char* first_line) {
    trace("box", "0x%X %s", offset, first_line);
    script_picture_shown(offset);
}

void note_palette(uint32_t offset) { trace("palette", "0x%X", offset); }

const std::string& picture_history() { return g_pictures; }

uint32_t last_picture() { return g_last_picture; }

bool picture_on_show(uint32_t offset) { return g_picture_noted && g_last_picture == offset; }

void forget_pictures() {
    g_pictures.clear();
    g_last_picture = 0;
    g_picture_noted = false;
}

} // namespace plat
