#include "platform/core/Template.h"

#include <exception>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

SceneObject* BuildTemplate(std::string name, Prefab::Builder build, Transform* parent) {
    std::shared_ptr<const Prefab> made = Prefab::Make(name, std::move(build));
    detail::Lifecycle::BeginBuild();
    SceneObject* root = SceneObject::Create(std::move(name), parent);
    if (root) {
        root->setPrefab(made);
        try {
            if (made->builder()) made->builder()(*root);
        } catch (const std::exception& e) {
            Log::Error("template '" + made->name() + "' failed to build: " + e.what());
        } catch (...) {
            Log::Error("template '" + made->name() + "' failed to build");
        }
    }
    detail::Lifecycle::EndBuild();
    return root;
}

// A clone placed at a pose (the object pools take clones this way): the clone is built with its hooks held
// back, so that they see it where it stands.
SceneObject* Object::Instantiate(const SceneObject* original, Transform* parent, const Vector3& position,
                                 const Quaternion& rotation) {
    detail::Lifecycle::BeginBuild();
    SceneObject* clone = Instantiate(original, parent);
    if (clone) {
        clone->transform()->setPosition(position);
        clone->transform()->setRotation(rotation);
    }
    detail::Lifecycle::EndBuild();
    return clone;
}

}  // namespace platform
