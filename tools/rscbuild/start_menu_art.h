// Pieces of the start menu's art that the set-up screens' art shares.
#pragma once
#include <functional>
#include <string>

#include "tools/artkit/canvas.h"
#include "tools/writers/bytes.h"

// Colour 0 (transparent) becomes a dark colour: pictures the screens copy
// into transparent-keyed frames stay whole.
void no_zero(art::Canvas& c);
// Tries the text sizes from the largest down until the set fits.
writers::Bytes fit(const std::string& what, size_t budget, int largest, int smallest,
                   const std::function<writers::Bytes(int)>& make);
// A plate with cut corners, a light top edge and a dark bottom edge.
void draw_cut_plate(art::Canvas& c, int x, int y, int w, int h, int cut, uint8_t face, uint8_t edge, uint8_t dark);
// A title strip of 380 x 40 with the text and an underline.
writers::Bytes make_title(const std::string& text, size_t budget);
// A labelled button face, normal or lit.
art::Canvas make_button_face(int w, int h, const std::string& label, bool lit, bool alternative);
writers::Bytes make_button(const std::string& label, int w, int h, bool alternative, size_t budget);
// A list entry of 444 x 41: look 1 normal, 2 hover, 3 chosen; with a slider
// the label stands in the upper part and the chosen look shows the note.
art::Canvas make_entry_face(const std::string& label, int look, bool with_slider, const std::string& note);
