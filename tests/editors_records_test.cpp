// The driver, engineer and team editors run as a player uses them: typed
// values checked by the rules, lists, seat numbers dealt on closing, text
// fields that stay inside their bytes, and data files with any values.
#include <gtest/gtest.h>

#include "engine/text.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors/editor_frame.h"
#include "editors/editor_lists.h"
#include "editors/editor_screens.h"
#include "editors/editor_tables.h"
#include "editors/pick_list.h"
#include "editors_support.h"
#include "platform/script.h"
#include "platform/display.h"
#include "engine/fonts.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text_log.h"
#include "platform/platform.h"
#include "test_support.h"
#include "widest_names_support.h"
#include "world/person_words.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

template <typename Record> Record record_of(const std::vector<uint8_t>& file, int32_t k) {
    Record r;
    std::memcpy(&r, file.data() + k * sizeof(Record), sizeof r);
    return r;
}

template <typename Record> void put_record(std::vector<uint8_t>& file, int32_t k, const Record& r) {
    std::memcpy(file.data() + k * sizeof(Record), &r, sizeof r);
}

void write_data(const EditorsRun& run, const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream(run.root / "DATA97_E" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A click into a field, its text cleared, the text typed and Enter.
std::string enter_field(int x, int y, const std::string& text, int clear = 24) {
    std::string s = "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 5\n";
    for (int i = 0; i < clear; ++i) s += "key 0x0E\n";
    s += "type " + text + "\nkey Enter\nwait 20\n";
    return s;
}

std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 20\n"; }

const char* const kTeamsTab = "click 480 80\nwait 30\n";
const char* const kDriversTab = "click 120 80\nwait 30\n";
const char* const kEngineersTab = "click 300 80\nwait 30\n";
const char* const kCloseBox = "click 376 230\nwait 20\n";

} // namespace

TEST(RecordEditors, TypedDriverValuesFollowTheRulesAndTheNameRule) {
    EditorsRun editors;
    std::vector<uint8_t> file = editors.drivers;
    DriverRecord d = record_of<DriverRecord>(file, 0);
    d.age = 25;
    d.titles = 0;
    d.wins = 0;
    d.career_points = 12;
    d.races_finished = 5;
    d.races_started = 10;
    d.accidents = 0;
    put_record(file, 0, d);
    write_data(editors, "FAHRER.DAT", file);

    editors.run(enter_field(205, 151, "17") + kCloseBox +    // age 17
                enter_field(420, 212, "3") +                 // 3 wins
                enter_field(160, 127, "Solo") + kCloseBox +  // one word
                kEditorSave + kEditorYes + kEditorLeave);
    const std::string trace = editors.trace();
    EXPECT_EQ(count_of(trace, "told \"Too much input ! \""), 1);
    EXPECT_EQ(count_of(trace, "told \"Please insert first name AND surname !\""), 1);
    const DriverRecord saved = record_of<DriverRecord>(editors.data("FAHRER.DAT"), 0);
    EXPECT_EQ(saved.age, 25) << "the old age is kept";
    EXPECT_EQ(saved.wins, 3);
    EXPECT_EQ(saved.career_points, 30) << "3 wins are worth 30 points at least";
    EXPECT_EQ(std::memcmp(saved.name, d.name, sizeof d.name), 0) << "the old name is kept";
}

TEST(RecordEditors, ANameGivesTheShortNameAndAnEngineerAge17IsRejected) {
    EditorsRun editors;
    editors.run(enter_field(160, 127, "Jan de Vries") + kEngineersTab + enter_field(205, 151, "17") + kCloseBox +
                enter_field(160, 127, "Otto Kessler") + kEditorSave + kEditorYes + kEditorLeave);
    const std::string trace = editors.trace();
    EXPECT_EQ(count_of(trace, "told \"Too much input ! \""), 1);
    const DriverRecord d = record_of<DriverRecord>(editors.data("FAHRER.DAT"), 0);
    EXPECT_STREQ(d.name, "Jan de Vries");
    EXPECT_STREQ(d.short_name, "VRIES");
    const EngineerRecord e = record_of<EngineerRecord>(editors.data("INGS.DAT"), 0);
    const EngineerRecord before = record_of<EngineerRecord>(editors.engineers, 0);
    EXPECT_EQ(e.age, before.age);
    EXPECT_STREQ(e.short_name, "KESSLER");
    EXPECT_EQ(e.job, before.job) << "the short name ends before the job";
}

namespace {

// The middle of entry k's row in the list as it will be laid out.
void list_row(int32_t count, int32_t columns, void (*fill)(), int32_t k, int& x, int& y) {
    load_sprite_set(g_font_e_source, rsc::editor_font_e_glyphs, 0);
    unpack_font_glyphs(g_font_e_source, g_font_e, g_font_e_widths);
    open_pick_list(43, 101, 36, 94, 14, 11, &g_font_e, g_font_e_widths, count, columns);
    fill();
    const PickListLayout l = measure_pick_list();
    close_pick_list();
    free_element_frames(g_font_e, 96);
    free_element_frames(g_font_e_source, 96);
    pick_row_centre(l, k, 11, x, y);
}

// The same for a list in the interface font, from the files' records.
void list_row_font_d(int32_t count, int32_t columns, void (*fill)(), int32_t k, int& x, int& y) {
    load_editor_drivers(0);
    load_editor_teams(0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    open_pick_list(100, 158, 69, 127, 8, 9, &g_font_d, g_font_d_widths, count, columns);
    fill();
    const PickListLayout l = measure_pick_list();
    close_pick_list();
    free_element_frames(g_font_d, 96);
    free_element_frames(g_font_d_source, 96);
    pick_row_centre(l, k, 9, x, y);
}

void fill_seat_list() { fill_driver_list(1); }

} // namespace

TEST(RecordEditors, ANationalityFromTheListIsStored) {
    EditorsRun editors;
    int x = 0, y = 0;
    list_row(kNationalityCount, 2, fill_nationality_list, 5, x, y);
    editors.run(click(240, 173) + click(x, y) + kEditorSave + kEditorYes + kEditorLeave);
    EXPECT_EQ(record_of<DriverRecord>(editors.data("FAHRER.DAT"), 0).nationality, 5);
}

TEST(RecordEditors, ADriverFromSeat2OfAnotherTeamSwapsWithTheReplacedOne) {
    EditorsRun editors;
    const TeamRecord first = record_of<TeamRecord>(editors.teams, 0);
    const TeamRecord other = record_of<TeamRecord>(editors.teams, 4);
    const int32_t chosen = other.driver_slots[1], replaced = first.driver_slots[0];
    ASSERT_GT(chosen, 0);
    ASSERT_GT(replaced, 0);
    int x = 0, y = 0;
    list_row_font_d(kDriverCount, 3, fill_seat_list, chosen, x, y);
    editors.run(std::string(kTeamsTab) + click(562, 121) + click(x, y) + kEditorSave + kEditorYes + kEditorLeave);
    const std::vector<uint8_t> teams = editors.data("TEAMS.DAT"), drivers = editors.data("FAHRER.DAT");
    EXPECT_EQ(record_of<TeamRecord>(teams, 0).driver_slots[0], chosen);
    EXPECT_EQ(record_of<TeamRecord>(teams, 4).driver_slots[1], replaced);
    EXPECT_EQ(record_of<DriverRecord>(drivers, chosen - 1).team, 1);
    EXPECT_EQ(record_of<DriverRecord>(drivers, replaced - 1).team, 5);
}

namespace {

// The texts each probe of the running screen finds drawn: the text, and
// what it was cut letter by letter from ("" when whole or fitted readably).
struct DrawnText {
    std::string text, shortened_from;
};
std::vector<std::vector<DrawnText>>& probed_screens() {
    static std::vector<std::vector<DrawnText>> screens;
    return screens;
}
void collect_drawn_texts() {
    std::vector<DrawnText>& texts = probed_screens().emplace_back();
    for (int32_t i = 0; i < text_log::run_count(); ++i)
        texts.push_back({text_log::run_at(i).text, text_log::run_at(i).shortened_from});
}

} // namespace

// The editors with the widest names they take: the team editor's seats and
// section leaders fitted to their places as names are (the first name to
// its initial), every entry of its seat list and of a leader list keeping
// its team's tag whole, and the drivers' and engineers' record lists with
// the names whole; none cut letter by letter.
TEST(RecordEditors, TheWidestNamesKeepTheirTeamsTagAndAreFittedAsNames) {
    EditorsRun editors;
    name_data_files_widest(editors.root);
    const std::string fitted = "W. WWWWWWWWWW";
    const std::string close_list = "click 5 5 right\nwait 20\n";
    const struct {
        const char* what;
        std::string reach;
        std::string entry;
        size_t least;
    } looks[] = {
        {"the team editor", kTeamsTab, fitted, 2 + 1},   // both seats and a leader at least
        {"the seat list", click(562, 121), fitted + " (WWW)", 59},   // every driver has a team or is free
        {"a leader list", close_list + click(320, 199), fitted + " (WWW)", 1},
        {"the drivers' list", close_list + kDriversTab + click(420, 438), kWidestPersonName, 59},
        {"the engineers' list", close_list + kEngineersTab + click(420, 438), kWidestPersonName, 76},
    };
    std::string script;
    for (const auto& l : looks) script += l.reach + "probe\n";
    probed_screens().clear();
    text_log::set_text_log_on(true);
    plat::set_script_probe(collect_drawn_texts);
    editors.run(script + close_list + kEditorLeave);
    plat::set_script_probe(nullptr);
    text_log::reset_text_log();
    ASSERT_EQ(probed_screens().size(), std::size(looks)) << editors.trace();
    for (size_t i = 0; i < std::size(looks); ++i) {
        size_t seen = 0;
        for (const DrawnText& t : probed_screens()[i]) {
            EXPECT_EQ(t.shortened_from, "") << looks[i].what << ": \"" << t.text << "\" cut";
            if (t.text == looks[i].entry || t.text == fitted + " (FREE)") ++seen;
        }
        EXPECT_GE(seen, looks[i].least) << looks[i].what;
    }
}

namespace {

// The driver screen built on its own, its elements found by where they stand.
struct DriverScreen : EditorsRun {
    DriverScreen() {
        load_editor_drivers(0);
        load_editor_teams(0);
        load_editor_engineers(0);
        g_editor_screen = kDriverEditorScreen;
        draw_driver_editor_screen(rsc::editor_background_drivers, kDriverEditorElements);
    }
    ~DriverScreen() {
        free_all_screen_element_frames();
        for (ScreenElement* e : {&g_font_b, &g_font_d, &g_font_d_source, &g_font_e, &g_font_e_source})
            free_element_frames(*e, 96);
    }
    static const ScreenElement& at(int32_t x, int32_t y) {
        for (int32_t i = 9; i <= kDriverEditorElements; ++i)
            if (g_screen_elements[i].x == x && g_screen_elements[i].y == y) return g_screen_elements[i];
        static ScreenElement none;
        ADD_FAILURE() << "nothing at " << x << ", " << y;
        return none;
    }
};

} // namespace

TEST(RecordEditors, FlagStatusAndStartNumberShowOnlyWhatTheirSetsHold) {
    DriverScreen screen;
    DriverRecord& d = g_drivers[0];
    TeamRecord& t = g_teams[2];
    d.team = 3;
    t.driver_slots[0] = 9;
    t.driver_slots[1] = 1;
    d.start_number = 7;
    struct Case {
        int32_t nationality, flag;
    } const flags[] = {{5, 6}, {0, 1}, {23, 24}, {24, 0}, {-1, 0}, {INT32_MIN, 0}};
    for (const Case& c : flags) {
        d.nationality = c.nationality;
        show_editor_driver(0);
        EXPECT_EQ(DriverScreen::at(143, 169).frame, c.flag) << c.nationality;
    }
    EXPECT_EQ(DriverScreen::at(296, 262).frame, 2) << "second seat";
    EXPECT_EQ(DriverScreen::at(537, 151).frame, 7);
    t.driver_slots[1] = 0;
    t.driver_slots[2] = 1;   // a test driver
    d.start_number = 100000;
    show_editor_driver(0);
    EXPECT_EQ(DriverScreen::at(296, 262).frame, 0);
    EXPECT_EQ(DriverScreen::at(537, 151).frame, 0);
    d.team = 20;   // no such team
    d.start_number = 7;
    show_editor_driver(0);
    EXPECT_EQ(DriverScreen::at(537, 151).frame, 0);
}

// The driver's team at its record's widest: its box ends before the
// "Driver status:" label beside it, and the name fits the box.
TEST(RecordEditors, TheTeamsNameStaysClearOfTheDriverStatusLabel) {
    DriverScreen screen;
    DriverRecord& d = g_drivers[0];
    TeamRecord& t = g_teams[2];
    d.team = 3;
    std::memset(t.name, 'W', sizeof t.name - 1);
    t.name[sizeof t.name - 1] = '\0';
    show_editor_driver(0);
    const ScreenElement& team = DriverScreen::at(100, 263);
    const int32_t label_left = 292 - measure_text_width("Driver status:", g_font_d_widths);
    EXPECT_LT(team.x + team.width, label_left);
    ASSERT_NE(team.text, nullptr);
    EXPECT_LE(measure_text_width(team.text, g_font_d_widths), team.width) << team.text;
    EXPECT_NE(std::string(team.text), "") << "a shortened name, not none";
}

TEST(RecordEditors, StartNumbersAreDealtWhenTheTeamEditorCloses) {
    EditorsRun editors;
    std::vector<uint8_t> drivers = editors.drivers, teams = editors.teams;
    for (int32_t k = 0; k < kTeamCount; ++k) {
        TeamRecord t = record_of<TeamRecord>(teams, k);
        std::memset(t.driver_slots, 0, sizeof t.driver_slots);
        put_record(teams, k, t);
    }
    for (int32_t i = 0; i < kDriverCount; ++i) {
        DriverRecord d = record_of<DriverRecord>(drivers, i);
        d.team = 0;
        d.start_number = 0;
        put_record(drivers, i, d);
    }
    // Championship team i (list order) gets drivers 2i - 1 and 2i.
    for (int32_t i = 1; i < g_team_count; ++i) {
        TeamRecord t = record_of<TeamRecord>(teams, g_team_list[i] - 1);
        for (int32_t seat = 0; seat < 2; ++seat) {
            const int32_t number = 2 * i - 1 + seat;
            t.driver_slots[seat] = number;
            DriverRecord d = record_of<DriverRecord>(drivers, number - 1);
            d.team = g_team_list[i];
            put_record(drivers, number - 1, d);
        }
        put_record(teams, g_team_list[i] - 1, t);
    }
    write_data(editors, "FAHRER.DAT", drivers);
    write_data(editors, "TEAMS.DAT", teams);
    const int32_t champion = g_drivers_champion;
    g_drivers_champion = 4;   // the second seat of the second team

    editors.run(std::string(kTeamsTab) + kDriversTab + kEditorSave + kEditorYes + kEditorLeave);
    g_drivers_champion = champion;

    const std::vector<uint8_t> saved = editors.data("FAHRER.DAT");
    auto number = [&](int32_t driver) { return record_of<DriverRecord>(saved, driver - 1).start_number; };
    EXPECT_EQ(number(4), 1);
    EXPECT_EQ(number(3), 2);
    const int32_t expected[][2] = {{1, 3}, {2, 4}, {5, 5}, {6, 6}, {11, 11}, {12, 12}, {13, 14}, {14, 15}, {24, 25}};
    for (const auto& e : expected) EXPECT_EQ(number(e[0]), e[1]) << "driver " << e[0];
    for (int32_t i = 1; i <= kDriverCount; ++i) EXPECT_NE(number(i), 13);
    EXPECT_EQ(number(30), 0) << "no seat, no number";
}

TEST(RecordEditors, AHomeTownOfNarrowCharactersLeavesTheEngineNumber) {
    EditorsRun editors;
    const TeamRecord before = record_of<TeamRecord>(editors.teams, 0);
    editors.run(std::string(kTeamsTab) + enter_field(150, 152, "iiiiiiiiiiiiiiiiiiii") + kEditorSave + kEditorYes +
                kEditorLeave);
    const TeamRecord t = record_of<TeamRecord>(editors.data("TEAMS.DAT"), 0);
    EXPECT_EQ(t.engine, before.engine);
    const size_t n = strnlen(t.home_town, sizeof t.home_town);
    ASSERT_LT(n, sizeof t.home_town) << "the text ends inside its field";
    EXPECT_EQ(n, 19u) << "19 characters fit the field";
    EXPECT_GT(n, 0u);
    EXPECT_EQ(std::string(t.home_town), std::string(n, 'i'));
}

// Data files of any bytes: each is refused with its message (their values
// lie outside what the game produces), the editors open on empty tables in
// every editor and end without a fault.
TEST(RecordEditors, DataFilesWithAnyValuesOpenInEveryEditor) {
    for (uint8_t fill : {uint8_t{0xFF}, uint8_t{0x7F}, uint8_t{0x41}}) {
        EditorsRun editors;
        for (const char* name : {"FAHRER.DAT", "INGS.DAT", "TEAMS.DAT"}) {
            std::vector<uint8_t> bytes = editors.data(name);
            std::memset(bytes.data(), fill, bytes.size());
            write_data(editors, name, bytes);
        }
        const std::string next = click(567, 124) + click(567, 124);
        // The three refusals on entry, then every box as it comes.
        const std::string script = std::string("wait 40\n") + kEditorYes + kEditorYes + kEditorYes +
                                   "on_picture 0x26F754 20 376 230\n" + kEditorStart + next + kEngineersTab + next + kTeamsTab +
                                   click(203, 171) + click(203, 171) +
                                   // A cell and its increase button; a seat list, cancelled.
                                   click(150, 343) + click(147, 344) + "click 560 118\nwait 20\nclick 5 5 right\nwait 20\n" +
                                   kDriversTab + kEditorLeave + "wait 60\n";
        std::string error;
        ASSERT_TRUE(plat::script_parse(script, error)) << error;
        run_data_editors();
        const std::string trace = editors.trace();
        EXPECT_EQ(trace.find("fatal"), std::string::npos) << int(fill);
        for (const char* name : {"FAHRER.DAT", "INGS.DAT", "TEAMS.DAT"})
            EXPECT_NE(trace.find(std::string("told \"") + name + " was not read: record 1 is out of range"), std::string::npos)
                << int(fill) << " " << name << "\n" << trace;
    }
}

// The selected grid cell shows its + at its left end and its - at its
// right end, drawn again whenever the cell is; selecting another cell
// leaves the first with neither.
TEST(RecordEditors, TheSelectedGridCellShowsItsTwoButtonsAndTheOldCellNone) {
    EditorsRun editors;
    // Design studios (145, 339)-(200, 350), then grade-1 design mechanics
    // (209, 339)-(268, 350); the + raises the mechanics, which repaints the cell.
    editors.run(std::string(kTeamsTab) + "shot none.png\n" + click(172, 344) + "shot first_cell.png\n" + click(238, 344) +
                "shot second_cell.png\n" + click(213, 345) + "move 400 300\nwait 20\nshot raised.png\n" +
                kEditorLeave + kEditorNo);
    const fs::path& dir = editors.platform.dir;
    const char* qx = kMainResourceFile;
    EXPECT_TRUE(shot_shows_sprite(dir / "first_cell.png", 145, 340, qx, rsc::team_grid_plus));
    EXPECT_TRUE(shot_shows_sprite(dir / "first_cell.png", 191, 340, qx, rsc::team_grid_minus));
    EXPECT_FALSE(shot_shows_sprite(dir / "second_cell.png", 145, 340, qx, rsc::team_grid_plus));
    EXPECT_FALSE(shot_shows_sprite(dir / "second_cell.png", 191, 340, qx, rsc::team_grid_minus));
    // The first cell, with the row under it, is as before any selection.
    int w = 0, h = 0, w2 = 0, h2 = 0;
    std::vector<uint8_t> none, second;
    ASSERT_TRUE(plat::read_png_rgb((dir / "none.png").string(), w, h, none));
    ASSERT_TRUE(plat::read_png_rgb((dir / "second_cell.png").string(), w2, h2, second));
    for (int y = 339; y <= 352; ++y)
        for (int x = 145; x <= 200; ++x)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(none[(y * w + x) * 3 + k], second[(y * w + x) * 3 + k]) << x << "," << y;
    EXPECT_TRUE(shot_shows_sprite(dir / "second_cell.png", 209, 340, qx, rsc::team_grid_plus));
    EXPECT_TRUE(shot_shows_sprite(dir / "second_cell.png", 259, 340, qx, rsc::team_grid_minus));
    EXPECT_TRUE(shot_shows_sprite(dir / "raised.png", 209, 340, qx, rsc::team_grid_plus));
    EXPECT_TRUE(shot_shows_sprite(dir / "raised.png", 259, 340, qx, rsc::team_grid_minus));
}
