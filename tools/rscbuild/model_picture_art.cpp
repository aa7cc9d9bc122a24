// The design office's model pictures: each of the part models rendered from
// its own camera (the free view's start) into a small frame, the camera
// narrowed so that the part fills it. Frame = model index + 1.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit3d/math3d.h"
#include "kit3d/readers.h"
#include "kit3d/registry.h"
#include "kit3d/render.h"
#include "tools/rscbuild/art.h"
#include "tools/scenegen/archive_writer.h"
#include "tools/scenegen/part_models.h"

namespace model_picture_art_local {

// Every frame is 50 by 51 pixels, and render_model_picture sets the camera's aspect from this
// pair.
constexpr int kPictureWidth = 50, kPictureHeight = 51;
constexpr uint8_t kBackdrop = 35;   // the preview's blue

// Returns the data of the first file with exactly that name, so the reference stays valid only
// while the files vector is unchanged; a missing name throws rather than yielding empty bytes.
const std::vector<uint8_t>& file_bytes(const std::vector<ArchiveFile>& files, const std::string& name) {
    for (const ArchiveFile& f : files)
        if (f.name == name) return f.data;
    throw std::runtime_error("model pictures: no part file " + name);
}

// Runs inside part_model_pictures after the materials are registered; it adds the models to the
// global registry for the render and takes them out again before returning.
ModelPicture render_model_picture(const std::vector<ArchiveFile>& files, const char* name) {
    std::vector<std::unique_ptr<k3d::Model>> models;
    std::vector<std::unique_ptr<k3d::Actor>> trees;
    const std::vector<uint8_t>& mod = file_bytes(files, std::string(name) + ".MOD");
    const std::vector<uint8_t>& act = file_bytes(files, std::string(name) + ".ACT");
    std::string error = k3d::load_models(mod.data(), mod.size(), 40, models);
    if (error.empty()) {
        for (auto& m : models) k3d::g_models.add(m.get());
        error = k3d::load_actors(act.data(), act.size(), 1, trees);
    }
    // An empty actor list also throws, with an empty error text after the name.
    if (!error.empty() || trees.empty()) throw std::runtime_error(std::string("model pictures: ") + name + ": " + error);
    k3d::Actor& world = *trees.front();
    k3d::Actor* light = k3d::search_actor(world, "Light01");
    k3d::Actor* camera = k3d::search_actor(world, "Camera01");
    if (!light || !camera) throw std::runtime_error(std::string("model pictures: ") + name + ": no light or camera");
    k3d::enable_light(*light);
    float reach = 1;
    // Reach is the farthest extent of any model from the origin, the centre's distance plus the
    // radius, and never below 1; a model centred 3 units out with radius 2 gives 5.
    for (const auto& m : models) reach = std::max(reach, k3d::length(m->centre) + m->radius);
    camera->camera.aspect = static_cast<float>(kPictureWidth) / kPictureHeight;
    // The half angle leaves a 5% margin around the reach as seen from the view distance.
    const double half = std::atan(reach * 1.05 / kPartViewDistance);
    // Converts the full angle from radians to 65536ths of a turn: a half angle of 0.25 gives 0.5 /
    // 6.2832 × 65536, rounded to 5215.
    camera->camera.field_of_view = static_cast<k3d::Angle>(std::lround(2 * half / (2 * 3.14159265358979) * 65536));
    auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, kPictureWidth, kPictureHeight);
    auto depth = k3d::match_depth_map(*colour);
    k3d::fill_pixel_map(*colour, kBackdrop);
    k3d::fill_pixel_map(*depth, k3d::depth_far);
    k3d::render_scene(world, *camera, *colour, *depth);
    k3d::disable_light(*light);
    for (auto& m : models) k3d::g_models.remove(m.get());
    ModelPicture out{art::make_canvas(kPictureWidth, kPictureHeight), std::vector<uint8_t>(colour->colour.size())};
    for (size_t i = 0; i < out.picture.pixels.size(); ++i) {
        // Colour index 0 becomes 1, so no pixel of the picture is 0.
        out.picture.pixels[i] = colour->colour[i] == 0 ? 1 : colour->colour[i];
        // A pixel counts as drawn when the render wrote its depth, whatever colour it got.
        out.drawn[i] = depth->depth[i] != k3d::depth_far;
    }
    return out;
}

} // namespace model_picture_art_local

const std::vector<ModelPicture>& part_model_pictures() {
    using namespace model_picture_art_local;
    // Rendered once a run: the design office's pictures and the part icons
    // share them.
    static std::vector<ModelPicture> pictures;
    // The cached list is reused on each call after the first.
    if (!pictures.empty()) return pictures;
    std::vector<ArchiveFile> files;
    add_part_model_files(files);
    // Resetting before and after keeps the global registries from holding this run's materials and
    // models.
    k3d::reset_kit();
    const std::vector<uint8_t>& lib = file_bytes(files, "strecke.c8");
    std::vector<std::unique_ptr<k3d::Material>> materials;
    const std::string error = k3d::load_materials(lib.data(), lib.size(), 200, materials);
    if (!error.empty()) throw std::runtime_error("model pictures: strecke.c8: " + error);
    for (auto& m : materials) k3d::g_materials.add(m.get());
    // Pictures follow the order of kPartModelNames, so frame = model index + 1.
    for (const char* name : kPartModelNames) pictures.push_back(render_model_picture(files, name));
    k3d::reset_kit();
    return pictures;
}

writers::Bytes make_model_pictures(size_t budget) {
    std::vector<art::Canvas> frames;
    for (const ModelPicture& m : part_model_pictures()) frames.push_back(m.picture);
    writers::Bytes b = raw_set(frames);
    // Throws instead of truncating when the encoded set exceeds its budget.
    if (b.size() > budget)
        throw std::runtime_error("the model pictures need " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
