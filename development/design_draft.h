// The design draft: what the design office (and the chief designer working
// through it) sets up before a design is ordered, the figures derived from
// it, and the order that turns it into a design record, charges its price
// and starts or queues its development.
#pragma once
#include <cstdint>

constexpr int32_t kSliderLeft = 239;   // a knob's position at rating 0
constexpr int32_t kSliderSteps = 160;  // pixel steps to rating 100
constexpr int32_t kDraftNewDesign = 1;
constexpr int32_t kDraftDevelopment = 2;
// An order is refused (without a message) once a class holds this many
// designs, finished or pending: the office's lists show no more.
constexpr int32_t kDesignsPerClassLimit = 100;

struct DesignDraft {
    int32_t design_class;      // 0..8
    int32_t mode;              // 1 new design, 2 further development of base_design
    // Knobs 239..399: 1 the class attribute, 2 stabilizing, 3 air resistance, 4 weight.
    int32_t slider[4];
    int32_t slider_ref[4];     // start offsets: 0 for a new design, the base's positions - 239
    int32_t length, width, height;
    char name[28];
    int32_t quality, base_quality;
    int32_t attribute_cap, stabilizing_cap;   // 0..100,000: how far sliders 1 and 2 may go
    int32_t volume;                           // 0..100,000
    int32_t air_resistance, weight;           // 0..100,000
    int32_t base_attribute, base_stabilizing; // the base's ratings x 1000
    int32_t base_experience, base_experience_used;
    int32_t points;            // what the knobs cost (development)
    int32_t development_days, price;
    int32_t base_design;
};
extern DesignDraft g_design_draft;
// The design a delegated development starts from (make_design_name with
// from_chosen 1).
extern int32_t g_chosen_design;

// Prepares the draft of the class. Mode 1: the next name of the class
// ("%s%03d-%02d": prefix, counter, year mod 100), dimensions halfway
// between the class minimum and the rule maximum, quality 1, the model
// chosen when stored. Mode 2: the base design (g_chosen_design when
// from_chosen, else the draft's base_design) with its name, dimensions,
// ratings, quality, points and model.
void make_design_name(int32_t from_chosen, int32_t mode, int32_t design_class);
// Mode 1: every knob at 239, no offsets. Mode 2: the knobs at the base
// design's ratings (trunc(rating x 1.6 + 239); the weight level / 1000),
// each offset at its knob - 239.
void set_draft_sliders(int32_t mode);
// The caps, the volume and (mode 1) the weight and air resistance from the
// draft's dimensions within its class's construction range.
void compute_draft_scores(int32_t mode);
// The development points the knobs cost against their offsets; the level
// 1..5 gives the factor 1.4..1.0 (the office passes 5).
int32_t compute_development_points(int32_t level);
// Mode 2: moves the knob (1..4) back one pixel at a time against the
// direction it moved (+1 right, -1 left) while its cost exceeds the base's
// unspent points, stopping at its start position. Returns the pixels moved
// (signed) so the caller can move the knob's hotspot with it.
int32_t clamp_slider_to_experience(int32_t slider, int32_t direction);
// The knob position a cap in 1/100,000 (a shape's score) allows.
int32_t knob_of_cap(int32_t cap);
// The right end of knob 1..4 in the draft's mode. A new design: the first
// two reach the caps of its shape, the last two stay at the left end (the
// shape gives the air resistance and the weight). A development: the first
// two keep the caps of the base design's shape (a base already beyond them
// keeps its own position), the last two take the whole track.
int32_t draft_knob_limit(int32_t slider);
// Knob 1..4 moved toward x: held within its limit and, in a development,
// by the base's unspent points (clamp_slider_to_experience). Returns where
// it stands.
int32_t move_draft_knob(int32_t slider, int32_t x);
// The days and price of the order (mode 2 also its points and quality).
void compute_draft_price_and_time(int32_t mode);
// The chief designer's factor by his quality: 3.0, 2.5, 2.0, 1.5, 1.0 for
// 1..5; a team without one counts as the worst.
float chief_designer_factor();

// Orders the draft: a design record (player_made unless delegated), the
// class counter + 1, a development slot or the queue, the price charged to
// the money and the class's ledger entry (no money check). Delegated, the
// draft's class becomes restore_class afterwards. Returns the record, 0
// when the table or the class is full (nothing is charged).
int32_t create_design(int32_t restore_class, int32_t mode, int32_t delegated);
