#include "office/supplier_contract_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "office/advert_areas.h"
#include "office/office_text.h"
#include "office/sponsor_layout.h"
#include "office/sponsor_offer.h"
#include "office/sponsor_screen_kit.h"
#include "office/supplier_contracts.h"
#include "platform/trace.h"
#include "world/contracts.h"
#include "world/game_clock.h"
#include "world/hub_words.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/season.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace {

namespace SC = sponsor_layout;

enum SupplierZone : int32_t {
    kSupplierLeaveZone = 1,
    kSupplierLeave2Zone = 2,
    kSupplierNotebookZone = 3,
    kSupplierTestDriveZone = 4,
    kSupplierSelectZone = 5,
    kSupplierPromiseZone = 6,
    kSupplierOfferZone = 7,
    kSupplierEndZone = 8,
    kSupplierSignZone = 9,
    kSupplierPrevZone = 10,
    kSupplierNextZone = 11,
    kSupplierPeriodUpZone = 12,
    kSupplierPeriodDownZone = 13,
    kSupplierDayZone = 14,
    kSupplierMonthZone = 15,
    kSupplierTabFirstZone = 16,   // 16..19
    kSupplierPromiseCancelZone = 20,
    kSupplierPromiseConfirmZone = 21,
    kSupplierRacesUpZone = 22,
    kSupplierRacesDownZone = 23,
    kSupplierPointsUpZone = 24,
    kSupplierPointsDownZone = 25,
    kSupplierScrollZone = 27,   // its element is its zone's
};
constexpr int32_t kSupplierHotspots = 30;
// The leave, notebook and test drive buttons, the arrows and the promise's
// controls are the elements of their zones.
enum SupplierElement : int32_t {
    kSupplierKind = 28,
    kSupplierButtons = 29,   // select, promise, offer, end, sign at 29..33
    kSupplierPanel = 34,
    kSupplierDate = 35,
    kSupplierDescription = 36,
};
// A held arrow of the promise steps again after half a second, then every
// fifth frame.
constexpr int32_t kPromiseRepeatDelay = 30, kPromiseRepeatPeriod = 4;
constexpr int32_t kSupplierScreenMaterials = 4;
constexpr int32_t kDescriptionWidth = 320;

bool g_supplier_panel_open = false;
// The promise being made on the open panel; the supplier's answer goes on
// from the one confirmed before until Confirm or Cancel.
PointsPromise g_panel_promise{};
uint32_t g_supplier_picture = 0;
bool g_supplier_desk_open = false;   // built and not closed: a build now is the desk built again

const SponsorRecord* supplier_sponsor_record(int32_t i) { return i >= 1 && i <= kSponsorCount ? &g_sponsors[i] : nullptr; }

int32_t supplier_by_location(int32_t site, int32_t headquarters, int32_t session) {
    if (g_location_mode == kInSession) return session;
    return g_location_mode == kAtDevelopmentSite ? site : headquarters;
}

struct ButtonStates {
    bool select, promise, offer, end, sign;
};

ButtonStates button_states() {
    ButtonStates b{};
    if (g_supplier.existing) {
        b.end = g_season_ended != 0;
    } else if (g_supplier.selected != 0) {
        b.promise = true;
        b.offer = g_supplier.kind != kSupplierScreenMaterials && !g_supplier.offer_accepted;
        b.sign = g_supplier.offer_accepted != 0 || g_supplier.kind == kSupplierScreenMaterials;
    } else {
        b.select = shown_supplier() != 0 && g_supplier.answer < 5;
    }
    return b;
}

// The shown answer and months after every change; an answer of 5 drops the selection.
void refresh_answer() {
    g_supplier.answer = compute_supplier_answer();
    if (g_supplier.answer >= 5 && g_supplier.selected != 0 && !g_supplier.existing) clear_supplier_selection();
    if (g_supplier.existing) {
        const SponsorRecord* s = supplier_sponsor_record(g_supplier.selected);
        g_offer.months = s != nullptr ? std::max(0, s->period_months) : 0;
        g_offer.period = running_supplier_period(g_supplier.selected);
    } else {
        g_offer.period = std::clamp(g_offer.period, 1, 2);
        g_offer.months = std::max(0, offer_contract_months(g_offer.period));
    }
}

void supplier_rect_hotspot(int32_t id, const SC::Rect& r, int32_t active) { set_sponsor_hotspot(id, r, active); }

void lay_out_supplier_hotspots(const ButtonStates& b) {
    set_hotspots_active(0, 1, kSupplierHotspots);
    const int32_t closed = g_supplier_panel_open ? 0 : 1;
    supplier_rect_hotspot(kSupplierLeaveZone, SC::kRoomLeave, closed);
    supplier_rect_hotspot(kSupplierLeave2Zone, SC::kRoomLeave2, closed);
    supplier_rect_hotspot(kSupplierNotebookZone, SC::kSupplierNotebook, closed);
    supplier_rect_hotspot(kSupplierTestDriveZone, SC::kSupplierTestDrive, closed);
    supplier_rect_hotspot(kSupplierSelectZone, SC::kSupplierSelect, closed && b.select);
    supplier_rect_hotspot(kSupplierPromiseZone, SC::kSupplierPromise, closed && b.promise);
    supplier_rect_hotspot(kSupplierOfferZone, SC::kSupplierOffer, closed && b.offer);
    supplier_rect_hotspot(kSupplierEndZone, SC::kSupplierEnd, closed && b.end);
    supplier_rect_hotspot(kSupplierSignZone, SC::kSupplierSign, closed && b.sign);
    supplier_rect_hotspot(kSupplierPrevZone, SC::kSupplierPrev, closed);
    supplier_rect_hotspot(kSupplierNextZone, SC::kSupplierNext, closed);
    supplier_rect_hotspot(kSupplierPeriodUpZone, SC::kSupplierPeriodUp, closed);
    supplier_rect_hotspot(kSupplierPeriodDownZone, SC::kSupplierPeriodDown, closed);
    set_date_zones_active(screen_el(kSupplierDate), closed);
    for (int32_t k = 0; k < 4; ++k)
        supplier_rect_hotspot(kSupplierTabFirstZone + k,
                     {SC::kSupplierTabX, SC::kSupplierTabY[k], SC::kSupplierTabX + SC::kSupplierTabW - 1,
                      SC::kSupplierTabY[k] + SC::kSupplierTabH - 1},
                     closed);
    const int32_t open = g_supplier_panel_open ? 1 : 0;
    supplier_rect_hotspot(kSupplierPromiseCancelZone, SC::kPromiseCancel, open);
    supplier_rect_hotspot(kSupplierPromiseConfirmZone, SC::kPromiseConfirm, open);
    supplier_rect_hotspot(kSupplierRacesUpZone, SC::kPromiseRacesUp, open);
    supplier_rect_hotspot(kSupplierRacesDownZone, SC::kPromiseRacesDown, open);
    supplier_rect_hotspot(kSupplierPointsUpZone, SC::kPromisePointsUp, open);
    supplier_rect_hotspot(kSupplierPointsDownZone, SC::kPromisePointsDown, open);
}

// Select is a select button (drawn pressed while it latches), the others
// push buttons; a button that cannot act shows its inert frame.
void show_supplier_button(int32_t k, bool active) {
    const int32_t element = kSupplierButtons + k, id = kSupplierSelectZone + k;
    ScreenElement& e = screen_el(element);
    if (k != 0) {
        show_switch_button(element, id, active);
        return;
    }
    if (active) make_select_button(e, id, 0);
    else make_static_image(e);
    e.frame = active ? 2 : 3;
    e.hidden = 0;
    e.dirty = 1;
}

// The promise's controls live while its panel is open.
void show_promise_controls(bool open) {
    for (int32_t id = kSupplierPromiseCancelZone; id <= kSupplierPointsDownZone; ++id) {
        ScreenElement& e = screen_el(id);
        e.hidden = open ? 0 : kHiddenNoMessages;
        e.dirty = 1;
    }
}

// The open promise is part of the picture, its numbers on it as they are
// stepped: drawn over the panel each frame draws, they would go with the
// next frame.
void paint_promise_panel() {
    ScreenElement& panel = screen_el(kSupplierPanel);
    make_static_image(panel);
    place_element(panel, SC::kPromisePanel.x, SC::kPromisePanel.y, 1, 0);
    draw_element(g_work_buffer, panel);
    make_click_area(panel, 255);
    char p[16];
    std::snprintf(p, sizeof p, "%d", g_panel_promise.races);
    draw_sponsor_text(kSponsorTextColour, SC::kPromisePanel.x + 12, SC::kPromisePanel.y + 44, p);
    std::snprintf(p, sizeof p, "%d", g_panel_promise.points);
    draw_sponsor_text(kSponsorTextColour, SC::kPromisePanel.x + 100, SC::kPromisePanel.y + 44, p);
}

void paint_supplier_screen() {
    load_picture(g_work_buffer, kMainResourceFile, g_supplier_picture);
    const int32_t shown = shown_supplier();
    if (const SponsorRecord* s = supplier_sponsor_record(shown)) {
        stamp_sponsor_stars(106, 155, s->level);
        // The supplier's present mood; the answer below keeps the one its
        // contract was signed with.
        stamp_sponsor_face(114, 99, s->mood);
        stamp_sponsor_logo(s->small_logo_picture, 168, 101);
    } else {
        draw_sponsor_text(kSponsorTextColour, SC::kDescriptionX, SC::kDescriptionY + 160, "No supplier of this kind is free.");
    }
    if (const SponsorRecord* s = supplier_sponsor_record(g_supplier.selected)) {
        stamp_sponsor_stars(106, 269, s->level);
        stamp_sponsor_face(114, 213, g_supplier.answer);
        stamp_sponsor_logo(s->small_logo_picture, 168, 215);
        stamp_sponsor_logo(s->small_logo_picture, 469, 66);
        draw_sponsor_text(kSponsorTextColour, 500, 70, g_supplier.existing ? "Under contract" : "Selected");
    }
    char s[32];
    std::snprintf(s, sizeof s, "%d", g_offer.months);
    draw_sponsor_text(kSponsorTextColour, 130, 292, s);
    // The list's scroll bar rests while a promise is being made.
    ScreenElement& scroll = screen_el(kSupplierScrollZone);
    scroll.hidden = g_supplier_panel_open ? kHiddenNoMessages : 0;
    set_scrollbar_position(scroll, g_supplier.count, g_supplier.position);
    if (g_supplier.promised || g_supplier_panel_open) {
        const PointsPromise& shown_promise = g_supplier_panel_open ? g_panel_promise : g_supplier.promise;
        std::snprintf(s, sizeof s, "%d races, %d points", shown_promise.races, shown_promise.points);
        draw_sponsor_text(kSponsorTextColour, 30, 318, s);
    }
    constexpr int32_t kKindFrame[5] = {0, 1, 4, 3, 2};
    make_static_image(screen_el(kSupplierKind));
    place_element(screen_el(kSupplierKind), 114, 56, kKindFrame[std::clamp(g_supplier.kind, 1, 4)], 1);
    if (g_supplier_panel_open) paint_promise_panel();
    save_screen_background();
    // The self-description of the shown supplier once it is selected (only
    // the title before): value the supplier, p1 the kind, p9 its answer.
    ScreenElement& description = screen_el(kSupplierDescription);
    description.value = g_supplier.selected != 0 ? shown : 0;
    plat::trace("suppliers", "shown %d, selected %d, described %d", shown, g_supplier.selected, description.value);
    param_of(description, 1) = g_supplier.kind;
    param_of(description, 9) = g_supplier.answer;
    mark_element_dirty(description);
    set_element_date(screen_el(kSupplierDate), g_date);
    screen_el(kSupplierDate).dirty = 1;
    const ButtonStates b = button_states();
    show_supplier_button(0, b.select);
    show_supplier_button(1, b.promise);
    show_supplier_button(2, b.offer);
    show_supplier_button(3, b.end);
    show_supplier_button(4, b.sign);
    // The promise's panel lies over the desk's buttons under it.
    if (g_supplier_panel_open)
        for (int32_t k = 0; k < 5; ++k) {
            ScreenElement& e = screen_el(kSupplierButtons + k);
            const bool under = e.x < SC::kPromisePanel.x + SC::kPromisePanel.w && e.y < SC::kPromisePanel.y + SC::kPromisePanel.h &&
                               e.x + e.width > SC::kPromisePanel.x && e.y + e.height > SC::kPromisePanel.y;
            if (under) e.hidden = kHiddenNoMessages;
        }
    for (int32_t id = kSupplierLeaveZone; id <= kSupplierPeriodDownZone; ++id)
        if (!element_has_behaviour(screen_el(id), kBehaviourClickArea)) screen_el(id).dirty = 1;
    show_promise_controls(g_supplier_panel_open);
    lay_out_supplier_hotspots(b);
    redraw_all_dirty_elements(42);
    present_screen();
    redraw_mouse_cursor();
}

void supplier_control(int32_t id, uint32_t sprites, const SC::Rect& r) { load_sponsor_control(id, sprites, r.x1, r.y1); }

// The desk's controls, made once: a repaint keeps a held arrow repeating.
void build_supplier_controls() {
    supplier_control(kSupplierLeaveZone, rsc::rooms_leave_push, SC::kRoomLeave);
    supplier_control(kSupplierLeave2Zone, rsc::rooms_back_push, SC::kRoomLeave2);
    supplier_control(kSupplierNotebookZone, rsc::supplier_notebook_push, SC::kSupplierNotebook);
    supplier_control(kSupplierTestDriveZone, rsc::supplier_test_drive_push, SC::kSupplierTestDrive);
    for (int32_t id = kSupplierLeaveZone; id <= kSupplierTestDriveZone; ++id) make_push_button(screen_el(id), id);
    static const uint32_t kButtonSprites[5] = {rsc::supplier_select_push, rsc::supplier_promise_push, rsc::supplier_offer_push,
                                               rsc::supplier_end_push, rsc::supplier_sign_push};
    static const SC::Rect kButtonRects[5] = {SC::kSupplierSelect, SC::kSupplierPromise, SC::kSupplierOffer, SC::kSupplierEnd,
                                             SC::kSupplierSign};
    for (int32_t k = 0; k < 5; ++k) supplier_control(kSupplierButtons + k, kButtonSprites[k], kButtonRects[k]);
    // The list's and the period's arrows act at the press.
    supplier_control(kSupplierPrevZone, rsc::sponsor_arrow_left, SC::kSupplierPrev);
    supplier_control(kSupplierNextZone, rsc::sponsor_arrow_right, SC::kSupplierNext);
    supplier_control(kSupplierPeriodUpZone, rsc::sponsor_arrow_up, SC::kSupplierPeriodUp);
    supplier_control(kSupplierPeriodDownZone, rsc::sponsor_arrow_down, SC::kSupplierPeriodDown);
    for (int32_t id = kSupplierPrevZone; id <= kSupplierPeriodDownZone; ++id) make_press_button(screen_el(id), id);
    // The kind tabs: areas of the folder's edge.
    for (int32_t k = 0; k < 4; ++k) make_click_area(screen_el(kSupplierTabFirstZone + k), kSupplierTabFirstZone + k);
    // The promise: cancel and confirm, and its figures' arrows that repeat
    // while held; hidden while the panel is closed.
    supplier_control(kSupplierPromiseCancelZone, rsc::promise_cancel_push, SC::kPromiseCancel);
    supplier_control(kSupplierPromiseConfirmZone, rsc::promise_confirm_push, SC::kPromiseConfirm);
    make_push_button(screen_el(kSupplierPromiseCancelZone), kSupplierPromiseCancelZone);
    make_push_button(screen_el(kSupplierPromiseConfirmZone), kSupplierPromiseConfirmZone);
    supplier_control(kSupplierRacesUpZone, rsc::sponsor_arrow_up, SC::kPromiseRacesUp);
    supplier_control(kSupplierRacesDownZone, rsc::sponsor_arrow_down, SC::kPromiseRacesDown);
    supplier_control(kSupplierPointsUpZone, rsc::sponsor_arrow_up, SC::kPromisePointsUp);
    supplier_control(kSupplierPointsDownZone, rsc::sponsor_arrow_down, SC::kPromisePointsDown);
    for (int32_t id = kSupplierRacesUpZone; id <= kSupplierPointsDownZone; ++id)
        make_repeat_button(screen_el(id), id, kPromiseRepeatDelay, kPromiseRepeatPeriod);
    show_promise_controls(false);
}

void build_supplier_contract(uint32_t picture, int32_t element_count) {
    show_busy_cursor();
    g_supplier_picture = picture;
    g_supplier_panel_open = false;
    g_game_link.status_panel_shown = 0;
    load_sponsor_kit();
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), 255);
    build_supplier_controls();
    // Made once: made anew in a repaint it would forget a drag in progress.
    ScreenElement& scroll = screen_el(kSupplierScrollZone);
    load_sprite_set(scroll, rsc::supplier_scroll_thumb, 0);
    place_element(scroll, SC::kSupplierScroll.x1, SC::kSupplierScroll.y1, 1, 1);
    make_horizontal_scrollbar(scroll, kSupplierScrollZone, 1);
    load_sprite_set(screen_el(kSupplierKind), rsc::supplier_kind_pictures, 0);
    load_sprite_set(screen_el(kSupplierPanel), rsc::supplier_promise_panel, 0);
    // The date: a click lets a day or a month pass (the date text answers its
    // two hotspots itself).
    make_click_area(screen_el(kSupplierDayZone), 255);
    make_click_area(screen_el(kSupplierMonthZone), 255);
    ScreenElement& date = screen_el(kSupplierDate);
    place_element(date, SC::kRoomDate.x, SC::kRoomDate.y, 1, 1);
    make_date_advance_text(date, SC::kRoomDate.w, 8, 6, kSupplierDayZone, kSupplierMonthZone);
    make_supplier_text(screen_el(kSupplierDescription), SC::kDescriptionX, SC::kDescriptionY, kDescriptionWidth + 6,
                       SC::kDescriptionPanel.y2 - SC::kDescriptionY);
    // The selection a way out kept (to the supplier's offer and back, the
    // notebook, the test drive) is the one the screen starts from; entered
    // from the headquarters' desk it starts from none, and a selection an
    // earlier visit left goes as the leave buttons let it go. The desk is
    // one for the program: what another team's manager left at it (his
    // selection, his promise, the offer accepted for him) is not this one's.
    const bool other_team = g_supplier.team != g_current_team;
    if (!g_supplier_desk_open && (other_team || g_office_selection != g_supplier.selected)) clear_supplier_selection();
    // Areas chosen for a selection that is gone (left at the end of a turn)
    // are free again.
    if (!g_supplier_desk_open && g_supplier.selected == 0) free_selected_advert_areas();
    g_supplier.team = g_current_team;
    g_supplier_desk_open = true;
    if (!g_supplier.offer_accepted) g_offer.period = 1;
    build_supplier_list(std::clamp(g_supplier.kind, 1, 4));
    refresh_answer();
    reset_mouse_state();
    paint_supplier_screen();
    show_normal_cursor();
    plat::trace("suppliers", "open kind %d: %d listed, contract %d", g_supplier.kind, g_supplier.count,
                g_supplier.existing);
}

void close_supplier_contract(uint32_t /*picture*/) {
    g_office_selection = g_supplier.selected;
    g_supplier_desk_open = false;
    free_sponsor_kit();
    free_all_screen_element_frames();
}

void supplier_done(int32_t next) {
    g_next_screen = next;
    g_screen_done = 1;
}

// The right button leaves as the leave buttons do: an answer, an accepted
// offer and the areas chosen for it do not outlive the screen.
void leave_supplier_contract_by_right_button() {
    clear_supplier_selection();
    supplier_done(0);
}

} // namespace

void draw_supplier_description(ScreenElement& e) {
    const std::vector<std::string> lines = describe_supplier(e.value, param_of(e, 1), param_of(e, 9));
    const int32_t width = std::min(e.width, kDescriptionWidth);
    int32_t y = e.y;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Long lines are broken at a space to fit the text area; a word
        // longer than the area is cut.
        std::string rest = lines[i];
        while (!rest.empty() && y + 10 <= e.y + e.height) {
            std::string part = rest;
            while (measure_text_width(part.c_str(), g_font_d_widths) > width && part.find(' ') != std::string::npos)
                part = part.substr(0, part.rfind(' '));
            rest = part.size() < rest.size() ? rest.substr(part.size() + 1) : "";
            char shown[160];
            std::snprintf(shown, sizeof shown, "%s", part.c_str());
            cut_office_text(shown, width);
            draw_sponsor_text(kSponsorTextColour, e.x, y, shown);
            y += 10;
        }
        if (i == 0) y += 10;   // the title stands apart
    }
}

void on_supplier_contract_click(ScreenElement* /*element*/, int32_t id) {
    plat::trace("suppliers", "click %d", id);
    switch (id) {
    case kSupplierLeaveZone:
    case kSupplierLeave2Zone:
        clear_supplier_selection();
        supplier_done(0);
        return;
    case kSupplierNotebookZone:
        supplier_done(supplier_by_location(kSiteNotebookScreen, kHqNotebookScreen, kWeekendNotebookScreen));
        return;
    case kSupplierTestDriveZone:
        supplier_done(supplier_by_location(kSiteTestDriveScreen, kHqTestDriveScreen, kWeekendOverviewScreen));
        return;
    case kSupplierSelectZone: select_shown_supplier(); break;
    case kSupplierPromiseZone:
        if (const SponsorRecord* s = supplier_sponsor_record(g_supplier.selected)) {
            // The panel opens afresh, on one race at the least points.
            g_panel_promise = open_points_promise(s->level);
            g_supplier_panel_open = true;
        }
        break;
    case kSupplierOfferZone:
        g_courted_sponsor = g_supplier.selected;
        g_offer.answer = g_supplier.answer;
        supplier_done(kSupplierOffersScreen);
        return;
    case kSupplierEndZone: end_supplier_contract(); break;
    case kSupplierSignZone:
        if (sign_supplier_contract()) plat::trace("suppliers", "signed kind %d", g_supplier.kind);
        break;
    case kSupplierPrevZone:
    case kSupplierNextZone: {
        const int32_t to = g_supplier.position + (id == kSupplierNextZone ? 1 : -1);
        if (g_supplier.existing || to < 0 || to >= g_supplier.count) return;
        clear_supplier_selection();
        g_supplier.position = to;
        break;
    }
    case kSupplierScrollZone: {
        const int32_t to = std::clamp(param_of(screen_el(kSupplierScrollZone), 4), 0, std::max(0, g_supplier.count - 1));
        if (to == g_supplier.position) break;
        if (!g_supplier.existing) clear_supplier_selection();
        g_supplier.position = to;
        break;
    }
    case kSupplierPeriodUpZone:
    case kSupplierPeriodDownZone: step_supplier_period(id == kSupplierPeriodUpZone ? 1 : -1); break;
    case kSupplierDayZone:
    case kSupplierMonthZone:
        // Time passed: the selection goes and the list is read again.
        clear_supplier_selection();
        build_supplier_list(g_supplier.kind);
        break;
    case kSupplierPromiseCancelZone:
        g_supplier_panel_open = false;
        g_supplier.promised = 0;
        break;
    case kSupplierPromiseConfirmZone: {
        // Against the answer shown before the panel opened: a changed one
        // withdraws an accepted offer.
        g_supplier_panel_open = false;
        g_supplier.promised = 1;
        g_supplier.promise = g_panel_promise;
        const int32_t answer = std::clamp(grade_points_promise(g_supplier.selected, g_supplier.promise), 1, 5);
        plat::trace("suppliers", "promise %d races %d points: answer %d, was %d", g_supplier.promise.races,
                    g_supplier.promise.points, answer, g_supplier.answer);
        if (answer != g_supplier.answer && g_supplier.kind != kSupplierScreenMaterials) g_supplier.offer_accepted = 0;
        break;
    }
    case kSupplierRacesUpZone:
    case kSupplierRacesDownZone:
    case kSupplierPointsUpZone:
    case kSupplierPointsDownZone:
        if (id == kSupplierRacesUpZone || id == kSupplierRacesDownZone)
            step_promised_races(g_panel_promise, id == kSupplierRacesUpZone ? 1 : -1);
        else step_promised_points(g_panel_promise, id == kSupplierPointsUpZone ? 1 : -1);
        plat::trace("suppliers", "on the panel %d races %d points", g_panel_promise.races, g_panel_promise.points);
        break;
    default:
        if (id >= kSupplierTabFirstZone && id < kSupplierTabFirstZone + 4) {
            clear_supplier_selection();
            g_supplier.position = 0;
            g_supplier.kind = id - kSupplierTabFirstZone + 1;
            g_supplier.offer_accepted = g_supplier.kind == kSupplierScreenMaterials ? 1 : 0;
            build_supplier_list(g_supplier.kind);
            break;
        }
        return;
    }
    refresh_answer();
    paint_supplier_screen();
}

int32_t run_supplier_contract_screen(uint32_t picture, int32_t code) {
    plat::trace("screen", "%d supplier contract 0x%X", code, picture);
    HubScreenPlan plan =
        make_hub_screen_plan(HubScreen::supplier_contract, build_supplier_contract, close_supplier_contract, nullptr);
    plan.right_button = leave_supplier_contract_by_right_button;
    return run_hub_screen(plan, picture, code);
}

void install_supplier_contract_screen() {
    install_screen_runner(HubScreen::supplier_contract, run_supplier_contract_screen);
    install_screen_click(HubScreen::supplier_contract, on_supplier_contract_click);
    install_display_renderer(DisplayKind::supplier_description, draw_supplier_description);
}

void reset_supplier_contract_screen_words() {
    reset_to_zero(g_supplier_panel_open);
    g_panel_promise = PointsPromise{};
    reset_to_zero(g_supplier_picture);
    reset_to_zero(g_supplier_desk_open);
}
