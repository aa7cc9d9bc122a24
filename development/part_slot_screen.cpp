// The part-slot requester: one part kind of one car, the part mounted and
// the spares of the kind (the store's, at the weekend the transporter's),
// mounting and exchanging, repairs, scrapping, wing angles and suspension,
// the engine's cooling balance.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>
#include <tuple>
#include <utility>

#include "content/resources.h"
#include "development/name_rows.h"
#include "development/car_workshop.h"
#include "development/part_repair.h"
#include "development/workshop_frame.h"
#include "development/workshop_layout.h"
#include "development/workshop_screens.h"
#include "engine/screen_codes.h"
#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/frame_cycle.h"
#include "engine/text.h"
#include "development/wind_tunnel_screen.h"
#include "engine/video.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/screen_element.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "platform/trace.h"
#include "world/car_usable.h"
#include "world/development_services.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "screens/part_icons.h"
#include "world/player_tables.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "development/development_state_reset.h"

namespace {

namespace SlotL = workshop_layout;

// The element and hotspot counts given to the workshop frame; kSlotElements is also the count
// present_repaint redraws.
constexpr int32_t kSlotElements = 82;
constexpr int32_t kSlotHotspots = 45;
// Wing angles run 0..90 and the suspension 1..17; change_value and the panel both clamp to these
// ranges.
constexpr int32_t kMaxWing = 90;
constexpr int32_t kMaxSuspension = 17;

// A plate's zone is its kind (1..10) or, for the body parts, 21..28.
enum PartSlotZone : int32_t {
    kPartSlotTyresZone = 8,
    kPartSlotBackZone = 11,
    kPartSlotInteriorZone = 13,
    kPartSlotExteriorZone = 14,
    kPartSlotCarZone = 15,   // cars 15..17
    kPartSlotUpZone = 18,
    kPartSlotDownZone = 19,
    kPartSlotScrollZone = 20,
    kPartSlotFirstBodyZone = 21,
    kPartSlotLastBodyZone = 28,
    kPartSlotRowZone = 29,   // rows 29, 30
    kPartSlotWingUpZone = 31,
    kPartSlotWingDownZone = 32,
    kPartSlotSuspensionUpZone = 33,
    kPartSlotSuspensionDownZone = 34,
    kPartSlotCarViewZone = 36,
    kPartSlotRepairZone = 37,
    kPartSlotScrapZone = 38,
    kPartSlotStoreZone = 39,
    kPartSlotBenchZone = 40,
    kPartSlotSheetZone = 41,   // the icons of rows 0..2: 41..43
    kPartSlotDateDayZone = 44,
    kPartSlotDateMonthZone = 45,
};
enum PartSlotElement : int32_t {
    kPartSlotTyres = 20,   // the tyres' plate, a button in the place of its zone's click area
    kPartSlotCar = 1,
    kPartSlotIcon = 2,     // icons 2..4
    kPartSlotAction = 5,   // 5..8
    kPartSlotValueUp = 9,
    kPartSlotValueDown = 10,
    kPartSlotDate = 11,
    kPartSlotSheet = 70,
    kPartSlotScroll = 71,
    kPartSlotWingPicture = 60,
    kPartSlotSpringPicture = 61,
    kPartSlotSeatPicture = 62,
    kPartSlotConditionMarker = 63,   // rows 0..2: 63..65
};

// The scrap and repair sounds' sample slots (and keys).
constexpr int32_t kScrapSample = 20, kRepairSample = 21, kPartSoundRate = 22'050, kPartSoundVolume = 100;
constexpr int32_t kPartSlotZoneArea = 12;   // the click area of zone id at 12 + id

// The screen's state. The kind shown; the record mounted on the shown car for it (0 for none); the
// spare records of the kind and their count; and the index of the spare in the first stored row.
// list_kind refills every one of these except the kind.
int32_t g_kind = 1;
int32_t g_mounted = 0;
int32_t g_spares[kPartListSize];
int32_t g_spare_count = 0;
int32_t g_first_row = 0;

bool slot_at_weekend() { return g_game_state == kStateRaceWeekend; }
// The current player's setup for the shown car, or null when either number is outside the table;
// every caller checks for null.
CarSetup* shown_setup() {
    const int32_t p = current_player_id();
    return p >= 1 && p <= kMaxPlayers && g_setup_car >= 1 && g_setup_car <= kCarsPerPlayer
               ? &g_car_setups[p][g_setup_car]
               : nullptr;
}

// The hot zone of a kind's plate: its kind, or 21..27 for the body parts.
int32_t plate_id(int32_t kind) {
    // Kinds 11..16 map to zones 21, 22, 23, 25, 26 and 27, and kinds below 11 keep their own
    // number. No kind maps to zone 24 or 28.
    static const int32_t kBodyIds[kPartKinds + 1] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 21, 22, 23, 25, 26, 27};
    return kind >= 11 && kind <= kPartKinds ? kBodyIds[kind] : kind;
}
int32_t kind_of_id(int32_t id) {
    // The reverse map for presses: zones 1..7, 9 and 10 are kinds themselves. The tyres' zone 8
    // and every id outside 21..28 give 0, so on_requester_click goes on to its switch.
    if ((id >= 1 && id <= 7) || id == 9 || id == 10) return id;
    // Zones 21..28 in order: 21→11, 22→12, 23 and 24→13, 25→14, 26→15, 27 and 28→16.
    static const int32_t kBodyKinds[8] = {11, 12, 13, 13, 14, 15, 16, 16};
    return id >= kPartSlotFirstBodyZone && id <= kPartSlotLastBodyZone ? kBodyKinds[id - kPartSlotFirstBodyZone] : 0;
}
// View 2 is the exterior; any other value shows the interior.
bool exterior_shown() { return g_part_slot_view == 2; }
void latch_choices();
// The plates of the side shown: each its kind's hot zone there (the engine
// and the gearbox have one on both sides, in different places).
std::pair<const SlotL::Plate*, const SlotL::Plate*> shown_plates() {
    if (exterior_shown()) return {std::begin(SlotL::kExteriorPlates), std::end(SlotL::kExteriorPlates)};
    return {std::begin(SlotL::kInteriorPlates), std::end(SlotL::kInteriorPlates)};
}
// Null when the kind has no plate on the side shown; select_kind uses that to change sides.
const SlotL::Plate* plate_of(int32_t kind) {
    const auto [first, last] = shown_plates();
    for (const SlotL::Plate* p = first; p != last; ++p)
        if (p->kind == kind) return p;
    return nullptr;
}
SlotL::Box plate_box(const SlotL::Plate& p) { return {p.x, p.y, SlotL::kPlateWidth, SlotL::kPlateHeight}; }

void list_kind() {
    g_mounted = find_mounted_part(g_setup_car, g_kind);
    g_spare_count = list_spare_parts(g_spares, g_kind);
    // Keeps two stored rows filled where the list allows. With 5 spares g_first_row stays within
    // 0..3; with 0 or 1 spares it is 0.
    g_first_row = std::clamp(g_first_row, 0, std::max(0, g_spare_count - 2));
}

int32_t row_part(int32_t row) {
    // Row 0 is always the mounted part; rows 1 and 2 show the spares from g_first_row on, and 0
    // past the list's end.
    if (row == 0) return g_mounted;
    const int32_t at = g_first_row + row - 1;
    return at < g_spare_count ? g_spares[at] : 0;
}

// --- painting ----------------------------------------------------------------------

// The shown kind's plate lit in gold and kept lit; the others light only
// while pointed at.
void latch_plate() {
    // Both sides are walked because the engine's and the gearbox's zone element is shared by the
    // two sides' plates.
    for (const auto& plates : {std::span<const SlotL::Plate>(SlotL::kInteriorPlates), std::span<const SlotL::Plate>(SlotL::kExteriorPlates)})
        for (const SlotL::Plate& p : plates) {
            ScreenElement& e = screen_el(kPartSlotZoneArea + plate_id(p.kind));
            // A kind counts as chosen only where it has a plate on the side shown.
            const bool chosen = p.kind == g_kind && plate_of(p.kind) != nullptr;
            // Param 2 holds the latch. A plate losing it also has param 1 cleared so its rim goes
            // out, and the chosen one gets both set and frame 2.
            if (param_of(e, 2) != 0 && !chosen) param_of(e, 1) = 0;
            param_of(e, 2) = chosen ? 1 : 0;
            if (chosen) param_of(e, 1) = 1;
            set_element_frame(e, chosen ? 2 : 1);
        }
}

void paint_row(int32_t row) {
    const SlotL::Box& b = SlotL::kRow[row];
    const int32_t part = row_part(row);
    clear_condition_marker(screen_el(kPartSlotConditionMarker + row));
    ScreenElement& icon = screen_el(kPartSlotIcon + row);
    set_part_icon_frame(icon, g_parts[part]);
    if (part == 0) {
        // An empty stored row prints an empty string; only the mounted row says that nothing is
        // mounted.
        write_text(kInkGrey, b.x + 60, b.y + 20, row == 0 ? "No part mounted" : "");
        return;
    }
    const PartRecord& p = g_parts[part];
    char name[32], line[64], second[64];
    // The name is cut to 27 characters before being split over at most two rows.
    std::snprintf(name, sizeof name, "%.27s", p.name);
    // Within the row: a stored row's right end is the list's arrows.
    fit_part_name_to_rows(name, b.w - 64, g_font_d_widths, line, second, sizeof line);
    // A part that breaks the rules has its name in red.
    const uint8_t colour = part_breaks_rules(p) ? kInkRed : kInkWhite;
    write_text(colour, b.x + 60, b.y + 6, line);
    // A name of two rows moves the figures under it down a row.
    const int32_t below = second[0] != '\0' ? 9 : 0;
    if (below != 0) write_text(colour, b.x + 60, b.y + 6 + below, second);
    const int32_t y = b.y + below;
    if (p.kind == kPartEngine) {
        // Wear is distance as a per cent of life distance, computed in 64 bits so 100 × distance
        // cannot overflow. For example, 4000 of 5000 gives 80, which is drawn red. A life distance
        // of 0 counts as fully worn.
        const int32_t wear = p.life_distance > 0 ? static_cast<int32_t>(100LL * p.distance / p.life_distance) : 100;
        std::snprintf(line, sizeof line, "Wear %d%%", std::clamp(wear, 0, 100));
        write_text(kInkGold, b.x + 60, y + 20, line);
        paint_bar({b.x + 130, y + 21, 120, 7}, wear, 100, wear >= 80 ? kInkRed : kInkGold);
        // The condition on a scale: its marker over a ruler, new at the left.
        write_text(kInkWhite, b.x + 60, y + 34, "Condition");
        show_condition_marker(screen_el(kPartSlotConditionMarker + row), b.x + 150, y + 34, p.condition);
        plat::trace("part-slot", "row %d condition marker %d", row, screen_el(kPartSlotConditionMarker + row).value);
        return;
    }
    // The precision takes 0..5 characters of the five-star string, so quality 3 prints three
    // stars.
    std::snprintf(line, sizeof line, "Level %.*s", std::clamp(p.quality, 0, 5), "*****");
    write_text(kInkGold, b.x + 60, y + 20, line);
    std::snprintf(line, sizeof line, "Condition %d%%", p.condition);
    write_text(kInkWhite, b.x + 60, y + 34, line);
    // The condition bar turns red below 50 per cent.
    paint_bar({b.x + 150, y + 35, 100, 7}, p.condition, 100, p.condition < 50 ? kInkRed : kInkGreen);
}

void paint_kind_panel() {
    const SlotL::Box& b = SlotL::kKindPanel;
    CarSetup* s = shown_setup();
    char line[64];
    write_text(kInkGold, b.x + 10, b.y + 6, kPartKindNames[g_kind]);
    ScreenElement& wing = screen_el(kPartSlotWingPicture);
    ScreenElement& spring = screen_el(kPartSlotSpringPicture);
    ScreenElement& seat = screen_el(kPartSlotSeatPicture);
    // Frame 0 draws nothing: the kinds without a picture show none.
    for (ScreenElement* e : {&wing, &spring, &seat}) set_element_frame(*e, 0);
    // Panel types: 2 is a wing angle, 3 the suspension, 5 the cooling balance, 6 the seat fit; any
    // other type shows only where the spares are.
    switch (part_panel_type(g_kind)) {
    case 2: {
        // The angle as its gauge picture and its number.
        const int32_t angle = std::clamp(s ? (g_kind == kPartRearWing ? s->rear_wing : s->front_wing) : 0, 0, kMaxWing);
        set_element_frame(wing, map_wing_angle_for_display(angle));
        std::snprintf(line, sizeof line, "Wing angle %d", angle);
        write_text(kInkWhite, SlotL::kPanelFigureX, SlotL::kPanelFigureY, line);
        break;
    }
    case 3: {
        // The setting as the spring's picture and on its scale.
        const int32_t setting = std::clamp(s ? s->suspension : 1, 1, kMaxSuspension);
        set_element_frame(spring, setting);
        std::snprintf(line, sizeof line, "Setting %d", setting);
        write_text(kInkWhite, SlotL::kPanelFigureX, SlotL::kPanelFigureY - 8, line);
        const SlotL::Box& bar = SlotL::kValueBar;
        // The scale runs from the figure's x to the value bar's right end, two pixels above its
        // bottom.
        const int32_t left = SlotL::kPanelFigureX, length = bar.x + bar.w - left, y = bar.y + bar.h - 2;
        fill_box({left, y, length + 1, 1}, kInkGrey);
        // The 17 settings take 16 equal steps, with tall ticks at 1, 5, 9, 13 and 17. With a
        // length of 160, setting 9 sits at left + 80.
        for (int32_t v = 1; v <= kMaxSuspension; ++v)
            fill_box({left + (v - 1) * length / (kMaxSuspension - 1), y - (v % 4 == 1 ? 4 : 2), 1, v % 4 == 1 ? 4 : 2}, kInkGrey);
        const int32_t at = left + (setting - 1) * length / (kMaxSuspension - 1);
        fill_box({at - 1, y - 9, 3, 7}, kInkGold);
        break;
    }
    case 5: {
        // Both figures are drawn as bars out of 100; the available figure turns red when it is
        // below the requirement.
        const int32_t need = required_cooling(g_setup_car), have = available_cooling(g_setup_car);
        write_text(kInkWhite, b.x + 10, b.y + 22, "Cooling req.");
        std::snprintf(line, sizeof line, "Requirements %d", need);
        write_text(kInkWhite, b.x + 10, b.y + 36, line);
        paint_bar({b.x + 120, b.y + 37, 160, 7}, need, 100, kInkRed);
        std::snprintf(line, sizeof line, "available %d", have);
        write_text(have >= need ? kInkGreen : kInkRed, b.x + 10, b.y + 50, line);
        paint_bar({b.x + 120, b.y + 51, 160, 7}, have, 100, kInkGreen);
        break;
    }
    case 6: {
        // The seat fit's picture: fits, too short (value 1, frame 3), too
        // long (value 2, frame 2); none without a monocoque or a driver.
        const bool seated = g_mounted != 0 && s && s->race_entry >= 0;
        if (seated) {
            static constexpr int32_t kSeatFrame[3] = {1, 3, 2};
            // Seat position 0 shows frame 1, 1 shows frame 3 and 2 shows frame 2; other values are
            // clamped into 0..2 first.
            set_element_frame(seat, kSeatFrame[std::clamp(s->seat_position, 0, 2)]);
            write_text(kInkWhite, SlotL::kPanelFigureX, SlotL::kPanelFigureY, "Seat");
        }
        break;
    }
    default:
        write_text(kInkGrey, b.x + 10, b.y + 28, slot_at_weekend() ? "Spares on the transporter" : "Spares in the store");
        break;
    }
    for (auto [name, e] : {std::pair{"wing", &wing}, std::pair{"spring", &spring}, std::pair{"seat", &seat}})
        if (e->frame != 0) plat::trace("part-slot", "kind %d shows the %s picture frame %d", g_kind, name, e->frame);
}

void paint_repair_line() {
    // The repair line shows only off the weekend, for a mounted part below full condition; the
    // damage shown is 100 minus the condition.
    if (slot_at_weekend() || g_mounted == 0 || g_parts[g_mounted].condition >= 100) return;
    char money[kFormatBufferSize];
    format_money(money, compute_repair_cost(g_mounted));
    char line[80];
    std::snprintf(line, sizeof line, "Repair costs %s    Damage %d%%", money, 100 - g_parts[g_mounted].condition);
    write_text(kInkGold, SlotL::kAction[0].x, SlotL::kRepairLineY, line);
}

void paint_weight() {
    const WeightGauge g = measure_car_weight(g_setup_car);
    const SlotL::Box& s = SlotL::kWeightScale;
    // The marker is 3 pixels wide, so its offset is capped at the scale's width minus 3 to keep it
    // inside.
    const int32_t x = s.x + std::min(g.lift, s.w - 3);
    // Frame 1 of the gauge is drawn green and any other frame red.
    fill_box({x, s.y + 2, 3, s.h - 4}, g.frame == 1 ? kInkGreen : kInkRed);
    char line[16];
    // Grams to whole kilograms, truncated.
    std::snprintf(line, sizeof line, "%3d kg", g.grams / 1000);
    write_text(kInkWhite, 14, s.y + 13, line);
    plat::trace("part-slot", "car %d weight %d frame %d", g_setup_car, g.grams, g.frame);
}

void paint_cars() {
    for (int32_t car = 1; car <= 3; ++car) {
        const SlotL::Box& b = SlotL::kCarButton[car - 1];
        // Every car button is filled, usable or not. A car without an entry in range shows driver
        // 0, that is an empty name.
        const CarSetup* s = current_player_id() >= 1 ? &g_car_setups[current_player_id()][car] : nullptr;
        const int32_t entry = s ? s->race_entry : -1;
        const int32_t driver = entry >= 0 && entry < kCarSlotCount ? g_car_slots[entry].driver : 0;
        const bool usable = is_car_usable(car) != 0;
        char name[48], first[48], second[48];
        // The precision is the size of the driver's name field, so no more than that field is
        // read.
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof g_drivers[0].name),
                      driver >= 1 && driver <= kDriverCount ? g_drivers[driver].name : "");
        fit_person_name_to_rows(name, driver >= 1 && driver <= kDriverCount ? g_drivers[driver].short_name : "", b.w - 6,
                                g_font_d_widths, first, second, sizeof first);
        if (!usable) {
            write_text_centred(kInkGrey, {b.x, b.y + 18, b.w, 16}, "not here");
        } else if (second[0] == '\0') {
            write_text_centred(kInkWhite, {b.x, b.y + 18, b.w, 16}, first);
        } else {
            // A name too wide for the button goes on to a second row in it.
            write_text_centred(kInkWhite, {b.x, b.y + 14, b.w, 16}, first);
            write_text_centred(kInkWhite, {b.x, b.y + 23, b.w, 16}, second);
        }
    }
}

void slot_repaint() {
    // The car's copy of its parts follows every mount, repair and scrap, so
    // the weight shown is the car's as it stands.
    copy_parts_to_car_setup(current_player_id(), g_setup_car);
    paint_clean_picture();
    // The car picture is part of the background; the chosen plate's button
    // keeps its gold rim over it.
    ScreenElement& car = screen_el(kPartSlotCar);
    // Frame 2 shows the exterior car, frame 1 the interior.
    set_element_frame(car, exterior_shown() ? 2 : 1);
    draw_element_clipped_to_screen(g_work_buffer, car);
    latch_plate();
    char title[48];
    // Car 3 is called the spare car.
    std::snprintf(title, sizeof title, "%s of %s", kPartKindNames[g_kind], g_setup_car == 3 ? "the spare car" : g_setup_car == 2 ? "car 2" : "car 1");
    write_text(kInkGold, 330, 24, title);
    latch_choices();
    write_text(kInkWhite, SlotL::kRow[1].x, SlotL::kRowCaptionY[1],
               slot_at_weekend() ? "On the transporter" : "In the store");
    char count[32];
    std::snprintf(count, sizeof count, "%d", g_spare_count);
    write_text(kInkGrey, SlotL::kRow[1].x + 150, SlotL::kRowCaptionY[1], count);
    // The scrollbar is set from the spare count and the first row shown.
    set_scrollbar_position(screen_el(kPartSlotScroll), g_spare_count, g_first_row);
    for (int32_t row = 0; row < 3; ++row) paint_row(row);
    paint_kind_panel();
    paint_repair_line();
    paint_weight();
    paint_cars();
    // Redraws the screen's elements over the picture built above.
    present_repaint(kSlotElements);
}

// --- the controls' states ---------------------------------------------------------------

void set_action(int32_t index, int32_t id, bool active) {
    // Action index 0..3 maps to elements 5..8 and their layout boxes.
    set_workshop_button(kPartSlotAction + index, id, SlotL::kAction[index], "part slot action", active);
}

void slot_update_controls() {
    // The other side's plates take no press (their zones are off) and,
    // unlit, draw nothing.
    for (const auto& plates : {std::span<const SlotL::Plate>(SlotL::kInteriorPlates), std::span<const SlotL::Plate>(SlotL::kExteriorPlates)})
        for (const SlotL::Plate& p : plates) set_hotspots_active(0, plate_id(p.kind), plate_id(p.kind));
    const auto [first, last] = shown_plates();
    for (const SlotL::Plate* p = first; p != last; ++p) {
        const SlotL::Box b = plate_box(*p);
        set_hotspot_rect(plate_id(p->kind), "workshop", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 1);
        ScreenElement& e = screen_el(kPartSlotZoneArea + plate_id(p->kind));
        // The rim element sits 2 pixels outside its plate.
        place_element(e, b.x - 2, b.y - 2, e.frame, 1);
    }
    for (int32_t car = 1; car <= 3; ++car)
        set_hotspots_active(is_car_usable(car) ? 1 : 0, kPartSlotCarZone + car - 1, kPartSlotCarZone + car - 1);
    const bool weekend = slot_at_weekend();
    // Usable here only means that a car is shown.
    const bool usable = g_setup_car != 0;
    // Repair, scrap, store and bench are all off at the weekend. The store also needs a kind that
    // can be bought, and the bench needs a mounted engine.
    set_action(0, kPartSlotRepairZone, !weekend && usable);
    set_action(1, kPartSlotScrapZone, !weekend && usable);
    set_action(2, kPartSlotStoreZone, !weekend && is_bought_kind(g_kind));
    set_action(3, kPartSlotBenchZone, !weekend && g_kind == kPartEngine && g_mounted != 0);
    // The tyres' plate leads to the weekend's tyre sets, so only there.
    set_workshop_button(kPartSlotTyres, kPartSlotTyresZone, SlotL::kTyresPlate, "part slot tyres", weekend);
    const int32_t type = part_panel_type(g_kind);
    // Value buttons exist only for panel types 2 and 3; the type decides which pair of zone ids
    // they report.
    const bool values = type == 2 || type == 3;
    const int32_t up = type == 2 ? kPartSlotWingUpZone : kPartSlotSuspensionUpZone,
                  down = type == 2 ? kPartSlotWingDownZone : kPartSlotSuspensionDownZone;
    // All four value zones, 31..34, are turned off first so that only the type's pair gets a rect
    // below.
    set_hotspots_active(0, kPartSlotWingUpZone, kPartSlotSuspensionDownZone);
    for (auto [element, id, box] :
         {std::tuple{kPartSlotValueUp, up, SlotL::kValueUp}, std::tuple{kPartSlotValueDown, down, SlotL::kValueDown}}) {
        ScreenElement& e = screen_el(element);
        // Off-type value buttons are hidden with no messages, and each button's value carries its
        // zone id.
        e.hidden = values ? 0 : kHiddenNoMessages;
        e.value = id;
        if (values) set_hotspot_rect(id, "part slot value", box.x, box.y, box.x + box.w - 1, box.y + box.h - 1, 1);
    }
    // The stored rows take a press only while a car is shown.
    set_hotspots_active(usable ? 1 : 0, kPartSlotRowZone, kPartSlotRowZone + 1);
    for (int32_t row = 0; row < 3; ++row)
        set_hotspots_active(row_part(row) != 0 ? 1 : 0, kPartSlotSheetZone + row, kPartSlotSheetZone + row);
    // Help only over what the kind shows: the value buttons for wings and
    // the suspension, the scale for the suspension alone.
    reload_screen_help();
    auto drop = [](const SlotL::Box& b) { drop_help_hotspot(b.x, b.y, b.x + b.w - 1, b.y + b.h - 1); };
    if (!values) {
        drop(SlotL::kValueUp);
        drop(SlotL::kValueDown);
    }
    if (type != 3) drop(SlotL::kValueBar);
}

void select_kind(int32_t kind) {
    // Tyres and any kind out of range fall back to kind 1.
    if (kind < 1 || kind > kPartKinds || kind == kPartTyres) kind = 1;
    g_kind = kind;
    g_screen_action = kind;
    g_remembered_slot = kind;
    // The kind chosen last on each side: the engine and the gearbox belong
    // to the side they were chosen on.
    if (plate_of(kind) == nullptr) g_part_slot_view = is_exterior_kind(kind) ? 2 : 1;
    if (exterior_shown()) g_last_exterior_kind = kind;
    else g_last_interior_kind = kind;
    // A new kind starts its list at the top. The list is filled before the controls, because the
    // controls read g_mounted and the rows' parts; the repaint comes after both.
    g_first_row = 0;
    list_kind();
    slot_update_controls();
    slot_repaint();
    plat::trace("part-slot", "car %d kind %d mounted %d spares %d", g_setup_car, g_kind, g_mounted, g_spare_count);
}

void switch_view(int32_t view) {
    // Choosing the view already shown does nothing. Otherwise the side's last kind comes back.
    if (g_part_slot_view == view) return;
    g_part_slot_view = view;
    select_kind(view == 2 ? g_last_exterior_kind : g_last_interior_kind);
}

void change_value(int32_t id) {
    CarSetup* s = shown_setup();
    if (s == nullptr) return;
    // The wing reference is bound for every id but written only in the two wing cases.
    int32_t& wing = g_kind == kPartRearWing ? s->rear_wing : s->front_wing;
    switch (id) {
    case kPartSlotWingUpZone: wing = std::min(wing + 1, kMaxWing); break;
    case kPartSlotWingDownZone: wing = std::max(wing - 1, 0); break;
    case kPartSlotSuspensionUpZone: s->suspension = std::min(s->suspension + 1, kMaxSuspension); break;
    case kPartSlotSuspensionDownZone: s->suspension = std::max(s->suspension - 1, 1); break;
    // Any other id leaves the setup as it was.
    default: return;
    }
}

void repair_mounted() {
    if (g_mounted == 0) return;
    const PartRecord& p = g_parts[g_mounted];
    // A part in full condition is not repaired and costs nothing.
    if (p.condition >= 100) {
        show_message_box("Not necessary.", "This part is as good as new.", "");
        return;
    }
    if (p.kind != kPartEngine) {
        // Other kinds are repaired at once, with the repair sound, and charged straight away.
        play_sample(kRepairSample, kRepairSample, kPartSoundRate, 0, kPartSoundVolume);
        const int32_t cost = repair_part_on_site(g_mounted);
        plat::trace("part-slot", "repair %d cost %d", g_mounted, cost);
        return;
    }
    // The offer changes nothing: a declined repair costs nothing.
    const EngineRepairOffer offer = compute_engine_repair_offer(g_mounted);
    char share[40];
    format_repair_share(offer, share, sizeof share);
    // An answer of 0 from the box declines the offer, and nothing has changed.
    if (show_message_box("Repair takes", "about 1 month.", share) == 0) return;
    send_engine_for_repair(g_mounted, offer);
    plat::trace("part-slot", "engine %d to service cost %d", g_mounted, offer.cost);
}

void scrap_mounted() {
    if (g_mounted == 0) return;
    plat::trace("part-slot", "scrap %d", g_mounted);
    play_sample(kScrapSample, kScrapSample, kPartSoundRate, 0, kPartSoundVolume);
    // The record is removed outright; the caller's list_kind then reads the car's mounted part
    // again.
    remove_part_record(g_mounted);
}

// A control of the screen in the place of its zone's click area.
ScreenElement& slot_control(int32_t id, uint32_t sprites, const SlotL::Box& b) {
    // The control's element sits at 12 + id, in the place of its zone's click area.
    return place_workshop_control(kPartSlotZoneArea + id, id, sprites, b, "part slot");
}

// The chosen view's caption and the chosen car latched.
void latch_choices() {
    const bool exterior = exterior_shown();
    // Param 0 set to 1 latches a caption or car button; exactly one view and at most one car are
    // latched.
    screen_el(kPartSlotZoneArea + kPartSlotInteriorZone).param[0] = exterior ? 0 : 1;
    screen_el(kPartSlotZoneArea + kPartSlotExteriorZone).param[0] = exterior ? 1 : 0;
    for (int32_t car = 1; car <= 3; ++car) screen_el(kPartSlotZoneArea + kPartSlotCarZone + car - 1).param[0] = car == g_setup_car ? 1 : 0;
}

void build_requester(uint32_t picture, int32_t /*elements*/) {
    open_workshop_fonts();
    load_sample(kScrapSample, kMainResourceFile, rsc::part_scrap_sound);
    load_sample(kRepairSample, kMainResourceFile, rsc::part_repair_sound);
    load_clean_picture(picture);
    ScreenElement& car = screen_el(kPartSlotCar);
    load_sprite_set(car, rsc::part_slot_car_pictures, 0);
    // The car picture is hidden from messages, so presses go to the plates drawn over it.
    place_element(car, SlotL::kCarPictureX, SlotL::kCarPictureY, 1, 0);
    car.hidden = kHiddenNoMessages;
    for (int32_t row = 0; row < 3; ++row) {
        ScreenElement& icon = screen_el(kPartSlotIcon + row);
        load_sprite_set(icon, rsc::part_icons, 0);
        make_picture_element(icon);
        place_element(icon, SlotL::kRow[row].x + 3, SlotL::kRow[row].y + 3, 1, 0);
        // Each row's sheet zone covers its icon; it starts inactive until slot_update_controls
        // finds a part in the row.
        make_zone(kPartSlotZoneArea + kPartSlotSheetZone + row, kPartSlotSheetZone + row,
                  {SlotL::kRow[row].x + 3, SlotL::kRow[row].y + 3, SlotL::kIconSize, SlotL::kIconSize}, 0);
    }
    ScreenElement& tyres = screen_el(kPartSlotTyres);
    load_sprite_set(tyres, rsc::part_slot_btn_tyres, 0);
    place_element(tyres, SlotL::kTyresPlate.x, SlotL::kTyresPlate.y, 1, 1);
    const uint32_t actions[4] = {rsc::part_slot_btn_repair, rsc::part_slot_btn_scrap, rsc::part_slot_btn_store,
                                 rsc::part_slot_btn_bench};
    const int32_t action_ids[4] = {kPartSlotRepairZone, kPartSlotScrapZone, kPartSlotStoreZone, kPartSlotBenchZone};
    for (int32_t i = 0; i < 4; ++i) {
        ScreenElement& e = screen_el(kPartSlotAction + i);
        load_sprite_set(e, actions[i], 0);
        place_element(e, SlotL::kAction[i].x, SlotL::kAction[i].y, 1, 1);
        make_push_button(e, action_ids[i]);
    }
    for (auto [element, sprites, box] : {std::tuple{kPartSlotValueUp, rsc::part_slot_btn_up, SlotL::kValueUp},
                                         std::tuple{kPartSlotValueDown, rsc::part_slot_btn_down, SlotL::kValueDown}}) {
        ScreenElement& e = screen_el(element);
        load_sprite_set(e, sprites, 0);
        place_element(e, box.x, box.y, 1, 1);
        make_repeat_button(e, 0, 30, 4);
    }
    // The plates are hover buttons: a rim lights round the one under the
    // pointer, the kind shown keeps its gold rim (the engine's and the
    // gearbox's stand on both sides, one button each, placed by the side).
    for (const auto& plates : {std::span<const SlotL::Plate>(SlotL::kInteriorPlates), std::span<const SlotL::Plate>(SlotL::kExteriorPlates)})
        for (const SlotL::Plate& p : plates) {
            ScreenElement& e = screen_el(kPartSlotZoneArea + plate_id(p.kind));
            // The shared engine and gearbox element is reached from both sides, so its rims are
            // loaded only the first time.
            if (e.frame_count == 0) load_sprite_set(e, rsc::part_slot_plate_rims, 0);
            make_hover_button(e, plate_id(p.kind));
        }
    make_push_button(slot_control(kPartSlotBackZone, rsc::part_slot_btn_back, SlotL::kBack), kPartSlotBackZone);
    // The views are caption buttons, the cars select buttons: the chosen
    // one latched (its rim), the others take a press.
    for (auto [id, caption, box] : {std::tuple{kPartSlotInteriorZone, "INTERIOR", SlotL::kInteriorCaption},
                                    std::tuple{kPartSlotExteriorZone, "EXTERIOR", SlotL::kExteriorCaption}}) {
        ScreenElement& e = slot_control(id, rsc::part_slot_caption_rim, box);
        make_caption_button(e, id, 0, caption, box.x, box.y + box.h / 2 - 4, box.w, kCaptionFontD, 1);
    }
    for (int32_t car = 0; car < 3; ++car)
        make_select_button(slot_control(kPartSlotCarZone + car, rsc::part_slot_car_rim, SlotL::kCarButton[car]),
                           kPartSlotCarZone + car, 0);
    // The list's arrows step at the press.
    make_press_button(slot_control(kPartSlotUpZone, rsc::part_slot_list_up, SlotL::kListUp), kPartSlotUpZone);
    make_press_button(slot_control(kPartSlotDownZone, rsc::part_slot_list_down, SlotL::kListDown), kPartSlotDownZone);
    ScreenElement& scroll = screen_el(kPartSlotScroll);
    load_sprite_set(scroll, rsc::part_slot_scroll_thumb, 0);
    place_element(scroll, SlotL::kListScroll.x, SlotL::kListScroll.y, 1, 0);
    make_vertical_scrollbar(scroll, kPartSlotScrollZone, 2);
    // The two row zones cover stored rows 1 and 2 to the right of their icons; a press on one
    // mounts that row's spare.
    for (int32_t row = 0; row < 2; ++row)
        make_zone(kPartSlotZoneArea + kPartSlotRowZone + row, kPartSlotRowZone + row,
                  {SlotL::kRow[row + 1].x + SlotL::kIconSize + 6, SlotL::kRow[row + 1].y, SlotL::kRow[row + 1].w - SlotL::kIconSize - 6,
                   SlotL::kRow[row + 1].h},
                  1);
    make_push_button(slot_control(kPartSlotCarViewZone, rsc::part_slot_btn_car_view, SlotL::kCarView), kPartSlotCarViewZone);
    ScreenElement& date = screen_el(kPartSlotDate);
    place_element(date, SlotL::kDateX, SlotL::kDateY, 1, 0);
    make_date_advance_text(date, SlotL::kDateWidth, 8, 6, kPartSlotDateDayZone, kPartSlotDateMonthZone);
    set_element_date(date, g_date);
    for (auto [element, sprites] : {std::pair{kPartSlotWingPicture, rsc::wt_wing_angle_pics},
                                    std::pair{kPartSlotSpringPicture, rsc::wt_suspension_pic},
                                    std::pair{kPartSlotSeatPicture, rsc::part_slot_seat_pictures}}) {
        ScreenElement& e = screen_el(element);
        load_sprite_set(e, sprites, 0);
        make_picture_element(e);
        // The panel pictures start at frame 0, which draws nothing, until paint_kind_panel picks
        // one.
        place_element(e, SlotL::kPanelPictureX, SlotL::kPanelPictureY, 0, 0);
    }
    for (int32_t row = 0; row < 3; ++row) clear_condition_marker(screen_el(kPartSlotConditionMarker + row));
    open_condition_markers();
    // A usable car is chosen first, then the side from the kind. select_kind then lists, sets the
    // controls and paints.
    g_setup_car = find_next_usable_car(g_setup_car);
    g_part_slot_view = is_exterior_kind(g_kind) ? 2 : 1;
    select_kind(g_kind);
}

void close_requester() {
    // Closing releases the condition markers, fonts, both samples and the three row icons' frames,
    // then every other element's frames.
    close_condition_markers();
    close_workshop_fonts();
    unload_sample(kScrapSample);
    unload_sample(kRepairSample);
    free_element_frames(screen_el(kPartSlotIcon), kPartIconFrames);
    free_element_frames(screen_el(kPartSlotIcon + 1), kPartIconFrames);
    free_element_frames(screen_el(kPartSlotIcon + 2), kPartIconFrames);
    free_all_screen_element_frames();
}

void on_requester_click(int32_t id) {
    if (id == kPartSlotBackZone) {
        // Back leaves the screen with no request.
        end_workshop_screen(0);
        return;
    }
    if (id == kPartSlotTyresZone) {
        // The tyres' plate acts only at the weekend, the only time it is enabled.
        if (!slot_at_weekend()) return;
        // Pressed it stays, as the screen gives way to the tyre sets.
        press_workshop_button(kPartSlotTyres);
        plat::trace("part-slot", "tyre sets car %d", g_setup_car);
        end_workshop_screen(kTyreSetsRequest);
        return;
    }
    if (const int32_t kind = kind_of_id(id)) {
        // A plate reports every frame of its press: the kind shown stays.
        if (kind != g_kind) select_kind(kind);
        return;
    }
    switch (id) {
    case kPartSlotInteriorZone: switch_view(1); return;
    case kPartSlotExteriorZone: switch_view(2); return;
    case kPartSlotCarZone:
    case kPartSlotCarZone + 1:
    case kPartSlotCarZone + 2:
        // A press on a car that cannot be used is ignored.
        if (!is_car_usable(id - kPartSlotCarZone + 1)) return;
        g_setup_car = id - kPartSlotCarZone + 1;
        // The mounted part and the spares are read again for the new car.
        list_kind();
        break;
    case kPartSlotUpZone: g_first_row = std::max(0, g_first_row - 1); break;
    case kPartSlotDownZone:
        // Down steps only while more than two spares lie from the first row on: with 5 spares it
        // stops at 3.
        if (g_first_row + 2 < g_spare_count) ++g_first_row;
        break;
    case kPartSlotScrollZone:
        // The thumb moves a pixel a row.
        g_first_row = std::clamp(param_of(screen_el(kPartSlotScroll), 4), 0, std::max(0, g_spare_count - 2));
        break;
    case kPartSlotRowZone:
    case kPartSlotRowZone + 1:
        if (g_setup_car == 0) return;
        // Row zone 29 or 30 is stored row 1 or 2, whose spare is mounted on the shown car for this
        // kind.
        mount_spare_part(g_setup_car, g_kind, row_part(id - kPartSlotRowZone + 1));
        plat::trace("part-slot", "mount row %d car %d kind %d", id - kPartSlotRowZone + 1, g_setup_car, g_kind);
        list_kind();
        break;
    case kPartSlotWingUpZone:
    case kPartSlotWingDownZone:
    case kPartSlotSuspensionUpZone:
    case kPartSlotSuspensionDownZone: change_value(id); break;
    case kPartSlotCarViewZone:
        end_workshop_screen(is_exterior_kind(g_kind) ? kRequestExteriorView : kRequestInteriorView);
        return;
    case kPartSlotRepairZone:
        if (slot_at_weekend()) return;
        repair_mounted();
        // The list is read again after a repair or a scrap, since the mounted part's state or
        // existence has changed.
        list_kind();
        break;
    case kPartSlotScrapZone:
        if (slot_at_weekend()) return;
        scrap_mounted();
        list_kind();
        break;
    case kPartSlotStoreZone:
        if (slot_at_weekend() || !is_bought_kind(g_kind)) return;
        // The store opens on this kind; the hall is left with the requester.
        g_site_screen = kPartsStoreScreen;
        g_goto_screen = g_kind;
        // The leave flag is set only when one is present.
        if (g_active_leave_flag) *g_active_leave_flag = 1;
        end_workshop_screen(0);
        return;
    case kPartSlotBenchZone:
        // The bench takes the shown car's engine and leads back to the hall.
        if (slot_at_weekend() || g_mounted == 0) return;
        end_workshop_screen(kRequestEngineTestBench);
        return;
    case kPartSlotSheetZone:
    case kPartSlotSheetZone + 1:
    case kPartSlotSheetZone + 2: {
        const int32_t row = id - kPartSlotSheetZone;
        open_workshop_sheet(kPartSlotSheet, row_part(row), SlotL::kRow[row].x + SlotL::kIconSize + 6, SlotL::kRow[row].y);
        return;
    }
    case kPartSlotDateDayZone:
    case kPartSlotDateMonthZone:
        // The date element shows g_date again, and the lists are read again for it.
        set_element_date(screen_el(kPartSlotDate), g_date);
        list_kind();
        break;
    default: return;
    }
    // Every case that breaks out of the switch sets the controls again and then repaints, in that
    // order.
    slot_update_controls();
    slot_repaint();
}

// The screen's descriptor for the workshop frame: its code, name, counts, picture and its build,
// click, close and repaint handlers.
const WorkshopScreen kRequester = {kPartSlotCode, "part_slot", kSlotElements, kSlotHotspots, rsc::mhreq_picture,
                                   build_requester, on_requester_click, close_requester, slot_repaint};

} // namespace

int32_t run_part_slot_requester(int32_t kind) {
    // The kind gets the same fallback as in select_kind before the frame runs the screen.
    g_kind = kind == kPartTyres || kind < 1 || kind > kPartKinds ? 1 : kind;
    return run_workshop_screen(kRequester);
}

// The outer entry points forward straight to the screen's own handlers.
void draw_part_slot_screen(uint32_t picture, int32_t element_count) { build_requester(picture, element_count); }
void on_part_slot_click(ScreenElement* element, int32_t id) {
    (void)element;
    on_requester_click(id);
}
void close_part_slot_screen() { close_requester(); }

void reset_part_slot_screen_words() {
    reset_to_zero(g_first_row);
    // The kind resets to 1, not 0, because 0 is never a valid kind here.
    g_kind = 1;
    reset_to_zero(g_mounted);
    reset_to_zero(g_spare_count);
    reset_to_zero(g_spares);
}
