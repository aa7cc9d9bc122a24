// The resource catalogue (content/resources.tsv and lists in its columns):
// the generator stores only offsets of catalogued entries.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Catalogue {
    std::map<std::string, uint32_t> qx_offsets;  // name -> offset in QX_E.RSC
};

Catalogue read_catalogues(const std::vector<std::filesystem::path>& files);
// The QX_E.RSC offset of the named entry; ends the generator when absent.
int32_t qx_offset(const Catalogue& catalogue, const std::string& name);
