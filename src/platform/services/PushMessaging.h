// The push-messaging service: the device token (handed to token listeners once the service has one),
// topic subscriptions, and the messages that reach the running app (an optional notification part and
// data entries in the sender's order), handed to message listeners on the main thread.
//
//   auto& push = PushMessaging::Current();
//   int t = push.AddTokenListener([](const std::string& token) { ... });
//   int m = push.AddMessageListener([](const CloudMessage& message) { ... message.Data("event") ... });
//   push.Subscribe("news_tw");
//   push.RemoveListener(m);
//
// The stand-in takes the token from its "GetToken" reply (an answer holding the token text; by default a
// made-up one; a failure or cancel leaves the device without a token), delivered in a frame after the
// first token listener is added. Messages come from the stand-in server's connection (ServiceConnection)
// or from a test (Receive); a message sent to a topic reaches the app only while it is subscribed.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ServiceStandIn.h"

namespace platform::services {

struct CloudMessage {
    bool hasNotification = false;
    std::string title;  // of the notification part
    std::string body;
    std::vector<std::pair<std::string, std::string>> data;
    std::string topic;  // "" for a message to this device

    // The data entry `key`; null when there is none.
    const std::string* Data(const std::string& key) const;
    // Reads {"notification": {"title", "body"}, "data": {key: text}, "topic"}; data values that are not
    // text are taken as their JSON text. False when `value` is not an object or its parts have the wrong
    // types.
    static bool FromJson(const Json& value, CloudMessage& message);
};

class PushMessaging {
  public:
    virtual ~PushMessaging() = default;

    // Listener ids are positive; RemoveListener takes either kind.
    virtual int AddTokenListener(std::function<void(const std::string& token)> listener) = 0;
    virtual int AddMessageListener(std::function<void(const CloudMessage& message)> listener) = 0;
    virtual void RemoveListener(int id) = 0;
    // Not awaited: the service subscribes in its own time.
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;

    static PushMessaging& Current();
};

class PushMessagingStandIn : public PushMessaging, public ServiceStandIn {
  public:
    PushMessagingStandIn() : ServiceStandIn("PushMessaging") {}
    static PushMessagingStandIn& Current();

    int AddTokenListener(std::function<void(const std::string& token)> listener) override;
    int AddMessageListener(std::function<void(const CloudMessage& message)> listener) override;
    void RemoveListener(int id) override;
    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override;

    // A message reaching the app: handed to the message listeners in the next frame (dropped when it is
    // for a topic not subscribed).
    void Receive(CloudMessage message);
    // A new device token, handed to every token listener in the next frame.
    void RefreshToken(std::string token);

    const std::string& token() const { return token_; }
    const std::set<std::string>& topics() const { return topics_; }

  private:
    struct Listener {
        int id;
        std::function<void(const std::string&)> token;
        std::function<void(const CloudMessage&)> message;
    };
    void HandToTokenListeners(int onlyId);

    std::vector<Listener> listeners_;
    int nextId_ = 1;
    bool tokenAsked_ = false;
    std::string token_;
    std::set<std::string> topics_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::services
