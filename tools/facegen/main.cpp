// facegen: the people's photos as one sheet of faces (face_sheet.h).
//   facegen PARTS.svg DRIVERS.tsv ENGINEERS.tsv OUT.svg
// The looks follow each person's age and build from the world tables; the
// generator's seed is fixed, so every build draws the same faces.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/facegen/face_sheet.h"
#include "tools/writers/tsv.h"

namespace fs = std::filesystem;

namespace {

// The fixed seed handed to choose_face_looks, so repeated runs over the same tables start the
// generator from the same state.
constexpr uint32_t kFaceSeed = 0x4641434Eu;

// Reads one people table: the first row is a header naming columns, each later row becomes one
// person in table order. An age column is required; height and weight columns may be absent, and
// then every person gets the fallback 178 or 72.
std::vector<FacePerson> read_people(const fs::path& table) {
    std::vector<writers::TsvRow> rows;
    std::string error;
    if (!writers::read_tsv_rows(table, rows, error)) throw std::runtime_error(error);
    if (rows.empty()) throw std::runtime_error(table.string() + ": no rows");
    int age = -1, height = -1, weight = -1;
    // When a header name repeats, the later column wins, because each match overwrites the index.
    for (size_t i = 0; i < rows[0].cells.size(); ++i) {
        if (rows[0].cells[i] == "age") age = static_cast<int>(i);
        if (rows[0].cells[i] == "height") height = static_cast<int>(i);
        if (rows[0].cells[i] == "weight") weight = static_cast<int>(i);
    }
    if (age < 0) throw std::runtime_error(table.string() + ": no column age");
    std::vector<FacePerson> people;
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& c = rows[r].cells;
        // A row shorter than the header falls back for the missing cells; a cell that is present
        // but not a number gives 0 through std::atoi.
        auto number = [&](int column, int fallback) {
            return column >= 0 && static_cast<size_t>(column) < c.size() ? std::atoi(c[static_cast<size_t>(column)].c_str()) : fallback;
        };
        people.push_back({number(age, 30), number(height, 178), number(weight, 72)});
    }
    return people;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: facegen PARTS.svg DRIVERS.tsv ENGINEERS.tsv OUT.svg\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        std::ostringstream library;
        if (!in || !(library << in.rdbuf())) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const std::vector<FacePerson> drivers = read_people(argv[2]), engineers = read_people(argv[3]);
        // Drivers fill cells 0 to 59 and engineers start at cell 60, so at most 60 drivers and 10
        // * 14 - 60 = 80 engineers fit on the sheet.
        if (drivers.size() > kEngineerFirstCell || engineers.size() > kFaceColumns * kFaceSheetRows - kEngineerFirstCell)
            throw std::runtime_error("more people than the sheet has faces for");
        std::string svg, error;
        if (!compose_face_sheet(library.str(), choose_face_looks(drivers, engineers, kFaceSeed), svg, error))
            throw std::runtime_error(error);
        // The sheet goes to OUT.svg.tmp first and is renamed over OUT.svg only after a successful
        // flush, so a failed write leaves any earlier OUT.svg in place.
        const fs::path out = argv[4], tmp = out.string() + ".tmp";
        fs::create_directories(out.parent_path());
        {
            std::ofstream file(tmp, std::ios::binary);
            file << svg;
            if (!file.flush()) throw std::runtime_error("cannot write " + tmp.string());
        }
        fs::rename(tmp, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "facegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
