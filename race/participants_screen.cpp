/*
 * Builds and runs the two tabs of the team's driver pages at a race weekend: one shows the two
 * race drivers with photos, figures, race orders and car buttons, the other a test run's grid of
 * five driver slots by three cars. run_tab hands each tab's build, step and close to run_screen.
 * Build draws the shared picture, fonts, date and person texts, places the controls and paints;
 * step repaints every 20 frames; the handlers act on clicks and repaint while the tab is built.
 * Switching tabs sets g_driver_tab_switch, which skips palette load and fades. Closing the
 * allocate tab writes the grid back.
 */
#include "race/participants_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/global_sprites.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/participants.h"
#include "race/participants_layout.h"
#include "race/pit_box.h"
#include "race/pit_panel.h"
#include "race/race_weekend.h"
#include "race/screen_paint.h"
#include "race/screen_texts.h"
#include "race/sim_words.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/car_part_copies.h"
#include "world/car_usable.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/person_words.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace PL = participants_layout;

namespace {

// Colour values passed to the text and paint calls: light and gold for texts, kDark and kMark for
// painted frames and fills.
constexpr int32_t kParticipantsLight = 31, kParticipantsGold = 60, kDark = 3;
constexpr uint8_t kMark = 63;
// Participants' elements: each driver's texts (1..16, 17..32), the date
// (33), "( ON TRACK )" (34, 35), photos and flags (38, 39), then the
// controls: back, the pit button, the orders' toggles (driver 1's four,
// driver 2's), the cars' click areas (driver 1's three, driver 2's) and the
// tabs.
constexpr int32_t kTextsPerDriver = 16;
enum ParticipantsElement : int32_t {
    kParticipantsDate = 33,
    kParticipantsOnTrack = 34,
    kParticipantsPhoto = 38,
    kParticipantsFlag = 39,
    kParticipantsBack = 41,
    kParticipantsPit = 42,
    kParticipantsOrders = 43,   // 43..50
    kParticipantsCars = 51,     // 51..56
    kParticipantsTabs = 57,     // 57, 58
};
// Ties the last enum value to the element count the screen runs with: the tabs end at element 58.
static_assert(kParticipantsTabs + 1 == kParticipantsElements);
// Allocate cars: each slot's texts (1..25, five a slot), the date (33),
// photos and flags (38, 39), then the tabs, the pit button, back and the
// grid's click areas.
constexpr int32_t kSlotTexts = 5;
enum AllocateCarsElement : int32_t {
    kAllocateTabs = 41,    // 41, 42
    kAllocatePit = 43,
    kAllocateBack = 44,
    kAllocateCells = 45,   // 45..59
};
// The fifteen cells run 45..59, so 59 must equal kAllocateCarsElements.
static_assert(kAllocateCells + kAllocationRows * kAllocationColumns - 1 == kAllocateCarsElements);
// Frame that shows a control greyed: the pit button before the session starts, and the orders in a
// test run.
constexpr int32_t kShadedFrame = 3;
const uint32_t kOrderSprites[4] = {rsc::participants_order_1, rsc::participants_order_2, rsc::participants_order_3,
                                   rsc::participants_order_4};

// One text buffer per element number, with index 0 unused, each holding up to 39 characters for
// place_screen_text.
char g_participants_texts[kAllocateCarsElements + 1][40];
// The tabs' captions: the two drivers' names fitted to a tab.
char g_tab_captions[2][40];
// Set when a tab should end. run_screen reads it through the leave pointer, and the step functions
// stop repainting once it is set.
int32_t g_participants_leave = 0;

// The same rectangle in the pit box layout's type, for the pit paint helpers.
pit_box_layout::Box pb(const PL::Box& b) { return {b.x, b.y, b.w, b.h}; }

// Text longer than 39 characters is cut, and an empty string is stored as one blank.
void participants_set_text(int32_t i, int32_t x, int32_t y, int32_t w, const char* s, int32_t colour = kParticipantsLight) {
    std::snprintf(g_participants_texts[i], sizeof g_participants_texts[i], "%.39s", s[0] ? s : " ");
    place_screen_text(i, x, y, w, g_participants_texts[i], colour);
}

// Ends the running tab and names the weekend state to go to.
void participants_leave_to(WeekendState state) {
    g_participants_leave = 1;
    set_weekend_state(state);
}

WeekendState pit_screen_for_session() {
    return g_session_kind == SessionKind::Race ? WeekendState::PitWall : WeekendState::PitBox;
}

// The photo (none for photo 0 or an unknown number) and the flag of a driver.
void draw_person(int32_t d, int32_t photo_x, int32_t photo_y, int32_t flag_x, int32_t flag_y) {
    if (d < 1 || d > kDriverCount) return;
    ScreenElement& photo = g_screen_elements[kParticipantsPhoto];
    // The photo goes into both the work and the background buffer, so later restores from the
    // background keep it. Its frames are freed at once, which lets the one element serve each
    // driver in turn.
    if (const uint32_t at = driver_photo_offset(g_drivers[d].photo)) {
        load_sprite_set_from(photo, "USER_E.RSC", at, 0);
        place_element(photo, photo_x, photo_y, 1, 0);
        draw_element(g_work_buffer, photo);
        draw_element(g_background_buffer, photo);
        free_element_frames(photo, photo.frame_count);
    } else {
        // No photo: a 75-pixel square is filled and framed in its place.
        paint_fill(photo_x, photo_y, PL::kPhotoSize, PL::kPhotoSize, 2);
        paint_frame(photo_x, photo_y, PL::kPhotoSize, PL::kPhotoSize, 9);
    }
    ScreenElement& flags = g_screen_elements[kParticipantsFlag];
    const int32_t n = g_drivers[d].nationality;
    // The flag uses frame nationality + 1, and is drawn only when the flag set has that frame.
    if (n >= 1 && n <= kNationalityCount && n + 1 <= flags.frame_count) {
        place_element(flags, flag_x, flag_y, n + 1, 0);
        draw_element(g_work_buffer, flags);
        draw_element(g_background_buffer, flags);
    }
}

// The name in two lines split at the first blank (where they do not hold
// it so, wrapped into them or his short name), then age, height, weight
// and nationality.
void set_person_texts(int32_t first, int32_t d, int32_t x, int32_t y) {
    // Uses five texts from first: two name lines, the figures, the weight and the nationality. A
    // name with no blank goes whole into the first line, cut to 39 characters, and leaves the
    // second line empty; otherwise the second line takes everything after the first blank.
    char line[40], second[40];
    const char* name = d >= 1 && d <= kDriverCount ? g_drivers[d].name : "";
    const char* blank = std::strchr(name, ' ');
    const int32_t split = blank != nullptr ? static_cast<int32_t>(blank - name) : static_cast<int32_t>(std::strlen(name));
    std::snprintf(line, sizeof line, "%.*s", std::min(split, 39), name);
    std::snprintf(second, sizeof second, "%s", blank != nullptr ? blank + 1 : "");
    // The name is refitted only when either line is wider than kTextW, 108 pixels.
    if (measure_text_width(line, g_font_d_widths) > PL::kTextW || measure_text_width(second, g_font_d_widths) > PL::kTextW)
        fit_driver_name_rows(line, second, sizeof line, d, PL::kTextW);
    participants_set_text(first, x, y, PL::kTextW, line, kParticipantsGold);
    participants_set_text(first + 1, x, y + 9, PL::kTextW, second, kParticipantsGold);
    // Without a valid driver the three figure texts are blanked, so earlier contents do not stay.
    if (d < 1 || d > kDriverCount) {
        for (int32_t i = 2; i < 5; ++i) participants_set_text(first + i, x, y, PL::kTextW, "");
        return;
    }
    const DriverRecord& r = g_drivers[d];
    std::snprintf(line, sizeof line, "Age: %d  Height: %d cm", r.age, r.height);
    // The age line may run 40 pixels past the column.
    participants_set_text(first + 2, x, y + 27, PL::kTextW + 40, line);
    std::snprintf(line, sizeof line, "Weight: %d kg", r.weight);
    participants_set_text(first + 3, x, y + 36, PL::kTextW, line);
    // 28 pixels right of the flag; on the participants screen y + 63 is 111 + 63 = 174, which is
    // kNationY.
    participants_set_text(first + 4, x + 28, y + 63, PL::kTextW - 28, nationality_name(r.nationality));
}

// Shared start of both tabs. Elements 1..n all become inert, unhidden click areas first, so any
// element the tab does not set up later takes no clicks.
void load_common(int32_t n, uint32_t picture) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    for (int32_t i = 1; i <= n; ++i) {
        make_click_area(g_screen_elements[i], kInert);
        g_screen_elements[i].hidden = 0;
    }
    load_picture(g_work_buffer, kMainResourceFile, picture);
    // The plain picture is kept in g_pit_picture and copied to the background buffer before
    // anything is drawn on it.
    g_pit_picture.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    load_sprite_set(g_screen_elements[kParticipantsFlag], rsc::flags_and_small_tracks, 0);
    // Flags and photo are marked not drawn, because draw_person paints them straight into the
    // buffers.
    g_screen_elements[kParticipantsFlag].hidden = kHiddenNotDrawn;
    g_screen_elements[kParticipantsPhoto].hidden = kHiddenNotDrawn;
    char date[24];
    // Two-digit day and month and a four-digit year, with dots between.
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", g_date.day, g_date.month, g_date.year);
    participants_set_text(kParticipantsDate, PL::kDateX, PL::kDateY, 90, date, kParticipantsGold);
}

// Undoes load_common: it fades only when asked, frees the fonts and all element frames, then
// renews the three cars' part copies for the current player.
void close_common(bool fade) {
    if (fade) fade_out_palette(kScreenFadeStep);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    g_screen_elements[kParticipantsFlag].hidden = g_screen_elements[kParticipantsPhoto].hidden = 0;
    free_all_screen_element_frames();
    g_pit_picture.clear();
    // The cars' part copies and what the driver gives them, renewed.
    const int32_t p = current_player_id();
    for (int32_t g = 1; g <= 3; ++g) copy_parts_to_car_setup(p, g);
}

// A control of the tabs: its sprite set, its place (frame 1) and its hotspot.
ScreenElement& place_control(int32_t element, uint32_t sprites, const PL::Box& b, int32_t id, bool active) {
    ScreenElement& e = g_screen_elements[element];
    load_sprite_set(e, sprites, 0);
    place_element(e, b.x, b.y, 1, 1);
    set_hotspot_rect(id, "", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, active ? 1 : 0);
    return e;
}

// The back and the pit buttons (the pit button a shaded picture until the
// session has started) and the two tabs, the one latched in front.
void make_tab_controls(int32_t back, int32_t back_id, int32_t pit, int32_t pit_id, int32_t tabs, int32_t first_tab_id,
                       int32_t front, const char* const captions[2], bool tabs_active) {
    // The pit button takes clicks only once the session has started. Tab front is latched (state
    // 1), the other is not, and each caption sits 11 pixels below its tab's top.
    make_push_button(place_control(back, rsc::participants_back, PL::kBack, back_id, true), back_id);
    ScreenElement& pit_button = place_control(pit, rsc::participants_pit, PL::kPitButton, pit_id, g_session_started != 0);
    if (g_session_started) {
        make_push_button(pit_button, pit_id);
    } else {
        make_picture_element(pit_button);
        pit_button.frame = kShadedFrame;
    }
    for (int32_t k = 0; k < 2; ++k) {
        const PL::Box& t = PL::kTabs[k];
        ScreenElement& tab = place_control(tabs + k, rsc::participants_tab, t, first_tab_id + k, tabs_active);
        make_caption_button(tab, first_tab_id + k, k == front ? 1 : 0, captions[k], t.x, t.y + 11, t.w, kCaptionFontD, 1);
    }
    // The tabs' zones leave their frames' left edges and top rows out.
    for (int32_t k = 0; k < 2; ++k)
        set_hotspot_rect(first_tab_id + k, "", PL::kTabs[k].x + 2, PL::kTabs[k].y + 1, PL::kTabs[k].x + PL::kTabs[k].w - 1,
                         PL::kTabs[k].y + PL::kTabs[k].h - 1, tabs_active ? 1 : 0);
}

// --- participants ------------------------------------------------------------

// The orders' toggles of the cars' orders (radio groups of four), the
// cars' zones while a car may be chosen.
void show_participants_controls() {
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = pit_box_entry(k);
        const CarSlot* car = e >= 0 ? &g_car_slots[e] : nullptr;
        for (int32_t n = 1; n <= 4; ++n) {
            ScreenElement& t = screen_el(kParticipantsOrders + 4 * k + n - 1);
            // Frame 3 in a test run, 2 for the driver's current order and 1 otherwise; a driver
            // without a pit box entry shows all four at 1. A frame is set only when it changed.
            const int32_t frame = g_test_run ? kShadedFrame : car != nullptr && car->driver_order == n ? 2 : 1;
            if (t.frame != frame) set_element_frame(t, frame);
        }
        for (int32_t g = 1; g <= 3; ++g) {
            const PL::Box& b = PL::kCarButtons[k][g - 1];
            // Car zones leave out the button's first column and row: driver 0's car 1 covers
            // 237..257 by 338..356. A zone is active only while car_choice_allowed holds.
            set_hotspot_rect(kParticipantsFirstCarZone + 3 * k + g - 1, "", b.x + 1, b.y + 1, b.x + b.w - 1, b.y + b.h - 1,
                             car_choice_allowed(g) ? 1 : 0);
        }
    }
}

void make_participants_controls() {
    static const char* const kTestTabs[2] = {"Participating drivers", "Allocate cars"};
    const char* captions[2] = {kTestTabs[0], kTestTabs[1]};
    // Outside a test run the tabs carry the drivers' names fitted to 181 - 20 = 161 pixels and
    // take no clicks, so these tabs give no way to Allocate cars.
    if (!g_test_run)
        for (int32_t k = 0; k < 2; ++k) {
            const int32_t e = pit_box_entry(k);
            fit_driver_name(g_tab_captions[k], sizeof g_tab_captions[k], e >= 0 ? g_car_slots[e].driver : 0,
                            PL::kTabs[k].w - 20);
            captions[k] = g_tab_captions[k];
        }
    make_tab_controls(kParticipantsBack, kParticipantsBackZone, kParticipantsPit, kParticipantsPitZone,
                      kParticipantsTabs, kParticipantsDriversTabZone, 0, captions, g_test_run != 0);
    for (int32_t k = 0; k < 2; ++k) {
        for (int32_t n = 0; n < 4; ++n) {
            const int32_t id = kParticipantsFirstOrderZone + 4 * k + n;
            // Toggle ids run kParticipantsFirstOrderZone + 4k + n, the layout assign_cars_handler
            // decodes.
            ScreenElement& t = place_control(kParticipantsOrders + 4 * k + n, kOrderSprites[n], PL::kOrders[k][n], id,
                                             !g_test_run);
            // In a test run the orders are shaded pictures that take no click.
            if (g_test_run) make_picture_element(t);
            else make_toggle_button(t, id);
        }
        for (int32_t g = 0; g < 3; ++g) {
            const PL::Box& b = PL::kCarButtons[k][g];
            place_element(screen_el(kParticipantsCars + 3 * k + g), b.x, b.y, 0, 0);
            // Zone ids run kParticipantsFirstCarZone + 3k + g, which assign_cars_handler decodes
            // the same way.
            make_click_area(screen_el(kParticipantsCars + 3 * k + g), kParticipantsFirstCarZone + 3 * k + g);
        }
    }
    show_participants_controls();
}

void paint_participants() {
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = pit_box_entry(k);
        const CarSlot* car = e >= 0 ? &g_car_slots[e] : nullptr;
        for (int32_t g = 1; g <= 3; ++g) {
            const PL::Box& b = PL::kCarButtons[k][g - 1];
            // Each button is restored from the picture and dimmed when its car cannot be chosen;
            // the driver's current car gets a two-pixel frame in kMark.
            paint_pit_restored(pb(b));
            if (!car_choice_allowed(g)) paint_pit_dimmed(pb(b));
            if (car != nullptr && car->setup_car == g) {
                paint_frame(b.x, b.y, b.w, b.h, kMark);
                paint_frame(b.x + 1, b.y + 1, b.w - 2, b.h - 2, kMark);
            }
        }
        // The text goes blank when the car stands, so it follows the car on each repaint.
        participants_set_text(kParticipantsOnTrack + k, PL::kOnTrackX[k], PL::kOnTrackY, 80,
                 car != nullptr && car->speed > 0.0f ? "( ON TRACK )" : "", kParticipantsGold);
    }
    // One strip from driver 0's first button to driver 1's last: x 236, width 508 + 22 - 236 =
    // 294, height 20.
    present_screen_area(PL::kCarButtons[0][0].x, PL::kCarButtons[0][0].y,
                        PL::kCarButtons[1][2].x + PL::kCarButtons[1][2].w - PL::kCarButtons[0][0].x, PL::kCarButtons[0][0].h);
    // Order frames and car zones are brought up to date on every repaint.
    show_participants_controls();
}

void draw_participants_screen(int32_t n) {
    load_common(n, rsc::tactics2_picture);
    // The worn parts go back into the part table before anything is swapped.
    copy_car_parts_to_part_table();
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = pit_box_entry(k);
        const int32_t d = e >= 0 ? g_car_slots[e].driver : 0;
        draw_person(d, PL::kPhotoX[k], PL::kPhotoY, PL::kTextX[k], PL::kFlagY);
        // Driver texts start at 1 and 17: five person texts, then eight career texts at first +
        // 5..12.
        const int32_t first = 1 + kTextsPerDriver * k;
        set_person_texts(first, d, PL::kTextX[k], PL::kNameY);
        if (d < 1 || d > kDriverCount) continue;
        const DriverRecord& r = g_drivers[d];
        // Circuit number shows the test track in a test run and the race number otherwise.
        const int32_t race = g_test_run ? g_test_track : g_race_number;
        const int32_t left[4] = {r.races_started, r.wins, r.titles, r.fastest_laps};
        const int32_t right[4] = {race, r.career_points, r.poles, r.races_finished};
        static const char* const kLeft[4] = {"Races", "Won", "World Title", "Fastest Lap"};
        static const char* const kRight[4] = {"Circuit Nr.", "Points", "Poles", "Finished"};
        char line[40];
        for (int32_t i = 0; i < 4; ++i) {
            std::snprintf(line, sizeof line, "%s: %d", kLeft[i], left[i]);
            // Left column at block x + 4, right column at + 110, rows 12 pixels apart: 196, 208,
            // 220, 232.
            participants_set_text(first + 5 + i, PL::kBlockX[k] + 4, PL::kCareerY + PL::kCareerStep * i, 100, line);
            std::snprintf(line, sizeof line, "%s: %d", kRight[i], right[i]);
            participants_set_text(first + 9 + i, PL::kBlockX[k] + 110, PL::kCareerY + PL::kCareerStep * i, 96, line);
        }
    }
    make_participants_controls();
    paint_participants();
}

// --- allocate cars -----------------------------------------------------------

PL::Box participants_cell_box(int32_t r, int32_t c) { return {PL::kCellX[r] + PL::kCellStep * c, PL::kCellY[r], PL::kCellW, PL::kCellH}; }

// The team's driver in slot r, or 0 without a valid team.
int32_t slot_driver(int32_t r) {
    const int32_t team = g_current_team;
    return team >= 1 && team <= kTeamCount ? g_teams[team].driver_slots[r] : 0;
}

// A driver's car moving: his row stays as it is.
bool slot_moving(int32_t r) {
    // Moving here means a speed above 0.5; a driver without a valid race entry counts as standing.
    const int32_t d = slot_driver(r);
    const int32_t e = d >= 1 && d <= kDriverCount ? g_drivers[d].race_entry : -1;
    return e >= 0 && e < kCarSlotCount && g_car_slots[e].speed > 0.5f;
}

// Two or more of car slots 0..4 going faster than 1.0 switch off every cell.
bool grid_locked() {
    int32_t moving = 0;
    for (int32_t i = 0; i < kAllocationRows; ++i) moving += g_car_slots[i].speed > 1.0f ? 1 : 0;
    return moving >= 2;
}

// A cell takes clicks only with a driver in the slot, his car standing, the car usable and the
// grid not locked.
bool cell_active(int32_t r, int32_t c) {
    const int32_t d = slot_driver(r);
    return d >= 1 && d <= kDriverCount && !slot_moving(r) && is_car_usable(c + 1) && !grid_locked();
}

void paint_allocation() {
    for (int32_t r = 0; r < kAllocationRows; ++r)
        for (int32_t c = 0; c < kAllocationColumns; ++c) {
            const PL::Box b = participants_cell_box(r, c);
            set_hotspot_rect(kAllocateFirstCellZone + 3 * r + c, "", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1,
                             cell_active(r, c) ? 1 : 0);
            paint_pit_restored(pb(b));
            if (!cell_active(r, c)) paint_pit_dimmed(pb(b));
            // A held cell gets a kMark fill inset 4 and 3 pixels inside a kDark frame inset 3 and
            // 2; in an 18 × 16 cell these are 10 × 10 and 12 × 12.
            if (g_car_allocation[r][c]) {
                paint_fill(b.x + 4, b.y + 3, b.w - 8, b.h - 6, kMark);
                paint_frame(b.x + 3, b.y + 2, b.w - 6, b.h - 4, kDark);
            }
        }
    present_screen();
}

void draw_allocate_cars_screen(int32_t n) {
    load_common(n, rsc::wzuweis_picture);
    // The grid is rebuilt from the drivers' race entries on every build of this tab.
    init_car_allocation();
    for (int32_t r = 0; r < kAllocationRows; ++r) {
        const int32_t d = slot_driver(r);
        // The text column is 84 pixels right of the block; the flag goes at its left edge, 70
        // pixels below the block top.
        const int32_t x = PL::kSlotX[r] + 84, y = PL::kSlotY[r];
        draw_person(d, PL::kSlotX[r] + 3, y + 3, x, y + 70);
        if (d < 1 || d > kDriverCount) {
            // An empty slot gets its 210 × 88 block dimmed and no texts.
            paint_pit_dimmed({PL::kSlotX[r], y, 210, 88});
            continue;
        }
        // Below the car cells: the name, the figures, the nationality by the flag.
        const DriverRecord& rec = g_drivers[d];
        // Four of the slot's five texts are used: name, figures, weight and nationality.
        const int32_t first = 1 + kSlotTexts * r;
        char line[40];
        // A name too wide for the column goes to its initial or the short name.
        fit_driver_name(line, sizeof line, d, 122);
        participants_set_text(first, x, y + 37, 122, line, kParticipantsGold);
        std::snprintf(line, sizeof line, "Age: %d  Height: %d cm", rec.age, rec.height);
        participants_set_text(first + 1, x, y + 48, 122, line);
        std::snprintf(line, sizeof line, "Weight: %d kg", rec.weight);
        participants_set_text(first + 2, x, y + 58, 122, line);
        participants_set_text(first + 3, x + 28, y + 73, 94, nationality_name(rec.nationality));
    }
    static const char* const kTabs[2] = {"Participating drivers", "Allocate cars"};
    make_tab_controls(kAllocateBack, kAllocateBackZone, kAllocatePit, kAllocatePitZone, kAllocateTabs,
                      kAllocateParticipantsTabZone, 1, kTabs, true);
    // Here the two buttons' zones reach a pixel further round them.
    set_hotspot_rect(kAllocatePitZone, "", 334, 392, 437, 415, g_session_started != 0);
    set_hotspot_rect(kAllocateBackZone, "", 438, 392, 537, 415, 1);
    for (int32_t r = 0; r < kAllocationRows; ++r)
        for (int32_t c = 0; c < kAllocationColumns; ++c) {
            ScreenElement& cell = screen_el(kAllocateCells + 3 * r + c);
            const PL::Box b = participants_cell_box(r, c);
            place_element(cell, b.x, b.y, 0, 0);
            // Cell zone ids run kAllocateFirstCellZone + 3r + c, which allocate_cars_handler
            // decodes.
            make_click_area(cell, kAllocateFirstCellZone + 3 * r + c);
        }
    paint_allocation();
}

// What both tabs share: their build's end, their frames' clicks and the
// right button, which leaves the tabs.
void present_tab() {
    // All showing elements are marked dirty. The second argument is 0 when the tab is reached from
    // the other one, as for the skipped palette load and fade.
    mark_showing_elements_dirty(g_screen_element_count);
    present_weekend_screen(g_screen_element_count, !g_driver_tab_switch);
}

// The right mouse button leaves both tabs for the weekend state they were entered from.
void leave_tab() {
    g_driver_tab_switch = 0;
    participants_leave_to(g_weekend_return_state);
}

void run_tab(const char* name, int32_t action, int32_t element_count, int32_t zones, void (*build)(), void (*step)(),
             void (*close)()) {
    // Before input the screen ends if the weekend ends, after input the tab's step runs, and
    // g_participants_leave ends the run.
    const ScreenRun run = {.name = name,
                           .code = action,
                           .elements = element_count,
                           .zones = zones,
                           .build = build,
                           .before_input = end_screen_when_weekend_ends,
                           .after_input = step,
                           .close = close,
                           .location_zones = 1,
                           .right_button = leave_tab,
                           .leave = &g_participants_leave};
    run_screen(run);
}

// True from build to close, so clicks repaint only a built tab.
bool g_on_participants = false;
bool g_on_allocation = false;

} // namespace

void assign_cars_handler(int32_t id) {
    // Back returns to the state the tabs were entered from. Pit goes to the pit wall in a race and
    // to the pit box otherwise. Both clear the tab switch so the fades run.
    if (id == kParticipantsBackZone || id == kParticipantsPitZone) {
        g_driver_tab_switch = 0;
        participants_leave_to(id == kParticipantsBackZone ? g_weekend_return_state : pit_screen_for_session());
        return;
    }
    if (id == kParticipantsAllocateTabZone) {
        g_driver_tab_switch = 1;
        participants_leave_to(WeekendState::AllocateCars);
        return;
    }
    // An order zone decodes as driver k / 4 and order k % 4 + 1: offset 6 is driver 1, order 3.
    if (id >= kParticipantsFirstOrderZone && id < kParticipantsFirstCarZone) {
        const int32_t k = id - kParticipantsFirstOrderZone;
        toggle_driver_order(k / 4, k % 4 + 1);
    }
    // Offset 4 is driver 1, car 2. A refused change leaves everything as it was.
    if (id >= kParticipantsFirstCarZone && id < kParticipantsFirstCarZone + 6) {
        const int32_t k = id - kParticipantsFirstCarZone;
        change_driver_car(k / 3, k % 3 + 1);
    }
    // The repaint runs for every id that did not leave the tab.
    if (g_on_participants) paint_participants();
}

void allocate_cars_handler(int32_t id) {
    switch (id) {
    case kAllocateParticipantsTabZone:
        g_driver_tab_switch = 1;
        participants_leave_to(WeekendState::Participants);
        return;
    case kAllocatePitZone:
    case kAllocateBackZone:
        g_driver_tab_switch = 0;
        participants_leave_to(id == kAllocatePitZone ? pit_screen_for_session() : g_weekend_return_state);
        return;
    default:
        // Cells decode as row k / 3 and column k % 3: offset 7 is row 2, column 1.
        if (id >= kAllocateFirstCellZone && id <= kAllocateLastCellZone) {
            const int32_t k = id - kAllocateFirstCellZone;
            allocate_car_to_driver(k / 3, k % 3);
        }
        break;
    }
    if (g_on_allocation) paint_allocation();
}

namespace {

void build_participants() {
    // The palette is loaded only when entering from outside; coming from the allocate tab it is
    // already set.
    if (!g_driver_tab_switch) {
        set_black_palette();
        load_palette(g_current_palette, kMainResourceFile, rsc::common_office_palette);
    }
    draw_participants_screen(g_screen_element_count);
    g_on_participants = true;
    plat::trace("weekend-screen", "194 participants");
    present_tab();
}

void step_participants() {
    // Every 20th frame, unless leaving, so ON TRACK and the dimmed buttons follow the cars.
    if (!g_participants_leave && g_frame_counter % 20 == 0) paint_participants();
}

void close_participants() {
    g_on_participants = false;
    close_common(!g_driver_tab_switch);
}

void build_allocate_cars() {
    draw_allocate_cars_screen(g_screen_element_count);
    g_on_allocation = true;
    plat::trace("weekend-screen", "198 allocate cars");
    present_tab();
}

void step_allocate_cars() {
    if (!g_participants_leave && g_frame_counter % 20 == 0) paint_allocation();
}

void close_allocate_cars() {
    g_on_allocation = false;
    // The grid goes into the car slots before the shared teardown on every leave from this tab,
    // including a switch to participants.
    write_car_allocation();
    close_common(!g_driver_tab_switch);
}

} // namespace

void run_participants_screen(int32_t element_count) {
    run_tab("participants", number_of(WeekendState::Participants), element_count, kParticipantsZoneCount, build_participants,
            step_participants, close_participants);
}

void run_allocate_cars_screen(int32_t element_count) {
    run_tab("allocate_cars", number_of(WeekendState::AllocateCars), element_count, kAllocateCarsZoneCount, build_allocate_cars,
            step_allocate_cars, close_allocate_cars);
}

// Zeroes this file's screen state between runs.
void reset_participants_screen_words() {
    reset_to_zero(g_participants_leave);
    reset_to_zero(g_on_allocation);
    reset_to_zero(g_on_participants);
    reset_to_zero(g_participants_texts);
    reset_to_zero(g_tab_captions);
}
