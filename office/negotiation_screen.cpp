/*
 * Runs the negotiation room as a hub screen. draw_negotiation_screen builds the file card, the six
 * offer plaques and their hidden buttons. on_negotiation_click edits fields and submits offers,
 * step_negotiation_screen keeps only one plaque out each frame, and close_negotiation_screen hands
 * the result to conclude_negotiation. Each plaque shows one field of g_negotiation. Opening a
 * field shows its digit, confirm and restore buttons, and confirm or restore copies between the
 * field and its confirmed copy. run_negotiation_screen repeats the hub run while a concluded deal
 * stays open.
 */
#include "office/negotiation_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/help.h"
#include "engine/screen_codes.h"
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/help_variants.h"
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
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "office/negotiation_booking.h"
#include "office/negotiation_conclusion.h"
#include "office/negotiation_layout.h"
#include "office/office_text.h"
#include "office/negotiation_model.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/people.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "engine/text_styles.h"

// Nonzero when the room was left for the market with the talks kept. The next draw then skips
// open_negotiation, so the offer and bounds carry over.
int32_t g_negotiation_paused = 0;
// Set once the next-season box has been accepted, so it is not shown again. A seat change or a
// fresh opening clears it.
int32_t g_next_season_warned = 0;

namespace {

namespace NG = negotiation_layout;

constexpr int32_t kCardInk = 3;        // dark grey on the file card
constexpr int32_t kNegotiationRepeatDelay = 30;   // frames before a held digit button repeats: a click steps once
constexpr int32_t kNegotiationRepeatPeriod = 3;
constexpr int32_t kNegotiationPhotoStride = 5645; // one photo entry to the next in the user file
// Engineer photo numbers above this show no photo.
constexpr int32_t kEngineerPhotos = 76;
// The markets the room returns to; the headquarters numbers them its own way.
// select_offer_field's codes that hide the buttons.
constexpr int32_t kFieldTakenOver = 199;
// Both codes lie outside 8..13, so select_offer_field treats them as a close. 199 is passed by
// step_negotiation_screen and 200 by close_field.
constexpr int32_t kFieldClosed = 200;
// An invented surname the name line shows for driver records 5 and 11.
constexpr const char* kFixedSurname = "Varennes";

// The room's areas (driver desk and engineer board 1, 2, driver poster and
// drafting table 24, 25) stay inactive here.
enum NegotiationZone : int32_t {
    kNegotiationDriverDeskZone = 1,
    kNegotiationEngineerBoardZone = 2,
    kNegotiationSubmitZone = 3,
    kNegotiationLeaveZone = 4,
    kNegotiationFirstPlaqueZone = 5,   // 5..10: fields 8..13
    kNegotiationFirstUpZone = 11,      // 11..15
    kNegotiationFirstDownZone = 16,    // 16..20
    kNegotiationConfirmZone = 21,
    kNegotiationRestoreZone = 22,
    kNegotiationMarketZone = 23,
    kNegotiationDriverPosterZone = 24,
    kNegotiationDraftingTableZone = 25,
};

// Plaque elements carry the field number, and every up, down, confirm and restore element is its
// zone id + 3.
enum NegotiationElement : int32_t {
    kNegotiationReaction = 1,
    kNegotiationPhoto = 2,
    kNegotiationSubmit = 3,
    kNegotiationLeave = 4,
    kNegotiationMarket = 5,
    kNegotiationDigits = 6,        // the plaques' digit glyphs, never drawn
    kNegotiationFirstPlaque = 8,   // 8..13: element = field
    kNegotiationFirstUp = 14,      // 14..18
    kNegotiationFirstDown = 19,    // 19..23
    kNegotiationConfirm = 24,
    kNegotiationRestore = 25,
};

// The place value of each of the five digit columns, column 0 first.
constexpr int32_t kUnits[5] = {10'000'000, 1'000'000, 100'000, 10'000, 1'000};

// Set by conclude_negotiation when the deal stays open; run_negotiation_screen loops while it is
// set.
int32_t g_deal_open = 0;
constexpr int32_t kLastWordPauseMs = 2000;

// The room run at the development site: only its own buttons end it, and
// an agreement or a break-off is let sink in before the last word.
bool room_at_site() { return g_location_mode == kAtDevelopmentSite; }

bool driver_talks() { return g_negotiation_kind == 1; }

// The field's value in g_negotiation and its confirmed copy.
int64_t& field_value(int32_t field) {
    NegotiationState& n = g_negotiation;
    switch (field) {
    case 8: return n.salary;
    case 9: return n.bonus_per_point;
    case 10: return n.bonus_per_title;
    case 11: return n.extra_units;
    case 12: return n.seat;
    default: return n.years;
    }
}
// Field 8 maps to confirmed[0], salary first, in the same order as field_value.
int64_t& confirmed_value(int32_t field) { return g_negotiation.confirmed[field - NG::kFirstField]; }

// Extra units are shown only in talks with an engineer, and the seat only in talks with a driver.
bool field_shown(int32_t field) {
    if (field == 11) return !driver_talks();
    if (field == 12) return driver_talks();
    return true;
}

// The help follows what stands: a plaque the talks leave out (a driver's
// extra units, an engineer's seat) has none, and the digit buttons' help
// lies only around the field open.
void fit_room_help() {
    // Each call starts again from the screen's full help, so dropped areas never pile up over
    // calls and a field that closes gets no help back.
    reload_screen_help();
    for (int32_t f = NG::kFirstField; f <= NG::kLastField; ++f) {
        const NG::Rect& home = NG::panel(f).home;
        if (!field_shown(f)) drop_help_hotspot(home.x1, home.y1, home.x2, home.y2);
        const NG::Rect out = NG::open_field(f);
        if (f != g_offer_field) drop_help_hotspot(out.x1, out.y1, out.x2, out.y2);
    }
}

// The short name beside it (none for the fixed surname, which is one).
const char* negotiation_person_short_name() {
    if (driver_talks()) {
        if (g_negotiation_person < 1 || g_negotiation_person > kDriverCount) return "";
        if (g_negotiation_person == 5 || g_negotiation_person == 11) return "";
        return g_drivers[g_negotiation_person].short_name;
    }
    return g_negotiation_person >= 1 && g_negotiation_person <= kEngineerCount ? g_engineers[g_negotiation_person].short_name
                                                                              : "";
}

const char* negotiation_person_name() {
    if (driver_talks()) {
        if (g_negotiation_person < 1 || g_negotiation_person > kDriverCount) return "";
        if (g_negotiation_person == 5 || g_negotiation_person == 11) return kFixedSurname;
        return g_drivers[g_negotiation_person].name;
    }
    return g_negotiation_person >= 1 && g_negotiation_person <= kEngineerCount ? g_engineers[g_negotiation_person].name
                                                                              : "";
}

int32_t person_team() {
    if (driver_talks())
        return g_negotiation_person >= 1 && g_negotiation_person <= kDriverCount ? g_drivers[g_negotiation_person].team
                                                                                : 0;
    return g_negotiation_person >= 1 && g_negotiation_person <= kEngineerCount ? g_engineers[g_negotiation_person].team
                                                                              : 0;
}

void set_negotiation_hotspot(int32_t id, const NG::Rect& r, int32_t active) {
    set_hotspot_rect(id, "negotiation", r.x1, r.y1, r.x2, r.y2, active);
}

// Writes the field's value onto its plaque's second frame.
void show_offer_field(int32_t field) {
    ScreenElement& p = screen_el(field);
    const int32_t bytes = p.width * p.height;
    if (p.frames[1] == nullptr || p.frames[2] == nullptr || p.frame_sizes[2] < bytes) return;
    std::memcpy(p.frames[2], p.frames[1], static_cast<size_t>(bytes));
    ScreenElement& glyphs = screen_el(kNegotiationDigits);
    const int64_t v = field_value(field);
    // Amount fields show five digits with glyph frame d + 1; a -1 digit is a hidden leading zero
    // and is skipped.
    if (field <= 10) {
        int32_t digits[5];
        split_offer_amount(v, g_offer_field == field, digits);
        for (int32_t k = 0; k < 5; ++k)
            if (digits[k] >= 0) blit_frame_into_element_frame(2, p, NG::kColumnX[k], NG::kDigitY, glyphs, digits[k] + 1);
        // The millions' point, where millions are shown.
        if (digits[1] >= 0)
            blit_frame_into_element_frame(2, p, NG::kColumnX[1] + NG::kDigitWidth + 1 + (NG::kPointWidth - NG::kDigitWidth) / 2,
                                          NG::kDigitY, glyphs, 11);
    } else {
        const int32_t x = field == 13 ? NG::kYearsDigitX : NG::kColumnX[NG::kMiddleColumn];
        // A seat of 3 (or the 4 or 5 a search gives) is a test driver's: "t".
        const int32_t frame = field == 12 && v >= 3 ? 12 : static_cast<int32_t>(std::clamp<int64_t>(v, 0, 9)) + 1;
        blit_frame_into_element_frame(2, p, x, NG::kDigitY, glyphs, frame);
    }
    p.dirty = 1;
}

void show_offer_fields() {
    for (int32_t f = NG::kFirstField; f <= NG::kLastField; ++f)
        if (field_shown(f)) show_offer_field(f);
}

// The answer 1..5 picks the reaction frame directly, and any other outcome is clamped into that
// range.
void show_reaction() {
    ScreenElement& r = screen_el(kNegotiationReaction);
    r.frame = std::clamp(g_negotiation_outcome, 1, NG::kReactionFrames);
    r.dirty = 1;
}

void place_negotiation_button(int32_t element, int32_t id, uint32_t sprites, const NG::Rect& r) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, r.x1, r.y1, 1, 1);
    make_push_button(e, id);
}

// The digit, confirm and restore buttons, hidden until a field opens.
void place_hidden_button(int32_t element, int32_t id, uint32_t sprites, bool repeat) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, 0, 0, 1, 0);
    if (repeat) make_repeat_button(e, id, kNegotiationRepeatDelay, kNegotiationRepeatPeriod);
    else {
        make_push_button(e, id);
        e.param[2] = kPaintNotIntoBackground;
    }
    e.hidden = kHiddenNotDrawn;
}

// Takes a shown button off the screen at once (it may be placed elsewhere
// in the same frame, where the renderer's erase would not reach).
void erase_button(ScreenElement& e) {
    if (e.hidden != 0) return;
    copy_element_rect(g_background_buffer, g_work_buffer, e);
    present_screen_area(e.x, e.y, e.width, e.height);
    e.hidden = kHiddenNotDrawn;
    e.frame = 1;
    e.dirty = 0;
}

// The button is erased from where it stood before it is moved, and its hotspot takes the element's
// own size at the new place.
void show_negotiation_button(int32_t element, int32_t id, int32_t x, int32_t y) {
    ScreenElement& e = screen_el(element);
    erase_button(e);
    e.hidden = 0;
    place_element(e, x, y, 1, 1);
    set_hotspot_rect(id, "negotiation", x, y, x + e.width - 1, y + e.height - 1, 1);
}

void hide_button(int32_t element, int32_t id) {
    set_hotspots_active(0, id, id);
    erase_button(screen_el(element));
}

// All five up and down pairs are hidden even when the open field showed only the middle column.
void hide_field_buttons() {
    for (int32_t k = 0; k < 5; ++k) {
        hide_button(kNegotiationFirstUp + k, kNegotiationFirstUpZone + k);
        hide_button(kNegotiationFirstDown + k, kNegotiationFirstDownZone + k);
    }
    hide_button(kNegotiationConfirm, kNegotiationConfirmZone);
    hide_button(kNegotiationRestore, kNegotiationRestoreZone);
}

// Sends a plaque home to its resting place.
void send_plaque_home(int32_t field) {
    ScreenElement& p = screen_el(field);
    if (p.x != p.param[6]) set_sliding_marker_target(p, p.param[6]);
}

// Drawn into the work buffer before save_screen_background, so the card's text becomes part of the
// background that erased buttons restore. The text width is 176 - 20 - 3 = 153.
void draw_person_file() {
    // The card's lines run to two pixels inside its edges.
    constexpr int32_t kCardTextWidth = NG::kFileCard.x2 - NG::kFileCard.x1 - 3;
    char line[64];
    // The name as the markets' cards fit theirs, to the card's width.
    std::snprintf(line, sizeof line, "%s", negotiation_person_name());
    fit_person_name_or_short(line, sizeof line, negotiation_person_short_name(), kCardTextWidth, g_font_d_widths);
    draw_text_coloured(kCardInk, NG::kFileCard.x1 + 2, NG::kNameY + 14, kCardTextWidth, line, kStyleCentred, 0, 0);
    const int32_t team = person_team();
    std::snprintf(line, sizeof line, "%s", team >= 1 && team <= kTeamCount ? g_teams[team].name : "no team");
    fit_team_name(line, sizeof line, team, kCardTextWidth);
    draw_text_coloured(kCardInk, NG::kFileCard.x1 + 2, NG::kNameY + 30, kCardTextWidth, line, kStyleCentred, 0, 0);
    draw_text_coloured(kCardInk, NG::kFileCard.x1 + 4, NG::kNameY + 48, kCardTextWidth,
                       driver_talks() ? "Driver" : "Engineer", kStyleCentred, 0, 0);
}

// A photo is loaded only for a number of 1 or more. A driver's photo must exist in
// has_driver_photo, and an engineer's number must be at most 76. Entry n lies at first + (n - 1) x
// 5645, so photo 3 is first + 11,290.
void show_negotiation_person() {
    ScreenElement& photo = screen_el(kNegotiationPhoto);
    int32_t number = 0;
    uint32_t first = 0;
    if (driver_talks() && g_negotiation_person >= 1 && g_negotiation_person <= kDriverCount) {
        number = g_drivers[g_negotiation_person].photo;
        first = rsc::user_drv_photo75_s3_p01;
        if (!has_driver_photo(number)) number = 0;
    } else if (!driver_talks() && g_negotiation_person >= 1 && g_negotiation_person <= kEngineerCount) {
        number = g_engineers[g_negotiation_person].photo;
        first = rsc::user_eng_photo75_s2_q01;
        if (number > kEngineerPhotos) number = 0;
    }
    if (number >= 1) {
        load_sprite_set_from(photo, g_resource_files[kUserResourceFile], first + static_cast<uint32_t>(number - 1) * kNegotiationPhotoStride,
                             0);
        place_element(photo, NG::kPhotoX, NG::kPhotoY, 1, 1);
        make_static_image(photo);
    }
    ScreenElement& r = screen_el(kNegotiationReaction);
    load_sprite_set(r, rsc::negotiation_reactions, 0);
    place_element(r, NG::kReactionX, NG::kReactionY, 3, 1);
    make_static_image(r);
    show_reaction();
    // The hotspot set: submit, leave, the plaques, the market; the room's areas stay inactive.
    set_hotspots_active(0, 1, kNegotiationDraftingTableZone);
    set_negotiation_hotspot(kNegotiationDriverDeskZone, NG::kDriverDesk, 0);
    set_negotiation_hotspot(kNegotiationEngineerBoardZone, NG::kEngineerBoard, 0);
    set_negotiation_hotspot(kNegotiationDriverPosterZone, NG::kDriverPoster, 0);
    set_negotiation_hotspot(kNegotiationDraftingTableZone, NG::kDraftingTable, 0);
    set_negotiation_hotspot(kNegotiationSubmitZone, NG::kSubmit, 1);
    set_negotiation_hotspot(kNegotiationLeaveZone, NG::kLeave, 1);
    set_negotiation_hotspot(kNegotiationMarketZone, NG::kMarket, 1);
    for (int32_t f = NG::kFirstField; f <= NG::kLastField; ++f)
        set_negotiation_hotspot(kNegotiationFirstPlaqueZone + f - NG::kFirstField, NG::panel(f).home, field_shown(f) ? 1 : 0);
}

// The market button passes 1 so the talks are resumed on return; leave and a final answer pass 0.
void leave_to_market(int32_t paused) {
    g_negotiation_paused = paused;
    g_next_screen = driver_talks() ? kDriverMarketScreen : kEngineerMarketScreen;
    g_screen_done = 1;
}

// Declining the next-season box drops the submit and leaves the flag clear, so the box is shown at
// the next submit. The value is priced for the current team, with no extra units for a driver.
void submit_offer() {
    if (g_next_season_warned == 0 && is_next_season_contract(g_negotiation_kind)) {
        if (show_message_box("The negotiations are about", "a contract for", "next season !") == 0) return;
        g_next_season_warned = 1;
    }
    NegotiationState& n = g_negotiation;
    const int64_t value = compute_offer_value(g_current_team, n.salary, n.bonus_per_point, n.bonus_per_title,
                                              driver_talks() ? 0 : n.extra_units, static_cast<int32_t>(n.seat));
    // A negative value is refused before judging, so previous_value and the bounds stay as they
    // were.
    if (value < 0) {
        show_message_box("Please reconsider", "your offer.", "");
        return;
    }
    g_negotiation_outcome = judge_offer(n, value);
    // Stored after judging, so the next offer must beat this one or judge_offer breaks off.
    n.previous_value = value;
    show_reaction();
    plat::trace("negotiation", "offer %lld answer %d reaction %d", static_cast<long long>(value), g_negotiation_outcome,
                screen_el(kNegotiationReaction).frame);
    if (g_negotiation_outcome == 1 || g_negotiation_outcome == 5) leave_to_market(0);
}

void change_seat(int32_t direction) {
    NegotiationState& n = g_negotiation;
    int32_t seat = static_cast<int32_t>(n.seat);
    // Up cycles 1 -> 2 -> 3 -> 1 and down cycles 3 -> 2 -> 1 -> 3. choose_free_seat may move
    // further in the same direction, and anything above 3 is kept as 3.
    seat = direction > 0 ? seat % 3 + 1 : (seat <= 1 ? 3 : seat - 1);
    g_next_season_warned = 0;
    seat = choose_free_seat(seat, direction);
    n.seat = std::min(seat, 3);
    // A new seat, a new demand: the bounds start afresh, the last offer stays.
    compute_driver_demand(n, static_cast<int32_t>(n.seat));
}

void change_field(int32_t field, int32_t id) {
    NegotiationState& n = g_negotiation;
    // Up zones are 11..15 and down zones 16..20; the column is the offset from the first zone of
    // its kind.
    const bool up = id < kNegotiationFirstDownZone;
    if (field <= 10) {
        const int32_t column = up ? id - kNegotiationFirstUpZone : id - kNegotiationFirstDownZone;
        field_value(field) = step_offer_amount(field_value(field), column, up);
    } else if (field == 11) {
        // Extra units wrap within 0..9: 9 up gives 0 and 0 down gives 9.
        n.extra_units = up ? (n.extra_units + 1) % 10 : (n.extra_units + 9) % 10;
    } else if (field == 12) {
        change_seat(up ? 1 : -1);
    } else {
        // Years cycle within 1..3 before limit_contract_years may cut them further.
        n.years = up ? n.years % 3 + 1 : (n.years <= 1 ? 3 : n.years - 1);
        limit_contract_years();
    }
    plat::trace("negotiation", "field %d now %lld", field, static_cast<long long>(field_value(field)));
    show_offer_field(field);
}

// Does nothing when no field is open. Confirm copies the field into its confirmed copy, and
// restore copies the confirmed value back.
void close_field(bool confirm) {
    const int32_t field = g_offer_field;
    if (field < NG::kFirstField || field > NG::kLastField) return;
    if (confirm) confirmed_value(field) = field_value(field);
    else field_value(field) = confirmed_value(field);
    // A restored seat asks its own demand again.
    if (!confirm && field == 12) compute_driver_demand(g_negotiation, static_cast<int32_t>(g_negotiation.seat));
    // Passing 200 hides the field's buttons and clears g_offer_field before the plaque is redrawn
    // and sent home.
    select_offer_field(kFieldClosed);
    show_offer_field(field);
    send_plaque_home(field);
}

// Each frame: only one plaque may be out. When more than one rests out or
// slides out (plaques clicked one after another before the first arrived),
// the one clicked last stays and the others go home, their field closed:
// left out, two plaques would stay out for good and the open field's
// buttons would stand over the other plaque.
void step_negotiation_screen() {
    int32_t away = 0;
    for (int32_t f = NG::kFirstField; f <= NG::kLastField; ++f) {
        const ScreenElement& p = screen_el(f);
        const bool going_out = p.param[1] == 1 && p.param[0] == p.param[5];
        if (field_shown(f) && (going_out || (p.param[1] == 0 && p.x == p.param[5]))) ++away;
    }
    if (away <= 1) return;
    // Marker ids 5..10 map to fields 8..13, so marker 7 keeps field 10 out.
    const int32_t kept = g_moving_marker - kNegotiationFirstPlaqueZone + NG::kFirstField;
    for (int32_t f = NG::kFirstField; f <= NG::kLastField; ++f) {
        if (f == kept || !field_shown(f)) continue;
        if (g_offer_field == f) select_offer_field(kFieldTakenOver);
        send_plaque_home(f);
    }
    plat::trace("negotiation", "plaque of field %d kept out", kept);
}

} // namespace

// The fonts and all element frames are freed even when the deal stays open, because the next run
// of the room loads them again.
void conclude_negotiation() {
    if (conclude_negotiation_deal() == 1) {
        // A box answered unseen: the deal stays open and is asked again.
        g_deal_open = 1;
        g_negotiation_paused = 1;
    }
    g_offer_field = 0;
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

// Column 0 wraps the whole value: 95,000,000 up gives 5,000,000, and a value below 10,000,000 down
// gains 90,000,000. Other columns wrap only their own digit: 1,234,000 up in column 2 gives
// 1,334,000, and a 9 there going up loses 900,000.
int64_t step_offer_amount(int64_t value, int32_t column, bool up) {
    if (column < 0 || column > 4) return value;
    const int64_t unit = kUnits[column];
    if (column == 0) {
        if (up) return value >= 9 * unit ? value - 9 * unit : value + unit;
        return value < unit ? value + 9 * unit : value - unit;
    }
    const int64_t digit = value % (unit * 10) / unit;
    if (up) return digit >= 9 ? value - 9 * unit : value + unit;
    return digit == 0 ? value + 9 * unit : value - unit;
}

// The value is clamped to 0..99,999,999 and read in thousands. A closed field marks leading zeros
// as -1, but the thousands column always shows. 250,000 gives -1, -1, 2, 5, 0 when closed and 0,
// 0, 2, 5, 0 when open.
void split_offer_amount(int64_t value, bool open, int32_t digits[5]) {
    const int64_t v = std::clamp<int64_t>(value, 0, 99'999'999);
    bool leading = !open;
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t d = static_cast<int32_t>(v / kUnits[k] % 10);
        if (d != 0 || k == 4) leading = false;
        digits[k] = leading ? -1 : d;
    }
}

void select_offer_field(int32_t field) {
    // A close, or a field the talks do not show, hides all buttons and refits the help. It then
    // redraws the field that was open so its leading zeros hide again.
    if (field < NG::kFirstField || field > NG::kLastField || !field_shown(field)) {
        const int32_t was = g_offer_field;
        g_offer_field = 0;
        hide_field_buttons();
        fit_room_help();
        if (was >= NG::kFirstField && was <= NG::kLastField && field_shown(was)) show_offer_field(was);
        return;
    }
    g_offer_field = field;
    hide_field_buttons();
    const NG::Panel& p = NG::panel(field);
    // Buttons follow the slid-out plaque. For field 8, x = 2, y = 241 and w = 223, so the column 0
    // buttons stand at (8, 216) and (8, 281), and confirm and restore at x = 2 + 223 - 96 = 129.
    const int32_t x = p.far_x, y = p.home.y1, w = NG::panel_width(field);
    if (field == 13) {
        // The years use the middle column's up and down elements, placed at their own fixed spots.
        show_negotiation_button(kNegotiationFirstUp + NG::kMiddleColumn, kNegotiationFirstUpZone + NG::kMiddleColumn, NG::kYearsUp.x1,
                    NG::kYearsUp.y1);
        show_negotiation_button(kNegotiationFirstDown + NG::kMiddleColumn, kNegotiationFirstDownZone + NG::kMiddleColumn,
                    NG::kYearsDown.x1, NG::kYearsDown.y1);
        show_negotiation_button(kNegotiationConfirm, kNegotiationConfirmZone, NG::kYearsConfirm.x1, NG::kYearsConfirm.y1);
        show_negotiation_button(kNegotiationRestore, kNegotiationRestoreZone, NG::kYearsRestore.x1, NG::kYearsRestore.y1);
    } else {
        for (int32_t k = 0; k < 5; ++k) {
            if (field >= 11 && k != NG::kMiddleColumn) continue;
            show_negotiation_button(kNegotiationFirstUp + k, kNegotiationFirstUpZone + k, x + NG::kColumnX[k], y + NG::kButtonAbove);
            show_negotiation_button(kNegotiationFirstDown + k, kNegotiationFirstDownZone + k, x + NG::kColumnX[k],
                        y + NG::kButtonBelow);
        }
        show_negotiation_button(kNegotiationConfirm, kNegotiationConfirmZone, x + w - NG::kConfirmFromRight, y + NG::kButtonAbove);
        show_negotiation_button(kNegotiationRestore, kNegotiationRestoreZone, x + w - NG::kConfirmFromRight, y + NG::kButtonBelow);
    }
    fit_room_help();
    show_offer_field(field);
    plat::trace("negotiation", "field %d open", field);
}

// Order matters here. The picture, help and file card are drawn and the background is saved before
// any element is drawn, so erased buttons restore a clean room. The palette is loaded only after
// the screen is presented, and faded in only when coming from a market.
void draw_negotiation_screen(uint32_t picture, int32_t element_count) {
    // Coming from a market the office palette is still up.
    const bool chained = g_sub_screen_open != 0;
    if (chained) fade_out_palette(kScreenFadeStep);
    // open_negotiation is skipped when the talks were paused, so the offer and the bounds survive
    // the trip to the market.
    if (g_negotiation_paused == 0) {
        open_negotiation();
        g_next_season_warned = 0;
    }
    g_offer_field = 0;
    g_moving_marker = 0;
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Elements come as the screen before left them: nothing hidden, nothing shown.
    for (int32_t i = 1; i <= element_count && i < kScreenElementCount; ++i) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
        screen_el(i).frame = 0;
    }
    load_picture(g_work_buffer, kMainResourceFile, picture);
    fit_room_help();
    draw_person_file();
    save_screen_background();

    ScreenElement& glyphs = screen_el(kNegotiationDigits);
    load_sprite_set(glyphs, rsc::negotiation_digits, 0);
    // The digit glyphs are only a source for show_offer_field and are never drawn themselves.
    glyphs.hidden = kHiddenNoMessages;
    static const uint32_t kPlaques[6] = {rsc::negotiation_plaque_8,  rsc::negotiation_plaque_9,
                                         rsc::negotiation_plaque_10, rsc::negotiation_plaque_11,
                                         rsc::negotiation_plaque_12, rsc::negotiation_plaque_13};
    for (int32_t f = NG::kFirstField; f <= NG::kLastField; ++f) {
        ScreenElement& p = screen_el(f);
        load_sprite_set(p, kPlaques[f - NG::kFirstField], 0);
        place_element(p, NG::panel(f).home.x1, NG::panel(f).home.y1, 2, 1);
        // Each plaque becomes a sliding marker whose zone id is 5 + its offset and whose far x is
        // its panel's far_x.
        make_negotiation_marker(p, kNegotiationFirstPlaqueZone + f - NG::kFirstField, NG::panel(f).far_x);
        if (!field_shown(f)) p.hidden = kHiddenNoMessages;
    }
    place_negotiation_button(kNegotiationSubmit, kNegotiationSubmitZone, rsc::negotiation_submit, NG::kSubmit);
    place_negotiation_button(kNegotiationLeave, kNegotiationLeaveZone, rsc::negotiation_leave, NG::kLeave);
    place_negotiation_button(kNegotiationMarket, kNegotiationMarketZone, rsc::negotiation_market, NG::kMarket);
    for (int32_t k = 0; k < 5; ++k) {
        place_hidden_button(kNegotiationFirstUp + k, kNegotiationFirstUpZone + k, rsc::negotiation_digit_up, true);
        place_hidden_button(kNegotiationFirstDown + k, kNegotiationFirstDownZone + k, rsc::negotiation_digit_down,
                            true);
    }
    place_hidden_button(kNegotiationConfirm, kNegotiationConfirmZone, rsc::negotiation_confirm, false);
    place_hidden_button(kNegotiationRestore, kNegotiationRestoreZone, rsc::negotiation_restore, false);
    show_negotiation_person();
    show_offer_fields();
    redraw_all_dirty_elements(element_count);
    clear_all_element_dirty_flags();
    present_screen();
    redraw_mouse_cursor();
    load_palette(g_current_palette, kMainResourceFile, rsc::negotiation_palette);
    if (chained) fade_in_palette(kScreenFadeStep);
    // Cleared so that only a new pause keeps the talks on the next opening.
    g_negotiation_paused = 0;
    plat::trace("negotiation", "open kind %d person %d seat %lld answer %d", g_negotiation_kind, g_negotiation_person,
                static_cast<long long>(g_negotiation.seat), g_negotiation_outcome);
}

void on_negotiation_click(ScreenElement* /*element*/, int32_t id) {
    const int32_t field = g_offer_field;
    switch (id) {
    case kNegotiationSubmitZone: submit_offer(); return;
    case kNegotiationLeaveZone: leave_to_market(0); return;
    case kNegotiationMarketZone: leave_to_market(1); return;
    case kNegotiationConfirmZone: close_field(true); return;
    case kNegotiationRestoreZone: close_field(false); return;
    default: break;
    }
    // Zones 5..10 open fields 8..13.
    if (id >= kNegotiationFirstPlaqueZone && id < kNegotiationFirstPlaqueZone + 6) {
        // The plaque has slid out: its field opens.
        select_offer_field(id - kNegotiationFirstPlaqueZone + NG::kFirstField);
        return;
    }
    // The up and down zones 11..20 change the value only while a field is open.
    if (id >= kNegotiationFirstUpZone && id < kNegotiationConfirmZone && field >= NG::kFirstField)
        change_field(field, id);
}

void close_negotiation_screen(uint32_t) {
    // Only at the development site, an acceptance or a break-off holds the screen for 2000 ms
    // before the last-word boxes.
    if (room_at_site() && (g_negotiation_outcome == 1 || g_negotiation_outcome == 5)) {
        plat::trace("negotiation", "pause %d ms", kLastWordPauseMs);
        plat::delay_ms(kLastWordPauseMs);
    }
    conclude_negotiation();
    // The next screen or the hub fades its own palette in.
    fade_out_palette(kScreenFadeStep);
    g_sub_screen_open = 0;
}

int32_t run_negotiation_screen(uint32_t picture, int32_t code) {
    HubScreenPlan plan = make_hub_screen_plan(HubScreen::negotiation, draw_negotiation_screen, close_negotiation_screen,
                                              step_negotiation_screen);
    // At the development site the right button cannot leave and calendar events wait for the hub.
    if (room_at_site()) {
        // No right-button way out, no calendar events or global checks
        // while the talks run: they wait for the hub.
        plan.right_button = keep_right_button;
        plan.holds_events = 1;
    }
    plat::trace("screen", "%d negotiation 0x%X", code, picture);
    // The room's own help page, from whichever hub or market it opened:
    // the picture's plain page is the agency's, whose words name the
    // agency's places.
    const int32_t agency_mode = g_agency_mode;
    // Agency mode 1 during the room gives it its own help page; the caller's mode is restored on
    // return.
    g_agency_mode = 1;
    int32_t next = 0;
    // Runs the hub screen again whenever conclude_negotiation left the deal open, unless a quit
    // has been asked for.
    do {
        g_deal_open = 0;
        next = run_hub_screen(plan, picture, code);
    } while (g_deal_open && !g_quit_requested && !plat::quit_requested());
    g_agency_mode = agency_mode;
    return next;
}

void install_negotiation_screen() {
    install_screen_runner(HubScreen::negotiation, run_negotiation_screen);
    install_screen_click(HubScreen::negotiation, on_negotiation_click);
}

// Clears the paused, warned and open-deal flags so the next talks start fresh.
void reset_negotiation_screen() {
    g_negotiation_paused = 0;
    g_next_season_warned = 0;
    g_deal_open = 0;
}
