/*
 * Checks the out-of-frame reel set on built slot scenes, in two arrangements. In one the frame
 * borrows the machine's five reels, so delays, masks and closing are judged by reel position. In
 * the other it has three reels of its own whose order index differs from their place, so a mix-up
 * of the two shows as a wrong reel. The tests call the frame or raise reel events, then read
 * reels, views and masks back. Whatever the wake or start reads must be set in the build callback,
 * because both are over when the build returns.
 */
#include "slot/flow/machines/SlotsMachineOutFrame.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace {

// The frame over the machine's five reels, with a clip mask per reel position.
class SlotsMachineOutFrameTest : public slot_flow_test::SlotFlowFixture {
  protected:
    void Build() {
        BuildSlot([this](platform::Scene&, SlotsMachine* m) {
            auto* object = platform::SceneObject::Create("OutFrame", m->transform());
            frame = object->AddComponent<SlotsMachineOutFrame>();
            for (int r = 0; r < 5; ++r) {
                auto* maskObject = platform::SceneObject::Create("Mask" + std::to_string(r), object->transform());
                // Masks are added in reel order, so index r of this list belongs to the reel at
                // position r.
                frame->OutFrameReelMask.push_back(maskObject->AddComponent<platform::RectMask2D>());
            }
        });
        // The frame borrows the machine's own reel objects in the same order. ReelAt(r) and
        // position r of the frame are therefore one reel, and a speed set on one side is seen on
        // the other.
        for (const auto& reel : machine->SlotModule_Reels) frame->Reels.push_back(reel);
    }
    void Boost(int r, float v) { ReelAt(r)->_Animator->SetFloat("Boost", v); }
    bool MaskOn(int r) const { return frame->OutFrameReelMask[static_cast<size_t>(r)]->enabled(); }

    SlotsMachineOutFrame* frame = nullptr;
};

TEST_F(SlotsMachineOutFrameTest, MaskDelaysShortenWithTheReelsSpeedAndAReelWithoutSpeedWaitsThePlainDelay) {
    Build();
    frame->_SpinSpeed = 4;
    struct Case {
        float boost, duration, delay;
    } cases[] = {{4, 0.2f, 0.2f}, {8, 0.2f, 0.1f}, {2, 0.2f, 0.4f}, {0, 0.2f, 0.2f}, {8, 0, 0}};
    for (const auto& c : cases) {
        Boost(0, c.boost);
        EXPECT_FLOAT_EQ(frame->SpeedScaledDelay(c.duration, 0), c.delay) << c.boost << " " << c.duration;
    }
    // a reel at twice the spin speed closes its mask after half of the delay; one at 0 after all of it
    Boost(1, 8);
    Boost(2, 0);
    // With the default CloseRectMaskDuration of 0.2, reel 1 waits 0.2 * 4 / 8 = 0.1 and reel 2
    // waits 0.2. The checks fall at 0.05, 0.15 and 0.25 in total, between and after these ends, so
    // each mask is seen on before it is seen off.
    frame->CloseRectMask(1);
    frame->CloseRectMask(2);
    Advance(0.05);
    EXPECT_TRUE(MaskOn(1));
    Advance(0.1);
    EXPECT_FALSE(MaskOn(1));
    EXPECT_TRUE(MaskOn(2));
    Advance(0.1);
    EXPECT_FALSE(MaskOn(2));
    // the spin start opens the listed masks once
    frame->reelPos = {1, 2, 9};
    // Position 9 lies past the five masks and has to be skipped without disturbing 1 and 2.
    // OpenRectMaskDuration is 0 here, so the masks are expected on at once, with no time advanced.
    // The flag must read false afterwards, or the next spin start would open them again.
    frame->SpinOpenMask(true);
    frame->StartSpinCheckOpenMask();
    EXPECT_TRUE(MaskOn(1));
    EXPECT_TRUE(MaskOn(2));
    EXPECT_FALSE(frame->SpinOpenMask());
}

TEST_F(SlotsMachineOutFrameTest, ClosingEmptiesTheReelsCellsUnlessEveryRankStandsOutOfFrame) {
    Build();
    // Reads the ranks alone; attachments of the final symbols play no part in this comparison.
    auto ranks = [&](int r) {
        std::vector<SlotModule::SlotModule_SymbolRank> out;
        for (const auto& pair : ReelAt(r)->FinalSymbols()) out.push_back(pair.Rank);
        return out;
    };
    const std::vector<SlotModule::SlotModule_SymbolRank> empty(3, SlotModule::SlotModule_SymbolRank{});
    // The reel must hold real ranks at first, otherwise the later comparison with three empty
    // ranks would pass without any closing.
    ASSERT_NE(ranks(0), empty);
    // The same call is made twice on the same reel and only the flag differs, so the flag alone
    // decides whether the final rows are emptied.
    frame->_isAllRankOutFrame = true;
    frame->CloseFinalOutFrame(0);
    EXPECT_NE(ranks(0), empty);
    frame->_isAllRankOutFrame = false;
    frame->CloseFinalOutFrame(0);
    EXPECT_EQ(ranks(0), empty);
    // Closing by position is checked on the views rather than on the final rows. Reel 4 must keep
    // its ranks, which shows that the neighbour was not closed as well.
    frame->CloseReelOutFrame(3);
    for (const auto& view : ReelAt(3)->_Symbols) EXPECT_EQ(view->Rank(), SlotModule::SlotModule_SymbolRank{});
    EXPECT_NE(ranks(4), empty);
}

using SlotModule::SlotModule_SymbolRank;
using Pair = SlotModule::SlotModule_SymbolAndAttachementRank;

// A frame of its own beside the machine, its three reels below it built in the order 2, 0, 1 (order index
// and place in the frame differ), each of five views with an attachment view, and a spin player at
// speed 6. The frame is the machine's only out-of-frame set.
class OwnReelsOutFrameTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // `set` runs last, when the reels and views are in place but the frame has not woken, so the
    // values it gives are the ones the wake and the start work with.
    void Build(std::function<void(SlotsMachineOutFrame&)> set = {}) {
        BuildSlot([this, set](platform::Scene& s, SlotsMachine* m) {
            s.CreateObject("Spin")->AddComponent<SpinPlayer>()->SpinSpeed(6);
            frame = s.CreateObject("OutFrame")->AddComponent<SlotsMachineOutFrame>();
            // Places 0, 1 and 2 of the frame get order indices 2, 0 and 1. Order index 0 thus sits
            // at place 1, and code that used one number for the other would reach a different
            // reel.
            for (int order : {2, 0, 1}) {
                auto* reelObject = platform::SceneObject::Create("OutReel" + std::to_string(order), frame->transform());
                reelObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(reelController);
                auto* reel = reelObject->AddComponent<SlotModule_Reel>();
                reel->_OrderIndex = order;
                reel->_StopType = ReelStopType::NormalStop;
                for (int v = 0; v < 5; ++v) {
                    auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                    platform::EnsureRectTransform(*view);
                    view->AddComponent<platform::Image>();
                    auto* symbol = view->AddComponent<SlotModule_Symbol>();
                    auto* over = platform::SceneObject::Create("A", view->transform());
                    platform::EnsureRectTransform(*over);
                    over->AddComponent<platform::Image>();
                    symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
                }
                // heard before the frame woke: a frame whose reels do not turn drops it
                reel->_OnLoopStart.AddListener([this](const int32_t&) { ++earlyLoopStarts; });
            }
            // This entry makes the frame known to the machine. The second frame that a later test
            // creates is not entered here.
            m->_SlotsMachineOutFrameInfo.push_back({frame});
            if (set) set(*frame);
        });
    }
    // Searches by order index, not by place. It gives null for an index no reel has, and the tests
    // use the result unchecked, so they ask only for 0 to 2.
    SlotModule_Reel* OutReel(int order) const {
        for (const auto& r : frame->Reels)
            if (r && r->_OrderIndex == order) return r.get();
        return nullptr;
    }

    SlotsMachineOutFrame* frame = nullptr;
    int earlyLoopStarts = 0;
};

TEST_F(OwnReelsOutFrameTest, WakeTakesItsReelsControllersByOrderAndTheSpinSpeedAndHearsItsTurningReels) {
    Build([](SlotsMachineOutFrame& f) { f.isOufFrameTurnSymbol = true; });
    ASSERT_EQ(frame->Reels.size(), 3u);
    // The field's default is 4, so 6 can only have come from the scene's spin player.
    EXPECT_FLOAT_EQ(frame->_SpinSpeed, 6);
    ASSERT_EQ(frame->_ReelAnimators.size(), 3u);
    for (int order = 0; order < 3; ++order)
        EXPECT_EQ(frame->_ReelAnimators[static_cast<size_t>(order)].get(), OutReel(order)->_Animator.get()) << order;
    // a start gives the controller of that order index the spin speed; a reset by index touches no other
    frame->StartSpin(1);
    EXPECT_FLOAT_EQ(OutReel(1)->_Animator->GetFloat("Boost"), 6);
    // 12 differs from both the spin speed 6 and the reset speed 3, so a reset that reached reel 0
    // too would be noticed, as would one that changed reel 1 from 6.
    OutReel(0)->_Animator->SetFloat("Boost", 12);
    frame->ResetReelSpeed(2, 3);
    EXPECT_FLOAT_EQ(OutReel(2)->_Animator->GetFloat("Boost"), 3);
    EXPECT_FLOAT_EQ(OutReel(0)->_Animator->GetFloat("Boost"), 12);
    EXPECT_FLOAT_EQ(OutReel(1)->_Animator->GetFloat("Boost"), 6);

    // the spin start lets the views outside the window stand out of the frame; the loop rolls them; the
    // loop's end stops the roll and takes the permission back
    SlotModule_Reel* reel = OutReel(0);
    // Collects the permission of the three views that SetDesognationOutFrame is expected to
    // change, so one comparison covers them together.
    auto outside = [&] {
        return std::vector<bool>{reel->TopSlotModuleSymbol()->IsSymbolCanOutFrame,
                                 reel->WindowTopSlotModuleSymbol()->IsSymbolCanOutFrame,
                                 reel->ButtonSlotModuleSymbol()->IsSymbolCanOutFrame};
    };
    // The permission is taken away first; without this, the switch to true at the first spin start
    // would prove nothing.
    reel->SetDesognationOutFrame(false);
    ASSERT_EQ(outside(), std::vector<bool>(3, false));
    EXPECT_TRUE(reel->FrontSymbol()[0]->IsSymbolCanOutFrame);  // a window view keeps its own
    // The events carry the order index 0, although this reel is at place 1. The frame has to find
    // the reel by order for the right views to change.
    reel->_OnFirstSpinStart.Invoke(0);
    EXPECT_EQ(outside(), std::vector<bool>(3, true));
    reel->_OnLoopStart.Invoke(0);
    EXPECT_TRUE(reel->TopSlotModuleSymbol()->Roll());
    EXPECT_TRUE(reel->TopSlotModuleSymbol()->Attachement()->Roll());
    // Reel 1 raised no event, so its views must stay still while reel 0 rolls.
    EXPECT_FALSE(OutReel(1)->TopSlotModuleSymbol()->Roll());
    reel->_OnLoopStop.Invoke(0);
    EXPECT_FALSE(reel->TopSlotModuleSymbol()->Roll());
    EXPECT_EQ(outside(), std::vector<bool>(3, false));
    // The counter is shared by the three reels, but _OnLoopStart was raised once, on reel 0. A
    // count of 1 means the wake added its own listener without removing the earlier one.
    EXPECT_EQ(earlyLoopStarts, 1);  // the listener of the scene kept its place
}

// Here isOufFrameTurnSymbol keeps its default of false. The count of 0 shows that the wake removed
// the listener added while the scene was built, and the unchanged roll and permission show that
// the frame put none of its own in place.
TEST_F(OwnReelsOutFrameTest, AFrameWhoseReelsDoNotTurnDropsTheirListenersAndKeepsThePermissionAsItIs) {
    Build();
    SlotModule_Reel* reel = OutReel(0);
    reel->SetDesognationOutFrame(false);
    reel->_OnLoopStart.Invoke(0);
    reel->_OnFirstSpinStart.Invoke(0);
    EXPECT_EQ(earlyLoopStarts, 0);
    EXPECT_FALSE(reel->TopSlotModuleSymbol()->Roll());
    EXPECT_FALSE(reel->TopSlotModuleSymbol()->IsSymbolCanOutFrame);
}

TEST_F(OwnReelsOutFrameTest, EveryRankTableTakesTheIdentitiesButAttachmentsSizedByTheirSpriteUnlessBothSizesAreSet) {
    // identities of bits 0..13; Three is an attachment symbol; Two has a 90 x 70 sprite
    auto withSprite = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(*parameter);
    // The identities are changed in a copy that replaces the fixture's parameter before the build,
    // so the frame's start already finds the new sprite when it makes its table.
    auto ids = withSprite->SymbolIdentities();
    ids[2]._Sprite = platform::Sprite::Create("Two", 90, 70);
    withSprite->SymbolIdentities(ids);
    parameter = withSprite;
    auto attach = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
    attach->_ServerSymbolRank.push_back({"4", SlotModule_SymbolRank::Three});
    int before = 0;
    SlotsMachineOutFrame* fixed = nullptr;
    Build([&](SlotsMachineOutFrame& f) {
        // The attachment table has to be on the engine before the frame starts, since the start
        // leaves out the ranks it lists.
        engine->_AttachSymbolRankParameter = attach;
        f._isAllRankOutFrame = true;
        f._OutFrameSymbolSize = {120, 0};  // one part at 0: each sprite's own size
        f._OutFrameAttachPosBasic = {4, 5};
        f._BeforeStart.AddListener([&] { ++before; });
        // A second frame with both size parts above 0, built from the same identities. Its size of
        // 120 x 90 must win over the 90 x 70 sprite that the first frame uses.
        fixed = platform::SceneObject::Create("Fixed")->AddComponent<SlotsMachineOutFrame>();
        fixed->_isAllRankOutFrame = true;
        fixed->_OutFrameSymbolSize = {120, 90};
    });
    EXPECT_EQ(before, 1);
    struct Case {
        const SlotsMachineOutFrame* frame;
        platform::Vector2 twoSize;
    } cases[] = {{frame, {90, 70}}, {fixed, {120, 90}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame == frame ? "sprite sizes" : "fixed size");
        const auto& rows = c.frame->SlotsMachineOutFrameInformation;
        // 14 identities less the attachment symbol Three give 13 rows. Three comes after Two, so
        // Two is still found in row 2.
        ASSERT_EQ(rows.size(), 13u);
        EXPECT_FALSE(c.frame->ShowsRank(SlotModule_SymbolRank::Three));
        EXPECT_TRUE(c.frame->ShowsRank(SlotModule_SymbolRank::Four));
        EXPECT_EQ(rows[2]._gameOutFrameRank, SlotModule_SymbolRank::Two);
        EXPECT_FLOAT_EQ(rows[2]._OutSymbolSize.x, c.twoSize.x);
        EXPECT_FLOAT_EQ(rows[2]._OutSymbolSize.y, c.twoSize.y);
    }
    EXPECT_FLOAT_EQ(frame->SlotsMachineOutFrameInformation[0]._OutAttachePos.y, 5);
    // the machine sizes its symbols by the table
    EXPECT_TRUE(machine->OutFrameInfoOf(SlotModule_SymbolRank::Two));
}

// The frame allows Five alone. In the first case cells 3 and 5 hold another rank and come out
// wholly empty, although the record gives them the attachment Nine; cell 4 keeps Five with Nine.
// In the second case the ranks are dropped and Nine stays in all three cells.
TEST_F(OwnReelsOutFrameTest, AStopShowsTheAllowedRanksWithTheirCellsAttachmentOrEveryAttachmentAlone) {
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> record;
    Build([&](SlotsMachineOutFrame& f) {
        f.SlotsMachineOutFrameInformation = {{SlotModule_SymbolRank::Five, {}, {}}};
        auto* game = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
        // the entry's cells reel-major: the frame's second reel (order index 0) holds cells 3..5, Five
        // (engine number 6) in its middle row
        std::vector<int32_t> symbols(15, 2);
        symbols[4] = 6;
        record = slot_flow_test::MakeResponse({{slot_flow_test::Cells(0), symbols}});
        // The frame acts on a stop only while the record is in a spin, so without this flag
        // neither case would give the reel its cells.
        record->IsInSloting = true;
        record->WindowSymbolAndAttachementRanks.assign(15, Pair{});
        for (int c = 3; c < 6; ++c)
            record->WindowSymbolAndAttachementRanks[static_cast<size_t>(c)].AttachementRank =
                SlotModule_SymbolRank::Nine;
        game->SlotModule_Response(record);
    });
    // Three rows a reel cut the 15 cells into groups of three, which puts the reel at place 1 on
    // cells 3 to 5.
    for (auto& r : frame->Reels) r->_ReelSymbolCount = 3;
    const Pair none{}, nine{{}, SlotModule_SymbolRank::Nine};
    struct Case {
        bool showAllAttach, animated;
        std::vector<Pair> finals;
    } cases[] = {
        {false, true, {none, {SlotModule_SymbolRank::Five, SlotModule_SymbolRank::Nine}, none}},
        {true, false, {nine, nine, nine}},
    };
    SlotModule_Reel* reel = OutReel(0);
    int stops = 0, jumps = 0;
    // The two ways to stop are told apart by their events: the animated stop raises
    // _StopSpinEvent, the jump to the end raises _OnLoopStop.
    reel->_StopSpinEvent.AddListener([&](const int32_t&) { ++stops; });
    reel->_OnLoopStop.AddListener([&](const int32_t&) { ++jumps; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showAllAttach ? "attachments alone" : "allowed ranks");
        frame->isShowAllAttach(c.showAllAttach);
        const int stopsBefore = stops, jumpsBefore = jumps;
        if (c.animated)
            frame->StopOutFrameReel(0);
        else
            frame->StopOutFrameReelWithoutAnimation(0);
        EXPECT_EQ(reel->FinalSymbols(), c.finals);
        EXPECT_EQ(stops - stopsBefore, c.animated ? 1 : 0);
        EXPECT_EQ(jumps - jumpsBefore, c.animated ? 0 : 1);
    }
    // a reel that stops by itself is only given its cells
    reel->StopType(ReelStopType::CheckStopPos);
    frame->StopOutFrameReel(0);
    frame->StopOutFrameReelWithoutAnimation(0);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(jumps, 1);
}

}  // namespace
