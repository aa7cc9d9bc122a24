/*
 * Builds and runs the pit box screen. run_screen calls build_pit_box once, step_pit_box after each
 * round of input and close_pit_box_screen at the end, and sends every click to pit_box_handler.
 * Clicks become the orders of race/pit_box.cpp, after which the handler redraws the whole screen
 * through refresh_pit_box; the step also redraws every 20th frame so the timing lines follow the
 * running simulation. control_active is the single rule for which bay controls answer, used by the
 * zones, the key looks and the handler alike. g_pit_box_leave, once set, stops every redraw, and
 * g_pit_box_built keeps the handler from drawing on a screen that is not built.
 */
#include "race/pit_box_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/behaviours.h"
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
#include "engine/message_box.h"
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
#include "race/pit_box.h"
#include "race/race_session_screen.h"
#include "race/pit_panel.h"
#include "race/pit_planner.h"
#include "race/race_weekend.h"
#include "race/screen_paint.h"
#include "race/screen_texts.h"
#include "race/session_clock.h"
#include "race/sim_words.h"
#include "race/timing_text.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text.h"

namespace PB = pit_box_layout;

namespace {

// kPlain and kHighlight colour the refuel laps by whether the fuel matches them.
constexpr int32_t kPitBoxLight = 31, kPitBoxGold = 60, kHighlight = 79, kPlain = 31;
// The run laps' repeat buttons: first after 30 frames, then every 6.
constexpr int32_t kPitBoxRepeatDelay = 30, kRunLapsPeriod = 6;
// Lamp colours for a moving and a standing car; a seat without a car gets 0.
constexpr uint8_t kMoving = 90, kStanding = 70;
// Elements: the header's texts (1..10), each car's timing line (11..21,
// 22..32), run laps (33, 34), time left (35), refuel laps (36), the logos
// (40), then the controls.
enum PitBoxElement : int32_t {
    kPitBoxHeaderTexts = 1,
    kPitBoxTimingTexts = 11,
    kPitBoxRunLaps = 33,
    kPitBoxTimeLeftText = 35,
    kPitBoxRefuelText = 36,
    kPitBoxLogo = 40,
    kPitBoxLapsKeys = 41,         // 41..44: car 1's plus, minus, car 2's plus, minus
    kPitBoxDesk = 45,             // 45..54
    kPitBoxCallInPictures = 55,   // 55, 56
    kPitBoxSendOutPictures = 57,  // 57, 58
    kPitBoxBayClicks = 59,        // 59..62: car 1's call in, send out, car 2's
};
// Keeps the desk's elements ending where the bay pictures begin, and the four click areas ending
// on the screen's last element.
static_assert(kPitBoxDesk + kPitDeskElements == kPitBoxCallInPictures && kPitBoxBayClicks + 3 == kPitBoxElements);
// The ids the shared pit desk code uses to make and show this screen's OK, exit, switches and
// refuel row.
constexpr PitDesk kPitBoxDeskIds = {kPitBoxDesk,
                                    kPitBoxOkZone,
                                    kPitBoxExitZone,
                                    kPitBoxFirstSwitchZone,
                                    kPitBoxRefuelZone,
                                    kPitBoxRefuelCar1Zone,
                                    kPitBoxRefuelPlusZone,
                                    rsc::pit_box_exit,
                                    rsc::pit_box_refuel};
constexpr int32_t kTimingColumns = 11;
// One text slot per element number, so slot i belongs to element i; the highest in use is 36.
constexpr int32_t kTextCount = 40;
constexpr int32_t kShadedKey = 3, kShadedPicture = 2;

char g_pit_box_texts[kTextCount][32];
// Set once the screen is left; from then on nothing redraws until the words are reset.
int32_t g_pit_box_leave = 0;
// True from the draw to the close; clicks redraw only while it holds.
bool g_pit_box_built = false;

void pit_box_set_text(int32_t i, int32_t x, int32_t y, int32_t w, const char* s, int32_t colour = kPitBoxLight) {
    // Texts longer than 31 characters are cut, and an empty text is shown as a single space.
    std::snprintf(g_pit_box_texts[i], sizeof g_pit_box_texts[i], "%.31s", s[0] ? s : " ");
    place_screen_text(i, x, y, w, g_pit_box_texts[i], colour);
}

const CarSlot* pit_box_seat(int32_t k) {
    const int32_t e = pit_box_entry(k);
    return e >= 0 ? &g_car_slots[e] : nullptr;
}

bool moves(const CarSlot* c) { return c != nullptr && c->speed > 0.0f; }

// The screen's hotspots, by id: whether the control answers now.
bool control_active(int32_t id) {
    // Car 2's four bay zones pick seat 1; every other id, the desk's included, picks seat 0.
    const int32_t k = id == kPitBoxCallIn2Zone || id == kPitBoxSendOut2Zone || id == kPitBoxLapsPlus2Zone ||
                              id == kPitBoxLapsMinus2Zone
                          ? 1
                          : 0;
    const CarSlot* c = pit_box_seat(k);
    switch (id) {
    case kPitBoxCallIn1Zone:
    // The same test as call_in_car, so an active call-in button is never refused there.
    case kPitBoxCallIn2Zone: return moves(c) && c->pit_state == PitState::OnTrack;
    case kPitBoxSendOut1Zone:
    // One lap left is enough here, while check_send_out refuses with 2 or fewer, so a click with 1
    // or 2 laps left gets the no-laps message.
    case kPitBoxSendOut2Zone: return c != nullptr && !moves(c) && flying_laps_left(*c) > 0;
    case kPitBoxLapsPlus1Zone:
    case kPitBoxLapsMinus1Zone:
    case kPitBoxLapsPlus2Zone:
    // With 12 laps allowed the keys answer while 8 or fewer are crossed and are shaded from 9 on.
    case kPitBoxLapsMinus2Zone: return c != nullptr && c->laps_crossed < g_flying_laps_allowed - 3;
    default: return true;
    }
}

// The bays' hotspots (x1, y1, x2, y2 inclusive): they answer by their
// cars; the desk's answer always.
struct PitBoxZoneRect {
    int32_t id, x1, y1, x2, y2;
};
// Car 2's rows sit 122 pixels below car 1's, the distance between the bays in the layout.
constexpr PitBoxZoneRect kPitBoxZones[] = {
    {kPitBoxCallIn1Zone, 118, 146, 225, 167},   {kPitBoxSendOut1Zone, 419, 146, 526, 167},
    {kPitBoxCallIn2Zone, 118, 268, 225, 288},   {kPitBoxSendOut2Zone, 419, 268, 526, 289},
    {kPitBoxLapsPlus1Zone, 367, 149, 383, 166}, {kPitBoxLapsMinus1Zone, 388, 149, 404, 166},
    {kPitBoxLapsPlus2Zone, 367, 271, 383, 287}, {kPitBoxLapsMinus2Zone, 388, 271, 405, 287},
};

void set_pit_box_zones() {
    // Only these eight zones are switched here, each on or off by its car's state.
    for (const PitBoxZoneRect& z : kPitBoxZones) set_hotspot_rect(z.id, "", z.x1, z.y1, z.x2, z.y2, control_active(z.id) ? 1 : 0);
}

void set_timing_line(int32_t k) {
    const CarSlot* c = pit_box_seat(k);
    const int32_t y = PB::kTimesLineY[k] + 2;
    const PB::Column cols[kTimingColumns] = {PB::kPlace, PB::kNumber, PB::kName, PB::kPoints, PB::kBest, PB::kSpeed, PB::kLeader, PB::kGap, PB::kRuns, PB::kTimed, PB::kLeft};
    // All columns stay empty when the seat has no car, so each shows as a space.
    char v[kTimingColumns][48] = {};   // the name whole before it is fitted
    if (c != nullptr) {
        // position counts from 0 and is shown from 1.
        std::snprintf(v[0], sizeof v[0], "%d", c->position + 1);
        std::snprintf(v[1], sizeof v[1], "%d", c->start_number);
        const int32_t d = c->driver;
        fit_driver_name(v[2], sizeof v[2], d, PB::kName.w);
        std::snprintf(v[3], sizeof v[3], "%d", d >= 1 && d <= kDriverCount ? g_drivers[d].season_points : 0);
        if (c->best_lap > 0) format_race_time(c->best_lap, v[4], sizeof v[4], false, false);
        else std::snprintf(v[4], sizeof v[4], "----");
        if (c->lap_time > 0 && c->best_lap > 0) format_speed(c->best_lap, v[5], sizeof v[5]);
        else std::snprintf(v[5], sizeof v[5], "----");
        // The leader is the car first in the result order; its best lap feeds both the leader
        // column and the gap.
        const int32_t first = g_result_order[0];
        const int32_t leader = first >= 0 && first < kCarSlotCount ? g_car_slots[first].best_lap : 0;
        if (leader > 0) format_race_time(leader, v[6], sizeof v[6], false, false);
        else std::snprintf(v[6], sizeof v[6], "----");
        // The gap shows only when positive, so the leader's own line and an equal time read ----.
        if (c->best_lap > 0 && leader > 0 && c->best_lap - leader > 0)
            format_race_time(c->best_lap - leader, v[7], sizeof v[7], false, false);
        else std::snprintf(v[7], sizeof v[7], "----");
        std::snprintf(v[8], sizeof v[8], "%d", c->runs_started);
        std::snprintf(v[9], sizeof v[9], "%d", c->timed_laps);
        std::snprintf(v[10], sizeof v[10], "%d", flying_laps_left(*c));
    }
    for (int32_t i = 0; i < kTimingColumns; ++i)
        pit_box_set_text(kPitBoxTimingTexts + kTimingColumns * k + i, cols[i].x, y, cols[i].w, v[i], i == 2 ? kPitBoxGold : kPitBoxLight);
}

void set_run_laps_text(int32_t k) {
    const CarSlot* c = pit_box_seat(k);
    char line[12];
    std::snprintf(line, sizeof line, "%d", c != nullptr ? c->run_plan[0].laps_left : 0);
    pit_box_set_text(kPitBoxRunLaps + k, PB::kLapsText[k].x, PB::kLapsText[k].y, PB::kLapsText[k].w, line, kPitBoxGold);
}

void set_time_left_text() {
    char line[24];
    format_time_remaining(g_session_time_left, line, sizeof line);
    pit_box_set_text(kPitBoxTimeLeftText, PB::kTimeLeft.x, PB::kTimeLeft.y, PB::kTimeLeft.w, line, kPitBoxGold);
}

// show_refuel_laps: highlighted when the fuel lasts exactly the laps asked.
void show_refuel_laps() {
    // Any chosen car other than 1 shows car 1's laps, as refuel_for_laps does.
    const int32_t k = g_tactics_car == 1 ? 1 : 0;
    char line[12];
    std::snprintf(line, sizeof line, "%d", g_refuel_laps[k]);
    pit_box_set_text(kPitBoxRefuelText, PB::kRefuelLaps.x, PB::kRefuelLaps.y, PB::kRefuelLaps.w, line,
             fuel_lasts_refuel_laps(k) ? kHighlight : kPlain);
}

// A control's look by whether it answers now: a key shaded, a bay's
// button dimmed; a key held down keeps its pressed look.
void show_key_state(int32_t element, bool active) {
    ScreenElement& e = screen_el(element);
    // Example: an active key at frame 2 (held) stays at 2, one back from frame 3 returns to 1, and
    // any inactive key goes to 3. The frame is set only when it changes.
    const int32_t frame = !active ? kShadedKey : e.frame == kShadedKey ? 1 : e.frame;
    if (frame != e.frame) set_element_frame(e, frame);
}

void show_bay_picture(int32_t element, bool live) {
    const int32_t frame = live ? 1 : kShadedPicture;
    if (screen_el(element).frame != frame) set_element_frame(screen_el(element), frame);
}

// The lamps, the controls' states from the cars and the zones that answer.
void show_car_states() {
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* c = pit_box_seat(k);
        paint_pit_restored(PB::kCarLamp[k]);
        // Each refresh repaints each lamp and presents its area.
        paint_pit_lamp(PB::kCarLamp[k], c == nullptr ? 0 : moves(c) ? kMoving : kStanding);
        present_screen_area(PB::kCarLamp[k].x, PB::kCarLamp[k].y, PB::kCarLamp[k].w, PB::kCarLamp[k].h);
        // The call-in is dimmed while the car stands or is in the pit's work,
        // the send-out while the car moves.
        show_bay_picture(kPitBoxCallInPictures + k, moves(c) && c->pit_state == PitState::OnTrack);
        show_bay_picture(kPitBoxSendOutPictures + k, !moves(c));
        const int32_t plus = k == 0 ? kPitBoxLapsPlus1Zone : kPitBoxLapsPlus2Zone;
        show_key_state(kPitBoxLapsKeys + 2 * k, control_active(plus));
        // plus + 1 is the minus key's zone, so each minus id must follow its plus id.
        show_key_state(kPitBoxLapsKeys + 2 * k + 1, control_active(plus + 1));
    }
    show_pit_desk(kPitBoxDeskIds);
    // The bay zones are switched last, to the same states the pictures and keys were just given.
    set_pit_box_zones();
}

void refresh_pit_box() {
    for (int32_t k = 0; k < 2; ++k) {
        set_timing_line(k);
        set_run_laps_text(k);
    }
    set_time_left_text();
    show_refuel_laps();
    show_car_states();
    paint_pit_team_lamps();
}

// A control of the screen: its sprite set, its place (frame 1) and its kind.
ScreenElement& place_control(int32_t element, uint32_t sprites, int32_t x, int32_t y) {
    ScreenElement& e = screen_el(element);
    // The set is loaded before placing, and placing uses frame 1, the control's plain look.
    load_sprite_set(e, sprites, 0);
    place_element(e, x, y, 1, 1);
    return e;
}

void make_pit_box_controls() {
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t plus = k == 0 ? kPitBoxLapsPlus1Zone : kPitBoxLapsPlus2Zone;
        // Holding a key repeats its click after 30 frames, then every 6 frames.
        make_repeat_button(place_control(kPitBoxLapsKeys + 2 * k, rsc::pit_plus_key, PB::kLapsPlus[k].x, PB::kLapsPlus[k].y),
                           plus, kPitBoxRepeatDelay, kRunLapsPeriod);
        make_repeat_button(place_control(kPitBoxLapsKeys + 2 * k + 1, rsc::pit_minus_key, PB::kLapsMinus[k].x, PB::kLapsMinus[k].y),
                           plus + 1, kPitBoxRepeatDelay, kRunLapsPeriod);
        // The bay's buttons are pictures; click areas over them take the clicks.
        make_picture_element(place_control(kPitBoxCallInPictures + k, rsc::pit_bay_call_in, PB::kCallIn[k].x, PB::kCallIn[k].y));
        make_picture_element(place_control(kPitBoxSendOutPictures + k, rsc::pit_bay_send_out, PB::kSendOut[k].x, PB::kSendOut[k].y));
        // Elements 59..62 take car 1's call-in and send-out, then car 2's.
        make_click_area(screen_el(kPitBoxBayClicks + 2 * k), k == 0 ? kPitBoxCallIn1Zone : kPitBoxCallIn2Zone);
        make_click_area(screen_el(kPitBoxBayClicks + 2 * k + 1), k == 0 ? kPitBoxSendOut1Zone : kPitBoxSendOut2Zone);
    }
    make_pit_desk(kPitBoxDeskIds);
}

void draw_pit_box_screen(int32_t n) {
    // All hotspots start off; the refresh at the end switches the bay zones on by their cars.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    for (int32_t i = 1; i <= n; ++i) {
        // Every element up to n starts inert and visible before the controls below are made over
        // some of them.
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
    }
    load_picture(g_work_buffer, kMainResourceFile, rsc::tactics_picture);
    // The picture is kept in g_pit_picture for the screen's life and also becomes the background;
    // the close clears it.
    g_pit_picture.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    draw_pit_panel_header(kPitBoxHeaderTexts, kPitBoxLogo);
    make_pit_box_controls();
    // The refuel laps are taken from the fuel before the first refresh shows them.
    take_refuel_laps_from_fuel();
    // Set before the refresh, so later clicks redraw the screen.
    g_pit_box_built = true;
    refresh_pit_box();
}

void close_pit_box_screen() {
    fade_out_palette(kScreenFadeStep);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    screen_el(kPitBoxLogo).hidden = 0;
    free_all_screen_element_frames();
    g_pit_picture.clear();
    // From here on a late click no longer redraws.
    g_pit_box_built = false;
}

void pit_box_leave_to(WeekendState state) {
    // The flag goes up before the state changes, so neither the handler nor the step redraws after
    // this.
    g_pit_box_leave = 1;
    set_weekend_state(state);
}

void refuse(const char* lines[3]) { show_message_box(lines[0], lines[1], lines[2]); }

void send_out(int32_t k) {
    if (!control_active(k == 0 ? kPitBoxSendOut1Zone : kPitBoxSendOut2Zone)) return;
    // The driver's word first when his tyres do not suit the weather.
    if (const int32_t e = pit_box_entry(k); e >= 0 && g_car_slots[e].owner_team != 0) ask_weather_tyres(e - e % 2);
    // The first check runs without changing tyres, so the player is asked before any set is
    // swapped.
    SendOutCheck c = check_send_out(k, false);
    const char* lines[3];
    if (c == SendOutCheck::tyres_unspecified) {
        send_out_refusal_text(c, lines);
        // Yes leads to the tyre compounds (and back here); no keeps the car in.
        if (show_message_box(lines[0], lines[1], lines[2])) {
            // Yes marks the team's tyres specified and leaves for the tyre screen; the car stays
            // in this time.
            g_tyres_specified[g_current_team] = 1;
            pit_box_leave_to(WeekendState::TyresToPitBox);
        }
        return;
    }
    if (c == SendOutCheck::qualifying_tyres) {
        send_out_refusal_text(c, lines);
        if (!show_message_box(lines[0], lines[1], lines[2])) return;
        // Every check runs again with the tyre change allowed, so the answer may still be
        // fuel_short or a refusal.
        c = check_send_out(k, true);
    }
    if (c == SendOutCheck::fuel_short) {
        send_out_refusal_text(c, lines);
        if (!show_message_box(lines[0], lines[1], lines[2])) return;
        // Yes to the fuel question sends the car out with the fuel it has.
        c = SendOutCheck::ok;
    }
    if (c != SendOutCheck::ok) {
        send_out_refusal_text(c, lines);
        refuse(lines);
        return;
    }
    send_out_car(k);
}

} // namespace

// Every click of the screen lands here; after the action the screen is redrawn unless it was left
// or is not built.
void pit_box_handler(int32_t id) {
    switch (id) {
    case kPitBoxSendOut1Zone:
    case kPitBoxSendOut2Zone: send_out(id == kPitBoxSendOut1Zone ? 0 : 1); break;
    case kPitBoxCallIn1Zone:
    case kPitBoxCallIn2Zone: call_in_car(id == kPitBoxCallIn1Zone ? 0 : 1); break;
    case kPitBoxOkZone:
    // OK and exit both return to the state the weekend came from.
    case kPitBoxExitZone: pit_box_leave_to(g_weekend_return_state); break;
    case kPitBoxLapsPlus1Zone:
    case kPitBoxLapsMinus1Zone:
    case kPitBoxLapsPlus2Zone:
    case kPitBoxLapsMinus2Zone:
        // The keys are tested again here, so a click on a shaded key does nothing.
        if (control_active(id))
            step_run_laps(id >= kPitBoxLapsPlus2Zone ? 1 : 0,
                          id == kPitBoxLapsPlus1Zone || id == kPitBoxLapsPlus2Zone ? 1 : -1);
        break;
    case kPitBoxFirstSwitchZone:
    case kPitBoxFirstSwitchZone + 1:
    case kPitBoxFirstSwitchZone + 2: {
        const int32_t on[3] = {g_option_pit_screen, g_option_films, g_option_auto_crew};
        const int32_t k = id - kPitBoxFirstSwitchZone;
        // The switch is asked to flip; set_pit_option may hold it on, and the refresh then shows
        // its real state.
        set_pit_option(k, !on[k]);
        break;
    }
    case kPitBoxRefuelZone: {
        // Only the two refusals get a message; a fill shows through the refuel laps' colour at the
        // refresh.
        const RefuelResult r = refuel_for_laps(g_tactics_car);
        if (r == RefuelResult::tank_full)
            show_message_box("Your fuel tank is full.", "The amount you requested will", "not fit in the tank !");
        else if (r == RefuelResult::not_usable)
            show_message_box("You cannot refuel", "at the moment !", "");
        break;
    }
    case kPitBoxRefuelCar1Zone:
    // Car 2's id must follow car 1's, giving 0 or 1.
    case kPitBoxRefuelCar2Zone: g_tactics_car = id - kPitBoxRefuelCar1Zone; break;
    case kPitBoxRefuelPlusZone:
    case kPitBoxRefuelMinusZone: {
        int32_t& laps = g_refuel_laps[g_tactics_car == 1 ? 1 : 0];
        // The same 1..99 range that refuel_for_laps clamps to.
        if (id == kPitBoxRefuelPlusZone && laps < 99) ++laps;
        if (id == kPitBoxRefuelMinusZone && laps > 1) --laps;
        break;
    }
    default: break;
    }
    if (g_pit_box_built && !g_pit_box_leave) refresh_pit_box();
}

namespace {

void build_pit_box() {
    // Set before drawing, so the first timing lines and key states use this session's limit.
    g_flying_laps_allowed = g_test_run ? 99 : 12;
    open_weekend_screen(rsc::common_office_palette);
    draw_pit_box_screen(g_screen_element_count);
    mark_showing_elements_dirty(g_screen_element_count);
    present_weekend_screen(g_screen_element_count);
    plat::trace("weekend-screen", "192 pit box");
}

void step_pit_box() {
    // Redraws every 20th frame, unless the screen is being left.
    if (!g_pit_box_leave && g_frame_counter % 20 == 0) refresh_pit_box();
}

} // namespace

void run_pit_box_screen(int32_t element_count) {
    // The right button leaves the same way as exit, and .leave hands run_screen the flag that ends
    // the screen.
    const ScreenRun run = {.name = "pit_box",
                           .code = number_of(WeekendState::PitBox),
                           .elements = element_count,
                           .zones = kPitBoxZoneCount,
                           .build = build_pit_box,
                           .before_input = end_screen_when_weekend_ends,
                           .after_input = step_pit_box,
                           .close = close_pit_box_screen,
                           .location_zones = 1,
                           .right_button = [] { pit_box_leave_to(g_weekend_return_state); },
                           .leave = &g_pit_box_leave};
    run_screen(run);
}

void reset_pit_box_screen_words() {
    reset_to_zero(g_pit_box_built);
    reset_to_zero(g_pit_box_leave);
    reset_to_zero(g_pit_box_texts);
}
