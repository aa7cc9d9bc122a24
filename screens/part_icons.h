// The picture of a part in a list element: bought-in kinds have a frame of
// their own, the designed ones their design's model.
#pragma once

#include "engine/screen_element.h"
#include "world/records/part_record.h"

// The frames of the part icons' set (rsc::part_icons): 1..69 the designed
// parts' models, 70..74 the bought-in kinds, 75..78 the engines.
constexpr int32_t kPartIconFrames = 78;

void set_part_icon_frame(ScreenElement& element, const PartRecord& part);
// The picture of a kind (1..16) where no part shows it (kind_icon_frame).
void set_kind_icon_frame(ScreenElement& element, int32_t kind);
