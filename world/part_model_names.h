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

// The families of models of the designed kinds: a model's name begins with
// its family's letters ("Heck0" keeps the rears apart from the rear wings'
// "Hecksp").
struct KindModelFamily {
    int kind;
    const char* prefix;
};
inline constexpr KindModelFamily kKindModelFamilies[] = {{2, "Fronts"}, {3, "Hecksp"}, {6, "TANK"},
                                                         {11, "Monoco"}, {12, "Heck0"}, {13, "Boden"},
                                                         {14, "Nase"},   {15, "Hutze"}, {16, "Seite"}};

// The first model of a designed kind's family, the kind's picture where no
// design names one; -1 for a kind no model family draws.
constexpr int first_model_of_kind(int kind) {
    for (const KindModelFamily& f : kKindModelFamilies) {
        if (f.kind != kind) continue;
        for (int m = 0; m < kPartModels; ++m) {
            const char* name = kPartModelNames[m];
            int i = 0;
            while (f.prefix[i] != '\0' && name[i] == f.prefix[i]) ++i;
            if (f.prefix[i] == '\0') return m;
        }
    }
    return -1;
}
static_assert(first_model_of_kind(11) == 0 && first_model_of_kind(12) == 57 && first_model_of_kind(3) == 8 &&
              first_model_of_kind(9) == -1);

// A kind's picture in the part icons' set (frame = model + 1 for the
// designed kinds' models, 70..74 radiator, electronics, suspension, brakes,
// gearbox, 75..78 an engine by its cylinders): a bought-in kind's own, the
// engine as a V10, a designed kind's first model; 0 (none) for the tyres and
// outside the kinds.
constexpr int kind_icon_frame(int kind) {
    constexpr int kBoughtFrames[17] = {0, 70, 0, 0, 71, 72, 0, 73, 0, 76, 74, 0, 0, 0, 0, 0, 0};
    if (kind < 1 || kind > 16) return 0;
    return kBoughtFrames[kind] != 0 ? kBoughtFrames[kind] : first_model_of_kind(kind) + 1;
}
