#include "editors/picture_import_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors/editor_frame.h"
#include "editors/editor_screens.h"
#include "editors/editor_widgets.h"
#include "editors/pcx_import.h"
#include "editors/pick_list.h"
#include "editors/picture_import.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/utilities.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"

namespace {

constexpr int32_t kBoxX = 140, kBoxY = 142, kBoxWidth = 413, kBoxHeight = 273;
constexpr uint8_t kOutline = 254;
constexpr int32_t kRows = 11;
constexpr int32_t kFirstRowY = 183, kRowPitch = 20, kRowsEndY = 396;

// Hotspot ids from the first one.
enum : int32_t { kImport = 0, kCancel = 1, kUp = 2, kDown = 3, kParent = 5, kRestore = 6, kFirstRow = 7 };

struct Rect {
    int32_t x1, y1, x2, y2;
};
// Screen rectangles of the buttons, by id.
const Rect kButtons[] = {{149, 358, 250, 379}, {149, 385, 250, 406}, {526, 178, 538, 189}, {526, 392, 538, 403},
                         {0, 0, 0, 0},         {264, 153, 288, 173}, {149, 331, 250, 352}};
const char* const kCaptions[] = {"Import", "Cancel", "", "", "", "", "Restore"};

ScreenElement g_import_box;
ScreenElement g_folder_icon;
ScreenElement g_decoration;
std::vector<uint8_t> g_shaded;   // the darkened screen under the box

void put_pixel(int32_t x, int32_t y, uint8_t c) {
    const int32_t bx = x - kBoxX, by = y - kBoxY;
    if (bx < 0 || by < 0 || bx >= kBoxWidth || by >= kBoxHeight) return;
    g_import_box.frames[1][by * kBoxWidth + bx] = c;
}

// The darkened screen again inside a rectangle: the decoration never
// covers a control.
void clear_inside(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    for (int32_t y = y1; y <= y2; ++y)
        for (int32_t x = x1; x <= x2; ++x) {
            const int32_t bx = x - kBoxX, by = y - kBoxY;
            if (bx < 0 || by < 0 || bx >= kBoxWidth || by >= kBoxHeight) continue;
            g_import_box.frames[1][by * kBoxWidth + bx] = g_shaded[static_cast<size_t>(by * kBoxWidth + bx)];
        }
}

void outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    for (int32_t x = x1; x <= x2; ++x) put_pixel(x, y1, kOutline), put_pixel(x, y2, kOutline);
    for (int32_t y = y1; y <= y2; ++y) put_pixel(x1, y, kOutline), put_pixel(x2, y, kOutline);
}

void text_at(int32_t x, int32_t y, const std::string& text, int32_t width) {
    char fitted[256];
    std::snprintf(fitted, sizeof fitted, "%s", text.c_str());
    fit_text(1, fitted, width, g_font_d_widths);
    render_proportional_text_into_element(1, g_import_box, x - kBoxX, y - kBoxY, fitted, g_font_d, g_font_d_widths);
}

// Opaque pixels of a sprite's frame 1 at a screen position.
void sprite_at(const ScreenElement& s, int32_t x, int32_t y) {
    if (s.frames[1] == nullptr) return;
    for (int32_t row = 0; row < s.height; ++row)
        for (int32_t column = 0; column < s.width; ++column) {
            const uint8_t c = s.frames[1][row * s.width + column];
            if (c != 0) put_pixel(x + column, y + row, c);
        }
}

void picture_at(const std::vector<uint8_t>& pixels, int32_t size, int32_t x, int32_t y) {
    if (static_cast<int32_t>(pixels.size()) != size * size) return;
    for (int32_t row = 0; row < size; ++row)
        for (int32_t column = 0; column < size; ++column) put_pixel(x + column, y + row, pixels[row * size + column]);
}

// The path line: ".." and the path's end when it is too wide.
std::string shown_path() {
    std::string shown;
    for (const char c : g_import.folder) shown.push_back(static_cast<unsigned char>(c) >= 0x20 && c < 0x7F ? c : '?');
    const int32_t width = 242;
    if (measure_text_width(shown.c_str(), g_font_d_widths) <= width) return shown;
    std::string tail = shown;
    while (!tail.empty() && measure_text_width((".." + tail).c_str(), g_font_d_widths) > width) tail.erase(0, 1);
    return ".." + tail;
}

int32_t shown_rows() {
    const int32_t left = static_cast<int32_t>(g_import.entries.size()) - g_import.first_row;
    return std::clamp(left, 0, kRows);
}

void draw_dialog(int32_t first_hotspot) {
    std::memcpy(g_import_box.frames[1], g_shaded.data(), g_shaded.size());
    sprite_at(g_decoration, kBoxX + 125, kBoxY + 12);
    outline(kBoxX, kBoxY, kBoxX + kBoxWidth - 1, kBoxY + kBoxHeight - 1);
    const bool logo = g_import.kind == kTeamLogoKind;
    clear_inside(257, 151, 541, 406);
    clear_inside(146, 146, 256, 280);
    if (logo) {
        outline(168, 170, 229, 231);
        outline(183, 243, 214, 274);
        picture_at(g_import.preview, 60, 169, 171);
        picture_at(g_import.small_preview, 26, 186, 246);
    } else {
        outline(161, 163, 237, 239);
        picture_at(g_import.preview, 75, 162, 164);
    }
    text_at(146, 148, logo ? "Minimum size: 60 x 60 .." : "Minimum size: 75 x 75 ..", 107);
    text_at(146, logo ? 294 : 251, g_import.line1, 107);
    text_at(146, logo ? 309 : 266, g_import.line2, 107);
    outline(257, 151, 295, 175);
    outline(295, 151, 541, 175);
    outline(257, 175, 541, 406);
    outline(526, 191, 538, 390);
    text_at(298, 159, shown_path(), 242);
    text_at(270, 159, "..", 18);
    for (int32_t id = 0; id <= kRestore; ++id) {
        const Rect& r = kButtons[id];
        if (id == 4) continue;
        set_hotspot_rect(first_hotspot + id, kCaptions[id], r.x1, r.y1, r.x2, r.y2, 1);
        if (id == kParent) continue;
        outline(r.x1, r.y1, r.x2, r.y2);
        if (kCaptions[id][0] != '\0') text_at(r.x1 + 8, r.y1 + 6, kCaptions[id], r.x2 - r.x1 - 10);
    }
    text_at(529, 179, "^", 10);
    text_at(529, 393, "v", 10);
    const int32_t rows = shown_rows();
    for (int32_t i = 0; i < kRows; ++i) {
        const int32_t y = kFirstRowY + i * kRowPitch;
        if (i >= rows || y >= kRowsEndY) {
            set_hotspots_active(0, first_hotspot + kFirstRow + i, first_hotspot + kFirstRow + i);
            continue;
        }
        const ImportEntry& e = g_import.entries[static_cast<size_t>(g_import.first_row + i)];
        if (e.folder) {
            sprite_at(g_folder_icon, 265, y - 5);
            text_at(290, y, e.shown, 125);
        } else {
            text_at(265, y, e.shown, 150);
        }
        set_hotspot_rect(first_hotspot + kFirstRow + i, "", 265, y - 2, 520, y + 12, 1);
    }
    present_element_now(g_import_box, 0);
}

void report(const PictureStoreResult& r) {
    if (r.line1[0] == '\0') return;
    plat::trace("editors", "told \"%s %s\"", r.line1, r.line2);
    if (!r.ok) show_message_box(r.line1, r.line2, "");
}

} // namespace

int32_t run_picture_import(int32_t hotspot_count, int32_t element_count, int32_t screen_code, int32_t first_hotspot,
                           int32_t record) {
    const int32_t kind = screen_code == kTeamEditorScreen       ? kTeamLogoKind
                         : screen_code == kEngineerEditorScreen ? kEngineerPhotoKind
                                                                : kDriverPhotoKind;
    if (first_hotspot < 1 || first_hotspot + kImportDialogHotspots - 1 > kScreenHotspotMax) return 0;
    g_editor_import_open = 1;
    open_picture_import(kind, import_start_folder());
    load_sprite_set_unpacked(g_folder_icon, kMainResourceFile, rsc::import_folder_icon, 0);
    load_sprite_set_unpacked(g_decoration, kMainResourceFile, rsc::import_dialog_decoration, 0);
    open_shaded_box(g_import_box, kBoxX, kBoxY, kBoxWidth, kBoxHeight);
    g_shaded.assign(g_import_box.frames[1], g_import_box.frames[1] + kBoxWidth * kBoxHeight);
    draw_dialog(first_hotspot);

    const int32_t paused = g_timer_paused;
    g_timer_paused = 0;
    bool armed = g_left_held == 0;
    int32_t changed = 0, import = 0;
    while (!plat::quit_requested()) {
        int32_t hit = hit_test_hotspots(std::min(hotspot_count, kScreenHotspotMax));
        if (hit < first_hotspot || hit >= first_hotspot + kImportDialogHotspots) hit = 0;
        if (!g_left_held) armed = true;
        if (hit != 0 && armed && g_left_held) {
            armed = false;
            const int32_t id = hit - first_hotspot;
            if (id == kImport) {
                import = 1;
                break;
            }
            if (id == kCancel) break;
            if (id == kUp && g_import.first_row > 0) --g_import.first_row;
            if (id == kDown && g_import.first_row + shown_rows() < static_cast<int32_t>(g_import.entries.size()))
                ++g_import.first_row;
            if (id == kParent) enter_parent_import_folder();
            if (id == kRestore) {
                const PictureStoreResult r = restore_import_record(record);
                changed |= r.ok;
                g_import.line1 = r.line1;
                g_import.line2 = r.line2;
                plat::trace("editors", "told \"%s %s\"", r.line1, r.line2);
            }
            if (id >= kFirstRow) choose_import_entry(g_import.first_row + id - kFirstRow);
            draw_dialog(first_hotspot);
        }
        run_frame_under_box(element_count, screen_code);
        if (g_right_pressed) break;
    }
    g_timer_paused = paused;

    close_shaded_box(g_import_box);
    free_element_frames(g_folder_icon, kMaxElementFrames);
    free_element_frames(g_decoration, kMaxElementFrames);
    set_hotspots_active(0, first_hotspot, first_hotspot + kImportDialogHotspots - 1);
    if (g_left_held) g_input_lock = 1;
    if (import) {
        const PictureStoreResult r = import_chosen_picture(record);
        changed |= r.ok;
        report(r);
    }
    g_editor_import_open = 0;
    return changed;
}

namespace {

// A photo or logo click of a record editor: the dialog takes the screen's
// last hotspots while it runs, so the screen is built again afterwards
// (which also shows the picture as it now is).
void import_for_shown_record(int32_t kind, int32_t) {
    int32_t hotspots = kDriverEditorHotspots, elements = kDriverEditorElements, code = kDriverEditorScreen;
    int32_t record = g_editor_driver_index;
    if (kind == 2) {
        hotspots = kEngineerEditorHotspots, elements = kEngineerEditorElements, code = kEngineerEditorScreen;
        record = g_editor_engineer_index;
    } else if (kind == 3) {
        hotspots = kTeamEditorHotspots, elements = kTeamEditorElements, code = kTeamEditorScreen;
        record = g_editor_team_index;
    }
    run_picture_import(hotspots, elements, code, hotspots - kImportDialogHotspots + 1, record);
    g_next_screen = code;
    g_screen_done = 1;
}

} // namespace

void install_picture_import() { g_editor_import_request = import_for_shown_record; }
