/*
 * Queues connection requests and runs them one at a time. Connect and Reconnect only add to the
 * queue; Update picks a due request once no attempt is running, StartAttempt hands it to the
 * SocketInitializer under a time limit, and Completed or Failed raises the socket's callbacks.
 * Both finish in Idle, which lets Update start the next request. A failed reconnection queues its
 * own successor. The manager also keeps one transport per base address, which attempts look up and
 * register.
 */
#include "net/socket/SocketManager.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/WebSocketTrigger.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/rx/RxErrors.h"
#include "platform/text/Format.h"

namespace socket_io {

void SocketManager::Awake() {
    // The settings are the code's, whatever the scene data holds.
    TimeOut_ = 20000;
    Reconnection_ = true;
    ReconnectionAttempts_ = 2147483647;
    // In milliseconds, like the time limit; both are divided by 1000 where they are used.
    ReconnectionDelay_ = 1000;
    Initializer();
}

SocketInitializer* SocketManager::Initializer() {
    if (!_socketInit) _socketInit = GetComponent<SocketInitializer>();
    return _socketInit.get();
}

void SocketManager::SetGlixToken(const std::string& token) {
    if (SocketInitializer* init = Initializer()) init->GlixToken = token;
}

// ---- requests ----

void SocketManager::Connect(Socket* socket) {
    if (!socket) return;
    _connectRequests.push_back({socket, false, 0, platform::Time::realtimeSinceStartup()});
}

// A socket has at most one place in the queue through this call: if it is already waiting, the
// request is dropped and the earlier attempt number and due time stand. With a delay of 1000, a
// call at 12.0 s is due at 13.0 s.
void SocketManager::Reconnect(Socket* socket, int32_t attempt) {
    if (!socket) return;
    bool queued = std::any_of(_connectRequests.begin(), _connectRequests.end(),
                              [socket](const ConnectRequest& r) { return r.socket.get() == socket; });
    if (queued) return;
    _connectRequests.push_back(
        {socket, true, attempt, platform::Time::realtimeSinceStartup() + ReconnectionDelay_ / 1000.0});
    // The request is queued before the callback runs, so a Reconnect from inside the callback
    // finds it and returns.
    platform::Ref<Socket> keep(socket);
    if (keep->OnReconnectAttempt()) keep->OnReconnectAttempt()();
}

void SocketManager::Update() {
    if (running_) return;
    // Requests of sockets that have gone are dropped.
    std::erase_if(_connectRequests, [](const ConnectRequest& r) { return !r.socket; });
    double now = platform::Time::realtimeSinceStartup();
    // Takes the first request that is due, not the first in the queue, so a delayed reconnection
    // does not hold up a connection queued after it.
    auto due = std::find_if(_connectRequests.begin(), _connectRequests.end(),
                            [now](const ConnectRequest& r) { return r.due < now; });
    if (due == _connectRequests.end()) return;
    // Copied out first, since erasing destroys the element.
    ConnectRequest request = *due;
    _connectRequests.erase(due);
    StartAttempt(std::move(request));
}

void SocketManager::StartAttempt(ConnectRequest request) {
    SocketInitializer* init = Initializer();
    if (!init) {
        Debug::LogError("socket.io => no SocketInitializer beside the SocketManager");
        return;
    }
    running_ = true;
    // Both callbacks compare this number with the current one, so a late report from an earlier
    // attempt cannot end a newer one.
    uint64_t serial = ++attemptSerial_;
    platform::Ref<SocketManager> self(this);
    // The limit of 20000 ms becomes 20 s of real time, independent of the game's time scale.
    auto attempt = init->InitAsObservable(request.socket.get(), request.reconnection, request.attempt)
                       .Timeout(TimeOut_ / 1000.0, platform::TimeBase::Real);
    _cancelConnectRequest = attempt.Subscribe([](Socket* const&) {},
                                              [self, request, serial](std::exception_ptr error) {
                                                  if (self && self->attemptSerial_ == serial)
                                                      self->Failed(request, error);
                                              },
                                              [self, request, serial] {
                                                  if (self && self->attemptSerial_ == serial) self->Completed(request);
                                              });
    _cancelConnectRequest.AddTo(this);
}

// running_ is still set while the callbacks run, so a Connect made inside one only queues; the
// attempt starts from a later Update.
void SocketManager::Completed(const ConnectRequest& request) {
    platform::Ref<Socket> socket = request.socket;
    if (socket && request.reconnection) {
        if (socket->OnReconnect()) socket->OnReconnect()(request.attempt);
    } else if (socket) {
        if (socket->OnConnect()) socket->OnConnect()();
    }
    Idle();
}

void SocketManager::Failed(const ConnectRequest& request, std::exception_ptr error) {
    platform::Ref<Socket> socket = request.socket;
    std::string name = socket ? socket->sceneObject()->name() : std::string("socket.io");
    // A time-out raises its own callback in addition to the failure callbacks below.
    if (platform::IsTimeout(error)) {
        if (socket && socket->OnConnectTimeOut()) socket->OnConnectTimeOut()();
        Debug::LogErrorFormat("socket.io => {0} connection timed out!!", name);
    } else {
        Debug::LogErrorFormat("socket.io => {0} got an unknown error: {1}", name, platform::ErrorMessage(error));
    }
    if (socket && request.reconnection) {
        // The socket is tested again before each callback, because the one before may have
        // destroyed it.
        if (socket && socket->OnReconnectFailed()) socket->OnReconnectFailed()();
        if (socket && socket->OnReconnectError()) socket->OnReconnectError()(error);
        // The request left the queue when it started, so this is not taken for a duplicate. After
        // attempt 1 fails, attempt 2 is queued with the usual delay. A failed first connection is
        // not retried here; it only raises OnConnectError.
        if (socket && Reconnection_) Reconnect(socket.get(), request.attempt + 1);
    } else if (socket) {
        if (socket->OnConnectError()) socket->OnConnectError()(error);
    }
    Idle();
}

void SocketManager::Idle() {
    running_ = false;
    if (SocketInitializer* init = Initializer()) init->CleanUp();
}

void SocketManager::OnDestroy() {
    _cancelConnectRequest.Dispose();
}

// ---- transports ----

bool SocketManager::RegisterWebSocketTrigger(const std::string& baseUrl, WebSocketTrigger* trigger) {
    auto it = _webSocketTriggers.find(baseUrl);
    // A live transport keeps its address and the newcomer is refused; an entry whose trigger has
    // been destroyed is free to be replaced.
    if (it != _webSocketTriggers.end() && it->second) return false;
    _webSocketTriggers[baseUrl] = trigger;
    if (trigger) trigger->transform()->SetParent(transform(), false);
    return true;
}

// Gives null both for an unknown address and for a destroyed trigger, and the attempt then creates
// a new one.
WebSocketTrigger* SocketManager::GetWebSocketTrigger(const std::string& url) const {
    auto it = _webSocketTriggers.find(url);
    return it == _webSocketTriggers.end() ? nullptr : it->second.get();
}

// Sockets are recognised by object name alone, so the object must be named exactly "socket.io - "
// followed by the same address text.
Socket* SocketManager::GetSocket(const std::string& url) const {
    std::string name = platform::Format("socket.io - {0}", url);
    for (Socket* socket : GetComponentsInChildren<Socket>(true)) {
        if (socket->sceneObject()->name() == name) return socket;
    }
    return nullptr;
}

}  // namespace socket_io
