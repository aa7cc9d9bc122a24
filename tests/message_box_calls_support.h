// Every place the game's sources open a message box: each call of the box
// itself or of a routine that passes its lines on to one, found in the
// sources, so a new box is seen by the tests that look at boxes (the text
// check of every box, the gallery's pictures of them) as it comes.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

using BoxLines = std::array<std::string, 3>;

struct BoxCall {
    std::string file;        // relative to the source folder ("office/person_lists.cpp")
    int line = 0;
    std::string routine;
    std::string arguments;   // as written, spaces squeezed
    // The box's three lines when the call writes them out whole; nothing
    // when the program makes one of them as it runs.
    std::optional<BoxLines> lines;
};

// Every call of every routine that opens a box in the game's folders, in
// the order of the files' names and of the calls in each.
std::vector<BoxCall> box_calls_in_sources();
