/*
 * Parses the kit's binary pixel maps, material libraries, model libraries and actor trees from a
 * byte buffer via ByteSpan. Success gives an empty string; failure gives a message naming the file
 * kind and record. Each reader clears its output first and fills it only once the whole file has
 * been checked, so a failure leaves it empty. Counts are checked against the bytes left before
 * anything is sized, and floats are range-checked so later math and integer conversions stay
 * defined. The load_ functions wrap the readers, resolve names through find_map, find_table,
 * g_materials and g_models, and keep at most max results.
 */
#include "kit3d/readers.h"

#include <cmath>
#include <cstring>

#include "kit3d/byte_span.h"
#include "kit3d/file_format.h"
#include "kit3d/registry.h"

namespace k3d {

namespace {

std::string fault(const char* what, const std::string& detail) { return std::string(what) + ": " + detail; }

// The header and the record count that follows it; an error when either is
// wrong or the count cannot fit in the bytes left at min_record each.
std::string read_count(ByteSpan& in, const char magic[4], const std::string& what, size_t min_record,
                       uint32_t& count) {
    if (!in.header(magic, kit_file_version)) return what + ": not a " + what + " of version 1";
    count = in.u32();
    // A short read shows up afterwards in in.failed, not at the read itself.
    if (in.failed) return what + ": header truncated";
    // Dividing instead of multiplying count by min_record keeps the test from overflowing; e.g. 10
    // bytes left at 4 per record allows 2 records.
    if (count > in.remaining() / min_record) return what + ": count beyond the file's end";
    return "";
}

// Every number within -limit..limit (a NaN is not).
bool within(const float* f, size_t n, float limit) {
    for (size_t i = 0; i < n; ++i) {
        // The negated form rejects NaN, which fails every comparison.
        if (!(f[i] >= -limit && f[i] <= limit)) return false;
    }
    return true;
}

bool within_0(const float* f, size_t n, float limit) {
    for (size_t i = 0; i < n; ++i) {
        if (!(f[i] >= 0 && f[i] <= limit)) return false;
    }
    return true;
}

// The limit is truncated to a whole number for the message.
std::string limit_text(float limit) { return std::to_string(static_cast<int64_t>(limit)); }

} // namespace

std::string read_pixel_map(const uint8_t* data, size_t size, std::unique_ptr<PixelMap>& out) {
    out.reset();
    ByteSpan in{data, size};
    if (!in.header(pixel_map_magic, kit_file_version)) return "pixel map: not a pixel map of version 1";
    const uint16_t type = in.u16();
    const uint16_t w = in.u16();
    const uint16_t h = in.u16();
    // Read and discarded to keep the cursor in step with the layout.
    in.u16();
    std::string name;
    if (!in.name(name)) return "pixel map: header truncated or name unterminated";
    // Only 8-bit colour maps are accepted here, so a depth map is never read from a file.
    if (type != pixel_index8) return fault("pixel map", "type " + std::to_string(type) + " is not 8-bit colour");
    if (w == 0 || h == 0 || w > 32767 || h > 32767) return "pixel map: size out of range";
    const size_t n = static_cast<size_t>(w) * h;
    // n is at most 32,767 squared, and the pixel bytes are checked to be present before anything
    // is allocated.
    if (n > in.remaining()) return fault("pixel map", name + " truncated");
    auto pm = allocate_pixel_map(type, w, h);
    // The pixels start right after the name at in.pos. Stride equals width, so a single copy fills
    // the map.
    std::memcpy(pm->colour.data(), data + in.pos, n);
    pm->name = name;
    out = std::move(pm);
    return "";
}

std::string read_material_library(const uint8_t* data, size_t size, std::vector<MaterialEntry>& out) {
    out.clear();
    ByteSpan in{data, size};
    uint32_t count = 0;
    const std::string err = read_count(in, material_magic, "material library", material_record_size, count);
    if (!err.empty()) return err;
    // Records go into a separate list that is moved into out only at the end, so a failed record
    // leaves out empty.
    std::vector<MaterialEntry> list(count);
    for (uint32_t i = 0; i < count; ++i) {
        MaterialEntry& e = list[i];
        Material& m = e.material;
        const auto where = [i] { return "material library: record " + std::to_string(i); };
        if (!in.name(m.name)) return where() + ": name unterminated";
        m.flags = in.u32();
        m.ka = in.f32();
        m.kd = in.f32();
        m.ks = in.f32();
        m.power = in.f32();
        m.index_base = in.u8();
        m.index_range = in.u8();
        in.u16();
        if (!in.name(e.texture_name) || !in.name(e.shade_name)) return where() + ": texture or shade name unterminated";
        float t[6];
        for (float& v : t) v = in.f32();
        const float k[3] = {m.ka, m.kd, m.ks};
        // Light factors and power must lie in 0..limit, map transform values in -limit..limit.
        if (!within_0(k, 3, max_light_factor))
            return where() + " (" + m.name + "): a light factor outside 0.." + limit_text(max_light_factor);
        if (!within_0(&m.power, 1, max_light_power))
            return where() + " (" + m.name + "): a power outside 0.." + limit_text(max_light_power);
        if (!within(t, 6, max_map_transform))
            return where() + " (" + m.name + "): a map transform value beyond +-" + limit_text(max_map_transform);
        // index_base is a byte; with range r its last colour, base + r - 1, must be at most 255.
        // E.g. base 240 with range 16 passes, range 17 fails.
        if (m.index_range == 0 || m.index_base + m.index_range > 256)
            return where() + ": colour range outside the palette";
        // The six transform values are stored two per row, filling three rows in order.
        for (int r = 0; r < 3; ++r) {
            m.map_transform[r][0] = t[r * 2];
            m.map_transform[r][1] = t[r * 2 + 1];
        }
    }
    out = std::move(list);
    return "";
}

std::string read_model_library(const uint8_t* data, size_t size, std::vector<ModelEntry>& out) {
    out.clear();
    ByteSpan in{data, size};
    uint32_t count = 0;
    const std::string err = read_count(in, model_magic, "model library", model_header_size, count);
    if (!err.empty()) return err;
    std::vector<ModelEntry> list(count);
    for (uint32_t i = 0; i < count; ++i) {
        ModelEntry& e = list[i];
        Model& m = e.model;
        // Only an error needs the text: no string is built per model read.
        const auto where = [i] { return "model library: model " + std::to_string(i); };
        if (!in.name(m.name)) return where() + ": truncated or name unterminated";
        m.flags = in.u32();
        const uint32_t nv = in.u32(), nf = in.u32(), nm = in.u32();
        if (in.failed) return where() + ": header truncated";
        // Summed in 64 bits, so large counts cannot wrap before they are checked against the bytes
        // left.
        const uint64_t body = static_cast<uint64_t>(nm) * name_field_size +
                              static_cast<uint64_t>(nv) * model_vertex_size +
                              static_cast<uint64_t>(nf) * model_face_size;
        if (body > in.remaining()) return where() + ": counts beyond the file's end";
        // Capped so each index fits the 16-bit face fields.
        if (nv > 65535) return where() + ": more than 65,535 vertices";
        e.material_names.resize(nm);
        for (auto& n : e.material_names) {
            if (!in.name(n)) return where() + ": material name unterminated";
        }
        m.vertices.resize(nv);
        for (Vertex& v : m.vertices) {
            float f[5];
            for (float& x : f) x = in.f32();
            // Position and u, v must be within +-max_coordinate; NaN fails too.
            if (!within(f, 5, max_coordinate))
                return where() + " (" + m.name + "): vertex " + std::to_string(&v - m.vertices.data()) +
                       " lies beyond +-" + limit_text(max_coordinate);
            v.p = {f[0], f[1], f[2]};
            v.u = f[3];
            v.v = f[4];
        }
        m.faces.resize(nf);
        e.face_materials.resize(nf);
        for (uint32_t j = 0; j < nf; ++j) {
            Face& fc = m.faces[j];
            fc.a = in.u16();
            fc.b = in.u16();
            fc.c = in.u16();
            const uint16_t mat = in.u16();
            fc.smoothing = in.u16();
            // Indices are checked here, so prepare_model's own filter finds nothing to drop in
            // models read this way.
            if (fc.a >= nv || fc.b >= nv || fc.c >= nv)
                return where() + ": face " + std::to_string(j) + " names a missing vertex";
            // no_material_index marks a face without a material; any other value must index the
            // name list.
            if (mat != no_material_index && mat >= nm)
                return where() + ": face " + std::to_string(j) + " names a missing material";
            e.face_materials[j] = mat;
        }
    }
    out = std::move(list);
    return "";
}

namespace {

std::string read_actor(ByteSpan& in, int32_t depth, std::unique_ptr<Actor>& out, std::vector<ActorNames>* names) {
    // Bounds recursion, since each child level is one more call.
    if (depth > max_actor_depth) return "actor file: tree deeper than " + std::to_string(max_actor_depth);
    // A whole record must remain before any field is read.
    if (in.remaining() < actor_record_size) return "actor file: actor record truncated";
    auto a = std::make_unique<Actor>();
    const uint8_t kind = in.u8();
    in.u8();
    const uint16_t children = in.u16();
    // Kinds 0..3 are cast straight to ActorKind.
    if (kind > 3) return "actor file: unknown actor kind " + std::to_string(kind);
    a->kind = static_cast<ActorKind>(kind);
    std::string model, material;
    if (!in.name(a->name)) return "actor file: actor name unterminated";
    float mx[12];
    for (float& v : mx) v = in.f32();
    if (!within(mx, 12, max_coordinate))
        return "actor file: " + a->name + ": a matrix value beyond +-" + limit_text(max_coordinate);
    // The twelve values fill the 4 x 3 matrix row by row, row 3 being the translation.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) a->t.m[r][c] = mx[r * 3 + c];
    }
    if (!in.name(model) || !in.name(material)) return "actor file: " + a->name + ": model or material name unterminated";
    const size_t data_start = in.pos;
    if (a->kind == ActorKind::light) {
        a->light.type = in.u8();
    } else if (a->kind == ActorKind::camera) {
        a->camera.type = in.u8();
        in.u8();
        a->camera.field_of_view = in.u16();
        a->camera.near_distance = in.f32();
        a->camera.far_distance = in.f32();
        a->camera.aspect = in.f32();
        const float c[3] = {a->camera.near_distance, a->camera.far_distance, a->camera.aspect};
        if (!within_0(c, 3, max_coordinate))
            return "actor file: " + a->name + ": a camera value outside 0.." + limit_text(max_coordinate);
    }
    // Every kind has a 16-byte data block. The cursor jumps to its end whatever was read, so a
    // kind with less data stays aligned.
    in.pos = data_start + 16;   // the record size was checked above
    // Each child needs at least one record.
    if (children > in.remaining() / actor_record_size) return "actor file: " + a->name + ": more children than the file holds";
    // Names are recorded in pre-order, parent before children. The raw pointer stays valid once a
    // is stored in its tree.
    if (names) names->push_back({a.get(), model, material});
    for (uint16_t i = 0; i < children; ++i) {
        std::unique_ptr<Actor> child;
        const std::string err = read_actor(in, depth + 1, child, names);
        if (!err.empty()) return err;
        // add_actor takes ownership of each child in file order.
        add_actor(*a, std::move(child));
    }
    out = std::move(a);
    return "";
}

} // namespace

std::string read_actor_file(const uint8_t* data, size_t size, std::vector<std::unique_ptr<Actor>>& trees,
                            std::vector<ActorNames>* names) {
    trees.clear();
    if (names) names->clear();
    ByteSpan in{data, size};
    uint32_t count = 0;
    const std::string err = read_count(in, actor_magic, "actor file", actor_record_size, count);
    if (!err.empty()) return err;
    std::vector<std::unique_ptr<Actor>> list;
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<Actor> tree;
        const std::string tree_err = read_actor(in, 0, tree, names);
        if (!tree_err.empty()) {
            // Entries from the failed tree would point at actors already destroyed, so the list is
            // emptied along with the error.
            if (names) names->clear();
            return tree_err;
        }
        list.push_back(std::move(tree));
    }
    trees = std::move(list);
    return "";
}

std::string load_materials(const uint8_t* data, size_t size, size_t max, std::vector<std::unique_ptr<Material>>& out) {
    out.clear();
    std::vector<MaterialEntry> entries;
    const std::string err = read_material_library(data, size, entries);
    if (!err.empty()) return err;
    // Only the first max records become materials; later records are still parsed and checked,
    // then dropped.
    for (size_t i = 0; i < entries.size() && i < max; ++i) {
        auto m = std::make_unique<Material>(entries[i].material);
        // An empty name leaves the map pointer as the record's copy set it; otherwise find_map's
        // result is stored as it is.
        if (!entries[i].texture_name.empty()) m->colour_map = find_map(entries[i].texture_name);
        if (!entries[i].shade_name.empty()) m->shade_table = find_table(entries[i].shade_name);
        out.push_back(std::move(m));
    }
    return "";
}

std::string load_models(const uint8_t* data, size_t size, size_t max, std::vector<std::unique_ptr<Model>>& out) {
    out.clear();
    std::vector<ModelEntry> entries;
    const std::string err = read_model_library(data, size, entries);
    if (!err.empty()) return err;
    for (size_t i = 0; i < entries.size() && i < max; ++i) {
        ModelEntry& e = entries[i];
        std::vector<Material*> mats;
        // Names resolve through g_materials at this point, so only materials already registered
        // are found.
        for (const auto& n : e.material_names) mats.push_back(g_materials.find(n));
        for (size_t j = 0; j < e.model.faces.size(); ++j) {
            const uint16_t k = e.face_materials[j];
            // face_materials was checked against nm when read, so k always indexes mats.
            e.model.faces[j].material = k == no_material_index ? nullptr : mats[k];
        }
        auto m = std::make_unique<Model>(std::move(e.model));
        // Normals and bounds are computed on the moved model before it is handed out.
        prepare_model(*m);
        out.push_back(std::move(m));
    }
    return "";
}

std::string load_actors(const uint8_t* data, size_t size, size_t max, std::vector<std::unique_ptr<Actor>>& out) {
    out.clear();
    std::vector<std::unique_ptr<Actor>> trees;
    std::vector<ActorNames> names;
    const std::string err = read_actor_file(data, size, trees, &names);
    if (!err.empty()) return err;
    // Names are resolved for every actor read, including those in trees beyond max, before the
    // list is cut.
    for (const ActorNames& n : names) {
        if (!n.model.empty()) n.actor->model = g_models.find(n.model);
        if (!n.material.empty()) n.actor->material = g_materials.find(n.material);
    }
    // Trees past max are destroyed when trees goes out of scope.
    for (size_t i = 0; i < trees.size() && i < max; ++i) out.push_back(std::move(trees[i]));
    return "";
}

} // namespace k3d
