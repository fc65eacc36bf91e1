#include "services/links/FanPageDynamicLink.h"

#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "services/FirebaseDynamicLinkProxy.h"

void FanPageDynamicLinkProxy::CheckPendingEventAndSend() {
    if (!FirebaseDynamicLinkProxy::IsExist()) return;
    // A copy: each claim takes its event off the proxy's list as it is sent.
    const std::vector<std::string> pending = FirebaseDynamicLinkProxy::Instance()->dynamicLinkEventList;
    for (const std::string& eventName : pending) CollectAPISend(eventName);
}

void FanPageDynamicLinkProxy::CollectAPISend(const std::string& eventName) {
    if (FirebaseDynamicLinkProxy::IsExist()) FirebaseDynamicLinkProxy::Instance()->DynamicLinkEventRemove(eventName);
    _claims.push_back(eventName);
}

void FanPageDynamicLinkProxy::Update() {
    if (_claimInFlight || _claims.empty() || !_RpcRequester || _RpcRequester->IsCarryingRequest()) return;
    const std::string eventName = _claims.front();
    _claims.pop_front();
    _claimInFlight = true;
    platform::Ref<FanPageDynamicLinkProxy> self = this;
    const bool mayAnswer = RpcExchange::SendReleasing(
        _RpcRequester.get(), kRewardPath, "POST", platform::Json{{"data", eventName}}, platform::Json::object(),
        [self](const platform::Json& answer) {
            if (!self) return;
            self->_claimInFlight = false;
            self->OnRewardAnswer(answer);
        },
        [self](const ErrorInfo&) {
            if (self) self->_claimInFlight = false;
        },
        // refused, or settled by the request layer without an answer (then not claimed again)
        [self] {
            if (self) self->_claimInFlight = false;
        });
    // a send held for a token refresh goes out with the refresh and answers through the same callbacks
    if (mayAnswer) {
        _refusals = 0;
        return;
    }
    // refused by the transport: tried again on a later frame, a few times, then dropped with a log line
    _claimInFlight = false;
    if (++_refusals < 3) {
        _claims.push_front(eventName);
    } else {
        _refusals = 0;
        Debug::LogError("[FanPageDynamicLinkProxy] a link reward claim could not be sent");
    }
}

void FanPageDynamicLinkProxy::OnRewardAnswer(const platform::Json& answer) {
    if (!answer.is_object()) return;
    auto player = answer.find("playerInfo");
    if (player != answer.end() && player->is_object() && PlayerProxy::IsExist())
        PlayerProxy::Instance()->SetPlayerAssets(*player);
    auto reward = answer.find("paytoshow");
    if (reward != answer.end() && reward->is_object()) _OnPassBonusDataEvent.Invoke(*reward);
}

void FanPageDynamicLinkLayOutCtrl::Init(const platform::Json& reward) {
    _OnInitEvent.Invoke();
    _OnCollectRewardDataEvent.Invoke(reward);
}
