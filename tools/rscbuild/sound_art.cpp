// Samples: short clicks and tones synthesised as 8-bit unsigned mono PCM at
// 22,050 Hz ([u32 size][PCM]); engine loops as WAVE images; the race view's
// rain and side loops as noise at 11,111 Hz.
#include <cmath>
#include <stdexcept>

#include "tools/rscbuild/art.h"
#include "tools/writers/resource_entry.h"
#include "tools/writers/wave.h"

namespace sound_art_local {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Tone {
    double start_hz, end_hz;  // a sweep
    double seconds;
    double decay;     // per second, exponential
    double overtone;  // share of the octave above
    double noise;     // share of a hashed click at the start
};

uint8_t to_u8(double v) {
    const long s = std::lround(128 + 110 * std::max(-1.0, std::min(1.0, v)));
    return static_cast<uint8_t>(std::max(0L, std::min(255L, s)));
}

// A deterministic hash in -1..1, the click's grit (no random generator: the
// content must come out the same on every build).
double grit(int i) {
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return (x & 0xFFFF) / 32768.0 - 1.0;
}

writers::Bytes synthesise(const Tone& t) {
    const int n = static_cast<int>(t.seconds * kRate);
    writers::Bytes pcm(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / n;
        const double hz = t.start_hz + (t.end_hz - t.start_hz) * u;
        phase += 2 * kPi * hz / kRate;
        const double env = std::exp(-t.decay * i / kRate) * std::min(1.0, i / 40.0) * std::min(1.0, (n - i) / 200.0);
        double v = std::sin(phase) + t.overtone * std::sin(2 * phase);
        if (i < 300) v += t.noise * grit(i) * (1 - i / 300.0);
        pcm[static_cast<size_t>(i)] = to_u8(0.8 * env * v / (1 + t.overtone));
    }
    return pcm;
}

// A rough engine hum: a sawtooth with a slow beat, whole cycles so it loops.
writers::Bytes engine_loop(double hz, double seconds) {
    const int period = static_cast<int>(kRate / hz);
    const int n = period * static_cast<int>(seconds * hz);
    writers::Bytes pcm(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double saw = 2.0 * (i % period) / period - 1.0;
        const double beat = 0.75 + 0.25 * std::sin(2 * kPi * i / n * 4);
        pcm[static_cast<size_t>(i)] = to_u8(0.6 * beat * (saw + 0.3 * grit(i / 7)));
    }
    return pcm;
}

// The race view's engine, played at 44,100 Hz and re-rated to about 1.3 to
// 1.8 times that: a four-stroke rumble of a firing pulse per period with
// its harmonics and a little roughness, 100 whole periods so it loops.
writers::Bytes race_engine_loop() {
    constexpr int period = 400, periods = 100;
    writers::Bytes pcm(static_cast<size_t>(period * periods));
    for (size_t i = 0; i < pcm.size(); ++i) {
        const double t = 2 * kPi * static_cast<double>(i % period) / period;
        const double pulse = std::exp(-3.0 * static_cast<double>(i % period) / period);
        double v = 0.45 * std::sin(t) + 0.3 * std::sin(2 * t + 0.7) + 0.15 * std::sin(3 * t + 1.9) +
                   0.1 * std::sin(5 * t);
        v = v * (0.6 + 0.4 * pulse) + 0.08 * grit(static_cast<int>(i) / 3);
        pcm[i] = to_u8(0.85 * v);
    }
    return pcm;
}

// Noise through a one-pole low pass (k near 1: darker) at a gain, with a
// slow swell of `swells` whole cycles and, for rain, scattered drop clicks.
writers::Bytes noise_loop(int n, double k, double gain, int swells, double drops) {
    writers::Bytes pcm(static_cast<size_t>(n));
    double y = 0;
    for (int i = 0; i < n; ++i) {
        y = k * y + (1 - k) * grit(i);
        const double swell = swells > 0 ? 0.55 + 0.45 * std::sin(2 * kPi * swells * i / n) : 1.0;
        double v = gain * y * swell;
        if (drops > 0 && grit(i * 7 + 3) > 1 - drops) v += 0.5 * grit(i + 11);
        pcm[static_cast<size_t>(i)] = to_u8(v);
    }
    return pcm;
}

// A scrapped part thrown into the bin: a crash of noise over a clang of
// three inharmonic partials, dying away in half a second.
writers::Bytes scrap_crash() {
    const int n = kRate / 2;
    writers::Bytes pcm(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double clang = 0.5 * std::sin(2 * kPi * 311 * t) + 0.35 * std::sin(2 * kPi * 743 * t + 0.4) +
                             0.25 * std::sin(2 * kPi * 1297 * t + 1.1);
        const double crash = grit(i) * std::exp(-18 * t);
        pcm[static_cast<size_t>(i)] = to_u8((0.6 * clang * std::exp(-7 * t) + 0.7 * crash) * std::min(1.0, i / 20.0));
    }
    return pcm;
}

// A repair: six turns of a ratchet, each a short metallic tick.
writers::Bytes ratchet_ticks() {
    constexpr int ticks = 6, spacing = kRate / 10;
    writers::Bytes pcm(static_cast<size_t>(ticks * spacing), 128);
    for (int k = 0; k < ticks; ++k)
        for (int i = 0; i < spacing; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double tick = (0.6 * std::sin(2 * kPi * 2900 * t) + 0.5 * grit(k * spacing + i)) * std::exp(-160 * t);
            pcm[static_cast<size_t>(k * spacing + i)] = to_u8(0.9 * tick);
        }
    return pcm;
}

const Tone kGlobalSamples[11] = {
    {1800, 1200, 0.06, 60, 0.3, 0.6},  // 1 push button click
    {900, 1400, 0.12, 25, 0.2, 0.2},   // 2 soft chirp
    {1400, 1000, 0.05, 70, 0.2, 0.5},  // 3 select click
    {2400, 2200, 0.03, 90, 0.0, 0.2},  // 4 hover tick
    {700, 1100, 0.10, 30, 0.3, 0.3},   // 5 switch on: rising
    {1100, 650, 0.10, 30, 0.3, 0.3},   // 6 switch off: falling
    {1200, 900, 0.05, 70, 0.2, 0.5},   // 7 other clicks
    {600, 600, 0.18, 14, 0.4, 0.1},    // 8 low tone
    {880, 880, 0.18, 14, 0.4, 0.1},    // 9 high tone
    {500, 800, 0.08, 40, 0.3, 0.6},    // 10 toggle clunk
    {660, 990, 0.30, 8, 0.3, 0.0},     // 11 chime
};

} // namespace sound_art_local

writers::Bytes make_sound_art(const CatalogueEntry& e, size_t budget) {
    using namespace sound_art_local;
    writers::Bytes pcm;
    int slot = 0;
    if (std::sscanf(e.name.c_str(), "sample_%d", &slot) == 1 && slot >= 1 && slot <= 11) {
        pcm = synthesise(kGlobalSamples[slot - 1]);
    } else if (e.name == "race_engine_loop") {
        pcm = writers::encode_wave(race_engine_loop(), 44100);
    } else if (e.name == "race_rain_loop") {
        pcm = noise_loop(14400, 0.35, 1.1, 0, 0.004);   // 1.3 s at 11,111 Hz: a steady hiss with drops
    } else if (e.name == "race_side_loop") {
        pcm = noise_loop(33333, 0.85, 3.0, 3, 0);     // 3 s: the roar of a crowd or a wall rushing past
    } else if (e.name == "fax_erase_sound") {
        pcm = noise_loop(7700, 0.3, 1.2, 0, 0);       // 0.35 s: paper torn off the fax roll
        for (size_t i = 0; i < pcm.size(); ++i) {     // dying away
            const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(pcm.size());
            pcm[i] = static_cast<uint8_t>(128 + std::lround((pcm[i] - 128) * fade));
        }
    } else if (e.name == "part_scrap_sound") {
        pcm = scrap_crash();
    } else if (e.name == "part_repair_sound") {
        pcm = ratchet_ticks();
    } else if (e.kind == "wave") {
        pcm = writers::encode_wave(engine_loop(110, 0.5), kRate);
    } else if (contains(e.name, "loop") || contains(e.notes, "looped")) {
        pcm = engine_loop(contains(e.name, "rain") ? 37 : 80, 0.6);
    } else {
        pcm = synthesise({440, 520, 0.25, 10, 0.2, 0.1});
    }
    if (pcm.size() + 4 > budget && e.kind == "wave") throw std::runtime_error("the WAVE image does not fit");
    if (pcm.size() + 4 > budget) pcm.resize(budget > 4 ? budget - 4 : 0);
    if (pcm.empty()) throw std::runtime_error("no room for a sample");
    return writers::make_sized_entry(pcm);
}
