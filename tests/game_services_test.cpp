// The slot tables through which the lower folders reach the work of the
// folders above them: after the game's hooks are installed only the slots
// listed as left empty are empty, and an empty slot is skipped with its trace line
// (once a run) and the caller's fallback.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "test_support.h"
#include "engine/game_link.h"
#include "engine/screen_element.h"
#include "world/calendar_events.h"
#include "world/clock_steps.h"
#include "world/car_ratings.h"
#include "world/contracts.h"
#include "world/development_services.h"
#include "world/editor_services.h"
#include "world/engine_rule_services.h"
#include "world/inspection_services.h"
#include "world/new_game_services.h"
#include "world/office_services.h"
#include "world/part_preview_services.h"
#include "world/race_evaluation.h"
#include "world/race_scene_services.h"
#include "world/race_view_services.h"
#include "screens/screen_runners.h"
#include "world/season_end.h"
#include "world/service_calls.h"
#include "world/stats_services.h"
#include "game/slot_tables.h"

namespace {

// Joins each problem with a trailing newline, so no problems give "" and a failing comparison
// prints every problem on its own line instead of a bare count.
std::string list_problems(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) text += p + "\n";
    return text;
}

TEST(GameServices, NoSlotIsEmptyOnceTheHooksAreInstalled) {
    // The test program installs the game's hooks before any case runs.
    const std::vector<SlotTable> tables = describe_game_slot_tables();
    // Compared as text so a failure shows which slots are wrong. empty_slots() is the list of
    // slots allowed to stay empty after start-up.
    EXPECT_EQ(list_problems(check_slot_tables(tables, empty_slots())), "");
    // Each table once, under its own name.
    std::set<std::string> names;
    // insert reports false for a name already in the set, so a table described twice fails under
    // its own name.
    for (const SlotTable& t : tables) EXPECT_TRUE(names.insert(t.name).second) << t.name;
}

// A scratch table shows the check failing on each kind of fault.
struct ScratchSlots {
    // Three pointer shapes: no argument, a returning one and a one-argument one. The check is
    // tried on each. The expected messages show the fields named "scratch.ready", "scratch.count"
    // and "scratch.later".
    void (*ready)();
    int32_t (*count)(int32_t);
    void (*later)(int32_t);
};

// These bodies do nothing of note. The cases only need non-null pointers to count a slot as
// filled.
void scratch_ready() {}
int32_t scratch_count(int32_t n) { return n; }
void scratch_later(int32_t) {}

TEST(GameServices, TheSlotCheckFailsOnAScratchTable) {
    // These arrays turn into the non-owning spans in Case::left_empty, so they must stay alive
    // while cases is used.
    const std::string_view later[] = {"scratch.later"};
    const std::string_view ready_and_gone[] = {"scratch.later", "scratch.ready", "scratch.gone"};
    struct Case {
        const char* what;
        ScratchSlots slots;
        std::span<const std::string_view> left_empty;
        std::vector<std::string> problems;
    };
    // Problems are compared as ordered vectors. In the last case, the filled-but-listed slot must
    // come before the listed name that no table has.
    const Case cases[] = {
        {"the listed slot empty, the others filled", {scratch_ready, scratch_count, nullptr}, later, {}},
        {"an empty slot not listed",
         {nullptr, scratch_count, nullptr},
         later,
         {"scratch.ready is empty and not listed as left empty"}},
        {"a listed slot filled",
         {scratch_ready, scratch_count, scratch_later},
         later,
         {"scratch.later is filled but listed as left empty"}},
        {"a listed name no table has, a filled one listed",
         {scratch_ready, scratch_count, nullptr},
         ready_and_gone,
         {"scratch.ready is filled but listed as left empty", "scratch.gone is listed but no table has it"}},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh table from its own slots. SLOT_NAME names each field once, in
        // the struct's order.
        const std::vector<SlotTable> tables = {describe_slot_table("scratch", c.slots, {
                                                                       SLOT_NAME(ScratchSlots, ready),
                                                                       SLOT_NAME(ScratchSlots, count),
                                                                       SLOT_NAME(ScratchSlots, later),
                                                                   })};
        EXPECT_EQ(check_slot_tables(tables, c.left_empty), c.problems) << c.what;
    }
}

TEST(GameServices, TheSlotCheckFailsOnAFilledOrListedPlaceThatIsNoStartUpSlot) {
    const std::string_view later[] = {"scratch.later"};
    struct Case {
        const char* what;
        ScratchSlots slots;
        std::span<const std::string_view> left_empty;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"empty and not listed", {scratch_ready, scratch_count, nullptr}, {}, {}},
        {"filled", {scratch_ready, scratch_count, scratch_later}, {}, {"scratch.later is filled at start-up but is no start-up slot"}},
        {"listed", {scratch_ready, scratch_count, nullptr}, later, {"scratch.later is listed but is no start-up slot"}},
    };
    for (const Case& c : cases) {
        SlotTable table = describe_slot_table("scratch", c.slots, {
                                                                      SLOT_NAME(ScratchSlots, ready),
                                                                      SLOT_NAME(ScratchSlots, count),
                                                                      SLOT_NAME(ScratchSlots, later),
                                                                  });
        // Marks the third slot, later, as no start-up slot. Empty and unlisted is then fine, while
        // filled or listed each gives its own message.
        table.slots[2].unused = true;
        EXPECT_EQ(check_slot_tables({table}, c.left_empty), c.problems) << c.what;
    }
}

TEST(GameServices, TheSlotCheckFailsOnADescriptionThatMissesOrRepeatsASlot) {
    const ScratchSlots slots = {scratch_ready, scratch_count, scratch_later};
    SlotTable table = describe_slot_table("scratch", slots, {
                                                                SLOT_NAME(ScratchSlots, ready),
                                                                SLOT_NAME(ScratchSlots, count),
                                                                SLOT_NAME(ScratchSlots, later),
                                                            });
    // Now count is named twice and later not at all. The check gives two problems, in this order:
    // the repeat, then the unnamed slot.
    table.slots[2] = SLOT_NAME(ScratchSlots, count);
    EXPECT_EQ(list_problems(check_slot_tables({table}, {})),
              "scratch.count is not a slot of its own in the table\n"
              "scratch has slots its description does not name\n");
}

TEST(GameServices, AnEmptySlotIsSkippedWithItsTraceLineAndTheFallback) {
    HeadlessPlatform platform;
    // The tables are copied whole so the two slots emptied below can be put back by assignment at
    // the end.
    const OfficeServices office = g_office_services;
    const StatsServices stats = g_stats_services;
    g_office_services.can_afford = nullptr;
    g_stats_services.close_telemetry_recording = nullptr;
    // Called twice, each empty slot is traced once.
    for (int i = 0; i < 2; ++i) {
        // The empty slot yields 0 here. Below, the filled get_morale_band answers 3 for 66, so a
        // slot's own answer comes back only when it is filled.
        EXPECT_EQ(ask_service("office", g_office_services.can_afford, "can_afford", int32_t{0}, int32_t{5}), 0);
        call_service("stats", g_stats_services.close_telemetry_recording, "close_telemetry_recording");
    }
    // A filled slot answers.
    EXPECT_EQ(ask_service("office", g_office_services.get_morale_band, "get_morale_band", int32_t{0}, int32_t{66}),
              3);
    // Exactly one line per slot after two calls each shows the trace is written once, not on every
    // call.
    const std::string trace = platform.trace_text();
    EXPECT_EQ(count_of(trace, "slot office.can_afford not installed"), 1) << trace;
    EXPECT_EQ(count_of(trace, "slot stats.close_telemetry_recording not installed"), 1) << trace;
    // A filled slot leaves no line in the trace.
    EXPECT_EQ(trace.find("get_morale_band not installed"), std::string::npos) << trace;
    g_office_services = office;
    g_stats_services = stats;
}

// Covers the four other ways a slot is reached: a clock step, a screen runner, a screen click and
// a display renderer. Each is emptied through its install function.
TEST(GameServices, EveryKindOfEmptySlotTracesItsNameOncePerRun) {
    struct Case {
        const char* line;
        void (*call)();
    };
    const Case cases[] = {
        {"slot clock-step.warn_incomplete_team not installed", [] { run_clock_step(kWarnIncompleteTeam); }},
        {"slot screen-runner.options not installed",
         [] { EXPECT_EQ(run_location_screen(HubScreen::options, 0x1234, 7), 0); }},
        {"slot screen-click.bank not installed", [] { click_location_screen(HubScreen::bank, nullptr, 3); }},
        {"slot display.stats_page not installed",
         [] {
             // A zero-filled element is enough, because the empty renderer slot only has to be
             // called.
             ScreenElement e{};
             display_renderer(DisplayKind::stats_page)(e);
         }},
    };
    // The slots are emptied once, before both runs. A run alone decides whether the line is
    // written again.
    install_clock_step(kWarnIncompleteTeam, nullptr);
    install_display_renderer(DisplayKind::stats_page, nullptr);
    install_screen_runner(HubScreen::options, nullptr);
    install_screen_click(HubScreen::bank, nullptr);
    // Each run (each trace opened) names the slot again, once.
    for (int run = 0; run < 2; ++run) {
        // A new platform opens a new trace, so each of the two runs must name every slot once
        // more.
        HeadlessPlatform platform;
        for (const Case& c : cases) {
            c.call();
            c.call();
        }
        const std::string trace = platform.trace_text();
        for (const Case& c : cases) EXPECT_EQ(count_of(trace, c.line), 1) << c.line << "\n" << trace;
    }
    // Puts back the four slots emptied above by resetting the link and installing the game's hooks
    // again.
    restore_game_hooks();
}

TEST(GameServices, TheEditorsColourFinderServesTheDataSheet) {
    // Entry 0 matches exactly but is never given; of two equal entries the
    // first wins; the colour is scaled by scale / 63 first.
    uint8_t palette[4 * 3] = {10, 10, 10, 0, 0, 0, 20, 20, 20, 20, 20, 20};
    // Arguments: palette, red, green, blue, scale, entry count. Entries 0 to 3 are (10,10,10),
    // (0,0,0), (20,20,20), (20,20,20).
    const auto find = g_editor_services.find_nearest_colour;
    ASSERT_NE(find, nullptr);
    // Entry 0 is skipped. Entries 1 and 2 both lie 10 off in each channel, and the first of equals
    // wins, giving 1.
    EXPECT_EQ(find(palette, 10, 10, 10, 63, 4), 1);
    EXPECT_EQ(find(palette, 20, 20, 20, 63, 4), 2);
    // Integer scaling: 40 x 32 = 1280, and 1280 / 63 = 20. That ties entries 2 and 3, and 2 is
    // first.
    EXPECT_EQ(find(palette, 40, 40, 40, 32, 4), 2);   // 40 x 32 / 63 = 20
    // With count 2, only entries 0 and 1 are looked at. Since 0 is never given, the answer is 1
    // even for (20,20,20).
    EXPECT_EQ(find(palette, 20, 20, 20, 63, 2), 1);   // only entry 1 is looked at
}

} // namespace
