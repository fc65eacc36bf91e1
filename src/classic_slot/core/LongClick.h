// Press and hold on the older layer's buttons. LongClick turns a press held longer than _pressSec into
// _longStart (its release always raises _longEnd); LongClickFreeGame clicks its button switcher at once
// and again every _nextTimeClickSec while the press is held.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class ButtonSwitcher;

class LongClick : public platform::Component {
  public:
    float _pressSec = 1;
    Event<> _longStart, _longEnd;
    bool _click = false;
    platform::Coroutine _Coroutine;

    void OnMouseDown() { Press(); }
    void OnEnter() { Press(); }
    void OnMouseUp() { Release(); }
    void OnExit() { Release(); }

  private:
    void Press();
    void Release();
    platform::Routine Hold();
};

class LongClickFreeGame : public platform::Component {
  public:
    platform::Ref<ButtonSwitcher> _buttonSwitcher;
    float _nextTimeClickSec = 0.25f;
    bool _click = false;

    void OnMouseDown();
    void OnMouseUp() { _click = false; }

  private:
    platform::Routine Repeat();
};
