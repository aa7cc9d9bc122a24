// The track scenes of 3D.RSC, built from the same designs as STRECKEN.DAT so
// that the road in the picture and the path the cars follow agree.
#pragma once
#include <memory>
#include <vector>

#include "kit3d/material.h"
#include "kit3d/math3d.h"

#include "tools/scenegen/archive_writer.h"
#include "tools/trackgen/track_design.h"

// The materials every track library defines, the same names in the same
// order in each.
struct SceneMaterials {
    std::vector<std::unique_ptr<k3d::PixelMap>> maps;
    std::vector<std::unique_ptr<k3d::Material>> list;
    k3d::Material* by(const char* name) const {
        for (const auto& m : list)
            if (m->name == name) return m.get();
        return nullptr;
    }
};
// Variant 0 is the scenes' own, 1 and 2 the weather variants; the climate
// (1..3) picks the grass, `kerbs` (1..kKerbColours) the kerbs' colours.
void build_materials(SceneMaterials& s, int variant, int climate = 1, int kerbs = 1);
ArchiveFile material_file(const char* directory, const char* name, const SceneMaterials& s);
void put_translation(k3d::Matrix34& m, k3d::Vec3 at);

// The shared files (3D\MATLIB, 3D\TEXTUREN) every track scene names.
void add_shared_scene_files(std::vector<ArchiveFile>& files);
// The five files of the track's folder 3D\<scene>: .MOD, .ACT, strecke.c8,
// .cam and .ocf.
void add_track_scene_files(const TrackDesign& t, std::vector<ArchiveFile>& files);
