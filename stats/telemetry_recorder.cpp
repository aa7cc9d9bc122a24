/*
 * Records per-lap speed, downforce and weather samples of the player's team's two race entries
 * into one telemetry recording, then files it under the next free recording number. The first lap
 * call opens a recording: it resets the shared g_rec, builds the full header and writes the
 * temporary file. Later lap calls fill the pending lap record per car, one slot for each car. They
 * append it once both cars have completed a lap, or when one car laps again first. Each append
 * rewrites the whole temporary file, and a failed write ends the recording. Closing refreshes the
 * header, writes the temporary file once more, reads it back and copies it to the numbered file,
 * which must not exist yet.
 */
#include "stats/telemetry_recorder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/message_box.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "stats/telemetry_files.h"
#include "world/game_clock.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/race_view_words.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kCarCodes = 8;
// Part kinds of design classes 0..8.
constexpr int32_t kClassKind[kTelemetryDesignClasses] = {14, 2, 11, 16, 15, 13, 12, 6, 3};

struct Recorder {
    int32_t open = 0;
    int32_t player = 0, track = 0, rain = 0;
    int32_t entries[2] = {-1, -1};   // race entries A and B of the player's team
    // Stays between 0 and 2: a count of 2 is written out at once and set back to 1.
    int32_t pairs[kCarCodes] = {};   // laps each car code completed since the lap record was last written
    TelemetryHeader header{};
    // The pending record; slot 0 holds entry A and slot 1 entry B, and it is never cleared, so a
    // slot not refilled keeps the values of its car's previous lap.
    TelemetryLap lap{};
    std::vector<uint8_t> laps;       // the lap records written so far
    int32_t lap_count = 0;
    // Built at opening, e.g. player 3 and track 7 give "save\te030007.tmp".
    char temporary[32] = {};
};
Recorder g_rec;

bool recorder_valid_entry(int32_t e) { return e >= 0 && e < kCarSlotCount; }
// The entry's owner code if it lies in 0..7, so it can index pairs; otherwise -1, as for an
// invalid entry.
int32_t code_of(int32_t e) {
    const int32_t c = recorder_valid_entry(e) ? g_car_slots[e].owner_code : -1;
    return c >= 0 && c < kCarCodes ? c : -1;
}
// Reads g_rec.player, so the player must be set before the header is built; null for an invalid
// entry or player, or when setup_car lies outside 1..kCarsPerPlayer.
const CarSetup* recorder_setup_of(int32_t e) {
    if (!recorder_valid_entry(e) || g_rec.player < 1 || g_rec.player > kMaxPlayers) return nullptr;
    const int32_t car = g_car_slots[e].setup_car;
    return car >= 1 && car <= kCarsPerPlayer ? &g_car_setups[g_rec.player][car] : nullptr;
}

// The design of class i mounted on a car (location 7 or 8), the last found.
DesignRecord mounted_design(int32_t class_index, int32_t location) {
    DesignRecord found{};
    // The scan starts at slot 1 and stops at the first part of kind 0; a later match overwrites an
    // earlier one, and an empty record comes back when none matches.
    for (int32_t p = 1; p < kPartSlots && g_parts[p].kind != 0; ++p) {
        const PartRecord& part = g_parts[p];
        if (part.entry_kind != kEntryOwn || part.location != location || part.kind != kClassKind[class_index])
            continue;
        if (part.design >= 1 && part.design < kDesignSlots) found = g_designs[part.design];
    }
    return found;
}

// A slot whose entry is invalid keeps whatever the header already holds.
void write_best_times(TelemetryHeader& h) {
    for (int32_t s = 0; s < 2; ++s) {
        const int32_t e = g_rec.entries[s];
        if (!recorder_valid_entry(e)) continue;
        h.best_split1[s] = g_car_slots[e].best_split1;
        h.best_split2[s] = g_car_slots[e].best_split2;
        h.best_lap[s] = g_car_slots[e].best_lap;
    }
}

// The header: everything at the opening; kind, track, lap count and the
// best times again at the closing.
void build_header(bool full) {
    TelemetryHeader& h = g_rec.header;
    if (full) {
        // Only the full build clears the header, so designs, names and setups from the opening
        // survive the closing rebuild.
        h = TelemetryHeader{};
        h.date = g_date;
        h.section_count = g_track_path.section_count;
        std::memcpy(h.sections, g_track_path.sections, sizeof h.sections);
        for (int32_t i = 0; i < kTelemetryDesignClasses; ++i) {
            h.designs_car1[i] = mounted_design(i, kOnCar1);
            h.designs_car2[i] = mounted_design(i, kOnCar1 + 1);
        }
        for (int32_t s = 0; s < 2; ++s) {
            const int32_t e = g_rec.entries[s];
            char* name = s == 0 ? h.driver_a : h.driver_b;
            int32_t& weight = s == 0 ? h.weight_a : h.weight_b;
            if (recorder_valid_entry(e)) {
                const int32_t d = g_car_slots[e].driver;
                // At most 31 characters plus the terminator; a driver number outside
                // 1..kDriverCount leaves the name empty.
                if (d >= 1 && d <= kDriverCount) std::snprintf(name, 32, "%.31s", g_drivers[d].short_name);
            }
            if (const CarSetup* setup = recorder_setup_of(e)) {
                // Integer division, e.g. a weight of 605400 is stored as 605.
                weight = setup->weight / 1000;
                (s == 0 ? h.setup_a : h.setup_b) = *setup;
            }
        }
    }
    // A test run gives kind 1 even in a race session; 0 means a race outside a test run, and 2
    // covers every other session.
    h.kind = g_session_kind == SessionKind::Race && !g_test_run ? 0 : g_test_run ? 1 : 2;
    // Rain is taken at opening and stored by adding kTelemetryRainTrack to the track number.
    h.track = g_rec.track + (g_rec.rain ? kTelemetryRainTrack : 0);
    h.lap_count = g_rec.lap_count;
    write_best_times(h);
}

bool save_temporary() {
    // The file is rebuilt from the start each time as the header followed by every lap record so
    // far, so it grows by one record per lap.
    std::vector<uint8_t> bytes(sizeof(TelemetryHeader) + g_rec.laps.size());
    std::memcpy(bytes.data(), &g_rec.header, sizeof(TelemetryHeader));
    if (!g_rec.laps.empty()) std::memcpy(bytes.data() + sizeof(TelemetryHeader), g_rec.laps.data(), g_rec.laps.size());
    return plat::write_atomic(g_rec.temporary, bytes.data(), bytes.size());
}

// A write that failed ends the recording: the player learns it once.
void fail_recording(const char* what) {
    plat::trace("telemetry", "%s: the recording ends", what);
    // Clearing the counts stops further laps from being counted; the next lap call opens a fresh
    // recording.
    for (int32_t e : g_rec.entries)
        if (recorder_valid_entry(e)) g_car_slots[e].record_laps = 0;
    plat::remove_file(g_rec.temporary);
    g_rec.open = 0;
    show_message_box("The telemetry recording", "could not be written.", "It has ended.");
}

void fill_lap(int32_t e) {
    // Any entry other than A fills slot 1.
    const int32_t slot = e == g_rec.entries[0] ? 0 : 1;
    const int32_t code = code_of(e);
    // Without a valid code the sample arrays keep their previous contents.
    if (code >= 0)
        call_service("race-evaluation", g_race_evaluation_services.copy_lap_samples, "copy_lap_samples", code,
                     g_rec.lap.speed[slot], g_rec.lap.downforce[slot], g_rec.lap.weather[slot]);
    const CarSlot& car = g_car_slots[e];
    // Whichever car is filled last sets the time of day.
    g_rec.lap.time_of_day = g_date.time_of_day;
    g_rec.lap.split1[slot] = car.split1;
    g_rec.lap.split2[slot] = car.split2;
    g_rec.lap.lap[slot] = car.lap_time;
    g_rec.lap.best_split1[slot] = car.best_split1;
    g_rec.lap.best_split2[slot] = car.best_split2;
    g_rec.lap.best_lap[slot] = car.best_lap;
}

bool write_lap() {
    const auto* p = reinterpret_cast<const uint8_t*>(&g_rec.lap);
    g_rec.laps.insert(g_rec.laps.end(), p, p + sizeof g_rec.lap);
    ++g_rec.lap_count;
    // Keeps the header's lap count in step, so the temporary file is complete after each write.
    g_rec.header.lap_count = g_rec.lap_count;
    if (save_temporary()) return true;
    fail_recording("a lap could not be written");
    return false;
}

int32_t& laps_to_record(int32_t e) {
    // Reset on every call, so for an invalid entry writes through the reference are lost and a
    // read gives 0, meaning a missing partner counts as finished.
    static int32_t none = 0;
    none = 0;
    return recorder_valid_entry(e) ? g_car_slots[e].record_laps : none;
}
void count_down(int32_t e) {
    int32_t& left = laps_to_record(e);
    if (left > 0) --left;
}

void open_recording() {
    const int32_t player = current_player_id();
    // A test run records on the test track, and a race records on the race number.
    const int32_t track = g_test_run ? g_test_track : g_race_number;
    const int32_t team = player >= 1 && player <= kMaxPlayers ? g_player_team[player] : 0;
    if (team < 1 || team > kTeamCount || track < 1 || track > kTrackCount) {
        plat::trace("telemetry", "no recording: player %d, track %d", player, track);
        return;
    }
    // A negative number means the track's recordings are full.
    if (next_recording_number(player, track) < 0) {
        plat::trace("telemetry", "player %d track %d: %d recordings, no more", player, track, kMaxRecordings);
        show_message_box("This track already has", "1000 recordings.", "Erase some first.");
        return;
    }
    g_rec = Recorder{};
    g_rec.player = player;
    g_rec.track = track;
    g_rec.rain = g_weather == Weather::Rain ? 1 : 0;
    // An entry outside the car slots becomes -1.
    for (int32_t s = 0; s < 2; ++s) g_rec.entries[s] = recorder_valid_entry(g_teams[team].race_entries[s]) ? g_teams[team].race_entries[s] : -1;
    std::snprintf(g_rec.temporary, sizeof g_rec.temporary, "save\\te%02d00%02d.tmp", player, track);
    build_header(true);
    g_rec.open = 1;
    if (!save_temporary()) {
        fail_recording("the recording could not be created");
        return;
    }
    plat::trace("telemetry", "recording opened: player %d track %d kind %d", player, track, g_rec.header.kind);
}

void record_lap(int32_t e) {
    // The partner entry: B for A, A for B, or -2 when e is neither.
    const int32_t o = e == g_rec.entries[0] ? g_rec.entries[1] : e == g_rec.entries[1] ? g_rec.entries[0] : -2;
    const int32_t ce = code_of(e), co = code_of(o);
    if (o == -2 || ce < 0) {
        plat::trace("telemetry", "entry %d is not the recorded team's", e);
        return;
    }
    // Laps this car has completed since the last write, against its partner's count.
    const int32_t p = ++g_rec.pairs[ce];
    const int32_t po = co >= 0 ? g_rec.pairs[co] : 0;
    if (p == 2) {
        // A second lap before the other car completed one: the pending
        // record goes first.
        g_rec.pairs[ce] = 1;
        // On a failed write the recording has already ended.
        if (!write_lap()) return;
        fill_lap(e);
        count_down(e);
        // Once neither car has laps left, the second lap is written at once and the recording
        // closes.
        if (laps_to_record(e) == 0 && laps_to_record(o) == 0) {
            if (write_lap()) close_telemetry_recording();
        }
    } else if (p == po) {
        fill_lap(e);
        if (!write_lap()) return;
        count_down(e);
        // Both counts restart so the next lap starts a new pair.
        g_rec.pairs[ce] = 0;
        if (co >= 0) g_rec.pairs[co] = 0;
        if (laps_to_record(e) == 0 && laps_to_record(o) == 0) close_telemetry_recording();
    } else {
        // A car's first lap of a pair waits in the pending record until its partner completes a
        // lap or the car laps again.
        fill_lap(e);
        count_down(e);
        // If neither car has laps left, the lone lap is written and the recording closes.
        if (laps_to_record(e) == 0 && laps_to_record(o) == 0) {
            if (write_lap()) close_telemetry_recording();
        }
    }
}

} // namespace

// The call that opens a recording records no lap itself.
void record_telemetry_lap(int32_t race_entry) {
    if (!g_rec.open) {
        open_recording();
        return;
    }
    record_lap(race_entry);
}

void start_telemetry_recording() {
    if (g_rec.open) {
        plat::trace("telemetry", "armed while recording: no lap recorded");
        return;
    }
    open_recording();
}

void close_telemetry_recording() {
    if (!g_rec.open) return;
    g_rec.open = 0;
    // Both cars are done: a stale count must not arm a later session.
    for (int32_t e : g_rec.entries)
        if (recorder_valid_entry(e)) g_car_slots[e].record_laps = 0;
    // The partial rebuild refreshes kind, track, lap count and best times only.
    build_header(false);
    // A negative number leaves ok false, so nothing is kept.
    const int32_t number = next_recording_number(g_rec.player, g_rec.track);
    const RecordingName name{g_rec.player, 0, g_rec.track, number};
    bool ok = number >= 0 && save_temporary();
    if (ok) {
        std::vector<uint8_t> bytes;
        // The temporary file is read back at its expected size and copied only if the numbered
        // file does not exist yet.
        ok = plat::read_whole(g_rec.temporary, bytes, sizeof(TelemetryHeader) + g_rec.laps.size()) &&
             !plat::file_exists(recording_file(name)) &&
             plat::write_atomic(recording_file(name), bytes.data(), bytes.size());
    }
    // The temporary file is removed whether or not the copy succeeded.
    plat::remove_file(g_rec.temporary);
    if (!ok) {
        plat::trace("telemetry", "the recording of track %d could not be kept", g_rec.track);
        show_message_box("The telemetry recording", "could not be written.", "");
        return;
    }
    plat::trace("telemetry", "recording closed: %s, %d lap(s)", recording_file(name).c_str(), g_rec.lap_count);
}

int32_t telemetry_recording_open() { return g_rec.open; }
// Still valid after closing, until the next opening or reset.
int32_t telemetry_recorded_laps() { return g_rec.lap_count; }

void reset_telemetry_recorder() {
    // Removes only the temporary file of a recording still open; a kept recording stays.
    if (g_rec.open) plat::remove_file(g_rec.temporary);
    g_rec = Recorder{};
}
