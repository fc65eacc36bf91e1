// The wild-reel titles and their neighbours against the stand-in: each is entered from its lobby tile and
// spun twice, the second spin showing its feature from the stand-in's answer; Scarab's pick board and
// ReverAdevu's tower are played to their ends and paid once, as the stand-in credits; a board left in
// the middle is restored from the game entry's stored last spin.
#include <algorithm>
#include <set>

#include "LampRingClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/lamp_ring/duduv/DuduvGiveReel.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuBonus.h"
#include "titles/lamp_ring/scarab/ScarabBonus.h"
#include "titles/lamp_ring/zaruravi/ZaruRaviPlayers.h"

namespace {

using platform::Json;

class WildReelTitlesTest : public glix::integration::LampRingClientTest {
  protected:
    static std::string Spin() { return std::string("Canvas/") + scenes::kSlotTitleSpinButton; }
    void Enter(const std::string& gameId, std::string_view scene) {
        ASSERT_NO_FATAL_FAILURE(BootToLobby());
        const std::string tile = std::string(scenes::kLobbyCanvas) + "/LobbyMiddleLayout/GameEntranceRoot/" + gameId;
        ASSERT_TRUE(StepUntil([&] { return Shown(tile); }));
        ASSERT_TRUE(Tap(tile));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == scene || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), std::string(scene)) << RpcRequester::_SaveData.errorMsg;
    }
    // Two spins, each until its chain has ended and the spin button is back.
    void SpinTwice() {
        for (int spin = 0; spin < 2; ++spin) {
            ASSERT_TRUE(StepUntil([&] { return Shown(Spin()); }));
            ASSERT_TRUE(Tap(Spin()));
            ASSERT_TRUE(StepUntil([&] { return !Shown(Spin()); }, std::chrono::seconds(10)));
        }
    }
    void Settle() {
        ASSERT_TRUE(StepUntil([&] { return Shown(Spin()); }, std::chrono::seconds(90)));
    }
    Json Stand(const std::string& gameId) const {
        return glix::integration::Control("GET", "/__control/titles/wild_reel?uid=" + uid_ + "&gameId=" + gameId,
                                          Json());
    }
    double ServerGold() const {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"]["gold"]
            .get<double>();
    }
    // The first component of the type in the active scene.
    template <class T>
    static T* InScene() {
        platform::Scene* scene = platform::SceneManager::GetActiveScene();
        if (!scene) return nullptr;
        for (platform::SceneObject* root : scene->GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    static size_t Started(const std::string& clip) {
        const auto clips = platform::AudioLog::ClipsStarted();
        return static_cast<size_t>(std::count(clips.begin(), clips.end(), clip));
    }
};

TEST_F(WildReelTitlesTest, WildReelTitlesShowTheirWildColumnsOnTheSecondSpin) {
    ASSERT_NO_FATAL_FAILURE(Enter("9111", titles::kVevavAdivez));
    platform::AudioLog::Clear();
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    ASSERT_NO_FATAL_FAILURE(Settle());
    // three wild reels: the three-wild call and suspense, no random give-wild call
    EXPECT_EQ(Started("VevavAdivez_GiveThreeWild"), 1u);
    EXPECT_GE(Started("VevavAdivez_ThreeListen"), 1u);
    EXPECT_EQ(Started("VevavAdivez_WildRowCall"), 2u);  // twice, two seconds apart

    ASSERT_TRUE(Tap("Canvas/ExitButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LoadingCanvas/Confirm(Clone)/ConfirmButton"); }));
    ASSERT_TRUE(Tap("LoadingCanvas/Confirm(Clone)/ConfirmButton"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    const std::string duduv = std::string(scenes::kLobbyCanvas) + "/LobbyMiddleLayout/GameEntranceRoot/9112";
    ASSERT_TRUE(StepUntil([&] { return Shown(duduv); }));
    ASSERT_TRUE(Tap(duduv));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kDuduv; }));
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    ASSERT_NO_FATAL_FAILURE(Settle());
    auto* give = engine_->FindComponent<SlotModule::Duduv_GiveReelSecMatch>("DuduvGiveReel");
    ASSERT_NE(give, nullptr);
    EXPECT_EQ(give->LockingReelIndex, 2);
    EXPECT_EQ(give->reelCountList, (std::vector<int32_t>{1, 2, 3}));
    // the first match's 10 free games are carried into the second's 8, on the first match's four cells
    const auto& spin = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(spin);
    ASSERT_FALSE(spin->FeatureGameResult.empty());
    EXPECT_EQ(spin->FeatureGameResult[0].PlayTimes, 18);
    EXPECT_EQ(spin->FeatureGameResult[0].Position.size(), 4u);
}

TEST_F(WildReelTitlesTest, ZaruRavisWildReelsTakeTurnEffectsWithoutRepeat) {
    ASSERT_NO_FATAL_FAILURE(Enter("9113", titles::kZaruRavi));
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    ASSERT_NO_FATAL_FAILURE(Settle());
    auto* give = InScene<SlotModule::ZaruRavi_GiveWildReelPlayer>();
    ASSERT_NE(give, nullptr);
    // two wild reels, the second of double wilds: three turns, the first two of different rules
    ASSERT_EQ(give->playedRules.size(), 3u);
    EXPECT_NE(give->playedRules[0], give->playedRules[1]);
    EXPECT_EQ(give->wildCount, 0);
}

TEST_F(WildReelTitlesTest, PanAndJungleIslandVoiceTheirKindsAndTriggers) {
    ASSERT_NO_FATAL_FAILURE(Enter("9109", titles::kJungleIsland));
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    ASSERT_NO_FATAL_FAILURE(Settle());
    // all characters (kind 14): the presentation repeats as often as the title sets for them
    auto* kind = InScene<SlotModule::KindOfKindPayResultPlayer>();
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->PlayEffectTime, 2);

    ASSERT_TRUE(Tap("Canvas/ExitButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LoadingCanvas/Confirm(Clone)/ConfirmButton"); }));
    ASSERT_TRUE(Tap("LoadingCanvas/Confirm(Clone)/ConfirmButton"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    const std::string pan = std::string(scenes::kLobbyCanvas) + "/LobbyMiddleLayout/GameEntranceRoot/9108";
    ASSERT_TRUE(StepUntil([&] { return Shown(pan); }));
    ASSERT_TRUE(Tap(pan));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kPan; }));
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_TRUE(Tap(Spin()));
    ASSERT_TRUE(StepUntil([&] { return !Shown(Spin()); }, std::chrono::seconds(10)));
    ASSERT_NO_FATAL_FAILURE(Settle());
    // the first spin's calls end; the second spin's stops are each voiced, and its trigger called three times
    for (int i = 0; i < 300; ++i) engine_->Step();
    platform::AudioLog::Clear();
    ASSERT_TRUE(Tap(Spin()));
    ASSERT_TRUE(StepUntil([&] { return !Shown(Spin()); }, std::chrono::seconds(10)));
    ASSERT_NO_FATAL_FAILURE(Settle());
    auto voiced = [&] {
        size_t n = Started("Pan_ReelLose");
        for (int r = 0; r < 5; ++r) n += Started("Pan_ReelWin" + std::to_string(r));
        return n;
    };
    ASSERT_TRUE(StepUntil([&] { return Started("Pan_FeatureCall") == 3 && voiced() == 5; }, std::chrono::seconds(20)))
        << voiced();
    EXPECT_EQ(Started("Pan_ReelWin0"), 1u);  // the first reel always starts the line
}

TEST_F(WildReelTitlesTest, ScarabsBoardIsPaidOnceAndComesBackAfterAReconnect) {
    ASSERT_NO_FATAL_FAILURE(Enter("9107", titles::kScarab));
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    const std::string bonus = std::string(titles::kScarab) + "_BonusGame";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == bonus; }, std::chrono::seconds(60)));
    const std::string prompt = std::string("Canvas/") + titles::kScarabPickPrompt;
    // one pick, then the client leaves
    ASSERT_TRUE(StepUntil([&] { return Shown(prompt); }));
    ASSERT_TRUE(Tap("Canvas/Items/Item4"));
    ASSERT_TRUE(StepUntil([&] { return Stand("9107")["steps"].size() == 1u && !Shown(prompt); }));
    // a game entry now brings the board back: the picked slot and the collected count
    const Json last =
        Json{{"symbolRecord", {{"bg", {{"selectedItemList", {0, 0, 0, 0, 1, 0, 0, 0, 0}}, {"itemList", {0}}}}}},
             {"bg_script", {{"item_collect", {1}}}}};
    auto* board = engine_->FindComponent<SlotModule::ScarabController>("Canvas/ScarabBonus");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(ReconnectProxy::IsExist());
    const size_t picked = board->_usedIndexes.size();
    ReconnectProxy::Instance()->_LastRollEvent.Invoke(last);
    EXPECT_EQ(board->_usedIndexes.size(), picked + 1);
    EXPECT_EQ(engine_->FindComponent<platform::Text>("Canvas/ScarabCollect")->text(), "1");

    for (int pick = 1; pick < 3; ++pick) {
        ASSERT_TRUE(StepUntil([&] { return Shown(prompt); }));
        ASSERT_TRUE(Tap("Canvas/Items/Item" + std::to_string(pick)));
    }
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kScarab; }, std::chrono::seconds(60)));
    ASSERT_NO_FATAL_FAILURE(Settle());
    const Json stand = Stand("9107");
    EXPECT_EQ(stand["steps"].size(), 3u);
    EXPECT_TRUE(stand["bonus"].is_null());
    const double gold = ServerGold();
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->Gold() == gold; }, std::chrono::seconds(20)));
}

TEST_F(WildReelTitlesTest, ReverAdevusTowerClimbsAFloorAPickAndIsPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(Enter("9115", titles::kReverAdevu));
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    const std::string bonus = std::string(titles::kReverAdevu) + "_BonusGame";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == bonus; }, std::chrono::seconds(60)));
    auto* tower = engine_->FindComponent<SlotModule::ReverAdevu_BonusPlayer>("Canvas/ReverAdevuBonus");
    ASSERT_NE(tower, nullptr);
    const std::string prompt = std::string("Canvas/") + titles::kReverAdevuPickPrompt;
    std::vector<double> prizes;
    tower->_OnWinPrize.AddListener([&](double v) { prizes.push_back(v); });
    for (int floor = 0; floor < titles::kReverAdevuFloors; ++floor) {
        ASSERT_TRUE(StepUntil([&] { return Shown(prompt); })) << floor;
        // the floor of the coming step is the one that takes taps
        EXPECT_TRUE(engine_->FindComponent<platform::Button>("Canvas/Floor" + std::to_string(floor) + "/Door0")
                        ->interactable());
        ASSERT_TRUE(Tap("Canvas/Floor" + std::to_string(floor) + "/Door0"));
        ASSERT_TRUE(StepUntil([&] { return !Shown(prompt); }));
    }
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kReverAdevu; }, std::chrono::seconds(60)));
    ASSERT_NO_FATAL_FAILURE(Settle());
    const Json stand = Stand("9115");
    ASSERT_EQ(stand["steps"].size(), 4u);
    ASSERT_EQ(prizes.size(), 4u);
    double booked = 0;
    for (size_t i = 0; i < prizes.size(); ++i) {
        EXPECT_EQ(prizes[i], stand["steps"][i]["win"].get<double>());
        booked += prizes[i];
    }
    EXPECT_EQ(booked, stand["booked"].get<double>());
    const double gold = ServerGold();
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->Gold() == gold; }, std::chrono::seconds(20)));
}

}  // namespace
