// The start menu's own screens: the main menu with the players slider, the
// load screen, the player card and the hot-seat turn card.
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/help_variants.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_slides.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/fonts.h"
#include "engine/timer.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/data_files.h"
#include "world/hot_seat.h"
#include "world/players.h"
#include "world/save_games.h"
#include "world/save_slots.h"
#include "screens/start_menu.h"
#include "screens/start_menu_kit.h"
#include "screens/start_menu_layout.h"
#include "screens/start_setup.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "screens/screens_state_reset.h"

// Starts at one player with the text "1", so the display is right before any drag. Being global,
// the setting and its knob offset persist across visits to the main menu.
SliderSetting g_player_count_setting = {1, 1, 1, 4, 0, "1"};

namespace {

// The name of the user resource file, taken from the resource file table.
const char* start_user_file() { return g_resource_files[kUserResourceFile]; }

// How many timer ticks the busy cursor stays up after a slot is chosen.
constexpr int32_t kBusyTicks = 100;
// Actions the screens pass with the input message.
constexpr int32_t kMainMenuAction = 2000;
constexpr int32_t kLoadAction = 2001;
constexpr int32_t kPlayerCardAction = 2006;
constexpr int32_t kTurnCardAction = 8346;

// --- the main menu ------------------------------------------------------------

enum MainMenuElement : int32_t {
    kMenuCorner = 1,
    kMenuTitle,
    kMenuConfirm,
    kMenuFirstEntry,   // entries 4 .. 9 in the table's order
    // Track, knob and value follow the six entries as elements 10, 11 and 12, so the knob is drawn
    // after the track it stands on.
    kMenuTrack = kMenuFirstEntry + kMainMenuEntries,
    kMenuKnob,
    kMenuValue,
    kMenuElements = kMenuValue,
};
// Zones run up to the confirm button's id 13, the highest main-menu hotspot.
constexpr int32_t kMenuZones = kMenuConfirmZone;
// Frames of entry 1 and the track that hold the picture under them.
constexpr int32_t kEntryCleanFrame = 4;
constexpr int32_t kTrackCleanFrame = 2;

// In the same order as kMainMenuEntryTable.
const uint32_t kStartEntrySprites[kMainMenuEntries] = {rsc::main_menu_new_game, rsc::main_menu_intro,
                                                  rsc::main_menu_credits,  rsc::main_menu_load_game,
                                                  rsc::main_menu_editors,  rsc::main_menu_quit};

// Returns the element for an entry code, or 0 for any code not in the table (the knob, the confirm
// button or no hit); for example, kMenuCreditsZone, third in the table, gives element 6.
int32_t entry_index_of(int32_t code) {
    for (int32_t i = 0; i < kMainMenuEntries; ++i)
        if (kMainMenuEntryTable[i].code == code) return kMenuFirstEntry + i;
    return 0;
}

// Entries come alternately from the left and the right, the first from the
// left, each two frames after the one before.
int32_t entry_side(int32_t i) { return i % 2 == 0 ? -1 : 1; }

void start_slide_entries(bool in) {
    PieceSlide slides[kMainMenuEntries];
    for (int32_t i = 0; i < kMainMenuEntries; ++i) {
        const int32_t side = entry_side(i);
        // Sliding in, each entry goes to kEntryX; sliding out, it goes off to its own side. The
        // direction is the opposite of the side when sliding in, so an entry waiting on the left
        // (side -1) steps +1, rightwards.
        const int32_t x = in ? kEntryX : kEntryX + side * g_slide_distance;
        slides[i] = {kMenuFirstEntry + i, x, kMainMenuEntryTable[i].y, in ? -side : side, 2 * i};
    }
    run_slide_group(slides, kMainMenuEntries);
}

void slide_value_display(bool in) {
    const PieceSlide s = {kMenuValue, in ? kSliderValueX : kSliderValueX + g_slide_distance, kSliderValueY,
                          in ? -1 : 1, 0};
    run_slide_group(&s, 1);
}

// Lets hide_players_slider run only after a show, and lets the knob be dragged only while the
// slider is up.
bool g_slider_shown = false;

void show_players_slider() {
    ScreenElement& entry = screen_el(entry_index_of(kMenuNewGameZone));
    entry.frame = 3;
    entry.dirty = 1;
    // The chosen entry's look and the track are drawn into the background picture, so erasing the
    // moving knob leaves them in place.
    draw_element_frame_on_screen(entry, 3);
    ScreenElement& track = screen_el(kMenuTrack);
    draw_element_frame_on_screen(track, 1);
    track.frame = 1;
    track.dirty = 1;
    screen_el(kMenuKnob).frame = 1;
    screen_el(kMenuKnob).dirty = 1;
    set_hotspots_active(1, kMenuKnobZone, kMenuKnobZone);
    g_slider_shown = true;
    // Renders the slider before the value display slides in beside it.
    render_screen_elements(kMenuElements);
    slide_value_display(true);
}

void hide_players_slider() {
    if (!g_slider_shown) return;
    ScreenElement& entry = screen_el(entry_index_of(kMenuNewGameZone));
    entry.frame = 1;
    entry.dirty = 1;
    // Paints the captured pictures back over the entry and the track, which takes the slider out
    // of the background again.
    draw_element_frame_on_screen(entry, kEntryCleanFrame);
    ScreenElement& track = screen_el(kMenuTrack);
    draw_element_frame_on_screen(track, kTrackCleanFrame);
    track.frame = 0;
    track.dirty = 1;
    screen_el(kMenuKnob).frame = 0;
    screen_el(kMenuKnob).dirty = 1;
    set_hotspots_active(0, kMenuKnobZone, kMenuKnobZone);
    g_slider_shown = false;
    render_screen_elements(kMenuElements);
    slide_value_display(false);
}

void build_main_menu_screen() {
    reset_game_setup();
    // The timer stays paused while the pieces load; each piece starts g_slide_distance off its
    // place and slides in once the timer runs again.
    g_timer_paused = 1;
    load_menu_piece(kMenuCorner, kMainResourceFile, rsc::corner_plate, kCornerPlateX + g_slide_distance, kCornerPlateY);
    load_menu_piece(kMenuTitle, kMainResourceFile, rsc::main_menu_title, kMenuTitleX, kMenuTitleY - g_slide_distance);
    load_menu_piece(kMenuConfirm, kMainResourceFile, rsc::confirm_button, kConfirmX, kConfirmStartY);
    for (int32_t i = 0; i < kMainMenuEntries; ++i) {
        const MainMenuEntry& m = kMainMenuEntryTable[i];
        const int32_t index = kMenuFirstEntry + i;
        load_menu_piece(index, kMainResourceFile, kStartEntrySprites[i], kEntryX, m.y);
        set_hotspot_rect(m.code, m.label, kEntryX, m.y, kEntryX + kEntryWidth, m.y + kEntryHeight, 1);
    }
    // The picture under entry 1 and under the track, kept to take the shown
    // slider out of the background again.
    ScreenElement& first = screen_el(kMenuFirstEntry);
    // Captured while the first entry still stands at kEntryX, before the next line moves it off,
    // so the capture covers the entry's final place.
    capture_element_background(first, kEntryCleanFrame, 1);
    // The first entry waits on frame 3, the chosen look, because new game is the menu's first
    // choice.
    place_element_clipped(first, kEntryX + entry_side(0) * g_slide_distance, first.y, 3, 0);
    for (int32_t i = 1; i < kMainMenuEntries; ++i) {
        ScreenElement& e = screen_el(kMenuFirstEntry + i);
        place_element_clipped(e, kEntryX + entry_side(i) * g_slide_distance, e.y, 1, 0);
    }
    load_menu_piece(kMenuTrack, kMainResourceFile, rsc::slider_track, kSliderTrackX, kSliderTrackY);
    // The track's background is captured at the track's own place; the track and the knob then
    // stay hidden (frame 0) until the slider is shown.
    capture_element_background(screen_el(kMenuTrack), kTrackCleanFrame, 1);
    screen_el(kMenuTrack).frame = 0;
    load_menu_piece(kMenuKnob, kMainResourceFile, rsc::slider_knob, kSliderTrackX, kSliderTrackY - kSliderKnobRise);
    screen_el(kMenuKnob).frame = 0;
    load_menu_piece(kMenuValue, kMainResourceFile, rsc::slider_value_display, kSliderValueX + g_slide_distance,
                    kSliderValueY);
    // The value is drawn into a frame of the display's own size.
    ScreenElement& value = screen_el(kMenuValue);
    // The loaded frame is replaced by one sized from the display's own figures, so
    // render_slider_value writes within it.
    release_element_frame(value, 1);
    value.width = kSliderValueWidth;
    value.height = kSliderValueHeight;
    allocate_element_frame(value, 1, kSliderValueWidth * kSliderValueHeight);
    place_element_clipped(value, value.x, value.y, 1, 0);
    load_slider_digits();
    for (int32_t z = kMenuKnobZone + 1; z < kMenuIntroZone; ++z) set_hotspots_active(0, z, z);   // no entries
    // The confirm hot area starts inactive; raise_confirm_button switches it on.
    set_hotspot_rect(kMenuConfirmZone, "confirm", kConfirmX, kConfirmY, kConfirmX2, kConfirmY2, 0);
    set_up_slider(screen_el(kMenuKnob), kMenuKnobZone, screen_el(kMenuTrack), value, g_player_count_setting, 4);
    // The knob's zone waits inactive until show_players_slider turns it on.
    set_hotspots_active(0, kMenuKnobZone, kMenuKnobZone);
    g_slider_shown = false;
    g_timer_paused = 0;

    const PieceSlide frame_in[2] = {{kMenuCorner, kCornerPlateX, kCornerPlateY, -1, 0},
                                    {kMenuTitle, kMenuTitleX, kMenuTitleY, 1, 0}};
    run_slide_group(frame_in, 2);
    start_slide_entries(true);
    // The slider is shown at once, matching the new-game entry as the first choice.
    show_players_slider();
}

void close_main_menu_screen() {
    // The slider is hidden first, so the background is restored before the entries leave.
    hide_players_slider();
    start_slide_entries(false);
    const PieceSlide frame_out[3] = {{kMenuCorner, kCornerPlateX + g_slide_distance, kCornerPlateY, 1, 0},
                                     {kMenuTitle, kMenuTitleX, kMenuTitleY - g_slide_distance, -1, 0},
                                     {kMenuConfirm, kConfirmX, kConfirmY + g_slide_distance, 1, 0}};
    run_slide_group(frame_out, 3);
    free_slider_digits();
    // Frees the digit font, all element frames and every menu zone, so the next screen starts
    // empty.
    free_all_screen_element_frames();
    set_hotspots_active(0, 1, kMenuZones);
}

void start_set_entry_frame(int32_t code, int32_t frame) {
    const int32_t index = entry_index_of(code);
    // An unchanged frame is not marked again, so hovering does not redraw the entry every frame.
    if (index == 0 || screen_el(index).frame == frame) return;
    screen_el(index).frame = frame;
    screen_el(index).dirty = 1;
}

// Only the six entry codes pass; the knob and confirm ids give false.
bool is_entry_code(int32_t hit) { return hit != kMenuKnobZone && hit != kMenuConfirmZone && entry_index_of(hit) != 0; }

// --- the player card and the turn card ----------------------------------------------

enum CardElement : int32_t { kCardCorner = 1, kCardPicture, kCardConfirm, kCardEmblem, kCardElements = kCardEmblem };
enum CardZone : int32_t { kCardConfirmZone = 1 };

// Indexed by player 1..4; slot 0 is unused.
const uint32_t kPlayerCards[kMaxPlayers + 1] = {0, rsc::player_card_1, rsc::player_card_2, rsc::player_card_3,
                                                rsc::player_card_4};

// Builds and runs a card: corner plate, the card (and on the turn card the
// emblem plate with the team's emblem), the confirm button; returns after
// the click and the slides out.
void build_card_screen(int32_t player, int32_t team) {
    g_timer_paused = 1;
    load_menu_piece(kCardCorner, kMainResourceFile, rsc::corner_plate, kCornerPlateX + g_slide_distance, kCornerPlateY);
    load_menu_piece(kCardPicture, kMainResourceFile, kPlayerCards[player], kPlayerCardX - g_slide_distance,
                    kPlayerCardY);
    load_menu_piece(kCardConfirm, kMainResourceFile, rsc::confirm_button, kConfirmX, kConfirmStartY);
    // The emblem set is loaded into a temporary element, frame team is stamped into the plate's
    // frame 1, and the set is freed again; a team past the set's frame count gets an empty plate.
    if (team > 0) {
        load_menu_piece(kCardEmblem, kMainResourceFile, rsc::turn_card_emblem_plate,
                        kEmblemPlateX + g_slide_distance, kEmblemPlateY);
        ScreenElement emblems{};
        load_sprite_set_unpacked(emblems, start_user_file(), rsc::turn_card_team_emblems, 0);
        if (team <= emblems.frame_count)
            stamp_unpacked_frame(screen_el(kCardEmblem), kEmblemX, kEmblemY, emblems, team);
        free_element_frames(emblems, kMaxElementFrames);
    }
    // Clears the hotspots of whatever screen lies beneath, then adds the inactive confirm zone,
    // which the raise switches on.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    set_hotspot_rect(kCardConfirmZone, "confirm", kConfirmX, kConfirmY, kConfirmX2, kConfirmY2, 0);
    g_timer_paused = 0;

    const PieceSlide corner_in = {kCardCorner, kCornerPlateX, kCornerPlateY, -1, 0};
    run_slide_group(&corner_in, 1);
    const PieceSlide card_in[2] = {{kCardPicture, kPlayerCardX, kPlayerCardY, 1, 0},
                                   {kCardEmblem, kEmblemPlateX, kEmblemPlateY, -1, 0}};
    // With no team, a count of 1 takes only the card, the first entry of the array.
    run_slide_group(card_in, team > 0 ? 2 : 1);
    raise_confirm_button(kCardConfirm, kCardConfirmZone);
}

void close_card_screen(int32_t team) {
    const PieceSlide card_out[2] = {{kCardPicture, kPlayerCardX - g_slide_distance, kPlayerCardY, -1, 0},
                                    {kCardEmblem, kEmblemPlateX + g_slide_distance, kEmblemPlateY, 1, 0}};
    run_slide_group(card_out, team > 0 ? 2 : 1);
    const PieceSlide rest_out[2] = {{kCardConfirm, kConfirmX, kConfirmY + g_slide_distance, 1, 0},
                                    {kCardCorner, kCornerPlateX + g_slide_distance, kCornerPlateY, 1, 0}};
    run_slide_group(rest_out, 2);
}

// Builds and runs a card: corner plate, the card (and on the turn card the
// emblem plate with the team's emblem), the confirm button; returns after
// the click and the slides out. The turn card only tells whose turn
// begins: an event the hub's entry hours brought, and a change of player it
// makes, wait for the hub, whose turn start is over by then, so the next
// player's turn shows his card.
void run_card_screen(int32_t player, int32_t team, int32_t action) {
    // The emblem plate, element 4, takes part only on the turn card.
    const int32_t n = team > 0 ? kCardElements : kCardConfirm;
    // True while the button stands raised and hot; a press counts only then.
    bool up = true;
    const auto step = [&](int32_t hit, bool pressed) -> std::optional<int32_t> {
        ScreenElement& confirm = screen_el(kCardConfirm);
        if (hit == kCardConfirmZone) {
            if (confirm.frame != 2) {
                confirm.frame = 2;
                confirm.dirty = 1;
            }
            if (pressed && up) return 1;
        } else if (confirm.frame == 2 && up) {
            drop_confirm_button(kCardConfirm, kCardConfirmZone);
            up = false;
        }
        if (!up) {
            raise_confirm_button(kCardConfirm, kCardConfirmZone);
            up = true;
        }
        return std::nullopt;
    };
    // quit_answer is 0, and run_card_screen ignores the result; answer_at_once makes the click end
    // the screen in the frame it came in.
    run_menu_screen({.name = team > 0 ? "turn_card" : "player_card", .zone_count = kCardConfirmZone,
                     .element_count = n, .action = action, .quit_answer = 0, .answer_at_once = true,
                     .help_page = kHelpPlayerCard, .holds_checks = team > 0, .build = [&] { build_card_screen(player, team); },
                     .close = [&] { close_card_screen(team); }},
                    step);
}

// --- the load screen ------------------------------------------------------------

enum LoadElement : int32_t {
    kLoadCorner = 1,
    kLoadTitle,
    kLoadBack,
    kLoadPanel,
    kLoadFirstSlot,   // slot buttons 5 .. 14
    kLoadElements = kLoadFirstSlot + kSaveSlots - 1,
};
enum LoadZone : int32_t { kLoadBackZone = 1, kLoadFirstSlotZone = 2 };   // slots 1..10: 2..11
constexpr int32_t kLoadZones = 20;

ScreenElement g_start_slot_pictures;
ScreenElement g_slot_font_source;
ScreenElement g_slot_font;
// Character widths indexed by byte value, filled by unpack_font_glyphs.
uint8_t g_slot_font_widths[256];

// Slots 1..5 fill the first column and 6..10 the second, relative to the panel; for example, slot
// 7 lies at x 220, y 13 + 34 = 47.
int32_t slot_x(int32_t slot) { return kSlotColumnX[(slot - 1) / 5]; }
int32_t slot_y(int32_t slot) { return kSlotTop + kSlotPitch * ((slot - 1) % 5); }

void draw_save_slot_panel() {
    // The slot table is read afresh each time the screen is built.
    load_save_slot_table();
    ScreenElement& panel = screen_el(kLoadPanel);
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) {
        const int32_t state = g_save_slots.state[slot];
        // A state outside the pictures' frame range draws no picture.
        if (state >= 1 && state <= g_start_slot_pictures.frame_count)
            stamp_unpacked_frame(panel, slot_x(slot), slot_y(slot), g_start_slot_pictures, state);
        if (state != kSaveSlotEmpty) {
            char name[kSaveSlotNameBytes];
            // Copied so that fit_text can cut the name without touching the slot table.
            std::memcpy(name, g_save_slots.name[slot], sizeof name);   // ends within its bytes
            fit_text(1, name, kSlotNameWidth, g_slot_font_widths);
            render_proportional_text_into_element(1, panel, slot_x(slot) + kSlotNameDx, slot_y(slot) + kSlotNameDy,
                                                  name, g_slot_font, g_slot_font_widths);
        }
    }
}

void build_load_game_screen() {
    g_timer_paused = 1;
    load_sprite_set(g_slot_font_source, rsc::help_font_set0, 0);
    unpack_font_glyphs(g_slot_font_source, g_slot_font, g_slot_font_widths);
    load_menu_piece(kLoadCorner, kMainResourceFile, rsc::corner_plate_alt, kCornerPlateX + g_slide_distance,
                    kCornerPlateY);
    load_menu_piece(kLoadTitle, kMainResourceFile, rsc::load_screen_title, kMenuTitleX, kMenuTitleY - g_slide_distance);
    load_menu_piece(kLoadBack, kMainResourceFile, rsc::back_button_alt, kBackX - g_slide_distance, kBackY);
    load_menu_piece(kLoadPanel, kMainResourceFile, rsc::load_slot_panel, kSlotPanelX - g_slide_distance, kSlotPanelY);
    load_sprite_set_unpacked(g_start_slot_pictures, start_user_file(), rsc::save_slot_pictures, 0);
    // The slots are drawn into the panel's frame before it slides, so the names travel with it.
    draw_save_slot_panel();
    set_hotspots_active(0, 1, kScreenHotspotMax);
    set_hotspot_rect(kLoadBackZone, "back", kBackX, kBackY, kBackX2, kBackY2, 1);
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) {
        ScreenElement& b = screen_el(kLoadFirstSlot + slot - 1);
        // The slot buttons show nothing until chosen; their frames are the
        // slot pictures' (borrowed).
        b = ScreenElement{};
        // Each button takes the pictures' size, frame count and frame pointers; it is placed on
        // frame 0, showing nothing, over its slot.
        b.width = g_start_slot_pictures.width;
        b.height = g_start_slot_pictures.height;
        b.frame_count = g_start_slot_pictures.frame_count;
        for (int32_t f = 1; f <= g_start_slot_pictures.frame_count && f <= kMaxElementFrames; ++f)
            b.frames[f] = g_start_slot_pictures.frames[f];
        make_picture_element(b);
        const int32_t x = kSlotPanelX + slot_x(slot), y = kSlotPanelY + slot_y(slot);
        place_element_clipped(b, x, y, 0, 0);
        // A 30 x 30 hot area with inclusive corners; slots 1..10 use zones 2..11.
        set_hotspot_rect(kLoadFirstSlotZone + slot - 1, "slot", x, y, x + kSlotSize - 1, y + kSlotSize - 1, 1);
    }
    g_timer_paused = 0;
    const PieceSlide frame_in[3] = {{kLoadCorner, kCornerPlateX, kCornerPlateY, -1, 0},
                                    {kLoadTitle, kMenuTitleX, kMenuTitleY, 1, 0},
                                    {kLoadBack, kBackX, kBackY, 1, 0}};
    run_slide_group(frame_in, 3);
    const PieceSlide panel_in = {kLoadPanel, kSlotPanelX, kSlotPanelY, 1, 0};
    run_slide_group(&panel_in, 1);
}

void close_load_game_screen() {
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) {
        ScreenElement& b = screen_el(kLoadFirstSlot + slot - 1);
        // The buttons are hidden and rendered away before the panel leaves, so a chosen slot's
        // picture does not stay behind.
        b.frame = 0;
        b.dirty = 1;
    }
    render_screen_elements(kLoadElements);
    const PieceSlide panel_out = {kLoadPanel, kSlotPanelX - g_slide_distance, kSlotPanelY, -1, 0};
    run_slide_group(&panel_out, 1);
    const PieceSlide frame_out[3] = {{kLoadCorner, kCornerPlateX + g_slide_distance, kCornerPlateY, 1, 0},
                                     {kLoadTitle, kMenuTitleX, kMenuTitleY - g_slide_distance, -1, 0},
                                     {kLoadBack, kBackX - g_slide_distance, kBackY, -1, 0}};
    run_slide_group(frame_out, 3);
    // The slot buttons only borrow the pictures' frames.
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) screen_el(kLoadFirstSlot + slot - 1) = ScreenElement{};
    free_all_screen_element_frames();
    free_element_frames(g_start_slot_pictures, kMaxElementFrames);
    free_element_frames(g_slot_font_source, kCodedFontGlyphs);
    free_element_frames(g_slot_font, kCodedFontGlyphs);
    set_hotspots_active(0, 1, kScreenHotspotMax);
}

} // namespace

int32_t run_main_menu_screen() {
    // Starts on new game, matching the build's chosen look and shown slider; the confirm button
    // starts down until the after-work raises it.
    int32_t chosen = kMenuNewGameZone;
    int32_t hovered = 0;
    bool confirm_up = false;
    const auto step = [&](int32_t hit, bool pressed) -> std::optional<int32_t> {
        show_data_file_notice();
        ScreenElement& confirm = screen_el(kMenuConfirm);
        if (hit == kMenuConfirmZone) {
            if (confirm.frame != 2) {
                confirm.frame = 2;
                confirm.dirty = 1;
            }
            // A press on the confirm button returns the chosen entry's code, but only while the
            // button is up and an entry is chosen.
            if (pressed && confirm_up && chosen != 0) return chosen;
        } else {
            if (confirm.frame == 2 && confirm_up) {
                drop_confirm_button(kMenuConfirm, kMenuConfirmZone);
                confirm_up = false;
            }
            const int32_t over = is_entry_code(hit) ? hit : 0;
            // The entry the pointer left goes back to its plain look, unless it is the chosen one,
            // which keeps frame 3.
            if (over != hovered) {
                if (hovered != 0 && hovered != chosen) start_set_entry_frame(hovered, 1);
                hovered = over;
            }
            if (over != 0 && over != chosen) start_set_entry_frame(over, 2);
            // Picking another entry hides the slider if new game was chosen, gives the old choice
            // its plain look and the new one the chosen look; choosing new game again brings the
            // slider back.
            if (pressed && over != 0 && over != chosen) {
                if (chosen == kMenuNewGameZone) hide_players_slider();
                if (chosen != 0) start_set_entry_frame(chosen, 1);
                chosen = over;
                start_set_entry_frame(chosen, 3);
                if (chosen == kMenuNewGameZone) show_players_slider();
            } else if (pressed && hit == kMenuKnobZone && g_slider_shown) {
                // The drag blocks until the button is released, drawing frames of its own.
                drag_slider_knob(kMenuKnobZone, screen_el(kMenuKnob), g_player_count_setting, screen_el(kMenuValue),
                                 kMenuElements);
            } else if (pressed && hit == 0 && chosen != 0) {
                if (chosen == kMenuNewGameZone) hide_players_slider();
                start_set_entry_frame(chosen, 1);
                chosen = 0;
                if (confirm_up) {
                    drop_confirm_button(kMenuConfirm, kMenuConfirmZone);
                    confirm_up = false;
                }
            }
        }
        return std::nullopt;
    };
    const auto after = [&](bool answered) {
        // Raises the button after a frame in which an entry is chosen and the button is down; on
        // the first frame this brings it up for new game. It is not raised on the answering frame,
        // which leads into the close.
        if (!answered && chosen != 0 && !confirm_up) {
            raise_confirm_button(kMenuConfirm, kMenuConfirmZone);
            confirm_up = true;
        }
    };
    const int32_t result =
        run_menu_screen({.name = "main_menu", .zone_count = kMenuZones, .element_count = kMenuElements,
                         .action = kMainMenuAction, .quit_answer = 4, .help_page = kHelpMainMenu,
                         .build = build_main_menu_screen,
                         .close = close_main_menu_screen},
                        step, after);
    plat::trace("main-menu", "%d players %d", result, g_player_count_setting.value);
    return result;
}

int32_t run_load_game_screen() {
    const auto step = [](int32_t hit, bool pressed) -> std::optional<int32_t> {
        show_slot_table_notice();
        // The right button is read directly, since the runner keeps it for the step; either way
        // the back button shows frame 2 and the screen answers 1.
        if ((pressed && hit == kLoadBackZone) || g_right_pressed) {
            screen_el(kLoadBack).frame = 2;
            screen_el(kLoadBack).dirty = 1;
            return 1;
        }
        if (pressed && hit >= kLoadFirstSlotZone && hit < kLoadFirstSlotZone + kSaveSlots) {
            const int32_t slot = hit - kLoadFirstSlotZone + 1;
            const int32_t state = g_save_slots.state[slot];
            // Empty slots do not answer; a damaged save is refused here, over
            // the load screen, which stays.
            if (state != kSaveSlotEmpty && check_saved_game(slot)) {
                g_start_load_slot = slot;
                g_load_requested = 1;
                ScreenElement& b = screen_el(kLoadFirstSlot + slot - 1);
                // The chosen slot's button shows frame state + 1 until the close hides it.
                b.frame = state + 1;
                b.dirty = 1;
                // The slot and the request flag are set before the answer, so the close already
                // sees them.
                return 0;
            }
        }
        return std::nullopt;
    };
    // A slot chosen: the busy cursor a moment over the slots before they
    // slide out (a wait of the close's own, which a quit ends).
    const auto close = [] {
        // The busy cursor appears only when a load was requested; a back goes straight to the
        // slide-out.
        if (g_load_requested) {
            show_busy_cursor();
            for (int32_t t = 0; t < kBusyTicks && !plat::quit_requested(); ++t) wait_timer_tick();
            show_normal_cursor();
            plat::trace("load-screen", "slot %d", g_start_load_slot);
        }
        close_load_game_screen();
    };
    const int32_t result =
        run_menu_screen({.name = "load_game", .zone_count = kLoadZones, .element_count = kLoadElements,
                         .action = kLoadAction, .quit_answer = 1, .help_page = kHelpLoadScreen,
                         .build = build_load_game_screen, .close = close},
                        step);
    return result;
}

int32_t run_show_player_screen(int32_t player) {
    // An out-of-range player gets no card and returns 0 at once.
    if (player < 1 || player > kMaxPlayers) return 0;
    plat::trace("player-card", "%d", player);
    run_card_screen(player, 0, kPlayerCardAction);
    return 0;
}

void run_player_turn_screen(int32_t player) {
    plat::trace("turn-card", "%d", player);
    if (player < 1 || player > kMaxPlayers) return;
    // The timer runs for the card's frames and is paused again once the card is gone.
    g_timer_paused = 0;
    // The hot-seat flag, the status panel flag and the cursor flag are saved and cleared for the
    // card, then restored after the fade-out.
    const int32_t hot_seat = g_hot_seat;
    const int32_t panel = g_game_link.status_panel_shown;
    const uint8_t cursor = g_cursor_enabled;
    g_hot_seat = 0;
    g_game_link.status_panel_shown = 0;
    g_cursor_enabled = 0;
    unblank_screen();
    // The start-menu palette and picture are put up and faded in under the card.
    load_palette(g_current_palette, kMainResourceFile, rsc::start_menu_palette);
    show_picture(kMainResourceFile, rsc::start_menu_picture);
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    int32_t team = g_player_team[player];
    if (team < 1 || team > kTeamCount) team = 0;
    // A player without a team still gets his card, without an emblem.
    run_card_screen(player, team > 0 ? team : 0, kTurnCardAction);
    g_timer_paused = 1;
    // Fades out before the saved flags return.
    fade_out_palette(kScreenFadeStep);
    g_hot_seat = hot_seat;
    g_game_link.status_panel_shown = panel;
    g_cursor_enabled = cursor;
}

void reset_start_menu_screens_words() {
    reset_to_zero(g_slider_shown);
    reset_to_zero(g_slot_font_widths);
}
