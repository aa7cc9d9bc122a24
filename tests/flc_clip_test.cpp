// FLC clips: the chunk decoders, the writer that makes our clips and the
// player that steps them into the work buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/flc_decode.h"
#include "engine/flc_player.h"
#include "engine/random.h"
#include "engine/screen_element.h"
#include "engine/video.h"
#include "platform/display.h"
#include "platform/files.h"
#include "test_support.h"
#include "tools/moviegen/flc_writer.h"

namespace {

// A 640 x 480 buffer with a clip rectangle; everything outside stays 0xEE.
struct Board {
    std::vector<uint8_t> buffer = std::vector<uint8_t>(640 * 480, 0xEE);
    ClipTarget target;
    Board(int x, int y, int w, int h) { target = ClipTarget{buffer.data(), x, y, w, h}; }
    uint8_t at(int cx, int cy) const { return buffer[(target.y + cy) * 640 + target.x + cx]; }
    int outside_changes() const {
        int n = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool inside = x >= target.x && x < target.x + target.width && y >= target.y &&
                                    y < target.y + target.height;
                if (!inside && buffer[y * 640 + x] != 0xEE) ++n;
            }
        return n;
    }
};

// Frames of a moving square on a striped ground.
std::vector<std::vector<uint8_t>> make_frames(int w, int h, int count) {
    std::vector<std::vector<uint8_t>> frames;
    for (int f = 0; f < count; ++f) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * w + x] = static_cast<uint8_t>(10 + (y / 4) % 3);
        for (int y = 10; y < 30 && y < h; ++y)
            for (int x = 3 * f; x < 3 * f + 17 && x < w; ++x) px[y * w + x] = static_cast<uint8_t>(50 + f);
        if (f % 3 == 1) px[(h - 1) * w + w - 1] = 99;   // the last pixel changes now and then
        frames.push_back(px);
    }
    return frames;
}

std::vector<uint8_t> make_clip_file(int w, int h, int count) {
    FlcClipSource source;
    source.width = w;
    source.height = h;
    source.frames = make_frames(w, h, count);
    return write_flc(source);
}

void save(const std::filesystem::path& dir, const char* name, const std::vector<uint8_t>& file) {
    write_binary_file(dir / "FLC" / name, file);
}

bool clip_matches(const std::vector<uint8_t>& frame, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        if (std::memcmp(g_work_buffer + (y0 + y) * 640 + x0, frame.data() + y * w, static_cast<size_t>(w)) != 0)
            return false;
    return true;
}

// Offsets of the chunks of frame n (0-based) of a clip file: {frame offset, first chunk offset}.
size_t frame_offset(const std::vector<uint8_t>& file, int n) {
    size_t pos = 128;
    for (int i = 0; i < n; ++i) pos += static_cast<uint32_t>(plat::get_le32(&file[pos]));
    return pos;
}

// Appends a frame of the given chunks (type, data) to a clip file.
void append_frame(std::vector<uint8_t>& file, const std::vector<std::pair<int, std::vector<uint8_t>>>& chunks,
                  uint16_t frame_type = 0xF1FA) {
    std::vector<uint8_t> frame(16, 0);
    for (const auto& [type, data] : chunks) {
        std::vector<uint8_t> head(6);
        plat::put_le32(head.data(), static_cast<int32_t>(data.size() + 6));
        plat::put_le16(head.data() + 4, static_cast<uint16_t>(type));
        frame.insert(frame.end(), head.begin(), head.end());
        frame.insert(frame.end(), data.begin(), data.end());
    }
    plat::put_le32(frame.data(), static_cast<int32_t>(frame.size()));
    plat::put_le16(frame.data() + 4, frame_type);
    plat::put_le16(frame.data() + 6, static_cast<uint16_t>(chunks.size()));
    file.insert(file.end(), frame.begin(), frame.end());
}

// A clip header of the given size and frame count, without frames.
std::vector<uint8_t> clip_header(int w, int h, int frames) {
    std::vector<uint8_t> file(128, 0);
    plat::put_le16(&file[4], 0xAF12);
    plat::put_le16(&file[6], static_cast<uint16_t>(frames));
    plat::put_le16(&file[8], static_cast<uint16_t>(w));
    plat::put_le16(&file[10], static_cast<uint16_t>(h));
    return file;
}

} // namespace

TEST(FlcDecoders, ByteRunFillsLinesAndStaysInside) {
    Board board(100, 50, 6, 2);
    // Line 0: repeat 3 x 7, literal 3 (count 253). Line 1: two packets.
    const auto data = byte_list({2, 3, 7, 253, 1, 2, 3, 2, 2, 9, 0xFC, 4, 5, 6, 8});
    ASSERT_TRUE(decode_clip_byte_run(data.data(), data.size(), board.target));
    const uint8_t line0[] = {7, 7, 7, 1, 2, 3};
    const uint8_t line1[] = {9, 9, 4, 5, 6, 8};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(board.at(x, 0), line0[x]);
        EXPECT_EQ(board.at(x, 1), line1[x]);
    }
    EXPECT_EQ(board.buffer[50 * 640 + 100], 7);   // the clip's first pixel at y * 640 + x
    EXPECT_EQ(board.outside_changes(), 0);

    const struct {
        const char* what;
        std::vector<uint8_t> data;
    } bad[] = {
        {"repeat past the width", byte_list({1, 7, 1, 0, 0})},
        {"literal past the width", byte_list({1, 249, 1, 2, 3, 4, 5, 6, 7})},
        {"packets past the data", byte_list({3, 2, 1})},
        {"a line missing", byte_list({1, 6, 1})},
    };
    for (const auto& b : bad) {
        Board fresh(634, 478, 6, 2);   // against the buffer's last bytes
        EXPECT_FALSE(decode_clip_byte_run(b.data.data(), b.data.size(), fresh.target)) << b.what;
        EXPECT_EQ(fresh.outside_changes(), 0) << b.what;
    }
}

TEST(FlcDecoders, WordDeltaSkipsLinesSetsLastPixelsAndRejectsOverruns) {
    Board board(10, 10, 7, 6);
    std::fill(board.buffer.begin(), board.buffer.end(), 0xEE);
    // Two coded lines: skip 2 lines, then line 2: last pixel 0x33, one packet
    // (skip 2, copy 1 word 0x0201); then skip 1 line; line 4: one packet
    // (skip 0, repeat 3 x word 0x0605).
    const auto data = byte_list({0xFE, 0xFF, 0x33, 0x80, 1, 0, 2, 1, 1, 2, 0xFF, 0xFF, 1, 0, 0, 0xFD, 5, 6});
    ASSERT_TRUE(decode_clip_word_delta(data.data(), data.size(), board.target, 0, 2));
    EXPECT_EQ(board.at(6, 2), 0x33);
    EXPECT_EQ(board.at(2, 2), 1);
    EXPECT_EQ(board.at(3, 2), 2);
    EXPECT_EQ(board.at(0, 2), 0xEE);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(board.at(x, 4), x % 2 ? 6 : 5);
    EXPECT_EQ(board.at(6, 4), 0xEE);
    for (int x = 0; x < 7; ++x) EXPECT_EQ(board.at(x, 3), 0xEE);
    EXPECT_EQ(board.outside_changes(), 0);

    const struct {
        const char* what;
        std::vector<uint8_t> data;
        int lines;
    } bad[] = {
        {"skip past the clip", byte_list({0xF0, 0xFF, 1, 0, 0, 1, 1, 1}), 1},
        {"words past the width", byte_list({1, 0, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1}), 1},
        {"repeat past the width", byte_list({1, 0, 4, 0xFE, 1, 1}), 1},
        {"column skip past the width", byte_list({1, 0, 9, 0}), 1},
        {"more lines than the clip", byte_list({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 7},
        {"data ends inside a packet", byte_list({1, 0, 0, 2, 1}), 1},
        {"undefined opcode", byte_list({0x00, 0x40}), 1},
    };
    for (const auto& b : bad) {
        Board fresh(634, 474, 6, 6);
        EXPECT_FALSE(decode_clip_word_delta(b.data.data(), b.data.size(), fresh.target, 0, b.lines)) << b.what;
        EXPECT_EQ(fresh.outside_changes(), 0) << b.what;
    }
}

TEST(FlcDecoders, ByteDeltaCopiesAndRepeats) {
    Board board(0, 0, 8, 4);
    // Line 1: two packets: skip 1, copy 2 (3, 4); skip 2, repeat 3 x 9.
    const auto data = byte_list({2, 1, 2, 3, 4, 2, 0xFD, 9});
    ASSERT_TRUE(decode_clip_byte_delta(data.data(), data.size(), board.target, 1, 1));
    const int expect[] = {0xEE, 3, 4, 0xEE, 0xEE, 9, 9, 9};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(board.at(x, 1), expect[x]);
    EXPECT_EQ(board.outside_changes(), 0);
    Board edge(632, 476, 8, 4);
    const auto over = byte_list({1, 6, 0xFD, 9});
    EXPECT_FALSE(decode_clip_byte_delta(over.data(), over.size(), edge.target, 0, 1));
    EXPECT_FALSE(decode_clip_byte_delta(data.data(), data.size(), edge.target, 4, 1));
    EXPECT_EQ(edge.outside_changes(), 0);
}

TEST(FlcClip, GeneratedClipPlaysItsFramesThenEnds) {
    HeadlessPlatform run;
    const int w = 61, h = 40, count = 10;   // an odd width uses the last-pixel opcode
    save(run.dir, "test.flc", make_clip_file(w, h, count));
    const auto frames = make_frames(w, h, count);
    std::memset(g_work_buffer, 0xEE, kScreenBytes);
    ScreenElement& e = g_screen_elements[5];
    e = ScreenElement{};
    e.x = 100;
    e.y = 50;
    e.value = 7;
    ASSERT_TRUE(open_flic("FLC\\TEST.FLC", &e));
    EXPECT_EQ(e.width, w);
    EXPECT_EQ(e.height, h);
    EXPECT_EQ(e.frame_count, count);
    EXPECT_EQ(e.opaque, 1);
    EXPECT_EQ(e.value, 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (int f = 0; f < count; ++f) {
            ASSERT_EQ(decode_next_flic_frame(), 1) << "frame " << f;
            EXPECT_TRUE(clip_matches(frames[f], 100, 50, w, h)) << "frame " << f;
        }
        // The ring frame brings back the first frame and ends the clip.
        EXPECT_EQ(decode_next_flic_frame(), 0);
        EXPECT_TRUE(clip_matches(frames[0], 100, 50, w, h));
        EXPECT_EQ(decode_next_flic_frame(), 0);
        rewind_flic();
        EXPECT_EQ(g_flic_frame, 0);
    }
    EXPECT_EQ(g_work_buffer[50 * 640 + 99], 0xEE);
    EXPECT_EQ(g_work_buffer[50 * 640 + 100 + w], 0xEE);
    close_flic();
    EXPECT_FALSE(flic_is_open());
    EXPECT_EQ(decode_next_flic_frame(), 0);
    // Missing files open nothing.
    EXPECT_FALSE(open_flic("FLC\\NONE.FLC", &e));
    EXPECT_EQ(decode_next_flic_frame(), 0);
}

TEST(FlcClip, CopyChunkEndsOnlyItsOwnClip) {
    HeadlessPlatform run;
    // A clip whose second frame holds a copy chunk.
    std::vector<uint8_t> copy = make_clip_file(16, 8, 3);
    const size_t second = frame_offset(copy, 1);
    copy.resize(second);
    append_frame(copy, {{16, std::vector<uint8_t>(16 * 8, 1)}});
    append_frame(copy, {});
    save(run.dir, "copy.flc", copy);
    save(run.dir, "plain.flc", make_clip_file(16, 8, 3));
    ASSERT_TRUE(open_flic_at("FLC\\copy.flc", g_work_buffer, 0, 0));
    EXPECT_EQ(decode_next_flic_frame(), 1);
    EXPECT_EQ(decode_next_flic_frame(), 0);
    EXPECT_EQ(g_flic_end, 1);
    // Rewinding clears the end mark: the clip plays its first frame again.
    rewind_flic();
    EXPECT_EQ(decode_next_flic_frame(), 1);
    EXPECT_EQ(decode_next_flic_frame(), 0);
    // A later clip is not cut short by the earlier one's end mark, and the
    // second open replaces the first.
    ASSERT_TRUE(open_flic_at("FLC\\plain.flc", g_work_buffer, 0, 0));
    EXPECT_EQ(g_flic_end, 0);
    EXPECT_EQ(flic_frame_count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(decode_next_flic_frame(), 1);
    EXPECT_EQ(decode_next_flic_frame(), 0);
}

TEST(FlcClip, OtherChunksAreSkippedAndBlackClearsTheDisplayOnly) {
    HeadlessPlatform run;
    plat::set_mode(plat::Mode::Vga640);
    std::memset(plat::display_memory(), 5, plat::kScreenBytes);
    std::memset(g_work_buffer, 0xEE, kScreenBytes);
    std::vector<uint8_t> file = clip_header(4, 2, 2);
    // A prefix chunk before frame 1.
    std::vector<uint8_t> prefix(16 + 10, 0);
    plat::put_le32(prefix.data(), static_cast<int32_t>(prefix.size()));
    plat::put_le16(prefix.data() + 4, 0xF100);
    file.insert(file.end(), prefix.begin(), prefix.end());
    // Frame 1: colours (ignored), a stamp and an unknown chunk (skipped), the
    // picture, a black chunk.
    append_frame(file, {{4, byte_list({1, 0, 0, 0})},
                        {18, byte_list({1, 2, 3, 4})},
                        {99, byte_list({5, 6})},
                        {15, byte_list({1, 4, 7, 1, 0xFC, 1, 2, 3, 4})},
                        {13, {}}});
    // Frame 2: a byte delta of line 1.
    append_frame(file, {{12, byte_list({1, 0, 1, 0, 1, 2, 0xFE, 8})}});
    append_frame(file, {});
    save(run.dir, "mixed.flc", file);
    const uint8_t palette_before = plat::dac()[3];
    ASSERT_TRUE(open_flic_at("FLC\\mixed.flc", g_work_buffer, 2, 3));
    EXPECT_EQ(decode_next_flic_frame(), 1);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(g_work_buffer[3 * 640 + 2 + x], 7);
        EXPECT_EQ(g_work_buffer[4 * 640 + 2 + x], x + 1);
    }
    EXPECT_EQ(plat::display_memory()[1000], 0);
    EXPECT_EQ(plat::dac()[3], palette_before);
    EXPECT_EQ(decode_next_flic_frame(), 1);
    EXPECT_EQ(g_work_buffer[4 * 640 + 2 + 1], 2);
    EXPECT_EQ(g_work_buffer[4 * 640 + 2 + 2], 8);
    EXPECT_EQ(g_work_buffer[4 * 640 + 2 + 3], 8);
    EXPECT_EQ(decode_next_flic_frame(), 0);
}

TEST(FlcClip, DamagedClipsEndCleanly) {
    HeadlessPlatform run;
    const std::vector<uint8_t> good = make_clip_file(32, 16, 4);
    const size_t first = frame_offset(good, 0);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int frames_before_end;
    };
    std::vector<Case> cases;
    {
        // A chunk larger than the clip's buffer (16 x 640 + 32).
        std::vector<uint8_t> f = clip_header(32, 16, 2);
        append_frame(f, {{15, std::vector<uint8_t>(16 * 640 + 33, 0)}});
        cases.push_back({"chunk larger than the buffer", f, 0});
    }
    {
        std::vector<uint8_t> f = good;
        plat::put_le32(&f[first + 16], 0x7FFFFFF0);   // first chunk's size
        cases.push_back({"chunk size past the frame", f, 0});
    }
    {
        std::vector<uint8_t> f = good;
        plat::put_le32(&f[first], 0x7FFFFFF0);   // frame size
        cases.push_back({"frame size past the file", f, 0});
    }
    {
        std::vector<uint8_t> f = clip_header(32, 16, 2);
        append_frame(f, {{12, byte_list({0x01, 0x80, 1, 0, 0})}});
        cases.push_back({"byte-delta skip above 8000h", f, 0});
    }
    {
        std::vector<uint8_t> f = clip_header(32, 16, 2);
        append_frame(f, {{12, byte_list({15, 0, 2, 0, 0, 0})}});
        cases.push_back({"byte delta past the last line", f, 0});
    }
    {
        std::vector<uint8_t> f = clip_header(32, 16, 2);
        append_frame(f, {{7, byte_list({1, 0, 0xF0, 0xFF, 0, 0})}});
        cases.push_back({"word-delta skip past the frame", f, 0});
    }
    {
        std::vector<uint8_t> f = clip_header(32, 16, 2);
        append_frame(f, {{15, byte_list({1, 40, 1})}});
        cases.push_back({"byte run past the width", f, 0});
    }
    {
        std::vector<uint8_t> f = good;
        f[first + 6] = 9;   // more chunks than the frame holds
        cases.push_back({"chunk count past the frame", f, 0});
    }
    for (const Case& c : cases) {
        save(run.dir, "bad.flc", c.file);
        std::memset(g_work_buffer, 0xEE, kScreenBytes);
        ASSERT_TRUE(open_flic_at("FLC\\bad.flc", g_work_buffer, 608, 464)) << c.what;
        for (int i = 0; i < c.frames_before_end; ++i) EXPECT_EQ(decode_next_flic_frame(), 1) << c.what;
        EXPECT_EQ(decode_next_flic_frame(), 0) << c.what;
        EXPECT_EQ(g_flic_end, 1) << c.what;
        EXPECT_EQ(decode_next_flic_frame(), 0) << c.what;
    }
    // Every cut of a good clip ends cleanly; each whole frame before the cut plays.
    for (size_t cut = 0; cut < good.size(); cut += 7) {
        save(run.dir, "cut.flc", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)));
        if (!open_flic_at("FLC\\cut.flc", g_work_buffer, 608, 464)) {
            EXPECT_LT(cut, 128u);
            continue;
        }
        int frames = 0;
        while (decode_next_flic_frame() == 1) ASSERT_LE(++frames, 4);
        EXPECT_EQ(frames, [&] {
            int whole = 0;
            for (int n = 0; n < 4 && frame_offset(good, n + 1) <= cut; ++n) ++whole;
            return whole;
        }());
    }
    // Random damage anywhere in a clip: it plays, or ends early, never more.
    random_seed(11);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<uint8_t> f = good;
        for (int k = 0; k < 1 + trial % 4; ++k)
            f[static_cast<size_t>(random_range(128, static_cast<int32_t>(f.size()) - 1))] =
                static_cast<uint8_t>(random_range(0, 255));
        save(run.dir, "noise.flc", f);
        ASSERT_TRUE(open_flic_at("FLC\\noise.flc", g_work_buffer, 608, 464));
        int frames = 0;
        while (decode_next_flic_frame() == 1) ASSERT_LE(++frames, 4);
    }
    // Headers that cannot be shown at their place, or are not clips.
    std::vector<uint8_t> not_clip = good;
    not_clip[4] = 0;
    save(run.dir, "odd.flc", not_clip);
    EXPECT_FALSE(open_flic_at("FLC\\odd.flc", g_work_buffer, 0, 0));
    save(run.dir, "odd.flc", good);
    EXPECT_FALSE(open_flic_at("FLC\\odd.flc", g_work_buffer, 609, 0));
    EXPECT_FALSE(open_flic_at("FLC\\odd.flc", g_work_buffer, 0, 465));
    EXPECT_FALSE(flic_is_open());
}
