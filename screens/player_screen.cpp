// The player screen: a team of the top, middle or lower group, or an own
// team, chosen with the list-and-confirm loop of the start menu.
#include "content/resources.h"
#include "engine/help_variants.h"
#include "engine/element_lists.h"
#include "engine/element_slides.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/element_placement.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/sprite_sets.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/players.h"
#include "screens/start_menu_kit.h"
#include "screens/start_menu_layout.h"
#include "screens/start_setup.h"
#include "screens/team_setup_layout.h"

namespace {

constexpr int32_t kPlayerScreenAction = 2005;
// The four entries fill elements 4..7 and hotspot zones 1..4, which is why confirm and back take
// zones 5 and 6.
constexpr int kEntries = 4;
enum PlayerScreenElement : int32_t {
    kPlayerCorner = 1,
    kPlayerTitle,
    kPlayerLabel,
    kPlayerFirstEntry,   // 4..7
    kPlayerConfirm = kPlayerFirstEntry + kEntries,
    kPlayerBack,
    kPlayerElements = kPlayerBack,
};
enum PlayerScreenZone : int32_t { kPlayerConfirmZone = 5, kPlayerBackZone = 6 };
constexpr int32_t kPlayerZones = 6;

const uint32_t kPlayerEntrySprites[kEntries] = {rsc::player_screen_entry_1, rsc::player_screen_entry_2,
                                          rsc::player_screen_entry_3, rsc::player_screen_entry_4};
// Indexed by player 1..kMaxPlayers; slot 0 is never read because run_player_screen turns player 0
// away before building.
const uint32_t kLabels[kMaxPlayers + 1] = {0, rsc::player_label_1, rsc::player_label_2, rsc::player_label_3,
                                           rsc::player_label_4};

int32_t entry_y(int32_t i) { return kPlayerEntryY + kSetupRowPitch * i; }
// Entries alternate sides: i=0 and i=2 sit off to the left (-1), i=1 and i=3 off to the right
// (+1).
int32_t player_side(int32_t i) { return i % 2 == 0 ? -1 : 1; }

// entry is 1-based like the hotspot ids; run_player_screen uses frame 1 for idle, 2 for hovered
// and 3 for chosen. The element is marked dirty only when the frame really changes, so repeated
// hover calls cost no redraw.
void player_set_entry_frame(int32_t entry, int32_t frame) {
    ScreenElement& e = screen_el(kPlayerFirstEntry + entry - 1);
    if (e.frame == frame) return;
    e.frame = frame;
    e.dirty = 1;
}

// Moves all four entries as one group, each delayed by 2*i. Sliding in, they end at kEntryX;
// sliding out, they end g_slide_distance off on their own side, e.g. i=1 ends at kEntryX +
// g_slide_distance.
void player_slide_entries(bool in) {
    PieceSlide slides[kEntries];
    for (int32_t i = 0; i < kEntries; ++i)
        slides[i] = {kPlayerFirstEntry + i, in ? kEntryX : kEntryX + player_side(i) * g_slide_distance, entry_y(i),
                     in ? -player_side(i) : player_side(i), 2 * i};
    run_slide_group(slides, kEntries);
}

void build_player_screen(int32_t player) {
    g_timer_paused = 1;
    const int32_t away = g_slide_distance;
    // Each piece is loaded g_slide_distance away from its resting place (corner right, title up,
    // label right, back left), and the slide groups below bring it in.
    load_menu_piece(kPlayerCorner, kMainResourceFile, rsc::corner_plate, kCornerPlateX + away, kCornerPlateY);
    load_menu_piece(kPlayerTitle, kMainResourceFile, rsc::player_screen_title, kMenuTitleX, kMenuTitleY - away);
    load_menu_piece(kPlayerLabel, kMainResourceFile, kLabels[player], kPlayerLabelX + away, kPlayerLabelY);
    // The same call ends close_player_screen, so each build starts from the same hotspot state
    // before its own rects are set.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    for (int32_t i = 0; i < kEntries; ++i) {
        load_menu_piece(kPlayerFirstEntry + i, kMainResourceFile, kPlayerEntrySprites[i],
                        kEntryX + player_side(i) * away, entry_y(i));
        set_hotspot_rect(i + 1, kPlayerEntryLabels[i + 1], kEntryX, entry_y(i), kEntryX + kEntryWidth,
                         entry_y(i) + kEntryHeight, 1);
    }
    // Confirm is loaded at its start position and takes part in no slide here; the after hook of
    // run_player_screen raises it once an entry is chosen.
    load_menu_piece(kPlayerConfirm, kMainResourceFile, rsc::confirm_button, kConfirmX, kConfirmStartY);
    load_menu_piece(kPlayerBack, kMainResourceFile, rsc::back_button, kBackX - away, kBackY);
    set_hotspot_rect(kPlayerConfirmZone, "confirm", kConfirmX, kConfirmY, kConfirmX2, kConfirmY2, 0);
    set_hotspot_rect(kPlayerBackZone, "back", kBackX, kBackY, kBackX2, kBackY2, 1);
    g_timer_paused = 0;
    const PieceSlide frame_in[3] = {{kPlayerCorner, kCornerPlateX, kCornerPlateY, -1, 0},
                                    {kPlayerTitle, kMenuTitleX, kMenuTitleY, 1, 0},
                                    {kPlayerLabel, kPlayerLabelX, kPlayerLabelY, -1, 0}};
    run_slide_group(frame_in, 3);
    player_slide_entries(true);
    const PieceSlide back_in = {kPlayerBack, kBackX, kBackY, 1, 0};
    run_slide_group(&back_in, 1);
}

void close_player_screen() {
    player_slide_entries(false);
    const int32_t away = g_slide_distance;
    // Confirm leaves from wherever it stands now, raised or not, by reading its element's current
    // y.
    const PieceSlide rest[5] = {{kPlayerCorner, kCornerPlateX + away, kCornerPlateY, 1, 0},
                                {kPlayerTitle, kMenuTitleX, kMenuTitleY - away, -1, 0},
                                {kPlayerLabel, kPlayerLabelX + away, kPlayerLabelY, 1, 0},
                                {kPlayerConfirm, kConfirmX, screen_el(kPlayerConfirm).y + away, 1, 0},
                                {kPlayerBack, kBackX - away, kBackY, -1, 0}};
    run_slide_group(rest, 5);
    // The frames are freed only after the last slide, which still moves these pieces.
    free_all_screen_element_frames();
    set_hotspots_active(0, 1, kScreenHotspotMax);
}

} // namespace

int32_t run_player_screen(int32_t player) {
    // A player outside 1..kMaxPlayers gets -1, the same answer as backing out, and no screen is
    // built.
    if (player < 1 || player > kMaxPlayers) return -1;
    int32_t chosen = 0, hovered = 0;
    bool confirm_up = false;
    // step handles one input and returns an answer to end the screen, or nullopt to keep going. A
    // press on the back zone or any right press answers -1, even with nothing chosen.
    const auto step = [&](int32_t hit, bool pressed) -> std::optional<int32_t> {
        ScreenElement& confirm = screen_el(kPlayerConfirm);
        if ((pressed && hit == kPlayerBackZone) || g_right_pressed) {
            screen_el(kPlayerBack).frame = 2;
            screen_el(kPlayerBack).dirty = 1;
            return -1;
        }
        if (hit == kPlayerConfirmZone) {
            if (confirm.frame != 2) {
                confirm.frame = 2;
                confirm.dirty = 1;
            }
            // Confirm answers only when it is pressed while raised and an entry is chosen, so a
            // confirmed result is always 1..4.
            if (pressed && confirm_up && chosen != 0) return chosen;
        } else {
            // Moving off a raised, highlighted confirm drops it; with confirm_up false, after()
            // raises it again on the next pass while a choice stands.
            if (confirm.frame == 2 && confirm_up) {
                drop_confirm_button(kPlayerConfirm, kPlayerConfirmZone);
                confirm_up = false;
            }
            // Only zones 1..4 count as entries; an unpressed back zone maps to 0 here.
            const int32_t over = hit >= 1 && hit <= kEntries ? hit : 0;
            if (over != hovered) {
                // The chosen entry keeps frame 3 when the pointer leaves it; any other entry that
                // is left returns to frame 1.
                if (hovered != 0 && hovered != chosen) player_set_entry_frame(hovered, 1);
                hovered = over;
            }
            if (over != 0 && over != chosen) player_set_entry_frame(over, 2);
            // Pressing a new entry demotes the old choice: with 2 chosen, a press on 4 sets entry
            // 2 to frame 1 and entry 4 to frame 3.
            if (pressed && over != 0 && over != chosen) {
                if (chosen != 0) player_set_entry_frame(chosen, 1);
                chosen = over;
                player_set_entry_frame(chosen, 3);
            } else if (pressed && hit == 0 && chosen != 0) {
                player_set_entry_frame(chosen, 1);
                chosen = 0;
                if (confirm_up) {
                    drop_confirm_button(kPlayerConfirm, kPlayerConfirmZone);
                    confirm_up = false;
                }
            }
        }
        return std::nullopt;
    };
    // Runs after each step that gave no answer, and raises confirm as soon as a choice exists
    // without it.
    const auto after = [&](bool answered) {
        if (!answered && chosen != 0 && !confirm_up) {
            raise_confirm_button(kPlayerConfirm, kPlayerConfirmZone);
            confirm_up = true;
        }
    };
    // quit_answer -1 matches the back answer, so quitting and backing out look the same to the
    // caller.
    const int32_t result =
        run_menu_screen({.name = "player", .zone_count = kPlayerZones, .element_count = kPlayerElements,
                         .action = kPlayerScreenAction, .quit_answer = -1, .help_page = kHelpPlayerScreen,
                         .build = [&] { build_player_screen(player); }, .close = close_player_screen},
                        step, after);
    plat::trace("player-screen", "%d -> %d", player, result);
    return result;
}
