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
#include "engine/keyboard.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text_entry.h"
#include "engine/video.h"
#include "engine/main_state.h"
#include "platform/platform.h"
#include "platform/trace.h"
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

struct SetupPresetsPanelWords {
    int32_t track_preset_mode = 1;
    int32_t named_setup_mode = 1;
    int32_t preset_track = 1;
    int32_t naming_slot = 0;
};
SetupPresetsPanelWords g_setup_presets_panel_record;

} // namespace

int32_t& g_track_preset_mode = g_setup_presets_panel_record.track_preset_mode;
int32_t& g_named_setup_mode = g_setup_presets_panel_record.named_setup_mode;
int32_t& g_preset_track = g_setup_presets_panel_record.preset_track;
int32_t& g_naming_slot = g_setup_presets_panel_record.naming_slot;

namespace {

namespace PR = presets_layout;

constexpr int32_t kBusyTicks = 35;
constexpr int32_t kEntryMark = 54;
// Elements of the panel: the painted panel, 20 name texts, 17 date texts.
enum PresetsElement : int32_t { kPresetsPanel = 90, kPresetsNames = 91, kPresetsDates = 111, kPresetsMap = 130 };
constexpr int32_t kMapX = 335, kMapY = 289;
constexpr uint32_t kTrackMapStride = 7716;   // the maps of tracks 1..17 follow each other
constexpr uint8_t kPresetsLit = 60, kPresetsDim = 8, kPresetsEdge = 2, kPresetsMarked = 62;

int32_t g_panel = 0;   // 0 closed, 1 track presets, 2 named set-ups
int32_t g_toggles[kTrackPresetCount] = {};
std::vector<uint8_t> g_saved_work, g_saved_background, g_panel_picture;
char g_presets_names[kNamedSetupCount][kNamedSetupNameBytes];
char g_dates[kTrackPresetCount][16];

int32_t presets_race_track() {
    const int32_t t = g_test_run ? g_test_track : g_race_number;
    return t >= 1 && t <= kTrackCount ? t : 1;
}

CarSetup* shown_car() {
    const int32_t p = current_player_id();
    if (p < 1 || p > kMaxPlayers || g_setup_car < 1 || g_setup_car > kCarsPerPlayer) return nullptr;
    return &g_car_setups[p][g_setup_car];
}

void presets_fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c) { paint_fill(x, y, w, h, c); }
void presets_frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c) { paint_frame(x, y, w, h, c); }

void copy_rect(const PR::Box& b, const uint8_t* from, uint8_t* to) {
    for (int32_t y = b.y; y < b.y + b.h; ++y) {
        const size_t at = static_cast<size_t>(y) * kScreenWidth + b.x;
        std::memcpy(to + at, from + at, static_cast<size_t>(b.w));
    }
}

void clear_panel_elements() {
    for (int32_t i = kPresetsPanel; i <= kSetupElements; ++i) make_click_area(screen_el(i), kInert);
}

// The panel drawn again from its picture, with its marks for the mode.
void paint_panel() {
    copy_rect(PR::kPanel, g_panel_picture.data(), g_work_buffer);
    copy_rect(PR::kPanel, g_panel_picture.data(), g_background_buffer);
    if (g_panel == 1) {
        const PR::Box& mode = g_track_preset_mode == 1 ? PR::kSaveCaption : PR::kLoadCaption;
        presets_frame(mode.x - 2, mode.y - 2, mode.w + 4, mode.h + 4, kPresetsMarked);
        for (int32_t t = 1; t <= kTrackCount; ++t) {
            const int32_t x = PR::row_x(t), y = PR::row_y(t);
            if (g_track_preset_mode == 1) {
                presets_fill(x + PR::kToggleDx, y + 3, PR::kToggleSize, PR::kToggleSize, g_toggles[t] ? kPresetsLit : kPresetsDim);
                presets_frame(x + PR::kToggleDx, y + 3, PR::kToggleSize, PR::kToggleSize, kPresetsEdge);
                g_dates[t][0] = '\0';
            } else {
                if (t == g_preset_track) presets_frame(x - 2, y, PR::kRowWidth, PR::kRowHeight, kPresetsMarked);
                const CarSetupPreset& p = g_track_presets[t];
                if (p.in_use) std::snprintf(g_dates[t], sizeof g_dates[t], "%02d.%02d.%04d", p.date.day, p.date.month, p.date.year);
                else g_dates[t][0] = '\0';
            }
            mark_element_dirty(screen_el(kPresetsDates + t - 1));
            mark_element_dirty(screen_el(kPresetsNames + t - 1));
        }
        mark_element_dirty(screen_el(kPresetsMap));
        if (g_track_preset_mode == 1) {
            // The delete button is off in save mode.
            for (int32_t y = PR::kDelete.y; y < PR::kDelete.y + PR::kDelete.h; y += 2) presets_fill(PR::kDelete.x, y, PR::kDelete.w, 1, kPresetsEdge);
        }
    } else if (g_panel == 2) {
        const PR::Box& mode = g_named_setup_mode == 1 ? PR::kNamedSave : PR::kNamedLoad;
        presets_frame(mode.x - 2, mode.y - 2, mode.w + 4, mode.h + 4, kPresetsMarked);
        for (int32_t s = 1; s <= kNamedSetupCount; ++s) {
            const bool on = g_named_setups[s - 1].in_use != 0 || s == g_naming_slot;
            presets_fill(PR::slot_x(s), PR::slot_y(s), PR::kSlotToggle, PR::kSlotToggle, on ? kPresetsLit : kPresetsDim);
            presets_frame(PR::slot_x(s), PR::slot_y(s), PR::kSlotToggle, PR::kSlotToggle, kPresetsEdge);
            mark_element_dirty(screen_el(kPresetsNames + s - 1));
        }
    }
    mark_element_dirty(screen_el(kPresetsPanel));
}

void open_panel(int32_t panel, uint32_t picture) {
    show_busy_cursor();
    g_preset_track = presets_race_track();
    g_saved_work.assign(g_work_buffer, g_work_buffer + kScreenBytes);
    g_saved_background.assign(g_background_buffer, g_background_buffer + kScreenBytes);
    g_panel_picture.assign(kScreenBytes, 0);
    load_picture(g_panel_picture.data(), kMainResourceFile, picture);
    g_panel = panel;
    clear_panel_elements();
    make_present_only_element(screen_el(kPresetsPanel), PR::kPanel.x, PR::kPanel.y, PR::kPanel.w, PR::kPanel.h);
    if (panel == 1) {
        for (int32_t t = 1; t <= kTrackCount; ++t) {
            place_screen_text(kPresetsNames + t - 1, PR::row_x(t) + 2, PR::row_y(t) + 6, PR::kToggleDx - 6,
                              g_tracks[t].name);
            place_screen_text(kPresetsDates + t - 1, PR::row_x(t) + PR::kToggleDx, PR::row_y(t) + 6, 83, g_dates[t]);
        }
        if (g_track_preset_mode == 1) {
            std::fill(std::begin(g_toggles), std::end(g_toggles), 0);
            g_toggles[presets_race_track()] = 1;
        }
        ScreenElement& map = screen_el(kPresetsMap);
        load_sprite_set(map, rsc::presets_track_map_t01 + kTrackMapStride * static_cast<uint32_t>(presets_race_track() - 1), 0);
        make_picture_element(map);
        place_element(map, kMapX, kMapY, 1, 1);
        set_element_frame(map, 1);
    } else {
        for (int32_t s = 1; s <= kNamedSetupCount; ++s) {
            std::snprintf(g_presets_names[s - 1], sizeof g_presets_names[s - 1], "%s", named_setup_name(s - 1));
            place_screen_text(kPresetsNames + s - 1, PR::slot_x(s) + PR::kSlotTextDx, PR::slot_y(s) + PR::kSlotTextDy,
                              PR::kSlotTextWidth, g_presets_names[s - 1]);
        }
    }
    paint_panel();
    show_normal_cursor();
    plat::trace("presets", "panel %d mode %d", panel, panel == 1 ? g_track_preset_mode : g_named_setup_mode);
}

void cancel_name_entry() {
    if (g_naming_slot == 0) return;
    const int32_t s = g_naming_slot;
    close_text_entry();
    g_naming_slot = 0;
    std::snprintf(g_presets_names[s - 1], sizeof g_presets_names[s - 1], "%s", named_setup_name(s - 1));
    ScreenElement& name = screen_el(kPresetsNames + s - 1);
    name.hidden = 0;
    plat::trace("presets", "name entry of slot %d cancelled", s);
    if (g_panel == 2) paint_panel();
}

void close_panel() {
    cancel_name_entry();
    if (g_panel == 0) return;
    g_panel = 0;
    clear_panel_elements();
    if (g_saved_work.size() == static_cast<size_t>(kScreenBytes)) {
        copy_rect(PR::kPanel, g_saved_work.data(), g_work_buffer);
        copy_rect(PR::kPanel, g_saved_background.data(), g_background_buffer);
    }
    present_screen_area(PR::kPanel.x, PR::kPanel.y, PR::kPanel.w, PR::kPanel.h);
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
    name.hidden = kHiddenNotDrawn;
    paint_panel();
    const int32_t x = PR::slot_x(s) + PR::kSlotTextDx, y = PR::slot_y(s) + PR::kSlotTextDy;
    open_one_line_entry(EditBox{x, y, x + PR::kSlotTextWidth, y + 9}, named_setup_name(s - 1), kEntryOwnerSetupName,
                        kEntryMark, nullptr);
}

} // namespace

void reset_setup_presets_panel() {
    g_panel = 0;
    g_naming_slot = 0;
    g_saved_work.clear();
    g_saved_background.clear();
    g_panel_picture.clear();
}

bool setup_presets_panel_open() { return g_panel != 0; }
bool setup_presets_panel_typing() { return g_naming_slot != 0; }

void open_track_presets_panel() { open_panel(1, rsc::presets_panel_src); }

void open_named_setups_panel(int32_t mode) {
    g_named_setup_mode = mode == 2 ? 2 : 1;
    open_panel(2, rsc::named_setups_src);
}

int32_t preset_panel_control_at(int32_t x, int32_t y) {
    if (g_panel == 1) {
        if (PR::kOk.contains(x, y)) return kPresetsOkZone;
        if (PR::kCancel.contains(x, y)) return kPresetsCancelZone;
        if (PR::kSaveCaption.contains(x, y)) return kPresetsSaveZone;
        if (PR::kLoadCaption.contains(x, y)) return kPresetsLoadZone;
        if (PR::kDelete.contains(x, y)) return kPresetsDeleteZone;
        for (int32_t t = 1; t <= kTrackCount; ++t) {
            const PR::Box row = {PR::row_x(t), PR::row_y(t), PR::kRowWidth, PR::kRowHeight};
            if (row.contains(x, y))
                return (g_track_preset_mode == 1 ? kPresetsFirstStoreTrackZone : kPresetsFirstLoadTrackZone) + t - 1;
        }
    } else if (g_panel == 2) {
        if (PR::kClose.contains(x, y)) return kPresetsCloseZone;
        if (PR::kNamedSave.contains(x, y)) return kPresetsNamedSaveZone;
        if (PR::kNamedLoad.contains(x, y)) return kPresetsNamedLoadZone;
        for (int32_t s = 1; s <= kNamedSetupCount; ++s) {
            const PR::Box slot = {PR::slot_x(s), PR::slot_y(s), PR::kSlotTextDx + PR::kSlotTextWidth, PR::kSlotToggle};
            if (slot.contains(x, y)) return kPresetsFirstSlotZone + s - 1;
        }
    }
    return 0;
}

void on_preset_panel_click(int32_t id) {
    // A click on anything but a slot ends a running name entry.
    if (g_naming_slot != 0 && (id < kPresetsFirstSlotZone || id > kPresetsLastSlotZone)) cancel_name_entry();
    if (g_panel == 1) {
        switch (id) {
        case kPresetsOkZone:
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
            std::fill(std::begin(g_toggles), std::end(g_toggles), 0);
            g_toggles[presets_race_track()] = 1;
            break;
        case kPresetsLoadZone: g_track_preset_mode = 2; break;
        case kPresetsDeleteZone:
            if (g_track_preset_mode != 2) return;
            g_track_presets[g_preset_track].in_use = 0;
            plat::trace("presets", "track %d deleted", g_preset_track);
            break;
        default:
            if (id >= kPresetsFirstStoreTrackZone && id < kPresetsFirstLoadTrackZone && g_track_preset_mode == 1) {
                const int32_t t = id - kPresetsFirstStoreTrackZone + 1;
                g_toggles[t] = !g_toggles[t];
            } else if (id >= kPresetsFirstLoadTrackZone && id < kPresetsCloseZone && g_track_preset_mode == 2) {
                g_preset_track = id - kPresetsFirstLoadTrackZone + 1;
            } else {
                return;
            }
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
            paint_panel();
            return;
        }
        if (id < kPresetsFirstSlotZone || id > kPresetsLastSlotZone) return;
        const int32_t s = id - kPresetsFirstSlotZone + 1;
        if (g_named_setup_mode == 2) {
            CarSetup* car = shown_car();
            if (car && load_named_setup(s - 1, *car)) finish_and_close();
            else paint_panel();   // an empty slot's toggle stays off
            return;
        }
        start_name_entry(s);
    }
}

void run_setup_name_entry() {
    if (g_naming_slot == 0) return;
    const int32_t lines = g_edit_line_count;
    g_edit_line_count = 1;
    run_owned_text_entry_tick(0);
    g_edit_line_count = lines;
    if (g_text_entry_active != 0) return;
    const int32_t s = g_naming_slot;
    g_naming_slot = 0;
    if (CarSetup* car = shown_car()) store_named_setup(s - 1, edit_line(1), *car);
    plat::trace("presets", "named %d \"%s\"", s, edit_line(1));
    std::snprintf(g_presets_names[s - 1], sizeof g_presets_names[s - 1], "%s", named_setup_name(s - 1));
    screen_el(kPresetsNames + s - 1).hidden = 0;
    paint_panel();
    busy_pause();
}

void close_setup_presets_panel_for_exit() {
    cancel_name_entry();
    close_panel();
}

void reset_setup_presets_panel_words() {
    reset_to_zero(g_dates);
    reset_to_zero(g_presets_names);
    reset_to_zero(g_toggles);
}

void reset_setup_presets_panel_record() { g_setup_presets_panel_record = SetupPresetsPanelWords{}; }
