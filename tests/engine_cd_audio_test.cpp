// CD music over the music drive (a folder of track files): the track table,
// the play rule, the replay of a finished track and the volume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cd_audio.h"
#include "engine/frame_cycle.h"
#include "engine/settings.h"
#include "engine/timer.h"
#include "platform/cd_audio.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/sound_card.h"
#include "test_support.h"
#include "tools/writers/wave.h"

namespace {

constexpr int64_t kTick = plat::kNsPerTick;

void write_track(const std::filesystem::path& dir, int track, int seconds) {
    char name[16];
    std::snprintf(name, sizeof name, "TRACK%02d.WAV", track);
    const writers::Bytes wave =
        writers::encode_wave(writers::Bytes(static_cast<size_t>(seconds) * 8000, 128), 8000, 8, 1);
    write_binary_file(dir / "CD" / name, wave);
}

// The game's four tracks: 2 (10 s), 3 (4 s), 4 (6 s) and 6 (8 s); 5 is missing.
struct MusicRun : HeadlessPlatform {
    explicit MusicRun(bool with_tracks = true) {
        if (with_tracks)
            for (auto [track, seconds] : {std::pair{2, 10}, {3, 4}, {4, 6}, {6, 8}}) write_track(dir, track, seconds);
        g_config.cd_music = 1;
        g_cd_audio_off = 0;
        g_cd_track = 0;
    }
    ~MusicRun() {
        g_cd_audio_off = 0;
        g_cd_track = 0;
        cdda::close_disc();
    }
    void start() {
        read_cd_disc_info();
        read_cd_track_table();
    }
    int plays() const {
        const std::string t = trace_text();
        int n = 0;
        for (size_t at = t.find("music play"); at != std::string::npos; at = t.find("music play", at + 1)) ++n;
        return n;
    }
};

} // namespace

TEST(CdMusic, PackedAddressesBecomeSectors) {
    struct Case {
        uint32_t packed;
        int32_t sector;
    } cases[] = {{0x000200, 0}, {0x010000, 4350}, {0x000000, -150}, {0x021E05, (2 * 60 + 30) * 75 + 5 - 150}};
    for (const Case& c : cases) EXPECT_EQ(msf_to_sector(c.packed), c.sector) << std::hex << c.packed;
}

TEST(CdMusic, WithoutTrackFilesMusicIsOffAndNothingElseChanges) {
    MusicRun run(false);
    run.start();
    EXPECT_EQ(g_cd_audio_off, 1);
    play_cd_track(2);
    EXPECT_EQ(g_cd_track, 0);
    EXPECT_EQ(stop_cd_audio(), 0);
    EXPECT_EQ(get_cd_device_status(), 0);
    replay_cd_track_when_done();
    EXPECT_EQ(g_cd_track, 0);
    EXPECT_EQ(run.plays(), 0);
}

TEST(CdMusic, TrackTableAndThePlayRule) {
    MusicRun run;
    run.start();
    ASSERT_EQ(g_cd_audio_off, 0);
    EXPECT_EQ(g_cd_first_track, 2);
    EXPECT_EQ(g_cd_last_track, 6);
    EXPECT_EQ(g_cd_track_count, 5);
    // 75 sectors a second, a 2-second gap after each track, 5 empty.
    const int32_t starts[] = {0, 900, 1350, 1950, 2100, 2700};
    for (int t = 2; t <= 7; ++t) EXPECT_EQ(g_cd_track_start[t], starts[t - 2]) << t;

    // Track 3 plays from its start for its length to the next minus 10 sectors.
    play_cd_track(3);
    EXPECT_EQ(g_cd_track, 3);
    EXPECT_NE(run.trace_text().find("music play track=3 sector=900 count=440"), std::string::npos)
        << run.trace_text();
    EXPECT_EQ(get_cd_device_status(), 0x0300);
    // Chosen already: nothing, even once the drive has stopped.
    plat::wait_until(5 * plat::kNsPerSecond);
    EXPECT_EQ(get_cd_device_status(), kCdStatusIdle);
    play_cd_track(3);
    EXPECT_EQ(run.plays(), 1);
    // The replay rule starts it again from its beginning.
    replay_cd_track_when_done();
    EXPECT_EQ(g_cd_track, 3);
    EXPECT_EQ(run.plays(), 2);
    // Another track stops the first.
    play_cd_track(6);
    EXPECT_NE(run.trace_text().find("music stop track=3"), std::string::npos);
    EXPECT_NE(run.trace_text().find("music play track=6 sector=2100 count=590"), std::string::npos);
    EXPECT_EQ(stop_cd_audio(), kCdStatusIdle);
}

TEST(CdMusic, FinishedTrackRestartsWithinTheReplayPeriod) {
    MusicRun run;
    run.start();
    g_config.online_help = 0;
    start_game_timer();
    g_timer_paused = 0;
    play_cd_track(3);   // its 4 s file ends at tick 400
    // A screen loop: the game timer counts ticks, the frame housekeeping
    // looks at the drive every g_cd_music_period of them.
    int64_t restarted = -1;
    for (int64_t tick = 1; tick <= 2000 && restarted < 0; ++tick) {
        plat::wait_until(tick * kTick);
        const int before = run.plays();
        run_frame_housekeeping(0, 0);
        if (run.plays() > before) restarted = tick;
    }
    stop_game_timer();
    ASSERT_GT(restarted, 400);
    EXPECT_LE(restarted, 400 + kCdMusicPeriod + 1);
    EXPECT_EQ(g_cd_track, 3);
    EXPECT_EQ(get_cd_device_status(), 0x0300);
}

TEST(CdMusic, MusicOffRemembersTheTrackUntilItIsSwitchedOn) {
    MusicRun run;
    run.start();
    g_config.cd_music = 0;
    play_cd_track(3);
    EXPECT_EQ(g_cd_track, 3);
    EXPECT_EQ(run.plays(), 0);
    // Switching on forces a replay of the chosen track.
    g_config.cd_music = 1;
    replay_cd_track_when_done();
    EXPECT_EQ(run.plays(), 1);
    EXPECT_EQ(get_cd_device_status(), 0x0300);
    // With no track chosen a replay leaves the forcing mark and plays nothing.
    stop_cd_audio();
    g_cd_track = 0;
    replay_cd_track_when_done();
    EXPECT_EQ(g_cd_track, kCdReplayTrack);
    EXPECT_EQ(run.plays(), 1);
    play_cd_track(4);
    EXPECT_EQ(run.plays(), 2);
}

TEST(CdMusic, TracksBeyondTheTableAreNeverPlayed) {
    MusicRun run(false);
    for (int t = 1; t <= 50; ++t) write_track(run.dir, t, 1);
    run.start();
    ASSERT_EQ(g_cd_audio_off, 0);
    EXPECT_EQ(g_cd_last_track, kCdTrackMax);
    // Track 48 ends where track 49 begins.
    EXPECT_EQ(g_cd_track_start[49], 48 * (75 + 150));
    play_cd_track(48);
    EXPECT_EQ(run.plays(), 1);
    play_cd_track(50);
    EXPECT_EQ(g_cd_track, 50);
    EXPECT_EQ(run.plays(), 1);
}

TEST(CdMusic, DspVersionGivesTheMixerType) {
    MusicRun run;
    snd::startup();
    ASSERT_TRUE(snd::open_device());
    // (card's version, card's base, base asked) -> version read, mixer type
    struct Case {
        int32_t card_version;   // -1: no card
        uint16_t card_base, asked_base;
        int32_t version;
        uint16_t type;
    } cases[] = {
        {0x0201, 0x220, 0x220, 0x0201, 1}, {0x02FF, 0x220, 0x220, 0x02FF, 1}, {0x0302, 0x220, 0x220, 0x0302, 2},
        {0x0400, 0x240, 0x240, 0x0400, 3}, {0x0404, 0x220, 0x220, 0x0404, 3}, {0x0404, 0x240, 0x220, -1, 0},
        {-1, 0x220, 0x220, -1, 0},
    };
    for (const Case& c : cases) {
        if (c.card_version < 0) card::remove();
        else card::install(c.card_base, static_cast<uint16_t>(c.card_version));
        g_mixer_base = c.asked_base;
        EXPECT_EQ(read_dsp_version(), c.version) << std::hex << c.card_version;
        detect_mixer_type(c.asked_base);
        EXPECT_EQ(g_mixer_base, c.asked_base);
        EXPECT_EQ(g_mixer_type, c.type) << std::hex << c.card_version;
    }
    // A DSP with nothing to say: the read gives up.
    card::install();
    g_mixer_base = card::kUsualBase;
    uint8_t byte = 0x55;
    EXPECT_EQ(dsp_read(byte), 0);
    EXPECT_EQ(byte, 0x55);
    EXPECT_EQ(dsp_write(0xD1), 1);
}

TEST(CdMusic, CdVolumeRegistersPerMixerType) {
    MusicRun run;
    snd::startup();
    ASSERT_TRUE(snd::open_device());
    // (mixer type, level) -> the CD registers afterwards; 0x5A marks one
    // left as it was.
    struct Case {
        uint16_t type;
        int32_t level;
        uint8_t reg08, reg28, reg36, reg37;
    } cases[] = {
        {1, 31, 0x0E, 0x5A, 0x5A, 0x5A}, {1, 16, 0x08, 0x5A, 0x5A, 0x5A}, {1, 3, 0x00, 0x5A, 0x5A, 0x5A},
        {2, 31, 0x5A, 0xFF, 0x5A, 0x5A}, {2, 16, 0x5A, 0x88, 0x5A, 0x5A}, {2, 1, 0x5A, 0x00, 0x5A, 0x5A},
        {3, 31, 0x5A, 0x5A, 0xF8, 0xF8}, {3, 16, 0x5A, 0x5A, 0x80, 0x80}, {3, 0, 0x5A, 0x5A, 0x00, 0x00},
        // Past the top a level is held to it: masked, 32 would be silence.
        {3, 32, 0x5A, 0x5A, 0xF8, 0xF8}, {2, 40, 0x5A, 0xFF, 0x5A, 0x5A}, {1, 99, 0x0E, 0x5A, 0x5A, 0x5A},
        {3, -1, 0x5A, 0x5A, 0x00, 0x00},
        // No mixer found: nothing is written.
        {0, 31, 0x5A, 0x5A, 0x5A, 0x5A},
    };
    g_mixer_base = card::kUsualBase;
    for (const Case& c : cases) {
        for (uint8_t reg : {0x08, 0x28, 0x36, 0x37}) write_mixer_register(reg, 0x5A);
        g_mixer_type = c.type;
        set_cd_volume(c.level);
        const uint8_t want[] = {c.reg08, c.reg28, c.reg36, c.reg37};
        int i = 0;
        for (uint8_t reg : {0x08, 0x28, 0x36, 0x37}) {
            card::write_port(card::kUsualBase + card::kMixerIndexPort, reg);
            EXPECT_EQ(card::read_port(card::kUsualBase + card::kMixerDataPort), want[i++])
                << "type " << c.type << " level " << c.level << " register " << std::hex << int{reg};
        }
    }
    // The settings' volume 0 .. 161 as a level (register 36h = level x 8).
    g_mixer_type = 3;
    struct Setting {
        int32_t setting, level;
    } settings[] = {{161, 31}, {160, 30}, {80, 15}, {6, 1}, {5, 0}, {0, 0}, {400, 31}};
    for (const Setting& c : settings) {
        apply_cd_volume_setting(c.setting);
        card::write_port(card::kUsualBase + card::kMixerIndexPort, 0x36);
        EXPECT_EQ(card::read_port(card::kUsualBase + card::kMixerDataPort), c.level * 8) << c.setting;
    }
}

TEST(CdMusic, VolumeSettingSetsTheMusicLevelThroughTheMixer) {
    // A track of one constant sample, 100 steps above silence.
    MusicRun run(false);
    const writers::Bytes wave = writers::encode_wave(writers::Bytes(8000, 228), 8000, 8, 1);
    write_binary_file(run.dir / "CD" / "TRACK02.WAV", wave);
    plat::audio_output_manual();
    snd::startup();
    ASSERT_TRUE(snd::open_device());
    run.start();
    ASSERT_EQ(g_cd_audio_off, 0);
    constexpr int32_t kPeak = 100 << 8;
    // (card, volume setting) -> the music's level as a share of full.
    struct Case {
        int32_t card_version;   // -1: no card answers
        int32_t setting;
        int32_t share, of;
    } cases[] = {
        {0x0405, 161, 1, 1}, {0x0405, 80, 15, 31}, {0x0405, 0, 0, 1},
        {0x0302, 161, 1, 1}, {0x0302, 80, 7, 15},  {0x0201, 80, 3, 7},
        {0x0201, 10, 0, 1},  {-1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        if (c.card_version < 0) card::remove();
        else card::install(card::kUsualBase, static_cast<uint16_t>(c.card_version));
        detect_mixer_type(card::kUsualBase);
        apply_cd_volume_setting(c.setting);
        g_cd_track = 0;
        play_cd_track(2);
        int16_t out[8] = {};
        plat::mix_output(out, 4);
        const int32_t want = kPeak * c.share / c.of;
        EXPECT_NEAR(out[0], want, 2) << std::hex << c.card_version << std::dec << " setting " << c.setting;
        EXPECT_NEAR(out[1], want, 2) << std::hex << c.card_version << std::dec << " setting " << c.setting;
    }
    // The master volume turns the music down with everything else.
    card::install();
    detect_mixer_type(card::kUsualBase);
    apply_cd_volume_setting(161);
    write_mixer_register(0x30, 0x80);
    write_mixer_register(0x31, 0x00);
    g_cd_track = 0;
    play_cd_track(2);
    int16_t out[2] = {};
    plat::mix_output(out, 1);
    EXPECT_NEAR(out[0], kPeak * 16 / 31, 2);
    EXPECT_EQ(out[1], 0);
}
