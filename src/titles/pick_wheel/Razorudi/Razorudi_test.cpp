#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "titles/pick_wheel/Razorudi/RazorudiAudio.h"

namespace {

using SlotModule::Razorudi_CheckAllword;
using SlotModule::Razorudi_ReelListenAudioController;

TEST(RazorudiTest, ListenClipIndex) {
    const std::pair<int32_t, int32_t> cases[] = {{6, 0}, {9, 1}, {12, 2}, {1, 1}, {13, 13}, {0, 0}};
    for (auto [reel, clip] : cases) EXPECT_EQ(Razorudi_ReelListenAudioController::ReelCountCheck(reel), clip) << reel;
}

TEST(RazorudiTest, SkipSoundCollectsOnlyTheMachinesPlainReels) {
    // 15 flags of a 5 × 3 window: reel 1's stretch holds a Wild_Row cell
    std::vector<int32_t> flags(15, 64);
    flags[4] |= 2;
    // one index per flag entry as the reels go, but only the five reels the machine has
    EXPECT_EQ(Razorudi_ReelListenAudioController::PlainReels(flags, 3, 5), (std::vector<int32_t>{0, 2, 3, 4}));
    // a cell-per-reel machine takes a reel for each flag it has
    EXPECT_EQ(Razorudi_ReelListenAudioController::PlainReels(std::vector<int32_t>(4, 64), 1, 15).size(), 4u);
    EXPECT_TRUE(Razorudi_ReelListenAudioController::PlainReels(flags, 0, 5).empty());
}

TEST(RazorudiTest, BranchByKind) {
    const std::pair<int32_t, bool> cases[] = {{0, false}, {255, false}, {1, true}, {254, true}};
    for (auto [kind, allword] : cases) {
        Razorudi_CheckAllword step;
        int all = 0, normal = 0;
        step._Allword.AddListener([&](const auto&) { ++all; });
        step._Normal.AddListener([&](const auto&) { ++normal; });
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->KindOfKindResult.KindID = kind;
        step.Play(r);
        EXPECT_EQ(all, allword ? 1 : 0) << kind;
        EXPECT_EQ(normal, allword ? 0 : 1) << kind;
    }
}

}  // namespace
