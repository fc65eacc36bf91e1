// VadovAdizi_ExpandPlayer: VadovAdizi's expanding reels. A spin comes as two result entries: the first
// marks the cells of whole reels Wild_Expand, the second is the window after the expansion. On the first
// entry, each reel whose cells are all marked plays the expand effect of its first window symbol that has
// one ("Direction" that symbol's row + 1); each effect's animation end redraws the window with the second
// entry, and the player hands on once every effect has stopped (at most kVadovAdiziExpandWaitLimit
// seconds). Without a marked cell it hands on at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Transform;
}

class VadovAdizi_ExpandPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kVadovAdiziExpandWaitLimit = 10.0f;  // seconds

    struct ExpandData {
        SlotModule::SlotModule_SymbolRank SymbolRank{};
        std::string EffectName;
    };

    std::vector<ExpandData> _ExpandData;
    platform::Ref<platform::Transform> _EffectRoot;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop;

    void Play(Response response);
    void ChangeWindowsSymbol(const Response& response);
    // The expand effect of a rank: the first entry naming it, when its name is not empty.
    const std::string* EffectOf(SlotModule::SlotModule_SymbolRank rank) const;

  private:
    platform::Routine Expand(Response response);
    int32_t effects_ = 0;
};
