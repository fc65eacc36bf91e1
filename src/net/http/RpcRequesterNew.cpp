#include "net/http/RpcRequesterNew.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValue.h"
#include "net/http/RpcServices.h"
#include "net/http/WebRequesterNew.h"

int32_t RpcRequesterNew::_RpcId = -1;
RpcSaveData RpcRequesterNew::_SaveData;
bool RpcRequesterNew::isChangeScene = false;

namespace {

std::string TextOf(const platform::MsgValue& map, const char* key) {
    try {
        return JsonValueTool::JsonValue::GetValue<std::string>(map, key);
    } catch (const std::exception&) {
        return {};
    }
}

// The answer's request id: none when "d" is missing or is no number that fits.
std::optional<int32_t> IdOf(const platform::MsgValue& map) {
    const platform::MsgValue* d = map.Find("d");
    return d ? AnswerValue::Of<int32_t>(d->ToJson()) : std::nullopt;
}

}  // namespace

// ---- requests ----

bool RpcRequesterNew::Request(const std::string& method, const std::string& type, const platform::Json& BodyParameters,
                              const platform::Json& QueryParameters, RpcResponseNew response, RpcErrorNew error,
                              bool isGameToken, const std::string& gameUri, int32_t isGameAPI,
                              const rpc_form::Pairs& ExtraHeader) {
    (void)isGameAPI;
    int32_t id = ++_RpcId;
    rpc_form::Pairs headers =
        PrepareRequest(id, method, type, BodyParameters, QueryParameters, isGameToken, gameUri, ExtraHeader);
    _ResponseDic[id] = std::move(response);
    _ErrorDic[id] = std::move(error);
    return SendPrepared(method, headers);
}

bool RpcRequesterNew::Request(const std::string& method, const platform::Json& BodyParameters, RpcResponseNew response,
                              RpcErrorNew error, bool isGameToken, const std::string& gameUri, int32_t isGameAPI,
                              const rpc_form::Pairs& ExtraHeader) {
    return Request(method, "POST", BodyParameters, platform::Json::object(), std::move(response), std::move(error),
                   isGameToken, gameUri, isGameAPI, ExtraHeader);
}

bool RpcRequesterNew::Request(const std::string& method, const platform::Json& BodyParameters,
                              const platform::Json& QueryParameters, RpcResponseNew response, RpcErrorNew error,
                              bool isGameToken, const std::string& gameUri, int32_t isGameAPI,
                              const rpc_form::Pairs& ExtraHeader) {
    return Request(method, "POST", BodyParameters, QueryParameters, std::move(response), std::move(error), isGameToken,
                   gameUri, isGameAPI, ExtraHeader);
}

WebRequesterNew* RpcRequesterNew::webRequester() {
    if (!_WebRequester) _WebRequester = GetComponent<WebRequesterNew>();
    return _WebRequester.get();
}

WebRequesterBase* RpcRequesterNew::transport() {
    return webRequester();
}

// ---- answers ----

void RpcRequesterNew::RequestBack(const std::vector<uint8_t>& bytes) {
    RaiseAnswerEvents();
    platform::MsgValue backDic;
    try {
        backDic = platform::DecodeMsgPack(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception&) {
        backDic = platform::MsgValue();
    }
    if (_IsRequestBackJsonError(backDic)) return;

    std::string code = TextOf(backDic, "code");
    std::string path = TextOf(backDic, "p");
    const std::optional<int32_t> answered = IdOf(backDic);
    // an answer without a request id answers none: it is reported as one of an unknown id
    if (!answered) {
        ReportUnknownId(-1, path, true, true);
        return;
    }
    const int32_t id = *answered;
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
    EndRefreshRounds(id);
    if (code == "200") {
        RpcResponseNew response = std::move(_ResponseDic[id]);
        _ResponseDic.erase(id);
        _ErrorDic.erase(id);
        if (response) RunFeatureCallback(path, [&] { response(RpcResponse{code, std::move(backDic)}); });
        NotifyAnswered(path);
        return;
    }
    _ErrorCodeMessage(backDic, id);
}

bool RpcRequesterNew::_IsRequestBackJsonError(const platform::MsgValue& backDic) {
    if (backDic.type() == platform::MsgValue::Type::Map) return false;
    rpc_services::Alert(rpc_services::Text("LostConnection"));
    return true;
}

bool RpcRequesterNew::_IsResponseEventError(int32_t rpcId, const std::string& method) {
    bool missingResponse = !_ResponseDic.contains(rpcId);
    bool missingError = !_ErrorDic.contains(rpcId);
    ReportUnknownId(rpcId, method, missingResponse, missingError);
    return missingResponse || missingError;
}

void RpcRequesterNew::_ErrorCodeMessage(const platform::MsgValue& backDic, int32_t rpcId) {
    ErrorInfoNew info;
    info.Code = TextOf(backDic, "code");
    if (backDic.Find("message")) info.Message = TextOf(backDic, "message");
    if (const platform::MsgValue* data = backDic.Find("data")) info.errorData = *data;

    RpcErrorNew error = std::move(_ErrorDic[rpcId]);
    _ResponseDic.erase(rpcId);
    _ErrorDic.erase(rpcId);
    if (HandleLayerCode(info.Code, info.Message)) return;
    if (error) RunFeatureCallback(TextOf(backDic, "p"), [&] { error(info); });
}

void RpcRequesterNew::ShowErrorAndGoToExitRoom(const ErrorInfoNew& errorInfo, const std::string& key, bool isGoToBoot) {
    GoToExitRoom(errorInfo.Code, errorInfo.URL, errorInfo.Message, key, isGoToBoot);
}
