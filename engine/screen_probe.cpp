#include "engine/screen_probe.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/behaviours.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/palette.h"
#include "engine/settings.h"
#include "engine/text_check.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/trace.h"

namespace {

// A loop tests its tables every frame; a table last tested longer ago than
// this belongs to a screen that no longer runs (a message box's wait, say).
constexpr int64_t kProbeFreshTicks = 5;

bool tested_lately(const HotspotTest& test) {
    return test.count > 0 && plat::now_ticks() - test.tick <= kProbeFreshTicks;
}

void trace_active_zones(const char* table_name, const HotspotRect* table, int32_t max, const HotspotTest& test) {
    if (!tested_lately(test)) return;
    const int32_t n = test.count < max ? test.count : max;
    for (int32_t i = 1; i <= n; ++i) {
        const HotspotRect& r = table[i];
        if (r.active) plat::trace("probe", "zone %s %d %d %d %d %d", table_name, i, r.x1, r.y1, r.x2, r.y2);
    }
}

// A date text's click zone: its rectangle and whether the loop takes it.
void describe_date_zone(char* out, size_t size, const char* name, int32_t id) {
    if (id < 1 || id > kScreenHotspotMax) {
        std::snprintf(out, size, "%s none", name);
        return;
    }
    const HotspotRect& r = g_screen_hotspots[id];
    const bool taken = tested_lately(g_screen_hotspot_test) && id <= g_screen_hotspot_test.count && r.active;
    std::snprintf(out, size, "%s %d %d %d %d %d %s", name, id, r.x1, r.y1, r.x2, r.y2, taken ? "active" : "inactive");
}

// The kinds that take input, by the names the probe writes.
struct InputKind {
    BehaviourSlot slot;
    const char* name;
};
constexpr InputKind kInputKinds[] = {
    {kBehaviourPushButton, "push"},
    {kBehaviourPressButton, "press"},
    {kBehaviourRepeatButton, "repeat"},
    {kBehaviourToggleButton, "toggle"},
    {kBehaviourSmallToggleButton, "small-toggle"},
    {kBehaviourClickArea, "click-area"},
    {kBehaviourSelectButton, "select"},
    {kBehaviourCaptionButton, "caption"},
    {kBehaviourTwoCaptionButton, "two-caption"},
    {kBehaviourStandingsList, "standings-list"},
    {kBehaviourHoverButton, "hover"},
    {kBehaviourHoverButtonTwoHotspots, "hover-two"},
    {kBehaviourHorizontalSlider, "horizontal-slider"},
    {kBehaviourVerticalSlider, "vertical-slider"},
    {kBehaviourSteppedSlider, "stepped-slider"},
    {kBehaviourMarkedSlider, "marked-slider"},
    {kBehaviourDoubleBarSlider, "double-bar-slider"},
    {kBehaviourMarkerBarSlider, "marker-bar-slider"},
    {kBehaviourSetupScaleDisplay, "setup-scale"},
    {kBehaviourLeaderSliderHandle, "leader-slider-handle"},
    {kBehaviourLeaderBudgetSlider, "leader-budget-slider"},
    {kBehaviourVerticalScrollbar, "vertical-scrollbar"},
    {kBehaviourHorizontalScrollbar, "horizontal-scrollbar"},
    {kBehaviourRevealButton, "reveal-button"},
    {kBehaviourDateAdvanceText, "date-text"},
    {kBehaviourShadedClickArea, "shaded-click-area"},
    {kBehaviourGaugeControl, "gauge-control"},
    {kBehaviourDatasheetButton, "datasheet-button"},
    {kBehaviourNegotiationMarker, "negotiation-marker"},
    {kBehaviourTextField, "text-field"},
    {kBehaviourBarGauge, "bar-gauge"},
};

const char* input_kind_name(const ScreenElement& e) {
    for (const InputKind& k : kInputKinds)
        if (element_has_behaviour(e, k.slot)) return k.name;
    return nullptr;
}

void trace_control(const char* list_name, int32_t index, int32_t zone, const char* kind, const ScreenElement& e) {
    plat::trace("probe", "control %s %d %d %s %d %d %d", list_name, index, zone, kind, e.click_sample, e.click_rate,
                e.click_volume);
}

// Each element of a list that takes input (hidden ones get no message):
// the zone id it answers to, its kind and its click. A date text answers
// two zones, its day's and its month's (its value is its text style): a
// line for each.
void trace_input_elements(const char* list_name, const ScreenElement* list, int32_t count) {
    for (int32_t i = 1; i <= count; ++i) {
        const ScreenElement& e = list[i];
        const char* kind = input_kind_name(e);
        // Inert click areas only hold a place in the list.
        if (kind == nullptr || e.hidden == 99 || (e.value == kInert && element_has_behaviour(e, kBehaviourClickArea)))
            continue;
        if (element_has_behaviour(e, kBehaviourDateAdvanceText)) {
            trace_control(list_name, i, param_of(e, 1), kind, e);
            trace_control(list_name, i, param_of(e, 2), kind, e);
        } else {
            trace_control(list_name, i, e.value, kind, e);
        }
    }
}

// A step between neighbouring pixels this sharp (of the palette's 63 steps
// of brightness) is drawn, not a ground's shading.
constexpr int32_t kMarkStep = 9;

// Each palette colour's brightness, worked out once a probe rather than
// for every pixel of every help rectangle.
struct Brightness {
    uint16_t of[256];   // 0 .. 255
};

Brightness measure_palette_brightness() {
    Brightness b;
    for (int32_t i = 0; i < 256; ++i) {
        const uint8_t* c = &g_current_palette[i * 3];
        b.of[i] = static_cast<uint16_t>((30 * c[0] + 59 * c[1] + 11 * c[2]) / 100);
    }
    return b;
}

// A help rectangle drawn to an object's edges: the object's outline lies
// within this many pixels around it.
constexpr int32_t kMarkMargin = 2;

// How many of the pairs a[i], b[i] (i < n) differ by more than a mark's
// step, four pairs at a time: in each 16-bit lane of a word, 0x8000 + a - b
// - (step + 1) neither borrows from the next lane nor leaves its own, and
// its top bit is set just when a - b is larger than the step; the same with
// a and b swapped for b - a.
int32_t count_sharp_steps(const uint16_t* a, const uint16_t* b, int32_t n) {
    constexpr uint64_t kTop = 0x8000800080008000ull;
    constexpr uint64_t kStep = 0x0001000100010001ull * (kMarkStep + 1);
    uint64_t lanes = 0;   // each lane counts its pairs (a row has 160 at most)
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        uint64_t wa, wb;
        std::memcpy(&wa, a + i, sizeof wa);
        std::memcpy(&wb, b + i, sizeof wb);
        lanes += ((((wa | kTop) - wb - kStep) | ((wb | kTop) - wa - kStep)) & kTop) >> 15;
    }
    int32_t steps = static_cast<int32_t>((lanes * 0x0001000100010001ull) >> 48);
    for (; i < n; ++i) steps += std::abs(a[i] - b[i]) > kMarkStep ? 1 : 0;
    return steps;
}

// How much the screen shows drawn within a help rectangle and just around
// it: its sharp steps between neighbouring pixels (a flat bar's or box's
// edges count). A rectangle over a plain ground (blank paper) has none.
// Each row's brightness is looked up once, and kept for the steps down to
// the row below.
int32_t count_marks(const HelpHotspotRect& r, const Brightness& lum) {
    const int32_t x1 = std::max(r.x1 - kMarkMargin, 0), y1 = std::max(r.y1 - kMarkMargin, 0);
    const int32_t x2 = std::min(r.x2 + kMarkMargin, kScreenWidth - 1);
    const int32_t y2 = std::min(r.y2 + kMarkMargin, kScreenHeight - 1);
    const int32_t width = x2 - x1 + 1;
    uint16_t rows[2][kScreenWidth];
    int32_t marks = 0;
    for (int32_t y = y1; y <= y2; ++y) {
        uint16_t* row = rows[y & 1];
        const uint8_t* pixels = &g_work_buffer[y * kScreenWidth + x1];
        for (int32_t x = 0; x < width; ++x) row[x] = lum.of[pixels[x]];
        marks += count_sharp_steps(row, row + 1, width - 1);
        if (y > y1) marks += count_sharp_steps(rows[(y - 1) & 1], row, width);
    }
    return marks;
}

// The screen's shown elements a help rectangle lies over: drawn (not
// hidden, not an invisible click area), sharing at least half of the
// smaller of the two. A backdrop over half the screen or more is no object.
int32_t count_shown_elements(const HelpHotspotRect& r, int32_t n) {
    const int64_t help_area = int64_t{r.x2 - r.x1 + 1} * (r.y2 - r.y1 + 1);
    int32_t shown = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const ScreenElement& e = g_screen_elements[i];
        if (e.hidden != 0 || e.width <= 0 || e.height <= 0 || element_has_behaviour(e, kBehaviourClickArea)) continue;
        const int64_t area = int64_t{e.width} * e.height;
        if (2 * area >= int64_t{kScreenWidth} * kScreenHeight) continue;
        const int32_t x1 = std::max(r.x1, e.x), y1 = std::max(r.y1, e.y);
        const int32_t x2 = std::min(r.x2, e.x + e.width - 1), y2 = std::min(r.y2, e.y + e.height - 1);
        if (x1 > x2 || y1 > y2) continue;
        if (2 * int64_t{x2 - x1 + 1} * (y2 - y1 + 1) >= std::min(area, help_area)) ++shown;
    }
    return shown;
}

} // namespace

const char* running_screen_name() { return g_help_file_name; }

namespace {

// The probe's first line; the screen's element count.
int32_t trace_screen_line() {
    const int32_t n = g_screen_element_count < kScreenElementCount ? g_screen_element_count : kScreenElementCount - 1;
    int32_t hidden = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (g_screen_elements[i].hidden != 0) ++hidden;
    // A screen whose loop tests no table yet is still being built or is
    // passing on to the next (a screen that opens another at once).
    const bool running = tested_lately(g_screen_hotspot_test) || tested_lately(g_location_hotspot_test) ||
                         tested_lately(g_status_panel_hotspot_test);
    plat::trace("probe", "screen %s elements %d hidden %d help %s loop %s", running_screen_name(), n, hidden,
                g_config.online_help ? "on" : "off", running ? "running" : "waiting");
    return n;
}

} // namespace

void trace_screen_glance() {
    trace_screen_line();
    plat::trace_mark("probe-end");
}

void trace_screen_probe() {
    const int32_t n = trace_screen_line();
    trace_active_zones("screen", g_screen_hotspots, kScreenHotspotMax, g_screen_hotspot_test);
    trace_active_zones("location", g_location_hotspots, kLocationHotspotMax, g_location_hotspot_test);
    trace_active_zones("panel", g_status_panel_hotspots, kStatusPanelHotspotMax, g_status_panel_hotspot_test);
    trace_input_elements("screen", g_screen_elements, n);
    const int32_t global = g_global_element_count < kGlobalElementCount ? g_global_element_count : kGlobalElementCount - 1;
    trace_input_elements("location", g_global_elements, global);
    if (g_config.online_help) {
        const int32_t help = g_help_hotspot_count < kHelpHotspotMax ? g_help_hotspot_count : kHelpHotspotMax;
        const Brightness lum = measure_palette_brightness();
        for (int32_t i = 1; i <= help; ++i) {
            const HelpHotspotRect& r = g_help_hotspots[i];
            plat::trace("probe", "help %d %d %d %d marks %d shown %d", r.x1, r.y1, r.x2, r.y2, count_marks(r, lum),
                        count_shown_elements(r, n));
        }
    }
    for (int32_t i = 1; i <= n; ++i) {
        const ScreenElement& e = g_screen_elements[i];
        if (e.behaviour != handle_date_advance_text_message || e.hidden != 0) continue;
        char day[80], month[80];
        describe_date_zone(day, sizeof day, "day", param_of(e, 1));
        describe_date_zone(month, sizeof month, "month", param_of(e, 2));
        plat::trace("probe", "date %d %d %d %d %d %s %s", i, e.x, e.y, e.width, e.height, day, month);
    }
    trace_text_check();
    // The frames run so far and in the last whole second of the timer: a
    // frame waits for the timer's tick, so at most 100 (fewer in a window
    // whose frames take longer than a tick).
    plat::trace("probe", "frames %d last-second %d", g_frame_counter, g_frames_last_second);
    plat::trace_mark("probe-end");
}
