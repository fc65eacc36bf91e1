// ScatterPayResultsPlayer: the step of flag ScatterPayResults. For each paying scatter result it plays the
// hit effect on its first Count cells and raises the prize as _OnScatterWinPrize, waits until those
// effects have stopped, adds every scatter prize to CurrentScore and hands the result on. With the
// machine's skip set and line wins in the spin, the rest is counted without being shown. A cell outside
// the window (or a Count beyond the listed cells) is skipped.
#pragma once

#include <memory>

#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}

class ScatterPayResultsPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    platform::Ref<platform::Transform> _EffectRoot;
    float _effectDelayTime = 0;
    DoubleEvent _OnScatterWinPrize;
    SlotsResponseEvent _OnStop, _OnPass;
    platform::Coroutine _Coroutine;

    void Play(Response response);

  private:
    platform::Routine StepRoutine(Response response);
};
