// The options screen's objectives box and the adding of a hot-seat player.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/global_sprites.h"
#include "engine/main_state.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/shade_tables.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/game_state.h"
#include "world/objectives.h"
#include "screens/options_screen.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/season.h"
#include "screens/start_setup.h"
#include "world/world_tables.h"
#include "engine/text_styles.h"

namespace {

constexpr int32_t kBoxX = 133;
constexpr int32_t kBoxWidth = 203;
constexpr int32_t kBoxBottom = 422;
constexpr int32_t kBoxColour = 192;
constexpr int32_t kMissionsTextColour = 29;
constexpr int32_t kBehindColour = 31;
constexpr int32_t kReachedColour = 144;

// One line of the box: its text, and for a counted objective the progress
// against the target with its unit.
struct MissionLine {
    char text[64];
    bool counted;
    int32_t progress, target;
    const char* unit;
};

int32_t last_four_set() {
    return (g_mission[3] != 0) + (g_mission[5] != 0) + (g_mission[6] != 0) + (g_mission[8] != 0);
}

std::vector<MissionLine> mission_lines() {
    std::vector<MissionLine> lines;
    const auto add = [&](bool counted, int32_t progress, int32_t target, const char* unit, const char* format,
                         int32_t a, int32_t b) {
        MissionLine l{};
        std::snprintf(l.text, sizeof l.text, format, a, b);
        l.counted = counted;
        l.progress = progress;
        l.target = target;
        l.unit = unit;
        lines.push_back(l);
    };
    if (g_objectives_off) {
        add(false, 0, 0, "", "no objective set", 0, 0);
        return lines;
    }
    if (g_mission[1]) add(false, 0, 0, "", "Seasons: to end %d", g_mission[1] + 1996, 0);
    if (g_mission[3])
        add(true, g_drivers_title_progress, g_mission[2], "x", "%d x %d place in the drivers wc", g_mission[2],
            g_mission[3]);
    if (g_mission[5])
        add(true, g_constructors_title_progress, g_mission[4], "x", "%d x %d place in the constructors wc",
            g_mission[4], g_mission[5]);
    if (g_mission[6])
        add(true, g_season_points_progress, g_mission[6], "pts", "min. %d wc points per season", g_mission[6], 0);
    if (g_mission[8])
        add(true, g_season_places_progress, g_mission[8], "x", "min. %d x %d place per season", g_mission[8],
            g_mission[7]);
    if (last_four_set() > 1) {
        add(false, 0, 0, "", "", 0, 0);
        add(false, 0, 0, "",
            g_mission[0] ? "All objectives are to be fulfilled !" : "Only one objective is to be fulfilled.", 0, 0);
    }
    return lines;
}

// Where a counted line's dash, count (right-aligned in its column) and
// unit stand: in the box's column, or, for a text that runs into it (our
// font is wider than the box was laid out for), after the text.
struct CountPlace {
    int32_t dash, count_right, unit;
};
constexpr int32_t kTextLeft = 7, kDashX = 153, kCountWidth = 22, kUnitGap = 3, kDashGap = 4;

CountPlace count_place(const MissionLine& l, int32_t x) {
    const int32_t text_end = x + measure_text_width(l.text, g_font_d_widths);
    const int32_t dash = std::max(x + kDashX, text_end + kDashGap);
    return {dash, dash + kCountWidth, dash + kCountWidth + kUnitGap};
}

// The box's width: the given one, or as much more as its widest line needs
// to keep the room inside its right edge that the given one leaves.
constexpr int32_t kTextRight = 3;
int32_t box_width(const std::vector<MissionLine>& lines) {
    const int32_t x = kBoxX + kTextLeft;
    int32_t end = kBoxX + kBoxWidth - kTextRight;
    for (const MissionLine& l : lines)
        end = std::max(end, l.counted ? count_place(l, x).unit + measure_text_width(l.unit, g_font_d_widths)
                                      : x + measure_text_width(l.text, g_font_d_widths));
    return std::min(end + kTextRight - kBoxX, kScreenWidth - kBoxX);
}

void draw_box(int32_t top, int32_t height, int32_t width) {
    for (int32_t y = top; y < top + height; ++y)
        for (int32_t x = kBoxX; x < kBoxX + width; ++x) {
            uint8_t& p = g_work_buffer[y * kScreenWidth + x];
            p = g_dialog_shade_table[p];
        }
    for (int32_t x = kBoxX; x < kBoxX + width; ++x)
        g_work_buffer[top * kScreenWidth + x] = g_work_buffer[(top + height - 1) * kScreenWidth + x] = kBoxColour;
    for (int32_t y = top; y < top + height; ++y)
        g_work_buffer[y * kScreenWidth + kBoxX] = g_work_buffer[y * kScreenWidth + kBoxX + width - 1] = kBoxColour;
    const std::vector<MissionLine> lines = mission_lines();
    int32_t y = top + 5;
    for (const MissionLine& l : lines) {
        const int32_t x = kBoxX + kTextLeft;
        draw_text_coloured(kMissionsTextColour, x, y, 0, l.text, kStyleLeft, 0, 0);
        if (l.counted) {
            char value[16];
            std::snprintf(value, sizeof value, "%d", l.progress);
            const CountPlace c = count_place(l, x);
            draw_text_coloured(kMissionsTextColour, c.dash, y, 0, "-", kStyleLeft, 0, 0);
            draw_text_coloured(l.progress < l.target ? kBehindColour : kReachedColour, 0, 0, 0, value, kStyleRight,
                               c.count_right, y);
            draw_text_coloured(kMissionsTextColour, c.unit, y, 0, l.unit, kStyleLeft, 0, 0);
        }
        y += 10;
    }
}

} // namespace

void missions_box_extent(int32_t& top, int32_t& height) {
    int32_t extra = 0;
    if (!g_objectives_off) {
        extra = -10;
        for (int32_t w : {g_mission[1], g_mission[3], g_mission[5], g_mission[6], g_mission[8]})
            if (w) extra += 10;
        if (last_four_set() > 1) extra += 20;
    }
    height = 19 + extra;
    top = kBoxBottom - height + 1;
}

bool missions_box_line(int32_t i, char* out, int32_t size) {
    const std::vector<MissionLine> lines = mission_lines();
    if (i < 0 || i >= static_cast<int32_t>(lines.size())) return false;
    std::snprintf(out, static_cast<size_t>(size), "%s", lines[static_cast<size_t>(i)].text);
    return true;
}

void open_missions_box() {
    int32_t top = 0, height = 0;
    missions_box_extent(top, height);
    if (height < 1) return;
    g_shade_divisor = 4;
    build_shade_table(g_dialog_shade_table, g_current_palette);
    g_shade_divisor = 3;
    // What the box covers is kept; the turn bar below it steps on meanwhile
    // and stays where it has got to.
    const int32_t width = box_width(mission_lines());
    const size_t row_bytes = static_cast<size_t>(width);
    std::vector<uint8_t> under(row_bytes * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(under.data() + row_bytes * y, g_work_buffer + (top + y) * kScreenWidth + kBoxX, row_bytes);
    draw_box(top, height, width);
    present_screen();
    plat::trace("options", "objectives box %d high", height);
    // The press that opened the box ends first; the next left press closes it.
    // A modal box of the click's own: the waits pump and move the clock, the
    // turn's playing time runs, and a quit ends them.
    const auto wait_a_tick = [] {
        run_turn_timer(1);
        wait_timer_tick();
    };
    while (g_left_held && !plat::quit_requested() && !g_quit_requested) wait_a_tick();
    g_left_pressed = 0;
    while (!g_left_pressed && !plat::quit_requested() && !g_quit_requested) wait_a_tick();
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(g_work_buffer + (top + y) * kScreenWidth + kBoxX, under.data() + row_bytes * y, row_bytes);
    present_screen();
    reset_mouse_state();
}

int32_t add_player_in_game() {
    int32_t kept[kMaxPlayers + 1];
    std::memcpy(kept, g_player_team, sizeof kept);
    const int32_t team = change_players_in_game(1);
    std::memcpy(g_player_team, kept, sizeof kept);
    if (join_running_game(team) == 0) {
        fade_in_palette(kScreenFadeStep);
        return 0;
    }
    g_turn_ticks = 0;
    // Two players begin a round of turns: the active one's bar starts
    // empty, not where his last turn, perhaps run out, left it. A race
    // weekend of one keeps its turns without the bar until it ends.
    if (g_players_left == 2 && g_hot_seat) {
        move_element(g_turn_bar_element, 0, kTurnBarY);
        g_turn_bar_shown = 1;
    }
    draw_options_player_buttons();
    fade_in_palette(kScreenFadeStep);
    return 1;
}
