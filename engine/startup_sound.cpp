// The sound start: the music drive, the video routines, the sound kit with
// its driver settings, device and channels, and the 100 Hz game timer.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/cd_audio.h"
#include "engine/main_state.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "engine/startup.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/sound_card.h"
#include "platform/text_screen.h"

int32_t g_sound_io = 0;
int32_t g_sound_irq = 0;
int32_t g_sound_dma = 0;
int32_t g_dig_driver = 0;

namespace {

constexpr int kSoundStepMs = 300;
constexpr int kNoSoundPauseMs = 2000;
// The file is read as text lines of at most 79 characters; longer lines
// arrive in pieces, as a line reader with an 80-byte buffer gives them.
constexpr size_t kSettingsLineMax = 79;
constexpr size_t kSettingsFileMax = 64 * 1024;

// The number after the key: blanks and '=' skipped, then digits in the base.
int32_t number_after(const std::string& line, const char* key, int base) {
    size_t at = line.find(key) + std::strlen(key);
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '=')) ++at;
    const long v = std::strtol(line.c_str() + at, nullptr, base);
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

void allocate_sample_handles() {
    for (int ch = 0; ch < kSoundChannelCount; ++ch) snd::init_channel(ch);
}

} // namespace

void read_sound_driver_settings() {
    g_sound_io = 0;
    g_sound_irq = 0;
    g_sound_dma = 0;
    std::vector<uint8_t> text;
    if (!plat::read_whole(kSoundDriverSettingsFile, text, kSettingsFileMax)) return;
    bool on = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        while (end < text.size() && end - at < kSettingsLineMax && text[end] != '\n') ++end;
        if (end < text.size() && text[end] == '\n' && end - at < kSettingsLineMax) ++end;
        const std::string line(text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
        if (line.find("Creative") != std::string::npos) on = true;
        if (!on || line.size() <= 4 || line.find(';') != std::string::npos) continue;
        if (line.find("IO_ADDR") != std::string::npos)
            g_sound_io = number_after(line, "IO_ADDR", 16);
        else if (line.find("IRQ") != std::string::npos)
            g_sound_irq = number_after(line, "IRQ", 10);
        else if (line.find("DMA_8_BIT") != std::string::npos)
            g_sound_dma = number_after(line, "DMA_8_BIT", 10);
    }
    if (g_sound_io < 0) g_sound_io = 0;
    if (g_sound_irq < 0) g_sound_irq = 0;
    if (g_sound_dma < 0) g_sound_dma = 0;
}

void start_sound_and_video() {
    // The music drive: the game folder's track files stand in for the disc,
    // so the CD root is the game folder itself.
    read_cd_disc_info();
    read_cd_track_table();

    select_video_routines();
    snd::startup();
    read_sound_driver_settings();
    plat::console_printf("start sound system ... ");
    plat::delay_ms(kSoundStepMs);

    const bool installed = snd::open_device();
    g_dig_driver = installed ? 1 : 0;
    if (installed) {
        plat::console_printf("successful ");
        plat::delay_ms(kSoundStepMs);
        if (g_sound_io != 0)
            plat::console_printf("(IO %X, IRQ %d, DMA %d)\n", static_cast<unsigned>(g_sound_io), g_sound_irq, g_sound_dma);
        else
            plat::console_printf("\n");
        // Without driver settings the device still opens here, so the
        // card is looked for at its usual base.
        detect_mixer_type(g_sound_io != 0 ? static_cast<uint16_t>(g_sound_io) : card::kUsualBase);
        apply_cd_volume_setting(g_config.cd_volume);
        allocate_sample_handles();
    } else {
        plat::console_printf("failed !\n");
    }

    // The timer runs whether or not a device is there.
    start_game_timer();

    if (!installed) {
        plat::console_printf("No sound.\n");
        g_sound_unavailable = 1;
        g_config.sound_effects = 0;
        g_config.race_sound_effects = 0;
        // There is no set-up program for a card here: say why there is no sound.
        if (plat::options().nosound) plat::console_printf("Sound is switched off (--nosound).\n");
        else plat::console_printf("No sound device could be opened: the game plays without sound.\n");
        plat::delay_ms(kNoSoundPauseMs);
    }
    plat::delay_ms(kSoundStepMs);
}

void restart_sound() {
    snd::startup();
    g_dig_driver = snd::open_device() ? 1 : 0;
    if (g_dig_driver) allocate_sample_handles();
    start_game_timer();
}
