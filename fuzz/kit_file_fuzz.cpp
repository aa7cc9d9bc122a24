// The 3D kit's readers: the input is one kit file (the first byte picks the
// reader: pixel map, material library, model library or actor file), read
// as the race scene reads it and then drawn in one frame, lit and in each
// span kind, with whatever the file gave in place of the target's own
// textured quad:
// - a pixel map is the quad's texture and its shade table;
// - each material (up to 8) dresses the quad, textures and shade tables
//   found as the file names them;
// - each model (up to 8) stands before a camera that its size places, its
//   unnamed faces once in a lit perspective texture, once in a smooth ramp;
// - an actor tree gets the quad as every actor's model and is drawn through
//   its first camera, else the target's.
// A refusal is a handled input; what a reader takes must draw without a
// fault.
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "kit3d/readers.h"
#include "kit3d/registry.h"
#include "kit3d/render.h"

// A named namespace rather than an anonymous one: the kit's names are used
// unqualified here, and the replay program compiles this file in one batch
// with other targets, where a file-scope using-directive would reach them.
namespace kit_file_target {

using namespace k3d;

constexpr size_t kMaxDrawn = 8;

struct Stage {
    std::unique_ptr<PixelMap> texture = allocate_pixel_map(pixel_index8, 16, 8);
    std::unique_ptr<PixelMap> shade = allocate_pixel_map(pixel_index8, 256, shade_rows);
    std::unique_ptr<PixelMap> colour = allocate_pixel_map(pixel_index8, 96, 60);
    std::unique_ptr<PixelMap> depth = match_depth_map(*colour);
    Material lit_texture, smooth;
    Model quad;
    std::unique_ptr<Actor> world = allocate_actor(ActorKind::none, "world");
    std::unique_ptr<Actor> camera = allocate_actor(ActorKind::camera, "camera");
    Actor* light = nullptr;

    Stage() {
        for (size_t i = 0; i < texture->colour.size(); ++i) texture->colour[i] = static_cast<uint8_t>(i * 37 + 1);
        for (size_t i = 0; i < shade->colour.size(); ++i) shade->colour[i] = static_cast<uint8_t>(i);
        texture->name = "quad.8";
        shade->name = "shade.tab";
        lit_texture.name = "LIT";
        lit_texture.flags = material_lit | material_perspective;
        lit_texture.kd = 0.7f;
        lit_texture.ks = 0.3f;
        lit_texture.colour_map = texture.get();
        lit_texture.shade_table = shade.get();
        smooth.name = "SMOOTH";
        smooth.flags = material_lit | material_smooth;
        smooth.kd = 0.5f;
        smooth.ks = 0.5f;
        smooth.index_base = 100;
        smooth.index_range = 8;
        quad.name = "quad";
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const float xy[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) quad.vertices.push_back({{xy[i][0], xy[i][1], 0}, uv[i][0], uv[i][1], {}});
        quad.faces.push_back({0, 1, 2, nullptr, 0, {}});
        quad.faces.push_back({0, 2, 3, nullptr, 0, {}});
        prepare_model(quad);
        light = add_actor(*world, allocate_actor(ActorKind::light, "light"));
        set_rotate_x(light->t, 60000);
        enable_light(*light);
        camera->camera.near_distance = 0.1f;
        camera->camera.far_distance = 100.0f;
        set_translate(camera->t, 0.3f, 0.2f, 3.0f);
    }

    // One frame of the scene through the eye, and a pick at its centre.
    void draw(Actor& scene, const Actor& eye) {
        fill_pixel_map(*colour, 0);
        fill_pixel_map(*depth, depth_far);
        render_scene(scene, eye, *colour, *depth);
        pick_actor(scene, eye, colour->width, colour->height, colour->width / 2, colour->height / 2);
    }

    Actor* add_model(Actor& parent, Model* model, Material* material) {
        Actor* a = add_actor(parent, allocate_actor(ActorKind::model));
        a->model = model;
        a->material = material;
        return a;
    }

    void clear_world() {
        while (world->children.size() > 1) remove_actor(*world->children.back());
    }
};

Stage& stage() {
    static Stage s;
    return s;
}

void draw_pixel_map(Stage& s, const uint8_t* data, size_t size) {
    std::unique_ptr<PixelMap> map;
    if (!read_pixel_map(data, size, map).empty()) return;
    Material m = s.lit_texture;
    m.colour_map = map.get();
    m.shade_table = map.get();
    s.add_model(*s.world, &s.quad, &m);
    s.draw(*s.world, *s.camera);
    m.flags &= ~material_perspective;
    s.draw(*s.world, *s.camera);
    s.clear_world();
}

void draw_materials(Stage& s, const uint8_t* data, size_t size) {
    std::vector<std::unique_ptr<Material>> materials;
    if (!load_materials(data, size, kMaxDrawn, materials).empty()) return;
    for (auto& m : materials) {
        s.add_model(*s.world, &s.quad, m.get());
        s.draw(*s.world, *s.camera);
        s.clear_world();
    }
}

void draw_models(Stage& s, const uint8_t* data, size_t size) {
    std::vector<std::unique_ptr<Model>> models;
    if (!load_models(data, size, kMaxDrawn, models).empty()) return;
    for (auto& model : models) {
        for (Material* m : {&s.lit_texture, &s.smooth}) {
            s.add_model(*s.world, model.get(), m);
            // The camera before the model, as far off as its size asks.
            auto eye = allocate_actor(ActorKind::camera);
            eye->camera.near_distance = 0.1f;
            eye->camera.far_distance = 4 * model->radius + 10;
            set_translate(eye->t, model->centre.x, model->centre.y, model->centre.z + 2 * model->radius + 1);
            s.draw(*s.world, *eye);
            s.clear_world();
        }
    }
}

void draw_actors(Stage& s, const uint8_t* data, size_t size) {
    std::vector<std::unique_ptr<Actor>> trees;
    std::vector<ActorNames> names;
    if (!read_actor_file(data, size, trees, &names).empty()) return;
    for (const ActorNames& n : names) {
        n.actor->model = &s.quad;
        n.actor->material = n.actor->kind == ActorKind::light ? nullptr : &s.lit_texture;
        if (n.actor->kind == ActorKind::light) enable_light(*n.actor);
    }
    for (size_t i = 0; i < trees.size() && i < kMaxDrawn; ++i) {
        Actor* tree = add_actor(*s.world, std::move(trees[i]));
        Actor* eye = nullptr;
        walk_actors(*tree, [&](Actor& a) {
            if (!eye && a.kind == ActorKind::camera) eye = &a;
        });
        s.draw(*s.world, eye ? *eye : *s.camera);
        s.clear_world();
    }
}

} // namespace kit_file_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kit_file_target;
    if (size == 0) return 0;
    Stage& s = stage();
    reset_kit();
    // Every texture or shade table a material names is the stage's own.
    g_map_find_hook = [&s](const std::string&) { return s.texture.get(); };
    g_table_find_hook = [&s](const std::string&) { return s.shade.get(); };
    g_materials.add(&s.lit_texture);
    switch (data[0] % 4) {
    case 0: draw_pixel_map(s, data + 1, size - 1); break;
    case 1: draw_materials(s, data + 1, size - 1); break;
    case 2: draw_models(s, data + 1, size - 1); break;
    default: draw_actors(s, data + 1, size - 1); break;
    }
    reset_kit();
    return 0;
}
