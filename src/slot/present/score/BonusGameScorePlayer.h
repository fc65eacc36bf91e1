// BonusGameScorePlayer: the closing player of a bonus game's chain. It credits the bonus response's total
// (of a server or local-engine game; a client-random one credits nothing) to the main result's current
// score, raises _OnGetScore with that running score when the bonus paid, clears the bonus counts and
// the response's total, and ends with _OnStop. It never passes.
#pragma once

#include <memory>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace SlotModule {

class BonusGameScorePlayer : public platform::Component {
  public:
    DoubleEvent _OnGetScore;
    SlotModule_BonusResponseEvent _OnStop, _OnPass;

    void Play(std::shared_ptr<SlotModule_BonusResponse> response);
};

}  // namespace SlotModule
