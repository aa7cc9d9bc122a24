// One commit point for the files of a save slot: the slot table, the save
// and the working-file copies are staged under temporary names, then a
// marker is put in place (the commit), then the staged files take their
// names. A run that was killed before the marker finds the old set and drops
// the staged files; one killed after it finishes the new set.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct StagedSlotFile {
    std::string name;              // a file of the slot set (see slot_file_names)
    std::vector<uint8_t> bytes;    // empty: the slot keeps no such file
};

// Every file name a slot's set may hold, the slot table included.
std::vector<std::string> slot_file_names(int32_t slot);

// Stages the files, commits and puts them in place; 0 (and the old set
// untouched) when a staged file could not be written. step(n) is called
// before each file operation (tests kill the save there).
int32_t commit_slot_files(int32_t slot, const std::vector<StagedSlotFile>& files, void (*step)(int32_t));

// Finishes or drops what a killed save left in every slot (start-up, and
// before the slot table is read).
void finish_interrupted_saves();
