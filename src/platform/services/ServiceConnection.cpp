#include "platform/services/ServiceConnection.h"

#include "platform/core/Log.h"
#include "platform/net/WebSocketClient.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"

namespace platform::services {

namespace {
constexpr const char* kServiceConnectionPath = "/__services/connection";

bool StartsWithForConnection(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}
}  // namespace

ServiceConnection::ServiceConnection() = default;

ServiceConnection::~ServiceConnection() {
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

bool ServiceConnection::Connect(const std::string& serverOrAddress) {
    if (started_) return false;
    std::string address = AddressOf(serverOrAddress);
    if (address.empty()) return false;
    started_ = true;
    address_ = address;
    client_ = std::make_unique<WebSocketClient>();
    // The client's thread only hands over to the main thread.
    std::shared_ptr<MainThreadQueue> queue = Services::MainThread();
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
    client_->OnClose([this, queue, alive](int code, std::string reason) {
        queue->Post([this, alive, code, reason = std::move(reason)] {
            if (!alive.expired()) OnClosed(code, reason);
        });
    });
    if (!client_->Connect(address_)) {
        // The failure's close notice follows on the client's thread.
        Log::Warning("service connection: cannot connect to " + address_);
    }
    return true;
}

void ServiceConnection::Send(const Json& message) {
    if (closed_ || !started_) return;
    std::string text = message.dump();
    if (open_ && client_ && client_->Send(text)) return;
    outbox_.push_back(std::move(text));
}

void ServiceConnection::OnOpen() {
    open_ = true;
    std::vector<std::string> queued;
    queued.swap(outbox_);
    for (auto& text : queued) client_->Send(std::move(text));
}

void ServiceConnection::OnText(const std::string& text) {
    Json message = Json::parse(text, nullptr, false);
    if (!message.is_object()) return;
    auto kind = message.find("kind");
    if (kind == message.end() || !kind->is_string()) return;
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
    closed_ = true;
    outbox_.clear();
    Log::Warning("service connection closed (" + std::to_string(code) + (reason.empty() ? "" : " " + reason) + ")" +
                 (wasOpen ? "" : " before it opened"));
}

}  // namespace platform::services
