#include "platform/core/Scene.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : Object(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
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
