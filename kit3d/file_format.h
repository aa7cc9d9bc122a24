// The 3D kit's own files, shared by its readers and the writers of the
// content tools. All little-endian; every file starts with a four-letter
// magic, a 16-bit version and 16 reserved bits. Names are 32-byte fields
// that hold a NUL.
//
// Pixel map (textures, sky pictures, shade tables), "K3PM":
//   u16 type (3), u16 width, u16 height, u16 reserved, name[32],
//   then width x height bytes, rows without gaps.
// Material library, "K3MT": u32 count, then count records of 144 bytes:
//   name[32], u32 flags, f32 ka, kd, ks, power, u8 index_base,
//   u8 index_range, u16 reserved, texture[32] ("" none), shade[32] ("" none),
//   f32 map_transform[3][2].
// Model library, "K3MD": u32 count, then per model: name[32], u32 flags,
//   u32 vertices, u32 faces, u32 material names; the names (32 bytes each);
//   vertices {f32 x, y, z, u, v}; faces {u16 a, b, c, u16 material (an index
//   into the model's names, 0xFFFF none), u16 smoothing}.
// Actor file, "K3AC": u32 tree count, then each tree's actors in pre-order,
//   164 bytes each: u8 kind, u8 reserved, u16 child count, name[32],
//   f32 matrix[4][3], model[32], material[32], and 16 bytes of kind data:
//   light {u8 type, 15 reserved}; camera {u8 type, u8 reserved,
//   u16 field of view, f32 near, f32 far, f32 aspect}; others reserved.
#pragma once
#include <cstddef>
#include <cstdint>

namespace k3d {

inline constexpr char pixel_map_magic[4] = {'K', '3', 'P', 'M'};
inline constexpr char material_magic[4] = {'K', '3', 'M', 'T'};
inline constexpr char model_magic[4] = {'K', '3', 'M', 'D'};
inline constexpr char actor_magic[4] = {'K', '3', 'A', 'C'};
inline constexpr uint16_t kit_file_version = 1;

inline constexpr size_t file_header_size = 8;
inline constexpr size_t name_field_size = 32;
inline constexpr size_t pixel_map_header_size = file_header_size + 8 + name_field_size;   // 48
inline constexpr size_t material_record_size = 144;
inline constexpr size_t model_header_size = name_field_size + 16;                          // 48
inline constexpr size_t model_vertex_size = 20;
inline constexpr size_t model_face_size = 10;
inline constexpr size_t actor_record_size = 164;
inline constexpr uint16_t no_material_index = 0xFFFF;
// Trees deeper than this are refused (a reader must not recurse without end).
inline constexpr int32_t max_actor_depth = 64;
// What the readers take of the numbers, with a wide margin over any scene
// (a track lies within 10 km): vertex positions and texture coordinates,
// matrix entries and camera distances; map transforms; the light factors
// ka, kd, ks and the specular power. Beyond them the renderer's sums could
// overflow to infinity and its products to NaN.
inline constexpr float max_coordinate = 1.0e6f;
inline constexpr float max_map_transform = 1.0e6f;
inline constexpr float max_light_factor = 16.0f;
inline constexpr float max_light_power = 1000.0f;

} // namespace k3d
