// EffectPool: the scene-wide pool of effect templates, taken by the name of the template's scene object.
// Its entries are, in lookup order: what the scene data put in _SourceEffects, the effects of the pool
// components on its own object and its active descendants (added when it starts), then those that each
// PlatformObjectPool adds when it starts. The first entry of a name wins.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Effect;
class PrefabPool;

class EffectPool : public MonoSingleton<EffectPool> {
  public:
    // ---- fields ----
    std::vector<platform::Ref<Effect>> _SourceEffects;

    // ---- taking ----
    // The effect of a clone of the template `name`, under `parent` at a world pose; null (and an error in
    // the log) for a name that no entry bears.
    Effect* GetEffect(const std::string& name, const platform::Vector3& position, const platform::Quaternion& rotation,
                      platform::Transform* parent);
    // The same, placed at the world position and rotation of `transform` (a rect transform for UI).
    Effect* GetEffect(const std::string& name, const platform::Transform* transform, platform::Transform* parent);
    // Taken under `parent`, then placed at the world position and rotation given, whatever the parent's pose.
    Effect* GetEffect3D(const std::string& name, const platform::Vector3& position,
                        const platform::Quaternion& rotation, platform::Transform* parent);

    // ---- entries and playing ----
    void AddEffectObjects(const std::vector<Effect*>& effects);
    // Sets the effect's return delay and Zorder, then plays it.
    void PlayEffect(Effect* effect, float DelaySecond, int32_t Zorder);

    // ---- registration, shared with the lending pools ----
    // The effects of the templates of `pools`, in order (a template without an effect adds nothing);
    // false, with nothing added, when a pool component has no template.
    static bool CollectEffects(const std::vector<PrefabPool*>& pools, std::vector<Effect*>& effects);
    // The failure's lines in the error log (the first led by `prefix`, then one group per pool component),
    // then a restart at the boot scene.
    static void ReportRegistrationFailure(const std::string& prefix, const std::string& description,
                                          const std::vector<PrefabPool*>& pools);

  protected:
    void Start() override;

  private:
    Effect* Find(const std::string& name) const;
};
