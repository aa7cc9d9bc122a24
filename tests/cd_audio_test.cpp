// The music disc: a folder of track files read as a CD's audio tracks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/cd_audio.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "test_support.h"
#include "tools/writers/wave.h"

namespace {

// One millisecond in the nanoseconds that plat::now_ns counts, so 1000 * kCdMs is one second of
// play.
constexpr int64_t kCdMs = 1'000'000;

// The sample bytes all hold 128, and bytes counts sample bytes rather than frames, so 176,400
// bytes of 16-bit stereo at 44,100 Hz is 44,100 frames, one second.
void write_track(const std::filesystem::path& dir, const char* name, size_t bytes, int rate, int bits, int channels) {
    write_binary_file(dir / "CD" / name, writers::encode_wave(std::vector<uint8_t>(bytes, 128), rate, bits, channels));
}

// Tracks 2, 3, 4 and 6 (5 is missing) and two files that are no tracks.
void write_disc(const std::filesystem::path& dir) {
    write_track(dir, "TRACK02.WAV", 44100, 22050, 8, 1);       // 2 s: 150 sectors
    write_track(dir, "track03.wav", 176400, 44100, 16, 2);     // 1 s: 75 sectors
    write_track(dir, "Track04.Wav", 5513, 11025, 8, 1);        // 0.50005 s: 38 sectors
    write_track(dir, "TRACK06.WAV", 24000, 8000, 8, 1);        // 3 s: 225 sectors
    write_text_file(dir / "CD" / "TRACKXX.WAV", "no number");
    write_text_file(dir / "CD" / "README.TXT", "not a track");
}

} // namespace

// Each track is followed by a 150-sector gap, the empty track 5 included, but the last track is
// not. Track 3 starts at 0 + 150 + 150 = 300, track 4 at 300 + 75 + 150 = 525, track 5 at 525 + 38
// + 150 = 713, track 6 at 713 + 0 + 150 = 863, and the lead-out at 863 + 225 = 1088.
TEST(CdAudio, TrackTableComesFromTheFiles) {
    HeadlessPlatform run;
    write_disc(run.dir);
    ASSERT_TRUE(cdda::open_disc());
    EXPECT_TRUE(cdda::available());
    const cdda::TrackTable& t = cdda::track_table();
    EXPECT_EQ(t.first, 2);
    EXPECT_EQ(t.last, 6);
    const int32_t start[] = {0, 300, 525, 713, 863, 1088};
    const int32_t length[] = {150, 75, 38, 0, 225};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.start[2 + i], start[i]) << "track " << 2 + i;
        EXPECT_EQ(t.length[2 + i], length[i]) << "track " << 2 + i;
    }
    EXPECT_EQ(t.start[7], 1088);
    EXPECT_EQ(t.lead_out, 1088);
    // The 150-sector lead-in is added before splitting the sector into minutes, seconds and
    // frames, which are packed as binary bytes with minutes highest. Sector 4350 + 150 = 4500 = 60
    // s gives 0x010000, and 1088 + 150 = 1238 = 16 s and 38 frames gives 0x001026.
    EXPECT_EQ(cdda::sector_to_msf(0), 0x000200u);
    EXPECT_EQ(cdda::sector_to_msf(4350), 0x010000u);
    EXPECT_EQ(cdda::sector_to_msf(1088), 0x001026u);   // 0:16:38
}

// Seventy-five sectors make one second. A play stops at the end of the track file even when count
// reaches further.
TEST(CdAudio, PlaysForCountSectorsOrToTheFilesEnd) {
    HeadlessPlatform run;
    write_disc(run.dir);
    ASSERT_TRUE(cdda::open_disc());
    struct Case {
        const char* what;
        int32_t sector, count;
        int64_t length_ns;   // 0: nothing plays
    } cases[] = {
        {"count/75 s of track 2", 0, 75, 1000 * kCdMs},
        {"a track minus its last 10 sectors, as the game asks", 0, 300 - 10, 2000 * kCdMs},
        {"from the middle of track 2", 75, 1000, 1000 * kCdMs},
        {"track 6 at 8,000 Hz", 863, 150, 2000 * kCdMs},
        {"track 4 to its end, rounded up", 525, 1000, 500045352},
        {"the empty track 5", 713, 100, 0},
        {"the gap after track 2", 160, 10, 0},
    };
    for (const Case& c : cases) {
        int64_t t0 = plat::now_ns();
        uint16_t s = cdda::play(c.sector, c.count);
        EXPECT_EQ(s & cdda::kStatusError, 0) << c.what;
        if (!c.length_ns) {
            EXPECT_EQ(cdda::status(), 0x0100) << c.what;
            continue;
        }
        // 0x0300 is reported while music plays and 0x0100 once it is idle.
        EXPECT_EQ(cdda::status(), 0x0300) << c.what;
        // Checking one nanosecond before the end and then exactly at it pins the end time to the
        // nanosecond. For track 4 that end is 5513 / 11025 s = 500,045,351.5 ns, rounded up to
        // 500,045,352.
        plat::wait_until(t0 + c.length_ns - 1);
        EXPECT_EQ(cdda::status(), 0x0300) << c.what;
        plat::wait_until(t0 + c.length_ns);
        EXPECT_EQ(cdda::status(), 0x0100) << c.what;
        plat::wait_until(t0 + c.length_ns + 1000 * kCdMs);
    }
    std::string trace = run.trace_text();
    EXPECT_NE(trace.find("0 music play track=2 sector=0 count=75"), std::string::npos) << trace;
    EXPECT_NE(trace.find("100 music done track=2"), std::string::npos) << trace;

    // Sectors off the disc are errors; a new play replaces the old; stop idles.
    EXPECT_EQ(cdda::play(1088, 10), cdda::kStatusError | cdda::kStatusDone | cdda::kErrorSectorNotFound);
    EXPECT_EQ(cdda::play(-1, 10) & cdda::kStatusError, cdda::kStatusError);
    // The first play would end at t0 + 1 s. Because the second play replaces it at t0 + 0.5 s,
    // music is still playing at t0 + 1 s.
    int64_t t0 = plat::now_ns();
    cdda::play(0, 75);
    plat::wait_until(t0 + 500 * kCdMs);
    cdda::play(300, 75);
    plat::wait_until(t0 + 1000 * kCdMs);
    EXPECT_EQ(cdda::status(), 0x0300);
    EXPECT_EQ(cdda::stop(), 0x0100);
    EXPECT_EQ(cdda::status(), 0x0100);
    // This point is past where the track 3 play would have ended, so the check shows that stop
    // leaves nothing pending.
    plat::wait_until(t0 + 5000 * kCdMs);
    EXPECT_EQ(cdda::status(), 0x0100);
}

// With no CD folder written, every call reports the error bit rather than an idle status.
TEST(CdAudio, NoFilesNoDisc) {
    HeadlessPlatform run;
    EXPECT_FALSE(cdda::open_disc());
    EXPECT_FALSE(cdda::available());
    EXPECT_EQ(cdda::status() & cdda::kStatusError, cdda::kStatusError);
    EXPECT_EQ(cdda::play(0, 75) & cdda::kStatusError, cdda::kStatusError);
    EXPECT_EQ(cdda::stop() & cdda::kStatusError, cdda::kStatusError);
}

// Both the unreadable track 3 and the 24-bit track 4 still take their places in the table. Track 3
// has length 0 and starts at 75 + 150 = 225, and playing it returns idle with no error.
TEST(CdAudio, BadTrackFileStaysSilent) {
    HeadlessPlatform run;
    write_track(run.dir, "TRACK02.WAV", 22050, 22050, 8, 1);
    write_text_file(run.dir / "CD" / "TRACK03.WAV", "RIFF....WAVEjunk");
    write_binary_file(run.dir / "CD" / "TRACK04.WAV",
                writers::encode_wave(std::vector<uint8_t>(99, 0), 22050, 24, 1));
    ASSERT_TRUE(cdda::open_disc());
    const cdda::TrackTable& t = cdda::track_table();
    EXPECT_EQ(t.last, 4);
    EXPECT_EQ(t.length[2], 75);
    EXPECT_EQ(t.length[3], 0);
    EXPECT_EQ(t.start[3], 225);
    EXPECT_EQ(cdda::play(225, 100), 0x0100);
    EXPECT_EQ(cdda::status(), 0x0100);
    EXPECT_NE(run.trace_text().find("music bad-track"), std::string::npos);
}

// Five tracks of 450,000,000 sectors add up to 2,250,000,000, which is above the largest signed
// 32-bit value. Every length must still be positive and every start must be above the one before.
TEST(CdAudio, VeryLongTracksKeepTheSectorCountInRange) {
    HeadlessPlatform run;
    // Five tracks of 6,000,000 frames at 1 Hz: 450,000,000 sectors each,
    // more than 32 bits hold together. The files are sparse.
    for (int t = 1; t <= 5; ++t) {
        std::vector<uint8_t> wave = writers::encode_wave(std::vector<uint8_t>(1, 128), 1, 8, 1);
        // The data chunk claims all it can; the file's end cuts it.
        for (size_t i = 12; i + 8 <= wave.size(); ++i)
            if (std::memcmp(&wave[i], "data", 4) == 0) std::memset(&wave[i + 4], 0xFF, 4);
        std::filesystem::path file = run.dir / "CD" / ("TRACK0" + std::to_string(t) + ".WAV");
        write_binary_file(file, wave);
        std::filesystem::resize_file(file, 6'000'000);
    }
    ASSERT_TRUE(cdda::open_disc());
    const cdda::TrackTable& tt = cdda::track_table();
    ASSERT_EQ(tt.last, 5);
    for (int t = 1; t <= 5; ++t) {
        EXPECT_GT(tt.length[t], 0) << t;
        EXPECT_GT(tt.start[t + 1], tt.start[t]) << t;
    }
    EXPECT_EQ(tt.lead_out, tt.start[6]);
    EXPECT_EQ(cdda::play(tt.start[5], 75), 0x0300);
    EXPECT_EQ(cdda::status(), 0x0300);
}

TEST(CdAudio, MusicMixesIntoTheOutputAtItsVolume) {
    HeadlessPlatform run;
    std::vector<uint8_t> frames;
    for (int i = 0; i < 750; ++i) {
        for (int v : {1000, -2000}) {
            frames.push_back(static_cast<uint8_t>(v & 0xFF));
            frames.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        }
    }
    write_binary_file(run.dir / "CD" / "TRACK01.WAV", writers::encode_wave(frames, 44100, 16, 2));
    plat::audio_output_manual();
    ASSERT_TRUE(cdda::open_disc());
    // Five sectors at 44,100 Hz is 5 * 44100 / 75 = 2,940 frames.
    EXPECT_EQ(cdda::play(0, 5), 0x0300);   // 2,940 frames wanted, the file has 750
    // This buffer holds 200 interleaved stereo frames, so 400 samples.
    std::vector<int16_t> out(200 * 2);
    plat::mix_output(out.data(), 200);
    // At the starting volume, samples pass through unchanged.
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[1], -2000);
    cdda::set_volume(0);
    plat::mix_output(out.data(), 200);
    EXPECT_EQ(out[0], 0);
    // Volume is clamped to 31, and at 31 samples are unchanged. Index 399 is the right channel of
    // frame 599, because the silent volume-0 call still consumed frames 200 to 399.
    cdda::set_volume(99);
    EXPECT_EQ(cdda::volume(), 31);
    plat::mix_output(out.data(), 200);
    EXPECT_EQ(out[399], -2000);
    plat::poll();
    EXPECT_EQ(cdda::status(), 0x0300);
    // This call covers frames 600 to 799. Only frames 600 to 749, which are indexes 0 to 149,
    // carry music.
    plat::mix_output(out.data(), 200);   // past frame 750
    EXPECT_EQ(out[2 * 149], 1000);
    EXPECT_EQ(out[2 * 150], 0);
    plat::poll();
    EXPECT_EQ(cdda::status(), 0x0100);
}
