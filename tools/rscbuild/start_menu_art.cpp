// The start menu's art: its two palettes, the menu picture, and the pieces
// that slide over it (title strips, corner plates, confirm and back buttons,
// the six main-menu entries, the players slider with its digit font, the
// load screen's slot panel, the player cards and the turn card's emblem
// plate), each drawn to the places and hot areas the screens use.
#include <functional>
#include <stdexcept>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/rscbuild/start_menu_art.h"
#include "tools/writers/resource_entry.h"
#include "tools/writers/sprite_set.h"
#include "screens/start_menu_layout.h"
#include "screens/team_setup_layout.h"

using namespace art;

namespace start_menu_art_local {

constexpr int kHueA = 215;   // deep blue
constexpr int kHueB = 28;    // amber

// The background is never colour 0, so that the screens can copy parts of
// it into transparent-keyed frames and back.
constexpr uint8_t kNeverZero = 1;

} // namespace start_menu_art_local

void no_zero(Canvas& c) {
    using namespace start_menu_art_local;
    for (auto& p : c.pixels)
        if (p == 0) p = kNeverZero + 1;
}

// Tries the text sizes from the largest down until the set fits.
writers::Bytes fit(const std::string& what, size_t budget, int largest, int smallest,
                   const std::function<writers::Bytes(int)>& make) {
    for (int size = largest; size >= smallest; --size) {
        writers::Bytes b = make(size);
        if (b.size() <= budget) return b;
    }
    throw std::runtime_error("the start menu's " + what + " does not fit " + std::to_string(budget) + " bytes");
}

// A plate of w x h with cut corners (c pixels) in a face colour and a light
// top edge; transparent outside.
void draw_cut_plate(Canvas& c, int x, int y, int w, int h, int cut, uint8_t face, uint8_t edge, uint8_t dark) {
    for (int row = 0; row < h; ++row) {
        const int in = row < cut ? cut - row : row >= h - cut ? row - (h - cut - 1) : 0;
        fill_rect(c, x + in, y + row, w - 2 * in, 1, row == 0 ? edge : row == h - 1 ? dark : face);
        if (w - 2 * in > 2) {
            put_pixel(c, x + in, y + row, edge);
            put_pixel(c, x + w - 1 - in, y + row, dark);
        }
    }
}

namespace start_menu_art_local {

// --- the picture --------------------------------------------------------------------

Canvas make_menu_picture() {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(4), theme_a(14));
    // Diagonal speed lines behind everything.
    for (int k = 0; k < 12; ++k) {
        const int x0 = -200 + k * 70;
        for (int t = 0; t < 3; ++t) draw_line(c, x0 + t, 479, x0 + 380 + t, 0, theme_a(16 + (k % 3)));
    }
    // The stage the entries and cards arrive on; the pieces beside the rows
    // (the objectives' and the multi-player settings' plates, the value
    // displays) stand on it too, inside its bevel.
    constexpr int kBevel = 2, kStageRight = kStageX + kStageWidth - kBevel, kStageBottom = kStageY + kStageHeight - kBevel;
    static_assert(kLabelPlateX >= kStageX + kBevel && kObjectivePlateX >= kStageX + kBevel, "a plate off the stage");
    static_assert(kLabelPlateX + kLabelPlateWidth <= kStageRight && kLabelPlateY >= kStageY + kBevel &&
                      kLabelPlateY + kLabelPlateHeight <= kStageBottom,
                  "the class plate off the stage");
    static_assert(kSliderValueX + kSliderValueWidth <= kStageRight && kSettingValueX + kSliderValueWidth <= kStageRight &&
                      kObjectiveValueX + kSliderValueWidth <= kStageRight,
                  "a value display off the stage");
    static_assert(kPlayerCardsY + kSetupCardHeight <= kStageBottom, "the class cards off the stage");
    fill_rect(c, kStageX, kStageY, kStageWidth, kStageHeight, theme_a(3));
    frame_rect(c, kStageX - 1, kStageY - 1, kStageWidth + 2, kStageHeight + 2, theme_a(20));
    draw_bevel(c, kStageX, kStageY, kStageWidth, kStageHeight, theme_a(2), theme_a(12), kBevel);
    // The bottom bar under the buttons and the corner plate.
    fill_gradient_v(c, 0, 408, 640, 72, theme_a(8), theme_a(2));
    fill_rect(c, 0, 407, 640, 1, gold(10));
    // The name of the game in two lines in the top right corner, left of
    // the player's label and of the class and mode badges (which cover the
    // corner itself), right of the longest title's underline, above the
    // highest row the screens slide in (the multi-player settings' first row
    // at y 46).
    constexpr int kNameLeft = 390, kNameRight = std::min(kPlayerLabelX, kBadgeX) - 5;
    constexpr int kNameTop = 8, kNameBottom = 45;
    static_assert(kSettingRowY >= kNameBottom, "a setting row covers the name of the game");
    const int line = text_line_height(9, false);
    draw_text(c, kNameLeft, kNameTop, kNameRight - kNameLeft, "Formula management", 9, false, grey(24), Align::Right);
    const int name_size = fit_text_size("KORVANTA", kNameRight - kNameLeft, kNameBottom - kNameTop - line, true);
    draw_text(c, kNameLeft, kNameBottom - text_line_height(name_size, true), kNameRight - kNameLeft, "KORVANTA", name_size,
              true, gold(13), Align::Right, grey(2));
    no_zero(c);
    return c;
}

} // namespace start_menu_art_local

// --- title strips -----------------------------------------------------------------

writers::Bytes make_title(const std::string& text, size_t budget) {
    return fit("title " + text, budget, 30, 12, [&](int size) {
        Canvas c = make_canvas(380, 40);
        draw_text(c, 4, (40 - text_line_height(size, true)) / 2, 370, text, size, true, gold(14), Align::Left);
        fill_rect(c, 4, 37, std::min(370, measure_text(text, size, true) + 30), 2, gold(10));
        return coded_set({c});
    });
}

namespace start_menu_art_local {

// --- the bottom pieces ------------------------------------------------------------

writers::Bytes make_corner_plate(bool alternative, size_t budget) {
    return fit("corner plate", budget, 22, 8, [&](int size) {
        Canvas c = make_canvas(285, 55);
        const int top = 55 - size - 12;
        const uint8_t face = alternative ? theme_b(14) : steel(5);
        for (int row = top; row < 55; ++row) {
            const int slant = (55 - row) / 2;
            fill_rect(c, slant, row, 285 - slant, 1, row == top ? gold(12) : face);
        }
        draw_text(c, 10, top + 5, 265, "KORVANTA", size, true, gold(13), Align::Right);
        return coded_set({c});
    });
}

} // namespace start_menu_art_local

Canvas make_button_face(int w, int h, const std::string& label, bool lit, bool alternative) {
    Canvas c = make_canvas(w, h);
    const uint8_t face = lit ? gold(11) : alternative ? theme_b(20) : steel(9);
    draw_cut_plate(c, 0, 0, w, h, 5, face, lit ? gold(15) : steel(14), grey(3));
    const int size = fit_text_size(label, w - 12, h - 6, true);
    draw_text(c, 0, (h - text_line_height(size, true)) / 2, w, label, size, true, lit ? grey(3) : grey(31), Align::Centre);
    return c;
}

writers::Bytes make_button(const std::string& label, int w, int h, bool alternative, size_t budget) {
    writers::Bytes b = coded_set({make_button_face(w, h, label, false, alternative), make_button_face(w, h, label, true, alternative)});
    if (b.size() > budget)
        throw std::runtime_error("the start menu's " + label + " button does not fit " + std::to_string(budget) + " bytes");
    return b;
}

// --- the main menu's entries -----------------------------------------------------

Canvas make_entry_face(const std::string& label, int look, bool with_slider, const std::string& note) {
    Canvas c = make_canvas(kEntryWidth, kEntryHeight);
    const uint8_t face = look == 1 ? steel(4) : look == 2 ? steel(7) : gold(6);
    const uint8_t edge = look == 1 ? steel(9) : gold(13);
    draw_cut_plate(c, 0, 4, kEntryWidth, kEntryHeight - 8, 8, face, edge, grey(2));
    // The label stands in the plate's upper part: the players slider's knob
    // runs over its lower part.
    const int size = with_slider ? 17 : 20;
    const int y = with_slider ? 6 : (kEntryHeight - text_line_height(size, true)) / 2;
    draw_text(c, 22, y, kEntryWidth - 40, label, size, true, look == 3 ? gold(15) : grey(31), Align::Left, grey(2));
    if (with_slider && look == 3 && !note.empty())
        draw_text(c, 200, 7, kEntryWidth - 210, note, 13, true, grey(28), Align::Right, grey(2));
    return c;
}

namespace start_menu_art_local {

writers::Bytes make_entry(const std::string& name, size_t budget) {
    for (const MainMenuEntry& m : kMainMenuEntryTable) {
        static const char* const kNames[] = {"main_menu_new_game", "main_menu_intro",   "main_menu_credits",
                                             "main_menu_load_game", "main_menu_editors", "main_menu_quit"};
        const int i = static_cast<int>(&m - kMainMenuEntryTable);
        if (name != kNames[i]) continue;
        const bool first = m.code == 1;
        std::vector<Canvas> frames;
        for (int look = 1; look <= 3; ++look) frames.push_back(make_entry_face(m.label, look, first, "Players"));
        // Frame 4 of the first entry holds the picture under it, which the
        // menu captures from the screen.
        if (first) frames.push_back(make_canvas(kEntryWidth, kEntryHeight));
        writers::Bytes b = coded_set(frames);
        if (b.size() > budget) throw std::runtime_error("the main menu's " + name + " does not fit its budget");
        return b;
    }
    throw std::runtime_error("no main-menu entry " + name);
}

// --- the players slider -----------------------------------------------------------

writers::Bytes make_slider_track() {
    Canvas rail = make_canvas(kSliderTrackWidth, kSliderTrackHeight);
    fill_rect(rail, 0, 2, kSliderTrackWidth, 1, gold(13));
    fill_rect(rail, 0, 3, kSliderTrackWidth, 1, grey(3));
    // A tick under the knob's middle at each player count's first place.
    for (int k = 0; k < 4; ++k) {
        const int x = kSliderKnobWidth / 2 + 99 * k;
        fill_rect(rail, x - 1, 0, 3, 2, gold(10));
        fill_rect(rail, x - 1, 4, 3, 2, gold(10));
    }
    // Frame 2 holds the picture under the track, captured by the menu.
    return coded_set({rail, make_canvas(kSliderTrackWidth, kSliderTrackHeight)});
}

Canvas make_knob(uint8_t face, uint8_t edge) {
    Canvas c = make_canvas(kSliderKnobWidth, kSliderKnobHeight);
    const int grip = 15, left = (kSliderKnobWidth - grip) / 2;
    fill_rect(c, left, 0, grip, 11, face);
    frame_rect(c, left, 0, grip, 11, edge);
    for (int row = 11; row < kSliderKnobHeight; ++row) {
        const int half = (kSliderKnobHeight - row) + 0;
        fill_rect(c, kSliderKnobWidth / 2 - half, row, 2 * half + 1, 1, row == kSliderKnobHeight - 1 ? edge : face);
    }
    fill_rect(c, left + 4, 3, grip - 8, 1, edge);
    fill_rect(c, left + 4, 6, grip - 8, 1, edge);
    return c;
}

// The value digits: each glyph as wide as its advance allows (the advances
// are fixed, so a narrow glyph would stand apart from its neighbour: "2 5"),
// its ink centred on the cell's height.
writers::Bytes make_digit_font(size_t budget) {
    return fit("digit font", budget, 22, 9, [&](int size) {
        std::vector<Canvas> glyphs;
        int width = 0;
        for (int g = 1; g <= kDigitGlyphs; ++g) width = std::max(width, static_cast<int>(kDigitAdvance[g]));
        static const char kChars[] = " 1234567890x. ";
        for (int g = 1; g <= kDigitGlyphs; ++g) {
            Canvas c = make_canvas(width, kDigitGlyphHeight);
            const std::string ch(1, kChars[g]);
            if (ch == " ") {
                glyphs.push_back(c);
                continue;
            }
            // The largest size up to size whose ink fits the cell and leaves
            // a pixel of the advance free.
            for (int s = size; s >= 7; --s) {
                Canvas ink = make_canvas(40, 48);
                draw_text(ink, 4, 4, 36, ch, s, true, gold(15), Align::Left);
                int x1 = 40, x2 = -1, y1 = 48, y2 = -1;
                for (int y = 0; y < 48; ++y)
                    for (int x = 0; x < 40; ++x)
                        if (get_pixel(ink, x, y) != 0) {
                            x1 = std::min(x1, x);
                            x2 = std::max(x2, x);
                            y1 = std::min(y1, y);
                            y2 = std::max(y2, y);
                        }
                if (x2 < 0) break;
                const int w = x2 - x1 + 1, h = y2 - y1 + 1;
                if (w > kDigitAdvance[g] - 2 || h > kDigitGlyphHeight - 2) continue;
                blit(c, crop(ink, x1, y1, w, h), (kDigitAdvance[g] - 1 - w) / 2, (kDigitGlyphHeight - h) / 2, true);
                break;
            }
            glyphs.push_back(c);
        }
        return coded_set(glyphs);
    });
}

// --- the load screen, the cards -------------------------------------------------

Canvas make_slot_panel() {
    Canvas c = make_canvas(kSlotPanelWidth, kSlotPanelHeight);
    fill_rect(c, 0, 0, c.width, c.height, steel(3));
    draw_bevel(c, 0, 0, c.width, c.height, steel(10), grey(3), 2);
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 5; ++row) {
            const int x = kSlotColumnX[column], y = kSlotTop + kSlotPitch * row;
            fill_rect(c, x - 1, y - 1, kSlotSize + 2, kSlotSize + 2, grey(3));
            fill_rect(c, x + kSlotSize + 4, y + 3, 200 - kSlotSize - 8, kSlotSize - 6, steel(2));
            draw_text(c, x - 14, y + 9, 12, std::to_string(column * 5 + row + 1), 10, true, steel(12), Align::Right);
        }
    no_zero(c);
    return c;
}

Canvas make_player_card(int player) {
    Canvas c = make_canvas(kPlayerCardWidth, kPlayerCardHeight);
    fill_gradient_v(c, 0, 0, c.width, c.height, gold(12), gold(6));
    draw_bevel(c, 0, 0, c.width, c.height, gold(15), grey(3), 2);
    draw_text(c, 0, (c.height - text_line_height(26, true)) / 2, c.width, "Player " + std::to_string(player), 26, true,
              grey(3), Align::Centre, gold(14));
    no_zero(c);
    return c;
}

Canvas make_emblem_plate() {
    Canvas c = make_canvas(kEmblemPlateWidth, kEmblemPlateHeight);
    fill_gradient_v(c, 0, 0, c.width, c.height, steel(8), steel(3));
    draw_bevel(c, 0, 0, c.width, c.height, steel(13), grey(3), 2);
    draw_text(c, 0, 5, c.width, "Your turn", 17, true, gold(14), Align::Centre, grey(2));
    fill_rect(c, kEmblemX - 2, kEmblemY - 2, 86 + 4, 62 + 4, grey(3));
    no_zero(c);
    return c;
}

int player_card_number(const std::string& name) {
    for (int p = 1; p <= 4; ++p)
        if (name == "player_card_" + std::to_string(p)) return p;
    return 0;
}

} // namespace start_menu_art_local

bool is_start_menu_art(const std::string& name) {
    using namespace start_menu_art_local;
    static const char* const kNames[] = {
        "start_menu_palette", "start_menu_palette_2", "start_menu_picture", "main_menu_title", "load_screen_title",
        "corner_plate", "corner_plate_alt", "confirm_button", "confirm_button_alt", "back_button", "back_button_alt",
        "main_menu_new_game", "main_menu_intro", "main_menu_credits", "main_menu_load_game", "main_menu_editors",
        "main_menu_quit", "slider_track", "slider_knob", "slider_value_display", "slider_digit_font",
        "load_slot_panel", "turn_card_emblem_plate"};
    for (const char* n : kNames)
        if (name == n) return true;
    return player_card_number(name) != 0;
}

writers::Bytes make_start_menu_art(const CatalogueEntry& e, size_t budget) {
    using namespace start_menu_art_local;
    const std::string& n = e.name;
    writers::Bytes b;
    if (n == "start_menu_palette" || n == "start_menu_palette_2")
        b = writers::make_sized_entry(writers::encode_palette(make_screen_palette(kHueA, kHueB)));
    else if (n == "start_menu_picture") b = encode_picture_entry(make_menu_picture());
    else if (n == "main_menu_title") b = make_title("Main menu", budget);
    else if (n == "load_screen_title") b = make_title("Load game", budget);
    else if (n == "corner_plate" || n == "corner_plate_alt") b = make_corner_plate(n == "corner_plate_alt", budget);
    else if (n == "confirm_button" || n == "confirm_button_alt") b = make_button("OK", 118, 24, n == "confirm_button_alt", budget);
    else if (n == "back_button" || n == "back_button_alt") b = make_button("Back", 72, 24, n == "back_button_alt", budget);
    else if (n.rfind("main_menu_", 0) == 0) b = make_entry(n, budget);
    else if (n == "slider_track") b = make_slider_track();
    else if (n == "slider_knob") b = coded_set({make_knob(gold(12), grey(3)), make_knob(steel(12), grey(3))});
    else if (n == "slider_value_display") b = coded_set({make_canvas(kSliderValueWidth, kSliderValueHeight)});
    else if (n == "slider_digit_font") b = make_digit_font(budget);
    else if (n == "load_slot_panel") b = raw_set({make_slot_panel()});
    else if (n == "turn_card_emblem_plate") b = raw_set({make_emblem_plate()});
    else if (const int p = player_card_number(n)) b = raw_set({make_player_card(p)});
    else throw std::runtime_error("no start-menu art " + n);
    if (b.size() > budget)
        throw std::runtime_error("the start menu's " + n + " needs " + std::to_string(b.size()) + " bytes");
    return b;
}
