#include "platform/services/PushMessaging.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace platform::services {

// ---- messages ----

const std::string* CloudMessage::Data(const std::string& key) const {
    for (const auto& [k, v] : data)
        if (k == key) return &v;
    return nullptr;
}

bool CloudMessage::FromJson(const Json& value, CloudMessage& message) {
    if (!value.is_object()) return false;
    CloudMessage m;
    if (auto it = value.find("notification"); it != value.end() && !it->is_null()) {
        if (!it->is_object()) return false;
        m.hasNotification = true;
        auto title = it->find("title");
        auto body = it->find("body");
        if (title != it->end() && title->is_string()) m.title = title->get<std::string>();
        if (body != it->end() && body->is_string()) m.body = body->get<std::string>();
    }
    if (auto it = value.find("data"); it != value.end() && !it->is_null()) {
        if (!it->is_object()) return false;
        for (auto d = it->begin(); d != it->end(); ++d)
            m.data.emplace_back(d.key(), d->is_string() ? d->get<std::string>() : d->dump());
    }
    if (auto it = value.find("topic"); it != value.end() && !it->is_null()) {
        if (!it->is_string()) return false;
        m.topic = it->get<std::string>();
    }
    message = std::move(m);
    return true;
}

// ---- the service ----

PushMessaging& PushMessaging::Current() {
    return Services::Get<PushMessaging>([] { return std::make_unique<PushMessagingStandIn>(); });
}

PushMessagingStandIn& PushMessagingStandIn::Current() {
    return Services::StandIn<PushMessagingStandIn, PushMessaging>();
}

int PushMessagingStandIn::AddTokenListener(std::function<void(const std::string& token)> listener) {
    int id = nextId_++;
    Record("AddTokenListener", {{"id", id}});
    listeners_.push_back({id, std::move(listener), {}});
    if (!token_.empty()) {
        HandToTokenListeners(id);
    } else if (!tokenAsked_) {
        // The first listener makes the service fetch the device's token.
        tokenAsked_ = true;
        Deliver(NextReply("GetToken", StandInReply::Answer("standin-device-token")),
                [this, alive = std::weak_ptr<bool>(alive_)](const StandInReply& reply) {
                    if (alive.expired()) return;
                    if (!reply.answered() || !reply.value.is_string() || reply.value.get<std::string>().empty()) {
                        platform::Log::Warning("push messaging: no device token (" +
                                               (reply.failed() ? reply.error : std::string("cancelled")) + ")");
                        return;
                    }
                    token_ = reply.value.get<std::string>();
                    HandToTokenListeners(0);
                });
    }
    return id;
}

int PushMessagingStandIn::AddMessageListener(std::function<void(const CloudMessage& message)> listener) {
    int id = nextId_++;
    Record("AddMessageListener", {{"id", id}});
    listeners_.push_back({id, {}, std::move(listener)});
    return id;
}

void PushMessagingStandIn::RemoveListener(int id) {
    Record("RemoveListener", {{"id", id}});
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void PushMessagingStandIn::Subscribe(const std::string& topic) {
    Record("Subscribe", {{"topic", topic}});
    topics_.insert(topic);
}

void PushMessagingStandIn::Unsubscribe(const std::string& topic) {
    Record("Unsubscribe", {{"topic", topic}});
    topics_.erase(topic);
}

void PushMessagingStandIn::Receive(CloudMessage message) {
    Services::After(0, [this, alive = std::weak_ptr<bool>(alive_), message = std::move(message)] {
        if (alive.expired()) return;
        if (!message.topic.empty() && !topics_.count(message.topic)) return;
        // A listener may add or remove listeners: the ones present now are called.
        std::vector<int> ids;
        for (const auto& l : listeners_)
            if (l.message) ids.push_back(l.id);
        for (int id : ids) {
            auto it =
                std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
            if (it == listeners_.end()) continue;
            auto fn = it->message;
            fn(message);
            if (alive.expired()) return;
        }
    });
}

void PushMessagingStandIn::RefreshToken(std::string token) {
    Services::After(0, [this, alive = std::weak_ptr<bool>(alive_), token = std::move(token)] {
        if (alive.expired() || token.empty()) return;
        token_ = token;
        HandToTokenListeners(0);
    });
}

void PushMessagingStandIn::HandToTokenListeners(int onlyId) {
    if (onlyId) {
        // A listener added after the token came gets it in the next frame.
        Services::After(0, [this, alive = std::weak_ptr<bool>(alive_), onlyId] {
            if (alive.expired()) return;
            for (auto& l : listeners_) {
                if (l.id != onlyId || !l.token) continue;
                auto fn = l.token;
                fn(token_);
                return;
            }
        });
        return;
    }
    std::vector<int> ids;
    for (const auto& l : listeners_)
        if (l.token) ids.push_back(l.id);
    std::weak_ptr<bool> alive = alive_;
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
        if (it == listeners_.end()) continue;
        auto fn = it->token;
        fn(token_);
        if (alive.expired()) return;
    }
}

}  // namespace platform::services
