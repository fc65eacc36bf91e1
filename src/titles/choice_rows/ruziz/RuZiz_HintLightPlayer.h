// RuZiz_HintSpecialEffectLightPlayer: the two light rows over the RuZiz reels, one light per column, each
// row lit by the hints of its own rank. The first two columns lit show "Start"; the third switches the
// whole row to its second look ("Into" on every lit light), and later ones show "Into". ClearData puts
// every lit row back ("Stay").
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Animator;
class SceneObject;
}  // namespace platform

struct LightRootData {
    platform::Ref<platform::SceneObject> _RootGameObject;
    SlotModule::SlotModule_SymbolRank _EffectRank{};
    std::vector<platform::Ref<platform::Animator>> _LightList;
    std::vector<bool> _LightingBoolList;
    int32_t _LightingCount = 0;

    platform::SceneObject* RootGameObject() const { return _RootGameObject.get(); }
    SlotModule::SlotModule_SymbolRank EffectRank() const { return _EffectRank; }
    std::vector<platform::Ref<platform::Animator>>& LightList() { return _LightList; }
    std::vector<bool>& LightingBoolList() { return _LightingBoolList; }
    int32_t LightingCount() const { return _LightingCount; }
};

class RuZiz_HintSpecialEffectLightPlayer : public platform::Component {
  public:
    LightRootData _TopLightRoot, _BottomLightRoot;
    LightRootData& TopLightRoot() { return _TopLightRoot; }
    LightRootData& BottomLightRoot() { return _BottomLightRoot; }

    void Awake() override;
    void Play(SlotModule::SlotModule_SymbolRank Rank, int32_t ColumnIndex);
    void ClearData();
    void LightTriggerSetting(LightRootData& rootData, int32_t ColumnIndex, const char* trigger);
    // Collects a row's lights below its root when it has none yet.
    static void Prepare(LightRootData& row);

  private:
    platform::Routine AfterLight();
};
