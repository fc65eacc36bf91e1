// GameActivityObjectPool: the in-game activities' pool of scene templates (activity buttons, detail rows),
// also used by the store's cheque icon. The templates are those of the pool components under the pool's
// object, named by their objects' names; they are collected when the scene starts. A pool component
// without a template is a broken scene: the pool logs it and restarts the app at the boot scene.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameActivityObjectPool : public MonoSingleton<GameActivityObjectPool> {
  public:
    std::vector<platform::Ref<platform::SceneObject>> _SourceGameObject;  // the templates, in lookup order
    bool _isInit = false;
    bool IsInit() const { return _isInit; }

    // A copy of the first template of that name under `parent` at the pose; null for an unknown name.
    platform::SceneObject* GetGameObject(const std::string& name, const platform::Vector3& position,
                                         const platform::Quaternion& rotation, platform::Transform* parent);
    // The same, moved to the world position and rotation of `transform`.
    platform::SceneObject* GetGameObject(const std::string& name, const platform::Transform* transform,
                                         platform::Transform* parent);
    // Returns a copy to its pool after `delay` seconds.
    void DesGameObject(platform::SceneObject* object, float delay);

    // Collects the templates (done when the scene starts).
    void Collect();

  protected:
    void Start() override;
};
