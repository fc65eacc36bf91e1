// WindowPool: the scene's pool of dialog and top-notice templates, taken by template name. The templates
// are those of the pool components among its object's descendants; names compare exactly.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class WindowPool : public MonoSingleton<WindowPool> {
  public:
    // ---- fields ----
    std::vector<platform::Ref<platform::SceneObject>> _SourceGameObject;

    // ---- taking and handing back ----
    // A clone of the template `name` under `parent`, placed at the world position and rotation of
    // `transform`; null (and an error in the log) for an unknown name.
    platform::SceneObject* GetGameObject(const std::string& name, const platform::Transform* transform,
                                         platform::Transform* parent);
    // A clone at a world pose under `parent`.
    platform::SceneObject* GetGameObject(const std::string& name, const platform::Vector3& position,
                                         const platform::Quaternion& rotation, platform::Transform* parent);
    void DesGameObject(platform::SceneObject* obj, float delayTime);

  protected:
    void Start() override;

  private:
    // The templates are collected when the pool starts, or at the first take if that comes first (a
    // component that opens a dialog in its own start may start before the pool).
    void Collect();
    const platform::SceneObject* Find(const std::string& name) const;
    bool collected_ = false;
};
