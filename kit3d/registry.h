// Named registries of the 3D kit: textures, shade tables, materials and
// models, found by name without regard to case. Registries do not own what
// they list; the caller keeps the objects alive while they are registered.
// When a lookup through find_map or find_table misses, the installed find
// hook may load the name, register it itself and give it.
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "kit3d/actor.h"
#include "kit3d/material.h"
#include "kit3d/model.h"
#include "kit3d/pixel_map.h"

namespace k3d {

template <class T>
struct Registry {
    std::vector<T*> items;

    T* add(T* item) {
        if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
        return item;
    }
    // The first registered item of the name, or null.
    T* find(const std::string& name) const {
        for (T* i : items) {
            if (same_name(i->name, name)) return i;
        }
        return nullptr;
    }
    // Gives the item when it was registered.
    T* remove(T* item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) return nullptr;
        items.erase(it);
        return item;
    }
};

using FindHook = std::function<PixelMap*(const std::string& name)>;

extern Registry<PixelMap> g_maps;      // textures
extern Registry<PixelMap> g_tables;    // shade tables
extern Registry<Material> g_materials;
extern Registry<Model> g_models;
extern FindHook g_map_find_hook;
extern FindHook g_table_find_hook;

// The registered texture or shade table, else what the hook gives (null
// without a hook or when it declines).
PixelMap* find_map(const std::string& name);
PixelMap* find_table(const std::string& name);

// Forgets every registration and both hooks.
void reset_kit();

} // namespace k3d
