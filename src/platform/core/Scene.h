// Scene: a loaded scene, the owner of its root scene objects. Scenes are built by registered builders
// (SceneRegistry) and loaded, unloaded and made active through SceneManager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene : public Object {
  public:
    ~Scene() override;

    // The address it was registered under, or its name when it has none.
    const std::string& path() const { return path_; }
    // Its place in the registry's order; -1 for the survivors' scene and scenes built from a bare builder.
    int buildIndex() const { return buildIndex_; }
    int handle() const { return GetInstanceID(); }
    bool isLoaded() const { return loaded_; }

    int rootCount() const { return static_cast<int>(roots_.size() - deadRoots_); }
    std::vector<SceneObject*> GetRootGameObjects() const;
    // A new active root object of this scene.
    SceneObject* CreateObject(std::string name);

  private:
    friend class Object;
    friend class SceneObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;
    friend class detail::Lifecycle;

    Scene(std::string name, std::string path, int buildIndex);
    void DestroyObject() override;

    // Takes `root` out of the roots (null when it is not one of them).
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* root);
    // Closes the empty slots at the front (before indexing the roots by position).
    void CompactRoots();
    // Frees the roots that are left.
    void ClearRoots();

    std::string path_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    // The roots, in order, are roots_[deadRoots_ ...]: a root taken from the front leaves an empty slot
    // instead of moving every later root down, so that taking them all in order (unloading) stays linear.
    // The slots are closed once they are half the list, or before the roots are indexed by position.
    std::vector<std::unique_ptr<SceneObject>> roots_;
    size_t deadRoots_ = 0;
};

}  // namespace platform
