// The behaviour table: one routine slot per element kind, filled once at
// start-up. A constructor copies its kind's slot into the element, so a
// kind is nothing but the routine its constructor reads here.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

enum BehaviourSlot : int32_t {
    kBehaviourPushButton,
    kBehaviourPressButton,
    kBehaviourRepeatButton,
    kBehaviourToggleButton,
    kBehaviourSmallToggleButton,
    kBehaviourClickArea,
    kBehaviourSelectButton,
    kBehaviourCaptionButton,
    kBehaviourTwoCaptionButton,
    kBehaviourStandingsList,
    kBehaviourHoverButton,
    kBehaviourHoverButtonTwoHotspots,
    kBehaviourHighlightImage,
    kBehaviourHorizontalSlider,
    kBehaviourVerticalSlider,
    kBehaviourSteppedSlider,
    kBehaviourMarkedSlider,
    kBehaviourDoubleBarSlider,
    kBehaviourMarkerBarSlider,
    kBehaviourSetupScaleDisplay,
    kBehaviourLeaderSliderHandle,
    kBehaviourLeaderBudgetSlider,
    kBehaviourVerticalScrollbar,
    kBehaviourHorizontalScrollbar,
    kBehaviourRevealButton,
    kBehaviourDateAdvanceText,
    kBehaviourNumberGlyphDisplay,
    kBehaviourShadedClickArea,
    kBehaviourGaugeControl,
    kBehaviourDatasheetButton,
    kBehaviourNegotiationMarker,
    kBehaviourPictureElement,
    kBehaviourStaticImage,
    kBehaviourSwitchableImage,
    kBehaviourFrameDisplay,
    kBehaviourTwoStateIndicator,
    kBehaviourIndicatorLight,
    kBehaviourAnimation,
    kBehaviourRandomAnimation,
    kBehaviourTriggeredAnimation,
    kBehaviourBlinkingElement,
    kBehaviourTextElement,          // the text routine, read by the plain text constructors
    kBehaviourStyledTextElement,    // the same routine, read by the two styled variants
    kBehaviourDigitDisplay,
    kBehaviourTimeDisplay,
    kBehaviourClockDisplay,
    kBehaviourShortTimeDisplay,
    kBehaviourRaceMonitorDisplay,
    kBehaviourScaleMarkerDisplay,
    kBehaviourTimingListDisplay,
    kBehaviourTrackMapDisplay,
    kBehaviourRenderViewElement,
    kBehaviourPresentOnlyElement,
    kBehaviourMiniBarDisplay,
    kBehaviourBarDisplay,
    kBehaviourBarGaugeDisplay,
    kBehaviourLevelBar,
    kBehaviourTyreFuelGauge,
    kBehaviourTrackOutlineDisplay,
    kBehaviourSymbolRowBox,
    kBehaviourCounterBox,
    kBehaviourScaleDisplay,
    kBehaviourTextListDisplay,
    kBehaviourWipeDisplay,
    kBehaviourProgressBar,
    kBehaviourLineGraph,
    kBehaviourTrackStateDisplay,
    kBehaviourWeatherGauges,
    kBehaviourCaptionDisplay,
    kBehaviourStatisticsPage,
    kBehaviourBalancePage,
    kBehaviourSupplierText,
    kBehaviourFaxText,
    kBehaviourMessageBoxElement,
    kBehaviourTextField,            // the input-field widget
    kBehaviourBarGauge,             // the bar-gauge widget
    kBehaviourSlotCount
};
static_assert(kBehaviourSlotCount == 76);

extern ElementBehaviour g_element_behaviours[kBehaviourSlotCount];

// Fills the behaviour table and writes the eight status-panel hotspots (all
// active). Called once at start-up, before the first screen.
void install_element_behaviours();

// The routine of a kind: what its constructor stores (null before
// install_element_behaviours has filled the table, and for a slot outside
// it).
ElementBehaviour element_behaviour(BehaviourSlot slot);
// Stores the kind's routine in the element (what every constructor does first).
void assign_element_behaviour(ScreenElement& e, BehaviourSlot slot);
// True when the element's routine is the one of that slot (and not null).
bool element_has_behaviour(const ScreenElement& e, BehaviourSlot slot);
