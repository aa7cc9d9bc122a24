// Writes 3D.RSC images (layout in view3d/archive_format.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ArchiveFile {
    std::string directory;   // "3D\TEXTUREN": relative, no leading or trailing backslash
    std::string name;        // at most 13 characters
    std::vector<uint8_t> data;
};

// The archive of `files` in their order, directories in the order they first
// appear; files with equal bytes share one copy of them. Gives "" or a line naming the file that breaks a rule of the format
// (name lengths, more than 100 directories, a name given twice, 2 GB).
std::string build_archive(const std::vector<ArchiveFile>& files, std::vector<uint8_t>& out);
