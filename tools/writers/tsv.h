// Tab-separated text tables of the content sources (the resource catalogue,
// the world and film tables): one row a line, empty lines and '#' lines
// skipped. Readers of the tables ask for their columns themselves.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace writers {

struct TsvRow {
    int line = 0;  // 1-based line of the file, for messages
    std::vector<std::string> cells;
};

// The parts of a text between separators; empty ones (also a last one) are
// kept, so "a\t\tb\t" gives four.
std::vector<std::string> split_cells(std::string_view text, char separator = '\t');

// The rows of a table file (a '\r' ending a line is dropped). False with a
// message naming the file when it cannot be read or is larger than any
// table of the content (kTsvMaxBytes).
constexpr size_t kTsvMaxBytes = 16u << 20;
bool read_tsv_rows(const std::filesystem::path& path, std::vector<TsvRow>& rows, std::string& error);

} // namespace writers
