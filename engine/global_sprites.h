// What every screen of the game shares, loaded once at the first start: the
// mouse cursor (screen element 0) with its help pointers, the hot-seat turn
// bar and the sound effects in sample slots 1 .. 11.
#pragma once
#include <cstdint>

constexpr int32_t kCursorShapeCount = 18;      // 2 colour sets x (arrow + 8 busy shapes)
constexpr int32_t kCursorFrameCount = 20;      // then the 2 help pointers
constexpr int32_t kGlobalSampleCount = 11;
constexpr int32_t kCursorStartX = 320;
constexpr int32_t kCursorStartY = 200;
constexpr int32_t kTurnBarX = 0;
constexpr int32_t kTurnBarY = 458;

// The offsets of samples 1 .. 11 in the main resource file (entry 0 unused).
extern const uint32_t g_global_sample_offsets[kGlobalSampleCount + 1];

// The cursor (screen element 0): its shapes into frames 1 .. 18 and the help
// pointers behind them, from these offsets of the main resource file. A
// cursor too large to move within its save area ends the program with the
// usual line, as any broken set does.
void load_cursor_frames(uint32_t shapes_offset, uint32_t pointers_offset);

// Loads the cursor and the turn bar, places them, loads samples 1 .. 11 and
// resets the team classes to their defaults.
void load_global_sprites();
// Unloads samples 1 .. 11 while the sound kit still runs, shuts the kit
// down, then frees the cursor's and the turn bar's frames. Input must be
// stopped first, so no mouse event draws from freed frames.
void free_global_sprites();
