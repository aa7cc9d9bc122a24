// The track path file: one generated record changed by the input goes into
// STRECKEN.DAT; the weekend's loader reads it, then a session is set up on
// it (the car model's set-up from the sections) and runs a few hundred
// steps, cars on the grid or coming out of their pit boxes.
//
// Input: [u8 track and session][changes], each change [u8 op][u32 offset]
// [u32 value]: op 0 writes the value's low byte at the offset, op 1 the
// 32-bit word at the offset rounded down to 4, op 2 the exit speed of
// section offset % 25, op 3 the x, y or z of the path point offset % 7000
// (value % 3 picks which after the shift by 2 bits), op 4 the same of a
// pit-lane point. Offsets wrap at the record's size.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "race/race_harness.h"
#include "race/track_path.h"
#include "world/world_database.h"

namespace {

const char* const kWorldFiles[] = {"STRINFO.DAT", "FAHRER.DAT", "INGS.DAT", "MOTOREN.DAT", "SPONSOR.DAT", "TEAMS.DAT"};

std::vector<uint8_t>& generated_tracks() {
    static std::vector<uint8_t> file;
    if (file.empty()) {
        file = read_generated_file("DATA97_E/STRECKEN.DAT");
        for (const char* name : kWorldFiles) {
            const std::vector<uint8_t> bytes = read_generated_file((std::string("DATA97_E/") + name).c_str());
            write_game_file(std::string("DATA97_E\\") + name, bytes.data(), bytes.size());
        }
        if (!survives([] { load_game_database(); })) std::abort();
    }
    return file;
}

void put_word(uint8_t* record, size_t offset, int32_t value) {
    if (offset + 4 <= sizeof(TrackPathRecord)) plat::put_le32(record + offset, value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The loader checks the map outline and the results' picture the record
    // names against the tracks' sets of QX_E.RSC.
    start_fuzz_game({"QX_E.RSC"});
    std::vector<uint8_t> file = generated_tracks();
    if (size == 0) return 0;
    const int track = data[0] % kTrackPathRecords + 1;
    uint8_t* record = file.data() + static_cast<size_t>(track - 1) * sizeof(TrackPathRecord);
    for (size_t at = 1; at + 9 <= size; at += 9) {
        const uint8_t op = data[at] % 5;
        const uint32_t offset = static_cast<uint32_t>(plat::get_le32(data + at + 1));
        const int32_t value = plat::get_le32(data + at + 5);
        const size_t o = offset % sizeof(TrackPathRecord);
        const size_t coordinate = (static_cast<uint32_t>(value) >> 2) % 3 * 4;
        switch (op) {
        case 0: record[o] = static_cast<uint8_t>(value); break;
        case 1: put_word(record, o & ~size_t{3}, value); break;
        case 2: put_word(record, offsetof(TrackPathRecord, sections) + offset % kTrackSections * sizeof(TrackSection) + 4, value); break;
        case 3: put_word(record, offsetof(TrackPathRecord, points) + offset % kTrackPathPoints * sizeof(PathPoint) + coordinate, value); break;
        default: put_word(record, offsetof(TrackPathRecord, pit_points) + offset % kPitLanePoints * sizeof(PitLanePoint) + coordinate, value); break;
        }
    }
    write_game_file("DATA97_E\\STRECKEN.DAT", file.data(), file.size());
    HarnessSession s;
    s.track = track;
    s.seed = data[0];
    s.session_kind = static_cast<SessionKind>(data[0] / kTrackPathRecords % 3 + 1);   // race, training, qualifying
    s.race_laps = 2;
    survives([&] {
        start_harness_session(s);
        for (int step = 0; step < 300 && run_harness_step(); ++step) {
        }
    });
    return 0;
}
