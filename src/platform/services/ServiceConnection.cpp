#include "platform/services/ServiceConnection.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/data/JsonText.h"
#include "platform/net/WebSocketClient.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"

namespace platform::services {

namespace {
constexpr const char* kServiceConnectionPath = "/__services/connection";

// rfind with position 0 can match at index 0 alone, so this is a prefix test that does not scan
// the rest of the text.
bool StartsWithForConnection(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}
}  // namespace

// Defined here because client_ is a unique_ptr to a class the header only declares; making or
// destroying it needs the full type.
ServiceConnection::ServiceConnection() = default;

ServiceConnection::~ServiceConnection() {
    // Tasks that the client's callbacks have already posted may still wait in the queue. They find
    // alive_ expired once this object is gone and do nothing.
    client_.reset();
}

ServiceConnection& ServiceConnection::Current() {
    return Services::Get<ServiceConnection>([] { return std::make_unique<ServiceConnection>(); });
}

std::string ServiceConnection::AddressOf(const std::string& serverOrAddress) {
    std::string scheme, rest;
    for (const char* s : {"http://", "https://", "ws://", "wss://"}) {
        if (StartsWithForConnection(serverOrAddress, s)) {
            scheme = s;
            rest = serverOrAddress.substr(scheme.size());
            break;
        }
    }
    if (scheme.empty() || rest.empty()) return {};
    bool web = scheme == "http://" || scheme == "https://";
    std::string ws = scheme == "https://" ? "wss://" : scheme == "http://" ? "ws://" : scheme;
    size_t slash = rest.find('/');
    std::string host = rest.substr(0, slash);
    if (host.empty()) return {};
    std::string path = slash == std::string::npos ? "" : rest.substr(slash);
    // A server base (no path, or only "/") gets the connection path; a ws address with a path is kept.
    if (web || path.empty() || path == "/") path = kServiceConnectionPath;
    return ws + host + path;
}

// True means only that connecting has begun; a failed attempt shows later through OnClosed. An
// unusable address is refused before started_ is set, so the caller may try again with another
// one.
bool ServiceConnection::Connect(const std::string& serverOrAddress) {
    if (started_) return false;
    std::string address = AddressOf(serverOrAddress);
    if (address.empty()) return false;
    started_ = true;
    // Kept for the retries too: each Open reads address_ again.
    address_ = address;
    Open();
    return true;
}

// Makes one connection; the client's thread only hands over to the main thread.
void ServiceConnection::Open() {
    client_ = std::make_unique<WebSocketClient>();
    std::shared_ptr<MainThreadQueue> queue = Services::MainThread();
    // Each task checks alive when it runs on the main thread, not when it is posted, because the
    // object may go in between. Testing it on the client's thread would leave that gap open.
    std::weak_ptr<Alive> alive = alive_;
    client_->OnOpen([this, queue, alive] {
        queue->Post([this, alive] {
            if (!alive.expired()) OnOpen();
        });
    });
    client_->OnMessage([this, queue, alive](std::string text) {
        queue->Post([this, alive, text = std::move(text)] {
            if (!alive.expired()) OnText(text);
        });
    });
    client_->OnDropped([queue, alive](std::string text) {
        queue->Post([alive, text = std::move(text)] {
            if (!alive.expired()) Log::Warning("service connection: " + text);
        });
    });
    client_->OnClose([this, queue, alive](int code, std::string reason) {
        queue->Post([this, alive, code, reason = std::move(reason)] {
            if (!alive.expired()) OnClosed(code, reason);
        });
    });
    // No retry is scheduled here. OnClosed does that when the close notice arrives, and a second
    // retry from here would start two chains of attempts.
    if (!client_->Connect(address_)) {
        // The failure's close notice follows on the client's thread.
        Log::Warning("service connection: cannot connect to " + address_);
    }
}

void ServiceConnection::Subscribe(const std::string& key, const Json& message) {
    auto held = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                             [&key](const auto& subscription) { return subscription.first == key; });
    if (held != subscriptions_.end()) {
        // Replaced in place, so the subscription keeps its position in the order of replay.
        held->second = message;
    } else {
        subscriptions_.emplace_back(key, message);
    }
    if (open_) SendNow(message);
}

// A key that is not held leaves the size unchanged and sends nothing, so unsubscribing twice sends
// one message.
void ServiceConnection::Unsubscribe(const std::string& key, const Json& message) {
    auto before = subscriptions_.size();
    std::erase_if(subscriptions_, [&key](const auto& subscription) { return subscription.first == key; });
    if (open_ && subscriptions_.size() != before) SendNow(message);
}

int ServiceConnection::AddGapListener(std::function<void()> listener) {
    // Ids count up and are not reused, so removing with an old id cannot hit a later listener.
    int id = nextGapListener_++;
    gapListeners_.emplace_back(id, std::move(listener));
    return id;
}

void ServiceConnection::RemoveGapListener(int id) {
    std::erase_if(gapListeners_, [id](const auto& listener) { return listener.first == id; });
}

void ServiceConnection::SendNow(const Json& message) {
    // client_ is null from OnClosed until the next Open.
    if (client_) client_->Send(DumpJson(message));
}

void ServiceConnection::OnOpen() {
    open_ = true;
    // Clearing lost_ also arms the gap listeners again for the next loss.
    lost_ = false;
    retrySeconds_ = kFirstRetrySeconds;
    for (const auto& subscription : subscriptions_) SendNow(subscription.second);
}

void ServiceConnection::OnText(const std::string& text) {
    // A push is the stand-in server's, but the connection's reader keeps to the decoders' limits all the
    // same: a message nested deeper than they allow would overflow the stack of the walks after it.
    Json message;
    try {
        message = ParseJson(text);
    } catch (const std::exception& e) {
        Log::Warning(std::string("service connection: a message was refused: ") + e.what());
        return;
    }
    auto kind = message.is_object() ? message.find("kind") : message.end();
    // For anything but an object, kind is end(); the order of these tests keeps it from being
    // dereferenced.
    if (!message.is_object() || kind == message.end() || !kind->is_string()) {
        Log::Warning("service connection: a message without a \"kind\" was refused");
        return;
    }
    // Counts every message with a text "kind", also one of an unknown kind or a push whose body is
    // then dropped.
    ++handled_;
    if (*kind == "push") {
        CloudMessage cloud;
        auto body = message.find("message");
        if (body == message.end() || !CloudMessage::FromJson(*body, cloud)) return;
        if (auto* push = dynamic_cast<PushMessagingStandIn*>(&PushMessaging::Current()))
            push->Receive(std::move(cloud));
    } else if (*kind == "database") {
        if (auto* db = dynamic_cast<RealtimeDatabaseStandIn*>(&RealtimeDatabase::Current())) db->OnServerEvent(message);
    }
}

void ServiceConnection::OnClosed(int code, const std::string& reason) {
    bool wasOpen = open_;
    open_ = false;
    // Its thread has ended with this notice; the next attempt makes a client of its own.
    client_.reset();
    // The delay is taken before it is doubled, so failed attempts in a row wait 1, 2, 4, 8, 16, 30
    // and again 30 seconds (16 * 2 = 32 is cut to 30).
    double delay = retrySeconds_;
    retrySeconds_ = std::min(retrySeconds_ * 2, kMaxRetrySeconds);
    Log::Warning("service connection closed (" + std::to_string(code) + (reason.empty() ? "" : " " + reason) + ")" +
                 (wasOpen ? "" : " before it opened") + "; connecting again in " +
                 std::to_string(static_cast<int64_t>(delay)) + " s");
    std::weak_ptr<Alive> alive = alive_;
    // The retry is scheduled before the listeners run, so it does not depend on what they do. The
    // timer may outlast this object, hence the alive check.
    Services::After(delay, [this, alive] {
        if (alive.expired()) return;
        ++reconnects_;
        Open();
    });
    // One outage notifies once: failed retries arrive here with lost_ still set. It is set before
    // the listeners are called, so lost() is already true inside them.
    if (lost_) return;
    lost_ = true;
    // A listener may add or remove listeners: the ones held now are called, unless removed meanwhile.
    std::vector<std::pair<int, std::function<void()>>> listeners = gapListeners_;
    for (const auto& [id, listener] : listeners) {
        bool held = std::any_of(gapListeners_.begin(), gapListeners_.end(),
                                [id = id](const auto& current) { return current.first == id; });
        if (held && listener) listener();
    }
}

}  // namespace platform::services
