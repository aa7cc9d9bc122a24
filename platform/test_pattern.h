// A fixed picture for tests that compare what the window shows with a
// headless run: every colour of the DAC in blocks, a one-pixel frame that
// shows cut or shifted edges, and a palette whose 6-bit values cover the
// whole range. Kind 1: the 640x480 screen. Kind 2: the film mode, with
// different pictures on its two pages and page 1 shown.
#pragma once

namespace plat {

void show_test_pattern(int kind);

} // namespace plat
