// The notebook's page file: keys by tab, pages written once and then in
// place, empty pages never appended, and a damaged file read as far as it
// is sound and kept as .BAD before the next save.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "office/notebook_files.h"
#include "office/notebook_pages.h"
#include "platform/files.h"
#include "test_support.h"

namespace {

struct NotebookDisk {
    HeadlessPlatform platform;
    NotebookDisk() { std::filesystem::create_directories(platform.dir / "SAVE"); }
    std::vector<uint8_t> bytes(const char* dos) const {
        std::vector<uint8_t> out;
        if (plat::file_exists(dos)) {
            EXPECT_TRUE(plat::read_whole(dos, out, 1 << 22));
        }
        return out;
    }
};

NotebookPage written_page(int32_t key, const char* line1) {
    NotebookPage p{};
    p.key = key;
    std::snprintf(p.lines[1], sizeof p.lines[1], "%s", line1);
    return p;
}

TEST(NotebookPages, KeysFollowTabGroupAndPage) {
    const struct {
        int32_t tab, group, page, key;
    } cases[] = {{4, 0, 1, 0},  {4, 0, 17, 16}, {3, 0, 1, 17}, {3, 0, 9, 25}, {2, 1, 1, 26}, {2, 2, 1, 34},
                 {2, 3, 8, 49}, {1, 0, 1, 52},  {1, 0, 10, 61}, {4, 0, 18, -1}, {2, 4, 1, -1}, {0, 0, 1, -1},
                 {1, 0, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(notebook_page_key(c.tab, c.group, c.page), c.key) << c.tab << "/" << c.group << "/" << c.page;
}

TEST(NotebookPages, APageIsWrittenOnceThenInPlaceAndAnEmptyOneNeverAppended) {
    NotebookDisk d;
    clear_notebook_files();
    EXPECT_TRUE(read_notebook_file(1).pages.empty());
    // Typed on tab 4 page 1: one page, key 0, the first line at byte 125.
    ASSERT_EQ(save_notebook_page(1, written_page(0, "Call the bank")), 1);
    std::vector<uint8_t> file = d.bytes("save\\NOTIZEN1.TMP");
    ASSERT_EQ(file.size(), 4'000u);
    EXPECT_EQ(plat::get_le32(file.data()), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[125])), "Call the bank");
    // Saved again, changed: still one record.
    ASSERT_EQ(save_notebook_page(1, written_page(0, "Call the bank at 9")), 1);
    file = d.bytes("save\\NOTIZEN1.TMP");
    ASSERT_EQ(file.size(), 4'000u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[125])), "Call the bank at 9");
    // An empty page of a new key is not appended; another page is, after it.
    ASSERT_EQ(save_notebook_page(1, written_page(17, "")), 1);
    EXPECT_EQ(d.bytes("save\\NOTIZEN1.TMP").size(), 4'000u);
    ASSERT_EQ(save_notebook_page(1, written_page(61, "Tyres")), 1);
    const NotebookFile f = read_notebook_file(1);
    ASSERT_EQ(f.pages.size(), 2u);
    EXPECT_EQ(f.pages[1].key, 61);
    EXPECT_STREQ(find_notebook_page(f, 0).lines[1], "Call the bank at 9");
    EXPECT_TRUE(is_notebook_page_empty(find_notebook_page(f, 30)));
    EXPECT_EQ(find_notebook_page(f, 30).key, 30);
    // The other players' files are their own.
    EXPECT_TRUE(read_notebook_file(2).pages.empty());
    EXPECT_EQ(f.damaged, 0);
    EXPECT_EQ(save_notebook_page(1, written_page(62, "x")), 0);
}

TEST(NotebookPages, ADamagedFileShowsItsSoundPagesAndIsKeptBeforeTheNextSave) {
    NotebookDisk d;
    const struct {
        const char* what;
        std::vector<int32_t> keys;   // whole pages; -2 adds a 2,500-byte tail
        std::vector<int32_t> read;
    } cases[] = {
        {"a part page", {4, -2}, {4}},
        {"a key outside 0..61", {4, 62, 5}, {4, 5}},
        {"a negative key", {-7, 5}, {5}},
        {"a key twice: the first counts", {4, 4}, {4}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes;
        for (int32_t k : c.keys) {
            if (k == -2) {
                bytes.insert(bytes.end(), 2'500, 'x');
                continue;
            }
            NotebookPage p = written_page(k, "page");
            std::memset(p.lines[2], 'y', sizeof p.lines[2]);   // a line without its end
            bytes.insert(bytes.end(), reinterpret_cast<uint8_t*>(&p), reinterpret_cast<uint8_t*>(&p) + sizeof p);
        }
        ASSERT_TRUE(plat::write_atomic("save\\NOTIZEN3.TMP", bytes.data(), bytes.size()));
        plat::remove_file("save\\NOTIZEN3.BAD");
        const NotebookFile f = read_notebook_file(3);
        EXPECT_EQ(f.damaged, 1) << c.what;
        ASSERT_EQ(f.pages.size(), c.read.size()) << c.what;
        for (size_t i = 0; i < c.read.size(); ++i) {
            EXPECT_EQ(f.pages[i].key, c.read[i]) << c.what;
            EXPECT_EQ(std::strlen(f.pages[i].lines[2]), 120u) << c.what << ": lines are ended";
        }
        ASSERT_EQ(save_notebook_page(3, written_page(9, "new")), 1) << c.what;
        EXPECT_EQ(d.bytes("save\\NOTIZEN3.BAD"), bytes) << c.what << ": the damaged file is kept as it was";
        const NotebookFile after = read_notebook_file(3);
        EXPECT_EQ(after.damaged, 0) << c.what;
        EXPECT_EQ(after.pages.size(), c.read.size() + 1) << c.what;
    }
}

} // namespace
