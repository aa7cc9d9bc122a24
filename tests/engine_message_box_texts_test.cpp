// Every message box of the game, each line at its longest, drawn over a
// plain screen and looked at by the text check (engine/text_check.h) while
// the box is up: no line runs out of the box, none is cut or crowded,
// beyond the cases the box's own geometry makes (listed below). The boxes
// whose lines the sources write out whole, in a call of the box or of a
// routine that passes its lines on to one, are found in the sources
// themselves (message_box_calls_support.h), so a new one is checked as it
// comes; those whose lines are made at run time are in the table below
// with their longest values.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/fonts.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/resources.h"
#include "engine/text_check.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "engine_input_support.h"
#include "message_box_calls_support.h"
#include "test_paths.h"
#include "test_support.h"

namespace {

struct CheckedBox {
    std::string where;
    BoxLines line;
};

// Every box of the game's sources whose three lines are written out.
std::vector<CheckedBox> boxes_in_sources() {
    std::vector<CheckedBox> boxes;
    for (const BoxCall& call : box_calls_in_sources())
        if (call.lines) boxes.push_back({call.file + ":" + std::to_string(call.line), *call.lines});
    return boxes;
}

// The boxes whose lines are made at run time, at their longest: the
// longest names the editors let a driver (20 characters) or a team (12)
// have, the largest figures.
const char* const kDriver = "Wwwwwwwww Wwwwwwwwww";
const char* const kTeam = "Wwwwwwwwwwww";

std::vector<CheckedBox> boxes_made_at_run_time() {
    const std::string driver = kDriver, team = kTeam;
    return {
        {"the departure's refusals", {"Start cannot take place.", "Your team does not have enough drivers.", ""}},
        {"the departure's refusals", {"Start cannot take place.", "The tyres haven't been put on yet.", ""}},
        {"the departure's refusals", {"Start cannot take place.", "If the TCar is used,", "it should also be assembled."}},
        {"the departure's refusals", {"Start cannot take place.", "Only 2 different types of", "slick allowed per driver."}},
        {"a design's modules", {"12 modules", "are being erased as well !", "Do you want to erase design ?"}},
        {"an engine's repair", {"Repair takes", "about 1 month.", "Costs taken on: 100%"}},
        {"the store's and the orders' refusals", {"Not enough store space.", "", ""}},
        {"the wind tunnel's car", {"Warning:", "Car 2 is not", "fully assembled."}},
        {"a release's compensation", {"The engineer wants", "-2147483647", "financial compensation."}},
        {"the market's refusals", {driver, "has already signed a contract", "with you for next season."}},
        {"the market's refusals", {driver, "has already signed", "a contract with " + team + "."}},
        {"the market's refusals", {driver, "is already a test driver for", team + " !"}},
        {"the market's refusals", {"All the driver vacancies", "for this season and the", "next have been filled."}},
        {"a concluded negotiation", {driver, "will drive for " + team, "next season."}},
        {"a concluded negotiation", {driver, "has transferred 99 million", "dollars to your account."}},
        {"a sponsor courted", {"You have already", "taken on Wwwwwwwwwwwwwwwwwwww", "as your main sponsor."}},
        {"the pit box's refusals", {"The fuel you have in your tank", "may not be enough.", "Set off anyway ?"}},
        {"the pit box's refusals", {"This driver is disqualified", "and must leave", "the racetrack !"}},
        {"the pit box's refusals", {"The kind of tyres used is", "No qualifying tyres !", "Change automatically ?"}},
        {"the weather's tyres", {"To the " + team + " manager:", "It has started to rain.", "Use rain tyres ?"}},
        {"the weights at the start", {"WARNING:", "Car 2 does not meet", "the minimum weight limit."}},
        {"the weekend's next session", {"", "Switch to Qualifying ?", ""}},
        {"a player removed", {"Do you really want to remove", "player 4 ?", "(Team: " + team + ")"}},
        {"a data file's bad values", {"Bad values in a data file:", "FAHRER.DAT", "Safe values are used."}},
        {"a disqualification", {driver + " has been", "disqualified from the VUD.", ""}},
        {"a damaged save", {"This save is damaged", "and cannot be loaded.", "(wind tunnel settings)"}},
        {"a game a save cannot hold", {"The game was not saved:", "(merchandising products)", "The slot keeps its old game."}},
        {"the editors' refusals", {"FAHRER.ORG was not read:", "record 59 is out of range", "(driver career)"}},
        {"the editors' refusals", {"INGS.ORG was not read:", "record 76 is out of range", "(engineer demand)"}},
        {"the editors' refusals", {"Cannot read FAHRER.ORG.", "", ""}},
        {"the editors' refusals", {"INGS.ORG is cut short:", "it holds 75 of 76 records.", ""}},
        {"the editors' refusals", {"FAHRER.DAT was not read:", "nothing has been saved.", ""}},
        {"a track's preset", {"Do you wish the current preset for", "Wwwwwwwwwwww", "to be loaded ?"}},
    };
}

// The box's own geometry makes these, with the lines the game is given to
// show: every line is centred in a box of 218 pixels from 26 pixels into
// the box, in font B, so a longer line overruns that box on both sides
// (mostly within the box's picture, 270 pixels wide; the longest run past
// it); the lines that carry a name (a driver's of up to 20 characters, a
// team's of 12, a sponsor's) overrun it with the longest names; and font B
// gives the apostrophe no width, so its glyph is drawn within the letter
// after it. Nothing here is moved or reworded: the words are the game's.
struct BoxCase {
    const char* kind;
    const char* text;
};
const BoxCase kBoxGeometryCases[] = {
    // Questions and notices wider than the 218 pixels they are centred in.
    {"wider", "At the moment your cars are"},
    {"wider", "Do you want to erase design ?"},
    {"wider", "Warning: parts of your car"},
    {"wider", "This part is as good as new."},
    {"wider", "modified for the test session ?"},
    {"wider", "The car you have chosen is"},
    {"wider", "Sorry, you haven't achieved"},
    {"wider", "Do you want to keep playing ?"},
    {"wider", "Would you like to construct"},
    {"wider", "Do you want to erase this page ?"},
    {"wider", "That's enough testing for today."},
    {"wider", "The amount you requested will"},
    {"wider", "You have not finished setting"},
    {"wider", "Not enough drivers qualified !"},
    {"wider", "Switch to development office ?"},
    {"wider", "modules are being erased."},
    {"wider", "You must set off immediately ."},
    {"wider", "Warm-up begins tomorrow."},
    {"wider", "Training has been cancelled."},
    {"wider", "Training takes place tomorrow."},
    {"wider", "The next race is taking place"},
    {"wider", "Your engineer is back from"},
    {"wider", "ATTENTION: The VUD has issued"},
    {"wider", "Both of your drivers have been"},
    {"wider", "Do you really want to remove"},
    {"wider", "The fuel you have in your tank"},
    {"wider", "The tyres haven't been put on yet."},
    {"wider", "has already signed a contract"},
    {"wider", "is already a test driver for"},
    {"wider", "it should also be assembled."},
    {"wider", "Please insert first name AND"},
    {"wider", "Negotiations have broken down."},
    {"wider", "At the moment your drivers are"},
    // Wider than the box's picture itself (270 pixels).
    {"wider", "Your team does not have enough drivers."},
    {"outside", "Your team does not have enough drivers."},
    {"wider", "Do you wish the current preset for"},
    {"outside", "Do you wish the current preset for"},
    // The lines with a name, at the longest names.
    {"wider", "(Team: Wwwwwwwwwwww)"},
    {"wider", "To the Wwwwwwwwwwww manager:"},
    {"outside", "To the Wwwwwwwwwwww manager:"},
    {"wider", "Wwwwwwwww Wwwwwwwwww has been"},
    {"outside", "Wwwwwwwww Wwwwwwwwww has been"},
    {"wider", "Wwwwwwwww Wwwwwwwwww"},
    {"outside", "Wwwwwwwww Wwwwwwwwww"},
    {"wider", "a contract with Wwwwwwwwwwww."},
    {"outside", "a contract with Wwwwwwwwwwww."},
    {"wider", "taken on Wwwwwwwwwwwwwwwwwwww"},
    {"outside", "taken on Wwwwwwwwwwwwwwwwwwww"},
    {"wider", "will drive for Wwwwwwwwwwww"},
    {"outside", "will drive for Wwwwwwwwwwww"},
    // Font B's apostrophe.
    {"crowded", "The tyres haven't been put on yet."},
    {"crowded", "You haven't got many"},
    {"crowded", "Sorry, you haven't achieved"},
    {"crowded", "That's enough testing for today."},
};

// The findings ("KIND ... "TEXT" ...") of the probe taken while a box with
// these lines was up.
std::vector<std::string> check_box(const CheckedBox& b) {
    std::vector<std::string> out;
    InputScreen screen;
    std::string error;
    EXPECT_TRUE(plat::script_parse("wait 2\nprobe\nclick 380 230\nwait 10\n", error)) << error;
    plat::set_script_probe(trace_text_check);
    init_char_map();
    init_font_b_widths();
    start_game_timer();
    reset_mouse_state();
    text_log::set_text_log_on(true);
    text_log::clear_text_log();
    std::memset(g_work_buffer, 0, kScreenBytes);
    std::memset(g_background_buffer, 0, kScreenBytes);
    uint8_t palette[kPaletteBytes];
    load_palette(palette, kMainResourceFile, rsc::dev_site_hub_palette);
    write_dac_palette(palette);
    show_message_box(b.line[0].c_str(), b.line[1].c_str(), b.line[2].c_str());
    stop_game_timer();
    const std::string trace = screen.platform.trace_text();
    for (size_t at = trace.find("probe text "); at != std::string::npos; at = trace.find("probe text ", at + 1))
        out.push_back(trace.substr(at + 11, trace.find('\n', at) - at - 11));
    EXPECT_NE(trace.find("probe texts "), std::string::npos) << b.where << ": the probe did not run";
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
    return out;
}

bool is_case(const std::string& finding, const BoxCase& c) {
    return finding.rfind(std::string(c.kind) + " ", 0) == 0 &&
           finding.find("\"" + std::string(c.text) + "\"") != std::string::npos;
}

} // namespace

TEST(MessageBoxTexts, EveryBoxKeepsItsLinesWithinIt) {
    std::vector<CheckedBox> boxes = boxes_in_sources();
    EXPECT_GT(boxes.size(), 60u) << "the sources' boxes were not found";
    const std::vector<CheckedBox> made = boxes_made_at_run_time();
    boxes.insert(boxes.end(), made.begin(), made.end());
    std::set<std::string> seen;
    std::set<const BoxCase*> found;
    for (const CheckedBox& b : boxes) {
        if (!seen.insert(b.line[0] + "|" + b.line[1] + "|" + b.line[2]).second) continue;
        for (const std::string& f : check_box(b)) {
            const BoxCase* listed = nullptr;
            for (const BoxCase& c : kBoxGeometryCases)
                if (is_case(f, c)) listed = &c;
            if (listed != nullptr)
                found.insert(listed);
            else
                ADD_FAILURE() << b.where << ": " << f;
        }
    }
    for (const BoxCase& c : kBoxGeometryCases)
        EXPECT_TRUE(found.count(&c)) << "listed but no longer found: " << c.kind << " \"" << c.text << "\"";
}
