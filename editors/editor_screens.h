// The three record editors as the frame runs them: builder, click handler
// and closer, with each screen's element and hotspot counts. Each shows one
// table entry at a time; the record list (bottom button 7) chooses it.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// The driver editor's hotspots; a field's, gauge's or button's element has
// its number.
enum DriverEditorZone : int32_t {
    kDriverEditorNameZone = 9,
    kDriverEditorAgeZone = 10,   // the number fields 10..23
    kDriverEditorHeightZone,
    kDriverEditorWeightZone,
    kDriverEditorPointsZone,
    kDriverEditorPolesZone,
    kDriverEditorRacesZone,
    kDriverEditorFastestLapsZone,
    kDriverEditorWinsZone,
    kDriverEditorFinishedZone,
    kDriverEditorTitlesZone,
    kDriverEditorAccidentsZone,
    kDriverEditorSalaryZone,
    kDriverEditorPointBonusZone,
    kDriverEditorTitleBonusZone,   // 23
    kDriverEditorPreviousZone,
    kDriverEditorNextZone,
    kDriverEditorScrollBarZone,
    kDriverEditorFirstGaugeZone,   // 27..33
    kDriverEditorLastGaugeZone = kDriverEditorFirstGaugeZone + 6,
    kDriverEditorNationalityListZone,
    kDriverEditorCharacterListZone,
    kDriverEditorPhotoZone = 95,
};
// The engineer editor's, the same way.
enum EngineerEditorZone : int32_t {
    kEngineerEditorNameZone = 9,
    kEngineerEditorAgeZone = 10,   // the number fields 10..15
    kEngineerEditorExperienceZone,
    kEngineerEditorChampionshipZone,
    kEngineerEditorSalaryZone,
    kEngineerEditorPointBonusZone,
    kEngineerEditorTitleBonusZone,   // 15
    kEngineerEditorGaugeZone,
    kEngineerEditorPreviousZone,
    kEngineerEditorNextZone,
    kEngineerEditorScrollBarZone,
    kEngineerEditorFirstQualityZone,   // 20..24
    kEngineerEditorLastQualityZone = kEngineerEditorFirstQualityZone + 4,
    kEngineerEditorNationalityListZone,
    kEngineerEditorCharacterListZone,
    kEngineerEditorPhotoZone = 103,
};

// Each editor's pop-ups (the record lists, the picture import) take its
// screen elements and hotspots from these on while they show.
constexpr int32_t kDriverEditorPopupElement = 43, kDriverEditorPopupZone = 36;
constexpr int32_t kEngineerEditorPopupElement = 34, kEngineerEditorPopupZone = 27;
constexpr int32_t kTeamEditorPopupElement = 100, kTeamEditorPopupZone = 69;

constexpr int32_t kDriverEditorElements = 110;
constexpr int32_t kDriverEditorHotspots = 110;
constexpr int32_t kEngineerEditorElements = 115;
constexpr int32_t kEngineerEditorHotspots = 115;
constexpr int32_t kTeamEditorElements = 166;
constexpr int32_t kTeamEditorHotspots = 129;

// The record each screen shows: the table entry (file record) 0 ...
extern int32_t g_editor_driver_index;
extern int32_t g_editor_engineer_index;
extern int32_t g_editor_team_index;

void draw_driver_editor_screen(uint32_t picture, int32_t element_count);
void draw_engineer_editor_screen(uint32_t picture, int32_t element_count);
void draw_team_editor_screen(uint32_t picture, int32_t element_count);
void close_engineer_editor_screen();
// Deals the start numbers anew from the seats as they stand.
void close_team_editor_screen();
// Before each frame's drawing: the selected grid cell's buttons are drawn
// again whenever the cell is.
void step_team_editor_screen();

void on_driver_editor_click(ScreenElement* element, int32_t id);
void on_engineer_editor_click(ScreenElement* element, int32_t id);
void on_team_editor_click(ScreenElement* element, int32_t id);

void show_editor_driver(int32_t index);
void show_editor_engineer(int32_t index);
void show_editor_team(int32_t index);
// The shown record's photo loaded again from the user file (its pictures
// were restored while the import dialog stays open beside it).
void show_editor_driver_photo();
void show_editor_engineer_photo();
