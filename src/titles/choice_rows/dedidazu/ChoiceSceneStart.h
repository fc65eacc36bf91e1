// ChoiceSceneStart: scene data of the choice titles' scenes: raises _OnStart when the scene has started
// (every component has been created), and _OnTimeout once _TimeoutSeconds (game time) later when that is
// 0 or more, so that a choice screen left alone picks for the player instead of waiting for good.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace SlotModule {

class ChoiceSceneStart : public platform::Component {
  public:
    Event<> _OnStart;
    float _TimeoutSeconds = -1;
    Event<> _OnTimeout;

  protected:
    void Start() override {
        _OnStart.Invoke();
        if (_TimeoutSeconds >= 0) StartCoroutine(TimeoutRoutine());
    }

  private:
    platform::Routine TimeoutRoutine() {
        co_await platform::WaitForSeconds{_TimeoutSeconds};
        _OnTimeout.Invoke();
    }
};

}  // namespace SlotModule
