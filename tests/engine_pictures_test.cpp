/*
 * Tests the picture path: pictures stored by the resource fixture are decoded by
 * decode_pcx_picture and loaded by show_picture, load_picture and load_picture_nonzero_pixels.
 * Loading a picture also drives screen state: the help file name, the help pointer mode, the
 * hotspot count and whether the turn bar shows. The decoder reports malformed input by returning a
 * problem string, while the loaders end the process with exit code 1 and a line naming the file
 * and offset. Two local helpers build pixel data and hand-made PCX headers, so decoder cases can
 * be given byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/pcx.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine_resource_fixture.h"
#include "platform/display.h"
#include "platform/trace.h"
#include "engine/game_link.h"

namespace {

// Row-major width*height pixels: the left half of each row is one value, (y*3)%256, giving long
// runs, and the right half changes at every x, reaching 0xC0 and above, for example (x*13+y)%256 =
// 64 at x=320, y=0.
std::vector<uint8_t> varied_picture(int width, int height) {
    // Widened to size_t before the multiply, so 640*480 is computed unsigned.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            // Long runs, single pixels and values of C0h and more all occur.
            pixels[y * width + x] = static_cast<uint8_t>(x < width / 2 ? (y * 3) % 256 : (x * 13 + y) % 256);
    return pixels;
}

// A PCX header of w x h with the given bytes per line, then the coded data.
std::vector<uint8_t> pcx_with(int w, int h, int bytes_per_line, std::vector<uint8_t> coded) {
    std::vector<uint8_t> data(kPcxHeaderBytes + coded.size(), 0);
    // PCX header fields: byte 0 is the 0x0A marker, byte 2 selects run-length coding, byte 3 is 8
    // bits per pixel and byte 65 is one plane; the minimum corner stays zero.
    data[0] = 0x0A;
    data[2] = 1;
    data[3] = 8;
    // The maximum corner is stored as w-1 and h-1, little-endian, so a width of 640 becomes 639 =
    // 0x7F, 0x02.
    data[8] = static_cast<uint8_t>(w - 1);
    data[9] = static_cast<uint8_t>((w - 1) >> 8);
    data[10] = static_cast<uint8_t>(h - 1);
    data[11] = static_cast<uint8_t>((h - 1) >> 8);
    data[65] = 1;
    // Only the low byte of bytes per line is written, so the cases here keep it below 256.
    data[66] = static_cast<uint8_t>(bytes_per_line);
    std::copy(coded.begin(), coded.end(), data.begin() + kPcxHeaderBytes);
    return data;
}

// File-scope so that the captureless lambdas in the turn bar test can read them while still
// converting to plain function pointers.
int32_t g_players_left_for_test = 1;
int32_t g_session_for_test = 0;
int32_t g_turns_for_test = 1;

} // namespace

TEST(Pictures, FullPictureDecodesExactlyAndIsNoted) {
    ResourceFixture fx;
    auto pixels = varied_picture(640, 480);
    fx.put_picture(rsc::bank_picture, pixels, 640, 480);
    // Filled with 0xEE first, so any pixel the decoder failed to write shows as a mismatch.
    std::memset(g_work_buffer, 0xEE, kScreenBytes);
    show_picture(g_resource_files[3], rsc::bank_picture);
    EXPECT_EQ(std::memcmp(g_work_buffer, pixels.data(), kScreenBytes), 0);
    EXPECT_EQ(std::memcmp(g_background_buffer, pixels.data(), kScreenBytes), 0);
    EXPECT_EQ(std::memcmp(plat::display_memory(), pixels.data(), kScreenBytes), 0);
    EXPECT_EQ(plat::last_picture(), rsc::bank_picture);
    EXPECT_STREQ(g_help_file_name, "BANK.HLP");
}

// A byte with both top bits set is a count in its low six bits followed by the value to repeat, so
// 0xC5 0x07 gives five 7s and 0xC0 gives none. Bytes beyond the width in each line are dropped,
// even when a run spans them: with 0xC8 and 4 bytes per line, 8 bytes give 3+3 pixels.
TEST(Pictures, RunCodesAndLineLengths) {
    struct Case {
        const char* what;
        int w, h, bytes_per_line;
        std::vector<uint8_t> coded;
        std::vector<uint8_t> expected;   // w x h pixels
    } cases[] = {
        {"run of five", 5, 1, 5, {0xC5, 0x07}, {7, 7, 7, 7, 7}},
        {"single bytes below C0h", 3, 1, 3, {0x3F, 0x01, 0xBF}, {0x3F, 1, 0xBF}},
        {"empty run writes nothing", 2, 1, 2, {0xC0, 0x55, 0x04, 0x05}, {4, 5}},
        {"run carries on into the next line", 3, 2, 3, {0xC4, 0x09, 0x01, 0x02}, {9, 9, 9, 9, 1, 2}},
        {"pad bytes are skipped", 3, 2, 4, {0x01, 0x02, 0x03, 0x2E, 0xC3, 0x04, 0x2E}, {1, 2, 3, 4, 4, 4}},
        {"run over the pad", 3, 2, 4, {0xC8, 0x06}, {6, 6, 6, 6, 6, 6}},
    };
    for (const Case& c : cases) {
        auto data = pcx_with(c.w, c.h, c.bytes_per_line, c.coded);
        std::vector<uint8_t> out(c.expected.size() + 8, 0xAA);
        int32_t w, h;
        const char* problem = decode_pcx_picture(data.data(), data.size(), out.data(), c.expected.size(), w, h);
        ASSERT_EQ(problem, nullptr) << c.what << ": " << problem;
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + c.expected.size()), c.expected) << c.what;
        EXPECT_EQ(out[c.expected.size()], 0xAA) << c.what;
    }
}

// Each case trips one check: 100 zero bytes are shorter than the header, 5 of 8 pixels are coded,
// a count byte has no value after it, lines of 2 bytes are narrower than 4 pixels, and 16 pixels
// are given a capacity of 15.
TEST(Pictures, MalformedPicturesAreRefusedWithoutWritingPastTheBuffer) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        size_t capacity;
        const char* problem;
    } cases[] = {
        {"header cut", std::vector<uint8_t>(100, 0), 64, "picture shorter than its header"},
        {"data ends", pcx_with(4, 2, 4, {0xC4, 0x01, 0x02}), 8, "picture data ends early"},
        {"run byte last", pcx_with(4, 1, 4, {0x01, 0xC3}), 4, "picture data ends early"},
        {"line shorter than the width", pcx_with(4, 1, 2, {0xC4, 0x01}), 4, "bytes per line below the picture width"},
        {"larger than the buffer", pcx_with(4, 4, 4, {0xD0, 0x01}), 15, "picture larger than its buffer"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out(c.capacity);
        int32_t w, h;
        const char* problem = decode_pcx_picture(c.data.data(), c.data.size(), out.data(), out.size(), w, h);
        ASSERT_NE(problem, nullptr) << c.what;
        EXPECT_STREQ(problem, c.problem) << c.what;
    }
    // A 4x2 true-colour picture from the RGB writer is refused, because the decoder takes only
    // 8-bit single-plane data.
    std::vector<uint8_t> rgb(3 * 4 * 2, 9);
    auto true_colour = writers::encode_pcx_rgb(rgb.data(), 4, 2);
    std::vector<uint8_t> out(8);
    int32_t w, h;
    EXPECT_STREQ(decode_pcx_picture(true_colour.data(), true_colour.size(), out.data(), out.size(), w, h),
                 "not an 8-bit single-plane picture");
}

TEST(Pictures, OddWidthsFromTheWriterKeepTheirPitch) {
    ResourceFixture fx;
    auto pixels = varied_picture(37, 11);   // lines padded to 38 bytes
    fx.put_picture(0x1000, pixels, 37, 11);
    std::vector<uint8_t> out(37 * 11);
    load_picture(out.data(), g_resource_files[0], 0x1000, out.size());
    EXPECT_EQ(out, pixels);
}

// Pictures loaded again (a screen entered again and again) come out as
// their entries hold them at that moment: rewritten in place with the same
// size, in another file at the same offset, after more pictures than are
// kept, and refused by a buffer too small for them even after they loaded.
TEST(Pictures, APictureLoadedAgainIsTheOneItsEntryHoldsNow) {
    ResourceFixture fx;
    auto first = varied_picture(64, 40);
    auto second = first;
    std::reverse(second.begin(), second.end());   // same runs, same coded size
    // Both orders must code to the same length, so that the in-place rewrite below really keeps
    // the entry's size.
    ASSERT_EQ(writers::encode_pcx(first.data(), 64, 40).size(), writers::encode_pcx(second.data(), 64, 40).size());
    fx.put_picture(0x1000, first, 64, 40);
    // The same offset in the user resource file holds the reversed picture, so a load must tell
    // the two files apart.
    fx.put_picture(0x1000, second, 64, 40, "USER_E.RSC");
    struct Step {
        const char* what;
        std::vector<uint8_t> write;   // written at 0x1000 of QX_E.RSC before the load, when not empty
        const char* file;
        const std::vector<uint8_t>* expected;
    };
    std::vector<Step> steps = {
        {"first load", {}, "QX_E.RSC", &first},
        {"loaded again", {}, "QX_E.RSC", &first},
        {"the other file's entry at the same offset", {}, "USER_E.RSC", &second},
        {"rewritten in place, same size", second, "QX_E.RSC", &second},
        {"back again", first, "QX_E.RSC", &first},
    };
    for (const Step& s : steps) {
        // A step with bytes rewrites the picture at 0x1000 of the first file before it is loaded.
        if (!s.write.empty()) fx.put_picture(0x1000, s.write, 64, 40);
        std::vector<uint8_t> out(64 * 40 + 4, 0xEE);
        load_picture(out.data(), s.file, 0x1000, out.size());
        EXPECT_TRUE(std::equal(s.expected->begin(), s.expected->end(), out.begin())) << s.what;
        EXPECT_EQ(out[64 * 40], 0xEE) << s.what;
    }
    // More pictures than are kept, each its own, then the first once more.
    for (uint32_t k = 0; k < 6; ++k) {
        // Six 4x4 pictures, each filled with k+1, at 0x4000, 0x4100 and so on, so that any mix-up
        // between them shows in the values.
        std::vector<uint8_t> flat(16, static_cast<uint8_t>(k + 1));
        fx.put_picture(0x4000 + 0x100 * k, flat, 4, 4);
    }
    // The second round loads each of the six again after the other five, so a stale picture would
    // come out wrong.
    for (int round = 0; round < 2; ++round)
        for (uint32_t k = 0; k < 6; ++k) {
            std::vector<uint8_t> out(16);
            load_picture(out.data(), g_resource_files[0], 0x4000 + 0x100 * k, out.size());
            EXPECT_EQ(out, std::vector<uint8_t>(16, static_cast<uint8_t>(k + 1))) << round << "," << k;
        }
    std::vector<uint8_t> out(64 * 40);
    load_picture(out.data(), g_resource_files[0], 0x1000, out.size());
    EXPECT_EQ(out, first);
    // One byte short of 64*40: the load exits with code 1 even though the same entry loaded at
    // full size just before.
    std::vector<uint8_t> small(64 * 40 - 1);
    EXPECT_EXIT(load_picture(small.data(), g_resource_files[0], 0x1000, small.size()), testing::ExitedWithCode(1),
                "QX_E.RSC at offset 0x1000: picture larger than its buffer");
    // Rewritten in place with a smaller picture, its entry shorter than the
    // coded bytes read before it: only its own bytes count.
    fx.put_picture(0x1000, std::vector<uint8_t>(64, 9), 8, 8);
    std::vector<uint8_t> smaller(64 * 40, 0xEE);
    load_picture(smaller.data(), g_resource_files[0], 0x1000, smaller.size());
    EXPECT_EQ(std::vector<uint8_t>(smaller.begin(), smaller.begin() + 65), [] {
        std::vector<uint8_t> v(64, 9);
        v.push_back(0xEE);
        return v;
    }());
}

TEST(Pictures, HelpFileFollowsThePicture) {
    ResourceFixture fx;
    std::vector<uint8_t> flat(16, 3);
    struct Case {
        uint32_t offset;
        const char* help;
    } cases[] = {
        {rsc::bank_picture, "BANK.HLP"},          {rsc::buildings_picture, "GEBAEUDE.HLP"},
        {rsc::buildings_picture_b, "GEBAEUDE.HLP"}, {rsc::assembly_picture_a, "MONTAGE2.HLP"},
        {rsc::assembly_picture_b, "MONTAGE2.HLP"}, {rsc::tactics_picture, "TAKTIK.HLP"},
        {rsc::notebook_picture, "ENOTIZ.HLP"},    {0x1000, "FIA.HLP"},
    };
    // Each offset is given a 4x4 flat picture.
    for (const Case& c : cases) fx.put_picture(c.offset, flat, 4, 4);
    g_help_pointer_mode = 1;
    for (const Case& c : cases) {
        std::vector<uint8_t> out(16);
        load_picture(out.data(), g_resource_files[0], c.offset, out.size());
        EXPECT_STREQ(g_help_file_name, c.help) << std::hex << c.offset;
        EXPECT_EQ(g_help_pointer_mode, 0);
    }
    // find_picture_help_name gives the base name without ".HLP" and nullptr for an unlisted
    // offset, although load_picture still names "FIA.HLP" for that offset.
    EXPECT_EQ(find_picture_help_name(rsc::bank_picture), std::string("BANK"));
    EXPECT_EQ(find_picture_help_name(0x1000), nullptr);
}

// A mask or map a screen loads beside its picture keeps the screen's help;
// a screen without help (the engine bench) gets none, not the default's.
TEST(Pictures, ArtBesideAScreenKeepsItsHelpAndAScreenWithoutHelpHasNone) {
    ResourceFixture fx;
    std::vector<uint8_t> flat(16, 3);
    for (const uint32_t offset : {rsc::buildings_picture, rsc::buildings_site_map, rsc::advert_area_mask, rsc::bench_picture})
        fx.put_picture(offset, flat, 4, 4);
    std::vector<uint8_t> out(16);
    const struct {
        uint32_t offset;
        const char* help;
    } steps[] = {{rsc::buildings_picture, "GEBAEUDE.HLP"},
                 {rsc::buildings_site_map, "GEBAEUDE.HLP"},
                 {rsc::advert_area_mask, "GEBAEUDE.HLP"},
                 {rsc::bench_picture, "DUMMY.HLP"}};
    // The order matters: the site map and the mask are loaded after the buildings picture and keep
    // its help, while the bench picture switches to "DUMMY.HLP".
    for (const auto& s : steps) {
        load_picture(out.data(), g_resource_files[0], s.offset, out.size());
        EXPECT_STREQ(g_help_file_name, s.help) << std::hex << s.offset;
    }
    // The bench screen leaves no help hotspots.
    EXPECT_EQ(g_help_hotspot_count, 0);
}

// With several players left the bar shows outside the shared sessions, but
// not where there are no turns (a weekend only one of them travelled to).
TEST(Pictures, TurnBarShowsWithSeveralPlayersOutsideSessionsFourAndSix) {
    ResourceFixture fx;
    std::vector<uint8_t> flat(16, 3);
    fx.put_picture(0x1000, flat, 4, 4);
    // The game questions are pointed at the file-scope values, which each case sets before it
    // loads a picture.
    g_game_questions.players_left = [] { return g_players_left_for_test; };
    g_game_questions.weekend_session = [] { return g_session_for_test; };
    int32_t (*const kept_allowed)() = g_game_questions.turn_bar_allowed;
    g_game_questions.turn_bar_allowed = [] { return g_turns_for_test; };
    struct Case {
        int32_t players_left, session, turns, shown_before, shown_after;
    } cases[] = {{1, 0, 1, 0, 0}, {1, 0, 1, 1, 1}, {2, 0, 1, 0, 1}, {2, 3, 1, 0, 1}, {2, 4, 1, 1, 0},
                 {3, 6, 1, 1, 0}, {2, 5, 1, 0, 1}, {2, 1, 0, 1, 0}, {3, 5, 0, 0, 0}};
    // Traced from the cases: with one player left the bar keeps whatever state it had before; with
    // several it shows unless the session is 4 or 6 or no turns are allowed, as in {2,4,1,1,0} and
    // {2,1,0,1,0}.
    for (const Case& c : cases) {
        g_players_left_for_test = c.players_left;
        g_session_for_test = c.session;
        g_turns_for_test = c.turns;
        g_turn_bar_shown = c.shown_before;
        std::vector<uint8_t> out(16);
        load_picture(out.data(), g_resource_files[0], 0x1000, out.size());
        EXPECT_EQ(g_turn_bar_shown, c.shown_after) << c.players_left << "," << c.session << "," << c.turns;
    }
    g_game_questions.turn_bar_allowed = kept_allowed;
}

// The picture is zero apart from a 7x5 block at x=200, y=100 that holds 1 to 35 in row order; its
// non-zero pixels must come out packed in scan order.
TEST(Pictures, NonZeroPixelsComeOutPacked) {
    ResourceFixture fx;
    std::vector<uint8_t> pixels(kScreenBytes, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) pixels[(100 + y) * 640 + 200 + x] = static_cast<uint8_t>(1 + y * 7 + x);
    fx.put_picture(0x2000, pixels, 640, 480);
    std::vector<uint8_t> bitmap(35, 0);
    plat::note_picture(0x99);
    load_picture_nonzero_pixels(bitmap.data(), bitmap.size(), g_resource_files[0], 0x2000);
    for (int i = 0; i < 35; ++i) EXPECT_EQ(bitmap[i], i + 1);
    EXPECT_EQ(plat::last_picture(), 0x99u);   // no screen picture, no help change

    // A capacity of 34 is one short of the 35 non-zero pixels, so the load exits with code 1.
    std::vector<uint8_t> small(34);
    EXPECT_EXIT(load_picture_nonzero_pixels(small.data(), small.size(), g_resource_files[0], 0x2000),
                testing::ExitedWithCode(1), "QX_E.RSC at offset 0x2000: picture has more non-zero pixels");
}

TEST(Resources, RawEntriesAndTheFatalLine) {
    ResourceFixture fx;
    writers::Bytes block = {1, 2, 3, 4, 5};
    fx.put_entry(0x40, block, "USER_E.RSC");
    uint8_t out[8] = {};
    // A capacity of 8 for a 5-byte entry: only 5 bytes are copied, so out[5] stays 0.
    load_raw_resource_entry(out, sizeof out, g_resource_files[kUserResourceFile], 0x40);
    EXPECT_EQ(std::memcmp(out, block.data(), 5), 0);
    EXPECT_EQ(out[5], 0);

    // The anchored pattern pins the whole line: the program name, then the file, the offset and
    // the problem, ending in a newline.
    EXPECT_EXIT(load_raw_resource_entry(out, 4, g_resource_files[kUserResourceFile], 0x40), testing::ExitedWithCode(1),
                "^korvanta: USER_E.RSC at offset 0x40: raw entry of 5 bytes, expected 0 to 4\n$");
    // No origin resource file was put in place by the fixture, so the load reports it missing.
    EXPECT_EXIT(load_raw_resource_entry(out, 8, g_resource_files[kOriginResourceFile], 0x40),
                testing::ExitedWithCode(1), "^korvanta: ORIGIN_E.RSC at offset 0x40: the resource file is missing\n$");
    // Nothing was written at 0x80, so the entry runs out before its bytes.
    EXPECT_EXIT(load_raw_resource_entry(out, 8, g_resource_files[kUserResourceFile], 0x80), testing::ExitedWithCode(1),
                "USER_E.RSC at offset 0x80: raw ends early");
    // A size word that promises more than the file holds.
    fx.put(0x100, {0x10, 0, 0, 0, 1, 2}, "USER_E.RSC");
    EXPECT_EXIT(load_raw_resource_entry(out, 64, g_resource_files[kUserResourceFile], 0x100),
                testing::ExitedWithCode(1), "USER_E.RSC at offset 0x100: raw ends early");
    // A size word of all ones is read as the signed value -1 and refused.
    fx.put(0x200, {0xFF, 0xFF, 0xFF, 0xFF}, "USER_E.RSC");
    EXPECT_EXIT(load_raw_resource_entry(out, 64, g_resource_files[kUserResourceFile], 0x200),
                testing::ExitedWithCode(1), "raw entry of -1 bytes");
}

TEST(Resources, BrokenPictureEntriesEndTheProgramWithTheirOffset) {
    ResourceFixture fx;
    // A 4x2 picture with only 4 of its 8 pixels coded.
    auto data = pcx_with(4, 2, 4, {0xC4, 0x01});
    fx.put_entry(0x300, data);
    std::vector<uint8_t> out(8);
    EXPECT_EXIT(load_picture(out.data(), g_resource_files[0], 0x300, out.size()), testing::ExitedWithCode(1),
                "^korvanta: QX_E.RSC at offset 0x300: picture data ends early\n$");
    // An offset beyond anything written gives "picture ends early" before any decoding.
    EXPECT_EXIT(load_picture(out.data(), g_resource_files[0], 0x900000, out.size()), testing::ExitedWithCode(1),
                "QX_E.RSC at offset 0x900000: picture ends early");
}
