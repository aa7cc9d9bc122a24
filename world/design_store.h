// Writing and erasing the active player's design records: the nine design
// classes with their construction limits, the choice of a design's 3D model,
// the free slot, storing a design and erasing a design with its parts. The
// design office and the new game's initial designs share them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/part_tables.h"

// A design class's construction limits (millimetres) and its name prefix.
struct DesignClassInfo {
    int32_t min_length, min_width, min_height;
    int32_t max_length, max_width, max_height;
    const char* prefix;
};
extern const DesignClassInfo kDesignClassInfo[kDesignClasses];

// The model the next stored design gets; -1 lets store_design choose one
// from the design's shape (a further development keeps its base's model).
extern int32_t g_design_model_preset;

// The first free design record 1..399, -1 when the table is full.
int32_t find_free_design_slot();

// Fills design record index (1..399) of the class (0..8); the model from
// g_design_model_preset or chosen. The words not named stay the caller's.
void store_design(int32_t index, int32_t design_class, int32_t player_made, int32_t finished, const char* name,
                  int32_t reserved, int32_t length, int32_t width, int32_t height, int32_t cost_rating,
                  int32_t volume_rating, int32_t attribute_rating, int32_t air_resistance, int32_t weight_rating,
                  int32_t quality, int32_t stabilizing);
// Sets the record's 3D model (0..68) from its part kind, dimensions and
// ratings; kinds that are not designed keep theirs.
void choose_design_model(DesignRecord& design);

// A design's name as the screens show it and its parts carry it: the name
// (at most the record's 23 characters), then "-" and the version when the
// version is above 0.
void format_design_name(char* out, size_t n, const char* name, int32_t version);

// Design families: every design whose name equals the given one without
// regard to case. A further development (record index, already stored)
// takes the family's highest version + 1, and every member takes that as
// its latest_version. Releasing a waiting or running design before it goes
// lowers the family back to its version - 1 (never below 0) unless a later
// version exists; erasing a finished design releases nothing.
int32_t is_same_design_family(const char* a, const char* b);
void assign_design_version(int32_t index, const char* name);
void release_design_version(int32_t index);
// The latest_version of the family's first member other than the record
// (0 when it has none), so that a new design named like an existing family
// keeps the family's word equal in every member.
int32_t design_family_latest_version(int32_t index, const char* name);

// The volume rating 0..100,000 of a design of the class with these
// dimensions (millimetres): its box in cubic centimetres between the
// class's smallest and reference box, the length cut to whole centimetres
// first. The design office's drafts and the initial designs weigh alike.
int32_t compute_volume_rating(const DesignClassInfo& c, int32_t length, int32_t width, int32_t height);

// Slider positions of four design values: trunc(1.6 x value + 239) each.
void round_design_values(int32_t a, int32_t k, int32_t b, int32_t e, int32_t& o1, int32_t& o2, int32_t& o3,
                         int32_t& o4);

// Removes the parts made from the design; a production line that worked on
// one of them takes the next waiting order.
void erase_design_parts(int32_t design);
// Removes the design and closes the gap; the design slots and the parts'
// design words follow their records, and one that named the erased design
// itself is cleared.
void erase_design_record(int32_t design);
