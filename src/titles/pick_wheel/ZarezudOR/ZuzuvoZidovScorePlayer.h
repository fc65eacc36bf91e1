// ZuzuvoZidovScorePlayer: stores a card step's rounds left as the game's remaining bonus rounds, waits
// _delay and hands the step on. It runs before the controller's Next of the same step, whose check reads
// the count stored here.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovData.h"

namespace SlotModule {

class ZuzuvoZidovScorePlayer : public platform::Component {
  public:
    float _delay = 0.5f;
    ZuzuvoZidovDataEvent _OnStop;

    void Play(const ZuzuvoZidovData& data);

  private:
    platform::Routine PlayRoutine(ZuzuvoZidovData data);
    platform::Coroutine routine_;
};

// ZuzuvoZidovWait: a step that raises _OnPlay, waits until EndWait (or _waitLimit seconds, logged, so that
// a lost end report never stops the bonus) and raises _OnStop with the same step.
class ZuzuvoZidovWait : public platform::Component {
  public:
    ZuzuvoZidovDataEvent _OnPlay;
    ZuzuvoZidovDataEvent _OnStop;
    bool _wait = false;
    float _waitLimit = 30.0f;

    void Play(const ZuzuvoZidovData& data);
    void EndWait() { _wait = false; }

  private:
    platform::Routine PlayRoutine(ZuzuvoZidovData data);
    platform::Coroutine routine_;
};

}  // namespace SlotModule
