/*
 * read_data_records reads a data file whole into a zeroed record array, and callers then fix bad
 * values with check_data_index or repair_data_record. Both report through warn_data_record, which,
 * like warn_data_file, prints a console line and keeps the first bad file as the player's notice.
 * Console lines are capped per file. Files passed to mark_data_file_checked stay silent on both
 * channels, so the later loads of each new game repair quietly. show_data_file_notice shows the
 * kept notice once; reset_data_file_words clears the line counts and the checked list but not the
 * notice.
 */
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
#include "world/save_ranges.h"

// Records are read into memory byte for byte.
static_assert(std::endian::native == std::endian::little);

namespace {

// The formatted text is cut at 255 characters, and the whole line, path included, at 319.
void format_data_file_line(char (&line)[320], const char* name, const char* format, va_list args) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    std::snprintf(line, sizeof line, "%s: %s", make_data_path(name).c_str(), text);
}

} // namespace

char g_data_file_notice[32] = {};
int32_t g_data_file_notice_told = 0;

// The name is copied, the notice cleared and the told flag set before the box opens; while the
// flag stays 1, keep_notice stores nothing, so no second box follows unless the flag is cleared.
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

namespace {

// A file of random bytes holds thousands of bad values: a few lines of each
// file say what kind of damage it is, a last one how much more there was.
constexpr int kLinesPerFile = 24;
// Counts lines for only the file last warned about; a warning about any other file restarts the
// count at zero.
struct DataFileLines {
    char file[16] = {};
    int lines = 0;
};
DataFileLines g_data_file_lines;

// The files the start has checked whole: the console has had their lines,
// and the player their notice.
constexpr int kCheckedFiles = 8;
// Names are stored at most 15 characters long; a ninth distinct file is not recorded, so its later
// loads still speak.
struct CheckedDataFiles {
    char names[kCheckedFiles][16] = {};
    int count = 0;
};
CheckedDataFiles g_checked_data_files;

bool checked_at_start(const char* name) {
    for (int i = 0; i < g_checked_data_files.count; ++i)
        if (std::strncmp(g_checked_data_files.names[i], name, sizeof g_checked_data_files.names[i]) == 0) return true;
    return false;
}

void say_data_file_text(const char* name, const char* text) {
    // Each new game reads the files again: the player is told once a run,
    // and the console heard it all at the start.
    if (checked_at_start(name)) return;
    if (std::strncmp(g_data_file_lines.file, name, sizeof g_data_file_lines.file) != 0) {
        std::snprintf(g_data_file_lines.file, sizeof g_data_file_lines.file, "%s", name);
        g_data_file_lines.lines = 0;
    }
    // Calls 1 to 24 print their line, the 25th prints the single "more bad values" line instead,
    // and every call after that is silent.
    const int n = ++g_data_file_lines.lines;
    if (n > kLinesPerFile + 1) return;
    if (n == kLinesPerFile + 1) {
        std::fprintf(stderr, "korvanta: %s: more bad values, replaced without a line\n", make_data_path(name).c_str());
        return;
    }
    std::fprintf(stderr, "korvanta: %s: %s\n", make_data_path(name).c_str(), text);
}

void say_data_file_line(const char* name, const char* format, va_list args) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    say_data_file_text(name, text);
}

// Keeps only the first notice: record 0 names just the file, a positive record adds its number,
// and the text is cut to 31 characters.
void keep_notice(const char* name, int record) {
    if (g_data_file_notice[0] != '\0' || g_data_file_notice_told != 0 || checked_at_start(name)) return;
    if (record > 0) std::snprintf(g_data_file_notice, sizeof g_data_file_notice, "%s, record %d", name, record);
    else std::snprintf(g_data_file_notice, sizeof g_data_file_notice, "%s", name);
}

} // namespace

void warn_data_file(const char* name, const char* format, ...) {
    va_list args;
    va_start(args, format);
    say_data_file_line(name, format, args);
    va_end(args);
    keep_notice(name, 0);
}

void warn_data_record(const char* name, int record, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    char line[300];
    std::snprintf(line, sizeof line, "record %d: %s", record, text);
    say_data_file_text(name, line);
    keep_notice(name, record);
}

// For a 1,000-byte file of 96-byte records there are 10 whole records and a warning about the 40
// spare bytes; with capacity 8, a second warning follows and 8 records are read.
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
    // An empty file, or one shorter than a record, returns 0 without reading, with every slot left
    // zeroed.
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
    warn_data_record(name, record, "%s %d lies outside %d..%d; %d is used", field, value, lo, hi, fallback);
    value = fallback;
}

void repair_data_record(const RecordRules& rules, void* record, const char* name, int record_number,
                        const void* fallback) {
    const RuleRepair r = repair_record_rules(rules, record, fallback);
    // However many values were replaced, the record gets one line, naming the first and counting
    // the rest.
    if (r.values == 0) return;
    if (r.values == 1) warn_data_record(name, record_number, "%s", r.first);
    else
        warn_data_record(name, record_number, "%s (and %d more, replaced alike)", r.first, r.values - 1);
}

void mark_data_file_checked(const char* name) {
    // Repeated names and names beyond the eighth are ignored.
    if (checked_at_start(name) || g_checked_data_files.count >= kCheckedFiles) return;
    std::snprintf(g_checked_data_files.names[g_checked_data_files.count++], sizeof g_checked_data_files.names[0],
                  "%s", name);
}

// g_data_file_notice and its told flag are left as they are.
void reset_data_file_words() {
    g_data_file_lines = DataFileLines{};
    g_checked_data_files = CheckedDataFiles{};
}
