// Texts and scene changes against the stand-in server: the text table of the player's language loaded
// through the catalog (and, in test mode, from the development file server), a change of scene by address
// behind the loading screens with the loading record carried over, a scene the catalog lacks ending on
// the error scene, and a scene unload disposing the requests still in flight.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "content/I18n.h"
#include "content/LoadingScreens.h"
#include "content/MultilanguageManager.h"
#include "content/SceneLoad.h"
#include "content/ShortCuter.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/assets/Addressables.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/services/CrashReporter.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Sprite.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/Scenes.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

class SceneNavigationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        engine_ = glix::integration::StartClientEngine("navigation");
        engine_->LoadScene("Boot");
        engine_->Step();
    }
    void TearDown() override {
        LoadingSpriteProxy::IgnoreTimeSetting(false);
        glix::integration::StopClientEngine(engine_);
    }

    static const DevServer& server() { return DevServer::Get(); }
    static std::string ActiveScene() { return glix::integration::ActiveSceneName(); }

    // Steps frames until `done` holds; a wall-clock bound keeps a hung exchange from hanging the test.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return glix::integration::StepUntil([this] { engine_->Step(); }, done, limit);
    }

    bool LoadTexts() {
        MultilanguageManager::Instance()->Initialize();
        return StepUntil([] { return Mgl::I18n::isInit() || Mgl::I18n::isLoadFailed(); }) && Mgl::I18n::isInit();
    }

    static Json Control(const std::string& path, const Json& body) {
        return glix::integration::Control("POST", path, body);
    }

    std::unique_ptr<platform::testing::TestEngine> engine_;
};

TEST_F(SceneNavigationTest, TheTextTableOfThePlayersLanguageComesThroughTheCatalog) {
    struct Case {
        const char* name;
        bool testMode;
    };
    for (const Case& c : {Case{"catalog", false}, Case{"development file server", true}}) {
        SCOPED_TRACE(c.name);
        Mgl::I18n::reInit();
        MultilanguageManager::testConfig = c.testMode;
        ASSERT_TRUE(LoadTexts());
        EXPECT_EQ(Mgl::I18n::GetLocale(), "en-US");
        EXPECT_EQ(MultilanguageManager::GetMultiLanguageData("noNetWork"),
                  "The network is not available. Please try again later.");
        EXPECT_EQ(MultilanguageManager::GetMultiLanguageData("sleep10Mins"), "Still there?\nTap to go on");
        EXPECT_EQ(Mgl::I18n::Instance().__("coinCount", {3}), "3 coins");
        EXPECT_EQ(MultilanguageManager::GetRoomId("1"), "Senior Room");
    }
}

TEST_F(SceneNavigationTest, GoToLoadsTheLobbyByAddressBehindTheChosenScreens) {
    ASSERT_TRUE(LoadTexts());
    ShortCuter* cuter = ShortCuter::Instance();
    ASSERT_NE(cuter, nullptr);
    LoadingSpriteProxy::IgnoreTimeSetting(true);
    cuter->GoTo("lobby");
    EXPECT_TRUE(cuter->IsRunningShortCuter());
    EXPECT_TRUE(engine_->Find("LoadingCanvas/NormalLoading")->activeSelf());  // boot -> lobby: "normal"
    EXPECT_FALSE(engine_->Find("LoadingCanvas/GameLoading")->activeSelf());
    // the leave screen's backdrop hides the leaving scene and takes the taps meant for it
    const std::string leaveBackdrop = "LoadingCanvas/NormalLoading/Backdrop";
    EXPECT_EQ(platform::testing::PointerHarness::ObjectAt({10, 10}), engine_->Find(leaveBackdrop));
    cuter->GoTo("lobby");  // a second change while one runs loads nothing more
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    engine_->Step();
    // the entry screen hides the lobby that has started under it, whose buttons take their taps
    platform::SceneObject* lobbyButton = engine_->Find(std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyGameButton);
    ASSERT_NE(lobbyButton, nullptr);
    std::optional<platform::Vector2> onButton = platform::testing::PointerHarness::ScreenPositionOf(*lobbyButton);
    ASSERT_TRUE(onButton.has_value());
    platform::SceneObject* hit = platform::testing::PointerHarness::ObjectAt(*onButton);
    while (hit && hit != lobbyButton) hit = hit->parent();
    EXPECT_EQ(hit, lobbyButton);

    ASSERT_TRUE(LoadingControl::IsExist());
    const LoadInBootData& record = LoadingControl::Instance()->LoadInBootData();
    EXPECT_EQ(record.fromScene, "boot");
    EXPECT_EQ(record.toScene, "lobby");
    EXPECT_EQ(LoadingControl::Instance()->FromScene(), "boot");
    EXPECT_TRUE(engine_->Find("LoadingCanvas/NormalLoading")->activeSelf());  // the entry screen
    EXPECT_FALSE(ShortCuter::Instance()->IsRunningShortCuter());              // the lobby's own starts clear
    EXPECT_EQ(platform::services::CrashReporterStandIn::Current().CustomKey("CurrentGameSceneName"), "Lobby");
    // The rotation chose the row after the last one shown (periods ignored here, so that the test does
    // not depend on today's date) and the lobby downloaded its picture.
    EXPECT_EQ(record.curLoadingSpriteName, "Loading_Spring");
    ASSERT_TRUE(StepUntil([] {
        auto shown = LoadingSpriteProxy::Instance()->LoadingSpr();
        return shown && shown->name() == "Loading_Spring";
    }));
    // and it leaves by itself: nothing of it stays over the lobby
    ASSERT_TRUE(StepUntil([&] { return !engine_->Find("LoadingCanvas/NormalLoading")->activeSelf(); }));
    EXPECT_TRUE(engine_->errors().empty()) << engine_->errors().front();
}

TEST_F(SceneNavigationTest, AnAddressTheCatalogLacksEndsOnTheErrorScene) {
    ASSERT_TRUE(LoadTexts());
    ShortCuter::Instance()->GoTo("NoSuchSceneAnywhere");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "ExitRoom"; }));
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg, "The network is not available. Please try again later.");
    EXPECT_EQ(RpcRequester::_SaveData.isGoToBoot, 1);
}

TEST_F(SceneNavigationTest, AnUnloadDisposesLiveRequestsAndFreesTheirRequester) {
    ASSERT_TRUE(LoadTexts());
    Json session = Control("/__control/tokens", {{"uid", "navigation"}});
    SystemProxy::Instance()->_GlixToken(session["glixToken"].get<std::string>());
    SharedInformationProxy::Instance()->SpecificUri(server().Url(""));
    const std::string path = "/api/echo/SceneNavigation.Unload";
    Control("/__control/fault", {{"path", path}, {"delayMs", 5000}});

    // A requester that outlives the scene, with a request in flight when the scene goes.
    platform::SceneObject* keeper = platform::SceneObject::Create("KeptRequester");
    scenes::BuildRpcRequester(*keeper);
    platform::Object::DontDestroyOnLoad(keeper);
    RpcRequester* rpc = keeper->GetComponent<RpcRequester>();
    int answers = 0;
    ASSERT_TRUE(rpc->Request(
        path, Json::object(), [&](const Json&) { ++answers; }, [](const ErrorInfo&) {}));
    engine_->Step(2);
    ASSERT_EQ(WebRequester::_wwwList.size(), 1u);

    ShortCuter::Instance()->GoTo("lobby");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    // the lobby's own requests may be under way; the one of the scene that went is not
    for (const auto& live : WebRequester::_wwwList) EXPECT_EQ(live->url().find(path), std::string::npos) << live->url();
    engine_->Step();
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(rpc->Request(
        "/api/echo/SceneNavigation.After", Json::object(), [&](const Json&) { ++answers; }, [](const ErrorInfo&) {}));
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
}

}  // namespace

namespace {

TEST_F(SceneNavigationTest, APreloadDownloadsFirstAndActivatesOnlyWhenAllowed) {
    ASSERT_TRUE(LoadTexts());
    SceneLoad* load = engine_->FindComponent<SceneLoad>("ShortCuter");
    ASSERT_NE(load, nullptr);
    int finished = 0;
    std::vector<float> maxSizes;
    load->_OnFinishLoad.AddListener([&] { ++finished; });
    load->_OnDownloadMaxSize.AddListener([&](float mb) { maxSizes.push_back(mb); });
    ShortCuter::Instance()->PreLoadScene("lobby");
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
    EXPECT_FALSE(engine_->Find("LoadingCanvas/NormalLoading")->activeSelf());  // no leave screen yet
    engine_->Step(5);
    EXPECT_EQ(ActiveScene(), "Boot");
    ShortCuter::Instance()->GoToPreLoadScene();
    EXPECT_TRUE(engine_->Find("LoadingCanvas/NormalLoading")->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return finished == 2; }));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    ASSERT_FALSE(maxSizes.empty());
}

}  // namespace

namespace {

TEST_F(SceneNavigationTest, ASceneWhoseBundlesAreCachedReportsNoDownload) {
    ASSERT_TRUE(LoadTexts());
    ShortCuter::Instance()->GoTo("lobby");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    engine_->Step();

    // The lobby again: its bundles are in the cache now.
    ShortCuter* first = ShortCuter::Instance();
    SceneLoad* load = engine_->FindComponent<SceneLoad>("ShortCuter");
    ASSERT_NE(load, nullptr);
    std::vector<float> maxSizes;
    std::vector<bool> downloads;
    load->_OnDownloadMaxSize.AddListener([&](float mb) { maxSizes.push_back(mb); });
    load->_OnIsNewBundleDownload.AddListener([&](bool running) { downloads.push_back(running); });
    int lobbies = 0;
    int listener = platform::SceneManager::AddSceneLoaded([&](platform::Scene& scene, platform::LoadSceneMode) {
        if (scene.name() == "Lobby") ++lobbies;
    });
    first->GoTo("lobby");
    ASSERT_TRUE(StepUntil([&] { return lobbies == 1; }));
    platform::SceneManager::RemoveSceneLoaded(listener);
    EXPECT_EQ(maxSizes, (std::vector<float>{0.0f}));
    ASSERT_FALSE(downloads.empty());
    for (bool running : downloads) EXPECT_FALSE(running);
}

}  // namespace
