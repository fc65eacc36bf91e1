/*
 * Plays the RuZiz features on a window of five columns and three rows: the column lights, the hint
 * effects, the wild variants, the large wild's move and the listened reel stops. The fixture puts
 * them in one scene over a shared machine and effect pool, with Duduv's wild root beside them
 * because it has the same base class. The hints and the wild roots are not passed the spin, so a
 * test hands it to the game proxy before it calls Play. The hint and listen waits can end by a
 * report or by a time limit, and the tests cover both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "titles/choice_rows/ChoiceRowsTestSupport.h"
#include "titles/choice_rows/ruziz/RuZizTemplates.h"
#include "titles/choice_rows/ruziz/RuZiz_HintLightPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_HintEffectPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_RandomGiveWildPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_ReelListenWildPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_Wild3ChangeRoot.h"
#include "titles/lamp_ring/duduv/Duduv_Wild3ChangeRoot.h"

using choice_rows_test::Rank;
using choice_rows_test::Scheme;

namespace {

class RuZizFeaturesTest : public choice_rows_test::ChoiceRowsFixture {
  protected:
    void SetUp() override {
        Build([this](platform::Scene& s) {
            ruziz::AddRuZizTemplates(pool.get());
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* o = s.CreateObject("Features");
            platform::EnsureRectTransform(*o);
            hints = o->AddComponent<RuZiz_HintSpecialEffectPlayer>();
            variants = o->AddComponent<RuZiz_RandomGiveWildPlayer>();
            root3 = o->AddComponent<RuZiz_Wild3ChangeRoot>();
            root3->_FadeinEffectRoot = root->sceneObject();
            duduv = o->AddComponent<Duduv_Wild3ChangeRoot>();
            duduv->_EffectRoot = root->sceneObject();
            listen = o->AddComponent<RuZiz_ReelListenWildPlayer>();
            auto* lightObject = s.CreateObject("Lights");
            // One controller serves all five lights. The light row has to find them under
            // _RootGameObject, as its list is not filled here.
            auto controller = ruziz::RuZizLightController();
            for (int c = 0; c < 5; ++c) {
                auto* l = platform::SceneObject::Create("Light" + std::to_string(c), lightObject->transform());
                l->AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
            }
            lights = lightObject->AddComponent<RuZiz_HintSpecialEffectLightPlayer>();
            lights->_TopLightRoot._RootGameObject = lightObject;
            lights->_TopLightRoot._EffectRank = Rank::Jack;
        });
        engine->_GameSlotType = SlotModule::SlotType::MainGame;
    }

    // A spin on its first entry whose scheme marks whole wild columns `wild` (reel-major, three rows).
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> WildSpin(const std::vector<int>& wild) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->SCRIPT_DATA_ST.resize(1);
        // Cells are counted down each column, so wild column 1 marks cells 3, 4 and 5. The wild
        // bit is added to StartRoll rather than replacing it.
        std::vector<int32_t> scheme(15, static_cast<int32_t>(Scheme::StartRoll));
        for (int c : wild)
            for (int row = 0; row < 3; ++row)
                scheme[static_cast<size_t>(c * 3 + row)] |= static_cast<int32_t>(Scheme::Wild_Row);
        r->SCRIPT_DATA_ST[0].scheme = scheme;
        game->SlotModule_Response(r);
        return r;
    }
    std::string LightState(int c) {
        auto* a = lights->_TopLightRoot._LightList[static_cast<size_t>(c)].get();
        for (const char* s : {"Stay", "Start", "Into"})
            if (a->GetCurrentAnimatorStateInfo(0).IsName(s)) return s;
        return "?";
    }

    GameProxy* game = nullptr;
    RuZiz_HintSpecialEffectPlayer* hints = nullptr;
    RuZiz_HintSpecialEffectLightPlayer* lights = nullptr;
    RuZiz_RandomGiveWildPlayer* variants = nullptr;
    RuZiz_Wild3ChangeRoot* root3 = nullptr;
    Duduv_Wild3ChangeRoot* duduv = nullptr;
    RuZiz_ReelListenWildPlayer* listen = nullptr;
};

}  // namespace

TEST_F(RuZizFeaturesTest, LightRowTurnsToItsSecondLookOnTheThirdColumn) {
    // columns lit 0, 0, 1, 2: "Start", "Start", "Start", then "Into" on 0, 1 and 2
    const std::vector<std::vector<std::string>> after = {
        {"Start", "Stay", "Stay"}, {"Start", "Stay", "Stay"}, {"Start", "Start", "Stay"}, {"Into", "Into", "Into"}};
    // Column 0 is played twice but counts once, so the change to "Into" comes with the third
    // different column and not with the third call.
    const int order[] = {0, 0, 1, 2};
    for (size_t k = 0; k < 4; ++k) {
        lights->Play(Rank::Jack, order[k]);
        Step();
        Step();
        EXPECT_EQ((std::vector<std::string>{LightState(0), LightState(1), LightState(2)}), after[k]) << "step " << k;
    }
    EXPECT_EQ(lights->_TopLightRoot.LightingCount(), 3);
    lights->Play(Rank::Queen, 4);  // neither row's rank
    Step();
    Step();
    EXPECT_EQ(LightState(4), "Stay");
    lights->ClearData();
    Step();
    Step();
    EXPECT_EQ(LightState(0), "Stay");
    EXPECT_EQ(lights->_TopLightRoot.LightingCount(), 0);
}

TEST_F(RuZizFeaturesTest, HintsOfAReelByExactRankWithTheirRowAndOnlyOncePerReel) {
    RuZiz_HintSpecialEffectIdentify jack;
    jack._Rank = Rank::Jack;
    jack._HintEffectName = ruziz::kRuZizHint;
    jack._EffectRoot = root->sceneObject();
    hints->_HintSpecialEffectIdentify = {jack};
    // reel 2 shows a wild (which shares the jack's bit), a jack, and a jack
    Window({Rank::Two, Rank::Two, Rank::Two, Rank::Two, Rank::Two, Rank::Two, Rank::WildAll, Rank::Jack, Rank::Jack,
            Rank::Two, Rank::Two, Rank::Two, Rank::Two, Rank::Two, Rank::Two});
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    for (auto* s : machine->SlotModule_GetWindowSymbols())
        r->WindowSymbolAndAttachementRanks.push_back({s->Rank(), {}});
    game->SlotModule_Response(r);
    hints->CheckHintEffectNum();
    // The match is on the exact rank: a test of shared bits would also count the wild in row 0 and
    // give 3 instead of 2.
    EXPECT_EQ(hints->HintRankNum, 2);
    std::vector<std::pair<Rank, int>> lit;
    std::vector<int> passed;
    hints->_OnStartLightEfftect.AddListener([&lit](Rank rank, int c) { lit.push_back({rank, c}); });
    hints->_OnPass.AddListener([&passed](int i) { passed.push_back(i); });
    hints->Play(2);
    // The second call for the same reel changes nothing: it raises no _OnPass and adds no effect.
    // ReelOrderIndexHashset is empty again once the stop has finished, so the next spin can hint
    // on this reel.
    hints->Play(2);
    EXPECT_EQ(passed, std::vector<int>{2});
    ASSERT_EQ(hints->EffectDictionary.size(), 2u);
    std::vector<int> counts;
    // WinCount is the row plus 2, so rows 1 and 2 give 3 and 4. The dictionary is keyed by the
    // effect and its order says nothing about the rows, hence the sort below.
    for (const auto& [effect, data] : hints->EffectDictionary) {
        EXPECT_EQ(data.ColumnIndex, 2);
        counts.push_back(data.AnimationWinCount);
        EXPECT_EQ(effect->GetComponent<platform::Animator>()->GetInteger("WinCount"), data.AnimationWinCount);
    }
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{3, 4}));  // rows 1 and 2
    EXPECT_EQ(hints->_HintSpecialEffectIdentify[0].CurrentHintNum(), 2);
    bool after = false;
    hints->_CheckHintEffectStopAfter.AddListener([&after] { after = true; });
    hints->CheckHintEffectStop();
    // This is time enough for the effects to finish. Each of the two jacks raises its own light
    // event for column 2, so the same pair is expected twice.
    Advance(1.5);
    EXPECT_EQ(lit, (std::vector<std::pair<Rank, int>>{{Rank::Jack, 2}, {Rank::Jack, 2}}));
    EXPECT_TRUE(after);
    EXPECT_EQ(hints->HintRankNum, 0);
    EXPECT_TRUE(hints->ReelOrderIndexHashset.empty());
}

// A counted hint that never gets its effect would hold up the wait for good, so the wait ends by
// itself at kRuZizHintWaitLimit. The test looks one second before that limit and one second after
// it.
TEST_F(RuZizFeaturesTest, HintWaitEndsWhenACountedCellNeverGetsItsEffect) {
    hints->HintRankNum = 1;  // counted, but no reel is handed over
    bool after = false;
    hints->_CheckHintEffectStopAfter.AddListener([&after] { after = true; });
    hints->CheckHintEffectStop();
    Advance(RuZiz_HintSpecialEffectPlayer::kRuZizHintWaitLimit - 1);
    EXPECT_FALSE(after);
    Advance(2);
    EXPECT_TRUE(after);
}

TEST_F(RuZizFeaturesTest, TheLargeWildCentresOnTheMiddleWildColumn) {
    struct Case {
        std::vector<int> wild;
        int middle;
    };
    // The expected middle is the entry at half the list's size, rounded down: {1, 2, 3} gives
    // entry 1, which is column 2, and {3, 4} also gives entry 1, which is column 4. With an even
    // count the right one of the two middle columns wins.
    for (const auto& c : std::vector<Case>{{{0, 1, 2}, 1}, {{3, 4}, 4}, {{1, 2, 3}, 2}, {{1, 2}, 2}, {{4}, 4}}) {
        auto r = WildSpin(c.wild);
        const auto columns = WildReelRootChange::WildColumns(*r, Scheme::Wild_Row, 5, 3);
        EXPECT_EQ(columns, c.wild);
        EXPECT_EQ(WildReelRootChange::MiddleColumn(columns), c.middle);
    }
    EXPECT_FALSE(WildReelRootChange::MiddleColumn({}).has_value());
    // on a window of a reel per cell: the middle row's cell of column 1, counted row by row
    EXPECT_EQ(RuZiz_Wild3ChangeRoot::SymbolOrderVerticalToHorizontal(1 * 3 + 1, 5, 3), 6);
    EXPECT_EQ(RuZiz_Wild3ChangeRoot::SymbolOrderVerticalToHorizontal(0, 5, 3), 0);
    EXPECT_EQ(RuZiz_Wild3ChangeRoot::SymbolOrderVerticalToHorizontal(14, 5, 3), 14);

    // this machine has a reel per column: the effect lands on column 1's reel, then under the root
    WildSpin({0, 1, 2});
    for (WildReelRootChange* member : std::vector<WildReelRootChange*>{root3, duduv}) {
        Effect* e = EffectPool::Instance()->GetEffect(ruziz::kRuZizWild3, platform::Vector3{}, platform::Quaternion{},
                                                      pool.get());
        ASSERT_NE(e, nullptr);
        member->Play(e);
        EXPECT_EQ(e->transform()->parent(), root.get());
        // The effect takes the place of the reel's parent and keeps it after moving under the
        // root, so world positions are compared.
        const auto expected = machine->SlotModule_Reels[1]->transform()->parent()->position();
        EXPECT_NEAR(e->transform()->position().x, expected.x, 0.01);
    }
}

// With _WaitBeforeStart set, Play raises _BeforeStart once and leaves the effect under the pool
// until _WaitBeforeStartState(true) arrives; only then does it move under the root.
TEST_F(RuZizFeaturesTest, TheLeadInIsWaitedForBeforeTheWildMoves) {
    WildSpin({3, 4});
    root3->_WaitBeforeStart = true;
    int before = 0;
    root3->_BeforeStart.AddListener([&before] { ++before; });
    Effect* e =
        EffectPool::Instance()->GetEffect(ruziz::kRuZizWild3, platform::Vector3{}, platform::Quaternion{}, pool.get());
    root3->Play(e);
    root3->Play(nullptr);  // no effect: nothing
    EXPECT_EQ(before, 1);
    Advance(0.5);
    EXPECT_EQ(e->transform()->parent(), pool.get());
    root3->_WaitBeforeStartState(true);
    Step();
    EXPECT_EQ(e->transform()->parent(), root.get());
}

TEST_F(RuZizFeaturesTest, VariantsAreDrawnWithoutRepeatUntilCleared) {
    variants->_EffectIndex = {4, 7, 9};
    auto wild = [this] {
        return EffectPool::Instance()->GetEffect(ruziz::kRuZizWildReel, platform::Vector3{}, platform::Quaternion{},
                                                 root.get());
    };
    // Four wilds draw from three values, so one keeps WinCount 0. Which wild gets which value is
    // random, hence the multiset. The second round gives the same set because ClearData makes the
    // values available again.
    for (int round = 0; round < 2; ++round) {
        std::multiset<int> given;
        for (int k = 0; k < 4; ++k) {
            Effect* e = wild();
            variants->Play(e);
            Step();
            given.insert(e->GetComponent<platform::Animator>()->GetInteger("WinCount"));
        }
        EXPECT_EQ(given, (std::multiset<int>{0, 4, 7, 9})) << "round " << round;  // the fourth gets none
        variants->ClearData();
    }
    // The order is random, so repeated draws are checked for their content alone: duplicates must
    // stay, both 1s included.
    for (int k = 0; k < 20; ++k) {
        auto p = RuZiz_RandomGiveWildPlayer::RandomPermutation({1, 1, 2});
        std::sort(p.begin(), p.end());
        EXPECT_EQ(p, (std::vector<int>{1, 1, 2}));
    }
}

TEST_F(RuZizFeaturesTest, ListenStopsColumnsWithPausesUntilOneShowsMixedRanks) {
    listen->_wildReelCount = 0;  // every spin is listened
    std::vector<std::string> order;
    listen->_OnOneLintenReelStart.AddListener([&order] { order.push_back("listen"); });
    listen->_StopReelSpin.AddListener([&order](int i) { order.push_back(std::to_string(i)); });
    // The test stands in for the reels and reports that they have stopped. Without this the listen
    // would end only at its time limit, as in the next test.
    listen->_OnLintenReelAllStop.AddListener([this, &order] {
        order.push_back("all");
        listen->IsListenReelIsStopState(true);
    });
    bool stopped = false;
    listen->_OnStop.AddListener([&stopped](const auto&) { stopped = true; });
    // column 0 shows one rank, column 1 two
    for (int c = 0; c < 5; ++c) {
        auto& reel = machine->SlotModule_Reels[static_cast<size_t>(c)];
        reel->IsSpin(true);
        reel->_ReelSymbolCount = 3;
        // Column 1 gets Jack, Queen, Jack and the others three Jacks. A column of one rank keeps
        // the listening going, so columns 0 and 1 are each announced by "listen"; the mixed column
        // 1 ends it, and 2, 3 and 4 stop without it.
        const Rank second = c == 1 ? Rank::Queen : Rank::Jack;
        reel->FinalSymbols({{Rank::Jack, {}}, {second, {}}, {Rank::Jack, {}}});
    }
    listen->Play(WildSpin({}));
    listen->Play(WildSpin({}));  // one listen at a time
    Advance(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"listen", "0", "listen", "1", "2", "3", "4", "all"}));
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(listen->IsSingleStop);
}

TEST_F(RuZizFeaturesTest, ListenPassesAtOnceWithTooFewWildColumns) {
    listen->_wildReelCount = 2;
    int started = 0;
    bool stopped = false;
    listen->_OnStart.AddListener([&started](const auto&) { ++started; });
    listen->_OnStop.AddListener([&stopped](const auto&) { stopped = true; });
    // One wild column is fewer than the two required, so _OnStop comes within Play itself, with no
    // time passing and no _OnStart.
    listen->Play(WildSpin({3}));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(started, 0);
    stopped = false;
    // Nothing answers _OnLintenReelAllStop in this test, so the second listen runs until its time
    // limit.
    for (auto& reel : machine->SlotModule_Reels) reel->IsSpin(false);
    listen->Play(WildSpin({1, 3}));
    EXPECT_EQ(started, 1);
    Advance(RuZiz_ReelListenWildPlayer::kRuZizListenWaitLimit + 1);  // the reels' stop never reported
    EXPECT_TRUE(stopped);
}
