// The fixture of the lamp-ring titles' client tests against the stand-in: a client engine on a device of
// the test's own (so that the spins the stand-in keeps for its guest are the test's alone), the steps,
// taps and looks of a player, and the boot as a guest to the lobby with a known balance.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "boot/CheckCountryCode.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Device.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "scenes/BootScene.h"
#include "scenes/SceneChangeKit.h"

namespace glix::integration {

class LampRingClientTest : public ::testing::Test {
  protected:
    glix::integration::OwnServer serverState_;

    void SetUp() override {
        ASSERT_TRUE(glix::integration::DevServer::Get().ok()) << glix::integration::DevServer::Get().error;
        engine_ = glix::integration::StartClientEngine();
        // a device of its own, so that the spins the stand-in kept for this guest are this test's alone
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        platform::Device::setDeviceUniqueIdentifier(std::string("itest-") + test->test_suite_name() + "." +
                                                    test->name() + "-" + std::to_string(::getpid()));
    }
    void TearDown() override { glix::integration::StopClientEngine(engine_); }

    static std::string ActiveScene() { return glix::integration::ActiveSceneName(); }
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        return glix::integration::StepUntil([this] { engine_->Step(); }, done, limit);
    }
    bool Tap(const std::string& path) {
        platform::testing::PointerHarness pointer(*engine_);
        return pointer.Tap(path);
    }
    bool Shown(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }

    void BootToLobby() {
        engine_->LoadScene("Boot");
        ASSERT_NE(engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver), nullptr);
        engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver)->countrycodeUrl =
            glix::integration::DevServer::Get().Url("/outside/geolocation/");
        const std::string guest = std::string("BootCanvas/") + scenes::kBootLoginPanel + "/" + scenes::kBootGuestButton;
        ASSERT_TRUE(StepUntil([&] { return Shown(guest) || ActiveScene() == "ExitRoom"; }));
        ASSERT_TRUE(Tap(guest));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), "Lobby") << RpcRequester::_SaveData.errorMsg;
        uid_ = SharedInformationProxy::Instance()->UID();
        glix::integration::Control("POST", "/__control/game/balance",
                                   platform::Json{{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
    }

    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::string uid_;
};

}  // namespace glix::integration
