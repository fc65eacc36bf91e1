// SiblingIndexSet: keeps the draw order of the Rideru Zezedov title's effect layer when the player skips a
// spin. Without a skip it marks the layer's effects "HitAfter"; on a skip the marked effects move to a
// fixed place (sibling index 10) and the new ones follow them in window-cell order (top row left to right,
// then the middle row, then the bottom row), so overlapping effects always overlap the same way. One
// second after each call every child of the layer is "Untagged" again.
//
//   win effects started → EffectSiblingIndexSet()
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class SceneObject;
}

class SiblingIndexSet : public platform::Component {
  public:
    static constexpr const char* kHitAfter = "HitAfter";
    static constexpr const char* kHitEffect = "HitEffect";
    static constexpr const char* kUntagged = "Untagged";

    // ---- scene data and state ----
    platform::Ref<platform::SceneObject> _EffectLayer;              // the object whose children are ordered
    std::vector<platform::Ref<platform::SceneObject>> EffectTemp;   // "HitEffect" children of one reordering
    std::vector<platform::Ref<platform::SceneObject>> EffectTempC;  // effect children since the last reset
    std::array<platform::Ref<platform::SceneObject>, 15> Effect;    // by cell of a 5 × 3 window, row-major
    int32_t Hitcount = 0;
    int32_t other = 0;
    // the cell grid on the layer: local y by row, local x by column
    std::array<float, 3> _CellRowY = {152.0f, -8.0f, -168.0f};
    std::array<float, 5> _CellColumnX = {-352.0f, -176.0f, 0.0f, 176.0f, 352.0f};

    void EffectSiblingIndexSet();

  private:
    void Reorder();
    platform::Routine ResetTags();
};
