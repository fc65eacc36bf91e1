// ToggleSetting: forwards a toggle that turned on.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class ToggleSetting : public platform::Component {
  public:
    ToggleSetting() = default;

    BoolEvent _OnToggle;

    void Trigger(bool toggle);
};
