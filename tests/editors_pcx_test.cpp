// The PCX check and decoder of the picture import, on bytes: a table of
// crafted files (each bad one refused with its message, decoded to
// nothing), the decoder's bounds on broken streams, its sampling, the
// nearest-colour rule, and two files written by another program (netpbm's
// ppmtopcx, kept in tests/fixtures).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editors/pcx_import.h"
#include "test_support.h"
#include "tools/writers/pcx.h"

namespace {

// Each field is written into the header by make_pcx; the defaults make a well-formed 4 x 2
// picture: manufacturer 10, version 5, run-length coding 1, 8 bits, one plane, a window from 0,0
// to 3,1 with both ends inside, and 4 bytes per line.
struct PcxSpec {
    int manufacturer = 10;
    int version = 5;
    int encoding = 1;
    int bits = 8;
    int planes = 1;
    int x_min = 0, y_min = 0, x_max = 3, y_max = 1;
    int line_bytes = 4;
};

// Entry i of the game palette used here: distinct for 1 .. 255, so that a
// picture whose palette is the same maps every colour to itself.
void fill_test_palette(uint8_t* p6) {
    // Red takes the low six bits and green the top two bits times 16, so for example entry 65 is
    // (1, 16, 0). No two entries share a colour, and every value stays within the palette's 0 ..
    // 63 range.
    for (int i = 0; i < 256; ++i) {
        p6[i * 3] = static_cast<uint8_t>(i & 63);
        p6[i * 3 + 1] = static_cast<uint8_t>((i >> 6) * 16);
        p6[i * 3 + 2] = 0;
    }
}

// The constructor fills the palette, so the namespace-scope constant below is ready before any
// test reads it.
struct TestPalette {
    uint8_t p6[768];
    TestPalette() { fill_test_palette(p6); }
};
const TestPalette g_palette;

// Header, codes and (one plane) the trailing palette with its marker.
std::vector<uint8_t> make_pcx(const PcxSpec& s, const std::vector<uint8_t>& codes, bool palette = true,
                              int marker = 12) {
    // The header is zero-filled to 128 bytes. Each field then goes to its PCX offset: bytes 0 ..
    // 3, the little-endian window at 4 .. 11, the planes at 65 and the bytes per line at 66.
    std::vector<uint8_t> f(128, 0);
    f[0] = static_cast<uint8_t>(s.manufacturer);
    f[1] = static_cast<uint8_t>(s.version);
    f[2] = static_cast<uint8_t>(s.encoding);
    f[3] = static_cast<uint8_t>(s.bits);
    plat::put_le16(&f[4], static_cast<uint16_t>(s.x_min));
    plat::put_le16(&f[6], static_cast<uint16_t>(s.y_min));
    plat::put_le16(&f[8], static_cast<uint16_t>(s.x_max));
    plat::put_le16(&f[10], static_cast<uint16_t>(s.y_max));
    f[65] = static_cast<uint8_t>(s.planes);
    plat::put_le16(&f[66], static_cast<uint16_t>(s.line_bytes));
    for (uint8_t c : codes) f.push_back(c);   // (insert trips a false bounds warning of the compiler)
    // The marker is followed by 768 palette bytes, each 0 .. 63 entry times 4 (63 becomes 252),
    // which fills the 8-bit range a file's palette holds.
    if (palette) {
        f.push_back(static_cast<uint8_t>(marker));
        for (int i = 0; i < 768; ++i) f.push_back(static_cast<uint8_t>(g_palette.p6[i] * 4));
    }
    return f;
}

// The window starts at 0, so x_max is w - 1. The line length stays separate, so a test can pad
// lines: sized(3, 2, 4) gives 3 pixels and one pad byte per line.
PcxSpec sized(int w, int h, int line_bytes, int planes = 1) {
    PcxSpec s;
    s.x_max = w - 1;
    s.y_max = h - 1;
    s.line_bytes = line_bytes;
    s.planes = planes;
    return s;
}

// The target starts as 0xEE, so a pixel the decoder never wrote, or failed to clear, shows up in
// the comparison. The result code goes to ok only when a pointer is given.
std::vector<uint8_t> decode(const std::vector<uint8_t>& file, int w, int h, int32_t* ok = nullptr) {
    std::vector<uint8_t> out(static_cast<size_t>(w * h), 0xEE);
    const int32_t r = decode_pcx_scaled(1, g_palette.p6, file.data(), file.size(), out.data(), w, h, 63);
    if (ok) *ok = r;
    return out;
}

// The file is read as text and copied byte for byte, so the fixture must come through
// read_text_file unaltered.
std::vector<uint8_t> fixture(const char* name) {
    const std::string s = read_text_file(std::filesystem::path(KORVANTA_SOURCE_DIR) / "tests/fixtures" / name);
    return std::vector<uint8_t>(s.begin(), s.end());
}

// It is compared with EXPECT_STREQ, so the trailing " .. " must match exactly.
const char* const kFormat = "Format not compatible .. ";

} // namespace

TEST(PcxCheck, EveryBadFileIsRefusedWithItsMessageAndDecodesToNothing) {
    auto with = [](auto change) {
        PcxSpec s = sized(80, 80, 80);
        change(s);
        return s;
    };
    // Inserting kPcxMaxFileBytes bytes after the header makes the file larger than that limit, by
    // the header and the palette, while the header and palette stay valid.
    std::vector<uint8_t> big_file = make_pcx(sized(80, 80, 80), {});
    big_file.insert(big_file.begin() + 128, kPcxMaxFileBytes, 0x01);
    const std::vector<uint8_t> whole = make_pcx(sized(80, 80, 80), {});
    // The file is 128 header bytes plus 200 codes with no palette. The marker pushed below brings
    // it to 329 bytes, fewer than the 769 that a marker and a palette take.
    std::vector<uint8_t> short_palette_file = make_pcx(sized(80, 80, 80), std::vector<uint8_t>(200, 1), false);
    short_palette_file.push_back(12);   // a marker, but 769 bytes from the end lies inside the header
    // kind selects the minimum size checked; the row with kind 0 shows that kind 0 sets no
    // minimum. line2 is the same for every refusal, so it is not a field.
    struct Row {
        const char* what;
        std::vector<uint8_t> file;
        int32_t kind;
        const char* line1;
    };
    // Two rows show an order of checks. An inverted x window under a driver photo is refused with
    // the minimum size, but an inverted y window with kind 0 is refused as an unknown format. A 74
    // x 200 picture is refused as an engineer photo yet passes as a logo in the next test, and 801
    // bytes per line is too wide where 800 passes.
    const std::vector<Row> rows = {
        {"no bytes", {}, kDriverPhotoKind, kFormat},
        {"100 bytes", std::vector<uint8_t>(100, 10), kDriverPhotoKind, kFormat},
        {"header less one byte", std::vector<uint8_t>(whole.begin(), whole.begin() + 127), kDriverPhotoKind, kFormat},
        {"one plane without room for a palette", short_palette_file, kDriverPhotoKind, kFormat},
        {"palette marker not 12", make_pcx(sized(80, 80, 80), {}, true, 11), kDriverPhotoKind, kFormat},
        {"manufacturer 11", make_pcx(with([](PcxSpec& s) { s.manufacturer = 11; }), {}), kDriverPhotoKind, kFormat},
        {"not run-length coded", make_pcx(with([](PcxSpec& s) { s.encoding = 0; }), {}), kDriverPhotoKind,
         "PCX is not compressed .."},
        {"1 bit per pixel", make_pcx(with([](PcxSpec& s) { s.bits = 1; }), {}), kDriverPhotoKind, kFormat},
        {"4 bits per pixel", make_pcx(with([](PcxSpec& s) { s.bits = 4; }), {}), kDriverPhotoKind, kFormat},
        {"0 planes", make_pcx(with([](PcxSpec& s) { s.planes = 0; }), {}), kDriverPhotoKind, kFormat},
        {"2 planes", make_pcx(with([](PcxSpec& s) { s.planes = 2; }), {}), kDriverPhotoKind, kFormat},
        {"4 planes", make_pcx(with([](PcxSpec& s) { s.planes = 4; }), {}), kDriverPhotoKind, kFormat},
        {"255 planes", make_pcx(with([](PcxSpec& s) { s.planes = 255; }), {}), kDriverPhotoKind, kFormat},
        {"x max below x min", make_pcx(with([](PcxSpec& s) { s.x_min = 100; s.x_max = 10; }), {}), kDriverPhotoKind,
         "Minimum size: 75 x 75 .."},
        {"y max below y min, no minimum", make_pcx(with([](PcxSpec& s) { s.y_min = 100; s.y_max = 10; }), {}), 0,
         kFormat},
        {"bytes per line 0", make_pcx(with([](PcxSpec& s) { s.line_bytes = 0; }), {}), kDriverPhotoKind, kFormat},
        {"bytes per line below the width", make_pcx(with([](PcxSpec& s) { s.line_bytes = 79; }), {}),
         kDriverPhotoKind, kFormat},
        {"801 bytes per line", make_pcx(with([](PcxSpec& s) { s.line_bytes = 801; }), {}), kDriverPhotoKind,
         "Picture too wide .."},
        {"74 x 200 photo", make_pcx(sized(74, 200, 74), {}), kEngineerPhotoKind, "Minimum size: 75 x 75 .."},
        {"59 x 60 logo", make_pcx(sized(59, 60, 60), {}), kTeamLogoKind, "Minimum size: 60 x 60 .."},
        {"larger than 32 MiB", big_file, kDriverPhotoKind, "Not enough memory .."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const PcxCheck c = check_pcx_bytes(r.file.data(), r.file.size(), r.kind);
        EXPECT_EQ(c.ok, 0);
        EXPECT_STREQ(c.line1, r.line1);
        EXPECT_STREQ(c.line2, "Import not possible !");
        // Decoding is skipped only for the size refusals of a real kind, since those files are
        // otherwise well formed. The 7 is the length of "Minimum".
        if (r.kind == 0 || std::strncmp(r.line1, "Minimum", 7) != 0) {
            int32_t ok = 1;
            // A refused file must return 0 and clear the 8 x 8 target to zeros, not leave it at
            // 0xEE.
            const std::vector<uint8_t> out = decode(r.file, 8, 8, &ok);
            EXPECT_EQ(ok, 0);
            EXPECT_EQ(out, std::vector<uint8_t>(64, 0)) << "the target is cleared";
        }
    }
}

TEST(PcxCheck, SoundFilesPassWithTheirSizeAndColourQuality) {
    struct Row {
        const char* what;
        std::vector<uint8_t> file;
        int32_t kind;
        const char* line1;
        const char* line2;
    };
    // Version 3 passes like 5, so the version byte does not decide acceptance.
    PcxSpec odd_version = sized(75, 75, 75);
    odd_version.version = 3;
    // A three-plane file passes without a trailing palette and is reported as 24 bit. A y_max of
    // 65535, the largest 16-bit value, counts as 65,536 lines rather than wrapping to 0.
    const std::vector<Row> rows = {
        {"exactly 75 x 75, odd line length", make_pcx(sized(75, 75, 75), {}), kDriverPhotoKind, "Resolution: 75 x 75",
         "Colour quality: 8 bit"},
        {"odd version byte", make_pcx(odd_version, {}), kDriverPhotoKind, "Resolution: 75 x 75",
         "Colour quality: 8 bit"},
        {"74 x 200 as a logo", make_pcx(sized(74, 200, 74), {}), kTeamLogoKind, "Resolution: 74 x 200",
         "Colour quality: 8 bit"},
        {"60 x 60 logo", make_pcx(sized(60, 60, 60), {}), kTeamLogoKind, "Resolution: 60 x 60",
         "Colour quality: 8 bit"},
        {"800 bytes per line, 24 bit", make_pcx(sized(800, 80, 800, 3), {}, false), kDriverPhotoKind,
         "Resolution: 800 x 80", "Colour quality: 24 bit"},
        {"65,536 lines", make_pcx([] { PcxSpec s = sized(80, 1, 80); s.y_max = 65535; return s; }(), {}),
         kDriverPhotoKind, "Resolution: 80 x 65536", "Colour quality: 8 bit"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const PcxCheck c = check_pcx_bytes(r.file.data(), r.file.size(), r.kind);
        EXPECT_EQ(c.ok, 1);
        EXPECT_STREQ(c.line1, r.line1);
        EXPECT_STREQ(c.line2, r.line2);
    }
}

TEST(PcxDecode, BrokenStreamsStopAtTheEndOfTheDataAndRunsStopAtTheEndOfTheLine) {
    // Pixel values 1 .. 9 map to themselves through the test palette. Data
    // that ends before the last line sampled decodes to nothing at all.
    struct Row {
        // w and h are the target's size, expected is the target after decoding, and ok is the
        // expected return of decode_pcx_scaled.
        const char* what;
        std::vector<uint8_t> file;
        int w, h;
        std::vector<uint8_t> expected;
        int32_t ok;
    };
    // These are the all-zero 4 x 2 and 4 x 3 targets a failed decode leaves.
    const std::vector<uint8_t> none8(8, 0), none12(12, 0);
    const std::vector<Row> rows = {
        {"a run crossing the line end is cut (one plane)", make_pcx(sized(4, 2, 4), {0xC6, 5, 1, 2, 3, 4}), 4, 2,
         {5, 5, 5, 5, 1, 2, 3, 4}, 1},
        // Line 0: red, green and blue 8 (colour 2); line 1: red 4 (colour 1),
        // which the run's last two bytes would turn into colour 2.
        {"a run crossing the line end is cut (three planes)",
         make_pcx(sized(2, 2, 2, 3), {0xC8, 8, 4, 4, 0, 0, 0, 0}, false), 2, 2, {2, 2, 1, 1}, 1},
        {"a run of count 0 writes nothing", make_pcx(sized(4, 1, 4), {0xC0, 7, 1, 2, 3, 4}), 4, 1, {1, 2, 3, 4}, 1},
        {"a run marker as the last byte", make_pcx(sized(4, 2, 4), {1, 2, 3, 4, 5, 0xC3}), 4, 2, none8, 0},
        {"the stream ends before the picture: the palette is not read as pixels",
         make_pcx(sized(4, 3, 4), {1, 2, 3, 4}), 4, 3, none12, 0},
        {"65,536 lines over two lines of data",
         make_pcx([] { PcxSpec s = sized(4, 1, 4); s.y_max = 65535; return s; }(), {1, 2, 3, 4, 5, 6, 7, 8}), 4, 3,
         none12, 0},
        {"a stream of zero-length runs", make_pcx(sized(4, 2, 4), {0xC0, 1, 0xC0, 2, 0xC0, 3, 0xC0, 4}), 4, 2, none8,
         0},
        {"data for the lines sampled (0 and 2), not for the last line",
         make_pcx(sized(4, 4, 4), {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3}), 4, 2, {1, 2, 3, 4, 9, 1, 2, 3}, 1},
        {"pad bytes beyond the width are skipped", make_pcx(sized(3, 2, 4), {1, 2, 3, 9, 4, 5, 6, 9}), 3, 2,
         {1, 2, 3, 4, 5, 6}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The value -1 is neither result, so the comparison proves that decode wrote ok.
        int32_t ok = -1;
        // Mostly source and target have the same size: every pixel sampled once.
        EXPECT_EQ(decode(r.file, r.w, r.h, &ok), r.expected);
        EXPECT_EQ(ok, r.ok);
    }
}

TEST(PcxDecode, ScalingKeepsEveryNthLineAndColumnAndASmallPictureLandsTopLeft) {
    std::vector<uint8_t> pixels(150 * 150);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x) pixels[static_cast<size_t>(y * 150 + x)] = static_cast<uint8_t>(1 + (x * 7 + y * 3) % 200);
    // It is encoded with the same test palette, so every value maps back to itself.
    const auto big = writers::encode_pcx(pixels.data(), 150, 150, g_palette.p6);
    // Halving keeps every second line and column. For example, half at (1, 1) is pixels at (2, 2),
    // which is 1 + (14 + 6) % 200 = 21.
    const std::vector<uint8_t> half = decode(big, 75, 75);
    const std::vector<uint8_t> same = decode(big, 150, 150);
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 75; ++x)
            ASSERT_EQ(half[static_cast<size_t>(y * 75 + x)], pixels[static_cast<size_t>(2 * y * 150 + 2 * x)]) << x << "," << y;
    EXPECT_EQ(same, pixels) << "a picture of the target's size is copied pixel for pixel";

    std::vector<uint8_t> small(20 * 10);
    for (size_t i = 0; i < small.size(); ++i) small[i] = static_cast<uint8_t>(1 + i % 50);
    // A 20 x 10 picture in a 26 x 26 target is not enlarged: it sits at the top left and the rest
    // stays 0.
    const std::vector<uint8_t> placed = decode(writers::encode_pcx(small.data(), 20, 10, g_palette.p6), 26, 26);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 26; ++x) {
            const uint8_t want = (x < 20 && y < 10) ? small[static_cast<size_t>(y * 20 + x)] : 0;
            ASSERT_EQ(placed[static_cast<size_t>(y * 26 + x)], want) << x << "," << y;
        }
}

TEST(PcxDecode, NearestColourScalesFirstTakesTheFirstMinimumAndNeverZero) {
    uint8_t p[768] = {};
    auto set = [&](int i, int r, int g, int b) {
        p[i * 3] = static_cast<uint8_t>(r);
        p[i * 3 + 1] = static_cast<uint8_t>(g);
        p[i * 3 + 2] = static_cast<uint8_t>(b);
    };
    // Entry 0 stays (0, 0, 0); every other entry starts far away at (40, 40, 40) unless it is set
    // below.
    for (int i = 1; i < 256; ++i) set(i, 40, 40, 40);   // far from everything below
    set(3, 30, 0, 0);
    set(5, 30, 0, 0);       // ties with 3: 3 wins
    set(9, 63, 63, 63);
    set(200, 5, 5, 5);      // only in the full range
    // factor scales the asked colour before the search, and count is how many palette entries are
    // searched.
    struct Row {
        const char* what;
        int r, g, b, factor, count, want;
    };
    // With factor 30, red 63 becomes 30 and matches entry 3. At (60, 60, 60), entry 9 is 3 away
    // per channel while the 40s are 20 away. The exact (0, 0, 0) of entry 0 loses to entry 200 at
    // (5, 5, 5). With count 192, entry 200 is out, and (10, 10, 10) is nearer to entry 3 than to
    // the 40s.
    const Row rows[] = {
        {"exact colour", 30, 0, 0, 63, 256, 3},
        {"factor 63 leaves the colour", 63, 63, 63, 63, 256, 9},
        {"factor 30 darkens 63 to 30", 63, 0, 0, 30, 256, 3},
        {"factor 70 is capped at 63", 60, 60, 60, 70, 256, 9},
        {"entry 0 is never chosen, even when exact", 0, 0, 0, 63, 256, 200},
        {"colour count 192 leaves out 192 .. 255", 10, 10, 10, 63, 192, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(find_nearest_colour(p, r.r, r.g, r.b, r.factor, r.count), r.want);
    }
}

TEST(PcxDecode, FilesFromAnotherProgramDecodeToTheirPicture) {
    // Both show 8 x 10 blocks of red, green, blue, white in turn, made with
    // netpbm: ppmtopcx -8bit (75 x 75, odd bytes per line, palette of four
    // colours) and ppmtopcx -24bit (150 x 150, three planes).
    uint8_t p6[768];
    // Every entry starts at 32, so no unused entry sits as near to the four block colours as they
    // are to themselves.
    for (int i = 0; i < 768; ++i) p6[i] = 32;
    const uint8_t colours[4][3] = {{63, 0, 0}, {0, 63, 0}, {0, 0, 63}, {63, 63, 63}};
    // The colours go to entries 1 .. 4, matching the 1 + index that block returns.
    for (int c = 0; c < 4; ++c) std::memcpy(p6 + (c + 1) * 3, colours[c], 3);
    // The colour index steps every 8 columns and every 10 lines and cycles through 4. For example,
    // (17, 12) gives 1 + (2 + 1) % 4 = 4, which is white.
    auto block = [](int x, int y) { return static_cast<uint8_t>(1 + ((x / 8) + (y / 10)) % 4); };

    for (const char* name : {"stripes75_8bit.pcx", "stripes150_24bit.pcx"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> file = fixture(name);
        const PcxCheck c = check_pcx_bytes(file.data(), file.size(), kDriverPhotoKind);
        ASSERT_EQ(c.ok, 1) << c.line1;
        // Scale is 1 for the 75-wide file and 2 for the 150-wide one, so preview pixel (x, y) is
        // compared with the block at (x * scale, y * scale).
        const int scale = c.header.width / 75;
        std::vector<uint8_t> preview(75 * 75);
        ASSERT_EQ(decode_pcx_scaled(0, p6, file.data(), file.size(), preview.data(), 75, 75, 63), 1);
        for (int y = 0; y < 75; ++y)
            for (int x = 0; x < 75; ++x)
                ASSERT_EQ(preview[static_cast<size_t>(y * 75 + x)], block(x * scale, y * scale)) << x << "," << y;
    }
}
