/*
 * Puts a sprite loader, a texture loader and a texture fetcher on one object, feeds them a small
 * bundle built in memory, and writes what their events announce into one list. Comparing that list
 * checks which events were raised, how often and in what order. The listeners are added in SetUp,
 * after the scene is loaded, so the tests need no bindings from scene data. The last test stands
 * apart and covers the emptiness check for arrays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/ArrayTool.h"
#include "foundation/core/AssetLoaders.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "platform/testing/EngineFixture.h"

using platform::AssetBundle;
using platform::Json;
using platform::Ref;
using platform::SceneObject;
using platform::Texture;

namespace {

// Holds two textures and one sprite, so a test can also ask for "coin" as the wrong kind. A
// document that fails to parse is reported with its error, yet the empty pointer is still
// returned, since EXPECT does not end the test.
std::shared_ptr<AssetBundle> MakeLoaderTestBundle() {
    Json doc = {{"name", "art"},
                {"assets", Json::array({{{"name", "sky"}, {"kind", "texture"}, {"width", 4}, {"height", 2}},
                                        {{"name", "sea"}, {"kind", "texture"}, {"width", 8}, {"height", 8}},
                                        {{"name", "coin"}, {"kind", "sprite"}, {"width", 64}, {"height", 64}}})}};
    std::string error;
    auto bundle = AssetBundle::Parse(doc.dump(), error);
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

// What one loader or fetcher announced, in order: the asset's name ("-" for none) or "next".
class AssetLoaderTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            SceneObject* o = SceneObject::Create("Art");
            spriteLoader = o->AddComponent<SpriteLoader>();
            textureLoader = o->AddComponent<Texture2DLoader>();
            fetcher = o->AddComponent<Texture2DFetcher>();
        });
        Step();
        spriteLoader->_OnSprite.AddListener([this](const std::shared_ptr<platform::Sprite>& s) { Note(s.get()); });
        spriteLoader->_OnNext.AddListener([this] { announced.push_back("next"); });
        textureLoader->_OnTexture2D.AddListener([this](const std::shared_ptr<Texture>& t) { Note(t.get()); });
        textureLoader->_OnNext.AddListener([this] { announced.push_back("next"); });
        fetcher->_OnTexture2D.AddListener([this](const std::shared_ptr<Texture>& t) { Note(t.get()); });
    }
    void Note(const platform::Object* asset) { announced.push_back(asset ? asset->name() : "-"); }

    // Built with the fixture, before SetUp runs; googletest makes a new fixture for each test, so
    // neither the bundle nor the list carries over.
    std::shared_ptr<AssetBundle> bundle = MakeLoaderTestBundle();
    Ref<SpriteLoader> spriteLoader;
    Ref<Texture2DLoader> textureLoader;
    Ref<Texture2DFetcher> fetcher;
    std::vector<std::string> announced;
};

TEST_F(AssetLoaderTest, LoaderAnnouncesEachNewAssetThenNextAndNothingForTheSameOne) {
    spriteLoader->_AssetName = "coin";
    // The second of these calls is silent only because the bundle hands out the same object again:
    // setAsset compares pointers, not names.
    spriteLoader->HandleAsset(bundle);
    spriteLoader->HandleAsset(bundle);  // the same sprite: nothing
    EXPECT_EQ(announced, (std::vector<std::string>{"coin", "next"}));
    ASSERT_TRUE(spriteLoader->Asset());
    EXPECT_EQ(spriteLoader->Asset()->name(), "coin");

    // A name the bundle lacks, or an asset of another kind, gives an empty asset: a change like any other.
    announced.clear();
    textureLoader->_AssetName = "sky";
    textureLoader->HandleAsset(bundle);
    textureLoader->_AssetName = "coin";
    textureLoader->HandleAsset(bundle);
    // The loader already holds an empty asset from "coin", so this second empty result is no
    // change: three calls, but only two announcements.
    textureLoader->_AssetName = "nowhere";
    textureLoader->HandleAsset(bundle);
    EXPECT_EQ(announced, (std::vector<std::string>{"sky", "next", "-", "next"}));
    EXPECT_FALSE(textureLoader->Asset());

    // Without a bundle it logs and keeps what it holds.
    announced.clear();
    spriteLoader->HandleAsset(nullptr);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(spriteLoader->Asset());
    EXPECT_TRUE(LoggedError("has no asset bundle"));
}

TEST_F(AssetLoaderTest, FetcherListsTheBundleAndFetchesByNameOrPosition) {
    EXPECT_EQ(fetcher->AssetCount(), 0);
    fetcher->FetchAsset("sky");  // no bundle yet: logged, nothing changes
    EXPECT_TRUE(LoggedError("has no asset bundle"));
    EXPECT_TRUE(announced.empty());

    fetcher->setAssetBundle(bundle);
    EXPECT_EQ(fetcher->AssetCount(), 3);
    EXPECT_EQ(fetcher->AssetNames(), bundle->GetAllAssetNames());

    fetcher->FetchAsset("sea");
    fetcher->FetchAsset("sea");  // raised once
    // The position is looked up by name, so the test does not depend on the order in which the
    // bundle lists its assets.
    int32_t sky = -1;
    for (int32_t i = 0; i < fetcher->AssetCount(); ++i)
        if (fetcher->AssetNames()[static_cast<size_t>(i)] == "sky") sky = i;
    ASSERT_GE(sky, 0);
    fetcher->FetchAsset(sky);
    fetcher->FetchAsset("nowhere");
    EXPECT_EQ(announced, (std::vector<std::string>{"sea", "sky", "-"}));

    // Makes a real asset current again after the empty one, so that the loop can tell that a
    // rejected position leaves it in place.
    fetcher->FetchAsset("sea");
    // With three names the valid positions are 0 to 2, so 3 is the first one past the end.
    for (int32_t outside : {-1, 3, 1000}) {
        SCOPED_TRACE(outside);
        // Without this, an error logged in an earlier round would satisfy the check.
        ClearLog();
        fetcher->FetchAsset(outside);
        EXPECT_TRUE(LoggedError("has no asset at index"));
        ASSERT_TRUE(fetcher->Asset());
        EXPECT_EQ(fetcher->Asset()->name(), "sea");
    }
    EXPECT_EQ(announced.back(), "sea");

    fetcher->setAssetBundle(nullptr);
    EXPECT_EQ(fetcher->AssetCount(), 0);
}

TEST(ArrayTool, IsNullOrEmptyForAnAbsentOrEmptyArrayOnly) {
    std::vector<int> none;
    // One element of value 0: the length decides, not the contents.
    std::vector<int> some{0};
    EXPECT_TRUE(SlotModule::ArrayTool::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(SlotModule::ArrayTool::IsNullOrEmpty(&none));
    EXPECT_TRUE(SlotModule::ArrayTool::IsNullOrEmpty(none));
    EXPECT_TRUE(SlotModule::ArrayTool::IsNullOrEmpty(std::shared_ptr<std::vector<int>>{}));
    EXPECT_FALSE(SlotModule::ArrayTool::IsNullOrEmpty(&some));
    EXPECT_FALSE(SlotModule::ArrayTool::IsNullOrEmpty(some));
    EXPECT_FALSE(SlotModule::ArrayTool::IsNullOrEmpty(std::make_shared<std::vector<int>>(2)));
}

}  // namespace
