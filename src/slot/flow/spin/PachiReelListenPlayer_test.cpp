#include "slot/flow/spin/PachiReelListenPlayer.h"

#include <gtest/gtest.h>

#include "slot/core/GameProxy.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace {

using slot_flow_test::Cells;

class PachiReelListenPlayerTest : public slot_flow_test::SlotFlowFixture {
  protected:
    void Build() {
        BuildSlot([this](platform::Scene& s, SlotsMachine* m) {
            s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* object = platform::SceneObject::Create("Spin", m->transform());
            spin = object->AddComponent<SpinPlayer>();
            listen = object->AddComponent<PachiReelListenPlayer>();
            spin->_OnListen.AddPersistentListener(listen, &PachiReelListenPlayer::Play);
            spin->_OnStop.AddListener([this](const auto&) { stopped = true; });
            listen->_StopReelSpin.AddListener([this](int32_t r) { stops.push_back(r); });
        });
        spin->_LoopDuration = 0.1f;
    }
    std::vector<int32_t> Pass() {
        stops.clear();
        stopped = false;
        spin->Play(slot_flow_test::MakeResponse({{Cells(64), Cells(2)}}));
        for (int frames = 0; !stopped && frames < 1200; ++frames) Step();
        EXPECT_TRUE(stopped);
        return stops;
    }

    SpinPlayer* spin = nullptr;
    PachiReelListenPlayer* listen = nullptr;
    std::vector<int32_t> stops;
    bool stopped = false;
};

TEST_F(PachiReelListenPlayerTest, AStopOrderIsUsedByOnePassAndStepsThatFindNoReelAreSkipped) {
    Build();
    using V = std::vector<int32_t>;
    // value at an order index = the step at which that reel stops
    listen->StopReelOrder({2, 0, 1, 4, 3});
    EXPECT_EQ(Pass(), (V{1, 2, 0, 4, 3}));
    EXPECT_TRUE(listen->StopReelOrder().empty());
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(ReelAt(r)->IsSpin());
    // the next pass without an order stops them as the base does
    EXPECT_EQ(Pass(), (V{0, 1, 2, 3, 4}));
    // no permutation: steps 1 and 4 find no reel; the reels they leave are not stopped by this pass
    listen->StopReelOrder({0, 0, 2, 3, 3});
    spin->Play(slot_flow_test::MakeResponse({{Cells(64), Cells(2)}}));
    stops.clear();
    for (int frames = 0; frames < 600 && stops.size() < 3; ++frames) Step();
    for (int frames = 0; frames < 60; ++frames) Step();
    EXPECT_EQ(stops, (V{0, 2, 3}));
}

}  // namespace
