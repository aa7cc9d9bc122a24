// The picture store: an import changes exactly the record's places in
// USER_E.RSC (the offsets below are written out, not computed by the
// store), restore brings back ORIGIN_E.RSC's bytes, and every refusal,
// failure or interruption leaves USER_E.RSC as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors/editor_tables.h"
#include "editors/pcx_import.h"
#include "editors/picture_store.h"
#include "editors_support.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "test_support.h"
#include "tools/writers/pcx.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

// A byte range of USER_E.RSC: [at, at + size).
struct Place {
    // Offset of the place's first byte, counted from the start of USER_E.RSC.
    uint32_t at;
    uint32_t size;
};

// Builds a game root for each test with the picture files, points the platform at it and keeps
// ORIGIN_E.RSC's bytes; the import tests take these bytes as USER_E.RSC's state before the import.
struct StoreRoot {
    HeadlessPlatform platform;
    fs::path root;
    std::vector<uint8_t> origin;
    StoreRoot() {
        root = make_game_root(platform.dir);
        copy_picture_files(root);
        plat::set_root(root);
        origin = read_binary_file(root / "ORIGIN_E.RSC");
        // Puts back the atomic writer, because tests in this file swap g_editor_file_writer for
        // one that fails or one that kills the process.
        g_editor_file_writer = plat::write_atomic;
    }
    std::vector<uint8_t> user() const { return read_binary_file(root / "USER_E.RSC"); }
    // A 150 x 150 picture in the test folder.
    std::string write_picture(const char* name) const {
        std::vector<uint8_t> pixels(150 * 150), palette(768);
        // Pixel (x, y) gets colour 1 + (y/15 + x/15) mod 4, a checkerboard of 15 x 15 squares in
        // colours 1 to 4; e.g. i = 2266 is y 15, x 16, so 1 + (1 + 1) % 4 = 3. Colour 0 never
        // appears, and the logo test's check for non-zero pixels inside the picture relies on
        // that.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(1 + (i / 150 / 15 + i % 150 / 15) % 4);
        // Palette components are 6-bit values from 0 to 63; the other 251 entries stay zero.
        const uint8_t colours[5][3] = {{0, 0, 0}, {63, 10, 10}, {10, 63, 10}, {10, 10, 63}, {63, 63, 20}};
        std::memcpy(palette.data(), colours, sizeof colours);
        const auto bytes = writers::encode_pcx(pixels.data(), 150, 150, palette.data());
        const fs::path p = platform.dir / name;
        write_binary_file(p, bytes);
        return p.string();
    }
};

// Every byte where the files differ lies in one of the places, and each
// place holds a changed byte.
void expect_changes_only_at(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after,
                            const std::vector<Place>& places) {
    // Offsets mean the same bytes in both files only when the sizes agree, and the loop below
    // indexes after by before's size.
    ASSERT_EQ(before.size(), after.size());
    std::vector<int> changed(places.size(), 0);
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        bool inside = false;
        for (size_t k = 0; k < places.size(); ++k)
            if (i >= places[k].at && i < static_cast<size_t>(places[k].at) + places[k].size) {
                inside = true;
                changed[k] = 1;
            }
        // The ASSERT leaves this helper at the first stray byte, so a bad import reports one
        // failure, not one per byte.
        ASSERT_TRUE(inside) << "byte " << i << " changed outside the record's places";
    }
    // A place with no changed byte means the store left out a place the record owns.
    for (size_t k = 0; k < places.size(); ++k) EXPECT_TRUE(changed[k]) << "place at " << places[k].at << " unchanged";
}

// Reads consecutive little-endian 32-bit words starting at byte at and compares each with words;
// e.g. at = 64 checks bytes 64-67, then 68-71, and so on.
void expect_words(const std::vector<uint8_t>& f, uint32_t at, std::vector<int32_t> words) {
    for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(plat::get_le32(&f[at + 4 * i]), words[i]) << "at " << at + 4 * i;
}

} // namespace

TEST(PictureStore, DriverPhotoSevenChangesOnlyItsSixPlacesAndRestoreBringsBackTheDeliveredFile) {
    StoreRoot store;
    const std::string pcx = store.write_picture("face.pcx");
    // Driver 4's record names photo 7; photo numbers count from 1, so its entries sit at index p =
    // 6 in each series.
    g_drivers[4].photo = 7;
    const PictureStoreResult r = store_driver_photo(pcx, 4);
    ASSERT_EQ(r.ok, 1) << r.line1 << " " << r.line2;
    const std::vector<uint8_t> after = store.user();
    const uint32_t p = 6;
    // Each place is a series base plus index times entry size; e.g. the first is 64 + 6 x 5645 =
    // 33934 and is 5645 bytes long.
    expect_changes_only_at(store.origin, after,
                           {{64 + p * 5645, 5645},
                            {999739 + p * 5645, 5645},
                            {333289 + p * 5645, 5645},
                            {666514 + p * 5645, 5645},
                            {1332964 + p * 696, 696},
                            {1374740 + p * 1564, 1564}});
    // 5645 = 20 + 75 x 75: five 32-bit words, the last giving the 5625 pixels, then the pixels;
    // the small series below has the same layout with 26 x 26 = 676 pixels.
    expect_words(after, 64 + p * 5645, {1, 75, 75, 1, 5625});
    expect_words(after, 1332964 + p * 696, {1, 26, 26, 1, 676});
    // This series' entry starts with just a size word: 1564 = 4 + 1560.
    expect_words(after, 1374740 + p * 1564, {1560});
    EXPECT_NE(store.platform.trace_text().find("file USER_E.RSC "), std::string::npos);

    // The restore takes the driver's places back from ORIGIN_E.RSC; since nothing else changed,
    // the whole file then equals the delivered one.
    const PictureStoreResult back = restore_driver_photo(4);
    ASSERT_EQ(back.ok, 1) << back.line1;
    EXPECT_TRUE(store.user() == store.origin) << "USER_E.RSC is the delivered file again";
}

TEST(PictureStore, TeamTwelvesLogoLandsInEveryTeamSeriesAtTwelvesPlaces) {
    StoreRoot store;
    const std::string pcx = store.write_picture("logo.pcx");
    // Team entries count from 0 here: entry 12 is taken, while 19 and -1 are refused in the
    // refusals test.
    const PictureStoreResult r = store_team_logo(pcx, 12);
    ASSERT_EQ(r.ok, 1) << r.line1 << " " << r.line2;
    const std::vector<uint8_t> after = store.user();
    const uint32_t k = 12;
    // A two-frame entry takes 1824 bytes per team: 920 = 20 + 30 x 30 for the header and first
    // frame, then 904 = 4 + 900 for the second frame at 2515376 + 920 = 2516296. The one place not
    // scaled by k is the car picture the logo is drawn into.
    expect_changes_only_at(store.origin, after,
                           {{2618176 + k * 5336, 5336},
                            {3070322 + k * 5336, 5336},
                            {2515376 + k * 1824, 920},
                            {2516296 + k * 1824, 904},
                            {2551872 + k * 680, 680},
                            {2564808 + k * 904, 904},
                            {3056706 + k * 680, 680},
                            {2582000 + k * 1808, 904},
                            {2582904 + k * 1808, 904},
                            {2932496, 17746},
                            {3171722 + k * 680, 680}});
    // The team's own entry: opaque, two frames.
    expect_words(after, 2515376 + k * 1824, {1, 30, 30, 2, 900});
    // Its first word is 181 x 98 = 17738, the size of the car picture's pixels, which start 4
    // bytes further on.
    expect_words(after, 2932496, {181 * 98});

    // The 60 x 60 picture stands at (60, 19) of the car picture's
    // background; the background shows everywhere else.
    ScreenElement background{};
    // The background comes from the main resource file, not USER_E.RSC, so it is the picture
    // without any logo.
    load_sprite_set_unpacked(background, kMainResourceFile, rsc::logo_background_s10, 0);
    ASSERT_NE(background.frames[1], nullptr);
    ASSERT_EQ(background.width, 181);
    const uint8_t* frame = &after[2932496 + 4];
    int outside = 0;
    for (int y = 0; y < 98; ++y)
        for (int x = 0; x < 181; ++x) {
            // The logo covers x 60 to 119 and y 19 to 78; its pixels are non-zero because
            // write_picture never uses colour 0.
            if (x >= 60 && x < 120 && y >= 19 && y < 79) {
                ASSERT_NE(frame[y * 181 + x], 0) << "the picture at " << x << "," << y;
                continue;
            }
            ASSERT_EQ(frame[y * 181 + x], background.frames[1][y * 181 + x]) << x << "," << y;
            ++outside;
        }
    // Makes sure some pixels were actually compared with the background, not only the logo's
    // square.
    EXPECT_GT(outside, 0);
    free_element_frames(background, kMaxElementFrames);

    // Entry 12 must get all eleven places back, the car picture included, for the file to equal
    // ORIGIN_E.RSC again.
    ASSERT_EQ(restore_team_logo(12).ok, 1);
    EXPECT_TRUE(store.user() == store.origin);
}

TEST(PictureStore, TheLastEngineerPhotoFromA24BitFileAndItsRestore) {
    StoreRoot store;
    // A 24-bit PCX from the fixtures rather than a palette picture from write_picture, so this
    // kind of file must import too.
    const std::string pcx = (fs::path(KORVANTA_SOURCE_DIR) / "tests/fixtures/stripes150_24bit.pcx").string();
    // Engineer 75 with photo 76, the highest number taken (77 is refused below), so q = 75; e.g.
    // its last place starts at 2325072 + 75 x 2504 = 2512872.
    g_engineers[75].photo = 76;
    ASSERT_EQ(store_engineer_photo(pcx, 75).ok, 1);
    const uint32_t q = 75;
    expect_changes_only_at(store.origin, store.user(),
                           {{1896036 + q * 5645, 5645}, {1467016 + q * 5645, 5645}, {2325072 + q * 2504, 2504}});
    ASSERT_EQ(restore_engineer_photo(75).ok, 1);
    EXPECT_TRUE(store.user() == store.origin);
}

TEST(PictureStore, RefusalsAndFailuresWriteNothing) {
    StoreRoot store;
    const std::string good = store.write_picture("good.pcx");
    const fs::path user = store.root / "USER_E.RSC";
    // Copies the good picture's bytes, lets change damage them, saves the result under name and
    // returns its path, so each row reads its own file.
    auto bad_file = [&](const char* name, auto change) {
        const std::string s = read_text_file(good);
        std::vector<uint8_t> bytes(s.begin(), s.end());
        change(bytes);
        write_binary_file(store.platform.dir / name, bytes);
        return (store.platform.dir / name).string();
    };
    // Filled only after the three setup imports; the undo lambdas capture it by reference and so
    // write back that later state.
    std::vector<uint8_t> before;
    // One refusal: the call, the first message line it must give, and an optional step that puts
    // the environment back before the checks.
    struct Row {
        const char* what;
        std::function<PictureStoreResult()> run;
        const char* line1;
        std::function<void()> undo;
    };
    const std::vector<Row> rows = {
        {"a file of 100 bytes", [&] { return store_team_logo(bad_file("short.pcx", [](auto& b) { b.resize(100); }), 0); },
         "Format not compatible .. ", nullptr},
        {"not run-length coded", [&] { return store_team_logo(bad_file("raw.pcx", [](auto& b) { b[2] = 0; }), 0); },
         "PCX is not compressed ..", nullptr},
        {"two planes", [&] { return store_team_logo(bad_file("p2.pcx", [](auto& b) { b[65] = 2; }), 0); },
         "Format not compatible .. ", nullptr},
        {"801 bytes per line",
         [&] { return store_team_logo(bad_file("wide.pcx", [](auto& b) { plat::put_le16(&b[66], 801); }), 0); },
         "Picture too wide ..", nullptr},
        {"74 lines for a photo",
         [&] {
             // Photo 1 is valid, so the picture's height alone causes the refusal.
             g_drivers[0].photo = 1;
             // Bytes 10-11 of the PCX header hold the last line's index, so 73 gives 74 lines, one
             // short of the 75 a photo needs.
             return store_driver_photo(bad_file("low.pcx", [](auto& b) { plat::put_le16(&b[10], 73); }), 0);
         },
         "Minimum size: 75 x 75 ..", nullptr},
        // Picture data that ends before the last line sampled: the codes cut
        // short (the palette kept at the end), 65,535 lines over 150 lines
        // of data, and a stream of zero-length runs.
        {"a stream cut short",
         [&] {
             // Keeps the 128-byte header and 1000 bytes of coded data, then the last 769 bytes
             // (the palette marker and 768 palette bytes), so only the pixel data is short.
             return store_team_logo(bad_file("cut.pcx",
                                             [](auto& b) {
                                                 // (erase trips a false bounds warning of the compiler)
                                                 std::vector<uint8_t> cut(b.begin(), b.begin() + 128 + 1000);
                                                 for (size_t i = b.size() - 769; i < b.size(); ++i) cut.push_back(b[i]);
                                                 b = cut;
                                             }),
                                    0);
         },
         kPcxDataEndsEarly, nullptr},
        {"65,535 lines",
         [&] { return store_team_logo(bad_file("tall.pcx", [](auto& b) { plat::put_le16(&b[10], 65534); }), 0); },
         kPcxDataEndsEarly, nullptr},
        {"zero-length runs",
         [&] {
             return store_team_logo(bad_file("runs.pcx",
                                             [](auto& b) {
                                                 // Even offsets get 0xC0, a run code with a count of
                                                 // zero, and odd offsets the value 5, so the whole
                                                 // data area produces no pixel.
                                                 for (size_t i = 128; i + 769 < b.size(); ++i) b[i] = i % 2 ? 5 : 0xC0;
                                                 if ((b.size() - 769 - 128) % 2) b[b.size() - 770] = 0xC0;
                                             }),
                                    0);
         },
         kPcxDataEndsEarly, nullptr},
        {"a folder", [&] { return store_team_logo(store.platform.dir.string(), 0); }, "Cannot open the file ..", nullptr},
        {"a missing file", [&] { return store_team_logo((store.platform.dir / "gone.pcx").string(), 0); },
         "Cannot open the file ..", nullptr},
        {"driver photo 0", [&] { g_drivers[1].photo = 0; return store_driver_photo(good, 1); },
         "Photo number 0 is not valid:", nullptr},
        {"driver photo 60", [&] { g_drivers[1].photo = 60; return store_driver_photo(good, 1); },
         "Photo number 60 is not valid:", nullptr},
        {"driver photo of the lowest number", [&] { g_drivers[1].photo = INT_MIN; return restore_driver_photo(1); },
         "Photo number 0 is not valid:", nullptr},
        {"engineer photo 77", [&] { g_engineers[3].photo = 77; return store_engineer_photo(good, 3); },
         "Photo number 77 is not valid:", nullptr},
        {"team entry 19", [&] { return store_team_logo(good, 19); }, "Team entry 19 has no logo:", nullptr},
        {"team entry -1", [&] { return restore_team_logo(-1); }, "Team entry -1 has no logo:", nullptr},
        {"write-protected USER_E.RSC",
         [&] {
             ::chmod(user.c_str(), 0444);
             // With the file read-only the store must refuse before writing; the undo makes the
             // file writable again for later rows.
             return store_team_logo(good, 0);
         },
         "USER_E.RSC is write-protected:", [&] { ::chmod(user.c_str(), 0644); }},
        {"the writer fails",
         [&] {
             // This writer reports failure without touching the disk; USER_E.RSC must stay
             // unchanged and the message must name the failed write.
             g_editor_file_writer = [](std::string_view, const void*, size_t) { return false; };
             return store_team_logo(good, 0);
         },
         "Cannot write USER_E.RSC:", [&] { g_editor_file_writer = plat::write_atomic; }},
        {"a series entry in USER_E.RSC that is not as expected",
         [&] {
             std::vector<uint8_t> f = store.user();
             // With the series header altered, the store must refuse to write into a file laid out
             // differently from what it expects; the undo writes back before.
             plat::put_le32(&f[rsc::driver_photos + 12], 58);   // 58 frames, not 59
             write_binary_file(user, f);
             g_drivers[0].photo = 59;
             return store_driver_photo(good, 0);
         },
         "USER_E.RSC is not as expected:", [&] { write_binary_file(user, before); }},
        {"ORIGIN_E.RSC missing on restore",
         [&] {
             // Moves ORIGIN_E.RSC out of the root, and the undo moves it back; team 3 was changed
             // during setup, so a restore that went ahead would show.
             fs::rename(store.root / "ORIGIN_E.RSC", store.platform.dir / "kept.RSC");
             return restore_team_logo(3);
         },
         "Cannot read ORIGIN_E.RSC:", [&] { fs::rename(store.platform.dir / "kept.RSC", store.root / "ORIGIN_E.RSC"); }},
        {"ORIGIN_E.RSC cut short on restore",
         [&] {
             // Cuts ORIGIN_E.RSC short of entry 18's places, e.g. 3171722 + 18 x 680 = 3183962, so
             // the restore cannot read the bytes it needs; no later row reads the file.
             fs::resize_file(store.root / "ORIGIN_E.RSC", 3000000);
             return restore_team_logo(18);
         },
         "Cannot read ORIGIN_E.RSC:", nullptr},
    };
    // USER_E.RSC starts as a changed file, so that a restore would show.
    ASSERT_EQ(store_team_logo(good, 0).ok, 1);
    // Teams 0, 3 and 18 now differ from ORIGIN_E.RSC, so the restore rows for 3 and 18 would
    // change the file if they went through.
    ASSERT_EQ(store_team_logo(good, 3).ok, 1);
    ASSERT_EQ(store_team_logo(good, 18).ok, 1);
    before = store.user();
    // No row below may add to this count of traced USER_E.RSC writes.
    const size_t writes = count_of(store.platform.trace_text(), "file USER_E.RSC");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const PictureStoreResult r = row.run();
        // The undo runs before the checks so that a row's permissions, writer or file contents do
        // not carry over into the next row.
        if (row.undo) row.undo();
        EXPECT_EQ(r.ok, 0);
        EXPECT_STREQ(r.line1, row.line1);
        EXPECT_TRUE(store.user() == before) << "USER_E.RSC as it was";
        EXPECT_EQ(count_of(store.platform.trace_text(), "file USER_E.RSC"), static_cast<int>(writes));
    }
    // Without USER_E.RSC nothing is made up.
    fs::remove(user);
    // With USER_E.RSC gone the store refuses, and the next check shows it does not create a new
    // file.
    EXPECT_STREQ(store_team_logo(good, 0).line1, "Cannot read USER_E.RSC:");
    EXPECT_FALSE(fs::exists(user));
}

TEST(PictureStoreDeathTest, KillingTheProgramWhileUserFileIsWrittenLeavesItAsItWas) {
    // The threadsafe style runs the statement in a newly started child process, so the kill ends
    // only the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StoreRoot store;
    const std::string pcx = store.write_picture("face.pcx");
    // The program dies half-way through writing the new file.
    EXPECT_EXIT(
        {
            g_editor_file_writer = [](std::string_view dos, const void* data, size_t n) {
                // The temporary name is the target path with ".tmp~" added, the same name checked
                // below.
                fs::path tmp = plat::path(dos);
                tmp += ".tmp~";
                FILE* f = std::fopen(tmp.c_str(), "wb");
                // Half the bytes reach the disk before the kill, so a partly written temporary
                // file is left while USER_E.RSC itself is never replaced.
                std::fwrite(data, 1, n / 2, f);
                std::fflush(f);
                ::raise(SIGKILL);
                return false;
            };
            g_drivers[0].photo = 12;
            store_driver_photo(pcx, 0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The parent sees what the child left behind: the target untouched.
    EXPECT_TRUE(store.user() == store.origin) << "USER_E.RSC as delivered";
    // The piece left over is removed when the editors start again.
    fs::path piece = store.root / "USER_E.RSC";
    piece += ".tmp~";
    EXPECT_TRUE(fs::exists(piece));
    // Clears the left-over temporary file.
    remove_stale_picture_files();
    EXPECT_FALSE(fs::exists(piece));
    // The next import goes through over the left-over piece.
    g_drivers[0].photo = 12;
    // This process still has the atomic writer set by StoreRoot, so the import goes through and
    // changes USER_E.RSC.
    EXPECT_EQ(store_driver_photo(pcx, 0).ok, 1);
    EXPECT_FALSE(store.user() == store.origin);
}
