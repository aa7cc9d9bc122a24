// The options screen's and the regulation screens' pictures and buttons:
// every button drawn and labelled where the screen places it and tests its
// hotspot (screens/options_layout.h, screens/regulations_layout.h).
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "screens/options_layout.h"
#include "screens/regulations_layout.h"

using namespace art;

namespace options_art_local {

namespace O = options_layout;
namespace R = regulations_layout;

// Colour 0 is transparent in coded frames: the darkest black is grey 1.
void no_zero(Canvas& c) {
    for (auto& p : c.pixels)
        if (p == 0) p = grey(1);
}

// The size is capped by both max_size and h - 4, then fitted to the width less 6 pixels, and the
// text is centred vertically.
void label(Canvas& c, int x, int y, int w, int h, const std::string& text, uint8_t colour, int max_size = 14) {
    const int size = fit_text_size(text, w - 6, std::min(max_size, h - 4), true);
    draw_text(c, x, y + (h - text_line_height(size, true)) / 2, w, text, size, true, colour, Align::Centre);
}

// A push button: 1 up, 2 down, 3 unavailable (greyed).
Canvas make_button_frame(int w, int h, const std::string& text, int frame) {
    Canvas c = make_canvas(w, h);
    // Frame 2 moves its gold caption one pixel down and right; any frame number other than 2 or 3
    // draws the up look.
    if (frame == 3) {
        draw_panel(c, 0, 0, w, h, grey(8), grey(11), grey(5), grey(2));
        label(c, 0, 0, w, h, text, grey(14));
    } else if (frame == 2) {
        draw_panel(c, 0, 0, w, h, theme_a(18), theme_a(8), theme_a(30), grey(2));
        label(c, 1, 1, w, h, text, gold(15));
    } else {
        draw_panel(c, 0, 0, w, h, theme_a(26), theme_a(38), theme_a(10), grey(2));
        label(c, 0, 0, w, h, text, grey(31));
    }
    no_zero(c);
    return c;
}

// Frames are numbered from 1, so 2 gives up and down, and 3 adds the greyed look; the set's order
// follows these numbers.
writers::Bytes button_set(int w, int h, const std::string& text, int frames) {
    std::vector<Canvas> f;
    for (int i = 1; i <= frames; ++i) f.push_back(make_button_frame(w, h, text, i));
    return raw_set(f);
}

// The latched look of a select button or tab (the released one is in the picture).
writers::Bytes latched_set(int w, int h, const std::string& text) {
    // The set holds only the down look; draw_released paints the up look into the picture with the
    // same frame function at the same size, so the two match.
    return raw_set({make_button_frame(w, h, text, 2)});
}

void draw_released(Canvas& c, int x1, int y1, int x2, int y2, const std::string& text) {
    // Inclusive corners become a size, e.g. 10 to 19 makes a 10-pixel-wide button.
    const Canvas b = make_button_frame(x2 - x1 + 1, y2 - y1 + 1, text, 1);
    blit(c, b, x1, y1, false);
}

Canvas make_switch(bool on) {
    Canvas c = make_canvas(O::kToggleSize, O::kToggleSize);
    draw_panel(c, 0, 0, O::kToggleSize, O::kToggleSize, grey(4), grey(2), grey(20), grey(1));
    // The on mark is inset 4 pixels on every side, so a toggle of size 20 gets a 12-by-12 green
    // square.
    if (on) fill_rect(c, 4, 4, O::kToggleSize - 8, O::kToggleSize - 8, green(13));
    no_zero(c);
    return c;
}

// The knob's grip in the rows round the track; the rows above and below
// stay transparent.
Canvas make_knob() {
    Canvas c = make_canvas(O::kKnobWidth, O::kKnobHeight);
    Canvas grip = make_canvas(O::kKnobWidth, O::kKnobGripHeight);
    draw_panel(grip, 0, 0, O::kKnobWidth, O::kKnobGripHeight, steel(10), steel(14), steel(4), grey(2));
    fill_rect(grip, O::kKnobWidth / 2, 3, 1, O::kKnobGripHeight - 6, grey(2));
    // The grip is cleared of colour 0 before it is copied, so only the rows outside it can stay
    // transparent.
    no_zero(grip);
    blit(c, grip, 0, O::kKnobGripTop, false);
    return c;
}

// The ten race flags in the order of their meanings.
Canvas make_flag(int i) {
    const int w = R::kFlagWidth, h = R::kFlagHeight;
    // The canvas starts grey 1, every case paints inside a 1-pixel border, and the final frame
    // redraws that border in grey 12.
    Canvas c = make_canvas(w, h, grey(1));
    const int x = 1, y = 1, fw = w - 2, fh = h - 2;
    switch (i) {
    case 0: fill_rect(c, x, y, fw, fh, steel(11)); break;                       // blue
    case 1:                                                                    // black and white
        fill_rect(c, x, y, fw, fh, grey(31));
        // Row r keeps a black run fw - fw·r/fh wide from the left, so the flag is split
        // diagonally: the top row is all black, and at r = fh / 2 half the row is black.
        for (int r = 0; r < fh; ++r) fill_rect(c, x, y + r, fw - fw * r / fh, 1, grey(2));
        break;
    case 2:                                                                    // black with the orange disc
        fill_rect(c, x, y, fw, fh, grey(2));
        // The disc has radius 9, since r² + s² ≤ 81, centred on the whole canvas.
        for (int r = -9; r <= 9; ++r)
            for (int s = -9; s <= 9; ++s)
                if (r * r + s * s <= 81) put_pixel(c, w / 2 + s, h / 2 + r, red(12));
        break;
    case 3: fill_rect(c, x, y, fw, fh, grey(2)); fill_rect(c, x, y, fw, fh / 2, grey(31)); break;
    case 4: fill_rect(c, x, y, fw, fh, grey(2)); break;                        // black
    case 5: fill_rect(c, x, y, fw, fh, gold(14)); break;                       // yellow
    case 6:                                                                    // yellow with red stripes
        fill_rect(c, x, y, fw, fh, gold(14));
        // Red stripes 4 pixels wide every 8 pixels, from the left edge.
        for (int s = 0; s < fw; s += 8) fill_rect(c, x + s, y, 4, fh, red(11));
        break;
    case 7: fill_rect(c, x, y, fw, fh, green(11)); break;                      // green
    case 8: fill_rect(c, x, y, fw, fh, grey(30)); break;                       // white
    default: fill_checker(c, x, y, fw, fh, 6, grey(2), grey(31)); break;       // chequered
    }
    frame_rect(c, 0, 0, w, h, grey(12));
    return c;
}

void draw_title(Canvas& c, const std::string& text) {
    draw_text(c, 20, 12, 300, text, 22, true, gold(14), Align::Left, grey(1));
}

Canvas make_options_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(4), theme_a(12));
    draw_title(c, "Options");
    // The settings, the slots and the players on dark panels.
    draw_panel(c, 104, 40, 432, 72, theme_a(2), theme_a(8), grey(1), grey(1));
    draw_panel(c, 112, 110, 412, 230, theme_a(2), theme_a(8), grey(1), grey(1));
    draw_panel(c, 104, 366, 432, 62, theme_a(2), theme_a(8), grey(1), grey(1));
    // "Texture quality" stands dark on a light plate.
    fill_rect(c, 426, 44, 104, 20, theme_a(40));
    // The three quality buttons are drawn released here; the options_quality_n entries hold their
    // latched look at the same size and labels.
    for (int q = 0; q < 3; ++q)
        draw_released(c, O::kQualityX, O::kQualityY[q], O::kQualityX + O::kQualityWidth - 1,
                      O::kQualityY[q] + O::kQualityHeight - 1, O::kQualityLabels[q]);
    // The volume knob's track with its caption above the knob's grip (below,
    // the caption ran into the online-help switch).
    fill_rect(c, O::kKnobLeft, O::kKnobTrackY, 161 + O::kKnobWidth, O::kKnobTrackHeight, grey(1));
    // The volume caption is fitted into the width of its layout rect.
    const O::Rect& t = O::kVolumeCaption;
    draw_text(c, t.x1, t.y1, t.x2 - t.x1 + 1, "CD volume", 9, false, grey(24), Align::Centre);
    draw_released(c, O::kLoadMode.x1, O::kLoadMode.y1, O::kLoadMode.x2, O::kLoadMode.y2, "LOAD");
    draw_released(c, O::kSaveMode.x1, O::kSaveMode.y1, O::kSaveMode.x2, O::kSaveMode.y2, "SAVE");
    // For slots 1 to 10: a black border 1 pixel round the logo box, a dark name field 35 pixels
    // right and 8 down from the logo, and the slot number right-aligned in the 10 pixels ending 2
    // left of the logo.
    for (int slot = 1; slot <= 10; ++slot) {
        const int x = O::slot_logo_x(slot), y = O::slot_y(slot);
        fill_rect(c, x - 1, y - 1, O::kSlotLogoSize + 2, O::kSlotLogoSize + 2, grey(1));
        fill_rect(c, x + 35, y + 8, O::kSlotNameWidth + 4, O::kSlotNameHeight + 4, theme_a(0));
        draw_text(c, x - 12, y + 9, 10, std::to_string(slot), 9, true, steel(12), Align::Right);
    }
    // The date box is 3 pixels wider on each side than the date field.
    fill_rect(c, O::kDateX - 3, O::kDateY - 3, O::kDateWidth + 6, 14, grey(2));
    frame_rect(c, O::kDateX - 3, O::kDateY - 3, O::kDateWidth + 6, 14, steel(8));
    return c;
}

// The name of each class above its three lines.
void draw_class_names(Canvas& c, const int32_t* first_lines) {
    // Each class name stands 14 pixels above the first line of its index; the caller picks which
    // screen's first lines apply.
    for (const R::ClassPlace& p : R::kClassPlaces)
        draw_text(c, p.x, first_lines[p.index] - 14, 150, R::kClassNames[p.design_class], 11, true, gold(12));
}

Canvas make_regulations_picture(const std::string& title, bool tabs, bool design) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_b(4), theme_b(10));
    draw_title(c, title);
    // With tabs, the tab panel and its two tab buttons are drawn, and the class names only on the
    // design tab; without tabs, the new-rules panel is drawn and the names always appear.
    const R::Rect& panel = tabs ? R::kTabPanel : R::kNewRulesPanel;
    draw_panel(c, panel.x1, panel.y1, panel.x2 - panel.x1 + 1, panel.y2 - panel.y1 + 1, theme_b(1), theme_b(7), grey(1),
               grey(1));
    if (tabs) {
        draw_released(c, R::kDesignTab.x1, R::kDesignTab.y1, R::kDesignTab.x2, R::kDesignTab.y2, "Design");
        draw_released(c, R::kFlagsTab.x1, R::kFlagsTab.y1, R::kFlagsTab.x2, R::kFlagsTab.y2, "Flags");
        if (design) draw_class_names(c, R::kDesignTabFirstLines);
    } else {
        draw_class_names(c, R::kNewRulesFirstLines);
        draw_panel(c, 120, 356, 420, 70, theme_b(1), theme_b(7), grey(1), grey(1));
    }
    fill_rect(c, R::kDateX - 3, R::kDateY - 3, R::kDateWidth + 6, 14, grey(2));
    frame_rect(c, R::kDateX - 3, R::kDateY - 3, R::kDateWidth + 6, 14, steel(8));
    return c;
}

} // namespace options_art_local

bool is_options_art(const std::string& name) {
    // Each of the first three names also starts with "options_" or "regulations_", so of the exact
    // names, only "new_regulations_picture" decides anything.
    return name == "options_picture" || name == "regulations_flags_picture" || name == "regulations_design_picture" ||
           name == "new_regulations_picture" || name.rfind("options_", 0) == 0 || name.rfind("regulations_", 0) == 0;
}

writers::Bytes make_options_art(const CatalogueEntry& e, size_t budget) {
    using namespace options_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    if (n == "options_picture") b = encode_picture_entry(make_options_picture());
    else if (n == "regulations_flags_picture")
        b = encode_picture_entry(make_regulations_picture("Regulations", true, false));
    else if (n == "regulations_design_picture")
        b = encode_picture_entry(make_regulations_picture("Regulations", true, true));
    else if (n == "new_regulations_picture")
        b = encode_picture_entry(make_regulations_picture("New regulations", false, false));
    else if (n == "options_quit_button") b = button_set(102, 22, "Quit", 2);
    else if (n == "options_ok_button" || n == "regulations_ok_button") b = button_set(102, 22, "OK", 2);
    else if (n == "options_load_mode") b = latched_set(161, 33, "LOAD");
    else if (n == "options_save_mode") b = latched_set(161, 33, "SAVE");
    else if (n == "options_switch") b = coded_set({make_switch(false), make_switch(true)});
    else if (n == "options_volume_knob") b = coded_set({make_knob()});
    else if (n == "options_add_player") b = button_set(138, 22, "Add player", 3);
    else if (n == "options_remove_player") b = button_set(138, 22, "Remove player", 3);
    else if (n == "options_change_players") b = button_set(138, 22, "Change players", 3);
    else if (n == "options_quality_1") b = latched_set(O::kQualityWidth, O::kQualityHeight, O::kQualityLabels[0]);
    else if (n == "options_quality_2") b = latched_set(O::kQualityWidth, O::kQualityHeight, O::kQualityLabels[1]);
    else if (n == "options_quality_3") b = latched_set(O::kQualityWidth, O::kQualityHeight, O::kQualityLabels[2]);
    else if (n == "options_text_cursor") {
        // The 2-pixel bar fills the left of a 6-by-9 canvas; the other four columns are never
        // drawn.
        Canvas c = make_canvas(6, 9);
        fill_rect(c, 0, 0, 2, 9, gold(15));
        b = coded_set({c});
    } else if (n == "regulations_design_tab") b = latched_set(151, 33, "Design");
    else if (n == "regulations_flags_tab") b = latched_set(151, 33, "Flags");
    else if (n == "regulations_erase_designs") b = button_set(102, 22, "Erase designs", 3);
    else if (n == "regulations_erase_modules") b = button_set(102, 22, "Erase modules", 3);
    else if (n == "regulations_flag_pictures") {
        std::vector<Canvas> flags;
        // Frame order follows make_flag's cases, 0 to 9, with 9 as the chequered flag.
        for (int i = 0; i < 10; ++i) flags.push_back(make_flag(i));
        b = raw_set(flags);
    } else {
        // Any other entry of these screens gets the catalogue's titled art.
        return e.kind == "picture" ? make_picture_art(e, budget) : make_sprite_art(e, budget);
    }
    // The budget is checked only for art drawn here; the fallbacks above are returned straight
    // away.
    if (b.size() > budget)
        throw std::runtime_error("the options art " + n + " needs " + std::to_string(b.size()) + " bytes");
    return b;
}
