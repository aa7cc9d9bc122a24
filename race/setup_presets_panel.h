// The presets panel over the set-up screen: the track presets (store the
// cars into the presets of the chosen tracks, or load, or delete one) and
// the named set-ups (20 slots; save mode types a name, load mode loads the
// clicked slot into the shown car). While it is open the set-up screen
// behind it does not react.
#pragma once
#include <cstdint>

extern int32_t& g_track_preset_mode;   // 1 save, 2 load; kept between openings
extern int32_t& g_named_setup_mode;    // 1 save, 2 load
extern int32_t& g_preset_track;        // the track selected for loading or deleting
extern int32_t& g_naming_slot;         // 1..20 while a slot's name is typed

void reset_setup_presets_panel();
bool setup_presets_panel_open();
bool setup_presets_panel_typing();
void open_track_presets_panel();
void open_named_setups_panel(int32_t mode);
// The panel's controls, after the set-up screen's own.
enum PresetsZone : int32_t {
    kPresetsOkZone = 54,
    kPresetsCancelZone,
    kPresetsSaveZone,
    kPresetsLoadZone,
    kPresetsDeleteZone,
    kPresetsFirstStoreTrackZone,                                     // tracks 1..17 to store into: 59..75
    kPresetsFirstLoadTrackZone = kPresetsFirstStoreTrackZone + 17,   // the track to load or delete: 76..92
    kPresetsCloseZone = kPresetsFirstLoadTrackZone + 17,             // 93: the named set-ups
    kPresetsNamedSaveZone,
    kPresetsNamedLoadZone,
    kPresetsFirstSlotZone,   // slots 1..20: 96..115
    kPresetsLastSlotZone = kPresetsFirstSlotZone + 19,
};
void on_preset_panel_click(int32_t id);
// Once a frame after the input pass: the texts over the lit track rows.
void keep_preset_rows_texts();
// Once a frame while a name is typed.
void run_setup_name_entry();
// Leaving the set-up screen: a running name entry is cancelled.
void close_setup_presets_panel_for_exit();

// The file's own words back to their start-up values.
void reset_setup_presets_panel_words();

// The file's words back to their start-up values.
void reset_setup_presets_panel_record();
