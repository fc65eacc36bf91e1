/*
 * Ties one namespace of a socket.io address to the web socket that carries it. Create puts a
 * Socket under a SocketManager, Connect hands it to that manager, and the WebSocketTrigger on the
 * parent object then serves as its transport. Outgoing events are built by Emit or EmitJson and
 * encoded in Send. Incoming texts pass through OnRecvWebSocketPacket to DispatchPacket, which
 * filters by namespace and calls a named handler or a waiting acknowledgement. System events have
 * one callback field each, managed by On and Off.
 */
#include "net/socket/Socket.h"

#include <exception>
#include <stdexcept>

#include "foundation/core/Debug.h"
#include "net/socket/Decoder.h"
#include "net/socket/Encoder.h"
#include "net/socket/SocketManager.h"
#include "net/socket/WebSocketTrigger.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/text/Uri.h"

namespace socket_io {

// ---- creation ----

SocketData Socket::Create(const std::string& url, platform::Transform* transform, bool isReconnection) {
    // Returned as constructed when no manager is found, so _inNew and _socket are set only for a
    // socket that was really made.
    SocketData made;
    SocketManager* manager = nullptr;
    if (transform && transform->sceneObject()) {
        manager = transform->sceneObject()->GetComponent<SocketManager>();
        // The manager may sit on the given object itself or, failing that, on one below it.
        if (!manager) manager = transform->sceneObject()->GetComponentInChildren<SocketManager>(true);
    }
    if (!manager) {
        Debug::LogErrorFormat("socket.io => no SocketManager for {0}", url);
        return made;
    }
    platform::SceneObject* object = platform::SceneObject::Create(platform::Format("socket.io - {0}", url));
    // The new object starts under the manager. Transport() looks at the parent, so it finds no
    // trigger as long as the object stays there.
    object->transform()->SetParent(manager->transform(), false);
    auto* socket = object->AddComponent<Socket>();
    socket->SocketManager_ = manager;
    // Reconnection is set on the manager, not on this socket.
    manager->Reconnection(isReconnection);
    // Namespace() is derived from this address, so it decides which packets the socket accepts and
    // how its own are marked.
    socket->Url_ = url;
    made._socket = socket;
    made._inNew = true;
    return made;
}

// ---- connection ----

void Socket::Connect(const std::string& url) {
    Connect(url, nullptr);
}

void Socket::Connect(const std::string& url, Socket* socket) {
    (void)url;
    SocketManager* manager = SocketManager_.get();
    if (!manager) return;
    // Without an explicit socket, the one found below the manager is connected, which need not be
    // this one.
    if (!socket) socket = manager->GetComponentInChildren<Socket>(true);
    if (socket) manager->Connect(socket);
}

// Acts on the socket passed in, not on the object it is called on; null is ignored.
void Socket::Disconnect(Socket* socket) {
    if (!socket) return;
    WebSocketTrigger* transport = socket->Transport();
    if (!transport) {
        // Still connecting (its object sits under the manager's): the socket alone ends; the manager and
        // the other sockets stay, and a running attempt finds its socket gone.
        platform::Object::Destroy(socket->sceneObject());
        return;
    }
    if (transport->Sockets().size() == 1) transport->ForceToCloseWebSocket();
    platform::Object::Destroy(transport->sceneObject());
}

// A miss is not kept, so the parent is asked again on each call until it has a WebSocketTrigger.
// This matters because the parent is still the manager's object while the socket is connecting.
WebSocketTrigger* Socket::Transport() {
    if (!_webSocketTrigger) {
        platform::SceneObject* parent = sceneObject() ? sceneObject()->parent() : nullptr;
        if (parent) _webSocketTrigger = parent->GetComponent<WebSocketTrigger>();
    }
    return _webSocketTrigger.get();
}

// The namespace is the path of the address: a path of "/fish" gives "/fish". An empty address, one
// that does not parse and one without a path all give "/", the default namespace.
std::string Socket::Namespace() const {
    if (Url_.empty()) return "/";
    platform::Uri uri;
    if (!platform::Uri::TryCreate(Url_, uri)) return "/";
    return uri.AbsolutePath().empty() ? "/" : uri.AbsolutePath();
}

// An open web socket is not enough; the transport must have finished its upgrade too.
bool Socket::IsConnected() {
    WebSocketTrigger* transport = Transport();
    return transport && transport->WebSocket() && transport->WebSocket()->IsConnected() && transport->IsUpgraded;
}

// ---- handlers and callbacks ----

void Socket::On(const std::string& eventName, Handler callback) {
    // A name has one handler: a second registration replaces the first.
    _handlers[eventName] = std::move(callback);
}

// The overloads by name accept system events only. Any other name turns into Max, which the
// overloads by value refuse with a logged error.
void Socket::On(const std::string& eventName, Action callback) {
    On(SystemEventHelper::FromString(eventName), std::move(callback));
}
void Socket::On(const std::string& eventName, IntAction callback) {
    On(SystemEventHelper::FromString(eventName), std::move(callback));
}
void Socket::On(const std::string& eventName, ErrorAction callback) {
    On(SystemEventHelper::FromString(eventName), std::move(callback));
}

namespace {
// The member name, "Max" included, for the misuse errors.
std::string SocketEventNameForLog(SystemEvents ev) {
    // ToString gives an empty text for Max, which would leave the log line without a name.
    return ev == SystemEvents::Max ? "Max" : SystemEventHelper::ToString(ev);
}
}  // namespace

// Takes the five events that carry no value. An event of another kind is logged and changes
// nothing, and a repeated call replaces the earlier callback.
void Socket::On(SystemEvents ev, Action callback) {
    switch (ev) {
        case SystemEvents::connect:
            OnConnect_ = std::move(callback);
            return;
        case SystemEvents::connectTimeOut:
            OnConnectTimeOut_ = std::move(callback);
            return;
        case SystemEvents::reconnectAttempt:
            OnReconnectAttempt_ = std::move(callback);
            return;
        case SystemEvents::reconnectFailed:
            OnReconnectFailed_ = std::move(callback);
            return;
        case SystemEvents::disconnect:
            OnDisconnect_ = std::move(callback);
            return;
        default:
            break;
    }
    Debug::LogErrorFormat("{0} event can not be handled by Action callback (Try the other On() methods)",
                          SocketEventNameForLog(ev));
}

// Takes the two events whose callback receives a number; others are logged and ignored.
void Socket::On(SystemEvents ev, IntAction callback) {
    switch (ev) {
        case SystemEvents::reconnect:
            OnReconnect_ = std::move(callback);
            return;
        case SystemEvents::reconnecting:
            OnReconnecting_ = std::move(callback);
            return;
        default:
            break;
    }
    Debug::LogErrorFormat("{0} event can not be handled by Action<int> callback (Try the other On() methods)",
                          SocketEventNameForLog(ev));
}

// Takes the two events whose callback receives an error; others are logged and ignored.
void Socket::On(SystemEvents ev, ErrorAction callback) {
    switch (ev) {
        case SystemEvents::connectError:
            OnConnectError_ = std::move(callback);
            return;
        case SystemEvents::reconnectError:
            OnReconnectError_ = std::move(callback);
            return;
        default:
            break;
    }
    Debug::LogErrorFormat("{0} event can not be handled by Action<Exception> callback (Try the other On() methods)",
                          SocketEventNameForLog(ev));
}

// System names are sorted out first and clear their callback field. Other names are removed from
// the handler map, and a name that is not there is logged.
void Socket::Off(const std::string& eventName) {
    if (SystemEventHelper::IsSystemEvent(eventName)) {
        Off(SystemEventHelper::FromString(eventName));
        return;
    }
    if (_handlers.erase(eventName) == 0) {
        Debug::LogErrorFormat(
            "{0} is not assigned anywhere (Maybe mistyping eventName?"
            "?)",
            eventName);
    }
}

// No callback type is needed to clear a field, so this one overload covers all nine events that
// the three On overloads share out. Max ends in the error below.
void Socket::Off(SystemEvents ev) {
    switch (ev) {
        case SystemEvents::connect:
            OnConnect_ = {};
            return;
        case SystemEvents::connectTimeOut:
            OnConnectTimeOut_ = {};
            return;
        case SystemEvents::reconnectAttempt:
            OnReconnectAttempt_ = {};
            return;
        case SystemEvents::reconnectFailed:
            OnReconnectFailed_ = {};
            return;
        case SystemEvents::disconnect:
            OnDisconnect_ = {};
            return;
        case SystemEvents::reconnect:
            OnReconnect_ = {};
            return;
        case SystemEvents::reconnecting:
            OnReconnecting_ = {};
            return;
        case SystemEvents::connectError:
            OnConnectError_ = {};
            return;
        case SystemEvents::reconnectError:
            OnReconnectError_ = {};
            return;
        default:
            break;
    }
    Debug::LogErrorFormat("{0} is not a system event", SocketEventNameForLog(ev));
}

// ---- sending ----

void Socket::Emit(const std::string& eventName, const std::string& data, Handler ack) {
    // The data becomes a JSON string: "ms" with e30= gives ["ms","e30="], and empty data gives
    // ["ms"]. The text is inserted as it is, so callers must pass characters that can stand in a
    // JSON string unescaped.
    std::string body = data.empty() ? platform::Format("[\"{0}\"]", eventName)
                                    : platform::Format("[\"{0}\",\"{1}\"]", eventName, data);
    Send(eventName, body, std::move(ack));
}

void Socket::EmitJson(const std::string& eventName, const std::string& jsonData, Handler ack) {
    // Here the data is inserted without quotes and must be JSON already: "ms" with {"a":1} gives
    // ["ms",{"a":1}].
    std::string body = jsonData.empty() ? platform::Format("[\"{0}\"]", eventName)
                                        : platform::Format("[\"{0}\",{1}]", eventName, jsonData);
    Send(eventName, body, std::move(ack));
}

void Socket::Send(const std::string& eventName, const std::string& body, Handler ack) {
    (void)eventName;
    WebSocketTrigger* transport = Transport();
    // Without a web socket the event is dropped without a log; no id is used up and the
    // acknowledgement is not kept.
    if (!transport || !transport->WebSocket()) return;
    int32_t id = -1;
    // Only events that want an acknowledgement take an id; the -1 of the others makes Encoder
    // leave it out of the frame.
    if (ack) id = ++_idGenerator;
    Packet packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::EVENT, id, Namespace(), body);
    transport->WebSocket()->Send(Encoder::Encode(packet));
    // Filed under the id that comes back in the ACK frame, where DispatchPacket picks it up.
    if (ack) _acks[id] = std::move(ack);
}

// ---- receiving ----

void Socket::OnRecvWebSocketPacket(const std::string& text) {
    // Decoded, "3probe" would have an UNKNOWN socket type and the body "probe", and a socket of
    // the default namespace would report it as an event without data.
    if (text == Packet::ProbeAnswer()) return;
    Packet packet;
    try {
        // Decode throws on an empty text; the exception ends here, so one bad frame does not
        // disturb the receiving side.
        packet = Decoder::Decode(text);
    } catch (const std::exception& e) {
        platform::Log::Warning(
            platform::Format("socket.io => a frame that cannot be decoded was dropped: {0}", e.what()));
        return;
    }
    DispatchPacket(packet);
}

// Runs the handler registered for a name, with a warning if there is none. Whatever a handler
// throws is logged here and does not reach the code that delivers the frames.
void Socket::CallHandler(const std::string& name, const std::string& data) {
    auto it = _handlers.find(name);
    if (it == _handlers.end()) {
        platform::Log::Warning(platform::Format("{0} event doesn't have a handler", name));
        return;
    }
    Handler handler = it->second;  // the handler may replace itself
    try {
        handler(data);
    } catch (const std::exception& e) {
        Debug::LogErrorFormat("socket.io => the handler of {0} failed: {1}", name, e.what());
    } catch (...) {
        Debug::LogErrorFormat("socket.io => the handler of {0} failed", name);
    }
}

// Packets of another namespace are ignored without a log, since they are meant for other sockets.
// The rest are sorted by socket type.
void Socket::DispatchPacket(const Packet& packet) {
    if (packet.nsp != Namespace()) return;
    switch (packet.socketPktType) {
        // Decoder leaves the type UNKNOWN for frames that do not start with the MESSAGE digit,
        // including those that start with "[".
        case SocketPacketTypes::UNKNOWN: {
            // A rewritten event frame of the default namespace: "name","data"]
            if (!packet.HasBody()) {
                platform::Log::Warning(platform::Format("{0} has no body(data)", packet.ToString()));
                return;
            }
            size_t c = packet.body.find(',');
            // A comma before position 2 leaves no room for the two quotes of a name, and c - 2
            // would wrap around below.
            if (c == std::string::npos || c < 2) {
                platform::Log::Warning(
                    platform::Format("socket.io => an event without data was dropped: {0}", packet.ToString()));
                return;
            }
            // In "fire","e30="] the comma is at 6, so 4 characters from position 1 give fire. The
            // handler receives the whole body, name and closing bracket included, unlike in the
            // EVENT case.
            CallHandler(packet.body.substr(1, c - 2), packet.body);
            return;
        }
        case SocketPacketTypes::EVENT: {
            // ["name", data] with its header kept (another namespace, or an acknowledgement id).
            if (!packet.HasBody()) {
                platform::Log::Warning(platform::Format("{0} has no body(data)", packet.ToString()));
                return;
            }
            // The length of the separator: 2 for a comma with a space, 1 for a bare comma.
            size_t n = 2;
            size_t c = packet.body.find(", ");
            if (c == std::string::npos) {
                c = packet.body.find(',');
                n = 1;
            }
            // The name needs the bracket and two quotes before the comma, and the data must start
            // no later than the closing bracket; this keeps both subtractions below from wrapping.
            if (c == std::string::npos || c < 3 || c + n > packet.body.size() - 1) {
                platform::Log::Warning(
                    platform::Format("socket.io => an event without data was dropped: {0}", packet.ToString()));
                return;
            }
            // For ["x",1] the comma is at 4 and the size is 7: the name is 1 character from
            // position 2, and the data is 1 character from position 5. A string as data keeps its
            // quotes.
            std::string name = packet.body.substr(2, c - 3);
            std::string data = packet.body.substr(c + n, packet.body.size() - 1 - (c + n));
            CallHandler(name, data);
            return;
        }
        case SocketPacketTypes::ACK: {
            if (!packet.HasId()) {
                platform::Log::Warning(platform::Format("{0} has no id", packet.ToString()));
                return;
            }
            auto it = _acks.find(packet.id);
            if (it == _acks.end()) {
                platform::Log::Warning(
                    platform::Format("socket.io => an ACK without a callback was dropped: {0}", packet.ToString()));
                return;
            }
            // Taken out of the map before the call, so it runs at most once and may itself send
            // events with new acknowledgements.
            Handler ack = std::move(it->second);
            _acks.erase(it);
            try {
                if (ack) ack(packet.body);
            } catch (const std::exception& e) {
                Debug::LogErrorFormat("socket.io => the acknowledgement {0} failed: {1}", packet.id, e.what());
            }
            return;
        }
        // The remaining types, CONNECT and DISCONNECT among them, have no effect here.
        default:
            return;
    }
}

}  // namespace socket_io
