// ButtonPointer: reports, every frame, whether the pointer is held on it (_OnDownState) or not
// (_OnUpState), and for how long it has been held.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/input/PointerEvents.h"

class ButtonPointer : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerExitHandler {
  public:
    ButtonPointer() = default;

    Event<> _OnDownState;  // every frame while held
    Event<> _OnUpState;    // every frame while not held
    bool DownState = false;
    float timer = 0;  // seconds held

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

  protected:
    void Update() override;
};
