// Scripted input for end-to-end runs. A script is a text file, one command a
// line ("#" starts a comment):
//   wait N                    let N ticks (1/100 s) pass
//   move X Y                  pointer to game pixel X, Y
//   down [left|right]         press a button (default left)
//   up [left|right]           release it
//   click X Y [left|right] [HOLD]   move, press, hold HOLD ticks (2), release
//   key NAME                  press and release a key (names: Esc, Enter, F7, H, Up, 0x23 ...)
//   keydown NAME / keyup NAME
//   type TEXT                 type the rest of the line
//   shot FILE                 PNG of the display into the shots folder
//   window_shot FILE          PNG of what the host window shows (window runs)
//   wait_picture OFFSET [TIMEOUT]   wait until a picture at OFFSET is loaded,
//                             at once when it is the one loaded last
//                             (hex 0x.. or decimal; timeout in ticks, 6000)
//   on_picture OFFSET WAIT X Y [left|right]   from here on, whenever a
//                             picture (or a message box) at OFFSET is shown, a
//                             click at X, Y after WAIT ticks: for a screen or
//                             question that comes only on some runs
//   on_picture OFFSET off     ends that
//   if_picture OFFSET ... end the lines up to the matching end run only
//                             when the picture at OFFSET is the one loaded
//                             last (unless_picture: only when it is not):
//                             a walk that may or may not have left a screen
//   if_screen NAME ... end    the same by the name the program gives its
//                             running screen (unless_screen: another one)
//   hash                      write the display hash and how many pixels
//                             are not black to the trace
//   probe                     the program's report of the running screen
//                             (elements, hot zones, help, date) to the trace
//   quit                      end the run through the game's orderly exit
//   serve FOLDER              hold here and play each request of FOLDER's
//                             pipes as the rest of the script in a forked
//                             process of its own (platform/run_server.h)
// A headless run ends (quit) when its script is done.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

bool script_load(const std::string& path);
bool script_parse(const std::string& text, std::string& error);
void script_stop();
bool script_running();
// Called for every picture the engine loads and every message box it opens.
void script_picture_shown(uint32_t offset);

} // namespace plat
