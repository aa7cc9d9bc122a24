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
// The user and the delivered picture files copied into the game folder
// root (not linked: the store replaces USER_E.RSC), cut to the pictures'
// part, which ends at 3,185,322 (the tests compare whole files).
void copy_picture_files(const std::filesystem::path& root);
// The engine's words an editors' run needs: character map, font widths,
// element behaviours, the game timer running, the start menu's state.
void start_editors_engine();
