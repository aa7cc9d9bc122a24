// Where the pieces of the player screen, the team choice, the own team, the
// replace dialog, the objectives and the multi-player settings stand. The
// screens place their elements and hot areas by these figures, and the
// resource builder draws the art to the same figures.
#pragma once
#include <cstdint>

// The player screen: entries 1..4 from y 140, 47 apart; the player's label.
constexpr int32_t kPlayerEntryY = 140;
constexpr int32_t kSetupRowPitch = 47;
constexpr int32_t kPlayerLabelX = 505, kPlayerLabelY = 8;
constexpr int32_t kPlayerLabelWidth = 80, kPlayerLabelHeight = 20;
constexpr const char* kPlayerEntryLabels[5] = {"", "Top team", "Midfield team", "Back-marker team", "Own team"};

// The team choice and the own team.
constexpr int32_t kTeamTitleX = 141, kTeamTitleY = 8;
constexpr int32_t kStripWidth = 118, kStripHeight = 480;
constexpr int32_t kStripRowX = 16, kStripRowY = 43, kStripRowPitch = 93;   // emblems / list rows
constexpr int32_t kEmblemWidth = 86, kEmblemHeight = 62;
constexpr int32_t kMarkerX = 12, kMarkerY = 39;
constexpr int32_t kMarkerWidth = 96, kMarkerHeight = 72;
// Row hot areas (inclusive).
constexpr int32_t kRowZones[4][4] = {{12, 39, 110, 109}, {12, 132, 106, 202}, {12, 225, 106, 295}, {12, 318, 106, 388}};
// Panels 1..4: 248 x 117 raw frames; their highlight frames 255 x 124.
constexpr int32_t kPanelWidth = 248, kPanelHeight = 117;
constexpr int32_t kPanelX[5] = {0, 125, 125, 381, 381};
constexpr int32_t kPanelY[5] = {0, 93, 241, 93, 241};
constexpr int32_t kHighlightWidth = 255, kHighlightHeight = 124;
constexpr int32_t kHighlightX[5] = {0, 122, 122, 378, 378};
constexpr int32_t kHighlightY[5] = {0, 90, 238, 90, 238};
constexpr int32_t kCarPictureWidth = 181, kCarPictureHeight = 98;
constexpr int32_t kPhotoWidth = 39, kPhotoHeight = 40;
constexpr int32_t kNumberPlateWidth = 36, kNumberPlateHeight = 24;
constexpr int32_t kMaxStartNumber = 27;
constexpr int32_t kEngineLogoWidth = 52, kEngineLogoHeight = 52;
constexpr int32_t kSymbolWidth = 16, kSymbolHeight = 16;
constexpr int32_t kStaffIconWidth = 16, kStaffIconHeight = 12;
constexpr int32_t kPanelValueRight = 236;
// The panel font: 96 glyphs in cells of this size.
constexpr int32_t kPanelFontCell = 10;

// The own team.
constexpr int32_t kScrollTrackX = 114, kScrollTrackY = 39;
constexpr int32_t kScrollKnobX = 99, kScrollKnobTop = 39, kScrollTravel = 322;
constexpr int32_t kScrollKnobWidth = 16, kScrollKnobHeight = 27;
// The knob's drawn grip: its rightmost columns, up to the track, clear of
// the marked row's frame (kMarkerX + kMarkerWidth) that its place overlaps.
constexpr int32_t kScrollGripWidth = 7;
constexpr int32_t kSeatButtonX = 138, kSeatButtonY[2] = {255, 305};
constexpr int32_t kSeatButtonWidth = 39, kSeatButtonHeight = 40;
constexpr int32_t kBadgeX = 522, kBadgeY = 8, kBadgeWidth = 110, kBadgeHeight = 41;
constexpr int32_t kBadgeEmblemX = 14, kBadgeEmblemY = 7, kSmallEmblemSize = 26;

// The replace dialog.
constexpr int32_t kReplacePanelX = 199, kReplacePanelY = 154;
constexpr int32_t kReplacePanelWidth = 270, kReplacePanelHeight = 160;
constexpr int32_t kReplaceCancelX = 227, kReplaceOkX = 339, kReplaceButtonY = 281;
constexpr int32_t kReplaceButtonWidth = 102, kReplaceButtonHeight = 22;
constexpr int32_t kReplaceButtonArtWidth = 100;   // the picture inside the hot area
constexpr int32_t kReplaceTeamX = 214, kReplaceTeamPitch = 42, kReplaceTeamY[2] = {208, 241};

// The objectives: rows 1..6 from y 93; the value displays and plates.
constexpr int32_t kObjectiveRowY = 93;
constexpr int32_t kObjectiveTrackX = 122;
constexpr int32_t kObjectiveValueX = 553;
constexpr int32_t kObjectivePlateX = 36;
constexpr int32_t kObjectivePlateWidth = 60, kObjectivePlateHeight = 20;
constexpr const char* kObjectiveRowLabels[7] = {"", "No objective", "Seasons to play", "Drivers' championship",
                                                "Constructors' championship", "Points a season", "Placings a season"};

// The multi-player settings.
constexpr int32_t kSettingRowY = 46;
constexpr int32_t kSettingTrackX = 120, kSettingTrackY = 88;
constexpr int32_t kSettingValueX = 555, kSettingValueY = 56;
constexpr int32_t kLabelPlateX = 16, kLabelPlateY = 288;
constexpr int32_t kLabelPlateWidth = 200, kLabelPlateHeight = 30;
constexpr int32_t kPlayerCardsY = 328, kSetupCardWidth = 110, kSetupCardHeight = 41;
constexpr const char* kSettingRowLabels[5] = {"", "Minutes a turn", "Test days a season", "Minutes a test-drive turn",
                                              "Minutes a race-weekend turn"};
