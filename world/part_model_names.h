// The names of the design office's part models in 3D\MODULE, by the design
// record's model index 0..68 (world/design_store.cpp chooses the index).
#pragma once

inline constexpr int kPartModels = 69;
inline constexpr const char* kPartModelNames[kPartModels] = {
    "Monoco01", "Monoco02", "Monoco03", "Monoco04", "Monoco05", "Monoco06", "Monoco07", "Monoco08", "Hecksp01",
    "Hecksp02", "Hecksp03", "Hecksp04", "Hecksp05", "Hecksp06", "Hecksp07", "Fronts01", "Fronts02", "Fronts03",
    "Fronts04", "Fronts05", "Fronts06", "Fronts07", "Fronts08", "Fronts09", "Fronts10", "Fronts11", "Fronts12",
    "Hutze01",  "Hutze02",  "Hutze03",  "Hutze04",  "Hutze05",  "Hutze06",  "Hutze07",  "Hutze08",  "Hutze09",
    "Hutze10",  "Hutze11",  "Hutze12",  "Hutze13",  "Hutze14",  "Hutze15",  "Boden01",  "Boden02",  "Boden03",
    "TANK01",   "TANK02",   "TANK03",   "TANK04",   "TANK05",   "Nase01",   "Nase02",   "Nase03",   "Nase04",
    "Nase05",   "Nase06",   "Nase07",   "Heck01",   "Heck02",   "Heck03",   "Heck04",   "Seite01",  "Seite02",
    "Seite03",  "Seite04",  "Seite05",  "Seite06",  "Seite07",  "Seite08",
};
