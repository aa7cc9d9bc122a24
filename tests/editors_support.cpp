#include "editors_support.h"

#include "platform/files.h"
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
