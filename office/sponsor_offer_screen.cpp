/*
 * Drives three screens over the car's advertising areas: the sponsor offer, the supplier offers
 * and the holders' overview. g_offer_kind selects which one is active. Each screen is built
 * through build_common and then its own build step, and each frame runs pick_areas with that
 * screen's click handler. Every handled click repaints the whole screen through
 * paint_offer_screen, which reads g_offer, the area table and the sponsor records.
 * close_offer_screen runs on every way out, and for the sponsor kind it restores an unsigned
 * renewal. install_offer_screens registers the runners and click handlers with the hub.
 */
#include "office/sponsor_offer_screen.h"

#include <algorithm>
#include <cstdio>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "office/advert_areas.h"
#include "office/sponsor_layout.h"
#include "office/sponsor_offer.h"
#include "office/sponsor_screen_kit.h"
#include "office/supplier_contracts.h"
#include "platform/trace.h"
#include "world/contracts.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace {

namespace SO = sponsor_layout;

// Hotspot ids that clicks arrive with. Zones 4 and 5 trigger no action in click_offer.
enum OfferZone : int32_t {
    kOfferLeaveZone = 1,
    kOfferAcceptZone = 2,
    kOfferNegotiateZone = 3,
    kOfferInertAZone = 4,
    kOfferInertBZone = 5,
    kOfferPeriodUpZone = 6,
    kOfferPeriodDownZone = 7
};
// Area clicks arrive as this base plus the area's mask colour, so any id above it is an area.
constexpr int32_t kAreaIdBase = 100;
// Elements: 1 leave, 3..58 the areas' highlights, 59 accept, 65 the class
// box, 67 negotiate, 70 and 71 the period's arrows. The class box is no
// control: the area picker writes the class under the pointer into its
// value, which would make it answer the button of that number too.
enum OfferElement : int32_t {
    kOfferLeave = 1,
    kOfferAccept = 59,
    kOfferNegotiate = 67,
    kOfferPeriodUp = 70,
    kOfferPeriodDown = 71,
};
constexpr int32_t kOfferElements = 75;
// Checks at compile time that negotiate lies after the class box and that the last arrow fits in
// the element count.
static_assert(kOfferNegotiate > kAreaClassElement && kOfferPeriodDown <= kOfferElements);
constexpr int32_t kOfferHotspots = 7;

enum class Kind { sponsor, supplier, areas };
Kind g_offer_kind = Kind::sponsor;
// The resource picture loaded afresh on every repaint.
uint32_t g_offer_picture = 0;
int32_t g_face = 1;          // the face's frame: the mood, then the answer
int32_t g_shown_area = 0;    // the advertising-areas screen's clicked area
int32_t g_shown_class = 0;   // the class box's value last traced

// Index 0 and any index out of range give null, which is what g_courted_sponsor holds after a
// break-off.
const SponsorRecord* offer_sponsor_record(int32_t i) { return i >= 1 && i <= kSponsorCount ? &g_sponsors[i] : nullptr; }

void text_number(int32_t x, int32_t y, int32_t value) {
    char s[16];
    std::snprintf(s, sizeof s, "%d", value);
    draw_sponsor_text(kSponsorTextColour, x, y, s);
}

// All seven hotspots are switched off first. Negotiate is live only while rounds remain, and the
// period arrows only on the sponsor screen.
void lay_out_offer_hotspots() {
    set_hotspots_active(0, 1, kOfferHotspots);
    set_sponsor_hotspot(kOfferLeaveZone, SO::kOfferLeave, 1);
    set_sponsor_hotspot(kOfferAcceptZone, SO::kOfferAccept, 1);
    set_sponsor_hotspot(kOfferNegotiateZone, SO::kOfferNegotiate, g_offer.rounds < kOfferRounds ? 1 : 0);
    const int32_t period = g_offer_kind == Kind::sponsor ? 1 : 0;
    set_sponsor_hotspot(kOfferPeriodUpZone, SO::kOfferPeriodUp, period);
    set_sponsor_hotspot(kOfferPeriodDownZone, SO::kOfferPeriodDown, period);
}

void paint_offer_texts() {
    const SponsorRecord* s = offer_sponsor_record(g_courted_sponsor);
    const bool supplier = g_offer_kind == Kind::supplier;
    if (s != nullptr) {
        stamp_sponsor_logo(s->logo_picture, SO::kOfferLogo.x, SO::kOfferLogo.y);
        // Five stars span four steps plus one star width; that width is centred inside the level
        // box.
        const SO::Box& level = supplier ? SO::kSupplierLevelBox : SO::kOfferLevelBox;
        // Within the level box, five centred in it: the logo's frame is
        // just left of the box, the face's right of it.
        stamp_sponsor_stars(level.x + (level.w - 4 * kStarStep - kStarSize) / 2, level.y, s->level);
    }
    stamp_sponsor_face(SO::kOfferFace.x, SO::kOfferFace.y, g_face);
    const int32_t amount = g_offer.offer_amount + g_offer.offer_difference;
    draw_sponsor_bar(supplier ? SO::kSupplierShareBar : SO::kOfferShareBar,
                     compute_ratio_100000(amount, sum_annual_sponsor_income() + amount), 87);
    if (supplier) {
        static const char* const kHeadings[5] = {"", "Engines", "Tyres", "Fuels", "Materials"};
        // Unknown supplier kinds are clamped so the heading lookup stays within the table.
        const int32_t k = std::clamp(g_supplier.kind, 1, 4);
        draw_sponsor_text(kSponsorTextColour, 158, 29, kHeadings[k]);
        const SupplierTerms t = compute_supplier_terms(s != nullptr ? s->level : 0, k, g_supplier.answer);
        if (k == 1) text_number(115, 28, t.engines);
        if (k == 2) text_number(115, 28, 1000);
    }
    if (s != nullptr)
        draw_sponsor_name(kSponsorTextColour, SO::kOfferNameX, SO::kOfferNameY,
                          SO::kOfferPanel.x + SO::kOfferPanel.w - 4 - SO::kOfferNameX, s->name);
    draw_sponsor_money_right(kSponsorTextColour, 610, 64, amount);
    draw_sponsor_money_right(kSponsorTextColour, 610, 92, g_offer.selection_value);
    text_number(400, 120, g_offer.period);
    text_number(540, 120, g_offer.months);
    const AreaSum sum = sum_area_values(kAreaSelected);
    text_number(400, 148, sum.count);
    char share[16];
    // Points are shown divided by ten with a percent sign, e.g. 235 points shows "23 %".
    std::snprintf(share, sizeof share, "%d %%", sum.points / 10);
    draw_sponsor_text(kSponsorTextColour, 540, 148, share);
    // The value bar measures the selection against twice the offer amount.
    draw_sponsor_bar(SO::kOfferValueBar, compute_ratio_100000(g_offer.selection_value, 2 * g_offer.offer_amount), 84);
    fill_sponsor_box(SO::kOfferRounds.x, SO::kOfferRounds.y, SO::kOfferRounds.w, SO::kOfferRounds.h, 3);
    // One small box per round, 18 pixels apart, in one colour for rounds used and another for
    // rounds left.
    for (int32_t k = 0; k < kOfferRounds; ++k)
        fill_sponsor_box(SO::kOfferRounds.x + 2 + 18 * k, SO::kOfferRounds.y + 1, 14, 6, k < g_offer.rounds ? 76 : 8);
}

// Shows the holder of the area last clicked on the advertising-areas screen. Nothing is drawn
// until an area is clicked.
void paint_holder() {
    const int32_t a = g_shown_area;
    const int32_t p = advert_area_sponsor(a);
    const SponsorRecord* s = offer_sponsor_record(p);
    if (a == 0) return;
    const AreaSum held = count_holder_areas(kAreaHeld, p);
    char line[32];
    std::snprintf(line, sizeof line, "%d", held.count);
    draw_sponsor_text(kSponsorLightColour, 130, 430, line);
    std::snprintf(line, sizeof line, "%d %%", held.points / 10);
    draw_sponsor_text(kSponsorLightColour, 230, 430, line);
    draw_sponsor_bar(SO::kAreasShareBar,
                     s != nullptr ? compute_ratio_100000(s->annual_amount, sum_annual_sponsor_income()) : 0, 87);
    // The class, logo, stars, amount and name appear only for an area that is held by a known
    // sponsor.
    if (advert_area_state(a) != kAreaHeld || s == nullptr) return;
    stamp_sponsor_stars(SO::kAreasClassBox.x, SO::kAreasClassBox.y, advert_area_class(a));
    stamp_sponsor_logo(s->logo_picture, SO::kAreasHolderLogo.x, SO::kAreasHolderLogo.y);
    stamp_sponsor_stars(SO::kAreasLevelBox.x, SO::kAreasLevelBox.y, s->level);
    // Under the car's top view, beside and under their caption.
    draw_sponsor_money_right(kSponsorLightColour, 510, 412, s->annual_amount);
    draw_sponsor_name(kSponsorLightColour, 300, 426, 630 - 300, s->name);
}

// The whole screen again: the picture, the areas with their logos, the texts.
void paint_offer_screen() {
    // The background is drawn and saved before any element is marked dirty, so the buttons and
    // highlights redraw on top of it.
    load_picture(g_work_buffer, kMainResourceFile, g_offer_picture);
    draw_advert_areas();
    if (g_offer_kind == Kind::areas) paint_holder();
    else paint_offer_texts();
    save_screen_background();
    screen_el(kOfferLeave).dirty = 1;
    if (g_offer_kind != Kind::areas) {
        // Accept is live only while the answer allows signing; negotiate
        // until the fifth round.
        show_switch_button(kOfferAccept, kOfferAcceptZone, g_offer.accepted != 0);
        show_switch_button(kOfferNegotiate, kOfferNegotiateZone, g_offer.rounds < kOfferRounds);
        if (g_offer_kind == Kind::sponsor) screen_el(kOfferPeriodUp).dirty = screen_el(kOfferPeriodDown).dirty = 1;
        lay_out_offer_hotspots();
    }
    // Every area highlight is redrawn because the fresh picture covered them.
    for (int32_t i = kFirstHighlightElement; i < kFirstHighlightElement + SO::kAreas; ++i) screen_el(i).dirty = 1;
    screen_el(kAreaClassElement).dirty = 1;   // the repaint wiped its stars
    redraw_all_dirty_elements(kOfferElements);
    present_screen();
    redraw_mouse_cursor();
}

// Every element starts as a plain click area. Only the two offer screens load leave, accept and
// negotiate here, and only they pass the value box to the highlights.
void build_common(uint32_t picture, int32_t element_count, Kind kind) {
    show_busy_cursor();
    g_offer_kind = kind;
    g_offer_picture = picture;
    g_game_link.status_panel_shown = 0;
    load_sponsor_kit();
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), 255);
    if (kind != Kind::areas) {
        load_sponsor_control(kOfferLeave, rsc::offer_leave_push, SO::kOfferLeave.x1, SO::kOfferLeave.y1);
        make_push_button(screen_el(kOfferLeave), kOfferLeaveZone);
        give_leave_click(screen_el(kOfferLeave));
        load_sponsor_control(kOfferAccept, rsc::offer_accept_button, SO::kOfferAccept.x1, SO::kOfferAccept.y1);
        load_sponsor_control(kOfferNegotiate, rsc::offer_negotiate_push, SO::kOfferNegotiate.x1, SO::kOfferNegotiate.y1);
    }
    load_area_mask();
    make_area_highlights(kind == Kind::areas ? nullptr : &SO::kOfferValueBox);
    g_shown_class = 0;
    reset_mouse_state();
}

void build_sponsor_offer(uint32_t picture, int32_t element_count) {
    build_common(picture, element_count, Kind::sponsor);
    // A renewal names its sponsor; a new contract is with the courted one.
    if (!g_offer.renewal) find_courted_sponsor();
    // The period's arrows step at the press.
    load_sponsor_control(kOfferPeriodUp, rsc::sponsor_arrow_up, SO::kOfferPeriodUp.x1, SO::kOfferPeriodUp.y1);
    make_press_button(screen_el(kOfferPeriodUp), kOfferPeriodUpZone);
    load_sponsor_control(kOfferPeriodDown, rsc::sponsor_arrow_down, SO::kOfferPeriodDown.x1, SO::kOfferPeriodDown.y1);
    make_press_button(screen_el(kOfferPeriodDown), kOfferPeriodDownZone);
    // Opens the offer only after the courted sponsor is settled, since it reads g_courted_sponsor.
    open_sponsor_offer(g_courted_sponsor);
    const SponsorRecord* s = offer_sponsor_record(g_courted_sponsor);
    // The face starts at the mood, clamped to 1..5; with no sponsor it shows 5.
    g_face = s != nullptr ? std::clamp(s->mood, 1, 5) : 5;
    paint_offer_screen();
    show_normal_cursor();
}

void build_supplier_offers(uint32_t picture, int32_t element_count) {
    build_common(picture, element_count, Kind::supplier);
    open_supplier_offer(g_courted_sponsor, g_supplier.answer);
    const SponsorRecord* s = offer_sponsor_record(g_courted_sponsor);
    g_face = s != nullptr ? std::clamp(s->mood, 1, 5) : 5;
    paint_offer_screen();
    show_normal_cursor();
}

void build_advertising_areas(uint32_t picture, int32_t element_count) {
    build_common(picture, element_count, Kind::areas);
    g_shown_area = 0;
    // Only the leave hotspot is active; areas respond through the picker's colour ids.
    set_hotspots_active(0, kOfferLeaveZone, kOfferLeaveZone);
    set_sponsor_hotspot(kOfferLeaveZone, SO::kAreasLeave, 1);
    // Its way out is a push button.
    ScreenElement& leave = screen_el(kOfferLeave);
    load_sprite_set(leave, rsc::areas_leave_button, 0);
    place_element(leave, SO::kAreasLeave.x1, SO::kAreasLeave.y1, 1, 1);
    make_push_button(leave, kOfferLeaveZone);
    // A selection left over from elsewhere is dropped here.
    free_selected_advert_areas();
    paint_offer_screen();
    show_normal_cursor();
}

void close_offer_screen(uint32_t /*picture*/) {
    // For a sponsor offer, an unsigned renewal gets its saved areas back. A signed one has already
    // cleared renewal, so nothing is restored.
    if (g_offer_kind == Kind::sponsor) close_sponsor_offer();
    free_area_mask();
    free_sponsor_kit();
    free_all_screen_element_frames();
}

// Returns to the screen that opened this one and ends the loop.
void leave_to_caller() {
    g_next_screen = g_previous_action;
    g_screen_done = 1;
}

// The clicks both offer screens share: areas, negotiating, the period.
bool on_offer_common_click(int32_t id) {
    // A colour that matches no area is still treated as handled, so it triggers a repaint and
    // nothing else.
    if (id > kAreaIdBase) {
        const int32_t area = advert_area_of_colour(id - kAreaIdBase);
        if (area == 0) return true;
        select_offer_area(area);
        return true;
    }
    switch (id) {
    case kOfferNegotiateZone:
        // The face changes only when a round was actually asked.
        if (negotiate_sponsor_offer() != 0) g_face = g_offer.answer;
        return true;
    case kOfferPeriodUpZone:
    case kOfferPeriodDownZone:
        // On the supplier screen the arrows are ignored, but the click still counts as handled.
        if (g_offer_kind == Kind::sponsor) step_offer_period(id == kOfferPeriodUpZone ? 1 : -1);
        return true;
    default: return false;
    }
}

// The class box under the pointer, traced as it changes.
void trace_class_shown() {
    // The area picker writes the class under the pointer into this element's value.
    const int32_t shown = screen_el(kAreaClassElement).value;
    if (shown != g_shown_class) plat::trace("offer", "class shown %d", shown);
    g_shown_class = shown;
}
void step_sponsor_offer() {
    pick_areas(on_sponsor_offer_click, true);
    trace_class_shown();
}
void step_supplier_offers() {
    pick_areas(on_supplier_offers_click, true);
    trace_class_shown();
}
// The overview passes false to the picker, unlike the two offer screens.
void step_advertising_areas() { pick_areas(on_advertising_areas_click, false); }

// The sponsor's and the supplier's offer share their clicks but for what
// leaving and accepting do.
void click_offer(int32_t id, void (*leave)(), bool (*accept)()) {
    // Shared clicks stay on the screen and repaint it. Leaving always returns to the caller, while
    // accepting returns only when accept() signs. The inert zones fall through to the bare return.
    if (on_offer_common_click(id)) {
        paint_offer_screen();
        return;
    }
    if (id == kOfferLeaveZone) leave();
    else if (id != kOfferAcceptZone || !accept()) return;
    leave_to_caller();
}

} // namespace

void on_sponsor_offer_click(ScreenElement* /*element*/, int32_t id) {
    click_offer(id, leave_sponsor_offer, accept_sponsor_offer);
}

void on_supplier_offers_click(ScreenElement* /*element*/, int32_t id) {
    click_offer(id, leave_supplier_offer, accept_supplier_offer);
}

void on_advertising_areas_click(ScreenElement* /*element*/, int32_t id) {
    if (id == kOfferLeaveZone) {
        leave_to_caller();
        return;
    }
    // Ids at or below the area base, other than leave, are ignored.
    if (id <= kAreaIdBase) return;
    // The chosen area is kept so every later repaint shows its holder.
    g_shown_area = advert_area_of_colour(id - kAreaIdBase);
    plat::trace("areas", "area %d state %d holder %d", g_shown_area, advert_area_state(g_shown_area),
                advert_area_sponsor(g_shown_area));
    paint_offer_screen();
}

int32_t run_sponsor_offer_screen(uint32_t picture, int32_t code) {
    plat::trace("screen", "%d sponsor offer 0x%X", code, picture);
    // Each runner pairs its screen's build and step with the shared close through the hub plan.
    return run_offer_screen(make_hub_screen_plan(HubScreen::sponsor_offer, build_sponsor_offer, close_offer_screen,
                                                 step_sponsor_offer),
                            picture, code);
}

int32_t run_supplier_offers_screen(uint32_t picture, int32_t code) {
    plat::trace("screen", "%d supplier offers 0x%X", code, picture);
    return run_offer_screen(make_hub_screen_plan(HubScreen::supplier_offers, build_supplier_offers, close_offer_screen,
                                                 step_supplier_offers),
                            picture, code);
}

int32_t run_advertising_areas_screen(uint32_t picture, int32_t code) {
    plat::trace("screen", "%d advertising areas 0x%X", code, picture);
    return run_offer_screen(make_hub_screen_plan(HubScreen::advertising_areas, build_advertising_areas,
                                                 close_offer_screen, step_advertising_areas),
                            picture, code);
}

// Each screen needs both a runner and a click handler; the click handlers are also called directly
// through the picker in the step functions.
void install_offer_screens() {
    install_screen_runner(HubScreen::sponsor_offer, run_sponsor_offer_screen);
    install_screen_click(HubScreen::sponsor_offer, on_sponsor_offer_click);
    install_screen_runner(HubScreen::supplier_offers, run_supplier_offers_screen);
    install_screen_click(HubScreen::supplier_offers, on_supplier_offers_click);
    install_screen_runner(HubScreen::advertising_areas, run_advertising_areas_screen);
    install_screen_click(HubScreen::advertising_areas, on_advertising_areas_click);
}

void reset_sponsor_offer_screen_words() {
    // The face resets to frame 1 and the kind to sponsor, not to zero.
    g_face = 1;
    g_offer_kind = Kind::sponsor;
    reset_to_zero(g_offer_picture);
    reset_to_zero(g_shown_area);
    reset_to_zero(g_shown_class);
}
