// CD music: the track a screen chose, and stopping and restarting it.
//
// A stub until the CD audio driver layer is built here: it keeps the track
// number and traces the requests, so the film player's stop and restart can
// be followed. The driver work (play requests, status polls, replays of a
// finished track) belongs in this file's .cpp.
#pragma once
#include <cstdint>

// The track now chosen (2 start menu, 3 headquarters, 4 development site,
// 6 race weekend); 0 = none.
extern int32_t g_cd_track;

void stop_cd_audio();
// Plays the track from its start and makes it the chosen one.
void play_cd_track(int32_t track);
