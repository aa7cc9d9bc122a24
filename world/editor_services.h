// What car development asks of the data editors: the text colours of the
// part data sheet are found in the current palette. editors/ fills the slot
// at start-up (install_editors_services); call it through ask_service
// (world/service_calls.h), which answers an empty slot with the trace line
// `slot editor.<name> not installed`.
#pragma once
#include <cstdint>

struct EditorServices {
    // The palette entry 1..count - 1 nearest to a 6-bit colour whose
    // components are first scaled by scale / 63: the smallest sum of
    // component differences, the first such entry winning. Never 0.
    int32_t (*find_nearest_colour)(const uint8_t* palette, int32_t red, int32_t green, int32_t blue, int32_t scale,
                                   int32_t count);
    // Runs the data editors until the player leaves them (the start menu's
    // entry; the editors sit above the world).
    void (*run_data_editors)();
};
extern EditorServices g_editor_services;
