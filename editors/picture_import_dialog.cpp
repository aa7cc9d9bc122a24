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
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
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

// The dialog's controls, screen elements from the caller's first one on:
// push buttons import, cancel and restore, the list's repeat arrows, its
// scroll bar, the parent folder's click area and the rows' click areas.
enum ImportElement : int32_t {
    kImportImportButton = 0,
    kImportCancelButton = 1,
    kImportUpButton = 2,
    kImportDownButton = 3,
    kImportScrollBar = 4,
    kImportParentArea = 7,
    kImportRestoreButton = 11,
    kImportFirstRowArea = 13,
};
constexpr int32_t kImportDialogElements = kImportFirstRowArea + kImportRows;
// The list's arrows repeat after half a second held, then every other frame.
constexpr int32_t kImportRepeatDelay = 30, kImportRepeatPeriod = 2;
// The thumb keeps this much of the track however long the list: past it a
// pixel of the track stands for more than one row.
constexpr int32_t kImportShortestThumb = kImportThumbHeight;

// The pictures the box itself shows, loaded while it is open.
struct ImportArt {
    ScreenElement panel, folder, file, parent;
};
ImportArt g_import_art;
ScreenElement g_import_box;

// The dialog on show: who hears of its end, the elements and hotspots it
// answers on, the record it imports for and whether the record's pictures
// changed. It is modal: the screen's own hotspots are off while it shows,
// kept as they were for its end.
struct ShownImport {
    void (*done)(int32_t changed);
    void (*restored)();   // shows the record's picture again at once; null: it waits for done
    int32_t first_element;
    int32_t first_hotspot;
    int32_t record;
    int32_t changed;
    bool shown;
    HotspotRect kept[kScreenHotspotMax + 1];
};
ShownImport g_shown_import;

ScreenElement& import_element(int32_t k) { return g_screen_elements[g_shown_import.first_element + k]; }

void load_import_art() {
    load_sprite_set_unpacked(g_import_art.panel, kMainResourceFile, rsc::import_dialog_panel, 0);
    load_sprite_set_unpacked(g_import_art.folder, kMainResourceFile, rsc::import_folder_icon, 0);
    load_sprite_set_unpacked(g_import_art.file, kMainResourceFile, rsc::import_file_icon, 0);
    load_sprite_set_unpacked(g_import_art.parent, kMainResourceFile, rsc::import_parent_button, 0);
}

void free_import_art() {
    for (ScreenElement* e : {&g_import_art.panel, &g_import_art.folder, &g_import_art.file, &g_import_art.parent})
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

// The scroll bar's way: a pixel a row while the rows past the shown ones
// leave the thumb its shortest length, else the track shared out.
int32_t scroll_way() {
    const int32_t room = kImportScrollTrack.y2 - kImportScrollTrack.y1 + 1 - kImportShortestThumb;
    return std::min(last_first_row(), room);
}

int32_t thumb_offset_of_row(int32_t row) {
    const int32_t last = last_first_row(), way = scroll_way();
    return last > 0 ? (std::clamp(row, 0, last) * way + last / 2) / last : 0;
}

int32_t row_of_thumb_offset(int32_t offset) {
    const int32_t last = last_first_row(), way = scroll_way();
    return way > 0 ? (std::clamp(offset, 0, way) * last + way / 2) / way : 0;
}

void set_import_scroll_bar() {
    set_scrollbar_position(import_element(kImportScrollBar), kImportRows + scroll_way(),
                           thumb_offset_of_row(g_import.first_row));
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

// A control of the dialog over its place: its element placed there with
// its frames and made its kind, its hotspot the place.
void place_import_control(int32_t element, int32_t zone, uint32_t sprites) {
    ScreenElement& e = import_element(element);
    const ImportRect& r = kImportButtons[zone];
    const int32_t id = g_shown_import.first_hotspot + zone;
    if (sprites != 0) load_sprite_set(e, sprites, 0);
    switch (element) {
    case kImportUpButton:
    case kImportDownButton: make_repeat_button(e, id, kImportRepeatDelay, kImportRepeatPeriod); break;
    case kImportScrollBar: make_vertical_scrollbar(e, id, kImportRows); break;
    case kImportParentArea:
        make_click_area(e, id);
        e.width = e.rect_width = r.x2 - r.x1 + 1;
        e.height = e.rect_height = r.y2 - r.y1 + 1;
        break;
    default: make_push_button(e, id); break;
    }
    // A button's frames stand at the foot of its place (the parent folder's
    // picture is the box's).
    place_element(e, r.x1, sprites != 0 ? r.y2 + 1 - e.height : r.y1, 1, 1);
    set_hotspot_rect(id, kImportCaptions[zone], r.x1, r.y1, r.x2, r.y2, 1);
}

void build_import_controls() {
    place_import_control(kImportImportButton, kImportImportZone, rsc::import_button_import);
    place_import_control(kImportCancelButton, kImportCancelZone, rsc::import_button_cancel);
    place_import_control(kImportUpButton, kImportUpZone, rsc::import_list_up);
    place_import_control(kImportDownButton, kImportDownZone, rsc::import_list_down);
    place_import_control(kImportScrollBar, kImportTrackZone, rsc::import_scroll_bar_thumb);
    place_import_control(kImportParentArea, kImportParentZone, 0);
    place_import_control(kImportRestoreButton, kImportRestoreZone, rsc::import_button_restore);
    for (int32_t i = 0; i < kImportRows; ++i) {
        ScreenElement& e = import_element(kImportFirstRowArea + i);
        make_click_area(e, g_shown_import.first_hotspot + kImportFirstRowZone + i);
        e.width = e.rect_width = 520 - 265 + 1;
        e.height = e.rect_height = 15;
        place_element(e, 265, kImportFirstRowY + i * kImportRowPitch - 2, 0, 0);
    }
}

// The controls let go: their frames freed, inert click areas again, their
// hotspots off.
void free_import_controls() {
    for (int32_t k = 0; k < kImportDialogElements; ++k) {
        ScreenElement& e = import_element(k);
        free_element_frames(e, kMaxElementFrames);
        e = ScreenElement{};
        make_click_area(e, kInert);
    }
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

// Everything the box shows under its controls, into the box and into the
// background picture under it (the controls erase to it); the controls are
// drawn again over it.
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
    const ImportRect& parent = kImportButtons[kImportParentZone];
    import_sprite_at(g_import_art.parent, 1, parent.x1, parent.y2 + 1 - g_import_art.parent.height);
    draw_import_rows(first_hotspot);
    g_import_box.frame = 1;
    draw_element(g_background_buffer, g_import_box);
    present_element_now(g_import_box, 0);
    set_import_scroll_bar();
    for (int32_t k = 0; k < kImportDialogElements; ++k) mark_element_dirty(import_element(k));
}

void report_import(const PictureStoreResult& r) {
    if (r.line1[0] == '\0') return;
    plat::trace("editors", "told \"%s %s\"", r.line1, r.line2);
    if (!r.ok) show_message_box(r.line1, r.line2, "");
}

void remove_import_box() {
    free_import_controls();
    close_shaded_box(g_import_box);
    free_import_art();
    std::memcpy(g_screen_hotspots, g_shown_import.kept, sizeof g_shown_import.kept);
    g_editor_import_open = 0;
}

// The box goes, the chosen picture is imported when asked (a store that
// fails says so), then the caller hears whether the record's pictures changed.
void end_picture_import(bool import) {
    remove_import_box();
    const ShownImport s = g_shown_import;
    g_shown_import = ShownImport{};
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

void show_picture_import(int32_t screen_code, int32_t first_element, int32_t first_hotspot, int32_t record,
                         void (*done)(int32_t changed), void (*restored)()) {
    const int32_t kind = screen_code == kTeamEditorScreen       ? kTeamLogoKind
                         : screen_code == kEngineerEditorScreen ? kEngineerPhotoKind
                                                                : kDriverPhotoKind;
    if (first_hotspot < 1 || first_hotspot + kImportDialogHotspots - 1 > kScreenHotspotMax) return;
    if (first_element < 1 || first_element + kImportDialogElements - 1 >= kScreenElementCount) return;
    g_editor_import_open = 1;
    g_shown_import = ShownImport{done, restored, first_element, first_hotspot, record, 0, true, {}};
    std::memcpy(g_shown_import.kept, g_screen_hotspots, sizeof g_shown_import.kept);
    set_hotspots_active(0, 1, kScreenHotspotMax);
    open_picture_import(kind, import_start_folder());
    load_import_art();
    open_shaded_box(g_import_box, kImportBoxX, kImportBoxY, kImportBoxWidth, kImportBoxHeight);
    build_import_controls();
    draw_dialog(first_hotspot);
}

bool picture_import_shown() { return g_shown_import.shown; }

void step_picture_import() {
    if (!g_shown_import.shown) return;
    // The frame's hit reaches the dialog's controls only: what lies under
    // the box takes no click.
    const ShownImport& s = g_shown_import;
    if (g_screen_request < s.first_hotspot || g_screen_request >= s.first_hotspot + kImportDialogHotspots)
        g_screen_request = 0;
    g_location_hit = 0;
}

void on_import_click(int32_t hit) {
    if (!g_shown_import.shown) return;
    ShownImport& s = g_shown_import;
    const int32_t id = hit - s.first_hotspot;
    if (id < 0 || id >= kImportDialogHotspots) return;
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
    if (id == kImportTrackZone) {
        // The thumb dragged (or let go): its place is the first row shown.
        const int32_t row = row_of_thumb_offset(param_of(import_element(kImportScrollBar), 4));
        if (row == g_import.first_row) return;
        g_import.first_row = row;
    }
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
    if (id == kImportUpZone || id == kImportDownZone || id == kImportTrackZone)
        plat::trace("editors", "import rows from %d of %d", g_import.first_row + 1, entry_count());
    draw_dialog(s.first_hotspot);
}

void cancel_picture_import() {
    if (g_shown_import.shown) end_picture_import(false);
}

void dismiss_picture_import() {
    if (!g_shown_import.shown) return;
    remove_import_box();
    g_shown_import = ShownImport{};
}

namespace {

// The record shown stays, and its picture is loaded again as it now is.
struct ImportReturn {
    int32_t record;
    int32_t elements;
    void (*refresh)(int32_t record);
};
ImportReturn g_import_return;

void return_from_import(int32_t /*changed*/) {
    const ImportReturn& r = g_import_return;
    r.refresh(r.record);
    render_screen_elements(r.elements);
}

} // namespace

void import_for_shown_record(int32_t kind) {
    // The dialog takes the elements and hotspots of the editor's pop-ups.
    int32_t code = kDriverEditorScreen, first_element = kDriverEditorPopupElement, first_zone = kDriverEditorPopupZone;
    // The photos stand beside the dialog and show a restored picture at
    // once; the team's logo lies under it and shows it when the dialog goes.
    void (*restored)() = show_editor_driver_photo;
    ImportReturn& r = g_import_return;
    r.elements = kDriverEditorElements;
    r.record = g_editor_driver_index;
    r.refresh = show_editor_driver;
    if (kind == 2) {
        code = kEngineerEditorScreen, r.elements = kEngineerEditorElements;
        first_element = kEngineerEditorPopupElement, first_zone = kEngineerEditorPopupZone;
        r.record = g_editor_engineer_index;
        r.refresh = show_editor_engineer;
        restored = show_editor_engineer_photo;
    } else if (kind == 3) {
        code = kTeamEditorScreen, r.elements = kTeamEditorElements;
        first_element = kTeamEditorPopupElement, first_zone = kTeamEditorPopupZone;
        r.record = g_editor_team_index;
        r.refresh = show_editor_team;
        restored = nullptr;
    }
    show_picture_import(code, first_element, first_zone, r.record, return_from_import, restored);
}

void reset_picture_import_dialog_words() {
    reset_to_zero(g_shown_import);
    reset_to_zero(g_import_return);
}
