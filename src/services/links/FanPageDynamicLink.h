// The fan-page link reward: a link the app was opened through may carry reward events ("linkBonus"),
// which the dynamic-link proxy keeps pending; FanPageDynamicLinkProxy claims each one from the server
// once and hands the reward to the pop-up, FanPageDynamicLinkLayOutCtrl, which passes it to the reward
// display. The server pays each event once per player; a second claim of the same event pays nothing.
#pragma once

#include <deque>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class FanPageDynamicLinkProxy : public MonoSingleton<FanPageDynamicLinkProxy> {
  public:
    static constexpr const char* kRewardPath = "/api/dynamicLink/reward";

    platform::Ref<RpcRequester> _RpcRequester;
    DictionaryEvent _OnPassBonusDataEvent;

    // Sends every pending reward event once, in list order.
    void CheckPendingEventAndSend();
    // Takes the event off the pending list and claims it; claims go out one after another (the
    // requester carries one request at a time), each once.
    void CollectAPISend(const std::string& eventName);
    void OnRewardAnswer(const platform::Json& answer);

  protected:
    // Sends the next claim once the requester is free.
    void Update() override;

  private:
    std::deque<std::string> _claims;  // taken off the pending list, not yet sent
    bool _claimInFlight = false;
    int32_t _refusals = 0;  // sends the transport refused in a row
};

class FanPageDynamicLinkLayOutCtrl : public platform::Component {
  public:
    Event<> _OnInitEvent;
    BoolEvent _OnLayOutSwitchEvent;
    DictionaryEvent _OnCollectRewardDataEvent;

    void Init(const platform::Json& reward);
    void Show() { _OnLayOutSwitchEvent.Invoke(true); }
    void Close() { _OnLayOutSwitchEvent.Invoke(false); }
};
