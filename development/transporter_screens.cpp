#include "development/transporter_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>

#include "content/resources.h"
#include "development/name_rows.h"
#include "development/car_workshop.h"
#include "development/departure.h"
#include "development/part_datasheet.h"
#include "development/site_status_icons.h"
#include "development/test_drive.h"
#include "development/transporter_layout.h"
#include "development/transporter_loading.h"
#include "development/workshop_screens.h"
#include "engine/blitters.h"
#include "engine/element_paint.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_behaviours.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/movie_player.h"
#include "engine/cd_audio.h"
#include "engine/utilities.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/screen_loop_words.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/car_usable.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "screens/development_hub.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "screens/part_icons.h"
#include "world/player_tables.h"
#include "world/season.h"
#include "world/test_drive_state.h"
#include "world/transporter_words.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

struct TransporterScreensWords {
    int32_t loading_group = 1;
    int32_t loading_kind[3] = {0, 1, 14};
    int32_t loading_threshold[17] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};
TransporterScreensWords g_transporter_screens_record;

} // namespace

int32_t& g_loading_group = g_transporter_screens_record.loading_group;
int32_t (&g_loading_kind)[3] = g_transporter_screens_record.loading_kind;
int32_t (&g_loading_threshold)[17] = g_transporter_screens_record.loading_threshold;

void reset_loading_choices() {
    g_loading_group = 1;
    g_loading_kind[1] = 1;
    g_loading_kind[2] = 14;
    for (int32_t& t : g_loading_threshold) t = 1;
}

namespace {

namespace TL = transporter_layout;

enum class View : int32_t { ramp, loading, tyres, cars };

constexpr int32_t kLoadingCode = kLoadingScreen;
constexpr int32_t kTyresCode = kRampTyresScreen;
constexpr int32_t kCarsCode = kRampCarsScreen;
constexpr int32_t kTyresRequest = 8;
constexpr int32_t kCarsRequest = 100;
constexpr int32_t kTransporterElements = 83;
constexpr int32_t kTransporterWhite = 31;
constexpr int32_t kTransporterGold = 62;
constexpr int32_t kTransporterRed = 77;
constexpr int32_t kTransporterGreen = 92;
constexpr int32_t kGrey = 22;
constexpr uint8_t kInkDarkCell = 2;

// Hotspot ids (the help pages' numbering). On the three requesters a
// hotspot's click area is the element of the same number.
enum RampZone : int32_t { kRampBackZone = 21, kRampLoadingZone = 22 };
enum TransporterZone : int32_t {
    kTransporterCloseZone = 11,
    kTransporterDepartZone = 12,
    kTransporterAssemblyHallZone = 13,
    kTransporterFilmZone = 42,
    kTransporterDateDayZone = 43,
    kTransporterDateMonthZone = 44,
};
enum LoadingZone : int32_t {
    kLoadingThresholdZone = 14,   // 14..18
    kLoadingTabZone = 19,         // 19..26
    kLoadingUnloadAllZone = 27,
    kLoadingLoadAllZone = 28,
    kLoadingStoreUpZone = 29,
    kLoadingStoreDownZone = 30,
    kLoadingTransporterUpZone = 31,
    kLoadingTransporterDownZone = 32,
    kLoadingLoadRowZone = 33,     // 33, 34
    kLoadingUnloadRowZone = 35,   // 35, 36
    kLoadingStoreScrollZone = 37,
    kLoadingTransporterScrollZone = 38,
    kLoadingTyresZone = 39,
    kLoadingCarsZone = 40,
    kLoadingInteriorZone = 45,
    kLoadingExteriorZone = 46,
    kLoadingSheetZone = 47,       // the rows' names, 47..50: their parts' data sheets
    kLoadingFirstCarZone = 51,   // the car picture's parts, 51..68
    kLoadingLastCarZone = 68,
};
enum TyresZone : int32_t {
    kTyresLoadCar1Zone = 14,
    kTyresUnloadCar1Zone = 19,
    kTyresLoadCar2Zone = 24,
    kTyresUnloadCar2Zone = 29,
    kTyresInteriorZone = 37,
    kTyresExteriorZone = 38,
    kTyresFirstCarZone = 51,   // the car picture's parts, as the requester's
    kTyresLastCarZone = 68,
};
enum CarsZone : int32_t {
    kCarsHallZone = 1,
    kCarsBackZone = 2,
    kCarsToggleZone = 4,      // toggles 4..6
    kCarsFirstSideZone = 7,   // car c's INTERIOR 5 + 2c, EXTERIOR 6 + 2c
    kCarsFirstSlotZone = 13,  // car c's slot s: 13 + 18 (c - 1) + s - 1
    kCarsLastSlotZone = 66,
    kCarsSheetZone = 67,
    kCarsDateDayZone = 68,
    kCarsDateMonthZone = 69,   // the highest id of all the views
};
static_assert(kCarsFirstSlotZone == transporter_layout::kFirstSlotZone &&
              kCarsLastSlotZone == kCarsFirstSlotZone + 3 * transporter_layout::kCarSlots - 1);
enum RampElement : int32_t { kRampBack = 1, kRampLoading = 2 };
// The date every view shows; the loading requester's row pictures, its
// warnings and the picture of the trip's track.
enum TransporterElement : int32_t {
    kCarsTopCar = 70,        // the per-car view: the car from above, drawn into each column
    kTransporterDate = 71,
    kCarsKindPicture = 72,   // the per-car view's panel: the kind's and the part's pictures
    kCarsPartPicture = 74,
    kLoadingRowPicture = 73,   // 73..76
    kLoadingWarning = 77,      // 77..79: full, tyres, cars
    kTransporterTrackPicture = 80,
    kLoadingSheet = 81,
    kTransporterHallDisabled = 82,    // drawn over the frame's buttons while
    kTransporterCloseDisabled = 83,   // the team must depart
};

// The group's tabs: the kinds, 0 an empty tab.
constexpr int32_t kGroupKinds[3][8] = {{}, {1, 4, 5, 6, 7, 9, 10, 0}, {2, 3, 11, 12, 13, 14, 15, 16}};
const char* const kKindNames[17] = {"",         "Radiator", "Front wing", "Rear wing",  "Electronics", "Suspension",
                                    "Fuel tank", "Brakes",  "Tyres",      "Engine",     "Gearbox",     "Monocoque",
                                    "Rear",     "Ground plate", "Nose",    "Hood",       "Sides"};
// The tabs' short names: a name with its counts fits its 56-pixel tab.
const char* const kKindTabNames[17] = {"",       "Radiat.", "F. wing", "R. wing", "Electr.", "Susp.",
                                       "Tank",   "Brakes",  "Tyres",   "Engine",  "Gearb.",  "Monoc.",
                                       "Rear",   "Floor",   "Nose",    "Hood",    "Sides"};
const char* const kCompoundNames[6] = {"", "A", "B", "C", "D", "Rain"};

// The loading's kind tabs are gauge controls: a bar along the tab's foot
// shows the share of the kind's parts loaded (nothing while none is); the
// kind and its counts are written over the tab.
constexpr int32_t kTabLoadedColour = 88, kNoFill = 256, kGaugeCaptionAsItIs = 0, kTabBarHeight = 2;

View g_view = View::ramp;
int32_t g_ramp_done = 0;
int32_t g_ramp_next_request = 0;
int32_t g_store_top = 0;
int32_t g_transporter_top = 0;
int32_t g_cars_return = 0;        // the requester's kind the per-car view goes back to
int32_t g_car_hover = 0;          // the car picture's zone under the pointer, 0 none
int32_t g_shown_rows[4] = {};     // the parts the requester's four rows show

int32_t current_kind() {
    const int32_t k = g_loading_kind[g_loading_group == 2 ? 2 : 1];
    return k >= 1 && k <= kPartKinds && k != kPartTyres ? k : 1;
}

// The per-car view's words of cars 2 and 3, kept between openings: the
// side each column shows and the last kind chosen on each side (the kind
// of its chosen slot is the last kind of the side shown). Car 1 shares
// the part-slot requester's.
struct CarColumnWords {
    int32_t view = 1, last_interior = 1, last_exterior = 11;
};
CarColumnWords g_car_columns[4];

int32_t cars_view_car() { return std::clamp(g_setup_car, 1, 3); }
int32_t& column_view(int32_t car) { return car == 1 ? g_part_slot_view : g_car_columns[car].view; }
int32_t column_side(int32_t car) { return column_view(car) == 2 ? 2 : 1; }
int32_t& column_last_kind(int32_t car, int32_t side) {
    if (car == 1) return side == 2 ? g_last_exterior_kind : g_last_interior_kind;
    return side == 2 ? g_car_columns[car].last_exterior : g_car_columns[car].last_interior;
}
// The kind of the car's chosen slot: the last of its side, or the side's first.
int32_t column_kind(int32_t car) {
    const int32_t side = column_side(car), kind = column_last_kind(car, side);
    const bool fits = kind >= 1 && kind <= kPartKinds && kind != kPartTyres && (is_exterior_kind(kind) != 0) == (side == 2);
    return fits ? kind : side == 2 ? 11 : 1;
}

void transporter_text(int32_t colour, int32_t x, int32_t y, const char* s) { draw_text_coloured(colour, x, y, 0, s, kStyleLeft, 0, 0); }
void text_centred(int32_t colour, const TL::Rect& r, const char* s) {
    draw_text_coloured(colour, r.x1, (r.y1 + r.y2) / 2 - 3, r.x2 - r.x1 + 1, s, kStyleCentred, 0, 0);
}

void fill_work(const TL::Rect& r, uint8_t colour) {
    for (int32_t y = r.y1; y <= r.y2; ++y)
        for (int32_t x = r.x1; x <= r.x2; ++x)
            if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) g_work_buffer[y * kScreenWidth + x] = colour;
}

void area(int32_t element, int32_t id, const TL::Rect& r) {
    make_click_area(screen_el(element), id);
    set_hotspot_rect(id, "transporter", r.x1, r.y1, r.x2, r.y2, 1);
}

void close_fonts();

// A view rebuilt while open (the time running out as it opens) loads its
// fonts again: the frames of the first loading go first.
void open_fonts() {
    close_fonts();
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
}

void close_fonts() {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
}

uint32_t view_picture(View v) {
    switch (v) {
    case View::ramp: return rsc::transporter_ramp_picture;
    case View::loading: return rsc::departure_request_picture;
    case View::tyres: return rsc::e27_picture;
    case View::cars: return rsc::e25_picture;
    }
    return rsc::transporter_ramp_picture;
}

// The race or test the trip goes to, 0 while none is due: a player whose
// time ran out departs when his trip is due, as any other. A test the
// technical director drives with the cars is no trip of the team's.
int32_t g_forced_departure = 0;   // the turn's time is up: only the depart button leads on
int32_t trip_track() {
    if (!g_trip_pending || is_test_run_in_progress()) return 0;
    const int32_t t = g_test_run ? g_test_drive_track : g_race_number;
    return t >= 1 && t <= kTrackCount ? t : 0;
}

void draw_track_box() {
    const int32_t t = trip_track();
    const TL::Rect& r = TL::kTrackBox;
    char line[48];
    ScreenElement& picture = screen_el(kTransporterTrackPicture);
    picture.hidden = t == 0 ? kHiddenNoMessages : 0;
    if (t == 0) {
        text_centred(kGrey, {r.x1, r.y1 + 2, r.x2, r.y1 + 14}, "No trip due");
        return;
    }
    // The pictures of the seventeen tracks follow each other.
    load_sprite_set(picture, rsc::loading_track_pic_r01 + static_cast<uint32_t>(t - 1) *
                                                               (rsc::loading_track_pic_r02 - rsc::loading_track_pic_r01),
                    0);
    make_picture_element(picture);
    place_element(picture, r.x1, r.y1, 1, 0);
    // The picture names the track; the line under the box says what the trip is.
    if (g_test_run) std::snprintf(line, sizeof line, "Test drive");
    else std::snprintf(line, sizeof line, "Race %d", t);
    text_centred(kTransporterGold, {r.x1, r.y2 + 2, r.x2, r.y2 + 12}, line);
}

// While the team must depart, the buttons that would leave the chain show
// disabled pictures (their zones are off).
void draw_disabled_frame_buttons(bool close_too) {
    if (!g_forced_departure) return;
    draw_element_clipped_to_screen(g_work_buffer, screen_el(kTransporterHallDisabled));
    if (close_too) draw_element_clipped_to_screen(g_work_buffer, screen_el(kTransporterCloseDisabled));
}

void draw_frame_texts() {
    draw_track_box();
    draw_disabled_frame_buttons(true);
    // Between the button and the panel's foot, the descenders clear of it.
    if (!trip_track()) text_centred(kGrey, {TL::kDepart.x1, TL::kDepart.y2 + 1, TL::kDepart.x2, TL::kDepart.y2 + 9}, "no trip due");
    if (g_forced_departure) text_centred(kTransporterRed, {TL::kClose.x1, TL::kClose.y2 + 1, TL::kClose.x2, TL::kClose.y2 + 9}, "time is up");
}

// --- the texts of each view ------------------------------------------------------------

int32_t g_store_rows[kPartListSize];
int32_t g_store_count = 0;
int32_t g_transporter_rows[kPartListSize];
int32_t g_transporter_count = 0;

void list_kind_rows() {
    g_store_count = list_parts_sorted(g_store_rows, kEntryOwn, current_kind(), kInStore);
    g_transporter_count = list_parts_sorted(g_transporter_rows, kEntryOwn, current_kind(), kOnTransporter);
    g_store_top = std::max(0, std::min(g_store_top, g_store_count - 2));
    g_transporter_top = std::max(0, std::min(g_transporter_top, g_transporter_count - 2));
}

void draw_row(int32_t r, int32_t part) {
    set_part_icon_frame(screen_el(kLoadingRowPicture + r), g_parts[part]);
    if (part == 0) return;
    const PartRecord& p = g_parts[part];
    char name[32], line[64], second[64];
    std::snprintf(name, sizeof name, "%.27s", p.name);
    fit_part_name_to_rows(name, TL::kRowTextWidth, g_font_d_widths, line, second, sizeof line);
    const int32_t colour = part_breaks_rules(p) ? kTransporterRed : kTransporterWhite;
    transporter_text(colour, TL::kRowTextX[r], TL::kRowTextY[r], line);
    // A name of two rows moves the figures under it down a row.
    const int32_t below = second[0] != '\0' ? 10 : 0;
    if (below != 0) transporter_text(colour, TL::kRowTextX[r], TL::kRowTextY[r] + below, second);
    if (p.kind != kPartEngine) {
        std::snprintf(line, sizeof line, "quality %d", p.quality);
        transporter_text(kTransporterGold, TL::kRowTextX[r], TL::kRowTextY[r] + 12 + below, line);
        return;
    }
    // An engine shows how much of its life it has run.
    const int32_t worn = compute_ratio_100000(p.distance, p.life_distance);
    plat::trace("transporter", "engine %d worn %d", part, worn);
    const int32_t x = TL::kRowTextX[r], y = TL::kRowTextY[r] + 14 + below;
    fill_work({x, y, x + TL::kWearBarWidth - 1, y + TL::kWearBarHeight - 1}, kInkDarkCell);
    const int32_t filled = static_cast<int32_t>(int64_t{TL::kWearBarWidth} * std::clamp(worn, 0, 100000) / 100000);
    if (filled > 0) fill_work({x, y, x + filled - 1, y + TL::kWearBarHeight - 1}, worn >= 80000 ? kTransporterRed : kTransporterGold);
}

// An outline around a rectangle, two pixels wide.
void outline_work(const TL::Rect& r, uint8_t colour) {
    fill_work({r.x1, r.y1, r.x2, r.y1 + 1}, colour);
    fill_work({r.x1, r.y2 - 1, r.x2, r.y2}, colour);
    fill_work({r.x1, r.y1, r.x1 + 1, r.y2}, colour);
    fill_work({r.x2 - 1, r.y1, r.x2, r.y2}, colour);
}

// The car picture's parts are hover buttons (the loading's and the tyres'
// views): a rim lights round the part under the pointer; the shown kind's
// parts stay lit in gold.
void make_car_zone_buttons(TL::Rect (*zone_rect)(const TL::CarZone&), uint32_t first_rims, uint32_t second_rims) {
    for (const TL::CarZone& z : TL::kCarZones) {
        ScreenElement& e = screen_el(z.id);
        const TL::Rect r = zone_rect(z);
        const bool offered = z.group == 0 || z.group == g_loading_group;
        set_hotspot_rect(z.id, "transporter", r.x1, r.y1, r.x2, r.y2, offered ? 1 : 0);
        free_element_frames(e, kMaxElementFrames);
        if (!offered) {
            make_click_area(e, kInert);
            continue;
        }
        load_sprite_set(e, first_rims + static_cast<uint32_t>(z.id - TL::kCarZones[0].id) * (second_rims - first_rims), 0);
        place_element(e, r.x1, r.y1, 1, 1);
        make_hover_button(e, z.id);
    }
}

void latch_car_zones() {
    for (const TL::CarZone& z : TL::kCarZones) {
        ScreenElement& e = screen_el(z.id);
        if (!element_has_behaviour(e, kBehaviourHoverButton)) continue;
        const bool shown = z.kind == current_kind();
        if (param_of(e, 2) != 0 && !shown) param_of(e, 1) = 0;
        param_of(e, 2) = shown ? 1 : 0;
        if (shown) param_of(e, 1) = 1;
        set_element_frame(e, shown ? 2 : 1);
    }
}

// The group's INTERIOR and EXTERIOR caption buttons (ids interior and
// interior + 1), the chosen one latched with its rim: the side whose parts
// the car picture offers.
void make_group_captions(int32_t interior_id, const TL::Rect& interior, const TL::Rect& exterior, uint32_t rim) {
    int32_t id = interior_id;
    for (auto [r, caption] : {std::pair{interior, "INTERIOR"}, std::pair{exterior, "EXTERIOR"}}) {
        ScreenElement& e = screen_el(id);
        load_sprite_set(e, rim, 0);
        place_element(e, r.x1 - 2, r.y1 - 2, 1, 0);
        make_caption_button(e, id, 0, caption, r.x1 - 2, (r.y1 + r.y2) / 2 - 4, r.x2 - r.x1 + 5, kCaptionFontD, 1);
        set_hotspot_rect(id, "transporter", r.x1, r.y1, r.x2, r.y2, 1);
        ++id;
    }
}
// Latches the caption of side 1 (INTERIOR) or 2 (EXTERIOR), the other not.
void latch_side_captions(int32_t interior_id, int32_t side) {
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& e = screen_el(interior_id + k);
        e.param[0] = side == k + 1 ? 1 : 0;
        e.dirty = 1;
    }
}
void latch_group_captions(int32_t interior_id) { latch_side_captions(interior_id, g_loading_group == 2 ? 2 : 1); }

// A warning blinks while its trouble lasts and is gone with it.
void set_warning(int32_t k, bool on) {
    ScreenElement& e = screen_el(kLoadingWarning + k);
    if ((e.value != 0) == on) return;
    e.value = on ? 1 : 0;
    param_of(e, 1) = on ? 1 : 0;   // shown at once
    param_of(e, 2) = 1;
    param_of(e, 4) = param_of(e, 3);
    e.dirty = 1;
}

// The loading's car: the interior's parts bare or the whole car, by the
// group whose parts it offers.
ScreenElement g_group_pictures;

void draw_loading_texts() {
    const int32_t kind = current_kind();
    if (g_group_pictures.frame_count >= 2) {
        const int32_t group = g_loading_group == 2 ? 2 : 1;
        stamp_sprite(g_work_buffer, g_group_pictures, TL::kCarSideX, TL::kCarSideGround - g_group_pictures.height, group);
    }
    draw_text_coloured(kTransporterGold, TL::kTitleX + 230, TL::kTitleY + 6, 0, kKindNames[kind], kStyleLeft, 0, 0);
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t k = kGroupKinds[g_loading_group][i];
        if (k == 0) continue;
        int32_t rows[kPartListSize];
        const int32_t stored = list_parts(rows, kEntryOwn, k, kInStore);
        const int32_t loaded = list_parts(rows, kEntryOwn, k, kOnTransporter);
        char tab[32];
        std::snprintf(tab, sizeof tab, "%s %d/%d", kKindTabNames[k], loaded, stored + loaded);
        const TL::Rect& t = TL::kTabs[i];
        text_centred(k == kind ? kTransporterGold : kTransporterWhite, {t.x1, t.y1 - 1, t.x2, t.y2 - kTabBarHeight - 1}, tab);
        ScreenElement& gauge = screen_el(kLoadingTabZone + i);
        param_of(gauge, 2) = stored + loaded;
        param_of(gauge, 3) = loaded;
        mark_element_dirty(gauge);
    }
    const TL::Rect& t = TL::kThreshold[g_loading_threshold[kind] - 1];
    fill_work({t.x1 + 2, t.y2 + 2, t.x2 - 2, t.y2 + 3}, kTransporterGold);
    int32_t (&shown)[4] = g_shown_rows;
    for (int32_t r = 0; r < 2; ++r) {
        shown[r] = g_store_top + r < g_store_count ? g_store_rows[g_store_top + r] : 0;
        shown[2 + r] = g_transporter_top + r < g_transporter_count ? g_transporter_rows[g_transporter_top + r] : 0;
    }
    for (int32_t r = 0; r < 4; ++r) draw_row(r, shown[r]);
    plat::trace("transporter", "kind %d tops %d %d rows %d %d %d %d pictures %d %d %d %d", kind, g_store_top, g_transporter_top,
                shown[0], shown[1], shown[2], shown[3],
                screen_el(kLoadingRowPicture).frame, screen_el(kLoadingRowPicture + 1).frame,
                screen_el(kLoadingRowPicture + 2).frame, screen_el(kLoadingRowPicture + 3).frame);
    char line[64];
    std::snprintf(line, sizeof line, "%d in store", g_store_count);
    transporter_text(kGrey, 200, 222, line);
    std::snprintf(line, sizeof line, "%d loaded", g_transporter_count);
    transporter_text(kGrey, 418, 222, line);
    // The volume gauge.
    const TL::Rect& b = TL::kVolumeBar;
    const int32_t width = b.x2 - b.x1 - 3;
    const int32_t filled = g_transporter_capacity > 0
                               ? static_cast<int32_t>(std::min<int64_t>(width, int64_t{width} * g_transporter_volume / g_transporter_capacity))
                               : width;
    if (filled > 0) fill_work({b.x1 + 2, b.y1 + 2, b.x1 + 1 + filled, b.y2 - 2}, g_transporter_full ? kTransporterRed : kTransporterGreen);
    std::snprintf(line, sizeof line, "%d / %d", g_transporter_volume, g_transporter_capacity);
    transporter_text(kTransporterWhite, b.x2 + 6, b.y1 + 1, line);
    // The cars taken along and the warnings.
    for (int32_t car = 1; car <= 3; ++car) {
        const int32_t x = TL::kCarsPicture.x1 + 4 + (car - 1) * 32;
        transporter_text(is_car_loaded(car) ? kTransporterGreen : kTransporterRed, x + 6, TL::kCarsPicture.y2 - 9, is_car_loaded(car) ? "in" : "out");
    }
    const bool warn[3] = {g_transporter_full != 0, g_tyres_fitted == 0,
                          is_car_loaded(1) + is_car_loaded(2) + is_car_loaded(3) < 3};
    for (int32_t k = 0; k < 3; ++k) set_warning(k, warn[k]);
    latch_car_zones();
    latch_group_captions(kLoadingInteriorZone);
    set_scrollbar_position(screen_el(kLoadingStoreScrollZone), g_store_count, g_store_top);
    set_scrollbar_position(screen_el(kLoadingTransporterScrollZone), g_transporter_count, g_transporter_top);
    draw_frame_texts();
}

void draw_tyre_texts() {
    char n[16];
    for (int32_t row = 0; row < 5; ++row) {
        const int32_t y = TL::kTyreRowTop + TL::kTyreRowPitch * row + 9;
        std::snprintf(n, sizeof n, "%d", g_tyre_stock[row + 1]);
        text_centred(g_tyre_stock[row + 1] > 0 ? kTransporterWhite : kTransporterRed, {TL::kStoreCountX - 10, y - 4, TL::kStoreCountX + 50, y + 6}, n);
        for (int32_t car = 1; car <= 2; ++car) {
            const int32_t button = (car - 1) * 5 + row;
            const TL::Rect minus = TL::tyre_minus(car, row), plus = TL::tyre_plus(car, row);
            std::snprintf(n, sizeof n, "%d", g_tyres_loaded[button]);
            text_centred(g_tyres_loaded[button] ? kTransporterGold : kGrey, {minus.x2 + 4, y - 4, plus.x1 - 4, y + 6}, n);
        }
    }
    char line[64];
    for (int32_t car = 1; car <= 2; ++car) {
        const int32_t x = TL::kCarColumnX[car - 1];
        const int32_t seat_entry = has_current_team() ? g_teams[g_current_team].race_entries[car - 1] : -1;
        const int32_t driver = seat_entry >= 0 && seat_entry < kCarSlotCount ? g_teams[g_current_team].driver_slots[car - 1] : 0;
        if (driver >= 1 && driver <= kDriverCount) {
            const TL::Rect name_box = {x, 92, x + TL::kTyreColumnWidth - 1, 102};   // the car's column
            char second[64];
            fit_person_name_to_rows(g_drivers[driver].name, g_drivers[driver].short_name, name_box.x2 - name_box.x1 + 1,
                                    g_font_d_widths, line, second, sizeof line);
            if (second[0] == '\0') {
                text_centred(kTransporterWhite, name_box, line);
            } else {
                // A name too wide for the column takes two rows above the buttons.
                text_centred(kTransporterWhite, {name_box.x1, 88, name_box.x2, 98}, line);
                text_centred(kTransporterWhite, {name_box.x1, 97, name_box.x2, 107}, second);
            }
        }
        std::snprintf(line, sizeof line, "Slicks %d of 9", count_slick_sets(car));
        text_centred(count_slick_sets(car) >= kMaxSlickSetsPerCar ? kTransporterGreen : kTransporterGold,
                     {x, TL::kCarStatusY, x + TL::kTyreColumnWidth - 1, TL::kCarStatusY + 10}, line);
        if (g_tyres_loaded[car == 1 ? kCar1RainButton : kCar2RainButton] == 0)
            text_centred(kTransporterRed, {x, TL::kCarStatusY + 12, x + TL::kTyreColumnWidth - 1, TL::kCarStatusY + 22}, "No rain set");
    }
    std::snprintf(line, sizeof line, "Volume %d / %d", g_transporter_volume, g_transporter_capacity);
    transporter_text(g_transporter_full ? kTransporterRed : kTransporterWhite, TL::kTyreFiguresX, TL::kTyreFiguresY, line);
    transporter_text(g_tyres_fitted ? kTransporterGreen : kTransporterRed, TL::kTyreFiguresX, TL::kTyreFiguresY + 12,
                     g_tyres_fitted ? "Tyres fitted" : "Tyres not fitted");
    latch_car_zones();
    latch_group_captions(kTyresInteriorZone);
    draw_frame_texts();
}

// A column: the car from above with its slots (the chosen one of the
// current car gold, one whose part is missing red, the one under the
// pointer light), its side buttons (the shown side gold, the other red
// while a part of it is missing) and its load toggle's text.
void draw_car_column(int32_t car) {
    ScreenElement& top = screen_el(kCarsTopCar);
    const int32_t side = column_side(car), kind = column_kind(car);
    place_element(top, TL::top_car_x(car), TL::kTopCarY, side, 0);
    draw_element_clipped_to_screen(g_work_buffer, top);
    bool missing[3] = {};
    for (int32_t s = 0; s < TL::kCarSlots; ++s) {
        const TL::TopSlot& t = TL::kTopSlots[s];
        if (t.side == 0) continue;
        const bool none = find_part_record(kEntryOwn, t.kind, kOnCar1 + car - 1) == 0;
        missing[t.side] = missing[t.side] || none;
        if (t.side != side) continue;
        const TL::Rect r = TL::top_slot_rect(car, t);
        const int32_t zone = kCarsFirstSlotZone + (car - 1) * TL::kCarSlots + s;
        const bool chosen = car == cars_view_car() && t.kind == kind;
        if (chosen) outline_work(r, kTransporterGold);
        if (none) outline_work(chosen ? TL::Rect{r.x1 + 2, r.y1 + 2, r.x2 - 2, r.y2 - 2} : r, kTransporterRed);
        else if (!chosen && zone == g_car_hover) outline_work(r, kTransporterWhite);
    }
    // The side shown is its latched caption's gold rim; the other side, while
    // a part of it is missing, gets a red one.
    for (int32_t s = 1; s <= 2; ++s) {
        const TL::Rect b = TL::car_side_button(car, s);
        if (s != side && missing[s]) outline_work({b.x1 - 2, b.y1 - 2, b.x2 + 2, b.y2 + 2}, kTransporterRed);
    }
    latch_side_captions(kCarsFirstSideZone + 2 * (car - 1), side);
    set_element_frame(screen_el(kCarsToggleZone + car - 1), is_car_loaded(car) ? 2 : 1);
}

// The part of the current car's chosen slot.
int32_t shown_car_part() { return find_part_record(kEntryOwn, column_kind(cars_view_car()), kOnCar1 + cars_view_car() - 1); }

// The panel: the kind's picture, the kind of which car, the part's name and
// state, the part's picture.
void draw_car_part_panel() {
    const int32_t car = cars_view_car(), kind = column_kind(car), part = shown_car_part();
    set_kind_icon_frame(screen_el(kCarsKindPicture), kind);
    set_part_icon_frame(screen_el(kCarsPartPicture), g_parts[part]);
    static const char* const kOfCar[4] = {"", "car 1", "car 2", "the spare car"};
    char line[64];
    std::snprintf(line, sizeof line, "%s of %s", kKindNames[kind], kOfCar[car]);
    transporter_text(kTransporterGold, TL::kPanelTextX, TL::kPanelPictureY + 2, line);
    if (part == 0) {
        transporter_text(kTransporterRed, TL::kPanelTextX, TL::kPanelPictureY + 18, "No part mounted");
    } else {
        const PartRecord& p = g_parts[part];
        char name[48];
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof p.name), p.name);
        fit_words(name, TL::kPanelTextWidth, g_font_d_widths);
        transporter_text(part_breaks_rules(p) ? kTransporterRed : kTransporterWhite, TL::kPanelTextX,
                         TL::kPanelPictureY + 18, name);
        if (p.kind == kPartEngine) {
            std::snprintf(line, sizeof line, "Wear %d%%   Condition %d%%",
                          std::clamp(compute_ratio_100000(p.distance, p.life_distance) / 1000, 0, 100), p.condition);
        } else {
            std::snprintf(line, sizeof line, "Level %.*s   Condition %d%%", std::clamp(p.quality, 0, 5), "*****",
                          p.condition);
        }
        transporter_text(kTransporterGold, TL::kPanelTextX, TL::kPanelPictureY + 34, line);
    }
    set_hotspots_active(part != 0 ? 1 : 0, kCarsSheetZone, kCarsSheetZone);
}

void draw_cars_texts() {
    draw_disabled_frame_buttons(false);
    for (int32_t car = 1; car <= 3; ++car) draw_car_column(car);
    draw_car_part_panel();
    char line[64];
    std::snprintf(line, sizeof line, "Loading volume %d / %d", g_transporter_volume, g_transporter_capacity);
    transporter_text(g_transporter_full ? kTransporterRed : kTransporterWhite, TL::kCarViewVolumeX, TL::kCarViewVolumeY, line);
}

void draw_view_texts() {
    switch (g_view) {
    case View::loading: draw_loading_texts(); break;
    case View::tyres: draw_tyre_texts(); break;
    case View::cars: draw_cars_texts(); break;
    case View::ramp: break;
    }
}

// The view's picture as loaded, under the figures each repaint draws.
uint8_t g_clean_picture[kScreenBytes];
View g_clean_view = View::ramp;
bool g_clean_loaded = false;

// The picture again with this moment's figures over it.
void repaint_view() {
    if (g_view == View::loading) list_kind_rows();
    compute_loaded_volume();
    if (!g_clean_loaded || g_clean_view != g_view) {
        load_picture(g_clean_picture, kMainResourceFile, view_picture(g_view));
        g_clean_view = g_view;
        g_clean_loaded = true;
    }
    std::memcpy(g_work_buffer, g_clean_picture, sizeof g_clean_picture);
    draw_view_texts();
    save_screen_background();
    for (int32_t i = 1; i <= kTransporterElements; ++i) screen_el(i).dirty = 1;
    redraw_all_dirty_elements(kTransporterElements);
    present_screen();
    redraw_mouse_cursor();
}

// --- building the views ---------------------------------------------------------------------

void begin_view(View v) {
    g_view = v;
    g_clean_loaded = false;
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    set_hotspots_active(0, 1, kScreenHotspotMax);
    open_fonts();
    for (int32_t i = 1; i <= kTransporterElements; ++i) make_click_area(screen_el(i), kInert);
    for (auto [element, sprites, r] : {std::tuple{kTransporterHallDisabled, rsc::loading_hall_disabled, TL::kAssemblyHall},
                                       std::tuple{kTransporterCloseDisabled, rsc::loading_close_disabled, TL::kClose}}) {
        ScreenElement& e = screen_el(element);
        load_sprite_set(e, sprites, 0);
        place_element(e, r.x1, r.y1, 1, 0);
        e.hidden = kHiddenNoMessages;   // drawn into the picture by the repaint
    }
}

// The date: its day moves the clock a day on, its month a month.
void make_date(int32_t day_id, int32_t month_id, int32_t x = TL::kDateX, int32_t y = TL::kDateY) {
    ScreenElement& date = screen_el(kTransporterDate);
    place_element(date, x, y, 1, 0);
    make_date_advance_text(date, 86, 8, 6, day_id, month_id);
    set_element_date(date, g_date);
}

// A button over its place on the picture, its zone over it: a push button
// or a press button.
ScreenElement& place_button(int32_t element, int32_t id, uint32_t sprites, const TL::Rect& r) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, r.x1, r.y1, 1, 1);
    make_push_button(e, id);
    set_hotspot_rect(id, "transporter", r.x1, r.y1, r.x2, r.y2, 1);
    return e;
}

// A push button of the frame over its place on the board.
void frame_push_button(int32_t id, uint32_t sprites, const TL::Rect& r) { place_button(id, id, sprites, r); }

// The depart button leads on only while a trip is due; else it is a plain
// picture, dimmed.
void show_depart_button() {
    if (trip_track()) {
        frame_push_button(kTransporterDepartZone, rsc::loading_depart_button, TL::kDepart);
        return;
    }
    ScreenElement& depart = screen_el(kTransporterDepartZone);
    load_sprite_set(depart, rsc::loading_depart_button, 0);
    place_element(depart, TL::kDepart.x1, TL::kDepart.y1, 3, 1);
    make_picture_element(depart);
    set_hotspots_active(0, kTransporterDepartZone, kTransporterDepartZone);
}

void build_frame() {
    // Close clicks as the screens' ways back do; depart and the way to the
    // hall as push buttons do.
    constexpr int32_t kCloseClickSample = 2, kCloseClickRate = 22'222;
    if (!g_forced_departure) {
        frame_push_button(kTransporterCloseZone, rsc::loading_close_button, TL::kClose);
        set_element_click_sound(screen_el(kTransporterCloseZone), kCloseClickSample, kCloseClickRate, 0, kClickVolume);
        frame_push_button(kTransporterAssemblyHallZone, rsc::loading_hall_button, TL::kAssemblyHall);
    }
    show_depart_button();
    make_date(kTransporterDateDayZone, kTransporterDateMonthZone);
    area(kTransporterFilmZone, kTransporterFilmZone, TL::kTrackBox);
}

void build_loading_view() {
    begin_view(View::loading);
    compute_transporter_capacity();
    build_frame();
    for (int32_t q = 0; q < 5; ++q) area(kLoadingThresholdZone + q, kLoadingThresholdZone + q, TL::kThreshold[q]);
    // The group's kind tabs: gauge controls, the whole tab their zone.
    for (int32_t i = 0; i < 8; ++i) {
        if (kGroupKinds[g_loading_group][i] == 0) continue;
        const TL::Rect& t = TL::kTabs[i];
        make_gauge_control(screen_el(kLoadingTabZone + i), t.x1 + 2, t.y2 - kTabBarHeight, t.x2 - t.x1 - 3, kTabBarHeight,
                           kLoadingTabZone + i, kCaptionFontD, nullptr, kTabLoadedColour, kNoFill, kGaugeCaptionAsItIs);
        set_hotspot_rect(kLoadingTabZone + i, "transporter", t.x1, t.y1, t.x2, t.y2, 1);
    }
    place_button(kLoadingUnloadAllZone, kLoadingUnloadAllZone, rsc::loading_unload_all_btn, TL::kUnloadAll);
    place_button(kLoadingLoadAllZone, kLoadingLoadAllZone, rsc::loading_load_all_btn, TL::kLoadAll);
    // The rows' arrows step at the press.
    for (int32_t r = 0; r < 4; ++r)
        make_press_button(place_button(kLoadingStoreUpZone + r, kLoadingStoreUpZone + r,
                                       r % 2 == 0 ? rsc::loading_row_up_btn : rsc::loading_row_down_btn, TL::kRowArrows[r]),
                          kLoadingStoreUpZone + r);
    for (int32_t r = 0; r < 4; ++r) area(kLoadingLoadRowZone + r, kLoadingLoadRowZone + r, TL::kRowZones[r]);
    for (int32_t r = 0; r < 4; ++r) area(kLoadingSheetZone + r, kLoadingSheetZone + r, TL::row_text_box(r));
    area(kLoadingTyresZone, kLoadingTyresZone, TL::kTyresLink);
    area(kLoadingCarsZone, kLoadingCarsZone, TL::kCarsLink);
    area(kLoadingCarsZone + 1, kLoadingCarsZone + 1, TL::kCarsPicture);
    // The ways to the tyres and the cars click a push button's sound, higher.
    constexpr int32_t kLinkClickRate = 22'222;
    for (int32_t id = kLoadingTyresZone; id <= kLoadingCarsZone + 1; ++id)
        set_element_click_sound(screen_el(id), kClickSamplePush, kLinkClickRate, 0, kClickVolume);
    make_group_captions(kLoadingInteriorZone, TL::kInterior, TL::kExterior, rsc::loading_group_rims);
    make_car_zone_buttons(TL::car_zone_rect, rsc::loading_car_rim_51, rsc::loading_car_rim_52);
    for (int32_t r = 0; r < 4; ++r) {
        ScreenElement& picture = screen_el(kLoadingRowPicture + r);
        load_sprite_set(picture, rsc::part_icons, 0);
        make_picture_element(picture);
        place_element(picture, TL::kRowZones[r].x1, TL::kRowZones[r].y1, 0, 0);
    }
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& bar = screen_el(kLoadingStoreScrollZone + k);
        load_sprite_set(bar, rsc::loading_scroll_thumb, 0);
        place_element(bar, TL::kRowScroll[k].x1, TL::kRowScroll[k].y1, 1, 0);
        make_vertical_scrollbar(bar, kLoadingStoreScrollZone + k, 2);
    }
    for (int32_t k = 0; k < 3; ++k) {
        ScreenElement& warning = screen_el(kLoadingWarning + k);
        load_sprite_set(warning, rsc::loading_warnings, 0);
        place_element(warning, TL::kWarningX, TL::kWarningY + k * TL::kWarningStep, k + 1, 0);
        make_blinking_element(warning, 0);
        // Hidden until its trouble shows it: the build draws the screen
        // before the first frame's blink would hide it.
        param_of(warning, 1) = 0;
    }
    free_element_frames(g_group_pictures, kMaxElementFrames);
    load_sprite_set(g_group_pictures, rsc::loading_group_pictures, 0);
    g_store_top = g_transporter_top = 0;
}

// The car picture's zones of the side shown, and the tyres'.
void set_tyre_car_zones() { make_car_zone_buttons(TL::tyre_car_zone_rect, rsc::tyre_car_rim_51, rsc::tyre_car_rim_52); }

void build_tyre_view() {
    begin_view(View::tyres);
    compute_transporter_capacity();
    build_frame();
    // A set loaded or unloaded at the press, the button down while held.
    for (int32_t row = 0; row < 5; ++row) {
        for (auto [zone, sprites, r] : {std::tuple{kTyresLoadCar1Zone + row, rsc::tyre_load_btn, TL::tyre_plus(1, row)},
                                        std::tuple{kTyresUnloadCar1Zone + row, rsc::tyre_unload_btn, TL::tyre_minus(1, row)},
                                        std::tuple{kTyresLoadCar2Zone + row, rsc::tyre_load_btn, TL::tyre_plus(2, row)},
                                        std::tuple{kTyresUnloadCar2Zone + row, rsc::tyre_unload_btn, TL::tyre_minus(2, row)}})
            make_press_button(place_button(zone, zone, sprites, r), zone);
    }
    make_group_captions(kTyresInteriorZone, TL::kTyreInterior, TL::kTyreExterior, rsc::loading_tyre_group_rims);
    set_tyre_car_zones();
}

// The car's slot zones of the side its column shows.
void set_car_column_hotspots(int32_t car, int32_t side) {
    for (int32_t s = 0; s < TL::kCarSlots; ++s) {
        const TL::TopSlot& t = TL::kTopSlots[s];
        const int32_t zone = kCarsFirstSlotZone + (car - 1) * TL::kCarSlots + s;
        const TL::Rect r = TL::top_slot_rect(car, t);
        make_click_area(screen_el(zone), zone);
        set_hotspot_rect(zone, "transporter car slot", r.x1, r.y1, r.x2, r.y2, t.side != 0 && t.side == side ? 1 : 0);
    }
}

void build_cars_view() {
    begin_view(View::cars);
    compute_transporter_capacity();
    if (!g_forced_departure) place_button(kCarsHallZone, kCarsHallZone, rsc::loading_hall_button, TL::kAssemblyHall);
    place_button(kCarsBackZone, kCarsBackZone, rsc::cars_back_btn, TL::kCarViewBack);
    for (int32_t car = 1; car <= 3; ++car) {
        // The load toggle: on (frame 2) while the car goes on the trip.
        ScreenElement& toggle =
            place_button(kCarsToggleZone + car - 1, kCarsToggleZone + car - 1, rsc::cars_load_toggle, TL::load_toggle(car));
        make_toggle_button(toggle, kCarsToggleZone + car - 1);
        make_group_captions(kCarsFirstSideZone + 2 * (car - 1), TL::car_side_button(car, 1), TL::car_side_button(car, 2),
                            rsc::cars_side_rims);
        set_car_column_hotspots(car, column_side(car));
    }
    place_button(kCarsSheetZone, kCarsSheetZone, rsc::cars_sheet_btn, TL::kPartSheet);
    ScreenElement& top = screen_el(kCarsTopCar);
    load_sprite_set(top, rsc::loading_car_top_pictures, 0);
    top.hidden = kHiddenNoMessages;   // drawn into the columns by the repaint
    for (auto [element, x] : {std::pair{kCarsKindPicture, TL::kKindPictureX}, std::pair{kCarsPartPicture, TL::kPartPictureX}}) {
        ScreenElement& picture = screen_el(element);
        load_sprite_set(picture, rsc::part_icons, 0);
        make_picture_element(picture);
        place_element(picture, x, TL::kPanelPictureY, 0, 0);
    }
    g_car_hover = 0;
    make_date(kCarsDateDayZone, kCarsDateMonthZone, TL::kCarViewDateX, TL::kCarViewDateY);
}

void transporter_close_view() {
    free_element_frames(g_group_pictures, kMaxElementFrames);
    close_fonts();
    free_all_screen_element_frames();
}

// --- the clicks -------------------------------------------------------------------------------

void end_view(int32_t next) {
    g_next_screen = next;
    g_screen_done = 1;
}

void to_assembly_hall() {
    const int32_t kind = current_kind();
    g_goto_screen = kind == 2 || kind == 3 || kind > 10 ? kExteriorViewScreen : kInteriorViewScreen;
    g_site_screen = kAssemblyHallScreen;
    g_ramp_done = 1;
    end_view(0);
}

void depart() {
    if (!trip_track()) return;
    if (depart_transporter()) {
        g_ramp_done = 1;
        end_view(0);
        return;
    }
    repaint_view();
}

// The film of the trip's track; the view is opened again afterwards.
void play_trip_film() {
    const int32_t t = trip_track();
    if (t == 0 || g_cd_audio_off) return;
    plat::trace("transporter", "film of track %d", t);
    play_movie(g_tracks[t].film);
    end_view(g_view == View::tyres ? kTyresRequest : current_kind());
}

// A part on its data sheet over the screen at (x, y) until the next press.
void open_part_sheet(int32_t part, int32_t x, int32_t y) {
    if (part < 1 || part >= kPartSlots) return;
    ScreenElement& sheet = screen_el(kLoadingSheet);
    place_element(sheet, x, y, 1, 0);
    make_datasheet_button(sheet, kInert, nullptr);
    set_datasheet_item(sheet, part, 0);
    open_sheet_popup(sheet);
    plat::trace("transporter", "data sheet part %d kind %d", part, g_parts[part].kind);
}

// A row's part on its data sheet, over the other column (under the row it
// cut the loading gauge's figures and the part kinds' buttons in half).
void open_row_sheet(int32_t row) {
    open_part_sheet(g_shown_rows[row], row < 2 ? TL::kSheetOverTransporterX : TL::kSheetOverStoreX, TL::kSheetY);
}

// The press that closes a sheet gives the requester back as it was.
void step_row_sheet() {
    if (!step_sheet_popup()) return;
    make_click_area(screen_el(kLoadingSheet), kInert);
    repaint_view();
}

// The clicks every loading screen shares; true when handled.
bool on_frame_click(int32_t id) {
    switch (id) {
    case kTransporterCloseZone: end_view(0); return true;
    case kTransporterDepartZone: depart(); return true;
    case kTransporterAssemblyHallZone: to_assembly_hall(); return true;
    case kTransporterFilmZone: play_trip_film(); return true;
    case kTransporterDateDayZone:
    case kTransporterDateMonthZone:
        set_element_date(screen_el(kTransporterDate), g_date);
        if (g_view == View::loading) run_departure_leaders();
        show_depart_button();
        repaint_view();
        return true;
    default: return false;
    }
}

void on_loading_click(int32_t id) {
    if (on_frame_click(id)) return;
    const int32_t kind = current_kind();
    if (id >= kLoadingThresholdZone && id < kLoadingThresholdZone + 5) {
        g_loading_threshold[kind] = id - kLoadingThresholdZone + 1;
    } else if (id >= kLoadingTabZone && id < kLoadingTabZone + 8) {
        const int32_t k = kGroupKinds[g_loading_group][id - kLoadingTabZone];
        if (k != 0) g_loading_kind[g_loading_group] = k;
        g_store_top = g_transporter_top = 0;
    } else if (id == kLoadingUnloadAllZone || id == kLoadingLoadAllZone) {
        move_parts_by_quality(kind, id == kLoadingLoadAllZone ? kOnTransporter : kInStore, g_loading_threshold[kind]);
        g_store_top = g_transporter_top = 0;
    } else if (id == kLoadingStoreUpZone || id == kLoadingStoreDownZone) {
        g_store_top += id == kLoadingStoreUpZone ? -1 : 1;
    } else if (id == kLoadingTransporterUpZone || id == kLoadingTransporterDownZone) {
        g_transporter_top += id == kLoadingTransporterUpZone ? -1 : 1;
    } else if (id == kLoadingStoreScrollZone) {
        g_store_top = param_of(screen_el(kLoadingStoreScrollZone), 4);   // the thumb moves a pixel a row
    } else if (id == kLoadingTransporterScrollZone) {
        g_transporter_top = param_of(screen_el(kLoadingTransporterScrollZone), 4);
    } else if (id == kLoadingLoadRowZone || id == kLoadingLoadRowZone + 1) {
        const int32_t row = g_store_top + id - kLoadingLoadRowZone;
        if (row < g_store_count) load_part(g_store_rows[row]);
    } else if (id == kLoadingUnloadRowZone || id == kLoadingUnloadRowZone + 1) {
        const int32_t row = g_transporter_top + id - kLoadingUnloadRowZone;
        if (row < g_transporter_count) unload_part(g_transporter_rows[row]);
    } else if (id == kLoadingTyresZone) {
        end_view(kTyresRequest);
        return;
    } else if (id == kLoadingCarsZone || id == kLoadingCarsZone + 1) {
        g_cars_return = kind;
        end_view(kCarsRequest);
        return;
    } else if (id >= kLoadingSheetZone && id < kLoadingSheetZone + 4) {
        open_row_sheet(id - kLoadingSheetZone);
        return;
    } else if (id >= kLoadingFirstCarZone && id <= kLoadingLastCarZone) {
        const TL::CarZone& z = TL::kCarZones[id - kLoadingFirstCarZone];
        if (z.kind == kPartTyres) {
            end_view(kTyresRequest);
            return;
        }
        // A hover button reports every frame of its press: the kind shown
        // already stays as it is.
        if (z.kind == kind) return;
        g_loading_kind[g_loading_group] = z.kind;
        g_store_top = g_transporter_top = 0;
    } else if (id == kLoadingInteriorZone || id == kLoadingExteriorZone) {
        g_loading_group = id - kLoadingInteriorZone + 1;
        build_loading_view();
        // The build shows the busy pointer; left animating, it would swallow
        // the next presses.
        show_normal_cursor();
    } else {
        return;
    }
    repaint_view();
}

void on_tyre_click(int32_t id) {
    if (on_frame_click(id)) return;
    TyreLoad result = TyreLoad::refused;
    if (id >= kTyresLoadCar1Zone && id < kTyresLoadCar1Zone + 5) result = load_tyre_set(id - kTyresLoadCar1Zone, +1);
    else if (id >= kTyresUnloadCar1Zone && id < kTyresUnloadCar1Zone + 5)
        result = load_tyre_set(id - kTyresUnloadCar1Zone, -1);
    else if (id >= kTyresLoadCar2Zone && id < kTyresLoadCar2Zone + 5)
        result = load_tyre_set(id - kTyresLoadCar2Zone + 5, +1);
    else if (id >= kTyresUnloadCar2Zone && id < kTyresUnloadCar2Zone + 5)
        result = load_tyre_set(id - kTyresUnloadCar2Zone + 5, -1);
    else if (id == kTyresInteriorZone || id == kTyresExteriorZone) {
        // That side's parts on the car picture; the view stays.
        g_loading_group = id - kTyresInteriorZone + 1;
        set_tyre_car_zones();
    } else if (id >= kTyresFirstCarZone && id <= kTyresLastCarZone) {
        // A part's kind is loaded in the requester, which opens on it; the
        // tyres are loaded here.
        const TL::CarZone& z = TL::kCarZones[id - kTyresFirstCarZone];
        if (z.kind == kPartTyres) return;
        g_loading_kind[g_loading_group] = z.kind;
        end_view(z.kind);
        return;
    } else {
        return;
    }
    if (result == TyreLoad::out_of_stock) show_message_box("This kind of tyre is", "out of stock.", "");
    repaint_view();
}

// A car's side shown: the kind chosen on the side it leaves is kept as that
// side's, the slot of the new side's last kind is chosen.
void show_car_side(int32_t car, int32_t side) {
    g_setup_car = car;
    if (column_side(car) == side) return;
    column_view(car) = side;
    set_car_column_hotspots(car, side);
}

void on_cars_click(int32_t id) {
    switch (id) {
    case kCarsHallZone: to_assembly_hall(); return;
    case kCarsBackZone: end_view(g_cars_return >= 1 ? g_cars_return : 1); return;
    case kCarsDateDayZone:
    case kCarsDateMonthZone:
        set_element_date(screen_el(kTransporterDate), g_date);
        if (trip_track()) {
            end_view(g_cars_return >= 1 ? g_cars_return : 1);
            return;
        }
        break;
    case kCarsToggleZone:
    case kCarsToggleZone + 1:
    case kCarsToggleZone + 2: {
        const int32_t car = id - kCarsToggleZone + 1;
        load_car(car, is_car_loaded(car) ? 0 : 1);
        plat::trace("transporter", "car %d loaded %d volume %d", car, is_car_loaded(car) ? 1 : 0, g_transporter_volume);
        break;
    }
    case kCarsSheetZone: {
        const int32_t part = shown_car_part();
        if (part == 0) return;
        open_part_sheet(part, TL::kPartPanel.x2 - kDatasheetWidth - 4,
                        TL::kPartPanel.y1 - datasheet_height(g_parts[part].kind) - 2);
        return;
    }
    default:
        if (id >= kCarsFirstSideZone && id < kCarsFirstSlotZone) {
            show_car_side((id - kCarsFirstSideZone) / 2 + 1, (id - kCarsFirstSideZone) % 2 + 1);
        } else if (id >= kCarsFirstSlotZone && id <= kCarsLastSlotZone) {
            const int32_t car = (id - kCarsFirstSlotZone) / TL::kCarSlots + 1;
            const TL::TopSlot& t = TL::kTopSlots[(id - kCarsFirstSlotZone) % TL::kCarSlots];
            if (t.side == 0) return;
            show_car_side(car, t.side);
            column_last_kind(car, t.side) = t.kind;
        } else {
            return;
        }
        plat::trace("transporter", "cars car %d side %d kind %d part %d", cars_view_car(), column_side(cars_view_car()),
                    column_kind(cars_view_car()), shown_car_part());
        break;
    }
    repaint_view();
}

void on_ramp_click(int32_t id) {
    if (id == kRampBackZone) {
        leave_site_room_to_hub();
    } else if (id == kRampLoadingZone) {
        g_ramp_next_request = 4;
    }
}

// --- the runners ------------------------------------------------------------------------------

bool transporter_quitting() { return g_quit_requested || plat::quit_requested(); }

// The cars are away while the technical director drives a booked test.
bool cars_on_test_run() { return is_test_run_in_progress() != 0; }

void build_ramp() {
    g_view = View::ramp;
    g_game_link.status_panel_shown = 0;
    set_hotspots_active(0, 1, kScreenHotspotMax);
    for (int32_t i = 1; i <= kTransporterElements; ++i) make_click_area(screen_el(i), kInert);
    place_button(kRampBack, kRampBackZone, rsc::ramp_back_btn, TL::kRampBack);
    if (!cars_on_test_run()) place_button(kRampLoading, kRampLoadingZone, rsc::ramp_loading_btn, TL::kRampLoading);
    // While the turn ends the team must depart: the bar, which would lead
    // nowhere, is not shown.
    if (g_turn_signal == 0) press_site_nav_button(kRampScreen);
    else hide_site_nav_bar();
    reset_mouse_state();
    load_picture(g_work_buffer, kMainResourceFile, rsc::transporter_ramp_picture);
    save_screen_background();
    show_site_status_panel();
    redraw_all_dirty_elements(kTransporterElements);
    present_screen();
    show_normal_cursor();
    redraw_mouse_cursor();
}

void fade_in(uint32_t palette) {
    load_palette(g_current_palette, kMainResourceFile, palette);
    // A player whose time is up still sees the screens he must depart from.
    const int32_t kept = g_turn_handover;
    if (g_forced_departure) g_turn_handover = 1;
    fade_in_palette(kScreenFadeStep);
    g_turn_handover = kept;
}

// The turn's time ran out: only the depart button leads on. The clock
// stays where the player left it: he moves it himself (the date) until his
// trip is due, and a start he lets pass is missed as any other.
int32_t g_test_called_off = 0;   // a test was called off: the player is told once the view shows

void force_departure() {
    g_turn_time_up = 0;
    g_forced_departure = 1;
    // The departure that ends the turn goes to the race: a test the racing
    // team booked has no turn left to be driven in.
    g_test_called_off = call_off_test_drive();
    // The end of the turn ended the running screen: this one stays until
    // the team departs.
    g_screen_done = 0;
}

// The days and the fuel of a called-off test are spent: the player hears
// of it as of a test he did not appear at, over the view he must depart
// from.
void tell_test_called_off() {
    if (!g_test_called_off) return;
    g_test_called_off = 0;
    show_message_box("You have not appeared", "on the training track.", "Training has been cancelled.");
}

// A turn whose time ran out inside a view: the clock runs to the weekend
// and the view shows what is left to do.
void follow_view_turn() {
    if (g_turn_time_up && !g_forced_departure) {
        force_departure();
        if (g_view == View::loading) run_departure_leaders();
        build_frame();
        repaint_view();
        tell_test_called_off();
    }
}

// The per-car view's slot under the pointer is outlined (the loading's and
// the tyres' car parts are hover buttons).
void follow_car_hover() {
    if (g_view != View::cars) return;
    if (sheet_popup_open()) return;
    const int32_t hovered =
        g_screen_request >= kCarsFirstSlotZone && g_screen_request <= kCarsLastSlotZone ? g_screen_request : 0;
    if (hovered == g_car_hover) return;
    g_car_hover = hovered;
    repaint_view();
}

// The right button closes a view, but not while the team must depart.
void leave_view() {
    if (!g_forced_departure && g_turn_signal == 0) g_screen_done = 1;
}

View g_opening_view = View::loading;

void build_view() {
    fade_out_palette(kScreenFadeStep);
    const View v = g_opening_view;
    if (v == View::loading) build_loading_view();
    else if (v == View::tyres) build_tyre_view();
    else build_cars_view();
    if (g_turn_time_up) {
        force_departure();
        build_loading_view();
    }
    if (g_view == View::loading) run_departure_leaders();
    reset_mouse_state();
    repaint_view();
    show_normal_cursor();
    fade_in(rsc::common_office_palette);
    plat::trace("transporter", "%s", v == View::loading ? "loading" : v == View::tyres ? "tyres" : "cars");
    tell_test_called_off();
}

void close_view() {
    close_sheet_popup();
    plat::trace("transporter", "closed: next %d done %d ramp %d", g_next_screen, g_screen_done, g_ramp_done);
    transporter_close_view();
}

int32_t run_view(View v, int32_t kind) {
    // The requester opens on its group's last kind, whatever kind asked for it.
    (void)kind;
    g_opening_view = v;
    ScreenRun run;
    run.name = v == View::loading ? "loading" : v == View::tyres ? "ramp_tyres" : "ramp_cars";
    run.code = v == View::loading ? kLoadingCode : v == View::tyres ? kTyresCode : kCarsCode;
    run.elements = kTransporterElements;
    run.zones = kCarsDateMonthZone;
    run.build = build_view;
    run.before_input = step_row_sheet;
    run.after_input = follow_car_hover;
    run.after_frame = follow_view_turn;
    run.right_button = leave_view;
    run.close = close_view;
    const int32_t next = run_screen(run);
    // A departure leaves the location with the words it set.
    return g_ramp_done ? 0 : next;
}

void run_chain(int32_t request) {
    g_game_link.status_panel_shown = 0;
    while (request != 0 && !g_ramp_done && !transporter_quitting()) {
        if (request == kTyresRequest) request = run_view(View::tyres, 0);
        else if (request == kCarsRequest) request = run_view(View::cars, 0);
        else if (request >= 1 && request <= kPartKinds) request = run_view(View::loading, request);
        else request = 0;
        if (g_pending_event) handle_calendar_event(kAtDevelopmentSite);
    }
    g_forced_departure = 0;
}

void enter_ramp() {
    g_ramp_next_request = 0;
    g_forced_departure = 0;
    g_goto_screen = 0;
    fade_out_palette(kScreenFadeStep);
    build_ramp();
    const bool automatic = g_turn_time_up != 0;
    if (!automatic) fade_in(rsc::ramp_pal);
    plat::trace("transporter", "ramp");
    if (!automatic && cars_on_test_run()) {
        show_message_box("At the moment your cars are", "on a test run.", "");
        g_site_screen = kSiteHubScreen;
        g_ramp_done = 1;
    }
}

// Back from the loading chain.
void rebuild_ramp() {
    fade_out_palette(kScreenFadeStep);
    build_ramp();
    fade_in(rsc::ramp_pal);
    // The views paused the timer as they closed; the ramp runs on.
    g_timer_paused = 0;
}

// The loading chain the ramp's button asked for, or the one a turn whose
// time ran out forces on the team.
void step_ramp() {
    if (g_turn_time_up) g_ramp_next_request = 1;
    if (g_ramp_next_request == 0) return;
    const int32_t request = g_ramp_next_request;
    g_ramp_next_request = 0;
    run_chain(request);
}

// The right button goes back to the hub, but not while the turn ends.
void leave_ramp() {
    if (g_turn_signal == 0) leave_site_room_to_hub();
}

// A pressed status icon leads where its warning points; the countdown's
// way is this ramp. Not while the turn ends: the team must depart.
void on_ramp_status_icon(int32_t icon) {
    if (g_turn_signal == 0) follow_site_status_icon(icon, kRampScreen, "transporter");
}

void close_ramp() { hide_site_status_panel(); }

} // namespace

void on_transporter_click(ScreenElement* /*element*/, int32_t id) {
    switch (g_view) {
    case View::ramp: on_ramp_click(id); break;
    case View::loading: on_loading_click(id); break;
    case View::tyres: on_tyre_click(id); break;
    case View::cars: on_cars_click(id); break;
    }
}

int32_t run_ramp_screen(uint32_t /*picture*/, int32_t /*code*/) {
    ScreenRun run = make_site_room_run("ramp", kRampScreen, kTransporterElements, 22);
    run.build = enter_ramp;
    run.rebuild = rebuild_ramp;
    run.after_input = step_ramp;
    run.right_button = leave_ramp;
    run.quick_icon = on_ramp_status_icon;
    run.close = close_ramp;
    run.leave = &g_ramp_done;
    run_screen(run);
    return 0;
}

void reset_transporter_screens_words() {
    for (CarColumnWords& c : g_car_columns) c = CarColumnWords{};
    reset_to_zero(g_cars_return);
    reset_to_zero(g_car_hover);
    reset_to_zero(g_shown_rows);
    reset_to_zero(g_clean_loaded);
    reset_to_zero(g_clean_picture);
    g_clean_view = View::ramp;
    reset_to_zero(g_forced_departure);
    reset_to_zero(g_test_called_off);
    reset_to_zero(g_ramp_done);
    reset_to_zero(g_ramp_next_request);
    g_opening_view = View::loading;
    reset_to_zero(g_store_count);
    reset_to_zero(g_store_rows);
    reset_to_zero(g_store_top);
    reset_to_zero(g_transporter_count);
    reset_to_zero(g_transporter_rows);
    reset_to_zero(g_transporter_top);
    reset_to_zero(g_group_pictures);
    g_view = View::ramp;
}

void reset_transporter_screens_record() { g_transporter_screens_record = TransporterScreensWords{}; }
