// Sounds: the input as a sample entry of a resource file, played raw and as
// a WAVE image, and as a track file of the music disc, played; the mixer
// reads what was started.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "fuzz/fuzz_support.h"
#include "platform/cd_audio.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/sound.h"

namespace {

void mix_a_little() {
    static int16_t out[2 * 512];
    plat::mix_output(out, 512);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!plat::is_started()) {
        start_fuzz_game();
        plat::audio_output_manual();
        snd::startup();
        snd::open_device();
        g_config.sound_effects = 1;
    }
    std::vector<uint8_t> entry(4 + size);
    plat::put_le32(entry.data(), static_cast<int32_t>(size));
    if (size > 0) std::memcpy(entry.data() + 4, data, size);
    write_game_file("FUZZ.RSC", entry.data(), entry.size());
    load_sample(1, "FUZZ.RSC", 0);
    play_sample_on_channel(1, 0, 22050, 0, 100);
    play_sample_file_doubled(1, 2, kSampleFileRate, 0, 100);
    mix_a_little();
    plat::poll();
    unload_sample(1);

    write_game_file("CD\\TRACK02.WAV", data, size);
    if (cdda::open_disc()) {
        cdda::play(0, 75);
        mix_a_little();
        cdda::stop();
        cdda::close_disc();
    }
    plat::poll();
    return 0;
}
