/*
 * Drives ScorePlayer, FreeGameScorePlayer and HighScoreEffectPlayer in small scenes and checks the
 * events they raise. The ScorePlayer tests turn events into short texts in one list, so a single
 * comparison covers which events came, with what amount and in what order. Step and Advance move
 * the routines on, and the waits are released by hand, so a check between two such calls shows
 * where a routine is held. The high-score tests build their scene with or without the pooled
 * effect.
 */
#include "slot/present/score/ScorePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/present/score/FreeGameScorePlayer.h"
#include "slot/present/score/HighScoreEffect.h"
#include "slot/present/score/HighScoreEffectPlayer.h"

using SlotModule::SlotModule_SlotsResponse;

namespace {

// GameProxy supplies the auto-spin count and PlayerProxy the credit that the results depend on.
// The listeners are wired once in SetUp and last for the whole test, so a test with several plays
// clears seen between them instead of wiring again.
class ScorePlayerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            s.CreateObject("Player")->AddComponent<PlayerProxy>();
            score = s.CreateObject("Score")->AddComponent<ScorePlayer>();
            freeScore = s.CreateObject("FreeScore")->AddComponent<SlotModule::FreeGameScorePlayer>();
        });
        Step();
        // The tiers must stand in ascending order of Times, because the scan starts at the last
        // one. With 10, 20 and 50, a multiple of 25 passes over super and stops at mega.
        score->BigWinEvent.resize(3);
        const char* names[] = {"big", "mega", "super"};
        const double times[] = {10, 20, 50};
        for (int i = 0; i < 3; ++i) {
            score->BigWinEvent[i].Name = names[i];
            score->BigWinEvent[i].Times = times[i];
            std::string name = names[i];
            score->BigWinEvent[i].Event.AddListener([this, name](double win) { Note(name + " " + Num(win)); });
        }
        // Off by default, and without it no tier is looked up.
        score->WaitBigEffect = true;
        score->HighScoreAutoEvent.AddListener(
            [this](double win, bool autoSpin) { Note("high " + Num(win) + (autoSpin ? " auto" : "")); });
        score->OnScoreTimes.AddListener([this](double m) { Note("times " + Num(m)); });
        score->_OnGetScore.AddListener([this](double w) { Note("get " + Num(w)); });
        score->_OnNormalScore.AddListener([this](double w) { Note("normal " + Num(w)); });
        score->_OnNothing.AddListener([this] { Note("nothing"); });
        score->OnPlayerChip.AddListener([this](double b) { Note("chip " + Num(b)); });
        score->_OnGamState.AddListener([this](double w) { Note("gamble? " + Num(w)); });
        score->OnStop.AddListener([this](double w) { Note("stop " + Num(w)); });
        score->ReadyNext.AddListener([this] { Note("ready"); });
        score->AutoNext.AddListener([this] { Note("auto next"); });
    }
    // Cuts off the fraction, so 12.5 would be noted as 12; the wins, multiples and balances used
    // here are whole.
    static std::string Num(double v) { return std::to_string(static_cast<long long>(v)); }
    void Note(std::string s) { seen.push_back(std::move(s)); }

    // The win multiple comes from win over bet. The balance counts for a Server result; for a Dll
    // result it is worked out from PlayerProxy, so that play passes 0.
    std::shared_ptr<SlotModule_SlotsResponse> Result(double win, double bet, double balance,
                                                     BackendType type = BackendType::Server) {
        auto r = std::make_shared<SlotModule_SlotsResponse>();
        r->TotalScore = win;
        r->Bet = bet;
        r->PlayerScore = balance;
        r->_ResponseType = type;
        return r;
    }

    GameProxy* game = nullptr;
    ScorePlayer* score = nullptr;
    SlotModule::FreeGameScorePlayer* freeScore = nullptr;
    std::vector<std::string> seen;
};

// A threshold counts as reached: 100 / 10 = 10 fires big and 200 / 10 = 20 fires mega. A fired
// tier takes the place of the normal event and holds the routine before OnStop; rows without one
// run through to the closing event within a single Step.
TEST_F(ScorePlayerTest, TheTierScanFiresTheHighestTierReached) {
    struct Case {
        const char* name;
        double win, bet;
        bool waitBigEffect;
        int autoCount;
        std::vector<std::string> untilHold;  // raised by Play, up to the wait for the show
        bool holds;                          // a tier fired: the routine waits for StopBigWinEffect
    };
    const std::vector<Case> cases = {
        {"below every tier",
         50,
         10,
         true,
         0,
         {"times 5", "get 50", "normal 50", "chip 5000", "stop 50", "ready"},
         false},
        {"exactly the lowest", 100, 10, true, 0, {"times 10", "get 100", "big 100", "high 100"}, true},
        {"between two tiers", 250, 10, true, 0, {"times 25", "get 250", "mega 250", "high 250"}, true},
        {"far above the highest", 10000, 10, true, 0, {"times 1000", "get 10000", "super 10000", "high 10000"}, true},
        {"no tier without waiting for the show",
         10000,
         10,
         false,
         0,
         {"times 1000", "get 10000", "normal 10000", "chip 5000", "stop 10000", "ready"},
         false},
        {"a bet of 0 is a multiple of 0",
         100,
         0,
         true,
         0,
         {"times 0", "get 100", "normal 100", "chip 5000", "stop 100", "ready"},
         false},
        {"nothing won", 0, 10, true, 0, {"times 0", "nothing", "chip 5000", "stop 0", "ready"}, false},
        {"a big win in an auto run", 200, 10, true, 3, {"times 20", "get 200", "mega 200", "high 200 auto"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one player, so the notes of the previous row must go first.
        seen.clear();
        score->WaitBigEffect = c.waitBigEffect;
        // Set for every row, as the game object is shared too. A count of 0 ends the spin with
        // ready, a count of 3 with auto next.
        game->AutoCurrentCount(c.autoCount);
        score->Play(Result(c.win, c.bet, 5000));
        Step();
        EXPECT_EQ(seen, c.untilHold);
        // Without a tier the spin has already ended, so there is no wait to release.
        if (!c.holds) continue;
        Step(5);
        EXPECT_EQ(seen, c.untilHold);  // nothing times out
        seen.clear();
        score->StopBigWinEffect();
        Step();
        // the big-win show took the balance report along
        EXPECT_EQ(seen, (std::vector<std::string>{"stop " + Num(c.win), c.autoCount > 0 ? "auto next" : "ready"}));
    }
}

// Both an unknown name and an empty tier list give 0.
TEST_F(ScorePlayerTest, TiersAreLookedUpByName) {
    EXPECT_EQ(score->GetScorePlayerKeyTimes("mega"), 20);
    EXPECT_EQ(score->GetScorePlayerKeyTimes("ultra"), 0);
    score->BigWinEvent.clear();
    EXPECT_EQ(score->GetScorePlayerKeyTimes("big"), 0);
}

// Three plays on one player, where settings carry over unless changed. The _Start listener also
// stays, so the third play has the two-second end delay again.
TEST_F(ScorePlayerTest, BalanceReportDelaysGambleAndSpecialEffect) {
    // a tier that does not take the balance report: the report comes after the start delay
    score->BigWinEffectGetDirectly = false;
    score->DelayStartTime = 1.0f;
    // Play resets DelayEndTime, so a value set before the call would be lost. _Start comes after
    // the reset and before the routine, in time for the new value to count.
    score->_Start.AddListener([this](auto) { score->DelayEndTime = 2.0f; });
    score->Play(Result(100, 10, 7000));
    score->StopBigWinEffect();
    Step();
    // The start delay ends at 1 s: at 0.9 s the tier event is still the last note, at 1.1 s the
    // balance is out. The end delay then runs to about 3 s, so 2.6 s shows nothing new and 3.2 s
    // shows ready.
    Advance(0.9);
    EXPECT_EQ(seen.back(), "high 100");
    Advance(0.2);
    EXPECT_EQ(seen.back(), "chip 7000");
    Advance(1.5);
    EXPECT_EQ(seen.back(), "chip 7000");
    Advance(0.6);
    EXPECT_EQ(seen.back(), "ready");

    // a manual win offers the choice; gambling skips the balance report and waits for the special effect
    seen.clear();
    score->WaitBigEffect = false;
    score->WaitGambleOrGetScoreState = true;
    score->WaitSpecialEffect = true;
    score->Play(Result(30, 10, 7000));
    Step();
    EXPECT_EQ(seen.back(), "normal 30");
    // The offer is raised before the normal event, so it is not the last note and has to be
    // searched for.
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "gamble? 30") != seen.end());
    // StopGetScoreState would release the same wait but leave PlayerPressGamble false, which is
    // the collect choice.
    score->StopWaitGambleState();
    Step(2);
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "chip 7000") == seen.end());
    EXPECT_EQ(seen.back(), "normal 30");  // held by the special effect
    score->StopSpecailEffectStop();
    Step();
    EXPECT_EQ(seen.back(), "ready");

    // the local engine's balance is the credit plus the win
    seen.clear();
    score->WaitGambleOrGetScoreState = false;
    score->WaitSpecialEffect = false;
    score->DelayStartTime = 0;
    PlayerProxy::Instance()->Chip(400);
    PlayerProxy::Instance()->Gold(100);
    // 400 + 100 + 30 = 530. The result itself carries a balance of 0, so the reported amount must
    // come from PlayerProxy and the win.
    score->Play(Result(30, 10, 0, BackendType::Dll));
    Advance(2.1);
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "chip 530") != seen.end());
}

// The win is added to the response object that GameProxy holds, so the test reads it back through
// main: 100 + 40 = 140. The client result of 25 adds nothing and raises no _OnGetScore, yet it
// still reaches OnStop.
TEST_F(ScorePlayerTest, FreeGameWinsAddToTheMainGamesRunningScore) {
    auto main = std::make_shared<SlotModule_SlotsResponse>();
    main->CurrentScore = 100;
    game->SlotModule_Response(main);
    std::vector<double> got;
    int stops = 0;
    freeScore->_OnGetScore.AddListener([&](double w) { got.push_back(w); });
    freeScore->OnStop.AddListener([&](auto) { ++stops; });
    freeScore->Play(Result(40, 10, 0));
    freeScore->Play(Result(25, 10, 0, BackendType::Clinet));  // a client draw scores nothing here
    EXPECT_EQ(main->CurrentScore, 140);
    EXPECT_EQ(got, (std::vector<double>{40}));
    // OnStop comes after a short delay, between 0.04 and 0.06 s, and the second Play does not
    // cancel the stop of the first.
    Advance(0.04);
    EXPECT_EQ(stops, 0);
    Advance(0.02);
    EXPECT_EQ(stops, 2);
}

class HighScoreEffectTest : public platform::testing::EngineFixture {
  protected:
    // Without the effect the pool exists but has no BigWin template, so the player finds nothing
    // to show.
    void Build(bool withEffect) {
        LoadScene([this, withEffect](platform::Scene& s) {
            auto* poolObject = s.CreateObject("GameObjectPool");
            poolObject->AddComponent<GameObjectPool>();
            if (withEffect) {
                scenes::AddPoolTemplate(poolObject->transform(), "BigWin", [](platform::SceneObject& root) {
                    auto* counter = root.CreateChild("Amount")->AddComponent<DoubleCounter>();
                    counter->Duration(1.0f);
                    root.AddComponent<SlotModule::HighScoreEffect>();
                });
            }
            info = s.CreateObject("Info")->AddComponent<DoubleCounter>();
            control = s.CreateObject("Control")->AddComponent<DoubleCounter>();
            player = s.CreateObject("BigWinPlayer")->AddComponent<SlotModule::HighScoreEffectPlayer>();
            player->EffectName("BigWin");
            player->_InfoChip = info;
            player->_CountrolChip = control;
            player->_Parent = s.CreateObject("Screen")->transform();
        });
        Step();
        // Both differ from the effect's 1.0, so a duration that was changed and not put back would
        // show in the checks after End.
        info->Duration(0.5f);
        control->Duration(0.25f);
        info->Value(1000);
        player->_Stop.AddListener([this] { ++stops; });
    }
    platform::Ref<DoubleCounter> info, control;
    platform::Ref<SlotModule::HighScoreEffectPlayer> player;
    int stops = 0;
};

TEST_F(HighScoreEffectTest, TheEffectCountsBothCountersUpOverItsDuration) {
    Build(true);
    player->Play(500, false);
    auto* effect = player->_Parent->GetComponentInChildren<SlotModule::HighScoreEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->_Counter->GetCurrentValue(), 500);  // the effect's own amount, at once
    // Half of the effect's 1.0 s has passed. With its own 0.5 s the info counter would be done by
    // now, so a value below 1500 shows that it runs on the effect's duration.
    Advance(0.5);
    EXPECT_GT(info->GetCurrentValue(), 1000);
    EXPECT_LT(info->GetCurrentValue(), 1500);
    Advance(0.6);  // the duration has passed: both jump to their destinations
    EXPECT_EQ(info->GetCurrentValue(), 1500);
    EXPECT_EQ(control->GetCurrentValue(), 500);
    EXPECT_EQ(stops, 0);
    // Reaching the destinations does not end the showing; _Stop waits for the effect's End.
    effect->End();  // the effect's animation ends
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(info->Duration(), 0.5f);  // durations restored
    EXPECT_EQ(control->Duration(), 0.25f);
    Step();
    EXPECT_FALSE(effect->sceneObject()->activeSelf());  // back in the pool, without listeners
    // A second End on the pooled effect must not reach the player again, or the chain would go on
    // twice for one win.
    effect->End();
    EXPECT_EQ(stops, 1);
}

// _Stop is raised within Play itself, with no Step in between, and the info counter keeps its
// 1000.
TEST_F(HighScoreEffectTest, WithoutThePoolObjectTheChainGoesOn) {
    Build(false);
    player->Play(500, false);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(info->GetCurrentValue(), 1000);
}

}  // namespace
