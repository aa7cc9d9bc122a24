/*
 * Reads, looks up and saves one player's notebook pages. Reading keeps only whole pages whose key
 * is in range and not yet seen, and flags the rest as damage. Saving parses the file anew,
 * replaces or appends the one page and writes every kept page back.
 */
#include "office/notebook_pages.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/trace.h"

namespace {

// Every key's page four times over: a sound file is far smaller.
constexpr size_t kMaxFileBytes = size_t{kNotebookKeys} * kNotebookPageBytes * 4;

void file_name(char (&name)[32], int32_t player, const char* extension) {
    std::snprintf(name, sizeof name, "save\\NOTIZEN%d.%s", player, extension);
}

// A missing file gives no bytes and success, which is an empty notebook.
bool read_file(int32_t player, std::vector<uint8_t>& bytes) {
    char name[32];
    file_name(name, player, "TMP");
    bytes.clear();
    if (!plat::file_exists(name)) return true;
    return plat::read_whole(name, bytes, kMaxFileBytes);
}

} // namespace

// Keys: tab 4 pages give 0..16, tab 3 17..25, tab 2 26..49 in groups of eight (group 3, page 8: 8
// + 25 + 16 = 49), tab 1 52..61.
int32_t notebook_page_key(int32_t tab, int32_t group, int32_t page) {
    switch (tab) {
    case 1: return page >= 1 && page <= 10 ? page + 51 : -1;
    case 2:
        if (page < 1 || page > 8 || group < 1 || group > 3) return -1;
        return page + 25 + 8 * (group - 1);
    case 3: return page >= 1 && page <= 9 ? page + 16 : -1;
    case 4: return page >= 1 && page <= 17 ? page - 1 : -1;
    default: return -1;
    }
}

NotebookFile parse_notebook_pages(const uint8_t* bytes, size_t size) {
    NotebookFile f;
    bool seen[kNotebookKeys] = {};
    // A trailing part page marks damage, but the whole pages before it are still read.
    if (size % kNotebookPageBytes != 0) f.damaged = 1;
    for (size_t at = 0; at + kNotebookPageBytes <= size; at += kNotebookPageBytes) {
        NotebookPage p;
        std::memcpy(&p, bytes + at, sizeof p);
        // The first page of a key wins; later copies are dropped.
        if (p.key < 0 || p.key >= kNotebookKeys || seen[p.key]) {
            f.damaged = 1;
            continue;
        }
        seen[p.key] = true;
        // Forces each line's last byte to 0, so every line ends whatever the file held.
        for (auto& line : p.lines) line[kNotebookLineBytes - 1] = 0;
        f.pages.push_back(p);
    }
    return f;
}

NotebookFile read_notebook_file(int32_t player) {
    std::vector<uint8_t> bytes;
    if (!read_file(player, bytes)) {
        NotebookFile f;
        f.damaged = 1;
        return f;
    }
    return parse_notebook_pages(bytes.data(), bytes.size());
}

NotebookPage find_notebook_page(const NotebookFile& file, int32_t key) {
    for (const NotebookPage& p : file.pages)
        if (p.key == key) return p;
    // A key never saved reads as a blank page, so the screen shows it empty.
    NotebookPage empty{};
    empty.key = key;
    return empty;
}

int32_t is_notebook_page_empty(const NotebookPage& page) {
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&page);
    for (size_t i = offsetof(NotebookPage, lines); i < sizeof page; ++i)
        if (b[i] != 0) return 0;
    return 1;
}

int32_t save_notebook_page(int32_t player, const NotebookPage& page) {
    if (page.key < 0 || page.key >= kNotebookKeys || player < 1 || player > 4) return 0;
    std::vector<uint8_t> bytes;
    if (!read_file(player, bytes)) {
        // Too large or unreadable: the file stays as it is, the page is not saved.
        plat::trace("notebook", "file of player %d unreadable, page %d not saved", player, page.key);
        return 0;
    }
    NotebookFile f = parse_notebook_pages(bytes.data(), bytes.size());
    // The damaged bytes go to .BAD before the rewrite drops them; if that copy fails, nothing is
    // written.
    if (f.damaged) {
        // What could not be read stays beside the notebook, as it was.
        char bad[32];
        file_name(bad, player, "BAD");
        if (!plat::write_atomic(bad, bytes.data(), bytes.size())) return 0;
        plat::trace("notebook", "damaged file of player %d kept as %s", player, bad);
    }
    bool placed = false;
    for (NotebookPage& p : f.pages)
        if (p.key == page.key) {
            p = page;
            placed = true;
        }
    // A page already in the file is overwritten even when blank, so erasing keeps its slot; only a
    // new empty page is not added.
    if (!placed && !is_notebook_page_empty(page)) f.pages.push_back(page);
    char name[32];
    file_name(name, player, "TMP");
    const bool written = plat::write_atomic(name, f.pages.data(), f.pages.size() * sizeof(NotebookPage));
    plat::trace("notebook", "page %d of player %d saved: %zu pages", page.key, player, f.pages.size());
    return written ? 1 : 0;
}
