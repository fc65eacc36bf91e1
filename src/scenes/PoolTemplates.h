// Pool templates in scene data: a template is an inactive object built by its builder (a registered
// prefab's, or a scene's own), kept by a pool component on a holder object, so that the scene pools
// (GameObjectPool, EffectPool, WindowPool and their lending pools) register it by the template's name.
#pragma once

#include <string>

#include "foundation/effects/PrefabPool.h"
#include "platform/core/Prefab.h"

#include <memory>

#include "platform/core/Math.h"

namespace platform {
class AnimatorController;
class Transform;
}  // namespace platform

namespace scenes {

// Under `parent`, a holder "<name> Pool" with the pool component, and under the holder the inactive
// template `name` made by `build`. Returns the pool component.
PrefabPool* AddPoolTemplate(platform::Transform* parent, const std::string& name, platform::Prefab::Builder build,
                            PoolNotification notification = PoolNotification::SendMessage);
// The same with the builder of the registered prefab `prefabName`; null (and an error in the log) when no
// prefab of that name is registered.
PrefabPool* AddPoolTemplate(platform::Transform* parent, const std::string& prefabName,
                            PoolNotification notification = PoolNotification::SendMessage);

// A pooled effect template `name` that plays the animation of `controller` (a picture named after it, of
// `size`) and goes back to its pool when the animation ends.
PrefabPool* AddPassingEffectTemplate(platform::Transform* parent, const std::string& name,
                                     std::shared_ptr<platform::AnimatorController> controller, platform::Vector2 size);

// A pooled announcement `name`: a dark plate of `size` with a light caption (its child "Caption") that plays
// for `seconds` and goes back to its pool at its end.
PrefabPool* AddAnnouncementTemplate(platform::Transform* parent, const std::string& name, float seconds,
                                    platform::Vector2 size);
// Takes the announcement `name` from the scene's effect pool over `at`, writes `caption` on it and plays it;
// false (and an error in the log) when the pool has none.
bool PlayAnnouncement(const std::string& name, platform::Transform* at, const std::string& caption);

// The state machine of a passing effect: its one state "Play", of `seconds`, begins the effect on entry and
// ends it on exit; the animation's end then hands it back to its pool.
std::shared_ptr<platform::AnimatorController> PassingEffectController(const std::string& name, float seconds);

}  // namespace scenes
