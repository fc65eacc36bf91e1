// LobbyPanelOrderItem: the end marker of a lobby pop-up chain step on its panel: when the panel is
// disabled, the step of its key ends.
#pragma once

#include <string>

#include "platform/core/Component.h"

class LobbyPanelOrderItem : public platform::Component {
  public:
    std::string key;

  protected:
    void OnDisable() override;
};
