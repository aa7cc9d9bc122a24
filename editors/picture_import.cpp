/*
 * Keeps the picture import's browsing state in g_import and changes it as the dialog's clicks
 * arrive. open_picture_import resets the state and lists a starting folder. choose_import_entry
 * either moves into a folder by its canonical path or tests a file. Testing reads the file, checks
 * it for the kind and decodes scaled previews into the editors' shown colours. picture_ok is set
 * only when all of those steps succeed, and import_chosen_picture and restore_import_record pass
 * the chosen path or the record to the picture store according to the kind.
 */
#include "editors/picture_import.h"

#include "content/resources.h"
#include "editors/shown_colours.h"
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "editors/pcx_import.h"
#include "engine/palette.h"

namespace fs = std::filesystem;

ImportState g_import;

namespace {

// A folder of very many names is looked at this far, no further.
constexpr size_t kScanLimit = 100000;
// The sides of the preview squares in pixels: photos, logos, and the small copy of a logo.
constexpr int32_t kPhotoPreview = 75;
constexpr int32_t kLogoPreview = 60;
constexpr int32_t kSmallPreview = 26;

// Lowercases ASCII letters only; every other byte is kept as it is.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// At least one character must come before the extension, so ".pcx" alone is rejected, while
// "A.PCX" is accepted.
bool is_pcx_name(const std::string& name) { return name.size() > 4 && lower(name.substr(name.size() - 4)) == ".pcx"; }

ImportEntry make_entry(const std::string& name, int32_t folder) { return {name, shown_import_name(name), folder}; }

// Names are ordered without regard to case, and ties fall back to the exact bytes, so "A.pcx"
// always comes before "a.pcx".
void sort_entries(std::vector<ImportEntry>& v) {
    std::sort(v.begin(), v.end(), [](const ImportEntry& a, const ImportEntry& b) {
        const std::string la = lower(a.name), lb = lower(b.name);
        return la != lb ? la < lb : a.name < b.name;
    });
}

// Clearing the previews hides them, and clearing picture_ok makes the import button refuse until a
// file passes a test again.
void hide_previews() {
    g_import.picture_ok = 0;
    g_import.preview.clear();
    g_import.small_preview.clear();
}

void show_folder(const std::string& folder) {
    g_import.folder = folder;
    // Each new folder is shown from its first row.
    g_import.entries = list_import_folder(folder, g_import.folder_readable);
    g_import.first_row = 0;
}

void refuse_file(const char* line1) {
    g_import.line1 = line1;
    g_import.line2 = "Import not possible !";
}

void test_file(const std::string& path) {
    // The previews are hidden and the path recorded before the file is read, so every failure
    // below leaves picture_ok at 0.
    hide_previews();
    g_import.chosen = path;
    std::vector<uint8_t> bytes;
    switch (read_pcx_file(path, bytes)) {
    case PcxRead::Ok: break;
    case PcxRead::TooLarge: refuse_file("Not enough memory .."); return;
    default: refuse_file("Cannot open the file .."); return;
    }
    // The check's two lines are shown whether the file passes or not.
    const PcxCheck c = check_pcx_bytes(bytes.data(), bytes.size(), g_import.kind);
    g_import.line1 = c.line1;
    g_import.line2 = c.line2;
    if (!c.ok) return;
    // The previews are converted as the series the editors show is (to the
    // office's palette) and shown as the editors show it: what the dialog
    // shows is what the editor shows after the import.
    uint8_t stored[kPaletteBytes];
    read_palette_entry(stored, rsc::common_office_palette);
    const int32_t size = g_import.kind == kTeamLogoKind ? kLogoPreview : kPhotoPreview;
    g_import.preview.assign(static_cast<size_t>(size * size), 0);
    // For logos, both decodes must report a whole picture, because the results are combined with
    // &=.
    int32_t whole = decode_pcx_scaled(0, stored, bytes.data(), bytes.size(), g_import.preview.data(), size, size, 63);
    if (g_import.kind == kTeamLogoKind) {
        g_import.small_preview.assign(static_cast<size_t>(kSmallPreview * kSmallPreview), 0);
        whole &= decode_pcx_scaled(0, stored, bytes.data(), bytes.size(), g_import.small_preview.data(), kSmallPreview,
                                   kSmallPreview, 63);
    }
    if (!whole) {
        hide_previews();
        refuse_file(kPcxDataEndsEarly);
        return;
    }
    // For a photo, small_preview is empty, so its mapping covers no bytes.
    map_to_shown_colours(g_import.preview.data(), g_import.preview.size());
    map_to_shown_colours(g_import.small_preview.data(), g_import.small_preview.size());
    g_import.picture_ok = 1;
}

} // namespace

std::string shown_import_name(const std::string& name) {
    std::string s;
    for (const char c : name) {
        // A multibyte character becomes one '?' per byte, and the result is cut at 39 bytes.
        if (static_cast<int32_t>(s.size()) == kImportShownChars) break;
        const unsigned char u = static_cast<unsigned char>(c);
        s.push_back(u >= 0x20 && u < 0x7F && c != '\\' ? c : '?');
    }
    return s;
}

std::string import_start_folder() {
    const char* home = std::getenv("HOME");
    // HOME is used only when it is absolute; otherwise the password entry's home is tried. If no
    // existing folder is found either way, browsing starts at "/".
    if (home == nullptr || home[0] != '/') {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw != nullptr ? pw->pw_dir : nullptr;
    }
    std::error_code ec;
    if (home != nullptr && home[0] == '/') {
        const fs::path p = fs::canonical(home, ec);
        if (!ec && fs::is_directory(p, ec)) return p.string();
    }
    return "/";
}

std::vector<ImportEntry> list_import_folder(const std::string& folder, int32_t& readable) {
    std::vector<ImportEntry> folders, files;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // A folder that cannot be opened lists as unreadable, and the loop never runs.
    readable = ec ? 0 : 1;
    size_t scanned = 0;
    // Listing stops at the first iteration error or after kScanLimit names, so a huge folder shows
    // only what was scanned.
    for (; !ec && it != fs::directory_iterator() && scanned < kScanLimit; it.increment(ec), ++scanned) {
        const std::string name = it->path().filename().string();
        std::error_code status_error;
        // Status follows links, and an entry whose status cannot be read, such as a broken link,
        // is skipped.
        const fs::file_status st = it->status(status_error);   // through links
        if (status_error) continue;
        if (fs::is_directory(st)) folders.push_back(make_entry(name, 1));
        else if (fs::is_regular_file(st) && is_pcx_name(name)) files.push_back(make_entry(name, 0));
    }
    sort_entries(folders);
    sort_entries(files);
    std::vector<ImportEntry> entries;
    // ".." comes first everywhere but the root and counts toward the kImportMaxEntries cap.
    if (folder != "/") entries.push_back(make_entry("..", 1));
    for (auto* group : {&folders, &files})
        for (auto& e : *group) {
            if (static_cast<int32_t>(entries.size()) == kImportMaxEntries) return entries;
            entries.push_back(std::move(e));
        }
    return entries;
}

void open_picture_import(int32_t kind, const std::string& folder) {
    g_import = ImportState{};
    g_import.kind = kind;
    show_folder(folder);
}

// The state's folder is absolute, so the parent of "/" is "/"; an empty parent falls back to "/"
// as well.
void enter_parent_import_folder() {
    const fs::path parent = fs::path(g_import.folder).parent_path();
    hide_previews();
    g_import.line1.clear();
    g_import.line2.clear();
    show_folder(parent.empty() ? std::string("/") : parent.string());
}

void choose_import_entry(int32_t k) {
    if (k < 0 || k >= static_cast<int32_t>(g_import.entries.size())) return;
    // The entry is copied because show_folder replaces the vector it came from.
    const ImportEntry e = g_import.entries[static_cast<size_t>(k)];
    if (!e.folder) {
        test_file((fs::path(g_import.folder) / e.name).string());
        return;
    }
    if (e.name == "..") {
        enter_parent_import_folder();
        return;
    }
    hide_previews();
    g_import.line1.clear();
    g_import.line2.clear();
    // The real place of the folder, links and all: a loop of links cannot
    // grow the path.
    std::error_code ec;
    const fs::path next = fs::canonical(fs::path(g_import.folder) / e.name, ec);
    if (ec || !fs::is_directory(next, ec)) {
        g_import.line1 = "Cannot open the folder ..";
        return;
    }
    show_folder(next.string());
}

// Refused with an empty result unless the last file tested passed; the kind decides which store
// receives the path.
PictureStoreResult import_chosen_picture(int32_t record) {
    if (!g_import.picture_ok) return PictureStoreResult{};
    switch (g_import.kind) {
    case kDriverPhotoKind: return store_driver_photo(g_import.chosen, record);
    case kEngineerPhotoKind: return store_engineer_photo(g_import.chosen, record);
    case kTeamLogoKind: return store_team_logo(g_import.chosen, record);
    default: return PictureStoreResult{};
    }
}

PictureStoreResult restore_import_record(int32_t record) {
    // Hiding the previews also clears picture_ok, so an import after a restore is refused until a
    // file is tested again.
    hide_previews();
    switch (g_import.kind) {
    case kDriverPhotoKind: return restore_driver_photo(record);
    case kEngineerPhotoKind: return restore_engineer_photo(record);
    case kTeamLogoKind: return restore_team_logo(record);
    default: return PictureStoreResult{};
    }
}
