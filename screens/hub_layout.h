// Where the two hubs' hot zones lie (inclusive rectangles), where each
// zone's hover highlight is placed and the outline it draws round the
// zone's object, shared by the hubs and by the content tools that draw and
// check the hubs' pictures and highlights.
#pragma once
#include <cstdint>

struct HubZone {
    const char* name;
    int32_t x1, y1, x2, y2;
    int32_t active;   // 1 yes, 0 no; -t only while the team owns a building of type t
    // The hover highlight shown while the pointer is over the zone: its
    // sprite set's catalogue name and its place (none without a name).
    const char* hover_art;
    int32_t hover_x, hover_y;
};

// The site hub's hot zones, the rows of kSiteHubZones; a hover highlight's
// click id is its zone.
enum SiteHubZone : int32_t {
    kSiteFactoryZone = 1,
    kSiteDesignOfficeZone,
    kSiteAssemblyHallZone,
    kSitePartsStoreZone,
    kSiteHeadquartersZone,
    kSiteSiteZone,
    kSiteRampZone,
    kSiteNotebookZone,
    kSiteTestDriveZone,
    kSiteOptionsZone,
    kSiteBalanceSheetZone,
    kSiteTelemetryZone,
    kSiteSeasonHistoryZone,
    kSiteBankSponsorsZone,
    kSiteLeadersZone,
    kSiteRegulationsZone,   // 16; 17, 18 unused
};
// Both hubs' date text: its day and month click ids (rows 19, 20 of the
// zone tables, which stay empty).
enum HubDateZone : int32_t { kHubDateDayZone = 19, kHubDateMonthZone = 20 };

constexpr int32_t kSiteHubZoneCount = 20;
constexpr HubZone kSiteHubZones[kSiteHubZoneCount + 1] = {
    {},
    {"Factory", 444, 125, 557, 249, -2, "hub_factory_hover", 467, 74},
    {"Design office", 77, 0, 268, 117, -1, "hub_design_office_hover", 84, 0},
    {"Assembly hall", 0, 207, 185, 299, 1, "hub_assembly_hall_hover", 36, 143},
    {"Parts store", 150, 126, 230, 241, 1, "hub_parts_store_hover", 151, 126},
    {"Headquarters", 174, 438, 276, 479, 1, nullptr, 0, 0},
    {"Development site", 350, 438, 452, 479, 0, nullptr, 0, 0},
    {"Transporter ramp", 526, 438, 628, 479, 1, nullptr, 0, 0},
    {"Notebook", 300, 387, 471, 432, 1, "hub_site_notebook_hover", 401, 375},
    {"Test drive", 193, 407, 351, 435, 1, "hub_site_test_drive_hover", 155, 388},
    {"Options", 292, 337, 362, 389, 1, "hub_site_options_hover", 182, 313},
    {"Balance sheet", 231, 213, 338, 299, 1, "hub_site_balance_sheet_hover", 155, 222},
    {"Telemetry", 545, 342, 639, 412, 1, "hub_site_telemetry_hover", 539, 378},
    {"Season history", 40, 370, 221, 425, 1, "hub_site_season_history_hover", 61, 285},
    {"Bank / sponsors", 366, 336, 462, 382, 1, "hub_site_bank_sponsors_hover", 357, 244},
    {"Section leaders", 363, 115, 442, 269, 1, "hub_site_leaders_hover", 357, 122},
    {"Regulations", 563, 261, 613, 322, 1, "hub_site_regulations_hover", 454, 244},
    {"", 0, 0, 0, 0, 0, nullptr, 0, 0},
    {"", 0, 0, 0, 0, 0, nullptr, 0, 0},
    {"", 0, 0, 0, 0, 0, nullptr, 0, 0},   // 19, 20: the date text's day and month
    {"", 0, 0, 0, 0, 0, nullptr, 0, 0},
};

// The headquarters hub's hot zones, the rows of kHeadquartersHubZones.
enum HeadquartersHubZone : int32_t {
    kHqHeadquartersZone = 1,
    kHqSiteZone,
    kHqRampZone,   // 4 unused
    kHqMerchandisingZone = 5,
    kHqRegulationsZone,
    kHqAgencyZone,
    kHqNewspaperZone,
    kHqSectionStaffZone,
    kHqSeasonHistoryZone,
    kHqSupplierContractZone,
    kHqFaxInboxZone,
    kHqBankSponsorsZone,
    kHqTeamMoraleZone,
    kHqBalanceSheetZone,
    kHqOptionsZone,
    kHqTestDriveZone,
    kHqNotebookZone,   // 18; 19, 20 the date's
    kHqBuildingsZone = 21,
};

constexpr int32_t kHeadquartersHubZoneCount = 21;
constexpr HubZone kHeadquartersHubZones[kHeadquartersHubZoneCount + 1] = {
    {},
    {"Headquarters", 174, 438, 276, 479, 0, nullptr, 0, 0},
    {"Development site", 350, 438, 452, 479, 1, nullptr, 0, 0},
    {"Transporter ramp", 526, 438, 628, 479, 1, nullptr, 0, 0},
    {"", 0, 0, 0, 0, 0, nullptr, 0, 0},
    {"Merchandising", 548, 100, 639, 213, 1, "hq_merchandising_hover", 526, 41},
    {"Regulations", 449, 274, 488, 373, 1, "hq_regulations_hover", 348, 258},
    {"Agency", 461, 107, 541, 214, 1, "hq_agency_hover", 377, 107},
    {"Newspaper", 254, 329, 355, 371, 1, "hq_newspaper_hover", 229, 258},
    {"Section staff", 21, 195, 76, 286, 1, "hq_section_staff_hover", 0, 124},
    {"Season history", 400, 89, 453, 137, 1, "hq_season_history_hover", 377, 12},
    {"Supplier contract", 0, 299, 97, 408, 1, "hq_supplier_contract_hover", 2, 341},
    {"Fax inbox", 114, 296, 210, 360, 1, "hq_fax_inbox_hover", 113, 258},
    {"Bank / sponsors", 96, 345, 278, 415, 1, "hq_bank_sponsors_hover", 170, 350},
    {"Team morale", 82, 210, 180, 288, 1, "hq_team_morale_hover", 82, 210},
    {"Balance sheet", 508, 233, 608, 311, 1, "hq_balance_sheet_hover", 516, 171},
    {"Options", 486, 357, 547, 413, 1, "hq_options_hover", 475, 270},
    {"Test drive", 325, 385, 390, 423, 1, "hq_test_drive_hover", 271, 366},
    {"Notebook", 390, 393, 461, 434, 1, "hq_notebook_hover", 410, 366},
    {"", 0, 0, 0, 0, 0, nullptr, 0, 0},   // 19, 20: the date text's day and month
    {"", 0, 0, 0, 0, 0, nullptr, 0, 0},
    {"Buildings", 0, 33, 134, 131, 1, "hq_buildings_hover", 0, 45},
};

// The outline a zone's hover highlight draws round the object the picture
// draws for the zone: inside the zone, clear of the zones that win over it
// (a later row whose rectangle overlaps), its top-left corner at or right
// of and below the highlight's place (a sprite draws nothing above or left
// of its place). A zone without a row here is outlined as far as its
// highlight's place reaches in it. The highlights of three zones stand at
// their object's corner: the places of the site's design office (212, 20)
// and parts store (212, 143) and of the headquarters' team morale
// (166, 182) left their objects strips 57, 19 and 15 pixels wide.
struct HubObjectFrame {
    const char* hover_art;
    int32_t x1, y1, x2, y2;   // inclusive
};
constexpr HubObjectFrame kHubObjectFrames[] = {
    // The development site.
    {"hub_factory_hover", 467, 125, 557, 249},
    {"hub_design_office_hover", 84, 0, 258, 112},
    {"hub_assembly_hall_hover", 36, 207, 149, 299},
    {"hub_parts_store_hover", 151, 126, 230, 241},
    {"hub_site_notebook_hover", 401, 388, 471, 432},
    {"hub_site_test_drive_hover", 222, 407, 351, 435},
    {"hub_site_options_hover", 292, 337, 361, 389},
    {"hub_site_balance_sheet_hover", 231, 222, 338, 299},
    {"hub_site_telemetry_hover", 551, 378, 633, 412},
    {"hub_site_season_history_hover", 61, 370, 221, 425},
    {"hub_site_bank_sponsors_hover", 366, 336, 462, 382},
    {"hub_site_leaders_hover", 365, 122, 442, 269},
    {"hub_site_regulations_hover", 563, 261, 613, 322},
    // The headquarters.
    {"hq_merchandising_hover", 549, 125, 639, 213},
    {"hq_regulations_hover", 449, 274, 485, 373},
    {"hq_agency_hover", 461, 107, 541, 214},
    {"hq_newspaper_hover", 279, 329, 355, 371},
    {"hq_section_staff_hover", 21, 195, 76, 286},
    {"hq_season_history_hover", 400, 89, 453, 137},
    {"hq_supplier_contract_hover", 2, 341, 95, 408},
    {"hq_fax_inbox_hover", 114, 296, 210, 331},
    {"hq_bank_sponsors_hover", 170, 350, 278, 415},
    {"hq_team_morale_hover", 82, 210, 180, 288},
    {"hq_balance_sheet_hover", 516, 233, 606, 311},
    {"hq_options_hover", 489, 357, 545, 413},
    {"hq_test_drive_hover", 325, 385, 389, 421},
    {"hq_notebook_hover", 410, 393, 461, 434},
    {"hq_buildings_hover", 0, 45, 134, 131},
    // The race weekend's garage.
    {"hub_hover_zone04", 336, 3, 634, 97},
    {"hub_hover_zone05", 107, 113, 302, 250},
    {"hub_hover_zone06", 322, 186, 368, 223},
    {"hub_hover_zone07", 489, 297, 568, 350},
    {"hub_hover_zone09", 532, 140, 632, 288},
    {"hub_hover_zone10", 382, 201, 456, 232},
    {"hub_hover_zone11", 229, 352, 305, 405},
    {"hub_hover_zone13", 155, 345, 226, 405},
    {"hub_hover_zone14", 582, 400, 639, 433},
    {"hub_hover_zone15", 84, 296, 154, 388},
    {"hub_hover_zone16", 498, 401, 580, 435},
    {"hub_hover_zone17", 490, 145, 515, 223},
};

constexpr bool is_same_art_name(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}

// The outline of the zone's object (the zone must have a hover highlight).
constexpr HubObjectFrame object_frame(const HubZone& z) {
    for (const HubObjectFrame& f : kHubObjectFrames)
        if (z.hover_art != nullptr && is_same_art_name(f.hover_art, z.hover_art)) return f;
    return {z.hover_art, z.x1 > z.hover_x ? z.x1 : z.hover_x, z.y1 > z.hover_y ? z.y1 : z.hover_y, z.x2, z.y2};
}

// The headquarters' ambient animations: where the hub draws each and the
// size its generated frames keep, so that the picture can frame them and
// keep every zone's label clear of them.
struct HubAmbient {
    const char* art;
    int32_t x, y, w, h, frames;
};
constexpr HubAmbient kHeadquartersAmbients[] = {
    {"hq_ambient_anim_a", 486, 143, 14, 7, 3},   // the agency's telephone lamp
    {"hq_ambient_anim_b", 323, 149, 14, 12, 2},  // the radio console's screen
    {"hq_ambient_anim_c", 319, 137, 5, 5, 2},    // and its two lamps
    {"hq_ambient_anim_d", 335, 136, 5, 5, 2},
};

// The bottom bar's buttons: each sprite's place and the hot zone its drawn
// button covers (the transporter button is placed left of its zone; the
// columns before the zone stay transparent).
struct HubBarButton {
    const char* art;
    const char* label;
    int32_t x, y, zone_x1, zone_x2;
};
constexpr HubBarButton kHubBarButtons[] = {
    {"site_bar_headquarters_toggle", "Headquarters", 174, 438, 174, 276},
    {"site_bar_site_pressed", "Development site", 350, 438, 350, 452},
    {"site_bar_ramp_toggle", "Transporter ramp", 472, 438, 526, 628},
    {"hq_bar_headquarters_pressed", "Headquarters", 174, 438, 174, 276},
    {"hq_bar_site_toggle", "Development site", 350, 438, 350, 452},
    {"hq_bar_ramp_toggle", "Transporter ramp", 472, 438, 526, 628},
};
constexpr int32_t kHubBarHeight = 42;   // y 438..479

// The site's pictures of missing premises, drawn over the building's plot:
// where the hub places each and the size of its sprite.
struct HubOverlay {
    const char* art;
    int32_t x, y, w, h;
};
constexpr HubOverlay kSiteNoProductionOverlay = {"site_no_production_overlay", 0, 0, 558, 250};
constexpr HubOverlay kSiteNoDesignOverlay = {"site_no_design_overlay", 87, 3, 169, 107};

// The headquarters' fax tray: the sheets arriving on the fax machine's tray
// (16 frames each) and their places.
struct HubFaxTray {
    const char* art;
    int32_t x, y, w, h;
};
constexpr HubFaxTray kHeadquartersFaxTrays[] = {
    {"fax_tray_single_sheet", 118, 298, 40, 28},   // a sheet arriving on the empty tray
    {"fax_tray_pile", 122, 299, 40, 27},           // a sheet arriving on a tray that holds one
};

// The site's navigation bar in its rooms: buttons 1..7, each a toggle with
// the place of its pictogram (inclusive; the whole button answers a click),
// the sprite's place, the site screen it leads to and the room's name;
// click areas 8 and 9 beside the hub's button (their hot zones) lead to the
// hub as well.
struct SiteNavZone {
    int32_t x1, y1, x2, y2;
    int32_t button_x;     // toggle buttons 1..7; click areas 8, 9 have none
    int32_t sub_screen;   // the site screen the zone leads to
    const char* room;
};
// The bar's global elements and their click ids: the buttons, then the two
// click areas beside the hub's button.
enum SiteNavElement : int32_t {
    kSiteNavFirstButton = 1,
    kSiteNavHubButton = 7,
    kSiteNavHubLeft = 8,
    kSiteNavHubRight = 9,
};
constexpr int32_t kSiteNavButtons = 7;
constexpr int32_t kSiteNavElements = 9;
constexpr int32_t kSiteNavButtonY = 440;
// A button's sprite (the hub's taller, to the turn bar): it answers a click
// wherever it is drawn, its pictogram at its left.
constexpr int32_t kSiteNavButtonWidth = 98;
constexpr int32_t kSiteNavButtonHeight = 26;
// The hot-seat turn bar shows in the rows from here to the screen's foot:
// the bars' labels stay above it.
constexpr int32_t kTurnBarTop = 471;
constexpr SiteNavZone kSiteNavZones[kSiteNavElements + 1] = {
    {},
    {535, 442, 558, 464, 535, 7, "Transporter ramp"},
    {436, 442, 459, 464, 437, 5, "Parts store"},
    {337, 442, 360, 464, 336, 4, "Assembly hall"},
    {238, 442, 262, 464, 237, 6, "Wind tunnel"},
    {139, 442, 162, 464, 137, 3, "Factory"},
    {41, 442, 63, 464, 38, 2, "Design office"},
    {0, 442, 40, 478, 0, 1, "Development site"},
    {25, 444, 44, 449, 0, 1, nullptr},
    {25, 450, 34, 459, 0, 1, nullptr},
};
