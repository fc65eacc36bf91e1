// The request side shared by both requesters (`RpcRequester` answers in JSON, `RpcRequesterNew` in
// MessagePack maps): building the address, headers and body of a request, keeping the request built last
// for resends, the token-expiry hold-back, the refresh-and-resend and plain resend routines, the answer
// codes the layer handles itself, and the move to the error scene.
//
// A requester sits on one scene object with its transport and its token-refresh component; it carries one
// request at a time: resends send exactly the request built last.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/Events.h"
#include "net/http/RpcRequestForm.h"
#include "net/http/RpcSaveData.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class WebRequesterBase;

class RpcRequesterBase : public platform::Component {
  public:
    // ---- events (listeners are scene data) ----
    StringEvent _OnMsg;       // the app's data folder, each time a request is built or an answer arrives
    Event<> _OnReqSendEvent;  // after a request was handed to the transport
    Event<> _OnReqBackEvent;  // first thing when an answer arrives

    // ---- the request built last ----
    bool isFinishUpdateToken = false;  // set by the refresh component once new tokens are stored
    std::string uri;                   // base, path and query
    std::vector<uint8_t> postData;     // the encoded body
    platform::Coroutine _RetryRoutine;
    std::string _RequestType = "POST";
    bool _IsGameToken = false;

    // ---- requests ----
    // Sends the kept request again with fresh headers (the transport decided to resend it).
    void RequestError();
    // True only for the account token, with a known expiry that has passed.
    bool CheckTokenExpired(bool isGameToken) const;
    // The shared API base when set (kept as `uri`), else the address of the request built last.
    std::string GetUrl();
    // A request without a base of its own has somewhere to go: the shared API base is set, or an
    // earlier request of this requester had a base. Without one its address would be a bare path.
    bool HasServerBase() const;
    bool IsGameToken() const { return _IsGameToken; }
    const std::string& RequestType() const { return _RequestType; }
    void setRequestType(std::string type) { _RequestType = std::move(type); }

    // ---- answers (called by the transport with the raw answer body) ----
    virtual void RequestBack(const std::vector<uint8_t>& bytes) = 0;

    // ---- the error scene ----
    // Stores the error record and moves to the error scene, unless a move is under way or the error scene
    // is already shown. `key` is a text key whose text replaces `message` when the table has it; "-1" for
    // none.
    void GoToExitRoom(std::string_view code, std::string_view url, std::string_view message, std::string_view key,
                      bool isGoToBoot);
    // The given text shown unchanged, with a restart at the boot scene.
    void ShowErrorAndGoToExitRoom(const std::string& message);
    // The text of `key` (the key itself when the table lacks it).
    void ShowErrorAndGoToExitRoom(const std::string& key, bool isGoToBoot);

    // The name of the error scene.
    static constexpr std::string_view kExitRoomScene = "ExitRoom";
    // The path whose requests go out even with an expired account token.
    static constexpr std::string_view kDeviceRegPath = "/api/device/reg";

  protected:
    // Steps of a request before its callbacks are filed: the query with the standard keys, the address,
    // the headers and the body. Answers the headers to send.
    rpc_form::Pairs PrepareRequest(int32_t id, const std::string& method, const std::string& type,
                                   const platform::Json& body, const platform::Json& query, bool isGameToken,
                                   const std::string& gameUri, const rpc_form::Pairs& extraHeader);
    // Steps after the callbacks are filed: the expiry hold-back or the send. Answers whether the
    // transport accepted.
    bool SendPrepared(const std::string& method, const rpc_form::Pairs& headers);
    // Refreshes the token, then sends the kept request again with the account token.
    void StartRefreshAndResend(bool isGameToken);

    // The answer codes the layer handles itself: dialogs, the error scene and the dropped "400" and
    // "401". `code` is the answer's code when it is text ("" for none). Answers false when the code
    // belongs to the feature's error callback.
    bool HandleLayerCode(const std::string& code, const std::string& message);
    // After a "200" answer.
    static void NotifyAnswered(const std::string& path);
    // Reports an answer whose id is missing from one or both callback maps.
    static void ReportUnknownId(int32_t id, const std::string& path, bool missingResponse, bool missingError);
    // Raises the events that start the handling of every answer.
    void RaiseAnswerEvents();
    // Runs a feature's callback for the answer of `path`. Whatever it throws is logged with the path
    // (never the answer, which may carry tokens) and goes no further, so the handling that follows the
    // callback (the idle watch, the scene-start wait) still runs.
    template <class Call>
    static void RunFeatureCallback(const std::string& path, Call&& call) {
        try {
            std::forward<Call>(call)();
        } catch (...) {
            LogFailedCallback(path);
        }
    }
    // A "401" answer for request `id`: the refresh and resend, at most kRefreshRoundLimit times in a row
    // for the same id. Past that, the refresh's failure dialog opens as for a refresh that fails, and the
    // answer is false: the caller forgets the id's callbacks.
    bool RefreshAfter401(int32_t id);
    // Any answer of `id` other than "401" ends its run of refreshes.
    void EndRefreshRounds(int32_t id) { _refreshRounds.erase(id); }
    static constexpr int32_t kRefreshRoundLimit = 3;
    static std::string DataFolder();

    // The transport on the same scene object; null when there is none.
    virtual WebRequesterBase* transport() = 0;
    // The class-wide scene-change flag and error record of the concrete requester.
    virtual bool& changeSceneFlag() = 0;
    virtual RpcSaveData& saveData() = 0;

  private:
    rpc_form::Pairs StandardHeaders(bool gameToken) const;
    bool SendKept(const rpc_form::Pairs& headers);
    platform::Routine _RetrySend();
    platform::Routine _RetrySend(bool isGameToken);

    static void LogFailedCallback(const std::string& path);

    std::string _baseUri;                       // the base of the request built last
    std::map<int32_t, int32_t> _refreshRounds;  // refreshes in a row per request id answered "401"
};
