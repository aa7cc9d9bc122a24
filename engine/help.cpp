#include "engine/help.h"
#include "engine/settings.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/game_link.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/shade_tables.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/trace.h"

char g_help_file_name[kHelpFileNameSize] = "FIA.HLP";
int32_t g_help_pointer_mode = 0;
HelpRecord g_help_record = {};
ScreenElement g_help_box = {};

namespace {

constexpr int kHelpPathSize = 32;
constexpr int32_t kLineSpacing = 9;
constexpr int32_t kMargin = 10;
// The widest text a box inside the screen can hold.
constexpr int32_t kMaxTextWidth = kScreenWidth - 2 * kMargin;
// Edges beyond this are nonsense from a bad file; clamping keeps the
// arithmetic on them sound.
constexpr int32_t kEdgeLimit = 32767;

uint8_t g_help_shade_table[256];
// The arrow frames are swapped out for the help pointer (which may not be
// loaded, as in a run without the global sprites).
bool g_pointer_frames_swapped = false;

int32_t clamp_edge(int32_t v) { return std::clamp(v, -kEdgeLimit, kEdgeLimit); }

// The normalised rectangle of a record, as the hotspot table holds it.
HelpHotspotRect hotspot_of(const HelpRecord& r) {
    const int32_t xa = clamp_edge(r.x_a), xb = clamp_edge(r.x_b);
    const int32_t ya = clamp_edge(r.y_a), yb = clamp_edge(r.y_b);
    HelpHotspotRect h;
    h.x1 = std::min(xa, xb);
    h.x2 = std::max(xa, xb);
    h.y1 = std::min(ya, yb);
    h.y2 = std::max(ya, yb);
    const int64_t area = int64_t{h.x2 - h.x1} * (h.y2 - h.y1);
    h.area = static_cast<int32_t>(std::min<int64_t>(area, INT32_MAX));
    return h;
}

// Help files found damaged this run: each is told once, on the first of
// its screens that opens with online help on.
constexpr int kToldHelpFiles = 64;
struct HelpFileNotice {
    char pending[kHelpFileNameSize];                  // the current screen's damaged file, "" none
    char told[kToldHelpFiles][kHelpFileNameSize];
    int told_count;
};
HelpFileNotice g_help_file_notice = {};

bool help_file_told(const char* name) {
    for (int i = 0; i < g_help_file_notice.told_count; ++i)
        if (std::strcmp(g_help_file_notice.told[i], name) == 0) return true;
    return false;
}

// Why a help file's records cannot be used (nullptr: they can): the
// rectangles lie on the screen and every line ends within its 121 bytes.
const char* help_records_damage(const std::vector<HelpRecord>& records) {
    for (const HelpRecord& r : records) {
        for (int32_t x : {r.x_a, r.x_b})
            if (x < 0 || x >= kScreenWidth) return "a rectangle leaves the screen";
        for (int32_t y : {r.y_a, r.y_b})
            if (y < 0 || y >= kScreenHeight) return "a rectangle leaves the screen";
        for (const char* line : r.lines)
            if (std::memchr(line, '\0', kHelpLineBytes) == nullptr) return "a line runs on past 120 characters";
    }
    return nullptr;
}

// The records of the help file read last, in a list kept for the next
// read: every picture a screen loads reads its help file (a hub's, after
// each of its rooms), up to 200 KB a time. Each read fills it anew.
std::vector<HelpRecord> g_records_read;

// The records of the current help file (at most 49); false when it is
// missing, empty or damaged (damage says why, for a file that is there).
bool read_help_records(std::vector<HelpRecord>& out, const char** damage = nullptr) {
    out.clear();
    char path[kHelpPathSize];
    build_help_path(path, sizeof path);
    const int64_t size = plat::file_size(path);
    if (size < 0) return false;
    const char* why = nullptr;
    if (size == 0) why = "it is empty";
    else if (size % static_cast<int64_t>(sizeof(HelpRecord)) != 0) why = "its last record is cut off";
    int64_t count = size / static_cast<int64_t>(sizeof(HelpRecord));
    if (count > kHelpRecordsMax) {
        std::fprintf(stderr, "korvanta: help file %s holds %lld records; the first %d are used\n", path,
                     static_cast<long long>(count), kHelpRecordsMax);
        plat::trace("help", "%s %lld records, %d used", path, static_cast<long long>(count), kHelpRecordsMax);
        count = kHelpRecordsMax;
    }
    out.resize(static_cast<size_t>(count));
    if (count > 0 && plat::read_at(path, 0, out.data(), out.size() * sizeof(HelpRecord)) != plat::ReadResult::Ok) {
        out.clear();
        return false;
    }
    if (why == nullptr) why = help_records_damage(out);
    if (why == nullptr) return true;
    plat::trace("help", "%s damaged: %s", path, why);
    out.clear();
    if (damage != nullptr) *damage = why;
    return false;
}

bool same_rect(const HelpHotspotRect& a, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return a.x1 == x1 && a.y1 == y1 && a.x2 == x2 && a.y2 == y2;
}

// Frames 1 and 10 trade places with the help pointer frames 19 and 20, so
// every block stays in exactly one slot and is freed once.
void swap_cursor_frames(ScreenElement& c, int32_t a, int32_t b) {
    std::swap(c.frames[a], c.frames[b]);
    std::swap(c.frame_sizes[a], c.frame_sizes[b]);
    std::swap(c.frame_owned[a], c.frame_owned[b]);
}

bool help_pointer_loaded() {
    const ScreenElement& c = g_screen_elements[0];
    return c.frames[kHelpPointerFrame] != nullptr && c.frames[kHelpPointerFrameSecondSet] != nullptr;
}

void swap_pointer_frames() {
    ScreenElement& c = g_screen_elements[0];
    swap_cursor_frames(c, kCursorArrowFrame, kHelpPointerFrame);
    swap_cursor_frames(c, kCursorArrowFrameSecondSet, kHelpPointerFrameSecondSet);
    g_pointer_frames_swapped = !g_pointer_frames_swapped;
}

bool help_suppressed() { return g_race_help_block || g_editor_import_open || g_editor_list_open; }

struct HelpLayout {
    int32_t x, y;            // top-left of the text; the box starts 10 pixels up and left
    int32_t width, height;   // of the text
};

// Below the record's rectangle (an empty record, one not found, puts the
// box at the top-left corner).
HelpLayout lay_out_help(const uint8_t* widths) {
    const HelpHotspotRect h = hotspot_of(g_help_record);
    HelpLayout l{};
    int32_t last_line = 0;
    for (int i = kHelpFirstShownLine; i < kHelpFirstShownLine + kHelpShownLines; ++i) {
        const char* text = g_help_record.lines[i];
        if (text[0] != '\0') last_line = i;
        l.width = std::max(l.width, measure_text_width(text, widths));
    }
    // Trailing empty lines take no room; a box wider than the screen is cut
    // to it and its longest lines lose their ends.
    l.height = kLineSpacing * last_line;
    l.width = std::min(l.width, kMaxTextWidth);
    l.x = h.x1 + kMargin;
    l.y = h.y1 + kMargin + (h.y2 - h.y1);
    if (l.x + l.width + kMargin > kScreenWidth) l.x = kScreenWidth - kMargin - l.width;
    if (l.y + l.height + kMargin > kScreenHeight) l.y = kScreenHeight - kMargin - l.height;
    l.x = std::max(l.x, kMargin);
    l.y = std::max(l.y, kMargin);
    return l;
}

// Frame 1: the screen area darkened, with the outline along its edges;
// frame 2: the same area untouched.
void build_help_box(const HelpLayout& l) {
    ScreenElement& box = g_help_box;
    box = ScreenElement{};
    box.width = l.width + 2 * kMargin;
    box.height = l.height + 2 * kMargin;
    box.frame_count = 2;
    const int32_t size = box.width * box.height;
    uint8_t* shaded = allocate_element_frame(box, 1, size);
    uint8_t* plain = allocate_element_frame(box, 2, size);
    place_element_clipped(box, l.x - kMargin, l.y - kMargin, 1, 0);
    for (int32_t row = 0; row < box.height; ++row) {
        const uint8_t* src = g_work_buffer + (box.y + row) * kScreenWidth + box.x;
        std::memcpy(plain + row * box.width, src, static_cast<size_t>(box.width));
        for (int32_t column = 0; column < box.width; ++column)
            shaded[row * box.width + column] = g_help_shade_table[src[column]];
    }
}

void outline_help_box() {
    ScreenElement& box = g_help_box;
    uint8_t* f = box.frames[1];
    const uint8_t colour = g_help_frame_colour;
    for (int32_t column = 0; column < box.width; ++column) {
        f[column] = colour;
        f[(box.height - 1) * box.width + column] = colour;
    }
    for (int32_t row = 0; row < box.height; ++row) {
        f[row * box.width] = colour;
        f[row * box.width + box.width - 1] = colour;
    }
}

void wait_for_right_release() {
    const bool weekend = ask_service("game-question", g_game_questions.in_race_weekend, "in_race_weekend", int32_t{0}) != 0;
    if (weekend) g_timer_paused = 1;
    while (g_right_held) plat::pump();
    if (weekend) g_timer_paused = 0;
}

void open_help_popup(int32_t hit) {
    const HelpHotspotRect h = g_help_hotspots[hit];

    ScreenElement font_source{};
    ScreenElement glyphs{};
    uint8_t widths[256] = {};
    load_coded_font(font_source, g_cursor_frame_base == 9 ? rsc::help_font_set9 : rsc::help_font_set0);
    unpack_font_glyphs(font_source, glyphs, widths);

    g_help_record = HelpRecord{};
    load_help_record(h.x1, h.y1, h.x2, h.y2);
    for (int i = kHelpFirstShownLine; i < kHelpFirstShownLine + kHelpShownLines; ++i) {
        char* text = g_help_record.lines[i];
        if (char* cr = std::strchr(text, '\r')) *cr = '\0';
    }

    g_shade_divisor = 4;
    build_shade_table(g_help_shade_table, g_current_palette);
    g_shade_divisor = 3;

    const HelpLayout l = lay_out_help(widths);
    build_help_box(l);
    for (int i = kHelpFirstShownLine; i < kHelpFirstShownLine + kHelpShownLines; ++i)
        render_proportional_text_into_element(1, g_help_box, kMargin, kLineSpacing * i, g_help_record.lines[i],
                                              glyphs, widths);
    outline_help_box();
    g_help_box.opaque = 1;
    g_help_box.frame = 1;
    update_clipped_element_now(g_help_box);
    plat::trace("help", "open %s %d,%d-%d,%d", g_help_file_name, h.x1, h.y1, h.x2, h.y2);

    wait_for_right_release();
    // The press that opened the help does nothing else.
    g_left_pressed = 0;
    g_right_pressed = 0;

    g_help_box.frame = 2;
    update_clipped_element_now(g_help_box);
    free_element_frames(g_help_box, 2);
    free_element_frames(glyphs, kCodedFontGlyphs);
    free_element_frames(font_source, kCodedFontGlyphs);
    plat::trace_mark("help-close");
}

} // namespace

int32_t load_help_hotspots(int32_t, int32_t build) {
    std::vector<HelpRecord>& records = g_records_read;
    const char* damage = nullptr;
    const bool usable = read_help_records(records, &damage);
    if (build == 1) {
        // The screen works on without the file's help; its player hears of it once.
        g_help_file_notice.pending[0] = '\0';
        if (damage != nullptr && !help_file_told(g_help_file_name))
            std::snprintf(g_help_file_notice.pending, kHelpFileNameSize, "%s", g_help_file_name);
    }
    if (!usable || build != 1) return 0;
    const int32_t n = static_cast<int32_t>(records.size());
    for (int32_t i = 0; i < n; ++i) g_help_hotspots[i + 1] = hotspot_of(records[static_cast<size_t>(i)]);
    // Largest first, equal areas in file order: of nested rectangles the
    // smallest comes last and wins the hit test.
    std::stable_sort(g_help_hotspots + 1, g_help_hotspots + 1 + n,
                     [](const HelpHotspotRect& a, const HelpHotspotRect& b) { return a.area > b.area; });
    return n;
}

void reload_screen_help() { g_help_hotspot_count = load_help_hotspots(0, 1); }

void set_screen_help(const char* file_name) {
    std::snprintf(g_help_file_name, kHelpFileNameSize, "%s", file_name);
    reload_screen_help();
}

bool drop_help_hotspot(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t n = std::clamp(g_help_hotspot_count, 0, kHelpHotspotMax);
    for (int32_t i = 1; i <= n; ++i) {
        const HelpHotspotRect& r = g_help_hotspots[i];
        if (r.x1 != std::min(x1, x2) || r.x2 != std::max(x1, x2) || r.y1 != std::min(y1, y2) ||
            r.y2 != std::max(y1, y2))
            continue;
        // Told, so that a check of the screen's help against its file knows it.
        plat::trace("help", "dropped %d %d %d %d", r.x1, r.y1, r.x2, r.y2);
        std::copy(g_help_hotspots + i + 1, g_help_hotspots + n + 1, g_help_hotspots + i);
        g_help_hotspot_count = n - 1;
        return true;
    }
    return false;
}

int32_t load_help_record(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    std::vector<HelpRecord>& records = g_records_read;
    if (!read_help_records(records)) return 0;
    for (const HelpRecord& r : records) {
        if (!same_rect(hotspot_of(r), x1, y1, x2, y2)) continue;
        g_help_record = r;
        // A line without its terminator ends at 120 characters.
        for (char* line : g_help_record.lines) line[kHelpLineMaxChars] = '\0';
        return 1;
    }
    return 0;
}

void end_help_pointer_mode() {
    if (g_pointer_frames_swapped) swap_pointer_frames();
    g_help_pointer_mode = 0;
    if (g_cursor_enabled) redraw_cursor_in_place();
}

void reload_help_cursor() {
    if (!g_pointer_frames_swapped && help_pointer_loaded()) swap_pointer_frames();
    g_help_pointer_mode = 1;
    if (g_cursor_enabled) redraw_cursor_in_place();
}

void help_noop() {}

bool help_pointer_at(int32_t mouse_x, int32_t mouse_y) {
    return g_config.online_help != 0 && !help_suppressed() && help_hotspot_under(mouse_x, mouse_y);
}

void tell_damaged_help_file() {
    HelpFileNotice& n = g_help_file_notice;
    if (n.pending[0] == '\0' || help_suppressed()) return;
    char name[kHelpFileNameSize];
    std::memcpy(name, n.pending, sizeof name);
    name[kHelpFileNameSize - 1] = '\0';
    n.pending[0] = '\0';
    if (n.told_count < kToldHelpFiles) std::memcpy(n.told[n.told_count++], name, sizeof name);
    plat::trace("help", "notice %s", name);
    char line[48];
    std::snprintf(line, sizeof line, "The help file %.15s", name);
    show_message_box(line, "is damaged: this screen", "shows no help.");
}

void show_help_popup() {
    if (help_suppressed()) {
        if (g_help_pointer_mode) end_help_pointer_mode();
        return;
    }
    const int32_t hit = hit_test_help_hotspots(g_help_hotspot_count);
    if (hit == 0) {
        if (g_help_pointer_mode) end_help_pointer_mode();
        return;
    }
    if (!g_help_pointer_mode) reload_help_cursor();
    if (!g_right_held || g_timer_busy) return;
    open_help_popup(hit);
}

void reset_help_words() {
    std::fill(std::begin(g_help_shade_table), std::end(g_help_shade_table), uint8_t{0});
    g_records_read.clear();
    g_records_read.shrink_to_fit();
    g_pointer_frames_swapped = false;
    g_help_file_notice = HelpFileNotice{};
}
