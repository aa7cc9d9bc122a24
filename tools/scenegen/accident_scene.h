// The accident cut-scene of 3D\ANIM: the scenery (UNFALL.MOD, UNFALL.ACT with
// the actor "Unfall"), the paths of up to four cars (wagen1..4.BRM) and three
// camera paths (Cam1..3.brm), all of kAccidentRecords records of 1/20 s.
#pragma once
#include <vector>

#include "tools/scenegen/archive_writer.h"

inline constexpr int kAccidentRecords = 60;
inline constexpr int kAccidentCars = 4;
inline constexpr int kAccidentCameras = 3;
// A path file: i16 count, then count records {x, y, z as 16.16 fixed
// metres, u16 heading}.
inline constexpr int kPathRecordSize = 14;
inline constexpr int kMaxPathRecords = 100;

void add_accident_files(std::vector<ArchiveFile>& files);
