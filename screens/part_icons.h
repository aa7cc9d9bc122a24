// The picture of a part in a list element: bought-in kinds have a frame of
// their own, the designed ones their design's model.
#pragma once

#include "engine/screen_element.h"
#include "world/records/part_record.h"

void set_part_icon_frame(ScreenElement& element, const PartRecord& part);
