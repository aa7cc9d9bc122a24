// Bars, gauges, symbol rows, scale markers and the marked slider.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/element_paint.h"
#include "engine/element_sprites.h"
#include "engine/hotspots.h"
#include "engine/lines.h"
#include "world/game_state.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "race/race_display_view.h"
#include "race/renderers.h"
#include "world/weekend_state.h"
#include "world/players.h"

namespace {

int32_t bars_p(const ScreenElement& e, int k) { return e.param[k - 1]; }

int32_t clamp(int32_t v, int32_t low, int32_t high) { return std::min(std::max(v, low), high); }

// The fuel bar's fixed place on the pit-stop screen and its full length.
constexpr int32_t kFuelBarX = 336;
constexpr int32_t kFuelBarY = 24;
constexpr int32_t kFuelBarRows = 9;
constexpr int32_t kFuelBarFull = 113;

constexpr int32_t kBarRowWidth = 26;
constexpr int32_t kBarBottomRow = 28;
constexpr int32_t kBarFullRows = 25;

constexpr int32_t kSymbolRowWidth = 117;
constexpr int32_t kSymbolRowHeight = 22;

// The sliders' lines, markers five pixels wide (their hotspots' width) and
// the scale markers' face and edge.
constexpr uint8_t kSliderLineColour = 123;
constexpr int32_t kMarkerWidth = 5;
constexpr uint8_t kScaleMarkerFace = 31, kScaleMarkerEdge = 2;

constexpr int32_t kRangeBarWidth = 29;
constexpr int32_t kRangeBarRows = 7;

// The bar picture, then colour 0 from column `kept` to the right edge.
void draw_blanked_bar(ScreenElement& e, int32_t kept) {
    draw_element_guarded(g_work_buffer, e);
    const PaintArea area = element_area(e);
    fill_area_within(g_work_buffer, {e.x + kept, e.y, e.width - kept, e.height}, area, 0);
}

struct GaugeCaption {
    WeekendState weekend_state;
    int32_t x, y;
    const char* text;
};

// Captions over the tyre and fuel gauges of the one-player race session
// screens; each gauge writes the caption that lies on it.
constexpr GaugeCaption kGaugeCaptions[] = {
    {WeekendState::Session, 527, 28, "Tyres"},        {WeekendState::Session, 527, 42, "Fuel tank"},
    {WeekendState::Session, 527, 60, "Tyres"},        {WeekendState::Session, 527, 74, "Fuel tank"},
    {WeekendState::GarageSession, 380, 65, "Tyres"},  {WeekendState::GarageSession, 380, 79, "Fuel tank"},
    {WeekendState::GarageSession, 380, 97, "Tyres"},  {WeekendState::GarageSession, 380, 111, "Fuel tank"},
};

struct ScaleKind {
    int32_t a;
    double f;
    int32_t sprite_frame;
    int32_t least_value;
};

// Scale kinds 1 .. 9 (kind 3 has its own rule): the marker stands at
// x + a - trunc(value x f); a value below least_value shows no marker.
constexpr int32_t kNoLimit = INT32_MIN;
constexpr ScaleKind kScaleKinds[10] = {
    {0, 0.0, 0, 0},   {91, 0.91, 1, kNoLimit}, {100, 1.0, 1, kNoLimit}, {0, 0.0, 1, 0},
    {100, 1.0, 2, kNoLimit}, {76, 0.76, 1, 0}, {88, 0.88, 1, kNoLimit}, {81, 0.81, 1, kNoLimit},
    {64, 0.64, 3, 1}, {118, 1.18, 2, kNoLimit},
};

} // namespace

void draw_fuel_gauge_bar(ScreenElement& e) {
    const CarSetup* setup = g_race_display_view.car_setup_of(e.value);
    int32_t width = 0;
    if (setup != nullptr && setup->tank_capacity > 0)   // no tank shows an empty bar
        width = clamp(truncate_to_int(setup->fuel * 0.0113 / setup->tank_capacity), 0, kFuelBarFull);
    PaintArea limit = element_area(e);
    if (limit.width <= 0 || limit.height <= 0) limit = {kFuelBarX, kFuelBarY, kFuelBarFull, kFuelBarRows};
    fill_area_within(g_work_buffer, {kFuelBarX, kFuelBarY, width, kFuelBarRows}, limit, 91);
}

void draw_vertical_bar(ScreenElement& e) {
    const int32_t amount = bars_p(e, 1), maximum = bars_p(e, 2);
    const uint8_t colour = e.value == 1 ? 92 : 124;
    int32_t rows = 0;
    if (maximum > 0 && amount > 0 && (e.value == 1 || e.value == 2)) {
        const double limit = amount / (maximum * 0.04);
        while (rows < kBarFullRows && rows + 1 <= limit) ++rows;
    }
    const PaintArea area = element_area(e);
    for (int32_t j = 1; j <= rows; ++j)
        fill_area_within(g_work_buffer, {e.x, e.y + kBarBottomRow - (j - 1), kBarRowWidth, 1}, area, colour);
    draw_element_guarded(g_work_buffer, e);
}

void draw_range_bar(ScreenElement& e) {
    const int32_t maximum = bars_p(e, 1), minimum = bars_p(e, 2);
    int32_t width;
    if (maximum == minimum)   // no range: full at or beyond it, else empty
        width = e.value >= maximum ? kRangeBarWidth : 0;
    else
        width = truncate_to_int((static_cast<double>(e.value) - minimum) / (static_cast<double>(maximum) - minimum) *
                                kRangeBarWidth);
    width = clamp(width, 0, kRangeBarWidth);
    fill_area_within(g_work_buffer, {e.x, e.y, width, kRangeBarRows}, element_area(e), 153);
}

void draw_percent_gauge(ScreenElement& e) {
    const int32_t percent = clamp(e.value, 0, 100);
    draw_blanked_bar(e, static_cast<int32_t>(e.width * 0.01 * percent));
    if (g_game_state != kStateRaceWeekend || g_player_count != 1) return;
    const PaintArea area = element_area(e);
    for (const GaugeCaption& caption : kGaugeCaptions)
        if (caption.weekend_state == g_weekend_state && area_inside({caption.x, caption.y, 1, 1}, area))
            draw_text_coloured(148, caption.x, caption.y, 66, caption.text, 12, 0, 0);
}

void draw_ratio_gauge(ScreenElement& e) {
    const int32_t level = clamp(e.value, 0, 100000);
    draw_blanked_bar(e, static_cast<int32_t>(e.width * 0.01 * level * 0.001));
}

void draw_repeated_icons(ScreenElement& e) {
    // The element's width and height are the symbol's; the row keeps to the
    // kind's 117 x 22 box.
    const PaintArea box{e.x, e.y, kSymbolRowWidth, std::max(kSymbolRowHeight, e.height)};
    ScreenElement symbol = e;
    for (int32_t i = 1; i <= e.value; ++i)
        if (!stamp_sprite_within(g_work_buffer, symbol, e.x + 23 * (i - 1), e.y, 1, box)) break;
}

void draw_scale_marker(ScreenElement& e) {
    const int32_t kind = bars_p(e, 1);
    if (kind < 1 || kind > 9) return;
    const ScaleKind& scale = kScaleKinds[kind];
    if (e.value < scale.least_value) return;
    const int64_t x = kind == 3 ? int64_t{e.x} + truncate_to_int((static_cast<double>(e.value) - 1) * 4.0625)
                                : int64_t{e.x} + scale.a - truncate_to_int(e.value * scale.f);
    // A value off the scale must not carry the marker out of its display.
    if (x < e.x || x > int64_t{e.x} + e.width) return;
    stamp_sprite_within(g_work_buffer, g_marker_sprite, static_cast<int32_t>(x), e.y, scale.sprite_frame,
                        {e.x, 0, e.width, kScreenHeight});
}

void draw_element_with_side_lines(ScreenElement& e) {
    draw_element_guarded(g_work_buffer, e);
    const int32_t box_x = bars_p(e, 5), box_y = bars_p(e, 6), box_width = bars_p(e, 7);
    draw_line(e.x, e.y, box_x + 5, box_y + 25, kSliderLineColour);
    draw_line(e.x + 5, e.y, box_x + box_width - 5, box_y + 25, kSliderLineColour);
}

void draw_double_bar(ScreenElement& e) {
    draw_element_guarded(g_work_buffer, e);
    const PaintArea box = {bars_p(e, 5), bars_p(e, 6), bars_p(e, 7), bars_p(e, 8)};
    // Two uprights through the track box at the knob's edges: the knob's
    // place reads on the whole box, not only on its own row.
    for (const int32_t x : {e.x, e.x + e.width - 2})
        fill_area_within(g_work_buffer, {x, box.y, 2, box.height}, box, kSliderLineColour);
}

void draw_two_colour_frame(ScreenElement& e) {
    const PaintArea area = element_area(e);
    if (area.width < 3 || area.height < 3) return;
    const uint8_t light = static_cast<uint8_t>(bars_p(e, 5) & 0xFF), dark = static_cast<uint8_t>(bars_p(e, 6) & 0xFF);
    const uint8_t track = static_cast<uint8_t>(bars_p(e, 7) & 0xFF);
    // A sunken bar: dark over and left of it, light under and right, the
    // track's groove along its middle.
    fill_area_within(g_work_buffer, {e.x, e.y, e.width, 1}, area, dark);
    fill_area_within(g_work_buffer, {e.x, e.y, 1, e.height}, area, dark);
    fill_area_within(g_work_buffer, {e.x, e.y + e.height - 1, e.width, 1}, area, light);
    fill_area_within(g_work_buffer, {e.x + e.width - 1, e.y, 1, e.height}, area, light);
    fill_area_within(g_work_buffer, {e.x + 2, e.y + e.height / 2 - 1, e.width - 4, 2}, area, track);
    // The marker stands where its hotspot is.
    if (e.value < 1 || e.value > kScreenHotspotMax) return;
    const int32_t x = g_screen_hotspots[e.value].x1;
    if (!stamp_sprite_within(g_work_buffer, g_marker_sprite, x, e.y, 1, area))
        fill_area_within(g_work_buffer, {x, e.y + 1, kMarkerWidth, e.height - 2}, area, light);
}

void draw_setup_scale(ScreenElement& e) {
    // No erase comes before: the scale's picture, or else what lay under
    // it, covers the old markers.
    if (e.frame >= 1 && e.frame < static_cast<int32_t>(std::size(e.frames)) && e.frames[e.frame] != nullptr)
        draw_element_guarded(g_work_buffer, e);
    else
        restore_element_rect(e);
    const PaintArea area = element_area(e);
    constexpr int32_t kLabelHeight = 9;
    for (int32_t k = 1; k <= 5; ++k) {
        const int32_t id = bars_p(e, k);
        if (id < 1 || id > kScreenHotspotMax) continue;
        const int32_t x = g_screen_hotspots[id].x1;
        // The marker over the scale, its number under it.
        fill_area_within(g_work_buffer, {x, e.y, kMarkerWidth, e.height - kLabelHeight}, area, kScaleMarkerEdge);
        fill_area_within(g_work_buffer, {x + 1, e.y + 1, kMarkerWidth - 2, e.height - kLabelHeight - 2}, area,
                         kScaleMarkerFace);
        const int32_t box_x = x + kMarkerWidth / 2 - 4;
        if (box_x >= e.x && box_x + 8 <= e.x + e.width && e.height > kLabelHeight) {
            const char label[2] = {static_cast<char>('0' + k), 0};
            draw_text_coloured(kScaleMarkerFace, box_x, e.y + e.height - kLabelHeight, 8, label, 12, 0, 0);
        }
    }
}
