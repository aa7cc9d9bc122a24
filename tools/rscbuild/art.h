// Art for every catalogued entry: the art the engine loads itself (cursor,
// turn bar, message box, fonts, end-of-game pictures, team palettes,
// samples), the screens' own art, and for an entry no screen draws a titled
// picture or frame named after it that fits the entry's budget. Each maker returns the entry's bytes
// as stored (sized kinds with their size word) or throws std::runtime_error
// when nothing fits.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "tools/artkit/canvas.h"
#include "tools/artkit/text.h"
#include "tools/artkit/vector_art.h"
#include "tools/writers/catalogue.h"
#include "tools/writers/bytes.h"
#include "tools/writers/palette.h"

writers::Bytes make_entry_bytes(const CatalogueEntry& e, size_t budget);

// --- shared by the makers ---------------------------------------------------

// "bank_request_picture" -> "Bank request".
std::string humanise_name(const std::string& name);
// A stable hash of a name (themes, hues).
uint32_t hash_name(const std::string& name);
bool contains(const std::string& text, const char* word);
// Plain reading of numbers in the catalogue's notes: a decimal digit at a
// place, the end of a word (no letter, digit or underscore there), the run
// of at most `most` digits from a place, and the number of `length` digits.
bool is_digit_at(const std::string& text, size_t at);
bool is_word_end_at(const std::string& text, size_t at);
size_t count_digits_at(const std::string& text, size_t at, size_t most);
int read_number_at(const std::string& text, size_t at, size_t length);
// The first "W x H" or "WxH" of a text; false when there is none.
bool find_size_in_text(const std::string& text, int& w, int& h);
// The first "(x, y)" of a text after the word given.
bool find_position_in_text(const std::string& text, const char* after, int& x, int& y);

// A button a screen places over the one its picture paints, at its layout's
// rectangle: its caption, or nullptr for an arrow (up or down).
template <class Rect>
struct ButtonArt {
    const char* name;
    Rect at;
    const char* caption;
    bool up = false;
};

// The row named n of a table of art (rows with a member `name`), or nullptr.
template <class Row, size_t N>
const Row* find_named_art(const Row (&rows)[N], const std::string& n) {
    for (const Row& r : rows)
        if (n == r.name) return &r;
    return nullptr;
}

// Sprite sets of the frames' size: raw frames, or coded frames in which
// colour 0 is transparent.
writers::Bytes raw_set(const std::vector<art::Canvas>& frames);
writers::Bytes coded_set(const std::vector<art::Canvas>& frames);

// A control's other frames from its up look: pressed in (the face a pixel
// down and right, the bevel turned in), and shaded (each colour a step
// darker on its ramp: a control that cannot be used now).
art::Canvas pressed_look(const art::Canvas& up);
art::Canvas shaded_look(const art::Canvas& up);

// Encodes a picture entry, trying the designs from the richest to the
// flattest until one fits the budget.
writers::Bytes encode_picture_entry(const art::Canvas& picture);
// The texts drawn on the last full-screen picture or sprite set encoded, for
// the list of the art's labels: each with its frame (0 for a picture) and the
// number of its ink pixels the art drew over afterwards.
struct PictureLabel {
    art::DrawnText text;
    int frame = 0;
    int hidden = 0;
};
std::vector<PictureLabel>& picture_labels();

// Glyph sets with the fixed widths of fonts A, B or C (94 glyphs, coded),
// and coded 96-glyph fonts in cells.
enum class FixedFont { A, B, C };
// shrink makes the cell and the type that many pixels smaller.
writers::Bytes make_fixed_glyph_set(FixedFont font, uint8_t ink, uint8_t shadow, int shrink = 0);
// x_scale below 1 draws the letters condensed (narrower at the same height);
// the digits keep their width.
writers::Bytes make_coded_font(int cell_width, int cell_height, int pixel_size, bool bold, uint8_t ink, uint8_t shadow,
                               double x_scale = 1.0);
// Digits (and a separator) as glyph frames of a fixed cell.
// The race monitor font: 44 glyphs, each inked within the advance the
// engine's monitor font map gives its character.
writers::Bytes make_monitor_glyph_set(uint8_t ink);
writers::Bytes make_digit_glyphs(int frames, int width, int height, bool zero_first, uint8_t ink, uint8_t shadow);
// Start numbers, frame = number: the whole number, one or two digits, each
// digit condensed into its half of the cell where two need it.
writers::Bytes make_number_glyphs(int frames, int width, int height, uint8_t ink, uint8_t shadow);

// The data editors' palette, backgrounds, tabs and buttons.
bool is_editor_art(const std::string& name);
writers::Bytes make_editor_art(const CatalogueEntry& e, size_t budget);
// The record editors' buttons, gauges, swatches, flags, start numbers and
// quality symbols.
bool is_record_editor_art(const std::string& name);
writers::Bytes make_record_editor_art(const CatalogueEntry& e, size_t budget);

// The picture import dialog's panel, buttons and icons, and the team
// editor's grid-cell buttons.
bool is_import_art(const std::string& name);
writers::Bytes make_import_art(const CatalogueEntry& e, size_t budget);

// The start menu's palettes, picture and pieces.
bool is_start_menu_art(const std::string& name);
writers::Bytes make_start_menu_art(const CatalogueEntry& e, size_t budget);
// The new-game set-up screens' pieces, panels and team pictures.
bool is_team_setup_art(const std::string& name);
writers::Bytes make_team_setup_art(const CatalogueEntry& e, size_t budget);
// The hubs' pictures with their labelled hot zones.
bool is_hub_art(const std::string& name);
writers::Bytes make_hub_art(const CatalogueEntry& e, size_t budget);

// The race weekend's schedule and weather screen: picture, strip, arrows.
bool is_weekend_art(const std::string& name);
bool is_race_info_art(const std::string& name);
writers::Bytes make_race_info_art(const CatalogueEntry& e, size_t budget);
writers::Bytes make_weekend_art(const CatalogueEntry& e, size_t budget);

// The pit screens: pit box, pit stop, pit wall, participants.
bool is_pits_art(const std::string& name);
writers::Bytes make_pits_art(const CatalogueEntry& e, size_t budget);
bool is_pit_stop_art(const std::string& name);
writers::Bytes make_pit_stop_art(const CatalogueEntry& e, size_t budget);
// The pit screens' controls (pit box, pit wall, participants, car
// allocation, pit stop): their up, pressed and shaded frames.
bool is_pit_controls_art(const std::string& name);
writers::Bytes make_pit_controls_art(const CatalogueEntry& e, size_t budget);
// The developer screen's switch and back button.
bool is_developer_controls_art(const std::string& name);
writers::Bytes make_developer_controls_art(const CatalogueEntry& e, size_t budget);

// The race session screen's picture, speed knob, gauges and toggles.
bool is_race_session_art(const std::string& name);
writers::Bytes make_race_session_art(const CatalogueEntry& e, size_t budget);
// The status panel's board: a steel L along the top and down the right edge
// with a dark socket at each of the eight warning icons' places, so that a
// room shows where each quick icon answers while its icon is unlit (the hubs,
// the bank hall and the workshop rooms).
struct StatusBoardIcon {
    int x, y, w, h;
};
extern const StatusBoardIcon kStatusBoardIcons[9];
void draw_status_board(art::Canvas& c);
// The session screens' speed groove with its scale, for the knob on row knob_y.
void draw_speed_groove(art::Canvas& c, int knob_y);
// The weekend panel bar: its pictures, buttons, lamp, fuel frame and knobs.
bool is_panel_bar_art(const std::string& name);
writers::Bytes make_panel_bar_art(const CatalogueEntry& e, size_t budget);

// The garage screen with the 3D view: picture, camera and follow buttons,
// monitor arrows and knob, start numbers and place dots.
bool is_garage_view_art(const std::string& name);
writers::Bytes make_garage_view_art(const CatalogueEntry& e, size_t budget);

// The options screen's and the regulation screens' pictures and buttons.
bool is_options_art(const std::string& name);
writers::Bytes make_options_art(const CatalogueEntry& e, size_t budget);

// The transporter ramp and its loading screens.
bool is_transporter_art(const std::string& name);
writers::Bytes make_transporter_art(const CatalogueEntry& e, size_t budget);

// The design office's overview: picture, buttons, gauges, rating panel.
bool is_design_office_art(const std::string& name);
writers::Bytes make_design_office_art(const CatalogueEntry& e, size_t budget);

// The design office's design view: panel, buttons, car drawing and parts.
bool is_design_view_art(const std::string& name);
writers::Bytes make_design_view_art(const CatalogueEntry& e, size_t budget);

// The engine test bench: picture, buttons, knob, bar.
bool is_engine_bench_art(const std::string& name);
writers::Bytes make_engine_bench_art(const CatalogueEntry& e, size_t budget);

// The section leaders' screen: picture, switches, keys, knobs, covers.
bool is_leaders_art(const std::string& name);
writers::Bytes make_leaders_art(const CatalogueEntry& e, size_t budget);

// The parts store's room with its tyre counter.
bool is_parts_store_art(const std::string& name);
writers::Bytes make_parts_store_art(const CatalogueEntry& e, size_t budget);

// The factory's hall, buttons and animations and the production-order
// screen's two pages.
bool is_factory_art(const std::string& name);
writers::Bytes make_factory_art(const CatalogueEntry& e, size_t budget);

// The car workshop: the assembly hall, its cars and needle, the part-slot
// requester and the exterior and interior views.
bool is_workshop_art(const std::string& name);
writers::Bytes make_workshop_art(const CatalogueEntry& e, size_t budget);

// The wind tunnel's room, buttons, wing pictures, lamps and spring, and the
// test-drive screen's planning board.
bool is_wind_tunnel_art(const std::string& name);
writers::Bytes make_wind_tunnel_art(const CatalogueEntry& e, size_t budget);
bool is_test_drive_art(const std::string& name);
writers::Bytes make_test_drive_art(const CatalogueEntry& e, size_t budget);

// The car screens of the race: set-up, presets panels, tyre sets, tyre
// compounds, developer screen, with their pictures and sprites.
bool is_setup_art(const std::string& name);
writers::Bytes make_setup_art(const CatalogueEntry& e, size_t budget);

// The design office's model pictures, rendered from the part models.
writers::Bytes make_model_pictures(size_t budget);
// Each part model rendered from its own camera into 50 x 51 pixels (index =
// model), with the pixels the part covers; rendered once a run.
struct ModelPicture {
    art::Canvas picture;
    std::vector<uint8_t> drawn;   // 1 where the part is, 0 the backdrop
};
const std::vector<ModelPicture>& part_model_pictures();

// The pictures of the parts by kind (content/art/part_pictures.svg and the
// part models): the part icons' set (frame = model + 1 for a designed part,
// 70..74 radiator, electronics, suspension, brakes, gearbox, 75..78 an
// engine by its cylinders) and the pictures other art draws them from.
bool is_part_picture_art(const std::string& name);
writers::Bytes make_part_picture_art(const CatalogueEntry& e, size_t budget);
// A bought-in part's or an engine's picture: icon frame 70..78, clear (0)
// around the part.
art::Canvas part_icon_picture(int frame);
// A designed kind's picture: its first part model's, clear around it.
art::Canvas designed_kind_picture(int kind);

// The full-screen notices after a race and their palettes.
bool is_notice_art(const std::string& name);
writers::Bytes make_notice_art(const CatalogueEntry& e, size_t budget);

// The merchandising room's shop, order panel, product pictures and bars.
bool is_merchandising_art(const std::string& name);
writers::Bytes make_merchandising_art(const CatalogueEntry& e, size_t budget);

// The negotiation room (the agency's room), its plaques, buttons, reactions and digits.
bool is_negotiation_art(const std::string& name);
writers::Bytes make_negotiation_art(const CatalogueEntry& e, size_t budget);
// The driver and engineer markets, their buttons and flags, and the agency's buttons.
bool is_market_art(const std::string& name);
writers::Bytes make_market_art(const CatalogueEntry& e, size_t budget);

// The bank's hall and credit desk, the balance sheet, the bank-or-sponsor
// choice and their sprites.
bool is_bank_art(const std::string& name);
// The fax inbox's picture, answer and keep buttons.
bool is_fax_inbox_art(const std::string& name);
writers::Bytes make_fax_inbox_art(const CatalogueEntry& e, size_t budget);
bool is_notebook_art(const std::string& name);
writers::Bytes make_notebook_art(const CatalogueEntry& e, size_t budget);
writers::Bytes make_bank_art(const CatalogueEntry& e, size_t budget);
// A sponsor's or supplier's logo of any size: its name (or the short form
// that fits) on a tile of the face given, in letters that read.
art::Canvas make_sponsor_logo(int w, int h, const std::string& name, uint8_t face);
// The sponsor and supplier rooms, the offer screens' car with its areas and their sprites.
bool is_sponsor_art(const std::string& name);
writers::Bytes make_sponsor_art(const CatalogueEntry& e, size_t budget);

// The newspaper: its page, leave button, headline fonts and press photos.
bool is_press_art(const std::string& name);
writers::Bytes make_press_art(const CatalogueEntry& e, size_t budget);
// The season history's records office and the telemetry recording choice's console.
bool is_history_art(const std::string& name);
writers::Bytes make_history_art(const CatalogueEntry& e, size_t budget);
bool is_telemetry_art(const std::string& name);
writers::Bytes make_telemetry_art(const CatalogueEntry& e, size_t budget);
// The staff screen's board, step buttons, chosen tabs and grade symbols.
bool is_staff_art(const std::string& name);
writers::Bytes make_staff_art(const CatalogueEntry& e, size_t budget);
// A button of the staff's and the morale's steel look, w x h with its
// caption: raised, or pressed (sunk, the caption a pixel down and right).
art::Canvas make_steel_button(int w, int h, const std::string& caption, bool pressed);

// The buildings screen's premises, site map, buildings and buttons.
bool is_buildings_art(const std::string& name);
writers::Bytes make_buildings_art(const CatalogueEntry& e, size_t budget);

// The team morale screen's notice board and faces.
bool is_morale_art(const std::string& name);
writers::Bytes make_morale_art(const CatalogueEntry& e, size_t budget);

writers::Bytes make_picture_art(const CatalogueEntry& e, size_t budget);
writers::Bytes make_palette_art(const CatalogueEntry& e);
// The palette a palette entry of this name holds.
writers::Palette make_named_palette(const std::string& name);

// Pictures drawn as SVG in content/art/ arrive rendered as PNG in this
// folder (rscbuild --art); the picture of stem, quantised to the palette's
// colours 1..191 (the team block varies by team), what the drawing leaves
// clear as colour 0 when transparent. Throws when it is missing.
// With team_paint the drawing's magenta family becomes the team's colours
// 192..206 (art::team_paint_step).
void set_rendered_art_dir(const std::string& dir);
art::Canvas load_rendered_picture(const std::string& stem, const writers::Palette& palette, bool transparent = false,
                                  bool team_paint = false);
// The rendered PNG itself, as drawn.
art::RgbaImage load_rendered_image(const std::string& stem);
// The same SVG sources rendered here (rscbuild --svg RSVG SOURCE_DIR) at
// width x height with a stylesheet (css text, empty for none): one drawing
// at several sizes, or with some of its groups hidden. The renders are kept
// in the rendered folder's "variants" folder.
void set_svg_renderer(const std::string& rsvg, const std::string& source_dir);
// The render itself, as drawn.
const art::RgbaImage& render_svg_image(const std::string& stem, const std::string& css, int width, int height);
// Colours up to last only (95: the colours every screen palette shares).
art::Canvas render_svg_picture(const std::string& stem, const std::string& css, int width, int height,
                               const writers::Palette& palette, bool transparent, bool team_paint, int last = 191);

// The team's car from the side (content/art/car_side.svg) in the team's
// colours and the colours every screen palette shares (it looks the same on
// every screen): its size in a box (the drawing's proportions kept),
// rendered at stage 0 (the bare tub) .. 6 (complete) of its assembly, and
// the two stands it rests on at the workshop, its left end at x and the
// ground at ground_y.
constexpr int kCarStages = 7;
struct CarPlace {
    double scale = 1.0;
    int width = 0, height = 0;
};
CarPlace fit_car_side(int box_width, int box_height);
art::Canvas render_car_side(const CarPlace& place, int stage);
// The complete car painted in a colour scheme (1..16) in the colours every
// screen palette shares: one picture for each team on a screen that shows
// them all, whatever team colours its palette holds.
art::Canvas render_car_side_in_scheme(const CarPlace& place, int scheme);
void draw_car_stands(art::Canvas& c, const CarPlace& place, int x, int ground_y);
writers::Bytes make_sprite_art(const CatalogueEntry& e, size_t budget);
writers::Bytes make_glyph_art(const CatalogueEntry& e, size_t budget);
writers::Bytes make_sound_art(const CatalogueEntry& e, size_t budget);

// The teams' names and colour schemes (content/world/teams.tsv, read by
// rscbuild --teams), for their emblems: team 1..19, null when unknown.
struct TeamLook {
    std::string name;
    std::string short_name;
    std::string home_town;
    int scheme = 0;   // colour scheme 1..16
};
void set_team_looks(const std::vector<TeamLook>& looks);   // team k at index k - 1
const TeamLook* find_team_look(int team);
bool read_team_looks(const std::string& path, std::vector<TeamLook>& looks, std::string& error);
// The engines' names and makers (content/world/engines.tsv, read by
// rscbuild --engines), for their logos: engine 1..10, null when unknown.
struct EngineLook {
    std::string name;
    std::string maker;
};
void set_engine_looks(const std::vector<EngineLook>& looks);   // engine k at index k - 1
const EngineLook* find_engine_look(int engine);
bool read_engine_looks(const std::string& path, std::vector<EngineLook>& looks, std::string& error);

// People's photos (the face of each record number of its series, from the
// faces' sheet of tools/facegen rendered as people_faces) and team emblems (the team's badge
// in its colours with its short name; a numbered badge for unknown teams).
art::Canvas make_photo(int w, int h, int number, bool engineer);
art::Canvas make_emblem(int w, int h, int number, bool dim);
// A team's car from the side in its colours on a garage floor.
art::Canvas make_car_picture(int w, int h, int team);
// A car's small side view for the race's finish-line strip (kStripCarWidth
// x kStripCarHeight, transparent around it): its body in the colour scheme
// (0: grey), the stripe and helmet in the second scheme (0: a lighter shade
// of the first).
constexpr int kStripCarWidth = 48, kStripCarHeight = 19;
art::Canvas make_strip_car(int scheme, int second_scheme);

// The message box, drawn here and read back by the tests.
constexpr int kMessageBoxWidth = 270;
constexpr int kMessageBoxHeight = 75;
constexpr int kBoxButtonWidth = 103;
constexpr int kBoxButtonHeight = 21;
