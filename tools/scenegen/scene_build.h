// The models and actors of one track scene while it is generated, and the
// blocks it is made of with their texture tiling.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "kit3d/actor.h"
#include "kit3d/model.h"
#include "tools/kit3dgen/shapes.h"
#include "tools/scenegen/track_scenes.h"

struct SceneBuild {
    std::vector<std::unique_ptr<k3d::Model>> models;
    std::unique_ptr<k3d::Actor> root;
    k3d::Model* add(std::unique_ptr<k3d::Model> m) {
        k3d::prepare_model(*m);
        models.push_back(std::move(m));
        return models.back().get();
    }
    k3d::Actor* place(k3d::Model* m, const std::string& name, k3d::Vec3 at, k3d::Angle heading = 0) {
        auto a = k3d::allocate_actor(k3d::ActorKind::model, name);
        a->model = m;
        k3d::set_rotate_y(a->t, heading);
        put_translation(a->t, at);
        return k3d::add_actor(*root, std::move(a));
    }
};
