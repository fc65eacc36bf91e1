/*
 * Files a request's two callbacks under a fresh id, sends the request, and leads the answer with
 * that id back to one of them. Both RequestBack forms decode into a map and meet in HandleBack,
 * which checks the map, then the id, then the code. A callback pair stays filed through a token
 * refresh and is removed before either callback runs. Sending, refreshing and the handling of the
 * layer's own codes come from the base class.
 */
#include "net/http/RpcRequester.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "net/http/RpcServices.h"
#include "net/http/WebRequester.h"
#include "platform/data/JsonText.h"
#include "platform/data/MsgPack.h"

// Request increments before use, so starting at -1 gives the first request id 0.
int32_t RpcRequester::_RpcId = -1;
RpcSaveData RpcRequester::_SaveData;
bool RpcRequester::isChangeScene = false;

namespace {

// The answer's request id: none when "d" is missing or is no number that fits.
std::optional<int32_t> AnswerId(const platform::Json& backDic) {
    return AnswerValue::Read<int32_t>(backDic, "d");
}

// A field that cannot be read becomes "" instead of ending the answer's handling. A code read as
// "" is neither "200" nor "401", so such an answer goes on to _ErrorCodeMessage.
std::string TextOf(const platform::Json& backDic, const char* key) {
    try {
        return JsonValueCheck::GetString(backDic, key);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// ---- requests ----

bool RpcRequester::Request(const std::string& method, const std::string& type, const platform::Json& BodyParameters,
                           const platform::Json& QueryParameters, RpcResponse response, RpcError error,
                           bool isGameToken, const std::string& gameUri, int32_t isGameAPI,
                           const rpc_form::Pairs& ExtraHeader) {
    (void)isGameAPI;
    int32_t id = ++_RpcId;
    rpc_form::Pairs headers =
        PrepareRequest(id, method, type, BodyParameters, QueryParameters, isGameToken, gameUri, ExtraHeader);
    // Filed before the send, and left there when SendPrepared returns false to refresh the token
    // first: the resend carries the same id, and its answer must still find them.
    _ResponseDic[id] = std::move(response);
    _ErrorDic[id] = std::move(error);
    return SendPrepared(method, headers);
}

bool RpcRequester::Request(const std::string& method, const platform::Json& BodyParameters, RpcResponse response,
                           RpcError error, bool isGameToken, const std::string& gameUri, int32_t isGameAPI,
                           const rpc_form::Pairs& ExtraHeader) {
    return Request(method, "POST", BodyParameters, platform::Json::object(), std::move(response), std::move(error),
                   isGameToken, gameUri, isGameAPI, ExtraHeader);
}

bool RpcRequester::Request(const std::string& method, const platform::Json& BodyParameters,
                           const platform::Json& QueryParameters, RpcResponse response, RpcError error,
                           bool isGameToken, const std::string& gameUri, int32_t isGameAPI,
                           const rpc_form::Pairs& ExtraHeader) {
    return Request(method, "POST", BodyParameters, QueryParameters, std::move(response), std::move(error), isGameToken,
                   gameUri, isGameAPI, ExtraHeader);
}

WebRequester* RpcRequester::webRequester() {
    // Looked up on first use and again as long as none is found, so the result can be null and
    // callers check it.
    if (!_WebRequester) _WebRequester = GetComponent<WebRequester>();
    return _WebRequester.get();
}

bool RpcRequester::IsCarryingRequest() {
    WebRequester* web = webRequester();
    return (web && web->IsRequesting()) || _RetryRoutine.isRunning();
}

bool RpcRequester::WouldDropRequest() {
    WebRequester* web = webRequester();
    // Differs from IsCarryingRequest only for a transport with Sendcontinuously set: a request
    // under way there does not block the next one. A pending resend blocks in both.
    return (web && web->IsRequesting() && !web->Sendcontinuously) || _RetryRoutine.isRunning();
}

WebRequesterBase* RpcRequester::transport() {
    return webRequester();
}

// ---- answers ----

void RpcRequester::RequestBack(const std::vector<uint8_t>& bytes) {
    platform::Json backDic;
    try {
        backDic =
            platform::DecodeMsgPackToJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception&) {
        backDic = platform::Json();  // not MessagePack, or a map that JSON cannot hold
    }
    HandleBack(backDic, bytes.size());
}

void RpcRequester::RequestBack(const std::string& backJson, const std::vector<uint8_t>& bytes) {
    (void)bytes;
    platform::Json backDic;
    // A failed parse is reset to null, so HandleBack reports it as undecodable whatever the parser
    // left behind.
    if (!platform::TryParseJson(backJson, backDic)) backDic = platform::Json();
    HandleBack(backDic, backJson.size());
}

void RpcRequester::HandleBack(const platform::Json& backDic, size_t byteCount) {
    // Raised before any check, so listeners hear of an undecodable answer too.
    RaiseAnswerEvents();
    if (_IsRequestBackJsonError(backDic, byteCount)) return;

    std::string code = TextOf(backDic, "code");
    std::string path = TextOf(backDic, "p");
    const std::optional<int32_t> answered = AnswerId(backDic);
    // an answer without a request id answers none: it is reported as one of an unknown id
    if (!answered) {
        ReportUnknownId(-1, path, true, true);
        return;
    }
    const int32_t id = *answered;
    // Both callbacks must be filed. A second answer to the same id stops here, because the first
    // one removed them.
    if (_IsResponseEventError(id, path)) return;

    if (code == "401") {
        // The callbacks stay filed: the resend carries the same "d". A request refused again and again
        // is dropped.
        if (!RefreshAfter401(id)) {
            _ResponseDic.erase(id);
            _ErrorDic.erase(id);
        }
        return;
    }
    // Reached only with a code other than "401", so repeated refusals of one id do not pass here
    // between their refresh rounds.
    EndRefreshRounds(id);
    if (code == "200") {
        // Moved out and erased before the call: the callback may itself start a request and change
        // the maps, and the id must already count as answered by then.
        RpcResponse response = std::move(_ResponseDic[id]);
        _ResponseDic.erase(id);
        _ErrorDic.erase(id);
        if (response) RunFeatureCallback(path, [&] { response(backDic); });
        NotifyAnswered(path);
        return;
    }
    _ErrorCodeMessage(backDic, id);
}

bool RpcRequester::_IsRequestBackJsonError(const platform::Json& backDic, size_t byteCount) {
    // Arrays, plain values and null all count as undecodable; the code after this check relies on
    // a map.
    if (backDic.is_object()) return false;
    // The answer itself may carry tokens, so only its size is reported.
    rpc_services::SendLogEvent("jsonParseError",
                               {{"backJson", "undecodable answer of " + std::to_string(byteCount) + " bytes"}});
    rpc_services::Alert(rpc_services::Text("LostConnection"));
    return true;
}

bool RpcRequester::_IsResponseEventError(int32_t rpcId, const std::string& method) {
    bool missingResponse = !_ResponseDic.contains(rpcId);
    bool missingError = !_ErrorDic.contains(rpcId);
    // Called even when nothing is missing, in which case it reports nothing.
    ReportUnknownId(rpcId, method, missingResponse, missingError);
    return missingResponse || missingError;
}

void RpcRequester::_ErrorCodeMessage(const platform::Json& backDic, int32_t rpcId) {
    ErrorInfo info;
    // The fields are checked one by one, so one that is absent or of another type leaves the
    // default of ErrorInfo and does not hide the others.
    if (auto it = backDic.find("code"); it != backDic.end() && it->is_string()) info.Code = it->get<std::string>();
    if (auto it = backDic.find("message"); it != backDic.end() && it->is_string()) {
        info.Message = it->get<std::string>();
    }
    if (auto it = backDic.find("data"); it != backDic.end() && it->is_object()) info.errorData = *it;

    // HandleBack has made sure that the id is filed. For an unfiled id the lookup would add an
    // empty callback, which is erased again and not called.
    RpcError error = std::move(_ErrorDic[rpcId]);
    _ResponseDic.erase(rpcId);
    _ErrorDic.erase(rpcId);
    // A code handled here ends the request without its error callback: "400" stops at this line,
    // while "397.002" goes on to the feature.
    if (HandleLayerCode(info.Code, info.Message)) return;
    if (error) RunFeatureCallback(TextOf(backDic, "p"), [&] { error(info); });
}

void RpcRequester::ShowErrorAndGoToExitRoom(const ErrorInfo& errorInfo, const std::string& key, bool isGoToBoot) {
    GoToExitRoom(errorInfo.Code, errorInfo.URL, errorInfo.Message, key, isGoToBoot);
}
