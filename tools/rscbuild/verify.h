// Reading entries back: every entry is decoded from the bytes between its
// offset and its budget's end, so nothing is read past what it may use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/writers/catalogue.h"

// Checks one entry; data holds the bytes from its offset to the end of its
// budget (or of the file). On success, used is the entry's length.
bool verify_entry(const CatalogueEntry& e, const uint8_t* data, size_t n, size_t& used, std::string& error);
