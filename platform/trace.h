// The trace of a run: one event a line, "<tick> <kind> <details>", where the
// tick is virtual (or real) time in hundredths of a second. End-to-end tests
// read it: main states, pictures and palettes loaded, samples, films, files.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

bool trace_open(const std::string& path);
// Goes on writing into a new file that starts as a copy of the trace so far
// (a run served from another, platform/run_server.h).
bool trace_continue_as(const std::string& path);
void trace_close();
bool trace_active();
// Writes the lines that wait for the end of their tick (the platform does as
// time moves on, and before a wait for the host).
void trace_flush();
void trace(const char* kind, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// An event without details.
void trace_mark(const char* kind);
// True the first time the key is asked since the trace opened (false with
// no trace): for events traced once per run.
bool trace_first(const std::string& key);

// The engine reports every picture it loads; traced, and the script's
// "wait_picture" waits for it.
void note_picture(uint32_t offset);
void note_palette(uint32_t offset);
// A message box opens over the screen with its picture: traced with its
// first line, and the script's rules for that picture answer it (it is not
// a screen: the picture on show stays the screen's).
void note_box(uint32_t offset, const char* first_line);
// Picture offsets loaded so far in this run, in order.
const std::string& picture_history();
// The picture loaded last (0 before any); picture_on_show tells whether it
// is this one (false before any).
uint32_t last_picture();
bool picture_on_show(uint32_t offset);
// A new run: no picture loaded yet.
void forget_pictures();

} // namespace plat
