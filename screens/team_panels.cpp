/*
 * Builds, draws and animates the pieces shared by the team screens: the side strip of team rows,
 * the selection marker, four information panels with their highlight frames, and the back and
 * confirm buttons. load_team_panel_art fills the file's sprite sets and font once.
 * build_team_screen_pieces then creates the screen elements off-screen, and the slide functions
 * move them in and out. draw_team_choice_panel draws a panel's picture or data face into its frame
 * 1 from g_panel_team, g_panel_engine and g_team_panel_side. slide_team_screen_in stamps the strip
 * into the background and sets g_strip_in_background, and refill_team_strip and
 * slide_team_screen_out depend on that flag. The shared state sits in one record, reached through
 * reference globals, so reset_team_panels_record restores it with a single assignment.
 */
#include "screens/team_panels.h"

#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/element_lists.h"
#include "engine/element_slides.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "world/start_lineup.h"
#include "screens/start_menu_kit.h"
#include "screens/start_menu_layout.h"
#include "world/team_engineer.h"
#include "world/team_facts.h"
#include "screens/team_setup_layout.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace {

// The defaults here are the start-up values that reset_team_panels_record restores by assigning a
// fresh record.
struct TeamPanelsWords {
    // Index 0 is unused. Panels 1..4 start on face 1, the picture face.
    int32_t team_panel_side[5] = {0, 1, 1, 1, 1};
    int32_t team_panel_hover = 0;
    int32_t team_marker_row = 0;
    int32_t panel_engine = 0;
    int32_t panel_team = 0;
    // Starts at the team choice's element count. Render calls in this file draw this many
    // elements.
    int32_t team_element_count = kTeamChoiceElements;
    ScreenElement team_emblems = {};
};
TeamPanelsWords g_team_panels_record;

} // namespace

// Each reference is bound once to a field of the record, so assigning the whole record changes
// what every global reads.
int32_t (&g_team_panel_side)[5] = g_team_panels_record.team_panel_side;
int32_t& g_team_panel_hover = g_team_panels_record.team_panel_hover;
int32_t& g_team_marker_row = g_team_panels_record.team_marker_row;
int32_t& g_panel_engine = g_team_panels_record.panel_engine;
int32_t& g_panel_team = g_team_panels_record.panel_team;
int32_t& g_team_element_count = g_team_panels_record.team_element_count;
ScreenElement& g_team_emblems = g_team_panels_record.team_emblems;

namespace {

// The backgrounds are numbered 1..5. g_backgrounds has one more entry, and index 0 is never
// loaded.
constexpr int kPanelBackgrounds = 5;
// kDarkFloor is the colour given to strip pixels too dark to dim further. kEmblemShadow is the
// colour that draw_rows leaves where the shadow must be worked out again from the plain picture.
constexpr uint8_t kDarkFloor = 48;
constexpr uint8_t kEmblemShadow = 42;
constexpr int32_t kFirstLaterCar = 13;   // car pictures 13.. come from the second set
constexpr int kSqueezeSteps = 10;
// Squeeze amounts for the dissolve, in columns removed. Step 0 removes none, and step 9 removes
// 240 of a panel's 248 columns.
constexpr int32_t kSqueeze[kSqueezeSteps] = {0, 5, 10, 20, 40, 70, 110, 160, 220, 240};

ScreenElement g_font_source;
ScreenElement g_font;
// Pixel width of each character code, used both to measure text and to render it.
uint8_t g_font_widths[256];
ScreenElement g_backgrounds[kPanelBackgrounds + 1];
ScreenElement g_cars_first, g_cars_later, g_engine_logos, g_maker_logos, g_photos, g_plates, g_symbols, g_staff_icon;

// 1 while the strip's frame 1 is part of the background picture: elements
// that pass over it (panels coming in, the marker) erase to it.
bool g_strip_in_background = false;

// Emblems, car pictures and driver photos come from this user file. The other art comes from
// kMainResourceFile.
const char* panel_user_file() { return g_resource_files[kUserResourceFile]; }
// Sets are always loaded unpacked. The trailing 0 is passed unchanged to the loader.
void load(ScreenElement& e, const char* file, uint32_t offset) { load_sprite_set_unpacked(e, file, offset, 0); }

// Text cut from the end until it fits max_width pixels of the panel font.
void panel_fit_text(char* out, size_t size, const char* text, int32_t max_width) {
    // The text is copied first, cut to size - 1 characters, so a later width cut never writes past
    // out.
    std::snprintf(out, size, "%s", text);
    // Drops one character from the end and measures again until the text fits. If even a single
    // character is too wide, the result is empty.
    for (size_t n = std::strlen(out); n > 0 && measure_text_width(out, g_font_widths) > max_width; --n) out[n - 1] = '\0';
}

void text_at(ScreenElement& panel, int32_t x, int32_t y, const char* text, int32_t max_width = kPanelWidth) {
    // Texts longer than 63 characters are cut by length before the width cut.
    char cut[64];
    panel_fit_text(cut, sizeof cut, text, max_width);
    render_proportional_text_into_element(1, panel, x, y, cut, g_font, g_font_widths);
}

void panel_text_right(ScreenElement& panel, int32_t right, int32_t y, const char* text) {
    // Right-aligned: with right 236 and a width of 30, the text starts at x 206. No width cut is
    // made.
    const int32_t w = measure_text_width(text, g_font_widths);
    render_proportional_text_into_element(1, panel, right - w, y, text, g_font, g_font_widths);
}

// The name's first two words (a third and more are left out).
void split_name(const char* name, char* first, char* second, size_t size) {
    // At most 40 characters of the name are read. The 41-byte buffer holds them plus the
    // terminator.
    char copy[41];
    std::snprintf(copy, sizeof copy, "%.40s", name);
    first[0] = second[0] = '\0';
    // With no blank, the whole name goes to first and second stays empty. "Ab Cd Ef" gives "Ab"
    // and "Cd". With two blanks in a row, second is empty because rest starts at the second blank.
    char* blank = std::strchr(copy, ' ');
    if (blank != nullptr) {
        *blank = '\0';
        char* rest = blank + 1;
        if (char* more = std::strchr(rest, ' ')) *more = '\0';
        std::snprintf(second, size, "%s", rest);
    }
    std::snprintf(first, size, "%s", copy);
}

void fill_background(ScreenElement& panel, int32_t k) {
    const ScreenElement& bg = g_backgrounds[k];
    const size_t size = static_cast<size_t>(kPanelWidth) * kPanelHeight;
    // The background is copied only when it is loaded and exactly panel-sized, so memcpy never
    // reads past a smaller picture. Otherwise the panel is cleared to colour 0.
    if (bg.frames[1] != nullptr && bg.width == kPanelWidth && bg.height == kPanelHeight)
        std::memcpy(panel.frames[1], bg.frames[1], size);
    else
        std::memset(panel.frames[1], 0, size);
}

// The team colours 192..255 of the team's colour scheme into the palette.
void show_team_colours(int32_t team) {
    // The team's first palette offset names its colour scheme. When find_colour_scheme_index
    // returns 0, the palette is left as it is.
    const int32_t scheme_offset = g_teams[team].palettes[0];
    if (find_colour_scheme_index(scheme_offset) == 0) return;
    uint8_t palette[kPaletteBytes];
    read_palette_entry(palette, static_cast<uint32_t>(scheme_offset));
    // Copies 3 bytes per entry from kTeamColourFirst to 255, then sends the whole current palette
    // to the DAC.
    std::memcpy(g_current_palette + kTeamColourFirst * 3, palette + kTeamColourFirst * 3,
                static_cast<size_t>(256 - kTeamColourFirst) * 3);
    write_dac_palette(g_current_palette);
}

// The panel picture comes from the team's own catalogued entry; the set
// loader bounds the read, and a picture of another size than the panel's
// is drawn only where it fits.
void load_team_panel_picture(ScreenElement& panel, int32_t team) {
    ScreenElement picture{};
    // A temporary element that is freed right after stamping, so only the panel keeps the pixels.
    load(picture, kMainResourceFile, team_panel_picture(team));
    stamp_unpacked_frame(panel, 0, 0, picture, 1);
    free_element_frames(picture, kMaxElementFrames);
    show_team_colours(team);
}

// Side 1 shows the team's car picture. Side 0 shows the name with the engine maker, the team
// principal and the team symbol.
void draw_team_face(ScreenElement& p, int32_t t, int32_t side) {
    if (side == 1) {
        fill_background(p, 1);
        // Teams 1..12 use frames 1..12 of the first set. Team 13 maps to frame 13 - 13 + 1 = 1 of
        // the later set.
        if (t < kFirstLaterCar) stamp_unpacked_frame(p, 32, 10, g_cars_first, t);
        else stamp_unpacked_frame(p, 32, 10, g_cars_later, t - kFirstLaterCar + 1);
        return;
    }
    fill_background(p, 4);
    // With no valid engine the maker is empty, so only the team name is printed.
    const char* maker = g_panel_engine >= 1 && g_panel_engine <= kEngineCount ? g_engines[g_panel_engine].maker : "";
    char line[96];
    std::snprintf(line, sizeof line, "%.40s %.20s", g_teams[t].name, maker);
    text_at(p, 75, 28, line, 160);
    text_at(p, 75, 54, g_team_principals[t], 160);
    stamp_unpacked_frame(p, 48, 24, g_symbols, g_team_facts[t].symbol);
}

// Side 1 shows both seats' drivers with photo, name and number plate. Side 0 shows the team
// statistics.
void draw_drivers_face(ScreenElement& p, int32_t t, int32_t side) {
    if (side == 1) {
        fill_background(p, 1);
        for (int32_t seat = 0; seat < 2; ++seat) {
            const int32_t d = g_teams[t].driver_slots[seat];
            // A seat with a driver index outside 1..kDriverCount is skipped, and its part of the
            // panel shows only the background.
            if (d < 1 || d > kDriverCount) continue;
            const int32_t y = seat == 0 ? 14 : 64;
            const DriverRecord& driver = g_drivers[d];
            stamp_unpacked_frame(p, 13, y, g_photos, driver.photo);
            char first[41], second[41];
            split_name(driver.name, first, second, sizeof first);
            text_at(p, 59, y + 8, first, 140);
            text_at(p, 59, y + 23, second, 140);
            // A plate is drawn only for start numbers 1..kMaxStartNumber.
            if (driver.start_number >= 1 && driver.start_number <= kMaxStartNumber)
                stamp_unpacked_frame(p, 203, y + 6, g_plates, driver.start_number);
        }
        return;
    }
    fill_background(p, 5);
    text_at(p, 14, 16, "Statistics");
    const TeamFacts& f = g_team_facts[t];
    const char* labels[5] = {"races driven", "Pole Positions", "Won", "Drivers WC", "Constructors WC"};
    const int32_t values[5] = {f.races, f.poles, f.wins, f.drivers_titles, f.constructors_titles};
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t y = 40 + 13 * i;
        text_at(p, 14, y, labels[i]);
        text_at(p, 170, y, ":");
        char v[16];
        // %3d pads each value to three characters before it is right-aligned at kPanelValueRight.
        std::snprintf(v, sizeof v, "%3d", values[i]);
        panel_text_right(p, kPanelValueRight, y, v);
    }
}

void draw_engine_face(ScreenElement& p, int32_t side) {
    // An engine outside 1..kEngineCount becomes 0. Then either face draws only its background.
    const int32_t e = g_panel_engine >= 1 && g_panel_engine <= kEngineCount ? g_panel_engine : 0;
    if (side == 1) {
        fill_background(p, 1);
        if (e != 0) {
            stamp_unpacked_frame(p, 62, 11, g_engine_logos, e);
            // The maker logo frame is looked up through g_engine_offer_position rather than taken
            // from the engine index.
            stamp_unpacked_frame(p, 118, 11, g_maker_logos, g_engine_offer_position[e]);
        }
        return;
    }
    fill_background(p, 5);
    if (e == 0) return;
    const EngineRecord& engine = g_engines[e];
    char name[40], type[8], revs[12], capacity[12], v[32];
    // Bounded copies of the record's text fields, so the formatting below stays within v's 32
    // bytes.
    std::snprintf(name, sizeof name, "%.31s", engine.name);
    std::snprintf(type, sizeof type, "%.4s", engine.cylinders_text);
    std::snprintf(revs, sizeof revs, "%.8s", engine.revs_text);
    std::snprintf(capacity, sizeof capacity, "%.8s", engine.capacity_text);
    // Within the panel's value column: the name starts 14 pixels in.
    text_at(p, 14, 16, name, kPanelValueRight - 14);
    const char* labels[5] = {"Type", "Power", "Max. rpm", "Cubic cap.", "Weight"};
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t y = 40 + 13 * i;
        text_at(p, 14, y, labels[i]);
        text_at(p, 120, y, ":");
        switch (i) {
        case 0: std::snprintf(v, sizeof v, "%s", type); break;
        case 1: std::snprintf(v, sizeof v, "%3d%s", engine.power, " HP"); break;
        case 2: std::snprintf(v, sizeof v, "%s%s", revs, " Rpm"); break;
        case 3: std::snprintf(v, sizeof v, "%s%s", capacity, " ccm"); break;
        // The weight is divided by 1000 before printing: a value of 150000 shows as "150 kg".
        default: std::snprintf(v, sizeof v, "%3d%s", engine.weight / 1000, " kg"); break;
        }
        panel_text_right(p, kPanelValueRight, y, v);
    }
}

// Side 1 lays the team's own picture over background 2 and switches in the team colours. Side 0
// lists the staff over background 3.
void draw_staff_face(ScreenElement& p, int32_t t, int32_t side) {
    if (side == 1) {
        fill_background(p, 2);
        load_team_panel_picture(p, t);
        return;
    }
    fill_background(p, 3);
    // Technical director first, then the four section leaders.
    const int32_t jobs[5] = {5, 1, 2, 3, 4};
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t y = 20 + 15 * i;
        // find_team_engineer returns 0 for a job without an engineer. That row stays blank, and
        // the other rows keep their places 15 pixels apart.
        const int32_t who = find_team_engineer(t, jobs[i]);
        if (who == 0) continue;
        const EngineerRecord& engineer = g_engineers[who];
        char name[41];
        std::snprintf(name, sizeof name, "%.40s", engineer.name);
        text_at(p, 14, y, name, 110);
        // One icon per quality point, 19 pixels apart from x 129, capped at five icons.
        for (int32_t q = 0; q < engineer.quality && q < 5; ++q) stamp_unpacked_frame(p, 129 + 19 * q, y, g_staff_icon, 1);
    }
}

// Places frame 1 of the element, clipped to the screen.
void place_piece(int32_t index, int32_t x, int32_t y) { place_element_clipped(screen_el(index), x, y, 1, 0); }

} // namespace

// Must run before any panel is drawn. The sets stay loaded until free_team_panel_art.
void load_team_panel_art() {
    load_sprite_set(g_font_source, rsc::team_panel_text_font, 0);
    unpack_font_glyphs(g_font_source, g_font, g_font_widths);
    // Entry 0 is a placeholder so that k indexes the resource ids directly.
    const uint32_t backgrounds[kPanelBackgrounds + 1] = {0,
                                                         rsc::team_panel_background_1,
                                                         rsc::team_panel_background_2,
                                                         rsc::team_panel_background_3,
                                                         rsc::team_panel_background_4,
                                                         rsc::team_panel_background_5};
    for (int32_t k = 1; k <= kPanelBackgrounds; ++k) load(g_backgrounds[k], kMainResourceFile, backgrounds[k]);
    load(g_team_emblems, panel_user_file(), rsc::team_emblems);
    load(g_cars_first, panel_user_file(), rsc::car_pictures_1_12);
    load(g_cars_later, panel_user_file(), rsc::car_pictures_13_19);
    load(g_engine_logos, kMainResourceFile, rsc::engine_logos);
    load(g_maker_logos, kMainResourceFile, rsc::engine_maker_logos);
    load(g_photos, panel_user_file(), rsc::driver_photos);
    load(g_plates, kMainResourceFile, rsc::start_number_plates);
    load(g_symbols, kMainResourceFile, rsc::team_panel_symbols);
    load(g_staff_icon, kMainResourceFile, rsc::staff_quality_icon);
}

void free_team_panel_art() {
    // The font sets are freed by glyph count; every other set is freed by kMaxElementFrames.
    free_element_frames(g_font_source, kCodedFontGlyphs);
    free_element_frames(g_font, kCodedFontGlyphs);
    for (ScreenElement& e : g_backgrounds) free_element_frames(e, kMaxElementFrames);
    for (ScreenElement* e : {&g_team_emblems, &g_cars_first, &g_cars_later, &g_engine_logos, &g_maker_logos, &g_photos,
                             &g_plates, &g_symbols, &g_staff_icon})
        free_element_frames(*e, kMaxElementFrames);
}

void set_team_screen_hotspots(const char* row_name) {
    // Every hotspot is switched off first, so zones left over from a former screen stop reacting.
    set_hotspots_active(0, 1, kScreenHotspotMax);
    set_hotspot_rect(kTeamBackZone, "back", kBackX, kBackY, kBackX2, kBackY2, 1);
    for (int32_t r = 0; r < 4; ++r)
        set_hotspot_rect(kTeamFirstRowZone + r, row_name, kRowZones[r][0], kRowZones[r][1], kRowZones[r][2],
                         kRowZones[r][3], 1);
    set_hotspot_rect(kTeamConfirmZone, "confirm", kConfirmX, kConfirmY, kConfirmX2, kConfirmY2, 1);
    // The panel zones cover the highlight frames inclusively: x from kHighlightX[k] to
    // kHighlightX[k] + 254.
    for (int32_t k = 1; k <= 4; ++k)
        set_hotspot_rect(kTeamFirstPanelZone + k - 1, "panel", kHighlightX[k], kHighlightY[k],
                         kHighlightX[k] + kHighlightWidth - 1, kHighlightY[k] + kHighlightHeight - 1, 1);
}

// Each piece starts g_slide_distance away on the side it slides in from: the corner on the right,
// the title above, the marker and panels 1 and 2 on the left, panels 3 and 4 on the right, back on
// the left and confirm below. The strip alone is placed at 0,0.
void build_team_screen_pieces(uint32_t title) {
    const int32_t away = g_slide_distance;
    load_menu_piece(kTeamCorner, kMainResourceFile, rsc::corner_plate_alt, kCornerPlateX + away, kCornerPlateY);
    load_menu_piece(kTeamTitle, kMainResourceFile, title, kTeamTitleX, kTeamTitleY - away);
    // The side strip: two frames of the picture's left edge.
    ScreenElement& strip = screen_el(kTeamStrip);
    // The element is cleared before its two frames are allocated, so nothing from a former use
    // carries over.
    strip = ScreenElement{};
    strip.width = kStripWidth;
    strip.height = kStripHeight;
    allocate_element_frame(strip, 1, kStripWidth * kStripHeight);
    allocate_element_frame(strip, 2, kStripWidth * kStripHeight);
    strip.frame_count = 2;
    make_picture_element(strip);
    place_element_clipped(strip, 0, 0, 1, 0);
    // The strip is not yet part of the background, so the first refill captures its plain frame 2
    // from the screen.
    g_strip_in_background = false;
    load_menu_piece(kTeamMarker, kMainResourceFile, rsc::team_selection_marker, kMarkerX - away,
                    kMarkerY + kStripRowPitch * g_team_marker_row);
    for (int32_t k = 1; k <= 4; ++k) {
        ScreenElement& p = screen_el(kTeamFirstPanel + k - 1);
        p = ScreenElement{};
        p.width = kPanelWidth;
        p.height = kPanelHeight;
        allocate_element_frame(p, 1, kPanelWidth * kPanelHeight);
        p.frame_count = 1;
        make_picture_element(p);
        place_piece(kTeamFirstPanel + k - 1, kPanelX[k] + (k <= 2 ? -away : away), kPanelY[k]);
        load_menu_piece(kTeamFirstHighlight + k - 1, kMainResourceFile, rsc::team_panel_highlight, kHighlightX[k],
                        kHighlightY[k]);
        // Frame 0 hides the highlight until set_team_highlight picks a panel.
        screen_el(kTeamFirstHighlight + k - 1).frame = 0;
    }
    load_menu_piece(kTeamBack, kMainResourceFile, rsc::back_button_alt, kBackX - away, kBackY);
    load_menu_piece(kTeamConfirm, kMainResourceFile, rsc::confirm_button_alt, kConfirmX, kConfirmY + away);
}

void draw_panel_text(ScreenElement& target, int32_t x, int32_t y, const char* text, int32_t max_width) {
    text_at(target, x, y, text, max_width);
}

void refill_team_strip(void (*draw_rows)(ScreenElement& strip)) {
    ScreenElement& strip = screen_el(kTeamStrip);
    const int32_t x = strip.x, y = strip.y;
    // The strip is captured where it stands when it is on the screen.
    if (x != 0 || y != 0) move_element_clipped(strip, 0, 0);
    // Frame 2 keeps the plain picture from the first fill on.
    if (!g_strip_in_background) capture_element_background(strip, 2, 0);
    const size_t size = static_cast<size_t>(kStripWidth) * kStripHeight;
    uint8_t* dark = strip.frames[1];
    const uint8_t* plain = strip.frames[2];
    if (dark == nullptr || plain == nullptr) return;
    // Dims the plain picture by 3 (colour 120 becomes 117). Colours 50 and below become
    // kDarkFloor. No pixel can be 42 after this pass, so only draw_rows can leave kEmblemShadow.
    for (size_t i = 0; i < size; ++i) dark[i] = plain[i] > 50 ? static_cast<uint8_t>(plain[i] - 3) : kDarkFloor;
    draw_rows(strip);
    for (size_t i = 0; i < size; ++i)
        if (dark[i] == kEmblemShadow) dark[i] = plain[i] - 8 > 55 ? static_cast<uint8_t>(plain[i] - 8) : kDarkFloor;
    if (x != 0 || y != 0) move_element_clipped(strip, x, y);
    // While the strip is part of the background, the new frame 1 is drawn to the screen so that
    // later erases restore the updated rows.
    if (g_strip_in_background) draw_element_frame_on_screen(strip, 1);
    strip.dirty = 1;
}

void draw_team_choice_panel(int32_t k, int32_t team) {
    // Out-of-range panels or teams are ignored, as are panels whose frame 1
    // build_team_screen_pieces has not yet allocated.
    if (k < 1 || k > 4 || team < 1 || team > kTeamCount) return;
    ScreenElement& p = screen_el(kTeamFirstPanel + k - 1);
    if (p.frames[1] == nullptr) return;
    const int32_t side = g_team_panel_side[k];
    switch (k) {
    case 1: draw_team_face(p, team, side); break;
    case 2: draw_drivers_face(p, team, side); break;
    case 3: draw_engine_face(p, side); break;
    default: draw_staff_face(p, team, side); break;
    }
    p.dirty = 1;
}

void redraw_team_panels() {
    for (int32_t k = 1; k <= 4; ++k) draw_team_choice_panel(k, g_panel_team);
}

void slide_team_panels(int32_t with_class_badge) {
    const int32_t away = g_slide_distance;
    // Going out, panel 1 leaves first (delays 20, 60, 40, 80). Coming in, delays 0, 40, 20, 60
    // bring panel 1 back at once.
    const int32_t out_delay[5] = {0, 20, 60, 40, 80}, in_delay[5] = {0, 0, 40, 20, 60};
    PieceSlide out[5], in[5];
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t side = k <= 2 ? -1 : 1;
        out[k - 1] = {kTeamFirstPanel + k - 1, kPanelX[k] + side * away, kPanelY[k], side, out_delay[k]};
        in[k - 1] = {kTeamFirstPanel + k - 1, kPanelX[k], kPanelY[k], -side, in_delay[k]};
    }
    out[4] = {kOwnBadge, kBadgeX + away, kBadgeY, 1, 0};
    in[4] = {kOwnBadge, kBadgeX, kBadgeY, -1, 0};
    // The badge, in slot 4 of each group, is counted only when the flag is set.
    const int32_t n = with_class_badge ? 5 : 4;
    run_slide_group(out, n);
    // The panels are redrawn while they are off-screen, between the two groups.
    redraw_team_panels();
    run_slide_group(in, n);
}

void build_dissolve_frame(ScreenElement& e, int32_t source, int32_t target, int32_t a) {
    const uint8_t* src = e.frames[source];
    uint8_t* dst = e.frames[target];
    if (src == nullptr || dst == nullptr) return;
    const int32_t w = e.width, h = e.height;
    // Every s-th column is dropped, so about a of the w columns go. The kept columns are packed
    // from x = a / 2, which centres them. For w 248 and a 40, s is about 6.05, about 208 columns
    // remain, and they start at x 20. With a 0, s is so large that no column is dropped.
    const float s = a == 0 ? 999999.0f : static_cast<float>(w) / static_cast<float>(a + 1);
    // The counter carries over from row to row, so the dropped columns shift slightly between
    // rows.
    float counter = s;
    for (int32_t row = 0; row < h; ++row) {
        uint8_t* line = dst + row * w;
        std::memset(line, 0, static_cast<size_t>(w));
        int32_t x = a / 2;
        for (int32_t col = 0; col < w; ++col) {
            counter -= 1.0f;
            if (counter < 0.0f) {
                counter += s;
                continue;
            }
            if (x < w) line[x++] = src[row * w + col];
        }
    }
}

void fade_in_team_picture(int32_t k) {
    if (k < 1 || k > 4) return;
    // Clears the highlights before the turn.
    set_team_highlight(0);
    ScreenElement& p = screen_el(kTeamFirstPanel + k - 1);
    constexpr int32_t kTemp = 2;
    // Frame 2 holds each squeezed step and is released at the end. Frame 1 keeps the unsqueezed
    // face.
    allocate_element_frame(p, kTemp, kPanelWidth * kPanelHeight);
    const int32_t n = g_team_element_count;
    // The panel turns over in a few frames of the step's own, each waiting
    // for its tick; a quit cuts the turn short.
    auto show = [&](int32_t i) {
        // After a quit, each remaining step returns at once. The face is still toggled and
        // redrawn, and the cleanup still runs.
        if (plat::quit_requested()) return;
        build_dissolve_frame(p, 1, kTemp, kSqueeze[i]);
        p.frame = kTemp;
        p.dirty = 1;
        render_screen_elements(n);
        wait_timer_tick();
    };
    for (int32_t i = 0; i < kSqueezeSteps; ++i) show(i);
    // Toggles the face between 0 and 1 at the narrowest point, then draws the new face into frame
    // 1 for the widening steps.
    g_team_panel_side[k] = 1 - g_team_panel_side[k];
    draw_team_choice_panel(k, g_panel_team);
    for (int32_t i = kSqueezeSteps - 1; i >= 0; --i) show(i);
    p.frame = 1;
    p.dirty = 1;
    release_element_frame(p, kTemp);
    render_screen_elements(n);
}

void set_team_highlight(int32_t zone) {
    // Zones kTeamFirstPanelZone..+3 map to panels 1..4. Any other zone gives 0 and turns every
    // highlight off.
    const int32_t k = zone >= kTeamFirstPanelZone && zone < kTeamFirstPanelZone + 4 ? zone - kTeamFirstPanelZone + 1 : 0;
    for (int32_t i = 1; i <= 4; ++i) {
        ScreenElement& h = screen_el(kTeamFirstHighlight + i - 1);
        const int32_t want = i == k ? 1 : 0;
        if (h.frame != want) {
            h.frame = want;
            h.dirty = 1;
            // The frame's erase takes the panel under it away: draw it again.
            screen_el(kTeamFirstPanel + i - 1).dirty = 1;
        }
    }
    // Stores the zone as given, even when it is not a panel zone.
    g_team_panel_hover = zone;
}

void move_team_selection_marker(int32_t row) {
    g_team_marker_row = row;
    ScreenElement& m = screen_el(kTeamMarker);
    // A row outside 0..3 hides the marker with frame 0 and leaves it where it stands. The row is
    // stored either way.
    const bool shown = row >= 0 && row <= 3;
    if (shown) move_element_clipped(m, kMarkerX, kMarkerY + kStripRowPitch * row);
    m.frame = shown ? 1 : 0;
    m.dirty = 1;
}

// Order: corner and title, then the strip, then the panels with the marker and the optional badge,
// then the buttons.
void slide_team_screen_in(int32_t with_badge) {
    const PieceSlide frame_in[2] = {{kTeamCorner, kCornerPlateX, kCornerPlateY, -1, 0},
                                    {kTeamTitle, kTeamTitleX, kTeamTitleY, 1, 0}};
    run_slide_group(frame_in, 2);
    const PieceSlide strip_in = {kTeamStrip, 0, 0, 1, 0};
    run_slide_group(&strip_in, 1);
    // The strip's frame 1 is stamped onto the screen, and the flag is set so that pieces passing
    // over it erase to it.
    draw_element_frame_on_screen(screen_el(kTeamStrip), 1);
    g_strip_in_background = true;
    PieceSlide panels[6];
    const int32_t delays[5] = {0, 0, 40, 20, 60};
    for (int32_t k = 1; k <= 4; ++k)
        panels[k - 1] = {kTeamFirstPanel + k - 1, kPanelX[k], kPanelY[k], k <= 2 ? 1 : -1, delays[k]};
    // A marker row outside 0..3 slides in to row 0 and is hidden afterwards by the call below.
    const int32_t row = g_team_marker_row >= 0 && g_team_marker_row <= 3 ? g_team_marker_row : 0;
    panels[4] = {kTeamMarker, kMarkerX, kMarkerY + kStripRowPitch * row, 1, 80};
    int32_t n = 5;
    if (with_badge) panels[n++] = {kOwnBadge, kBadgeX, kBadgeY, -1, 0};
    run_slide_group(panels, n);
    if (g_team_marker_row < 0 || g_team_marker_row > 3) move_team_selection_marker(g_team_marker_row);
    const PieceSlide buttons[2] = {{kTeamBack, kBackX, kBackY, 1, 0}, {kTeamConfirm, kConfirmX, kConfirmY, -1, 0}};
    run_slide_group(buttons, 2);
}

void slide_team_screen_out(int32_t with_badge) {
    const int32_t away = g_slide_distance;
    // The highlights are taken down and drawn before anything moves.
    set_team_highlight(0);
    render_screen_elements(g_team_element_count);
    PieceSlide panels[6];
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t side = k <= 2 ? -1 : 1;
        panels[k - 1] = {kTeamFirstPanel + k - 1, kPanelX[k] + side * away, kPanelY[k], side, 0};
    }
    // The marker leaves from wherever it stands, not from a computed row.
    panels[4] = {kTeamMarker, screen_el(kTeamMarker).x - away, screen_el(kTeamMarker).y, -1, 0};
    int32_t n = 5;
    if (with_badge) panels[n++] = {kOwnBadge, kBadgeX + away, kBadgeY, 1, 0};
    run_slide_group(panels, n);
    const PieceSlide buttons[2] = {{kTeamBack, kBackX - away, kBackY, -1, 0},
                                   {kTeamConfirm, kConfirmX, screen_el(kTeamConfirm).y + away, 1, 0}};
    run_slide_group(buttons, 2);
    // The plain frame 2 replaces the darkened strip on the screen before the strip leaves.
    // Clearing the flag lets the next refill capture again.
    draw_element_frame_on_screen(screen_el(kTeamStrip), 2);
    g_strip_in_background = false;
    const PieceSlide strip_out = {kTeamStrip, -away, 0, -1, 0};
    run_slide_group(&strip_out, 1);
    const PieceSlide frame_out[2] = {{kTeamCorner, kCornerPlateX + away, kCornerPlateY, 1, 0},
                                     {kTeamTitle, kTeamTitleX, kTeamTitleY - away, -1, 0}};
    run_slide_group(frame_out, 2);
}

// Returns 1 only while the pointer is on the confirm zone and pressed with the button up. On the
// zone the button shows its hover frame 2.
int32_t track_team_confirm(int32_t hit, bool pressed, bool& up) {
    ScreenElement& confirm = screen_el(kTeamConfirm);
    if (hit == kTeamConfirmZone) {
        if (confirm.frame != 2) {
            confirm.frame = 2;
            confirm.dirty = 1;
        }
        return pressed && up ? 1 : 0;
    }
    // Off the zone, a button not on frame 1 that is up is dropped and then at once raised below. A
    // button left down is raised. Either way up ends true.
    if (confirm.frame != 1 && up) {
        drop_confirm_button(kTeamConfirm, kTeamConfirmZone);
        up = false;
    }
    if (!up) {
        raise_confirm_button(kTeamConfirm, kTeamConfirmZone);
        up = true;
    }
    return 0;
}

void reset_team_panels_words() {
    // Clears the glyph widths and the strip flag. The record's values are reset separately by
    // reset_team_panels_record.
    reset_to_zero(g_font_widths);
    reset_to_zero(g_strip_in_background);
}

void reset_team_panels_record() {
    reset_to_zero(g_team_emblems);   // its frames freed before the record is cleared
    // Restores sides {0, 1, 1, 1, 1}, the element count and the other defaults. The reference
    // globals keep pointing at the same fields.
    g_team_panels_record = TeamPanelsWords{};
}
