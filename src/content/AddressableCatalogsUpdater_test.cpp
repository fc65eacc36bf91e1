/*
 * Runs the updater against a fake web server and checks the order of its events, the speed of the
 * bar and the way to the error scene. The fixture writes a packaged catalog of version 1, Serve
 * publishes another one with its hash, and Frames moves time on so that the coroutines run. Build
 * attaches listeners that record into events_ and progress_, which the tests then compare.
 */
#include "content/AddressableCatalogsUpdater.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/I18n.h"
#include "net/http/RpcTestKit.h"
#include "platform/assets/Hash128.h"
#include "platform/core/SceneManager.h"

namespace {

using platform::Json;

// The remote catalog files by address, answered at once; an address it lacks answers 404, a failing one
// breaks the connection.
class CatalogsUpdaterServer : public platform::HttpBackend {
  public:
    std::map<std::string, std::string> files;
    bool failing = false;

    // failing is tested before the lookup result, so a broken connection hides even the files that
    // exist.
    void Start(platform::HttpRequest& request) override {
        auto it = files.find(request.url());
        platform::HttpAnswer answer;
        if (failing) {
            answer = {platform::HttpResult::ConnectionError, 0, {}, {}, "Cannot connect to destination host"};
        } else if (it == files.end()) {
            answer = {platform::HttpResult::ProtocolError, 404, {}, {}, "HTTP/1.1 404 Not Found"};
        } else {
            answer = {platform::HttpResult::Success, 200, {}, {it->second.begin(), it->second.end()}, ""};
        }
        request.Finish(std::move(answer));
    }
    // Start finishes each request before it returns, so nothing is left to cancel.
    void Cancel(platform::HttpRequest&) override {}
};

// Must agree with the host and platform given to Configure and with the remote template in
// Catalog: for Android, prod/catalog_{platform} becomes prod/catalog_Android, to which Serve adds
// .json and .hash.
constexpr const char* kCatalogsUpdaterRemote = "http://cdn.test/prod/catalog_Android";

class AddressableCatalogsUpdaterTest : public rpc_test::RpcSceneFixture {
  protected:
    // Keeps the backend that was installed before, so that TearDown can put it back once the base
    // fixture is done.
    void SetUp() override {
        previous_ = platform::HttpBackend::Install(&server_);
        RpcSceneFixture::SetUp();
        packaged_ = dataPath() + "/app/aa";
        std::filesystem::create_directories(packaged_ + "/bundles");
        platform::Addressables::Configure({packaged_, "http://cdn.test", "Android"});
        std::ofstream(packaged_ + "/catalog_Android.json") << Catalog("1", true);
    }
    void TearDown() override {
        RpcSceneFixture::TearDown();
        platform::HttpBackend::Install(previous_);
    }
    // Also serves as the scene loader in the failure test, so each case there gets a fresh updater
    // with its own listeners. Progress goes to its own list because it arrives every frame and
    // would upset the exact comparisons of events_.
    void Build() override {
        RpcSceneFixture::Build();
        updater_ = platform::SceneObject::Create("Catalogs")->AddComponent<AddressableCatalogsUpdater>();
        updater_->_rpc = rpc_.get();
        updater_->_OnFinishLoad.AddListener([this] { events_.push_back("finish"); });
        updater_->_OnIsNewBundleDownload.AddListener(
            [this](bool on) { events_.push_back(on ? "download:on" : "download:off"); });
        updater_->_OnDownloadMaxSize.AddListener([this](float) { events_.push_back("max"); });
        updater_->_OnLoadProgreass.AddListener([this](float v) { progress_.push_back(v); });
    }

    static std::string Catalog(const std::string& version, bool withRemote) {
        Json c = {{"id", "main"}, {"version", version}};
        if (withRemote) c["remote"] = "prod/catalog_{platform}";
        c["bundles"] = Json::object();
        c["entries"] = Json::object();
        return c.dump();
    }
    // The hash is taken from the very text that is served, so the two files always match.
    void Serve(const std::string& version) {
        std::string catalog = Catalog(version, false);
        server_.files[std::string(kCatalogsUpdaterRemote) + ".json"] = catalog;
        server_.files[std::string(kCatalogsUpdaterRemote) + ".hash"] = platform::Hash128::Of(catalog).ToString();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Advance(1.0 / 60);
    }

    CatalogsUpdaterServer server_;
    platform::HttpBackend* previous_ = nullptr;
    std::string packaged_;
    platform::Ref<AddressableCatalogsUpdater> updater_;
    std::vector<std::string> events_;
    std::vector<float> progress_;
};

TEST_F(AddressableCatalogsUpdaterTest, ANewerCatalogIsDownloadedWithTheBarFillingAtMostAtItsSpeed) {
    Serve("2");
    updater_->AddressableCatalogsUpdate();
    // Half a second, in which the bar can reach about 0.2 at most, so the update ends well before
    // the bar is full.
    Frames(30);
    ASSERT_GE(events_.size(), 4u);
    EXPECT_EQ(events_[0], "download:on");
    EXPECT_EQ(events_[1], "max");
    EXPECT_EQ(events_[2], "download:off");
    EXPECT_EQ(events_[3], "finish");
    // The bar has not filled yet when the update ends; it moves by at most 0.4 per second.
    ASSERT_FALSE(progress_.empty());
    for (size_t i = 1; i < progress_.size(); ++i) {
        EXPECT_GE(progress_[i], progress_[i - 1]);
        // One frame at the default speed adds 0.4 / 60, about 0.0067; the extra 1e-4 absorbs float
        // rounding.
        EXPECT_LE(progress_[i] - progress_[i - 1], 0.4f / 60 + 1e-4f);
    }
    // A full bar needs about 150 frames at this speed, so 200 more are enough.
    Frames(200);
    EXPECT_FLOAT_EQ(progress_.back(), 1.0f);

    // The next check finds nothing newer: only the finish event.
    events_.clear();
    updater_->AddressableCatalogsUpdate();
    Frames(10);
    EXPECT_EQ(events_, std::vector<std::string>{"finish"});
}

TEST_F(AddressableCatalogsUpdaterTest, AFailedCheckEndsOnTheErrorSceneWithOrWithoutTheTexts) {
    struct Case {
        const char* name;
        bool texts;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"before the texts", false, AddressableCatalogsUpdater::kNoTableNetworkMessage},
        {"with the texts", true, "No network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRequestLayer();
        // The first case needs I18n::isInit() to be false, so texts loaded earlier must not carry
        // over.
        Mgl::I18n::reInit();
        if (c.texts) Mgl::I18n::InitConfig(rpc_test::kTexts);
        // The case before this one ended in ExitRoom, so each case starts again from a newly built
        // Boot scene.
        LoadScene([this](platform::Scene&) { Build(); }, "Boot");
        Step();
        events_.clear();
        server_.failing = true;
        updater_->AddressableCatalogsUpdate();
        Frames(10);
        // Not even the finish event may come, since the boot driver would take it as leave to go
        // on.
        EXPECT_TRUE(events_.empty());
        // With the texts loaded, the key noNetWork is shown as its entry in kTexts; without them
        // the literal appears unchanged.
        EXPECT_EQ(RpcRequester::_SaveData.errorMsg, c.shown);
        EXPECT_EQ(RpcRequester::_SaveData.isGoToBoot, 1);
        EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "ExitRoom");
    }
}

}  // namespace
