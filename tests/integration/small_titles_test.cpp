// Keno, and the pick bonuses of ZazOzirUzerizev, Dezur and VarurIzoru, played from the lobby through the
// client: the Keno picks in the spin request, the balls as the server drew them, the win booked, the last
// draw rebuilt on return; bonus game 2 after choosing mode 3 sends "bonus_multi_index" 3.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/glix/GlixPayResults.h"
#include "titles/glix/GlixScene.h"
#include "titles/keno/KenoScene.h"
#include "titles/keno/KenoShowExtra.h"
#include "titles/small/ZazOzirUzerizev.h"

namespace {

using Json = platform::Json;

const char* const kSmallTitlesKenoDraw =
    "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9511 30\n"
    "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9511\nwait scene KenoShowExtra 60\n"
    "wait object Canvas/SpinButton 30\ntap Canvas/KenoBoard/Ball3\ntap Canvas/KenoBoard/Ball17\n"
    "tap Canvas/KenoBoard/Ball25\ntap Canvas/KenoStartButton\nwait object Canvas/WhiteBallRow/Ball19 60\n"
    "wait object Canvas/KenoPayTable/Row0/Hit 30\nwait object Canvas/SpinButton 60\n";
const char* const kSmallTitlesToLobby =
    "tap Canvas/ExitButton\nwait object LoadingCanvas/Confirm(Clone)/ConfirmButton 10\n"
    "tap LoadingCanvas/Confirm(Clone)/ConfirmButton\nwait scene Lobby 60\n";

class SmallTitlesTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void EveryFrame() override {
        const std::string scene = ActiveScene();
        if (scene != hookedScene_) hooked_ = false;
        hookedScene_ = scene;
        if (!hooked_ && scene == "ZazOzirUzerizev") {
            auto* hint = engine_->FindComponent<ZazOzirUzerizevWildHintPlayer>("Canvas/ZazOzirUzerizevFeature");
            if (!hint) return;
            hooked_ = true;
            hint->_playAudioClipEvent.AddListener([this](const std::shared_ptr<platform::AudioClip>& c) {
                if (c) wildCalls_.push_back(c->name());
            });
            return;
        }
        if (hooked_ || scene != keno::kKenoShowExtra || !KenoShowExtraProxy::IsExist()) return;
        auto* roll = engine_->FindComponent<KenoShowExtraBallRollPlayer>("Canvas/WhiteBallRoll");
        if (!roll) return;
        hooked_ = true;
        KenoShowExtraProxy::Instance()->_GetSpinDataEvent.AddListener([this](const KenoShowExtraSpinData& d) { draws_.push_back(d); });
        roll->_OnStopBallRollBAnimatorEvent.AddListener([this](int32_t n, const std::string& key) {
            landed_.push_back(n);
            keys_.push_back(key);
        });
    }
    bool hooked_ = false;
    std::string hookedScene_;
    std::vector<KenoShowExtraSpinData> draws_;
    std::vector<int32_t> landed_;
    std::vector<std::string> keys_;
    std::vector<std::string> wildCalls_;  // ZazOzirUzerizev's wild-hint calls
};

TEST_F(SmallTitlesTest, AKenoDrawSendsThePicksShowsTheServersBallsAndBooksTheWin) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const double before = ServerCredit();
    ASSERT_NO_FATAL_FAILURE(PlayLines(kSmallTitlesKenoDraw));
    const Json keno = glix::integration::Control("GET", "/__control/titles/keno?uid=" + uid_, Json());
    ASSERT_EQ(keno["picks"].size(), 1u);
    EXPECT_EQ(keno["picks"][0], Json::parse("[3, 17, 25, 0, 0, 0, 0, 0, 0, 0]"));
    const Json game = keno["lastRoll"]["symbolRecord"]["game"];
    ASSERT_EQ(draws_.size(), 1u);
    EXPECT_EQ(Json(landed_), game["result"]);
    EXPECT_EQ(Json(draws_[0].added_result), game["addedResult"]);
    // the first draw hits every pick: three hits, each landed pick marked as a hit
    EXPECT_EQ(draws_[0].win_count, 3);
    for (size_t i = 0; i < landed_.size(); ++i) {
        const bool pick = landed_[i] == 3 || landed_[i] == 17 || landed_[i] == 25;
        EXPECT_EQ(keys_[i], pick ? "NormalHit" : "NormalNoHit") << landed_[i];
    }
    ASSERT_GT(draws_[0].total_win, 0);
    const auto response = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(response);
    EXPECT_DOUBLE_EQ(response->TotalScore, draws_[0].total_win);
    EXPECT_DOUBLE_EQ(ServerCredit(), before - response->Bet + draws_[0].total_win);
}

TEST_F(SmallTitlesTest, ReturningToKenoRebuildsTheLastDraw) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayLines(std::string(kSmallTitlesKenoDraw) + kSmallTitlesToLobby +
                                      "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9511 30\n"
                                      "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9511\nwait scene KenoShowExtra 60\n"
                                      "wait object Canvas/WhiteBallRow/Ball19 30\nwait object Canvas/KenoBoard/Ball17/NormalHit 30\n"));
    const Json game = glix::integration::Control("GET", "/__control/titles/keno?uid=" + uid_, Json())["lastRoll"]["symbolRecord"]["game"];
    for (size_t i = 0; i < game["result"].size(); ++i) {
        auto* text = engine_->FindComponent<platform::Text>("Canvas/WhiteBallRow/Ball" + std::to_string(i) + "/Number");
        ASSERT_TRUE(text) << i;
        EXPECT_EQ(text->text(), std::to_string(game["result"][i].get<int>()));
    }
    const auto& picks = KenoShowExtraNumberBallStatusGroup::Instance()->NumberStatusGroup();
    EXPECT_EQ(picks, (std::vector<int32_t>{3, 17, 25}));
    EXPECT_EQ(KenoShowExtraProxy::Instance()->SpinData().win_count, 3);
    EXPECT_TRUE(engine_->Find("Canvas/KenoBoard/Ball25/NormalHit") || engine_->Find("Canvas/KenoBoard/Ball25/ExtraHit"));
}

// Keno's auto play: the machine's auto counts stand at their endless value while it runs, every draw of it
// carries the picks (the machine's own auto spin never spins the board without them), and the Auto button
// ends it.
TEST_F(SmallTitlesTest, KenoAutoPlayRunsOnTheMachinesEndlessCountsWithThePicksUntilStopped) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(
        PlayLines("wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9511 30\n"
                  "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9511\nwait scene KenoShowExtra 60\n"
                  "wait object Canvas/SpinButton 30\ntap Canvas/KenoBoard/Ball3\ntap Canvas/KenoBoard/Ball17\n"
                  "tap Canvas/KenoBoard/Ball25\ntap Canvas/KenoAutoButton\n"));
    ASSERT_TRUE(GameProxy::IsExist());
    EXPECT_EQ(GameProxy::Instance()->AutoCurrentCount(), 2147483647);
    EXPECT_EQ(GameProxy::Instance()->AutoTotalCount(), 2147483647);
    ASSERT_TRUE(StepUntil([&] { return draws_.size() >= 3; }, std::chrono::seconds(120)));
    ASSERT_NO_FATAL_FAILURE(PlayLines("tap Canvas/KenoAutoButton\n"));
    EXPECT_EQ(GameProxy::Instance()->AutoCurrentCount(), 0);
    const size_t drawn = draws_.size();
    // at most the draw already asked for comes after the stop
    EXPECT_FALSE(StepUntil([&] { return draws_.size() > drawn + 1; }, std::chrono::seconds(15)));
    const Json keno = glix::integration::Control("GET", "/__control/titles/keno?uid=" + uid_, Json());
    ASSERT_EQ(keno["picks"].size(), draws_.size());
    for (const auto& row : keno["picks"]) EXPECT_EQ(row, Json::parse("[3, 17, 25, 0, 0, 0, 0, 0, 0, 0]"));
}

// GlixSlot's all-word spin (the stand-in's all-of-a-kind record of kind 3 on a spin with paying lines):
// its line wins are folded into the all-word prize, the rank it presents is shown, and the balance is the
// server's.
TEST_F(SmallTitlesTest, GlixSlotsAllWordSpinFoldsItsLinesAndPresentsItsRank) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9521", std::string(glix::kGlixSlot)));
    auto* kind = engine_->FindComponent<SlotModule::GlixKindOfKindChangeResponse>("GlixPlayers");
    ASSERT_NE(kind, nullptr);
    std::vector<SlotModule::SlotModule_SymbolRank> presented;
    kind->_OnRank.AddListener([&presented](SlotModule::SlotModule_SymbolRank r) { presented.push_back(r); });
    // the presented rank's shots play from both sides before the lines go on
    auto* shots = engine_->FindComponent<GlixPayResultSpecialPlayer>("GlixPlayers");
    ASSERT_NE(shots, nullptr);
    int shotsStopped = 0, shotFrames = 0, shotFrom = 0;
    shots->_OnPlay.AddListener([&shotFrom] { shotFrom = platform::Time::frameCount(); });
    shots->_OnStop.AddListener([&] {
        ++shotsStopped;
        shotFrames = platform::Time::frameCount() - shotFrom;
    });
    glix::integration::Control("POST", "/__control/game/answers",
                               Json{{"uid", uid_}, {"answers", Json::array({Json{{"lines", 1}, {"allPlate", Json{{"type", 3}, {"win", 5000}}}}})}});
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    const auto response = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->KindOfKindResult.KindID, 3);
    EXPECT_TRUE(response->LinePayResults.empty());
    EXPECT_GT(response->KindOfKindResult.Prize, 5000);
    EXPECT_EQ(presented.size(), 1u);
    EXPECT_EQ(shotsStopped, 1);
    EXPECT_GT(shotFrames, 0);  // the shots' effects played out before the step went on
    const double credit = ServerCredit();
    EXPECT_TRUE(StepUntil([&] { return ShownBalance() == credit; }, std::chrono::seconds(20)))
        << ShownBalance() << " shown, " << credit << " on the server";
}

// GlixSlot's line wins: each group's win effects on its cells play at the player's speed (their animator's
// "Boost").
TEST_F(SmallTitlesTest, GlixSlotsLineWinEffectsPlayAtThePlayersSpeed) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9521", std::string(glix::kGlixSlot)));
    auto* lines = engine_->FindComponent<GlixPayResultPlayer>("GlixPlayers");
    ASSERT_NE(lines, nullptr);
    std::vector<float> boosts;
    lines->_PlayingRank.AddListener([&boosts](SlotModule::SlotModule_SymbolRank) {
        for (auto* symbol : SlotsMachine::Instance()->SlotModule_GetWindowSymbols())
            if (symbol)
                for (auto* effect : symbol->sceneObject()->GetComponentsInChildren<AnimationEffect>())
                    boosts.push_back(effect->Boost());
    });
    glix::integration::Control("POST", "/__control/game/answers",
                               Json{{"uid", uid_}, {"answers", Json::array({Json{{"lines", 1}}})}});
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_FALSE(boosts.empty());
    for (float b : boosts) EXPECT_FLOAT_EQ(b, lines->_speed);
    EXPECT_FLOAT_EQ(lines->_speed, 1.5f);
}

// scripts/plays/small-titles.play from the lobby: every bonus entered, picked and left with its win; bonus
// game 2, after mode 3 was chosen in the main game, sends "bonus_multi_index" 3 from its own scene.
TEST_F(SmallTitlesTest, TheSmallTitlesPlayAndBonusTwoSendsTheChosenMode) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayFrom("small-titles.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9531"));
    ASSERT_EQ(ActiveScene(), "Lobby");
    const Json bodies = glix::integration::Control("GET", "/__control/titles/small_picks?uid=" + uid_, Json())["bodies"];
    // bonus game 1's three picks, then bonus game 2's three
    ASSERT_GE(bodies.size(), 6u);
    for (size_t i = 3; i < 6; ++i) EXPECT_EQ(bodies[i].value("bonus_multi_index", -1), 3) << i;
    // the first spin lands a wild on the second reel: wilds landing on reels 2 to 4 call out whether they
    // can still make a line, each its reel's call
    ASSERT_FALSE(wildCalls_.empty());
    for (const std::string& call : wildCalls_) {
        const bool reelCall = call.rfind("ZazOzirUzerizev_Wild", 0) == 0 && !call.empty() && call.back() >= '1' &&
                              call.back() <= '3';
        EXPECT_TRUE(reelCall) << call;
    }
}

}  // namespace
