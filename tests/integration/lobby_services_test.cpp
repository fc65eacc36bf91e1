// The lobby's services against the stand-in: the tiles' jackpot tickers climb from what the last scene
// showed toward the server's samples, the heartbeat tells the server where the player is (the lobby, then
// the machine), and a tile's rank button shows its game's weekly rank, its heart time its count-down.
#include <gtest/gtest.h>

#include <string>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "events/rewards/timed/HeartTimeProxy.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/JackpotProvider.h"
#include "lobby/JackpotProxy.h"
#include "lobby/JackpotUpdater.h"
#include "lobby/LobbyGameEntranceItem.h"
#include "lobby/LobbyMiddleLayout.h"
#include "lobby/MeLightProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Purchases.h"
#include "platform/testing/PointerHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyGameList.h"
#include "scenes/LobbyStore.h"
#include "scenes/LobbyTickers.h"
#include "scenes/SampleMainGameScene.h"

namespace {

using glix::integration::Control;
using platform::Json;

class LobbyServicesTest : public glix::integration::LobbyClientTest {
  protected:
    Json LastHeartBeat() const { return Control("GET", "/__control/heartbeat?uid=" + uid_)["last"]; }
    std::string LastPosition() const {
        Json last = LastHeartBeat();
        return last.is_object() && last["position"].is_string() ? last["position"].get<std::string>() : "";
    }
    JackpotProxy* Ticker(const std::string& gameId) {
        return engine_->FindComponent<JackpotProxy>(TilePath(gameId) + "/" + scenes::kLobbyTileJackpot);
    }
    // The stand-in's latest sample of a jackpot, as the lobby's provider holds it.
    static double Sample(const std::string& key) {
        if (!JackpotProvider::IsExist()) return -1;
        for (const Jackpot& j : JackpotProvider::Instance()->Jackpots())
            if (j.key == key) return j.jp;
        return -1;
    }
};

TEST_F(LobbyServicesTest, TickersClimbFromTheStoredValuesAndTheHeartBeatNamesTheLobby) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby(false));
    // the first heartbeat comes 2 s after the lobby's start
    ASSERT_TRUE(StepUntil([&] { return LastPosition() == "lobby"; }));

    ASSERT_TRUE(StepUntil([&] { return Ticker("9001") && Ticker("9001")->Score() > 0; }));
    const double first = Ticker("9001")->Score();
    ASSERT_TRUE(StepUntil([&] { return Ticker("9001")->Score() > first; }));
    // a jackpot above 2^31 is listed and shown whole
    ASSERT_TRUE(StepUntil([&] { return Sample("gameJp_9005_3") > 2147483647.0; }));

    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    // at the machine the heartbeat names the game, the room and the machine the player sits at, and the
    // scene's ticker shows the game's jackpot
    const std::string machine = "9001_0_" + std::to_string(PlayerProxy::Instance()->GetPlayerMachineInfo().Number);
    ASSERT_TRUE(StepUntil([&] { return LastPosition() == machine; })) << LastPosition();
    EXPECT_GT(PlayerProxy::Instance()->GetPlayerMachineInfo().Number, 0);
    ASSERT_TRUE(StepUntil([&] {
        auto* ticker = engine_->FindComponent<JackpotProxy>(std::string("Canvas/") + scenes::kTitleJackpot);
        return ticker && ticker->Score() > 0;
    }));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());

    // the lobby resumes from what the machine's scene showed last, and climbs toward the new samples
    std::optional<std::vector<Jackpot>> stored =
        PlayerPrefsUtility::LoadArrayData<Jackpot>(JackpotUpdater::kJackpotRecord);
    ASSERT_TRUE(stored && !stored->empty());
    ASSERT_TRUE(
        StepUntil([&] { return JackpotUpdater::IsExist() && !JackpotUpdater::Instance()->_PreviousJackpots.empty(); }));
    double storedValue = -1;
    for (const Jackpot& j : *stored)
        if (j.key == "gameJp_9001_0") storedValue = j.jp;
    ASSERT_GT(storedValue, 0);
    EXPECT_GE(JackpotUpdater::Instance()->GetJp(JackpotClass::gameJp, "9001", 0), storedValue);
    ASSERT_TRUE(StepUntil([&] { return Ticker("9001") && Ticker("9001")->Score() > storedValue; }));
    EXPECT_LE(Ticker("9001")->Score(), Sample("gameJp_9001_0"));
}

TEST_F(LobbyServicesTest, ATilesRankButtonShowsItsGamesWeeklyRankAndItsHeartTimeCountsDown) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby(false));
    {
        // a heart time running on the game in the player's room shows on its tile (the heart-time list is
        // the whole server's: the fixture holds the server's state for the test)
        Control("POST", "/__control/heartTime",
                {{"list", Json::array({{{"room", 0},
                                        {"gameId", "9001"},
                                        {"maxDiamond", 50},
                                        {"remaining", 3000},
                                        {"totalSecond", 3600}}})}});
        const std::string heart = TilePath("9001") + "/" + scenes::kLobbyTileHeartTime;
        int frames = 0;
        const bool shown = StepUntil(
            [&] {
                platform::SceneObject* panel = engine_->Find(heart);
                if (panel && panel->activeInHierarchy()) return true;
                // the lobby's requester carries one request at a time: ask again until it takes this one
                if (frames++ % 30 == 0 && HeartTimeProxy::IsExist()) HeartTimeProxy::Instance()->RecvInitialize();
                return false;
            },
            std::chrono::seconds(30));
        Control("POST", "/__control/heartTime", {{"list", Json::array()}});
        ASSERT_TRUE(shown);
        EXPECT_EQ(engine_->FindComponent<platform::Text>(heart)->text(), "50:00");
        EXPECT_FALSE(engine_->Find(TilePath("1031") + "/" + scenes::kLobbyTileHeartTime)->activeSelf());
    }

    const std::string rank = TilePath("9001") + "/" + scenes::kLobbyTileRankButton;
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(rank) != nullptr; }));
    ASSERT_TRUE(Tap(rank));
    const std::string panel = std::string(scenes::kLobbyCanvas) + "/" + scenes::kGameWinRankLayout;
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* row = engine_->Find(panel + "/ThisWeek/Row0");
        return row && row->activeInHierarchy();
    }));
    // three rows this week (the player third), one last week; the other slots are reset
    auto text = [&](const std::string& path) {
        auto* t = engine_->FindComponent<platform::Text>(panel + "/" + path);
        return t ? t->text() : std::string("(none)");
    };
    EXPECT_EQ(text("ThisWeek/Row0"), "1 Top 900,000");
    EXPECT_EQ(text("ThisWeek/Row1"), "2 Second 500,000");
    EXPECT_TRUE(engine_->Find(panel + "/ThisWeek/Row2")->activeInHierarchy());
    EXPECT_FALSE(engine_->Find(panel + "/ThisWeek/Row3")->activeSelf());
    EXPECT_EQ(text("LastWeek/Row0"), "1 LastWeek 700,000");
    EXPECT_FALSE(engine_->Find(panel + "/LastWeek/Row1")->activeSelf());
    ASSERT_TRUE(Tap(panel + "/CloseButton"));
    engine_->Step();
    EXPECT_FALSE(engine_->Find(panel)->activeSelf());
}

TEST_F(LobbyServicesTest, TheMailButtonsRedDotShowsTheServersFlagAndItsTapClearsIt) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby(false));
    const std::string dot =
        std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMailButton + "/" + scenes::kLobbyRedDot;
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(dot) != nullptr; }));
    EXPECT_FALSE(engine_->Find(dot)->activeSelf());
    // the lobby's own read at its start is answered first
    ASSERT_TRUE(MeLightProxy::IsExist());
    ASSERT_TRUE(StepUntil([] { return !MeLightProxy::Instance()->_RpcRequester->IsCarryingRequest(); }));
    Control("POST", "/__control/light", Json{{"uid", uid_}, {"name", "box"}, {"value", true}});
    MeLightProxy::Instance()->getLight();
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(dot)->activeSelf(); }));
    // the tap clears the flag on the server, whose answer hides the dot
    ASSERT_TRUE(Tap(std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMailButton));
    ASSERT_TRUE(StepUntil([&] { return !engine_->Find(dot)->activeSelf(); }));
    MeLightProxy::Instance()->getLight();
    for (int i = 0; i < 30; ++i) engine_->Step();
    EXPECT_FALSE(engine_->Find(dot)->activeSelf());
    EXPECT_FALSE(PlayerProxy::Instance()->PlayerRedDotData().box);
}

// A tap on a limited game's overlay enters its game as the list's limited game: the server's level lock
// plays the overlay's not-eligible effect and reloads the list instead of a prompt.
TEST_F(LobbyServicesTest, ALimitedGamesOverlayEntersItsGameAndALevelLockReloadsTheList) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string overlay = TilePath("9003") + "/" + scenes::kGameLimitedOverlay;
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(overlay) != nullptr; }));
    auto* control = engine_->FindComponent<GameLimitedObjectControl>(overlay);
    ASSERT_NE(control, nullptr);
    control->IsNeedPlayUnSuccessAni = true;
    std::vector<bool> effects;
    control->_OnAnimatorCtrlInfoEvent.AddListener([&](const AnimatorCtrlInfo& i) { effects.push_back(i.flag); });
    int reloads = 0;
    LobbyMiddleLayout::Instance()->_OnReloadGameListEvent.AddListener([&] { ++reloads; });
    // the overlay's upper part, clear of its store button in the middle
    auto at = platform::testing::PointerHarness::ScreenPositionOf(*engine_->Find(overlay));
    ASSERT_TRUE(at.has_value());
    platform::testing::PointerHarness pointer(*engine_);
    // (its corners on the screen: the lobby's canvas draws at the screen's scale)
    const auto corners = platform::EnsureRectTransform(*engine_->Find(overlay))->GetWorldCorners();
    platform::SceneObject* hit = pointer.TapAt({at->x, corners[0].y + (corners[2].y - corners[0].y) * 0.85f});
    bool onOverlay = false;
    for (platform::SceneObject* o = hit; o; o = o->parent())
        onOverlay = onOverlay || o->name() == scenes::kGameLimitedOverlay;
    ASSERT_TRUE(onOverlay) << [&] {
        std::string path;
        for (platform::SceneObject* o = hit; o; o = o->parent()) path = o->name() + "/" + path;
        auto* img = engine_->FindComponent<platform::Image>(overlay);
        auto corners = platform::EnsureRectTransform(*engine_->Find(overlay))->GetWorldCorners();
        return path + " at " + std::to_string(at->x) + "," + std::to_string(at->y) + " img " +
               (img ? (img->raycastTarget() ? "ray" : "noray") : "none") + " " + std::to_string(corners[0].x) + "," +
               std::to_string(corners[0].y) + " " + std::to_string(corners[2].x) + "," + std::to_string(corners[2].y) +
               (engine_->Find(overlay)->activeInHierarchy() ? " active" : " inactive");
    }();
    ASSERT_NE(hit->name(), scenes::kGameLimitedStoreButton);
    ASSERT_TRUE(StepUntil([&] { return reloads == 1; }));
    EXPECT_EQ(effects, std::vector<bool>{false});
    EXPECT_EQ(LobbyMiddleLayout::Instance()->CurrentGameLimitedObjectControl(), nullptr);
    EXPECT_EQ(ActiveScene(), "Lobby");
}

TEST_F(LobbyServicesTest, ALimitedGamesStoreButtonSellsOnTheSimpleStoreAndTheGoldIsCreditedOnce) {
    // the phone's store sells the page's first product
    platform::services::PurchasesStandIn::Current().AddProduct("gold.100", "NT$30", "TWD", 30);
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string storeButton =
        TilePath("9003") + "/" + scenes::kGameLimitedOverlay + "/" + scenes::kGameLimitedStoreButton;
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(storeButton) != nullptr; }));
    ASSERT_TRUE(Tap(storeButton));
    const std::string page =
        std::string(scenes::kLobbyCanvas) + "/" + scenes::kSimpleStore + "/" + scenes::kSimpleStorePremium;
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* p = engine_->Find(page);
        return p && p->activeInHierarchy();
    }));
    const double before = PlayerProxy::Instance()->Gold();
    ASSERT_TRUE(Tap(page + "/BuyButton0"));
    // the store's success display holds the purchase until it is closed
    const std::string ok = std::string(scenes::kLobbyCanvas) + "/" + scenes::kStoreBuySucceed + "/OkButton";
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(ok) != nullptr && PlayerProxy::Instance()->Gold() > before; }));
    ASSERT_TRUE(Tap(ok));
    // the player's first purchase raised the VIP level, which shows next
    const std::string vip =
        std::string(scenes::kLobbyCanvas) + "/" + scenes::kStoreBuySucceed + "/VipLevelUp/CloseButton";
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(vip) != nullptr; }));
    ASSERT_TRUE(Tap(vip));
    for (int i = 0; i < 120; ++i) engine_->Step();
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), before + 100000);
    ASSERT_TRUE(Tap(page + "/CloseButton"));
    engine_->Step();
    EXPECT_FALSE(engine_->Find(page)->activeSelf());
}

}  // namespace
