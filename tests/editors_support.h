// Shared set-up of the data editors' tests: a game folder of the test's own
// whose DATA97_E is a real copy (the editors write there), and its files.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// dir/game with the generated folder linked in, except DATA97_E, which is
// copied; the platform's root is set to it.
std::filesystem::path make_editors_root(const std::filesystem::path& dir);

#include "editors/pick_list.h"
#include "engine_input_support.h"

// The frame's buttons and the message box's answers, as script lines.
inline const char* const kEditorSave = "click 100 438\nwait 20\n";
inline const char* const kEditorReload = "click 214 438\nwait 20\n";
inline const char* const kEditorReset = "click 317 438\nwait 20\n";
inline const char* const kEditorLeave = "click 523 438\nwait 20\n";
inline const char* const kEditorYes = "click 376 230\nwait 20\n";
inline const char* const kEditorNo = "click 264 230\nwait 20\n";
// Waits for the driver editor's background.
inline const char* const kEditorStart = "wait_picture 0x20B0398\nwait 30\n";

// The user and the delivered picture files copied into the game folder
// root (not linked: the store replaces USER_E.RSC), cut to the pictures'
// part, which ends at 3,185,322 (the tests compare whole files).
void copy_picture_files(const std::filesystem::path& root);
// The engine's words an editors' run needs: character map, font widths,
// element behaviours, the game timer running, the start menu's state.
void start_editors_engine();

// The data editors run in the test's process on a game folder of its own,
// with the three data files as they were delivered.
struct EditorsRun : InputScreen {
    std::filesystem::path root;
    std::vector<uint8_t> drivers, engineers, teams;
    EditorsRun();
    ~EditorsRun();
    std::vector<uint8_t> data(const char* name) const;
    // Runs the editors from the start menu with the script after kEditorStart.
    void run(const std::string& script);
    std::string trace() const;
    bool files_as_before() const;
};

// Does the PNG shot show, at (x, y), frame `frame` of the sprite set at
// offset of the resource file, through the editors' palette (or the one at
// the palette offset of the main resource file)? Colour 0 of a coded set
// lets the screen show through, and colours 192 .. 255 follow the team
// shown: neither is compared.
bool shot_shows_sprite(const std::filesystem::path& png, int x, int y, const char* file, uint32_t offset,
                       int frame = 1, uint32_t palette = 0);

// The middle of entry k's row in a pick list laid out as l with rows of the
// given height.
void pick_row_centre(const PickListLayout& l, int32_t k, int32_t row_height, int& x, int& y);
