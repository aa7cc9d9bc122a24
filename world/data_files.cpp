#include "world/data_files.h"

#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/message_box.h"
#include "engine/utilities.h"
#include "platform/files.h"
#include "platform/platform.h"

// Records are read into memory byte for byte.
static_assert(std::endian::native == std::endian::little);

namespace {

void format_data_file_line(char (&line)[320], const char* name, const char* format, va_list args) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    std::snprintf(line, sizeof line, "%s: %s", make_data_path(name).c_str(), text);
}

} // namespace

char g_data_file_notice[16] = {};
int32_t g_data_file_notice_told = 0;

void show_data_file_notice() {
    if (g_data_file_notice[0] == '\0') return;
    char name[sizeof g_data_file_notice];
    std::memcpy(name, g_data_file_notice, sizeof name);
    g_data_file_notice[0] = '\0';
    g_data_file_notice_told = 1;
    show_message_box("Bad values in a data file:", name, "Safe values are used.");
}

void fail_missing_data_file(const char* name) {
    plat::fatal("the data file %s is missing or cannot be read; the game cannot start without it.",
                make_data_path(name).c_str());
}

void fail_bad_data_file(const char* name, const char* format, ...) {
    char line[320];
    va_list args;
    va_start(args, format);
    format_data_file_line(line, name, format, args);
    va_end(args);
    plat::fatal("%s", line);
}

void warn_data_file(const char* name, const char* format, ...) {
    char line[320];
    va_list args;
    va_start(args, format);
    format_data_file_line(line, name, format, args);
    va_end(args);
    std::fprintf(stderr, "korvanta: %s\n", line);
    // Each new game reads the files again: the player is told once a run.
    if (g_data_file_notice[0] == '\0' && g_data_file_notice_told == 0)
        std::snprintf(g_data_file_notice, sizeof g_data_file_notice, "%s", name);
}

int read_data_records(const char* name, void* records, size_t record_size, int capacity) {
    std::memset(records, 0, record_size * static_cast<size_t>(capacity));
    const std::string dos = make_data_path(name);
    int64_t size = plat::file_size(dos);
    if (size < 0) fail_missing_data_file(name);

    int64_t whole = size / static_cast<int64_t>(record_size);
    if (size % static_cast<int64_t>(record_size) != 0)
        warn_data_file(name, "the last %lld bytes are no whole record of %zu bytes and are ignored",
                       static_cast<long long>(size % static_cast<int64_t>(record_size)), record_size);
    if (whole > capacity) {
        warn_data_file(name, "holds %lld records; only the first %d are read", static_cast<long long>(whole),
                       capacity);
        whole = capacity;
    }
    if (whole == 0) return 0;
    if (plat::read_at(dos, 0, records, static_cast<size_t>(whole) * record_size) != plat::ReadResult::Ok) {
        // The file changed or vanished between the size and the read.
        std::memset(records, 0, record_size * static_cast<size_t>(capacity));
        fail_missing_data_file(name);
    }
    return static_cast<int>(whole);
}

void check_data_index(int32_t& value, int32_t lo, int32_t hi, int32_t fallback, const char* name, int record,
                      const char* field) {
    if (value >= lo && value <= hi) return;
    warn_data_file(name, "record %d: %s %d lies outside %d..%d; %d is used", record, field, value, lo, hi,
                   fallback);
    value = fallback;
}
