/*
 * Drives the change reels, their roll and the title's feature players in a small scene built by
 * hand, without real animations. The fixture builds marked cells under the roll's effect root and
 * hands a free-game response to the proxy; the roll reads its target from there, so the response
 * has to be set before the roll is played. The tests then take the place of the animation
 * callbacks by calling the turn method themselves, and step the scene so that the roll's routine
 * can go on to the landing.
 */
#include "titles/lamp_ring/zazer/ZazerChangeReels.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Symbol.h"
#include "titles/lamp_ring/zazer/ZazerFeaturePlayers.h"

namespace {

using namespace SlotModule;

// The controller has a single looping state with no transitions or state behaviours, so triggers
// are accepted but change no state. No turn therefore comes from an animation loop; turns happen
// only when a test calls SymbolRollSetAll.
constexpr const char* kZazerTestReelController = R"({"name": "ChangeReel",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}, {"name": "StartSpin", "type": "Trigger"},
                 {"name": "StopSpin", "type": "Trigger"}, {"name": "Show1", "type": "Trigger"},
                 {"name": "Show2", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})";

// Shared scene for the tests. Build has to run first in each, because it sets the proxy and roll
// pointers; tests that need no change reel pass 0 cells and use the roll's object as a host for
// other components.
class ZazerChangeReelTest : public slot_test::SlotCoreFixture {
  protected:
    // `cells` marked cells under the roll's effect root, each cell → holder → reel with four slots.
    void Build(int cells) {
        BuildMachine([&](platform::Scene& s, SlotsMachine*) {
            proxy = s.CreateObject("Game")->AddComponent<GameProxy>();
            platform::SceneObject* rollObject = s.CreateObject("ReSpin");
            roll = rollObject->AddComponent<SlotModule::Zazer::ReSpin>();
            platform::SceneObject* root = s.CreateObject("EffectRoot");
            roll->_EffectRoot = root->transform();
            auto controller = platform::AnimatorController::FromJsonText(kZazerTestReelController);
            for (int c = 0; c < cells; ++c) {
                // The depth matters: IsLead looks at the reel's grandparent among its siblings, so
                // the holder level must stay for Cell0 to be found as the first child of the
                // effect root.
                platform::SceneObject* reelObject =
                    root->CreateChild("Cell" + std::to_string(c))->CreateChild("Holder")->CreateChild("Reel");
                reelObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
                for (int v = 0; v < 4; ++v)
                    reelObject->CreateChild("Slot" + std::to_string(v))->AddComponent<SlotModule_Symbol>();
                // The reel component is added last, after the animator and the four slots, so that
                // they exist when it wakes. The tests read _Animator and _Symbols without
                // assigning them.
                reels.push_back(reelObject->AddComponent<Zazer_SlotModule_Reel>());
            }
        });
        Step();
    }
    // A free spin whose entry marks the cells `marked` (reel-major) showing `symbol`.
    void FreeSpin(const std::vector<int>& marked, int32_t symbol) {
        auto r = std::make_shared<SlotModule_SlotsResponse>();
        r->SCRIPT_DATA_ST.resize(1);
        r->SCRIPT_DATA_ST[0].scheme = std::vector<int32_t>(15, 1);
        // Unmarked cells show 2, which differs from the targets the landing test uses, so reading
        // an unmarked cell would land the reels on the wrong symbol.
        r->SCRIPT_DATA_ST[0].symbol = std::vector<int32_t>(15, 2);
        // The flag is ORed into the base value, so a marked cell holds 33 and the rest stay 1.
        // With cells 4, 7 and 11 marked, cell 4 is the first marked one and gives the target.
        for (int cell : marked) {
            (*r->SCRIPT_DATA_ST[0].scheme)[cell] |= 32;
            (*r->SCRIPT_DATA_ST[0].symbol)[cell] = symbol;
        }
        proxy->SlotModule_FreeGameResponse(r);
    }
    // These pointers do not own anything; the scene holds the objects. Build replaces proxy and
    // roll but only appends to reels.
    GameProxy* proxy = nullptr;
    SlotModule::Zazer::ReSpin* roll = nullptr;
    std::vector<Zazer_SlotModule_Reel*> reels;
};

TEST_F(ZazerChangeReelTest, TurnsNeverRepeatAndTheLastTurnNeverShowsTheTarget) {
    Build(1);
    struct Case {
        const char* name;
        int32_t rollTimes, target, previous;
        std::set<int32_t> lastTurn;  // what the last turn may show
    };
    // The candidates are 4 to 7 without the previous symbol and, on the last turn, without the
    // target. For target 5 after 7 this leaves 4 and 6; target 9 is not a candidate, so only the 7
    // drops out.
    const Case cases[] = {
        {"one turn: neither 7 (the start) nor the target", 1, 5, 7, {4, 6}},
        {"target 5 after a 6", 2, 5, 6, {4, 7}},
        {"a target outside 4..7 is never taken out", 1, 9, 7, {4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int32_t> seen;
        // Many draws are needed because the set must match exactly: a forbidden symbol must not
        // turn up, and each permitted one must turn up at least once.
        for (int i = 0; i < 200; ++i) {
            roll->RollTimes = c.rollTimes;
            // One below RollTimes makes the coming call the last turn. The fields are set again
            // for every draw because the call overwrites PreviousRank.
            roll->RollCount = c.rollTimes - 1;
            roll->TempRank = c.target;
            roll->PreviousRank = c.previous;
            roll->SymbolRollSetAll();
            seen.insert(roll->RecordRank);
            EXPECT_EQ(roll->PreviousRank, roll->RecordRank);
        }
        EXPECT_EQ(seen, c.lastTurn);
    }
    // a middle turn shows any candidate but the previous one
    std::set<int32_t> middle;
    // Count 1 of 5 is not the last turn. TempRank still holds 9 from the last case, so only the
    // ban on repeating 4 narrows the choice.
    for (int i = 0; i < 200; ++i) {
        roll->RollTimes = 5;
        roll->RollCount = 1;
        roll->PreviousRank = 4;
        roll->SymbolRollSetAll();
        middle.insert(roll->PreviousRank);
    }
    EXPECT_EQ(middle, (std::set<int32_t>{5, 6, 7}));
}

TEST_F(ZazerChangeReelTest, EveryChangeReelLandsOnTheServersSymbolAfterTheTurns) {
    // One target lies among the candidates 4 to 7 and one outside them, so landing must work for a
    // symbol that no turn can show.
    for (int32_t target : {5, 13}) {  // 13 stands for the Queen
        SCOPED_TRACE(target);
        // Build appends, so without this the second pass would still find the first pass's reels
        // at the front, and reels[0] would point into the earlier scene.
        reels.clear();
        Build(3);
        roll->RollTimes = 4;
        FreeSpin({4, 7, 11}, target);
        bool spinningAtStop = false;
        // The listener records the spin state at the moment of the event; after the next step the
        // reels have already landed and the order could no longer be seen.
        roll->_OnStop.AddListener([&](const auto& r) {
            spinningAtStop = reels[0]->IsSpin();
            EXPECT_EQ(r, proxy->SlotModule_FreeGameResponse());
        });
        roll->Play();
        Step();
        for (auto* r : reels) EXPECT_TRUE(r->IsSpin());
        // Four calls match RollTimes, standing in for four loops of the lead reel. The step after
        // them lets the waiting routine see that the turns are done and land, well before
        // _RollWaitLimit could end the wait.
        for (int t = 0; t < 4; ++t) {
            roll->SymbolRollSetAll();
            // every reel shows the same symbol in step
            for (auto* r : reels) EXPECT_EQ(r->_Symbols[2]->Rank(), reels[0]->_Symbols[2]->Rank());
        }
        Step();
        EXPECT_TRUE(spinningAtStop);  // the stop is told before the reels land
        for (auto* r : reels) {
            EXPECT_FALSE(r->IsSpin());
            EXPECT_EQ(r->_Symbols[1]->Rank(), ReelTool::TransFormToSymbolRank(target));
            const bool nearAbove = r->_Symbols[0]->Rank() == ReelTool::TransFormToSymbolRank(roll->RecordRank);
            const bool nearBelow = r->_Symbols[2]->Rank() == ReelTool::TransFormToSymbolRank(roll->RecordRank);
            EXPECT_TRUE(nearAbove || nearBelow);
        }
        // The count is back at 0 for the next roll, while TempRank keeps the target that was
        // landed on.
        EXPECT_EQ(roll->RollCount, 0);
        EXPECT_EQ(roll->TempRank, target);
        EXPECT_EQ(roll->BGMTrigger, target == 13);
        EXPECT_TRUE(reels[0]->IsLead());
        EXPECT_FALSE(reels[1]->IsLead());
    }
}

TEST_F(ZazerChangeReelTest, SpeedStepsDownByTheThresholds) {
    Build(1);
    Zazer_SlotModule_Reel* reel = reels[0];
    reel->SlowdownValve = {3, 6, 9, 12};
    // Counted by the calls made before, 0 to 3 give 2, so the first threshold itself is still
    // included. The later steps end just before theirs: 4 and 5 give 1.5, 6 to 8 give 1.1, 9 to 11
    // give 0.7.
    const float expected[] = {2, 2, 2, 2, 1.5f, 1.5f, 1.1f, 1.1f, 1.1f, 0.7f, 0.7f, 0.7f};
    for (size_t call = 0; call < 12; ++call) {
        reel->Slowdown();
        EXPECT_FLOAT_EQ(reel->_Animator->GetFloat("Boost"), expected[call]) << "call " << call + 1;
    }
    // No step uses 0.3, so reading it back shows that the thirteenth call wrote nothing.
    reel->_Animator->SetFloat("Boost", 0.3f);
    reel->Slowdown();
    EXPECT_FLOAT_EQ(reel->_Animator->GetFloat("Boost"), 0.3f);  // past the table: unchanged
}

TEST_F(ZazerChangeReelTest, TheHandOverMovesTheFeatureToTheSecondEntryAndMarksItsTriggerCells) {
    Build(0);
    auto* handOver = roll->sceneObject()->AddComponent<SlotModule::Zazer::ZazerAndRirizuRozuChangeResponse>();
    int passed = 0;
    handOver->_OnStop.AddListener([&](const auto&) { ++passed; });
    auto spin = std::make_shared<SlotModule_SlotsResponse>();
    spin->SCRIPT_DATA_ST.resize(2);
    FEATURE_GAME_DATA_ST e0;
    e0.times = 3;
    e0.featureIdx = 1;
    e0.pos = std::vector<int32_t>{0, 6, 12};  // row-major
    e0.rank = std::vector<int32_t>{11, 11, 11};
    spin->SCRIPT_DATA_ST[0].prize.featureGame = std::vector<FEATURE_GAME_DATA_ST>{e0};
    // the wrong entry changes nothing
    spin->DllIndex = 1;
    handOver->TablePlay(spin);
    EXPECT_FALSE(spin->SCRIPT_DATA_ST[1].prize.featureGame);
    spin->DllIndex = 0;
    handOver->TablePlay(spin);
    const auto& first = (*spin->SCRIPT_DATA_ST[0].prize.featureGame)[0];
    const auto& second = (*spin->SCRIPT_DATA_ST[1].prize.featureGame)[0];
    // The rounds move rather than being copied: 3 goes to the second entry and the first drops to
    // 0. The second entry's positions are zeros of the same length until WinPlay fills them in.
    EXPECT_EQ(first.times, 0);
    EXPECT_EQ(first.pos, e0.pos);
    EXPECT_EQ(first.featureIdx, 1);
    EXPECT_EQ(second.times, 3);
    EXPECT_EQ(second.pos, (std::vector<int32_t>{0, 0, 0}));
    spin->FeatureGameResult.resize(1);
    handOver->WinPlay(spin);  // entry 0 shown: nothing
    EXPECT_TRUE(spin->FeatureGameResult[0].Position.empty());
    spin->DllIndex = 1;
    handOver->WinPlay(spin);
    EXPECT_EQ((*spin->SCRIPT_DATA_ST[1].prize.featureGame)[0].pos, e0.pos);
    // Positions turn from row-major over five columns to reel-major over three rows. Cell 6 is row
    // 1, column 1 and becomes 1 * 3 + 1 = 4; cell 12 is row 2, column 2 and becomes 8.
    EXPECT_EQ(spin->FeatureGameResult[0].Position, (std::vector<int32_t>{0, 4, 8}));  // reel-major
    EXPECT_EQ(spin->FeatureGameResult[0].LineSymbolRanks,
              std::vector<SlotModule_SymbolRank>(3, ReelTool::TransFormToSymbolRank(11)));
    // a one-entry result passes unchanged
    auto single = std::make_shared<SlotModule_SlotsResponse>();
    single->SCRIPT_DATA_ST.resize(1);
    single->SCRIPT_DATA_ST[0].prize.featureGame = std::vector<FEATURE_GAME_DATA_ST>{e0};
    handOver->TablePlay(single);
    EXPECT_EQ((*single->SCRIPT_DATA_ST[0].prize.featureGame)[0].times, 3);
    // Three TablePlay and two WinPlay calls: each tells _OnStop once, even when it changes
    // nothing, so the flow that waits for it can go on.
    EXPECT_EQ(passed, 5);
}

TEST_F(ZazerChangeReelTest, TheHintFollowsTheSecondEntrysFlagAsNumberOrText) {
    Build(0);
    auto* hint = roll->sceneObject()->AddComponent<::Zazer::DragonPlayer>();
    struct Case {
        const char* name;
        platform::Json flag;
        bool shows;
    };
    const Case cases[] = {{"0", 0, false},
                          {"1", 1, true},
                          {"2 as text", "2", true},
                          {"0 as text", "0", false},
                          {"missing", nullptr, false},
                          // beyond 64 bits: no flag, never a cast
                          {"1e300", platform::Json::parse("1e300"), false},
                          {"2^63", platform::Json::parse("9223372036854775808"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SCRIPT_DATA_ST> entries(2);
        // A null flag means the key is left out altogether, which is how the missing case is made.
        if (!c.flag.is_null()) entries[1].sp["hint_flag"] = c.flag;
        hint->ScriptST(entries);
        EXPECT_EQ(hint->HintFlag() >= 1, c.shows);
        int passes = 0, stops = 0;
        // The same player serves every case, and the listeners capture the counters by reference.
        // Left in place, an old listener would write to counters of an iteration that has ended.
        hint->_OnPass.RemoveAllListeners();
        hint->_OnStop.RemoveAllListeners();
        hint->_OnPass.AddListener([&] { ++passes; });
        hint->_OnStop.AddListener([&] { ++stops; });
        hint->Play();
        Step();
        // without a pooled effect the hint is logged and ends at once
        EXPECT_EQ(passes, c.shows ? 0 : 1);
        EXPECT_EQ(stops, c.shows ? 1 : 0);
        ClearLog();
    }
    hint->ScriptST({});
    EXPECT_EQ(hint->HintFlag(), 0);  // fewer than two entries: passed
}

TEST_F(ZazerChangeReelTest, LineCallsTakeTurnsAndFeatureCallsCountFromOne) {
    Build(0);
    platform::SceneObject* o = platform::SceneObject::Create("Sounds");
    auto* source = o->AddComponent<platform::AudioSource>();
    auto* lines = o->AddComponent<SlotModule::LineTurnAudios>();
    auto* feature = o->AddComponent<::Zazer::PlayEffectAudio>();
    lines->AudioSource = source;
    feature->_audio = source;
    for (const char* name : {"A", "B"}) {
        lines->LineAudioClip.push_back(std::make_shared<platform::AudioClip>(name, 0.1f, 44100, 1));
        feature->_audionClip.push_back(std::make_shared<platform::AudioClip>(std::string("F") + name, 0.1f, 44100, 1));
    }
    auto spin = std::make_shared<SlotModule_SlotsResponse>();
    // The response is shared, so the lines added to it below reach the player without setting it
    // again.
    proxy->SlotModule_Response(spin);
    platform::AudioLog::Clear();
    // a result without lines leaves the turn where it is
    lines->Play();
    spin->LinePayResults.resize(2);
    // Two clips for three plays give A, B, A; after the reset the fourth starts at A again. Had
    // the silent play before them advanced the turn, the log would begin with B.
    for (int k = 0; k < 3; ++k) lines->Play();
    lines->ResetLineCount();
    lines->Play();
    EXPECT_EQ(platform::AudioLog::ClipsStarted(), (std::vector<std::string>{"A", "B", "A", "A"}));
    platform::AudioLog::Clear();
    // Index 1 plays the first clip and 2 the second; 0 and 3 fall outside the two clips and start
    // no sound.
    for (int index : {1, 2, 0, 3}) feature->PlayAudio(index);
    EXPECT_EQ(platform::AudioLog::ClipsStarted(), (std::vector<std::string>{"FA", "FB"}));
}

}  // namespace
