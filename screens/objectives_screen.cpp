// The objectives screen: six rows that switch the objectives, their
// sliders with value displays, and the all/one mode badge.
#include <cstdio>

#include "content/resources.h"
#include "engine/help_variants.h"
#include "engine/element_lists.h"
#include "engine/element_slides.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/sprite_sets.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/game_state.h"
#include "world/objectives.h"
#include "screens/start_menu_kit.h"
#include "screens/start_menu_layout.h"
#include "screens/start_setup.h"
#include "screens/team_setup_layout.h"
#include "engine/state_reset.h"
#include "screens/screens_state_reset.h"

namespace {

// Handed to run_menu_screen as this screen's action code.
constexpr int32_t kObjectivesAction = 2003;
constexpr int32_t kObjectivesZones = 20;
// Six switch rows and five tracks, shared by the eight slider records 2..9.
constexpr int kRows = 6;
constexpr int kTracks = 5;
// Row k uses element 3 + k. Record r's knob is kObjectivesFirstKnob + r - 2, and row k's value
// display is kObjectivesFirstValue + k - 2, so record 8's knob is 23 and row 3's display is 26.
enum ObjectivesElement : int32_t {
    kObjectivesCorner = 1,
    kObjectivesTitle,
    kObjectivesBadge,
    kObjectivesFirstRow,                                      // rows 1..6: 4..9
    kObjectivesConfirm = kObjectivesFirstRow + kRows,         // 10
    kObjectivesBack,                                          // 11
    kObjectivesFirstTrack,                                    // 12..16
    kObjectivesFirstKnob = kObjectivesFirstTrack + kTracks,   // records 2..9: 17..24
    kObjectivesFirstValue = kObjectivesFirstKnob + 8,         // rows 2..6: 25..29
    kObjectivesFirstPlate = kObjectivesFirstValue + 5,        // rows 3, 4, 6: 30..32
    kObjectivesElements = 35,
};
// Zones 1..6 are the rows, numbered as the rows. Record r's knob zone is 9 + r - 2, so record 9
// gets 16.
enum ObjectivesZone : int32_t {
    kObjectivesConfirmZone = 7,
    kObjectivesBackZone = 8,
    kObjectivesFirstKnobZone = 9,   // records 2..9: 9..16
    kObjectivesBadgeZone = 17,
};
// The badge slides 10 per step, in towards kBadgeX or out to kBadgeOffX, where it is loaded and
// parked.
constexpr int32_t kBadgeStep = 10;
constexpr int32_t kBadgeOffX = 642;
// Track t's y; the tracks are 47 apart.
constexpr int32_t kTrackY[kTracks] = {182, 229, 276, 323, 370};
// Record 2..9 -> its track (0..4) and whether it is a count (knob below).
constexpr int32_t kRecordTrack[10] = {0, 0, 0, 1, 2, 3, 3, 4, 0, 1};
// A count knob rides 2 below its track and a value knob kSliderKnobRise above it, so one track can
// carry both. Track 0 holds record 2 above and record 8 below, at y 184.
constexpr bool kCountRecord[10] = {false, false, false, false, false, false, true, false, true, true};
// Records shown with row k (2..6).
constexpr int32_t kRowRecords[7][2] = {{0, 0}, {0, 0}, {2, 0}, {3, 8}, {4, 9}, {5, 0}, {6, 7}};

// The row picture of row k is entry k - 1.
const uint32_t kObjectivesRowSprites[kRows] = {rsc::objectives_row_1, rsc::objectives_row_2, rsc::objectives_row_3,
                                     rsc::objectives_row_4, rsc::objectives_row_5, rsc::objectives_row_6};

// Whether the badge is slid in; update_mode_badge acts only when this differs from what is wanted.
bool g_badge_shown = false;

// Records 1..9 of the objective settings. Record 1 has no slider and stands for row 1, whose
// enabled state becomes g_objectives_off on confirm.
SliderSetting& rec(int32_t r) { return g_objective_settings[r]; }
int32_t objectives_row_y(int32_t k) { return kObjectiveRowY + kSetupRowPitch * (k - 1); }
// Row 2's value display sits at y 151, and each next row is kSetupRowPitch lower.
int32_t value_y(int32_t k) { return 151 + kSetupRowPitch * (k - 2); }
// Rows 3, 4 and 6, which show a count and a value, own a plate; the other rows give 0, which
// callers read as none.
int32_t plate_index(int32_t k) {
    return k == 3 ? kObjectivesFirstPlate : k == 4 ? kObjectivesFirstPlate + 1 : k == 6 ? kObjectivesFirstPlate + 2 : 0;
}
int32_t objectives_side(int32_t k) { return k % 2 == 1 ? -1 : 1; }

void objectives_set_frame(int32_t index, int32_t frame) {
    if (screen_el(index).frame == frame) return;
    screen_el(index).frame = frame;
    screen_el(index).dirty = 1;
}

// Knob x is the track start plus the record's stored offset.
int32_t knob_x(int32_t r) { return kObjectiveTrackX + rec(r).knob_offset; }
int32_t knob_y(int32_t r) {
    const int32_t t = kTrackY[kRecordTrack[r]];
    return kCountRecord[r] ? t + 2 : t - kSliderKnobRise;
}

// Moves the knob and resets its zone to the knob's new box, so the zone follows the knob while it
// is dragged.
void place_knob(int32_t r) {
    ScreenElement& k = screen_el(kObjectivesFirstKnob + r - 2);
    move_element_clipped(k, knob_x(r), knob_y(r));
    const int32_t zone = kObjectivesFirstKnobZone + r - 2;
    g_screen_hotspots[zone].x1 = knob_x(r);
    g_screen_hotspots[zone].y1 = knob_y(r);
    g_screen_hotspots[zone].x2 = knob_x(r) + kSliderKnobWidth - 1;
    g_screen_hotspots[zone].y2 = knob_y(r) + kSliderKnobHeight - 1;
}

// The value text of row k: the value, or count and place.
void render_row_value(int32_t k) {
    // Row 1 has no display, so it and any row past 6 do nothing.
    if (k < 2 || k > kRows) return;
    SliderSetting shown = rec(kRowRecords[k][0]);
    if (k == 3) std::snprintf(shown.text, sizeof shown.text, "%1dx%1d.", rec(8).value, rec(3).value);
    else if (k == 4) std::snprintf(shown.text, sizeof shown.text, "%1dx%1d.", rec(9).value, rec(4).value);
    else if (k == 6) std::snprintf(shown.text, sizeof shown.text, "%1dx%1d.", rec(6).value, rec(7).value);
    else std::snprintf(shown.text, sizeof shown.text, "%1d", shown.value);
    render_slider_value(shown, screen_el(kObjectivesFirstValue + k - 2));
}

void update_tracks() {
    // A track is shown while any record on it is enabled; track 3 stays while either record 5 or
    // record 6 is on.
    bool shown[kTracks] = {};
    for (int32_t r = 2; r <= 9; ++r)
        if (rec(r).enabled) shown[kRecordTrack[r]] = true;
    for (int32_t t = 0; t < kTracks; ++t) objectives_set_frame(kObjectivesFirstTrack + t, shown[t] ? 1 : 0);
}

void show_record_slider(int32_t r, bool shown) {
    // Placed first: a move to the knob's own place takes the mark the new
    // frame needs (a knob at its start would never be drawn).
    if (shown) place_knob(r);
    // Count knobs use frame 2, value knobs frame 1, and hidden knobs 0; the knob's zone is
    // switched with it.
    objectives_set_frame(kObjectivesFirstKnob + r - 2, shown ? (kCountRecord[r] ? 2 : 1) : 0);
    set_hotspots_active(shown ? 1 : 0, kObjectivesFirstKnobZone + r - 2, kObjectivesFirstKnobZone + r - 2);
}

// The value display enters from the right (-1) and the row's plate from the left (+1). On the way
// in, the text is written first so it arrives current.
void slide_row_display(int32_t k, bool in) {
    if (k < 2 || k > kRows) return;
    PieceSlide s[2];
    int32_t n = 0;
    s[n++] = {kObjectivesFirstValue + k - 2, in ? kObjectiveValueX : kObjectiveValueX + g_slide_distance, value_y(k),
              in ? -1 : 1, 0};
    if (const int32_t p = plate_index(k))
        s[n++] = {p, in ? kObjectivePlateX : kObjectivePlateX - g_slide_distance, objectives_row_y(k), in ? 1 : -1, 0};
    if (in) render_row_value(k);
    run_slide_group(s, n);
}

// Both records of row k switch together, then each track is shown or hidden to match.
void show_row_sliders(int32_t k, bool shown) {
    for (int32_t r : kRowRecords[k])
        if (r != 0) show_record_slider(r, shown);
    update_tracks();
}

// Called whenever record 2 changes or is switched. After limit_title_counts, the enabled count
// knobs 8 and 9 are re-placed, and rows 3 and 4, which print them, are rewritten.
void replace_count_knobs() {
    limit_title_counts();
    for (int32_t r : {8, 9})
        if (rec(r).enabled) place_knob(r);
    render_row_value(3);
    render_row_value(4);
}

// Rows 3, 4 and 6 also switch their count records, 8, 9 and 7.
void set_record(int32_t k, int32_t on) {
    rec(k).enabled = on;
    if (k == 3) rec(8).enabled = on;
    if (k == 4) rec(9).enabled = on;
    if (k == 6) rec(7).enabled = on;
}

// The badge is wanted while has_several_objectives holds, and it slides only on a change. Frame 1
// shows kMissionAll, and frame 3 shows the other mode.
void update_mode_badge() {
    const bool want = has_several_objectives() != 0;
    if (want == g_badge_shown) return;
    g_badge_shown = want;
    objectives_set_frame(kObjectivesBadge, g_mission[0] == kMissionAll ? 1 : 3);
    run_element_slide(kObjectivesBadge, want ? kBadgeX : kBadgeOffX, kBadgeY, want ? -kBadgeStep : kBadgeStep);
    set_hotspots_active(want ? 1 : 0, kObjectivesBadgeZone, kObjectivesBadgeZone);
}

// Switching off the last objective turns row 1 back on when has_no_objective holds. Switching on
// row 1 clears every objective, and switching on an objective clears row 1. Row 1 pressed while on
// comes straight back on under that same check.
void press_row(int32_t k) {
    if (rec(k).enabled) {
        set_record(k, 0);
        objectives_set_frame(kObjectivesFirstRow + k - 1, 2);
        if (k >= 2) show_row_sliders(k, false);
        if (k == 2) replace_count_knobs();
        if (has_no_objective()) {
            rec(1).enabled = 1;
            objectives_set_frame(kObjectivesFirstRow, 3);
        }
        slide_row_display(k, false);
    } else {
        set_record(k, 1);
        objectives_set_frame(kObjectivesFirstRow + k - 1, 3);
        if (k == 1) {
            for (int32_t j = 2; j <= kRows; ++j) {
                // Read before clearing, so only the displays that were in slide out.
                const bool was_on = rec(kRowRecords[j][0]).enabled != 0;
                set_record(j, 0);
                show_row_sliders(j, false);
                objectives_set_frame(kObjectivesFirstRow + j - 1, 1);
                if (was_on) slide_row_display(j, false);
            }
            rec(8).enabled = rec(9).enabled = rec(7).enabled = 0;
            replace_count_knobs();
        } else {
            show_row_sliders(k, true);
            if (k == 2) replace_count_knobs();
            // An objective switched on clears row 1.
            if (rec(1).enabled) {
                rec(1).enabled = 0;
                objectives_set_frame(kObjectivesFirstRow, 1);
            }
            slide_row_display(k, true);
        }
    }
    update_mode_badge();
}

// The objectives' own slider: x 122..518, value = max / 396 x (x - 122) + 1.
// A wait of the step's own while the knob is held; every frame pumps and
// moves the clock, and a quit ends it.
void drag_objective_knob(int32_t r) {
    ScreenElement& knob = screen_el(kObjectivesFirstKnob + r - 2);
    // Keeps the grab point under the mouse, so the knob does not jump to the cursor.
    const int32_t grab = g_hit_x - knob.x;
    SliderSetting& s = rec(r);
    // Runs its own frames while the left button is held; a quit request also ends the drag.
    while (g_left_held && !plat::quit_requested()) {
        run_frame_housekeeping(kObjectivesElements, g_global_element_count);
        int32_t x = g_mouse_x + 1 - grab;
        // Clamped to the track, so the offset stays within 0..kSliderTravel.
        if (x < kObjectiveTrackX) x = kObjectiveTrackX;
        if (x > kObjectiveTrackX + kSliderTravel) x = kObjectiveTrackX + kSliderTravel;
        if (x != knob.x) {
            s.knob_offset = x - kObjectiveTrackX;
            // Worked example with maximum 10: offset 100 gives 10/396 × 100 + 1 ≈ 3.5, truncated
            // to 3. Offset 0 gives 1, and the clamp below keeps the far end at 10.
            int32_t v = static_cast<int32_t>(static_cast<float>(s.maximum) / static_cast<float>(kSliderTravel) *
                                                 static_cast<float>(s.knob_offset) +
                                             1.0f);
            if (v < 1) v = 1;
            if (v > s.maximum) v = s.maximum;
            s.value = v;
            std::snprintf(s.text, sizeof s.text, "%1d", v);
            place_knob(r);
            // Record 2 bears on the count knobs, so they are re-placed as it moves.
            if (r == 2) replace_count_knobs();
            // Rewrites every row whose display includes record r.
            for (int32_t k = 2; k <= kRows; ++k)
                if (kRowRecords[k][0] == r || kRowRecords[k][1] == r) render_row_value(k);
        }
        mark_elements_under_marked(kObjectivesElements);
        render_screen_elements(kObjectivesElements);
        // One redraw and one timer tick for each frame of the drag.
        wait_timer_tick();
        ++g_frame_counter;
    }
    // The press that started the drag is used up here.
    g_left_pressed = 0;
}

// Before leaving, every knob and track is hidden and drawn off, then the displays of enabled rows
// slide out.
void hide_all_sliders() {
    for (int32_t r = 2; r <= 9; ++r) show_record_slider(r, false);
    for (int32_t t = 0; t < kTracks; ++t) objectives_set_frame(kObjectivesFirstTrack + t, 0);
    mark_elements_under_marked(kObjectivesElements);
    render_screen_elements(kObjectivesElements);
    for (int32_t k = 2; k <= kRows; ++k)
        if (rec(kRowRecords[k][0]).enabled) slide_row_display(k, false);
}

// Loads the rows with frames from their records and parks every piece away from its place. Tracks
// and knobs load hidden with their knob zones off. The pieces then slide in, and objectives
// already on are shown again.
void build_objectives_screen() {
    g_timer_paused = 1;
    const int32_t away = g_slide_distance;
    load_menu_piece(kObjectivesCorner, kMainResourceFile, rsc::corner_plate, kCornerPlateX + away, kCornerPlateY);
    load_menu_piece(kObjectivesTitle, kMainResourceFile, rsc::objectives_title, kMenuTitleX, kMenuTitleY - away);
    load_menu_piece(kObjectivesBadge, kMainResourceFile, rsc::objectives_mode_badge, kBadgeOffX, kBadgeY);
    set_hotspots_active(0, 1, kScreenHotspotMax);
    for (int32_t k = 1; k <= kRows; ++k) {
        load_menu_piece(kObjectivesFirstRow + k - 1, kMainResourceFile, kObjectivesRowSprites[k - 1],
                        kEntryX + objectives_side(k) * away, objectives_row_y(k));
        // Row 1 takes record 1 and rows 2..6 their first record, so each row opens showing its
        // stored state (3 on, 1 off).
        screen_el(kObjectivesFirstRow + k - 1).frame =
            rec(kRowRecords[k][0] == 0 ? 1 : kRowRecords[k][0]).enabled ? 3 : 1;
        set_hotspot_rect(k, kObjectiveRowLabels[k], kEntryX, objectives_row_y(k), kEntryX + kEntryWidth,
                         objectives_row_y(k) + kEntryHeight, 1);
    }
    // Unlike the knob zones, the confirm and back zones are active from the start.
    load_menu_piece(kObjectivesConfirm, kMainResourceFile, rsc::confirm_button, kConfirmX, kConfirmY + away);
    load_menu_piece(kObjectivesBack, kMainResourceFile, rsc::back_button, kBackX - away, kBackY);
    set_hotspot_rect(kObjectivesConfirmZone, "confirm", kConfirmX, kConfirmY, kConfirmX2, kConfirmY2, 1);
    set_hotspot_rect(kObjectivesBackZone, "back", kBackX, kBackY, kBackX2, kBackY2, 1);
    // Tracks load hidden (frame 0) until a record on them is shown.
    for (int32_t t = 0; t < kTracks; ++t) {
        load_menu_piece(kObjectivesFirstTrack + t, kMainResourceFile, rsc::slider_track, kObjectiveTrackX, kTrackY[t]);
        screen_el(kObjectivesFirstTrack + t).frame = 0;
    }
    // Knobs load at their stored offsets, hidden, with their zones off.
    for (int32_t r = 2; r <= 9; ++r) {
        load_menu_piece(kObjectivesFirstKnob + r - 2, kMainResourceFile, rsc::slider_knob, knob_x(r), knob_y(r));
        screen_el(kObjectivesFirstKnob + r - 2).frame = 0;
        set_hotspot_rect(kObjectivesFirstKnobZone + r - 2, "slider knob", knob_x(r), knob_y(r),
                         knob_x(r) + kSliderKnobWidth - 1, knob_y(r) + kSliderKnobHeight - 1, 0);
    }
    load_slider_digits();
    for (int32_t k = 2; k <= kRows; ++k) {
        ScreenElement& v = screen_el(kObjectivesFirstValue + k - 2);
        load_menu_piece(kObjectivesFirstValue + k - 2, kMainResourceFile, rsc::slider_value_display,
                        kObjectiveValueX + away, value_y(k));
        release_element_frame(v, 1);
        v.width = kSliderValueWidth;
        v.height = kSliderValueHeight;
        allocate_element_frame(v, 1, kSliderValueWidth * kSliderValueHeight);
        place_element_clipped(v, v.x, v.y, 1, 0);
        render_row_value(k);
        if (const int32_t p = plate_index(k))
            load_menu_piece(p, kMainResourceFile, rsc::objectives_count_plate, kObjectivePlateX - away,
                            objectives_row_y(k));
    }
    // The badge zone starts off; update_mode_badge turns it on together with the badge.
    set_hotspot_rect(kObjectivesBadgeZone, "mode", kBadgeX, kBadgeY, kBadgeX + kBadgeWidth - 1,
                     kBadgeY + kBadgeHeight - 1, 0);
    // Reset so the first update_mode_badge compares against the parked badge and slides it in when
    // wanted.
    g_badge_shown = false;
    g_timer_paused = 0;
    const PieceSlide frame_in[2] = {{kObjectivesCorner, kCornerPlateX, kCornerPlateY, -1, 0},
                                    {kObjectivesTitle, kMenuTitleX, kMenuTitleY, 1, 0}};
    run_slide_group(frame_in, 2);
    update_mode_badge();
    PieceSlide rows[kRows];
    // Rows are staggered by 2·(k−1), and each enters against its parking side.
    for (int32_t k = 1; k <= kRows; ++k)
        rows[k - 1] = {kObjectivesFirstRow + k - 1, kEntryX, objectives_row_y(k), -objectives_side(k), 2 * (k - 1)};
    run_slide_group(rows, kRows);
    const PieceSlide buttons[2] = {{kObjectivesConfirm, kConfirmX, kConfirmY, -1, 0},
                                   {kObjectivesBack, kBackX, kBackY, 1, 0}};
    run_slide_group(buttons, 2);
    // Objectives already on (back from the multi-player settings).
    for (int32_t k = 2; k <= kRows; ++k)
        if (rec(kRowRecords[k][0]).enabled) {
            show_row_sliders(k, true);
            slide_row_display(k, true);
        }
}

void close_objectives_screen() {
    const int32_t away = g_slide_distance;
    // Confirm goes first, down from wherever it stands. The badge is later sent to kBadgeOffX even
    // if it never came in.
    const PieceSlide confirm_out = {kObjectivesConfirm, kConfirmX, screen_el(kObjectivesConfirm).y + away, 1, 0};
    run_slide_group(&confirm_out, 1);
    PieceSlide rows[kRows];
    for (int32_t k = 1; k <= kRows; ++k)
        rows[k - 1] = {kObjectivesFirstRow + k - 1, kEntryX + objectives_side(k) * away, objectives_row_y(k),
                       objectives_side(k), 2 * (k - 1)};
    run_slide_group(rows, kRows);
    const PieceSlide rest[4] = {{kObjectivesCorner, kCornerPlateX + away, kCornerPlateY, 1, 0},
                                {kObjectivesTitle, kMenuTitleX, kMenuTitleY - away, -1, 0},
                                {kObjectivesBack, kBackX - away, kBackY, -1, 0},
                                {kObjectivesBadge, kBadgeOffX, kBadgeY, 1, 0}};
    run_slide_group(rest, 4);
    free_slider_digits();
    free_all_screen_element_frames();
    set_hotspots_active(0, 1, kScreenHotspotMax);
}

} // namespace

// Returns 0 on confirm and 1 on back, and a quit is also given 1. g_objectives_off is written only
// on confirm.
int32_t run_objectives_screen() {
    int32_t hovered = 0;
    bool confirm_up = true;
    const auto step = [&](int32_t hit, bool pressed) -> std::optional<int32_t> {
        std::optional<int32_t> answer;
        // Hits 1..6 are rows, and row k's switch is record k.
        const int32_t row = hit >= 1 && hit <= kRows ? hit : 0;
        const auto row_on = [](int32_t k) { return rec(k).enabled != 0; };
        if (row != hovered) {
            if (hovered != 0 && !row_on(hovered)) objectives_set_frame(kObjectivesFirstRow + hovered - 1, 1);
            hovered = row;
        }
        if (row != 0 && pressed) press_row(row);
        else if (row != 0 && !row_on(row)) objectives_set_frame(kObjectivesFirstRow + row - 1, 2);
        // Knob zones 9..16 map to records 2..9; for example, hit 15 drags record 8.
        if (pressed && hit >= kObjectivesFirstKnobZone && hit < kObjectivesFirstKnobZone + 8)
            drag_objective_knob(hit - kObjectivesFirstKnobZone + 2);
        if (g_badge_shown) {
            // While the badge shows, a press on it sets g_mission[0] to 1 minus itself, and
            // hovering adds 1 to the badge frame.
            if (pressed && hit == kObjectivesBadgeZone) g_mission[0] = 1 - g_mission[0];
            objectives_set_frame(kObjectivesBadge,
                                 (g_mission[0] == kMissionAll ? 1 : 3) + (hit == kObjectivesBadgeZone ? 1 : 0));
        }
        ScreenElement& confirm = screen_el(kObjectivesConfirm);
        // Back has no gate here: its zone or the right button always answers 1.
        if ((pressed && hit == kObjectivesBackZone) || g_right_pressed) {
            objectives_set_frame(kObjectivesBack, 2);
            hide_all_sliders();
            answer = 1;
        } else if (hit == kObjectivesConfirmZone) {
            objectives_set_frame(kObjectivesConfirm, 2);
            if (pressed && confirm_up) {
                hide_all_sliders();
                // Row 1's state is stored as g_objectives_off before answering.
                g_objectives_off = rec(1).enabled;
                answer = 0;
            }
        } else if (confirm.frame != 1 && confirm_up) {
            drop_confirm_button(kObjectivesConfirm, kObjectivesConfirmZone);
            confirm_up = false;
        }
        return answer;
    };
    const auto after = [&](bool answered) {
        if (!answered && !confirm_up) {
            raise_confirm_button(kObjectivesConfirm, kObjectivesConfirmZone);
            confirm_up = true;
        }
    };
    const int32_t result =
        run_menu_screen({.name = "objectives", .zone_count = kObjectivesZones, .element_count = kObjectivesElements,
                         .action = kObjectivesAction, .quit_answer = 1, .help_page = kHelpObjectives,
                         .build = build_objectives_screen,
                         .close = close_objectives_screen},
                        step, after);
    plat::trace("objectives-screen", "%s, objectives %s", result == 0 ? "confirmed" : "back",
                g_objectives_off ? "off" : "on");
    return result;
}

// Clears the badge flag, so a later build starts from a parked badge.
void reset_objectives_screen_words() {
    reset_to_zero(g_badge_shown);
}
