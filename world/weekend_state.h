// Words of the race weekend that the world's turn handling and the race
// share, and the weekend's sub-state with what the engine learns of it.
#pragma once
#include <cstdint>

#include "engine/enum_number.h"
#include "world/calendar_words.h"   // g_test_run

// In a multi-player weekend: the day's session weather has been rolled and
// the computer cars' runs have been prepared (each once per turn round).
extern int32_t& g_weather_rolled;
extern int32_t& g_ai_runs_started;
// The next session screen prepares its session on entry.
extern int32_t& g_session_init_pending;

// The weekend's sub-state: the screen the weekend's loop runs next. While
// the 3D view runs (GarageView) the display is not a copy of the work
// buffer; the pit wall's hover buttons never erase; the states from PitBox
// up give message boxes the weekend's font. The numbers are those the
// screens and their requests have always passed around.
enum class WeekendState : int32_t {
    None = 0,
    Session = 1,         // the race session screen (a practice is watched from the garage)
    GarageView = 2,      // the garage's 3D view
    PitStop = 3,
    TimingMonitor = 4,
    RaceInfo = 5,
    GarageSession = 6,   // the "GARAGE" session screen
    Hub = 100,           // the weekend's pit garage hub, where every weekend starts
    Schedule = 111,
    PitBox = 192,
    PitWall = 193,
    Participants = 194,
    Setup = 195,         // the car screens, the set-up first
    Workshop = 196,      // the car screens, the workshop's screen first
    Inspection = 197,
    AllocateCars = 198,
    TyresToPitBox = 205,   // the tyre compounds, back to the pit box
    TyresToPitWall = 206,  // the tyre compounds, back to the pit wall
};
// The states that give message boxes the weekend's font.
constexpr bool uses_weekend_box_font(WeekendState s) { return s >= WeekendState::PitBox; }
extern WeekendState& g_weekend_state;
// Every change of the sub-state goes through here: it also tells the
// engine whether the view owns the display and whether hover stays.
void set_weekend_state(WeekendState state);

// The kind of the running session: a race has the two-hour limit, the
// others one hour. Training between sessions and after the weekend.
enum class SessionKind : int32_t {
    None = 0,
    Race = 1,
    Training = 2,
    Qualifying = 3,
};
extern SessionKind& g_session_kind;
// The track (a race number 1..17) of the running test drive.
extern int32_t& g_test_track;
// The race number the weekend saved on its entry and puts back at its
// exit, 0 outside a weekend: a test run's g_race_number is its track.
extern int32_t& g_weekend_saved_race;
// The season's next race (what the printouts, the sponsors, the salaries
// and the promises count by): g_race_number, or while a test run's track
// stands in it, the number it saved.
int32_t season_race_number();

// The file's words back to their start-up values.
void reset_weekend_state_words();
