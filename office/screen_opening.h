// How the office's screens begin their builder and end their closer alike.
#pragma once
#include <cstdint>

// The busy cursor, no status panel, the office fonts, and elements
// 1 .. element_count inert click areas until the builder makes them more.
void open_office_screen(int32_t element_count);
// The office fonts and every screen element's frames freed.
void close_office_screen();
