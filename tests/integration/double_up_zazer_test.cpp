// DozevUvorad's dice double-up and the Zazer title's free game against the stand-in: a guest enters
// DozevUvorad from its lobby tile, spins a winning spin, doubles it up on the middle field, wins the
// first throw and loses the second; the balances are the stand-in's answers, nothing is credited twice.
// A lamp-ring bonus ends on its title's own finish. Zazer's second spin wins its free game, whose free
// spins land every change reel on the server's symbol.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "LampRingClientTest.h"
#include "boot/CheckCountryCode.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Device.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "scenes/BootScene.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/score/HighScoreEffect.h"
#include "titles/lamp_ring/DozevUvoradDoubleGame.h"
#include "titles/lamp_ring/DozevUvoradDoubleGameScene.h"
#include "titles/lamp_ring/LampRingBonusFinish.h"
#include "titles/lamp_ring/LampRingScenes.h"
#include "titles/lamp_ring/zazer/ZazerChangeReels.h"
#include "titles/lamp_ring/zazer/ZazerScenes.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

// Plays two lamp-ring titles through the real client, tapping buttons by scene path and stepping
// frames until a condition holds, while control calls to the dev server fix the outcome of the
// next spins or throws. Each test then reads the result from both sides: the proxies the client
// shows from and the server's own record. The control calls must come before the tap they are
// meant for, and listeners must be attached before the event they wait on. The helpers return
// false for a missing object, so waits can poll paths that are not built yet.
class DoubleUpZazerTest : public glix::integration::LampRingClientTest {
  protected:
    // A fatal assertion leaves only this helper, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE. On return the title's scene is active and its spin button
    // shows, so a test may tap it at once.
    void EnterDozevUvorad() {
        ASSERT_NO_FATAL_FAILURE(BootToLobby());
        const std::string tile = std::string(scenes::kLobbyCanvas) + "/LobbyMiddleLayout/GameEntranceRoot/9104";
        ASSERT_TRUE(StepUntil([&] { return Shown(tile); }));
        ASSERT_TRUE(Tap(tile));
        // Waiting for ExitRoom as well makes a refused entry fail on the next line with the
        // request's error message, instead of running into the wait's timeout.
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kDozevUvorad || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), titles::kDozevUvorad) << RpcRequester::_SaveData.errorMsg;
        ASSERT_TRUE(StepUntil([&] { return Shown(Spin()); }));
    }
    static std::string Spin() { return std::string("Canvas/") + scenes::kSlotTitleSpinButton; }
    static std::string Game(const std::string& below = "") {
        return std::string("Canvas/") + titles::kDoubleUpGame + (below.empty() ? "" : "/" + below);
    }
    // Asks more than Shown: the button must also be interactable, since a tap on a field that is
    // visible but not yet open would do nothing. A missing button counts as not tappable.
    bool Tappable(const std::string& path) const {
        auto* b = engine_->FindComponent<platform::Button>(path);
        return b && b->sceneObject()->activeInHierarchy() && b->interactable();
    }
    // Asks the server anew on every call, so the value is current and owes nothing to what the
    // client has booked.
    double ServerGold() const {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"]["gold"]
            .get<double>();
    }
};

TEST_F(DoubleUpZazerTest, AWinDoubledThenLostFollowsTheServersBalances) {
    ASSERT_NO_FATAL_FAILURE(EnterDozevUvorad());
    // One entry per throw, in order: 1 for the first, 0 for the second. The second throw's result
    // is checked against this 0 further down.
    glix::integration::Control("POST", "/__control/game/doubleup", Json{{"uid", uid_}, {"results", {1, 0}}});
    // Cleared before the spin so that the line calls counted below belong to this spin alone.
    platform::AudioLog::Clear();
    ASSERT_TRUE(Tap(Spin()));
    const std::string offer = std::string("Canvas/") + titles::kDoubleUpOffer + "/" + titles::kDoubleUpDoubleButton;
    ASSERT_TRUE(StepUntil([&] { return Shown(offer); }));
    // Copied now because the response's TotalScore changes with each throw: it becomes the amount
    // won, then 0.
    const double stake = GameProxy::Instance()->SlotModule_Response()->TotalScore;
    ASSERT_GT(stake, 0);
    // each winning line shown had its call
    size_t lineCalls = 0;
    for (const auto& clip : platform::AudioLog::ClipsStarted())
        if (clip.rfind("DozevUvorad_Line", 0) == 0) ++lineCalls;
    EXPECT_GT(lineCalls, 0u);
    EXPECT_EQ(lineCalls, GameProxy::Instance()->SlotModule_Response()->LinePayResults.size());
    const double goldAfterSpin = ServerGold();
    // The client's gold reaches the server's figure some frames after the answer. Waiting for it
    // here gives the double-up a settled starting balance.
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->Gold() == goldAfterSpin; }, std::chrono::seconds(20)));
    ASSERT_TRUE(Tap(offer));

    // the first throw on the middle field wins six times the stake
    const std::string field = Game("BetPoints/BetPoint1");
    ASSERT_TRUE(StepUntil([&] { return Tappable(field); }, std::chrono::seconds(20)));
    EXPECT_FALSE(Shown(Spin()));
    ASSERT_TRUE(Tap(field));
    // The stake display among the results is also the button that doubles again. Once it takes a
    // tap the first throw has been played out, so the log and balances can be read.
    const std::string again = Game(std::string("Results/") + titles::kDoubleUpStakeDisplay);
    ASSERT_TRUE(StepUntil([&] { return Tappable(again); }, std::chrono::seconds(30)));
    Json log = glix::integration::Control("GET", "/__control/game/doubleup?uid=" + uid_, Json());
    ASSERT_EQ(log["throws"].size(), 1u);
    const double won = log["throws"][0]["win"].get<double>();
    EXPECT_EQ(won, stake * 6);
    // The throw's win replaces the spin's score rather than adding to it, and it is the stake of
    // the next throw.
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->TotalScore, won);
    // The stake leaves the balance and the win comes in. With 1000 gold after the spin and a stake
    // of 100, the win is 600 and the balance 1000 - 100 + 600 = 1500.
    EXPECT_EQ(ServerGold(), goldAfterSpin - stake + won);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), ServerGold());

    // doubled again: the second throw loses the amount just won
    ASSERT_TRUE(Tap(again));
    ASSERT_TRUE(StepUntil([&] { return Tappable(field); }, std::chrono::seconds(20)));
    ASSERT_TRUE(Tap(field));
    ASSERT_TRUE(StepUntil([&] { return Shown(Spin()); }, std::chrono::seconds(30)));
    EXPECT_FALSE(Shown(Game()));
    log = glix::integration::Control("GET", "/__control/game/doubleup?uid=" + uid_, Json());
    ASSERT_EQ(log["throws"].size(), 2u);
    EXPECT_EQ(log["throws"][1]["result"], 0);
    // A lost throw leaves no stake open, so nothing can be doubled after it.
    EXPECT_TRUE(log["stake"].is_null());
    // The second stake was the whole first win, so only the original stake is missing in the end:
    // in the same example 1500 - 600 = 900, which is 1000 - 100.
    EXPECT_EQ(ServerGold(), goldAfterSpin - stake);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), ServerGold());
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->TotalScore, 0);
    // both throws went out as the server backend sends them
    const Json spins = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["spins"];
    int throws = 0;
    for (const auto& s : spins) {
        // The record holds the ordinary spin too. value() gives an empty string where the query
        // has no type, so such an entry is skipped instead of throwing.
        if (s["query"].value("type", "") != "doubleGameSpin") continue;
        ++throws;
        EXPECT_EQ(s["body"]["gameId"], "9104");
        // The number matches the tapped field, BetPoint1.
        EXPECT_EQ(s["body"]["selectType"], 1);
        EXPECT_EQ(s["body"]["hacker"], false);
    }
    EXPECT_EQ(throws, 2);
}

TEST_F(DoubleUpZazerTest, ABigWinsEndStopsTheFeatureGamesMusic) {
    ASSERT_NO_FATAL_FAILURE(EnterDozevUvorad());
    // the feature game's music, still playing as a feature scene leaves it
    platform::SceneObject* feature = platform::SceneObject::Create("FeatureGamePlayer");
    auto* music = feature->AddComponent<platform::AudioSource>();
    music->setClip(platform::AudioClip::Create("FeatureGameBgm", 30.0f));
    // Looped so that the 30-second clip cannot run out by itself during the wait of up to 60
    // seconds at the end, which would look like a stop.
    music->setLoop(true);
    music->Play();
    // one line paying far past the bet: a big win
    glix::integration::Control("POST", "/__control/game/answers",
                               Json{{"uid", uid_}, {"answers", {{{"lines", 1}, {"lineWin", 1000000}}}}});
    ASSERT_TRUE(Tap(Spin()));
    const std::string root = std::string("Canvas/") + titles::kDoubleUpHighScoreEffectRoot;
    // The effect root alone proves nothing, as it may stand empty; the wait ends when a
    // HighScoreEffect is found under it.
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* r = engine_->Find(root);
        return r && r->GetComponentInChildren<SlotModule::HighScoreEffect>() != nullptr;
    }));
    // Still playing while the effect is up, so the stop seen next comes from the effect's end and
    // not from its start or from the spin.
    EXPECT_TRUE(music->isPlaying());
    // the big win's end stops it
    EXPECT_TRUE(StepUntil([&] { return !music->isPlaying(); }, std::chrono::seconds(60)));
}

TEST_F(DoubleUpZazerTest, ARefusedThrowEndsTheDoubleUpWithTheWinKept) {
    ASSERT_NO_FATAL_FAILURE(EnterDozevUvorad());
    ASSERT_TRUE(Tap(Spin()));
    const std::string offer = std::string("Canvas/") + titles::kDoubleUpOffer + "/" + titles::kDoubleUpDoubleButton;
    ASSERT_TRUE(StepUntil([&] { return Shown(offer); }));
    const double goldAfterSpin = ServerGold();
    // Set only after the spin was answered, so that the refusal meets the throw and not the spin
    // that has to win first.
    glix::integration::Control("POST", "/__control/fault",
                               Json{{"path", "/api/game/play"}, {"code", "202.006"}, {"message", "no"}});
    ASSERT_TRUE(Tap(offer));
    const std::string field = Game("BetPoints/BetPoint0");
    ASSERT_TRUE(StepUntil([&] { return Tappable(field); }, std::chrono::seconds(20)));
    ASSERT_TRUE(Tap(field));
    // Both conditions together: the double-up has closed and the title is ready for another spin,
    // although no result ever came.
    ASSERT_TRUE(StepUntil([&] { return !Shown(Game()) && Shown(Spin()); }, std::chrono::seconds(40)));
    // No stake was taken for the refused throw, and the score below stays above zero, unlike after
    // a lost throw, which sets it to 0.
    EXPECT_EQ(ServerGold(), goldAfterSpin);
    EXPECT_GT(GameProxy::Instance()->SlotModule_Response()->TotalScore, 0);
}

TEST_F(DoubleUpZazerTest, ABonusEndsOnItsOwnFinishAndIsNotOfferedTheDoubleUp) {
    ASSERT_NO_FATAL_FAILURE(EnterDozevUvorad());
    glix::integration::Control("POST", "/__control/game/lampring", Json{{"uid", uid_}, {"count", 1}});
    platform::AudioLog::Clear();
    ASSERT_TRUE(Tap(Spin()));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == std::string(titles::kDozevUvorad) + "_BonusGame"; }));
    // the three bonus symbols' call over the base call
    const auto clips = platform::AudioLog::ClipsStarted();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "DozevUvorad_Feature1"), 1);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "DozevUvorad_Feature0"), 1);
    // Looked up only now that the bonus scene is active, and listened to before it ends, so the
    // finish cannot pass unheard.
    auto* finish = engine_->FindComponent<SlotModule::DozevUvoradFeatureGameFinish>(std::string("Canvas/") +
                                                                                    titles::kLampRingFinish);
    ASSERT_NE(finish, nullptr);
    std::vector<std::string> finished;
    finish->_OnFinish.AddListener([&](const std::string& scene) { finished.push_back(scene); });
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kDozevUvorad; }, std::chrono::seconds(90)));
    // Exactly one: the return to the main scene went through the finish, and the finish did not
    // fire twice.
    EXPECT_EQ(finished.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return Shown(Spin()); }));
    // Checked once the spin button is back, when the round is over and an offer would already have
    // had its turn.
    EXPECT_FALSE(Shown(std::string("Canvas/") + titles::kDoubleUpOffer));
}

TEST_F(DoubleUpZazerTest, ZazersFreeSpinsLandEveryChangeReelOnTheServersSymbol) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string tile = std::string(scenes::kLobbyCanvas) + "/LobbyMiddleLayout/GameEntranceRoot/9105";
    ASSERT_TRUE(StepUntil([&] { return Shown(tile); }));
    ASSERT_TRUE(Tap(tile));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kZazer || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), titles::kZazer) << RpcRequester::_SaveData.errorMsg;
    for (int spin = 0; spin < 2; ++spin) {
        ASSERT_TRUE(StepUntil([&] { return Shown(Spin()); }));
        ASSERT_TRUE(Tap(Spin()));
        // After the first tap the button must be seen to go, or the next pass would find it still
        // showing and tap during the same spin. The second spin needs no such wait, because the
        // scene change follows it.
        if (spin == 0) ASSERT_TRUE(StepUntil([&] { return !Shown(Spin()); }));
    }
    const std::string freeScene = std::string(titles::kZazer) + "_FreeGame";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == freeScene; }));
    // the free game's numbered call as it was won
    const auto calls = platform::AudioLog::ClipsStarted();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Zazer_FreeGameCall"), 1);
    // the free spins pay four lines each: such a window often leaves fewer than two cells of its middle
    // row unscored, and the marked cells then lie in the other rows
    const Json fourLines{{"lines", 4}};
    // Sent once the free scene is active, so the two main spins cannot use up the answers: three
    // entries for three free spins. A reply without "ok" counts as a failure.
    ASSERT_TRUE(
        glix::integration::Control("POST", "/__control/game/answers",
                                   Json{{"uid", uid_}, {"answers", Json::array({fourLines, fourLines, fourLines})}})
            .value("ok", false));
    // the hand-over gave the second entry the free game's plays and the first entry's trigger cells
    const auto main = GameProxy::Instance()->SlotModule_Response();
    ASSERT_EQ(main->SCRIPT_DATA_ST.size(), 2u);
    EXPECT_EQ(GameProxy::Instance()->FreeGameTotalCount(), 3);
    for (int free = 0; free < 3; ++free) {
        SCOPED_TRACE(free);
        ASSERT_TRUE(StepUntil([&] { return Shown(Spin()) && ActiveScene() == freeScene; }));
        // Found anew on each pass, together with a fresh listener and fresh counters, so every
        // free spin is judged by itself.
        auto* roll = engine_->FindComponent<SlotModule::Zazer::ReSpin>(titles::kZazerReSpin);
        ASSERT_NE(roll, nullptr);
        bool landed = false;
        std::vector<SlotModule::SlotModule_SymbolRank> reelRanks, windowRanks;
        SlotModule::SlotModule_SymbolRank target{};
        size_t marked = 0;
        bool stopped = false;
        // Attached before the tap so the stop cannot be missed. The listener writes to this pass's
        // locals by reference, which is why it is removed before the pass ends.
        const int listener =
            roll->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                stopped = true;
                const auto* entry = r->GetCurSCRIPT_DATA_ST();
                // A failure here leaves only the listener. The test goes on, and the count of
                // marked cells then stays 0 and fails below.
                ASSERT_TRUE(entry && entry->scheme && entry->symbol);
                for (size_t c = 0; c < entry->scheme->size(); ++c) {
                    // Tests one bit whatever else the value holds: 33 & 32 is 32 and counts, 31 &
                    // 32 is 0 and is skipped.
                    if (!((*entry->scheme)[c] & 32)) continue;
                    ++marked;
                    // Each marked cell overwrites the target, so the reels are compared with the
                    // symbol of the last one.
                    target = ReelTool::TransFormToSymbolRank((*entry->symbol)[c]);
                }
            });
        ASSERT_TRUE(Tap(Spin()));
        auto* machine = engine_->FindComponent<SlotsMachine>("Canvas/SlotsMachine");
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(StepUntil([&] {
            if (landed) return true;
            // The stop event alone is not enough; the symbols are read only when the change reels
            // have stopped rolling too.
            if (!stopped || roll->Rolling()) return false;
            const auto window = machine->SlotModule_GetWindowSymbols();
            for (const auto& reel : roll->Reel) {
                if (!reel) continue;
                EXPECT_GE(reel->_Symbols.size(), 2u);
                EXPECT_LT(static_cast<size_t>(reel->_OrderIndex), window.size());
                // The expectations above do not stop the test, so this skips a reel whose indexes
                // would read out of range. A negative _OrderIndex turns into a huge size_t and is
                // caught as well.
                if (reel->_Symbols.size() < 2 || static_cast<size_t>(reel->_OrderIndex) >= window.size()) continue;
                // The reel's symbol at index 1 is compared, along with the window cell the reel
                // stands over, so both must show the server's symbol.
                reelRanks.push_back(reel->_Symbols[1]->Rank());
                windowRanks.push_back(window[static_cast<size_t>(reel->_OrderIndex)]->Rank());
            }
            landed = true;
            return true;
        }));
        roll->_OnStop.RemoveListener(listener);
        // one change reel per marked cell; the stand-in marks two on every free spin
        EXPECT_EQ(marked, 2u);
        // Fatal because an empty list would let the loop below pass without comparing anything.
        ASSERT_EQ(reelRanks.size(), marked);
        for (size_t i = 0; i < reelRanks.size(); ++i) {
            EXPECT_EQ(reelRanks[i], target);
            EXPECT_EQ(windowRanks[i], target);
        }
    }
    // the last free spin showed the finish symbol: the finish, then the main scene
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == titles::kZazer; }, std::chrono::seconds(60)));
    const Json left = glix::integration::Control("GET", "/__control/game/zazer?uid=" + uid_ + "&gameId=9105", Json());
    // The server agrees that no free spin is left, so the client did not leave the free game
    // early.
    EXPECT_EQ(left["freeLeft"], 0);
}

}  // namespace
