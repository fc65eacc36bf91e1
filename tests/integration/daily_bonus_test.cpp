// The lobby's daily bonus against the stand-in: the entry's prize table and game server, the game entry,
// the spin on the game server (paid there, stored here), the stored result shown again after a restart
// until it is collected, the marquee, the advertisement continuation (its ad played by the ads manager) and
// the day's end; and a slot spin's body during a heart time of its game and room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientEngine.h"
#include "RpcRoadFixture.h"
#include "events/rewards/minigames/DailyBonusProxy.h"
#include "events/rewards/timed/HeartTimeProxy.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/SafeEndPoint.h"
#include "platform/app/Application.h"
#include "platform/services/MobileAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/DailyBonusScene.h"
#include "scenes/RankingsScene.h"
#include "services/GoogleMobileAdsObject.h"
#include "slot/core/ServerSlotsMachineBackend.h"

namespace {

using platform::Json;

constexpr const char* kDailyBonusMachine = "LobbyCanvas/DailyBonusPanel/Machine/";

class DailyBonusTest : public rpc_road::RpcRoadFixture {
  protected:
    void SetUp() override {
        PlayerPrefsUtility::uid = "daily-bonus-test.";
        rpc_road::RpcRoadFixture::SetUp();
        // the panel's bundle comes from the stand-in's static files
        platform::Application::setGateUrl(server().Url(""));
        ASSERT_TRUE(glix::integration::TakeStandInCatalog([this] { Step(); }));
        session_ = UseSession();
        uid_ = OwnPath("");
    }
    void TearDown() override {
        PlayerPrefsUtility::Delete(DailyBonusProxy::kSpinDataName);
        rpc_road::RpcRoadFixture::TearDown();
    }
    void Build() override {
        rpc_road::RpcRoadFixture::Build();
        platform::SceneObject* canvas = platform::SceneObject::Create("LobbyCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::EnsureRectTransform(*canvas);
        scenes::BuildLobbyRewardEvents(*canvas);
        // as in the client's scenes: the ads manager, made once and kept across loads
        scenes::BuildGoogleMobileAdsManager("Lobby");
    }
    // The app started again: the lobby anew, with the same session and stored records.
    void Restart() {
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
        SignIn(server().Url(""));
        SystemProxy::Instance()->_GlixToken(session_["glixToken"].get<std::string>());
        SystemProxy::Instance()->_GlixGameToken(session_["gameToken"].get<std::string>());
        SystemProxy::Instance()->_RefreshToken(session_["refreshToken"].get<std::string>());
    }
    platform::SceneObject* Machine(const std::string& child) {
        return platform::SceneObject::Find(std::string(kDailyBonusMachine) + child);
    }
    bool Shown(const std::string& child) {
        auto* o = Machine(child);
        return o && o->activeInHierarchy();
    }
    void Tap(const std::string& path) {
        auto* o = platform::SceneObject::Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<platform::Button>()->onClick().Invoke();
    }
    std::string MachineText(const std::string& child) { return Machine(child)->GetComponent<platform::Text>()->text(); }
    std::string Window() {
        std::string s;
        for (int i = 0; i < 3; ++i) s += MachineText("Reel" + std::to_string(i));
        s += " row";
        for (int i = 0; i < scenes::kDailyBonusAwardRows; ++i) {
            if (Shown("Award" + std::to_string(i) + "/Light")) s += " " + std::to_string(i);
        }
        return s + " win " + (Shown("WinText") ? MachineText("WinText") : "-");
    }
    Json Log() { return Control("GET", "/__control/miniGame?uid=" + uid_); }

    Json session_;
    std::string uid_;
};

TEST_F(DailyBonusTest, ASpinIsPaidOnTheGameServerShownAgainAfterARestartAndContinuedAfterAnAdvertisement) {
    Control("POST", "/__control/miniGame", {{"uid", uid_}, {"winId", 2}, {"listenType", 1}});
    Tap("LobbyCanvas/DailyBonusButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("SpinButton"); }));
    EXPECT_EQ(MachineText("Award0"), "JACKPOT");
    EXPECT_EQ(MachineText("Award1"), "50K");
    Json log = Log();
    EXPECT_EQ(log["entries"], Json::array({"normal"}));
    ASSERT_EQ(log["gameEntries"].size(), 1u);
    EXPECT_EQ(log["gameEntries"][0]["query"]["type"], "miniGameSpin");
    EXPECT_EQ(log["gameEntries"][0]["body"], (Json{{"hacker", false}}));
    EXPECT_EQ(PlayerProxy::Instance()->GameEndPoint(), server().Url(""));

    Tap(std::string(kDailyBonusMachine) + "SpinButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("WinText"); }));
    EXPECT_EQ(Window(), "333 row 1 win 50,000");
    log = Log();
    ASSERT_EQ(log["spins"].size(), 1u);
    EXPECT_EQ(log["spins"][0]["query"]["type"], "miniGameSpin");
    EXPECT_EQ(log["spins"][0]["body"], (Json{{"hacker", false}}));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), log["gold"].get<double>());  // the server's balance
    EXPECT_EQ(DailyBonusProxy::Instance()->DailyBonusSpinData().listenType, "1");
    EXPECT_FALSE(PlayerPrefsUtility::LoadDataString(DailyBonusProxy::kSpinDataName).empty());

    // a restart before collecting shows the stored result again (no prize table yet: no row lit)
    Restart();
    Step(2);
    EXPECT_EQ(Window(), "333 row win 50,000");
    EXPECT_TRUE(Shown("CollectButton"));
    EXPECT_EQ(Log()["spins"].size(), 1u);  // nothing spun again
    Restart();
    Step(2);
    EXPECT_EQ(Window(), "333 row win 50,000");  // until it is collected

    // collecting removes it; the advertisement continuation is offered, and granted by the server after
    // the advertisement's reward, which the ads manager's unit plays
    Tap(std::string(kDailyBonusMachine) + "CollectButton");
    EXPECT_TRUE(PlayerPrefsUtility::LoadDataString(DailyBonusProxy::kSpinDataName).empty());
    Advance(1.1);
    ASSERT_TRUE(Shown("AdButton"));
    auto& ads = platform::services::MobileAdsStandIn::Current();
    const int shows = ads.CountOf("Show"), loads = ads.CountOf("LoadRewardedAd");
    auto* watch = Machine("AdButton")->GetComponent<GoogleMobileAdsObject>();
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(watch->_RpcRequester);  // the continuation is the daily bonus's own, no "/api/ad/watch"
    // an ad closed before its reward grants nothing and keeps the offer
    ads.Script("Show", platform::services::StandInReply::Cancel());
    Tap(std::string(kDailyBonusMachine) + "AdButton");
    ASSERT_TRUE(StepUntil([&] { return ads.CountOf("LoadRewardedAd") > loads; }));  // the next ad
    Step(2);
    EXPECT_TRUE(Shown("AdButton"));
    EXPECT_EQ(Log()["ads"], 0);
    Tap(std::string(kDailyBonusMachine) + "AdButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("SpinButton"); }));
    ASSERT_EQ(ads.CountOf("Show"), shows + 2);
    EXPECT_EQ(ads.CallsOf("Show").back().args["unitId"], "standin-rewarded-nomalAD");
    log = Log();
    EXPECT_EQ(log["ads"], 1);
    EXPECT_EQ(log["entries"].size(), 2u);  // the continuation enters again
    EXPECT_TRUE(DailyBonusProxy::Instance()->IsAdPlay());

    Control("POST", "/__control/miniGame", {{"uid", uid_}, {"winId", 4}});
    Tap(std::string(kDailyBonusMachine) + "SpinButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("WinText"); }));
    EXPECT_EQ(Window(), "111 row 3 win 10,000");
    Tap(std::string(kDailyBonusMachine) + "CollectButton");
    ASSERT_TRUE(StepUntil([&] { return Log()["marquees"].size() == 1u; }));
    EXPECT_EQ(Log()["marquees"][0][0], uid_ + " won 10000 in the daily bonus");
    Advance(1.1);
    EXPECT_FALSE(Shown("AdButton"));  // the continuation was used: the machine closes
    EXPECT_EQ(platform::SceneObject::Find("LobbyCanvas/DailyBonusPanel"), nullptr);  // hidden

    // the day is over: the entry's code shows with its text, and nothing is entered
    size_t confirms = Confirms().size();
    Tap("LobbyCanvas/DailyBonusButton");
    ASSERT_TRUE(StepUntil([&] { return Confirms().size() > confirms; }));
    EXPECT_EQ(TextOf(Confirms().back(), "Content").rfind("[101.001] ", 0), 0u) << TextOf(Confirms().back(), "Content");
    EXPECT_EQ(Log()["gameEntries"].size(), 2u);
}

TEST_F(DailyBonusTest, ASpinWhosePrizeIsNoNumberShowsNoWinAndGivesTheSpinButtonBack) {
    Control("POST", "/__control/miniGame", {{"uid", uid_}, {"winId", 2}, {"winPrize", "lots"}});
    Tap("LobbyCanvas/DailyBonusButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("SpinButton"); }));
    Tap(std::string(kDailyBonusMachine) + "SpinButton");
    EXPECT_FALSE(Shown("SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("SpinButton"); }));
    EXPECT_EQ(Log()["spins"].size(), 1u);
    EXPECT_FALSE(Shown("WinText"));
    EXPECT_FALSE(DailyBonusProxy::Instance()->IsSpin());
    EXPECT_TRUE(PlayerPrefsUtility::LoadDataString(DailyBonusProxy::kSpinDataName).empty());  // nothing to show again
}

TEST_F(DailyBonusTest, AGameServerAddressThatFailsTheAddressCheckEntersNothingAndShowsTheEntrysError) {
    // the second address names this stand-in as the host an HTTP client reads from it, under a path of this
    // test's own, so that anything sent there would show in the stand-in's request log
    const std::string prefix = "/" + OwnPath("leak-");
    const std::string hidden = "http://localhost:1@127.0.0.1:" + std::to_string(server().port) + prefix;
    for (const std::string& address : {std::string("http://127.attacker.example"), hidden}) {
        SCOPED_TRACE(address);
        Control("POST", "/__control/game/endPoint", {{"uid", uid_}, {"gameEndPoint", address}});
        const size_t confirms = Confirms().size();
        Tap("LobbyCanvas/DailyBonusButton");
        ASSERT_TRUE(StepUntil([&] { return Confirms().size() > confirms; }));
        EXPECT_NE(TextOf(Confirms().back(), "Content").find(SafeEndPoint::kRefusedMessage), std::string::npos)
            << TextOf(Confirms().back(), "Content");
        Step(5);
        EXPECT_FALSE(Shown("SpinButton"));
        EXPECT_EQ(PlayerProxy::Instance()->GameEndPoint(), "");
    }
    EXPECT_EQ(Log()["gameEntries"].size(), 0u);
    for (const auto& request : Control("GET", "/__control/requests"))
        EXPECT_NE(request.value("path", "").rfind(prefix, 0), 0u) << request.dump();
    Control("POST", "/__control/game/endPoint", {{"uid", uid_}, {"gameEndPoint", nullptr}});
}

TEST_F(DailyBonusTest, ASpinDuringAHeartTimeOfItsGameAndRoomIsAHeartTimeSpin) {
    glix::integration::ServerStateLock heartTimes;  // the heart-time list is the whole server's
    Control("POST", "/__control/heartTime",
            {{"list",
              Json::array(
                  {Json{{"room", 2}, {"gameId", "9001"}, {"maxDiamond", 5}, {"remaining", 120}, {"totalSecond", 300}},
                   Json{{"room", 1}, {"gameId", "9002"}, {"remaining", 0}, {"totalSecond", 300}}})}});
    PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = "9001";
    PlayerProxy::Instance()->BetLevel(2);
    HeartTimeProxy* heart = HeartTimeProxy::Instance();
    std::vector<int32_t> remain;
    heart->_OnRemainTimeEvent.AddListener([&](int32_t s) { remain.push_back(s); });
    heart->RecvInitialize();
    ASSERT_TRUE(StepUntil([&] { return !remain.empty(); }));
    EXPECT_EQ(remain, (std::vector<int32_t>{120}));
    ASSERT_EQ(heart->GetHeartTimeMain().heartTimeList.size(), 1u);  // the ended one is dropped
    Json seen = Seen(HeartTimeProxy::kListPath);
    ASSERT_TRUE(seen.is_array() && !seen.empty());
    EXPECT_EQ(seen.back()["method"], "GET");
    EXPECT_EQ(seen.back()["query"]["room"], "2");

    auto* backend = platform::SceneObject::Create("Backend")->AddComponent<ServerSlotsMachineBackend>();
    EXPECT_EQ(backend->SpinBody(100)["isHeartTime"], true);
    PlayerProxy::Instance()->BetLevel(1);
    EXPECT_EQ(backend->SpinBody(100)["isHeartTime"], false);
    Control("POST", "/__control/heartTime", {{"list", Json::array()}});
}

}  // namespace
