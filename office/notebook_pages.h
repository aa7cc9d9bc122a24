// The notebook's pages and their file save\NOTIZEN<player>.TMP: a flat run
// of 4,000-byte pages in the order they were first saved, one per key. The
// reader takes what is whole and sound from any bytes; saving rewrites the
// file through a temporary name and keeps a damaged file as .BAD first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

constexpr int kNotebookLines = 33;         // lines 1..31 are written on
constexpr int kNotebookLineBytes = 121;
constexpr int kNotebookPageBytes = 4000;
constexpr int32_t kNotebookKeys = 62;      // keys 0..61

struct NotebookPage {
    int32_t key;
    char lines[kNotebookLines][kNotebookLineBytes];
    uint8_t spare[3];
};
static_assert(sizeof(NotebookPage) == kNotebookPageBytes);
static_assert(offsetof(NotebookPage, lines) == 4);
static_assert(std::is_trivially_copyable_v<NotebookPage> && std::is_standard_layout_v<NotebookPage>);

struct NotebookFile {
    std::vector<NotebookPage> pages;   // in file order, one per key, every line ended
    int32_t damaged = 0;               // a part page, a key outside 0..61 or a key twice was left out
};

// The key of a tab's page: tab 1 pages 1..10, tab 2 group 1..3 pages 1..8,
// tab 3 pages 1..9, tab 4 pages 1..17; -1 outside them.
int32_t notebook_page_key(int32_t tab, int32_t group, int32_t page);
// The player's (1..4) page file; a missing file is an empty notebook.
NotebookFile read_notebook_file(int32_t player);
// The same from bytes (what the file reader does after reading them).
NotebookFile parse_notebook_pages(const uint8_t* bytes, size_t size);
// The page of key, or an empty page with that key.
NotebookPage find_notebook_page(const NotebookFile& file, int32_t key);
// 1 when no byte of the page but its key is set.
int32_t is_notebook_page_empty(const NotebookPage& page);
// Puts the page into the player's file: over the page of its key, else
// appended unless empty. Returns 0 when the file could not be written (the
// old file stays) or the key is outside 0..61.
int32_t save_notebook_page(int32_t player, const NotebookPage& page);
