// The check of a screen's texts as it shows them, for the script's probe:
// from the texts logged since the screen was built (engine/text_log.h), the
// work buffer and the element table, each text that
//   wider    is wider than the box it is centred in,
//   outside  has ink outside the element or panel it was written in,
//   cut      lost glyphs at the screen's or its bitmap's edge, or, a label,
//            more than a tenth of its ink at its art's canvas's edge,
//   shortened  was cut letter by letter to fit its place (a name fitted
//            by words or to its initial is not),
//   crowded  has a glyph with ink and no advance (the next covers it),
//   overlap  shows over or under another text that shows,
//   covered  shows in part only (a panel or picture drawn over part of it,
//            or, a label, the art drew over more than a tenth of it),
//   across   runs across an edge that crosses it from the row above its ink
//            to the row below (out of its panel or box, over a neighbour's),
//   ground   stands on more than a plain ground (another picture's lines,
//            a panel's edge, a drawing) where the ground around its ink is
//            not one calm colour.
// Texts drawn and wiped again, or hidden whole, are not looked at.
#pragma once

// Writes one "probe text KIND X1 Y1 X2 Y2 "TEXT" ..." trace line for each
// finding on the running screen (the ink's rectangle, then the figures).
void trace_text_check();
