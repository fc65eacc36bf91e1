// GameExitRpc: tells the server that the player leaves a game ("game.exit" with the slot machine's game
// id). The answer is not read; a failure is only written to the debug log. Bound to a scene event (the
// slot scenes' exit buttons).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class RpcRequester;

class GameExitRpc : public platform::Component {
  public:
    static constexpr const char* kGameExitPath = "game.exit";

    platform::Ref<RpcRequester> _RpcRequester;

    void GameExitRequest();
};
