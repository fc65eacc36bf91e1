// The wild-reel titles and their neighbours against the stand-in: each is entered from its lobby tile and
// spun twice, the second spin showing its feature from the stand-in's answer; the free games Duduv, Pan,
// JungleIsland and ReverAdevu win are played in their free-game scenes and paid once; Scarab's pick
// board and ReverAdevu's tower are left in the middle, entered again by the reconnect road and played to
// their ends, paid once as the stand-in credits.
#include <algorithm>
#include <map>
#include <set>

#include "LampRingClientTest.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/WildReelPlayers.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/lamp_ring/duduv/DuduvGiveReel.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuBonus.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuEffects.h"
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
    double ClientGold() const { return PlayerProxy::Instance()->Gold(); }
    // Leaves the title by its exit button and the confirmation, for the lobby.
    void Leave() {
        ASSERT_TRUE(Tap("Canvas/ExitButton"));
        // the question comes unless the machine is left at once
        const std::string confirm = "LoadingCanvas/Confirm(Clone)/ConfirmButton";
        ASSERT_TRUE(StepUntil([&] { return Shown(confirm) || ActiveScene() == "Lobby"; }));
        if (Shown(confirm)) ASSERT_TRUE(Tap(confirm));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    }
    // Back in a main scene from a feature: its game entry's last roll handled, the notice of the last
    // spin's win (shown after a feature) closed.
    void CloseLastSpinNotice() {
        const std::string ok = "LoadingCanvas/Alert(Clone)/OkButton";
        ASSERT_TRUE(StepUntil([&] {
            return Shown(ok) || (ReconnectProxy::IsExist() && ReconnectProxy::Instance()->ReconnectAlertFinish());
        }));
        if (Shown(ok)) ASSERT_TRUE(Tap(ok));
        ASSERT_TRUE(StepUntil([&] { return !Shown(ok); }));
    }
    void EnterFromLobby(const std::string& gameId) {
        const std::string tile = std::string(scenes::kLobbyCanvas) + "/LobbyMiddleLayout/GameEntranceRoot/" + gameId;
        ASSERT_TRUE(StepUntil([&] { return Shown(tile); }));
        ASSERT_TRUE(Tap(tile));
    }
    // A spin that won free games: its free-game scene plays them all by itself and goes back to the
    // main scene; the stand-in served each granted game once, and the client's balance is the server's
    // (each free game's win paid once).
    void PlayFreeGames(const std::string& gameId, std::string_view title, int granted) {
        const std::string free = std::string(title) + "_FreeGame";
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == free; }, std::chrono::seconds(30))) << ActiveScene();
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == title; }, std::chrono::seconds(240)))
            << Stand(gameId)["free"].dump();
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
        const Json f = Stand(gameId)["free"];
        EXPECT_EQ(f["granted"], granted);
        EXPECT_EQ(f["played"], granted);
        EXPECT_EQ(f["left"], 0);
        const double gold = ServerGold();
        EXPECT_TRUE(StepUntil([&] { return ClientGold() == gold; }, std::chrono::seconds(20)))
            << ClientGold() << " " << gold;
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

    ASSERT_NO_FATAL_FAILURE(Leave());
    ASSERT_NO_FATAL_FAILURE(EnterFromLobby("9112"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kDuduv; }));
    // what the main scene shows at each spin's end (a spin that won free games leaves it then)
    struct Seen {
        int32_t locking = -1;
        std::vector<int32_t> reels;
        int32_t times = -1;
        int32_t feature = -1;
        size_t cells = 0;
    };
    auto watch = [&](Seen& seen) {
        auto* end = InScene<CheckPrizeDataPlayer>();
        auto* give = engine_->FindComponent<SlotModule::Duduv_GiveReelSecMatch>("DuduvGiveReel");
        ASSERT_TRUE(end && give);
        platform::Ref<SlotModule::Duduv_GiveReelSecMatch> g = give;
        end->OnResponse.AddListener([&seen, g](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            if (g) {
                seen.locking = g->LockingReelIndex;
                seen.reels = g->reelCountList;
            }
            if (r && !r->FeatureGameResult.empty()) {
                seen.times = r->FeatureGameResult[0].PlayTimes;
                seen.feature = r->FeatureGameResult[0].FeatureID;
                seen.cells = r->FeatureGameResult[0].Position.size();
            }
        });
    };
    Seen second;
    ASSERT_NO_FATAL_FAILURE(watch(second));
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    ASSERT_NO_FATAL_FAILURE(PlayFreeGames("9112", titles::kDuduv, 18));
    EXPECT_EQ(second.locking, 2);
    EXPECT_EQ(second.reels, (std::vector<int32_t>{1, 2, 3}));
    // the first match's 10 free games are carried into the second's 8, on the first match's four cells
    EXPECT_EQ(second.times, 18);
    EXPECT_EQ(second.cells, 4u);

    // three given reels without a second match: the large wild stands on the middle one, under the
    // title's effect root; the other reels still looping stop one by one, the last after a suspense (a
    // reel may have stopped by itself by then)
    auto* wild3 = engine_->FindComponent<SlotModule::GiveWildReelPlayer_V2>("DuduvGiveReel");
    auto* stop3 = engine_->FindComponent<SlotModule::Duduv_GiveWild3ReelReelStopPlayer>("DuduvGiveReel");
    ASSERT_TRUE(wild3 && stop3 && !wild3->_EffectNames.empty());
    std::vector<platform::Transform*> parents;
    std::vector<platform::Vector3> places;
    wild3->_EffectNames[0]._OnStartEffect.AddListener([&](Effect* e) {
        if (!e) return;
        parents.push_back(e->transform()->parent());
        places.push_back(e->transform()->position());
    });
    int listens = 0, stops = 0;
    stop3->_OnReelListen.AddListener([&] { ++listens; });
    stop3->_OnReelStop.AddListener([&] { ++stops; });
    int ends = 0;
    stop3->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { ++ends; });
    ASSERT_TRUE(Tap(Spin()));
    ASSERT_TRUE(StepUntil([&] { return !Shown(Spin()); }, std::chrono::seconds(10)));
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_EQ(places.size(), 1u);
    platform::Transform* middle = nullptr;
    for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
        if (reel && reel->_OrderIndex == 2) middle = reel->transform()->parent();
    ASSERT_NE(middle, nullptr);
    EXPECT_NEAR(places[0].x, middle->position().x, 0.01);
    EXPECT_NEAR(places[0].y, middle->position().y, 0.01);
    ASSERT_NE(parents[0], nullptr);
    EXPECT_EQ(parents[0]->sceneObject()->name(), "DuduvEffects");
    EXPECT_EQ(ends, 1);
    EXPECT_LE(listens, 1);
    EXPECT_GE(stops, listens);
    EXPECT_LE(stops, 2);

    // two entries without given reels: the later entry counts the 6 free games the first won, not its 2,
    // and the free game plays those 6
    Seen later;
    ASSERT_NO_FATAL_FAILURE(watch(later));
    ASSERT_TRUE(Tap(Spin()));
    ASSERT_TRUE(StepUntil([&] { return !Shown(Spin()); }, std::chrono::seconds(10)));
    ASSERT_NO_FATAL_FAILURE(PlayFreeGames("9112", titles::kDuduv, 6));
    EXPECT_EQ(later.times, 6);
    EXPECT_EQ(later.feature, 1);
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
    // all characters (kind 14): the presentation repeats as often as the title sets for them; the spin's
    // five free games follow
    auto* kind = InScene<SlotModule::KindOfKindPayResultPlayer>();
    auto* end = InScene<CheckPrizeDataPlayer>();
    ASSERT_TRUE(kind && end);
    platform::Ref<SlotModule::KindOfKindPayResultPlayer> kindRef = kind;
    std::vector<int32_t> repeats;
    end->OnResponse.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
        if (kindRef) repeats.push_back(kindRef->PlayEffectTime);
    });
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    ASSERT_NO_FATAL_FAILURE(PlayFreeGames("9109", titles::kJungleIsland, 5));
    ASSERT_EQ(repeats.size(), 2u);
    EXPECT_EQ(repeats[1], 2);

    ASSERT_NO_FATAL_FAILURE(Leave());
    ASSERT_NO_FATAL_FAILURE(EnterFromLobby("9108"));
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
    // (in the main scene still: its free game follows once the trigger's calls have sounded)
    auto voiced = [&] {
        size_t n = Started("Pan_ReelLose");
        for (int r = 0; r < 5; ++r) n += Started("Pan_ReelWin" + std::to_string(r));
        return n;
    };
    ASSERT_TRUE(
        StepUntil([&] { return ActiveScene() == titles::kPan && Started("Pan_FeatureCall") == 3 && voiced() == 5; },
                  std::chrono::seconds(20)))
        << voiced();
    EXPECT_EQ(Started("Pan_ReelWin0"), 1u);  // the first reel always starts the line
    // then its five free games, each starting its line on the first reel again
    ASSERT_NO_FATAL_FAILURE(PlayFreeGames("9108", titles::kPan, 5));
    EXPECT_EQ(Started("Pan_ReelWin0"), 6u);
}

// JungleIsland's third spin wins its wheel bonus: the rounds run by themselves on the framework's wheel,
// each stop of the light sounds high or low by its symbol (7 high, 2 low, the exit high), the rounds are
// paid once and the main scene comes back.
TEST_F(WildReelTitlesTest, JungleIslandsWheelBonusSoundsEachStopHighOrLow) {
    ASSERT_NO_FATAL_FAILURE(Enter("9109", titles::kJungleIsland));
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    ASSERT_NO_FATAL_FAILURE(PlayFreeGames("9109", titles::kJungleIsland, 5));
    platform::AudioLog::Clear();
    ASSERT_TRUE(StepUntil([&] { return Shown(Spin()); }));
    ASSERT_TRUE(Tap(Spin()));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == titles::kJungleIslandBonusGame; }, std::chrono::seconds(30)))
        << ActiveScene();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == titles::kJungleIsland; }, std::chrono::seconds(120)))
        << Stand("9109").dump();
    ASSERT_NO_FATAL_FAILURE(Settle());
    std::vector<std::string> calls;
    for (const auto& clip : platform::AudioLog::ClipsStarted())
        if (clip.rfind("JungleIsland_Bonus", 0) == 0) calls.push_back(clip);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"JungleIsland_BonusHigh", "JungleIsland_BonusLow", "JungleIsland_BonusHigh"}));
    const Json stand = Stand("9109");
    EXPECT_EQ(stand["steps"].size(), 3u);
    EXPECT_TRUE(stand["bonus"].is_null());
    const double gold = ServerGold();
    EXPECT_TRUE(StepUntil([&] { return ClientGold() == gold; }, std::chrono::seconds(20)))
        << ClientGold() << " " << gold;
}

TEST_F(WildReelTitlesTest, ScarabsBoardIsPaidOnceAndComesBackAfterAReconnect) {
    ASSERT_NO_FATAL_FAILURE(Enter("9107", titles::kScarab));
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_TRUE(Tap(Spin()));
    ASSERT_TRUE(StepUntil([&] { return !Shown(Spin()); }, std::chrono::seconds(10)));
    ASSERT_NO_FATAL_FAILURE(Settle());
    // the server's gold before the spin that wins the board (which pays nothing else; the bets are taken
    // from the chips)
    const double before = ServerGold();  // the bets are taken from the chips
    ASSERT_TRUE(Tap(Spin()));
    const std::string bonus = std::string(titles::kScarab) + "_BonusGame";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == bonus; }, std::chrono::seconds(60)));
    const std::string prompt = std::string("Canvas/") + titles::kScarabPickPrompt;
    // one pick; the second pick's result is in (asked for before its tap) when the player leaves the
    // machine. He enters it again: the game entry's last spin takes the reconnect road into the board,
    // which shows the two slots the server counts as picked and the collected count again, and takes
    // the pick left
    ASSERT_TRUE(StepUntil([&] { return Shown(prompt); }));
    ASSERT_TRUE(Tap("Canvas/Items/Item4"));
    ASSERT_TRUE(StepUntil([&] { return !Shown(prompt); }));
    ASSERT_TRUE(StepUntil([&] { return Stand("9107")["steps"].size() == 2u && Shown(prompt); }));
    ASSERT_NO_FATAL_FAILURE(Leave());
    ASSERT_NO_FATAL_FAILURE(EnterFromLobby("9107"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == bonus; }, std::chrono::seconds(60))) << ActiveScene();
    auto* board = engine_->FindComponent<SlotModule::ScarabController>("Canvas/ScarabBonus");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown(prompt); }));
    EXPECT_EQ(board->_usedIndexes, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(engine_->FindComponent<platform::Text>("Canvas/ScarabCollect")->text(), "2");
    // the stock lost each type picked or coming once (4 yellow, 3 red, 2 blue; the picks were yellow and
    // blue, the coming one red)
    std::map<int32_t, int32_t> stock;
    for (const auto& entry : board->_countAndTypes) stock[entry.ItemType] = entry.Count;
    EXPECT_EQ(stock, (std::map<int32_t, int32_t>{{0, 3}, {1, 2}, {2, 1}}));
    ASSERT_TRUE(Tap("Canvas/Items/Item4"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kScarab; }, std::chrono::seconds(60)));
    ASSERT_NO_FATAL_FAILURE(Settle());
    const Json stand = Stand("9107");
    EXPECT_EQ(stand["steps"].size(), 3u);
    EXPECT_TRUE(stand["bonus"].is_null());
    // paid once: the balance is the server's, which credited each pick once
    const double gold = ServerGold();
    ASSERT_TRUE(StepUntil([&] { return ClientGold() == gold; }, std::chrono::seconds(20)));
    EXPECT_EQ(gold - before, stand["booked"].get<double>());
}

// The board asks for its first pick's result as it starts, which the server counts as its first slot
// picked; the scene's own game entry, answered after that ask, holds that count. A player who taps the
// first slot once the entry is in still picks it (it was taken from him as picked).
TEST_F(WildReelTitlesTest, ScarabsFirstPickTakesTheFirstSlotAfterTheScenesGameEntry) {
    ASSERT_NO_FATAL_FAILURE(Enter("9107", titles::kScarab));
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    const std::string bonus = std::string(titles::kScarab) + "_BonusGame";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == bonus; }, std::chrono::seconds(60)));
    auto entries = std::make_shared<int>(0);
    ASSERT_TRUE(ReconnectProxy::IsExist());
    ReconnectProxy::Instance()->_LastRollEvent.AddListener([entries](const Json&) { ++*entries; });
    const std::string prompt = std::string("Canvas/") + titles::kScarabPickPrompt;
    ASSERT_TRUE(StepUntil([&] { return Shown(prompt) && *entries > 0 && Stand("9107")["steps"].size() == 1u; }));
    auto* board = engine_->FindComponent<SlotModule::ScarabController>("Canvas/ScarabBonus");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->_usedIndexes.empty());
    ASSERT_TRUE(Tap("Canvas/Items/Item0"));
    ASSERT_TRUE(StepUntil([&] { return !Shown(prompt); }, std::chrono::seconds(10)));
    EXPECT_EQ(board->_usedIndexes, (std::vector<int32_t>{0}));
}

// A pick's prize shows its win on the chosen door, then leaves by itself (it stood there for good, and
// the next pick's root move carried it onto the next prize).
TEST_F(WildReelTitlesTest, ReverAdevusPrizeShowsItsWinOnTheDoorAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(Enter("9115", titles::kReverAdevu));
    ASSERT_NO_FATAL_FAILURE(SpinTwice());
    const std::string bonus = std::string(titles::kReverAdevu) + "_BonusGame";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == bonus; }, std::chrono::seconds(60)));
    auto* tower = engine_->FindComponent<SlotModule::ReverAdevu_BonusPlayer>("Canvas/ReverAdevuBonus");
    ASSERT_NE(tower, nullptr);
    std::vector<double> prizes;
    tower->_OnWinPrize.AddListener([&](double v) { prizes.push_back(v); });
    auto shown = [&] {
        std::vector<platform::Text*> texts;
        if (platform::SceneObject* root = engine_->Find("Canvas/ScoreRoot"))
            for (DynamicEffect* prize : root->GetComponentsInChildren<DynamicEffect>(false))
                if (auto* text = prize->GetComponent<platform::Text>(); text && text->enabled()) texts.push_back(text);
        return texts;
    };
    const std::string prompt = std::string("Canvas/") + titles::kReverAdevuPickPrompt;
    ASSERT_TRUE(StepUntil([&] { return Shown(prompt); }));
    ASSERT_TRUE(Tap("Canvas/Floor0/Door1"));
    ASSERT_TRUE(StepUntil([&] { return prizes.size() == 1u; }));
    const std::vector<platform::Text*> first = shown();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->text(), std::to_string(static_cast<int>(prizes[0])));
    // gone in the bonus, before the count-down opens a door of the next floor by itself
    ASSERT_TRUE(StepUntil([&] { return shown().empty() || ActiveScene() != bonus; }, std::chrono::seconds(10)));
    EXPECT_EQ(ActiveScene(), bonus);
    EXPECT_EQ(prizes.size(), 1u);
}

TEST_F(WildReelTitlesTest, ReverAdevusTowerComesBackAfterAReconnectAndItsFreeGamesTurnCellsWild) {
    ASSERT_NO_FATAL_FAILURE(Enter("9115", titles::kReverAdevu));
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_TRUE(Tap(Spin()));
    ASSERT_TRUE(StepUntil([&] { return !Shown(Spin()); }, std::chrono::seconds(10)));
    ASSERT_NO_FATAL_FAILURE(Settle());
    const double before = ServerGold();  // the bets are taken from the chips
    ASSERT_TRUE(Tap(Spin()));
    const std::string bonus = std::string(titles::kReverAdevu) + "_BonusGame";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == bonus; }, std::chrono::seconds(60)));
    const std::string prompt = std::string("Canvas/") + titles::kReverAdevuPickPrompt;
    std::vector<double> prizes;
    auto watchPrizes = [&] {
        auto* tower = engine_->FindComponent<SlotModule::ReverAdevu_BonusPlayer>("Canvas/ReverAdevuBonus");
        ASSERT_NE(tower, nullptr);
        tower->_OnWinPrize.AddListener([&](double v) { prizes.push_back(v); });
    };
    auto door = [&](int floor) {
        return engine_->FindComponent<platform::Button>("Canvas/Floor" + std::to_string(floor) + "/Door0");
    };
    auto pick = [&](int floor) {
        ASSERT_TRUE(StepUntil([&] { return Shown(prompt); })) << floor;
        // the floor of the coming step is the one, and the only one, that takes taps
        for (int f = 0; f < titles::kReverAdevuFloors; ++f) EXPECT_EQ(door(f)->interactable(), f == floor) << floor;
        ASSERT_TRUE(Tap("Canvas/Floor" + std::to_string(floor) + "/Door0"));
        ASSERT_TRUE(StepUntil([&] { return !Shown(prompt); }));
    };
    ASSERT_NO_FATAL_FAILURE(watchPrizes());
    ASSERT_NO_FATAL_FAILURE(pick(0));
    ASSERT_TRUE(StepUntil([&] { return prizes.size() == 1u && Shown(prompt); }));
    // left after the ground floor, the tower comes back on the first floor and climbs on from there
    ASSERT_NO_FATAL_FAILURE(Leave());
    ASSERT_NO_FATAL_FAILURE(EnterFromLobby("9115"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == bonus; }, std::chrono::seconds(60))) << ActiveScene();
    ASSERT_NO_FATAL_FAILURE(watchPrizes());
    for (int floor = 1; floor < titles::kReverAdevuFloors; ++floor) ASSERT_NO_FATAL_FAILURE(pick(floor));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kReverAdevu; }, std::chrono::seconds(60)));
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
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
    ASSERT_TRUE(StepUntil([&] { return ClientGold() == gold; }, std::chrono::seconds(20)));
    EXPECT_EQ(gold - before, booked);

    // the third spin wins three free games; in each the cells marked for a change are wild before the pay
    ASSERT_TRUE(Tap(Spin()));
    const std::string free = std::string(titles::kReverAdevu) + "_FreeGame";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == free; }, std::chrono::seconds(30)));
    auto* reset = InScene<SlotModule::ReverAdevu_ResetRank>();
    ASSERT_NE(reset, nullptr);
    std::vector<size_t> wilds;
    reset->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
        size_t n = 0;
        if (r)
            for (const auto& cell : r->WindowSymbolAndAttachementRanks)
                n += cell.Rank == SlotModule::SlotModule_SymbolRank::WildAll ? 1 : 0;
        wilds.push_back(n);
    });
    ASSERT_NO_FATAL_FAILURE(PlayFreeGames("9115", titles::kReverAdevu, 3));
    ASSERT_EQ(wilds.size(), 3u);
    for (size_t n : wilds) EXPECT_GE(n, 2u);
}

}  // namespace
