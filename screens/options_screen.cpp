/*
 * Runs the options screen reached from the hub: save and load slots, sound and help switches, the
 * CD volume knob, player buttons, texture quality and the missions switch, all placed from
 * options_layout. run_hub_options_screen hands kOptionsSpec to run_hub_screen, which draws with
 * draw_options_screen, runs step_options_screen as its step, and closes with close_options_screen;
 * clicks arrive at on_options_click by hotspot id. g_options_mode decides whether a slot click
 * saves or loads, and g_entry_slot is non-zero while a save name is being typed. A load is not
 * done in the click itself: on_options_click stores kLoadRequest + slot in g_text_entry_active and
 * ends the screen, and step_options_screen then carries out the load when it finds that value.
 */
#include "screens/options_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/behaviours.h"
#include "engine/cd_audio.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "screens/options_layout.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/save_games.h"
#include "world/save_slots.h"
#include "screens/start_setup.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

// on_options_click sets this to the mode zone id minus 4 (zone 5 gives 1, zone 6 gives 2), so
// kOptionsLoadMode and kOptionsSaveMode have to equal those values for show_mode and the placing
// of the mode buttons to agree.
int32_t g_options_mode = kOptionsSaveMode;

namespace {

namespace OL = options_layout;

// Indices for screen_el. Slot k's logo is kOptionsFirstLogo + k - 1, so slot 10's logo is element
// 16, and each of the four ten-wide ranges covers slots 1..10.
enum OptionsElement : int32_t {
    kOptionsQuit = 1,
    kOptionsOk = 2,
    kOptionsFirstInert = 3,
    kOptionsSecondInert = 4,
    kOptionsLoadButton = 5,
    kOptionsSaveButton = 6,
    kOptionsFirstLogo = 7,        // 7..16
    kOptionsFirstLogoArea = 17,   // 17..26
    kOptionsFirstName = 27,       // 27..36
    kOptionsFirstNameArea = 37,   // 37..46
    kOptionsDate = 47,
    kOptionsCdMusic = 48,
    kOptionsSoundEffects = 49,
    kOptionsRaceSound = 50,
    kOptionsVolumeKnob = 51,
    kOptionsOnlineHelp = 52,
    kOptionsControlsVisible = 53,
    kOptionsAddPlayer = 54,
    kOptionsRemovePlayer = 55,
    kOptionsChangePlayers = 56,
    kOptionsFirstQuality = 57,   // 57..59
    kOptionsMissions = 60,
};

// Hotspot ids of on_options_click.
enum OptionsZone : int32_t {
    // Zone ids match element ids only up to 6. After that, logo zones are 7..16 and name zones are
    // 17..26, and the following ids are packed with no gap, so the three quality zones are 38..40.
    kOptionsQuitZone = 1,
    kOptionsOkZone = 2,
    kOptionsLoadModeZone = 5,
    kOptionsSaveModeZone = 6,
    kOptionsFirstLogoZone = 7,
    kOptionsFirstNameZone = 17,
    kOptionsDateDayZone = 27,
    kOptionsDateMonthZone = 28,
    kOptionsCdMusicZone = 29,
    kOptionsSoundEffectsZone = 30,
    kOptionsRaceSoundZone = 31,
    kOptionsVolumeZone = 32,
    kOptionsOnlineHelpZone = 33,
    kOptionsControlsVisibleZone = 34,
    kOptionsAddPlayerZone = 35,
    kOptionsRemovePlayerZone = 36,
    kOptionsChangePlayersZone = 37,
    kOptionsFirstQualityZone = 38,
    kOptionsMissionsZone = 41,
};

constexpr int32_t kOptionsTextColour = 29;
constexpr int32_t kHeadingColour = 99;
// Above every slot number, so g_text_entry_active values 101..110 mean "load slot 1..10" and
// cannot be confused with an active entry; 103, for example, loads slot 3.
constexpr int32_t kLoadRequest = 100;

// Frame 2 shows a switch on and frame 1 off; switch_state reads any frame other than 2 as off.
int32_t switch_frame(int32_t on) { return on ? 2 : 1; }
int32_t switch_state(const ScreenElement& e) { return e.frame == 2 ? 1 : 0; }

// on_options_click calls on_switch only for the five setting switches, so the default case serves
// only kOptionsControlsVisible; the missions switch never reaches this function.
int32_t& setting_of_switch(int32_t element) {
    switch (element) {
    case kOptionsCdMusic: return g_config.cd_music;
    case kOptionsSoundEffects: return g_config.sound_effects;
    case kOptionsRaceSound: return g_config.race_sound_effects;
    case kOptionsOnlineHelp: return g_config.online_help;
    default: return g_config.controls_visible;
    }
}

void options_set_hotspot(int32_t id, const OL::Rect& r, int32_t active) {
    set_hotspot_rect(id, "options", r.x1, r.y1, r.x2, r.y2, active);
}

// A switch's hotspot is its picture one pixel in.
void set_switch_hotspot(int32_t id, const OL::Switch& s, int32_t active) {
    // For kCdMusic at 119,47 the hotspot is 120,48 to 135,63, inside the 17-pixel picture.
    set_hotspot_rect(id, s.label, s.x + 1, s.y + 1, s.x + OL::kToggleSize - 1, s.y + OL::kToggleSize - 1, active);
}

void place_switch(int32_t element, int32_t id, const OL::Switch& s, int32_t on) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, rsc::options_switch, 0);
    place_element(e, s.x, s.y, switch_frame(on), 1);
    make_toggle_button(e, id);
    // Switches click on and off with their own two samples.
    e.click_sample = kToggleSwitchClick;
}

void place_push_button(int32_t element, int32_t id, uint32_t sprites, int32_t x, int32_t y) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, x, y, 1, 1);
    make_push_button(e, id);
}

void place_select_button(int32_t element, int32_t id, uint32_t sprites, int32_t x, int32_t y, int32_t latched) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, x, y, 1, 1);
    make_select_button(e, id, latched);
}

// Marks the element dirty so the new latched look appears at the next redraw of dirty elements.
void set_select_latched(int32_t element, int32_t latched) {
    ScreenElement& e = screen_el(element);
    e.param[0] = latched;
    e.dirty = 1;
}

// Exactly one mode button ends up latched. Name hotspots are active only in save mode, so in load
// mode a slot reacts only through its logo.
void show_mode() {
    set_select_latched(kOptionsLoadButton, g_options_mode == kOptionsLoadMode);
    set_select_latched(kOptionsSaveButton, g_options_mode == kOptionsSaveMode);
    set_hotspots_active(g_options_mode == kOptionsSaveMode ? 1 : 0, kOptionsFirstNameZone,
                        kOptionsFirstNameZone + kSaveSlots - 1);
}

// Slots are numbered from 1. The state also serves directly as the logo's frame number.
int32_t slot_state(int32_t slot) { return g_save_slots.state[slot]; }

// Unhides the name because open_name_entry hides it while the edit box is drawn in its place. An
// empty slot shows an empty name rather than whatever the table holds.
void show_slot(int32_t slot) {
    ScreenElement& logo = screen_el(kOptionsFirstLogo + slot - 1);
    set_element_frame(logo, slot_state(slot));
    ScreenElement& name = screen_el(kOptionsFirstName + slot - 1);
    name.hidden = 0;
    set_element_text(name, slot_state(slot) == kSaveSlotEmpty ? "" : g_save_slots.name[slot]);
    name.dirty = 1;
}

// --- the save name entry ----------------------------------------------------------

int32_t g_entry_slot = 0;        // the slot whose name is typed, 0 none
// Set to 1 by cancel_name_entry and back to 0 by open_name_entry.
int32_t g_entry_cancelled = 0;

// Esc, or another button, puts the slot as it was.
void restore_slot_after_entry(int32_t slot) {
    if (slot < 1 || slot > kSaveSlots) return;
    set_edit_line(1, g_save_slots.name[slot]);
    draw_text_edit_lines(1, 1);
    show_slot(slot);
    g_entry_slot = 0;
}

void cancel_name_entry() {
    // The slot is read first because restore_slot_after_entry clears g_entry_slot.
    const int32_t slot = g_entry_slot;
    close_text_entry();
    erase_text_cursor();
    restore_slot_after_entry(slot);
    g_entry_cancelled = 1;
    plat::trace("options", "name entry of slot %d cancelled", slot);
}

void open_name_entry(int32_t slot) {
    g_entry_cancelled = 0;
    g_entry_slot = slot;
    // Logo x plus 37 lands on the name column, for example 125 + 37 = 162 = kSlotNameX[0]; y is
    // the slot's row plus kSlotNameDy.
    const int32_t x = OL::slot_logo_x(slot) + 37, y = OL::slot_y(slot) + OL::kSlotNameDy;
    ScreenElement& name = screen_el(kOptionsFirstName + slot - 1);
    name.hidden = kHiddenNoMessages;
    g_edit_line_count = 1;
    const char* old = slot_state(slot) == kSaveSlotEmpty ? "" : g_save_slots.name[slot];
    // A stored name longer than a new one may be is cut to it.
    char text[kSaveNameChars + 1];
    // text holds at most kSaveNameChars characters plus the terminator, so a longer stored name is
    // copied only up to that length.
    const size_t n = std::min(std::strlen(old), sizeof text - 1);
    std::memcpy(text, old, n);
    text[n] = 0;
    open_one_line_entry(EditBox{x, y, x + OL::kSlotNameWidth - 1, y + OL::kSlotNameHeight - 1}, text,
                        kEntryOwnerSaveSlot, slot, restore_slot_after_entry);
    // While typing, the logo shows frame 2 × team; save_slot switches it to the odd frame just
    // before it.
    set_element_frame(screen_el(kOptionsFirstLogo + slot - 1), 2 * g_current_team);
}

void save_slot(int32_t slot) {
    char name[kSaveNameChars + 1];
    // snprintf cuts the typed line to kSaveNameChars and always terminates it.
    std::snprintf(name, sizeof name, "%s", edit_line(1));
    set_element_frame(screen_el(kOptionsFirstLogo + slot - 1), 2 * g_current_team - 1);
    const int32_t saved = save_game(slot, name);
    plat::trace("options", "save slot %d \"%s\": %s", slot, name, saved ? "saved" : "not saved");
    // The slots show what the table holds now: a save that failed keeps the old slot.
    load_save_slot_table();
    for (int32_t s = 1; s <= kSaveSlots; ++s) show_slot(s);
}

// The screen is rendered before load_game runs. Afterwards the table is read again and the date
// element is refreshed from g_date, because a load can change that date.
void load_slot(int32_t slot) {
    render_screen_elements(kOptionsElements);
    const int32_t loaded = load_game(slot, 0);
    plat::trace("options", "load slot %d: %s", slot, loaded ? "loaded" : "not loaded");
    load_save_slot_table();
    show_slot(slot);
    set_element_date(screen_el(kOptionsDate), g_date);
}

void show_switch_again(int32_t element, const OL::Switch& s, int32_t on) {
    // Places the switch again only when its frame disagrees with the setting, so an unchanged
    // switch is not redrawn each step.
    if (screen_el(element).frame != switch_frame(on)) place_element(screen_el(element), s.x, s.y, switch_frame(on), 1);
}

// Special step of the runner: the switches the keys changed behind the
// screen's back, the name entry and a confirmed load.
void step_options_screen() {
    // The screen is on show: a slot table made again says so now.
    show_slot_table_notice();
    // While a name is being typed, the help switch is not redrawn, but the flag is still cleared.
    if (g_help_changed) {
        g_help_changed = 0;
        if (g_entry_slot == 0) show_switch_again(kOptionsOnlineHelp, OL::kOnlineHelp, g_config.online_help);
    }
    // F7 and F8 switch the sounds behind the screen's back.
    show_switch_again(kOptionsSoundEffects, OL::kSoundEffects, g_config.sound_effects);
    show_switch_again(kOptionsRaceSound, OL::kRaceSound, g_config.race_sound_effects);
    // The knob's place is the volume.
    const int32_t volume = screen_el(kOptionsVolumeKnob).x - OL::kKnobLeft;
    if (volume != g_config.cd_volume && volume >= 0 && volume <= kCdVolumeMax) {
        g_config.cd_volume = volume;
        apply_cd_volume_setting(volume);
    }

    if (g_entry_slot != 0) {
        const int32_t slot = g_entry_slot;
        // The entry tick works with a single edit line; the previous line count is put back
        // afterwards.
        const int32_t lines = g_edit_line_count;
        g_edit_line_count = 1;
        run_owned_text_entry_tick(kSaveNameChars);
        g_edit_line_count = lines;
        // The entry has ended. It saves only when g_screen_refresh is 0; otherwise it is treated
        // as cancelled. In both cases g_entry_slot and g_screen_refresh are cleared.
        if (g_text_entry_active == 0) {
            g_entry_slot = 0;
            if (g_screen_refresh == 0) save_slot(slot);
            else plat::trace("options", "name entry of slot %d cancelled", slot);
            g_screen_refresh = 0;
        }
    } else if (g_text_entry_active > kLoadRequest && g_text_entry_active <= kLoadRequest + kSaveSlots) {
        const int32_t slot = g_text_entry_active - kLoadRequest;
        g_text_entry_active = 0;
        load_slot(slot);
    }
}

// The plan run_hub_screen follows: this screen's draw, close and step functions, its element and
// hotspot counts, and the trace name "options".
const HubScreenPlan kOptionsSpec = {
    draw_options_screen, close_options_screen, kOptionsElements, kOptionsHotspots, HubSide::callbacks,
    TickWait::tick_or_key, HubRedraw::without_follow_on_or_new_turn, step_options_screen, 0, "options",
};

// Labels are drawn into the work buffer before save_screen_background, so they become part of the
// saved background and are not elements.
void draw_texts() {
    for (const OL::Switch* s : {&OL::kCdMusic, &OL::kSoundEffects, &OL::kRaceSound, &OL::kOnlineHelp,
                               &OL::kControlsVisible, &OL::kMissions})
        draw_text_coloured(kOptionsTextColour, s->label_x, s->label_y, 0, s->label, kStyleLeft, 0, 0);
    draw_text_coloured(kHeadingColour, OL::kQualityX, 46, 0, "Texture quality", kStyleLeft, 0, 0);
    draw_text_coloured(kHeadingColour, OL::kQualityX, 56, 0, "in race", kStyleLeft, 0, 0);
}

void ask_quit() {
    // Returns without doing anything if the box is declined. On confirm, every leave flag,
    // including the optional one g_active_leave_flag points to, is set along with g_screen_done.
    if (!show_message_box("Quit", "Korvanta ?", "")) return;
    plat::trace("options", "quit");
    g_quit_requested = 1;
    g_site_leave = 1;
    g_hq_leave = 1;
    if (g_active_leave_flag) *g_active_leave_flag = 1;
    g_screen_done = 1;
}

void ask_remove_player() {
    // A turn position outside 1..kMaxPlayers falls back to 1 before g_turn_order is indexed.
    const int32_t position = g_turn_position >= 1 && g_turn_position <= kMaxPlayers ? g_turn_position : 1;
    char line2[32], line3[64];
    std::snprintf(line2, sizeof line2, "player %d ?", g_turn_order[position]);
    const char* team = has_current_team() ? g_teams[g_current_team].name : "";
    // The team name is capped at 40 characters, so "(Team: " plus name plus ")" needs at most 49
    // bytes of the 64.
    std::snprintf(line3, sizeof line3, "(Team: %.40s)", team);
    if (!show_message_box("Do you really want to remove", line2, line3)) return;
    remove_current_player();
    // The player buttons are redrawn because removing a player can change which of them are
    // active.
    draw_options_player_buttons();
}

void choose_quality(int32_t quality) {
    const int32_t old = g_config.texture_quality;
    // The old button is unlatched only if the stored quality is a valid 1..3 and differs from the
    // new one; the new one is then latched, so choosing the current quality again changes nothing.
    if (old >= 1 && old <= 3 && old != quality) set_select_latched(kOptionsFirstQuality + old - 1, 0);
    g_config.texture_quality = quality;
    set_select_latched(kOptionsFirstQuality + quality - 1, 1);
}

void on_switch(int32_t element) {
    const int32_t on = switch_state(screen_el(element));
    // The setting follows the switch's frame before any side effect. With g_cd_audio_off, CD music
    // is still stored but nothing plays or stops.
    setting_of_switch(element) = on;
    switch (element) {
    case kOptionsCdMusic:
        if (g_cd_audio_off) break;
        if (on) {
            const int32_t track = g_cd_track;
            g_cd_track = 255;   // forgotten, so the same track plays again
            play_cd_track(track);
        } else {
            stop_cd_audio();
        }
        break;
    case kOptionsSoundEffects:
        if (!on) stop_all_channels();
        break;
    case kOptionsOnlineHelp:
        // Turning help off ends help pointer mode only if it is running; turning it on opens the
        // help popup.
        if (on) show_help_popup();
        else if (g_help_pointer_mode) end_help_pointer_mode();
        break;
    default: break;
    }
}

void press_missions() {
    ScreenElement& t = screen_el(kOptionsMissions);
    // Acts only when the click has left the switch on (frame 2). The screen is redrawn first, so
    // the box opens over the current state, and the switch is then reset to off, both in its frame
    // and in param[0].
    if (t.frame != 2) return;
    redraw_all_dirty_elements(kOptionsElements);
    open_missions_box();
    set_element_frame(t, 1);
    t.param[0] = 0;
    t.dirty = 1;
}

} // namespace

int32_t run_hub_options_screen(uint32_t picture, int32_t code) {
    // Clears any load request or entry left from an earlier visit before the screen runs.
    g_text_entry_active = 0;
    g_entry_slot = 0;
    return run_hub_screen(kOptionsSpec, picture, code);
}

void draw_options_player_buttons() {
    struct PlayerButton {
        int32_t element, id;
        OL::Rect rect;
        bool active;
    };
    // Add stays active while g_players_left is below kMaxPlayers. Remove and change need
    // g_player_count above 1. An inactive button shows frame 3 as a static image with its hotspot
    // off.
    const PlayerButton buttons[3] = {
        // A race weekend counts only those who take part in g_player_count.
        {kOptionsAddPlayer, kOptionsAddPlayerZone, OL::kAddPlayer, g_players_left < kMaxPlayers},
        {kOptionsRemovePlayer, kOptionsRemovePlayerZone, OL::kRemovePlayer, g_player_count > 1},
        {kOptionsChangePlayers, kOptionsChangePlayersZone, OL::kChangePlayers, g_player_count > 1},
    };
    for (const PlayerButton& b : buttons) {
        options_set_hotspot(b.id, b.rect, b.active ? 1 : 0);
        ScreenElement& e = screen_el(b.element);
        place_element(e, b.rect.x1, b.rect.y1, b.active ? 1 : 3, 1);
        if (b.active) make_push_button(e, b.id);
        else make_static_image(e);
    }
}

void draw_options_screen(uint32_t picture, int32_t /*element_count*/) {
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    load_save_slot_table();
    // Every hotspot is switched off first, so only the ones set below are live on this screen.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    options_set_hotspot(kOptionsQuitZone, OL::kQuit, 1);
    options_set_hotspot(kOptionsOkZone, OL::kOk, 1);
    options_set_hotspot(kOptionsLoadModeZone, OL::kLoadMode, 1);
    options_set_hotspot(kOptionsSaveModeZone, OL::kSaveMode, 1);
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) {
        const int32_t x = OL::slot_logo_x(slot), y = OL::slot_y(slot);
        // Logo hotspots are 30 wide. The bottom comes from slot_logo_bottom: row 0 ends at 192,
        // row 1 at 226, while rows 3 and 4 use the fixed 295 and 328.
        set_hotspot_rect(kOptionsFirstLogoZone + slot - 1, "slot", x, y, x + 29, OL::slot_logo_bottom(slot), 1);
        options_set_hotspot(kOptionsFirstNameZone + slot - 1, OL::slot_name_rect(slot),
                            g_options_mode == kOptionsSaveMode);
    }
    // When sound is unavailable, the two sound switches are still drawn but their hotspots are
    // inactive.
    const bool sound = g_sound_unavailable == 0;
    set_switch_hotspot(kOptionsCdMusicZone, OL::kCdMusic, 1);
    set_switch_hotspot(kOptionsSoundEffectsZone, OL::kSoundEffects, sound);
    set_switch_hotspot(kOptionsRaceSoundZone, OL::kRaceSound, sound);
    set_switch_hotspot(kOptionsOnlineHelpZone, OL::kOnlineHelp, 1);
    set_switch_hotspot(kOptionsControlsVisibleZone, OL::kControlsVisible, 1);
    set_switch_hotspot(kOptionsMissionsZone, OL::kMissions, 1);
    for (int32_t q = 0; q < 3; ++q)
        set_hotspot_rect(kOptionsFirstQualityZone + q, "texture quality", OL::kQualityX, OL::kQualityY[q],
                         OL::kQualityX + OL::kQualityWidth - 1, OL::kQualityY[q] + OL::kQualityHeight - 1, 1);

    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    load_sprite_set(g_text_cursor_element, rsc::options_text_cursor, 0);

    place_push_button(kOptionsQuit, kOptionsQuitZone, rsc::options_quit_button, OL::kQuit.x1, OL::kQuit.y1);
    place_push_button(kOptionsOk, kOptionsOkZone, rsc::options_ok_button, OL::kOk.x1, OL::kOk.y1);
    make_click_area(screen_el(kOptionsFirstInert), kInert);
    make_click_area(screen_el(kOptionsSecondInert), kInert);
    place_select_button(kOptionsLoadButton, kOptionsLoadModeZone, rsc::options_load_mode, OL::kLoadMode.x1,
                        OL::kLoadMode.y1, g_options_mode == kOptionsLoadMode);
    place_select_button(kOptionsSaveButton, kOptionsSaveModeZone, rsc::options_save_mode, OL::kSaveMode.x1,
                        OL::kSaveMode.y1, g_options_mode == kOptionsSaveMode);
    // The slots' pictures are one set: read into the first slot's, lent to
    // the others.
    const ScreenElement& pictures = screen_el(kOptionsFirstLogo);
    // Only slot 1 reads the pictures, from the user resource file. The other slots share that set
    // with clipping off, so freeing the frames here depends on that one owner.
    for (int32_t slot = 1; slot <= kSaveSlots; ++slot) {
        ScreenElement& logo = screen_el(kOptionsFirstLogo + slot - 1);
        if (slot == 1) {
            load_sprite_set_from(logo, g_resource_files[kUserResourceFile], rsc::save_slot_pictures, 0);
        } else {
            share_sprite_set(logo, pictures);
            logo.clipped = 0;
        }
        // The slot's state chooses the logo frame, as in show_slot.
        place_element(logo, OL::slot_logo_x(slot), OL::slot_y(slot), slot_state(slot), 1);
        make_static_image(logo);
        make_click_area(screen_el(kOptionsFirstLogoArea + slot - 1), kOptionsFirstLogoZone + slot - 1);
        ScreenElement& name = screen_el(kOptionsFirstName + slot - 1);
        place_element(name, OL::kSlotNameX[OL::slot_column(slot)], OL::slot_y(slot) + OL::kSlotNameDy, 1, 0);
        make_text_element(name, OL::kSlotNameWidth, OL::kSlotNameHeight, kStyleLeft);
        show_slot(slot);
        make_click_area(screen_el(kOptionsFirstNameArea + slot - 1), kOptionsFirstNameZone + slot - 1);
    }
    ScreenElement& date = screen_el(kOptionsDate);
    place_element(date, OL::kDateX, OL::kDateY, 1, 0);
    make_date_advance_text(date, OL::kDateWidth, 8, 6, kOptionsDateDayZone, kOptionsDateMonthZone);
    set_element_date(date, g_date);
    place_switch(kOptionsCdMusic, kOptionsCdMusicZone, OL::kCdMusic, g_config.cd_music);
    place_switch(kOptionsSoundEffects, kOptionsSoundEffectsZone, OL::kSoundEffects, g_config.sound_effects);
    place_switch(kOptionsRaceSound, kOptionsRaceSoundZone, OL::kRaceSound, g_config.race_sound_effects);
    ScreenElement& knob = screen_el(kOptionsVolumeKnob);
    load_sprite_set(knob, rsc::options_volume_knob, 0);
    // The knob starts at kKnobLeft plus the stored volume. The slider is limited to volume
    // 0..kCdVolumeMax, and the 13-by-30 hotspot starts where the knob stands.
    const int32_t knob_x = OL::kKnobLeft + g_config.cd_volume;
    place_element(knob, knob_x, OL::kKnobY, 1, 1);
    make_horizontal_slider(knob, kOptionsVolumeZone, OL::kKnobLeft, OL::kKnobLeft + kCdVolumeMax);
    set_hotspot_rect(kOptionsVolumeZone, "CD volume", knob_x, OL::kKnobY, knob_x + 12, OL::kKnobY + 29, 1);
    place_switch(kOptionsOnlineHelp, kOptionsOnlineHelpZone, OL::kOnlineHelp, g_config.online_help);
    place_switch(kOptionsControlsVisible, kOptionsControlsVisibleZone, OL::kControlsVisible, g_config.controls_visible);
    load_sprite_set(screen_el(kOptionsAddPlayer), rsc::options_add_player, 0);
    load_sprite_set(screen_el(kOptionsRemovePlayer), rsc::options_remove_player, 0);
    load_sprite_set(screen_el(kOptionsChangePlayers), rsc::options_change_players, 0);
    draw_options_player_buttons();
    const uint32_t quality[3] = {rsc::options_quality_1, rsc::options_quality_2, rsc::options_quality_3};
    for (int32_t q = 0; q < 3; ++q)
        place_select_button(kOptionsFirstQuality + q, kOptionsFirstQualityZone + q, quality[q], OL::kQualityX,
                            OL::kQualityY[q], g_config.texture_quality == q + 1);
    // The missions switch always starts off whatever happened last time, because press_missions
    // resets it after each use.
    place_switch(kOptionsMissions, kOptionsMissionsZone, OL::kMissions, 0);

    // The picture, labels and background are prepared only after every element is set up; then all
    // dirty elements are drawn once and the frame is presented.
    reset_mouse_state();
    load_picture(g_work_buffer, kMainResourceFile, picture);
    draw_texts();
    save_screen_background();
    redraw_all_dirty_elements(kOptionsElements);
    present_screen();
    show_normal_cursor();
    redraw_mouse_cursor();
    plat::trace("options", "mode %d", g_options_mode);
}

void on_options_click(ScreenElement* /*element*/, int32_t id) {
    // Covers logo zones 7..16 and name zones 17..26. In save mode either kind opens the entry for
    // that slot, for example name zone 19 gives slot 3.
    const bool slot_id = id >= kOptionsFirstLogoZone && id < kOptionsFirstNameZone + kSaveSlots;
    if (slot_id && g_options_mode == kOptionsSaveMode) {
        // A click into the name being typed moves the entry's cursor.
        if (g_entry_slot != 0) return;
        if (!show_message_box("", "Save game ?", "")) return;
        open_name_entry(id >= kOptionsFirstNameZone ? id - kOptionsFirstNameZone + 1 : id - kOptionsFirstLogoZone + 1);
        return;
    }
    // In load mode only logos reach here, because name hotspots are off. Empty slots ignore the
    // click; after confirmation the logo shows the next frame and the screen ends with the load
    // request.
    if (slot_id && id < kOptionsFirstNameZone) {
        const int32_t slot = id - kOptionsFirstLogoZone + 1;
        if (slot_state(slot) == kSaveSlotEmpty) return;
        if (!show_message_box("", "Load game ?", "")) return;
        set_element_frame(screen_el(kOptionsFirstLogo + slot - 1), slot_state(slot) + 1);
        g_text_entry_active = kLoadRequest + slot;
        g_screen_done = 1;
        return;
    }
    // Any click outside the slots first cancels an open name entry, restoring the slot.
    if (g_entry_slot != 0) cancel_name_entry();
    switch (id) {
    case kOptionsQuitZone: ask_quit(); break;
    case kOptionsOkZone: g_screen_done = 1; break;
    case kOptionsLoadModeZone:
    case kOptionsSaveModeZone:
        g_options_mode = id - 4;
        show_mode();
        break;
    case kOptionsDateDayZone:
    // Clicking a date zone shows the date held in g_date again.
    case kOptionsDateMonthZone: set_element_date(screen_el(kOptionsDate), g_date); break;
    case kOptionsCdMusicZone: on_switch(kOptionsCdMusic); break;
    case kOptionsSoundEffectsZone: on_switch(kOptionsSoundEffects); break;
    case kOptionsRaceSoundZone: on_switch(kOptionsRaceSound); break;
    case kOptionsVolumeZone:
        // The knob has been let go; the same knob-to-volume rule as in step_options_screen
        // applies, without its range check.
        g_config.cd_volume = screen_el(kOptionsVolumeKnob).x - OL::kKnobLeft;
        apply_cd_volume_setting(g_config.cd_volume);
        break;
    case kOptionsOnlineHelpZone: on_switch(kOptionsOnlineHelp); break;
    case kOptionsControlsVisibleZone: on_switch(kOptionsControlsVisible); break;
    case kOptionsAddPlayerZone: add_player_in_game(); break;
    case kOptionsRemovePlayerZone: ask_remove_player(); break;
    case kOptionsChangePlayersZone:
        change_players_in_game(2);
        // The palette is faded back in after the player change.
        fade_in_palette(kScreenFadeStep);
        break;
    case kOptionsFirstQualityZone:
    case kOptionsFirstQualityZone + 1:
    case kOptionsFirstQualityZone + 2: choose_quality(id - kOptionsFirstQualityZone + 1); break;
    case kOptionsMissionsZone: press_missions(); break;
    default: break;
    }
}

void close_options_screen(uint32_t /*picture*/) {
    // Closes an entry that is still open. Cursor, font and element frames are then freed, with the
    // counts each set was loaded with.
    if (g_entry_slot != 0) {
        close_text_entry();
        g_entry_slot = 0;
    }
    free_element_frames(g_text_cursor_element, 1);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

// Clears both entry words back to 0.
void reset_options_screen_words() {
    reset_to_zero(g_entry_cancelled);
    reset_to_zero(g_entry_slot);
}
