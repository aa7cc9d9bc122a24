// The data editors' art: their palette, the three backgrounds with the tab
// bar and the button wells of the frame, the tab faces and the five bottom
// buttons, each labelled where its hotspot lies.
#include <stdexcept>

#include "editors/editor_frame_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/resource_entry.h"
#include "tools/writers/sprite_set.h"

using namespace art;

namespace editor_art_local {

// The labels and outlines the editors draw themselves use colour 254.
constexpr int kLabelColour = 254;

Canvas make_background(const std::string& title) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(5), theme_a(12));
    // Title bar.
    draw_panel(c, 16, 8, 608, 44, theme_a(13), theme_a(22), theme_a(3), grey(2));
    draw_text(c, 16, 14, 608, title, 24, true, gold(13), Align::Centre, grey(2));
    // The tabs as they look when not chosen; the chosen one is drawn over
    // its place, and the program writes the captions.
    for (int id = 1; id <= kEditorTabCount; ++id) {
        const EditorFrameRect& r = kEditorFrameRects[id];
        draw_panel(c, r.x1, r.y1, kEditorTabWidth, kEditorTabHeight, steel(4), steel(8), steel(1), grey(2));
    }
    // The record area, sunken.
    const int panel_h = kEditorPanelBottom - kEditorPanelTop + 1;
    fill_rect(c, 20, kEditorPanelTop, 600, panel_h, theme_a(8));
    frame_rect(c, 20, kEditorPanelTop, 600, panel_h, grey(2));
    draw_bevel(c, 21, kEditorPanelTop + 1, 598, panel_h - 2, theme_a(3), theme_a(16), 2);
    // The button bar with a well under each button.
    draw_panel(c, 51, 422, 534, 34, theme_a(10), theme_a(18), theme_a(3), grey(2));
    for (int id = kEditorTabCount + 1; id <= kEditorFrameIds; ++id) {
        const EditorFrameRect& r = kEditorFrameRects[id];
        fill_rect(c, r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, grey(2));
    }
    return c;
}

// Light text on the face; "Reload reference data" needs the regular face
// to stay large enough to read.
void draw_button_label(Canvas& c, const std::string& label, int dx, int dy, uint8_t ink, int shadow) {
    const int room = c.width - 8;
    bool bold = true;
    int size = fit_text_size(label, room, 12, true);
    if (size < 10) {
        bold = false;
        size = fit_text_size(label, room, 12, false);
    }
    const int y = (c.height - text_line_height(size, bold)) / 2 + dy;
    draw_text(c, dx, y, c.width, label, size, bold, ink, Align::Centre, shadow);
}

enum class ButtonLook { Up, Pressed, Inert };

Canvas make_button(const std::string& label, ButtonLook look) {
    Canvas c = make_canvas(kEditorButtonWidth, kEditorButtonHeight);
    const uint8_t face = look == ButtonLook::Up ? steel(10) : look == ButtonLook::Pressed ? steel(7) : grey(9);
    fill_rect(c, 0, 0, c.width, c.height, face);
    frame_rect(c, 0, 0, c.width, c.height, grey(2));
    if (look == ButtonLook::Up) draw_bevel(c, 1, 1, c.width - 2, c.height - 2, steel(14), steel(5), 2);
    else if (look == ButtonLook::Pressed) draw_bevel(c, 1, 1, c.width - 2, c.height - 2, steel(3), steel(9), 1);
    else draw_bevel(c, 1, 1, c.width - 2, c.height - 2, grey(13), grey(6), 1);
    if (look == ButtonLook::Inert) draw_button_label(c, label, 0, 0, grey(17), -1);
    else draw_button_label(c, label, look == ButtonLook::Pressed ? 1 : 0, look == ButtonLook::Pressed ? 1 : 0,
                           grey(31), grey(2));
    return c;
}

writers::Bytes raw_frames(const std::vector<Canvas>& frames) {
    std::vector<writers::Bytes> f;
    for (const auto& c : frames) f.push_back(writers::encode_raw_frame(c.pixels.data(), c.width, c.height));
    return writers::encode_sprite_set(true, frames[0].width, frames[0].height, f);
}

// Frame 1: the chosen tab's face, lighter than the others and open toward
// the record area below. Frame 2: a ring around the tab (the inside stays
// transparent). Coded frames: colour 0 never occurs on a face.
writers::Bytes make_tab_set() {
    Canvas chosen = make_canvas(kEditorTabWidth, kEditorTabHeight);
    fill_gradient_v(chosen, 0, 0, chosen.width, chosen.height, theme_a(22), theme_a(9));
    frame_rect(chosen, 0, 0, chosen.width, chosen.height, grey(2));
    draw_bevel(chosen, 1, 1, chosen.width - 2, chosen.height - 2, gold(12), theme_a(6), 2);
    fill_rect(chosen, 2, chosen.height - 2, chosen.width - 4, 2, theme_a(8));
    Canvas ring = make_canvas(kEditorTabWidth, kEditorTabHeight);
    frame_rect(ring, 0, 0, ring.width, ring.height, grey(2));
    frame_rect(ring, 1, 1, ring.width - 2, ring.height - 2, gold(12));
    std::vector<writers::Bytes> f{writers::encode_coded_frame(chosen.pixels.data(), chosen.width, chosen.height),
                                  writers::encode_coded_frame(ring.pixels.data(), ring.width, ring.height)};
    return writers::encode_sprite_set(false, kEditorTabWidth, kEditorTabHeight, f);
}

const char* button_label(const std::string& name) {
    if (name == "editor_button_save") return kEditorFrameRects[4].caption;
    if (name == "editor_button_reload") return kEditorFrameRects[5].caption;
    if (name == "editor_button_reset" || name == "editor_button_reset_inert") return kEditorFrameRects[6].caption;
    if (name == "editor_button_record_list") return kEditorFrameRects[7].caption;
    if (name == "editor_button_leave") return kEditorFrameRects[8].caption;
    return nullptr;
}

} // namespace editor_art_local

bool is_editor_art(const std::string& name) {
    using namespace editor_art_local;
    return name == "cursor9_fixed_palette" || name.rfind("editor_background_", 0) == 0 ||
           name == "editor_tab_buttons" || button_label(name) != nullptr;
}

writers::Bytes make_editor_art(const CatalogueEntry& e, size_t budget) {
    using namespace editor_art_local;
    writers::Bytes bytes;
    if (e.name == "cursor9_fixed_palette") {
        writers::Palette p = make_screen_palette(218, 38);
        writers::set_colour_rgb8(p, kLabelColour, 250, 232, 150);
        bytes = writers::make_sized_entry(writers::encode_palette(p));
    } else if (e.name == "editor_background_drivers") {
        bytes = encode_picture_entry(make_background("Data editor  -  Drivers"));
    } else if (e.name == "editor_background_engineers") {
        bytes = encode_picture_entry(make_background("Data editor  -  Engineers"));
    } else if (e.name == "editor_background_teams") {
        bytes = encode_picture_entry(make_background("Data editor  -  Teams"));
    } else if (e.name == "editor_tab_buttons") {
        bytes = make_tab_set();
    } else if (e.name == "editor_button_reset_inert") {
        bytes = raw_frames({make_button(button_label(e.name), ButtonLook::Inert)});
    } else {
        const std::string label = button_label(e.name);
        bytes = raw_frames({make_button(label, ButtonLook::Up), make_button(label, ButtonLook::Pressed)});
    }
    if (bytes.size() > budget)
        throw std::runtime_error("the editors' " + e.name + " needs " + std::to_string(bytes.size()) + " bytes");
    return bytes;
}
