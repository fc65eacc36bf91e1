// The social network's and the games platform's log-ins through their stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/services/SocialLogin.h"
#include "platform/testing/EngineFixture.h"
#include "services/social_network/FacebookProxy.h"
#include "services/GoogleSignInProxy.h"

namespace {

using platform::services::GamesSignInStandIn;
using platform::services::SocialAccessToken;
using platform::services::SocialSdkStandIn;
using platform::services::StandInReply;

// Puts both log-in proxies on one object while the scene loads, and records their events by name
// in one list. A test can thus see which proxy answered, and that no other event came with it.
class SocialLogInProxiesTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            auto* o = platform::SceneObject::Create("Social");
            fb_ = o->AddComponent<FacebookProxy>();
            google_ = o->AddComponent<GoogleSignInProxy>();
            fb_->_OnFBLogin.AddListener([this] { events_.push_back("fb"); });
            fb_->_OnCancelled.AddListener([this] { events_.push_back("fbCancelled"); });
            google_->_OnLoginEvent.AddListener([this] { events_.push_back("google"); });
            google_->_OnErrorEvent.AddListener([this] { events_.push_back("googleError"); });
        });
    }

    platform::Ref<FacebookProxy> fb_;
    platform::Ref<GoogleSignInProxy> google_;
    std::vector<std::string> events_;
};

TEST_F(SocialLogInProxiesTest, TheSocialLogInKeepsTheTokenOnlyOnSuccessAndRunsTheCancelOtherwise) {
    struct Case {
        const char* name;
        StandInReply reply;
        const char* event;
        bool cancelRan;
        const char* userId;
    };
    const std::vector<Case> cases = {
        {"success", StandInReply::Answer({{"userId", "fb-9"}}), "fb", false, "fb-9"},
        {"cancelled", StandInReply::Cancel(), "fbCancelled", true, ""},
        {"failed", StandInReply::Fail("denied"), "fbCancelled", true, ""},
    };
    auto& sdk = SocialSdkStandIn::Current();
    // No frame has passed since the scene was loaded, so the SDK is not ready yet.
    EXPECT_FALSE(FacebookProxy::IsInitializeFB());
    Step(3);  // the proxy starts the SDK
    ASSERT_TRUE(FacebookProxy::IsInitializeFB());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to begin logged out and with empty proxy data. Otherwise the success of
        // the first case would let the next Login succeed at once, and its scripted reply would
        // never be used.
        FacebookProxy::FBLogOut();
        fb_->FBDataClean();
        events_.clear();
        sdk.Script("LogIn", c.reply);
        bool cancelRan = false;
        // The callback runs only when the log-in is cancelled or fails. It captures a local by
        // reference, so the frames that may run it have to pass within this round of the loop.
        fb_->Login([&] { cancelRan = true; });
        Step(3);
        EXPECT_EQ(events_, std::vector<std::string>{c.event});
        EXPECT_EQ(cancelRan, c.cancelRan);
        EXPECT_EQ(fb_->_fbId, c.userId);
        // An empty id goes with an empty token: for "" the first character is the terminator, so
        // _fbAk must be empty, while for "fb-9" it must hold something.
        EXPECT_EQ(fb_->_fbAk.empty(), !*c.userId);
        EXPECT_EQ(FacebookProxy::Token(), fb_->_fbAk);
    }
    // Logged in already: success at once, without another SDK log-in.
    fb_->Login(nullptr);
    // The last case ended logged out, so these frames let a full log-in finish before the shortcut
    // is tried.
    Step(3);
    events_.clear();
    int logIns = sdk.CountOf("LogIn");
    fb_->Login(nullptr);
    // No Step comes before this check: the event is raised inside the Login call.
    EXPECT_EQ(events_, std::vector<std::string>{"fb"});
    EXPECT_EQ(sdk.CountOf("LogIn"), logIns);
    // A logged-in SDK without a token is not ready for a log-in.
    sdk.SetLoggedIn(SocialAccessToken{});
    // The SDK has been started, so it is the missing token that makes the answer false.
    EXPECT_FALSE(FacebookProxy::IsInitializeFB());
    fb_->LogOut();
    EXPECT_TRUE(fb_->_fbAk.empty());
    EXPECT_FALSE(FacebookProxy::IsLoggedIn());
}

TEST_F(SocialLogInProxiesTest, TheGamesSignInTakesTheAccountAndHidesAStaleToken) {
    auto& games = GamesSignInStandIn::Current();
    // The first attempt fails and must leave the account empty; the second one shows that a
    // failure does not block a later sign-in.
    games.Script("Authenticate", StandInReply::Fail("offline"));
    Step();
    google_->GoogleSignIn();
    Step(3);
    EXPECT_EQ(events_, std::vector<std::string>{"googleError"});
    EXPECT_EQ(google_->GoogleId(), "");
    EXPECT_TRUE(LoggedError("google login fail"));

    games.Script("Authenticate", StandInReply::Answer({{"userName", "Ann"}, {"userId", "g-1"}, {"idToken", "t"}}));
    google_->GoogleSignIn();
    Step(3);
    // The list is not cleared in this test, so the earlier "googleError" still stands before this
    // entry.
    EXPECT_EQ(events_.back(), "google");
    EXPECT_EQ(google_->GoogleId(), "g-1");
    EXPECT_EQ(google_->UserName(), "Ann");
    EXPECT_EQ(google_->Token(), "t");
    // Signed in already: the account is taken again without asking the platform.
    int asked = games.CountOf("Authenticate");
    google_->GoogleSignIn();
    EXPECT_EQ(events_.back(), "google");
    // An unchanged count proves that the second sign-in was served from the account already known.
    EXPECT_EQ(games.CountOf("Authenticate"), asked);
    games.SignOut();
    // The proxy was not told of the sign-out, so Token has to follow the platform's state and
    // cannot just return what was taken at sign-in.
    EXPECT_EQ(google_->Token(), "");
}

}  // namespace
