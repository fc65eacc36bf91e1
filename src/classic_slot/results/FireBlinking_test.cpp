// The fire's flicker: the noise limited to 0 .. 1 and mapped between the two intensities, every frame.
#include <gtest/gtest.h>

#include "classic_slot/results/FireBlinking.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"

namespace {

class FireBlinkingTest : public platform::testing::EngineFixture {};

TEST_F(FireBlinkingTest, TheAlphaStaysBetweenTheIntensitiesFrameByFrame) {
    FireBlinking* fire = nullptr;
    platform::Image* image = nullptr;
    LoadScene([&](platform::Scene& s) {
        platform::SceneObject* o = s.CreateObject("Fire");
        image = o->AddComponent<platform::Image>();
        fire = o->AddComponent<FireBlinking>();
    });
    // Uses the default intensities 0.25 and 0.5: noise 0.5 gives 0.25 + 0.5 * 0.25 = 0.375, while
    // -0.2 and 1.3 are limited to the two ends.
    const struct {
        float noise, alpha;
    } cases[] = {{0, 0.25f}, {1, 0.5f}, {0.5f, 0.375f}, {-0.2f, 0.25f}, {1.3f, 0.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(fire->Alpha(c.noise), c.alpha) << c.noise;
    // The noise position is random, so no exact alpha can be expected; thirty frames are checked
    // against the bounds instead. Red stays at 1 because only the alpha varies.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_GE(image->color().a, 0.25f);
        EXPECT_LE(image->color().a, 0.5f);
        EXPECT_EQ(image->color().r, 1.0f);
    }
}

}  // namespace
