// The cars' textures in 3D\TEXTUREN: one livery per championship team
// (CAR_<key>.8) in the team's colour scheme, and the plain scheme liveries
// TC01..TC16 that every other car wears.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/scenegen/archive_writer.h"

// The colour scheme (1..16) of teams 1..12 from the team table (its
// "colours" column); entry 0 unused. False with a message.
bool load_team_schemes(const std::filesystem::path& teams_tsv, std::vector<int>& schemes, std::string& error);
void add_car_textures(const std::vector<int>& team_schemes, std::vector<ArchiveFile>& files);
