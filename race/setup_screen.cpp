/*
 * Shows and edits the current player's car set-ups: wings, suspension, tyre compound, ignition,
 * brake balance, gears and fuel, each with its lamps and painted gauges. draw_setup_screen builds
 * every element once from the screen picture and keeps a pristine copy of it, which the painters
 * copy back over a region before drawing it again. A click changes the shown CarSetup in
 * on_setup_click, and refresh_setup_screen then copies the values to the linked cars and repaints
 * every gauge. run_setup_screen drives all of this through run_car_screen_loop, and while the
 * presets panel is open it gets every click instead. Leaving sets g_next_screen and g_setup_done;
 * a negative next screen is a track film, played before the screen opens again.
 */
#include "race/setup_screen.h"
#include "race/screen_texts.h"
#include "race/weekend_words.h"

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
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "platform/trace.h"
#include "race/car_screen_loop.h"
#include "race/car_setup_rules.h"
#include "race/fuel.h"
#include "race/pit_planner.h"
#include "race/screen_controls.h"
#include "race/screen_paint.h"
#include "race/setup_presets_panel.h"
#include "race/setup_screen_layout.h"
#include "world/car_usable.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/people.h"
#include "world/season.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/setup_presets.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

// Indexed by car number, 1 .. kCarsPerPlayer. On every refresh copy_setup_to_linked_cars copies
// the shown car's values into each flagged car other than the shown one.
int32_t g_setup_linked[4] = {};
// Set to 1 on each draw while the game state is the race weekend. In the weekend the compound
// cannot be chosen, the tyre panel and car tyres open the tyre sets, and the heavy fuel rule can
// apply.
int32_t g_setup_in_weekend = 0;

namespace {

namespace SL = setup_layout;

// The colour given to every buffered text on the screen.
constexpr int32_t kTextColour = 31;
// The Part's first repeat after 30 frames; then every fourth frame.
constexpr int32_t kSetupRepeatDelay = 30, kSetupRepeatPeriod = 3;
// The click zones the loop handles. They cover the presets panel's zones too, which end at 115.
constexpr int32_t kSetupZones = 120;

// Colours of the common palette layout: greys 1..31, gold 48.., red 64..,
// green 80.., the screen's first theme ramp 96..143.
constexpr uint8_t kFrameColour = 109, kFilledColour = 124, kEmptyColour = 141;
constexpr uint8_t kMarkerColour = 62, kMarkerEdge = 2, kFuelColour = 90, kFuelEmpty = 4, kSetupLit = 60, kSetupDim = 8, kCross = 74;

// The screen's own elements (1 .. kSetupOwnElements: the presets panel's
// come after them): lamps, pictures, texts, the painted regions, then the
// controls.
enum SetupElement : int32_t {
    kSetupLamps = 1,   // 22 lamps: left 4 x 3, ignition, gears, brake, fuel
    kSetupFrontWing = 23,
    kSetupRearWing = 24,
    kSetupSuspension = 25,
    kSetupPhoto = 26,
    kSetupLogo = 27,
    // Elements from here to kSetupTyreInfo own the rows of g_setup_texts, indexed by element minus
    // kSetupFrontNumber. kSetupTyreInfo is row 7.
    kSetupFrontNumber = 28,
    kSetupRearNumber = 29,
    kSetupTank = 30,
    kSetupFuel = 31,
    kSetupLaps = 32,
    kSetupRaceLaps = 33,
    kSetupDriver = 34,
    kSetupTyreInfo = 35,
    kSetupRegions = 36,         // 36 .. 43: the painted regions
    kSetupPushButtons = 44,     // 44 .. 48: ids 1 .. 5
    kSetupCarButtons = 49,      // 49 .. 51: cars 1 .. 3
    kSetupRepeatButtons = 52,   // 52 .. 59
    kSetupCompoundButtons = 60, // 60 .. 64: compounds 1 .. 5
    kSetupTyrePanel = 65,
    kSetupIgnition = 66,
    kSetupBrake = 67,
    kSetupPartIcons = 68,   // 68 .. 74
    kSetupGears = 75,
    kSetupLinks = 76,       // 76 .. 78: cars 1 .. 3
    kSetupCarParts = 79,    // 79 .. 86: the car drawing's parts
    kSetupDriverSecond = 87,   // the second row of the driver's name
};
// Keeps the screen's own elements below those of the presets panel, which are numbered after
// kSetupOwnElements.
static_assert(kSetupDriverSecond <= kSetupOwnElements);

// The painted regions, each presented by one element.
enum Region { kRSuspension, kRCompound, kRCondition, kRIgnition, kRBrake, kRFuel, kRPhoto, kRIcons, kRegionCount };
// The screen paints these boxes itself. restore copies the pristine pixels back over one of them,
// and the matching present-only element made in draw_setup_screen puts it on screen.
constexpr SL::Box kRegions[kRegionCount] = {
    {189, 214, 75, 13},  {186, 284, 98, 31}, {186, 320, 78, 16}, {380, 89, 71, 35},
    {379, 235, 74, 29},  {383, 287, 32, 52}, {SL::kPhotoX, SL::kPhotoY, 75, 75}, {266, 76, 108, 258},
};

// The repeat buttons: id, sprites, place.
struct RepeatButton {
    int32_t id;
    bool plus;
    // Refers to a box in the layout namespace, so the table holds no copy of the box.
    const SL::Box& box;
};
// Pairs of plus and minus buttons. build_setup_controls makes each one a repeat button that sends
// its id.
const RepeatButton kRepeatButtons[8] = {
    {kSetupFrontPlusZone, true, SL::kFrontPlus},          {kSetupFrontMinusZone, false, SL::kFrontMinus},
    {kSetupRearPlusZone, true, SL::kRearPlus},            {kSetupRearMinusZone, false, SL::kRearMinus},
    {kSetupSuspensionPlusZone, true, SL::kSuspensionPlus}, {kSetupSuspensionMinusZone, false, SL::kSuspensionMinus},
    {kSetupFuelPlusZone, true, SL::kFuelPlus},            {kSetupFuelMinusZone, false, SL::kFuelMinus},
};
// The car drawing's hover buttons' sprite sets, by part kind 2 .. 10.
constexpr uint32_t kCarPartSprites[11] = {0, 0, rsc::setup_part_hover_2, rsc::setup_part_hover_3, 0, rsc::setup_part_hover_5,
                                          rsc::setup_part_hover_6, rsc::setup_part_hover_7, rsc::setup_part_hover_8,
                                          rsc::setup_part_hover_9, rsc::setup_part_hover_10};

// Holds kScreenBytes taken from the work buffer straight after the picture loads, before anything
// is painted. Cleared on close.
std::vector<uint8_t> g_setup_pristine;   // the picture as loaded
// One 48-character buffer for each text element from kSetupFrontNumber on.
char g_setup_texts[16][48];
char g_setup_driver_second[48];
// The loop's done flag. It is set by setup_leave_with and by the film button.
int32_t g_setup_done = 0;
// How many keys of take_developer_key's sequence have come in order so far.
int32_t g_key_step = 0;
// The compound lamps' frames. show_tyres keeps the last good frames here when setup_lamp_frames
// gives none, and the reset puts back these start values.
int32_t g_compound_lamp[3] = {30, 6, 38};

int32_t player() { return current_player_id(); }

// Returns null when the player is outside 1 .. kMaxPlayers or the car is outside 1 ..
// kCarsPerPlayer. g_car_setups is indexed from 1 in both.
CarSetup* setup_of(int32_t car) {
    const int32_t p = player();
    if (p < 1 || p > kMaxPlayers || car < 1 || car > kCarsPerPlayer) return nullptr;
    return &g_car_setups[p][car];
}

// Never returns null. With no valid player or car it gives the same zeroed static set-up each
// time, so the painters can always read it. Edits made through it change no player's set-up.
CarSetup& shown() {
    static CarSetup none{};
    CarSetup* s = setup_of(g_setup_car);
    return s ? *s : none;
}

// Returns null for a negative race_entry or one at or past kCarSlotCount.
CarSlot* setup_entry_of(const CarSetup& s) {
    return s.race_entry >= 0 && s.race_entry < kCarSlotCount ? &g_car_slots[s.race_entry] : nullptr;
}

// A test run uses its test track, otherwise the current race. Anything outside 1 .. kTrackCount
// falls back to track 1, so g_tracks is never indexed out of range.
int32_t setup_race_track() {
    const int32_t t = g_test_run ? g_test_track : g_race_number;
    return t >= 1 && t <= kTrackCount ? t : 1;
}

void setup_fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c) { paint_fill(x, y, w, h, c); }
void setup_frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c) { paint_frame(x, y, w, h, c); }

// The region back as the picture has it; its element presents it.
void restore(Region r) {
    const SL::Box& b = kRegions[r];
    paint_restore(g_setup_pristine, b.x, b.y, b.w, b.h);
    mark_element_dirty(screen_el(kSetupRegions + static_cast<int32_t>(r)));
}

// A marker on a scale: a small pointer above a line.
void setup_draw_scale_marker(const SL::Box& scale, int32_t offset) {
    const int32_t x = scale.x + offset;
    setup_fill(x, scale.y, 5, scale.h, kMarkerColour);
    setup_frame(x, scale.y, 5, scale.h, kMarkerEdge);
}

// Only valid for elements kSetupFrontNumber .. kSetupFrontNumber + 15, because of how the buffer
// row is indexed.
void setup_set_text(int32_t element, const char* text) {
    set_buffered_text(screen_el(element), g_setup_texts[element - kSetupFrontNumber], text);
}

void setup_place_text(int32_t element, int32_t x, int32_t y, int32_t w) {
    place_buffered_text(screen_el(element), g_setup_texts[element - kSetupFrontNumber], x, y, w, kTextColour, kStyleDLeft, " ", 1);
}

// count is at most 3, the size of frames.
void set_lamps(int32_t first, const int32_t frames[3], int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        set_element_frame(screen_el(first + k), frames[k]);
        mark_element_dirty(screen_el(first + k));
    }
}

// When setup_lamp_frames gives no frames, the lamps keep their old frames. Fuel passes a count of
// 1 for its single lamp.
void show_value_lamps(SetupLamp kind, int32_t value, int32_t first, int32_t count = 3) {
    int32_t frames[3];
    if (setup_lamp_frames(kind, value, frames)) set_lamps(first, frames, count);
}

// Wing pictures, number texts, front lamps 1 .. 3 and rear lamps 4 .. 6.
void show_wings() {
    const CarSetup& s = shown();
    set_element_frame(screen_el(kSetupFrontWing), wing_picture_frame(s.front_wing));
    set_element_frame(screen_el(kSetupRearWing), wing_picture_frame(s.rear_wing));
    mark_element_dirty(screen_el(kSetupFrontWing));
    mark_element_dirty(screen_el(kSetupRearWing));
    char line[16];
    std::snprintf(line, sizeof line, "%d", s.front_wing);
    setup_set_text(kSetupFrontNumber, line);
    std::snprintf(line, sizeof line, "%d", s.rear_wing);
    setup_set_text(kSetupRearNumber, line);
    show_value_lamps(SetupLamp::wing, s.front_wing, kSetupLamps);
    show_value_lamps(SetupLamp::wing, s.rear_wing, kSetupLamps + 3);
}

void show_suspension() {
    const CarSetup& s = shown();
    set_element_frame(screen_el(kSetupSuspension), std::clamp(s.suspension, kSuspensionMin, kSuspensionMax));
    mark_element_dirty(screen_el(kSetupSuspension));
    restore(kRSuspension);
    // Suspension clamped to 1 .. 17 becomes an offset of up to 65 pixels. For example 9 gives 8 *
    // 4.0625 = 32.5, truncated to 32. Lamps 7 .. 9 follow.
    setup_draw_scale_marker(SL::kSuspensionScale, static_cast<int32_t>((std::clamp(s.suspension, 1, 17) - 1) * 4.0625));
    show_value_lamps(SetupLamp::suspension, s.suspension, kSetupLamps + 6);
}

// Repaints the compound scale, the condition scale and the tyre text, then sets lamps 10 .. 12.
void show_tyres() {
    const CarSetup& s = shown();
    const CarSlot* entry = setup_entry_of(s);
    restore(kRCompound);
    restore(kRCondition);
    // In the weekend a car with no race entry shows no compound marker and has no compound button
    // lit.
    const bool marker = !g_setup_in_weekend || entry != nullptr;
    const int32_t c = std::clamp(s.tyre_compound, kCompoundMin, kCompoundMax);
    if (marker) {
        const SL::Box& b = SL::kCompoundButtons[c - 1];
        // The marker is 5 pixels wide, centred under the compound's button.
        setup_fill(b.x + b.w / 2 - 2, SL::kCompoundScale.y, 5, SL::kCompoundScale.h, kMarkerColour);
    }
    // The shown compound's button stays lit.
    for (int32_t k = 0; k < 5; ++k) {
        ScreenElement& button = screen_el(kSetupCompoundButtons + k);
        const int32_t lit = marker && k == c - 1 ? 1 : 0;
        // The button is marked dirty only when its lit state changes, so an unchanged button is
        // not presented again each refresh.
        if (button.param[0] != lit || button.param[1] != lit) mark_element_dirty(button);
        button.param[0] = button.param[1] = lit;
    }
    char line[48] = " ";
    // Tyre set 0 counts as no set. Outside the weekend, or with no valid set, the text is a single
    // space.
    if (g_setup_in_weekend && entry != nullptr && entry->tyre_set >= 1 && entry->tyre_set < kTyreSetCount) {
        const TyreSet& t = entry->tyre_sets[entry->tyre_set];
        if (t.condition >= 1)
            setup_draw_scale_marker(SL::kConditionScale, 64 - static_cast<int32_t>(t.condition * 0.64));
        std::snprintf(line, sizeof line, "Set %d  %d%%", entry->tyre_set, t.condition);
    }
    setup_set_text(kSetupTyreInfo, line);
    // The result is ignored. The lamps always take g_compound_lamp, either freshly filled or as
    // last left.
    if (setup_lamp_frames(SetupLamp::compound, s.tyre_compound, g_compound_lamp)) {}
    set_lamps(kSetupLamps + 9, g_compound_lamp, 3);
}

void show_ignition() {
    const CarSetup& s = shown();
    restore(kRIgnition);
    const SL::Box& b = SL::kIgnitionBar;
    // The clamped ignition value is itself the pixel offset along the bar. The filled part runs
    // left of it, the empty part right of it, and the marker sits at it.
    const int32_t offset = std::clamp(s.ignition, 0, kIgnitionMax);
    setup_fill(b.x, b.y, offset, b.h, kFilledColour);
    setup_fill(b.x + offset, b.y, b.w - offset, b.h, kEmptyColour);
    setup_frame(b.x, b.y, b.w, b.h, kFrameColour);
    setup_fill(b.x + offset, b.y - 1, SL::kMarkerWidth, b.h + 2, kMarkerColour);
    setup_frame(b.x + offset, b.y - 1, SL::kMarkerWidth, b.h + 2, kMarkerEdge);
    // Keeps the slider's own position in step with the value, so a later drag starts from what is
    // shown.
    set_marker_bar_slider_position(screen_el(kSetupIgnition), offset);
    show_value_lamps(SetupLamp::ignition, s.ignition, kSetupLamps + 12);
}

void show_brake_balance() {
    const CarSetup& s = shown();
    restore(kRBrake);
    // The knob is measured from the bar's right end. Offset 0 puts it at kBrakeKnobRight, and
    // larger offsets move it left.
    const int32_t x = SL::kBrakeKnobRight - brake_value_to_offset(s.brake_balance);
    setup_fill(SL::kBrakeKnobLeft, SL::kBrakeKnobY + 11, SL::kBrakeKnobRight - SL::kBrakeKnobLeft + 5, 3, kFrameColour);
    setup_fill(x, SL::kBrakeKnobY, 5, SL::kBrakeKnobHeight, kMarkerColour);
    setup_fill(x - 1, SL::kBrakeKnobY, 1, SL::kBrakeKnobHeight, kFrameColour);
    setup_fill(x + 5, SL::kBrakeKnobY, 1, SL::kBrakeKnobHeight, kFrameColour);
    // The knob (the slider's element, which the painting shows) and its zone.
    ScreenElement& knob = screen_el(kSetupBrake);
    // The element is moved only when the x changes, which avoids an extra move on every refresh.
    if (knob.x != x) move_element(knob, x, SL::kBrakeKnobY);
    // The zone follows the knob and keeps its current active flag.
    set_hotspot_rect(kSetupBrakeZone, "", x, SL::kBrakeKnobY, x + SL::kMarkerWidth, SL::kBrakeKnobY + SL::kBrakeKnobHeight - 1,
                     g_screen_hotspots[kSetupBrakeZone].active);
    // Brake lamps are 19 .. 21.
    show_value_lamps(SetupLamp::brake, s.brake_balance, kSetupLamps + 18);
}

// The gear markers' zones at the gears' values; the scale draws its markers there.
void place_gear_hotspots() {
    const CarSetup& s = shown();
    for (int32_t k = 0; k < 5; ++k) {
        // Each gear value is a pixel offset from the gear scale's left edge. Every zone keeps its
        // active flag.
        const int32_t x = SL::kGearScale.x + s.gears[k];
        set_hotspot_rect(kSetupFirstGearZone + k, "", x, SL::kGearMarkerTop, x + SL::kMarkerWidth,
                         SL::kGearMarkerTop + SL::kGearMarkerHeight - 1, g_screen_hotspots[kSetupFirstGearZone + k].active);
    }
    mark_element_dirty(screen_el(kSetupGears));
}

void show_gears() {
    const CarSetup& s = shown();
    place_gear_hotspots();
    int32_t frames[3] = {};
    const int32_t top = s.gears[4];
    // The top gear sets the first two lamps. For example gears[4] = 50 falls in 41 .. 57 and gives
    // frames 19 and 22.
    frames[0] = top <= 40 ? 20 : top <= 57 ? 19 : 18;
    frames[1] = top <= 40 ? 21 : top <= 57 ? 22 : 23;
    const int32_t gap = smallest_gear_mark_gap(s.gears);
    // The smallest gap between gear marks sets the third lamp. For example a gap of 7 gives frame
    // 4, and a gap of 9 or more gives frame 3. These are lamps 16 .. 18.
    frames[2] = gap <= 6 ? 5 : gap <= 8 ? 4 : 3;
    set_lamps(kSetupLamps + 15, frames, 3);
}

void setup_show_fuel() {
    const CarSetup& s = shown();
    restore(kRFuel);
    const SL::Box& g = SL::kFuelGauge;
    // A capacity below 1 is treated as 1 litre, so the division below never divides by zero.
    const int32_t tank = std::max(s.tank_capacity, 1) * kFuelPerLitre;
    // The product is taken in 64 bits so it cannot overflow. For example a 100 L tank half full
    // gives 12 of 25 steps, since 12.5 is truncated.
    const int32_t steps = std::clamp(static_cast<int32_t>(static_cast<int64_t>(s.fuel) * 25 / tank), 0, 25);
    // 25 one-pixel lines spaced 2 pixels apart, filled from the bottom up.
    for (int32_t k = 0; k < 25; ++k) setup_fill(g.x + 2, g.y + g.h - 2 - 2 * (k + 1), g.w - 4, 1, k < steps ? kFuelColour : kFuelEmpty);
    setup_frame(g.x, g.y, g.w, g.h, kFrameColour);
    char line[32];
    std::snprintf(line, sizeof line, "%d L", s.tank_capacity);
    setup_set_text(kSetupTank, line);
    std::snprintf(line, sizeof line, "%d", s.fuel / kFuelPerLitre);
    setup_set_text(kSetupFuel, line);
    int32_t laps = 0;
    FuelCar fuel_car;
    int32_t load = 0;
    // The lap estimate needs a valid race entry. Without one the laps text shows 0.
    if (s.race_entry >= 0 && s.race_entry < kCarSlotCount) {
        make_entry_fuel_car(s.race_entry, fuel_car, load);
        fuel_car.ignition = s.ignition;   // the shown set-up's, also before the weekend ties entry and car
        laps = compute_fuel_laps(&fuel_car, s.fuel / kFuelPerLitre, g_tracks[setup_race_track()].lap_length, load);
    }
    std::snprintf(line, sizeof line, "%d", laps);
    setup_set_text(kSetupLaps, line);
    std::snprintf(line, sizeof line, "%d", g_tracks[setup_race_track()].laps);
    setup_set_text(kSetupRaceLaps, line);
    // The fuel lamp is lamp 22, the only one in its row.
    show_value_lamps(SetupLamp::fuel, s.fuel / kFuelPerLitre, kSetupLamps + 21, 1);
}

// The car select buttons (the shown car's latched, a car that may not be
// used struck out) and the link toggles (on for the linked cars, off for
// good for a car that may not be used); only usable cars' zones are live.
void show_car_buttons() {
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
        const SL::Box& b = SL::kCarButtons[car - 1];
        const bool usable = is_car_usable(car) != 0;
        paint_restore(g_setup_pristine, b.x, b.y, b.w, b.h);
        if (!usable) setup_fill(b.x + 3, b.y + b.h / 2, b.w - 6, 1, kMarkerEdge);   // struck out
        ScreenElement& select = screen_el(kSetupCarButtons + car - 1);
        select.param[0] = car == g_setup_car ? 1 : 0;
        mark_element_dirty(select);
        g_screen_hotspots[kSetupFirstCarZone + car - 1].active = usable ? 1 : 0;
        // Frame 3 marks an unusable car for good, frame 2 a linked car, and frame 1 an unlinked
        // one.
        set_element_frame(screen_el(kSetupLinks + car - 1), !usable ? 3 : g_setup_linked[car] ? 2 : 1);
        g_screen_hotspots[kSetupFirstLinkZone + car - 1].active = usable ? 1 : 0;
    }
}

void show_driver() {
    const CarSetup& s = shown();
    const CarSlot* entry = setup_entry_of(s);
    const int32_t d = entry ? entry->driver : 0;
    ScreenElement& photo = screen_el(kSetupPhoto);
    // The previous car's photo frames are freed before any new photo is loaded.
    free_element_frames(photo, 1);
    restore(kRPhoto);   // the last car's photo goes
    char line[48] = "No driver", second[48] = "";
    // The name whole over the two rows under the photo, else the short
    // name, else the name with the first name's initial.
    if (d >= 1 && d <= kDriverCount) fit_driver_name_rows(line, second, sizeof line, d, SL::kDriverNameWidth);
    // With no valid driver or no photo, the element becomes an inert click area, so no old photo
    // is drawn.
    if (d >= 1 && d <= kDriverCount && has_driver_photo(g_drivers[d].photo)) {
        load_sprite_set_from(photo, "USER_E.RSC", rsc::driver_photo75d_p01 + 5645u * static_cast<uint32_t>(g_drivers[d].photo - 1), 0);
        make_picture_element(photo);
        place_element(photo, SL::kPhotoX, SL::kPhotoY, 1, 1);
        set_element_frame(photo, 1);
    } else {
        make_click_area(photo, kInert);
    }
    mark_element_dirty(photo);
    setup_set_text(kSetupDriver, line);
    // An empty second row becomes a single space.
    set_buffered_text(screen_el(kSetupDriverSecond), g_setup_driver_second, second[0] != '\0' ? second : " ");
}

// A part icon is crossed out while the shown car has no such part.
void show_part_icons() {
    const CarSetup& s = shown();
    for (int32_t k = 0; k < 7; ++k) {
        const SL::Box& b = SL::kPartIcons[k];
        const int32_t kind = SL::kPartIconKinds[k];
        paint_restore(g_setup_pristine, b.x, b.y, b.w, b.h);
        // An icon is crossed out only when the set-up has neither a part record nor a fitted part
        // of that kind.
        if (s.part_records[kind] == 0 && s.parts[kind].kind == 0) {
            paint_fill(b.x + 3, b.y + 3, b.w - 6, b.h - 15, kFuelEmpty);
            // Draws two diagonals of 2-pixel dots, one dot per row over b.h - 18 rows, spread
            // across b.w - 16 pixels.
            for (int32_t d = 0; d < b.h - 18; ++d) {
                paint_fill(b.x + 8 + d * (b.w - 16) / (b.h - 18), b.y + 6 + d, 2, 1, kCross);
                paint_fill(b.x + b.w - 10 - d * (b.w - 16) / (b.h - 18), b.y + 6 + d, 2, 1, kCross);
            }
        }
    }
    // The icons share one painted region, so a single dirty mark presents all seven.
    mark_element_dirty(screen_el(kSetupRegions + static_cast<int32_t>(kRIcons)));
}

// The link toggles with only the given car's on, the flags set to exactly
// that car: showing another car ends every link.
void show_setup_car_buttons(int32_t car) {
    // Index 0 is cleared as well. Because the only flag left is the shown car's, the next refresh
    // copies to no car.
    for (int32_t c = 0; c <= kCarsPerPlayer; ++c) g_setup_linked[c] = c == car ? 1 : 0;
    show_car_buttons();
}

// Clears links through show_setup_car_buttons before refresh_setup_screen runs, so selecting a car
// never copies its values onto another.
void show_shown_car() {
    show_part_icons();
    show_driver();
    show_setup_car_buttons(g_setup_car);
    refresh_setup_screen();
}

// The weekend shows the fitted set's compound.
void take_fitted_compound(CarSetup& s) {
    if (!g_setup_in_weekend) return;
    const CarSlot* entry = setup_entry_of(s);
    if (entry && entry->tyre_set >= 1 && entry->tyre_set < kTyreSetCount)
        s.tyre_compound = entry->tyre_sets[entry->tyre_set].compound;
}

void select_car(int32_t car) {
    // A car out of range or not usable is ignored, and the shown car stays.
    if (car < 1 || car > kCarsPerPlayer || !is_car_usable(car)) return;
    g_setup_car = car;
    take_fitted_compound(shown());
    show_shown_car();
}

// In the weekend during a test run or qualifying. The fuel plus and minus buttons pass this to
// raise_setup_fuel and lower_setup_fuel.
bool heavy_rule() { return g_setup_in_weekend && (g_test_run || g_weekend_session == kQualifyingSession); }

void setup_leave_with(int32_t next) {
    // next 0 is the plain leave used by the Leave button and the right button. The done flag is
    // the one run_car_screen_loop is given.
    g_next_screen = next;
    g_setup_done = 1;
}

void prepare_setup_cars() {
    // The cars are computed from the part table: outside the weekend, and in
    // the weekend's workshop, which wrote the travelling copies (with their
    // wear) back into it first.
    if (!g_setup_in_weekend || g_in_weekend_workshop)
        for (int32_t car = 1; car <= kCarsPerPlayer; ++car) copy_parts_to_car_setup(player(), car);
    take_fitted_compound(shown());
    // Each opening starts with no cars linked.
    for (int32_t& l : g_setup_linked) l = 0;
}

} // namespace

// Returns true once the keys of kSequence arrive in order, and starts counting again after that. A
// wrong key resets the count, but counts as step 1 if it is the sequence's first key.
bool take_developer_key(uint8_t scan_code) {
    static const char kSequence[4] = {'Q', 'X', 'D', 'V'};
    uint8_t code = 0;
    bool shift = false;
    plat::scan_code_for_char(kSequence[g_key_step], code, shift);
    if (scan_code == code) ++g_key_step;
    else {
        plat::scan_code_for_char(kSequence[0], code, shift);
        g_key_step = scan_code == code ? 1 : 0;
    }
    if (g_key_step < 4) return false;
    g_key_step = 0;
    return true;
}

void copy_setup_to_linked_cars() {
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
        // Skips unlinked cars and the shown car itself. The weekend flag is passed on to
        // copy_setup_values.
        if (!g_setup_linked[car] || car == g_setup_car) continue;
        if (CarSetup* to = setup_of(car)) copy_setup_values(shown(), *to, g_setup_in_weekend != 0);
    }
}

void refresh_setup_screen() {
    // The copy runs before the repaint, so the linked cars hold the values shown.
    copy_setup_to_linked_cars();
    show_wings();
    show_suspension();
    show_tyres();
    show_ignition();
    show_brake_balance();
    show_gears();
    setup_show_fuel();
}

void on_setup_click(int32_t id, int32_t value) {
    // While the panel is open it takes every click, and the screen's own controls do nothing.
    if (setup_presets_panel_open()) {
        on_preset_panel_click(id);
        return;
    }
    CarSetup& s = shown();
    // The race entry is only used for the fuel rules in the weekend. Outside it the fuel buttons
    // get null.
    CarSlot* entry = g_setup_in_weekend ? setup_entry_of(s) : nullptr;
    switch (id) {
    case kSetupLoadNamedZone: open_named_setups_panel(2); return;
    case kSetupSaveNamedZone: open_named_setups_panel(1); return;
    case kSetupPresetsZone: open_track_presets_panel(); return;
    case kSetupLeaveZone: setup_leave_with(0); return;
    case kSetupFilmZone: {
        const int32_t film = g_tracks[setup_race_track()].film;
        plat::trace("setup", "film %d", film);
        if (film >= 1) {
            g_setup_done = 1;
            g_next_screen = -film;   // played once the screen is closed
        }
        return;
    }
    case kSetupFirstCarZone:
    case kSetupFirstCarZone + 1:
    case kSetupFirstCarZone + 2: select_car(id - kSetupFirstCarZone + 1); return;
    case kSetupFrontPlusZone:
        // The wings stay within 0 .. kWingMax, and the suspension within kSuspensionMin ..
        // kSuspensionMax.
        if (s.front_wing < kWingMax) ++s.front_wing;
        break;
    case kSetupFrontMinusZone:
        if (s.front_wing > 0) --s.front_wing;
        break;
    case kSetupRearPlusZone:
        if (s.rear_wing < kWingMax) ++s.rear_wing;
        break;
    case kSetupRearMinusZone:
        if (s.rear_wing > 0) --s.rear_wing;
        break;
    case kSetupSuspensionPlusZone:
        if (s.suspension < kSuspensionMax) ++s.suspension;
        break;
    case kSetupSuspensionMinusZone:
        if (s.suspension > kSuspensionMin) --s.suspension;
        break;
    case kSetupFirstCompoundZone:
    case kSetupFirstCompoundZone + 1:
    case kSetupFirstCompoundZone + 2:
    case kSetupFirstCompoundZone + 3:
    case kSetupFirstCompoundZone + 4:
        // The compound is chosen outside the weekend only. In the weekend the button still
        // refreshes, but nothing changes.
        if (!g_setup_in_weekend) s.tyre_compound = id - kSetupFirstCompoundZone + 1;
        break;
    case kSetupTyrePanelZone:
        if (g_setup_in_weekend) setup_leave_with(kTyreSetsCode);
        return;
    case kSetupIgnitionZone: s.ignition = std::clamp(value, 0, kIgnitionMax); break;
    case kSetupBrakeZone:
        // The knob's offset from the right end is clamped to the knob's travel and then converted
        // to a balance value.
        s.brake_balance = brake_offset_to_value(std::clamp(value, 0, SL::kBrakeKnobRight - SL::kBrakeKnobLeft));
        break;
    case kSetupFirstGearZone:
    case kSetupFirstGearZone + 1:
    case kSetupFirstGearZone + 2:
    case kSetupFirstGearZone + 3:
    // The gear index is 0 .. 4.
    case kSetupLastGearZone: move_gear_mark(s.gears, id - kSetupFirstGearZone, value); break;
    case kSetupFuelPlusZone: raise_setup_fuel(s, entry, heavy_rule()); break;
    case kSetupFuelMinusZone: lower_setup_fuel(s, entry, heavy_rule()); break;
    case kSetupFirstPartIconZone:
    case kSetupFirstPartIconZone + 1:
    case kSetupFirstPartIconZone + 2:
    case kSetupFirstPartIconZone + 3:
    case kSetupFirstPartIconZone + 4:
    case kSetupFirstPartIconZone + 5:
    // Leaves with the icon's part kind as the next screen code.
    case kSetupFirstPartIconZone + 6: setup_leave_with(SL::kPartIconKinds[id - kSetupFirstPartIconZone]); return;
    // The car drawing: a part's kind opens its slot; kinds 1 and 4 have no zone.
    case kSetupFirstCarPartZone + 1:
    case kSetupFirstCarPartZone + 2:
    case kSetupFirstCarPartZone + 4:
    case kSetupFirstCarPartZone + 5:
    case kSetupFirstCarPartZone + 6:
    case kSetupFirstCarPartZone + 8:
    // The part kind is the zone's offset plus 1, and it is used as the next screen code.
    case kSetupFirstCarPartZone + 9: setup_leave_with(id - kSetupFirstCarPartZone + 1); return;
    case kSetupCarTyresZone:
        if (g_setup_in_weekend) setup_leave_with(kTyreSetsCode);
        return;
    case kSetupFirstLinkZone:
    case kSetupFirstLinkZone + 1:
    case kSetupFirstLinkZone + 2: {
        const int32_t car = id - kSetupFirstLinkZone + 1;
        // A link is only ever set here. Only showing a car, through show_setup_car_buttons, clears
        // links.
        if (car != g_setup_car && is_car_usable(car)) g_setup_linked[car] = 1;
        show_car_buttons();
        break;
    }
    // Unknown ids return before the refresh and the trace.
    default: return;
    }
    // Reached only by cases that break. Every case that leaves or opens something returns first.
    refresh_setup_screen();
    plat::trace("setup", "car %d wings %d/%d suspension %d compound %d fuel %d ignition %d brakes %d gears %d %d %d %d %d",
                g_setup_car, s.front_wing, s.rear_wing, s.suspension, s.tyre_compound, s.fuel / kFuelPerLitre, s.ignition,
                s.brake_balance, s.gears[0], s.gears[1], s.gears[2], s.gears[3], s.gears[4]);
}

namespace {

// The controls as the screen's element table names them; the car buttons'
// and links' zones follow the usable cars (show_car_buttons), the dragged
// markers' zones their values (the refreshers).
void build_setup_controls() {
    // Decides which controls start live: the compound buttons outside the weekend, and the tyre
    // panel and car tyres inside it.
    const int32_t in_weekend = g_setup_in_weekend;
    const struct {
        int32_t id;
        uint32_t sprites;
        const SL::Box& box;
    } pushes[5] = {{kSetupLoadNamedZone, rsc::setup_load_button, SL::kLoadNamed},
                   {kSetupSaveNamedZone, rsc::setup_save_button, SL::kSaveNamed},
                   {kSetupPresetsZone, rsc::setup_presets_button, SL::kPresets},
                   {kSetupLeaveZone, rsc::setup_leave_button, SL::kLeave},
                   {kSetupFilmZone, rsc::setup_film_button, SL::kFilm}};
    for (int32_t k = 0; k < 5; ++k) make_push_button(place_control(kSetupPushButtons + k, pushes[k].sprites, pushes[k].box, pushes[k].id), pushes[k].id);
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
        ScreenElement& e = place_control(kSetupCarButtons + car - 1, rsc::setup_car_selected, SL::kCarButtons[car - 1],
                                               kSetupFirstCarZone + car - 1);
        set_element_frame(e, car);
        make_select_button(e, kSetupFirstCarZone + car - 1, 0);
    }
    for (int32_t k = 0; k < 8; ++k) {
        const RepeatButton& r = kRepeatButtons[k];
        make_repeat_button(place_control(kSetupRepeatButtons + k, r.plus ? rsc::setup_plus_button : rsc::setup_minus_button, r.box, r.id),
                           r.id, kSetupRepeatDelay, kSetupRepeatPeriod);
    }
    // The compound buttons: chosen outside the weekend only; the tyres in
    // the weekend open the tyre sets.
    for (int32_t k = 0; k < 5; ++k) {
        const SL::Box& b = SL::kCompoundButtons[k];
        const SL::Box around = {b.x - 1, b.y - 1, b.w + 2, b.h + 2};
        make_hover_button(place_control(kSetupCompoundButtons + k, rsc::setup_compound_outline, around,
                                              kSetupFirstCompoundZone + k, in_weekend ? 0 : 1),
                          kSetupFirstCompoundZone + k);
    }
    make_click_area(place_control(kSetupTyrePanel, 0, SL::kTyrePanel, kSetupTyrePanelZone, in_weekend), kSetupTyrePanelZone);
    // Ignition, brake balance and gears follow a drag; the screen paints
    // their bars, knob and markers itself (the elements take the input).
    const SL::Box& bar = SL::kIgnitionBar;
    ScreenElement& ignition = screen_el(kSetupIgnition);
    // The element takes the drag input but is not drawn; show_ignition paints the bar and the
    // marker.
    make_marker_bar_slider(ignition, kSetupIgnitionZone, bar.x, bar.y, bar.x + bar.w - 1, bar.y, bar.y + bar.h - 1, 0, 0, 0);
    ignition.hidden = kHiddenNotDrawn;
    ScreenElement& brake = screen_el(kSetupBrake);
    // The knob starts at the right end, offset 0. show_brake_balance moves it to the set-up's
    // value.
    brake.width = SL::kMarkerWidth + 1;
    brake.height = SL::kBrakeKnobHeight;
    place_element(brake, SL::kBrakeKnobRight, SL::kBrakeKnobY, 1, 0);
    make_horizontal_slider(brake, kSetupBrakeZone, SL::kBrakeKnobLeft, SL::kBrakeKnobRight);
    brake.hidden = kHiddenNotDrawn;
    set_box_hotspot(kSetupBrakeZone, SL::kBrakeKnobRight, SL::kBrakeKnobY, SL::kMarkerWidth + 1, SL::kBrakeKnobHeight, 1);
    for (int32_t k = 0; k < 7; ++k)
        make_click_area(place_control(kSetupPartIcons + k, 0, SL::kPartIcons[k], kSetupFirstPartIconZone + k),
                        kSetupFirstPartIconZone + k);
    ScreenElement& gears = screen_el(kSetupGears);
    // Wide enough for the largest gear mark plus the gap, so every marker's drag falls inside it.
    gears.width = kGearMarkMax + kGearGap;
    gears.height = SL::kGearScaleHeight;
    place_element(gears, SL::kGearScale.x, SL::kGearMarkerTop, 1, 0);
    make_setup_scale_display(gears, kSetupFirstGearZone, kSetupFirstGearZone + 1, kSetupFirstGearZone + 2,
                             kSetupFirstGearZone + 3, kSetupLastGearZone);
    gears.value = kSetupFirstGearZone;   // the marker a drag last moved
    // All five gear zones are live from the start, so every marker can be dragged.
    set_hotspots_active(1, kSetupFirstGearZone, kSetupLastGearZone);
    const uint32_t links[3] = {rsc::setup_link_toggle_1, rsc::setup_link_toggle_2, rsc::setup_link_toggle_3};
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car)
        make_toggle_button(place_control(kSetupLinks + car - 1, links[car - 1], SL::kLinks[car - 1], kSetupFirstLinkZone + car - 1),
                           kSetupFirstLinkZone + car - 1);
    // The car drawing's parts; its tyres lead to the tyre sets in the weekend only.
    for (int32_t k = 0; k < 8; ++k) {
        const SL::CarZone& z = SL::kCarZones[k];
        const int32_t id = kSetupFirstCarPartZone + z.kind - 1;
        // Each car-drawing part's zone id is kSetupFirstCarPartZone + kind - 1. Kind 8 is live
        // only in the weekend, and every other kind always.
        make_hover_button(place_control(kSetupCarParts + k, kCarPartSprites[z.kind], z.box, id, z.kind != 8 || in_weekend), id);
    }
}

} // namespace

void draw_setup_screen(uint32_t picture, int32_t element_count) {
    // Every zone starts off. build_setup_controls and show_car_buttons turn on the ones this
    // screen uses.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    g_setup_in_weekend = g_game_state == kStateRaceWeekend ? 1 : 0;
    // A result of 0 means no usable car, and car 1 is shown then. In the weekend run_setup_screen
    // has already refused to open in that case.
    g_setup_car = find_next_usable_car(g_setup_car);
    if (g_setup_car == 0) g_setup_car = 1;
    show_busy_cursor();
    // Every element, the panel's included, starts inert before any is built.
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), kInert);
    prepare_setup_cars();
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    load_picture(g_work_buffer, kMainResourceFile, picture);
    // Taken before any painting, so restore and paint_restore always bring back the bare picture.
    g_setup_pristine.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    save_screen_background();

    // Lamps 0 .. 11 sit on the left in four rows of three. Lamps 12 .. 20 sit on the right in the
    // ignition, gear and brake rows. Lamp 21 is the fuel lamp.
    for (int32_t k = 0; k < 22; ++k) {
        ScreenElement& lamp = screen_el(kSetupLamps + k);
        load_sprite_set(lamp, rsc::setup_lamps, 0);
        make_picture_element(lamp);
        int32_t x = 0, y = 0;
        if (k < 12) {
            x = SL::kLampX[k % 3];
            y = SL::kLeftLampY[k / 3];
        } else if (k < 21) {
            x = SL::kRightLampX[(k - 12) % 3];
            const int32_t rows[3] = {SL::kIgnitionLampY, SL::kGearLampY, SL::kBrakeLampY};
            y = rows[(k - 12) / 3];
        } else {
            x = SL::kRightLampX[0];
            y = SL::kFuelLampY;
        }
        place_element(lamp, x, y, 1, 1);
        set_element_frame(lamp, 1);
    }
    const struct {
        int32_t element;
        uint32_t sprites;
        int32_t x, y;
    } pictures[] = {{kSetupFrontWing, rsc::wing_angle_pics, SL::kFrontWingX, SL::kFrontWingY},
                    {kSetupRearWing, rsc::wing_angle_pics, SL::kRearWingX, SL::kRearWingY},
                    {kSetupSuspension, rsc::suspension_pics, SL::kSuspensionX, SL::kSuspensionY}};
    for (const auto& p : pictures) {
        ScreenElement& e = screen_el(p.element);
        load_sprite_set(e, p.sprites, 0);
        make_picture_element(e);
        place_element(e, p.x, p.y, 1, 1);
        set_element_frame(e, 1);
    }
    ScreenElement& logo = screen_el(kSetupLogo);
    load_sprite_set_from(logo, "USER_E.RSC", rsc::team_logos30_series6, 0);
    make_picture_element(logo);
    place_element(logo, SL::kLogoX, SL::kLogoY, 1, 1);
    // The team picks the logo frame. It is clamped to the frames the set has, or to 1 when the set
    // reports none.
    set_element_frame(logo, std::clamp(g_current_team, 1, logo.frame_count > 0 ? logo.frame_count : 1));

    setup_place_text(kSetupFrontNumber, SL::kFrontNumberX, SL::kFrontNumberY, 22);
    setup_place_text(kSetupRearNumber, SL::kRearNumberX, SL::kRearNumberY, 22);
    setup_place_text(kSetupTank, SL::kTankTextX, SL::kTankTextY, 44);
    setup_place_text(kSetupFuel, SL::kFuelTextX, SL::kFuelTextY, 40);
    setup_place_text(kSetupLaps, SL::kLapsTextX, SL::kLapsTextY, 40);
    setup_place_text(kSetupRaceLaps, SL::kRaceLapsTextX, SL::kRaceLapsTextY, 40);
    setup_place_text(kSetupDriver, SL::kDriverNameX, SL::kDriverNameY, SL::kDriverNameWidth);
    place_buffered_text(screen_el(kSetupDriverSecond), g_setup_driver_second, SL::kDriverNameX,
                        SL::kDriverNameY + SL::kDriverNameRow, SL::kDriverNameWidth, kTextColour, kStyleDLeft, " ", 1);
    setup_place_text(kSetupTyreInfo, SL::kConditionScale.x + 76, SL::kConditionScale.y + 2, 70);
    for (int32_t r = 0; r < kRegionCount; ++r)
        make_present_only_element(screen_el(kSetupRegions + r), kRegions[r].x, kRegions[r].y, kRegions[r].w, kRegions[r].h);
    build_setup_controls();

    // The panel is reset before the car is shown, so no panel state from an earlier opening
    // survives.
    reset_setup_presets_panel();
    show_shown_car();
    show_normal_cursor();
    plat::trace("setup", "car %d", g_setup_car);
}

void close_setup_screen() {
    // Closes the panel first, so a name being typed is cancelled before the fonts and frames are
    // freed.
    close_setup_presets_panel_for_exit();
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
    g_setup_pristine.clear();
}

namespace {

void step_setup_screen() {
    // While a name is typed, the right button and the keys are left to the name entry.
    if (setup_presets_panel_typing()) run_setup_name_entry();
    keep_preset_rows_texts();
    if (g_right_pressed && !setup_presets_panel_typing()) setup_leave_with(0);
    if (g_last_key != 0 && !setup_presets_panel_typing()) {
        if (g_in_weekend_workshop && !g_test_run && take_developer_key(g_last_key)) setup_leave_with(kDeveloperCode);
        // The key is consumed every frame, used or not.
        g_last_key = 0;
    }
}

// A control's click: the dragged controls pass their offset (the marker's
// on the ignition bar or the gear scale, the brake knob's from the right end).
void click_setup(ScreenElement* element, int32_t id) {
    int32_t value = 0;
    // The dragged controls report their value through param[8]. The brake knob's value is its
    // distance from the right end instead.
    if (id == kSetupIgnitionZone || (id >= kSetupFirstGearZone && id <= kSetupLastGearZone)) value = element->param[8];
    else if (id == kSetupBrakeZone) value = SL::kBrakeKnobRight - element->x;
    on_setup_click(id, value);
}

void build_setup_screen(uint32_t picture) { draw_setup_screen(picture, kSetupElements); }

} // namespace

int32_t run_setup_screen(uint32_t picture, int32_t code) {
    // In the weekend with both cars out and no spare car there is no car to
    // show: the screen does not open.
    if (g_game_state == kStateRaceWeekend && find_next_usable_car(g_setup_car) == 0) {
        plat::trace("setup", "no usable car");
        return 0;
    }
    // The developer sequence starts again on each opening.
    g_key_step = 0;
    const CarScreenLoop screen = {.code = code,
                                  .name = "car set-up",
                                  .palette = rsc::setup_pal,
                                  .elements = kSetupElements,
                                  .build = build_setup_screen,
                                  .frame = step_setup_screen,
                                  .close = close_setup_screen,
                                  .done = &g_setup_done,
                                  .zones = kSetupZones,
                                  .click = click_setup};
    int32_t next = run_car_screen_loop(screen, picture);
    if (next < 0) {
        // The track's film, then the screen again.
        play_movie(-next);
        next = kCarSetupCode;
    }
    plat::trace("setup", "leaves for %d", next);
    return next;
}

namespace {

// The initialised tables as the program loaded them.
const StartValue s_start_g_compound_lamp{g_compound_lamp};

} // namespace

void reset_setup_screen_words() {
    // Puts back the compound lamps' start frames and clears the file's other state.
    s_start_g_compound_lamp.put_back();
    reset_to_zero(g_key_step);
    reset_to_zero(g_setup_pristine);
    reset_to_zero(g_setup_done);
    reset_to_zero(g_setup_texts);
    reset_to_zero(g_setup_driver_second);
}
