// Help sources: one text file per help file, one block per object of its
// screen.
//
//   # a comment line
//   [object] Title of the area
//   Up to 16 lines of text; an empty line inside a block is kept
//   as an empty line of the pop-up.
//
// The object is one of the screen's objects by name (help_objects.h); its
// rectangle is the area's. The title goes into the record's line 0, which
// the pop-up does not show.
#pragma once
#include <string>
#include <vector>

#include "engine/help_record.h"
#include "tools/helpgen/help_objects.h"

// Lines longer than this are refused: a pop-up of them stays well inside
// the screen in the help fonts.
constexpr int kHelpSourceLineMax = 72;

struct HelpArea {
    int x1, y1, x2, y2;
    std::string object;
    std::string title;
    std::vector<std::string> lines;
    int source_line;
};

// Parses a source of the screen with these objects; false with
// "file:line: reason" in error.
bool parse_help_source(const std::string& text, const std::string& file, const std::vector<HelpObject>& objects,
                       std::vector<HelpArea>& out, std::string& error);
// The records of the areas, in source order.
std::vector<HelpRecord> make_help_records(const std::vector<HelpArea>& areas);
