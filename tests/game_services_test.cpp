// The service tables through which the race weekend, the rooms and the
// world reach the work of their sibling folders: after the game's hooks are
// installed every slot is filled, and an empty slot is skipped with its
// trace line and the caller's fallback.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test_support.h"
#include "world/calendar_events.h"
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
#include "world/season_end.h"
#include "world/service_calls.h"
#include "world/stats_services.h"

namespace {

using AnyService = void (*)();

// The indices of the table's empty slots: a table holds nothing but
// function pointers, so it is read slot by slot.
template <typename Table>
std::string empty_slots(const Table& table) {
    static_assert(sizeof(Table) % sizeof(AnyService) == 0, "a service table holds only function pointers");
    std::string empty;
    for (size_t i = 0; i < sizeof(Table) / sizeof(AnyService); ++i) {
        AnyService slot = nullptr;
        std::memcpy(&slot, reinterpret_cast<const char*>(&table) + i * sizeof(AnyService), sizeof slot);
        if (slot == nullptr) empty += " " + std::to_string(i);
    }
    return empty;
}

TEST(GameServices, EverySlotOfEveryTableIsFilledOnceTheHooksAreInstalled) {
    // The test program installs the game's hooks before any case runs.
    EXPECT_EQ(empty_slots(g_development_services), "") << "development";
    EXPECT_EQ(empty_slots(g_office_services), "") << "office";
    EXPECT_EQ(empty_slots(g_stats_services), "") << "stats";
    EXPECT_EQ(empty_slots(g_editor_services), "") << "editors";
    EXPECT_EQ(empty_slots(g_new_game_services), "") << "new game";
    EXPECT_EQ(empty_slots(g_calendar_services), "") << "calendar";
    EXPECT_EQ(empty_slots(g_inspection_services), "") << "inspection";
    EXPECT_EQ(empty_slots(g_race_scene_services), "") << "race scene";
    EXPECT_EQ(empty_slots(g_race_view_services), "") << "race view";
    EXPECT_EQ(empty_slots(g_part_preview_services), "") << "part preview";
    EXPECT_EQ(empty_slots(g_race_evaluation_services), "") << "race evaluation";
    EXPECT_EQ(empty_slots(g_contract_services), "") << "contracts";
    EXPECT_EQ(empty_slots(g_car_rating_services), "") << "car ratings";
    EXPECT_EQ(empty_slots(g_engine_rule_services), "") << "engine rules";
}

// The short list of slots the program runs with empty because their Parts
// are not built (none now): each caller traces its stand-in
// ("<name> (stand-in)").
TEST(GameServices, OnlyTheNamedStandInsOfUnbuiltWorkAreEmpty) {
    EXPECT_EQ(empty_slots(g_season_end_services), "") << "season end";
}

TEST(GameServices, AnEmptySlotIsSkippedWithItsTraceLineAndTheFallback) {
    HeadlessPlatform platform;
    const OfficeServices office = g_office_services;
    const StatsServices stats = g_stats_services;
    g_office_services.can_afford = nullptr;
    g_stats_services.close_telemetry_recording = nullptr;
    EXPECT_EQ(ask_service("office", g_office_services.can_afford, "can_afford", int32_t{0}, int32_t{5}), 0);
    call_service("stats", g_stats_services.close_telemetry_recording, "close_telemetry_recording");
    // A filled slot answers.
    EXPECT_EQ(ask_service("office", g_office_services.get_morale_band, "get_morale_band", int32_t{0}, int32_t{66}),
              3);
    const std::string trace = platform.trace_text();
    EXPECT_NE(trace.find("office can_afford not installed"), std::string::npos) << trace;
    EXPECT_NE(trace.find("stats close_telemetry_recording not installed"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("get_morale_band not installed"), std::string::npos) << trace;
    g_office_services = office;
    g_stats_services = stats;
}

TEST(GameServices, TheEditorsColourFinderServesTheDataSheet) {
    // Entry 0 matches exactly but is never given; of two equal entries the
    // first wins; the colour is scaled by scale / 63 first.
    uint8_t palette[4 * 3] = {10, 10, 10, 0, 0, 0, 20, 20, 20, 20, 20, 20};
    const auto find = g_editor_services.find_nearest_colour;
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find(palette, 10, 10, 10, 63, 4), 1);
    EXPECT_EQ(find(palette, 20, 20, 20, 63, 4), 2);
    EXPECT_EQ(find(palette, 40, 40, 40, 32, 4), 2);   // 40 x 32 / 63 = 20
    EXPECT_EQ(find(palette, 20, 20, 20, 63, 2), 1);   // only entry 1 is looked at
}

} // namespace
