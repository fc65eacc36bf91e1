// The loaders by address: failures and empty names, the analytics report of a download, the last load's
// release, the per-language address, and the video front without a player.
#include "content/AddressableLoaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/MultiLanguageParameters.h"
#include "content/MultilanguageManager.h"
#include "content/VideoPlayerProxy.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/Hash128.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "services/push/FirebaseProxy.h"

namespace {

using platform::Json;

// A packaged catalog with one bundle: two sprites, a per-language sprite and a template, loaded without
// any download.
class AddressableLoadersTest : public platform::testing::EngineFixture {
  protected:
    // The catalog and bundle files are written and configured before the scene is loaded. The
    // analytics listener is attached only after the first Step, so anything reported while the
    // scene starts is not in the recorded list.
    void SetUp() override {
        std::string folder = dataPath() + "/app/aa";
        std::filesystem::create_directories(folder + "/bundles");
        // The bundle text stays in a string because the catalog below needs its hash and its byte
        // size. The same string is written to disk, so changing an asset here keeps all three in
        // agreement.
        std::string bundle = Json{{"name", "art"},
                                  {"assets",
                                   {{{"name", "coin"}, {"kind", "sprite"}},
                                    {{"name", "gem"}, {"kind", "sprite"}},
                                    {{"name", "banner_en-US"}, {"kind", "sprite"}},
                                    {{"name", "Badge"}, {"kind", "prefab"}, {"builder", "AddressableBadge"}}}}}
                                 .dump();
        Json entries = Json::object();
        // Each address equals the asset's name inside the bundle, so a name added here needs a
        // matching asset above. Badge is the one prefab; the rest are sprites.
        for (const char* name : {"coin", "gem", "banner_en-US", "Badge"})
            entries[name] = {
                {"bundle", "art"}, {"kind", std::string(name) == "Badge" ? "prefab" : "sprite"}, {"name", name}};
        Json catalog = {{"id", "main"},
                        {"version", "1"},
                        {"bundles",
                         {{"art",
                           {{"hash", platform::Hash128::Of(bundle).ToString()},
                            {"size", bundle.size()},
                            {"dependencies", Json::array()},
                            {"packaged", true}}}}},
                        {"entries", entries}};
        // The platform part of this file name matches the third value given to Configure, and the
        // bundle file is named after the catalog's bundle key.
        std::ofstream(folder + "/catalog_Android.json") << catalog.dump();
        std::ofstream(folder + "/bundles/art.bundle") << bundle;
        platform::Addressables::Configure({folder, "http://127.0.0.1:9", "Android"});
        // The registered name has to equal the builder field of the Badge asset, which is how the
        // template finds the code that builds it.
        platform::PrefabRegistry::Register("AddressableBadge",
                                           [](platform::SceneObject& o) { platform::EnsureRectTransform(o); });
        LoadScene([this](platform::Scene&) {
            platform::SceneObject* o = platform::SceneObject::Create("Loaders");
            platform::EnsureRectTransform(*o);
            firebase = o->AddComponent<FirebaseProxy>();
            object = o->AddComponent<AddressableObject>();
            texture = o->AddComponent<AddressableTexture>();
            creator = o->AddComponent<GameObjectCreator>();
        });
        Step();
        firebase->_AnalyticsBaseElementAddressableEvent.AddListener(
            [this](const std::string& key) { reported.push_back(key); });
    }

    platform::Ref<FirebaseProxy> firebase;
    platform::Ref<AddressableObject> object;
    platform::Ref<AddressableTexture> texture;
    platform::Ref<GameObjectCreator> creator;
    std::vector<std::string> reported;
};

TEST_F(AddressableLoadersTest, ObjectLoaderNamesAndReports) {
    int loaded = 0, failed = 0;
    // The template goes straight to the creator, so the test also covers the wiring from loader to
    // created object.
    object->_OnObjectEvent.AddListener([&](std::shared_ptr<platform::Prefab> p) {
        ++loaded;
        creator->CreatorObject(p);
    });
    object->_OnErrorEvent.AddListener([&] { ++failed; });

    object->DownloadObject("");
    Step(5);
    EXPECT_TRUE(LoggedError("[LogError] DownloadError Name is empty"));
    // Both counters only go up, so a sum of 0 shows that neither event was raised: the
    // one-argument call with an empty name just logs.
    EXPECT_EQ(loaded + failed, 0);

    // Found in the app's own bundle: nothing was downloaded, so nothing is reported.
    object->DownloadObject("Badge");
    Step(5);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(reported.empty());
    ASSERT_TRUE(creator->_obj);
    // The new object hangs under the creator's own rectangle, not at the top of the scene.
    EXPECT_EQ(creator->_obj->transform()->parent(), creator->Rect());

    // With a root every call is reported, even an empty name, and the failure raises the error event.
    object->DownloadObject("", nullptr);
    Step(5);
    // The list was still empty after Badge, so its single empty string comes from the call with a
    // root.
    EXPECT_EQ(reported, (std::vector<std::string>{""}));
    // An empty name was asked for twice but the count is 1, because the first call raised no error
    // event.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(LoggedError("[LogError] DownloadError Name = "));
}

TEST_F(AddressableLoadersTest, TextureLoaderRaisesEachLoadAndReleasesOnlyTheLast) {
    std::vector<std::string> shown;
    int ends = 0;
    texture->_OnSpEvent.AddListener([&](std::shared_ptr<platform::Sprite> s) { shown.push_back(s->name()); });
    texture->_EndEvent.AddListener([&] { ++ends; });
    texture->DownloadTexture("coin");
    // This copy keeps hold of coin's operation, since the next call overwrites the component's
    // field with gem's.
    auto first = texture->_asyncOperationHandle;
    texture->DownloadTexture("gem");
    Step(5);
    // Starting gem before any Step does not cancel coin: both sprites arrive, in the order they
    // were asked for.
    EXPECT_EQ(shown, (std::vector<std::string>{"coin", "gem"}));
    texture->Release();
    // Release gave up gem's operation only. Coin's is still valid, so the test has to release it
    // itself through the copy.
    EXPECT_TRUE(first.IsValid());
    EXPECT_FALSE(texture->_asyncOperationHandle.IsValid());
    first.Release();

    texture->DownloadTexture("missing");
    Step(5);
    // Coin, gem and missing make 3: the end event follows a failed load as well as a good one.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(LoggedError("[LogError] DownloadError Texture Name = missing"));
}

TEST_F(AddressableLoadersTest, PerLanguageTextureJoinsItsStemWithTheServerKeyOnce) {
    auto* o = platform::SceneObject::Create("Texts");
    auto* texts = o->AddComponent<MultilanguageManager>();
    texts->_MultiLanguageServerKeyParameter = std::make_shared<MultiLanguageServerKeyParameter>();
    // The single row gives the key en-US, which joined to the stem banner yields the catalog
    // address banner_en-US.
    texts->_MultiLanguageServerKeyParameter->_Table = {{VexloSystemLanguage::English, "en-US", true, true}};
    auto* banner = o->AddComponent<AddressableTextureMultilanguage>();
    banner->_sourceName = "banner";
    int shown = 0;
    // Only a sprite with the full per-language name adds 1, so a wrong address cannot raise the
    // count.
    banner->_OnSpEvent.AddListener([&](std::shared_ptr<platform::Sprite> s) { shown += s->name() == "banner_en-US"; });
    Step(5);
    // By now _sourceName already holds the joined address. This second call must build on the
    // original stem, or it would ask for banner_en-US_en-US.
    banner->DownloadTexture();
    Step(5);
    EXPECT_EQ(banner->_currentLocale, "en-US");
    EXPECT_EQ(banner->_sourceName, "banner_en-US");
    // One sprite comes from the component's Start, which runs during the first Step, and one from
    // the explicit call.
    EXPECT_EQ(shown, 2);
}

TEST_F(AddressableLoadersTest, VideoFrontWithoutAPlayerOnlyRaisesItsOwnEvents) {
    auto* proxy = object->sceneObject()->AddComponent<VideoPlayerProxy>();
    std::vector<std::string> raised;
    proxy->_OnInitEvent.AddListener([&] { raised.push_back("init"); });
    proxy->_OnVideoPrepareEvent.AddListener([&] { raised.push_back("prepare"); });
    proxy->_OnVideoPrepareCompletedEvent.AddListener([&] { raised.push_back("prepared"); });
    proxy->Initialize(std::string("https://cdn.example/intro.mp4"));
    Step(3);
    // The comparison is exact, so it also proves that the prepared event stays silent when there
    // is no player to finish preparing.
    EXPECT_EQ(raised, (std::vector<std::string>{"init", "prepare"}));
    EXPECT_EQ(proxy->VideoPlayer(), nullptr);
}

}  // namespace
