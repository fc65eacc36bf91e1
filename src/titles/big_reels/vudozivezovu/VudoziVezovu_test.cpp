/*
 * Runs the four parts of the title on a small test machine: the jackpot player, the hint player,
 * the count plate's controller and the wild's loop effect. The fixture builds the scene and keeps
 * pointers to the two players, and each test then feeds them answers, counts the events they raise
 * and looks at the effects under one root. Both players hold their show open until EndWait is
 * called, so the tests call it themselves and only then expect the end. Time moves only through
 * Step and Advance, which makes the order of checks and steps part of each test.
 */
#include "titles/big_reels/vudozivezovu/VudoziVezovu.h"

#include <gtest/gtest.h>

#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/SlotFlowTestSupport.h"

namespace {

using namespace SlotModule;
using platform::Json;

// Holds what the tests share. The pointers stay null until Build has run, so a test that uses a
// player calls Build first.
class VudoziVezovuTest : public slot_flow_test::SlotFlowFixture {
  protected:
    void Build() {
        // Gives each symbol identity its hit effect's name as its win effect too, so that both
        // names lead to the same effect.
        for (auto& id : parameter->_SymbolIdentities) id._WinEffectName = id._HitEffectName;
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            proxy = s.CreateObject("Game")->AddComponent<GameProxy>();
            platform::SceneObject* o = s.CreateObject("Players");
            mari = o->AddComponent<VudoziVezovu_MariJackpotPlayer>();
            mari->_EffectRoot = s.CreateObject("MariEffects")->transform();
            mari->_slotsMachineParameter = parameter;
            // The jackpot test expects this 0.25 back as the delay of its first pass's effects.
            mari->_DelayTime = 0.25f;
            sp = o->AddComponent<VudoziVezovu_SpPlayer>();
        });
        spin = std::make_shared<SlotModule_SlotsResponse>();
        // The proxy gets this answer while it is still empty. A test may fill it later through
        // `spin`, as the plate test does with its count of 6.
        proxy->SlotModule_Response(spin);
    }
    // The effects playing under `root`.
    std::vector<Effect*> Playing(platform::Transform* root) const {
        std::vector<Effect*> out;
        // Looks at direct children only, and only at an Effect on the child itself; effects deeper
        // in the tree are not counted.
        for (int i = 0; i < root->childCount(); ++i) {
            auto* e = root->GetChild(i)->sceneObject()->GetComponent<Effect>();
            if (e && e->sceneObject()->activeInHierarchy() && e->Status() != EffectStatus::Stop) out.push_back(e);
        }
        return out;
    }
    GameProxy* proxy = nullptr;
    VudoziVezovu_MariJackpotPlayer* mari = nullptr;
    VudoziVezovu_SpPlayer* sp = nullptr;
    std::shared_ptr<SlotModule_SlotsResponse> spin;
};

TEST_F(VudoziVezovuTest, AnAnswerWithoutAJackpotMakesTheJackpotPlayerPass) {
    struct Case {
        const char* name;
        Json answer;
        // When false, Play is expected to raise _OnPass once instead of _OnPlay.
        bool plays;
        bool announces;  // _OnJPType: an amount above 0
    };
    // Announcing and playing are separate: 500 without a gsPrizeType is announced but not played.
    // The top-level values count only when there is no spinData: with spinData as an array, the
    // 500 beside it is expected to be ignored.
    const Case cases[] = {
        {"a jackpot in spinData", Json{{"spinData", {{"gsPrizeType", 1}, {"gsWin", 500}}}}, true, true},
        {"a jackpot at the top", Json{{"gsPrizeType", 2}, {"gsWin", 700}}, true, true},
        {"gsWin 0", Json{{"spinData", {{"gsPrizeType", 1}, {"gsWin", 0}}}}, false, false},
        {"no gsPrizeType", Json{{"spinData", {{"gsWin", 500}}}}, false, true},
        {"spinData no object", Json{{"spinData", Json::array({1})}, {"gsPrizeType", 1}, {"gsWin", 500}}, false, false},
        {"gsWin no number", Json{{"spinData", {{"gsPrizeType", 1}, {"gsWin", Json::object()}}}}, false, false},
    };
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> announced;
        int passes = 0, plays = 0;
        // The listeners capture variables of this loop pass by reference, so their ids are kept
        // and all three are removed before the pass ends. One left behind would write to dead
        // variables in the next case.
        const int a = mari->_OnJPType.AddListener([&](double v) { announced.push_back(v); });
        const int p = mari->_OnPass.AddListener([&](const auto&) { ++passes; });
        const int s = mari->_OnPlay.AddListener([&](const auto&) { ++plays; });
        mari->CheckGsJP(c.answer);
        mari->Play(std::make_shared<SlotModule_BonusResponse>());
        EXPECT_EQ(plays, c.plays ? 1 : 0);
        EXPECT_EQ(passes, c.plays ? 0 : 1);
        EXPECT_EQ(announced.size(), c.announces ? 1u : 0u);
        // the show ends when the scene releases it
        mari->EndWait();
        Advance(3);
        // All cases share one player, so the show has to be over before the next case starts its
        // own.
        EXPECT_FALSE(mari->Running());
        mari->_OnJPType.RemoveListener(a);
        mari->_OnPass.RemoveListener(p);
        mari->_OnPlay.RemoveListener(s);
    }
}

TEST_F(VudoziVezovuTest, TheJackpotPlaysItsPassesWaitsForTheSceneAndIsBookedOnce) {
    Build();
    // Two passes: the first is expected to start its effects with _DelayTime, the second with no
    // delay.
    mari->_PlayEffectTime = 2;
    mari->_specailEffect = true;
    mari->_SpecialDelayTime = 0.5f;
    auto round = std::make_shared<SlotModule_BonusResponse>();
    round->CurrentScore = 300;
    auto& wheel = round->WheelResultData;
    wheel.InnerObj = {SlotModule_SymbolRank::One, SlotModule_SymbolRank::Two, SlotModule_SymbolRank::Three};
    // Two entries, 0 and 2, are not 255, which is why each pass below must show exactly two
    // effects.
    wheel.InnerPos = {0, 255, 2, 255, 255};  // 255: no cell
    std::vector<double> shown;
    int stops = 0, passes = 0;
    mari->_OnEffectStop.AddListener([&](double v) { shown.push_back(v); });
    mari->_OnStop.AddListener([&](const auto&) { ++stops; });
    mari->_OnPass.AddListener([&](const auto&) { ++passes; });
    // 5,000,000,000 is more than 32 bits can hold (4,294,967,295 at most), so the amount has to
    // stay a double all the way into the score.
    mari->CheckGsJP(Json{{"spinData", {{"gsPrizeType", 1}, {"gsWin", 5'000'000'000.0}}}});
    mari->Play(round);
    // the first pass: two effects after the delay; the routine waits for the last one
    auto effects = Playing(mari->_EffectRoot.get());
    ASSERT_EQ(effects.size(), 2u);
    for (auto* e : effects) EXPECT_FLOAT_EQ(e->DelaySecend(), 0.25f);
    // 0.3 is just past the 0.25 delay: the effects have begun, but the amount must not be shown
    // yet.
    Advance(0.3);
    EXPECT_TRUE(shown.empty());
    const double end = platform::Time::time() + 5;
    // Steps until the first effect has delay 0, which marks the second pass. The size is tested
    // before the element is read, so an empty list is never indexed. Any count other than two also
    // ends the loop and fails the ASSERT below, and the limit of 5 keeps a stuck show from looping
    // for ever.
    while (Playing(mari->_EffectRoot.get()).size() == 2 && Playing(mari->_EffectRoot.get())[0]->DelaySecend() > 0 &&
           platform::Time::time() < end)
        Step();
    // the last pass plays at once
    effects = Playing(mari->_EffectRoot.get());
    ASSERT_EQ(effects.size(), 2u);
    for (auto* e : effects) EXPECT_FLOAT_EQ(e->DelaySecend(), 0.0f);
    Advance(2);
    // Comparing the whole list also proves that the amount was shown once, not once per pass.
    EXPECT_EQ(shown, std::vector<double>{5'000'000'000.0});
    EXPECT_EQ(stops, 0) << "the scene has not released the show";
    mari->EndWait();
    Step(2);
    ASSERT_EQ(stops, 1);
    // 300 + 5,000,000,000 = 5,000,000,300: the jackpot is added to the score the round already
    // had.
    EXPECT_EQ(round->CurrentScore, 300 + 5'000'000'000.0);
    // the next round without a new answer: the jackpot is not booked again
    mari->Play(round);
    // Still 1 in total, so the first Play did not pass and the second one did.
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(round->CurrentScore, 300 + 5'000'000'000.0);
}

TEST_F(VudoziVezovuTest, TheHintPlayerHandsOnTheObjectOfAHintAndPassesOtherResults) {
    struct Case {
        const char* name;
        SlotSpDictionary sp;
        bool plays;
        // Compared only when `plays` is true; the 0 of the other cases is not used.
        int32_t obj;
    };
    // The object may come as text: "7" has to arrive as the number 7. A hint without one still
    // plays and hands on -1.
    const Case cases[] = {
        {"a hint with its object", {{"hint", 1}, {"obj", "7"}}, true, 7},
        {"a hint without an object", {{"hint", 1}}, true, -1},
        {"hint 2", {{"hint", 2}, {"obj", 7}}, false, 0},
        {"no hint", {}, false, 0},
    };
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = std::make_shared<SlotModule_SlotsResponse>();
        result->SCRIPT_DATA_ST.resize(1);
        result->SCRIPT_DATA_ST[0].sp = c.sp;
        std::vector<int32_t> objs;
        int stops = 0, passes = 0;
        const int o = sp->_OnObj.AddListener([&](int32_t v) { objs.push_back(v); });
        const int s = sp->_OnStop.AddListener([&](const auto&) { ++stops; });
        const int p = sp->_OnPass.AddListener([&](const auto&) { ++passes; });
        sp->Play(result);
        Step();
        EXPECT_EQ(passes, c.plays ? 0 : 1);
        EXPECT_EQ(objs, c.plays ? std::vector<int32_t>{c.obj} : std::vector<int32_t>{});
        // A playing hint has not stopped yet, because nothing has released it.
        EXPECT_EQ(stops, 0);
        sp->EndWait();
        Step(2);
        // EndWait after a passed result must not raise _OnStop, hence 0 there.
        EXPECT_EQ(stops, c.plays ? 1 : 0);
        sp->_OnObj.RemoveListener(o);
        sp->_OnStop.RemoveListener(s);
        sp->_OnPass.RemoveListener(p);
    }
}

TEST_F(VudoziVezovuTest, TheCountIsTheFirstFeaturesTimesOrOne) {
    // Builds an answer with one result whose feature list is present even when `times` is empty,
    // so that "no list" and "empty list" can be tested apart.
    auto withFeatures = [](std::vector<int32_t> times) {
        auto r = std::make_shared<SlotModule_SlotsResponse>();
        r->SCRIPT_DATA_ST.resize(1);
        auto& features = r->SCRIPT_DATA_ST[0].prize.featureGame.emplace();
        for (int32_t t : times) features.emplace_back().times = t;
        return r;
    };
    // The count falls back to 1 for a null answer, for a default one and for an empty feature
    // list. With {4, 9} the first entry counts, not the sum or the largest. The temporary answers
    // live until the end of the full expression, so the raw pointers stay valid during the calls.
    EXPECT_EQ(VudoziVezovu_ReelBonusController::TimesOf(nullptr), 1);
    EXPECT_EQ(VudoziVezovu_ReelBonusController::TimesOf(std::make_shared<SlotModule_SlotsResponse>().get()), 1);
    EXPECT_EQ(VudoziVezovu_ReelBonusController::TimesOf(withFeatures({}).get()), 1);
    EXPECT_EQ(VudoziVezovu_ReelBonusController::TimesOf(withFeatures({4, 9}).get()), 4);
}

TEST_F(VudoziVezovuTest, OnlyACellHoldingTheBonusSymbolShowsItsCountAndEffects) {
    Build();
    auto* cell = ReelAt(0)->GetWindowSymbols()[0];
    platform::SceneObject* plate = platform::SceneObject::Create("Plate", cell->transform());
    auto* count = platform::SceneObject::Create("Count", plate->transform())->AddComponent<platform::Text>();
    // The controller sits on the very plate it shows and hides, so it must still answer
    // CheckSymbol while its own object is inactive.
    auto* controller = plate->AddComponent<VudoziVezovu_ReelBonusController>();
    controller->_reel = ReelAt(0);
    controller->_reelSymbol = cell;
    controller->_reelSymbolObject = plate;
    controller->_symbolTimesText = count;
    // All effects share one root, so a single Playing call sees those of the plate and of the loop
    // together.
    controller->_effectRoot = controller->_hintEffectRoot = controller->_winEffectRoot = mari->_EffectRoot;
    controller->_timesBonusHintEffectName = "hit1";
    controller->_timesBonusLoopEffectName = "hit2";
    controller->_timesBonusWinEffectName = "hit3";
    controller->_targetSymbol = SlotModule_SymbolRank::Two;
    auto* loop = cell->sceneObject()->AddComponent<VudoziVezovu_BonusLoopEffect>();
    loop->_effectRoot = mari->_EffectRoot;
    loop->_targetRank = SlotModule_SymbolRank::Two;
    loop->_reel = ReelAt(0);
    loop->_symbol = cell;
    loop->_effectName = "hit4";
    int loops = 0, loopEnds = 0;
    controller->_OnStartLoop.AddListener([&] { ++loops; });
    loop->_OnEndLoop.AddListener([&] { ++loopEnds; });
    spin->SCRIPT_DATA_ST.resize(1);
    // 6 differs from the fallback count of 1, so the text proves that the spin's answer was read.
    spin->SCRIPT_DATA_ST[0].prize.featureGame.emplace().emplace_back().times = 6;

    // the cell shows rank One: no count, and none of the effects
    controller->CheckSymbol();
    controller->Hint();
    controller->Win();
    loop->ShowLoop();
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_TRUE(Playing(mari->_EffectRoot.get()).empty());

    // rank Two: the count, the hint whose end starts the loop, the wild loop and the win
    cell->Rank(SlotModule_SymbolRank::Two);
    controller->CheckSymbol();
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_EQ(count->text(), "6");
    controller->Hint();
    loop->ShowLoop();
    // Two effects: the hint of the plate and the loop of the wild. The plate's own loop waits for
    // the hint to end.
    EXPECT_EQ(Playing(mari->_EffectRoot.get()).size(), 2u);
    Advance(0.8);
    EXPECT_EQ(loops, 1);
    EXPECT_NE(controller->_loopEffect, nullptr);
    controller->Win();
    // The first call ends the running effect and raises _OnEndLoop; the second finds none and must
    // stay silent.
    loop->DespawnEffect();
    EXPECT_EQ(loopEnds, 1);
    loop->DespawnEffect();
    EXPECT_EQ(loopEnds, 1) << "no effect runs";
}

}  // namespace
