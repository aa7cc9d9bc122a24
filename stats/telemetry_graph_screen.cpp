/*
 * Runs the telemetry comparison screen. Opening it loads the screen picture, reads A and B through
 * load_viewer_recordings, sets up the two lap-knob sliders and traces the track map, stamping the
 * map into the picture. Each change redraws everything from that picture in draw_graph_screen,
 * which also re-places the knobs and then the hotspots that follow them. Clicks are dispatched by
 * zone id and end in a redraw; each frame step shows a pending dropped-recording box once and
 * follows a held drag over the graphs. Closing without handing over to another viewer screen
 * clears the viewer's track and chosen recordings.
 */
#include "stats/telemetry_graph_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/lines.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "stats/telemetry_drawing.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_graph.h"
#include "stats/telemetry_graph_layout.h"
#include "stats/telemetry_screens.h"
#include "stats/telemetry_viewer.h"
#include "world/game_dates.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "world/player_tables.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace {

namespace TGL = telemetry_graph_layout;

// Zone ids double as hotspot numbers; 3..5 are the three foot buttons, set up inactive, and
// kGraphHotspots is the highest id, 24.
enum GraphZone : int32_t {
    kGraphDetailsZone = 1,
    kGraphRecordingsZone = 2,
    kGraphCurveFirstZone = 6,   // 6..9
    kGraphEraseAZone = 10,
    kGraphEraseBZone = 11,
    kGraphLapBackAZone = 12,
    kGraphLapOnAZone = 13,
    kGraphLapBackBZone = 14,
    kGraphLapOnBZone = 15,
    kGraphSliderAZone = 16,
    kGraphSliderBZone = 17,
    kGraphPositionBackZone = 18,
    kGraphPositionOnZone = 19,
    kGraphSpeedGraphZone = 20,
    kGraphForceGraphZone = 21,
    kGraphSpeedMarkerZone = 22,
    kGraphForceMarkerZone = 23,
    kGraphMapZone = 24,
    kGraphHotspots = 24,
};
constexpr int32_t kGraphElements = 56;
// A scratch element that holds the map sprite only while it is stamped into the picture.
enum GraphElement : int32_t { kGraphMap = 50 };
constexpr uint8_t kMarkerColour = 29, kMapMarkerColour = 63, kGraphScreenInk = 30, kPanelInk = 27;

// The player whose recordings are shown, captured when the screen opens.
int32_t g_graph_player = 0;
std::vector<uint8_t> g_graph_picture;   // the picture with the map, under everything the screen writes
// The traced mask: trace_track_mask rewrites it, and map clicks test it afterwards.
uint8_t g_mask[kMapPixels] = {};
// One more than the limit for the uncounted end pixel trace_track_mask stores after the points.
int32_t g_points[kMapPointLimit + 1] = {};
int32_t g_point_count = 0;
int32_t g_map_track = 0;          // the map shown, 0 none
int32_t g_map_marker = -1;        // the map pixel the marker sits on
int32_t g_graph_moving = 0;             // 1 while the screen hands over to another of the viewer's
int32_t g_notice = 0;             // a recording was dropped: say so once the screen shows

bool graph_present(int32_t r) { return g_viewer_recordings[r].present != 0; }
const TelemetryHeader& graph_header(int32_t r) { return g_viewer_recordings[r].header; }
// A slot exists when its recording is loaded and that driver's weight in the header is nonzero.
bool graph_slot_present(int32_t c) {
    if (!graph_present(c / 2)) return false;
    return (c % 2 == 0 ? graph_header(c / 2).weight_a : graph_header(c / 2).weight_b) != 0;
}
const char* graph_driver(int32_t c) { return c % 2 == 0 ? graph_header(c / 2).driver_a : graph_header(c / 2).driver_b; }
int32_t graph_weight(int32_t c) { return c % 2 == 0 ? graph_header(c / 2).weight_a : graph_header(c / 2).weight_b; }
// A negative lap count from a header reads as 0.
int32_t lap_count(int32_t r) { return graph_present(r) ? std::max(0, graph_header(r).lap_count) : 0; }
int32_t& chosen_lap(int32_t r) { return r == 0 ? g_viewer.lap_a : g_viewer.lap_b; }
int32_t& file_of(int32_t r) { return r == 0 ? g_viewer.file_a : g_viewer.file_b; }
// The shown track's lap length, 0 without a map, feeds the position readout and the section marks.
int32_t lap_length() { return g_map_track >= 1 ? g_tracks[g_map_track].lap_length : 0; }

// The lap sliders: a knob over the track of each recording's laps. Its way
// is the track less the knob; the laps stand a whole number of pixels apart
// where the way holds them, and the knob snaps to them when let go.
ScreenElement& lap_knob(int32_t r) { return screen_el(kGraphSliderAZone + r); }
int32_t lap_way(int32_t r) {
    const TGL::Rect s = TGL::lap_slider(r);
    // Both sliders are 209 pixels wide, so the knob travels 209 - 13 = 196 pixels.
    return s.x2 - s.x1 + 1 - TGL::kLapKnobWidth;
}
// Whole pixels per lap: 5 laps give 196 / 4 = 49; 300 laps give 196 / 299 = 0, which switches to
// proportional placing.
int32_t lap_step(int32_t r) { return lap_count(r) > 1 ? lap_way(r) / (lap_count(r) - 1) : 0; }
int32_t knob_offset_of_lap(int32_t r, int32_t lap) {
    if (lap_count(r) < 2) return 0;
    // Proportional placing when laps are closer than a pixel: lap 150 of 300 sits at 150 * 196 /
    // 299 = 98.
    return lap_step(r) > 0 ? lap * lap_step(r) : lap * lap_way(r) / (lap_count(r) - 1);
}
int32_t lap_of_knob_offset(int32_t r, int32_t offset) {
    if (lap_count(r) < 2) return 0;
    const int32_t step = lap_step(r), last = lap_count(r) - 1;
    // Rounds to the nearest lap: step 49 and offset 70 give (70 + 24) / 49 = 1; with 300 laps,
    // offset 98 gives (98 * 299 + 98) / 196 = 150.
    const int32_t lap = step > 0 ? (offset + step / 2) / step : (offset * last + lap_way(r) / 2) / lap_way(r);
    return std::clamp(lap, 0, last);
}

void place_lap_knobs() {
    for (int32_t r = 0; r < 2; ++r) {
        ScreenElement& knob = lap_knob(r);
        if (!graph_present(r)) {
            // A missing recording's knob is hidden and gets no messages.
            knob.hidden = kHiddenNoMessages;
            continue;
        }
        knob.hidden = 0;
        // Refreshed on every draw because the lap count changes with the loaded recording.
        param_of(knob, 9) = lap_step(r);
        // A knob being dragged stays under the pointer.
        if (param_of(knob, 3) == 0) move_element(knob, TGL::lap_slider(r).x1 + knob_offset_of_lap(r, chosen_lap(r)), knob.y);
        mark_element_dirty(knob);
    }
}

// Reads A and B; a recording that went missing or is damaged leaves the
// viewer with one box saying so.
void load_recordings() {
    // A dropped recording also loses both of its curve switches.
    const ViewerLoad load = load_viewer_recordings(g_graph_player);
    for (int32_t r = 0; r < 2; ++r) {
        if (!load.dropped[r]) continue;
        g_viewer.curves[2 * r] = g_viewer.curves[2 * r + 1] = 0;
    }
    // Absent recordings hold zeroed laps, so copying their first samples changes nothing.
    for (int32_t r = 0; r < 2; ++r) copy_first_samples(g_viewer_recordings[r].lap);
    // The box waits for step_graph_screen, so it appears only once the screen is up.
    if (load.dropped[0] || load.dropped[1]) g_notice = 1;
}

// The tracing mask of track 1..17 into the buffer (left empty when the
// picture is not the map's size).
void read_track_mask(int32_t track, uint8_t* out) {
    // Cleared first, so a picture of the wrong size or without frame 1 leaves an empty mask that
    // traces to nothing.
    std::memset(out, 0, kMapPixels);
    ScreenElement mask{};
    load_sprite_set(mask, rsc::telemetry_track_mask_t01 + 14188u * static_cast<uint32_t>(track - 1), 0);
    if (mask.frames[1] != nullptr && mask.width == kMapWidth && mask.height == kMapHeight &&
        mask.frame_sizes[1] >= kMapPixels)
        std::memcpy(out, mask.frames[1], kMapPixels);
    // The frames are freed whether or not they were copied.
    free_element_frames(mask, kMaxElementFrames);
}

// The track's mask traced and its map drawn into the picture; without a
// track the map's place stays empty.
void load_track_map() {
    // Reset before any early return, so a screen without a track has no points, no marker and an
    // empty mask.
    g_point_count = 0;
    g_map_marker = -1;
    std::memset(g_mask, 0, sizeof g_mask);
    // The map follows a loaded recording; with neither A nor B loaded there is no map even when
    // the viewer has a track.
    g_map_track = graph_present(0) || graph_present(1) ? viewer_map_track() : 0;
    if (g_map_track < 1) return;
    const uint32_t t = static_cast<uint32_t>(g_map_track);
    read_track_mask(g_map_track, g_mask);
    const TrackRecord& track = g_tracks[g_map_track];
    // The track record's pixels are 1-based, hence the minus ones; crossing jumps are switched on
    // only for the track whose film is kCrossingFilm.
    g_point_count = trace_track_mask(g_mask, track.map_start_x - 1, track.map_start_y - 1, track.map_previous_x - 1,
                                     track.map_previous_y - 1, track.film == kCrossingFilm, g_points);
    ScreenElement& map = screen_el(kGraphMap);
    load_sprite_set(map, rsc::race_info_track_pic_t01 + 14188u * (t - 1), 0);
    // Stamped into the picture, so every redraw's copy of the picture carries the map.
    stamp_sprite(g_graph_picture.data(), map, TGL::kMapX, TGL::kMapY, 1);
    free_element_frames(map, 1);
    plat::trace("telemetry", "map of track %d: %d points traced", g_map_track, g_point_count);
}

void draw_map_marker() {
    if (g_map_track < 1 || g_point_count <= 0) return;
    // A clicked pixel is shown as it is until the position changes another way; otherwise the
    // marker sits on the point for the position.
    const int32_t pixel = g_map_marker >= 0 ? g_map_marker : map_point_at(g_points, g_point_count, g_viewer.position);
    if (pixel < 0) return;
    const int32_t cx = TGL::kMapX + pixel % kMapWidth, cy = TGL::kMapY + pixel / kMapWidth;
    const PaintArea map{TGL::kMap.x1, TGL::kMap.y1, TGL::kMap.x2 - TGL::kMap.x1 + 1, TGL::kMap.y2 - TGL::kMap.y1 + 1};
    // A ring of 15 x 15 pixels whose top-left corner is 7 left of and above the point.
    for (int32_t dy = -7; dy <= 7; ++dy)
        for (int32_t dx = -7; dx <= 7; ++dx) {
            // Squared distances from 20 to 42 give a ring of roughly 4.5 to 6.5 pixels radius,
            // plus the centre pixel below, all clipped to the map.
            const int32_t d = dx * dx + dy * dy;
            if (d >= 20 && d <= 42) put_pixel_within(g_work_buffer, cx + dx, cy + dy, map, kMapMarkerColour);
        }
    put_pixel_within(g_work_buffer, cx, cy, map, kMapMarkerColour);
}

void draw_track_info() {
    if (g_map_track < 1) return;
    const TrackRecord& t = g_tracks[g_map_track];
    char s[64];
    // Each name part is cut to 11 characters.
    std::snprintf(s, sizeof s, "%.11s %.11s", t.name, t.name_2);
    draw_telemetry_text(TGL::kTrackInfoX, TGL::kTrackInfoY, s, kGraphScreenInk);
    const int32_t metres = std::max(0, t.lap_length);
    // The lap length in metres, e.g. 4,567 m is written "4,567 km".
    std::snprintf(s, sizeof s, "%d,%03d km", metres / 1000, metres % 1000);
    draw_telemetry_text(TGL::kTrackInfoX, TGL::kTrackInfoY + 11, s, kGraphScreenInk);
    GameDate race = t.race_week;
    // The race starts 144 hours, six days, after the track's race week date.
    add_hours_to_date(144, race);
    draw_telemetry_text(TGL::kTrackInfoX + 130, TGL::kTrackInfoY, "Race begins", kGraphScreenInk);
    // % 100 keeps each field to two digits whatever the date holds.
    std::snprintf(s, sizeof s, "%02d.%02d at 1400 hours.", race.day % 100, race.month % 100);
    draw_telemetry_text(TGL::kTrackInfoX + 130, TGL::kTrackInfoY + 11, s, kGraphScreenInk);
}

void draw_mark(int32_t x, int32_t y, bool on) {
    // A 7 x 7 box one row below y: filled lit when on, outlined dim either way.
    const TelemetryRect r{x, y + 1, x + 6, y + 7};
    fill_telemetry_rect(r, on ? kTelemetryLit : kTelemetryRowFace);
    draw_rectangle(r.x1, r.y1, r.x2, r.y2, kTelemetryDim);
}

void draw_recording_panel(int32_t r) {
    const bool on = graph_present(r);
    for (int32_t s = 0; s < 2; ++s) {
        const int32_t c = 2 * r + s;
        const TelemetryRect key = TGL::curve_button(c);
        // How the key is drawn depends on both its switch and whether the driver slot exists.
        draw_telemetry_key(key, "", g_viewer.curves[c] && graph_slot_present(c), graph_slot_present(c));
        // The key's colour lamp.
        fill_telemetry_rect({key.x1 + 6, key.y1 + 6, key.x2 - 6, key.y2 - 6},
                            graph_slot_present(c) ? kCurveColours[c] : kTelemetryDark);
    }
    draw_telemetry_key(TGL::erase_button(r), "Erase", false, on);
    // Back is usable above lap 0 and on is usable below the last lap.
    draw_telemetry_key(TGL::lap_back(r), "<", false, on && chosen_lap(r) > 0);
    draw_telemetry_key(TGL::lap_on(r), ">", false, on && chosen_lap(r) < lap_count(r) - 1);
    const TelemetryRect slider = TGL::lap_slider(r);
    fill_telemetry_rect(slider, kTelemetryEdge);
    // Without a recording only the empty slider track is drawn.
    if (!on) return;
    // The slider's groove; its knob is an element of its own over it.
    fill_telemetry_rect({slider.x1 + 2, slider.y1 + 6, slider.x2 - 2, slider.y1 + 7}, kTelemetryDim);

    const TelemetryHeader& h = graph_header(r);
    char s[48];
    // The modulo limits keep each field to its width whatever a file holds.
    std::snprintf(s, sizeof s, "%02d.%02d.%04d", h.date.day % 100, h.date.month % 100, h.date.year % 10000);
    draw_telemetry_text(TGL::kDateX, TGL::date_y(r), s, kPanelInk);
    char clock[kFormatBufferSize] = {};
    // The time of day is clamped to one day's range before formatting.
    format_time_hms(std::clamp(g_viewer_recordings[r].lap.time_of_day, 0, 24 * 360000 - 1), clock);
    draw_telemetry_text(TGL::kDateX, TGL::date_y(r) + 11, clock, kPanelInk);
    for (int32_t slot = 0; slot < 2; ++slot) {
        const int32_t c = 2 * r + slot;
        if (!graph_slot_present(c)) continue;
        char weight[16];
        // Clamped to at most four digits and a sign, which fits the 16-byte buffer.
        std::snprintf(weight, sizeof weight, "%d kg", std::clamp(graph_weight(c), -9999, 9999));
        draw_telemetry_text_right(TGL::kWeightRight, TGL::name_y(r, slot), weight, kPanelInk);
        // The name up to its weight.
        std::snprintf(s, sizeof s, "%.31s", graph_driver(c));
        // The name gets the width from kNamesX up to its right-aligned weight, less the gap.
        fit_words(s, TGL::kWeightRight - measure_text_width(weight, g_font_d_widths) - TGL::kNameGap - TGL::kNamesX,
                  g_font_d_widths);
        draw_telemetry_text(TGL::kNamesX, TGL::name_y(r, slot), s, kPanelInk);
    }
    // Fewer than two laps counts as a single lap, so a recording with 0 laps still reads "1 / 1".
    const bool single = lap_count(r) < 2;
    draw_mark(TGL::kLapMarkX, TGL::lap_mark_y(r, 0), single);
    draw_mark(TGL::kLapMarkX, TGL::lap_mark_y(r, 1), !single);
    // The kind rows run kind 1, kind 2, kind 0 from top to bottom.
    draw_mark(TGL::kKindMarkX, TGL::kind_mark_y(r, 0), h.kind == 1);
    draw_mark(TGL::kKindMarkX, TGL::kind_mark_y(r, 1), h.kind == 2);
    draw_mark(TGL::kKindMarkX, TGL::kind_mark_y(r, 2), h.kind == 0);
    if (single) std::snprintf(s, sizeof s, "1 / 1");
    else std::snprintf(s, sizeof s, "%d / %d", chosen_lap(r) + 1, lap_count(r));
    draw_telemetry_text(TGL::kLapCountX, TGL::lap_count_y(r), s, kPanelInk);
}

void draw_markers() {
    // Position 0 sits at x 368, the graphs' first column.
    const int32_t x = g_viewer.position + 368;
    for (const TGL::Rect& g : {TGL::kSpeedGraph, TGL::kForceGraph}) {
        // The clip rectangle reaches 5 rows below the graph, where the grip is drawn.
        draw_line_inside(g_work_buffer, x, g.y1, x, g.y2, kMarkerColour, kGraphLeft, g.y1, kGraphRight, g.y2 + 5);
        // The grip under the graph.
        fill_telemetry_rect({x - 3, g.y2 + 1, x + 3, g.y2 + 5}, kMarkerColour);
    }
}

void draw_readouts() {
    char s[32];
    // Metres at the position: position × lap length / kTelemetryPositions, so "000 m" without a
    // map track.
    std::snprintf(s, sizeof s, "%03d m", g_viewer.position * lap_length() / kTelemetryPositions);
    const TGL::Rect& r = TGL::kPositionReadout;
    // The readout stays blank while nothing is loaded.
    draw_telemetry_centred(r.x1, r.y1 + 4, r.x2 - r.x1 + 1, graph_present(0) || graph_present(1) ? s : "", kGraphScreenInk);
    for (int32_t c = 0; c < 4; ++c) {
        if (!g_viewer.curves[c] || !graph_slot_present(c)) continue;
        const int32_t y = TGL::readout_y(c);
        fill_telemetry_rect({TGL::kReadoutKeyX, y + 1, TGL::kReadoutKeyX + 12, y + 6}, kCurveColours[c]);
        std::snprintf(s, sizeof s, "%.31s", graph_driver(c));
        // The name is cut to end 4 pixels before the speed column.
        fit_words(s, TGL::kReadoutSpeedX - 4 - TGL::kReadoutNameX, g_font_d_widths);
        draw_telemetry_text(TGL::kReadoutNameX, y, s, kGraphScreenInk);
        std::snprintf(s, sizeof s, "%03d KM/H", curve_speed(c, g_viewer.position));
        draw_telemetry_text(TGL::kReadoutSpeedX, y, s, kGraphScreenInk);
        std::snprintf(s, sizeof s, "%03d KG", curve_downforce(c, g_viewer.position));
        draw_telemetry_text(TGL::kReadoutForceX, y, s, kGraphScreenInk);
    }
}

void graph_set_hotspots() {
    const bool any = graph_present(0) || graph_present(1);
    set_hotspots_active(0, 1, kGraphHotspots);
    set_telemetry_hotspot(kGraphDetailsZone, TGL::kDetails, 1);
    set_telemetry_hotspot(kGraphRecordingsZone, TGL::kRecordings, 1);
    // The foot buttons' zones are set up but inactive on this screen.
    for (int32_t k = 0; k < 3; ++k) set_telemetry_hotspot(3 + k, TGL::kFoot[k], 0);
    for (int32_t c = 0; c < 4; ++c)
        set_telemetry_hotspot(kGraphCurveFirstZone + c, TGL::curve_button(c), graph_slot_present(c));
    for (int32_t r = 0; r < 2; ++r) {
        set_telemetry_hotspot(kGraphEraseAZone + r, TGL::erase_button(r), graph_present(r));
        set_telemetry_hotspot(kGraphLapBackAZone + 2 * r, TGL::lap_back(r), graph_present(r));
        set_telemetry_hotspot(kGraphLapOnAZone + 2 * r, TGL::lap_on(r), graph_present(r));
        const ScreenElement& knob = lap_knob(r);
        // The slider zone follows the knob's current rectangle, so place_lap_knobs must run before
        // this.
        set_telemetry_hotspot(kGraphSliderAZone + r, {knob.x, knob.y, knob.x + knob.width - 1, knob.y + knob.height - 1},
                              graph_present(r));
    }
    set_telemetry_hotspot(kGraphPositionBackZone, TGL::kPositionBack, any);
    set_telemetry_hotspot(kGraphPositionOnZone, TGL::kPositionOn, any);
    set_telemetry_hotspot(kGraphSpeedGraphZone, TGL::kSpeedGraph, any);
    set_telemetry_hotspot(kGraphForceGraphZone, TGL::kForceGraph, any);
    const int32_t p = g_viewer.position;
    // The marker grips' zones move right with the position, as the grips do.
    set_telemetry_hotspot(kGraphSpeedMarkerZone,
                          {TGL::kSpeedMarker.x1 + p, TGL::kSpeedMarker.y1, TGL::kSpeedMarker.x2 + p, TGL::kSpeedMarker.y2},
                          any);
    set_telemetry_hotspot(kGraphForceMarkerZone,
                          {TGL::kForceMarker.x1 + p, TGL::kForceMarker.y1, TGL::kForceMarker.x2 + p, TGL::kForceMarker.y2},
                          any);
    // The map takes clicks only once a trace has produced points.
    set_telemetry_hotspot(kGraphMapZone, TGL::kMap, any && g_point_count > 0);
}

// Everything the screen writes over its picture, from the picture up.
void draw_graph_screen() {
    // Each draw starts from the picture, so nothing from an earlier draw remains.
    std::memcpy(g_work_buffer, g_graph_picture.data(), kScreenBytes);
    draw_track_info();
    for (int32_t r = 0; r < 2; ++r) draw_recording_panel(r);
    // Section marks come from A's header, or from B's when only B is loaded.
    const int32_t sections_from = graph_present(0) ? 0 : graph_present(1) ? 1 : -1;
    if (sections_from >= 0) draw_section_marks(g_work_buffer, graph_header(sections_from), lap_length());
    draw_viewer_curves(g_work_buffer, g_viewer.curves);
    if (graph_present(0) || graph_present(1)) draw_markers();
    draw_readouts();
    draw_map_marker();
    if (!graph_present(0) && !graph_present(1)) {
        // Nothing to compare yet: say where the recordings are chosen.
        draw_no_recordings_note(TGL::kMap.x1, (TGL::kMap.y1 + TGL::kMap.y2) / 2 - 10, TGL::kMap.x2 - TGL::kMap.x1 + 1);
    }
    if (g_map_track >= 1) draw_telemetry_key(TGL::kTrackLabel, g_tracks[g_map_track].name, true);
    // The background is saved before the knobs are placed, so it holds everything except the
    // knobs.
    save_screen_background();
    place_lap_knobs();
    graph_set_hotspots();
    present_screen();
    redraw_mouse_cursor();
}

void graph_move_to(int32_t screen) {
    // Tells close_telemetry_graph_screen to keep the viewer's choices for the next screen.
    g_graph_moving = 1;
    move_to_telemetry_screen(screen);
}

void change_lap(int32_t r, int32_t lap) {
    if (!graph_present(r)) return;
    // Clamped into the recording's laps; an unchanged lap does no work.
    const int32_t to = std::clamp(lap, 0, std::max(0, lap_count(r) - 1));
    if (to == chosen_lap(r)) return;
    chosen_lap(r) = to;
    plat::trace("telemetry", "%c lap %d of %d", r == 0 ? 'A' : 'B', to + 1, lap_count(r));
    // Rereads the files so the newly chosen lap's samples are loaded.
    load_recordings();
}

void erase(int32_t r) {
    if (!graph_present(r)) return;
    // Nothing is erased unless the box is confirmed.
    if (!show_message_box("Do you really want", "to erase data ?", "")) return;
    const int32_t number = file_of(r);
    // A and B may name the same file; then both choices are cleared.
    const bool both = g_viewer.file_a == g_viewer.file_b;
    // Later numbers shift down, and the other chosen number follows them.
    erase_recording(g_graph_player, g_viewer.track, number, &g_viewer.file_a, &g_viewer.file_b);
    for (int32_t k = 0; k < 2; ++k)
        if (k == r || both) {
            file_of(k) = -1;
            chosen_lap(k) = 0;
            g_viewer.curves[2 * k] = g_viewer.curves[2 * k + 1] = 0;
        }
    // With neither recording left, the viewer's track and position go back to none.
    if (g_viewer.file_a < 0 && g_viewer.file_b < 0) {
        g_viewer.track = 0;
        g_viewer.position = 0;
    }
    load_recordings();
    // Reloading the picture removes the stamped map; load_track_map then finds no recording and
    // leaves the place empty.
    if (g_viewer.track == 0) {
        // The map's place is emptied with the last recording.
        load_picture(g_graph_picture.data(), kMainResourceFile, rsc::telemetry_graph_picture);
        load_track_map();
    }
}

void click_map() {
    int32_t x = 0, y = 0;
    // Mouse coordinates are made relative to the map's top-left corner.
    if (!nearest_track_pixel(g_mask, g_mouse_x - TGL::kMapX, g_mouse_y - TGL::kMapY, x, y)) return;
    const int32_t pixel = y * kMapWidth + x;
    const int32_t p = map_point_position(g_points, g_point_count, pixel);
    // A track pixel that is not on the traced line leaves the position unchanged.
    if (p < 0) return;
    g_viewer.position = p;
    // The marker stays on the clicked pixel rather than on the point the position maps back to.
    g_map_marker = pixel;
}

// Held over a graph or a marker, the button moves the position with the mouse.
void follow_drag() {
    // Only while the left button is held and a recording is loaded.
    if (!g_left_held || !(graph_present(0) || graph_present(1))) return;
    // Each band runs from its graph's top to the bottom of its marker grip.
    const bool over_speed = g_mouse_y >= TGL::kSpeedGraph.y1 && g_mouse_y <= TGL::kSpeedMarker.y2;
    const bool over_force = g_mouse_y >= TGL::kForceGraph.y1 && g_mouse_y <= TGL::kForceMarker.y2;
    // Columns from the grips' leftmost x at position 0 up to kGraphRight.
    if (!(over_speed || over_force) || g_mouse_x < TGL::kSpeedMarker.x1 || g_mouse_x > kGraphRight) return;
    // The same mapping as a click on a graph: x 400 gives position 35.
    const int32_t p = std::clamp(g_mouse_x - 365, 0, kTelemetryPositions);
    // A redraw happens only when the position actually changes.
    if (p == g_viewer.position) return;
    set_telemetry_position(p);
}

} // namespace

bool fit_telemetry_map_start(int32_t track, int32_t& x, int32_t& y, int32_t& previous_x, int32_t& previous_y) {
    // A world read without the game's art (a tool's, a test's) keeps them.
    if (track < 1 || track > kTrackCount || !plat::file_exists(kMainResourceFile)) return false;
    std::vector<uint8_t> mask(kMapPixels);
    read_track_mask(track, mask.data());
    // The record's pixels are 1-based.
    int32_t sx = x - 1, sy = y - 1, px = previous_x - 1, py = previous_y - 1;
    if (!fit_map_start(mask.data(), sx, sy, px, py)) return false;
    // Converted back to 1-based only when the fit changed something.
    x = sx + 1, y = sy + 1, previous_x = px + 1, previous_y = py + 1;
    return true;
}

void set_telemetry_position(int32_t position) {
    // The clamp guards any caller's value; clearing the clicked pixel lets the marker follow the
    // position.
    g_viewer.position = std::clamp(position, 0, kTelemetryPositions);
    g_map_marker = -1;
    draw_graph_screen();
}

void draw_telemetry_graph_screen(uint32_t /*picture*/, int32_t element_count) {
    open_telemetry_screen(element_count, kGraphElements, kGraphHotspots);
    // The player is fixed for as long as the screen stays open.
    g_graph_player = current_player_id();
    g_graph_moving = 0;
    g_notice = 0;
    g_viewer.return_screen = 0;
    // The picture buffer is sized for the whole screen before anything is stamped into it.
    g_graph_picture.assign(kScreenBytes, 0);
    load_picture(g_graph_picture.data(), kMainResourceFile, rsc::telemetry_graph_picture);
    // Recordings are read before the knobs are set up and before the map, both of which depend on
    // them.
    load_recordings();
    // Nothing loaded means the position starts at 0; otherwise the kept position is only clamped.
    if (!graph_present(0) && !graph_present(1)) g_viewer.position = 0;
    g_viewer.position = std::clamp(g_viewer.position, 0, kTelemetryPositions);
    for (int32_t r = 0; r < 2; ++r) {
        ScreenElement& knob = lap_knob(r);
        const TGL::Rect s = TGL::lap_slider(r);
        load_sprite_set(knob, rsc::telemetry_lap_knob, 0);
        // The knob's travel runs from the slider's left edge across the way.
        make_horizontal_slider(knob, kGraphSliderAZone + r, s.x1, s.x1 + lap_way(r));
        // A solid knob: its old place is restored as it moves (and the
        // release reports once more).
        param_of(knob, 8) = kSliderExtraDispatch;
        place_element(knob, s.x1, s.y1, 1, 1);
    }
    // Runs after the picture is loaded, because it stamps the map into it.
    load_track_map();
    reset_mouse_state();
    draw_graph_screen();
    show_normal_cursor();
    plat::trace("telemetry", "comparison: track %d, A %d lap %d, B %d lap %d", g_viewer.track, g_viewer.file_a,
                g_viewer.lap_a, g_viewer.file_b, g_viewer.lap_b);
}

void on_telemetry_graph_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    // Handing over to another screen skips the redraw below.
    case kGraphDetailsZone: graph_move_to(1); return;
    case kGraphRecordingsZone: graph_move_to(2); return;
    case kGraphEraseAZone:
    case kGraphEraseBZone: erase(id - kGraphEraseAZone); break;
    case kGraphLapBackAZone: change_lap(0, g_viewer.lap_a - 1); break;
    case kGraphLapOnAZone: change_lap(0, g_viewer.lap_a + 1); break;
    case kGraphLapBackBZone: change_lap(1, g_viewer.lap_b - 1); break;
    case kGraphLapOnBZone: change_lap(1, g_viewer.lap_b + 1); break;
    case kGraphSliderAZone:
    case kGraphSliderBZone: {
        // The knob dragged (and let go): the lap follows it.
        const int32_t r = id - kGraphSliderAZone;
        // The lap is read from where the drag left the knob.
        const int32_t lap = lap_of_knob_offset(r, lap_knob(r).x - TGL::lap_slider(r).x1);
        // A knob let go on its current lap, or on a missing recording, changes and redraws
        // nothing.
        if (!graph_present(r) || lap == chosen_lap(r)) return;
        change_lap(r, lap);
        break;
    }
    case kGraphPositionBackZone:
        // Stepping wraps round: back from 0 goes to kTelemetryPositions, and on from the end goes
        // to 0.
        g_viewer.position = g_viewer.position <= 0 ? kTelemetryPositions : g_viewer.position - 1;
        g_map_marker = -1;
        break;
    case kGraphPositionOnZone:
        g_viewer.position = g_viewer.position >= kTelemetryPositions ? 0 : g_viewer.position + 1;
        g_map_marker = -1;
        break;
    case kGraphSpeedGraphZone:
    case kGraphForceGraphZone:
    case kGraphSpeedMarkerZone:
    case kGraphForceMarkerZone:
        // The clicked column becomes the position: mouse x minus 365, clamped.
        g_viewer.position = std::clamp(g_mouse_x - 365, 0, kTelemetryPositions);
        g_map_marker = -1;
        break;
    case kGraphMapZone: click_map(); break;
    default:
        if (id >= kGraphCurveFirstZone && id < kGraphCurveFirstZone + 4) {
            const int32_t c = id - kGraphCurveFirstZone;
            // A switch without a driver slot does nothing, not even redraw.
            if (!graph_slot_present(c)) return;
            g_viewer.curves[c] = !g_viewer.curves[c];
            break;
        }
        // Unknown ids return without a redraw.
        return;
    }
    // Every handled click ends with a full redraw.
    draw_graph_screen();
}

void close_telemetry_graph_screen() {
    // Left by the right button (or the turn's end): the viewer lets go of
    // its recordings.
    if (!g_graph_moving) {
        g_viewer.track = 0;
        g_viewer.file_a = g_viewer.file_b = -1;
        g_telemetry_screen = 0;
    }
    // The picture's memory is released while the screen is closed.
    g_graph_picture.clear();
    g_graph_picture.shrink_to_fit();
    close_telemetry_screen();
}

namespace {
void close_graph_hub(uint32_t) { close_telemetry_graph_screen(); }
void step_graph_screen() {
    // Cleared before the box, so it shows once; the redraw repaints the screen under it.
    if (g_notice) {
        g_notice = 0;
        show_message_box("A recording is damaged", "or gone: it cannot", "be shown.");
        draw_graph_screen();
    }
    // A held drag is followed on every frame step.
    follow_drag();
}
} // namespace

// Wires this screen's open, close and step functions into the shared telemetry screen runner.
int32_t run_telemetry_graph_screen(uint32_t picture, int32_t code) {
    return run_telemetry_screen(HubScreen::telemetry_graph, draw_telemetry_graph_screen, close_graph_hub,
                                step_graph_screen, kGraphElements, kGraphHotspots, "comparison", picture, code);
}

void reset_telemetry_graph_screen_words() {
    // -1 is the marker's "none", so it is set rather than zeroed.
    g_map_marker = -1;
    reset_to_zero(g_map_track);
    reset_to_zero(g_mask);
    reset_to_zero(g_graph_moving);
    reset_to_zero(g_notice);
    reset_to_zero(g_graph_picture);
    reset_to_zero(g_graph_player);
    reset_to_zero(g_point_count);
    reset_to_zero(g_points);
}
