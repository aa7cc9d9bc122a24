// The stock figures of a part kind: how many the team holds, how many lie
// in the store and their average quality.
#pragma once
#include <cstdint>

// Parts of the kind and entry kind in locations 5..9 (store, transporter,
// cars 1..3) into owned, those in the store into in_store with their
// quality averaged, rounded halves up (0 when none is in the store).
void compute_stored_part_quality(int32_t kind, int32_t* owned, int32_t entry_kind, int32_t* in_store,
                                 int32_t* quality);
