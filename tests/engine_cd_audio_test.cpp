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
#include "platform/platform.h"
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

TEST(CdMusic, VolumeSettingAndMixerType) {
    MusicRun run;
    struct Case {
        int32_t setting, level;
    } cases[] = {{161, 31}, {160, 30}, {80, 15}, {6, 1}, {5, 0}, {0, 0}, {400, 31}};
    for (const Case& c : cases) {
        apply_cd_volume_setting(c.setting);
        EXPECT_EQ(cdda::volume(), c.level) << c.setting;
    }
    struct Dsp {
        int32_t version;
        uint16_t type;
    } dsps[] = {{-1, 0}, {0x0201, 1}, {0x0302, 2}, {0x0404, 3}};
    for (const Dsp& d : dsps) EXPECT_EQ(mixer_type_of_dsp_version(d.version), d.type) << d.version;
    detect_mixer_type(0x220);
    EXPECT_EQ(g_mixer_base, 0x220);
    EXPECT_EQ(g_mixer_type, 0);   // no sound device open in this run
}
