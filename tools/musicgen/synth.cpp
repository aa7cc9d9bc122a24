/*
 * Synthesises notes into a floating-point Mix and converts it to 16-bit PCM. mix_resize must size
 * the buffer first, because add_note adds a note's samples (voice times envelope times volume)
 * only inside it, and overlapping notes sum. Each call to add_note starts a fresh phase and filter
 * state that voice carries from sample to sample. Snare and hat draw noise from the game's
 * generator, so their sound follows the seed the caller set. finish_pcm16 then scales the sum to a
 * peak, fades both ends and writes little-endian samples.
 */
#include "tools/musicgen/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"

namespace music {

namespace synth_local {

constexpr double kPi = 3.14159265358979323846;

// -1 .. 1 from the game's generator (seeded by the composer).
double noise() { return random_next() / 16383.5 - 1.0; }

// Sum of the first harmonics of a phase with the given weights.
double harmonics(double phase, const double* weights, int n) {
    double v = 0;
    for (int k = 0; k < n; ++k)
        if (weights[k] != 0) v += weights[k] * std::sin((k + 1) * phase);
    return v;
}

struct Shape {
    double attack;    // seconds to full level
    double decay;     // per second, exponential, while held (0 = sustained)
    double release;   // seconds to silence after the note's length
};

// A linear attack, then an exponential decay from the note's start (during the attack as well),
// then a linear fall to zero over release once length has passed; a release of 0 cuts the note at
// length. Piano at t = 0.5 s: e^(-1.1) ≈ 0.33.
double envelope(const Shape& s, double t, double length) {
    double level = s.attack > 0 ? std::min(1.0, t / s.attack) : 1.0;
    level *= std::exp(-s.decay * t);
    if (t > length) level *= s.release > 0 ? std::max(0.0, 1.0 - (t - length) / s.release) : 0.0;
    return level;
}

Shape shape_of(Instrument i) {
    switch (i) {
    case Instrument::Pad: return {0.35, 0.15, 0.6};
    case Instrument::Piano: return {0.004, 2.2, 0.15};
    case Instrument::Bass: return {0.006, 2.0, 0.05};
    case Instrument::Pluck: return {0.002, 7.0, 0.05};
    case Instrument::Lead: return {0.02, 0.3, 0.09};
    case Instrument::Kick: return {0.001, 9.0, 0.0};
    case Instrument::Snare: return {0.001, 16.0, 0.0};
    case Instrument::Hat: return {0.0005, 55.0, 0.0};
    }
    // Reached only for a value outside the enum.
    return {0.01, 1.0, 0.05};
}

const double kSawWeights[] = {1.0, 0.5, 0.333, 0.25, 0.2, 0.167, 0.143, 0.125};
const double kSquareWeights[] = {1.0, 0, 0.333, 0, 0.2, 0, 0.143};
const double kBassWeights[] = {1.0, 0.25, 0.3, 0, 0.12};

// One sample of the instrument at time t into the note, before the envelope.
double voice(Instrument i, double t, double hz, double& phase, double& state) {
    // Phase advance per sample for the note's frequency.
    const double step = 2 * kPi * hz / kRate;
    switch (i) {
    case Instrument::Pad: {
        // Three detuned voices, softened by a one-pole low-pass.
        double v = 0;
        // Scaling the phase by 0.996 and 1.004 detunes the outer voices by 0.4%.
        for (double detune : {0.996, 1.0, 1.004}) v += harmonics(phase * detune, kSawWeights, 4);
        phase += step;
        // A one-pole low-pass: state moves 18% of the way toward the input each sample, which
        // dulls the high harmonics.
        state += 0.18 * (v / 3 - state);
        return state;
    }
    case Instrument::Piano: {
        const double v = std::sin(phase) + 0.45 * std::exp(-4 * t) * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        phase += step;
        return v;
    }
    case Instrument::Bass: {
        const double v = harmonics(phase, kBassWeights, 5);
        phase += step;
        state += 0.3 * (v - state);
        return state;
    }
    case Instrument::Pluck: {
        const double v = harmonics(phase, kSawWeights, 8);
        phase += step;
        return v * 0.6;
    }
    case Instrument::Lead: {
        // A vibrato of ±0.6% at 5.5 Hz, only after the first 0.15 s of the note.
        const double vibrato = t > 0.15 ? 1.0 + 0.006 * std::sin(2 * kPi * 5.5 * t) : 1.0;
        const double v = harmonics(phase, kSquareWeights, 7);
        phase += step * vibrato;
        state += 0.35 * (v - state);
        return state * 0.8;
    }
    case Instrument::Kick: {
        // The pitch sweeps down from 130 Hz at the start toward 45 Hz.
        const double f = 45 + 85 * std::exp(-t * 28);
        phase += 2 * kPi * f / kRate;
        return std::sin(phase);
    }
    case Instrument::Snare: {
        const double tone = std::sin(phase) * std::exp(-t * 10);
        phase += 2 * kPi * 185 / kRate;
        return 0.65 * noise() + 0.5 * tone;
    }
    case Instrument::Hat: {
        // A difference of noise: only the bright part remains.
        const double n = noise();
        const double v = n - state;
        state = n;
        return 0.5 * v;
    }
    }
    return 0;
}

} // namespace synth_local

void mix_resize(Mix& mix, double seconds) {
    // Zeroed, with one sample more than seconds × kRate.
    mix.samples.assign(static_cast<size_t>(seconds * kRate) + 1, 0.0f);
}

void add_note(Mix& mix, Instrument instrument, double start, double length, double hz, double volume) {
    using namespace synth_local;
    const Shape s = shape_of(instrument);
    const double total = length + s.release;
    // The start is rounded to the nearest sample. Samples before 0 are skipped and the loop stops
    // at the buffer's end, so any part of a note beyond it is cut.
    const long first = std::lround(start * kRate);
    const long count = std::lround(total * kRate);
    double phase = 0, state = 0;
    for (long k = 0; k < count; ++k) {
        const long at = first + k;
        if (at < 0) continue;
        if (at >= static_cast<long>(mix.samples.size())) break;
        const double t = static_cast<double>(k) / kRate;
        const double v = voice(instrument, t, hz, phase, state) * envelope(s, t, length);
        mix.samples[static_cast<size_t>(at)] += static_cast<float>(volume * v);
    }
}

// Equal temperament with note 69 at 440 Hz: note 62 gives 440 × 2^(-7/12) ≈ 293.7 Hz.
double note_hz(int midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0); }

std::vector<uint8_t> finish_pcm16(Mix& mix, double peak, double fade_in, double fade_out) {
    // Starts above zero, so a silent mix divides by 1e-9, not 0.
    double top = 1e-9;
    for (float v : mix.samples) top = std::max(top, static_cast<double>(std::fabs(v)));
    const double gain = peak / top;
    const size_t n = mix.samples.size();
    std::vector<uint8_t> pcm(n * 2);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double left = static_cast<double>(n - i) / kRate;
        double g = gain;
        if (t < fade_in) g *= t / fade_in;
        // left is never 0 (n - i ≥ 1), so the last sample keeps 1 / (fade_out × kRate) of its
        // gain.
        if (left < fade_out) g *= left / fade_out;
        // Clamped to -1..1 and then scaled: 0.5 gives lround(16383.5) = 16384. The low byte is
        // written first (little-endian).
        const long s = std::lround(std::clamp(mix.samples[i] * g, -1.0, 1.0) * 32767);
        const uint16_t u = static_cast<uint16_t>(static_cast<int16_t>(s));
        pcm[2 * i] = static_cast<uint8_t>(u & 0xFF);
        pcm[2 * i + 1] = static_cast<uint8_t>(u >> 8);
    }
    return pcm;
}

} // namespace music
