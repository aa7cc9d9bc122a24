// The car development screens with every track and engine name of the data
// files as long as its record takes, all capital Ws: each name keeps to its
// place (the text check finds nothing where the names stand).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "development/test_drive_layout.h"
#include "development/workshop_layout.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world/engine_record.h"
#include "world/track_record.h"

namespace fs = std::filesystem;

namespace {

// The data file's records with the named field filled with `letters` Ws.
void widen_names(const fs::path& file, size_t record, size_t field, size_t letters) {
    std::string bytes = read_text_file(file);
    for (size_t at = 0; at + record <= bytes.size(); at += record) {
        for (size_t k = 0; k < letters; ++k) bytes[at + field + k] = 'W';
        bytes[at + field + letters] = 0;
    }
    fs::remove(file);
    write_text_file(file, bytes);
}

// A game whose data folder holds the widest track and engine names.
Program widest_names_game() {
    Program p;
    const fs::path data = p.root / "DATA97_E";
    fs::remove(data);
    fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", data);
    widen_names(data / "STRINFO.DAT", sizeof(TrackRecord), offsetof(TrackRecord, name), sizeof(TrackRecord::name) - 1);
    widen_names(data / "MOTOREN.DAT", sizeof(EngineRecord), offsetof(EngineRecord, name), 27);
    p.env = text_check_env();
    return p;
}

// The text check's findings of the probe whose screen line names the help
// file, with their ink reaching into the box (x1, y1, x2, y2 inclusive).
std::vector<std::string> findings_in(const std::string& trace, const std::string& screen, int x1, int y1, int x2,
                                     int y2) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : trace_lines_after(trace, "probe ")) {
        if (line.rfind("screen ", 0) == 0) in = line.rfind("screen " + screen + " ", 0) == 0;
        // A name cut to its place is what the place asks of it.
        if (!in || line.rfind("text ", 0) != 0 || line.rfind("text shortened ", 0) == 0) continue;
        int a = 0, b = 0, c = 0, d = 0;
        if (std::sscanf(line.c_str(), "text %*s %d %d %d %d", &a, &b, &c, &d) == 4 && c >= x1 && a <= x2 && d >= y1 &&
            b <= y2)
            out.push_back(line);
    }
    return out;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += "\n    " + x;
    return s;
}

} // namespace

// The test drive's 17 track cards each hold their name; the part-slot
// screen's engine rows hold the engine's name clear of the list's arrows,
// on two rows where one is too narrow.
TEST(WidestNamesDevelopment, TrackAndEngineNamesKeepToTheirPlaces) {
    namespace T = test_drive_layout;
    const Program p = widest_names_game();
    const ProgramRun r = p.run(
        "wait_picture 0x4ED5DB\nwait 100\n"
        // The test drive's TEST DRIVE view.
        "click 357 404\nwait_picture 0xD59E67\nwait 60\nclick 130 63\nwait 30\nmove 5 5\nwait 5\nprobe\nshot cards.png\n"
        "click 540 415\nwait 100\n" +
            std::string(kHeadquartersToSite) +
            // The hall, car 1's part slots, the engine's.
            "click 100 250\nwait_picture 0x4B522B\nwait 60\nclick 300 320\nwait_picture 0x48BA6E\nwait 60\n"
            "click 262 251\nwait 30\nmove 5 5\nwait 5\nprobe\nshot engine.png\nquit\n",
        kQuickStartTeam9, "widest");
    ASSERT_EQ(r.code, 0) << r.out << r.trace.substr(r.trace.size() > 3000 ? r.trace.size() - 3000 : 0);
    EXPECT_NE(r.trace.find("part-slot car 1 kind 9 "), std::string::npos) << r.trace.substr(r.trace.size() > 3000 ? r.trace.size() - 3000 : 0);
    const std::vector<std::string> cards =
        findings_in(r.trace, "M12.HLP", T::card_x(1), T::card_y(1), T::card_x(5) + T::kCardWidth, T::card_y(17) + T::kCardHeight);
    EXPECT_TRUE(cards.empty()) << "on the track cards:" << joined(cards);
    const std::vector<std::string> rows = findings_in(r.trace, "MHREQ.HLP", 320, 90, 639, 320);
    EXPECT_TRUE(rows.empty()) << "in the part-slot rows:" << joined(rows);
    // The stored engines' rows end at the list's arrows: each name goes on
    // to a second row inside its row, none cut.
    namespace W = workshop_layout;
    int cut = 0;
    const size_t slots = r.trace.find("probe screen MHREQ.HLP");
    ASSERT_NE(slots, std::string::npos);
    for (size_t at = r.trace.find("probe text shortened ", slots); at != std::string::npos;
         at = r.trace.find("probe text shortened ", at + 1)) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(r.trace.c_str() + at, "probe text shortened %d %d %d %d", &x1, &y1, &x2, &y2) != 4) continue;
        for (int row = 1; row <= 2; ++row) {
            const W::Box& b = W::kRow[row];
            if (y1 < b.y || y1 >= b.y + b.h || x1 < b.x) continue;
            ++cut;
            EXPECT_LT(x2, b.x + b.w) << "row " << row << ": " << r.trace.substr(at, r.trace.find('\n', at) - at);
        }
    }
    EXPECT_EQ(cut, 0) << "the stored engines' names cut in their rows";
}
