// For the socket layer's tests: a WebSocket connection that records what is sent and lets the test play
// the server (queue received texts and errors, open and close), and a scene object with the connection
// manager, a transport on that connection and a socket under it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/socket/Socket.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/SocketManager.h"
#include "net/socket/WebSocketTrigger.h"
#include "net/socket/WebSocketWrapper.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/JsonText.h"
#include "platform/text/Base64.h"

namespace socket_test {

class FakeWebSocket : public socket_io::WebSocketWrapper {
  public:
    explicit FakeWebSocket(std::string url = "ws://game.test/socket.io/?EIO=4&transport=websocket&sid=s1")
        : WebSocketWrapper(std::move(url)) {}

    std::vector<std::string> sent;
    bool connected = true;
    int closes = 0;
    int* closedTo = nullptr;  // also counts the closes here (outlives the wrapper)

  protected:
    void ConnectInternal(const std::string&) override {}
    void SendInternal(const std::string& text) override { sent.push_back(text); }
    void CloseInternal() override {
        ++closes;
        if (closedTo) ++*closedTo;
        connected = false;
    }
    bool IsConnectedInternal() const override { return connected; }
};

// "42[\"name\",\"<Base64 of the JSON text>\"]": an event frame as the server sends it.
inline std::string EventFrame(const std::string& name, const platform::Json& data) {
    return "42[\"" + name + "\",\"" + platform::ToBase64(platform::DumpJson(data)) + "\"]";
}
// The text a handler of the event gets after the transport's rewrite.
inline std::string HandlerText(const std::string& name, const platform::Json& data) {
    return "\"" + name + "\",\"" + platform::ToBase64(platform::DumpJson(data)) + "\"]";
}

// The decoded JSON of a sent event frame 42["name","<Base64>"], or null.
inline platform::Json SentData(const std::string& frame, const std::string& name) {
    std::string head = "42[\"" + name + "\",\"";
    if (frame.rfind(head, 0) != 0 || frame.size() < head.size() + 2) return nullptr;
    std::string b64 = frame.substr(head.size(), frame.size() - head.size() - 2);
    std::string text;
    if (!platform::TryFromBase64(b64, text)) return nullptr;
    platform::Json json;
    return platform::TryParseJson(text, json) ? json : platform::Json();
}

// Manager object "Sockets" (manager and initializer), a transport "WebSocket - <base>" under it on a
// fake connection whose receive stream the socket follows, and the socket "socket.io - <url>" under that,
// as a finished handshake leaves them.
struct Channel {
    platform::SceneObject* root = nullptr;
    socket_io::SocketManager* manager = nullptr;
    socket_io::WebSocketTrigger* trigger = nullptr;
    socket_io::Socket* socket = nullptr;
    FakeWebSocket* ws = nullptr;

    static Channel Make(const std::string& url = "https://game.test", bool upgraded = true) {
        platform::SceneObject* root = platform::SceneObject::Create("Sockets");
        auto* manager = root->AddComponent<socket_io::SocketManager>();
        root->AddComponent<socket_io::SocketInitializer>();
        socket_io::Socket* socket = socket_io::Socket::Create(url, root->transform(), true)._socket;
        return Around(manager, socket, url, upgraded);
    }
    // A transport on a fake connection for a socket that the manager made, registered under `url`.
    static Channel Around(socket_io::SocketManager* manager, socket_io::Socket* socket, const std::string& url,
                          bool upgraded = true) {
        Channel c;
        c.manager = manager;
        c.root = manager->sceneObject();
        c.socket = socket;
        platform::SceneObject* transport = platform::SceneObject::Create("WebSocket - " + url);
        c.trigger = transport->AddComponent<socket_io::WebSocketTrigger>();
        manager->RegisterWebSocketTrigger(url, c.trigger);
        auto ws = std::make_unique<FakeWebSocket>();
        c.ws = ws.get();
        c.trigger->SetWebSocket(std::move(ws));
        socket->transform()->SetParent(c.trigger->transform(), false);
        if (upgraded) c.Follow();
        return c;
    }
    // The socket follows the transport's receive stream, as the handshake's last step does.
    void Follow() {
        trigger->IsUpgraded = true;
        platform::Ref<socket_io::Socket> s(socket);
        trigger->OnRecvAsObservable()
            .Subscribe([s](const std::string& text) {
                if (s) s->OnRecvWebSocketPacket(text);
            })
            .AddTo(socket);
    }
    void Receive(const std::string& text) const { ws->EnqueueMessage(text); }
};

}  // namespace socket_test
