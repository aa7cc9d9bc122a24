/*
 * Runs the set-up screen's two overlay panels. The track presets panel stores the shown set-up for
 * the toggled tracks, or loads or deletes one track's preset. The named set-ups panel loads a slot
 * or saves the set-up under a name typed into it. Opening flushes the set-up's pending marks,
 * copies the work and background buffers, freezes the set-up's elements and hotspots and builds
 * the panel's controls from kPresetsPanel up. Closing puts back the copied rectangle, thaws the
 * set-up and clears those elements. Clicks come through on_preset_panel_click, a typed name is
 * finished by run_setup_name_entry, and g_panel and g_naming_slot are the state that every
 * function here checks.
 */
#include "race/setup_presets_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/behaviours.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/text_log.h"
#include "engine/keyboard.h"
#include "engine/frame_cycle.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text_entry.h"
#include "engine/video.h"
#include "engine/main_state.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/screen_controls.h"
#include "race/screen_paint.h"
#include "race/setup_presets_panel_layout.h"
#include "race/setup_screen.h"
#include "world/car_usable.h"
#include "world/player_tables.h"
#include "world/season.h"
#include "world/setup_presets.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace {

// The panel's words kept in one record, reached through the references below. Their defaults are
// save mode for both panels, track 1 and no slot being named.
struct SetupPresetsPanelWords {
    int32_t track_preset_mode = 1;
    int32_t named_setup_mode = 1;
    int32_t preset_track = 1;
    int32_t naming_slot = 0;
};
SetupPresetsPanelWords g_setup_presets_panel_record;

} // namespace

// These references alias the record's fields, so reset_setup_presets_panel_record also resets what
// every user of these globals sees.
int32_t& g_track_preset_mode = g_setup_presets_panel_record.track_preset_mode;
int32_t& g_named_setup_mode = g_setup_presets_panel_record.named_setup_mode;
int32_t& g_preset_track = g_setup_presets_panel_record.preset_track;
int32_t& g_naming_slot = g_setup_presets_panel_record.naming_slot;

namespace {

namespace PR = presets_layout;

// The length of busy_pause, counted in plat::now_ticks units.
constexpr int32_t kBusyTicks = 35;
constexpr int32_t kEntryMark = 54;
// The set-up's hotspots frozen while a panel is open, and the panel's own.
constexpr int32_t kSetupZonesFrozen = 53, kPanelZonesLast = 120;
// Elements of the panel, after the set-up's own: the painted panel, the
// map, the buttons, the toggles, the track rows, the names and the dates.
enum PresetsElement : int32_t {
    kPresetsPanel = kSetupOwnElements + 1,   // 90
    kPresetsMap,                             // 91
    kPresetsButtons,                         // 92 .. 96: OK, cancel, SAVE, LOAD, delete / close, SAVE, LOAD
    kPresetsToggles = kPresetsButtons + 5,   // 97 ..: the tracks' (17) or the slots' (20)
    kPresetsRows = kPresetsToggles + 20,     // 117 .. 133: the track rows
    kPresetsNames = kPresetsRows + 17,       // 134 .. 153
    kPresetsDates = kPresetsNames + 20,      // 154 .. 170
};
// Keeps the last date element within the screen's element table.
static_assert(kPresetsDates + kTrackCount - 1 <= kSetupElements);
constexpr int32_t kMapX = 335, kMapY = 289;
// Track t's map is at the first map's resource plus (t - 1) strides; for track 3 that is the first
// plus 15432.
constexpr uint32_t kTrackMapStride = 7716;   // the maps of tracks 1..17 follow each other

int32_t g_panel = 0;   // 0 closed, 1 track presets, 2 named set-ups
// Indexed by track number: 1 marks a track that an OK in save mode stores the set-up to.
int32_t g_toggles[kTrackPresetCount] = {};
// Full-screen copies of the buffers taken at opening. Closing puts back only the panel's rectangle
// from them, and only when they hold a whole screen.
std::vector<uint8_t> g_saved_work, g_saved_background, g_panel_picture;
// The slot names as the panel shows them, copied from the stored names. The name elements draw
// from these buffers.
char g_presets_names[kNamedSetupCount][kNamedSetupNameBytes];
// Each track's preset date as the load mode shows it, two-digit day and month and four-digit year
// joined by dots, or empty. The date elements draw from these buffers, so a refill followed by a
// dirty mark redraws them.
char g_dates[kTrackPresetCount][16];
// The set-up's elements' hidden words and hotspots' active flags as the
// panel found them.
int32_t g_frozen_hidden[kSetupOwnElements + 1] = {};
int32_t g_frozen_active[kSetupZonesFrozen + 1] = {};

// A test run's track, else the race's; anything outside 1..kTrackCount falls back to track 1.
int32_t presets_race_track() {
    const int32_t t = g_test_run ? g_test_track : g_race_number;
    return t >= 1 && t <= kTrackCount ? t : 1;
}

// Null when the player or the set-up's car is out of range; the store and the load are then
// skipped.
CarSetup* shown_car() {
    const int32_t p = current_player_id();
    if (p < 1 || p > kMaxPlayers || g_setup_car < 1 || g_setup_car > kCarsPerPlayer) return nullptr;
    return &g_car_setups[p][g_setup_car];
}

// Copies a box between two full-screen buffers at the same offsets, row by row; row y, column x
// starts at y * kScreenWidth + x.
void copy_rect(const PR::Box& b, const uint8_t* from, uint8_t* to) {
    for (int32_t y = b.y; y < b.y + b.h; ++y) {
        const size_t at = static_cast<size_t>(y) * kScreenWidth + b.x;
        std::memcpy(to + at, from + at, static_cast<size_t>(b.w));
    }
}

// Frees, makes inert and unhides every element from the panel's first to the last set-up element,
// so each opening starts from bare elements and a close leaves none behind.
void clear_panel_elements() {
    for (int32_t i = kPresetsPanel; i <= kSetupElements; ++i) {
        free_element_frames(screen_el(i), screen_el(i).frame_count);
        make_click_area(screen_el(i), kInert);
        screen_el(i).hidden = 0;
    }
}

// What the set-up has still to show (the released button that opened the
// panel) is shown before the panel keeps the screen behind it.
void show_setup_marks_now() {
    // Every dirty element is erased before any is drawn, so overlapping elements cannot wipe each
    // other. The cursor goes into the work buffer before the present and comes out after, so the
    // presented areas show it.
    g_cursor_enabled = 0;
    for (int32_t i = 1; i <= kSetupOwnElements; ++i)
        if (screen_el(i).dirty) send_erase_message(screen_el(i));
    for (int32_t i = 1; i <= kSetupOwnElements; ++i)
        if (screen_el(i).dirty) send_draw_message(screen_el(i));
    draw_cursor_into_work_buffer();
    for (int32_t i = 1; i <= kSetupOwnElements; ++i)
        if (screen_el(i).dirty) {
            send_present_message(screen_el(i));
            screen_el(i).dirty = 0;
        }
    remove_cursor_from_work_buffer();
    g_cursor_enabled = 1;
}

// The set-up behind the panel neither reacts nor draws while it is open.
void freeze_setup(bool frozen) {
    // Freezing saves each hidden word and stops the element's messages; thawing puts the saved
    // words back. The calls must alternate: a second freeze would save the frozen words over the
    // real ones.
    for (int32_t i = 1; i <= kSetupOwnElements; ++i) {
        ScreenElement& e = screen_el(i);
        if (frozen) {
            g_frozen_hidden[i] = e.hidden;
            e.hidden = kHiddenNoMessages;
        } else {
            e.hidden = g_frozen_hidden[i];
        }
    }
    // Hotspots 1..kSetupZonesFrozen get the same save and restore of their active flags.
    for (int32_t z = 1; z <= kSetupZonesFrozen; ++z) {
        if (frozen) g_frozen_active[z] = g_screen_hotspots[z].active;
        g_screen_hotspots[z].active = frozen ? 0 : g_frozen_active[z];
    }
}

// A caption button of the panel's modes, latched when its mode is on.
void make_mode_button(int32_t element, const PR::Box& box, int32_t id, const char* caption) {
    // The caption is drawn 6 px below the box's top across its width.
    make_caption_button(place_control(element, rsc::presets_mode_caption, box, id), id, 0, caption, box.x,
                        box.y + 6, box.w, kCaptionFontD, 1);
}

// first is the SAVE button and first + 1 the LOAD button. With save false, SAVE gets (true ==
// false) = 0 and LOAD gets (false == false) = 1.
void latch_mode_buttons(int32_t first, bool save) {
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& e = screen_el(first + k);
        e.param[0] = (k == 0) == save ? 1 : 0;
        mark_element_dirty(e);
    }
}

// The delete button is off in save mode: its off look, no zone.
void show_delete_button(bool live) {
    ScreenElement& e = screen_el(kPresetsButtons + 4);
    // Live: a push button on the delete zone with frame 1. Otherwise a plain picture with frame 3
    // and its zone switched off.
    if (live) make_push_button(e, kPresetsDeleteZone);
    else make_picture_element(e);
    set_element_frame(e, live ? 1 : 3);
    g_screen_hotspots[kPresetsDeleteZone].active = live ? 1 : 0;
}

PR::Box track_row(int32_t t) { return {PR::row_x(t), PR::row_y(t), PR::kRowWidth, PR::kRowHeight}; }
PR::Box track_toggle(int32_t t) { return {PR::row_x(t) + PR::kToggleDx, PR::row_y(t) + 3, PR::kToggleSize, PR::kToggleSize}; }
// The slot's hotspot spans its toggle and its text, so a click on the name also picks the slot.
PR::Box slot_box(int32_t s) { return {PR::slot_x(s), PR::slot_y(s), PR::kSlotTextDx + PR::kSlotTextWidth, PR::kSlotToggle}; }

// The panel's controls for its mode: in save mode the tracks' toggles (the
// chosen ones on), in load mode the dates and the chosen track's row lit.
void show_panel_mode() {
    // Save mode shows the tracks' toggles and their store zones. Load mode lights only
    // g_preset_track's row, turns on the load zones and fills the dates of the presets in use.
    if (g_panel == 1) {
        const bool save = g_track_preset_mode == 1;
        latch_mode_buttons(kPresetsButtons + 2, save);
        show_delete_button(!save);
        for (int32_t t = 1; t <= kTrackCount; ++t) {
            ScreenElement& toggle = screen_el(kPresetsToggles + t - 1);
            toggle.hidden = save ? 0 : kHiddenNoMessages;
            set_element_frame(toggle, g_toggles[t] ? 2 : 1);
            g_screen_hotspots[kPresetsFirstStoreTrackZone + t - 1].active = save ? 1 : 0;
            ScreenElement& row = screen_el(kPresetsRows + t - 1);
            const int32_t lit = !save && t == g_preset_track ? 1 : 0;
            row.param[0] = row.param[1] = lit;
            mark_element_dirty(row);
            g_screen_hotspots[kPresetsFirstLoadTrackZone + t - 1].active = save ? 0 : 1;
            const CarSetupPreset& p = g_track_presets[t];
            if (!save && p.in_use)
                std::snprintf(g_dates[t], sizeof g_dates[t], "%02d.%02d.%04d", p.date.day, p.date.month, p.date.year);
            else g_dates[t][0] = '\0';
            mark_element_dirty(screen_el(kPresetsDates + t - 1));
        }
    } else if (g_panel == 2) {
        // In the named panel SAVE sits at buttons + 1, and a slot's toggle is on when the slot is
        // in use or being named.
        latch_mode_buttons(kPresetsButtons + 1, g_named_setup_mode == 1);
        for (int32_t s = 1; s <= kNamedSetupCount; ++s)
            set_element_frame(screen_el(kPresetsToggles + s - 1),
                              g_named_setups[s - 1].in_use != 0 || s == g_naming_slot ? 2 : 1);
    }
}

// The help of the set-up's page: the track presets, a named set-up to load
// or to save, or the set-up itself once the panel is closed.
void show_panel_help() {
    // Page 2 for the track presets, 1 for the named set-ups, 0 when closed; the subpage is 1 in
    // the named load mode, else 2.
    g_setup_screen_page = g_panel == 1 ? 2 : g_panel == 2 ? 1 : 0;
    g_setup_screen_subpage = g_named_setup_mode == 2 ? 1 : 2;
    set_screen_help("SETUP1.HLP");
}

// The panel drawn whole again for its mode: the dates lie where the save
// mode's toggles were.
void paint_panel() {
    // The panel's picture goes into both buffers, so elements that redraw from the background show
    // the panel under them; then every panel element is marked for drawing.
    copy_rect(PR::kPanel, g_panel_picture.data(), g_work_buffer);
    copy_rect(PR::kPanel, g_panel_picture.data(), g_background_buffer);
    show_panel_mode();
    for (int32_t i = kPresetsPanel; i <= kSetupElements; ++i) mark_element_dirty(screen_el(i));
}

void build_track_presets_controls() {
    // The delete button is only placed here; show_delete_button gives it its zone, and only in
    // load mode.
    const struct {
        uint32_t sprites;
        const PR::Box& box;
        int32_t id;
    } pushes[3] = {{rsc::presets_ok_button, PR::kOk, kPresetsOkZone},
                   {rsc::presets_cancel_button, PR::kCancel, kPresetsCancelZone},
                   {rsc::presets_delete_button, PR::kDelete, kPresetsDeleteZone}};
    // Only OK and cancel are made push buttons at once.
    for (int32_t k = 0; k < 2; ++k) make_push_button(place_control(kPresetsButtons + k, pushes[k].sprites, pushes[k].box, pushes[k].id), pushes[k].id);
    place_control(kPresetsButtons + 4, pushes[2].sprites, pushes[2].box, pushes[2].id);
    make_mode_button(kPresetsButtons + 2, PR::kSaveCaption, kPresetsSaveZone, "SAVE");
    make_mode_button(kPresetsButtons + 3, PR::kLoadCaption, kPresetsLoadZone, "LOAD");
    for (int32_t t = 1; t <= kTrackCount; ++t) {
        make_toggle_button(place_control(kPresetsToggles + t - 1, rsc::presets_track_toggle, track_toggle(t),
                                               kPresetsFirstStoreTrackZone + t - 1),
                           kPresetsFirstStoreTrackZone + t - 1);
        make_hover_button(place_control(kPresetsRows + t - 1, rsc::presets_row_outline, track_row(t),
                                              kPresetsFirstLoadTrackZone + t - 1),
                          kPresetsFirstLoadTrackZone + t - 1);
        // The name stops 6 px short of the toggle column; the date starts at that column, where
        // the save mode's toggle stands.
        place_screen_text(kPresetsNames + t - 1, PR::row_x(t) + 2, PR::row_y(t) + 6, PR::kToggleDx - 6, g_tracks[t].name);
        place_screen_text(kPresetsDates + t - 1, PR::row_x(t) + PR::kToggleDx, PR::row_y(t) + 6, 83, g_dates[t]);
    }
    ScreenElement& map = screen_el(kPresetsMap);
    // The map is always that of the race's track, not of the lit row.
    load_sprite_set(map, rsc::presets_track_map_t01 + kTrackMapStride * static_cast<uint32_t>(presets_race_track() - 1), 0);
    make_picture_element(map);
    place_element(map, kMapX, kMapY, 1, 1);
    set_element_frame(map, 1);
}

void build_named_setups_controls() {
    // Close, SAVE and LOAD take buttons + 0, + 1 and + 2, unlike the track panel, where SAVE is +
    // 2.
    make_push_button(place_control(kPresetsButtons, rsc::presets_close_button, PR::kClose, kPresetsCloseZone), kPresetsCloseZone);
    make_mode_button(kPresetsButtons + 1, PR::kNamedSave, kPresetsNamedSaveZone, "SAVE");
    make_mode_button(kPresetsButtons + 2, PR::kNamedLoad, kPresetsNamedLoadZone, "LOAD");
    for (int32_t s = 1; s <= kNamedSetupCount; ++s) {
        ScreenElement& toggle = screen_el(kPresetsToggles + s - 1);
        load_sprite_set(toggle, rsc::presets_slot_toggle, 0);
        place_element(toggle, PR::slot_x(s), PR::slot_y(s), 1, 1);
        make_toggle_button(toggle, kPresetsFirstSlotZone + s - 1);
        set_box_hotspot(kPresetsFirstSlotZone + s - 1, slot_box(s), 1);
        std::snprintf(g_presets_names[s - 1], sizeof g_presets_names[s - 1], "%s", named_setup_name(s - 1));
        place_screen_text(kPresetsNames + s - 1, PR::slot_x(s) + PR::kSlotTextDx, PR::slot_y(s) + PR::kSlotTextDy,
                          PR::kSlotTextWidth, g_presets_names[s - 1]);
    }
}

// The set-up's pending marks are shown before the buffers are copied, so the copies hold them. The
// panel's picture loads into a zeroed full-screen buffer, and the set-up is frozen before the
// panel's elements are cleared and rebuilt.
void open_panel(int32_t panel, uint32_t picture) {
    show_busy_cursor();
    show_setup_marks_now();
    g_preset_track = presets_race_track();
    g_saved_work.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    g_saved_background.assign(g_background_buffer, g_background_buffer + kScreenBytes);
    g_panel_picture.assign(kScreenBytes, 0);
    load_picture(g_panel_picture.data(), kMainResourceFile, picture);
    g_panel = panel;
    freeze_setup(true);
    clear_panel_elements();
    make_present_only_element(screen_el(kPresetsPanel), PR::kPanel.x, PR::kPanel.y, PR::kPanel.w, PR::kPanel.h);
    if (panel == 1) {
        if (g_track_preset_mode == 1) {
            // Each opening in save mode starts with only the race's track toggled; load mode
            // starts on the race's track through g_preset_track.
            std::fill(std::begin(g_toggles), std::end(g_toggles), 0);
            g_toggles[presets_race_track()] = 1;
        }
        build_track_presets_controls();
    } else {
        build_named_setups_controls();
    }
    paint_panel();
    show_panel_help();
    show_normal_cursor();
    plat::trace("presets", "panel %d mode %d", panel, panel == 1 ? g_track_preset_mode : g_named_setup_mode);
}

void cancel_name_entry() {
    // Without a slot being named this does nothing. Otherwise the slot's stored name comes back,
    // its text is unhidden, and the toggles are redrawn, since the naming slot counted as on.
    if (g_naming_slot == 0) return;
    const int32_t s = g_naming_slot;
    close_text_entry();
    g_naming_slot = 0;
    std::snprintf(g_presets_names[s - 1], sizeof g_presets_names[s - 1], "%s", named_setup_name(s - 1));
    ScreenElement& name = screen_el(kPresetsNames + s - 1);
    name.hidden = 0;
    plat::trace("presets", "name entry of slot %d cancelled", s);
    if (g_panel == 2) show_panel_mode();
}

void close_panel() {
    // A running name entry is ended even when no panel is open.
    cancel_name_entry();
    if (g_panel == 0) return;
    g_panel = 0;
    clear_panel_elements();
    freeze_setup(false);
    // Switches off the panel's own hotspots, kSetupZonesFrozen + 1 through kPanelZonesLast.
    set_hotspots_active(0, kSetupZonesFrozen + 1, kPanelZonesLast);
    show_panel_help();
    if (g_saved_work.size() == static_cast<size_t>(kScreenBytes)) {
        copy_rect(PR::kPanel, g_saved_work.data(), g_work_buffer);
        copy_rect(PR::kPanel, g_saved_background.data(), g_background_buffer);
    }
    present_screen_area(PR::kPanel.x, PR::kPanel.y, PR::kPanel.w, PR::kPanel.h);
    // The panel's texts are gone with it.
    text_log::forget_texts_within(PR::kPanel.x, PR::kPanel.y, PR::kPanel.w, PR::kPanel.h);
    // Only the panel's picture is freed; the saved buffers stay until the next opening or a reset.
    g_panel_picture.clear();
}

// The busy pointer for a moment after a store or a load, within the frame
// that asked for it: the platform pumps (the clock moves on) and a quit ends
// the pause.
void busy_pause() {
    show_busy_cursor();
    const int64_t until = plat::now_ticks() + kBusyTicks;
    while (plat::now_ticks() < until && !g_quit_requested && !plat::quit_requested()) plat::pump();
    show_normal_cursor();
}

// After a store or a load: the pause, the panel closed, every value drawn again.
void finish_and_close() {
    busy_pause();
    close_panel();
    refresh_setup_screen();
}

void start_name_entry(int32_t s) {
    cancel_name_entry();
    g_naming_slot = s;
    ScreenElement& name = screen_el(kPresetsNames + s - 1);
    // The slot's text is hidden so that the edit box, 9 px high, shows in its place, starting from
    // the stored name.
    name.hidden = kHiddenNotDrawn;
    show_panel_mode();
    const int32_t x = PR::slot_x(s) + PR::kSlotTextDx, y = PR::slot_y(s) + PR::kSlotTextDy;
    open_one_line_entry(EditBox{x, y, x + PR::kSlotTextWidth, y + 9}, named_setup_name(s - 1), kEntryOwnerSetupName,
                        kEntryMark, nullptr);
}

} // namespace

// The buffers are freed and the page set back, but the modes, the track and the toggles keep their
// values.
void reset_setup_presets_panel() {
    g_panel = 0;
    g_setup_screen_page = 0;
    g_naming_slot = 0;
    g_saved_work.clear();
    g_saved_background.clear();
    g_panel_picture.clear();
}

bool setup_presets_panel_open() { return g_panel != 0; }
bool setup_presets_panel_typing() { return g_naming_slot != 0; }

void open_track_presets_panel() { open_panel(1, rsc::presets_panel_src); }

void open_named_setups_panel(int32_t mode) {
    // Any mode other than 2 opens in save mode.
    g_named_setup_mode = mode == 2 ? 2 : 1;
    open_panel(2, rsc::named_setups_src);
}

void on_preset_panel_click(int32_t id) {
    // A click on anything but a slot ends a running name entry.
    if (g_naming_slot != 0 && (id < kPresetsFirstSlotZone || id > kPresetsLastSlotZone)) cancel_name_entry();
    if (g_panel == 1) {
        switch (id) {
        case kPresetsOkZone:
            // Save mode stores the set-up to every toggled track; load mode loads g_preset_track's
            // preset.
            if (g_track_preset_mode == 1) store_track_presets(g_toggles);
            else load_track_preset(0, g_preset_track);
            finish_and_close();
            return;
        case kPresetsCancelZone:
            close_panel();
            refresh_setup_screen();
            return;
        case kPresetsSaveZone:
            g_track_preset_mode = 1;
            // Switching to save starts again from the race's track alone. SAVE and LOAD break to
            // paint_panel, because the dates and the toggles share their places and the whole
            // panel must be drawn again.
            std::fill(std::begin(g_toggles), std::end(g_toggles), 0);
            g_toggles[presets_race_track()] = 1;
            break;
        case kPresetsLoadZone: g_track_preset_mode = 2; break;
        case kPresetsDeleteZone:
            // Delete acts only in load mode. Clearing in_use makes show_panel_mode blank that
            // track's date.
            if (g_track_preset_mode != 2) return;
            g_track_presets[g_preset_track].in_use = 0;
            plat::trace("presets", "track %d deleted", g_preset_track);
            show_panel_mode();
            return;
        default:
            // The store zones lie below the load zones, and those below the close zone. A click on
            // a zone of the other mode changes nothing but the redraw.
            if (id >= kPresetsFirstStoreTrackZone && id < kPresetsFirstLoadTrackZone && g_track_preset_mode == 1) {
                const int32_t t = id - kPresetsFirstStoreTrackZone + 1;
                g_toggles[t] = !g_toggles[t];
            } else if (id >= kPresetsFirstLoadTrackZone && id < kPresetsCloseZone && g_track_preset_mode == 2) {
                g_preset_track = id - kPresetsFirstLoadTrackZone + 1;
            }
            show_panel_mode();
            return;
        }
        paint_panel();
    } else if (g_panel == 2) {
        if (id == kPresetsCloseZone) {
            close_panel();
            refresh_setup_screen();
            return;
        }
        if (id == kPresetsNamedSaveZone || id == kPresetsNamedLoadZone) {
            g_named_setup_mode = id == kPresetsNamedSaveZone ? 1 : 2;
            show_panel_mode();
            show_panel_help();
            return;
        }
        if (id < kPresetsFirstSlotZone || id > kPresetsLastSlotZone) return;
        const int32_t s = id - kPresetsFirstSlotZone + 1;
        if (g_named_setup_mode == 2) {
            // Without a car, or when load_named_setup returns false, the panel stays open.
            CarSetup* car = shown_car();
            if (car && load_named_setup(s - 1, *car)) finish_and_close();
            else show_panel_mode();   // an empty slot's toggle stays off
            return;
        }
        // Save mode: a slot click starts naming that slot.
        start_name_entry(s);
    }
}

void keep_preset_rows_texts() {
    if (g_panel != 1) return;
    // A row's highlight is drawn again from the panel under it: its track's
    // name and date go over it again.
    for (int32_t t = 1; t <= kTrackCount; ++t)
        if (screen_el(kPresetsRows + t - 1).dirty) {
            mark_element_dirty(screen_el(kPresetsNames + t - 1));
            mark_element_dirty(screen_el(kPresetsDates + t - 1));
        }
}

void run_setup_name_entry() {
    if (g_naming_slot == 0) return;
    // The entry is run with one line, and the caller's line count is restored after it.
    const int32_t lines = g_edit_line_count;
    g_edit_line_count = 1;
    run_owned_text_entry_tick(0);
    g_edit_line_count = lines;
    // Once the entry stops, the typed line and the shown car's set-up go to the slot.
    // g_naming_slot is cleared first, so the redrawn toggle follows the slot's in_use.
    if (g_text_entry_active != 0) return;
    const int32_t s = g_naming_slot;
    g_naming_slot = 0;
    if (CarSetup* car = shown_car()) store_named_setup(s - 1, edit_line(1), *car);
    plat::trace("presets", "named %d \"%s\"", s, edit_line(1));
    std::snprintf(g_presets_names[s - 1], sizeof g_presets_names[s - 1], "%s", named_setup_name(s - 1));
    screen_el(kPresetsNames + s - 1).hidden = 0;
    show_panel_mode();
    // The same busy pause as a preset store, but the panel stays open.
    busy_pause();
}

void close_setup_presets_panel_for_exit() {
    // close_panel ends the name entry too, and returns early when no panel is open.
    cancel_name_entry();
    close_panel();
}

void reset_setup_presets_panel_words() {
    // The frozen words, dates, names and toggles back to zero.
    reset_to_zero(g_frozen_hidden);
    reset_to_zero(g_frozen_active);
    reset_to_zero(g_dates);
    reset_to_zero(g_presets_names);
    reset_to_zero(g_toggles);
}

// The record's defaults: save mode for both panels, track 1, no slot being named.
void reset_setup_presets_panel_record() { g_setup_presets_panel_record = SetupPresetsPanelWords{}; }
