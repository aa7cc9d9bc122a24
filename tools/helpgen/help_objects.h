// The objects of each help file's screen: its buttons, panels, lists and
// gauges by name, with the rectangles the screens place them at. The
// rectangles come from the screens' own layout headers (which the pictures
// are drawn to), so a help area that names an object lies where the object
// is. A help source names the objects of its screen; the compiler puts each
// object's rectangle into the help file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct HelpObject {
    std::string name;
    int32_t x1, y1, x2, y2;   // inclusive
};

struct HelpScreen {
    std::vector<std::string> help_names;   // the help files of the screen (its variants too)
    std::vector<HelpObject> objects;
};

// Every screen that has help.
const std::vector<HelpScreen>& help_screens();
// The objects of a help file's screen by its name ("BANK"), or null.
const std::vector<HelpObject>* find_help_objects(const std::string& help_name);
