// Press and hold on the older layer's buttons. LongClick turns a press held longer than _pressSec into
// _longStart (its release always raises _longEnd); LongClickFreeGame clicks its button switcher at once
// and again every _nextTimeClickSec while the press is held. A finger's down and up on their object reach
// them through the event system; a finger that slides off a LongClick's object ends its press too.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/input/PointerEvents.h"

class ButtonSwitcher;

class LongClick : public platform::Component,
                  public platform::IPointerDownHandler,
                  public platform::IPointerUpHandler,
                  public platform::IPointerExitHandler {
  public:
    float _pressSec = 1;
    Event<> _longStart, _longEnd;
    bool _click = false;
    platform::Coroutine _Coroutine;

    void OnMouseDown() { Press(); }
    void OnEnter() { Press(); }
    void OnMouseUp() { Release(); }
    void OnExit() { Release(); }

    void OnPointerDown(platform::PointerEventData&) override { OnMouseDown(); }
    void OnPointerUp(platform::PointerEventData&) override { OnMouseUp(); }
    // only a held press ends when the finger leaves (the release of a touch also leaves the object)
    void OnPointerExit(platform::PointerEventData&) override {
        if (_click) OnExit();
    }

  private:
    void Press();
    void Release();
    platform::Routine Hold();
};

class LongClickFreeGame : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler {
  public:
    platform::Ref<ButtonSwitcher> _buttonSwitcher;
    float _nextTimeClickSec = 0.25f;
    bool _click = false;

    void OnMouseDown();
    void OnMouseUp() { _click = false; }

    void OnPointerDown(platform::PointerEventData&) override { OnMouseDown(); }
    void OnPointerUp(platform::PointerEventData&) override { OnMouseUp(); }

  private:
    platform::Routine Repeat();
};
