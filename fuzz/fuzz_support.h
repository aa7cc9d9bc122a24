// What every fuzz target shares: a headless platform over a game folder of
// its own, files written from the input, and loaders run so that their
// fatal refusal (one line, then the end of the program) ends only the input.
//
// A target is one file <name>_fuzz.cpp defining LLVMFuzzerTestOneInput. It is
// built as a libFuzzer program by ./fuzz.sh and, in the ordinary builds, as a
// replay program that ctest runs over fuzz/corpus/<name> and
// fuzz/reproducers/<name>.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Starts the headless platform (once) with a fresh game folder as its root,
// holding links to the named top-level entries of the generated game folder
// and nothing else. Later calls do nothing.
void start_fuzz_game(std::initializer_list<const char*> linked = {});

// Writes a file under the root (a DOS path), replacing what was there.
void write_game_file(std::string_view dos, const uint8_t* data, size_t size);
// The generated game folder the targets link and read files from.
const char* generated_game_dir();
// A file of the generated game folder (a path relative to it), whole.
std::vector<uint8_t> read_generated_file(const char* relative);

// Runs a loader; false when it ended through the fatal path.
bool survives(void (*load)(const void* context), const void* context);
template <typename F> bool survives(const F& load) {
    return survives([](const void* c) { (*static_cast<const F*>(c))(); }, &load);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
