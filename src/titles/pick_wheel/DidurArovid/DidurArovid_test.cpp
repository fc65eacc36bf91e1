/*
 * Checks DidurArovid's free functions on hand-written cell flags and its components in running
 * scenes. The first tests build windows from integers, so a cell can hold any mix of flag bits,
 * and compare the results with hand-worked answers. The big reel tests share a fixture whose Build
 * must run first, as it makes the scene, the animator and the picture strip the tests read. They
 * then drive the machine by frames and seconds, counting its events against the state lengths
 * written in the controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/PoolTemplates.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidBall.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidBigReel.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidKeeper.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidRows.h"

namespace {

using DidurArovid::KeeperBranch;
using SlotModule::Scheme;

// The cast lets a test write a mix of bits, such as 64 | 2 | 4, as one Scheme value.
Scheme DidurArovidTestFlags(int32_t v) {
    return static_cast<Scheme>(v);
}

std::vector<Scheme> DidurArovidTestCells(std::vector<int32_t> values) {
    std::vector<Scheme> out;
    for (int32_t v : values) out.push_back(DidurArovidTestFlags(v));
    return out;
}

// Each filled row carries 64 in all its cells, so that bit cannot be what tells the branches
// apart. The mixed rows fix the order: 4 beside 128 gives Out, 2 beside 128 gives Ready, and 128
// beside 256 gives RowShot. AllSameShot is expected where both cells hold 256 and no other of the
// four flags is present.
TEST(DidurArovidKeeperTest, BranchFollowsTheFlagsByPriority) {
    struct Case {
        std::vector<int32_t> cells;
        KeeperBranch branch;
    } cases[] = {
        {{64, 64 | 4, 64 | 128}, KeeperBranch::Out},  // random wilds win over a row
        {{64 | 128, 64 | 2}, KeeperBranch::Ready},    // wild columns over a row
        {{64 | 256, 64 | 128}, KeeperBranch::RowShot},
        {{64 | 256, 64 | 256}, KeeperBranch::AllSameShot},
        {{64 | 32, 64 | 1}, KeeperBranch::None},  // none of the four flags
        {{}, KeeperBranch::None},
    };
    for (const auto& c : cases) EXPECT_EQ(DidurArovid::KeeperBranchOf(DidurArovidTestCells(c.cells)), c.branch);
    // an entry matches a cell that holds all of its flags, never an empty entry
    EXPECT_TRUE(DidurArovid::KeeperAnyCellHolds(DidurArovidTestCells({64 | 2 | 4}), DidurArovidTestFlags(6)));
    // 6 is 2 | 4. One cell holds 2 and the other holds 4, so the window has both bits but no
    // single cell does, and the entry must not match.
    EXPECT_FALSE(DidurArovid::KeeperAnyCellHolds(DidurArovidTestCells({64 | 2, 64 | 4}), DidurArovidTestFlags(6)));
    // An entry with no bits would pass a plain "all its bits are set" test on every cell, so the
    // empty entry has to be refused separately.
    EXPECT_FALSE(DidurArovid::KeeperAnyCellHolds(DidurArovidTestCells({64}), Scheme::None));
}

TEST(DidurArovidKeeperTest, CountsOnlyFullyWildColumns) {
    // five columns of three cells, reel-major; column 4 lacks one wild cell
    std::vector<int32_t> cells(15, 64);
    // The index is column × 3 + row, so columns 0, 1 and 3 get the wild bit in all three cells.
    for (int c : {0, 1, 3})
        for (int r = 0; r < 3; ++r) cells[static_cast<size_t>(c * 3 + r)] |= 2;
    // Cells 12 and 13 are the first two of column 4; cell 14 stays plain, so the column must not
    // count and the result is 3.
    cells[12] |= 2;
    cells[13] |= 2;
    EXPECT_EQ(DidurArovid::KeeperWildColumns(DidurArovidTestCells(cells), 3, 5), 3);
    // Cell 4 is column 1, row 1. Losing its wild bit spoils that column and leaves 0 and 3, hence
    // 2.
    cells[4] = 64;
    EXPECT_EQ(DidurArovid::KeeperWildColumns(DidurArovidTestCells(cells), 3, 5), 2);
}

// The flagged cells are set in rising order and expected back as 11, 7, 2, so the order comes from
// BallCells itself. A window with no flagged cell gives an empty list.
TEST(DidurArovidBallTest, VisitsFlaggedCellsFromTheHighestWithAlternatingDefenders) {
    std::vector<int32_t> cells(15, 64);
    for (int k : {2, 7, 11}) cells[static_cast<size_t>(k)] |= 32;
    EXPECT_EQ(DidurArovid::BallCells(DidurArovidTestCells(cells), Scheme::Symbol_Change),
              (std::vector<int32_t>{11, 7, 2}));
    EXPECT_FALSE(DidurArovid::BallDefenderIsBlack(0));  // white first
    EXPECT_TRUE(DidurArovid::BallDefenderIsBlack(1));
    EXPECT_FALSE(DidurArovid::BallDefenderIsBlack(2));
    EXPECT_TRUE(DidurArovid::BallCells(DidurArovidTestCells({64, 64}), Scheme::Symbol_Change).empty());
}

// The rows probe both ends of each band, so a limit that is off by one fails: 70 still gives light
// 0 while 71 gives 1, and 125 gives 4 while 126 gives 5.
TEST(DidurArovidLightTest, BandsIncludeTheirUpperEnds) {
    DidurArovid::DidurArovidRandLightPlayer lights;
    struct Case {
        int32_t r, light;
    } cases[] = {{0, 0},   {70, 0},  {71, 1},  {90, 1},  {91, 2},  {105, 2},
                 {106, 3}, {118, 3}, {119, 4}, {125, 4}, {126, 5}, {129, 5}};
    for (const auto& c : cases) EXPECT_EQ(lights.LightOf(c.r), c.light) << c.r;
}

// The pointers stay null until Build has run; the objects behind them belong to the loaded scene,
// not to the fixture.
class DidurArovidBigReelTest : public platform::testing::EngineFixture {
  protected:
    DidurArovid::DidurArovidBigReelSlotMachine* big = nullptr;
    platform::Animator* animator = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> strip;

    void Build(int32_t pictures) {
        // Registered before the controller is read, because two of its states name the
        // DidurArovidBigReelState behaviour by type.
        DidurArovid::RegisterDidurArovidBigReelBehaviours();
        std::string error;
        // The timing tests rest on these lengths: the spin state loops every 0.5 s, the stop state
        // lasts 0.3 s and then falls back to Idle by exit time.
        auto controller = platform::AnimatorController::FromJsonText(
            R"({"name": "Big", "parameters": [{"name": "StartSpin", "type": "Trigger"}, {"name": "StopSpin", "type": "Trigger"}],
              "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "length": 1, "loop": true, "transitions": [{"to": "DidurArovid_BigReelKeepSpin", "conditions": [{"parameter": "StartSpin"}]}]},
                {"name": "DidurArovid_BigReelKeepSpin", "length": 0.5, "loop": true, "behaviours": [{"type": "DidurArovidBigReelState"}],
                 "transitions": [{"to": "DidurArovid_BigReelStopSpin", "conditions": [{"parameter": "StopSpin"}]}]},
                {"name": "DidurArovid_BigReelStopSpin", "length": 0.3, "behaviours": [{"type": "DidurArovidBigReelState"}],
                 "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})",
            &error);
        ASSERT_TRUE(controller) << error;
        LoadScene([&](platform::Scene& s) {
            auto* o = s.CreateObject("Big");
            animator = o->AddComponent<platform::Animator>();
            animator->setRuntimeAnimatorController(controller);
            big = o->AddComponent<DidurArovid::DidurArovidBigReelSlotMachine>();
            for (int i = 0; i < 7; ++i)
                big->images.push_back(o->CreateChild("Slot" + std::to_string(i))->AddComponent<platform::Image>());
        });
        // The strip and the machine share the same sprites, so a test can tell which picture was
        // turned in by comparing pointers.
        for (int32_t i = 0; i < pictures; ++i) strip.push_back(platform::Sprite::Create("P" + std::to_string(i), 1, 1));
        big->reelInfos = strip;
    }
};

// With three pictures, position 2 shows picture 2 and leads to 1, while position 0 shows picture 0
// and wraps to 2. A maxrange of 2 changes where the wrap lands: from 0 the next position is then
// 1.
TEST_F(DidurArovidBigReelTest, StripIsReadBackwardsAndWraps) {
    Build(3);
    struct Case {
        int32_t start, maxrange, picture, next;
    } cases[] = {{2, 0, 2, 1}, {0, 0, 0, 2}, {0, 2, 0, 1}};
    for (const auto& c : cases) {
        const auto d = big->CallGetNextRoll(c.start, c.maxrange);
        EXPECT_EQ(d.sprite, strip[static_cast<size_t>(c.picture)]);
        EXPECT_EQ(d.reelStartPos, c.next);
    }
    // a strip of one picture keeps showing it at position 0; a strip of none turns in no picture
    big->reelInfos = {strip[0]};
    EXPECT_EQ(big->CallGetNextRoll(0, 0).reelStartPos, 0);
    big->reelInfos.clear();
    EXPECT_EQ(big->CallGetNextRoll(0, 0).sprite, nullptr);
}

// About 1.3 s of spinning passes the loop ends at 0.5 s and 1.0 s but not the one at 1.5 s, hence
// two turns. The stop then interrupts the third loop, so the count must still be 2 at the end,
// with each stop event raised once.
TEST_F(DidurArovidBigReelTest, TurnsOncePerCompletedLoopAndSetsTheStop) {
    Build(4);
    int turns = 0, loopStops = 0, spinStops = 0;
    big->_OnLoopUpdate.AddListener([&] { ++turns; });
    big->_OnLoopStop.AddListener([&] { ++loopStops; });
    big->_OnSpinStop.AddListener([&] { ++spinStops; });
    big->StartSpin();
    Step();
    Advance(0.4);  // inside the first loop, many frames: no turn yet
    EXPECT_EQ(turns, 0);
    Advance(0.9);  // two loop ends
    EXPECT_EQ(turns, 2);
    // the scrolled column: each turn moves the pictures one slot towards the first
    const auto column = big->BigReelSymbols();
    ASSERT_EQ(column.size(), 5u);
    EXPECT_NE(column[4], nullptr);
    big->StopSpin();
    Advance(0.6);
    EXPECT_EQ(loopStops, 1);
    EXPECT_EQ(spinStops, 1);
    EXPECT_TRUE(big->IsStop());
    EXPECT_EQ(turns, 2);
}

// audioIndex points at the next sound, so the one just played is audioIndex − 1. After the third
// sound it must read 3 for the list to show 2, which means the wrap to 0 happens on the following
// call, not straight after the last sound.
TEST_F(DidurArovidBigReelTest, SoundsPlayInTurnAndRestartWithTheSpin) {
    Build(2);
    for (int i = 0; i < 3; ++i) big->_audios.push_back(platform::AudioClip::Create("S" + std::to_string(i), 0.1f));
    big->audioSource = big->sceneObject()->AddComponent<platform::AudioSource>();
    std::vector<int32_t> order;
    for (int i = 0; i < 5; ++i) {
        big->PlayAudio();
        order.push_back(big->audioIndex - 1);  // the sound just played
    }
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 0, 1}));
    big->StartSpin();
    // Five plays left the index at 2; a new spin has to begin again from the first sound.
    EXPECT_EQ(big->audioIndex, 0);
}

// The all-same window's big reel opens in the window's place, where its root stands, not at the screen's
// corner.
class DidurArovidRowsTest : public platform::testing::EngineFixture {};

// The pool template and _allSameEffectName share the name "Big", which is how the row player finds
// its effect. Finding exactly one under the root shows that it was parented there and spawned
// once; the equal position shows that it adds no offset of its own.
TEST_F(DidurArovidRowsTest, TheAllSameWindowOpensWhereItsRootStands) {
    DidurArovid::DidurArovidRowPlayer* rows = nullptr;
    platform::Transform* root = nullptr;
    LoadScene([&](platform::Scene& s) {
        auto* pool = s.CreateObject("EffectPool");
        pool->AddComponent<EffectPool>();
        scenes::AddPoolTemplate(pool->transform(), "Big",
                                [](platform::SceneObject& o) { o.AddComponent<AnimationEffect>(); });
        root = s.CreateObject("BigReelRoot")->transform();
        root->setPosition({640, 360, 0});
        rows = s.CreateObject("Rows")->AddComponent<DidurArovid::DidurArovidRowPlayer>();
        rows->_allSameEffectName = "Big";
        rows->_allSameRoot = root;
    });
    Step();
    rows->AllSameRow();
    const auto effects = root->sceneObject()->GetComponentsInChildren<AnimationEffect>();
    ASSERT_EQ(effects.size(), 1u);
    const platform::Vector3 at = effects[0]->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 640);
    EXPECT_FLOAT_EQ(at.y, 360);
}

}  // namespace
