#include "foundation/effects/PlatformObjectPool.h"

#include <string>
#include <vector>

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/PrefabPool.h"

void PlatformObjectPool::Start() {
    const std::string prefix = "PlatfoemObjectPool OnStart Error : ";
    std::vector<PrefabPool*> pools = GetComponentsInChildren<PrefabPool>();
    if (!EffectPool::IsExist()) {
        EffectPool::ReportRegistrationFailure(prefix, "the scene has no EffectPool", pools);
        return;
    }
    std::vector<Effect*> effects;
    if (!EffectPool::CollectEffects(pools, effects)) {
        EffectPool::ReportRegistrationFailure(prefix, "a pool component has no template", pools);
        return;
    }
    EffectPool::Instance()->AddEffectObjects(effects);
}
