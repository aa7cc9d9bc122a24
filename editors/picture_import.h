// The picture import's browser and choices, apart from the dialog's
// elements: the folder being shown, its entries, the file chosen, the two
// message lines and the previews, and what the dialog's clicks do to them.
//
// The folder is an absolute path kept here; the process's working folder
// is never changed (saves and data files are found through it). Listing
// uses the standard library: ".." first (none at "/"), then folders, then
// regular files whose names end in ".pcx" in any case, each group sorted
// without regard to case, at most 1,000 entries. An entry keeps its real
// name, opened as it is, beside the text shown (cut and cleaned).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editors/picture_store.h"

constexpr int32_t kImportMaxEntries = 1000;
constexpr int32_t kImportShownChars = 39;

struct ImportEntry {
    std::string name;    // as in the folder
    std::string shown;   // printable ASCII, at most 39 characters
    int32_t folder;      // 1: a folder (".." included)
};

struct ImportState {
    int32_t kind;                       // PictureKind
    std::string folder;                 // absolute
    std::vector<ImportEntry> entries;
    int32_t folder_readable;            // 0: the folder could not be listed
    int32_t first_row;
    std::string chosen;                 // full path of the file tested last
    int32_t picture_ok;                 // the chosen file passed its test
    std::string line1, line2;           // the message lines
    std::vector<uint8_t> preview;       // 75 x 75, or 60 x 60 for logos; empty = hidden
    std::vector<uint8_t> small_preview; // 26 x 26, logos only
};

extern ImportState g_import;

// The text shown for a name: bytes outside printable ASCII and "\" become
// "?", cut to 39 characters.
std::string shown_import_name(const std::string& name);
// Where browsing starts: the home folder, else "/".
std::string import_start_folder();

// The entries of a folder as described above; readable is 0 when it could
// not be listed (the list is then empty but for "..").
std::vector<ImportEntry> list_import_folder(const std::string& folder, int32_t& readable);

// Opens the dialog's state for a kind, in a folder: nothing chosen, no
// lines, no previews (a file accepted at an earlier opening is forgotten).
void open_picture_import(int32_t kind, const std::string& folder);
// Enters entry k (0-based) when it is a folder, or tests it when it is a
// file: the lines show the test's result and the previews the picture
// through the current palette.
void choose_import_entry(int32_t k);
void enter_parent_import_folder();
// The import button: the file chosen is read and checked once more, then
// stored for the record (driver or engineer table entry, or team entry).
// Refused when no file passed its test.
PictureStoreResult import_chosen_picture(int32_t record);
// The restore button: the record's delivered pictures; the choice and the
// previews are cleared.
PictureStoreResult restore_import_record(int32_t record);
