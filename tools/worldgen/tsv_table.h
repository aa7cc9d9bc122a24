// Text tables of the world's sources: tab-separated, one header line of
// column names, '#' lines and empty lines ignored.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/tsv.h"

using TsvRow = writers::TsvRow;

struct TsvTable {
    std::string path;
    std::vector<std::string> columns;
    std::vector<TsvRow> rows;
};

// Ends the generator with a line naming the source.
[[noreturn]] void fail(const std::string& where, const std::string& what);
std::string where(const TsvTable& table, const TsvRow& row);

// Reads a table; its rows must carry ids 1..expected_rows in order.
TsvTable read_tsv(const std::filesystem::path& path, int expected_rows);

// A text of at most max_length characters, printable ASCII only.
std::string cell_text(const TsvTable& table, const TsvRow& row, const char* column, size_t max_length);
int32_t cell_number(const TsvTable& table, const TsvRow& row, const char* column, int64_t lo, int64_t hi);
// "a/b/c": exactly count numbers, each within lo..hi.
std::vector<int32_t> cell_numbers(const TsvTable& table, const TsvRow& row, const char* column, size_t count,
                                  int64_t lo, int64_t hi);

// Copies a text into a fixed field, zero-filling the rest.
template <size_t N> void put_text(char (&field)[N], const std::string& text) {
    for (size_t i = 0; i < N; ++i) field[i] = i < text.size() && i + 1 < N ? text[i] : '\0';
}
