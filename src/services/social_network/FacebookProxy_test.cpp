#include "services/social_network/FacebookProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/I18n.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneRegistry.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/SocialLogin.h"
#include "platform/store/Credentials.h"
#include "platform/store/PlayerPrefs.h"
#include "services/push/LocalPushProxy.h"

namespace {

using platform::Json;
using platform::services::SocialSdkStandIn;
using platform::services::StandInReply;

class FacebookProxyTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        facebook_ = rpc_->sceneObject()->AddComponent<FacebookProxy>();
        // The states are editor data, so the test has to fill them in. Both must exist before the
        // listeners are attached below.
        facebook_->_StateLoginEvent.resize(2);
        facebook_->_StateLoginEvent[0].State = "Info";
        facebook_->_StateLoginEvent[1].State = "Bind";
        for (auto& state : facebook_->_StateLoginEvent) {
            // Copied into the listener, which is called long after this loop variable has gone.
            std::string name = state.State;
            state.OnEvent.AddListener([this, name](const FacebookLoginInfo& i) {
                // std::to_string writes a floating-point chip with six decimals, so a balance of 7
                // is recorded as "Bind:u9,1,7.000000".
                seen_.push_back(name + ":" + i.uid + "," + std::to_string(i.class1) + "," + std::to_string(i.chip));
            });
        }
        facebook_->_OnFBLoginErrEvent.AddListener(
            [this](const FacebookLoginErr& e) { seen_.push_back("err:" + e.msg); });
        facebook_->_OnFBLoginChgEvent.AddListener([this](const FacebookLoginChg& c) {
            seen_.push_back("change:" + c.oldData.nickName + ">" + c.newData.nickName + "," +
                            std::to_string(c.newData.vip));
        });
        facebook_->_OnCancelled.AddListener([this] { seen_.push_back("cancelled"); });
        facebook_->_OnFBLogin.AddListener([this] { seen_.push_back("login"); });
        facebook_->_OnToken.AddListener([this](const std::string& t) { tokens_.push_back(t); });
    }

    // Answers the newest request with a success envelope around the given members. The request's
    // own d value is read from its address and put back into the envelope, so a request must have
    // been sent first; the Step then lets the answer be handled.
    void AnswerLast(Json members) {
        const auto& sent = http_.last();
        int64_t d = std::stoll(rpc_test::Query(sent.url, "d"));
        http_.Answer(200, rpc_test::Envelope("200", d, "/x", std::move(members)));
        Step();
    }

    platform::Ref<FacebookProxy> facebook_;
    std::vector<std::string> seen_;
    std::vector<std::string> tokens_;
};

TEST_F(FacebookProxyTest, TheServerLogInAnswersItsFourStatusesAndIgnoresOthers) {
    SignIn();
    Mgl::I18n::reInit();
    Mgl::I18n::InitConfig(R"({"03-01-5001": "Refused", "accountBlocked": "Blocked", "contactUs": "Contact us"})");
    auto& sdk = SocialSdkStandIn::Current();
    struct Case {
        const char* name;
        const char* answer;
        std::vector<std::string> seen;
        bool sdkLoggedOut;
        bool keysKept;
        size_t alerts;
    };
    // The order of the cases matters because alerts is a running total: the loop never clears
    // Alerts(). The refusal brings it to 1, the block to 2, and the two answers without a usable
    // status must leave it at 2.
    const Case cases[] = {
        {"accepted",
         R"({"status":0,"success":{"uid":"u9","nickname":"N","pic":"p","class1":1,"getFbChip":50,"chip":7}})",
         {"Bind:u9,1,7.000000"},
         false,
         true,
         0},
        {"accepted with a grant past 32 bits",
         R"({"status":0,"success":{"uid":"u9","class1":1,"getFbChip":3000000000,"chip":3000000007}})",
         {"Bind:u9,1,3000000007.000000"},
         false,
         true,
         0},
        {"account change without its accounts", R"({"status":1})", {}, true, true, 0},
        {"account change",
         R"({"status":1,"change":{"old":{"nickname":"Me","vip":1},"new":{"nickname":"Other","vip":4,"ticket":9}}})",
         {"change:Me>Other,4"},
         true,
         true,
         0},
        {"account change with diamonds past 32 bits",
         R"({"status":1,"change":{"old":{"nickname":"Me","ticket":3000000000},"new":{"nickname":"Other","vip":4,"ticket":3000000000}}})",
         {"change:Me>Other,4"},
         true,
         true,
         0},
        {"refused", R"({"status":2})", {"err:Refused"}, true, false, 1},
        {"blocked", R"({"status":3,"msg":"123"})", {"err:Blocked uid : 123"}, true, false, 2},
        {"no status", R"({"success":{}})", {}, false, true, 2},
        {"a status that is no whole number", R"({"status":"0"})", {}, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen_.clear();
        // Logged in afresh for each case, since an earlier one may have logged the SDK out and
        // sdkLoggedOut would then prove nothing.
        sdk.SetLoggedIn({"social-token", "fb-1", {}});
        facebook_->doFBLoginAPI("Bind", "fb-1", "fb-key-1");
        EXPECT_EQ(http_.last().url.find("/lobby.doFBLogin") != std::string::npos, true);
        Json body = rpc_test::JsonBody(http_.last());
        EXPECT_EQ(body, (Json{{"fbId", "fb-1"}, {"fbAk", "fb-key-1"}}));
        AnswerLast(Json::parse(c.answer));
        EXPECT_EQ(seen_, c.seen);
        EXPECT_EQ(sdk.IsLoggedIn(), !c.sdkLoggedOut);
        // The blocked case ends with an empty key and the next one expects it filled, so the key
        // has to be stored again by each log-in request.
        EXPECT_EQ(facebook_->_fbAk.empty(), !c.keysKept);
        EXPECT_EQ(Alerts().size(), c.alerts);
    }
    // The last alert is still the blocked one: the text of "accountBlocked", then " uid : " and
    // the answer's msg, 123.
    EXPECT_EQ(Content(Alerts().back()), "Blocked uid : 123");
    EXPECT_EQ(PlayerProxy::Instance()->class1(), 1);
    // a log-in that leaves its chips out, or holds ones that do not read, carries the balance held
    PlayerProxy::Instance()->Chip(4321);
    for (const char* answer :
         {R"({"status":0,"success":{"uid":"u9","class1":1}})",
          R"({"status":0,"success":{"uid":"u9","class1":"first","chip":"lots"}})", R"({"status":0})"}) {
        SCOPED_TRACE(answer);
        seen_.clear();
        sdk.SetLoggedIn({"social-token", "fb-1", {}});
        facebook_->doFBLoginAPI("Bind", "fb-1", "fb-key-1");
        AnswerLast(Json::parse(answer));
        // The third answer has no success object at all, so its event is expected with an empty
        // uid.
        const std::string uid = Json::parse(answer).contains("success") ? "u9" : "";
        // The held 4321 appears as "4321.000000". The class stays 1 as well, even where the answer
        // gives the text "first" for it.
        EXPECT_EQ(seen_, std::vector<std::string>{"Bind:" + uid + ",1," + std::to_string(4321.0)});
    }
    // the progress texts never carry the key
    for (const auto& t : tokens_) EXPECT_EQ(t.find("fb-key-1"), std::string::npos);
}

TEST_F(FacebookProxyTest, LogInKeepsTheKeysOfASuccessAndACancelRunsTheCallbackOnce) {
    auto& sdk = SocialSdkStandIn::Current();
    sdk.Init({});
    Step();
    int cancels = 0;
    sdk.Script("LogIn", StandInReply::Cancel());
    facebook_->Login([&] { ++cancels; });
    Step();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(seen_, (std::vector<std::string>{"cancelled"}));
    // A cancelled log-in must not leave an id behind.
    EXPECT_TRUE(facebook_->_fbId.empty());

    seen_.clear();
    // Passes a counting callback again, so the final check that cancels is still 1 also shows that
    // a success doesn't run it.
    facebook_->Login([&] { ++cancels; });
    Step(3);
    ASSERT_EQ(seen_, (std::vector<std::string>{"login"}));
    EXPECT_FALSE(facebook_->_fbAk.empty());
    // The key kept by the proxy must be the very token the SDK now reports.
    EXPECT_EQ(facebook_->_fbAk, facebook_->Token());

    // already logged in: at once, keys untouched
    seen_.clear();
    // A marker value: if Login fetched the id from the SDK again, "kept" would be overwritten.
    facebook_->_fbId = "kept";
    facebook_->Login({});
    EXPECT_EQ(seen_, (std::vector<std::string>{"login"}));
    EXPECT_EQ(facebook_->_fbId, "kept");
    EXPECT_EQ(cancels, 1);

    // logged in with an empty token: the boot keeps waiting
    sdk.SetLoggedIn({"", "fb-2", {}});
    EXPECT_FALSE(facebook_->IsInitializeFB());
}

TEST_F(FacebookProxyTest, DisconnectingLeavesNothingOfThePlayerOnTheDeviceAndRestartsAtBoot) {
    SignIn();
    // The restart goes to a scene by this name, so an empty one is registered for it to load.
    platform::SceneRegistry::Register("Boot", [](platform::Scene&) {});
    auto* reminders = rpc_->sceneObject()->AddComponent<LocalPushProxy>();
    auto& notes = platform::services::LocalNotificationsStandIn::Current();
    notes.ScheduleWithId({}, "default", 4);
    // Reminder 4 is both scheduled with the device and listed in the component, so the empty
    // schedule checked below can only come from the disconnect.
    reminders->_IdList.IDList = {4};
    platform::PlayerPrefs::SetString("7ChatPhrase", "{}");
    platform::PlayerPrefs::SetString("LoginType", "fb");
    platform::Credentials::SetString("glixToken", "secret");
    // Only the request is checked at this point; the stored records, the token and the reminder
    // are checked after the server's answer has been handled.
    facebook_->ClickLogout();
    ASSERT_NE(http_.last().url.find("/setting.unConnect"), std::string::npos);
    const auto& sent = http_.last();
    int64_t d = std::stoll(rpc_test::Query(sent.url, "d"));
    http_.Answer(200, rpc_test::Envelope("200", d, "/setting.unConnect"));
    Step();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("7ChatPhrase"));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("LoginType"));
    EXPECT_FALSE(platform::Credentials::HasKey("glixToken"));
    EXPECT_TRUE(notes.scheduled().empty());
    EXPECT_TRUE(SystemProxy::Instance()->_GlixToken().empty());
    // The scene change needs further steps after the clean-up, so the active scene is read only
    // now.
    Step(2);
    ASSERT_NE(platform::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Boot");
}

}  // namespace
