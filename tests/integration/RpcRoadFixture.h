// The fixture of the tests of the whole request road against the stand-in server: the request objects of
// both requesters in a scene signed in to the stand-in, a session of the stand-in per test, the control
// path for scripting faults and reading what the server saw, and the frame stepping that waits for the
// real exchanges. Each test scripts its faults on paths of its own ("/api/echo/<suite>.<test>"), since
// the tests share one server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "net/http/RpcTestKit.h"
#include "platform/net/HttpClient.h"

namespace rpc_road {

using glix::integration::DevServer;
using platform::Json;

class RpcRoadFixture : public rpc_test::RpcSceneFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        RpcSceneFixture::SetUp();
        SignIn(server().Url(""));
    }

    static const DevServer& server() { return DevServer::Get(); }

    // Steps frames until `done` holds; a wall-clock bound keeps a hung exchange from hanging the test.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A control request to the stand-in, sent and awaited outside the engine's frames.
    Json Control(const std::string& method, const std::string& path, const Json& body = Json::object()) {
        platform::HttpClient client;
        std::unique_ptr<platform::HttpRequest> request;
        if (method == "GET") {
            request = platform::HttpRequest::Get(server().Url(path));
        } else {
            std::string text = body.dump();
            request = platform::HttpRequest::Post(server().Url(path), std::vector<uint8_t>(text.begin(), text.end()));
            request->SetRequestHeader("Content-Type", "application/json");
        }
        EXPECT_TRUE(request->Send(client));
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(request->responseCode(), 200) << path;
        return Json::parse(request->downloadedText(), nullptr, false);
    }

    // A session of the stand-in for a player of this test; its tokens become the device's.
    Json UseSession(Json options = Json::object()) {
        options["uid"] = OwnPath("");
        Json session = Control("POST", "/__control/tokens", options);
        SystemProxy::Instance()->_GlixToken(session["glixToken"].get<std::string>());
        SystemProxy::Instance()->_GlixGameToken(session["gameToken"].get<std::string>());
        SystemProxy::Instance()->_RefreshToken(session["refreshToken"].get<std::string>());
        return session;
    }

    void Fault(const std::string& path, Json fault) {
        fault["path"] = path;
        Control("POST", "/__control/fault", fault);
    }

    Json Seen(const std::string& path) { return Control("GET", "/__control/requests?path=" + path); }

    // "/api/echo/<suite>.<test><suffix>": a path of this test alone.
    static std::string OwnPath(const std::string& prefix = "/api/echo/", const std::string& suffix = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return prefix + info->test_suite_name() + "." + info->name() + suffix;
    }

    void Send(const std::string& path, const Json& body = Json::object()) {
        rpc_->Request(
            path, "POST", body, Json(), [this](const Json& answer) { answers_.push_back(answer); },
            [this](const ErrorInfo& error) { errors_.push_back(error); });
    }

    std::vector<Json> answers_;
    std::vector<ErrorInfo> errors_;
};

}  // namespace rpc_road
