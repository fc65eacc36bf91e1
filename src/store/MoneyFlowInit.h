// MoneyFlowInit: the start of a store purchase. StartBuyInit opens the purchase with the server
// ("/api/buy/init" {"productId", "packListId"}) unless one is already being opened; the wait indicator
// shows while it runs.
#pragma once

#include <string>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"

class RpcRequester;
namespace platform {
class SceneObject;
}

class MoneyFlowInit : public MonoSingleton<MoneyFlowInit> {
  public:
    static constexpr const char* kBuyInitPath = "/api/buy/init";

    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> _WaitIndicator;

    void StartBuyInit(const std::string& productId, const std::string& packListId);
    bool IsRunning() const { return _running; }

  private:
    void Finish();
    bool _running = false;
};
