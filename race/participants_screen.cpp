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

constexpr int32_t kParticipantsLight = 31, kParticipantsGold = 60, kDark = 3;
constexpr uint8_t kOnLamp = 90, kMark = 63;
constexpr int32_t kParticipantsRaceDay = 6;
// Participants' elements: each driver's texts (1..16, 17..32), the date
// (33), "( ON TRACK )" (34, 35), the tab names (36, 37), photos and flags (38, 39).
constexpr int32_t kTextsPerDriver = 16;
enum ParticipantsElement : int32_t {
    kParticipantsDate = 33,
    kParticipantsOnTrack = 34,
    kParticipantsTabName = 36,
    kParticipantsPhoto = 38,
    kParticipantsFlag = 39,
};
// Allocate cars: each slot's texts (1..25, five a slot), the date (33),
// the tab names (36, 37), photos and flags (38, 39).
constexpr int32_t kSlotTexts = 5;

char g_participants_texts[kAllocateCarsElements + 1][40];
int32_t g_participants_leave = 0;

pit_box_layout::Box pb(const PL::Box& b) { return {b.x, b.y, b.w, b.h}; }

void participants_set_text(int32_t i, int32_t x, int32_t y, int32_t w, const char* s, int32_t colour = kParticipantsLight) {
    std::snprintf(g_participants_texts[i], sizeof g_participants_texts[i], "%.39s", s[0] ? s : " ");
    place_screen_text(i, x, y, w, g_participants_texts[i], colour);
}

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
    if (const uint32_t at = driver_photo_offset(g_drivers[d].photo)) {
        load_sprite_set_from(photo, "USER_E.RSC", at, 0);
        place_element(photo, photo_x, photo_y, 1, 0);
        draw_element(g_work_buffer, photo);
        draw_element(g_background_buffer, photo);
        free_element_frames(photo, photo.frame_count);
    } else {
        paint_fill(photo_x, photo_y, PL::kPhotoSize, PL::kPhotoSize, 2);
        paint_frame(photo_x, photo_y, PL::kPhotoSize, PL::kPhotoSize, 9);
    }
    ScreenElement& flags = g_screen_elements[kParticipantsFlag];
    const int32_t n = g_drivers[d].nationality;
    if (n >= 1 && n <= kNationalityCount && n + 1 <= flags.frame_count) {
        place_element(flags, flag_x, flag_y, n + 1, 0);
        draw_element(g_work_buffer, flags);
        draw_element(g_background_buffer, flags);
    }
}

// The name in two lines split at the first blank, then age, height, weight
// and nationality.
void set_person_texts(int32_t first, int32_t d, int32_t x, int32_t y) {
    char line[40];
    const char* name = d >= 1 && d <= kDriverCount ? g_drivers[d].name : "";
    const char* blank = std::strchr(name, ' ');
    const int32_t split = blank != nullptr ? static_cast<int32_t>(blank - name) : static_cast<int32_t>(std::strlen(name));
    std::snprintf(line, sizeof line, "%.*s", std::min(split, 39), name);
    participants_set_text(first, x, y, PL::kTextW, line, kParticipantsGold);
    participants_set_text(first + 1, x, y + 9, PL::kTextW, blank != nullptr ? blank + 1 : "", kParticipantsGold);
    if (d < 1 || d > kDriverCount) {
        for (int32_t i = 2; i < 5; ++i) participants_set_text(first + i, x, y, PL::kTextW, "");
        return;
    }
    const DriverRecord& r = g_drivers[d];
    std::snprintf(line, sizeof line, "Age: %d  Height: %d cm", r.age, r.height);
    participants_set_text(first + 2, x, y + 27, PL::kTextW + 40, line);
    std::snprintf(line, sizeof line, "Weight: %d kg", r.weight);
    participants_set_text(first + 3, x, y + 36, PL::kTextW, line);
    participants_set_text(first + 4, x + 28, y + 63, PL::kTextW - 28, nationality_name(r.nationality));
}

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
    g_pit_picture.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    load_sprite_set(g_screen_elements[kParticipantsFlag], rsc::flags_and_small_tracks, 0);
    g_screen_elements[kParticipantsFlag].hidden = kHiddenNotDrawn;
    g_screen_elements[kParticipantsPhoto].hidden = kHiddenNotDrawn;
    char date[24];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", g_date.day, g_date.month, g_date.year);
    participants_set_text(kParticipantsDate, PL::kDateX, PL::kDateY, 90, date, kParticipantsGold);
}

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

// --- participants ------------------------------------------------------------

void paint_participants() {
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = pit_box_entry(k);
        const CarSlot* car = e >= 0 ? &g_car_slots[e] : nullptr;
        for (int32_t n = 1; n <= 4; ++n) {
            const PL::Box& b = PL::kOrders[k][n - 1];
            paint_pit_restored(pb(b));
            if (g_test_run) paint_pit_dimmed(pb(b));
            else paint_pit_lamp({b.x + 4, b.y + 9, 17, 17}, car != nullptr && car->driver_order == n ? kOnLamp : 0);
        }
        for (int32_t g = 1; g <= 3; ++g) {
            const PL::Box& b = PL::kCarButtons[k][g - 1];
            paint_pit_restored(pb(b));
            if (!car_choice_allowed(g)) paint_pit_dimmed(pb(b));
            if (car != nullptr && car->setup_car == g) {
                paint_frame(b.x, b.y, b.w, b.h, kMark);
                paint_frame(b.x + 1, b.y + 1, b.w - 2, b.h - 2, kMark);
            }
        }
        participants_set_text(kParticipantsOnTrack + k, PL::kOnTrackX[k], PL::kOnTrackY, 80,
                 car != nullptr && car->speed > 0.0f ? "( ON TRACK )" : "", kParticipantsGold);
    }
    paint_pit_restored(pb(PL::kPitButton));
    if (!g_session_started) paint_pit_dimmed(pb(PL::kPitButton));
    present_screen();
}

void draw_participants_screen(int32_t n) {
    load_common(n, rsc::tactics2_picture);
    // The worn parts go back into the part table before anything is swapped.
    copy_car_parts_to_part_table();
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = pit_box_entry(k);
        const int32_t d = e >= 0 ? g_car_slots[e].driver : 0;
        draw_person(d, PL::kPhotoX[k], PL::kPhotoY, PL::kTextX[k], PL::kFlagY);
        const int32_t first = 1 + kTextsPerDriver * k;
        set_person_texts(first, d, PL::kTextX[k], PL::kNameY);
        if (d < 1 || d > kDriverCount) continue;
        const DriverRecord& r = g_drivers[d];
        const int32_t race = g_test_run ? g_test_track : g_race_number;
        const int32_t left[4] = {r.races_started, r.wins, r.titles, r.fastest_laps};
        const int32_t right[4] = {race, r.career_points, r.poles, r.races_finished};
        static const char* const kLeft[4] = {"Races", "Won", "World Title", "Fastest Lap"};
        static const char* const kRight[4] = {"Circuit Nr.", "Points", "Poles", "Finished"};
        char line[40];
        for (int32_t i = 0; i < 4; ++i) {
            std::snprintf(line, sizeof line, "%s: %d", kLeft[i], left[i]);
            participants_set_text(first + 5 + i, PL::kBlockX[k] + 4, PL::kCareerY + PL::kCareerStep * i, 100, line);
            std::snprintf(line, sizeof line, "%s: %d", kRight[i], right[i]);
            participants_set_text(first + 9 + i, PL::kBlockX[k] + 110, PL::kCareerY + PL::kCareerStep * i, 96, line);
        }
        if (!g_test_run)
            participants_set_text(kParticipantsTabName + k, PL::kTabs[k].x + 10, PL::kTabs[k].y + 11, PL::kTabs[k].w - 20, r.name, kParticipantsGold);
    }
    if (g_test_run) {
        participants_set_text(kParticipantsTabName, PL::kTabs[0].x + 10, PL::kTabs[0].y + 11, PL::kTabs[0].w - 20, "Participating drivers",
                 kParticipantsGold);
        participants_set_text(kParticipantsTabName + 1, PL::kTabs[1].x + 10, PL::kTabs[1].y + 11, PL::kTabs[1].w - 20, "Allocate cars", kParticipantsLight);
    }
    paint_participants();
}

void on_participants_press(int32_t x, int32_t y) {
    if (PL::kBack.contains(x, y)) assign_cars_handler(kParticipantsBackZone);
    else if (PL::kPitButton.contains(x, y) && g_session_started) assign_cars_handler(kParticipantsPitZone);
    else if (PL::kTabs[1].contains(x, y) && g_test_run) assign_cars_handler(kParticipantsAllocateTabZone);
    for (int32_t k = 0; k < 2; ++k) {
        for (int32_t n = 0; n < 4; ++n)
            if (PL::kOrders[k][n].contains(x, y) && !g_test_run)
                assign_cars_handler(kParticipantsFirstOrderZone + 4 * k + n);
        for (int32_t g = 0; g < 3; ++g)
            if (PL::kCarButtons[k][g].contains(x, y) && car_choice_allowed(g + 1))
                assign_cars_handler(kParticipantsFirstCarZone + 3 * k + g);
    }
}

// --- allocate cars -----------------------------------------------------------

PL::Box participants_cell_box(int32_t r, int32_t c) { return {PL::kCellX[r] + PL::kCellStep * c, PL::kCellY[r], PL::kCellW, PL::kCellH}; }

int32_t slot_driver(int32_t r) {
    const int32_t team = g_current_team;
    return team >= 1 && team <= kTeamCount ? g_teams[team].driver_slots[r] : 0;
}

// A driver's car moving: his row stays as it is.
bool slot_moving(int32_t r) {
    const int32_t d = slot_driver(r);
    const int32_t e = d >= 1 && d <= kDriverCount ? g_drivers[d].race_entry : -1;
    return e >= 0 && e < kCarSlotCount && g_car_slots[e].speed > 0.5f;
}

bool grid_locked() {
    int32_t moving = 0;
    for (int32_t i = 0; i < kAllocationRows; ++i) moving += g_car_slots[i].speed > 1.0f ? 1 : 0;
    return moving >= 2;
}

bool cell_active(int32_t r, int32_t c) {
    const int32_t d = slot_driver(r);
    return d >= 1 && d <= kDriverCount && !slot_moving(r) && is_car_usable(c + 1) && !grid_locked();
}

void paint_allocation() {
    for (int32_t r = 0; r < kAllocationRows; ++r)
        for (int32_t c = 0; c < kAllocationColumns; ++c) {
            const PL::Box b = participants_cell_box(r, c);
            paint_pit_restored(pb(b));
            if (!cell_active(r, c)) paint_pit_dimmed(pb(b));
            if (g_car_allocation[r][c]) {
                paint_fill(b.x + 4, b.y + 3, b.w - 8, b.h - 6, kMark);
                paint_frame(b.x + 3, b.y + 2, b.w - 6, b.h - 4, kDark);
            }
        }
    present_screen();
}

void draw_allocate_cars_screen(int32_t n) {
    load_common(n, rsc::wzuweis_picture);
    init_car_allocation();
    for (int32_t r = 0; r < kAllocationRows; ++r) {
        const int32_t d = slot_driver(r);
        const int32_t x = PL::kSlotX[r] + 84, y = PL::kSlotY[r];
        draw_person(d, PL::kSlotX[r] + 3, y + 3, x, y + 70);
        if (d < 1 || d > kDriverCount) {
            paint_pit_dimmed({PL::kSlotX[r], y, 210, 88});
            continue;
        }
        // Below the car cells: the name, the figures, the nationality by the flag.
        const DriverRecord& rec = g_drivers[d];
        const int32_t first = 1 + kSlotTexts * r;
        char line[40];
        participants_set_text(first, x, y + 37, 122, rec.name, kParticipantsGold);
        std::snprintf(line, sizeof line, "Age: %d  Height: %d cm", rec.age, rec.height);
        participants_set_text(first + 1, x, y + 48, 122, line);
        std::snprintf(line, sizeof line, "Weight: %d kg", rec.weight);
        participants_set_text(first + 2, x, y + 58, 122, line);
        participants_set_text(first + 3, x + 28, y + 73, 94, nationality_name(rec.nationality));
    }
    participants_set_text(kParticipantsTabName, PL::kTabs[0].x + 10, PL::kTabs[0].y + 11, PL::kTabs[0].w - 20, "Participating drivers", kParticipantsLight);
    participants_set_text(kParticipantsTabName + 1, PL::kTabs[1].x + 10, PL::kTabs[1].y + 11, PL::kTabs[1].w - 20, "Allocate cars", kParticipantsGold);
    paint_allocation();
}

void on_allocate_press(int32_t x, int32_t y) {
    if (PL::kTabs[0].contains(x, y)) allocate_cars_handler(kAllocateParticipantsTabZone);
    else if (PL::kPitButton.contains(x, y)) allocate_cars_handler(kAllocatePitZone);
    else if (PL::kBack.contains(x, y)) allocate_cars_handler(kAllocateBackZone);
    for (int32_t r = 0; r < kAllocationRows; ++r)
        for (int32_t c = 0; c < kAllocationColumns; ++c)
            if (participants_cell_box(r, c).contains(x, y) && cell_active(r, c))
                allocate_cars_handler(kAllocateFirstCellZone + 3 * r + c);
}

// What both tabs share: their build's end, their frames' clicks and the
// right button, which leaves the tabs.
void present_tab() {
    mark_showing_elements_dirty(g_screen_element_count);
    present_weekend_screen(g_screen_element_count, !g_driver_tab_switch);
    start_placed_clicks();
}

void leave_tab() {
    g_driver_tab_switch = 0;
    participants_leave_to(g_weekend_return_state);
}

void run_tab(const char* name, int32_t action, int32_t element_count, void (*build)(), void (*step)(), void (*close)()) {
    const ScreenRun run = {.name = name,
                           .code = action,
                           .elements = element_count,
                           .build = build,
                           .before_input = end_screen_when_weekend_ends,
                           .after_input = step,
                           .close = close,
                           .location_zones = 1,
                           .right_button = leave_tab,
                           .leave = &g_participants_leave};
    run_screen(run);
}

bool g_on_participants = false;
bool g_on_allocation = false;

} // namespace

void assign_cars_handler(int32_t id) {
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
    if (id >= kParticipantsFirstOrderZone && id < kParticipantsFirstCarZone) {
        const int32_t k = id - kParticipantsFirstOrderZone;
        toggle_driver_order(k / 4, k % 4 + 1);
    }
    if (id >= kParticipantsFirstCarZone && id < kParticipantsFirstCarZone + 6) {
        const int32_t k = id - kParticipantsFirstCarZone;
        change_driver_car(k / 3, k % 3 + 1);
    }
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
    take_placed_clicks({on_participants_press, nullptr, nullptr});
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
    take_placed_clicks({on_allocate_press, nullptr, nullptr});
    if (!g_participants_leave && g_frame_counter % 20 == 0) paint_allocation();
}

void close_allocate_cars() {
    g_on_allocation = false;
    write_car_allocation();
    close_common(!g_driver_tab_switch);
}

} // namespace

void run_participants_screen(int32_t element_count) {
    run_tab("participants", number_of(WeekendState::Participants), element_count, build_participants, step_participants, close_participants);
}

void run_allocate_cars_screen(int32_t element_count) {
    run_tab("allocate_cars", number_of(WeekendState::AllocateCars), element_count, build_allocate_cars, step_allocate_cars, close_allocate_cars);
}

void reset_participants_screen_words() {
    reset_to_zero(g_participants_leave);
    reset_to_zero(g_on_allocation);
    reset_to_zero(g_on_participants);
    reset_to_zero(g_participants_texts);
}
