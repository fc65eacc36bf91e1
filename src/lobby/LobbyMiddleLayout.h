// LobbyMiddleLayout: the lobby's game list. What the fish entry needs of it so far: the game-limit
// marker it shows, if any.
#pragma once

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

class LobbyMiddleLayout : public MonoSingleton<LobbyMiddleLayout> {
  public:
    // The game-limit marker currently shown in the game list, or none.
    platform::Ref<platform::SceneObject> _currentGameLimitedObjectControl;

    platform::SceneObject* CurrentGameLimitedObjectControl() const { return _currentGameLimitedObjectControl.get(); }
    void CurrentGameLimitedObjectControl(platform::SceneObject* marker) {
        _currentGameLimitedObjectControl = platform::Ref<platform::SceneObject>(marker);
    }
};
