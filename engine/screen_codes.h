// The numbers the screens are known by: the action code a running screen
// hands its clicks to the dispatcher with (g_screen_action), the follow-on
// code it leaves for its hub (g_next_screen), a hub's request and goto
// (g_goto_screen), and the rooms of the two locations (g_site_screen,
// g_hq_screen). The numbers never change with a name: scripts, saves and
// the dispatch tables carry them. The two hubs number their own screens, so
// a number may stand for a site screen and for another at the headquarters.
#pragma once
#include <cstdint>

enum ScreenCode : int32_t {
    kNoScreen = 0,

    // The development site's rooms (g_site_screen) and the codes its hub and
    // rooms open.
    kSiteHubScreen = 1,
    kDesignOfficeScreen = 2,
    kFactoryScreen = 3,
    kAssemblyHallScreen = 4,
    kPartsStoreScreen = 5,
    kWindTunnelScreen = 6,
    kRampScreen = 7,
    kSiteTestDriveScreen = 9,
    kSiteOptionsScreen = 10,
    kSiteBalanceSheetScreen = 11,
    kSiteSeasonHistoryScreen = 13,
    kSiteSponsorContactsScreen = 14,
    kDriverMarketScreen = 16,
    kEngineerMarketScreen = 17,
    kSiteNotebookScreen = 75,
    kNegotiationScreen = 99,
    kLoadingScreen = 100,          // the ramp's loading requester
    kRampTyresScreen = 101,
    kRampCarsScreen = 102,
    kPartSlotScreen = 103,         // the assembly hall's part-slot requester
    kExteriorViewScreen = 104,
    kInteriorViewScreen = 105,
    kProductionOrdersScreen = 106,
    kEngineBenchScreen = 107,
    kGotoAfterTestBooking = 999,   // the test drive's booking left the hub

    // The headquarters' rooms (g_hq_screen) and the codes its hub opens.
    kHqHubScreen = 2,
    kMerchandisingScreen = 5,
    kNewspaperScreen = 8,
    kSectionStaffScreen = 9,
    kHqSeasonHistoryScreen = 10,
    kSupplierContractScreen = 11,
    kFaxInboxScreen = 12,
    kHqSponsorContactsScreen = 13,
    kTeamMoraleScreen = 14,
    kHqBalanceSheetScreen = 15,
    kHqOptionsScreen = 16,
    kHqTestDriveScreen = 17,
    kHqNotebookScreen = 18,
    kBuildingsScreen = 21,
    kHqDriverMarketScreen = 116,
    kHqEngineerMarketScreen = 117,
    kEngineerMarketVisit = 501,      // the engineer market from another screen, the visit charged
    kDriverMarketFromStatus = 502,   // the driver icon's goto; from another screen the same

    // Codes both hubs (and the race weekend's) open alike.
    kSponsorContractsScreen = 200,
    kSponsorOfferScreen = 201,
    kAdvertisingAreasScreen = 202,
    kSupplierOffersScreen = 203,
    kBankScreen = 1000,
    kTwoWayChoiceScreen = 1001,
    kRegulationsFlagsScreen = 1002,
    kRegulationsDesignScreen = 1003,
    kNewRegulationsScreen = 1004,
    kAgencyScreen = 1827,
    kTelemetryScreen = 2463,
    kSectionLeadersScreen = 7861,

    // The race weekend's hub's codes: the office screens it leads to in a
    // session and its own requests. The weekend's own screens take the
    // number of their sub-state (WeekendState) as their action code.
    kWeekendNotebookScreen = 75,
    kWeekendOptionsScreen = 101,
    kWeekendOverviewScreen = 102,
    kWeekendSponsorContactsScreen = 105,
    kWeekendSeasonHistoryScreen = 107,
    kWeekendBalanceSheetScreen = 108,
    kWeekendSponsorContractsScreen = 110,
    kQualifyingResultsScreen = 112,
    kRaceResultsScreen = 113,
    kTrackFilmScreen = 114,
    kRaceTacticsScreen = 115,
    kWeekendStartRequest = 959,    // the session's start: the "GARAGE" screen, or the test run's session
    kTyreCompoundScreen = 1227,

    // The data editors' three screens, run from the start menu.
    kDriverEditorScreen = 1090,
    kEngineerEditorScreen = 1091,
    kTeamEditorScreen = 1092,

    // The car screens the assembly hall, the wind tunnel and the weekend's
    // workshop request.
    kDeveloperScreen = 8922,
    kCarSetupScreen = 8923,
    kTyreSetsScreen = 8924,
};
