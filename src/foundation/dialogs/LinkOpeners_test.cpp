/*
 * Drives WebUrlGo and OpenUrl in a loaded scene and compares what reaches the platform: the list
 * of opened addresses and the quit request held by Application. The list keeps growing within a
 * test, so the table of cases looks only at the part each case added. The last test needs no scene
 * and reads GoData straight from JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/dialogs/GoData.h"
#include "foundation/dialogs/OpenUrl.h"
#include "foundation/dialogs/WebUrlGo.h"
#include "foundation/state/StateTestSupport.h"
#include "platform/app/Application.h"
#include "platform/data/Json.h"

using platform::Application;
using platform::Ref;

namespace {

class LinkOpenersTest : public state_test::StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadStateScene([this](platform::Scene& s) {
            go = s.CreateObject("Go")->AddComponent<WebUrlGo>();
            open = s.CreateObject("Open")->AddComponent<OpenUrl>();
        });
        Step();
    }
    Ref<WebUrlGo> go;
    Ref<OpenUrl> open;
};

TEST_F(LinkOpenersTest, OnlyNonEmptyWebAddressesReachTheBrowser) {
    struct Case {
        const char* name;
        std::function<void(WebUrlGo&, OpenUrl&)> act;
        std::vector<std::string> opened;
    };
    // In the third case the first OpenURL finds only a path and opens nothing, so a single address
    // is expected from two calls.
    const Case cases[] = {
        {"nothing set", [](WebUrlGo& g, OpenUrl&) { g.OpenURL(); }, {}},
        {"an empty address", [](WebUrlGo& g, OpenUrl&) { g.OpenURL(""); }, {}},
        {"the set address",
         [](WebUrlGo& g, OpenUrl&) {
             g.SetPath("/lobby/store");  // a path alone opens nothing
             g.OpenURL();
             g.SetUrl("https://news.example/today");
             g.OpenURL();
         },
         {"https://news.example/today"}},
        {"a given address",
         [](WebUrlGo& g, OpenUrl&) { g.OpenURL("http://help.example/faq"); },
         {"http://help.example/faq"}},
        {"other schemes",
         [](WebUrlGo& g, OpenUrl&) {
             g.OpenURL("javascript:alert(1)");
             g.OpenURL("file:///etc/hosts");
         },
         {}},
        {"the scene's address",
         [](WebUrlGo&, OpenUrl& o) {
             o.URL("https://fans.example/page");
             o.OpenWebUrl();
         },
         {"https://fans.example/page"}},
        {"the scene's empty address", [](WebUrlGo&, OpenUrl& o) { o.OpenWebUrl(); }, {}},
    };
    size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both components serve every case, so their addresses are emptied first. Otherwise the
        // last case would still hold the page of the case before it and open that.
        open->url = "";
        go->_Data = GoData{};
        c.act(*go, *open);
        // Skips the addresses opened by earlier cases: the third case leaves one in the list, so
        // the fourth compares from index 1.
        std::vector<std::string> opened(Application::openedUrls().begin() + static_cast<long>(before),
                                        Application::openedUrls().end());
        EXPECT_EQ(opened, c.opened);
        before = Application::openedUrls().size();
    }
    EXPECT_FALSE(Application::quitRequested());
}

// The address is read from the system state at each call and not remembered from the first one, so
// changing it between two calls opens two different sites.
TEST_F(LinkOpenersTest, CustomerReportOpensTheWebSiteHeldAtTheMomentOfTheCall) {
    System().WebSiteUrl("https://support.example/a");
    open->OpenCustomerReportUrl();
    System().WebSiteUrl("https://support.example/b");
    open->OpenCustomerReportUrl();
    EXPECT_EQ(Application::openedUrls(),
              (std::vector<std::string>{"https://support.example/a", "https://support.example/b"}));
}

TEST_F(LinkOpenersTest, CloseAppQuitsThroughThePlatform) {
    go->CloseAPP();
    EXPECT_TRUE(Application::quitRequested());
}

TEST(GoData, ReadsItsMembersAndKeepsWhatDoesNotFit) {
    GoData link;
    platform::FromJsonOverwrite(platform::Json::parse(R"({"url": "https://a.example", "path": "/store"})"), link);
    EXPECT_EQ(link.url, "https://a.example");
    EXPECT_EQ(link.path, "/store");
    // A number does not fit a string member, so url keeps its earlier value; path is absent from
    // this JSON and stays as well.
    platform::FromJsonOverwrite(platform::Json::parse(R"({"url": 5})"), link);
    EXPECT_EQ(link.url, "https://a.example");
    EXPECT_EQ(link.path, "/store");
}

}  // namespace
