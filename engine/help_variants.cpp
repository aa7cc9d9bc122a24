/*
 * Keeps the state words that other screens write and uses them to rewrite the current help file
 * name before its path is built. All the words live in one record inside an unnamed namespace and
 * are reached through exported references, so assigning a fresh record resets every word at once.
 * build_help_path first runs the table of three-name rules, then the command-screen check, the
 * start-menu override and the set-up page rule, each working on the name the step before left, and
 * finally puts the help folder in front of the name.
 */
#include "engine/help_variants.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/help.h"
#include "engine/game_link.h"
#include "engine/mouse.h"

namespace {

// Initialisers match reset_help_variant_words: every word is 0 except the test-drive word and the
// frame colour.
struct HelpVariantsWords {
    int32_t merch_mode = 0;
    int32_t design_office_mode = 0;
    int32_t store_mode = 0;
    int32_t bank_dialog_open = 0;
    int32_t agency_mode = 0;
    // Starts at 2, not 0, because in the test-drive rule state 0 has no help name while state 2
    // picks the third name.
    int32_t test_drive_mode = 2;
    int32_t driver_market_mode = 0;
    int32_t engineer_market_mode = 0;
    int32_t start_menu_help_page = 0;
    int32_t setup_screen_page = 0;
    int32_t setup_screen_subpage = 0;
    int32_t race_help_block = 0;
    int32_t editor_import_open = 0;
    int32_t editor_list_open = 0;
    uint8_t help_frame_colour = kHelpFrameColour;
};
HelpVariantsWords g_help_variants_record;

} // namespace

// Each reference aliases one field of the record, so other code reads and writes the record
// directly and a whole-record assignment resets all of them together.
int32_t& g_merch_mode = g_help_variants_record.merch_mode;
int32_t& g_design_office_mode = g_help_variants_record.design_office_mode;
int32_t& g_store_mode = g_help_variants_record.store_mode;
int32_t& g_bank_dialog_open = g_help_variants_record.bank_dialog_open;
int32_t& g_agency_mode = g_help_variants_record.agency_mode;
int32_t& g_test_drive_mode = g_help_variants_record.test_drive_mode;
int32_t& g_driver_market_mode = g_help_variants_record.driver_market_mode;
int32_t& g_engineer_market_mode = g_help_variants_record.engineer_market_mode;
int32_t& g_start_menu_help_page = g_help_variants_record.start_menu_help_page;
int32_t& g_setup_screen_page = g_help_variants_record.setup_screen_page;
int32_t& g_setup_screen_subpage = g_help_variants_record.setup_screen_subpage;
int32_t& g_race_help_block = g_help_variants_record.race_help_block;
int32_t& g_editor_import_open = g_help_variants_record.editor_import_open;
int32_t& g_editor_list_open = g_help_variants_record.editor_list_open;
uint8_t& g_help_frame_colour = g_help_variants_record.help_frame_colour;



namespace {

// A state word and the names for its states 0, 1 and 2.
struct HelpVariantRule {
    const int32_t* state;
    // Indexed by the state word; kNoHelpName marks a state that has no help.
    const char* names[3];
};

// A rule fires when the current name equals any of its three names, so every variant of one screen
// maps onto the name its word selects. For example, with g_store_mode at 2 a current name of
// LAGER.HLP becomes E24B.HLP.
const HelpVariantRule kVariantRules[] = {
    {&g_merch_mode, {"MERCH.HLP", "MERCHREQ.HLP", kNoHelpName}},
    {&g_design_office_mode, {"DESIGN.HLP", "E72.HLP", kNoHelpName}},
    {&g_store_mode, {"LAGER.HLP", "E24.HLP", "E24B.HLP"}},
    {&g_bank_dialog_open, {"BANK.HLP", "BANKREQ.HLP", kNoHelpName}},
    {&g_agency_mode, {"LOCA1.HLP", "LOCA1V.HLP", kNoHelpName}},
    {&g_test_drive_mode, {kNoHelpName, "M12.HLP", "M12B.HLP"}},
    {&g_driver_market_mode, {"VFAHRER.HLP", "VFAHRER2.HLP", kNoHelpName}},
    {&g_engineer_market_mode, {"VINGS.HLP", "VINGS2.HLP", kNoHelpName}},
};

// Start-menu screens 1 .. 11.
const char* const kStartMenuHelpNames[kHelpTeamEditor] = {
    "HAUPT.HLP",  "PLAYER.HLP",   "TEAMWAHL.HLP", "EIGENES.HLP", "LADEN.HLP",  "SPZIELE.HLP",
    "MPLAY.HLP",  "SHOWPLAY.HLP", "EDFAHRER.HLP", "EDINGS.HLP",  "EDTEAM.HLP",
};

// snprintf with "%s" cuts a name that is too long to fit kHelpFileNameSize.
void set_help_name(const char* name) {
    std::snprintf(g_help_file_name, kHelpFileNameSize, "%s", name);
}

// Case-insensitive, so a name in any letter case matches the tables.
bool is_name(const char* name) { return strcasecmp(g_help_file_name, name) == 0; }

void apply_variant_rule(const HelpVariantRule& rule) {
    const int32_t state = *rule.state;
    // A word outside 0 .. 2 leaves the name alone instead of indexing past names.
    if (state < 0 || state > 2) return;
    // kNoHelpName is matched too, so once the word changes a rule turns DUMMY back into a real
    // name.
    for (const char* name : rule.names) {
        if (is_name(name)) {
            set_help_name(rule.names[state]);
            return;
        }
    }
}

// Any of the four set-up names is replaced by the one for the current page. Page 1 takes SETUP2
// for sub-page 1 and SETUP3 for any other sub-page, and a page outside 0 .. 2 keeps the name
// unchanged.
void apply_setup_page_rule() {
    for (const char* name : {"SETUP1.HLP", "SETUP2.HLP", "SETUP3.HLP", "SETUP4.HLP"}) {
        if (!is_name(name)) continue;
        if (g_setup_screen_page == 0) set_help_name("SETUP1.HLP");
        else if (g_setup_screen_page == 1) set_help_name(g_setup_screen_subpage == 1 ? "SETUP2.HLP" : "SETUP3.HLP");
        else if (g_setup_screen_page == 2) set_help_name("SETUP4.HLP");
        return;
    }
}

} // namespace

// Test-drive goes back to 2 and the colour to its default, matching the record's initialisers;
// g_help_file_name is not touched.
void reset_help_variant_words() {
    for (int32_t* word : {&g_merch_mode, &g_design_office_mode, &g_store_mode, &g_bank_dialog_open, &g_agency_mode,
                          &g_driver_market_mode, &g_engineer_market_mode, &g_start_menu_help_page,
                          &g_setup_screen_page, &g_setup_screen_subpage, &g_race_help_block, &g_editor_import_open,
                          &g_editor_list_open})
        *word = 0;
    g_test_drive_mode = 2;
    g_help_frame_colour = kHelpFrameColour;
}

void build_help_path(char* buffer, size_t size) {
    // Recomputed on each build: a cursor frame base of 9 selects the second set's colour, and any
    // other value selects the default colour.
    g_help_frame_colour = g_cursor_frame_base == 9 ? kHelpFrameColourSecondSet : kHelpFrameColour;
    for (const HelpVariantRule& rule : kVariantRules) apply_variant_rule(rule);
    // The command-screen name switches to MKOMMAND.HLP only when the several_players game question
    // answers true.
    if (is_name("KOMMAND.HLP") && ask_service("game-question", g_game_questions.several_players, "several_players", int32_t{0})) set_help_name("MKOMMAND.HLP");
    // Inside the start menu, a page in 1 .. 11 overrides whatever name the rules produced; page 0
    // leaves the name as it is.
    if (ask_service("game-question", g_game_questions.in_start_menu, "in_start_menu", int32_t{0}) &&
        g_start_menu_help_page >= kHelpMainMenu && g_start_menu_help_page <= kHelpTeamEditor)
        set_help_name(start_menu_help_name(g_start_menu_help_page));
    // Runs last, so it sees the name after the start-menu override.
    apply_setup_page_rule();
    // Truncated to size; for example, the name M12.HLP gives ONLINE_E\M12.HLP.
    std::snprintf(buffer, size, "%s%s", kHelpFolder, g_help_file_name);
}

const char* start_menu_help_name(int32_t page) {
    // Pages count from 1 while the table counts from 0, so page 1 (kHelpMainMenu) reads entry 0,
    // HAUPT.HLP.
    if (page < kHelpMainMenu || page > kHelpTeamEditor) return kNoHelpName;
    return kStartMenuHelpNames[page - kHelpMainMenu];
}

// A fresh record resets every word through the references, the frame colour included.
void reset_help_variants_record() { g_help_variants_record = HelpVariantsWords{}; }
