/*
 * Runs the asset system end to end against a server made of a map and a packaged folder written to
 * disk. SetUp ships version 1 and serves version 2, so a test begins with an update waiting and
 * must bring the catalog up to date before it can use addresses that only version 2 has.
 * Operations move on only while frames are stepped, which Finish does up to a limit. Catalog
 * hashes and sizes are computed from the same text that is shipped or served, so a mismatch
 * appears only where a test alters a file or asks for another hash.
 */
#include "platform/assets/Addressables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/core/Prefab.h"
#include "platform/net/HttpBackend.h"
#include "platform/net/HttpRequest.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The static file server as the tests want it: files by address, answered at once; every request noted.
class FakeServer : public HttpBackend {
  public:
    // Keyed by the full URL with its extension; a URL that is not a key is answered with 404.
    std::map<std::string, std::string> files;
    std::vector<std::string> requested;

    // Ends the request before returning, so any frames an operation still takes come from the
    // asset system and not from the server.
    void Start(HttpRequest& request) override {
        requested.push_back(request.url());
        auto it = files.find(request.url());
        HttpAnswer answer;
        if (it == files.end()) {
            answer = {HttpResult::ProtocolError, 404, {}, {}, "HTTP/1.1 404 Not Found"};
        } else if (static_cast<int64_t>(it->second.size()) > request.maxResponseBytes()) {
            // A body over the request's own limit is refused whole, with status 0 as for a broken
            // connection, so the caller never gets to compare its hash.
            answer = {HttpResult::ConnectionError, 0, {}, {}, "Failed to receive response body data"};
        } else {
            answer = {HttpResult::Success, 200, {}, {it->second.begin(), it->second.end()}, ""};
        }
        request.Finish(std::move(answer));
    }
    // Nothing to stop: Start has already finished each request it was given.
    void Cancel(HttpRequest&) override {}
};

// Has no extension: Serve appends ".json" and ".hash". It must equal the base URL given to
// Configure plus the "remote" path that Catalog writes, with {platform} replaced by "Android".
const char* kRemote = "http://cdn.test/prod/bundles/catalog_Android";
const char* kBundles = "http://cdn.test/prod/bundles/";

// A set of bundles and the catalog that lists them.
struct Content {
    // Starts as an empty object so that a catalog without bundles still writes {} and not null.
    Json bundles = Json::object();
    Json entries = Json::object();
    std::map<std::string, std::string> files;  // bundle name -> document

    // Adds a bundle or replaces the one of that name. Hash and size are taken from the finished
    // text, so changing an asset changes the version as well; the catalog line and the document
    // must be set together or downloads would fail their check.
    void Bundle(const std::string& name, Json assets, std::vector<std::string> deps = {}, bool packaged = false,
                Json scenes = Json::array()) {
        std::string text = Json{{"name", name}, {"assets", std::move(assets)}, {"scenes", std::move(scenes)}}.dump();
        bundles[name] = {{"hash", Hash128::Of(text).ToString()},
                         {"size", text.size()},
                         {"dependencies", deps},
                         {"packaged", packaged}};
        files[name] = text;
    }
    // Maps an address to an asset inside a bundle. Without a name the address is used for both,
    // while "LobbyLayout" with the name "Layout" finds the asset "Layout".
    void Entry(const std::string& address, const std::string& bundle, const std::string& kind,
               const std::string& name = "") {
        entries[address] = {{"bundle", bundle}, {"kind", kind}, {"name", name.empty() ? address : name}};
    }
    // Only the shipped catalog is written with a remote, which tells the client where to look for
    // updates. The version is just a label for the tests to read back; updates are found by
    // comparing hashes.
    std::string Catalog(const std::string& version, bool withRemote) const {
        Json c = {{"id", "main"}, {"version", version}};
        if (withRemote) c["remote"] = "prod/bundles/catalog_{platform}";
        c["bundles"] = bundles;
        c["entries"] = entries;
        return c.dump(1);
    }
};

// Serves for a bundle's own assets and for the sprites inside an atlas. The tests use the sizes to
// tell which sprite they got.
Json SpriteEntry(const std::string& name, int w, int h) {
    return {{"name", name}, {"kind", "sprite"}, {"width", w}, {"height", h}};
}

class AddressablesTest : public testing::EngineFixture {
  protected:
    FakeServer server;
    std::string packaged;
    Content v1, v2;

    // The backend and the settings go in before any test starts an operation, as the settings must
    // be set before the engine's first one.
    void SetUp() override {
        HttpBackend::Install(&server);
        packaged = dataPath() + "/app/aa";
        fs::create_directories(packaged + "/bundles");
        // Fills packagedFolder, remoteBaseUrl and platformName in that order; the timeouts keep
        // their defaults of 30 and 300 seconds.
        Addressables::Configure({packaged, "http://cdn.test", "Android"});

        // What the app shipped with: a packaged bundle and a remote one.
        v1.Bundle("boot", Json::array({{{"name", "Welcome"}, {"kind", "text"}, {"text", "hi"}}}), {}, true);
        v1.Bundle("ui", Json::array({SpriteEntry("coin", 64, 64)}));
        v1.Entry("Welcome", "boot", "text");
        v1.Entry("coin", "ui", "sprite");
        // What the server has now: the ui bundle changed and a lobby bundle that needs it.
        v2 = v1;
        // Replaces the copied "ui" entry. The coin grows from 64 to 128, so its width shows which
        // version a load came from, and the new text gives the bundle a new hash.
        v2.Bundle("ui", Json::array({SpriteEntry("coin", 128, 128),
                                     {{"name", "icons"},
                                      {"kind", "atlas"},
                                      {"sprites", Json::array({SpriteEntry("gem", 8, 8), SpriteEntry("star", 9, 9)})}}}));
        // Holds one working and one failing case of each built kind: the tests register
        // "TestPanel" and "TestLobby" but never "NotBuilt" or "X". Its dependency on "ui" means
        // that loading anything from it opens both bundles.
        v2.Bundle("lobby",
                  Json::array({{{"name", "Layout"}, {"kind", "parameter"}, {"data", {{"rows", 3}}}},
                               {{"name", "Panel"}, {"kind", "prefab"}, {"builder", "TestPanel"}},
                               {{"name", "Odd"}, {"kind", "prefab"}, {"builder", "NotBuilt"}}}),
                  {"ui"}, false,
                  Json::array({{{"path", "Lobby"}, {"builder", "TestLobby"}}, {{"path", "Gone"}, {"builder", "X"}}}));
        v2.Entry("icons", "ui", "atlas");
        v2.Entry("LobbyLayout", "lobby", "parameter", "Layout");
        v2.Entry("panel", "lobby", "prefab", "Panel");
        v2.Entry("odd", "lobby", "prefab", "Odd");
        v2.Entry("Lobby", "lobby", "scene");
        v2.Entry("Gone", "lobby", "scene");

        Ship(v1);
        Serve(v2);
    }
    // Takes the backend out first, as it points at a member of this fixture.
    void TearDown() override {
        HttpBackend::Install(nullptr);
        testing::EngineFixture::TearDown();
    }

    // Writes the catalog with all bundles listed but only the packaged documents. The lookup by
    // name relies on Bundle having filled both maps under the same key.
    void Ship(const Content& c) {
        std::ofstream(packaged + "/catalog_Android.json") << c.Catalog("1", true);
        for (const auto& [name, text] : c.files)
            if (c.bundles[name]["packaged"]) std::ofstream(packaged + "/bundles/" + name + ".bundle") << text;
    }
    // The hash is taken of the exact string served, so the catalog is built once and reused. The
    // newline after it makes the client cope with a hash file that ends in one.
    void Serve(const Content& c) {
        std::string catalog = c.Catalog("2", false);
        server.files[std::string(kRemote) + ".json"] = catalog;
        server.files[std::string(kRemote) + ".hash"] = Hash128::Of(catalog).ToString() + "\n";
        // Packaged bundles stay off the server, so a client that wrongly asked for "boot" would
        // get a 404.
        for (const auto& [name, text] : c.files)
            if (!c.bundles[name]["packaged"]) server.files[kBundles + name + ".bundle"] = text;
    }

    // Steps only while the operation is unfinished, so a stuck one fails the test instead of
    // hanging it. A failed ASSERT leaves just this helper; the calling test carries on with its
    // next line.
    template <class H>
    void Finish(const H& op, int maxFrames = 50) {
        for (int i = 0; i < maxFrames && !op.IsDone(); ++i) Step();
        ASSERT_TRUE(op.IsDone());
    }
    template <class H>
    void Succeeds(const H& op) {
        Finish(op);
        ASSERT_EQ(op.Status(), AsyncOperationStatus::Succeeded) << op.OperationException();
    }
    // Brings the client to version 2. Calling it again is fine: with no newer version on the
    // server the update still succeeds.
    void UpdateToServer() {
        auto update = Addressables::UpdateCatalogs();
        Succeeds(update);
        update.Release();
    }
    // Counts since the start of the test, or since the test last cleared the list. The match is on
    // the end of the URL, so "ui.bundle" would also count a bundle called "gui".
    int Requests(const std::string& suffix) const {
        int n = 0;
        for (const auto& r : server.requested) n += r.size() >= suffix.size() && r.ends_with(suffix);
        return n;
    }
};

TEST_F(AddressablesTest, CatalogUpdateThenDownloadWithProgressThenCacheHitInTheNextRun) {
    // Passing false keeps the handle valid after the operation ends, so the result can be read; it
    // must then be released by hand.
    auto check = Addressables::CheckForCatalogUpdates(false);
    EXPECT_FALSE(check.IsDone());  // never inside the call
    Succeeds(check);
    EXPECT_EQ(check.Result(), std::vector<std::string>{"main"});
    check.Release();
    EXPECT_FALSE(check.IsValid());

    auto update = Addressables::UpdateCatalogs();
    Succeeds(update);
    ASSERT_EQ(update.Result().size(), 1u);
    // Copied out before the release, because the keys are needed for the size query, the download
    // and the second run.
    std::vector<std::string> keys = update.Result()[0]->Keys();
    EXPECT_EQ(update.Result()[0]->version(), "2");
    update.Release();

    int64_t remoteBytes = v2.bundles["ui"]["size"].get<int64_t>() + v2.bundles["lobby"]["size"].get<int64_t>();
    auto size = Addressables::GetDownloadSizeAsync(keys);
    Succeeds(size);
    EXPECT_EQ(size.Result(), remoteBytes);  // the packaged bundle costs nothing

    auto download = Addressables::DownloadDependenciesAsync(keys, MergeMode::Union);
    std::vector<int64_t> seen;
    // Steps by hand instead of through Finish to sample the progress after each frame. The total
    // has to be right from the first frame on, while the downloaded bytes may only grow.
    for (int i = 0; i < 50 && !download.IsDone(); ++i) {
        Step();
        seen.push_back(download.GetDownloadStatus().DownloadedBytes);
        EXPECT_EQ(download.GetDownloadStatus().TotalBytes, remoteBytes);
    }
    Succeeds(download);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), remoteBytes);
    EXPECT_FLOAT_EQ(download.GetDownloadStatus().Percent(), 1.0f);
    download.Release();
    Hash128 uiHash = *Hash128::Parse(v2.bundles["ui"]["hash"].get<std::string>());
    EXPECT_TRUE(Caching::IsVersionCached("ui", uiHash));
    // The cache goes by the last part of the address: the full URL ending in "/ui" and the plain
    // name "ui" lead to the same entry.
    EXPECT_TRUE(Caching::IsVersionCached(std::string(kBundles) + "ui", uiHash));

    // The next run of the client, on the same data folder: nothing new, nothing to download, and a load
    // by address needs no network.
    server.requested.clear();
    {
        // The same data folder is what makes this a later run: the new engine shares nothing else
        // with the first, so the catalog and bundles it finds must come from disk.
        AppFacts facts;
        facts.persistentDataPath = dataPath();
        auto clock = std::make_unique<ManualClock>();
        // Taken before the move, as the engine then owns the clock; the pointer is good only while
        // the engine lives.
        ManualClock* time = clock.get();
        Engine next({std::move(clock), facts, 1});
        // Needed again because the settings belong to an engine.
        Addressables::Configure({packaged, "http://cdn.test", "Android"});
        auto step = [&] {
            time->Advance(1.0 / 60);
            next.StepFrame();
        };
        auto again = Addressables::CheckForCatalogUpdates(false);
        for (int i = 0; i < 20 && !again.IsDone(); ++i) step();
        EXPECT_TRUE(again.Result().empty());
        auto none = Addressables::GetDownloadSizeAsync(keys);
        auto sprite = Addressables::LoadAssetAsync<platform::Sprite>("coin");
        for (int i = 0; i < 20 && !sprite.IsDone(); ++i) step();
        EXPECT_EQ(none.Result(), 0);
        ASSERT_TRUE(sprite.Result()) << sprite.OperationException();
        EXPECT_EQ(sprite.Result()->width(), 128);  // the updated bundle
        sprite.Release();
    }
    // The single request is the update check. No ".json" means the kept catalog was used, and no
    // ".bundle" means the sprite came from the cache.
    EXPECT_EQ(server.requested, std::vector<std::string>{std::string(kRemote) + ".hash"});
}

TEST_F(AddressablesTest, BadAnswersFailTheOperationAndLeaveTheCatalogAndCacheAlone) {
    struct Case {
        const char* name;
        std::function<void(FakeServer&)> spoil;
        bool update;  // the catalog update fails (else the download of "coin" does)
        const char* error;
    };
    // The lambdas below hold these strings by reference, so they must outlive the table.
    std::string hashUrl = std::string(kRemote) + ".hash", jsonUrl = std::string(kRemote) + ".json";
    std::string uiUrl = std::string(kBundles) + "ui.bundle";
    // Order matters: the catalog cases expect version 1 to be in use, and the first bundle case
    // moves the client to version 2 for the rest of the test. A new catalog case belongs before
    // the bundle ones.
    const Case cases[] = {
        {"hash file unreachable", [&](FakeServer& s) { s.files.erase(hashUrl); }, true, "404"},
        {"hash file not a hash", [&](FakeServer& s) { s.files[hashUrl] = "<html>"; }, true, "not a catalog hash"},
        {"catalog truncated", [&](FakeServer& s) { s.files[jsonUrl].resize(20); }, true, "does not match its hash"},
        {"catalog not JSON but matching its hash",
         [&](FakeServer& s) {
             // File and hash change together, so the hash check passes and the parser is what has
             // to refuse the text.
             s.files[jsonUrl] = "not json";
             s.files[hashUrl] = Hash128::Of("not json").ToString();
         },
         true, "not valid"},
        {"bundle altered", [&](FakeServer& s) { s.files[uiUrl][10] ^= 1; }, false, "does not match its hash"},
        {"bundle longer than listed", [&](FakeServer& s) { s.files[uiUrl] += "    "; }, false, "Failed to receive"},
        {"bundle missing", [&](FakeServer& s) { s.files.erase(uiUrl); }, false, "404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy for each case, so one case's damage does not reach the next.
        FakeServer spoiled = server;
        c.spoil(spoiled);
        HttpBackend::Install(&spoiled);
        if (c.update) {
            auto update = Addressables::UpdateCatalogs();
            Finish(update);
            EXPECT_EQ(update.Status(), AsyncOperationStatus::Failed);
            EXPECT_NE(update.OperationException().find(c.error), std::string::npos) << update.OperationException();
            EXPECT_EQ(Addressables::ResourceLocators()[0]->version(), "1");
        } else {
            UpdateToServer();
            auto download = Addressables::DownloadDependenciesAsync("coin");
            Finish(download);
            EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
            EXPECT_NE(download.OperationException().find(c.error), std::string::npos) << download.OperationException();
            EXPECT_FALSE(Caching::IsVersionCached("ui", *Hash128::Parse(v2.bundles["ui"]["hash"].get<std::string>())));
            // A load fetches what the cache lacks, so with the server still spoiled it has to fail
            // too instead of opening a bad or missing bundle.
            auto load = Addressables::LoadAssetAsync<platform::Sprite>("coin");
            Finish(load);
            EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
        }
        // Must come before the end of the pass, when the spoiled server that the backend points at
        // is destroyed.
        HttpBackend::Install(&server);
    }
}

TEST_F(AddressablesTest, LoadsByAddressAreTypedAndReleaseKeepsTakenAssets) {
    UpdateToServer();
    // All five are started before any frame runs. Four of them need "ui", "LobbyLayout" through
    // its dependency, and they must share one download.
    auto sprite = Addressables::LoadAssetAsync<platform::Sprite>("coin");
    auto again = Addressables::LoadAssetAsync<platform::Sprite>("coin");
    auto star = Addressables::LoadAssetAsync<platform::Sprite>("icons[star]");
    auto layout = Addressables::LoadAssetAsync<ParameterAsset>("LobbyLayout");
    auto welcome = Addressables::LoadAssetAsync<TextAsset>("Welcome");
    Succeeds(sprite);
    Succeeds(again);
    Succeeds(star);
    Succeeds(layout);
    Succeeds(welcome);
    EXPECT_EQ(sprite.Result(), again.Result());  // one bundle open, one asset
    // The star is 9 wide and the gem 8, so this shows that the bracketed name picked the right
    // sprite.
    EXPECT_EQ(star.Result()->width(), 9);
    EXPECT_EQ(layout.Result()->data()["rows"], 3);
    EXPECT_EQ(welcome.Result()->text(), "hi");
    EXPECT_EQ(Requests("ui.bundle"), 1);

    struct Case {
        std::string address;
        bool asText;
        const char* error;
    };
    const Case failures[] = {{"nowhere", false, "no catalog has an asset"},
                             {"coin", true, "is a sprite, not a text"},
                             {"icons[moon]", false, "has no sprite \"moon\""},
                             {"Lobby", false, "is a scene"}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.address);
        std::string error;
        // The asked type is a template argument and cannot come from the table, hence the flag and
        // the two branches.
        if (c.asText) {
            auto op = Addressables::LoadAssetAsync<TextAsset>(c.address);
            Finish(op);
            error = op.OperationException();
            EXPECT_FALSE(op.Result());
        } else {
            auto op = Addressables::LoadAssetAsync<platform::Sprite>(c.address);
            Finish(op);
            error = op.OperationException();
            EXPECT_FALSE(op.Result());
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // Released by every holder, the bundle unloads: the sprite stays with its holder, a new load makes
    // a new one.
    std::shared_ptr<platform::Sprite> kept = sprite.Result();
    // Every holder of "ui" has to let go, or the next load would find the bundle still open.
    // "Welcome" may stay held, since "boot" has no dependencies.
    sprite.Release();
    again.Release();
    star.Release();
    layout.Release();  // "lobby" held "ui" as a dependency
    EXPECT_FALSE(sprite.Result());
    EXPECT_EQ(kept->name(), "coin");
    auto fresh = Addressables::LoadAssetAsync<platform::Sprite>("coin");
    Succeeds(fresh);
    // Comparing pointers is sound because the old sprite is still held, so its address cannot have
    // been used again.
    EXPECT_NE(fresh.Result(), kept);
    EXPECT_EQ(Requests("ui.bundle"), 1);  // from the cache
}

TEST_F(AddressablesTest, PrefabsInstantiateAndScenesLoadByAddressThroughTheirBuilders) {
    PrefabRegistry::Register("TestPanel", [](SceneObject& root) { root.CreateChild("Label"); });
    SceneRegistry::Register("TestLobby", [](Scene& s) { s.CreateObject("LobbyRoot"); });
    LoadScene([](Scene& s) { s.CreateObject("Canvas"); });
    UpdateToServer();

    auto panel = Addressables::InstantiateAsync("panel", Find("Canvas")->transform());
    Succeeds(panel);
    ASSERT_TRUE(panel.Result());
    // The object is named after the builder "TestPanel", not after the address "panel" or the
    // asset "Panel".
    EXPECT_EQ(Find("Canvas/TestPanel(Clone)/Label") != nullptr, true);
    EXPECT_TRUE(Addressables::ReleaseInstance(panel.Result().get()));
    // The canvas was not made by InstantiateAsync, so it is refused; the lookups after this still
    // find it.
    EXPECT_FALSE(Addressables::ReleaseInstance(Find("Canvas")));
    Step();
    EXPECT_EQ(Find("Canvas/TestPanel(Clone)"), nullptr);

    // The bundle is the one "panel" loaded from, so the failure comes from the builder lookup
    // alone.
    auto odd = Addressables::InstantiateAsync("odd");
    Finish(odd);
    EXPECT_NE(odd.OperationException().find("no prefab builder is registered as \"NotBuilt\""), std::string::npos);

    // With activateOnLoad false the handle succeeds once the scene is ready to activate, and the
    // old scene stays until then.
    auto lobby = Addressables::LoadSceneAsync("Lobby", LoadSceneMode::Single, false, 100);
    Succeeds(lobby);
    EXPECT_FLOAT_EQ(lobby.PercentComplete(), 1.0f);
    EXPECT_EQ(lobby.Result().scene(), nullptr);  // waiting for activation
    EXPECT_NE(Find("Canvas"), nullptr);
    EXPECT_EQ(lobby.Result().priority(), 100);
    auto activation = lobby.Result().ActivateAsync();
    for (int i = 0; i < 5 && !activation->isDone(); ++i) Step();
    ASSERT_TRUE(activation->isDone());
    // The scene carries its builder's name; "Lobby" is only the address and the path in the
    // bundle.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestLobby");
    EXPECT_NE(Find("LobbyRoot"), nullptr);
    EXPECT_EQ(Find("Canvas"), nullptr);

    auto gone = Addressables::LoadSceneAsync("Gone");
    Finish(gone);
    EXPECT_NE(gone.OperationException().find("no scene builder is registered as \"X\""), std::string::npos);

    // A single load of another scene unloads this one and gives its bundles back.
    SceneRegistry::Register("Other", [](Scene& s) { s.CreateObject("OtherRoot"); });
    SceneManager::LoadScene("Other");
    Step(2);
    // The test never released this handle: unloading the scene did, which is how the bundles are
    // given back.
    EXPECT_FALSE(lobby.IsValid());
}

TEST_F(AddressablesTest, BundlesByAddressAreCheckedAgainstTheirHashAndCached) {
    // No catalog lists this URL, so the hash passed in is the only thing the bundle can be checked
    // against, and no update is needed first.
    std::string url = "http://cdn.test/Android1.0.0/assetbundles/lobby";
    server.files[url] = v2.files["lobby"];
    Hash128 hash = Hash128::Of(v2.files["lobby"]);
    struct Case {
        const char* name;
        Hash128 hash;
        bool ok;
        int requests;  // made by the fetch
    };
    // The cases share one cache and depend on their order. The third still needs a request, which
    // shows that the first two stored nothing, and the fourth needs none because the third stored
    // its bundle.
    const Case cases[] = {{"unknown version: fetched, not cached", Hash128{}, true, 1},
                          {"wrong version", Hash128::Of("other"), false, 1},
                          {"first fetch", hash, true, 1},
                          {"from the cache", hash, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = server.requested.size();
        auto fetch = AssetBundle::LoadFromCacheOrDownload(url, c.hash);
        Finish(fetch);
        EXPECT_EQ(fetch.Status() == AsyncOperationStatus::Succeeded, c.ok) << fetch.OperationException();
        EXPECT_EQ(static_cast<int>(server.requested.size() - before), c.requests);
        if (c.ok) {
            // Both paths are listed although no builder is registered for "Gone": the list comes
            // from the bundle's document, and builders matter only when a scene is loaded.
            EXPECT_EQ(fetch.Result()->GetAllScenePaths(), (std::vector<std::string>{"Lobby", "Gone"}));
        }
    }
    EXPECT_TRUE(Caching::IsVersionCached(url, hash));
    EXPECT_TRUE(Caching::ClearCache());
    EXPECT_FALSE(Caching::IsVersionCached(url, hash));
}

}  // namespace
}  // namespace platform
