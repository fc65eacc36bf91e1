// PointerEvents: forwards a pointer click on its area.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/input/PointerEvents.h"

class PointerEvents : public platform::Component, public platform::IPointerClickHandler {
  public:
    PointerEvents() = default;

    Event<> _OnPointerClick;

    void OnPointerClick(platform::PointerEventData& eventData) override;
};
