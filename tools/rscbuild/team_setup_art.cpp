// The art of the new-game set-up screens: the player screen, the team
// choice and own team (panels, marker, list pictures, badges, the panel
// pictures of the nineteen teams), the replace dialog, the objectives and
// the multi-player settings, each drawn to the places and hot areas the
// screens use.
#include <stdexcept>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/rscbuild/start_menu_art.h"
#include "screens/start_menu_layout.h"
#include "screens/team_setup_layout.h"

using namespace art;

namespace team_setup_art_local {

// rfind with a start position of 0 can only match at index 0, so this is true exactly when s
// begins with prefix; an empty prefix matches every name.
bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
// std::stoi reads the digits that follow the prefix and ignores anything after them, so
// "player_label_3" gives 3; it throws std::invalid_argument if no digits follow.
int number_after(const std::string& s, const char* prefix) { return std::stoi(s.substr(std::string(prefix).size())); }

// A list row of the screens: three looks, and with `blank` a fourth frame
// that the screen fills with the picture under it.
writers::Bytes make_rows(const std::string& label, bool with_slider, const std::string& note, bool blank) {
    std::vector<Canvas> frames;
    // Frames 1 to 3 are the entry's three looks in order: normal, hover, chosen.
    for (int look = 1; look <= 3; ++look) frames.push_back(make_entry_face(label, look, with_slider, note));
    // The fourth frame is a fresh canvas of the entry's size with nothing drawn on it.
    if (blank) frames.push_back(make_canvas(kEntryWidth, kEntryHeight));
    return coded_set(frames);
}

Canvas make_plate(int w, int h, const std::string& label, uint8_t face, uint8_t ink, int size) {
    Canvas c = make_canvas(w, h);
    fill_rect(c, 0, 0, w, h, face);
    // The text is centred vertically by halving the spare height: for a 20-pixel plate and a
    // 12-pixel line, y = (20 - 12) / 2 = 4.
    draw_text(c, 0, (h - text_line_height(size, true)) / 2, w, label, size, true, ink, Align::Centre);
    return c;
}

// Cards of the classes 1 top, 4 midfield, 7 back-marker; the next frame is
// the same lit; an emblem box at the badge's emblem place.
writers::Bytes make_class_cards(int frames) {
    std::vector<Canvas> set;
    for (int f = 1; f <= frames; ++f) {
        // Frames come in threes per class: f 1..3 give class 1, f 4..6 give class 4 and f 7..9
        // give class 7, and the middle frame of each three is the lit one.
        const int cls = (f - 1) / 3 * 3 + 1;
        const bool lit = (f - 1) % 3 == 1;
        // The third frame of each class is never shown.
        if ((f - 1) % 3 == 2) {
            // The unshown third frame is still pushed as an empty badge-sized canvas, so later
            // frames keep their places in the set.
            set.push_back(make_canvas(kBadgeWidth, kBadgeHeight));
            continue;
        }
        // Every class other than 1 and 4 is named Back-marker; with at most nine frames that is
        // only class 7.
        const std::string name = cls == 1 ? "Top" : cls == 4 ? "Midfield" : "Back-marker";
        Canvas c = make_canvas(kBadgeWidth, kBadgeHeight);
        draw_cut_plate(c, 0, 0, kBadgeWidth, kBadgeHeight, 5, lit ? gold(9) : steel(6), gold(13), grey(2));
        // The dark box is one pixel larger than the small emblem on every side, so the emblem
        // drawn there later sits on a dark rim.
        fill_rect(c, kBadgeEmblemX - 1, kBadgeEmblemY - 1, kSmallEmblemSize + 2, kSmallEmblemSize + 2, grey(2));
        draw_text(c, 44, 4, 62, "Class", 10, true, grey(26), Align::Centre);
        // The class name gets its own size from fit_text_size for the 62-pixel column, with 13 as
        // the size passed in.
        draw_text(c, 44, 18, 62, name, fit_text_size(name, 62, 13, true), true, lit ? grey(2) : gold(15), Align::Centre);
        set.push_back(c);
    }
    return coded_set(set);
}

writers::Bytes make_mode_badge() {
    std::vector<Canvas> set;
    for (int f = 1; f <= 4; ++f) {
        // Even frames are lit. Frames 1 and 2 say "All objectives" and frames 3 and 4 say "One
        // objective", so each mode has a normal frame and then a lit one.
        const bool lit = f % 2 == 0;
        // Clear rows above and below keep the four frames within the entry.
        Canvas c = make_canvas(kBadgeWidth, kBadgeHeight);
        // The plate is 8 rows shorter than the badge and is placed at y 4, which leaves 4 clear
        // rows above and 4 below it.
        blit(c, make_plate(kBadgeWidth, kBadgeHeight - 8, f <= 2 ? "All objectives" : "One objective",
                           lit ? gold(9) : steel(6), lit ? grey(2) : grey(31), 12), 0, 4, true);
        set.push_back(c);
    }
    return coded_set(set);
}

Canvas make_panel_background(int k) {
    Canvas c = make_canvas(kPanelWidth, kPanelHeight);
    // Only k from 1 to 4 picks its own top colour; any other number, 0 included, gets steel(3).
    // Every background fades to the same grey(3) at the bottom.
    const uint8_t top = k == 1 ? steel(6) : k == 2 ? theme_a(10) : k == 3 ? theme_a(6) : k == 4 ? steel(4) : steel(3);
    fill_gradient_v(c, 0, 0, kPanelWidth, kPanelHeight, top, grey(3));
    draw_bevel(c, 0, 0, kPanelWidth, kPanelHeight, steel(12), grey(2), 2);
    // no_zero runs last, after the bevel, so no pixel drawn in this picture is left as colour 0.
    no_zero(c);
    return c;
}

Canvas make_outline(int w, int h, int thickness, uint8_t colour) {
    Canvas c = make_canvas(w, h);
    // Each pass draws a frame inset by one more pixel, so thickness t gives t nested one-pixel
    // rings. For example, thickness 2 on a 10-wide canvas gives rings 10 and 8 wide.
    for (int t = 0; t < thickness; ++t) frame_rect(c, t, t, w - 2 * t, h - 2 * t, colour);
    return c;
}

// The own team's scroll knob: a grip on the track's left edge. Its place
// lies left of the track, over the marked row's frame, so the columns from
// its place to the track stay clear.
Canvas make_scroll_knob() {
    Canvas c = make_canvas(kScrollKnobWidth, kScrollKnobHeight);
    // The canvas sits at kScrollKnobX on the screen, so this x puts the grip's right column on the
    // track's left column. For example, a track at 300, a knob at 290 and a grip 8 wide give x 3,
    // and the grip covers screen columns 293 to 300.
    const int x = kScrollTrackX - kScrollKnobX - kScrollGripWidth + 1;
    fill_rect(c, x, 0, kScrollGripWidth, kScrollKnobHeight, gold(11));
    draw_bevel(c, x, 0, kScrollGripWidth, kScrollKnobHeight, gold(15), gold(6), 1);
    frame_rect(c, x, 0, kScrollGripWidth, kScrollKnobHeight, grey(2));
    // Three ridge lines at the knob's middle row and 4 rows above and below it.
    for (int y = kScrollKnobHeight / 2 - 4; y <= kScrollKnobHeight / 2 + 4; y += 4)
        draw_line(c, x + 2, y, x + kScrollGripWidth - 3, y, gold(5));
    return c;
}

writers::Bytes make_symbols() {
    std::vector<Canvas> set;
    for (int f = 1; f <= 4; ++f) {
        Canvas c = make_canvas(kSymbolWidth, kSymbolHeight);
        // The four frames are a gold triangle, a steel square, a large red disc and a small green
        // disc.
        const uint8_t ink = f == 1 ? gold(14) : f == 2 ? steel(13) : f == 3 ? red(12) : green(12);
        if (f == 1) {
            // Row y is y + 1 pixels wide and starts at 8 - y/2, so the triangle widens downwards
            // around column 8. Row 0 is one pixel at x 8, and row 4 covers x 6 to 10.
            for (int y = 0; y < kSymbolHeight; ++y) fill_rect(c, 8 - y / 2, y, y + 1, 1, ink);
        } else if (f == 2) {
            fill_rect(c, 3, 3, 10, 10, ink);
        } else {
            for (int y = 0; y < kSymbolHeight; ++y)
                for (int x = 0; x < kSymbolWidth; ++x)
                    if ((x - 8) * (x - 8) + (y - 8) * (y - 8) < (f == 3 ? 49 : 25)) put_pixel(c, x, y, ink);
        }
        set.push_back(c);
    }
    return coded_set(set);
}

// Labels are prefix followed by the frame number. The caller passes an empty prefix, so the plates
// read "1" up to the count.
writers::Bytes make_numbered(int frames, int w, int h, const std::string& prefix, uint8_t face, bool plate) {
    std::vector<Canvas> set;
    for (int f = 1; f <= frames; ++f) {
        Canvas c = make_canvas(w, h);
        const std::string label = prefix + std::to_string(f);
        if (plate) draw_cut_plate(c, 0, 0, w, h, 3, face, grey(31), grey(2));
        else fill_rect(c, 0, 0, w, h, face);
        // The fitted size is worked out twice with the same inputs: once to centre the line
        // vertically and once to draw it.
        draw_text(c, 0, (h - text_line_height(fit_text_size(label, w - 4, h - 4, true), true)) / 2, w, label,
                  fit_text_size(label, w - 4, h - 4, true), true, plate ? grey(2) : grey(31), Align::Centre);
        set.push_back(c);
    }
    return coded_set(set);
}

// The engine offer's order of the makers: the position of engine 1..10,
// as the team choice numbers its maker logos (world/start_lineup.cpp).
constexpr int kEngineOfferPosition[11] = {0, 7, 1, 1, 8, 4, 3, 7, 5, 6, 2};

// A maker's own colour, the same on every logo of its engines.
uint8_t maker_colour(const std::string& maker) {
    const uint8_t colours[] = {red(8), steel(7), gold(9), green(7), grey(8), red(5), steel(4), green(4)};
    // The colour depends only on the maker's name through hash_name, so every engine of one maker
    // gets the same colour; two makers can still land on the same one of the eight.
    return colours[hash_name(maker) % std::size(colours)];
}

// An engine block seen from the front: the crankcase, the two cylinder
// banks of a V with their heads, the pulley below.
void draw_engine_block(Canvas& c, int cx, int top, uint8_t metal, uint8_t dark) {
    fill_rect(c, cx - 8, top + 10, 16, 10, metal);
    for (int side : {-1, 1})
        for (int k = 0; k < 8; ++k) fill_rect(c, cx + side * (3 + k) - (side < 0 ? 5 : 0), top + 9 - k, 5, 2, metal);
    fill_rect(c, cx - 14, top, 6, 3, dark);
    fill_rect(c, cx + 8, top, 6, 3, dark);
    fill_ellipse(c, cx, top + 22, 3, 3, dark);
}

// Engine logos (frame = engine): a round badge in its maker's colour with
// an engine block and the engine's type ("Valtero VT-10 Works": "VT-10").
writers::Bytes make_engine_logos() {
    std::vector<Canvas> set;
    for (int e = 1; e <= 10; ++e) {
        Canvas c = make_canvas(kEngineLogoWidth, kEngineLogoHeight);
        const EngineLook* look = find_engine_look(e);
        const uint8_t face = look ? maker_colour(look->maker) : steel(6);
        for (int y = 0; y < kEngineLogoHeight; ++y)
            for (int x = 0; x < kEngineLogoWidth; ++x) {
                // The squared distance from (26, 26): pixels within 22 take the maker colour, and
                // those between 22 and 25 form the grey(28) rim.
                const int d = (x - 26) * (x - 26) + (y - 26) * (y - 26);
                if (d < 25 * 25) put_pixel(c, x, y, d > 22 * 22 ? grey(28) : face);
            }
        draw_engine_block(c, 26, 8, grey(26), grey(3));
        std::string type;
        if (look) {
            // For "Valtero VT-10 Works" with maker "Valtero", the leading "Valtero " is dropped,
            // leaving "VT-10 Works", and the next line keeps only the text before the first space,
            // giving "VT-10". A name that does not start with the maker keeps its own first word.
            type = look->name.rfind(look->maker + " ", 0) == 0 ? look->name.substr(look->maker.size() + 1) : look->name;
            type = type.substr(0, type.find(' '));
        }
        // An engine with no look, or with an empty type, gets the badge and block but no text.
        if (!type.empty()) {
            const int size = fit_text_size(type, 36, 11, true);
            draw_text(c, 0, 35, kEngineLogoWidth, type, size, true, grey(31), Align::Centre, grey(2));
        }
        set.push_back(c);
    }
    return coded_set(set);
}

// Maker logos (frame = the maker's place in the engine offer): the maker's
// name on a plate in its colour under a chevron.
writers::Bytes make_maker_logos() {
    std::vector<Canvas> set;
    for (int p = 1; p <= 8; ++p) {
        Canvas c = make_canvas(kEngineLogoWidth, kEngineLogoHeight);
        const EngineLook* look = nullptr;
        // The loop stops at the first engine that holds this position, so for a shared position
        // the lower engine number decides the maker.
        for (int e = 1; e <= 10 && look == nullptr; ++e)
            if (kEngineOfferPosition[e] == p) look = find_engine_look(e);
        const uint8_t face = look ? maker_colour(look->maker) : steel(6);
        // The plate is 8 rows shorter than the logo and starts at y 4. The chevron is a
        // four-pixel-thick V from (14, 10) down to (26, 18) and up to (38, 10).
        draw_cut_plate(c, 0, 4, kEngineLogoWidth, kEngineLogoHeight - 8, 4, face, grey(30), grey(2));
        for (int k = 0; k < 4; ++k) {
            draw_line(c, 14, 10 + k, 26, 18 + k, grey(30));
            draw_line(c, 26, 18 + k, 38, 10 + k, grey(30));
        }
        if (look) {
            const int size = fit_text_size(look->maker, kEngineLogoWidth - 6, 12, true);
            draw_text(c, 0, 26, kEngineLogoWidth, look->maker, size, true, grey(31), Align::Centre, grey(2));
        }
        set.push_back(c);
    }
    return coded_set(set);
}

// The list's row frame: an empty frame of a list row.
writers::Bytes make_row_frames() { return coded_set({make_outline(kEmblemWidth, kEmblemHeight, 2, steel(10))}); }

writers::Bytes make_scheme_pictures() {
    std::vector<Canvas> set;
    for (int g = 1; g <= 16; ++g) {
        Canvas c = make_canvas(kEmblemWidth, kEmblemHeight);
        // These palette indices are computed directly rather than taken from the colour helpers: a
        // falls in 64..95 and b in 96..191. For example, g = 1 gives a = 71 and b = 107.
        const uint8_t a = static_cast<uint8_t>(64 + ((g * 7) % 32)), b = static_cast<uint8_t>(96 + ((g * 11) % 96));
        fill_rect(c, 0, 0, kEmblemWidth, kEmblemHeight / 2, a);
        fill_rect(c, 0, kEmblemHeight / 2, kEmblemWidth, kEmblemHeight - kEmblemHeight / 2, b);
        frame_rect(c, 0, 0, kEmblemWidth, kEmblemHeight, gold(13));
        draw_text(c, 0, 22, kEmblemWidth, "Colours " + std::to_string(g), 11, true, grey(31), Align::Centre, grey(2));
        set.push_back(c);
    }
    return coded_set(set);
}

writers::Bytes make_engine_list() {
    std::vector<Canvas> set;
    // Eight plates reading "Engine" over the numbers 1 to 8.
    for (int q = 1; q <= 8; ++q) {
        Canvas c = make_canvas(kEmblemWidth, kEmblemHeight);
        draw_cut_plate(c, 0, 0, kEmblemWidth, kEmblemHeight, 6, steel(5), gold(13), grey(2));
        draw_text(c, 0, 12, kEmblemWidth, "Engine", 12, true, grey(28), Align::Centre);
        draw_text(c, 0, 30, kEmblemWidth, std::to_string(q), 18, true, gold(15), Align::Centre, grey(2));
        set.push_back(c);
    }
    return coded_set(set);
}

// A team's panel picture in its colours (192.., which the screen loads from
// the team's colour scheme): its headquarters under the team's name and
// home town.
Canvas make_team_picture(int t) {
    Canvas c = make_canvas(kPanelWidth, kPanelHeight);
    fill_gradient_v(c, 0, 0, kPanelWidth, kPanelHeight, steel(10), steel(5));
    // Green ground covers everything from row 92 down.
    fill_rect(c, 0, 92, kPanelWidth, kPanelHeight - 92, green(4));
    // The building: a glass front between two towers in the team's colours.
    const int bx = 70, by = 50, bw = 108;
    fill_rect(c, bx, by, bw, 44, team(9));
    // Six windows at a pitch of 17 pixels starting at x 76; the last ends at 173, inside the
    // front, which spans 70 to 177.
    for (int k = 0; k < 6; ++k) fill_rect(c, bx + 6 + k * 17, by + 8, 12, 10, steel(12));
    for (int k = 0; k < 6; ++k) fill_rect(c, bx + 6 + k * 17, by + 24, 12, 10, steel(11));
    // The towers span x 54..71 and 176..193, each overlapping the glass front by 2 pixels, and the
    // outline below encloses both.
    fill_rect(c, bx - 16, by - 14, 18, 58, team(5));
    fill_rect(c, bx + bw - 2, by - 14, 18, 58, team(5));
    fill_rect(c, bx + bw / 2 - 8, by + 30, 16, 14, grey(4));
    frame_rect(c, bx - 16, by - 14, bw + 32, 58, grey(2));
    const TeamLook* look = find_team_look(t);
    // A team with no look is named "Team " plus its number, and it shows no home town.
    const std::string name = look ? look->name : "Team " + std::to_string(t);
    const int size = fit_text_size(name, kPanelWidth - 16, 24, true);
    draw_text(c, 0, 4, kPanelWidth, name, size, true, grey(31), Align::Centre, grey(2));
    if (look) draw_text(c, 0, 98, kPanelWidth, look->home_town, 12, true, grey(30), Align::Centre, grey(2));
    draw_bevel(c, 0, 0, kPanelWidth, kPanelHeight, steel(12), grey(2), 2);
    // As with the backgrounds, no_zero comes after every drawing step.
    no_zero(c);
    return c;
}

writers::Bytes make_replace_panel() {
    Canvas c = make_canvas(kReplacePanelWidth, kReplacePanelHeight);
    fill_gradient_v(c, 0, 0, c.width, c.height, steel(6), steel(2));
    draw_bevel(c, 0, 0, c.width, c.height, steel(13), grey(2), 2);
    // Wells under the team buttons (screen places less the panel's).
    for (int k = 0; k < 12; ++k) {
        // There are two rows of six buttons: k % 6 picks the column and k / 6 picks the row's y
        // from kReplaceTeamY. Subtracting the panel's origin turns screen places into panel
        // places.
        const int x = kReplaceTeamX + kReplaceTeamPitch * (k % 6) - kReplacePanelX,
                  y = kReplaceTeamY[k / 6] - kReplacePanelY;
        fill_rect(c, x - 1, y - 1, 32, 32, grey(2));
        // The 30x30 inside of each well is colour 0, the colour the shared header calls
        // transparent. This panel does not go through no_zero, so those holes keep colour 0.
        fill_rect(c, x, y, 30, 30, 0);
    }
    return coded_set({c});
}

} // namespace team_setup_art_local

bool is_team_setup_art(const std::string& n) {
    using namespace team_setup_art_local;
    // Any name with one of these prefixes counts, except exactly "multiplayer_card_emblems". A
    // prefixed name that make_team_setup_art does not handle will make it throw.
    static const char* const kPrefixes[] = {"player_screen_", "player_label_", "team_panel_background_",
                                            "team_panel_picture_", "objectives_", "multiplayer_", "own_team_",
                                            "replace_"};
    for (const char* p : kPrefixes)
        if (starts_with(n, p) && n != "multiplayer_card_emblems") return true;
    for (const char* exact : {"team_choice_title", "team_panel_highlight", "team_selection_marker", "team_panel_symbols",
                              "staff_quality_icon", "colour_scheme_pictures", "start_number_plates", "engine_logos",
                              "engine_maker_logos"})
        if (n == exact) return true;
    return false;
}

writers::Bytes make_team_setup_art(const CatalogueEntry& e, size_t budget) {
    using namespace team_setup_art_local;
    const std::string& n = e.name;
    // Only the titles, the player label and the buttons are given the budget while they are built;
    // every other set is built at full size and checked against the budget at the end.
    writers::Bytes b;
    if (n == "player_screen_title") b = make_title("Choose your team", budget);
    else if (n == "team_choice_title") b = make_title("Team choice", budget);
    else if (n == "own_team_title") b = make_title("Own team", budget);
    else if (n == "objectives_title") b = make_title("Objectives", budget);
    else if (n == "multiplayer_title") b = make_title("Multi-player settings", budget);
    else if (starts_with(n, "player_screen_entry_")) b = make_rows(kPlayerEntryLabels[number_after(n, "player_screen_entry_")], false, "", false);
    else if (starts_with(n, "player_label_"))
        b = fit("player label", budget, 15, 8, [&](int size) {
            return coded_set({make_plate(kPlayerLabelWidth, kPlayerLabelHeight,
                                         "Player " + std::to_string(number_after(n, "player_label_")), gold(10), grey(2), size)});
        });
    else if (starts_with(n, "objectives_row_")) {
        const int k = number_after(n, "objectives_row_");
        // Objective rows from number 2 on carry a slider; rows 0 and 1 do not.
        b = make_rows(kObjectiveRowLabels[k], k >= 2, "", false);
    } else if (n == "objectives_count_plate") b = coded_set({make_plate(kObjectivePlateWidth, kObjectivePlateHeight, "times", steel(8), grey(31), 11)});
    else if (n == "objectives_mode_badge") b = make_mode_badge();
    else if (starts_with(n, "multiplayer_row_")) b = make_rows(kSettingRowLabels[number_after(n, "multiplayer_row_")], true, "", true);
    else if (n == "multiplayer_label_plate") {
        Canvas c = make_canvas(kLabelPlateWidth, kLabelPlateHeight);
        draw_text(c, 0, 6, kLabelPlateWidth, "Class of each team", 14, true, gold(14), Align::Left, grey(2));
        b = coded_set({c});
    }
    else if (n == "multiplayer_player_card") b = make_class_cards(8);
    else if (n == "own_team_class_badge") b = make_class_cards(9);
    else if (starts_with(n, "team_panel_background_")) b = raw_set({make_panel_background(number_after(n, "team_panel_background_"))});
    else if (starts_with(n, "team_panel_picture_")) b = raw_set({make_team_picture(number_after(n, "team_panel_picture_"))});
    else if (n == "team_panel_highlight") b = coded_set({make_outline(kHighlightWidth, kHighlightHeight, 3, gold(14))});
    else if (n == "team_selection_marker") b = coded_set({make_outline(kMarkerWidth, kMarkerHeight, 2, gold(15))});
    else if (n == "team_panel_symbols") b = make_symbols();
    else if (n == "staff_quality_icon") b = coded_set({make_outline(kStaffIconWidth, kStaffIconHeight, 6, gold(14))});
    else if (n == "start_number_plates") b = make_numbered(kMaxStartNumber, kNumberPlateWidth, kNumberPlateHeight, "", grey(29), true);
    else if (n == "engine_logos") b = make_engine_logos();
    else if (n == "engine_maker_logos") b = make_maker_logos();
    else if (n == "own_team_row_frames") b = make_row_frames();
    else if (n == "own_team_scroll_track") b = coded_set({make_outline(2, kScrollTravel + kScrollKnobHeight, 1, steel(12))});
    else if (n == "own_team_scroll_knob") b = coded_set({make_scroll_knob()});
    else if (n == "own_team_seat_button") b = coded_set({make_outline(kSeatButtonWidth, kSeatButtonHeight, 1, gold(15))});
    else if (n == "own_team_engine_list_pictures") b = make_engine_list();
    else if (n == "colour_scheme_pictures") b = make_scheme_pictures();
    else if (n == "replace_dialog_panel") b = make_replace_panel();
    else if (n == "replace_cancel_button") b = make_button("Cancel", kReplaceButtonArtWidth, kReplaceButtonHeight, false, budget);
    else if (n == "replace_ok_button") b = make_button("OK", kReplaceButtonArtWidth, kReplaceButtonHeight, false, budget);
    else throw std::runtime_error("no set-up art " + n);
    // This final check applies to every branch, so a set built without the budget still fails
    // here, naming the entry and its size.
    if (b.size() > budget) throw std::runtime_error("the set-up art " + n + " needs " + std::to_string(b.size()) + " bytes");
    return b;
}
