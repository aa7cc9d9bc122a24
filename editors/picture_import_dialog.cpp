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
#include "editors/import_dialog_layout.h"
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
#include "engine/state_reset.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "platform/platform.h"
#include "platform/trace.h"

namespace {

constexpr uint8_t kImportOutline = 254;
constexpr int32_t kImportRows = 11;
constexpr int32_t kImportFirstRowY = 183, kImportRowPitch = 20, kImportRowsEndY = 396;
constexpr int32_t kImportMessagePitch = 11;
constexpr int32_t kPhotoMessageY = 251, kLogoMessageY = 285, kMessagesEndY = 331;

// Hotspot ids from the first one.
enum ImportZone : int32_t {
    kImportImportZone = 0,
    kImportCancelZone,
    kImportUpZone,
    kImportDownZone,
    kImportTrackZone,
    kImportParentZone,
    kImportRestoreZone,
    kImportFirstRowZone,
};

// The dialog's pictures, loaded while it is open.
struct ImportArt {
    ScreenElement panel, folder, file, up, down, thumb, parent, import, cancel, restore;
};
ImportArt g_import_art;
ScreenElement g_import_box;

// The dialog on show: who hears of its end, the hotspots it answers on, the
// record it imports for, whether a press may act (the button has been up
// since the last one), and whether the record's pictures changed.
struct ShownImport {
    void (*done)(int32_t changed);
    void (*restored)();   // shows the record's picture again at once; null: it waits for done
    int32_t first_hotspot;
    int32_t record;
    bool armed;
    int32_t changed;
    bool shown;
};
ShownImport g_shown_import;

void load_import_art() {
    const struct {
        ScreenElement* e;
        uint32_t offset;
    } sets[] = {
        {&g_import_art.panel, rsc::import_dialog_panel},   {&g_import_art.folder, rsc::import_folder_icon},
        {&g_import_art.file, rsc::import_file_icon},       {&g_import_art.up, rsc::import_list_up},
        {&g_import_art.down, rsc::import_list_down},       {&g_import_art.thumb, rsc::import_scroll_thumb},
        {&g_import_art.parent, rsc::import_parent_button}, {&g_import_art.import, rsc::import_button_import},
        {&g_import_art.cancel, rsc::import_button_cancel}, {&g_import_art.restore, rsc::import_button_restore},
    };
    for (const auto& s : sets) load_sprite_set_unpacked(*s.e, kMainResourceFile, s.offset, 0);
}

void free_import_art() {
    for (ScreenElement* e : {&g_import_art.panel, &g_import_art.folder, &g_import_art.file, &g_import_art.up, &g_import_art.down, &g_import_art.thumb,
                             &g_import_art.parent, &g_import_art.import, &g_import_art.cancel, &g_import_art.restore})
        free_element_frames(*e, kMaxElementFrames);
}

void import_put_pixel(int32_t x, int32_t y, uint8_t c) {
    const int32_t bx = x - kImportBoxX, by = y - kImportBoxY;
    if (bx < 0 || by < 0 || bx >= kImportBoxWidth || by >= kImportBoxHeight) return;
    g_import_box.frames[1][by * kImportBoxWidth + bx] = c;
}

void import_outline(const ImportRect& r, uint8_t c) {
    for (int32_t x = r.x1; x <= r.x2; ++x) import_put_pixel(x, r.y1, c), import_put_pixel(x, r.y2, c);
    for (int32_t y = r.y1; y <= r.y2; ++y) import_put_pixel(r.x1, y, c), import_put_pixel(r.x2, y, c);
}

void import_fill(const ImportRect& r, uint8_t c) {
    for (int32_t y = r.y1; y <= r.y2; ++y)
        for (int32_t x = r.x1; x <= r.x2; ++x) import_put_pixel(x, y, c);
}

void import_text_at(int32_t x, int32_t y, const std::string& text, int32_t width) {
    char fitted[256];
    std::snprintf(fitted, sizeof fitted, "%s", text.c_str());
    fit_text(1, fitted, width, g_font_d_widths);
    render_proportional_text_into_element(1, g_import_box, x - kImportBoxX, y - kImportBoxY, fitted, g_font_d,
                                          g_font_d_widths);
}

// A sprite's frame at a screen position; colour 0 is see-through when the
// set is coded.
void import_sprite_at(const ScreenElement& s, int32_t frame, int32_t x, int32_t y) {
    if (frame < 1 || frame > s.frame_count || s.frames[frame] == nullptr) return;
    for (int32_t row = 0; row < s.height; ++row)
        for (int32_t column = 0; column < s.width; ++column) {
            const uint8_t c = s.frames[frame][row * s.width + column];
            if (c != 0 || s.opaque) import_put_pixel(x + column, y + row, c);
        }
}

void import_picture_at(const std::vector<uint8_t>& pixels, int32_t size, int32_t x, int32_t y) {
    if (static_cast<int32_t>(pixels.size()) != size * size) return;
    for (int32_t row = 0; row < size; ++row)
        for (int32_t column = 0; column < size; ++column) import_put_pixel(x + column, y + row, pixels[row * size + column]);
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

int32_t entry_count() { return static_cast<int32_t>(g_import.entries.size()); }

int32_t shown_rows() { return std::clamp(entry_count() - g_import.first_row, 0, kImportRows); }

// The first row that still fills the list.
int32_t last_first_row() { return std::max(0, entry_count() - kImportRows); }

// The thumb's top: the track's length stands for the first rows possible.
int32_t thumb_y() {
    const ImportRect& t = kImportScrollTrack;
    const int32_t room = t.y2 - t.y1 + 1 - kImportThumbHeight;
    const int32_t last = last_first_row();
    return t.y1 + (last > 0 ? room * std::min(g_import.first_row, last) / last : 0);
}

// The first row a press on the track at y asks for.
int32_t row_at_track(int32_t y) {
    const ImportRect& t = kImportScrollTrack;
    const int32_t room = t.y2 - t.y1 + 1 - kImportThumbHeight;
    const int32_t at = std::clamp(y - t.y1 - kImportThumbHeight / 2, 0, room);
    return room > 0 ? (at * last_first_row() + room / 2) / room : 0;
}

void draw_import_previews(bool logo) {
    if (!logo) {
        import_picture_at(g_import.preview, 75, kImportPhotoFrame.x1 + 1, kImportPhotoFrame.y1 + 1);
        return;
    }
    // A logo in the middle of the photo's well, its small copy below.
    import_fill(kImportSmallLogoFrame, 3);
    import_outline(kImportSmallLogoFrame, kImportOutline);
    import_outline(kImportLogoFrame, kImportOutline);
    import_picture_at(g_import.preview, 60, kImportLogoFrame.x1 + 1, kImportLogoFrame.y1 + 1);
    import_picture_at(g_import.small_preview, 26, kImportSmallLogoFrame.x1 + 3, kImportSmallLogoFrame.y1 + 3);
}

void draw_import_messages(bool logo) {
    // Both messages wrapped, one under the other, down to the restore button.
    int32_t y = logo ? kLogoMessageY : kPhotoMessageY;
    for (const std::string* message : {&g_import.line1, &g_import.line2})
        for (const std::string& line : wrap_import_message(*message, kImportMessageWidth)) {
            if (y + kImportMessagePitch > kMessagesEndY) return;
            import_text_at(146, y, line, kImportMessageWidth);
            y += kImportMessagePitch;
        }
}

void draw_import_controls(int32_t first_hotspot) {
    const ScreenElement* pictures[kImportButtonCount] = {&g_import_art.import, &g_import_art.cancel, &g_import_art.up,     &g_import_art.down,
                                                         nullptr,       &g_import_art.parent, &g_import_art.restore};
    for (int32_t id = 0; id < kImportButtonCount; ++id) {
        const ImportRect& r = kImportButtons[id];
        set_hotspot_rect(first_hotspot + id, kImportCaptions[id], r.x1, r.y1, r.x2, r.y2, 1);
        // The parent button's picture stands at the foot of its place.
        if (pictures[id] != nullptr) import_sprite_at(*pictures[id], 1, r.x1, r.y2 + 1 - pictures[id]->height);
    }
    import_sprite_at(g_import_art.thumb, 1, kImportScrollTrack.x1, thumb_y());
}

void draw_import_rows(int32_t first_hotspot) {
    const int32_t rows = shown_rows();
    for (int32_t i = 0; i < kImportRows; ++i) {
        const int32_t y = kImportFirstRowY + i * kImportRowPitch;
        if (i >= rows || y >= kImportRowsEndY) {
            set_hotspots_active(0, first_hotspot + kImportFirstRowZone + i, first_hotspot + kImportFirstRowZone + i);
            continue;
        }
        const ImportEntry& e = g_import.entries[static_cast<size_t>(g_import.first_row + i)];
        import_sprite_at(e.folder ? g_import_art.folder : g_import_art.file, 1, 265, y - 5);
        import_text_at(290, y, e.shown, 230);
        set_hotspot_rect(first_hotspot + kImportFirstRowZone + i, "", 265, y - 2, 520, y + 12, 1);
    }
}

void draw_dialog(int32_t first_hotspot) {
    const bool logo = g_import.kind == kTeamLogoKind;
    if (g_import_art.panel.frames[1] != nullptr && g_import_art.panel.width == kImportBoxWidth &&
        g_import_art.panel.height == kImportBoxHeight)
        std::memcpy(g_import_box.frames[1], g_import_art.panel.frames[1],
                    static_cast<size_t>(kImportBoxWidth * kImportBoxHeight));
    int32_t y = kImportHeadlineY;
    for (const std::string& line : headline_lines(logo ? "Minimum size: 60 x 60 .." : "Minimum size: 75 x 75 ..")) {
        import_text_at(kImportHeadlineX, y, line, kImportHeadlineWidth);
        y += kImportHeadlineStep;
    }
    draw_import_previews(logo);
    draw_import_messages(logo);
    import_text_at(298, 159, shown_path(), 242);
    draw_import_controls(first_hotspot);
    draw_import_rows(first_hotspot);
    present_element_now(g_import_box, 0);
}

void report_import(const PictureStoreResult& r) {
    if (r.line1[0] == '\0') return;
    plat::trace("editors", "told \"%s %s\"", r.line1, r.line2);
    if (!r.ok) show_message_box(r.line1, r.line2, "");
}

void remove_import_box(int32_t first_hotspot) {
    close_shaded_box(g_import_box);
    free_import_art();
    set_hotspots_active(0, first_hotspot, first_hotspot + kImportDialogHotspots - 1);
    g_editor_import_open = 0;
}

// The box goes, the chosen picture is imported when asked (a store that
// fails says so), then the caller hears whether the record's pictures changed.
void end_picture_import(bool import) {
    const ShownImport s = g_shown_import;
    g_shown_import = ShownImport{};
    remove_import_box(s.first_hotspot);
    int32_t changed = s.changed;
    if (import) {
        const PictureStoreResult r = import_chosen_picture(s.record);
        changed |= r.ok;
        report_import(r);
    }
    if (s.done != nullptr) s.done(changed);
}

} // namespace

std::vector<std::string> headline_lines(const std::string& text) {
    const size_t colon = text.find(": ");
    if (measure_text_width(text.c_str(), g_font_d_widths) <= kImportHeadlineWidth || colon == std::string::npos)
        return {text};
    return {text.substr(0, colon + 1), text.substr(colon + 2)};
}

std::vector<std::string> wrap_import_message(const std::string& text, int32_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size()) break;
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (measure_text_width(joined.c_str(), g_font_d_widths) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void show_picture_import(int32_t screen_code, int32_t first_hotspot, int32_t record, void (*done)(int32_t changed),
                         void (*restored)()) {
    const int32_t kind = screen_code == kTeamEditorScreen       ? kTeamLogoKind
                         : screen_code == kEngineerEditorScreen ? kEngineerPhotoKind
                                                                : kDriverPhotoKind;
    if (first_hotspot < 1 || first_hotspot + kImportDialogHotspots - 1 > kScreenHotspotMax) return;
    g_editor_import_open = 1;
    open_picture_import(kind, import_start_folder());
    load_import_art();
    open_shaded_box(g_import_box, kImportBoxX, kImportBoxY, kImportBoxWidth, kImportBoxHeight);
    draw_dialog(first_hotspot);
    g_shown_import = ShownImport{done, restored, first_hotspot, record, g_left_held == 0, 0, true};
}

bool picture_import_shown() { return g_shown_import.shown; }

void step_picture_import() {
    if (!g_shown_import.shown) return;
    ShownImport& s = g_shown_import;
    const int32_t hit = take_box_hit(s.first_hotspot, s.first_hotspot + kImportDialogHotspots - 1, s.armed);
    if (hit == 0 || !s.armed || !g_left_held) return;
    // A press acts once, until it is let go.
    s.armed = false;
    const int32_t id = hit - s.first_hotspot;
    if (id == kImportImportZone) {
        end_picture_import(true);
        return;
    }
    if (id == kImportCancelZone) {
        end_picture_import(false);
        return;
    }
    if (id == kImportUpZone && g_import.first_row > 0) --g_import.first_row;
    if (id == kImportDownZone && g_import.first_row + shown_rows() < entry_count()) ++g_import.first_row;
    if (id == kImportTrackZone) g_import.first_row = row_at_track(g_hit_y);
    if (id == kImportParentZone) enter_parent_import_folder();
    if (id == kImportRestoreZone) {
        const PictureStoreResult r = restore_import_record(s.record);
        s.changed |= r.ok;
        if (r.ok && s.restored != nullptr) s.restored();
        g_import.line1 = r.line1;
        g_import.line2 = r.line2;
        plat::trace("editors", "told \"%s %s\"", r.line1, r.line2);
    }
    if (id >= kImportFirstRowZone) choose_import_entry(g_import.first_row + id - kImportFirstRowZone);
    draw_dialog(s.first_hotspot);
}

void cancel_picture_import() {
    if (g_shown_import.shown) end_picture_import(false);
}

void dismiss_picture_import() {
    if (!g_shown_import.shown) return;
    remove_import_box(g_shown_import.first_hotspot);
    g_shown_import = ShownImport{};
}

namespace {

// The dialog borrows the screen's last hotspots while it is open and hands
// them back as they were; the record shown stays, and its picture is
// loaded again as it now is.
struct ImportReturn {
    int32_t first_hotspot;
    HotspotRect kept[kImportDialogHotspots];
    int32_t record;
    int32_t elements;
    void (*refresh)(int32_t record);
};
ImportReturn g_import_return;

void return_from_import(int32_t /*changed*/) {
    const ImportReturn& r = g_import_return;
    std::memcpy(&g_screen_hotspots[r.first_hotspot], r.kept, sizeof r.kept);
    r.refresh(r.record);
    render_screen_elements(r.elements);
}

} // namespace

void import_for_shown_record(int32_t kind) {
    int32_t hotspots = kDriverEditorHotspots, code = kDriverEditorScreen;
    // The photos stand beside the dialog and show a restored picture at
    // once; the team's logo lies under it and shows it when the dialog goes.
    void (*restored)() = show_editor_driver_photo;
    ImportReturn& r = g_import_return;
    r.elements = kDriverEditorElements;
    r.record = g_editor_driver_index;
    r.refresh = show_editor_driver;
    if (kind == 2) {
        hotspots = kEngineerEditorHotspots, r.elements = kEngineerEditorElements, code = kEngineerEditorScreen;
        r.record = g_editor_engineer_index;
        r.refresh = show_editor_engineer;
        restored = show_editor_engineer_photo;
    } else if (kind == 3) {
        hotspots = kTeamEditorHotspots, r.elements = kTeamEditorElements, code = kTeamEditorScreen;
        r.record = g_editor_team_index;
        r.refresh = show_editor_team;
        restored = nullptr;
    }
    r.first_hotspot = hotspots - kImportDialogHotspots + 1;
    std::memcpy(r.kept, &g_screen_hotspots[r.first_hotspot], sizeof r.kept);
    show_picture_import(code, r.first_hotspot, r.record, return_from_import, restored);
}

void reset_picture_import_dialog_words() {
    reset_to_zero(g_shown_import);
    reset_to_zero(g_import_return);
}
