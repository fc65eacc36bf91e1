// BingoQuestMainPanel: the bingo quest's window: opening it clears its flag that the bingo information has
// arrived, shows its waiting layer and raises its open event.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
}

class BingoQuestMainPanel : public platform::Component {
  public:
    Event<> _OnOpenPanel;
    platform::Ref<platform::SceneObject> _waitingLayer;
    bool _isBingoInfoArrived = false;

    void OpenPanel();
};
