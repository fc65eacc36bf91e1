/*
 * Prepares a request, keeps its address, verb, body and token kind in members, and hands them to
 * the transport. Because they are kept, a resend after a transfer failure or a token refresh needs
 * no help from the caller, but it sends whatever was prepared last, so PrepareRequest must run
 * before any send. The rest serves the answers: it limits refresh rounds, handles the codes that
 * belong to the layer, and records an error before moving to the error scene.
 */
#include "net/http/RpcRequesterBase.h"

#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "net/http/RpcServices.h"
#include "net/http/WebRequesterBase.h"
#include "net/http/WebRequesterForTokenBase.h"
#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

// ---- requests ----

rpc_form::Pairs RpcRequesterBase::PrepareRequest(int32_t id, const std::string& method, const std::string& type,
                                                 const platform::Json& body, const platform::Json& query,
                                                 bool isGameToken, const std::string& gameUri,
                                                 const rpc_form::Pairs& extraHeader) {
    // Kept because SendKept picks the transport call by it, also on a resend.
    _RequestType = type;

    // The standard query keys follow the caller's own; a caller's key of the same name gives way to them.
    rpc_form::Pairs pairs = rpc_form::QueryPairs(query);
    rpc_form::SetPair(pairs, "appid", platform::Application::identifier());
    rpc_form::SetPair(pairs, "lang", rpc_services::LanguageCode());
    rpc_form::SetPair(pairs, "os", rpc_services::PlatformCode());
    rpc_form::SetPair(pairs, "version", platform::Application::version());
    // The server echoes this id in its answer, which is how the callbacks are found again; a
    // resend reuses the built address and with it the id.
    rpc_form::SetPair(pairs, "d", std::to_string(id));
    rpc_form::SetPair(pairs, "countryCode", rpc_services::CountryCode());
    rpc_form::SetPair(pairs, "ip", rpc_services::IpAddr());

    // A request without a base of its own goes to the base of the request built last.
    if (!gameUri.empty()) {
        // The request's own base wins over the specific one, and either stays in _baseUri for
        // later requests that bring none.
        _baseUri = gameUri;
    } else if (std::string specific = rpc_services::SpecificUri(); !specific.empty()) {
        _baseUri = std::move(specific);
    }
    uri = rpc_form::BuildUri(_baseUri, method, pairs);

    _OnMsg.Invoke(DataFolder());

    rpc_form::Pairs headers = extraHeader;
    // Set after the extra headers are copied, so an "Authorization" among them is replaced, not
    // sent twice.
    rpc_form::SetPair(headers, "Authorization",
                      "Bearer " + (isGameToken ? rpc_services::GameToken() : rpc_services::AccountToken()));
    rpc_form::SetPair(headers, "compression", "true");

    postData = rpc_form::EncodeBody(body);
    _IsGameToken = isGameToken;
    return headers;
}

bool RpcRequesterBase::SendPrepared(const std::string& method, const rpc_form::Pairs& headers) {
    // CheckTokenExpired is false for a game token, so only account token requests are held back
    // here. False is returned although the request is still to be sent by the retry routine.
    if (method != kDeviceRegPath && CheckTokenExpired(_IsGameToken)) {
        StartRefreshAndResend(_IsGameToken);
        return false;
    }
    bool accepted = SendKept(headers);
    // Raised whether or not the transport accepted, but not for a resend, which goes through
    // SendKept directly.
    _OnReqSendEvent.Invoke();
    return accepted;
}

bool RpcRequesterBase::SendKept(const rpc_form::Pairs& headers) {
    WebRequesterBase* web = transport();
    if (!web) return false;
    // Only these two verbs are sent, compared exactly; any other returns false. A "GET" leaves the
    // encoded body unused.
    if (_RequestType == "POST") return web->RequestPostText(uri, postData, headers);
    if (_RequestType == "GET") return web->RequestGetText(uri, headers);
    return false;
}

rpc_form::Pairs RpcRequesterBase::StandardHeaders(bool gameToken) const {
    return {{"Authorization", "Bearer " + (gameToken ? rpc_services::GameToken() : rpc_services::AccountToken())},
            {"compression", "true"}};
}

bool RpcRequesterBase::CheckTokenExpired(bool isGameToken) const {
    if (isGameToken) return false;
    float expire = rpc_services::ExpireTime();
    // A time of zero or less turns the check off. The comparison is strict: with 10, the token
    // still counts as valid at 10 seconds and as expired at 20.
    return expire > 0 && platform::Time::realtimeSinceStartup() > static_cast<double>(expire);
}

std::string RpcRequesterBase::GetUrl() {
    if (std::string specific = rpc_services::SpecificUri(); !specific.empty()) uri = std::move(specific);
    return uri;
}

bool RpcRequesterBase::HasServerBase() const {
    return !_baseUri.empty() || !rpc_services::SpecificUri().empty();
}

void RpcRequesterBase::RequestError() {
    // A resend still pending is stopped first, so that two failures in a row do not send the kept
    // request twice.
    StopCoroutine(_RetryRoutine);
    _RetryRoutine = StartCoroutine(_RetrySend());
}

void RpcRequesterBase::StartRefreshAndResend(bool isGameToken) {
    _RetryRoutine = StartCoroutine(_RetrySend(isGameToken));
}

platform::Routine RpcRequesterBase::_RetrySend() {
    // The caller's extra headers are not sent again; the token kind of the kept request is.
    SendKept(StandardHeaders(_IsGameToken));
    // The requester asks this handle whether a resend is pending, so it is emptied once the
    // request is handed over.
    _RetryRoutine = {};
    co_return;
}

platform::Routine RpcRequesterBase::_RetrySend(bool isGameToken) {
    // Must come before UpdateToken: a flag left true by an earlier refresh would end the wait at
    // once and resend with the old token, and clearing it later could wipe out a refresh that
    // finished immediately.
    isFinishUpdateToken = false;
    if (WebRequesterBase* web = transport()) web->UpdateToken(isGameToken);
    co_await platform::WaitUntil{[this] { return isFinishUpdateToken; }};
    // The refresh renews the account token only, so the resend carries it whatever the request first had.
    SendKept(StandardHeaders(false));
    _RetryRoutine = {};
}

// ---- answers ----

void RpcRequesterBase::RaiseAnswerEvents() {
    _OnReqBackEvent.Invoke();
    _OnMsg.Invoke(DataFolder());
}

void RpcRequesterBase::LogFailedCallback(const std::string& path) {
    Debug::LogError("[RpcRequester] the callback of " + path + " failed; the answer's handling goes on");
}

bool RpcRequesterBase::RefreshAfter401(int32_t id) {
    // A new id starts at 0 rounds. The reference points into the map, so it must not be used after
    // the erase below.
    int32_t& rounds = _refreshRounds[id];
    if (rounds < kRefreshRoundLimit) {
        ++rounds;
        StartRefreshAndResend(_IsGameToken);
        return true;
    }
    // The server refuses every new token: refreshing again would spend refresh tokens without end.
    _refreshRounds.erase(id);
    Debug::LogError("[RpcRequester] request " + std::to_string(id) + " answered 401 after " +
                    std::to_string(kRefreshRoundLimit) + " refreshes");
    // The requester's object need not carry the token component, hence the check.
    if (auto* token = GetComponent<WebRequesterForTokenBase>()) token->RefreshRefused("401");
    return false;
}

// True means that the layer has dealt with the code and the feature's error callback is not
// called; false leaves it to the feature. Codes match as whole texts, so "411" and "411.1" are
// separate entries and an unlisted "411.2" would go to the feature.
bool RpcRequesterBase::HandleLayerCode(const std::string& code, const std::string& message) {
    struct Fatal {
        std::string_view code;
        std::string_view key;
    };
    static constexpr Fatal kFatal[] = {
        {"500", "500Error"}, {"411", "reSignIn"}, {"411.1", "sleepTooLong"}, {"412", "accountBlocked"}};
    for (const auto& fatal : kFatal) {
        if (code == fatal.code) {
            GoToExitRoom(code, "", message, fatal.key, true);
            return true;
        }
    }
    if (code == "402") {
        // Done before the move, and done even when GoToExitRoom returns early because a move is
        // already under way.
        rpc_services::ResetPlayerData();
        GoToExitRoom(code, "", message, "", true);
        return true;
    }
    if (code == "405") {
        rpc_services::ClearAlreadyLogin();
        rpc_services::DeleteServiceToken();
        GoToExitRoom(code, "", message, "", true);
        return true;
    }
    // These show the server's message and leave the player in the current scene.
    for (std::string_view alert : {"406", "413", "414", "415", "reqInfoError.001"}) {
        if (code == alert) {
            rpc_services::Alert(message);
            return true;
        }
    }
    // Both end silently. HandleBack deals with "401" before it gets this far, so from there only
    // "400" arrives.
    return code == "400" || code == "401";
}

void RpcRequesterBase::NotifyAnswered(const std::string& path) {
    rpc_services::AnswerArrived(path);
}

void RpcRequesterBase::ReportUnknownId(int32_t id, const std::string& path, bool missingResponse, bool missingError) {
    // One event for each missing callback, so an id with neither sends two, but only one line is
    // logged.
    if (missingResponse) rpc_services::SendLogEvent("RpcResponseError", {{"apiName", path}});
    if (missingError) rpc_services::SendLogEvent("RpcResponseError", {{"apiName", path}});
    if (missingResponse || missingError) {
        Debug::LogErrorFormat("[Error] Api Error not have ResponseDic rpcId = {0} , method = {1}", id, path);
    }
}

std::string RpcRequesterBase::DataFolder() {
    return platform::Application::persistentDataPath();
}

// ---- the error scene ----

void RpcRequesterBase::GoToExitRoom(std::string_view code, std::string_view url, std::string_view message,
                                    std::string_view key, bool isGoToBoot) {
    bool& changing = changeSceneFlag();
    // The first error wins: later ones, from any requester sharing the flag, neither overwrite the
    // record nor start a second move.
    if (changing) return;
    if (platform::Scene* active = platform::SceneManager::GetActiveScene();
        active && active->name() == kExitRoomScene) {
        return;
    }
    changing = true;

    RpcSaveData& record = saveData();
    // An empty code or address leaves the value already in the record.
    if (!code.empty()) record.errorCode = std::string(code);
    if (!url.empty()) record.url = std::string(url);
    record.isGoToBoot = isGoToBoot ? 1 : 0;
    record.type = RpcSaveData::AlertType::NormalAlert;
    // The key's text comes first, then the server's message, then the key itself. So "500" shows
    // the text of "500Error" if there is one. The key "-1" stands for no key and shows the message
    // as given.
    std::string text = key == "-1" ? std::string() : rpc_services::Text(key);
    record.errorMsg = text.empty() ? std::string(message) : text;
    // Without a loaded text table a key has no text; it is shown itself rather than nothing.
    if (record.errorMsg.empty() && key != "-1") record.errorMsg = std::string(key);
    // Saved before the scene change, so the record is complete when the error scene starts.
    PlayerPrefsUtility::SaveData(record, "RpcSaveData");

    rpc_services::GoToErrorScene();
}

void RpcRequesterBase::ShowErrorAndGoToExitRoom(const std::string& message) {
    GoToExitRoom("", "", message, "-1", true);
}

void RpcRequesterBase::ShowErrorAndGoToExitRoom(const std::string& key, bool isGoToBoot) {
    GoToExitRoom("", "", "", key, isGoToBoot);
}
