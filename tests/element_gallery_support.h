// The element gallery: a headless screen with one element of each kind
// (and each reveal-button mode), built from sprites, fonts and pictures
// written into the test's own resource file, drawn by the real frame cycle.
// A kind whose behaviour routine is installed keeps it; every other element
// gets the gallery's stand-in routine, which restores, draws through the
// kind's renderer and presents, so the gallery shows every renderer now and
// the kinds' own routines as they arrive.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/screen_element.h"
#include "engine_resource_fixture.h"

// Named colours of the gallery palette.
namespace gallery_colour {
constexpr uint8_t kPaper = 20;      // the screen
constexpr uint8_t kShadow = 19;     // the shaded click area's darkening
constexpr uint8_t kOutline = 21;    // every element's place on the background
constexpr uint8_t kFace = 23;       // button faces
constexpr uint8_t kLight = 24;
constexpr uint8_t kDark = 25;
constexpr uint8_t kPressed = 26;    // pressed and switched-on faces
constexpr uint8_t kBar = 27;        // bar and gauge pictures
constexpr uint8_t kBarEdge = 28;
constexpr uint8_t kPanel = 29;      // the sliding panel
constexpr uint8_t kInkA = 255;      // font A glyphs
constexpr uint8_t kInkB = 203;      // font B glyphs
constexpr uint8_t kInkC = 204;
constexpr uint8_t kInkD = 201;      // fonts D and E in their own colours
constexpr uint8_t kInkE = 202;
} // namespace gallery_colour

struct GalleryEntry {
    std::string kind;                  // "push button", "reveal button mode 3", ...
    int32_t element;                   // index in g_screen_elements
    int32_t hotspot;                   // its screen hotspot id, 0 for none
    void (*draw)(ScreenElement& e);    // the kind's renderer; null: nothing to draw here
};

// The action code the gallery's input pass gives, and the screen's hotspot count.
constexpr int32_t kGalleryAction = 4711;

struct ElementGallery {
    ResourceFixture fixture;
    std::vector<GalleryEntry> entries;       // in element order, elements 1 .. n
    std::vector<ScreenElement*> dispatched;  // elements that reached the phase dispatcher
    int32_t hotspot_count = 0;
    int32_t slide_panel = 0;                 // element index of the sliding panel
    int32_t panel_home_x = 0, panel_home_y = 0;

    // Builds and presents the gallery. The input handlers and the game timer
    // run until the gallery is destroyed.
    ElementGallery();
    ~ElementGallery();

    int32_t count() const { return static_cast<int32_t>(entries.size()); }
    const GalleryEntry& entry(const std::string& kind) const;   // fails the test when missing
    ScreenElement& element(const std::string& kind) const;

    // One frame of the common screen loop (hit tests, input, render, tick).
    void run_frame();
    // Marks every element dirty and renders once, without input or a tick.
    void redraw_all();
};

// Stand-in routine of the gallery's elements (see above).
void gallery_behaviour(ScreenElement* e, int32_t hit, int32_t action);

// Writes a PNG of the display into $KORVANTA_GALLERY_SHOTS when it is set.
void save_gallery_shot(const std::string& name);

// Fonts A .. E, the digit glyph sets and the renderers' global sprites from
// a small built-in bitmap font, for tests that draw text or digits.
void load_gallery_fonts(ResourceFixture& fx);
