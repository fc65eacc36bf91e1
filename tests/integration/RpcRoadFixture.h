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
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "net/http/RpcTestKit.h"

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
        return glix::integration::StepUntil([this] { Step(); }, done, limit);
    }

    static Json Control(const std::string& method, const std::string& path, const Json& body = Json::object()) {
        return glix::integration::Control(method, path, body);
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
        return glix::integration::OwnTestPath(prefix, suffix);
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
