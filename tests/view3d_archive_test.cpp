// The archive file system over small 3D.RSC images written by the content
// tools' archive writer: path classification, slots, clipped reads, the
// index read once, and the refusal of bad indexes.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/files.h"
#include "test_support.h"
#include "tools/scenegen/archive_writer.h"
#include "view3d/archive_files.h"

namespace {

std::vector<uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

// Five entries in three directories. A.TXT's six bytes hold two lines, which the read tests below
// count on.
std::vector<ArchiveFile> sample_files() {
    return {{"3D\\ANIM", "UNFALL.MOD", bytes_of("crash")},
            {"3D\\BDD", "softrend", bytes_of("driver")},
            {"3D\\BDD", "VESA1.DRV", bytes_of("vesa")},
            {"3D\\TEST", "A.TXT", bytes_of("ab\ncd\n")},
            {"3D\\TEST", "B.TXT", bytes_of("NEXT")}};
}

// The platform member is built before SetUp runs, so the fresh test folder already exists as the
// game root when SetUp writes 3D.RSC there. The archive must be written before it is installed.
// TearDown drops the index so the next case reads its own image.
struct ArchiveFixture : ::testing::Test {
    HeadlessPlatform platform;
    void write_archive(const std::vector<ArchiveFile>& files) {
        std::vector<uint8_t> image;
        // ASSERT_EQ in a void helper only returns from the helper; SetUp still goes on to install
        // after a failed build.
        ASSERT_EQ(build_archive(files, image), "");
        write_binary_file(platform.dir / "3D.RSC", image);
    }
    void SetUp() override {
        write_archive(sample_files());
        install_archive_filesystem();
    }
    void TearDown() override { release_archive_index(); }
    std::string read_all(const char* name) {
        std::vector<uint8_t> out;
        if (!read_archive_file(name, out, 1000)) return "<none>";
        return {out.begin(), out.end()};
    }
};

TEST_F(ArchiveFixture, PathsAreServedFromTheArchiveOrThePlainFileSystem) {
    // SAVE is not a 3D path, so this file must be served from disk.
    write_text_file(platform.dir / "SAVE" / "QX.CFG", "settings");
    // A file on disk under a 3D path the index lacks must not be found.
    write_text_file(platform.dir / "3D" / "MISSING" / "X.MOD", "disk");
    // ANIM is a directory the index knows, yet a file on disk beside it is still not found: 3D
    // paths are answered by the archive alone.
    write_text_file(platform.dir / "3D" / "ANIM" / "OTHER.MOD", "disk");
    const struct {
        const char* path;
        const char* content;
    } cases[] = {
        {".\\\\3d\\ANIM\\UNFALL.MOD", "crash"},
        {"3D\\anim\\unfall.mod", "crash"},
        {"softrend", "driver"},
        {"SOFTREND", "driver"},
        {"vesa1.drv", "vesa"},
        {"save\\QX.CFG", "settings"},
        {".\\\\3d\\MISSING\\X.MOD", "<none>"},
        {"3d\\ANIM\\OTHER.MOD", "<none>"},
        {"save\\NOPE.CFG", "<none>"},
    };
    // The cases include a doubled leading separator, mixed case, and bare names found without any
    // directory.
    for (const auto& c : cases) EXPECT_EQ(read_all(c.path), c.content) << c.path;
    EXPECT_EQ(archive_attributes(), 31);
    EXPECT_STREQ(g_archive_filesystem.identifier, "HWKD_Filesystem");
}

// Slots are numbered from 1, so nineteen opens take slots 1 to 19.
TEST_F(ArchiveFixture, NineteenSlotsAtOnceAndTheTwentiethOpenIsReported) {
    std::vector<ArchiveHandle> open;
    for (int i = 1; i <= 19; ++i) {
        ArchiveHandle h = archive_open_read("3D\\TEST\\A.TXT");
        ASSERT_TRUE(h);
        EXPECT_EQ(h.kind, ArchiveHandle::Kind::Slot);
        EXPECT_EQ(h.slot, i);
        open.push_back(h);
    }
    // The twentieth open fails and leaves a trace line naming the limit.
    EXPECT_FALSE(archive_open_read("3D\\TEST\\B.TXT"));
    EXPECT_NE(platform.trace_text().find("all 19 slots in use"), std::string::npos);
    // Handle 0 and a none handle close harmlessly; slot 0 never holds a file.
    ArchiveHandle zero{ArchiveHandle::Kind::Slot, 0, nullptr};
    archive_close(zero);
    ArchiveHandle none;
    archive_close(none);
    // open[4] holds slot 5. Freeing it lets the next open take slot 5 again, as the lowest free
    // one.
    archive_close(open[4]);
    ArchiveHandle again = archive_open_read("3D\\TEST\\B.TXT");
    EXPECT_EQ(again.slot, 5);
    // Every slot reads its own entry from its own position.
    char c[3] = {};
    // open[0] reads "ab" from A.TXT, then again reads "NE" from B.TXT into the same buffer. c[2]
    // stays zero and ends the string.
    EXPECT_EQ(archive_read(c, 1, 2, open[0]), 2u);
    EXPECT_EQ(archive_read(c, 1, 2, again), 2u);
    EXPECT_STREQ(c, "NE");
    // open[0] kept its own position: after "ab" its next byte is A.TXT's first line end.
    EXPECT_EQ(archive_getchr(open[0]), '\n');
    for (ArchiveHandle& h : open) archive_close(h);
    archive_close(again);
}

TEST_F(ArchiveFixture, ReadsStopAtTheEndOfTheEntry) {
    ArchiveHandle h = archive_open_read("3D\\TEST\\A.TXT");
    char line[16];
    // After this line, three of A.TXT's six bytes remain.
    ASSERT_EQ(archive_getline(line, sizeof line, h), 1);
    EXPECT_STREQ(line, "ab\n");   // the line end is kept
    EXPECT_EQ(archive_eof(h), 0);
    char block[16] = {};
    // Whole items only: 3 bytes are left, so one item of two.
    EXPECT_EQ(archive_read(block, 2, 8, h), 1u);
    EXPECT_EQ(std::string(block, 2), "cd");
    // This takes the last byte, offset 5, and only now does eof report 1.
    EXPECT_EQ(archive_getchr(h), '\n');
    EXPECT_EQ(archive_eof(h), 1);
    // Past the end: nothing of the next entry's bytes.
    EXPECT_EQ(archive_getchr(h), EOF);
    EXPECT_EQ(archive_read(block, 1, 8, h), 0u);
    EXPECT_EQ(archive_getline(line, sizeof line, h), 0);
    archive_close(h);

    h = archive_open_read("3D\\TEST\\A.TXT");
    // Skipping 100 bytes from the start leaves the handle at the entry's end rather than beyond
    // it.
    EXPECT_EQ(archive_advance(100, h), 0);
    EXPECT_EQ(archive_eof(h), 1);
    EXPECT_EQ(archive_getchr(h), EOF);
    archive_close(h);
}

TEST_F(ArchiveFixture, TheIndexIsReadOnce) {
    // A later installation keeps the index it read, even when the file's
    // header now claims nonsense.
    const uint8_t junk[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // "r+b" overwrites the first eight bytes, which hold the counts, and keeps the rest of the
    // image.
    std::FILE* f = std::fopen((platform.dir / "3D.RSC").string().c_str(), "r+b");
    ASSERT_TRUE(f);
    std::fwrite(junk, 1, sizeof junk, f);
    std::fclose(f);
    install_archive_filesystem();
    EXPECT_EQ(g_archive_entries.size(), 5u);
    EXPECT_EQ(read_all("3D\\ANIM\\UNFALL.MOD"), "crash");
    // One trace line means the image was parsed once, at SetUp, and not again by the second
    // install.
    EXPECT_EQ(count_of(platform.trace_text(), "archive 3D.RSC 5 entries"), 1);
}

TEST_F(ArchiveFixture, WritesGoToThePlainFileSystem) {
    ArchiveHandle h = archive_open_write("NOTE.TXT");
    ASSERT_TRUE(h);
    archive_putline("one", h);
    archive_putchr('!', h);
    archive_close(h);
    // plat::path resolves the name under the game root, which is the test folder here.
    EXPECT_EQ(read_text_file(plat::path("NOTE.TXT")), "one!");
}

// An index image: E, D, entries {offset, size, dir, name}, directory names.
std::vector<uint8_t> index_image(int32_t entries, int32_t directories, int16_t dir, const char* name, size_t name_len,
                                 const char* dir_name, size_t dir_len, int32_t offset, int32_t size,
                                 size_t data_bytes) {
    // The layout is 8 header bytes (entry count, directory count), one 24-byte entry (offset,
    // size, 2-byte directory, 14-byte name), one 80-byte directory name, then the data. Data
    // therefore starts at 8+24+80 = 112, the offset the cases use.
    std::vector<uint8_t> b(8 + 24 + 80 + data_bytes, 0);
    plat::put_le32(&b[0], entries);
    plat::put_le32(&b[4], directories);
    plat::put_le32(&b[8], offset);
    plat::put_le32(&b[12], size);
    plat::put_le16(&b[16], static_cast<uint16_t>(dir));
    // Padding with 'N' rather than zeros means a name_len of 14 leaves the name with no
    // terminator.
    std::memset(&b[18], 'N', 14);
    std::memcpy(&b[18], name, std::strlen(name));
    if (name_len < 14) b[18 + name_len] = 0;
    // The same holds for the directory: a dir_len of 80 leaves no NUL in its 80 bytes.
    std::memset(&b[32], 'D', 80);
    std::memcpy(&b[32], dir_name, std::strlen(dir_name));
    if (dir_len < 80) b[32 + dir_len] = 0;
    return b;
}

// The image with a second directory name after the first.
std::vector<uint8_t> with_second_directory(std::vector<uint8_t> b, const char* name) {
    // The directory count becomes 2. The zero-padded second name is inserted right after the
    // first, at byte 112.
    plat::put_le32(&b[4], 2);
    std::vector<uint8_t> second(80, 0);
    std::memcpy(second.data(), name, std::strlen(name));
    b.insert(b.begin() + 8 + 24 + 80, second.begin(), second.end());
    // Without this bump the entry's offset would point into the inserted name instead of at the
    // data.
    plat::put_le32(&b[8], plat::get_le32(&b[8]) + 80);   // the data moved on with it
    return b;
}

// In "good" the 4 data bytes end exactly at byte 116, the image's size. A size of 5 reaches 117
// and is refused, as is a directory number of 1 when only directory 0 exists.
TEST(ArchiveIndex, BadIndexesAreRefusedWithAReason) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"good", index_image(1, 1, 0, "A.MOD", 5, "3D", 2, 112, 4, 4), ""},
        {"short header", {1, 0, 0}, "too short"},
        {"negative count", index_image(-1, 1, 0, "A.MOD", 5, "3D", 2, 112, 4, 4), "negative"},
        {"no entries", index_image(0, 1, 0, "A.MOD", 5, "3D", 2, 112, 4, 4), "holds no entries"},
        {"huge count", index_image(0x7FFFFFFF, 1, 0, "A.MOD", 5, "3D", 2, 112, 4, 4), "shorter than its index"},
        {"101 directories", index_image(1, 101, 0, "A.MOD", 5, "3D", 2, 112, 4, 4), "more than 100"},
        {"directory out of range", index_image(1, 1, 1, "A.MOD", 5, "3D", 2, 112, 4, 4), "names no directory"},
        {"negative directory", index_image(1, 1, -1, "A.MOD", 5, "3D", 2, 112, 4, 4), "names no directory"},
        {"name without NUL", index_image(1, 1, 0, "A.MOD", 14, "3D", 2, 112, 4, 4), "no terminated name"},
        {"directory without NUL", index_image(1, 1, 0, "A.MOD", 5, "3D", 80, 112, 4, 4), "no terminated name"},
        {"data past the end", index_image(1, 1, 0, "A.MOD", 5, "3D", 2, 112, 5, 4), "outside the file"},
        {"negative size", index_image(1, 1, 0, "A.MOD", 5, "3D", 2, 112, -1, 4), "outside the file"},
        {"two directories", with_second_directory(index_image(1, 1, 0, "A.MOD", 5, "3D\\ANIM", 7, 112, 4, 4), "3D\\BDD"), ""},
        {"a directory named twice", with_second_directory(index_image(1, 1, 0, "A.MOD", 5, "3D\\ANIM", 7, 112, 4, 4), "3d\\anim"),
         "directory 1 (3d\\anim) repeats directory 0"},
    };
    for (const auto& c : cases) {
        ArchiveIndex index;
        const std::string error = parse_archive_index(c.bytes.data(), c.bytes.size(), c.bytes.size(), index);
        if (std::string(c.reason).empty()) {
            EXPECT_EQ(error, "") << c.what;
            EXPECT_EQ(index.entries.size(), 1u);
        } else {
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
            // A refused index leaves both lists empty, so nothing half-parsed is kept.
            EXPECT_TRUE(index.entries.empty() && index.directories.empty()) << c.what;
        }
    }
}

TEST(ArchiveIndex, AMissingOrBadArchiveEndsStartUpWithOneLine) {
    HeadlessPlatform platform;
    // With no 3D.RSC the check exits with code 1 and a one-line reason.
    EXPECT_EXIT(check_archive_at_startup(), ::testing::ExitedWithCode(1), "3D.RSC: missing");
    // These eight bytes claim 5 entries and 1 directory, and nothing of the index follows.
    write_binary_file(platform.dir / "3D.RSC", byte_list({5, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EXIT(check_archive_at_startup(), ::testing::ExitedWithCode(1), "3D.RSC: shorter than its index");
}

TEST(ArchiveWriter, RefusesWhatTheFormatCannotHold) {
    std::vector<uint8_t> out;
    // The 14-character name exceeds the 13 the writer allows.
    EXPECT_NE(build_archive({{"3D\\X", "FOURTEEN.CHARS", {}}}, out).find("13 characters"), std::string::npos);
    // A trailing separator makes the directory name bad.
    EXPECT_NE(build_archive({{"3D\\X\\", "A", {}}}, out).find("bad directory"), std::string::npos);
    // Paths that differ only in case count as the same file.
    EXPECT_NE(build_archive({{"3D\\X", "A", {}}, {"3d\\x", "a", {}}}, out).find("given twice"), std::string::npos);
    std::vector<ArchiveFile> many;
    // i runs from 0 to 100, giving 101 distinct directories, one over the limit.
    for (int i = 0; i <= 100; ++i) many.push_back({"3D\\D" + std::to_string(i), "A", {}});
    EXPECT_NE(build_archive(many, out).find("more than 100"), std::string::npos);
    // After the refusal, the output buffer is left empty.
    EXPECT_TRUE(out.empty());
    many.pop_back();
    // With 100 directories the writer succeeds, and the parser reads back all 100.
    ASSERT_EQ(build_archive(many, out), "");
    ArchiveIndex index;
    EXPECT_EQ(parse_archive_index(out.data(), out.size(), out.size(), index), "");
    EXPECT_EQ(index.directories.size(), 100u);
}

TEST_F(ArchiveFixture, EqualFilesShareTheirBytesAndReadBackWhole) {
    // SetUp already installed the sample index, so it is released before a new image is loaded.
    release_archive_index();
    std::vector<ArchiveFile> files = sample_files();
    const std::vector<uint8_t> sky(5000, 7);
    files.push_back({"3D\\ANIM", "S01HI1.8", sky});
    files.push_back({"3D\\ANIM", "S02HI1.8", sky});
    files.push_back({"3D\\ANIM", "S03HI1.8", std::vector<uint8_t>(5000, 8)});
    std::vector<uint8_t> image;
    ASSERT_EQ(build_archive(files, image), "");
    // Three 5000-byte blobs stored separately would exceed 15000 bytes. Staying under 11000 shows
    // S01 and S02, being equal, share one copy.
    EXPECT_LT(image.size(), 11000u);   // two copies, not three
    write_binary_file(platform.dir / "3D.RSC", image);
    ASSERT_EQ(load_archive_index(), "");
    for (const char* name : {"3D\\ANIM\\S01HI1.8", "3D\\ANIM\\S02HI1.8", "3D\\ANIM\\S03HI1.8"}) {
        std::vector<uint8_t> out;
        ASSERT_TRUE(read_archive_file(name, out, 10000)) << name;
        // name[10] is the digit after "3D\ANIM\S0", so only S03 expects the bytes of 8.
        EXPECT_EQ(out, name[10] == '3' ? std::vector<uint8_t>(5000, 8) : sky) << name;
    }
    // An entry from the sample set still reads back whole alongside the shared blobs.
    EXPECT_EQ(read_all("3D\\TEST\\B.TXT"), "NEXT");
}

} // namespace
