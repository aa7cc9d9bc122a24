/*
 * Sets up the data editors' tests: a private game folder whose DATA97_E is a real copy, the engine
 * state the editors need, and a run object that snapshots the three data files before any script
 * runs. EditorsRun's constructor does the set-up in order: folder, then engine, then snapshots,
 * then the atomic file writer. Tests then call run and compare files with files_as_before, or
 * check screenshots with shot_shows_sprite and pick_row_centre.
 */
#include "editors_support.h"

#include <gtest/gtest.h>

#include "editors/editor_frame.h"
#include "content/resources.h"
#include "editors/editor_tables.h"
#include "engine/palette.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "platform/display.h"
#include "engine/char_map.h"
#include "engine/element_behaviours.h"
#include "engine/font_widths.h"
#include "engine/fonts.h"
#include "engine/timer.h"
#include "platform/files.h"
#include "platform/script.h"
#include "world/game_state.h"
#include "test_support.h"

namespace fs = std::filesystem;

fs::path make_editors_root(const fs::path& dir) {
    const fs::path root = make_game_root(dir);
    // Removes whatever make_game_root left at DATA97_E, so the editors write into their own copy
    // and the game directory stays untouched.
    fs::remove(root / "DATA97_E");
    fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", root / "DATA97_E", fs::copy_options::recursive);
    plat::set_root(root);
    return root;
}

void copy_picture_files(const fs::path& root) {
    for (const char* name : {"USER_E.RSC", "ORIGIN_E.RSC"}) {
        fs::remove(root / name);
        fs::copy_file(fs::path(KORVANTA_GAME_DIR) / name, root / name);
        // Cut so that whole-file comparisons only cover the pictures' part.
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
    g_game_state = kStateNewGame;
}

EditorsRun::EditorsRun() {
    root = make_editors_root(platform.dir);
    start_editors_engine();
    // The snapshots are taken before any script runs, so files_as_before shows whether a run saved
    // anything.
    drivers = data("FAHRER.DAT");
    engineers = data("INGS.DAT");
    teams = data("TEAMS.DAT");
    g_editor_file_writer = plat::write_atomic;
}

EditorsRun::~EditorsRun() { stop_game_timer(); }

std::vector<uint8_t> EditorsRun::data(const char* name) const { return read_binary_file(root / "DATA97_E" / name); }

void EditorsRun::run(const std::string& script) {
    std::string error;
    // On a parse error ASSERT_TRUE returns at once, so the editors never run.
    ASSERT_TRUE(plat::script_parse(std::string(kEditorStart) + script, error)) << error;
    run_data_editors();
}

std::string EditorsRun::trace() const { return platform.trace_text(); }

bool EditorsRun::files_as_before() const {
    return data("FAHRER.DAT") == drivers && data("INGS.DAT") == engineers && data("TEAMS.DAT") == teams;
}

void pick_row_centre(const PickListLayout& l, int32_t k, int32_t row_height, int& x, int& y) {
    const int bx = 320 - l.width / 2, by = 240 - l.height / 2;
    // Entries are numbered from 1 and fill each column top to bottom; with 4 rows, k = 5 lands in
    // column 1, row 0.
    const int column = (k - 1) / l.rows, row = (k - 1) % l.rows;
    x = bx + 20 + column * (l.widest + 20) + 3;
    y = by + 20 + row * (row_height + 2) + 4;
}

bool shot_shows_sprite(const fs::path& png, int x, int y, const char* file, uint32_t offset, int frame, uint32_t palette) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    if (!plat::read_png_rgb(png.string(), w, h, rgb)) return false;
    load_palette(g_current_palette, kMainResourceFile, palette != 0 ? palette : rsc::cursor9_fixed_palette);
    ScreenElement e{};
    load_sprite_set_unpacked(e, file, offset, 0);
    // Bounds are checked first, so the loops below never read outside the frame or the shot.
    bool same = frame >= 1 && frame <= e.frame_count && e.frames[frame] != nullptr && e.width > 0 &&
                x + e.width <= w && y + e.height <= h;
    for (int row = 0; same && row < e.height; ++row)
        for (int column = 0; same && column < e.width; ++column) {
            const uint8_t c = e.frames[frame][row * e.width + column];
            // Transparent pixels of a coded set and team colours are not compared.
            if ((c == 0 && !e.opaque) || c >= kTeamColourFirst) continue;
            const uint8_t* shown = rgb.data() + ((y + row) * w + x + column) * 3;
            for (int k = 0; k < 3; ++k)
                if (shown[k] != plat::expand_dac(g_current_palette[c * 3 + k])) same = false;
        }
    // Frees the frames on both outcomes.
    free_element_frames(e, kMaxElementFrames);
    return same;
}
