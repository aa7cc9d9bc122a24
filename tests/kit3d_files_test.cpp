// The 3D kit's file readers: what the writers make reads back; truncated,
// inconsistent or foreign bytes give a clear error and no objects.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "kit3d/file_format.h"
#include "kit3d/readers.h"
#include "kit3d/registry.h"
#include "tools/kit3dgen/kit_writers.h"
#include "tools/kit3dgen/shapes.h"

namespace {

using k3d::Actor;
using k3d::ActorKind;
using writers::Bytes;

// A small library of each kind, with every field set.
struct Fixture {
    // A 5 by 3 indexed texture, small enough that its 15 texels can be compared whole after a read
    // back.
    std::unique_ptr<k3d::PixelMap> tex = k3d::allocate_pixel_map(k3d::pixel_index8, 5, 3);
    // Shade table sized as 256 colours across by k3d::shade_rows rows; only its name reaches the
    // material file.
    std::unique_ptr<k3d::PixelMap> shade = k3d::allocate_pixel_map(k3d::pixel_index8, 256, k3d::shade_rows);
    k3d::Material paint, white;
    k3d::Model car, cone;
    // Root of the one actor tree the actor file holds; every other actor of the fixture hangs
    // below it.
    std::unique_ptr<Actor> tree = k3d::allocate_actor(ActorKind::none, "track");

    Fixture() {
        // Each texel gets i * 7 (0, 7, ..., 98 for the 15 texels), so all values differ and a
        // shifted or dropped byte changes the compared vector.
        for (size_t i = 0; i < tex->colour.size(); ++i) tex->colour[i] = static_cast<uint8_t>(i * 7);
        tex->name = "CAR_ABCD.8";
        shade->name = "shade.tab";
        paint.name = "WAGEN";
        paint.flags = k3d::material_perspective;
        paint.colour_map = tex.get();
        paint.shade_table = shade.get();
        // A non-zero entry off the identity, so the read back of map_transform is checked on a
        // value a default could not give.
        paint.map_transform[2][0] = 0.25f;
        white.name = "WHITE";
        // Two flags set together; the read back expects them to come back as the number 5.
        white.flags = k3d::material_lit | k3d::material_smooth;
        white.kd = 0.3f;
        white.ks = 0.5f;
        white.power = 30;
        white.index_base = 143;
        white.index_range = 5;
        car = kit3dgen::make_car_model("car");
        cone = kit3dgen::make_box("cone", {1, 2, 1}, &white);
        // The box's faces use white; giving face 3 the paint makes the cone name two materials,
        // which the model reader must list and index.
        cone.faces[3].material = &paint;
        // Tree built here: track holds Wagen01, Light01 and Camera03 in that order, and Wagen01
        // holds body.
        Actor* wagen = k3d::add_actor(*tree, k3d::allocate_actor(ActorKind::none, "Wagen01"));
        Actor* body = k3d::add_actor(*wagen, k3d::allocate_actor(ActorKind::model, "body"));
        body->model = &car;
        body->material = &paint;
        // Rotation then translation give body a full non-identity matrix, so the bitwise
        // comparison after reading back tests every entry.
        k3d::set_rotate_y(body->t, 1234);
        k3d::post_translate(body->t, 1, 2, 3);
        Actor* light = k3d::add_actor(*tree, k3d::allocate_actor(ActorKind::light, "Light01"));
        light->light.type = k3d::light_directional;
        Actor* cam = k3d::add_actor(*tree, k3d::allocate_actor(ActorKind::camera, "Camera03"));
        cam->camera.field_of_view = 3640;
        cam->camera.near_distance = 0.25f;
        cam->camera.far_distance = 350;
        cam->camera.aspect = 1.5f;
    }
    // Each writer call builds its bytes afresh from the fixture's current objects.
    Bytes map_file() const { return kit3dgen::write_pixel_map(*tex); }
    Bytes material_file() const { return kit3dgen::write_material_library({&paint, &white}); }
    Bytes model_file() const { return kit3dgen::write_model_library({&car, &cone}); }
    Bytes actor_file() const { return kit3dgen::write_actor_file({tree.get()}); }
};

TEST(Kit3dFiles, WhatTheWritersMakeReadsBack) {
    Fixture fx;
    std::unique_ptr<k3d::PixelMap> pm;
    const Bytes m = fx.map_file();
    // Readers report success with an empty message; anything else is the error text.
    ASSERT_EQ(k3d::read_pixel_map(m.data(), m.size(), pm), "");
    EXPECT_EQ(pm->name, "CAR_ABCD.8");
    EXPECT_EQ(pm->width, 5);
    // The stride read back equals the width: rows are stored without padding.
    EXPECT_EQ(pm->stride, 5);
    EXPECT_EQ(pm->colour, fx.tex->colour);

    std::vector<k3d::MaterialEntry> mats;
    const Bytes mt = fx.material_file();
    ASSERT_EQ(k3d::read_material_library(mt.data(), mt.size(), mats), "");
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(mats[0].texture_name, "CAR_ABCD.8");
    EXPECT_EQ(mats[0].shade_name, "shade.tab");
    EXPECT_EQ(mats[0].material.map_transform[2][0], 0.25f);
    // white's material_lit | material_smooth, as the number the test expects.
    EXPECT_EQ(mats[1].material.flags, 5u);
    EXPECT_EQ(mats[1].material.index_base, 143);
    EXPECT_EQ(mats[1].material.index_range, 5);
    EXPECT_EQ(mats[1].material.power, 30);
    EXPECT_EQ(mats[1].texture_name, "");

    std::vector<k3d::ModelEntry> models;
    const Bytes md = fx.model_file();
    ASSERT_EQ(k3d::read_model_library(md.data(), md.size(), models), "");
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0].model.faces.size(), fx.car.faces.size());
    // The car's faces carry no material pointer, so its model entry names no material at all.
    EXPECT_TRUE(models[0].material_names.empty()) << "the car's faces name no material";
    EXPECT_EQ(models[1].material_names, (std::vector<std::string>{"WHITE", "WAGEN"}));
    // face_materials holds indices into material_names: face 3 was given paint, so index 1
    // ("WAGEN"); face 0 keeps white, index 0.
    EXPECT_EQ(models[1].face_materials[3], 1);
    EXPECT_EQ(models[1].face_materials[0], 0);

    std::vector<std::unique_ptr<Actor>> trees;
    std::vector<k3d::ActorNames> names;
    const Bytes ac = fx.actor_file();
    ASSERT_EQ(k3d::read_actor_file(ac.data(), ac.size(), trees, &names), "");
    ASSERT_EQ(trees.size(), 1u);
    // The search is expected to ignore case: the actor is named "body" but looked up as "BODY",
    // and "Camera03" as "camera03".
    Actor* body = k3d::search_actor(*trees[0], "BODY");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->parent->name, "Wagen01");
    // children[0]->children[0] is the fixture's body under Wagen01; the transform must survive
    // writing and reading bit for bit.
    EXPECT_EQ(std::memcmp(&body->t, &fx.tree->children[0]->children[0]->t, sizeof body->t), 0);
    Actor* cam = k3d::search_actor(*trees[0], "camera03");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->kind, ActorKind::camera);
    EXPECT_EQ(cam->camera.field_of_view, 3640);
    EXPECT_EQ(cam->camera.far_distance, 350);
    // Children keep their written order: the root's second child is Light01.
    EXPECT_EQ(trees[0]->children[1]->kind, ActorKind::light);
    // One name record per actor in depth-first order: track, Wagen01, body, Light01, Camera03, so
    // index 2 is body.
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[2].actor, body);
    EXPECT_EQ(names[2].model, "car");
    EXPECT_EQ(names[2].material, "WAGEN");
}

// Every reader on raw bytes, as a fuzz target would call it; true when it
// accepted them.
const std::vector<std::pair<const char*, std::function<bool(const Bytes&)>>> g_readers = {
    {"pixel map",
     [](const Bytes& b) {
         std::unique_ptr<k3d::PixelMap> pm;
         const bool ok = k3d::read_pixel_map(b.data(), b.size(), pm).empty();
         // The pixel map reader must give a map exactly when it reports success.
         EXPECT_EQ(ok, pm != nullptr);
         return ok;
     }},
    {"materials",
     [](const Bytes& b) {
         std::vector<k3d::MaterialEntry> out;
         const bool ok = k3d::read_material_library(b.data(), b.size(), out).empty();
         if (!ok) {
             // A refused file leaves nothing behind: no partly read objects in the output.
             EXPECT_TRUE(out.empty());
         }
         return ok;
     }},
    {"models",
     [](const Bytes& b) {
         std::vector<k3d::ModelEntry> out;
         const bool ok = k3d::read_model_library(b.data(), b.size(), out).empty();
         if (!ok) {
             EXPECT_TRUE(out.empty());
         }
         return ok;
     }},
    {"actors",
     [](const Bytes& b) {
         std::vector<std::unique_ptr<Actor>> out;
         const bool ok = k3d::read_actor_file(b.data(), b.size(), out, nullptr).empty();
         if (!ok) {
             EXPECT_TRUE(out.empty());
         }
         return ok;
     }},
};

// g_readers and the files array share one order, so reader r is given file r.
TEST(Kit3dFiles, EveryTruncationIsRefused) {
    Fixture fx;
    const Bytes files[] = {fx.map_file(), fx.material_file(), fx.model_file(), fx.actor_file()};
    for (size_t r = 0; r < g_readers.size(); ++r) {
        // The whole file must still be accepted, or the refusals below would prove nothing.
        ASSERT_TRUE(g_readers[r].second(files[r])) << g_readers[r].first;
        // Every strict prefix, the empty one at n == 0 included, must be refused.
        for (size_t n = 0; n < files[r].size(); ++n) {
            const Bytes cut(files[r].begin(), files[r].begin() + static_cast<ptrdiff_t>(n));
            EXPECT_FALSE(g_readers[r].second(cut)) << g_readers[r].first << " cut to " << n << " bytes";
        }
    }
}

TEST(Kit3dFiles, CorruptBytesAnywhereAreRefusedOrReadSafely) {
    Fixture fx;
    const Bytes files[] = {fx.map_file(), fx.material_file(), fx.model_file(), fx.actor_file()};
    // One copy of each file of exactly its size, each byte corrupted in
    // turn and put back (a fresh copy per byte only cost time).
    for (size_t r = 0; r < g_readers.size(); ++r) {
        // One copy mutated in place: each loop step corrupts one byte and restores it before
        // moving on.
        Bytes b = files[r];
        for (size_t at = 0; at < b.size(); ++at) {
            for (uint8_t value : {uint8_t{0xFF}, uint8_t{0x80}, uint8_t{0x00}}) {
                b[at] = value;
                // The outcome is not checked here; the lambdas still check that a refusal leaves
                // their outputs empty.
                g_readers[r].second(b);   // under the sanitizers: no overrun, no leak
            }
            // Putting the original byte back keeps every later position a single corruption of an
            // otherwise valid file.
            b[at] = files[r][at];
        }
    }
    // What the model reader accepts always has faces on existing vertices.
    const Bytes b = fx.model_file();
    Bytes c = b;
    for (size_t at = 0; at < b.size(); ++at) {
        // Flipping the lowest bit gives small changes to counts and indices that stay plausible,
        // unlike the large values above.
        c[at] = b[at] ^ 0x01;
        std::vector<k3d::ModelEntry> out;
        const bool accepted = k3d::read_model_library(c.data(), c.size(), out).empty();
        // Restored at once, before continue or any failing assertion can skip it.
        c[at] = b[at];
        if (!accepted) continue;
        for (const auto& e : out) {
            for (const k3d::Face& f : e.model.faces) {
                // Face indices are checked against the vertex count of the model they belong to;
                // the offset is printed on failure.
                ASSERT_LT(std::max({f.a, f.b, f.c}), e.model.vertices.size()) << at;
            }
        }
    }
}

// Writes v little-endian: low byte at at, high byte at at + 1.
void put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// Little-endian 32-bit write, one byte per shift of 8.
void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// memcpy copies the float's bit pattern without aliasing it through a pointer cast, then stores it
// little-endian.
void put_float(Bytes& b, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    put32(b, at, bits);
}

TEST(Kit3dFiles, InconsistentFilesAreRefusedWithAMessage) {
    Fixture fx;
    // Offsets into the second model of the model file (the box "cone").
    const size_t car_size = k3d::model_header_size + fx.car.vertices.size() * k3d::model_vertex_size +
                            fx.car.faces.size() * k3d::model_face_size;
    // Start of the cone's record: past the file header, four more bytes, and the whole car.
    const size_t cone = k3d::file_header_size + 4 + car_size;
    // Start of the cone's face records: past its header, two name fields and all its vertex
    // records.
    const size_t cone_faces = cone + k3d::model_header_size + 2 * k3d::name_field_size +
                              fx.cone.vertices.size() * k3d::model_vertex_size;
    // First actor record, the root track, at the same distance from the file start as the first
    // model.
    const size_t actor0 = k3d::file_header_size + 4;
    // reader selects the call in the loop below (0 pixel map, 1 materials, 2 models, 3 actors);
    // message_part need only appear inside the error text.
    struct Case {
        const char* what;
        size_t reader;
        std::function<Bytes(const Fixture&)> make;
        const char* message_part;
    };
    const std::vector<Case> cases = {
        {"wrong magic", 0, [](const Fixture& f) { Bytes b = f.map_file(); b[0] = 'X'; return b; }, "not a pixel map"},
        {"newer version", 1, [](const Fixture& f) { Bytes b = f.material_file(); put16(b, 4, 2); return b; },
         "version"},
        {"depth map type", 0, [](const Fixture& f) { Bytes b = f.map_file(); put16(b, 8, 11); return b; }, "type 11"},
        {"unterminated map name", 0,
         [](const Fixture& f) { Bytes b = f.map_file(); std::memset(&b[16], 'A', 32); return b; }, "unterminated"},
        {"material count too large", 1,
         [](const Fixture& f) { Bytes b = f.material_file(); put32(b, 8, 3); return b; }, "count"},
        {"colour range beyond the palette", 1,
         [](const Fixture& f) { Bytes b = f.material_file(); b[12 + 144 + 52 + 1] = 120; return b; },
         "colour range"},
        {"power not a number", 1,
         [](const Fixture& f) { Bytes b = f.material_file(); put32(b, 12 + 48, 0x7FC00000u); return b; },
         "(WAGEN): a power outside 0..1000"},
        // Finite numbers the renderer's sums and products cannot take.
        {"map transform near -1.7e38", 1,
         [](const Fixture& f) { Bytes b = f.material_file(); put_float(b, 12 + 144 + 120 + 8, -1.7e38f); return b; },
         "(WHITE): a map transform value beyond +-1000000"},
        {"negative diffuse factor", 1,
         [](const Fixture& f) { Bytes b = f.material_file(); put_float(b, 12 + 40, -0.5f); return b; },
         "a light factor outside 0..16"},
        {"vertex at 1e34", 2,
         [cone](const Fixture& f) {
             Bytes b = f.model_file();
             // The second float of vertex 1's record is set to 1e34, so the message names vertex
             // 1.
             put_float(b, cone + k3d::model_header_size + 2 * k3d::name_field_size + k3d::model_vertex_size + 4, 1e34f);
             return b;
         },
         "model 1 (cone): vertex 1 lies beyond +-1000000"},
        {"texture coordinate not a number", 2,
         [cone](const Fixture& f) {
             Bytes b = f.model_file();
             // A quiet NaN 12 bytes into vertex 0's record; the reader reports it as vertex 0
             // lying beyond the range.
             put32(b, cone + k3d::model_header_size + 2 * k3d::name_field_size + 12, 0x7FC00000u);
             return b;
         },
         "vertex 0 lies beyond"},
        {"matrix entry of 1e34", 3,
         [actor0](const Fixture& f) { Bytes b = f.actor_file(); put_float(b, actor0 + 36 + 4 * 9, 1e34f); return b; },
         "track: a matrix value beyond +-1000000"},
        {"camera far plane behind the eye", 3,
         [actor0](const Fixture& f) {
             Bytes b = f.actor_file();
             // Index 4 is the fifth record in depth-first order, Camera03; the test writes -350
             // into the field it calls the far plane.
             put_float(b, actor0 + 4 * k3d::actor_record_size + 156, -350.0f);
             return b;
         },
         "Camera03: a camera value outside 0..1000000"},
        {"vertex count beyond the end", 2,
         [cone](const Fixture& f) { Bytes b = f.model_file(); put32(b, cone + 36, 60000); return b; }, "counts"},
        {"face names a missing vertex", 2,
         [cone_faces](const Fixture& f) { Bytes b = f.model_file(); put16(b, cone_faces + 2, 24); return b; },
         "missing vertex"},
        {"face names a missing material", 2,
         [cone_faces](const Fixture& f) { Bytes b = f.model_file(); put16(b, cone_faces + 6, 2); return b; },
         "missing material"},
        {"unknown actor kind", 3,
         [actor0](const Fixture& f) { Bytes b = f.actor_file(); b[actor0] = 9; return b; }, "kind"},
        {"more children than the file holds", 3,
         [actor0](const Fixture& f) { Bytes b = f.actor_file(); put16(b, actor0 + 2, 1000); return b; }, "children"},
        {"tree count too large", 3, [](const Fixture& f) { Bytes b = f.actor_file(); put32(b, 8, 1000); return b; },
         "count beyond"},
    };
    for (const Case& c : cases) {
        // Each case gets fresh bytes from the fixture, so one case's change never reaches another.
        const Bytes b = c.make(fx);
        std::string message;
        if (c.reader == 0) {
            std::unique_ptr<k3d::PixelMap> pm;
            message = k3d::read_pixel_map(b.data(), b.size(), pm);
        } else if (c.reader == 1) {
            std::vector<k3d::MaterialEntry> out;
            message = k3d::read_material_library(b.data(), b.size(), out);
        } else if (c.reader == 2) {
            std::vector<k3d::ModelEntry> out;
            message = k3d::read_model_library(b.data(), b.size(), out);
        } else {
            std::vector<std::unique_ptr<Actor>> out;
            message = k3d::read_actor_file(b.data(), b.size(), out, nullptr);
        }
        // On failure the case and the full message are printed, showing which check answered
        // instead.
        EXPECT_NE(message.find(c.message_part), std::string::npos) << c.what << ": \"" << message << "\"";
    }
}

TEST(Kit3dFiles, DeepChainsAreRefusedNotRecursedWithoutEnd) {
    // 200 actors each the only child of the one before.
    std::unique_ptr<Actor> root = k3d::allocate_actor(ActorKind::none, "a");
    Actor* last = root.get();
    // Each new actor becomes the parent of the next, so the chain is 201 actors deep counting the
    // root.
    for (int i = 0; i < 200; ++i) last = k3d::add_actor(*last, k3d::allocate_actor(ActorKind::none, "a"));
    // The writer accepts the chain; only the reader applies the depth limit tested below.
    const Bytes b = kit3dgen::write_actor_file({root.get()});
    std::vector<std::unique_ptr<Actor>> out;
    EXPECT_NE(k3d::read_actor_file(b.data(), b.size(), out, nullptr).find("deeper"), std::string::npos);
    // The refusal leaves no partial tree behind.
    EXPECT_TRUE(out.empty());
}

TEST(Kit3dFiles, LoadingResolvesNamesThroughRegistriesAndHooks) {
    Fixture fx;
    // Clears the registries first so maps or materials left by earlier code cannot answer the
    // lookups below.
    k3d::reset_kit();
    // The texture comes from the hook (which registers it); the shade table
    // is registered; a second material load finds the texture registered.
    int hook_calls = 0;
    k3d::g_map_find_hook = [&](const std::string& name) -> k3d::PixelMap* {
        ++hook_calls;
        // Declines any name not starting with "CAR"; the texture is registered on its first
        // request.
        if (name.rfind("CAR", 0) != 0) return nullptr;
        return k3d::g_maps.add(fx.tex.get());
    };
    // The shade table is registered up front, so finding it needs no hook.
    k3d::g_tables.add(fx.shade.get());
    std::vector<std::unique_ptr<k3d::Material>> mats;
    const Bytes mt = fx.material_file();
    // The third argument caps how many materials are loaded.
    ASSERT_EQ(k3d::load_materials(mt.data(), mt.size(), 200, mats), "");
    EXPECT_EQ(mats[0]->colour_map, fx.tex.get());
    EXPECT_EQ(mats[0]->shade_table, fx.shade.get());
    // A cap of 1 loads only WAGEN; mats ends with just that entry, which the model load below
    // resolves against.
    ASSERT_EQ(k3d::load_materials(mt.data(), mt.size(), 1, mats), "");
    EXPECT_EQ(mats.size(), 1u) << "at most the asked number";
    // Only the first load asked the hook; the second found the texture in g_maps, and WHITE has no
    // texture to look up.
    EXPECT_EQ(hook_calls, 1);
    // Registered maps are expected to be found whatever the case of the name.
    EXPECT_EQ(k3d::find_map("car_abcd.8"), fx.tex.get());
    EXPECT_EQ(k3d::find_map("TREE.8"), nullptr) << "the hook declines";
    // The loaded materials must be registered before loading models, which resolve face material
    // names through g_materials.
    for (auto& m : mats) k3d::g_materials.add(m.get());
    std::vector<std::unique_ptr<k3d::Material>> keep;
    ASSERT_EQ(k3d::load_materials(mt.data(), mt.size(), 200, keep), "");
    // Only keep[1], WHITE, is registered from the third load, so WAGEN still resolves to mats[0].
    k3d::g_materials.add(keep[1].get());

    std::vector<std::unique_ptr<k3d::Model>> models;
    const Bytes md = fx.model_file();
    ASSERT_EQ(k3d::load_models(md.data(), md.size(), 400, models), "");
    EXPECT_EQ(models[1]->faces[3].material, mats[0].get());
    EXPECT_EQ(models[1]->faces[0].material, keep[1].get());
    // The car's faces name no material and stay null.
    EXPECT_EQ(models[0]->faces[0].material, nullptr);
    // The car's radius is computed while loading, not read from the file.
    EXPECT_GT(models[0]->radius, 2.0f) << "bounds computed on load";
    for (auto& m : models) k3d::g_models.add(m.get());

    std::vector<std::unique_ptr<Actor>> trees;
    const Bytes ac = fx.actor_file();
    // One tree asked for and one in the file; body's model and material names resolve through the
    // registries filled above.
    ASSERT_EQ(k3d::load_actors(ac.data(), ac.size(), 1, trees), "");
    Actor* body = k3d::search_actor(*trees[0], "body");
    EXPECT_EQ(body->model, models[0].get());
    EXPECT_EQ(body->material, mats[0].get());
    // After the reset the texture registered by the hook can no longer be found.
    k3d::reset_kit();
    EXPECT_EQ(k3d::find_map("CAR_ABCD.8"), nullptr);
}

} // namespace
