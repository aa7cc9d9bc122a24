// The screen gallery's message boxes: every box the game's sources open,
// with its texts, over the picture of the place it opens at. The boxes are
// found in the sources themselves (each call of the box or of a routine
// that passes its lines on to one), so a new box joins the gallery by
// itself; a box whose lines the program makes as it runs (a name, a figure)
// takes them from the table below, and a call that has no lines there fails
// the case, naming it. Disabled in the test runs: it takes pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/fonts.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/screen_loop_words.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "message_box_calls_support.h"
#include "platform/platform.h"
#include "race/pit_box.h"
#include "screen_gallery_support.h"
#include "test_paths.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// A call whose lines are made as the program runs: its file, its arguments
// as written (spaces squeezed), and the boxes it shows, each line filled as
// a player sees it. No boxes: the call passes lines on that the calls of
// its routine give (a routine that opens a box itself).
struct RunTimeBox {
    // Compared exactly with the path a found call reports, so it must be written as the call's
    // file appears in the sources.
    const char* file;
    // Matched character for character against the call's argument text; a row with the right file
    // but other arguments is a different call and fails at the end as unused.
    const char* arguments;
    // Each entry becomes one gallery box for the matching call. An empty list still marks the call
    // as found and the row as used, yet adds no box.
    std::vector<BoxLines> boxes;
};
// Declared here because the test below reads the table before its definition at the end of the
// file.
std::vector<RunTimeBox> run_time_boxes();

// The place a box opens at: its file's folder's hub, or the picture it is
// shown over; screens that draw boxes in their dark glyphs say so by their
// action code.
struct BoxBehind {
    // Resource numbers in the main resource file, passed to load_palette and show_picture before
    // the box is drawn.
    uint32_t picture, palette;
    // Held in g_screen_action only while the box is open; zero by default for screens that need no
    // code.
    int32_t action = 0;
    // Turns g_box_font_override to 1 for the box, so it draws in the dark glyphs.
    bool dark = false;
};
// The checks run in order and the first match wins, so the narrower tests must stay above the
// wider ones. A test of the form rfind(prefix, 0) == 0 means the file starts with that prefix. For
// example, "stats/telemetry_view.cpp" stops at the telemetry check and gets its action code, while
// any other "stats/" file falls through to the development hub with action 0.
BoxBehind box_behind(const std::string& file, const BoxLines& lines) {
    // Only end-dialogue boxes whose first line starts with "Sorry" get the lost picture and the
    // dark glyphs. This must stay before the next check, which takes every other box of the same
    // file.
    if (file == "game/state_loop_end_dialogue.cpp" && lines[0].rfind("Sorry", 0) == 0)
        return BoxBehind{rsc::end_dialogue_lost_picture, rsc::end_dialogue_lost_palette, 0, true};
    // The monthly finance file gets the debt picture and palette. The end dialogue gets the
    // standard picture over the development hub palette, with no action and no dark glyphs.
    if (file == "game/state_loop_end_dialogue.cpp" || file == "office/monthly_finance.cpp")
        return BoxBehind{file == "office/monthly_finance.cpp" ? rsc::end_dialogue_debt_picture : rsc::end_dialogue_standard_picture,
                file == "office/monthly_finance.cpp" ? rsc::end_dialogue_debt_palette : rsc::dev_site_hub_palette};
    if (file == "world/race_evaluation_notices.cpp")
        return BoxBehind{rsc::race_notice_disqualification_picture, rsc::race_notice_disqualification_palette};
    // Every file whose path starts with "office/negotiation" is shown over the headquarters hub,
    // with the negotiation screen's code so the box draws as it does there.
    if (file.rfind("office/negotiation", 0) == 0)
        return BoxBehind{rsc::headquarters_hub_picture, rsc::headquarters_hub_palette, kNegotiationScreen};
    if (file.rfind("stats/telemetry", 0) == 0) return BoxBehind{rsc::dev_site_hub_picture, rsc::dev_site_hub_palette, kTelemetryScreen};
    if (file.rfind("editors/", 0) == 0) return BoxBehind{rsc::editor_background_drivers, rsc::cursor9_fixed_palette};
    // Sits below the telemetry check, so only the remaining "stats/" files, and all "development/"
    // files, land here.
    if (file.rfind("development/", 0) == 0 || file.rfind("stats/", 0) == 0)
        return BoxBehind{rsc::dev_site_hub_picture, rsc::dev_site_hub_palette};
    if (file.rfind("race/", 0) == 0) return BoxBehind{rsc::race_office_picture, rsc::weekend_hub_pal};
    // Any file not matched above, including other office, world, engine and screens files, is
    // shown over the headquarters hub.
    return BoxBehind{rsc::headquarters_hub_picture, rsc::headquarters_hub_palette};
}

// One box over its place, shot while it waits, then answered.
bool shoot_box(const fs::path& dir, const std::string& name, const std::string& file, const BoxLines& lines) {
    // Built first: its platform folder is where the scripted shot is written, and it is read back
    // at the end.
    InputScreen screen;
    init_char_map();
    init_font_b_widths();
    std::string error;
    // The script waits, shoots, then clicks at 380,230. That click is the answer that lets
    // show_message_box return, so this function does not block. A script that fails to parse gives
    // no shot.
    if (!plat::script_parse("wait 30\nshot " + name + "\nwait 5\nclick 380 230\nwait 10\n", error)) return false;
    // The timer runs only around the box, so the script's waits advance while it is open.
    start_game_timer();
    const BoxBehind b = box_behind(file, lines);
    uint8_t palette[kPaletteBytes];
    // The palette is written to the display before the picture, so the picture shows in its own
    // colours.
    load_palette(palette, kMainResourceFile, b.palette);
    write_dac_palette(palette);
    show_picture(kMainResourceFile, b.picture);
    reset_mouse_state();
    redraw_mouse_cursor();
    // Both globals are set just for this box and set back to zero afterwards, so the next shot
    // does not inherit a screen code or dark glyphs.
    g_screen_action = b.action;
    g_box_font_override = b.dark ? 1 : 0;
    show_message_box(lines[0].c_str(), lines[1].c_str(), lines[2].c_str());
    g_box_font_override = 0;
    g_screen_action = 0;
    stop_game_timer();
    const fs::path shot = screen.platform.dir / name;
    // No file under the name means the script never shot. The caller reports this as a failure
    // naming the call.
    if (!fs::exists(shot)) return false;
    // Overwrites the file, so a second run replaces the earlier gallery pictures.
    fs::copy_file(shot, dir / name, fs::copy_options::overwrite_existing);
    return true;
}

} // namespace

// The DISABLED_ prefix makes googletest skip this unless disabled tests are asked for.
TEST(ScreenGallery, DISABLED_MessageBoxes) {
    const fs::path dir = gallery_folder();
    // An empty folder means there is nowhere to put the pictures, so the case stops here.
    ASSERT_FALSE(dir.empty());
    const std::vector<RunTimeBox> table = run_time_boxes();
    // One flag per table row, set when any call matches that row. Rows left unset fail at the end,
    // so the table keeps no entry for a call that no longer exists.
    std::vector<bool> used(table.size(), false);
    struct Box {
        std::string file;
        int line;
        BoxLines lines;
    };
    std::vector<Box> boxes;
    // A call whose lines are written out in the source gives its box directly. Any other call must
    // be found in the table.
    for (const BoxCall& call : box_calls_in_sources()) {
        if (call.lines) {
            boxes.push_back({call.file, call.line, *call.lines});
            continue;
        }
        bool found = false;
        // The loop does not stop at the first match, so every row with the same file and arguments
        // adds its boxes and is marked used.
        for (size_t t = 0; t < table.size(); ++t) {
            if (table[t].file != call.file || table[t].arguments != call.arguments) continue;
            found = true;
            used[t] = true;
            for (const BoxLines& l : table[t].boxes) boxes.push_back({call.file, call.line, l});
        }
        // The failure names file:line and the routine with its arguments, which is the text a new
        // table row must copy.
        if (!found)
            ADD_FAILURE() << call.file << ":" << call.line << ": no lines for " << call.routine << "(" << call.arguments << ")";
    }
    // A row whose file or argument text no longer matches any call fails here by name.
    for (size_t t = 0; t < table.size(); ++t)
        if (!used[t]) ADD_FAILURE() << "no such call: " << table[t].file << " (" << table[t].arguments << ")";

    // The same lines at the same place once.
    std::vector<GalleryShot> list;
    std::map<std::string, int> seen;
    for (const Box& b : boxes) {
        // The key is the folder (the path up to its first '/') plus the three lines. So the same
        // text opened in two files of one folder is shot once, at the first call found. For
        // example, "development/parts_store.cpp" and "development/production_orders.cpp" showing
        // equal lines share the key "development|...".
        const std::string key = b.file.substr(0, b.file.find('/')) + "|" + b.lines[0] + "|" + b.lines[1] + "|" + b.lines[2];
        // The post-increment yields the old count, so only the first box with a key goes on.
        if (seen[key]++) continue;
        char name[32];
        // The number comes from the count of boxes already listed, so a failed shot leaves its
        // number for the next box. Names run box-001.png, box-002.png and so on.
        std::snprintf(name, sizeof name, "box-%03zu.png", list.size() + 1);
        if (!shoot_box(dir, name, b.file, b.lines)) {
            ADD_FAILURE() << "no shot of the box at " << b.file << ":" << b.line;
            continue;
        }
        std::string text;
        // Non-empty lines are joined with " / ". For example, {"", "Switch to Race ?", ""} gives
        // just "Switch to Race ?".
        for (const std::string& l : b.lines)
            if (!l.empty()) text += (text.empty() ? "" : " / ") + l;
        // The caption carries file:line so each picture can be traced to the call that opens it.
        list.push_back({name, "box", b.file + ":" + std::to_string(b.line) + " " + text});
    }
    write_gallery_list(dir, "boxes", list);
}

namespace {

// Names and figures as the game's own data files give them.
std::vector<RunTimeBox> run_time_boxes() {
    // The argument text of the market refusal call in the person lists. Its row lists no boxes, so
    // the lines it passes on are not shown from this row.
    const char* market_refusals = "l.line[0], l.line[1], l.line[2]";
    // Rows with an empty box list belong to routines that hand their lines on to a box. Rows with
    // several boxes give one picture per line set, for example one for each code of the departure
    // checks.
    return {
        {"development/departure.cpp",
         "\"Start cannot take place.\", kLines[code][0], kLines[code][1]",
         {{"Start cannot take place.", "Car 1 is not loaded.", ""},
          {"Start cannot take place.", "Car 2 is not loaded.", ""},
          {"Start cannot take place.", "The tyres haven't been put on yet.", ""},
          {"Start cannot take place.", "Car 1 not fully assembled.", ""},
          {"Start cannot take place.", "Car 2 not fully assembled.", ""},
          {"Start cannot take place.", "Your team does not have enough drivers.", ""},
          {"Start cannot take place.", "If the TCar is used,", "it should also be assembled."},
          {"Start cannot take place.", "Only 2 different types of", "slick allowed per driver."}}},
        {"development/design_view.cpp",
         "line, \"are being erased as well !\", \"Do you want to erase design ?\"",
         {{"12 modules", "are being erased as well !", "Do you want to erase design ?"}}},
        {"development/engine_bench_screen.cpp", "\"Repair takes\", \"about 1 month.\", share",
         {{"Repair takes", "about 1 month.", "Costs taken on: 100%"}}},
        {"development/part_slot_screen.cpp", "\"Repair takes\", \"about 1 month.\", share",
         {{"Repair takes", "about 1 month.", "Costs taken on: 35%"}}},
        {"development/parts_store.cpp", "text, \"\", \"\"", {}},
        {"development/production_orders.cpp", "text, \"\", \"\"", {}},
        {"development/wind_tunnel_screen.cpp", "\"Warning:\", line, \"fully assembled.\"",
         {{"Warning:", "Car 2 is not", "fully assembled."}}},
        {"editors/editor_frame.cpp", "line1, line2, \"\"", {}},
        {"editors/editor_frame.cpp", "line1, line2, line3", {}},
        {"editors/editor_frame.cpp", "line1, \"Save over it ?\"", {{"FAHRER.DAT is damaged.", "Save over it ?", ""}}},
        {"editors/editor_frame.cpp", "unread, record, group",
         {{"FAHRER.DAT was not read:", "record 37 is out of range", "(driver photo)"},
          {"INGS.ORG was not read:", "record 76 is out of range", "(engineer demand)"}}},
        {"editors/editor_frame.cpp", "line1, \"\", \"\"", {{"Cannot read TEAMS.ORG.", "", ""}}},
        {"editors/editor_frame.cpp", "cut, held, \"\"", {{"FAHRER.ORG is cut short:", "it holds 0 of 59 records.", ""}}},
        {"editors/editor_frame.cpp", "line1, \"only its whole records are\", \"shown. Save asks first.\"",
         {{"INGS.DAT is damaged:", "only its whole records are", "shown. Save asks first."}}},
        {"editors/editor_frame.cpp", "line1, \"nothing has been saved.\", \"\"",
         {{"FAHRER.DAT was not read:", "nothing has been saved.", ""}}},
        {"editors/editor_frame.cpp", "line1, \"the three data files are\", \"left as they were.\"",
         {{"Cannot write TEAMS.DAT:", "the three data files are", "left as they were."}}},
        {"editors/editor_widgets.cpp", "line1, line2, \"\"", {}},
        {"editors/picture_import_dialog.cpp", "r.line1, r.line2, \"\"",
         {{"Cannot read USER_E.RSC:", "no picture was changed.", ""},
          {"USER_E.RSC is write-protected:", "no picture was changed.", ""},
          {"Cannot write USER_E.RSC:", "no picture was changed.", ""},
          {"USER_E.RSC is not as expected:", "no picture was changed.", ""},
          {"Cannot read ORIGIN_E.RSC:", "no picture was changed.", ""},
          {"Photo number 115 is not valid:", "no picture was changed.", ""},
          {"Team entry 20 has no logo:", "no picture was changed.", ""},
          {"Not enough memory ..", "Import not possible !", ""},
          {"Cannot open the file ..", "Import not possible !", ""},
          {"Format not compatible .. ", "Import not possible !", ""},
          {"PCX is not compressed ..", "Import not possible !", ""},
          {"Picture too wide ..", "Import not possible !", ""},
          {"The picture data ends early ..", "Import not possible !", ""}}},
        {"office/negotiation_conclusion.cpp", "line1, line2, line3", {}},
        {"office/negotiation_conclusion.cpp", "driver ? \"No driver vacancy\" : \"No vacancy\", \"for next season.\", \"\"",
         {{"No driver vacancy", "for next season.", ""}, {"No vacancy", "for next season.", ""}}},
        {"office/negotiation_conclusion.cpp",
         "concluded_person_name(), line, plan == Booking::now ? \"immediately\" : \"next season.\"",
         {{"Tobias Wendehal", "will drive for Aldercrest", "immediately"},
          {"Tobias Wendehal", "will work for Aldercrest", "next season."}}},
        {"office/negotiation_conclusion.cpp", "concluded_person_name(), money, \"dollars to your account.\"",
         {{"Tobias Wendehal", "has transferred 12 million", "dollars to your account."}}},
        {"office/person_lists.cpp", "who, amount, \"financial compensation.\"",
         {{"Tobias Wendehal", "2500000", "financial compensation."}}},
        {"office/person_lists.cpp", market_refusals, {}},
        {"office/person_lists.cpp", "line, \"on a test run.\", \"\"", {{"At the moment Tobias Wendehal is", "on a test run.", ""}}},
        {"office/person_lists.cpp", "name, \"is not interested\", \"in a partnership.\"",
         {{"Tobias Wendehal", "is not interested", "in a partnership."}}},
        {"office/person_lists.cpp",
         "driver ? \"A driver has not been chosen.\" : \"An engineer has not been chosen.\", \"\", \"\"",
         {{"A driver has not been chosen.", "", ""}, {"An engineer has not been chosen.", "", ""}}},
        {"office/person_lists.cpp", "name, \"already has a contract\", \"for next season.\"",
         {{"Tobias Wendehal", "already has a contract", "for next season."}}},
        {"office/person_lists.cpp", "name, \"would like to end\", \"his career soon.\"",
         {{"Tobias Wendehal", "would like to end", "his career soon."}}},
        {"office/person_lists.cpp", "name, \"has already signed a contract\", \"with you for next season.\"",
         {{"Tobias Wendehal", "has already signed a contract", "with you for next season."}}},
        {"office/person_lists.cpp", "name, \"has already signed\", line",
         {{"Tobias Wendehal", "has already signed", "a contract with Aldercrest."}}},
        {"office/person_lists.cpp", "name, \"is already a test driver for\", line",
         {{"Tobias Wendehal", "is already a test driver for", "Aldercrest !"}}},
        {"office/sponsor_rooms_screen.cpp", "a, b, c", {}},
        {"office/sponsor_rooms_screen.cpp", "\"You have already\", name, \"as your main sponsor.\"",
         {{"You have already", "taken on Zephyra Scooters", "as your main sponsor."}}},
        {"race/pit_box_screen.cpp", "lines[0], lines[1], lines[2]",
         {{"You have to specify the", "the qualifying and racing", "tyres first !"},
          {"This driver is disqualified", "and must leave", "the racetrack !"},
          {"The built-in engine", "is faulty.", ""},
          {"First you have to", "assemble new tyres.", ""},
          {"Not enough laps left", "to drive a", "flying lap !"},
          {"The kind of tyres used is", "No qualifying tyres !", "Change automatically ?"},
          {"The fuel you have in your tank", "may not be enough.", "Set off anyway ?"}}},
        {"race/race_start.cpp", "to, \"It has started to rain.\", \"Use rain tyres ?\"",
         {{"To the Aldercrest manager:", "It has started to rain.", "Use rain tyres ?"}}},
        {"race/race_start.cpp", "to, \"It is dry weather.\", \"Put slicks on ?\"",
         {{"To the Aldercrest manager:", "It is dry weather.", "Put slicks on ?"}}},
        {"race/start_checks.cpp", "\"WARNING:\", kNotices[car], \"the minimum weight limit.\"",
         {{"WARNING:", "Car 1 does not meet", "the minimum weight limit."},
          {"WARNING:", "Car 2 does not meet", "the minimum weight limit."},
          {"WARNING:", "The T-Car does not meet", "the minimum weight limit."}}},
        {"race/weekend_overview_screen.cpp", "\"\", line, \"\"",
         {{"", "Switch to Warm-up ?", ""}, {"", "Switch to Qualifying ?", ""}, {"", "Switch to Race ?", ""}}},
        {"engine/help.cpp", "line, \"is damaged: this screen\", \"shows no help.\"",
         {{"The help file SHOWPLAY.HLP", "is damaged: this screen", "shows no help."}}},
        {"screens/options_screen.cpp", "\"Do you really want to remove\", line2, line3",
         {{"Do you really want to remove", "player 2 ?", "(Team: Aldercrest)"}}},
        {"world/data_files.cpp", "\"Bad values in a data file:\", name, \"Safe values are used.\"",
         {{"Bad values in a data file:", "FAHRER.DAT", "Safe values are used."}}},
        {"world/race_evaluation_notices.cpp", "line, \"disqualified from the VUD.\", \"\"",
         {{"Tobias Wendehal has been", "disqualified from the VUD.", ""}}},
        {"world/save_games.cpp", "\"This save is damaged\", \"and cannot be loaded.\", line",
         {{"This save is damaged", "and cannot be loaded.", "(credits not packed)"}}},
        {"world/save_games.cpp", "what, \"loaded are damaged: their\", \"readable seasons are kept.\"",
         {{"The season history of the game", "loaded are damaged: their", "readable seasons are kept."},
          {"The team statistics of the game", "loaded are damaged: their", "readable seasons are kept."},
          {"The history and statistics", "loaded are damaged: their", "readable seasons are kept."}}},
        {"world/save_games.cpp", "\"The game was not saved:\", line, \"The slot keeps its old game.\"",
         {{"The game was not saved:", "(merchandising products)", "The slot keeps its old game."}}},
        {"world/setup_presets.cpp", "\"Do you wish the current preset for\", name, \"to be loaded ?\"",
         {{"Do you wish the current preset for", "Kurrawong", "to be loaded ?"}}},
    };
}

} // namespace
