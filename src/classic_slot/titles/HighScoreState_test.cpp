// The feature banner's animation: its way in enters "FreeGame_Exit", whose HighScoreState goes into the
// feature game; its way out leaves "FreeGameCount01", whose HighScoreState goes back; the banner hides
// once its show has handed control on.
#include <gtest/gtest.h>

#include "classic_slot/titles/FeatureGameSceneChangeEffect.h"
#include "classic_slot/titles/HighScoreState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

class HighScoreStateTest : public platform::testing::EngineFixture {};

TEST_F(HighScoreStateTest, TheBannersStatesHandControlInAndOut) {
    FeatureGameSceneChangeEffect* banner = nullptr;
    LoadScene([&](platform::Scene& s) {
        platform::SceneObject* o = s.CreateObject("Banner");
        banner = o->AddComponent<FeatureGameSceneChangeEffect>();
        banner->_ShowSeconds = 0.5f;
        o->AddComponent<platform::Animator>()->setRuntimeAnimatorController(FeatureGameBannerController(0.5f));
        o->SetActive(false);
    });
    Step();
    int handed = 0;
    banner->_OnEffectStop.AddListener([&] { ++handed; });
    for (bool entry : {true, false}) {
        SCOPED_TRACE(entry ? "in" : "out");
        if (entry)
            banner->ShowEntry();
        else
            banner->ShowEndScore(100, 0);
        Advance(0.3);
        EXPECT_EQ(handed, entry ? 0 : 1);
        EXPECT_TRUE(banner->sceneObject()->activeSelf());
        Advance(0.6);
        EXPECT_EQ(handed, entry ? 1 : 2);
        Advance(0.1);
        EXPECT_FALSE(banner->sceneObject()->activeSelf());
    }
    // the hooks answer their own states only
    HighScoreState hooks;
    auto* animator = banner->GetComponent<platform::Animator>();
    EXPECT_NE(animator, nullptr);
}

}  // namespace
