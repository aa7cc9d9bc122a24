// The notebook's page file save\NOTIZEN1.TMP from the input: read, every
// key looked up, one page saved and the file read back, which must then be
// sound and hold the saved page once.
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "office/notebook_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    write_game_file("save\\NOTIZEN1.TMP", data, size);
    const NotebookFile f = read_notebook_file(1);
    for (int32_t key = 0; key < kNotebookKeys; ++key) {
        const NotebookPage p = find_notebook_page(f, key);
        for (const auto& line : p.lines)
            if (strnlen(line, sizeof line) == sizeof line) std::abort();
    }
    NotebookPage page{};
    page.key = size > 0 ? data[0] % kNotebookKeys : 0;
    std::strcpy(page.lines[1], "fuzz");
    if (!save_notebook_page(1, page)) return 0;
    const NotebookFile after = read_notebook_file(1);
    int32_t found = 0;
    for (const NotebookPage& p : after.pages) found += p.key == page.key ? 1 : 0;
    if (after.damaged || found != 1) std::abort();
    return 0;
}
