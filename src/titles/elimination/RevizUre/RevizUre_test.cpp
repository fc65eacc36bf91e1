/*
 * Runs the combo display and the falling-symbol machine in small hand-built scenes, with no server
 * and no real animation. Two fixtures build the objects; each test feeds them made-up spin
 * responses, then checks the fields and the events raised. Listeners gather events into locals of
 * the test, so what is expected is often an order or a number of calls. Work that runs as a
 * routine needs Step or Advance between the call and the check. The animations here have one
 * looping state, so the tests report a copy's begin and end themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/Json.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "titles/elimination/RevizUre/RevizUreComboPlayer.h"
#include "titles/elimination/RevizUre/RevizUreDisplay.h"
#include "titles/elimination/RevizUre/RevizUreSameMachine.h"
#include "titles/small/SmallPresentation.h"

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using SlotModule::SlotModule_SymbolRank;

// Makes a response whose current entry carries the keys of `sp`. The entry is pushed dllIndex + 1
// times so that DllIndex is a valid position in the list: with dllIndex 1 there are two equal
// entries and the second is current.
Response RevizUreTestEntry(const platform::Json& sp, int32_t dllIndex = 0) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SCRIPT_DATA_ST entry;
    for (auto it = sp.begin(); it != sp.end(); ++it) entry.sp[it.key()] = it.value();
    for (int32_t i = 0; i <= dllIndex; ++i) r->SCRIPT_DATA_ST.push_back(entry);
    r->DllIndex = dllIndex;
    return r;
}

// One controller serves bars and falling copies alike, so it declares the parameters of both.
// "Index" has to be among them, because the machine tests read a copy's fall distance back from
// it.
std::shared_ptr<platform::AnimatorController> RevizUreTestStates() {
    return platform::AnimatorController::FromJsonText(R"({"parameters": [
        {"name": "Index", "type": "Int"}, {"name": "Boost", "type": "Float"}, {"name": "combo", "type": "Int"},
        {"name": "Fall", "type": "Trigger"}],
        "layers": [{"states": [{"name": "A", "loop": true}]}]})");
}

// A combo player with three level bars, eight list views and two collectors, all children of one
// object. Tests within it depend on these sizes.
class RevizUreComboTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            engine = s.CreateObject("Engine")->AddComponent<RandEngineProxy>();
            engine->_GameSlotType = SlotModule::SlotType::MainGame;
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            auto* root = s.CreateObject("Combo");
            // Created as Level2, Level1, Level0, since the player takes the bars in reverse child
            // order and must end with bar 0 first.
            for (int i = 3; i-- > 0;) {
                auto* o = platform::SceneObject::Create("Level" + std::to_string(i), root->transform());
                o->AddComponent<platform::Animator>()->setRuntimeAnimatorController(RevizUreTestStates());
                o->AddComponent<RevizUreLevelItem>()->_index = i;
            }
            for (int i = 0; i < 8; ++i)
                platform::SceneObject::Create("View" + std::to_string(i), root->transform())
                    ->AddComponent<RevizUreComboItem>();
            for (SlotModule_SymbolRank rank : {SlotModule_SymbolRank::ScatterA, SlotModule_SymbolRank::ScatterB})
                platform::SceneObject::Create("Collector", root->transform())
                    ->AddComponent<RevizUreCollectItem>()
                    ->_targetRank = rank;
            // The player comes after its children, and Collect after the two arrays, so that
            // everything it gathers and hands out already exists.
            combo = root->AddComponent<RevizUreComboPlayer>();
            combo->_multiArray = {2, 3, 5};
            // Unequal limits, 10 and 6, so that a full count has to be judged for each collector
            // by its own entry.
            combo->_collectArray = {{SlotModule_SymbolRank::ScatterA, 10, ""},
                                    {SlotModule_SymbolRank::ScatterB, 6, ""}};
            combo->Collect();
        });
        Step();
    }

    // Searches by the bar's own index, not by its place in the list, so the checks hold whatever
    // the list order is. An index outside 0 to 2 gives nullptr, which the callers do not expect.
    RevizUreLevelItem* Bar(int index) const {
        for (const auto& bar : combo->_levelItems)
            if (bar->ItemIndex() == index) return bar.get();
        return nullptr;
    }

    // Borrowed pointers: the objects belong to the loaded scene.
    RandEngineProxy* engine = nullptr;
    GameProxy* game = nullptr;
    RevizUreComboPlayer* combo = nullptr;
};

TEST_F(RevizUreComboTest, TheComboCountFillsTheLevelBars) {
    struct Case {
        int32_t combo;
        int32_t level;
        std::vector<int32_t> bars;  // the "combo" of bars 0, 1, 2 (-1: left as it was)
    };
    // A bar holds five combos. 12 fills bars 0 and 1 and leaves 2 for bar 2; 10 fills two bars and
    // puts 0 in the third, still level 2. The cases share one player and their order matters: at
    // 3, bar 1 still shows the 5 and bar 2 the 0 of the case before.
    const std::vector<Case> cases = {
        {12, 2, {5, 5, 2}}, {10, 2, {5, 5, 0}}, {3, 0, {3, 5, 0}},  // bars above the level keep their state
    };
    ASSERT_EQ(combo->_levelItems.size(), 3u);
    EXPECT_EQ(combo->_levelItems[0]->ItemIndex(), 0);  // reverse child order
    EXPECT_EQ(combo->_levelItems[2]->_multi, 5);
    int maxes = 0;
    // Counts how often bar 0 becomes full: in the first case only, as the last case takes it down
    // to 3.
    Bar(0)->_OnMax.AddListener([&] { ++maxes; });
    for (const Case& c : cases) {
        combo->Play(RevizUreTestEntry({{"combo_times", c.combo}}));
        EXPECT_EQ(combo->Level(), c.level) << c.combo;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Bar(i)->_combo, c.bars[i]) << c.combo << " bar " << i;
    }
    EXPECT_EQ(maxes, 1);  // bar 0 already held 5 the second time
}

TEST_F(RevizUreComboTest, TheSameCountRaisesTheComboOnceAndItsEffectEachTime) {
    std::vector<int32_t> combos, effects, multis;
    combo->_OnCombo.AddListener([&](int32_t v) { combos.push_back(v); });
    combo->_OnComboEffect.AddListener([&](int32_t v) { effects.push_back(v); });
    combo->_OnMulti.AddListener([&](int32_t v) { multis.push_back(v); });
    combo->Play(RevizUreTestEntry({{"combo_times", 4}, {"multiplier", 2}}));
    // The same count again, without a multiplier: the effect is raised a second time, the combo
    // event is not, and the multiplier stays at 2.
    combo->Play(RevizUreTestEntry({{"combo_times", 4}}));
    combo->Play(RevizUreTestEntry({{"combo_times", "x"}}));  // not a number: nothing
    EXPECT_EQ(combos, (std::vector<int32_t>{4}));
    EXPECT_EQ(effects, (std::vector<int32_t>{4, 4}));
    EXPECT_EQ(multis, (std::vector<int32_t>{2}));
    EXPECT_EQ(combo->Multi(), 2);
}

TEST_F(RevizUreComboTest, TheListKeepsTheEightLatestWinsWithWholeSixtyFourBitAmounts) {
    auto r = RevizUreTestEntry({});
    for (int i = 0; i < 9; ++i) {
        SlotModule::SlotModule_LinePayResult line;
        line.Rank = SlotModule_SymbolRank::Two;
        // 255 marks an unused place, so this line has three cells.
        line.Position = {0, 5, 255, 10, 255};
        // Only the ninth prize is larger than 32 bits can hold. The half in both prizes shows
        // where fractions go: the list keeps 37, while the win event still carries 37.5.
        line.Prize = i == 8 ? 5000000000.5 : 37.5;
        r->LinePayResults.push_back(line);
    }
    // PayResult(i) gets only an index, so the response that holds the lines must be with the game
    // proxy first.
    game->SlotModule_Response(r);
    std::vector<double> wins;
    combo->_OnWin.AddListener([&](double v) { wins.push_back(v); });
    for (int i = 0; i < 9; ++i) combo->PayResult(i);
    ASSERT_EQ(combo->lineResultData.size(), 8u);
    // Nine wins went into a list of eight, so key 0 was dropped and keys 1 to 8 remain.
    EXPECT_EQ(combo->lineResultData.front().key, 1);
    EXPECT_EQ(combo->lineResultData.front().win, 37);
    EXPECT_EQ(combo->lineResultData.front().count, 3);  // the fillers do not count
    EXPECT_EQ(combo->lineResultData.back().win, 5000000000LL);
    EXPECT_EQ(wins.front(), 37.5);
    EXPECT_EQ(combo->_comboItems[7]->_Result.win, 5000000000LL);

    // the step's wins after one of them was shown one by one: each appears once
    combo->Init();
    combo->PayResult(1);
    // Entry 1 is in the list already, so the order becomes 1, 0, 2, 3 up to 8: nine entries, of
    // which the oldest, 1, is dropped. Had 1 been added again after 0, there would be ten, two
    // would be dropped, and the second 1 would still be found below.
    combo->PayResult(r);
    // The step's wins enter the list over time, so it is read only after five seconds.
    Advance(5.0);
    EXPECT_EQ(combo->lineResultData.size(), 8u);
    int ones = 0;
    for (const auto& e : combo->lineResultData) ones += e.key == 1 ? 1 : 0;
    EXPECT_EQ(ones, 0);  // the oldest were dropped; entry 1 was never added twice
    EXPECT_EQ(combo->lineResultData.back().key, 8);
}

TEST_F(RevizUreComboTest, ACountBeyondThirtyTwoBitsIsNoCount) {
    std::vector<int32_t> combos, multis;
    combo->_OnCombo.AddListener([&](int32_t v) { combos.push_back(v); });
    combo->_OnMulti.AddListener([&](int32_t v) { multis.push_back(v); });
    // A starting count that differs from the 1 sent below, so a list taken over in part would
    // show.
    combo->_collectItems[0]->Count(5);
    // 3000000000 is past the 32-bit limit of 2147483647 but fits 64 bits; the last value is 2 to
    // the power 63, one more than a signed 64-bit number holds. The values in between are written
    // with exponents, one of them negative.
    for (const char* v : {"3000000000", "1e12", "1e300", "-1e300", "9223372036854775808"}) {
        SCOPED_TRACE(v);
        const platform::Json n = platform::Json::parse(v);
        combo->Play(RevizUreTestEntry({{"combo_times", n}, {"multiplier", n}}));
        // a collector list with such a count is refused whole: the counts stay
        combo->Play(RevizUreTestEntry({{"cur_scatter_count", platform::Json::array({1, n})}}));
        EXPECT_EQ(combo->_collectItems[0]->Count(), 5);
    }
    EXPECT_TRUE(combos.empty());
    EXPECT_TRUE(multis.empty());
}

TEST_F(RevizUreComboTest, CollectorCountsAndTheReconnect) {
    struct Case {
        const char* name;
        const char* lastRoll;
        std::vector<int32_t> counts;
    };
    // The counts come from the last script entry, as the first case shows with an empty entry
    // before it. In the "full" case 10 and 6 reach the limits of their collectors, so both go back
    // to 0. A roll with missing or misshapen parts must be passed over without a failure.
    const std::vector<Case> cases = {
        {"restored",
         R"({"symbolRecord": {"mg": {"script": [{"sp": {}}, {"sp": {"cur_scatter_count": [4, 2]}}]}}})",
         {4, 2}},
        // a full collector starts over
        {"full", R"({"symbolRecord": {"mg": {"script": [{"sp": {"cur_scatter_count": [10, 6]}}]}}})", {0, 0}},
        {"shorter than the collectors",
         R"({"symbolRecord": {"mg": {"script": [{"sp": {"cur_scatter_count": [7]}}]}}})",
         {0, 0}},
        {"sp no object", R"({"symbolRecord": {"mg": {"script": [{"sp": 3}]}}})", {0, 0}},
        {"empty script", R"({"symbolRecord": {"mg": {"script": []}}})", {0, 0}},
        {"no level", R"({"symbolRecord": 4})", {0, 0}},
    };
    for (const Case& c : cases) {
        // The cases share the collectors, so a restored count must not carry over into the next
        // case.
        for (const auto& item : combo->_collectItems) item->Count(0);
        combo->ReconnectInitial(platform::Json::parse(c.lastRoll));
        for (size_t i = 0; i < c.counts.size(); ++i) EXPECT_EQ(combo->_collectItems[i]->Count(), c.counts[i]) << c.name;
    }
    // outside a feature the combo state stays; inside one it comes back without the bars' effects
    const char* comboRoll = R"({"symbolRecord": {"mg": {"script": [{"sp": {"combo_times": 7, "multiplier": 3}}]}}})";
    combo->ReconnectInitial(platform::Json::parse(comboRoll));
    EXPECT_EQ(combo->Combo(), 0);
    auto r = RevizUreTestEntry({});
    // The feature state is read from the response held by the game proxy, so the same roll that
    // changed nothing above now restores the combo and the multiplier.
    r->IsInFeatureGamePlayerState = true;
    game->SlotModule_Response(r);
    combo->ReconnectInitial(platform::Json::parse(comboRoll));
    EXPECT_EQ(combo->Combo(), 7);
    EXPECT_EQ(combo->Multi(), 3);
    // -1 is the value of a bar that was never set: the restore did not go through the bars.
    EXPECT_EQ(Bar(0)->_combo, -1);

    // a step's list shorter than the collectors leaves their counts
    combo->_collectItems[0]->Count(5);
    // One count for two collectors is refused, so the first keeps its 5 instead of taking the 1.
    // The list of two after it is accepted.
    combo->Play(RevizUreTestEntry({{"cur_scatter_count", platform::Json::array({1})}}));
    EXPECT_EQ(combo->_collectItems[0]->Count(), 5);
    combo->Play(RevizUreTestEntry({{"cur_scatter_count", platform::Json::array({1, 2})}}));
    EXPECT_EQ(combo->_collectItems[1]->Count(), 2);
}

// The machine with five reels of five spawn points and a pool of falling copies.
class RevizUreMachineTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            auto* poolObject = s.CreateObject("EffectPool");
            poolObject->AddComponent<EffectPool>();
            auto states = RevizUreTestStates();
            // The template's name has to equal the default _symbolName of the machine and the
            // reels, as neither is given another name here.
            scenes::AddPoolTemplate(poolObject->transform(), "RevizUreSymbol", [states](platform::SceneObject& root) {
                root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(states);
                root.AddComponent<ReelAnimation>();
                // The view sits on a child and points to the animator on the root; IndexOf follows
                // that pointer.
                root.CreateChild("View")->AddComponent<RevizUreSameSymbol>()->animator =
                    root.GetComponent<platform::Animator>();
            });
            auto* root = s.CreateObject("Machine");
            for (int r = 0; r < 5; ++r) {
                auto* reel = platform::SceneObject::Create("Reel" + std::to_string(r), root->transform());
                for (int k = 0; k < 5; ++k)
                    platform::SceneObject::Create("Root" + std::to_string(k), reel->transform());
                // Added once the spawn points exist. The reel lists them last child first, so its
                // _roots[0] is Root4.
                reel->AddComponent<RevizUreSameReel>();
            }
            hints = s.CreateObject("Hints")->AddComponent<ReelStopEventManager>();
            hints->_scatterData = {ScatterData{SlotModule_SymbolRank::ScatterA, {}, 3, 0}};
            machine = root->AddComponent<RevizUreSameMachine>();
            // Set before the first step, so that the machine's hint ranks can come from this
            // manager's scatter data.
            machine->_ReelStopEventManager = hints;
        });
        Step();
    }

    // A full window of 25 cells, numbered reel by reel: cell 11 is reel 2, row 1.
    static Response Board(int32_t dllIndex) {
        auto r = RevizUreTestEntry({}, dllIndex);
        // Each rank is a single bit, from 1 << 2 to 1 << 11, repeating after ten cells. The five
        // cells of a reel therefore all differ, and a copy showing the wrong cell of its reel is
        // noticed.
        for (int c = 0; c < 25; ++c)
            r->WindowSymbolAndAttachementRanks.push_back({static_cast<SlotModule_SymbolRank>(1 << (c % 10 + 2)), {}});
        return r;
    }

    // The number of cells a copy was told to fall, or -1 when it has no view or no animator.
    static int32_t IndexOf(const Effect* e) {
        auto* symbol = e->sceneObject()->GetComponentInChildren<RevizUreSameSymbol>(true);
        return symbol && symbol->animator ? symbol->animator->GetInteger("Index") : -1;
    }

    ReelStopEventManager* hints = nullptr;
    RevizUreSameMachine* machine = nullptr;
};

TEST_F(RevizUreMachineTest, TheEmptiedCellsOfAReelDropInAndTheRestFall) {
    ASSERT_EQ(machine->_reels.size(), 5u);
    ASSERT_EQ(machine->HintRankArray(), (std::vector<SlotModule_SymbolRank>{SlotModule_SymbolRank::ScatterA}));
    // rows 1 and 3 of reel 2 (cells 11 and 13) vanished; the staying cells 10, 12 and 14 have copies
    machine->_fallIndexList = {0, 0, 2, 0, 0};
    EffectPool* pool = EffectPool::Instance();
    // Stands in for a vanish step: the index list and the effect list are parallel, so each cell
    // and its copy are added together.
    for (int32_t cell : {10, 12, 14}) {
        machine->_surviveIndexList.push_back(cell);
        machine->_surviveEffectList.emplace_back(
            pool->GetEffect("RevizUreSymbol", platform::Vector3{}, platform::Quaternion::identity(), nullptr));
    }
    // Entry 1, because the entry equal to _continueIndex, here 0, would skip the fall.
    auto next = Board(1);
    next->WindowSymbolAndAttachementRanks[11].Rank = SlotModule_SymbolRank::ScatterA;
    std::vector<std::pair<int32_t, SlotModule_SymbolRank>> hinted;
    hints->_OnHint.AddListener([&](int32_t n, SlotModule_SymbolRank rank) { hinted.emplace_back(n, rank); });
    int stops = 0, falls = 0;
    machine->_OnStop.AddListener([&](const Response&) { ++stops; });
    machine->_OnFallDown.AddListener([&] { ++falls; });
    machine->Play(next);
    Step();

    const auto& dropped = machine->_reels[2]->_Symbols;
    ASSERT_EQ(dropped.size(), 2u);
    auto rankOf = [](const Effect* e) {
        return e->sceneObject()->GetComponentInChildren<RevizUreSameSymbol>(true)->Rank();
    };
    EXPECT_EQ(dropped[0]->transform()->parent(), machine->_reels[2]->_roots[0].get());
    EXPECT_EQ(rankOf(dropped[0].get()), SlotModule_SymbolRank::ScatterA);  // cell 11, the lowest new one
    EXPECT_EQ(rankOf(dropped[1].get()), next->WindowSymbolAndAttachementRanks[10].Rank);
    // Two cells enter the reel, so both new copies fall two cells, whichever row they end on.
    EXPECT_EQ(IndexOf(dropped[0].get()), 2);
    EXPECT_EQ(IndexOf(dropped[1].get()), 2);
    for (size_t r : {0u, 1u, 3u, 4u}) EXPECT_TRUE(machine->_reels[r]->_Symbols.empty()) << r;
    // The three staying copies settle on the lowest rows, 2, 3 and 4. Cell 10 goes from row 0 to
    // 2, cell 12 from row 2 to 3, and cell 14 is on row 4 already.
    EXPECT_EQ(IndexOf(machine->_surviveEffectList[0].get()), 2);  // cell 10
    EXPECT_EQ(IndexOf(machine->_surviveEffectList[1].get()), 1);  // cell 12
    EXPECT_EQ(IndexOf(machine->_surviveEffectList[2].get()), 0);  // cell 14
    // Two new copies and three staying ones; the fall is over when all five have ended.
    EXPECT_EQ(machine->EffectCount(), 5);

    // every copy lands: the scatter hints, each landing sounds, the fall ends
    for (const auto& e : dropped) e->sceneObject()->SendMessage("Begin"), e->sceneObject()->SendMessage("End");
    for (const auto& e : machine->_surviveEffectList)
        e->sceneObject()->SendMessage("Begin"), e->sceneObject()->SendMessage("End");
    Step(2);
    EXPECT_EQ(hinted, (std::vector<std::pair<int32_t, SlotModule_SymbolRank>>{{0, SlotModule_SymbolRank::ScatterA}}));
    // Five copies ended, yet the landing sound is expected twice.
    EXPECT_EQ(falls, 2);
    EXPECT_EQ(stops, 1);
}

TEST_F(RevizUreMachineTest, TheContinueEntrySkipsAndAStepWithoutResultsBuildsNothing) {
    std::string raised;
    machine->_OnSkip.AddListener([&](const Response&) { raised += "skip "; });
    machine->_OnStart.AddListener([&](const Response&) { raised += "start "; });
    machine->_OnEliminateStop.AddListener([&](const Response&) { raised += "vanished "; });
    // A reel with an emptied cell, so that the skip is what keeps the reel from dropping a copy.
    machine->_fallIndexList = {0, 0, 1, 0, 0};
    machine->Play(Board(0));
    EXPECT_TRUE(machine->_reels[2]->_Symbols.empty());
    // With neither a bonus nor a winning cell there is nothing to wait for: start and end are both
    // raised within the call, so no Step is needed.
    machine->AllMatchPlay(Board(0));
    EXPECT_EQ(raised, "skip start vanished ");
}

TEST_F(RevizUreMachineTest, AnAllComboBonusBeyondSixtyFourBitsIsNone) {
    for (const char* v : {"1e300", "-1e300", "9223372036854775808"}) {
        SCOPED_TRACE(v);
        auto r = RevizUreTestEntry({{"all_combo_win", platform::Json::parse(v)}});
        std::vector<double> bonuses;
        // The listener of the round before refers to a `bonuses` that no longer exists, so it must
        // go before the event can be raised again.
        machine->_OnAllComboWin.RemoveAllListeners();
        machine->_OnAllComboWin.AddListener([&](double b) { bonuses.push_back(b); });
        machine->AllMatchPlay(r);
        Step(3);
        EXPECT_EQ(r->CurrentScore, 0);
        // Either no bonus event or a single one of 0 is accepted.
        EXPECT_TRUE(bonuses.empty() || bonuses == std::vector<double>{0});
    }
}

TEST_F(RevizUreMachineTest, TheAllComboBonusIsPaidBeforeTheVanish) {
    auto r = RevizUreTestEntry({{"all_combo_win", 500}});
    std::vector<double> bonuses;
    int vanished = 0;
    machine->_OnAllComboWin.AddListener([&](double v) { bonuses.push_back(v); });
    machine->_OnEliminateStop.AddListener([&](const Response&) { ++vanished; });
    // Nothing listens to _OnAllComboStart in this fixture, unlike in the scene, where that event
    // ends the bonus at once. The routine therefore stays in its wait until the test ends it
    // below.
    machine->AllMatchPlay(r);
    Step(3);
    EXPECT_EQ(bonuses, (std::vector<double>{500}));
    EXPECT_EQ(r->CurrentScore, 500);
    EXPECT_EQ(vanished, 0);  // waits for the bonus presentation
    machine->AllComboStopEffect();
    Step(2);
    EXPECT_EQ(vanished, 1);
}

TEST_F(RevizUreMachineTest, FireBandsFramesAndCorners) {
    auto* frames = platform::SceneObject::Create("Frames");
    for (int c = 0; c < 25; ++c)
        platform::SceneObject::Create("Frame" + std::to_string(c), frames->transform())
            ->AddComponent<platform::Image>();
    auto& ui = *frames->AddComponent<RevizUreUIController>();
    ASSERT_EQ(ui._Line.size(), 25u);
    // New objects are active, so the frames are hidden first; otherwise all 25 would count as
    // shown.
    ui.CloseAllLine();
    // 99 and -1 are no cells of the board and must be passed over.
    ui.PayLine({3, 8, 99, -1});
    for (int c = 0; c < 25; ++c) EXPECT_EQ(ui._Line[c]->sceneObject()->activeSelf(), c == 3 || c == 8) << c;
    ui.CloseAllLine();
    EXPECT_FALSE(ui._Line[3]->sceneObject()->activeSelf());

    ui._UIInfos.resize(2);
    ui._UIInfos[0].min = 0;
    ui._UIInfos[0].max = 5;
    ui._UIInfos[0]._interval = 100;
    ui._UIInfos[1].min = 5;
    // A max of -1 leaves the band open at the top, so a combo of 7 belongs to it.
    ui._UIInfos[1].max = -1;
    ui._UIInfos[1]._interval = 0;
    ui._OnFire.resize(1);
    std::string bands;
    int fires = 0;
    ui._UIInfos[0]._invoke.AddListener([&] { bands += "low "; });
    ui._UIInfos[1]._invoke.AddListener([&] { bands += "high "; });
    ui._OnFire[0].AddListener([&] { ++fires; });
    struct Case {
        int32_t combo, draw;
        int fires;
    };
    // The draw is passed in to leave nothing to chance: a spot burns when the draw is below the
    // band's _interval. 99 is below 100 and fires; 0 is not below 0 and does not.
    for (const Case& c : std::vector<Case>{{3, 99, 1}, {7, 0, 0}, {3, 0, 1}}) {
        fires = 0;
        ui.Combo(c.combo);
        ui.PlayWithDraw(0, c.draw);
        EXPECT_EQ(fires, c.fires) << c.combo;
    }
    EXPECT_EQ(bands, "low high low ");

    RevizUrePayLineParameter corners;
    corners.SetSymbolPoint();
    ASSERT_EQ(corners._SymbolToPoint.size(), 25u);
    // The corners form a 6 x 6 grid, numbered reel by reel. Cell 6 is reel 1, row 1, so its first
    // corner is 1 * 6 + 1 = 7; then come 8, and 14 and 13 one grid line further, which goes round
    // the cell. Cell 24 starts at 4 * 6 + 4 = 28 and reaches 35, the last point.
    EXPECT_EQ(corners._SymbolToPoint[6].point, (std::vector<int32_t>{7, 8, 14, 13}));
    EXPECT_EQ(corners._SymbolToPoint[24].point, (std::vector<int32_t>{28, 29, 35, 34}));

    auto* scoreObject = platform::SceneObject::Create("Score");
    auto* score = scoreObject->AddComponent<RevizUreScorePlayer>();
    score->_Transform = scoreObject->transform();
    // A name the pool does have, so that the missing copy is due to the player being off and not
    // to an unknown effect.
    score->EffectName("RevizUreSymbol");
    score->Play(10);  // off: spawns nothing
    EXPECT_EQ(scoreObject->transform()->childCount(), 0);
}

}  // namespace
