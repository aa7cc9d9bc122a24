// The game's music: four short pieces, one per audio track of the music
// drive, composed from a few rules (chord progression, patterns of drums,
// bass, chords, arpeggios and a generated melody) and synthesised.
#pragma once
#include <cstdint>
#include <vector>

namespace music {

enum class Style {
    Anthem,     // start menu: bright, steady
    Lounge,     // headquarters: calm seventh chords, walking bass
    Workshop,   // development site: mechanical arpeggios, four on the floor
    Race,       // race weekend: fast, driving
};

struct TrackScore {
    int track;                 // audio track number on the drive
    const char* title;
    Style style;
    double bpm;
    int root;                  // MIDI note of the key's tonic
    bool minor;
    int progression[4];        // scale degree (0 = tonic) of the chord of each bar, repeated
    int bars;
    uint32_t seed;             // of the melody and the noise
};

const std::vector<TrackScore>& track_scores();

double track_seconds(const TrackScore& score);
// 16-bit signed mono PCM at music::kRate.
std::vector<uint8_t> compose_track(const TrackScore& score);

} // namespace music
