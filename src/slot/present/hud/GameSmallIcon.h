// GameSmallIcon: hands a game's small icon to the scene (_OnIconEvent), from the game icon table.
#pragma once

#include <memory>
#include <string>

#include "foundation/assets/GameIconSpriteParameter.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class GameSmallIcon : public platform::Component {
  public:
    std::shared_ptr<const GameIconSpriteParameter> _gameIconSpriteParameter;
    SpriteEvent _OnIconEvent;

    void Initialize(const std::string& gameId) {
        _OnIconEvent.Invoke(_gameIconSpriteParameter ? _gameIconSpriteParameter->GetSpite(gameId) : nullptr);
    }
};
