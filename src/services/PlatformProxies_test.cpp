#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "net/http/RpcTestKit.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/services/MobileAds.h"
#include "platform/services/StoreUpdate.h"
#include "scenes/RankingsScene.h"
#include "services/ATTrackingProxy.h"
#include "services/GoogleMobileAdsManagerSingleton.h"
#include "services/GoogleMobileAdsObject.h"
#include "services/InAppUpdateProxy.h"
#include "services/SleepTimeOutProxy.h"

namespace {

using platform::Json;
using platform::services::StandInReply;

// The ads manager with one "nomalAD" unit and a watch button of another key, on the stand-in service.
class RewardedAdsTest : public rpc_test::RpcFixture {
  protected:
    // The fixture only builds the manager, its unit and the button; starting the ad service is
    // left to the test, because the tests differ in how that start-up is answered.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        Mgl::I18n::InitConfig(R"({"adPreparing": "Preparing the video"})");
        manager = platform::SceneObject::Create("Ads")->AddComponent<GoogleMobileAdsManagerSingleton>();
        auto unit = std::make_shared<GoogleAdRewardData>();
        unit->adKey = GoogleMobileAdsManagerSingleton::kWatchAdKey;
        // The id that the Show call is later expected to carry, which proves that the unit was
        // found although the button's key differs.
        unit->androidAdsUnitId = "unit-1";
        manager->_googleAdRewardData.push_back(unit);
        button = platform::SceneObject::Create("AdButton")->AddComponent<GoogleMobileAdsObject>();
        button->adKey = "lobbyAD";
        button->_RpcRequester = rpc_;
        button->_OnStartEvent.AddListener([this] { calls.push_back("start"); });
        button->_OnFinished.AddListener([this] { calls.push_back("reward"); });
        Step();
    }
    platform::services::MobileAdsStandIn& Ads() { return platform::services::MobileAdsStandIn::Current(); }
    // The count covers the whole test, so a test that prompts more than once compares it with an
    // earlier reading.
    size_t Prompts() const { return WindowManager::Instance()->promptPool.size(); }

    platform::Ref<GoogleMobileAdsManagerSingleton> manager;
    platform::Ref<GoogleMobileAdsObject> button;
    std::vector<std::string> calls;
};

TEST_F(RewardedAdsTest, StartsOnceLoadsPerUnitAndPaysEachEarnedRewardOnce) {
    // The answer comes one second late, which keeps the first start-up open while Initialize is
    // called again; advancing by 1.1 seconds passes it.
    Ads().Script("Initialize", StandInReply::Answer({{"mediation", true}}).Late(1.0));
    manager->Initialize();
    manager->Initialize();  // while the start-up runs
    Advance(1.1);
    EXPECT_EQ(Ads().CountOf("Initialize"), 1);
    ASSERT_TRUE(manager->IsAdapterStatusReady());
    // No test line has asked for a load yet: the finished start-up did it by itself.
    EXPECT_EQ(Ads().CountOf("LoadRewardedAd"), 1);
    Step();

    // A button of any key plays the "nomalAD" unit's ad; the reward raises its event once, and the
    // closed ad is replaced at once.
    button->WatchRewardVideo();
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "reward"}));
    EXPECT_EQ(Ads().CallsOf("Show")[0].args["unitId"], "unit-1");
    // One load followed the start-up and one replaced the ad that was just closed.
    EXPECT_EQ(Ads().CountOf("LoadRewardedAd"), 2);
    // Closed without a reward: nothing is raised, the next ad still loads.
    Step();
    // Cancel plays the part of a viewer who closes the ad before the reward is earned.
    Ads().Script("Show", StandInReply::Cancel());
    button->WatchRewardVideo();
    Step(2);
    // `calls` was not cleared, so the second watch has added only its "start".
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "reward", "start"}));
    EXPECT_EQ(Ads().CountOf("LoadRewardedAd"), 3);
}

// Both cases end without a playable ad and must recover the same way: one watch that prompts and
// loads, then one that plays. They share the manager, so the second case also depends on the first
// having recovered.
TEST_F(RewardedAdsTest, AFailedLoadOrShowIsRetriedAtTheNextWatch) {
    struct Case {
        const char* name;
        bool failLoad;  // else the show fails
    };
    for (const Case& c : {Case{"failed load", true}, Case{"failed show", false}}) {
        SCOPED_TRACE(c.name);
        if (c.failLoad) Ads().Script("LoadRewardedAd", StandInReply::Fail("no fill"));
        // A service that is not ready is started, which brings its own load; one that is ready
        // already only needs a new load.
        if (!manager->IsAdapterStatusReady()) {
            manager->Initialize();
        } else {
            manager->CreateAndLoadRewardedAd();
        }
        Step(2);
        // Read before the failing show, so that show and the watch after it together may account
        // for just one load.
        const int loads = Ads().CountOf("LoadRewardedAd");
        if (!c.failLoad) {
            Ads().Script("Show", StandInReply::Fail("could not present"));
            button->WatchRewardVideo();  // the show fails: no reward follows
            Step(2);
        }
        const size_t prompts = Prompts();
        // Drops the "start" of the failed show, so that the lists below begin with the watch that
        // prompts.
        calls.clear();
        button->WatchRewardVideo();
        Step(2);
        // The watch prompts that the ad is being prepared and loads a new one.
        EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
        EXPECT_EQ(Prompts(), prompts + 1);
        EXPECT_EQ(Ads().CountOf("LoadRewardedAd"), loads + 1);
        // That one plays at the watch after.
        button->WatchRewardVideo();
        Step(2);
        // The first "start" belongs to the watch that only prompted, the second "start" and the
        // "reward" to the one that played.
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "start", "reward"}));
    }
}

// The service answers, but its adapter reports that it is not ready. Initialized and ready are
// therefore separate states, and a watch needs the second one.
TEST_F(RewardedAdsTest, WithoutAReadyAdapterAWatchStartsTheServiceAgain) {
    Ads().Script("Initialize", StandInReply::Answer({{"mediation", false}}));
    manager->Initialize();
    Step(2);
    EXPECT_TRUE(manager->AdMobIsInit());
    EXPECT_FALSE(manager->IsAdapterStatusReady());
    button->WatchRewardVideo();
    Step(2);
    // Even "start" is missing here, unlike at a watch that merely finds no loaded ad.
    EXPECT_TRUE(calls.empty());
    // The first start-up came from the test, the second from the watch.
    EXPECT_EQ(Ads().CountOf("Initialize"), 2);
    EXPECT_EQ(Prompts(), 1u);
    // A reported watch carries the button's place.
    button->SendADWatch("lobby");
    // An assertion that stops the test, since the lines below read the first request. It also
    // shows that the watch before it sent no request of its own.
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.sent()[0].url.find(GoogleMobileAdsObject::kAdWatchPath), std::string::npos);
    EXPECT_EQ(rpc_test::JsonBody(http_.sent()[0]), (Json{{"position", "lobby"}}));
}

// ---- in-app update ----

class InAppUpdateTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        // Each alert key gets its own text, so a test can tell from the words which branch of the
        // proxy spoke.
        Mgl::I18n::InitConfig(R"({"appIsUpdating": "Updating", "updateFail": "Check failed",
            "noUpdateAvailable": "No update"})");
        proxy = platform::SceneObject::Create("Update")->AddComponent<InAppUpdateProxy>();
        proxy->_OnStartFlexibleUpdateEvent.AddListener([this] { calls.push_back("start"); });
        proxy->_OnCompleteFlexibleUpdateEvent.AddListener([this] { calls.push_back("complete"); });
        proxy->_OnErrorEvent.AddListener([this] { calls.push_back("error"); });
        Step();
    }
    platform::services::AppUpdateStandIn& Store() { return platform::services::AppUpdateStandIn::Current(); }
    // Gives the texts of the alerts listed at the moment, which is why tests close the old ones
    // before they look for new ones.
    std::vector<std::string> AlertTexts() {
        std::vector<std::string> out;
        for (const auto& w : Alerts()) out.push_back(Content(w));
        return out;
    }
    platform::Ref<InAppUpdateProxy> proxy;
    std::vector<std::string> calls;
};

// One proxy serves all cases, so their order matters: "downloaded" leaves _runInAppUpdate set, and
// a case placed after it would only get the "Updating" alert. It has to stay last.
TEST_F(InAppUpdateTest, ChecksEndInTheirStates) {
    struct Case {
        const char* name;
        StandInReply info;
        StandInReply update;
        // "complete" marks the end of the update request whatever its outcome, so the declined and
        // failed cases list it too.
        std::vector<std::string> calls;
        // Alerts of the flexible check alone; a declined or failed update shows none, because only
        // the check itself reports by alert.
        std::vector<std::string> alerts;
        bool running;  // later checks only alert
    };
    const std::vector<Case> cases = {
        {"no update",
         StandInReply::Answer({{"availability", "UpdateNotAvailable"}}),
         StandInReply::Answer(),
         {},
         {"No update"},
         false},
        {"the store cannot answer",
         StandInReply::Fail("offline"),
         StandInReply::Answer(),
         {"error"},
         {"Check failed"},
         false},
        {"declined",
         StandInReply::Answer({{"availability", "UpdateAvailable"}}),
         StandInReply::Cancel(),
         {"start", "complete"},
         {},
         false},
        {"failed",
         StandInReply::Answer({{"availability", "UpdateAvailable"}}),
         StandInReply::Fail("disk"),
         {"start", "complete"},
         {},
         false},
        {"downloaded",
         StandInReply::Answer({{"availability", "UpdateAvailable"}}),
         StandInReply::Answer(),
         {"start", "complete"},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        WindowManager::Instance()->CloseAllAlert();
        Store().Script("GetAppUpdateInfo", c.info);
        // The update reply is scripted only where the check gets as far as StartUpdate, so none is
        // left over for a later case.
        if (c.info.answered() && c.info.value["availability"] == "UpdateAvailable")
            Store().Script("StartUpdate", c.update);
        // Read before both checks of the case, so that the sum below counts the flexible and the
        // immediate one.
        const int checks = Store().CountOf("GetAppUpdateInfo");
        proxy->CheckFlexibleAppUpdate();
        Step(4);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(AlertTexts(), c.alerts);
        EXPECT_EQ(proxy->_runInAppUpdate, c.running);
        // A later check runs unless an update runs; then it only alerts.
        WindowManager::Instance()->CloseAllAlert();
        proxy->CheckImmediateUpdate();
        Step(4);
        // With no update running both checks reach the store, which makes 2; with one running the
        // immediate check stops at its alert, which leaves 1.
        EXPECT_EQ(Store().CountOf("GetAppUpdateInfo"), checks + (c.running ? 1 : 2));
        if (c.running) EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Updating"}));
    }
}

// Covers the gate that lets one check wait at a time, first with a late answer and then with none,
// where only the time limit can open it again.
TEST_F(InAppUpdateTest, ASecondCheckWhileTheStoreHasNotAnsweredStartsNothing) {
    // "/updateApp" tapped twice before the store answers: one check, one alert
    Store().Script("GetAppUpdateInfo", StandInReply::Answer({{"availability", "UpdateNotAvailable"}}).Late(1.0));
    const int checks = Store().CountOf("GetAppUpdateInfo");
    proxy->CheckFlexibleAppUpdate();
    proxy->CheckFlexibleAppUpdate();
    // CheckUpdate skips the test for a running update, yet it is still held back by the check that
    // waits.
    proxy->CheckUpdate();
    Advance(1.5);
    EXPECT_EQ(Store().CountOf("GetAppUpdateInfo"), checks + 1);
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"No update"}));

    // a store that never answers: the check ends as failed, and the next one goes out
    WindowManager::Instance()->CloseAllAlert();
    Store().Script("GetAppUpdateInfo", StandInReply::Never());
    proxy->CheckFlexibleAppUpdate();
    // One second more than the 30 that a check waits; it is real time that has to pass, since the
    // limit is measured on that clock.
    AdvanceRealtime(31);
    // "error" stands alone because the earlier "No update" answer raises no event.
    EXPECT_EQ(calls, std::vector<std::string>{"error"});
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Check failed"}));
    Store().Script("GetAppUpdateInfo", StandInReply::Answer({{"availability", "UpdateNotAvailable"}}));
    proxy->CheckFlexibleAppUpdate();
    Step(4);
    // Three queries in all: the late one, the unanswered one and this last one. The two extra taps
    // added none.
    EXPECT_EQ(Store().CountOf("GetAppUpdateInfo"), checks + 3);
}

// ---- consent and sleep ----

class ConsentAndSleepTest : public rpc_test::RpcFixture {};

TEST_F(ConsentAndSleepTest, TheConsentStepClosesAtOnceAndKeepsItsRecord) {
    SignIn();
    PlayerPrefsUtility::uid = "u-1";
    platform::SceneObject* object = platform::SceneObject::Create("Consent");
    auto* consent = object->AddComponent<ATTrackingProxy>();
    int closed = 0;
    consent->_OnCloseEvent.AddListener([&closed] { ++closed; });
    consent->ShowIOSATTracking();
    // Checked without a frame in between: the step closes within the call.
    EXPECT_EQ(closed, 1);
    // The component is destroyed before the record is read, so the value must come from the stored
    // preferences and not from the live object.
    platform::Object::Destroy(object);
    Step();
    auto stored = PlayerPrefsUtility::LoadData<ATTrackingData>(ATTrackingProxy::kRecordName);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->IsShowATTracking);
}

// The first half checks that each method changes the screen's setting, the second which scenes ask
// for a screen that stays on. That choice is made by scenes::SleepNeverIn, not by the component.
TEST_F(ConsentAndSleepTest, TheScreenStaysOnWhereThePlayerPlays) {
    auto* sleep = platform::SceneObject::Create("Sleep")->AddComponent<SleepTimeOutProxy>();
    sleep->NeverSleep();
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::NeverSleep);
    sleep->SystemSetting();
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::SystemSetting);
    struct Case {
        const char* scene;
        bool never;
    };
    // The boot, lobby and hall scenes follow the device's setting, while the three game scenes
    // keep the screen on.
    for (const Case& c : {Case{"Boot", false}, Case{"Lobby", false}, Case{"MachineHall", false},
                          Case{"SampleMainGame", true}, Case{"FishTable", true}, Case{"LuckyWheel", true}}) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(scenes::SleepNeverIn(c.scene), c.never);
    }
}

}  // namespace
