// The pair step of a classic machine: each of the response's BoyGirlIndices is the window cell of a
// pair's left symbol, whose right symbol is the cell one reel further in the same row (the cell plus the
// window's row count). Both halves play their effect and become AfterChangeRank, on the screen at once
// (every right half before the left halves) and in the response's window once every effect has ended,
// so that the pay steps after it see the changed symbols. A partner past the window is left alone. The
// wait for the effects is bounded by _waitLimit (logged).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/core/SymbolRank.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}

class PairSymbolRankPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;
    SymbolRank LeftRank{}, RightRank{}, AfterChangeRank{};
    std::string LeftSymbolEffect, RightSymbolEffect;
    Event<> _PlayPairEffect;
    SlotsResponseEvent _OnStop, _OnPass;
    float _waitLimit = 10;

    void Play(std::shared_ptr<SlotsResponse> response);

  private:
    platform::Routine _PlayPairHit(std::shared_ptr<SlotsResponse> response, std::vector<int32_t> lefts);
    platform::Coroutine _Coroutine;
};
