/*
 * Builds and runs the tyre sets screen for one of the current team's two race entries.
 * draw_tyre_sets_screen resolves the entries, loads fonts and the background picture, keeps a
 * pristine copy of that picture for repainting the list, places every control and text, then shows
 * the chosen view and entry. Clicks reach on_tyre_sets_click through click_tyre_sets; each one
 * repaints the list, switches the view or tab, fits a set, or stores a follow-on request in
 * g_next_screen and raises g_tyre_done, the done flag handed to the car screen loop. The list's
 * texts live in file-level buffers that the placed screen texts point to, so refresh_tyre_set_list
 * rewrites those buffers and marks their elements dirty.
 */
#include "race/tyre_sets_screen.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/car_screen_loop.h"
#include "race/pit_planner.h"
#include "race/screen_controls.h"
#include "race/screen_paint.h"
#include "race/setup_screen.h"
#include "race/tyre_rules.h"
#include "race/tyre_screens_layout.h"
#include "world/car_usable.h"
#include "world/current_team.h"
#include "world/development_services.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/player_tables.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

// Index 0 or 1 into g_tyre_sets_entries, naming the entry shown. draw_tyre_sets_screen and
// show_entry set it, and show_entry clamps it.
int32_t g_tyre_screen_car = 0;

namespace {

namespace TS = tyre_layout;

// Palette colours of the painted list: the condition marker, the wear bar and strike-out line, the
// empty part of the wear bar, and the edges of the scales.
constexpr uint8_t kMarker = 62, kWearColour = 74, kWearEmpty = 4, kTyreSetsEdge = 2;
// Zone count handed to the loop; the zones used here run from 1 to 38.
constexpr int32_t kTyreSetsZones = 40;

// Elements: the car view, the entry tabs under their drivers' names, the
// list's texts, the date, the painted list, then the controls.
enum TyreSetsElement : int32_t {
    kTyreSetsCarView = 1,
    kTyreSetsTabs = 2,      // 2, 3: the select buttons of the entries
    kTyreSetsTabNames = 4,  // 4, 5
    kTyreSetsLetters = 6,   // 6 .. 14
    kTyreSetsReserve = 15,
    kTyreSetsWeight = 16,
    kTyreSetsDate = 17,
    kTyreSetsList = 18,
    kTyreSetsSetButtons = 19,   // 19 .. 28: sets 1 .. 10
    kTyreSetsNewRainSet = 29,
    kTyreSetsViewButtons = 30,  // 30, 31: interior, exterior
    kTyreSetsSetup = 32,
    kTyreSetsClose = 33,
    kTyreSetsBack = 34,
    // With 17 part buttons these take elements 35..51, which the static_assert below checks
    // against kTyreSetsElements.
    kTyreSetsParts = 35,   // 35 ..: a hover button per part of the car views
};
// Controls: the car views' parts by kind (1..10), the exterior's bodywork
// (21..28, kinds 11..16), the sets' toggles (sets 1..10: 29..38).
enum TyreSetsZone : int32_t {
    kTyreSetsFirstPartZone = 1,
    kTyreSetsLastPartZone = 10,
    kTyreSetsSetupZone = 11,
    kTyreSetsCloseZone = 12,
    kTyreSetsInteriorZone = 13,
    kTyreSetsExteriorZone = 14,
    kTyreSetsFirstTabZone = 15,   // cars 1, 2: 15, 16
    kTyreSetsNewRainSetZone = 17,
    kTyreSetsDateDayZone = 18,   // the date's own (inert in the weekend)
    kTyreSetsDateMonthZone = 19,
    kTyreSetsBackZone = 20,
    kTyreSetsFirstExteriorZone = 21,
    kTyreSetsLastExteriorZone = 28,
    kTyreSetsFirstSetZone = 29,
    kTyreSetsLastSetZone = 38,
};
// The painted list's rectangle. It is restored from the pristine copy before each repaint and
// presented as one element.
constexpr TS::Box kListArea = {110, 96, 420, 200};

// The part hover buttons of both views with their sprite sets.
struct PartButton {
    // The zone supplies the hotspot id and a box relative to the car picture.
    const TS::PartZone* zone;
    uint32_t sprites;
    int32_t view;   // the view that shows it, 0 both
};
// Each entry becomes one hover button, element kTyreSetsParts plus its index, placed at the zone's
// box offset by the car picture's origin.
constexpr PartButton kPartButtons[] = {
    {&TS::kSharedZones[0], rsc::tyre_part_hover_9, 0},           {&TS::kSharedZones[1], rsc::tyre_part_hover_10, 0},
    {&TS::kInteriorZones[0], rsc::tyre_part_hover_1, kCarViewInterior}, {&TS::kInteriorZones[1], rsc::tyre_part_hover_4, kCarViewInterior},
    {&TS::kInteriorZones[2], rsc::tyre_part_hover_5, kCarViewInterior}, {&TS::kInteriorZones[3], rsc::tyre_part_hover_6, kCarViewInterior},
    {&TS::kInteriorZones[4], rsc::tyre_part_hover_7, kCarViewInterior}, {&TS::kExteriorZones[0], rsc::tyre_part_hover_2, kCarViewExterior},
    {&TS::kExteriorZones[1], rsc::tyre_part_hover_3, kCarViewExterior}, {&TS::kExteriorZones[2], rsc::tyre_part_hover_21, kCarViewExterior},
    {&TS::kExteriorZones[3], rsc::tyre_part_hover_22, kCarViewExterior}, {&TS::kExteriorZones[4], rsc::tyre_part_hover_23, kCarViewExterior},
    {&TS::kExteriorZones[5], rsc::tyre_part_hover_24, kCarViewExterior}, {&TS::kExteriorZones[6], rsc::tyre_part_hover_25, kCarViewExterior},
    {&TS::kExteriorZones[7], rsc::tyre_part_hover_26, kCarViewExterior}, {&TS::kExteriorZones[8], rsc::tyre_part_hover_27, kCarViewExterior},
    {&TS::kExteriorZones[9], rsc::tyre_part_hover_28, kCarViewExterior},
};
// The last part button's element, kTyreSetsParts + 16 = 51, must stay within the screen's 70
// elements.
static_assert(kTyreSetsParts + static_cast<int32_t>(std::size(kPartButtons)) - 1 <= kTyreSetsElements);

// Bytes of the background picture, copied right after loading. paint_restore takes the list area
// from here, so each repaint starts from the bare picture.
std::vector<uint8_t> g_tyre_sets_pristine;
// Car slot indices of the team's two race entries, -1 when there is no team.
// reset_tyre_sets_screen_words puts these start values back.
int32_t g_tyre_sets_entries[2] = {-1, -1};
// Raised by tyre_sets_leave_with; the loop receives it as its done flag.
int32_t g_tyre_done = 0;
// Tab captions: the driver's short name, or Car 1 / Car 2.
char g_tab_names[2][40];
// One compound letter for each of sets 1..9, a space when the compound is not 1..4.
char g_letters[9][4];
// The rain reserve as two digits.
char g_reserve[8];
// The weight line, filled from the set-up's weight divided by 1000.
char g_weight[32];

// The shown entry as a car slot. The clamped tab index picks the entry, and a negative or
// out-of-range slot gives null, so every caller has to handle having no car.
CarSlot* tyre_sets_shown_entry() {
    const int32_t e = g_tyre_sets_entries[std::clamp(g_tyre_screen_car, 0, 1)];
    return e >= 0 && e < kCarSlotCount ? &g_car_slots[e] : nullptr;
}

// The player's car (1..3) that carries the race entry, 0 none.
int32_t car_of_entry(int32_t entry) {
    const int32_t p = current_player_id();
    if (p < 1 || p > kMaxPlayers) return 0;
    // Scans the player's cars in order; the first car whose set-up names the entry wins.
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car)
        if (g_car_setups[p][car].race_entry == entry) return car;
    return 0;
}

// Null when none of the current player's cars carries the entry.
CarSetup* tyre_sets_setup_of_entry(int32_t entry) {
    const int32_t car = car_of_entry(entry);
    return car ? &g_car_setups[current_player_id()][car] : nullptr;
}

// A latching button down (latched) or up, drawn again.
void latch_button(int32_t element, bool down) {
    ScreenElement& e = screen_el(element);
    // param[0] holds the latch state.
    e.param[0] = down ? 1 : 0;
    mark_element_dirty(e);
}

// The view's drawing, its caption button down, and the hover buttons of
// its parts live (those of the other view off).
void show_view() {
    const bool interior = g_car_view == kCarViewInterior;
    // Frame 1 of the car view is the interior drawing and frame 2 the exterior.
    set_element_frame(screen_el(kTyreSetsCarView), interior ? 1 : 2);
    latch_button(kTyreSetsViewButtons, interior);
    latch_button(kTyreSetsViewButtons + 1, !interior);
    for (const PartButton& b : kPartButtons)
        g_screen_hotspots[b.zone->id].active = b.view == 0 || b.view == g_car_view ? 1 : 0;
}

void show_tabs() {
    // The tab of the shown entry latches down and the other up, then both names are redrawn.
    for (int32_t k = 0; k < 2; ++k) latch_button(kTyreSetsTabs + k, k == g_tyre_screen_car);
    for (int32_t k = 0; k < 2; ++k) mark_element_dirty(screen_el(kTyreSetsTabNames + k));
}

// The set toggles: the fitted set's on.
void show_fitted_set() {
    const CarSlot* car = tyre_sets_shown_entry();
    for (int32_t n = 1; n <= kRainTyreSet; ++n)
        set_element_frame(screen_el(kTyreSetsSetButtons + n - 1), car && car->tyre_set == n ? 2 : 1);
}

// The list of the shown entry: letters, condition, wear, reserve.
void refresh_tyre_set_list() {
    // Wipes the list back to the bare picture, so bars and markers left by the previous entry or
    // state disappear.
    paint_restore(g_tyre_sets_pristine, kListArea.x, kListArea.y, kListArea.w, kListArea.h);
    const CarSlot* car = tyre_sets_shown_entry();
    for (int32_t n = 1; n <= kRainTyreSet; ++n) {
        const int32_t y = TS::row_y(n);
        const TyreSet* t = car ? &car->tyre_sets[n] : nullptr;
        mark_element_dirty(screen_el(kTyreSetsSetButtons + n - 1));
        // A missing car or an empty set (compound below 1) leaves only the bare row; its toggle
        // was already marked for redrawing above.
        if (t == nullptr || t->compound < 1) continue;
        if (t->used_up) paint_fill(TS::kSetNameX - 2, y + 8, 60, 1, kWearColour);   // struck out
        // Condition: a marker on a scale of 100, new at the right.
        const int32_t c = std::clamp(t->condition, 0, 100);
        paint_fill(TS::kConditionX, y + 7, TS::kScaleWidth, 2, kTyreSetsEdge);
        // At c = 100 the 4-pixel marker ends flush with the scale's right end at kConditionX +
        // kScaleWidth; at c = 0 it starts at kConditionX.
        paint_fill(TS::kConditionX + c * (TS::kScaleWidth - 4) / 100, y + 2, 4, 12, kMarker);
        // Only the slick sets get a wear bar.
        if (n < kRainTyreSet) {
            const int32_t level = tyre_wear_level(*t);   // 1/100,000 of the compound's life, capped
            // Example: a level of 50,000 fills half of kWearWidth.
            const int32_t w = level * TS::kWearWidth / 100000;
            // The empty bar goes first, the worn part over it, then the frame on top.
            paint_fill(TS::kWearX, y + 3, TS::kWearWidth, 10, kWearEmpty);
            paint_fill(TS::kWearX, y + 3, w, 10, kWearColour);
            paint_frame(TS::kWearX, y + 3, TS::kWearWidth, 10, kTyreSetsEdge);
        }
    }
    mark_element_dirty(screen_el(kTyreSetsList));
    // Letters cover sets 1..9 only; the rain set's row has the reserve count.
    for (int32_t n = 1; n <= 9; ++n) {
        const int32_t c = car ? car->tyre_sets[n].compound : 0;
        static const char* const kLetters[5] = {" ", "A", "B", "C", "D"};
        // Compounds outside 1..4 map to index 0, a space, so no value can index past the table.
        std::snprintf(g_letters[n - 1], sizeof g_letters[0], "%s", kLetters[c >= 1 && c <= 4 ? c : 0]);
        mark_element_dirty(screen_el(kTyreSetsLetters + n - 1));
    }
    // With no car the reserve reads 00.
    std::snprintf(g_reserve, sizeof g_reserve, "%02d", car ? car->tyre_sets[kRainTyreSet].rain_sets_left : 0);
    mark_element_dirty(screen_el(kTyreSetsReserve));
    const CarSetup* s = car ? tyre_sets_setup_of_entry(g_tyre_sets_entries[g_tyre_screen_car]) : nullptr;
    // Example: a set-up weight of 605000 shows as Weight 605 kg; with no set-up the line reads
    // Weight 0 kg.
    std::snprintf(g_weight, sizeof g_weight, "Weight %d kg", s ? s->weight / 1000 : 0);
    mark_element_dirty(screen_el(kTyreSetsWeight));
    // The toggles are set last, after the repaint above marked them dirty, so the fitted set's
    // frame matches the slot.
    show_fitted_set();
}

// Used for tab clicks and the first draw: clamps the index, relatches the tabs and repaints the
// list for that entry.
void show_entry(int32_t index) {
    g_tyre_screen_car = std::clamp(index, 0, 1);
    show_tabs();
    refresh_tyre_set_list();
}

// The request goes into g_next_screen; raising g_tyre_done ends the screen's loop.
void tyre_sets_leave_with(int32_t next) {
    g_next_screen = next;
    g_tyre_done = 1;
}

// Places every control together with its hotspot zone. The ten set toggles sit in rows given by
// row_y, and the new-rain button, three push buttons, two view captions, two entry tabs and one
// hover button per part follow.
void build_tyre_sets_controls() {
    for (int32_t n = 1; n <= kRainTyreSet; ++n) {
        const TS::Box b = {TS::kSetButtonX, TS::row_y(n), TS::kSetButtonSize, TS::kSetButtonSize};
        // Toggle n sits on row n as element kTyreSetsSetButtons + n - 1 with zone
        // kTyreSetsFirstSetZone + n - 1; for example, the rain set is element 28, zone 38.
        make_toggle_button(place_control(kTyreSetsSetButtons + n - 1, rsc::tyre_set_toggle, b, kTyreSetsFirstSetZone + n - 1),
                           kTyreSetsFirstSetZone + n - 1);
    }
    make_press_button(place_control(kTyreSetsNewRainSet, rsc::tyre_new_rain_button, TS::kNewRainSet, kTyreSetsNewRainSetZone),
                      kTyreSetsNewRainSetZone);
    const struct {
        int32_t element, id;
        uint32_t sprites;
        const TS::Box& box;
    } pushes[] = {{kTyreSetsSetup, kTyreSetsSetupZone, rsc::tyre_setup_button, TS::kSetupButton},
                  {kTyreSetsClose, kTyreSetsCloseZone, rsc::tyre_close_button, TS::kCloseButton},
                  {kTyreSetsBack, kTyreSetsBackZone, rsc::tyre_back_button, TS::kBackButton}};
    for (const auto& b : pushes) make_push_button(place_control(b.element, b.sprites, b.box, b.id), b.id);
    const char* const kViews[2] = {"INTERIOR", "EXTERIOR"};
    const TS::Box* view_boxes[2] = {&TS::kInterior, &TS::kExterior};
    for (int32_t k = 0; k < 2; ++k) {
        const TS::Box& b = *view_boxes[k];
        // The caption text sits 6 pixels below the box top. k = 0 is the interior (element 30,
        // zone 13) and k = 1 the exterior, the order that show_view latches.
        make_caption_button(place_control(kTyreSetsViewButtons + k, rsc::tyre_view_caption, b, kTyreSetsInteriorZone + k),
                            kTyreSetsInteriorZone + k, 0, kViews[k], b.x, b.y + 6, b.w, kCaptionFontD, 1);
    }
    for (int32_t k = 0; k < 2; ++k)
        make_select_button(place_control(kTyreSetsTabs + k, rsc::tyre_entry_tab, TS::kTabs[k], kTyreSetsFirstTabZone + k),
                           kTyreSetsFirstTabZone + k, 0);
    for (size_t k = 0; k < std::size(kPartButtons); ++k) {
        const PartButton& p = kPartButtons[k];
        const TS::Box b = {TS::kCarPicture.x + p.zone->box.x, TS::kCarPicture.y + p.zone->box.y, p.zone->box.w, p.zone->box.h};
        // Element ids run upward from 35 in table order; the hotspot id comes from the zone, so a
        // click reports the part's zone.
        make_hover_button(place_control(kTyreSetsParts + static_cast<int32_t>(k), p.sprites, b, p.zone->id), p.zone->id);
    }
    // The view's drawing goes into the background too: the hover outlines
    // over it restore what lies under them from there.
    ScreenElement& view = screen_el(kTyreSetsCarView);
    load_sprite_set(view, rsc::tyre_car_views, 0);
    make_static_image(view);
    place_element(view, TS::kCarPicture.x, TS::kCarPicture.y, 1, 1);
}

} // namespace

void draw_tyre_sets_screen(uint32_t picture) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    show_busy_cursor();
    const int32_t team = current_team_or_none();
    g_tyre_sets_entries[0] = team ? g_teams[team].race_entries[0] : -1;
    g_tyre_sets_entries[1] = team ? g_teams[team].race_entries[1] : -1;
    // The entry of the car the car screens show, when it has one.
    const int32_t p = current_player_id();
    const int32_t shown = p >= 1 && p <= kMaxPlayers && g_setup_car >= 1 && g_setup_car <= kCarsPerPlayer
                              ? g_car_setups[p][g_setup_car].race_entry
                              : -1;
    // Tab 1 opens only when the selected car carries the second entry; anything else, including no
    // entry, opens tab 0.
    g_tyre_screen_car = shown >= 0 && shown == g_tyre_sets_entries[1] ? 1 : 0;
    // Any view value other than the two known ones falls back to the exterior.
    if (g_car_view != kCarViewInterior && g_car_view != kCarViewExterior) g_car_view = kCarViewExterior;
    // Every element starts as an inert click area, so element ids left unused catch nothing.
    for (int32_t i = 1; i <= kTyreSetsElements; ++i) make_click_area(screen_el(i), kInert);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);   // the date's
    load_picture(g_work_buffer, kMainResourceFile, picture);
    // The pristine copy is taken before the background is saved and before any control is built.
    g_tyre_sets_pristine.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    save_screen_background();
    build_tyre_sets_controls();
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = g_tyre_sets_entries[k];
        const int32_t d = e >= 0 && e < kCarSlotCount ? g_car_slots[e].driver : 0;
        std::snprintf(g_tab_names[k], sizeof g_tab_names[k], "%s",
                      d >= 1 && d <= kDriverCount ? g_drivers[d].short_name : (k == 0 ? "Car 1" : "Car 2"));
        place_screen_text(kTyreSetsTabNames + k, TS::kTabs[k].x + 10, TS::kTabs[k].y + 8, TS::kTabs[k].w - 20,
                          g_tab_names[k]);
    }
    // These texts point at g_letters, which refresh_tyre_set_list fills later.
    for (int32_t n = 1; n <= 9; ++n)
        place_screen_text(kTyreSetsLetters + n - 1, TS::kLetterX, TS::row_y(n) + 4, 12, g_letters[n - 1]);
    place_screen_text(kTyreSetsReserve, TS::kReserveX, TS::kReserveY, 20, g_reserve);
    place_screen_text(kTyreSetsWeight, TS::kWeightX, TS::kWeightY, 100, g_weight);
    ScreenElement& date = screen_el(kTyreSetsDate);
    place_element(date, TS::kDateX, TS::kDateY, 1, 0);
    // The date gets zones 18 and 19. on_tyre_sets_click has no case for them, so their clicks only
    // redraw the set toggles.
    make_date_advance_text(date, TS::kDateWidth, 8, 6, kTyreSetsDateDayZone, kTyreSetsDateMonthZone);
    set_element_date(date, g_date);
    // This element only presents the area; its pixels come from the painting in
    // refresh_tyre_set_list.
    make_present_only_element(screen_el(kTyreSetsList), kListArea.x, kListArea.y, kListArea.w, kListArea.h);
    // Whatever was fitted stays; the set-up's compound follows it.
    if (CarSlot* car = tyre_sets_shown_entry()) fit_tyre_set(*car, tyre_sets_setup_of_entry(g_tyre_sets_entries[g_tyre_screen_car]), car->tyre_set);
    show_view();
    // This runs after the refit above, so the list shows the state after fitting.
    show_entry(g_tyre_screen_car);
    show_normal_cursor();
    plat::trace("tyres", "entry %d view %d", g_tyre_sets_entries[g_tyre_screen_car], g_car_view);
}

// Part zones leave the screen with a part kind, the named zones act, and set zones 29..38 try to
// fit sets 1..10.
void on_tyre_sets_click(int32_t id) {
    CarSlot* car = tyre_sets_shown_entry();
    const int32_t entry = g_tyre_sets_entries[std::clamp(g_tyre_screen_car, 0, 1)];
    // usable needs a shown car and needs the player's car carrying the entry to pass
    // is_car_usable. It gates both fitting and rain renewal.
    const bool usable = car && is_car_usable(car_of_entry(entry)) != 0;
    if ((id >= kTyreSetsFirstPartZone && id <= kTyreSetsLastPartZone) ||
        (id >= kTyreSetsFirstExteriorZone && id <= kTyreSetsLastExteriorZone)) {
        // Exterior zones 21..28 map to kinds 11, 12, 13, 13, 14, 15, 16, 16; for example, zone 24
        // leaves with kind 13. Zones 1..10 leave with their own id as the kind.
        static const int32_t kKinds[9] = {11, 12, 13, 13, 14, 15, 16, 16, 0};
        tyre_sets_leave_with(id <= kTyreSetsLastPartZone ? id : kKinds[id - kTyreSetsFirstExteriorZone]);
        return;
    }
    switch (id) {
    case kTyreSetsSetupZone: tyre_sets_leave_with(kCarSetupCode); return;
    case kTyreSetsCloseZone: tyre_sets_leave_with(0); return;
    case kTyreSetsInteriorZone:
    case kTyreSetsExteriorZone: {
        const int32_t view = id == kTyreSetsInteriorZone ? kCarViewInterior : kCarViewExterior;
        if (g_car_view != view) plat::trace("tyres", "view %d", view);
        g_car_view = view;
        show_view();
        return;
    }
    case kTyreSetsFirstTabZone:
    // Tab zones 15 and 16 show entries 0 and 1.
    case kTyreSetsFirstTabZone + 1: show_entry(id - kTyreSetsFirstTabZone); return;
    case kTyreSetsNewRainSetZone:
        // The list is repainted whether renewal succeeds or not; only a success is traced.
        if (car && renew_rain_set(*car, usable)) plat::trace("tyres", "entry %d new rain set, %d left", entry,
                                                             car->tyre_sets[kRainTyreSet].rain_sets_left);
        refresh_tyre_set_list();
        return;
    case kTyreSetsBackZone:
        // Back returns to whichever car view is current.
        tyre_sets_leave_with(g_car_view == kCarViewExterior ? kRequestExteriorView : kRequestInteriorView);
        return;
    default: break;
    }
    if (id >= kTyreSetsFirstSetZone && id <= kTyreSetsLastSetZone && car) {
        // Zone 29 is set 1 and zone 38 is set 10, the rain set.
        const int32_t n = id - kTyreSetsFirstSetZone + 1;
        const int32_t team = current_team_or_none();
        if (!may_fit_tyre_set(*car, n, usable, g_test_run != 0, g_tyres_specified[team] != 0)) {
            plat::trace("tyres", "entry %d set %d refused", entry, n);
        } else {
            fit_tyre_set(*car, tyre_sets_setup_of_entry(entry), n);
            plat::trace("tyres", "entry %d set %d fitted", entry, n);
            refresh_tyre_set_list();
        }
    }
    // A refused set keeps the toggles as they were.
    show_fitted_set();
}

// Releases what draw_tyre_sets_screen loaded: both coded-font frame sets, the date's font, every
// element's frames and the pristine copy.
void close_tyre_sets_screen() {
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_all_screen_element_frames();
    g_tyre_sets_pristine.clear();
}

namespace {

void step_tyre_sets_screen() {
    // A right mouse press closes the screen with request 0. The last key is cleared each frame, so
    // keys have no effect here.
    if (g_right_pressed) tyre_sets_leave_with(0);
    g_last_key = 0;
}

// Adapts the loop's click callback to on_tyre_sets_click; the element is not used.
void click_tyre_sets(ScreenElement* /*element*/, int32_t id) { on_tyre_sets_click(id); }

} // namespace

int32_t run_tyre_sets_screen(uint32_t picture, int32_t code) {
    // The loop gets the palette, the element and zone counts, the build, frame, close and click
    // hooks, and g_tyre_done as its done flag; the request it ends with is returned.
    const CarScreenLoop screen = {.code = code,
                                  .name = "tyre sets",
                                  .palette = rsc::car_development_palette,
                                  .elements = kTyreSetsElements,
                                  .build = draw_tyre_sets_screen,
                                  .frame = step_tyre_sets_screen,
                                  .close = close_tyre_sets_screen,
                                  .done = &g_tyre_done,
                                  .zones = kTyreSetsZones,
                                  .click = click_tyre_sets};
    const int32_t next = run_car_screen_loop(screen, picture);
    plat::trace("tyres", "leaves for %d", next);
    return next;
}

namespace {

// The initialised tables as the program loaded them.
const StartValue s_start_g_tyre_sets_entries{g_tyre_sets_entries};

} // namespace

// Puts the entries back and zeroes the text buffers, the pristine copy and the done flag.
void reset_tyre_sets_screen_words() {
    s_start_g_tyre_sets_entries.put_back();
    reset_to_zero(g_letters);
    reset_to_zero(g_tyre_sets_pristine);
    reset_to_zero(g_reserve);
    reset_to_zero(g_tab_names);
    reset_to_zero(g_tyre_done);
    reset_to_zero(g_weight);
}
