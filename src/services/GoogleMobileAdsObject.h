// GoogleMobileAdsObject: a watch button of a rewarded ad. A watch asks the ads manager to show its ad and
// raises _OnStartEvent; the earned reward raises _OnFinished. SendADWatch reports a watched ad to the
// server with the button's place ("/api/ad/watch" {"position"}); the server decides and pays the reward,
// the answer is not read.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class RpcRequester;

class GoogleMobileAdsObject : public platform::Component {
  public:
    static constexpr const char* kAdWatchPath = "/api/ad/watch";

    // ---- scene data ----
    std::string adKey;
    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnStartEvent;  // a watch began
    Event<> _OnFinished;    // the reward was earned

    // ---- operations ----
    void WatchRewardVideo();
    void AdFinished() { _OnFinished.Invoke(); }
    void SendADWatch(const std::string& position);
};
