// The test-drive screen (code 9): the TEST DRIVE view books test days at a
// track for the racing team or the technical director; the RACE view shows
// the next race and leads to the hall or the ramp.
#include <algorithm>
#include <cstdio>

#include "content/resources.h"
#include "development/test_drive.h"
#include "development/test_drive_layout.h"
#include "development/test_drive_screen.h"
#include "development/workshop_frame.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/screen_codes.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "platform/trace.h"
#include "world/calendar_words.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/season.h"
#include "world/test_drive_state.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

namespace T = test_drive_layout;
namespace DriveL = workshop_layout;

constexpr int32_t kDriveElements = 48;
// The controls are the elements of their zones' numbers (7..23 the cards).
enum TestDriveElement : int32_t { kTestDriveDate = 40, kTestDriveNextRace = 41, kTestDriveViewPicture = 42 };
// Repeat buttons wait 30 frames before they repeat; then a day every 4.
constexpr int32_t kDaysRepeatDelay = 30, kDaysRepeatPeriod = 4;
// The info box's own grey (the picture's), which covers the days' buttons in
// the RACE view.
constexpr uint8_t kInfoBoxInk = 3;

enum TestDriveZone : int32_t {
    kTestDriveCloseZone = 1,
    kTestDriveDirectorZone = 3,
    kTestDriveTeamZone = 4,
    kTestDriveToHallZone = 5,
    kTestDriveToRampZone = 6,
    kTestDriveCardZone = 7,
    kTestDriveTestViewZone = 24,
    kTestDriveRaceViewZone = 25,
    kTestDriveDaysUpZone = 26,
    kTestDriveDaysDownZone = 27,
    kTestDriveDateDayZone = 28,
    kTestDriveDateMonthZone = 29,
    kTestDriveGoZone = 30,
    kTestDriveBookZone = 31,
    kTestDriveRealisticZone = 32
};

DriveL::Box box(const T::Zone& z) { return {z.x1, z.y1, z.x2 - z.x1 + 1, z.y2 - z.y1 + 1}; }
DriveL::Box card(int32_t t) { return {T::card_x(t), T::card_y(t), T::kCardWidth, T::kCardHeight}; }
bool test_view() { return g_test_drive.view != 2; }
bool bookable() { return g_test_drive_state != 0; }
// A booked test keeps its track, its days and who goes until it is over,
// whatever the screen shows meanwhile.
bool test_booked() { return g_test_run != 0; }

// The view's help page: the booking's in the TEST DRIVE view, the next
// race's in the RACE view.
void set_view_help() { g_test_drive_mode = test_view() ? 1 : 2; }

bool card_open(int32_t t) {
    if (!test_view()) return t >= g_race_number;
    if (!bookable()) return t == g_test_drive_track;
    return !g_test_drive.realistic || is_realistic_ground(t);
}
bool card_active(int32_t t) {
    if (!test_view()) return t == g_race_number;
    return bookable() && card_open(t);
}

void shade(const DriveL::Box& b) {
    for (int32_t y = b.y; y < b.y + b.h; ++y)
        for (int32_t x = b.x + (y & 1); x < b.x + b.w; x += 2) fill_box({x, y, 1, 1}, kInkDark);
}

void money_text(char* out, int64_t v) { format_money(out, saturate_to_int32(v)); }

// The next race's track and the view's picture.
void show_drive_pictures(int32_t race) {
    ScreenElement& next = g_screen_elements[kTestDriveNextRace];
    load_sprite_set(next, rsc::test_drive_track_pic_r01 + static_cast<uint32_t>(race - 1) *
                                                              (rsc::test_drive_track_pic_r02 - rsc::test_drive_track_pic_r01),
                    0);
    make_picture_element(next);
    place_element(next, T::kNextRaceX, T::kNextRaceY, 1, 0);
    ScreenElement& view = g_screen_elements[kTestDriveViewPicture];
    set_element_frame(view, test_view() ? 1 : 2);
}

void drive_repaint() {
    paint_clean_picture();
    char line[64];
    for (int32_t t = 1; t <= kTrackCount; ++t) {
        const DriveL::Box b = card(t);
        // The name within the card's name strip.
        std::snprintf(line, sizeof line, "%s", g_tracks[t].name);
        fit_words(line, T::kCardNameWidth, g_font_d_widths);
        write_text_centred(kInkWhite, {b.x, b.y + b.h - 16, b.w, 12}, line);
        const int32_t chosen = test_view() ? g_test_drive_track : g_race_number;
        if (t == chosen) outline_box(b, kInkGold);
        if (!card_open(t)) shade(b);
    }
    const TeamRecord* team = current_team_record();
    const int32_t race = std::clamp(g_race_number, 1, kTrackCount);
    const GameDate d = g_tracks[race].race_week;
    GameDate race_day = d;
    add_hours_to_date(144, race_day);
    std::snprintf(line, sizeof line, "%02d.%02d.%04d", race_day.day, race_day.month, race_day.year);
    write_text(kInkWhite, T::kNextRaceX, T::kRaceDayY, line);
    char shown_day[64];
    std::snprintf(shown_day, sizeof shown_day, "%s", line);
    char shown_days[16] = "";
    show_drive_pictures(race);
    if (test_view()) {
        write_text(kInkGold, 491, 174, "Test days");
        std::snprintf(shown_days, sizeof shown_days, "%d", g_test_days);
        write_text(kInkWhite, 493, 191, shown_days);
        char money[kFormatBufferSize];
        money_text(money, int64_t{g_test_days} * g_test_cost_per_day);
        write_text(kInkGold, 492, 206, "Cost");
        write_text(kInkWhite, 493, 218, money);
        money_text(money, team ? team->money : 0);
        write_text(kInkGold, 492, 234, "Credit");
        write_text(kInkWhite, 493, 246, money);
        const bool director = g_test_drive.crew == kTestCrewDirector;
        // Who goes on a booked test is settled: the other choice is out.
        if (test_booked()) shade(box(T::kZones[director ? kTestDriveTeamZone : kTestDriveDirectorZone]));
    } else {
        // The days are the TEST DRIVE view's: their buttons are covered.
        fill_box(box(T::kZones[kTestDriveDaysUpZone]), kInfoBoxInk);
        fill_box(box(T::kZones[kTestDriveDaysDownZone]), kInfoBoxInk);
        std::snprintf(line, sizeof line, "Starting on %02d.%02d.%04d", d.day, d.month, d.year);
        write_text(kInkWhite, 493, 176, line);
        std::snprintf(line, sizeof line, "%.18s", g_tracks[race].name);
        write_text(kInkGold, 493, 194, line);
        // Who goes is the TEST DRIVE view's choice.
        shade(box(T::kZones[kTestDriveDirectorZone]));
        shade(box(T::kZones[kTestDriveTeamZone]));
        const bool truck = team && travels_by_truck(race);
        write_text(truck ? kInkGold : kInkGrey, 493, 243, "Truck");
        write_text(truck ? kInkGrey : kInkGold, 547, 243, "Jet");  // the J's foot clear of the box
        outline_box({truck ? 489 : 540, 238, 40, 16}, kInkGold);
    }
    plat::trace("test-drive-screen", "shows race day \"%s\" days \"%s\" view %d", shown_day, shown_days, g_test_drive.view);
    present_repaint(kDriveElements);
}

ScreenElement& control(int32_t zone) { return g_screen_elements[zone]; }

// A control's sprite set at its zone's corner.
void load_control(int32_t zone, uint32_t set) {
    ScreenElement& e = control(zone);
    load_sprite_set(e, set, 0);
    place_element(e, T::kZones[zone].x1, T::kZones[zone].y1, 1, 0);
}

void set_zone(int32_t zone, bool active) {
    const T::Zone& z = T::kZones[zone];
    set_hotspot_rect(zone, "test-drive", z.x1, z.y1, z.x2, z.y2, active ? 1 : 0);
}

// A control shown and answering its zone, or hidden with its zone out.
void show_control(int32_t zone, bool shown) {
    control(zone).hidden = shown ? 0 : 99;
    set_zone(zone, shown);
}

void set_latch(int32_t zone, bool on) {
    control(zone).param[0] = on ? 1 : 0;
    mark_element_dirty(control(zone));
}

// The view's controls: the latched caption, the chosen crew and "switch to"
// choices, the days and the booking in the TEST DRIVE view (the booking's
// third frame, taking no press, when no booking is possible), the go
// button in the RACE view.
void update_controls() {
    const bool view = test_view();
    set_latch(kTestDriveTestViewZone, view);
    set_latch(kTestDriveRaceViewZone, !view);
    const bool director = g_test_drive.crew == kTestCrewDirector;
    // Who goes is the TEST DRIVE view's choice, settled once a test is booked.
    set_latch(kTestDriveDirectorZone, view && director);
    set_latch(kTestDriveTeamZone, view && !director);
    set_zone(kTestDriveDirectorZone, view && !test_booked());
    set_zone(kTestDriveTeamZone, view && !test_booked());
    const bool hall = test_target(g_test_drive.view) == kTargetHall;
    set_latch(kTestDriveToHallZone, hall);
    set_latch(kTestDriveToRampZone, !hall);
    show_control(kTestDriveDaysUpZone, view && bookable());
    show_control(kTestDriveDaysDownZone, view && bookable());
    show_control(kTestDriveGoZone, !view);
    if (view) {
        const T::Zone& z = T::kZones[kTestDriveBookZone];
        set_workshop_button(kTestDriveBookZone, kTestDriveBookZone, {z.x1, z.y1, z.x2 - z.x1 + 1, z.y2 - z.y1 + 1},
                            "test-drive", bookable());
    } else {
        show_control(kTestDriveBookZone, false);
    }
    set_element_frame(control(kTestDriveRealisticZone), g_test_drive.realistic ? 2 : 1);
}

// The controls as the element kinds their zones name.
void build_controls() {
    load_control(kTestDriveCloseZone, rsc::test_drive_control_close);
    load_control(kTestDriveCloseZone + 1, rsc::test_drive_control_back);
    make_push_button(control(kTestDriveCloseZone), kTestDriveCloseZone);
    make_push_button(control(kTestDriveCloseZone + 1), kTestDriveCloseZone + 1);
    for (int32_t zone = kTestDriveDirectorZone; zone <= kTestDriveToRampZone; ++zone) {
        load_control(zone, rsc::test_drive_control_choices);
        make_select_button(control(zone), zone, 0);
        set_element_frame(control(zone), zone - kTestDriveDirectorZone + 1);
    }
    static const char* const kViewCaptions[2] = {"TEST DRIVE", "RACE"};
    for (int32_t zone = kTestDriveTestViewZone; zone <= kTestDriveRaceViewZone; ++zone) {
        load_control(zone, rsc::test_drive_control_view);
        const T::Zone& z = T::kZones[zone];
        make_caption_button(control(zone), zone, 0, kViewCaptions[zone - kTestDriveTestViewZone], z.x1,
                            (z.y1 + z.y2) / 2 - 4, z.x2 - z.x1 + 1, kCaptionFontD, 1);
    }
    load_control(kTestDriveDaysUpZone, rsc::test_drive_control_days_up);
    load_control(kTestDriveDaysDownZone, rsc::test_drive_control_days_down);
    make_repeat_button(control(kTestDriveDaysUpZone), kTestDriveDaysUpZone, kDaysRepeatDelay, kDaysRepeatPeriod);
    make_repeat_button(control(kTestDriveDaysDownZone), kTestDriveDaysDownZone, kDaysRepeatDelay, kDaysRepeatPeriod);
    load_control(kTestDriveGoZone, rsc::test_drive_control_go);
    make_push_button(control(kTestDriveGoZone), kTestDriveGoZone);
    load_control(kTestDriveBookZone, rsc::test_drive_control_book);
    load_control(kTestDriveRealisticZone, rsc::test_drive_control_realistic);
    make_toggle_button(control(kTestDriveRealisticZone), kTestDriveRealisticZone);
    static constexpr int32_t kAlwaysOn[] = {kTestDriveCloseZone,    kTestDriveCloseZone + 1, kTestDriveToHallZone,
                                            kTestDriveToRampZone,   kTestDriveTestViewZone,  kTestDriveRaceViewZone,
                                            kTestDriveRealisticZone};
    for (int32_t zone : kAlwaysOn) set_zone(zone, true);
    for (int32_t t = 1; t <= kTrackCount; ++t)
        make_zone(kTestDriveCardZone + t - 1, kTestDriveCardZone + t - 1, card(t), 0);
}

void update_zones() {
    for (int32_t t = 1; t <= kTrackCount; ++t)
        set_hotspots_active(card_active(t) ? 1 : 0, kTestDriveCardZone + t - 1, kTestDriveCardZone + t - 1);
    update_controls();
}

void choose_track(int32_t t) {
    g_test_drive_track = t;
    g_test_cost_per_day = test_cost_per_day(t);
    g_test_days = std::max(1, limit_test_days_by_money(g_test_days, g_test_cost_per_day));
}

// Leaves towards the view's target, or only closes the screen.
void leave(int32_t target) {
    if (target == kTargetHall || target == kTargetRamp) {
        if (g_active_leave_flag) *g_active_leave_flag = 1;
        g_goto_screen = kGotoAfterTestBooking;
        if (g_location == 2) {
            g_hq_leave = 1;
            g_game_state = 1;
        }
        g_site_screen = target == kTargetHall ? kAssemblyHallScreen : kRampScreen;
    }
    g_screen_done = 1;
}

void build(uint32_t picture, int32_t /*elements*/) {
    for (int32_t i = 1; i <= kDriveElements; ++i) make_click_area(g_screen_elements[i], kInert);
    open_workshop_fonts();
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);   // the date's
    set_view_help();
    load_clean_picture(picture);
    if (g_test_drive_state == 2) g_test_drive_state = 1;
    if (!test_booked()) g_test_days = 1;
    compute_test_max_days();
    if (g_test_drive_track < 1 || g_test_drive_track > kTrackCount) g_test_drive_track = 6;
    g_test_cost_per_day = test_cost_per_day(g_test_drive_track);
    build_controls();
    ScreenElement& date = g_screen_elements[kTestDriveDate];
    place_element(date, T::kDateX, T::kDateY, 1, 0);
    make_date_advance_text(date, T::kDateWidth, 8, 6, kTestDriveDateDayZone, kTestDriveDateMonthZone);
    set_element_date(date, g_date);
    ScreenElement& view = g_screen_elements[kTestDriveViewPicture];
    load_sprite_set(view, rsc::test_drive_view_pictures, 0);
    make_picture_element(view);
    place_element(view, T::kViewPictureX, T::kViewPictureY, 1, 0);
    update_zones();
    drive_repaint();
    plat::trace("test-drive", "open view %d track %d max days %d state %d", g_test_drive.view, g_test_drive_track,
                g_test_max_days, g_test_drive_state);
}

void close(uint32_t /*picture*/) {
    close_workshop_fonts();
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_all_screen_element_frames();
}

void on_click(ScreenElement* /*element*/, int32_t id) {
    const TeamRecord* team = current_team_record();
    if (id >= kTestDriveCardZone && id < kTestDriveCardZone + kTrackCount) {
        // The test is booked on its track when it is booked (not by a look
        // at a card afterwards).
        const int32_t t = id - kTestDriveCardZone + 1;
        if (test_view()) choose_track(t);
    } else {
        switch (id) {
        case kTestDriveCloseZone:
        case kTestDriveCloseZone + 1: g_screen_done = 1; return;
        case kTestDriveDirectorZone:
        case kTestDriveTeamZone:
            if (!test_booked()) g_test_drive.crew = id == kTestDriveDirectorZone ? kTestCrewDirector : kTestCrewTeam;
            break;
        case kTestDriveToHallZone:
        case kTestDriveToRampZone: set_test_target(g_test_drive.view, id - 2); break;
        case kTestDriveTestViewZone:
            // The days chosen stay; their cost is worked out again.
            g_test_drive.view = 1;
            g_test_cost_per_day = test_cost_per_day(g_test_drive_track);
            set_view_help();
            reload_screen_help();
            break;
        case kTestDriveRaceViewZone:
            g_test_drive.view = 2;
            if (!test_booked()) g_test_days = 1;
            set_view_help();
            reload_screen_help();
            break;
        case kTestDriveDaysUpZone:
            if (g_test_days >= g_test_max_days) break;
            g_test_cost_per_day = test_cost_per_day(g_test_drive_track);
            if (int64_t{g_test_days + 1} * g_test_cost_per_day > (team ? team->money : 0)) {
                show_message_box("Not enough money.", "", "");
                break;
            }
            ++g_test_days;
            break;
        case kTestDriveDaysDownZone:
            if (g_test_days > 1) --g_test_days;
            break;
        case kTestDriveDateDayZone:
        case kTestDriveDateMonthZone:
            compute_test_max_days();
            if (!test_booked()) g_test_days = std::min(g_test_days, g_test_max_days);
            set_element_date(g_screen_elements[kTestDriveDate], g_date);
            break;
        case kTestDriveGoZone: leave(test_target(2)); return;
        case kTestDriveBookZone:
            if (!bookable()) break;
            if (book_test_drive()) {
                leave(g_test_drive.crew == kTestCrewTeam ? test_target(1) : 0);
                return;
            }
            break;
        case kTestDriveRealisticZone:
            g_test_drive.realistic = control(kTestDriveRealisticZone).frame == 2 ? 1 : 0;
            if (team && !test_booked()) choose_track(team->home_test_track);
            break;
        default: return;
        }
    }
    update_zones();
    drive_repaint();
}

// A booking the calendar made possible again while the screen is up (the
// technical director back with the cars): the days start at 1 and the
// booking button takes presses again.
void step_test_drive() {
    if (g_test_drive_state != 2) return;
    g_test_drive_state = 1;
    g_test_days = 1;
    update_zones();
    drive_repaint();
}

int32_t run_test_drive_screen(uint32_t picture, int32_t code) {
    static const HubScreenPlan plan = make_hub_screen_plan(HubScreen::test_drive, build, close, step_test_drive);
    run_hub_screen(plan, picture, code);
    // The jump that took the hub down was for the hub alone: the room the
    // booking or the go button leads to opens as it does from the site.
    if (g_goto_screen == kGotoAfterTestBooking) {
        g_goto_screen = 0;
        g_sub_screen_open = 0;
    }
    return 0;
}

} // namespace

void install_test_drive_screen() {
    install_screen_runner(HubScreen::test_drive, run_test_drive_screen);
    install_screen_click(HubScreen::test_drive, on_click);
}
