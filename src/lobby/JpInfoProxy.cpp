#include "lobby/JpInfoProxy.h"

#include "foundation/core/Debug.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "slot/core/GameProxy.h"

void JpInfoProxy::Start() {
    StartCoroutine(Poll());
}

platform::Routine JpInfoProxy::Poll() {
    while (true) {
        if (CanRunJP) GetJpList();
        // a period of 0 or less would ask every frame: the default period stands in
        co_await platform::WaitForSeconds{Duration > 0 ? Duration : 10.0f};
    }
}

void JpInfoProxy::GetJpList() {
    if (!_RpcRequester) {
        Debug::LogError("JpInfoProxy: no requester for the jackpot list");
        return;
    }
    if (_RpcRequester->IsCarryingRequest()) return;
    platform::Ref<JpInfoProxy> self = this;
    _RpcRequester->Request(
        kJpListPath, "GET", platform::Json(), platform::Json(),
        [self](const platform::Json& answer) {
            if (self) self->SetJpList(answer);
        },
        [](const ErrorInfo&) {});
}

void JpInfoProxy::SetJpList(const platform::Json& answer) {
    if (GameProxy::IsExist()) {
        const auto& jackpot = GameProxy::Instance()->Response().JackpotPayResult;
        if (jackpot && jackpot->PayPrize.Prize > 0) return;
    }
    std::vector<platform::Json> list;
    if (answer.is_object()) {
        auto it = answer.find("jpList");
        if (it != answer.end() && it->is_array())
            for (const auto& e : *it) list.push_back(e);
    }
    _OnJpObjectResult.Invoke(list);
}
