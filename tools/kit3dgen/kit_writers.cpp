/*
 * Serialises kit3d pixel maps, material libraries, model libraries and actor trees into byte
 * buffers. Each writer starts with append_header, then its count or size fields, then records
 * built from shared helpers: fixed-width name fields, floats written as their raw 32-bit patterns,
 * and zero padding. Objects refer to one another only by name. Actors name their model and
 * material, materials name their colour map and shade table, and models name their materials, so a
 * reader must match these names across files.
 */
#include "tools/kit3dgen/kit_writers.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kit3d/file_format.h"

namespace kit3dgen {

using writers::append_le16;
using writers::append_le32;
using writers::Bytes;

namespace kit_writers_local {

// Every file starts with its 4-byte magic, the kit file version and a zero 16-bit word.
void append_header(Bytes& out, const char magic[4]) {
    writers::append_bytes(out, reinterpret_cast<const uint8_t*>(magic), 4);
    append_le16(out, k3d::kit_file_version);
    append_le16(out, 0);
}

void append_name(Bytes& out, const std::string& name) {
    uint8_t field[k3d::name_field_size] = {};
    // At most name_field_size - 1 bytes are copied into a zeroed field. Each name field therefore
    // has a fixed width and keeps a NUL terminator, and longer names are cut.
    std::memcpy(field, name.data(), std::min(name.size(), k3d::name_field_size - 1));
    writers::append_bytes(out, field, sizeof field);
}

void append_f32(Bytes& out, float f) {
    // memcpy moves the float's bit pattern into an integer without converting its value.
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    append_le32(out, bits);
}

void append_zeros(Bytes& out, size_t n) { out.insert(out.end(), n, 0); }

// Writes an actor and then its whole subtree, depth first with the parent before its children; the
// child count tells a reader how many subtrees follow.
void append_actor(Bytes& out, const k3d::Actor& a) {
    out.push_back(static_cast<uint8_t>(a.kind));
    out.push_back(0);
    append_le16(out, static_cast<uint16_t>(a.children.size()));
    append_name(out, a.name);
    for (const auto& row : a.t.m) {
        for (float v : row) append_f32(out, v);
    }
    // Model and material are stored by name, and an absent one is written as an empty name.
    append_name(out, a.model ? a.model->name : "");
    append_name(out, a.material ? a.material->name : "");
    // Each branch writes exactly 16 bytes, so every actor record has the same size before its
    // children: light 1 + 15, camera 1 + 1 + 2 + 4 + 4 + 4, and any other kind 16 zeros.
    if (a.kind == k3d::ActorKind::light) {
        out.push_back(a.light.type);
        append_zeros(out, 15);
    } else if (a.kind == k3d::ActorKind::camera) {
        out.push_back(a.camera.type);
        out.push_back(0);
        append_le16(out, a.camera.field_of_view);
        append_f32(out, a.camera.near_distance);
        append_f32(out, a.camera.far_distance);
        append_f32(out, a.camera.aspect);
    } else {
        append_zeros(out, 16);
    }
    for (const auto& c : a.children) append_actor(out, *c);
}

} // namespace kit_writers_local

Bytes write_pixel_map(const k3d::PixelMap& pm) {
    using namespace kit_writers_local;
    Bytes out;
    append_header(out, k3d::pixel_map_magic);
    append_le16(out, k3d::pixel_index8);
    append_le16(out, static_cast<uint16_t>(pm.width));
    append_le16(out, static_cast<uint16_t>(pm.height));
    append_le16(out, 0);
    append_name(out, pm.name);
    // The colour bytes follow the header as they are, with no length field of their own.
    writers::append_bytes(out, pm.colour.data(), pm.colour.size());
    return out;
}

Bytes write_material_library(const std::vector<const k3d::Material*>& materials) {
    using namespace kit_writers_local;
    Bytes out;
    append_header(out, k3d::material_magic);
    append_le32(out, static_cast<uint32_t>(materials.size()));
    for (const k3d::Material* m : materials) {
        append_name(out, m->name);
        append_le32(out, m->flags);
        for (float f : {m->ka, m->kd, m->ks, m->power}) append_f32(out, f);
        out.push_back(m->index_base);
        out.push_back(m->index_range);
        append_le16(out, 0);
        append_name(out, m->colour_map ? m->colour_map->name : "");
        append_name(out, m->shade_table ? m->shade_table->name : "");
        // Only the first two entries of each map_transform row are stored.
        for (const auto& row : m->map_transform) {
            append_f32(out, row[0]);
            append_f32(out, row[1]);
        }
    }
    return out;
}

Bytes write_model_library(const std::vector<const k3d::Model*>& models) {
    using namespace kit_writers_local;
    Bytes out;
    append_header(out, k3d::model_magic);
    append_le32(out, static_cast<uint32_t>(models.size()));
    for (const k3d::Model* m : models) {
        std::vector<const k3d::Material*> mats;
        // Each model lists the materials its faces use, in first-use order, with no repeats and no
        // null. For example, faces using A, B, A and none give the list [A, B] and face indexes 0,
        // 1, 0 and no_material_index.
        for (const k3d::Face& f : m->faces) {
            if (f.material && std::find(mats.begin(), mats.end(), f.material) == mats.end()) mats.push_back(f.material);
        }
        append_name(out, m->name);
        append_le32(out, m->flags);
        append_le32(out, static_cast<uint32_t>(m->vertices.size()));
        append_le32(out, static_cast<uint32_t>(m->faces.size()));
        append_le32(out, static_cast<uint32_t>(mats.size()));
        for (const k3d::Material* mat : mats) append_name(out, mat->name);
        for (const k3d::Vertex& v : m->vertices) {
            // Each vertex is five floats: x, y, z, u, v.
            for (float f : {v.p.x, v.p.y, v.p.z, v.u, v.v}) append_f32(out, f);
        }
        for (const k3d::Face& f : m->faces) {
            append_le16(out, f.a);
            append_le16(out, f.b);
            append_le16(out, f.c);
            const auto it = std::find(mats.begin(), mats.end(), f.material);
            // it is only read when the face has a material, and that material is then always in
            // mats.
            append_le16(out, f.material ? static_cast<uint16_t>(it - mats.begin()) : k3d::no_material_index);
            append_le16(out, f.smoothing);
        }
    }
    return out;
}

Bytes write_actor_file(const std::vector<const k3d::Actor*>& trees) {
    using namespace kit_writers_local;
    Bytes out;
    append_header(out, k3d::actor_magic);
    // The file holds the tree count, then each tree as written by append_actor.
    append_le32(out, static_cast<uint32_t>(trees.size()));
    for (const k3d::Actor* t : trees) append_actor(out, *t);
    return out;
}

} // namespace kit3dgen
