// Vorar_GiveWildHorizontal: the horizontal wild rows of Vorar. The engine marks the cells that turn wild
// with SchemeType (Wild_Row) in the current entry's flags; each marked row gets one row effect from its
// first marked cell on, told by "WildNum" how many cells of the row turn wild. The look follows the
// first entry's symbol in the next column of that row: 3 → ManEffectName, 4 → WomanEffectName; a row
// whose deciding cell shows neither, or lies past the window, gets none.
//
//   Play → no marked cell: _OnPass. Else _OnStart, the row effects (together), all stopped + a frame: _OnStop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Transform;
}
class Effect;

namespace SlotModule {

class Vorar_GiveWildHorizontal : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data ----
    Scheme SchemeType = Scheme::Wild_Row;
    std::string ManEffectName, WomanEffectName;
    platform::Ref<platform::Transform> _EffectRoot;
    SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    // ---- the rows of the spin, index-aligned ----
    std::vector<int32_t> RowEffectList, RowEffectStartSymbolList, RowEffectWildNumList;
    std::vector<std::string> RowEffectNameList;
    std::vector<platform::Ref<Effect>> RowEffect;

    void Play(Response response);
    // Rebuilds the row lists from the current entry's flags on a window of `rows` × `columns`.
    void CheckHorizontalEffect(const SlotModule_SlotsResponse& response, int32_t rows, int32_t columns);
    Effect* SpownEffect(const std::string& EffectName, platform::Transform* EffectRoot);
    void DespownEffect();
    void Clear() { RowEffectList.clear(); }

  private:
    platform::Routine Rows(Response response);
};

}  // namespace SlotModule
