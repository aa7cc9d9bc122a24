// The regulation screens: the flags tab (code 1002), the design tab (1003)
// and the new regulations after a rule change (1004) with the designs and
// parts that break them.
#pragma once
#include <cstdint>

#include "engine/screen_codes.h"

struct ScreenElement;

constexpr int32_t kRegulationElements = 40;
constexpr int32_t kRegulationHotspots = 30;
constexpr int32_t kFlagsTabCode = kRegulationsFlagsScreen;
constexpr int32_t kDesignTabCode = kRegulationsDesignScreen;
constexpr int32_t kNewRegulationsCode = kNewRegulationsScreen;

// The runner of the three (picture offset, code): returns the follow-on code.
int32_t run_regulations_screen(uint32_t picture, int32_t code);

void rules_flags_screen(uint32_t picture, int32_t element_count);
void on_regulations_flags_click(ScreenElement* element, int32_t id);
void rules_flags_screen_close(uint32_t picture);
void rules_design_screen(uint32_t picture, int32_t element_count);
void on_regulations_design_click(ScreenElement* element, int32_t id);
void rules_design_screen_close(uint32_t picture);
void new_rules_screen(uint32_t picture, int32_t element_count);
void on_new_regulations_click(ScreenElement* element, int32_t id);
void new_rules_screen_close(uint32_t picture);
// The click handler the locations' dispatchers reach, by the running code.
void on_regulations_click(ScreenElement* element, int32_t id);

// Designs and parts of the active player that break the limits in force.
struct RuleConflictCounts {
    int32_t designs_completed;
    int32_t designs_in_production;
    int32_t modules_completed;
    int32_t modules_in_production;
};
// The design class of a part kind, -1 for kinds without one.
int32_t design_class_of_kind(int32_t kind);
// 1 when the design's length, width or height exceeds its class's limit.
int32_t design_breaks_rules(int32_t design);
RuleConflictCounts count_designs_breaking_rules();
// Parts made from the design in the store or on a car (not on the
// transporter), not bought in, not engines: completed (own) and ordered.
void count_modules_of_design(int32_t design, int32_t& completed, int32_t& in_production);
// Deletes the parts of every design that breaks the limits and, unless
// modules_only, the designs themselves; a design work slot that developed
// one takes the next queued design.
void erase_designs_breaking_rules(int32_t modules_only);

// The file's own words back to their start-up values.
void reset_regulation_screens_words();
