/*
 * Spins a window of 15 cells with one coin on each of reels 0 to 3, so that reel 4 listens, and
 * compares reel speeds during the listen and after the stop. The spin player hands the response to
 * the listen player through its listen event; the effect's timed end releases the reel. Two flags
 * set by listeners tell the stepping loops when each phase is reached.
 */
#include "titles/big_reels/revedozidid/RevedoZididReels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/big_reels/BigReelAnimators.h"

namespace {

using SlotModule::SlotModule_SymbolRank;

// Four coins on reels 0 to 3 make reel 4 listen: it spins at ReelMulti times its speed, and so does its
// out-of-frame reel, until the listen ends; it then stops at the speed it had before.
class RevedoZididReelListenTest : public slot_flow_test::SlotFlowFixture {};

TEST_F(RevedoZididReelListenTest, TheListenedReelAndItsOutOfFrameReelSpeedUpForTheListenOnly) {
    SpinPlayer* spin = nullptr;
    RevedoZidid_ReelListen* listen = nullptr;
    SlotsMachineOutFrame* frame = nullptr;
    std::vector<SlotModule_Reel*> outReels;
    BuildSlot([&](platform::Scene& s, SlotsMachine* m) {
        s.CreateObject("GameProxy")->AddComponent<GameProxy>();
        auto* object = platform::SceneObject::Create("Spin", m->transform());
        spin = object->AddComponent<SpinPlayer>();
        listen = object->AddComponent<RevedoZidid_ReelListen>();
        listen->_SpinPlayer = spin;
        spin->_OnListen.AddPersistentListener(listen, &RevedoZidid_ReelListen::PlayRevedoZidid);
        frame = AddOutFrame(s, m, outReels);
    });
    spin->_LoopDuration = 0.1f;
    listen->ListenCount = 4;
    listen->ReelMulti = 1.5f;
    // the listen effect's own end stops the listening reel
    platform::SceneObject* effect = platform::SceneObject::Create("Listen");
    // The timed state calls ReelListenAniIsEnd, which sets IsReelListenStop; without that call the
    // listen has no end of its own here.
    big_reels::AddBigReelTimedState(*effect, {"Listen", "", "Listen", 0.5f, "ReelListenAniIsEnd"},
                                    [listen] { listen->ReelListenAniIsEnd(); });
    effect->SetActive(false);
    listen->_ListenObject = effect;
    frame->InitialReelSpeed = 4;
    // Set by hand to the same 4 as InitialReelSpeed, so the sped-up value to expect is 4 * 1.5 =
    // 6.
    for (auto* reel : outReels) reel->_Animator->SetFloat("Boost", 4);
    bool listening = false, stopped = false;
    listen->_ReelListenPlay.AddListener([&](int32_t) { listening = true; });
    spin->_OnStop.AddListener([&](const slot_flow_test::Response&) { stopped = true; });

    auto r = slot_flow_test::MakeResponse({{slot_flow_test::Cells(64), slot_flow_test::Cells(2)}});
    r->WindowSymbolAndAttachementRanks.assign(15, {SlotModule_SymbolRank::One, {}});
    // Cells 0, 3, 6 and 9 are the first cells of reels 0 to 3 at three rows a reel; together they
    // just reach ListenCount.
    for (int reel = 0; reel < 4; ++reel)
        r->WindowSymbolAndAttachementRanks[static_cast<size_t>(reel * 3)].Rank = SlotModule_SymbolRank::ScatterA;
    spin->Play(r);
    // The frame limit turns a listen that never starts into a failed assertion instead of an
    // endless loop.
    for (int frames = 0; !listening && frames < 2000; ++frames) Step();
    ASSERT_TRUE(listening);
    SlotModule_Reel* listened = ReelAt(4);
    const float speed = spin->InitialReelSpeed;
    EXPECT_FLOAT_EQ(SpinPlayer::ReelBoost(listened), speed * 1.5f);
    EXPECT_FLOAT_EQ(outReels[4]->_Animator->GetFloat("Boost"), 6);
    // Reel 3 holds a coin but does not listen, so its twin keeps 4.
    EXPECT_FLOAT_EQ(outReels[3]->_Animator->GetFloat("Boost"), 4);
    EXPECT_TRUE(listened->IsSpin());
    for (int frames = 0; !stopped && frames < 2000; ++frames) Step();
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(listened->IsSpin());
    EXPECT_FLOAT_EQ(SpinPlayer::ReelBoost(listened), speed);
}

}  // namespace
