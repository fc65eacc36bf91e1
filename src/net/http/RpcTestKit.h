// For the request layer's tests: a scripted HTTP backend that records each request sent and lets the
// test answer or fail it, answer envelopes in MessagePack, and a scene with the state services, the dialog
// service, a loaded text table and the request objects of both requesters.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/RpcRequesterNew.h"
#include "net/http/WebRequester.h"
#include "net/http/WebRequesterForToken.h"
#include "net/http/WebRequesterForTokenNew.h"
#include "net/http/WebRequesterNew.h"
#include "platform/core/Scene.h"
#include "platform/data/JsonText.h"
#include "platform/data/MsgPack.h"
#include "platform/net/HttpBackend.h"
#include "platform/net/HttpErrors.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Reachability.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/DialogTemplates.h"
#include "scenes/ExitRoomScene.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/StateServices.h"
#include "services/FirebaseAnalyticsManager.h"

namespace rpc_test {

// Records every request sent; the test ends each with an answer or a failure.
class ScriptedHttp : public platform::HttpBackend {
  public:
    struct Sent {
        std::string method;
        std::string url;
        platform::HttpHeaders headers;
        std::vector<uint8_t> body;
        platform::HttpRequest* live = nullptr;  // null once it ended, was cancelled or released
    };

    ScriptedHttp() { previous_ = Install(this); }
    ~ScriptedHttp() override {
        for (auto& s : sent_) {
            if (s.live) s.live->Finish({platform::HttpResult::ConnectionError, 0, {}, {}, "test over"}, false);
        }
        Install(previous_);
    }

    void Start(platform::HttpRequest& request) override {
        sent_.push_back({request.method(), request.url(), request.requestHeaders(), request.uploadData(), &request});
    }
    void Cancel(platform::HttpRequest& request) override {
        for (auto& s : sent_) {
            if (s.live == &request) s.live = nullptr;
        }
    }

    const std::vector<Sent>& sent() const { return sent_; }
    size_t count() const { return sent_.size(); }
    const Sent& last() const { return sent_.back(); }
    // The requests still waiting for an end.
    size_t open() const {
        return static_cast<size_t>(std::count_if(sent_.begin(), sent_.end(), [](const Sent& s) { return s.live; }));
    }

    // Ends the oldest open request (or request `index`) with an answer of that status.
    void Answer(int64_t status, const std::string& body, platform::HttpHeaders headers = {}, int index = -1) {
        Sent& s = Pick(index);
        platform::HttpAnswer answer;
        answer.result = status < 400 ? platform::HttpResult::Success : platform::HttpResult::ProtocolError;
        answer.responseCode = status;
        answer.headers = std::move(headers);
        answer.body.assign(body.begin(), body.end());
        if (status >= 400) answer.error = platform::http_errors::DescribeStatus(status);
        Finish(s, std::move(answer));
    }
    // Ends the oldest open request with a failure without HTTP status.
    void Fail(std::string_view error, int index = -1) {
        Finish(Pick(index), {platform::HttpResult::ConnectionError, 0, {}, {}, std::string(error)});
    }

  private:
    Sent& Pick(int index) {
        if (index >= 0) return sent_.at(static_cast<size_t>(index));
        for (auto& s : sent_) {
            if (s.live) return s;
        }
        ADD_FAILURE() << "no open request";
        static Sent none;
        return none;
    }
    void Finish(Sent& s, platform::HttpAnswer answer) {
        if (!s.live) {
            ADD_FAILURE() << "the request " << s.url << " is not open";
            return;
        }
        platform::HttpRequest* request = s.live;
        s.live = nullptr;
        request->Finish(std::move(answer));
    }

    std::vector<Sent> sent_;
    platform::HttpBackend* previous_ = nullptr;
};

// An answer envelope as the servers send it: a MessagePack map.
inline std::string Envelope(const platform::Json& map) {
    return platform::EncodeMsgPack(map);
}
inline std::string Envelope(const std::string& code, int64_t d, const std::string& path = "/api/test",
                            platform::Json extra = platform::Json::object()) {
    platform::Json map = {
        {"code", code}, {"p", path}, {"d", d}, {"message", "server says " + code}, {"data", platform::Json::object()}};
    for (auto& [key, value] : extra.items()) map[key] = value;
    return Envelope(map);
}

// The value of a query key in an address, "" when absent.
inline std::string Query(const std::string& url, const std::string& key) {
    size_t q = url.find('?');
    if (q == std::string::npos) return {};
    std::string rest = url.substr(q + 1);
    size_t pos = 0;
    while (pos <= rest.size()) {
        size_t amp = rest.find('&', pos);
        std::string pair = rest.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        size_t eq = pair.find('=');
        if (pair.substr(0, eq) == key) return eq == std::string::npos ? std::string() : pair.substr(eq + 1);
        if (amp == std::string::npos) break;
        pos = amp + 1;
    }
    return {};
}

// The JSON body of a sent request (a MessagePack text of JSON); null when it holds none.
inline platform::Json JsonBody(const ScriptedHttp::Sent& sent) {
    std::string text(sent.body.begin(), sent.body.end());
    size_t open = text.find('{');
    platform::Json json;
    if (open == std::string::npos || !platform::TryParseJson(text.substr(open), json)) return platform::Json();
    return json;
}

inline std::string Header(const ScriptedHttp::Sent& sent, const std::string& name) {
    auto it = sent.headers.find(name);
    return it == sent.headers.end() ? std::string() : it->second;
}

// The texts of the request layer's keys, as a loaded table gives them.
inline constexpr const char* kTexts = R"({
    "ok": "OK", "confirm": "Retry", "cancel": "Leave", "noNetWork": "No network",
    "errorMessage": "Server error", "LostConnection": "Lost connection", "500Error": "Server broke",
    "reSignIn": "Sign in again", "sleepTooLong": "Slept too long", "accountBlocked": "Blocked"})";

// A scene with the state services (tokens, language, the shared API base), the dialog service and the
// request objects "Rpc" (RpcRequester, WebRequester, WebRequesterForToken) and "RpcNew" (the MessagePack
// trio). Every class-wide state of the request layer starts afresh.
class RpcSceneFixture : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        ResetRequestLayer();
        Mgl::I18n::reInit();
        Mgl::I18n::InitConfig(kTexts);
        FirebaseAnalyticsManager::ClearSentEvents();
        scenes::RegisterExitRoomScene();
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
    }

    void TearDown() override {
        EngineFixture::TearDown();
        ResetRequestLayer();
        Mgl::I18n::reInit();
    }

    static void ResetRequestLayer() {
        RpcRequester::_RpcId = -1;
        RpcRequester::isChangeScene = false;
        RpcRequester::_SaveData = {};
        RpcRequesterNew::_RpcId = -1;
        RpcRequesterNew::isChangeScene = false;
        RpcRequesterNew::_SaveData = {};
        WebRequester::_CodeZeroCountDic.clear();
        WebRequester::_wwwList.clear();
        WebRequesterNew::_CodeZeroCountDic.clear();
        WebRequesterNew::_wwwList.clear();
        WebRequesterForToken::_isNetworkErrorNow = false;
        WebRequesterForToken::_wwwListForToken.clear();
        WebRequesterForTokenNew::_isNetworkErrorNow = false;
        WebRequesterForTokenNew::_wwwListForToken.clear();
    }

    virtual void Build() {
        platform::SceneObject* services = platform::SceneObject::Create("StateServices");
        scenes::BuildStateServices(*services);
        platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        scenes::BuildWindowManager(*canvas->CreateChild(scenes::kWindowManager));

        platform::SceneObject* rpc = platform::SceneObject::Create("Rpc");
        scenes::BuildRpcRequester(*rpc);
        rpc_ = rpc->GetComponent<RpcRequester>();
        web_ = rpc->GetComponent<WebRequester>();
        token_ = rpc->GetComponent<WebRequesterForToken>();
        platform::SceneObject* rpcNew = platform::SceneObject::Create("RpcNew");
        scenes::BuildRpcRequesterNew(*rpcNew);
        rpcNew_ = rpcNew->GetComponent<RpcRequesterNew>();
        webNew_ = rpcNew->GetComponent<WebRequesterNew>();
        tokenNew_ = rpcNew->GetComponent<WebRequesterForTokenNew>();
        services->GetComponent<SystemProxy>()->_RpcRequester = rpc_;
    }

    // Sets the tokens, the request facts and the shared API base.
    void SignIn(const std::string& base = "https://api.test") {
        SystemProxy* system = SystemProxy::Instance();
        system->_GlixToken("account-1");
        system->_GlixGameToken("game-1");
        system->_RefreshToken("refresh-1");
        system->LanguageCode("en");
        system->CountryCode("TW");
        system->IpAddr("10.0.0.7");
        SharedInformationProxy::Instance()->SpecificUri(base);
    }

    // ---- dialogs ----
    static std::vector<platform::Ref<Window>>& Alerts() { return WindowManager::Instance()->alertPool; }
    static std::vector<platform::Ref<Window>>& Confirms() { return WindowManager::Instance()->confirmPool; }
    static std::string TextOf(const platform::Ref<Window>& window, const char* child) {
        if (!window) return "(closed)";
        platform::Transform* t = window->transform()->Find(child);
        if (!t) return "(none)";
        auto* text = t->sceneObject()->GetComponent<platform::Text>();
        return text ? text->text() : "(no text)";
    }
    static std::string Content(const platform::Ref<Window>& window) { return TextOf(window, "Content"); }

    platform::Ref<RpcRequester> rpc_;
    platform::Ref<WebRequester> web_;
    platform::Ref<WebRequesterForToken> token_;
    platform::Ref<RpcRequesterNew> rpcNew_;
    platform::Ref<WebRequesterNew> webNew_;
    platform::Ref<WebRequesterForTokenNew> tokenNew_;
};

// The same scene, with the scripted backend in place of the HTTP client.
class RpcFixture : public RpcSceneFixture {
  protected:
    ScriptedHttp http_;
};

}  // namespace rpc_test
