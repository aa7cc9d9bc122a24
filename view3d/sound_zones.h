// The stretches of each track where a car-bound camera hears the side sound
// (crowds, walls, trees close to the road): per track 1..17 ten records,
// the used ones first. Distances are metres in the scene's own coordinates,
// counted from the track file's zero, not from the start line.
#pragma once
#include <cstdint>

struct SoundZone {
    int8_t side;          // -1 left, 1 right, 0 unused
    uint8_t spare[3];
    int32_t start;
    int32_t end;
};
static_assert(sizeof(SoundZone) == 12);

constexpr int kSoundZoneTracks = 17;
constexpr int kSoundZonesPerTrack = 10;

// Entry 0 is unused. Track 17's first record ends before it starts; it is
// kept as it was laid out.
extern const SoundZone g_sound_zones[kSoundZoneTracks + 1][kSoundZonesPerTrack];
