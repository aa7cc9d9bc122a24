// The multi-player settings: four switchable sliders (turn minutes, test
// days, the two weekend turn times) and a class card per player.
#include <cstdio>

#include "content/resources.h"
#include "engine/help_variants.h"
#include "engine/element_lists.h"
#include "engine/element_slides.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/element_placement.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/sprite_sets.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/players.h"
#include "screens/start_menu.h"
#include "screens/start_menu_kit.h"
#include "screens/start_menu_layout.h"
#include "screens/start_setup.h"
#include "screens/team_setup_layout.h"
#include "world/world_tables.h"

namespace {

// Handed to run_menu_screen as this screen's action code.
constexpr int32_t kMultiplayerAction = 2000;
// The highest zone used is 14: rows 1..4, confirm 5, back 6, player cards 7..10 and knobs 11..14.
constexpr int32_t kMultiplayerZones = 14;
// Element indices start at 1, and each block of four is indexed by setting or player number minus
// one. For example, the knob of setting 3 is kMultiplayerFirstKnob + 2 = 14.
enum MultiplayerElement : int32_t {
    kMultiplayerCorner = 1,
    kMultiplayerTitle,
    kMultiplayerLabelPlate,
    kMultiplayerFirstRow,                                                    // 4..7
    kMultiplayerFirstTrack = kMultiplayerFirstRow + kMultiplayerSettings,    // 8..11
    kMultiplayerFirstKnob = kMultiplayerFirstTrack + kMultiplayerSettings,   // 12..15
    kMultiplayerFirstValue = kMultiplayerFirstKnob + kMultiplayerSettings,   // 16..19
    kMultiplayerFirstCard = kMultiplayerFirstValue + kMultiplayerSettings,   // 20..23
    kMultiplayerConfirm = kMultiplayerFirstCard + kMaxPlayers,               // 24
    kMultiplayerBack,                                                        // 25
    kMultiplayerElements = 26,
};
// Zones 1..kMultiplayerSettings are the setting rows themselves, since the build gives each row
// the setting number as its zone id, and the step reads any hit in that range as a row.
enum MultiplayerZone : int32_t {
    kMultiplayerConfirmZone = 5,
    kMultiplayerBackZone = 6,
    kMultiplayerFirstCardZone = 7,    // players 1..4: 7..10
    kMultiplayerFirstKnobZone = 11,   // settings 1..4: 11..14
};
// The corner plate's frame that keeps the picture under it.
constexpr int32_t kCornerUnder = 2;
// Card x is looked up by player count, then by player. Each row spaces its cards 111 apart; three
// players sit at 165, 276 and 387. Row 0 is never read, because the count is forced to at least 1.
constexpr int32_t kCardX[kMaxPlayers + 1][kMaxPlayers] = {
    {0}, {221}, {221, 332}, {165, 276, 387}, {110, 221, 332, 443}};
// The row picture of setting k is entry k - 1.
const uint32_t kMultiplayerRowSprites[kMultiplayerSettings] = {rsc::multiplayer_row_1, rsc::multiplayer_row_2,
                                                    rsc::multiplayer_row_3, rsc::multiplayer_row_4};

// Row 1 sits at kSettingRowY, and each next row is kSetupRowPitch lower.
int32_t multiplayer_row_y(int32_t k) { return kSettingRowY + kSetupRowPitch * (k - 1); }
// Odd rows are parked and leave to the left (-1), even rows to the right (+1). The slide in uses
// the opposite sign, so neighbouring rows enter from opposite sides.
int32_t multiplayer_side(int32_t k) { return k % 2 == 1 ? -1 : 1; }

// Only a real change sets the dirty mark, so calling this every step with the same frame causes no
// redraw.
void multiplayer_set_frame(int32_t index, int32_t frame) {
    if (screen_el(index).frame == frame) return;
    screen_el(index).frame = frame;
    screen_el(index).dirty = 1;
}

// Slides setting k's value display in to kSettingValueX (moving left, -1) or out to
// g_slide_distance right of it (moving right, +1), with no delay.
void slide_display(int32_t k, bool in) {
    const PieceSlide s = {kMultiplayerFirstValue + k - 1, in ? kSettingValueX : kSettingValueX + g_slide_distance,
                          kSettingValueY + kSetupRowPitch * (k - 1), in ? -1 : 1, 0};
    run_slide_group(&s, 1);
}

// Row frame 3 marks an enabled setting and frame 1 a disabled one; the track and knob use frame 1
// when shown and 0 when hidden. The knob's zone follows the same switch, so a disabled setting's
// knob can't be grabbed.
void show_setting(int32_t k, bool on) {
    multiplayer_set_frame(kMultiplayerFirstRow + k - 1, on ? 3 : 1);
    multiplayer_set_frame(kMultiplayerFirstTrack + k - 1, on ? 1 : 0);
    multiplayer_set_frame(kMultiplayerFirstKnob + k - 1, on ? 1 : 0);
    // A track placed with its frame, and a knob set up at its own place,
    // carry no mark yet: shown, they are drawn with the next frame.
    if (on) {
        screen_el(kMultiplayerFirstTrack + k - 1).dirty = 1;
        screen_el(kMultiplayerFirstKnob + k - 1).dirty = 1;
    }
    set_hotspots_active(on ? 1 : 0, kMultiplayerFirstKnobZone + k - 1, kMultiplayerFirstKnobZone + k - 1);
}

// Any team number outside 1..kTeamCount reads as 0, which callers treat as no team: class cycling
// is skipped and the card shows frame 1.
int32_t player_team(int32_t p) {
    const int32_t t = g_player_team[p];
    return t >= 1 && t <= kTeamCount ? t : 0;
}

// Loads every piece away from its final place by g_slide_distance and sets the zones. It then
// slides the pieces in by group: the frame pieces, then the rows and cards, then confirm, then
// back, and last the value displays of enabled settings.
void build_multiplayer_settings_screen(int32_t back_allowed, int32_t mode) {
    // The timer stays paused while pieces are loaded and is released at the end of loading, before
    // the first slide.
    g_timer_paused = 1;
    const int32_t away = g_slide_distance;
    // The corner starts right of its place, the title above and the label plate left; frame_in
    // moves them back with directions -1, 1 and 1.
    load_menu_piece(kMultiplayerCorner, kMainResourceFile, rsc::corner_plate, kCornerPlateX + away, kCornerPlateY);
    load_menu_piece(kMultiplayerTitle, kMainResourceFile, rsc::multiplayer_title, kMenuTitleX, kMenuTitleY - away);
    load_menu_piece(kMultiplayerLabelPlate, kMainResourceFile, rsc::multiplayer_label_plate, kLabelPlateX - away,
                    kLabelPlateY);
    // Every zone is switched off first, and each zone this screen uses is then set with its own
    // active flag.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    // Paired with free_slider_digits in the close.
    load_slider_digits();
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k) {
        SliderSetting& s = g_multiplayer_settings[k];
        load_menu_piece(kMultiplayerFirstRow + k - 1, kMainResourceFile, kMultiplayerRowSprites[k - 1],
                        kEntryX + multiplayer_side(k) * away, multiplayer_row_y(k));
        // A row's zone stays active whether or not the setting is enabled, so a click can switch
        // the setting back on.
        set_hotspot_rect(k, kSettingRowLabels[k], kEntryX, multiplayer_row_y(k), kEntryX + kEntryWidth,
                         multiplayer_row_y(k) + kEntryHeight, 1);
        const int32_t track_y = kSettingTrackY + kSetupRowPitch * (k - 1);
        load_menu_piece(kMultiplayerFirstTrack + k - 1, kMainResourceFile, rsc::slider_track, kSettingTrackX, track_y);
        load_menu_piece(kMultiplayerFirstKnob + k - 1, kMainResourceFile, rsc::slider_knob, kSettingTrackX,
                        track_y - kSliderKnobRise);
        ScreenElement& v = screen_el(kMultiplayerFirstValue + k - 1);
        load_menu_piece(kMultiplayerFirstValue + k - 1, kMainResourceFile, rsc::slider_value_display,
                        kSettingValueX + away, kSettingValueY + kSetupRowPitch * (k - 1));
        // The display's loaded frame 1 is swapped for a blank buffer of kSliderValueWidth by
        // kSliderValueHeight, then placed at its parked position.
        release_element_frame(v, 1);
        v.width = kSliderValueWidth;
        v.height = kSliderValueHeight;
        allocate_element_frame(v, 1, kSliderValueWidth * kSliderValueHeight);
        place_element_clipped(v, v.x, v.y, 1, 0);
        // Only setting 2 has its knob offset rebuilt from its value, as value × kSliderTravel /
        // maximum in integer steps, so value 5 of maximum 10 puts the knob halfway. With a maximum
        // of 0 the stored offset is kept, and no division by zero occurs.
        if (k == 2 && s.maximum > 0) s.knob_offset = s.value * kSliderTravel / s.maximum;
        set_up_slider(screen_el(kMultiplayerFirstKnob + k - 1), kMultiplayerFirstKnobZone + k - 1,
                      screen_el(kMultiplayerFirstTrack + k - 1), v, s, s.maximum);
        show_setting(k, s.enabled != 0);
    }
    // A player count outside 1..kMaxPlayers falls back to 1, which keeps the kCardX lookup in
    // range.
    const int32_t players = g_player_count_setting.value >= 1 && g_player_count_setting.value <= kMaxPlayers
                                ? g_player_count_setting.value
                                : 1;
    ScreenElement emblems{};
    // A temporary sprite set, freed once every used card is stamped.
    load_sprite_set_unpacked(emblems, g_resource_files[kUserResourceFile], rsc::multiplayer_card_emblems, 0);
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        const int32_t index = kMultiplayerFirstCard + p - 1;
        const bool used = p <= players;
        // Unused cards get x 0 and are never loaded; their zone is still set, but inactive.
        const int32_t x = used ? kCardX[players][p - 1] : 0;
        if (used) {
            load_menu_piece(index, kMainResourceFile, rsc::multiplayer_player_card, x, kPlayerCardsY + away);
            ScreenElement& card = screen_el(index);
            // The emblem of the player's team in every frame.
            for (int32_t f = 1; f <= card.frame_count && f <= kMaxElementFrames; ++f) {
                // The copy holds the card's frame f in slot 1, and that copy is what gets stamped,
                // once per frame. The emblem drawn is the player's team number, so a player
                // without a team gets emblem 0.
                ScreenElement one = card;
                one.frames[1] = card.frames[f];
                stamp_unpacked_frame(one, kBadgeEmblemX, kBadgeEmblemY, emblems, player_team(p));
            }
            // Card frames follow the team's class: class c shows frame c, and c + 1 while hovered
            // (see the step). A player without a team shows frame 1.
            card.frame = player_team(p) != 0 ? g_team_class[player_team(p)] : 1;
        }
        // Mode 1 lets every used card change class, mode 2 only the last player's card, and any
        // other mode none.
        const bool active = used && (mode == 1 || (mode == 2 && p == players));
        // The rectangle is inclusive, hence the -1 on both far edges.
        set_hotspot_rect(kMultiplayerFirstCardZone + p - 1, "class", x, kPlayerCardsY, x + kSetupCardWidth - 1,
                         kPlayerCardsY + kSetupCardHeight - 1, active ? 1 : 0);
    }
    free_element_frames(emblems, kMaxElementFrames);
    // The confirm button loads at its start height with its zone off; raise_confirm_button is
    // given that zone once the rows are in.
    load_menu_piece(kMultiplayerConfirm, kMainResourceFile, rsc::confirm_button, kConfirmX, kConfirmStartY);
    load_menu_piece(kMultiplayerBack, kMainResourceFile, rsc::back_button, kBackX - away, kBackY);
    set_hotspot_rect(kMultiplayerConfirmZone, "confirm", kConfirmX, kConfirmY, kConfirmX2, kConfirmY2, 0);
    // Back is clickable only when back_allowed, and only then does it slide in; otherwise it stays
    // parked to the left.
    set_hotspot_rect(kMultiplayerBackZone, "back", kBackX, kBackY, kBackX2, kBackY2, back_allowed ? 1 : 0);
    g_timer_paused = 0;
    const PieceSlide frame_in[3] = {{kMultiplayerCorner, kCornerPlateX, kCornerPlateY, -1, 0},
                                    {kMultiplayerTitle, kMenuTitleX, kMenuTitleY, 1, 0},
                                    {kMultiplayerLabelPlate, kLabelPlateX, kLabelPlateY, 1, 0}};
    run_slide_group(frame_in, 3);
    // The player cards rise past the corner plate: standing in the
    // background, the plate comes back behind each card it lets pass (frame
    // 2 keeps what lay under it, for the plate's way out).
    capture_element_background(screen_el(kMultiplayerCorner), kCornerUnder, 1);
    draw_element_frame_on_screen(screen_el(kMultiplayerCorner), 1);
    PieceSlide rows[kMultiplayerSettings + kMaxPlayers];
    int32_t n = 0;
    // A delay of 2·(k−1) staggers the rows, from delay 0 for row 1 to delay 6 for row 4, and each
    // row moves against its parking side.
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k)
        rows[n++] = {kMultiplayerFirstRow + k - 1, kEntryX, multiplayer_row_y(k), -multiplayer_side(k), 2 * (k - 1)};
    // Cards rise (direction -1) from away below kPlayerCardsY, staggered the same way.
    for (int32_t p = 1; p <= players; ++p)
        rows[n++] = {kMultiplayerFirstCard + p - 1, kCardX[players][p - 1], kPlayerCardsY, -1, 2 * (p - 1)};
    run_slide_group(rows, n);
    raise_confirm_button(kMultiplayerConfirm, kMultiplayerConfirmZone);
    if (back_allowed) {
        const PieceSlide back_in = {kMultiplayerBack, kBackX, kBackY, 1, 0};
        run_slide_group(&back_in, 1);
    }
    // Only the displays of enabled settings come in, last of all.
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k)
        if (g_multiplayer_settings[k].enabled) slide_display(k, true);
}

// Undoes the build: tracks and knobs are hidden first, then rows and cards slide off, then the
// remaining pieces.
void close_multiplayer_settings_screen() {
    const int32_t away = g_slide_distance;
    PieceSlide rows[kMultiplayerSettings * 3 + kMaxPlayers];
    int32_t n = 0;
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k) {
        // Frame 0 hides the track and knob of every setting, enabled or not.
        multiplayer_set_frame(kMultiplayerFirstTrack + k - 1, 0);
        multiplayer_set_frame(kMultiplayerFirstKnob + k - 1, 0);
        rows[n++] = {kMultiplayerFirstRow + k - 1, kEntryX + multiplayer_side(k) * away, multiplayer_row_y(k),
                     multiplayer_side(k), 2 * (k - 1)};
    }
    // The hidden tracks and knobs leave the screen before the rows go: the
    // screen that follows slides its pieces over the same picture.
    mark_elements_under_marked(kMultiplayerElements);
    render_screen_elements(kMultiplayerElements);
    // A card with frame_count above 0 was loaded in the build; only those drop out, straight down
    // by away.
    for (int32_t p = 1; p <= kMaxPlayers; ++p)
        if (screen_el(kMultiplayerFirstCard + p - 1).frame_count > 0)
            rows[n++] = {kMultiplayerFirstCard + p - 1, screen_el(kMultiplayerFirstCard + p - 1).x,
                         kPlayerCardsY + away, 1, 0};
    run_slide_group(rows, n);
    // Restores the picture saved under the corner plate before the plate itself slides out.
    put_back_element_background(screen_el(kMultiplayerCorner), kCornerUnder);
    // Confirm leaves from its current y, whether it is raised or dropped.
    const PieceSlide rest[5] = {{kMultiplayerCorner, kCornerPlateX + away, kCornerPlateY, 1, 0},
                                {kMultiplayerTitle, kMenuTitleX, kMenuTitleY - away, -1, 0},
                                {kMultiplayerLabelPlate, kLabelPlateX - away, kLabelPlateY, -1, 0},
                                {kMultiplayerConfirm, kConfirmX, screen_el(kMultiplayerConfirm).y + away, 1, 0},
                                {kMultiplayerBack, kBackX - away, kBackY, -1, 0}};
    run_slide_group(rest, 5);
    // Frees what the build allocated and turns off all zones, leaving the next screen to set its
    // own.
    free_slider_digits();
    free_all_screen_element_frames();
    set_hotspots_active(0, 1, kScreenHotspotMax);
}

// Used by both ways out, confirm and back, so enabled value displays leave before the close.
void slide_displays_out() {
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k)
        if (g_multiplayer_settings[k].enabled) slide_display(k, false);
}

} // namespace

// Returns 0 on confirm and -1 on back; the step answers nothing otherwise. A quit is given answer
// 0, the same value as confirm.
int32_t run_multiplayer_settings_screen(int32_t back_allowed, int32_t mode) {
    int32_t hovered = 0;
    bool confirm_up = true;
    const auto step = [&](int32_t hit, bool pressed) -> std::optional<int32_t> {
        std::optional<int32_t> answer;
        // The right button backs out wherever the mouse is, but only when back_allowed.
        if (back_allowed && ((pressed && hit == kMultiplayerBackZone) || g_right_pressed)) {
            multiplayer_set_frame(kMultiplayerBack, 2);
            slide_displays_out();
            answer = -1;
        } else if (hit == kMultiplayerConfirmZone) {
            multiplayer_set_frame(kMultiplayerConfirm, 2);
            if (pressed && confirm_up) {
                slide_displays_out();
                answer = 0;
            }
        } else if (screen_el(kMultiplayerConfirm).frame != 1 && confirm_up) {
            drop_confirm_button(kMultiplayerConfirm, kMultiplayerConfirmZone);
            confirm_up = false;
        }
        for (int32_t p = 1; p <= kMaxPlayers; ++p) {
            const int32_t t = player_team(p);
            if (t == 0 || screen_el(kMultiplayerFirstCard + p - 1).frame_count == 0) continue;
            // The class cycles 1 → 4 → 7 → 1, because adding 3 past 7 wraps to 1. It is stored per
            // team, so players sharing a team share it.
            if (pressed && hit == kMultiplayerFirstCardZone + p - 1)
                g_team_class[t] = g_team_class[t] + 3 > 7 ? 1 : g_team_class[t] + 3;
            multiplayer_set_frame(kMultiplayerFirstCard + p - 1,
                      g_team_class[t] + (hit == kMultiplayerFirstCardZone + p - 1 ? 1 : 0));
        }
        // Knob zones 11..14 map to settings 1..4; for example, hit 13 drags setting 3's knob.
        if (pressed && hit >= kMultiplayerFirstKnobZone && hit < kMultiplayerFirstKnobZone + kMultiplayerSettings) {
            const int32_t k = hit - kMultiplayerFirstKnobZone + 1;
            drag_slider_knob(hit, screen_el(kMultiplayerFirstKnob + k - 1), g_multiplayer_settings[k],
                             screen_el(kMultiplayerFirstValue + k - 1), kMultiplayerElements);
        }
        const int32_t row = hit >= 1 && hit <= kMultiplayerSettings ? hit : 0;
        // Leaving a row resets its hover frame 2 to 1, while an enabled row keeps frame 3.
        if (row != hovered) {
            if (hovered != 0 && !g_multiplayer_settings[hovered].enabled)
                multiplayer_set_frame(kMultiplayerFirstRow + hovered - 1, 1);
            hovered = row;
        }
        if (row != 0 && pressed) {
            SliderSetting& s = g_multiplayer_settings[row];
            // A press toggles the setting and shows or hides its track, knob, zone and value
            // display together.
            s.enabled = s.enabled ? 0 : 1;
            show_setting(row, s.enabled != 0);
            slide_display(row, s.enabled != 0);
        } else if (row != 0 && !g_multiplayer_settings[row].enabled) {
            multiplayer_set_frame(kMultiplayerFirstRow + row - 1, 2);
        }
        return answer;
    };
    // Given whether the step answered, it raises a dropped confirm button again unless the screen
    // is ending.
    const auto after = [&](bool answered) {
        if (!answered && !confirm_up) {
            raise_confirm_button(kMultiplayerConfirm, kMultiplayerConfirmZone);
            confirm_up = true;
        }
    };
    const int32_t result =
        run_menu_screen({.name = "multiplayer_settings", .zone_count = kMultiplayerZones,
                         .element_count = kMultiplayerElements, .action = kMultiplayerAction, .quit_answer = 0,
                         .help_page = kHelpMultiplayer, .build = [&] { build_multiplayer_settings_screen(back_allowed, mode); },
                         .close = close_multiplayer_settings_screen},
                        step, after);
    plat::trace("multiplayer-screen", "%d", result);
    return result;
}
