#include "race/pit_wall_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/behaviours.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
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
#include "race/pit_panel.h"
#include "race/pit_planner.h"
#include "race/pit_tactics.h"
#include "race/pit_wall_layout.h"
#include "race/race_output.h"
#include "race/race_weekend.h"
#include "race/screen_paint.h"
#include "race/sim_words.h"
#include "race/weekend_panel_bar.h"
#include "race/weekend_screen_cycle.h"
#include "race/weekend_words.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace WB = pit_box_layout;
namespace WL = pit_wall_layout;

namespace {

constexpr int32_t kPitWallLight = 31, kPitWallGold = 60;
constexpr int32_t kPitWallRepeatDelay = 30;
constexpr uint8_t kEditFrame = 63, kPlusColour = 92, kMinusColour = 76;
// Elements: the header (1..10), the cell texts (42..73, cell id + 41), the
// stop count (81), the lap texts (82, 83), the logos (85).
enum PitWallElement : int32_t {
    kPitWallHeaderTexts = 1,
    kPitWallCellTexts = 41,
    kPitWallCount = 81,
    kPitWallLaps = 82,
    kPitWallLogo = 85,
};

int32_t g_pit_wall_leave = 0;
int32_t g_pit_wall_held_id = 0;
int32_t g_pit_wall_held_frames = 0;
bool g_pit_wall_built = false;
char g_count_text[8];
char g_lap_texts[2][16];

WB::Box pit_wall_cell_box(int32_t id) {
    const TacticsCell c = tactics_cell(id);
    const pit_wall_layout::Column& col = WL::kColumns[c.column];
    return {col.x1, WL::kRowY[c.car] + WL::kRowStep * c.stop, col.x2 - col.x1 + 1, WL::kRowH};
}
WB::Box plus_box(const WB::Box& b) { return {b.x, b.y, 11, 10}; }
WB::Box minus_box(const WB::Box& b) { return {b.x + b.w - 11, b.y + b.h - 10, 11, 10}; }

// A small arrow in the edited cell's corner: up for plus, down for minus.
void paint_arrow(const WB::Box& b, bool up) {
    paint_fill(b.x, b.y, b.w, b.h, 2);
    for (int32_t r = 0; r < 5; ++r) {
        const int32_t y = up ? b.y + 7 - r : b.y + 2 + r;
        paint_fill(b.x + 1 + r, y, b.w - 2 - 2 * r, 1, up ? kPlusColour : kMinusColour);
    }
}

void paint_cells() {
    for (int32_t id = 1; id <= kTacticsCells; ++id) {
        const WB::Box b = pit_wall_cell_box(id);
        paint_pit_restored(b);
        if (!g_tactics_cell_editing || id != g_tactics_cell) continue;
        paint_frame(b.x, b.y, b.w, b.h, kEditFrame);
        paint_arrow(plus_box(b), true);
        paint_arrow(minus_box(b), false);
    }
    present_screen();
}

void show_cell_texts() {
    for (int32_t id = 1; id <= kTacticsCells; ++id) {
        const TacticsCell c = tactics_cell(id);
        const pit_wall_layout::Column& col = WL::kColumns[c.column];
        // The text clear of the arrows when the cell is edited.
        const int32_t x = g_tactics_cell_editing && id == g_tactics_cell ? col.text_x + 2 : col.text_x;
        place_screen_text(kPitWallCellTexts + id, x, WL::kRowY[c.car] + WL::kRowStep * c.stop + 2, col.text_w - 12,
                          g_tactics_cell_texts[id - 1], kPitWallLight);
    }
}

void show_planned_stop_count() {
    std::snprintf(g_count_text, sizeof g_count_text, "%d", g_planned_stop_count[g_tactics_car == 1 ? 1 : 0]);
    place_screen_text(kPitWallCount, WL::kCountX + 10, WL::kCountY, WL::kCountW - 10, g_count_text, kPitWallGold);
}

void show_laps() {
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = pit_box_entry(k);
        if (g_weekend_session == 6 && g_session_started && e >= 0)
            std::snprintf(g_lap_texts[k], sizeof g_lap_texts[k], "Lap %d", g_car_slots[e].lap);
        else
            std::snprintf(g_lap_texts[k], sizeof g_lap_texts[k], " ");
        place_screen_text(kPitWallLaps + k, WL::kLapX, WL::kLapY[k] + 1, WL::kLapW, g_lap_texts[k], kPitWallGold);
    }
}

void refresh_pit_wall() {
    paint_cells();
    show_cell_texts();
    show_planned_stop_count();
    show_laps();
    paint_pit_switches();
    paint_pit_car_select(g_tactics_car);
    present_screen();
}

void draw_pit_wall_screen(int32_t n) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    for (int32_t i = 1; i <= n; ++i) {
        make_click_area(g_screen_elements[i], kInert);
        g_screen_elements[i].hidden = 0;
    }
    load_picture(g_work_buffer, kMainResourceFile, rsc::tactics1_picture);
    g_pit_picture.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    open_pit_tactics();
    end_tactics_cell_edit();
    draw_pit_panel_header(kPitWallHeaderTexts, kPitWallLogo);
    g_pit_wall_built = true;
    refresh_pit_wall();
}

void close_pit_wall_screen() {
    fade_out_palette(kScreenFadeStep);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    g_screen_elements[kPitWallLogo].hidden = 0;
    free_all_screen_element_frames();
    g_pit_picture.clear();
    g_pit_wall_built = false;
    // The pit call the race screens show: the earlier of the next signal laps.
    g_next_pit_call = next_pit_call();
    if (g_player_count == 1) show_element_value(kBarPitCall, g_next_pit_call);
}

void pit_wall_leave_to(WeekendState state) {
    g_pit_wall_leave = 1;
    set_weekend_state(state);
}

// The tyres must be specified first: yes leads to the tyre compounds.
void ask_for_tyre_choice() {
    if (!show_message_box("You have to specify the", "the qualifying and racing", "tyres first !")) return;
    g_tyres_specified[g_current_team] = 1;
    pit_wall_leave_to(WeekendState::TyresToPitWall);
}

void pit_wall_on_press(int32_t x, int32_t y) {
    g_pit_wall_held_id = 0;
    g_pit_wall_held_frames = 0;
    if (g_tactics_cell_editing) {
        const WB::Box b = pit_wall_cell_box(g_tactics_cell);
        const int32_t arrows[2] = {kPitWallCellPlusZone, kPitWallCellMinusZone};
        const WB::Box boxes[2] = {plus_box(b), minus_box(b)};
        for (int32_t k = 0; k < 2; ++k)
            if (boxes[k].contains(x, y)) {
                g_pit_wall_held_id = arrows[k];
                tactics_handler(arrows[k]);
                return;
            }
    }
    for (int32_t id = kPitWallFirstCellZone; id < kPitWallFirstCellZone + kTacticsCells; ++id)
        if (pit_wall_cell_box(id).contains(x, y)) {
            tactics_handler(id);
            return;
        }
    const struct {
        const WB::Box& box;
        int32_t id;
    } controls[] = {{WB::kOk, kPitWallOkZone},
                    {WB::kExit, kPitWallCancelZone},
                    {WB::kSwitch[0], kPitWallFirstSwitchZone},
                    {WB::kSwitch[1], kPitWallFirstSwitchZone + 1},
                    {WB::kSwitch[2], kPitWallFirstSwitchZone + 2},
                    {WB::kRefuelButton, kPitWallAutoTacticsZone},
                    {WB::kCarSelect[0], kPitWallAutoCar1Zone},
                    {WB::kCarSelect[1], kPitWallAutoCar2Zone},
                    {WB::kRefuelPlus, kPitWallMoreStopsZone},
                    {WB::kRefuelMinus, kPitWallFewerStopsZone}};
    for (const auto& c : controls)
        if (c.box.contains(x, y)) {
            g_pit_wall_held_id = c.id;
            tactics_handler(c.id);
            return;
        }
}

// The arrows repeat every 3 frames, the stop count every 2, after 30.
void pit_wall_on_held() {
    const bool arrow = g_pit_wall_held_id == kPitWallCellPlusZone || g_pit_wall_held_id == kPitWallCellMinusZone;
    if (!arrow && g_pit_wall_held_id != kPitWallMoreStopsZone && g_pit_wall_held_id != kPitWallFewerStopsZone) return;
    if (++g_pit_wall_held_frames < kPitWallRepeatDelay) return;
    if ((g_pit_wall_held_frames - kPitWallRepeatDelay) % (arrow ? 3 : 2) == 0) tactics_handler(g_pit_wall_held_id);
}

} // namespace

void tactics_handler(int32_t id) {
    if (id >= kPitWallFirstCellZone && id < kPitWallFirstCellZone + kTacticsCells) {
        // A click on any cell while one is edited only ends the editing.
        if (g_tactics_cell_editing) {
            end_tactics_cell_edit();
        } else {
            g_tactics_cell = id;
            g_tactics_cell_editing = 1;
        }
    }
    switch (id) {
    case kPitWallOkZone: {
        pit_wall_leave_to(g_weekend_return_state);
        const int32_t team = g_current_team;
        if (team >= 1 && team <= kTeamCount && g_tyres_specified[team] && !g_session_started)
            g_auto_refuel[team] = show_message_box("Do you want the cars to be", "refuelled automatically",
                                                   "before the race begins ?") ? 1 : 0;
        break;
    }
    case kPitWallCancelZone:
        pit_wall_leave_to(g_weekend_return_state);
        restore_pit_tactics();
        break;
    case kPitWallFirstSwitchZone:
    case kPitWallFirstSwitchZone + 1:
    case kPitWallFirstSwitchZone + 2: {
        const int32_t on[3] = {g_option_pit_screen, g_option_films, g_option_auto_crew};
        const int32_t k = id - kPitWallFirstSwitchZone;
        set_pit_option(k, !on[k]);
        break;
    }
    case kPitWallAutoTacticsZone:
        switch (run_auto_tactics()) {
        case AutoTactics::tyres_unspecified: ask_for_tyre_choice(); break;
        case AutoTactics::after_start:
            show_message_box("Automatic tactics is", "only possible", "BEFORE the race.");
            break;
        case AutoTactics::tank_too_small:
            show_message_box("WARNING:", "The built-in fuel tank is", "too small for these tactics.");
            break;
        case AutoTactics::planned: break;
        }
        break;
    case kPitWallCellPlusZone:
    case kPitWallCellMinusZone:
        if (g_tactics_cell_editing && !step_tactics_cell(g_tactics_cell, id == kPitWallCellPlusZone ? 1 : -1))
            ask_for_tyre_choice();
        break;
    case kPitWallAutoCar1Zone:
    case kPitWallAutoCar2Zone: g_tactics_car = id - kPitWallAutoCar1Zone; break;
    case kPitWallMoreStopsZone:
    case kPitWallFewerStopsZone: step_planned_stop_count(id == kPitWallMoreStopsZone ? 1 : -1); break;
    default: break;
    }
    if (g_pit_wall_built && !g_pit_wall_leave) refresh_pit_wall();
}

namespace {

void build_pit_wall() {
    open_weekend_screen(rsc::common_office_palette);
    draw_pit_wall_screen(g_screen_element_count);
    mark_showing_elements_dirty(g_screen_element_count);
    present_weekend_screen(g_screen_element_count);
    start_placed_clicks();
    plat::trace("weekend-screen", "193 pit wall");
}

void step_pit_wall() { take_placed_clicks({pit_wall_on_press, pit_wall_on_held, [] { g_pit_wall_held_id = 0; }}); }

} // namespace

void run_race_pit_wall_screen(int32_t element_count) {
    // The right button leaves with the plan as edited.
    const ScreenRun run = {.name = "pit_wall",
                           .code = number_of(WeekendState::PitWall),
                           .elements = element_count,
                           .build = build_pit_wall,
                           .before_input = end_screen_when_weekend_ends,
                           .after_input = step_pit_wall,
                           .close = close_pit_wall_screen,
                           .location_zones = 1,
                           .right_button = [] { pit_wall_leave_to(g_weekend_return_state); },
                           .leave = &g_pit_wall_leave};
    run_screen(run);
}

void reset_pit_wall_screen_words() {
    reset_to_zero(g_pit_wall_built);
    reset_to_zero(g_count_text);
    reset_to_zero(g_pit_wall_held_frames);
    reset_to_zero(g_pit_wall_held_id);
    reset_to_zero(g_lap_texts);
    reset_to_zero(g_pit_wall_leave);
}
