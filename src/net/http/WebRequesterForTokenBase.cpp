#include "net/http/WebRequesterForTokenBase.h"

#include <algorithm>
#include <optional>

#include "boot/BootParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "net/http/RpcRequesterBase.h"
#include "net/http/RpcServices.h"
#include "platform/app/Application.h"
#include "platform/core/Time.h"
#include "platform/data/MsgPack.h"
#include "platform/net/Reachability.h"
#include "platform/store/PlayerPrefs.h"

// ---- refresh ----

std::string WebRequesterForTokenBase::RefreshUri(bool isGameToken, int32_t id) const {
    std::string base = _BootParameter ? _BootParameter->GetRpcUri(rpc_services::RpcServerString(), 0) : std::string();
    if (std::string specific = rpc_services::SpecificUri(); !specific.empty()) base = std::move(specific);
    if (isGameToken) {
        if (std::string game = rpc_services::GameEndPoint(); !game.empty()) base = std::move(game);
    }
    rpc_form::Pairs query = {{"appid", platform::Application::identifier()},
                             {"lang", rpc_services::LanguageCode()},
                             {"os", rpc_services::PlatformCode()},
                             {"version", platform::Application::version()},
                             {"d", std::to_string(id)},
                             {"countryCode", rpc_services::CountryCode()}};
    return rpc_form::BuildUri(base, _method, query);
}

void WebRequesterForTokenBase::UpdateToken(bool isGameToken) {
    _lastGameToken = isGameToken;
    std::string uri = RefreshUri(isGameToken, NextRequestId());
    // The refresh is sent with the account token also for a game-token request.
    rpc_form::Pairs headers = {{"Authorization", "Bearer " + rpc_services::AccountToken()}, {"compression", "true"}};
    postData = rpc_form::EncodeBody(platform::Json{{"refreshToken", rpc_services::RefreshToken()}});
    RequestText(uri, postData, headers);
}

bool WebRequesterForTokenBase::RequestText(const std::string& uri, const std::vector<uint8_t>& body,
                                           const rpc_form::Pairs& headers) {
    auto www = std::make_shared<platform::HttpRequest>("POST", uri);
    for (const auto& [name, value] : headers) {
        if (!value.empty()) www->SetRequestHeader(name, value);
    }
    www->SetRawBody(body);
    return _Request(std::move(www));
}

bool WebRequesterForTokenBase::_Request(Request www) {
    www->SetTimeout(TimeOut);
    if (IsRequesting() && !Sendcontinuously) {
        www->Dispose();
        return false;
    }
    platform::Coroutine started = StartCoroutine(_Send(www));
    if (started.isRunning()) _Coroutine = started;
    return static_cast<bool>(started);
}

void WebRequesterForTokenBase::StopRequest() {
    StopCoroutine(_Coroutine);
    _Coroutine = {};
}

void WebRequesterForTokenBase::RequestDeposit(const Request& www) {
    auto& list = liveRequests();
    auto it = std::find(list.begin(), list.end(), www);
    if (it == list.end()) return;
    (*it)->Dispose();
    list.erase(it);
}

void WebRequesterForTokenBase::OnDestroy() {
    // The entries stay in the list; their requests are released.
    for (const auto& www : liveRequests()) www->Dispose();
}

platform::Routine WebRequesterForTokenBase::_Send(Request www) {
    if (networkErrorFlag()) {
        // The dialog of a failed refresh is open; this refresh is not sent.
        www->Dispose();
        _Coroutine = {};
        co_return;
    }
    liveRequests().push_back(www);
    www->Send();
    platform::HttpRequest* inFlight = www.get();
    co_await platform::WaitUntil{[inFlight] { return inFlight->isDone(); }};
    _Coroutine = {};
    if (www->isDisposed()) co_return;

    std::string code = std::to_string(www->responseCode());
    if (IsFailedExchange(*www)) {
        networkErrorFlag() = true;
        RaiseError(code, www->error());
        ShowFailure(code);
        RequestDeposit(www);
        co_return;
    }

    platform::Json answer;
    try {
        const auto& body = www->downloadedData();
        answer =
            platform::DecodeMsgPackToJson(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    } catch (const std::exception&) {
        answer = platform::Json();
    }
    RequestDeposit(www);
    auto it = answer.is_object() ? answer.find("code") : answer.end();
    if (!answer.is_object() || it == answer.end() || it->is_null()) {
        // An answer that says nothing cannot renew the tokens; the player is told as for a failed exchange,
        // so that the held-back request does not wait unseen.
        networkErrorFlag() = true;
        RaiseError(code, "the refresh answer holds no code");
        ShowFailure(code);
        co_return;
    }
    ReadAnswer(answer);
}

void WebRequesterForTokenBase::ReadAnswer(const platform::Json& answer) {
    std::string code;
    try {
        code = JsonValueCheck::GetString(answer, "code");
    } catch (const std::exception&) {
        code.clear();
    }

    if (code == "405") {
        rpc_services::Alert("Please relaunch app.", {}, [] {
            rpc_services::CancelLocalPushes();
            rpc_services::ClearPlayerCache();
            platform::PlayerPrefs::DeleteAll();
            platform::PlayerPrefs::Save();
            rpc_services::DeleteServiceData();
            rpc_services::LoadBootScene();
        });
        return;
    }
    if (code == "010.001") {
        rpc_services::DeleteServiceToken();
        rpc_services::RestartAtBoot();
        return;
    }

    // Each member is read on its own: one without a usable value (missing, null, empty, not convertible)
    // leaves what is held, so a null expiry never turns into an expired token.
    AnswerValue::Take<std::string>(answer, "glixToken", [](const std::string& token) {
        if (!token.empty()) rpc_services::SetAccountToken(token);
    });
    AnswerValue::Take<double>(answer, "expiresIn", [](double expiresIn) {
        // an expiry that no float holds (1e300) keeps the one held
        if (const std::optional<float> at = AnswerValue::Float(platform::Time::realtimeSinceStartup() + expiresIn))
            rpc_services::SetExpireTime(*at);
    });
    AnswerValue::Take<std::string>(answer, "refreshToken", [](const std::string& token) {
        if (!token.empty()) rpc_services::SetRefreshToken(token);
    });
    if (RpcRequesterBase* rpc = front()) rpc->isFinishUpdateToken = true;
}

void WebRequesterForTokenBase::RefreshRefused(const std::string& code) {
    networkErrorFlag() = true;
    RaiseError(code, "the server refuses the refreshed token");
    ShowFailure(code);
}

void WebRequesterForTokenBase::ShowFailure(const std::string& code) {
    std::string key = code == "0" || code.empty() ? "noNetWork" : "errorMessage";
    platform::Ref<WebRequesterForTokenBase> self = this;
    bool* flag = &networkErrorFlag();
    if (platform::IsNetworkReachable()) {
        rpc_services::Alert(rpc_services::Text(key) + "\nCODE:[" + code + "]", rpc_services::Text("ok"), [self, flag] {
            *flag = false;
            if (!self) return;
            bool sceneReloads = self->_OnErrorReLoad.GetPersistentEventCount() > 0;
            self->_OnErrorReLoad.Invoke();
            // Nothing in the scene loads again: the refresh is tried again, which lets the held-back
            // request go once it succeeds.
            if (!sceneReloads) self->UpdateToken(self->_lastGameToken);
        });
    } else {
        rpc_services::Alert(rpc_services::Text("noNetWork") + "\nCODE:[" + code + "]", rpc_services::Text("ok"),
                            [flag] {
                                *flag = false;
                                rpc_services::LoadBootScene();
                            });
    }
}
