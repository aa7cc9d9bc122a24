/*
 * Runs the telemetry recording choice screen: it lists the current player's recordings of one
 * track seven rows at a time, and the player can mark one as A and one as B, erase one, switch
 * track or scroll. draw_telemetry_files_screen opens the screen, saves the viewer's A, B and track
 * for Cancel, builds the slider once and calls read_page, which reloads the list and caches each
 * shown row's header. Each click changes g_viewer or the listed track, rereads the page where
 * needed and repaints everything with draw_choice, which also resets the hotspots. OK, Cancel or a
 * close without either ends in leave, which either keeps the choice and sets the viewer's curves
 * or puts the saved values back.
 */
#include "stats/telemetry_choice_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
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
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "stats/telemetry_choice_layout.h"
#include "stats/telemetry_files.h"
#include "stats/telemetry_screens.h"
#include "stats/telemetry_viewer.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "world/player_tables.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

// Shared with the viewer's other screens; this screen reads and writes file_a, file_b, track,
// list_first, lap_a, lap_b, curves, position and return_screen, with -1 in a file slot meaning
// none.
TelemetryViewer g_viewer = {};

void reset_telemetry_viewer() { g_viewer = TelemetryViewer{}; }

namespace {

namespace TCL = telemetry_choice_layout;

// The track and row ids are computed from their first id, so the ranges must stay contiguous:
// track 17 is 6 + 16 = 22, and row 6's B is 26 + 18 + 2 = 46, the hotspot count.
enum TelemetryChoiceZone : int32_t {
    kTelemetryChoiceCancelZone = 1,
    kTelemetryChoiceOkZone = 2,
    kTelemetryChoiceTrackFirstZone = 6,   // 6..22: tracks 1..17
    kTelemetryChoicePageUpZone = 23,
    kTelemetryChoicePageDownZone = 24,
    kTelemetryChoiceSliderZone = 25,     // its element is its zone's
    kTelemetryChoiceRowFirstZone = 26,   // 26 + 3i erase, 27 + 3i A, 28 + 3i B
    kChoiceHotspots = 46,
};
constexpr int32_t kChoiceElements = 53;
constexpr uint8_t kChoiceInk = kTelemetryInk, kDim = kTelemetryDim, kRowFace = kTelemetryRowFace;

// One shown row's cache, filled by read_page so drawing never rereads files; present is 0 past the
// list's end, and check decides whether the header may be shown or chosen.
struct Row {
    int32_t present = 0;
    RecordingCheck check = RecordingCheck::missing;
    TelemetryHeader header{};
};

int32_t g_choice_player = 0;
// The track being listed; it can differ from g_viewer.track until OK copies it over.
int32_t g_list_track = 1;
int32_t g_list_count = 0;
// Recording counts per track 1..17, index 0 unused; a track at zero has its button shaded and its
// hotspot off.
int32_t g_track_has[kTrackCount + 1] = {};
// The viewer's A, B and track as they were at opening, put back by Cancel.
int32_t g_saved_a = -1, g_saved_b = -1, g_saved_track = 0;
std::vector<RecordingName> g_listed;   // the listed track's recordings by number
Row g_rows[TCL::kRows];


void choice_set_hotspot(int32_t id, const TCL::Rect& r, int32_t active) { set_telemetry_hotspot(id, r, active); }
void button(const TCL::Rect& r, const char* caption, bool lit, bool on = true) { draw_telemetry_key(r, caption, lit, on); }
void fill_rect(const TCL::Rect& r, uint8_t colour) { fill_telemetry_rect(r, colour); }
void text(int32_t x, int32_t y, const char* s, uint8_t colour = kChoiceInk) { draw_telemetry_text(x, y, s, colour); }
void centred(int32_t x, int32_t y, int32_t w, const char* s) { draw_telemetry_centred(x, y, w, s); }

// Row 0 shows list entry list_first; with list_first 3, row 2 shows entry 5.
int32_t choice_number_at(int32_t row) { return g_viewer.list_first + row; }

// The counts of the player's working recordings of every track.
void mark_tracks_with_recordings() {
    // One walk over the list of every track; names with a track outside 1..17 are skipped, so
    // index 0 stays zero.
    std::fill(std::begin(g_track_has), std::end(g_track_has), 0);
    for (const RecordingName& n : list_recordings(g_choice_player, 0, 0))
        if (n.track >= 1 && n.track <= kTrackCount) ++g_track_has[n.track];
}

// Rereads the listed track's recordings, then clamps list_first to 0..count-7 so a page is full
// when it can be: with 10 recordings list_first stays within 0..3, with 5 it becomes 0. Rows past
// the list's end are left empty.
void read_page() {
    g_listed = list_recordings(g_choice_player, 0, g_list_track);
    g_list_count = static_cast<int32_t>(g_listed.size());
    g_viewer.list_first = std::clamp(g_viewer.list_first, 0, std::max(0, g_list_count - TCL::kRows));
    for (int32_t i = 0; i < TCL::kRows; ++i) {
        Row& row = g_rows[i];
        row = Row{};
        const int32_t k = choice_number_at(i);
        if (k >= g_list_count) continue;
        row.present = 1;
        // The whole recording is read only for its check and header; a damaged file still yields a
        // present row.
        const Recording r = read_recording(g_listed[static_cast<size_t>(k)]);
        row.check = r.check;
        row.header = r.header;
    }
}

// A recording's number in the list's order (the numbers are dense from 0 as
// the program keeps them; a foreign gap is shown as it stands).
int32_t file_number(int32_t row) { return g_listed[static_cast<size_t>(choice_number_at(row))].number; }

// An empty row stays a bare panel; a damaged one shows only its number and a notice; a sound one
// shows date, time, both drivers, session kind, lap count and a rain mark.
void draw_row(int32_t i) {
    const Row& row = g_rows[i];
    const TCL::Rect r = TCL::row(i);
    fill_rect(r, kRowFace);
    draw_rectangle(r.x1, r.y1, r.x2, r.y2, kDim);
    if (!row.present) return;
    char s[48];
    std::snprintf(s, sizeof s, "%03d", file_number(i));
    text(r.x1 + 4, r.y1 + 11, s, kDim);
    if (row.check != RecordingCheck::sound) {
        text(r.x1 + 80, r.y1 + 11, "Damaged recording: it cannot be shown.");
        return;
    }
    const TelemetryHeader& h = row.header;
    // Each field is taken modulo its width, so a stray value cannot run past its column or the
    // buffer.
    std::snprintf(s, sizeof s, "%02d.%02d.%04d", h.date.day % 100, h.date.month % 100, h.date.year % 10000);
    centred(r.x1 + 28, r.y1 + 6, 60, s);
    char clock[kFormatBufferSize] = {};
    format_time_hms(std::max(0, h.date.time_of_day), clock);
    centred(r.x1 + 28, r.y1 + 17, 60, clock);
    // The two cars' drivers one over the other, as the date over the time,
    // each as wide as the column up to the session's kind.
    constexpr int32_t kDriversX = 98, kKindX = 243, kDriversWidth = kKindX - 6 - kDriversX;
    const char* const drivers[2] = {h.driver_a, h.driver_b};
    for (int32_t k = 0; k < 2; ++k) {
        std::snprintf(s, sizeof s, "%.31s", drivers[k]);
        fit_words(s, kDriversWidth, g_font_d_widths);
        text(r.x1 + kDriversX, r.y1 + (k == 0 ? 6 : 17), s);
    }
    static const char* const kKinds[3] = {"Race", "Test Drive", "Training"};
    // A kind outside 0..2 is clamped, so it shows as Race or Training instead of reading past the
    // table.
    text(r.x1 + kKindX, r.y1 + 6, kKinds[std::clamp(h.kind, 0, 2)]);
    if (h.lap_count > 1) {
        std::snprintf(s, sizeof s, "Sequence %d", h.lap_count);
        text(r.x1 + kKindX, r.y1 + 17, s);
    } else {
        text(r.x1 + kKindX, r.y1 + 17, "Single lap");
    }
    // A track number above kTelemetryRainTrack marks a rain recording.
    if (h.track > kTelemetryRainTrack) text(r.x1 + 330, r.y1 + 11, "Rain", 70);
}

// Repaints the whole screen from the picture each time, then saves the background and switches off
// all 46 hotspots before switching on those that apply, so no hotspot from an earlier page stays
// live.
void draw_choice() {
    load_picture(g_work_buffer, kMainResourceFile, rsc::telemetry_choice_picture);
    for (int32_t i = 0; i < TCL::kRows; ++i) {
        draw_row(i);
        const bool on = g_rows[i].present != 0, sound = on && g_rows[i].check == RecordingCheck::sound;
        // A row without a recording shows its keys shaded: the columns stay
        // what they are on an empty page too.
        const int32_t n = on ? file_number(i) : -1;
        button(TCL::erase(i), "Erase", false, on);
        button(TCL::choose_a(i), "A", sound && g_viewer.file_a == n, sound);
        button(TCL::choose_b(i), "B", sound && g_viewer.file_b == n, sound);
    }
    draw_telemetry_arrow_key(TCL::kPageUp, true, g_viewer.list_first > 0);
    // Page down is lit only while rows remain below the page: with 10 recordings, for list_first 0
    // to 2.
    draw_telemetry_arrow_key(TCL::kPageDown, false, g_viewer.list_first < g_list_count - TCL::kRows);
    set_scrollbar_position(screen_el(kTelemetryChoiceSliderZone), g_list_count, g_viewer.list_first);
    for (int32_t t = 1; t <= kTrackCount; ++t)
        button(TCL::track_button(t), g_tracks[t].name, t == g_list_track && g_track_has[t] > 0, g_track_has[t] > 0);
    if (g_viewer.track >= 1 && g_viewer.track <= kTrackCount) button(TCL::kViewerTrack, g_tracks[g_viewer.track].name, true);
    button(TCL::kCancel, "Cancel", false);
    button(TCL::kOk, "OK", false);
    save_screen_background();
    set_hotspots_active(0, 1, kChoiceHotspots);
    choice_set_hotspot(kTelemetryChoiceCancelZone, TCL::kCancel, 1);
    choice_set_hotspot(kTelemetryChoiceOkZone, TCL::kOk, 1);
    for (int32_t t = 1; t <= kTrackCount; ++t)
        choice_set_hotspot(kTelemetryChoiceTrackFirstZone + t - 1, TCL::track_button(t), g_track_has[t] > 0);
    choice_set_hotspot(kTelemetryChoicePageUpZone, TCL::kPageUp, 1);
    // Both page hotspots stay active even when their arrow is shaded; the click handler ignores a
    // step past either end.
    choice_set_hotspot(kTelemetryChoicePageDownZone, TCL::kPageDown, 1);
    // The slider's zone lies on its thumb, where its renderer puts it.
    choice_set_hotspot(kTelemetryChoiceSliderZone, TCL::kSlider, 1);
    for (int32_t i = 0; i < TCL::kRows; ++i) {
        const bool on = g_rows[i].present != 0, sound = on && g_rows[i].check == RecordingCheck::sound;
        choice_set_hotspot(kTelemetryChoiceRowFirstZone + 3 * i, TCL::erase(i), on);
        choice_set_hotspot(kTelemetryChoiceRowFirstZone + 3 * i + 1, TCL::choose_a(i), sound);
        choice_set_hotspot(kTelemetryChoiceRowFirstZone + 3 * i + 2, TCL::choose_b(i), sound);
    }
    present_screen();
    redraw_mouse_cursor();
    plat::trace("telemetry", "choice: track %d, %d recording(s) from %d, A %d B %d", g_list_track, g_list_count,
                g_viewer.list_first, g_viewer.file_a, g_viewer.file_b);
}

// Pressing the key of the file the slot already holds clears the slot to -1; otherwise the slot
// takes the row's number.
void choose(int32_t row, bool as_a) {
    const int32_t n = file_number(row);
    int32_t& mine = as_a ? g_viewer.file_a : g_viewer.file_b;
    int32_t& other = as_a ? g_viewer.file_b : g_viewer.file_a;
    // The other's recording of a single lap moves over; with more laps both
    // may name it (two laps of one recording compared).
    if (n == other && g_rows[row].header.lap_count == 1) {
        other = -1;
        mine = n;
        return;
    }
    mine = mine == n ? -1 : n;
}

// Asks first; erase_recording gets A and B by pointer so it can adjust them. The saved copies are
// renumbered the same way: erasing 2 turns a saved 4 into 3 and a saved 2 into -1.
void erase_row(int32_t row) {
    if (!show_message_box("Do you really want", "to erase data ?", "")) return;
    const int32_t n = file_number(row);
    erase_recording(g_choice_player, g_list_track, n, &g_viewer.file_a, &g_viewer.file_b);
    // The copies Cancel restores follow when they name this track.
    if (g_saved_track == g_list_track) {
        for (int32_t* saved : {&g_saved_a, &g_saved_b}) {
            if (*saved == n) *saved = -1;
            else if (*saved > n) --*saved;
        }
    }
    // Counts and page are rebuilt, since the erased file may have been the track's last one.
    mark_tracks_with_recordings();
    read_page();
}

// Set by leave; close_telemetry_files_screen treats a close without it as Cancel.
int32_t g_decided = 0;   // OK or Cancel ended the screen

// Cancel restores the three saved values. OK turns on both curves of each chosen file, takes the
// listed track when A or B is set (0 otherwise) and rewinds the position.
void leave(bool keep_choice) {
    g_decided = 1;
    if (!keep_choice) {
        g_viewer.file_a = g_saved_a;
        g_viewer.file_b = g_saved_b;
        g_viewer.track = g_saved_track;
    } else {
        g_viewer.curves[0] = g_viewer.curves[1] = g_viewer.file_a >= 0;
        g_viewer.curves[2] = g_viewer.curves[3] = g_viewer.file_b >= 0;
        g_viewer.track = g_viewer.file_a >= 0 || g_viewer.file_b >= 0 ? g_list_track : 0;
        g_viewer.position = 0;
    }
    // Back to the viewer's screen that opened the choice.
    move_to_telemetry_screen(g_viewer.return_screen);
}

} // namespace

// The saved copies are taken before any click can change A and B, and the slider is built before
// read_page and draw_choice use it.
void draw_telemetry_files_screen(uint32_t /*picture*/, int32_t element_count) {
    open_telemetry_screen(element_count, kChoiceElements, kChoiceHotspots);
    g_choice_player = current_player_id();
    mark_tracks_with_recordings();
    g_list_track = g_viewer.track >= 1 && g_viewer.track <= kTrackCount ? g_viewer.track : 1;
    g_saved_a = g_viewer.file_a;
    g_saved_b = g_viewer.file_b;
    g_saved_track = g_viewer.track;
    g_viewer.lap_a = g_viewer.lap_b = 0;
    // Cleared so that a close before OK or Cancel counts as Cancel.
    g_decided = 0;
    // Made once: made anew in a repaint it would forget a drag in progress.
    ScreenElement& slider = screen_el(kTelemetryChoiceSliderZone);
    load_sprite_set(slider, rsc::telemetry_choice_scroll_thumb, 0);
    place_element(slider, TCL::kSlider.x1, TCL::kSlider.y1, 1, 1);
    make_vertical_scrollbar(slider, kTelemetryChoiceSliderZone, TCL::kRows);
    read_page();
    reset_mouse_state();
    draw_choice();
    show_normal_cursor();
}

// Each branch changes state and falls through to one redraw; OK, Cancel, an unmoved slider, an
// empty row and ids outside every range return without it.
void on_telemetry_files_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kTelemetryChoiceCancelZone: leave(false); return;
    case kTelemetryChoiceOkZone: leave(true); return;
    case kTelemetryChoicePageUpZone:
        if (g_viewer.list_first > 0) --g_viewer.list_first;
        read_page();
        break;
    case kTelemetryChoicePageDownZone:
        if (g_viewer.list_first < g_list_count - TCL::kRows) ++g_viewer.list_first;
        read_page();
        break;
    case kTelemetryChoiceSliderZone: {
        // The thumb dragged (or let go): its place is the first row shown.
        const int32_t first = std::clamp(param_of(screen_el(kTelemetryChoiceSliderZone), 4), 0,
                                         std::max(0, g_list_count - TCL::kRows));
        if (first == g_viewer.list_first) return;
        g_viewer.list_first = first;
        read_page();
        break;
    }
    default:
        if (id >= kTelemetryChoiceTrackFirstZone && id < kTelemetryChoiceTrackFirstZone + kTrackCount) {
            // A new track clears A and B, because their numbers index the old track's list, and
            // the list starts at the top.
            g_viewer.file_a = g_viewer.file_b = -1;
            g_list_track = id - kTelemetryChoiceTrackFirstZone + 1;
            g_viewer.list_first = 0;
            read_page();
        } else if (id >= kTelemetryChoiceRowFirstZone && id < kTelemetryChoiceRowFirstZone + 3 * TCL::kRows) {
            // Row 2's A key is id 33: (33 - 26) / 3 = 2 and remainder 1 means A.
            const int32_t row = (id - kTelemetryChoiceRowFirstZone) / 3, what = (id - kTelemetryChoiceRowFirstZone) % 3;
            if (!g_rows[row].present) return;
            if (what == 0) erase_row(row);
            else if (g_rows[row].check == RecordingCheck::sound) choose(row, what == 1);
        } else {
            return;
        }
        break;
    }
    draw_choice();
}

void close_telemetry_files_screen() {
    // Left any other way (the right button, the turn's end): as Cancel.
    if (!g_decided) {
        leave(false);
        // These two are zeroed only on this path; after OK or Cancel, leave's
        // move_to_telemetry_screen has already set where to go.
        g_telemetry_screen = 0;
        g_next_screen = 0;
    }
    close_telemetry_screen();
}

namespace {
// Adapter to the hub's close signature; the picture argument is unused.
void close_choice_hub(uint32_t) { close_telemetry_files_screen(); }
} // namespace

int32_t run_telemetry_choice_screen(uint32_t picture, int32_t code) {
    return run_telemetry_screen(HubScreen::telemetry_choice, draw_telemetry_files_screen, close_choice_hub, nullptr,
                                kChoiceElements, kChoiceHotspots, "choice", picture, code);
}

// g_list_track and the saved files do not start at zero: they start at track 1 and at -1 for no
// file.
void reset_telemetry_choice_screen_words() {
    reset_to_zero(g_decided);
    reset_to_zero(g_list_count);
    g_list_track = 1;
    reset_to_zero(g_listed);
    reset_to_zero(g_choice_player);
    reset_to_zero(g_rows);
    g_saved_a = -1;
    g_saved_b = -1;
    reset_to_zero(g_saved_track);
    reset_to_zero(g_track_has);
}
