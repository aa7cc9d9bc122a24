/*
 * Loads the resource catalogue. read_tsv_rows supplies the rows, the first row is the header, and
 * each later row becomes a CatalogueEntry by column name, so column order is free. The first bad
 * row stops the load and returns false. Entries appended before it stay in out.
 */
#include "tools/writers/catalogue.h"

#include "tools/writers/tsv.h"

namespace catalogue_local {

// An empty cell means 0, meaning unknown. Base 0 accepts decimal, 0x hex and leading-0 octal, so
// "0x1F" gives 31. Trailing text and negative values are refused, and stoll's exceptions for
// non-numbers or overflow become false.
bool parse_number(const std::string& s, long long& v) {
    if (s.empty()) {
        v = 0;
        return true;
    }
    try {
        size_t used = 0;
        v = std::stoll(s, &used, 0);
        return used == s.size() && v >= 0;
    } catch (...) {
        return false;
    }
}

} // namespace catalogue_local

bool is_sized_kind(const std::string& kind) {
    return kind == "picture" || kind == "palette" || kind == "sample" || kind == "wave" || kind == "raw";
}

bool load_catalogue(const std::string& path, std::vector<CatalogueEntry>& out, std::string* error) {
    using namespace catalogue_local;
    std::vector<writers::TsvRow> rows;
    std::string why;
    if (!writers::read_tsv_rows(path, rows, why)) {
        if (error) *error = why;
        return false;
    }
    // An empty catalogue is not an error: out is left unchanged.
    if (rows.empty()) return true;
    const std::vector<std::string>& header = rows.front().cells;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& cols = rows[r].cells;
        // A missing column or a short row yields an empty string, which the number parser reads as
        // 0.
        auto col = [&](const char* name) -> std::string {
            for (size_t i = 0; i < header.size(); ++i)
                if (header[i] == name) return i < cols.size() ? cols[i] : std::string();
            return {};
        };
        CatalogueEntry e;
        long long off = 0, hex = 0, frames = 0, w = 0, h = 0;
        e.file = col("file");
        e.kind = col("kind");
        e.loader = col("loader");
        e.name = col("name");
        e.notes = col("notes");
        e.line = rows[r].line;
        // offset_hex may be empty or must repeat offset_dec. For example, 4096 with 0x1000 passes
        // and with 0x1001 fails. The offset must fit 32 bits, the name must be non-empty, and file
        // must be one of the three listed names.
        const bool ok = parse_number(col("offset_dec"), off) && parse_number(col("offset_hex"), hex) &&
                        parse_number(col("frames"), frames) && parse_number(col("width"), w) &&
                        parse_number(col("height"), h) && off <= 0xFFFFFFFFLL && (hex == 0 || hex == off) &&
                        !e.name.empty() && (e.file == "QX_E" || e.file == "USER_E" || e.file == "ORIGIN_E");
        if (!ok) {
            if (error) *error = path + ":" + std::to_string(e.line) + ": bad row";
            return false;
        }
        e.offset = static_cast<uint32_t>(off);
        e.frames = static_cast<int>(frames);
        e.width = static_cast<int>(w);
        e.height = static_cast<int>(h);
        out.push_back(std::move(e));
    }
    return true;
}
