/*
 * Composes each music track from its TrackScore. compose_track seeds the game's generator and
 * builds two four-bar melody phrases. It then walks the bars adding harmony, bass, drums and, from
 * bar 4 on, a phrase every fourth bar, all through add_note into one Mix that finish_pcm16 turns
 * into PCM. Pitches are scale steps that scale_note turns into MIDI notes against the score's root
 * and mode, and times are beats that Clock turns into seconds. The phrases draw random numbers, so
 * seeding must come before them for a score's seed to fix its melody.
 */
#include "tools/musicgen/compose.h"

#include "engine/random.h"
#include "tools/musicgen/synth.h"

namespace music {

namespace compose_local {

// Semitones above the tonic for each of the seven steps of the major and the natural minor scale;
// scale_note indexes them with 0..6.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// The MIDI note of a scale step counted from the tonic (negative steps go down).
int scale_note(const TrackScore& s, int step) {
    const int* scale = s.minor ? kMinor : kMajor;
    // Floor division, so negative steps fall into the octave below. Step -1 gives octave -1 and
    // index 6, which in major is root - 12 + 11, one semitone under the tonic; step 9 gives octave
    // 1 and index 2.
    int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    int index = step - octave * 7;
    return s.root + 12 * octave + scale[index];
}

// Chord tone k (0 root, 1 third, 2 fifth, 3 seventh) of the chord on degree.
int chord_note(const TrackScore& s, int degree, int k) { return scale_note(s, degree + 2 * k); }

// True when step is the root, third or fifth of the triad on degree, in any octave. The double
// modulo keeps d in 0..6 for negative differences: degree 4 and step -1 give ((-5 % 7) + 7) % 7 =
// 2, a third.
bool is_chord_step(int degree, int step) {
    int d = ((step - degree) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// Turns a bar and a beat into seconds at four beats a bar. At 120 bpm beat is 0.5, so bar 2, beat
// 1.5 starts at (8 + 1.5) × 0.5 = 4.75 s.
struct Clock {
    double beat;   // seconds
    double at(int bar, double beat_in_bar) const { return (bar * 4 + beat_in_bar) * beat; }
};

// Eighth-note rhythms of one bar of melody: lengths in eighths, summing to
// 8; a negative length is a rest.
const int kRhythms[][8] = {
    {2, 2, 2, 2, 0},
    {3, 1, 2, 2, 0},
    {1, 1, 2, 1, 1, 2, 0},
    {2, 1, 1, 4, 0},
    {4, 2, 2, 0},
    {-2, 1, 1, 2, 2, 0},
    {3, 3, 2, 0},
    {1, 1, 1, 1, 4, 0},
};
// compose_phrase walks a row until its first 0, so every row needs one. The absolute lengths of
// each row add up to 8 eighths, one bar of four beats.
constexpr int kRhythmCount = sizeof kRhythms / sizeof kRhythms[0];

struct MelodyNote {
    double beat;     // within the phrase, in beats from its start
    double length;   // beats
    int step;        // scale step
};

// A four-bar phrase over the progression: chord tones on the strong
// beats, steps of a second or third in between.
std::vector<MelodyNote> compose_phrase(const TrackScore& s, int low, int high) {
    // Notes are collected in time order. After the four bars the last note is replaced by the root
    // or, at random, the third of the fourth bar's chord an octave up, so the phrase ends on that
    // chord.
    std::vector<MelodyNote> phrase;
    // The walk starts an octave (7 steps) above the root of the first bar's chord.
    int step = s.progression[0] + 7;
    for (int bar = 0; bar < 4; ++bar) {
        const int degree = s.progression[bar];
        // Each bar picks one rhythm row at random from the seeded generator.
        const int* rhythm = kRhythms[random_range(0, kRhythmCount - 1)];
        double beat = bar * 4.0;
        for (int i = 0; rhythm[i] != 0; ++i) {
            const int eighths = rhythm[i] < 0 ? -rhythm[i] : rhythm[i];
            if (rhythm[i] > 0) {
                // A random walk of the step. Leaving the range bounces it one step inside, to low
                // + 1 or high - 1, not onto the edge.
                step += random_range(0, 4) - 2;
                if (step < low) step = low + 1;
                if (step > high) step = high - 1;
                // Strong means beat 0 or 2 of a bar, counted from 0: beat × 2 is a multiple of 4
                // only for even whole beats, so 6.0 gives 12 (strong) and 5.5 gives 11 (not
                // strong).
                const bool strong = static_cast<int>(beat * 2) % 4 == 0;
                // On a strong beat the step rises to the nearest chord tone of the bar's degree.
                // Triad tones lie at most three steps apart, so it rises at most twice, and the
                // result can then lie above high.
                if (strong) {
                    while (!is_chord_step(degree, step)) ++step;
                }
                phrase.push_back({beat, eighths * 0.5, step});
            }
            // Rests still advance the beat, so a leading -2 starts the bar's first note one beat
            // in.
            beat += eighths * 0.5;
        }
    }
    // The phrase comes home to the tonic chord's root or third.
    if (!phrase.empty()) phrase.back().step = s.progression[3] + 7 + (random_range(0, 1) ? 2 : 0);
    return phrase;
}

// One bar of drums per style. fill marks the last bar of every four, and only Workshop and Race
// use it for extra snare hits late in the bar. Drums pass 0 Hz because the kick, snare and hat
// voices ignore the frequency.
void add_drums(Mix& mix, const TrackScore& s, const Clock& c, int bar) {
    const bool fill = bar % 4 == 3;
    switch (s.style) {
    case Style::Anthem:
        for (double b : {0.0, 2.0, 2.5}) add_note(mix, Instrument::Kick, c.at(bar, b), 0.3, 0, 0.9);
        for (double b : {1.0, 3.0}) add_note(mix, Instrument::Snare, c.at(bar, b), 0.2, 0, 0.45);
        // Eight eighth-note hats, with the off-beats softer.
        for (int e = 0; e < 8; ++e) add_note(mix, Instrument::Hat, c.at(bar, e * 0.5), 0.05, 0, e % 2 ? 0.12 : 0.2);
        break;
    case Style::Lounge:
        add_note(mix, Instrument::Kick, c.at(bar, 0), 0.3, 0, 0.5);
        add_note(mix, Instrument::Kick, c.at(bar, 2.5), 0.3, 0, 0.3);
        // Swung eighths on the ride.
        for (int b = 0; b < 4; ++b) {
            add_note(mix, Instrument::Hat, c.at(bar, b), 0.05, 0, b % 2 ? 0.16 : 0.1);
            // Swing: on beats 2 and 4 (b = 1, 3) a second, quieter hat follows two thirds of a
            // beat later.
            if (b % 2) add_note(mix, Instrument::Hat, c.at(bar, b + 0.66), 0.05, 0, 0.07);
        }
        break;
    case Style::Workshop:
        for (int b = 0; b < 4; ++b) add_note(mix, Instrument::Kick, c.at(bar, b), 0.3, 0, 0.85);
        for (double b : {1.0, 3.0}) add_note(mix, Instrument::Snare, c.at(bar, b), 0.2, 0, 0.35);
        for (int e = 0; e < 4; ++e) add_note(mix, Instrument::Hat, c.at(bar, e + 0.5), 0.05, 0, 0.22);
        if (fill)
            for (double b : {3.25, 3.5, 3.75}) add_note(mix, Instrument::Snare, c.at(bar, b), 0.1, 0, 0.2);
        break;
    case Style::Race:
        for (double b : {0.0, 1.5, 2.0, 3.5}) add_note(mix, Instrument::Kick, c.at(bar, b), 0.3, 0, 0.9);
        for (double b : {1.0, 3.0}) add_note(mix, Instrument::Snare, c.at(bar, b), 0.2, 0, 0.5);
        for (int e = 0; e < 16; ++e)
            add_note(mix, Instrument::Hat, c.at(bar, e * 0.25), 0.04, 0, e % 4 == 2 ? 0.2 : 0.1);
        if (fill)
            for (double b : {3.0, 3.25, 3.5, 3.75}) add_note(mix, Instrument::Snare, c.at(bar, b), 0.1, 0, 0.3);
        break;
    }
}

void add_bass(Mix& mix, const TrackScore& s, const Clock& c, int bar, int degree) {
    const int root = chord_note(s, degree, 0) - 24;
    switch (s.style) {
    case Style::Anthem:
        for (double b : {0.0, 1.5, 2.0, 3.0}) add_note(mix, Instrument::Bass, c.at(bar, b), 0.45 * c.beat, note_hz(root), 0.5);
        break;
    case Style::Lounge: {
        // Walking: root, third, fifth, then a step toward the next root.
        const int next = chord_note(s, s.progression[(bar + 1) % 4], 0) - 24;
        // The fourth note is a semitone below the next bar's root when that root lies higher,
        // otherwise a semitone above it; when next equals root it is root + 1. After the fourth
        // bar the pattern wraps to progression[0].
        const int walk[4] = {root, chord_note(s, degree, 1) - 24, chord_note(s, degree, 2) - 24,
                             next + (next > root ? -1 : 1)};
        for (int b = 0; b < 4; ++b) add_note(mix, Instrument::Bass, c.at(bar, b), 0.9 * c.beat, note_hz(walk[b]), 0.5);
        break;
    }
    case Style::Workshop:
        for (int e = 0; e < 8; ++e) {
            // Skips the eighths at beats 1.5 and 3.5; the one at beat 3.0 jumps an octave up.
            if (e == 3 || e == 7) continue;
            const int note = e == 6 ? root + 12 : root;
            add_note(mix, Instrument::Bass, c.at(bar, e * 0.5), 0.4 * c.beat, note_hz(note), 0.45);
        }
        break;
    case Style::Race:
        for (int e = 0; e < 8; ++e)
            add_note(mix, Instrument::Bass, c.at(bar, e * 0.5), 0.42 * c.beat, note_hz(e % 4 == 3 ? root + 12 : root), 0.45);
        break;
    }
}

void add_harmony(Mix& mix, const TrackScore& s, const Clock& c, int bar, int degree) {
    switch (s.style) {
    case Style::Anthem:
        // A triad held for the whole bar; its release rings into the next bar.
        for (int k = 0; k < 3; ++k) add_note(mix, Instrument::Pad, c.at(bar, 0), 4 * c.beat, note_hz(chord_note(s, degree, k)), 0.16);
        break;
    case Style::Lounge:
        // Comping on beat 1 and the "and" of 2, seventh chords.
        for (double b : {0.0, 1.5})
            for (int k = 0; k < 4; ++k)
                add_note(mix, Instrument::Piano, c.at(bar, b), 1.2 * c.beat, note_hz(chord_note(s, degree, k)), 0.13);
        for (int k = 0; k < 3; ++k) add_note(mix, Instrument::Pad, c.at(bar, 0), 4 * c.beat, note_hz(chord_note(s, degree, k) - 12), 0.06);
        break;
    case Style::Workshop:
        for (int e = 0; e < 16; ++e) {
            // Up and down the chord, a sixteenth apart.
            const int pattern[8] = {0, 1, 2, 3, 4, 3, 2, 1};
            const int k = pattern[e % 8];
            const int note = chord_note(s, degree, k % 3) + 12 * (k / 3);
            add_note(mix, Instrument::Pluck, c.at(bar, e * 0.25), 0.2 * c.beat, note_hz(note), 0.13);
        }
        for (int k = 0; k < 3; ++k) add_note(mix, Instrument::Pad, c.at(bar, 0), 4 * c.beat, note_hz(chord_note(s, degree, k) - 12), 0.07);
        break;
    case Style::Race:
        for (int e = 0; e < 8; ++e) {
            // (e × 2) % 3 cycles 0, 2, 1: root, fifth, third, all an octave up.
            const int k = (e * 2) % 3;
            add_note(mix, Instrument::Pluck, c.at(bar, e * 0.5), 0.3 * c.beat, note_hz(chord_note(s, degree, k) + 12), 0.1);
        }
        for (int k = 0; k < 3; ++k) add_note(mix, Instrument::Pad, c.at(bar, 0), 4 * c.beat, note_hz(chord_note(s, degree, k)), 0.1);
        break;
    }
}

void add_melody(Mix& mix, const TrackScore& s, const Clock& c, const std::vector<MelodyNote>& phrase, int first_bar,
                int transpose) {
    // Lounge plays its melody on the piano and louder; the other styles use the lead.
    const Instrument instrument = s.style == Style::Lounge ? Instrument::Piano : Instrument::Lead;
    const double volume = s.style == Style::Lounge ? 0.3 : 0.22;
    for (const MelodyNote& n : phrase) {
        const double start = c.at(first_bar, n.beat);
        // Each note sounds for 92% of its written length, which leaves a short gap. transpose is
        // in semitones, added after the scale step has become a MIDI note.
        add_note(mix, instrument, start, 0.92 * n.length * c.beat, note_hz(scale_note(s, n.step) + transpose), volume);
    }
}

} // namespace compose_local

const std::vector<TrackScore>& track_scores() {
    // Built once, on the first call. The fields follow TrackScore: track, title, style, bpm, root,
    // minor, progression, bars, seed.
    static const std::vector<TrackScore> scores = {
        {2, "start menu", Style::Anthem, 112, 62, false, {0, 4, 5, 3}, 16, 0x5712},
        {3, "headquarters", Style::Lounge, 92, 65, false, {1, 4, 0, 5}, 12, 0x0FF1},
        {4, "development site", Style::Workshop, 126, 57, true, {0, 5, 2, 6}, 16, 0xB0A4},
        {6, "race weekend", Style::Race, 148, 64, true, {0, 6, 5, 6}, 20, 0x2ACE},
    };
    return scores;
}

// Four beats a bar: 16 bars at 112 bpm are 64 beats, so 64 × 60 / 112 ≈ 34.3 s.
double track_seconds(const TrackScore& s) { return s.bars * 4 * 60.0 / s.bpm; }

std::vector<uint8_t> compose_track(const TrackScore& s) {
    using namespace compose_local;
    // Seeding first fixes everything drawn afterwards for this score: the rhythms and walks of
    // both phrases, then the snare and hat noise as their notes are added.
    random_seed(s.seed);
    const Clock c{60.0 / s.bpm};
    const double tail = 1.5;   // the last notes ring out
    Mix mix;
    // Sized before any note is added, since add_note drops samples past the end. The tail leaves
    // room for notes that ring past the last bar.
    mix_resize(mix, track_seconds(s) + tail);

    // Two phrases: the theme and an answer; the last bars repeat the theme.
    const std::vector<MelodyNote> theme = compose_phrase(s, 3, 12);
    // The answer's range lies two steps above the theme's (5..14 against 3..12). Both phrases draw
    // from the generator in this order.
    const std::vector<MelodyNote> answer = compose_phrase(s, 5, 14);
    for (int bar = 0; bar < s.bars; ++bar) {
        const int degree = s.progression[bar % 4];
        add_harmony(mix, s, c, bar, degree);
        add_bass(mix, s, c, bar, degree);
        // A four-bar intro without drums in the calm piece; drums throughout otherwise.
        if (s.style != Style::Lounge || bar >= 4) add_drums(mix, s, c, bar);
        // A phrase starts on every fourth bar from bar 4 and lasts four bars, transposed an octave
        // up. Odd sections and the last full section play the theme, the others the answer. With
        // 16 bars: bar 4 (section 1) plays the theme, bar 8 the answer, and bar 12 the theme,
        // since 12 + 4 ≥ 16.
        if (bar % 4 == 0 && bar >= 4) {
            const int section = bar / 4;
            const bool last = bar + 4 >= s.bars;
            add_melody(mix, s, c, last || section % 2 == 1 ? theme : answer, bar, 12);
        }
    }
    // The final chord rings.
    add_harmony(mix, s, c, s.bars, s.progression[0]);
    // Scales the loudest sample to 0.85, fades in over 0.05 s and fades out over the last 1.2 s.
    // The closing harmony at bar s.bars starts after the last bar, and add_note stops it at the
    // buffer's end.
    return finish_pcm16(mix, 0.85, 0.05, 1.2);
}

} // namespace music
