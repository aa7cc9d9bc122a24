/*
 * Builds the design office's part models: one shared material library, then for each kSpecs entry
 * a model, an .MOD and an .ACT file. A spec's percentages turn its class's millimetre ranges into
 * centimetre sizes, and build_part adds lofts and boxes for its shape. Each model is then scaled
 * so its bounding sphere has radius kPartShownRadius. Each model sits under a root actor with a
 * light and a camera that share one eye transform. kSpecs must follow the order of
 * kPartModelNames, because both are indexed by the same i.
 */
#include "tools/scenegen/part_models.h"

#include <algorithm>
#include <memory>

#include "kit3d/actor.h"
#include "tools/kit3dgen/kit_writers.h"
#include "tools/kit3dgen/shapes.h"
#include "tools/scenegen/track_scenes.h"

namespace part_models_local {

using k3d::Vec3;
using kit3dgen::LoftSection;

// The values index kRanges, so the order of the enum and of the table's rows must stay the same.
enum Shape { monocoque, rear_wing, front_wing, sides, hood, ground_plate, rear, fuel_tank, nose };

// The construction ranges of the design classes in millimetres (length,
// width, height, each min and max), by shape.
struct Range {
    int l0, l1, w0, w1, h0, h1;
};
// Rows in Shape order; for example, monocoque length runs 2000..2400 mm and width 550..750 mm.
constexpr Range kRanges[9] = {
    {2000, 2400, 550, 750, 570, 670},    {360, 1000, 840, 1040, 640, 800}, {640, 1040, 1320, 1480, 140, 300},
    {610, 810, 300, 420, 420, 560},      {370, 530, 410, 570, 360, 520},   {2800, 3200, 1350, 1450, 100, 330},
    {1520, 1920, 1260, 1460, 870, 1010}, {540, 660, 800, 1000, 730, 890},  {740, 900, 270, 430, 370, 530},
};

// Each model stands for the designs the office gives it: where in its
// class's ranges it lies (percent of length, width, height) and the two
// ratings its choice depends on (0 low, 1 middle, 2 high), which show as
// intakes, flaps, fins and canards.
struct PartSpec {
    Shape shape;
    int l, w, h, attribute, stabilizing;
};
// Low, middle and high positions in a range, in percent; other specs use values such as 10 or 90
// directly.
constexpr int L = 20, M = 50, H = 80;
// Entry i describes the model named kPartModelNames[i]; its percentages feed along() and its
// ratings choose the extra boxes in build_part.
constexpr PartSpec kSpecs[kPartModels] = {
    // Monoco01..08: length, width, height above or below the middle.
    {monocoque, L, L, L, 0, 0}, {monocoque, H, L, L, 0, 0}, {monocoque, L, H, H, 0, 0}, {monocoque, H, L, H, 0, 0},
    {monocoque, L, L, H, 0, 0}, {monocoque, L, H, L, 0, 0}, {monocoque, H, H, L, 0, 0}, {monocoque, H, H, H, 0, 0},
    // Hecksp01..07: length by thirds, height; 02 and 06 differ in the attribute.
    {rear_wing, M, M, L, 0, 0}, {rear_wing, M, M, H, 2, 0}, {rear_wing, L, M, H, 0, 0}, {rear_wing, H, M, H, 0, 0},
    {rear_wing, L, M, L, 0, 0}, {rear_wing, M, M, H, 0, 0}, {rear_wing, H, M, L, 0, 0},
    // Fronts01..12: length by thirds, attribute, stabilizing.
    {front_wing, H, M, M, 2, 2}, {front_wing, M, M, M, 0, 0}, {front_wing, L, M, M, 2, 2}, {front_wing, L, M, M, 0, 0},
    {front_wing, L, M, M, 0, 2}, {front_wing, L, M, M, 2, 0}, {front_wing, M, M, M, 2, 0}, {front_wing, M, M, M, 0, 2},
    {front_wing, H, M, M, 0, 0}, {front_wing, M, M, M, 2, 2}, {front_wing, H, M, M, 0, 2}, {front_wing, H, M, M, 2, 0},
    // Hutze01..15: height, air intake in three bands, stabilizing; width where it decides.
    {hood, M, L, L, 0, 2}, {hood, M, M, H, 0, 2}, {hood, M, M, H, 2, 2}, {hood, M, H, L, 2, 2}, {hood, M, M, H, 1, 2},
    {hood, M, M, L, 1, 2}, {hood, M, L, L, 2, 2}, {hood, M, M, L, 1, 0}, {hood, M, M, L, 0, 0}, {hood, M, L, H, 1, 0},
    {hood, M, M, H, 0, 0}, {hood, M, M, L, 2, 0}, {hood, M, M, H, 2, 0}, {hood, M, H, H, 1, 0}, {hood, M, H, L, 0, 2},
    // Boden01..03: width by thirds.
    {ground_plate, M, M, M, 0, 0}, {ground_plate, M, 90, M, 0, 0}, {ground_plate, M, 10, M, 0, 0},
    // TANK01..05: volume.
    {fuel_tank, 90, 90, 90, 0, 0}, {fuel_tank, 70, 70, 70, 0, 0}, {fuel_tank, 10, 10, 10, 0, 0},
    {fuel_tank, 30, 30, 30, 0, 0}, {fuel_tank, M, M, M, 0, 0},
    // Nase01..07: raised by the attribute, canards by stabilizing in three bands.
    {nose, M, M, M, 2, 0}, {nose, M, M, M, 0, 2}, {nose, M, M, M, 0, 1}, {nose, M, L, M, 0, 0},
    {nose, M, M, M, 2, 2}, {nose, M, M, M, 2, 1}, {nose, M, H, M, 0, 0},
    // Heck01..04: volume.
    {rear, 10, 10, 10, 0, 0}, {rear, 90, 90, 90, 0, 0}, {rear, 63, 63, 63, 0, 0}, {rear, 37, 37, 37, 0, 0},
    // Seite01..08: width, air intake, stabilizing.
    {sides, M, L, M, 0, 0}, {sides, M, L, M, 0, 2}, {sides, M, H, M, 0, 0}, {sides, M, H, M, 0, 2},
    {sides, M, L, M, 2, 0}, {sides, M, L, M, 2, 2}, {sides, M, H, M, 2, 2}, {sides, M, H, M, 2, 0},
};

// The office's materials, lit through the ramps of its palette.
struct PartMaterials {
    std::vector<std::unique_ptr<k3d::Material>> list;
    k3d::Material *body, *carbon, *metal, *intake, *tank;
};

// Materials with more than one palette index are lit, with ambient 0.25 and diffuse 0.75 of the
// ramp. A range of 1 gives a flat colour, as for INTAKE. s.list owns each material, so the pointer
// returned stays valid as long as s does.
k3d::Material* add_material(PartMaterials& s, const char* name, uint8_t base, uint8_t range) {
    auto m = std::make_unique<k3d::Material>();
    m->name = name;
    m->index_base = base;
    m->index_range = range;
    if (range > 1) {
        m->flags = k3d::material_lit;
        m->ka = 0.25f;
        m->kd = 0.75f;
    }
    s.list.push_back(std::move(m));
    return s.list.back().get();
}

void build_part_materials(PartMaterials& s) {
    s.body = add_material(s, "BODY", 66, 14);
    s.carbon = add_material(s, "CARBON", 1, 13);
    s.metal = add_material(s, "METAL", 18, 13);
    s.intake = add_material(s, "INTAKE", 1, 1);
    s.tank = add_material(s, "TANK", 82, 13);
}

// The preview's depth steps are about 10 cm deep at its distance: details
// stand out further than that from the surface they sit on.
constexpr float kIntakeLip = 12.0f;

// Interpolates in millimetres and returns centimetres; for example, along(2000, 2400, 20) = (2000
// + 400 * 0.2) / 10 = 208.
float along(int lo, int hi, int percent) { return (lo + (hi - lo) * percent / 100.0f) / 10.0f; }

void build_part(k3d::Model& m, const PartSpec& p, const PartMaterials& mat) {
    const Range& r = kRanges[p.shape];
    // For Monoco01 (L, L, L): l = 208, w = (550 + 200 * 0.2) / 10 = 59, h = (570 + 100 * 0.2) / 10
    // = 59.
    const float l = along(r.l0, r.l1, p.l), w = along(r.w0, r.w1, p.w), h = along(r.h0, r.h1, p.h);
    const float hl = l / 2, hw = w / 2, hh = h / 2;
    switch (p.shape) {
    case monocoque:
        // Four sections whose first values run from -hl to hl, narrowing towards +Z, the car's
        // front, with a box on top at 30..52% of the height and a thin carbon box above and behind
        // it.
        kit3dgen::add_loft(m,
                           {{-hl, hw, hw * 0.84f, -hh, hh * 0.7f, 0.15f},
                            {-l * 0.15f, hw, hw * 0.9f, -hh, hh, 0.15f},
                            {l * 0.2f, hw * 0.92f, hw * 0.72f, -hh, h * 0.3f, 0.2f},
                            {hl, hw * 0.56f, hw * 0.4f, -hh, h * 0.05f, 0.3f}},
                           mat.body);
        kit3dgen::add_box(m, {-w * 0.2f, h * 0.3f, -l * 0.12f}, {w * 0.2f, h * 0.52f, l * 0.12f}, mat.intake);
        kit3dgen::add_box(m, {-w * 0.12f, hh * 0.9f, -l * 0.2f}, {w * 0.12f, hh + h * 0.25f, -l * 0.14f}, mat.carbon);
        break;
    case rear_wing: {
        // Element count follows the length thirds: L = 20 gives 1, M = 50 gives 2, H = 80 gives 3.
        const int elements = p.l < 35 ? 1 : p.l < 65 ? 2 : 3;
        // Two endplates, 2 units thick, at the outer edges in x.
        for (float x : {-hw, hw - 2}) kit3dgen::add_box(m, {x, -hh, -hl}, {x + 2, hh, hl}, mat.carbon);
        for (int i = 0; i < elements; ++i) {
            const float chord = l / elements;
            // Elements run from the +Z end backwards, one chord each, with a 5% gap at both ends,
            // and each sits 8% of the height above the one before.
            const float z0 = hl - (i + 1) * chord, y = hh * 0.55f + i * h * 0.08f;
            kit3dgen::add_box(m, {-hw + 2, y, z0 + chord * 0.05f}, {hw - 2, y + 3, z0 + chord * 0.95f}, mat.body);
        }
        // Attribute 2 adds a thin metal strip on top of the lowest element at its -Z edge.
        if (p.attribute == 2) kit3dgen::add_box(m, {-hw + 2, hh * 0.55f + 3, -hl}, {hw - 2, hh * 0.55f + 7, -hl + 2}, mat.metal);
        // A central metal post, 8 wide and 12 deep, from the bottom up to the lowest element.
        kit3dgen::add_box(m, {-4, -hh, -6}, {4, hh * 0.55f, 6}, mat.metal);
        break;
    }
    case front_wing:
        // The main plane lies at the bottom, 3 units thick, from -hl forward to 0.6 of hl.
        kit3dgen::add_box(m, {-hw, -hh, -hl}, {hw, -hh + 3, hl * 0.6f}, mat.body);
        if (p.attribute == 2) kit3dgen::add_box(m, {-hw + 3, -hh + 5, -hl}, {hw - 3, -hh + 8, -l * 0.1f}, mat.body);
        // With stabilizing 2 the endplates reach the full height and length; otherwise they stop
        // at y = 0 and at 0.3 of hl.
        for (float x : {-hw, hw - 3})
            kit3dgen::add_box(m, {x, -hh, -hl}, {x + 3, p.stabilizing == 2 ? hh : 0.0f, p.stabilizing == 2 ? hl : hl * 0.3f},
                              mat.carbon);
        // Two metal pillars, 4 wide at x -10..-6 and 6..10, rise from the plane to 90% of the half
        // height.
        for (float x : {-10.0f, 6.0f}) kit3dgen::add_box(m, {x, -hh + 3, -l * 0.1f}, {x + 4, hh * 0.9f, l * 0.1f}, mat.metal);
        break;
    case sides: {
        kit3dgen::add_loft(m,
                           {{-hl, hw * 0.6f, hw * 0.4f, -hh, -h * 0.1f, 0.2f},
                            {-l * 0.1f, hw, hw * 0.9f, -hh, h * 0.3f, 0.2f},
                            {l * 0.35f, hw, hw, -hh, hh, 0.15f},
                            {hl, hw, hw, -hh, hh, 0.15f}},
                           mat.body);
        // Attribute 2 widens the intake from 60% to 84% of the half width and drops its lower edge
        // from -10% to -35% of the height.
        const float iw = p.attribute == 2 ? 0.84f : 0.6f, iy0 = p.attribute == 2 ? -0.35f : -0.1f;
        // The intake starts 1 unit inside the front face and stands kIntakeLip out beyond it,
        // enough to clear the preview's depth steps.
        kit3dgen::add_box(m, {-hw * iw, h * iy0, hl - 1}, {hw * iw, h * 0.42f, hl + kIntakeLip}, mat.intake);
        if (p.stabilizing == 2) kit3dgen::add_box(m, {hw * 0.6f, hh, 0}, {hw * 0.72f, hh + h * 0.3f, l * 0.35f}, mat.carbon);
        break;
    }
    case hood: {
        kit3dgen::add_loft(m,
                           {{-hl, hw * 0.5f, hw * 0.3f, -hh, -h * 0.2f, 0.2f},
                            {0, hw * 0.9f, hw * 0.7f, -hh, h * 0.2f, 0.2f},
                            {l * 0.35f, hw, hw * 0.76f, -hh, hh, 0.2f},
                            {hl, hw, hw * 0.8f, -hh, hh * 0.9f, 0.2f}},
                           mat.body);
        // The half size of the intake grows with the attribute: 0.12, 0.21 or 0.30 of the width.
        // For Hutze03 (width M), w = (410 + 160 * 0.5) / 10 = 49, so ir ≈ 14.7.
        const float ir = (0.12f + 0.09f * p.attribute) * w;
        kit3dgen::add_box(m, {-ir, hh * 0.9f - ir * 1.3f, hl - 1}, {ir, hh * 0.9f - 2, hl + kIntakeLip}, mat.intake);
        // Stabilizing 2 adds a 2-wide fin along the centre line from the rear end to the middle.
        if (p.stabilizing == 2) kit3dgen::add_box(m, {-1, -h * 0.2f, -hl}, {1, hh + h * 0.25f, 0}, mat.carbon);
        break;
    }
    case ground_plate:
        // A 2.5-thick carbon floor, a body block on it, and four metal vanes at -0.3, -0.1, 0.1
        // and 0.3 of the width near the -Z end.
        kit3dgen::add_box(m, {-hw, -hh, -hl}, {hw, -hh + 2.5f, hl}, mat.carbon);
        kit3dgen::add_box(m, {-w * 0.25f, -hh + 2.5f, -l * 0.3f}, {w * 0.25f, hh, l * 0.4f}, mat.body);
        for (int i = 0; i < 4; ++i) {
            const float x = -w * 0.3f + i * w * 0.2f;
            kit3dgen::add_box(m, {x - 1, -hh + 2.5f, -hl}, {x + 1, -hh + h * 0.8f, -l * 0.38f}, mat.metal);
        }
        break;
    case rear:
        // The loft sits on a 4-unit carbon plate and stays within the inner third of the width; a
        // metal piece extends 8 units beyond the -Z end, between two side plates.
        kit3dgen::add_loft(m,
                           {{-hl, hw * 0.22f, hw * 0.12f, -hh + 4, -h * 0.1f, 0.2f},
                            {-l * 0.1f, hw * 0.28f, hw * 0.18f, -hh + 4, h * 0.25f, 0.2f},
                            {hl, hw * 0.34f, hw * 0.22f, -hh + 4, hh, 0.2f}},
                           mat.body);
        kit3dgen::add_box(m, {-hw, -hh, -hl}, {hw, -hh + 4, -l * 0.1f}, mat.carbon);
        kit3dgen::add_box(m, {-w * 0.1f, -hh + 4, -hl - 8}, {w * 0.1f, -h * 0.15f, -l * 0.2f}, mat.metal);
        for (float x : {-hw, hw - 3}) kit3dgen::add_box(m, {x, -hh + 4, -hl}, {x + 3, -h * 0.05f, -l * 0.2f}, mat.carbon);
        break;
    case fuel_tank:
        // Two equal sections make a straight rounded block; a small metal cap sits off-centre on
        // its top.
        kit3dgen::add_loft(m, {{-hl, hw, hw, -hh, hh, 0.25f}, {hl, hw, hw, -hh, hh, 0.25f}}, mat.tank);
        kit3dgen::add_box(m, {w * 0.22f, hh, -5}, {w * 0.34f, hh + 5, 5}, mat.metal);
        break;
    case nose: {
        const bool raised = p.attribute == 2;
        // A raised nose keeps its tip between 0 and 0.3 of the height instead of -hh..-0.2h; the
        // middle section is halfway between the root and the tip.
        const float tip0 = raised ? 0 : -hh, tip1 = raised ? h * 0.3f : -h * 0.2f;
        kit3dgen::add_loft(m,
                           {{-hl, hw, hw * 0.84f, -hh, hh, 0.2f},
                            {0, hw * 0.8f, hw * 0.64f, (tip0 - hh) / 2, (tip1 + hh) / 2, 0.25f},
                            {hl, hw * 0.36f, hw * 0.24f, tip0, tip1, 0.3f}},
                           mat.body);
        // stabilizing gives 0, 1 or 2 pairs of canards: the first reaches out 10 units at 5% of
        // the length, the second 16 units at 25%, mirrored on both sides.
        for (int i = 0; i < p.stabilizing; ++i) {
            const float reach = i == 0 ? 10.0f : 16.0f, z = l * (0.05f + 0.2f * i);
            for (float s : {-1.0f, 1.0f}) {
                const float x0 = s < 0 ? -hw * 0.7f - reach : hw * 0.7f, x1 = s < 0 ? -hw * 0.7f : hw * 0.7f + reach;
                kit3dgen::add_box(m, {x0, -h * 0.05f, z}, {x1, -h * 0.05f + 2, z + 10}, mat.carbon);
            }
        }
        break;
    }
    }
    // add_part_model_files reads model.centre and model.radius right after this call to scale the
    // part.
    k3d::prepare_model(m);
}

} // namespace part_models_local

void add_part_model_files(std::vector<ArchiveFile>& files) {
    using namespace part_models_local;
    PartMaterials mats;
    build_part_materials(mats);
    std::vector<const k3d::Material*> list;
    for (const auto& m : mats.list) list.push_back(m.get());
    // The one library that all part models share; scene_check checks every material that a part
    // names against it.
    files.push_back({"3D\\MODULE", "strecke.c8", kit3dgen::write_material_library(list)});

    // The preview's free view starts turned 45 degrees about Y and 45
    // degrees down; Camera01 and Light01 stand there.
    k3d::Matrix34 pivot = k3d::identity_matrix();
    // 182 angle units per degree, so 315 * 182 turns by 315 degrees, which is 45 degrees the other
    // way.
    k3d::post_rotate_y(pivot, static_cast<k3d::Angle>(45 * 182));
    k3d::pre_rotate_x(pivot, static_cast<k3d::Angle>(315 * 182));
    k3d::Matrix34 eye;
    // The eye starts kPartViewDistance out along Z and is combined with the pivot. Light and
    // camera share this transform, so each part is lit from where it is seen.
    k3d::set_translate(eye, 0, 0, kPartViewDistance);
    k3d::post_multiply(eye, pivot);

    for (int i = 0; i < kPartModels; ++i) {
        const std::string name = kPartModelNames[i];
        k3d::Model model;
        model.name = name;
        build_part(model, kSpecs[i], mats);
        // Built in centimetres, shown to fill the panes.
        const float scale = kPartShownRadius / (k3d::length(model.centre) + model.radius);
        for (k3d::Vertex& v : model.vertices) v.p = {v.p.x * scale, v.p.y * scale, v.p.z * scale};
        // Prepared again so that the centre and radius written out match the scaled vertices.
        k3d::prepare_model(model);
        auto root = k3d::allocate_actor(k3d::ActorKind::none, name);
        auto part = k3d::allocate_actor(k3d::ActorKind::model, name);
        // The actor points at the local model, which both writers below use before it goes out of
        // scope at the end of the iteration.
        part->model = &model;
        k3d::add_actor(*root, std::move(part));
        auto light = k3d::allocate_actor(k3d::ActorKind::light, "Light01");
        light->t = eye;
        k3d::add_actor(*root, std::move(light));
        auto camera = k3d::allocate_actor(k3d::ActorKind::camera, "Camera01");
        camera->t = eye;
        camera->camera.field_of_view = 1729;
        // Near and far enclose the part, which lies within about 200 units of the origin seen from
        // 2500 away; the aspect is the pane's 240 x 204.
        camera->camera.near_distance = 10.0f;
        camera->camera.far_distance = 4000.0f;
        camera->camera.aspect = 240.0f / 204.0f;
        k3d::add_actor(*root, std::move(camera));
        files.push_back({"3D\\MODULE", name + ".MOD", kit3dgen::write_model_library({&model})});
        files.push_back({"3D\\MODULE", name + ".ACT", kit3dgen::write_actor_file({root.get()})});
    }
}
