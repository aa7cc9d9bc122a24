// Where the weekend hub's hot zones lie (inclusive rectangles), which are
// active, and where each zone's hover highlight is placed; shared by the
// hub and by the content tool that draws the hub's picture and highlights.
#pragma once
#include <cstdint>

#include "screens/hub_layout.h"

// The hub's hot zones, the rows of kWeekendHubZones; zone z's element is
// element z. 1..3 are the bottom bar's places (headquarters, site, and the
// session in place of the ramp), answered without a hot zone of their own.
enum WeekendHubZone : int32_t {
    kWeekendHeadquartersZone = 1,
    kWeekendSiteZone,
    kWeekendSessionZone,
    kWeekendStartSessionZone,
    kWeekendEngineerMarketZone,
    kWeekendChoiceZone,
    kWeekendSeasonHistoryZone,   // 8 none
    kWeekendDriverMarketZone = 9,
    kWeekendTacticsZone,
    kWeekendBalanceSheetZone,   // 12 none
    kWeekendTelemetryZone = 13,
    kWeekendNotebookZone,
    kWeekendTrackFilmZone,
    kWeekendOverviewZone,
    kWeekendRulesZone,
    kWeekendOverviewToggleZone,   // 18
};

constexpr int32_t kWeekendHubZoneCount = 18;
// Active: 1 always, 0 never, 2 outside a test run only (a click area then).
constexpr HubZone kWeekendHubZones[kWeekendHubZoneCount + 1] = {
    {},
    {"", 174, 438, 276, 479, 0, nullptr, 0, 0},
    {"", 350, 438, 452, 479, 0, nullptr, 0, 0},
    {"", 526, 438, 628, 479, 0, nullptr, 0, 0},
    {"Start the session", 315, 0, 639, 102, 1, "hub_hover_zone04", 333, 1},
    {"Engineer market", 100, 36, 308, 277, 1, "hub_hover_zone05", 51, 69},
    {"Choice", 310, 186, 379, 223, 1, "hub_hover_zone06", 225, 164},
    {"Season history", 489, 297, 568, 350, 1, "hub_hover_zone07", 488, 231},
    {"", 315, 0, 639, 102, 0, nullptr, 0, 0},
    {"Driver market", 525, 114, 639, 290, 1, "hub_hover_zone09", 526, 139},
    {"Race tactics", 382, 201, 456, 232, 2, "hub_hover_zone10", 368, 125},
    {"Balance sheet", 216, 293, 307, 406, 1, "hub_hover_zone11", 219, 351},
    {"", 0, 0, 0, 0, 0, nullptr, 0, 0},
    {"Telemetry", 141, 298, 226, 406, 1, "hub_hover_zone13", 126, 343},
    {"Notebook", 572, 400, 639, 433, 1, "hub_hover_zone14", 540, 325},
    {"Track film", 84, 288, 154, 388, 1, "hub_hover_zone15", 6, 293},
    {"Overview", 497, 401, 580, 435, 2, "hub_hover_zone16", 439, 325},
    {"Rules", 490, 145, 515, 223, 1, "hub_hover_zone17", 456, 64},
    {"Overview", 527, 438, 632, 463, 2, nullptr, 0, 0},
};
// Zone 18's toggle button, also drawn into the background.
constexpr int32_t kWeekendToggleX = 471, kWeekendToggleY = 437;
