// Where the start menu's pieces stand and what their art says. The screens
// place their elements and hot areas by these figures, and the resource
// builder draws the art to the same figures.
#pragma once
#include <cstdint>

// The common pieces.
constexpr int32_t kMenuTitleX = 13, kMenuTitleY = 8;
// The stage of the menu picture that the entries, rows, plates, value
// displays and cards arrive on: from the plates at the left to the value
// displays at the right.
constexpr int32_t kStageX = 8, kStageY = 74, kStageWidth = 624, kStageHeight = 300;
constexpr int32_t kCornerPlateX = 355, kCornerPlateY = 425;
constexpr int32_t kConfirmX = 193, kConfirmY = 425;
constexpr int32_t kConfirmDownY = 482;      // where a dropped confirm button waits
constexpr int32_t kConfirmStartY = 481;     // just below the screen
constexpr int32_t kConfirmStep = 5;
constexpr int32_t kBackX = 23, kBackY = 415;
// Hot areas (inclusive corners).
constexpr int32_t kConfirmX2 = 639, kConfirmY2 = 479;
constexpr int32_t kBackX2 = 100, kBackY2 = 460;

// List entries: 444 x 41 hot areas from x 111, rows 48 apart in the main menu.
constexpr int32_t kEntryX = 111;
constexpr int32_t kEntryWidth = 444;
constexpr int32_t kEntryHeight = 41;
// The main menu's hotspots: the entries' codes (each also the menu's
// result), the players slider's knob and the confirm button.
enum MainMenuZone : int32_t {
    kMenuNewGameZone = 1,
    kMenuCreditsZone = 2,
    kMenuLoadGameZone = 3,
    kMenuQuitZone = 4,
    kMenuKnobZone = 6,
    kMenuIntroZone = 11,
    kMenuEditorsZone = 12,
    kMenuConfirmZone = 13,
};
constexpr int kMainMenuEntries = 6;
struct MainMenuEntry {
    int32_t code;   // also its hotspot id and the menu's result
    int32_t y;
    const char* label;
};
constexpr MainMenuEntry kMainMenuEntryTable[kMainMenuEntries] = {
    {kMenuNewGameZone, 86, "New game"},    {kMenuIntroZone, 134, "Intro film"},     {kMenuCreditsZone, 182, "Credits"},
    {kMenuLoadGameZone, 230, "Load game"}, {kMenuEditorsZone, 278, "Data editors"}, {kMenuQuitZone, 326, "Quit"},
};

// The players slider of the new-game entry.
constexpr int32_t kSliderTrackX = 120, kSliderTrackY = 128;
constexpr int32_t kSliderTravel = 396;      // knob x 120 .. 516
constexpr int32_t kSliderKnobRise = 15;     // the knob stands this much above the track's y
constexpr int32_t kSliderKnobWidth = 27, kSliderKnobHeight = 16;
constexpr int32_t kSliderTrackWidth = kSliderTravel + kSliderKnobWidth;
constexpr int32_t kSliderTrackHeight = 6;
constexpr int32_t kSliderValueX = 555, kSliderValueY = 98;
constexpr int32_t kSliderValueWidth = 60, kSliderValueHeight = 21;
constexpr int32_t kSliderTextX = 8;         // the value text starts here in its element
// The digit font: glyphs 1..9 the digits 1..9, 10 the 0, 11 "x", 12 ".".
constexpr int kDigitGlyphs = 13;
constexpr int32_t kDigitGlyphHeight = 17;
constexpr int32_t kDigitAdvance[kDigitGlyphs + 1] = {0, 11, 14, 14, 14, 15, 12, 15, 15, 13, 15, 15, 7, 7};

// The load screen.
constexpr int32_t kSlotPanelX = 101, kSlotPanelY = 143;
constexpr int32_t kSlotPanelWidth = 420, kSlotPanelHeight = 186;
constexpr int32_t kSlotColumnX[2] = {17, 220};   // in the panel
constexpr int32_t kSlotTop = 13, kSlotPitch = 34, kSlotSize = 30;
constexpr int32_t kSlotNameDx = 39, kSlotNameDy = 11;
constexpr int32_t kSlotNameWidth = 156;          // a name is cut to this: the columns stay apart
constexpr int32_t kEmptySlot = 39;                // the slot word (and picture) of an empty slot

// The player card and the turn card's emblem plate.
constexpr int32_t kPlayerCardX = 111, kPlayerCardY = 140;
constexpr int32_t kPlayerCardWidth = 420, kPlayerCardHeight = 42;
constexpr int32_t kEmblemPlateX = 206, kEmblemPlateY = 207;
constexpr int32_t kEmblemPlateWidth = 240, kEmblemPlateHeight = 120;
constexpr int32_t kEmblemX = 81, kEmblemY = 28;   // the team emblem in the plate
