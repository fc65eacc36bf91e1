// The asset delivery system against the stand-in server's static files (the repository's assets/): the
// catalog update, the dependency download with its progress, the cache hit of the next run, and a load by
// address.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "platform/assets/Addressables.h"
#include "platform/net/Reachability.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using glix::integration::DevServer;

// Steps frames until the operation ends; the wall-clock bound keeps a hung exchange from hanging the test.
template <class H>
bool Wait(Engine& engine, ManualClock& clock, const H& op) {
    glix::integration::StepUntil(
        [&] {
            clock.Advance(1.0 / 60);
            engine.StepFrame();
        },
        [&] { return op.IsDone(); });
    return op.IsDone();
}

// What the app ships: the repository's packaged catalog, made older, and its packaged bundles.
std::string ShipOlderApp(const std::string& folder) {
    std::string source = std::string(DevServer::SourceDir()) + "/assets/packaged/aa";
    fs::create_directories(folder + "/bundles");
    Json catalog = Json::parse(std::ifstream(source + "/catalog_Android.json"));
    catalog["version"] = "shipped";
    std::ofstream(folder + "/catalog_Android.json") << catalog.dump(2);
    for (const auto& entry : fs::directory_iterator(source + "/bundles"))
        fs::copy_file(entry.path(), folder + "/bundles/" + entry.path().filename().string());
    return folder;
}

TEST(AssetDelivery, CatalogUpdateDownloadWithProgressCacheHitAndLoadByAddress) {
    const DevServer& server = DevServer::Get();
    ASSERT_TRUE(server.ok()) << server.error;
    testing::TestEngine first;
    std::string packaged = ShipOlderApp(first.dataPath() + "/app/aa");
    AddressablesSettings settings{packaged, server.Url(""), "Android"};
    Addressables::Configure(settings);
    Engine& engine = first.engine();
    ManualClock& clock = first.clock();

    auto check = Addressables::CheckForCatalogUpdates(false);
    ASSERT_TRUE(Wait(engine, clock, check));
    ASSERT_EQ(check.Status(), AsyncOperationStatus::Succeeded) << check.OperationException();
    EXPECT_EQ(check.Result(), std::vector<std::string>{"main"});
    check.Release();

    auto update = Addressables::UpdateCatalogs();
    ASSERT_TRUE(Wait(engine, clock, update));
    ASSERT_EQ(update.Status(), AsyncOperationStatus::Succeeded) << update.OperationException();
    ASSERT_EQ(update.Result().size(), 1u);
    std::shared_ptr<const ContentCatalog> catalog = update.Result()[0];
    update.Release();
    EXPECT_NE(catalog->version(), "shipped");

    // The served content decides the expectations: every downloadable bundle, and one sprite in one.
    int64_t remoteBytes = 0;
    for (const auto& b : catalog->bundles())
        if (!b.packaged) remoteBytes += b.size;
    std::string spriteAddress;
    for (const auto& e : catalog->entries())
        if (e.kind == "sprite" && !catalog->FindBundle(e.bundle)->packaged) spriteAddress = e.address;
    ASSERT_GT(remoteBytes, 0);
    ASSERT_FALSE(spriteAddress.empty());

    std::vector<std::string> keys = catalog->Keys();
    auto size = Addressables::GetDownloadSizeAsync(keys);
    ASSERT_TRUE(Wait(engine, clock, size));
    EXPECT_EQ(size.Result(), remoteBytes);

    auto download = Addressables::DownloadDependenciesAsync(keys, MergeMode::Union);
    int64_t last = 0;
    bool monotonic = true;
    glix::integration::StepUntil(
        [&] {
            clock.Advance(1.0 / 60);
            engine.StepFrame();
            DownloadStatus status = download.GetDownloadStatus();
            monotonic = monotonic && status.DownloadedBytes >= last && status.TotalBytes == remoteBytes;
            last = status.DownloadedBytes;
        },
        [&] { return download.IsDone(); });
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.OperationException();
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, remoteBytes);
    download.Release();

    auto sprite = Addressables::LoadAssetAsync<Sprite>(spriteAddress);
    ASSERT_TRUE(Wait(engine, clock, sprite));
    ASSERT_TRUE(sprite.Result()) << sprite.OperationException();
    EXPECT_GT(sprite.Result()->width(), 0);
    sprite.Release();

    // The next run on the same data folder: the catalog is current, nothing is left to download, and
    // the load works with the network switched off.
    AppFacts facts;
    facts.persistentDataPath = first.dataPath();
    auto nextClock = std::make_unique<ManualClock>();
    ManualClock& time = *nextClock;
    Engine next({std::move(nextClock), facts, 1});
    Addressables::Configure(settings);
    auto again = Addressables::CheckForCatalogUpdates(false);
    ASSERT_TRUE(Wait(next, time, again));
    ASSERT_EQ(again.Status(), AsyncOperationStatus::Succeeded) << again.OperationException();
    EXPECT_TRUE(again.Result().empty());
    auto nothing = Addressables::GetDownloadSizeAsync(keys);
    ASSERT_TRUE(Wait(next, time, nothing));
    EXPECT_EQ(nothing.Result(), 0);
    ScopedReachability offline(Reachability::NotReachable);
    auto cached = Addressables::LoadAssetAsync<Sprite>(spriteAddress);
    ASSERT_TRUE(Wait(next, time, cached));
    ASSERT_TRUE(cached.Result()) << cached.OperationException();
    EXPECT_EQ(cached.Result()->name(), catalog->FindEntry(spriteAddress)->name);
    cached.Release();
}

}  // namespace
}  // namespace platform
