// musicgen: writes the audio tracks of the music drive.
//   musicgen OUT_DIR     TRACK02.WAV, TRACK03.WAV, TRACK04.WAV and
//                        TRACK06.WAV (22,050 Hz, 16-bit mono) into OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/musicgen/compose.h"
#include "tools/musicgen/synth.h"
#include "tools/writers/wave.h"

// Composes and writes each score of track_scores in turn. It exits with 2 on wrong usage and 1 on
// a failed write, and files already written stay in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: musicgen OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (const music::TrackScore& score : music::track_scores()) {
        const writers::Bytes wave = writers::encode_wave(music::compose_track(score), music::kRate, 16, 1);
        char name[16];
        // Named by the score's track number in two digits: track 2 gives TRACK02.WAV.
        std::snprintf(name, sizeof name, "TRACK%02d.WAV", score.track);
        // Written under a .tmp name and renamed only after the stream reports success, so a
        // TRACKnn.WAV is never left partly written by this program.
        const std::filesystem::path tmp = dir / (std::string(name) + ".tmp");
        std::ofstream out(tmp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
        out.close();
        // Checked after close, so a failure while flushing is caught too.
        if (!out) {
            std::fprintf(stderr, "musicgen: cannot write %s\n", (dir / name).string().c_str());
            return 1;
        }
        std::filesystem::rename(tmp, dir / name);
    }
    return 0;
}
