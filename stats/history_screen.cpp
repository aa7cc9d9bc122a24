/*
 * Runs the season history screen: opening loads its fonts and elements, reads the running season
 * into a heap record and draws, and each click in on_season_history_click changes g_history_view
 * and redraws everything through draw_history. The view's section and sub-view pick a page number
 * (1..6, 101/102, 1001/1002). That number is stored in the statistics page element, whose renderer
 * draw_stats_page calls the printouts and keeps in g_arrows whether the printout can scroll. The
 * click handler refuses scroll clicks those arrows deny. Closing frees the fonts and the record
 * and gives back the driver market's list row the screen borrowed.
 */
#include "stats/history_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cursor.h"
#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/lines.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "stats/history_layout.h"
#include "stats/printouts.h"
#include "stats/season_history.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "world/live_player.h"
#include "world/locations.h"
#include "world/player_tables.h"
#include "screens/screen_runners.h"
#include "world/stats_services.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

// Kept between visits: opening clamps each field into its range and resets the year and scroll
// rows, so only the section, the pages and the chosen team carry over.
HistoryView g_history_view = {};

namespace {

namespace HL = history_layout;

// Hot spot ids, also used as the element ids of the click areas made at opening; kHotspots is both
// the highest id and the count that lay_out_hotspots switches off before turning the shown ones
// back on. Zones 10 and 11 are left to the date element.
enum HistoryZone : int32_t {
    kHistoryExitZone = 1,
    kHistoryEngineersZone = 2,
    kHistoryDriversZone = 3,
    kHistoryPageFirstZone = 4,   // 4..9
    kHistoryDateDayZone = 10,
    kHistoryDateMonthZone = 11,
    kHistorySectionFirstZone = 12,   // 12..14
    kHistoryNotebookZone = 16,
    kHistoryUpZone = 17,
    kHistoryDownZone = 18,
    kHistorySubFirstZone = 19,   // 19, 20 driver; 21, 22 team
    kHistorySeasonBackZone = 23,
    kHistorySeasonForwardZone = 24,
    kHistoryRowFirstZone = 25,   // 25..34
    kHistoryListUpZone = 35,
    kHistoryListDownZone = 36,
    kHotspots = 36,
};
// Logos 38..47; the statistics page over the paper and the scroll arrows.
enum HistoryElement : int32_t { kHistoryDate = 37, kHistoryLogoFirst = 38, kHistoryPage = 48, kHistoryChartLogo = 49 };
// Elements 1..kElements start inert at opening and are the range redrawn when dirty.
constexpr int32_t kElements = 50;
// Bytes between two teams' logos in the user resource file: team t's logo sits at the first logo
// plus (t - 1) * 1824, so team 3's is 3648 past it.
constexpr int32_t kLogoStride = 1824;
// With ten rows shown, the list's down arrow moves the first row only while first + 10 < 13, so
// the first row goes no further than 3 and the last row shown is entry 12.
constexpr int32_t kListEntries = 13;   // the championship list's entries 0..12

// Ink on paper, ink on the buttons, the active button's face.
constexpr uint8_t kPaperInk = 2, kButtonInk = 31, kButtonFace = 100, kButtonLit = 52, kButtonEdge = 3;

// The open season's record: allocated on the first opening and deleted by the closer and by
// reset_history_screen_words; g_found says whether its last read succeeded.
SeasonHistory* g_record = nullptr;
int32_t g_found = 0;
// The player who opened the screen; a date click while any other player is current closes it.
int32_t g_reader = 0;
// The driver market's list row as it was at opening, given back at closing.
int32_t g_kept_list_row = 1;
// Set by each draw of the statistics page; a scroll click is ignored while its arrow is off.
StatsArrows g_arrows;
int32_t g_damage_said = 0;   // this visit has told of a damaged history file

// Every hot spot of this screen is set with the same tag.
void set_hotspot(int32_t id, const HL::Rect& r, int32_t active) {
    set_hotspot_rect(id, "history", r.x1, r.y1, r.x2, r.y2, active);
}

// Team id of a list row, from entry history_list_first() + row of g_team_list; 0 (an empty row)
// when the entry is below 1, not below g_team_count or past kChampionshipTeams. With the list at
// 2, row 3 reads entry 5.
int32_t list_team(int32_t row) {
    const int32_t entry = history_list_first() + row;
    return entry >= 1 && entry < g_team_count && entry <= kChampionshipTeams ? g_team_list[entry] : 0;
}

// g_found keeps the read's result; the record's counts are traced even when the season is missing.
void read_year() {
    g_found = read_season_history(*g_record, g_history_view.year);
    plat::trace("history", "season %d %s: %d races, %d drivers, %d teams", g_history_view.year,
                g_found ? "found" : "missing", g_record->race_count, g_record->driver_count, g_record->team_count);
}

// The page of the section and its target.
int32_t page() {
    // Section 1 uses its season page 1..6, section 2 gives 101 or 102 and section 3 gives 1001 or
    // 1002; section 3 with team view 2 is page 1002.
    switch (g_history_view.section) {
    case 2: return 100 + g_history_view.driver_view;
    case 3: return 1000 + g_history_view.team_view;
    default: return g_history_view.season_page;
    }
}
// The subject the printout centres on: the chosen team for pages 101 and 1001, the first of the
// shown drivers for page 102, nothing for every other page.
int32_t target() {
    const int32_t p = page();
    if (p == 101 || p == 1001) return g_history_view.team;
    if (p == 102) return g_history_view.driver_first;
    return 0;
}

// A drawn push button with its caption (two lines split at '|').
void draw_button(const HL::Rect& r, const char* caption, bool lit) {
    // Fills the face straight into the work buffer inside the border, rows y1 + 1..y2 - 1 and w -
    // 2 bytes from x1 + 1; the edge and a top highlight line are drawn over it.
    const int32_t w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
    for (int32_t y = r.y1 + 1; y < r.y2; ++y)
        std::memset(g_work_buffer + static_cast<size_t>(y) * kScreenWidth + r.x1 + 1, lit ? kButtonLit : kButtonFace,
                    static_cast<size_t>(w - 2));
    draw_rectangle(r.x1, r.y1, r.x2, r.y2, kButtonEdge);
    draw_line(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y1 + 1, lit ? 15 : 140);
    // A caption without '|' is centred as one line: the 25-high leave button puts it at y1 + 8.
    const char* bar = std::strchr(caption, '|');
    if (bar == nullptr) {
        draw_text_coloured(lit ? 2 : kButtonInk, r.x1, r.y1 + (h - 9) / 2, w, caption, 9, 0, 0);
        return;
    }
    // The part before '|' goes into a 32-byte buffer, so it keeps at most 31 characters; the two
    // lines sit 10 above and 1 below the middle, for the 33-high section buttons at y1 + 6 and y1
    // + 17.
    char first[32];
    std::snprintf(first, sizeof first, "%.*s", static_cast<int>(bar - caption), caption);
    draw_text_coloured(lit ? 2 : kButtonInk, r.x1, r.y1 + h / 2 - 10, w, first, 9, 0, 0);
    draw_text_coloured(lit ? 2 : kButtonInk, r.x1, r.y1 + h / 2 + 1, w, bar + 1, 9, 0, 0);
}

// Labels of season pages 1..6 in the order of the page buttons: button k lights when season_page
// is k + 1.
const char* const kSeasonPages[HL::kPageButtons] = {"Drivers", "Constructors", "Poles", "Fastest laps",
                                                   "Race times", "Positions"};

// Switches ids 1..36 off and back on as the view needs: page buttons only in section 1, and zones
// 19, 20 (driver views) and 21, 22 (team views) on the same two button places with only the shown
// section's pair live, so one place yields different ids. Team rows are live only where a team is
// listed. Zones 17 and 18 stay off here; draw_stats_page sets them when the page element is drawn,
// which in draw_history comes after this.
void lay_out_hotspots() {
    set_hotspots_active(0, 1, kHotspots);
    set_hotspot(kHistoryExitZone, HL::kLeave, 1);
    set_hotspot(kHistoryEngineersZone, HL::kEngineers, 1);
    set_hotspot(kHistoryDriversZone, HL::kDrivers, 1);
    set_hotspot(kHistoryNotebookZone, HL::kNotebook, 1);
    set_date_zones_active(screen_el(kHistoryDate), 1);
    for (int32_t s = 0; s < 3; ++s) set_hotspot(kHistorySectionFirstZone + s, HL::kSections[s], 1);
    const int32_t section = g_history_view.section;
    for (int32_t k = 0; k < HL::kPageButtons; ++k)
        set_hotspot(kHistoryPageFirstZone + k, HL::page_button(k), section == 1);
    for (int32_t k = 0; k < 2; ++k) {
        set_hotspot(kHistorySubFirstZone + k, HL::page_button(k), section == 2);
        set_hotspot(kHistorySubFirstZone + 2 + k, HL::page_button(k), section == 3);
    }
    set_hotspot(kHistorySeasonBackZone, HL::kSeasonBack, 1);
    set_hotspot(kHistorySeasonForwardZone, HL::kSeasonForward, 1);
    for (int32_t k = 0; k < HL::kTeamRows; ++k) set_hotspot(kHistoryRowFirstZone + k, HL::team_row(k), list_team(k) != 0);
    set_hotspot(kHistoryListUpZone, HL::kListUp, 1);
    set_hotspot(kHistoryListDownZone, HL::kListDown, 1);
}

enum class ArrowWay { up, down, back, forward };

// Always draws an empty unlit button; when on, a solid triangle of six lines with its tip 3 pixels
// from the centre toward the way: for up, line i spans cx - i..cx + i at cy - 3 + i, so the base
// is 11 wide at cy + 2.
void draw_arrow(const HL::Rect& r, ArrowWay way, bool on) {
    draw_button(r, "", false);
    if (!on) return;
    const int32_t cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
    for (int32_t i = 0; i < 6; ++i) {
        switch (way) {
        case ArrowWay::up: draw_line(cx - i, cy - 3 + i, cx + i, cy - 3 + i, kButtonInk); break;
        case ArrowWay::down: draw_line(cx - i, cy + 3 - i, cx + i, cy + 3 - i, kButtonInk); break;
        case ArrowWay::back: draw_line(cx - 3 + i, cy - i, cx - 3 + i, cy + i, kButtonInk); break;
        case ArrowWay::forward: draw_line(cx + 3 - i, cy - i, cx + 3 - i, cy + i, kButtonInk); break;
        }
    }
}

// Each row's logo element loses its old frames first, so a row whose team changed or went empty
// keeps no stale logo; an empty or out-of-range row becomes an inert click area.
void show_logos() {
    for (int32_t k = 0; k < HL::kTeamRows; ++k) {
        ScreenElement& e = screen_el(kHistoryLogoFirst + k);
        free_element_frames(e, 2);
        const int32_t t = list_team(k);
        if (t < 1 || t > kTeamCount) {
            make_click_area(e, kInert);
            continue;
        }
        load_sprite_set_from(e, g_resource_files[kUserResourceFile],
                             rsc::user_team_logo30_s3s4_k00 + static_cast<uint32_t>(t - 1) * kLogoStride, 0);
        make_static_image(e);
        const HL::Rect r = HL::team_row(k);
        // Two pixels in from the row's left edge, left of the short name drawn at x1 + 36.
        place_element(e, r.x1 + 2, r.y1, 1, 1);
    }
}

void draw_team_list() {
    for (int32_t k = 0; k < HL::kTeamRows; ++k) {
        const int32_t t = list_team(k);
        if (t == 0) continue;
        const HL::Rect r = HL::team_row(k);
        // The chosen team's row gets a lit frame one pixel taller than the row at top and bottom.
        if (t == g_history_view.team) draw_rectangle(r.x1, r.y1 - 1, r.x2, r.y2 + 1, kButtonLit);
        draw_text_coloured(kButtonInk, r.x1 + 36, r.y1 + 10, 0, g_teams[t].short_name, 8, 0, 0);
    }
    // The list arrows are always drawn on; the click handler keeps the first row in range.
    draw_arrow(HL::kListUp, ArrowWay::up, true);
    draw_arrow(HL::kListDown, ArrowWay::down, true);
}

void draw_controls() {
    static const char* const kSections[3] = {"Season|overview", "Driver|profile", "Team|statistics"};
    // The section buttons light by section; the bottom row then shows six season pages for section
    // 1, two driver views for section 2 and two team views otherwise.
    for (int32_t s = 0; s < 3; ++s) draw_button(HL::kSections[s], kSections[s], g_history_view.section == s + 1);
    if (g_history_view.section == 1) {
        for (int32_t k = 0; k < HL::kPageButtons; ++k)
            draw_button(HL::page_button(k), kSeasonPages[k], g_history_view.season_page == k + 1);
    } else if (g_history_view.section == 2) {
        draw_button(HL::page_button(0), "Team chart", g_history_view.driver_view == 1);
        draw_button(HL::page_button(1), "Season chart", g_history_view.driver_view == 2);
    } else {
        draw_button(HL::page_button(0), "Team years", g_history_view.team_view == 1);
        draw_button(HL::page_button(1), "Drivers", g_history_view.team_view == 2);
    }
    draw_button(HL::kLeave, "Exit", false);
    draw_button(HL::kEngineers, "Engineers", false);
    draw_button(HL::kDrivers, "Drivers", false);
    draw_button(HL::kNotebook, "Notebook", false);
    // The seasons go back to the left and forward to the right.
    draw_arrow(HL::kSeasonBack, ArrowWay::back, g_history_view.year > kFirstHistoryYear);
    // Back lights only after kFirstHistoryYear and forward only before the running year; the
    // lighting only draws, and step_season checks the range again on a click.
    draw_arrow(HL::kSeasonForward, ArrowWay::forward, g_history_view.year < g_date.year);
    char season[24];
    // Centred across the plate's width, 9 below its top.
    std::snprintf(season, sizeof season, "Season %d", g_history_view.year);
    draw_text_coloured(kButtonInk, HL::kSeasonPlate.x1, HL::kSeasonPlate.y1 + 9,
                       HL::kSeasonPlate.x2 - HL::kSeasonPlate.x1, season, 9, 0, 0);
    draw_team_list();
}

// The team chart's logo: the chosen team's, stamped by the page beside
// both of its drivers' charts.
void load_chart_logo() {
    // The chart logo element is reset to an inert area on every draw; a logo is loaded only for
    // page 101 with a team in 1..kTeamCount, and hidden so the redraw leaves it alone.
    ScreenElement& e = screen_el(kHistoryChartLogo);
    free_element_frames(e, 2);
    make_click_area(e, kInert);
    const int32_t t = g_history_view.team;
    if (page() != 101 || t < 1 || t > kTeamCount) return;
    load_sprite_set_from(e, g_resource_files[kUserResourceFile],
                         rsc::user_team_logo30_s3s4_k00 + static_cast<uint32_t>(t - 1) * kLogoStride, 0);
    e.hidden = kHiddenNoMessages;   // drawn by the page, not by itself
}

void stamp_chart_logos() {
    ScreenElement& e = screen_el(kHistoryChartLogo);
    // With no logo loaded there is nothing to stamp; otherwise the one element is placed and drawn
    // into the work buffer at x 124, once at y 155 and once at 267.
    if (e.frames[1] == nullptr) return;
    for (const int32_t y : {155, 267}) {
        place_element(e, 124, y, 1, 0);
        draw_element(g_work_buffer, e);
    }
}

// Repaints the whole screen from the view. The chart logo is loaded first so the page can stamp
// it; the picture, controls and team list go into the work buffer before save_screen_background,
// and the hot spots are laid out before the dirty elements, the statistics page among them, are
// redrawn.
void draw_history() {
    load_chart_logo();
    load_picture(g_work_buffer, kMainResourceFile, rsc::season_history_picture);
    ScreenElement& list = screen_el(kHistoryPage);
    // The page element carries its page number in parameter 1 and its first row in value;
    // draw_stats_page reads both back.
    param_of(list, 1) = page();
    // The first row of every scrolling page (the charts have none: the
    // season chart steps its drivers, the team chart shows two).
    list.value = page() == 101 || page() == 102 ? 0 : g_history_view.first_row;
    mark_element_dirty(list);
    draw_controls();
    show_logos();
    save_screen_background();
    lay_out_hotspots();
    set_element_date(screen_el(kHistoryDate), g_date);
    // Elements 37..47 are the date and the ten logos; the page was marked above.
    for (int32_t i = kHistoryDate; i < kHistoryLogoFirst + HL::kTeamRows; ++i) mark_element_dirty(screen_el(i));
    redraw_all_dirty_elements(kElements);
    present_screen();
    redraw_mouse_cursor();
    plat::trace("history", "page %d year %d target %d first %d arrows %d %d", param_of(list, 1), g_history_view.year,
                target(), list.value, g_arrows.up, g_arrows.down);
}

// Steps to the next season in that direction whose record can be read: a
// missing (or damaged) year is skipped; with none left the season stays.
void step_season(int32_t delta) {
    // Reads into a local record so g_record and the shown year stay untouched when no season
    // further on can be read.
    SeasonHistory probe;
    int32_t year = g_history_view.year + delta;
    // Walks from the next year within kFirstHistoryYear..the running year: stepping back from 2001
    // with 2000 unreadable and 1999 readable shows 1999.
    for (; year >= kFirstHistoryYear && year <= g_date.year; year += delta) {
        if (read_season_history(probe, year)) break;
        plat::trace("history", "season %d missing: skipped", year);
    }
    if (year < kFirstHistoryYear || year > g_date.year) return;
    *g_record = probe;
    g_found = 1;
    g_history_view.year = year;
    // A new season starts at its first driver and first row.
    g_history_view.driver_first = 0;
    g_history_view.first_row = 0;
    plat::trace("history", "season %d", year);
}

// The team chart is always the running season's.
void show_running_season_for_team_chart() {
    // Only the team chart (section 2, view 1) forces the year, and only when it differs, so the
    // record is reread no more than needed.
    if (g_history_view.section != 2 || g_history_view.driver_view != 1 || g_history_view.year == g_date.year) return;
    g_history_view.year = g_date.year;
    read_year();
}

// Said once a visit: every later read of the same file finds the same damage.
void say_damaged() {
    // The flag is cleared on every call so step_history redraws once per raise; g_damage_said
    // keeps the box to one showing until the next opening.
    if (!g_history_damaged) return;
    g_history_damaged = 0;
    if (g_damage_said) return;
    g_damage_said = 1;
    plat::trace("history", "told of the damage");
    show_message_box("The season history file", "is damaged. Its readable", "seasons are shown.");
}

int32_t jump_code(int32_t id) {
    // The headquarters' codes are used only at headquarters outside a race weekend; every other
    // place gets the other codes.
    const bool hq = g_location_mode == kAtHeadquarters && !(ask_service("game-question", g_game_questions.in_race_weekend, "in_race_weekend", int32_t{0}));
    switch (id) {
    case kHistoryEngineersZone: return hq ? kEngineerMarketVisit : kEngineerMarketScreen;
    case kHistoryDriversZone: return hq ? kDriverMarketFromStatus : kDriverMarketScreen;
    default: return hq ? kHqNotebookScreen : kSiteNotebookScreen;
    }
}

void step_history() {
    // Run each frame by the hub: nothing happens unless a read has raised the damage flag; then
    // the box is shown and the screen redrawn.
    if (g_history_damaged) {
        say_damaged();
        draw_history();
    }
}

} // namespace

// Clearing g_arrows first means an element too small to draw leaves both scroll clicks refused.
// For the element made at opening, 527 by 337 at 102, 50, the grid starts at 105, 56.
void draw_stats_page(ScreenElement& e) {
    // The printout fills the paper; the scroll arrows stand right of it, at
    // the element's right edge. An element smaller than that shows nothing.
    constexpr int32_t kPaperWidth = HL::kPaper.x2 - HL::kPaper.x1 + 1, kPaperHeight = HL::kPaper.y2 - HL::kPaper.y1 + 1;
    constexpr int32_t kArrowWidth = HL::kScrollUp.x2 - HL::kScrollUp.x1, kArrowHeight = HL::kScrollUp.y2 - HL::kScrollUp.y1;
    g_arrows = {};
    if (e.width < kPaperWidth || e.height < kPaperHeight) return;
    StatsPage v;
    v.page = param_of(e, 1);
    v.first_row = e.value;
    v.x = e.x + HL::kListX - HL::kPaper.x1;
    v.y = e.y + HL::kListY - HL::kPaper.y1;
    v.target = target();
    v.record = g_record;
    v.ink = kPaperInk;
    // A season page needs a found record; the driver and team pages are drawn from the record even
    // when the shown year was not found.
    if (v.record == nullptr || (!g_found && v.page < 100))
        draw_text_coloured(kPaperInk, e.x, e.y + 150, kPaperWidth, "No record of this season.", 9, 0, 0);
    else
        g_arrows = draw_stats_page(v);
    // Stamped after the chart so the logos lie over it.
    if (v.page == 101) stamp_chart_logos();
    // The arrows need 12 pixels beside the paper: 437 + 12 + 76 = 525, and the element made at
    // opening is 527 wide.
    if (e.width < kPaperWidth + 12 + kArrowWidth) return;
    // Right-aligned in the element: 102 + 527 - 1 - 76 = 552, kScrollUp's left edge; the heights
    // keep the layout's offsets below the paper's top.
    const int32_t ax = e.x + e.width - 1 - kArrowWidth;
    const HL::Rect up = {ax, e.y + HL::kScrollUp.y1 - HL::kPaper.y1, ax + kArrowWidth,
                         e.y + HL::kScrollUp.y1 - HL::kPaper.y1 + kArrowHeight};
    const HL::Rect down = {ax, e.y + HL::kScrollDown.y1 - HL::kPaper.y1, ax + kArrowWidth,
                           e.y + HL::kScrollDown.y1 - HL::kPaper.y1 + kArrowHeight};
    draw_arrow(up, ArrowWay::up, g_arrows.up != 0);
    draw_arrow(down, ArrowWay::down, g_arrows.down != 0);
    // Zones 17 and 18 are live only when the printout says it can scroll that way.
    set_hotspot(kHistoryUpZone, up, g_arrows.up);
    set_hotspot(kHistoryDownZone, down, g_arrows.down);
}

// Loads the fonts, makes the elements, reads the running season and draws. Every element up to the
// larger of the caller's count and 50 starts inert; elements 1..36 then become click areas
// carrying their own ids, except 10 and 11, which the date element's day and month take.
void draw_season_history_screen(uint32_t /*picture*/, int32_t element_count) {
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // The printouts' own small print.
    load_sprite_set(g_font_e_source, rsc::printout_font, 0);
    unpack_font_glyphs(g_font_e_source, g_font_e, g_font_e_widths);
    for (int32_t i = 1; i <= std::max(element_count, kElements); ++i) make_click_area(screen_el(i), kInert);
    for (int32_t id = 1; id <= kHotspots; ++id)
        if (id != kHistoryDateDayZone && id != kHistoryDateMonthZone) make_click_area(screen_el(id), id);
    ScreenElement& date = screen_el(kHistoryDate);
    place_element(date, HL::kDateX, HL::kDateY, 1, 1);
    make_date_advance_text(date, HL::kDateWidth, 8, 6, kHistoryDateDayZone, kHistoryDateMonthZone);
    // The page element spans the paper and the scroll arrows: 527 by 337 from 102, 50.
    make_statistics_page(screen_el(kHistoryPage), HL::kPaper.x1, HL::kPaper.y1, HL::kScrollUp.x2 - HL::kPaper.x1 + 1,
                         HL::kPaper.y2 - HL::kPaper.y1 + 1);
    if (g_record == nullptr) g_record = new SeasonHistory{};
    HistoryView& v = g_history_view;
    // The list row belongs to the driver market: it is kept to give back at closing and opened at
    // 1 or 2.
    g_kept_list_row = history_list_first();
    history_list_first() = std::clamp(history_list_first(), 1, 2);
    v.first_row = 0;
    // Every opening shows the running season from its top; a team outside 1..kTeamCount falls back
    // to the player's team.
    v.year = g_date.year;
    v.section = std::clamp(v.section, 1, 3);
    v.season_page = std::clamp(v.season_page, 1, 6);
    v.driver_view = std::clamp(v.driver_view, 1, 2);
    v.team_view = std::clamp(v.team_view, 1, 2);
    v.driver_first = 0;
    if (v.team < 1 || v.team > kTeamCount) v.team = g_current_team;
    g_reader = current_player_id();
    // The damage flags are cleared before the first read, so a damage that read finds is told
    // once, by step_history.
    g_history_damaged = 0;
    g_damage_said = 0;
    read_year();
    reset_mouse_state();
    draw_history();
    show_normal_cursor();
}

// Each handled click ends in a full redraw; clicks that change nothing return early.
void on_season_history_click(ScreenElement* /*element*/, int32_t id) {
    HistoryView& v = g_history_view;
    switch (id) {
    case kHistoryExitZone: g_screen_done = 1; return;
    case kHistoryEngineersZone:
    case kHistoryDriversZone:
    case kHistoryNotebookZone:
        g_next_screen = jump_code(id);
        g_screen_done = 1;
        return;
    case kHistoryDateDayZone:
    case kHistoryDateMonthZone:
        // A date click may pass time: another player's turn or a career's end closes the screen.
        if (current_player_id() != g_reader || g_career_over) {
            g_screen_done = 1;
            return;
        }
        // A new year may have begun: the shown season stays if it can.
        if (v.year > g_date.year) v.year = g_date.year;
        // Reread so the running season's record shows what the passed time has added.
        read_year();
        break;
    case kHistoryUpZone:
    case kHistoryDownZone: {
        const int32_t step = id == kHistoryUpZone ? -1 : 1;
        // A scroll click the last drawn page refused is ignored; page 102 steps its drivers, every
        // other page its rows, neither below 0.
        if ((id == kHistoryUpZone && !g_arrows.up) || (id == kHistoryDownZone && !g_arrows.down)) return;
        if (page() == 102) v.driver_first = std::max(0, v.driver_first + step);
        else v.first_row = std::max(0, v.first_row + step);
        break;
    }
    case kHistorySeasonBackZone: step_season(-1); break;
    case kHistorySeasonForwardZone: step_season(1); break;
    case kHistoryListUpZone:
    case kHistoryListDownZone:
        // In the season chart the list arrows step seasons, up going back; in section 1 they do
        // nothing; otherwise they move the team list's first row within 1..3.
        if (v.section == 2 && v.driver_view == 2) {
            step_season(id == kHistoryListUpZone ? -1 : 1);
        } else if (v.section != 1) {
            int32_t& first = history_list_first();
            if (id == kHistoryListUpZone && first > 1) --first;
            if (id == kHistoryListDownZone && first + HL::kTeamRows < kListEntries) ++first;
        }
        break;
    default:
        // Page buttons 4..9 give season pages 1..6 and restart the printout at its first row.
        if (id >= kHistoryPageFirstZone && id < kHistoryPageFirstZone + HL::kPageButtons) {
            v.season_page = id - kHistoryPageFirstZone + 1;
            v.first_row = 0;
        } else if (id >= kHistorySectionFirstZone && id < kHistorySectionFirstZone + 3) {
            v.section = id - kHistorySectionFirstZone + 1;
            v.first_row = v.driver_first = 0;
            show_running_season_for_team_chart();
        } else if (id >= kHistorySubFirstZone && id < kHistorySubFirstZone + 4) {
            if (id < kHistorySubFirstZone + 2) v.driver_view = id - kHistorySubFirstZone + 1;
            else v.team_view = id - kHistorySubFirstZone - 1;
            v.first_row = v.driver_first = 0;
            show_running_season_for_team_chart();
        } else if (id >= kHistoryRowFirstZone && id < kHistoryRowFirstZone + HL::kTeamRows) {
            // An empty row is ignored without a redraw.
            const int32_t t = list_team(id - kHistoryRowFirstZone);
            if (t == 0) return;
            v.team = t;
        } else {
            return;
        }
        break;
    }
    draw_history();
}

// Frees what opening loaded, deletes the season record and gives the driver market its list row
// back.
void close_season_history_screen() {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_element_frames(g_font_e_source, kCodedFontGlyphs);
    free_element_frames(g_font_e, kCodedFontGlyphs);
    free_all_screen_element_frames();
    delete g_record;
    g_record = nullptr;
    history_list_first() = g_kept_list_row;
}

namespace {
// Adapts the closer to the hub plan's closer, which takes the picture.
void close_history_hub(uint32_t) { close_season_history_screen(); }
} // namespace

// step_history is the plan's per-frame step; the plan also gets this screen's element and hot spot
// counts.
int32_t run_season_history_screen(uint32_t picture, int32_t code) {
    HubScreenPlan plan =
        make_hub_screen_plan(HubScreen::season_history, draw_season_history_screen, close_history_hub, step_history);
    plan.element_count = kElements;
    plan.hotspot_count = kHotspots;
    plat::trace("screen", "%d season history 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

// Registers the runner, the click handler and the statistics page renderer, and publishes the open
// and close calls through g_stats_services.
void install_season_history_screen() {
    install_screen_runner(HubScreen::season_history, run_season_history_screen);
    install_screen_click(HubScreen::season_history, on_season_history_click);
    install_display_renderer(DisplayKind::stats_page, draw_stats_page);
    g_stats_services.draw_season_history_screen = draw_season_history_screen;
    g_stats_services.close_season_history_screen = close_season_history_screen;
}

void reset_season_history_screen() {
    // The view's defaults: section 1, page 1, both views 1, no team.
    g_history_view = HistoryView{};
    g_arrows = {};
}

// The screen borrows the live player's market_first_line word as its team list row; opening saves
// and clamps it, closing restores it.
int32_t& history_list_first() { return g_live_player.market_first_line; }

// Unlike the closer, leaves the market's list row alone; g_kept_list_row returns to 1.
void reset_history_screen_words() {
    delete g_record;   // the season read while the screen is open
    g_record = nullptr;
    reset_to_zero(g_found);
    reset_to_zero(g_damage_said);
    g_kept_list_row = 1;
    reset_to_zero(g_reader);
}
