// The track scenes of 3D.RSC, built from the same designs as STRECKEN.DAT so
// that the road in the picture and the path the cars follow agree.
#pragma once
#include <vector>

#include "tools/scenegen/archive_writer.h"
#include "tools/trackgen/track_design.h"

// The shared files (3D\MATLIB, 3D\TEXTUREN) every track scene names.
void add_shared_scene_files(std::vector<ArchiveFile>& files);
// The five files of the track's folder 3D\<scene>: .MOD, .ACT, strecke.c8,
// .cam and .ocf.
void add_track_scene_files(const TrackDesign& t, std::vector<ArchiveFile>& files);
