// Which help file fits the screen's current state: the variant rules that
// turn the picture's help name into the name of the panel or page now
// showing, and the words of other screens they read.
#pragma once
#include <cstddef>
#include <cstdint>

// The folder of the help files.
constexpr const char* kHelpFolder = "ONLINE_E\\";
// A name that stands for "no help in this state": no such file exists.
constexpr const char* kNoHelpName = "DUMMY";

constexpr uint8_t kHelpFrameColour = 192;
constexpr uint8_t kHelpFrameColourSecondSet = 254;   // palettes with the second cursor set

// State words of the screens that own them; each screen writes its own.
extern int32_t& g_merch_mode;             // 1 while a panel of the merchandising room is open
extern int32_t& g_design_office_mode;     // 1 while the design office's design list is open
extern int32_t& g_store_mode;             // parts store: 0 shelves, 1 parts panel, 2 tyre sets
extern int32_t& g_bank_dialog_open;       // 1 while the bank's credit request is open
extern int32_t& g_agency_mode;            // 1 while the agency's negotiation room runs
extern int32_t& g_test_drive_mode;        // test-drive screen: 1 test drive, 2 the other view
extern int32_t& g_driver_market_mode;     // driver market list view 0 or 1
extern int32_t& g_engineer_market_mode;   // engineer market list view 0 or 1
extern int32_t& g_start_menu_help_page;   // start-menu screen 1 .. 11 (game states 4 and 6)

// The start menu's help pages, each naming the help file of its screen.
enum StartMenuHelpPage : int32_t {
    kNoHelpPage = 0,
    kHelpMainMenu,
    kHelpPlayerScreen,
    kHelpTeamChoice,
    kHelpOwnTeam,
    kHelpLoadScreen,
    kHelpObjectives,
    kHelpMultiplayer,
    kHelpPlayerCard,
    kHelpDriverEditor,
    kHelpEngineerEditor,
    kHelpTeamEditor,
};
// The help file of a start-menu page ("HAUPT.HLP"); kNoHelpName for a page
// outside 1 .. 11.
const char* start_menu_help_name(int32_t page);
extern int32_t& g_setup_screen_page;      // car set-up page 0 .. 2
extern int32_t& g_setup_screen_subpage;   // page 1's sub-page

// While any of these is set there is no help: race-weekend sub-screens and
// the pit stop, and the data editors' pop-ups.
extern int32_t& g_race_help_block;
extern int32_t& g_editor_import_open;
extern int32_t& g_editor_list_open;

extern uint8_t& g_help_frame_colour;

// Puts every state word above back to its value at start-up (no panel open,
// the first page), for a process that starts a new game without restarting.
void reset_help_variant_words();

// Applies the variant rules to g_help_file_name (the rules rewrite it, so a
// variant stays until the picture loader names a new file) and writes
// "ONLINE_E\" + the name into the buffer; also sets g_help_frame_colour.
void build_help_path(char* buffer, size_t size);

// The file's words back to their start-up values.
void reset_help_variants_record();
