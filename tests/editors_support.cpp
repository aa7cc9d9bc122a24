#include "editors_support.h"

#include "engine/char_map.h"
#include "engine/element_behaviours.h"
#include "engine/fonts.h"
#include "engine/timer.h"
#include "platform/files.h"
#include "world/game_state.h"
#include "test_support.h"

namespace fs = std::filesystem;

fs::path make_editors_root(const fs::path& dir) {
    const fs::path root = make_game_root(dir);
    fs::remove(root / "DATA97_E");
    fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", root / "DATA97_E", fs::copy_options::recursive);
    plat::set_root(root);
    return root;
}

std::vector<uint8_t> file_bytes(const fs::path& p) {
    const std::string s = read_text_file(p);
    return std::vector<uint8_t>(s.begin(), s.end());
}

void copy_picture_files(const fs::path& root) {
    for (const char* name : {"USER_E.RSC", "ORIGIN_E.RSC"}) {
        fs::remove(root / name);
        fs::copy_file(fs::path(KORVANTA_GAME_DIR) / name, root / name);
        fs::resize_file(root / name, 3185322);
    }
}

void start_editors_engine() {
    init_char_map();
    init_font_a_widths();
    init_font_b_widths();
    init_font_c_widths();
    install_element_behaviours();
    start_game_timer();
    g_timer_paused = 0;
    g_game_state = 6;
}
