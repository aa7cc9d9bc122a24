// The design office's part models in 3D\MODULE: one <name>.MOD and <name>.ACT
// per model name of the design records (model index 0..68), each a part in
// centimetres centred on the origin with the car's front towards +Z, lit by
// "Light01" and seen by "Camera01" from 2,500 cm; strecke.c8 holds their
// materials.
#pragma once
#include <vector>

#include "tools/scenegen/archive_writer.h"
#include "world/part_model_names.h"

// The preview's cameras stand this far from the part and see about 400 cm
// across; a part's bounding sphere must fit inside.
inline constexpr float kPartViewDistance = 2500.0f;
inline constexpr float kPartMaxRadius = 200.0f;

void add_part_model_files(std::vector<ArchiveFile>& files);
