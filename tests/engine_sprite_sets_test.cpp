/*
 * Loads sprite sets from resource bytes into screen elements and checks what the loaders leave
 * behind. The writers encode each set as a header followed by one size-prefixed block per frame,
 * either opaque (raw pixels) or coded (colour 0 written as skips), and the fixture places those
 * bytes at an offset of the main resource file or in a named file. The loaders fill an element's
 * frames, frame_sizes and frame_owned from a given first index, and the free functions must
 * release only owned blocks, each block once. Malformed sets and oversized cursors end the program
 * with exit code 1 and a message naming the file offset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/global_sprites.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "engine_resource_fixture.h"

namespace {

// n frames of w x h whose pixels tell frame, row and column apart; pixels
// of colour 0 where (x + y + f) % 5 == 0.
std::vector<writers::Bytes> numbered_frames(int n, int w, int h) {
    std::vector<writers::Bytes> frames;
    for (int f = 0; f < n; ++f) {
        writers::Bytes p(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p[y * w + x] = (x + y + f) % 5 == 0 ? 0 : static_cast<uint8_t>(1 + (f * 31 + y * w + x) % 250);
        frames.push_back(p);
    }
    return frames;
}

// The elements live in the global g_screen_elements array and keep their state from test to test,
// so each test resets the slot it uses.
void clear_element(ScreenElement& e) { e = ScreenElement{}; }

} // namespace

TEST(SpriteSets, RawAndCodedSetsDrawWhatTheWriterWrote) {
    ResourceFixture fx;
    auto frames = numbered_frames(3, 13, 7);
    // The same frames are stored twice: opaque at 0x100, and coded with skips at 0x800, so one
    // loop can check both kinds.
    fx.put(0x100, writers::encode_sprite_set_pixels(true, 13, 7, frames));
    fx.put(0x800, writers::encode_sprite_set_pixels(false, 13, 7, frames));
    for (bool opaque : {true, false}) {
        ScreenElement& e = g_screen_elements[5];
        clear_element(e);
        // Set before loading so the later checks can tell which loader clears the mark:
        // load_sprite_set keeps it, load_sprite_set_from resets it to 0.
        e.clipped = 1;
        load_sprite_set(e, opaque ? 0x100 : 0x800, 0);
        EXPECT_EQ(e.opaque, opaque ? 1 : 0);
        EXPECT_EQ(e.width, 13);
        EXPECT_EQ(e.height, 7);
        EXPECT_EQ(e.frame_count, 3);
        EXPECT_EQ(e.clipped, 1);   // the plain loader leaves the mark
        for (int f = 1; f <= 3; ++f) {
            // Filling with 0xEE lets a skipped pixel show through: a coded set leaves the
            // background under colour 0, while a raw set writes its 0 itself.
            std::memset(g_work_buffer, 0xEE, kScreenBytes);
            e.frame = f;
            // The offset is a byte index into the 640-wide buffer: 20 * 640 + 30 = 12830 puts the
            // frame's top-left corner at row 20, column 30.
            e.offset = 20 * 640 + 30;
            draw_element(g_work_buffer, e);
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 13; ++x) {
                    uint8_t v = frames[f - 1][y * 13 + x];
                    uint8_t expected = v == 0 && !opaque ? 0xEE : v;
                    ASSERT_EQ(g_work_buffer[(20 + y) * 640 + 30 + x], expected) << f << " " << x << "," << y;
                }
            // Frames are indexed from 1; each frame the loader allocated is marked as the
            // element's own.
            EXPECT_TRUE(e.frame_owned[f]);
        }
        // A second load replaces the frames the element owns.
        load_sprite_set_from(e, g_resource_files[4], opaque ? 0x100 : 0x800, 0);
        EXPECT_EQ(e.clipped, 0);
        // Frees every element's owned frames, so the second pass of the loop starts with nothing
        // left from the first.
        free_all_screen_element_frames();
    }
}

TEST(SpriteSets, SetsLargerThanTheFirstReadLoadWhole) {
    ResourceFixture fx;
    // Raw and coded sets past the first read, one of them followed by the
    // next entry's bytes, which the set must not take.
    for (bool opaque : {true, false}) {
        auto frames = numbered_frames(4, 190, 130);
        writers::Bytes set = writers::encode_sprite_set_pixels(opaque, 190, 130, frames);
        // Guards the case itself: with 4 frames of 190 x 130 pixels the set must exceed 64 KiB, or
        // the test would not reach a second read.
        ASSERT_GT(set.size(), 64u * 1024);
        fx.put(0x400, set);
        // 5000 bytes of 0xAB placed right after the set; a loader that read past the set's end
        // would pull them into its last frame.
        fx.put(static_cast<uint32_t>(0x400 + set.size()), writers::Bytes(5000, 0xAB));
        ScreenElement e{};
        load_sprite_set(e, 0x400, 0);
        ASSERT_EQ(e.frame_count, 4);
        const writers::Bytes again = writers::encode_sprite_set_pixels(opaque, 190, 130, frames);
        // The set's header takes 16 bytes (the frame count sits in bytes 12..15); after it each
        // frame is a little-endian 32-bit size followed by that many bytes.
        size_t at = 16;
        for (int f = 1; f <= 4; ++f) {
            // Assembles the little-endian size, e.g. bytes 10 27 00 00 give 0x2710 = 10000.
            const int32_t size = static_cast<int32_t>(again[at] | again[at + 1] << 8 | again[at + 2] << 16 | again[at + 3] << 24);
            at += 4;
            ASSERT_EQ(e.frame_sizes[f], size) << opaque << " " << f;
            EXPECT_EQ(std::memcmp(e.frames[f], again.data() + at, static_cast<size_t>(size)), 0) << opaque << " " << f;
            at += static_cast<size_t>(size);
        }
        // Passing kMaxElementFrames frees every frame slot the element has.
        free_element_frames(e, kMaxElementFrames);
    }
}

TEST(SpriteSets, ASetReadAfterALongerOneTakesOnlyItsOwnBytes) {
    // The sets' bytes pass through one buffer that outlives each load: what a
    // longer set left in it must neither fill a shorter one's frames nor stand
    // in for the bytes a cut set lacks (here the very bytes it lacks).
    ResourceFixture fx;
    const writers::Bytes whole = writers::encode_sprite_set_pixels(true, 200, 150, numbered_frames(3, 200, 150));
    const auto small_frames = numbered_frames(2, 6, 5);
    fx.put(0, whole, "WHOLE.RSC");
    // CUT lacks only the final byte; CUTFIRST keeps 9000 bytes, which ends inside the first frame,
    // since an opaque 200 x 150 frame needs 16 + 4 + 30000 bytes to be whole.
    fx.put(0, writers::Bytes(whole.begin(), whole.end() - 1), "CUT.RSC");
    fx.put(0, writers::Bytes(whole.begin(), whole.begin() + 9000), "CUTFIRST.RSC");
    fx.put(0, writers::encode_sprite_set_pixels(false, 6, 5, small_frames), "SMALL.RSC");
    ScreenElement e{};
    load_sprite_set_from(e, "WHOLE.RSC", 0, 0);
    load_sprite_set_from(e, "SMALL.RSC", 0, 0);
    ASSERT_EQ(e.frame_count, 2);
    // WHOLE had three frames; the two-frame load must not leave the third one behind.
    EXPECT_EQ(e.frames[3], nullptr);
    for (int f = 1; f <= 2; ++f) {
        std::memset(g_work_buffer, 0xEE, kScreenBytes);
        e.frame = f;
        e.offset = 0;
        draw_element(g_work_buffer, e);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                const uint8_t v = small_frames[f - 1][y * 6 + x];
                // Offset 0 puts the frame's top-left corner at the buffer's start; rows are 640
                // bytes apart.
                ASSERT_EQ(g_work_buffer[y * 640 + x], v == 0 ? 0xEE : v) << f << " " << x << "," << y;
            }
    }
    free_element_frames(e, kMaxElementFrames);
    // Each case runs in a child process: loading WHOLE first leaves in the shared buffer exactly
    // the bytes the cut file lacks, yet the cut load must still end with exit code 1 and the
    // short-frame message.
    for (const char* cut : {"CUT.RSC", "CUTFIRST.RSC"})
        EXPECT_EXIT(
            {
                ScreenElement w{};
                load_sprite_set_from(w, "WHOLE.RSC", 0, 0);
                load_sprite_set_from(w, cut, 0, 0);
            },
            testing::ExitedWithCode(1), "at offset 0x0: sprite frame ends early")
            << cut;
}

TEST(SpriteSets, FramesGoAfterFirstAndTheRestIsCleared) {
    ResourceFixture fx;
    fx.put(0x100, writers::encode_sprite_set_pixels(false, 4, 4, numbered_frames(3, 4, 4)));
    ScreenElement& e = g_screen_elements[7];
    clear_element(e);
    uint8_t kept[1] = {1};
    // kept is a stack array; if the loader treated these pointers as its own and freed them, the
    // run would fail.
    for (int i = 1; i <= kMaxElementFrames; ++i) e.frames[i] = kept;   // borrowed, never freed
    // First index 18: the set's three frames go to slots 19, 20 and 21.
    load_sprite_set(e, 0x100, 18);
    EXPECT_EQ(e.frame_count, 3);
    // Slots up to the first index are left as they were.
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(e.frames[i], kept);
    for (int i = 19; i <= 21; ++i) {
        EXPECT_NE(e.frames[i], nullptr);
        EXPECT_NE(e.frames[i], kept);
        EXPECT_GT(e.frame_sizes[i], 0);
    }
    // Slots past the new frames are cleared to nullptr without being freed, since kept was never
    // owned.
    for (int i = 22; i <= kMaxElementFrames; ++i) EXPECT_EQ(e.frames[i], nullptr);
    free_element_frames(e, kMaxElementFrames);
}

TEST(SpriteSets, ASetLoadedAgainFreesTheFramesItReplaces) {
    // A page that loads its sprites each time it opens: the earlier frames are
    // freed (the sanitizer build reports them if they are only dropped), a
    // borrowed frame is let go but stays its owner's.
    ResourceFixture fx;
    fx.put(0x100, writers::encode_sprite_set_pixels(false, 5, 4, numbered_frames(3, 5, 4)));
    fx.put(0x400, writers::encode_sprite_set_pixels(true, 2, 2, numbered_frames(1, 2, 2)));
    ScreenElement& page = g_screen_elements[11];
    ScreenElement& owner = g_screen_elements[12];
    clear_element(page);
    clear_element(owner);
    load_sprite_set(owner, 0x400, 0);
    for (int round = 0; round < 3; ++round) {
        load_sprite_set(page, 0x100, 0);
        // Slot 4 lies past the page's three frames and points at the owner's block, with
        // frame_owned left at 0.
        page.frames[4] = owner.frames[1];   // borrowed
        // The unpacked loader replaces the frames again and must drop the borrowed pointer in slot
        // 4 without freeing it.
        load_sprite_set_unpacked(page, g_resource_files[0], 0x100, 0);
    }
    EXPECT_EQ(page.frame_count, 3);
    EXPECT_EQ(page.frames[4], nullptr);
    ASSERT_NE(owner.frames[1], nullptr);
    // The owner's block still holds its pixel: for frame 0 at x=1, y=0 numbered_frames gives 1 + 1
    // % 250 = 2.
    EXPECT_EQ(owner.frames[1][1], numbered_frames(1, 2, 2)[0][1]);
    // Frees the frames of elements 11 through 12 in one call.
    free_screen_element_frames_range(11, 12);
}

TEST(SpriteSets, UnpackedFramesForClipPlacement) {
    ResourceFixture fx;
    // Coded row 05 00 04 09 of width 6.
    fx.put(0x100, writers::encode_sprite_set(false, 6, 1, {{0x05, 0x00, 0x04, 0x09}}));
    // A raw set with colour 0 inside: copied as it is, not decoded.
    fx.put(0x200, writers::encode_sprite_set(true, 4, 2, {{7, 0, 200, 9, 0, 0, 0, 3}}));
    // A coded set without any skip stays opaque.
    fx.put(0x300, writers::encode_sprite_set(false, 2, 1, {{4, 5}, {6, 7}}));
    // Each case gives the set's offset, the bytes expected in the first loaded frame, the opaque
    // flag the loader should report and the number of frames in the set.
    struct Case {
        uint32_t offset;
        std::vector<uint8_t> first_frame;
        int32_t opaque;
        int32_t frames;
    } cases[] = {
        {0x100, {5, 0, 0, 0, 0, 9}, 0, 1},
        {0x200, {7, 0, 200, 9, 0, 0, 0, 3}, 1, 1},
        {0x300, {4, 5}, 1, 2},
    };
    for (const Case& c : cases) {
        ScreenElement& e = g_screen_elements[9];
        clear_element(e);
        // With first index 2 the set's first frame lands in slot 3 and frame_count counts the two
        // slots before it.
        load_sprite_set_unpacked(e, g_resource_files[0], c.offset, 2);
        // The unpacked loader marks the element as clipped, unlike load_sprite_set.
        EXPECT_EQ(e.clipped, 1);
        EXPECT_EQ(e.opaque, c.opaque) << std::hex << c.offset;
        EXPECT_EQ(e.frame_count, c.frames + 2);
        ASSERT_NE(e.frames[3], nullptr);
        EXPECT_EQ(std::vector<uint8_t>(e.frames[3], e.frames[3] + c.first_frame.size()), c.first_frame);
        EXPECT_TRUE(e.frame_owned[3]);
        free_all_screen_element_frames();
    }
}

TEST(SpriteSets, SharedBlocksAreFreedOnce) {
    ResourceFixture fx;
    fx.put(0x100, writers::encode_sprite_set_pixels(true, 3, 3, numbered_frames(2, 3, 3)));
    ScreenElement& owner = g_screen_elements[1];
    ScreenElement& borrower = g_screen_elements[2];
    clear_element(owner);
    clear_element(borrower);
    load_sprite_set(owner, 0x100, 0);
    // The borrower points at the owner's second frame but does not own it.
    borrower.frames[1] = owner.frames[2];   // borrowed: frame_owned stays 0
    // Even a block that two elements both claim is freed once (the sanitizer
    // build would see a second free).
    ScreenElement& claimer = g_screen_elements[3];
    clear_element(claimer);
    // A second element points at the owner's first frame and also marks it owned, so two elements
    // claim one block.
    claimer.frames[4] = owner.frames[1];
    claimer.frame_owned[4] = 1;
    // Must free the shared block only once and leave every pointer of all three elements nullptr,
    // the borrower's included.
    free_all_screen_element_frames();
    for (ScreenElement* e : {&owner, &borrower, &claimer})
        for (int i = 1; i <= kMaxElementFrames; ++i) EXPECT_EQ(e->frames[i], nullptr);

    load_sprite_set(owner, 0x100, 0);
    borrower.frames[1] = owner.frames[1];
    owner.hidden = kHiddenNoMessages;
    // Frees the owner's first two frame slots; the call also resets hidden to 0.
    free_element_frames(owner, 2);
    EXPECT_EQ(owner.hidden, 0);
    EXPECT_EQ(owner.frames[1], nullptr);
    // Cleared by hand so the range free over elements 1 to 3 meets no pointer to the block just
    // freed.
    borrower.frames[1] = nullptr;
    free_screen_element_frames_range(1, 3);
}

TEST(SpriteSets, MalformedSetsEndTheProgramNamingTheOffset) {
    ResourceFixture fx;
    auto frames = numbered_frames(2, 5, 3);
    writers::Bytes raw = writers::encode_sprite_set_pixels(true, 5, 3, frames);
    writers::Bytes coded = writers::encode_sprite_set_pixels(false, 5, 3, frames);
    // Larger than the first read: the rest comes in a second one.
    writers::Bytes large = writers::encode_sprite_set_pixels(true, 200, 150, numbered_frames(3, 200, 150));
    // Each case gives a label, the file's bytes, the first frame index and the expected message;
    // nullptr means the set must load, with 0 frames.
    struct Case {
        const char* what;
        writers::Bytes bytes;
        int32_t first;
        const char* message;
    } cases[] = {
        {"flag", writers::encode_sprite_set(false, 5, 3, {}), 0, nullptr},
        {"bad flag", [] { auto b = writers::encode_sprite_set(true, 1, 1, {{1}}); b[0] = 2; return b; }(), 0,
         "sprite set with opaque flag 2"},
        {"zero width", writers::encode_sprite_set(true, 0, 3, {}), 0, "sprite set of 0 x 3 pixels"},
        {"too many frames", writers::encode_sprite_set_pixels(true, 1, 1, std::vector<writers::Bytes>(10, {1})), 90,
         "sprite set of 10 frames does not fit an element from frame 91"},
        // first + count would overflow: the check must not add them.
        {"frame count near 2^31 behind the cursor shapes",
         [] {
             // Starts from 90 one-pixel frames and overwrites the frame count in bytes 12..15 with
             // 0x7FFFFFF0 = 2147483632; with first index 18 the sum 2147483650 exceeds INT32_MAX.
             auto b = writers::encode_sprite_set_pixels(true, 1, 1, std::vector<writers::Bytes>(90, {1}));
             b[12] = 0xF0, b[13] = 0xFF, b[14] = 0xFF, b[15] = 0x7F;
             return b;
         }(),
         18, "sprite set of 2147483632 frames does not fit an element from frame 19"},
        {"raw frame size", writers::encode_sprite_set(true, 5, 3, {writers::Bytes(14, 1)}), 0,
         "frame 1 of 14 bytes does not suit 5 x 3 raw pixels"},
        {"coded skip across a row", writers::encode_sprite_set(false, 5, 2, {{1, 0, 6, 1, 2, 3, 4}}), 0,
         "frame 1: coded frame skips across a row's end"},
        {"coded frame too short", writers::encode_sprite_set(false, 5, 2, {{1, 2, 3, 4, 5, 6}}), 0,
         "frame 1: coded frame ends early"},
        {"coded frame too long", writers::encode_sprite_set(false, 2, 1, {{1, 2, 3}}), 0,
         "frame 1: coded frame longer than its rows"},
        {"cut file", writers::Bytes(raw.begin(), raw.end() - 4), 0, "sprite frame ends early"},
        {"cut large file", writers::Bytes(large.begin(), large.end() - 1), 0, "sprite frame ends early"},
        {"cut header", writers::Bytes(coded.begin(), coded.begin() + 10), 0, "sprite set header ends early"},
    };
    // Each case gets its own file: the first is SETS69632.RSC (0x11000), the next SETS73728.RSC.
    uint32_t offset = 0x10000;
    for (const Case& c : cases) {
        offset += 0x1000;
        std::string name = "SETS" + std::to_string(offset) + ".RSC";
        fx.put(0, c.bytes, name.c_str());
        ScreenElement e{};
        if (c.message == nullptr) {
            // Each file holds its set at offset 0, hence the 0x0 in every expected message.
            load_sprite_set_from(e, name.c_str(), 0, c.first);
            EXPECT_EQ(e.frame_count, 0);
            continue;
        }
        EXPECT_EXIT(load_sprite_set_from(e, name.c_str(), 0, c.first), testing::ExitedWithCode(1),
                    "at offset 0x0: " + std::string(c.message))
            << c.what;
    }
    ScreenElement e{};
    // This test put nothing into the main resource file, so the loader ends the program naming
    // that file and the offset; the pattern is anchored to cover the whole line.
    EXPECT_EXIT(load_sprite_set(e, 0x123456, 0), testing::ExitedWithCode(1),
                "^korvanta: QX_E.RSC at offset 0x123456: the resource file is missing\n$");
}

TEST(SpriteSets, CursorTooLargeToMoveWithinItsSaveAreaIsRefused) {
    // A move saves the union of the old and new place: 2 width x 2 height
    // must fit the 3,844-byte save area, so 31 x 31 is the largest square.
    ResourceFixture fx;
    // Builds an opaque set of n frames, each w x h pixels of colour 3.
    auto set = [](int w, int h, int n) {
        return writers::encode_sprite_set_pixels(true, w, h, std::vector<writers::Bytes>(n, writers::Bytes(w * h, 3)));
    };
    struct Case {
        const char* what;
        writers::Bytes shapes, pointers;
        const char* message;   // nullptr: loads
    } cases[] = {
        {"the game's size", set(16, 20, 18), set(16, 20, 2), nullptr},
        {"largest square", set(31, 31, 18), set(31, 31, 2), nullptr},
        {"a column too wide", set(32, 31, 18), set(32, 31, 2),
         "at offset 0x1000: cursor of 32 x 31 pixels is too large for its 3844-byte save area"},
        // Without shapes the pointers set the size.
        {"large help pointers", set(16, 20, 0), set(40, 40, 2),
         "at offset 0x80000: cursor of 40 x 40 pixels is too large for its 3844-byte save area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fx.put(0x1000, c.shapes);
        fx.put(0x80000, c.pointers);
        ScreenElement& cursor = g_screen_elements[0];
        clear_element(cursor);
        if (c.message == nullptr) {
            // Loads the shapes at 0x1000 and the pointers at 0x80000 into element 0, the cursor.
            load_cursor_frames(0x1000, 0x80000);
            EXPECT_TRUE(cursor_size_fits(cursor.width, cursor.height));
            // Slots 1..18 take the shapes and 19..20 the two pointers, so slot 20 is the last
            // pointer.
            EXPECT_NE(cursor.frames[20], nullptr);
            free_element_frames(cursor, kCursorFrameCount);
            continue;
        }
        // The message names the offset of whichever set decided the size.
        EXPECT_EXIT(load_cursor_frames(0x1000, 0x80000), testing::ExitedWithCode(1), c.message);
    }
}
