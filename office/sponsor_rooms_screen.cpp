/*
 * Builds, paints and answers clicks for two sponsor rooms that share one set of state: the
 * contacts room, with stake sliders, courting logos and cancel buttons, and the contracts room,
 * with renew buttons and income shares. The run functions decide whether the list restarts at its
 * top, then hand the hub runner a plan with build_room and close_room as callbacks. build_room
 * makes every control once, lists the rows and calls paint_room. Each click handler changes the
 * first shown row, the sort or a sponsor and then repaints through paint_room, which reloads the
 * picture, draws the rows and lays the hotspots out again. g_contracts chooses which room's zone
 * numbers, painting and layout apply.
 */
#include "office/sponsor_rooms_screen.h"

#include <algorithm>
#include <cstdio>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cursor.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "office/advert_areas.h"
#include "office/sponsor_contacts.h"
#include "office/sponsor_layout.h"
#include "office/sponsor_offer.h"
#include "office/sponsor_screen_kit.h"
#include "platform/trace.h"
#include "world/contracts.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace {

namespace SR = sponsor_layout;

// Hotspot ids, which are also element ids. The two rooms reuse the numbers from 5 up with
// different meanings, so an id is only read by its own room's handler or through g_contracts.
enum SponsorZone : int32_t {
    kSponsorLeaveZone = 1,
    kSponsorLeave2Zone = 2,
    kSponsorTabRecruitingZone = 3,
    kSponsorTabMaintenanceZone = 4,
    // contacts
    kSponsorSliderFirstZone = 5,   // 5..7
    kSponsorCourtFirstZone = 8,    // 8..10
    kSponsorContactsUpZone = 11,
    kSponsorContactsDownZone = 12,
    kSponsorOfferZone = 13,
    kSponsorContactsSortFirstZone = 14,   // 14..17
    kSponsorCancelFirstZone = 20,         // 20..22
    kSponsorContactsScrollZone = 23,
    // contracts
    kSponsorContractsSortFirstZone = 5,   // 5..8
    kSponsorRenewFirstZone = 9,           // 9..11
    kSponsorContractsUpZone = 12,
    kSponsorContractsDownZone = 13,
    kSponsorAreasZone = 14,
    kSponsorContractsDayZone = 15,
    kSponsorContractsMonthZone = 16,
    kSponsorContractsScrollZone = 17,
    kSponsorContactsDayZone = 18,
    kSponsorContactsMonthZone = 19,
};
// Each count is the room's highest zone, its scroll bar, and bounds the loop in
// redraw_room_controls.
constexpr int32_t kContactsHotspots = 23;
constexpr int32_t kContractsHotspots = 17;
// Elements past the hotspot ids: the knobs 24..26 and the date text at 27.
enum SponsorElement : int32_t {
    kSponsorKnobFirst = 24,   // the three stake knobs
    kSponsorDate = 27,
};
// The four sort buttons' sprite sets follow each other at equal steps.
constexpr uint32_t kSortStep = rsc::contacts_sort_2 - rsc::contacts_sort_1;
// Makes sure that first + k * kSortStep, as used in build_room_buttons, reaches the k-th sort set
// in both rooms.
static_assert(rsc::contacts_sort_4 - rsc::contacts_sort_1 == 3 * kSortStep &&
              rsc::contracts_sort_2 - rsc::contracts_sort_1 == kSortStep &&
              rsc::contracts_sort_4 - rsc::contracts_sort_1 == 3 * kSortStep);
// Palette indices: the fill of the bars, and the mark under the chosen sort button.
constexpr uint8_t kBarColour = 87;
constexpr uint8_t kRoomsMarkColour = 61;

// Which room is built. It is read by paint_room, scroll_zone and close_room, so it must be set
// before any of them runs.
bool g_contracts = false;
// Loaded into the work buffer again on every repaint, which wipes the previous painting.
uint32_t g_rooms_picture = 0;
// The list starts at its first row unless the room comes back from an
// offer it opened: the contacts from the sponsor's offer, the contracts
// from the offer or the advertising areas. Taken by the room's first build.
bool g_rooms_from_top = false;

// An empty row has sponsor 0, which gives null here, as does any id outside 1..kSponsorCount;
// painters and layouts then treat the row as empty.
const SponsorRecord* rooms_sponsor_record(int32_t i) { return i >= 1 && i <= kSponsorCount ? &g_sponsors[i] : nullptr; }

void rooms_text(int32_t x, int32_t y, const char* s) { draw_sponsor_text(kSponsorTextColour, x, y, s); }
// For example, number(x, y, 12, " Days") draws "12 Days"; the text is cut to 31 characters.
void number(int32_t x, int32_t y, int32_t v, const char* after = "") {
    char s[32];
    std::snprintf(s, sizeof s, "%d%s", v, after);
    rooms_text(x, y, s);
}

// A session takes precedence over the location; outside a session only the development site picks
// its own code.
int32_t rooms_by_location(int32_t site, int32_t headquarters, int32_t session) {
    if (g_location_mode == kInSession) return session;
    return g_location_mode == kAtDevelopmentSite ? site : headquarters;
}

// Turns a width and height into an inclusive rectangle: x 10 with w 5 gives x1 10 and x2 14.
void rooms_rect_hotspot(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t active) {
    set_sponsor_hotspot(id, {x, y, x + w - 1, y + h - 1}, active);
}

// k is 1-based and callers clamp it to 1..4; the 3-pixel bar lies one pixel below the button.
void mark_sort(int32_t k, int32_t y) {
    fill_sponsor_box(SR::kContactsSortX[k - 1], y + SR::kSortH + 1, SR::kSortW, 3, kRoomsMarkColour);
}

// The chosen sort button stays down, the others up.
void show_sort_buttons(int32_t first_zone, int32_t y, int32_t chosen) {
    // The buttons are remade on each paint, so the chosen look always matches the current sort.
    for (int32_t k = 0; k < 4; ++k) {
        ScreenElement& e = screen_el(first_zone + k);
        make_select_button(e, first_zone + k, k + 1 == chosen ? 1 : 0);
        place_element(e, SR::kContactsSortX[k], y, 2, 1);
    }
}

// The buttons lie on the picture as they look up; after a repaint each
// draws its look again (a tab its name, a chosen one its frame).
void redraw_room_controls(int32_t hotspots) {
    // Click areas have no look of their own, so they are left out; the dirty flag is consumed by
    // redraw_all_dirty_elements.
    for (int32_t id = 1; id <= hotspots; ++id) {
        ScreenElement& e = screen_el(id);
        if (!element_has_behaviour(e, kBehaviourClickArea)) e.dirty = 1;
    }
}

// --- the contacts -------------------------------------------------------------------------------------

void lay_out_contacts_hotspots() {
    // Runs after every paint, so each slider zone follows its knob: a stake of 20 puts the zone at
    // kSliderMinX + 20.
    set_hotspots_active(0, 1, kContactsHotspots);
    set_sponsor_hotspot(kSponsorLeaveZone, SR::kRoomLeave, 1);
    set_sponsor_hotspot(kSponsorLeave2Zone, SR::kRoomLeave2, 1);
    set_sponsor_hotspot(kSponsorTabRecruitingZone, SR::kTabRecruiting, 1);
    set_sponsor_hotspot(kSponsorTabMaintenanceZone, SR::kTabMaintenance, 1);
    for (int32_t r = 0; r < 3; ++r) {
        const int32_t y = SR::kContactRowY[r];
        const SponsorRecord* s = rooms_sponsor_record(sponsor_in_row(r));
        // The stake knob's own box; a running campaign's stake cannot change.
        const int32_t stake = s != nullptr ? std::clamp(s->stake, 0, kStakeRange) : 0;
        rooms_rect_hotspot(kSponsorSliderFirstZone + r, SR::kSliderMinX + stake, y, SR::kSliderKnobW, SR::kSliderKnobH,
                           s != nullptr && s->recruiting == 0 ? 1 : 0);
        // Courting and cancelling are offered only on filled rows.
        rooms_rect_hotspot(kSponsorCourtFirstZone + r, SR::kCourtX, y, SR::kCourtSize, SR::kCourtSize, s != nullptr ? 1 : 0);
        rooms_rect_hotspot(kSponsorCancelFirstZone + r, SR::kCancelX, y + SR::kCancelDy, SR::kCancelW, SR::kCancelH,
                     s != nullptr ? 1 : 0);
    }
    set_sponsor_hotspot(kSponsorContactsUpZone, SR::kContactsUp, 1);
    set_sponsor_hotspot(kSponsorContactsDownZone, SR::kContactsDown, 1);
    set_sponsor_hotspot(kSponsorOfferZone, SR::kContactsOffer, 1);
    // The date element enables its own day and month zones.
    set_date_zones_active(screen_el(kSponsorDate), 1);
    for (int32_t k = 0; k < 4; ++k)
        rooms_rect_hotspot(kSponsorContactsSortFirstZone + k, SR::kContactsSortX[k], SR::kContactsSortY, SR::kSortW, SR::kSortH,
                     1);
}

void paint_contacts() {
    // The panel of the courted sponsor: logo, class stars, mood face and recruitment days.
    if (const SponsorRecord* c = rooms_sponsor_record(g_courted_sponsor)) {
        stamp_sponsor_logo(c->medium_logo_picture, 119, 108);
        stamp_sponsor_stars(175, 137, c->level);
        stamp_sponsor_face(290, 102, c->mood);
        number(221, 110, c->recruiting_days_total, " Days");
        // What the days are: the courted sponsor's time of recruitment, on
        // one line between the days and the stars of its class.
        rooms_text(176, 124, "Recruitment time");
    } else {
        // Where the courted sponsor's logo would be, clear of the captions.
        rooms_text(119, 126, "No sponsor courted");
    }
    // Covers the running campaigns as a whole: their count, the longest time left and the money
    // spent.
    const CampaignSummary sum = summarise_campaigns();
    number(466, 128, sum.running);
    number(466, 140, sum.longest_days_left);
    draw_sponsor_money_right(kSponsorTextColour, 528, 152, sum.spent);
    // The mark is clamped, so a sort outside 1..4 still marks the first or the last button.
    mark_sort(std::clamp(g_contacts_sort, 1, 4), SR::kContactsSortY);
    show_sort_buttons(kSponsorContactsSortFirstZone, SR::kContactsSortY, g_contacts_sort);
    for (int32_t r = 0; r < 3; ++r) {
        const int32_t y = SR::kContactRowY[r];
        const SponsorRecord* s = rooms_sponsor_record(sponsor_in_row(r));
        ScreenElement& knob = screen_el(kSponsorKnobFirst + r);
        // Since the picture was reloaded, an empty row stays blank, and its knob is hidden so it
        // takes no messages.
        if (s == nullptr) {
            knob.hidden = kHiddenNoMessages;
            continue;
        }
        stamp_sponsor_logo(s->medium_logo_picture, SR::kCourtX, y);
        stamp_sponsor_stars(190, y + 29, s->level);
        stamp_sponsor_face(312, y, s->mood);
        // Full while a booked campaign has not started.
        const int32_t ratio = s->recruiting ? compute_ratio_100000(std::max(0, s->days_left), s->contract_days)
                                            : (s->contract_days > 0 ? 100'000 : 0);
        // A bar fills ratio / 100 000 of its width: a ratio of 50 000 fills 35 of the 70 pixels.
        draw_sponsor_bar({370, y + 12, 70, 8}, ratio, kBarColour);
        number(370, y + 37, std::max(0, s->days_left), " Days");
        // Above the days' bar, within the row's panel.
        draw_sponsor_name(kSponsorTextColour, 370, y - 1, SR::kRowPanelX + SR::kRowPanelW - 4 - 370, s->name);
        // The knob stays the element it was made (a drag in progress goes on);
        // a repaint puts it where the row's stake is.
        knob.hidden = 0;
        // The frame follows the stake in steps of nine: stake 0 gives frame 1, stake 40 gives
        // frame 5, and anything from 72 up stays at frame 9.
        place_element(knob, SR::kSliderMinX + std::clamp(s->stake, 0, kStakeRange), y,
                      std::clamp(s->stake / 9 + 1, 1, 9), 1);
    }
}

// --- the contracts ------------------------------------------------------------------------------------

void lay_out_contracts_hotspots() {
    // The same order as the contacts layout, but with the contracts room's zone numbers; the stake
    // sliders have no counterpart here.
    set_hotspots_active(0, 1, kContractsHotspots);
    set_sponsor_hotspot(kSponsorLeaveZone, SR::kRoomLeave, 1);
    set_sponsor_hotspot(kSponsorLeave2Zone, SR::kRoomLeave2, 1);
    set_sponsor_hotspot(kSponsorTabRecruitingZone, SR::kTabRecruiting, 1);
    set_sponsor_hotspot(kSponsorTabMaintenanceZone, SR::kTabMaintenance, 1);
    for (int32_t k = 0; k < 4; ++k)
        rooms_rect_hotspot(kSponsorContractsSortFirstZone + k, SR::kContactsSortX[k], SR::kContractsSortY, SR::kSortW, SR::kSortH,
                     1);
    for (int32_t r = 0; r < 3; ++r)
        rooms_rect_hotspot(kSponsorRenewFirstZone + r, SR::kRenegotiateX, SR::kContractRowY[r] + SR::kRenegotiateDy,
                     SR::kRenegotiateW, SR::kRenegotiateH, sponsor_in_row(r) != 0 ? 1 : 0);
    set_sponsor_hotspot(kSponsorContractsUpZone, SR::kContractsUp, 1);
    set_sponsor_hotspot(kSponsorContractsDownZone, SR::kContractsDown, 1);
    set_sponsor_hotspot(kSponsorAreasZone, SR::kContractsAreas, 1);
    set_date_zones_active(screen_el(kSponsorDate), 1);
}

void paint_contracts() {
    // Computed once: it is the denominator of every row's share bar and is printed in the footer.
    const int32_t income = sum_annual_sponsor_income();
    mark_sort(std::clamp(g_contracts_sort, 1, 4), SR::kContractsSortY);
    show_sort_buttons(kSponsorContractsSortFirstZone, SR::kContractsSortY, g_contracts_sort);
    for (int32_t r = 0; r < 3; ++r) {
        const int32_t y = SR::kContractRowY[r];
        const SponsorRecord* s = rooms_sponsor_record(sponsor_in_row(r));
        if (s == nullptr) continue;
        stamp_sponsor_logo(s->medium_logo_picture, SR::kCourtX, y);
        stamp_sponsor_stars(190, y + 30, s->level);
        stamp_sponsor_face(SR::kContractFaceX, y - 1, s->mood);
        // The sponsor's share of the total annual income.
        draw_sponsor_bar({218, y + 8, 80, 8}, compute_ratio_100000(s->annual_amount, income), kBarColour);
        draw_sponsor_money_right(kSponsorTextColour, 300, y + 19, s->annual_amount);
        draw_sponsor_bar({370, y + 15, 70, 8}, compute_ratio_100000(std::max(0, s->days_left), s->contract_days),
                         kBarColour);
        // Years are derived from months as months / 12 + 1: 0..11 months give 1 and 12 give 2.
        // Negative periods count as 0.
        number(500, y - 2, std::max(0, s->period_months) / 12 + 1);
        number(500, y + 16, std::max(0, s->period_months));
        // Over the share bar from beside the logo, clear of the face.
        draw_sponsor_name(kSponsorTextColour, SR::kContractNameX, y - 2, SR::kContractFaceX - 2 - SR::kContractNameX, s->name);
    }
    // The footer: row count, total income, and the held areas' points shown in tenths, so 455
    // points print as "45 %".
    number(440, 331, g_sponsor_row_count);
    draw_sponsor_money_right(kSponsorTextColour, 520, 349, income);
    number(440, 367, sum_area_values(kAreaHeld).points / 10, " %");
}

// The scroll bar's element is its zone's: 23 on the contacts, 17 on the contracts.
int32_t scroll_zone() { return g_contracts ? kSponsorContractsScrollZone : kSponsorContactsScrollZone; }

void paint_room() {
    // The reload erases everything painted before, so every draw below has to happen on each
    // repaint.
    load_picture(g_work_buffer, kMainResourceFile, g_rooms_picture);
    // The scroll thumb is set from the row count and the first row before the rows are painted.
    set_scrollbar_position(screen_el(scroll_zone()), g_sponsor_row_count, g_sponsor_first_row);
    plat::trace(g_contracts ? "contracts" : "contacts", "rows from %d of %d", g_sponsor_first_row, g_sponsor_row_count);
    if (g_contracts) paint_contracts();
    else paint_contacts();
    // Taken after the rows are drawn into the work buffer, so they belong to the saved background.
    save_screen_background();
    set_element_date(screen_el(kSponsorDate), g_date);
    screen_el(kSponsorDate).dirty = 1;
    // Hotspots are laid out after painting, because the slider zones depend on the stakes just
    // read.
    if (g_contracts) lay_out_contracts_hotspots();
    else lay_out_contacts_hotspots();
    redraw_room_controls(g_contracts ? kContractsHotspots : kContactsHotspots);
    // Each room passes its own count of elements to redraw.
    redraw_all_dirty_elements(g_contracts ? 40 : 44);
    present_screen();
    redraw_mouse_cursor();
}

// The list is rebuilt under the current sort, and the first row is kept within 0..count-1; an
// empty list gives 0.
void relist_rooms() {
    if (g_contracts) list_contract_sponsors();
    else list_contact_sponsors();
    g_sponsor_first_row = std::clamp(g_sponsor_first_row, 0, std::max(0, g_sponsor_row_count - 1));
}

// Push buttons take a corner point, while press buttons below take a layout rectangle's top-left
// corner.
void push_button_at(int32_t id, uint32_t sprites, int32_t x, int32_t y) {
    load_sponsor_control(id, sprites, x, y);
    make_push_button(screen_el(id), id);
}
void press_button_at(int32_t id, uint32_t sprites, const SR::Rect& r) {
    load_sponsor_control(id, sprites, r.x1, r.y1);
    make_press_button(screen_el(id), id);
}

// The rooms' controls, each on the element of its zone: the leave buttons,
// the tabs, the arrows, the sort buttons and the rows' buttons.
void build_room_buttons(bool contracts) {
    push_button_at(kSponsorLeaveZone, rsc::rooms_leave_push, SR::kRoomLeave.x1, SR::kRoomLeave.y1);
    push_button_at(kSponsorLeave2Zone, rsc::rooms_back_push, SR::kRoomLeave2.x1, SR::kRoomLeave2.y1);
    // Only the second leave button gets the leave click sound.
    give_leave_click(screen_el(kSponsorLeave2Zone));
    // The tabs: latching caption buttons, the room's own one chosen.
    static const char* const kTabNames[2] = {"Recruiting", "Maintenance"};
    for (int32_t t = 0; t < 2; ++t) {
        const SR::Rect& r = t == 0 ? SR::kTabRecruiting : SR::kTabMaintenance;
        const int32_t id = kSponsorTabRecruitingZone + t;
        load_sponsor_control(id, rsc::rooms_tab_front, r.x1, r.y1);
        // A tab is chosen when its index matches the room: the contacts room chooses "Recruiting"
        // (t 0) and the contracts room "Maintenance" (t 1). The caption is centred vertically, 4
        // pixels above the rectangle's middle.
        make_caption_button(screen_el(id), id, (t == 1) == contracts ? 1 : 0, kTabNames[t], r.x1,
                            (r.y1 + r.y2) / 2 - 4, r.x2 - r.x1 + 1, kCaptionFontD, 1);
    }
    // Only the sprites are loaded here; show_sort_buttons makes them select buttons on each paint.
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t id = (contracts ? kSponsorContractsSortFirstZone : kSponsorContactsSortFirstZone) + k;
        load_sponsor_control(id, (contracts ? rsc::contracts_sort_1 : rsc::contacts_sort_1) + k * kSortStep,
                             SR::kContactsSortX[k], contracts ? SR::kContractsSortY : SR::kContactsSortY);
    }
    if (contracts) {
        for (int32_t r = 0; r < 3; ++r)
            push_button_at(kSponsorRenewFirstZone + r, rsc::contracts_renew_push, SR::kRenegotiateX,
                           SR::kContractRowY[r] + SR::kRenegotiateDy);
        press_button_at(kSponsorContractsUpZone, rsc::sponsor_arrow_up, SR::kContractsUp);
        press_button_at(kSponsorContractsDownZone, rsc::sponsor_arrow_down, SR::kContractsDown);
        push_button_at(kSponsorAreasZone, rsc::contracts_areas_push, SR::kContractsAreas.x1, SR::kContractsAreas.y1);
        // Leaves early so that the contacts-only controls are never made on the contracts
        // elements, whose ids overlap.
        return;
    }
    for (int32_t r = 0; r < 3; ++r) {
        push_button_at(kSponsorCancelFirstZone + r, rsc::contacts_cancel_push, SR::kCancelX,
                       SR::kContactRowY[r] + SR::kCancelDy);
        give_leave_click(screen_el(kSponsorCancelFirstZone + r));
        // The logos court their sponsors: invisible click areas.
        make_click_area(screen_el(kSponsorCourtFirstZone + r), kSponsorCourtFirstZone + r);
    }
    press_button_at(kSponsorContactsUpZone, rsc::sponsor_arrow_up, SR::kContactsUp);
    press_button_at(kSponsorContactsDownZone, rsc::sponsor_arrow_down, SR::kContactsDown);
    push_button_at(kSponsorOfferZone, rsc::contacts_offer_push, SR::kContactsOffer.x1, SR::kContactsOffer.y1);
}

void build_room(uint32_t picture, int32_t element_count, bool contracts) {
    // Order matters: the room flag and picture come first, then the kit, before any control or
    // paint uses them.
    show_busy_cursor();
    g_contracts = contracts;
    g_rooms_picture = picture;
    g_game_link.status_panel_shown = 0;
    load_sponsor_kit();
    // Every element the screen has starts as an inert click area with value 255, and the room's
    // controls are then made over their own ids.
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), 255);
    build_room_buttons(contracts);
    if (!contracts)
        for (int32_t r = 0; r < 3; ++r) {
            // The stake sliders: each knob takes its row's zone, which lies
            // over the knob and goes with it (stepped: its frame shows the step).
            make_click_area(screen_el(kSponsorSliderFirstZone + r), 255);
            ScreenElement& knob = screen_el(kSponsorKnobFirst + r);
            load_sprite_set(knob, rsc::sponsor_stake_knob, 0);
            place_element(knob, SR::kSliderMinX, SR::kContactRowY[r], 1, 1);
            // The knob moves between the slider's two x limits in 9 steps.
            make_stepped_slider(knob, kSponsorSliderFirstZone + r, SR::kSliderMinX, SR::kSliderMaxX, 9);
            // Stays hidden until paint_contacts finds a sponsor in its row.
            knob.hidden = kHiddenNoMessages;
        }
    // Made once: made anew in a repaint it would forget a drag in progress.
    ScreenElement& scroll = screen_el(scroll_zone());
    load_sprite_set(scroll, rsc::sponsor_scroll_thumb, 0);
    const SR::Rect& bar = contracts ? SR::kContractsScroll : SR::kContactsScroll;
    place_element(scroll, bar.x1, bar.y1, 1, 1);
    make_vertical_scrollbar(scroll, scroll_zone(), 3);
    // The date: a click lets a day or a month pass (the date text answers its
    // two hotspots itself).
    make_click_area(screen_el(contracts ? kSponsorContractsDayZone : kSponsorContactsDayZone), 255);
    make_click_area(screen_el(contracts ? kSponsorContractsMonthZone : kSponsorContactsMonthZone), 255);
    ScreenElement& date = screen_el(kSponsorDate);
    place_element(date, SR::kRoomDate.x, SR::kRoomDate.y, 1, 1);
    make_date_advance_text(date, SR::kRoomDate.w, 8, 6, contracts ? kSponsorContractsDayZone : kSponsorContactsDayZone,
                           contracts ? kSponsorContractsMonthZone : kSponsorContactsMonthZone);
    // The flag is consumed once, so later rebuilds keep the row unless a run sets it again.
    if (g_rooms_from_top) g_sponsor_first_row = 0;
    g_rooms_from_top = false;
    // The courted sponsor is found before the list is built and the panel is painted.
    find_courted_sponsor();
    relist_rooms();
    g_goto_screen = 0;
    reset_mouse_state();
    paint_room();
    show_normal_cursor();
}

void build_contacts(uint32_t picture, int32_t element_count) { build_room(picture, element_count, false); }
void build_contracts(uint32_t picture, int32_t element_count) { build_room(picture, element_count, true); }

void close_room(uint32_t /*picture*/) {
    // Leaving the contacts room starts the booked campaigns; the kit and all element frames are
    // freed in both rooms.
    if (!g_contracts) start_booked_campaigns();
    free_sponsor_kit();
    free_all_screen_element_frames();
}

// The thumb dragged (or let go): its place is the first row shown.
void follow_rooms_scroll_bar() {
    // Parameter 4 of the thumb is taken as the first row and clamped so three rows stay shown: 7
    // rows allow 0..4, and fewer than 3 allow only 0.
    g_sponsor_first_row = std::clamp(param_of(screen_el(scroll_zone()), 4), 0, std::max(0, g_sponsor_row_count - 3));
}

// Code 0 is what the leave buttons pass; the hub runner reads both words.
void rooms_done(int32_t next) {
    g_next_screen = next;
    g_screen_done = 1;
}

// Traced and then shown as a three-line message box.
void box(const char* a, const char* b, const char* c) {
    plat::trace("contacts", "box %s / %s / %s", a, b, c);
    show_message_box(a, b, c);
}

} // namespace

// Cases that end with break repaint through paint_room; cases that return either leave the screen
// or have changed nothing.
void on_sponsor_contacts_click(ScreenElement* /*element*/, int32_t id) {
    plat::trace("contacts", "click %d", id);
    switch (id) {
    case kSponsorLeaveZone:
    case kSponsorLeave2Zone: rooms_done(0); return;
    // The room's own tab only repaints.
    case kSponsorTabRecruitingZone: break;
    case kSponsorTabMaintenanceZone:
        // The development site and the headquarters both go to the same contracts screen.
        rooms_done(rooms_by_location(kSponsorContractsScreen, kSponsorContractsScreen, kWeekendSponsorContractsScreen));
        return;
    case kSponsorContactsDayZone:
    // A day or a month has passed, so the list is rebuilt for the new date.
    case kSponsorContactsMonthZone: relist_rooms(); break;
    case kSponsorContactsUpZone:
        if (g_sponsor_first_row > 0) --g_sponsor_first_row;
        break;
    case kSponsorContactsDownZone:
        // Moves only while a row lies below the three shown: with 5 rows the first row goes at
        // most to 2.
        if (g_sponsor_first_row + 3 < g_sponsor_row_count) ++g_sponsor_first_row;
        break;
    case kSponsorContactsScrollZone: follow_rooms_scroll_bar(); break;
    case kSponsorOfferZone:
        // An open offer leaves the room; a missing engine contract shows a box and repaints; any
        // other result returns without repainting.
        switch (way_to_sponsor_offer()) {
        case OfferWay::open: rooms_done(kSponsorOfferScreen); return;
        case OfferWay::no_engine_contract: box("First you should get", "an engine contract.", ""); break;
        default: return;
        }
        break;
    default:
        if (id >= kSponsorSliderFirstZone && id < kSponsorSliderFirstZone + 3) {
            // The knob's place is the stake.
            const int32_t row = id - kSponsorSliderFirstZone;
            const int32_t s = sponsor_in_row(row);
            if (s == 0) return;
            // The stake is the knob's offset from the slider's left end; if set_campaign_stake
            // refuses, nothing is repainted.
            if (!set_campaign_stake(s, screen_el(kSponsorKnobFirst + row).x - SR::kSliderMinX)) return;
            plat::trace("contacts", "stake of %d: %d = %d days", s, g_sponsors[s].stake, g_sponsors[s].contract_days);
        } else if (id >= kSponsorCourtFirstZone && id < kSponsorCourtFirstZone + 3) {
            int32_t holder = 0;
            const int32_t s = sponsor_in_row(id - kSponsorCourtFirstZone);
            if (s == 0) return;
            const Courting c = court_sponsor(s, &holder);
            // The box names the sponsor held in holder; afterwards the result is not courted, so
            // the break repaints.
            if (c == Courting::main_sponsor_taken) {
                char name[64];
                std::snprintf(name, sizeof name, "taken on %s", g_sponsors[holder].name);
                box("You have already", name, "as your main sponsor.");
            }
            if (c != Courting::courted) break;
            relist_rooms();
            while (g_sponsor_row_count >= 3 && g_sponsor_first_row > 0 && sponsor_in_row(2) == 0) --g_sponsor_first_row;
        } else if (id >= kSponsorContactsSortFirstZone && id < kSponsorContactsSortFirstZone + 4) {
            g_contacts_sort = id - kSponsorContactsSortFirstZone + 1;
            relist_rooms();
            // A new sort always restarts the list at its top.
            g_sponsor_first_row = 0;
        } else if (id >= kSponsorCancelFirstZone && id < kSponsorCancelFirstZone + 3) {
            // A refused cancel returns without a repaint.
            if (!cancel_campaign(sponsor_in_row(id - kSponsorCancelFirstZone))) return;
        } else {
            return;
        }
        break;
    }
    paint_room();
}

void on_sponsor_contracts_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kSponsorLeaveZone:
    case kSponsorLeave2Zone: rooms_done(0); return;
    case kSponsorTabRecruitingZone:
        rooms_done(
            rooms_by_location(kSiteSponsorContactsScreen, kHqSponsorContactsScreen, kWeekendSponsorContactsScreen));
        return;
    // Unlike the contacts room's own tab, this tab returns without a repaint.
    case kSponsorTabMaintenanceZone: return;
    case kSponsorContractsDayZone:
    case kSponsorContractsMonthZone: relist_rooms(); break;
    case kSponsorContractsUpZone:
        if (g_sponsor_first_row <= 0) return;
        --g_sponsor_first_row;
        break;
    case kSponsorContractsDownZone:
        // Moves only while sponsor_in_row reports a sponsor for index 3, one past the painted rows
        // 0..2.
        if (sponsor_in_row(3) == 0) return;
        ++g_sponsor_first_row;
        break;
    case kSponsorAreasZone: rooms_done(kAdvertisingAreasScreen); return;
    case kSponsorContractsScrollZone: follow_rooms_scroll_bar(); break;
    default:
        if (id >= kSponsorContractsSortFirstZone && id < kSponsorContractsSortFirstZone + 4) {
            g_contracts_sort = id - kSponsorContractsSortFirstZone + 1;
            relist_rooms();
            g_sponsor_first_row = 0;
        } else if (id >= kSponsorRenewFirstZone && id < kSponsorRenewFirstZone + 3) {
            const int32_t s = sponsor_in_row(id - kSponsorRenewFirstZone);
            if (s == 0) return;
            // The offer screen is told which sponsor it is for and that it is a renewal before the
            // room is left.
            g_courted_sponsor = s;
            g_offer.renewal = 1;
            rooms_done(kSponsorOfferScreen);
            return;
        } else {
            return;
        }
        break;
    }
    paint_room();
}

int32_t run_sponsor_contacts_screen(uint32_t picture, int32_t code) {
    plat::trace("screen", "%d sponsor contacts 0x%X", code, picture);
    // g_screen_action still names the screen this one follows.
    g_rooms_from_top = g_screen_action != kSponsorOfferScreen;
    return run_hub_screen(make_hub_screen_plan(HubScreen::sponsor_contacts, build_contacts, close_room, nullptr), picture,
                          code);
}

int32_t run_sponsor_contracts_screen(uint32_t picture, int32_t code) {
    plat::trace("screen", "%d sponsor contracts 0x%X", code, picture);
    // The contracts room also keeps its row when it returns from the advertising areas.
    g_rooms_from_top = g_screen_action != kSponsorOfferScreen && g_screen_action != kAdvertisingAreasScreen;
    return run_hub_screen(make_hub_screen_plan(HubScreen::sponsor_contracts, build_contracts, close_room, nullptr),
                          picture, code);
}

void install_sponsor_rooms() {
    // Each room registers a runner and a click handler under its hub screen.
    install_screen_runner(HubScreen::sponsor_contacts, run_sponsor_contacts_screen);
    install_screen_click(HubScreen::sponsor_contacts, on_sponsor_contacts_click);
    install_screen_runner(HubScreen::sponsor_contracts, run_sponsor_contracts_screen);
    install_screen_click(HubScreen::sponsor_contracts, on_sponsor_contracts_click);
}

void reset_sponsor_rooms_screen_words() {
    // Clears the room flag, the picture and the from-top flag.
    reset_to_zero(g_contracts);
    reset_to_zero(g_rooms_picture);
    reset_to_zero(g_rooms_from_top);
}
