/*
 * Runs the driver market and the engineer market with one set of functions, switched by
 * g_market_kind, which draw_market and each click handler set before anything else runs. The
 * choices (view, filters, chosen team, strip, cursor) live in g_market. refill turns them into
 * rows of people, market_person reads the row under the cursor, and repaint rebuilds the whole
 * screen: picture, hotspots, filters or team strip, that person's card, position and buttons. A
 * click changes a choice, refills when the list's query changed, then repaints unless the screen
 * is ending. Closing frees the fonts and elements and, unless it heads for the negotiation screen,
 * gives up a paused negotiation.
 */
#include "office/market_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <string>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/blitters.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "office/board_drawing.h"
#include "office/market_layout.h"
#include "office/negotiation_model.h"
#include "office/negotiation_screen.h"
#include "office/office_text.h"
#include "office/person_lists.h"
#include "office/staff_sections.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "world/locations.h"
#include "world/people.h"
#include "world/live_player.h"
#include "world/records/player_state.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/world_tables.h"
#include "world/world_updates.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

// The market's choices, built from the live player's stored market words and buttons. The engineer
// team starts at every team; focus_engineer_market narrows it and close_market_screen puts it
// back.
MarketChoices g_market = {g_live_player.driver_market_word,
                          g_live_player.engineer_market_word,
                          0,
                          g_live_player.market_first_line,
                          0,
                          g_live_player.driver_market_buttons[0],
                          g_live_player.driver_market_buttons[1],
                          g_live_player.driver_market_buttons[2],
                          g_live_player.engineer_market_buttons[0],
                          g_live_player.engineer_market_buttons[1],
                          kAllTeams};

namespace {

namespace MK = market_layout;

// Ink and colour numbers are palette indices handed to the text and fill routines.
constexpr int32_t kMarketInk = 2;           // values on the card
constexpr int32_t kMarketLabelInk = 9;      // labels on the card
constexpr uint8_t kMarketMarkColour = 77;   // bright red: the chosen filter, the chosen team, the view
constexpr uint8_t kGaugeTrack = 20;
constexpr uint8_t kGaugeFill = 90;    // green
// kMarketPhotoStride plays the same part for photos in show_photo: photo n is read at the series'
// first offset plus (n - 1) strides.
constexpr int32_t kLogoStride = 1824; // one team's logo pair to the next in the user file
constexpr int32_t kMarketPhotoStride = 5645;
// These counts bound the elements and hotspots each market uses. Each hotspot count equals its
// kind's last zone id, the release zone.
constexpr int32_t kDriverElements = 59, kDriverHotspots = 25;
constexpr int32_t kEngineerElements = 50, kEngineerHotspots = 24;

// Elements 1 to 19 are drawn by repaint. From kMarketClickFirst on they are click areas only, so
// repaint never marks them dirty.
enum MarketElement : int32_t {
    kMarketLogo = 1,      // 1..7
    kMarketFilters = 8,   // drawn by the screen into the picture
    kMarketPhoto = 9,
    kMarketFlag = 10,
    kMarketTeamLogo = 11,
    kMarketNegotiate = 12,
    kMarketRelease = 13,
    kMarketLeave = 14,
    kMarketScroll = 15,       // the list's scroll bar
    // draw_market makes element 19 + id the click area for each id, except Leave, Negotiate,
    // Release and the scroll bar, which are buttons or a scroll bar on their own elements.
    kMarketClickFirst = 20,   // click area of id i at 19 + i
};

// Hotspots both markets share; the others differ.
enum MarketZone : int32_t { kMarketLeaveZone = 1, kMarketTeamViewZone, kMarketMarketViewZone };
// Zones after the shared three are ids handed to set_hotspot_rect and back to
// on_driver_market_click. The filter ranges map to choice values by offset.
enum DriverMarketZone : int32_t {
    kDriversFirstKindZone = 4,       // 4..6
    kDriversFirstContractZone = 7,   // 7, 8
    kDriversFirstLogoZone = 9,       // 9..15
    kDriversStripBackZone = 16,
    kDriversStripOnZone = 17,
    kDriversFirstSortZone = 18,   // 18..20
    kDriversPreviousZone = 21,
    kDriversNextZone = 22,
    kDriversNegotiateZone = 23,
    kDriversScrollZone = 24,
    kDriversReleaseZone = 25,
};
// The job zones map to job choices 14 to 18, and the two free zones to free values 3 and 4.
enum EngineerMarketZone : int32_t {
    kEngineersFirstLogoZone = 4,   // 4..10
    kEngineersStripBackZone = 11,
    kEngineersStripOnZone = 12,
    kEngineersFirstJobZone = 13,    // 13..17
    kEngineersFirstFreeZone = 18,   // 18, 19
    kEngineersPreviousZone = 20,
    kEngineersNextZone = 21,
    kEngineersNegotiateZone = 22,
    kEngineersScrollZone = 23,
    kEngineersReleaseZone = 24,
};

// The two markets differ in their hotspot ids and lists.
struct MarketKind {
    bool drivers;
    int32_t elements, hotspots;
    int32_t id_strip_back, id_strip_on, id_previous, id_next, id_negotiate, id_scroll, id_release, id_first_logo;
};
constexpr MarketKind kMarketOfDrivers = {true,
                                      kDriverElements,
                                      kDriverHotspots,
                                      kDriversStripBackZone,
                                      kDriversStripOnZone,
                                      kDriversPreviousZone,
                                      kDriversNextZone,
                                      kDriversNegotiateZone,
                                      kDriversScrollZone,
                                      kDriversReleaseZone,
                                      kDriversFirstLogoZone};
constexpr MarketKind kMarketOfEngineers = {false,
                                        kEngineerElements,
                                        kEngineerHotspots,
                                        kEngineersStripBackZone,
                                        kEngineersStripOnZone,
                                        kEngineersPreviousZone,
                                        kEngineersNextZone,
                                        kEngineersNegotiateZone,
                                        kEngineersScrollZone,
                                        kEngineersReleaseZone,
                                        kEngineersFirstLogoZone};

// Every helper reads this pointer, so it must point at the right kind before any of them runs.
// draw_market and both click handlers set it first; reset_market_screens sets it back to drivers.
const MarketKind* g_market_kind = &kMarketOfDrivers;
uint32_t g_market_picture = 0;

bool drivers() { return g_market_kind->drivers; }
// A reference, so choose_view writes the current market's own view. 1 is the market view with
// filters; anything else is the team view with the strip, and keep_choices_valid turns it into 0.
int32_t& view() { return drivers() ? g_market.driver_view : g_market.engineer_view; }
int32_t row_count() { return drivers() ? g_driver_row_count : g_engineer_row_count; }

// The card's person: his name to its initial, else his short name.
void draw_card_name(const char* name, const char* short_name) {
    // snprintf cuts a longer name at 63 characters and always ends the string, so the fitting
    // routine works on a bounded copy.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s", name);
    fit_person_name_or_short(buf, sizeof buf, short_name, MK::kNameWidth, g_font_d_widths);
    draw_office_text(kMarketInk, MK::kNameX, MK::kNameY, buf);
}
// The card's team beside its logo: by words, else its short name.
void draw_card_team(int32_t team) {
    char buf[64];
    // A team outside 1..kTeamCount is never looked up in g_teams; a single space stands in for its
    // name.
    std::snprintf(buf, sizeof buf, "%s", team >= 1 && team <= kTeamCount ? g_teams[team].name : " ");
    fit_team_name(buf, sizeof buf, team, MK::kTeamNameWidth);
    draw_office_text(kMarketInk, MK::kTeamNameX, MK::kTeamLogoY + 2, buf);
}
// A label and its value ending at the column's right; a value too long for
// the room after the label (a team's long name) is fitted to it.
// A team (its index, 0 none) fits as a team's name does.
void fact(bool left, int32_t row, const char* label, const char* value, int32_t team = 0) {
    // Rows go down kFactsStep pixels each: row 3 is drawn at y 190 + 42 = 232.
    const int32_t y = MK::kFactsY + row * MK::kFactsStep;
    const int32_t label_x = left ? MK::kLeftLabelX : MK::kRightLabelX;
    const int32_t value_right = left ? MK::kLeftValueRight : MK::kRightValueRight;
    draw_office_text(kMarketLabelInk, label_x, y, label);
    constexpr int32_t kLabelGap = 6;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%s", value);
    // The value gets the column's width minus the label and a 6-pixel gap. In the left column, 296
    // - 108 = 188, so a label 40 pixels wide leaves 188 - 40 - 6 = 142 pixels for the value.
    const int32_t room = value_right - label_x - measure_text_width(label, g_font_d_widths) - kLabelGap;
    // A team index makes the value fit as a team's name would; any other text is fitted by words.
    if (team >= 1) fit_team_name(shown, sizeof shown, team, room);
    else fit_words(shown, room, g_font_d_widths);
    draw_office_text_right(kMarketInk, value_right, y, shown);
}
void fact_number(bool left, int32_t row, const char* label, int32_t value) {
    char s[24];
    std::snprintf(s, sizeof s, "%d", value);
    fact(left, row, label, s);
}
void fact_money(bool left, int32_t row, const char* label, int32_t value) {
    char s[32];
    format_money(s, value);
    fact(left, row, label, s);
}
void gauge(int32_t row, const char* label, int32_t value) {
    // The label sits 2 pixels above the bar. The track is drawn full width first, then the fill
    // over it.
    const int32_t y = MK::kGaugesY + row * MK::kGaugeStep;
    draw_office_text(kMarketLabelInk, MK::kRightLabelX, y - 2, label);
    fill_work_rect(MK::kGaugeX, y, MK::kGaugeWidth, MK::kGaugeHeight, kGaugeTrack);
    // The fill is 112 * value / 100 pixels after clamping: 50 gives 56, 150 gives the full 112,
    // and -5 gives nothing.
    fill_work_rect(MK::kGaugeX, y, MK::kGaugeWidth * std::clamp(value, 0, 100) / 100, MK::kGaugeHeight, kGaugeFill);
}

void set_market_hotspot(int32_t id, const MK::Rect& r, int32_t active) {
    set_hotspot_rect(id, "market", r.x1, r.y1, r.x2, r.y2, active);
}

// Frame 0 is what keeps the element off the screen: repaint marks an element dirty only when its
// frame is not 0. Making it inert also stops it taking clicks.
void hide_market_element(int32_t element) {
    make_click_area(screen_el(element), kInert);
    screen_el(element).frame = 0;
}

// Contract months as the card shows them: to the end of the contract's last year.
int32_t shown_months(int32_t m) { return m > 0 ? (m - 1) / 12 * 12 + 13 - g_date.month : 0; }


// The team a person drives or works for next season (0 none yet).
int32_t next_season_team(int32_t team, int32_t pending, int32_t months) {
    // With 13 or more months left, the contract runs into next season, so the person's own team
    // counts. Otherwise only a valid pending team does.
    if (months >= 13) return team >= 1 && team <= kTeamCount ? team : 0;
    return pending >= 1 && pending <= kTeamCount ? pending : 0;
}
void next_season_fact(bool left, int32_t row, int32_t team, int32_t pending, int32_t months) {
    const int32_t next = next_season_team(team, pending, months);
    // A long contract whose team is not valid shows a blank. Otherwise a missing team reads "no
    // contract yet", and index 0 makes fact fit the text by words.
    if (months >= 13 && next == 0) fact(left, row, "Next season", " ");
    else fact(left, row, "Next season", next >= 1 ? g_teams[next].name : "no contract yet", next);
}

void show_photo(uint32_t first, int32_t number, int32_t count) {
    ScreenElement& p = screen_el(kMarketPhoto);
    // A photo number outside 1..count would read past the series, so the photo is hidden instead.
    if (number < 1 || number > count) {
        hide_market_element(kMarketPhoto);
        return;
    }
    // The old frame is freed before the new image is loaded into the same element, so one is not
    // left behind for each card shown.
    free_element_frames(p, 1);
    load_sprite_set_from(p, g_resource_files[kUserResourceFile], first + static_cast<uint32_t>(number - 1) * kMarketPhotoStride, 0);
    make_static_image(p);
    place_element(p, MK::kPhotoX, MK::kPhotoY, 1, 1);
}

// Hides the element for a team outside 1..kTeamCount. Otherwise it loads that team's 30-pixel
// logo, one kLogoStride further on for each team.
void show_logo(int32_t element, int32_t team, int32_t x, int32_t y) {
    ScreenElement& e = screen_el(element);
    if (team < 1 || team > kTeamCount) {
        hide_market_element(element);
        return;
    }
    free_element_frames(e, 2);
    load_sprite_set_from(e, g_resource_files[kUserResourceFile],
                         rsc::user_team_logo30_s3s4_k00 + static_cast<uint32_t>(team - 1) * kLogoStride, 0);
    make_static_image(e);
    place_element(e, x, y, 1, 1);
}

void show_flag(int32_t nationality) {
    ScreenElement& f = screen_el(kMarketFlag);
    make_static_image(f);
    // Frames count from 1. A nationality below 0 or above kNationalities shows the first or the
    // last frame.
    place_element(f, MK::kFlagX, MK::kFlagY, std::clamp(nationality, 0, kNationalities) + 1, 1);
}

// An active button is a push button on frame 1; an inactive one is a still image on frame 3. Its
// hotspot is the element's own placed rectangle, switched on with it.
void set_button(int32_t element, int32_t id, bool active) {
    ScreenElement& e = screen_el(element);
    if (active) make_push_button(e, id);
    else make_static_image(e);
    e.frame = active ? 1 : 3;
    e.dirty = 1;
    set_hotspot_rect(id, "market", e.x, e.y, e.x + e.width - 1, e.y + e.height - 1, active ? 1 : 0);
}

bool in_weekend() { return g_game_state == kStateRaceWeekend; }

void draw_driver_card(int32_t d) {
    char s[64];
    DriverRecord& r = g_drivers[d];
    // A skill above 100 is set back to 100 for good.
    for (int32_t* v : {&r.experience, &r.intelligence, &r.talent, &r.concentration, &r.form, &r.fitness, &r.aggressiveness})
        *v = std::min(*v, 100);
    draw_card_name(r.name, r.short_name);
    show_flag(r.nationality);
    draw_office_text(kMarketInk, MK::kFlagX + MK::kFlagWidth + 6, MK::kFlagY + 3, nationality_word(r.nationality));
    show_logo(kMarketTeamLogo, r.team, MK::kTeamLogoX, MK::kTeamLogoY);
    draw_card_team(r.team);
    const int32_t car = driver_car_number(d);
    // Only a driver with a car gets a car line, with his start number kept to two digits. A driver
    // of the player's team without a car is labelled a test driver, and anyone else gets a blank.
    if (car >= 1) std::snprintf(s, sizeof s, "Car %d, number %d", car, std::clamp(r.start_number, 0, 99));
    else std::snprintf(s, sizeof s, "%s", r.team == g_current_team && r.team >= 1 ? "Test driver" : " ");
    draw_office_text(kMarketInk, MK::kTeamNameX, MK::kTeamLogoY + 16, s);
    fact_number(true, 0, "Age", r.age);
    fact_number(true, 1, "Height", r.height);
    fact_number(true, 2, "Weight", r.weight);
    fact_number(true, 3, "Career points", r.career_points);
    fact_number(true, 4, "Pole positions", r.poles);
    fact_number(true, 5, "Races driven", r.races_started);
    fact_number(true, 6, "Fastest laps", r.fastest_laps);
    fact_number(true, 7, "Wins", r.wins);
    // The record's races finished, the figure the driver editor shows beside
    // its "Race stopped:": card and editor show one field under one word.
    fact_number(true, 8, "Races stopped", r.races_finished);
    fact_number(true, 9, "World titles", r.titles);
    fact_number(true, 10, "Accidents", r.accidents);
    fact_money(false, 0, "Salary", r.salary);
    fact_money(false, 1, "Bonus per point", r.point_bonus);
    fact_money(false, 2, "Bonus per title", r.title_bonus);
    fact_number(false, 3, "Contract (months)", shown_months(r.contract_months));
    fact(false, 4, "Character", character_word(r.character));
    next_season_fact(false, 5, r.team, r.pending_team, r.contract_months);
    const char* names[7] = {"Experience", "Intelligence", "Talent", "Concentration", "Motivation", "Fitness", "Aggressiveness"};
    const int32_t values[7] = {r.experience, r.intelligence, r.talent, r.concentration, r.form, r.fitness, r.aggressiveness};
    for (int32_t k = 0; k < 7; ++k) gauge(k, names[k], values[k]);
    show_photo(rsc::driver_photo75a_p01, r.photo, kDriverPhotoSeries);
    // Release is offered only for the player's own driver outside a race weekend, and not when he
    // has both pledged money and an offered seat.
    const bool releasable = !(r.pledged_money != 0 && r.offered_seat != 0) && r.team == g_current_team && !in_weekend();
    set_button(kMarketRelease, g_market_kind->id_release, releasable);
}

void draw_engineer_card(int32_t e) {
    char s[64];
    EngineerRecord& r = g_engineers[e];
    // As with a driver's skills, motivation above 100 is capped in the record itself.
    r.motivation = std::min(r.motivation, 100);
    draw_card_name(r.name, r.short_name);
    show_flag(r.nationality);
    draw_office_text(kMarketInk, MK::kFlagX + MK::kFlagWidth + 6, MK::kFlagY + 3, nationality_word(r.nationality));
    show_logo(kMarketTeamLogo, r.team, MK::kTeamLogoX, MK::kTeamLogoY);
    draw_card_team(r.team);
    draw_office_text(kMarketInk, MK::kTeamNameX, MK::kTeamLogoY + 16, job_title(r.job));
    // The job is clamped to 1..5 because it indexes the section words, staff counts and the team's
    // sections array (job - 1).
    const int32_t job = std::clamp(r.job, 1, 5);
    // Quality shows as 0 to 5 stars; a value out of range gives the nearest end.
    std::snprintf(s, sizeof s, "%s", std::string(static_cast<size_t>(std::clamp(r.quality, 0, 5)), '*').c_str());
    fact(true, 0, "Quality", s);
    fact_number(true, 1, "Age", r.age);
    fact_number(true, 2, "Experience (years)", r.experience_years);
    fact_number(true, 3, "QX experience (years)", r.championship_years);
    fact_number(true, 4, "Contract (months)", shown_months(r.contract_months));
    fact(true, 5, "Character", character_word(r.character));
    fact_number(true, 6, "Extra units", std::clamp(r.extra_units, 0, 9));
    std::snprintf(s, sizeof s, "%s staff", section_word(job));
    fact_number(true, 7, s, count_section_staff(job));
    fact_money(false, 0, "Salary", r.salary);
    fact_money(false, 1, "Bonus per point", r.point_bonus);
    fact_money(false, 2, "Bonus per title", r.title_bonus);
    next_season_fact(false, 3, r.team, r.pending_team, r.contract_months);
    const int32_t staff = count_section_staff(job), salaries = sum_section_salaries(g_current_team, job),
                  premiums = sum_section_bonuses(job);
    fact_money(false, 4, "Section salaries", salaries);
    fact_money(false, 5, "Section premiums", premiums);
    plat::trace("market", "section %d: staff %d, salaries %d, premiums %d", job, staff, salaries, premiums);
    gauge(0, "Motivation", r.motivation);
    // Without a current team there is no section to read, so the gauge shows 0.
    const int32_t mood = has_current_team() ? g_teams[g_current_team].sections[job - 1].happiness : 0;
    gauge(1, "Section happiness", mood);
    show_photo(rsc::user_eng_photo75_s1_q01, r.photo, 76);
    set_button(kMarketRelease, g_market_kind->id_release, r.team == g_current_team && !in_weekend());
}

// Drawn when the cursor has no person. Release is switched off so it cannot act on person 0.
void clear_card() {
    hide_market_element(kMarketPhoto);
    hide_market_element(kMarketFlag);
    hide_market_element(kMarketTeamLogo);
    set_button(kMarketRelease, g_market_kind->id_release, false);
}

// The team strip (team view) or the filters (market view), with the choices marked.
void draw_choices() {
    // The market view draws the filters and hides the strip. The team view draws the strip and its
    // logos instead.
    const bool market = view() == 1;
    if (market) {
        ScreenElement& f = screen_el(kMarketFilters);
        // The filter panel stays hidden as an element, and repaint skips it, so it is drawn
        // straight into the work buffer here, under the marks.
        place_element(f, MK::kFilterPanel.x1, MK::kFilterPanel.y1, 1, 0);
        draw_element(g_work_buffer, f);
        // Inside the button: the buttons stand side by side.
        auto mark = [](const MK::Rect& r) { draw_mark_frame(r.x1, r.y1, r.x2, r.y2, kMarketMarkColour); };
        if (drivers()) {
            // Each choice is clamped to its valid range before it indexes a button. Contract 4
            // marks "Free" and any other value marks "All". Sorts 5 to 7 mark A, P and $.
            mark(MK::kKinds[std::clamp(g_market.kind, 1, 3) - 1].r);
            mark(MK::kContracts[g_market.contract == 4 ? 0 : 1].r);
            mark(MK::kSorts[std::clamp(g_market.sort, 5, 7) - 5].r);
        } else {
            mark(MK::kJobs[std::clamp(g_market.job, 14, 18) - 14].r);
            // Free 4 marks the F button and any other value marks A, the same values the engineer
            // click handler stores.
            mark(MK::kFree[g_market.free == 4 ? 1 : 0].r);
        }
        for (int32_t k = 0; k < MK::kStripLogos; ++k) hide_market_element(kMarketLogo + k);
    } else {
        for (int32_t k = 0; k < MK::kStripLogos; ++k) {
            const int32_t at = g_market.strip_top + k;
            // Slot k shows list entry strip_top + k. An entry past the team count or above
            // kChampionshipTeams shows no logo.
            const int32_t team = at >= 0 && at < g_team_count && at <= kChampionshipTeams ? g_team_list[at] : 0;
            const MK::Rect r = MK::logo(k);
            show_logo(kMarketLogo + k, team, r.x1, r.y1);
            // The chosen team is framed only when its slot holds a logo.
            if (at == g_market.team_index && team != 0)
                draw_mark_frame(r.x1 - 2, r.y1 - 2, r.x2 + 1, r.y2, kMarketMarkColour);
        }
    }
    // The view tabs: the chosen one underlined.
    const MK::Rect& v = market ? MK::kMarketView : MK::kTeamView;
    // The underline is 56 by 3 pixels, 5 rows above the tab's bottom. For the team view it covers
    // x 116 to 171 and y 77 to 79.
    fill_work_rect(market ? v.x1 + 10 : v.x1 + 6, v.y2 - 5, 56, 3, kMarketMarkColour);
}

void draw_position() {
    char s[32];
    const int32_t n = row_count();
    // An empty list reads "0 / 0"; otherwise the cursor is shown counting from 1.
    std::snprintf(s, sizeof s, "%d / %d", n > 0 ? g_market.cursor + 1 : 0, n);
    // The text is centred in the gap between the arrows, from x 415 for 99 pixels.
    draw_text_coloured(kMarketInk, MK::kPrevious.x2 + 1, MK::kPositionY, MK::kNext.x1 - MK::kPrevious.x2 - 2, s, kStyleCentred, 0, 0);
    set_scrollbar_position(screen_el(kMarketScroll), n, g_market.cursor);
}

void lay_out_market_hotspots() {
    const MarketKind& k = *g_market_kind;
    const bool market = view() == 1;
    // All of the kind's hotspots are reset first, so the zones of the other view do not stay live.
    // The rest are then switched on only for the view they belong to.
    set_hotspots_active(0, 1, k.hotspots);
    set_market_hotspot(kMarketLeaveZone, MK::kLeave, 1);
    set_market_hotspot(kMarketTeamViewZone, MK::kTeamView, 1);
    set_market_hotspot(kMarketMarketViewZone, MK::kMarketView, 1);
    // The strip's logos and arrows take clicks only in the team view, and the filters only in the
    // market view.
    for (int32_t i = 0; i < MK::kStripLogos; ++i) set_market_hotspot(k.id_first_logo + i, MK::logo(i), market ? 0 : 1);
    set_market_hotspot(k.id_strip_back, MK::kStripBack, market ? 0 : 1);
    set_market_hotspot(k.id_strip_on, MK::kStripOn, market ? 0 : 1);
    if (drivers()) {
        for (int32_t i = 0; i < 3; ++i) set_market_hotspot(kDriversFirstKindZone + i, MK::kKinds[i].r, market);
        for (int32_t i = 0; i < 2; ++i) set_market_hotspot(kDriversFirstContractZone + i, MK::kContracts[i].r, market);
        for (int32_t i = 0; i < 3; ++i) set_market_hotspot(kDriversFirstSortZone + i, MK::kSorts[i].r, market);
    } else {
        for (int32_t i = 0; i < 5; ++i) set_market_hotspot(kEngineersFirstJobZone + i, MK::kJobs[i].r, market);
        for (int32_t i = 0; i < 2; ++i) set_market_hotspot(kEngineersFirstFreeZone + i, MK::kFree[i].r, market);
    }
    set_market_hotspot(k.id_previous, MK::kPrevious, 1);
    set_market_hotspot(k.id_next, MK::kNext, 1);
    // The scroll bar's zone is its thumb, which its element places.
}

// Repaints the whole screen: picture, choices, card, elements.
void repaint() {
    // Loading the picture wipes the work buffer, so everything drawn into it afterwards must be
    // drawn again on each repaint.
    load_picture(g_work_buffer, kMainResourceFile, g_market_picture);
    lay_out_market_hotspots();
    draw_choices();
    const int32_t p = market_person();
    if (p == 0) clear_card();
    else if (drivers()) draw_driver_card(p);
    else draw_engineer_card(p);
    // Cards and choices draw into the buffer before save_screen_background, so the elements are
    // laid over a background that already holds their texts.
    draw_position();
    plat::trace("market", "card %d team %d at %d/%d", p, p == 0 ? 0 : drivers() ? g_drivers[p].team : g_engineers[p].team,
                g_market.cursor + 1, row_count());
    // Negotiate is offered only when no negotiation is paused. A paused one is returned to through
    // Leave instead.
    set_button(kMarketNegotiate, g_market_kind->id_negotiate, g_negotiation_paused == 0);
    save_screen_background();
    // Only the drawn elements are marked for drawing, those with a frame. The filter panel is
    // skipped because it is already part of the buffer.
    for (int32_t i = 1; i < kMarketClickFirst; ++i)
        if (i != kMarketFilters) screen_el(i).dirty = screen_el(i).frame != 0 ? 1 : 0;
    redraw_all_dirty_elements(g_market_kind->elements);
    clear_all_element_dirty_flags();
    present_screen();
    redraw_mouse_cursor();
}

void refill() {
    if (drivers()) {
        // The market view lists every team's drivers under the three filters. The team view lists
        // the chosen team with fixed values 1 and 3 and keeps only the sort. The view is recorded
        // as the mode for the list code.
        if (view() == 1) fill_driver_rows(kAllTeams, g_market.kind, g_market.contract, g_market.sort);
        else fill_driver_rows(g_team_list[std::clamp(g_market.team_index, 0, kChampionshipTeams)], 1, 3, g_market.sort);
        g_driver_market_mode = view();
    } else {
        // The engineer market view uses the team asked for (every team unless focused) with the
        // job and free filters. The team view uses fixed values 3 and 3.
        if (view() == 1) fill_engineer_rows(g_market.engineer_team, g_market.job, g_market.free);
        else fill_engineer_rows(g_team_list[std::clamp(g_market.team_index, 0, kChampionshipTeams)], 3, 3);
        g_engineer_market_mode = view();
    }
}

// A player's stored choices as the screens use them (a new block holds zeros).
void keep_choices_valid() {
    // Each choice outside its range falls back to the default that reset_market_player_choices
    // also sets, so filter marks and button indexing stay in range.
    MarketChoices& m = g_market;
    if (m.driver_view != 1) m.driver_view = 0;
    if (m.engineer_view != 1) m.engineer_view = 0;
    if (m.kind < 1 || m.kind > 3) m.kind = 1;
    if (m.contract != 4) m.contract = 3;
    if (m.sort < 5 || m.sort > 7) m.sort = 5;
    if (m.job < 14 || m.job > 18) m.job = 14;
    if (m.free != 4) m.free = 3;
    // team_index indexes g_team_list, so it is kept below both the team count and
    // kChampionshipTeams + 1. An empty list leaves it at 0.
    m.team_index = std::clamp(m.team_index, 0, std::max(0, std::min(g_team_count, kChampionshipTeams + 1) - 1));
    // The strip shows seven logos from strip_top, which stays between 1 and count - 7. With 12
    // teams that is 1 to 5, matching where step_strip stops.
    m.strip_top = std::clamp(m.strip_top, 1, std::max(1, g_team_count - MK::kStripLogos));
}

void draw_market(uint32_t picture, int32_t element_count, const MarketKind& kind) {
    g_market_kind = &kind;
    keep_choices_valid();
    g_market_picture = picture;
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Every element the screen uses starts inert, visible and without a frame. The upper bound
    // also keeps the loop inside the element table.
    for (int32_t i = 1; i <= element_count && i < kScreenElementCount; ++i) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
        screen_el(i).frame = 0;
    }
    for (int32_t i = kMarketLogo; i < kMarketClickFirst; ++i) screen_el(i).frame = 0;
    load_sprite_set(screen_el(kMarketFilters), drivers() ? rsc::driver_market_filters : rsc::engineer_market_filters, 0);
    screen_el(kMarketFilters).hidden = kHiddenNoMessages;
    load_sprite_set(screen_el(kMarketFlag), rsc::market_flags, 0);
    ScreenElement& n = screen_el(kMarketNegotiate);
    load_sprite_set(n, rsc::market_negotiate, 0);
    place_element(n, MK::kNegotiate.x1, MK::kNegotiate.y1, 1, 1);
    ScreenElement& r = screen_el(kMarketRelease);
    load_sprite_set(r, rsc::market_release, 0);
    // Release starts on frame 3, the inactive look that set_button also uses.
    place_element(r, MK::kRelease.x1, MK::kRelease.y1, 3, 1);
    ScreenElement& l = screen_el(kMarketLeave);
    load_sprite_set(l, rsc::market_leave, 0);
    place_element(l, MK::kLeave.x1, MK::kLeave.y1, 1, 1);
    // Leave is a push button on its own element, so id 1 needs no click area.
    make_push_button(l, kMarketLeaveZone);
    // Made once: made anew in a repaint it would forget a drag in progress.
    ScreenElement& scroll = screen_el(kMarketScroll);
    load_sprite_set(scroll, rsc::market_scroll_thumb, 0);
    place_element(scroll, MK::kScrollWay.x1, MK::kScrollWay.y1, 1, 1);
    make_vertical_scrollbar(scroll, kind.id_scroll, 1);
    // Click areas cover the ids from 2 up to the kind's hotspot count, skipping the three ids that
    // have their own elements.
    for (int32_t id = kMarketTeamViewZone; id <= kind.hotspots; ++id)
        if (id != kind.id_negotiate && id != kind.id_release && id != kind.id_scroll)
            make_click_area(screen_el(kMarketClickFirst + id - 1), id);
    // Returning from a paused negotiation keeps the cursor on the person being negotiated with;
    // any other opening starts at the top.
    if (g_negotiation_paused == 0) g_market.cursor = 0;
    if (drivers() && g_market_focus_requested) {
        // Asked for one driver: the market of established drivers, every
        // contract, by surname, where any driver of a team is listed.
        g_market.driver_view = 1;
        g_market.kind = 1;
        g_market.contract = 3;
        g_market.sort = 5;
    }
    // The list is filled before the cursor is clamped to it; a shorter list would otherwise leave
    // the cursor past its end.
    refill();
    g_market.cursor = std::clamp(g_market.cursor, 0, std::max(0, row_count() - 1));
    if (drivers() && g_market_focus_requested) {
        // A surname not found (-1) leaves the cursor where it was. The request is cleared either
        // way, so it is acted on once.
        const int32_t at = find_row_by_surname(g_market_focus_surname);
        if (at >= 0) g_market.cursor = at;
        g_market_focus_requested = 0;
    }
    repaint();
    plat::trace("market", "%s open view %d rows %d", drivers() ? "drivers" : "engineers", view(), row_count());
}

void choose_view(int32_t v) {
    view() = v;
    // The new view lists other people, so the cursor goes back to the top. The strip and the
    // chosen team are kept.
    g_market.cursor = 0;
    refill();
}

void step_strip(int32_t dir) {
    if (dir < 0 && g_market.strip_top > 1) --g_market.strip_top;
    // Moves forward only while a team lies past the last shown logo. With 12 teams, top 4 can step
    // to 5 (4 + 7 < 12) but top 5 cannot.
    if (dir > 0 && g_market.strip_top + MK::kStripLogos < g_team_count) ++g_market.strip_top;
}

void negotiate() {
    const int32_t p = market_person();
    // A refusal is shown on this screen and the screen stays open. Only a clean check ends it with
    // the negotiation screen next.
    const MarketRefusal r = drivers() ? check_driver_negotiation(p) : check_engineer_negotiation(p);
    if (r != MarketRefusal::none) {
        show_market_refusal(r, drivers(), p);
        return;
    }
    plat::trace("market", "negotiate with %d", p);
    g_next_screen = kNegotiationScreen;
    g_screen_done = 1;
}

void release() {
    const int32_t p = market_person();
    const int32_t released = drivers() ? release_driver_for_compensation(p) : release_engineer_for_compensation(p);
    // Only a release that happened changes the list. The rows are refilled and the cursor clamped,
    // since the released person may have left the rows.
    if (released) {
        refill();
        g_market.cursor = std::clamp(g_market.cursor, 0, std::max(0, row_count() - 1));
    }
}

// The thumb dragged (or let go): its place is the list position.
void follow_scroll_bar() {
    // The scroll bar's parameter 4 is taken as the row, clamped to the list, so a drag past either
    // end stops at the first or last person.
    g_market.cursor = std::clamp(param_of(screen_el(kMarketScroll), 4), 0, std::max(0, row_count() - 1));
}

// The clicks both markets share; false when the id is not one of them.
bool on_common_click(int32_t id) {
    const MarketKind& k = *g_market_kind;
    if (id == kMarketLeaveZone) {
        // With a negotiation paused, Leave goes back to the negotiation screen instead of out of
        // the market.
        if (g_negotiation_paused) g_next_screen = kNegotiationScreen;
        g_screen_done = 1;
        return true;
    }
    if (id == kMarketTeamViewZone) choose_view(0);
    else if (id == kMarketMarketViewZone) choose_view(1);
    else if (id >= k.id_first_logo && id < k.id_first_logo + MK::kStripLogos) {
        const int32_t at = g_market.strip_top + id - k.id_first_logo;
        // A slot past the last team changes nothing. A valid one picks that team, goes to the top
        // of its list and refills.
        if (at < g_team_count) {
            g_market.team_index = at;
            g_market.cursor = 0;
            refill();
        }
    } else if (id == k.id_strip_back) step_strip(-1);
    else if (id == k.id_strip_on) step_strip(1);
    else if (id == k.id_previous) g_market.cursor = std::max(0, g_market.cursor - 1);
    else if (id == k.id_next) g_market.cursor = std::min(std::max(0, row_count() - 1), g_market.cursor + 1);
    else if (id == k.id_scroll) follow_scroll_bar();
    else if (id == k.id_negotiate) negotiate();
    else if (id == k.id_release) release();
    else return false;
    return true;
}

} // namespace

int32_t market_person() {
    const int32_t n = row_count();
    // A cursor outside the filled rows or the row table means no person (0), which the card draws
    // as empty.
    if (g_market.cursor < 0 || g_market.cursor >= n || g_market.cursor >= kPersonRows) return 0;
    return g_person_rows[g_market.cursor];
}

void draw_driver_market_screen(uint32_t picture, int32_t element_count) {
    draw_market(picture, element_count, kMarketOfDrivers);
}
void draw_engineer_market_screen(uint32_t picture, int32_t element_count) {
    draw_market(picture, element_count, kMarketOfEngineers);
}

void on_driver_market_click(ScreenElement* /*element*/, int32_t id) {
    // The kind is set before anything else, so the shared helpers read this market's zone ids.
    g_market_kind = &kMarketOfDrivers;
    if (!on_common_click(id)) {
        // Each filter zone maps by offset: 4 to 6 give kinds 1 to 3, 18 to 20 give sorts 5 to 7.
        // The first contract zone ("Free") gives 4 and the second gives 3.
        if (id >= kDriversFirstKindZone && id < kDriversFirstKindZone + 3)
            g_market.kind = id - kDriversFirstKindZone + 1;
        else if (id == kDriversFirstContractZone || id == kDriversFirstContractZone + 1)
            g_market.contract = id == kDriversFirstContractZone ? 4 : 3;
        else if (id >= kDriversFirstSortZone && id < kDriversFirstSortZone + 3)
            g_market.sort = id - kDriversFirstSortZone + 5;
        else return;
        g_market.cursor = 0;
        refill();
    }
    // A click that ended the screen, such as Leave or a negotiation begun, needs no repaint.
    if (!g_screen_done) repaint();
}

void on_engineer_market_click(ScreenElement* /*element*/, int32_t id) {
    g_market_kind = &kMarketOfEngineers;
    // A filter or a view chosen: the market of every team again.
    if (id == kMarketTeamViewZone || id == kMarketMarketViewZone ||
        (id >= kEngineersFirstJobZone && id <= kEngineersFirstFreeZone + 1))
        g_market.engineer_team = kAllTeams;
    if (!on_common_click(id)) {
        if (id >= kEngineersFirstJobZone && id < kEngineersFirstJobZone + 5)
            g_market.job = id - kEngineersFirstJobZone + 14;
        else if (id == kEngineersFirstFreeZone || id == kEngineersFirstFreeZone + 1)
            g_market.free = id == kEngineersFirstFreeZone ? 3 : 4;
        else return;
        g_market.cursor = 0;
        refill();
    }
    if (!g_screen_done) repaint();
}

void close_market_screen(uint32_t) {
    // Every way out but the way back to the room gives up a paused
    // negotiation, and a team's engineers asked for.
    if (g_next_screen != kNegotiationScreen) {
        g_negotiation_paused = 0;
        g_market.engineer_team = kAllTeams;
    }
    // Both font sets draw_market loaded are freed here, with every element's frames.
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

int32_t run_driver_market_screen(uint32_t picture, int32_t) {
    HubScreenPlan plan = make_hub_screen_plan(HubScreen::driver_market, draw_driver_market_screen, close_market_screen,
                                              nullptr);
    plan.element_count = kDriverElements;
    plan.hotspot_count = kDriverHotspots;
    // The same screen runs under another action code when opened from headquarters.
    const int32_t action = g_location_mode == kAtHeadquarters ? kHqDriverMarketScreen : kDriverMarketScreen;
    return run_hub_screen(plan, picture, action);
}

int32_t run_engineer_market_screen(uint32_t picture, int32_t) {
    HubScreenPlan plan = make_hub_screen_plan(HubScreen::engineer_market, draw_engineer_market_screen,
                                              close_market_screen, nullptr);
    plan.element_count = kEngineerElements;
    plan.hotspot_count = kEngineerHotspots;
    const int32_t action = g_location_mode == kAtHeadquarters ? kHqEngineerMarketScreen : kEngineerMarketScreen;
    return run_hub_screen(plan, picture, action);
}

void install_market_screens() {
    // Choices are reset before the runners are installed, so a market opened afterwards starts
    // from the defaults.
    reset_market_choices();
    install_screen_runner(HubScreen::driver_market, run_driver_market_screen);
    install_screen_click(HubScreen::driver_market, on_driver_market_click);
    install_screen_runner(HubScreen::engineer_market, run_engineer_market_screen);
    install_screen_click(HubScreen::engineer_market, on_engineer_market_click);
}

void reset_market_choices() {
    MarketChoices& m = g_market;
    // Views, chosen team, cursor and engineer team are reset here. The filter defaults come from
    // reset_market_player_choices.
    m.driver_view = m.engineer_view = 0;
    m.team_index = 0;
    m.cursor = 0;
    m.engineer_team = kAllTeams;
    reset_market_player_choices();
}

void reset_market_player_choices() {
    MarketChoices& m = g_market;
    // These are the same defaults keep_choices_valid falls back to: strip from 1, kind 1, contract
    // 3, sort 5, job 14, free 3.
    m.strip_top = 1;
    m.kind = 1;
    m.contract = 3;
    m.sort = 5;
    m.job = 14;
    m.free = 3;
}

void focus_engineer_market(int32_t team, int32_t job_filter) {
    // Prepares the engineer market to open on one team's filtered list in the market view. A job
    // outside 14..18 is set to 14 by keep_choices_valid when the screen opens.
    g_market.engineer_view = 1;
    g_market.job = job_filter;
    g_market.free = 3;
    g_market.cursor = 0;
    g_market.engineer_team = team;
}

void reset_market_screens() {
    reset_market_choices();
    // The empty surname and the cleared request keep draw_market from searching for a driver on
    // the next opening.
    g_market_focus_surname[0] = 0;
    g_market_focus_requested = 0;
    g_market_kind = &kMarketOfDrivers;
}

void reset_market_screens_words() {
    // The picture id is set to zero; draw_market sets it again before repaint reads it.
    reset_to_zero(g_market_picture);
}
