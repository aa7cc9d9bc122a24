#include "office/fax_inbox_screen.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <vector>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/text_styles.h"
#include "engine/video.h"
#include "office/fax_inbox_layout.h"
#include "office/fax_texts.h"
#include "office/office_buttons.h"
#include "office/office_text.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/faxes.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "world/world_tables.h"
#include "office/screen_opening.h"
#include "engine/state_reset.h"

GameDate g_appointment_date = {};

namespace {

namespace FX = fax_inbox_layout;

constexpr int32_t kFaxInboxInk = 3;
constexpr int32_t kListInk = 29;
constexpr int32_t kFaxInboxMarkColour = 58;
constexpr int32_t kAppointmentEvent = 19;
// The erase sound: the screen's own sample slot while it is open.
constexpr int32_t kEraseSlot = 20, kEraseKey = 20, kEraseRate = 22'050, kEraseVolume = 100;

enum InboxZone : int32_t {
    kInboxExitZone = 1,
    kInboxDateDayZone = 2,
    kInboxDateMonthZone = 3,
    kInboxEraseZone = 4,
    kInboxAppointmentZone = 5,
    kInboxAnswerFirstZone = 6,   // 6..8
    kInboxDayUpZone = 9,
    kInboxDayDownZone = 10,
    kInboxMonthUpZone = 11,
    kInboxMonthDownZone = 12,
    kInboxListNewerZone = 13,
    kInboxListOlderZone = 14,
    kInboxTextUpZone = 15,
    kInboxTextDownZone = 16,
    kInboxRowFirstZone = 18,   // 18..23
    kInboxKeepZone = 24,
    kFaxInboxHotspots = 24,
};
// The letter comes before the logo: its erase covers the logo's corner, and
// the logo it places draws after it in the same pass.
enum InboxElement : int32_t {
    kInboxDate = 1,
    kInboxLetter = 2,
    kInboxAnswerFirst = 3,   // the answers' push buttons of ids 6..8
    kInboxKeep = 6,          // the keep toggle of id 24
    kInboxLogo = 7,
    kInboxListNewer = 8,     // the list's press buttons of ids 13, 14
    kInboxListOlder = 9,
    kInboxClickFirst = 10,   // 10..33: the control of id i at 9 + i (a push or press button, a click area)
    // The text's arrows: sprites only, which the letter draws while its text
    // runs past the sheet.
    kInboxTextUpMark = 34,
    kInboxTextDownMark = 35
};
// The letter element covers the sheet and the text's scroll marks beside it.
constexpr int32_t kLetterX = FX::kSheet.x1, kLetterY = FX::kSheet.y1;
constexpr int32_t kLetterWidth = FX::kTextUp.x2 - FX::kSheet.x1 + 1, kLetterHeight = FX::kSheet.y2 - FX::kSheet.y1 + 1;
constexpr int32_t kFaxInboxElements = 38;

// Answer pictures (frames of the answer set) and where each leads.
enum Answer : int32_t { kSuppliers = 1, kSponsors = 2, kBalance = 3, kBank = 4, kDrivers = 5, kBlank = 6 };
constexpr int32_t kAnswerScreen[7] = {kNoScreen, kSupplierContractScreen, kHqSponsorContactsScreen,
                                       kHqBalanceSheetScreen, kBankScreen, kDriverMarketFromStatus, kNoScreen};
// By sender class 1..7: the three buttons.
constexpr int32_t kAnswers[8][3] = {
    {kBlank, kBlank, kBlank},      {kSuppliers, kSponsors, kBalance}, {kBlank, kBlank, kBlank},
    {kBank, kBalance, kSponsors},  {kSponsors, kBlank, kBlank},       {kDrivers, kBlank, kBlank},
    {kSuppliers, kBlank, kBlank},  {kDrivers, kBlank, kBlank},
};

int32_t inbox_control(int32_t zone) { return kInboxClickFirst + zone - 1; }

// The answers' pictures, by answer 1..6.
constexpr uint32_t kAnswerSprites[7] = {0,
                                        rsc::fax_answer_suppliers,
                                        rsc::fax_answer_sponsors,
                                        rsc::fax_answer_balance,
                                        rsc::fax_answer_bank,
                                        rsc::fax_answer_drivers,
                                        rsc::fax_answer_blank};

int32_t g_selected = 0;
int32_t g_answers_shown[3] = {};   // the answer each button's picture shows, 0 none loaded
int32_t g_empty = 1;
int32_t g_text_top = 0;
int32_t g_fax_list_top = 0;
int32_t g_more_above = 0, g_more_below = 0;

void set_fax_inbox_hotspot(int32_t id, const FX::Rect& r, int32_t active) {
    set_hotspot_rect(id, "inbox", r.x1, r.y1, r.x2, r.y2, active);
}

// The answers of the selected letter; an unknown sender has none.
const int32_t* answers() {
    if (g_empty) return kAnswers[0];
    const int32_t c = g_faxes[g_selected].sender_class;
    return kAnswers[c >= 1 && c <= 7 ? c : 0];
}

void select_newest() {
    const int32_t p = last_fax_index();
    g_empty = p < 0 ? 1 : 0;
    g_selected = p < 0 ? 0 : p;
    g_text_top = 0;
}

void recount_list() {
    const int32_t n = count_faxes();
    g_fax_list_top = n <= FX::kListRows ? 0 : n - FX::kListRows;
}

void lay_out_fax_inbox_hotspots() {
    const int32_t n = count_faxes();
    set_hotspots_active(0, 1, kFaxInboxHotspots);
    set_fax_inbox_hotspot(kInboxExitZone, FX::kExit, 1);
    set_fax_inbox_hotspot(kInboxEraseZone, FX::kErase, 1);
    set_fax_inbox_hotspot(kInboxAppointmentZone, FX::kAppointment, 1);
    for (int32_t b = 0; b < 3; ++b)
        set_fax_inbox_hotspot(kInboxAnswerFirstZone + b, FX::kAnswers[b], answers()[b] != kBlank ? 1 : 0);
    set_fax_inbox_hotspot(kInboxDayUpZone, FX::kDayUp, 1);
    set_fax_inbox_hotspot(kInboxDayDownZone, FX::kDayDown, 1);
    set_fax_inbox_hotspot(kInboxMonthUpZone, FX::kMonthUp, 1);
    set_fax_inbox_hotspot(kInboxMonthDownZone, FX::kMonthDown, 1);
    set_fax_inbox_hotspot(kInboxListNewerZone, FX::kListNewer, n > FX::kListRows ? 1 : 0);
    set_fax_inbox_hotspot(kInboxListOlderZone, FX::kListOlder, n > FX::kListRows ? 1 : 0);
    for (int32_t k = 0; k < FX::kListRows; ++k)
        set_fax_inbox_hotspot(kInboxRowFirstZone + k, FX::list_row(k), g_fax_list_top + k < n ? 1 : 0);
    // The keep toggle only over a letter.
    set_fax_inbox_hotspot(kInboxKeepZone, FX::kKeep, g_empty ? 0 : 1);
    set_date_zones_active(screen_el(kInboxDate), 1);
}

void draw_list() {
    const int32_t n = count_faxes();
    for (int32_t k = 0; k < FX::kListRows; ++k) {
        const int32_t i = g_fax_list_top + k;
        if (i >= n) continue;
        const FX::Rect r = FX::list_row(k);
        if (i == g_selected && !g_empty)
            fill_area(g_work_buffer, {r.x1 - 2, r.y1 - 2, r.x2 - r.x1 + 5, r.y2 - r.y1 + 5}, kFaxInboxMarkColour);
        fill_area(g_work_buffer, {r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1}, 26);
        char s[16];
        std::snprintf(s, sizeof s, "%02d.%02d.", g_faxes[i].date.day % 100, g_faxes[i].date.month % 100);
        draw_text_coloured(kFaxInboxInk, r.x1, r.y1 + 30, r.x2 - r.x1 + 1, s, kStyleCentred, 0, 0);
        // The sender's word centred on the row: the longest fill all but a
        // pixel of its 41 (a word set from the left ran into the mark's frame).
        static const char* const kSenders[8] = {"?", "Team", "Devel.", "Bank", "Sponsor", "Driver", "Suppl.",
                                                "Driver"};
        const int32_t c = g_faxes[i].sender_class;
        draw_text_coloured(kFaxInboxInk, r.x1, r.y1 + 8, r.x2 - r.x1 + 1, kSenders[c >= 1 && c <= 7 ? c : 0],
                           kStyleCentred, 0, 0);
    }
}

// The selected letter on the sheet: its words name the letter (value, -1
// none) and its first visible line (p1).
void show_letter() {
    ScreenElement& letter = screen_el(kInboxLetter);
    letter.value = g_empty ? -1 : g_selected;
    param_of(letter, 1) = g_text_top;
    mark_element_dirty(letter);
}

void draw_appointment() {
    char s[24];
    std::snprintf(s, sizeof s, "%d", g_appointment_date.day);
    draw_office_text(kListInk, FX::kAppointmentDayX, FX::kAppointmentDayY, s);
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int32_t m = std::clamp(g_appointment_date.month, 1, 12);
    std::snprintf(s, sizeof s, "%s %04d", kMonths[m - 1], g_appointment_date.year % 10000);
    draw_office_text(kListInk, FX::kAppointmentMonthX, FX::kAppointmentMonthY, s);
}

// The answer buttons: each a push button with its answer's picture, loaded
// when the answer changes; a blank one's zone is off.
void refresh_fax_answer_buttons() {
    for (int32_t b = 0; b < 3; ++b) {
        ScreenElement& e = screen_el(kInboxAnswerFirst + b);
        const int32_t answer = answers()[b];
        if (g_answers_shown[b] != answer) {
            free_element_frames(e, 2);
            load_sprite_set(e, kAnswerSprites[answer], 0);
            g_answers_shown[b] = answer;
        }
        place_element(e, FX::kAnswers[b].x1, FX::kAnswers[b].y1, 1, 1);
        make_push_button(e, kInboxAnswerFirstZone + b);
    }
}

void show_buttons() {
    refresh_fax_answer_buttons();
    // The keep toggle shows the letter's flag: down while kept.
    ScreenElement& keep = screen_el(kInboxKeep);
    keep.frame = !g_empty && g_faxes[g_selected].keep ? 2 : 1;
    mark_element_dirty(keep);
    // The list's arrows only while more letters wait than its rows show
    // (their zones follow, lay_out_fax_inbox_hotspots).
    const bool more = count_faxes() > FX::kListRows;
    for (const int32_t arrow : {kInboxListNewer, kInboxListOlder}) {
        ScreenElement& e = screen_el(arrow);
        e.hidden = more ? 0 : kHiddenNoMessages;
        if (more) mark_element_dirty(e);
    }
}

// What the screen does not show has no help and takes no click: the
// list's arrows while every letter has its row, the text's while the
// letter fits its sheet that way (the letter knows once it is drawn).
void follow_shown_arrows() {
    const bool more = count_faxes() > FX::kListRows;
    set_fax_inbox_hotspot(kInboxTextUpZone, FX::kTextUp, g_more_above);
    set_fax_inbox_hotspot(kInboxTextDownZone, FX::kTextDown, g_more_below);
    const struct {
        bool shown;
        FX::Rect at;
    } arrows[4] = {{more, FX::kListNewer}, {more, FX::kListOlder}, {g_more_above != 0, FX::kTextUp},
                   {g_more_below != 0, FX::kTextDown}};
    for (const auto& a : arrows)
        if (!a.shown) drop_help_hotspot(a.at.x1, a.at.y1, a.at.x2, a.at.y2);
}

void draw_inbox() {
    load_picture(g_work_buffer, kMainResourceFile, rsc::fax_inbox_picture);
    draw_list();
    draw_appointment();
    show_buttons();
    save_screen_background();
    lay_out_fax_inbox_hotspots();
    ScreenElement& date = screen_el(kInboxDate);
    set_element_date(date, g_date);
    show_letter();
    for (int32_t i = 1; i < kInboxTextUpMark; ++i)
        if (i != kInboxListNewer && i != kInboxListOlder) mark_element_dirty(screen_el(i));
    redraw_all_dirty_elements(kFaxInboxElements);
    follow_shown_arrows();
    present_screen();
    redraw_mouse_cursor();
}

// The appointment never before today.
void clamp_appointment() {
    if (is_later_day(g_date, g_appointment_date)) g_appointment_date = g_date;
}

void build_fax_inbox_screen(uint32_t /*picture*/, int32_t element_count) {
    open_office_screen(element_count);
    std::fill(std::begin(g_answers_shown), std::end(g_answers_shown), 0);
    ScreenElement& keep = screen_el(kInboxKeep);
    load_sprite_set(keep, rsc::fax_keep_button, 0);
    place_element(keep, FX::kKeep.x1, FX::kKeep.y1, 1, 1);
    make_toggle_button(keep, kInboxKeepZone);
    for (const int32_t mark : {kInboxTextUpMark, kInboxTextDownMark}) load_sprite_set(screen_el(mark), rsc::fax_text_arrows, 0);
    load_sample(kEraseSlot, kMainResourceFile, rsc::fax_erase_sound);
    // The text's arrows and the list's rows: click areas.
    for (int32_t id : {kInboxTextUpZone, kInboxTextDownZone})
        make_click_area(screen_el(kInboxClickFirst + id - 1), id);
    for (int32_t k = 0; k < FX::kListRows; ++k)
        make_click_area(screen_el(inbox_control(kInboxRowFirstZone + k)), kInboxRowFirstZone + k);
    // Leave, erase and appointment: push buttons; the appointment's steps and
    // the list's arrows: press buttons.
    const auto button = [](int32_t element, int32_t zone, uint32_t sprites, const FX::Rect& at, OfficeButtonKind kind) {
        return OfficeButton{element, zone, sprites, at.x1, at.y1, kind};
    };
    constexpr OfficeButtonKind push = OfficeButtonKind::push, press = OfficeButtonKind::press;
    make_office_buttons({
        button(inbox_control(kInboxExitZone), kInboxExitZone, rsc::fax_exit_button, FX::kExit, push),
        button(inbox_control(kInboxEraseZone), kInboxEraseZone, rsc::fax_erase_button, FX::kErase, push),
        button(inbox_control(kInboxAppointmentZone), kInboxAppointmentZone, rsc::fax_appointment_button, FX::kAppointment,
               push),
        button(inbox_control(kInboxDayUpZone), kInboxDayUpZone, rsc::fax_plus_button, FX::kDayUp, press),
        button(inbox_control(kInboxDayDownZone), kInboxDayDownZone, rsc::fax_minus_button, FX::kDayDown, press),
        button(inbox_control(kInboxMonthUpZone), kInboxMonthUpZone, rsc::fax_plus_button, FX::kMonthUp, press),
        button(inbox_control(kInboxMonthDownZone), kInboxMonthDownZone, rsc::fax_minus_button, FX::kMonthDown, press),
        button(kInboxListNewer, kInboxListNewerZone, rsc::fax_list_newer, FX::kListNewer, press),
        button(kInboxListOlder, kInboxListOlderZone, rsc::fax_list_older, FX::kListOlder, press),
    });
    ScreenElement& date = screen_el(kInboxDate);
    place_element(date, FX::kDateX, FX::kDateY, 1, 1);
    make_date_advance_text(date, FX::kDateWidth, 8, 6, kInboxDateDayZone, kInboxDateMonthZone);
    make_fax_text(screen_el(kInboxLetter), kLetterX, kLetterY, kLetterWidth, kLetterHeight);
    select_newest();
    recount_list();
    g_appointment_date = g_date;
    reset_mouse_state();
    draw_inbox();
    show_normal_cursor();
    plat::trace("inbox", "open: %d letters, letter %d kind %d", count_faxes(), g_empty ? -1 : g_selected,
                g_empty ? 0 : g_faxes[g_selected].kind);
}

void close_fax_inbox_screen(uint32_t /*picture*/) {
    close_office_screen();
    unload_sample(kEraseSlot);
    g_unread_fax = 0;
    g_new_fax_count = 0;
}

} // namespace

void render_fax(ScreenElement& e) {
    // Places within the element, from the sheet's layout: the text's left
    // edge, its width, the rules under the header, the marks and the logo.
    constexpr int32_t kTextLeft = kFaxTextX - FX::kSheet.x1, kTextRight = FX::kSheet.x2 - 4 - FX::kSheet.x1;
    constexpr int32_t kRuleRight = FX::kSheet.x2 - 8 - FX::kSheet.x1;
    constexpr int32_t kLogoLeft = FX::kSheet.x2 - 62 - FX::kSheet.x1, kLogoTop = 78 - FX::kSheet.y1;
    const int32_t x = e.x + kTextLeft, width = std::min(e.width, kTextRight) - kTextLeft;
    auto fits = [&](int32_t y, int32_t h) { return y >= e.y && y + h <= e.y + e.height; };
    g_more_above = g_more_below = 0;
    make_click_area(screen_el(kInboxLogo), kInert);
    const int32_t letter = e.value;
    char s[160];
    if (letter < 0 || letter >= count_faxes()) {
        std::snprintf(s, sizeof s, "No faxes.");
        cut_office_text(s, width);
        if (fits(e.y + 6, 9)) draw_office_text(kFaxInboxInk, x, e.y + 6, s);
        return;
    }
    const int32_t first = param_of(e, 1);
    const FaxText text = compose_fax(g_faxes[letter]);
    // A line too long for the sheet goes on below: the letter loses no word.
    const std::vector<FaxLine> shown = break_fax_lines(text.lines, width, g_font_d_widths);
    int32_t rule_line = 1;   // the blank line under the header, however many lines that took
    for (const FaxLine& l : shown) {
        if (l.composed == 0) rule_line = l.line + 1;
        const int32_t at = fax_line_y(l.line, first, g_more_above, g_more_below);
        const int32_t y = e.y + at - FX::kSheet.y1;
        if (at < 0 || !fits(y, 9)) continue;
        draw_office_text(kFaxInboxInk, x, y, l.text.c_str());
    }
    const int32_t rule = fax_line_y(rule_line, first, g_more_above, g_more_below);
    const int32_t rule_width = std::min(e.width, kRuleRight + 1) - kTextLeft;
    if (rule >= 0 && rule_width > 0 && fits(e.y + rule - FX::kSheet.y1 + 3, 2)) {
        fill_area(g_work_buffer, {x, e.y + rule - FX::kSheet.y1 + 3, rule_width, 1}, 0);
        fill_area(g_work_buffer, {x, e.y + rule - FX::kSheet.y1 + 4, rule_width, 1}, 0);
    }
    // The text's arrows beside the sheet, each only while the text runs past
    // the sheet its way (and where the element reaches that far).
    const struct {
        int32_t more, element, frame;
        FX::Rect at;
    } marks[2] = {{g_more_above, kInboxTextUpMark, 1, FX::kTextUp}, {g_more_below, kInboxTextDownMark, 2, FX::kTextDown}};
    for (const auto& m : marks)
        if (m.more)
            stamp_sprite_within(g_work_buffer, screen_el(m.element), e.x + m.at.x1 - FX::kSheet.x1,
                                e.y + m.at.y1 - FX::kSheet.y1, m.frame, {e.x, e.y, e.width, e.height});
    // The company's logo in the sheet's corner, while the top of the letter shows.
    const int32_t c = text.logo_sponsor;
    const int32_t offset = c >= 1 && c <= kSponsorCount
                               ? (g_faxes[letter].sender_class == 6 ? g_sponsors[c].supplier_logo_picture
                                                                    : g_sponsors[c].logo_picture)
                               : 0;
    if (offset > 0 && first == 0) {
        ScreenElement& logo = screen_el(kInboxLogo);
        free_element_frames(logo, 1);
        load_sprite_set(logo, static_cast<uint32_t>(offset), 0);
        place_element(logo, e.x + kLogoLeft, e.y + kLogoTop, 1, 1);   // in the sheet's corner, above the text
        make_picture_element(logo);
        if (!fits(logo.y, logo.height) || kLogoLeft + logo.width > e.width) make_click_area(logo, kInert);
    }
}

void step_appointment_date(GameDate& date, int32_t days, int32_t months) {
    if (days != 0) add_hours_to_date(24 * days, date);
    if (months != 0) {
        // The same day of the next or last month, cut to that month's end.
        int32_t month = date.month + months, year = date.year;
        if (month > 12) month = 1, ++year;
        if (month < 1) month = 12, --year;
        GameDate target = date;
        target.month = month;
        target.year = year;
        target.day = std::min(date.day, get_days_in_month(month, target));
        date = target;
    }
    if (is_later_day(g_date, date)) date = g_date;
}

void on_fax_inbox_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kInboxExitZone: g_screen_done = 1; return;
    case kInboxDateDayZone:
    case kInboxDateMonthZone: {
        clamp_appointment();
        const int32_t p = last_fax_index();
        if (p != g_selected) g_text_top = 0;
        g_empty = p < 0 ? 1 : 0;
        g_selected = p < 0 ? 0 : p;
        recount_list();
        break;
    }
    case kInboxEraseZone:
        if (g_empty) {
            show_message_box("", "No entry available.", "");
            break;
        }
        if (!show_message_box("", "Erase current entry ?", "")) break;
        remove_fax(g_selected);
        play_sample(kEraseKey, kEraseSlot, kEraseRate, 0, kEraseVolume);
        select_newest();
        recount_list();
        plat::trace("inbox", "erased: %d letters", count_faxes());
        break;
    case kInboxAppointmentZone:
        if (add_calendar_event(g_appointment_date, kAppointmentEvent, 0, 0, 0) == 0)
            show_message_box("The calendar is full:", "the appointment", "was not noted.");
        else
            plat::trace("inbox", "appointment %02d.%02d.%04d", g_appointment_date.day, g_appointment_date.month,
                        g_appointment_date.year);
        break;
    case kInboxDayUpZone: step_appointment_date(g_appointment_date, 1, 0); break;
    case kInboxDayDownZone: step_appointment_date(g_appointment_date, -1, 0); break;
    case kInboxMonthUpZone: step_appointment_date(g_appointment_date, 0, 1); break;
    case kInboxMonthDownZone: step_appointment_date(g_appointment_date, 0, -1); break;
    case kInboxListNewerZone:
        if (g_fax_list_top + FX::kListRows < count_faxes()) ++g_fax_list_top;
        plat::trace("inbox", "list top %d", g_fax_list_top);
        break;
    case kInboxListOlderZone:
        if (g_fax_list_top > 0) --g_fax_list_top;
        plat::trace("inbox", "list top %d", g_fax_list_top);
        break;
    case kInboxTextUpZone:
        if (g_more_above && g_text_top > 0) --g_text_top;
        break;
    case kInboxTextDownZone:
        if (g_more_below) ++g_text_top;
        break;
    case kInboxKeepZone:
        // The toggle's frame is the flag: down (2) kept. Only over a letter:
        // an empty mailbox has no slot to mark.
        if (!g_empty) g_faxes[g_selected].keep = screen_el(kInboxKeep).frame == 2 ? 1 : 0;
        break;
    default:
        if (id >= kInboxAnswerFirstZone && id < kInboxAnswerFirstZone + 3) {
            const int32_t answer = answers()[id - kInboxAnswerFirstZone];
            g_selected = 0;
            if (answer == kBlank) break;
            g_next_screen = kAnswerScreen[answer];
            g_screen_done = 1;
            plat::trace("inbox", "answer: screen %d", g_next_screen);
            return;
        }
        if (id >= kInboxRowFirstZone && id < kInboxRowFirstZone + FX::kListRows) {
            const int32_t i = g_fax_list_top + id - kInboxRowFirstZone;
            if (i >= count_faxes()) return;
            g_selected = i;
            g_empty = 0;
            g_text_top = 0;
            break;
        }
        return;
    }
    draw_inbox();
}

int32_t run_fax_inbox_screen(uint32_t picture, int32_t code) {
    const HubScreenPlan plan =
        make_hub_screen_plan(HubScreen::fax_inbox, build_fax_inbox_screen, close_fax_inbox_screen, nullptr);
    plat::trace("screen", "%d fax inbox 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

void install_fax_inbox_screen() {
    install_screen_runner(HubScreen::fax_inbox, run_fax_inbox_screen);
    install_screen_click(HubScreen::fax_inbox, on_fax_inbox_click);
    install_display_renderer(DisplayKind::fax_text, render_fax);
}

void reset_fax_inbox_screen_words() {
    g_empty = 1;
    reset_to_zero(g_answers_shown);
    reset_to_zero(g_fax_list_top);
    reset_to_zero(g_more_above);
    reset_to_zero(g_more_below);
    reset_to_zero(g_selected);
    reset_to_zero(g_text_top);
}
