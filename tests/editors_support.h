// Shared set-up of the data editors' tests: a game folder of the test's own
// whose DATA97_E is a real copy (the editors write there), and its files.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// dir/game with the generated folder linked in, except DATA97_E, which is
// copied; the platform's root is set to it.
std::filesystem::path make_editors_root(const std::filesystem::path& dir);
std::vector<uint8_t> file_bytes(const std::filesystem::path& p);
