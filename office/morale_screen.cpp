/*
 * Draws the headquarters team morale screen and routes its clicks. `draw_team_morale_screen` loads
 * the sprite sets, builds the push buttons and the date text, looks up the five section leaders
 * and paints the picture. `draw_morale` paints the leaders' names, photos, motivation symbols and
 * gauges straight into the work buffer, then saves it as the background the elements redraw over.
 * Clicks either set `g_next_screen` and `g_screen_done` to leave the screen, or, after a date
 * click, look the leaders up again and repaint. `install_team_morale_screen` registers the runner
 * and the click handler under `HubScreen::team_morale`.
 */
#include "office/morale_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "office/balance_sheet_screen.h"
#include "office/board_drawing.h"
#include "office/market_screens.h"
#include "office/office_buttons.h"
#include "office/morale_layout.h"
#include "office/office_text.h"
#include "office/person_lists.h"
#include "office/screen_opening.h"
#include "office/staff_sections.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "world/players.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

// Indexed by job 1..5, so index 0 is never written. `find_section_leaders` refills it, and every
// draw and the opening trace read it.
int32_t g_section_leaders[6] = {};

namespace {

namespace MO = morale_layout;

constexpr int32_t kMoraleInk = 3;
constexpr int32_t kTitleInk = 34;
constexpr int32_t kJobTabFirst = 14;   // the engineer market's job tabs 14..18
// Photo numbers outside 1..76 leave the leader's photo undrawn.
constexpr int32_t kEngineerPhotoCount = 76;

// Hotspot ids. They double as the ids that `on_team_morale_click` receives.
enum MoraleZone : int32_t {
    kMoraleLeaveZone = 1,
    kMoraleBalanceZone = 2,
    kMoraleStaffZone = 3,         // 4 is none
    kMoraleLeaderFirstZone = 5,   // 5..9: jobs 1..5
    kMoraleDateDayZone = 10,
    kMoraleDateMonthZone = 11,
    kMoraleHotspots = 14,
};
// Element ids. With push button element 9 + zone, the leave, balance and staff buttons are 10, 11
// and 12, and the leader buttons are 14..18.
enum MoraleElement : int32_t {
    kMoraleDate = 1,
    kMoralePhotoFirst = 2,   // 2..6
    kMoraleSymbols = 7,
    kMoraleFaces = 8,
    kMoraleClickFirst = 10,   // the push button of id i at 9 + i
};

void set_morale_hotspot(int32_t id, const MO::Rect& r) { set_hotspot_rect(id, "morale", r.x1, r.y1, r.x2, r.y2, 1); }

// Sets hotspots 1..`kMoraleHotspots` at once, then gives rectangles to the three exit zones and
// the five leader zones. The date element's day and month zones, 10 and 11, are switched on last.
void lay_out_morale_hotspots() {
    set_hotspots_active(0, 1, kMoraleHotspots);
    set_morale_hotspot(kMoraleLeaveZone, MO::kLeave);
    set_morale_hotspot(kMoraleBalanceZone, MO::kBalance);
    set_morale_hotspot(kMoraleStaffZone, MO::kStaff);
    for (int32_t k = 0; k < 5; ++k) set_morale_hotspot(kMoraleLeaderFirstZone + k, MO::leader_button(k));
    set_date_zones_active(screen_el(kMoraleDate), 1);
}

// Happiness: green when high, red when low; pressure the other way round.
int32_t band_colour(int32_t value, bool pressure) {
    static constexpr int32_t kBands[4] = {0, 73, 58, 86};
    const int32_t band = get_morale_band(value);
    return kBands[pressure ? 4 - band : band];
}

// A 1-pixel frame in colour 12 around a background in colour 24, then a bar of the band colour.
// The bar's length is v * width / 100, so happiness 50 on the 84-pixel gauge fills 42 pixels. A
// value of 0 or less draws no bar.
void draw_gauge(int32_t x, int32_t y, int32_t width, int32_t value, bool pressure) {
    fill_area(g_work_buffer, {x - 1, y - 1, width + 2, MO::kGaugeHeight + 2}, 12);
    fill_area(g_work_buffer, {x, y, width, MO::kGaugeHeight}, 24);
    const int32_t v = std::clamp(value, 0, 100);
    if (v > 0)
        fill_area(g_work_buffer, {x, y, v * width / 100, MO::kGaugeHeight}, static_cast<uint8_t>(band_colour(v, pressure)));
}

// Whether a name fits as it is or with its first name to the initial.
bool fits_whole_or_initial(const char* name, int32_t width) {
    // The whole name is tried first. Otherwise it becomes the first letter, a dot and everything
    // after the first space. That is refused when there is no space, the first word is one letter,
    // or nothing follows the space.
    if (measure_text_width(name, g_font_d_widths) <= width) return true;
    const char* space = std::strchr(name, ' ');
    if (space == nullptr || space - name <= 1 || space[1] == '\0') return false;
    char initial[64];
    std::snprintf(initial, sizeof initial, "%c. %s", name[0], space + 1);
    return measure_text_width(initial, g_font_d_widths) <= width;
}

void draw_leader_names() {
    // kRoom is 312 - 175 - 6 = 131 pixels, the gap between the name column and the motivation
    // symbols.
    constexpr int32_t kRoom = MO::kMoodX - MO::kNameX - 6, kRowStep = 10;
    for (int32_t job = 1; job <= 5; ++job) {
        const int32_t e = g_section_leaders[job];
        // A vacant job (0) or an out-of-range id draws nothing for that row, not even the job
        // title.
        if (e < 1 || e > kEngineerCount) continue;
        char name[48];
        std::snprintf(name, sizeof name, "%.40s", g_engineers[e].name);
        char short_name[24];
        std::snprintf(short_name, sizeof short_name, "%.19s", g_engineers[e].short_name);
        int32_t title_y = MO::title_y(job);
        // Any of the full name, its initial form or the short name fitting lets
        // `fit_person_name_or_short` pick the form. Only a short name wider than 131 pixels falls
        // to the two-row branch.
        if (fits_whole_or_initial(name, kRoom) || measure_text_width(short_name, g_font_d_widths) <= kRoom) {
            fit_person_name_or_short(name, sizeof name, short_name, kRoom, g_font_d_widths);
            draw_office_text(kMoraleInk, MO::kNameX, MO::name_y(job), name);
        } else {
            // A surname wider than the row: on two rows, the title under them.
            char row[24];
            // The first row takes as much of the short name as fits, and `rest` points at what is
            // left for the second row, 10 pixels lower. The title then moves to name_y + 20; for
            // job 1 that is 82 instead of 76.
            const char* rest = take_wrapped_row(short_name, kRoom, g_font_d_widths, row, sizeof row);
            draw_office_text(kMoraleInk, MO::kNameX, MO::name_y(job), row);
            take_wrapped_row(rest, kRoom, g_font_d_widths, row, sizeof row);
            draw_office_text(kMoraleInk, MO::kNameX, MO::name_y(job) + kRowStep, row);
            title_y = MO::name_y(job) + 2 * kRowStep;
        }
        draw_office_text(kTitleInk, MO::kNameX, title_y, job_title(job));
    }
}

void show_section_moods() {
    const TeamRecord* t =
        current_team_record();
    for (int32_t k = 0; k < 5; ++k) {
        // Row k serves job k + 1, so row 0 (y 55) is job 1. The pressure gauge sits at y + 11, and
        // the happiness gauge below it at y + 39.
        const int32_t y = MO::row_y(k), job = k + 1;
        const int32_t e = g_section_leaders[job];
        // The leader's motivation as 0..5 symbols; a vacant job has none.
        const int32_t symbols = e >= 1 && e <= kEngineerCount ? motivation_symbols(g_engineers[e].motivation) : 0;
        draw_grade_symbols(screen_el(kMoraleSymbols), MO::kMoodX, y + MO::kSymbolsDy, symbols, true);
        int32_t happiness = 0, pressure = 0;
        // Both values arrive as 0 for a section without staff, which empties the gauges and,
        // through `staffed`, suppresses the face.
        shown_section_mood(job, &happiness, &pressure);
        const bool staffed = t != nullptr && count_section_staff(job) > 0;
        draw_gauge(MO::kMoodX, y + MO::kHappinessDy + MO::kGaugeDy, MO::kHappinessWidth, happiness, false);
        draw_gauge(MO::kPressureX, y + MO::kGaugeDy, MO::kPressureWidth, pressure, true);
        if (staffed) {
            ScreenElement& f = screen_el(kMoraleFaces);
            // The face's frame is the morale band of the shown happiness, so it agrees with the
            // colour of the happiness bar.
            place_element(f, MO::kFaceX, y + MO::kFaceDy, get_morale_band(happiness), 0);
            draw_element(g_work_buffer, f);
        }
        draw_office_text(kTitleInk, MO::kNameX, y + MO::kSectionDy, section_word(job));
        // The leader's photo.
        ScreenElement& photo = screen_el(kMoralePhotoFirst + k);
        const int32_t number = e >= 1 && e <= kEngineerCount ? g_engineers[e].photo : 0;
        // The photo element is placed and painted into the work buffer only for a valid photo
        // number. Otherwise the printed picture shows through.
        if (number >= 1 && number <= kEngineerPhotoCount) {
            place_element(photo, MO::kPhotoX, y + MO::kPhotoDy, number, 0);
            draw_element(g_work_buffer, photo);
        }
    }
}

// The order matters: everything painted by hand must be in the work buffer before
// `save_screen_background`. Otherwise a redraw of the date or the buttons would wipe the names,
// gauges and photos.
void draw_morale() {
    load_picture(g_work_buffer, kMainResourceFile, rsc::team_morale_picture);
    draw_leader_names();
    show_section_moods();
    save_screen_background();
    set_element_date(screen_el(kMoraleDate), g_date);
    mark_element_dirty(screen_el(kMoraleDate));
    redraw_all_dirty_elements(kMoraleClickFirst);
    present_screen();
    redraw_mouse_cursor();
}

} // namespace

// Both outputs are zeroed first, so a bad section number or the lack of a current team still
// leaves defined values.
void shown_section_mood(int32_t section, int32_t* happiness, int32_t* pressure) {
    *happiness = *pressure = 0;
    if (section < 1 || section > 5 || !has_current_team()) return;
    // A section without staff shows both gauges empty, whatever is stored.
    if (count_section_staff(section) == 0) return;
    *happiness = g_teams[g_current_team].sections[section - 1].happiness;
    *pressure = g_teams[g_current_team].sections[section - 1].pressure;
}

// (motivation + 19) / 20, clamped to 0..5. 0 gives 0, 1 and 20 give 1, 21 gives 2, and 100 gives
// 5. A negative value truncates toward zero and clamps to 0.
int32_t motivation_symbols(int32_t motivation) { return std::clamp((motivation + 19) / 20, 0, 5); }

// Without a current team every job is recorded as vacant (0).
void find_section_leaders() {
    for (int32_t job = 1; job <= 5; ++job)
        g_section_leaders[job] = has_current_team()
                                     ? find_team_engineer(g_current_team, job)
                                     : 0;
}

void draw_team_morale_screen(uint32_t /*picture*/, int32_t element_count) {
    open_office_screen(element_count);
    // The five leaders' photos come from one set: read once, lent to the
    // other four.
    const ScreenElement& photos = screen_el(kMoralePhotoFirst);
    // The set is read from the user resource file into element 2 only. Elements 3..6 share it, so
    // the photos of all five rows use one load.
    load_sprite_set_from(screen_el(kMoralePhotoFirst), g_resource_files[kUserResourceFile], rsc::engineer_photos50, 0);
    for (int32_t k = 0; k < 5; ++k) {
        ScreenElement& photo = screen_el(kMoralePhotoFirst + k);
        if (k > 0) {
            share_sprite_set(photo, photos);
            // Only the borrowing elements get `clipped` cleared. The photo and symbol elements are
            // kept from normal drawing; `show_section_moods` paints them by hand.
            photo.clipped = 0;
        }
        photo.hidden = kHiddenNotDrawn;
    }
    load_sprite_set(screen_el(kMoraleSymbols), rsc::staff_grade_symbols, 0);
    load_sprite_set(screen_el(kMoraleFaces), rsc::morale_faces, 0);
    screen_el(kMoraleSymbols).hidden = screen_el(kMoraleFaces).hidden = kHiddenNotDrawn;
    // Leave, balance sheet, staff and the five leaders: push buttons over the
    // buttons the picture paints (the leaders' from one set, lent).
    const auto push = [](int32_t zone, uint32_t sprites, const MO::Rect& at) {
        // Maps zone to its push button element 9 + zone and places it at the rectangle's top-left
        // corner.
        return OfficeButton{kMoraleClickFirst + zone - 1, zone, sprites, at.x1, at.y1};
    };
    make_office_buttons({push(kMoraleLeaveZone, rsc::morale_leave_button, MO::kLeave),
                         push(kMoraleBalanceZone, rsc::morale_balance_button, MO::kBalance),
                         push(kMoraleStaffZone, rsc::morale_staff_button, MO::kStaff)});
    // The first leader button is element 10 + 5 - 1 = 14. It loads the button sprites, and
    // elements 15..18 share them.
    const int32_t first_leader = int32_t{kMoraleClickFirst} + kMoraleLeaderFirstZone - 1;
    load_sprite_set(screen_el(first_leader), rsc::morale_leader_button, 0);
    for (int32_t k = 0; k < 5; ++k) {
        ScreenElement& e = screen_el(first_leader + k);
        if (k > 0) share_sprite_set(e, screen_el(first_leader));
        place_element(e, MO::leader_button(k).x1, MO::leader_button(k).y1, 1, 1);
        make_push_button(e, kMoraleLeaderFirstZone + k);
    }
    ScreenElement& date = screen_el(kMoraleDate);
    place_element(date, MO::kDateX, MO::kDateY, 1, 1);
    // The day and month parts of the date text answer as zones 10 and 11, which
    // `on_team_morale_click` treats as a date change.
    make_date_advance_text(date, MO::kDateWidth, 8, 6, kMoraleDateDayZone, kMoraleDateMonthZone);
    // The leaders must be known before `draw_morale`, which reads `g_section_leaders` for names
    // and photos.
    find_section_leaders();
    lay_out_morale_hotspots();
    reset_mouse_state();
    draw_morale();
    show_normal_cursor();
    plat::trace("morale", "open: leaders %d %d %d %d %d", g_section_leaders[1], g_section_leaders[2],
                g_section_leaders[3], g_section_leaders[4], g_section_leaders[5]);
}

void close_team_morale_screen(uint32_t /*picture*/) {
    close_office_screen();
}

void on_team_morale_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kMoraleLeaveZone: g_screen_done = 1; return;
    case kMoraleBalanceZone:
        g_next_screen = balance_sheet_screen_code();
        g_screen_done = 1;
        return;
    case kMoraleStaffZone:
        g_next_screen = kSectionStaffScreen;
        g_screen_done = 1;
        return;
    case kMoraleDateDayZone:
    case kMoraleDateMonthZone:
        // The screen stays open: the leaders are looked up again and the whole picture repainted
        // for the changed date.
        find_section_leaders();
        draw_morale();
        return;
    default:
        if (id >= kMoraleLeaderFirstZone && id < kMoraleLeaderFirstZone + 5) {
            // The engineer market on the team's engineers of the clicked leader's job.
            focus_engineer_market(g_current_team, kJobTabFirst + id - kMoraleLeaderFirstZone);
            g_next_screen = kEngineerMarketVisit;
            g_screen_done = 1;
            plat::trace("morale", "leader %d: engineer market job tab %d team %d", id - kMoraleLeaderFirstZone + 1,
                        g_market.job, g_market.engineer_team);
        }
        return;
    }
}

int32_t run_team_morale_screen(uint32_t picture, int32_t code) {
    const HubScreenPlan plan =
        make_hub_screen_plan(HubScreen::team_morale, draw_team_morale_screen, close_team_morale_screen, nullptr);
    plat::trace("screen", "%d team morale 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

void install_team_morale_screen() {
    // Both the runner and the click handler must be registered for the hub to open this screen and
    // deliver its clicks.
    install_screen_runner(HubScreen::team_morale, run_team_morale_screen);
    install_screen_click(HubScreen::team_morale, on_team_morale_click);
}
