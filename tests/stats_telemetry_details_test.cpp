// The telemetry details: average speeds and times with every divisor
// guarded, the car the screen starts on, the blocks' lines of the cars that
// have a time, and the screen over a started game: a best time of 0, part
// classes (the fuel tank never), the data sheet holding the mouse, the
// hand-over to the comparison and the choice, and a driver's row opening the
// driver market on that driver.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "office/market_screens.h"
#include "stats/telemetry_details_layout.h"
#include "telemetry_screen_support.h"

namespace {

namespace D = telemetry_details_layout;

TEST(TelemetryDetails, AverageSpeedsAndTimesGuardTheirDivisors) {
    struct Case {
        int32_t distance, time;
        const char* speed;
    };
    const Case cases[] = {
        {5268, 9000, "210,72"},   // 5,268 m in 1:30.00
        {1750, 0, "0,00"},        // a best time never set
        {1750, -5, "0,00"},
        {0, 1500, "0,00"},        // a track without its distances
        {7000, 1, "2520000,00"},
        {2000000000, 1, "720000000000,00"},
    };
    char s[32];
    for (const Case& c : cases) {
        format_average_speed(c.distance, c.time, s, sizeof s);
        EXPECT_STREQ(s, c.speed) << c.distance << " m in " << c.time;
    }
    struct TimeCase {
        int32_t time;
        const char* text;
    };
    // As the race screens write a lap; no time (a best never set) is 0.00.
    const TimeCase times[] = {{9000, " 1.30.00"}, {6, "   0.06"}, {0, "   0.00"}, {-100, "   0.00"}, {599999, " 99.59.99"}};
    for (const TimeCase& t : times) {
        format_lap_time(t.time, s, sizeof s);
        EXPECT_STREQ(s, t.text) << t.time;
    }
}

TEST(TelemetryDetails, TheStartingCarAndTheBlocksFollowTheRecordedCars) {
    struct Viewer {
        ~Viewer() { reset_viewer_recordings(); }
    } viewer;
    struct Case {
        const char* what;
        bool a, b;
        int32_t a_weight0, b_weight0;
        int32_t car;
    };
    const Case cases[] = {
        {"A with both cars", true, true, 598, 598, 10},
        {"A without its first car", true, true, 0, 598, 11},
        {"B only", false, true, 598, 598, 12},
        {"B only without its first car", false, true, 598, 0, 13},
        {"nothing", false, false, 598, 598, 0},
    };
    for (const Case& c : cases) {
        reset_viewer_recordings();
        for (int32_t r = 0; r < 2; ++r) {
            if (!(r == 0 ? c.a : c.b)) continue;
            const std::vector<uint8_t> bytes = tg_make_recording(1, 5, 4100);
            ViewerRecording& v = g_viewer_recordings[r];
            v.present = 1;
            std::memcpy(&v.header, bytes.data(), sizeof v.header);
            std::memcpy(&v.lap, bytes.data() + sizeof v.header, sizeof v.lap);
            v.header.weight_a = r == 0 ? c.a_weight0 : c.b_weight0;
        }
        EXPECT_EQ(choose_details_car(), c.car) << c.what;
    }
    // A with both cars, B with its second only: the lap block lists all
    // three; a car without an intermediate time has no line there.
    reset_viewer_recordings();
    for (int32_t r = 0; r < 2; ++r) {
        const std::vector<uint8_t> bytes = tg_make_recording(1, 5, 4100);
        ViewerRecording& v = g_viewer_recordings[r];
        v.present = 1;
        std::memcpy(&v.header, bytes.data(), sizeof v.header);
        std::memcpy(&v.lap, bytes.data() + sizeof v.header, sizeof v.lap);
    }
    g_viewer_recordings[1].header.weight_a = 0;
    g_viewer_recordings[0].lap.split1[1] = 0;
    g_viewer_recordings[1].lap.split2[1] = -20;
    struct Block {
        int32_t block;
        std::vector<int32_t> cars;
    };
    const Block blocks[] = {{0, {0, 3}}, {1, {0, 1}}, {2, {0, 1, 3}}};
    for (const Block& b : blocks) {
        int32_t cars[4] = {};
        const int32_t n = details_block_cars(b.block, cars);
        EXPECT_EQ(std::vector<int32_t>(cars, cars + n), b.cars) << "block " << b.block;
    }
}

std::string td_click_class(int32_t area) { return tg_click(D::kClassAreas[area]); }

TEST(TelemetryDetailsScreen, ABestTimeOf0ClassesAndTheDataSheet) {
    TelemetryScreenRun r;
    // A recording that was never closed: no best times in its header.
    std::vector<uint8_t> bytes = tg_make_recording(2, 5, g_tracks[5].lap_length);
    TelemetryHeader h;
    std::memcpy(&h, bytes.data(), sizeof h);
    for (int32_t s = 0; s < 2; ++s) h.best_split1[s] = h.best_split2[s] = h.best_lap[s] = 0;
    h.designs_car1[8].model = 100000;   // out of range: clamped to the last picture
    h.setup_a.rear_wing = 400;          // likewise to 90
    std::memcpy(bytes.data(), &h, sizeof h);
    r.put(0, bytes);
    r.put(1, tg_make_recording(1, 5, g_tracks[5].lap_length, 0));
    g_viewer.track = 5;
    g_viewer.file_a = 0;
    g_viewer.file_b = 1;
    g_viewer.lap_a = 1;
    // The fuel tank's place answers as the hood around it; the rear wing;
    // the data sheet opens, holds the mouse (a car key does nothing), and
    // closes on its key; then to the comparison.
    EXPECT_EQ(r.run("shot telemetry_details.png\n" + tg_click(453, 106) + "wait 4\n" + td_click_class(11) +
                        tg_click(D::kDataSheetKey) + "shot telemetry_details_sheet.png\n" + tg_click(D::kCarKeys[2]) +
                        tg_click(D::kDataSheetKey) + tg_click(D::kCarKeys[2]) +
                        "shot telemetry_details_car_b.png\n" + tg_click(D::kComparison),
                    HubScreen::telemetry_details, rsc::telemetry_details_picture),
              2463)
        << r.trace();
    EXPECT_EQ(g_details_class, 8);
    EXPECT_EQ(g_details_car, 12);
    EXPECT_EQ(g_telemetry_screen, 0);
    EXPECT_EQ(g_viewer.return_screen, 1);
    EXPECT_EQ(g_viewer.file_a, 0);
    EXPECT_NE(r.trace().find("details: car 10 class 0"), std::string::npos) << r.trace();
}

TEST(TelemetryDetailsScreen, WithoutRecordingsNoCarIsChosenAndNoClassAnswers) {
    TelemetryScreenRun r;
    g_details_class = 3;
    EXPECT_EQ(r.run(td_click_class(0) + tg_click(D::kDataSheetKey) + "shot telemetry_details_empty.png\n" +
                        tg_click(D::kRecordings),
                    HubScreen::telemetry_details, rsc::telemetry_details_picture),
              2463);
    EXPECT_EQ(g_details_car, 0);
    EXPECT_EQ(g_details_class, 9);
    EXPECT_EQ(g_telemetry_screen, 2);
}

TEST(TelemetryDetailsScreen, ADriversRowOpensTheDriverMarketOnThatDriver) {
    TelemetryScreenRun r;
    install_market_screens();
    // The recording's second car is driven by the team's second driver.
    const int32_t driver = g_teams[9].driver_slots[1];
    ASSERT_GE(driver, 1);
    std::vector<uint8_t> bytes = tg_make_recording(1, 5, g_tracks[5].lap_length);
    TelemetryHeader h;
    std::memcpy(&h, bytes.data(), sizeof h);
    std::snprintf(h.driver_b, sizeof h.driver_b, "%s", g_drivers[driver].short_name);
    std::memcpy(bytes.data(), &h, sizeof h);
    r.put(0, bytes);
    g_viewer.track = 5;
    g_viewer.file_a = 0;
    EXPECT_EQ(r.run(tg_click(D::kDriverRows[1]), HubScreen::telemetry_details, rsc::telemetry_details_picture), 16);
    EXPECT_STREQ(g_market_focus_surname, g_drivers[driver].short_name);
    EXPECT_EQ(g_market_focus_requested, 1);
    EXPECT_EQ(g_telemetry_screen, 0);
    // The viewer keeps its recordings for the way back.
    EXPECT_EQ(g_viewer.file_a, 0);
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait_picture 0x" + [] {
        char s[16];
        std::snprintf(s, sizeof s, "%X", rsc::driver_market_picture);
        return std::string(s);
    }() + "\nwait 20\nshot telemetry_driver_market.png\n", error)) << error;
    run_location_screen(HubScreen::driver_market, rsc::driver_market_picture, 16);
    EXPECT_EQ(market_person(), driver);
    EXPECT_EQ(g_market_focus_requested, 0);
}

} // namespace
