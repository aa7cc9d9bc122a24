// The design office's part models in 3D\MODULE: one <name>.MOD and <name>.ACT
// per model name of the design records (model index 0..68), each a part
// centred on the origin with the car's front towards +Z, drawn to the size
// that fills the office's preview panes (a nose as large as a monocoque: the
// panes show the part, the dimension lines its centimetres), lit by
// "Light01" and seen by "Camera01" from 2,500 units; strecke.c8 holds their
// materials.
#pragma once
#include <vector>

#include "tools/scenegen/archive_writer.h"
#include "world/part_model_names.h"

// The preview's cameras stand this far from the part and see about 400
// units across and 340 up (a pane of 240 x 204); a part's bounding sphere
// must fit inside, and is drawn to kPartShownRadius.
inline constexpr float kPartViewDistance = 2500.0f;
inline constexpr float kPartMaxRadius = 200.0f;
inline constexpr float kPartShownRadius = 175.0f;

void add_part_model_files(std::vector<ArchiveFile>& files);
