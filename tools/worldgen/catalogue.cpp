#include "tools/worldgen/catalogue.h"

#include <cstdlib>
#include <fstream>

#include "tools/worldgen/tsv_table.h"

Catalogue read_catalogues(const std::vector<std::filesystem::path>& files) {
    Catalogue catalogue;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in) fail(path.string(), "cannot be read");
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // Entry lines begin with the resource file's name in capitals.
            if (line.size() < 5 || line.compare(0, 5, "QX_E\t") != 0) continue;
            std::vector<std::string> cells;
            size_t start = 0;
            for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
                cells.push_back(line.substr(start, tab - start));
            cells.push_back(line.substr(start));
            if (cells.size() < 9) fail(path.string() + ":" + std::to_string(number), "too few columns");
            char* end = nullptr;
            unsigned long offset = std::strtoul(cells[1].c_str(), &end, 10);
            if (cells[1].empty() || *end != '\0' || offset > 0x7FFFFFFFul)
                fail(path.string() + ":" + std::to_string(number), "bad offset \"" + cells[1] + "\"");
            const std::string& name = cells[8];
            auto [it, fresh] = catalogue.qx_offsets.emplace(name, static_cast<uint32_t>(offset));
            if (!fresh && it->second != offset)
                fail(path.string() + ":" + std::to_string(number), "the name " + name + " stands twice");
        }
    }
    return catalogue;
}

int32_t qx_offset(const Catalogue& catalogue, const std::string& name) {
    auto it = catalogue.qx_offsets.find(name);
    if (it == catalogue.qx_offsets.end()) fail("resource catalogue", "no QX_E entry named " + name);
    return static_cast<int32_t>(it->second);
}
