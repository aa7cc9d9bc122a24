/*
 * Holds the running program's engine flags in one record, exposed through reference globals so
 * that reset_main_state_record can return all of them to zero together.
 */
#include "engine/main_state.h"

namespace {

struct MainStateWords {
    int32_t quit_requested = 0;
    uint8_t no_video = 0;
    int32_t sound_unavailable = 0;
};
MainStateWords g_main_state_record;

} // namespace

int32_t& g_quit_requested = g_main_state_record.quit_requested;
uint8_t& g_no_video = g_main_state_record.no_video;
int32_t& g_sound_unavailable = g_main_state_record.sound_unavailable;

void reset_main_state_record() { g_main_state_record = MainStateWords{}; }
