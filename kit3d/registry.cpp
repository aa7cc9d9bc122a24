/*
 * Holds the kit's global registries and texture and shade-table find hooks, and resolves a texture
 * or shade-table name by asking the registry first and the installed hook only on a miss.
 */
#include "kit3d/registry.h"

namespace k3d {

Registry<PixelMap> g_maps;
Registry<PixelMap> g_tables;
Registry<Material> g_materials;
Registry<Model> g_models;
FindHook g_map_find_hook;
FindHook g_table_find_hook;

PixelMap* find_map(const std::string& name) {
    if (PixelMap* m = g_maps.find(name)) return m;
    // A hook that registers what it loads lets the next lookup of that name hit the registry.
    return g_map_find_hook ? g_map_find_hook(name) : nullptr;
}

PixelMap* find_table(const std::string& name) {
    if (PixelMap* m = g_tables.find(name)) return m;
    return g_table_find_hook ? g_table_find_hook(name) : nullptr;
}

// Only the lists are cleared; the listed objects stay alive with their owners.
void reset_kit() {
    g_maps.items.clear();
    g_tables.items.clear();
    g_materials.items.clear();
    g_models.items.clear();
    g_map_find_hook = nullptr;
    g_table_find_hook = nullptr;
}

} // namespace k3d
