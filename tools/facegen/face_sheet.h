// The people's photos as one sheet of faces: the looks chosen for every
// driver and engineer by a seeded generator from their records (age,
// build), put together from the drawn parts of content/faces/face_parts.svg
// in their own colours. facegen writes the sheet as SVG, the content build
// renders it, and the resource builder cuts each photo series from it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The sheet's layout: faces of kFaceCell pixels, kFaceColumns to a row,
// the drivers' from the first cell, the engineers' from kEngineerFirstCell.
constexpr int kFaceCell = 150;
constexpr int kFaceColumns = 10;
constexpr int kEngineerFirstCell = 60;
constexpr int kFaceSheetRows = 14;

// The cell of a photo number (1-based) of the drivers' or the engineers'
// series.
inline int face_cell(int number, bool engineer) { return (engineer ? kEngineerFirstCell : 0) + number - 1; }

struct FacePerson {
    int age = 30;
    int height = 178;   // cm
    int weight = 70;    // kg
};

// The parts of one face, in drawing order, and its colours for the key
// colours the parts are drawn in.
struct FaceLook {
    int cell = 0;
    std::vector<std::string> parts;
    std::vector<std::pair<std::string, std::string>> colours;   // key colour, its own
    double width = 1.0;   // the head's width, by build
};

// A look for each person, drivers first, each at its cell; no two alike.
// seed: the generator's start.
std::vector<FaceLook> choose_face_looks(const std::vector<FacePerson>& drivers,
                                        const std::vector<FacePerson>& engineers, uint32_t seed);

// The sheet: the library's parts (its text) put together for each look at
// its cell. False with a message when a part is missing.
bool compose_face_sheet(const std::string& library, const std::vector<FaceLook>& looks, std::string& svg,
                        std::string& error);
