// GiftRequest: every request of the gift feature, each with one row of start/receive/end/over events
// that the screens bind to. It owns one requester, so one gift request is in flight at a time; a request
// that comes meanwhile waits its turn, except a repeat of a step that spends or settles a gift (start,
// confirm, accept, cancel, code), which is dropped while the same step is in flight or waiting. Answers
// read their members from the top level of the answer; an answer without the object it should carry
// ("me", "target", "data") raises nothing more. The confirmation code goes to the server only: it is
// never written to a log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/gifts/GiftProxy.h"

class RpcRequester;
class ErrorInfo;

class GiftPlayerEvent : public Event<GiftProxy::GiftPlayerData> {};
class GiftGoldEvent : public Event<GiftProxy::GiftGoldData> {};

class GiftRequest : public platform::Component {
  public:
    struct RequestEvent {
        std::string name;  // the request key
        Event<> _OnStart;
        Event<> _OnReceive;
        Event<> _OnEnd;
        Event<> _OnTimesOver;
    };

    static constexpr const char* kPlayerPath = "/api/gift/player";
    static constexpr const char* kInitiatePath = "/api/gift/initiate";
    static constexpr const char* kLogPath = "/api/gift/log";
    static constexpr const char* kAcceptPath = "/api/gift/accept";
    static constexpr const char* kCancelPath = "/api/gift/cancel";
    static constexpr const char* kCodeRequestPath = "/api/gift/code/request";
    static constexpr const char* kCodeConfirmPath = "/api/gift/code/confirm";
    static constexpr const char* kUsedPlayersPath = "/api/gift/dl";
    static constexpr const char* kCheckPath = "/api/gift/check";
    // The request keys, in the order of the event rows made by MakeRequestEvents.
    static const std::vector<std::string>& RequestKeys();

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    std::vector<RequestEvent> _RequestEvent;
    std::string _MultiKeySendSuccess = "a087";
    GiftGoldEvent _OnGoldData;
    GiftPlayerEvent _OnMyPlayerData;
    GiftPlayerEvent _OnTargetPlayerData;
    Event<> _OnSuccessGiftSend;
    IntEvent _OnGiftMessageLogCount;
    StringEvent _OnSendSerial;
    DoubleEvent _OnGold;
    StringEvent _OnIDSet;

    // One event row per request key.
    void MakeRequestEvents();
    // The row of `key`, or none.
    RequestEvent* Row(const std::string& key);

    // ---- requests ----
    void GiftEntry();
    void GetGiftBothDataRequest(const std::string& nickName);
    // The amount goes as a 64-bit integer: gold beyond 32 bits is not cut.
    void GetSendGift(const std::string& uid, int64_t gold);
    void GetGiftMessage();
    void GetGiftMessage(const std::string& offset) { (void)offset, GetGiftMessage(); }
    void GetGiftLog();
    void GetGiftLog(const std::string& offset) { (void)offset, GetGiftLog(); }
    void AcceptGift(const std::string& id);
    void CancelGift(const std::string& id);
    void GiftCodeRequest(const std::string& id);
    void GiftCodeConfirm(const std::string& id, const std::string& code, const std::string& targetName,
                         const std::string& targetIndex);
    void GiftPlayerList();
    void GiftCheckExpire();

    // ---- answers (also reached by tests) ----
    void OnAnswer(const std::string& key, const platform::Json& answer, const std::string& id = "");
    void OnError(const std::string& key, const ErrorInfo& error);
    // Raises the row's event of `type` ("start", "receive", "end", "over").
    void GetEvent(const std::string& type, const std::string& key);

    void TestPrompt();

  protected:
    // Sends the request that waited for the requester, once it is free.
    void Update() override;

  private:
    struct Waiting {
        std::string key, path, verb, id;
        platform::Json body, query;
    };
    std::vector<Waiting> _waiting;  // requests that came while another was in flight, in order
    std::string _inFlight;          // the key of the request sent and not yet settled, or ""
    // The steps that spend or settle a gift: one of each key at a time.
    static bool IsSingleStep(const std::string& key);
    void SendNow(const Waiting& request);
    void Send(const std::string& key, const std::string& path, const std::string& verb, platform::Json body,
              platform::Json query, const std::string& id = "");
    void ApplyPlayerData(const platform::Json& answer);
};
