/*
 * Runs the buildings screen: the premises picture with each building on its plot, a card for the
 * selected type, and placing a new building. draw_buildings_screen loads the site map and the
 * elements, then draws everything through draw_premises. The hub runner then calls
 * buildings_frame_step every frame. While g_pending_building_slot is nonzero, that step drives
 * placing through ask_construct_building and on_buildings_click ignores clicks. Otherwise the step
 * redraws whenever slots_signature changes. Clicks change g_type or g_planned, or start placing,
 * and then redraw. Closing stores the type and frees the site map.
 */
#include "office/buildings_screen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/message_box.h"
#include "engine/behaviours.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "office/board_drawing.h"
#include "office/building_capacity.h"
#include "office/office_buttons.h"
#include "office/building_slots.h"
#include "office/buildings_layout.h"
#include "office/office_text.h"
#include "office/screen_opening.h"
#include "office/staff_sections.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "world/players.h"
#include "screens/status_panel.h"
#include "world/team_buildings.h"
#include "world/transporter_words.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

// Nonzero only while a building is being placed: it holds the free slot start_placing found. The
// panel greys Build while it is set, and draw_premises marks the placing element dirty.
int32_t g_pending_building_slot = 0;

namespace {

namespace BD = buildings_layout;

constexpr int32_t kBuildingsInk = 3;
constexpr int32_t kWarnInk = 73;
constexpr int32_t kGoodInk = 86;
constexpr uint8_t kBuildingsMarkColour = 58;
constexpr int32_t kPlanInk = 34;   // dark blue: the time of the plan or of the building going up
constexpr int32_t kFreeSiteColour = 94;   // the plot under a building being placed

enum BuildingsZone : int32_t {
    kBuildingsDateDayZone = 1,
    kBuildingsDateMonthZone = 2,
    kBuildingsBalanceZone = 3,
    kBuildingsStaffZone = 5,
    kBuildingsNotebookZone = 6,
    kBuildingsLeaveZone = 7,
    kBuildingsTypeFirstZone = 8,   // 8..12
    kBuildingsBuildZone = 14,
    kBuildingsPlanZone = 15,
    kBuildingsHotspots = 15,
};
// Controls sit at buildings_control(zone) = zone + 9, so zone 3 is element 12 and zone 15 is
// element 24.
enum BuildingsElement : int32_t {
    kBuildingsDate = 1,
    kBuildingsPlacing = 2,     // the building following the pointer
    kBuildingsBuildings = 3,   // drawn into the picture on each plot and the panel
    kBuildingsBuild = 4,
    kBuildingsPlan = 5,
    kBuildingsSymbols = 6,
    kBuildingsClickFirst = 10,   // the control of id i at 9 + i (a push button or a click area)
};

int32_t buildings_control(int32_t zone) { return kBuildingsClickFirst + zone - 1; }

int32_t g_type = 1;                 // the selected type 1..5
int32_t g_planned = 0;              // 1 while the plan of the selected type shows
int32_t g_right_latch = 0;          // the right button ended placing: wait for its release
int32_t g_left_latch = 0;           // a press asked once: wait for its release
// Holds -1 until the first draw_premises stores a real signature, so the first comparison in
// buildings_frame_step always differs.
int64_t g_panel_signature = -1;     // the slots' state the screen was drawn for
// One byte per pixel of the 640x480 screen, each holding the number of the plot under that pixel.
// It is filled on open and emptied on close.
std::vector<uint8_t> g_site_map;

void set_buildings_hotspot(int32_t id, const BD::Rect& r) { set_hotspot_rect(id, "buildings", r.x1, r.y1, r.x2, r.y2, 1); }

// What the screen shows of the slots: a change (a building finished by the
// clock) draws it again.
int64_t slots_signature() {
    // Money is part of the hash, so a payment redraws the screen just as a change in days, type or
    // site does.
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return 0;
    // Unsigned: the hash wraps by design.
    uint64_t sig = static_cast<uint64_t>(static_cast<int64_t>(t->money));
    for (int32_t s = 1; s <= kBuildingSlots; ++s)
        sig = sig * 31 + static_cast<uint64_t>(static_cast<int64_t>(t->buildings[s].days_left) * 7 +
                                               t->buildings[s].type * 3 + t->buildings[s].site);
    return static_cast<int64_t>(sig);
}

int32_t site_under(int32_t x, int32_t y) {
    // An empty map, as after closing, or a pointer off the screen gives 0. So does any byte
    // outside 1..24, such as the roads.
    if (x < 0 || y < 0 || x >= 640 || y >= 480 || g_site_map.size() < 640u * 480u) return 0;
    const int32_t site = g_site_map[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)];
    return site >= 1 && site <= kBuildingSites ? site : 0;
}

void lay_out_buildings_hotspots() {
    // The date's day and month zones are switched on through the date element, not through
    // set_buildings_hotspot.
    set_hotspots_active(0, 1, kBuildingsHotspots);
    set_buildings_hotspot(kBuildingsBalanceZone, BD::kBalance);
    set_buildings_hotspot(kBuildingsStaffZone, BD::kStaff);
    set_buildings_hotspot(kBuildingsNotebookZone, BD::kNotebook);
    set_buildings_hotspot(kBuildingsLeaveZone, BD::kLeave);
    for (int32_t t = 1; t <= 5; ++t) set_buildings_hotspot(kBuildingsTypeFirstZone + t - 1, BD::type_tab(t));
    set_buildings_hotspot(kBuildingsBuildZone, BD::kBuild);
    set_buildings_hotspot(kBuildingsPlanZone, BD::kPlan);
    set_date_zones_active(screen_el(kBuildingsDate), 1);
}

// Label at the left edge of the figures and value right-aligned to kFiguresRight, on the same row.
void line(int32_t colour, int32_t y, const char* label, const char* value) {
    draw_office_text(colour, BD::kFiguresX, y, label);
    draw_office_text_right(colour, BD::kFiguresRight, y, value);
}

// The buildings on their plots; in the plan the free plots' construction times.
void draw_site_markers() {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return;
    ScreenElement& b = screen_el(kBuildingsBuildings);
    for (int32_t site = 1; site <= kBuildingSites; ++site) {
        // Each site is looked up once; a free site shows nothing unless the plan is on.
        const int32_t slot = find_building_on_site(site);
        const BD::Point a = BD::site_anchor(site);
        if (slot == 0) {
            if (g_planned) {
                char s[24];
                // The plan's time is the selected type's days with this site's extra, so rocky
                // plots show longer times than plain ones.
                format_building_weeks(s, sizeof s, building_days_on_site(g_building_types[g_type].days, site));
                const BD::Rect r = BD::site_rect(site);
                // Fills a strip of colour 27 behind the text so it reads over the plot picture.
                fill_area(g_work_buffer, {r.x1 + 4, r.y1 + 30, r.x2 - r.x1 - 7, 14}, 27);
                draw_office_text(kBuildingsInk, r.x1 + 7, r.y1 + 33, s);
            }
            continue;
        }
        const BuildingSlot& s = t->buildings[slot];
        // Odd frames show a finished building and even frames one under construction: type 3 gives
        // frame 5 finished and frame 6 going up.
        place_element(b, a.x, a.y, 2 * s.type - (s.days_left > 0 ? 0 : 1), 0);
        draw_element(g_work_buffer, b);
        if (s.days_left > 0) {
            char w[24];
            format_building_weeks(w, sizeof w, s.days_left);
            fill_area(g_work_buffer, {a.x, a.y + BD::kBuildingHeight - 14, BD::kBuildingWidth, 12}, 27);
            draw_office_text(kBuildingsInk, a.x + 3, a.y + BD::kBuildingHeight - 12, w);
        }
    }
}

// A live button (frame 1) is a push button; a greyed one (3) or the plan
// while it shows (2) a picture, over a click area that takes its zone.
void show_building_button(int32_t element, int32_t zone, const BD::Rect& at, int32_t frame) {
    ScreenElement& e = screen_el(element);
    e.hidden = 0;
    place_element(e, at.x1, at.y1, frame, 1);
    if (frame == 1) {
        make_push_button(e, zone);
        // The push button reports the zone itself, so the click area under it is made inert.
        make_click_area(screen_el(buildings_control(zone)), kInert);
    } else {
        make_static_image(e);
        // A greyed or lowered button still passes its zone to on_buildings_click, so pressing a
        // greyed Build still shows the refusal message.
        make_click_area(screen_el(buildings_control(zone)), zone);
    }
}

void draw_building_panel() {
    char s[48];
    const TeamRecord* t = current_team_record();
    const BuildingType& type = g_building_types[g_type];
    ScreenElement& b = screen_el(kBuildingsBuildings);
    place_element(b, BD::kTypePicture.x, BD::kTypePicture.y, 2 * g_type - 1, 0);
    draw_element(g_work_buffer, b);
    const BD::Rect tab = BD::type_tab(g_type);
    draw_mark_frame(tab.x1 - 2, tab.y1 - 2, tab.x2 + 2, tab.y2 + 2, kBuildingsMarkColour);
    // This count includes buildings under construction and is clamped so it never shows below 0.
    const int32_t possible = std::max(type.maximum - count_buildings(g_type), 0);
    int32_t y = BD::kInfoY;
    int32_t have = 0, room = 0;
    // Types 1..4 compare staff with employee capacity; type 5, the store, compares stored parts
    // with its part limit.
    if (g_type < kStoreBuildingType) {
        room = sum_building_capacity(g_type);
        have = count_section_staff(g_type);
        draw_office_text(kBuildingsInk, BD::kInfoX, y, "Employee capacity");
        std::snprintf(s, sizeof s, "%d", room);
        draw_office_text_right(kBuildingsInk, BD::kInfoRight, y + BD::kInfoStep, s);
        draw_office_text(kBuildingsInk, BD::kInfoX, y + 2 * BD::kInfoStep, "Employees");
        std::snprintf(s, sizeof s, "%d", have);
        // Staff are flagged only above capacity, while stored parts are flagged once they reach
        // the limit (>=).
        draw_office_text_right(have > room ? kWarnInk : kBuildingsInk, BD::kInfoRight, y + 3 * BD::kInfoStep, s);
    } else {
        room = store_part_limit(sum_building_capacity(kStoreBuildingType));
        have = std::max(count_held_parts(), 0);
        draw_office_text(kBuildingsInk, BD::kInfoX, y, "Store capacity");
        std::snprintf(s, sizeof s, "%d", room);
        draw_office_text_right(kBuildingsInk, BD::kInfoRight, y + BD::kInfoStep, s);
        draw_office_text(kBuildingsInk, BD::kInfoX, y + 2 * BD::kInfoStep, "Parts stored");
        std::snprintf(s, sizeof s, "%d", have);
        draw_office_text_right(have >= room ? kWarnInk : kBuildingsInk, BD::kInfoRight, y + 3 * BD::kInfoStep, s);
    }
    const BD::Rect& bar = BD::kCapacityBar;
    const int32_t bw = bar.x2 - bar.x1 + 1;
    fill_area(g_work_buffer, {bar.x1, bar.y1, bw, bar.y2 - bar.y1 + 1}, 20);
    // For example, bar width 107 with 30 of 40 gives 30 x 107 / 40 = 80 pixels. Overload caps at
    // the full width. With no room, any staff or parts fill the whole bar and none leave it empty.
    const int32_t filled = room > 0 ? static_cast<int32_t>(std::min<int64_t>(bw, int64_t{have} * bw / room)) : (have > 0 ? bw : 0);
    fill_area(g_work_buffer, {bar.x1, bar.y1, filled, bar.y2 - bar.y1 + 1},
              static_cast<uint8_t>(have > room ? kWarnInk : kGoodInk));
    y = bar.y2 + 4;
    if (g_type < kStoreBuildingType) {
        if (have > room) draw_office_text(kWarnInk, BD::kInfoX, y, "Overloaded");
        float factor = 1.0f;
        // Only whether the section is in its efficient band is used here; the factor is filled in
        // but not drawn.
        const int32_t in_band = compute_section_efficiency(g_type, &factor);
        draw_office_text(in_band ? kGoodInk : kWarnInk, BD::kInfoX, y + BD::kInfoStep,
                         in_band ? "Efficient" : "Not efficient");
        draw_grade_symbols(screen_el(kBuildingsSymbols), BD::kInfoX, y + 2 * BD::kInfoStep + 1,
                           static_cast<int32_t>(compute_section_average_grade(g_type) + 0.5f), true);
    } else {
        // The loading volume the finished stores give the transporter.
        draw_office_text(kBuildingsInk, BD::kInfoX, y, "Transporter");
        std::snprintf(s, sizeof s, "%d", kCapacityPerStore * count_finished_buildings(kStoreBuildingType));
        draw_office_text_right(kBuildingsInk, BD::kInfoRight, y, s);
        plat::trace("buildings", "store card: transporter %s", s);
    }
    // The figures under the card.
    y = BD::kFiguresY;
    std::snprintf(s, sizeof s, "%d", possible);
    line(kBuildingsInk, y, g_type < kStoreBuildingType ? "possible" : "for store expansion", s);
    draw_office_text(kBuildingsInk, BD::kFiguresX, y + BD::kInfoStep,
                     g_type < kStoreBuildingType ? "Work premises" : "and 1 transporter");
    draw_office_money_right(kBuildingsInk, BD::kFiguresRight, y + 2 * BD::kInfoStep + 4, type.price);
    draw_office_text(kBuildingsInk, BD::kFiguresX, y + 2 * BD::kInfoStep + 4, "Price");
    const int32_t building = find_building_under_construction(g_type);
    // A building of the type going up shows its remaining days; otherwise the type's base days
    // show, without any site extra.
    const int32_t days = building != 0 && t != nullptr ? t->buildings[building].days_left : type.days;
    format_building_weeks(s, sizeof s, days);
    // Of the type, or of its building going up: the caption is the same.
    const char* const time_caption = "Construction time :";
    line(building != 0 || g_planned ? kPlanInk : kBuildingsInk, y + 3 * BD::kInfoStep + 4, time_caption, s);
    plat::trace("buildings", "card: type %d, %s %s%s", g_type, time_caption, s, building != 0 ? " (going up)" : "");
    draw_office_text(kBuildingsInk, BD::kFiguresX, y + 4 * BD::kInfoStep + 8, "Account balance");
    draw_office_money_right(t && t->money < 0 ? kWarnInk : kBuildingsInk, BD::kFiguresRight, y + 5 * BD::kInfoStep + 8,
                            t ? t->money : 0);
    // Build and plan: push buttons, greyed pictures when they cannot be used
    // (a click there still says why), the plan shown down while it shows.
    const bool can_build = check_building_order(g_type) == BuildingRefusal::none && g_pending_building_slot == 0;
    const bool can_plan = t != nullptr && int64_t{t->money} - type.price >= 0;
    show_building_button(kBuildingsBuild, kBuildingsBuildZone, BD::kBuild, can_build ? 1 : 3);
    // While the plan shows, its button is drawn down (frame 2) rather than offered again.
    show_building_button(kBuildingsPlan, kBuildingsPlanZone, BD::kPlan, g_planned ? 2 : can_plan ? 1 : 3);
}

void draw_premises() {
    // Reloading the picture wipes everything drawn before, so markers and panel are drawn anew
    // each time.
    load_picture(g_work_buffer, kMainResourceFile, rsc::buildings_picture);
    draw_site_markers();
    draw_building_panel();
    // Saved after the markers and panel, so erasing the moving building restores the full premises
    // rather than the bare picture.
    save_screen_background();
    set_element_date(screen_el(kBuildingsDate), g_date);
    mark_element_dirty(screen_el(kBuildingsDate));
    // During placing, the building following the pointer is drawn again over the fresh background.
    if (g_pending_building_slot != 0) mark_element_dirty(screen_el(kBuildingsPlacing));
    redraw_all_dirty_elements(buildings_control(kBuildingsHotspots));
    present_screen();
    redraw_mouse_cursor();
    // Stored last, after drawing, so a change made while drawing is still seen on the next frame.
    g_panel_signature = slots_signature();
}

// Takes the building being placed off the screen where it was drawn.
void erase_placing_building() {
    ScreenElement& p = screen_el(kBuildingsPlacing);
    // Copies the saved background back only when the building was actually drawn. Marking it not
    // drawn and not dirty then keeps redraws from bringing it back until it is placed again.
    if (p.hidden == 0) {
        copy_element_rect(g_background_buffer, g_work_buffer, p);
        present_screen_area(p.x, p.y, p.width, p.height);
    }
    p.hidden = kHiddenNotDrawn;
    p.dirty = 0;
}

void end_placing() {
    // Cleared before redrawing so the panel offers Build again and the placing element is not
    // marked dirty.
    g_pending_building_slot = 0;
    erase_placing_building();
    draw_premises();
}

// Once a frame while a building is placed: it follows the pointer and
// snaps to a free plot; a left press there asks, the right button ends.
void ask_construct_building() {
    ScreenElement& p = screen_el(kBuildingsPlacing);
    // The latch keeps the right button held by buildings_frame_step until it is released, after
    // placing has ended.
    if (g_right_pressed) {
        g_right_latch = 1;
        plat::trace("buildings", "placing ended");
        end_placing();
        return;
    }
    int32_t x = 0, y = 0;
    place_building_at_pointer(g_mouse_x, g_mouse_y, &x, &y);
    // The plot is read under the picture's centre. Pointer (300, 200) gives top-left (272, 162)
    // and centre (300, 200). An occupied plot counts as none, so the picture does not snap there.
    int32_t site = site_under(x + BD::kBuildingWidth / 2, y + BD::kBuildingHeight / 2);
    if (site != 0 && find_building_on_site(site) != 0) site = 0;
    if (site != 0) {
        x = BD::site_anchor(site).x;
        y = BD::site_anchor(site).y;
    }
    // The old position is erased and redrawn only when the picture moves or was hidden.
    if (p.hidden != 0 || p.x != x || p.y != y) {
        erase_placing_building();
        p.hidden = 0;
        place_element(p, x, y, 2 * g_type - 1, 1);
    }
    // Releasing the left button frees the latch, so each press asks at most once.
    if (!g_left_held) g_left_latch = 0;
    if (site == 0 || !g_left_pressed || g_left_latch) return;
    g_left_latch = 1;
    // Declining leaves placing running; the latch then waits for the button to be released.
    if (show_message_box("Would you like to construct", "the building here ?", "")) {
        construct_building(g_pending_building_slot, g_type, site);
        end_placing();
    }
}

void buildings_frame_step() {
    // The right latch ends only once the button is up.
    if (g_right_latch && !g_right_held) g_right_latch = 0;
    // Set while placing or until the right press that ended it is released.
    g_right_button_kept = g_pending_building_slot != 0 || g_right_latch ? 1 : 0;
    if (g_pending_building_slot != 0) {
        ask_construct_building();
        g_right_button_kept = 1;
        return;
    }
    // A building finished (the ready event) or another change of the slots.
    if (slots_signature() != g_panel_signature) draw_premises();
}

void start_placing() {
    switch (check_building_order(g_type)) {
    case BuildingRefusal::money:
        plat::trace("buildings", "refused: money");
        show_message_box("", "Not enough money.", "");
        return;
    case BuildingRefusal::maximum:
        plat::trace("buildings", "refused: maximum");
        show_message_box("You already have", "the maximum number", "of these buildings !");
        return;
    // No slot gives no message, unlike the other refusals.
    case BuildingRefusal::no_slot: return;
    case BuildingRefusal::none: break;
    }
    // The slot is only reserved here; it is written when construct_building accepts a site.
    g_pending_building_slot = find_free_building_slot();
    g_left_latch = 1;   // the press on the button is not a press on a plot
    plat::trace("buildings", "placing type %d in slot %d", g_type, g_pending_building_slot);
}

} // namespace

// Centres the picture on the pointer and keeps it on screen: x stays in 0..584 and y in 0..390.
// For example, pointer (10, 470) gives (0, 390).
void place_building_at_pointer(int32_t pointer_x, int32_t pointer_y, int32_t* x, int32_t* y) {
    *x = std::clamp(pointer_x - BD::kBuildingWidth / 2, 0, 640 - BD::kBuildingWidth);
    *y = std::clamp(pointer_y - BD::kBuildingHeight / 2, 0, BD::kPlacingTopLimit);
}

void format_building_weeks(char* text, int32_t size, int32_t days) {
    // Whole weeks, rounded down, with negative days taken as 0: 6 days gives "<1 Week", 13 gives
    // "1 Week", 14 gives "2 Weeks".
    const int32_t weeks = std::max(days, 0) / 7;
    if (weeks < 1) std::snprintf(text, static_cast<size_t>(size), "<1 Week");
    else std::snprintf(text, static_cast<size_t>(size), "%d %s", weeks, weeks < 2 ? "Week" : "Weeks");
}

void draw_buildings_screen(uint32_t /*picture*/, int32_t element_count) {
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    g_buildings_screen_open = 1;
    g_pending_building_slot = 0;
    g_planned = 0;
    g_right_latch = 0;
    // The saved type is 0-based, and the clamp keeps any stored value within tabs 1..5.
    g_type = std::clamp(g_short_building_type + 1, 1, 5);
    // The site map before the premises: the screen is known by the picture it loads last.
    g_site_map.assign(640u * 480u, 0);
    load_picture(g_site_map.data(), kMainResourceFile, rsc::buildings_site_map, g_site_map.size());
    load_office_fonts();
    // Every element starts inert; the calls below make only the controls that need it react.
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), kInert);
    load_sprite_set(screen_el(kBuildingsPlacing), rsc::building_pictures, 0);
    // Drawn over the picture only: it restores what it covered when it moves.
    make_switchable_image(screen_el(kBuildingsPlacing));
    screen_el(kBuildingsPlacing).param[1] = 1;
    // Kept hidden until placing marks it dirty and places it at the pointer.
    screen_el(kBuildingsPlacing).hidden = kHiddenNotDrawn;
    load_sprite_set(screen_el(kBuildingsBuildings), rsc::building_pictures, 0);
    load_sprite_set(screen_el(kBuildingsBuild), rsc::buildings_build_button, 0);
    load_sprite_set(screen_el(kBuildingsPlan), rsc::buildings_plan_button, 0);
    load_sprite_set(screen_el(kBuildingsSymbols), rsc::staff_grade_symbols, 0);
    // These two only stamp pictures into the work buffer, so they neither react nor draw as
    // elements of their own.
    for (int32_t i : {kBuildingsBuildings, kBuildingsSymbols}) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = kHiddenNotDrawn;
    }
    // The five type tabs are plain click areas with zones 8..12, at elements 17..21.
    for (int32_t id = kBuildingsTypeFirstZone; id < kBuildingsTypeFirstZone + 5; ++id)
        make_click_area(screen_el(buildings_control(id)), id);
    // Balance sheet, staff, notebook and leave: push buttons over the
    // buttons the picture paints.
    const auto push = [](int32_t zone, uint32_t sprites, const BD::Rect& at) {
        return OfficeButton{buildings_control(zone), zone, sprites, at.x1, at.y1};
    };
    make_office_buttons({push(kBuildingsBalanceZone, rsc::buildings_balance_button, BD::kBalance),
                         push(kBuildingsStaffZone, rsc::buildings_staff_button, BD::kStaff),
                         push(kBuildingsNotebookZone, rsc::buildings_notebook_button, BD::kNotebook),
                         push(kBuildingsLeaveZone, rsc::buildings_leave_button, BD::kLeave)});
    ScreenElement& date = screen_el(kBuildingsDate);
    place_element(date, BD::kDateX, BD::kDateY, 1, 1);
    make_date_advance_text(date, BD::kDateWidth, 8, 6, kBuildingsDateDayZone, kBuildingsDateMonthZone);
    lay_out_buildings_hotspots();
    // Clears the mouse state so a press from the screen before is not taken here.
    reset_mouse_state();
    draw_premises();
    show_normal_cursor();
    plat::trace("buildings", "open: type %d, money %d", g_type, current_team_record() ? current_team_record()->money : 0);
}

void close_buildings_screen(uint32_t /*picture*/) {
    g_buildings_screen_open = 0;
    g_pending_building_slot = 0;
    // Stored 0-based so the next opening starts on the same tab.
    g_short_building_type = g_type - 1;
    g_site_map.clear();
    // shrink_to_fit releases the map's memory and not just its contents.
    g_site_map.shrink_to_fit();
    close_office_screen();
}

void on_buildings_click(ScreenElement* /*element*/, int32_t id) {
    if (g_pending_building_slot != 0) return;   // placing takes the pointer
    switch (id) {
    case kBuildingsDateDayZone:
    // Date clicks drop the plan, and the redraw below shows the screen with the new date.
    case kBuildingsDateMonthZone: g_planned = 0; break;
    case kBuildingsBalanceZone:
        // Switching screens needs both the next screen and the done flag; leaving sets only the
        // done flag.
        g_next_screen = kHqBalanceSheetScreen;
        g_screen_done = 1;
        return;
    case kBuildingsStaffZone:
        g_next_screen = kSectionStaffScreen;
        g_screen_done = 1;
        return;
    case kBuildingsNotebookZone:
        g_next_screen = kHqNotebookScreen;
        g_screen_done = 1;
        return;
    case kBuildingsLeaveZone: g_screen_done = 1; return;
    case kBuildingsBuildZone:
        // The redraw after start_placing greys Build and brings up the moving building when
        // placing started.
        g_planned = 0;
        start_placing();
        break;
    case kBuildingsPlanZone: {
        const TeamRecord* t = current_team_record();
        if (t == nullptr) return;
        // The same money test that greys the Plan button, so a greyed Plan explains itself when
        // clicked.
        if (int64_t{t->money} - g_building_types[g_type].price < 0) {
            show_message_box("", "Not enough money.", "");
            return;
        }
        g_planned = 1;
        break;
    }
    default:
        if (id >= kBuildingsTypeFirstZone && id < kBuildingsTypeFirstZone + 5) {
            g_type = id - kBuildingsTypeFirstZone + 1;
            g_planned = 0;
            break;
        }
        // Other ids return without redrawing.
        return;
    }
    draw_premises();
}

int32_t run_buildings_screen(uint32_t picture, int32_t code) {
    // Binds drawing, closing and the per-frame step to the hub runner, which calls them around the
    // screen's loop.
    const HubScreenPlan plan = make_hub_screen_plan(HubScreen::buildings, draw_buildings_screen,
                                                    close_buildings_screen, buildings_frame_step);
    plat::trace("screen", "%d buildings 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

void install_buildings_screen() {
    install_screen_runner(HubScreen::buildings, run_buildings_screen);
    install_screen_click(HubScreen::buildings, on_buildings_click);
}

void reset_buildings_screen_words() {
    reset_to_zero(g_left_latch);
    // -1 makes the first draw's signature count as a change.
    g_panel_signature = -1;
    reset_to_zero(g_planned);
    reset_to_zero(g_right_latch);
    reset_to_zero(g_site_map);
    g_type = 1;
}
