/*
 * Plays made-up spin results through the real sample scene, without a server, and checks counters,
 * effects and button. Each test first gives the platform data with Answer, then starts the win
 * player with a Record, and moves time on in steps chosen to land inside or after a count. The
 * expected balance is the sum of chip and gold.
 */
#include "scenes/SampleSlotPresentation.h"

#include <gtest/gtest.h>

#include "events/rewards/timed/MoneyBagProxy.h"

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "lobby/JpInfoProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/Scenes.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/AutoSpiner.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "slot/present/score/ScorePlayer.h"
#include "slot/present/win/WinPlayer.h"

namespace {

class SampleSlotPresentationTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        scenes::RegisterAll();
        LoadScene(scenes::kSampleMainGame);
        // no server here: the scene's jackpot list service and its money bag's start request stay off
        if (JpInfoProxy::IsExist()) JpInfoProxy::Instance()->CanRunJP = false;
        if (auto* bag = platform::Object::FindObjectOfType<MoneyBagProxy>()) bag->NeedCallApi = false;
        // Both services are switched off before this first step, so that their start does not send
        // a request.
        Step();
        win = platform::Object::FindObjectOfType<SlotModule::WinPlayer>();
        score = platform::Object::FindObjectOfType<ScorePlayer>();
        button = platform::Object::FindObjectOfType<ButtonSwitcher>();
        platformData = platform::Object::FindObjectOfType<ServerPlatformBackend>();
        // A failed assertion in SetUp keeps the test body from running, so the tests use these
        // pointers without checks.
        ASSERT_TRUE(win && score && button && platformData && AutoSpiner::IsExist());
        // The scene holds more than one DoubleCounter, so these are found by path and not by type.
        winCounter = platform::SceneObject::Find("Canvas/ControlPanel/Win")->GetComponent<DoubleCounter>();
        balanceCounter = platform::SceneObject::Find("Canvas/InfoBar/Balance")->GetComponent<DoubleCounter>();
        ASSERT_TRUE(winCounter && balanceCounter);
    }

    // A spin's record as the pay steps leave it: three cells of the first line winning `win`.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Record(double winAmount, double bet) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->Bet = bet;
        r->CurrentScore = winAmount;
        // The ranks come from the symbols really in the window, so the line agrees with its cells.
        // The window must hold at least eight symbols for position 7.
        auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
        SlotModule::SlotModule_LinePayResult line;
        for (int32_t pos : {1, 4, 7}) {
            line.Position.push_back(pos);
            line.LineSymbolRanks.push_back(window[pos]->Rank());
        }
        line.Rank = line.LineSymbolRanks[0];
        line.LineCountType = 3;
        line.Prize = winAmount;
        r->LinePayResults.push_back(line);
        return r;
    }
    // Counts only frames that are playing; one that has ended is left out even if it is still
    // under the root.
    int PlayingEffects() {
        int n = 0;
        for (auto* e : platform::SceneObject::Find("Canvas/EffectRoot")->GetComponentsInChildren<AnimationEffect>())
            if (e->Status() == EffectStatus::Play) ++n;
        return n;
    }
    // Must come before the win is played, as the score takes its totals and balances from here.
    void Answer(double winAmount, double chip, double gold) {
        platformData->SetPlatformBackend(
            platform::Json{{"spinData", {{"totalWin", winAmount}, {"allTotalWin", winAmount}}},
                           {"playerData", {{"chip", chip}, {"gold", gold}}}});
    }

    // The scene owns these objects; SetUp finds them again for each test.
    SlotModule::WinPlayer* win = nullptr;
    ScorePlayer* score = nullptr;
    ButtonSwitcher* button = nullptr;
    ServerPlatformBackend* platformData = nullptr;
    DoubleCounter* winCounter = nullptr;
    DoubleCounter* balanceCounter = nullptr;
};

TEST_F(SampleSlotPresentationTest, AWinShowsOnItsCellsAndCountsUpThenTheButtonIsBackInSpin) {
    EXPECT_EQ(button->State(), "Spin");
    button->State("Stop");  // as during a spin
    Answer(300, 9700, 500);
    win->Play(Record(300, 100));  // 3 times the bet: no tier
    Step();                       // the frames' animations begin them
    EXPECT_EQ(PlayingEffects(), 3);
    Advance(0.6);  // the win frames end by themselves
    EXPECT_EQ(PlayingEffects(), 0);
    // The frame lasts 0.5 seconds and the count 1 second, so at 0.6 seconds the frames are over
    // while the counter is still between 0 and 300.
    EXPECT_GT(winCounter->GetCurrentValue(), 0);
    EXPECT_LT(winCounter->GetCurrentValue(), 300);  // counted over frames
    Advance(1.1);
    EXPECT_EQ(winCounter->GetCurrentValue(), 300);
    // Chip 9700 plus gold 500.
    EXPECT_EQ(balanceCounter->GetCurrentValue(), 10200);
    EXPECT_EQ(button->State(), "Spin");
    auto* label = platform::SceneObject::Find("Canvas/ControlPanel/Win")->GetComponent<platform::Text>();
    EXPECT_EQ(label->text(), "300");
}

TEST_F(SampleSlotPresentationTest, ABigWinFiresOneTierAndItsEffectCountsBothCountersUp) {
    int tiers = 0;
    // One shared tally over all tiers, so a win that fired two of them would show as 2.
    for (auto& tier : score->BigWinEvent) tier.Event.AddListener([&](double) { ++tiers; });
    button->State("Stop");
    balanceCounter->Value(9000);  // the balance after the bet
    // 14500 plus 500 is 15000, the 9000 left after the bet plus the win of 6000.
    Answer(6000, 14500, 500);
    win->Play(Record(6000, 100));  // 60 times the bet: the second tier
    Advance(0.6);
    EXPECT_EQ(tiers, 1);
    // The plain effect's name shows that the scene uses neither the staged nor the washed form.
    ASSERT_NE(platform::SceneObject::Find("Canvas/EffectRoot/BigWinEffect(Clone)"), nullptr);
    Advance(1.0);
    EXPECT_GT(winCounter->GetCurrentValue(), 0);
    EXPECT_LT(winCounter->GetCurrentValue(), 6000);
    Advance(1.2);  // the count-up is over; the banner leaves
    EXPECT_EQ(winCounter->GetCurrentValue(), 6000);
    EXPECT_EQ(balanceCounter->GetCurrentValue(), 15000);
    // Both counters are done, but the score still waits for the banner's half second of leaving.
    EXPECT_EQ(button->State(), "Stop");
    Advance(0.6);
    EXPECT_EQ(button->State(), "Spin");
    EXPECT_EQ(tiers, 1);
}

}  // namespace
