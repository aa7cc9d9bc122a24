// The pieces the team choice and the own-team screen share: the side strip
// of the team list, the selection marker, the four information panels with
// their two faces and the card-flip turn between them.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// Screen elements of both screens.
enum TeamScreenElement : int32_t {
    kTeamCorner = 1,
    kTeamTitle,
    kTeamStrip,
    kTeamMarker,
    kTeamFirstPanel,                         // panels 1..4: 5..8
    kTeamFirstHighlight = kTeamFirstPanel + 4,   // 9..12
    kTeamBack = kTeamFirstHighlight + 4,     // 13
    kTeamConfirm,                            // 14
    kTeamChoiceElements = 20,
    // The own team's own pieces.
    kOwnScrollTrack = kTeamConfirm + 1,      // 15
    kOwnScrollKnob,
    kOwnFirstSeat,                           // seat buttons 17, 18
    kOwnBadge = kOwnFirstSeat + 2,           // 19
    kOwnTeamElements = 40,
};

// Hotspots shared by both screens.
enum TeamScreenZone : int32_t {
    kTeamBackZone = 1,
    kTeamFirstRowZone = 2,   // rows 0..3: 2..5
    kTeamConfirmZone = 6,
    kTeamFirstPanelZone = 7,   // panels 1..4: 7..10
};

// Which face each panel shows (1 picture, 0 data); kept for the program run.
extern int32_t (&g_team_panel_side)[5];
// The panel whose highlight frame shows (a panel hotspot 7..10), 0 none.
extern int32_t& g_team_panel_hover;
// Row 0..3 of the marker; outside 0..3 it is not drawn.
extern int32_t& g_team_marker_row;
// The engine panel 3 shows.
extern int32_t& g_panel_engine;
// The team the panels show.
extern int32_t& g_panel_team;
// Elements the screen draws: 20 on the team choice, 40 on the own team.
extern int32_t& g_team_element_count;

// Loads the panel font and the pictures the panels draw from; frees them.
void load_team_panel_art();
void free_team_panel_art();
// The team emblems set (frame = team), loaded with the panel art.
extern ScreenElement& g_team_emblems;

// The pieces of the screen in their off-screen start places: corner plate,
// title strip, side strip (captured from the picture), marker, panels,
// highlight frames, back and confirm buttons.
void build_team_screen_pieces(uint32_t title);
// Every hotspot off, then back, the four rows (traced under row_name),
// confirm and the four panels on.
void set_team_screen_hotspots(const char* row_name);
// Refills the side strip from the picture: frame 2 plain, frame 1 darkened,
// the rows drawn into frame 1, then the emblems' shadow colour mended.
void refill_team_strip(void (*draw_rows)(ScreenElement& strip));
// A text in the panel font into the element's frame 1, cut to max_width.
void draw_panel_text(ScreenElement& target, int32_t x, int32_t y, const char* text, int32_t max_width);

// Draws panel k (1..4) for the team on its current face.
void draw_team_choice_panel(int32_t k, int32_t team);
void redraw_team_panels();
// The panels slide out, are drawn for g_panel_team and slide back in; with
// the flag the own team's class badge goes out and in with them.
void slide_team_panels(int32_t with_class_badge);
// Turns panel k over with the card-flip dissolve.
void fade_in_team_picture(int32_t k);
// One line of the dissolve: source frame squeezed by amount a into target.
void build_dissolve_frame(ScreenElement& e, int32_t source, int32_t target, int32_t a);
// The highlight frame follows the pointer's panel hotspot (0 none).
void set_team_highlight(int32_t zone);

void move_team_selection_marker(int32_t row);

// The screen's pieces come in and go out in the order of their groups.
void slide_team_screen_in(int32_t with_badge);
void slide_team_screen_out(int32_t with_badge);

// The confirm button's hover, drop and rise; returns 1 on a press while up.
int32_t track_team_confirm(int32_t hit, bool pressed, bool& up);

// The file's own words back to their start-up values.
void reset_team_panels_words();

// The file's words back to their start-up values.
void reset_team_panels_record();
