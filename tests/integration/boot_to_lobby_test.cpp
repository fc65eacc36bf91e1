// The whole boot against the stand-in server: a new device boots as a guest through the catalog update,
// the texts, the country lookup, the gate, the registration, the push steps and both log-ins, and ends
// in the lobby; a second run skips the log-in choice, and a lobby log-in refused by the server ends on
// the error scene.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "boot/Bootstraper.h"
#include "boot/CheckCountryCode.h"
#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/app/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/services/SocialLogin.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "scenes/BootScene.h"
#include "scenes/Scenes.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

class BootToLobbyTest : public ::testing::Test {
  protected:
    // The gate document and the log-in paths are the whole stand-in's: these tests take turns with
    // each other.
    glix::integration::OwnServer serverState_;

    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        engine_ = glix::integration::StartClientEngine();
    }
    void TearDown() override { glix::integration::StopClientEngine(engine_); }

    static const DevServer& server() { return DevServer::Get(); }
    static std::string ActiveScene() { return glix::integration::ActiveSceneName(); }
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return glix::integration::StepUntil([this] { engine_->Step(); }, done, limit);
    }

    // Loads the boot scene and records the driver's steps as they are raised.
    Bootstraper* LoadBoot() {
        engine_->LoadScene("Boot");
        Bootstraper* boot = engine_->FindComponent<Bootstraper>(scenes::kBootDriver);
        if (!boot) return nullptr;
        engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver)->countrycodeUrl =
            server().Url("/outside/geolocation/");
        struct Named {
            Event<>* event;
            const char* name;
        };
        for (Named n : std::vector<Named>{{&boot->_OnCatalogsUpdate, "catalogs"},
                                          {&boot->_OnGateList, "gate"},
                                          {&boot->_OnInit, "registration"},
                                          {&boot->_OnFirstLogin, "choice"},
                                          {&boot->_OnSavePushToken, "pushToken"},
                                          {&boot->_OnSaveTopic, "topics"},
                                          {&boot->_OnInitStart, "logIn"},
                                          {&boot->_OnGoToLobby, "lobby"}}) {
            std::string name = n.name;
            n.event->AddListener([this, name] { steps_.push_back(name); });
        }
        return boot;
    }
    std::string Steps() const {
        std::string all;
        for (const auto& s : steps_) all += (all.empty() ? "" : " ") + s;
        return all;
    }
    static size_t SeenRequests(const std::string& path) {
        Json seen = glix::integration::Control("GET", "/__control/requests?path=" + path, Json());
        return seen.is_array() ? seen.size() : 0;
    }

    // Boots a new device up to the log-in choice and taps one of its buttons.
    bool BootToChoiceAndTap(const std::string& button) {
        if (!LoadBoot()) return false;
        const std::string panel = std::string("BootCanvas/") + scenes::kBootLoginPanel + "/";
        if (!StepUntil([&] {
                platform::SceneObject* guest = engine_->Find(panel + scenes::kBootGuestButton);
                return (guest && guest->activeInHierarchy()) || ActiveScene() == "ExitRoom";
            }))
            return false;
        platform::testing::PointerHarness pointer(*engine_);
        return pointer.Tap(panel + button);
    }
    bool ChoiceShown() {
        platform::SceneObject* panel = engine_->Find(std::string("BootCanvas/") + scenes::kBootLoginPanel);
        return panel && panel->activeInHierarchy();
    }

    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::vector<std::string> steps_;
};

// The platform log-ins of the choice: each one's success logs the account in and reaches the lobby
// with its type; a cancelled or failed one brings the choice back without a server log-in.
TEST_F(BootToLobbyTest, APlatformLogInChosenAtTheChoiceReachesTheLobbyOrBringsTheChoiceBack) {
    using platform::services::StandInReply;
    struct Case {
        const char* name;
        const char* button;
        const char* type;
        std::function<void()> script;
        bool reachesLobby;
    };
    const std::vector<Case> cases = {
        {"facebook", scenes::kBootFacebookButton, "fb",
         [] { platform::services::SocialSdkStandIn::Current().Script("LogIn", StandInReply::Answer({{"userId", "it-fb-1"}})); },
         true},
        {"google", scenes::kBootGoogleButton, "google",
         [] {
             platform::services::GamesSignInStandIn::Current().Script(
                 "Authenticate", StandInReply::Answer({{"userName", "Ann"}, {"userId", "it-g-1"}, {"idToken", "t"}}));
         },
         true},
        {"facebook cancelled", scenes::kBootFacebookButton, "",
         [] { platform::services::SocialSdkStandIn::Current().Script("LogIn", StandInReply::Cancel()); }, false},
        {"google failed", scenes::kBootGoogleButton, "",
         [] { platform::services::GamesSignInStandIn::Current().Script("Authenticate", StandInReply::Fail("offline")); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        steps_.clear();
        c.script();
        ASSERT_TRUE(BootToChoiceAndTap(c.button)) << Steps();
        if (c.reachesLobby) {
            ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" || ActiveScene() == "ExitRoom"; }));
            ASSERT_EQ(ActiveScene(), "Lobby") << RpcRequester::_SaveData.errorMsg;
            EXPECT_EQ(SharedInformationProxy::Instance()->LoginType(), c.type);
            EXPECT_FALSE(SharedInformationProxy::Instance()->UID().empty());
            EXPECT_EQ(Steps(), "catalogs gate registration choice pushToken topics logIn lobby");
        } else {
            ASSERT_TRUE(StepUntil([&] { return ChoiceShown(); }, std::chrono::seconds(10)));
            EXPECT_EQ(ActiveScene(), "Boot");
            EXPECT_EQ(SharedInformationProxy::Instance()->LoginType(), c.type);
            // The log-in routine waits at the choice again: no push steps, no server log-in.
            EXPECT_EQ(Steps(), "catalogs gate registration choice");
        }
    }
}

// One test: the lobby log-in path is shared by the whole server, so its refusal is scripted after the
// guest's boot, in sequence.
TEST_F(BootToLobbyTest, AGuestBootsToTheLobbyAndASecondRunSkipsTheChoiceUpToARefusedLobbyLogIn) {
    ASSERT_NE(LoadBoot(), nullptr);
    const std::string guest = std::string(scenes::kBootGuestButton);
    const std::string guestPath = std::string("BootCanvas/") + scenes::kBootLoginPanel + "/" + guest;
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* button = engine_->Find(guestPath);
        return (button && button->activeInHierarchy()) || ActiveScene() == "ExitRoom";
    }));
    ASSERT_EQ(ActiveScene(), "Boot") << RpcRequester::_SaveData.errorMsg << " after " << Steps() << ": "
                                     << (engine_->errors().empty() ? "" : engine_->errors().front());
    EXPECT_EQ(Steps(), "catalogs gate registration choice");
    platform::testing::PointerHarness pointer(*engine_);
    ASSERT_TRUE(pointer.Tap(guestPath));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), "Lobby") << RpcRequester::_SaveData.errorMsg;
    EXPECT_EQ(Steps(), "catalogs gate registration choice pushToken topics logIn lobby");
    EXPECT_EQ(SharedInformationProxy::Instance()->LoginType(), "playnow");
    EXPECT_FALSE(SharedInformationProxy::Instance()->UID().empty());
    EXPECT_TRUE(PlayerProxy::Instance()->AlreadyLogin());
    EXPECT_EQ(PlayerProxy::Instance()->onlineStatus(), "lobby");
    for (const char* path : {"/api/device/reg", "/api/device/topics", "/api/auth/login", "/api/lobby/login"}) {
        SCOPED_TRACE(path);
        EXPECT_GE(SeenRequests(path), 1u);
    }

    // A second run on the same device reuses the stored guest log-in without asking; a refused lobby
    // log-in then ends on the error scene, which goes back to the boot.
    steps_.clear();
    glix::integration::Control("POST", "/__control/fault",
                               Json{{"path", Bootstraper::kLobbyLoginPath}, {"code", "500.001"}, {"message", "down"}});
    ASSERT_NE(LoadBoot(), nullptr);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "ExitRoom"; })) << Steps();
    EXPECT_EQ(Steps(), "catalogs gate registration pushToken topics logIn");
    EXPECT_EQ(RpcRequester::_SaveData.isGoToBoot, 1);
}

}  // namespace
