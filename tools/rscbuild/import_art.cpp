// The picture import dialog's art: its panel with the wells of the
// previews, the path and the list, the labelled buttons, the list's arrows
// and scroll thumb, the parent-folder button, the folder and file icons;
// and the team editor's + and - buttons of the selected grid cell.
#include <stdexcept>

#include "editors/import_dialog_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/sprite_set.h"

using namespace art;

namespace import_art_local {

// Box coordinates of a screen rectangle.
struct BoxRect {
    int x, y, w, h;
};
BoxRect in_box(const ImportRect& r) {
    return {r.x1 - kImportBoxX, r.y1 - kImportBoxY, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1};
}

void sunken_well(Canvas& c, const ImportRect& r, uint8_t face) {
    const BoxRect b = in_box(r);
    fill_rect(c, b.x, b.y, b.w, b.h, face);
    frame_rect(c, b.x, b.y, b.w, b.h, grey(2));
    draw_bevel(c, b.x + 1, b.y + 1, b.w - 2, b.h - 2, grey(1), theme_a(20), 1);
}

// The panel: a raised frame with a title strip, the preview column on the
// left (a photo frame with its mount), the browser on the right (path
// line, list and scroll column). The program writes the texts.
Canvas import_panel() {
    Canvas c = make_canvas(kImportBoxWidth, kImportBoxHeight);
    fill_gradient_v(c, 0, 0, c.width, c.height, theme_a(14), theme_a(7));
    frame_rect(c, 0, 0, c.width, c.height, grey(1));
    draw_bevel(c, 1, 1, c.width - 2, c.height - 2, theme_a(24), theme_a(3), 2);
    // The preview column: a mount under the frame, the messages below.
    fill_rect(c, 5, 5, 113, c.height - 10, theme_a(10));
    draw_bevel(c, 5, 5, 113, c.height - 10, theme_a(4), theme_a(18), 1);
    // A gilt mount round the preview; a logo's two frames are drawn by the
    // program (the small one stands where a photo's messages go).
    const BoxRect b = in_box(kImportPhotoFrame);
    fill_rect(c, b.x - 3, b.y - 3, b.w + 6, b.h + 6, gold(6));
    draw_bevel(c, b.x - 3, b.y - 3, b.w + 6, b.h + 6, gold(13), gold(2), 2);
    sunken_well(c, kImportPhotoFrame, grey(3));
    // The browser.
    // Dark wells: the program writes in the light interface font.
    sunken_well(c, kImportPathWell, theme_a(2));
    sunken_well(c, kImportListWell, theme_a(3));
    const BoxRect track = in_box(kImportScrollTrack);
    fill_rect(c, track.x, track.y, track.w, track.h, steel(5));
    frame_rect(c, track.x, track.y, track.w, track.h, grey(2));
    draw_line(c, track.x + track.w / 2, track.y + 2, track.x + track.w / 2, track.y + track.h - 3, steel(2));
    // Faint row rules in the list, every second row tinted.
    const BoxRect list = in_box(kImportListWell);
    for (int row = 0; row < 11; ++row) {
        const int y = 183 - 4 - kImportBoxY + row * 20;
        if (row % 2 == 1) fill_rect(c, list.x + 2, y, track.x - list.x - 3, 20, theme_a(5));
    }
    return c;
}

enum class Look { Up, Pressed };

Canvas label_button(const std::string& label, Look look) {
    Canvas c = make_canvas(kImportLabelButtonWidth, kImportLabelButtonHeight);
    const bool up = look == Look::Up;
    fill_gradient_v(c, 0, 0, c.width, c.height, up ? steel(12) : steel(8), up ? steel(7) : steel(5));
    frame_rect(c, 0, 0, c.width, c.height, grey(2));
    if (up) draw_bevel(c, 1, 1, c.width - 2, c.height - 2, steel(15), steel(4), 2);
    else draw_bevel(c, 1, 1, c.width - 2, c.height - 2, steel(3), steel(9), 1);
    const int size = fit_text_size(label, c.width - 10, 13, true);
    const int d = up ? 0 : 1;
    draw_text(c, d, (c.height - text_line_height(size, true)) / 2 + d, c.width, label, size, true, grey(31), Align::Centre,
              grey(2));
    return c;
}

// A small arrow button of the list's scroll column.
Canvas arrow_button(bool up_arrow, Look look) {
    Canvas c = make_canvas(kImportArrowWidth, kImportArrowHeight);
    const bool up = look == Look::Up;
    draw_panel(c, 0, 0, c.width, c.height, up ? steel(10) : steel(7), up ? steel(14) : steel(4),
               up ? steel(4) : steel(12), grey(2));
    const int cx = c.width / 2 + (up ? 0 : 1), cy = c.height / 2 + (up ? 0 : 1);
    for (int i = 0; i < 4; ++i) {
        const int y = up_arrow ? cy - 2 + i : cy + 1 - i;
        draw_line(c, cx - i, y, cx + i, y, grey(31));
    }
    return c;
}

// As long as the track: the scroll bar shows its top part, as long as the
// thumb is; the grip stands near its top, where the shortest thumb has it.
Canvas scroll_thumb() {
    const ImportRect& t = kImportScrollTrack;
    Canvas c = make_canvas(t.x2 - t.x1 + 1, t.y2 - t.y1 + 1);
    draw_panel(c, 0, 0, c.width, c.height, gold(11), gold(15), gold(4), grey(2));
    for (int k = -1; k <= 1; ++k)
        draw_line(c, 3, kImportThumbHeight / 2 + 3 * k, c.width - 4, kImportThumbHeight / 2 + 3 * k, gold(5));
    return c;
}

// A folder: a tab on its back, the front a shade lighter.
void draw_folder(Canvas& c, int x, int y, int w, int h) {
    fill_rect(c, x, y, w / 2, 3, gold(9));
    frame_rect(c, x, y, w / 2, 4, gold(3));
    fill_rect(c, x, y + 3, w, h - 3, gold(10));
    frame_rect(c, x, y + 3, w, h - 3, gold(3));
    fill_rect(c, x + 1, y + 6, w - 2, h - 7, gold(14));
    draw_line(c, x + 1, y + 6, x + w - 2, y + 6, gold(15));
}

Canvas folder_icon() {
    Canvas c = make_canvas(kImportIconWidth, kImportIconHeight);
    draw_folder(c, 1, 1, 18, 14);
    return c;
}

// A sheet with a folded corner and a small landscape: a picture file.
Canvas file_icon() {
    Canvas c = make_canvas(kImportIconWidth, kImportIconHeight);
    const int x = 4, w = 12, h = 16;
    fill_rect(c, x, 0, w, h, grey(31));
    frame_rect(c, x, 0, w, h, grey(6));
    for (int i = 0; i < 4; ++i) draw_line(c, x + w - 4 + i, 0, x + w - 4 + i, 3 - i, 0);
    draw_line(c, x + w - 5, 0, x + w - 1, 4, grey(6));
    fill_rect(c, x + 2, 6, w - 4, 7, steel(13));
    fill_rect(c, x + 2, 10, w - 4, 3, green(8));
    draw_line(c, x + 3, 11, x + 6, 8, green(4));
    draw_line(c, x + 6, 8, x + 9, 11, green(4));
    put_pixel(c, x + w - 4, 7, gold(15));
    return c;
}

// The parent-folder button: a folder with an arrow pointing up out of it.
Canvas parent_button() {
    Canvas c = make_canvas(kImportParentWidth, kImportParentHeight);
    draw_panel(c, 0, 0, c.width, c.height, steel(10), steel(14), steel(4), grey(2));
    draw_folder(c, 10, 6, 20, 13);
    const int cx = 20;
    for (int i = 0; i < 5; ++i) draw_line(c, cx - i, 2 + i, cx + i, 2 + i, green(12));
    frame_rect(c, cx - 2, 7, 5, 8, green(3));
    fill_rect(c, cx - 1, 7, 3, 7, green(12));
    return c;
}

// The grid cell's buttons: a round-cornered key with a plus or a minus.
Canvas cell_button(bool plus, Look look) {
    Canvas c = make_canvas(10, 11);
    const bool up = look == Look::Up;
    fill_rect(c, 0, 0, 10, 11, up ? (plus ? green(9) : red(9)) : (plus ? green(6) : red(6)));
    frame_rect(c, 0, 0, 10, 11, grey(2));
    for (int corner = 0; corner < 4; ++corner) put_pixel(c, corner % 2 ? 9 : 0, corner / 2 ? 10 : 0, 0);
    draw_line(c, 1, 1, 8, 1, up ? grey(30) : grey(8));
    draw_line(c, 1, 1, 1, 9, up ? grey(30) : grey(8));
    const int d = up ? 0 : 1;
    draw_line(c, 2 + d, 5 + d, 7 + d, 5 + d, grey(31));
    draw_line(c, 2 + d, 6 + d, 7 + d, 6 + d, grey(31));
    if (plus) {
        draw_line(c, 4 + d, 3 + d, 4 + d, 8 + d, grey(31));
        draw_line(c, 5 + d, 3 + d, 5 + d, 8 + d, grey(31));
    }
    return c;
}

writers::Bytes frames_of(const std::vector<Canvas>& frames) { return raw_set(frames); }

writers::Bytes icon_set(const Canvas& c) {
    return writers::encode_sprite_set(false, c.width, c.height,
                                      {writers::encode_coded_frame(c.pixels.data(), c.width, c.height)});
}

} // namespace import_art_local

bool is_import_art(const std::string& name) {
    static const char* const kNames[] = {
        "import_dialog_panel", "import_button_import", "import_button_cancel", "import_button_restore",
        "import_list_up",      "import_list_down",     "import_scroll_bar_thumb", "import_parent_button",
        "import_folder_icon",  "import_file_icon",     "team_grid_plus",       "team_grid_minus",
    };
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

writers::Bytes make_import_art(const CatalogueEntry& e, size_t budget) {
    using namespace import_art_local;
    writers::Bytes bytes;
    if (e.name == "import_dialog_panel") bytes = frames_of({import_panel()});
    else if (e.name == "import_button_import") bytes = frames_of({label_button("Import", Look::Up), label_button("Import", Look::Pressed)});
    else if (e.name == "import_button_cancel") bytes = frames_of({label_button("Cancel", Look::Up), label_button("Cancel", Look::Pressed)});
    else if (e.name == "import_button_restore")
        bytes = frames_of({label_button("Restore", Look::Up), label_button("Restore", Look::Pressed)});
    else if (e.name == "import_list_up") bytes = frames_of({arrow_button(true, Look::Up), arrow_button(true, Look::Pressed)});
    else if (e.name == "import_list_down") bytes = frames_of({arrow_button(false, Look::Up), arrow_button(false, Look::Pressed)});
    else if (e.name == "import_scroll_bar_thumb") bytes = frames_of({scroll_thumb()});
    else if (e.name == "import_parent_button") bytes = frames_of({parent_button()});
    else if (e.name == "import_folder_icon") bytes = icon_set(folder_icon());
    else if (e.name == "import_file_icon") bytes = icon_set(file_icon());
    else if (e.name == "team_grid_plus") bytes = frames_of({cell_button(true, Look::Up), cell_button(true, Look::Pressed)});
    else if (e.name == "team_grid_minus") bytes = frames_of({cell_button(false, Look::Up), cell_button(false, Look::Pressed)});
    else throw std::runtime_error("no import art for " + e.name);
    if (bytes.size() > budget)
        throw std::runtime_error("the import dialog's " + e.name + " needs " + std::to_string(bytes.size()) + " bytes");
    return bytes;
}
