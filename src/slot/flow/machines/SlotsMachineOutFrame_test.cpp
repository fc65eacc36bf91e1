#include "slot/flow/machines/SlotsMachineOutFrame.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/ui/Mask.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/SlotFlowTestSupport.h"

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
                frame->OutFrameReelMask.push_back(maskObject->AddComponent<platform::RectMask2D>());
            }
        });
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
    frame->SpinOpenMask(true);
    frame->StartSpinCheckOpenMask();
    EXPECT_TRUE(MaskOn(1));
    EXPECT_TRUE(MaskOn(2));
    EXPECT_FALSE(frame->SpinOpenMask());
}

TEST_F(SlotsMachineOutFrameTest, ClosingEmptiesTheReelsCellsUnlessEveryRankStandsOutOfFrame) {
    Build();
    auto ranks = [&](int r) {
        std::vector<SlotModule::SlotModule_SymbolRank> out;
        for (const auto& pair : ReelAt(r)->FinalSymbols()) out.push_back(pair.Rank);
        return out;
    };
    const std::vector<SlotModule::SlotModule_SymbolRank> empty(3, SlotModule::SlotModule_SymbolRank{});
    ASSERT_NE(ranks(0), empty);
    frame->_isAllRankOutFrame = true;
    frame->CloseFinalOutFrame(0);
    EXPECT_NE(ranks(0), empty);
    frame->_isAllRankOutFrame = false;
    frame->CloseFinalOutFrame(0);
    EXPECT_EQ(ranks(0), empty);
    frame->CloseReelOutFrame(3);
    for (const auto& view : ReelAt(3)->_Symbols) EXPECT_EQ(view->Rank(), SlotModule::SlotModule_SymbolRank{});
    EXPECT_NE(ranks(4), empty);
}

}  // namespace
