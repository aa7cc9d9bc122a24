/*
 * Section leaders' screen: five boards that edit g_leader_settings, progress gauges, and buttons
 * leading to other site rooms. run_leaders_screen runs a hub plan whose draw step loads fonts and
 * the picture, builds every control, records which board owns each element, fills the boards from
 * the settings, and finally hides the controls of boards without a leader. Clicks go to
 * on_leaders_click, which writes into the settings through slider_value and selector. Those return
 * references chosen by g_leaders_class, the all-classes switch and the design page, so the same
 * control edits different stored entries as those change.
 */
#include "development/leaders_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "content/resources.h"
#include "development/chief_mechanic.h"
#include "development/leader_settings.h"
#include "development/leaders_layout.h"
#include "development/purchasing_leader.h"
#include "engine/screen_codes.h"
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text_log.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "screens/development_hub.h"
#include "world/current_team.h"
#include "world/engine_rule_services.h"
#include "world/engineer_record.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/service_calls.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

// Design class shown on the design board; clamped to 0..kDesignClasses-1 on each draw and changed
// only by clicks on the car's class areas.
int32_t g_leaders_class = 0;

namespace {

namespace LL = leaders_layout;

// Elements 1..80 are used, and g_owner is indexed by element number.
constexpr int32_t kLeadersElements = 80;
// Hotspot ids 1..50 cover every zone below.
constexpr int32_t kLeadersHotspots = 50;
constexpr int32_t kLeadersTextInk = 30;
constexpr int32_t kCarSetupCode = kCarSetupScreen;

// Hotspot ids; these match the layout tables' ids (sliders 17..24 with no 19, selectors 25..29,
// class areas 31..42, buttons 1 and 3..6).
enum LeadersZone : int32_t {
    kLeadersHeadquartersZone = 1,
    kLeadersRampZone = 3,
    kLeadersHallZone = 4,
    kLeadersSetupZone = 5,
    kLeadersBackZone = 6,
    kLeadersBack2Zone = 7,
    kLeadersAllClassesZone = 8,
    kLeadersPerClassZone = 9,
    kLeadersNewPageZone = 10,
    kLeadersRedesignPageZone = 11,
    kLeadersDesignToggleZone = 12,
    kLeadersTunnelToggleZone = 13,
    kLeadersProductionToggleZone = 14,
    kLeadersAssemblyToggleZone = 15,
    kLeadersPurchasingToggleZone = 16,
    kLeadersBudgetZone = 17,
    kLeadersWingsZone = 18,
    kLeadersMaterialZone = 20,
    kLeadersResourcesZone = 21,
    kLeadersPartsBoughtZone = 22,
    kLeadersSparesZone = 23,
    kLeadersStockZone = 24,
    kLeadersDesignSelectorZone = 25,
    kLeadersTunnelSelectorZone = 26,
    kLeadersProductionSelectorZone = 27,
    kLeadersAssemblySelectorZone = 28,
    kLeadersPurchasingSelectorZone = 29,
    kLeadersFirstClassZone = 31,
    kLeadersLastClassZone = 42,
    kLeadersFuelZone = 46,
    kLeadersDateDayZone = 47,
    kLeadersDateMonthZone = 48,
};
// Element slots; a range entry counts from the base, e.g. the class areas occupy 33..44 and the
// way-out buttons 49..53.
enum LeadersElement : int32_t {
    kLeadersCover = 1,     // + job - 1
    kLeadersToggle = 6,    // + id - 12
    kLeadersLatch = 11,    // + 0..3
    kLeadersSlider = 15,   // + index of L::kSliders
    kLeadersFuel = 22,
    kLeadersTriangle = 23,   // + index of L::kSelectors
    kLeadersPuck = 28,
    kLeadersClassArea = 33,   // + 0..11
    kLeadersButton = 49,      // + index of L::kButtons
    kLeadersDate = 54,
    kLeadersName = 55,    // + job - 1
    kLeadersStars = 60,   // + job - 1
    kLeadersProductionGauge = 65,
    kLeadersPurchasingGauge = 66,
    kLeadersMarker = 67,
    kLeadersCarStars = 68,   // + car - 1
    kLeadersCorner = 71,     // + corner - 1
    kLeadersClassName = 74,
    kLeadersBudgetText = 75,
    kLeadersProductionText = 76,
    kLeadersPurchasingText = 77,
};

// The job whose board holds a control.
int32_t job_of(int32_t id) {
    // Buttons, the date and any unlisted id return 0, so disable_vacant_controls never switches
    // those off; the twelve class areas belong to the designer's board.
    switch (id) {
    case kLeadersAllClassesZone:
    case kLeadersPerClassZone:
    case kLeadersNewPageZone:
    case kLeadersRedesignPageZone:
    case kLeadersDesignToggleZone:
    case kLeadersBudgetZone:
    case kLeadersDesignSelectorZone:
    case kLeadersFuelZone: return 1;
    case kLeadersProductionToggleZone:
    case kLeadersMaterialZone:
    case kLeadersResourcesZone:
    case kLeadersSparesZone:
    case kLeadersProductionSelectorZone: return 2;
    case kLeadersTunnelToggleZone:
    case kLeadersWingsZone:
    case kLeadersTunnelSelectorZone: return 3;
    case kLeadersAssemblyToggleZone:
    case kLeadersAssemblySelectorZone: return 4;
    case kLeadersPurchasingToggleZone:
    case kLeadersPartsBoughtZone:
    case kLeadersStockZone:
    case kLeadersPurchasingSelectorZone: return 5;
    default: return id >= kLeadersFirstClassZone && id <= kLeadersLastClassZone ? 1 : 0;
    }
}
// Indexed by toggle id minus 12, because the switch order (design, tunnel, production, assembly,
// purchasing) differs from the job numbering.
constexpr int32_t kToggleJob[5] = {1, 3, 2, 4, 5};   // ids 12..16

// Per-job name lines, index 0 unused; like the other text buffers below, it is filled before its
// element is marked dirty.
char g_names[6][48];
// Board (job 1..5) of each element; 0 means the element stays shown whether or not any leader is
// present.
int32_t g_owner[kLeadersElements + 1];
char g_budget_text[16];
char g_production_text[24];
char g_purchasing_text[24];
char g_corner_texts[3][16];
char g_leaders_class_text[24];

LeaderSettings& ls() { return g_leader_settings; }

int32_t leader(int32_t job) { return find_team_engineer(g_current_team, job); }

// Index into the per-class design arrays for the shown class, or the shared entry in all-classes
// mode.
int32_t design_entry() { return ls().one_setting_for_all != 0 ? kLeaderEntryAllClasses : leader_design_entry(g_leaders_class); }

// Returns a reference so drawing and clicks read and write the same stored setting. The budget
// follows the page (1 means new designs) and the design entry. Every other id, stock included,
// falls to the default.
int32_t& slider_value(int32_t id) {
    LeaderSettings& s = ls();
    const int32_t e = design_entry();
    switch (id) {
    case kLeadersBudgetZone: return s.design_page == 1 ? s.new_design_budget[e] : s.redesign_budget[e];
    case kLeadersWingsZone: return s.wing_setting;
    case kLeadersMaterialZone: return s.material_setting;
    case kLeadersResourcesZone: return s.resource_setting;
    case kLeadersPartsBoughtZone: return s.parts_bought_level;
    case kLeadersSparesZone: return s.spare_quantity;
    default: return s.stock_quantity;
    }
}

// Like slider_value: the design selector edits new-design shape on page 1 and redesign aims
// otherwise, each for the current design entry.
LeaderSelector& selector(int32_t id) {
    LeaderSettings& s = ls();
    switch (id) {
    case kLeadersDesignSelectorZone: {
        const int32_t e = design_entry();
        return s.design_page == 1 ? s.new_design_shape[e] : s.redesign_aims[e];
    }
    case kLeadersTunnelSelectorZone: return s.tunnel_cars;
    case kLeadersProductionSelectorZone: return s.production_cars;
    case kLeadersAssemblySelectorZone: return s.assembly_cars;
    default: return s.purchasing_cars;
    }
}

void leaders_set_hotspot(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t active) {
    // Converts width and height to inclusive corners: x 156 with w 10 gives x1 156 and x2 165.
    set_hotspot_rect(id, "leaders", x, y, x + w - 1, y + h - 1, active);
}

// Every text uses the same ink and a height of 10.
void leaders_place_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* text, int32_t style = kStyleDLeft) {
    ScreenElement& e = screen_el(element);
    place_element(e, x, y, 1, 1);
    // A right-aligned text ends at its box's right edge.
    if (style == kStyleDRight) make_styled_text_element_with_params(e, kLeadersTextInk, x + width, y, width, 10, style);
    else make_styled_text_element(e, kLeadersTextInk, width, 10, style);
    e.text = text;
}

// The design class's name, or that one setting serves them all.
const char* class_name(int32_t c) {
    static const char* const kNames[kDesignClasses] = {"Nose",         "Front wing", "Monocoque", "Sides",    "Hood",
                                                       "Ground plate", "Rear",       "Fuel tank", "Rear wing"};
    // Any class outside the table gives an empty name.
    return c >= 0 && c < kDesignClasses ? kNames[c] : "";
}

// The design selector's corners: what the chief designer aims at on each
// page; the sides and the hood take air, the others give G-force.
void set_selector_labels(int32_t design_class) {
    // Design classes 3 and 4; the pair of checks also decides the words on corners 1 and 2.
    const bool air = design_class == 3 || design_class == 4;
    const bool new_page = ls().design_page == 1;
    std::snprintf(g_corner_texts[0], sizeof g_corner_texts[0], "%s", new_page ? "Compact" : "Lighter");
    std::snprintf(g_corner_texts[1], sizeof g_corner_texts[1], "%s", air ? "Air intake" : "G-force");
    std::snprintf(g_corner_texts[2], sizeof g_corner_texts[2], "%s", "Stability");
    for (int32_t k = 0; k < 3; ++k) mark_element_dirty(screen_el(kLeadersCorner + k));
}

void show_budget_text() {
    // Knob offset 54 shows as "50 %".
    std::snprintf(g_budget_text, sizeof g_budget_text, "%d %%", leader_percent(slider_value(kLeadersBudgetZone)));
    mark_element_dirty(screen_el(kLeadersBudgetText));
}

void place_slider_knob(int32_t index) {
    const LL::Slider& s = LL::kSliders[index];
    ScreenElement& e = screen_el(kLeadersSlider + index);
    // The stored offset is clamped to the groove, so the budget knob at 54 sits at x 156 + 54 =
    // 210. The hotspot is then moved to 210..219 so that only the knob can be grabbed.
    const int32_t x = s.min_x + std::clamp(slider_value(s.id), 0, s.max_x - s.min_x);
    place_element(e, x, s.y, 1, 1);
    if (HotspotRect* zone = screen_hotspot(s.id)) {
        zone->x1 = x;
        zone->x2 = x + LL::kKnobW - 1;
    }
}

void place_selector_knob(int32_t index) {
    const LL::Selector& s = LL::kSelectors[index];
    ScreenElement& handle = screen_el(kLeadersTriangle + index);
    const LeaderSelector& v = selector(s.id);
    // Limits to 0..44 and 0..32 so the 9-pixel puck stays inside the 53x41 box; the default (22,
    // 22) passes unchanged.
    handle.param[1] = std::clamp(v.x, 0, LL::kTriangleW - LL::kPuck);
    handle.param[2] = std::clamp(v.y, 0, LL::kTriangleH - LL::kPuck);
    handle.param[8] = v.region;
    handle.dirty = 1;
}

// The design board's latching keys, class areas, budget, selector and labels
// for the shown class and page.
void show_design_settings() {
    const LeaderSettings& s = ls();
    const bool all = s.one_setting_for_all != 0;
    // In kLatchLabels order: All classes, Per class, New designs, Redesign. Exactly one key of
    // each pair is down.
    const int32_t down[4] = {all, !all, s.design_page == 1, s.design_page != 1};
    for (int32_t k = 0; k < 4; ++k) {
        ScreenElement& key = screen_el(kLeadersLatch + k);
        param_of(key, 1) = down[k] ? 1 : 0;
        mark_element_dirty(key);
    }
    const bool has_leader = leader(1) != 0;
    for (int32_t a = 0; a < 12; ++a) {
        const LL::Area& r = LL::kClassAreas[a];
        // The class areas only respond with a chief designer present and per-class mode on; they
        // are reset on every call, so switching modes turns them on and off.
        leaders_set_hotspot(kLeadersFirstClassZone + a, r.x, r.y, r.w, r.h, has_leader && !all);
    }
    std::snprintf(g_leaders_class_text, sizeof g_leaders_class_text, "%s", all ? "All classes" : class_name(g_leaders_class));
    mark_element_dirty(screen_el(kLeadersClassName));
    // The budget knob, its text and the selector are re-read here because switching class, mode or
    // page changes which stored entry they show.
    place_slider_knob(0);
    show_budget_text();
    place_selector_knob(0);
    set_selector_labels(g_leaders_class);
}

void show_production_gauge() {
    ScreenElement& g = screen_el(kLeadersProductionGauge);
    g.value = compute_production_gauge();
    mark_element_dirty(g);
    // The gauge runs 0..100000, so 54321 shows as 54%.
    std::snprintf(g_production_text, sizeof g_production_text, "%d%%", g.value / 1000);
    mark_element_dirty(screen_el(kLeadersProductionText));
}

void show_purchasing_gauge() {
    ScreenElement& g = screen_el(kLeadersPurchasingGauge);
    g.value = compute_purchasing_gauge();
    mark_element_dirty(g);
    std::snprintf(g_purchasing_text, sizeof g_purchasing_text, "%d%%", g.value / 1000);
    mark_element_dirty(screen_el(kLeadersPurchasingText));
}

void show_car_qualities() {
    for (int32_t car = 1; car <= 3; ++car)
        set_element_frame(screen_el(kLeadersCarStars + car - 1), compute_car_quality(car) + 1);
}

// A board: the leader's name and quality, or the cover and no click areas.
void show_leader_panel(int32_t job) {
    const LL::Box& p = LL::kPanels[job];
    const int32_t e = leader(job);
    ScreenElement& name = screen_el(kLeadersName + job - 1);
    // Line width 150 - 10 - 4 = 136 pixels, ending just before the stars.
    const int32_t width = LL::kStarsDx - LL::kNameDx - 4;
    g_names[job][0] = '\0';
    if (e != 0) {
        // The name fitted to what the caption leaves of the line.
        constexpr char kCaption[] = "Leaders: ";
        // 48 bytes less the 9 caption characters leaves 39, so the caption, up to 38 name
        // characters and the terminator fit exactly in g_names[job].
        char name[sizeof g_names[0] - (sizeof kCaption - 1)];  // what the caption leaves of the line
        std::snprintf(name, sizeof name, "%s", g_engineers[e].name);
        // The width passed is what the line has left after the caption's measured width; the short
        // name is passed as well.
        fit_person_name_or_short(name, sizeof name, g_engineers[e].short_name,
                                 width - measure_text_width(kCaption, g_font_d_widths), g_font_d_widths);
        std::snprintf(g_names[job], sizeof g_names[job], "%s%s", kCaption, name);
    }
    leaders_place_text(kLeadersName + job - 1, p.x + LL::kNameDx, p.y + LL::kNameDy, width, g_names[job]);
    name.dirty = 1;
    ScreenElement& stars = screen_el(kLeadersStars + job - 1);
    load_sprite_set(stars, rsc::leaders_stars, 0);
    // Quality clamped to 1..5 gives frames 2..6; frame 1 is used when the job has no leader.
    place_element(stars, p.x + LL::kStarsDx, p.y + LL::kStarsDy, e != 0 ? std::clamp(g_engineers[e].quality, 1, 5) + 1 : 1, 1);
    make_static_image(stars);
    // A board with a leader gets no cover.
    if (e != 0) return;
    ScreenElement& cover = screen_el(kLeadersCover + job - 1);
    static constexpr uint32_t kCovers[6] = {0, rsc::leaders_cover_1, rsc::leaders_cover_2, rsc::leaders_cover_3,
                                            rsc::leaders_cover_4, rsc::leaders_cover_5};
    load_sprite_set(cover, kCovers[job], 0);
    const LL::Box b = LL::cover_box(job);
    place_element(cover, b.x, b.y, 1, 0);
    make_static_image(cover);
    // The cover is drawn straight into the work buffer; draw_leaders_screen saves the background
    // afterwards, so the cover becomes part of it. Texts logged inside its box are dropped so the
    // board's labels stay under it.
    draw_element(g_work_buffer, cover);
    text_log::forget_texts_within(b.x, b.y, b.w, b.h);
}

// Controls of boards without a leader: hidden and their click areas off.
void disable_vacant_controls() {
    // Needs set_owners to have run first; otherwise every owner reads 0 and nothing gets hidden.
    for (int32_t i = 1; i <= kLeadersElements; ++i)
        if (g_owner[i] != 0 && leader(g_owner[i]) == 0) screen_el(i).hidden = kHiddenNoMessages;
    // Hotspots are found by job_of rather than g_owner, which also catches the class areas, whose
    // elements have no owner.
    for (int32_t id = 1; id <= kLeadersHotspots; ++id)
        if (job_of(id) != 0 && leader(job_of(id)) == 0)
            if (HotspotRect* zone = screen_hotspot(id)) zone->active = 0;
}

// The board each element belongs to.
void set_owners() {
    // Owners are rebuilt from zero on each draw, so buttons, the date, names, covers and
    // class-area elements stay at 0.
    std::fill(std::begin(g_owner), std::end(g_owner), 0);
    for (int32_t k = 0; k < 5; ++k) g_owner[kLeadersToggle + k] = kToggleJob[k];
    for (int32_t k = 0; k < 4; ++k) g_owner[kLeadersLatch + k] = 1;
    for (int32_t k = 0; k < 7; ++k) g_owner[kLeadersSlider + k] = job_of(LL::kSliders[k].id);
    for (int32_t k = 0; k < 5; ++k)
        g_owner[kLeadersTriangle + k] = g_owner[kLeadersPuck + k] = job_of(LL::kSelectors[k].id);
    for (int32_t k = 0; k < 3; ++k) g_owner[kLeadersCorner + k] = 1;
    g_owner[kLeadersFuel] = g_owner[kLeadersClassName] = g_owner[kLeadersBudgetText] = 1;
    g_owner[kLeadersProductionGauge] = g_owner[kLeadersProductionText] = 2;
    g_owner[kLeadersPurchasingGauge] = g_owner[kLeadersPurchasingText] = g_owner[kLeadersMarker] = 5;
    for (int32_t job = 1; job <= 5; ++job) g_owner[kLeadersStars + job - 1] = job;
}

void build_controls() {
    // Delegation switches.
    const int32_t* flags[5] = {&ls().design_delegated, &ls().tunnel_delegated, &ls().production_delegated,
                               &ls().assembly_delegated, &ls().purchasing_delegated};
    for (int32_t k = 0; k < 5; ++k) {
        const LL::Box b = LL::toggle_box(kToggleJob[k]);
        ScreenElement& e = screen_el(kLeadersToggle + k);
        load_sprite_set(e, rsc::leaders_toggle, 0);
        // Frame 2 shows a delegated job and frame 1 one that is not; on_toggle reads the frame
        // back the same way.
        place_element(e, b.x, b.y, *flags[k] != 0 ? 2 : 1, 1);
        make_toggle_button(e, kLeadersDesignToggleZone + k);
        leaders_set_hotspot(kLeadersDesignToggleZone + k, b.x, b.y, b.w, b.h, 1);
    }
    // The latching keys: select buttons, each pair's chosen one latched
    // (its key shown down and lit over the picture's).
    for (int32_t k = 0; k < 4; ++k) {
        const LL::Box& b = LL::kLatch[k];
        ScreenElement& e = screen_el(kLeadersLatch + k);
        load_sprite_set(e, rsc::leaders_latches, 0);
        // Frames 2, 4, 6, 8: the key's up frame for each of the four keys; show_design_settings
        // marks which are down.
        place_element(e, b.x, b.y, 2 * k + 2, 1);
        make_select_button(e, kLeadersAllClassesZone + k, 0);
        leaders_set_hotspot(kLeadersAllClassesZone + k, b.x, b.y, b.w, b.h, 1);
    }
    // Horizontal sliders.
    for (int32_t k = 0; k < 7; ++k) {
        const LL::Slider& s = LL::kSliders[k];
        ScreenElement& e = screen_el(kLeadersSlider + k);
        load_sprite_set(e, rsc::leaders_knob, 0);
        // The hotspot has to exist before place_slider_knob, which moves its x1 and x2 onto the
        // knob.
        leaders_set_hotspot(s.id, s.min_x, s.y, LL::kKnobW, LL::kKnobH, 1);
        place_slider_knob(k);
        make_horizontal_slider(e, s.id, s.min_x, s.max_x);
        e.opaque = 0;   // the groove shows again where the knob was
    }
    // The fuel tank's vertical slider: the knob at its stored height.
    {
        ScreenElement& e = screen_el(kLeadersFuel);
        load_sprite_set(e, rsc::leaders_fuel_knob, 0);
        place_element(e, LL::kFuelX, LL::kFuelY, 1, 1);
        // Stored height clamped to 298..366 maps to y 240..308; the default 332 puts the knob at y
        // 274, which is also where its hotspot starts.
        const int32_t knob = LL::fuel_knob_y(std::clamp(ls().fuel_knob, LL::kFuelTop, LL::kFuelBottom));
        make_leader_budget_slider(e, kLeadersFuelZone, LL::fuel_knob_y(LL::kFuelTop), LL::fuel_knob_y(LL::kFuelBottom),
                                  knob);
        e.param[5] = LL::kFuelKnobW;
        e.param[6] = LL::kFuelKnobH;
        leaders_set_hotspot(kLeadersFuelZone, LL::kFuelX, knob, LL::kFuelKnobW, LL::kFuelKnobH, 1);
    }
    // Triangle selectors with their pucks.
    for (int32_t k = 0; k < 5; ++k) {
        const LL::Selector& s = LL::kSelectors[k];
        ScreenElement& puck = screen_el(kLeadersPuck + k);
        load_sprite_set(puck, rsc::leaders_puck, 0);
        make_static_image(puck);
        ScreenElement& e = screen_el(kLeadersTriangle + k);
        load_sprite_set(e, rsc::leaders_triangle, 0);
        place_element(e, s.x, s.y, 1, 1);
        const LeaderSelector& v = selector(s.id);
        // Same clamp as place_selector_knob, so the puck always starts inside the triangle.
        make_leader_slider_handle(e, s.id, kLeadersPuck + k, std::clamp(v.x, 0, LL::kTriangleW - LL::kPuck),
                                  std::clamp(v.y, 0, LL::kTriangleH - LL::kPuck));
        e.param[8] = v.region;
        leaders_set_hotspot(s.id, s.x, s.y, LL::kTriangleW, LL::kTriangleH, 1);
    }
    // Hotspots for these areas are set, and switched on or off, by show_design_settings.
    for (int32_t a = 0; a < 12; ++a) make_click_area(screen_el(kLeadersClassArea + a), kLeadersFirstClassZone + a);
    // The ways out: push buttons.
    static constexpr uint32_t kWayButtons[5] = {rsc::leaders_way_button_1, rsc::leaders_way_button_3, rsc::leaders_way_button_4,
                                                rsc::leaders_way_button_5, rsc::leaders_way_button_6};
    for (int32_t b = 0; b < 5; ++b) {
        const LL::Button& n = LL::kButtons[b];
        ScreenElement& e = screen_el(kLeadersButton + b);
        load_sprite_set(e, kWayButtons[b], 0);
        place_element(e, n.box.x, n.box.y, 1, 1);
        make_push_button(e, n.id);
        leaders_set_hotspot(n.id, n.box.x, n.box.y, n.box.w, n.box.h, 1);
    }
    // Gauges, the director's marker, the cars' quality.
    for (int32_t g = 0; g < 2; ++g) {
        const LL::Box& b = g == 0 ? LL::kProductionGauge : LL::kPurchasingGauge;
        ScreenElement& e = screen_el(kLeadersProductionGauge + g);
        load_sprite_set(e, rsc::leaders_gauge_bar, 0);
        place_element(e, b.x, b.y, 1, 1);
        make_bar_gauge_display(e, 0, 0, 0);
        // The percentage text stands 8 pixels right of its gauge and 2 above it.
        leaders_place_text(kLeadersProductionText + g, b.x + b.w + 8, b.y - 2, 50,
                   g == 0 ? g_production_text : g_purchasing_text);
    }
    {
        ScreenElement& e = screen_el(kLeadersMarker);
        load_sprite_set(e, rsc::leaders_marker, 0);
        const LL::Slider& s = LL::kSliders[4];
        // Index 4 is the parts-bought slider, so the marker's x is 345 + 5 - 3 plus the director
        // marker (0..118), keeping it under that groove's knob range.
        place_element(e, s.min_x + LL::kKnobW / 2 - LL::kMarkerW / 2 + compute_director_marker(), LL::kMarkerY, 1, 1);
        make_static_image(e);
    }
    for (int32_t car = 0; car < 3; ++car) {
        ScreenElement& e = screen_el(kLeadersCarStars + car);
        load_sprite_set(e, rsc::leaders_stars, 0);
        place_element(e, LL::kQualityX, LL::kQualityY + car * LL::kQualityStep, 1, 1);
        make_static_image(e);
    }
    // Texts of the design board.
    const LL::Selector& d = LL::kSelectors[0];
    // The bottom corners' aims under the selector's plate (it reaches 4 below the triangle).
    leaders_place_text(kLeadersCorner, d.x + LL::kCornerLeftDx, d.y + LL::kCornerWordsDy, LL::kCornerWordsW,
                       g_corner_texts[0]);
    leaders_place_text(kLeadersCorner + 1, d.x + LL::kCornerRightDx - LL::kCornerWordsW, d.y + LL::kCornerWordsDy,
                       LL::kCornerWordsW, g_corner_texts[1], kStyleDRight);
    // The top corner's word is centred over the triangle, 93 pixels wide and starting 20 left of
    // the box.
    leaders_place_text(kLeadersCorner + 2, d.x - 20, d.y - 16, LL::kTriangleW + 40, g_corner_texts[2], kStyleDCentred);
    leaders_place_text(kLeadersClassName, LL::kClassNameX, LL::kClassNameY, LL::kClassNameW, g_leaders_class_text);
    // Text starts at 265 + 16 = 281 and runs to 4 pixels inside the designer's panel: 6 + 312 - 4
    // - 281 = 33 pixels.
    leaders_place_text(kLeadersBudgetText, LL::kSliders[0].max_x + LL::kBudgetTextDx, LL::kSliders[0].y + 3,
                       LL::kPanels[1].x + LL::kPanels[1].w - 4 - LL::kSliders[0].max_x - LL::kBudgetTextDx, g_budget_text);
    // The date.
    ScreenElement& date = screen_el(kLeadersDate);
    place_element(date, LL::kDateX, LL::kDateY, 1, 1);
    make_date_advance_text(date, LL::kDateW, 8, 6, kLeadersDateDayZone, kLeadersDateMonthZone);
    set_element_date(date, g_date);
}

// Enters another site room: site_screen picks the room and goto_screen the screen inside it;
// clearing g_next_screen and setting g_screen_done ends this screen's loop.
void leave_to_site_room(int32_t site_screen, int32_t goto_screen) {
    if (g_active_leave_flag) *g_active_leave_flag = 1;
    g_site_screen = site_screen;
    g_goto_screen = goto_screen;
    g_next_screen = 0;
    g_screen_done = 1;
}

void on_toggle(int32_t id, const ScreenElement& e) {
    // The toggle element has already switched frames by the time the click arrives, so frame 2
    // means delegation is now on.
    const int32_t on = e.frame == 2 ? 1 : 0;
    const int32_t job = kToggleJob[id - kLeadersDesignToggleZone];
    if (int32_t* flag = leader_delegation_flag(job)) *flag = on;
    plat::trace("leaders", "job %d delegated %d", job, on);
    // The chief mechanic starts at once when assembly is handed to him.
    if (id == kLeadersAssemblyToggleZone && on) {
        assemble_cars_by_leader(1);
        show_car_qualities();
    }
}

} // namespace

int32_t compute_production_gauge() {
    // The target is 54 parts for each car counted from the production selector's region. It counts
    // own, non-engine parts with a valid design class, scanning from slot 1 and stopping at the
    // first empty kind. Two cars give a target of 108, so 81 parts give 75000 (75%). A target of 0
    // returns 0 before the division, and the 64-bit product keeps n x 100000 from overflowing.
    const int32_t target = count_purchasing_cars(ls().production_cars.region) * 54;
    if (target <= 0) return 0;
    int32_t n = 0;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        n += p.entry_kind == kEntryOwn && p.kind != kPartEngine && p.design_class >= 0 && p.design_class < kDesignClasses;
    }
    return static_cast<int32_t>(std::min<int64_t>(100000, int64_t{n} * 100000 / target));
}

int32_t compute_purchasing_gauge() {
    // Same scale with 36 parts per car: own parts of the six bought kinds placed from the store up
    // to the third car's slot.
    const int32_t target = count_purchasing_cars(ls().purchasing_cars.region) * 36;
    if (target <= 0) return 0;
    int32_t n = 0;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        const bool bought = p.kind == kPartRadiator || p.kind == kPartElectronics || p.kind == kPartSuspension ||
                            p.kind == kPartBrakes || p.kind == kPartEngine || p.kind == kPartGearbox;
        n += p.entry_kind == kEntryOwn && bought && p.location >= kInStore && p.location <= kOnCar1 + 2;
    }
    return static_cast<int32_t>(std::min<int64_t>(100000, int64_t{n} * 100000 / target));
}

int32_t compute_car_quality(int32_t car) {
    // Average quality of the team's own parts on that car, rounded half up and kept within 0..5;
    // qualities 3, 4, 4 give floor(3.67 + 0.5) = 4.
    int32_t n = 0, sum = 0;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
        if (g_parts[i].entry_kind == kEntryOwn && g_parts[i].location == kOnTransporter + car) {
            ++n;
            sum += g_parts[i].quality;
        }
    if (n == 0) return 0;   // no parts: no average
    return std::clamp(static_cast<int32_t>(std::floor(static_cast<double>(sum) / n + 0.5)), 0, 5);
}

int32_t compute_director_marker() {
    // Adds the engine-rule scaling of each race seat's wing deviation, skipping a team of 0 and
    // entries outside the car slots. Twice the absolute sum is capped at 118, the marker's travel,
    // so a sum of -7 gives 14.
    const int32_t team = current_team_or_none();
    int32_t m = 0;
    for (int32_t seat = 0; seat < 2; ++seat) {
        const int32_t e = g_teams[team].race_entries[seat];
        if (team == 0 || e < 0 || e >= kCarSlotCount) continue;
        m += ask_service("engine-rule", g_engine_rule_services.scale_car_modifier, "scale_car_modifier", int32_t{0},
                         g_car_slots[e].wing_deviation);
    }
    return std::min(2 * std::abs(m), 118);
}

void draw_leaders_screen(uint32_t picture, int32_t element_count) {
    // Steps run in order: fonts, inert elements, picture, controls, owners, boards, settings,
    // gauges, and hiding last, so later steps cannot reshow vacant controls; the covers are drawn
    // before the background is saved.
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Every element starts as an inert click area and the hotspots are switched off;
    // build_controls then re-enables only the ones it places.
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), kInert);
    set_hotspots_active(0, 1, kLeadersHotspots);
    // Keeps a stored class from an earlier visit within the class names table.
    g_leaders_class = std::clamp(g_leaders_class, 0, kDesignClasses - 1);
    reset_mouse_state();
    load_picture(g_work_buffer, kMainResourceFile, picture);
    build_controls();
    set_owners();
    for (int32_t job = 1; job <= 5; ++job) show_leader_panel(job);
    show_design_settings();
    show_production_gauge();
    show_purchasing_gauge();
    show_car_qualities();
    disable_vacant_controls();
    save_screen_background();
    redraw_all_dirty_elements(element_count);
    present_screen();
    show_normal_cursor();
    redraw_mouse_cursor();
    plat::trace("leaders", "open class %d entry %d page %d", g_leaders_class, design_entry(), ls().design_page);
}

void on_leaders_click(ScreenElement* element, int32_t id) {
    switch (id) {
    // Returns to headquarters by switching game state, not by entering another site room.
    case kLeadersHeadquartersZone:
        if (g_active_leave_flag) *g_active_leave_flag = 1;
        g_site_leave = 1;
        g_game_state = kStateHeadquarters;
        g_goto_screen = 0;
        g_next_screen = 0;
        g_screen_done = 1;
        break;
    // The ramp is site room 7; the assembly hall and the car set-up are both reached through site
    // room 4 with different target screens.
    case kLeadersRampZone: leave_to_site_room(7, 0); break;
    case kLeadersHallZone: leave_to_site_room(4, 104); break;
    case kLeadersSetupZone: leave_to_site_room(4, kCarSetupCode); break;
    case kLeadersBackZone:
    case kLeadersBack2Zone:
        // Both back ids only end this screen.
        g_next_screen = 0;
        g_screen_done = 1;
        break;
    case kLeadersAllClassesZone:
    case kLeadersPerClassZone:
        // Switching mode changes the entry design_entry picks, so the whole design board is
        // redrawn from the settings.
        ls().one_setting_for_all = id == kLeadersAllClassesZone ? 1 : 0;
        show_design_settings();
        break;
    case kLeadersNewPageZone:
    case kLeadersRedesignPageZone:
        ls().design_page = id == kLeadersNewPageZone ? 1 : 0;
        show_design_settings();
        break;
    case kLeadersDesignToggleZone:
    case kLeadersTunnelToggleZone:
    case kLeadersProductionToggleZone:
    case kLeadersAssemblyToggleZone:
    case kLeadersPurchasingToggleZone:
        if (element) on_toggle(id, *element);
        break;
    case kLeadersBudgetZone:
    case kLeadersWingsZone:
    case kLeadersMaterialZone:
    case kLeadersResourcesZone:
    case kLeadersPartsBoughtZone:
    case kLeadersSparesZone:
    case kLeadersStockZone:
        for (const LL::Slider& s : LL::kSliders)
            if (s.id == id && element) slider_value(id) = std::clamp(element->x - s.min_x, 0, s.max_x - s.min_x);
        if (id == kLeadersBudgetZone) show_budget_text();
        if (id == kLeadersSparesZone) show_production_gauge();
        if (id == kLeadersStockZone) show_purchasing_gauge();
        break;
    case kLeadersDesignSelectorZone:
    case kLeadersTunnelSelectorZone:
    case kLeadersProductionSelectorZone:
    case kLeadersAssemblySelectorZone:
    case kLeadersPurchasingSelectorZone:
        // Only a region of 1..7 reported by the handle is stored, with the puck's x and y;
        // otherwise the setting is kept as it was.
        if (element && element->param[8] >= 1 && element->param[8] <= 7) {
            LeaderSelector& v = selector(id);
            v = {element->param[1], element->param[2], element->param[8]};
            plat::trace("leaders", "selector %d region %d at %d,%d", id, v.region, v.x, v.y);
        }
        // The production and purchasing gauges take their target from these two selectors'
        // regions.
        if (id == kLeadersProductionSelectorZone) show_production_gauge();
        if (id == kLeadersPurchasingSelectorZone) show_purchasing_gauge();
        break;
    case kLeadersFuelZone: break;   // the slider's renderer keeps the height and the value
    case kLeadersDateDayZone:
    case kLeadersDateMonthZone:
        // Stepping the date refreshes it and recomputes the gauges and car qualities from the part
        // tables.
        set_element_date(screen_el(kLeadersDate), g_date);
        show_production_gauge();
        show_purchasing_gauge();
        show_car_qualities();
        break;
    default:
        // Class areas only change the class in per-class mode; several areas can lead to the same
        // class, such as both sides.
        if (id >= kLeadersFirstClassZone && id <= kLeadersLastClassZone && ls().one_setting_for_all == 0) {
            g_leaders_class = LL::kClassAreas[id - kLeadersFirstClassZone].design_class;
            show_design_settings();
        }
        break;
    }
}

void close_leaders_screen(uint32_t /*picture*/) {
    const LeaderSettings& v = ls();
    const int32_t e = design_entry();
    plat::trace("leaders", "close delegated %d %d %d %d %d design entry %d page %d budget %d/%d aims %d/%d fuel %d/%d",
                v.design_delegated, v.production_delegated, v.tunnel_delegated, v.assembly_delegated,
                v.purchasing_delegated, e, v.design_page, v.redesign_budget[e], v.new_design_budget[e],
                v.redesign_aims[e].region, v.new_design_shape[e].region, v.fuel_knob, v.fuel_value);
    plat::trace("leaders", "close wings %d material %d resources %d bought %d spares %d stock %d cars %d %d %d %d",
                v.wing_setting, v.material_setting, v.resource_setting, v.parts_bought_level, v.spare_quantity,
                v.stock_quantity, v.tunnel_cars.region, v.production_cars.region, v.assembly_cars.region,
                v.purchasing_cars.region);
    // Releases the font glyph frames loaded in draw_leaders_screen and every element's frames.
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

int32_t run_leaders_screen(uint32_t picture, int32_t code) {
    // No extra step is passed; draw and close do the screen's set-up and tear-down.
    HubScreenPlan plan =
        make_hub_screen_plan(HubScreen::section_leaders, draw_leaders_screen, close_leaders_screen, nullptr);
    plan.element_count = kLeadersElements;
    plan.hotspot_count = kLeadersHotspots;
    plat::trace("screen", "%d section leaders 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

void install_leaders_screen() {
    // Registers the runner and the click handler under the same hub screen id.
    install_screen_runner(HubScreen::section_leaders, run_leaders_screen);
    install_screen_click(HubScreen::section_leaders, on_leaders_click);
}

// Clears every text buffer and the owner table to zero.
void reset_leaders_screen_words() {
    reset_to_zero(g_budget_text);
    reset_to_zero(g_leaders_class_text);
    reset_to_zero(g_corner_texts);
    reset_to_zero(g_names);
    reset_to_zero(g_owner);
    reset_to_zero(g_production_text);
    reset_to_zero(g_purchasing_text);
}
