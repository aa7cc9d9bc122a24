/*
 * Names, lists, checks, reads, renumbers and copies telemetry recording files under save\, each
 * named "te" plus a two-digit player, slot and track, a dot and a three-digit number. Slot 0 holds
 * the working recordings, and slots 1..99 hold saved games' copies: copy_telemetry_recordings
 * brings these back, and stage_telemetry_copies prepares them for saving. The recordings of one
 * player and track are numbered from 0, and erase_recording closes the gap an erase leaves,
 * shifting the viewer's chosen A and B numbers to match.
 */
#include "stats/telemetry_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "platform/trace.h"
#include "stats/telemetry_viewer.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// A header plus the most laps check_recording allows; each read passes this as its size limit.
constexpr size_t kMaxRecordingBytes = sizeof(TelemetryHeader) + kMaxRecordingLaps * sizeof(TelemetryLap);

// Reads n decimal digits starting at at; callers check beforehand that they are digits.
int32_t digits(const std::string& s, size_t at, size_t n) {
    int32_t v = 0;
    for (size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

std::vector<uint8_t> read_bytes(const std::string& dos, bool& ok) {
    std::vector<uint8_t> bytes;
    ok = plat::read_whole(dos, bytes, kMaxRecordingBytes);
    return bytes;
}

// Copies a file to a name that is free; false when the source cannot be
// read, the target exists or cannot be written.
bool copy_to_free_name(const std::string& from, const std::string& to) {
    // An existing target is never overwritten.
    if (plat::file_exists(to)) return false;
    bool ok = false;
    const std::vector<uint8_t> bytes = read_bytes(from, ok);
    return ok && plat::write_atomic(to, bytes.data(), bytes.size());
}

// True for players 1..kMaxPlayers who have a team in the loaded game.
bool player_has_team(int32_t p) { return p >= 1 && p <= kMaxPlayers && g_player_team[p] != 0; }

// The viewer's recordings A and B are numbers of working files: when those
// are replaced, it has none chosen.
void forget_viewer_choices() {
    g_viewer.file_a = -1;
    g_viewer.file_b = -1;
}

} // namespace

// Needs exactly 12 characters: "te" in either case, six digits, a dot and three digits.
// "te010203.004" gives player 1, slot 2, track 3, number 4.
bool parse_recording_name(const std::string& name, RecordingName& out) {
    if (name.size() != 12 || std::tolower(static_cast<unsigned char>(name[0])) != 't' ||
        std::tolower(static_cast<unsigned char>(name[1])) != 'e' || name[8] != '.')
        return false;
    for (size_t i : {2u, 3u, 4u, 5u, 6u, 7u, 9u, 10u, 11u})
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    out = {digits(name, 2, 2), digits(name, 4, 2), digits(name, 6, 2), digits(name, 9, 3)};
    return true;
}

std::string recording_file(const RecordingName& n) {
    char s[40];
    // Each field is cut by modulo to its width, so the name always has 12 characters.
    std::snprintf(s, sizeof s, "save\\te%02d%02d%02d.%03d", n.player % 100, n.slot % 100, n.track % 100,
                  n.number % 1000);
    return s;
}

// Player 0 or track 0 matches any, but the slot must match. The results come sorted by track, then
// number.
std::vector<RecordingName> list_recordings(int32_t player, int32_t slot, int32_t track) {
    std::vector<RecordingName> out;
    std::error_code ec;
    for (const auto& file : plat::list_matching("save\\te*.*")) {
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        RecordingName n;
        if (!parse_recording_name(file.filename().string(), n)) continue;
        if ((player != 0 && n.player != player) || n.slot != slot || (track != 0 && n.track != track)) continue;
        out.push_back(n);
    }
    std::sort(out.begin(), out.end(), [](const RecordingName& a, const RecordingName& b) {
        return a.track != b.track ? a.track < b.track : a.number < b.number;
    });
    return out;
}

int32_t next_recording_number(int32_t player, int32_t track) {
    const std::vector<RecordingName> present = list_recordings(player, 0, track);
    // One past the last number listed, or -1 once that would reach kMaxRecordings.
    const int32_t next = present.empty() ? 0 : present.back().number + 1;
    return next < kMaxRecordings ? next : -1;
}

// Rain recordings store their track plus kTelemetryRainTrack.
int32_t recording_track(const TelemetryHeader& h) { return h.track % kTelemetryRainTrack; }

// Copies the header and terminates its strings, then requires a lap count in range, a size exactly
// the header plus that many laps, a track in 1..kTrackCount (dry or rain) and a kind of 0..2. Any
// failure gives damaged; h then holds the copied header, or a cleared one for a short buffer.
RecordingCheck check_recording(const uint8_t* bytes, size_t size, TelemetryHeader& h) {
    h = TelemetryHeader{};
    if (bytes == nullptr || size < sizeof h) return RecordingCheck::damaged;
    std::memcpy(&h, bytes, sizeof h);
    h.driver_a[sizeof h.driver_a - 1] = '\0';
    h.driver_b[sizeof h.driver_b - 1] = '\0';
    for (DesignRecord& d : h.designs_car1) d.name[sizeof d.name - 1] = '\0';
    for (DesignRecord& d : h.designs_car2) d.name[sizeof d.name - 1] = '\0';
    const int32_t track = h.track >= kTelemetryRainTrack ? h.track - kTelemetryRainTrack : h.track;
    if (h.lap_count < 0 || static_cast<size_t>(h.lap_count) > kMaxRecordingLaps) return RecordingCheck::damaged;
    if (size != sizeof h + static_cast<size_t>(h.lap_count) * sizeof(TelemetryLap)) return RecordingCheck::damaged;
    if (track < 1 || track > kTrackCount || h.track >= 2 * kTelemetryRainTrack) return RecordingCheck::damaged;
    if (h.kind < 0 || h.kind > 2) return RecordingCheck::damaged;
    return RecordingCheck::sound;
}

Recording read_recording(const RecordingName& name) {
    Recording r;
    const std::string dos = recording_file(name);
    // A missing file returns the Recording as constructed, without reading anything.
    if (!plat::file_exists(dos)) return r;
    bool ok = false;
    const std::vector<uint8_t> bytes = read_bytes(dos, ok);
    r.check = ok ? check_recording(bytes.data(), bytes.size(), r.header) : RecordingCheck::damaged;
    if (r.check != RecordingCheck::sound) {
        plat::trace("telemetry", "%s damaged (%d bytes)", dos.c_str(), static_cast<int32_t>(bytes.size()));
        return r;
    }
    // The laps follow the header directly, lap_count records of them.
    r.laps.resize(static_cast<size_t>(r.header.lap_count));
    if (!r.laps.empty())
        std::memcpy(r.laps.data(), bytes.data() + sizeof(TelemetryHeader), r.laps.size() * sizeof(TelemetryLap));
    return r;
}

// The indices a and b (either may be null) follow the renumbering: erasing 2 with A = 2 and B = 5
// gives A = -1 and B = 4. Files 3, 4 and 5 then move to 2, 3 and 4 in ascending order, each into
// the name the previous move freed. A failed move stops the loop and returns false, but the erased
// file stays gone.
bool erase_recording(int32_t player, int32_t track, int32_t number, int32_t* a, int32_t* b) {
    const RecordingName gone{player, 0, track, number};
    if (!plat::file_exists(recording_file(gone)) || !plat::remove_file(recording_file(gone))) {
        plat::trace("telemetry", "%s not erased", recording_file(gone).c_str());
        return false;
    }
    for (int32_t* chosen : {a, b}) {
        if (chosen == nullptr) continue;
        if (*chosen == number) *chosen = -1;
        else if (*chosen > number) --*chosen;
    }
    // Every later recording moves down one, in order, never over another.
    bool ok = true;
    for (const RecordingName& later : list_recordings(player, 0, track)) {
        if (later.number <= number) continue;
        RecordingName to = later;
        --to.number;
        if (copy_to_free_name(recording_file(later), recording_file(to))) {
            plat::remove_file(recording_file(later));
        } else {
            plat::trace("telemetry", "%s not moved to %s", recording_file(later).c_str(), recording_file(to).c_str());
            ok = false;
            break;
        }
    }
    plat::trace("telemetry", "erased %s", recording_file(gone).c_str());
    return ok;
}

void copy_telemetry_recordings(int32_t slot, int32_t direction) {
    // Slot 0 with direction 0 clears every working recording and the matching .tmp files.
    if (slot == 0 && direction == 0) {
        for (const RecordingName& n : list_recordings(0, 0, 0)) plat::remove_file(recording_file(n));
        plat::remove_matching("save\\te??00??.tmp");
        forget_viewer_choices();
        return;
    }
    // Only direction 1 with a slot in 1..99 loads a slot.
    if (slot < 1 || slot > 99 || direction != 1) return;
    // The slot's recordings replace every working one: a player id without
    // a team in the loaded game keeps none of the game before.
    for (const RecordingName& n : list_recordings(0, 0, 0)) plat::remove_file(recording_file(n));
    forget_viewer_choices();
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        for (const RecordingName& n : list_recordings(p, slot, 0)) {
            RecordingName to = n;
            to.slot = 0;
            if (!copy_to_free_name(recording_file(n), recording_file(to)))
                plat::trace("telemetry", "%s not copied", recording_file(n).c_str());
        }
    }
}

void remove_player_recordings(int32_t player) {
    if (player < 1 || player > kMaxPlayers) return;
    for (const RecordingName& n : list_recordings(player, 0, 0)) plat::remove_file(recording_file(n));
    plat::trace("telemetry", "working recordings of player %d removed", player);
}

// Each working recording of a player with a team is read and added under the slot's name with its
// bytes; unreadable or empty files are skipped with a trace. A file already in the slot that
// nothing was staged for is added with no bytes, so the list names every file the slot had.
void stage_telemetry_copies(int32_t slot, std::vector<StagedSlotFile>& files) {
    if (slot < 1 || slot > 99) return;
    std::vector<std::string> staged;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        if (!player_has_team(p)) continue;
        for (const RecordingName& n : list_recordings(p, 0, 0)) {
            bool ok = false;
            std::vector<uint8_t> bytes = read_bytes(recording_file(n), ok);
            if (!ok || bytes.empty()) {
                plat::trace("telemetry", "%s not copied", recording_file(n).c_str());
                continue;
            }
            RecordingName to = n;
            to.slot = slot;
            staged.push_back(recording_file(to));
            files.push_back({staged.back(), std::move(bytes)});
        }
    }
    for (const RecordingName& n : list_recordings(0, slot, 0))
        if (std::find(staged.begin(), staged.end(), recording_file(n)) == staged.end())
            files.push_back({recording_file(n), {}});
}
