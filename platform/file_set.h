// Files that belong together, written with one commit point: each is staged
// as "<name>.NEW" (written through a temporary file and flushed), then a
// mark file is written (the commit), then the staged files take their names
// and the mark goes. A run killed before the mark leaves the old set, and
// the next finish drops the staged files; one killed after it leaves the
// new set staged, and the next finish puts it in place.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace plat {

struct StagedFile {
    std::string name;            // DOS path of the file in the set
    std::vector<uint8_t> bytes;  // empty: the new set holds no such file
};

// Stages the files, writes the mark and puts the set in place, in the
// order of names (every name a file may have, the staged ones among them).
// step(n), when given, is called before each file operation: each staged
// file, the mark, each rename or removal, the mark's removal. False, with
// the old set untouched and nothing staged left, when a staged file or the
// mark could not be written.
// The staged files are written by write (tests put a failing writer
// there); failed, when given, receives the index of the file that could not
// be staged (files.size() for the mark).
using FileWriter = bool (*)(std::string_view dos, const void* data, size_t n);
bool commit_file_set(const std::vector<StagedFile>& files, const std::vector<std::string>& names,
                     const std::string& mark, void (*step)(int32_t), FileWriter write = write_atomic,
                     size_t* failed = nullptr);

// After a kill: with the mark, puts the staged files among names in place
// and removes the mark (true); without it, removes them (false).
bool finish_file_set(const std::vector<std::string>& names, const std::string& mark);

// Removes the staged files of names (and their temporary files).
void drop_staged_files(const std::vector<std::string>& names);

} // namespace plat
