// The generated music: tracks 2, 3, 4 and 6 of the music drive, playable
// by the CD audio of the game as it starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cd_audio.h"
#include "engine/settings.h"
#include "platform/cd_audio.h"
#include "platform/files.h"
#include "platform/wave.h"
#include "test_support.h"

TEST(MusicContent, TracksTwoThreeFourAndSixPlay) {
    HeadlessPlatform run(true);
    g_config.cd_music = 1;
    read_cd_disc_info();
    read_cd_track_table();
    ASSERT_EQ(g_cd_audio_off, 0);
    EXPECT_EQ(g_cd_first_track, 2);
    EXPECT_EQ(g_cd_last_track, 6);
    EXPECT_EQ(g_cd_track_start[6] - g_cd_track_start[5], 150);   // track 5 is empty

    for (int track : {2, 3, 4, 6}) {
        char name[32];
        std::snprintf(name, sizeof name, "CD\\TRACK%02d.WAV", track);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(plat::read_whole(name, bytes, 8u << 20)) << name;
        plat::WaveFormat f;
        std::string error;
        ASSERT_TRUE(plat::parse_wave(bytes.data(), bytes.size(), bytes.size(), f, error)) << name << error;
        EXPECT_EQ(f.rate, 22050) << name;
        EXPECT_EQ(f.channels, 1) << name;
        const double seconds = static_cast<double>(f.frames()) / f.rate;
        EXPECT_GE(seconds, 20.0) << name;
        EXPECT_LE(seconds, 40.0) << name;
        // Heard all through: no second of the piece (the last, fading out,
        // aside) is near silence, and nothing is clipped.
        const int16_t* pcm = reinterpret_cast<const int16_t*>(bytes.data() + f.data_offset);
        int peak = 0;
        for (uint64_t s = 0; s + 2 * f.rate <= f.frames(); s += f.rate) {
            double energy = 0;
            for (int i = 0; i < f.rate; ++i) {
                const int v = pcm[s + i];
                energy += static_cast<double>(v) * v;
                peak = std::max(peak, v < 0 ? -v : v);
            }
            EXPECT_GT(energy / f.rate, 1000.0 * 1000.0) << name << " second " << s / f.rate;
        }
        EXPECT_LT(peak, 32767) << name;

        play_cd_track(track);
        EXPECT_EQ(get_cd_device_status(), 0x0300) << name;
    }
    stop_cd_audio();
    cdda::close_disc();
}
