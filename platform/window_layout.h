// Where the game's screen sits in the host window, and the mapping of the
// pointer between window points and game pixels. The 640x480 screen and
// the film's 320x200 pages both fill the same 4:3 area.
#pragma once

namespace plat {

struct ViewRect {
    int x = 0, y = 0, w = 640, h = 480;
};

// In an output of out_w x out_h: the largest whole multiple of 640x480
// that fits, centred; an output smaller than 640x480 gets the largest 4:3
// area instead.
ViewRect fit_view(int out_w, int out_h);

// Window scale that fits a desktop area of desk_w x desk_h (leaving room
// for the window's frame); at least 1.
int default_scale(int desk_w, int desk_h);

// The game pixel under a window point, clamped to the screen.
void window_to_game(const ViewRect& view, int wx, int wy, int& px, int& py);
// The window point at the centre of a game pixel.
void game_to_window(const ViewRect& view, int px, int py, int& wx, int& wy);

} // namespace plat
