// FirebaseProxy: the push service as the start-up uses it. It keeps the device token the push service
// hands over, sends it to the servers, fetches the topics the servers want this device in and subscribes
// them one per frame; it can unsubscribe every topic subscribed so far. Each start-up step reports itself
// done through a flag the boot waits on; a failed request is logged and still ends its step, so that the
// boot goes on without push messages rather than waiting for good.
//
// The queue of topics and the list of topics subscribed live for the whole run; the flags and the token
// belong to the instance.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class FirebaseProxy : public MonoSingleton<FirebaseProxy> {
  public:
    static constexpr const char* kPushTokenPath = "/api/device/pushToken";
    static constexpr const char* kTopicsPath = "/api/device/topics";

    platform::Ref<RpcRequester> _RpcRequester;  // found on the same object at creation when left empty
    StringEvent _AnalyticsBaseElementAddressableEvent;

    // topics waiting to be subscribed, first in first out, and every topic subscribed so far, in order
    inline static std::deque<std::string> _topics;
    inline static std::vector<std::string> _unSubscribeTopics;

    const std::string& Token() const { return _Token; }
    bool IsInitialized() const { return _IsInitialized; }
    bool IsInitEnd() const { return _IsInitEnd; }
    bool IsSavePushToken() const { return _IsSavePushToken; }

    // ---- start-up steps ----
    // Registers the token listener and allows the subscriptions.
    void Initialize();
    // Sends the token; without one the step ends at once.
    void savePushToken();
    void rpcPushToken(const std::string& token);
    // Fetches the topic list and queues its topics.
    void saveTopic();

    // ---- topics ----
    static void Enqueue(const std::string& topic) { _topics.push_back(topic); }
    // Asks the push service to unsubscribe every topic subscribed so far; the list is kept.
    static void unSubscribe();
    // The texts of a topics answer's "topics" list (at its top, or in its data); other elements skipped.
    static std::vector<std::string> ReadTopics(const platform::Json& answer);

    // Raised for the key of each downloadable object loaded, for the scene's analytics.
    void AnalyticsBaseElementAddressable(const std::string& key) { _AnalyticsBaseElementAddressableEvent.Invoke(key); }

  protected:
    void Awake() override;
    void OnDestroy() override;
    // One queued topic per frame.
    void Update() override;

  private:
    std::string _Token;
    bool _IsInitialized = false;
    bool _IsInitEnd = false;
    bool _IsSavePushToken = false;
    int _tokenListener = 0;
};
