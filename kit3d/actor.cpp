/*
 * Builds and edits the actor trees of the 3D kit. Each parent owns its children through
 * unique_ptr, and each child keeps a raw pointer back to its parent. add_actor and remove_actor
 * keep those two links in step, and relink_actor uses them to move a subtree without changing
 * where it sits in the world. Lookups either walk down the tree (search_actor, walk_actors) or up
 * the parent chain (world_matrix, inherited_material).
 */
#include "kit3d/actor.h"

#include <algorithm>
#include <cctype>

namespace k3d {

bool same_name(const std::string& a, const std::string& b) {
    // Characters go through unsigned char before tolower, so bytes above 127 are never passed as
    // negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::unique_ptr<Actor> allocate_actor(ActorKind kind, const std::string& name) {
    auto a = std::make_unique<Actor>();
    a->kind = kind;
    a->name = name;
    return a;
}

Actor* add_actor(Actor& parent, std::unique_ptr<Actor> child) {
    // A null child, or one that already has a parent, is refused; the refused child is destroyed
    // when the parameter goes out of scope.
    if (!child || child->parent) return nullptr;
    child->parent = &parent;
    parent.children.push_back(std::move(child));
    return parent.children.back().get();
}

std::unique_ptr<Actor> remove_actor(Actor& child) {
    Actor* p = child.parent;
    if (!p) return nullptr;
    auto it = std::find_if(p->children.begin(), p->children.end(),
                           [&](const std::unique_ptr<Actor>& c) { return c.get() == &child; });
    // If the parent's list does not hold the actor, nothing changes and null is returned.
    if (it == p->children.end()) return nullptr;
    std::unique_ptr<Actor> owned = std::move(*it);
    p->children.erase(it);
    // Cleared so that the actor can be added under a parent again.
    owned->parent = nullptr;
    return owned;
}

void relink_actor(Actor& new_parent, Actor& child) {
    // Refuse to hang an actor below itself.
    for (const Actor* a = &new_parent; a; a = a->parent) {
        if (a == &child) return;
    }
    // Both world matrices are taken before the detach, which changes the child's chain.
    const Matrix34 world = world_matrix(child);
    const Matrix34 parent_world = world_matrix(new_parent);
    std::unique_ptr<Actor> owned = remove_actor(child);
    // A root has no parent, so it is left where it is.
    if (!owned) return;
    // The new local matrix times the new parent's world gives back the old world matrix, in the
    // same order as world_matrix multiplies.
    owned->t = multiply(world, inverse(parent_world));
    add_actor(new_parent, std::move(owned));
}

Actor* search_actor(Actor& root, const std::string& name) {
    for (auto& c : root.children) {
        if (same_name(c->name, name)) return c.get();
        if (Actor* found = search_actor(*c, name)) return found;
    }
    return nullptr;
}

Matrix34 world_matrix(const Actor& actor, const Actor* stop) {
    Matrix34 m = actor.t;
    // The actor's own matrix comes first, then each ancestor's up the chain; if stop is not an
    // ancestor, the walk goes up to the root.
    for (const Actor* a = actor.parent; a && a != stop; a = a->parent) m = multiply(m, a->t);
    return m;
}

static void collect(Actor& a, std::vector<Actor*>& out) {
    // Post-order: every child's subtree is listed before its parent, so the root comes last.
    for (auto& c : a.children) collect(*c, out);
    out.push_back(&a);
}

void walk_actors(Actor& root, const std::function<void(Actor&)>& visit) {
    std::vector<Actor*> list;
    collect(root, list);
    for (Actor* a : list) visit(*a);
}

const Material& inherited_material(const Actor& actor) {
    for (const Actor* a = &actor; a; a = a->parent) {
        if (a->material) return *a->material;
    }
    return default_material();
}

void enable_light(Actor& light) { light.light.enabled = true; }
void disable_light(Actor& light) { light.light.enabled = false; }

} // namespace k3d
