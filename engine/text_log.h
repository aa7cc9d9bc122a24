// The texts a screen has drawn since it was built, kept for the script's
// check of them (engine/text_check.h): each text's ink
// (the pixels its glyphs changed), where it was drawn (the work buffer, the
// background or an element's bitmap) and the box it was written in (the
// element being drawn, a panel its caller names, the box a centred text is
// centred in). The text routines (engine/text.h) log every text they draw;
// a text drawn where an older one was, after that one was wiped, takes its
// place in the log.
#pragma once
#include <cstdint>
#include <string>

#include "engine/screen_element.h"

namespace text_log {

enum class Target : uint8_t { Work, Background, Element };

struct Box {
    int32_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;   // inclusive; x2 < x1 is no box
    bool empty() const { return x2 < x1; }
};

// One text as drawn. Ink coordinates are the target's (an element's
// bitmap: its own pixels, placed where the element shows).
struct Run {
    Target target = Target::Work;
    const ScreenElement* element = nullptr;   // Target::Element: the bitmap's element
    const uint8_t* bitmap = nullptr;          // and the frame drawn into
    int32_t frame = 0;
    int32_t pitch = 0;
    Box ink;                  // the ink's bounding rectangle
    Box box;                  // the element or panel it was written in (screen pixels)
    int32_t centre_x = 0, centre_width = 0;   // the box a centred text is centred in (width 0: none)
    int32_t advance = 0;      // the text's width by its font's advances
    int32_t glyph_height = 0;
    bool label = false;       // a text the art printed on the screen's picture or a sprite
    int32_t art_hidden = 0;   // a label's ink pixels its art drew over
    int32_t art_cut = 0;      // and those that fell outside the art's canvas
    bool cut = false;         // glyphs left out or cut at the screen's or the bitmap's edge
    char crowded = 0;         // a character whose glyph has ink but no advance
    char shortened_from[64] = {};   // the text as it was before letters were cut off it to fit
    uint32_t ink_at = 0, ink_count = 0;
    uint32_t order = 0;
    char text[64] = {};
};

// Logging runs once switched on: by the start when KORVANTA_TEXT_CHECK is
// set (the screen walk's runs: "1", or the path of the pictures' labels
// below, which an unreadable or bad file ends with one line), or by a test.
void start_text_check(const char* setting);
void set_text_log_on(bool on);
bool text_log_on();
// Forgets every text: a screen is being built.
void clear_text_log();

// A panel painted over a rectangle of the screen: the texts whose ink lies
// in it whole are gone (what they have in common with the panel's own
// pixels is chance); a text it covers in part stays, and shows as covered.
void forget_texts_within(int32_t x, int32_t y, int32_t width, int32_t height);

// The texts the content build drew on the screens' pictures and on the
// frames of the sprite sets (its list picture-labels.txt, one a line: the
// entry's offset in hexadecimal, the frame (0: a picture; 1 on: the set's
// frames), the ink's rectangle x1 y1 x2 y2 in the picture or the frame, its
// colour, how many of its pixels the art drew over and how many fell
// outside the art's canvas, the text). A picture loaded while the log runs
// adds its labels as texts: their ink is the picture's pixels of their
// colour within their rectangle; a frame drawn into the work or the
// background buffer adds its frame's labels where it lands, their ink what
// the buffer shows of their colour there. A line out of range is refused
// whole: false, and the line in error.
bool parse_picture_labels(const std::string& text, std::string& error);
void add_picture_labels(uint32_t offset, const uint8_t* picture);
// The frames first + 1 .. first + count of an element just loaded from the
// set at offset, known by their bitmaps until freed; a frame of them drawn
// into a 640-wide buffer at the element's place.
void note_sprite_frames(const ScreenElement& e, uint32_t offset, int32_t first, int32_t count);
void forget_sprite_frame(const uint8_t* bitmap);
void add_sprite_labels(const uint8_t* buffer, const ScreenElement& e, const uint8_t* bitmap);

// The texts logged, oldest first; their ink: offset y * pitch + x and colour.
int32_t run_count();
const Run& run_at(int32_t i);
uint32_t ink_offset(uint32_t at);
uint8_t ink_colour(uint32_t at);
// Texts that could not be logged (the log was full).
int32_t lost_runs();

// The box the texts drawn meanwhile are written in: the element being drawn
// (the frame cycle's draw pass), or a panel a caller names (a message box's).
struct ElementScope {
    explicit ElementScope(const ScreenElement& e);
    ~ElementScope();
    ElementScope(const ElementScope&) = delete;
    ElementScope& operator=(const ElementScope&) = delete;
    Box saved;
};
struct PanelScope {
    PanelScope(int32_t x, int32_t y, int32_t width, int32_t height);
    ~PanelScope();
    PanelScope(const PanelScope&) = delete;
    PanelScope& operator=(const PanelScope&) = delete;
    Box saved;
};

// Around one text drawn by the text routines: the area its glyphs may touch
// is kept before, compared after. Nested routines log the outermost only.
struct Drawing {
    uint8_t* buffer = nullptr;
    int32_t pitch = 0, height = 0;
    Target target = Target::Work;
    const ScreenElement* element = nullptr;
    int32_t frame = 0;
    Box area;
    bool counted = false;   // it counts in the nesting of text routines
    bool logging = false;
};
// buffer: the work or background buffer (640 wide), or an element's frame.
Drawing begin_text(uint8_t* buffer, const ScreenElement* element, int32_t frame, int32_t x1, int32_t y1,
                   int32_t x2, int32_t y2);
// Marks on the text being drawn.
void note_cut();
void note_crowded(char c);
// A text cut letter by letter to fit its place (the last resort of the
// fitting routines): the next text drawn that begins as it did is noted as
// shortened from it. Given what it was cut to, the next text drawn that
// holds that (a name cut to a column's characters within a line).
void note_shortened(const char* original, const char* shortened = nullptr);
void end_text(Drawing& d, const char* text, int32_t advance, int32_t glyph_height, int32_t centre_x,
              int32_t centre_width);

void reset_text_log();

} // namespace text_log
