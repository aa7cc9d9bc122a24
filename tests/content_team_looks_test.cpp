// The picture store's people and teams: every driver has a face of his
// own, every team an emblem and a car of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "test_paths.h"
#include "tools/writers/catalogue.h"
#include "tools/writers/sprite_set.h"
#include "screens/team_setup_layout.h"

namespace {

std::vector<CatalogueEntry> store_entries() {
    std::vector<CatalogueEntry> entries;
    std::string error;
    EXPECT_TRUE(load_catalogue(std::string(KORVANTA_SOURCE_DIR) + "/content/resources.tsv", entries, &error)) << error;
    return entries;
}

writers::DecodedSpriteSet read_store_set(const std::string& name, const std::string& file = "USER_E") {
    static const std::vector<CatalogueEntry> entries = store_entries();
    writers::DecodedSpriteSet s;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const CatalogueEntry& e) { return e.file == file && e.name == name; });
    EXPECT_NE(it, entries.end()) << name;
    if (it == entries.end()) return s;
    // The set's bytes, at most 512 KB and no further than the file's next
    // entry, read into one buffer kept for the run: a buffer of 512 KB made
    // and filled for each of the hundreds of sets a case reads was most of
    // its time.
    size_t size = 512 * 1024;
    for (const CatalogueEntry& e : entries)
        if (e.file == file && e.offset > it->offset) size = std::min<size_t>(size, e.offset - it->offset);
    static writers::Bytes buffer(512 * 1024);
    std::ifstream f(std::filesystem::path(KORVANTA_GAME_DIR) / (file + ".RSC"), std::ios::binary);
    f.seekg(it->offset);
    f.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size));
    const size_t got = static_cast<size_t>(f.gcount());
    std::string error;
    EXPECT_TRUE(writers::decode_sprite_set(buffer.data(), got, s, &error)) << name << ": " << error;
    return s;
}

// The start-number sets show frame n as the number n: the race screen's and
// the several players' strip show numbers up to 29 (once frames 11 and up
// held a colon, a point and blanks, so a team from 10 on had no numbers).
TEST(ContentTeamLooks, EveryStartNumberHasAPictureOfItsOwn) {
    for (const char* set : {"start_numbers_29", "driver_strip_numbers"}) {
        const auto s = read_store_set(set, "QX_E");
        ASSERT_EQ(s.frames.size(), 29u) << set;
        std::set<writers::Bytes> distinct(s.frames.begin(), s.frames.end());
        EXPECT_EQ(distinct.size(), 29u) << set << ": frames repeat";
        for (size_t f = 0; f < s.frames.size(); ++f)
            EXPECT_GT(std::count_if(s.frames[f].begin(), s.frames[f].end(), [](uint8_t c) { return c != 0; }), 6)
                << set << " frame " << f + 1;
    }
}

// The own team's scroll knob stands at the top of its track over the first
// row, whose marker frame reaches under the knob's place: the knob draws
// only on the track's side of that frame, up to the track, in every row
// of its height (once a hollow box sat on the marker's corner).
TEST(ContentTeamLooks, TheOwnTeamScrollKnobGripsItsTrackClearOfTheMarkedRow) {
    const auto s = read_store_set("own_team_scroll_knob", "QX_E");
    ASSERT_EQ(s.frames.size(), 1u);
    ASSERT_EQ(s.width, kScrollKnobWidth);
    ASSERT_EQ(s.height, kScrollKnobHeight);
    const writers::Bytes& f = s.frames[0];
    ASSERT_EQ(f.size(), static_cast<size_t>(s.width * s.height));
    const int32_t marker_right = kMarkerX + kMarkerWidth - 1;
    for (int y = 0; y < s.height; ++y) {
        int drawn = 0;
        for (int x = 0; x < s.width; ++x) {
            if (f[static_cast<size_t>(y * s.width + x)] == 0) continue;
            ++drawn;
            EXPECT_GT(kScrollKnobX + x, marker_right) << "row " << y << " column " << x;
        }
        EXPECT_NE(f[static_cast<size_t>(y * s.width + kScrollTrackX - kScrollKnobX)], 0) << "row " << y << " at the track";
        EXPECT_GE(drawn, 5) << "row " << y;
    }
}

TEST(ContentTeamLooks, EveryFrameOfThePeopleAndTeamSetsIsItsOwn) {
    const struct {
        const char* set;
        size_t frames;
        size_t min_colours;   // a drawn picture, not a plate with a number
    } cases[] = {{"driver_photos", 59, 8}, {"team_emblems", 19, 4}, {"car_pictures_1_12", 12, 10}, {"car_pictures_13_19", 7, 10}};
    for (const auto& c : cases) {
        const auto s = read_store_set(c.set);
        ASSERT_EQ(s.frames.size(), c.frames) << c.set;
        std::set<writers::Bytes> distinct(s.frames.begin(), s.frames.end());
        EXPECT_EQ(distinct.size(), c.frames) << c.set << ": frames repeat";
        for (size_t f = 0; f < s.frames.size(); ++f) {
            const std::set<uint8_t> colours(s.frames[f].begin(), s.frames[f].end());
            EXPECT_GE(colours.size(), c.min_colours) << c.set << " frame " << f + 1;
            // Shown over many screens: only the colours all palettes share.
            EXPECT_LT(*colours.rbegin(), 96) << c.set << " frame " << f + 1;
        }
    }
}


// The bytes in which two pictures of one size differ, eight at a time: the
// test files are built without optimisation, where a loop over every byte
// of the series' thousands of pairs costs seconds.
size_t count_differing_bytes(const writers::Bytes& a, const writers::Bytes& b) {
    const uint8_t* pa = a.data();
    const uint8_t* pb = b.data();
    const size_t n = a.size();
    size_t differ = 0, i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, pa + i, 8);
        std::memcpy(&y, pb + i, 8);
        uint64_t d = x ^ y;
        if (d == 0) continue;
        // Each differing byte leaves its lowest bit set.
        d |= d >> 4;
        d |= d >> 2;
        d |= d >> 1;
        differ += static_cast<size_t>(std::popcount(d & 0x0101010101010101ull));
    }
    for (; i < n; ++i) differ += pa[i] != pb[i];
    return differ;
}

// Every photo number of each series of the drivers' and the engineers'
// photos is a face of its own: any two differ in a good part of their
// pixels, not in a detail (drivers share a face only by sharing a number).
TEST(ContentTeamLooks, EveryPhotoOfEachSeriesIsAFaceOfItsOwn) {
    // The series: the sets of all the photos, and the entries of one photo
    // each ("driver_photo75a_p07" is photo 7 of "driver_photo75a").
    std::map<std::string, std::vector<writers::Bytes>> series;
    for (const auto& e : store_entries()) {
        if (e.file != "USER_E" || e.kind != "sprites" || e.name.find("photo") == std::string::npos) continue;
        const size_t at = e.name.find_last_of('_');
        const bool numbered = at + 1 < e.name.size() && (e.name[at + 1] == 'p' || e.name[at + 1] == 'q') &&
                              std::isdigit(static_cast<unsigned char>(e.name.back()));
        const auto set = read_store_set(e.name);
        auto& frames = series[numbered ? e.name.substr(0, at) : e.name];
        frames.insert(frames.end(), set.frames.begin(), set.frames.end());
    }
    ASSERT_EQ(series.size(), 9u);
    for (const auto& [name, photos] : series) {
        EXPECT_TRUE(photos.size() == 59 || photos.size() == 76) << name << ": " << photos.size();
        size_t closest = SIZE_MAX;
        for (size_t a = 0; a < photos.size(); ++a)
            for (size_t b = a + 1; b < photos.size(); ++b) {
                ASSERT_EQ(photos[a].size(), photos[b].size()) << name;
                const size_t differ = count_differing_bytes(photos[a], photos[b]);
                closest = std::min(closest, differ * 100 / photos[a].size());
            }
        EXPECT_GE(closest, 12u) << name << ": two photos differ in only " << closest << " % of their pixels";
    }
}

} // namespace
