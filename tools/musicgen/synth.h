// A small software synthesiser for the game's music: notes of a few
// instruments mixed into a mono buffer of floating-point samples.
#pragma once
#include <cstdint>
#include <vector>

namespace music {

constexpr int kRate = 22050;

enum class Instrument {
    Pad,      // soft detuned chord tone with slow attack and release
    Piano,    // electric-piano-like: sine and octave, decaying
    Bass,     // round square wave, decaying
    Pluck,    // bright sawtooth with a fast decay (arpeggios)
    Lead,     // square with vibrato
    Kick,     // pitch-swept sine thump
    Snare,    // noise burst over a low tone
    Hat,      // short bright noise tick
};

struct Mix {
    std::vector<float> samples;
};

void mix_resize(Mix& mix, double seconds);
// Adds a note: start and length in seconds, frequency in Hz (ignored by
// the drums), volume about 0..1.
void add_note(Mix& mix, Instrument instrument, double start, double length, double hz, double volume);
// Frequency of a MIDI note number (69 = A 440 Hz).
double note_hz(int midi_note);
// Peak to `peak`, fades of the given seconds at both ends, then 16-bit
// signed little-endian PCM.
std::vector<uint8_t> finish_pcm16(Mix& mix, double peak, double fade_in, double fade_out);

} // namespace music
