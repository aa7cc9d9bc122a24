/*
 * Draws and runs the telemetry details screen for the up to four cars of the viewer's two loaded
 * recordings: times and speeds per block, a legend, the car rows, and one chosen car's part design
 * with an optional data sheet. The entry draw loads the recordings and pictures; after that, every
 * change of state goes through draw_details_screen, which repaints the whole screen from the saved
 * picture and rebuilds the hotspots to match. The car index c used throughout is 2 × recording +
 * slot, while g_details_car holds a car key's hotspot id (10..13), which chosen() turns back into
 * an index. g_details_moving tells the close step whether the screen left for another screen, in
 * which case the viewer keeps recordings A and B.
 */
#include "stats/telemetry_details_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/race_time_text.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/lines.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "stats/telemetry_details_layout.h"
#include "stats/telemetry_drawing.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_graph.h"
#include "stats/telemetry_screens.h"
#include "stats/telemetry_viewer.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/player_tables.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

int32_t g_details_car = 0;
int32_t g_details_class = 9;

// Sets the same values as the initialisers above, so a reset program starts with no car and no
// class.
void reset_telemetry_details() {
    g_details_car = 0;
    g_details_class = 9;
}

// Metres over hundredths give km/h as distance × 360 / time (×100 to seconds, ×3.6 to km/h),
// truncated rather than rounded to hundredths. For 5000 m in 9000 hundredths: 5000 × 360 / 9000 =
// 200, so 20000 hundredths, written "200,00".
void format_average_speed(int32_t distance, int32_t time, char* out, size_t size) {
    // No time (a session's best never set) has no speed.
    if (time <= 0 || distance <= 0) {
        std::snprintf(out, size, "0,00");
        return;
    }
    const double v = static_cast<double>(distance) * 360.0 / time;
    const int64_t hundredths = static_cast<int64_t>(v * 100.0);
    std::snprintf(out, size, "%lld,%02lld", static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100));
}

void format_lap_time(int32_t time, char* out, size_t size) {
    // A time below 0 (a damaged recording's best) is none: the race time's
    // text would stand a few hundredths drawn by the dice for it.
    format_race_time(std::max(time, 0), out, size, false, false);
}

namespace {

namespace TDL = telemetry_details_layout;

// Hotspot ids of the screen; the foot keys take 3..5. The fuel tank's area has id 24, inside the
// class range, and is kept inactive and ignored on click. The data sheet key's 26 is also the
// highest id, so kDetailsHotspots covers ids 1..26.
enum DetailsZone : int32_t {
    kDetailsComparisonZone = 1,
    kDetailsRecordingsZone = 2,
    kDetailsDriverFirstZone = 6,   // 6..9
    kDetailsCarFirstZone = 10,     // 10..13
    kDetailsClassFirstZone = 14,   // 14..25
    kDetailsFuelTankZone = 24,
    kDetailsDataSheetZone = 26,
    kDetailsHotspots = 26,
};
// Element 30 holds the design model sprites, so the screen needs 31 elements.
constexpr int32_t kDetailsElements = 31;
enum DetailsElement : int32_t { kDetailsModel = 30 };
// The model sprite set's frame count; a design's model number is clamped into it.
constexpr int32_t kModelFrames = 69;
constexpr uint8_t kDetailsScreenInk = 30, kLabelInk = 27, kHighlight = 63, kSheetFace = 3, kSheetTitle = 56;

// Indexed by class 0..8, as kClassOfArea gives them.
const char* const kClassNames[9] = {"Nose", "Front wing", "Monocoque", "Sides", "Hood",
                                    "Ground plate", "Rear", "Fuel tank", "Rear wing"};

int32_t g_details_moving = 0;        // 1 while the screen hands over to another screen
int32_t g_sheet_open = 0;    // the data sheet holds the mouse
std::vector<uint8_t> g_details_picture;

bool details_present(int32_t r) { return g_viewer_recordings[r].present != 0; }
const TelemetryHeader& details_header(int32_t r) { return g_viewer_recordings[r].header; }
// Even car indices take a recording's first weight, odd ones its second; c / 2 picks recording A
// (0) or B (1).
int32_t details_weight(int32_t c) { return c % 2 == 0 ? details_header(c / 2).weight_a : details_header(c / 2).weight_b; }
// A car counts only when its recording is loaded and its weight is non-zero, so a one-car
// recording shows a single row.
bool details_slot_present(int32_t c) { return details_present(c / 2) && details_weight(c) != 0; }
const char* details_driver(int32_t c) { return c % 2 == 0 ? details_header(c / 2).driver_a : details_header(c / 2).driver_b; }
// Class k is clamped into the recorded class range, so a class of 9 or -1 reads the last or first
// record rather than past the array.
const DesignRecord& design(int32_t c, int32_t k) {
    const TelemetryHeader& h = details_header(c / 2);
    const int32_t k_in = k < 0 ? 0 : k >= kTelemetryDesignClasses ? kTelemetryDesignClasses - 1 : k;
    return (c % 2 == 0 ? h.designs_car1 : h.designs_car2)[k_in];
}
const CarSetup& setup(int32_t c) { return c % 2 == 0 ? details_header(c / 2).setup_a : details_header(c / 2).setup_b; }
// Turns the chosen key's hotspot id back into a car index: 12 gives 2, recording B's first car; 0
// or any other id gives -1.
int32_t chosen() {
    return g_details_car >= kDetailsCarFirstZone && g_details_car < kDetailsCarFirstZone + 4
               ? g_details_car - kDetailsCarFirstZone
               : -1;
}
// The wing angle of the chosen car's class, or -1 for a class without one.
int32_t wing_value(int32_t c, int32_t k) {
    // Class 1 is the front wing and 8 the rear wing, each clamped to the dial's 0..90 degrees.
    if (k == 1) return std::clamp(setup(c).front_wing, 0, 90);
    if (k == 8) return std::clamp(setup(c).rear_wing, 0, 90);
    return -1;
}
const TrackRecord* track_of(int32_t r) {
    const int32_t t = recording_track(details_header(r));
    return t >= 1 && t <= kTrackCount ? &g_tracks[t] : nullptr;
}

// Blocks 0 and 1 are the intermediates and any other block is the full lap, all taken from the lap
// the viewer loaded for that recording.
int32_t block_time(int32_t c, int32_t b) {
    const TelemetryLap& lap = g_viewer_recordings[c / 2].lap;
    const int32_t slot = c % 2;
    return b == 0 ? lap.split1[slot] : b == 1 ? lap.split2[slot] : lap.lap[slot];
}

// Each block lists only cars with a time there, one line per car in car order, setting the lap's
// time and speed beside the session's best time and speed over the same distance.
void draw_times() {
    static const char* const kBlocks[3] = {"Intermediate 1", "Intermediate 2", "Lap"};
    char s[32];
    for (int32_t b = 0; b < 3; ++b) {
        const int32_t top = TDL::kBlockTop + b * TDL::kBlockHeight;
        draw_telemetry_text(TDL::kBlockX + 4, top, kBlocks[b], kLabelInk);
        int32_t cars[4] = {};
        const int32_t lines = details_block_cars(b, cars);
        for (int32_t line = 0; line < lines; ++line) {
            const int32_t c = cars[line];
            const TelemetryHeader& h = details_header(c / 2);
            const int32_t slot = c % 2;
            const int32_t time = block_time(c, b);
            const int32_t best = b == 0 ? h.best_split1[slot] : b == 1 ? h.best_split2[slot] : h.best_lap[slot];
            const TrackRecord* t = track_of(c / 2);
            const int32_t distance = t == nullptr ? 0 : b == 0 ? t->split_1 : b == 1 ? t->split_2 : t->lap_length;
            // Lines start 12 pixels below the block's label.
            const int32_t y = top + 12 + line * TDL::kLineHeight;
            // The swatch ties the line to the car's curve colour.
            fill_telemetry_rect({TDL::kBlockX + 4, y + 1, TDL::kBlockX + 8, y + 5}, kCurveColours[c]);
            // The driver up to the time beside him.
            char shown_time[48];
            format_lap_time(time, shown_time, sizeof shown_time);
            std::snprintf(s, sizeof s, "%.31s", details_driver(c));
            // The name gets the space between its start and the right-aligned time's left edge,
            // less a 4-pixel gap, so a long name never runs under the time.
            fit_words(s, TDL::kColumnTime - measure_text_width(shown_time, g_font_d_widths) - 4 - (TDL::kBlockX + 12),
                      g_font_d_widths);
            draw_telemetry_text(TDL::kBlockX + 12, y, s, kDetailsScreenInk);
            draw_telemetry_text_right(TDL::kColumnTime, y, shown_time, kDetailsScreenInk);
            format_average_speed(distance, time, s, sizeof s);
            draw_telemetry_text_right(TDL::kColumnSpeed, y, s, kDetailsScreenInk);
            format_lap_time(best, s, sizeof s);
            draw_telemetry_text_right(TDL::kColumnBest, y, s, kLabelInk);
            format_average_speed(distance, best, s, sizeof s);
            draw_telemetry_text_right(TDL::kColumnBestSpeed, y, s, kLabelInk);
        }
    }
}

// For each loaded recording: its date and time of day, then a swatch and driver for each present
// car, 12 pixels apart.
void draw_legend() {
    char s[48];
    for (int32_t r = 0; r < 2; ++r) {
        if (!details_present(r)) continue;
        const TelemetryHeader& h = details_header(r);
        const int32_t y = TDL::legend_y(r);
        // The modulos keep each field at its printed width, so a damaged date cannot overflow s.
        std::snprintf(s, sizeof s, "%02d.%02d.%04d", h.date.day % 100, h.date.month % 100, h.date.year % 10000);
        draw_telemetry_text(TDL::kLegendX + 30, y, s, kDetailsScreenInk);
        char clock[kFormatBufferSize] = {};
        // time_of_day is in hundredths: 24 × 360000 is a day's hundredths, so the clamp keeps the
        // clock below 24:00:00.
        format_time_hms(std::clamp(h.date.time_of_day, 0, 24 * 360000 - 1), clock);
        draw_telemetry_text(TDL::kLegendX + 100, y, clock, kDetailsScreenInk);
        for (int32_t slot = 0; slot < 2; ++slot) {
            const int32_t c = 2 * r + slot;
            if (!details_slot_present(c)) continue;
            const int32_t ly = y + 14 + 12 * slot;
            fill_telemetry_rect({TDL::kLegendX + 30, ly + 1, TDL::kLegendX + 42, ly + 6}, kCurveColours[c]);
            std::snprintf(s, sizeof s, "%.31s", details_driver(c));
            fit_words(s, TDL::kDataSheet.x2 - 4 - (TDL::kLegendX + 48), g_font_d_widths);
            draw_telemetry_text(TDL::kLegendX + 48, ly, s, kDetailsScreenInk);
        }
    }
}

// All four rows are drawn: a present car gets its coloured key (lit when chosen) plus driver and
// weight; an absent one gets a dark key and a dash.
void draw_car_rows() {
    char s[48];
    for (int32_t c = 0; c < 4; ++c) {
        const bool on = details_slot_present(c);
        draw_telemetry_key(TDL::kCarKeys[c], "", chosen() == c, on);
        fill_telemetry_rect({TDL::kCarKeys[c].x1 + 6, TDL::kCarKeys[c].y1 + 6, TDL::kCarKeys[c].x2 - 6, TDL::kCarKeys[c].y2 - 6},
                            on ? kCurveColours[c] : kTelemetryDark);
        const TDL::Rect& row = TDL::kDriverRows[c];
        if (!on) {
            // An absent car's row stays dark and dim.
            fill_telemetry_rect(row, kTelemetryDark);
            draw_telemetry_centred(row.x1, row.y1 + 7, row.x2 - row.x1 + 1, "-", kTelemetryDim);
            continue;
        }
        draw_telemetry_key(row, "", false);
        std::snprintf(s, sizeof s, "%.31s", details_driver(c));
        fit_words(s, row.x2 - row.x1 + 1 - 8, g_font_d_widths);
        draw_telemetry_text(row.x1 + 4, row.y1 + 3, s, kDetailsScreenInk);
        // Clamped to four digits so the weight fits the row.
        std::snprintf(s, sizeof s, "%d kg", std::clamp(details_weight(c), -9999, 9999));
        draw_telemetry_text(row.x1 + 4, row.y1 + 12, s, kLabelInk);
    }
}

void outline(const TDL::Rect& r, uint8_t colour) { draw_rectangle(r.x1, r.y1, r.x2, r.y2, colour); }

// The label follows g_details_class, so only the wing classes 1 and 8 reach this, as wing_value
// ensures.
void draw_wing_gauge(int32_t value) {
    const TDL::Rect& p = TDL::kWingPanel;
    char s[16];
    std::snprintf(s, sizeof s, "%02d", value);
    draw_telemetry_text(p.x1 + 6, p.y1 + 4, g_details_class == 1 ? "Front wing angle" : "Rear wing angle", kLabelInk);
    draw_telemetry_text(p.x1 + 6, p.y1 + 18, s, kHighlight);
    // The wing's profile on a dial: flat at 0, upright at 90.
    const int32_t cx = p.x1 + 90, cy = p.y2 - 6;
    const double a = value * 3.14159265358979 / 180.0;
    for (int32_t d = 0; d <= 90; d += 15) {
        const double t = d * 3.14159265358979 / 180.0;
        put_pixel_within(g_work_buffer, cx + static_cast<int32_t>(std::lround(34 * std::cos(t))),
                         cy - static_cast<int32_t>(std::lround(34 * std::sin(t))),
                         {p.x1, p.y1, p.x2 - p.x1 + 1, p.y2 - p.y1 + 1}, kLabelInk);
    }
    // For 45 degrees, cos and sin are about 0.707, so the needle ends 21 pixels right of and 21
    // above the centre.
    const int32_t ex = cx + static_cast<int32_t>(std::lround(30 * std::cos(a)));
    const int32_t ey = cy - static_cast<int32_t>(std::lround(30 * std::sin(a)));
    // Three lines one pixel apart make the needle three pixels thick; all of it is cut to the
    // panel.
    for (int32_t k = -1; k <= 1; ++k)
        draw_line_inside(g_work_buffer, cx, cy + k, ex, ey + k, kHighlight, p.x1, p.y1, p.x2, p.y2);
}

// Draws nothing until a car and a class 0..8 are chosen. It then shows the driver with the class,
// the design's name, the model sprite when a design was recorded, the dial for wing classes, and
// outlines on that class's car areas and on the chosen car key.
void draw_design_panel() {
    const int32_t c = chosen();
    if (c < 0 || g_details_class < 0 || g_details_class > 8) return;
    char s[48];
    const DesignRecord& d = design(c, g_details_class);
    // The driver fitted to what the class's name leaves of the panel's line.
    char class_part[32];
    std::snprintf(class_part, sizeof class_part, ": %s", kClassNames[g_details_class]);
    std::snprintf(s, sizeof s, "%.31s", details_driver(c));
    // The name is fitted first and the class text appended after it, so the class is never cut
    // off.
    fit_words(s, TDL::kDesignPanel.x2 - 4 - TDL::kDesignTextX - measure_text_width(class_part, g_font_d_widths),
              g_font_d_widths);
    // The bound keeps the join within s's 48 bytes, even though the name and class part may each
    // run to 31.
    std::strncat(s, class_part, sizeof s - std::strlen(s) - 1);
    draw_telemetry_text(TDL::kDesignTextX, TDL::kDesignCarY, s, kDetailsScreenInk);
    std::snprintf(s, sizeof s, "%.23s", d.part_kind != 0 ? d.name : "no design recorded");
    draw_telemetry_text(TDL::kDesignTextX, TDL::kDesignNameY, s, kHighlight);
    if (d.part_kind != 0) {
        ScreenElement& m = screen_el(kDetailsModel);
        // Model numbers 0..68 map to frames 1..69 of the sprite set.
        stamp_sprite(g_work_buffer, m, TDL::kModelX, TDL::kModelY, std::clamp(d.model, 0, kModelFrames - 1) + 1);
    }
    const int32_t wing = wing_value(c, g_details_class);
    if (wing >= 0) draw_wing_gauge(wing);
    // The chosen class's parts outlined on the car.
    for (int32_t a = 0; a < 12; ++a)
        if (TDL::kClassOfArea[a] == g_details_class) outline(TDL::kClassAreas[a], kHighlight);
    outline(TDL::kCarKeys[c], kHighlight);
}

// One pixel per unit: the value, clamped to 0..100, fills that much of a 100-pixel dark track
// starting at x + 96.
void draw_bar(int32_t x, int32_t y, const char* label, int32_t value) {
    draw_telemetry_text(x, y, label, kLabelInk);
    const int32_t v = std::clamp(value, 0, 100);
    fill_telemetry_rect({x + 96, y + 1, x + 96 + 100, y + 6}, kTelemetryDark);
    fill_telemetry_rect({x + 96, y + 1, x + 96 + v, y + 6}, kHighlight);
}

// Drawn only while open with a car chosen; its fields are clamped so each fits its line.
void draw_data_sheet() {
    const int32_t c = chosen();
    if (!g_sheet_open || c < 0 || g_details_class > 8) return;
    const TDL::Rect& r = TDL::kDataSheet;
    const DesignRecord& d = design(c, g_details_class);
    fill_telemetry_rect(r, kSheetFace);
    outline(r, kTelemetryLit);
    fill_telemetry_rect({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y1 + 14}, kSheetTitle);
    char s[64];
    std::snprintf(s, sizeof s, "%s  %.23s", kClassNames[g_details_class], d.part_kind != 0 ? d.name : "-");
    draw_telemetry_text(r.x1 + 6, r.y1 + 4, s, kTelemetryDark);
    int32_t y = r.y1 + 22;
    std::snprintf(s, sizeof s, "Version %d, %d", std::clamp(d.version, 0, 999), std::clamp(d.year, 0, 9999));
    draw_telemetry_text(r.x1 + 6, y, s, kDetailsScreenInk);
    y += 12;
    std::snprintf(s, sizeof s, "%d x %d x %d cm", std::clamp(d.length_mm, 0, 99999) / 10,
                  std::clamp(d.width_mm, 0, 99999) / 10, std::clamp(d.height_mm, 0, 99999) / 10);
    draw_telemetry_text(r.x1 + 6, y, s, kDetailsScreenInk);
    y += 12;
    std::snprintf(s, sizeof s, "Quality %d", std::clamp(d.quality, 0, 5));
    draw_telemetry_text(r.x1 + 6, y, s, kDetailsScreenInk);
    y += 16;
    draw_bar(r.x1 + 6, y, "Cost", d.cost_rating);
    draw_bar(r.x1 + 6, y + 12, "Volume", d.volume_rating);
    draw_bar(r.x1 + 6, y + 24, "Special value", d.attribute_rating);
    draw_bar(r.x1 + 6, y + 36, "Air resistance", d.air_resistance);
    draw_bar(r.x1 + 6, y + 48, "Stability", d.stabilizing);
    // weight_rating is divided by 1000 before draw_bar clamps it to the bar's 0..100.
    draw_bar(r.x1 + 6, y + 60, "Weight", d.weight_rating / 1000);
    const int32_t wing = wing_value(c, g_details_class);
    if (wing >= 0) {
        std::snprintf(s, sizeof s, "Wing angle %02d", wing);
        draw_telemetry_text(r.x1 + 6, y + 76, s, kHighlight);
    }
}

// All ids 1..26 are first made inactive, so each call rebuilds the whole set from the current
// state.
void details_set_hotspots() {
    set_hotspots_active(0, 1, kDetailsHotspots);
    if (g_sheet_open) {
        // The sheet holds the mouse: only its key answers.
        set_telemetry_hotspot(kDetailsDataSheetZone, TDL::kDataSheetKey, 1);
        return;
    }
    set_telemetry_hotspot(kDetailsComparisonZone, TDL::kComparison, 1);
    set_telemetry_hotspot(kDetailsRecordingsZone, TDL::kRecordings, 1);
    // The foot keys 3..5 are set but never answer on this screen.
    for (int32_t k = 0; k < 3; ++k) set_telemetry_hotspot(3 + k, TDL::kFoot[k], 0);
    for (int32_t c = 0; c < 4; ++c) {
        set_telemetry_hotspot(kDetailsDriverFirstZone + c, TDL::kDriverRows[c], details_slot_present(c));
        set_telemetry_hotspot(kDetailsCarFirstZone + c, TDL::kCarKeys[c], details_slot_present(c));
    }
    const bool car = chosen() >= 0;
    // Class areas answer only with a car chosen, and the fuel tank's area never does.
    for (int32_t a = 0; a < 12; ++a)
        set_telemetry_hotspot(kDetailsClassFirstZone + a, TDL::kClassAreas[a],
                              car && kDetailsClassFirstZone + a != kDetailsFuelTankZone);
    // The sheet key answers only with a car chosen, matching the click handler's check.
    set_telemetry_hotspot(kDetailsDataSheetZone, TDL::kDataSheetKey, car);
}

// The saved picture is copied back over the work buffer first, so every piece is drawn fresh, and
// the sheet comes after the design panel so it covers it. The background is saved before the
// hotspots are set and the screen is presented, so the cursor is drawn over the finished screen.
void draw_details_screen() {
    std::memcpy(g_work_buffer, g_details_picture.data(), kScreenBytes);
    draw_times();
    // With neither recording loaded, a note stands where the times would be.
    if (!details_present(0) && !details_present(1)) draw_no_recordings_note(TDL::kBlockX, TDL::kBlockTop + 22, 344 - TDL::kBlockX);
    draw_legend();
    draw_car_rows();
    draw_design_panel();
    draw_telemetry_key(TDL::kDataSheetKey, "i", g_sheet_open != 0, chosen() >= 0);
    draw_data_sheet();
    const int32_t t = viewer_map_track();
    // The track label appears only with a recording loaded and a map track of at least 1.
    if (t >= 1 && (details_present(0) || details_present(1))) draw_telemetry_key(TDL::kTrackLabel, g_tracks[t].name, true);
    save_screen_background();
    details_set_hotspots();
    present_screen();
    redraw_mouse_cursor();
}

// Marks the move so close_telemetry_details_screen keeps recordings A and B chosen.
void details_move_to(int32_t screen) {
    g_details_moving = 1;
    move_to_telemetry_screen(screen);
}

// The driver market on the row's driver: its market view of established
// drivers, every contract, by surname. A name no driver has (renamed in the
// editor) opens the market at its first row; of equal names the first.
void open_driver_market(int32_t c) {
    if (!details_slot_present(c)) return;
    // The surname is copied with its length bounded by the target, so the market always gets a
    // terminated string.
    std::snprintf(g_market_focus_surname, sizeof g_market_focus_surname, "%.*s",
                  static_cast<int>(sizeof g_market_focus_surname - 1), details_driver(c));
    g_market_focus_requested = 1;
    g_details_moving = 1;
    // The telemetry screen number drops to 0 and the hub is told to leave for the market;
    // g_details_moving still keeps A and B on close.
    g_telemetry_screen = 0;
    g_next_screen = kDriverMarketScreen;
    // The market comes in with its own palette.
    g_sub_screen_open = 0;
    g_screen_done = 1;
    plat::trace("telemetry", "details: driver market on %s", g_market_focus_surname);
}

void step_details_screen() {
    // The right button closes an open sheet and leaves the screen otherwise;
    // the runner may not take it while the sheet holds the mouse.
    if (g_sheet_open && g_right_pressed) {
        g_sheet_open = 0;
        draw_details_screen();
    }
    // While the sheet is open, the right button is always kept. After the sheet closes, the
    // closing press stays kept until it is released (kept and still pressed gives 1, release gives
    // 0), so that one press does not also leave the screen.
    g_right_button_kept = g_sheet_open || (g_right_button_kept && g_right_pressed) ? 1 : 0;
}

} // namespace

// Fills cars in order 0..3 and returns the count; a time of 0 or below counts as none. With only
// car 2 timed at an intermediate, cars[0] = 2 and 1 is returned.
int32_t details_block_cars(int32_t block, int32_t cars[4]) {
    int32_t n = 0;
    for (int32_t c = 0; c < 4; ++c)
        if (details_slot_present(c) && block_time(c, block) > 0) cars[n++] = c;
    return n;
}

// Returns a hotspot id, not a car index. Recording A gives 10, or 11 when its first weight is
// below 1; with A absent, B gives 12 or 13; with neither loaded, 0.
int32_t choose_details_car() {
    for (int32_t r = 0; r < 2; ++r)
        if (details_present(r)) return kDetailsCarFirstZone + 2 * r + (details_header(r).weight_a < 1 ? 1 : 0);
    return 0;
}

// The recordings are loaded before choose_details_car reads them, and the model sprites and
// picture before the first draw.
void draw_telemetry_details_screen(uint32_t /*picture*/, int32_t element_count) {
    open_telemetry_screen(element_count, kDetailsElements, kDetailsHotspots);
    g_details_moving = 0;
    g_sheet_open = 0;
    g_viewer.return_screen = 1;
    load_viewer_recordings(current_player_id());
    g_details_car = choose_details_car();
    // No car clears the class. With a car, a valid remembered class is kept, but an out-of-range
    // one or the fuel tank (7) becomes 0.
    if (g_details_car == 0) g_details_class = 9;
    else if (g_details_class < 0 || g_details_class > 8 || g_details_class == 7) g_details_class = 0;
    load_sprite_set(screen_el(kDetailsModel), rsc::design_model_pics, 0);
    g_details_picture.assign(kScreenBytes, 0);
    load_picture(g_details_picture.data(), kMainResourceFile, rsc::telemetry_details_picture);
    reset_mouse_state();
    draw_details_screen();
    show_normal_cursor();
    plat::trace("telemetry", "details: car %d class %d, A %d B %d", g_details_car, g_details_class, g_viewer.file_a,
                g_viewer.file_b);
}

void on_telemetry_details_click(ScreenElement* /*element*/, int32_t id) {
    // While the sheet is open, every id but the sheet key is ignored. Cases that break redraw the
    // screen; moves and ignored clicks return without drawing.
    if (g_sheet_open && id != kDetailsDataSheetZone) return;
    switch (id) {
    case kDetailsComparisonZone: details_move_to(0); return;
    case kDetailsRecordingsZone: details_move_to(2); return;
    case kDetailsDataSheetZone:
        if (chosen() < 0) return;
        g_sheet_open = !g_sheet_open;
        break;
    default:
        if (id >= kDetailsDriverFirstZone && id < kDetailsDriverFirstZone + 4) {
            open_driver_market(id - kDetailsDriverFirstZone);
            return;
        }
        if (id >= kDetailsCarFirstZone && id < kDetailsCarFirstZone + 4) {
            // An absent car's key is ignored even when its hotspot is hit.
            if (!details_slot_present(id - kDetailsCarFirstZone)) return;
            g_details_car = id;
            break;
        }
        // An area selects its class through kClassOfArea; the fuel tank's area, or any area with
        // no car chosen, does nothing.
        if (id >= kDetailsClassFirstZone && id < kDetailsClassFirstZone + 12 && id != kDetailsFuelTankZone &&
            chosen() >= 0) {
            g_details_class = TDL::kClassOfArea[id - kDetailsClassFirstZone];
            break;
        }
        return;
    }
    draw_details_screen();
}

void close_telemetry_details_screen() {
    // Left by the right button (or the turn's end): the viewer lets go of A and B.
    if (!g_details_moving) {
        g_viewer.file_a = g_viewer.file_b = -1;
        g_telemetry_screen = 0;
    }
    // Whether moving or leaving, closing always clears the sheet and the kept button and releases
    // the picture's memory.
    g_sheet_open = 0;
    g_right_button_kept = 0;
    g_details_picture.clear();
    g_details_picture.shrink_to_fit();
    close_telemetry_screen();
}

namespace {
void close_details_hub(uint32_t) { close_telemetry_details_screen(); }
} // namespace

int32_t run_telemetry_details_screen(uint32_t picture, int32_t code) {
    // Hands the hub runner this screen's draw, close and step callbacks along with its element and
    // hotspot counts.
    return run_telemetry_screen(HubScreen::telemetry_details, draw_telemetry_details_screen, close_details_hub,
                                step_details_screen, kDetailsElements, kDetailsHotspots, "details", picture, code);
}

// Puts the file's screen state back to zero for a fresh program.
void reset_telemetry_details_screen_words() {
    reset_to_zero(g_details_moving);
    reset_to_zero(g_details_picture);
    reset_to_zero(g_sheet_open);
}
