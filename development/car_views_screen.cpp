// The exterior and interior views: every mounted part of one side of the
// current car at once, each in its panel (name in the rule colour, icon,
// level or wear, condition), the chief mechanic beside the interior's, and
// repair all with its total.
#include <algorithm>
#include <cstdio>

#include "content/resources.h"
#include "development/car_workshop.h"
#include "development/part_datasheet.h"
#include "development/workshop_frame.h"
#include "development/workshop_layout.h"
#include "development/workshop_screens.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/resources.h"
#include "engine/sound_effects.h"
#include "platform/trace.h"
#include "world/car_usable.h"
#include "world/current_team.h"
#include "world/development_services.h"
#include "world/game_state.h"
#include "world/part_tables.h"
#include "screens/part_icons.h"
#include "world/players.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "development/development_state_reset.h"

namespace {

namespace CVL = workshop_layout;

// Element counts each view's screen run is given. Both views share 47 hotspots, the highest zone
// id, which is repair all.
constexpr int32_t kExteriorElements = 76, kInteriorElements = 79;
constexpr int32_t kViewsHotspots = 47;
// Used both as the role passed to find_team_engineer and as the index into kJobTitles, whose entry
// 4 is "Chief-Mechanic".
constexpr int32_t kChiefMechanic = 4;

// Entry i is the part kind in panel position i. The exterior fills 8 positions. The interior fills
// 7, and paint_mechanic uses the eighth position, panel_box(7).
constexpr int32_t kExteriorOrder[8] = {3, 12, 16, 11, 2, 14, 15, 13};
constexpr int32_t kInteriorOrder[7] = {9, 6, 5, 4, 10, 1, 7};
const char* const kJobTitles[6] = {"", "Chief-Designer", "Development Engineer", "Chief-Aerodynamic", "Chief-Mechanic",
                                   "Technical Director"};

// The zone of each panel and of each data sheet is its base id plus the panel index: panels
// 29..36, sheets 39..46. Each zone's click area is element 10 + id.
enum CarViewsZone : int32_t {
    kCarViewsEngineZone = 9,   // the exterior's ways to the engine and the gearbox
    kCarViewsGearboxZone = 10,
    kCarViewsTyresZone = 8,
    kCarViewsBackZone = 11,
    kCarViewsInteriorZone = 12,
    kCarViewsExteriorZone = 13,
    kCarViewsCarZone = 14,     // cars 14..16
    kCarViewsPanelZone = 29,   // 29..36
    kCarViewsSheetZone = 39,   // 39..46
    kCarViewsRepairAllZone = 47,
};
enum CarViewsElement : int32_t {
    kCarViewsIcon = 1,   // icons 1..8
    kCarViewsRepairAll = 9,
    kCarViewsTyres = 18,   // a button in the place of its zone's click area
    kCarViewsSheet = 70,
    kCarViewsMechanicPhoto = 71,
    kCarViewsConditionMarker = 72,   // the engine's, in the interior view
};
// The repair sound's sample slot (and key).
constexpr int32_t kViewsRepairSample = 20, kViewsRepairRate = 22'050, kViewsRepairVolume = 100;
constexpr int32_t kCarViewsZoneArea = 10;                                       // the click area of zone id at 10 + id

// Start value, restored by reset_car_views_screen_words. run_car_view and the draw functions
// overwrite it with the exterior or interior request.
int32_t g_view_code = 104;
// Indexed by part kind 0..kPartKinds. Holds the part mounted on g_setup_car for that kind, or 0
// when none is. It is refilled before every repaint and control update.
int32_t g_view_parts[kPartKinds + 1];

bool exterior() { return g_view_code == kRequestExteriorView; }
bool views_at_weekend() { return g_game_state == kStateRaceWeekend; }
int32_t panel_count() { return exterior() ? 8 : 7; }
int32_t panel_kind(int32_t i) { return exterior() ? kExteriorOrder[i] : kInteriorOrder[i]; }

void fill_view_parts() {
    for (int32_t kind = 0; kind <= kPartKinds; ++kind) g_view_parts[kind] = find_mounted_part(g_setup_car, kind);
}

void paint_panel(int32_t i) {
    const CVL::Box b = CVL::panel_box(i);
    const int32_t kind = panel_kind(i);
    const int32_t part = g_view_parts[kind];
    const PartRecord& p = g_parts[part];
    // The engine's marker is cleared on every paint of its panel, so an unmounted engine leaves no
    // old marker behind.
    if (kind == kPartEngine) clear_condition_marker(screen_el(kCarViewsConditionMarker));
    set_part_icon_frame(screen_el(kCarViewsIcon + i), p);
    write_text_centred(kInkGold, {b.x, b.y + 4, b.w, 16}, kPartKindNames[kind]);
    // An empty panel still has its icon set from record 0 and its kind name written. Name, level
    // and condition are left out.
    if (part == 0) {
        write_text_centred(kInkGrey, {b.x, b.y + CVL::kPanelLevelDy - 6, b.w, 14}, "not mounted");
        return;
    }
    char line[48];
    // The name is cut to 27 characters, then fitted to the panel width.
    std::snprintf(line, sizeof line, "%.27s", p.name);
    fit_numbered_name(line, CVL::kPanelTextWidth, g_font_d_widths);
    write_text_centred(part_breaks_rules(p) ? kInkRed : kInkWhite, {b.x, b.y + CVL::kPanelLevelDy - 12, b.w, 12}, line);
    if (kind == kPartEngine) {
        // Wear is distance as a percentage of life distance. For example, 3000 of 4000 gives 75,
        // and a zero life counts as 100. The text is clamped to 0..100, and the bar turns red from
        // 80.
        const int32_t wear = p.life_distance > 0 ? static_cast<int32_t>(100LL * p.distance / p.life_distance) : 100;
        std::snprintf(line, sizeof line, "Wear %d%%", std::clamp(wear, 0, 100));
        write_text(kInkGold, b.x + 6, b.y + CVL::kPanelLevelDy + 2, line);
        paint_bar({b.x + 60, b.y + CVL::kPanelLevelDy + 3, 80, 6}, wear, 100, wear >= 80 ? kInkRed : kInkGold);
    } else {
        // The precision takes that many stars from the string, so quality 3 prints "Level ***".
        // Quality is clamped to 0..5, so a negative quality prints no stars.
        std::snprintf(line, sizeof line, "Level %.*s", std::clamp(p.quality, 0, 5), "*****");
        write_text(kInkGold, b.x + 6, b.y + CVL::kPanelLevelDy + 2, line);
    }
    if (kind == kPartEngine) {
        // The engine's condition on a scale marker.
        show_condition_marker(screen_el(kCarViewsConditionMarker), b.x + 40, b.y + CVL::kPanelGaugeDy - 2, p.condition);
        plat::trace("car-view", "engine condition marker %d", screen_el(kCarViewsConditionMarker).value);
    } else {
        // Other parts show a condition bar that is red below 50, with the percentage under it.
        paint_bar({b.x + 40, b.y + CVL::kPanelGaugeDy, 100, 8}, p.condition, 100, p.condition < 50 ? kInkRed : kInkGreen);
        std::snprintf(line, sizeof line, "%d%%", p.condition);
        write_text(kInkWhite, b.x + 6, b.y + CVL::kPanelGaugeDy + 12, line);
    }
    // The tank capacity is written only when the part's design index is inside the design table,
    // 1..kDesignSlots-1.
    if (kind == kPartFuelTank && p.design >= 1 && p.design < kDesignSlots) {
        std::snprintf(line, sizeof line, "Tank capacity %d", g_designs[p.design].attribute_rating);
        write_text(kInkWhite, b.x + 6, b.y + CVL::kPanelGaugeDy + 24, line);
    }
}

// Fills the interior's eighth panel position. The photo frame falls back to 0 when the team has no
// chief mechanic or the photo number lies outside the loaded frames.
void paint_mechanic() {
    const CVL::Box b = CVL::panel_box(7);
    const int32_t team = current_team_or_none();
    const int32_t who = team ? find_team_engineer(team, kChiefMechanic) : 0;
    ScreenElement& photo = screen_el(kCarViewsMechanicPhoto);
    const bool known = who >= 1 && who <= kEngineerCount;
    const int32_t face = known ? g_engineers[who].photo : 0;
    set_element_frame(photo, face >= 1 && face <= photo.frame_count ? face : 0);
    // A team without a chief mechanic: the panel stays empty.
    if (!known) return;
    const EngineerRecord& e = g_engineers[who];
    char line[48];
    std::snprintf(line, sizeof line, "%s", e.name);
    fit_person_name(line, CVL::kPanelTextWidth, g_font_d_widths);
    write_text_centred(kInkGold, {b.x, b.y + 4, b.w, 16}, kJobTitles[kChiefMechanic]);
    write_text_centred(kInkWhite, {b.x, b.y + 104, b.w, 12}, line);
    std::snprintf(line, sizeof line, "%.*s", std::clamp(e.quality, 0, 5), "*****");
    write_text_centred(kInkGold, {b.x, b.y + 120, b.w, 12}, line);
}

// The side's repair total: the parts' repair costs, the engine's only when
// it is damaged; the engine counts at the price the repair charges, after
// its supplier's share, so the total is what repair all takes.
int32_t view_repair_total() {
    // Summed in 64 bits and capped at 2 000 000 000, so the result fits an int32_t.
    int64_t total = 0;
    for (int32_t i = 0; i < panel_count(); ++i) {
        const int32_t part = g_view_parts[panel_kind(i)];
        if (part == 0 || g_parts[part].condition >= 100) continue;
        total += repair_charge(part);
    }
    return static_cast<int32_t>(std::min<int64_t>(total, 2'000'000'000));
}

// The mounted parts are refreshed first, then the clean picture is painted and every text is
// written over it.
void views_repaint() {
    fill_view_parts();
    paint_clean_picture();
    char title[48];
    std::snprintf(title, sizeof title, "%s", g_setup_car == 3 ? "Spare car" : g_setup_car == 2 ? "Car 2" : "Car 1");
    write_text(kInkGold, 330, 24, title);
    // The view's caption and the car shown latched.
    screen_el(kCarViewsZoneArea + kCarViewsInteriorZone).param[0] = exterior() ? 0 : 1;
    screen_el(kCarViewsZoneArea + kCarViewsExteriorZone).param[0] = exterior() ? 1 : 0;
    for (int32_t car = 1; car <= 3; ++car) screen_el(kCarViewsZoneArea + kCarViewsCarZone + car - 1).param[0] = car == g_setup_car ? 1 : 0;
    for (int32_t i = 0; i < panel_count(); ++i) paint_panel(i);
    if (!exterior()) paint_mechanic();
    // At the weekend no total is written, matching the covered repair-all button.
    if (!views_at_weekend()) {
        const int32_t total = view_repair_total();
        char money[kFormatBufferSize] = "";
        // A zero total leaves the string empty, so nothing shows under the button.
        if (total > 0) format_money(money, total);
        write_text_centred(kInkGold, {CVL::kRepairAll.x, CVL::kRepairTotalY, CVL::kRepairAll.w, 10}, money);
        plat::trace("car-view", "%d car %d total %d", g_view_code, g_setup_car, total);
    }
    present_repaint(exterior() ? kExteriorElements : kInteriorElements);
}

void views_update_controls() {
    for (int32_t car = 1; car <= 3; ++car)
        set_hotspots_active(is_car_usable(car) ? 1 : 0, kCarViewsCarZone + car - 1, kCarViewsCarZone + car - 1);
    ScreenElement& all = screen_el(kCarViewsRepairAll);
    // At the weekend the button is covered and takes no press.
    if (views_at_weekend()) make_picture_element(all);
    else make_push_button(all, kCarViewsRepairAllZone);
    set_element_frame(all, views_at_weekend() ? 3 : 1);
    all.hidden = 0;
    mark_element_dirty(all);
    set_hotspots_active(views_at_weekend() ? 0 : 1, kCarViewsRepairAllZone, kCarViewsRepairAllZone);
    // The tyre sets are the weekend's: elsewhere the button takes no press.
    set_workshop_button(kCarViewsTyres, kCarViewsTyresZone, CVL::kViewTyres, "car view", views_at_weekend());
    // Panel zones are live only while a car is selected.
    set_hotspots_active(g_setup_car != 0 ? 1 : 0, kCarViewsPanelZone, kCarViewsPanelZone + panel_count() - 1);
    // Parts are refreshed before the sheet hotspots, so each data button is live exactly when its
    // panel holds a mounted part.
    fill_view_parts();
    for (int32_t i = 0; i < panel_count(); ++i)
        set_hotspots_active(g_view_parts[panel_kind(i)] != 0 ? 1 : 0, kCarViewsSheetZone + i, kCarViewsSheetZone + i);
}

// A control in the place of its zone's click area.
ScreenElement& views_control(int32_t id, uint32_t sprites, const CVL::Box& b) {
    return place_workshop_control(kCarViewsZoneArea + id, id, sprites, b, "car view");
}

// Builds the panels, the interior's marker and photo, and the fixed buttons. It then moves
// g_setup_car to a usable car before the controls and the first paint read it.
void build_view(uint32_t picture, int32_t /*elements*/) {
    open_workshop_fonts();
    load_clean_picture(picture);
    for (int32_t i = 0; i < panel_count(); ++i) {
        const CVL::Box b = CVL::panel_box(i);
        ScreenElement& icon = screen_el(kCarViewsIcon + i);
        load_sprite_set(icon, rsc::part_icons, 0);
        make_picture_element(icon);
        place_element(icon, b.x + CVL::kPanelIconDx, b.y + CVL::kPanelIconDy, 1, 0);
        // The panel's click zone runs from its top down to the data button's Y offset, so it stops
        // above that button.
        make_zone(kCarViewsZoneArea + kCarViewsPanelZone + i, kCarViewsPanelZone + i, {b.x, b.y, b.w, CVL::kPanelSheet.y},
                  1);
        // The panel's data sheet: a push button, live while the panel holds a part.
        make_push_button(views_control(kCarViewsSheetZone + i, rsc::car_view_sheet_btn,
                                       {b.x + CVL::kPanelSheet.x, b.y + CVL::kPanelSheet.y, CVL::kPanelSheet.w,
                                        CVL::kPanelSheet.h}),
                         kCarViewsSheetZone + i);
        // Sheet buttons start off. views_update_controls turns on those whose panel holds a part.
        set_hotspots_active(0, kCarViewsSheetZone + i, kCarViewsSheetZone + i);
    }
    load_sample(kViewsRepairSample, kMainResourceFile, rsc::part_repair_sound);
    ScreenElement& photo = screen_el(kCarViewsMechanicPhoto);
    // The condition markers are opened here and closed in views_close_view only for the interior
    // view.
    if (!exterior()) open_condition_markers();
    if (!exterior()) {
        const CVL::Box m = CVL::panel_box(7);
        load_sprite_set_from(photo, g_resource_files[kUserResourceFile], rsc::engineer_photos50, 0);
        place_element(photo, m.x + CVL::kMechanicPhotoDx, m.y + CVL::kMechanicPhotoDy, 1, 0);
        make_picture_element(photo);
    }
    ScreenElement& all = screen_el(kCarViewsRepairAll);
    load_sprite_set(all, rsc::car_view_repair_all, 0);
    place_element(all, CVL::kRepairAll.x, CVL::kRepairAll.y, 1, 1);
    make_push_button(all, kCarViewsRepairAllZone);
    set_hotspot_rect(kCarViewsRepairAllZone, "car view", CVL::kRepairAll.x, CVL::kRepairAll.y,
                     CVL::kRepairAll.x + CVL::kRepairAll.w - 1, CVL::kRepairAll.y + CVL::kRepairAll.h - 1, 1);
    ScreenElement& tyres = screen_el(kCarViewsTyres);
    load_sprite_set(tyres, rsc::car_view_tyres, 0);
    place_element(tyres, CVL::kViewTyres.x, CVL::kViewTyres.y, 1, 1);
    // The engine and gearbox zones are live only in the exterior view.
    make_zone(kCarViewsZoneArea + kCarViewsEngineZone, kCarViewsEngineZone, CVL::kViewEngine, exterior() ? 1 : 0);
    make_zone(kCarViewsZoneArea + kCarViewsGearboxZone, kCarViewsGearboxZone, CVL::kViewGearbox, exterior() ? 1 : 0);
    make_push_button(views_control(kCarViewsBackZone, rsc::car_view_btn_back, CVL::kViewBack), kCarViewsBackZone);
    // The views are caption buttons (the other view's takes the press), the
    // cars select buttons.
    for (auto [id, caption, box] : {std::tuple{kCarViewsInteriorZone, "INTERIOR", CVL::kViewInterior},
                                    std::tuple{kCarViewsExteriorZone, "EXTERIOR", CVL::kViewExterior}}) {
        ScreenElement& e = views_control(id, rsc::car_view_caption_rim, box);
        make_caption_button(e, id, 0, caption, box.x, box.y + box.h / 2 - 4, box.w, kCaptionFontD, 1);
    }
    // Only the other view's caption takes a press.
    set_hotspots_active(exterior() ? 1 : 0, kCarViewsInteriorZone, kCarViewsInteriorZone);
    set_hotspots_active(exterior() ? 0 : 1, kCarViewsExteriorZone, kCarViewsExteriorZone);
    for (int32_t car = 0; car < 3; ++car)
        make_select_button(views_control(kCarViewsCarZone + car, rsc::car_view_car_rim, CVL::kViewCar[car]),
                           kCarViewsCarZone + car, 0);
    // Moves g_setup_car to a usable car, starting from the current one, before controls and
    // painting read it.
    g_setup_car = find_next_usable_car(g_setup_car);
    views_update_controls();
    views_repaint();
}

void views_close_view() {
    if (!exterior()) close_condition_markers();
    close_workshop_fonts();
    unload_sample(kViewsRepairSample);
    // All eight icon elements are freed, including the eighth, which the interior view never
    // loads.
    for (int32_t i = 0; i < 8; ++i) free_element_frames(screen_el(kCarViewsIcon + i), kPartIconFrames);
    free_all_screen_element_frames();
}

// A panel click ends the view with that panel's part kind as the next request. A sheet click opens
// the part's data sheet in place. Car selection and repair all stay in the view and repaint it.
void on_view_click(int32_t id) {
    if (id >= kCarViewsPanelZone && id < kCarViewsPanelZone + panel_count()) {
        end_workshop_screen(panel_kind(id - kCarViewsPanelZone));
        return;
    }
    if (id >= kCarViewsSheetZone && id < kCarViewsSheetZone + panel_count()) {
        // The sheet hangs from a top panel's Data button over the row below,
        // clear of that row's buttons; a bottom panel's stands on its row of
        // buttons: no button shows half under it.
        const int32_t i = id - kCarViewsSheetZone, part = g_view_parts[panel_kind(i)];
        // An empty panel, or an index outside the part table, opens no sheet.
        if (part < 1 || part >= kPartSlots) return;
        const CVL::Box b = CVL::panel_box(i);
        // x is kept so that the sheet's right edge stays on the screen. A panel below the first
        // row puts the sheet above its button, no higher than the top of the screen.
        const int32_t x = std::min(b.x + CVL::kPanelSheet.x, kScreenWidth - kDatasheetWidth);
        const int32_t y = b.y > CVL::panel_box(0).y
                              ? std::max(0, b.y + CVL::kPanelSheet.y - datasheet_height(g_parts[part].kind) - 2)
                              : b.y + CVL::kPanelSheet.y;
        open_workshop_sheet(kCarViewsSheet, part, x, y);
        return;
    }
    switch (id) {
    case kCarViewsBackZone: end_workshop_screen(0); return;
    case kCarViewsEngineZone:
    case kCarViewsGearboxZone:
        // The interior's own panels lead there; the exterior has these two.
        if (exterior()) end_workshop_screen(id == kCarViewsEngineZone ? kPartEngine : kPartGearbox);
        return;
    case kCarViewsTyresZone:
        // Outside the weekend the tyre button takes no press, as set in views_update_controls.
        if (!views_at_weekend()) return;
        press_workshop_button(kCarViewsTyres);
        plat::trace("car-view", "%d tyre sets car %d", g_view_code, g_setup_car);
        end_workshop_screen(kTyreSetsRequest);
        return;
    case kCarViewsInteriorZone:
        if (exterior()) end_workshop_screen(kRequestInteriorView);
        return;
    case kCarViewsExteriorZone:
        if (!exterior()) end_workshop_screen(kRequestExteriorView);
        return;
    case kCarViewsCarZone:
    case kCarViewsCarZone + 1:
    case kCarViewsCarZone + 2:
        // Clicks on an unusable car are ignored. A usable one becomes the shown car and falls
        // through to the update and repaint.
        if (!is_car_usable(id - kCarViewsCarZone + 1)) return;
        g_setup_car = id - kCarViewsCarZone + 1;
        break;
    case kCarViewsRepairAllZone: {
        // Repair all is refused at the weekend or with no car. The sound plays only when
        // repair_view_part reports something repaired across the side's panels.
        if (views_at_weekend() || g_setup_car == 0) return;
        int32_t repaired = 0;
        for (int32_t i = 0; i < panel_count(); ++i) repaired += repair_view_part(g_view_parts[panel_kind(i)]);
        if (repaired > 0) play_sample(kViewsRepairSample, kViewsRepairSample, kViewsRepairRate, 0, kViewsRepairVolume);
        plat::trace("car-view", "repair all car %d repaired %d", g_setup_car, repaired);
        break;
    }
    default: return;
    }
    // Reached only after a car change or a repair. Controls go first, so the repaint reads the
    // same refreshed parts.
    views_update_controls();
    views_repaint();
}

// The two views share build, click, close and repaint. They differ in request code, name, element
// count and picture.
const WorkshopScreen kViewsExteriorView = {kRequestExteriorView, "exterior_view", kExteriorElements, kViewsHotspots,
                                           rsc::e55a_picture, build_view, on_view_click, views_close_view, views_repaint};
const WorkshopScreen kInteriorView = {kRequestInteriorView, "interior_view", kInteriorElements, kViewsHotspots,
                                      rsc::e55b_picture, build_view, on_view_click, views_close_view, views_repaint};

} // namespace

// Any code other than the exterior request opens the interior view.
int32_t run_car_view(int32_t code) {
    g_view_code = code == kRequestExteriorView ? kRequestExteriorView : kRequestInteriorView;
    return run_workshop_screen(exterior() ? kViewsExteriorView : kInteriorView);
}

// The view code is set before the build, so every exterior() test inside build_view follows the
// requested view.
void draw_car_exterior_screen(uint32_t picture, int32_t element_count) {
    g_view_code = kRequestExteriorView;
    build_view(picture, element_count);
}
void draw_car_interior_screen(uint32_t picture, int32_t element_count) {
    g_view_code = kRequestInteriorView;
    build_view(picture, element_count);
}
void on_car_view_click(ScreenElement* element, int32_t id) {
    (void)element;
    on_view_click(id);
}
void close_car_view_screen() { views_close_view(); }

// Restores the start-up view code and empties the mounted-part table.
void reset_car_views_screen_words() {
    g_view_code = 104;
    reset_to_zero(g_view_parts);
}
