/*
 * Fills the behaviour table once and answers lookups on it. install_element_behaviours clears
 * every slot, copies each routine from kBehaviourEntries into its slot, and then registers the
 * status-panel hotspots from the icon places. The lookups return null for an unfilled slot and for
 * any slot outside the table, so an element given such a slot has no routine.
 * element_has_behaviour compares routines, not kinds, so two kinds that share a routine cannot be
 * told apart by it.
 */
#include "engine/element_behaviours.h"

#include "engine/behaviours.h"
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/status_panel_layout.h"

// As a global, this table is zero-initialised, so every slot reads null until
// install_element_behaviours runs.
ElementBehaviour g_element_behaviours[kBehaviourSlotCount];

namespace {

// The slot is an index into the table, so the order of the entries below does not matter. If a
// slot appeared twice, the later entry would win.
struct BehaviourEntry {
    BehaviourSlot slot;
    ElementBehaviour routine;
};

// The routines that exist; a slot without an entry stays empty, and the
// message senders skip an element without a routine.
constexpr BehaviourEntry kBehaviourEntries[] = {
    {kBehaviourPushButton, handle_push_button_message},
    {kBehaviourPressButton, handle_press_button_message},
    {kBehaviourRepeatButton, handle_repeat_button_message},
    {kBehaviourToggleButton, handle_toggle_button_message},
    {kBehaviourSmallToggleButton, handle_small_toggle_button_message},
    {kBehaviourClickArea, handle_click_area_message},
    {kBehaviourSelectButton, handle_select_button_message},
    {kBehaviourCaptionButton, handle_caption_button_message},
    {kBehaviourTwoCaptionButton, handle_two_caption_button_message},
    {kBehaviourStandingsList, handle_standings_list_message},
    {kBehaviourHoverButton, handle_hover_button_message},
    {kBehaviourHoverButtonTwoHotspots, handle_hover_button_two_hotspots_message},
    {kBehaviourHighlightImage, handle_highlight_image_message},
    {kBehaviourHorizontalSlider, handle_horizontal_slider_message},
    {kBehaviourVerticalSlider, handle_vertical_slider_message},
    {kBehaviourSteppedSlider, handle_stepped_slider_message},
    {kBehaviourMarkedSlider, handle_marked_slider_message},
    {kBehaviourDoubleBarSlider, handle_double_bar_slider_message},
    {kBehaviourMarkerBarSlider, handle_marker_bar_slider_message},
    {kBehaviourSetupScaleDisplay, handle_setup_scale_display_message},
    {kBehaviourLeaderSliderHandle, handle_leader_slider_handle_message},
    {kBehaviourLeaderBudgetSlider, handle_leader_budget_slider_message},
    {kBehaviourVerticalScrollbar, handle_vertical_scrollbar_message},
    {kBehaviourHorizontalScrollbar, handle_horizontal_scrollbar_message},
    {kBehaviourRevealButton, handle_reveal_button_message},
    {kBehaviourDateAdvanceText, handle_date_advance_text_message},
    {kBehaviourNumberGlyphDisplay, handle_number_glyph_display_message},
    {kBehaviourShadedClickArea, handle_shaded_click_area_message},
    {kBehaviourGaugeControl, handle_gauge_control_message},
    {kBehaviourDatasheetButton, handle_datasheet_button_message},
    {kBehaviourNegotiationMarker, handle_negotiation_marker_message},
    {kBehaviourPictureElement, handle_picture_element_message},
    {kBehaviourStaticImage, handle_static_image_message},
    {kBehaviourSwitchableImage, handle_switchable_image_message},
    {kBehaviourFrameDisplay, handle_frame_display_message},
    {kBehaviourTwoStateIndicator, handle_two_state_indicator_message},
    {kBehaviourIndicatorLight, handle_indicator_light_message},
    {kBehaviourAnimation, handle_animation_message},
    {kBehaviourRandomAnimation, handle_random_animation_message},
    {kBehaviourTriggeredAnimation, handle_triggered_animation_message},
    {kBehaviourBlinkingElement, handle_blinking_element_message},
    {kBehaviourTextElement, handle_text_element_message},
    {kBehaviourStyledTextElement, handle_text_element_message},
    {kBehaviourDigitDisplay, handle_digit_display_message},
    {kBehaviourTimeDisplay, handle_time_display_message},
    {kBehaviourClockDisplay, handle_clock_display_message},
    {kBehaviourShortTimeDisplay, handle_short_time_display_message},
    {kBehaviourRaceMonitorDisplay, handle_race_monitor_display_message},
    {kBehaviourScaleMarkerDisplay, handle_scale_marker_display_message},
    {kBehaviourTimingListDisplay, handle_timing_list_display_message},
    {kBehaviourTrackMapDisplay, handle_track_map_display_message},
    {kBehaviourRenderViewElement, handle_render_view_element_message},
    {kBehaviourPresentOnlyElement, handle_present_only_element_message},
    {kBehaviourMiniBarDisplay, handle_mini_bar_display_message},
    {kBehaviourBarDisplay, handle_bar_display_message},
    {kBehaviourBarGaugeDisplay, handle_bar_gauge_display_message},
    {kBehaviourLevelBar, handle_level_bar_message},
    {kBehaviourTyreFuelGauge, handle_tyre_fuel_gauge_message},
    {kBehaviourTrackOutlineDisplay, handle_track_outline_display_message},
    {kBehaviourSymbolRowBox, handle_symbol_row_box_message},
    {kBehaviourCounterBox, handle_counter_box_message},
    {kBehaviourScaleDisplay, handle_scale_display_message},
    {kBehaviourTextListDisplay, handle_text_list_display_message},
    {kBehaviourWipeDisplay, handle_wipe_display_message},
    {kBehaviourProgressBar, handle_progress_bar_message},
    {kBehaviourLineGraph, handle_line_graph_message},
    {kBehaviourTrackStateDisplay, handle_track_state_display_message},
    {kBehaviourWeatherGauges, handle_weather_gauges_message},
    {kBehaviourCaptionDisplay, handle_caption_display_message},
    {kBehaviourStatisticsPage, handle_statistics_page_message},
    {kBehaviourBalancePage, handle_balance_page_message},
    {kBehaviourSupplierText, handle_supplier_text_message},
    {kBehaviourFaxText, handle_fax_text_message},
    {kBehaviourMessageBoxElement, handle_message_box_element_message},
    {kBehaviourTextField, text_field_handle_event},
    {kBehaviourBarGauge, bar_gauge_handle_event},
};

// Guarantees that the install loop, which runs over kStatusPanelHotspotMax, reads exactly the icon
// places that exist.
static_assert(kStatusIconPlaces == kStatusPanelHotspotMax);

} // namespace

void install_element_behaviours() {
    // Clearing first means a repeated install leaves every slot without an entry at null, rather
    // than keeping an older routine.
    for (ElementBehaviour& routine : g_element_behaviours) routine = nullptr;
    for (const BehaviourEntry& entry : kBehaviourEntries) g_element_behaviours[entry.slot] = entry.routine;
    for (int i = 0; i < kStatusPanelHotspotMax; ++i) {
        const StatusIconPlace& icon = kStatusPanelIcons[i];
        // Hotspot numbers start at 1, so icon place 0 becomes hotspot 1 and the last place becomes
        // hotspot kStatusPanelHotspotMax. The final argument 1 makes each one active.
        set_status_panel_hotspot_rect(i + 1, icon.x1, icon.y1, icon.x2, icon.y2, 1);
    }
}

ElementBehaviour element_behaviour(BehaviourSlot slot) {
    // Both negative slots and slots at or past kBehaviourSlotCount give null instead of reading
    // outside the table.
    return slot >= 0 && slot < kBehaviourSlotCount ? g_element_behaviours[slot] : nullptr;
}

bool element_has_behaviour(const ScreenElement& e, BehaviourSlot slot) {
    ElementBehaviour routine = element_behaviour(slot);
    // The null test keeps an element without a routine from matching an unfilled slot. Because
    // kBehaviourTextElement and kBehaviourStyledTextElement hold the same routine, an element made
    // by either kind matches both slots.
    return routine != nullptr && e.behaviour == routine;
}

// A slot that is out of range or unfilled stores null, so the message senders skip this element.
void assign_element_behaviour(ScreenElement& e, BehaviourSlot slot) { e.behaviour = element_behaviour(slot); }
