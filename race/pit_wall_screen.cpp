/*
 * Runs the pit wall, where the player edits both cars' pit-stop plans in a table of 32 cells over
 * the tactics picture. build_pit_wall draws the picture and copies the plans for Cancel. It then
 * places the header, the cells' click areas, the desk and two arrow buttons, and refresh_pit_wall
 * paints the cells, texts, stop count and laps. Every click arrives in tactics_handler: a cell
 * click switches editing, the arrows step the edited cell, and OK, Cancel or the right button set
 * g_pit_wall_leave. The screen runner watches that flag, and once it is set clicks no longer
 * repaint. Closing frees the fonts and picture and publishes the next pit call.
 */
#include "race/pit_wall_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/behaviours.h"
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

// Text colour values: light for the cell texts, gold for the stop count and laps.
constexpr int32_t kPitWallLight = 31, kPitWallGold = 60;
// The edited cell's arrows: first after 30 frames, then every 3.
constexpr int32_t kArrowRepeatDelay = 30, kArrowRepeatPeriod = 3;
// Colour value of the frame around the edited cell.
constexpr uint8_t kEditFrame = 63;
// Elements: the header (1..10), the cell texts (42..73, cell id + 41), the
// stop count (81), the lap texts (82, 83), the logos (85), then the
// controls: the cells' click areas, the desk and the edited cell's arrows.
enum PitWallElement : int32_t {
    kPitWallHeaderTexts = 1,
    // The text of cell id n is element 41 + n.
    kPitWallCellTexts = 41,
    kPitWallCount = 81,
    kPitWallLaps = 82,
    kPitWallLogo = 85,
    kPitWallCells = 91,                          // 91..122: cell ids 1..32
    kPitWallDesk = kPitWallCells + kTacticsCells,   // 123..132
    kPitWallArrows = kPitWallDesk + kPitDeskElements,   // 133, 134: plus, minus
};
// The two arrows must be the screen's last elements.
static_assert(kPitWallArrows + 1 == kPitWallElements);
// Tells the shared desk helpers which elements, zones and pictures belong to this screen.
constexpr PitDesk kPitWallDeskIds = {kPitWallDesk,
                                     kPitWallOkZone,
                                     kPitWallCancelZone,
                                     kPitWallFirstSwitchZone,
                                     kPitWallAutoTacticsZone,
                                     kPitWallAutoCar1Zone,
                                     kPitWallMoreStopsZone,
                                     rsc::pit_wall_cancel,
                                     rsc::pit_wall_auto_tactics};

// Set to 1 by pit_wall_leave_to. The runner ends the screen on it, and tactics_handler stops
// repainting.
int32_t g_pit_wall_leave = 0;
// True from the end of drawing until closing; clicks repaint only while it is set.
bool g_pit_wall_built = false;
// Buffers that the stop count and the two lap texts are formatted into.
char g_count_text[8];
char g_lap_texts[2][16];

// Example: id 7 is car 0, stop 2, signal-lap column, giving x 220, y 117 + 2 * 13 = 143, width
// 101, height 12.
WB::Box pit_wall_cell_box(int32_t id) {
    const TacticsCell c = tactics_cell(id);
    const pit_wall_layout::Column& col = WL::kColumns[c.column];
    return {col.x1, WL::kRowY[c.car] + WL::kRowStep * c.stop, col.x2 - col.x1 + 1, WL::kRowH};
}

// The edited cell framed; its arrows over its corners, their hotspots with
// them: plus x1 .. x1 + 10, y1 .. y1 + 9, minus x2 - 10 .. x2, y2 - 9 .. y2.
// No cell edited: the arrows hidden, their hotspots off.
void show_cells() {
    // Every cell is repainted from the picture first, so the frame of a cell edited earlier
    // disappears.
    for (int32_t id = 1; id <= kTacticsCells; ++id) {
        const WB::Box b = pit_wall_cell_box(id);
        paint_pit_restored(b);
        if (g_tactics_cell_editing && id == g_tactics_cell) paint_frame(b.x, b.y, b.w, b.h, kEditFrame);
    }
    // One rectangle covers both tables: x 113 to 530 and y 117 to 293, which is 418 by 177.
    present_screen_area(WL::kColumns[0].x1, WL::kRowY[0], WL::kColumns[3].x2 - WL::kColumns[0].x1 + 1,
                        WL::kRowY[1] + 4 * WL::kRowStep - WL::kRowY[0]);
    const bool editing = g_tactics_cell_editing != 0 && g_tactics_cell >= 1 && g_tactics_cell <= kTacticsCells;
    // With no cell edited the box is empty; the arrows' hotspots then get meaningless places, but
    // they are set inactive.
    const WB::Box b = editing ? pit_wall_cell_box(g_tactics_cell) : WB::Box{0, 0, 0, 0};
    const int32_t x2 = b.x + b.w - 1, y2 = b.y + b.h - 1;
    const int32_t at[2][2] = {{b.x, b.y}, {x2 - 10, y2 - 9}};
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& arrow = screen_el(kPitWallArrows + k);
        const int32_t id = kPitWallCellPlusZone + k;
        set_hotspot_rect(id, "", at[k][0], at[k][1], at[k][0] + 10, at[k][1] + 9, editing ? 1 : 0);
        if (!editing) {
            // An arrow that is still showing is erased and presented once; after that, hiding it
            // again costs nothing.
            if (arrow.hidden != kHiddenNoMessages) {
                erase_element(arrow);
                present_screen_area(arrow.x, arrow.y, arrow.width, arrow.height);
            }
            arrow.hidden = kHiddenNoMessages;
            continue;
        }
        arrow.hidden = 0;
        place_element(arrow, at[k][0], at[k][1], arrow.frame == 2 ? 2 : 1, 1);
    }
}

void show_cell_texts() {
    for (int32_t id = 1; id <= kTacticsCells; ++id) {
        const TacticsCell c = tactics_cell(id);
        const pit_wall_layout::Column& col = WL::kColumns[c.column];
        // The text clear of the arrows when the cell is edited.
        const int32_t x = g_tactics_cell_editing && id == g_tactics_cell ? col.text_x + 2 : col.text_x;
        // Texts sit 2 below the row top and are 12 narrower than the column's text width.
        place_screen_text(kPitWallCellTexts + id, x, WL::kRowY[c.car] + WL::kRowStep * c.stop + 2, col.text_w - 12,
                          g_tactics_cell_texts[id - 1], kPitWallLight);
    }
}

void show_planned_stop_count() {
    // The chosen car's count: car 2 when g_tactics_car is 1, otherwise car 1.
    std::snprintf(g_count_text, sizeof g_count_text, "%d", g_planned_stop_count[g_tactics_car == 1 ? 1 : 0]);
    place_screen_text(kPitWallCount, WL::kCountX + 10, WL::kCountY, WL::kCountW - 10, g_count_text, kPitWallGold);
}

void show_laps() {
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t e = pit_box_entry(k);
        // The lap shows only in weekend session 6 once it has started and the car has a race
        // entry; otherwise a blank text replaces it.
        if (g_weekend_session == 6 && g_session_started && e >= 0)
            std::snprintf(g_lap_texts[k], sizeof g_lap_texts[k], "Lap %d", g_car_slots[e].lap);
        else
            std::snprintf(g_lap_texts[k], sizeof g_lap_texts[k], " ");
        place_screen_text(kPitWallLaps + k, WL::kLapX, WL::kLapY[k] + 1, WL::kLapW, g_lap_texts[k], kPitWallGold);
    }
}

// The cells are repainted from the picture before their texts are placed over them.
void refresh_pit_wall() {
    show_cells();
    show_cell_texts();
    show_planned_stop_count();
    show_laps();
    show_pit_desk(kPitWallDeskIds);
}

// The cells' click areas over their hotspots, the desk and the arrows.
void make_pit_wall_controls() {
    // Each cell gets an element at its box, click zone kPitWallFirstCellZone + id - 1 and an
    // active hotspot the size of the box; that zone is the id tactics_handler receives.
    for (int32_t id = 1; id <= kTacticsCells; ++id) {
        const WB::Box b = pit_wall_cell_box(id);
        ScreenElement& cell = screen_el(kPitWallCells + id - 1);
        place_element(cell, b.x, b.y, 0, 0);
        make_click_area(cell, kPitWallFirstCellZone + id - 1);
        set_hotspot_rect(kPitWallFirstCellZone + id - 1, "", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 1);
    }
    make_pit_desk(kPitWallDeskIds);
    // The arrows are repeat buttons that stay hidden until a cell is edited.
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& arrow = screen_el(kPitWallArrows + k);
        load_sprite_set(arrow, k == 0 ? rsc::pit_cell_plus_arrow : rsc::pit_cell_minus_arrow, 0);
        place_element(arrow, 0, 0, 1, 0);
        make_repeat_button(arrow, kPitWallCellPlusZone + k, kArrowRepeatDelay, kArrowRepeatPeriod);
        arrow.hidden = kHiddenNoMessages;
    }
}

void draw_pit_wall_screen(int32_t n) {
    // Hotspots are turned off first; only the ones made below come on again.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Every element starts inert and shown before the controls give some of them zones.
    for (int32_t i = 1; i <= n; ++i) {
        make_click_area(g_screen_elements[i], kInert);
        g_screen_elements[i].hidden = 0;
    }
    load_picture(g_work_buffer, kMainResourceFile, rsc::tactics1_picture);
    // The picture is kept in g_pit_picture and also copied as the background.
    g_pit_picture.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    // The plans are copied for Cancel, then sorted and their cell texts written, before anything
    // is shown.
    open_pit_tactics();
    end_tactics_cell_edit();
    draw_pit_panel_header(kPitWallHeaderTexts, kPitWallLogo);
    make_pit_wall_controls();
    // Set before the first refresh so that later clicks repaint.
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
    // Only a single player sees the pit call on the bar.
    if (g_player_count == 1) show_element_value(kBarPitCall, g_next_pit_call);
}

// The flag ends the screen; the state says where the weekend goes next.
void pit_wall_leave_to(WeekendState state) {
    g_pit_wall_leave = 1;
    set_weekend_state(state);
}

// The tyres must be specified first: yes leads to the tyre compounds.
void ask_for_tyre_choice() {
    // On "no" the screen stays open and nothing changes; on "yes" the team's tyres are marked as
    // specified before the screen leaves for the tyre compounds.
    if (!show_message_box("You have to specify the", "the qualifying and racing", "tyres first !")) return;
    g_tyres_specified[g_current_team] = 1;
    pit_wall_leave_to(WeekendState::TyresToPitWall);
}

} // namespace

// A cell zone first changes the editing state and then falls through the switch to its default.
// After any zone the screen repaints, unless it is leaving or not yet built.
void tactics_handler(int32_t id) {
    if (id >= kPitWallFirstCellZone && id < kPitWallFirstCellZone + kTacticsCells) {
        // A click on any cell while one is edited only ends the editing.
        if (g_tactics_cell_editing) {
            end_tactics_cell_edit();
        } else {
            g_tactics_cell = id;
            g_tactics_cell_editing = 1;
        }
        // The press is taken: held on, it does not work the arrows that
        // come over the cell's corners.
        g_left_pressed = 0;
    }
    switch (id) {
    case kPitWallOkZone: {
        // The leave is requested first. The question then runs only while the team's tyres are
        // specified and the session has not started, and its answer sets the team's automatic
        // refuelling.
        pit_wall_leave_to(g_weekend_return_state);
        const int32_t team = g_current_team;
        if (team >= 1 && team <= kTeamCount && g_tyres_specified[team] && !g_session_started)
            g_auto_refuel[team] = show_message_box("Do you want the cars to be", "refuelled automatically",
                                                   "before the race begins ?") ? 1 : 0;
        break;
    }
    case kPitWallCancelZone:
        // Cancel puts back both plans as they were when the screen opened.
        pit_wall_leave_to(g_weekend_return_state);
        restore_pit_tactics();
        break;
    case kPitWallFirstSwitchZone:
    case kPitWallFirstSwitchZone + 1:
    case kPitWallFirstSwitchZone + 2: {
        // Each switch flips its option's current value: 0 pit screen, 1 films, 2 automatic crew.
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
        // The arrows act only while a cell is edited; a refused tyre step asks for the tyres
        // instead.
        if (g_tactics_cell_editing && !step_tactics_cell(g_tactics_cell, id == kPitWallCellPlusZone ? 1 : -1))
            ask_for_tyre_choice();
        break;
    case kPitWallAutoCar1Zone:
    // g_tactics_car becomes the zone's offset from the car 1 zone.
    case kPitWallAutoCar2Zone: g_tactics_car = id - kPitWallAutoCar1Zone; break;
    case kPitWallMoreStopsZone:
    case kPitWallFewerStopsZone: step_planned_stop_count(id == kPitWallMoreStopsZone ? 1 : -1); break;
    default: break;
    }
    if (g_pit_wall_built && !g_pit_wall_leave) refresh_pit_wall();
}

namespace {

// The palette and screen are opened before drawing; then all elements are marked dirty and
// presented.
void build_pit_wall() {
    open_weekend_screen(rsc::common_office_palette);
    draw_pit_wall_screen(g_screen_element_count);
    mark_showing_elements_dirty(g_screen_element_count);
    present_weekend_screen(g_screen_element_count);
    plat::trace("weekend-screen", "193 pit wall");
}

} // namespace

// .leave points at g_pit_wall_leave, which the runner checks; before_input ends the screen when
// the weekend ends.
void run_race_pit_wall_screen(int32_t element_count) {
    // The right button leaves with the plan as edited.
    const ScreenRun run = {.name = "pit_wall",
                           .code = number_of(WeekendState::PitWall),
                           .elements = element_count,
                           .zones = kPitWallZoneCount,
                           .build = build_pit_wall,
                           .before_input = end_screen_when_weekend_ends,
                           .close = close_pit_wall_screen,
                           .location_zones = 1,
                           .right_button = [] { pit_wall_leave_to(g_weekend_return_state); },
                           .leave = &g_pit_wall_leave};
    run_screen(run);
}

// Back to start-up values; the plan words themselves are reset in pit_tactics.
void reset_pit_wall_screen_words() {
    reset_to_zero(g_pit_wall_built);
    reset_to_zero(g_count_text);
    reset_to_zero(g_lap_texts);
    reset_to_zero(g_pit_wall_leave);
}
