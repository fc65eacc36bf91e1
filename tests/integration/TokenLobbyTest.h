// The base of tests that start the client in the "Lobby" with the stand-in's tokens of a player of their
// own (the test's own path as uid), without the boot: the engine, the request layer's and the store's
// class-wide state started afresh and cleared again, and the texts the test names.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "content/I18n.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/testing/TestEngine.h"
#include "scenes/Scenes.h"
#include "store/MoneyFlow.h"

namespace glix::integration {

class TokenLobbyTest : public ::testing::Test {
  protected:
    // The texts the lobby's dialogs show in this test, as a text configuration.
    virtual std::string Texts() const { return R"({"ok": "OK"})"; }
    // Runs once the lobby is loaded and signed in, before its first frame starts its services.
    virtual void BeforeLobbyStarts() {}

    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        Reset();
        uid_ = OwnTestPath("");
        session_ = Control("POST", "/__control/tokens", {{"uid", uid_}});
        ASSERT_TRUE(session_.is_object());
        platform::testing::TestEngine::Options options;
        options.facts.gateUrl = server().Url("");
        engine_ = std::make_unique<platform::testing::TestEngine>(std::move(options));
        scenes::RegisterAll();
        ASSERT_TRUE(TakeStandInCatalog([this] { engine_->Step(); }));
        engine_->LoadScene("Lobby");
        SystemProxy* system = SystemProxy::Instance();
        system->_GlixToken(session_["glixToken"].get<std::string>());
        system->_GlixGameToken(session_["gameToken"].get<std::string>());
        system->_RefreshToken(session_["refreshToken"].get<std::string>());
        system->LanguageCode("en");
        system->CountryCode("TW");
        SharedInformationProxy::Instance()->SpecificUri(server().Url(""));
        BeforeLobbyStarts();
        engine_->Step();
        Mgl::I18n::InitConfig(Texts());
    }
    void TearDown() override {
        engine_.reset();
        Reset();
        Mgl::I18n::reInit();
    }
    static void Reset() {
        MoneyFlow::_Products.clear();
        MoneyFlow::PendingtransactionID.clear();
        MoneyFlow::_ErrorProducts.clear();
        MoneyFlow::isReceiptIntial = false;
        CallerProxy::_method.clear();
        RpcRequester::isChangeScene = false;
        RpcRequester::_SaveData = {};
        WebRequester::_wwwList.clear();
        PlayerPrefsUtility::uid = "";
    }
    static const DevServer& server() { return DevServer::Get(); }
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return glix::integration::StepUntil([this] { engine_->Step(); }, done, limit);
    }

    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::string uid_;
    platform::Json session_;
};

}  // namespace glix::integration
