// PrefabObjectPool: the pool that a panel (or a list) carries for itself. The templates of its rows,
// items or effects sit as pool components under the pool's own object, and the panel takes clones by
// template name from here rather than from the scene-wide pools. One pool serves plain templates or, with
// isEffect, effect templates.
//
// It registers its templates once: when it starts, or earlier at the first Get (so that a panel opened
// before the pool has started still gets its rows). A failed registration is not repeated; the pool then
// serves from its arrays as they are. A name that no entry bears gives no object and an error in the log.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Effect;

class PrefabObjectPool : public platform::Component {
  public:
    // ---- fields ----
    bool isEffect = false;                                                // registers effect templates
    std::vector<platform::Ref<platform::SceneObject>> _SourceGameObject;  // plain templates, in lookup order
    std::vector<platform::Ref<Effect>> _SourceEffects;                    // effect templates, in lookup order
    bool _isInit = false;                                                 // registration has run

    // ---- taking and handing back ----
    // A clone of the plain template `name` under `parent` at the given pose; null for an unknown name.
    platform::SceneObject* GetGameObject(const std::string& name, const platform::Vector3& position,
                                         const platform::Quaternion& rotation, platform::Transform* parent);
    // The same, taken at the origin and then placed at the world position and rotation of `transform`
    // (a rect transform for UI).
    platform::SceneObject* GetGameObject(const std::string& name, const platform::Transform* transform,
                                         platform::Transform* parent);
    // The effect of a clone of the effect template `name`; null for an unknown name.
    Effect* GetEffect(const std::string& name, const platform::Vector3& position, const platform::Quaternion& rotation,
                      platform::Transform* parent);
    Effect* GetEffect(const std::string& name, const platform::Transform* transform, platform::Transform* parent);
    // Hands a clone back to its pool after `delayTime` seconds.
    void DesGameObject(platform::SceneObject* obj, float delayTime);

    // ---- registration ----
    // Runs once (the flag is set first, so a failure is not retried).
    void Initialize();

  protected:
    void Start() override;
};
