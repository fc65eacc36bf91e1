#include "platform/services/WebViewObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using namespace platform::services;

class WebViewTest : public platform::testing::EngineFixture {
  protected:
    WebViewObject* MakeView() {
        LoadScene([](platform::Scene& s) { s.CreateObject("Web")->AddComponent<WebViewObject>(); });
        return FindComponent<WebViewObject>("Web");
    }
};

TEST_F(WebViewTest, ALoadedPageCallsBackAndScriptsRunInIt) {
    WebViewObject* view = MakeView();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> loaded;
    view->Init([&](const std::string& url) {
        loaded.push_back(url);
        view->EvaluateJS("Unity.call('ua=' + navigator.userAgent)");
    });
    view->SetMargins(10, 80, 10, 40);
    view->SetVisibility(true);
    EXPECT_EQ(view->margins(), (WebViewObject::Margins{10, 80, 10, 40}));
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_FALSE(view->transparent());

    ASSERT_TRUE(view->LoadURL("https://example.test/news%20page"));
    EXPECT_TRUE(loaded.empty());
    Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"https://example.test/news%20page"}));
    EXPECT_EQ(view->url(), "https://example.test/news%20page");
    EXPECT_EQ(view->scripts(), (std::vector<std::string>{"Unity.call('ua=' + navigator.userAgent)"}));
    auto& standIn = WebViewStandIn::Current();
    EXPECT_EQ(standIn.LastArgs("Load")["object"], "Web");
    EXPECT_EQ(standIn.CountOf("EvaluateJS"), 1);

    // A page that fails to load shows nothing new and calls nothing.
    standIn.Script("Load", StandInReply::Fail("net::ERR_NAME_NOT_RESOLVED"));
    ASSERT_TRUE(view->LoadURL("http://unreachable.test/"));
    Step();
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(view->url(), "https://example.test/news%20page");
}

TEST_F(WebViewTest, OnlyWebAddressesAndFilesOfTheDataFolderAreLoaded) {
    std::filesystem::create_directories(dataPath() + "/pages");
    std::ofstream(dataPath() + "/pages/help page.html") << "<html></html>";
    const std::string data = dataPath();
    struct Case {
        std::string url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"http://example.test/", true},
        {"HTTPS://example.test/", true},
        {"file://" + data + "/pages/help%20page.html", true},
        {"file://" + data + "/pages/not-yet.html", true},
        {"file://" + data + "/../outside.html", false},
        {"file://" + data + "/pages/%2e%2e/%2e%2e/outside.html", false},
        {"file://" + data, false},
        {"file:///etc/passwd", false},
        {"file://relative/path.html", false},
        {"file://" + data + "/bad%zzescape.html", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"ftp://example.test/", false},
        {"httpx://example.test/", false},
        {"", false},
    };
    WebViewObject* view = MakeView();
    view->Init(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebViewObject::IsAllowedAddress(c.url), c.allowed);
        EXPECT_EQ(view->LoadURL(c.url), c.allowed);
    }
    Step();
    EXPECT_EQ(WebViewStandIn::Current().CountOf("Load"), 4);
}

TEST_F(WebViewTest, AViewDestroyedBeforeItsPageArrivesIsNotCalled) {
    WebViewObject* view = MakeView();
    int calls = 0;
    view->Init([&](const std::string&) { ++calls; });
    WebViewStandIn::Current().Script("Load", StandInReply::Answer().Late(1.0));
    ASSERT_TRUE(view->LoadURL("https://example.test/"));
    platform::Object::Destroy(view->sceneObject());
    Advance(2.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(WebViewTest, TheBrowserGetsOnlyWebAddresses) {
    for (const char* url : {"https://example.test/terms", "http://example.test/a", "file:///etc/hosts",
                            "javascript:void(0)", "market://details?id=x", "mailto:a@b.test"})
        platform::Application::OpenURL(url);
    EXPECT_EQ(platform::Application::openedUrls(),
              (std::vector<std::string>{"https://example.test/terms", "http://example.test/a"}));
}

}  // namespace
