/*
 * Pumps one connection on the main thread: Update takes at most one error, then hands the waiting
 * texts to the receive stream. The existence of _onRecv doubles as the mark that the sockets still
 * have to be told of a loss, so Disconnect stays silent without it, whereas ForceToCloseWebSocket
 * tells them regardless. Subscribing through OnRecvAsObservable makes the stream and the ping
 * again after CancelOnRecv. Listeners run in the middle of these steps and may change the
 * connection, which is why it is tested again after them.
 */
#include "net/socket/WebSocketTrigger.h"

#include <exception>
#include <string_view>

#include "foundation/core/Debug.h"
#include "net/socket/Packet.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/rx/Observable.h"

namespace socket_io {

void WebSocketTrigger::SetWebSocket(std::unique_ptr<WebSocketWrapper> wrapper) {
    // The new connection is in place before the old one is closed, and the old wrapper is
    // destroyed on return.
    std::unique_ptr<WebSocketWrapper> previous = std::move(webSocket_);
    webSocket_ = std::move(wrapper);
    // A replaced connection would otherwise stay open with its thread until the transport goes.
    if (previous) previous->Close();
}

SocketManager* WebSocketTrigger::GetSocketManager() {
    // Only a successful lookup is remembered; a trigger that has no manager above it yet searches
    // again on the next call.
    if (!managerLookedUp_) {
        _socketManager = GetComponentInParent<SocketManager>(true);
        managerLookedUp_ = static_cast<bool>(_socketManager);
    }
    return _socketManager.get();
}

std::vector<Socket*> WebSocketTrigger::Sockets() const {
    std::vector<Socket*> sockets;
    platform::SceneObject* own = sceneObject();
    if (!own) return sockets;
    // Read afresh from the direct children on each call, so sockets added or removed since need no
    // bookkeeping; deeper descendants are not found.
    for (int i = 0; i < own->childCount(); ++i) {
        if (auto* socket = own->child(i)->GetComponent<Socket>()) sockets.push_back(socket);
    }
    return sockets;
}

platform::Observable<std::string> WebSocketTrigger::OnRecvAsObservable() {
    StartPing();
    if (!_onRecv) _onRecv = std::make_unique<platform::Subject<std::string>>();
    return _onRecv->AsObservable();
}

void WebSocketTrigger::StartPing() {
    // A live subscription means the ping already runs, so further subscribers to the stream do not
    // multiply it.
    if (!_cancelPingPong.isDisposed()) return;
    platform::Ref<WebSocketTrigger> self(this);
    _cancelPingPong = platform::Observables::Interval(kPingIntervalSeconds, platform::TimeBase::Real)
                          .Subscribe([self](const int64_t&) {
                              // Without a connection the tick sends nothing and leaves the pong
                              // flag alone, but the timer keeps running for the next connection.
                              if (!self || !self->webSocket_) return;
                              self->webSocket_->Send(Packet::Ping());
                              self->_SendPingTime = static_cast<float>(platform::Time::realtimeSinceStartup());
                              self->_PingPongCheck = true;
                          });
    _cancelPingPong.AddTo(this);
}

void WebSocketTrigger::Update() {
    if (!webSocket_) return;
    // A message the client dropped (a binary one) costs nothing but a note: the connection goes on.
    for (const std::string& note : webSocket_->TakeDropped()) platform::Log::Warning("socket.io => " + note);
    // Overwritten every frame that has a connection, so the text is "" again as soon as a frame
    // brings no error. Several queued errors are spread over as many frames.
    LastWebSocketError = webSocket_->GetLastError();
    if (!LastWebSocketError.empty()) {
        Debug::LogError(LastWebSocketError);
        // An error on a connection that is still up gets past this check without effect, yet still
        // asks for reconnections. The manager's listeners come last and so see the stream already
        // cancelled if the connection was lost.
        CheckAndHandleWebSocketDisconnect();
        CheckReconnect();
        if (SocketManager* manager = GetSocketManager()) manager->ReceiveSocketError(LastWebSocketError);
        // A listener may have ended this transport meanwhile.
        if (!webSocket_) return;
    }
    if (webSocket_->IsConnected()) ReceiveWebSocketData();
}

void WebSocketTrigger::ReceiveWebSocketData() {
    if (!webSocket_) return;
    std::vector<std::string> texts = webSocket_->Recv();
    for (std::string& text : texts) {
        if (text.empty()) continue;
        // Every event frame of the default namespace becomes a text that starts with "[".
        RewriteEventFrames(text);
        if (text == Packet::ProbeAnswer()) {
            IsProbed = true;
        } else if (text == Packet::Pong()) {
            // The probe answer and the pong are handled ahead of the stream test, so they count
            // even when nobody is subscribed; other texts are then dropped.
            _PingPongCheck = false;
        } else if (_onRecv) {
            // One text whose handler fails must not cost the texts after it, nor the frame.
            try {
                _onRecv->OnNext(text);
            } catch (const std::exception& e) {
                Debug::LogErrorFormat("socket.io => a received text failed its handler: {0}", e.what());
            } catch (...) {
                Debug::LogError("socket.io => a received text failed its handler");
            }
        }
    }
}

void WebSocketTrigger::RewriteEventFrames(std::string& text) {
    // One pass over the text: a frame of many megabytes with as many occurrences costs its length, where
    // replacing in place would move the rest of the text at each one.
    static constexpr std::string_view kEventFrame = "42[";
    size_t at = text.find(kEventFrame);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    // The search resumes behind the mark just replaced and never looks at the output, so a mark
    // formed by the replacement stays: "4242[" becomes "42[".
    for (; at != std::string::npos; at = text.find(kEventFrame, from)) {
        out.append(text, from, at - from);
        out += '[';
        from = at + kEventFrame.size();
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

void WebSocketTrigger::CheckAndHandleWebSocketDisconnect() {
    if (IsConnected()) return;
    Disconnect();
}

void WebSocketTrigger::Disconnect() {
    // The first call after a loss removes the stream, so later errors of the same loss do not tell
    // the sockets again.
    if (!_onRecv) return;
    CancelOnRecv();
    NotifyDisconnect();
}

void WebSocketTrigger::CancelOnRecv() {
    if (!_onRecv) return;
    _cancelPingPong.Dispose();
    _onRecv->Dispose();
    _onRecv.reset();
    IsProbed = false;
    IsUpgraded = false;
}

void WebSocketTrigger::CheckReconnect() {
    SocketManager* manager = GetSocketManager();
    if (!manager || !manager->Reconnection()) return;
    for (Socket* socket : Sockets()) manager->Reconnect(socket, 1);
}

void WebSocketTrigger::ForceToCloseWebSocket() {
    // Cancelling first also keeps a later error of this closed connection from telling the sockets
    // a second time through Disconnect.
    if (_onRecv) CancelOnRecv();
    if (webSocket_) webSocket_->Close();
    NotifyDisconnect();
}

void WebSocketTrigger::TestDisconet() {
    ForceToCloseWebSocket();
    CheckReconnect();
}

void WebSocketTrigger::NotifyDisconnect() {
    for (Socket* socket : Sockets()) {
        platform::Ref<Socket> keep(socket);
        // OnDisconnect() returns the callback and the second pair of parentheses calls it; a
        // socket with no callback set is passed over.
        if (keep && keep->OnDisconnect()) keep->OnDisconnect()();
    }
}

// Unlike CancelOnRecv, this completes the stream, so subscribers learn that no more texts will
// come. The sockets get no OnDisconnect call from here.
void WebSocketTrigger::OnDestroy() {
    _cancelPingPong.Dispose();
    if (_onRecv) {
        _onRecv->OnCompleted();
        _onRecv.reset();
    }
    if (webSocket_) webSocket_->Close();
}

}  // namespace socket_io
