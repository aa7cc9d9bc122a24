/*
 * Turns a film scene's sound cues into its 8-bit soundtrack. make_film_soundtrack reseeds the
 * random generator, sums each cue into a floating-point mix at its frame's sample offset using the
 * adder for its kind, then soft-clips the mix into unsigned bytes. The adders share that generator
 * through noise, so the noise depends on the seed given. check_sound_cue validates a cue's kind
 * and argument count separately; make_film_soundtrack does not call it.
 */
#include "tools/moviegen/film_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/random.h"

namespace film_sound_local {

constexpr double kRate = 22050.0;
constexpr double kPi = 3.14159265358979323846;

// Parses argument i with std::atof, so text that is not a number reads as 0; fallback applies only
// when the cue has fewer than i + 1 arguments.
double arg(const SoundCue& c, size_t i, double fallback) {
    return i < c.args.size() ? std::atof(c.args[i].c_str()) : fallback;
}

// A band-limited saw of phase p (0..1): its first harmonics.
double saw(double p, int harmonics) {
    // Summing sin(2πnp)/n for n = 1..harmonics approximates a sawtooth with nothing above the last
    // harmonic.
    double v = 0;
    for (int n = 1; n <= harmonics; ++n) v += std::sin(2 * kPi * n * p) / n;
    return v * 0.55;
}

// Rises over `attack` seconds, falls over the last `release`.
double envelope(double t, double length, double attack, double release) {
    // Example with attack 0.02, release 0.06 and length 1: gain 0.5 at t = 0.01, 1 from 0.02 to
    // 0.94, and 0.5 at 0.97. If length is shorter than attack plus release, the peak stays below
    // 1.
    return std::clamp(std::min(t / attack, (length - t) / release), 0.0, 1.0);
}

// random_range scaled by 1/1000, so the value lies within about -1..1.
double noise() { return random_range(-1000, 1000) / 1000.0; }

void add_engine(std::vector<double>& mix, size_t at, double length, double hz0, double hz1, double loud, bool pass) {
    // phase accumulates per sample, so the pitch glides without jumps. low is a one-pole low-pass
    // of the noise (coefficient 0.08) that adds rumble.
    double phase = 0, low = 0;
    const size_t n = static_cast<size_t>(length * kRate);
    // The loop stops at the end of the mix, so a cue running past the last frame is cut off.
    for (size_t i = 0; i < n && at + i < mix.size(); ++i) {
        const double t = i / kRate, u = t / length;
        double hz = hz0 + (hz1 - hz0) * u, gain = envelope(t, length, 0.02, 0.06);
        if (pass) {
            // Loudest where it passes, its pitch dropping as it does.
            const double d = (u - 0.5) * 6;
            // d runs from -3 to 3, and tanh(±3) ≈ ±0.995. The pitch therefore falls from about
            // 1.12 × hz0 to about 0.88 × hz0. The gain 1/(1 + d²) is 1 at the middle and 0.1 at
            // each end. hz1 plays no part in a pass.
            hz = hz0 * (1 - 0.12 * std::tanh(d));
            gain *= 1 / (1 + d * d);
        }
        phase += hz / kRate;
        // Keeping phase in 0..1 makes sin(π·phase) one half-sine bump per cycle.
        phase -= std::floor(phase);
        low += (noise() - low) * 0.08;
        const double v = saw(phase, 7) + 0.4 * std::sin(kPi * phase) + 0.5 * low;
        mix[at + i] += loud * gain * v;
    }
}

void add_chord(std::vector<double>& mix, size_t at, double length, double root, bool minor) {
    // Root, third (1.2 minor, 1.25 major), fifth and octave. Each voice is summed in its own pass
    // at 0.16, with a 0.4% vibrato at 5.5 Hz.
    const double ratios[4] = {1.0, minor ? 1.2 : 1.25, 1.5, 2.0};
    const size_t n = static_cast<size_t>(length * kRate);
    for (const double r : ratios) {
        double phase = 0;
        for (size_t i = 0; i < n && at + i < mix.size(); ++i) {
            const double t = i / kRate;
            phase += root * r * (1 + 0.004 * std::sin(2 * kPi * 5.5 * t)) / kRate;
            phase -= std::floor(phase);
            mix[at + i] += 0.16 * envelope(t, length, 0.04, 0.2) * saw(phase, 6);
        }
    }
}

void add_noise(std::vector<double>& mix, size_t at, double length, const std::string& kind, double loud) {
    double low = 0, lower = 0;
    const size_t n = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < n && at + i < mix.size(); ++i) {
        const double t = i / kRate, x = noise();
        // Wind filters with 0.02 and the other kinds with 0.25. lower then filters low again with
        // 0.02.
        low += (x - low) * (kind == "wind" ? 0.02 : 0.25);
        lower += (low - lower) * 0.02;
        double v = 0;
        // Cheer is the band between the two filters, swelling at 0.9 Hz. Rain is the raw noise
        // minus its low part. Anything else, which check_sound_cue restricts to wind, is the low
        // part boosted 4× and swelling at 0.4 Hz.
        if (kind == "cheer") v = (low - lower) * 1.6 * (0.7 + 0.3 * std::sin(2 * kPi * 0.9 * t));
        else if (kind == "rain") v = (x - low) * 0.5;
        else v = low * 4 * (0.6 + 0.4 * std::sin(2 * kPi * 0.4 * t));
        mix[at + i] += loud * envelope(t, length, 0.15, 0.25) * v;
    }
}

void add_notes(std::vector<double>& mix, size_t at, double note_length, const SoundCue& c) {
    // args[0] is the note length and was already turned into note_length. Each later argument is a
    // pitch, and note k starts k - 1 note lengths after the cue. Notes last 1.6 note lengths, so
    // each one rings into the next.
    for (size_t k = 1; k < c.args.size(); ++k) {
        const double hz = std::atof(c.args[k].c_str());
        const size_t start = at + static_cast<size_t>((k - 1) * note_length * kRate);
        const size_t n = static_cast<size_t>(note_length * 1.6 * kRate);
        for (size_t i = 0; i < n && start + i < mix.size(); ++i) {
            // The pitch is fixed per note, so the phase comes straight from hz·t. The triangle is
            // 1 at p = 0 and -1 at p = 0.5; it decays as e^(-3.5t) after a 10 ms rise.
            const double t = i / kRate, p = hz * t - std::floor(hz * t);
            const double triangle = 4 * std::abs(p - 0.5) - 1;
            mix[start + i] += 0.3 * std::exp(-t * 3.5) * std::min(1.0, t / 0.01) * triangle;
        }
    }
}

} // namespace film_sound_local

bool check_sound_cue(const SoundCue& c, std::string& error) {
    static const struct {
        const char* kind;
        size_t least, most;
    } kKinds[] = {{"beep", 0, 2}, {"engine", 3, 4}, {"pass", 2, 3}, {"chord", 2, 3}, {"noise", 2, 3}, {"notes", 2, 64}};
    for (const auto& k : kKinds) {
        if (c.kind != k.kind) continue;
        if (c.args.size() < k.least || c.args.size() > k.most) {
            error = "sound " + c.kind + " takes " + std::to_string(k.least) + " to " + std::to_string(k.most) + " values";
            return false;
        }
        // args[1] exists here, because noise needs at least two arguments.
        if (c.kind == "noise" && c.args[1] != "cheer" && c.args[1] != "rain" && c.args[1] != "wind") {
            error = "sound noise is cheer, rain or wind";
            return false;
        }
        return true;
    }
    error = "no sound " + c.kind;
    return false;
}

std::vector<uint8_t> make_film_soundtrack(const std::vector<SoundCue>& cues, int frames, uint32_t seed) {
    using namespace film_sound_local;
    random_seed(seed);
    // frames × 1,764 samples. A cue starting at or after the end adds nothing.
    std::vector<double> mix(static_cast<size_t>(frames) * kFilmSamplesPerFrame, 0.0);
    const double frame_seconds = kFilmSamplesPerFrame / kRate;
    for (const SoundCue& c : cues) {
        const size_t at = static_cast<size_t>(c.frame) * kFilmSamplesPerFrame;
        // For most kinds args[0] is the length in frames. One frame is 0.08 s, so 25 frames last 2
        // s.
        const double length = arg(c, 0, 1) * frame_seconds;
        if (c.kind == "beep") {
            // For a beep, args[0] is the pitch (880 Hz by default) and args[1] is the length in
            // frames (2 by default, 0.16 s).
            const double hz = arg(c, 0, 880), beep = arg(c, 1, 2) * frame_seconds;
            for (size_t i = 0; i < static_cast<size_t>(beep * kRate) && at + i < mix.size(); ++i)
                mix[at + i] += 0.45 * envelope(i / kRate, beep, 0.005, 0.02) * std::sin(2 * kPi * hz * i / kRate);
        } else if (c.kind == "engine") {
            add_engine(mix, at, length, arg(c, 1, 200), arg(c, 2, 200), arg(c, 3, 0.6), false);
        } else if (c.kind == "pass") {
            add_engine(mix, at, length, arg(c, 1, 200), 0, arg(c, 2, 0.8), true);
        } else if (c.kind == "chord") {
            add_chord(mix, at, length, arg(c, 1, 262), c.args.size() > 2 && c.args[2] == "minor");
        } else if (c.kind == "noise") {
            add_noise(mix, at, length, c.args[1], arg(c, 2, 0.5));
        } else if (c.kind == "notes") {
            add_notes(mix, at, length, c);
        }
    }
    std::vector<uint8_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(128 + 120 * std::tanh(mix[i]))), 0, 255));
    return out;
}
