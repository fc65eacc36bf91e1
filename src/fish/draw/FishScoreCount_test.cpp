// The score text that counts up to its destination (its last frame shows the destination exactly, a lower
// destination shows at once, a new count replaces the running one) and the skeletal graphic that rebuilds
// itself from its data asset each time it is shown.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fish/draw/DestinationScorePlayer.h"
#include "fish/draw/SkeletonGraphicReload.h"
#include "platform/testing/EngineFixture.h"

namespace {

class FishScoreCountTest : public platform::testing::EngineFixture {
  protected:
    void Build() {
        LoadScene([this](platform::Scene&) {
            platform::SceneObject* o = platform::SceneObject::Create("Total");
            text = o->AddComponent<platform::Text>();
            player = o->AddComponent<DestinationScorePlayer>();
            player->texts.emplace_back(text);
            player->_OnValueEvent.AddListener([this](double v) { values.push_back(v); });
        });
        // Shown again now that its text is set: it starts its count-up from the start.
        player->sceneObject()->SetActive(false);
        player->sceneObject()->SetActive(true);
    }
    platform::Text* text = nullptr;
    DestinationScorePlayer* player = nullptr;
    std::vector<double> values;
};

TEST_F(FishScoreCountTest, ACountUpShowsItsDestinationExactlyAtItsEndAndALowerOneAtOnce) {
    setFrameSeconds(0.1);
    Build();
    // Enabled: from 1,000 toward 2,000 over 3 s.
    EXPECT_EQ(text->text(), "1,000");
    Advance(1.5);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(player->value(), 1500, 40);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i - 1], values[i]);
    Advance(2.0);
    EXPECT_EQ(player->value(), 2000);
    EXPECT_EQ(text->text(), "2,000");
    EXPECT_FALSE(player->IsPlaying());

    player->Play(120);
    EXPECT_EQ(text->text(), "120");
    EXPECT_FALSE(player->IsPlaying());

    // A second count replaces the first: one routine writes the value, and it ends on the last target.
    player->Play(1000);
    Advance(1.0);
    values.clear();
    player->AddContinue(5000);
    EXPECT_EQ(player->initialScore, 2000);
    EXPECT_EQ(player->desticationScore, 5000);
    Advance(0.5);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1], values[i]);
    Advance(3.0);
    EXPECT_EQ(player->value(), 5000);

    // Shown again, it starts over from its start value.
    player->sceneObject()->SetActive(false);
    player->sceneObject()->SetActive(true);
    EXPECT_EQ(player->value(), 2000);
    player->Reset();
    EXPECT_EQ(player->initialScore, 0);
}

TEST_F(FishScoreCountTest, TheSkeletalGraphicReloadsFromItsDataAssetEachTimeItIsShown) {
    auto asset = std::make_shared<platform::spine::SkeletonDataAsset>(
        "boss", platform::Json::parse(R"({"name": "boss", "animations": [{"name": "swim", "duration": 1}]})"));
    auto atlas = std::make_shared<platform::spine::AtlasAsset>("boss_atlas");
    asset->atlasAssets = {atlas, nullptr};
    platform::spine::SkeletonGraphic* graphic = nullptr;
    LoadScene([&](platform::Scene&) {
        platform::SceneObject* o = platform::SceneObject::Create("Boss");
        graphic = o->AddComponent<platform::spine::SkeletonGraphic>();
        graphic->skeletonDataAsset = asset;
        o->AddComponent<SkeletonGraphicReload1>();
    });
    int reads = asset->readCount();
    EXPECT_EQ(atlas->clearCount(), 1);
    EXPECT_TRUE(graphic->valid());
    graphic->sceneObject()->SetActive(false);
    graphic->sceneObject()->SetActive(true);
    EXPECT_EQ(atlas->clearCount(), 2);
    EXPECT_GT(asset->readCount(), reads);
    EXPECT_EQ(graphic->meshUpdates(), 2);
    EXPECT_TRUE(SkeletonGraphicReloadFish::SkeletonDataAssetIsValid(asset.get()));
    EXPECT_FALSE(SkeletonGraphicReloadFish::SkeletonDataAssetIsValid(nullptr));
    // Without a data asset nothing happens.
    graphic->skeletonDataAsset = nullptr;
    graphic->sceneObject()->SetActive(false);
    graphic->sceneObject()->SetActive(true);
    EXPECT_EQ(graphic->meshUpdates(), 2);
}

}  // namespace
