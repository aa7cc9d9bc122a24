// The data files as the program meets them at its start: every file of
// DATA97_E replaced by random bytes of its size is either refused before any
// play with one line naming it, or taken with safe values in place of its
// bad ones (the player told on the first screen), and then a whole race
// weekend runs and the game saves and loads again. The files the editors
// keep a delivered copy of are tried without it as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/random.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "test_support.h"
#include "weekend_script_support.h"
#include "platform/files.h"
#include "world/driver_record.h"
#include "world/records/track_path_record.h"
#include "world/sponsor_logos.h"
#include "world/team_record.h"

namespace fs = std::filesystem;

namespace {

// A game folder whose data folder is a copy, one file of it random bytes of
// its size; the editors' delivered copy of that file (which gives the
// damaged values) kept or taken away.
void write_random_data_file(const Program& p, const char* name, uint32_t seed, bool delivered) {
    const fs::path data = p.root / "DATA97_E";
    fs::remove(data);
    fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", data);
    if (!delivered) fs::remove(data / fs::path(name).replace_extension(".ORG"));
    std::string bytes = read_text_file(data / name);
    random_seed(seed);
    for (char& c : bytes) c = static_cast<char>(random_range(0, 255));
    fs::remove(data / name);
    write_text_file(data / name, bytes);
}

// A quick start from the headquarters to the site, the trip, the weekend to
// the race's result, the notices after it and a save into slot 1 at the
// site. The data files' notice on the headquarters is answered first. Drivers
// of random bytes make a field far apart (without the delivered copy every
// refused talent is the range's lowest): when fewer than fifteen qualify,
// the overview's notice that the field was widened is answered too.
std::string weekend_and_save_script() {
    return "wait_picture 0x4ED5DB\nwait 100\nclick 376 230\nwait 50\n" + std::string(kHeadquartersToSite) +
           depart_script(1, 2, 2) + weekend_script(2000000, true) + kCloseRaceNotices + "wait 100\n" +
           save_game_script(true, 1, "Bytes") + "quit\n";
}

// The same game saved at once at the headquarters.
std::string save_script() {
    return "wait_picture 0x4ED5DB\nwait 100\nclick 376 230\nwait 50\n" + save_game_script(false, 1, "Bytes") + "quit\n";
}

// The start menu's notice of the data files answered, the game of slot 1
// loaded at its hub.
std::string load_script(const char* hub) {
    return "wait_picture 0xA76D4D\nwait 200\nclick 376 230\nwait 50\n" + load_from_start_menu_script(1, hub) +
           "wait 100\nquit\n";
}

// Refused at the start; taken, a weekend raced, saved and loaded; or taken,
// saved and loaded (a team whose seats the file leaves empty hires its
// drivers before it can race).
enum class Outcome { refused, played, taken };

struct DataFileCase {
    const char* file;
    Outcome expected;
    std::vector<uint32_t> seeds;
    bool delivered = true;   // the delivered copy (.ORG) beside it, where the file has one
};

struct CaseRun {
    std::string file;
    uint32_t seed = 0;
    bool delivered = true;
    Outcome expected = Outcome::played;
    std::unique_ptr<Program> program;
    ProgramRun play, load;
};

// The last lines of a console or a trace, for a failure's message.
std::string last_lines(const std::string& text, size_t n) {
    size_t at = text.size();
    for (size_t k = 0; k <= n && at > 0; ++k) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

// The console's lines that name the file.
size_t lines_naming(const std::string& out, const std::string& file) {
    size_t n = 0;
    for (size_t at = 0; at < out.size();) {
        size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        if (out.substr(at, end - at).find("DATA97_E\\" + file) != std::string::npos) ++n;
        at = end + 1;
    }
    return n;
}

void check_case(const CaseRun& c) {
    SCOPED_TRACE(c.file + " seed " + std::to_string(c.seed) + (c.delivered ? "" : " without its delivered copy"));
    const ProgramRun& r = c.play;
    if (c.expected == Outcome::refused) {
        EXPECT_EQ(r.code, 1) << last_lines(r.out, 3);
        EXPECT_EQ(lines_naming(r.out, c.file), 1u) << last_lines(r.out, 3);
        EXPECT_TRUE(trace_events(r.trace, "state").empty()) << "refused before any play";
        return;
    }
    ASSERT_EQ(r.code, 0) << last_lines(r.out, 3) << last_lines(r.trace, 20);
    EXPECT_NE(r.trace.find("box 0x26F754 Bad values in a data file:"), std::string::npos);
    if (c.expected == Outcome::played) {
        EXPECT_NE(r.trace.find("race-evaluation race 1 mode 0"), std::string::npos) << "the race was run";
    }
    EXPECT_NE(r.trace.find("save-game 1\n"), std::string::npos) << "the game was saved";
    EXPECT_EQ(c.load.code, 0) << last_lines(c.load.out, 3) << last_lines(c.load.trace, 20);
    EXPECT_NE(c.load.trace.find("load-game 1\n"), std::string::npos) << last_lines(c.load.trace, 20);
    EXPECT_EQ(c.load.trace.find("refused"), std::string::npos) << last_lines(c.load.trace, 20);
}

} // namespace

TEST(ProgramDataFiles, RandomBytesAreRefusedNamingTheFileOrPlayAWeekendThatSavesAndLoads) {
    const DataFileCase files[] = {
        {"FAHRER.DAT", Outcome::played, {1, 2, 3}},
        {"FAHRER.DAT", Outcome::played, {4}, false},
        {"INGS.DAT", Outcome::played, {1, 2, 3}},
        {"INGS.DAT", Outcome::played, {4}, false},
        {"TEAMS.DAT", Outcome::played, {1, 2, 3}},
        {"TEAMS.DAT", Outcome::taken, {4}, false},
        {"SPONSOR.DAT", Outcome::played, {1, 2, 3}},
        {"STRINFO.DAT", Outcome::played, {1, 2, 3}},
        {"MOTOREN.DAT", Outcome::refused, {1, 2, 3}},
        {"STRECKEN.DAT", Outcome::refused, {1, 2, 3}},
    };
    const fs::path dir = make_test_dir();
    std::vector<CaseRun> runs;
    for (const DataFileCase& f : files)
        for (int k = 0; k < sample_of(LongRun::data_file_seeds, static_cast<int>(f.seeds.size())); ++k) {
            const uint32_t seed = f.seeds[static_cast<size_t>(k)];
            CaseRun c{f.file, seed, f.delivered, f.expected, nullptr, {}, {}};
            const fs::path folder = dir / (std::string(f.file) + "-" + std::to_string(seed));
            fs::create_directories(folder);
            c.program = std::make_unique<Program>(folder);
            write_random_data_file(*c.program, f.file, seed, f.delivered);
            runs.push_back(std::move(c));
        }
    // Side by side, a few at a time: each case is programs of its own.
    constexpr size_t kAtOnce = 3;
    for (size_t first = 0; first < runs.size(); first += kAtOnce) {
        std::vector<std::thread> threads;
        for (size_t i = first; i < std::min(runs.size(), first + kAtOnce); ++i)
            threads.emplace_back([&c = runs[i]] {
                const bool weekend = c.expected != Outcome::taken;
                c.play = c.program->run(weekend ? weekend_and_save_script() : save_script(), kQuickStartTeam9, "play");
                if (c.play.code == 0)
                    c.load = c.program->run(load_script(weekend ? "0x2E6694" : "0x4ED5DB"), "NOVIDEO", "load");
            });
        for (std::thread& t : threads) t.join();
    }
    for (const CaseRun& c : runs) check_case(c);
}

// Race drivers as tall as the editors let them be (200 cm) in a top team's
// seats: its first monocoques are sized by them and held to the rules'
// length, so both cars pass every inspection of their first weekend, played
// through its screens, start the race and are not disqualified; the game
// saves and loads.
TEST(ProgramDataFiles, TheTallestDriversCarsPassTheirFirstRacesInspection) {
    Program p;
    const fs::path data = p.root / "DATA97_E";
    fs::remove(data);
    fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", data);
    const std::string teams = read_text_file(data / "TEAMS.DAT");
    std::string drivers = read_text_file(data / "FAHRER.DAT");
    constexpr int32_t kTeam = 3, kTallest = 200;
    for (int seat = 0; seat < 2; ++seat) {
        const int32_t d = plat::get_le32(reinterpret_cast<const uint8_t*>(teams.data()) + (kTeam - 1) * sizeof(TeamRecord) +
                                         offsetof(TeamRecord, driver_slots) + 4 * static_cast<size_t>(seat));
        ASSERT_GE(d, 1);
        plat::put_le32(reinterpret_cast<uint8_t*>(drivers.data()) + (d - 1) * sizeof(DriverRecord) +
                           offsetof(DriverRecord, height),
                       kTallest);
    }
    fs::remove(data / "FAHRER.DAT");
    write_text_file(data / "FAHRER.DAT", drivers);

    const ProgramRun r = p.run("wait_picture 0x4ED5DB\nwait 100\n" + std::string(kHeadquartersToSite) +
                                   depart_script(1, 2, 2) + weekend_to_race_script() + "wait 300\nshot tall_race.png\n" +
                                   "on_picture 0x3900000 400 320 240\n" + kRaceAtFastest +
                                   "wait_picture 0x761B3B 2000000\nwait 60\nshot tall_results.png\n"
                                   "on_picture 0x3900000 off\non_picture 0x26F754 off\n" + kRaceFastestAgainOff +
                                   "wait 40\nclick 160 2 right\n" + kCloseRaceNotices + "wait 100\n" +
                                   save_game_script(true, 1, "Tall") + "quit\n",
                               kQuickStartTopTeam, "play");
    ASSERT_EQ(r.code, 0) << last_lines(r.out, 3) << last_lines(r.trace, 20);
    EXPECT_EQ(r.trace.find("box 0x26F754 Bad values in a data file:"), std::string::npos) << "200 cm is a height the start takes";
    EXPECT_NE(r.trace.find("race-evaluation race 1 mode 0"), std::string::npos) << "the race was run";
    const std::vector<std::string> inspections = trace_events(r.trace, "inspection");
    ASSERT_FALSE(inspections.empty()) << last_lines(r.trace, 40);
    for (const std::string& line : inspections) EXPECT_NE(line.find("all passed 1"), std::string::npos) << line;
    EXPECT_EQ(r.trace.find("disqualified from the VUD"), std::string::npos);
    EXPECT_NE(r.trace.find("race starts 24 cars, 2 of the players'"), std::string::npos) << "both cars raced";
    // Neither car is disqualified at the start (a car may still retire in
    // the race: worn tyres, a defect).
    for (const std::string& line : trace_events(r.trace, "race-start"))
        EXPECT_EQ(line.find("disqualified"), std::string::npos) << line;
    EXPECT_NE(r.trace.find("save-game 1\n"), std::string::npos) << "the game was saved";
    const ProgramRun load = p.run(std::string("wait_picture 0xA76D4D\nwait 200\n") +
                                      load_from_start_menu_script(1, "0x2E6694") + "wait 100\nquit\n",
                                  "NOVIDEO", "load");
    EXPECT_EQ(load.code, 0) << last_lines(load.out, 3);
    EXPECT_NE(load.trace.find("load-game 1\n"), std::string::npos) << last_lines(load.trace, 20);
}

// Sponsors whose logos name no sponsor's logo of their kind in QX_E.RSC
// (2^28, 1, past the file's end, a picture's middle, a set's offset + 4,
// another kind's logo): the start takes the delivered ones and says so, and
// the sponsor contacts show their medium logos, the advertising areas their
// area logos and a held area's holder its large logo; the game saves and
// loads.
TEST(ProgramDataFiles, LogosThatNameNoSponsorsLogoShowTheDeliveredOnesInTheSponsorRooms) {
    Program p;
    const fs::path data = p.root / "DATA97_E";
    fs::remove(data);
    fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", data);
    std::string sponsors = read_text_file(data / "SPONSOR.DAT");
    const auto qx_size = static_cast<int32_t>(fs::file_size(fs::path(KORVANTA_GAME_DIR) / "QX_E.RSC"));
    const int32_t bad[] = {1 << 28,
                           1,
                           qx_size + 64,
                           static_cast<int32_t>(rsc::sponsor_contacts_picture + 1'000),
                           static_cast<int32_t>(rsc::sponsor_09_medium + 4),
                           static_cast<int32_t>(rsc::sponsor_09_area_c5)};
    constexpr int32_t kBad = static_cast<int32_t>(std::size(bad));
    auto* bytes = reinterpret_cast<uint8_t*>(sponsors.data());
    for (size_t at = 0; at + sizeof(SponsorRecord) <= sponsors.size(); at += sizeof(SponsorRecord)) {
        const auto s = static_cast<int32_t>(at / sizeof(SponsorRecord));
        for (int32_t field = 0; field < 4 + 56; ++field)
            plat::put_le32(bytes + at + offsetof(SponsorRecord, medium_logo_picture) + 4 * static_cast<size_t>(field),
                           bad[(s + field) % kBad]);
    }
    fs::remove(data / "SPONSOR.DAT");
    write_text_file(data / "SPONSOR.DAT", sponsors);

    // The notice answered; from the headquarters' cash box: "Sponsors", the
    // contacts, the contracts, the advertising areas and a held area clicked.
    const ProgramRun r = p.run("wait_picture 0x4ED5DB\nwait 100\nclick 376 230\nwait 50\n"
                               "on_picture 0x26F754 30 264 230\nclick 187 380\nwait 60\n"
                               "click 427 249\nwait 10\nclick 438 282\nwait_picture 0x137CD1F\nwait 60\n"
                               "shot logo_contacts.png\nclick 419 63\nwait 100\nclick 191 372\nwait 100\n"
                               "click 487 275\nwait 40\nshot logo_areas.png\non_picture 0x26F754 off\nquit\n",
                               kQuickStartTeam9, "logos");
    ASSERT_EQ(r.code, 0) << last_lines(r.out, 3) << last_lines(r.trace, 20);
    EXPECT_NE(r.out.find("SPONSOR.DAT: record 1: medium logo 268435456 is no sponsor's medium logo of QX_E.RSC; " +
                         std::to_string(rsc::sponsor_01_medium) + " is used"),
              std::string::npos)
        << last_lines(r.out, 30);
    EXPECT_NE(r.trace.find("box 0x26F754 Bad values in a data file:"), std::string::npos);
    EXPECT_NE(r.trace.find("screen 13 sponsor contacts 0x137CD1F"), std::string::npos);
    EXPECT_NE(r.trace.find("screen open advertising_areas"), std::string::npos);
    // The clicked area's holder shown by its delivered large logo.
    const size_t held = r.trace.find(" holder ", r.trace.find("areas area "));
    ASSERT_NE(held, std::string::npos) << "a held area clicked";
    const int32_t holder = std::atoi(r.trace.c_str() + held + 8);
    ASSERT_GE(holder, 1);
    const HeadlessPlatform generated(p.dir, p.root);   // the shot compared with the files
    EXPECT_TRUE(shot_shows_sprite(p.dir / "logo_areas.png", 30, 385, "QX_E.RSC", delivered_sponsor_logo(holder, kLogoLarge),
                                  1, rsc::offer_screens_palette));
}

// Race 1's track naming pictures that are no track's of QX_E.RSC (its map's
// outline at 2^28, the results' picture at 1): the start takes the track's
// own and says so, and the weekend is played through its "GARAGE" and its
// results; the game saves and loads. Its map start moved off the outline's
// line ends the start with one line naming the file, before any play.
TEST(ProgramDataFiles, ATracksPicturesAreItsOwnAndItsMapStartOnTheLine) {
    struct Case {
        const char* what;
        void (*damage)(TrackPathRecord& race_1);
        bool refused;
    };
    const Case cases[] = {
        {"pictures that are none",
         [](TrackPathRecord& r) {
             r.map_sprites = 1 << 28;
             r.result_picture = 1;
         },
         false},
        {"a map start off the line", [](TrackPathRecord& r) { r.map_start_x = r.map_start_y = 0; }, true},
    };
    const fs::path dir = make_test_dir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Program p(dir / (c.refused ? "refused" : "played"));
        const fs::path data = p.root / "DATA97_E";
        fs::remove(data);
        fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", data);
        std::string tracks = read_text_file(data / "STRECKEN.DAT");
        c.damage(*reinterpret_cast<TrackPathRecord*>(tracks.data()));
        fs::remove(data / "STRECKEN.DAT");
        write_text_file(data / "STRECKEN.DAT", tracks);
        const ProgramRun r = p.run(weekend_and_save_script(), kQuickStartTeam9, "play");
        if (c.refused) {
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(lines_naming(r.out, "STRECKEN.DAT"), 1u) << last_lines(r.out, 3);
            EXPECT_NE(r.out.find("record 1: map start pixel (0, 0) is not on the line"), std::string::npos) << r.out;
            EXPECT_TRUE(trace_events(r.trace, "state").empty()) << "refused before any play";
            continue;
        }
        ASSERT_EQ(r.code, 0) << last_lines(r.out, 3) << last_lines(r.trace, 20);
        EXPECT_NE(r.out.find("STRECKEN.DAT: record 1: map outline 268435456 is no track's map outline"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.trace.find("box 0x26F754 Bad values in a data file:"), std::string::npos);
        EXPECT_NE(r.trace.find("garage session"), std::string::npos) << "the GARAGE was shown";
        EXPECT_NE(r.trace.find("picture 0x761B3B"), std::string::npos) << "the results were shown";
        EXPECT_NE(r.trace.find("race-evaluation race 1 mode 0"), std::string::npos) << "the race was run";
        EXPECT_NE(r.trace.find("save-game 1\n"), std::string::npos) << "the game was saved";
        const ProgramRun load = p.run(load_script("0x2E6694"), "NOVIDEO", "load");
        EXPECT_EQ(load.code, 0) << last_lines(load.out, 3);
        EXPECT_NE(load.trace.find("load-game 1\n"), std::string::npos) << last_lines(load.trace, 20);
    }
}
