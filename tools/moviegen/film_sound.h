// The films' sound, made from the cues of their scenes: a frame lasts
// 80 ms, 1,764 samples at 22,050 Hz, 8-bit unsigned.
//
//   sound F beep [HZ [FRAMES]]          a start light's beep
//   sound F engine FRAMES HZ0 HZ1 [LOUD] an engine from one pitch to another
//   sound F pass FRAMES HZ [LOUD]       a car going by: louder, then its
//                                       pitch drops as it passes
//   sound F chord FRAMES HZ [minor]     a brass chord on a root
//   sound F noise FRAMES cheer|rain|wind [LOUD]
//   sound F notes FRAMES HZ...          a tune, FRAMES a note
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kFilmSamplesPerFrame = 1764;

struct SoundCue {
    int frame = 0;
    std::string kind;
    std::vector<std::string> args;
};

// False with a message when a cue's kind or arguments are wrong.
bool check_sound_cue(const SoundCue& cue, std::string& error);

// The sound of `frames` frames. seed: the noise's.
std::vector<uint8_t> make_film_soundtrack(const std::vector<SoundCue>& cues, int frames, uint32_t seed);
