/*
 * Reads the world's source tables and checks their cells. It ends the generator with a "path:line"
 * message at the first problem, so callers only ever get values that passed. read_tsv takes the
 * first row from read_tsv_rows as the header and checks the cell count of each later row. It then
 * checks that the header starts with "id" and that the ids run 1..expected_rows. The cell_*
 * helpers look cells up by column name and enforce length, character or numeric bounds.
 */
#include "tools/worldgen/tsv_table.h"

#include <cstdio>
#include <cstdlib>

// Exits with status 1 after one stderr line. Because it is declared [[noreturn]], cell may fall
// off its end after calling it.
void fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "korvanta_worldgen: %s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

std::string where(const TsvTable& table, const TsvRow& row) {
    return table.path + ":" + std::to_string(row.line);
}

namespace tsv_table_local {

// Linear search of the header names. The first matching column wins, so a duplicated name hides
// the later column. An unknown name is reported against the file alone.
const std::string& cell(const TsvTable& table, const TsvRow& row, const char* column) {
    for (size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i] == column) return row.cells[i];
    fail(table.path, std::string("no column \"") + column + "\"");
}

// Parses base 10 with strtoll, and all of the text must be consumed. For example, "12x" leaves end
// at 'x' and fails. Empty text is checked explicitly because strtoll returns 0 for it. A parsed 7
// with lo 1 and hi 5 fails as lying outside 1..5.
int64_t parse_number(const TsvTable& table, const TsvRow& row, const char* column, const std::string& text,
                     int64_t lo, int64_t hi) {
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0')
        fail(where(table, row), std::string(column) + ": \"" + text + "\" is no number");
    if (v < lo || v > hi)
        fail(where(table, row), std::string(column) + " " + text + " lies outside " + std::to_string(lo) + ".." +
                                    std::to_string(hi));
    return v;
}

} // namespace tsv_table_local

TsvTable read_tsv(const std::filesystem::path& path, int expected_rows) {
    using namespace tsv_table_local;
    TsvTable table;
    table.path = path.string();
    std::vector<TsvRow> rows;
    std::string error;
    // No line is known yet here, so the message is placed at "world table".
    if (!writers::read_tsv_rows(path, rows, error)) fail("world table", error);
    for (TsvRow& row : rows) {
        // The first row kept becomes the header. Its cells are moved out and the row itself is
        // never stored.
        if (table.columns.empty()) {
            table.columns = std::move(row.cells);
            continue;
        }
        if (row.cells.size() != table.columns.size())
            fail(table.path + ":" + std::to_string(row.line),
                 std::to_string(row.cells.size()) + " cells where the header has " +
                     std::to_string(table.columns.size()));
        table.rows.push_back(std::move(row));
    }
    // This also catches a file with no rows at all, since columns then stays empty.
    if (table.columns.empty() || table.columns[0] != "id") fail(table.path, "the header must begin with \"id\"");
    if (static_cast<int>(table.rows.size()) != expected_rows)
        fail(table.path, std::to_string(table.rows.size()) + " rows; the data file needs " +
                             std::to_string(expected_rows));
    // Each id is bounded to 1..expected_rows and must equal its position. With three rows carrying
    // 1, 3, 2, the second row fails because 3 is not 2.
    for (size_t i = 0; i < table.rows.size(); ++i)
        if (parse_number(table, table.rows[i], "id", table.rows[i].cells[0], 1, expected_rows) !=
            static_cast<int64_t>(i + 1))
            fail(where(table, table.rows[i]), "ids must run 1, 2, 3, ... in order");
    return table;
}

std::string cell_text(const TsvTable& table, const TsvRow& row, const char* column, size_t max_length) {
    using namespace tsv_table_local;
    const std::string& text = cell(table, row, column);
    if (text.size() > max_length)
        fail(where(table, row), std::string(column) + " \"" + text + "\" is longer than " +
                                    std::to_string(max_length) + " characters");
    // Bytes are compared as unsigned, so UTF-8 bytes (above 127) are rejected along with tabs and
    // other control codes below 32.
    for (unsigned char c : text)
        if (c < 32 || c > 126) fail(where(table, row), std::string(column) + " holds a character the fonts lack");
    return text;
}

int32_t cell_number(const TsvTable& table, const TsvRow& row, const char* column, int64_t lo, int64_t hi) {
    using namespace tsv_table_local;
    return static_cast<int32_t>(parse_number(table, row, column, cell(table, row, column), lo, hi));
}

std::vector<int32_t> cell_numbers(const TsvTable& table, const TsvRow& row, const char* column, size_t count,
                                  int64_t lo, int64_t hi) {
    using namespace tsv_table_local;
    // Splits on '/' and checks the count before parsing. For example, "3/4" with count 3 fails
    // with the format message, and an empty part in "3//4" fails as no number. Every part gets the
    // same lo..hi.
    std::vector<std::string> parts = writers::split_cells(cell(table, row, column), '/');
    if (parts.size() != count)
        fail(where(table, row), std::string(column) + " needs " + std::to_string(count) + " numbers a/b/...");
    std::vector<int32_t> values;
    for (const auto& p : parts) values.push_back(static_cast<int32_t>(parse_number(table, row, column, p, lo, hi)));
    return values;
}
