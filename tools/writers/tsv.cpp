/*
 * Reads tab-separated table files into rows of cells, one row a kept line. read_tsv_rows checks
 * the file's size, then reads it line by line, dropping the '\r' of CRLF endings and skipping
 * empty and '#' lines, and cuts each kept line with split_cells.
 */
#include "tools/writers/tsv.h"

#include <fstream>
#include <system_error>

namespace writers {

std::vector<std::string> split_cells(std::string_view text, char separator) {
    std::vector<std::string> cells;
    size_t start = 0;
    // Each separator closes one cell and the search resumes just past it; the last emplace adds
    // whatever follows the final separator. So "a\t\tb\t" gives "a", "", "b", "", and an empty
    // text gives one empty cell.
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        cells.emplace_back(text.substr(start, at - start));
    cells.emplace_back(text.substr(start));
    return cells;
}

bool read_tsv_rows(const std::filesystem::path& path, std::vector<TsvRow>& rows, std::string& error) {
    rows.clear();
    std::error_code ec;
    // The error_code form reports a missing file in ec instead of throwing, so a missing file and
    // one that cannot be opened give the same message.
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    if (size > kTsvMaxBytes) {
        error = path.string() + ": larger than " + std::to_string(kTsvMaxBytes) + " bytes";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so each row's line matches the file's own line for
        // messages.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        rows.push_back({number, split_cells(line)});
    }
    return true;
}

} // namespace writers
