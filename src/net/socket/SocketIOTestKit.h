// For the socket component's tests: the scene of the request layer's tests (state services, dialog
// service, text table) with a fish table's socket service whose first connection ended on a fake
// connection, as a finished handshake leaves it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/http/RpcTestKit.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketTestKit.h"

namespace socket_test {

class SocketIOFixture : public rpc_test::RpcSceneFixture {
  protected:
    void SetUp() override {
        RpcSceneFixture::SetUp();
        SignIn();
        PlayerProxy::Instance()->GameEndPoint("https://game.test");
    }

    // A table with these receive rows, its start run and its first connection made on a fake connection;
    // `connected` raises the endpoint's connect callback (the table is then ready).
    SocketIOManager* MakeTable(std::vector<std::string> rows = {}, bool connected = true) {
        platform::SceneObject* object = platform::SceneObject::Create("Table");
        table = object->AddComponent<SocketIOManager>();
        table->_BuildVersion = BuildVersion::BuildGlixServerVersion;
        for (const auto& row : rows) table->_OnSocketIOReceiveData.push_back(SocketIOReceiveData{row, {}, {}, {}});
        platform::SceneObject* connection = object->CreateChild("Connection");
        manager = connection->AddComponent<socket_io::SocketManager>();
        connection->AddComponent<socket_io::SocketInitializer>();
        Step(2);  // the start queues the first connection; the next frame starts its attempt
        EXPECT_EQ(http.count(), 1u);
        http.Fail("not in this test");  // the real handshake is not run here
        Step();
        ClearLog();

        Channel channel = Channel::Around(manager, table->Socket(), "https://game.test");
        trigger = channel.trigger;
        ws = channel.ws;
        socket_io::Socket* socket = table->Socket();
        if (connected && socket->OnConnect()) socket->OnConnect()();
        return table;
    }
    // The frames sent of one event.
    std::vector<std::string> SentOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& f : ws->sent) {
            if (f.rfind("42[\"" + name + "\"", 0) == 0) out.push_back(f);
        }
        return out;
    }

    rpc_test::ScriptedHttp http;
    SocketIOManager* table = nullptr;
    socket_io::SocketManager* manager = nullptr;
    socket_io::WebSocketTrigger* trigger = nullptr;
    FakeWebSocket* ws = nullptr;
};

}  // namespace socket_test
