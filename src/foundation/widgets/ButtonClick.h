// ButtonClick: toggles or reports its own object's visibility and forwards a click, for scene bindings.
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

class ButtonClick : public platform::Component {
  public:
    ButtonClick() = default;

    Event<> _OnClick;
    Event<> _gameObjectActive;
    Event<> _gameObjectNotActive;

    // Hides its object when it shows in the hierarchy, shows it otherwise.
    void SetActiveSwitch();
    void ClickEvent();
    // _gameObjectActive when its object shows in the hierarchy, _gameObjectNotActive otherwise.
    void GameObjectActiveEvent();
};
