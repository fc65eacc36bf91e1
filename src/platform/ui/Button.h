// Button: a control that raises onClick when a pointer clicks it (goes down and up on it without
// dragging away) while it can be used.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() = default;

    UIEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    std::string TypeName() const override { return "Button"; }

  private:
    UIEvent<> onClick_;
};

}  // namespace platform
