// What the record editors check and change in the tables, apart from the
// screens: the consistency rules of a typed value, the short name made from
// a full name, the seat and leader swaps, the building slots and staff
// limits of a team, and the start numbers dealt when the team editor closes.
//
// The editors' tables hold file record k in entry k: a driver, engineer or
// team number n (1-based, as the records store them) names entry n - 1.
// Every number read from a record is checked before it is used as one.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/world_tables.h"

// The entry a stored number names, or -1 when it names none (0, or beyond
// the table).
int32_t driver_entry_of(int32_t driver_number);
int32_t engineer_entry_of(int32_t engineer_number);
int32_t team_entry_of(int32_t team_number);
// frame when 1 <= frame <= frames, else 0 (nothing shown).
int32_t shown_frame(int32_t frame, int32_t frames);

// The rule of driver text field id (10 .. 23, DriverEditorZone) on the record that already
// holds the typed value: 1 when it stands. Wins that stand raise the points
// to 10 per win when they were fewer. Each rule looks only at its own field
// against the others, as typed; lowering a figure that others depend on
// (races driven below poles, say) is not checked again.
int32_t apply_driver_rule(DriverRecord& d, int32_t id);
// The same for engineer fields 10 .. 15 (EngineerEditorZone).
int32_t apply_engineer_rule(const EngineerRecord& e, int32_t id);

// A short name fits the record's 20 bytes and never gets wider in the
// interface font than this sample of twelve capitals and a blank.
constexpr const char* kShortNameSample = "J VILLENEUVE";
constexpr int32_t kShortNameBytes = 20;
// The short name of a full name: its last word in capitals, cut from its
// end until it is no wider than the sample (widths by glyph number) and fits
// out_bytes with its terminator. Returns 0, out untouched, when the name has
// fewer than two words.
int32_t make_short_name(const char* full_name, char* out, size_t out_bytes, const uint8_t* widths);

// A seat of team entry k (seat 0 or 1) given to driver number d: the slot
// d held in his team takes the seat's present driver, who joins that team;
// d joins team k. A d whose team does not list him leaves no trace there and
// the present driver becomes free. Returns 0 and changes nothing when k or d
// is out of range.
int32_t give_team_seat(int32_t k, int32_t seat, int32_t d);

// The first engineer entry 0 .. 75 of team number t with job j, or -1.
int32_t find_section_leader(int32_t team_number, int32_t job);
// Job j of team entry k given to engineer entry e (-1: nobody, the present
// leader leaves); the present leader takes e's old team.
void give_section_leader(int32_t k, int32_t job, int32_t engineer);

// Finished buildings of type 1 .. 5 in the team's slots 1 .. 24.
int32_t count_finished_buildings(const TeamRecord& t, int32_t type);
// Mechanics of all grades of section 1 .. 5; negative counts count as none.
int32_t count_section_staff(const TeamRecord& t, int32_t section);
// Empties slots 1 .. 24 and fills them from slot 1 with counts[1] finished
// buildings of type 1, then type 2 .. 5, each on a site of its own (its slot
// number). Counts outside 0 .. 3 are taken as 0 and 3.
void set_team_buildings(TeamRecord& t, const int32_t counts[kBuildingTypeCount + 1]);

struct StaffLimits {
    int32_t minimum, maximum;
};
// Section s's mechanics for its finished buildings.
StaffLimits section_staff_limits(const TeamRecord& t, int32_t section);
// The warning line for a section's staff: empty when within its limits.
void format_staffing_warning(char* out, size_t bytes, int32_t section, int32_t staff, StaffLimits limits);

// Every driver entry 0 .. 58 gets start number 0, then the reigning
// champion (a driver number) 1 and his team mate 2 when he has a team; then
// the drivers in the race seats of the championship teams (g_team_list,
// other than the champion's) from 3 on, 13 left out, a place counted for an
// empty seat as well.
void assign_editor_start_numbers();
