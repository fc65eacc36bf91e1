/*
 * Keeps a scene's root objects in one vector whose first deadRoots_ slots are already emptied:
 * creation appends at the back, removal hands ownership to the caller, and readers start behind
 * the emptied slots.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : Object(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size() - deadRoots_);
    for (size_t i = deadRoots_; i < roots_.size(); ++i) out.push_back(roots_[i].get());
    return out;
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* root) {
    auto first = roots_.begin() + static_cast<std::ptrdiff_t>(deadRoots_);
    auto it = std::find_if(first, roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    // Ownership is taken before the vector changes, since erasing the slot would otherwise destroy
    // the object.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    if (it != first) {
        roots_.erase(it);
        return owned;
    }
    // With 4 roots, taking the first leaves 1 emptied slot of 4; taking the next makes it 2, and 2
    // * 2 >= 4 closes the gap, leaving 2 slots and deadRoots_ at 0.
    ++deadRoots_;
    if (deadRoots_ == roots_.size()) {
        roots_.clear();
        deadRoots_ = 0;
    } else if (deadRoots_ * 2 >= roots_.size()) {
        CompactRoots();
    }
    return owned;
}

void Scene::CompactRoots() {
    if (deadRoots_ == 0) return;
    roots_.erase(roots_.begin(), roots_.begin() + static_cast<std::ptrdiff_t>(deadRoots_));
    deadRoots_ = 0;
}

void Scene::ClearRoots() {
    roots_.clear();
    deadRoots_ = 0;
}

SceneObject* Scene::CreateObject(std::string name) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* o = owned.get();
    o->scene_ = this;
    roots_.push_back(std::move(owned));
    return o;
}

void Scene::DestroyObject() {
    Log::Error("a scene is not destroyed but unloaded (SceneManager::UnloadSceneAsync)");
}

}  // namespace platform
