// The weekend's wear back into the part table: the cars run on copies of
// their mounted parts (CarSetup parts), taken by copy_parts_to_car_setup.
#pragma once

// After a weekend: the part copies of the current player's car 1 and car 2,
// and of the spare car when it was taken along, go back into the PartRecords
// they came from. A copy whose record no longer holds a part of its kind
// (the table changed under it) is not written, so no other part is
// overwritten.
void copy_car_parts_to_part_table();
