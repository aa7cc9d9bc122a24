// The track path file: the generated STRECKEN.DAT as the weekend loads it,
// the loader's refusals of bad records, the map outlines the tracer walks,
// and the generator's own checks of a track source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/resources.h"
#include "race/track_map_trace.h"
#include "race/track_path.h"
#include "world/data_files.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "test_support.h"
#include "tools/trackgen/track_design.h"
#include "tools/writers/sprite_set.h"
#include "world/track_record.h"

namespace fs = std::filesystem;

namespace {

// Both roots come from build macros: the generated game files and the content sources that the
// generator reads.
const fs::path kGame = fs::path(KORVANTA_GAME_DIR);
const fs::path kSources = fs::path(KORVANTA_SOURCE_DIR) / "content";

// Reads up to n bytes from offset and shrinks the vector to what was actually read, so a span
// reaching past the file's end comes back shorter.
std::vector<uint8_t> read_span(const fs::path& p, uint64_t offset, size_t n) {
    std::ifstream in(p, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::vector<uint8_t> bytes(n);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// Tracks are 1-based: track 1's record starts at offset 0 and track n's at (n - 1) records. The
// track must lie within the file's records.
std::span<const uint8_t> record_bytes(const std::vector<uint8_t>& file, int track) {
    return std::span<const uint8_t>(file).subspan(static_cast<size_t>(track - 1) * sizeof(TrackPathRecord),
                                                  sizeof(TrackPathRecord));
}

// The file and the built designs are loaded once for the whole suite and held through static
// pointers, which are deleted after the suite's last test. An ASSERT failure in SetUpTestSuite
// only returns from that function early.
class GeneratedTracks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        file_ = new std::vector<uint8_t>(read_binary_file(kGame / "DATA97_E" / "STRECKEN.DAT"));
        designs_ = new std::vector<TrackDesign>;
        std::string error;
        ASSERT_TRUE(load_track_designs(kSources / "tracks", kSources / "world" / "tracks.tsv", *designs_, error)) << error;
        for (auto& t : *designs_) ASSERT_TRUE(build_track_design(t, error)) << error;
    }
    static void TearDownTestSuite() {
        delete file_;
        delete designs_;
    }
    // The record as stored in the file, before the loader rotates it to the start line.
    static const TrackPathRecord& stored(int track) {
        return *reinterpret_cast<const TrackPathRecord*>(record_bytes(*file_, track).data());
    }
    static std::vector<uint8_t>* file_;
    static std::vector<TrackDesign>* designs_;
};
std::vector<uint8_t>* GeneratedTracks::file_ = nullptr;
std::vector<TrackDesign>* GeneratedTracks::designs_ = nullptr;

// Path coordinates are 16.16 fixed point: 65536 is one metre, so 98304 gives 1.5.
double metres(int32_t fixed) { return fixed / 65536.0; }

TEST_F(GeneratedTracks, EveryTrackLoadsRotatedToItsStartLine) {
    // The expected size is the whole STRECKEN.DAT; every later record offset depends on it.
    ASSERT_EQ(file_->size(), 2'660'432u);
    auto loaded = std::make_unique<TrackPathRecord>();
    for (int n = 1; n <= kTrackPathRecords; ++n) {
        SCOPED_TRACE("track " + std::to_string(n));
        const TrackPathRecord& f = stored(n);
        const TrackDesign& design = (*designs_)[n - 1];
        std::string error;
        ASSERT_TRUE(read_track_path(record_bytes(*file_, n), n, *loaded, error)) << error;
        // The loader rotates the lap by the start-line offset s: loaded point 0 is stored point s,
        // and the last loaded point is stored point s - 1.
        const int L = loaded->lap_length, s = kStartLineOffsets[n];
        EXPECT_GT(L, s);
        EXPECT_LE(L, 7000);
        EXPECT_EQ(std::memcmp(&loaded->points[0], &f.points[s], sizeof(PathPoint)), 0);
        EXPECT_EQ(std::memcmp(&loaded->points[L - 1], &f.points[s - 1], sizeof(PathPoint)), 0);
        // The pit entry moves by the same rotation. For example, with entry 100, s 300 and L 4000,
        // (100 - 300) % 4000 is -200, and adding L then taking % L gives 3800.
        EXPECT_EQ(loaded->pit_entry, ((f.pit_entry - s) % L + L) % L);
        EXPECT_EQ(loaded->pit_entry, design.pit_entry);
        // The pit call zone must end at least 51 m before the entry.
        EXPECT_LT(loaded->pit_call_zone + 50, loaded->pit_entry);

        // The sections from the line are the design's, whichever way the file stores them.
        ASSERT_EQ(loaded->section_count + 1, static_cast<int>(design.sections.size()));
        int sum = 0;
        for (int i = 0; i <= loaded->section_count; ++i) {
            EXPECT_EQ(loaded->sections[i].length, design.sections[i].length) << "section " << i;
            EXPECT_GE(loaded->sections[i].length, 50);
            sum += loaded->sections[i].length;
        }
        EXPECT_EQ(sum, L);
        // For these two tracks the stored sections already begin at the line, so the whole array
        // matches byte for byte.
        if (n == 1 || n == 12) {
            EXPECT_EQ(std::memcmp(f.sections, loaded->sections, sizeof f.sections), 0);
        }

        // One metre between points, across the line too.
        for (int d = 0; d < L; ++d) {
            const PathPoint& a = loaded->points[d];
            const PathPoint& b = loaded->points[(d + 1) % L];
            // The (d + 1) % L neighbour makes the last step run from the lap's end back to point
            // 0, so a gap at the line also fails.
            const double step = std::hypot(metres(b.x - a.x), metres(b.y - a.y));
            ASSERT_NEAR(step, 1.0, 0.1) << "at " << d;
        }
        // The grid's 24 places stand on the straight before the line.
        const PathPoint& g0 = loaded->points[L - 4];
        // Grid place 23 stands 23 gaps of 11 m behind place 0, at L - 257, so the straight-line
        // distance must be 253 m within half a metre.
        const PathPoint& g23 = loaded->points[L - 11 * 23 - 4];
        EXPECT_NEAR(std::hypot(metres(g0.x - g23.x), metres(g0.y - g23.y)), 11.0 * 23, 0.5);

        // The pit lane, padded by its last point, and its boxes in the speed-limit zone.
        const int lane = loaded->pit_lane_length;
        EXPECT_GE(lane, 600);
        EXPECT_LE(lane, 900);
        // Entry lane + 99 must repeat the lane's last point, so the array holds at least 100
        // padded entries beyond the lane.
        EXPECT_EQ(std::memcmp(&loaded->pit_points[lane + 99], &loaded->pit_points[lane - 1], sizeof(PitLanePoint)), 0);
        EXPECT_LT(loaded->pit_limit_start, loaded->pit_boxes[0]);
        EXPECT_LT(loaded->pit_boxes[11], loaded->pit_limit_end);
        EXPECT_LT(loaded->pit_limit_end, lane);
        EXPECT_EQ(loaded->track_number, n);
        // Camera zones: sorted by distance, the last one reaching the lap's
        // end, each naming one of the scene's TV cameras (2 and up).
        EXPECT_GE(loaded->tv_cameras, 2);
        // The last camera zone's bound, taken by absolute value because bounds may be negative,
        // must reach the lap length.
        EXPECT_GE(std::abs(loaded->camera_switches[loaded->tv_cameras - 1].bound), L);
        for (int i = 0; i < loaded->tv_cameras; ++i) {
            const CameraSwitch& z = loaded->camera_switches[i];
            if (i > 0) {
                EXPECT_GT(std::abs(z.bound), std::abs(loaded->camera_switches[i - 1].bound));
            }
            // Camera numbers are stored one above the scene camera, so a stored 3 names camera 2,
            // and the top allowed is tv_cameras + 2.
            EXPECT_GE(z.camera - 1, 2);
            EXPECT_LE(z.camera - 1, loaded->tv_cameras + 1);
        }
        // The entry after the last zone holds a bound of -1.
        EXPECT_EQ(loaded->camera_switches[loaded->tv_cameras].bound, -1);
    }
}

// The lane leaves to the left on tracks 8, 9 and 15, to the right elsewhere,
// and track 12's lane heights (which the race takes from the lane) follow
// the track.
TEST_F(GeneratedTracks, PitLanesLieOnTheirTracksSide) {
    auto loaded = std::make_unique<TrackPathRecord>();
    for (int n = 1; n <= kTrackPathRecords; ++n) {
        SCOPED_TRACE("track " + std::to_string(n));
        std::string error;
        ASSERT_TRUE(read_track_path(record_bytes(*file_, n), n, *loaded, error)) << error;
        // j is the pit lane's middle point, and d is the track point that far past the pit entry,
        // wrapped round the lap.
        const int L = loaded->lap_length, j = loaded->pit_lane_length / 2, d = (loaded->pit_entry + j) % L;
        const PathPoint& p = loaded->points[d];
        const PathPoint& ahead = loaded->points[(d + 1) % L];
        const PitLanePoint& q = loaded->pit_points[j];
        const double hx = metres(ahead.x - p.x), hy = metres(ahead.y - p.y);
        // The cross product's sign gives the side. Heading east (hx 1, hy 0) with the lane point
        // at y -1 gives 0 * qx - 1 * (-1) = 1, so right.
        const double right = hy * metres(q.x - p.x) - hx * metres(q.y - p.y);  // > 0 right of the direction
        const double side = std::hypot(metres(q.x - p.x), metres(q.y - p.y));
        // The middle of the lane must lie about 14 m from the track.
        EXPECT_NEAR(side, 14.0, 1.0);
        if (pit_exit_on_left(n)) {
            EXPECT_LT(right, 0);
        } else {
            EXPECT_GT(right, 0);
        }
        if (n == 12) {
            // Only on track 12 must the lane's height match the track's within half a metre.
            EXPECT_NEAR(metres(q.z), metres(p.z), 0.5);
        }
    }
}

// What STRINFO.DAT says of each track matches its path.
TEST_F(GeneratedTracks, TrackInformationAgreesWithThePaths) {
    // STRINFO.DAT holds one TrackRecord per track in track order; its fields must agree with the
    // stored path record.
    const std::vector<uint8_t> info = read_binary_file(kGame / "DATA97_E" / "STRINFO.DAT");
    ASSERT_GE(info.size(), kTrackPathRecords * sizeof(TrackRecord));
    for (int n = 1; n <= kTrackPathRecords; ++n) {
        SCOPED_TRACE("track " + std::to_string(n));
        TrackRecord t;
        std::memcpy(&t, info.data() + (n - 1) * sizeof(TrackRecord), sizeof t);
        const TrackPathRecord& p = stored(n);
        EXPECT_EQ(t.lap_length, p.lap_length);
        EXPECT_EQ(t.laps, p.race_laps);
        EXPECT_EQ(t.race_distance, p.race_laps * p.lap_length);
        EXPECT_EQ(t.country, p.country);
        EXPECT_GT(t.split_1, 0);
        EXPECT_GT(t.split_2, t.split_1);
        EXPECT_LT(t.split_2, p.lap_length);
        // Two hours are enough for the race at 160 km/h.
        EXPECT_LE(t.race_distance, 320'000);

        // The telemetry screens trace the mask's line (colour 254) from the
        // record's 1-based start pixel away from the pixel before it.
        const uint32_t mask_offset = rsc::telemetry_track_mask_t01 + static_cast<uint32_t>(n - 1) * 14'188;
        const std::vector<uint8_t> bytes = read_span(kGame / "QX_E.RSC", mask_offset, 14'188);
        writers::DecodedSpriteSet set;
        std::string error;
        ASSERT_TRUE(writers::decode_sprite_set(bytes.data(), bytes.size(), set, &error)) << error;
        ASSERT_EQ(set.width, 154);
        ASSERT_EQ(set.height, 92);
        std::vector<uint8_t> mask = set.frames[0];
        const long line = std::count(mask.begin(), mask.end(), 254);
        // The mask draws its line in colour 254, so that colour is swapped for kMapLineColour
        // before tracing.
        std::replace(mask.begin(), mask.end(), uint8_t{254}, kMapLineColour);
        std::vector<int32_t> table(800);
        // The record's start and previous pixels are 1-based, hence each minus 1. A trace that
        // visits every line pixel returns exactly the count of 254 pixels.
        const int dots = trace_map_line(mask.data(), 154, 92, 154, t.map_start_x - 1, t.map_start_y - 1,
                                        t.map_previous_x - 1, t.map_previous_y - 1, table.data(), 800);
        EXPECT_EQ(dots, line);
        EXPECT_GT(dots, 100);
    }
}

// Each outline drawn where the session screen draws it traces along every
// line pixel, at most 500, starting at the record's start pixel.
TEST_F(GeneratedTracks, EveryOutlineTracesWithinTheDotTable) {
    const fs::path rsc = kGame / "QX_E.RSC";
    // A full 640 x 480 screen in colour 7, with each outline copied in at (449, 289) and traced
    // there at the screen's pitch.
    std::vector<uint8_t> screen(640 * 480, 7);
    std::vector<int32_t> seen_dots;
    for (int n = 1; n <= kTrackPathRecords; ++n) {
        SCOPED_TRACE("track " + std::to_string(n));
        const TrackPathRecord& p = stored(n);
        // The 64 KiB read only needs to cover the sprite set; read_span shortens it near the
        // file's end.
        const std::vector<uint8_t> bytes = read_span(rsc, static_cast<uint64_t>(p.map_sprites), 64 * 1024);
        writers::DecodedSpriteSet set;
        std::string error;
        ASSERT_TRUE(writers::decode_sprite_set(bytes.data(), bytes.size(), set, &error)) << error;
        ASSERT_EQ(set.frames.size(), 1u);
        ASSERT_LE(set.width, 146 - 11);
        ASSERT_LE(set.height, 99);
        // Refilled for each track because the copy only covers the outline's own rectangle, and
        // earlier outlines would otherwise remain.
        std::fill(screen.begin(), screen.end(), 7);
        int line_pixels = 0;
        for (int y = 0; y < set.height; ++y)
            for (int x = 0; x < set.width; ++x) {
                const uint8_t c = set.frames[0][y * set.width + x];
                screen[(289 + y) * 640 + 449 + x] = c;
                line_pixels += c == kMapLineColour;
            }
        EXPECT_EQ(screen[(289 + p.map_start_y) * 640 + 449 + p.map_start_x], kMapLineColour);
        EXPECT_EQ(screen[(289 + p.map_back_y) * 640 + 449 + p.map_back_x], kMapLineColour);
        EXPECT_LE(std::abs(p.map_start_x - p.map_back_x), 1);
        EXPECT_LE(std::abs(p.map_start_y - p.map_back_y), 1);
        int32_t table[kMapTraceCapacity];
        const int dots = trace_map_line(screen.data(), 640, 480, 640, 449 + p.map_start_x, 289 + p.map_start_y,
                                        449 + p.map_back_x, 289 + p.map_back_y, table, kMapTraceCapacity);
        // The trace must visit every line pixel, fit within 500, equal the record's map_dots, and
        // give map_scale as lap length over dots.
        EXPECT_EQ(dots, line_pixels);
        EXPECT_LE(dots, 500);
        EXPECT_EQ(dots, p.map_dots);
        EXPECT_FLOAT_EQ(p.map_scale, static_cast<float>(p.lap_length) / static_cast<float>(dots));
        // The tracer is expected to recolour every pixel it visits, so no line colour remains once
        // the trace ends.
        EXPECT_EQ(std::count(screen.begin(), screen.end(), kMapLineColour), 0);
        seen_dots.push_back(dots);
    }
    // Seventeen different circuits.
    std::sort(seen_dots.begin(), seen_dots.end());
    // After sorting, std::unique keeps one of each distinct dot count, and at least 12 distinct
    // counts are required.
    EXPECT_GE(std::unique(seen_dots.begin(), seen_dots.end()) - seen_dots.begin(), 12);
}

// --- the loader's refusals ---------------------------------------------------------

struct BadRecord {
    const char* what;
    std::function<void(TrackPathRecord&)> spoil;
    const char* message;
};

TEST_F(GeneratedTracks, LoaderRefusesRecordsOutsideTheFormat) {
    // Track 5's record is the good base that every case spoils.
    constexpr int kTrack = 5;
    const BadRecord cases[] = {
        {"lap above 7,000", [](TrackPathRecord& r) { r.lap_length = 7001; }, "lap length 7001 is outside 1..7000"},
        {"lap not past the line", [](TrackPathRecord& r) { r.lap_length = kStartLineOffsets[kTrack]; }, "not above the start-line offset"},
        {"pit lane of 1,221", [](TrackPathRecord& r) { r.pit_lane_length = 1221; }, "pit lane length 1221"},
        {"empty pit lane", [](TrackPathRecord& r) { r.pit_lane_length = 0; }, "pit lane length 0"},
        {"25 sections", [](TrackPathRecord& r) { r.section_count = 25; }, "section count 25"},
        {"negative section count", [](TrackPathRecord& r) { r.section_count = -1; }, "section count -1"},
        {"sections short of the lap", [](TrackPathRecord& r) { r.sections[1].length -= 1; }, "sections add up to"},
        {"other track's record", [](TrackPathRecord& r) { r.track_number = 6; }, "track number 6"},
        {"pit entry off the lap", [](TrackPathRecord& r) { r.pit_entry = r.lap_length; }, "pit entry"},
        {"call zone after the entry", [](TrackPathRecord& r) { std::swap(r.pit_entry, r.pit_call_zone); }, "does not lie before the pit entry"},
        {"boxes out of order", [](TrackPathRecord& r) { std::swap(r.pit_boxes[3], r.pit_boxes[4]); }, "pit box 5"},
        {"limit past the lane", [](TrackPathRecord& r) { r.pit_limit_end = r.pit_lane_length; }, "pit speed limit ends"},
        {"one camera", [](TrackPathRecord& r) { r.tv_cameras = 1; }, "TV cameras 1"},
        {"climate 4", [](TrackPathRecord& r) { r.climate = 4; }, "climate class 4"},
        {"unended scene name", [](TrackPathRecord& r) { std::memset(r.scene_name, 'A', sizeof r.scene_name); }, "scene name"},
        // Values the race computes with, beyond what the generator writes.
        {"exit speed of 2,000,000", [](TrackPathRecord& r) { r.sections[2].exit_speed = 2000000; }, "section 2 exit speed 2000000 km/h"},
        {"negative exit speed of an unused entry", [](TrackPathRecord& r) { r.sections[24].exit_speed = -1; }, "section 24 exit speed -1"},
        {"section near the int32 limit", [](TrackPathRecord& r) {
             // The two changes cancel in the sections' total, so only the check of each section's
             // own length can refuse it.
             r.sections[0].length = INT32_MAX;
             r.sections[1].length = r.sections[1].length - INT32_MAX;
         }, "section 0 is 2147483647 m long"},
        {"points 40 km apart", [](TrackPathRecord& r) {
             // Both points lie 20 km from the origin, and the error must name point 100 as the
             // first one too far out.
             r.points[100].x = 20000 * 65536;
             r.points[101].x = -20000 * 65536;
         }, "point 100 lies 20000 m from the origin"},
        {"a point 50 m off its neighbours", [](TrackPathRecord& r) { r.points[200].y += 50 * 65536; }, "points 199 and 200 lie more than 10 m apart"},
        {"the lap not closed", [](TrackPathRecord& r) { r.points[r.lap_length - 1].x += 30 * 65536; }, "lie more than 10 m apart"},
        {"a point 600 m up", [](TrackPathRecord& r) { r.points[5].z = 600 * 65536; }, "point 5 has a height of 600 m"},
        {"negative edge", [](TrackPathRecord& r) { r.points[7].a = -1; }, "point 7 has an edge -1 m away"},
        {"pit-lane point 17 km out", [](TrackPathRecord& r) { r.pit_points[10].y = -17000 * 65536; }, "pit-lane point 10 lies 17000 m"},
        {"pit-lane points apart", [](TrackPathRecord& r) { r.pit_points[10].x += 11 * 65536; }, "pit-lane points 9 and 10"},
        {"camera switch at INT32_MIN", [](TrackPathRecord& r) { r.camera_switches[0].bound = INT32_MIN; }, "camera switch 1 at -2147483648"},
        {"camera number 99", [](TrackPathRecord& r) { r.camera_switches[1].camera = 99; }, "camera switch 2 names camera 99"},
        {"section crossed by the line", [](TrackPathRecord& r) {
             // The whole lap in the first section but for 50 m: the line's share (L - s) exceeds the last.
             r.sections[0].length = r.lap_length - 50;
             r.sections[1].length = 50;
             r.section_count = 1;
         }, "section 1 is"},
    };
    auto loaded = std::make_unique<TrackPathRecord>();
    for (const BadRecord& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a fresh copy, so the faults never pile up.
        std::vector<uint8_t> bytes(record_bytes(*file_, kTrack).begin(), record_bytes(*file_, kTrack).end());
        // The copied bytes are edited in place as a TrackPathRecord.
        c.spoil(*reinterpret_cast<TrackPathRecord*>(bytes.data()));
        std::string error;
        EXPECT_FALSE(read_track_path(bytes, kTrack, *loaded, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // A truncated record and a track outside 1..17.
    std::string error;
    const auto good = record_bytes(*file_, kTrack);
    // A record one byte short is refused, and so is track 18, outside 1..17.
    EXPECT_FALSE(read_track_path(good.first(good.size() - 1), kTrack, *loaded, error));
    EXPECT_FALSE(read_track_path(good, 18, *loaded, error));
    // The untouched record still loads, so each refusal above comes from its spoil alone.
    EXPECT_TRUE(read_track_path(good, kTrack, *loaded, error)) << error;
}

// A missing, truncated or bad file ends the program with one line naming
// the file, the track and the field.
TEST(TrackPathLoad, BadFilesEndTheProgramWithOneLine) {
    // The test's game root gets its own DATA97_E: every world file is linked in except
    // STRECKEN.DAT, which the test writes itself for each fault.
    const fs::path dir = make_test_dir();
    const fs::path root = make_game_root(dir);
    plat::set_root(root);
    const fs::path data = root / "DATA97_E";
    // Our own DATA97_E folder with links to the world's files.
    fs::remove(data);
    fs::create_directories(data);
    for (const auto& e : fs::directory_iterator(kGame / "DATA97_E"))
        if (e.path().filename() != "STRECKEN.DAT") fs::create_symlink(e.path(), data / e.path().filename());
    // EXPECT_EXIT runs the load in a child process and requires exit code 1 with the message on
    // stderr.
    EXPECT_EXIT(load_track_path(3), testing::ExitedWithCode(1), "STRECKEN.DAT is missing");

    std::vector<uint8_t> file = read_binary_file(kGame / "DATA97_E" / "STRECKEN.DAT");
    write_binary_file(data / "STRECKEN.DAT", file.data(), file.size() - 10);
    // Ten bytes short: the message gives both the actual and the expected size.
    EXPECT_EXIT(load_track_path(3), testing::ExitedWithCode(1), "STRECKEN.DAT: 2660422 bytes instead of 2660432");

    // Record 3 starts two records into the file.
    reinterpret_cast<TrackPathRecord*>(file.data() + 2 * sizeof(TrackPathRecord))->lap_length = 8000;
    write_binary_file(data / "STRECKEN.DAT", file);
    EXPECT_EXIT(load_track_path(3), testing::ExitedWithCode(1),
                "STRECKEN.DAT: record 3: lap length 8000 is outside 1..7000; no race can run on it");
    // The clean file is read again before each spoil, so only one fault is present at a time.
    file = read_binary_file(kGame / "DATA97_E" / "STRECKEN.DAT");
    reinterpret_cast<TrackPathRecord*>(file.data() + 2 * sizeof(TrackPathRecord))->sections[1].exit_speed = 2000000;
    write_binary_file(data / "STRECKEN.DAT", file);
    EXPECT_EXIT(load_track_path(3), testing::ExitedWithCode(1),
                "STRECKEN.DAT: record 3: section 1 exit speed 2000000 km/h is outside 0..2000; no race can run on it");
    file = read_binary_file(kGame / "DATA97_E" / "STRECKEN.DAT");
    reinterpret_cast<TrackPathRecord*>(file.data() + 2 * sizeof(TrackPathRecord))->points[50].y = 20000 * 65536;
    write_binary_file(data / "STRECKEN.DAT", file);
    EXPECT_EXIT(load_track_path(3), testing::ExitedWithCode(1),
                "STRECKEN.DAT: record 3: point 50 lies 20000 m from the origin, beyond 16000 m; no race can run on it");
    write_binary_file(data / "STRECKEN.DAT", read_binary_file(kGame / "DATA97_E" / "STRECKEN.DAT"));
    // Loaded in this process rather than a child, so g_track_path is set here; track 4's lap is
    // 4840 m.
    load_track_path(4);
    EXPECT_EQ(g_track_path.track_number, 4);
    EXPECT_EQ(g_track_path.lap_length, 4840);
    // A test run drives on its booked track whatever the season's race,
    // which stays as it was.
    g_race_number = 4;
    g_test_run = 1;
    g_test_track = 11;
    load_track_data(0);
    EXPECT_EQ(g_track_path.track_number, 11);
    EXPECT_EQ(g_race_number, 4);
    g_test_run = 0;
    load_track_data(0);
    EXPECT_EQ(g_track_path.track_number, 4);
}

// The pictures a track's record names in QX_E.RSC: a map outline or a
// result picture that is no track's of its kind (2^28, 1, past the file's
// end, a picture's middle, a set's offset + 4, another kind's set) takes the
// track's own at the start, with the door's line, and so at the weekend's
// load; another track's is taken as it is. A map start that is not on its
// outline's line next to the pixel behind it ends the start naming the
// record, and so the weekend's load.
TEST(TrackPathLoad, PicturesThatAreNoTracksTakeTheTracksOwnAndAStartOffTheLineEndsTheStart) {
    const fs::path dir = make_test_dir();
    const fs::path root = make_game_root(dir);
    plat::set_root(root);
    const fs::path data = root / "DATA97_E";
    fs::remove(data);
    fs::create_directories(data);
    for (const auto& e : fs::directory_iterator(kGame / "DATA97_E"))
        if (e.path().filename() != "STRECKEN.DAT") fs::create_symlink(e.path(), data / e.path().filename());
    const std::vector<uint8_t> generated = read_binary_file(kGame / "DATA97_E" / "STRECKEN.DAT");
    // Returns a pointer to track n's record inside the given file bytes, so a field can be edited
    // in place.
    const auto record = [](std::vector<uint8_t>& file, int track) {
        return reinterpret_cast<TrackPathRecord*>(file.data() + static_cast<size_t>(track - 1) * sizeof(TrackPathRecord));
    };
    // An offset 64 bytes past the end of QX_E.RSC.
    const auto past_the_end = static_cast<int32_t>(fs::file_size(kGame / "QX_E.RSC") + 64);
    struct Picture {
        const char* what;
        // A pointer to a member lets one loop test either picture field.
        int32_t TrackPathRecord::*field;
        uint32_t first;   // track 1's set of the kind
        const char* said;
    };
    const Picture pictures[] = {
        {"map outline", &TrackPathRecord::map_sprites, rsc::track_map_outline_t01, "map outline "},
        {"result picture", &TrackPathRecord::result_picture, rsc::track_result_t01, "result picture "},
    };
    // kStep is the distance between consecutive tracks' sets, taken from the map outlines and used
    // for both kinds; track n's own set is first + (n - 1) * kStep.
    constexpr uint32_t kStep = rsc::track_map_outline_t02 - rsc::track_map_outline_t01;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.what);
        // Bad offset k goes to track k + 1, so the first six tracks each carry one kind of bad
        // picture.
        const int32_t bad[] = {1 << 28,
                               1,
                               past_the_end,
                               static_cast<int32_t>(rsc::sponsor_contacts_picture + 1'000),
                               static_cast<int32_t>(p.first + 4),
                               static_cast<int32_t>(rsc::track_layout_t06)};
        std::vector<uint8_t> file = generated;
        // Only the field being tested is spoiled; the other kind stays as generated.
        for (int k = 0; k < static_cast<int>(std::size(bad)); ++k) record(file, k + 1)->*p.field = bad[k];
        // Another track's result picture is a result picture all the same.
        if (p.field == &TrackPathRecord::result_picture)
            record(file, 9)->result_picture = static_cast<int32_t>(rsc::track_result_t01 + 2 * kStep);
        write_binary_file(data / "STRECKEN.DAT", file);
        reset_data_file_words();
        // The startup check only warns about these pictures, so its stderr is captured and
        // searched instead of expecting an exit.
        testing::internal::CaptureStderr();
        check_track_file_at_startup();
        const std::string said = testing::internal::GetCapturedStderr();
        for (int k = 0; k < static_cast<int>(std::size(bad)); ++k) {
            const int track = k + 1;
            const auto own = static_cast<int32_t>(p.first + static_cast<uint32_t>(track - 1) * kStep);
            EXPECT_NE(said.find("STRECKEN.DAT: record " + std::to_string(track) + ": " + p.said + std::to_string(bad[k]) +
                                " is no track's " + p.what + " of QX_E.RSC; " + std::to_string(own) + " is used"),
                      std::string::npos)
                << said;
            // Loading must then give each spoiled track its own offset.
            load_track_path(track);
            EXPECT_EQ(g_track_path.*p.field, own) << "track " << track;
        }
        EXPECT_EQ(said.find("record 9:"), std::string::npos) << said;
        load_track_path(9);
        EXPECT_EQ(g_track_path.*p.field, record(file, 9)->*p.field);
    }

    struct Start {
        const char* what;
        int32_t start_x, start_y, back_x, back_y;   // moved from the record's own
        const char* said;   // a pattern
    };
    // const_cast only lets the lambda be reused; track 3's generated record is only read.
    const TrackPathRecord& own = *record(const_cast<std::vector<uint8_t>&>(generated), 3);
    const int32_t sx = own.map_start_x, sy = own.map_start_y, bx = own.map_back_x, by = own.map_back_y;
    const Start starts[] = {
        {"a start in the picture's corner", 0, 0, 1, 0, "map start pixel \\(0, 0\\) is not on the line of its map outline"},
        {"a start outside the picture", -5, sy, bx, by, "map start pixel \\(-5, "},
        {"a start beside the line", sx + 3, sy + 3, bx, by, "is not on the line of its map outline"},
        {"the pixel behind the start two pixels off", sx, sy, sx + 2 * (bx - sx), sy + 2 * (by - sy),
         "behind the start is not on the line next to"},
        {"the pixel behind the start the start itself", sx, sy, sx, sy, "behind the start is not on the line next to"},
    };
    for (const Start& c : starts) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file = generated;
        TrackPathRecord& r = *record(file, 3);
        r.map_start_x = c.start_x;
        r.map_start_y = c.start_y;
        r.map_back_x = c.back_x;
        r.map_back_y = c.back_y;
        write_binary_file(data / "STRECKEN.DAT", file);
        // EXPECT_EXIT matches stderr as a regular expression: [^\n]* keeps the match on one line,
        // and the parentheses in the patterns are escaped.
        const std::string line = std::string("STRECKEN.DAT: record 3: [^\n]*") + c.said;
        EXPECT_EXIT(check_track_file_at_startup(), testing::ExitedWithCode(1), line);
        EXPECT_EXIT(load_track_path(3), testing::ExitedWithCode(1), line);
    }
    // Puts the generated file back for any later test.
    write_binary_file(data / "STRECKEN.DAT", generated);
}

// --- the tracer ------------------------------------------------------------------------

TEST(TrackMapTrace, StaysInsideItsBufferAndTable) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<std::pair<int, int>> line;  // colour-255 pixels
        int sx, sy, bx, by;
        int capacity;
        int dots;
    };
    // A 3 x 3 ring: the trace goes east first, then round the ring.
    const std::vector<std::pair<int, int>> ring = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}};
    std::vector<std::pair<int, int>> full, long_ring;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) full.push_back({x, y});
    // The long ring is a 200 x 60 frame: 200 * 2 + 58 * 2 = 516 pixels, more than the 500-entry
    // table holds.
    for (int x = 0; x < 200; ++x) long_ring.insert(long_ring.end(), {{x, 0}, {x, 59}});
    for (int y = 1; y < 59; ++y) long_ring.insert(long_ring.end(), {{0, y}, {199, y}});
    // "line into the edge" runs east from (2, 1) over 3 and 4, 3 dots. A dots value of -1 leaves
    // the count unchecked. A start outside the picture gives 0, and a start off the line still
    // counts itself as 1.
    const Case cases[] = {
        {"ring", 6, 6, ring, 1, 1, 1, 2, 500, 8},
        {"ring, table of 5", 6, 6, ring, 1, 1, 1, 2, 5, 5},
        {"line into the edge", 5, 3, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, 2, 1, 1, 1, 500, 3},
        {"ring of 516 pixels", 200, 60, long_ring, 0, 0, 0, 1, 500, 500},
        {"all line", 40, 40, full, 0, 0, -1, -1, 500, -1},
        {"start outside", 5, 5, ring, 9, 9, 8, 8, 500, 0},
        {"start away from the line", 6, 6, ring, 5, 5, 5, 4, 500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> pixels(c.w * c.h, 0);
        for (auto [x, y] : c.line) pixels[y * c.w + x] = kMapLineColour;
        // One extra entry past capacity holds -7, a sentinel that must survive, showing that the
        // tracer never writes beyond its table.
        std::vector<int32_t> table(c.capacity + 1, -7);
        const int dots = trace_map_line(pixels.data(), c.w, c.h, c.w, c.sx, c.sy, c.bx, c.by, table.data(), c.capacity);
        if (c.dots >= 0) {
            EXPECT_EQ(dots, c.dots);
        }
        EXPECT_LE(dots, c.capacity);
        EXPECT_EQ(table[c.capacity], -7);
        if (dots > 0) {
            // Entries are offsets y * pitch + x, and the first is the start pixel.
            EXPECT_EQ(table[0], c.sy * c.w + c.sx);
        }
    }
}

// --- the generator's checks of a source ----------------------------------------------

TrackDesign design_from(std::vector<TrackPoint> points, int lap_length, int number = 3) {
    TrackDesign t;
    t.number = number;
    t.name = "test";
    t.scene = "TEST";
    t.lap_length = lap_length;
    t.laps = 60;
    t.split_1 = lap_length / 3;
    t.split_2 = 2 * lap_length / 3;
    t.pit_lane_length = 700;
    t.cameras = 6;
    t.control = std::move(points);
    return t;
}

TEST(TrackDesignCheck, RefusesWhatTheRaceCannotRunOn) {
    // A plausible circuit: builds.
    const std::vector<TrackPoint> good = {{0, 0},     {300, 0},    {550, 40},   {700, 200}, {700, 450},
                                          {450, 650}, {0, 700},    {-450, 650}, {-800, 350}, {-900, 100},
                                          {-700, 0},  {-350, 0}};
    struct Case {
        const char* what;
        std::vector<TrackPoint> points;
        int lap_length, number;
        const char* message;
    };
    // The figure of eight passes through (800, 400) twice, so the path meets itself.
    std::vector<TrackPoint> crossing = {{0, 0},      {400, 0},    {800, 400}, {1200, 800}, {1500, 600},
                                        {1200, 200}, {800, 400}, {400, 800}, {-600, 400}, {-700, 0}, {-350, 0}};
    std::vector<TrackPoint> no_straight = good;
    // Moving the last control point 80 m off the y = 0 axis bends the run into the line.
    no_straight[11] = {-300, 80};
    const Case cases[] = {
        {"good", good, 4240, 3, nullptr},
        {"figure of eight", crossing, 6000, 3, "comes within 40 m of itself"},
        {"line in a bend", no_straight, 4240, 3, "not straight"},
        {"lap not past the line", good, 4100, 2, "longer than the start-line offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackDesign t = design_from(c.points, c.lap_length, c.number);
        std::string error;
        const bool ok = build_track_design(t, error);
        // A null message marks a design that must build.
        if (!c.message) {
            EXPECT_TRUE(ok) << error;
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

} // namespace
