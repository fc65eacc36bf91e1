#include "foundation/dialogs/NewWebViewPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/services/WebViewObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/Camera.h"
#include "foundation/widgets/RectTransformDetector.h"

using platform::Application;
using platform::Ref;
using platform::SceneObject;
using platform::services::WebViewObject;
using platform::services::WebViewStandIn;

namespace {

namespace fs = std::filesystem;

// A panel on a canvas of 1280 by 720 units whose web view covers a rectangle (401 by 301 units unless
// told otherwise) centred 101 units right of and 50 units below the screen's centre.
class NewWebViewPanelTest : public platform::testing::EngineFixture {
  protected:
    struct Scene {
        bool cameraCanvas = false;
        bool withView = true;
        bool turning = false;  // a screen turn is under way when the panel starts
        platform::Vector2 size{401, 301};
    };
    // TargetCanvas is left unset on purpose of the search in Awake: the panel has to find the
    // canvas above it by itself.
    void Build(Scene how) {
        LoadScene([this, how](platform::Scene&) {
            platform::Canvas* canvas = platform::testing::MakeCanvas();
            if (how.cameraCanvas) {
                auto* camera = SceneObject::Create("Main Camera")->AddComponent<platform::Camera>();
                camera->setOrthographic(true);
                camera->transform()->setPosition({50, 20, -10});
                canvas->setRenderMode(platform::RenderMode::ScreenSpaceCamera);
                canvas->setWorldCamera(camera);
                canvas->setPlaneDistance(5);
            }
            if (how.turning) canvas->sceneObject()->AddComponent<RectTransformDetector>();
            auto* panelRect = platform::testing::MakeStretched(canvas->transform(), "Panel");
            panel = panelRect->sceneObject()->AddComponent<NewWebViewPanel>();
            viewRect = platform::testing::MakeRect(panelRect, "WebView", {101, -50}, how.size);
            view = viewRect->sceneObject()->AddComponent<WebViewObject>();
            // The view is created in either case and only the panel's reference is left out, so a
            // test can check that the unassigned view stays untouched.
            if (how.withView) panel->webViewObject = view.get();
        });
        // Set before the Step, so that the panel's set-up finds the turn under way and waits.
        if (how.turning) RectTransformDetector::Instance()->setIsRotation(true);
        Step();
    }

    // The addresses the web view was asked to load.
    static std::vector<std::string> Loads() {
        std::vector<std::string> urls;
        for (const auto& call : WebViewStandIn::Current().CallsOf("Load")) urls.push_back(call.args["url"]);
        return urls;
    }
    std::string Packaged() const {
        return dataPath() + "/packaged";
    }
    // The name is appended as it is, so "../escaped.html" lands in the data folder itself, one
    // level above the packaged one.
    void Package(const std::string& name, const std::string& bytes) const {
        fs::create_directories(fs::path(Packaged() + "/" + name).parent_path());
        std::ofstream(Packaged() + "/" + name, std::ios::binary) << bytes;
    }
    // A missing file gives "<missing>" rather than an empty text, which keeps it apart from an
    // empty file.
    std::string DataFile(const std::string& name) const {
        std::ifstream in(dataPath() + "/" + name, std::ios::binary);
        if (!in) return "<missing>";
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    Ref<NewWebViewPanel> panel;
    Ref<platform::RectTransform> viewRect;
    Ref<WebViewObject> view;
};

TEST_F(NewWebViewPanelTest, StartSetsUpAnOpaqueViewWithMarginsRoundedHalfToEven) {
    struct Case {
        const char* name;
        bool camera;
        platform::Vector2 size;
        WebViewObject::Margins margins;
    };
    // The view's centre is at x 640 + 101 = 741 and y 360 - 50 = 310, counted from the lower left.
    // Half of 401 by 301 to each side gives the edges below, and the ties go to the even pixel:
    // 540.5 to 540, 259.5 to 260, 338.5 to 338, 159.5 to 160. With 400 by 300 the edges fall on
    // whole pixels.
    const Case cases[] = {
        // Edges at x 540.5 and 941.5, y 460.5 and 159.5: margins of 540.5, 259.5, 338.5 and 159.5 pixels.
        {"an overlay canvas, halves", false, {401, 301}, {540, 260, 338, 160}},
        // The camera's world units are not pixels: the corners reach the screen through it.
        {"a canvas drawn by a camera", true, {400, 300}, {541, 260, 339, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({.cameraCanvas = c.camera, .size = c.size});
        EXPECT_TRUE(view->initialized());
        EXPECT_FALSE(view->transparent());
        EXPECT_EQ(view->userAgent(), "");
        EXPECT_EQ(view->margins(), c.margins);
        EXPECT_EQ(panel->TargetCanvas.get(), FindComponent<platform::Canvas>("Canvas"));
    }
}

TEST_F(NewWebViewPanelTest, OpenShowsLoadsAndRaisesCloseHidesAndKeepsThePage) {
    Build({});
    std::vector<std::string> raised;
    panel->_OpenPanel.AddListener([&raised] { raised.push_back("open"); });
    panel->_ClosePanel.AddListener([&raised] { raised.push_back("close"); });

    panel->OpenWebViewPanel("https://news.example/today");
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_EQ(panel->Url, "https://news.example/today");
    Step();
    EXPECT_EQ(view->url(), "https://news.example/today");
    // Each loaded page is asked for the browser's user agent.
    EXPECT_EQ(view->scripts(), std::vector<std::string>{NewWebViewPanel::kUserAgentScript});

    panel->CloseWebViewPanel();
    EXPECT_FALSE(view->GetVisibility());
    // Closing only hides the view; the address is neither cleared nor loaded again.
    EXPECT_EQ(view->url(), "https://news.example/today");
    EXPECT_EQ(raised, (std::vector<std::string>{"open", "close"}));
}

TEST_F(NewWebViewPanelTest, WithoutAWebViewObjectNothingHappens) {
    Build({.withView = false});
    int raised = 0;
    panel->_OpenPanel.AddListener([&raised] { ++raised; });
    panel->OpenWebViewPanel("https://news.example/today");
    Step();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(panel->Url, "");
    // Without the reference SetUpView returns before Init, and OpenWebViewPanel returns before it
    // stores the address or raises its event.
    EXPECT_FALSE(view->initialized());
    EXPECT_TRUE(Loads().empty());
}

TEST_F(NewWebViewPanelTest, WebAddressesLoadWithEscapedBlanks) {
    Build({});
    struct Case {
        const char* url;
        const char* loaded;
    };
    // Each blank becomes "%20" and nothing else changes; a scheme in capitals still counts as a
    // web address and keeps its capitals.
    const Case cases[] = {{"https://news.example/a page/b c.html", "https://news.example/a%20page/b%20c.html"},
                          {"http://news.example/x", "http://news.example/x"},
                          {"HTTPS://news.example/Y", "HTTPS://news.example/Y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebViewStandIn::Current().ClearCalls();
        panel->OpenWebViewPanel(c.url);
        // No Step is needed: the loading coroutine runs at once up to its first wait, and the
        // branch for web addresses has none.
        EXPECT_EQ(Loads(), std::vector<std::string>{c.loaded});
    }
}

TEST_F(NewWebViewPanelTest, PackagedPagesOpenFromTheDataFolderWithTheCompanionsThatExist) {
    Application::setStreamingAssetsPath(Packaged());
    Build({});
    Package("pages/news.html", "<html>news</html>");
    Package("pages/news.jpg", "JPEG");
    Package("pages/news.js", "var x;");
    Package("pages/solo.html", "<html>solo</html>");
    Package("pages/my news.html", "<html>blank</html>");
    fs::create_directories(dataPath() + "/pages");
    // An earlier copy must be replaced, not kept: the first case expects the packaged text in this
    // file.
    std::ofstream(dataPath() + "/pages/news.html") << "an older copy";

    struct Case {
        const char* page;
        const char* loaded;  // after the data folder
        std::vector<std::pair<std::string, std::string>> files;
    };
    // The second page has no picture or script, which must neither stop it from opening nor log an
    // error. In the third the blank is escaped only in the address, while the copied file keeps it
    // in its name.
    const Case cases[] = {
        {"pages/news.html",
         "/pages/news.html",
         {{"pages/news.html", "<html>news</html>"}, {"pages/news.jpg", "JPEG"}, {"pages/news.js", "var x;"}}},
        {"pages/solo.html",
         "/pages/solo.html",
         {{"pages/solo.html", "<html>solo</html>"}, {"pages/solo.jpg", "<missing>"}, {"pages/solo.js", "<missing>"}}},
        {"pages/my news.html", "/pages/my%20news.html", {{"pages/my news.html", "<html>blank</html>"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        WebViewStandIn::Current().ClearCalls();
        panel->OpenWebViewPanel(c.page);
        EXPECT_EQ(Loads(), std::vector<std::string>{"file://" + dataPath() + c.loaded});
        for (const auto& [name, bytes] : c.files) EXPECT_EQ(DataFile(name), bytes) << name;
        Step();
        EXPECT_EQ(view->url(), "file://" + dataPath() + c.loaded);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(NewWebViewPanelTest, NamesThatWouldLeaveTheirFoldersOrDoNotExistOpenNothing) {
    Application::setStreamingAssetsPath(Packaged());
    Build({});
    Package("pages/news.html", "<html>news</html>");
    // This file really exists where "../escaped.html" leads from the packaged folder, so the
    // refusals below come from the name and not from a missing file.
    Package("../escaped.html", "<html>outside</html>");
    struct Case {
        const char* page;
        const char* logged;
    };
    // The first name is well formed and fails only when the copy finds no file, hence its
    // different message. The others are turned down before any file is touched: for a ".." part
    // anywhere, a leading slash, a colon, a backslash, or being empty.
    const Case cases[] = {
        {"pages/none.html", "could not be opened"},
        {"../escaped.html", "refused"},
        {"pages/../../escaped.html", "refused"},
        {"/etc/hostname.html", "refused"},
        {"file:///etc/hosts", "refused"},
        {"javascript:alert(1)", "refused"},
        {"C:\\pages\\news.html", "refused"},
        {"pages\\..\\..\\escaped.html", "refused"},
        {"", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The log and the recorded calls are cleared so that an earlier case's "refused" cannot
        // satisfy this one.
        ClearLog();
        WebViewStandIn::Current().ClearCalls();
        panel->OpenWebViewPanel(c.page);
        Step();
        EXPECT_TRUE(Loads().empty());
        EXPECT_TRUE(LoggedError(c.logged));
    }
    // Copying "../escaped.html" under its own name would have written here, beside the data
    // folder.
    EXPECT_FALSE(fs::exists(fs::path(dataPath()).parent_path() / "escaped.html"));
    EXPECT_EQ(view->url(), "");
}

// Unlike OpenWebViewPanel, LoadURL does not escape blanks.
TEST_F(NewWebViewPanelTest, LoadUrlHandsTheAddressOverAsItIs) {
    Build({});
    panel->LoadURL("https://news.example/a b");
    EXPECT_EQ(Loads(), std::vector<std::string>{"https://news.example/a b"});
}

TEST_F(NewWebViewPanelTest, APanelStartedDuringATurnSetsItsMarginsOnceTheNewDimensionsAreReported) {
    Build({.turning = true});
    // Several steps pass without the margins being set, so the wait ends on the report of new
    // dimensions and not after some number of frames.
    Step(3);
    EXPECT_FALSE(view->initialized());
    EXPECT_EQ(view->margins(), WebViewObject::Margins{});

    // The turn resizes the rectangle, then the watcher reports the new dimensions.
    viewRect->setSizeDelta({400, 300});
    // This report ends the wait in SetUpView, so the rectangle must have its new size before it.
    RectTransformDetector::Instance()->setIsDimensionsChange(true);
    Step();
    EXPECT_TRUE(view->initialized());
    // Margins of 541 and 339 belong to the new width of 400; measured before the resize they would
    // have been 540 and 338.
    EXPECT_EQ(view->margins(), (WebViewObject::Margins{541, 260, 339, 160}));
}

}  // namespace

