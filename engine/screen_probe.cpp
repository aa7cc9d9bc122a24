#include "engine/screen_probe.h"

#include <cstdio>

#include "engine/behaviours.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/settings.h"
#include "engine/text_check.h"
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

} // namespace

const char* running_screen_name() { return g_help_file_name; }

void trace_screen_probe() {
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
    trace_active_zones("screen", g_screen_hotspots, kScreenHotspotMax, g_screen_hotspot_test);
    trace_active_zones("location", g_location_hotspots, kLocationHotspotMax, g_location_hotspot_test);
    trace_active_zones("panel", g_status_panel_hotspots, kStatusPanelHotspotMax, g_status_panel_hotspot_test);
    trace_input_elements("screen", g_screen_elements, n);
    const int32_t global = g_global_element_count < kGlobalElementCount ? g_global_element_count : kGlobalElementCount - 1;
    trace_input_elements("location", g_global_elements, global);
    if (g_config.online_help) {
        const int32_t help = g_help_hotspot_count < kHelpHotspotMax ? g_help_hotspot_count : kHelpHotspotMax;
        for (int32_t i = 1; i <= help; ++i) {
            const HelpHotspotRect& r = g_help_hotspots[i];
            plat::trace("probe", "help %d %d %d %d", r.x1, r.y1, r.x2, r.y2);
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
    plat::trace_mark("probe-end");
}
