/*
 * Runs the boot component in a small scene: the tests set its done flags by hand, step frames and
 * answer the captured requests, then check the event order, the request bodies and the player
 * state. The base fixture turns boot events into short names in one list, so an order of steps can
 * be compared as a line of text. Two fixtures build on it, one for a table of sequence runs and
 * one that adds the social log-in services. The player, system and shared information singletons
 * hold state outside the components, so tests set the values they depend on first.
 */
#include "boot/Bootstraper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/AppleLoginProxy.h"
#include "boot/CheckVertivication.h"
#include "events/rewards/ActivityEventLockProxy.h"
#include "lobby/PlayerTutorialInfoProxy.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/services/DynamicLinks.h"
#include "platform/services/Services.h"
#include "platform/services/SocialLogin.h"
#include "services/social_network/FacebookProxy.h"
#include "services/FirebaseDynamicLinkProxy.h"
#include "services/GoogleSignInProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneManager.h"
#include "platform/data/JsonText.h"
#include "services/push/FirebaseProxy.h"

namespace {

using platform::Json;

// Puts the log-in check, the boot and the push components on the object that holds the requester,
// and records events in events_. Apart from the push steps wired in Build, the tests play the rest
// of the scene by setting flags.
class BootstraperTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        // The base must build first, because the lines below take their scene object from rpc_.
        RpcFixture::Build();
        check_ = rpc_->sceneObject()->AddComponent<CheckVertivication>();
        boot_ = rpc_->sceneObject()->AddComponent<Bootstraper>();
        push_ = rpc_->sceneObject()->AddComponent<FirebaseProxy>();
        struct Named {
            Event<>* event;
            const char* name;
        };
        for (Named n : std::vector<Named>{{&boot_->_OnCatalogsUpdate, "catalogs"},
                                          {&boot_->_OnStartGameEvent, "startGame"},
                                          {&boot_->_OnGetCountryCode, "country"},
                                          {&boot_->_OnGateList, "gate"},
                                          {&boot_->_OnInit, "init"},
                                          {&boot_->_OnInitDone, "initDone"},
                                          {&boot_->_OnFirstLogin, "firstLogin"},
                                          {&boot_->_OnAlreadyLogin, "alreadyLogin"},
                                          {&boot_->_OnSavePushToken, "savePushToken"},
                                          {&boot_->_OnSaveTopic, "saveTopic"},
                                          {&boot_->_OnInitStart, "initStart"},
                                          {&boot_->_OnGoToLobby, "lobby"},
                                          {&boot_->_OnGoToRookie, "rookie"},
                                          {&boot_->_MachinEntry, "machine"},
                                          {&boot_->_OnTableRoomEntry, "table"},
                                          {&boot_->_OnFishMachineEntry, "fish"},
                                          {&boot_->_OnPreLoadRookieEvent, "preloadRookie"},
                                          {&boot_->_OnWaitGoToLobby, "announcement"}}) {
            // The listener outlives this loop, so it captures its own copy of the name and not the
            // loop variable.
            std::string name = n.name;
            n.event->AddListener([this, name] { events_.push_back(name); });
        }
        // Routing runs only when a test sets route_; otherwise an answer can be checked without
        // BootGoToWhere being called from here.
        boot_->_OnNoWaitGoToLobby.AddListener([this] {
            events_.push_back("noWait");
            if (route_) boot_->BootGoToWhere();
        });
        // Events that carry a text are recorded with it after a colon, so "server:prod" checks
        // both the event and what it passed.
        boot_->_OnSharedInformation.AddListener([this](const std::string& s) { events_.push_back("server:" + s); });
        boot_->_OnIsFirstLogin.AddListener([this](const std::string& s) { events_.push_back("nickname:" + s); });
        // The push steps answer at once, as the push service does when its requests end.
        boot_->_OnSavePushToken.AddListener([this] { push_->savePushToken(); });
        boot_->_OnSaveTopic.AddListener([this] { push_->saveTopic(); });
    }

    // Answers the last request with code `code` and the extra top-level members.
    void AnswerLast(const std::string& code, Json extra = Json::object()) {
        // The "d" value of the request's query goes back in the envelope, tying the answer to the
        // request just sent. stoll throws when there is no number to read.
        int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/test", std::move(extra)));
        Step();
    }
    // Cuts the path out of the last URL, so "/api/lobby/login?d=5" gives "/api/lobby/login".
    // Without a '?' the length runs past the end and substr returns the rest; without "/api/"
    // substr throws.
    std::string LastPath() const {
        const std::string& url = http_.last().url;
        size_t start = url.find("/api/");
        return url.substr(start, url.find('?') - start);
    }
    Json LastBody() { return rpc_test::JsonBody(http_.last()); }
    // Counts over the whole static list, so a test that compares the count with a number must
    // clear the list first.
    static size_t Sent(const std::string& name) {
        size_t n = 0;
        for (const auto& e : FirebaseAnalyticsManager::SentEvents()) n += e.name == name ? 1 : 0;
        return n;
    }
    std::string Events() const {
        std::string all;
        for (const auto& e : events_) all += (all.empty() ? "" : " ") + e;
        return all;
    }

    platform::Ref<CheckVertivication> check_;
    platform::Ref<Bootstraper> boot_;
    platform::Ref<FirebaseProxy> push_;
    std::vector<std::string> events_;
    bool route_ = false;
};

// One run of the boot sequence: the state it starts from and what it must lead to. choice is the
// event expected once the init is done, and an empty token text means no token.
struct BootSequenceCase {
    const char* name;
    bool alreadyLogin;
    const char* loginType;
    const char* storedToken;
    const char* tokenWithinTheWait;  // handed over before the 5 s are up
    const char* choice;
    size_t firstLoginEvents;
    bool networkError;
};

class BootstraperSequenceTest : public BootstraperTest, public ::testing::WithParamInterface<BootSequenceCase> {};

// Raises the flags step by step and checks how far the sequence got after each frame. The push
// token, the topics and initStart must come in that order; the network warning is checked last
// because it depends on elapsed time.
TEST_P(BootstraperSequenceTest, StepsWaitForTheirFlagsAndTheLogInSendsThePushStepsBeforeTheServerLogIn) {
    const BootSequenceCase& c = GetParam();
    SignIn();
    // The analytics events and the topic lists are static, so leftovers from an earlier case would
    // spoil the checks below.
    FirebaseAnalyticsManager::ClearSentEvents();
    FirebaseProxy::_topics.clear();
    FirebaseProxy::_unSubscribeTopics.clear();
    PlayerProxy::Instance()->AlreadyLogin(c.alreadyLogin);
    SharedInformationProxy::Instance()->LoginType(c.loginType);
    SystemProxy::Instance()->FireBaseToken(c.storedToken);
    Step();
    EXPECT_EQ(Events(), "catalogs");
    boot_->IsCatalogsInit();
    Step();
    // One flag releases three events within a frame: the start, the country lookup and the gate
    // list do not wait for each other.
    EXPECT_EQ(Events(), "catalogs startGame country gate");
    boot_->IsStart();
    Step();
    EXPECT_EQ(events_.size(), 4u);  // the country lookup still out
    boot_->IsCheckCountry();
    Step();
    EXPECT_EQ(events_.back(), "server:prod");
    EXPECT_EQ(SharedInformationProxy::Instance()->RpcServerString(), "prod");
    boot_->IsNotMaintain();
    Step();
    EXPECT_EQ(events_.back(), "init");
    boot_->IsInit();
    Step();
    EXPECT_EQ(events_.back(), c.choice);
    // The choice of a log-in and its completion are two separate flags, each given its own frame.
    boot_->IsSelectLogin();
    Step();
    boot_->IsLogin();
    Step();
    // The push token request goes first; the topics follow once it ended.
    if (SystemProxy::Instance()->FireBaseToken().empty()) {
        // Without a token there is no push token request to answer, so the topics step has already
        // been raised by now.
        EXPECT_EQ(events_.back(), "saveTopic");
    } else {
        ASSERT_EQ(LastPath(), FirebaseProxy::kPushTokenPath);
        EXPECT_EQ(LastBody().value("pushToken", ""), c.storedToken);
        AnswerLast("200");
    }
    ASSERT_EQ(LastPath(), FirebaseProxy::kTopicsPath);
    // The 7 is not a text, so it must be dropped, leaving "all" and "player_1".
    AnswerLast("200", Json{{"data", {{"topics", {"all", 7, "player_1"}}}}});
    EXPECT_EQ(events_.back(), "initStart");
    // The topics are subscribed one per frame, in the answer's order.
    std::vector<std::string> topics = FirebaseProxy::_unSubscribeTopics;
    topics.insert(topics.end(), FirebaseProxy::_topics.begin(), FirebaseProxy::_topics.end());
    EXPECT_EQ(topics, (std::vector<std::string>{"all", "player_1"}));
    EXPECT_EQ(Sent("first_login"), c.firstLoginEvents);

    // Handed over before the clock moves on, so the token lands inside the wait.
    if (*c.tokenWithinTheWait) SystemProxy::Instance()->FireBaseToken(c.tokenWithinTheWait);
    // Goes just past the limit, 5.0 + 0.1 = 5.1 s, so that a warning that is due has been raised.
    Advance(Bootstraper::kPushTokenWaitSeconds + 0.1);
    ASSERT_EQ(Alerts().size(), c.networkError ? 1u : 0u);
}

// The first two runs differ only in the token that arrives during the wait, which decides between
// one alert and none. The last two differ only in the stored type, so "fb" must take the same path
// as "playnow".
INSTANTIATE_TEST_SUITE_P(
    Runs, BootstraperSequenceTest,
    ::testing::Values(
        BootSequenceCase{"guestOnANewDevice", false, "playnow", "", "", "firstLogin", 1, true},
        BootSequenceCase{"tokenInTimeIsNoNetworkFault", false, "playnow", "", "tok-2", "firstLogin", 1, false},
        BootSequenceCase{"secondRunReusesTheStoredType", true, "playnow", "tok-1", "", "alreadyLogin", 0, false},
        BootSequenceCase{"storedSocialTypeSkipsItsLogIn", true, "fb", "tok-1", "", "alreadyLogin", 0, false}),
    [](const ::testing::TestParamInfo<BootSequenceCase>& info) { return std::string(info.param.name); });

// Feeds answers straight into OnLobbyLoginAnswer, without a request, and checks where the player
// ends up. For the status "g1_2_3" the route follows onlineType: "fish" sets game type 2, "slot"
// sets 0, and the unknown "card" leaves the type at 3 and raises no route.
TEST_F(BootstraperTest, LobbyAnswerSetsTheStatusAndTheGameTypeAndRoutesThePlayer) {
    struct Case {
        const char* name;
        const char* answer;
        int32_t gameTypeBefore;
        const char* statusAfter;
        int32_t gameTypeAfter;
        const char* events;
    };
    // Where the answer must change the game type, the type before differs from the one after, such
    // as 2 and 0 in the first case. The nickname case has to stay last, because the check after
    // the loop carries on from its open panel.
    const std::vector<Case> cases = {
        {"lobby", R"({"showPannel": false, "isNeedToAgree": false, "onlineStatus": "lobby", "onlineType": "slot"})", 2,
         "lobby", 0, "noWait lobby"},
        {"the rookie step wins over the status",
         R"({"onlineStatus": "lobby", "rookieStatus": {"rookieCurrentStep": 2}})", 0, "rookie", 0,
         "preloadRookie noWait rookie"},
        {"a null rookie status is no rookie", R"({"onlineStatus": "offline", "rookieStatus": null})", 0, "offline", 0,
         "noWait lobby"},
        {"back into a fish table", R"({"onlineStatus": "g1_2_3", "onlineType": "fish"})", 0, "g1_2_3", 2,
         "noWait fish"},
        {"back into a machine", R"({"onlineStatus": "g1_2_3", "onlineType": "slot"})", 1, "g1_2_3", 0,
         "noWait machine"},
        {"an unknown game type goes nowhere", R"({"onlineStatus": "g1_2_3", "onlineType": "card"})", 3, "g1_2_3", 3,
         "noWait"},
        {"the first-nickname panel first", R"({"showPannel": true, "nickname": "Ann", "onlineStatus": ""})", 0, "", 0,
         "nickname:Ann"},
    };
    route_ = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        PlayerProxy* player = PlayerProxy::Instance();
        // Marker values go in first, so a status that the answer did not set, or a game id that
        // was not cleared, shows up.
        player->onlineStatus("before");
        // With an argument GetGameType stores the type; without one it reads it.
        player->GetGameType(c.gameTypeBefore);
        player->GetPlayerMachineInfo().GameId = "g9";
        check_->isFirstLogin = false;
        Json answer;
        ASSERT_TRUE(platform::TryParseJson(c.answer, answer));
        boot_->OnLobbyLoginAnswer(answer);
        Step();
        EXPECT_EQ(player->onlineStatus(), c.statusAfter);
        EXPECT_EQ(player->GetGameType(), c.gameTypeAfter);
        EXPECT_EQ(Events(), c.events);
        // Matches both "lobby" and "noWait lobby", but none of the rookie, table or machine
        // routes. Going to the lobby must clear the game id "g9".
        if (Events().ends_with("lobby")) EXPECT_EQ(player->GetPlayerMachineInfo().GameId, "");
    }
    // The nickname panel done, the boot goes on to the lobby and the device remembers the log-in.
    PlayerProxy::Instance()->AlreadyLogin(false);
    // Clearing this flag stands for the panel being done. AlreadyLogin was put back to false just
    // before, so the true expected below has to come from the boot.
    check_->isFirstLogin = false;
    Step();
    EXPECT_TRUE(PlayerProxy::Instance()->AlreadyLogin());
    EXPECT_EQ(events_.back(), "lobby");
}

TEST_F(BootstraperTest, LobbyLogInLeavesTheAddressOutWhenUnknownAndAnErrorEndsOnTheErrorScene) {
    SignIn();
    SystemProxy::Instance()->IpAddr("");
    boot_->LobbyLogin();
    ASSERT_EQ(LastPath(), Bootstraper::kLobbyLoginPath);
    Json body = LastBody();
    EXPECT_FALSE(body.contains("ip"));
    EXPECT_TRUE(body.contains("mobileModel"));
    AnswerLast("200", Json{{"uid", "100001"}, {"realtimeDbTopic", {{"chatLobby", "chat/lobby"}}}});
    EXPECT_EQ(PlayerProxy::Instance()->Id(), "100001");
    EXPECT_EQ(PlayerProxy::Instance()->ChatLobby(), "chat/lobby");
    // A topic that the answer leaves out reads as empty.
    EXPECT_EQ(PlayerProxy::Instance()->ActionRoom(), "");

    SystemProxy::Instance()->IpAddr("10.0.0.7");
    boot_->LobbyLogin();
    EXPECT_EQ(LastBody().value("ip", ""), "10.0.0.7");
    // The HTTP status is still 200 here; the failure is carried by the code in the envelope.
    AnswerLast("500.001");
    // Further frames give the change to the error scene time to finish.
    Step(3);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "ExitRoom");
}

// The platform log-ins of the choice, each wired as the scene wires its service: success sets the
// service's flag and reports the chosen log-in complete.
class BootstraperSocialTest : public BootstraperTest {
  protected:
    void Build() override {
        // Support is switched on before the Apple component is created, so the component meets it
        // from its first frame.
        platform::services::AppleSignInStandIn::Current().setSupported(true);
        BootstraperTest::Build();
        platform::SceneObject* o = platform::SceneObject::Create("Social");
        fb_ = o->AddComponent<FacebookProxy>();
        google_ = o->AddComponent<GoogleSignInProxy>();
        apple_ = o->AddComponent<AppleLoginProxy>();
        // The listeners for the services' own flags are added ahead of the shared IsLogin
        // listener, which reports the log-in complete.
        fb_->_OnFBLogin.AddPersistentListener(boot_.get(), &Bootstraper::IsFBLogin);
        google_->_OnLoginEvent.AddPersistentListener(boot_.get(), &Bootstraper::IsGoogleSignIn);
        apple_->_OnLoginEvent.AddPersistentListener(boot_.get(), &Bootstraper::IsAppleLogin);
        for (Event<>* done : {&fb_->_OnFBLogin, &google_->_OnLoginEvent, &apple_->_OnLoginEvent}) {
            done->AddPersistentListener(boot_.get(), &Bootstraper::IsLogin);
        }
    }
    // Sets every step's flag, so the sequence runs through to the log-in routine.
    void PassTheBootSteps() {
        // IsLogin is not among these flags: it comes from the service's done event, or from the
        // test when a stored log-in is reused.
        boot_->IsCatalogsInit();
        boot_->IsStart();
        boot_->IsCheckCountry();
        boot_->IsNotMaintain();
        boot_->IsInit();
        boot_->IsSelectLogin();
    }

    platform::Ref<FacebookProxy> fb_;
    platform::Ref<GoogleSignInProxy> google_;
    platform::Ref<AppleLoginProxy> apple_;
};

// Runs the sequence per log-in type and checks that the service was asked once more, that the push
// steps followed and that the server log-in body holds the account.
TEST_F(BootstraperSocialTest, AChosenPlatformLogInStartsItsServiceAndTheServerLogInCarriesItsAccount) {
    struct Case {
        const char* type;
        bool alreadyLogin;
        const char* service;    // the stand-in asked to log in
        const char* operation;  // its operation
        const char* bodyKey;    // a key of the server log-in body
        const char* bodyValue;
    };
    // A body value of "*" accepts any text that is not empty, and an empty operation skips the
    // count of service calls.
    const std::vector<Case> cases = {
        {"fb", false, "SocialSdk", "LogIn", "fbToken", "*"},
        {"google", false, "GamesSignIn", "Authenticate", "googleId", "g-7"},
        {"apple", false, "AppleSignIn", "LogIn", "appleUser", "apple-3"},
        // Logged in on this device before: the stored log-in is reused without asking the service.
        {"google", true, "GamesSignIn", "", "type", "google"},
    };
    SignIn();
    using platform::services::StandInReply;
    // Fixed accounts let the body be checked by value: "g-7" must come back under googleId and
    // "apple-3" under appleUser.
    platform::services::GamesSignInStandIn::Current().SetDefault(
        "Authenticate", StandInReply::Answer({{"userName", "G"}, {"userId", "g-7"}, {"idToken", "t"}}));
    platform::services::AppleSignInStandIn::Current().SetDefault(
        "LogIn", StandInReply::Answer({{"userId", "apple-3"}, {"authorizationCode", "c"}, {"identityToken", "i"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.alreadyLogin ? " again" : ""));
        platform::services::GamesSignInStandIn::Current().SignOut();
        platform::services::ServiceStandIn* service = nullptr;
        for (auto* s : platform::services::Services::StandIns()) {
            if (s->serviceName() == c.service) service = s;
        }
        ASSERT_NE(service, nullptr);
        // The calls are compared with the count before the case, so earlier calls do not matter.
        int asked = *c.operation ? service->CountOf(c.operation) : 0;
        PlayerProxy::Instance()->AlreadyLogin(c.alreadyLogin);
        SharedInformationProxy::Instance()->LoginType(c.type);
        SystemProxy::Instance()->FireBaseToken("tok-1");
        events_.clear();
        // The first case runs the whole sequence; later ones the log-in that RemoveLogin started anew.
        PassTheBootSteps();
        // No service is asked in this case, so the test itself has to report the log-in complete.
        if (c.alreadyLogin) boot_->IsLogin();
        // The flags are already set, but the routine polls once per frame and needs several frames
        // to pass its waits.
        Step(6);
        if (*c.operation) EXPECT_EQ(service->CountOf(c.operation), asked + 1);
        ASSERT_EQ(LastPath(), FirebaseProxy::kPushTokenPath);
        AnswerLast("200");
        AnswerLast("200", Json{{"data", {{"topics", Json::array()}}}});
        EXPECT_EQ(events_.back(), "initStart");
        Json body = CheckVertivication::LoginBody(c.type, true, "");
        std::string value = body.value(c.bodyKey, "");
        if (std::string(c.bodyValue) == "*") {
            EXPECT_FALSE(value.empty());
        } else {
            EXPECT_EQ(value, c.bodyValue);
        }
        boot_->RemoveLogin();
        FacebookProxy::FBLogOut();
    }
}

// Gives the same answer twice, first without and then with the tutorial service in the scene, to
// show what depends on that component.
TEST_F(BootstraperTest, LobbyAnswerHandsOnTheLocksTheTutorialsAndTheInviteLinkAndClearsTheChatBadge) {
    platform::SceneObject* o = platform::SceneObject::Create("Lists");
    auto* links = o->AddComponent<FirebaseDynamicLinkProxy>();
    Step();
    // Both settings hold after the first frame, before any done flag is set.
    EXPECT_EQ(platform::Application::backgroundLoadingPriority(), platform::ThreadPriority::High);
    EXPECT_TRUE(platform::Screen::fullScreen());
    PlayerProxy* player = PlayerProxy::Instance();
    // Seeds what the answer must change: a lit chat badge, an empty invite link and an "old" entry
    // in the static tutorial list.
    player->PlayerRedDotData().chatRoom = true;
    player->RecommendLink("");
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json{{"old", true}});
    Json answer;
    ASSERT_TRUE(platform::TryParseJson(R"({"uid": "100002", "onlineStatus": "lobby",
        "accessRestrictInfo": [{"type": "event", "name": "bingo", "islock": true, "restrict": "Lv 10"}],
        "playerTutorialInfo": {"1": true}})", answer));

    // Without the tutorial service in the scene its list stays as it was.
    boot_->OnLobbyLoginAnswer(answer);
    Step();
    EXPECT_TRUE(ActivityEventLockProxy::GetEventIsLock("bingo"));
    EXPECT_EQ(ActivityEventLockProxy::ActivityEventLockDatas()[0].restrict, "Lv 10");
    EXPECT_TRUE(PlayerTutorialInfoProxy::GetEventStatus("old").has_value());
    EXPECT_FALSE(player->PlayerRedDotData().chatRoom);
    // The link is made by a background task, which has to end before the next frames can hand the
    // link to the player.
    platform::services::DynamicLinksStandIn::Current().FinishBackgroundTasks();
    Step(2);
    EXPECT_FALSE(links->OwnLink().empty());
    EXPECT_EQ(player->RecommendLink(), links->OwnLink());

    o->AddComponent<PlayerTutorialInfoProxy>();
    boot_->OnLobbyLoginAnswer(answer);
    Step();
    // The new list replaces the stored one and is not merged into it: "old" is gone and "1" is
    // there.
    EXPECT_FALSE(PlayerTutorialInfoProxy::GetEventStatus("old").has_value());
    EXPECT_TRUE(PlayerTutorialInfoProxy::GetEventStatus("1").has_value());
    // Two answers lead to a single short link request.
    EXPECT_EQ(platform::services::DynamicLinksStandIn::Current().CountOf("GetShortLink"), 1);
}

}  // namespace
