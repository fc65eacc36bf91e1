// The requester of the HTTP API whose answers reach the features as decoded JSON maps. A feature calls
// `Request` with a server path, a verb, a body map, a query map and its two callbacks; the answer (the
// whole envelope {"code", "p", "d", "message", "data", ...}) comes back through `RequestBack`, which
// finds the callbacks by the echoed request id "d" and routes by "code": "200" to the answer callback,
// "401" to a token refresh and resend, the layer's own codes to dialogs or the error scene, every other
// code to the error callback.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequesterBase.h"
#include "platform/core/Object.h"

class WebRequester;

class RpcRequester : public RpcRequesterBase {
  public:
    using RpcResponse = std::function<void(const platform::Json& answer)>;
    using RpcError = std::function<void(const ErrorInfo& error)>;

    // ---- the requests in flight ----
    std::map<int32_t, RpcResponse> _ResponseDic;
    std::map<int32_t, RpcError> _ErrorDic;

    // ---- class-wide state, shared by every RpcRequester of the run ----
    static int32_t _RpcId;  // the id of the request built last; the first request of a run has id 0
    static RpcSaveData _SaveData;
    static bool isChangeScene;  // a move to the error scene or a restart is under way

    // ---- requests ----
    // `body` and `query` are JSON objects, or null for none. True when the transport accepted.
    bool Request(const std::string& method, const std::string& type, const platform::Json& BodyParameters,
                 const platform::Json& QueryParameters, RpcResponse response, RpcError error, bool isGameToken = false,
                 const std::string& gameUri = "", int32_t isGameAPI = 0, const rpc_form::Pairs& ExtraHeader = {});
    // "POST" without query.
    bool Request(const std::string& method, const platform::Json& BodyParameters, RpcResponse response, RpcError error,
                 bool isGameToken = false, const std::string& gameUri = "", int32_t isGameAPI = 0,
                 const rpc_form::Pairs& ExtraHeader = {});
    // "POST" with the caller's query.
    bool Request(const std::string& method, const platform::Json& BodyParameters, const platform::Json& QueryParameters,
                 RpcResponse response, RpcError error, bool isGameToken = false, const std::string& gameUri = "",
                 int32_t isGameAPI = 0, const rpc_form::Pairs& ExtraHeader = {});

    WebRequester* webRequester();
    // A request is under way: in the transport, or waiting for a token refresh before its resend. A
    // feature that must not wait for good asks this to learn that a request ended in the layer's own
    // handling (the error scene, an alert) without reaching its callbacks.
    bool IsCarryingRequest();
    // Whether a request asked for now would be dropped: one is under way on a transport that sends one
    // at a time, or a resend is pending.
    bool WouldDropRequest();

    // ---- answers ----
    void RequestBack(const std::vector<uint8_t>& bytes) override;
    // An answer given as JSON text.
    void RequestBack(const std::string& backJson, const std::vector<uint8_t>& bytes);
    // True (and reported) when the answer did not decode into a map.
    bool _IsRequestBackJsonError(const platform::Json& backDic, size_t byteCount);
    // True (and reported) when the id is missing from either callback map.
    bool _IsResponseEventError(int32_t rpcId, const std::string& method);
    // The error table: the layer's own codes, else the error callback filed under the answer's id.
    void _ErrorCodeMessage(const platform::Json& backDic, int32_t rpcId);

    // ---- the error scene ----
    using RpcRequesterBase::ShowErrorAndGoToExitRoom;
    void ShowErrorAndGoToExitRoom(const ErrorInfo& errorInfo, const std::string& key, bool isGoToBoot);

  protected:
    WebRequesterBase* transport() override;
    bool& changeSceneFlag() override { return isChangeScene; }
    RpcSaveData& saveData() override { return _SaveData; }

  private:
    void HandleBack(const platform::Json& backDic, size_t byteCount);

    platform::Ref<WebRequester> _WebRequester;
};
