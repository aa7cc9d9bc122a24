// Sound effects over the sound kit's null device: channel choice, keys,
// the partner channel, file images, the announcement chain and the stream.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "test_support.h"
#include "tools/writers/resource_entry.h"
#include "tools/writers/wave.h"

namespace {

constexpr int64_t kEffectMs = 1'000'000;

// Sample entries of a test resource file: slot n's sound at offset n x 1 MB,
// n x 1,000 bytes of silence (n / 22.05 s at 22,050 Hz).
uint32_t offset_of(int slot) { return static_cast<uint32_t>(slot) << 20; }

struct SoundRun : HeadlessPlatform {
    SoundRun() {
        snd::startup();
        EXPECT_TRUE(snd::open_device());
        g_config.sound_effects = 1;
    }
    ~SoundRun() {
        for (int slot = 1; slot <= kSampleSlotMax; ++slot) unload_sample(slot);
        for (int& key : g_channel_keys) key = 0;
        for (AnnouncementEntry& e : g_announcement_queue) e = AnnouncementEntry{};
        g_pending_speech = 0;
        g_pitch_offset = 0;
    }
    void put(uint32_t offset, const writers::Bytes& content) {
        std::string error;
        ASSERT_TRUE(writers::write_bytes_at(dir / "QX_E.RSC", offset, writers::make_sized_entry(content), &error))
            << error;
    }
    void put_samples(std::initializer_list<int> slots) {
        for (int slot : slots) {
            put(offset_of(slot), writers::Bytes(static_cast<size_t>(slot) * 1000, 128));
            load_sample(slot, "QX_E.RSC", offset_of(slot));
            ASSERT_EQ(g_sample_slots[slot].loaded, 1) << slot;
        }
    }
};

int playing_channels() {
    int n = 0;
    for (int ch = 0; ch < kSoundChannelCount; ++ch) n += snd::status(ch) == snd::kPlaying;
    return n;
}

} // namespace

TEST(SoundEffects, EffectsTakeTheHighestFreeChannelAndNeverChannelSeven) {
    SoundRun run;
    run.put_samples({1, 3});
    // Seven endless clicks fill channels 6 down to 0; the eighth finds none.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(play_sample(100 + i, 1, 22050, 1, 30), 1);
        EXPECT_EQ(g_sample_slots[1].channel, 6 - i);
        EXPECT_EQ(g_channel_keys[6 - i], 100 + i);
    }
    EXPECT_EQ(play_sample(200, 3, 22050, 0, 30), 0);
    EXPECT_EQ(snd::status(7), snd::kDone);
    EXPECT_EQ(playing_channels(), 7);

    // A channel that has played out is free again and loses its key.
    stop_all_channels();
    EXPECT_EQ(playing_channels(), 0);
    EXPECT_EQ(play_sample(3, 3, 22050, 0, 30), 1);
    EXPECT_EQ(g_sample_slots[3].channel, 6);
    for (int ch = 0; ch < 6; ++ch) EXPECT_EQ(g_channel_keys[ch], 0) << ch;

    const snd::ChannelInfo info = snd::channel_info(6);
    EXPECT_EQ(info.rate, 22050);
    EXPECT_EQ(info.volume, 30);
    EXPECT_EQ(info.loop_count, 1);
    EXPECT_EQ(info.bytes, 3000u);
}

TEST(SoundEffects, ToggleSoundsFiveThenSixShareTheirKey) {
    SoundRun run;
    run.put_samples({5, 6, 7});
    // Another sound on channel 6 keeps playing; slot 6 has never played, so
    // its channel field still names channel 0, which plays a raw loop.
    play_sample_on_channel(7, 0, 11111, 1, 60);
    ASSERT_EQ(play_sample(7, 7, 22050, 1, 30), 1);
    ASSERT_EQ(g_sample_slots[7].channel, 6);

    // Switching on, then off at once: the off sound ends the on sound and
    // takes the highest channel that was free when it looked; nothing else
    // is touched.
    ASSERT_EQ(play_sample(5, 5, 22050, 0, 30), 1);
    EXPECT_EQ(g_sample_slots[5].channel, 5);
    ASSERT_EQ(play_sample(5, 6, 22050, 0, 30), 1);
    EXPECT_EQ(g_sample_slots[6].channel, 4);
    EXPECT_EQ(snd::status(5), snd::kDone);
    EXPECT_EQ(snd::status(0), snd::kPlaying);
    EXPECT_EQ(snd::status(6), snd::kPlaying);
    EXPECT_EQ(snd::channel_info(4).bytes, 6000u);
    EXPECT_EQ(playing_channels(), 3);

    const std::string trace = run.trace_text();
    const size_t on = trace.find("sample 5 key=5 ch=5");
    const size_t off = trace.find("sample 6 key=5 ch=4");
    ASSERT_NE(on, std::string::npos) << trace;
    ASSERT_NE(off, std::string::npos) << trace;
    EXPECT_LT(on, off);
}

TEST(SoundEffects, ChannelChoiceAndTheKeysOwnChannel) {
    // Channels 0 .. 6 before the call: '.' done, 'o' another key's loop,
    // 'K' a loop of the key (5). After it: 'P' the new sound (slot 6).
    struct Case {
        const char* name;
        const char* before;
        int32_t effects;
        int32_t result;
        const char* after;
    } cases[] = {
        {"all busy with the key playing: ended, but not taken", "oooKooo", 1, 0, "ooo.ooo"},
        {"a done channel below the key's", "o.ooKoo", 1, 1, "oPoo.oo"},
        {"a done channel above the key's", "ooKoo.o", 1, 1, "oo.ooPo"},
        {"the highest of two done channels", ".o.Kooo", 1, 1, ".oP.ooo"},
        {"the key not playing", ".......", 1, 1, "......P"},
        {"sound effects off", "ooKoo.o", 0, 0, "ooKoo.o"},
    };
    for (const Case& c : cases) {
        SoundRun run;
        run.put_samples({5, 6, 7});
        for (int32_t ch = 0; ch <= kSharedChannelLast; ++ch) {
            if (c.before[ch] == '.') continue;
            const int32_t key = c.before[ch] == 'K' ? 5 : 7;
            play_sample_on_channel(key, ch, 22050, 1, 30);
            g_channel_keys[ch] = key;
        }
        // Slot 5 last played on channel 6, which another key's sound may
        // have taken since: only the key's own channel is ended.
        g_sample_slots[5].channel = 6;
        g_config.sound_effects = c.effects;
        EXPECT_EQ(play_sample(5, 6, 22050, 0, 30), c.result) << c.name;
        for (int32_t ch = 0; ch <= kSharedChannelLast; ++ch) {
            const char want = c.after[ch];
            EXPECT_EQ(snd::status(ch), want == '.' ? snd::kDone : snd::kPlaying) << c.name << " channel " << ch;
            if (want == 'P') {
                EXPECT_EQ(g_sample_slots[6].channel, ch) << c.name;
                EXPECT_EQ(g_channel_keys[ch], 5) << c.name;
                EXPECT_EQ(snd::channel_info(ch).bytes, 6000u) << c.name;
            }
        }
        EXPECT_EQ(snd::status(7), snd::kDone) << c.name;
        // A channel ended by the scan is free for the next call.
        if (c.result == 0 && c.effects) {
            EXPECT_EQ(play_sample(5, 6, 22050, 0, 30), 1) << c.name;
        }
    }
}

TEST(SoundEffects, SwitchOffSilencesEffectsButNotSpeech) {
    SoundRun run;
    run.put_samples({1, 25});
    g_config.sound_effects = 0;
    EXPECT_EQ(play_sample(1, 1, 22050, 0, 30), 0);
    EXPECT_EQ(playing_channels(), 0);
    EXPECT_EQ(play_speech_sample(25, 25, kSpeechRate, 0, 127), 1);
    EXPECT_EQ(snd::status(6), snd::kPlaying);
    // A speech part is not restarted while it plays, nor is it ended.
    EXPECT_EQ(play_speech_sample(25, 25, kSpeechRate, 0, 127), 0);
    EXPECT_EQ(playing_channels(), 1);
    plat::wait_until(2000 * kEffectMs);
    EXPECT_EQ(play_speech_sample(25, 25, kSpeechRate, 0, 127), 1);
}

TEST(SoundEffects, ChannelZeroTakesItsPartnerAlong) {
    SoundRun run;
    run.put_samples({33, 35});
    play_sample_on_channel(33, 0, 11111, 1, 40);
    play_sample_on_channel(33, 4, 11111, 1, 40);
    play_sample_on_channel(35, 2, 11111, 1, 20);

    struct RateCase {
        int channel, value, offset, rate, partner_rate;
    } rates[] = {
        {0, 100, 0, 450, 441},
        {0, 15000, 0, 67500, 66150},
        {0, 15000, 2200, 77400, 75852},
        {2, 1000, 0, 4500, 75852},   // another channel leaves the partner alone
    };
    for (const RateCase& c : rates) {
        g_pitch_offset = c.offset;
        set_channel_rate(c.channel, c.value);
        EXPECT_EQ(snd::channel_info(c.channel).rate, c.rate) << c.value;
        EXPECT_EQ(snd::channel_info(4).rate, c.partner_rate) << c.value;
    }
    set_channel_volume(2, 50);
    EXPECT_EQ(snd::channel_info(2).volume, 50);
    EXPECT_EQ(snd::channel_info(4).volume, 50);
    set_channel_pan(2, 100);
    EXPECT_EQ(snd::channel_info(2).pan, 100);

    end_channel_playback(4);
    EXPECT_EQ(is_channel_playing(0), 1);
    play_sample_on_channel(33, 4, 11111, 1, 40);
    end_channel_playback(0);
    EXPECT_EQ(is_channel_playing(0), 0);
    EXPECT_EQ(is_channel_playing(4), 0);
    EXPECT_EQ(is_channel_playing(2), 1);
}

TEST(SoundEffects, FileImagesPlayInTheirOwnFormat) {
    SoundRun run;
    // A 16-bit stereo image: one second at 11,025 Hz.
    run.put(offset_of(38), writers::encode_wave(writers::Bytes(4 * 11025, 0), 11025, 16, 2));
    load_sample(38, "QX_E.RSC", offset_of(38));
    play_sample_file_doubled(38, 0, 44100, 1, 0);
    for (int ch : {0, 4}) {
        const snd::ChannelInfo info = snd::channel_info(ch);
        EXPECT_EQ(info.status, snd::kPlaying) << ch;
        EXPECT_EQ(info.bits, 16) << ch;
        EXPECT_EQ(info.channels, 2) << ch;
        EXPECT_EQ(info.rate, 44100) << ch;
        EXPECT_EQ(info.loop_count, 0) << ch;
        EXPECT_EQ(info.bytes, 4u * 11025) << ch;
    }
    // The rate 57,000 marks a file image for play_sample too.
    ASSERT_EQ(play_sample(38, 38, kSampleFileRate, 0, 100), 1);
    EXPECT_EQ(snd::channel_info(6).bits, 16);
    EXPECT_EQ(snd::channel_info(6).rate, kSampleFileRate);
    // Set and cleared through the slot.
    set_sample_volume(38, 77);
    set_sample_rate(38, 30000);
    EXPECT_EQ(snd::channel_info(6).volume, 77);
    EXPECT_EQ(snd::channel_info(6).rate, 30000);
    stop_sample(38);
    EXPECT_EQ(snd::status(6), snd::kDone);
}

TEST(SoundEffects, BadSampleEntriesLeaveTheSlotSilent) {
    SoundRun run;
    run.put_samples({2});
    run.put(offset_of(3), writers::Bytes(100, 1));
    std::string error;
    // An entry beyond all bounds, and (last in the file) one that claims
    // more than the file holds.
    ASSERT_TRUE(writers::write_bytes_at(run.dir / "QX_E.RSC", offset_of(5), {0xFF, 0xFF, 0xFF, 0x7F}, &error));
    ASSERT_TRUE(writers::write_bytes_at(run.dir / "QX_E.RSC", offset_of(6), {0x10, 0x27, 0, 0, 1, 2}, &error));
    struct Case {
        const char* what;
        const char* file;
        uint32_t offset;
    } cases[] = {
        {"missing file", "NONE.RSC", 0},
        {"beyond the file's end", "QX_E.RSC", offset_of(30)},
        {"entry ends early", "QX_E.RSC", offset_of(6)},
        {"entry too large", "QX_E.RSC", offset_of(5)},
    };
    for (const Case& c : cases) {
        load_sample(2, c.file, c.offset);
        EXPECT_EQ(g_sample_slots[2].loaded, 0) << c.what;
        EXPECT_EQ(g_sample_slots[2].size, 0u) << c.what;
        run.put_samples({2});
    }
    // Loaded again over a loaded slot: the new sound replaces the old.
    load_sample(2, "QX_E.RSC", offset_of(3));
    EXPECT_EQ(g_sample_slots[2].size, 100u);
    EXPECT_NE(run.trace_text().find("sample bad slot=2"), std::string::npos);
}

TEST(SoundEffects, ElementClickPlaysItsSampleWithTheLowByteOfLoop) {
    SoundRun run;
    run.put_samples({1, 4});
    ScreenElement e{};
    play_element_click(e);
    EXPECT_EQ(playing_channels(), 0);
    e.click_sample = 4;
    e.click_rate = 22050;
    e.click_loop = 0x100;   // only the low byte counts: no loop
    e.click_volume = 15;
    play_element_click(e);
    const snd::ChannelInfo info = snd::channel_info(6);
    EXPECT_EQ(info.status, snd::kPlaying);
    EXPECT_EQ(info.loop_count, 1);
    EXPECT_EQ(info.volume, 15);
    EXPECT_EQ(g_channel_keys[6], 4);
}

TEST(SoundEffects, AnnouncementsPlayBothPartsThenTheNextEntry) {
    SoundRun run;
    // Entry 1: two parts (0.1 s and 0.2 s at 22,000 Hz); entry 2: one part.
    const uint32_t a1 = 1000, a2 = 5000, b1 = 12000;
    run.put(a1, writers::Bytes(2200, 128));
    run.put(a2, writers::Bytes(4400, 128));
    run.put(b1, writers::Bytes(1100, 128));
    g_announcement_queue[1] = {static_cast<int32_t>(a1), static_cast<int32_t>(a2), 1};
    g_announcement_queue[2] = {static_cast<int32_t>(b1), 0, 1};
    g_pending_speech = 1;

    service_announcement_queue();
    EXPECT_EQ(g_pending_speech, 0);
    EXPECT_EQ(g_speech_finished, 1);
    EXPECT_EQ(g_speech_second_pending, 1);
    const int first = g_sample_slots[kSpeechSlot1].channel;
    EXPECT_EQ(snd::channel_info(first).volume, 127);
    EXPECT_EQ(snd::channel_info(first).rate, kSpeechRate);

    // The first part ends: the second follows at once, at volume 110.
    plat::wait_until(100 * kEffectMs);
    const int second = g_sample_slots[kSpeechSlot2].channel;
    EXPECT_EQ(snd::status(second), snd::kPlaying);
    EXPECT_EQ(snd::channel_info(second).volume, 110);
    EXPECT_EQ(g_speech_second_pending, 0);
    EXPECT_EQ(g_pending_speech, 0);

    // The second part ends: the queue moves up and entry 1 (the old entry 2) is due.
    plat::wait_until(300 * kEffectMs);
    EXPECT_EQ(g_pending_speech, 1);
    EXPECT_EQ(g_announcement_queue[1].part1_offset, static_cast<int32_t>(b1));
    EXPECT_EQ(g_announcement_queue[5].pending, 0);

    service_announcement_queue();
    EXPECT_EQ(g_sample_slots[kSpeechSlot2].loaded, 0);
    EXPECT_EQ(g_sample_slots[kSpeechSlot1].size, 1100u);
    plat::wait_until(400 * kEffectMs);
    // A single part ends the announcement; the shifted queue has nothing pending.
    EXPECT_EQ(g_pending_speech, kSpeechUnloadOnly);
    service_announcement_queue();
    EXPECT_EQ(g_pending_speech, 0);
    EXPECT_EQ(g_sample_slots[kSpeechSlot1].loaded, 0);
    EXPECT_EQ(g_speech_finished, 0);
}

TEST(SoundEffects, SpeechPairReportsItsEnd) {
    SoundRun run;
    run.put(1000, writers::Bytes(2200, 128));
    run.put(5000, writers::Bytes(2200, 128));
    load_speech_pair(1000, 5000);
    start_speech_pair();
    plat::wait_until(150 * kEffectMs);
    EXPECT_EQ(g_speech_finished, 0);
    plat::wait_until(250 * kEffectMs);
    EXPECT_EQ(g_speech_finished, 1);
    unload_speech_samples();
}

TEST(SoundEffects, StreamFeedLoopsItsFile) {
    SoundRun run;
    const std::string path = (run.dir / "stream.raw").string();
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::vector<uint8_t> bytes(3000, 128);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    g_stream_file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(g_stream_file, nullptr);
    g_stream_chunk_size = 2000;

    feed_sample_stream();   // 2,000 bytes: the stream starts
    EXPECT_EQ(snd::status(kStreamChannel), snd::kPlaying);
    feed_sample_stream();   // the last 1,000
    EXPECT_EQ(snd::buffer_ready(kStreamChannel), -1);
    feed_sample_stream();   // both queued: nothing read
    EXPECT_EQ(std::ftell(g_stream_file), 3000);
    // Once the first buffer has played, the file starts over.
    plat::wait_until(100 * kEffectMs);
    feed_sample_stream();
    EXPECT_EQ(std::ftell(g_stream_file), 2000);
    g_disk_busy = 1;
    plat::wait_until(200 * kEffectMs);
    feed_sample_stream();
    EXPECT_EQ(std::ftell(g_stream_file), 2000);
    g_disk_busy = 0;
    std::fclose(g_stream_file);
    g_stream_file = nullptr;
}
