// The lobby's account-change panel: a social log-in that the server answers with another account shows
// both accounts, and taking the social account's moves the log-in to it and starts the client again at
// the boot; keeping this device's closes the panel and sends nothing.
#include <gtest/gtest.h>

#include <string>

#include "LobbyClientTest.h"
#include "platform/services/SocialLogin.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/FacebookChangeScene.h"
#include "services/social_network/FacebookProxy.h"

namespace {

using platform::services::SocialSdkStandIn;
using platform::services::StandInReply;

class FacebookChangePanelTest : public glix::integration::LobbyClientTest {
  protected:
    const std::string panel_ = std::string("LobbyCanvas/") + scenes::kFacebookChangePanel;

    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        auto* text = engine_->FindComponent<platform::Text>(path);
        return text ? text->text() : "(none)";
    }
    size_t ChangeRequests() const { return http_->Of("/lobby.doFBLoginChange").size(); }

    // Logs the social account of `user` in on the device and sends the server log-in by its id; the
    // lobby's social account service.
    FacebookProxy* SocialLogIn(const std::string& user) {
        auto* facebook = engine_->FindComponent<FacebookProxy>("LobbyServices/FacebookProxy");
        if (!facebook) return nullptr;
        auto& sdk = SocialSdkStandIn::Current();
        EXPECT_TRUE(StepUntil([&] { return sdk.IsInitialized(); }));
        facebook->LogOut();
        sdk.Script("LogIn", StandInReply::Answer({{"userId", user}}));
        bool in = false;
        facebook->_OnFBLogin.AddListener(facebook, [&] { in = true; });
        facebook->Login({});
        EXPECT_TRUE(StepUntil([&] { return in; }));
        facebook->_OnFBLogin.RemoveAllListeners();
        facebook->doFBLoginAPI("Info", facebook->_fbId, facebook->_fbAk);
        return facebook;
    }
};

TEST_F(FacebookChangePanelTest, AnotherAccountShowsBesideThisOneAndTakingItStartsAgainAtTheBoot) {
    BootToLobby();
    ASSERT_TRUE(SocialLogIn("other-" + uid_));
    ASSERT_TRUE(StepUntil([&] { return Shown(panel_); }));
    EXPECT_NE(TextOf(panel_ + "/Old/Nickname"), "");
    EXPECT_NE(TextOf(panel_ + "/Old/Nickname"), TextOf(panel_ + "/New/Nickname"));
    EXPECT_EQ(TextOf(panel_ + "/New/Nickname"), "The social account's player");
    EXPECT_EQ(TextOf(panel_ + "/New/Level"), "Lv. 12");
    EXPECT_EQ(TextOf(panel_ + "/New/Vip"), "VIP 2");
    auto* bar = engine_->FindComponent<platform::Slider>(panel_ + "/New/VipBar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->value(), 2.0f);
    EXPECT_EQ(ChangeRequests(), 0u);
    EXPECT_EQ(glix::integration::LayoutUnread("Lobby", panel_), "");

    // Keeping this device's account closes the panel and asks nothing.
    ASSERT_TRUE(Tap(panel_ + "/CloseButton"));
    EXPECT_TRUE(StepUntil([&] { return !Shown(panel_); }));
    EXPECT_EQ(ChangeRequests(), 0u);

    // Asked again and taken: the change goes out once, and the client logs in afresh from the boot.
    ASSERT_TRUE(SocialLogIn("other-" + uid_));
    ASSERT_TRUE(StepUntil([&] { return Shown(panel_); }));
    SocialSdkStandIn::Current().Script("LogIn", StandInReply::Answer({{"userId", "other-" + uid_}}));
    ASSERT_TRUE(Tap(panel_ + "/ChangeButton"));
    EXPECT_FALSE(Shown(panel_));
    ASSERT_TRUE(StepUntil([] { return glix::integration::ActiveSceneName() == "Boot"; }));
    EXPECT_EQ(ChangeRequests(), 1u);
}

}  // namespace
