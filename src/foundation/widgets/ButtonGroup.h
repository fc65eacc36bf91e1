// ButtonGroup: enables or disables a group of buttons together and reports the state and its opposite.
#pragma once

#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

class ButtonGroup : public platform::Component {
  public:
    ButtonGroup() = default;

    bool _GroupEnabled = false;
    Event<> _OnStartEvent;
    BoolEvent _OnGroupEnable;
    BoolEvent _OnGroupOpposite;
    std::vector<platform::Ref<platform::Button>> _Buttons;

    bool GroupEnable() const { return _GroupEnabled; }
    void setGroupEnable(bool value);

  protected:
    void Start() override;
};
