// The foundation's asset loaders against the stand-in server's content: a load by address through
// AddressableDownloadCtrl, and assets fetched out of a bundle downloaded from the static file server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "foundation/assets/AddressableDownloadCtrl.h"
#include "foundation/core/AssetFetcher.h"
#include "foundation/core/Events.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Sprite.h"

namespace {

using glix::integration::DevServer;

// A fetcher of sprites, announcing each new one by name.
class ServedSpriteFetcher : public AssetFetcher<platform::Sprite> {
  public:
    SpriteEvent _OnSprite;

  protected:
    Event<std::shared_ptr<platform::Sprite>>& _AssetEvent() override { return _OnSprite; }
};

// Steps frames until `done`; the wall-clock bound keeps a hung exchange from hanging the test.
template <class F>
bool StepUntilServed(platform::testing::TestEngine& t, F done) {
    return glix::integration::StepUntil([&t] { t.Step(); }, done) || done();
}

// The app as shipped: the repository's packaged catalog, whose remote bundles the stand-in serves.
void ShipWithServer(const DevServer& server) {
    platform::Addressables::Configure(
        {std::string(DevServer::SourceDir()) + "/assets/packaged/aa", server.Url(""), "Android"});
}

TEST(AssetLoaders, DownloadCtrlLoadsAServedSpriteByAddressAndLogsAnUnknownOne) {
    const DevServer& server = DevServer::Get();
    ASSERT_TRUE(server.ok()) << server.error;
    platform::testing::TestEngine t;
    ShipWithServer(server);

    AddressableDownloadCtrl<platform::Sprite> coin;
    std::shared_ptr<platform::Sprite> arrived;
    auto handle = coin.DownloadObject(
        "icon_coin", [&arrived](const std::shared_ptr<platform::Sprite>& s) { arrived = s; }, false);
    ASSERT_TRUE(StepUntilServed(t, [&] { return handle.IsDone(); }));
    ASSERT_TRUE(arrived) << handle.OperationException();
    EXPECT_EQ(arrived->name(), "icon_coin");
    EXPECT_EQ(arrived->width(), 64);
    EXPECT_EQ(coin._downLoadObject, arrived);
    EXPECT_TRUE(coin._asyncOperationHandle.IsValid());
    coin.Release();
    EXPECT_FALSE(handle.IsValid());

    AddressableDownloadCtrl<platform::Sprite> missing;
    int calls = 0;
    auto failed = missing.DownloadObject(
        "no_such_icon", [&calls](const std::shared_ptr<platform::Sprite>&) { ++calls; }, true);
    ASSERT_TRUE(StepUntilServed(t, [&] { return failed.IsDone(); }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(t.LoggedError("[LogError] DownloadError Name = no_such_icon"));
    missing.Release();
}

TEST(AssetLoaders, FetcherTakesSpritesOutOfAServedBundle) {
    const DevServer& server = DevServer::Get();
    ASSERT_TRUE(server.ok()) << server.error;
    platform::testing::TestEngine t;
    ShipWithServer(server);

    // The bundle's version as the served catalog gives it.
    auto catalog = platform::Addressables::InitializeAsync();
    ASSERT_TRUE(StepUntilServed(t, [&] { return catalog.IsDone(); }));
    std::shared_ptr<const platform::ContentCatalog> main = platform::Addressables::ResourceLocators().at(0);
    const auto* info = main->FindBundle("ui_shared");
    ASSERT_TRUE(info);
    auto download =
        platform::AssetBundle::LoadFromCacheOrDownload(server.Url("/prod/bundles/ui_shared.bundle"), info->hash);
    ASSERT_TRUE(StepUntilServed(t, [&] { return download.IsDone(); }));
    ASSERT_TRUE(download.Result()) << download.OperationException();

    std::vector<std::string> announced;
    platform::Ref<ServedSpriteFetcher> fetcher;
    t.LoadScene([&fetcher](platform::Scene&) {
        fetcher = platform::SceneObject::Create("Fetcher")->AddComponent<ServedSpriteFetcher>();
    });
    t.Step();
    fetcher->_OnSprite.AddListener(
        [&announced](const std::shared_ptr<platform::Sprite>& s) { announced.push_back(s ? s->name() : "-"); });
    fetcher->setAssetBundle(download.Result());
    EXPECT_EQ(fetcher->AssetNames(), download.Result()->GetAllAssetNames());
    int32_t coinAt = -1;
    for (int32_t i = 0; i < fetcher->AssetCount(); ++i)
        if (fetcher->AssetNames()[static_cast<size_t>(i)] == "icon_coin") coinAt = i;
    ASSERT_GE(coinAt, 0);
    fetcher->FetchAsset("icon_coin");
    fetcher->FetchAsset("title");  // an atlas, not a sprite: an empty asset, announced as a change
    fetcher->FetchAsset(coinAt);
    fetcher->FetchAsset(coinAt);                 // the same sprite: nothing
    fetcher->FetchAsset(fetcher->AssetCount());  // outside the list: logged, nothing changes
    EXPECT_EQ(announced, (std::vector<std::string>{"icon_coin", "-", "icon_coin"}));
    ASSERT_TRUE(fetcher->Asset());
    EXPECT_EQ(fetcher->Asset()->name(), "icon_coin");
    EXPECT_TRUE(t.LoggedError("has no asset at index"));
    download.Release();
}

}  // namespace
