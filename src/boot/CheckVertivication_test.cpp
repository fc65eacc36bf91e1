/*
 * Drives CheckVertivication through device registration and log-in against a scripted HTTP layer.
 * A test starts InitReg or InitLogin, reads the JSON body that went out, answers that request, and
 * then checks the events raised and the values left in the shared proxies. The fixture records the
 * component's events in one list, so their order is checked as well as their presence. An answer
 * takes effect in a Step, so expectations on its result come after one. The timezone table needs
 * no fixture and calls a static function.
 */
#include "boot/CheckVertivication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/LegacySystemProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneManager.h"
#include "platform/data/JsonText.h"
#include "platform/services/CrashReporter.h"
#include "services/FirebaseDynamicLinkProxy.h"

namespace {

using platform::Json;

class CheckVertivicationTest : public rpc_test::RpcFixture {
  protected:
    // Runs once more for each "Boot" scene that a test loads with it, so check_ is bound to the
    // new component and the listeners are attached afresh. events_ is not emptied here; a test
    // that compares the list after earlier activity clears it first.
    void Build() override {
        RpcFixture::Build();
        platform::SceneObject::Create("Legacy")->AddComponent<LegacySystemProxy>();
        check_ = rpc_->sceneObject()->AddComponent<CheckVertivication>();
        check_->_OnInitReg.AddListener([this] { events_.push_back("initReg"); });
        // The prefix tells which event carried the text: a board message "Stop" is stored as
        // "board:Stop" and cannot be mistaken for a service or news message.
        check_->_OnBoardMessage.AddListener([this](const std::string& m) { events_.push_back("board:" + m); });
        check_->_OnServiceConnect.AddListener([this](const std::string& m) { events_.push_back("service:" + m); });
        check_->_OnAccouncementMessage.AddListener([this](const std::string& m) { events_.push_back("news:" + m); });
        check_->_OnAuthLogin.AddListener([this] { events_.push_back("authLogin"); });
        check_->_OnLoginSuccess.AddListener([this] { events_.push_back("loginSuccess"); });
    }

    // The JSON body of the last request (a MessagePack text of JSON).
    Json LastBody() { return rpc_test::JsonBody(http_.last()); }
    // Answers the last request with code `code` and the extra top-level members.
    void AnswerLast(const std::string& code, Json extra = Json::object()) {
        // The envelope repeats the d value of the request being answered, so a request must
        // already have been sent and its URL must hold a number there; std::stoll throws on text
        // that is not one.
        int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/test", std::move(extra)));
        Step();
    }

    // Counts the analytics events of that name over the whole recorded log. Nothing here resets
    // the log, so the result is a running total, not the number since the last call.
    static size_t Events(const std::string& name) {
        size_t n = 0;
        for (const auto& e : FirebaseAnalyticsManager::SentEvents()) n += e.name == name ? 1 : 0;
        return n;
    }

    platform::Ref<CheckVertivication> check_;
    std::vector<std::string> events_;
};

TEST(CheckVertivicationTimezone, SignHoursAndMinutesWithoutSeparators) {
    // The left side is minutes from UTC: 345 is 5 hours 45 minutes, hence "+0545". The negative
    // half hours guard the rounding: -210 is 3 hours 30 minutes behind, and dividing downwards
    // would give 4 hours instead of "-0330".
    const std::vector<std::pair<int64_t, std::string>> cases = {{480, "+0800"}, {-330, "-0530"}, {-210, "-0330"},
                                                                {0, "+0000"},   {345, "+0545"},  {-720, "-1200"}};
    for (const auto& [minutes, text] : cases) {
        SCOPED_TRACE(minutes);
        EXPECT_EQ(CheckVertivication::TimezoneText(minutes), text);
    }
}

TEST_F(CheckVertivicationTest, RegistrationSendsTheDeviceFactsAndWaitsForTheUrgentBoard) {
    struct Case {
        const char* name;
        Json answer;
        std::vector<std::string> events;
        bool isReg;
        bool announcement;
    };
    // The rows run on one component, so their order matters: the announcement row leaves IsReg and
    // IsShowAnnouncement true, and the board row after it expects both to be false again.
    const std::vector<Case> cases = {
        {"plain",
         Json{{"glixToken", "reg-token"}, {"refreshToken", "reg-refresh"}, {"expiresIn", 3600}},
         {"initReg"},
         true,
         false},
        {"announcement only", Json{{"announcement", {{"message", "Hello"}}}}, {"news:Hello", "initReg"}, true, true},
        {"board with a blank page",
         Json{{"alert", {{"message", "Stop"}, {"goUrl", "  "}}}},
         {"board:Stop"},
         false,
         false},
        {"board with a page",
         Json{{"alert", {{"message", "Stop"}, {"goUrl", "https://cs"}}}},
         {"board:Stop", "service:https://cs"},
         false,
         false},
        {"null members count as absent", Json{{"alert", nullptr}, {"announcement", nullptr}}, {"initReg"}, true, false},
    };
    // With the main country code empty, the body is expected to carry the backup value, here the
    // text "unknown".
    SystemProxy::Instance()->CountryCode("");
    SystemProxy::Instance()->CountryCodeBackup("unknown");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        // Set again for each row because the old id is expected to be empty once the row's answer
        // has been handled.
        LegacySystemProxy::Instance()->Dxid("old-device");
        check_->InitReg();
        EXPECT_NE(http_.last().url.find("/api/device/reg?"), std::string::npos);
        Json body = LastBody();
        EXPECT_EQ(body.value("countryCode", ""), "unknown");
        EXPECT_EQ(body.value("countryCodeFrom", ""), "native");
        EXPECT_EQ(body.value("oldDxid", ""), "old-device");
        // Five characters are the sign, two hour digits and two minute digits, as in "+0800".
        // Checking the length keeps the test independent of the zone it runs in.
        EXPECT_EQ(body.value("timezone", "").size(), 5u);
        EXPECT_TRUE(body.contains("langOriginal") && body.contains("mobileModel") && body.contains("osVersion"));
        AnswerLast("200", c.answer);
        EXPECT_EQ(events_, c.events);
        EXPECT_EQ(check_->IsReg(), c.isReg);
        EXPECT_EQ(check_->IsShowAnnouncement, c.announcement);
        EXPECT_EQ(LegacySystemProxy::Instance()->Dxid(), "");
    }
    // Only the first row's answer held tokens, so these values also show that the four later
    // answers without them left the stored ones alone.
    EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "reg-token");
    EXPECT_EQ(SystemProxy::Instance()->_RefreshToken(), "reg-refresh");

    // Emptied so that the single "initReg" below can only come from the click and not from the
    // last row.
    events_.clear();
    check_->UrgentAnnouncementClick();
    EXPECT_TRUE(check_->IsReg());
    EXPECT_EQ(events_, std::vector<std::string>{"initReg"});
}

TEST_F(CheckVertivicationTest, LogInBodyFollowsTheLogInType) {
    // The credentials are present for every row, so a body without "a" and "p" results from the
    // log-in type and the fast flag, not from missing input.
    PlayerProxy::Instance()->LoginTmpAccountName("amy");
    PlayerProxy::Instance()->LoginTmpPassWord("pw");
    struct Case {
        const char* name;
        std::string type;
        bool fast;
        bool hasCredentials;
    };
    const std::vector<Case> cases = {
        {"guest", "playnow", true, false},
        {"own account, fast", "glix", true, false},
        {"own account", "glix", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedInformationProxy::Instance()->LoginType(c.type);
        // Assigned on each pass, so no row depends on what an earlier log-in did with the field.
        check_->invitedSessionId = "inviter-9";
        check_->InitLogin(c.fast);
        // Once a log-in has been sent the flag is down; the input check test below shows it still
        // up when nothing was sent.
        EXPECT_FALSE(check_->IsInitStart());
        Json body = LastBody();
        EXPECT_EQ(body.value("type", ""), c.type);
        EXPECT_EQ(body.value("invitedSessionId", ""), "inviter-9");
        // ASSERT ends the test here if the member is missing, because the next line indexes it.
        // Only its type is checked, not which of the two values it has.
        ASSERT_TRUE(body.contains("regEmu"));
        EXPECT_TRUE(body["regEmu"].is_boolean());
        EXPECT_EQ(body.contains("a"), c.hasCredentials);
        EXPECT_EQ(body.contains("p"), c.hasCredentials);
        AnswerLast("200", Json{{"uid", "g-1"}});
    }
    // The inviter of the link that opened the app goes with the log-in.
    auto* links = platform::SceneObject::Create("Links")->AddComponent<FirebaseDynamicLinkProxy>();
    Step();
    // The last inviter the test assigned to the field was "inviter-9", yet the body must name 123,
    // the inviter of the link.
    links->processUrl("https://glix.page.link/x?invitedby=123");
    check_->InitLogin(true);
    EXPECT_EQ(LastBody().value("invitedSessionId", ""), "123");
}

// No account name or password is set here, so an own-account log-in that is not fast has no
// credentials to send. It must ask for the input once and leave the start flag up so that the
// player can try again.
TEST_F(CheckVertivicationTest, LogInInputCheckStopsWithoutSending) {
    SharedInformationProxy::Instance()->LoginType("glix");
    int reInput = 0;
    check_->_OnReInput.AddListener([&reInput] { ++reInput; });
    // A baseline taken before the call, so the check does not depend on how many requests came
    // earlier.
    size_t sent = http_.count();
    check_->InitLogin(false);
    EXPECT_EQ(http_.count(), sent);
    EXPECT_EQ(reInput, 1);
    EXPECT_TRUE(check_->IsInitStart());
}

TEST_F(CheckVertivicationTest, LogInAnswerSetsThePlayerAndItsTopics) {
    SharedInformationProxy::Instance()->LoginType("playnow");
    // Both flags start at false, so that finding them true after the second log-in can only be the
    // work of "regCreate".
    PlayerProxy::Instance()->IsRegCreateLobbyPage(false);
    PlayerProxy::Instance()->IsRegCreateBulletinPage(false);
    check_->InitLogin(true);
    AnswerLast("200", Json{{"uid", "guest-42"},
                           {"glixToken", "login-token"},
                           {"refreshToken", "login-refresh"},
                           {"expiresIn", 3600},
                           {"realtimeDbTopic", {{"chatLobby", "chat/lobby"}, {"slotMac", "slot/mac"}}},
                           {"lobbyAllChannels", Json::array({{{"langCode", "en"}, {"topic", "t-en"}}, 5})}});
    EXPECT_EQ(events_, (std::vector<std::string>{"authLogin", "loginSuccess"}));
    EXPECT_EQ(SharedInformationProxy::Instance()->UID(), "guest-42");
    EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "login-token");
    EXPECT_EQ(PlayerProxy::Instance()->ChatLobby(), "chat/lobby");
    EXPECT_EQ(PlayerProxy::Instance()->SlotMac(), "slot/mac");
    // The answer names topics for the chat lobby and the slot machine only; a topic it leaves out
    // reads as an empty string.
    EXPECT_EQ(PlayerProxy::Instance()->FishTable(), "");
    // The array held one channel object and the bare number 5. The entry that is not an object is
    // skipped without losing the other, which gives a size of 1, and ASSERT protects the index on
    // the next line.
    ASSERT_EQ(PlayerProxy::Instance()->LobbyAllChannels().size(), 1u);
    EXPECT_EQ(PlayerProxy::Instance()->LobbyAllChannels()[0].topic, "t-en");
    // Without "regCreate" the first-registration pages stay as they were and no registration is reported.
    EXPECT_FALSE(PlayerProxy::Instance()->IsRegCreateLobbyPage());
    EXPECT_EQ(Events("reg_create"), 0u);

    // The same uid logs in again, now with "regCreate", and the total of "reg_create" events goes
    // from 0 to 1.
    check_->InitLogin(true);
    AnswerLast("200", Json{{"uid", "guest-42"}, {"regCreate", true}, {"newPlayerChip", 5000}});
    EXPECT_TRUE(PlayerProxy::Instance()->IsRegCreateLobbyPage());
    EXPECT_TRUE(PlayerProxy::Instance()->IsRegCreateBulletinPage());
    EXPECT_EQ(Events("reg_create"), 1u);
}

TEST_F(CheckVertivicationTest, LogInRefusalsGoToTheErrorScene) {
    struct Case {
        const char* name;
        std::string code;
        std::string shown;
    };
    // The first code is shown with the translated "registerBusy" text; the other has no entry in
    // the table loaded below and shows a text naming its own code.
    const std::vector<Case> cases = {
        {"server busy", "003.008", "Busy, try later"},
        {"any other refusal", "003.001", "server says 003.001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mgl::I18n::reInit();
        Mgl::I18n::InitConfig(R"({"ok": "OK", "registerBusy": "Busy, try later"})");
        // The previous row ended in the "ExitRoom" scene, so each row resets the request layer and
        // loads a new "Boot" scene, which also replaces check_. The shared values are then set
        // again.
        ResetRequestLayer();
        LoadScene([this](platform::Scene&) { Build(); }, "Boot");
        Step();
        SharedInformationProxy::Instance()->SpecificUri("https://api.test");
        SharedInformationProxy::Instance()->LoginType("playnow");
        check_->InitLogin(true);
        AnswerLast(c.code);
        // The error data is already filled in by the Step inside AnswerLast; the change of scene
        // is looked for one Step later.
        EXPECT_EQ(RpcRequester::_SaveData.errorMsg, c.shown);
        EXPECT_EQ(RpcRequester::_SaveData.isGoToBoot, 1);
        Step();
        EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "ExitRoom");
    }
}

// The boot waits on the registration and the log-in: one that the request layer settles without an answer
// (an alert of its own, a code it drops, an answer that does not decode) takes the error scene's way back to
// a new start rather than leaving the boot waiting for good.
TEST_F(CheckVertivicationTest, ARegistrationOrLogInThatEndsWithoutAnAnswerStartsTheBootAgain) {
    struct Case {
        const char* name;
        bool login;
        std::string code;  // empty: an answer that does not decode
    };
    const std::vector<Case> cases = {{"registration, an alert of the layer", false, "406"},
                                     {"registration, no envelope", false, ""},
                                     {"log-in, a dropped code", true, "400"},
                                     {"log-in, no envelope", true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRequestLayer();
        LoadScene([this](platform::Scene&) { Build(); }, "Boot");
        Step();
        SharedInformationProxy::Instance()->SpecificUri("https://api.test");
        SharedInformationProxy::Instance()->LoginType("playnow");
        if (c.login)
            check_->InitLogin(true);
        else
            check_->InitReg();
        // AnswerLast would wrap even an empty code in a valid envelope, so this case sends raw
        // text. The HTTP status is still 200, which leaves the decoding as the only thing that
        // fails.
        if (c.code.empty()) {
            http_.Answer(200, "not an envelope");
            Step();
        } else {
            AnswerLast(c.code);
        }
        Step(2);
        EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "ExitRoom");
        EXPECT_EQ(RpcRequester::_SaveData.isGoToBoot, 1);
    }
}

}  // namespace
