#include "platform/trace.h"

#include <cstdarg>
#include <cstdio>
#include <set>

#include "platform/platform.h"
#include "platform/script.h"

namespace plat {

namespace {

FILE* g_trace = nullptr;
std::string g_pictures;
uint32_t g_last_picture = 0;
bool g_picture_noted = false;
std::set<std::string> g_traced_once;

} // namespace

bool trace_open(const std::string& path) {
    trace_close();
    forget_pictures();
    g_traced_once.clear();
    g_trace = std::fopen(path.c_str(), "w");
    return g_trace != nullptr;
}

void trace_close() {
    if (g_trace) std::fclose(g_trace);
    g_trace = nullptr;
}

bool trace_active() { return g_trace != nullptr; }

void trace(const char* kind, const char* fmt, ...) {
    if (!g_trace) return;
    std::fprintf(g_trace, "%lld %s", static_cast<long long>(now_ticks()), kind);
    if (fmt && *fmt) {
        std::fputc(' ', g_trace);
        va_list ap;
        va_start(ap, fmt);
        std::vfprintf(g_trace, fmt, ap);
        va_end(ap);
    }
    std::fputc('\n', g_trace);
    // Flushed per line so that a crash keeps the trace up to its last event.
    std::fflush(g_trace);
}

void trace_mark(const char* kind) { trace(kind, nullptr); }

bool trace_first(const std::string& key) { return g_trace != nullptr && g_traced_once.insert(key).second; }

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
