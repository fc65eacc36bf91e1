/*
 * Checks the pay-result code against hand-made responses: lines grouped by rank, line prizes
 * folded into a kind prize, the rank chosen for display, effects ended on a skip, and the big-win
 * entry picked for a score. Grouping, folding and the big-win pick are static functions called on
 * plain data. The other two tests need a loaded scene, because they add components to scene
 * objects and then watch events or effect states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/effects/AnimationEffect.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "titles/glix/GlixPayResults.h"

namespace {

using Rank = SlotModule::SlotModule_SymbolRank;

SlotModule::SlotModule_LinePayResult GlixTestLine(Rank rank, int32_t index, std::vector<int32_t> cells, std::vector<Rank> ranks, double prize) {
    SlotModule::SlotModule_LinePayResult line;
    line.Rank = rank;
    line.LineIndex = index;
    line.Position = std::move(cells);
    line.LineSymbolRanks = std::move(ranks);
    line.Prize = prize;
    return line;
}

// An empty scene is enough: SetUp loads one and steps it once, and a test that uses the fixture
// creates its own objects.
class GlixPayResultsScene : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([](platform::Scene&) {});
        Step();
    }
};

// The two Seven lines are not neighbours in the input, so the King line between them shows that
// grouping goes by rank and not by runs. Their prizes add up to 10 + 20 = 30, and Seven comes
// first because its first line does.
TEST(GlixPayResults, LinesGroupByRankInFirstLineOrderWithSharedCellsOnce) {
    const auto groups = GlixPayResultPlayer::Group({
        GlixTestLine(Rank::Seven, 0, {0, 3, 6}, {Rank::Seven}, 10),
        GlixTestLine(Rank::King, 2, {2, 5, 8}, {Rank::King}, 5),
        GlixTestLine(Rank::Seven, 4, {0, 4, 6}, {Rank::Seven, Rank::WildAll}, 20),
    });
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Rank, Rank::Seven);
    EXPECT_DOUBLE_EQ(groups[0].Prize, 30);
    EXPECT_EQ(groups[0].LineIndexes, (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(groups[0].Positions, (std::vector<int32_t>{0, 3, 6, 4}));
    EXPECT_EQ(groups[0].LineSymbolRanks, (std::vector<Rank>{Rank::Seven, Rank::WildAll}));
    EXPECT_EQ(groups[1].Rank, Rank::King);
    EXPECT_DOUBLE_EQ(groups[1].Prize, 5);
}

TEST(GlixPayResults, OnlyAllWordKindsFoldTheirLinesIntoTheKindPrize) {
    struct Case {
        int32_t kind;
        bool folded;
    };
    for (Case c : std::vector<Case>{{5, true}, {1, true}, {13, true}, {0, false}, {14, false}, {15, false}, {16, false}}) {
        // Fold changes the response it is given, so each kind starts from a fresh one.
        SlotModule::SlotModule_SlotsResponse r;
        r.KindOfKindResult.KindID = c.kind;
        r.KindOfKindResult.Prize = 100;
        r.LinePayResults = {GlixTestLine(Rank::Seven, 0, {0}, {}, 10), GlixTestLine(Rank::King, 1, {1}, {}, 15)};
        EXPECT_EQ(SlotModule::GlixCheckAllWordOrMix::Fold(r), c.folded) << c.kind;
        // A fold adds both line prizes to the kind prize, 100 + 10 + 15 = 125, and empties the
        // lines so that they are not paid twice. Without a fold the 100 and the lines stay as they
        // were.
        EXPECT_DOUBLE_EQ(r.KindOfKindResult.Prize, c.folded ? 125 : 100) << c.kind;
        EXPECT_EQ(r.LinePayResults.empty(), c.folded) << c.kind;
    }
}

TEST_F(GlixPayResultsScene, TheRankChoiceDropsTheWildExceptForKindOneAndMixesDrawANonWild) {
    platform::SceneObject* o = platform::SceneObject::Create("Kind");
    auto* kind = o->AddComponent<SlotModule::GlixKindOfKindChangeResponse>();
    // The window's ranks come from this function, so the test needs no slot machine. The wild
    // stands first on purpose: a choice that keeps it differs from one that drops it.
    kind->_windowRanks = [] { return std::vector<Rank>{Rank::WildAll, Rank::Seven, Rank::WildAll, Rank::King}; };
    std::vector<Rank> chosen;
    int stops = 0;
    kind->_OnRank.AddListener([&](Rank r) { chosen.push_back(r); });
    kind->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { ++stops; });
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    // Kind 1 reports WildAll, the window's first rank; kind 5 skips it and reports Seven; kind 0
    // reports no rank and raises the stop instead. That makes two ranks and one stop.
    for (int32_t k : {1, 5, 0}) {
        r->KindOfKindResult.KindID = k;
        kind->Play(r);
    }
    EXPECT_EQ(chosen, (std::vector<Rank>{Rank::WildAll, Rank::Seven}));
    EXPECT_EQ(stops, 1);
    // One draw would prove little. Half the window is wild, so an even draw over all four cells
    // would pass twenty times running about once in a million.
    for (int i = 0; i < 20; ++i) {
        r->KindOfKindResult.KindID = 14;
        kind->Play(r);
        EXPECT_NE(chosen.back(), Rank::WildAll);
    }
    platform::Object::DestroyImmediate(o);
}

// The skip ends the playing effects (their end, not a freeze): those of the chip-pool frame, and those under
// the effect root at once (a delayed start goes); the special player's despawn ends those of both sides.
TEST_F(GlixPayResultsScene, TheSkipAndTheDespawnEndTheirEffects) {
    auto playing = [](platform::SceneObject& parent, const char* name, float delay) {
        auto* effect = parent.CreateChild(name)->AddComponent<AnimationEffect>();
        effect->setDelaySecend(delay);
        effect->Begin();
        return effect;
    };
    auto* players = platform::SceneObject::Create("Players");
    auto* lines = players->AddComponent<GlixPayResultPlayer>();
    auto* frame = platform::SceneObject::Create("ChipPool");
    auto* root = platform::SceneObject::Create("EffectRoot");
    lines->chipPoolFrame(frame);
    lines->_effectRoot = root->transform();
    AnimationEffect* chips = playing(*frame, "Chips", 0);
    AnimationEffect* win = playing(*root, "Win", 2.0f);
    auto* special = players->AddComponent<GlixPayResultSpecialPlayer>();
    auto* left = platform::SceneObject::Create("Left");
    auto* right = platform::SceneObject::Create("Right");
    special->_leftRoot = left->transform();
    special->_rightRoot = right->transform();
    AnimationEffect* shotLeft = playing(*left, "Shot", 0);
    AnimationEffect* shotRight = playing(*right, "Shot", 0);
    Step();
    // The flag is cleared first, so the true read back below can only come from StopAllEffect.
    lines->SkipAnimation(false);
    lines->StopAllEffect();
    EXPECT_TRUE(lines->SkipAnimation());
    EXPECT_EQ(chips->Status(), EffectStatus::Stop);
    EXPECT_EQ(win->Status(), EffectStatus::Stop);
    EXPECT_FLOAT_EQ(win->DelaySecend(), 0);
    special->DespawnEffect();
    EXPECT_EQ(shotLeft->Status(), EffectStatus::Stop);
    EXPECT_EQ(shotRight->Status(), EffectStatus::Stop);
}

// Score over bet gives the multiple: 3000 / 100 = 30 reaches 25 but not 50, so index 1. 900 / 100
// = 9 is under the lowest entry and gives -1, as does an empty table. 5000 / 100 = 50 meets the
// last entry exactly, which counts as reached.
TEST(GlixPayResults, TheHighestReachedBigWinMultipleIsPicked) {
    std::vector<SlotModule::Glix_BigWinEvent> table(3);
    table[0].Times = 10;
    table[1].Times = 25;
    table[2].Times = 50;
    EXPECT_EQ(SlotModule::GlixScoreAudioPlayer::BigWinIndex(table, 3000, 100), 1);
    EXPECT_EQ(SlotModule::GlixScoreAudioPlayer::BigWinIndex(table, 900, 100), -1);
    EXPECT_EQ(SlotModule::GlixScoreAudioPlayer::BigWinIndex(table, 5000, 100), 2);
    EXPECT_EQ(SlotModule::GlixScoreAudioPlayer::BigWinIndex({}, 5000, 100), -1);
}

}  // namespace
