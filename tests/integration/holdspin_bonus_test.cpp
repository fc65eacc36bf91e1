// A whole hold-and-spin bonus of ZORadav and of ZiriroDoror against the stand-in: a guest enters the
// title from its lobby tile, the scene takes the jackpot list, and a spin triggers the bonus; the bonus
// machine's cell reels spin on the server's bonus answers ("clientGameType" "bg") until "times" runs out.
// No bonus spin takes credit; the bonus total reaches the spin's total once and the balances end where
// the server's do.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "RecordingHttp.h"
#include "boot/CheckCountryCode.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/anim/Animator.h"
#include "platform/testing/PointerHarness.h"
#include "platform/app/Screen.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/LobbyGameList.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotReconnectScene.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/SampleRandEngine.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/FreeGameController.h"
#include "titles/TitleAmounts.h"
#include "titles/hold_spin/HoldSpinScenes.h"
#include "titles/hold_spin/ZORadav.h"
#include "titles/hold_spin/ZiriroDoror.h"

namespace {

using glix::integration::DevServer;
using platform::Json;
using namespace SlotModule;

class HoldSpinBonusTest : public glix::integration::ClassicTitleClientTest {
  protected:
    // The bonus spins the client has sent so far.
    std::vector<Json> BonusRequests() const {
        std::vector<Json> out;
        for (const auto& sent : http_->Of("/api/game/play"))
            if (sent.body.value("clientGameType", "") == "bg") out.push_back(sent.body);
        return out;
    }
    bool SystemIdle() const {
        auto* system = engine_->FindComponent<WebRequester>("SystemRpcRequester");
        return system && !system->IsRequesting();
    }
    platform::Json ServerGame() const {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, platform::Json());
    }
    platform::Json ServerHoldSpin() const {
        return glix::integration::Control("GET", "/__control/holdspin?uid=" + uid_, platform::Json());
    }
    // The free games the client has asked the server for so far.
    size_t FreeRequests() const {
        size_t n = 0;
        for (const auto& sent : http_->Of("/api/game/play"))
            if (sent.body.value("clientGameType", "") == "fg") ++n;
        return n;
    }

    // What a title's scenes do with a free game resumed, by scene, each scene's parts hooked as it starts:
    // the bonus starts and fade-ins, the free games answered, the reconnect's free-game event, and the
    // free-game counts (total, left) as the series counts its games in.
    struct FreeResume {
        std::map<std::string, int> bonusStarts, fadeins, bonusEnds, freeAnswers, freeEvents;
        std::vector<std::pair<int32_t, int32_t>> counted;
    };
    template <class T>
    void WatchFreeResume(FreeResume& w);
    // Leaves the free game's scene for the lobby through its exit, once its series has answered a game
    // more than `answered`.
    void LeaveTheFreeGameAfter(const FreeResume& w, const std::string& freeScene, int answered) {
        ASSERT_TRUE(StepUntil([&] {
            auto at = w.freeAnswers.find(freeScene);
            return (at != w.freeAnswers.end() && at->second > answered) || ActiveScene() != freeScene;
        }));
        ASSERT_EQ(ActiveScene(), freeScene);
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleExitButton));
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(scenes::kSlotLeaveConfirmButton) != nullptr; }));
        ASSERT_TRUE(Tap(scenes::kSlotLeaveConfirmButton));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    }
    // The main scene of the title is back after its free game, its spin button shown.
    void BackInTheMainGame(std::string_view mainScene) {
        ASSERT_TRUE(StepUntil([&] { return (ActiveScene() == mainScene && SpinButtonShown()) || ActiveScene() == "ExitRoom"; },
                              std::chrono::seconds(180)));
        ASSERT_EQ(ActiveScene(), mainScene);
    }

    // Enters the title from its lobby tile and plays a bonus the server triggers, of `bonusSpins` spins.
    template <class T>
    void PlayWholeBonus(const std::string& gameId, std::string_view sceneName, size_t bonusSpins, size_t hintsAtLeast);

    // Enters the title from its lobby tile; its next spin wins two free games, the first of which wins the
    // bonus. Gives the labels of the hints shown above the cells as the bonus begins, and the bet.
    template <class T>
    void HintsOfAFreeSpinsItems(const std::string& gameId, std::string_view mainScene, std::string_view freeScene,
                                std::vector<std::string>& labels, int64_t& bet);

    void EveryFrame() override {
        if (hook_) hook_();
    }
    std::function<void()> hook_;
    bool hooked_ = false;
};

template <class T>
void HoldSpinBonusTest::WatchFreeResume(FreeResume& w) {
    auto hooked = std::make_shared<std::string>();
    hook_ = [this, &w, hooked] {
        const std::string scene = ActiveScene();
        if (scene == *hooked || !T::Entry::IsExist() || !SlotsMachine::IsExist()) return;
        *hooked = scene;
        auto* entry = T::Entry::Instance();
        entry->_OnBonusGameStart.AddListener([&w, scene](const auto&) { ++w.bonusStarts[scene]; });
        entry->_OnBonusGameFadein.AddListener([&w, scene](const auto&) { ++w.fadeins[scene]; });
        entry->_OnStop.AddListener([&w, scene](const auto&) { ++w.bonusEnds[scene]; });
        entry->_OnNormalGameReconnectInit.AddListener([&w, scene](const auto&) { ++w.freeEvents[scene]; });
        if (scene.size() > 9 && scene.compare(scene.size() - 9, 9, "_FreeGame") == 0)
            SlotsMachine::Instance()->_SlotModule_OnSpin.AddListener([&w, scene](const auto&) { ++w.freeAnswers[scene]; });
        if (auto* series = engine_->FindComponent<FreeGameController>("Canvas/" + std::string(T::kName) + "FreeGames"))
            series->_OnAddTimes.AddListener([&w](float) {
                auto* game = GameProxy::Instance();
                w.counted.emplace_back(game->FreeGameTotalCount(), game->FreeGameCurrentCount());
            });
    };
}

template <class T>
void HoldSpinBonusTest::PlayWholeBonus(const std::string& gameId, std::string_view sceneName, size_t bonusSpins,
                                       size_t hintsAtLeast) {
    using Machine = typename T::Machine;
    using Flow = typename T::Flow;
    using Jackpot = typename T::Jackpot;
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(gameId, std::string(sceneName)));
    ASSERT_TRUE(StepUntil([&] { return SystemIdle() && PlayerProxy::IsExist(); }));

    // the scene: a bonus machine of one reel per cell in column order, the jackpot row with its items,
    // and the server's jackpot list taken in
    ASSERT_TRUE(Machine::IsExist());
    auto* bonus = Machine::Instance();
    ASSERT_EQ(bonus->SlotModule_Reels.size(), 15u);
    for (int32_t i = 0; i < 15; ++i) EXPECT_NE(bonus->ReelOfOrder(i), nullptr);
    ASSERT_TRUE(Jackpot::IsExist());
    auto* jackpot = Jackpot::Instance();
    EXPECT_EQ(jackpot->_JpInfomations.size(), 5u);
    ASSERT_TRUE(StepUntil([&] { return !jackpot->_ServerJackpots.empty(); }));
    EXPECT_EQ(jackpot->_ServerJackpots.front().Score, 5e9);  // Grand of room 0, beyond 32 bits

    // ---- the spin that triggers the bonus ----
    glix::integration::Control("POST", "/__control/holdspin/bonus", Json{{"uid", uid_}});
    const double start = PlayerProxy::Instance()->PlayerScoreCredit();
    const double serverStart = ServerCredit();
    const double bet = PayTable::Instance()
                           ->SlotModule_Bets()[0]
                           .SubBet[static_cast<size_t>(PlayerProxy::Instance()->ChildBetLevel())];
    std::vector<double> creditAtBonusAnswers;
    bonus->_SlotModule_OnSpin.AddListener(
        [&](const auto&) { creditAtBonusAnswers.push_back(PlayerProxy::Instance()->PlayerScoreCredit()); });
    // each bonus spin's cells stand on the screen over the main window's cells, cell for cell: the screen
    // boxes of a bonus cell's view and of its main cell's view, of the cells whose boxes differ
    auto* mainObject = engine_->Find("Canvas/SlotsMachine");
    ASSERT_NE(mainObject, nullptr);
    auto* mainMachine = mainObject->GetComponent<SlotsMachine>();
    ASSERT_NE(mainMachine, nullptr);
    using Box = platform::CanvasRenderer::PixelBox;
    auto boxOf = [](SlotModule_Reel* reel, size_t row) {
        const auto window = reel ? reel->GetWindowSymbols() : std::vector<SlotModule_Symbol*>{};
        const auto* rect = row < window.size() ? platform::RectTransform::Of(window[row]->sceneObject()) : nullptr;
        return rect ? platform::CanvasRenderer::ScreenBoxOf(*rect) : Box{};
    };
    auto bonusCellBoxes = [&] {
        std::vector<Box> boxes;
        for (int32_t order = 0; order < 15; ++order) boxes.push_back(boxOf(bonus->ReelOfOrder(order), 0));
        return boxes;
    };
    const int screenW = platform::Screen::width(), screenH = platform::Screen::height();
    std::vector<std::string> cellsOffTheirPlace;
    size_t cellChecks = 0;
    bonus->_SlotModule_OnSpin.AddListener([&](const auto&) {
        const std::vector<Box> boxes = bonusCellBoxes();
        for (size_t c = 0; c < 5; ++c)
            for (size_t r = 0; r < 3; ++r) {
                const Box cell = boxes[c * 3 + r], under = boxOf(mainMachine->SlotModule_Reels[c].get(), r);
                const bool onScreen = cell[0] >= 0 && cell[1] >= 0 && cell[2] <= screenW && cell[3] <= screenH && cell[0] < cell[2];
                if (cell != under || !onScreen)
                    cellsOffTheirPlace.push_back("reel " + std::to_string(c) + " row " + std::to_string(r));
                ++cellChecks;
            }
    });
    bool bonusEnded = false;
    Flow::Instance()->_OnStop.AddListener([&](const auto&) { bonusEnded = true; });
    const std::string spinButton = "Canvas/" + std::string(scenes::kSlotTitleSpinButton);
    // the pay display: each lit cell plays its light's "Start", whose end ends the cell; the amounts add up on
    // the total as they show; the counter shows the spins left of the spins in all
    using Pay =
        std::conditional_t<T::kZiriroDoror, ZiriroDoror_BonusGamePayResultPlayer, ZORadav_BonusGamePayResultPlayer>;
    const std::string payPath = "Canvas/" + std::string(T::kName) + "_BonusGamePayResultPlayer";
    auto* pay = engine_->FindComponent<Pay>(payPath);
    ASSERT_NE(pay, nullptr);
    std::vector<int32_t> lit;
    std::set<int32_t> litInStart;
    int scoreInits = 0;
    int64_t amounts = 0;
    std::string runningTotal, counterShown;
    pay->_OnLightStart.AddListener([&](int32_t i) { lit.push_back(i); });
    pay->_OnScoreInit.AddListener([&] { ++scoreInits; });
    pay->_OnScorePlayLong.AddListener([&](int64_t a) {
        amounts += a;
        auto* text = engine_->FindComponent<platform::Text>(payPath + "/" + T::kName + "_BonusTotal");
        runningTotal = text ? text->text() : "";
    });
    Flow::Instance()->_SetCurrentTimes.AddListener([&](int32_t) {
        if (!counterShown.empty()) return;
        auto* text = engine_->FindComponent<platform::Text>("Canvas/" + std::string(T::kName) + "_BonusTimes");
        counterShown = text ? text->text() : "";
    });
    auto lightsInStart = [&] {
        for (int32_t i = 0; i < 15; ++i) {
            auto* light = engine_->Find(payPath + "/Light" + std::to_string(i));
            auto* animator = light && light->activeInHierarchy() ? light->GetComponent<platform::Animator>() : nullptr;
            if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Start")) litInStart.insert(i);
        }
    };
    // as the bonus begins, the main reels have landed on the trigger's items: one a reel, on the cells
    // (row, reel) (0, 0), (1, 1), (2, 2), (1, 3), (2, 4), and nowhere else
    std::vector<std::vector<SlotModule_SymbolRank>> landed;
    Flow::Instance()->_SetTotalTimes.AddListener([&](int32_t) {
        if (!landed.empty()) return;
        auto* machineObject = engine_->Find("Canvas/SlotsMachine");
        auto* main = machineObject ? machineObject->GetComponent<SlotsMachine>() : nullptr;
        if (!main) return;
        for (const auto& reel : main->SlotModule_Reels) {
            landed.emplace_back();
            if (reel)
                for (auto* symbol : reel->GetWindowSymbols()) landed.back().push_back(symbol->Rank());
        }
    });

    // every hint shown above the cells (a clone's each appearance is one hint) and the label it showed
    const std::string hintRoot = "Canvas/" + std::string(T::kName) + "_HintEffectRoot";
    std::vector<std::string> hintLabels;
    std::vector<std::string> hintsOffCell;  // the places of the hints first shown off their cells
    std::map<int32_t, size_t> showing;  // the clones on screen, by instance id, to their hint
    // whether `at` lies on a symbol of the main or the bonus machine, across its middle and below it (a
    // stopped cell's: a hint shows on the frame after it was taken on its symbol, whose reel has stopped)
    auto onASymbol = [&](const platform::Vector3& at) {
        for (platform::SceneObject* machine : {engine_->Find("Canvas/SlotsMachine"), bonus->sceneObject()})
            if (machine)
                for (auto* symbol : machine->GetComponentsInChildren<SlotModule_Symbol>(true)) {
                    const platform::Vector3 local = symbol->transform()->InverseTransformPoint(at);
                    const auto* cell = platform::RectTransform::Of(symbol->sceneObject());
                    if (cell && std::abs(local.x) < 0.5f && local.y <= 0 && cell->rect().Contains({local.x, local.y}))
                        return true;
                }
        return false;
    };
    hook_ = [&] {
        platform::SceneObject* root = engine_->Find(hintRoot);
        if (!root) return;
        std::map<int32_t, size_t> now;
        for (int i = 0; i < root->childCount(); ++i) {
            platform::SceneObject* e = root->transform()->GetChild(i)->sceneObject();
            if (!e->activeInHierarchy()) continue;
            auto it = showing.find(e->GetInstanceID());
            const size_t at = it != showing.end() ? it->second : hintLabels.size();
            if (at == hintLabels.size()) {
                hintLabels.emplace_back();
                const platform::Vector3 place = e->transform()->position();
                if (!onASymbol(place))
                    hintsOffCell.push_back(std::to_string(place.x) + "," + std::to_string(place.y));
            }
            now[e->GetInstanceID()] = at;
            platform::Transform* label = e->transform()->Find("Label");
            auto* text = label ? label->sceneObject()->template GetComponent<platform::Text>() : nullptr;
            if (text && !text->text().empty()) hintLabels[at] = text->text();
        }
        showing = std::move(now);
    };
    hook_ = [&, hints = hook_] {
        hints();
        lightsInStart();
    };
    ASSERT_TRUE(Tap(spinButton));
    ASSERT_TRUE(StepUntil([&] { return bonusEnded || ActiveScene() == "ExitRoom"; }));
    hook_ = nullptr;
    ASSERT_TRUE(bonusEnded);
    ASSERT_FALSE(lit.empty());
    EXPECT_EQ(litInStart, std::set<int32_t>(lit.begin(), lit.end()));
    EXPECT_EQ(scoreInits, 1);
    EXPECT_EQ(counterShown.rfind("SPINS LEFT ", 0), 0u) << counterShown;
    EXPECT_NE(counterShown.find(" OF "), std::string::npos) << counterShown;
    ASSERT_EQ(landed.size(), 5u);
    const size_t itemRow[] = {0, 1, 2, 1, 2};
    for (size_t c = 0; c < landed.size(); ++c) {
        ASSERT_EQ(landed[c].size(), 3u) << "reel " << c;
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(landed[c][r] == SlotModule_SymbolRank::ScatterA, r == itemRow[c]) << "reel " << c << " row " << r;
    }
    // the items hinted, each with its prize or jackpot: the five landed on the main reels, which are
    // labelled above the cells (a hint left on its symbol was never played), and at least the one that
    // lands in the bonus (a cell reel lands on the answer's cell, whose stage entry the label reads)
    EXPECT_GE(hintLabels.size(), landed.size() + hintsAtLeast);
    // each hint shows on its cell from its first frame (none drawn at the screen's corner first)
    EXPECT_EQ(hintsOffCell, std::vector<std::string>{});
    for (size_t i = 0; i < hintLabels.size(); ++i) EXPECT_FALSE(hintLabels[i].empty()) << "hint " << i;
    // the money item landing on the first bonus spin shows its prize, ten bets
    EXPECT_NE(std::find(hintLabels.begin(), hintLabels.end(), std::to_string(static_cast<int64_t>(bet * 10))),
              hintLabels.end());

    // none of the bonus spins took credit (the main spin's bet only)
    ASSERT_EQ(creditAtBonusAnswers.size(), bonusSpins);
    for (double credit : creditAtBonusAnswers) EXPECT_EQ(credit, start - bet);
    const std::vector<Json> bonusRequests = BonusRequests();
    EXPECT_EQ(bonusRequests.size(), bonusSpins);
    for (const Json& body : bonusRequests) EXPECT_EQ(body["gameId"], gameId);
    EXPECT_EQ(glix::integration::Control("GET", "/__control/holdspin?uid=" + uid_, Json())["bonus"], Json());

    // the bonus total: the items' money and jackpots (Grand beyond 32 bits), added to the main result once
    const double total = bet * (1 + 9 + 15) + bet * 10 + 5e9 + 10000;
    // the lit cells' amounts made it up on the total's place as they showed
    EXPECT_EQ(static_cast<double>(amounts), total);
    EXPECT_EQ(runningTotal, "WIN " + TitleAmount(total).value_or("?"));
    // the chain has ended when the spin button is back
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(spinButton)->activeSelf(); }));
    EXPECT_EQ(cellChecks, bonusSpins * 15);
    EXPECT_EQ(cellsOffTheirPlace, std::vector<std::string>{});
    // the bonus machine has left the screen: no cell of it shows any more
    for (const Box& cell : bonusCellBoxes())
        EXPECT_TRUE(cell[2] <= 0 || cell[0] >= screenW || cell[3] <= 0 || cell[1] >= screenH)
            << cell[0] << "," << cell[1] << " " << cell[2] << "," << cell[3];
    auto chainEnded = GameProxy::Instance()->SlotModule_Response();
    ASSERT_NE(chainEnded, nullptr);
    // the pay step after the bonus reads the entry's own (line) win again; what the score pays is the
    // spin's total, line win and bonus total once
    EXPECT_EQ(chainEnded->CurrentScore, 0);
    EXPECT_EQ(chainEnded->TotalScore, total);
    for (const auto& f : chainEnded->FeatureGameResult) EXPECT_NE(f.FeatureID, 0);
    EXPECT_EQ(ServerCredit(), serverStart - bet + total);
    EXPECT_EQ(RandEngineProxy::Instance()->GameSlotType(), SlotType::MainGame);
    EXPECT_FALSE(bonus->FreeSpin());
    // the player's credit ends where the server's does
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == serverStart - bet + total; }));
}

template <class T>
void HoldSpinBonusTest::HintsOfAFreeSpinsItems(const std::string& gameId, std::string_view mainScene,
                                              std::string_view freeScene, std::vector<std::string>& labels,
                                              int64_t& bet) {
    ASSERT_TRUE(glix::integration::Control("POST", "/__control/holdspin/free",
                                           Json{{"uid", uid_}, {"times", 2}, {"bonusAt", 1}})["ok"].get<bool>());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(gameId, std::string(mainScene)));
    ASSERT_TRUE(StepUntil([&] { return SystemIdle() && PlayerProxy::IsExist(); }));
    bet = static_cast<int64_t>(
        PayTable::Instance()->SlotModule_Bets()[0].SubBet[static_cast<size_t>(PlayerProxy::Instance()->ChildBetLevel())]);
    const std::string hintRoot = "Canvas/" + std::string(T::kName) + "_HintEffectRoot";
    bool taken = false, hooked = false;
    // as the bonus sets its counters, the free spin's reels have stopped on its items
    hook_ = [&] {
        if (hooked || ActiveScene() != freeScene || !T::Flow::IsExist()) return;
        hooked = true;
        T::Flow::Instance()->_SetTotalTimes.AddListener([&](int32_t) {
            if (taken) return;
            taken = true;
            platform::SceneObject* root = engine_->Find(hintRoot);
            for (int i = 0; root && i < root->childCount(); ++i) {
                platform::SceneObject* e = root->transform()->GetChild(i)->sceneObject();
                if (!e->activeInHierarchy()) continue;
                platform::Transform* label = e->transform()->Find("Label");
                auto* text = label ? label->sceneObject()->template GetComponent<platform::Text>() : nullptr;
                labels.push_back(text ? text->text() : std::string());
            }
        });
    };
    ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSlotTitleSpinButton)));
    ASSERT_TRUE(StepUntil([&] { return taken || ActiveScene() == "ExitRoom"; }, std::chrono::seconds(90)));
    ASSERT_TRUE(taken);
    ASSERT_NO_FATAL_FAILURE(BackInTheMainGame(mainScene));
    hook_ = nullptr;
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

// A free spin of each title that wins the bonus hints the items its main reels land, as a main spin does:
// each of the five with its prize (a bet times its cell's number) or its jackpot.
TEST_F(HoldSpinBonusTest, AFreeSpinThatWinsTheBonusHintsEachItemItsReelsLand) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    for (bool ziriroDoror : {false, true}) {
        SCOPED_TRACE(ziriroDoror ? "ZiriroDoror" : "ZORadav");
        std::vector<std::string> labels;
        int64_t bet = 0;
        if (ziriroDoror) {
            ASSERT_NO_FATAL_FAILURE(HintsOfAFreeSpinsItems<ZiriroDororTitle>("1032", scenes::kZiriroDororScene,
                                                                             scenes::kZiriroDororFreeScene, labels, bet));
        } else {
            ASSERT_NO_FATAL_FAILURE(HintsOfAFreeSpinsItems<ZORadavTitle>("1031", scenes::kZORadavScene,
                                                                         scenes::kZORadavFreeScene, labels, bet));
        }
        std::vector<std::string> expected = {std::to_string(bet), std::to_string(bet * 9), std::to_string(bet * 15),
                                             "Grand", "Mini"};
        std::sort(labels.begin(), labels.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(labels, expected);
    }
}

// ZORadav: three spins, two more granted by the time-add pick, the last ending with "times" 0.
TEST_F(HoldSpinBonusTest, ABonusOfZORadavPlaysThroughOnTheServersAnswersWithoutTakingCredit) {
    PlayWholeBonus<ZORadavTitle>("1031", scenes::kZORadavScene, 5, 1);
}

// ZiriroDoror: an item lands on the first spin and "times" starts over at 3, then runs out.
TEST_F(HoldSpinBonusTest, ABonusOfZiriroDororPlaysThroughOnTheServersAnswersWithoutTakingCredit) {
    PlayWholeBonus<ZiriroDororTitle>("1032", scenes::kZiriroDororScene, 4, 1);
}

// ZiriroDoror, every bonus spin refused: the first refusal ends the bonus with what it has won (the
// trigger's items), and the player is told why.
TEST_F(HoldSpinBonusTest, ABonusWhoseSpinsTheServerRefusesEndsWithWhatItHasWon) {
    using T = ZiriroDororTitle;
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("1032", std::string(scenes::kZiriroDororScene)));
    ASSERT_TRUE(StepUntil([&] { return SystemIdle() && PlayerProxy::IsExist(); }));
    glix::integration::Control("POST", "/__control/holdspin/bonus", Json{{"uid", uid_}});
    // once the bonus has begun, the server answers each spin of the player with a refusal
    T::Flow::Instance()->_SetTotalTimes.AddListener([&](int32_t) {
        glix::integration::Control("POST", "/__control/game/play",
                                   Json{{"uid", uid_}, {"code", "202.005"}, {"message", "refused"}, {"count", 10}});
    });
    bool bonusEnded = false;
    T::Flow::Instance()->_OnStop.AddListener([&](const auto&) { bonusEnded = true; });
    const std::string spinButton = "Canvas/" + std::string(scenes::kSlotTitleSpinButton);
    ASSERT_TRUE(Tap(spinButton));
    ASSERT_TRUE(StepUntil([&] { return bonusEnded || ActiveScene() == "ExitRoom"; }, std::chrono::seconds(60)));
    ASSERT_TRUE(bonusEnded);
    EXPECT_EQ(BonusRequests().size(), 1u);  // the refused one, and no other
    ASSERT_FALSE(WindowManager::Instance()->alertPool.empty());
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(spinButton)->activeSelf(); }));
    EXPECT_EQ(RandEngineProxy::Instance()->GameSlotType(), SlotType::MainGame);
    // the bonus pays nothing the server did not: the player's credit ends where the server's does
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == ServerCredit(); }));
}

// The play of both titles (and of VudoziVezovu after them): each second spin wins the bonus, entered through
// its fade-in; each bonus is paid once (the player's credit ends where the server's does).
TEST_F(HoldSpinBonusTest, ThePlayEntersEachTitlesBonusThroughItsFadeInAndPaysItOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    int fadeins = 0, entries = 0;
    std::string hooked;
    hook_ = [&] {
        const std::string scene = ActiveScene();
        if (scene == hooked) return;
        if (scene == scenes::kZORadavScene && ZORadav_BonusGameIntoPlayer::IsExist()) {
            ZORadav_BonusGameIntoPlayer::Instance()->_OnBonusGameFadein.AddListener([&](const auto&) { ++fadeins; });
            ZORadav_BonusGameIntoPlayer::Instance()->_OnStop.AddListener([&](const auto&) { ++entries; });
        } else if (scene == scenes::kZiriroDororScene && ZiriroDoror_BonusGameIntoPlayer::IsExist()) {
            ZiriroDoror_BonusGameIntoPlayer::Instance()->_OnBonusGameFadein.AddListener([&](const auto&) { ++fadeins; });
            ZiriroDoror_BonusGameIntoPlayer::Instance()->_OnStop.AddListener([&](const auto&) { ++entries; });
        } else {
            return;
        }
        hooked = scene;
    };
    ASSERT_NO_FATAL_FAILURE(
        PlayFrom("hold-spin-jackpot-titles.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1031"));
    hook_ = nullptr;
    EXPECT_EQ(fadeins, 2);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(BonusRequests().size(), 5u + 4u + 3u);  // and VudoziVezovu's three wheel rounds
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == ServerCredit(); }));
}

// A bonus on the local engine: the main machine's type is the client's own engine (its spins still come
// from the server's backend it started with), so the bonus machine takes the local-engine back end as the
// bonus begins. Its cell reels spin on the engine's answers without a bonus request to the server; those
// carry no stage, so the bonus keeps the trigger's items, counts its three spins down itself and pays the
// items into the main result once.
TEST_F(HoldSpinBonusTest, ABonusOnTheLocalEngineSpinsItsCellsWithoutTheServerAndPaysTheItemsOnce) {
    using T = ZORadavTitle;
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("1031", std::string(scenes::kZORadavScene)));
    ASSERT_TRUE(StepUntil([&] { return SystemIdle() && PlayerProxy::IsExist(); }));
    auto* machineObject = engine_->Find("Canvas/SlotsMachine");
    ASSERT_NE(machineObject, nullptr);
    auto* main = machineObject->GetComponent<SlotsMachine>();
    ASSERT_NE(main, nullptr);
    main->_BackendType = BackendType::Dll;
    // the client's own engine, as a title on the local engine names it
    RandEngineProxy::Instance()->_libRandEngineClassName = SampleRandEngine::kClassName;
    glix::integration::Control("POST", "/__control/holdspin/bonus", Json{{"uid", uid_}});
    const double bet = PayTable::Instance()
                           ->SlotModule_Bets()[0]
                           .SubBet[static_cast<size_t>(PlayerProxy::Instance()->ChildBetLevel())];
    std::vector<BackendType> answeredBy;
    T::Machine::Instance()->_SlotModule_OnSpin.AddListener(
        [&](const auto& r) { answeredBy.push_back(r ? r->_ResponseType : BackendType::Server); });
    bool bonusEnded = false;
    double booked = -1;  // the main result's win as the bonus hands it back
    T::Flow::Instance()->_OnStop.AddListener([&](const auto& r) {
        bonusEnded = true;
        if (r) booked = r->CurrentScore;
    });
    const std::string spinButton = "Canvas/" + std::string(scenes::kSlotTitleSpinButton);
    ASSERT_TRUE(Tap(spinButton));
    ASSERT_TRUE(StepUntil([&] { return bonusEnded || ActiveScene() == "ExitRoom"; }));
    ASSERT_TRUE(bonusEnded);
    EXPECT_EQ(answeredBy, std::vector<BackendType>(3, BackendType::Dll));
    EXPECT_TRUE(BonusRequests().empty());
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(spinButton)->activeSelf(); }));
    // the main result takes the trigger's items, and nothing the engine's answers do not hold: money on
    // three cells, Grand and Mini
    EXPECT_EQ(booked, bet * (1 + 9 + 15) + 5e9 + 10000);
    EXPECT_EQ(RandEngineProxy::Instance()->GameSlotType(), SlotType::MainGame);
}

// A bonus that a free spin wins, played on the local engine, goes back to its free game: the series plays
// the game it has left (counted from the free spin's answer) and hands back to the main game; no bonus spin
// goes to the server and none takes credit. A restart during the bonus goes back into the free game, where
// the bonus the server holds resumes and the game left is played after it.
TEST_F(HoldSpinBonusTest, ABonusOnTheLocalEngineInsideAFreeGameGoesBackToTheGamesItHasLeft) {
    using T = ZORadavTitle;
    const std::string mainScene(scenes::kZORadavScene);
    const std::string freeScene(scenes::kZORadavFreeScene);
    for (bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restarted during the bonus" : "played through");
        UseOwnDataFolder(restart ? "holdspin-local-free-restart" : "holdspin-local-free");
        ASSERT_NO_FATAL_FAILURE(BootToLobby());
        ASSERT_TRUE(glix::integration::Control("POST", "/__control/holdspin/free",
                                               Json{{"uid", uid_}, {"times", 3}, {"bonusAt", 2}})["ok"]
                        .get<bool>());
        ASSERT_NO_FATAL_FAILURE(EnterByTile("1031", mainScene));
        ASSERT_TRUE(StepUntil([&] { return SystemIdle() && PlayerProxy::IsExist(); }));
        FreeResume w;
        WatchFreeResume<T>(w);
        // the free game's bonus machine follows its main machine's source: the client's own engine
        std::vector<BackendType> answeredBy;
        std::vector<double> creditAtBonusAnswers;
        bool local = false;
        auto watch = hook_;
        hook_ = [&, watch] {
            watch();
            if (local || ActiveScene() != freeScene || !T::Machine::IsExist()) return;
            auto* machineObject = engine_->Find("Canvas/SlotsMachine");
            auto* main = machineObject ? machineObject->GetComponent<SlotsMachine>() : nullptr;
            if (!main || !RandEngineProxy::IsExist()) return;
            local = true;
            SampleRandEngine::Register();
            main->_BackendType = BackendType::Dll;
            RandEngineProxy::Instance()->_libRandEngineClassName = SampleRandEngine::kClassName;
            T::Machine::Instance()->_SlotModule_OnSpin.AddListener([&](const auto& r) {
                answeredBy.push_back(r ? r->_ResponseType : BackendType::Server);
                creditAtBonusAnswers.push_back(PlayerProxy::Instance()->PlayerScoreCredit());
            });
        };
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        if (restart) {
            // the client stops as the bonus starts on the free spin's answer
            ASSERT_TRUE(StepUntil([&] { return w.bonusStarts[freeScene] > 0 || ActiveScene() == "ExitRoom"; }));
            ASSERT_TRUE(local);
            hook_ = nullptr;
            StartOnTheFolder();
            w = FreeResume{};
            WatchFreeResume<T>(w);
            StartAtBoot();
        }
        ASSERT_TRUE(StepUntil([&] { return w.bonusEnds[freeScene] > 0 || ActiveScene() == "ExitRoom"; },
                              std::chrono::seconds(120)));
        ASSERT_EQ(ActiveScene(), freeScene);
        EXPECT_EQ(w.bonusStarts, (std::map<std::string, int>{{freeScene, 1}}));
        if (restart) {
            // the server's bonus, without its fade-in
            EXPECT_TRUE(w.fadeins.empty());
            EXPECT_FALSE(BonusRequests().empty());
            EXPECT_EQ(ServerHoldSpin()["bonus"], Json());
        } else {
            EXPECT_EQ(answeredBy, std::vector<BackendType>(3, BackendType::Dll));
            EXPECT_TRUE(BonusRequests().empty());
            ASSERT_FALSE(creditAtBonusAnswers.empty());
            for (double credit : creditAtBonusAnswers) EXPECT_EQ(credit, creditAtBonusAnswers.front());
        }

        // the series plays its one game left and the main game comes back
        ASSERT_NO_FATAL_FAILURE(BackInTheMainGame(mainScene));
        hook_ = nullptr;
        EXPECT_EQ(FreeRequests(), restart ? 1u : 3u);
        EXPECT_EQ(w.freeAnswers[freeScene], restart ? 1 : 3);
        EXPECT_EQ(ServerHoldSpin()["free"], Json());
        EXPECT_EQ(w.counted, (std::vector<std::pair<int32_t, int32_t>>{{3, restart ? 1 : 3}}));
        EXPECT_EQ(w.bonusStarts, (std::map<std::string, int>{{freeScene, 1}}));
        EXPECT_EQ(GameProxy::Instance()->FreeGameCurrentCount(), 0);
        EXPECT_EQ(RandEngineProxy::Instance()->GameSlotType(), SlotType::MainGame);
        ASSERT_NO_FATAL_FAILURE(BackToLobby());
    }
}

// A bonus left open (by itself, and inside a free game) comes back with the game entry's last roll when the
// title is entered from its lobby tile: it resumes without its fade-in, plays its spins left and is paid
// once. A bonus left inside a free game resumes in the free game's scene (the main scene goes on into it and
// starts no bonus of its own), whose series then counts the games left in and plays them, back to the main
// game.
TEST_F(HoldSpinBonusTest, ABonusLeftOpenResumesOnReEntryWithoutItsFadeInAndIsPaidOnce) {
    struct Case {
        const char* name;
        Json open;
        std::string_view scene;  // where the bonus resumes
        int freeLeft;
    };
    const Case cases[] = {{"a bonus", Json::object(), scenes::kZORadavScene, 0},
                          {"inside a free game", Json{{"fgTotalTimes", 10}, {"fgRemainder", 4}}, scenes::kZORadavFreeScene, 4}};
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string scene(c.scene);
        Json open = c.open;
        open["uid"] = uid_;
        open["gameId"] = "1031";
        open["bet"] = 100;
        ASSERT_TRUE(glix::integration::Control("POST", "/__control/holdspin/open", open)["ok"].get<bool>());
        const size_t before = BonusRequests().size();
        const size_t freeBefore = FreeRequests();
        const double serverBefore = ServerCredit();
        FreeResume w;
        WatchFreeResume<ZORadavTitle>(w);
        const std::string tile = TilePath("1031");
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(tile) != nullptr; }));
        ASSERT_TRUE(Tap(tile));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == scene || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), scene);
        ASSERT_TRUE(StepUntil([&] { return w.bonusEnds[scene] > 0 || ActiveScene() != scene; }, std::chrono::seconds(90)));
        EXPECT_EQ(w.bonusEnds[scene], 1);
        EXPECT_TRUE(w.fadeins.empty());
        EXPECT_EQ(w.bonusStarts, (std::map<std::string, int>{{scene, 1}}));
        EXPECT_GT(BonusRequests().size(), before);
        // the server closed the bonus and paid it; the client books the same once
        EXPECT_EQ(ServerHoldSpin()["bonus"], Json());
        if (c.freeLeft > 0) {
            // the series counts the six games played and the four left in, plays them and hands back
            ASSERT_NO_FATAL_FAILURE(BackInTheMainGame(scenes::kZORadavScene));
            EXPECT_EQ(w.counted, (std::vector<std::pair<int32_t, int32_t>>{{10, 4}}));
            EXPECT_EQ(FreeRequests() - freeBefore, static_cast<size_t>(c.freeLeft));
            EXPECT_EQ(ServerHoldSpin()["free"], Json());
        }
        hook_ = nullptr;
        EXPECT_GT(ServerCredit(), serverBefore);
        ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == ServerCredit(); }));
        ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
        ASSERT_NO_FATAL_FAILURE(BackToLobby());
    }
}

// A free game left with no bonus open goes on where it was: after a restart (the boot goes back into the
// free game) and from the lobby tile (the main scene's reconnect raises its free-game event and goes on
// into the free game). Each time the series counts the games played and left in, and at the end the main
// game comes back; no free game takes credit and each is asked for once.
TEST_F(HoldSpinBonusTest, AFreeGameLeftWithoutABonusGoesOnWithItsGamesLeftAfterARestartAndFromTheLobbyTile) {
    using T = ZiriroDororTitle;
    const std::string mainScene(scenes::kZiriroDororScene);
    const std::string freeScene(scenes::kZiriroDororFreeScene);
    UseOwnDataFolder("holdspin-free");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(glix::integration::Control("POST", "/__control/holdspin/free",
                                           Json{{"uid", uid_}, {"times", 5}, {"bonusAt", 0}})["ok"].get<bool>());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("1032", mainScene));
    FreeResume first;
    WatchFreeResume<T>(first);
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    ASSERT_TRUE(StepUntil([&] { return first.freeAnswers[freeScene] >= 1 || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(first.counted, (std::vector<std::pair<int32_t, int32_t>>{{5, 5}}));
    // the client stops as its first free game is answered
    hook_ = nullptr;
    const double serverAfterWin = ServerCredit();
    StartOnTheFolder();
    ASSERT_EQ(ServerHoldSpin()["free"].value("left", -1), 4);

    FreeResume restarted;
    WatchFreeResume<T>(restarted);
    StartAtBoot();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == freeScene || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), freeScene);
    // the player leaves for the lobby once a game more is answered
    ASSERT_NO_FATAL_FAILURE(LeaveTheFreeGameAfter(restarted, freeScene, 0));
    EXPECT_EQ(restarted.counted, (std::vector<std::pair<int32_t, int32_t>>{{5, 4}}));
    const int left = ServerHoldSpin()["free"].value("left", -1);
    ASSERT_GE(left, 1);

    FreeResume byTile;
    WatchFreeResume<T>(byTile);
    const size_t freeBefore = FreeRequests();
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(TilePath("1032")) != nullptr; }));
    ASSERT_TRUE(Tap(TilePath("1032")));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == freeScene || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), freeScene);
    EXPECT_EQ(byTile.freeEvents, (std::map<std::string, int>{{mainScene, 1}}));
    ASSERT_NO_FATAL_FAILURE(BackInTheMainGame(mainScene));
    hook_ = nullptr;
    EXPECT_EQ(byTile.counted, (std::vector<std::pair<int32_t, int32_t>>{{5, left}}));
    EXPECT_EQ(FreeRequests() - freeBefore, static_cast<size_t>(left));
    EXPECT_TRUE(byTile.bonusStarts.empty());
    EXPECT_EQ(ServerHoldSpin()["free"], Json());
    EXPECT_EQ(ServerCredit(), serverAfterWin);
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == ServerCredit(); }));
    auto* game = GameProxy::Instance();
    EXPECT_EQ(game->FreeGameTotalCount(), 0);
    EXPECT_EQ(game->FreeGameCurrentCount(), 0);
    ASSERT_NE(game->SlotModule_Response(), nullptr);
    EXPECT_FALSE(game->SlotModule_Response()->IsInFeatureGamePlayerState);
}

}  // namespace
