/*
 * Runs the notebook screen: four tabs of pages typed into a 31-line text entry, an appointment
 * picker, and today's date, which can be advanced. The tab, tab 2's group and each tab's page live
 * in six words of the live player's record. current_key turns them into a page key, show_page
 * loads that page into the edit lines, and save_page writes the edit lines back under g_key.
 * Turning a page, erasing, saving on leave and passing time all save first; the plain leave and
 * the test drive do not.
 */
#include "office/notebook_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "engine/video.h"
#include "office/fax_inbox_screen.h"
#include "office/notebook_layout.h"
#include "office/notebook_pages.h"
#include "office/office_buttons.h"
#include "office/office_text.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "screens/hub_runner.h"
#include "world/live_player.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/records/player_state.h"
#include "screens/screen_runners.h"
#include "office/screen_opening.h"

// Six words: 0 the tab, 1 tab 1's page, 2 tab 2's group, 3 tab 2's page, 4 tab 3's page, 5 tab 4's
// page.
int32_t (&g_notebook_positions)[6] = g_live_player.notebook_positions;

namespace {

namespace NB = notebook_layout;

constexpr int32_t kNotebookInk = 3;          // the appointment and the page's heading, on paper
constexpr int32_t kDateInk = 29;     // today, on its dark card
constexpr int32_t kPageInk = 35;     // what is written on the page: dark blue
// The event code under which this screen's appointments are booked in the calendar.
constexpr int32_t kNotebookAppointment = 16;
constexpr int32_t kEntryMark = 18;   // the notebook's mark while its page has the keyboard

// Tab 4's pages 1..16 take 10..25; page 17 takes 62, because 26..61 are already in use.
enum NotebookZone : int32_t {
    kNotebookSaveLeaveZone = 1,
    kNotebookLeaveZone = 2,
    kNotebookTestDriveZone = 3,
    kNotebookAppointmentZone = 4,
    kNotebookEraseZone = 5,
    kNotebookTabFirstZone = 6,      // 6..9: tabs 1..4
    kNotebookTab4FirstZone = 10,    // 10..25 and 62: tab 4's pages 1..16 and 17
    kNotebookTab1FirstZone = 26,    // 26..35
    kNotebookTab2FirstZone = 36,    // 36..43
    kNotebookTab3FirstZone = 44,    // 44..52
    kNotebookGroupFirstZone = 53,   // 53..55
    kNotebookDateDayZone = 56,
    kNotebookDateMonthZone = 57,
    kNotebookDayUpZone = 58,
    kNotebookDayDownZone = 59,
    kNotebookMonthUpZone = 60,
    kNotebookMonthDownZone = 61,
    kNotebookTab4LastZone = 62,
    kNotebookHotspots = 62,
};
// The control of id i is element i: a push or repeat button, a click area.
enum NotebookElement : int32_t { kNotebookSlips = 63, kNotebookTabs = 64 };
// The element count handed to the redraw of dirty elements.
constexpr int32_t kNotebookElements = 66;

// Pages per tab 1..4.
constexpr int32_t kTabPages[5] = {0, 10, 8, 9, 17};

int32_t g_player = 0;         // whose file the open screen writes
int32_t g_key = 0;            // the page on the screen
int32_t g_damaged_notice = 0; // the file is damaged: said once the screen shows

int32_t current_player() { return player_of_team(g_current_team); }

// The words held to their ranges (a zeroed block reads as tab 4, page 1).
void check_positions() {
    int32_t* w = g_notebook_positions;
    if (w[0] < 1 || w[0] > 4) w[0] = 4;
    // Each word's highest value, matching kTabPages and the three groups.
    const int32_t limit[6] = {4, 10, 3, 8, 9, 17};
    for (int32_t i = 1; i < 6; ++i)
        if (w[i] < 1 || w[i] > limit[i]) w[i] = 1;
}
int32_t tab() { return g_notebook_positions[0]; }
// Maps tab 1..4 to its page word; t must be 1..4.
int32_t& page_word(int32_t t) {
    static constexpr int32_t kWord[5] = {0, 1, 3, 4, 5};
    return g_notebook_positions[kWord[t]];
}
// The group word only changes the key on tab 2; notebook_page_key ignores it for the other tabs.
int32_t current_key() { return notebook_page_key(tab(), g_notebook_positions[2], page_word(tab())); }

// Selector ids: tab 1 page 3 gives 28, tab 4 page 16 gives 25, and page 17 gives 62.
int32_t page_id(int32_t t, int32_t page) {
    switch (t) {
    case 1: return kNotebookTab1FirstZone + page - 1;
    case 2: return kNotebookTab2FirstZone + page - 1;
    case 3: return kNotebookTab3FirstZone + page - 1;
    default: return page == 17 ? kNotebookTab4LastZone : kNotebookTab4FirstZone + page - 1;
    }
}
// The tab and page of a selector id, or false.
bool page_of_id(int32_t id, int32_t& t, int32_t& page) {
    // Tries every tab's selectors in turn; t and page name the match only when true is returned.
    for (t = 1; t <= 4; ++t)
        for (page = 1; page <= kTabPages[t]; ++page)
            if (page_id(t, page) == id) return true;
    return false;
}

void set_notebook_hotspot(int32_t id, const NB::Rect& r, int32_t active) {
    set_hotspot_rect(id, "notebook", r.x1, r.y1, r.x2, r.y2, active);
}

// Every tab's page selectors share the same slip rectangles, so only the current tab's are active
// and a click names exactly one page.
void lay_out_notebook_hotspots() {
    set_hotspots_active(0, 1, kNotebookHotspots);
    set_notebook_hotspot(kNotebookSaveLeaveZone, NB::kSaveLeave, 1);
    set_notebook_hotspot(kNotebookLeaveZone, NB::kLeave, 1);
    set_notebook_hotspot(kNotebookTestDriveZone, NB::kTestDrive, 1);
    set_notebook_hotspot(kNotebookAppointmentZone, NB::kAppointment, 1);
    set_notebook_hotspot(kNotebookEraseZone, NB::kErase, 1);
    for (int32_t t = 1; t <= 4; ++t) set_notebook_hotspot(kNotebookTabFirstZone + t - 1, NB::tab(t), 1);
    // Every selector off, then the current tab's set on.
    for (int32_t t = 1; t <= 4; ++t)
        for (int32_t p = 1; p <= kTabPages[t]; ++p) set_notebook_hotspot(page_id(t, p), NB::slip(p), t == tab() ? 1 : 0);
    // The group slips only answer on tab 2.
    for (int32_t g = 1; g <= 3; ++g) set_notebook_hotspot(kNotebookGroupFirstZone + g - 1, NB::group(g), tab() == 2 ? 1 : 0);
    set_notebook_hotspot(kNotebookDateDayZone, NB::kDateDay, 1);
    set_notebook_hotspot(kNotebookDateMonthZone, NB::kDateMonth, 1);
    set_notebook_hotspot(kNotebookDayUpZone, NB::kDayUp, 1);
    set_notebook_hotspot(kNotebookDayDownZone, NB::kDayDown, 1);
    set_notebook_hotspot(kNotebookMonthUpZone, NB::kMonthUp, 1);
    set_notebook_hotspot(kNotebookMonthDownZone, NB::kMonthDown, 1);
}

// Places the given frame of the element at x, y and draws it into the work buffer.
void stamp(ScreenElement& e, int32_t x, int32_t y, int32_t frame) {
    place_element(e, x, y, frame, 0);
    draw_element(g_work_buffer, e);
}

// The current tab in front, its page slips (the shown one pressed) and
// tab 2's groups.
void draw_index() {
    const int32_t t = tab();
    stamp(screen_el(kNotebookTabs), NB::tab(t).x1, NB::tab(t).y1, t);
    // Slip frames: 1..17 pages, 18..34 the same pressed, 35..37 groups, 38..40 pressed.
    for (int32_t p = 1; p <= kTabPages[t]; ++p)
        stamp(screen_el(kNotebookSlips), NB::slip(p).x1, NB::slip(p).y1, p == page_word(t) ? 17 + p : p);
    if (t == 2)
        for (int32_t g = 1; g <= 3; ++g)
            stamp(screen_el(kNotebookSlips), NB::group(g).x1, NB::group(g).y1, g == g_notebook_positions[2] ? 37 + g : 34 + g);
}

void draw_heading() {
    static const char* const kTabNames[5] = {"", "People", "Tracks", "Cars", "Diary"};
    char s[48];
    if (tab() == 2)
        std::snprintf(s, sizeof s, "%s, group %d, page %d", kTabNames[2], g_notebook_positions[2], page_word(2));
    else
        std::snprintf(s, sizeof s, "%s, page %d", kTabNames[tab()], page_word(tab()));
    draw_office_text(kNotebookInk, NB::kTextLeft, NB::kTextTop - 16, s);
}

void draw_dates() {
    char s[24];
    std::snprintf(s, sizeof s, "%02d.%02d.%04d", g_date.day % 100, g_date.month % 100, g_date.year % 10000);
    draw_office_text(kDateInk, NB::kDateDay.x1, NB::kDateDay.y1 + 4, s);
    std::snprintf(s, sizeof s, "%d", g_appointment_date.day);
    draw_office_text(kNotebookInk, NB::kDayX, NB::kDayY, s);
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Clamped so that a month outside 1..12 still indexes the name table.
    const int32_t m = std::clamp(g_appointment_date.month, 1, 12);
    std::snprintf(s, sizeof s, "%s %04d", kMonths[m - 1], g_appointment_date.year % 10000);
    draw_office_text(kNotebookInk, NB::kMonthX, NB::kMonthY, s);
}

// Picture, index, heading and dates go into the work buffer first and are kept as the background
// the buttons redraw over; the typed lines and the text cursor come after the screen is presented.
void draw_notebook() {
    load_picture(g_work_buffer, kMainResourceFile, rsc::notebook_picture);
    draw_index();
    draw_heading();
    draw_dates();
    save_screen_background();
    lay_out_notebook_hotspots();
    // The buttons over the picture's: a held one keeps its pressed look.
    for (int32_t id = kNotebookSaveLeaveZone; id <= kNotebookEraseZone; ++id) mark_element_dirty(screen_el(id));
    for (int32_t id = kNotebookDayUpZone; id <= kNotebookMonthDownZone; ++id) mark_element_dirty(screen_el(id));
    redraw_all_dirty_elements(kNotebookElements);
    present_screen();
    draw_text_edit_lines(1, NB::kTextLines);
    draw_text_cursor();
    redraw_mouse_cursor();
}

// The page on the screen into the edit lines, the cursor at its start.
void show_page(int32_t key) {
    g_key = key;
    // The page comes from the file on disk each time, so it shows what was last saved.
    const NotebookPage page = find_notebook_page(read_notebook_file(g_player), key);
    clear_edit_lines();
    for (int32_t line = 1; line <= NB::kTextLines; ++line) set_edit_line(line, page.lines[line]);
    g_text_cursor = {NB::kTextLeft, NB::kTextTop, 1, 0};
}

NotebookPage page_on_screen() {
    NotebookPage page{};
    page.key = g_key;
    for (int32_t line = 1; line <= NB::kTextLines; ++line)
        std::snprintf(page.lines[line], kNotebookLineBytes, "%s", edit_line(line));
    return page;
}

// The page on the screen into the player's file; says so when it failed.
void save_page() {
    // Without a player (below 1), nothing is saved and nothing is said.
    if (g_player < 1) return;
    const int32_t ok = save_notebook_page(g_player, page_on_screen());
    plat::trace("notebook", "save key %d: %s", g_key, ok ? "done" : "failed");
    if (!ok) show_message_box("The notebook page", "could not be saved.", "");
}

void open_page_entry() {
    // The edit box is the page's text box: 286..520 by 77..355, 31 lines of 9 pixels.
    g_edit_box = {NB::kTextLeft, NB::kTextTop, NB::kTextRight, NB::kTextBottom};
    g_edit_line_count = NB::kTextLines;
    g_edit_ink = kPageInk;
    g_cursor_blink = kCursorBlinkPeriod;
    open_text_entry(kEntryOwnerNotebook, kEntryMark, nullptr);
}

// Saves the page on the screen and shows another.
void turn_to(int32_t t, int32_t group, int32_t page) {
    // Saving comes first, while g_key still names the page being left.
    save_page();
    g_notebook_positions[0] = t;
    // The group word changes only for tab 2, so the other tabs leave it as it was for a later
    // return.
    if (t == 2) g_notebook_positions[2] = group;
    page_word(t) = page;
    show_page(current_key());
    plat::trace("notebook", "tab %d page %d key %d", t, page, g_key);
}

} // namespace

void put_new_notebook_positions() {
    // Tab 4, with the group and every tab's page at 1.
    const int32_t fresh[6] = {4, 1, 1, 1, 1, 1};
    std::copy(fresh, fresh + 6, g_notebook_positions);
}

void reset_notebook_screen() {
    put_new_notebook_positions();
    g_player = g_key = g_damaged_notice = 0;
    g_edit_ink = kOwnColours;
}

void build_notebook_screen(uint32_t /*picture*/, int32_t element_count) {
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    load_office_fonts();
    load_sprite_set(g_text_cursor_element, rsc::options_text_cursor, 0);
    // Every element starts as a click area with id 255; the hotspot elements then get their own
    // ids.
    for (int32_t i = 1; i <= element_count; ++i) make_click_area(screen_el(i), 255);
    for (int32_t id = 1; id <= kNotebookHotspots; ++id) make_click_area(screen_el(id), id);
    // Push buttons below the pages, repeat buttons for the appointment.
    const auto button = [](int32_t zone, uint32_t sprites, const NB::Rect& at, OfficeButtonKind kind) {
        // The zone number serves as both element index and click id.
        return OfficeButton{zone, zone, sprites, at.x1, at.y1, kind};
    };
    constexpr OfficeButtonKind push = OfficeButtonKind::push, repeat = OfficeButtonKind::repeat;
    make_office_buttons({button(kNotebookSaveLeaveZone, rsc::notebook_save_leave_button, NB::kSaveLeave, push),
                         button(kNotebookLeaveZone, rsc::notebook_leave_button, NB::kLeave, push),
                         button(kNotebookTestDriveZone, rsc::notebook_test_drive_button, NB::kTestDrive, push),
                         button(kNotebookAppointmentZone, rsc::notebook_appointment_button, NB::kAppointment, push),
                         button(kNotebookEraseZone, rsc::notebook_erase_button, NB::kErase, push),
                         button(kNotebookDayUpZone, rsc::notebook_arrow_up, NB::kDayUp, repeat),
                         button(kNotebookDayDownZone, rsc::notebook_arrow_down, NB::kDayDown, repeat),
                         button(kNotebookMonthUpZone, rsc::notebook_arrow_up, NB::kMonthUp, repeat),
                         button(kNotebookMonthDownZone, rsc::notebook_arrow_down, NB::kMonthDown, repeat)});
    load_sprite_set(screen_el(kNotebookSlips), rsc::notebook_page_slips, 0);
    load_sprite_set(screen_el(kNotebookTabs), rsc::notebook_tab_fronts, 0);
    // Held to their ranges before any key, heading or index is derived from them.
    check_positions();
    // The player is fixed here; every save on this screen goes to this player's file.
    g_player = current_player();
    // Never an appointment before today, whatever an earlier visit left.
    if (is_later_day(g_date, g_appointment_date)) g_appointment_date = g_date;
    // Read here only for its page count and damaged flag; show_page reads the file again.
    const NotebookFile file = read_notebook_file(g_player);
    show_page(current_key());
    open_page_entry();
    reset_mouse_state();
    draw_notebook();
    show_normal_cursor();
    plat::trace("notebook", "open: player %d, %d pages, tab %d key %d%s", g_player,
                static_cast<int32_t>(file.pages.size()), tab(), g_key, file.damaged ? ", damaged" : "");
    // Said on the first frame, once the screen is faded in.
    g_damaged_notice = file.damaged;
}

void close_notebook_screen(uint32_t /*picture*/) {
    close_text_entry();
    g_edit_ink = kOwnColours;
    free_element_frames(g_text_cursor_element, 1);
    close_office_screen();
}

namespace {

// One frame: the keys to the page.
void step_notebook() {
    // The notice is cleared before the box shows, so it appears once; the whole notebook is drawn
    // again after it.
    if (g_damaged_notice) {
        g_damaged_notice = 0;
        show_message_box("The notebook is damaged.", "Its good pages are shown.",
                         "The old file is kept as .BAD.");
        draw_notebook();
    }
    // Keys reach the page only while the text entry carries the notebook's mark.
    if (g_text_entry_active != kEntryMark) return;
    run_owned_text_entry_tick(0);
}

} // namespace

void on_notebook_click(ScreenElement* /*element*/, int32_t id) {
    int32_t t = 0, page = 0;
    // Cases that break end in a full redraw; those that return do not.
    switch (id) {
    case kNotebookSaveLeaveZone:
        // Saves, then ends the screen; a failed save has already shown its message.
        save_page();
        g_screen_done = 1;
        return;
    case kNotebookLeaveZone:
        plat::trace("notebook", "left without saving key %d", g_key);
        g_screen_done = 1;
        return;
    case kNotebookTestDriveZone:
        // Unsaved typing stays behind, as with the plain leave. In a race
        // weekend the weekend's overview holds the test drive.
        g_next_screen = g_location_mode == kInSession           ? kWeekendOverviewScreen
                        : g_location_mode == kAtDevelopmentSite ? kSiteTestDriveScreen
                                                                : kHqTestDriveScreen;
        plat::trace("notebook", "to the test drive (%d) without saving key %d", g_next_screen, g_key);
        g_screen_done = 1;
        return;
    case kNotebookEraseZone:
        // Declining still redraws; accepting blanks the 31 lines and saves them, which overwrites
        // the page's slot in the file with an empty page.
        if (!show_message_box("", "Do you want to erase this page ?", "")) break;
        for (int32_t line = 1; line <= NB::kTextLines; ++line) set_edit_line(line, "");
        g_text_cursor = {NB::kTextLeft, NB::kTextTop, 1, 0};
        save_page();
        break;
    case kNotebookAppointmentZone:
        // A 0 from add_calendar_event is taken as a full calendar.
        if (add_calendar_event(g_appointment_date, kNotebookAppointment, 0, 0, 0) == 0)
            show_message_box("The calendar is full:", "the appointment", "was not noted.");
        else
            plat::trace("notebook", "appointment %02d.%02d.%04d", g_appointment_date.day,
                        g_appointment_date.month, g_appointment_date.year);
        break;
    case kNotebookDayUpZone: step_appointment_date(g_appointment_date, 1, 0); break;
    case kNotebookDayDownZone: step_appointment_date(g_appointment_date, -1, 0); break;
    case kNotebookMonthUpZone: step_appointment_date(g_appointment_date, 0, 1); break;
    case kNotebookMonthDownZone: step_appointment_date(g_appointment_date, 0, -1); break;
    case kNotebookDateDayZone:
    case kNotebookDateMonthZone: {
        // No time passes in a race weekend. The page is saved before time
        // passes; a change of player (or the end of the career) ends the
        // screen before anything else is saved.
        if (ask_service("game-question", g_game_questions.in_race_weekend, "in_race_weekend", int32_t{0})) return;
        save_page();
        // The player is taken before time passes, so a change of player can be seen afterwards.
        const int32_t player = g_player;
        // The day card passes 1 and the month card 2 to step_date.
        call_service("game-callback", g_game_callbacks.step_date, "step_date", id == kNotebookDateDayZone ? 1 : 2);
        if (current_player() != player || g_career_over) {
            plat::trace("notebook", "time passed: player %d left the notebook", player);
            g_screen_done = 1;
            return;
        }
        // Time may have passed the appointment date; it is pulled up to today again.
        if (is_later_day(g_date, g_appointment_date)) g_appointment_date = g_date;
        break;
    }
    default:
        if (id >= kNotebookTabFirstZone && id < kNotebookTabFirstZone + 4) {
            // A tab opens at its remembered page and, for tab 2, its remembered group.
            const int32_t to = id - kNotebookTabFirstZone + 1;
            turn_to(to, g_notebook_positions[2], page_word(to));
            break;
        }
        if (id >= kNotebookGroupFirstZone && id < kNotebookGroupFirstZone + 3) {
            // A group keeps tab 2's page number: group 3 with page 5 gives key 5 + 25 + 16 = 46.
            turn_to(2, id - kNotebookGroupFirstZone + 1, page_word(2));
            break;
        }
        // Only the current tab's selectors count; any other id returns without a redraw.
        if (page_of_id(id, t, page) && t == tab()) {
            turn_to(t, g_notebook_positions[2], page);
            break;
        }
        return;
    }
    draw_notebook();
}

int32_t run_notebook_screen(uint32_t picture, int32_t code) {
    // The hub runner gets build, close and the per-frame step for this screen.
    const HubScreenPlan plan =
        make_hub_screen_plan(HubScreen::notebook, build_notebook_screen, close_notebook_screen, step_notebook);
    plat::trace("screen", "%d notebook 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

void install_notebook_screen() {
    install_screen_runner(HubScreen::notebook, run_notebook_screen);
    install_screen_click(HubScreen::notebook, on_notebook_click);
    // Fresh positions at install, before any visit.
    put_new_notebook_positions();
}
