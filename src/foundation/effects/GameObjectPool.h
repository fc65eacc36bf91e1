// GameObjectPool: the scene-wide pool of plain templates (list rows, chips, icons, fish, bullets, reward
// items), taken by template name. When it starts it registers the templates of the pool components on its
// own object and its active descendants, then those that every GameObjectSubPool of the loaded scenes
// lends; templates that appear later are not registered. Names compare exactly.
#pragma once

#include <map>
#include <string>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObjectPool : public MonoSingleton<GameObjectPool> {
  public:
    // ---- fields ----
    std::map<std::string, platform::Ref<platform::SceneObject>> _dicSourceGameObject;  // template by name
    bool _isInit = false;

    // ---- taking and handing back ----
    // A clone of the template `name` under `parent` at a world pose; null (and "GameObject {0} not
    // found" in the error log) for an unknown name.
    platform::SceneObject* GetGameObject(const std::string& name, const platform::Vector3& position,
                                         const platform::Quaternion& rotation, platform::Transform* parent);
    // The same, placed at the world position and rotation of `transform` (a rect transform for UI).
    platform::SceneObject* GetGameObject(const std::string& name, const platform::Transform* transform,
                                         platform::Transform* parent);
    // Hands a clone back to its pool after `delayTime` seconds.
    void DesGameObject(platform::SceneObject* obj, float delayTime);

    bool IsInit() const { return _isInit; }

  protected:
    void Start() override;

  private:
    bool RegisterOwn();
    bool RegisterSubPools();
};
