/*
 * Runs the pit-stop screen for one car while the race goes on behind it. request_pit_stop_screen
 * stores the car as slot + 1 and the state to return to. run_pit_stop_screen takes the car's team
 * colours, hides the global elements and runs build_pit_stop, then time_pit_crew and step_pit_stop
 * around each frame's input. Each frame adds 1/100 s to the stop clock, moves the crew and pumps
 * fuel; every tenth frame steps the race by 10/100 s. When the crew finishes or 30 s pass, the
 * screen closes, the stop is booked, and the saved team and element count return.
 */
#include "race/pit_stop_screen.h"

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
#include "engine/element_setters.h"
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
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/digit_glyphs.h"
#include "race/pit_crew.h"
#include "race/pit_lane.h"
#include "race/pit_stop_layout.h"
#include "race/race_weekend.h"
#include "race/screen_paint.h"
#include "race/session_clock.h"
#include "race/sim_step.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/team_engineer.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "race/weekend_screen_cycle.h"
#include "engine/state_reset.h"

namespace PS = pit_stop_layout;

namespace {

// Other files reach these through the references below; reset_pit_stop_screen_record restores
// these defaults.
struct PitStopScreenWords {
    int32_t pit_check_result = 0;
    WeekendState pit_return_screen = WeekendState::Session;
    int32_t pit_stop_running = 0;
};
PitStopScreenWords g_pit_stop_screen_record;

} // namespace

// Holds the car's slot + 1; outside 1..kCarSlotCount, run_pit_stop_screen returns at once.
int32_t& g_pit_check_result = g_pit_stop_screen_record.pit_check_result;
WeekendState& g_pit_return_screen = g_pit_stop_screen_record.pit_return_screen;
int32_t& g_pit_stop_running = g_pit_stop_screen_record.pit_stop_running;

namespace {

// Elements: the start numbers' stamp, the crew's buttons (2..6, by their
// actions), the crew's animations (7..22), the stopwatch, the fuel bar and
// its text.
enum PitStopElement : int32_t {
    kPitStopNumbers = 1,
    kPitStopFirstButton = 2,
    kPitStopFrontJack = 7,
    kPitStopRearJack,
    kPitStopFrontGuns,                                  // 9, 10
    kPitStopRearGuns = kPitStopFrontGuns + 2,           // 11, 12
    kPitStopFirstWheelOff = kPitStopRearGuns + 2,       // 13..16
    kPitStopFirstWheelOn = kPitStopFirstWheelOff + 4,   // 17..20
    kPitStopRelease = kPitStopFirstWheelOn + 4,
    kPitStopRefueller,
    kPitStopStopwatch,
    kPitStopFuelBar,
    kPitStopFuelText,
};
// Keeps this screen's crew element numbers on the range the pit_crew loops cover.
static_assert(kPitStopFrontJack == kFirstCrewElement && kPitStopRefueller == kLastCrewElement);
// One frame adds 1/100 s, so a stop lasts at most 3001 frames; each simulation step covers
// kPitStopStepTime of it.
constexpr int32_t kStopLimit = 3000;   // 30 s
constexpr int32_t kPumpPerFrame = 900; // 0.09 l a frame: 9 l a second
constexpr int32_t kPitStopStepTime = 10;
// Frame 3 is a button's lit look; zones 1..6 cover the plate and the five buttons.
constexpr int32_t kLitFrame = 3, kPitStopZones = 6;
// Indexed by crew action 2..6; entries 0 and 1 are unused.
const uint32_t kCrewButtonSprites[7] = {0, 0, rsc::pit_crew_button_2, rsc::pit_crew_button_3, rsc::pit_crew_button_4,
                                        rsc::pit_crew_button_5, rsc::pit_crew_button_6};

// The crew sets, with the second set of those drawn in two parts.
struct CrewSet {
    int32_t element;
    uint32_t first, second;
    int32_t second_from;   // the frame the second set starts at
};
const CrewSet kCrewSets[] = {
    {kPitStopFrontJack, rsc::pit_anim_jack_front, 0, 0},
    {kPitStopRearJack, rsc::pit_anim_jack_rear, 0, 0},
    {kPitStopFrontGuns, rsc::pit_anim_guns_front, 0, 0},
    {kPitStopFrontGuns + 1, rsc::pit_anim_guns_front, 0, 0},
    {kPitStopRearGuns, rsc::pit_anim_guns_rear, 0, 0},
    {kPitStopRearGuns + 1, rsc::pit_anim_guns_rear, 0, 0},
    {kPitStopFirstWheelOff, rsc::pit_anim_wheel_off13, 0, 0},
    {kPitStopFirstWheelOff + 1, rsc::pit_anim_wheel_off14, 0, 0},
    {kPitStopFirstWheelOff + 2, rsc::pit_anim_wheel_off15, 0, 0},
    {kPitStopFirstWheelOff + 3, rsc::pit_anim_wheel_off16, 0, 0},
    {kPitStopFirstWheelOn, rsc::pit_anim_wheel_on17, rsc::pit_anim_wheel_on17_b, 6},
    {kPitStopFirstWheelOn + 1, rsc::pit_anim_wheel_on18, rsc::pit_anim_wheel_on18_b, 6},
    {kPitStopFirstWheelOn + 2, rsc::pit_anim_wheel_on19, rsc::pit_anim_wheel_on19_b, 6},
    {kPitStopFirstWheelOn + 3, rsc::pit_anim_wheel_on20, rsc::pit_anim_wheel_on20_b, 6},
    {kPitStopRelease, rsc::pit_anim_release, rsc::pit_anim_release_b, 3},
    {kPitStopRefueller, rsc::pit_anim_refueller, rsc::pit_anim_refueller_b, 6},
};

// Setting it to 1 ends run_screen's loop through ScreenRun::leave.
int32_t g_pit_stop_leave = 0;
int32_t g_car = -1;
int32_t g_plan_fuel = 0;   // the first row's fuel still to pump, 1/10,000 l
// Shown before each frame's increment, so finish_stop books g_clock - 1, the last value shown.
int32_t g_clock = 0;
char g_fuel_text[16];

// The expected action's button lit (frame 3), the others up; a button held
// down keeps its pressed look.
void show_lit_button() {
    // A held button (frame 2) keeps its look; only changed frames are set.
    for (int32_t a = 2; a <= 6; ++a) {
        ScreenElement& b = screen_el(kPitStopFirstButton + a - 2);
        if (b.frame == 2) continue;
        const int32_t frame = a == g_pit_crew.lit ? kLitFrame : 1;
        if (b.frame != frame) set_element_frame(b, frame);
    }
}

CarSetup* stop_setup() { return g_car >= 0 ? car_setup_of(g_car_slots[g_car]) : nullptr; }

void pit_stop_show_fuel() {
    const CarSetup* s = stop_setup();
    // Whole litres, zero-padded: 7.5 l shows as 007 L.
    std::snprintf(g_fuel_text, sizeof g_fuel_text, "%03d L", s != nullptr ? s->fuel / 10000 : 0);
    screen_el(kPitStopFuelText).dirty = 1;
    screen_el(kPitStopFuelBar).dirty = 1;
}

void build_pit_stop_screen(int32_t n) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    load_stopwatch_digits();
    // Elements 1..n start as visible, inert click areas before the ones in use are rebuilt.
    for (int32_t i = 1; i <= n; ++i) {
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
    }
    load_picture(g_work_buffer, kMainResourceFile, rsc::pit_stop_bg);
    // The car's start number on its plate.
    ScreenElement& numbers = screen_el(kPitStopNumbers);
    // Once stamped into the work buffer with its frames freed, the plate is part of the picture
    // before the background copy; numbers beyond the set are left off.
    load_sprite_set(numbers, rsc::start_numbers_29, 0);
    const int32_t number = g_car_slots[g_car].start_number;
    if (number >= 1 && number <= numbers.frame_count) {
        place_element(numbers, PS::kNumberStamp.x, PS::kNumberStamp.y, number, 0);
        draw_element(g_work_buffer, numbers);
    }
    free_element_frames(numbers, numbers.frame_count);
    make_click_area(numbers, kInert);
    // The crew's press buttons, by their actions' ids; the number plate's
    // zone takes nothing.
    set_hotspot_rect(1, "", PS::kButtonX[1], PS::kButtonY, PS::kButtonX[1] + PS::kButtonW - 1, PS::kButtonY + PS::kButtonH - 1, 0);
    // Each button answers its action's id, which show_lit_button compares with g_pit_crew.lit.
    for (int32_t a = 2; a <= 6; ++a) {
        ScreenElement& b = screen_el(kPitStopFirstButton + a - 2);
        load_sprite_set(b, kCrewButtonSprites[a], 0);
        place_element(b, PS::kButtonX[a], PS::kButtonY, 1, 1);
        make_press_button(b, a);
        set_hotspot_rect(a, "", PS::kButtonX[a], PS::kButtonY, PS::kButtonX[a] + PS::kButtonW - 1, PS::kButtonY + PS::kButtonH - 1, 1);
    }
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    for (const CrewSet& s : kCrewSets) {
        ScreenElement& e = screen_el(s.element);
        load_sprite_set(e, s.first, 0);
        if (s.second != 0) load_sprite_set(e, s.second, s.second_from - 1);
        place_element(e, PS::kCrewAt[s.element].x, PS::kCrewAt[s.element].y, 1, 1);
        // All crew elements start on frame 1; the front jack's animation takes 12 where the others
        // take 15.
        make_triggered_animation(e, s.element == kPitStopFrontJack ? 12 : 15, 0, 0, 0, 0, 0);
        e.frame = 1;
    }
    make_short_time_display(screen_el(kPitStopStopwatch), PS::kStopwatchX, PS::kStopwatchY, PS::kStopwatchW, PS::kStopwatchH, 0);
    ScreenElement& bar = screen_el(kPitStopFuelBar);
    place_element(bar, PS::kFuelBarX, PS::kFuelBarY, 1, 0);
    // The bar follows car g_car; its size is set after make_progress_bar.
    make_progress_bar(bar, g_car);
    bar.width = PS::kFuelBarW;
    bar.height = PS::kFuelBarH;
    place_screen_text(kPitStopFuelText, PS::kFuelTextX, PS::kFuelTextY, 56, g_fuel_text, 31);
    pit_stop_show_fuel();
}

void close_pit_stop_screen() {
    fade_out_palette(kScreenFadeStep);
    // Zeroing the crew values lets the next stop's pump_fuel see the refueller standing still.
    for (int32_t i = kFirstCrewElement; i <= kLastCrewElement; ++i) screen_el(i).value = 0;
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_digit_glyphs(g_stopwatch_digits);
    free_all_screen_element_frames();
}

// The fuel for this frame: only while the hose is on, fuel is wanted and
// the refueller stands still; the last pump takes what is left, so the car
// gets the planned litres exactly.
void pump_fuel() {
    PitCrew& c = g_pit_crew;
    CarSetup* s = stop_setup();
    if (s == nullptr || crew_hose_state() != -1 || c.refuel_done || !c.fuel_wanted || screen_el(kPitStopRefueller).value != 0)
        return;
    const int32_t tank = std::max(s->tank_capacity, 0) * 10000;
    // Each frame pumps the least of 900, the plan's rest and the tank's room, never negative. With
    // 2,000 left, the last pump takes 2,000 and ends the refuelling.
    const int32_t pump = std::max(std::min({kPumpPerFrame, g_plan_fuel, tank - s->fuel}), 0);
    s->fuel += pump;
    g_plan_fuel -= pump;
    pit_stop_show_fuel();
    // A full tank ends refuelling even with plan fuel left; finish_stop writes that rest back to
    // the first plan row.
    if (s->fuel >= tank) s->fuel = tank;
    else if (g_plan_fuel > 0) return;
    c.refuel_done = 1;
    c.fuel_wanted = 0;
    crew_hose_off_request() = 1;
    c.suspend = 0;
    // An automatic crew waits 50 frames while time_pit_crew counts delay back up to 0.
    if (c.auto_crew) c.delay = -50;
    plat::trace("pit-stop", "refuelled to %d l", s->fuel / 10000);
}

// One simulation step each tenth frame, with the count of players the
// step expects here; the count is restored whatever the step does.
void step_race_behind() {
    // The session clocks and time of day move on by 10/100 s. A session running out sets
    // g_session_over and the crew's session-over step.
    g_session_clock += kPitStopStepTime;
    g_session_elapsed += kPitStopStepTime;
    g_date.time_of_day += kPitStopStepTime;
    g_session_time_left -= kPitStopStepTime;
    if (g_session_time_left <= 0) g_session_over = 1;
    // The step runs with g_player_count at 3 inside a step batch. The real count returns before
    // the standings update, and the batch ends after them.
    const int32_t players = g_player_count;
    g_player_count = 3;
    begin_step_batch();
    race_sim_tick();
    g_player_count = players;
    update_standings();
    end_step_batch();
    if (g_session_over) g_pit_crew.step = kCrewStepSessionOver;
}

// The car leaves: its stop counted, the plan moved up, the box free.
void finish_stop() {
    CarSlot& car = g_car_slots[g_car];
    car.pit_state = PitState::Leaving;
    g_team_pit_boxes[team_list_slot(car_team(car))].busy = 0;
    // The box is freed and the plan's leftover fuel stored in whole litres before book_pit_stop
    // moves the plan up.
    const int32_t stop = g_clock - 1;
    car.pit_plan[0].fuel_litres = g_plan_fuel / 10000;
    book_pit_stop(car, stop);
    car.stop_time_left = 0;
    // The leaving film is asked for only on the way back to the session screen.
    if (g_pit_return_screen == WeekendState::Session) {
        g_clip_request = 1;
        g_clip_id = Film::LeavingBox;
    }
    plat::trace("pit-stop", "car %d stop %d (%d stops, best %d)", g_car, stop, car.stop_count, car.best_stop_time);
}

}  // namespace

void on_pit_stop_click(int32_t id) {
    // The automatic crew clicks its buttons itself.
    if (!g_pit_crew.auto_crew) on_pit_crew_click(id);
}

// result is the car's slot + 1, or 0 for no car.
void request_pit_stop_screen(int32_t result, WeekendState return_state) {
    g_pit_check_result = result;
    g_pit_return_screen = return_state;
    set_weekend_state(WeekendState::PitStop);
}

namespace {

int32_t g_turn_team = 0;
int32_t g_saved_globals = 0;

void build_pit_stop() {
    CarSlot& car = g_car_slots[g_car];
    const int32_t team = car_team(car);
    // The technical director is find_team_engineer's kind 5, with quality 0 without one. Each
    // member short of 16 counts as missing: 12 staff give 4.
    const int32_t director = find_team_engineer(team, 5);
    const int32_t quality = director > 0 ? g_engineers[director].quality : 0;
    const int32_t staff = count_race_staff(team);
    const int32_t missing = staff < kFullRaceCrew ? kFullRaceCrew - staff : 0;
    open_weekend_screen(rsc::second_team_colours_palette_b);
    car.gear = 1;
    build_pit_stop_screen(g_screen_element_count);
    // Tyres are fitted as the stop begins; the crew's moves decide how long it takes.
    const PlannedStop plan = car.pit_plan[0];
    // Only the first plan row is served. Kinds 1 and 2 fit its tyres at once, and its litres,
    // negatives as 0, become the fuel to pump.
    const int32_t kind = choose_stop_kind(plan);
    if (kind == 1 || kind == 2) fit_planned_tyres(car);
    start_pit_crew(kind, g_option_auto_crew != 0, 5 - quality, missing);
    g_plan_fuel = std::max(plan.fuel_litres, 0) * 10000;
    g_clock = 0;
    mark_showing_elements_dirty(g_screen_element_count);
    screen_el(kPitStopStopwatch).dirty = 1;
    present_weekend_screen(g_screen_element_count);
    plat::trace("weekend-screen", "3 pit stop car %d kind %d", g_car, kind);
}

// The crew's timing before the input: while the crew waits no button takes
// a press; an automatic crew clicks its button.
void time_pit_crew() {
    PitCrew& c = g_pit_crew;
    // While delay is negative, presses are dropped by clearing the screen request; delay rises by
    // one a frame.
    if (c.delay < 0) g_screen_request = 0;
    c.delay += 1;
    if (c.delay == 0) {
        // At zero the expected action is lit (0 once the order has ended), and an automatic crew
        // below step 13 clicks it.
        c.lit = expected_crew_action() != kCrewOrderEnd ? expected_crew_action() : 0;
        if (c.auto_crew && c.step < 13) on_pit_crew_click(expected_crew_action());
    }
}

void step_pit_stop() {
    PitCrew& c = g_pit_crew;
    // pump_fuel clears suspend when refuelling ends; a hose-off request plays the refueller once.
    if (!c.suspend) update_pit_crew();
    if (crew_hose_off_request() == 1) {
        c.plays_left[kCrewRefueller] = 1;
        try_crew_move(kCrewRefueller);
    }
    screen_el(kPitStopStopwatch).value = g_clock;
    screen_el(kPitStopStopwatch).dirty = 1;
    pump_fuel();
    // Timed by the global frame counter, not the stop clock.
    if (g_frame_counter % 10 == 0) step_race_behind();
    ++g_clock;
    bool crew_changed = false;
    // One changed crew element marks all sixteen dirty, so they redraw together.
    for (int32_t i = kFirstCrewElement; i <= kLastCrewElement; ++i) crew_changed = crew_changed || screen_el(i).dirty;
    if (crew_changed)
        for (int32_t i = kFirstCrewElement; i <= kLastCrewElement; ++i) screen_el(i).dirty = 1;
    show_lit_button();
    // The stop ends when the crew is done, or after its time limit.
    if (c.step >= kCrewStepDone || g_clock > kStopLimit) g_pit_stop_leave = 1;
}

} // namespace

void run_pit_stop_screen(int32_t element_count) {
    g_car = g_pit_check_result - 1;
    // An invalid car goes straight back, with no stop run or booked.
    if (g_car < 0 || g_car >= kCarSlotCount) {
        set_weekend_state(g_pit_return_screen);
        return;
    }
    // Set only while a valid stop runs.
    g_pit_stop_running = 1;
    // The screen shows the car's own team (its colours), whoever's turn it is.
    g_turn_team = g_current_team;
    const CarSlot& car = g_car_slots[g_car];
    if (car.owner_team >= 1 && car.owner_team <= kTeamCount) g_current_team = car.owner_team;
    g_saved_globals = g_global_element_count;
    g_global_element_count = 0;   // the weekend panel bar is not shown
    // Only the crew's buttons and its time end the stop: the right button
    // would leave the car half served.
    const ScreenRun run = {.name = "pit_stop",
                           .code = number_of(WeekendState::PitStop),
                           .elements = element_count,
                           .zones = kPitStopZones,
                           .build = build_pit_stop,
                           .before_input = time_pit_crew,
                           .after_input = step_pit_stop,
                           .close = close_pit_stop_screen,
                           .right_button = keep_right_button,
                           .leave = &g_pit_stop_leave};
    // Returns once g_pit_stop_leave is set. The return state is set before finish_stop books the
    // stop, and the saved team and element count come back last.
    run_screen(run);
    set_weekend_state(g_pit_return_screen);
    finish_stop();
    g_global_element_count = g_saved_globals;
    g_current_team = g_turn_team;
    g_pit_stop_running = 0;
}

void reset_pit_stop_screen_words() {
    // g_car goes back to -1, meaning no car.
    g_car = -1;
    reset_to_zero(g_clock);
    reset_to_zero(g_fuel_text);
    reset_to_zero(g_pit_stop_leave);
    reset_to_zero(g_turn_team);
    reset_to_zero(g_saved_globals);
    reset_to_zero(g_plan_fuel);
}

void reset_pit_stop_screen_record() { g_pit_stop_screen_record = PitStopScreenWords{}; }
