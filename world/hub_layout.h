// Where the two hubs' hot zones lie (inclusive rectangles), shared by the
// hubs and by the content tool that draws the hubs' pictures.
#pragma once
#include <cstdint>

struct HubZone {
    const char* name;
    int32_t x1, y1, x2, y2;
    int32_t active;   // 1 yes, 0 no; -t only while the team owns a building of type t
};

constexpr int32_t kSiteHubZoneCount = 20;
constexpr HubZone kSiteHubZones[kSiteHubZoneCount + 1] = {
    {},
    {"Factory", 444, 125, 557, 249, -2},
    {"Design office", 77, 0, 268, 117, -1},
    {"Assembly hall", 0, 207, 185, 299, 1},
    {"Parts store", 150, 126, 230, 241, 1},
    {"Headquarters", 174, 438, 276, 479, 1},
    {"Development site", 350, 438, 452, 479, 0},
    {"Transporter ramp", 526, 438, 628, 479, 1},
    {"Notebook", 300, 387, 471, 432, 1},
    {"Test drive", 193, 407, 351, 435, 1},
    {"Options", 292, 337, 362, 389, 1},
    {"Balance sheet", 231, 213, 338, 299, 1},
    {"Telemetry", 545, 342, 639, 412, 1},
    {"Season history", 40, 370, 221, 425, 1},
    {"Bank / sponsors", 366, 336, 462, 382, 1},
    {"Section leaders", 363, 115, 442, 269, 1},
    {"Regulations", 563, 261, 613, 322, 1},
    {"", 0, 0, 0, 0, 0},
    {"", 0, 0, 0, 0, 0},
    {"", 0, 0, 0, 0, 0},   // 19, 20: the date text's day and month
    {"", 0, 0, 0, 0, 0},
};

constexpr int32_t kHeadquartersHubZoneCount = 21;
constexpr HubZone kHeadquartersHubZones[kHeadquartersHubZoneCount + 1] = {
    {},
    {"Headquarters", 174, 438, 276, 479, 0},
    {"Development site", 350, 438, 452, 479, 1},
    {"Transporter ramp", 526, 438, 628, 479, 1},
    {"", 0, 0, 0, 0, 0},
    {"Merchandising", 548, 100, 639, 213, 1},
    {"Regulations", 449, 274, 488, 373, 1},
    {"Agency", 461, 107, 541, 214, 1},
    {"Newspaper", 254, 329, 355, 371, 1},
    {"Section staff", 21, 195, 76, 286, 1},
    {"Season history", 400, 89, 453, 137, 1},
    {"Supplier contract", 0, 299, 97, 408, 1},
    {"Fax inbox", 114, 296, 210, 360, 1},
    {"Bank / sponsors", 96, 345, 278, 415, 1},
    {"Team morale", 82, 210, 180, 288, 1},
    {"Balance sheet", 508, 233, 608, 311, 1},
    {"Options", 486, 357, 547, 413, 1},
    {"Test drive", 325, 385, 390, 423, 1},
    {"Notebook", 390, 393, 461, 434, 1},
    {"", 0, 0, 0, 0, 0},   // 19, 20: the date text's day and month
    {"", 0, 0, 0, 0, 0},
    {"Buildings", 0, 33, 134, 131, 1},
};
